/*
 * Runs the compound-sash editor the way a user would and checks what ends up in the database. The
 * fixture seeds one series with a system of art 2, and Start opens the editor on it. Each test
 * then sends numbered commands, and the dialogs these open are answered by handlers handed to
 * Modal() beforehand, nested where one dialog opens another. A modal command returns only after
 * its dialogs have closed, so a handler has to be registered before the command that needs it.
 * Results are read back from storage through Gelesen, Systeme, Zeilen or a DatabaseContent
 * snapshot, and the seeded ids are the state the tests share.
 */
#include "module/choosers/XListen.h"
#include "module/series/SerienInhalt.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "module/systems/sash/VbFluegelrahmenSystem.h"
#include "module/systems/sash_parts/VbFlgSysSeiten.h"
#include "host/HostApp.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <gtest/gtest.h>

namespace {
using M = T_Pac_Model_ALU_SerFluegelrahmen;
using Strings = std::vector<T_LStringW>;
using Tab = T_Pac_View_ALU_SerVbFlgSysBearbeiten;
using VDlg = T_Pac_View_ALU_SerVbFluegelSysVariante;
using LDlg = T_ALU_FlgLageView;
using V = T_ALU_FluegelrahmenVariante;
using SDlg = T_Pac_View_ALU_VbFlgsysStulpmasse;
using KDlg = T_Pac_View_ALU_VbFlgVerbundStulpVW;

// A series with a compound-sash system of two variants (the base one's top position with an
// inner and an outer sash profile and a sash insert), a stile variant, and a fixed-glazing
// system whose short name a compound-sash copy may take.
class CompoundSash : public T_SashArtTest<T_Pac_ALU_VbFlgrahmenSysDetail, T_Pac_ALU_VbFluegelrahmenSystem, T_Pac_ALU_SerVbFlgSysBearbeiten> {
protected:
    // These values recur in the tests and have to agree with them: 2 is the art stored on the
    // seeded system, 84 the number given to Baum, and VB255BEARB the code that
    // PagesReloadForTheNextCompoundSashSystem passes to SetChanged.
    CompoundSash() : T_SashArtTest({2, L"VB-70", 84, L"VB255BEARB", "the compound-sash systems only"}) {}
    // Seeds in two stages. Plain inserts make the parent records, then a use case loads the system
    // and saves its variants through the model, so the variants are stored by the same code the
    // editor uses. A failing ASSERT ends SetUp, and the test body is then not run.
    void SetUp() override {
        ModuleTest::SetUp();
        // Manufacturer, profile group and series are inserted in this order because each record
        // stores the id of the one before it.
        const T_ID hersteller = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"BEISPIELWERK"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(hersteller); r.SetKurzbezeichnung(L"BG1"); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"BS 60"); });
        // Inner profile: first sash top and left; outer profiles: second sash top and left, top
        // only, or no usage record; a sash insert permitted top only.
        innen = Profil(L"VI-OL", [](auto& z) { z.SetFluegel1o(1); z.SetFluegel1l(1); });
        // VA-OL and VA-O differ only in the left flag of the second sash. That one flag decides
        // whether the top position can be taken over to the left.
        aussenOL = Profil(L"VA-OL", [](auto& z) { z.SetFluegel2o(1); z.SetFluegel2l(1); });
        aussenO = Profil(L"VA-O", [](auto& z) { z.SetFluegel2o(1); });
        aussenOhne = Profil(L"VA-X", nullptr);
        einlegerO = Profil(L"VE-O", [](auto& z) { z.SetFlgEinlo(1); });
        // A system of another art that already bears the name VB-71. The create and save-as tests
        // use this name again to show that the check for taken names looks at one art only.
        Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(3); r.SetKurzbezeichnung(L"VB-71"); });
        system = Insert<T_VelmarBO_SerFlg>([&](auto& r) {
            r.SetSerie(serie);
            // The art has to match the 2 passed to SetzeKurzbezeichnungKennungsystem and
            // LoadSerFlgAllg below, which look for the system under it.
            r.SetArt(2);
            r.SetKurzbezeichnung(L"VB-70");
            r.SetBezeichnung(L"Verbundflügel 70");
            r.SetAktiv(1);
            // A value no test types in, so GeneralDataRoundTripKeepsTheUfValue can tell whether
            // saving the general tab carries it along.
            r.SetUFWert(1.4);
        });
        // Only the stile profile is set. The profiles of both openings stay null, and the stile
        // tests at the end rely on that when they expect nothing to have been written there.
        Insert<T_VelmarBO_SerFlgStulp>([&](auto& r) {
            r.SetSerFlg(system); r.SetStulpVariante(1); r.SetBezeichnung(L"Stulp eins"); r.SetAktiv(1); r.SetStandard(1); r.SetProfile_P(innen);
        });
        // A local use case for the seeding. The editor tests further down reach theirs through
        // ALU_Fluegelrahmen::UseCase().
        T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
        uc.SetzeIDProfilgruppe(gruppe);
        uc.SetzeIDSerie(serie);
        uc.SetzeKurzbezeichnungKennungsystem(L"VB-70", 2);
        M& m = *uc.GetModel();
        ASSERT_TRUE(m.LoadSerFlgAllg(2));
        // The order matters: VB-BASIS becomes element 0 and list row 0, VB-2 becomes row 1, and
        // the tests address the variants by these numbers.
        for (const wchar_t* kurz : {L"VB-BASIS", L"VB-2"}) {
            auto& v = m.GetRahmenVariantenListe().Add(V());
            v.SetKurzBez(kurz);
            v.SetBezeichnung(T_LStringW(L"Variante ") + kurz);
        }
        m.SetBezeichnung_Allg(L"Verbundflügel 70");
        // The positions are indexed from 0 while their stored edge number starts at 1: index 0 is
        // the top with GetLage 1, index 1 the bottom, index 2 the left with GetLage 3.
        T_Velmar_FlgRahmenLage& oben = m.GetRahmenVariantenListe().pElement(0)->GetRahmenLagen()[0];
        oben.SetProfil(innen);
        oben.SetProfilAussen(aussenOL);
        // Inner and outer sash get different connections, G45 and S90, so a test that finds S90
        // knows it is looking at the outer one.
        oben.SetVerbindungLU_Innen(L"G45");
        oben.SetVerbindungLU_Aussen(L"S90");
        T_Velmar_FluegelEinleger e;
        // The insert's profile is permitted at the top only, which gives the take-over test
        // something that has to be dropped when the position goes to the left.
        e.SetProfil(einlegerO);
        e.SetAktiv(1);
        oben.GetEinleger().AddTail(e);
        // Exclusive access is granted before the write. The tests that call OhneZugriff show how a
        // confirmation without it is refused.
        ASSERT_TRUE(env->GrantExclusiveAccess());
        ASSERT_TRUE(m.UpdateSerFlgAllg());
    }
    // The top position's outer profile as stored, before the editor opens.
    void SetzeAussen(const T_ID& aussen) {
        // Loads the whole system, replaces one profile and saves it again, so the connections and
        // the insert of the top position stay as they were. A null id therefore leaves a position
        // without an outer profile that still has the outer connection S90, the state
        // OuterConnectionsAreChosenForTheOuterProfile starts from.
        T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
        uc.SetzeIDSerie(serie);
        uc.SetzeKurzbezeichnungKennungsystem(L"VB-70", 2);
        M& m = *uc.GetModel();
        ASSERT_TRUE(m.LoadSerFlgAllg(2));
        m.GetRahmenVariantenListe().pElement(0)->GetRahmenLagen()[0].SetProfilAussen(aussen);
        ASSERT_TRUE(env->GrantExclusiveAccess());
        ASSERT_TRUE(m.UpdateSerFlgAllg());
    }
    // Returns the first column of the first row, meant for a single COUNT. No row gives -1, so a
    // failed query cannot pass for a count of 0. A column that does not hold an integer makes
    // std::get throw.
    int64_t Zeilen(const std::string& sql) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(WorkSpace().Query(sql, {}, rows, err));
        return rows.empty() ? -1 : std::get<int64_t>(rows.front().at(0));
    }
    // Opens the top position of the base variant in the edge dialog and runs the given steps in
    // it; the variant dialog is confirmed when bestaetigen is set.
    void Kante(const std::function<bool(T_DialogWindow&)>& schritte, bool bestaetigen) {
        // The handler for the edge dialog is registered inside the handler for the variant dialog,
        // because command 1951 can only run while the variant dialog is open.
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(VDlg::ID_RAHMEN);
            // ExecuteCommand names no target, so the list is focused and its row selected before
            // the command is sent. Row 0 is the top position, which goes with the edge dialog's
            // key ending in OBEN.
            l->SetFocus();
            l->SelectRows({0});
            Modal().AnswerDialog(L"ALU_FLGRAHMEN_OBEN", schritte);
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
            // The edge dialog only changes the variant being edited. With false here the variant
            // dialog is cancelled and a confirmed edge is not stored either.
            return bestaetigen;
        });
        EXPECT_TRUE(Befehl(1202, {0}));
        // Checks that the registered dialogs really appeared. Without it, a dialog that never
        // opened would leave the expectations in its handler unrun and the test would still pass.
        EXPECT_TRUE(Modal().AllAnswered());
    }
    // Shows a tab and returns the view of the page P on it, or null with a failed expectation when
    // the editor has no such page. Tab numbers start at 1 and depend on construction safety: the
    // meeting-stile tab is 3 without it and 7 with it.
    template <class P> auto* Seite(int tab) {
        EXPECT_TRUE(Editor()->GetView()->GetTabContainer()->ChooseTab(tab));
        auto* p = Editor()->FindSubPac<P>();
        EXPECT_NE(p, nullptr);
        // The null is cast to the view's type because both return statements of an auto function
        // must deduce the same type.
        if (!p) return decltype(p->GetView())(nullptr);
        // Redrawn before it is handed back, so that callers can read the page's list at once.
        p->GetView()->Redraw(false);
        return p->GetView();
    }
    T_ID innen, aussenOL, aussenO, aussenOhne, einlegerO;
};

