/*
 * Runs the permission tabs and dialogs of an outer-frame system editor against a real record store
 * and checks both what the lists show and what was written. OuterFrameTabs builds the catalogue
 * data, stores RAHMEN-A and RAHMEN-B through the model and leaves RAHMEN-A open in the use case;
 * OuterFrameDialogs adds what the dialogs need on top. Tabs hang in a T_TabHost and are driven by
 * row selection and command numbers, while dialogs and messages are answered from a queue that
 * must be filled before the command or Start() call that opens them. The use case and its model
 * are shared by the fixture, the tabs and the dialogs, so the system opened last is the one a
 * switch acts on. Refusals and failures are checked by comparing the database content before and
 * after.
 */
#include "module/choosers/BedingungAttribut.h"
#include "module/choosers/XListen.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "module/systems/outer_frame/BlendrSysDialoge.h"
#include "module/systems/outer_frame/BlendrSysZulassungen.h"
#include "module/systems/outer_frame/BlendrSysZusatzProf.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"

namespace {

using M = T_Pac_Model_ALU_SerBlendrahmenSystem;

// The editor's place for the tabs under test: a panel per tab, by the tab's class name.
class T_TabHost : public T_Pac_Basis {
public:
    // The host is given no parent, so it is the top of the tree the tabs are added to.
    T_TabHost() : T_Pac_Basis(new T_PacRunAsSubPac, nullptr) {}
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW& name) override {
        // operator[] creates an empty slot for a name seen for the first time and the next line
        // fills it, so a second request for the same name gets the same panel. The map owns the
        // panels; the pointer handed out is good as long as the host lives.
        auto& p = m_panels[name];
        if (!p) p = std::make_unique<T_Panel>(nullptr, 0);
        return p.get();
    }
    bool Stop() override { return true; }
    template <class Tab> Tab* Add() {
        // Needs a tab class that can be constructed from a run mode and its parent. The host is
        // that parent.
        auto* tab = new Tab(new T_PacRunAsSubPac, this);
        AddSubPac(tab);
        return tab;
    }

private:
    std::map<T_LStringW, std::unique_ptr<T_Panel>> m_panels;
};

