/*
 * Drives the outer-frame editor through its lists, commands and dialogs with Google Test, then
 * checks what ended up in the database. SetUp stores one system with three variants, Start opens
 * the editor on it, and the helpers run commands on the variant list or fetch stored rows. Answers
 * to dialogs and message boxes are queued with Modal() before the action that opens them; a dialog
 * handler that returns true confirms, one that returns false cancels. Modell() is the model the
 * open editor works on, while Gespeichert, GespeichertesSystem and Gelesen go to the database, so
 * comparing the two tells pending changes from saved ones.
 */
#include "module/choosers/XListen.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <gtest/gtest.h>

namespace {
using M = T_Pac_Model_ALU_SerBlendrahmenSystem;
using Strings = std::vector<T_LStringW>;
using Tab = T_Pac_View_ALU_SerBlendrSysBearbeiten;
using VDlg = T_Pac_View_ALU_SerBlendrSysVariante;

// A profile group with one series, frame profiles with their usages, corner-connection texts and
// an outer-frame system of three variants (the base one with a top edge and a mullion).
class OuterFrame : public T_SystemTest {
protected:
    // Stores an active profile of the group together with its usage row and returns the profile's
    // ID. The callback sets the usage flags, that is, where the profile is permitted; with an
    // empty callback the usage row is still written, just without flags from here.
    T_ID Profil(const T_LStringW& kurz, const std::function<void(T_Velmar_ProfilZulVw&)>& zul) {
        const T_ID p = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(L"Profil " + kurz);
            r.SetProfilArt(1);
            r.SetAktiv(1);
            r.SetBreite(60.0);
        });
        Insert<T_VelmarBO_ProfilZulVw>([&](auto& r) {
            r.SetProfil(p);
            if (zul) zul(r);
        });
        return p;
    }
    // Builds the rows from the outside in, because each one needs the ID of its parent: maker,
    // group, series, profiles, system. The variants come last and go through the model instead of
    // plain inserts.
    void SetUp() override {
        ModuleTest::SetUp();
        const T_ID hersteller = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(hersteller); r.SetKurzbezeichnung(L"MG1"); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"MS 70"); });
        // The flags of these four profiles decide the take-over cases. BR-OL is permitted on the
        // top and left edges and as mullion and transom, but not at the bottom or on the right;
        // BR-ALLE is permitted on all four edges but neither as mullion nor as transom.
        oben = Profil(L"BR-OL", [](auto& z) { z.SetBlendrahmeno(1); z.SetBlendrahmenl(1); z.SetPfosten(1); z.SetRiegel(1); });
        alle = Profil(L"BR-ALLE", [](auto& z) { z.SetBlendrahmeno(1); z.SetBlendrahmenu(1); z.SetBlendrahmenl(1); z.SetBlendrahmenr(1); });
        // Both doublings are permitted at the top, so both can sit on the base variant's top edge.
        // Of the side edges AD-L fits only the left one and AD-R only the right one.
        doppL = Profil(L"AD-L", [](auto& z) { z.SetAufdoppl(1); z.SetAufdoppo(1); });
        doppR = Profil(L"AD-R", [](auto& z) { z.SetAufdoppr(1); z.SetAufdoppo(1); });
        for (const wchar_t* code : {L"EV-10", L"EV-20", L"EV-30"})
            Insert<T_VelmarBO_TexteEckVbHauptprofil>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetBezugkennung(code); r.SetBezeichnung(L"Ecke"); });
        // Uf value 1.4 and one track are the starting values that the round-trip test later sees
        // change to 1.7 and 3.
        system = Insert<T_VelmarBO_SerBld>([&](auto& r) {
            r.SetSerie(serie);
            r.SetKurzbezeichnung(L"BR-70");
            r.SetBezeichnung(L"Blendrahmen 70");
            r.SetAktiv(1);
            r.SetLaufspuren(1);
            r.SetUFWert(1.4);
        });
        // The stored variants, written as the model writes them.
        T_Uc_ALU_SerBlendrahmenSystem uc(&WorkSpace());
        // The system is found by series and short name, so both are set before the model loads.
        // The system row itself must already be stored at this point, as the load is asserted.
        uc.SetzeIDProfilgruppe(gruppe);
        uc.SetzeIDSerie(serie);
        uc.SetzeKurzbezeichnung(L"BR-70");
        M& m = *uc.GetModel();
        ASSERT_TRUE(m.LadeSerBldAllg());
        // The order of adding is the order in the list and in the database. The first one,
        // V-BASIS, is the base variant, which the tests address as row 0.
        for (const wchar_t* kurz : {L"V-BASIS", L"V-2", L"V-3"}) {
            auto& v = m.GetRahmenVariantenListe().Add(T_Velmar_RahmenVariante());
            v.SetKurzBez(kurz);
            v.SetBezeichnung(T_LStringW(L"Variante ") + kurz);
        }
        m.SetBezeichnung_Allg(L"Blendrahmen 70");
        T_Velmar_RahmenVariante& basis = *m.GetRahmenVariantenListe().pElement(0);
        // Edges are indexed 0 top, 1 bottom, 2 left, 3 right, and the position an edge stores is
        // its index plus one, so the left edge at index 2 has position 3. Only the top edge gets a
        // profile here; the bottom edge stays empty for the edge dialog test.
        basis.GetRahmenLagen()[0].SetProfil(oben);
        basis.GetRahmenLagen()[0].SetVerbindungLU(L"EV-10");
        // One record serves for both doublings: only the profile changes between the two adds, so
        // both are active and AD-L comes before AD-R.
        T_Velmar_RahmenAufdopplung d;
        d.SetProfil(doppL);
        d.SetAktiv(1);
        basis.GetRahmenLagen()[0].GetAufdopplungen().AddTail(d);
        d.SetProfil(doppR);
        basis.GetRahmenLagen()[0].GetAufdopplungen().AddTail(d);
        // Index 0 is the mullion, index 1 the transom. The mullion's BR-OL is also permitted as
        // transom, while the transom's BR-ALLE is not permitted as mullion, which makes the
        // take-over work in one direction and fail in the other.
        basis.GetPfostenRiegel()[0].SetProfil(oben);
        basis.GetPfostenRiegel()[0].SetVerbindungPB_O_90(L"EV-20");
        basis.GetPfostenRiegel()[1].SetProfil(alle);
        // The model refuses to write without exclusive access, so it has to be granted before the
        // update.
        ASSERT_TRUE(env->GrantExclusiveAccess());
        ASSERT_TRUE(m.UpdateSerBldAllg()) << m.GetErrors().GetEntries().size();
    }

    // Opens the module with the editor showing system BR-70. The construction safety setting is
    // made before the module starts, since it decides which tabs the editor gets and whether the
    // minimum sizes can be typed. The assertions in here end only this helper, not the calling
    // test.
    void Start(bool sicherheit = true) {
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(sicherheit);
        StartModule();
        // The outer-frame list of the series names the system and sends its load code.
        ALU_Blendrahmen::UseCase()->SetzeIDProfilgruppe(gruppe);
        ALU_Blendrahmen::UseCase()->SetzeIDSerie(serie);
        ALU_Blendrahmen::UseCase()->SetzeKurzbezeichnung(L"BR-70");
        // The series' outer-frame systems chosen in the tree, the editor shown as the list's edit does.
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        // The path names maker, group and series exactly as SetUp stored them; a changed short
        // name there leaves this lookup without a node.
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(82, L"MUSTERBAU", L"MG1", L"MS 70"));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        // The load code goes to the main model and to the outer-frame model before the list is
        // read. The series has one system, hence exactly one row, and its double click opens the
        // editor.
        MainModel().SetChanged(L"247");
        Modell().SetChanged(L"247");
        T_ListView* l = Explorer()->GetView()->GetListe();
        ASSERT_EQ(l->GetRowCount(), 1);
        ASSERT_TRUE(l->DoubleClickRow(0));
    }
    // The model shared with the open editor, so it also shows changes that are not saved yet, even
    // those made in a dialog that is still open.
    M& Modell() { return *ALU_Blendrahmen::Modell(); }
    T_Pac_ALU_BlendrahmenSysDetail* Explorer() { return main->FindSubPac<T_Pac_ALU_BlendrahmenSysDetail>(); }
    T_Pac_ALU_BlendrahmenSystem* Editor() { return main->FindSubPac<T_Pac_ALU_BlendrahmenSystem>(); }
    // Gives null as long as the editor or its general tab does not exist, which is why tests that
    // work on the page assert the pointer first.
    Tab* Allgemein() {
        auto* tab = Editor() ? Editor()->FindSubPac<T_Pac_ALU_SerBlendrSysBearbeiten>() : nullptr;
        return tab ? tab->GetView() : nullptr;
    }
    // Needs the open general tab, so Start must have run; there is no null check on the way to the
    // list.
    T_ListView* Varianten() { return Allgemein()->GetListe(); }
    // Runs a command on the variant list with the given rows. The tests use 1206 for new, 1288 for
    // duplicate, 1202 for edit, 1207 for delete, 1203 for one row up and 1204 for one row down.
    // The result is also true when the dialog opened by the command was cancelled.
    bool Befehl(int id, std::vector<int> rows = {}) { return BefehlAufListe(Varianten(), id, rows); }
    // The system's variant rows straight from the database, sorted by their stored sequence, so
    // element 0 is the base variant and a saved move shows up as a changed order.
    std::vector<T_Velmar_SerBldVariante> Gespeichert() {
        T_Error err;
        std::vector<T_Velmar_SerBldVariante> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_SerBldVariante>(WorkSpace(), {{T_Velmar_SerBldVariante::F_SerBld, system}},
                                                                          {{T_Velmar_SerBldVariante::F_Reihenfolge}}, err))
            out.push_back(*r);
        return out;
    }
    // Short names in stored order: one comparison with this list covers missing, surplus and
    // wrongly placed variants.
    Strings GespeicherteNamen() {
        Strings out;
        for (const auto& v : Gespeichert()) out.push_back(v.GetKurzBez());
        return out;
    }
    // Without a stored row this returns an empty record, so the caller's expectations fail on its
    // values instead of dereferencing nothing.
    T_Velmar_SerBld GespeichertesSystem() {
        T_Error err;
        auto r = T_RecordStore::LoadAs<T_Velmar_SerBld>(WorkSpace(), system, err);
        return r ? *r : T_Velmar_SerBld();
    }
    // The stored variant of that short name, read as the model reads it.
    T_Velmar_RahmenVariante Gelesen(const T_LStringW& kurz) {
        // A use case of its own with a fresh model: nothing pending in the open editor can get
        // into the result.
        T_Uc_ALU_SerBlendrahmenSystem uc(&WorkSpace());
        uc.SetzeIDSerie(serie);
        uc.SetzeKurzbezeichnung(L"BR-70");
        // A fatal assertion cannot be used here, because Google Test allows those only in
        // functions that return void. The same holds for the missing name below, which records a
        // failure and hands back an empty variant.
        EXPECT_TRUE(uc.GetModel()->LadeSerBldAllg());
        auto& l = uc.GetModel()->GetRahmenVariantenListe();
        for (int i = 0; i < l.GetCount(); ++i)
            if (l.pElement(i)->GetKurzBez() == kurz) return *l.pElement(i);
        ADD_FAILURE() << "no stored variant " << kurz.ToUtf8();
        return {};
    }
    static T_ListView* Liste(T_DialogWindow& w, int id) { return w.Find<T_ListView>(id); }
    // The next corner-connection chooser picks that code (the next profile chooser: ProfilWahl).
    void EckWahl(const T_LStringW& code) {
        // The code is captured by value because the handler runs only when a chooser opens, long
        // after this function has returned. Several calls in a row answer the following choosers
        // in the same order.
        Modal().AnswerDialog(L"TST_Eckverbindungen", [code](T_DialogWindow& w) { return Waehle(w.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE), code); });
    }

    // The editor shows three tabs without construction safety and six with it; a second opening
    // only renews the header.
    void TabsFolgenSicherheit(bool sicherheit, const Strings& keys) {
        // Tab titles are compared through their resource keys and as whole lists, so the order
        // counts as well as the number.
        Start(sicherheit);
        T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
        ASSERT_NE(tabs, nullptr);
        Strings titel, erwartet;
        // Tabs are counted from 1, so the last index equals the tab count.
        for (int t = 1; t <= tabs->GetTabCount(); ++t) titel.push_back(tabs->GetTab(t)->text);
        for (const auto& k : keys) erwartet.push_back(TGetResource().GetText(k));
        EXPECT_EQ(titel, erwartet);
        // The header labels put a space in front of the text.
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(3)->GetText(), L" BR-70");
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(4)->GetText(), L" Blendrahmen 70");
        // Counted before the second double click; an editor that built its tabs anew on each
        // opening would have more sub-elements afterwards.
        const size_t tabsVorher = Editor()->GetSubPacs().size();
        ASSERT_TRUE(Explorer()->GetView()->GetListe()->DoubleClickRow(0));
        EXPECT_EQ(Editor()->GetSubPacs().size(), tabsVorher) << "opened again: no tab is made twice";
        EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-2", L"V-3"}));
        // The third column says yes for the base variant only.
        EXPECT_EQ(Spalte(Varianten(), 2), (Strings{TGetResource().GetText(L"TST_JA"), TGetResource().GetText(L"TST_NEIN"),
                                                   TGetResource().GetText(L"TST_NEIN")}));
    }
    // IDs filled by SetUp. The profiles are named after their use: oben is BR-OL, alle is BR-ALLE,
    // doppL is AD-L and doppR is AD-R.
    T_ID gruppe, serie, oben, alle, doppL, doppR, system;
};

