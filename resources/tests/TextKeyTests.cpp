// Every text key the code, the panels and the menus use has a German and an English text:
// a key without one shows itself raw on the user's screen.
#include "platform/widgets/Resource.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
const fs::path kRoot = PEXUM_SOURCE_ROOT;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool InTests(const fs::path& p) {
    for (const auto& part : p)
        if (part == "tests") return true;
    return false;
}

// key -> first file that uses it
using Uses = std::map<std::string, std::string>;

void Use(Uses& uses, const std::string& key, const fs::path& file) {
    if (!key.empty()) uses.emplace(key, fs::relative(file, kRoot).string());
}

// Literals of the text prefixes in the code outside tests. Dialog keys (DLG_…) are their
// dialog's caption key as well, so they count too.
Uses CodeKeys() {
    static const std::regex literal(R"re("((?:TST|ALU|TDI32)_[A-Z0-9_]*[A-Z0-9]|DLG_[A-Za-z0-9_]*[A-Za-z0-9])")re");
    Uses uses;
    for (const char* top : {"module", "platform", "host", "plugins"})
        for (const auto& e : fs::recursive_directory_iterator(kRoot / top)) {
            const fs::path& p = e.path();
            if (!e.is_regular_file() || InTests(fs::relative(p, kRoot))) continue;
            const auto ext = p.extension();
            if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
            const std::string text = ReadAll(p);
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                Use(uses, (*it)[1].str(), p);
        }
    return uses;
}

void PanelCaptions(const json& j, const fs::path& file, Uses& uses) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "caption" && it->is_string()) Use(uses, it->get<std::string>(), file);
            else if (it.key() == "columns" && it->is_array()) {
                for (const auto& c : *it)
                    if (c.is_string()) Use(uses, c.get<std::string>(), file);
                    else PanelCaptions(c, file, uses);
            } else PanelCaptions(*it, file, uses);
        }
    } else if (j.is_array()) {
        for (const auto& c : j) PanelCaptions(c, file, uses);
    }
}

void MenuTexts(const json& items, const fs::path& file, Uses& uses) {
    if (!items.is_array()) return;
    for (const auto& i : items) {
        if (i.contains("text") && i["text"].is_string()) Use(uses, i["text"].get<std::string>(), file);
        if (i.contains("items")) MenuTexts(i["items"], file, uses);
    }
}

Uses ResourceKeys() {
    Uses uses;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "resources" / "panels"))
        if (e.path().extension() == ".json") PanelCaptions(json::parse(ReadAll(e.path())), e.path(), uses);
    for (const auto& e : fs::directory_iterator(kRoot / "resources" / "menus"))
        if (e.path().extension() == ".json") MenuTexts(json::parse(ReadAll(e.path()))["items"], e.path(), uses);
    return uses;
}

