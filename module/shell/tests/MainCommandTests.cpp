/*
 * Checks the commands of the main window by their numbers: when they are enabled, where they stand
 * in the menus and the tool bar, and what they do when issued. Later tests cover the two library
 * proxies and the check of the database tables. Each test starts the module itself, because some
 * need settings, folders or records in place before the start. Enabling depends on the exclusive
 * access, the client settings, the comparison state and the existence of work tables, so the order
 * in which a test changes these matters. Replies to message boxes are queued before the command
 * that shows them.
 */
#include "module/shell/tests/MainCommandFixture.h"
#include "platform/data/DataTools.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"
#include <fstream>
#include <functional>
#include <set>

namespace fs = std::filesystem;
using MainCommands = MainCommandTest;

namespace {
// An item's own text goes before the text of its key. The relabelled import relies on this order:
// it has a text of its own only in a test mode.
T_LStringW Text(const T_MenuItem& i) { return i.text.empty() ? TGetResource().GetText(i.textKey) : i.text; }
// Looks at the top level only and returns a pointer into the bar, which holds only as long as the
// bar's items are not changed.
const T_MenuItem* Top(const T_MenuBar& bar, const wchar_t* key) {
    for (const auto& t : bar.items)
        if (t.textKey == key) return &t;
    return nullptr;
}
// No row is put in: that the table exists is already enough to turn on 1782 or 1783 in the tests
// below.
void MakeWorkTable(IWorkSpace& ws, const char* name) {
    T_Error err;
    ASSERT_TRUE(ALU_CreateWorkTable(ws, name, {"TABELLE"}, err));
}
}  // namespace

// Read-only and exclusive: each command of the main view's enabling table, the work still to
// come as it will be once built.
TEST_F(MainCommands, EnablingOfTheMainCommandsReadOnlyAndExclusive) {
    StartModule();
    // Without the two switches 1250 and 1253 stay disabled even with the access, and their rows
    // below would fail in the exclusive pass.
    BuildPendingWork(T_Pac_View_ALU_Pexum::T_PendingWork::Comparison);
    BuildPendingWork(T_Pac_View_ALU_Pexum::T_PendingWork::NoOperation);
    struct Case { int id; bool readOnly; bool exclusive; };
    // A row with false twice needs more than the access: 1772 a client setting, 1782 a work table,
    // 1885 the setting for editing system entries. None of these is set in this test.
    const Case cases[] = {
        {32, true, true},     {52510, true, true},  {1214, true, true},   {1200, false, true},  {1250, false, true},
        {1253, false, true},  {1251, false, true},  {1252, false, true},  {1262, false, true},  {1271, false, true},
        {1274, false, true},  {1275, false, true},  {1293, false, true},  {1294, false, true},  {1322, false, true},
        {1323, false, true},  {1332, false, true},  {1333, false, true},  {1770, false, true},  {1771, false, true},
        {1772, false, false}, {1773, false, false}, {1774, false, false}, {1775, false, false}, {1776, false, true},
        {1778, false, true},  {1779, false, true},  {1780, false, true},  {1781, false, true},  {1782, false, false},
        {1783, false, false}, {1800, false, true},  {1830, false, true},  {1831, false, true},  {1832, false, true},
        {1833, false, true},  {1834, false, true},  {1884, false, true},  {1885, false, false}, {1886, false, false},
        {1887, false, true},  {1894, false, true},  {1895, false, true},
    };
    // The read-only pass has to come first, since the module starts without the access and
    // TakeAccess changes that for the rest of the test.
    for (const Case& c : cases) EXPECT_EQ(Enabled(c.id), c.readOnly) << "read-only: " << c.id;
    TakeAccess();
    for (const Case& c : cases) EXPECT_EQ(Enabled(c.id), c.exclusive) << "exclusive: " << c.id;
}