TEST_F(OuterFrame, WithoutConstructionSafetyTheEditorShowsThreeTabs) {
    // Compared with the six tabs, the ones for profiles, couplings and roller shutters are gone;
    // the remaining three keep their order.
    TabsFolgenSicherheit(false, {L"TST_Allgemein", L"TST_Fluegelsysteme", L"TST_Zusatzprofile"});
}

TEST_F(OuterFrame, WithConstructionSafetyTheEditorShowsSixTabs) {
    TabsFolgenSicherheit(true, {L"TST_Allgemein", L"TST_Profile", L"TST_Kopplungssysteme", L"TST_Rolladensysteme",
                                L"TST_Fluegelsysteme", L"TST_Zusatzprofile"});
}

// The general data go to the database as typed; the Uf value that bulk editing set meanwhile
// stays, as does the base variant's designation, which is the system's.
TEST_F(OuterFrame, GeneralDataRoundTripKeepsTheUfValue) {
    Start();
    Tab* t = Allgemein();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->GetText(), L"Blendrahmen 70");
    // Bulk editing of another session changes the Uf value while the page is open.
    auto zweite = env->OpenSecondConnection();
    T_Error err;
    // The page was loaded with 1.4 and the database now holds 1.7. A save that wrote back
    // everything it had loaded would return the value to 1.4. The statement needs no condition
    // because the fixture stores a single system.
    ASSERT_TRUE(zweite->Execute("UPDATE ALU_SERBLD SET UF_WERT = 1.7", {}, err));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->Type(L"Blendrahmen 70 neu"));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_ONLINE)->Type(L"online-70"));
    // The track count can be typed only while the multi-track box is ticked, so the box comes
    // first and the edit is then checked to be writable.
    ASSERT_TRUE(t->Get<T_CheckBox>(Tab::ID_GEHRUNGFALZ)->Check(true));
    ASSERT_TRUE(t->Get<T_CheckBox>(Tab::ID_MEHRLAEUFIG)->Check(true));
    EXPECT_FALSE(t->Get<T_Edit>(Tab::ID_LAUFSPUREN)->IsReadOnly());
    // The answer must be waiting before the 5 is typed, as the message opens during the input. The
    // refused 5 leaves the edit usable, and 3, inside the range, is accepted.
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    EXPECT_FALSE(t->Get<T_Edit>(Tab::ID_LAUFSPUREN)->Type(L"5")) << "one to four tracks";
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_LAUFSPUREN)->Type(L"3"));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_MINBREITE)->Type(L"420"));
    ASSERT_TRUE(t->Get<T_ComboBox>(Tab::ID_STDVERWENDUNG)->Choose(2));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_MINWINKEL)->Type(L"30"));
    t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    // Read once from the database after the save, so the checks below see stored values and not
    // what the page displays.
    const T_Velmar_SerBld s = GespeichertesSystem();
    EXPECT_EQ(s.GetBezeichnung(), L"Blendrahmen 70 neu");
    EXPECT_EQ(s.GetOnline(), L"online-70");
    EXPECT_EQ(s.GetGehrungFalz(), 1);
    EXPECT_EQ(s.GetRahmenmehrLfg(), 1);
    EXPECT_EQ(s.GetLaufspuren(), 3);
    EXPECT_DOUBLE_EQ(s.GetMinRahmenBreite(), 420.0);
    EXPECT_EQ(s.GetStandardverwendung(), 2);
    EXPECT_DOUBLE_EQ(s.GetGehrungKleinsterWinkel(), 30.0);
    EXPECT_DOUBLE_EQ(s.GetUFWert(), 1.7) << "the bulk-edited Uf value is kept";
    // Only the system's designation was typed, yet the base variant's row carries it too: element
    // 0 of the stored sequence is the base variant.
    EXPECT_EQ(Gespeichert().at(0).GetBezeichnung(), L"Blendrahmen 70 neu") << "the base variant's designation is the system's";
    EXPECT_EQ(s.GetKurzbezeichnung(), L"BR-70");
    EXPECT_TRUE(t->Get<T_Edit>(Tab::ID_KURZBEZ)->IsReadOnly()) << "the short name only in the maker's own installation";

    // A single-track frame has one track again.
    ASSERT_TRUE(t->Get<T_CheckBox>(Tab::ID_MEHRLAEUFIG)->Check(false));
    EXPECT_TRUE(t->Get<T_Edit>(Tab::ID_LAUFSPUREN)->IsReadOnly());
    t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_EQ(GespeichertesSystem().GetLaufspuren(), 1);
    EXPECT_EQ(GespeichertesSystem().GetRahmenmehrLfg(), 0);
}

