/*
 * Drives the pages, dialogs and choosers for corner-connection texts the way a user would, then
 * compares what is shown with what the database holds. A shared fixture inserts rows, opens a tab
 * and reads the rows back. Answers to dialogs and messages are queued first, because the dialogs
 * open inside the command, click or Start() call that follows; a check that the whole queue was
 * used then proves they really appeared. Writing needs the exclusive access, so tests grant it,
 * withhold it or withdraw it halfway. The mapping from kind code to formula number is tested on
 * its own, without the fixture.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "module/choosers/Standardtexte.h"
#include "module/connectors/EckVbChooser.h"
#include "module/connectors/EckVbTexte.h"
#include "module/profiles/variants/BaugruppeEckvb.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"

namespace {
using HL = T_Pac_View_ALU_ListeEckVbHauptprofil;
using HD = T_Pac_View_ALU_EckVbHauptprofil;
using GL = T_Pac_View_ALU_ListeEckVbGlasleistenDichtungen;
using GD = T_Pac_View_ALU_EckVbGlasleistenDichtungen;
using RH = T_Velmar_TexteEckVbHauptprofil;
using RG = T_Velmar_TexteEckVbGlasleistenDichtungen;

// Expected texts are looked up by key, so the expectations do not carry the wording itself.
T_LStringW Tx(const wchar_t* key) { return TGetResource().GetText(key); }

// Works on the group, main window and workspace that come with ChooserTest. The page helpers reach
// the live views, while the Gespeichert helpers query the database, so a test can tell a refreshed
// list from a written row.
class CornerTexts : public ChooserTest {
protected:
    T_Pac_ALU_Standardtexte& Page() {
        auto* p = main->FindSubPac<T_Pac_ALU_Standardtexte>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // What the selection tree does on the standard-texts node, then the tab chosen.
    void ShowTab(int tab) {
        // A view without this panel just skips the step.
        if (T_Widget* panel = main->GetView()->GetPanel(4000)) panel->SetVisible(true);
        Page().GetModel()->SetChanged(L"STANDARDTEXT");
        // The tests pass 3 before they use Haupt() and 4 before they use Glas(). A tab that cannot
        // be chosen fails the test without stopping it.
        EXPECT_TRUE(Page().GetView()->GetTabContainer()->ChooseTab(tab));
    }
    HL& Haupt() { return *Page().FindSubPac<T_Pac_ALU_ListeEckVbHauptprofil>()->GetView(); }
    GL& Glas() { return *Page().FindSubPac<T_Pac_ALU_ListeEckVbGlasleistenDichtungen>()->GetView(); }
    // Stores one main-profile text and gives its id. A nummer of 0 imitates a row that has no
    // running number and can be recognised by its code alone. Without a valid g the row belongs to
    // the fixture's group.
    T_ID Hauptprofil(int nummer, const T_LStringW& code, const T_LStringW& bez, int einstand = 0, T_ID g = {}) {
        return Insert<T_VelmarBO_TexteEckVbHauptprofil>([&](RH& r) {
            r.SetProfilgruppe(g.IsValid() ? g : group);
            r.SetLfdNr(nummer);
            r.SetBezugkennung(code);
            r.SetBezeichnung(bez);
            r.SetRedGlasEinstand(einstand);
        });
    }
    // Sorted by running number and then by id, so rows that share the number 0 still come in a
    // fixed order.
    std::vector<std::unique_ptr<RH>> Gespeichert() {
        T_Error err;
        return T_RecordStore::SelectAs<RH>(WorkSpace(), {{RH::F_Profilgruppe, group}}, {{RH::F_LfdNr}, {RH::F_ID}}, err);
    }
    // Sorted by Art first: a row without one (0) comes before the glazing beads (1), and these
    // before the seals (2). Index checks on the result rely on that.
    std::vector<std::unique_ptr<RG>> GespeichertGlas() {
        T_Error err;
        return T_RecordStore::SelectAs<RG>(WorkSpace(), {{RG::F_Profilgruppe, group}}, {{RG::F_Art}, {RG::F_Bezug}, {RG::F_ID}}, err);
    }
    static int Zeile(const T_ListView& l, const T_LStringW& code) {
        for (int r = 0; r < l.GetRowCount(); ++r)
            if (l.GetRow(r).GetColumnText(1) == code) return r;
        return -1;
    }
    // The tree's command 1270 on the active profile group's node; false when it is not offered.
    // The tree reports the command as not handled, as it does its other library commands.
    bool TexteAnlegen() {
        auto* baum = main->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        T_TreeItem* item = baum->GetView()->FindeKnoten(ALU_ExpListItemData(10, L"ALUMUSTER", L"PG1", {}));
        EXPECT_NE(item, nullptr);
        // EXPECT_NE only records the failure, so a missing node has to leave here before it is
        // selected.
        if (!item) return false;
        EXPECT_TRUE(baum->GetView()->GetTreeView()->SelectItem(item));
        baum->GetView()->GetTreeView()->SetFocus();
        if (!TGetCommandManager().IsCommandEnabled(1270)) return false;
        // The result is dropped because the tree answers "not handled" even when it did the work.
        // The true below therefore means only that the command was offered and sent; callers judge
        // success by the stored rows.
        TGetCommandManager().ExecuteCommand(1270);
        return true;
    }
};
}  // namespace

// The main-profile page lists every known kind in running-number order, a group's own row
// giving designation and reduced glass inset (a row of an older file known by its code), then
// the rows of no known kind; editing one writes the kind's row, stored or not yet.
TEST_F(CornerTexts, MainProfileKindsAreListedAndEditedInTheirDialog) {
    // One row for each way of matching: SD has its number 5, GK has no number and is found by its
    // code, and EV-7 fits no known kind.
    const T_ID sd = Hauptprofil(5, L"SD", L"Stoß eigen", 2);
    const T_ID alt = Hauptprofil(0, L"GK", L"Gekeilt alt");
    Hauptprofil(0, L"EV-7", L"Sonderecke");
    ShowTab(3);
    T_ListView* l = Haupt().GetListe();
    // 23 known kinds plus EV-7. A known kind's row index is its running number less one: GS (1) is
    // row 0, GK (3) is row 2, SD (5) is row 4.
    ASSERT_EQ(l->GetRowCount(), 24);
    EXPECT_EQ(l->GetRow(0).GetColumnText(0), Tx(L"ALU_ECKVBTEXT_GS"));
    EXPECT_EQ(l->GetRow(0).GetColumnText(1), T_LStringW(L"GS"));
    EXPECT_EQ(l->GetRow(2).GetColumnText(2), T_LStringW(L"Gekeilt alt"));
    EXPECT_EQ(l->GetRow(4).GetColumnText(2), T_LStringW(L"Stoß eigen"));
    EXPECT_EQ(l->GetRow(4).GetColumnText(3), Tx(L"ALU_REDGLASEINSTAND_2"));
    EXPECT_EQ(l->GetRow(8).GetColumnText(1), T_LStringW(L"SL1"));
    EXPECT_EQ(l->GetRow(22).GetColumnText(0), Tx(L"TST_Eckvbtext_LK"));
    EXPECT_EQ(l->GetRow(23).GetColumnText(0), Tx(L"TST_Text_Eckverbindungen")) << "a code of no known kind";
    EXPECT_EQ(l->GetRow(23).data.value, 0);
    // The first fill selects the first row; the refill after an edit, further down, selects none.
    EXPECT_EQ(l->GetSelection(), std::vector<int>{0});
    l->SetFocus();

    // Without the exclusive access the dialog shows, but designation and inset are read-only.
    EXPECT_TRUE(l->SelectRows({4}));
    // The answer is queued before the double click, since the dialog runs inside that call. The
    // lambda's result closes the dialog: true confirms, false cancels.
    Modal().AnswerDialog(L"TST_ECKVERBINDUNGEN_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(HD::ID_BEZUGBEZEICHNUNG)->GetText(), Tx(L"TST_Eckvbtext_SD"));
        EXPECT_EQ(w.Find<T_Edit>(HD::ID_BEZUGKENNUNG)->GetText(), T_LStringW(L"SD"));
        EXPECT_EQ(w.Find<T_Edit>(HD::ID_BEZEICHNUNG)->GetText(), T_LStringW(L"Stoß eigen"));
        EXPECT_EQ(w.Find<T_ComboBox>(HD::ID_REDGLASEINSTAND)->GetCurrent(), 2);
        EXPECT_TRUE(w.Find<T_Edit>(HD::ID_BEZEICHNUNG)->IsReadOnly());
        EXPECT_TRUE(w.Find<T_ComboBox>(HD::ID_REDGLASEINSTAND)->IsReadOnly());
        return false;
    });
    EXPECT_TRUE(l->DoubleClickRow(4));
    // The checks on the dialog live in the lambda, so without this line an edit that opened no
    // dialog would pass unnoticed.
    EXPECT_TRUE(Modal().AllAnswered());

    // The page is already filled at this point. The fields must become editable without showing
    // the tab again, so the dialog has to look at the access when it opens.
    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(l->SelectRows({1, 2}));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1202)) << "two rows: nothing to edit";
    // One edit: the list row, the designation and inset to enter, and whether the dialog is
    // confirmed. The cases run one after the other on the same list and database, so the checks
    // after the loop see the result of all four.
    struct Fall {
        const char* name;
        int row;
        const wchar_t* bez;
        int einstand;
        bool bestaetigen;
    };
    const Fall faelle[] = {
        {"a stored kind", 4, L"Stoß neu", 3, true},
        {"a kind not stored yet", 0, L"Gehrung neu", 1, true},
        {"a row of an older file", 2, L"Gekeilt neu", 0, true},
        {"cancelled", 8, L"weg", 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The row has to be selected anew in each round, because the refill after a confirmed edit
        // leaves no selection.
        EXPECT_TRUE(l->SelectRows({f.row}));
        Modal().AnswerDialog(L"TST_ECKVERBINDUNGEN_BEARBEITEN", [&f](T_DialogWindow& w) {
            EXPECT_FALSE(w.Find<T_Edit>(HD::ID_BEZEICHNUNG)->IsReadOnly());
            EXPECT_TRUE(w.Find<T_Edit>(HD::ID_BEZEICHNUNG)->Type(f.bez));
            EXPECT_TRUE(w.Find<T_ComboBox>(HD::ID_REDGLASEINSTAND)->Choose(f.einstand));
            return f.bestaetigen;
        });
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        EXPECT_TRUE(Modal().AllAnswered());
        if (f.bestaetigen) {
            EXPECT_EQ(l->GetRow(f.row).GetColumnText(2), T_LStringW(f.bez));
            EXPECT_TRUE(l->GetSelection().empty()) << "the refill selects nothing";
        }
    }
    auto rows = Gespeichert();
    // Three rows were inserted and only GS had none, which makes four. The count also covers the
    // cancelled case: row 8 would have been stored as a further row with the number 9.
    ASSERT_EQ(rows.size(), 4u) << "the new kind has a row, nothing else was added";
    // Keyed by running number, which is unique here only because GK got its 3 when it was edited;
    // otherwise GK and EV-7 would share the 0. The pointers belong to rows, which must outlive the
    // map.
    std::map<int, const RH*> nach;
    for (const auto& r : rows) nach[r->GetLfdNr()] = r.get();
    // Has to stop the test on a missing number, since operator[] below would insert a null pointer
    // for it and the next call would go through that pointer.
    ASSERT_TRUE(nach.count(1) && nach.count(3) && nach.count(5) && nach.count(0));
    // The same id shows that the stored row was updated, not deleted and inserted again.
    EXPECT_EQ(nach[5]->GetID(), sd);
    EXPECT_EQ(nach[5]->GetBezeichnung(), T_LStringW(L"Stoß neu"));
    EXPECT_EQ(nach[5]->GetRedGlasEinstand(), 3);
    EXPECT_EQ(nach[1]->GetBezugkennung(), T_LStringW(L"GS"));
    EXPECT_EQ(nach[1]->GetBezeichnung(), T_LStringW(L"Gehrung neu"));
    EXPECT_EQ(nach[1]->GetRedGlasEinstand(), 1);
    EXPECT_EQ(nach[3]->GetID(), alt) << "the older row is the kind's row, now with its number";
    EXPECT_EQ(nach[3]->GetBezeichnung(), T_LStringW(L"Gekeilt neu"));
    EXPECT_EQ(nach[0]->GetBezugkennung(), T_LStringW(L"EV-7"));
}

// A refused write is told and keeps the dialog open with the input; cancel then leaves the
// stored row as it was.
TEST_F(CornerTexts, ARefusedMainProfileTextKeepsTheDialogOpen) {
    Hauptprofil(5, L"SD", L"Stoß eigen");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    ShowTab(3);
    T_ListView* l = Haupt().GetListe();
    l->SetFocus();
    EXPECT_TRUE(l->SelectRows({4}));
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_ECKVERBINDUNGEN_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(HD::ID_BEZEICHNUNG)->Type(L"Ohne Zugriff"));
        // Withdrawn while the dialog is open: the designation could still be typed, and it is the
        // write on OK that meets the missing access.
        TGetProfUserManager().SetExclusiveAccess(false);
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    // The same dialog is scripted a second time because it stays open after the message and takes
    // its next answer from the queue. Had it closed, this answer would be left over and
    // AllAnswered() would fail.
    Modal().AnswerDialog(L"TST_ECKVERBINDUNGEN_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(HD::ID_BEZEICHNUNG)->GetText(), T_LStringW(L"Ohne Zugriff"));
        return false;
    });
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(l->GetRow(4).GetColumnText(2), T_LStringW(L"Stoß eigen"));
}

// Command 1270 makes the group's glazing-bead and seal entries of every reference once, all
// or none; the page lists them side by side and edits one designation; a row of an older file
// shows with the seals and cannot be edited.
TEST_F(CornerTexts, GlazingBeadAndSealTextsAreMadeOnceAndEdited) {
    // Neither Art nor Bezug is set, so nothing but its code and designation describes this row.
    Insert<T_VelmarBO_TexteEckVbGlasleistenDichtungen>([this](RG& r) {
        r.SetProfilgruppe(group);
        r.SetBezugkennung(L"DE-1");
        r.SetBezeichnung(L"Altdichtung");
    });
    EXPECT_FALSE(TexteAnlegen()) << "offered only with the exclusive access";
    ASSERT_TRUE(env->GrantExclusiveAccess());
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    {
        const std::string vorher = DatabaseContent(WorkSpace());
        // The fault lives only inside this block; the two runs after it must find the database
        // working normally again.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(3));
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);  // the database's refusal
        EXPECT_TRUE(TexteAnlegen());
        // An unchanged database proves nothing unless the fault really struck, so that is checked
        // first.
        EXPECT_TRUE(fault.Fired());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher) << "all or nothing";
    }
    EXPECT_TRUE(TexteAnlegen());
    // The second run finds the entries of the first and must add none: 5 glazing beads, 5 seals
    // and the older row make the 11 expected below.
    EXPECT_TRUE(TexteAnlegen());
    auto rows = GespeichertGlas();
    ASSERT_EQ(rows.size(), 11u) << "every reference once, the older row kept";
    // Position 6 follows from the sort order: the older row is 0, the glazing beads are 1 to 5,
    // and the first seal comes next.
    EXPECT_EQ(rows[6]->GetBezugkennung(), T_LStringW(L"D-GS"));

    ShowTab(4);
    T_ListView* glas = Glas().GetGlasleisten();
    T_ListView* dicht = Glas().GetDichtungen();
    ASSERT_EQ(glas->GetRowCount(), 5);
    // Five seals and the older row. The list puts that row last, at index 5, although the query
    // above returns it first.
    ASSERT_EQ(dicht->GetRowCount(), 6);
    EXPECT_EQ(glas->GetRow(1).GetColumnText(0), Tx(L"ALU_ECKVB_GL_SD"));
    EXPECT_EQ(glas->GetRow(1).GetColumnText(1), T_LStringW(L"SD"));
    EXPECT_EQ(dicht->GetRow(5).GetColumnText(1), T_LStringW(L"DE-1"));
    EXPECT_EQ(dicht->GetRow(5).GetColumnText(0), Tx(L"TST_KeinEintrag"));
    EXPECT_EQ(glas->GetSelection(), std::vector<int>{0});
    EXPECT_EQ(dicht->GetSelection(), std::vector<int>{0});

    // The older row has no reference: its edit does nothing.
    dicht->SetFocus();
    EXPECT_TRUE(dicht->SelectRows({5}));
    // -1 is the answer for a row that belongs to no reference. Command 1210 still counts as
    // handled for it, but opens nothing.
    EXPECT_EQ(Glas().GibEnumFuerSelektDichtung(), -1);
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1210));
    EXPECT_TRUE(Modal().AllAnswered());

    // A double click on the seal list opens that seal's entry.
    Modal().AnswerDialog(L"ALU_ECKVB_DICHTUNGEN_EDIT", [](T_DialogWindow& w) {
        // Beads and seals share their references, so row 2 is SZ in both lists; a seal's short
        // code puts "D-" in front.
        EXPECT_EQ(w.Find<T_Edit>(GD::ID_BEZUG)->GetText(), Tx(L"ALU_ECKVB_DI_SZ"));
        EXPECT_EQ(w.Find<T_Edit>(GD::ID_KURZBEZ)->GetText(), T_LStringW(L"D-SZ"));
        // The short code stays read-only even with the exclusive access; the designation is the
        // part that can be edited.
        EXPECT_TRUE(w.Find<T_Edit>(GD::ID_KURZBEZ)->IsReadOnly());
        EXPECT_TRUE(w.Find<T_Edit>(GD::ID_BEZEICHNUNG)->Type(L"Dichtung senkrecht, geklebt"));
        return true;
    });
    EXPECT_TRUE(dicht->DoubleClickRow(2));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(dicht->GetRow(2).GetColumnText(2), T_LStringW(L"Dichtung senkrecht, geklebt"));
    EXPECT_TRUE(dicht->GetSelection().empty() && glas->GetSelection().empty()) << "both lists refilled without a selection";
    EXPECT_EQ(glas->GetRow(2).GetColumnText(2), Tx(L"ALU_ECKVB_GL_SZ")) << "the glazing bead of that reference is untouched";

    // A cancelled edit of a glazing bead writes nothing.
    const std::string vorher = DatabaseContent(WorkSpace());
    // Command 1202 edits the glazing beads here and the main-profile kinds on the other page,
    // while the seals have 1210. The list that is meant gets the focus before its command runs.
    glas->SetFocus();
    EXPECT_TRUE(glas->SelectRows({0}));
    Modal().AnswerDialog(L"ALU_ECKVB_GLASLEISTEN_EDIT", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(GD::ID_BEZEICHNUNG)->Type(L"verworfen"));
        return false;
    });
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Each selection value of the chooser's callers offers the kinds its rule names (the profile's
// group when a profile is given, else the active group); a row of no known kind is offered
// everywhere. Column 1 names the kind, the fallback text for none.
TEST_F(CornerTexts, TheMainProfileChooserOffersTheKindsOfEachSelectionValue) {
    // A second group with a profile of its own shows which group the chooser follows. Its GS row
    // carries a designation that the active group does not have.
    const T_ID andere = Insert<T_VelmarBO_Profilgruppen>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"PG2"); });
    const T_ID profil = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) { r.SetProfilgruppe(andere); r.SetKurzbezeichnung(L"HP-2"); r.SetProfilArt(1); });
    Hauptprofil(0, L"EV-7", L"Sonderecke");
    Hauptprofil(1, L"GS", L"Gehrung der zweiten Gruppe", 0, andere);
    auto codes = [](const T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>* l) {
        std::vector<T_LStringW> out;
        for (const auto& bo : *l) out.push_back(bo->GetRecord().GetBezugkennung());
        return out;
    };
    using V = std::vector<T_LStringW>;
    // The expected codes in running-number order. EV-7 ends each list, because a row of no known
    // kind passes every filter and is sorted last. Without it the three lists hold 7, 12 and 4
    // codes, together the 23 known kinds.
    const V rahmen{L"GS", L"GSF", L"GK", L"GKF", L"SD", L"SZ", L"US", L"EV-7"};
    const V stulp{L"SL", L"SL1", L"SL2", L"SL3", L"SL4", L"SL5", L"SL6", L"SL7", L"SL8", L"SL9", L"KS", L"KSV", L"EV-7"};
    const V sprosse{L"WS", L"WSV", L"LS", L"LK", L"EV-7"};
    V alle;
    // Taken from the table of kinds itself, so a kind added there is expected here at once,
    // whereas the three lists above would have to be extended by hand.
    for (const auto& a : ALU_EckVb::kHauptprofil) alle.push_back(a.code);
    alle.push_back(L"EV-7");
    // 0 and 99 lie outside the values 1 to 13 and must offer everything, not an empty list.
    const struct { int auswahl; V erwartet; } faelle[] = {
        {1, rahmen}, {2, rahmen}, {3, sprosse}, {4, sprosse}, {5, stulp}, {6, stulp}, {7, rahmen}, {8, rahmen},
        {9, rahmen}, {10, alle}, {11, alle}, {12, sprosse}, {13, alle}, {0, alle}, {99, alle},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("selection " + std::to_string(f.auswahl));
        // An invalid id stands for "no profile", so the active group counts. It has only EV-7
        // stored, which shows that kinds without a row are offered as well.
        EXPECT_EQ(codes(MainModel().GibListeEckverbindungen(f.auswahl, T_ID())), f.erwartet);
    }
    const auto* mitProfil = MainModel().GibListeEckverbindungen(1, profil);
    // The seven frame kinds without EV-7, which is stored in the active group and must not leak
    // into this one.
    ASSERT_EQ(mitProfil->GetAnzahl(), 7) << "the profile's group, which has no row of no known kind";
    EXPECT_EQ(mitProfil->GetElement(0)->GetRecord().GetBezeichnung(), T_LStringW(L"Gehrung der zweiten Gruppe"));

    // The dialog: with no code held no row is selected on opening (an untouched OK keeps none);
    // no row refuses without a message.
    T_PacRunMode* mode = T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Eckverbindungen");
    // Value 5 gives the twelve meeting-stile kinds and EV-7, so in the two answers below row 1 is
    // SL1, row 11 is KSV and row 12 is EV-7.
    T_Pac_ALU_F1ListeEckVbHauptprofil chooser(mode, main.get(), 5, T_ID());
    Modal().AnswerDialog(L"TST_Eckverbindungen", [&](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE);
        EXPECT_TRUE(l->GetSelection().empty());
        EXPECT_EQ(l->GetRow(1).GetColumnText(1), Tx(L"TST_Eckvbtext_SL1"));
        EXPECT_EQ(l->GetRow(12).GetColumnText(1), Tx(L"TST_Text_Eckverbindungen"));
        EXPECT_EQ(l->GetColumns().at(0).caption, Tx(L"TST_Kbez"));
        l->SetSelection({});
        return true;
    });
    // The first answer confirmed with nothing selected, which the dialog refuses by staying open.
    // It then takes this second answer within the same Start().
    Modal().AnswerDialog(L"TST_Eckverbindungen", [](T_DialogWindow& w) {
        return w.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE)->SelectRows({11});
    });
    EXPECT_TRUE(chooser.Start());
    EXPECT_TRUE(Modal().AllAnswered());
    // The result is the code of the kind. The long form is the kind's text from the resources, as
    // KSV has no stored row here.
    EXPECT_EQ(chooser.GebeBezeichnung(), T_LStringW(L"KSV"));
    EXPECT_EQ(chooser.GebeLangBezeichnung(), Tx(L"TST_Eckvbtext_KSV"));

    T_Pac_ALU_F1ListeEckVbHauptprofil abgebrochen(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Eckverbindungen"), main.get(), 1, T_ID());
    Modal().AnswerDialog(L"TST_Eckverbindungen", [](T_DialogWindow&) { return false; });
    EXPECT_FALSE(abgebrochen.Start());
    EXPECT_TRUE(abgebrochen.GebeBezeichnung().empty());
}

// The glazing-bead chooser offers the glazing beads (false) or the seals (true) with the rows of
// older files; a row without a short code cannot be chosen.
TEST_F(CornerTexts, TheGlazingBeadChooserOffersBeadsOrSeals) {
    // art 1 is a glazing bead, 2 a seal and 0 neither, as in a row of an older file. Both choosers
    // have to show that last one.
    const struct { int art, bezug; const wchar_t* kurz; } zeilen[] = {{1, 0, L"GS"}, {2, 3, L"D-SL"}, {0, 0, L""}};
    for (const auto& z : zeilen)
        Insert<T_VelmarBO_TexteEckVbGlasleistenDichtungen>([&](RG& r) {
            r.SetProfilgruppe(group);
            r.SetArt(z.art);
            r.SetBezug(z.bezug);
            r.SetBezugkennung(z.kurz);
            r.SetBezeichnung(L"Eintrag");
        });
    for (bool dichtung : {false, true}) {
        SCOPED_TRACE(dichtung ? "seals" : "glazing beads");
        T_Pac_ALU_F1ListeEckVbGlasleiste chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Eckverbindungen"), main.get(), dichtung);
        Modal().AnswerDialog(L"TST_Eckverbindungen", [dichtung](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbGlasleiste::ID_LISTE);
            // The one entry of the kind asked for plus the older row; the entry of the other kind
            // is left out.
            EXPECT_EQ(l->GetRowCount(), 2);
            EXPECT_EQ(l->GetRow(0).GetColumnText(0), T_LStringW(dichtung ? L"D-SL" : L"GS"));
            EXPECT_EQ(l->GetRow(0).GetColumnText(1), Tx(dichtung ? L"ALU_ECKVB_DI_SL" : L"ALU_ECKVB_GL_GS"));
            return l->SelectRows({1});  // the older row without a short code: refused
        });
        Modal().AnswerDialog(L"TST_Eckverbindungen", [](T_DialogWindow& w) {
            return w.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbGlasleiste::ID_LISTE)->SelectRows({0});
        });
        // One Start() uses up both answers: the refused row 1 first, then row 0.
        EXPECT_TRUE(chooser.Start());
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(chooser.GebeBezeichnung(), T_LStringW(dichtung ? L"D-SL" : L"GS"));
    }
}

// The formula chooser knows the meeting-stile kinds as "S1" to "S9", the main-profile chooser
// gives them as "SL1" to "SL9": both name the same formulas; a kind without formulas names none.
TEST(CornerConnectionNumbers, EveryKindTheChooserGivesFindsItsFormulas) {
    // The meeting-stile kinds lie in one run of numbers: SL is 7, and SL1 or S1 up to SL9 or S9
    // are 7 plus the digit, 8 to 16, before KS at 17. Everything else gives -1: LK has no
    // formulas, "gs" fails because case counts, and the digits 0 and 10 lie outside 1 to 9.
    const struct { const wchar_t* code; int nummer; } faelle[] = {
        {L"GS", 0}, {L"SL", 7}, {L"S1", 8}, {L"SL1", 8}, {L"SL9", 16}, {L"S9", 16}, {L"KS", 17}, {L"LS", 21},
        {L"LK", -1}, {L"gs", -1}, {L"", -1}, {L"SL0", -1}, {L"SL10", -1}, {L"EV-7", -1},
    };
    for (const auto& f : faelle) EXPECT_EQ(ALU_EckVb::FormelNummer(f.code), f.nummer) << T_LStringW(f.code).ToUtf8();
}

// The corner connection of an assembly member: kinds come from the corner-connection chooser,
// formulas from the formula chooser of the kind. Choosing the kind a button shows keeps its
// formula, another kind empties it; a meeting-stile kind as the chooser gives it ("SL1") finds
// its formulas; a kind without formulas is told and opens nothing. Only confirming writes.
TEST_F(CornerTexts, AnAssemblyCornerConnectionTakesKindsAndFormulasFromTheChoosers) {
    using E = T_Pac_View_ALU_Baugruppe_Eckvb;
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // A plain record in memory. The dialog gets its address and may change it only when confirmed.
    T_Velmar_Baugruppen_EckVerb ecke;
    ecke.SetVerbindungsartGruppenprofil(L"GS");
    ecke.SetWaagVerbindungsartProfil(L"GS");
    ecke.SetWaagFormel(L"LM");
    ecke.SetSenkVerbindungsartProfil(L"SD");
    ecke.SetSenkFormel(L"AM");
    // Queues one visit to the kind chooser and picks the row by its code, which is in column 0
    // here and not in column 1 as on the standard-texts page. A code that is not listed cancels
    // the chooser, so the checks on the buttons then fail.
    auto waehle = [this](const wchar_t* code) {
        Modal().AnswerDialog(L"TST_Eckverbindungen", [code](T_DialogWindow& c) {
            T_ListView* l = c.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE);
            for (int r = 0; l && r < l->GetRowCount(); ++r)
                if (l->GetRow(r).GetColumnText(0) == code) return l->SelectRows({r});
            return false;
        });
    };
    auto knopf = [](T_DialogWindow& w, int id) { return w.Find<T_PushButton>(id)->GetText(); };
    // The cancelled round has to come first: it leaves ecke as set up above, and the confirmed
    // round starts from those same values.
    for (bool bestaetigen : {false, true}) {
        SCOPED_TRACE(bestaetigen ? "confirmed" : "cancelled");
        const T_Velmar_Baugruppen_EckVerb vorher = ecke;
        T_Pac_ALU_Baugruppe_Eckvb dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), main.get(), &ecke);
        Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [&](T_DialogWindow& w) {
            EXPECT_EQ(knopf(w, E::ID_GRUPPENPROFIL), T_LStringW(L"GS"));
            EXPECT_EQ(w.Find<T_Edit>(E::ID_GRUPPENPROFIL_BEZ)->GetText(), Tx(L"ALU_ECKVBTEXT_GS"));
            EXPECT_TRUE(w.Find<T_PushButton>(E::ID_WAAG)->Click());
            // The first visit chooses GS again, the kind already shown, so LM has to survive it.
            EXPECT_EQ(knopf(w, E::ID_FORMEL_WAAG), T_LStringW(L"LM")) << "the same kind keeps its formula";
            EXPECT_TRUE(w.Find<T_PushButton>(E::ID_WAAG)->Click());
            EXPECT_EQ(knopf(w, E::ID_WAAG), T_LStringW(L"GSF"));
            EXPECT_TRUE(knopf(w, E::ID_FORMEL_WAAG).empty()) << "another kind's formulas are not this one's";
            EXPECT_EQ(knopf(w, E::ID_FORMEL_SENK), T_LStringW(L"AM")) << "the other kind's formula stays";
            EXPECT_TRUE(w.Find<T_PushButton>(E::ID_SENK)->Click());
            // That a formula chooser opens at all shows that SL1 was recognised as a kind with
            // formulas.
            EXPECT_TRUE(w.Find<T_PushButton>(E::ID_FORMEL_SENK)->Click());
            EXPECT_TRUE(w.Find<T_PushButton>(E::ID_WAAG_SG)->Click());
            // LK was just chosen for this side. It has no formulas, so the click brings a message
            // in place of the chooser.
            EXPECT_TRUE(w.Find<T_PushButton>(E::ID_FORMEL_WAAG_SG)->Click());
            EXPECT_TRUE(w.Find<T_Edit>(E::ID_KORR_SENK_RD)->Type(L"-1,5"));
            EXPECT_TRUE(w.Find<T_CheckBox>(E::ID_KENNZ2)->Check(true));
            return bestaetigen;
        });
        // Queued behind the outer dialog's answer and used by the clicks inside it, in the same
        // order: GS and GSF for the two clicks on ID_WAAG, SL1 for ID_SENK, the cancelled formula
        // chooser, LK for ID_WAAG_SG, and finally the message. A click added or moved above needs
        // the same change here.
        waehle(L"GS");
        waehle(L"GSF");
        waehle(L"SL1");
        Modal().AnswerDialog(L"TST_FormelHp", [](T_DialogWindow&) { return false; });
        waehle(L"LK");
        Modal().AnswerMessage(L"TST_MSG_BAUGRUPPEN_ECKVERB_PROFIL", T_MessageBox::ResOk);
        EXPECT_EQ(dialog.Start(), bestaetigen);
        EXPECT_TRUE(Modal().AllAnswered());
        if (!bestaetigen) {
            EXPECT_EQ(ecke.GetWaagVerbindungsartProfil(), vorher.GetWaagVerbindungsartProfil());
            EXPECT_EQ(ecke.GetWaagFormel(), T_LStringW(L"LM")) << "a cancelled dialog leaves the connection as it was";
            EXPECT_EQ(ecke.GetKennz2(), 0);
            continue;
        }
        EXPECT_EQ(ecke.GetWaagVerbindungsartProfil(), T_LStringW(L"GSF"));
        EXPECT_TRUE(ecke.GetWaagFormel().empty());
        EXPECT_EQ(ecke.GetSenkVerbindungsartProfil(), T_LStringW(L"SL1"));
        EXPECT_EQ(ecke.GetSenkFormel(), T_LStringW()) << "SD to SL1 emptied it; the formula chooser was cancelled";
        EXPECT_EQ(ecke.GetWaagVerbindungsartProfil_SG(), T_LStringW(L"LK"));
        // Typed as "-1,5", so the decimal comma and the sign are both read.
        EXPECT_DOUBLE_EQ(ecke.GetKorrekturmass6(), -1.5);
        EXPECT_EQ(ecke.GetKennz2(), 1);
        // Its button was never clicked, so confirming writes back the old value.
        EXPECT_EQ(ecke.GetVerbindungsartGruppenprofil(), T_LStringW(L"GS"));
    }
}