// The comparison commands follow client kind, state and the work tables.
TEST_F(MainCommands, ComparisonCommandsFollowClientKindStateAndTables) {
    StartModule();
    BuildPendingWork(T_Pac_View_ALU_Pexum::T_PendingWork::Comparison);
    TakeAccess();
    TGetSettings().SetBool(L"MASTER2D", L"stammdatenmandant", true);
    // State 2 allows 1772 and 1773, state 3 adds 1774 and 1775, and state 4 takes 1774 away again
    // while 1772 stays.
    MainModel().SetDiffStateToSection(2);
    EXPECT_TRUE(Enabled(1772) && Enabled(1773));
    EXPECT_FALSE(Enabled(1774) || Enabled(1775));
    MainModel().SetDiffStateToSection(3);
    EXPECT_TRUE(Enabled(1772) && Enabled(1773) && Enabled(1774) && Enabled(1775));
    MainModel().SetDiffStateToSection(4);
    EXPECT_TRUE(Enabled(1772));
    EXPECT_FALSE(Enabled(1774) || Enabled(1782)) << "install is for the working client";

    // The first client setting stays true, so the checks from here on run with both settings on
    // and with the state still at 4.
    TGetSettings().SetBool(L"MASTER2D", L"arbeitsmandant", true);
    EXPECT_FALSE(Enabled(1782)) << "no update transferred yet";
    MakeWorkTable(WorkSpace(), "PX_DIFF_TMP");
    EXPECT_TRUE(Enabled(1782));
    EXPECT_FALSE(Enabled(1214)) << "the access cannot be toggled during a pending update";
    EXPECT_FALSE(Enabled(1783)) << "exclusive: the clean-up needs the backup table";
    MakeWorkTable(WorkSpace(), "PX_DIFF_BAK");
    EXPECT_TRUE(Enabled(1783));

    // The access is taken away directly in the settings, because 1214 is disabled while
    // PX_DIFF_TMP exists and could not do it.
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    EXPECT_TRUE(Enabled(1782)) << "the install does not need the access";
    EXPECT_TRUE(Enabled(1783)) << "without the access the temporary table counts";
    EXPECT_FALSE(Enabled(1772) || Enabled(1773));
}

// The two commands nothing carries out are shown disabled and do nothing when issued; the
// comparison's commands, built now, follow their rules.
TEST_F(MainCommands, TheCommandsOfWorkStillToComeAreDisabledAndDoNothing) {
    TGetSettings().SetBool(L"MASTER2D", L"stammdatenmandant", true);
    StartModule();
    TakeAccess();
    // In state 3 with this client setting all of 1772 to 1775 are enabled, which the last line of
    // the test needs.
    MainModel().SetDiffStateToSection(3);
    // A command may stand in the menus and in the tool bar; the set keeps it once.
    std::set<int> offered;
    // The lambda calls itself for the submenus. It needs the named std::function for that, as a
    // lambda held in auto cannot refer to its own name while it is being defined.
    std::function<void(const std::vector<T_MenuItem>&)> collect = [&](const std::vector<T_MenuItem>& items) {
        for (const auto& i : items) {
            // An entry with id 0 carries no command and is left out, but its children are still
            // visited.
            if (i.commandId) offered.insert(i.commandId);
            collect(i.children);
        }
    };
    collect(TGetMainWindow().GetMenuBar().items);
    collect(TGetMainWindow().GetToolBar().items);
    for (int id : {1770, 1771, 1772, 1773, 1774, 1775, 1776, 1800}) EXPECT_TRUE(offered.count(id)) << id << " is in the menus";
    for (int id : {1250, 1253}) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_FALSE(Exec(id)) << id;
    }
    EXPECT_TRUE(Modal().Messages().empty()) << "nothing is asked or said";
    // Still the 3 set above: the refused commands did not move the comparison state either.
    EXPECT_EQ(MainModel().GetMaster2D_DiffState(), 3);
    for (int id : {1770, 1771, 1772, 1773, 1774, 1775, 1776, 1800}) EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(MainCommands, EveryModuleCommandIsRegisteredAndHelpIsAlwaysAvailable) {
    StartModule();
    T_MainWindow& w = TGetMainWindow();
    // A selection of numbers, not the full list. A command added to the module does not fail here
    // until its number is entered.
    for (int id : {32, 50505, 1214, 1895, 1201, 1251, 1274, 1322, 1770, 1783, 1830, 1834, 1835, 1837, 1900, 1933, 1962, 4733})
        EXPECT_TRUE(w.IsCommandRegistered(id)) << id;
    EXPECT_FALSE(w.IsCommandRegistered(1934));
    // Help, 32, is enabled with and without the access and has update method 0; 1214, which a
    // pending update disables, has method 2.
    EXPECT_EQ(w.FindCommand(32)->GetUpdateMethod(), 0);
    EXPECT_EQ(w.FindCommand(50505)->GetUpdateMethod(), 0);
    EXPECT_EQ(w.FindCommand(1214)->GetUpdateMethod(), 2);
    // The two checks are compared with each other and not with a fixed value, so the test holds as
    // long as both commands are registered alike.
    EXPECT_EQ(w.FindCommand(1895)->GetCheck(), w.FindCommand(1201)->GetCheck());
}