// BEISPIELWERK, group G1 with series S1: four profiles the series permits, a window-coupling
// system of the group, a sash system with three sash variants, and the outer-frame systems
// RAHMEN-A (two frame variants, the top edge of the first one of profile PR-B) and RAHMEN-B.
class OuterFrameTabs : public T_SystemTest {
protected:
    // The parameter of fill is derived from what BO's Rec() returns, so BO cannot be deduced and
    // is named at each call, while the lambdas can take auto&. The check is an EXPECT because an
    // ASSERT may not be used in a function that returns a value; after a failed insert the id is
    // still returned and the test goes on.
    template <class BO> T_ID Insert(const std::function<void(decltype(std::declval<BO&>().Rec())&)>& fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err)) << ErrorText(err).ToUtf8();
        return bo.GetKid();
    }
    void SetUp() override {
        // Goes straight to ModuleTest, as TearDown does, so the two stay a pair.
        ModuleTest::SetUp();
        // The rows are inserted from the top down, because each one refers to ids of the rows
        // before it: maker, group, series, then profiles and systems.
        const T_ID hersteller = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"BEISPIELWERK"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) {
            r.SetHersteller(hersteller);
            r.SetKurzbezeichnung(L"G1");
            r.SetAktiv(1);
        });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetKurzbezeichnung(L"S1");
            r.SetAktiv(1);
        });
        for (const wchar_t* kurz : {L"PR-A", L"PR-B", L"PR-C", L"PR-D"}) {
            // The id has to be in the map before the next insert, which reads profil[kurz] for the
            // series' permission. Profile and permission together make the profile tab list four
            // rows for S1.
            profil[kurz] = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
                r.SetProfilgruppe(gruppe);
                r.SetKurzbezeichnung(kurz);
                r.SetBezeichnung(T_LStringW(L"Profil ") + kurz);
                r.SetProfilArt(1);
                r.SetAktiv(1);
                r.SetBreite(60);
            });
            Insert<T_VelmarBO_SerZulProf>([&](auto& r) {
                r.SetSerie(serie);
                r.SetProfil(profil[kurz]);
                r.SetProfilArt(1);
            });
        }
        // No position is set for either coupling system. The position test relies on that for
        // KOPP-1 and gives KOPP-2 its position itself.
        kopp = Insert<T_VelmarBO_SystemeAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetArt(3);
            r.SetKurzbezeichnung(L"KOPP-1");
            r.SetBezeichnung(L"Kopplung eins");
        });
        kopp2 = Insert<T_VelmarBO_SystemeAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetArt(3);
            r.SetKurzbezeichnung(L"KOPP-2");
        });
        serFlg = Insert<T_VelmarBO_SerFlg>([&](auto& r) {
            r.SetSerie(serie);
            r.SetArt(1);
            r.SetKurzbezeichnung(L"FLG-1");
        });
        int i = 0;
        for (const wchar_t* kurz : {L"FV-1", L"FV-2", L"FV-3"}) {
            flgVariante[kurz] = T_ID();
            // Written through the record store instead of a business object, so the id is read
            // back from the record after the insert. Reihenfolge runs 0, 1, 2 and matches the
            // order in which the sash tab is expected to show FV-1, FV-2, FV-3.
            T_Velmar_FluegelrahmenVariante v;
            v.SetSerFlg(serFlg);
            v.SetKurzBez(kurz);
            v.SetReihenfolge(i++);
            T_Error err;
            EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), v, err));
            flgVariante[kurz] = v.GetID();
        }
        StartModule();
        // Exclusive access comes before anything is done with the model, since the permission
        // writes are refused without it.
        ASSERT_TRUE(env->GrantExclusiveAccess());
        uc = TGetUcServer().Get<T_Uc_ALU_SerBlendrahmenSystem>(L"T_Uc_ALU_SerBlendrahmenSystem");
        ASSERT_NE(uc, nullptr);
        // Created in this order, the use case is left naming RAHMEN-B. Oeffne therefore has to
        // bring RAHMEN-A back before the shared model is changed below.
        rahmenA = NeuesSystem(L"RAHMEN-A", 2);
        rahmenB = NeuesSystem(L"RAHMEN-B", 1);
        Oeffne(L"RAHMEN-A");
        M& m = Model();
        // This edge is what makes PR-B a profile in use: the profile tab must refuse to deactivate
        // it, and the save-as test finds it again as exactly one edge of the copy.
        m.GetRahmenVariantenListe().pElement(0)->GetRahmenLagen()[0].SetProfil(profil[L"PR-B"]);
        ASSERT_TRUE(m.UpdateSerBldAllg()) << ErrorText(m.GetErrors()).ToUtf8();
    }
    void TearDown() override {
        // The tabs go first, while the module they work with is still up.
        host.reset();
        ModuleTest::TearDown();
    }
    // Returns the model the tabs share, not a copy. The pointer is not checked here; SetUp has
    // already asserted that the use case exists.
    M& Model() { return *uc->GetModel(); }
    // A system of S1 with that many frame variants (V1, V2, ...), stored.
    T_ID NeuesSystem(const T_LStringW& kurz, int varianten) {
        // The model takes its group and series from the use case, so both are set before it is
        // created and initialised.
        uc->SetzeIDProfilgruppe(gruppe);
        uc->SetzeIDSerie(serie);
        // A model of its own, so that creating a system does not disturb the one the shared model
        // holds.
        M m(&WorkSpace(), uc);
        m.Init();
        m.SetKurzbezeichnung_Allg(kurz);
        // After Init the model already has one frame variant, which becomes V1. That is why the
        // loop further down starts at 2.
        m.GetRahmenVariantenListe().pElement(0)->SetKurzBez(L"V1");
        EXPECT_TRUE(m.InsertSerBld()) << ErrorText(m.GetErrors()).ToUtf8();
        // The stored system is found by its short name in the use case, so the name is set between
        // the insert and the load.
        uc->SetzeKurzbezeichnung(kurz);
        EXPECT_TRUE(m.LadeSerBldAllg());
        // With varianten = 2 the loop runs once and appends V2; with 1 it does not run and the
        // system keeps V1 alone.
        for (int v = 2; v <= varianten; ++v) {
            auto neu = std::make_unique<T_Velmar_RahmenVariante>();
            neu->SetKurzBez(L"V" + T_LStringW::Number(static_cast<long long>(v)));
            m.GetRahmenVariantenListe().AddTail(std::move(neu));
        }
        EXPECT_TRUE(m.UpdateSerBldAllg()) << ErrorText(m.GetErrors()).ToUtf8();
        return m.GibIDSerBld();
    }
    // The system opened in the editor: loaded, and the tabs told ("252").
    void Oeffne(const T_LStringW& kurz) {
        uc->SetzeIDProfilgruppe(gruppe);
        uc->SetzeIDSerie(serie);
        uc->SetzeKurzbezeichnung(kurz);
        // A failed ASSERT in this helper leaves only the helper: the message below is then not
        // sent, but the calling test carries on.
        ASSERT_TRUE(Model().LadeSerBldAllg());
        Model().SetChanged(new IMvcMsg(L"252"));
    }
    // The host is created with the first tab and shared by the later ones, so a test can have
    // several tabs open at once. The redraw makes the tab fill its list, which is why callers can
    // count rows straight away. What comes back is the view, not the tab object named as the
    // template argument.
    template <class Tab> auto* Tab_() {
        if (!host) host = std::make_unique<T_TabHost>();
        auto* tab = host->Add<Tab>();
        EXPECT_TRUE(tab->IstInstalliert());
        tab->GetView()->Redraw(false);
        return tab->GetView();
    }
    // Finds a row by the exact text of a column, so tests need not assume a sort order. A missing
    // text is recorded as a failure that does not stop the test, and -1 is returned.
    int Zeile(T_ListView* l, const T_LStringW& text, int col = 0) {
        for (int r = 0; r < l->GetRowCount(); ++r)
            if (l->GetRow(r).GetColumnText(col) == text) return r;
        ADD_FAILURE() << "no row " << text.ToUtf8();
        return -1;
    }
    bool Enabled(int id) { return TGetCommandManager().IsCommandEnabled(id); }
    // The stored active flag of a permission row of a system; -1 without a row.
    template <class R> int Gespeichert(const T_ID& system, T_FieldOf<R> field, const T_ID& target) {
        T_Error err;
        // Read from the store and not from the model or the list, so the answer is what was really
        // written. A caller can tell 0, a row switched off, from -1, no row at all.
        auto rows = T_RecordStore::SelectAs<R>(WorkSpace(), {{R::F_SerBld, system}, {field, target}}, {}, err);
        return rows.empty() ? -1 : rows.front()->GetAktiv();
    }
    // An invalid id, the default, stands for RAHMEN-A; ProfilAktiv(L"PR-A", rahmenB) asks for the
    // other system.
    int ProfilAktiv(const wchar_t* kurz, const T_ID& system = T_ID()) {
        return Gespeichert<T_Velmar_SerBldZulProf>(system.IsValid() ? system : rahmenA, T_Velmar_SerBldZulProf::F_Profil, profil[kurz]);
    }
    int64_t Rows(const T_TableDef& def, std::vector<T_Filter> where = {}) {
        T_Error err;
        // Starts at -1, which no real count can be, so a count that was never filled in cannot
        // pass for an expected 0. An empty filter list counts the whole table.
        int64_t n = -1;
        EXPECT_TRUE(T_RecordStore::Count(WorkSpace(), def, where, n, err));
        return n;
    }
    // The expected text comes from the formatter, so the comparisons hold in whatever language the
    // texts are in.
    static T_LStringW Aktiv(bool a) { return T_TSTFormatFactory::GibAktivText(a ? 1 : 0); }

    // Filled in by SetUp and valid for one test; the ids are what the filters and the direct model
    // calls are given.
    T_ID gruppe, serie, kopp, kopp2, serFlg, rahmenA, rahmenB;
    std::map<T_LStringW, T_ID> profil, flgVariante;
    // Obtained from the use-case server and not released here.
    T_Uc_ALU_SerBlendrahmenSystem* uc = nullptr;
    // Stays empty until Tab_ or a test creates it; a dialog started before that gets a null
    // parent.
    std::unique_ptr<T_TabHost> host;
};

using ProfTab = T_Pac_View_ALU_BlendrSysZulaessigProf;