// A system that never set its tracks holds 0, which the edit shows. Made multi-track, it runs on
// one track at least: a save that leaves it on 0 tracks is refused and writes nothing.
TEST_F(OuterFrame, AMultiTrackFrameIsRefusedOnZeroTracks) {
    T_Error err;
    // Done before Start so that the editor loads the 0. Typing is limited to one to four tracks,
    // so a 0 gets into the page only from the stored data, and the check at saving is what catches
    // it.
    ASSERT_TRUE(WorkSpace().Execute("UPDATE ALU_SERBLD SET LAUFSPUREN = 0, RAHMEN_MEHRLFG = 0", {}, err));
    Start();
    Tab* t = Allgemein();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Get<T_Edit>(Tab::ID_LAUFSPUREN)->GetText(), L"0");
    ASSERT_TRUE(t->Get<T_CheckBox>(Tab::ID_MEHRLAEUFIG)->Check(true));
    // A second, valid change is pending as well, which shows that the refused save does not store
    // part of the page.
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_ONLINE)->Type(L"online-70"));
    // Taken after the input and before the save: page input alone must not have reached the
    // database, and the comparison below covers the whole content instead of single fields.
    const std::string before = DatabaseContent(WorkSpace());
    Modal().AnswerMessage(L"ALU_MSG_LAUFSPUREN_MEHRLAEUFIG", T_MessageBox::ResOk);
    TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), before);
    // The refusal kept the input. With 2 tracks the same page is saved, and the online text typed
    // before the refusal arrives with it.
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_LAUFSPUREN)->Type(L"2"));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_EQ(GespeichertesSystem().GetLaufspuren(), 2);
    EXPECT_EQ(GespeichertesSystem().GetRahmenmehrLfg(), 1);
    EXPECT_EQ(GespeichertesSystem().GetOnline(), L"online-70");
}

