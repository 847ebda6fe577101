/*
 * Tests the dialog in which a user picks a formula template for a connection. A fixture helper
 * starts the chooser, lets a callback act on its grid and turns the outcome into one text, so the
 * tests can compare plain values. The tests check which templates are offered, what is returned
 * for various ways of choosing or leaving, and that the sketches named by the template tables
 * exist in the resources. The last test walks the template tables directly and then looks at one
 * open grid.
 */
#include "module/formulas/FormelAuswaehlen.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/widgets/Resource.h"
#include <set>

namespace {

class FormulaChooser : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        StartModule();
    }
    // Opens the chooser as a caller does; act sees the grid and returns true to confirm.
    T_LStringW Waehle(int art, int verbindung, int stulp, bool ausschluss, const std::function<bool(T_GridWidget&)>& act,
                      bool* bestaetigt = nullptr) {
        // Queued before Start, which runs the dialog and returns once it has ended. The lambda
        // holds act by reference, and act stays valid because Start is called inside this same
        // function.
        Modal().AnswerDialog(L"TST_FormelHp", [&](T_DialogWindow& w) {
            auto* grid = w.Find<T_GridWidget>(T_Pac_View_ALU_FormelAuswaehlen::ID_GRID);
            EXPECT_NE(grid, nullptr);
            return grid && act(*grid);
        });
        // The chooser takes the connection before the kind, the reverse of this helper's own
        // parameters. Both are int, so the compiler would not notice a swap.
        T_Pac_ALU_FormelAuswaehlen chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_FormelHp"), main.get(),
                                           verbindung, art, stulp, ausschluss);
        bool ok = chooser.Start();
        if (bestaetigt) *bestaetigt = ok;
        // A confirmed no-entry row gives an empty text, so cancelling needs a text of its own to
        // be told apart.
        return ok ? chooser.GetFormel() : T_LStringW(L"<cancelled>");
    }
    // Starts at 1 to skip the heading. The no-entry row is included as the first element, which is
    // why the expected lists begin with it.
    static std::vector<T_LStringW> Formeln(const T_GridWidget& g) {
        std::vector<T_LStringW> out;
        for (int r = 1; r < g.GetRowCount(); ++r) out.push_back(g.GetCellText(r, T_Pac_View_ALU_FormelAuswaehlen::COL_FORMEL));
        return out;
    }
};

