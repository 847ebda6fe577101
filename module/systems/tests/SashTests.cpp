/*
 * Drives the sash-system editor through its own windows with GoogleTest and checks what reaches
 * the shared model and the database. The fixture seeds one series with profiles and a sash system
 * of two variants, then selects the series in the tree and opens the system by double click. Tests
 * queue answers for the dialogs and messages first and then run the command that opens them; a
 * nested dialog's answer is queued inside the handler of the dialog around it. A handler's true
 * confirms its dialog and its false cancels it. Pending edits are read from the module's model,
 * stored ones through a separate use case or the record store, and refusals are proven by
 * comparing the whole database content before and after.
 */
#include "module/choosers/XListen.h"
#include "module/connectors/EckVbChooser.h"
#include "module/series/SerienInhalt.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <gtest/gtest.h>

namespace {
using M = T_Pac_Model_ALU_SerFluegelrahmen;
using Strings = std::vector<T_LStringW>;
using Tab = T_Pac_View_ALU_SerFlgSysBearbeiten;
using VDlg = T_Pac_View_ALU_SerFluegelSysVariante;
using LDlg = T_ALU_FlgLageView;
using EDlg = T_ALU_FlgEinlegerView;

// A profile group with one series, sash and frame profiles with their usages, corner-connection
// texts and a sash system of two variants (the base one with a top sash position holding two
// inserts and a top frame-insert position holding two rows).
class Sash : public T_SystemTest {
protected:
    // The user edits the first variant, opens the bottom edge of its second sash row and edits
    // that edge's insert: look answers the insert dialog.
    void InsertDialog(std::function<bool(T_DialogWindow&)> look) {
        // The handlers hold references to this call's locals, look among them. That works because
        // they run inside Befehl(1202) below, before the function returns.
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            Liste(w, VDlg::ID_RAHMEN)->SetFocus();
            // Rows follow the edges in the order top, bottom, left, right, so row 1 is the bottom
            // edge and the dialog answered next must be the one for the bottom.
            Liste(w, VDlg::ID_RAHMEN)->SelectRows({1});
            Modal().AnswerDialog(L"ALU_FLGELRAHMEN_UNTEN", [&](T_DialogWindow& d) {
                Modal().AnswerDialog(L"TST_LEER", look);
                d.Find<T_ListView>(LDlg::ID_LISTE)->SetFocus();
                // Run on the focused insert list, 1947 opens the insert dialog; the bottom edge
                // has no insert from SetUp, so look sees a new one.
                EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1947));
                return false;
            });
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
            return false;
        });
        // A failing ASSERT leaves just this helper, not the test that called it. The AllAnswered
        // check afterwards reports a queued dialog that did not open, for which look would not
        // have run.
        ASSERT_TRUE(Befehl(1202, {0}));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    // Creates a profile in two rows: the profile itself and a permission row whose flags say at
    // which edges and in which role it may be used. zul sets those flags; an empty function leaves
    // them at the record's defaults, but the permission row is still inserted. Returns the key of
    // the profile, not of the permission row.
    T_ID Profil(const T_LStringW& kurz, const std::function<void(T_Velmar_ProfilZulVw&)>& zul) {
        const T_ID p = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(L"Profil " + kurz);
            r.SetProfilArt(1);
            r.SetAktiv(1);
            r.SetBreite(55.0);
        });
        // Comes second because it refers to the profile by the key the first insert returned.
        Insert<T_VelmarBO_ProfilZulVw>([&](auto& r) {
            r.SetProfil(p);
            if (zul) zul(r);
        });
        return p;
    }
    // Builds an insert in memory only; it is stored when the position it was added to is saved
    // with its system.
    static T_Velmar_FluegelEinleger Einleger(const T_ID& p, const wchar_t* lu) {
        T_Velmar_FluegelEinleger e;
        e.SetProfil(p);
        e.SetAktiv(1);
        e.SetVerbindungLU(lu);
        return e;
    }
    // seite becomes the mounting position. The two rows made in SetUp use different values, 1 and
    // 0, so that a take-over which lost the side would show.
    static T_Velmar_RahmenAufdopplung Zeile(const T_ID& p, int seite) {
        T_Velmar_RahmenAufdopplung d;
        d.SetProfil(p);
        d.SetAktiv(1);
        d.SetMontageposition(seite);
        return d;
    }
    // Rows are inserted from the owner down, since each record needs the key of the one above it:
    // manufacturer, profile group, series, then profiles and the system. A fatal failure in SetUp
    // makes GoogleTest skip the test body.
    void SetUp() override {
        ModuleTest::SetUp();
        const T_ID hersteller = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(hersteller); r.SetKurzbezeichnung(L"MG1"); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"MS 70"); });
        // The ending of the short name tells the permitted edges: OL profiles carry the flags for
        // top and left, O profiles the one for top. The take-over cases rest on this: what sits at
        // the top may go to the left, but not to the bottom or right.
        flgOL = Profil(L"FL-OL", [](auto& z) { z.SetFluegel1o(1); z.SetFluegel1l(1); });
        einOL = Profil(L"EI-OL", [](auto& z) { z.SetFlgEinlo(1); z.SetFlgEinll(1); });
        // Permitted at the top only, so this insert is dropped when the top position is taken over
        // to the left, leaving one insert of two.
        einO = Profil(L"EI-O", [](auto& z) { z.SetFlgEinlo(1); });
        bldOL = Profil(L"BE-OL", [](auto& z) { z.SetBlendrahmeno(1); z.SetBlendrahmenl(1); });
        zeileOL = Profil(L"BZ-OL", [](auto& z) { z.SetBldEinlegero(1); z.SetBldEinlegerl(1); });
        zeileO = Profil(L"BZ-O", [](auto& z) { z.SetBldEinlegero(1); });
        // The codes the tests pick in the corner-connection chooser must exist for this profile
        // group; EV-10 and EV-20 are also set on the top sash position below.
        for (const wchar_t* code : {L"EV-10", L"EV-20"})
            Insert<T_VelmarBO_TexteEckVbHauptprofil>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetBezugkennung(code); r.SetBezeichnung(L"Ecke"); });
        // The system row is written directly so that the model has something to load. Its kind 1
        // marks a sash system, against 2 for a compound-sash system, and its Uf value 1.4 is the
        // one later compared after editing and copying.
        system = Insert<T_VelmarBO_SerFlg>([&](auto& r) {
            r.SetSerie(serie);
            r.SetArt(1);
            r.SetKurzbezeichnung(L"FL-70");
            r.SetBezeichnung(L"Flügel 70");
            r.SetAktiv(1);
            r.SetUFWert(1.4);
        });
        // A use case local to SetUp, apart from the one the module shares; the editor therefore
        // has to get the variants and positions from the database.
        T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
        uc.SetzeIDProfilgruppe(gruppe);
        uc.SetzeIDSerie(serie);
        // Short name and kind together pick the system within the series; the same name may exist
        // once per kind.
        uc.SetzeKurzbezeichnungKennungsystem(L"FL-70", 1);
        M& m = *uc.GetModel();
        ASSERT_TRUE(m.LoadSerFlgAllg(1));
        // The new system has no variants yet, so the first one added gets index 0 and serves as
        // the base variant, while V-2 gets index 1.
        for (const wchar_t* kurz : {L"V-BASIS", L"V-2"}) {
            auto& v = m.GetRahmenVariantenListe().Add(T_ALU_FluegelrahmenVariante());
            v.SetKurzBez(kurz);
            v.SetBezeichnung(T_LStringW(L"Variante ") + kurz);
        }
        m.SetBezeichnung_Allg(L"Flügel 70");
        T_ALU_FluegelrahmenVariante& basis = *m.GetRahmenVariantenListe().pElement(0);
        // Index 0 is the top edge. The position's own edge number counts from 1, so index 0 has
        // edge 1 and index 2, the left one, has edge 3.
        T_Velmar_FlgRahmenLage& oben = basis.GetRahmenLagen()[0];
        oben.SetProfil(flgOL);
        oben.SetVerbindungLU_Innen(L"EV-10");
        // Outer profile and edge value are the fields of a compound sash; they are filled here so
        // that a take-over can be shown to carry them along.
        oben.SetProfilAussen(einO);
        oben.SetRandwert(12.5);
        // One insert permitted at top and left, one at the top only: taken over to the left, the
        // list shrinks from 2 to 1.
        oben.GetEinleger().AddTail(Einleger(einOL, L"EV-20"));
        oben.GetEinleger().AddTail(Einleger(einO, L""));
        // The position has a frame profile of its own, BE-OL, besides the profiles of its rows,
        // BZ-OL and BZ-O. Different names let a test tell which of them a list displays.
        T_Velmar_RahmenEinleger& rahmen = basis.GetRahmenEinleger()[0];
        rahmen.SetProfil(bldOL);
        rahmen.GetEinlegerListe().AddTail(Zeile(zeileOL, 1));
        rahmen.GetEinlegerListe().AddTail(Zeile(zeileO, 0));
        // Needed before the update: without exclusive access UpdateSerFlgAllg returns false and
        // the system would stay without variants.
        ASSERT_TRUE(env->GrantExclusiveAccess());
        ASSERT_TRUE(m.UpdateSerFlgAllg()) << m.GetErrors().GetEntries().size();
    }

    // Brings the module to the state most tests begin with: series selected in the tree, FL-70
    // opened in the editor. The setting is made before the module starts because the number of
    // tabs depends on it.
    void Start(bool sicherheit = true) {
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(sicherheit);
        StartModule();
        // The series' sash list names the series and asks for the list to be refilled.
        ALU_Fluegelrahmen::UseCase()->SetzeIDProfilgruppe(gruppe);
        ALU_Fluegelrahmen::UseCase()->SetzeIDSerie(serie);
        ALU_Fluegelrahmen::UseCase()->SetzeKurzbezeichnungKennungsystem(L"FL-70", 1);
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        // The node is looked up by the short names of manufacturer, profile group and series, so
        // they must match those inserted in SetUp.
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(83, L"MUSTERBAU", L"MG1", L"MS 70"));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        ASSERT_NE(Explorer(), nullptr);
        MainModel().SetChanged(L"255BEARB");
        Modell().SetChanged(L"255BEARB");
        T_ListView* l = Explorer()->GetView()->GetListe();
        // Makes sure row 0 is the seeded system before it is opened; later tests also rely on
        // FL-70 being the first row.
        ASSERT_EQ(Spalte(l, 0).front(), L"FL-70");
        ASSERT_TRUE(l->DoubleClickRow(0));
    }
    // The model shared by the editor and its dialogs. It shows edits that are not stored yet,
    // which is why stored values are read through Gelesen or GespeichertesSystem instead.
    M& Modell() { return *ALU_Fluegelrahmen::Modell(); }
    // This and the two lookups below search the window tree anew on each call, so they stay right
    // after StopModule and another Start, where a kept pointer would not.
    T_Pac_ALU_FlgrahmenSysDetail* Explorer() { return main->FindSubPac<T_Pac_ALU_FlgrahmenSysDetail>(); }
    T_Pac_ALU_FluegelrahmenSystem* Editor() { return main->FindSubPac<T_Pac_ALU_FluegelrahmenSystem>(); }
    // Null while no editor or no general tab exists. Varianten and Befehl use the result unchecked
    // and so need a Start that has opened the editor.
    Tab* Allgemein() {
        auto* tab = Editor() ? Editor()->FindSubPac<T_Pac_ALU_SerFlgSysBearbeiten>() : nullptr;
        return tab ? tab->GetView() : nullptr;
    }
    T_ListView* Varianten() { return Allgemein()->GetListe(); }
    // Rows count from 0 in the variant list: {0} is V-BASIS, {1} is V-2.
    bool Befehl(int id, std::vector<int> rows = {}) { return BefehlAufListe(Varianten(), id, rows); }
    // Reads the row straight from the record store, past the model. A failed load gives a default
    // record, so it shows up as failing comparisons in the test instead of a null access.
    T_Velmar_SerFlg GespeichertesSystem() {
        T_Error err;
        auto r = T_RecordStore::LoadAs<T_Velmar_SerFlg>(WorkSpace(), system, err);
        return r ? *r : T_Velmar_SerFlg();
    }
    // The stored variant of that short name, read as the model reads it.
    T_ALU_FluegelrahmenVariante Gelesen(const T_LStringW& kurz) {
        // Uses its own use case and model so that reading back does not replace the module's
        // model, which may hold unsaved edits. The variant is returned by value because that model
        // ends with the function.
        T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
        uc.SetzeIDSerie(serie);
        uc.SetzeKurzbezeichnungKennungsystem(L"FL-70", 1);
        EXPECT_TRUE(uc.GetModel()->LoadSerFlgAllg(1));
        auto& l = uc.GetModel()->GetRahmenVariantenListe();
        for (int i = 0; i < l.GetCount(); ++i)
            if (l.pElement(i)->GetKurzBez() == kurz) return *l.pElement(i);
        // ASSERT macros need a function returning void; here a failure is recorded and an empty
        // variant returned, so the caller goes on with a value it can compare.
        ADD_FAILURE() << "no stored variant " << kurz.ToUtf8();
        return {};
    }
    static T_ListView* Liste(T_DialogWindow& w, int id) { return w.Find<T_ListView>(id); }
    // Only queues the choice; call it before the click that opens the chooser.
    void EckWahl(const T_LStringW& code) {
        // code is captured by value because the handler runs after EckWahl has returned, when a
        // string made from a literal argument no longer exists.
        Modal().AnswerDialog(L"TST_Eckverbindungen", [code](T_DialogWindow& w) { return Waehle(w.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE), code); });
    }
    // keys are the resource keys of the expected tab titles in display order.
    void Pruefe(bool sicherheit, const Strings& keys) {
        Start(sicherheit);
        T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
        ASSERT_NE(tabs, nullptr);
        Strings titel, erwartet;
        // Tabs are counted from 1, so the loop runs up to and including the count.
        for (int t = 1; t <= tabs->GetTabCount(); ++t) titel.push_back(tabs->GetTab(t)->text);
        // The expected titles come from the same resources as the shown ones, which keeps the test
        // independent of the language.
        for (const auto& k : keys) erwartet.push_back(TGetResource().GetText(k));
        EXPECT_EQ(titel, erwartet);
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(3)->GetText(), L" FL-70");
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(4)->GetText(), L" Flügel 70");
        ASSERT_NE(Allgemein(), nullptr);
        EXPECT_EQ(Allgemein()->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->GetText(), L"Flügel 70") << "filled for the first system opened";
        EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-2"}));
        // Column 2 answers yes for the base variant and no for the other one.
        EXPECT_EQ(Spalte(Varianten(), 2), (Strings{TGetResource().GetText(L"TST_JA"), TGetResource().GetText(L"TST_NEIN")}));
        // Counted before the second double click on the same system; a tab made twice would raise
        // the number.
        const size_t tabsVorher = Editor()->GetSubPacs().size();
        ASSERT_TRUE(Explorer()->GetView()->GetListe()->DoubleClickRow(0));
        EXPECT_EQ(Editor()->GetSubPacs().size(), tabsVorher) << "opened again: no tab is made twice";
    }
    // Keys of the seeded rows. GoogleTest builds a new fixture object for each test, so SetUp
    // fills them afresh.
    T_ID gruppe, serie, flgOL, einOL, einO, bldOL, zeileOL, zeileO, system;
};