// Without construction safety the minimum sizes are shown but cannot be typed.
TEST_F(OuterFrame, MinimumSizesNeedConstructionSafety) {
    // The designation is checked too, to show that the page as a whole is not locked, only the
    // minimum sizes.
    Start(false);
    EXPECT_TRUE(Allgemein()->Get<T_Edit>(Tab::ID_MINBREITE)->IsReadOnly());
    EXPECT_TRUE(Allgemein()->Get<T_Edit>(Tab::ID_MINHOEHE)->IsReadOnly());
    EXPECT_FALSE(Allgemein()->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->IsReadOnly());
}

// New, duplicate, edit, delete and move in the variant list: the dialog's confirmation stores
// its variant; deletions and moves wait for the page's save.
TEST_F(OuterFrame, VariantsNewDuplicateEditDeleteMove) {
    Start();
    // New: the short name is required, then stored with the variant at once.
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) {
        // A new variant already has its rows when the dialog opens: four edges and two positions
        // for mullion and transom. Only the designation is typed, so confirming runs into the
        // missing short name.
        EXPECT_FALSE(w.Find<T_Edit>(VDlg::ID_KURZBEZ)->IsReadOnly());
        EXPECT_EQ(Liste(w, VDlg::ID_RAHMEN)->GetRowCount(), 4);
        EXPECT_EQ(Liste(w, VDlg::ID_PFOSTEN)->GetRowCount(), 2);
        return Tippe(w, VDlg::ID_BEZEICHNUNG, L"Neue Variante");
    });
    Modal().AnswerMessage(L"MAT_BEZEICHNUNG_FEHLT", T_MessageBox::ResOk);
    // The refused confirmation leaves the dialog to be answered once more; this second answer
    // cancels it.
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Befehl(1206));
    // Proves that the message and both dialog answers were really used; an answer left over would
    // otherwise turn up in a later step.
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-2", L"V-3"})) << "cancelled: the prepared variant goes";
    EXPECT_EQ(GespeicherteNamen(), (Strings{L"V-BASIS", L"V-2", L"V-3"}));

    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) {
        return Tippe(w, VDlg::ID_KURZBEZ, L"V-4") && Tippe(w, VDlg::ID_BEZEICHNUNG, L"Vierte");
    });
    ASSERT_TRUE(Befehl(1206));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-2", L"V-3", L"V-4"}));
    // The new variant is appended behind the three existing ones and its row, index 3, is
    // selected.
    EXPECT_EQ(Varianten()->GetSelection(), std::vector<int>{3});
    EXPECT_EQ(GespeicherteNamen(), (Strings{L"V-BASIS", L"V-2", L"V-3", L"V-4"}));
    // A new variant has its four edges and two positions stored with it.
    EXPECT_EQ(Gelesen(L"V-4").GetRahmenLagen().size(), 4u);

    // Duplicate of the base variant: an empty short name to fill, a name of another variant
    // (in another case) refused; then a copy with the base's edges and doublings.
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(VDlg::ID_KURZBEZ)->GetText(), L"");
        // The stored name is V-2, so v-2 differs only in case and must still count as taken. The
        // next queued answer then supplies a free name.
        return Tippe(w, VDlg::ID_KURZBEZ, L"v-2");
    });
    Modal().AnswerMessage(L"ALU_BEZEICHNUNG_EXIST", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) { return Tippe(w, VDlg::ID_KURZBEZ, L"V-KOPIE"); });
    ASSERT_TRUE(Befehl(1288, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_Velmar_RahmenVariante kopie = Gelesen(L"V-KOPIE"), basis = Gelesen(L"V-BASIS");
    // The copy must own its rows down to the doublings: the same content under new IDs. With
    // shared IDs, an edit of the copy would reach the base variant.
    EXPECT_NE(kopie.GetID(), basis.GetID());
    EXPECT_EQ(kopie.GetRahmenLagen()[0].GetProfil(), oben);
    ASSERT_EQ(kopie.GetRahmenLagen()[0].GetAufdopplungen().size(), 2u);
    EXPECT_NE(kopie.GetRahmenLagen()[0].GetAufdopplungen()[0].GetID(), basis.GetRahmenLagen()[0].GetAufdopplungen()[0].GetID());
    EXPECT_EQ(kopie.GetPfostenRiegel()[0].GetVerbindungPB_O_90(), L"EV-20");

    // Edit: the short name stays; the base variant's designation is the system's.
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(VDlg::ID_KURZBEZ)->IsReadOnly());
        return Tippe(w, VDlg::ID_BEZEICHNUNG, L"Basis neu");
    });
    ASSERT_TRUE(Befehl(1202, {0}));
    // Confirming the base variant changes the designation on the page and in the stored system at
    // once, without a save of the page.
    EXPECT_EQ(Allgemein()->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->GetText(), L"Basis neu");
    EXPECT_EQ(GespeichertesSystem().GetBezeichnung(), L"Basis neu");

    // Rows 1 and 3 of five go (3 first); row 1 then holds the former row 2. The base variant
    // neither goes nor moves, and nothing moves above it.
    Varianten()->SetFocus();
    // Whether a command is enabled follows the selection: row 0 cannot be deleted, and row 1
    // cannot move up because it would take the base variant's place.
    Varianten()->SelectRows({0});
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1207));
    Varianten()->SelectRows({1});
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1203));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // The list is V-BASIS, V-2, V-3, V-4, V-KOPIE, so V-2 and V-4 go. If row 1 went first, V-KOPIE
    // would slide to index 3 and be deleted in place of V-4.
    ASSERT_TRUE(Befehl(1207, {1, 3}));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-3", L"V-KOPIE"}));
    EXPECT_EQ(Varianten()->GetSelection(), std::vector<int>{1});
    // Moves V-3 from row 1 down to row 2, behind V-KOPIE.
    ASSERT_TRUE(Befehl(1204, {1}));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-KOPIE", L"V-3"}));
    EXPECT_EQ(GespeicherteNamen(), (Strings{L"V-BASIS", L"V-2", L"V-3", L"V-4", L"V-KOPIE"})) << "not saved yet";
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1214)) << "unsaved changes";
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    // The page's save now carries out both deletions and the move together, while the new variants
    // had been stored by their own dialogs.
    EXPECT_EQ(GespeicherteNamen(), (Strings{L"V-BASIS", L"V-KOPIE", L"V-3"}));
}

