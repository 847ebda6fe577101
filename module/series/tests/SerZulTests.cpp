#include "module/series/SerieZulProfile.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "host/HostApp.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"

namespace {

using Seite = T_Pac_View_ALU_SerZulProfile;
using R = T_Velmar_ProfilZulVw;
using Usage = void (R::*)(int32_t);

// MUSTERBAU, group P1 with the series S1 and S2: main profiles of several usages, an additional
// profile, a main profile of another group's series. S1 permits all of them, S2 two.
class PermittedProfiles : public ModuleTest {
protected:
    template <class BO> T_ID Insert(BO& bo) {
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    T_ID Profil(const T_LStringW& kurz, int art, std::vector<Usage> verwendung) {
        T_VelmarBO_ProfileAllg p;
        p.Rec().SetProfilgruppe(p1);
        p.Rec().SetKurzbezeichnung(kurz);
        p.Rec().SetBezeichnung(L"Profil " + kurz);
        p.Rec().SetProfilArt(art);
        p.Rec().SetAktiv(1);
        p.Rec().SetBreite(50);
        T_ID id = Insert(p);
        if (!verwendung.empty()) {
            T_VelmarBO_ProfilZulVw vw;
            vw.Rec().SetProfil(id);
            for (Usage u : verwendung) (vw.Rec().*u)(1);
            Insert(vw);
        }
        return id;
    }
    T_ID Zulassen(const T_ID& serie, const T_ID& profil, int art, int aktiv) {
        T_VelmarBO_SerZulProf z;
        z.Rec().SetSerie(serie);
        z.Rec().SetProfil(profil);
        z.Rec().SetProfilArt(art);
        ALU_Platzierung::SetzeAktivAlle(z.Rec(), aktiv);
        return Insert(z);
    }
    T_ID Serie(const T_LStringW& kurz) {
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(p1);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Rec().SetBezeichnung(L"Serie " + kurz);
        s.Rec().SetAktiv(1);
        return Insert(s);
    }
    void Start() {
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
        T_ID hersteller = Insert(h);
        T_VelmarBO_Profilgruppen g;
        g.Rec().SetHersteller(hersteller);
        g.Rec().SetKurzbezeichnung(L"P1");
        g.Rec().SetAktiv(1);
        p1 = Insert(g);
        s1 = Serie(L"S1");
        s2 = Serie(L"S2");
        struct P { const wchar_t* kurz; int art; std::vector<Usage> vw; int aktiv; };
        const std::vector<P> profile = {
            {L"HP-AUFDOPP", 1, {&R::SetAufdoppl}, 1},
            {L"HP-RAHMEN", 1, {&R::SetBlendrahmenl, &R::SetBlendrahmeno}, 0},
            {L"HP-RAHMEN2", 1, {&R::SetBlendrahmenu}, 1},
            {L"HP-RAHMEN3", 1, {&R::SetBlendrahmenr}, 1},
            {L"HP-KONTER", 1, {&R::SetBldKonterl}, 0},
            {L"HP-FLUEGEL", 1, {&R::SetFluegel2r}, 1},
            {L"HP-VERBUND", 1, {&R::SetZusProfFlgVerb}, 0},
            {L"HP-EINLEGER", 1, {&R::SetFlgEinlo}, 0},
            {L"HP-KOPPEL", 1, {&R::SetKoppProfsenk}, 0},
            {L"HP-PFOSTEN", 1, {&R::SetPfosten, &R::SetRiegel}, 1},
            {L"HP-SPROSSE", 1, {&R::SetSprosTyp3}, 0},
            {L"HP-STULP", 1, {&R::SetStulpprof}, 0},
            {L"HP-OHNE", 1, {}, 1},
            {L"ZP-ABDECK", 5, {&R::SetZusProfBldrSys}, 1},
            {L"ZP-SCHRAUBE", 5, {}, 0},
        };
        for (const P& p : profile) {
            ids[p.kurz] = Profil(p.kurz, p.art, p.vw);
            zul[p.kurz] = Zulassen(s1, ids[p.kurz], p.art, p.aktiv);
        }
        Zulassen(s2, ids[L"HP-RAHMEN"], 1, 1);
        Zulassen(s2, ids[L"HP-FLUEGEL"], 1, 0);
        StartModule();
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    T_Pac_View_ALU_AuswahlBaum* Tree() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView(); }
    void Click(int kind, const T_LStringW& serie) {
        T_TreeItem* item = Tree()->FindeKnoten(ALU_ExpListItemData(kind, L"MUSTERBAU", L"P1", serie));
        ASSERT_NE(item, nullptr) << kind;
        if (Tree()->GetTreeView()->GetSelected() == item) return;
        ASSERT_TRUE(Tree()->GetTreeView()->SelectItem(item));
    }
    T_Pac_ALU_SerieZulHauptProfile* Container() { return main->FindSubPac<T_Pac_ALU_SerieZulHauptProfile>(); }
    // Page 0 to 9: the tabs in their order; 10 the additional-profile page.
    Seite* Page(int i) {
        T_Pac_Basis* pac = i < 10 ? Container()->GetSubPacs().at(i).get() : main->FindSubPac<T_Pac_ALU_SerZulZusatzprofile>();
        auto* seite = dynamic_cast<T_ALU_SerZulSeite*>(pac);
        return seite ? seite->GetView() : nullptr;
    }
    static std::vector<T_LStringW> Spalte(const Seite* s, int col) {
        std::vector<T_LStringW> out;
        for (int r = 0; r < s->GetListe()->GetRowCount(); ++r) out.push_back(s->GetListe()->GetRow(r).GetColumnText(col));
        return out;
    }
    // The stored flag of a row of S1 for a usage (the frame by default); -1 without the row.
    int Gespeichert(const wchar_t* kurz, int verwendung = 2) { return GespeichertVon(zul[kurz], verwendung); }
    int GespeichertVon(const T_ID& id, int verwendung) {
        T_Error err;
        auto bo = T_VelmarBO_SerZulProf::Load(WorkSpace(), id, err);
        return bo ? std::get<int32_t>(bo->GetRecord().Get(ALU_Platzierung::AktivFeldDerVerwendung(verwendung))) : -1;
    }
    // Every usage flag of a row: usage code -> flag.
    std::map<int, int> Flags(const T_ID& id) {
        std::map<int, int> out;
        for (const auto& f : ALU_Platzierung::AktivFelder()) out[f.verwendung] = GespeichertVon(id, f.verwendung);
        return out;
    }
    static std::map<int, int> Alle(int wert) {
        std::map<int, int> out;
        for (const auto& f : ALU_Platzierung::AktivFelder()) out[f.verwendung] = wert;
        return out;
    }
    int Zeile(const Seite* s, const wchar_t* kurz) { return s->GetListe()->FindRowByText(0, kurz); }
    bool Enabled(int id) { return TGetCommandManager().IsCommandEnabled(id); }
    T_ID p1, s1, s2;
    std::map<std::wstring, T_ID> ids, zul;
};

const T_LStringW kAktiv = T_TSTFormatFactory::GibAktivText(1);
const T_LStringW kInaktiv = T_TSTFormatFactory::GibAktivText(0);

// Each member by its kind and usage: the tree's node fills all ten tabs of the series, the
// additional-profile node the eleventh page; a code of another member changes nothing.
TEST_F(PermittedProfiles, EachPageListsTheRowsOfItsKindAndUsage) {
    Start();
    struct Fall {
        int seite;
        const wchar_t* klasse;
        std::vector<T_LStringW> profile;
    };
    const std::vector<Fall> faelle = {
        {0, L"T_Pac_ALU_SerZulHauptProfilAufdop", {L"HP-AUFDOPP"}},
        {1, L"T_Pac_ALU_SerZulHauptProfilRahmen", {L"HP-RAHMEN", L"HP-RAHMEN2", L"HP-RAHMEN3"}},
        {2, L"T_Pac_ALU_SerZulHauptProfilKonter", {L"HP-KONTER"}},  // usage 15, the third tab
        {3, L"T_Pac_ALU_SerZulHauptProfilFluegel", {L"HP-FLUEGEL"}},
        // A sash profile may go into compound sashes as well.
        {4, L"T_Pac_ALU_SerZulHauptProfilVerbund", {L"HP-FLUEGEL", L"HP-VERBUND"}},
        {5, L"T_Pac_ALU_SerZulHauptProfilEinleger", {L"HP-EINLEGER"}},
        {6, L"T_Pac_ALU_SerZulHauptProfilKoppel", {L"HP-KOPPEL"}},
        {7, L"T_Pac_ALU_SerZulHauptProfilKaempfer", {L"HP-PFOSTEN"}},
        {8, L"T_Pac_ALU_SerZulHauptProfilSprossen", {L"HP-SPROSSE"}},
        {9, L"T_Pac_ALU_SerZulHauptProfilSonstiges", {L"HP-STULP"}},
        {10, L"T_Pac_ALU_SerZulZusatzprofile", {L"ZP-ABDECK", L"ZP-SCHRAUBE"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Page(f.seite)->GetListe()->GetRowCount(), 0) << "nothing before the first code";
    Click(64, L"S1");
    for (const Fall& f : faelle) {
        Seite* s = Page(f.seite);
        ASSERT_NE(s, nullptr) << f.klasse;
        EXPECT_EQ(s->GetPac()->ClassName(), f.klasse);
        EXPECT_EQ(Spalte(s, 0), f.seite < 10 ? f.profile : std::vector<T_LStringW>{}) << f.klasse;
    }
    Seite* rahmen = Page(1);
    EXPECT_EQ(rahmen->Get<T_Edit>(Seite::ID_SERIE)->GetText(), L"S1");
    EXPECT_EQ(rahmen->Get<T_Edit>(Seite::ID_SERIE_BEZ)->GetText(), L"Serie S1");
    EXPECT_EQ(Spalte(rahmen, 4), (std::vector<T_LStringW>{kInaktiv, kAktiv, kAktiv}));
    EXPECT_EQ(rahmen->GetListe()->GetRow(0).data.id, zul[L"HP-RAHMEN"]);
    EXPECT_EQ(rahmen->GetListe()->GetRow(0).GetColumnText(3), L"Profil HP-RAHMEN");
    EXPECT_EQ(rahmen->GetListe()->GetSelection(), std::vector<int>{0}) << "the first row is selected";

    Click(68, L"S1");
    for (const Fall& f : faelle) EXPECT_EQ(Spalte(Page(f.seite), 0), f.profile) << f.klasse;
    EXPECT_EQ(Page(10)->GetListe()->GetColumns().at(3).width, 245);
    EXPECT_EQ(rahmen->GetListe()->GetColumns().at(3).width, 235);

    // A code of another member leaves a page as it is.
    auto* model = TGetUcServer().Get<T_Uc_ALU_SerieZulProfile>(L"T_Uc_ALU_SerieZulProfile")->GetModel();
    Click(64, L"S2");
    EXPECT_EQ(Spalte(Page(1), 0), std::vector<T_LStringW>{L"HP-RAHMEN"});
    Click(68, L"S1");
    EXPECT_EQ(Spalte(Page(1), 0), std::vector<T_LStringW>{L"HP-RAHMEN"}) << "the tabs ignore the page's code";
    model->SetChanged(L"SERZULHAUPTPROFILRAHMEN");
    EXPECT_EQ(Spalte(Page(1), 0), faelle[1].profile);
    EXPECT_EQ(Spalte(Page(0), 0), std::vector<T_LStringW>{}) << "the doubling tab ignores the frame tab's code";
    EXPECT_EQ(Spalte(Page(10), 0), faelle[10].profile);
    model->SetChanged(L"");
    EXPECT_EQ(Spalte(Page(0), 0), std::vector<T_LStringW>{}) << "an empty code reaches no page";
    EXPECT_TRUE(Modal().AllAnswered());
}

// Tree selection of another series refills every tab, the shown one included; choosing a tab
// refills that tab alone.
TEST_F(PermittedProfiles, AnotherSeriesInTheTreeReloadsTheShownTab) {
    Start();
    Click(64, L"S1");
    T_TabContainer* tabs = Container()->GetView()->GetTabContainer();
    ASSERT_TRUE(tabs->ChooseTab(4));
    EXPECT_EQ(Spalte(Page(3), 0), std::vector<T_LStringW>{L"HP-FLUEGEL"});
    EXPECT_EQ(Spalte(Page(3), 4), std::vector<T_LStringW>{kAktiv}) << "the row of S1";
    Click(64, L"S2");
    EXPECT_EQ(Spalte(Page(3), 0), std::vector<T_LStringW>{L"HP-FLUEGEL"});
    EXPECT_EQ(Spalte(Page(3), 4), std::vector<T_LStringW>{kInaktiv}) << "the row of S2";
    EXPECT_EQ(Page(3)->Get<T_Edit>(Seite::ID_SERIE)->GetText(), L"S2");
    EXPECT_EQ(Spalte(Page(1), 0), std::vector<T_LStringW>{L"HP-RAHMEN"});

    // The data change behind the pages' back: a tab chosen reloads, the others keep their rows.
    T_Error err;
    auto bo = T_VelmarBO_SerZulProf::Select(WorkSpace(), {{"Serie", s2}, {"Profil", ids[L"HP-FLUEGEL"]}}, {}, err);
    ASSERT_EQ(bo.size(), 1u);
    ALU_Platzierung::SetzeAktivAlle(bo[0]->Rec(), 1);
    ASSERT_TRUE(bo[0]->Update(WorkSpace(), err));
    ASSERT_TRUE(tabs->ChooseTab(2));
    ASSERT_TRUE(tabs->ChooseTab(4));
    EXPECT_EQ(Spalte(Page(3), 4), std::vector<T_LStringW>{kAktiv});
    EXPECT_EQ(Page(3)->Get<T_Edit>(Seite::ID_SERIE)->GetText(), L"S2");
    EXPECT_EQ(Container()->GetPacBaseWidget(L"T_Pac_ALU_SerZulZusatzprofile"), nullptr);
    EXPECT_EQ(Container()->GetView()->GetTabBaseWidget(11), nullptr);
    EXPECT_EQ(Container()->GetView()->GetTabBaseWidget(3), tabs->GetPage(3));
}

// Activate, deactivate and the double click write at once and show the stored state; without
// the exclusive edit access the commands are disabled and a double click changes nothing.
TEST_F(PermittedProfiles, SwitchesAreWrittenAtOnceAndOnlyWithTheAccess) {
    Start();
    Click(64, L"S1");
    T_TabContainer* tabs = Container()->GetView()->GetTabContainer();
    ASSERT_TRUE(tabs->ChooseTab(2));
    Seite* s = Page(1);
    T_ListView* liste = s->GetListe();
    ASSERT_TRUE(liste->SelectRows({Zeile(s, L"HP-RAHMEN")}));
    EXPECT_FALSE(Enabled(4712));
    EXPECT_FALSE(Enabled(4713));
    EXPECT_TRUE(liste->DoubleClickRow(Zeile(s, L"HP-RAHMEN")));
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN"), 0) << "no change without the access";
    EXPECT_EQ(liste->GetRow(Zeile(s, L"HP-RAHMEN")).GetColumnText(4), kInaktiv);

    Exklusiv();
    ASSERT_TRUE(liste->SelectRows({Zeile(s, L"HP-RAHMEN")}));
    EXPECT_TRUE(Enabled(4712));
    EXPECT_TRUE(Enabled(4713));
    ASSERT_TRUE(s->Get<T_PushButton>(Seite::ID_AKTIVIEREN)->Click());
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN"), 1);
    EXPECT_EQ(liste->GetRow(Zeile(s, L"HP-RAHMEN")).GetColumnText(4), kAktiv);
    // Activating an active row writes it again and it stays active.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4712));
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN"), 1);
    ASSERT_TRUE(s->Get<T_PushButton>(Seite::ID_DEAKTIVIEREN)->Click());
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN"), 0);
    EXPECT_EQ(liste->GetRow(Zeile(s, L"HP-RAHMEN")).GetColumnText(4), kInaktiv);
    // The double click toggles the clicked row by its own state.
    EXPECT_TRUE(liste->DoubleClickRow(Zeile(s, L"HP-RAHMEN2")));
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN2"), 0);
    EXPECT_TRUE(liste->DoubleClickRow(Zeile(s, L"HP-RAHMEN")));
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN"), 1);
    EXPECT_EQ(Spalte(s, 4), (std::vector<T_LStringW>{kAktiv, kInaktiv, kAktiv}));
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN3"), 1) << "other rows untouched";

    // Nothing selected: nothing to switch.
    liste->SetSelection({});
    EXPECT_FALSE(Enabled(4712));
    // The context menu offers both commands.
    ASSERT_TRUE(liste->SelectRows({Zeile(s, L"HP-RAHMEN2")}));
    Modal().ChoosePopup(4712);
    ASSERT_TRUE(liste->RightClickRow(Zeile(s, L"HP-RAHMEN2")));
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN2"), 1);

    // The additional-profile page works the same way on its own rows.
    Click(68, L"S1");
    Seite* z = Page(10);
    ASSERT_TRUE(z->GetListe()->DoubleClickRow(Zeile(z, L"ZP-SCHRAUBE")));
    EXPECT_EQ(Gespeichert(L"ZP-SCHRAUBE", 14), 1);
    EXPECT_EQ(z->GetListe()->GetRow(Zeile(z, L"ZP-SCHRAUBE")).GetColumnText(4), kAktiv);
    EXPECT_TRUE(Modal().AllAnswered());
}

// A refused write is shown and the row keeps what is stored; the stored rows are as before.
TEST_F(PermittedProfiles, ARefusedSwitchIsShownAndTheRowKeepsTheStoredState) {
    Start();
    Exklusiv();
    Click(64, L"S1");
    ASSERT_TRUE(Container()->GetView()->GetTabContainer()->ChooseTab(2));
    Seite* s = Page(1);
    ASSERT_TRUE(s->GetListe()->SelectRows({0, 1}));
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(), [&] {
        TGetCommandManager().ExecuteCommand(4712);
        return Gespeichert(L"HP-RAHMEN") == 1;
    }));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().Messages().size(), 1u) << "told once for the selection";
    EXPECT_EQ(Spalte(s, 4), (std::vector<T_LStringW>{kInaktiv, kAktiv, kAktiv})) << "the stored state is shown";
    // Afterwards the same switch goes through.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4712));
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN"), 1);
    EXPECT_EQ(Spalte(s, 4), (std::vector<T_LStringW>{kAktiv, kAktiv, kAktiv}));

