/*
 * Drives the widgets through their gesture methods, as a user's input would, and compares the
 * state they end in with the events they raised. Cases that need texts, panels or pictures hold a
 * ResourceFolder, which points the shared resource object at a temporary folder until the case
 * ends. Cases that open message boxes or menus hold a scripted driver whose queued answers stand
 * in for the user. Listeners mostly append to local vectors, so the order of requests and notices
 * is checked along with the result. A request can be blocked by a listener and comes before the
 * change it asks about; a notice follows the change.
 */
#include "platform/testsupport/ScriptedModal.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/Widgets.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <map>
#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// A resources folder of the test's own, so the cases do not depend on the product's panels.
class ResourceFolder {
public:
    // The process id in the folder's name keeps test processes that run side by side apart. Two of
    // these objects alive in one process would share the folder, and the first one destroyed would
    // delete it for both, so a case holds one at a time.
    ResourceFolder() {
        root = fs::temp_directory_path() / ("pexum-res-" + std::to_string(::getpid()));
        fs::create_directories(root / "texts");
        fs::create_directories(root / "panels" / "TEST");
        fs::create_directories(root / "pictures");
        // T_ONLY_DE stands in the German file alone, which gives the fallback check a key that
        // English lacks.
        Write("texts/de.json", R"J({"T_NAME":"Name","T_HELLO":"Hallo @(1), du hast @(2)","T_ONLY_DE":"nur deutsch"})J");
        Write("texts/en.json", R"J({"T_NAME":"Name (en)","T_HELLO":"Hello @(1), you have @(2)"})J");
        // The panel covers the forms the loader has to take: a list column given as an object with
        // a width and one given as a bare key, a check box nested in a group box, and tabs that
        // name their pages by id. The ids are what the cases look widgets up by, so a change here
        // has to be carried over to them.
        Write("panels/TEST/T_PANEL.json", R"J({"caption":"T_NAME","widgets":[
            {"id":10,"type":"Label","caption":"T_NAME","row":0,"col":0},
            {"id":11,"type":"Edit","row":0,"col":1,"maxLength":5},
            {"id":12,"type":"ListView","row":1,"col":0,"colspan":2,"columns":[{"caption":"T_NAME","width":80},"T_NAME"]},
            {"id":13,"type":"PushButton","command":1200,"row":2,"col":0},
            {"id":20,"type":"GroupBox","row":3,"col":0,"widgets":[{"id":21,"type":"CheckBox","row":0,"col":0}]},
            {"id":30,"type":"TabContainer","row":4,"col":0,"tabs":[{"page":31,"caption":"T_NAME"},{"page":32,"caption":"T_NAME"}]}
        ]})J");
        // The lookup of P1 succeeds although this content is no image, so the checks on HasPicture
        // and LoadPicture rest on the file being there, not on its being decoded.
        Write("pictures/P1.png", "not really a png");
        TGetResource().SetRoot(root);
        // Set for each new folder, because a case may have left the shared resource object in
        // English and the destructor does not put the language back.
        TGetResource().SetLanguage(L"de");
    }
    // The resource object outlives the case, so its root is cleared before the folder goes; the
    // other order would leave it pointing at deleted files for a moment.
    ~ResourceFolder() {
        TGetResource().SetRoot({});
        fs::remove_all(root);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the caller goes on. An existing file is replaced, which the cases use to swap
    // de.json.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    fs::path root;
};
}  // namespace

TEST(Resources, TextsByKeyWithPlaceholdersAndGermanFallback) {
    ResourceFolder res;
    // Placeholders count from 1 while the vector counts from 0: @(1) takes "Anna" and @(2) takes
    // "3".
    EXPECT_EQ(TGetResource().GetText(L"T_HELLO", std::vector<T_LStringW>{L"Anna", L"3"}), T_LStringW(L"Hallo Anna, du hast 3"));
    TGetResource().SetLanguage(L"en");
    EXPECT_EQ(TGetResource().GetText(L"T_NAME"), T_LStringW(L"Name (en)"));
    // With English set, a key that en.json lacks is answered from de.json. A key in neither file
    // comes back as its own text, so a missing text shows up as its key instead of as nothing.
    EXPECT_EQ(TGetResource().GetText(L"T_ONLY_DE"), T_LStringW(L"nur deutsch"));
    EXPECT_EQ(TGetResource().GetText(L"T_MISSING"), T_LStringW(L"T_MISSING"));
}

// Each texts file gives exactly the texts a full JSON parser reads from it, and a file that is
// not JSON gives none: escapes, surrogate pairs, broken UTF-8, control characters, nesting.
TEST(Resources, ATextsFileGivesWhatTheJsonSaysAndABrokenFileNothing) {
    // The raw strings leave the backslashes for the JSON reader to decode, while the plain ones
    // put real bytes into the file. The escape pair d83d, de00 and the bytes F0 9F 98 80 both mean
    // U+1F600 and have to be read alike. F4 90 80 80 would be U+110000, one past the last code
    // point, so that whole file has to give nothing.
    const std::string cases[] = {
        R"J({"K":"plain"})J",
        " \r\n\t{ \"K\" : \"spaced\" , \"L\":\"two\" }\n",
        R"J({"K":"a\"b\\c\/d\b\f\n\r\t"})J",
        R"J({"K":"\u00e4\u20ac\ud83d\ude00"})J",
        "{\"K\":\"\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\"}",
        R"J({"K":"first","K":"second"})J",
        R"J({})J",
        R"J({"K":"x","N":1,"B":true,"Z":null,"O":{"K":"inner"},"A":["a"]})J",
        R"J({"K":"lone \ud83d"})J",
        R"J({"K":"lone \ude00 low"})J",
        R"J({"K":"bad \x escape"})J",
        "{\"K\":\"raw\nnewline\"}",
        "{\"K\":\"overlong \xc0\xaf\"}",
        "{\"K\":\"surrogate \xed\xa0\x80\"}",
        "{\"K\":\"cut \xe2\x82\"}",
        "{\"K\":\"past \xf4\x90\x80\x80\"}",
        R"J({"K":"x",})J",
        R"J({"K":"x"} trailing)J",
        R"J(["K","x"])J",
        R"J({"K":"unterminated)J",
        "",
    };
    for (const std::string& text : cases) {
        // Adds the text to the message of a failed check; the keys alone would not tell which of
        // the cases broke.
        SCOPED_TRACE(text);
        ResourceFolder res;
        res.Write("texts/de.json", text);
        // The constructor has already set this root while its own de.json was in place. Setting it
        // again after the overwrite keeps the lookups below from resting on texts read before it.
        TGetResource().SetRoot(res.root);
        // The expectation comes from the full parser, not from a list written by hand. Parsing is
        // told not to throw, so broken text gives a discarded value and the map stays empty, as it
        // does for the array. Members that are not strings are left out: from the text with N, B,
        // Z, O and A, K alone is expected, with "x" and not the "inner" nested in O. For the
        // doubled key the parser keeps "second".
        std::map<std::string, std::string> expected;
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_discarded() && j.is_object())
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it->is_string()) expected[it.key()] = it->get<std::string>();
        // Keys a text does not have are asked for too, so a reader that took the number in N for a
        // text, or kept K from a file that breaks off later, would be caught by HasText.
        for (const char* key : {"K", "L", "N", "B", "Z", "O", "A"}) {
            const T_LStringW k = T_LStringW::FromUtf8(key);
            const auto want = expected.find(key);
            EXPECT_EQ(TGetResource().HasText(k, L"de"), want != expected.end()) << key;
            // The text is compared only where one is expected, since GetText answers a missing key
            // with the key itself.
            if (want != expected.end()) {
                EXPECT_EQ(TGetResource().GetText(k).ToUtf8(), want->second) << key;
            }
        }
    }
}

