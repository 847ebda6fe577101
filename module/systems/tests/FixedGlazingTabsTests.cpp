/*
 * Drives the fixed-glazing editor's tabs and the series list through their views, commands and
 * dialogs, then checks with SQL or a database snapshot what was written. The fixture's SetUp
 * inserts the master data and puts a fake hardware service in place. Start opens the system FV-70
 * in the editor, Seite switches to one of its tabs, and Befehl runs a command on a list. An answer
 * to a dialog or message has to be queued before the step that opens it, and AllAnswered is
 * checked afterwards.
 */
#include "module/choosers/SplitKurzChooser.h"
#include "module/choosers/XListen.h"
#include "module/systems/sash_parts/FibZusatzProf.h"
#include "platform/core/UserManager.h"
#include "module/series/SerienInhalt.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <gtest/gtest.h>

namespace {
using Strings = std::vector<T_LStringW>;

// A hardware service that knows two templates of one maker.
class T_ZweiVorlagen : public IBeschlagsService {
public:
    // Maker, template and description. The description is what the hardware tab has to show, as
    // the inserted database rows carry none.
    std::vector<T_BeschlagVorlage> katalog{{L"SUED", L"FV-A", L"Fest A"}, {L"SUED", L"FV-B", L"Fest B"}};
    // An empty maker is replaced by SUED and handed back through the reference, so a caller naming
    // none gets both templates. Matches are appended without clearing the list first, and the
    // result is false only if the list is still empty at the end, as for an unknown maker with an
    // empty list.
    bool GibVorlagen(T_LStringW& hersteller, std::vector<T_BeschlagVorlage>& vorlagen, Frist) override {
        if (hersteller.empty()) hersteller = L"SUED";
        for (const auto& k : katalog)
            if (k.hersteller == hersteller) vorlagen.push_back(k);
        return !vorlagen.empty();
    }
    // Schluessel turns the request into maker and template pairs, and each pair found adds its
    // catalogue entry with the description. An unknown pair is skipped and the result stays true,
    // so a gap shows only in the answer.
    bool GibBeschreibungen(const T_ExchangeItemSequence& anfrage, std::vector<T_BeschlagVorlage>& antwort, Frist) override {
        const std::vector<T_BeschlagVorlage> keys = ALU_Beschlag::Schluessel(anfrage);
        for (const auto& key : keys)
            for (const auto& k : katalog)
                if (k.hersteller == key.hersteller && k.vorlage == key.vorlage) antwort.push_back(k);
        return true;
    }
};

// A series with two fixed-glazing systems (FV-70 with two permitted profiles and a maker's two
// templates, FV-80 without) and a sash system, opened in the fixed-glazing editor as the user
// opens it.
class FixedGlazingPages : public T_SystemTest {
protected:
    // Inserts an active system with one frame variant named after it: FV-70 gets the variant
    // FV-70-V. The member serie must be set before the call. The tests use art 1 for sash and art
    // 3 for fixed-glazing systems.
    T_ID System(const wchar_t* kurz, int art) {
        const T_ID s = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(art); r.SetKurzbezeichnung(kurz); r.SetAktiv(1); });
        Insert<T_VelmarBO_FluegelrahmenVariante>([&](auto& r) { r.SetSerFlg(s); r.SetKurzBez(T_LStringW(kurz) + L"-V"); });
        return s;
    }
    // Parents are inserted before their children, because each child row stores the id that the
    // parent's Insert returned.
    void SetUp() override {
        ModuleTest::SetUp();
        const T_ID hersteller = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"GLASWERK"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(hersteller); r.SetKurzbezeichnung(L"GG1"); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"GS 70"); });
        // All three profiles are permitted for the series, but only the first two become permitted
        // for FV-70 further down. That is why the permission tab is expected to show yes, yes, no.
        for (const wchar_t* kurz : {L"FP-1", L"FP-2", L"FP-3"}) {
            const T_ID p = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(kurz); r.SetBreite(50.0); });
            Insert<T_VelmarBO_SerZulProf>([&](auto& r) { r.SetSerie(serie); r.SetProfil(p); });
            profile.push_back(p);
        }
        // ZP-1 gets no SerZulProf row, so it does not appear among the permitted profiles. The
        // additional-profile dialog's chooser finds it by its short name.
        zusatz = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"ZP-1"); r.SetBezeichnung(L"Zusatz eins"); r.SetProfilArt(5); r.SetAktiv(1); r.SetBreite(12.0);
        });
        // A sash system in the same series gives the take-over chooser something it has to leave
        // out.
        System(L"FL-70", 1);
        system = System(L"FV-70", 3);
        // Joins FV-70-V as the second variant of FV-70, so a new additional profile for all
        // variants has to produce two rows.
        Insert<T_VelmarBO_FluegelrahmenVariante>([&](auto& r) { r.SetSerFlg(system); r.SetKurzBez(L"FV-70-W"); });
        // The take-over target starts without permitted profiles and hardware, so the rows counted
        // on it later can only have come from FV-70.
        ziel = System(L"FV-80", 3);
        for (int i = 0; i < 2; ++i) Insert<T_VelmarBO_SerFlgZulProf>([&](auto& r) { r.SetSerFlg(system); r.SetProfil(profile[i]); r.SetAktiv(1); });
        const T_ID sued = Insert<T_VelmarBO_SerFlgZulBeschlag>([&](auto& r) { r.SetSerFlg(system); r.SetBeschlagshersteller(L"SUED"); });
        // Hardware is stored in three levels: the permitted maker, an entry with its order, and a
        // condition whose value holds the template name. pos++ gives FV-A the order 0 and FV-B the
        // order 1, the order in which the tab lists them.
        int pos = 0;
        for (const wchar_t* vorlage : {L"FV-A", L"FV-B"}) {
            const T_ID e = Insert<T_VelmarBO_SerFlgBeschlagEntry>([&](auto& r) {
                r.SetSerFlg(system); r.SetZulBeschlag(sued); r.SetReihenfolge(pos++); r.SetAktiv(1);
            });
            Insert<T_VelmarBO_SerFlgBeschlagBedingung>([&](auto& r) { r.SetSerFlg(system); r.SetEntry(e); r.SetWert(vorlage); r.SetMarker(1); });
        }
        // The service is shared through ALU_Beschlag and outlives a single test, so the previous
        // one is kept for TearDown.
        alt = ALU_Beschlag::SetzeService(std::make_shared<T_ZweiVorlagen>());
        ASSERT_TRUE(env->GrantExclusiveAccess());
    }
    void TearDown() override {
        // Puts the former service back before the base class tears down, so the fake does not
        // reach the next test.
        ALU_Beschlag::SetzeService(alt);
        ModuleTest::TearDown();
    }
    // Selects the node of the given kind under GLASWERK, GG1 and GS 70. A missing node is recorded
    // as a failure, and the check of item keeps SelectItem from being called with null, so the
    // test fails without crashing here.
    T_TreeView* Baum(int knoten) {
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(knoten, L"GLASWERK", L"GG1", L"GS 70"));
        EXPECT_NE(item, nullptr);
        EXPECT_TRUE(item && tree->GetTreeView()->SelectItem(item));
        return tree->GetTreeView();
    }
    // Brings FV-70 into the editor: the setting is written before the module starts, the use case
    // learns group, series and system, then the tree node is selected and the list row
    // double-clicked. The ASSERT macros return from Start only, not from the calling test, so
    // callers go on and check the page pointer themselves.
    void Start(bool sicherheit) {
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(sicherheit);
        StartModule();
        ASSERT_TRUE(env->GrantExclusiveAccess());
        ALU_Fluegelrahmen::UseCase()->SetzeIDProfilgruppe(gruppe);
        ALU_Fluegelrahmen::UseCase()->SetzeIDSerie(serie);
        ALU_Fluegelrahmen::UseCase()->SetzeKurzbezeichnungKennungsystem(L"FV-70", 3);
        Baum(85);
        MainModel().SetChanged(L"FIB255BEARB");
        ALU_Fluegelrahmen::Modell()->SetChanged(L"FIB255BEARB");
        T_ListView* l = main->FindSubPac<T_Pac_ALU_FibrahmenSysDetail>()->GetView()->GetListe();
        // FV-80 stands in the same list, so the row is found by its short name and not assumed to
        // be the first.
        const int row = l->FindRowByText(0, L"FV-70");
        ASSERT_GE(row, 0);
        ASSERT_TRUE(l->DoubleClickRow(row));
    }
    // The editor's page of that tab number, chosen as the user chooses it.
    template <class P> auto* Seite(int tab) {
        // The editor may be missing, so it is tested before its tab is chosen. A missing editor or
        // page is reported below and gives a null view, which callers have to check before they
        // use it.
        auto* e = main->FindSubPac<T_Pac_ALU_FibrahmenSystem>();
        if (e) {
            EXPECT_TRUE(e->GetView()->GetTabContainer()->ChooseTab(tab));
        }
        auto* p = e ? e->FindSubPac<P>() : nullptr;
        EXPECT_NE(p, nullptr);
        // The typed null is needed because both return statements must deduce the same pointer
        // type.
        if (!p) return decltype(p->GetView())(nullptr);
        p->GetView()->Redraw(false);
        return p->GetView();
    }
    // The list takes the focus before the command runs. Without rows the present selection is
    // kept. The result is false both when the rows can't be selected and when the command is not
    // carried out.
    bool Befehl(T_ListView* l, int id, std::vector<int> rows = {}) {
        l->SetFocus();
        if (!rows.empty() && !l->SelectRows(rows)) return false;
        return TGetCommandManager().ExecuteCommand(id);
    }
    // Returns the first column of the first row. When no row matches, the result is -1, which no
    // COUNT yields and no test expects. The column must hold a 64-bit integer, otherwise std::get
    // throws.
    int64_t Zahl(const std::string& sql) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(WorkSpace().Query(sql, {}, rows, err));
        return rows.empty() ? -1 : std::get<int64_t>(rows.front().at(0));
    }
    // system is FV-70, the one opened in the editor; ziel is FV-80, the take-over target; zusatz
    // is the additional profile ZP-1.
    T_ID gruppe, serie, system, ziel, zusatz;
    // FP-1 to FP-3 in the order of insertion; SetUp relies on this when it permits indexes 0 and 1
    // for FV-70.
    std::vector<T_ID> profile;
    // The service that was in place before the fake one.
    std::shared_ptr<IBeschlagsService> alt;
};

