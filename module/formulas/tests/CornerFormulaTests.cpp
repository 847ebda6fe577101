/*
 * Drives the corner-formula dialogs of the profile tabs the way a user does: a row is
 * double-clicked, scripted answers fill in the dialog, and the result is read back from both the
 * list and the database. Answers are queued on Modal() before the click that opens the dialog,
 * because the click returns after the dialog has ended. The tests loop over tables of tabs, with a
 * new profile per table entry. Between them they cover storing a row, cancelling, adding a row
 * beside existing ones and refusing a text that is no formula.
 */
#include "module/choosers/XListen.h"
#include "module/formulas/FormelAuswaehlen.h"
#include "module/formulas/FormelTab.h"
#include "module/formulas/FormelnEckeBearb.h"
#include "module/formulas/FormelnHpBearb.h"
#include "platform/testsupport/FaultInjection.h"
#include "module/profiles/tests/ProfileTabFixture.h"

namespace {

// The glazing-bead and seal formula tabs: one pattern, a case each.
class CornerFormulas : public ProfileTabTest {
protected:
    // Dereferences the tab's package and view unchecked, so call it after WaehleTab has succeeded
    // for the tab that belongs to P.
    template <class P> T_ListView& Liste() { return *TabPac<P>()->GetView()->GetListe(); }
    // Gives false when the widget is missing or refuses the text. Several handlers return this
    // value as the dialog's answer, so a failed entry cancels the dialog instead of confirming it.
    static bool Tippe(T_DialogWindow& w, int id, const T_LStringW& text) {
        auto* e = w.Find<T_Edit>(id);
        return e && e->Type(text);
    }
    // A missing widget yields a marker text, because an empty text is a real expectation here: the
    // glazing bead's corner field starts out empty.
    static T_LStringW Feld(T_DialogWindow& w, int id) { return w.FindById(id) ? w.FindById(id)->GetText() : T_LStringW(L"<none>"); }
};

// What differs between the two tabs. The value of art is both the kind given to AddProfil and the
// switch for the list type and table: 2 is the glazing bead, 3 the seal.
struct Fall {
    const char* name;
    int art;
    int tab;
    const wchar_t* dialog;
    int ecke;            // widget of the corner
    int waag, senk;      // the horizontal and vertical correction fields
    // Text of the corner field before a corner is chosen. Null stands for the resource text of
    // TST_KeinEintrag, which is not the same as an empty field.
    const wchar_t* ohneEcke;
    const wchar_t* vorlage;  // the chooser's template at connection index 1
};

// One pass per tab: fill in row 1, confirm, compare list and record, then reopen the dialog and
// cancel it.
TEST_F(CornerFormulas, EachTabRoundTripsItsRowThroughTheDialog) {
    Exklusiv();
    T_ID ecke = AddProfil(L"ECKE-1", 5);
    const Fall faelle[] = {
        {"glazing bead", 2, 6, L"TST_FORMEL_GLASLEISTE", 15, 10, 20, L"", L"SD/SZ"},
        {"seal", 3, 7, L"TST_FormelDichtung", 14, 10, 19, nullptr, L"UM"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        T_ID profil = AddProfil(f.art == 2 ? L"GL1" : L"DI1", f.art);
        Oeffne(profil);
        ASSERT_TRUE(WaehleTab(f.tab));
        T_ListView& liste = f.art == 2 ? Liste<T_Pac_ALU_ProfileBearbeitenFormelnGlas>() : Liste<T_Pac_ALU_ProfileBearbeitenFormelnDicht>();
        liste.SetFocus();
        // Row 1 is edited below, so the list needs at least two rows even though nothing is stored
        // for this profile yet.
        ASSERT_GT(liste.GetRowCount(), 1);
        EXPECT_EQ(liste.GetColumns().size(), 10u);
        const T_LStringW ohne = f.ohneEcke ? T_LStringW(f.ohneEcke) : Text(L"TST_KeinEintrag");

        // This handler stays active while two further dialogs open: the click on the choose button
        // brings up the template chooser and the click on the corner brings up the corner list.
        // Their answers are queued below, in the order of those clicks, and the fields are
        // compared directly after each click.
        Modal().AnswerDialog(f.dialog, [&](T_DialogWindow& w) {
            EXPECT_EQ(Feld(w, f.ecke), ohne);
            EXPECT_TRUE(Tippe(w, f.waag, L"-1,5"));
            EXPECT_TRUE(Tippe(w, f.senk, L"0"));
            EXPECT_TRUE(w.Find<T_PushButton>(T_ALU_EckeDialogView::ID_FORMEL_WAEHLEN)->Click());
            EXPECT_EQ(Feld(w, T_ALU_EckeDialogView::ID_FORMEL), T_LStringW(f.vorlage));
            EXPECT_TRUE(w.Find<T_PushButton>(f.ecke)->Click());
            EXPECT_EQ(Feld(w, f.ecke), T_LStringW(L"ECKE-1"));
            if (f.art == 3) {
                // The seal has a check box for its horizontal measure. Setting it here is what
                // makes GetDichtWaagAktiv 1 further down, while the vertical flag stays 0.
                EXPECT_TRUE(w.Find<T_CheckBox>(22)->Check(true));
            }
            return true;
        });
        // Both tabs use this one chooser dialog. Grid row 0 is the heading and row 1 the no-entry
        // row, so row 2 is the first template: SD/SZ for the glazing bead and UM for the seal.
        Modal().AnswerDialog(L"TST_Formel_Glasleiste", [&](T_DialogWindow& w) {
            auto* grid = w.Find<T_GridWidget>(T_Pac_View_ALU_FormelAuswaehlen::ID_GRID);
            return grid && grid->SelectRows({2});
        });
        Modal().AnswerDialog(L"TST_Zusatzprofile", [](T_DialogWindow& w) {
            T_ListView* list = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            // The corner is looked up by its text, so the test does not depend on its place in the
            // list. If it is missing the handler answers false and the corner list is cancelled.
            int row = list ? list->FindRowByText(0, L"ECKE-1") : -1;
            return row >= 0 && list->SelectRows({row});
        });
        ASSERT_TRUE(liste.DoubleClickRow(1));
        EXPECT_TRUE(Modal().AllAnswered());
        // The row has to remain selected after saving, since the command further down is run
        // without selecting it again.
        EXPECT_EQ(liste.GetSelection(), std::vector<int>{1});
        EXPECT_EQ(liste.GetRow(1).GetColumnText(2), T_LStringW(f.vorlage));
        EXPECT_EQ(liste.GetRow(1).GetColumnText(3), T_LStringW(L"ECKE-1"));
        T_Error err;
        if (f.art == 2) {
            auto rows = T_VelmarBO_ProfFormelGlas::Select(WorkSpace(), {{"Profil", profil}}, {}, err);
            // The list shows several connections, but confirming one dialog must store a single
            // record. The typed -1,5 arrives as the number -1.5, so the decimal comma was
            // understood.
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0]->GetRecord().GetVerbindungIndex(), 1);
            EXPECT_EQ(rows[0]->GetRecord().GetGussecke(), ecke);
            EXPECT_DOUBLE_EQ(rows[0]->GetRecord().GetKorrmassWaag(), -1.5);
        } else {
            auto rows = T_VelmarBO_ProfFormelDicht::Select(WorkSpace(), {{"Profil", profil}}, {}, err);
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0]->GetRecord().GetDichtungsecke(), ecke);
            EXPECT_EQ(rows[0]->GetRecord().GetDichtWaagAktiv(), 1);
            EXPECT_EQ(rows[0]->GetRecord().GetDichtSenkAktiv(), 0);
            EXPECT_DOUBLE_EQ(rows[0]->GetRecord().GetDiffMassWaag(), -1.5);
        }

        // A corner chosen and then cancelled with the dialog is not stored.
        Modal().AnswerDialog(f.dialog, [&](T_DialogWindow& w) {
            // The reopened dialog has to show the saved template. The handler then types XX over
            // it and returns false, so column 2 must still show the template afterwards.
            EXPECT_EQ(Feld(w, T_ALU_EckeDialogView::ID_FORMEL), T_LStringW(f.vorlage));
            EXPECT_TRUE(Tippe(w, T_ALU_EckeDialogView::ID_FORMEL, L"XX"));
            return false;
        });
        liste.SetFocus();
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        EXPECT_EQ(liste.GetRow(1).GetColumnText(2), T_LStringW(f.vorlage));
    }
}