// The editor shows the general, hardware, meeting-stile and additional-profile tabs, and with construction safety
// the four permission tabs too; the header and the general tab show the first system opened;
// the variant list tells whether a variant's sash positions carry a sash profile.
class CompoundSashTabs : public CompoundSash {
protected:
    // Compares the tab captions as one list, so a missing, additional or misplaced tab fails the
    // check. The keys are turned into text through the resources, which keeps the check
    // independent of the language.
    void Pruefe(bool sicherheit, const std::vector<const wchar_t*>& keys) {
        Start(sicherheit);
        T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
        ASSERT_NE(tabs, nullptr);
        Strings titel, erwartet;
        for (int t = 1; t <= tabs->GetTabCount(); ++t) titel.push_back(tabs->GetTab(t)->text);
        for (const wchar_t* k : keys) erwartet.push_back(TGetResource().GetText(k));
        EXPECT_EQ(titel, erwartet);
        // The header labels put a blank before the text, which is part of the expected value.
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(3)->GetText(), L" VB-70");
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(4)->GetText(), L" Verbundflügel 70");
        ASSERT_NE(Allgemein(), nullptr);
        EXPECT_EQ(Allgemein()->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->GetText(), L"Verbundflügel 70");
        EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"VB-BASIS", L"VB-2"}));
        // VB-BASIS has the inner profile from SetUp at its top position and shows yes. VB-2 was
        // added without any profile and shows no.
        EXPECT_EQ(Spalte(Varianten(), 2), (Strings{TGetResource().GetText(L"TST_JA"), TGetResource().GetText(L"TST_NEIN")}));
        // Opening the system that is already open must not add another component to the editor, so
        // the number of components is compared before and after the double click.
        const size_t vorher = Editor()->GetSubPacs().size();
        ASSERT_TRUE(Explorer()->GetView()->GetListe()->DoubleClickRow(0));
        EXPECT_EQ(Editor()->GetSubPacs().size(), vorher);
        // With construction safety the four permission tabs stand between the general and the
        // hardware tab, which moves the meeting-stile tab from 3 to 3 + 4 = 7.
        auto* stulp = Seite<T_Pac_ALU_VbFlgSysStulp>(sicherheit ? 7 : 3);
        ASSERT_NE(stulp, nullptr);
        EXPECT_EQ(Spalte(stulp->GetListe(), 1), Strings{L"Stulp eins"}) << "filled for the first system opened";
    }
};

