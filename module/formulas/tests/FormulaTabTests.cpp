/*
 * Drives the formulas tab of a main profile through its real list, commands and dialogs, and
 * checks the outcome in the stored rows and in the list. Each test stores its starting data, opens
 * the profile on the tab, queues the answers for the windows to come and only then triggers the
 * action that opens them. The queued lambdas act as the user: they type, check the fields, and
 * return true to confirm or false to cancel. Tests that write take exclusive access first; one
 * leaves it out to see the refusal.
 */
#include "module/formulas/FormelAuswaehlen.h"
#include "module/formulas/FormelTab.h"
#include "module/formulas/FormelnHpBearb.h"
#include "module/profiles/tests/ProfileTabFixture.h"

namespace {

using D = T_Pac_View_ALU_DialogFormelnHpBearb;

class MainProfileFormulas : public ProfileTabTest {
protected:
    // The setting is reached through a static accessor and outlives the test, so it is put back
    // here; otherwise the 9-column layout would carry over into tests that count 6.
    void TearDown() override {
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(false);
        ProfileTabTest::TearDown();
    }
    // Null until the profile dialog has created this tab. Liste() dereferences the result
    // unchecked, so tests use it only after OeffneFormeln.
    T_ALU_FormelTabView* Tab() {
        auto* p = TabPac<T_Pac_ALU_ProfileBearbeitenFormelnHp>();
        return p ? p->GetView() : nullptr;
    }
    T_ListView& Liste() { return *Tab()->GetListe(); }
    // False when the window has no edit with this id as well as when the edit refuses the text.
    // Lambdas that return this result therefore cancel the dialog if typing fails.
    static bool Tippe(T_DialogWindow& w, int id, const T_LStringW& text) {
        auto* e = w.Find<T_Edit>(id);
        return e && e->Type(text);
    }
    // The marker text lets a comparison fail readably when the field does not exist, instead of
    // dereferencing null.
    static T_LStringW Feld(T_DialogWindow& w, int id) {
        auto* e = w.Find<T_Edit>(id);
        return e ? e->GetText() : T_LStringW(L"<none>");
    }
    // A control that does not exist counts as not visible.
    static bool Sichtbar(T_DialogWindow& w, int id) { return w.FindById(id) && w.FindById(id)->IsVisible(); }
    // The row stored for the connection, or an empty one.
    T_Velmar_ProfFormelHp Gespeichert(const T_ID& profil, int index) {
        T_Error err;
        // The index is built explicitly as the int32_t alternative of the value. When no row
        // matches, the default record comes back, so a test that needs to know whether a row
        // exists counts with Zeilen().
        auto rows = T_VelmarBO_ProfFormelHp::Select(WorkSpace(), {{"Profil", profil}, {"VerbindungIndex", T_Value(std::in_place_type<int32_t>, index)}}, {}, err);
        return rows.empty() ? T_Velmar_ProfFormelHp() : rows.front()->GetRecord();
    }
    // Counts without a filter, so rows of other profiles are included; the expected numbers hold
    // because a test adds formula rows for one profile only.
    int Zeilen() {
        T_Error err;
        return static_cast<int>(T_VelmarBO_ProfFormelHp::Select(WorkSpace(), {}, {}, err).size());
    }
    // Opens the profile on the formulas tab.
    void OeffneFormeln(const T_ID& profil) {
        // Stays a void function because the ASSERT macros return without a value.
        Oeffne(profil);
        ASSERT_TRUE(WaehleTab(5));
        ASSERT_NE(Tab(), nullptr);
        // The user clicks into the list: the tab's commands are asked first.
        Liste().SetFocus();
    }
    bool Befehl(int id) { return TGetCommandManager().IsCommandEnabled(id); }
};

TEST_F(MainProfileFormulas, EditingARowWritesItAndSelectsItAgain) {
    // Without this access the dialog's fields refuse typing, as the test without edit access
    // shows.
    Exklusiv();
    T_ID hp = AddProfil(L"HP1", 1);
    // Only the code SD gets a text of its own. Row 4 must show it, while row 5, which has none,
    // falls back to the standard text.
    T_VelmarBO_TexteEckVbHauptprofil text;
    text.Rec().SetProfilgruppe(gruppe);
    text.Rec().SetBezugkennung(L"SD");
    text.Rec().SetBezeichnung(L"Stoß durchgehend");
    T_Error err;
    ASSERT_TRUE(text.Insert(WorkSpace(), err));
    OeffneFormeln(hp);

    ASSERT_EQ(Liste().GetRowCount(), T_Pac_Model_ALU_ProfAllg::GibAnzahlEckverbindungen());
    EXPECT_EQ(Liste().GetColumns().size(), 6u);
    // The group's own designation wins over the standard one.
    EXPECT_EQ(Liste().GetRow(4).GetColumnText(0), T_LStringW(L"Stoß durchgehend"));
    EXPECT_EQ(Liste().GetRow(5).GetColumnText(0), Text(L"ALU_ECKVB_SZ"));
    EXPECT_EQ(Liste().GetSelection(), std::vector<int>{0});
    EXPECT_FALSE(Befehl(1200));
    EXPECT_TRUE(Befehl(1202));
    // An empty selection disables the edit command, which was enabled a moment ago because row 0
    // is selected on opening.
    ASSERT_TRUE(Liste().SelectRows({}));
    EXPECT_FALSE(Befehl(1202));

    // The user double-clicks connection 5 (index 4), types, takes "AM" from the chooser, confirms.
    Modal().AnswerDialog(L"TST_FormelHp_Bearbeiten", [&](T_DialogWindow& w) {
        EXPECT_EQ(Feld(w, D::ID_BEZEICHNUNG), T_LStringW(L"Stoß durchgehend"));
        EXPECT_EQ(Feld(w, D::ID_CODE), T_LStringW(L"SD"));
        EXPECT_FALSE(Tippe(w, D::ID_CODE, L"XX"));
        for (int id : {D::ID_PSK, D::ID_DIFFMASS, D::ID_GLEICHE}) EXPECT_FALSE(Sichtbar(w, id));
        EXPECT_TRUE(Tippe(w, D::ID_KORREKTUR, L"-2,5"));
        // Typed after the valid number on purpose: the stored value is still -2.5 at the end, so
        // refused text does not replace what the field held.
        EXPECT_FALSE(Tippe(w, D::ID_KORREKTUR, L"abc"));
        EXPECT_TRUE(Tippe(w, D::ID_ANSCHNITT, L"45"));
        EXPECT_TRUE(Tippe(w, D::ID_ABSCHNITT, L"90"));
        // The click returns only after the chooser has closed, so the formula taken over from row
        // 5 can be read right away.
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_FORMEL_WAEHLEN)->Click());
        EXPECT_EQ(Feld(w, D::ID_FORMEL), T_LStringW(L"AM"));
        return true;
    });
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_FormelHp", [](T_DialogWindow& w) {
        auto* grid = w.Find<T_GridWidget>(T_Pac_View_ALU_FormelAuswaehlen::ID_GRID);
        // Connection index 4 offers the templates of its context.
        EXPECT_EQ(grid->GetCellText(5, 1), T_LStringW(L"AM"));
        return grid->SelectRows({5});
    });
    ASSERT_TRUE(Liste().DoubleClickRow(4));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Velmar_ProfFormelHp r = Gespeichert(hp, 4);
    EXPECT_EQ(r.GetFormel(), T_LStringW(L"AM"));
    EXPECT_DOUBLE_EQ(r.GetKorrmass(), -2.5);
    EXPECT_EQ(r.GetAnsch(), T_LStringW(L"45"));
    EXPECT_EQ(r.GetAbsch(), T_LStringW(L"90"));
    EXPECT_EQ(Liste().GetRow(4).GetColumnText(2), T_LStringW(L"AM"));
    EXPECT_EQ(Liste().GetRow(4).GetColumnText(3), Zahl(-2.5));
    EXPECT_EQ(Liste().GetSelection(), std::vector<int>{4});

    // Edited again: the stored row is shown; a cancel writes nothing and refills nothing.
    Modal().AnswerDialog(L"TST_FormelHp_Bearbeiten", [&](T_DialogWindow& w) {
        EXPECT_EQ(Feld(w, D::ID_FORMEL), T_LStringW(L"AM"));
        EXPECT_EQ(Feld(w, D::ID_KORREKTUR), Zahl(-2.5));
        // The typed LM must get lost with the cancel: the stored formula stays AM and the row
        // count stays 1.
        EXPECT_TRUE(Tippe(w, D::ID_FORMEL, L"LM"));
        return false;
    });
    Liste().SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_EQ(Gespeichert(hp, 4).GetFormel(), T_LStringW(L"AM"));
    EXPECT_EQ(Liste().GetSelection(), std::vector<int>{4});
    EXPECT_EQ(Zeilen(), 1);
}