TEST(Resources, PanelLoadsByKeyAndWidgetsAreFoundTyped) {
    ResourceFolder res;
    T_Panel root(nullptr, 1);
    ASSERT_TRUE(TGetResource().LoadPanel(L"T_PANEL", root));
    // A failed load returns false and leaves the widgets loaded before in place; the lookups below
    // still find them in the same root.
    EXPECT_FALSE(TGetResource().LoadPanel(L"NO_SUCH_PANEL", root));
    EXPECT_NE(root.Find<T_Edit>(11), nullptr);
    EXPECT_EQ(root.Find<T_Edit>(10), nullptr) << "a label is not an edit";
    EXPECT_EQ(root.Find<T_Edit>(99), nullptr);
    // The file holds the key T_NAME as caption; the label already shows the German text for it, so
    // the key is resolved by the time the panel has been loaded.
    EXPECT_EQ(root.Find<T_Label>(10)->GetText(), T_LStringW(L"Name"));
    EXPECT_NE(root.Find<T_CheckBox>(21), nullptr) << "nested containers are built";
    auto* list = root.Find<T_ListView>(12);
    ASSERT_NE(list, nullptr);
    // Both ways of writing a column count, the object with its width of 80 and the bare key.
    EXPECT_EQ(list->GetColumns().size(), 2u);
    EXPECT_EQ(list->GetColumns()[0].width, 80);
    EXPECT_EQ(root.Find<T_PushButton>(13)->GetCommandId(), 1200);
    auto* tabs = root.Find<T_TabContainer>(30);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetTabCount(), 2);
    // Pages are addressed by tab number, counted from 1, not by the widget ids 31 and 32. After
    // loading, the first tab is the one shown.
    EXPECT_TRUE(tabs->GetPage(1)->IsVisible());
    EXPECT_FALSE(tabs->GetPage(2)->IsVisible());
    EXPECT_EQ(root.GetLayout()->At(1, 0).size(), 1u);
    EXPECT_TRUE(TGetResource().HasPicture(L"P1"));
    EXPECT_FALSE(TGetResource().HasPicture(L"P2"));
}

// The pictures of a list take the indices of their loads: one whose file is missing leaves its
// place empty, and the ones after it keep the indices the rows count on. A key named as a bitmap
// file finds the picture of its name.
TEST(Resources, APictureMissingFromAListKeepsItsPlace) {
    ResourceFolder res;
    res.Write("pictures/P3.svg", "<svg/>");
    res.Write("pictures/B4.png", "not really a png");
    std::unique_ptr<T_PictureList> pictures = TGetTUIFactory().CreatePictureList();
    ASSERT_NE(pictures, nullptr);
    // A width of 0 is refused, and the refusal does not spoil the list: the next call with a real
    // size succeeds on the same object.
    EXPECT_FALSE(pictures->Create(0, 16, 4)) << "a picture of no size";
    ASSERT_TRUE(pictures->Create(16, 16, 4));
    std::vector<int> indices;
    // P1 takes index 0. P2 has no file, so its load returns -1, but it still uses up index 1. P3
    // is found as an svg and gets 2, and B4.BMP is found as B4.png and gets 3.
    for (const wchar_t* key : {L"P1", L"P2", L"P3", L"B4.BMP"}) indices.push_back(pictures->LoadPicture(T_ResourceKey(key, 1, false)));
    EXPECT_EQ(indices, (std::vector<int>{0, -1, 2, 3}));
    EXPECT_EQ(pictures->KeyAt(2), T_LStringW(L"P3"));
    EXPECT_TRUE(pictures->KeyAt(1).empty()) << "the missing picture's place shows nothing";
    // The list is asked by the name the picture was loaded under, bitmap ending included, though
    // the file on disk is B4.png.
    EXPECT_EQ(pictures->IndexOf(L"B4.BMP"), 3);
    T_ListView list(nullptr, 1);
    // Ownership goes to the list view here, so the checks on the picture list itself have to come
    // before this line.
    list.SetPictureList(std::move(pictures));
    // Row 0 points at a loaded picture. The other rows point at the empty place 1, at no picture
    // (-1) and past the four places (7); each of them has to give an empty key instead of reading
    // outside the list.
    for (int picture : {2, 1, -1, 7}) {
        T_ListItem row({L"x"});
        row.picture = picture;
        list.AddRow(std::move(row));
    }
    EXPECT_EQ(list.GetRowPictureKey(0), T_LStringW(L"P3"));
    for (int row : {1, 2, 3}) EXPECT_TRUE(list.GetRowPictureKey(row).empty()) << row;
}

// The factory builds what a view makes itself and registers listeners that a token removes.
TEST(Factory, PanelsContainersAndListenersGoThroughTheWidgetFactory) {
    ResourceFolder res;
    T_TUIFactory& f = TGetTUIFactory();
    T_Panel root(nullptr, 1);
    // A missing parent and an unknown key are both answered with false, so a caller can test one
    // result for either.
    EXPECT_FALSE(f.LoadPACPanel(nullptr, L"T_PANEL"));
    EXPECT_FALSE(f.LoadPACPanel(&root, L"NO_SUCH_PANEL"));
    ASSERT_TRUE(f.LoadPACPanel(&root, L"T_PANEL"));
    T_TabContainer* tabs = f.CreateTabContainer(&root, 40);
    ASSERT_NE(tabs, nullptr);
    // The factory has hung the new container into root by itself: Find sees it without a call to
    // AddChild.
    EXPECT_EQ(root.Find<T_TabContainer>(40), tabs);
    // Tabs are numbered in the order they are added, so page 41 becomes tab 1 and page 42 tab 2.
    tabs->AddTab(f.CreatePanel(tabs, 41), L"eins");
    tabs->AddTab(f.CreatePanel(tabs, 42), L"zwei");
    std::vector<int> seiten;
    // The token returned here is the handle for taking the listener off again. The change to tab 2
    // is recorded; the change back to tab 1 comes after the removal and is not, which leaves {2}.
    const int token = f.CreateListener(tabs, EVT_NOTIFY, EV_TABCHANGE, [&](T_Event& e) { seiten.push_back(T_TabNotifyInfo(e).GetPageNbr()); });
    // With no widget to listen on, -1 comes back in place of a token.
    EXPECT_EQ(f.CreateListener(nullptr, EVT_NOTIFY, EV_TABCHANGE, [](T_Event&) {}), -1);
    ASSERT_TRUE(tabs->ChooseTab(2));
    tabs->RemoveListener(token);
    ASSERT_TRUE(tabs->ChooseTab(1));
    EXPECT_EQ(seiten, std::vector<int>{2});
}