    // A row another session deleted meanwhile is refused, and not written anew.
    T_Error err;
    auto weg = T_VelmarBO_SerZulProf::Load(WorkSpace(), zul[L"HP-RAHMEN3"], err);
    ASSERT_TRUE(weg && weg->Delete(WorkSpace(), err));
    ASSERT_TRUE(s->GetListe()->SelectRows({Zeile(s, L"HP-RAHMEN3")}));
    Modal().AnswerMessage(L"TDI32_RECORD_NOT_FOUND", T_MessageBox::ResOk);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4713));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN3"), -1);
}

// In a list sorted by the active column the switched rows move to their sorted place, every
// selected row is written and the selection follows its rows.
TEST_F(PermittedProfiles, SwitchedRowsKeepTheSortOrderAndTheSelection) {
    Start();
    Exklusiv();
    Click(64, L"S1");
    ASSERT_TRUE(Container()->GetView()->GetTabContainer()->ChooseTab(2));
    Seite* s = Page(1);
    T_ListView* liste = s->GetListe();
    // Active rows first, whatever the texts are in this language.
    ASSERT_TRUE(liste->ClickColumnHeader(4));
    if (kInaktiv.Upper() < kAktiv.Upper()) {
        ASSERT_TRUE(liste->ClickColumnHeader(4));
    }
    using L = std::vector<T_LStringW>;
    ASSERT_EQ(Spalte(s, 0), (L{L"HP-RAHMEN2", L"HP-RAHMEN3", L"HP-RAHMEN"}));
    ASSERT_TRUE(liste->SelectRows({0, 1}));
    // The first row moves behind the second as soon as it is switched.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4713));
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN2"), 0);
    EXPECT_EQ(Gespeichert(L"HP-RAHMEN3"), 0) << "each selected row by its key, though rows moved";
    EXPECT_EQ(Spalte(s, 4), (L{kInaktiv, kInaktiv, kInaktiv}));
    EXPECT_EQ(liste->GetSelection().size(), 2u);
    EXPECT_TRUE(liste->IsSelected(Zeile(s, L"HP-RAHMEN2")) && liste->IsSelected(Zeile(s, L"HP-RAHMEN3")));
    ASSERT_TRUE(liste->SelectRows({Zeile(s, L"HP-RAHMEN")}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4712));
    EXPECT_EQ(Spalte(s, 0).front(), L"HP-RAHMEN") << "the active row moved first";
    EXPECT_EQ(liste->GetSelection(), std::vector<int>{0});
    EXPECT_EQ(liste->GetSortColumn(), 4);
    // The layout goes into the user settings under the page's keys.
    s->SaveUserData();
    T_Archive a;
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"SIZEOF_SerZulHauptProfilRahmen", a));
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"SerZulHauptProfilRahmen", a));
}