// The editor shows four tabs without construction safety and eight with it; the general tab
// shows the system opened first, and a second opening makes no tab twice.
TEST_F(Sash, WithoutConstructionSafetyTheFirstSystemOpenedShowsFourTabs) {
    // Profiles, gaskets, glazing bars and glazing are the four tabs left out here.
    Pruefe(false, {L"TST_Allgemein", L"TST_Beschlag", L"TST_Stulp", L"TST_Zusatzprofile"});
}

TEST_F(Sash, WithConstructionSafetyTheFirstSystemOpenedShowsEightTabs) {
    // The four further tabs stand between the general tab and the fittings. Both lists are
    // compared as vectors, so order counts as well as number.
    Pruefe(true, {L"TST_Allgemein", L"TST_Profile", L"TST_Dichtung", L"TST_Sprosse", L"TST_Verglasung", L"TST_Beschlag", L"TST_Stulp",
                  L"TST_Zusatzprofile"});
}

// The general data go to the database as typed; the Uf value that bulk editing set meanwhile
// stays, and without construction safety the frame limits cannot be typed.
TEST_F(Sash, GeneralDataRoundTripKeepsTheUfValue) {
    Start();
    Tab* t = Allgemein();
    ASSERT_NE(t, nullptr);
    // A second connection stands for bulk editing done elsewhere. The editor loaded 1.4 when it
    // opened, so a save that wrote back its own copy of the field would turn the 1.7 into 1.4
    // again.
    auto zweite = env->OpenSecondConnection();
    T_Error err;
    ASSERT_TRUE(zweite->Execute("UPDATE ALU_SERFLG SET UF_WERT = 1.7", {}, err));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->Type(L"Flügel 70 neu"));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_ONLINE)->Type(L"online-70"));
    ASSERT_TRUE(t->Get<T_ComboBox>(Tab::ID_OEFFNUNG)->Choose(1));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_MINBREITE)->Type(L"400"));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_MAXHOEHE)->Type(L"2400"));
    // Typed with a decimal comma; the stored value is checked as 3.5 below.
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_MAXFLAECHE)->Type(L"3,5"));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_MINWINKEL)->Type(L"30"));
    // The save command carries nothing but its id, so the focus is put into the general tab before
    // it runs.
    t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    const T_Velmar_SerFlg s = GespeichertesSystem();
    EXPECT_EQ(s.GetBezeichnung(), L"Flügel 70 neu");
    EXPECT_EQ(s.GetOnline(), L"online-70");
    EXPECT_EQ(s.GetStandardverwendung(), 1);
    EXPECT_DOUBLE_EQ(s.GetMinRahmenBreite(), 400.0);
    EXPECT_DOUBLE_EQ(s.GetMaxRahmenHoehe(), 2400.0);
    EXPECT_DOUBLE_EQ(s.GetMaxFlaeche(), 3.5);
    EXPECT_DOUBLE_EQ(s.GetGehrungKleinsterWinkel(), 30.0);
    EXPECT_DOUBLE_EQ(s.GetUFWert(), 1.7) << "the bulk-edited Uf value is kept";
    // No variant was edited here: saving the general data alone carries the new designation over
    // to the base variant.
    EXPECT_EQ(Gelesen(L"V-BASIS").GetBezeichnung(), L"Flügel 70 neu") << "the base variant's designation is the system's";
    EXPECT_TRUE(t->Get<T_Edit>(Tab::ID_KURZBEZ)->IsReadOnly());
    // The module is closed so that the second Start opens the editor with the other setting. t
    // belongs to the closed window, hence the calls of Allgemein() from here on.
    StopModule();

    Start(false);
    // The six limit fields are locked together, while the designation checked after the loop stays
    // editable.
    for (int id : {Tab::ID_MINBREITE, Tab::ID_MINHOEHE, Tab::ID_MAXBREITE, Tab::ID_MAXHOEHE, Tab::ID_MAXFLAECHE, Tab::ID_MINWINKEL})
        EXPECT_TRUE(Allgemein()->Get<T_Edit>(id)->IsReadOnly()) << id;
    EXPECT_FALSE(Allgemein()->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->IsReadOnly());
}

