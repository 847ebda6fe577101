/*
 * Runs the bar length grid and the dialog for a single bar length with scripted answers and checks
 * what they leave in the profile model or in the edited record. The grid tests insert their bar
 * lengths, start the module, select P1 and create two lists in the model: the saved list and the
 * memo of all rows. Answers are queued before a dialog starts, because Start returns only when the
 * dialog is closed. The callback of an answer works on the widgets; returning true confirms the
 * dialog and false cancels it.
 */
#include "module/prices/ProfilStangenlaenge.h"
#include "module/prices/tests/PriceFixture.h"
#include "platform/core/UserManager.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Grid.h"

namespace {

using G = T_Pac_View_ALU_GridStangenlaenge;
using D = T_Pac_View_ALU_DialogProfilStangenlaenge;

// The bar lengths of P1 as the finish-group dialog and the bulk change of finish-group data use
// them; those two are not there yet, so the tests run the dialogs as they will.
class BarLengthDialogs : public PriceTest {
protected:
    void SetUp() override {
        PriceTest::SetUp();
        Catalogue();
    }
    // Inserts through the business object, without any dialog. A failed ASSERT_TRUE leaves only
    // this helper, so the calling test goes on without the record.
    void Add(double laenge, const wchar_t* code, int aktiv, int verwendung) {
        T_VelmarBO_Stangenlaenge bo;
        bo.Rec().SetProfilgruppe(p1);
        bo.Rec().SetLaenge(laenge);
        bo.Rec().SetBestellcode(code);
        bo.Rec().SetAktiv(aktiv);
        bo.Rec().SetVerwendung(verwendung);
        T_Error err;
        ASSERT_TRUE(bo.Insert(WorkSpace(), err));
    }
    // Twelve bar lengths: 1000.25 (more decimals than shown), 2000 ... 10000, 11000 inactive,
    // 12000 a fixed bar length.
    void Zwoelf() {
        // The grid sorts by length and counts rows from 1, so the row numbers in the tests follow
        // from these values: row 1 is 1000.25, row 3 is 3000 with code C3, row 11 the inactive bar
        // and row 12 the fixed one. Changing a length here shifts those numbers.
        Add(1000.25, L"C1", 1, 0);
        // The temporary string lives until Add has returned, so the pointer from c_str stays valid
        // for the whole call.
        for (int i = 2; i <= 10; ++i) Add(1000.0 * i, (L"C" + std::to_wstring(i)).c_str(), 1, 0);
        Add(11000, L"C11", 0, 0);
        Add(12000, L"C12", 1, 1);
    }
    // The dialogs write to the same model, which is how a test sees their result after they are
    // gone.
    T_Pac_Model_ALU_ProfAllg& Profil() { return *TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg")->GetModel(); }
    // The bulk change's part: the lists exist while it runs, the grid is started and deleted.
    // then: the steps that follow the first answer (a refusal's message and the next answer).
    void Grid(std::function<bool(T_GridWidget&)> act, std::function<void()> then = {}) {
        // Nothing is shown yet: Antwort only registers act, and then() runs directly after it,
        // still before Start. Code in then must therefore queue answers and cannot look at the
        // grid.
        Antwort(std::move(act));
        if (then) then();
        // The dialog is local and destroyed on return, so what a test reads afterwards comes from
        // the model alone.
        T_Pac_ALU_GridStangenlaenge dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_OPTIMIERUNG_STANGEN"), main.get());
        dlg.Start();
    }
    // act is captured by copy because it is called later, from within Start, when this function
    // has long returned.
    void Antwort(std::function<bool(T_GridWidget&)> act) {
        Modal().AnswerDialog(L"TST_OPTIMIERUNG_STANGEN", [act](T_DialogWindow& w) { return act(*w.Find<T_GridWidget>(G::ID_GRID)); });
    }
    // The saved list as (length, usage) and the memo's take-over column.
    std::vector<std::pair<double, int>> Liste() {
        // Keeps the order of the saved list, so comparing the result also checks the sorting.
        // Lengths such as 1000.25 have an exact binary form, which is why the tests may compare
        // them with plain equality.
        std::vector<std::pair<double, int>> out;
        for (const auto& s : *Profil().GibStangenlaengenOptimierungListe()) out.push_back({s->GetLaenge(), s->GetVerwendung()});
        return out;
    }
    static bool Klick(T_GridWidget& g, int row, int col) { return g.ClickCheckCell(row, col); }
    // Stops at the first refused click. Used as the result of an answer, that false cancels the
    // dialog, so a click that fails shows up as a failed test.
    static bool TakeOver(T_GridWidget& g, std::vector<int> rows) {
        for (int r : rows)
            if (!g.ClickCheckCell(r, G::SP_UEBERNEHMEN)) return false;
        return true;
    }
};

// The refused cases share one pair of lists without a reset. This works because each of them ends
// with a cancel, which leaves both lists empty for the next case.
TEST_F(BarLengthDialogs, TheGridRefusesAListWithoutOneActiveStandardOrWithMoreThanTenNotFixed) {
    Zwoelf();
    StartModule();
    Click(31, L"P1");
    Profil().CreateStangenlaengenOptimierungListe();
    Profil().CreateStangenlaengenMerker_OptimierungListe();
    struct Fall {
        const char* name;
        std::function<bool(T_GridWidget&)> geste;
        const wchar_t* meldung;
    };
    // The messages also show the order of the checks: first a standard among the rows taken over,
    // then whether it is active, then the count. Rows 1 to 11 are eleven not fixed, one above the
    // limit of ten; the standard row 1 and the inactive row 11 both count. The same rows without a
    // standard get the message about the standard instead.
    const std::vector<Fall> faelle = {
        {"nothing taken over", [](T_GridWidget&) { return true; }, L"ALU_STANGENLNGE_STANDARD"},
        {"a standard row not taken over is no standard",
         [](T_GridWidget& g) { return Klick(g, 1, G::SP_STANDARD) && TakeOver(g, {2}); }, L"ALU_STANGENLNGE_STANDARD"},
        {"the standard row is not active",
         [](T_GridWidget& g) { return TakeOver(g, {11}) && Klick(g, 11, G::SP_STANDARD); }, L"ALU_STANDARDSTANG_AKTIV"},
        {"an active standard and ten more not fixed",
         [](T_GridWidget& g) { return TakeOver(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) && Klick(g, 1, G::SP_STANDARD); },
         L"ALU_MSG_MAXIMALE_ANZAHL_STANGENLAENGEN"},
        {"without a standard the count is not tested", [](T_GridWidget& g) { return TakeOver(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); },
         L"ALU_STANGENLNGE_STANDARD"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool zweiterVersuch = false;
        // The lambdas may capture by reference because Grid returns only after the dialog has
        // closed, while f and zweiterVersuch still exist.
        Grid(f.geste, [&] {
            Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
            Antwort([&](T_GridWidget&) {
                zweiterVersuch = true;
                return false;  // the dialog stayed open with the entries: cancelled now
            });
        });
        EXPECT_TRUE(zweiterVersuch) << "the dialog stays open after the message";
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_TRUE(Liste().empty());
        EXPECT_TRUE(Profil().GibStangenlaengenMerker_OptimierungListe()->empty());
    }

    // Eleven counted are refused; one of them made fixed passes, and fixed rows never count.
    Grid([](T_GridWidget& g) { return TakeOver(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) && Klick(g, 1, G::SP_STANDARD); },
         [this] {
             Modal().AnswerMessage(L"ALU_MSG_MAXIMALE_ANZAHL_STANGENLAENGEN", T_MessageBox::ResOk);
             // Works on the entries kept from the first attempt. Row 12 is fixed already; fixing
             // row 10 as well leaves rows 1 to 9 and 11, which makes ten counted rows, and the
             // list is accepted.
             Antwort([](T_GridWidget& g) { return Klick(g, 10, G::SP_FIX); });
         });
    EXPECT_TRUE(Modal().AllAnswered());
    // The second number is the usage: 2 for the standard row 1, 1 for the fixed rows 10 and 12, 0
    // for the rest. The inactive bar of 11000 is saved like the others.
    std::vector<std::pair<double, int>> erwartet = {{1000.25, 2}};
    for (int i = 2; i <= 12; ++i) erwartet.push_back({1000.0 * i, i == 10 || i == 12 ? 1 : 0});
    EXPECT_EQ(Liste(), erwartet);
}

// Opens the grid three times, and each step builds on the one before: confirmed, then cancelled,
// then with one more bar length in the database. The steps cannot be reordered.
TEST_F(BarLengthDialogs, TheGridSavesTheRowsTakenOverWithTheirExactLengthAndShowsTheMemoAgain) {
    Zwoelf();
    StartModule();
    Click(31, L"P1");
    Profil().CreateStangenlaengenOptimierungListe();
    Profil().CreateStangenlaengenMerker_OptimierungListe();
    const T_NumberFormat f = T_TSTFormatFactory::GetStangenlaenge_DoubleFormat();
    Grid([&](T_GridWidget& g) {
        EXPECT_EQ(g.GetDataRowCount(), 12);
        EXPECT_EQ(g.GetCellText(1, G::SP_LAENGE), f.Format(1000.25));
        // Secures the premise of the test: if the cell showed all decimals, the saved 1000.25
        // would not prove that the stored value is used instead of the text.
        EXPECT_NE(f.Format(1000.25), T_LStringW(L"1000.25")) << "the cell shows fewer decimals than stored";
        EXPECT_FALSE(g.IsCellEditable(1, G::SP_LAENGE));
        EXPECT_TRUE(g.IsCellChecked(12, G::SP_FIX)) << "a fixed bar length comes marked fixed";
        EXPECT_FALSE(g.IsCellChecked(11, G::SP_AKTIV));
        EXPECT_EQ(g.GetCellText(3, G::SP_BESTELLCODE), L"C3");
        // Standard in one row clears it elsewhere and fixed in that row; fixed clears standard.
        EXPECT_TRUE(Klick(g, 12, G::SP_STANDARD));
        EXPECT_FALSE(g.IsCellChecked(12, G::SP_FIX));
        EXPECT_TRUE(Klick(g, 12, G::SP_FIX));
        EXPECT_FALSE(g.IsCellChecked(12, G::SP_STANDARD));
        EXPECT_TRUE(Klick(g, 3, G::SP_STANDARD));
        // After this click row 1 is the standard, row 12 is fixed again and row 3 is neither,
        // which gives the usages 2, 1 and 0 expected below.
        EXPECT_TRUE(Klick(g, 1, G::SP_STANDARD));
        EXPECT_FALSE(g.IsCellChecked(3, G::SP_STANDARD));
        // Queued while the dialog is running, just before the overlong text that brings up the
        // message.
        Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        EXPECT_FALSE(g.EditCell(1, G::SP_BESTELLCODE, T_LStringW(std::wstring(51, L'X')))) << "at most 50 characters";
        EXPECT_FALSE(g.EditCell(2, G::SP_AKTIV, L"0")) << "a check box takes no text";
        // Confirmed while the order code is still being typed: the grid takes it first.
        return TakeOver(g, {12, 3, 1}) && g.TypeInCell(1, G::SP_BESTELLCODE, L"NEU1") && g.HasPendingEdit();
    });
    EXPECT_TRUE(Modal().AllAnswered());
    // The rows were clicked in the order 12, 3, 1, so the ascending result shows that the list
    // follows the length and not the clicks.
    const std::vector<std::pair<double, int>> erwartet = {{1000.25, 2}, {3000, 0}, {12000, 1}};
    EXPECT_EQ(Liste(), erwartet) << "only rows taken over, shortest first, the stored length";
    // The edit was still pending when the answer returned, so this code can only be here if the
    // grid took it over before saving.
    EXPECT_EQ(Profil().GibStangenlaengenOptimierungListe()->GetAt(0).GetBestellcode(), L"NEU1");
    const auto& merker = *Profil().GibStangenlaengenMerker_OptimierungListe();
    // Must be an ASSERT, since the lines below index into the memo. Index 0 belongs to grid row 1
    // and index 1 to the bar of 2000, which was not taken over.
    ASSERT_EQ(merker.size(), 12u) << "every row, taken over or not";
    EXPECT_EQ(merker[0].laenge, 1000.25);
    EXPECT_EQ(merker[0].standard, 1);
    EXPECT_EQ(merker[1].uebernehmen, 0);

    // Opened again in the same bulk change: the rows as confirmed; cancelled: both lists stay.
    Grid([](T_GridWidget& g) {
        EXPECT_TRUE(g.IsCellChecked(1, G::SP_UEBERNEHMEN));
        EXPECT_TRUE(g.IsCellChecked(1, G::SP_STANDARD));
        EXPECT_EQ(g.GetCellText(1, G::SP_BESTELLCODE), L"NEU1");
        EXPECT_FALSE(g.IsCellChecked(2, G::SP_UEBERNEHMEN));
        EXPECT_TRUE(g.IsCellChecked(12, G::SP_FIX));
        // Changes something before the cancel. If the grid wrote clicks through at once, 2000
        // would turn up in the list between 1000.25 and 3000.
        EXPECT_TRUE(TakeOver(g, {2}));
        return false;
    });
    EXPECT_EQ(Liste(), erwartet);
    EXPECT_EQ(Profil().GibStangenlaengenMerker_OptimierungListe()->size(), 12u);

    // A bar length added meanwhile comes from the master data; the others keep their memo rows.
    Add(500, L"C05", 1, 0);
    Grid([&](T_GridWidget& g) {
        EXPECT_EQ(g.GetDataRowCount(), 13);
        // The new bar is the shortest and becomes row 1, which moves 1000.25 to row 2. Memo rows
        // matched by their position would give the new bar the standard mark and the code NEU1.
        EXPECT_EQ(g.GetCellText(1, G::SP_LAENGE), f.Format(500));
        EXPECT_FALSE(g.IsCellChecked(1, G::SP_UEBERNEHMEN));
        EXPECT_EQ(g.GetCellText(1, G::SP_BESTELLCODE), L"C05");
        EXPECT_TRUE(g.IsCellChecked(2, G::SP_STANDARD)) << "1000.25 as confirmed";
        EXPECT_EQ(g.GetCellText(2, G::SP_BESTELLCODE), L"NEU1");
        return false;
    });
}

// No message is queued: with no rows at all, confirming passes without a standard, unlike the case
// above where rows exist but none is taken over.
TEST_F(BarLengthDialogs, WithoutBarLengthsTheGridIsEmptyAndConfirmsToEmptyLists) {
    StartModule();
    Click(31, L"P1");
    Profil().CreateStangenlaengenOptimierungListe();
    Profil().CreateStangenlaengenMerker_OptimierungListe();
    Grid([](T_GridWidget& g) {
        EXPECT_EQ(g.GetDataRowCount(), 0);
        return true;
    });
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Liste().empty());
    EXPECT_TRUE(Profil().GibStangenlaengenMerker_OptimierungListe()->empty());
}

// One entry of a finish group's list, edited in place.
TEST_F(BarLengthDialogs, TheEntryDialogEditsTheRecordInPlaceAndKeepsItsExactLength) {
    StartModule();
    // Needed before a dialog opens, otherwise its fields refuse input, as the last part of this
    // test shows.
    Exklusiv();
    // Returns a new record on each call, so the edited one and the expected one never share
    // changes. Nothing is written to the database.
    auto satz = [] {
        T_Velmar_ProfilStangenlaenge s;
        s.SetLaenge(6000.25);
        s.SetBestellcode(L"S60");
        s.SetAktiv(1);
        s.SetVerwendung(ALU_STANGE_FIX);
        return s;
    };
    struct Fall {
        const char* name;
        std::function<bool(T_DialogWindow&)> geste;
        std::function<void(T_Velmar_ProfilStangenlaenge&)> erwartet;  // applied to the original
    };
    // In the second case the trailing && false cancels the dialog after both entries were made, so
    // the record has to come back untouched.
    const std::vector<Fall> faelle = {
        {"unchanged", [](T_DialogWindow&) { return true; }, [](T_Velmar_ProfilStangenlaenge&) {}},
        {"cancelled after changes",
         [](T_DialogWindow& w) { return w.Find<T_Edit>(D::ID_BESTELLCODE)->Type(L"X") && w.Find<T_CheckBox>(D::ID_AKTIV)->Check(false) && false; },
         [](T_Velmar_ProfilStangenlaenge&) {}},
        {"order code, not active, standard",
         [](T_DialogWindow& w) {
             EXPECT_FALSE(w.Find<T_Edit>(D::ID_LAENGE)->Type(L"7000")) << "the length is shown only";
             EXPECT_FALSE(w.Find<T_Edit>(D::ID_BESTELLCODE)->Type(T_LStringW(std::wstring(51, L'X')))) << "at most 50 characters";
             // Fifty characters is the longest text accepted, so both sides of the limit are
             // tried. A refused step ends the chain with false, which cancels the dialog and makes
             // the comparison fail.
             return w.Find<T_Edit>(D::ID_BESTELLCODE)->Type(T_LStringW(std::wstring(50, L'Y'))) &&
                    w.Find<T_CheckBox>(D::ID_AKTIV)->Check(false) && w.Find<T_ComboBox>(D::ID_VERWENDUNG)->Choose(ALU_STANGE_STANDARD);
         },
         [](T_Velmar_ProfilStangenlaenge& s) {
             s.SetBestellcode(T_LStringW(std::wstring(50, L'Y')));
             s.SetAktiv(0);
             s.SetVerwendung(ALU_STANGE_STANDARD);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        T_Velmar_ProfilStangenlaenge s = satz(), erwartet = satz();
        f.erwartet(erwartet);
        // The message is queued only for the case that types 51 characters; in the others the
        // answer would be left over and AllAnswered would fail. The initial values are checked
        // before the gesture changes them.
        Modal().AnswerDialog(L"ALU_STANGENLAENGE", [&](T_DialogWindow& w) {
            // A refused entry is said (the length field takes none at all).
            if (std::string(f.name) == "order code, not active, standard") Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
            EXPECT_EQ(w.Find<T_Edit>(D::ID_LAENGE)->GetText(), T_TSTFormatFactory::GetStangenlaenge_DoubleFormat().Format(6000.25));
            EXPECT_EQ(w.Find<T_ComboBox>(D::ID_VERWENDUNG)->GetCurrentData(), ALU_STANGE_FIX);
            EXPECT_EQ(w.Find<T_ComboBox>(D::ID_VERWENDUNG)->GetEntries().size(), 3u);
            return f.geste(w);
        });
        // The dialog works on the address of s, so s is declared before it and outlives it.
        T_Pac_ALU_DialogProfilStangenlaenge dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_STANGENLAENGE"), main.get(), &s);
        dlg.Start();
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(s.GetLaenge(), 6000.25) << "not the rounded text of the field";
        EXPECT_EQ(s.GetBestellcode(), erwartet.GetBestellcode());
        EXPECT_EQ(s.GetAktiv(), erwartet.GetAktiv());
        EXPECT_EQ(s.GetVerwendung(), erwartet.GetVerwendung());
    }

    // Without the exclusive edit access nothing takes input and the record stays as it was.
    TGetProfUserManager().SetExclusiveAccess(false);
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
    T_Velmar_ProfilStangenlaenge s = satz();
    Modal().AnswerDialog(L"ALU_STANGENLAENGE", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_Edit>(D::ID_BESTELLCODE)->Type(L"X"));
        EXPECT_FALSE(w.Find<T_CheckBox>(D::ID_AKTIV)->Check(false));
        EXPECT_FALSE(w.Find<T_ComboBox>(D::ID_VERWENDUNG)->Choose(ALU_STANGE_STANDARD));
        // Confirmed on purpose: the record stays the same because the fields refused the input,
        // not because of a cancel.
        return true;
    });
    T_Pac_ALU_DialogProfilStangenlaenge dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_STANGENLAENGE"), main.get(), &s);
    dlg.Start();
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(s, satz());
}

}  // namespace