TEST(Events, BubbleUntilProcessedAndRequestsCanBeBlocked) {
    T_Panel root(nullptr, 1);
    // AddChild takes the widget over and hands back a plain pointer to it, which is valid as long
    // as the parent keeps the child. The parent passed to the constructor is the same one the
    // child is added to.
    auto* mid = root.AddChild(std::make_unique<T_Panel>(&root, 2));
    auto* leaf = mid->AddChild(std::make_unique<T_PushButton>(mid, 3));
    std::vector<int> seen;
    root.AddListener(EVT_NOTIFY, EV_CLICKED, [&](T_Event&) { seen.push_back(1); });
    // Marking the event as processed ends its way up. Once this listener is removed, the same
    // click travels on from the leaf to the root and gives 3, 1.
    int midToken = mid->AddListener(EVT_NOTIFY, EV_CLICKED, [&](T_Event& e) { seen.push_back(2); e.SetProcessed(); });
    // An id of -1 hears the notices of whatever id, so the handler has to filter: a click raises
    // more than EV_CLICKED, and without the test 3 would be recorded more than once.
    leaf->AddListener(EVT_NOTIFY, -1, [&](T_Event& e) { if (e.GetId() == EV_CLICKED) seen.push_back(3); });
    leaf->Click();
    EXPECT_EQ(seen, (std::vector<int>{3, 2})) << "processed at the middle: the root does not hear it";
    seen.clear();
    mid->RemoveListener(midToken);
    leaf->Click();
    EXPECT_EQ(seen, (std::vector<int>{3, 1}));

    // The request is raised at the leaf and blocked at the root, so requests travel up like
    // notices. The cast holds because the listener is registered for EVT_REQUEST. RaiseRequest
    // returns false once blocked; nobody listens for 78, and an unopposed request counts as
    // granted.
    root.AddListener(EVT_REQUEST, 77, [](T_Event& e) { static_cast<T_RequestEvent&>(e).BlockEvent(); });
    EXPECT_FALSE(leaf->RaiseRequest(77));
    EXPECT_TRUE(leaf->RaiseRequest(78));
}

TEST(Events, ListenerMayRemoveItselfAndAddOthersWhileRunning) {
    T_PushButton b(nullptr, 1);
    int calls = 0, later = 0;
    int token = 0;
    // The listener captures token by reference because the value is assigned only after the lambda
    // has been built. The one it adds already hears the click that is under way: the first click
    // gives calls 1 and later 1, the second gives later 2. A change to how listeners are walked
    // must keep both the removal and this count.
    token = b.AddListener(EVT_NOTIFY, EV_CLICKED, [&](T_Event&) {
        ++calls;
        b.RemoveListener(token);
        b.AddListener(EVT_NOTIFY, EV_CLICKED, [&](T_Event&) { ++later; });
    });
    b.Click();
    b.Click();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 2);
}

TEST(Tabs, BlockedChangeKeepsTheTabAndHiddenTabsCannotBeChosen) {
    T_TabContainer tabs(nullptr, 1);
    // The numbers 10, 20 and 30 are widget ids. HideTab, ChooseTab and GetPage go by position from
    // 1, so HideTab(3) hides the page with id 30.
    for (int id : {10, 20, 30}) tabs.AddTab(tabs.AddChild(std::make_unique<T_Panel>(&tabs, id)), L"t");
    tabs.HideTab(3);
    std::vector<std::pair<int, int>> events;
    bool block = true;
    // The same EV_TABCHANGE is raised as a request before the switch and as a notice after it. In
    // both, e.tab is the tab being switched to. The request is recorded before it is blocked, so
    // refused tries show up in the list.
    tabs.AddListener(EVT_REQUEST, EV_TABCHANGE, [&](T_Event& e) {
        events.push_back({EVT_REQUEST, e.tab});
        if (block) static_cast<T_RequestEvent&>(e).BlockEvent();
    });
    tabs.AddListener(EVT_NOTIFY, EV_TABCHANGE, [&](T_Event& e) { events.push_back({EVT_NOTIFY, e.tab}); });
    EXPECT_FALSE(tabs.ChooseTab(2));
    EXPECT_EQ(tabs.GetActiveTab(), 1);
    block = false;
    EXPECT_TRUE(tabs.ChooseTab(2));
    EXPECT_EQ(tabs.GetActiveTab(), 2);
    EXPECT_FALSE(tabs.GetPage(1)->IsVisible());
    EXPECT_TRUE(tabs.GetPage(2)->IsVisible());
    EXPECT_FALSE(tabs.ChooseTab(3));
    // The blocked try leaves one request. The allowed one leaves a request and a notice. The
    // hidden tab 3 leaves nothing, so it is turned down before the listeners are asked.
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{EVT_REQUEST, 2}, {EVT_REQUEST, 2}, {EVT_NOTIFY, 2}}));
}

TEST(Gestures, DisabledOrReadOnlyWidgetsIgnoreTheUser) {
    T_Panel page(nullptr, 1);
    auto* edit = page.AddChild(std::make_unique<T_Edit>(&page, 2));
    auto* check = page.AddChild(std::make_unique<T_CheckBox>(&page, 3));
    int changes = 0;
    // The page hears what its children raise, as the events bubble up. Gaining the focus is no
    // change of content and is left out of the count.
    page.AddListener(EVT_NOTIFY, -1, [&](T_Event& e) { if (e.GetId() != EV_FOCUSIN) ++changes; });
    // The state is set on the page alone and the children refuse because of it. Read-only is
    // lifted before the page is disabled, so each state is shown to be enough by itself.
    page.SetReadOnly(true);
    EXPECT_FALSE(edit->Type(L"abc"));
    EXPECT_FALSE(check->Check(true));
    page.SetReadOnly(false);
    page.SetEnabled(false);
    EXPECT_FALSE(edit->Type(L"abc"));
    EXPECT_EQ(changes, 0);
    page.SetEnabled(true);
    EXPECT_TRUE(edit->Type(L"abc"));
    EXPECT_EQ(edit->GetText(), T_LStringW(L"abc"));
    EXPECT_TRUE(edit->IsModified());
    EXPECT_EQ(changes, 2) << "text changed, then edit finished";
}

TEST(Gestures, EditRefusesTextItsValidatorOrLengthRejects) {
    struct Digits : T_Validator {
        // Empty text passes, since the loop finds no character to object to. An input that must
        // not be empty needs a validator that says so.
        bool IsAcceptable(const T_LStringW& t) const override {
            for (wchar_t c : t) if (c < L'0' || c > L'9') return false;
            return true;
        }
    };
    T_Edit e(nullptr, 1);
    e.SetValidator(std::make_shared<Digits>());
    e.SetMaxLength(4);
    EXPECT_TRUE(e.Type(L"123"));
    // At three characters this is within the length of 4, so the validator alone can refuse it.
    // "12345" is the opposite: digits throughout, but one too long. Both leave the text accepted
    // before them in place.
    EXPECT_FALSE(e.Type(L"12a"));
    EXPECT_FALSE(e.Type(L"12345"));
    EXPECT_EQ(e.GetText(), T_LStringW(L"123"));
}

