/*
 * Runs the program's host in-process against a system settings file in the test environment's
 * folder and checks what reaches the settings, the menus, the commands and the opened help. The
 * text has to be on disk before the host opens, and the module starts only after that. What was
 * read is then checked through the global settings objects, or through a second settings object
 * that parses the file independently. The environment also answers message boxes and records
 * opened documents, so it has to outlive the running module.
 */
#include "host/HostApp.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/testsupport/TestEnvironment.h"
#include "platform/widgets/Resource.h"
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The host started as the program starts it, with a system settings file of the test's own.
class SystemSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The new environment is constructed before the assignment destroys an old one, so a
        // caller repeating SetUp resets env first to keep the two from overlapping.
        env = std::make_unique<T_TestEnvironment>();
        options.database = env->Folder() / "program.db";
        options.settings = env->Folder() / "config" / "settings.db";
        options.installBase = env->Folder() / "install";
        // No option set here names this file; the host is expected to find it in the folder of the
        // user settings file.
        file = env->Folder() / "config" / "system.conf";
    }
    void TearDown() override {
        // Also reached by tests that never started the module, so stopping has to work then too.
        host.StopModule();
        env.reset();
    }
    void Write(const std::string& text) {
        // Needed because Write runs before Open, when the config folder may not exist, and a file
        // stream creates no folders.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Open() {
        std::string error;
        ASSERT_TRUE(host.Open(options, error)) << error;
    }
    bool Enabled(int id) { return TGetCommandManager().IsCommandEnabled(id); }

    std::unique_ptr<T_TestEnvironment> env;
    T_PexumHost::Options options;
    T_PexumHost host;
    fs::path file;
};
}  // namespace

// Every flag the system reads can be set in the file, and each reaches what it switches.
TEST_F(SystemSettingsFile, EveryFlagIsReadAtStart) {
    // The values vary the accepted spellings of true (ja, yes, 1, TRUE) and the spacing around key
    // and value. The first key stands before any section header and is read back without a
    // section.
    Write("# set by the administrator\n"
          "USER_ACCESS_ADMIN = true\n"
          "[module]\n"
          "readonly = ja\n"
          "tarvointern = yes\n"
          "orbaltintern = 1\n"
          "konstruktionsicherheit = TRUE\n"
          "glasprodukt = true\n"
          "[VELMAR]\n"
          "editsystementries = true\n"
          "[MASTER2D]\n"
          "  stammdatenmandant   =   true  \n"
          "arbeitsmandant = true\n"
          "[test]\n"
          "konstruktion = true\n"
          "system = true\n"
          "[system]\n"
          "mandant = Werk 2\n");
    Open();
    const T_SystemSettings& sys = TGetSettings();
    // The loop follows the settings' own flag table, so a flag added there fails here until the
    // text above sets it.
    for (const T_SystemSettings::Flag& f : T_SystemSettings::Flags())
        EXPECT_TRUE(*f.section ? sys.GetBool(f.section, f.key) : sys.GetBool(f.key)) << T_LStringW(f.key).ToUtf8();
    EXPECT_EQ(sys.GetMandant(), L"Werk 2");
    const T_TSTUserSettings& us = T_TSTUserSettings::GetUserSettings();
    EXPECT_TRUE(us.IsReadOnly());
    EXPECT_TRUE(us.IsGlasprodukt());
    EXPECT_TRUE(us.IsTarvo_Intern());
    EXPECT_TRUE(us.IsOrbaltIntern());
    EXPECT_TRUE(us.IsKonstruktionsicherheit());

    // What the user sees of them once the module runs.
    ASSERT_TRUE(host.StartModule());
    EXPECT_NE(TGetMainWindow().GetText().find(L"[Werk 2]"), T_LStringW::npos);
    EXPECT_EQ(TGetMainWindow().FindCommand(1251)->GetText(), TGetResource().GetText(L"TST_TEST_KONSTRUKTION"));
    // Stops the test before items[3] would index past the end.
    ASSERT_GE(TGetMainWindow().GetMenuBar().items.size(), 4u);
    bool systemExport = false;
    for (const auto& i : TGetMainWindow().GetMenuBar().items[3].children) systemExport |= i.commandId == 1885;
    EXPECT_TRUE(systemExport) << "the system export joins the fourth menu";
    // The read-only working mode never grants the access, and says why.
    env->Modal().AnswerMessage(L"STDPEXUM_MSG_NUR_LESEN_EINSTELLUNG", T_MessageBox::ResOk);
    // The command counts as executed even though access is refused; the refusal shows only in the
    // user settings. The answer is queued beforehand because the message appears while the command
    // runs.
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1214));
    EXPECT_FALSE(us.IsUserExclusiv());
    // The maker-internal mode offers the lock on a manufacturer.
    auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
    // Only the direct children of the roots are searched, and the first match is kept.
    T_TreeItem* maker = nullptr;
    for (auto& root : tree->GetTreeView()->GetRoots())
        for (auto& child : root->GetChildren())
            if (!maker && dynamic_cast<const ALU_ExpListItemData*>(child->GetData())->GetKennung() == 7) maker = child.get();
    ASSERT_NE(maker, nullptr) << "the demo catalogue has manufacturers";
    ASSERT_TRUE(tree->GetTreeView()->SelectItem(maker));
    tree->GetTreeView()->SetFocus();
    EXPECT_TRUE(Enabled(1272));
    EXPECT_NE(TGetMainWindow().GetMenuBar().FindCommand(1272), nullptr) << "the menu offers it";
    EXPECT_NE(TGetMainWindow().GetMenuBar().FindCommand(1273), nullptr);
}