// Confirming a variant stores that variant only: the list's unsaved deletion and move stay
// unsaved (and are still there to be saved).
TEST_F(OuterFrame, AVariantsConfirmationLeavesTheListsPendingChanges) {
    Start();
    // Moves V-3 above V-2, so the list and the stored order differ from here on.
    ASSERT_TRUE(Befehl(1203, {2}));
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-3", L"V-2"}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // Row 2 is V-2 after the move. It leaves the list but stays in the database until the page is
    // saved.
    ASSERT_TRUE(Befehl(1207, {2}));
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) { return Tippe(w, VDlg::ID_BEZEICHNUNG, L"Dritte neu"); });
    // Row 1 of the list is now V-3, whereas the second stored variant is still V-2. The
    // confirmation therefore has to write to the variant's own row; going by list position would
    // rename V-2.
    ASSERT_TRUE(Befehl(1202, {1}));
    EXPECT_EQ(GespeicherteNamen(), (Strings{L"V-BASIS", L"V-2", L"V-3"})) << "the move and the deletion wait for the page's save";
    EXPECT_EQ(Gelesen(L"V-3").GetBezeichnung(), L"Dritte neu");
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"V-BASIS", L"V-3"}));
    // Reading V-3 did not disturb the editor's pending work: the save stores the deletion and
    // keeps the designation confirmed before.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_EQ(GespeicherteNamen(), (Strings{L"V-BASIS", L"V-3"}));
    EXPECT_EQ(Gelesen(L"V-3").GetBezeichnung(), L"Dritte neu");
}

// A variant without a short name is never stored, whoever asks.
TEST_F(OuterFrame, AVariantWithoutShortNameIsRefused) {
    Start();
    M& m = Modell();
    ASSERT_TRUE(m.LadeSerBldAllg());
    // The list takes ownership of the empty variant, which lands at index 3 behind the three
    // loaded ones. This goes past the dialog, so the refusal has to come from the model itself.
    m.GetRahmenVariantenListe().AddTail(std::make_unique<T_Velmar_RahmenVariante>());
    EXPECT_FALSE(m.UpdateRahmenVariante(3));
    ASSERT_FALSE(m.GetErrors().GetEntries().empty());
    // The model reports the same text key that the dialog shows for a missing short name.
    EXPECT_EQ(m.GetErrors().GetEntries().front().text, L"MAT_BEZEICHNUNG_FEHLT");
    EXPECT_EQ(GespeicherteNamen(), (Strings{L"V-BASIS", L"V-2", L"V-3"}));
}

// A copy of the series takes its outer-frame systems along with everything they own; the sash
// permissions name the copy's own sash variants; the source stays as it was.
TEST_F(OuterFrame, ACopyOfTheSeriesTakesItsSystemsAlong) {
    // A sash system with one variant in the same series, so that the permission set below has
    // something to name that the copy has to replace with its own.
    const T_ID flg = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"FL-1"); });
    const T_ID flgVar = Insert<T_VelmarBO_FluegelrahmenVariante>([&](auto& r) { r.SetSerFlg(flg); r.SetKurzBez(L"FV-1"); });
    Start();
    M& m = Modell();
    ASSERT_TRUE(m.LadeSerBldAllg());
    m.GetRahmenVariantenListe().pElement(1)->SetZulFlgsystem({flg, flgVar}, true);
    m.ZulProfile().Add().SetProfil(oben);
    // The variants and the sash permission go with the general save; the permitted profiles are a
    // part of their own and need the second call.
    ASSERT_TRUE(m.UpdateSerBldAllg());
    ASSERT_TRUE(m.UpdatePart(m.ZulProfile()));
    T_Error err;
    // Counts the rows of all tables whose name starts with one of the two prefixes; rfind with
    // position 0 is a starts-with test. Tables come from the definitions, so one added under these
    // prefixes is counted without a change here. The local alle hides the fixture's profile ID of
    // that name.
    const auto zaehlen = [&] {
        int64_t n = 0, alle = 0;
        for (const T_TableDef* def : AllTableDefs())
            if (std::string_view(def->table).rfind("ALU_SERBLD", 0) == 0 || std::string_view(def->table).rfind("ALU_SERFLG", 0) == 0) {
                EXPECT_TRUE(T_RecordStore::Count(WorkSpace(), *def, {}, n, err));
                alle += n;
            }
        return alle;
    };
    const int64_t vorher = zaehlen();
    ASSERT_TRUE(T_ALU_SerieSaveAsControler::Instance().SerieSpeichernUnter(gruppe, serie, L"MS 70 K", L"Kopie"));
    // The count covers the whole database, not one series. It doubles exactly because all frame
    // and sash systems stored so far belong to the copied series.
    EXPECT_EQ(zaehlen(), 2 * vorher) << "every row of the systems once more";
    auto kopie = T_VelmarBO_SerienAllg::Select(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"MS 70 K")}}, {}, err);
    ASSERT_EQ(kopie.size(), 1u);
    T_Uc_ALU_SerBlendrahmenSystem uc(&WorkSpace());
    // The copied system keeps the short name BR-70, so only the series ID tells it from the
    // source.
    uc.SetzeIDSerie(kopie.front()->GetKid());
    uc.SetzeKurzbezeichnung(L"BR-70");
    ASSERT_TRUE(uc.GetModel()->LadeSerBldAllg());
    M& k = *uc.GetModel();
    EXPECT_NE(k.GibIDSerBld(), system);
    ASSERT_EQ(k.GetRahmenVariantenListe().GetCount(), 3);
    const T_Velmar_RahmenVariante& basis = *k.GetRahmenVariantenListe().pElement(0);
    EXPECT_EQ(basis.GetRahmenLagen()[0].GetProfil(), oben);
    ASSERT_EQ(basis.GetRahmenLagen()[0].GetAufdopplungen().size(), 2u);
    // In a doubling this field holds the ID of the edge it belongs to, unlike in an edge, where it
    // is the position. After copying it must point to the copied edge and not to the source's.
    EXPECT_EQ(basis.GetRahmenLagen()[0].GetAufdopplungen()[0].GetLage(), basis.GetRahmenLagen()[0].GetID());
    EXPECT_EQ(basis.GetPfostenRiegel()[0].GetVerbindungPB_O_90(), L"EV-20");
    EXPECT_EQ(k.ZulProfile().Count(), 1);
    // The copied sash system is looked up through the new series, to compare its ID with the one
    // named in the permission.
    auto flgKopie = T_VelmarBO_SerFlg::Select(WorkSpace(), {{"Serie", kopie.front()->GetKid()}}, {}, err);
    ASSERT_EQ(flgKopie.size(), 1u);
    const auto& zul = k.GetRahmenVariantenListe().pElement(1)->GetZulFlgsysteme();
    ASSERT_EQ(zul.size(), 1u);
    EXPECT_EQ(zul[0].GetSerFlg(), flgKopie.front()->GetKid()) << "the copy's own sash system";
    EXPECT_NE(zul[0].GetFlgVariante(), flgVar);
    // The source as it was.
    EXPECT_EQ(Gelesen(L"V-2").GetZulFlgsysteme().at(0).GetFlgVariante(), flgVar);
}

