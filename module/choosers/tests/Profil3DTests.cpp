/*
 * Checks the page that collects 3D profiles from a modal selection dialog. Four profiles are
 * seeded and the page is hosted on a panel of the test's own; each choice queues the dialog's
 * answer and only then clicks the add button, because the click runs the dialog. The checks read
 * the page's list afterwards: row order, kind text, row data and what a removal leaves.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "module/choosers/Profil3D.h"
#include "platform/framework/CommandManager.h"

namespace {
// The collecting page placed on a panel of the test's own.
class Host3D : public T_Pac_Basis {
public:
    Host3D() : T_Pac_Basis(new T_PacRunAsMainPac, nullptr) {}
    // The name is ignored, so every sub-page lands on the one panel; the using-declaration below
    // keeps the base's other overloads visible.
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return &panel; }
    using T_Pac_Basis::GetPacBaseWidget;
    T_Panel panel{nullptr, 999};
};

class Profiles3D : public ChooserTest {
protected:
    void SetUp() override {
        ChooserTest::SetUp();
        // The second argument is the kind: 1, 2 and 5 show a text in column 0, while 4 shows none.
        a = Profil(L"A-1", 1);
        b = Profil(L"B-1", 2);
        c = Profil(L"C-1", 4);
        d = Profil(L"D-1", 5);
        host = std::make_unique<Host3D>();
        host->AddSubPac(page = new T_Pac_ALU_Profil3DAuswahl(new T_PacRunAsSubPac, host.get()));
        ASSERT_NE(page->GetView(), nullptr);
    }
    void TearDown() override {
        // Released in reverse order of SetUp, before the fixture that the host was built on.
        host.reset();
        ChooserTest::TearDown();
    }
    // The row numbers count in the list as filtered by the pattern: with ^[ac] only A-1 and C-1
    // remain, so {0, 1} means these two.
    void Choose(std::vector<int> rows, bool confirm = true, const T_LStringW& pattern = {}) {
        Modal().AnswerDialog(L"ALU_PROFILE_AUSWAEHLEN", [=](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_Auswahl3DProfil::ID_LISTE);
            EXPECT_TRUE(l->IsMultiSelect());
            if (!pattern.empty()) Search(w, pattern);
            EXPECT_TRUE(l->SelectRows(rows));
            return confirm;
        });
        EXPECT_TRUE(page->GetView()->Get<T_PushButton>(T_Pac_View_ALU_Profil3DAuswahl::ID_HINZU)->Click());
    }
    T_ListView& Liste() { return *page->GetView()->GetListView(); }
    std::unique_ptr<Host3D> host;
    T_Pac_ALU_Profil3DAuswahl* page = nullptr;
    T_ID a, b, c, d;
};
}  // namespace

TEST_F(Profiles3D, ChosenProfilesAreAddedInListOrderAndNumberedOn) {
    // Picked as 3, 0, 1, the rows arrive as 0, 1, 3, which are A-1, B-1 and D-1.
    Choose({3, 0, 1});
    ASSERT_EQ(Liste().GetRowCount(), 3);
    EXPECT_EQ(Column(Liste(), 1), (std::vector<T_LStringW>{L"A-1", L"B-1", L"D-1"}));
    EXPECT_EQ(Column(Liste(), 0), (std::vector<T_LStringW>{TGetResource().GetText(L"TST_HAUPTPROFIL"),
                                                            TGetResource().GetText(L"TST_GLASLEISTE"), TGetResource().GetText(L"TST_ZUSATZPROFIL")}));
    Choose({0, 1}, true, L"^[ac]");
    ASSERT_EQ(Liste().GetRowCount(), 5);
    EXPECT_EQ(Liste().GetRow(3).GetColumnText(1), T_LStringW(L"A-1")) << "the same profile may come twice";
    EXPECT_EQ(Liste().GetRow(4).GetColumnText(0), T_LStringW()) << "an assembly shows no kind text";
    EXPECT_EQ(Liste().GetRow(4).data.value, 4);
    EXPECT_EQ(Liste().GetRow(4).data.id, c);
    EXPECT_EQ(TGetUcServer().Get<T_Uc_ALU_Listen>()->GetModel()->GetAuswahl3D(), nullptr) << "the selection is released";

    // Confirming with nothing selected or cancelling adds nothing.
    Choose({});
    Choose({1}, false);
    EXPECT_EQ(Liste().GetRowCount(), 5);
}

TEST_F(Profiles3D, RemoveNeedsASelectionAndTakesEverySelectedRow) {
    Choose({0, 1, 2, 3});
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(T_Pac_View_ALU_Profil3DAuswahl::CMD_ENTFERNEN));
    EXPECT_TRUE(Liste().SelectRows({0, 2}));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(T_Pac_View_ALU_Profil3DAuswahl::CMD_ENTFERNEN));
    EXPECT_TRUE(page->GetView()->Get<T_PushButton>(T_Pac_View_ALU_Profil3DAuswahl::ID_ENTFERNEN)->Click());
    // Rows 0 and 2 were A-1 and C-1, so the other two stay in their order.
    EXPECT_EQ(Column(Liste(), 1), (std::vector<T_LStringW>{L"B-1", L"D-1"}));
}