// Rows of other connections exist: a glazing bead's or seal's row for one more connection is
// added beside them (opening the dialog reads the profile again, which empties the rows the
// tab showed).
TEST_F(CornerFormulas, ANewConnectionRowKeepsTheRowsOfTheOthers) {
    // Connections 0 and 2 are stored first, which leaves a gap at 1. Editing list row 1 must fill
    // that gap and leave its neighbours as they were.
    Exklusiv();
    const struct { const char* name; int art; int tab; const wchar_t* dialog; int waag; } faelle[] = {
        {"glazing bead", 2, 6, L"TST_FORMEL_GLASLEISTE", 10},
        {"seal", 3, 7, L"TST_FormelDichtung", 10},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        T_ID profil = AddProfil(f.art == 2 ? L"GL1" : L"DI1", f.art);
        T_Error err;
        // These records are written before Oeffne, so that the tab finds them when it reads the
        // profile.
        for (int index : {0, 2}) {
            if (f.art == 2) {
                T_VelmarBO_ProfFormelGlas r;
                r.Rec().SetProfil(profil);
                r.Rec().SetVerbindungIndex(index);
                r.Rec().SetFormel(L"LM");
                ASSERT_TRUE(r.Insert(WorkSpace(), err));
            } else {
                T_VelmarBO_ProfFormelDicht r;
                r.Rec().SetProfil(profil);
                r.Rec().SetVerbindungIndex(index);
                r.Rec().SetFormel(L"LM");
                ASSERT_TRUE(r.Insert(WorkSpace(), err));
            }
        }
        Oeffne(profil);
        ASSERT_TRUE(WaehleTab(f.tab));
        T_ListView& liste = f.art == 2 ? Liste<T_Pac_ALU_ProfileBearbeitenFormelnGlas>() : Liste<T_Pac_ALU_ProfileBearbeitenFormelnDicht>();
        liste.SetFocus();
        // Just the horizontal correction is typed. The new record therefore has an empty formula,
        // which is the {1, ""} expected below.
        Modal().AnswerDialog(f.dialog, [&f](T_DialogWindow& w) { return Tippe(w, f.waag, L"-1,5"); });
        ASSERT_TRUE(liste.DoubleClickRow(1));
        EXPECT_TRUE(Modal().AllAnswered());
        std::vector<std::pair<int, T_LStringW>> gespeichert;
        if (f.art == 2) {
            for (auto& r : T_VelmarBO_ProfFormelGlas::Select(WorkSpace(), {{"Profil", profil}}, {{"VerbindungIndex"}}, err))
                gespeichert.emplace_back(r->GetRecord().GetVerbindungIndex(), r->GetRecord().GetFormel());
        } else {
            for (auto& r : T_VelmarBO_ProfFormelDicht::Select(WorkSpace(), {{"Profil", profil}}, {{"VerbindungIndex"}}, err))
                gespeichert.emplace_back(r->GetRecord().GetVerbindungIndex(), r->GetRecord().GetFormel());
        }
        // The vectors are compared in sequence, so the rows must come back by ascending
        // VerbindungIndex, the field named in the Select calls above.
        EXPECT_EQ(gespeichert, (std::vector<std::pair<int, T_LStringW>>{{0, L"LM"}, {1, L""}, {2, L"LM"}}));
        EXPECT_EQ(liste.GetRow(0).GetColumnText(2), T_LStringW(L"LM"));
    }
}

