/*
 * Finds the resource folder and serves texts, panels, menus and pictures from it. Languages and
 * panel files are listed once on first need, while a language's texts are read when first asked
 * for and then kept. Panels are JSON descriptions turned into a tree of widgets; a parsed panel is
 * used again while its file keeps its size and time. A recursive mutex guards the resource's
 * tables, because methods holding it call others that lock it again, and the parsed panels have a
 * mutex of their own.
 */
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include "platform/widgets/Grid.h"
#include "platform/widgets/PicturePicker.h"
#include "platform/widgets/MultilanguageRTF.h"
#include "platform/widgets/SplitBar.h"
#include <nlohmann/json.hpp>
#include <cstdlib>
#include <unistd.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// The whole file at once: parsing from a stream goes through it a character at a time.
bool ReadFile(const fs::path& p, std::string& text) {
    // O_CLOEXEC keeps the descriptor out of programs started while the file is open.
    const int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    text.clear();
    struct stat st {};
    // The size only serves to reserve memory; the loop reads to the end of the file whatever was
    // reported here.
    if (fstat(fd, &st) == 0 && st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    ssize_t got;
    // A read interrupted by a signal (EINTR) is tried again. The loop ends with 0 at the end of
    // the file or with -1 on an error, and only 0 counts as success, so a text cut short is not
    // taken for the whole file.
    while ((got = read(fd, buf, sizeof buf)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0) text.append(buf, static_cast<size_t>(got));
    close(fd);
    return got == 0;
}

bool ReadJson(const fs::path& p, json& out) {
    std::string text;
    if (!ReadFile(p, text)) return false;
    // The false turns exceptions off: broken JSON gives a discarded value instead.
    out = json::parse(text, nullptr, false);
    return !out.is_discarded();
}

// The usual texts file, one object of keys and texts and nothing else, read in one pass. False
// when the file is anything else or anything in it is not plain JSON: then the full parser
// decides, so a file it refuses still gives no text at all.
bool ReadFlatTexts(const std::string& t, std::vector<std::pair<std::string, std::string>>& out) {
    // The one read position, shared by the lambdas below; each moves it past what it has taken.
    // When the function gives up, out may already hold pairs, so the caller has to clear it before
    // reading the text in another way.
    size_t i = 0;
    const size_t n = t.size();
    auto blank = [&] {
        while (i < n && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
    };
    // Four hex digits into a value, four bits a digit: "00e9" gives 0xE9. Fewer than four
    // characters left or another character is refused.
    auto hex4 = [&](unsigned& v) {
        if (i + 4 > n) return false;
        v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = t[i++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        return true;
    };
    // Appends a code point as UTF-8, with six bits in each byte after the first: 0xE9 lies below
    // 0x800 and gives C3 A9, 0x20AC gives E2 82 AC.
    auto put = [](std::string& s, unsigned cp) {
        if (cp < 0x80) s += static_cast<char>(cp);
        else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    };
    // One well-formed UTF-8 sequence starting at i (no overlong form, surrogate or value past U+10FFFF).
    auto utf8 = [&](std::string& s) {
        const auto b = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
        const unsigned c = b(i);
        // The first byte sets the length. 80 to C1 and F5 to FF cannot start a sequence and give
        // 0; a sequence running past the end of the text is refused before its bytes are looked
        // at.
        size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (len == 0 || i + len > n) return false;
        unsigned lo = 0x80, hi = 0xBF;
        // After these four first bytes the second has a narrower range. E0 and F0 would otherwise
        // let overlong forms through, ED the surrogates (U+D800 would be ED A0 80) and F4 values
        // past U+10FFFF.
        if (c == 0xE0) lo = 0xA0;
        else if (c == 0xED) hi = 0x9F;
        else if (c == 0xF0) lo = 0x90;
        else if (c == 0xF4) hi = 0x8F;
        if (b(i + 1) < lo || b(i + 1) > hi) return false;
        for (size_t k = 2; k < len; ++k)
            if (b(i + k) < 0x80 || b(i + k) > 0xBF) return false;
        s.append(t, i, len);
        i += len;
        return true;
    };
    // Appends one decoded string to s and leaves i behind the closing quote. A text that ends
    // before that quote is refused.
    auto str = [&](std::string& s) {
        if (i >= n || t[i] != '"') return false;
        ++i;
        while (i < n) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            if (c == '"') {
                ++i;
                return true;
            }
            // JSON allows control characters in a string only as escapes, so a raw line break is
            // refused here.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!utf8(s)) return false;
                continue;
            }
            if (c != '\\') {
                // A run of plain characters at once.
                size_t end = i + 1;
                while (end < n) {
                    const unsigned char d = static_cast<unsigned char>(t[end]);
                    if (d == '"' || d == '\\' || d < 0x20 || d >= 0x80) break;
                    ++end;
                }
                s.append(t, i, end - i);
                i = end;
                continue;
            }
            // Steps over the backslash; a text ending right there has no escape to read.
            if (++i >= n) return false;
            const char e = t[i++];
            switch (e) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(cp)) return false;
                // A low surrogate may only follow a high one, which is handled next.
                if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                // A character past U+FFFF is written as two escapes in a row. For D83D and DE00
                // the sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate without
                // its partner is refused.
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned low = 0;
                    if (i + 2 > n || t[i] != '\\' || t[i + 1] != 'u') return false;
                    i += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                put(s, cp);
                break;
            }
            default: return false;
            }
        }
        return false;
    };
    blank();
    if (i >= n || t[i] != '{') return false;
    ++i;
    blank();
    // The empty object is handled apart, since the loop demands a key on each turn. That also
    // refuses a comma directly before the closing brace.
    if (i < n && t[i] == '}') ++i;
    else
        for (;;) {
            std::string key, value;
            if (!str(key)) return false;
            blank();
            if (i >= n || t[i] != ':') return false;
            ++i;
            blank();
            if (!str(value)) return false;
            // A key that occurs twice is kept twice, in file order; the caller's table then takes
            // the later text.
            out.emplace_back(std::move(key), std::move(value));
            blank();
            if (i < n && t[i] == ',') {
                ++i;
                blank();
                continue;
            }
            if (i < n && t[i] == '}') {
                ++i;
                break;
            }
            return false;
        }
    blank();
    // Only blanks may follow the closing brace; anything else leaves i short of n and sends the
    // text to the full parser.
    return i == n;
}

