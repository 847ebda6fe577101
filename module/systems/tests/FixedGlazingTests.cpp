/*
 * Takes a fixed-glazing system through the user interface: the editor's tabs, its general data,
 * variants with edges and inserts, creating and copying, and finally the demo catalogue. The
 * fixture stores FV-70 with two variants through the sash-frame model, and the shared base class
 * supplies the helpers that open it and read it back. Dialogs nest, so the answer to an outer
 * dialog queues the answer to the inner one before it runs the command that opens it. Tests of
 * refused or failed writes compare the whole database before and after.
 */
#include "module/choosers/XListen.h"
#include "module/series/SerienInhalt.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/tests/SystemFixture.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "host/HostApp.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <gtest/gtest.h>

namespace {
using M = T_Pac_Model_ALU_SerFluegelrahmen;
using Strings = std::vector<T_LStringW>;
using Tab = T_Pac_View_ALU_SerFibSysBearbeiten;
using VDlg = T_Pac_View_ALU_SerFibSysVariante;
using LDlg = T_ALU_FlgLageView;
using EDlg = T_ALU_FlgEinlegerView;
using V = T_ALU_FluegelrahmenVariante;

// A series with a fixed-glazing system of two variants (the base one's top edge with an edge
// profile and two inserts) and a sash system whose short name a fixed-glazing copy may take.
class FixedGlazing : public T_SashArtTest<T_Pac_ALU_FibrahmenSysDetail, T_Pac_ALU_FibrahmenSystem, T_Pac_ALU_SerFibSysBearbeiten> {
protected:
    // Hands the shared base class what belongs to this kind: the art 3, the system to open, the
    // tree node 85, the change code and a failure text.
    FixedGlazing() : T_SashArtTest({3, L"FV-70", 85, L"FIB255BEARB", "the fixed-glazing systems only"}) {}
    // Builds an active insert for an edge. seite is the position code, which has to survive
    // storing and later edits unchanged.
    static T_Velmar_RahmenAufdopplung Zeile(const T_ID& p, int seite) {
        T_Velmar_RahmenAufdopplung d;
        d.SetProfil(p);
        d.SetAktiv(1);
        d.SetMontageposition(seite);
        return d;
    }
    void SetUp() override {
        ModuleTest::SetUp();
        const T_ID hersteller = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"BEISPIELWERK"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(hersteller); r.SetKurzbezeichnung(L"BG1"); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"BS 60"); });
        // An edge profile permitted top and left as a sash profile, top and right as an
        // outer-frame profile; inserts permitted top and left, and top only.
        kante = Profil(L"FK-OL", [](auto& z) { z.SetFluegel1o(1); z.SetFluegel1l(1); z.SetBlendrahmeno(1); z.SetBlendrahmenr(1); });
        // FE-OL can follow the edge profile from top to left, FE-O can't. That tells a kept insert
        // from a dropped one.
        einOL = Profil(L"FE-OL", [](auto& z) { z.SetBldEinlegero(1); z.SetBldEinlegerl(1); });
        einO = Profil(L"FE-O", [](auto& z) { z.SetBldEinlegero(1); });
        // A system of art 1 that already has the name which save as and create later give to a
        // fixed-glazing system.
        Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"FV-71"); });
        system = Insert<T_VelmarBO_SerFlg>([&](auto& r) {
            r.SetSerie(serie);
            r.SetArt(3);
            r.SetKurzbezeichnung(L"FV-70");
            r.SetBezeichnung(L"Festverglasung 70");
            r.SetAktiv(1);
            // The editor tests never type this value, so finding 1.2 after a save shows that the
            // save carried it along.
            r.SetUFWert(1.2);
        });
        // The head row is inserted directly, but the variants go through a use case of their own,
        // so edges and inserts are stored by the model's code. Group, series and system name are
        // set before LoadSerFlgAllg reads the system.
        T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
        uc.SetzeIDProfilgruppe(gruppe);
        uc.SetzeIDSerie(serie);
        uc.SetzeKurzbezeichnungKennungsystem(L"FV-70", 3);
        M& m = *uc.GetModel();
        ASSERT_TRUE(m.LoadSerFlgAllg(3));
        for (const wchar_t* kurz : {L"FV-BASIS", L"FV-2"}) {
            // Add returns a reference to the element in the list, so the names set on it
            // afterwards belong to the stored variant.
            auto& v = m.GetRahmenVariantenListe().Add(V());
            v.SetKurzBez(kurz);
            v.SetBezeichnung(T_LStringW(L"Variante ") + kurz);
        }
        m.SetBezeichnung_Allg(L"Festverglasung 70");
        // Edges are addressed by index: 0 top, 1 bottom, 2 left, 3 right. Their own code is a
        // different number, 1 for the top and 3 for the left. Only the top edge of FV-BASIS gets a
        // profile; the refusal of an edge without one relies on the bottom being empty.
        T_Velmar_RahmenEinleger& oben = m.GetRahmenVariantenListe().pElement(0)->GetRahmenEinleger()[0];
        oben.SetProfil(kante);
        oben.GetEinlegerListe().AddTail(Zeile(einOL, 1));
        oben.GetEinlegerListe().AddTail(Zeile(einO, 7));
        ASSERT_TRUE(env->GrantExclusiveAccess());
        // Writes all that was set on the model above. The exclusive access is obtained just before
        // it.
        ASSERT_TRUE(m.UpdateSerFlgAllg());
    }
    // Ids of the edge profile and the two inserts, for comparison with what an edge holds after a
    // take-over.
    T_ID kante, einOL, einO;
};