TEST_F(CompoundSashTabs, WithoutConstructionSafetyTheEditorShowsItsFourTabs) {
    Pruefe(false, {L"TST_Allgemein", L"TST_Beschlag", L"TST_Stulp", L"TST_Zusatzprofile"});
}

TEST_F(CompoundSashTabs, WithConstructionSafetyTheEditorShowsThePermissionTabsToo) {
    Pruefe(true, {L"TST_Allgemein", L"TST_Profile", L"TST_Dichtung", L"TST_Sprosse", L"TST_Verglasung", L"TST_Beschlag", L"TST_Stulp",
                  L"TST_Zusatzprofile"});
}

// The general data go to the database as typed and the Uf value stays.
TEST_F(CompoundSash, GeneralDataRoundTripKeepsTheUfValue) {
    Start();
    Tab* t = Allgemein();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->Type(L"Verbundflügel neu"));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_MAXBREITE)->Type(L"1800"));
    // Takes the focus off the width field, so that the save runs after the field with the typed
    // 1800 has been left.
    t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    auto s = Systeme(L"VB-70");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s.front()->GetBezeichnung(), L"Verbundflügel neu");
    // The width is read back as a number, which shows that the typed text was converted as well as
    // stored.
    EXPECT_DOUBLE_EQ(s.front()->GetMaxRahmenBreite(), 1800.0);
    EXPECT_DOUBLE_EQ(s.front()->GetUFWert(), 1.4) << "a save keeps the Uf value";
    EXPECT_EQ(s.front()->GetArt(), 2);
}

// A sash position is taken over where its inner profile is permitted as the first sash and its
// outer profile as the second; inserts the target does not permit are dropped. Emptying clears
// both sashes and their connections but keeps the edge. Confirming stores the variant.
TEST_F(CompoundSash, SashPositionTakeOverAndEmptyingCases) {
    // The cases run in one test on one database, so what a case stores is still there for the next
    // one. Emptying comes last because it removes the inner profile and the insert of the top
    // position, which SetzeAussen would not bring back.
    const struct {
        const char* name;
        T_ID aussen;              // the source's outer profile
        int befehl;               // 1943 take over, 1952 empty
        std::vector<int> quelle;  // rows chosen in the take-over dialog
        bool kopiert;             // the left position becomes the source
    } faelle[] = {
        {"outer permitted left as the second sash: copied", aussenOL, 1943, {0}, true},
        {"outer permitted at the top only: left stays", aussenO, 1943, {0}, false},
        {"outer without a usage record: left stays", aussenOhne, 1943, {0}, false},
        {"no source chosen", aussenOL, 1943, {}, false},
        {"emptying the top position", aussenOL, 1952, {}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzeAussen(f.aussen);
        Start();
        // A copy taken after Start, fresh for each case. The first case fills the left position
        // with VI-OL and VA-OL, and the later cases expect it to stay like that, not to be empty.
        const V vorher = *Modell().GetRahmenVariantenListe().pElement(0);
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(VDlg::ID_RAHMEN);
            EXPECT_EQ(l->GetRow(0).GetColumnText(1), L"VI-OL") << "the inner profile";
            l->SetFocus();
            // For the take-over, the bottom and left rows are the targets and the source is chosen
            // in the next dialog. For emptying, the top row itself is selected.
            EXPECT_TRUE(l->SelectRows(f.befehl == 1952 ? std::vector<int>{0} : std::vector<int>{1, 2}));
            // The chooser is confirmed even when the case names no source, whatever SelectRows
            // returns for an empty selection. This tests a confirmed dialog without a choice and
            // not a cancelled one.
            if (f.befehl == 1943)
                Modal().AnswerDialog(L"TST_LEER", [&](T_DialogWindow& q) { return q.Find<T_ListView>(2)->SelectRows(f.quelle) || f.quelle.empty(); });
            else
                Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
            EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(f.befehl));
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(f.befehl));
            // The variant dialog is confirmed in every case. A position that stays unchanged was
            // therefore left alone by the command, and not merely lost by cancelling.
            return true;
        });
        ASSERT_TRUE(Befehl(1202, {0}));
        EXPECT_TRUE(Modal().AllAnswered());
        // Read back after the save. The first variant is VB-BASIS, the one that was edited.
        const V v = Gelesen().front();
        const auto& links = v.GetRahmenLagen()[2];
        // None of the seeded usage records has a flag for the bottom, so this target is skipped
        // even in the case that fills the left one.
        EXPECT_TRUE(v.GetRahmenLagen()[1] == vorher.GetRahmenLagen()[1]) << "the bottom permits neither profile";
        if (f.kopiert) {
            EXPECT_EQ(links.GetProfil(), innen);
            EXPECT_EQ(links.GetProfilAussen(), aussenOL);
            EXPECT_EQ(links.GetVerbindungLU_Aussen(), L"S90");
            EXPECT_EQ(links.GetLage(), 3) << "the position keeps its edge";
            EXPECT_TRUE(links.GetEinleger().empty()) << "the top-only insert is dropped";
        } else {
            EXPECT_TRUE(links == vorher.GetRahmenLagen()[2]);
        }
        if (f.befehl == 1952) {
            // Emptying clears the contents of the position but not its edge number, which would
            // otherwise no longer say that index 0 is the top.
            const auto& oben = v.GetRahmenLagen()[0];
            EXPECT_TRUE(oben.GetProfil().IsNull());
            EXPECT_TRUE(oben.GetProfilAussen().IsNull());
            EXPECT_TRUE(oben.GetVerbindungLU_Innen().empty());
            EXPECT_TRUE(oben.GetVerbindungLU_Aussen().empty());
            EXPECT_TRUE(oben.GetEinleger().empty());
            EXPECT_EQ(oben.GetLage(), 1);
        }
        // Ends the module before the next round, because SetzeAussen has to write the stored
        // profile before the editor opens again.
        StopModule();
    }
}