// Positions in the variant dialog: emptying, take-over of a sash or frame-insert position onto
// permitted and other targets; the cancel of the variant dialog restores the variant.
TEST_F(Sash, PositionCases) {
    // Each case names a command, the target rows and the source rows, with a check that gets the
    // variant as it was before and as the command left it.
    const struct {
        const char* name;
        bool fluegel;             // sash positions (list 17), else frame-insert positions (list 12)
        int befehl;               // 1943/1946 take over, 1952/1945 empty
        std::vector<int> ziele;   // rows selected in the variant dialog
        std::vector<int> quelle;  // rows chosen in the take-over dialog
        std::function<void(const T_ALU_FluegelrahmenVariante&, const T_ALU_FluegelrahmenVariante&)> pruefe;
    } faelle[] = {
        {"top sash onto left and right: left permits the profile, right does not", true, 1943, {2, 3}, {0},
         [&](const T_ALU_FluegelrahmenVariante& vorher, const T_ALU_FluegelrahmenVariante& v) {
             // Target rows {2, 3} are left and right, source row {0} is top. FL-OL is permitted at
             // top and left, so index 2 changes and index 3 must equal its earlier state.
             const auto& links = v.GetRahmenLagen()[2];
             EXPECT_EQ(links.GetProfil(), flgOL);
             EXPECT_EQ(links.GetVerbindungLU_Innen(), L"EV-10");
             EXPECT_EQ(links.GetProfilAussen(), einO) << "the compound fields go along";
             EXPECT_DOUBLE_EQ(links.GetRandwert(), 12.5);
             EXPECT_EQ(links.GetLage(), 3) << "the position keeps its edge";
             ASSERT_EQ(links.GetEinleger().size(), 1u) << "the top-only insert is left out";
             EXPECT_EQ(links.GetEinleger()[0].GetProfil(), einOL);
             EXPECT_TRUE(v.GetRahmenLagen()[3] == vorher.GetRahmenLagen()[3]);
         }},
        {"the source onto itself keeps what its edge permits", true, 1943, {0}, {0},
         [&](const T_ALU_FluegelrahmenVariante& vorher, const T_ALU_FluegelrahmenVariante& v) {
             // Both inserts are permitted at the top, so 2 stay 2. A take-over that emptied the
             // target before reading the source would leave none.
             EXPECT_EQ(v.GetRahmenLagen()[0].GetEinleger().size(), vorher.GetRahmenLagen()[0].GetEinleger().size());
         }},
        {"no source chosen", true, 1943, {2, 3}, {},
         [](const T_ALU_FluegelrahmenVariante& vorher, const T_ALU_FluegelrahmenVariante& v) { EXPECT_TRUE(v == vorher); }},
        {"top frame insert onto bottom and left: only left permits it", false, 1946, {1, 2}, {0},
         [&](const T_ALU_FluegelrahmenVariante& vorher, const T_ALU_FluegelrahmenVariante& v) {
             // Targets are bottom and left. BE-OL may stand at the left, so index 2 takes it,
             // together with the one row of two that is permitted there; index 1, the bottom,
             // stays as it was.
             const auto& links = v.GetRahmenEinleger()[2];
             EXPECT_EQ(links.GetProfil(), bldOL);
             EXPECT_EQ(links.GetLage(), 3);
             ASSERT_EQ(links.GetEinlegerListe().size(), 1u);
             EXPECT_EQ(links.GetEinlegerListe()[0].GetProfil(), zeileOL);
             EXPECT_EQ(links.GetEinlegerListe()[0].GetMontageposition(), 1) << "the row keeps its side";
             EXPECT_TRUE(v.GetRahmenEinleger()[1] == vorher.GetRahmenEinleger()[1]);
         }},
        {"emptying the top sash position", true, 1952, {0}, {},
         [](const T_ALU_FluegelrahmenVariante&, const T_ALU_FluegelrahmenVariante& v) {
             // Emptying clears profile, connection and inserts but not the edge number: the
             // position itself remains in its row with edge 1.
             EXPECT_TRUE(v.GetRahmenLagen()[0].GetProfil().IsNull());
             EXPECT_TRUE(v.GetRahmenLagen()[0].GetVerbindungLU_Innen().empty());
             EXPECT_TRUE(v.GetRahmenLagen()[0].GetEinleger().empty());
             EXPECT_EQ(v.GetRahmenLagen()[0].GetLage(), 1);
         }},
        {"emptying the top frame-insert position", false, 1945, {0}, {},
         [](const T_ALU_FluegelrahmenVariante&, const T_ALU_FluegelrahmenVariante& v) {
             EXPECT_TRUE(v.GetRahmenEinleger()[0].GetProfil().IsNull());
             EXPECT_TRUE(v.GetRahmenEinleger()[0].GetEinlegerListe().empty());
         }},
    };
    // One start serves all cases, since each of them cancels the variant dialog and so hands the
    // next one the same variant.
    Start();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A copy, not a reference: the commands change this very element of the shared model while
        // the dialog is open.
        const T_ALU_FluegelrahmenVariante vorher = *Modell().GetRahmenVariantenListe().pElement(0);
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            T_ListView* l = Liste(w, f.fluegel ? VDlg::ID_RAHMEN : VDlg::ID_EINLEGER);
            l->SetFocus();
            EXPECT_TRUE(l->SelectRows(f.ziele));
            // Taking over opens a dialog to choose the source, whereas emptying asks for
            // confirmation, so a different answer is queued for each.
            if (f.befehl == 1943 || f.befehl == 1946)
                Modal().AnswerDialog(L"TST_LEER", [&](T_DialogWindow& q) {
                    // A frame-insert source shows the position's own frame profile, not its first row's.
                    EXPECT_EQ(Liste(q, 2)->GetRow(0).GetColumnText(1), f.fluegel ? L"FL-OL" : L"BE-OL");
                    EXPECT_EQ(Liste(q, 2)->GetRow(0).GetColumnText(0), TGetResource().GetText(L"TST_OBEN"));
                    // Has to be true with no rows to select as well: the case without a source is
                    // meant to confirm the take-over dialog with nothing chosen, not to cancel it.
                    return Liste(q, 2)->SelectRows(f.quelle) || f.quelle.empty();
                });
            else
                Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(f.befehl));
            // Checked inside the handler because the edit exists just while the dialog is open;
            // after the cancel the model holds the old variant again.
            f.pruefe(vorher, *Modell().GetRahmenVariantenListe().pElement(0));
            return false;  // cancelled: the variant as it was
        });
        ASSERT_TRUE(Befehl(1202, {0}));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_TRUE(*Modell().GetRahmenVariantenListe().pElement(0) == vorher) << "the cancel restores the variant";
    }
}