// The texts of one file, an object of keys and texts, without building the document: what is
// not a text at the top level is passed over.
class T_TextsReader : public nlohmann::json_sax<json> {
public:
    // Pairs in file order. A parse that fails midway leaves those read before it, so the parser's
    // result has to be checked before they are used.
    std::vector<std::pair<std::string, std::string>> texts;
    // True tells the parser to go on. A value that is no string leaves m_hasKey set, which does no
    // harm: the next key or bracket sets it anew.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool string(string_t& val) override {
        // Takes a string only directly under a key of the top object. In {"A":"x","B":{"C":"y"}}
        // the depth is 2 at C, so only A is taken. The parser hands its strings over as
        // changeable, so they can be moved.
        if (m_depth == 1 && m_hasKey) texts.emplace_back(std::move(m_key), std::move(val));
        m_hasKey = false;
        return true;
    }
    bool key(string_t& val) override {
        m_hasKey = m_depth == 1;
        if (m_hasKey) m_key = std::move(val);
        return true;
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Stops the parser, and sax_parse then returns false.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    bool TopIsObject() const { return m_topObject; }

private:
    bool Open(bool object) {
        // Only the outermost bracket decides this. A text that is a bare value opens none, and
        // m_topObject stays false.
        if (m_depth == 0) m_topObject = object;
        ++m_depth;
        m_hasKey = false;
        return true;
    }
    bool Close() {
        --m_depth;
        m_hasKey = false;
        return true;
    }
    int m_depth = 0;
    bool m_hasKey = false;
    bool m_topObject = false;
    std::string m_key;
};