// The hardware tab is there with and without construction safety and filled for the first
// system opened, with the descriptions the service gives.
class FixedGlazingHardware : public FixedGlazingPages, public ::testing::WithParamInterface<bool> {};

TEST_P(FixedGlazingHardware, TheHardwareTabIsFilledForTheFirstSystemOpened) {
    Start(GetParam());
    // Tabs are numbered from 1, and the number depends on the setting: hardware is the sixth of
    // seven tabs with construction safety and the second of three without.
    auto* tab = Seite<T_Pac_ALU_FibSysZulBeschlag>(GetParam() ? 6 : 2);
    ASSERT_NE(tab, nullptr);
    // Column 1 shows the template names stored in the condition rows, column 2 the descriptions
    // fetched from the service.
    EXPECT_EQ(Spalte(tab->GetListe(), 1), (Strings{L"FV-A", L"FV-B"}));
    EXPECT_EQ(Spalte(tab->GetListe(), 2), (Strings{L"Fest A", L"Fest B"}));
}
INSTANTIATE_TEST_SUITE_P(WithAndWithoutConstructionSafety, FixedGlazingHardware, ::testing::Bool());

// The permission tabs reload on the fixed-glazing editor's own code, not on the sash editor's;
// a switch is written at once.
TEST_F(FixedGlazingPages, PermittedProfilesReloadOnTheirOwnCodeAndSwitchAtOnce) {
    Start(true);
    auto* tab = Seite<T_Pac_ALU_FibSysZulaessigProf>(2);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(Spalte(l, 0), (Strings{L"FP-1", L"FP-2", L"FP-3"})) << "filled for the first system opened";
    // The texts are fetched from the formatter that turns the flag into words, so the expectation
    // follows its wording.
    const T_LStringW ja = T_TSTFormatFactory::GibAktivText(1), nein = T_TSTFormatFactory::GibAktivText(0);
    // FP-3 is permitted for the series but has no row for FV-70, so it is listed as not active
    // instead of being left out.
    EXPECT_EQ(Spalte(l, 4), (Strings{ja, ja, nein}));
    // Switches FP-1 off. Of the two active rows one is left in the database, with no save command
    // in between.
    ASSERT_TRUE(Befehl(l, 4713, {0}));
    const std::string s = std::to_string(system.GetValue());
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_ZULPROF WHERE AKTIV = 1 AND SERFLG_ID = " + s), 1);

    // FP-4 is inserted directly into the database, so the tab can learn of it only by reading
    // again.
    const T_ID neu = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"FP-4"); r.SetBreite(50.0); });
    Insert<T_VelmarBO_SerZulProf>([&](auto& r) { r.SetSerie(serie); r.SetProfil(neu); });
    auto* m = ALU_Fluegelrahmen::Modell();
    // The model reads the system anew, yet the tab has to keep its three rows until its own code
    // is announced.
    ASSERT_TRUE(m->LoadSerFlgAllg(3));
    // The other editor's code has to come first: once 280FIB has reloaded the tab, the list holds
    // four rows and could no longer show that 280 is ignored.
    m->SetChanged(L"280");
    tab->Redraw(false);
    EXPECT_EQ(l->GetRowCount(), 3) << "the sash editor's code is not this tab's";
    m->SetChanged(L"280FIB");
    tab->Redraw(false);
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FP-1", L"FP-2", L"FP-3", L"FP-4"}));
}