TEST_F(MainCommands, MenuBarGetsTheTranslationSubmenuAndTheAllManufacturersPackage) {
    StartModule();
    const T_MenuBar& bar = TGetMainWindow().GetMenuBar();
    ASSERT_GE(bar.items.size(), 4u);
    const T_MenuItem* extras = Top(bar, L"STDMODULE_MENU_EXTRAS");
    ASSERT_NE(extras, nullptr);
    const auto& e = extras->children;
    auto import = std::find_if(e.begin(), e.end(), [](const T_MenuItem& i) { return i.commandId == 1323; });
    ASSERT_NE(import, e.end());
    // The submenu is read from the entry just before the import. Were 1323 the first entry, import
    // - 1 would point in front of the vector.
    ASSERT_NE(import, e.begin());
    const T_MenuItem& sub = *(import - 1);
    EXPECT_EQ(sub.textKey, T_LStringW(L"TST_TRANSLATION_TABELLE"));
    ASSERT_EQ(sub.children.size(), 6u);
    // Six children in all: 1830 to 1833 at the places 0 to 3, a separator at 4 and 1834 at 5.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sub.children[i].commandId, 1830 + i);
    EXPECT_TRUE(sub.children[4].separator);
    EXPECT_EQ(sub.children[5].commandId, 1834);
    auto paket = std::find_if(e.begin(), e.end(), [](const T_MenuItem& i) { return i.commandId == 1274; });
    ASSERT_NE(paket, e.end());
    EXPECT_EQ(Text(*paket), TGetResource().GetText(L"TST_DATENPAKET_ERSTELLEN_ALLE_HERSTELLER"));
    EXPECT_EQ(bar.FindCommand(1885), nullptr) << "system export only when system entries are edited";

    const T_ToolBar& tools = TGetMainWindow().GetToolBar();
    std::vector<int> ids;
    for (const auto& i : tools.items) ids.push_back(i.commandId);
    // The whole list is compared, so a button that is added, dropped or moved fails here.
    EXPECT_EQ(ids, (std::vector<int>{1200, 1202, 1201, 52560, 52561, 1212, 1231, 1214}));
    EXPECT_TRUE(TGetMainWindow().IsToolBarShown());
    EXPECT_EQ(TGetMainWindow().GetToolBarCaption(), TGetResource().GetText(L"TST_STANDARD"));
}