// /proc/self/exe is the kernel's link to the running program. When it cannot be read, the empty
// path makes GetRoot leave out the folders beside the program.
fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// A missing name, a value of another type or a j that is no object gives an empty string instead
// of an exception. Int and Bool fall back to def in the same cases, so a panel file only needs the
// entries that differ from the defaults.
T_LStringW Str(const json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? T_LStringW::FromUtf8(it->get<std::string>()) : T_LStringW();
}
int Int(const json& j, const char* name, int def) {
    auto it = j.find(name);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : def;
}
bool Bool(const json& j, const char* name, bool def) {
    auto it = j.find(name);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}

// Appends the items of one level and calls itself for submenus. Anything but an array adds
// nothing, which is also how a missing list ends.
void ReadMenuItems(const json& arr, std::vector<T_MenuItem>& out) {
    if (!arr.is_array()) return;
    for (const auto& j : arr) {
        T_MenuItem m;
        m.separator = Bool(j, "separator", false);
        m.commandId = Int(j, "command", 0);
        m.textKey = Str(j, "text");
        m.pictureKey = Str(j, "picture");
        if (j.contains("items")) ReadMenuItems(j["items"], m.children);
        out.push_back(std::move(m));
    }
}
}  // namespace

// Maps the type names of panel files to widget classes. The caller owns the new widget, which
// knows its parent but joins the tree only through AddChild. An unknown name gives null. A new
// widget class needs a line here before a panel can use it.
std::unique_ptr<T_Widget> CreateWidgetByType(const std::string& type, T_Widget* parent, int id) {
    if (type == "Panel") return std::make_unique<T_Panel>(parent, id);
    if (type == "GroupBox") return std::make_unique<T_GroupBox>(parent, id);
    if (type == "ScrollablePanel") return std::make_unique<T_ScrollablePanel>(parent, id);
    if (type == "Label") return std::make_unique<T_Label>(parent, id);
    if (type == "Edit") return std::make_unique<T_Edit>(parent, id);
    if (type == "DateTimeEdit") return std::make_unique<T_DateTimeEdit>(parent, id);
    if (type == "CheckBox") return std::make_unique<T_CheckBox>(parent, id);
    if (type == "ComboBox") return std::make_unique<T_ComboBox>(parent, id);
    if (type == "PushButton") return std::make_unique<T_PushButton>(parent, id);
    if (type == "ListView") return std::make_unique<T_ListView>(parent, id);
    if (type == "VirtualListView") return std::make_unique<T_VirtualListView>(parent, id);
    if (type == "TreeView") return std::make_unique<T_TreeView>(parent, id);
    if (type == "TabContainer") return std::make_unique<T_TabContainer>(parent, id);
    if (type == "PictureViewer") return std::make_unique<T_PictureViewer>(parent, id);
    if (type == "PicturePicker") return std::make_unique<T_PicturePicker>(parent, id);
    if (type == "MultilanguageRTF") return std::make_unique<T_MultilanguageRTF>(parent, id);
    if (type == "Grid") return std::make_unique<T_GridWidget>(parent, id);
    if (type == "SplitBar") return std::make_unique<T_SplitBar>(parent, id);
    return nullptr;
}

T_Resource& T_Resource::Get() {
    static T_Resource s;
    return s;
}

// Drops what was read from the old root; the next lookup lists the new one. Folders added by
// AddPanelFolder are kept and listed again. The parsed panels need no clearing, as they are stored
// by file path.
void T_Resource::SetRoot(const fs::path& root) {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    m_root = root;
    m_loaded = false;
    m_texts.clear();
    m_languages.clear();
    m_panels.clear();
}