// The editor shows three tabs without construction safety and seven with it, the header the
// open system; the general tab is filled for the first system opened, and opening again makes
// no tab twice.
class FixedGlazingTabs : public FixedGlazing {
protected:
    // Opens the system and compares the tab titles, in order, with the texts behind keys, then the
    // header, the general tab and the variant list. Its ASSERT macros leave only this method,
    // which is enough because the calling tests do nothing after it.
    void Pruefe(bool sicherheit, const std::vector<const wchar_t*>& keys) {
        Start(sicherheit);
        T_TabContainer* tabs = Editor()->GetView()->GetTabContainer();
        ASSERT_NE(tabs, nullptr);
        Strings titel, erwartet;
        // Tabs are numbered from 1, so the loop includes GetTabCount itself.
        for (int t = 1; t <= tabs->GetTabCount(); ++t) titel.push_back(tabs->GetTab(t)->text);
        for (const wchar_t* k : keys) erwartet.push_back(TGetResource().GetText(k));
        EXPECT_EQ(titel, erwartet);
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(3)->GetText(), L" FV-70");
        EXPECT_EQ(Editor()->GetView()->Get<T_Label>(4)->GetText(), L" Festverglasung 70");
        ASSERT_NE(Allgemein(), nullptr);
        EXPECT_EQ(Allgemein()->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->GetText(), L"Festverglasung 70");
        EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"FV-BASIS", L"FV-2"}));
        EXPECT_EQ(Spalte(Varianten(), 2), (Strings{TGetResource().GetText(L"TST_JA"), TGetResource().GetText(L"TST_NEIN")}));
        // Opening the same row a second time must leave the number of the editor's parts as it is;
        // a page created again would raise it.
        const size_t vorher = Editor()->GetSubPacs().size();
        ASSERT_TRUE(Explorer()->GetView()->GetListe()->DoubleClickRow(0));
        EXPECT_EQ(Editor()->GetSubPacs().size(), vorher);
    }
};

TEST_F(FixedGlazingTabs, WithoutConstructionSafetyTheEditorShowsThreeTabs) {
    Pruefe(false, {L"TST_Allgemein", L"TST_Beschlag", L"TST_Zusatzprofile"});
}

TEST_F(FixedGlazingTabs, WithConstructionSafetyTheEditorShowsSevenTabs) {
    // The four extra tabs stand between the general and the hardware tab, so hardware moves from
    // the second place to the sixth and the additional profiles from the third to the seventh.
    Pruefe(true, {L"TST_Allgemein", L"TST_Profile", L"TST_Dichtung", L"TST_Sprosse", L"TST_Verglasung", L"TST_Beschlag", L"TST_Zusatzprofile"});
}

