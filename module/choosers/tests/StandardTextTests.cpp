#include "module/choosers/tests/ChooserFixture.h"
#include "module/choosers/Standardtexte.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"

namespace {
class StandardTexts : public ChooserTest {
protected:
    T_Pac_ALU_Standardtexte& Page() {
        auto* p = main->FindSubPac<T_Pac_ALU_Standardtexte>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // What the selection tree does on the standard-texts node.
    void ShowPage() {
        if (T_Widget* panel = main->GetView()->GetPanel(4000)) panel->SetVisible(true);
        Page().GetModel()->SetChanged(L"STANDARDTEXT");
    }
    template <class P> T_Pac_View_ALU_TextTabelle& Tab() {
        auto* p = Page().FindSubPac<P>();
        EXPECT_NE(p, nullptr);
        return *p->GetView();
    }
    static std::vector<std::pair<T_LStringW, T_LStringW>> Rows(T_Pac_View_ALU_TextTabelle& v) {
        std::vector<std::pair<T_LStringW, T_LStringW>> out;
        T_Grid* g = v.GetGrid();
        for (int r = 1; r < g->GetRowCount(); ++r)
            if (!g->GetCellText(r, 1).empty() || !g->GetCellText(r, 2).empty()) out.emplace_back(g->GetCellText(r, 1), g->GetCellText(r, 2));
        return out;
    }
    static void Edit(T_Pac_View_ALU_TextTabelle& v, int row, const T_LStringW& key, const T_LStringW& text) {
        EXPECT_TRUE(v.GetGrid()->EditCell(row, T_Pac_View_ALU_TextTabelle::COL_SCHLUESSEL, key));
        EXPECT_TRUE(v.GetGrid()->EditCell(row, T_Pac_View_ALU_TextTabelle::COL_TEXT, text));
    }
    std::vector<std::pair<T_LStringW, T_LStringW>> StoredSeals(const T_LStringW& art) {
        T_Error err;
        std::vector<std::pair<T_LStringW, T_LStringW>> out;
        for (auto& bo : T_VelmarBO_TexteDichtRahmenFlg::Select(WorkSpace(), {{"Art", art}}, {{"POSITION"}}, err))
            out.emplace_back(T_LStringW::Number(static_cast<long long>(bo->GetRecord().GetPosition())), bo->GetRecord().GetText());
        return out;
    }
    using Pairs = std::vector<std::pair<T_LStringW, T_LStringW>>;
};
}  // namespace

TEST_F(StandardTexts, SealTextsRoundTripThroughTheDatabase) {
    Insert<T_VelmarBO_TexteDichtRahmenFlg>([this](auto& r) { r.SetProfilgruppe(group); r.SetArt(L"R"); r.SetPosition(2); r.SetText(L"Mitteldichtung"); });
    Insert<T_VelmarBO_TexteDichtRahmenFlg>([this](auto& r) { r.SetProfilgruppe(group); r.SetArt(L"F"); r.SetPosition(1); r.SetText(L"Flügel außen"); });
    ShowPage();
    auto& frame = Tab<T_Pac_ALU_Rahmendichtungen>();
    auto& sash = Tab<T_Pac_ALU_Fluegeldichtungen>();
    EXPECT_EQ(Rows(frame), (Pairs{{L"2", L"Mitteldichtung"}}));
    EXPECT_EQ(Rows(sash), (Pairs{{L"1", L"Flügel außen"}})) << "the two seal pages share a model, each shows its kind";
    EXPECT_FALSE(frame.GetGrid()->EditCell(1, 2, L"x")) << "read-only without exclusive access";

    ASSERT_TRUE(env->GrantExclusiveAccess());
    Edit(frame, 2, L" 07 ", L"Anschlagdichtung");
    EXPECT_TRUE(frame.GetGrid()->EditCell(1, 2, L"Mitteldichtung innen"));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_EQ(StoredSeals(L"R"), (Pairs{{L"2", L"Mitteldichtung innen"}, {L"7", L"Anschlagdichtung"}}));
    EXPECT_EQ(StoredSeals(L"F"), (Pairs{{L"1", L"Flügel außen"}}));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(T_CommandManager::CMD_SAVE_PAGE));

    // Emptying key and text deletes a text; the page shows what is stored. The unchanged text
    // is not written again.
    Edit(frame, 1, L"", L"");
    {
        T_WriteLog log(WorkSpace());
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
        EXPECT_EQ(log.Statements().size(), 1u) << ::testing::PrintToString(log.Statements());
        EXPECT_EQ(log.Count("DELETE", "ALU_TEXTEDICHTRAHMENFLG"), 1);
    }
    EXPECT_EQ(StoredSeals(L"R"), (Pairs{{L"7", L"Anschlagdichtung"}}));
    EXPECT_EQ(Rows(frame), (Pairs{{L"7", L"Anschlagdichtung"}}));
}