// The edge dialog shows both sashes and the edge value; a chosen outer profile and edge value
// reach the database with the variant; a negative edge value is refused with its message.
TEST_F(CompoundSash, EdgeDialogEditsTheOuterSashAndTheEdgeValue) {
    Start();
    // A snapshot of the whole content, so the comparison after the refusal also notices a change
    // in a table this test does not name.
    const std::string vorher = DatabaseContent(WorkSpace());
    Kante(
        [&](T_DialogWindow& d) {
            EXPECT_EQ(d.Find<T_PushButton>(LDlg::ID_PROFIL)->GetText(), L"VI-OL");
            EXPECT_EQ(d.Find<T_PushButton>(LDlg::ID_PROFIL_AUSSEN)->GetText(), L"VA-OL");
            EXPECT_EQ(d.Find<T_PushButton>(LDlg::ID_LU_AUSSEN)->GetText(), L"S90");
            Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
            // The field itself refuses the typed value and shows its own message, so a negative
            // value cannot reach the dialog's check by typing.
            EXPECT_FALSE(d.Find<T_Edit>(LDlg::ID_RANDWERT)->Type(L"-1")) << "the field takes no negative value";
            // SetText puts the value in past the entry check of the field. Only this way does the
            // confirmation meet -1 and show the edge value message.
            d.Find<T_Edit>(LDlg::ID_RANDWERT)->SetText(L"-1");
            Modal().AnswerMessage(L"TST_MSG_RANDWERT_UNGUELTIG", T_MessageBox::ResOk);
            EXPECT_FALSE(d.TryConfirm());
            return false;
        },
        false);
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher) << "a refused edge value changes nothing";

    Kante(
        [&](T_DialogWindow& d) {
            // The choice in the profile chooser is prepared before the click that opens it, in the
            // same order as the other dialog answers.
            ProfilWahl(L"VA-O");
            EXPECT_TRUE(Klick(d, LDlg::ID_PROFIL_AUSSEN));
            EXPECT_EQ(d.Find<T_PushButton>(LDlg::ID_LU_AUSSEN)->GetText(), L"S90") << "another profile keeps the connections";
            // The number is written with the format for measures, so that its decimal sign is the
            // one the field reads.
            EXPECT_TRUE(d.Find<T_Edit>(LDlg::ID_RANDWERT)->Type(T_TSTFormatFactory::GetMass_DoubleFormat().Format(12.5)));
            // The edge and the variant dialog are both confirmed this time, since the new values
            // reach the database only with the variant.
            return true;
        },
        true);
    const auto oben = Gelesen().front().GetRahmenLagen()[0];
    EXPECT_EQ(oben.GetProfil(), innen);
    EXPECT_EQ(oben.GetProfilAussen(), aussenO);
    EXPECT_DOUBLE_EQ(oben.GetRandwert(), 12.5);
    // Changing the outer profile leaves the insert of the position in place.
    ASSERT_EQ(oben.GetEinleger().size(), 1u);
}

// An outer corner connection belongs to the outer profile: with construction safety and no
// outer profile it is refused with "no profile", though the inner profile is set.
TEST_F(CompoundSash, OuterConnectionsAreChosenForTheOuterProfile) {
    // The null id removes the outer profile but keeps the inner one, so a check that looked at the
    // inner profile by mistake would open a chooser instead of showing the message.
    SetzeAussen(T_ID());
    Start(true);
    Kante(
        [&](T_DialogWindow& d) {
            Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
            EXPECT_TRUE(Klick(d, LDlg::ID_LU_AUSSEN));
            // Asked while the edge dialog is still open, which proves that the message came from
            // the click and not from closing the dialog.
            EXPECT_TRUE(Modal().AllAnswered()) << "no chooser for the inner profile's connections";
            EXPECT_EQ(d.Find<T_PushButton>(LDlg::ID_LU_AUSSEN)->GetText(), L"S90");
            return false;
        },
        false);
}

// An edge with only an outer profile is refused with "no profile"; without the exclusive access
// an edge's confirmation is refused; neither changes the database.
TEST_F(CompoundSash, RefusedEdgesChangeNothing) {
    SetzeAussen(aussenOL);
    Start();
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(VDlg::ID_RAHMEN);
        l->SetFocus();
        // Row 1 is the bottom position, which SetUp left without profiles. Choosing only the outer
        // one there produces an edge that lacks its inner profile.
        l->SelectRows({1});
        Modal().AnswerDialog(L"ALU_FLGELRAHMEN_UNTEN", [&](T_DialogWindow& d) {
            ProfilWahl(L"VA-O");
            EXPECT_TRUE(Klick(d, LDlg::ID_PROFIL_AUSSEN));
            Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
            EXPECT_FALSE(d.TryConfirm());
            return false;
        });
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
        return false;
    });
    EXPECT_TRUE(Befehl(1202, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    // Access is taken away only now, so the refusal above is due to the missing profile alone. The
    // top position opened next has both profiles, which leaves the missing access as the reason
    // for the second refusal.
    OhneZugriff();
    Kante(
        [&](T_DialogWindow& d) {
            Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
            EXPECT_FALSE(d.TryConfirm());
            return false;
        },
        false);
    // One comparison against the first snapshot covers both refusals.
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Without the exclusive access the variant dialog and the edge insert dialog refuse to confirm.
TEST_F(CompoundSash, VariantAndEdgeInsertWritesAreRefusedWithoutExclusiveAccess) {
    Start();
    OhneZugriff();
    const std::string vorher = DatabaseContent(WorkSpace());
    // The first round confirms the variant dialog itself, the second an insert dialog opened from
    // it. Both need exclusive access, and both must show the same message.
    for (bool einleger : {false, true}) {
        SCOPED_TRACE(einleger);
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            if (einleger) {
                T_ListView* l = w.Find<T_ListView>(VDlg::ID_EINLEGER);
                l->SetFocus();
                l->SelectRows({0});
                Modal().AnswerDialog(L"ALU_BLENDREINLEGER_OBEN", [&](T_DialogWindow& d) {
                    // The insert gets a profile first, so that a missing profile cannot be the
                    // reason for the refusal.
                    ProfilWahl(L"VI-OL");
                    EXPECT_TRUE(Klick(d, LDlg::ID_PROFIL));
                    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
                    EXPECT_FALSE(d.TryConfirm());
                    return false;
                });
                EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1944));
                return false;
            }
            // A change is typed first, so that there is something to write when the confirmation
            // is refused.
            EXPECT_TRUE(Tippe(w, VDlg::ID_BEZEICHNUNG, L"ohne Zugriff"));
            Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
            EXPECT_FALSE(w.TryConfirm());
            return false;
        });
        EXPECT_TRUE(Befehl(1202, {1}));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Save as from the list: a name with blanks is trimmed, checked among the compound-sash systems