// The general data go to the database as typed and the Uf value stays.
TEST_F(FixedGlazing, GeneralDataRoundTripKeepsTheUfValue) {
    Start();
    Tab* t = Allgemein();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->Type(L"Festverglasung neu"));
    ASSERT_TRUE(t->Get<T_ComboBox>(Tab::ID_OEFFNUNG)->Choose(1));
    ASSERT_TRUE(t->Get<T_Edit>(Tab::ID_MAXBREITE)->Type(L"3000"));
    // The focus leaves the width field, the last one typed into, before the page is saved.
    t->Get<T_Edit>(Tab::ID_BEZEICHNUNG)->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    auto s = Systeme(L"FV-70");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s.front()->GetBezeichnung(), L"Festverglasung neu");
    // Entry 1 chosen in the opening box is stored as the value 1.
    EXPECT_EQ(s.front()->GetStandardverwendung(), 1);
    EXPECT_DOUBLE_EQ(s.front()->GetMaxRahmenBreite(), 3000.0);
    EXPECT_DOUBLE_EQ(s.front()->GetUFWert(), 1.2) << "a save keeps the Uf value";
    EXPECT_EQ(s.front()->GetArt(), 3);
    // Gelesen gives the variants as stored. The base variant was set up as "Variante FV-BASIS" but
    // reads as the system's new description after the save, so it follows the system.
    EXPECT_EQ(Gelesen().front().GetBezeichnung(), L"Festverglasung neu");
}

// The variant dialog has one list, the edges, with their first insert's profile. A take-over
// copies an edge where the edge profile's sash usage permits its edge, and drops the inserts
// the target edge does not permit as frame inserts; emptying clears an edge. Confirming stores
// the variant.
TEST_F(FixedGlazing, EdgeTakeOverAndEmptyingCases) {
    // The cases as a table: the command, the edges it works on, the source edges, and a check that
    // gets the variant before and after.
    const struct {
        const char* name;
        int befehl;               // 1943 take over, 1952 empty
        // A row number is also the edge's index, so {2, 3} means left and right.
        std::vector<int> ziele;   // edge rows selected
        // Left empty for the emptying command, which opens no source dialog.
        std::vector<int> quelle;  // rows chosen in the take-over dialog
        std::function<void(const V& vorher, const V& v)> pruefe;
    } faelle[] = {
        {"top onto left and right: the sash usage permits left only", 1943, {2, 3}, {0},
         [&](const V& vorher, const V& v) {
             // The source is the top edge with FK-OL, FE-OL and FE-O. On the left FK-OL has the
             // sash usage, so the edge is copied; FE-OL is permitted there and stays, FE-O is for
             // the top only and goes. On the right FK-OL has just the outer-frame usage, so that
             // edge keeps its former state.
             const auto& links = v.GetRahmenEinleger()[2];
             EXPECT_EQ(links.GetProfil(), kante);
             EXPECT_EQ(links.GetLage(), 3) << "the edge keeps its code";
             ASSERT_EQ(links.GetEinlegerListe().size(), 1u) << "the top-only insert is dropped";
             EXPECT_EQ(links.GetEinlegerListe()[0].GetProfil(), einOL);
             EXPECT_TRUE(v.GetRahmenEinleger()[3] == vorher.GetRahmenEinleger()[3]) << "the outer-frame usage does not count";
         }},
        {"top onto bottom: no usage there", 1943, {1}, {0},
         [](const V& vorher, const V& v) { EXPECT_TRUE(v.GetRahmenEinleger()[1] == vorher.GetRahmenEinleger()[1]); }},
        {"no source chosen", 1943, {1, 2}, {}, [](const V& vorher, const V& v) { EXPECT_TRUE(v == vorher); }},
        {"two sources chosen", 1943, {2}, {0, 1}, [](const V& vorher, const V& v) { EXPECT_TRUE(v == vorher); }},
        {"emptying the top edge", 1952, {0}, {},
         [](const V&, const V& v) {
             // Emptying takes the profile and the inserts away, but the edge itself remains and
             // keeps its code.
             EXPECT_TRUE(v.GetRahmenEinleger()[0].GetProfil().IsNull());
             EXPECT_TRUE(v.GetRahmenEinleger()[0].GetEinlegerListe().empty());
             EXPECT_EQ(v.GetRahmenEinleger()[0].GetLage(), 1);
         }},
    };
    // The cases share one database, and SetUp does not run between them, so a later case finds the
    // left edge already filled by the first. The case that empties the top edge has to stay last,
    // since the take-overs before it read that edge.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Start();
        // A copy and not a reference, because confirming the dialog changes the variant in the
        // model.
        const V vorher = *Modell().GetRahmenVariantenListe().pElement(0);
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(VDlg::ID_KANTEN);
            EXPECT_EQ(w.Find<T_ListView>(17), nullptr) << "no sash positions";
            EXPECT_EQ(l->GetRow(0).GetColumnText(1), L"FE-OL") << "the edge's first insert";
            l->SetFocus();
            EXPECT_TRUE(l->SelectRows(f.ziele));
            // The two commands ask differently: the take-over opens a dialog with the source
            // edges, emptying asks a yes or no question. The matching answer has to be waiting
            // before the command runs.
            if (f.befehl == 1943)
                Modal().AnswerDialog(L"TST_LEER", [&](T_DialogWindow& q) {
                    EXPECT_EQ(q.Find<T_ListView>(2)->GetRow(0).GetColumnText(1), L"FK-OL") << "the source shows the edge's own profile";
                    // With no source to choose, the dialog is confirmed all the same, whatever
                    // SelectRows reports for an empty selection.
                    return q.Find<T_ListView>(2)->SelectRows(f.quelle) || f.quelle.empty();
                });
            else
                Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
            EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(f.befehl));
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(f.befehl));
            return true;
        });
        ASSERT_TRUE(Befehl(1202, {0}));
        EXPECT_TRUE(Modal().AllAnswered());
        // The same check runs on the open model and on the variant read back from the database, so
        // a change that is shown but not stored fails.
        f.pruefe(vorher, *Modell().GetRahmenVariantenListe().pElement(0));
        f.pruefe(vorher, Gelesen().front());
        StopModule();
    }
}