TEST_F(StandardTexts, RefusedTextsKeepTheUsersInput) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    ShowPage();
    auto& frame = Tab<T_Pac_ALU_Rahmendichtungen>();
    Edit(frame, 1, L"1", L"Erste");
    Edit(frame, 2, L"01", L"Doppelt");
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_TRUE(StoredSeals(L"R").empty());
    EXPECT_TRUE(frame.IsContentChanged());
    EXPECT_EQ(Rows(frame), (Pairs{{L"1", L"Erste"}, {L"01", L"Doppelt"}}));
    EXPECT_TRUE(frame.GetGrid()->EditCell(2, 1, L"x"));
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_TRUE(StoredSeals(L"R").empty());
    ASSERT_EQ(Modal().Messages().size(), 2u);
    EXPECT_EQ(Modal().Messages()[0].textKey, T_LStringW(L"TST_STDTEXT_DOPPELT"));
    EXPECT_EQ(Modal().Messages()[1].textKey, T_LStringW(L"TST_STDTEXT_POSITION_UNGUELTIG"));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_REJECT_PAGE));
    EXPECT_TRUE(Rows(frame).empty());
}

TEST_F(StandardTexts, TabsReloadTheirTextsAndKeepUnsavedEdits) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    T_ID other = Insert<T_VelmarBO_Profilgruppen>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"PG2"); });
    Insert<T_VelmarBO_TexteEckVbHauptprofil>([this](auto& r) { r.SetProfilgruppe(group); r.SetBezugkennung(L"E1"); r.SetBezeichnung(L"Gehrung"); });
    Insert<T_VelmarBO_TexteEckVbHauptprofil>([&](auto& r) { r.SetProfilgruppe(other); r.SetBezugkennung(L"E9"); r.SetBezeichnung(L"Andere"); });
    ShowPage();
    T_TabContainer* tabs = Page().GetView()->GetTabContainer();
    auto& corners = Tab<T_Pac_ALU_ListeEckVbHauptprofil>();
    auto* cornerModel = TGetUcServer().Get<T_Uc_ALU_EckVbHauptprofil>()->GetModel();
    cornerModel->ClearSentCodes();
    EXPECT_TRUE(tabs->ChooseTab(3));
    EXPECT_EQ(cornerModel->GetSentCodes(), std::vector<T_LStringW>{L"X"});
    EXPECT_EQ(Rows(corners), (Pairs{{L"E1", L"Gehrung"}}));
    EXPECT_EQ(cornerModel->GetProfilGrID(), group);

    // Typed but not saved: another tab and back keeps the edit; saving stores it.
    Edit(corners, 2, L"E2", L"Stumpf");
    EXPECT_TRUE(tabs->ChooseTab(4));
    EXPECT_TRUE(tabs->ChooseTab(3));
    EXPECT_EQ(Rows(corners), (Pairs{{L"E1", L"Gehrung"}, {L"E2", L"Stumpf"}}));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));

    // The tree's message starts again on tab 1; another group shows its own texts.
    MainModel().SetzeAktiveProfilgruppe(L"PG2");
    ShowPage();
    EXPECT_EQ(tabs->GetActiveTab(), 1);
    EXPECT_TRUE(tabs->ChooseTab(3));
    EXPECT_EQ(Rows(corners), (Pairs{{L"E9", L"Andere"}}));
    T_Error err;
    EXPECT_EQ(T_VelmarBO_TexteEckVbHauptprofil::Select(WorkSpace(), {{"Profilgruppe", group}}, {}, err).size(), 2u);

    // Glazing identifiers round trip as well.
    auto& glazing = Tab<T_Pac_ALU_Verglasungskennung>();
    EXPECT_TRUE(tabs->ChooseTab(5));
    Edit(glazing, 1, L"VK", L"Verbundglas");
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    auto stored = T_VelmarBO_TextVerglasungskennung::Select(WorkSpace(), {}, {}, err);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->GetRecord().GetProfilgruppe(), other);
    EXPECT_EQ(stored[0]->GetRecord().GetText(), T_LStringW(L"Verbundglas"));
}

TEST_F(StandardTexts, PagePlacesItsTabsByClassNameAndBlocksNewAndSaveAs) {
    ShowPage();
    auto& page = Page();
    EXPECT_EQ(page.GetPacBaseWidget(L"t_pac_alu_rahmendichtungen")->GetId(), 11000);
    EXPECT_EQ(page.GetPacBaseWidget(L"T_Pac_ALU_Verglasungskennung")->GetId(), 15000);
    EXPECT_EQ(page.GetPacBaseWidget(L"T_Pac_ALU_Unbekannt"), nullptr);
    EXPECT_EQ(page.GetPacBaseWidget(5000100), nullptr);
    EXPECT_EQ(page.GetSubPacs().size(), 5u);
    EXPECT_EQ(page.GetView()->GetTabContainer()->GetTabCount(), 5);
    for (int id : {1200, 1212}) {
        bool handled = false, enabled = true;
        page.GetView()->UpdateCommand(id, handled, enabled);
        EXPECT_TRUE(handled);
        EXPECT_FALSE(enabled);
    }
}