// only, and the copy is listed; an injected failure is shown and changes nothing.
TEST_F(CompoundSash, SaveAsTrimsChecksInItsOwnKindAndListsTheCopy) {
    Start();
    T_ListView* l = Explorer()->GetView()->GetListe();
    // Save-as works on the selected row of the focused list, so the helper sets both again before
    // each call.
    auto speichern = [&] {
        l->SetFocus();
        l->SelectRows({0});
        return TGetCommandManager().ExecuteCommand(1212);
    };
    const std::string vorher = DatabaseContent(WorkSpace());
    // The answers are used up in this order by one save-as: a taken name and its message, then a
    // new name whose write fails with a message, then the dialog once more, which is cancelled.
    // The lower-case vb-70 has to be recognised as the existing VB-70.
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"vb-70"); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"VB-72"); });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    {
        // The fault lives only in this block. It ends before the second save-as, which has to
        // succeed.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(3));
        EXPECT_TRUE(speichern());
        // Makes sure the fault took effect. Otherwise the unchanged database would say nothing
        // about how a failed write is handled.
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    // A copy consists of several records, so equal content also shows that no part of it was left
    // behind by the failed write.
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"  VB-71 "); });
    EXPECT_TRUE(speichern());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 0), (Strings{L"VB-70", L"VB-71"}));
    // Systeme finds both arts under the name. The sum of the arts, 2 + 3 = 5, is checked so that
    // the order of the two results does not matter.
    auto kopien = Systeme(L"VB-71");
    ASSERT_EQ(kopien.size(), 2u);
    EXPECT_EQ(kopien[0]->GetArt() + kopien[1]->GetArt(), 5) << "the fixed-glazing system and the compound-sash copy";
    const auto varianten = Gelesen(L"VB-71");
    ASSERT_EQ(varianten.size(), 2u);
    EXPECT_EQ(varianten.front().GetRahmenLagen()[0].GetProfilAussen(), aussenOL);
    // The one seeded stile variant and its copy make 2.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP"), 2) << "the stile variant is copied";
}

// The list and the series' sash-type list create compound-sash systems; the series' list
// copies them as compound-sash systems.
TEST_F(CompoundSash, CreateFromBothListsAndCopyFromTheSeriesList) {
    Start(false);
    T_ListView* l = Explorer()->GetView()->GetListe();
    Modal().AnswerDialog(L"TST_Fluegelsystem_anlegen", [&](T_DialogWindow& w) {
        // The name is taken within the same art, so the dialog shows the message and stays open.
        // The handler goes on in the same dialog with another name.
        EXPECT_TRUE(Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L"vb-70"));
        Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        return Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L"VB-71");
    });
    l->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 0), (Strings{L"VB-70", L"VB-71"})) << "a fixed-glazing system of that name does not stand in the way";
    // A newly created system has one variant, whereas the copy made at the end of this test has
    // the two of its source.
    ASSERT_EQ(Gelesen(L"VB-71").size(), 1u);
    StopModule();

    // The setting is changed between the two runs of the module, so it is in place when
    // StartModule builds the second one.
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    StartModule();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Baum(84);
    auto* liste = main->FindSubPac<T_Pac_ALU_ListeSerieFluegelr>();
    ASSERT_NE(liste, nullptr);
    T_ListView* s = liste->GetView()->GetListe();
    // The row is looked up by name because the position of the system in the series' list is not
    // known here. The list is searched the same way for the copy below.
    ASSERT_TRUE(s->SelectRows({s->FindRowByText(0, L"VB-70")}));
    s->SetFocus();
    Modal().AnswerDialog(L"TST_FLGELSYS_VERBUND_ANLEGEN", [&](T_DialogWindow& w) { return Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L"VB-90"); });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_EQ(Systeme(L"VB-90").size(), 1u);
    EXPECT_EQ(Systeme(L"VB-90").front()->GetArt(), 2);
    // Selected again, because creating VB-90 changed the list and the copy has to be made from
    // VB-70.
    ASSERT_TRUE(s->SelectRows({s->FindRowByText(0, L"VB-70")}));
    s->SetFocus();
    // The trailing blank has to be trimmed here too, as the copy is looked up as VB-91 afterwards.
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"VB-91 "); });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_GE(s->FindRowByText(0, L"VB-91"), 0);
    EXPECT_EQ(Gelesen(L"VB-91").size(), 2u);
}