// Each case differs in one input that matters. For connection 4, indicator 2 instead of 1 drops
// BL, and the exclusion flag drops LM+EPhalbe. Connections 18 and 20 keep LM+EPhalbe although the
// flag is set. A kind or connection outside the tables leaves the no-entry row alone.
TEST_F(FormulaChooser, OffersTheTemplatesOfTheConnection) {
    const T_LStringW kein = TGetResource().GetText(L"TST_KeinEintrag");
    const struct {
        const char* name;
        // The chooser counts its kinds from 0: 0 main profile, 1 glazing bead, 2 seal, 3 a fourth
        // kind. This is not the numbering that the corner tabs' tests use for profiles.
        int art, verbindung, stulp;
        bool ausschluss;
        std::vector<T_LStringW> zeilen;
        const wchar_t* ersteSkizze;  // the sketch of the first template
    } faelle[] = {
        {"main profile, connection 4, meeting stile", 0, 4, 1, false, {kein, L"LM", L"LM+GP", L"LM+EPhalbe", L"AM", L"BL"}, L"TST_Formel_P_US_LM"},
        {"meeting-stile indicator 2", 0, 4, 2, false, {kein, L"LM", L"LM+GP", L"LM+EPhalbe", L"AM"}, L"TST_Formel_P_US_LM"},
        {"exclusion flag", 0, 4, 1, true, {kein, L"LM", L"LM+GP", L"AM", L"BL"}, L"TST_Formel_P_US_LM"},
        {"mitre", 0, 1, 0, false, {kein, L"LM+EP", L"LM+GP"}, L"TST_Formel_P_GS"},
        {"sliding with fixed frame", 0, 7, 1, true, {kein, L"AM", L"LM", L"LM+GF", L"LM+FF", L"LM+EP", L"LM+GP", L"BL"}, L"TST_Formel_P_AM"},
        {"context 7 keeps its half rows", 0, 18, 0, true, {kein, L"LM+EPhalbe", L"LM+IB/2+IF"}, L"TST_Formel_P_KS_LM+EPhalbe"},
        {"context 8 has no marked rows", 0, 20, 1, true, {kein, L"LM", L"LM+GF", L"LM+FF", L"LM+EP", L"LM+EPhalbe", L"LM+GP"}, L"TST_Formel_P_US_LM"},
        {"last connection", 0, 24, 0, false, {kein, L"AM"}, L"TST_Formel_P_LK"},
        {"main profile beyond the connections", 0, 25, 1, false, {kein}, nullptr},
        {"glazing bead, connection 1", 1, 1, 0, false, {kein, L"SD/SZ", L"SZ/SD"}, L"TST_Glasleiste_WD"},
        {"glazing bead, connection 5", 1, 5, 0, false, {kein}, nullptr},
        {"seal, connection 1", 2, 1, 0, false, {kein, L"UM"}, L"TST_FORMEL_LEER"},
        {"seal, connection 0", 2, 0, 0, false, {kein, L"GS/GS"}, L"TST_Glasleiste_Gehrung"},
        {"fourth kind", 3, 18, 0, false, {kein, L"LM", L"VS", L"VG"}, L"TST_Formel_V_KS_LM"},
        {"unknown kind", 4, 1, 0, false, {kein}, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Waehle(f.art, f.verbindung, f.stulp, f.ausschluss, [&](T_GridWidget& g) {
            EXPECT_EQ(Formeln(g), f.zeilen);
            EXPECT_EQ(g.GetCellStyle(1, 2).picture, T_LStringW(L"TST_Formel_Leer"));
            // Row 2 exists only if there is a template besides the heading and the no-entry row,
            // hence more than 2 rows.
            if (f.ersteSkizze && g.GetRowCount() > 2) {
                EXPECT_EQ(g.GetCellStyle(2, 2).picture, T_LStringW(f.ersteSkizze));
            }
            // The no-entry row is selected at first; nothing can be typed into a template.
            EXPECT_EQ(g.GetSelectedRows(), std::vector<int>{1});
            EXPECT_FALSE(g.EditCell(1, 1, L"X"));
            // The comparisons are done inside the open dialog, so it can be cancelled and the
            // helper's result ignored.
            return false;
        });
    }
}

// The cases use connection 5 of the main profile, where grid row 2 is LM and row 3 is LM+GF.
// Confirming with several rows or with none counts as confirmed and gives an empty formula, unlike
// cancelling.
TEST_F(FormulaChooser, ReturnsTheChosenTemplateOrNothing) {
    const struct {
        const char* name;
        // Returning false does not undo a confirmation already made: the double click and enter
        // cases end the dialog themselves and still expect their template.
        std::function<bool(T_GridWidget&)> act;
        const wchar_t* formel;
    } faelle[] = {
        {"a template", [](T_GridWidget& g) { return g.SelectRows({3}); }, L"LM+GF"},
        {"a double click confirms", [](T_GridWidget& g) { g.DoubleClickCell(2, 1); return false; }, L"LM"},
        {"enter on a template confirms it", [](T_GridWidget& g) { g.SelectRows({3}); g.ActivateRow(3, 1); return false; }, L"LM+GF"},
        {"delete leaves the templates", [](T_GridWidget& g) { g.DeleteCell(2, 1); return g.SelectRows({2}); }, L"LM"},
        {"the no-entry row", [](T_GridWidget& g) { return g.SelectRows({1}); }, L""},
        {"several rows", [](T_GridWidget& g) { return g.SelectRows({2, 3}); }, L""},
        {"no row", [](T_GridWidget& g) { return g.SelectRows({}); }, L""},
        {"cancelled", [](T_GridWidget& g) { g.SelectRows({2}); return false; }, L"<cancelled>"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Waehle(0, 5, 0, false, f.act), T_LStringW(f.formel));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    // Closing the chooser must have left its layout in the user settings, so this is read after
    // the loop.
    T_Archive layout;
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"1DLG_FORMELAUSWAEHLEN", layout));
}

}  // namespace

// Every template row of every connection shows its sketch: a picture the resources hold.
TEST_F(FormulaChooser, EveryTemplateRowShowsItsSketch) {
    // Kinds, connections, indicators and flags make 4 * 25 * 2 * 2 = 400 combinations that share
    // many sketches. The set keeps one copy of each key for the resource lookup.
    std::set<T_LStringW> keys;
    for (int art = 0; art < 4; ++art)
        for (int verbindung = 0; verbindung <= 24; ++verbindung)
            for (int stulp : {0, 1})
                for (bool ausschluss : {false, true}) {
                    const int kontext = ALU_FormelVorlagen::Kontext(art, verbindung);
                    for (const T_ALU_FormelVorlage& z : ALU_FormelVorlagen::Zeilen(kontext, stulp, ausschluss)) {
                        EXPECT_FALSE(z.skizze.empty()) << z.formel.ToUtf8();
                        keys.insert(z.skizze);
                    }
                }
    // Without this bound, template tables that returned no rows would let the test pass with
    // nothing compared.
    EXPECT_GT(keys.size(), 30u);
    for (const T_LStringW& k : keys) EXPECT_TRUE(TGetResource().HasPicture(k)) << k.ToUtf8();

    // The chooser draws them as picture cells.
    Waehle(0, 0, 0, false, [](T_GridWidget& g) {
        for (int r = 1; r < g.GetRowCount(); ++r) {
            const T_GridWidget::CellStyle& s = g.GetCellStyle(r, T_Pac_View_ALU_FormelAuswaehlen::COL_SKIZZE);
            EXPECT_EQ(s.widgetStyle, 2) << r;
            EXPECT_TRUE(TGetResource().HasPicture(s.picture)) << r;
        }
        return false;
    });
}