// A first start writes the file with every key at its default; a line the system cannot use is
// skipped and the others still count.
TEST_F(SystemSettingsFile, AFirstStartWritesItAndABadLineIsSkipped) {
    Open();
    ASSERT_TRUE(fs::exists(file));
    std::vector<std::string> problems;
    // A separate object shows what the file itself says, not what the host holds in memory.
    T_SystemSettings fresh;
    ASSERT_TRUE(fresh.LoadFile(file, problems));
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const T_SystemSettings::Flag& f : T_SystemSettings::Flags()) {
        EXPECT_FALSE(*f.section ? fresh.GetBool(f.section, f.key) : fresh.GetBool(f.key));
        std::ifstream in(file);
        std::string all((std::istreambuf_iterator<char>(in)), {});
        // A key missing from the file would also read as false, so only the text proves that it
        // was written.
        EXPECT_NE(all.find(T_LStringW(f.key).ToUtf8() + " = false"), std::string::npos) << "the file names every key";
    }

    struct Case { const char* line; const char* problem; };
    for (Case c : {Case{"tarvointern = vielleicht", "takes true or false"}, Case{"tarvointrn = true", "not a setting"},
                   Case{"tarvointern", "expected key = value"}, Case{"[module", "closing ]"}}) {
        SCOPED_TRACE(c.line);
        Write(std::string("[module]\norbaltintern = true\n") + c.line + "\n");
        T_SystemSettings sys;
        problems.clear();
        // Loading still succeeds with a bad line; the complaint arrives only in problems.
        ASSERT_TRUE(sys.LoadFile(file, problems));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("line 3"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_TRUE(sys.GetBool(L"module", L"orbaltintern")) << "the good lines count";
        EXPECT_FALSE(sys.GetBool(L"module", L"tarvointern"));
    }
}

// Help opens the guide built from its text, in the language of the texts; the guide begins on its
// second page, where the program opens it.
TEST_F(SystemSettingsFile, HelpOpensTheBuiltGuideOfTheLanguage) {
    // The guide's title is the document's (UTF-16, as PDF strings keep it); the text itself is in
    // the embedded fonts' glyphs.
    auto utf16 = [](const char16_t* s) {
        std::string out("\xFE\xFF", 2);
        // High byte first: 'P' (U+0050) becomes 00 50 and the dash (U+2013) becomes 20 13. The
        // list form appends zero bytes that a C string would end at.
        for (; *s; ++s) out += {static_cast<char>(*s >> 8), static_cast<char>(*s & 0xFF)};
        return out;
    };
    struct Case { const char* language; std::string heading; };
    for (const Case& c : {Case{"de", utf16(u"Pexum – Benutzerhandbuch")}, Case{"en", utf16(u"Pexum – User guide")}}) {
        SCOPED_TRACE(c.language);
        // Each language gets a fresh environment, so the count of opened documents below starts
        // from none.
        host.StopModule();
        env.reset();
        SetUp();
        options.language = c.language;
        Open();
        ASSERT_TRUE(host.StartModule());
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(32));
        EXPECT_TRUE(env->Modal().Messages().empty()) << "no missing help file";
        ASSERT_EQ(env->Modal().OpenedDocuments().size(), 1u);
        const std::string opened = env->Modal().OpenedDocuments()[0].ToUtf8();
        const std::string suffix = std::string("/") + c.language + "/STD_PEXUMSTOFF.pdf#page=2";
        // Keeps the subtraction in the next check from wrapping below zero.
        ASSERT_GT(opened.size(), suffix.size());
        EXPECT_EQ(opened.substr(opened.size() - suffix.size()), suffix);
        // The page fragment belongs to the link, not to the file name, so it is cut off before
        // reading.
        std::ifstream in(opened.substr(0, opened.size() - std::string("#page=2").size()), std::ios::binary);
        std::string pdf((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(pdf.rfind("%PDF-1.4", 0), 0u);
        EXPECT_NE(pdf.find(c.heading), std::string::npos) << "the guide's own text";
        size_t count = pdf.find("/Count ");
        ASSERT_NE(count, std::string::npos);
        // Skips the seven characters of "/Count " and reads digits up to the first other
        // character, so "/Count 3 " gives 3, the smallest number that passes.
        EXPECT_GE(std::stoi(pdf.substr(count + 7)), 3) << "a title page and the guide";
        EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    }
}