// Take-over in the variant dialog: an edge onto the edges where its profile is permitted (its
// doublings only where they are permitted), the mullion onto the transom and back; a target that
// does not permit the source's profile stays as it was; the source is one chosen row.
TEST_F(OuterFrame, TakeOverCases) {
    const struct {
        const char* name;
        // True works on the edge list and its take-over command, false on the mullion and transom
        // list and its own.
        bool kanten;
        std::vector<int> ziele;   // rows selected in the variant dialog
        std::vector<int> quelle;  // rows chosen in the take-over dialog
        // Gets the variant as it was before the dialog, then the one in the model after the
        // take-over while the dialog is still open.
        std::function<void(const T_Velmar_RahmenVariante&, const T_Velmar_RahmenVariante&)> pruefe;
    } faelle[] = {
        {"top onto left and right: left permits it, right does not", true, {2, 3}, {0},
         [&](const T_Velmar_RahmenVariante& vorher, const T_Velmar_RahmenVariante& v) {
             // BR-OL is permitted on the left, so profile and connection arrive there. Of the two
             // doublings only AD-L is permitted on the left. The right edge permits no BR-OL and
             // must be equal to its old state as a whole.
             const auto& links = v.GetRahmenLagen()[2];
             EXPECT_EQ(links.GetProfil(), oben);
             EXPECT_EQ(links.GetVerbindungLU(), L"EV-10");
             EXPECT_EQ(links.GetLage(), 3) << "the edge keeps its position";
             ASSERT_EQ(links.GetAufdopplungen().size(), 1u) << "the right-only doubling is left out";
             EXPECT_EQ(links.GetAufdopplungen()[0].GetProfil(), doppL);
             EXPECT_TRUE(v.GetRahmenLagen()[3] == vorher.GetRahmenLagen()[3]);
         }},
        {"no source chosen", true, {2, 3}, {},
         [](const T_Velmar_RahmenVariante& vorher, const T_Velmar_RahmenVariante& v) { EXPECT_TRUE(v == vorher); }},
        {"two sources chosen", true, {2}, {0, 1},
         [](const T_Velmar_RahmenVariante& vorher, const T_Velmar_RahmenVariante& v) { EXPECT_TRUE(v == vorher); }},
        {"mullion onto the transom, which permits its profile", false, {1}, {0},
         [&](const T_Velmar_RahmenVariante&, const T_Velmar_RahmenVariante& v) {
             EXPECT_EQ(v.GetPfostenRiegel()[1].GetProfil(), oben);
             EXPECT_EQ(v.GetPfostenRiegel()[1].GetVerbindungPB_O_90(), L"EV-20");
             // Only the content is taken over: the transom stays at position 2 and does not become
             // a second mullion.
             EXPECT_EQ(v.GetPfostenRiegel()[1].GetLage(), 2);
         }},
        {"transom onto the mullion, which does not permit its profile: the mullion keeps its own", false, {0}, {1},
         [](const T_Velmar_RahmenVariante& vorher, const T_Velmar_RahmenVariante& v) {
             EXPECT_TRUE(v.GetPfostenRiegel()[0] == vorher.GetPfostenRiegel()[0]);
         }},
    };
    Start();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A copy, not a reference, since the take-over changes the element in the model. Each case
        // starts from the same state because the previous one was cancelled.
        const T_Velmar_RahmenVariante vorher = *Modell().GetRahmenVariantenListe().pElement(0);
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            T_ListView* l = Liste(w, f.kanten ? VDlg::ID_RAHMEN : VDlg::ID_PFOSTEN);
            l->SetFocus();
            EXPECT_TRUE(l->SelectRows(f.ziele));
            // Queued inside the outer handler because this dialog opens on top of the variant
            // dialog. With no source rows the handler confirms whatever the selection call
            // returns, so that case really confirms an empty choice.
            Modal().AnswerDialog(L"TST_LEER", [&](T_DialogWindow& q) { return Liste(q, 2)->SelectRows(f.quelle) || f.quelle.empty(); });
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(f.kanten ? 1943 : 1946));
            // Must run before the handler returns, as the cancel that follows puts the old variant
            // back.
            f.pruefe(vorher, *Modell().GetRahmenVariantenListe().pElement(0));
            return false;  // cancelled: the variant as it was
        });
        ASSERT_TRUE(Befehl(1202, {0}));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_TRUE(*Modell().GetRahmenVariantenListe().pElement(0) == vorher) << "the cancel restores the variant";
    }
}

