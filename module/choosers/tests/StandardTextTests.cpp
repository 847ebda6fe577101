/*
 * Drives the standard-texts page of the main window and its tabs for seal texts, corner
 * connections and glazing identifiers. The tests show the page as the tree does, type into fields
 * found by number, run the save and reject commands and compare the fields with the stored rows.
 * Three things decide the outcome: the active profile group, whose texts are shown when a message
 * arrives; the exclusive access, without which fields take no input and saves are refused; and
 * unsaved input, which must outlive tab changes and refused saves.
 */
#include "module/choosers/tests/ChooserFixture.h"
#include "module/choosers/Standardtexte.h"
#include "module/connectors/EckVbTexte.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"

namespace {
class StandardTexts : public ChooserTest {
protected:
    // The page is looked up in the main window's tree and not created here. An ASSERT macro cannot
    // be used in a function that returns a value, so EXPECT records a missing page just before the
    // dereference.
    T_Pac_ALU_Standardtexte& Page() {
        auto* p = main->FindSubPac<T_Pac_ALU_Standardtexte>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // What the selection tree does on the standard-texts node.
    void ShowPage() {
        if (T_Widget* panel = main->GetView()->GetPanel(4000)) panel->SetVisible(true);
        // The message also puts the page back on tab 1, so a test that needs another tab has to
        // choose it after this call.
        Page().GetModel()->SetChanged(L"STANDARDTEXT");
    }
    T_Pac_View_ALU_Verglasungskennung& Glazing() {
        auto* p = Page().FindSubPac<T_Pac_ALU_Verglasungskennung>();
        EXPECT_NE(p, nullptr);
        return *p->GetView();
    }
    // The ten glazing-identifier fields, as the user sees them.
    static std::vector<T_LStringW> Fields(T_Pac_View_ALU_Verglasungskennung& v) {
        std::vector<T_LStringW> out;
        // Position 0 is edit 13 and position 9 is edit 22.
        for (int i = 0; i < 10; ++i) out.push_back(v.GetEdit(13 + i)->GetText());
        return out;
    }
    // Pads the given texts with empty ones to ten, so a test names only the leading positions: one
    // text stands for that text and nine empty fields.
    static std::vector<T_LStringW> Ten(std::initializer_list<T_LStringW> first) {
        std::vector<T_LStringW> out(first);
        out.resize(10);
        return out;
    }
    // Gives position and text of the rows of one kind, sorted by position. There is no filter on
    // the profile group, so the result is exact only while a test stores seals for a single group.
    std::vector<std::pair<T_LStringW, T_LStringW>> StoredSeals(const T_LStringW& art) {
        T_Error err;
        std::vector<std::pair<T_LStringW, T_LStringW>> out;
        for (auto& bo : T_VelmarBO_TexteDichtRahmenFlg::Select(WorkSpace(), {{"Art", art}}, {{"POSITION"}}, err))
            out.emplace_back(T_LStringW::Number(static_cast<long long>(bo->GetRecord().GetPosition())), bo->GetRecord().GetText());
        return out;
    }
    using Pairs = std::vector<std::pair<T_LStringW, T_LStringW>>;
    // Works for both seal pages, since their views share one base type; P only selects which page
    // is searched for.
    template <class P> T_ALU_DichtTextView& Seal() {
        auto* p = Page().FindSubPac<P>();
        EXPECT_NE(p, nullptr);
        return *p->GetView();
    }
};
}  // namespace

// The two seal-position pages share a model and each shows its kind's ten positions; a save
// writes the page's kind only, text and assignment.
TEST_F(StandardTexts, SealTextsRoundTripThroughTheDatabase) {
    // Kind R is shown on the frame page and F on the sash page. The two rows use different
    // positions, so a page that mixed up the kinds would show a text in the wrong field.
    Insert<T_VelmarBO_TexteDichtRahmenFlg>([this](auto& r) { r.SetProfilgruppe(group); r.SetArt(L"R"); r.SetPosition(2); r.SetText(L"Mitteldichtung"); });
    Insert<T_VelmarBO_TexteDichtRahmenFlg>([this](auto& r) { r.SetProfilgruppe(group); r.SetArt(L"F"); r.SetPosition(1); r.SetText(L"Flügel außen"); });
    ShowPage();
    auto& frame = Seal<T_Pac_ALU_Rahmendichtungen>();
    auto& sash = Seal<T_Pac_ALU_Fluegeldichtungen>();
    // Seal positions count from 0: position p has its text in edit 13 + p and its assignment in
    // combo box 24 + p.
    EXPECT_EQ(frame.GetEdit(13 + 2)->GetText(), L"Mitteldichtung");
    EXPECT_EQ(frame.GetEdit(13 + 1)->GetText(), L"");
    EXPECT_EQ(sash.GetEdit(13 + 1)->GetText(), L"Flügel außen") << "each page shows its kind";
    EXPECT_FALSE(frame.GetEdit(13 + 9)->Type(L"x")) << "read-only without exclusive access";
    EXPECT_EQ(frame.GetComboBox(24 + 9)->GetEntries().size(), 3u);

    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(frame.GetEdit(13 + 7)->Type(L"Anschlagdichtung"));
    // Entry 2 is expected as the value 2 in the assignment of position 7, read at the end of the
    // test.
    EXPECT_TRUE(frame.GetComboBox(24 + 7)->Choose(2));
    EXPECT_TRUE(frame.GetEdit(13 + 2)->Type(L"Mitteldichtung innen"));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1214)) << "unsaved input";
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    // Position 2 is there once with its new text, so the save changed the existing row; position 7
    // is new, and positions left empty got no row.
    EXPECT_EQ(StoredSeals(L"R"), (Pairs{{L"2", L"Mitteldichtung innen"}, {L"7", L"Anschlagdichtung"}}));
    EXPECT_EQ(StoredSeals(L"F"), (Pairs{{L"1", L"Flügel außen"}}));
    T_Error err;
    auto rows = T_VelmarBO_TexteDichtRahmenFlg::Select(WorkSpace(), {{"Art", T_LStringW(L"R")}, {"Position", 7}}, {}, err);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->GetRecord().GetZuordnung(), 2);
}