// Save as asked from a fixed-glazing tab (its 1212, which the editor's menu leaves to the explorer
// list) is answered by the fixed-glazing editor: the copy is a fixed-glazing system. The hardware
// tab has no condition editor: its edit command stays disabled.
TEST_F(FixedGlazingPages, SaveAsFromAFixedGlazingTabCopiesAsFixedGlazing) {
    Start(true);
    auto* tab = Seite<T_Pac_ALU_FibSysZulBeschlag>(6);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    l->SetFocus();
    // A row is selected before the edit command is looked at, so it is not disabled for want of a
    // selection.
    ASSERT_TRUE(l->SelectRows({0}));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1210));
    // The value an answer returns closes its dialog: true confirms and false cancels. Here the
    // dialog is confirmed if the name could be typed.
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"FV-75"); });
    bool handled = false;
    auto* agent = main->FindSubPac<T_Pac_ALU_FibrahmenSystem>()->FindSubPac<T_Pac_ALU_FibSysZulBeschlag>();
    ASSERT_TRUE(agent && agent->GetCtrl());
    // The command is raised at the hardware tab's own controller and not through the command
    // manager, so handled shows that a command coming from the tab finds its answer.
    agent->GetCtrl()->DispatchCommand(1212, handled, false);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(Modal().AllAnswered());
    // Art 3 is fixed glazing. A copy that was not written at all would give -1.
    EXPECT_EQ(Zahl("SELECT ART FROM ALU_SERFLG WHERE KURZBEZ = 'FV-75'"), 3);
    EXPECT_GE(main->FindSubPac<T_Pac_ALU_FibrahmenSysDetail>()->GetView()->GetListe()->FindRowByText(0, L"FV-75"), 0)
        << "the fixed-glazing list shows the copy";
    // Both hardware entries were copied under the new system's id.
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY e JOIN ALU_SERFLG s ON s.ID = e.SERFLG_ID WHERE s.KURZBEZ = 'FV-75'"), 2);
}