// A tab change asked from outside is handed to the shown tab's page, which may refuse it.
TEST_F(PermittedProfiles, AnOutsideTabChangeIsRefusedWhenTheShownTabRefusesIt) {
    Start();
    Click(64, L"S1");
    T_TabContainer* tabs = Container()->GetView()->GetTabContainer();
    ASSERT_TRUE(tabs->ChooseTab(3));
    T_Widget* panel = Container()->GetView()->GetBaseWidget();
    auto frage = [&] {
        T_RequestEvent e(panel, EVC_TABCHANGE);
        panel->HandleEvent(e);
        return !e.IsEventBlocked();
    };
    EXPECT_TRUE(frage());
    int gefragt = 0;
    int token = tabs->GetPage(3)->AddListener(EVT_REQUEST, EVC_TABCHANGE, [&](T_Event& e) {
        ++gefragt;
        static_cast<T_RequestEvent&>(e).BlockEvent();
        e.SetProcessed();
    });
    EXPECT_FALSE(frage());
    EXPECT_EQ(gefragt, 1);
    tabs->GetPage(3)->RemoveListener(token);
    EXPECT_TRUE(frage());
}

// A main profile listed on several tabs has a flag per usage: switching it on one tab leaves the
// others as they were, in the database and on the other tabs.
TEST_F(PermittedProfiles, EachTabSwitchesOnlyItsOwnUsage) {
    Start();
    Exklusiv();
    const T_ID mehrfach = Zulassen(s1, Profil(L"HP-MEHRFACH", 1, {&R::SetBlendrahmenl, &R::SetFluegel2r}), 1, 1);
    struct Fall { int seite; int verwendung; };
    const std::vector<Fall> faelle = {{1, 2}, {3, 4}, {4, 5}};  // frame, sash, compound
    std::map<int, int> soll = Alle(1);
    auto zeigt = [&](int seite) {
        Seite* s = Page(seite);
        int r = Zeile(s, L"HP-MEHRFACH");
        return r < 0 ? T_LStringW(L"-") : s->GetListe()->GetRow(r).GetColumnText(4);
    };
    T_TabContainer* tabs = Container()->GetView()->GetTabContainer();
    for (const Fall& f : faelle) {
        Click(64, L"S2");
        Click(64, L"S1");
        ASSERT_TRUE(tabs->ChooseTab(f.seite + 1));
        Seite* s = Page(f.seite);
        ASSERT_TRUE(s->GetListe()->SelectRows({Zeile(s, L"HP-MEHRFACH")})) << f.verwendung;
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4713));
        soll[f.verwendung] = 0;
        EXPECT_EQ(Flags(mehrfach), soll) << "switched off for usage " << f.verwendung;
        EXPECT_EQ(zeigt(f.seite), kInaktiv);
        // The other tabs, filled anew, still show their own flag.
        Click(64, L"S2");
        Click(64, L"S1");
        for (const Fall& g : faelle) EXPECT_EQ(zeigt(g.seite), soll[g.verwendung] ? kAktiv : kInaktiv) << f.verwendung << "/" << g.verwendung;
    }
    // Back on for the sash alone, by a double click.
    ASSERT_TRUE(tabs->ChooseTab(4));
    ASSERT_TRUE(Page(3)->GetListe()->DoubleClickRow(Zeile(Page(3), L"HP-MEHRFACH")));
    soll[4] = 1;
    EXPECT_EQ(Flags(mehrfach), soll);
    EXPECT_EQ(Flags(zul[L"HP-FLUEGEL"]), Alle(1)) << "another row of the same tabs untouched";
    EXPECT_TRUE(Modal().AllAnswered());
}