// The profile chooser is filtered by the position: its own profile and its inserts, for sash and
// frame-insert positions; the right sash insert and any other position take the general code.
TEST_F(Sash, EachPositionOffersItsProfilesByFilterCode) {
    using ALU_FlgPosition::ProfilFilter;
    const struct {
        ALU_FlgPosition::Art art;
        bool einleger;
        std::vector<int> codes;  // top, bottom, left, right, then one past
    } faelle[] = {
        {ALU_FlgPosition::Fluegel, false, {34, 35, 36, 37, 1}},
        {ALU_FlgPosition::Fluegel, true, {42, 43, 44, 1, 1}},
        {ALU_FlgPosition::Rahmen, false, {23, 24, 25, 26, 1}},
        {ALU_FlgPosition::Rahmen, true, {58, 59, 57, 60, 1}},
    };
    // For example, the left frame insert, index 2, must give 57, though its neighbours give 58, 59
    // and 60: the codes do not simply rise with the edge, so each one is listed.
    for (const auto& f : faelle) {
        std::vector<int> codes;
        // Indices 0 to 3 are the edges; 4 lies just past them and must give the general code 1.
        for (int i = 0; i <= 4; ++i) codes.push_back(ProfilFilter(f.art, f.einleger, i));
        EXPECT_EQ(codes, f.codes) << f.art << f.einleger;
        // An index below the range falls back to the same general code.
        EXPECT_EQ(ProfilFilter(f.art, f.einleger, -1), 1);
    }
}

