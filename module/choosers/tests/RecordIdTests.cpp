/*
 * Checks the dialog that edits the identifiers of one manufacturer and its series, typing into a
 * text field and a grid and then reading the records back from the database. The answers to
 * dialogs and message boxes are queued in the order in which they will be needed, before the
 * dialog starts, because Start returns only when the dialog has ended. Several tests change the
 * database from inside an answer, which is the moment between the dialog's reading and its saving.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "module/choosers/VerwaltungID.h"
#include "platform/settings/UserSettings.h"

namespace {
class RecordIds : public ChooserTest {
protected:
    void SetUp() override {
        ChooserTest::SetUp();
        // S1 and S2 sit in different profile groups of the same manufacturer, so the grid has to
        // gather its rows across groups.
        s1 = Serie(group, L"S1", L"Serie eins");
        T_ID group2 = Insert<T_VelmarBO_Profilgruppen>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"PG2"); });
        s2 = Serie(group2, L"S2", L"Serie zwei");
        T_ID otherMaker = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"FREMD"); });
        T_ID otherGroup = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(otherMaker); r.SetKurzbezeichnung(L"PGX"); });
        // This series belongs to another manufacturer and its id is not kept; it is there so that
        // a row count of 2 proves the filter.
        Serie(otherGroup, L"SX", L"fremd");
    }
    T_ID Serie(T_ID g, const T_LStringW& kurz, const T_LStringW& bez) {
        return Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(g); r.SetKurzbezeichnung(kurz); r.SetBezeichnung(bez); });
    }
    // Runs the dialog as the tree's master-data command does.
    bool Run(T_ID hersteller, std::function<bool(T_DialogWindow&)> act) {
        // Queued behind whatever the test has queued already, so in a sequence with refusals the
        // answer given to Run is the last one used. The answer returns true to confirm and false
        // to cancel.
        Modal().AnswerDialog(L"ALU_STAMMDATEN_ID", std::move(act));
        return RunScripted(hersteller);
    }
    // For tests that have queued all their answers themselves. The result is false when the dialog
    // was cancelled in the end.
    bool RunScripted(T_ID hersteller) {
        T_Pac_ALU_VerwaltungID dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_STAMMDATEN_ID"), main.get(), hersteller);
        return dlg.Start();
    }
    T_LStringW MakerId() {
        T_Error err;
        // Loaded anew after the dialog has ended, so the checks compare stored values and not the
        // dialog's input.
        return T_VelmarBO_Hersteller::Load(WorkSpace(), maker, err)->GetRecord().GetTarvoID();
    }
    T_LStringW SeriesId(T_ID s) {
        T_Error err;
        return T_VelmarBO_SerienAllg::Load(WorkSpace(), s, err)->GetRecord().GetTarvoID();
    }
    // Row 0 is the header and the series start at row 1. Column 1 holds the short name, column 2
    // the description and column 3 the identifier.
    static T_GridWidget& Grid(T_DialogWindow& w) { return *w.Find<T_GridWidget>(T_Pac_View_ALU_VerwaltungID::ID_GRID); }
    static T_Edit& MakerField(T_DialogWindow& w) { return *w.Find<T_Edit>(T_Pac_View_ALU_VerwaltungID::ID_HERSTELLER); }
    T_ID s1, s2;
};
}  // namespace

TEST_F(RecordIds, IdentifiersRoundTripThroughTheDatabase) {
    EXPECT_TRUE(Run(maker, [](T_DialogWindow& w) {
        T_GridWidget& g = Grid(w);
        EXPECT_EQ(g.GetDataRowCount(), 2) << "the manufacturer's series only";
        EXPECT_EQ(g.GetCellText(1, 1), T_LStringW(L"S1"));
        EXPECT_EQ(g.GetCellText(2, 2), T_LStringW(L"Serie zwei"));
        EXPECT_FALSE(g.EditCell(1, 1, L"S9")) << "series columns are not editable";
        EXPECT_FALSE(g.EditCell(1, 3, T_LStringW(21, L'x'))) << "at most 20 characters";
        // The longest text allowed; it is also the value looked up in the database after the
        // dialog and again when the dialog is reopened.
        EXPECT_TRUE(g.EditCell(1, 3, T_LStringW(20, L'x')));
        EXPECT_TRUE(MakerField(w).Type(L"H-01"));
        return true;
    }));
    EXPECT_EQ(MakerId(), T_LStringW(L"H-01"));
    EXPECT_EQ(SeriesId(s1), T_LStringW(20, L'x'));
    EXPECT_TRUE(SeriesId(s2).empty()) << "empty identifiers are allowed, also several";

    // The second run shows that the dialog reads back what the first one stored, and that an edit
    // followed by a cancel does not reach the database.
    EXPECT_FALSE(Run(maker, [](T_DialogWindow& w) {
        EXPECT_EQ(MakerField(w).GetText(), T_LStringW(L"H-01"));
        EXPECT_EQ(Grid(w).GetCellText(1, 3), T_LStringW(20, L'x'));
        EXPECT_TRUE(Grid(w).EditCell(2, 3, L"changed"));
        return false;
    }));
    EXPECT_TRUE(SeriesId(s2).empty()) << "cancelling keeps what was saved";
}

// A maker-internal tool: the manufacturer's field and the identifier column take input and
// are saved with and without the exclusive edit access; the series columns never do. Only the
// identifiers are written: what another page changed in the records meanwhile stays.
TEST_F(RecordIds, EditableAndSavedWhateverTheAccessWritingOnlyTheIdentifiers) {
    // Both passes use the same records, so the second finds the values of the first. The tag
    // differs, O and then X, so that a value left over from the first pass cannot satisfy the
    // checks of the second. The pass without access has to come first, as the grant is not taken
    // back.
    for (bool exclusive : {false, true}) {
        SCOPED_TRACE(exclusive ? "with the access" : "without the access");
        if (exclusive) {
            ASSERT_TRUE(env->GrantExclusiveAccess());
        }
        const T_LStringW tag = exclusive ? L"X" : L"O";
        EXPECT_TRUE(Run(maker, [this, tag](T_DialogWindow& w) {
            EXPECT_TRUE(MakerField(w).Type(L"H-" + tag));
            EXPECT_FALSE(Grid(w).EditCell(1, 1, L"S9"));
            EXPECT_FALSE(Grid(w).EditCell(2, 2, L"anders"));
            EXPECT_TRUE(Grid(w).EditCell(2, 3, L"S2-" + tag));
            // Meanwhile another page renames the series and changes the manufacturer.
            T_Error err;
            // The dialog has already read both records at this point. If its save wrote whole
            // records back, the old descriptions would return and the last two checks of the loop
            // would fail.
            auto serie = T_VelmarBO_SerienAllg::Load(WorkSpace(), s2, err);
            serie->Rec().SetBezeichnung(L"Serie zwei " + tag);
            EXPECT_TRUE(serie->Update(WorkSpace(), err));
            auto hersteller = T_VelmarBO_Hersteller::Load(WorkSpace(), maker, err);
            hersteller->Rec().SetBezeichnung(L"Hersteller " + tag);
            EXPECT_TRUE(hersteller->Update(WorkSpace(), err));
            return true;
        }));
        EXPECT_EQ(MakerId(), L"H-" + tag);
        EXPECT_EQ(SeriesId(s2), L"S2-" + tag);
        // S1 was not edited in either pass, so it must not pick up an identifier from the save.
        EXPECT_TRUE(SeriesId(s1).empty());
        T_Error err;
        EXPECT_EQ(T_VelmarBO_SerienAllg::Load(WorkSpace(), s2, err)->GetRecord().GetBezeichnung(), L"Serie zwei " + tag);
        EXPECT_EQ(T_VelmarBO_Hersteller::Load(WorkSpace(), maker, err)->GetRecord().GetBezeichnung(), L"Hersteller " + tag);
    }
}

TEST_F(RecordIds, AnIdentifierUsedTwiceIsRefused) {
    // Two series with one identifier, then a series with the manufacturer's: both refused.
    Modal().AnswerDialog(L"ALU_STAMMDATEN_ID", [](T_DialogWindow& w) {
        // First attempt: manufacturer B, S1 A, S2 A, so the two series clash. Second: S2 becomes B
        // and clashes with the manufacturer. Third: S2 becomes C and all three differ. Each
        // refusal uses up one message answer and then asks for another dialog answer, hence the
        // alternating queue.
        EXPECT_TRUE(MakerField(w).Type(L"B"));
        EXPECT_TRUE(Grid(w).EditCell(1, 3, L"A"));
        EXPECT_TRUE(Grid(w).EditCell(2, 3, L"A"));
        return true;
    });
    Modal().AnswerMessage(L"ALU_MSG_STAMMDATEN_ID_EINDEUTIG", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_STAMMDATEN_ID", [](T_DialogWindow& w) {
        EXPECT_EQ(Grid(w).GetCellText(1, 3), T_LStringW(L"A")) << "the input stays";
        EXPECT_TRUE(Grid(w).EditCell(2, 3, L"B"));
        return true;
    });
    Modal().AnswerMessage(L"ALU_MSG_STAMMDATEN_ID_EINDEUTIG", T_MessageBox::ResOk);
    EXPECT_TRUE(Run(maker, [](T_DialogWindow& w) {
        // Only this cell is typed again. That A and B are found in the database below shows that
        // the rest of the input outlived both refusals.
        EXPECT_TRUE(Grid(w).EditCell(2, 3, L"C"));
        return true;
    }));
    EXPECT_EQ(Modal().Messages()[0].captionKey, T_LStringW(L"ALU_STAMMDATEN_ID"));
    EXPECT_EQ(MakerId(), T_LStringW(L"B"));
    EXPECT_EQ(SeriesId(s1), T_LStringW(L"A"));
    EXPECT_EQ(SeriesId(s2), T_LStringW(L"C"));
}

TEST_F(RecordIds, ARefusedSaveKeepsTheDialogOpenAndSaysWhy) {
    Modal().AnswerDialog(L"ALU_STAMMDATEN_ID", [&](T_DialogWindow& w) {
        EXPECT_TRUE(Grid(w).EditCell(2, 3, L"S2-ID"));
        EXPECT_TRUE(MakerField(w).Type(L"H"));
        // Meanwhile somebody deletes the series.
        T_Error err;
        // The edited series disappears before the save, so writing its identifier must fail while
        // the manufacturer's own record is still there to be written.
        EXPECT_TRUE(T_VelmarBO_SerienAllg::Load(WorkSpace(), s2, err)->Delete(WorkSpace(), err));
        return true;
    });
    Modal().AnswerMessage(L"TDI32_RECORD_NOT_FOUND", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_STAMMDATEN_ID", [](T_DialogWindow& w) {
        EXPECT_EQ(MakerField(w).GetText(), T_LStringW(L"H")) << "the input stays";
        return false;
    });
    // The cancel above is already the last answer; Run would queue one more. The manufacturer's
    // identifier H was valid in itself, so finding it empty afterwards shows that the save goes
    // through as a whole or not at all.
    EXPECT_FALSE(RunScripted(maker));
    EXPECT_TRUE(MakerId().empty()) << "nothing is written when one write fails";
}

TEST_F(RecordIds, AManufacturerWithoutSeriesSavesItsOwnIdentifier) {
    T_ID lonely = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"SOLO"); });
    EXPECT_TRUE(Run(lonely, [](T_DialogWindow& w) {
        // GetRowCount includes the header, unlike GetDataRowCount, so 1 means that there are no
        // series.
        EXPECT_EQ(Grid(w).GetRowCount(), 1) << "the header row only";
        EXPECT_EQ(Grid(w).GetCellText(0, 3), TGetResource().GetText(L"ALU_TARVO_SERIENID"));
        // The result of typing is also the dialog's answer: if the field refused the text, the
        // dialog would be cancelled and the expectation on Run would fail.
        return MakerField(w).Type(L"SOLO-1");
    }));
    T_Error err;
    EXPECT_EQ(T_VelmarBO_Hersteller::Load(WorkSpace(), lonely, err)->GetRecord().GetTarvoID(), T_LStringW(L"SOLO-1"));
}