// An edge's insert added through the edge dialog and its frame insert dialog reaches the
// database with the variant; cancelling the variant dialog puts the edge back.
TEST_F(FixedGlazing, AnInsertAddedThroughTheEdgeDialogIsStoredWithTheVariant) {
    // The cancelled round comes first and has to leave the two inserts from SetUp; only from there
    // does the confirmed round arrive at three.
    for (bool bestaetigt : {false, true}) {
        SCOPED_TRACE(bestaetigt);
        Start();
        // Three dialogs lie inside each other: variant, top edge, insert. The inner two are
        // confirmed in both rounds, so the result depends on the outermost answer alone.
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(VDlg::ID_KANTEN);
            l->SetFocus();
            l->SelectRows({0});
            Modal().AnswerDialog(L"ALU_BLENDREINLEGER_OBEN", [&](T_DialogWindow& d) {
                EXPECT_EQ(d.Find<T_ListView>(LDlg::ID_LISTE)->GetRowCount(), 2);
                Modal().AnswerDialog(L"TST_LEER", [&](T_DialogWindow& e) {
                    // The profile choice is prepared before the click that asks for it.
                    ProfilWahl(L"FE-OL");
                    EXPECT_TRUE(Klick(e, EDlg::ID_PROFIL));
                    return true;
                });
                d.Find<T_ListView>(LDlg::ID_LISTE)->SetFocus();
                EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1947));
                // The edge dialog lists the new insert at once, while nothing has been confirmed
                // outside it.
                EXPECT_EQ(d.Find<T_ListView>(LDlg::ID_LISTE)->GetRowCount(), 3);
                return true;
            });
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
            return bestaetigt;
        });
        ASSERT_TRUE(Befehl(1202, {0}));
        EXPECT_TRUE(Modal().AllAnswered());
        const auto varianten = Gelesen();
        const auto& zeilen = varianten.front().GetRahmenEinleger()[0].GetEinlegerListe();
        ASSERT_EQ(zeilen.size(), bestaetigt ? 3u : 2u);
        // Index 1 is FE-O, which SetUp stored with position 7.
        EXPECT_EQ(zeilen[1].GetMontageposition(), 7) << "an insert keeps its position code";
        if (bestaetigt) {
            EXPECT_EQ(zeilen[2].GetProfil(), einOL);
            EXPECT_EQ(zeilen[2].GetMontageposition(), 0) << "a new insert is inside";
        }
        // After the cancelled round the open model is back at two as well, although the edge
        // dialog had been confirmed with three.
        EXPECT_EQ(Modell().GetRahmenVariantenListe().pElement(0)->GetRahmenEinleger()[0].GetEinlegerListe().size(), bestaetigt ? 3u : 2u);
        StopModule();
    }
}