// Placement and the activation of a profile know no usage: they set every usage flag alike,
// also on a row whose tabs had switched it differently.
TEST_F(PermittedProfiles, PlacementAndActivationSetEveryUsageAlike) {
    Start();
    Exklusiv();
    const T_ID profil = ids[L"HP-FLUEGEL"];
    auto gemischt = [&](const T_ID& id) {
        T_Error err;
        auto bo = T_VelmarBO_SerZulProf::Load(WorkSpace(), id, err);
        ASSERT_TRUE(bo);
        for (const auto& f : ALU_Platzierung::AktivFelder()) bo->Rec().Set(f.feld, T_Value(std::in_place_type<int32_t>, f.verwendung % 2));
        ASSERT_TRUE(bo->Update(WorkSpace(), err));
    };
    auto zeileIn = [&](const T_ID& serie) {
        T_Velmar_SerZulProf z;
        EXPECT_TRUE(ALU_Platzierung::SerienZeile(WorkSpace(), serie, profil, z));
        return z.GetID();
    };
    const T_ID inS1 = zul[L"HP-FLUEGEL"], inS2 = zeileIn(s2);
    T_Error err;
    for (int wert : {1, 0}) {
        gemischt(inS1);
        gemischt(inS2);
        ASSERT_TRUE(ALU_Platzierung::AktivInSerien(WorkSpace(), profil, {{s1, wert}, {s2, 1 - wert}}, err));
        EXPECT_EQ(Flags(inS1), Alle(wert)) << "activation " << wert;
        EXPECT_EQ(Flags(inS2), Alle(1 - wert)) << "activation " << wert;
    }
    // Placement after a save as takes the active value, after a creation the row is inactive.
    struct Fall { const ALU_Platzierung::Variante* variante; bool sicherheit; int wert; };
    const std::vector<Fall> faelle = {{&ALU_Platzierung::kSpeichernUnter, false, 1},
                                      {&ALU_Platzierung::kSpeichernUnter, true, 0},
                                      {&ALU_Platzierung::kSpeichernUnter, false, 1},
                                      {&ALU_Platzierung::kAnlegen, false, 0}};
    for (size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        gemischt(inS1);
        ASSERT_TRUE(ALU_Platzierung::Platzieren(WorkSpace(), p1, profil, 1, *f.variante, f.sicherheit, err));
        EXPECT_EQ(zeileIn(s1), inS1) << "the series keeps its one row";
        EXPECT_EQ(Flags(inS1), Alle(f.wert)) << i;
        EXPECT_EQ(Flags(zeileIn(s2)), Alle(f.wert)) << i;
    }
    // The sash and the compound tab show the same state.
    Click(64, L"S1");
    EXPECT_EQ(Spalte(Page(3), 4), std::vector<T_LStringW>{kInaktiv});
    EXPECT_EQ(Spalte(Page(4), 4), (std::vector<T_LStringW>{kInaktiv, kInaktiv}));
}