// The series' sash-type list takes fixed-glazing systems over from a fixed-glazing system of the
// series (the chooser offers no other kind); an injected failure leaves the database as it was
// and is shown.
TEST_F(FixedGlazingPages, TheSeriesListTakesFixedGlazingSystemsOverAllOrNothing) {
    // Start is not used, because the list under test belongs to the series and no system is
    // opened. The active maker, group and series are set by name before the tree node is selected.
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    StartModule();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    auto* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    ASSERT_NE(pexum, nullptr);
    pexum->GetModel()->SetzeAktivenHersteller(L"GLASWERK");
    pexum->GetModel()->SetzeAktiveProfilgruppe(L"GG1");
    pexum->GetModel()->SetzeAktiveSerie(L"GS 70");
    Baum(85);
    auto* liste = main->FindSubPac<T_Pac_ALU_ListeSerieFluegelr>();
    ASSERT_NE(liste, nullptr);
    T_ListView* l = liste->GetView()->GetListe();
    // Selects the take-over target. It is called before both runs, so each starts from FV-80
    // whatever the run before left selected.
    auto waehle = [&] {
        l->SetFocus();
        return l->SelectRows({l->FindRowByText(0, L"FV-80")});
    };
    ASSERT_TRUE(waehle());
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1209));
    Strings angeboten;
    // Queues the answers to one take-over. The first answer clicks the system button, which opens
    // the chooser, so the second answer is used up while the first is still running.
    auto dialog = [&] {
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
            auto* b = w.Find<T_PushButton>(T_Pac_View_ALU_SerFlgUebernehmen::ID_SYSTEM);
            EXPECT_TRUE(b && b->Click());
            EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_View_ALU_SerFlgUebernehmen::ID_PROFILE)->Check(true));
            EXPECT_TRUE(w.Find<T_CheckBox>(T_Pac_View_ALU_SerFlgUebernehmen::ID_BESCHLAG)->Check(true));
            return true;
        });
        Modal().AnswerDialog(L"TST_Stammdaten_Pexumstoff", [&angeboten](T_DialogWindow& w) {
            T_ListView* c = w.Find<T_ListView>(T_Pac_View_ALU_SplitKurzChooser::ID_LISTE);
            // The offered names are copied out by reference for the check after the command, when
            // the chooser is gone.
            angeboten = c ? Spalte(c, 0) : Strings{};
            const int row = c ? c->FindRowByText(0, L"FV-70") : -1;
            return row >= 0 && c->SelectRows({row});
        });
    };
    // The snapshot covers the whole database, so a change in a table this test does not name would
    // show as well.
    const std::string vorher = DatabaseContent(WorkSpace());
    dialog();
    // The failing run needs two more answers after the two dialogs: the error message is
    // acknowledged, and the take-over dialog, which comes back, is cancelled.
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow&) { return false; });
    {
        // The fault exists only inside this block, so the second run writes normally. Fired has to
        // be checked too: if the write had never been reached, an unchanged database would prove
        // nothing.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(2));
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    // The sash system FL-70 is missing from the offer, while the target FV-80 itself is in it.
    EXPECT_EQ(angeboten, (Strings{L"FV-70", L"FV-80"})) << "fixed-glazing systems only";

    ASSERT_TRUE(waehle());
    dialog();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    EXPECT_TRUE(Modal().AllAnswered());
    const std::string z = std::to_string(ziel.GetValue());
    // FV-80 started with none of these rows. Two profiles, two entries and one condition for each
    // entry are what FV-70 has.
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_ZULPROF WHERE AKTIV = 1 AND SERFLG_ID = " + z), 2);
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGENTRY WHERE SERFLG_ID = " + z), 2);
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_BESCHLAGBEDINGUNG WHERE SERFLG_ID = " + z), 2);
}