// The compound-sash pages answer their editor's codes: opening another compound-sash system
// reloads the meeting-stile tab.
TEST_F(CompoundSash, PagesReloadForTheNextCompoundSashSystem) {
    // The second system has the same art and series but a stile variant of its own, so the text in
    // the list tells which system the tab shows.
    const T_ID zweites = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(2); r.SetKurzbezeichnung(L"VB-80"); });
    Insert<T_VelmarBO_SerFlgStulp>([&](auto& r) {
        r.SetSerFlg(zweites); r.SetStulpVariante(3); r.SetBezeichnung(L"Stulp drei"); r.SetAktiv(1); r.SetStandard(1);
    });
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    StartModule();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // The use case is told group, series and system before the tree entry is opened, since the
    // pages work with what it holds.
    ALU_Fluegelrahmen::UseCase()->SetzeIDProfilgruppe(gruppe);
    ALU_Fluegelrahmen::UseCase()->SetzeIDSerie(serie);
    ALU_Fluegelrahmen::UseCase()->SetzeKurzbezeichnungKennungsystem(L"VB-70", 2);
    Baum(84);
    // The change code is sent to the main model and to the sash model, after which the list is
    // expected to show both systems.
    MainModel().SetChanged(L"VB255BEARB");
    Modell().SetChanged(L"VB255BEARB");
    T_ListView* l = Explorer()->GetView()->GetListe();
    ASSERT_EQ(Spalte(l, 0), (Strings{L"VB-70", L"VB-80"}));
    ASSERT_TRUE(l->DoubleClickRow(0));
    auto* tab = Seite<T_Pac_ALU_VbFlgSysStulp>(7);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Spalte(tab->GetListe(), 1), Strings{L"Stulp eins"});
    // The view fetched for the first system is used again after this double click. The test
    // therefore relies on the page being kept and filled anew, not replaced.
    ASSERT_TRUE(l->DoubleClickRow(1));
    tab->Redraw(false);
    EXPECT_EQ(Spalte(tab->GetListe(), 1), Strings{L"Stulp drei"}) << "the tab reloads for the system opened next";
}

// Stiles: a copy cancelled, then an edit confirmed, changes the variant and makes no new one.
TEST_F(CompoundSash, AnEditAfterACancelledCopyEditsTheVariant) {
    Start();
    // Start without an argument gives the editor with the permission tabs, so the meeting-stile
    // tab is number 7 here and in the tests below.
    auto* tab = Seite<T_Pac_ALU_VbFlgSysStulp>(7);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    // The cancelled copy comes first on purpose: if the dialog data still counted as new
    // afterwards, the edit would add a second variant.
    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [](T_DialogWindow&) { return false; });
    l->SetFocus();
    l->SelectRows({0});
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(52603));
    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [](T_DialogWindow& w) { return Tippe(w, SDlg::ID_BEZEICHNUNG, L"Stulp neu"); });
    l->SetFocus();
    l->SelectRows({0});
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP"), 1);
    // The number is still 1, so the new text went into the existing variant.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE STULPVARIANTE = 1 AND BEZEICHNUNG = 'Stulp neu'"), 1);
}

// A duplicated variant opens as a new one: its empty short name takes the focus, and the copy
// joins the list under the name typed; an edited variant opens on its description.
TEST_F(CompoundSash, ADuplicatedVariantOpensWithItsShortNameFirst) {
    Start();
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) {
        T_Edit* kurz = w.Find<T_Edit>(VDlg::ID_KURZBEZ);
        EXPECT_TRUE(kurz->HasFocus());
        EXPECT_FALSE(kurz->IsReadOnly());
        EXPECT_EQ(kurz->GetText(), L"");
        return Tippe(w, VDlg::ID_KURZBEZ, L"VB-3");
    });
    // Row 1 is VB-2. The copy is added behind its source, as the list checked below shows.
    ASSERT_TRUE(Befehl(1288, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"VB-BASIS", L"VB-2", L"VB-3"}));
    // Editing the existing variant keeps its short name read-only, in contrast to the duplicate
    // above, where the name can still be typed.
    Modal().AnswerDialog(L"ALU_RAHMENVARI", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(VDlg::ID_BEZEICHNUNG)->HasFocus());
        EXPECT_TRUE(w.Find<T_Edit>(VDlg::ID_KURZBEZ)->IsReadOnly());
        return false;
    });
    ASSERT_TRUE(Befehl(1202, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
}

// The compound-sash stile dialog refuses a taken number on a new variant with the variant named in
// "TST_MSG_vorhanden"; the standard variant may give its mark up.
TEST_F(CompoundSash, StileDialogRefusesATakenNumberAndLetsTheStandardMarkGo) {
    Start();
    auto* tab = Seite<T_Pac_ALU_VbFlgSysStulp>(7);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [](T_DialogWindow& w) {
        return Tippe(w, SDlg::ID_NUMMER, L"1") && Tippe(w, SDlg::ID_BEZEICHNUNG, L"doppelt");
    });
    // After the message the dialog opens again, which is why a second answer follows that cancels
    // it.
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [](T_DialogWindow&) { return false; });
    l->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    // Checked with an ASSERT because back() on an empty list is undefined.
    ASSERT_FALSE(Modal().Messages().empty());
    const T_MessageBoxData& m = Modal().Messages().back();
    EXPECT_EQ(m.caption, TGetResource().GetText(L"TST_Stulpvarianteanlegen"));
    // The message has to contain the word for variant followed by the number, here 1, and not only
    // say that something exists already.
    EXPECT_NE(m.text.find(TGetResource().GetText(L"TST_Variante") + L" 1"), T_LStringW::npos) << m.text.ToUtf8();
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP"), 1);

    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [](T_DialogWindow& w) {
        T_CheckBox* standard = w.Find<T_CheckBox>(SDlg::ID_STANDARD);
        EXPECT_TRUE(standard->IsChecked());
        return standard->Check(false);
    });
    l->SetFocus();
    l->SelectRows({0});
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    // The seed has a single stile variant, so giving up the mark leaves the system without a
    // standard one, and this is stored.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE STULPVARIANTE = 1 AND STANDARD = 0"), 1);
}