// Rows of other connections exist: editing one more connection adds its row beside them
// (opening the dialog reads the profile again, which empties the rows the tab showed).
TEST_F(MainProfileFormulas, ANewConnectionRowKeepsTheRowsOfTheOthers) {
    Exklusiv();
    T_ID hp = AddProfil(L"HP1", 1);
    // Stores LM for connection 0 and AM for connection 2, leaving connection 4 without a row, so
    // editing it has to insert: 2 + 1 = 3 rows.
    for (int index : {0, 2}) {
        T_VelmarBO_ProfFormelHp row;
        row.Rec().SetProfil(hp);
        row.Rec().SetVerbindungIndex(index);
        row.Rec().SetFormel(index == 0 ? L"LM" : L"AM");
        T_Error err;
        ASSERT_TRUE(row.Insert(WorkSpace(), err));
    }
    OeffneFormeln(hp);
    Modal().AnswerDialog(L"TST_FormelHp_Bearbeiten", [](T_DialogWindow& w) { return Tippe(w, D::ID_KORREKTUR, L"-1,5"); });
    ASSERT_TRUE(Liste().DoubleClickRow(4));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zeilen(), 3);
    EXPECT_EQ(Gespeichert(hp, 0).GetFormel(), T_LStringW(L"LM"));
    EXPECT_EQ(Gespeichert(hp, 2).GetFormel(), T_LStringW(L"AM"));
    EXPECT_DOUBLE_EQ(Gespeichert(hp, 4).GetKorrmass(), -1.5);
    EXPECT_EQ(Liste().GetRow(0).GetColumnText(2), T_LStringW(L"LM"));
}