// Additional profiles as a user works: a new row for every variant through the dialog, refused
// without a profile and without a formula; a row edited; passive and deleted only on "yes".
TEST_F(FixedGlazingPages, AdditionalProfilesAsAUserWorks) {
    Start(false);
    // Without construction safety the editor has three tabs, and the additional profiles are the
    // last.
    auto* tab = Seite<T_Pac_ALU_FibSysZusatzProf>(3);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    EXPECT_EQ(l->GetRowCount(), 0);
    using D = T_Pac_View_ALU_FibsysZusatzProfilBearbeiten;
    // One dialog goes through both refusals before it is filled correctly. Each nested answer is
    // queued just before the step that needs it, and a false from TryConfirm leaves the dialog
    // open for the next attempt.
    Modal().AnswerDialog(L"TST_Zusatzprofil", [this](T_DialogWindow& w) {
        Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        Modal().AnswerDialog(L"TST_Profile", [](T_DialogWindow& c) {
            T_ListView* p = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = p ? p->FindRowByText(0, L"ZP-1") : -1;
            return row >= 0 && p->SelectRows({row});
        });
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_PROFIL)->Click());
        // Choosing the profile also brings its description into the dialog.
        EXPECT_EQ(w.Find<T_Edit>(D::ID_BEZEICHNUNG)->GetText(), L"Zusatz eins");
        Modal().AnswerMessage(L"TST_keineFormel", T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        EXPECT_TRUE(w.Find<T_Edit>(D::ID_FORMEL)->Type(L"100"));
        return w.Find<T_CheckBox>(D::ID_ALLE)->Check(true);
    });
    ASSERT_TRUE(Befehl(l, 1206));
    EXPECT_TRUE(Modal().AllAnswered());
    const std::string s = std::to_string(system.GetValue());
    // DISTINCT counts variants and not rows, so two rows for the same variant would give 1.
    EXPECT_EQ(Zahl("SELECT COUNT(DISTINCT VARIANTE_ID) FROM ALU_SERFLG_ZUSPROF WHERE FORMEL = '100' AND SERFLG_ID = " + s), 2) << "one row a variant";
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FV-70-V", L"FV-70-W"}));
    EXPECT_EQ(l->GetSelection(), std::vector<int>{1}) << "the last new row";

    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_PushButton>(D::ID_PROFIL)->GetText(), L"ZP-1");
        return w.Find<T_Edit>(D::ID_FORMEL)->Type(L"200");
    });
    ASSERT_TRUE(Befehl(l, 1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    // The two rows came from one confirmation but are independent afterwards: editing the first
    // leaves the second at 100.
    EXPECT_EQ(Spalte(l, 5), (Strings{L"200", L"100"}));
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF WHERE FORMEL = '200'"), 1);

    ASSERT_TRUE(Befehl(l, 4713, {1}));
    EXPECT_EQ(l->GetRow(1).GetColumnText(T_Pac_View_ALU_FibSysZusatzProf::COL_AKTIV), TGetResource().GetText(L"TST_Nein")) << "shown at once";
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF WHERE AKTIV = 0"), 1);

    // The question is answered with no for both rows and then with yes for the first alone, so the
    // counts 2 and 1 tell a refused deletion from one carried out.
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    ASSERT_TRUE(Befehl(l, 1207, {0, 1}));
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF"), 2);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Befehl(l, 1207, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    // The row edited to 200 is gone, and the passive one with 100 is left.
    EXPECT_EQ(Spalte(l, 5), Strings{L"100"});
    EXPECT_EQ(Zahl("SELECT COUNT(*) FROM ALU_SERFLG_ZUSPROF"), 1);
}

// Without the exclusive access the rows are shown and opened, but nothing is written: new,
// delete and the switches are disabled, and an edited row is refused on confirmation.
TEST_F(FixedGlazingPages, AdditionalProfilesWriteNothingWithoutExclusiveAccess) {
    // The row is inserted before the module starts, so it is there when the tab is first filled.
    Insert<T_VelmarBO_SerFlgZusProf>([&](auto& r) {
        r.SetSerFlg(system); r.SetTabNr(1); r.SetProfil(zusatz); r.SetFormel(L"50"); r.SetAktiv(1); r.SetMontageart(-1);
    });
    Start(false);
    auto* tab = Seite<T_Pac_ALU_FibSysZusatzProf>(3);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    ASSERT_EQ(Spalte(l, 1), Strings{L"ZP-1"});
    // The access is withdrawn only after the system is open, because Start itself insists on
    // getting it.
    TGetProfUserManager().SetExclusiveAccess(false);
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
    l->SetFocus();
    // With this row selected the edit command is enabled, so the four disabled commands lack the
    // access and not a selection.
    ASSERT_TRUE(l->SelectRows({0}));
    for (int id : {1206, 1207, 4712, 4713}) EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(id)) << id;
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1202));
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Zusatzprofil", [this](T_DialogWindow& w) {
        w.Find<T_Edit>(T_Pac_View_ALU_FibsysZusatzProfilBearbeiten::ID_FORMEL)->Type(L"60");
        // The message is raised by TryConfirm, so its answer is queued right before. The dialog
        // stays open after the refusal and is then cancelled by returning false.
        Modal().AnswerMessage({}, T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        return false;
    });
    ASSERT_TRUE(Befehl(l, 1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    // The typed 60 reached neither the database nor the list.
    EXPECT_EQ(Spalte(l, 5), Strings{L"50"});
}

// A new row for every variant is one write: an injected failure inserts none of them, is shown,
// and keeps the dialog open.
TEST_F(FixedGlazingPages, AdditionalProfilesForAllVariantsAreAllOrNothing) {
    Start(false);
    auto* tab = Seite<T_Pac_ALU_FibSysZusatzProf>(3);
    ASSERT_NE(tab, nullptr);
    using D = T_Pac_View_ALU_FibsysZusatzProfilBearbeiten;
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Zusatzprofil", [this](T_DialogWindow& w) {
        Modal().AnswerDialog(L"TST_Profile", [](T_DialogWindow& c) {
            T_ListView* p = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = p ? p->FindRowByText(0, L"ZP-1") : -1;
            return row >= 0 && p->SelectRows({row});
        });
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_PROFIL)->Click());
        EXPECT_TRUE(w.Find<T_Edit>(D::ID_FORMEL)->Type(L"100"));
        EXPECT_TRUE(w.Find<T_CheckBox>(D::ID_ALLE)->Check(true));
        Modal().AnswerMessage({}, T_MessageBox::ResOk);
        {
            // The fault surrounds the confirmation alone, so choosing the profile still works.
            // With two variants, a write that stopped halfway would leave a row behind, which the
            // comparison with the snapshot would show.
            T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(2));
            EXPECT_FALSE(w.TryConfirm());
            EXPECT_TRUE(fault.Fired());
        }
        return false;
    });
    ASSERT_TRUE(Befehl(tab->GetListe(), 1206));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(tab->GetListe()->GetRowCount(), 0);
}

}  // namespace
