/*
 * Drives the order-number table dialog and the segment dialog nested in it as a user would, then
 * compares the rows on screen with the stored records. Answers are queued through Modal() ahead of
 * the click or command that opens a dialog, and answers for nested dialogs are queued inside the
 * callback of the outer one. A callback returning true confirms its dialog, false cancels it. The
 * dialogs and the tests share the model of the manufacturer use case, so one test also checks that
 * a cancel restores it, and the last test calls that model with no dialog at all.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "module/choosers/Hersteller.h"
#include "platform/framework/CommandManager.h"

namespace {
using VT = T_Pac_View_ALU_Bestelltabelle;
using VS = T_Pac_View_ALU_BestellSegment;

// What is typed into the segment dialog. Length and range are text, because an empty field and a
// typed 0 are different cases; marke is the value of the mark, not its position in the combo box.
struct SegmentInput {
    T_LStringW laenge;
    int marke;
    T_LStringW von, bis;
    T_LStringW text = L"";
};

class OrderNumberTable : public ChooserTest {
protected:
    T_Pac_View_ALU_Hersteller_bearbeiten& Page() {
        auto* p = main->FindSubPac<T_Pac_ALU_Hersteller_bearbeiten>();
        EXPECT_NE(p, nullptr);
        return *p->GetView();
    }
    void ShowManufacturer() {
        if (T_Widget* panel = main->GetView()->GetPanel(3250)) panel->SetVisible(true);
        // The manufacturer is set before the change is signalled, so whatever reacts to the signal
        // finds the new one in the model.
        auto& shared = *TGetUcServer().Get<T_Uc_ALU_Hersteller>()->GetModel();
        shared.SetAktuellenHersteller(L"ALUMUSTER");
        shared.SetChanged(L"HERSTELLERBEARBEIT");
    }
    // A stored table of that kind with segments of these lengths (mark 0, range 1 to 2).
    T_ID StoredTable(int kind, const std::vector<int>& laengen) {
        // The records are inserted directly, without the dialog or the table's check, so a test
        // can start from any kind and any lengths.
        T_ID table = Insert<T_VelmarBO_Bestellnummer>([&](auto& r) { r.SetHersteller(maker); r.SetAusftabelle(kind); r.SetBezeichnung(L"Tabelle"); });
        for (size_t i = 0; i < laengen.size(); ++i)
            Insert<T_VelmarBO_BestellSegment>([&](auto& r) {
                r.SetBestellnummer(table);
                // The order counts from 0, so it equals both the index in laengen and the row in
                // the dialog's list.
                r.SetReihenfolge(static_cast<int>(i));
                r.SetLaenge(laengen[i]);
                r.SetMarke(0);
                r.SetVon(1);
                r.SetBis(2);
                // The text carries the original position, which lets a segment be recognised after
                // a move: lengths 10 and 11 give S0 and S1, and S0 keeps its name in whatever row
                // it lands.
                r.SetHintergrundtext(T_LStringW(L"S") + std::to_wstring(i));
            });
        return table;
    }
    // The stored segments of a table in their order, by background text.
    std::vector<T_LStringW> StoredSegments(const T_ID& table) {
        T_Error err;
        std::vector<T_LStringW> out;
        // Sorting by REIHENFOLGE makes the result show the stored order, not the order of
        // insertion. Each entry joins text and length, so text RAL with length 30 reads "RAL:30",
        // and an empty text leaves ":30".
        for (const auto& bo : T_VelmarBO_BestellSegment::Select(WorkSpace(), {{"Bestellnummer", table}}, {{"REIHENFOLGE"}}, err))
            out.push_back(bo->GetRecord().GetHintergrundtext() + L":" + std::to_wstring(bo->GetRecord().GetLaenge()));
        return out;
    }
    // Opens the stored table (the only row of the page) as the user does, and drives it.
    void OpenTable(std::function<bool(T_DialogWindow&)> act) {
        ShowManufacturer();
        // ASSERT_TRUE returns from the enclosing function, so this helper has to be void, and a
        // failure here ends the helper but not the calling test.
        ASSERT_TRUE(Page().GetListView()->SelectRows({0}));
        // The answer must be queued before the command runs, because the dialog is opened and
        // answered within ExecuteCommand. That is also why callers may capture their locals by
        // reference in act.
        Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", std::move(act));
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1210));
        // An answer left over means that an expected dialog or message did not appear, which would
        // otherwise go unnoticed.
        EXPECT_TRUE(Modal().AllAnswered());
    }
    static void FillSegment(T_DialogWindow& w, const SegmentInput& in, int kind) {
        const auto& marks = ALU_Bestellnummer::MarkenDerAusftabelle(kind);
        // The combo box is chosen by position, so the mark is looked up in the list of the kind:
        // with marks 0, 1, 3, 13 the mark 13 is position 3. The kind passed in must be the one
        // whose marks the open dialog offers; a mark missing from the list yields the position
        // just past the end.
        int index = static_cast<int>(std::find(marks.begin(), marks.end(), in.marke) - marks.begin());
        EXPECT_TRUE(w.Find<T_Edit>(VS::ID_LAENGE)->Type(in.laenge));
        EXPECT_TRUE(w.Find<T_Edit>(VS::ID_HINTERGRUNDTEXT)->Type(in.text));
        EXPECT_TRUE(w.Find<T_Edit>(VS::ID_VON)->Type(in.von));
        EXPECT_TRUE(w.Find<T_Edit>(VS::ID_BIS)->Type(in.bis));
        EXPECT_TRUE(w.Find<T_ComboBox>(VS::ID_MARKE)->Choose(index));
    }
    // Answers the segment dialog with the input; a refusal is answered and the dialog cancelled.
    void AnswerSegment(const SegmentInput& in, int kind, const T_LStringW& refusal) {
        // The input is captured by copy, since the callback runs after this function has returned
        // and callers pass temporaries.
        Modal().AnswerDialog(L"TST_BESTELLNUMMERSEGMENT", [=](T_DialogWindow& w) {
            FillSegment(w, in, kind);
            return true;
        });
        // Accepted input needs one answer. Refused input needs three, in this order: the filled
        // dialog, the message, and the dialog that comes up again and is cancelled.
        if (refusal.empty()) return;
        Modal().AnswerMessage(refusal, T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_BESTELLNUMMERSEGMENT", [](T_DialogWindow&) { return false; });
    }
    static T_ListView& Segments(T_DialogWindow& w) { return *w.Find<T_ListView>(VT::ID_LISTE); }
};
}  // namespace

TEST_F(OrderNumberTable, SegmentsAreAcceptedOrRefusedByLengthTotalAndRange) {
    // Without this access the edit commands of the dialog are disabled, as the test of the kind
    // shows, and no segment could be added or changed.
    ASSERT_TRUE(env->GrantExclusiveAccess());
    struct Case {
        std::vector<int> stored;
        int edit;  // -1: a new segment
        SegmentInput input;
        T_LStringW refusal;  // empty: accepted
    };
    // The lengths may add up to 100 at most. When a segment is edited, its old length no longer
    // counts: replacing the last 20 by 20 gives 40 + 40 + 20 = 100 and is accepted, while 21 gives
    // 101 and is refused.
    const std::vector<Case> cases = {
        {{40, 40, 20}, 2, {L"20", 0, L"3", L"3"}, L""},  // a total of exactly 100, from equal to to
        {{40, 40, 20}, 2, {L"21", 0, L"1", L"2"}, L"TST_SEGMENTLAENGEN_ZUGROSS"},
        {{40, 40, 20}, -1, {L"1", 0, L"0", L"2"}, L"TST_SEGMENTLAENGEN_ZUGROSS"},  // only the total is reported
        {{40, 40}, -1, {L"20", 13, L"", L""}, L""},  // no fill mark: the range is not tested
        {{40, 40}, -1, {L"10", 0, L"0", L"5"}, L"TST_WERTVON_GTNULL"},
        {{40, 40}, -1, {L"10", 0, L"5", L"0"}, L"TST_WERTBIS_GTNULL"},
        {{40, 40}, -1, {L"10", 0, L"5", L"3"}, L"TST_WERTVON_GT_BIS"},
        {{40, 40}, -1, {L"", 13, L"", L""}, L"TST_SEGMENTLAENGE_UNGUELTIG"},  // an empty length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.laenge.ToUtf8() + " " + c.refusal.ToUtf8());
        T_Error err;
        // Tables of the previous case are removed first, since OpenTable selects row 0 and relies
        // on this case's table being the only one.
        for (const auto& bo : T_VelmarBO_Bestellnummer::Select(WorkSpace(), {}, {}, err))
            ASSERT_TRUE(TGetUcServer().Get<T_Uc_ALU_Hersteller>()->GetModel()->DeleteBestellNummer(bo->GetKid()));
        T_ID table = StoredTable(0, c.stored);
        OpenTable([&](T_DialogWindow& w) {
            T_ListView& list = Segments(w);
            EXPECT_EQ(list.GetRowCount(), static_cast<int>(c.stored.size()));
            // Queued here, inside the table dialog's callback, so that it is ready when one of the
            // two buttons below opens the segment dialog.
            AnswerSegment(c.input, 0, c.refusal);
            if (c.edit >= 0) {
                EXPECT_TRUE(list.SelectRows({c.edit}));
                EXPECT_TRUE(w.Find<T_PushButton>(VT::ID_BEARBEITEN)->Click());
            } else {
                EXPECT_TRUE(w.Find<T_PushButton>(VT::ID_NEU)->Click());
            }
            // The list grows just for a new segment that was accepted: two stored segments become
            // three, while an edit or a refusal leaves the count as it was.
            size_t rows = c.stored.size() + (c.edit < 0 && c.refusal.empty() ? 1 : 0);
            EXPECT_EQ(list.GetRowCount(), static_cast<int>(rows));
            // With no row selected, a new segment is expected at the end of the list.
            int row = c.edit >= 0 ? c.edit : list.GetRowCount() - 1;
            if (c.refusal.empty()) {
                EXPECT_EQ(list.GetRow(row).GetColumnText(0), c.input.laenge);
            }
            // The table dialog is confirmed even after a refusal, so the checks below prove that
            // the refused segment did not reach the database either.
            return true;
        });
        std::vector<T_LStringW> stored = StoredSegments(table);
        int changed = c.edit >= 0 ? c.edit : static_cast<int>(c.stored.size());
        if (c.refusal.empty()) {
            // Stops the test before stored[changed] could be read beyond the end.
            ASSERT_GT(stored.size(), static_cast<size_t>(changed));
            // Takes the part after the colon. The cases leave the text empty, so an accepted
            // length of 20 is stored as ":20" and compared as "20".
            EXPECT_EQ(stored[changed].substr(stored[changed].find(L':') + 1), c.input.laenge);
        }
        EXPECT_EQ(stored.size(), c.stored.size() + (c.edit < 0 && c.refusal.empty() ? 1 : 0));
    }
}

TEST_F(OrderNumberTable, TheMarksOfTheKindChosenAreOfferedToANewSegment) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    struct Case {
        // The position in the combo box of kinds, as Choose expects it.
        int kindIndex;
        // The marks in the order in which they are offered; the comparison below is sensitive to
        // that order.
        std::vector<int64_t> marks;
    };
    const std::vector<Case> cases = {
        {4, {0, 1, 2, 3, 4, 10, 7, 13}},
        {8, {0, 1, 3, 13}},
        {1, {0, 1, 2, 3, 5, 11, 8, 6, 12, 9, 13}},
    };
    ShowManufacturer();
    for (const Case& c : cases) {
        Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", [&](T_DialogWindow& w) {
            // The kind is changed after a segment was added: that one keeps its mark.
            Modal().AnswerDialog(L"TST_BESTELLNUMMERSEGMENT", [](T_DialogWindow& s) {
                EXPECT_TRUE(s.Find<T_Edit>(VS::ID_LAENGE)->Type(L"5"));
                EXPECT_TRUE(s.Find<T_ComboBox>(VS::ID_MARKE)->Choose(2));  // finish number of kind 0
                EXPECT_TRUE(s.Find<T_Edit>(VS::ID_VON)->Type(L"1"));
                EXPECT_TRUE(s.Find<T_Edit>(VS::ID_BIS)->Type(L"1"));
                return true;
            });
            // The click runs the first segment dialog to its end, so the segment already exists
            // when the next line changes the kind.
            EXPECT_TRUE(w.Find<T_PushButton>(VT::ID_NEU)->Click());
            EXPECT_TRUE(w.Find<T_ComboBox>(VT::ID_AUSFTABELLE)->Choose(c.kindIndex));
            Modal().AnswerDialog(L"TST_BESTELLNUMMERSEGMENT", [&](T_DialogWindow& s) {
                std::vector<int64_t> offered;
                // Compares the data values behind the entries, which do not depend on the
                // displayed texts.
                for (const auto& e : s.Find<T_ComboBox>(VS::ID_MARKE)->GetEntries()) offered.push_back(e.data);
                EXPECT_EQ(offered, c.marks);
                // A new segment starts with mark 0, alignment 1 and no length. The values typed
                // for the first segment must not show up here.
                EXPECT_EQ(s.Find<T_ComboBox>(VS::ID_MARKE)->GetCurrentData(), 0);
                EXPECT_EQ(s.Find<T_ComboBox>(VS::ID_AUSRICHTUNG)->GetCurrent(), 1);
                EXPECT_EQ(s.Find<T_Edit>(VS::ID_LAENGE)->GetText(), T_LStringW());
                return false;
            });
            EXPECT_TRUE(w.Find<T_PushButton>(VT::ID_NEU)->Click());
            // The second segment dialog was cancelled, so just the first segment is listed, still
            // with the mark chosen under the earlier kind.
            EXPECT_EQ(Segments(w).GetRowCount(), 1);
            EXPECT_EQ(Segments(w).GetRow(0).GetColumnText(1), TGetResource().GetText(L"GRD_AUSFNUMMER"));
            return false;
        });
        // This button opens the dialog for a new table, where OpenTable would open a stored one.
        EXPECT_TRUE(Page().Get<T_PushButton>(16)->Click());
        EXPECT_TRUE(Modal().AllAnswered());
    }
    T_Error err;
    EXPECT_TRUE(T_VelmarBO_Bestellnummer::Select(WorkSpace(), {}, {}, err).empty()) << "cancelled tables are not stored";
    EXPECT_TRUE(T_VelmarBO_BestellSegment::Select(WorkSpace(), {}, {}, err).empty());
}

TEST_F(OrderNumberTable, MoveAndDeleteFollowTheSelectionAndCancelChangesNothing) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    T_ID table = StoredTable(3, {10, 11, 12, 13, 14});
    const std::vector<T_LStringW> original = {L"S0:10", L"S1:11", L"S2:12", L"S3:13", L"S4:14"};
    // Column 2 holds the background text, so the lists below read as the original positions of the
    // segments.
    auto texts = [](T_ListView& l) { return Column(l, 2); };
    auto& cm = TGetCommandManager();
    auto& shared = *TGetUcServer().Get<T_Uc_ALU_Hersteller>()->GetModel();
    // Every change, then cancel: neither the database nor the shared model's segments change.
    OpenTable([&](T_DialogWindow& w) {
        T_ListView& l = Segments(w);
        EXPECT_TRUE(l.SelectRows({0}));
        EXPECT_FALSE(cm.IsCommandEnabled(1203)) << "up on the first row";
        EXPECT_TRUE(cm.IsCommandEnabled(1204));
        // Moves are made both by button and by command, so that both ways are covered.
        EXPECT_TRUE(w.Find<T_PushButton>(VT::ID_RUNTER)->Click());
        EXPECT_EQ(texts(l), (std::vector<T_LStringW>{L"S1", L"S0", L"S2", L"S3", L"S4"}));
        EXPECT_EQ(l.GetSelection(), std::vector<int>{1}) << "the moved segment stays selected";
        EXPECT_TRUE(l.SelectRows({4}));
        EXPECT_FALSE(cm.IsCommandEnabled(1204)) << "down on the last row";
        EXPECT_TRUE(cm.ExecuteCommand(1203));
        // S3 and S4 have changed places. The swap of S0 and S1 from the first move is still there,
        // since the moves build on each other.
        EXPECT_EQ(texts(l), (std::vector<T_LStringW>{L"S1", L"S0", L"S2", L"S4", L"S3"}));
        EXPECT_TRUE(l.SelectRows({1, 2}));
        EXPECT_FALSE(cm.IsCommandEnabled(1203)) << "moves need exactly one row";
        // Answering No must leave all five rows in place; the same deletion is then repeated with
        // Yes.
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
        EXPECT_TRUE(w.Find<T_PushButton>(VT::ID_LOESCHEN)->Click());
        EXPECT_EQ(l.GetRowCount(), 5);
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
        EXPECT_TRUE(w.Find<T_PushButton>(VT::ID_LOESCHEN)->Click());
        // Rows 1 and 2 were S0 and S2, which leaves S1, S4, S3. The selection stays at row 1, now
        // S4.
        EXPECT_EQ(texts(l), (std::vector<T_LStringW>{L"S1", L"S4", L"S3"}));
        EXPECT_EQ(l.GetSelection(), std::vector<int>{1}) << "the row after the deleted ones";
        EXPECT_TRUE(l.SelectRows({1, 2}));
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
        EXPECT_TRUE(cm.ExecuteCommand(1207));
        // Deleting rows 1 and 2 of three leaves no row behind them, so the selection falls back to
        // row 0.
        EXPECT_EQ(l.GetSelection(), std::vector<int>{0}) << "the new last row";
        EXPECT_TRUE(l.SelectRows({0}));
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
        EXPECT_TRUE(cm.ExecuteCommand(1207));
        EXPECT_EQ(l.GetRowCount(), 0);
        EXPECT_TRUE(l.GetSelection().empty());
        // The name is changed as well, so the cancel has to restore the table's own data and not
        // just its segments.
        EXPECT_TRUE(w.Find<T_Edit>(VT::ID_BEZEICHNUNG)->Type(L"Verworfen"));
        return false;
    });
    EXPECT_EQ(StoredSegments(table), original);
    EXPECT_EQ(shared.GetBestellSegmentListe()->Anzahl(), 5) << "the shared model is back as loaded";
    EXPECT_EQ(shared.GetBezeichnung_Bestellnummer(), T_LStringW(L"Tabelle"));

    // The same moves confirmed are stored in their order.
    OpenTable([&](T_DialogWindow& w) {
        T_ListView& l = Segments(w);
        EXPECT_EQ(texts(l), (std::vector<T_LStringW>{L"S0", L"S1", L"S2", L"S3", L"S4"}));
        EXPECT_TRUE(l.SelectRows({0}));
        EXPECT_TRUE(cm.ExecuteCommand(1204));
        // After the move the rows are S1, S0, S2, S3, S4, so row 3 is S3. Its removal leaves the
        // order checked below.
        EXPECT_TRUE(l.SelectRows({3}));
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
        EXPECT_TRUE(cm.ExecuteCommand(1207));
        return true;
    });
    EXPECT_EQ(StoredSegments(table), (std::vector<T_LStringW>{L"S1:11", L"S0:10", L"S2:12", L"S4:14"}));
}

TEST_F(OrderNumberTable, TheKindIsUniqueAndFixedOnceSavedAndChangesNeedTheAccess) {
    // Stored before the exclusive access is granted, because the first part of this test needs a
    // table to look at without it.
    T_ID stored = StoredTable(3, {10, 20});
    auto& cm = TGetCommandManager();
    // Without the exclusive edit access the table is only shown.
    OpenTable([&](T_DialogWindow& w) {
        EXPECT_TRUE(Segments(w).SelectRows({0}));
        for (int command : {1203, 1204, 1206, 1207, 1210}) EXPECT_FALSE(cm.IsCommandEnabled(command)) << command;
        EXPECT_TRUE(w.Find<T_Edit>(VT::ID_BEZEICHNUNG)->IsReadOnly());
        // No segment dialog opens: an unexpected one fails the test.
        Segments(w).DoubleClickRow(0);
        return false;
    });
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // A saved table keeps its kind.
    OpenTable([&](T_DialogWindow& w) {
        auto* kind = w.Find<T_ComboBox>(VT::ID_AUSFTABELLE);
        EXPECT_EQ(kind->GetCurrentData(), 3);
        EXPECT_TRUE(kind->IsReadOnly());
        // A read-only combo box refuses the choice, so Choose returns false.
        EXPECT_FALSE(kind->Choose(0));
        EXPECT_FALSE(w.Find<T_Edit>(VT::ID_BEZEICHNUNG)->IsReadOnly());
        return true;
    });
    // A new table of a kind the manufacturer has is refused; another kind is stored with its segments.
    Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", [&](T_DialogWindow& w) {
        // Kind 3 is already taken by the stored table, but choosing it and adding segments still
        // works. The refusal comes when the dialog is confirmed.
        EXPECT_TRUE(w.Find<T_ComboBox>(VT::ID_AUSFTABELLE)->Choose(3));
        AnswerSegment({L"30", 7, L"1", L"4", L"RAL"}, 3, L"");
        EXPECT_TRUE(w.Find<T_PushButton>(VT::ID_NEU)->Click());
        AnswerSegment({L"8", 13, L"", L"", L"-"}, 3, L"");
        EXPECT_TRUE(cm.ExecuteCommand(1206));
        EXPECT_EQ(Segments(w).GetSelection(), std::vector<int>{1}) << "the new segment is selected";
        // The message and the reopened dialog are queued before this callback returns, since
        // returning true is what sets them off.
        Modal().AnswerMessage(L"TST_AUSFTABELLE_VORHANDEN", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_BESTELLNUMMERGENERIERUNG", [&](T_DialogWindow& again) {
            EXPECT_EQ(Segments(again).GetRowCount(), 2) << "the refused dialog keeps its data";
            // Just the kind is changed; the two segments come from the refused round and are
            // stored as they were entered.
            EXPECT_TRUE(again.Find<T_ComboBox>(VT::ID_AUSFTABELLE)->Choose(4));
            return true;
        });
        return true;
    });
    EXPECT_TRUE(Page().Get<T_PushButton>(16)->Click());
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    auto tables = T_VelmarBO_Bestellnummer::Select(WorkSpace(), {{"Ausftabelle", T_Value(std::in_place_type<int32_t>, 4)}}, {}, err);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(StoredSegments(tables.front()->GetKid()), (std::vector<T_LStringW>{L"RAL:30", L"-:8"}));
    auto segs = T_VelmarBO_BestellSegment::Select(WorkSpace(), {{"Bestellnummer", tables.front()->GetKid()}}, {{"REIHENFOLGE"}}, err);
    EXPECT_EQ(segs.front()->GetRecord().GetMarke(), 7);
    // FillSegment does not touch the alignment, so this is the dialog's default of 1 arriving in
    // the database.
    EXPECT_EQ(segs.front()->GetRecord().GetAusrichtung(), 1);
    EXPECT_EQ(segs.front()->GetRecord().GetBis(), 4);

    // Deleting a table on the page takes its segments along.
    ASSERT_EQ(Page().GetListView()->GetRowCount(), 2);
    EXPECT_TRUE(Page().GetListView()->SelectRows({0}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(cm.ExecuteCommand(1207));
    EXPECT_TRUE(StoredSegments(stored).empty());
    // The table of kind 4 keeps both segments, so the deletion was limited to the selected table.
    EXPECT_EQ(StoredSegments(tables.front()->GetKid()).size(), 2u);
}

// The table's write runs the check itself: a new table of a kind the manufacturer has, or of no
// kind, is not written even when no dialog asked first.
TEST_F(OrderNumberTable, ANewTableIsWrittenOnlyWhenItsCheckPasses) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    StoredTable(3, {10});
    auto& model = *TGetUcServer().Get<T_Uc_ALU_Hersteller>()->GetModel();
    ASSERT_TRUE(model.GetHersteller(L"ALUMUSTER"));
    // A refusal of nullptr marks the kind that must be written.
    const struct { int kind; const wchar_t* refusal; } cases[] = {
        {3, L"TST_AUSFTABELLE_VORHANDEN"},
        {9, L"TST_AUSFTABELLE_WAEHLEN"},
        {4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        model.SetNeueBestellinfo(true);
        // The model is shared by the cases, so what an earlier case left in it is replaced before
        // each insert.
        model.ClearBestellSegmentliste();
        model.SetAusftabelle_Bestellnummer(c.kind);
        model.SetBezeichnung_Bestellnummer(L"Neu");
        T_Error err;
        EXPECT_EQ(model.InsertBestellNummer(err), c.refusal == nullptr);
        if (c.refusal) {
            ASSERT_FALSE(err.GetEntries().empty());
            EXPECT_EQ(err.GetEntries().front().text, T_LStringW(c.refusal));
        }
        auto stored = T_VelmarBO_Bestellnummer::Select(WorkSpace(), {{"Ausftabelle", T_Value(std::in_place_type<int32_t>, c.kind)}}, {}, err);
        // Kind 3 counts one record, the one stored at the start, so the refused insert added none.
        // Kind 4 counts the new one, and kind 9 has none.
        EXPECT_EQ(stored.size(), c.kind == 9 ? 0u : 1u);
    }
}