// Three profiles selected, the second used by an edge: deactivating leaves it active and lists
// it once, after the batch; the other two are written inactive. Toggling then switches each to
// the opposite of its own state.
TEST_F(OuterFrameTabs, UsedProfileIsNotDeactivatedAndIsListed) {
    ProfTab* tab = Tab_<T_Pac_ALU_BlendrSysZulaessigProf>();
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(l->GetRowCount(), 4);
    EXPECT_EQ(l->GetRow(Zeile(l, L"PR-A")).GetColumnText(4), Aktiv(false)) << "a profile without a row of the system is inactive";
    // PR-B is in the selection on purpose: activating it is harmless, and the same selection is
    // deactivated later, where it must be the exception.
    ASSERT_TRUE(l->SelectRows({Zeile(l, L"PR-A"), Zeile(l, L"PR-B"), Zeile(l, L"PR-C")}));
    ASSERT_TRUE(Enabled(4712));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4712));
    EXPECT_EQ(ProfilAktiv(L"PR-A"), 1);
    EXPECT_EQ(ProfilAktiv(L"PR-B"), 1);
    EXPECT_EQ(ProfilAktiv(L"PR-C"), 1);
    // PR-D was not selected, so it still has no row. Activating creates rows for the selected
    // profiles and does not fill in the rest with 0.
    EXPECT_EQ(ProfilAktiv(L"PR-D"), -1);
    EXPECT_TRUE(Modal().Messages().empty()) << "activating shows nothing";

    // The message appears while the command runs, so its answer has to be queued before
    // ExecuteCommand.
    Modal().AnswerMessage(L"TST_DEAKTIVIERUNGNICHTMOEGLICH", 1);
    ASSERT_TRUE(l->SelectRows({Zeile(l, L"PR-A"), Zeile(l, L"PR-B"), Zeile(l, L"PR-C")}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4713));
    EXPECT_TRUE(Modal().AllAnswered());
    // The list of messages was empty after activating, so one entry means one message for the
    // whole batch of three and not one per profile. Its detail names PR-B and not PR-A.
    ASSERT_EQ(Modal().Messages().size(), 1u);
    EXPECT_NE(Modal().Messages().back().detail.find(L"PR-B"), T_LStringW::npos);
    EXPECT_EQ(Modal().Messages().back().detail.find(L"PR-A"), T_LStringW::npos);
    EXPECT_EQ(ProfilAktiv(L"PR-A"), 0);
    EXPECT_EQ(ProfilAktiv(L"PR-B"), 1);
    EXPECT_EQ(ProfilAktiv(L"PR-C"), 0);
    // The list is checked as well as the store: the refused row must still read active and the
    // switched one inactive, without reopening the system.
    EXPECT_EQ(l->GetRow(Zeile(l, L"PR-B")).GetColumnText(4), Aktiv(true));
    EXPECT_EQ(l->GetRow(Zeile(l, L"PR-C")).GetColumnText(4), Aktiv(false));

    // Toggle a mixed selection (A inactive, D without a row), then A again by a double click
    // (construction safety on).
    ASSERT_TRUE(l->SelectRows({Zeile(l, L"PR-A"), Zeile(l, L"PR-D")}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1219));
    // Both end at 1 from different starts: PR-A goes from 0 to 1, and PR-D from no row to a new
    // active row, since a missing row counts as inactive.
    EXPECT_EQ(ProfilAktiv(L"PR-A"), 1);
    EXPECT_EQ(ProfilAktiv(L"PR-D"), 1);
    ASSERT_TRUE(l->DoubleClickRow(Zeile(l, L"PR-A")));
    EXPECT_EQ(ProfilAktiv(L"PR-A"), 1) << "a double click toggles only with construction safety";
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    // The same click as before, now with the setting on: PR-A goes from 1 to 0, which also shows
    // that a double click can switch off and not just on.
    ASSERT_TRUE(l->DoubleClickRow(Zeile(l, L"PR-A")));
    EXPECT_EQ(ProfilAktiv(L"PR-A"), 0);
    EXPECT_EQ(ProfilAktiv(L"PR-A", rahmenB), -1) << "the other system keeps its own state";
}

// Read once per opened system: a tab change redraws without reading; "252" marks it again.
TEST_F(OuterFrameTabs, ListIsReadOncePerOpenedSystem) {
    ProfTab* tab = Tab_<T_Pac_ALU_BlendrSysZulaessigProf>();
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(l->GetRowCount(), 4);
    T_Error err;
    // Inserted directly into the store, past the tab, so the list can learn of PR-E only by
    // reading again.
    const T_ID neu = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
        r.SetProfilgruppe(gruppe);
        r.SetKurzbezeichnung(L"PR-E");
        r.SetProfilArt(1);
    });
    Insert<T_VelmarBO_SerZulProf>([&](auto& r) {
        r.SetSerie(serie);
        r.SetProfil(neu);
    });
    // This message stands for a tab change. The count stays at 4 although the series now permits
    // five profiles.
    Model().SetChanged(new IMvcMsg(L"252TAB"));
    EXPECT_EQ(l->GetRowCount(), 4);
    // Opening sends "252", and the list is read anew. RAHMEN-B belongs to the same series, so it
    // shows the four old profiles and PR-E.
    Oeffne(L"RAHMEN-B");
    EXPECT_EQ(l->GetRowCount(), 5);
    // Reading has to clear the mark; if it stayed set, each later redraw would read again.
    EXPECT_FALSE(tab->IstNeuLadenVorgemerkt());
}

// Without the exclusive edit access nothing is offered or written, and the model refuses too.
TEST_F(OuterFrameTabs, EveryWriteIsRefusedWithoutExclusiveAccess) {
    // All four tabs are opened while access is still granted. Afterwards the commands of each of
    // them are present and can only be disabled by the missing access.
    ProfTab* prof = Tab_<T_Pac_ALU_BlendrSysZulaessigProf>();
    auto* koppTab = Tab_<T_Pac_ALU_BlendrSysZulKopp>();
    auto* roll = Tab_<T_Pac_ALU_BlendrSysZulRolladen>();
    auto* zus = Tab_<T_Pac_ALU_BlendrSysZusatzProf>();
    OhneZugriff();
    const std::string vorher = DatabaseContent(WorkSpace());
    // Double clicks and deleting also depend on this setting. Turning it on leaves the missing
    // access as the reason for a refusal; without it the checks below could pass for the wrong
    // reason.
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    // Commands that act on rows need a selection, so both lists get one. Otherwise a disabled
    // command would say nothing about the access.
    ASSERT_TRUE(prof->GetListe()->SelectRows({0}));
    ASSERT_TRUE(koppTab->GetListe()->SelectRows({0}));
    for (int id : {4712, 4713, 1219, 1206, 1207}) EXPECT_FALSE(Enabled(id)) << id;
    // The return value is true even though nothing may be written, so it does not tell a refusal
    // from a switch. The database comparison at the end does.
    EXPECT_TRUE(prof->GetListe()->DoubleClickRow(0));
    EXPECT_TRUE(koppTab->GetListe()->DoubleClickRow(0));
    T_ALU_SchaltBericht bericht;
    bool abgelehnt = false;
    // From here the model is called directly, past the disabled commands. PR-A is used by no edge,
    // so the edge rule cannot be what refuses it.
    EXPECT_FALSE(ALU_SerBld::SysZulProfSwitchAktiv(Model(), L"PR-A", profil[L"PR-A"], 1, bericht, abgelehnt, true));
    EXPECT_FALSE(ALU_SerBld::SysZulKoppsystemSwitchAktiv(Model(), kopp, 1));
    EXPECT_FALSE(ALU_SerBld::SerBldZulRolladensysteme_Anlegen(Model()));
    int64_t nummer = 0;
    EXPECT_FALSE(ALU_SerBld::ZusProfZeile(Model()).NeueZeileSerBldZusatzprofil(nummer));
    // The model collects the errors of the calls above, so the text is searched for and not
    // compared as a whole.
    EXPECT_TRUE(ErrorText(Model().GetErrors()).find(TGetResource().GetText(L"TST_MSG_KEIN_SCHREIBZUGRIFF")) != T_LStringW::npos);
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    (void)roll;
    (void)zus;
}