// A corner connection of an insert: under construction safety the chooser needs the profile
// first ("TST_keinProfil", nothing changes); without it the chooser opens without one.
TEST_F(Sash, ACornerConnectionUnderConstructionSafetyNeedsTheProfile) {
    // The last case has no profile either, yet the chooser opens: what blocks it in the first case
    // is the setting together with the absent profile.
    const struct {
        bool sicherheit;
        bool profil;
        bool waehler;  // the chooser opens
    } faelle[] = {{true, false, false}, {true, true, true}, {false, false, true}};
    Start();
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.sicherheit << f.profil);
        // Changed while the editor stays open and before the dialogs are opened, so the dialogs
        // have to follow the present setting and not the one the module started with.
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(f.sicherheit);
        InsertDialog([&](T_DialogWindow& e) {
            if (f.profil) {
                ProfilWahl(L"EI-OL");
                EXPECT_TRUE(Klick(e, EDlg::ID_PROFIL));
            }
            // Exactly one answer is queued for the coming click, either the chooser or the
            // message. If the other one appeared, the queued answer would be left over and
            // AllAnswered in InsertDialog would report it.
            if (f.waehler) EckWahl(L"EV-20");
            else Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
            EXPECT_TRUE(Klick(e, EDlg::ID_LU));
            // The button displays the chosen code; after the refusal its text must still be empty.
            EXPECT_EQ(e.Find<T_PushButton>(EDlg::ID_LU)->GetText(), f.waehler ? L"EV-20" : L"");
            return false;
        });
    }
}

// The insert dialog of a sash that is no compound sash offers the side only: the second box,
// which would hold nothing, is not shown.
TEST_F(Sash, AnInsertOfAPlainSashShowsNoEmptyBox) {
    Start();
    // Set inside the handler: without it the test could pass although the insert dialog had not
    // opened and nothing in it was checked.
    bool seen = false;
    InsertDialog([&](T_DialogWindow& e) {
        seen = true;
        T_ComboBox* seite = e.Find<T_ComboBox>(EDlg::ID_SEITE);
        EXPECT_TRUE(seite && seite->IsShown() && seite->GetEntries().size() == 2u) << "the side offers inside and outside";
        T_ComboBox* zweite = e.Find<T_ComboBox>(EDlg::ID_SEITE2);
        // Three outcomes are accepted: no second box, a hidden one, or a shown one with entries.
        EXPECT_TRUE(!zweite || !zweite->IsShown() || !zweite->GetEntries().empty()) << "a shown box holds entries";
        return false;
    });
    EXPECT_TRUE(seen);
}