TEST_F(MainCommands, SystemExportJoinsTheFourthMenuWhenSystemEntriesAreEdited) {
    // Set before the start, since the entry is expected in the menu bar as soon as the module
    // runs. Without the setting 1885 is not in the bar at all, as the test above checks.
    TGetSettings().SetBool(L"VELMAR", L"editsystementries", true);
    StartModule();
    const T_MenuBar& bar = TGetMainWindow().GetMenuBar();
    ASSERT_GE(bar.items.size(), 4u);
    // Index 3 is the fourth menu; the size check above makes sure that it exists. The export has
    // to be its last entry.
    const auto& fourth = bar.items[3].children;
    ASSERT_FALSE(fourth.empty());
    EXPECT_EQ(fourth.back().commandId, 1885);
    EXPECT_FALSE(Enabled(1885)) << "still disabled without the access";
    TakeAccess();
    EXPECT_TRUE(Enabled(1885));
}

TEST_F(MainCommands, ImportIsRelabelledInTheTestModesKonstruktionFirst) {
    struct Case { bool konstruktion, system; const wchar_t* label; };
    // With both settings on, the label of konstruktion wins. With system alone its own label
    // shows, and with neither the command has no text of its own.
    for (Case c : {Case{true, true, L"Test Konstruktion"}, Case{false, true, L"System Wertedefinition"}, Case{false, false, L""}}) {
        TGetSettings().SetBool(L"test", L"konstruktion", c.konstruktion);
        TGetSettings().SetBool(L"test", L"system", c.system);
        StartModule();
        EXPECT_EQ(TGetMainWindow().FindCommand(1251)->GetText(), T_LStringW(c.label));
        const T_MenuItem* item = TGetMainWindow().GetMenuBar().FindCommand(1251);
        ASSERT_NE(item, nullptr);
        // The first character of an empty label is zero, so the third case expects the resource
        // text of the command in the menu.
        EXPECT_EQ(Text(*item), *c.label ? T_LStringW(c.label) : TGetResource().GetText(L"TST_BEFEHL_1251"));
        StopModule();
        // The main window is global and outlives StopModule. Without a new one the next round
        // could find the menus and labels of the round before.
        TResetMainWindow();
    }
}

// In the test modes both imports give way to work this installation has nothing for: they are
// offered (1251 under its test label) and disabled, so nothing is asked and nothing changes.
TEST_F(MainCommands, ImportIsDisabledInTheTestModes) {
    struct Case { bool konstruktion, system, enabled; };
    for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, false}, Case{false, false, true}}) {
        // Names the round in a failure message: konstruktion alone gives "10", system alone "01".
        SCOPED_TRACE(std::to_string(c.konstruktion) + std::to_string(c.system));
        TGetSettings().SetBool(L"test", L"konstruktion", c.konstruktion);
        TGetSettings().SetBool(L"test", L"system", c.system);
        StartModule();
        // The access is taken in every round, so a disabled import is due to the test mode and not
        // to missing access. The last round, with both settings off, proves the contrast.
        TakeAccess();
        for (int id : {1251, 1293}) {
            EXPECT_EQ(Enabled(id), c.enabled) << id;
            // Only a disabled command is issued. In the last round both imports are enabled, and
            // Exec would really start them.
            if (!c.enabled) {
                EXPECT_FALSE(Exec(id)) << id;
            }
        }
        EXPECT_TRUE(Enabled(1252)) << "the export stays";
        EXPECT_TRUE(Modal().Messages().empty());
        StopModule();
        TResetMainWindow();
    }
}

