// The bare side of `pexum --headless`: a process that reads what the print shows and prints it
// as the print does, one line a widget or tree node: the main window with its title (the
// database's name, the module's name, the user), the right-hand panel and its scrolling area,
// the navigation bar's tab container and its shown page with the selection tree's panel (its
// widgets in the panel file's order: the caption label with its text, the tree), the tree's two
// roots and the coaters and manufacturers below them in short-name order (their own folders are
// not built, so the print lists none). Texts in the language the program takes from the locale.
// A start after the first: the node chosen last, the coaters root, shows no page, so the start
// page's picture is not shown. Started with the database as its argument.
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <pwd.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

void PutUtf8(unsigned cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A JSON string at s[i] (after its opening quote) into out; i ends after the closing quote.
bool JsonString(const std::string& s, size_t& i, std::string& out) {
    out.clear();
    while (i < s.size()) {
        const char c = s[i++];
        if (c == '"') return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= s.size()) return false;
        const char e = s[i++];
        switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
            auto hex = [&](unsigned& v) {
                if (i + 4 > s.size()) return false;
                v = static_cast<unsigned>(std::strtoul(s.substr(i, 4).c_str(), nullptr, 16));
                i += 4;
                return true;
            };
            unsigned cp = 0, low = 0;
            if (!hex(cp)) return false;
            if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u') {
                i += 2;
                if (!hex(low)) return false;
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            PutUtf8(cp, out);
            break;
        }
        default: out += e;
        }
    }
    return false;
}

// The wanted keys' texts of a flat text file { "KEY": "text", ... }; a later file's text wins.
using T_Wanted = std::map<std::string, std::optional<std::string>>;
void ReadTexts(const fs::path& file, T_Wanted& wanted) {
    std::string s, key, value;
    if (!ReadFile(file, s)) return;
    size_t i = s.find('{');
    if (i == std::string::npos) return;
    ++i;
    while ((i = s.find('"', i)) != std::string::npos) {
        ++i;
        if (!JsonString(s, i, key) || (i = s.find('"', i)) == std::string::npos) return;
        ++i;
        if (!JsonString(s, i, value)) return;
        if (auto it = wanted.find(key); it != wanted.end()) it->second = value;
    }
}

// A language's texts of the keys asked for, read as the program reads them: the area files in
// name order, then the language's own file.
void ReadLanguage(const fs::path& texts, const std::string& lang, T_Wanted& wanted) {
    std::vector<fs::path> areas;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(texts / lang, ec))
        if (e.path().extension() == ".json") areas.push_back(e.path());
    std::sort(areas.begin(), areas.end());
    for (const auto& a : areas) ReadTexts(a, wanted);
    ReadTexts(texts / (lang + ".json"), wanted);
}

// A text as a terminal shows it: control characters escaped, as the print does.
std::string Terminal(const unsigned char* s, int n) {
    std::string out;
    char buf[16];
    for (int i = 0; i < n; ++i) {
        const unsigned c = s[i];
        unsigned cp = 0;
        int len = 1;
        if (c < 0x20 || c == 0x7F) cp = c;
        else if (c == 0xC2 && i + 1 < n && s[i + 1] >= 0x80 && s[i + 1] < 0xA0) cp = s[i + 1], len = 2;
        else if (c == 0xE2 && i + 2 < n && s[i + 1] == 0x80 && (s[i + 2] == 0xA8 || s[i + 2] == 0xA9)) cp = 0x2000 + s[i + 2], len = 3;
        if (!cp && !(c < 0x20)) {
            out += static_cast<char>(c);
            continue;
        }
        if (cp < 0x100) std::snprintf(buf, sizeof buf, "\\x%02X", cp);
        else std::snprintf(buf, sizeof buf, "\\u{%04X}", cp);
        out += buf;
        i += len - 1;
    }
    return out;
}
std::string Terminal(const std::string& s) { return Terminal(reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size())); }

// The short names of a table's rows, one line each, in the tree's order: short name, then key.
bool Rows(sqlite3* db, const char* table, const char* indent, std::string& out) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("SELECT KURZBEZ FROM ") + table + " ORDER BY KURZBEZ, ID";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
    while (sqlite3_step(st) == SQLITE_ROW) {
        out += indent;
        out += Terminal(sqlite3_column_text(st, 0), sqlite3_column_bytes(st, 0));
        out += '\n';
    }
    sqlite3_finalize(st);
    return true;
}

std::string Locale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return {};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const char* root = std::getenv("PEXUM_RESOURCES");
    const fs::path resources = root && *root ? root : "resources";
    const std::string lang = Locale().rfind("de", 0) == 0 ? "de" : "en";
    const char* keys[] = {"ALU_STAMMDATEN_ORBALT", "ALU_BESCHICHTER", "TST_Hersteller"};
    T_Wanted shown;
    for (const char* k : keys) shown[k];
    ReadLanguage(resources / "texts", lang, shown);
    // A key missing in the language shown falls back to German, then shows itself.
    T_Wanted missing;
    for (auto& [k, v] : shown)
        if (!v) missing[k];
    if (!missing.empty() && lang != "de") ReadLanguage(resources / "texts", "de", missing);
    std::map<std::string, std::string> texts;
    for (auto& [k, v] : shown) texts[k] = v ? *v : missing[k].value_or(k);

    // The selection tree's panel: its widgets, in the file's order.
    nlohmann::json panel;
    std::error_code ec;
    for (const auto& group : fs::directory_iterator(resources / "panels", ec)) {
        std::string text;
        if (ReadFile(group.path() / "ALU_PEXUMTREE.json", text)) {
            panel = nlohmann::json::parse(text, nullptr, false);
            break;
        }
    }
    if (!panel.is_object() || !panel["widgets"].is_array()) return 2;

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 2;
    // The login's name as the program takes it: USER, LOGNAME, then the account of the user id.
    const char* user = std::getenv("USER");
    if (!user || !*user) user = std::getenv("LOGNAME");
    if (!user || !*user) {
        const passwd* pw = getpwuid(geteuid());
        user = pw && pw->pw_name ? pw->pw_name : nullptr;
    }
    const std::string module = Terminal(texts["ALU_STAMMDATEN_ORBALT"]);
    // The title names the database opened: the settings of a bench run name no tenant.
    const std::string tenant = Terminal(fs::path(argv[1]).stem().string());
    std::string out = "T_MainWindow 0 \"[" + tenant + "] - " + module + " - [" + Terminal(user && *user ? user : "user") +
                      "]\"\n  T_Panel 1\n    T_ScrollablePanel 100\n  T_OutlookBar 101\n    T_OutlookTabContainer 2100\n      T_Panel 2150\n";
    for (const auto& w : panel["widgets"]) {
        const std::string type = w.value("type", ""), id = std::to_string(w.value("id", 0));
        if (type == "Label") {
            out += "        T_Label " + id + " \"" + module + "\"\n";
        } else if (type == "TreeView") {
            out += "        T_TreeView " + id + "\n          - " + Terminal(texts["ALU_BESCHICHTER"]) + "\n";
            if (!Rows(db, "ALU_BESCHICHTER", "            - ", out)) return 2;
            out += "          - " + Terminal(texts["TST_Hersteller"]) + "\n";
            if (!Rows(db, "ALU_HERSTELLER", "            - ", out)) return 2;
        }
    }
    sqlite3_close_v2(db);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