// The compound-sash stile variant dialog lists each usage with its profile's short name, width, unit
// and designation, the stile profile's corner connections and assignment, and the stiles' overlap
// flags; its stile design offers the turning stile strips too, and the one chosen is stored.
TEST_F(CompoundSash, StileDialogListsConnectionsAndOverlapsAndOffersTurningStileStrips) {
    Start();
    auto* tab = Seite<T_Pac_ALU_VbFlgSysStulp>(7);
    ASSERT_NE(tab, nullptr);
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(&Modell());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->LadeSerFlgStulp(1));
    // The values are stored through the model before the dialog opens, and each connection has a
    // text of its own so that swapped columns would show.
    d->SetVerb90lu_P_Stulp(L"E90LU");
    d->SetVerb90ro_P_Stulp(L"E90RO");
    d->SetVerblu_P_Stulp(L"ELU");
    d->SetVerbro_P_Stulp(L"ERO");
    d->SetZuordnungaif_P_Stulp(1);
    // Only the inner sash of the second opening gets the overlap flag. Row 1 must therefore show
    // the inactive text and row 2 the active one.
    d->SetUeberweg_2_Innen_Stulp(1);
    ASSERT_TRUE(d->UpdateSerFlgStulp());
    auto text = [](const wchar_t* key) { return TGetResource().GetText(key); };
    Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [&](T_DialogWindow& w) {
        auto* u = w.Find<T_ListView>(SDlg::ID_VERWENDUNG);
        Strings titel;
        for (const auto& c : u->GetColumns()) titel.push_back(c.caption);
        EXPECT_EQ(titel, (Strings{text(L"TST_Verwendung"), text(L"TST_Profil"), text(L"TST_Breite"), text(L"TST_Einheit"),
                                  text(L"TST_Bezeichnung"), text(L"TST_Verbindung90lu"), text(L"TST_Verbindung90ro"), text(L"TST_Ueberschlag"),
                                  text(L"TST_Verbindungnot90lu"), text(L"TST_Verbindungnot90ro"), text(L"TST_Zuordnung")}));
        const T_ListItem& stulp = u->GetRow(0);
        EXPECT_EQ(stulp.GetColumnText(1), L"VI-OL");
        // Width and designation are not set in this test. They come with the profile that the
        // fixture's Profil helper created.
        EXPECT_EQ(stulp.GetColumnText(2), T_TSTFormatFactory::GetMass_DoubleFormat().Format(40.0));
        EXPECT_EQ(stulp.GetColumnText(4), L"Profil VI-OL");
        // Columns 5 to 9 are the two 90 degree connections, the overlap and the two others. The
        // overlap stays empty in this row because the flag belongs to the openings, not to the
        // stile profile.
        EXPECT_EQ((Strings{stulp.GetColumnText(5), stulp.GetColumnText(6), stulp.GetColumnText(7), stulp.GetColumnText(8), stulp.GetColumnText(9)}),
                  (Strings{L"E90LU", L"E90RO", L"", L"ELU", L"ERO"}));
        EXPECT_EQ(stulp.GetColumnText(10), T_TSTFormatFactory::GibTextfuerZuordnung(1));
        EXPECT_EQ(u->GetRow(1).GetColumnText(7), T_TSTFormatFactory::GibAktivText(0));
        EXPECT_EQ(u->GetRow(2).GetColumnText(7), T_TSTFormatFactory::GibAktivText(1));
        EXPECT_EQ(u->GetRow(2).GetColumnText(5), L"") << "the stiles have no corner connections";
        auto* ausf = w.Find<T_ComboBox>(SDlg::ID_AUSFUEHRUNG);
        Strings arten;
        for (const auto& e : ausf->GetEntries()) arten.push_back(e.text);
        EXPECT_EQ(arten, (Strings{text(L"TST_STULPAUSF_FLUEGEL"), text(L"TST_STULPAUSF_BLENDRAHMEN"), text(L"TST_FLG_STULPLEISTE_DREHEN"),
                                  text(L"TST_BLD_STULPLEISTE_DREHEN")}));
        // Entry 3 is the last of the four designs, and its index is also the number stored, as the
        // query below shows.
        return ausf->Choose(3);
    });
    T_ListView* l = tab->GetListe();
    l->SetFocus();
    l->SelectRows({0});
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE STULPVARIANTE = 1 AND STULPAUSFUEHRUNG = 3"), 1);
}

// The stile variant dialog lists the stile profile and the compound stiles of one and two
// openings; the compound stile dialog edits the inner and outer sash of its opening. A stile
// variant dialog cancelled after a confirmed usage dialog stores nothing; confirmed, it stores
// what the usage dialog took.
TEST_F(CompoundSash, CompoundStilesAsAUserWorks) {
    Start();
    auto* tab = Seite<T_Pac_ALU_VbFlgSysStulp>(7);
    ASSERT_NE(tab, nullptr);
    T_ListView* l = tab->GetListe();
    // The cancelled round has to come first. After the confirmed one the row would already hold
    // the profiles, and a count of 0 could no longer be expected.
    for (bool bestaetigt : {false, true}) {
        SCOPED_TRACE(bestaetigt);
        Modal().AnswerDialog(L"TST_Fluegelrahmensystem", [&](T_DialogWindow& w) {
            auto* u = w.Find<T_ListView>(SDlg::ID_VERWENDUNG);
            EXPECT_EQ(Spalte(u, 0), (Strings{TGetResource().GetText(L"TST_Stulpprofil"), TGetResource().GetText(L"TST_VBFLGSTULP1OEFFNEND"),
                                             TGetResource().GetText(L"TST_VBFLGSTULP2OEFFNEND")}));
            EXPECT_EQ(u->GetRow(0).GetColumnText(1), L"VI-OL");
            // Row 2 is the stile with two openings, so its values belong in the columns numbered
            // 2, such as PROFIL2_INNEN_ID.
            EXPECT_TRUE(u->SelectRows({2}));
            Modal().AnswerDialog(L"TST_VBFLGSTULP2OEFFNEND", [&](T_DialogWindow& k) {
                ProfilWahl(L"VI-OL");
                EXPECT_TRUE(Klick(k, KDlg::ID_PROFIL));
                ProfilWahl(L"VA-OL");
                EXPECT_TRUE(Klick(k, KDlg::ID_PROFIL_AUSSEN));
                EXPECT_EQ(k.Find<T_Edit>(KDlg::ID_BEZEICHNUNG_AUSSEN)->GetText(), L"Profil VA-OL");
                EXPECT_TRUE(k.Find<T_CheckBox>(KDlg::ID_UEBERWEG_AUSSEN)->Check(true));
                EXPECT_TRUE(k.Find<T_ComboBox>(KDlg::ID_DICHTUNG)->Choose(3));
                return true;
            });
            EXPECT_TRUE(Klick(w, SDlg::ID_BEARBEITEN));
            // The list already shows the usage while the variant dialog is still open, and this
            // holds in the cancelled round too. Showing it is therefore no sign that it was
            // stored.
            EXPECT_EQ(u->GetRow(2).GetColumnText(1), L"VI-OL") << "the list shows the confirmed usage";
            return bestaetigt;
        });
        l->SetFocus();
        l->SelectRows({0});
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE PROFIL2_INNEN_ID = " + std::to_string(innen.GetValue()) +
                         " AND PROFIL2_AUSSEN_ID = " + std::to_string(aussenOL.GetValue())),
                  bestaetigt ? 1 : 0);
        EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE UEBERWEG2_AUSSEN = 1 AND DICHTUNG2_INNEN = 3"), bestaetigt ? 1 : 0);
    }
    // The inner profile was chosen for the second opening only, so finding it in the first would
    // mean that the dialog wrote to the wrong one.
    EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM ALU_SERFLG_STULP WHERE PROFIL1_INNEN_ID = " + std::to_string(innen.GetValue())), 0)
        << "the first opening stays as it was";
}