// Refused input shows its message and changes nothing: a variant without a short name or with
// another's, an edge or insert without a profile.
TEST_F(FixedGlazing, RefusedInputShowsItsMessageAndChangesNothing) {
    Start();
    const std::string vorher = DatabaseContent(WorkSpace());
    // Each case is a function of its own, because the dialogs to be opened differ in kind and
    // depth.
    const struct {
        const char* name;
        std::function<void()> lauf;
    } faelle[] = {
        {"a new variant without a short name", [&] {
             // After the refused confirmation the dialog is still open, and returning false then
             // cancels it. The other cases end the same way.
             Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
                 Modal().AnswerMessage(L"MAT_BEZEICHNUNG_FEHLT", T_MessageBox::ResOk);
                 EXPECT_FALSE(w.TryConfirm());
                 return false;
             });
             EXPECT_TRUE(Befehl(1206));
         }},
        {"a new variant with another's short name in other case", [&] {
             Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
                 // fv-2 collides with the existing FV-2, so the names are compared without regard
                 // to case.
                 EXPECT_TRUE(Tippe(w, VDlg::ID_KURZBEZ, L"fv-2"));
                 Modal().AnswerMessage(L"ALU_BEZEICHNUNG_EXIST", T_MessageBox::ResOk);
                 EXPECT_FALSE(w.TryConfirm());
                 return false;
             });
             EXPECT_TRUE(Befehl(1206));
         }},
        {"an edge without a profile", [&] {
             Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
                 w.Find<T_ListView>(VDlg::ID_KANTEN)->SetFocus();
                 // Row 1 is the bottom edge, which has no profile after SetUp, so confirming its
                 // dialog untouched is enough for the refusal.
                 w.Find<T_ListView>(VDlg::ID_KANTEN)->SelectRows({1});
                 Modal().AnswerDialog(L"ALU_BLENDREINLEGER_UNTEN", [&](T_DialogWindow& d) {
                     Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
                     EXPECT_FALSE(d.TryConfirm());
                     return false;
                 });
                 EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
                 return false;
             });
             EXPECT_TRUE(Befehl(1202, {0}));
         }},
        {"an insert without a profile", [&] {
             Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
                 w.Find<T_ListView>(VDlg::ID_KANTEN)->SetFocus();
                 // Row 0 is the top edge, which has its profile. The refusal can therefore come
                 // only from the new insert.
                 w.Find<T_ListView>(VDlg::ID_KANTEN)->SelectRows({0});
                 Modal().AnswerDialog(L"ALU_BLENDREINLEGER_OBEN", [&](T_DialogWindow& d) {
                     Modal().AnswerDialog(L"TST_LEER", [&](T_DialogWindow& e) {
                         Modal().AnswerMessage(L"TST_keinProfil", T_MessageBox::ResOk);
                         EXPECT_FALSE(e.TryConfirm());
                         return false;
                     });
                     d.Find<T_ListView>(LDlg::ID_LISTE)->SetFocus();
                     EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1947));
                     // The cancelled insert adds no row: the edge still lists its two.
                     EXPECT_EQ(d.Find<T_ListView>(LDlg::ID_LISTE)->GetRowCount(), 2);
                     return false;
                 });
                 EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
                 return false;
             });
             EXPECT_TRUE(Befehl(1202, {0}));
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        f.lauf();
        // Checked inside the loop, so an answer left over is reported under the name of its own
        // case.
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Spalte(Varianten(), 0), (Strings{L"FV-BASIS", L"FV-2"}));
    }
    // One snapshot serves all the cases, so a write in any of them that was not undone would show
    // here.
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Without the exclusive edit access the variant and the edge dialogs refuse to confirm.
TEST_F(FixedGlazing, WritesAreRefusedWithoutExclusiveAccess) {
    Start();
    // The access is withdrawn after the system is open; SetUp needed it to store the variants.
    OhneZugriff();
    const std::string vorher = DatabaseContent(WorkSpace());
    const struct {
        const char* name;
        // true tests the confirmation of the edge dialog inside the variant dialog, false that of
        // the variant dialog itself.
        bool kante;
    } faelle[] = {{"the variant dialog's confirmation", false}, {"an edge's confirmation", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Modal().AnswerDialog(L"ALU_RAHMENVARI", [&](T_DialogWindow& w) {
            if (f.kante) {
                w.Find<T_ListView>(VDlg::ID_KANTEN)->SetFocus();
                w.Find<T_ListView>(VDlg::ID_KANTEN)->SelectRows({0});
                Modal().AnswerDialog(L"ALU_BLENDREINLEGER_OBEN", [&](T_DialogWindow& d) {
                    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
                    EXPECT_FALSE(d.TryConfirm());
                    return false;
                });
                EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1951));
                return false;
            }
            // A changed description gives the confirmation something to write, which is then
            // refused.
            EXPECT_TRUE(Tippe(w, T_Pac_View_ALU_SerFluegelSysVariante::ID_BEZEICHNUNG, L"ohne Zugriff"));
            Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
            EXPECT_FALSE(w.TryConfirm());
            return false;
        });
        // The base variant's top edge has its profile: only the access is missing.
        EXPECT_TRUE(Befehl(1202, {f.kante ? 0 : 1}));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Save as from the list: a name with blanks is trimmed, checked among the fixed-glazing systems
// only (a sash system of that name does not stand in the way), and the copy is listed; a name
// another fixed-glazing system has is refused; an injected failure is shown and changes nothing.
TEST_F(FixedGlazing, SaveAsTrimsChecksInItsOwnKindAndListsTheCopy) {
    Start();
    T_ListView* l = Explorer()->GetView()->GetListe();
    // Each call starts from FV-70 in row 0, since a successful copy moves the selection to the new
    // row.
    auto speichern = [&] {
        l->SetFocus();
        l->SelectRows({0});
        EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1212));
        return TGetCommandManager().ExecuteCommand(1212);
    };
    const std::string vorher = DatabaseContent(WorkSpace());
    // A single run of the command uses all five answers. fv-70 is refused because FV-70 exists,
    // and the dialog comes back; FV-72 is free, but the write fails; its message is acknowledged,
    // the dialog comes back once more and is cancelled.
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"fv-70"); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"FV-72"); });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    {
        // The fault ends with this block, so the copy made further down meets a working database.
        // Fired shows that the run got as far as writing.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(3));
        EXPECT_TRUE(speichern());
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(Spalte(l, 0), Strings{L"FV-70"});

    // The blanks on both sides are dropped: the list and the query below find the name as FV-71.
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"  FV-71 "); });
    EXPECT_TRUE(speichern());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FV-70", L"FV-71"}));
    EXPECT_EQ(l->GetSelection(), std::vector<int>{1});
    auto kopien = Systeme(L"FV-71");
    ASSERT_EQ(kopien.size(), 2u);
    // Art 1 plus art 3 gives 4. The sum is used because the order in which the two systems are
    // returned does not matter.
    EXPECT_EQ(kopien[0]->GetArt() + kopien[1]->GetArt(), 4) << "the sash system and the fixed-glazing copy";
    // The sash system FV-71 was inserted without variants, so these two belong to the copy, the
    // first with both inserts on its top edge.
    const auto varianten = Gelesen(L"FV-71");
    ASSERT_EQ(varianten.size(), 2u);
    EXPECT_EQ(varianten.front().GetRahmenEinleger()[0].GetEinlegerListe().size(), 2u);
}