// The position column names each coupling system's position: any, horizontal or vertical.
TEST_F(OuterFrameTabs, CouplingTabNamesThePositionOfEachSystem) {
    Insert<T_VelmarBO_SystemeAllg>([&](auto& r) {
        r.SetProfilgruppe(gruppe);
        r.SetArt(3);
        r.SetKurzbezeichnung(L"KOPP-3");
        r.SetLage(2);
    });
    T_Error err;
    // KOPP-2 is changed in place to position 1. Together with KOPP-3 at 2 and KOPP-1 left unset,
    // each of the three texts occurs once.
    auto waagerecht = T_RecordStore::LoadAs<T_Velmar_SystemeAllg>(WorkSpace(), kopp2, err);
    ASSERT_NE(waagerecht, nullptr);
    waagerecht->SetLage(1);
    ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *waagerecht, err)) << ErrorText(err).ToUtf8();
    auto* tab = Tab_<T_Pac_ALU_BlendrSysZulKopp>();
    // The rows were inserted before the tab existed, but the system is opened again so that the
    // tab also goes through the "252" path before its column is read.
    Oeffne(L"RAHMEN-A");
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(l->GetRowCount(), 3);
    EXPECT_EQ(l->GetRow(Zeile(l, L"KOPP-1")).GetColumnText(3), TGetResource().GetText(L"TST_beliebig"));
    EXPECT_EQ(l->GetRow(Zeile(l, L"KOPP-2")).GetColumnText(3), TGetResource().GetText(L"TST_waagerecht"));
    EXPECT_EQ(l->GetRow(Zeile(l, L"KOPP-3")).GetColumnText(3), TGetResource().GetText(L"TST_senkrecht"));
}

// The coupling tab switches in place: the sort order and the selection stay.
TEST_F(OuterFrameTabs, CouplingSwitchKeepsSortAndSelection) {
    auto* tab = Tab_<T_Pac_ALU_BlendrSysZulKopp>();
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(l->GetRowCount(), 2);
    // Descending by short name puts KOPP-2 in row 0 and KOPP-1 in row 1, the reverse of how they
    // were inserted. A list rebuilt without its sort order would be noticed.
    l->SortByColumn(0, false);
    ASSERT_EQ(l->GetRow(0).GetColumnText(0), L"KOPP-2");
    ASSERT_TRUE(l->SelectRows({0, 1}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4712));
    EXPECT_EQ(Gespeichert<T_Velmar_SerBldZulKopp>(rahmenA, T_Velmar_SerBldZulKopp::F_System, kopp), 1);
    EXPECT_EQ(Gespeichert<T_Velmar_SerBldZulKopp>(rahmenA, T_Velmar_SerBldZulKopp::F_System, kopp2), 1);
    EXPECT_EQ(l->GetRow(0).GetColumnText(0), L"KOPP-2");
    EXPECT_EQ(l->GetRow(0).GetColumnText(4), Aktiv(true));
    EXPECT_EQ(l->GetSelection(), (std::vector<int>{0, 1}));
    // Row 1 is KOPP-1 because the descending order still holds, so it is kopp, not kopp2, that
    // must be 0 in the store afterwards.
    ASSERT_TRUE(l->SelectRows({1}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4713));
    EXPECT_EQ(Gespeichert<T_Velmar_SerBldZulKopp>(rahmenA, T_Velmar_SerBldZulKopp::F_System, kopp), 0);
    EXPECT_EQ(l->GetRow(1).GetColumnText(4), Aktiv(false));
}

// Two frame variants and three sash variants: six rows. Permitting on one frame variant leaves
// the other, and a switch writes only the permissions: a variant the general tab deleted and has
// not saved yet is still stored afterwards.
TEST_F(OuterFrameTabs, SashSwitchWritesOnlyThePermissions) {
    auto* tab = Tab_<T_Pac_ALU_BlendrSysZulFlgsys>();
    T_ListView* l = tab->GetListe();
    // Rows run through the sash variants within each frame variant: row = frame index * 3 + sash
    // index. Row 3 is therefore the first of V2, and row 4 = 1 * 3 + 1 is V2 with FV-2.
    ASSERT_EQ(l->GetRowCount(), 6);
    EXPECT_EQ(l->GetRow(0).GetColumnText(1), L"V1");
    EXPECT_EQ(l->GetRow(3).GetColumnText(1), L"V2");
    EXPECT_EQ(l->GetRow(4).GetColumnText(2), L"FLG-1|FV-2");
    EXPECT_FALSE(Enabled(4712)) << "switched only with construction safety";
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    // The general tab's unsaved change: the second variant deleted in the model.
    auto& varianten = Model().GetRahmenVariantenListe();
    ASSERT_EQ(varianten.GetCount(), 2);
    // The id has to be kept before the variant is deleted from the model, since it is needed later
    // to look the variant up in the store.
    const T_ID v2 = varianten.pElement(1)->GetID();
    // Row 1 is V1 with FV-2.
    ASSERT_TRUE(l->SelectRows({1}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4712));
    // The filter does not name a frame variant, so a count of 1 proves that V2 did not get the
    // permission along with V1.
    EXPECT_EQ(Rows(T_Velmar_SerBldZulFlgsys::StaticDef(), {{"FlgVariante", flgVariante[L"FV-2"]}, {"Aktiv", 1}}), 1);
    EXPECT_EQ(l->GetRow(1).GetColumnText(4), Aktiv(true));
    EXPECT_EQ(l->GetRow(4).GetColumnText(4), Aktiv(false)) << "the same combination on V2 stays";
    // Changes the list in the model only. The next switch works on the same model and must not
    // carry this deletion into the store.
    ASSERT_TRUE(varianten.Delete(1));
    // Row 0 is V1 with FV-1, so the system ends with two active permissions, FV-1 and FV-2, both
    // on V1.
    ASSERT_TRUE(l->SelectRows({0}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4712));
    EXPECT_EQ(Rows(T_Velmar_SerBldVariante::StaticDef(), {{"ID", v2}}), 1) << "the unsaved deletion is not written";
    EXPECT_EQ(Rows(T_Velmar_SerBldZulFlgsys::StaticDef(), {{"SerBld", rahmenA}, {"Aktiv", 1}}), 2);
}

