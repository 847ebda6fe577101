/*
 * Starts the whole module and checks how it is put together: use cases, names, tabs, panels, the
 * table of children and the codes sent at the start and on a change of tab. Counts, ids and
 * positions are written out in the tests, so a use case, tab or child row that is added or moved
 * means a change here too. TakeMainCodes hands out the codes gathered since it was last called, so
 * a test that wants only its own codes calls it once beforehand. The last test needs no running
 * module.
 */
#include "module/shell/tests/ModuleFixture.h"
#include "module/shell/Children.h"
#include "platform/business/common/StubUseCases.h"
#include "platform/settings/UserSettings.h"
#include "platform/framework/Host.h"
#include "platform/widgets/Resource.h"
#include "module/muntins/SprossenEditor.h"
#include "module/systems/coupling/FensterKopp.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/systems/rebate/Falzkennzeichen.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "module/systems/seal/DichtungsSystem.h"

using MainComponent = ModuleTest;

TEST_F(MainComponent, EveryUseCaseIsRegisteredInOrderOnTheOneWorkspace) {
    StartModule();
    const auto& names = TGetUcServer().GetRegisteredNames();
    // Asserted before the positions are read, so that the first, the twelfth and the last name
    // exist.
    ASSERT_EQ(names.size(), 62u);
    EXPECT_EQ(names.front(), T_LStringW(L"T_Uc_VelmarUpgrade"));
    EXPECT_EQ(names[11], T_LStringW(L"T_Uc_ALU_Pexum"));
    EXPECT_EQ(names.back(), T_LStringW(L"T_Uc_ALU_Konstruktion"));
    for (const auto& n : names) {
        T_Uc_Basis* uc = TGetUcServer().GetUseCase(n);
        ASSERT_NE(uc, nullptr) << n.ToUtf8();
        EXPECT_EQ(uc->ClassName(), n);
        // The addresses are compared: it must be the same workspace object, not merely an equal
        // one.
        EXPECT_EQ(uc->GetWorkSpace(), &WorkSpace()) << n.ToUtf8();
        EXPECT_NE(uc->GetModelBasis(), nullptr) << n.ToUtf8();
    }
}

TEST_F(MainComponent, IdentityProcessNameAndHooks) {
    StartModule();
    EXPECT_EQ(main->ClassName(), T_LStringW(L"T_Pac_ALU_Pexum"));
    EXPECT_EQ(main->LowerClassName(), T_LStringW(L"t_pac_alu_pexum"));
    EXPECT_EQ(GetModuleProcessName(), T_LStringW(L"dovizi32"));
    EXPECT_EQ(main->GetCtrl()->GetProcessName(), T_LStringW(L"dovizi32"));
    // StartModule has already brought the module up, so these calls come on top of that; each must
    // still answer true.
    EXPECT_TRUE(main->StartDB());
    EXPECT_TRUE(main->Initialize());
    EXPECT_TRUE(main->DoStartCommands());
    EXPECT_TRUE(main->Start());
    EXPECT_TRUE(main->Stop());
    EXPECT_EQ(T_TSTUserSettings::GetUserSettings().GetBenutzerberechtigung(),
              TGetUcServer().Get<T_Uc_ALU_FSP>()->GetUserAccess());
}

TEST_F(MainComponent, StartDbIsFalseWhenTheMainUseCaseIsOfAnotherClass) {
    // Someone registered another class under the main use case's name first.
    TGetUcServer().RegisterUseCase(L"T_Uc_ALU_Pexum", &T_Uc_ALU_Listen::Create, &WorkSpace());
    // The first registration of a name wins. The module then finds an object of another class
    // under the name of its main use case, which leaves it invalid, and StartDB returns false.
    StartModule();
    EXPECT_TRUE(main->IsInValid());
    EXPECT_FALSE(main->StartDB());
}

TEST_F(MainComponent, StartSendsTheBuildAndFocusMessages) {
    StartModule();
    auto codes = TakeMainCodes();
    ASSERT_GE(codes.size(), 2u);
    // Only the last two codes are looked at, since others may come before them. The blank at the
    // end belongs to the code, as the comparison is exact.
    EXPECT_EQ(codes[codes.size() - 2], T_LStringW(L"ERSTELLEBAUM "));
    EXPECT_EQ(codes.back(), TGetResource().GetText(L"TST_MSG_SETFOCUS"));
}