TEST_F(MainCommands, HelpOpensTheDocumentOfTheLanguageOrSaysItIsMissing) {
    StartModule();
    // The file does not exist yet, so the first Exec takes the path with the message. The file is
    // written only after that.
    fs::path doc = Base() / "help" / "de" / "STD_PEXUMSTOFF.pdf";
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    // Exec returns true although the document is missing: the command was carried out, and the
    // message is its result.
    EXPECT_TRUE(Exec(32));
    EXPECT_EQ(LastText(), L"Hilfedatei nicht gefunden: " + T_LStringW::FromUtf8(doc.string())) << "the message names the file";
    EXPECT_TRUE(Modal().OpenedDocuments().empty());

    fs::create_directories(doc.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command looks for it.
    std::ofstream(doc) << "%PDF-1.4";
    EXPECT_TRUE(Exec(32));
    ASSERT_EQ(Modal().OpenedDocuments().size(), 1u);
    EXPECT_EQ(Modal().OpenedDocuments()[0], T_LStringW::FromUtf8(doc.string()) + L"#page=2");

    // The help event of the left tab container does the same.
    T_NotifyEvent help(main->GetView()->GetTabContainer(), T_Pac_View_ALU_Pexum::EV_HELP);
    main->GetView()->GetTabContainer()->HandleEvent(help);
    EXPECT_EQ(Modal().OpenedDocuments().size(), 2u);
    // The one message is still that of the missing file at the beginning; the two successful
    // openings added none.
    EXPECT_EQ(Modal().Messages().size(), 1u) << "a viewer that opens the document is not reported";

    // No program takes the file: the user is told which file it is.
    Modal().documentOpens = false;
    Modal().AnswerMessage(L"TST_DOKUMENT_NICHT_GEOEFFNET", T_MessageBox::ResOk);
    EXPECT_TRUE(Exec(32));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_NE(LastText().find(T_LStringW::FromUtf8(doc.string())), T_LStringW::npos) << LastText().ToUtf8();
}

TEST_F(MainCommands, LeavingTheModuleAsksTheWindowToClose) {
    StartModule();
    EXPECT_FALSE(TGetMainWindow().IsCloseRequested());
    Exec(52510);
    EXPECT_TRUE(TGetMainWindow().IsCloseRequested());
}

TEST_F(MainCommands, TitleNamesClientAndUserAndTheGeometryIsKept) {
    TGetSettings().SetMandant(L"7");
    StartModule();
    // With client 7 the title reads "[7] - ", then the module's title, then " - [", the user name
    // and "]".
    EXPECT_EQ(TGetMainWindow().GetText(), L"[7] - " + TGetResource().GetText(L"ALU_STAMMDATEN_ORBALT") + L" - [" +
                                              TGetProfApplication().GetUserName() + L"]");
    TGetMainWindow().SetRect({10, 20, 800, 600});
    StopModule();
    // The rectangle was set on a window that is thrown away here. The new window can have it only
    // if it was kept elsewhere in the meantime.
    TResetMainWindow();
    StartModule();
    EXPECT_EQ(TGetMainWindow().GetRect(), (T_Rect{10, 20, 800, 600}));
}

// ---- the library proxies

TEST_F(MainCommands, BothProxiesLoadOurLibrariesOnceAndHandOutTheirControllers) {
    StartModule();
    IDataBaseController* db = GibDataBaseController();
    IImportExportController* ie = GibImportExportController();
    ASSERT_NE(db, nullptr);
    ASSERT_NE(ie, nullptr);
    EXPECT_TRUE(ALU_DataBaseProxy().IsReady());
    EXPECT_TRUE(ALU_ImportExportProxy().IsReady());
    // Ready is final: no new load, the same controllers.
    TGetSettings().SetLibraryFolder(Path("nowhere"));
    // The folder now set does not hold the libraries, so a second load would fail with a message.
    // The same pointers and an empty message list show that none was tried.
    EXPECT_EQ(GibDataBaseController(), db);
    EXPECT_EQ(GibImportExportController(), ie);
    EXPECT_TRUE(Modal().Messages().empty());
}

TEST_F(MainCommands, AMissingLibraryIsReportedEveryTimeAndTheCommandDoesNothingMore) {
    fs::create_directories(File("empty"));
    // The folder exists but is empty, so it is the library file that is missing. It is set before
    // any call asks for the controller.
    TGetSettings().SetLibraryFolder(Path("empty"));
    AddHersteller(L"ALUMUSTER");
    StartModule();
    TakeAccess();
    // Two rounds, because a failed load must not be remembered: the second call tries again and
    // reports again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);
        Exec(1274);  // no file dialog follows
        ASSERT_EQ(Modal().Messages().size(), static_cast<size_t>(attempt + 1));
        T_LStringW text = LastText();
        // A find result of 0 means that the text begins with these words. Below, the first and the
        // last place of the file name differ, so the name occurs at least twice.
        EXPECT_EQ(text.find(L"velmar_db32U.DLLcan't be loaded\nWindows reports "), 0u) << text.ToUtf8();
        EXPECT_NE(text.find(L"velmar_db32U.DLL"), text.rfind(L"velmar_db32U.DLL")) << "the loader names the file too";
        EXPECT_FALSE(ALU_DataBaseProxy().IsLoaded());
    }
    // A log made active takes the two lines instead of the user.
    T_ErrorLog log;
    {
        // The cookie makes the log active for this block only. The entries are read after it has
        // ended, and later messages go to the user again.
        T_ErrorHandlerCookie cookie(log);
        EXPECT_EQ(GibDataBaseController(), nullptr);
    }
    ASSERT_EQ(log.GetEntries().size(), 2u);
    EXPECT_EQ(log.GetEntries()[0].text, T_LStringW(L"velmar_db32U.DLLcan't be loaded"));
    EXPECT_EQ(log.GetEntries()[1].text.find(L"Windows reports "), 0u);
}