// Create from the list: the system is of its kind, listed and selected, with its base variant;
// a name another fixed-glazing system has is refused.
TEST_F(FixedGlazing, CreateAddsAFixedGlazingSystem) {
    Start(false);
    T_ListView* l = Explorer()->GetView()->GetListe();
    // The refused name and the good one are typed into the same dialog, as the failed TryConfirm
    // leaves it open. It is confirmed only if both fields could be filled.
    Modal().AnswerDialog(L"TST_Fluegelsystem_anlegen", [&](T_DialogWindow& w) {
        EXPECT_TRUE(Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L"fv-70"));
        Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
        EXPECT_FALSE(w.TryConfirm());
        return Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L" FV-71 ") && Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_BEZ, L"Festverglasung 71");
    });
    l->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(l, 0), (Strings{L"FV-70", L"FV-71"}));
    EXPECT_EQ(l->GetSelection(), std::vector<int>{1});
    // Just the system's name and description were typed, yet a variant exists and carries both,
    // with the name already trimmed.
    const auto varianten = Gelesen(L"FV-71");
    ASSERT_EQ(varianten.size(), 1u);
    EXPECT_EQ(varianten.front().GetKurzBez(), L"FV-71");
    EXPECT_EQ(varianten.front().GetBezeichnung(), L"Festverglasung 71");
}