// Takes the first candidate with a "texts" folder: the environment variable's, then those beside
// the program, then the built-in default. When none has one, m_root stays empty and the next call
// searches again.
const fs::path& T_Resource::GetRoot() {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    if (m_root.empty()) {
        std::vector<fs::path> candidates;
        if (const char* env = std::getenv("PEXUM_RESOURCES"); env && *env) candidates.push_back(env);
        fs::path exe = ExecutableDir();
        if (!exe.empty()) {
            candidates.push_back(exe / "../share/pexum/resources");
            candidates.push_back(exe / "resources");
        }
#ifdef PEXUM_DEFAULT_RESOURCE_DIR
        candidates.push_back(PEXUM_DEFAULT_RESOURCE_DIR);
#endif
        std::error_code ec;
        for (const auto& c : candidates)
            if (fs::is_directory(c / "texts", ec)) { m_root = fs::weakly_canonical(c, ec); break; }
    }
    return m_root;
}

void T_Resource::SetLanguage(const T_LStringW& lang) {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    // Lower case, because the language is compared with folder and file names as they stand: "DE"
    // has to find "de". Tables already read are kept, so switching back to a language reads
    // nothing again.
    m_language = T_LStringW(lang).MakeLower();
}

// Callers hold m_mutex. A second run, after AddPanelFolder, adds to the lists without emptying
// them, so text tables already read stay in use.
void T_Resource::EnsureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    const fs::path& root = GetRoot();
    // With an error code given, a folder that cannot be opened counts as an empty one instead of
    // throwing.
    std::error_code ec;
    // The languages: texts/<lang>.json and texts/<lang>/<area>.json; their texts are read when
    // first asked for, so that a start reads only the languages it shows.
    for (const auto& entry : fs::directory_iterator(root / "texts", ec)) {
        if (entry.is_directory()) m_languages.insert(T_LStringW::FromUtf8(entry.path().filename().string()));
        else if (entry.path().extension() == ".json") m_languages.insert(T_LStringW::FromUtf8(entry.path().stem().string()));
    }
    // The root's panels come first, so a file of the same name in an added folder takes the place
    // of the root's. Panels are known by file name alone, without their subfolder.
    std::vector<fs::path> folders = {root / "panels"};
    folders.insert(folders.end(), m_panelFolders.begin(), m_panelFolders.end());
    for (const fs::path& folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
            if (entry.path().extension() == ".json")
                m_panels[T_LStringW::FromUtf8(entry.path().stem().string())] = entry.path();
}

void T_Resource::AddPanelFolder(const fs::path& folder) {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    // Only a folder not known before asks for a new listing.
    if (m_panelFolders.insert(folder).second) m_loaded = false;
}

// The table of one language, read at the first call; null when no folder or file exists for it.
// Callers hold m_mutex, and the pointer is good until SetRoot empties the tables.
const T_Resource::T_TextTable* T_Resource::Texts(const T_LStringW& lang) {
    EnsureLoaded();
    auto found = m_texts.find(lang);
    if (found != m_texts.end()) return &found->second;
    // Checked before m_texts[lang] creates an entry; otherwise an unknown language would get an
    // empty table and pass as read at the next call.
    if (!m_languages.count(lang)) return nullptr;
    auto& table = m_texts[lang];
    table.reserve(4096);
    const fs::path texts = GetRoot() / "texts";
    // A file that does not parse gives no text at all.
    auto readTexts = [&table](const fs::path& file) {
        std::string text;
        if (!ReadFile(file, text)) return;
        T_TextsReader reader;
        if (!ReadFlatTexts(text, reader.texts)) {
            // The quick reader may have stored pairs before it gave up. They go first, as the full
            // parser starts again at the beginning.
            reader.texts.clear();
            if (!json::sax_parse(text, &reader) || !reader.TopIsObject()) return;
        }
        // insert_or_assign lets the later text win, within a file as well as across files.
        for (auto& [key, value] : reader.texts) table.insert_or_assign(std::move(key), std::move(value));
    };
    const std::string name = lang.ToUtf8();
    std::error_code ec;
    // The area files first, in name order, then the language's own file: as before, a key in
    // several files takes the text read last.
    std::vector<fs::path> areas;
    for (const auto& area : fs::directory_iterator(texts / name, ec))
        if (area.path().extension() == ".json") areas.push_back(area.path());
    // A directory listing has no defined order; without sorting, the text of a key found in two
    // areas could differ from one system to another.
    std::sort(areas.begin(), areas.end());
    for (const fs::path& area : areas) readTexts(area);
    if (fs::is_regular_file(texts / (name + ".json"), ec)) readTexts(texts / (name + ".json"));
    return &table;
}