// A sash position edited through its dialogs: a new insert with its profile and connections,
// the position's profile; a second opening that deletes the insert is cancelled and keeps what
// the first confirmed; the variant's confirmation stores it all.
TEST_F(Sash, ASubDialogsCancelKeepsTheVariantsEdits) {
    Start();
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
        T_ListView* lagen = Liste(w, VDlg::ID_RAHMEN);
        EXPECT_EQ(lagen->GetRowCount(), 4);
        EXPECT_EQ(Liste(w, VDlg::ID_EINLEGER)->GetRowCount(), 4);
        // This list shows the profile of the first row, BZ-OL, while the take-over dialog shows
        // the position's own frame profile BE-OL.
        EXPECT_EQ(Spalte(Liste(w, VDlg::ID_EINLEGER), 1), (Strings{L"BZ-OL", L"", L"", L""})) << "the first insert row's profile";
        lagen->SetFocus();
        lagen->SelectRows({2});
        // The left sash position: profile, connection, one new insert.
        Modal().AnswerDialog(L"ALU_FLGRAHMEN_LINKS", [&](T_DialogWindow& d) {
            // ProfilWahl and EckWahl each queue the answer for the click that follows them, so the
            // pairs must stay together and in this order.
            ProfilWahl(L"FL-OL");
            EXPECT_TRUE(Klick(d, LDlg::ID_PROFIL));
            EckWahl(L"EV-20");
            EXPECT_TRUE(Klick(d, LDlg::ID_LU));
            Modal().AnswerDialog(L"TST_LEER", [&](T_DialogWindow& e) {
                ProfilWahl(L"EI-OL");
                EXPECT_TRUE(Klick(e, EDlg::ID_PROFIL));
                // Entry 1 of the side box is stored as side 1, which is checked after the reload
                // at the end.
                EXPECT_TRUE(e.Find<T_ComboBox>(EDlg::ID_SEITE)->Choose(1));
                return true;
            });
            d.Find<T_ListView>(LDlg::ID_LISTE)->SetFocus();
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1947));
            // The confirmed insert dialog has added its row to the position dialog's list, which
            // was empty before.
            EXPECT_EQ(d.Find<T_ListView>(LDlg::ID_LISTE)->GetRowCount(), 1);
            return true;
        });
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
        // Opened again: the insert deleted, then cancelled.
        lagen->SetFocus();
        lagen->SelectRows({2});
        Modal().AnswerDialog(L"ALU_FLGRAHMEN_LINKS", [&](T_DialogWindow& d) {
            T_ListView* l = d.Find<T_ListView>(LDlg::ID_LISTE);
            l->SetFocus();
            l->SelectRows({0});
            Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1942));
            // The deletion is visible in this dialog's list; returning false then has to discard
            // it without touching what the first opening confirmed.
            EXPECT_EQ(l->GetRowCount(), 0);
            return false;
        });
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
        // Read from the shared model with the variant dialog still open: the confirmed position
        // dialog has already put its edits there, and the cancelled one has changed nothing.
        const auto& links = Modell().GetRahmenVariantenListe().pElement(0)->GetRahmenLagen()[2];
        EXPECT_EQ(links.GetProfil(), flgOL);
        EXPECT_EQ(links.GetVerbindungLU_Innen(), L"EV-20");
        EXPECT_EQ(links.GetEinleger().size(), 1u) << "the first dialog's insert stays";
        return true;
    });
    ASSERT_TRUE(Befehl(1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    // Loaded anew from the database and kept as a local copy, so the reference into it taken next
    // stays valid.
    const T_ALU_FluegelrahmenVariante v = Gelesen(L"V-BASIS");
    const auto& links = v.GetRahmenLagen()[2];
    EXPECT_EQ(links.GetProfil(), flgOL);
    EXPECT_EQ(links.GetVerbindungLU_Innen(), L"EV-20");
    ASSERT_EQ(links.GetEinleger().size(), 1u);
    EXPECT_EQ(links.GetEinleger()[0].GetProfil(), einOL);
    EXPECT_EQ(links.GetEinleger()[0].GetSeite(), 1);
    // The top position was not opened, so its two inserts and its edge value must come through the
    // save of the variant unchanged.
    EXPECT_EQ(v.GetRahmenLagen()[0].GetEinleger().size(), 2u);
    EXPECT_DOUBLE_EQ(v.GetRahmenLagen()[0].GetRandwert(), 12.5);
}

// A confirmed variant dialog stores its variant only: a deletion in the general tab not saved
// yet stays the tab's to save (or reject).
TEST_F(Sash, AVariantsConfirmationLeavesTheListsPendingChanges) {
    Start();
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // Removes V-2 from the model's list; the database row goes when the general tab is saved,
    // which this test does not do.
    ASSERT_TRUE(Befehl(1207, {1}));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS"}));
    // The handler returns the result of typing, so the dialog is confirmed if the text was
    // accepted.
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) { return Tippe(w, VDlg::ID_BEZEICHNUNG, L"Basis neu"); });
    ASSERT_TRUE(Befehl(1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gelesen(L"V-BASIS").GetBezeichnung(), L"Basis neu");
    EXPECT_EQ(GespeichertesSystem().GetBezeichnung(), L"Basis neu") << "the base variant's designation is the system's";
    // Gelesen records a failure when it finds no stored variant of that name, so the call itself
    // already proves that V-2 still exists.
    EXPECT_EQ(Gelesen(L"V-2").GetKurzBez(), L"V-2") << "the unsaved deletion is not written by the dialog";
}

// Refused input shows the message of its rule, keeps the dialog open and changes nothing.
TEST_F(Sash, RefusedInputShowsItsMessageAndChangesNothing) {
    Start();
    // The whole content is compared at the end, so a stray write in whatever table would be
    // noticed.
    const std::string vorher = DatabaseContent(WorkSpace());
    // A new variant without a short name, then with another variant's in another case.
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
        // The message is queued before TryConfirm because it appears during that call; the false
        // result means the dialog is still open for the next attempt.
        Modal().AnswerMessage(L"MAT_BEZEICHNUNG_FEHLT", T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        // v-2 against the existing V-2: short names are compared without regard to case.
        EXPECT_TRUE(Tippe(w, VDlg::ID_KURZBEZ, L"v-2"));
        Modal().AnswerMessage(L"ALU_BEZEICHNUNG_EXIST", T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        return false;
    });
    ASSERT_TRUE(Befehl(1206));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-2"}));
    // A frame-insert position whose profile was emptied through the chooser's no-entry row.
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
        Liste(w, VDlg::ID_EINLEGER)->SetFocus();
        Liste(w, VDlg::ID_EINLEGER)->SelectRows({0});
        Modal().AnswerDialog(L"ALU_BLENDREINLEGER_OBEN", [&](T_DialogWindow& d) {
            // Row 0 of the profile chooser is the entry for no profile; choosing it empties the
            // field and the button shows the matching text.
            Modal().AnswerDialog(L"TST_Hauptprofile", [&](T_DialogWindow& c) { return c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE)->SelectRows({0}); });
            EXPECT_TRUE(Klick(d, LDlg::ID_PROFIL));
            EXPECT_EQ(d.Find<T_PushButton>(LDlg::ID_PROFIL)->GetText(), TGetResource().GetText(L"TST_KeinEintrag"));
            Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
            EXPECT_FALSE(d.TryConfirm());
            return false;
        });
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1944));
        // Checked before the variant dialog closes, so it is the cancel of the position dialog,
        // not that of the variant, which is shown to leave the profile BE-OL in place.
        EXPECT_EQ(Modell().GetRahmenVariantenListe().pElement(0)->GetRahmenEinleger()[0].GetProfil(), bldOL);
        return false;
    });
    ASSERT_TRUE(Befehl(1202, {0}));
    // A new system without a short name and with a taken one.
    Modal().AnswerDialog(L"TST_Fluegelsystem_anlegen", [&](T_DialogWindow& w) {
        Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        // fl-70 is taken by FL-70, again regardless of case.
        EXPECT_TRUE(Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L"fl-70"));
        Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        return false;
    });
    // Command 1200 is run with the focus in the explorer's list, not in the editor.
    Explorer()->GetView()->GetListe()->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Without the exclusive access every write is refused and the database stays as it was.