// Roller-shutter systems are the tab's own rows: the user names one by its maker in the
// roller-shutter catalogue, its number and description; incomplete or already permitted ones are
// refused with the dialog kept open. Deleting asks first; "no" deletes nothing.
TEST_F(OuterFrameTabs, RollerShutterRowsAddedAndDeleted) {
    Insert<T_VelmarBO_RollladenHersteller>([](auto& r) { r.SetName(L"Rollbau Quendel"); });
    auto* tab = Tab_<T_Pac_ALU_BlendrSysZulRolladen>();
    T_ListView* l = tab->GetListe();
    EXPECT_EQ(l->GetRowCount(), 0);
    const wchar_t* dialog = L"ALU_ROLLLADENSYSTEM_AUFNEHMEN";
    using W = T_DialogWindow;
    auto tippe = [](W& w, int id, const wchar_t* text) {
        auto* e = w.Find<T_Edit>(id);
        return e && e->Type(text);
    };
    // The answers are used in the order the windows appear: an empty dialog is confirmed and the
    // maker is missed; button 5 opens the catalogue inside the click, and the number is missed;
    // then number and description are typed and the row is accepted. An answer returning true
    // confirms its dialog, false cancels it.
    Modal().AnswerDialog(dialog, [](W&) { return true; });
    Modal().AnswerMessage(L"ALU_MSG_ROLLLADENSYSTEM_HERSTELLER_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(dialog, [](W& w) {
        auto* b = w.Find<T_PushButton>(5);
        return b && b->Click();
    });
    Modal().AnswerDialog(L"ALU_ROLLLADEN_HERSTELLER", [](W& w) {
        T_ListView* m = w.Find<T_ListView>(1);
        const int row = m ? m->FindRowByText(0, L"Rollbau Quendel") : -1;
        return row >= 0 && m->SelectRows({row});
    });
    Modal().AnswerMessage(L"ALU_MSG_ROLLLADENSYSTEM_NUMMER_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(dialog, [&](W& w) {
        // The dialog was refused once since the maker was chosen, so this also shows that a
        // refusal does not clear the input.
        EXPECT_EQ(w.FindById(5)->GetText(), T_LStringW(L"Rollbau Quendel")) << "the chosen maker stays";
        return tippe(w, 6, L" R-40 ") && tippe(w, 7, L"Vierzig");
    });
    ASSERT_TRUE(Enabled(1206));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_EQ(l->GetRowCount(), 1);
    // Typed as " R-40 ", with a blank on each side.
    EXPECT_EQ(l->GetRow(0).GetColumnText(1), T_LStringW(L"R-40")) << "stored trimmed";
    EXPECT_EQ(Rows(T_Velmar_SerBldZulRolladensysteme::StaticDef(),
                   {{"SerBld", rahmenA}, {"RollHersteller", T_LStringW(L"Rollbau Quendel")}, {"Rolladensystem", T_LStringW(L"R-40")},
                    {"Bezeichnung", T_LStringW(L"Vierzig")}, {"Aktiv", 1}}),
              1);

    // The same system again, in another case: refused; cancelling adds nothing.
    const std::string vorher = DatabaseContent(WorkSpace());
    // Maker and number are the same as in the stored row except for the case, "r-40" against
    // "R-40". The comparison must ignore case, or a second row would be added.
    Modal().AnswerDialog(dialog, [&](W& w) {
        auto* b = w.Find<T_PushButton>(5);
        return b && b->Click() && tippe(w, 6, L"r-40");
    });
    Modal().AnswerDialog(L"ALU_ROLLLADEN_HERSTELLER", [](W& w) {
        T_ListView* m = w.Find<T_ListView>(1);
        return m && m->SelectRows({0});
    });
    Modal().AnswerMessage(L"ALU_MSG_ROLLLADENSYSTEM_VORHANDEN", T_MessageBox::ResOk);
    // The refusal leaves the dialog open, so a cancelling answer is needed to end the command.
    Modal().AnswerDialog(dialog, [](W&) { return false; });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(l->GetRowCount(), 1);

    // No description is typed this time and the row is still accepted: maker and number are
    // enough.
    Modal().AnswerDialog(dialog, [&](W& w) {
        auto* b = w.Find<T_PushButton>(5);
        return b && b->Click() && tippe(w, 6, L"R-50");
    });
    Modal().AnswerDialog(L"ALU_ROLLLADEN_HERSTELLER", [](W& w) {
        T_ListView* m = w.Find<T_ListView>(1);
        return m && m->SelectRows({0});
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    ASSERT_EQ(l->GetRowCount(), 2);

    ASSERT_TRUE(l->SelectRows({0}));
    EXPECT_FALSE(Enabled(1207)) << "deleting needs construction safety";
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    // "No" first, on the selected row, then "yes" without selecting again. The second run deletes
    // one row only if the refused one left the selection alone.
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1207));
    EXPECT_EQ(l->GetRowCount(), 2);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1207));
    EXPECT_EQ(l->GetRowCount(), 1);
    EXPECT_EQ(Rows(T_Velmar_SerBldZulRolladensysteme::StaticDef(), {{"SerBld", rahmenA}}), 1);
}

using ZDlg = T_Pac_View_ALU_BldsysZusatzProfilBearbeiten;