// Looks in the set language, then in German, and at last gives back the key itself, so a missing
// text shows as its key. With "en" set and a key found only in the German files, the user reads
// the German text.
T_LStringW T_Resource::GetText(const T_LStringW& key) {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    const std::string wanted = key.ToUtf8();
    for (const T_LStringW& lang : {m_language, T_LStringW(L"de")}) {
        const auto* table = Texts(lang);
        if (!table) continue;
        auto it = table->find(wanted);
        if (it != table->end()) return T_LStringW::FromUtf8(it->second);
    }
    return key;
}

T_LStringW T_Resource::GetText(const T_LStringW& key, const T_LStringW& value) {
    return GetText(key).Replaced(L"@(1)", value);
}

T_LStringW T_Resource::GetText(const T_LStringW& key, const std::vector<T_LStringW>& values) {
    T_LStringW t = GetText(key);
    // Placeholders count from 1: values[0] fills "@(1)" and values[1] fills "@(2)".
    for (size_t i = 0; i < values.size(); ++i)
        t = t.Replaced(L"@(" + T_LStringW::Number(static_cast<long long>(i + 1)) + L")", values[i]);
    return t;
}

// Asks this one language only; German does not stand in as it does in GetText.
bool T_Resource::HasText(const T_LStringW& key, const T_LStringW& lang) {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    const auto* table = Texts(lang);
    return table && table->count(key.ToUtf8());
}

bool T_Resource::HasText(const T_LStringW& key) {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    EnsureLoaded();
    const std::string wanted = key.ToUtf8();
    // The languages read already first: most keys are found there without reading another.
    for (const T_LStringW& lang : {m_language, T_LStringW(L"de")})
        if (const auto* table = Texts(lang); table && table->count(wanted)) return true;
    // Reached only when neither the set language nor German has the key. Each language not read
    // yet is read now, so a key found nowhere makes all of them load, once.
    const std::set<T_LStringW> languages = m_languages;
    for (const T_LStringW& lang : languages)
        if (const auto* table = Texts(lang); table && table->count(wanted)) return true;
    return false;
}

// An empty path means no such panel; HasPanel and LoadPanel both rely on that.
fs::path T_Resource::FindPanelFile(const T_LStringW& key) {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    EnsureLoaded();
    auto it = m_panels.find(key);
    return it == m_panels.end() ? fs::path() : it->second;
}

bool T_Resource::HasPanel(const T_LStringW& key) { return !FindPanelFile(key).empty(); }