TEST_F(Sash, WritesAreRefusedWithoutExclusiveAccess) {
    Start();
    // Access is withdrawn after the start; SetUp needed it to store the system.
    OhneZugriff();
    const std::string vorher = DatabaseContent(WorkSpace());
    M& m = Modell();
    T_Error err;
    // schreibe returns whether the write succeeded. The three dialog cases check the refusal
    // through TryConfirm inside their handlers and then return a fixed false; the last three pass
    // on the result of the call itself.
    const struct {
        const char* name;
        std::function<bool()> schreibe;
    } faelle[] = {
        {"the variant dialog's confirmation", [&] {
             Modal().AnswerDialog(L"ALU_RAHMENVARI", [this](T_DialogWindow& w) {
                 EXPECT_TRUE(Tippe(w, VDlg::ID_BEZEICHNUNG, L"ohne Zugriff"));
                 Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
                 EXPECT_FALSE(w.TryConfirm()) << "the dialog stays open";
                 return false;
             });
             // The dialog opens without write access too; it is the confirmation that is refused.
             EXPECT_TRUE(Befehl(1202, {1}));
             return false;
         }},
        {"a sash position's confirmation", [&] {
             Modal().AnswerDialog(L"ALU_RAHMENVARI", [this](T_DialogWindow& w) {
                 Liste(w, VDlg::ID_RAHMEN)->SetFocus();
                 Liste(w, VDlg::ID_RAHMEN)->SelectRows({0});
                 // The position dialog asks for write access itself when confirmed, although its
                 // edits would go to the model first and be stored with the variant.
                 Modal().AnswerDialog(L"ALU_FLGRAHMEN_OBEN", [&](T_DialogWindow& d) {
                     Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
                     EXPECT_FALSE(d.TryConfirm());
                     return false;
                 });
                 EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
                 return false;
             });
             EXPECT_TRUE(Befehl(1202, {0}));
             return false;
         }},
        {"a frame-insert position's confirmation", [&] {
             Modal().AnswerDialog(L"ALU_RAHMENVARI", [this](T_DialogWindow& w) {
                 Liste(w, VDlg::ID_EINLEGER)->SetFocus();
                 Liste(w, VDlg::ID_EINLEGER)->SelectRows({0});
                 Modal().AnswerDialog(L"ALU_BLENDREINLEGER_OBEN", [&](T_DialogWindow& d) {
                     Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
                     EXPECT_FALSE(d.TryConfirm());
                     return false;
                 });
                 EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1944));
                 return false;
             });
             EXPECT_TRUE(Befehl(1202, {0}));
             return false;
         }},
        {"the general tab's save", [&] { return m.UpdateSerFlgAllg(); }},
        {"one variant", [&] { return m.UpdateFlgVariante(1); }},
        {"deleting the system", [&] { return ALU_Fluegelrahmen::UseCase()->LoescheSerieFluegelrahmen(system, err); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The model's error list and err are shared by the cases, so both are emptied to keep one
        // refusal from being carried into the next case.
        m.GetErrors().Clear();
        err.Clear();
        EXPECT_FALSE(f.schreibe());
        EXPECT_TRUE(Modal().AllAnswered());
    }
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    Explorer()->GetView()->GetListe()->SetFocus();
    // A system is selected so that the disabled state of the two commands cannot come from an
    // empty selection.
    Explorer()->GetView()->GetListe()->SelectRows({0});
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1201));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1212));
}

// Save as: a name taken among the systems of the copied kind is refused; a copy that fails is
// shown and changes nothing; the copy holds every row the system owns under new keys.
TEST_F(Sash, SaveAsCopiesAllOrNothingWithinTheSystemsKind) {
    // A compound-sash system and a sash system of the name the compound one is copied to later.
    Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(2); r.SetKurzbezeichnung(L"VB-2"); });
    // Same series and kind as FL-70; the name VB-3 is thus taken for sash systems but free for
    // compound ones.
    Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"VB-3"); });
    Start();
    T_Uc_ALU_SerFluegelrahmen* uc = ALU_Fluegelrahmen::UseCase();
    // Builds a new dialog for each run and returns its result with the name it reports. The source
    // is whatever system the shared use case currently names: FL-70 after Start, VB-2 further
    // down.
    auto run = [&] {
        T_Pac_ALU_FlgrahmenSysSaveAS dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Speichernunter"), Editor());
        const bool ok = dlg.Start();
        return std::make_pair(ok, dlg.GibKurzbezeichnung());
    };
    const std::string vorher = DatabaseContent(WorkSpace());
    // Three answers for one run: the name is confirmed, the failing copy shows its message, and
    // the dialog that then comes up again is cancelled.
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"FL-71"); });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    {
        // The braces end the fault's life before the content is compared and the second run
        // begins.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(4));
        auto [ok, name] = run();
        EXPECT_FALSE(ok);
        EXPECT_TRUE(name.empty());
        // Shows that the copy failed through the injected fault and not for some other reason.
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"FL-71"); });
    auto [ok, name] = run();
    ASSERT_TRUE(ok);
    EXPECT_EQ(name, L"FL-71");
    T_Error err;
    auto kopie = T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {{T_Velmar_SerFlg::F_Kurzbezeichnung, T_LStringW(L"FL-71")}}, {}, err);
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_EQ(kopie.front()->GetArt(), 1);
    // The value set in SetUp, copied along with the row although the dialog was given nothing but
    // a name.
    EXPECT_DOUBLE_EQ(kopie.front()->GetUFWert(), 1.4);
    // Rows are counted per table by the system they belong to: variants, sash positions, their
    // inserts, frame-insert positions and their rows. The check for more than 0 keeps two empty
    // tables from passing as equal.
    for (const T_TableDef* def : {&T_Velmar_FluegelrahmenVariante::StaticDef(), &T_Velmar_SerFlgLage::StaticDef(), &T_Velmar_FluegelEinleger::StaticDef(),
                                  &T_Velmar_SerFlgRahmenEinleger::StaticDef(), &T_Velmar_SerFlgEinlegerZeile::StaticDef()}) {
        int64_t a = 0, b = 0;
        ASSERT_TRUE(T_RecordStore::Count(WorkSpace(), *def, {{"SerFlg", kopie.front()->GetID()}}, a, err));
        ASSERT_TRUE(T_RecordStore::Count(WorkSpace(), *def, {{"SerFlg", system}}, b, err));
        EXPECT_EQ(a, b) << def->name;
        EXPECT_GT(a, 0) << def->name;
    }

    // The compound-sash system: its copy may not take another compound system's name, and may
    // take a sash system's.
    uc->SetzeKurzbezeichnungKennungsystem(L"VB-2", 2);
    // vb-2 collides with VB-2 of the same kind, so the message comes and the dialog asks again;
    // the next answer, VB-3, exists as kind 1 only and is accepted for kind 2.
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"vb-2"); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"VB-3"); });
    auto [ok2, name2] = run();
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_TRUE(ok2);
    EXPECT_EQ(name2, L"VB-3");
    auto vb = T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {{T_Velmar_SerFlg::F_Kurzbezeichnung, T_LStringW(L"VB-3")}}, {}, err);
    ASSERT_EQ(vb.size(), 2u);
    // Kinds 1 and 2 add up to 3 in either order, whereas two systems of the same kind would give 2
    // or 4.
    EXPECT_EQ(vb[0]->GetArt() + vb[1]->GetArt(), 3) << "one sash and one compound-sash system of that name";
}