// Adds an additional profile and a condition attribute to the group, for the choosers of the row
// dialog, and helpers for clicking, choosing and reading back the stored rows.
class OuterFrameDialogs : public OuterFrameTabs {
protected:
    void SetUp() override {
        // Must come first: the inserts below use gruppe, which it sets.
        OuterFrameTabs::SetUp();
        // ZP-1 gets a different ProfilArt from PR-A to PR-D and no permission in the series, so it
        // does not add a row to the profile tab.
        zp = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetKurzbezeichnung(L"ZP-1");
            r.SetBezeichnung(L"Abdeckleiste");
            r.SetProfilArt(5);
            r.SetAktiv(1);
            r.SetBreite(12);
        });
        Insert<T_VelmarBO_BedingungAttribut>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetAttribut(L"FARBE");
        });
    }
    static bool Klick(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_PushButton>(id);
        // False when the dialog has no such button as well as when the click fails, so one EXPECT
        // at the caller covers both.
        return b && b->Click();
    }
    void WaehleIn(const wchar_t* dialog, int liste, const T_LStringW& kurz) {
        // Everything is captured by value: the answer runs when the dialog opens, long after this
        // function and its arguments are gone. An unknown name gives row -1, and the answer
        // returns false without selecting.
        Modal().AnswerDialog(dialog, [liste, kurz](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(liste);
            const int row = l ? l->FindRowByText(0, kurz) : -1;
            return row >= 0 && l->SelectRows({row});
        });
    }
    // Returns copies, so a result stays as it was while the test goes on writing; call it again to
    // see a later state.
    std::vector<T_Velmar_SerBldZusProf> Zusatz(const T_ID& system) {
        T_Error err;
        std::vector<T_Velmar_SerBldZusProf> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_SerBldZusProf>(WorkSpace(), {{T_Velmar_SerBldZusProf::F_SerBld, system}}, {}, err))
            out.push_back(*r);
        return out;
    }
    T_ID zp;
};

// Refused input shows the check's message, keeps the dialog open with the input and stores
// nothing: no profile, then no formula, then an attribute without a value.
TEST_F(OuterFrameDialogs, RowDialogRefusesIncompleteInput) {
    auto* tab = Tab_<T_Pac_ALU_BlendrSysZusatzProf>();
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        // A new row starts active, with the first entry in both combo boxes.
        EXPECT_TRUE(w.Find<T_CheckBox>(ZDlg::ID_AKTIV)->IsChecked());
        EXPECT_EQ(w.Find<T_ComboBox>(ZDlg::ID_MONTAGEART)->GetCurrent(), 0);
        EXPECT_EQ(w.Find<T_ComboBox>(ZDlg::ID_VARIANTE)->GetCurrent(), 0);
        return true;
    });
    Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w, ZDlg::ID_PROFIL));
        EXPECT_EQ(w.FindById(ZDlg::ID_PROFIL)->GetText(), T_LStringW(L"ZP-1"));
        EXPECT_EQ(w.FindById(ZDlg::ID_BEZEICHNUNG)->GetText(), T_LStringW(L"Abdeckleiste"));
        return true;
    });
    // Queued after the answer that clicks ID_PROFIL, because the chooser opens inside that click.
    // The attribute chooser below follows the same pattern.
    WaehleIn(L"TST_ZUSATZPROFILE", T_Pac_View_ALU_XListen::ID_LISTE, L"ZP-1");
    Modal().AnswerMessage(L"TST_keineFormel", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        // The formula is now valid, so the check gets past it and reaches the attribute, which was
        // chosen but given no value.
        EXPECT_TRUE(w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"100"));
        EXPECT_TRUE(Klick(w, ZDlg::ID_ATTRIBUT));
        return true;
    });
    WaehleIn(L"ALU_BEDINGUNGSATTRIBUTE", T_Pac_View_ALU_ChooseBedingungAttribut::ID_LISTE, L"FARBE");
    Modal().AnswerMessage(L"ALU_MSG_EIGENSCHAFT_OHNE_WERT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(ZDlg::ID_FORMEL)->GetText(), T_LStringW(L"100")) << "the input stays";
        return false;
    });
    ASSERT_TRUE(Enabled(1206));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(tab->GetListe()->GetRowCount(), 0);
}

// A new row for all variants is one row per frame variant, identical but for the variant, and
// the last one is selected. A failed write inserts none of them, so the second try gives each
// variant exactly one row.
TEST_F(OuterFrameDialogs, AllVariantsAreInsertedWholeOrNotAtAll) {
    auto* tab = Tab_<T_Pac_ALU_BlendrSysZusatzProf>();
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w, ZDlg::ID_PROFIL));
        EXPECT_TRUE(w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"100"));
        EXPECT_TRUE(w.Find<T_CheckBox>(ZDlg::ID_ALLE)->Check(true));
        return true;
    });
    WaehleIn(L"TST_ZUSATZPROFILE", T_Pac_View_ALU_XListen::ID_LISTE, L"ZP-1");
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    auto rows = Zusatz(rahmenA);
    // RAHMEN-A has the frame variants V1 and V2, hence two rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].GetVariante(), rows[1].GetVariante());
    EXPECT_EQ(rows[1].GetFormel(), L"100");
    EXPECT_EQ(rows[1].GetProfil(), zp);
    ASSERT_EQ(tab->GetListe()->GetRowCount(), 2);
    EXPECT_EQ(tab->GetListe()->GetSelection(), std::vector<int>{1});
    EXPECT_EQ(tab->GetListe()->GetRow(1).GetColumnText(0), L"V2");

    T_ALU_BldZusProfZeile& z = ALU_SerBld::ZusProfZeile(Model());
    // The row object is shared through the model, so it is first set to -1 and loaded with -1,
    // which begins a new row instead of changing one already stored.
    z.SetzeTabnummer(-1);
    z.LadeSerBldZusatzprofil(-1);
    z.SetProfile_ZusProf(zp);
    z.SetFormel_ZusProf(L"200");
    int64_t nummer = 0;
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(2), [&] { return z.NeueZeileSerBldZusatzprofil(nummer, true); }));
    // Called again without entering anything anew: the failed attempt must also have left the row
    // object's input usable.
    ASSERT_TRUE(z.NeueZeileSerBldZusatzprofil(nummer, true)) << ErrorText(Model().GetErrors()).ToUtf8();
    // Two rows from the dialog and two from the successful second try. A leftover of the failed
    // one would make it more than four.
    EXPECT_EQ(Zusatz(rahmenA).size(), 4u);
    EXPECT_EQ(nummer, z.GibTabnummer());
}