// A file written before the flags per usage has one active flag per row: opening it gives every
// usage that value, once; a later open keeps what the tabs switched since.
TEST_F(PermittedProfiles, AnOlderFileOpensWithEveryUsageFlagAsItsOneFlag) {
    Start();
    T_Error err;
    // The table as the older program left it (the fixture's flags are alike, the frame one stands for them).
    for (const char* sql : {"CREATE TABLE ALT (\"ID\" INTEGER PRIMARY KEY, \"SERIE_ID\" INTEGER DEFAULT 0, "
                            "\"PROFIL_ID\" INTEGER DEFAULT 0, \"PROFILART\" INTEGER DEFAULT 0, \"AKTIV\" INTEGER DEFAULT 0)",
                            "INSERT INTO ALT SELECT ID, SERIE_ID, PROFIL_ID, PROFILART, AKTIV_VW2 FROM ALU_SERZULPROF",
                            "DROP TABLE ALU_SERZULPROF", "ALTER TABLE ALT RENAME TO ALU_SERZULPROF"})
        ASSERT_TRUE(WorkSpace().Execute(sql, {}, err)) << sql;
    std::vector<T_Row> alt;
    ASSERT_TRUE(WorkSpace().Query("SELECT ID, AKTIV FROM ALU_SERZULPROF ORDER BY ID", {}, alt, err));
    ASSERT_GT(alt.size(), 10u);
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(WorkSpace(), AllTableDefs(), err));
    int aus = 0;
    for (const T_Row& r : alt) {
        const int wert = std::get<int64_t>(r.at(1)) ? 1 : 0;
        aus += wert == 0;
        EXPECT_EQ(Flags(T_ID(std::get<int64_t>(r.at(0)))), Alle(wert));
    }
    EXPECT_GT(aus, 0) << "both values occur";

    Exklusiv();
    Click(64, L"S1");
    EXPECT_EQ(Spalte(Page(1), 4), (std::vector<T_LStringW>{kInaktiv, kAktiv, kAktiv}));
    ASSERT_TRUE(Container()->GetView()->GetTabContainer()->ChooseTab(2));
    ASSERT_TRUE(Page(1)->GetListe()->SelectRows({Zeile(Page(1), L"HP-RAHMEN")}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(4712));
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(WorkSpace(), AllTableDefs(), err));
    std::map<int, int> soll = Alle(0);
    soll[2] = 1;
    EXPECT_EQ(Flags(zul[L"HP-RAHMEN"]), soll) << "opened again: the frame's switch stays, nothing copied anew";
}