TEST(Gestures, ADateFieldGivesTheDayTypedAndNoDateForWhatIsNone) {
    T_DateTimeEdit e(nullptr, 1);
    EXPECT_FALSE(e.Type(L"1.März")) << "letters cannot be typed into a date";
    EXPECT_FALSE(e.HoldsDate());
    EXPECT_TRUE(e.GetDateTime().IsNull());
    struct Case { const wchar_t* typed; const wchar_t* first; const wchar_t* last; };
    // A day is read as one of two bounds: GetDateTime(false) gives its first second and
    // GetDateTime(true) its last. Blanks at the ends and one-digit days and months are taken, so "
    // 1.3.2024 " means the same day as 2024-03-01. An empty expectation stands for text that can
    // be typed but names no day, such as February 29 outside a leap year or month 13.
    const Case cases[] = {
        {L"29.02.2024", L"2024-02-29T00:00:00Z", L"2024-02-29T23:59:59Z"},
        {L"2024-03-01", L"2024-03-01T00:00:00Z", L"2024-03-01T23:59:59Z"},
        {L" 1.3.2024 ", L"2024-03-01T00:00:00Z", L"2024-03-01T23:59:59Z"},
        {L"29.02.2023", L"", L""},  // no such day
        {L"31.04.2024", L"", L""},
        {L"12.2024", L"", L""},
        {L"2024-13-01", L"", L""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(e.Type(c.typed)) << T_LStringW(c.typed).ToUtf8();
        // True for 31.04.2024 as well: HoldsDate tells that something has been entered, not that
        // it is a day. To tell a wrong entry from an empty field, a caller needs both this and the
        // date.
        EXPECT_TRUE(e.HoldsDate());
        EXPECT_EQ(e.GetDateTime(false).ToIso(), T_LStringW(c.first)) << T_LStringW(c.typed).ToUtf8();
        EXPECT_EQ(e.GetDateTime(true).ToIso(), T_LStringW(c.last)) << T_LStringW(c.typed).ToUtf8();
    }
    // The field shows the day and drops the time of 10:20:30.
    e.SetDateTime(T_DateTime::FromIso(L"2026-12-03T10:20:30"));
    EXPECT_EQ(e.GetText(), T_LStringW(L"03.12.2026"));
    // A null date empties the field, so HoldsDate turns false, unlike after typing text that is no
    // day.
    e.SetDateTime(T_DateTime());
    EXPECT_FALSE(e.HoldsDate());
}

// Of several lists, the one the user chose rows in or right-clicked last: the program's own
// selection and a focus moved elsewhere (a button pressed) do not count.
TEST(Gestures, TheListChosenInLastIsTheUsersChoiceNotTheFocus) {
    T_ListView a(nullptr, 1), b(nullptr, 2);
    for (T_ListView* l : {&a, &b}) {
        l->SetColumns({{L"Name"}});
        l->AddRow(T_ListItem({L"x"}));
        l->AddRow(T_ListItem({L"y"}));
    }
    EXPECT_EQ(T_ListView::ChosenLast({&a, &b}), nullptr) << "before any choice";
    // SelectRows is the user's gesture and counts as a choice; SetSelection below is the program's
    // call and does not, although both change the selection.
    EXPECT_TRUE(a.SelectRows({0}));
    b.SetSelection({1});
    EXPECT_EQ(T_ListView::ChosenLast({&a, &b}), &a) << "the program's selection chooses nothing";
    EXPECT_TRUE(b.RightClickRow(1));
    EXPECT_EQ(T_ListView::ChosenLast({&a, &b}), &b);
    a.SetFocus();
    EXPECT_EQ(T_ListView::ChosenLast({&a, &b}), &b) << "the focus chooses nothing";
    // Null entries are passed over, and the answer comes from the lists passed in: b was chosen
    // later than a but is not among them, so a is returned.
    EXPECT_EQ(T_ListView::ChosenLast({&a, nullptr}), &a);
}

TEST(Gestures, ListSelectionDoubleClickAndSortKeepRowsTogether) {
    T_ListView list(nullptr, 1);
    // The third value of a column makes it sort by number. As text the order would be 10, 100, 9.
    list.SetColumns({{L"Name"}, {L"Nr", 50, true}});
    list.AddRow(T_ListItem({L"b", L"10"}, {T_ID(2)}));
    list.AddRow(T_ListItem({L"a", L"9"}, {T_ID(1)}));
    list.AddRow(T_ListItem({L"c", L"100"}, {T_ID(3)}));
    std::vector<int> ids;
    list.AddListener(EVT_NOTIFY, EV_DBLCLICKED, [&](T_Event& e) { ids.push_back(e.row); });
    int activations = 0;
    list.AddListener(EVT_NOTIFY, EV_ITEMACTIVATED, [&](T_Event&) { ++activations; });
    // A row that does not exist is refused, so the selection made next is the first one.
    EXPECT_FALSE(list.SelectRows({5}));
    EXPECT_TRUE(list.SelectRows({0}));
    // The selected row 0 holds "b" with 10. Sorted by number it moves to row 1, and the selection
    // has to move to 1 with it; left at 0 it would mark "a".
    list.ClickColumnHeader(1);  // numeric: 9, 10, 100
    EXPECT_EQ(list.GetRow(0).data.id, T_ID(1));
    EXPECT_EQ(list.GetRow(2).data.id, T_ID(3));
    EXPECT_EQ(list.GetRow(list.GetFirstSelected()).data.id, T_ID(2)) << "the selection follows its row";
    // A second click on the same header turns the order round to 100, 10, 9.
    list.ClickColumnHeader(1);
    EXPECT_EQ(list.GetRow(0).data.id, T_ID(3));
    // The event carries the position in the current order, here 2, which after the reversal is the
    // row with 9.
    EXPECT_TRUE(list.DoubleClickRow(2));
    EXPECT_EQ(ids, std::vector<int>{2});
    EXPECT_EQ(activations, 1) << "both forms of a double click are raised";
}

// A double click chooses its row alone first, but on a row of a selection of several in a list
// whose double click acts on its selection: there the selection stays, with no notice of a choice.
TEST(Gestures, ADoubleClickKeepsTheSelectionOnlyWhereItActsOnIt) {
    // Keeping a selection takes multi and onSelection together, as well as a row that belongs to
    // it. With multi alone, {0, 2} shrinks to the row clicked; with onSelection alone, the list
    // holds one row and goes the usual way.
    struct Fall {
        const char* name;
        bool multi, onSelection;
        std::vector<int> before;
        int row;
        std::vector<int> after;
    };
    const Fall faelle[] = {
        {"acting on the selection, a row of it", true, true, {0, 2}, 2, {0, 2}},
        {"acting on the selection, a row outside it", true, true, {0, 2}, 1, {1}},
        {"acting on the selection, its one row", true, true, {2}, 2, {2}},
        {"a list of several that opens its row", true, false, {0, 2}, 2, {2}},
        {"a list of one row at a time, told so", false, true, {0}, 0, {0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        T_ListView list(nullptr, 1);
        list.SetColumns({{L"Name"}});
        for (const wchar_t* t : {L"a", L"b", L"c"}) list.AddRow(T_ListItem({t}));
        list.SetMultiSelect(f.multi);
        list.SetDoubleClickOnSelection(f.onSelection);
        // Placed before the listeners, so whatever this call raises cannot get into chosen.
        list.SetSelection(f.before);
        std::vector<int> chosen, clicked;
        std::vector<std::vector<int>> selectionAtClick;
        list.AddListener(EVT_NOTIFY, EV_SELCHANGED, [&](T_Event& e) { chosen.push_back(e.row); });
        list.AddListener(EVT_NOTIFY, EV_DBLCLICKED, [&](T_Event& e) {
            clicked.push_back(e.row);
            // Copied while the event runs: a listener acting on the selection must find it settled
            // by then, not just after DoubleClickRow has returned.
            selectionAtClick.push_back(list.GetSelection());
        });
        EXPECT_TRUE(list.DoubleClickRow(f.row));
        EXPECT_EQ(list.GetSelection(), f.after);
        EXPECT_EQ(selectionAtClick, std::vector<std::vector<int>>{f.after}) << "the double click finds the selection";
        EXPECT_EQ(clicked, std::vector<int>{f.row});
        // No notice of a choice is expected where a selection of several stays as it was, as with
        // {0, 2} and row 2. The size test matters for {2} and {0}: before and after are equal
        // there too, yet the row counts as chosen and one notice comes.
        EXPECT_EQ(chosen.size(), f.after == f.before && f.before.size() > 1 ? 0u : 1u);
    }
}

// A row added to a sorted list lands where sorting the whole list would put it, the selection
// following its rows; a list changed since its sort is sorted whole.
TEST(Gestures, ARowAddedToASortedListStandsWhereTheSortPutsIt) {
    struct Fall {
        const char* name;
        int col;
        bool ascending;
        T_LStringW text, nr;
        bool changedAfterSort;
    };
    const Fall faelle[] = {
        {"text, between", 0, true, L"bb", L"5", false},
        {"text, equal but for case, after the equals", 0, true, L"B", L"5", false},
        {"text, first", 0, true, L"0", L"5", false},
        {"text, last", 0, true, L"zz", L"5", false},
        {"text, descending, equal", 0, false, L"b", L"5", false},
        {"numeric, between", 1, true, L"x", L"50", false},
        {"numeric, equal", 1, true, L"x", L"10", false},
        {"numeric, descending", 1, false, L"x", L"50", false},
        {"changed after the sort", 0, true, L"bb", L"5", true},
    };
    for (const Fall& f : faelle) {
        // The first list takes the new row by AddRowSorted. The second appends it and sorts
        // everything, and so serves as the reference for both the order and the selection.
        T_ListView schnell(nullptr, 1), ganz(nullptr, 2);
        for (T_ListView* l : {&schnell, &ganz}) {
            l->SetColumns({{L"Name"}, {L"Nr", 50, true}});
            l->AddRow(T_ListItem({L"b", L"10"}, {T_ID(2)}));
            l->AddRow(T_ListItem({L"a", L"9"}, {T_ID(1)}));
            l->AddRow(T_ListItem({L"c", L"100"}, {T_ID(3)}));
            l->AddRow(T_ListItem({L"B", L"10"}, {T_ID(4)}));
            l->SortByColumn(f.col, f.ascending);
            // A selected row below the place of insertion makes a stale index visible: when "0"
            // lands on top, the row selected at 2 has to be reported at 3.
            l->SetSelection({2});
            // Puts the greatest text in row 0, so the rows no longer follow the sort. Looking for
            // a place among them would go wrong, and AddRowSorted has to sort the whole list
            // instead.
            if (f.changedAfterSort) l->SetCellText(0, 0, L"zzz");
        }
        schnell.AddRowSorted(T_ListItem({f.text, f.nr}, {T_ID(9)}));
        ganz.AddRow(T_ListItem({f.text, f.nr}, {T_ID(9)}));
        ganz.SortByColumn(f.col, f.ascending);
        // An ASSERT, because the loop below reads rows of both lists by the count of one.
        ASSERT_EQ(schnell.GetRowCount(), ganz.GetRowCount()) << f.name;
        // Ids are compared, not texts: where rows are equal in the sorted column, only the id
        // shows whether the new one stands before or after them. For numbers, 50 goes between the
        // 10s and 100, at row 3 ascending and row 1 descending.
        for (int r = 0; r < ganz.GetRowCount(); ++r)
            EXPECT_EQ(schnell.GetRow(r).data.id, ganz.GetRow(r).data.id) << f.name << ", row " << r;
        EXPECT_EQ(schnell.GetSelection(), ganz.GetSelection()) << f.name;
        // A second row after the first: still in the sort's order.
        schnell.AddRowSorted(T_ListItem({L"ab", L"11"}, {T_ID(10)}));
        ganz.AddRow(T_ListItem({L"ab", L"11"}, {T_ID(10)}));
        ganz.SortByColumn(f.col, f.ascending);
        for (int r = 0; r < ganz.GetRowCount(); ++r)
            EXPECT_EQ(schnell.GetRow(r).data.id, ganz.GetRow(r).data.id) << f.name << ", second, row " << r;
    }
    T_ListView unsortiert(nullptr, 3);
    unsortiert.SetColumns({{L"Name"}});
    unsortiert.AddRow(T_ListItem({L"b"}, {T_ID(1)}));
    unsortiert.AddRowSorted(T_ListItem({L"a"}, {T_ID(2)}));
    EXPECT_EQ(unsortiert.GetRow(1).data.id, T_ID(2)) << "a list without a sort takes the row at its end";
}

TEST(Modal, ScriptedMessageBoxesAnswerInOrderAndReportSurprises) {
    ResourceFolder res;
    T_ScriptedModalDriver script;
    std::vector<std::string> surprises;
    // Surprises are gathered, not turned into failures, since the second box below is meant to be
    // one.
    script.onUnexpected = [&](const std::string& s) { surprises.push_back(s); };
    // The answer is queued under the text's key, while Messages records the text as shown, with
    // the placeholders filled.
    script.AnswerMessage(L"T_HELLO", T_MessageBox::ResYes);
    // The calls to With fill the placeholders in order, the first @(1), the second @(2).
    int r = T_MessageBox(L"T_HELLO", L"T_NAME", T_MessageBox::Question, T_MessageBox::YesNo).With(L"Anna").With(L"2").RunModal();
    EXPECT_EQ(r, T_MessageBox::ResYes);
    EXPECT_EQ(script.Messages().back().text, T_LStringW(L"Hallo Anna, du hast 2"));
    EXPECT_TRUE(surprises.empty());
    // The queued answer has been used up by the first box, so this one finds none. It is reported
    // and still returns an answer, which keeps the case from waiting for a user.
    r = T_MessageBox(L"T_NAME", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal();
    EXPECT_EQ(r, T_MessageBox::ResNo) << "an unexpected question is answered with no";
    EXPECT_EQ(surprises.size(), 1u);
}

// The context menu opens where the user asked for it and its listeners learn the place; a
// gesture without a place leaves it to the pointer. Nested waits show the indicator once.
TEST(Modal, AContextMenuOpensWhereAskedAndWaitIndicatorsNest) {
    T_ScriptedModalDriver script;
    T_Panel page(nullptr, 1);
    auto* list = page.AddChild(std::make_unique<T_ListView>(&page, 3));
    list->SetColumns({{L"A"}});
    list->AddRow(T_ListItem({L"x"}));
    auto menu = std::make_unique<T_PopupMenu>();
    menu->AppendCommand(1200, L"T_NAME");
    list->SetContextMenu(std::move(menu));
    std::vector<T_ScreenPoint> seen;
    page.AddListener(EVT_NOTIFY, EVC_CONTEXTMENU, [&](T_Event& e) { seen.push_back(e.contextMenu.GetScreenPos()); });
    // One answer is queued for each of the two openings below; AllAnswered then confirms that both
    // menus really came up.
    script.ChoosePopup(1200).ChoosePopup(1200);
    list->OpenContextMenu(T_ContextMenuNotifyInfo(120, 80));
    EXPECT_TRUE(list->RightClickRow(0));
    EXPECT_TRUE(script.AllAnswered());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].given);
    EXPECT_EQ(std::pair(seen[0].x, seen[0].y), std::pair(120, 80));
    // For a gesture without a place, the given flag is what counts; the coordinates are not to be
    // read as a position.
    EXPECT_FALSE(seen[1].given);
    // The driver's own record has to agree with what the listeners were told, as the two could
    // differ if the position were lost on its way to the menu.
    ASSERT_EQ(script.PopupPositions().size(), 2u);
    EXPECT_EQ(std::pair(script.PopupPositions()[0].x, script.PopupPositions()[0].y), std::pair(120, 80));
    EXPECT_FALSE(script.PopupPositions()[1].given);

    {
        T_WaitIndicator aussen;
        {
            T_WaitIndicator innen(0);
            EXPECT_EQ(T_WaitIndicator::ActiveCount(), 2);
        }
        // The inner indicator is gone by now, yet no switch has been added: the display goes off
        // when the count reaches 0, not when one of several ends.
        EXPECT_EQ(script.WaitIndicatorSwitches(), (std::vector<bool>{true}));
    }
    EXPECT_EQ(script.WaitIndicatorSwitches(), (std::vector<bool>{true, false}));
    EXPECT_EQ(T_WaitIndicator::ActiveCount(), 0);
}

// An error text shown at once is one message box with that text, and stays in the collector.
TEST(Modal, DoErrorShowsItsOneTextAtOnce) {
    T_ScriptedModalDriver script;
    script.AnswerMessage(L"", T_MessageBox::ResOk);
    T_Error err;
    // This one is just collected. DoError adds its own text and shows that alone, which makes one
    // box but a count of 2.
    err.AddTailError(L"schon gesammelt");
    err.DoError(L"Die Länge muss größer als 0 sein.");
    EXPECT_TRUE(script.AllAnswered());
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, T_LStringW(L"Die Länge muss größer als 0 sein."));
    EXPECT_EQ(err.GetCount(), 2);
}

TEST(Gestures, TheSecondEventFormIsRaisedToo) {
    T_Panel page(nullptr, 1);
    auto* button = page.AddChild(std::make_unique<T_PushButton>(&page, 2));
    auto* list = page.AddChild(std::make_unique<T_ListView>(&page, 3));
    list->SetColumns({{L"A"}});
    list->AddRow(T_ListItem({L"x"}));
    std::vector<std::pair<int, int>> classic;  // (id, code)
    page.AddListener(EVT_NOTIFY, -1, [&](T_Event& e) {
        // Keeps the EVC_ form of the events and leaves out the EV_ form raised by the same
        // gestures, which has smaller ids.
        if (e.GetId() >= 300) classic.push_back({e.GetId(), e.key});
    });
    int focus = 0;
    page.AddListener(EVT_FOCUS, EVC_FOCUS, [&](T_Event&) { ++focus; });
    button->Click();
    list->SelectRows({0});
    list->DoubleClickRow(0);
    // The double click brings a selection notice of its own before the double click notice, even
    // though row 0 was already selected; hence the two EVC_LIST_SELECT entries.
    EXPECT_EQ(classic, (std::vector<std::pair<int, int>>{{EVC_BUTTON, 0}, {EVC_LIST, EVC_LIST_SELECT},
                                                          {EVC_LIST, EVC_LIST_SELECT}, {EVC_LIST, EVC_LIST_DBLCLICK}}));
    // The double click adds nothing, because the list already has the focus from the selection
    // before it.
    EXPECT_EQ(focus, 2) << "the button, then the list gained the focus";
}

TEST(Focus, AKeeperGivesTheFocusBackUnlessItsWidgetIsGone) {
    T_Panel page(nullptr, 1);
    auto* a = page.AddChild(std::make_unique<T_Edit>(&page, 2));
    auto* b = page.AddChild(std::make_unique<T_Edit>(&page, 3));
    a->SetFocus();
    {
        // The keeper notes the focused widget when it is built and gives the focus back when its
        // scope ends, so the braces decide the moment.
        T_FocusKeeper keep;
        b->SetFocus();
    }
    EXPECT_TRUE(a->HasFocus());
    {
        T_FocusKeeper keep;
        b->SetFocus();
        // Destroys the widget the keeper is due to return to. After this line a points to nothing
        // and must not be used; the keeper has to notice the loss and leave the focus on b.
        page.RemoveChild(a);
    }
    EXPECT_TRUE(b->HasFocus()) << "a destroyed widget does not get the focus";
}

// A view that, as a toolkit does, moves the focus on to the parent when a child's peer goes.
TEST(Focus, NoFocusIsLeftOnAWidgetThatWentWithItsChildren) {
    struct HandsFocusUp : IWidgetObserver {
        void WidgetChanged(T_Widget&) override {}
        void ChildAdded(T_Widget&, T_Widget&) override {}
        void WidgetDestroyed(T_Widget& w) override {
            // The parent this hands the focus to may itself be in the middle of its destruction,
            // as it is below.
            if (w.GetParent()) w.GetParent()->SetFocus();
        }
    } view;
    // Held by pointer so that the case decides when it goes and can look at the focus afterwards.
    // The observer is declared before it and so is still alive while the widgets report their end.
    auto page = std::make_unique<T_Panel>(nullptr, 1);
    auto* edit = page->AddChild(std::make_unique<T_Edit>(page.get(), 2));
    edit->SetObserver(&view);
    edit->SetFocus();
    page.reset();
    // The edit hands the focus up to the page during the page's own end. Clearing the focus for
    // the edit alone would leave it on the page, which no longer exists.
    EXPECT_EQ(T_Widget::GetFocused(), nullptr);
}

// A grid of one text column, one input column with a validator and one column with a choose button.
namespace {
// Records the three grid events in one list, so their order across kinds can be compared. The
// flags are read when an event arrives, so a case can switch blocking on and off between steps.
// The listeners hold a pointer to this object, which must be alive whenever the grid raises one of
// them.
struct GridEvents {
    std::vector<std::string> seen;  // in the order raised: "validate 1 5", "change 1 5 x", "button 1 5 x"
    bool blockChange = false, blockValidate = false;
    void Attach(T_GridWidget& g) {
        g.AddListener(EVT_REQUEST, EVC_GRID_VALIDATE, [this](T_Event& e) {
            // The key tells how the edit ended: 1 when the cell's button was pressed, 0 when the
            // cell was left or made current again. The entry is made before blocking, so a refused
            // step is still seen.
            seen.push_back("validate " + std::to_string(e.key) + " " + std::to_string(e.column));
            if (blockValidate) static_cast<T_RequestEvent&>(e).BlockEvent();
        });
        g.AddListener(EVT_REQUEST, EVC_GRID_CHANGE, [this](T_Event& e) {
            seen.push_back("change " + std::to_string(e.column) + " " + e.text.ToUtf8());
            if (blockChange) static_cast<T_RequestEvent&>(e).BlockEvent();
        });
        g.AddListener(EVT_NOTIFY, EVC_GRID_BUTTON, [this](T_Event& e) {
            seen.push_back("button " + std::to_string(e.column) + " " + e.text.ToUtf8());
        });
    }
};
}  // namespace

TEST(Gestures, GridCellsCheckEditsAndAChooseButtonEndsThePendingOne) {
    struct Digits : T_Validator {
        bool IsAcceptable(const T_LStringW& t) const override {
            // Empty text is refused explicitly, because all_of is true for an empty range.
            return !t.empty() && std::all_of(t.begin(), t.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
        }
    };
    T_GridWidget g(nullptr, 1);
    // The counts include row 0 and column 0, so cells from (1, 1) to (2, 3) are set up below.
    g.SetSize(3, 4);
    for (int r = 1; r <= 2; ++r) {
        g.SetCellStyle(r, 1, {T_GridWidget::STYLE_TEXT, false, 0, 0, {}, {}});
        // The fourth value is the greatest length: with 4, "12345" is turned down although it
        // passes the validator.
        g.SetCellStyle(r, 2, {T_GridWidget::STYLE_EDIT, true, 0, 4, {}, std::make_shared<Digits>()});
        g.SetCellStyle(r, 3, {T_GridWidget::STYLE_CHOOSE, true, 0, 3, {}, {}});
        g.SetCellText(r, 2, L"1");
        g.SetCellText(r, 3, L"A");
    }
    GridEvents ev;
    ev.Attach(g);

    // The validator, the length and the cell style refuse as the user types.
    EXPECT_FALSE(g.TypeInCell(1, 2, L"1a"));
    EXPECT_FALSE(g.TypeInCell(1, 2, L""));
    EXPECT_FALSE(g.TypeInCell(1, 2, L"12345"));
    EXPECT_FALSE(g.TypeInCell(1, 1, L"x"));
    EXPECT_FALSE(g.PressCellButton(1, 2)) << "an input cell without a button";
    EXPECT_FALSE(g.HasPendingEdit());

    // An edit is pending until its cell is left or made current anew.
    ASSERT_TRUE(g.TypeInCell(1, 2, L"42"));
    // Typed text is kept apart from the cell until the edit ends, so the old "1" still stands
    // here.
    EXPECT_EQ(g.GetCellText(1, 2), L"1");
    EXPECT_EQ(g.GetCurrentRow(), 1);
    EXPECT_EQ(g.GetCurrentCol(), 2);
    // Choosing the same cell again is enough to end the edit; validation is asked first, then the
    // change with the new text, and then the text is stored.
    EXPECT_TRUE(g.SetCurrentCell(1, 2));
    EXPECT_EQ(g.GetCellText(1, 2), L"42");
    EXPECT_EQ(ev.seen, (std::vector<std::string>{"validate 0 2", "change 2 42"}));

    // A refused change keeps the cell's text, and the move to another cell is refused with it.
    ev.seen.clear();
    ev.blockChange = true;
    ASSERT_TRUE(g.TypeInCell(1, 3, L"BC"));
    // The move has to end the edit in (1, 3) first. As the change is refused, the current cell
    // stays in row 1.
    EXPECT_FALSE(g.SetCurrentCell(2, 2));
    EXPECT_EQ(g.GetCellText(1, 3), L"A");
    EXPECT_EQ(g.GetCurrentRow(), 1);
    // EditCell types and ends the edit in one go, so the refusal shows in its result, with no
    // pending step in between.
    EXPECT_FALSE(g.EditCell(2, 3, L"D"));
    EXPECT_EQ(g.GetCellText(2, 3), L"A");
    ev.blockChange = false;

    // A blocked validation drops the edit without asking for the change.
    ev.seen.clear();
    ev.blockValidate = true;
    EXPECT_FALSE(g.EditCell(2, 3, L"D"));
    EXPECT_EQ(ev.seen, (std::vector<std::string>{"validate 0 3"}));
    EXPECT_EQ(g.GetCellText(2, 3), L"A");
    ev.blockValidate = false;

    // The button ends the pending edit as ended by the button, then tells with the cell's text.
    ev.seen.clear();
    ASSERT_TRUE(g.TypeInCell(2, 3, L"XY"));
    EXPECT_TRUE(g.PressCellButton(2, 3));
    EXPECT_EQ(ev.seen, (std::vector<std::string>{"validate 1 3", "change 3 XY", "button 3 XY"}));
    EXPECT_FALSE(g.HasPendingEdit());
    // Without a pending edit only the button is told.
    ev.seen.clear();
    // The cell in row 1 still holds "A", because the change to "BC" was refused earlier.
    EXPECT_TRUE(g.PressCellButton(1, 3));
    EXPECT_EQ(ev.seen, (std::vector<std::string>{"button 3 A"}));

    // Off: no input, no button.
    g.SetEnabled(false);
    EXPECT_FALSE(g.TypeInCell(1, 2, L"7"));
    EXPECT_FALSE(g.PressCellButton(1, 3));
}

// A list still in its sort's order finds a text by halves exactly where walking its rows finds
// it, in both directions, among texts that differ only in case; after a change of its rows, or
// for another column, it leaves the question to the walk.
TEST(ListView, ASortedListFindsATextWhereTheWalkFindsIt) {
    T_ListView list(nullptr, 1);
    list.SetColumns({{L"Name"}, {L"Nr", 50, true}});
    const std::vector<std::wstring> texts = {L"b-2", L"A-1", L"abc", L"ABC", L"Abc", L"z", L"", L"m", L"B-2", L"aa"};
    T_ListItemList rows;
    for (const auto& t : texts) rows.push_back(T_ListItem({T_LStringW(t), L"1"}));
    // Compares exactly, case included, and returns the first match from the top; the search by
    // order has to agree down to the index.
    auto walk = [&list](const T_LStringW& t) {
        for (int i = 0; i < list.GetRowCount(); ++i)
            if (list.GetRow(i).GetColumnText(0) == t) return i;
        return -1;
    };
    for (bool ascending : {true, false}) {
        // Filled anew for each direction, since the end of the loop body changes a row and with it
        // the sort's validity.
        list.SetRows(rows);
        list.SortByColumn(0, ascending);
        // "zz" and "0" are in no row. "aBC" is not either, but differs from three rows in case
        // alone, so the search must not settle for a near match among its neighbours.
        for (const auto& t : std::vector<std::wstring>{L"b-2", L"B-2", L"abc", L"ABC", L"Abc", L"aBC", L"z", L"", L"aa", L"zz", L"0"}) {
            const int found = list.FindRowInSortOrder(0, T_LStringW(t));
            EXPECT_EQ(found, walk(T_LStringW(t))) << (ascending ? "ascending " : "descending ") << T_LStringW(t).ToUtf8();
        }
        EXPECT_EQ(list.FindRowInSortOrder(1, L"1"), -1) << "not the sorted column";
        // Writing through RowRef ends the trust in the order. The text does stand in row 0, and
        // the answer is still -1, so a caller cannot take -1 as proof that a text is absent and
        // has to walk the rows.
        list.RowRef(0).texts[0] = L"zzz";
        EXPECT_EQ(list.FindRowInSortOrder(0, L"zzz"), -1) << "rows changed since the sort";
    }
}

TEST(Gestures, TickingATreeItemTicksItsBranchAndItsParentsShowHowMuchIsTicked) {
    T_TreeView tree(nullptr, 1);
    T_TreeItem* root = tree.AddRoot(std::make_unique<T_CheckableTreeItem>(L"Wurzel"));
    T_TreeItem* a = root->AddChild(std::make_unique<T_CheckableTreeItem>(L"A"));
    T_TreeItem* a1 = a->AddChild(std::make_unique<T_CheckableTreeItem>(L"A1"));
    T_TreeItem* a2 = a->AddChild(std::make_unique<T_CheckableTreeItem>(L"A2"));
    // Starts unticked, so unticking A leaves nothing ticked under the root and the root goes to
    // UNCHECKED, not PARTIAL.
    T_TreeItem* b = root->AddChild(std::make_unique<T_CheckableTreeItem>(L"B", T_CheckableTreeItem::UNCHECKED));
    T_TreeItem* plain = root->AddChild(std::make_unique<T_TreeItem>(L"ohne Haken"));
    auto state = [](T_TreeItem* i) { return i->GetCheckState(); };
    std::vector<std::pair<void*, int>> told;
    tree.AddListener(EVT_NOTIFY, EV_CHECKCHANGED, [&](T_Event& e) { told.push_back({e.item, e.row}); });

    // Unticking a parent unticks what is below it; the root shows that some are still ticked.
    ASSERT_TRUE(tree.CheckItem(a, false));
    EXPECT_EQ(state(a1), 0);
    EXPECT_EQ(state(a2), 0);
    EXPECT_EQ(state(root), T_CheckableTreeItem::UNCHECKED) << "A and B unticked";
    // One child ticked again: its parent is partly ticked, not ticked.
    ASSERT_TRUE(tree.CheckItem(a1, true));
    // A change climbs more than one level: ticking A1 makes A partial, and a partial A makes the
    // root partial too.
    EXPECT_EQ(state(a), T_CheckableTreeItem::PARTIAL);
    EXPECT_EQ(state(root), T_CheckableTreeItem::PARTIAL);
    ASSERT_TRUE(tree.CheckItem(a2, true));
    EXPECT_EQ(state(a), T_CheckableTreeItem::CHECKED);
    // Ticking the root ticks everything below it.
    ASSERT_TRUE(tree.CheckItem(root, true));
    EXPECT_EQ(state(b), T_CheckableTreeItem::CHECKED);
    // One notice comes for each CheckItem call, for the item the user ticked; the items that
    // change above and below it raise none. A listener has to read their states itself. The row
    // field carries the new state, 1 or 0.
    EXPECT_EQ(told, (std::vector<std::pair<void*, int>>{{a, 0}, {a1, 1}, {a2, 1}, {root, 1}}));
    // An item without a tick box and a tree that takes no input refuse.
    EXPECT_FALSE(tree.CheckItem(plain, false));
    tree.SetReadOnly(true);
    EXPECT_FALSE(tree.CheckItem(a1, false));
    EXPECT_EQ(state(a1), T_CheckableTreeItem::CHECKED);

    // ExpandBranch opens the item and all below it, nothing above or beside it.
    tree.ExpandBranch(a, true);
    EXPECT_TRUE(a->IsExpanded());
    EXPECT_TRUE(a1->IsExpanded());
    EXPECT_FALSE(root->IsExpanded());
    EXPECT_FALSE(b->IsExpanded());
}

// Enter on a row is the grid's owner's only where one takes it; delete empties an input cell as
// an edit does unless the owner refuses; the owner may refuse where a selection starts.
TEST(Gestures, EnterDeleteAndTheStartOfASelectionOnAGrid) {
    T_GridWidget g(nullptr, 1);
    g.SetSize(4, 3);
    T_GridCellStyle edit(T_GridWidget::STYLE_EDIT), box(T_GridWidget::STYLE_CHECK);
    for (int r = 1; r < 4; ++r) {
        g.SetCellStyle(r, 1, edit);
        g.SetCellStyle(r, 2, box);
        g.SetCellText(r, 1, L"Zeile " + T_LStringW::Number(static_cast<long long>(r)));
    }
    g.SetCellChecked(1, 2, true);
    // Asked before a listener exists, to show the answer when nobody takes the key.
    EXPECT_FALSE(g.ActivateRow(1, 1)) << "nobody takes enter: it is the dialog's";
    std::vector<std::string> seen;
    bool refuse = false;
    g.AddListener(EVT_NOTIFY, EVC_GRID_ACTIVATE, [&](T_Event& e) {
        seen.push_back("enter " + std::to_string(e.row));
        // Being marked as processed is what counts as taking the key; it lets ActivateRow answer
        // true.
        e.SetProcessed();
    });
    g.AddListener(EVT_REQUEST, EVC_GRID_CANDELETE, [&](T_Event& e) {
        seen.push_back("delete " + std::to_string(e.row));
        if (refuse) static_cast<T_RequestEvent&>(e).BlockEvent();
    });
    g.AddListener(EVT_REQUEST, EVC_GRID_STARTSEL, [&](T_Event& e) {
        seen.push_back("select " + std::to_string(e.row));
        if (e.row > 2) static_cast<T_RequestEvent&>(e).BlockEvent();
    });
    EXPECT_TRUE(g.ActivateRow(2, 1));
    EXPECT_FALSE(g.ActivateRow(0, 1)) << "the header row";

    // The owner is asked first and the cell is emptied after that, so blocking the request leaves
    // "Zeile 2" in place further down.
    EXPECT_TRUE(g.DeleteCell(1, 1));
    EXPECT_EQ(g.GetCellText(1, 1), L"");
    refuse = true;
    EXPECT_FALSE(g.DeleteCell(2, 1));
    EXPECT_EQ(g.GetCellText(2, 1), L"Zeile 2");
    refuse = false;
    EXPECT_FALSE(g.DeleteCell(1, 2)) << "a check box is clicked, not emptied";
    EXPECT_TRUE(g.IsCellChecked(1, 2));

    // The rows are given out of order, yet the owner is asked once, for row 1, and the selection
    // is kept in ascending order. The refused try with row 3 leaves the selection from before
    // untouched.
    EXPECT_TRUE(g.SelectRows({2, 1}));
    EXPECT_FALSE(g.SelectRows({3}));
    EXPECT_EQ(g.GetSelectedRows(), (std::vector<int>{1, 2}));
    // The second "delete 1" comes from the check box cell: the owner is asked there too, but the
    // cell is not emptied even without a refusal. The header row leaves no "enter 0", so it is
    // turned down before the event.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 2", "delete 1", "delete 2", "delete 1", "select 1", "select 3"}));
}

TEST(Gestures, ADropDownCellKeepsTheIndexOfTheEntryChosen) {
    T_GridWidget g(nullptr, 1);
    g.SetSize(3, 3);
    T_GridCellStyle style(T_GridWidget::STYLE_DROPDOWN);
    style.SetListItems({T_ListItem({L"keine"}), T_ListItem({L"Spalte 1"}), T_ListItem({L"Spalte 2"})});
    // The value is the index into the entries from 0, so 0 shows "keine" and 2 shows "Spalte 2".
    style.SetIntValue(0);
    style.SetStringData(L"de");
    g.SetCellStyle(1, 2, style);
    g.SetCellChoices(2, 2, {T_ListItem({L"keine"})}, 0);
    EXPECT_EQ(g.GetCellText(1, 2), L"keine");
    std::vector<std::string> seen;
    bool block = false;
    g.AddListener(EVT_REQUEST, EV_CELLCHANGED, [&](T_Event& e) {
        // The request names the entry wanted by its index in key, at a time when the cell still
        // has the old choice; the notice afterwards carries the new text.
        seen.push_back("ask " + std::to_string(e.key));
        if (block) static_cast<T_RequestEvent&>(e).BlockEvent();
    });
    g.AddListener(EVT_NOTIFY, EV_CELLCHANGED, [&](T_Event& e) { seen.push_back("done " + e.text.ToUtf8()); });

    ASSERT_TRUE(g.ChooseInCell(1, 2, 2));
    EXPECT_EQ(T_GridCellStyle(g.GetCellStyle(1, 2)).GetIntValue(), 2);
    EXPECT_EQ(g.GetCellIntValue(1, 2), 2);
    EXPECT_EQ(g.GetCellText(1, 2), L"Spalte 2");
    EXPECT_EQ(T_GridCellStyle(g.GetCellStyle(1, 2)).GetStringData(), L"de") << "the data stays with the choice";
    EXPECT_EQ(seen, (std::vector<std::string>{"ask 2", "done Spalte 2"}));

    // A blocked change, an entry the cell does not have and typing leave the choice.
    seen.clear();
    block = true;
    EXPECT_FALSE(g.ChooseInCell(1, 2, 1));
    block = false;
    // With three entries the last index is 2. An index past the end is refused without asking the
    // listeners, which is why "ask 1" from the blocked try remains the one entry in seen.
    EXPECT_FALSE(g.ChooseInCell(1, 2, 3));
    EXPECT_FALSE(g.ChooseInCell(2, 2, 1)) << "the second cell offers only its one entry";
    // Refused although the text equals an entry: the cell changes by choosing an index, so text
    // and index cannot drift apart.
    EXPECT_FALSE(g.TypeInCell(1, 2, L"Spalte 1"));
    EXPECT_EQ(g.GetCellIntValue(1, 2), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"ask 1"}));

    // New entries with their value replace the old choice.
    g.SetCellChoices(1, 2, {T_ListItem({L"keine"}), T_ListItem({L"Spalte 1"})}, 0);
    EXPECT_EQ(g.GetCellText(1, 2), L"keine");
    EXPECT_EQ(T_GridCellStyle(g.GetCellStyle(1, 2)).GetStringData(), L"de");
    EXPECT_EQ(T_GridCellStyle(g.GetCellStyle(1, 2)).GetListItems().size(), 2u);
}