// Edit, activate and delete through the tab; each is written at once.
TEST_F(OuterFrameDialogs, RowsEditedActivatedAndDeleted) {
    T_ALU_BldZusProfZeile& z = ALU_SerBld::ZusProfZeile(Model());
    z.SetzeTabnummer(-1);
    z.LadeSerBldZusatzprofil(-1);
    z.SetProfile_ZusProf(zp);
    z.SetFormel_ZusProf(L"50");
    int64_t nummer = 0;
    // Called without the argument for all variants, so a system with two variants still gets a
    // single row.
    ASSERT_TRUE(z.NeueZeileSerBldZusatzprofil(nummer));
    // The row was written past the tab; the system is opened again so that the model is fresh when
    // the tab reads it.
    Oeffne(L"RAHMEN-A");
    auto* tab = Tab_<T_Pac_ALU_BlendrSysZusatzProf>();
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(l->GetRowCount(), 1);
    EXPECT_EQ(l->GetRow(0).GetColumnText(1), L"ZP-1");
    ASSERT_TRUE(l->SelectRows({0}));
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        // Editing concerns this one row, so the choice of all variants is offered only when a row
        // is new.
        EXPECT_FALSE(w.FindById(ZDlg::ID_ALLE)->IsEnabled());
        EXPECT_EQ(w.Find<T_Edit>(ZDlg::ID_FORMEL)->GetText(), T_LStringW(L"50"));
        EXPECT_TRUE(w.Find<T_Edit>(ZDlg::ID_FORMEL)->Type(L"75"));
        return true;
    });
    ASSERT_TRUE(l->DoubleClickRow(0));
    EXPECT_EQ(Zusatz(rahmenA).at(0).GetFormel(), L"75");
    EXPECT_EQ(l->GetRow(0).GetColumnText(5), L"75");
    ASSERT_TRUE(l->SelectRows({0}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4713));
    EXPECT_EQ(Zusatz(rahmenA).at(0).GetAktiv(), 0);
    EXPECT_EQ(l->GetRow(0).GetColumnText(8), TGetResource().GetText(L"TST_Nein"));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // The row is not selected again after switching it off, so the delete also depends on the
    // switch keeping the selection. Construction safety is not turned on in this test, unlike for
    // the deletes on the roller-shutter tab.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1207));
    EXPECT_TRUE(Zusatz(rahmenA).empty());
    EXPECT_EQ(l->GetRowCount(), 0);
}

// Create: a blank and a taken short name are refused with their messages; without
// construction safety the minimum sizes keep what a new system starts with.
TEST_F(OuterFrameDialogs, CreateRefusesNamesAndKeepsDefaultSizes) {
    struct Fall {
        const wchar_t* name;
        const wchar_t* meldung;
    };
    // " rahmen-a " is taken only if the blanks are cut and case is ignored, since the stored name
    // is RAHMEN-A.
    for (const Fall& f : {Fall{L"   ", L"TST_MSG_Kurzbez_Fehlt"}, Fall{L" rahmen-a ", L"TST_MSG_vorhanden"}}) {
        const T_LStringW name = f.name;
        Modal().AnswerDialog(L"TST_Blendrahmensystem_anlegen", [name](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_SerBlendrSysAnlegen::ID_MINBREITE)->IsReadOnly());
            EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_SerBlendrSysAnlegen::ID_KURZBEZ)->Type(name));
            return true;
        });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
        // After the message the dialog is open again. This answer cancels it, which is why Start()
        // returns false below.
        Modal().AnswerDialog(L"TST_Blendrahmensystem_anlegen", [](T_DialogWindow&) { return false; });
        // No tab has been opened in this test, so host is empty and the dialog starts with a null
        // parent.
        T_Pac_ALU_SerBlendrSysAnlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Blendrahmensystem_anlegen"), host.get(), gruppe,
                                          serie);
        EXPECT_FALSE(dlg.Start()) << f.meldung;
        EXPECT_TRUE(Modal().AllAnswered()) << f.meldung;
    }
    // Only RAHMEN-A and RAHMEN-B from SetUp: neither refused name left a system behind.
    EXPECT_EQ(Rows(T_Velmar_SerBld::StaticDef()), 2);
    Modal().AnswerDialog(L"TST_Blendrahmensystem_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_ALU_SerBlendrSysAnlegen::ID_KURZBEZ)->Type(L" RAHMEN-C "));
        return true;
    });
    T_Pac_ALU_SerBlendrSysAnlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Blendrahmensystem_anlegen"), host.get(), gruppe, serie);
    ASSERT_TRUE(dlg.Start());
    EXPECT_EQ(dlg.GebeKurzbezeichnung(), L"RAHMEN-C");
    T_Error err;
    auto neu = T_RecordStore::SelectAs<T_Velmar_SerBld>(WorkSpace(), {{T_Velmar_SerBld::F_Kurzbezeichnung, T_LStringW(L"RAHMEN-C")}}, {}, err);
    ASSERT_EQ(neu.size(), 1u);
    // The sizes were read-only in the dialog, so these values come from a new system's defaults
    // and not from input.
    EXPECT_EQ(neu.front()->GetMinRahmenBreite(), 300.0);
    EXPECT_EQ(neu.front()->GetMinRahmenHoehe(), 300.0);
}