TEST_F(MainCommands, ALibraryWithoutTheEntryPointStaysLoadedAndIsAskedAgain) {
    fs::create_directories(File("wrong"));
    // A real library under the other one's name: it can be loaded, but it does not have the
    // function the database proxy asks for.
    fs::copy_file(fs::path(TGetSettings().GetLibraryFolder().ToUtf8()) / "velmar_ie32U.DLL", File("wrong") / "velmar_db32U.DLL");
    TGetSettings().SetLibraryFolder(Path("wrong"));
    StartModule();
    for (int attempt = 0; attempt < 2; ++attempt) {
        T_ErrorLog log;
        {
            T_ErrorHandlerCookie cookie(log);
            EXPECT_EQ(GibDataBaseController(), nullptr);
        }
        // One entry, where a missing file gives two, because the load itself worked. The proxy is
        // then loaded but not ready, and the second round gets the same report.
        ASSERT_EQ(log.GetEntries().size(), 1u);
        EXPECT_EQ(log.GetEntries()[0].text, T_LStringW(L"velmar_db32U.DLL: GetDataBaseController not found."));
        EXPECT_TRUE(ALU_DataBaseProxy().IsLoaded());
        EXPECT_FALSE(ALU_DataBaseProxy().IsReady());
    }
    // The import/export library of that folder is missing altogether.
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    EXPECT_EQ(GibImportExportController(), nullptr);
    EXPECT_EQ(LastText().find(L"velmar_ie32U.DLLcan't be loaded"), 0u);
}

// The check of the file's tables: every declared table present, in any case of its name.
TEST_F(MainCommands, TheTableCheckFindsEveryDeclaredTableWhateverItsCase) {
    StartModule();
    EXPECT_TRUE(MainModel().Check_DBViews());
    T_Error err;
    // Renamed by way of a third name: where table names are compared without regard to case, a
    // direct rename would collide with the table itself.
    ASSERT_TRUE(WorkSpace().Execute("ALTER TABLE ALU_SERIENALLG RENAME TO alu_serienallg_x", {}, err));
    ASSERT_TRUE(WorkSpace().Execute("ALTER TABLE alu_serienallg_x RENAME TO alu_serienallg", {}, err));
    EXPECT_TRUE(MainModel().Check_DBViews()) << "a name in other case is the same table";
    // The counter-check: with one declared table gone the result must turn false, so the two true
    // results above mean something.
    ASSERT_TRUE(WorkSpace().Execute("DROP TABLE alu_serienallg", {}, err));
    EXPECT_FALSE(MainModel().Check_DBViews());
}