// Input on one page survives the tab change that reloads both pages; a save writes each page's
// own kind; a refused save keeps the input.
TEST_F(StandardTexts, RefusedTextsKeepTheUsersInput) {
    ShowPage();
    auto& frame = Seal<T_Pac_ALU_Rahmendichtungen>();
    auto& sash = Seal<T_Pac_ALU_Fluegeldichtungen>();
    T_TabContainer* tabs = Page().GetView()->GetTabContainer();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(frame.GetEdit(13)->Type(L"Rahmen eins"));
    // Both inputs are left unsaved on purpose, one on each page, so that the save further down has
    // two kinds to write.
    EXPECT_TRUE(tabs->ChooseTab(2));
    EXPECT_EQ(frame.GetEdit(13)->GetText(), L"Rahmen eins") << "the tab change reloads, the input stays";
    EXPECT_TRUE(sash.GetEdit(13 + 4)->Type(L"Flügel fünf"));
    EXPECT_TRUE(tabs->ChooseTab(1));
    EXPECT_EQ(sash.GetEdit(13 + 4)->GetText(), L"Flügel fünf");

    // Without the lease the save is refused and the input stays.
    TGetProfUserManager().SetExclusiveAccess(false);
    // Two answers for one save command: both seal pages hold unsaved input and each is refused
    // with its own message. AllAnswered below fails if only one of them appears.
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    frame.GetEdit(13)->SetFocus();
    TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(StoredSeals(L"R").empty());
    EXPECT_EQ(frame.GetEdit(13)->GetText(), L"Rahmen eins");
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // Nothing is typed again. The same command now succeeds with the kept input: edit 13 is stored
    // as position 0 of kind R and edit 13 + 4 as position 4 of kind F.
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_EQ(StoredSeals(L"R"), (Pairs{{L"0", L"Rahmen eins"}})) << "the frame kind holds the frame page's input only";
    EXPECT_EQ(StoredSeals(L"F"), (Pairs{{L"4", L"Flügel fünf"}}));
}