namespace {
void BuildWidgets(const json& arr, T_Widget& parent);

void ApplyCommon(const json& j, T_Widget& w) {
    // "caption" is a key: it is kept in the widget and its text looked up. "text" is shown as
    // written and, coming second, replaces the caption's text when a panel gives both.
    T_LStringW caption = Str(j, "caption");
    if (!caption.empty()) {
        w.SetCaptionKey(caption);
        w.SetText(TGetResource().GetText(caption));
    }
    T_LStringW text = Str(j, "text");
    if (!text.empty()) w.SetText(text);
    w.SetName(Str(j, "name"));
    w.SetVisible(Bool(j, "visible", true));
    w.SetEnabled(Bool(j, "enabled", true));
    w.SetReadOnly(Bool(j, "readOnly", false));
    w.SetCommandId(Int(j, "command", 0));
    w.width = Int(j, "width", 0);
    w.height = Int(j, "height", 0);
    // Settings that only some classes have. The cast gives null for the others, so such an entry
    // on another widget is ignored.
    if (auto* b = dynamic_cast<T_PushButton*>(&w)) b->SetDefault(Bool(j, "default", false));
    if (auto* e = dynamic_cast<T_Edit*>(&w)) {
        e->SetMaxLength(Int(j, "maxLength", 0));
        e->SetMultiLine(Bool(j, "multiLine", false));
        e->SetPassword(Bool(j, "password", false));
    }
    if (auto* r = dynamic_cast<T_MultilanguageRTF*>(&w)) r->SetMaxLength(Int(j, "maxLength", 0));
    if (auto* lv = dynamic_cast<T_ListView*>(&w)) {
        lv->SetMultiSelect(Bool(j, "multiSelect", false));
        std::vector<T_ListView::Column> cols;
        if (j.contains("columns"))
            for (const auto& c : j["columns"]) {
                T_ListView::Column col;
                // A column is either a plain string, its caption key, or an object. The string
                // form keeps the defaults of Column; an object without a width gets 100.
                T_LStringW key = c.is_string() ? T_LStringW::FromUtf8(c.get<std::string>()) : Str(c, "caption");
                col.caption = TGetResource().GetText(key);
                if (c.is_object()) {
                    col.width = Int(c, "width", 100);
                    col.numeric = Bool(c, "numeric", false);
                }
                cols.push_back(col);
            }
        lv->SetColumns(std::move(cols));
    }
}

// Creates the children of one parent in file order and calls itself for nested "widgets" and for
// tab pages. A child without layout entries goes to row 0 and column 0 and spans one cell.
void BuildWidgets(const json& arr, T_Widget& parent) {
    if (!arr.is_array()) return;
    // The children are placed through GetLayout() below, so a parent without a layout needs one
    // first.
    if (!parent.GetLayout()) parent.SetLayout(std::make_unique<T_GridLayout>(1, 1));
    for (const auto& j : arr) {
        std::string type = j.value("type", "");
        int id = Int(j, "id", 0);
        auto w = CreateWidgetByType(type, &parent, id);
        // An unknown type is passed over together with the widgets nested in it.
        if (!w) continue;
        // A rendering makes a field's widget when the field joins the tree: its kind comes first.
        if (auto* e = dynamic_cast<T_Edit*>(w.get())) e->SetMultiLine(Bool(j, "multiLine", false));
        // The parent takes the widget over here; w is empty afterwards and raw is used instead.
        T_Widget* raw = parent.AddChild(std::move(w));
        ApplyCommon(j, *raw);
        parent.GetLayout()->Add(raw, Int(j, "row", 0), Int(j, "col", 0), Int(j, "rowspan", 1), Int(j, "colspan", 1));
        if (j.contains("widgets")) BuildWidgets(j["widgets"], *raw);
        if (auto* tabs = dynamic_cast<T_TabContainer*>(raw); tabs && j.contains("tabs")) {
            for (const auto& t : j["tabs"]) {
                // A page is a panel owned by the tab container and filled like any other parent.
                auto page = std::make_unique<T_Panel>(tabs, Int(t, "page", 0));
                T_Widget* p = tabs->AddChild(std::move(page));
                tabs->AddTab(p, TGetResource().GetText(Str(t, "caption")));
                if (t.contains("widgets")) BuildWidgets(t["widgets"], *p);
            }
            // Runs once all tabs exist. Pages count from 1: with tab 1 of 3 active, page 1 is
            // shown and pages 2 and 3 are hidden.
            for (int i = 1; i <= tabs->GetTabCount(); ++i) tabs->GetPage(i)->SetVisible(i == tabs->GetActiveTab());
        }
    }
}
}  // namespace