// The demo catalogue's series permit its main and additional profiles, in both states.
TEST_F(PermittedProfiles, TheDemoSeriesPermitTheirProfiles) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    StartModule();
    auto click = [&](int kind, const wchar_t* serie) {
        T_TreeItem* item = Tree()->FindeKnoten(ALU_ExpListItemData(kind, L"ALUMUSTER", L"AT-FENSTER", serie));
        return item && Tree()->GetTreeView()->SelectItem(item);
    };
    ASSERT_TRUE(click(64, L"AT 65"));
    EXPECT_EQ(Spalte(Page(1), 0), std::vector<T_LStringW>{L"AT65-100"});
    EXPECT_EQ(Spalte(Page(3), 0), std::vector<T_LStringW>{L"AT65-200"});
    EXPECT_EQ(Spalte(Page(7), 0), std::vector<T_LStringW>{L"AT65-300"});
    ASSERT_TRUE(click(68, L"AT 65"));
    EXPECT_EQ(Spalte(Page(10), 0), (std::vector<T_LStringW>{L"ZA-SCHRAUBE", L"ZP-ABDECK"}));
    EXPECT_EQ(Spalte(Page(10), 4), (std::vector<T_LStringW>{kAktiv, kAktiv}));
    ASSERT_TRUE(click(68, L"AT 75 HI"));
    EXPECT_EQ(Spalte(Page(10), 4), (std::vector<T_LStringW>{kInaktiv, kInaktiv}));
}

}  // namespace