TEST_F(StandardTexts, TabsReloadTheirTextsAndKeepUnsavedEdits) {
    ASSERT_TRUE(env->GrantExclusiveAccess());
    T_ID other = Insert<T_VelmarBO_Profilgruppen>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"PG2"); });
    // No number is set on this row, so it has no position of its own and is shown in the first
    // free field.
    Insert<T_VelmarBO_TextVerglasungskennung>([this](auto& r) { r.SetProfilgruppe(group); r.SetKennung(L"E1"); r.SetText(L"Einfachglas"); });
    Insert<T_VelmarBO_TextVerglasungskennung>([&](auto& r) { r.SetProfilgruppe(other); r.SetKennung(L"E9"); r.SetText(L"Andere"); });
    ShowPage();
    T_TabContainer* tabs = Page().GetView()->GetTabContainer();
    auto& glazing = Glazing();
    auto* glazingModel = TGetUcServer().Get<T_Uc_ALU_TextVerglasungskennung>()->GetModel();
    // Drops the codes sent while the page was being shown, so that the comparison sees only what
    // choosing the tab sends.
    glazingModel->ClearSentCodes();
    EXPECT_TRUE(tabs->ChooseTab(5));
    EXPECT_EQ(glazingModel->GetSentCodes(), std::vector<T_LStringW>{L"X"});
    EXPECT_EQ(Fields(glazing), Ten({L"Einfachglas"})) << "a row without its number takes a free position";

    // Typed but not saved: another tab and back keeps the edit; saving stores it.
    EXPECT_TRUE(glazing.GetEdit(13 + 1)->Type(L"Verbundglas"));
    EXPECT_TRUE(tabs->ChooseTab(4));
    EXPECT_TRUE(tabs->ChooseTab(5));
    EXPECT_EQ(Fields(glazing), Ten({L"Einfachglas", L"Verbundglas"}));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));

    // The tree's message starts again on tab 1; another group shows its own texts.
    MainModel().SetzeAktiveProfilgruppe(L"PG2");
    // Sent after the group was switched, because the texts are read for the group that is active
    // when the message arrives.
    ShowPage();
    EXPECT_EQ(tabs->GetActiveTab(), 1);
    EXPECT_TRUE(tabs->ChooseTab(5));
    EXPECT_EQ(Fields(glazing), Ten({L"Andere"}));
    T_Error err;
    // The seeded row and the one typed above. The eight empty fields added no rows, and showing
    // the other group changed nothing here.
    EXPECT_EQ(T_VelmarBO_TextVerglasungskennung::Select(WorkSpace(), {{"Profilgruppe", group}}, {}, err).size(), 2u);

    // The corner-connection tab of the other group lists that group's kinds.
    EXPECT_TRUE(tabs->ChooseTab(3));
    auto* corners = Page().FindSubPac<T_Pac_ALU_ListeEckVbHauptprofil>();
    ASSERT_NE(corners, nullptr);
    EXPECT_EQ(TGetUcServer().Get<T_Uc_ALU_EckVbHauptprofil>()->GetModel()->GetProfilGrID(), other);
}

TEST_F(StandardTexts, PagePlacesItsTabsByClassNameAndBlocksNewAndSaveAs) {
    ShowPage();
    auto& page = Page();
    // The lower-case spelling shows that the class name is matched without regard to case. A name
    // that is not known gives null and not some default panel, and so does the numeric id below.
    EXPECT_EQ(page.GetPacBaseWidget(L"t_pac_alu_rahmendichtungen")->GetId(), 11000);
    EXPECT_EQ(page.GetPacBaseWidget(L"T_Pac_ALU_Verglasungskennung")->GetId(), 15000);
    EXPECT_EQ(page.GetPacBaseWidget(L"T_Pac_ALU_Unbekannt"), nullptr);
    EXPECT_EQ(page.GetPacBaseWidget(5000100), nullptr);
    EXPECT_EQ(page.GetSubPacs().size(), 5u);
    EXPECT_EQ(page.GetView()->GetTabContainer()->GetTabCount(), 5);
    for (int id : {1200, 1212}) {
        // Both flags start as the opposite of what is expected, so a view that leaves them
        // untouched fails the test.
        bool handled = false, enabled = true;
        page.GetView()->UpdateCommand(id, handled, enabled);
        EXPECT_TRUE(handled);
        EXPECT_FALSE(enabled);
    }
}