TEST_F(MainComponent, OnlyTheTreeTabIsShownAtStartAndPagesAreWhereTheTableSays) {
    StartModule();
    T_Pac_View_ALU_Pexum* view = main->GetView();
    T_TabContainer* tabs = view->GetTabContainer();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetTabCount(), 12);
    EXPECT_EQ(tabs->GetActiveTab(), 1);
    // Tabs are counted from 1, so this covers all but the tree tab.
    for (int t = 2; t <= 12; ++t) EXPECT_TRUE(tabs->IsTabHidden(t)) << t;
    EXPECT_EQ(tabs->FindById(2500), nullptr);
    // 0 and 13 lie just outside the range of 1 to 12 and give null, not the nearest page.
    EXPECT_EQ(view->GetTabBaseWidget(0), nullptr);
    EXPECT_EQ(view->GetTabBaseWidget(13), nullptr);
    EXPECT_EQ(view->GetTabBaseWidget(5)->GetId(), 2350);
    EXPECT_EQ(view->GetTabBaseWidget(6)->GetId(), 2400);

    struct Case { const wchar_t* name; int id; };
    for (Case c : {Case{L"T_Pac_ALU_ListeProfile", 3750}, Case{L"T_Pac_ALU_ProfileDetail", 2350},
                   Case{L"T_Pac_ALU_AuswahlBaum", 2150}, Case{L"T_Pac_ALU_Beschichter_Bearbeiten", 4150},
                   Case{L"T_Pac_ALU_FibrahmenSysDetail", 2750}}) {
        T_WidgetContainer* w = main->GetPacBaseWidget(T_LStringW(c.name));
        ASSERT_NE(w, nullptr) << T_LStringW(c.name).ToUtf8();
        EXPECT_EQ(w->GetId(), c.id);
    }
    EXPECT_EQ(main->GetPacBaseWidget(L"T_Pac_ALU_Pexum"), nullptr);
    EXPECT_EQ(main->GetPacBaseWidget(L"T_Pac_ALU_listeprofile"), nullptr) << "names compare exactly";

    // Every right-hand panel shares the one cell of the scroll panel's grid.
    T_GridLayout* grid = view->GetScrollPanel()->GetLayout();
    // The cell holds one widget more than the list of right-hand panels names, hence the plus one.
    EXPECT_EQ(grid->At(0, 0).size(), ALU_RightPanelIds().size() + 1);
}

TEST_F(MainComponent, AStoppedModuleTakesItsPanelsOffTheWindow) {
    // Counts the direct children with this id. A count shows what a mere search would miss: a
    // panel left over from an earlier start would give 2.
    auto count = [](T_Widget* parent, int id) {
        int n = 0;
        for (const auto& c : parent->GetChildren()) n += c->GetId() == id;
        return n;
    };
    T_Widget* client = TGetMainWindow().GetClientPanel();
    // The second round matters most: only a start after a stop can meet panels that were left
    // behind.
    for (int round = 0; round < 2; ++round) {
        StartModule();
        EXPECT_EQ(count(client, T_Pac_View_ALU_Pexum::ID_SCROLLPANEL), 1) << "start " << round;
        EXPECT_EQ(count(TGetMainPanel(), T_Pac_View_ALU_Pexum::ID_NAVIGATION), 1) << "start " << round;
        StopModule();
        // A module started again shows its own panels, not those of the one before.
        EXPECT_EQ(count(client, T_Pac_View_ALU_Pexum::ID_SCROLLPANEL), 0) << "stop " << round;
        EXPECT_EQ(count(TGetMainPanel(), T_Pac_View_ALU_Pexum::ID_NAVIGATION), 0) << "stop " << round;
    }
}