// A new system through the explorer: it joins the list, selected, with its base variant.
TEST_F(Sash, CreateAddsTheSystemWithItsBaseVariant) {
    Start(false);
    Modal().AnswerDialog(L"TST_Fluegelsystem_anlegen", [&](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_Edit>(T_Pac_ALU_SerFlgSysAnlegen::ID_MINBREITE)->IsReadOnly()) << "the limits are typed without construction safety too";
        // The short name is typed with a blank on either side; the list and the stored row must
        // show FL-80 without them.
        return Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L" FL-80 ") && Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_BEZ, L"Flügel 80");
    });
    Explorer()->GetView()->GetListe()->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    T_ListView* l = Explorer()->GetView()->GetListe();
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FL-70", L"FL-80"}));
    // Row 1 is the new system, after FL-70 in row 0.
    EXPECT_EQ(l->GetSelection(), std::vector<int>{1});
    T_Error err;
    auto neu = T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {{T_Velmar_SerFlg::F_Kurzbezeichnung, T_LStringW(L"FL-80")}}, {}, err);
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(neu.front()->GetArt(), 1);
    // No angle was typed, so 45 is the value a new system starts with.
    EXPECT_DOUBLE_EQ(neu.front()->GetGehrungKleinsterWinkel(), 45.0);
    auto varianten = T_RecordStore::SelectAs<T_Velmar_FluegelrahmenVariante>(
        WorkSpace(), {{T_Velmar_FluegelrahmenVariante::F_SerFlg, neu.front()->GetID()}}, {}, err);
    ASSERT_EQ(varianten.size(), 1u);
    // The base variant is created along with the system and takes over both its short name and its
    // designation.
    EXPECT_EQ(varianten.front()->GetKurzBez(), L"FL-80");
    EXPECT_EQ(varianten.front()->GetBezeichnung(), L"Flügel 80");
}

// A copy of the series takes the sash systems with their positions and inserts.
TEST_F(Sash, ACopyOfTheSeriesTakesItsSashSystemsAlong) {
    T_Error err;
    T_RecordList vorher;
    // Collects the system with the rows it owns; the number of records is the measure for the copy
    // below.
    ASSERT_TRUE(ALU_CollectWithOwned(WorkSpace(), T_Velmar_SerFlg::StaticDef(), {system}, vorher, err));
    Start();
    ASSERT_TRUE(T_ALU_SerieSaveAsControler::Instance().SerieSpeichernUnter(gruppe, serie, L"MS 70 K", L"Kopie"));
    auto kopie = T_VelmarBO_SerienAllg::Select(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"MS 70 K")}}, {}, err);
    ASSERT_EQ(kopie.size(), 1u);
    T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
    // Found through the copied series: the short name FL-70 now exists in both series, so the
    // series key decides which system is loaded.
    uc.SetzeIDSerie(kopie.front()->GetKid());
    uc.SetzeKurzbezeichnungKennungsystem(L"FL-70", 1);
    ASSERT_TRUE(uc.GetModel()->LoadSerFlgAllg(1));
    // A different key proves that the copy has a system of its own and does not share the
    // original's.
    EXPECT_NE(uc.GetModel()->GibIDSerFlg(), system);
    T_RecordList nachher;
    ASSERT_TRUE(ALU_CollectWithOwned(WorkSpace(), T_Velmar_SerFlg::StaticDef(), {uc.GetModel()->GibIDSerFlg()}, nachher, err));
    EXPECT_EQ(nachher.size(), vorher.size());
    const auto& basis = *uc.GetModel()->GetRahmenVariantenListe().pElement(0);
    ASSERT_EQ(basis.GetRahmenLagen()[0].GetEinleger().size(), 2u);
    // The insert must point to the copied position's key. Had the key been copied as it was, it
    // would still point to the position in the original series.
    EXPECT_EQ(basis.GetRahmenLagen()[0].GetEinleger()[0].GetLage(), basis.GetRahmenLagen()[0].GetID());
    EXPECT_EQ(basis.GetRahmenEinleger()[0].GetEinlegerListe().size(), 2u);
}
// The series' sash list creates and copies through the editor's dialogs, and takes over through
// its take-over dialog.
TEST_F(Sash, TheSeriesSashListCreatesAndCopies) {
    // Does the first steps of Start itself but opens no system, because the commands are to run
    // from the series' list and not from the editor.
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    StartModule();
    auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(83, L"MUSTERBAU", L"MG1", L"MS 70"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
    T_ListView* l = main->FindSubPac<T_Pac_ALU_ListeSerieFluegelr>()->GetView()->GetListe();
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"FL-70")}));
    l->SetFocus();
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1200));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1212));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1209));

    Modal().AnswerDialog(L"TST_Fluegelsystem_anlegen", [](T_DialogWindow& w) { return Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L"FL-90"); });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    // The row is searched by name, so the test does not depend on where the new system is sorted
    // in; a result of 0 or more means it was found.
    EXPECT_GE(l->FindRowByText(0, L"FL-90"), 0);

    // Selected again because creating a system may have moved the selection, and the selected row
    // is the source of the copy.
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"FL-70")}));
    l->SetFocus();
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"FL-91"); });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_GE(l->FindRowByText(0, L"FL-91"), 0);
    T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
    uc.SetzeIDSerie(serie);
    uc.SetzeKurzbezeichnungKennungsystem(L"FL-91", 1);
    ASSERT_TRUE(uc.GetModel()->LoadSerFlgAllg(1));
    // Tells the source apart: FL-70 has two variants, while the freshly created FL-90 would have
    // passed on its single base variant.
    EXPECT_EQ(uc.GetModel()->GetRahmenVariantenListe().GetCount(), 2) << "the copy is of the selected system";
}
}  // namespace
