/*
 * Checks the workplace selection dialog: what a double click, a bare confirmation and a cancel
 * hand back, and how the list is sorted. Run queues a scripted answer, starts the dialog and
 * copies its result into a Choice.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "module/choosers/Arbeitsplatz.h"
#include "platform/settings/UserSettings.h"

namespace {
class Workplaces : public ChooserTest {
protected:
    void SetUp() override {
        ChooserTest::SetUp();
        // Inserted as 10, 2, 1, so a list in insertion order would be noticed. The blanks around
        // the first entry are there for the trimming test.
        for (auto [nr, bez] : {std::pair{L" 10 ", L"  Säge "}, {L"2", L"Fräse"}, {L"1", L"Bohrwerk"}})
            Insert<T_VelmarBO_Arbeitsplatz>([&](auto& r) { r.SetLfdNr(nr); r.SetBezeichnung(bez); });
    }
    struct Choice { bool ok; T_LStringW nr, bez; };
    Choice Run(std::function<bool(T_DialogWindow&)> act) {
        Modal().AnswerDialog(L"TST_Arbeitsplaetze", std::move(act));
        T_Pac_Arbeitsplatz dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Arbeitsplaetze"), main.get());
        Choice c{dlg.Start(), {}, {}};
        // The texts are read only after a confirmation; after a cancel both stay empty.
        if (c.ok) { c.nr = dlg.GetLfdNr(); c.bez = dlg.GetBezeichnungArbeitsplatz(); }
        return c;
    }
    static T_ListView& Liste(T_DialogWindow& w) { return *w.Find<T_ListView>(T_Pac_View_Arbeitsplatz::ID_LISTE); }
};
}  // namespace

TEST_F(Workplaces, ADoubleClickChoosesTheRowWithoutTheBlanksAround) {
    Choice c = Run([](T_DialogWindow& w) {
        T_ListView& l = Liste(w);
        EXPECT_EQ(Column(l, 0), (std::vector<T_LStringW>{L"1", L"2", L" 10 "}));
        EXPECT_TRUE(l.GetSelection().empty()) << "no default selection";
        EXPECT_EQ(l.GetColumns().size(), 2u);
        // The double click confirms by itself: the result is ok although the script returns false.
        // Row 2 is listed with its blanks and handed over without them.
        EXPECT_TRUE(l.DoubleClickRow(2));
        return false;
    });
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.nr, T_LStringW(L"10"));
    EXPECT_EQ(c.bez, T_LStringW(L"Säge"));
}

TEST_F(Workplaces, NothingChosenGivesEmptyTextsAndCancelGivesNothing) {
    Choice c = Run([](T_DialogWindow&) { return true; });
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.nr.empty());
    EXPECT_TRUE(c.bez.empty());
    // A row is selected before the cancel, so an empty model shows that the selection was not
    // carried over.
    c = Run([](T_DialogWindow& w) { Liste(w).SelectRows({0}); return false; });
    EXPECT_FALSE(c.ok);
    auto* model = TGetUcServer().Get<T_Uc_ALU_Arbeitsplatz>()->GetModel();
    EXPECT_TRUE(model->GetLfdNr().empty()) << "cancelling leaves the model as it was";
}

TEST_F(Workplaces, NumbersComeFirstByValueThenTheOtherTexts) {
    // Among numbers, texts and both mixed the order stays one order: "2" before "10", both
    // before "1a", and "1a" never before "2" again.
    for (const wchar_t* nr : {L"1a", L"B7", L"02", L"100", L"1b", L"A", L"3", L"20", L"1a0", L"7"})
        Insert<T_VelmarBO_Arbeitsplatz>([&](auto& r) { r.SetLfdNr(nr); r.SetBezeichnung(L"Platz"); });
    Run([](T_DialogWindow& w) {
        // Blanks do not count, so " 10 " sorts as 10, and of the equal values 02 comes before 2.
        // Comparing mixed texts with numbers character by character would make a circle: 2 before
        // 10 by value, 10 before 1a and 1a before 2 by text.
        EXPECT_EQ(Column(Liste(w), 0),
                  (std::vector<T_LStringW>{L"1", L"02", L"2", L"3", L"7", L" 10 ", L"20", L"100", L"1a", L"1a0",
                                           L"1b", L"A", L"B7"}));
        return false;
    });
}
