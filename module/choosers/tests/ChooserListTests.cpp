/*
 * Runs the list chooser through scripted dialogs and checks its columns, rows, selection, search,
 * results, stored layouts and report. Most tests fill the database with Bestand and then call
 * Open, which queues a lambda as the dialog's answer, starts the chooser, lets the lambda work on
 * the window and copies the results out. The lambda's return value stands for confirm or cancel.
 * The expected rows depend on the exact records of Bestand, so a record added there can change
 * several tests at once.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/UserSettings.h"
#include <chrono>
#include <fstream>
#include <optional>

namespace {
// Holds copies of what the chooser offers after its run, so that a test can check them when the
// chooser itself is gone. After a cancelled dialog the texts and the key are filled as well, with
// the initial values.
struct Result {
    bool confirmed = false;
    T_LStringW kurz, bez, basis;
    T_ID id;
};

class ChooserList : public ChooserTest {
protected:
    // Opens the chooser; act drives it and returns true to confirm.
    Result Open(int kind, std::function<bool(T_DialogWindow&)> act, int filter = 0, T_ID id1 = {}, T_ID id2 = {},
                const T_LStringW& text = {}, bool aktiv = false) {
        // The answer has to be queued before Start, because Start runs the dialog and comes back
        // when it is closed.
        Modal().AnswerDialog(L"TST_Profile", std::move(act));
        Result r;
        {
            // The inner block destroys the chooser before Open returns. A second Open in the same
            // test therefore begins with a new chooser, and anything it still knows must come from
            // the shared model or the user settings.
            T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profile"), main.get(), filter, kind,
                                             id1, id2, text, aktiv);
            r.confirmed = chooser.Start();
            r.kurz = chooser.GetNewKurzbez();
            r.bez = chooser.GetNewBezeichnung();
            r.basis = chooser.GetNewBasiskey();
            r.id = chooser.GetSelectID();
        }
        return r;
    }
    T_LStringW KeinEintrag() { return TGetResource().GetText(L"TST_KeinEintrag"); }
    // This model belongs to the use case on the server and not to one chooser. A value set here
    // between two calls of Open reaches the next chooser, as the kind 3 check does with SetFarbkz.
    T_Pac_Model_ALU_Listen& ListModel() { return *TGetUcServer().Get<T_Uc_ALU_Listen>()->GetModel(); }

    // Several names go in out of order, such as P-200 before P-100 and FK2 before FK1, so a list
    // that kept the order of insertion would fail. Many kinds also get a record that their list
    // must leave out because of its state, type, group or manufacturer.
    void Bestand() {
        Profil(L"P-200", 1);
        // The key is kept to compare it with the row's data and with the chooser's result. P-100
        // has a German print text and no English one, which the fallback check relies on.
        p100 = Profil(L"P-100", 1, true, L"Druck 100");
        Profil(L"G-1", 2);
        Profil(L"P-300", 1, false);
        T_ID other = Insert<T_VelmarBO_Profilgruppen>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"PG2"); });
        // X-1 is active and of type 1, so nothing but its group PG2, which is not the active one,
        // keeps it out of the profile lists.
        Insert<T_VelmarBO_ProfileAllg>([&](auto& r) { r.SetProfilgruppe(other); r.SetKurzbezeichnung(L"X-1"); r.SetProfilArt(1); r.SetAktiv(1); });
        for (auto fk : {std::pair{L"FK2", 1}, {L"FK1", 1}, {L"FK3", 0}})
            Insert<T_VelmarBO_FalzkzAllg>([&](auto& r) { r.SetProfilgruppe(group); r.SetKurzbezeichnung(fk.first); r.SetAktiv(fk.second); });
        // The star group has no manufacturer, yet kinds 2 and 3 are expected to list it before the
        // manufacturer's own groups.
        Insert<T_VelmarBO_AusfGruppe>([](auto& r) { r.SetKurzbezeichnung(L"*"); r.SetStern(true); });
        // The finish data is the active manufacturer's; another manufacturer's never shows.
        T_ID ag1 = Insert<T_VelmarBO_AusfGruppe>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"AG1"); r.SetFarbkz(1); r.SetTrennzeichen(L"/"); });
        Insert<T_VelmarBO_AusfGruppe>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"AG2"); r.SetFarbkz(2); });
        T_ID weiss = Insert<T_VelmarBO_AusfPalTech>([this](auto& r) { r.SetHersteller(maker); r.SetAttribut(L"RAL9016"); r.SetAusftext(L"weiß"); });
        T_ID grau = Insert<T_VelmarBO_AusfPalTech>([this](auto& r) { r.SetHersteller(maker); r.SetAttribut(L"RAL7016"); r.SetAusftext(L"grau"); });
        // Two different palettes make their order visible: with AG1's separator, kind 4 shows
        // "weiß/grau" and kind 17 shows "grau/weiß" for this one record.
        Insert<T_VelmarBO_AusfuehrungTab>([&](auto& r) { r.SetHersteller(maker); r.SetTabellenart(1); r.SetAusfNr(5); r.SetPalette1(weiss); r.SetPalette2(grau); r.SetAusfGruppe(ag1); });
        // This finish has a single palette and no finish group, so its text is "grau" without a
        // separator. Its table type 2 keeps it out of the lists opened with filter 1.
        Insert<T_VelmarBO_AusfuehrungTab>([&](auto& r) { r.SetHersteller(maker); r.SetTabellenart(2); r.SetAusfNr(7); r.SetPalette1(grau); });
        const T_ID fremd = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"ZETA"); });
        Insert<T_VelmarBO_AusfGruppe>([fremd](auto& r) { r.SetHersteller(fremd); r.SetKurzbezeichnung(L"AG9"); r.SetFarbkz(1); });
        Insert<T_VelmarBO_AusfPalTech>([fremd](auto& r) { r.SetHersteller(fremd); r.SetAttribut(L"RAL1000"); r.SetAusftext(L"beige"); });
        // Finish 9 has the same table type 1 as finish 5. Kind 4 with filter 1 still expects "5"
        // alone, so the manufacturer must be part of the condition.
        Insert<T_VelmarBO_AusfuehrungTab>([fremd](auto& r) { r.SetHersteller(fremd); r.SetTabellenart(1); r.SetAusfNr(9); });
        Insert<T_VelmarBO_VglasTabAllg>([this](auto& r) { r.SetProfilgruppe(group); r.SetKurzbezeichnung(L"VT1"); r.SetTyp(1); });
        Insert<T_VelmarBO_VglasTabAllg>([this](auto& r) { r.SetProfilgruppe(group); r.SetKurzbezeichnung(L"VT2"); r.SetTyp(2); });
        Insert<T_VelmarBO_VglasVarAllg>([this](auto& r) { r.SetProfilgruppe(group); r.SetKurzbezeichnung(L"VV1"); r.SetAktiv(1); });
        Insert<T_VelmarBO_VglasVarAllg>([this](auto& r) { r.SetProfilgruppe(group); r.SetKurzbezeichnung(L"VV2"); r.SetAktiv(0); });
        Insert<T_VelmarBO_Preisgruppe>([](auto& r) { r.SetKurzbezeichnung(L"PR1"); r.SetFarbkz(1); });
        Insert<T_VelmarBO_Preisgruppe>([](auto& r) { r.SetKurzbezeichnung(L"PR2"); r.SetFarbkz(2); });
        // The key goes to kind 22 as id2, and that list then leaves S1 itself out. With S3
        // inactive, S2 is the one series that remains.
        s1 = Insert<T_VelmarBO_SerienAllg>([this](auto& r) { r.SetProfilgruppe(group); r.SetKurzbezeichnung(L"S1"); r.SetAktiv(1); });
        Insert<T_VelmarBO_SerienAllg>([this](auto& r) { r.SetProfilgruppe(group); r.SetKurzbezeichnung(L"S2"); r.SetAktiv(1); });
        Insert<T_VelmarBO_SerienAllg>([this](auto& r) { r.SetProfilgruppe(group); r.SetKurzbezeichnung(L"S3"); r.SetAktiv(0); });
        Insert<T_VelmarBO_SystemFarbe>([](auto& r) { r.SetKurzBez(L"SF1"); r.SetDruckText(Druck(L"Farbe eins", L"colour one")); });
        // This record and the next are of one class and differ in their Art, which decides whether
        // kind 25 (VB1) or kind 32 (WD1) lists them.
        Insert<T_VelmarBO_SystemVorPalOb>([](auto& r) { r.SetArt(L"VORBEHANDLUNG"); r.SetKurzBez(L"VB1"); r.SetBasisKey(L"BK-VB1"); });
        Insert<T_VelmarBO_SystemVorPalOb>([](auto& r) { r.SetArt(L"WERTEDEFINITION"); r.SetKurzBez(L"WD1"); r.SetBasisKey(L"BK-WD1"); });
        Insert<T_VelmarBO_Beschichter>([](auto& r) { r.SetKurzbezeichnung(L"BESCH1"); });
        T_ID attr = Insert<T_VelmarBO_BedingungAttribut>([this](auto& r) { r.SetProfilgruppe(group); r.SetAttribut(L"FARBE"); });
        // The base key is that of VB1, so kind 29 shows "VB1" as the short name of this value. The
        // next value has no base key and gets an empty first cell. The Reihenfolge puts "rot"
        // before "blau", against the alphabet.
        Insert<T_VelmarBO_BedingungWert>([&](auto& r) { r.SetAttribut(attr); r.SetWert(L"rot"); r.SetBasisKey(L"BK-VB1"); r.SetReihenfolge(1); });
        Insert<T_VelmarBO_BedingungWert>([&](auto& r) { r.SetAttribut(attr); r.SetWert(L"blau"); r.SetReihenfolge(2); });
        Insert<T_VelmarBO_Verbinderkennzeichen>([this](auto& r) { r.SetProfilgruppe(group); r.SetKurzBez(L"VK1"); r.SetAktiv(1); });
        Insert<T_VelmarBO_TexteEckVbHauptprofil>([this](auto& r) { r.SetProfilgruppe(group); r.SetBezugkennung(L"E1"); r.SetBezeichnung(L"Ecke 1"); });
        // Kind 34 is opened with 4711 as id2 and must list M1 but not M2, whose reference is 4712.
        Insert<T_VelmarBO_BearbeitungsMakro>([](auto& r) { r.SetKurzBez(L"M1"); r.SetBezugID(T_ID(4711)); });
        Insert<T_VelmarBO_BearbeitungsMakro>([](auto& r) { r.SetKurzBez(L"M2"); r.SetBezugID(T_ID(4712)); });
    }
    T_ID p100, s1;
};

// Building the vector from the iterator pair constructs a string from each literal, which keeps
// the case table below short.
std::vector<T_LStringW> W(std::initializer_list<const wchar_t*> l) { return {l.begin(), l.end()}; }
}  // namespace

// Walks a table of chooser calls, opens and cancels a dialog for each entry and compares the list
// with it. All entries share the one Bestand, so a changed record there has to be followed through
// the whole table.
TEST_F(ChooserList, EveryKindHasItsColumnsFirstRowRowsAndSelection) {
    Bestand();
    const T_LStringW KE = KeinEintrag();
    struct Case {
        int kind, filter;
        // Both are passed on unchanged, and their meaning depends on the kind: 22 takes a profile
        // group and a series, 29 a profile group, and 34 takes its reference in id2 while id1
        // stays empty.
        T_ID id1, id2;
        T_LStringW text;
        bool aktiv;
        // Hidden columns count too: kind 29 has 3 here although its third column, the base key, is
        // hidden.
        size_t columns;
        std::vector<T_LStringW> rows;  // short names; "KE" stands for the no-entry row
        // The row index selected on opening, or -1 for no selection. It can't be derived from the
        // rows: many kinds start on row 1, the first real entry, but kinds 10, 17 and 22 stay on
        // row 0 although a real entry follows, and kind 31 selects nothing.
        int selected;
    };
    T_ID none;
    // The first three entries show how the arguments act on profiles. Filter 1 keeps type 1 and so
    // drops G-1, and without aktiv the inactive P-300 is missing. With filter 0 and aktiv set,
    // both appear and a fourth column is added. Filter 66 fits no profile, which leaves the
    // no-entry row, and that row is selected.
    std::vector<Case> cases = {
        {0, 1, none, none, {}, false, 3, W({L"KE", L"P-100", L"P-200"}), 1},
        {0, 0, none, none, {}, true, 4, W({L"KE", L"G-1", L"P-100", L"P-200", L"P-300"}), 1},
        {0, 66, none, none, {}, false, 3, W({L"KE"}), 0},
        {1, 0, none, none, {}, false, 2, W({L"KE", L"FK1", L"FK2"}), 1},
        {2, 0, none, none, {}, false, 2, W({L"*", L"AG1", L"AG2"}), 0},
        {4, 1, none, none, {}, false, 2, W({L"KE", L"5"}), 1},
        {4, 3, none, none, {}, false, 2, W({L"KE"}), 0},
        {17, 1, none, none, {}, false, 2, W({L"KE", L"5"}), 0},
        {5, 0, none, none, {}, false, 3, {}, -1},
        {6, 0, none, none, {}, false, 3, W({L"KE"}), -1},
        {8, 0, none, none, {}, false, 2, W({L"KE", L"G", L"V"}), 1},
        {9, 0, none, none, {}, false, 3, W({L"KE", L"VT1"}), 1},
        {10, 0, none, none, {}, false, 3, W({L"KE", L"VV1"}), 0},
        {11, 0, none, none, {}, false, 2, W({L"KE"}), -1},
        {12, 0, none, none, {}, false, 2, W({L"KE", L"1"}), 1},
        {12, 2, none, none, {}, false, 2, W({L"KE", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}), 1},
        {13, 0, none, none, {}, false, 2, W({L"KE", L"1"}), 1},
        {14, 0, none, none, {}, false, 2, W({L"KE", L"a", L"i", L"F"}), 1},
        {15, 0, none, none, {}, false, 2, W({L"KE", L"E"}), 1},
        {16, 0, none, none, {}, false, 2, W({L"KE", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}), 1},
        {19, 0, none, none, {}, false, 3, W({L"KE"}), -1},
        {21, 1, none, none, {}, false, 2, W({L"PR1"}), 0},
        {22, 0, group, s1, {}, false, 3, W({L"KE", L"S2"}), 0},
        {22, 0, group, none, {}, false, 3, W({L"KE"}), 0},
        {23, 0, none, none, {}, false, 2, W({L"KE", L"RAL7016", L"RAL9016"}), 1},
        {24, 0, none, none, {}, false, 3, W({L"KE", L"SF1"}), 1},
        {25, 0, none, none, {}, false, 4, W({L"KE", L"VB1"}), 1},
        {26, 0, none, none, {}, false, 4, W({L"KE"}), 0},
        {28, 0, none, none, {}, false, 2, W({L"KE", L"BESCH1"}), 1},
        {29, 0, group, none, L"FARBE", false, 3, W({L"VB1", L""}), -1},
        {29, 0, group, none, L"GIBTSNICHT", false, 3, {}, -1},
        {30, 0, none, none, {}, false, 2, W({L"KE", L"VK1"}), 1},
        {31, 0, none, none, {}, false, 2, W({L"KE", L"E1"}), -1},
        {32, 0, none, none, {}, false, 3, W({L"KE", L"WD1"}), 1},
        {34, 0, none, T_ID(4711), {}, false, 3, W({L"KE", L"M1"}), 1},
        {99, 0, none, none, {}, false, 2, W({L"KE"}), -1},
    };
    for (const Case& c : cases) {
        // All cases run through the same expectations, so without this trace a failure would not
        // tell which kind and filter it belongs to.
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " filter " + std::to_string(c.filter));
        Open(c.kind, [&](T_DialogWindow& w) {
            T_ListView& list = List(w);
            EXPECT_EQ(list.GetColumns().size(), c.columns);
            // The case is const, so the placeholder is replaced in a copy. The real no-entry text
            // comes from the resources and is known only at run time.
            std::vector<T_LStringW> expected = c.rows;
            for (auto& e : expected)
                if (e == L"KE") e = KE;
            EXPECT_EQ(Column(list, 0), expected);
            // GetSelection gives a list of row indexes, so -1 has to become an empty list, while 1
            // becomes {1}.
            std::vector<int> sel = c.selected < 0 ? std::vector<int>{} : std::vector<int>{c.selected};
            EXPECT_EQ(list.GetSelection(), sel);
            return false;
        }, c.filter, c.id1, c.id2, c.text, c.aktiv);
    }
}

TEST_F(ChooserList, CellsHeadersAndHiddenBaseKeysFollowTheKind) {
    Bestand();
    // Set before the first dialog, because both print text checks need it: P-100 has no English
    // text and falls back to "Druck 100", while SF1 has one and shows "colour one".
    TGetSettings().SetLanguage(L"en");
    Open(0, [&](T_DialogWindow& w) {
        T_ListView& list = List(w);
        EXPECT_EQ(list.GetColumns()[3].caption, TGetResource().GetText(L"TST_AKTIV"));
        // The rows are the no-entry row, G-1, P-100, P-200 and P-300. The first has no state and
        // shows an empty cell, and P-300 is the inactive one.
        EXPECT_EQ(Column(list, 3), (std::vector<T_LStringW>{L"", TGetResource().GetText(L"TST_Ja"), TGetResource().GetText(L"TST_Ja"),
                                                             TGetResource().GetText(L"TST_Ja"), TGetResource().GetText(L"TST_Nein")}));
        EXPECT_EQ(list.GetRow(2).GetColumnText(2), T_LStringW(L"Druck 100")) << "a language without text shows the German one";
        EXPECT_EQ(list.GetRow(2).data.id, p100);
        return false;
    }, 0, {}, {}, {}, true);
    Open(24, [&](T_DialogWindow& w) {
        EXPECT_EQ(List(w).GetRow(1).GetColumnText(2), T_LStringW(L"colour one"));
        return false;
    });
    Open(17, [&](T_DialogWindow& w) {
        T_ListView& list = List(w);
        // The same stored finish as in the kind 4 check that follows, but under another caption
        // and with its two palettes in reverse order.
        EXPECT_EQ(list.GetColumns()[1].caption, TGetResource().GetText(L"TST_AUSFUEHRUNG"));
        EXPECT_EQ(list.GetRow(1).GetColumnText(1), T_LStringW(L"grau/weiß"));
        return false;
    }, 1);
    Open(4, [&](T_DialogWindow& w) {
        EXPECT_EQ(List(w).GetRow(1).GetColumnText(1), T_LStringW(L"weiß/grau"));
        return false;
    }, 1);
    Open(4, [&](T_DialogWindow& w) {
        EXPECT_EQ(List(w).GetRow(1).GetColumnText(1), T_LStringW(L"grau")) << "one-colour tables show one palette";
        return false;
    }, 2);
    Open(29, [&](T_DialogWindow& w) {
        T_ListView& list = List(w);
        // The column is hidden but its cells keep their text. The base key that the chooser
        // returns for a confirmed row of this kind has the same value.
        EXPECT_TRUE(list.GetColumns()[2].hidden);
        EXPECT_EQ(Column(list, 1), (std::vector<T_LStringW>{L"rot", L"blau"}));
        EXPECT_EQ(Column(list, 2), (std::vector<T_LStringW>{L"BK-VB1", L""}));
        return false;
    }, 0, group, {}, L"FARBE");
    // Kind 3 takes the colour mark from the shared model, not from the filter argument. With 2,
    // AG1 (mark 1) drops out, and AG2 and the star group stay.
    ListModel().SetFarbkz(2);
    Open(3, [&](T_DialogWindow& w) {
        EXPECT_EQ(Column(List(w), 0), (std::vector<T_LStringW>{L"*", L"AG2"}));
        return false;
    });
}

TEST_F(ChooserList, SearchPatternsNarrowTheListAndNeverHurtIt) {
    Bestand();
    // Adds Q-0 to Q-29. With the no-entry row, P-100 and P-200 that makes the 33 rows expected
    // below; filter 1 leaves out G-1, and P-300 is inactive.
    for (int i = 0; i < 30; ++i) Profil(L"Q-" + T_LStringW::Number(static_cast<long long>(i)), 1);
    const T_LStringW KE = KeinEintrag();
    Open(0, [&](T_DialogWindow& w) {
        T_ListView& list = List(w);
        EXPECT_EQ(list.GetRowCount(), 33);
        Search(w, L"^p-");
        EXPECT_EQ(Column(list, 0), (std::vector<T_LStringW>{KE, L"P-100", L"P-200"})) << "case folded, first row kept";
        // After a search the first hit is selected, not the no-entry row above it. When no hit is
        // left, as with "(" below, the selection falls back to row 0.
        EXPECT_EQ(list.GetSelection(), std::vector<int>{1});
        Search(w, L"   ");
        EXPECT_EQ(list.GetRowCount(), 33) << "blanks are no pattern";
        Search(w, L"Q-1[0-9]$");
        // Q-10 to Q-19 are ten hits, plus the no-entry row. Q-1 is no hit, as the pattern wants a
        // second digit.
        EXPECT_EQ(list.GetRowCount(), 11);
        Search(w, L"(");
        EXPECT_EQ(Column(list, 0), std::vector<T_LStringW>{KE}) << "an invalid pattern is literal text, found nowhere";
        EXPECT_EQ(list.GetSelection(), std::vector<int>{0});
        Search(w, L"P-1(");
        // One row shows that the whole text counts: if the open bracket were merely dropped, "P-1"
        // would still find P-100 and leave two rows.
        EXPECT_EQ(list.GetRowCount(), 1);
        // A pattern that backtracks without end must neither hang nor crash.
        auto start = std::chrono::steady_clock::now();
        // The alternatives inside the repeated group overlap and the last one can also match
        // nothing, while the x after the end mark makes every name fail. A plain backtracking
        // matcher would have to try all the ways to split a name.
        Search(w, L"^(Q|Q-|-?[0-9]*)*$x");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(Column(list, 0), std::vector<T_LStringW>{KE});
        Search(w, L"");
        EXPECT_EQ(list.GetRowCount(), 33);
        // This pattern is still set when the dialog closes. If it survived, the next chooser would
        // open with two rows, the no-entry row and P-200, instead of 33.
        Search(w, L"P-2");
        return false;
    }, 1);
    // The next chooser opens unfiltered, with an empty search field.
    Open(0, [&](T_DialogWindow& w) {
        EXPECT_EQ(List(w).GetRowCount(), 33);
        EXPECT_EQ(w.Find<T_Edit>(T_Pac_View_ALU_ListenQuery::ID_SUCHMUSTER)->GetText(), T_LStringW());
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_ListenQuery::ID_SUCHMUSTER)->HasFocus());
        return false;
    }, 1);
    // Kinds 14 to 16 ask for row 1 even when the pattern left only the first row: nothing is selected.
    Open(14, [&](T_DialogWindow& w) {
        Search(w, L"zzz");
        EXPECT_EQ(List(w).GetRowCount(), 1);
        EXPECT_TRUE(List(w).GetSelection().empty());
        // As soon as row 1 exists again it is selected, so the missing selection before does not
        // stick.
        Search(w, L"^a$");
        EXPECT_EQ(List(w).GetSelection(), std::vector<int>{1});
        return false;
    });
    // The counterpart to kind 14: this list also opens on row 1, but when the search leaves no hit
    // it selects row 0 instead of nothing.
    Open(8, [&](T_DialogWindow& w) {
        Search(w, L"X");
        EXPECT_EQ(List(w).GetSelection(), std::vector<int>{0}) << "only the first row is left and selected";
        return false;
    });
}

// A pattern that costs little on each name but much over many names: the filling stops matching
// it as an expression once its budget is spent, takes it as text for every row and says so.
TEST_F(ChooserList, ACostlyPatternOverManyNamesEndsWithinTheBudget) {
    // The names run from P-0000000 to P-0099999, all with seven digits, which the counts of hits
    // below depend on.
    constexpr int kNames = 100000;
    {
        T_Error err;
        T_LockList locks;
        // One transaction holds all the inserts, which saves a separate commit for each of the
        // 100000 rows. The rows are inserted directly and not with the fixture's Insert, so the
        // first failure ends the test instead of being reported again for each row.
        ASSERT_TRUE(WorkSpace().Begin(locks, err));
        for (int i = 0; i < kNames; ++i) {
            T_VelmarBO_ProfileAllg p;
            wchar_t name[16];
            std::swprintf(name, 16, L"P-%07d", i);
            p.Rec().SetProfilgruppe(group);
            p.Rec().SetKurzbezeichnung(name);
            p.Rec().SetProfilArt(1);
            p.Rec().SetAktiv(1);
            ASSERT_TRUE(p.Insert(WorkSpace(), err));
        }
        ASSERT_TRUE(WorkSpace().Commit(err));
    }
    // The names end in a digit, so the closing \D fails on all of them, after the seven groups
    // have been tried in their possible splits. For a name of nine characters a plain backtracking
    // matcher has 11440 of them: bearable for one name, far too much for 100000. Taken as text,
    // the pattern occurs in no name.
    const T_LStringW costly = L"(.*)(.*)(.*)(.*)(.*)(.*)(.*)\\D$";
    using Clock = std::chrono::steady_clock;
    Open(0, [&](T_DialogWindow& w) {
        T_ListView& list = List(w);
        EXPECT_EQ(list.GetRowCount(), kNames + 1);
        // What one filling of these rows costs with a pattern that is cheap to match.
        auto start = Clock::now();
        Search(w, L"P-00999");
        const auto cheap = Clock::now() - start;
        // The hits are P-0099900 to P-0099999, 100 names, plus the no-entry row. No message may
        // appear here, since the notice belongs to patterns that use up the budget.
        EXPECT_EQ(list.GetRowCount(), 1 + 100);
        EXPECT_TRUE(Modal().Messages().empty());

        // The answer is queued after the check for no messages and just before the costly search,
        // so AllAnswered can turn true only if this search really shows the notice.
        Modal().AnswerMessage(L"TST_SUCHMUSTER_ALS_TEXT", T_MessageBox::ResOk);
        start = Clock::now();
        Search(w, costly);
        const auto took = Clock::now() - start;
        EXPECT_TRUE(Modal().AllAnswered()) << "the user is told";
        // The limit grows with the speed of the machine: the matching budget, three times the
        // measured cheap filling for working through the rows, and 250 ms of slack. A fixed limit
        // would fail on a slow computer.
        EXPECT_LT(took, T_RegExp::kFillBudget + 3 * cheap + std::chrono::milliseconds(250))
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_EQ(Column(list, 0), std::vector<T_LStringW>{KeinEintrag()}) << "as text it is in no name";
        // The next pattern is an expression again.
        Search(w, L"^P-000000[0-4]$");
        // P-0000000 to P-0000004 and the no-entry row. If the fallback to plain text outlasted its
        // search, this pattern would be in no name and one row would be left.
        EXPECT_EQ(list.GetRowCount(), 1 + 5);
        return false;
    });
}

TEST_F(ChooserList, ConfirmingNeedsExactlyOneRow) {
    Bestand();
    // Several rows, then none: the dialog stays open and tells the user to choose one; then the
    // first row.
    int round = 0;
    // Queued answers are used in turn, so this one and the next run before the lambda given to
    // Open. Both confirm with a selection that is refused, and the dialog that stays open then
    // goes to the next answer. That gives the three rounds checked below.
    Modal().AnswerDialog(L"TST_Profile", [&](T_DialogWindow& w) {
        ++round;
        List(w).SelectRows({1, 2});
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_EINTRAG_WAEHLEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Profile", [&](T_DialogWindow& w) {
        ++round;
        List(w).SelectRows({});
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_EINTRAG_WAEHLEN", T_MessageBox::ResOk);
    Result r = Open(0, [&](T_DialogWindow& w) {
        ++round;
        // Row 0 is the no-entry row. It counts as a proper choice: the dialog is confirmed and
        // returns the no-entry text with an empty description and a null key.
        EXPECT_TRUE(List(w).SelectRows({0}));
        return true;
    }, 1);
    EXPECT_EQ(round, 3);
    EXPECT_EQ(Modal().MessageKeys(), (std::vector<T_LStringW>{L"TST_MSG_EINTRAG_WAEHLEN", L"TST_MSG_EINTRAG_WAEHLEN"}));
    EXPECT_TRUE(r.confirmed);
    EXPECT_EQ(r.kurz, KeinEintrag());
    EXPECT_TRUE(r.bez.empty());
    EXPECT_TRUE(r.id.IsNull());

    // A real row by the confirm button, and by a double click (command 52563).
    r = Open(0, [&](T_DialogWindow& w) { return List(w).SelectRows({1}); }, 1);
    EXPECT_EQ(r.kurz, T_LStringW(L"P-100"));
    EXPECT_EQ(r.bez, T_LStringW(L"Bez P-100"));
    EXPECT_EQ(r.id, p100);
    EXPECT_TRUE(r.basis.empty());
    r = Open(25, [&](T_DialogWindow& w) {
        EXPECT_TRUE(List(w).DoubleClickRow(1));
        return false;  // the double click confirmed already
    });
    EXPECT_TRUE(r.confirmed);
    EXPECT_EQ(r.kurz, T_LStringW(L"VB1"));
    EXPECT_EQ(r.basis, T_LStringW(L"BK-VB1"));
    // Row 0 is already a real value here, because kind 29 has no no-entry row. The short name and
    // the base key come back, but the key stays null even though a row was chosen.
    r = Open(29, [&](T_DialogWindow& w) { return List(w).SelectRows({0}); }, 0, group, {}, L"FARBE");
    EXPECT_EQ(r.kurz, T_LStringW(L"VB1"));
    EXPECT_EQ(r.basis, T_LStringW(L"BK-VB1"));
    EXPECT_TRUE(r.id.IsNull());

    // Cancelled: the initial values.
    r = Open(0, [&](T_DialogWindow& w) { List(w).SelectRows({2}); return false; }, 1);
    EXPECT_FALSE(r.confirmed);
    EXPECT_EQ(r.kurz, KeinEintrag());
    EXPECT_TRUE(r.id.IsNull());
    // No command 52563 without a running dialog.
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(T_CommandManager::CMD_CONFIRM_DIALOG));
}

TEST_F(ChooserList, DialogAndListLayoutsAreKeptPerUserAndShared) {
    Bestand();
    Open(1, [&](T_DialogWindow& w) {
        auto* bar = w.Find<T_SplitBar>(T_Pac_View_ALU_ListenSplitbar::ID_SPLITBAR);
        // The two parts share 500 units, so dragging the splitter to 260 leaves 240 for the second
        // part. The next dialog is checked for exactly these sizes.
        EXPECT_EQ(bar->GetSize(0), 200);
        EXPECT_EQ(bar->GetSize(1), 300);
        EXPECT_TRUE(bar->DragSplitter(260));
        w.geometryWidth = 900;
        w.geometryHeight = 500;
        // The dialog is cancelled after these changes, so the layout must be stored on closing in
        // general and not just on confirming.
        List(w).SetColumnWidth(0, 222);
        return false;
    });
    // Another kind with two columns takes the dialog, the split and the two-column layout.
    Open(11, [&](T_DialogWindow& w) {
        auto* bar = w.Find<T_SplitBar>(T_Pac_View_ALU_ListenSplitbar::ID_SPLITBAR);
        EXPECT_EQ(bar->GetSize(0), 260);
        EXPECT_EQ(bar->GetSize(1), 240);
        EXPECT_EQ(w.geometryWidth, 900);
        EXPECT_EQ(List(w).GetColumns()[0].width, 222);
        return false;
    });
    // A three-column list keeps its own layout.
    Open(9, [&](T_DialogWindow& w) {
        // The width of 222 was set in a list with two columns. Kind 9 has three and must still
        // show 100, or the two layouts would overwrite each other.
        EXPECT_EQ(List(w).GetColumns()[0].width, 100);
        return false;
    });
    T_Archive size;
    // These names are the keys under which the layouts lie in the user settings. If one is renamed
    // in the code, layouts stored under the old name are no longer found.
    ASSERT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"SIZEOF_ALU_XLISTEN", size));
    T_Archive layout;
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"TST_XLISTEN", layout));
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"TST_XLISTENDT", layout));
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"SPLITLIST", layout));
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"SPLITLIST_DLG", layout));
}

TEST_F(ChooserList, TheActiveColumnListOffersItsReport) {
    Bestand();
    Open(0, [&](T_DialogWindow& w) {
        // The report belongs to the list with the active column. Without the aktiv argument there
        // is no context menu, and the command is off as well, so it can't be reached another way.
        EXPECT_EQ(List(w).GetContextMenu(), nullptr);
        EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(T_Pac_View_ALU_XListen::CMD_REPORT));
        return false;
    }, 1);
    Open(0, [&](T_DialogWindow& w) {
        T_ListView& list = List(w);
        EXPECT_NE(list.GetContextMenu(), nullptr);
        // The menu choice is queued first, because the right click opens the menu and needs the
        // answer at once.
        Modal().ChoosePopup(T_Pac_View_ALU_XListen::CMD_REPORT);
        EXPECT_TRUE(list.RightClickRow(1));
        return false;
    }, 0, {}, {}, {}, true);
    // An assertion that ends the test, since front() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(Modal().OpenedDocuments().size(), 1u);
    std::ifstream in(Modal().OpenedDocuments().front().ToUtf8());
    std::string html((std::istreambuf_iterator<char>(in)), {});
    // P-300 is the inactive profile, so finding it shows that the report holds the same rows as
    // the list.
    EXPECT_NE(html.find("P-300"), std::string::npos);
    EXPECT_NE(html.find(TGetResource().GetText(L"TST_PROFIL").ToUtf8()), std::string::npos);
}