// The check fields appear in the dialog only under construction safety, together with three more
// list columns. While hidden they must survive a save of the other fields.
TEST_F(MainProfileFormulas, ThicknessCheckOnlyUnderConstructionSafety) {
    Exklusiv();
    T_ID hp = AddProfil(L"HP1", 1);
    T_VelmarBO_ProfFormelHp row;
    row.Rec().SetProfil(hp);
    row.Rec().SetVerbindungIndex(2);
    row.Rec().SetMitProfilstaerkenkontrolle(1);
    row.Rec().SetProfilstaerkenkontrolleDiffMass(1.5);
    T_Error err;
    ASSERT_TRUE(row.Insert(WorkSpace(), err));
    const struct {
        const char* name;
        bool sicherheit;
        size_t spalten;
        int psk;       // stored after the user unticks the check where it is shown
        double diff;
    } faelle[] = {
        {"outside construction safety the fields keep their values", false, 6, 1, 1.5},
        {"under construction safety the user changes them", true, 9, 0, 3.0},
    };
    // The order of the cases matters, since both edit the same row. The first saves the formula
    // and leaves 1 and 1.5 behind; the second relies on that when it expects the box to be ticked,
    // then stores 0 and 3.0.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Set before the profile is opened, because the column count is checked straight after
        // opening.
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(f.sicherheit);
        OeffneFormeln(hp);
        EXPECT_EQ(Liste().GetColumns().size(), f.spalten);
        ASSERT_TRUE(Liste().SelectRows({2}));
        Modal().AnswerDialog(L"TST_FormelHp_Bearbeiten", [&](T_DialogWindow& w) {
            EXPECT_EQ(Sichtbar(w, D::ID_PSK), f.sicherheit);
            EXPECT_EQ(Sichtbar(w, D::ID_DIFFMASS), f.sicherheit);
            if (f.sicherheit) {
                EXPECT_TRUE(w.Find<T_CheckBox>(D::ID_PSK)->IsChecked());
                EXPECT_TRUE(w.Find<T_CheckBox>(D::ID_PSK)->Check(false));
                EXPECT_TRUE(Tippe(w, D::ID_DIFFMASS, L"3"));
            }
            return Tippe(w, D::ID_FORMEL, L"LM+GP");
        });
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        T_Velmar_ProfFormelHp r = Gespeichert(hp, 2);
        EXPECT_EQ(r.GetFormel(), T_LStringW(L"LM+GP"));
        EXPECT_EQ(r.GetMitProfilstaerkenkontrolle(), f.psk);
        EXPECT_DOUBLE_EQ(r.GetProfilstaerkenkontrolleDiffMass(), f.diff);
    }
}

// Exclusive access is deliberately not taken. Confirming brings the refusal message, then the same
// dialog again; the second answer cancels, which is the way out of that loop.
TEST_F(MainProfileFormulas, WithoutEditAccessTheDialogShowsTheRefusalAndStaysOpen) {
    T_ID hp = AddProfil(L"HP1", 1);
    OeffneFormeln(hp);
    Modal().AnswerDialog(L"TST_FormelHp_Bearbeiten", [&](T_DialogWindow& w) {
        EXPECT_FALSE(Tippe(w, D::ID_FORMEL, L"LM"));
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_FormelHp_Bearbeiten", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    // Neither the refused typing nor the confirmation may leave a row behind.
    EXPECT_EQ(Zeilen(), 0);
}

TEST_F(MainProfileFormulas, OtherKindsKeepTheList) {
    Exklusiv();
    T_ID hp = AddProfil(L"HP1", 1);
    T_ID glas = AddProfil(L"GL1", 2);
    OeffneFormeln(hp);
    ASSERT_TRUE(Liste().SelectRows({3}));
    // The list is read again after the switch, so the tab object has to outlive the change to
    // another kind of profile.
    Oeffne(glas);
    // The tab is hidden for glazing beads; its list keeps the rows of the main profile.
    EXPECT_EQ(Liste().GetRowCount(), T_Pac_Model_ALU_ProfAllg::GibAnzahlEckverbindungen());
    EXPECT_EQ(Liste().GetSelection(), std::vector<int>{3});
}

}  // namespace