// Names of the same shape that are no texts: resources found by file name (panels, menus,
// pictures), table and column names of the table declarations, and the keys below.
std::set<std::string> NotTexts() {
    std::set<std::string> names = {
        // pictures of the dimension and usage tabs, drawn when the pictures folder has them
        "TST_KORR_EINST_GLAS", "TST_KORR_EINST_GLASLEISTE", "ALU_VERBINDERLAENGE",
        "ALU_GLASLEISTE_EINSTANDZUSCHNITTMASS", "TST_WECHSEL02", "TST_WECHSEL03", "TST_WECHSEL04",
        "TST_WECHSEL05", "TST_WECHSEL07", "TST_WECHSEL08", "TST_WECHSEL09", "TST_WECHSEL10",
        "TST_WECHSEL11", "TST_WECHSEL12",
        // pictures of the formula templates
        "TST_GLASLEISTE_SZ", "TST_FORMEL_LEER",
        // list-layout archives of the extra lists
        "TST_XLISTEN", "TST_XLISTENDT", "ALU_XLISTENDTUNDAKTIV",
        // the dialog key of the Ix-values dialog (its caption is ALU_IX_STUETZWEITEN)
        "ALU_IXWERTE_JE_LAENGE"};
    for (const char* folder : {"panels", "menus", "pictures"})
        for (const auto& e : fs::recursive_directory_iterator(kRoot / "resources" / folder))
            if (e.is_regular_file()) names.insert(e.path().stem().string());
    static const std::regex quoted(R"re("([A-Za-z0-9_]+)")re");
    for (const auto& e : fs::directory_iterator(kRoot / "platform" / "data" / "tables")) {
        const std::string text = ReadAll(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
            names.insert((*it)[1].str());
    }
    return names;
}

TEST(TextKeys, EveryKeyInUseHasAGermanAndAnEnglishText) {
    auto& res = TGetResource();
    res.SetRoot(kRoot / "resources");
    Uses uses = CodeKeys();
    const Uses fromResources = ResourceKeys();
    uses.insert(fromResources.begin(), fromResources.end());
    ASSERT_GT(uses.size(), 500u) << "the scan found too few keys: the source root is wrong";
    const std::set<std::string> notTexts = NotTexts();
    std::string missing;
    int count = 0;
    for (const auto& [key, file] : uses) {
        const T_LStringW k = T_LStringW::FromUtf8(key);
        if (notTexts.count(key) && !fromResources.count(key)) continue;
        std::string langs;
        for (const wchar_t* lang : {L"de", L"en"})
            if (!res.HasText(k, lang)) langs += (langs.empty() ? "" : ", ") + T_LStringW(lang).ToUtf8();
        if (langs.empty()) continue;
        ++count;
        missing += "\n  " + key + " (" + langs + ") used in " + file;
    }
    EXPECT_EQ(count, 0) << "keys without a text:" << missing;
}

// The scan itself: a key in a panel, in a menu and in code counts; a picture key does not.
TEST(TextKeys, ScanFindsKeysOfEverySource) {
    const Uses code = CodeKeys();
    EXPECT_TRUE(code.count("TST_1_FARBIG"));          // a colour-code list of the creation dialogs
    EXPECT_TRUE(code.count("DLG_SERIENALLG"));        // a dialog's key, also its caption key
    EXPECT_FALSE(code.count("TST_Prf01"));            // picture keys are mixed case
    const Uses res = ResourceKeys();
    EXPECT_TRUE(res.count("ALU_PROFILBAUGRUPPE_ANGELEGEN"));  // a panel caption
    EXPECT_TRUE(res.count("STDMODULE_MENU_DATEI"));           // a menu text
    EXPECT_TRUE(NotTexts().count("ALU_PROFILEALLG"));         // a table name
}
}  // namespace

// A key has one text in a language: where two files of the language gave it different texts,
// which one showed depended on the order the folder was read in.
TEST(TextKeys, EveryKeyHasOneTextInALanguage) {
    for (const char* lang : {"de", "en"}) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(kRoot / "resources" / "texts" / lang))
            if (e.path().extension() == ".json") files.push_back(e.path());
        files.push_back(kRoot / "resources" / "texts" / (std::string(lang) + ".json"));
        std::map<std::string, std::pair<std::string, fs::path>> seen;
        std::string twice;
        for (const fs::path& f : files) {
            const json j = json::parse(ReadAll(f));
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!it->is_string()) continue;
                auto [at, fresh] = seen.emplace(it.key(), std::make_pair(it->get<std::string>(), f));
                if (!fresh && at->second.first != it->get<std::string>())
                    twice += "\n  " + std::string(lang) + " " + it.key() + ": " + at->second.second.filename().string() + " and " +
                             f.filename().string();
            }
        }
        EXPECT_TRUE(twice.empty()) << "keys with two texts:" << twice;
    }
}

// A picture is shown in every language: the texts drawn in it are codes (profile marks, joint
// codes), never words of one language.
TEST(TextKeys, PicturesHoldNoWordsOfOneLanguage) {
    const std::regex text("<text[^>]*>([^<]*)</text>");
    const std::regex word("[A-Za-z]*[a-z]{3,}( |,|$)[^<]*");
    int pictures = 0;
    for (const auto& e : fs::directory_iterator(kRoot / "resources" / "pictures")) {
        if (e.path().extension() != ".svg") continue;
        ++pictures;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string svg = ss.str();
        for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
            const std::string shown = (*it)[1].str();
            // Codes of our joints may carry a lower-case tail ("LM+EPhalbe"), a word has a blank
            // or comma after it or stands alone.
            const bool isWord = shown.find(' ') != std::string::npos || shown.find(',') != std::string::npos ||
                                std::regex_match(shown, std::regex("[A-Z][a-z]+"));
            EXPECT_FALSE(isWord && std::regex_search(shown, word)) << e.path().filename().string() << " shows \"" << shown << "\"";
        }
    }
    EXPECT_GT(pictures, 0);
}