// The stile sash dialog of a plain sash, which no component opens: rows 0 and 1 edit their
// opening's profile and overlap flag and store no seal option; another row writes nothing.
TEST_F(CompoundSash, StileSashDialogEditsItsRowOnly) {
    Start();
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(&Modell());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->LadeSerFlgStulp(1));
    // A marker value: it has to survive the run for row 7 and be set to 0 by the run for row 0,
    // which offers no seal option.
    d->SetDichtung_1_Stulp(5);
    // Row 7 stands for neither opening and goes first, while both profiles are still null from the
    // seed. After the runs for 0 and 1 there would be no way to see that it wrote nothing.
    for (int zeile : {7, 0, 1}) {
        SCOPED_TRACE(zeile);
        // The dialog takes the row it edits from this number, so it is set before the dialog is
        // made.
        d->SetzeTabnummer(zeile);
        Modal().AnswerDialog(L"TST_LEER", [&](T_DialogWindow& w) {
            ProfilWahl(L"VA-O");
            EXPECT_TRUE(Klick(w, T_Pac_View_ALU_VbFlgStulpvwFluegel::ID_PROFIL));
            return w.Find<T_CheckBox>(T_Pac_View_ALU_VbFlgStulpvwFluegel::ID_UEBERWEG)->Check(true);
        });
        // Built directly, as no command leads to this dialog. It gets the editor as its parent and
        // the use case and model that the editor works with.
        T_Pac_ALU_VbFlgStulpvwFluegel dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_LEER"), Editor(), ALU_Fluegelrahmen::UseCase(), &Modell());
        // The dialog is confirmed for row 7 as well and reports success, although nothing is
        // written for that row.
        EXPECT_TRUE(dlg.Start());
        EXPECT_TRUE(Modal().AllAnswered());
        if (zeile == 7) {
            EXPECT_TRUE(d->GetProfile_1_Stulp().IsNull() && d->GetProfile_2_Stulp().IsNull()) << "another row writes nothing";
            EXPECT_EQ(d->GetDichtung_1_Stulp(), 5);
        }
    }
    EXPECT_EQ(d->GetProfile_1_Stulp(), aussenO);
    EXPECT_EQ(d->GetUeberweg_1_Stulp(), 1);
    EXPECT_EQ(d->GetDichtung_1_Stulp(), 0) << "no seal option is offered";
    EXPECT_EQ(d->GetProfile_2_Stulp(), aussenO);
    EXPECT_EQ(d->GetUeberweg_2_Stulp(), 1);
}

// The demo catalogue's series has a compound-sash system of two variants whose sash positions
// carry an inner and an outer profile, and a stile variant with its compound stiles.
class CompoundSashDemo : public ModuleTest {};
TEST_F(CompoundSashDemo, TheDemoCatalogueHasACompoundSashSystem) {
    T_Error err;
    // The catalogue is written to the test's own workspace, without any of the records the fixture
    // above would seed.
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    auto serie = T_VelmarBO_SerienAllg::Select(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"AT 65")}}, {}, err);
    ASSERT_EQ(serie.size(), 1u);
    T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
    uc.SetzeIDSerie(serie.front()->GetKid());
    uc.SetzeKurzbezeichnungKennungsystem(L"VB-65", 2);
    M& m = *uc.GetModel();
    ASSERT_TRUE(m.LoadSerFlgAllg(2));
    // Asks for art 2 only, so sash systems of another art in the same series would not count.
    EXPECT_EQ(m.GibListeSerieFluegelrahmen(2).size(), 1u);
    ASSERT_EQ(m.GetRahmenVariantenListe().GetCount(), 2);
    // The count was asserted just before, so both elements exist here. Every position of both
    // variants is checked, not just the top one.
    for (int i = 0; i < 2; ++i)
        for (const auto& l : m.GetRahmenVariantenListe().pElement(i)->GetRahmenLagen()) {
            EXPECT_TRUE(l.GetProfil().IsValid());
            EXPECT_TRUE(l.GetProfilAussen().IsValid());
        }
    T_ALU_FlgSysZusatzdaten* d = ALU_FlgSeiten::Daten(&m);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->LadeSerFlgStulp(1));
    // The stile data are read with variant 1 loaded, and the first opening stands for the compound
    // stiles of the demo system.
    EXPECT_TRUE(d->GetProfile_1_Innen_Stulp().IsValid());
    EXPECT_EQ(d->GetUeberweg_1_Innen_Stulp(), 1);
}
}  // namespace