// The edge dialog: profile and corner connections chosen, two doublings added and one moved;
// confirmed with the variant they are stored; a cancelled edge dialog changes nothing.
TEST_F(OuterFrame, EdgesAndDoublingsAreEditedAndStored) {
    using E = T_Pac_View_ALU_BlendrSysLageRahmen;
    using D = T_Pac_View_ALU_BlendrSysAufdopplung;
    Start();
    // Queues the answer for one doubling dialog, to be called before each add command. Profile and
    // mounting position are captured by value, because the handler runs later, when the command
    // opens the dialog.
    auto doppelung = [this](const T_LStringW& profil, int montage) {
        Modal().AnswerDialog(L"GRD_AUFDOPPELUNG", [this, profil, montage](T_DialogWindow& d) {
            // The two choosers are answered in advance, as each opens inside the click that
            // follows.
            ProfilWahl(profil);
            EckWahl(L"EV-30");
            EXPECT_TRUE(d.Find<T_PushButton>(D::ID_PROFIL)->Click());
            EXPECT_TRUE(d.Find<T_PushButton>(D::ID_LU)->Click());
            // With 32 entries, the 31 used for the second doubling is the last one, counted from
            // 0.
            EXPECT_EQ(d.Find<T_ComboBox>(D::ID_MONTAGE)->GetEntries().size(), 32u);
            return d.Find<T_ComboBox>(D::ID_MONTAGE)->Choose(montage);
        });
    };
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
        // A cancelled edge dialog after a profile, a connection and a doubling: all as before.
        Modal().AnswerDialog(L"GRD_BLENDRAHMEN_UNTEN", [&](T_DialogWindow& e) {
            EXPECT_TRUE(e.Find<T_CheckBox>(E::ID_WAAGRECHT)->IsShown()) << "the bottom edge has the horizontal flag";
            ProfilWahl(L"BR-ALLE");
            EXPECT_TRUE(e.Find<T_PushButton>(E::ID_PROFIL)->Click());
            doppelung(L"AD-L", 3);
            e.Find<T_ListView>(E::ID_LISTE)->SetFocus();
            // The command adds a doubling to the edge shown in the dialog. The row appears there
            // at once, but the variant must not keep it after the cancel.
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1947));
            EXPECT_EQ(e.Find<T_ListView>(E::ID_LISTE)->GetRowCount(), 1);
            return false;
        });
        Liste(w, VDlg::ID_RAHMEN)->SetFocus();
        EXPECT_TRUE(Liste(w, VDlg::ID_RAHMEN)->DoubleClickRow(1));
        // Read from the model while the variant dialog is still open, so this checks the cancel of
        // the inner dialog and not that of the outer one.
        const T_Velmar_RahmenLage& unten = Modell().GetRahmenVariantenListe().pElement(0)->GetRahmenLagen()[1];
        EXPECT_TRUE(unten.GetProfil().IsNull());
        EXPECT_TRUE(unten.GetAufdopplungen().empty());

        Modal().AnswerDialog(L"GRD_BLENDRAHMEN_UNTEN", [&](T_DialogWindow& e) {
            // Confirming without a profile is refused.
            Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
            // The refused confirmation leaves the dialog open, and the rest of the handler goes on
            // filling in the same dialog.
            EXPECT_FALSE(e.TryConfirm());
            ProfilWahl(L"BR-ALLE");
            // Two connections are queued for the two clicks: the first click gets EV-10, the
            // second EV-20.
            EckWahl(L"EV-10");
            EckWahl(L"EV-20");
            EXPECT_TRUE(e.Find<T_PushButton>(E::ID_PROFIL)->Click());
            EXPECT_TRUE(e.Find<T_PushButton>(E::ID_LU)->Click());
            EXPECT_TRUE(e.Find<T_PushButton>(E::ID_RO)->Click());
            EXPECT_TRUE(e.Find<T_CheckBox>(E::ID_WAAGRECHT)->Check(true));
            T_ListView* l = e.Find<T_ListView>(E::ID_LISTE);
            l->SetFocus();
            doppelung(L"AD-L", 3);
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1947));
            doppelung(L"AD-R", 31);
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1947));
            // The doubling added last is selected, so the move command after it lifts AD-R from
            // row 1 to row 0, ahead of AD-L.
            EXPECT_EQ(l->GetSelection(), std::vector<int>{1});
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1949));
            EXPECT_EQ(Spalte(l, 0), (Strings{L"AD-R", L"AD-L"}));
            return true;
        });
        EXPECT_TRUE(Liste(w, VDlg::ID_RAHMEN)->DoubleClickRow(1));
        EXPECT_EQ(Liste(w, VDlg::ID_RAHMEN)->GetRow(1).GetColumnText(1), L"BR-ALLE");
        return true;
    });
    ASSERT_TRUE(Befehl(1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    // The edge is copied because the variant returned by Gelesen is a temporary that ends with
    // this statement.
    const T_Velmar_RahmenLage unten = Gelesen(L"V-BASIS").GetRahmenLagen()[1];
    EXPECT_EQ(unten.GetProfil(), alle);
    EXPECT_EQ(unten.GetVerbindungLU(), L"EV-10");
    EXPECT_EQ(unten.GetVerbindungRO(), L"EV-20");
    EXPECT_EQ(unten.GetWaagrecht(), 1);
    ASSERT_EQ(unten.GetAufdopplungen().size(), 2u);
    // The mounting position must travel with its doubling: AD-R was added second with 31, moved to
    // the front and still has 31.
    EXPECT_EQ(unten.GetAufdopplungen()[0].GetProfil(), doppR);
    EXPECT_EQ(unten.GetAufdopplungen()[0].GetMontageposition(), 31);
    EXPECT_EQ(unten.GetAufdopplungen()[1].GetProfil(), doppL);
    EXPECT_EQ(unten.GetAufdopplungen()[1].GetVerbindungLU(), L"EV-30");
    // The dialog handler never set the active flag, so a new doubling starts active by itself.
    EXPECT_EQ(unten.GetAufdopplungen()[1].GetAktiv(), 1);
}

// The twelve connections of the transom, each through the chooser in its slot, stored as chosen.
TEST_F(OuterFrame, TheTwelveConnectionsOfATransom) {
    using P = T_Pac_View_ALU_BlendrSysLagePfoRieg;
    Start();
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
        Modal().AnswerDialog(L"TST_RIEGEL", [&](T_DialogWindow& p) {
            EXPECT_EQ(p.Find<T_Label>(P::ID_LABEL_PB)->GetText(), TGetResource().GetText(L"TST_RIEGELANBLENDRAHMEN"));
            // Even slots get EV-10 and odd ones EV-20, so neighbouring slots differ and a code
            // that lands one slot off is noticed.
            for (int slot = 0; slot < 12; ++slot) {
                EckWahl(slot % 2 ? L"EV-20" : L"EV-10");
                EXPECT_TRUE(p.Find<T_PushButton>(P::kKnoepfe[slot])->Click());
            }
            return true;
        });
        Liste(w, VDlg::ID_PFOSTEN)->SetFocus();
        // The result of the double click is also the answer to the variant dialog: if the transom
        // dialog could not be opened, the variant is not confirmed.
        return Liste(w, VDlg::ID_PFOSTEN)->DoubleClickRow(1);
    });
    ASSERT_TRUE(Befehl(1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    // Copied for the same reason as any part of a temporary: the variant read here does not
    // outlive the statement.
    const T_Velmar_PfostenRiegel r = Gelesen(L"V-BASIS").GetPfostenRiegel()[1];
    EXPECT_EQ(r.GetProfil(), alle) << "the profile stays";
    // Slot order: per joint U 90, O 90, U not 90, O not 90.
    for (auto [feld, code] : {std::pair{r.GetVerbindungPB_U_90(), L"EV-10"}, std::pair{r.GetVerbindungPB_O_90(), L"EV-20"},
                              std::pair{r.GetVerbindungPB_U_not90(), L"EV-10"}, std::pair{r.GetVerbindungPB_O_not90(), L"EV-20"},
                              std::pair{r.GetVerbindungPR_U_90(), L"EV-10"}, std::pair{r.GetVerbindungPR_O_90(), L"EV-20"},
                              std::pair{r.GetVerbindungPR_U_not90(), L"EV-10"}, std::pair{r.GetVerbindungPR_O_not90(), L"EV-20"},
                              std::pair{r.GetVerbindungPK_U_90(), L"EV-10"}, std::pair{r.GetVerbindungPK_O_90(), L"EV-20"},
                              std::pair{r.GetVerbindungPK_U_not90(), L"EV-10"}, std::pair{r.GetVerbindungPK_O_not90(), L"EV-20"}})
        EXPECT_EQ(feld, T_LStringW(code));
}

// Without the exclusive edit access every write is refused and says why; nothing is stored.
TEST_F(OuterFrame, EveryWriteIsRefusedWithoutExclusiveAccess) {
    Start();
    // Access is taken away only after Start, since SetUp needed it to store the variants.
    TGetProfUserManager().SetExclusiveAccess(false);
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
    T_Error err;
    std::vector<T_Row> vorher, nachher;
    // One row that sums up the state: number and designations of the variants, number of systems
    // and number of permitted profiles. An attempted write that got through would change one of
    // these columns, for example a designation that now reads "ohne Zugriff".
    const std::string alles = "SELECT (SELECT COUNT(*) FROM ALU_SERBLD_VARIANTE), (SELECT GROUP_CONCAT(BEZEICHNUNG) FROM ALU_SERBLD_VARIANTE), "
                              "(SELECT COUNT(*) FROM ALU_SERBLD), (SELECT COUNT(*) FROM ALU_SERBLD_ZULPROF)";
    ASSERT_TRUE(WorkSpace().Query(alles, {}, vorher, err));
    M& m = Modell();
    const struct {
        const char* name;
        // Tries one write and returns whether it went through, so the loop can expect false for
        // each case.
        std::function<bool()> schreibe;
    } faelle[] = {
        {"the variant dialog's confirmation", [&] {
             Modal().AnswerDialog(L"ALU_RAHMENVARI", [this](T_DialogWindow& w) {
                 EXPECT_TRUE(Tippe(w, VDlg::ID_BEZEICHNUNG, L"ohne Zugriff"));
                 Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
                 // The refusal is checked here, inside the dialog; the handler then cancels to
                 // close it.
                 EXPECT_FALSE(w.TryConfirm()) << "the dialog stays open";
                 return false;
             });
             EXPECT_TRUE(Befehl(1202, {1}));
             // The edit command itself succeeds because the dialog did open, so its result says
             // nothing about the write. The fixed false fits the case to the loop's common
             // expectation.
             return false;
         }},
        {"the general tab's save", [&] { return m.UpdateSerBldAllg(); }},
        {"one variant", [&] { return m.UpdateRahmenVariante(1); }},
        {"a permission", [&] {
             // The new permission exists only in the model; the part's update is the write under
             // test.
             m.ZulProfile().Add().SetProfil(oben);
             return m.UpdatePart(m.ZulProfile());
         }},
        {"deleting the system", [&] { return ALU_Blendrahmen::UseCase()->LoescheSerieBlendrahmen(system, err); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Cleared for each case so that errors from the one before are not carried along.
        m.GetErrors().Clear();
        err.Clear();
        EXPECT_FALSE(f.schreibe());
        EXPECT_TRUE(Modal().AllAnswered());
    }
    ASSERT_TRUE(WorkSpace().Query(alles, {}, nachher, err));
    EXPECT_EQ(nachher, vorher);
    // The explorer offers neither delete nor save as.
    Explorer()->GetView()->GetListe()->SetFocus();
    // The system's row is selected first, so that the missing access and not an empty selection
    // accounts for the disabled commands.
    Explorer()->GetView()->GetListe()->SelectRows({0});
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1201));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1212));
}