// The glazing-identifier tab: read-only until the lease, an emptied field stays its position's
// row with an empty text, a reject shows every stored text again, 1214 waits for saved input.
TEST_F(StandardTexts, GlazingIdentifierFieldsSaveRejectAndFollowTheGroup) {
    // Stores one row with the given number and returns its id. Unlike seal positions, these
    // numbers count from 1, so number 2 is shown in edit 13 + 1.
    auto kennung = [this](const T_ID& g, int nummer, const wchar_t* text) {
        return Insert<T_VelmarBO_TextVerglasungskennung>([&](auto& r) {
            r.SetProfilgruppe(g);
            r.SetNummer(nummer);
            r.SetKennung(T_LStringW::Number(static_cast<long long>(nummer)));
            r.SetText(text);
        });
    };
    // This id is kept so that the same row can be loaded again after its field was emptied.
    const T_ID zwei = kennung(group, 2, L"Zweischeibenglas");
    kennung(group, 4, L"Vierfach");
    ShowPage();
    T_TabContainer* tabs = Page().GetView()->GetTabContainer();
    auto& glazing = Glazing();
    EXPECT_TRUE(tabs->ChooseTab(5));
    EXPECT_EQ(Fields(glazing), Ten({L"", L"Zweischeibenglas", L"", L"Vierfach"})) << "number n is position n - 1";
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(glazing.GetEdit(13 + i)->Type(L"x")) << "read-only without exclusive access, field " << i;

    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1214));
    // Three cases for the reject: an empty field filled, a stored text changed, and the last field
    // of the page.
    EXPECT_TRUE(glazing.GetEdit(13 + 0)->Type(L"Einscheibenglas"));
    EXPECT_TRUE(glazing.GetEdit(13 + 1)->Type(L"Geändert"));
    EXPECT_TRUE(glazing.GetEdit(13 + 9)->Type(L"Zehn"));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1214)) << "unsaved input";
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_REJECT_PAGE));
    EXPECT_EQ(Fields(glazing), Ten({L"", L"Zweischeibenglas", L"", L"Vierfach"})) << "reject shows the stored texts";
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1214));

    // An emptied field keeps its row (glazing rows name it) with an empty description.
    EXPECT_TRUE(glazing.GetEdit(13 + 1)->Type(L""));
    // Edit 13 + 6 is position 6 and therefore number 7, which is what the query below looks for.
    EXPECT_TRUE(glazing.GetEdit(13 + 6)->Type(L"Sieben"));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1214));
    T_Error err;
    // Loading by the old id proves that the row was updated in place; deleting it and inserting a
    // new one would leave nothing to load here.
    auto stored = T_RecordStore::LoadAs<T_Velmar_TextVerglasungskennung>(WorkSpace(), zwei, err);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetText(), L"");
    EXPECT_EQ(stored->GetNummer(), 2);
    auto sieben = T_RecordStore::SelectAs<T_Velmar_TextVerglasungskennung>(WorkSpace(), {{"Profilgruppe", group}, {"Nummer", 7}}, {}, err);
    ASSERT_EQ(sieben.size(), 1u);
    EXPECT_EQ(sieben.front()->GetText(), L"Sieben");
    // Two seeded rows, one of them now with an empty text, plus number 7.
    EXPECT_EQ(T_VelmarBO_TextVerglasungskennung::Select(WorkSpace(), {{"Profilgruppe", group}}, {}, err).size(), 3u)
        << "positions never given a text are not written";

    // Another active group: the next message through the model shows that group's texts.
    T_ID other = Insert<T_VelmarBO_Profilgruppen>([this](auto& r) { r.SetHersteller(maker); r.SetKurzbezeichnung(L"PG2"); });
    kennung(other, 1, L"Andere Gruppe");
    MainModel().SetzeAktiveProfilgruppe(L"PG2");
    // Sent through the tab's own model and not through ShowPage, which would leave tab 5.
    TGetUcServer().Get<T_Uc_ALU_TextVerglasungskennung>()->GetModel()->SetChanged(L"X");
    EXPECT_EQ(Fields(glazing), Ten({L"Andere Gruppe"}));
}