// Save as: without the access the name cannot be typed; a taken name is refused; a copy that
// fails is shown, keeps the dialog open and changes nothing; the copy holds everything the
// source owns.
TEST_F(OuterFrameDialogs, SaveAsCopiesAllOrNothing) {
    // Gives the source a coupling permission. Without it the later comparison of that table would
    // be 0 against 0 and prove nothing.
    ASSERT_TRUE(ALU_SerBld::SysZulKoppsystemSwitchAktiv(Model(), kopp, 1));
    // Each call starts a new dialog and returns its result together with the name, which must be
    // empty unless the copy succeeded.
    auto run = [&] {
        T_Pac_ALU_BlendrSysSaveAS dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Speichernunter"), host.get());
        const bool ok = dlg.Start();
        return std::make_pair(ok, dlg.GibKurzbezeichnung());
    };
    if (!host) host = std::make_unique<T_TabHost>();
    uc->SetzeKurzbezeichnung(L"RAHMEN-A");

    OhneZugriff();
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"RAHMEN-X"));
        // The field could not be filled, so confirming meets the check for a missing name.
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    EXPECT_FALSE(run().first);
    ASSERT_TRUE(env->GrantExclusiveAccess());

    // Taken after access is back and before the two failing attempts, so one comparison covers
    // both the taken name and the broken copy.
    const std::string vorher = DatabaseContent(WorkSpace());
    // The trailing blank is typed on purpose: "RAHMEN-B " must still be recognised as the existing
    // RAHMEN-B.
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"RAHMEN-B "); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"RAHMEN-C"); });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    {
        // Limited to this block, so the fault is gone before the database is compared and before
        // the copy that has to succeed. Fired() makes sure the refusal came from the fault and not
        // from an earlier check.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(4));
        auto [ok, name] = run();
        EXPECT_FALSE(ok);
        EXPECT_TRUE(name.empty());
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"RAHMEN-C"); });
    auto [ok, name] = run();
    ASSERT_TRUE(ok);
    EXPECT_EQ(name, L"RAHMEN-C");
    T_Error err;
    auto kopie = T_RecordStore::SelectAs<T_Velmar_SerBld>(WorkSpace(), {{T_Velmar_SerBld::F_Kurzbezeichnung, T_LStringW(L"RAHMEN-C")}}, {}, err);
    ASSERT_EQ(kopie.size(), 1u);
    const T_ID c = kopie.front()->GetID();
    // These tables are keyed by the owning system, so equal counts mean that nothing of the source
    // was dropped and nothing was copied twice.
    for (const T_TableDef* def : {&T_Velmar_SerBldVariante::StaticDef(), &T_Velmar_SerBldLage::StaticDef(), &T_Velmar_PfostenRiegelLage::StaticDef(),
                                  &T_Velmar_SerBldZulKopp::StaticDef()})
        EXPECT_EQ(Rows(*def, {{"SerBld", c}}), Rows(*def, {{"SerBld", rahmenA}})) << def->name;
    EXPECT_EQ(Rows(T_Velmar_SerBldLage::StaticDef(), {{"SerBld", c}, {"Profil", profil[L"PR-B"]}}), 1);
    // The copy reads every row the system owns: all that the owner fields reach from it.
    T_RecordList gesammelt, erreicht;
    // Two ways to the same rows: the list the copy works from and a walk along the owner fields.
    // If the system came to own rows the first does not gather, the sizes would differ.
    ASSERT_TRUE(ALU_SerBld::SammleSystem(WorkSpace(), rahmenA, gesammelt, err));
    ASSERT_TRUE(ALU_CollectWithOwned(WorkSpace(), T_Velmar_SerBld::StaticDef(), {rahmenA}, erreicht, err));
    EXPECT_EQ(gesammelt.size(), erreicht.size());
}

// Take over: the source's chosen permissions replace the targets'; a failure leaves every
// target as it was and is shown.
TEST_F(OuterFrameDialogs, TakeOverReplacesTheTargetsPermissions) {
    T_ALU_SchaltBericht bericht;
    bool abgelehnt = false;
    // Prepares two different choices: RAHMEN-A permits PR-A and KOPP-1, RAHMEN-B permits only
    // PR-D. The outcome then shows whether the target was replaced or merely added to.
    ASSERT_TRUE(ALU_SerBld::SysZulProfSwitchAktiv(Model(), L"PR-A", profil[L"PR-A"], 1, bericht, abgelehnt, true));
    ASSERT_TRUE(ALU_SerBld::SysZulKoppsystemSwitchAktiv(Model(), kopp, 1));
    // The switches act on the open system, so RAHMEN-B has to be opened before PR-D is set for it.
    Oeffne(L"RAHMEN-B");
    ASSERT_TRUE(ALU_SerBld::SysZulProfSwitchAktiv(Model(), L"PR-D", profil[L"PR-D"], 1, bericht, abgelehnt, true));
    if (!host) host = std::make_unique<T_TabHost>();
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    auto* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    ASSERT_NE(pexum, nullptr);
    T_SList<T_ID> ziele;
    ziele.push_back(rahmenB);
    // Queues the answers for one run: confirming without a source is refused, then the source is
    // picked through the chooser and the parts to take over are ticked. It has to be called anew
    // for each dialog, because the answers are used up.
    auto dialog = [&](bool profile) {
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow&) { return true; });
        Modal().AnswerMessage(L"TST_MSG_LeereingabeNichtErlaubt", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [profile](T_DialogWindow& w) {
            EXPECT_TRUE(Klick(w, T_Pac_View_ALU_SerBldUebernehmen::ID_SYSTEM));
            EXPECT_EQ(w.FindById(T_Pac_View_ALU_SerBldUebernehmen::ID_SYSTEM)->GetText(), T_LStringW(L"RAHMEN-A"));
            EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_View_ALU_SerBldUebernehmen::ID_PROFILE)->Check(profile));
            EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_View_ALU_SerBldUebernehmen::ID_KOPPLUNG)->Check(true));
            return true;
        });
        WaehleIn(L"TST_Stammdaten_Pexumstoff", T_Pac_View_ALU_SplitKurzChooser::ID_LISTE, L"RAHMEN-A");
    };
    // The chooser lists the systems of the active series.
    pexum->GetModel()->SetzeAktivenHersteller(L"BEISPIELWERK");
    pexum->GetModel()->SetzeAktiveProfilgruppe(L"G1");
    pexum->GetModel()->SetzeAktiveSerie(L"S1");
    const std::string vorher = DatabaseContent(WorkSpace());
    dialog(true);
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    // The failed take-over leaves the dialog open, so this answer closes it.
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow&) { return false; });
    {
        // Ends with the block, like the dialog, so the second run writes without a fault.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(2));
        T_Pac_ALU_SerBldUebernehmen dlg(new T_PacRunAsDlg(L"TST_DATENUEBERNEHMEN", L"TST_DATENUEBERNEHMEN"), host.get(), ziele);
        EXPECT_FALSE(dlg.Start());
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    dialog(true);
    T_Pac_ALU_SerBldUebernehmen dlg(new T_PacRunAsDlg(L"TST_DATENUEBERNEHMEN", L"TST_DATENUEBERNEHMEN"), host.get(), ziele);
    EXPECT_TRUE(dlg.Start());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(ProfilAktiv(L"PR-A", rahmenB), 1);
    // -1 and not 0: the target's old row is removed, not switched off.
    EXPECT_EQ(ProfilAktiv(L"PR-D", rahmenB), -1) << "the target's own choice is replaced";
    EXPECT_EQ(Gespeichert<T_Velmar_SerBldZulKopp>(rahmenB, T_Velmar_SerBldZulKopp::F_System, kopp), 1);
    EXPECT_EQ(ProfilAktiv(L"PR-A", rahmenA), 1) << "the source stays";
}

}  // namespace