// The formula field of the three corner tabs (main profile, glazing bead, seal): a text that is
// no formula is refused with the check's message when the user confirms, the field keeps it and
// nothing is stored; a formula in the user's decimal separator is stored as typed.
TEST_F(CornerFormulas, ATypedTextThatIsNoFormulaIsRefusedAndNothingIsStored) {
    Exklusiv();
    const struct { const char* name; int art; int tab; const wchar_t* dialog; int zeile; } tabs[] = {
        {"main profile", 1, 5, L"TST_FormelHp_Bearbeiten", 4},
        {"glazing bead", 2, 6, L"TST_FORMEL_GLASLEISTE", 1},
        {"seal", 3, 7, L"TST_FormelDichtung", 1},
    };
    // The point in LM+2.5 is a syntax error because these tests run with the decimal comma.
    // GS/(GS-GS) can be parsed, but its divisor is 0 for whatever value GS has, so it is refused
    // for its result and not for its form.
    const std::pair<const wchar_t*, const wchar_t*> refusals[] = {{L"LM+(*", L"TAF_FORMEL_SYNTAXFEHLER"},
                                                                  {L"LM+2.5", L"TAF_FORMEL_SYNTAXFEHLER"},
                                                                  {L"EXP(LM)", L"TAF_FORMEL_UNBEKANNTE_FUNKTION"},
                                                                  {L"LM=5", L"TAF_FORMEL_SYNTAXFEHLER"},
                                                                  {L"GS/(GS-GS)", L"TAF_FORMEL_NICHT_ENDLICH"}};
    // The main profile's dialog has a view class of its own, yet one widget number is used below
    // for the three dialogs. If the two constants drift apart, this stops the build.
    static_assert(static_cast<int>(T_Pac_View_ALU_DialogFormelnHpBearb::ID_FORMEL) == static_cast<int>(T_ALU_EckeDialogView::ID_FORMEL));
    const int formel = T_ALU_EckeDialogView::ID_FORMEL;
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.name);
        T_ID profil = AddProfil(T_LStringW(L"P") + T_LStringW::Number(static_cast<long long>(t.art)), t.art);
        Oeffne(profil);
        ASSERT_TRUE(WaehleTab(t.tab));
        T_ListView& liste = t.art == 1   ? Liste<T_Pac_ALU_ProfileBearbeitenFormelnHp>()
                            : t.art == 2 ? Liste<T_Pac_ALU_ProfileBearbeitenFormelnGlas>()
                                         : Liste<T_Pac_ALU_ProfileBearbeitenFormelnDicht>();
        liste.SetFocus();
        // Taken after the profile was added and the tab opened, so that what differs later can
        // come only from the dialog. Comparing the whole content also catches a write to an
        // unexpected table.
        const std::string vorher = DatabaseContent(WorkSpace());
        for (const auto& [text, meldung] : refusals) {
            SCOPED_TRACE(T_LStringW(text).ToUtf8());
            const T_LStringW getippt = text;
            // Three answers are used up by one double click: the text is confirmed, the message is
            // acknowledged, and the dialog, which is still wanted, is looked at and cancelled.
            Modal().AnswerDialog(t.dialog, [&](T_DialogWindow& w) { return Tippe(w, formel, getippt); });
            Modal().AnswerMessage(meldung, T_MessageBox::ResOk);
            Modal().AnswerDialog(t.dialog, [&](T_DialogWindow& w) {
                EXPECT_EQ(Feld(w, formel), getippt) << "the field keeps what was typed";
                return false;
            });
            ASSERT_TRUE(liste.DoubleClickRow(t.zeile));
            EXPECT_TRUE(Modal().AllAnswered());
            EXPECT_EQ(DatabaseContent(WorkSpace()), vorher) << "nothing is stored";
        }
        // The same row accepts a valid formula after the refusals. Its uneven blanks and the comma
        // show that the list gives back the typed text and not a rearranged one.
        Modal().AnswerDialog(t.dialog, [&](T_DialogWindow& w) { return Tippe(w, formel, L"LM+ IB/2 + 2,5"); });
        ASSERT_TRUE(liste.DoubleClickRow(t.zeile));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(liste.GetRow(t.zeile).GetColumnText(2), T_LStringW(L"LM+ IB/2 + 2,5"));
    }
}

}  // namespace