namespace {
// A panel read once while its file stays as it was: a start builds many views from a few files.
struct T_ReadPanel {
    // Size and time of the file when it was read; a difference in either makes ReadPanel read it
    // again.
    uintmax_t size = 0;
    fs::file_time_type changed;
    // Shared, so a view being built keeps its document even when another thread replaces the
    // entry, and const, because several views may read it at once.
    std::shared_ptr<const json> panel;
};
// Held during reading and parsing too, so two threads asking for the same new panel parse it once.
std::mutex g_panelsMutex;
std::map<fs::path, T_ReadPanel> g_readPanels;

std::shared_ptr<const json> ReadPanel(const fs::path& file) {
    std::error_code ec;
    // Taken before the file is read. If it changes in between, the entry carries the older state,
    // and the next call sees the difference and reads again.
    const uintmax_t size = fs::file_size(file, ec);
    const fs::file_time_type changed = ec ? fs::file_time_type() : fs::last_write_time(file, ec);
    if (ec) return nullptr;
    std::lock_guard<std::mutex> l(g_panelsMutex);
    auto it = g_readPanels.find(file);
    if (it != g_readPanels.end() && it->second.size == size && it->second.changed == changed) return it->second.panel;
    auto j = std::make_shared<json>();
    if (!ReadJson(file, *j) || !j->is_object()) {
        // An entry from an earlier state of the file goes too, as it no longer matches what is on
        // disk.
        g_readPanels.erase(file);
        return nullptr;
    }
    g_readPanels[file] = {size, changed, j};
    return j;
}
}  // namespace

// Until the file has been found and parsed the parent is not touched, so false leaves it as it
// was.
bool T_Resource::LoadPanel(const T_LStringW& key, T_WidgetContainer& parent) {
    fs::path file = FindPanelFile(key);
    const std::shared_ptr<const json> j = file.empty() ? nullptr : ReadPanel(file);
    if (!j) return false;
    // A caption key the parent already has wins over the panel's.
    if (parent.GetCaptionKey().empty()) parent.SetCaptionKey(Str(*j, "caption"));
    if (j->contains("widgets")) BuildWidgets(j->at("widgets"), parent);
    return true;
}

// Read from disk at each call, unlike a panel. The old items are cleared only after the file has
// parsed, so a failed load leaves out as it was.
bool T_Resource::LoadMenu(const T_LStringW& key, T_Menu& out) {
    json j;
    if (!ReadJson(GetRoot() / "menus" / (key.ToUtf8() + ".json"), j) || !j.is_object()) return false;
    out.items.clear();
    // j is not const here, so a missing "items" is added as null, which ReadMenuItems takes as no
    // items.
    ReadMenuItems(j["items"], out.items);
    return true;
}

// Tries ".png" before ".svg" and gives an empty path when neither exists.
fs::path T_Resource::PicturePath(const T_LStringW& key) {
    std::error_code ec;
    std::string name = key.ToUtf8();
    if (name.empty()) return {};
    for (const char* ext : {".png", ".svg"}) {
        fs::path p = GetRoot() / "pictures" / (name + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    // A key named as a bitmap file ("X.BMP") is drawn by the picture of its name without it.
    if (name.size() > 4) {
        // Only for names longer than the ending itself, so ".bmp" alone is not cut down to an
        // empty name.
        std::string tail = name.substr(name.size() - 4);
        // Through unsigned char, because tolower is not defined for the negative values a plain
        // char can have in UTF-8 text.
        std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // "X.BMP" becomes "X" and looks for X.png, then X.svg. Each call cuts four characters, so
        // the recursion ends.
        if (tail == ".bmp") return PicturePath(T_LStringW::FromUtf8(name.substr(0, name.size() - 4)));
    }
    return {};
}