TEST_F(MainComponent, ChildTableHasSixtyThreeRowsInItsFixedOrder) {
    const auto& rows = ALU_ChildTable();
    ASSERT_EQ(rows.size(), 63u);
    EXPECT_EQ(T_LStringW(rows.front().className), T_LStringW(L"T_Pac_ALU_AuswahlBaum"));
    EXPECT_EQ(T_LStringW(rows.back().className), T_LStringW(L"T_Pac_ALU_Beschichter_Bearbeiten"));
    int mainPanels = 0;
    // The comparison adds 1 for a row of this mode and 0 for any other.
    for (const auto& r : rows) mainPanels += r.mode == T_ALU_ChildRow::Mode::MainPac;
    EXPECT_EQ(mainPanels, 19);
    StartModule();
    int built = 0;
    // A row without a create function yields no child, so the number of sub-components is compared
    // with the rows that have one and not with all 63.
    for (const auto& r : rows) built += r.create != nullptr;
    EXPECT_EQ(main->GetSubPacs().size(), static_cast<size_t>(built));
}

TEST_F(MainComponent, TabChangesSend510And500UnlessThePageRefuses) {
    StartModule();
    T_TabContainer* tabs = main->GetView()->GetTabContainer();
    // Tab 5 is hidden after the start and has to be shown before it is chosen.
    tabs->ShowTab(5);
    // Drops the codes of the start, so that the next call returns only what the change of tab
    // sent.
    TakeMainCodes();
    EXPECT_TRUE(tabs->ChooseTab(5));
    EXPECT_EQ(TakeMainCodes(), std::vector<T_LStringW>{L"510"});
    EXPECT_TRUE(tabs->ChooseTab(1));
    EXPECT_EQ(TakeMainCodes(), std::vector<T_LStringW>{L"500"});

    // The tree page refuses to be left: the tab stays and nothing is sent.
    T_WidgetContainer* page = main->GetView()->GetTabBaseWidget(1);
    // The listener sits on the page being left and hears the request before the change takes
    // place; blocking the event makes ChooseTab return false.
    int token = page->AddListener(EVT_REQUEST, T_Pac_View_ALU_Pexum::ID_TABCHANGED,
                                  [](T_Event& e) { static_cast<T_RequestEvent&>(e).BlockEvent(); });
    EXPECT_FALSE(tabs->ChooseTab(5));
    EXPECT_EQ(tabs->GetActiveTab(), 1);
    EXPECT_TRUE(TakeMainCodes().empty());
    // Without this the tree page would go on refusing, and the last change to tab 5 could not
    // succeed.
    page->RemoveListener(token);

    // The page hears of the change with the tab container as sender.
    T_WidgetContainer* detail = main->GetView()->GetTabBaseWidget(5);
    // Stays null if the page is never notified, so the comparison at the end also fails when the
    // event does not arrive.
    T_Widget* sender = nullptr;
    detail->AddListener(EVT_NOTIFY, T_Pac_View_ALU_Pexum::ID_TABCHANGED, [&](T_Event& e) { sender = e.GetSource(); });
    EXPECT_TRUE(tabs->ChooseTab(5));
    EXPECT_EQ(sender, tabs);
}

// A tab shows its title, never its key, in either language.
TEST(SystemEditorTabs, EveryTitleHasAGermanAndAnEnglishText) {
    // The descriptions come from static functions, so no editor and no module has to be built. A
    // further kind of editor is covered only once it is entered in this list.
    const T_ALU_SystemEditorArt* arten[] = {&T_Pac_ALU_Sprossenvariante::Art(), &T_Pac_ALU_DichtungsSystem::Art(),
                                            &T_Pac_ALU_FluegelrahmenSystem::Art(), &T_Pac_ALU_Falzkennzeichen::Art(),
                                            &T_Pac_ALU_FensterKopp::Art(), &T_Pac_ALU_BlendrahmenSystem::Art()};
    for (const T_ALU_SystemEditorArt* art : arten)
        for (const auto& tab : art->tabs)
            for (const wchar_t* lang : {L"de", L"en"})
                EXPECT_TRUE(TGetResource().HasText(tab.titel, lang)) << T_LStringW(tab.titel).ToUtf8() << " in " << T_LStringW(lang).ToUtf8();
}