// A new frame profile is placed in the outer-frame systems of the group's series, a glazing
// bead is not; the activation switches it there too when asked to.
TEST_F(OuterFrame, PlacementAndActivationReachTheOuterFrameSystems) {
    const T_ID neu = Profil(L"BR-NEU", [](auto& z) { z.SetBlendrahmenu(1); });
    const T_ID leiste = Profil(L"GL-NEU", [](auto& z) { z.SetGlaslinnen(1); });
    T_Error err;
    // Three results: -1 when the system has no row for the profile, otherwise the row's active
    // flag, 0 or 1. The -1 keeps "not placed" apart from "placed but inactive".
    auto zeile = [&](const T_ID& p) {
        auto rows = T_VelmarBO_SerBldZulProf::Select(WorkSpace(), {{"SerBld", system}, {"Profil", p}}, {}, err);
        return rows.empty() ? -1 : rows.front()->GetRecord().GetAktiv();
    };
    ASSERT_TRUE(ALU_Platzierung::Platzieren(WorkSpace(), gruppe, neu, 1, ALU_Platzierung::kAnlegen, false, err));
    // Runs the same placement for the glazing bead, which succeeds but creates no row in the
    // outer-frame system, as it has no frame usage.
    ASSERT_TRUE(ALU_Platzierung::Platzieren(WorkSpace(), gruppe, leiste, 2, ALU_Platzierung::kAnlegen, false, err));
    EXPECT_EQ(zeile(neu), 1);
    EXPECT_EQ(zeile(leiste), -1);
    // The pair holds the series and its tick, here 0. The optional last argument stands for box 5
    // and is left out, so the outer-frame systems are not touched.
    ASSERT_TRUE(ALU_Platzierung::AktivInSerien(WorkSpace(), neu, {{serie, 0}}, err));
    EXPECT_EQ(zeile(neu), 1) << "without box 5 the systems keep their state";
    ASSERT_TRUE(ALU_Platzierung::AktivInSerien(WorkSpace(), neu, {{serie, 0}}, err, true));
    EXPECT_EQ(zeile(neu), 1) << "an unticked series leaves its systems as they are, also with box 5";
    // Placing with construction safety replaces the existing row: there is still one row, and its
    // active flag falls from 1 to 0.
    ASSERT_TRUE(ALU_Platzierung::Platzieren(WorkSpace(), gruppe, neu, 1, ALU_Platzierung::kAnlegen, true, err));
    EXPECT_EQ(T_VelmarBO_SerBldZulProf::Select(WorkSpace(), {{"Profil", neu}}, {}, err).size(), 1u) << "placed again: one row";
    EXPECT_EQ(zeile(neu), 0) << "under construction safety the new row starts inactive";
    // Only a ticked series together with box 5 reaches the row, which turns from 0 to 1. Starting
    // from the inactive row makes the change visible.
    ASSERT_TRUE(ALU_Platzierung::AktivInSerien(WorkSpace(), neu, {{serie, 1}}, err, true));
    EXPECT_EQ(zeile(neu), 1) << "with box 5 a ticked series activates its systems";
}

}  // namespace