// The series' sash-type list, showing fixed-glazing systems, creates and copies them through
// their own dialogs: the new systems are fixed-glazing systems.
TEST_F(FixedGlazing, TheSeriesListCreatesAndCopiesFixedGlazingSystems) {
    // The module is started without opening a system: the commands below go to the series' list,
    // selected through the tree node 85.
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    StartModule();
    Baum(85);
    auto* liste = main->FindSubPac<T_Pac_ALU_ListeSerieFluegelr>();
    ASSERT_NE(liste, nullptr);
    T_ListView* l = liste->GetView()->GetListe();
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"FV-70")}));
    l->SetFocus();
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1200));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1212));

    // The command number is the same as in the explorer list, but this list opens a create dialog
    // with another title.
    Modal().AnswerDialog(L"TST_FLGELSYS_FIB_ANLEGEN", [&](T_DialogWindow& w) { return Tippe(w, T_Pac_ALU_SerFlgSysAnlegen::ID_KURZBEZ, L"FV-90"); });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_GE(l->FindRowByText(0, L"FV-90"), 0);
    ASSERT_EQ(Systeme(L"FV-90").size(), 1u);
    EXPECT_EQ(Systeme(L"FV-90").front()->GetArt(), 3);

    // FV-70 is selected again, so the copy does not depend on which row creating FV-90 left
    // selected.
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"FV-70")}));
    l->SetFocus();
    Modal().AnswerDialog(L"TST_Speichernunter", [&](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"FV-91 "); });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_GE(l->FindRowByText(0, L"FV-91"), 0);
    // Two variants match FV-70. A newly created system such as FV-90 would have its base variant
    // alone.
    EXPECT_EQ(Gelesen(L"FV-91").size(), 2u) << "the copy is of the selected system, as a fixed-glazing system";
}
// The demo catalogue's series has a fixed-glazing system of two variants whose edges carry
// the frame profile, the second with a web on every edge.
class FixedGlazingDemo : public ModuleTest {};
// Works on the model directly and starts no module: the catalogue is created in the test's
// workspace, and a use case reads the system back from there.
TEST_F(FixedGlazingDemo, TheDemoCatalogueHasAFixedGlazingSystem) {
    T_Error err;
    ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err));
    auto serie = T_VelmarBO_SerienAllg::Select(WorkSpace(), {{"Kurzbezeichnung", T_LStringW(L"AT 65")}}, {}, err);
    ASSERT_EQ(serie.size(), 1u);
    T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
    // The series and the system name are enough here, no profile group is set. They have to be
    // known before LoadSerFlgAllg reads the system.
    uc.SetzeIDSerie(serie.front()->GetKid());
    uc.SetzeKurzbezeichnungKennungsystem(L"FV-65", 3);
    M& m = *uc.GetModel();
    ASSERT_TRUE(m.LoadSerFlgAllg(3));
    EXPECT_EQ(m.GibListeSerieFluegelrahmen(3).size(), 1u);
    ASSERT_EQ(m.GetRahmenVariantenListe().GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const V& v = *m.GetRahmenVariantenListe().pElement(i);
        // Adds up the inserts of all edges of one variant: the first has a single one, the second
        // one for each of its four edges.
        size_t zeilen = 0;
        for (const auto& e : v.GetRahmenEinleger()) {
            EXPECT_TRUE(e.GetProfil().IsValid());
            zeilen += e.GetEinlegerListe().size();
        }
        EXPECT_EQ(zeilen, i == 0 ? 1u : 4u);
    }
}
}  // namespace
