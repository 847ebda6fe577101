/*
 * Keeps the program's settings in two halves and formats numbers for its language. User settings
 * are archives under a section and a key; they go to the store once Open has succeeded, else to a
 * map in memory. System settings come from setters and from LoadFile, which takes its flags from
 * the table in Flags(), the same one WriteTemplate writes out. Both halves belong to the one
 * object TGetSettings returns.
 */
#include "platform/framework/Settings.h"
#include "platform/data/UserSettingsStore.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/FileName.h"
#include <filesystem>
#include <fstream>
#include <sstream>

// Constructor and destructor are defined here because the header only declares
// T_UserSettingsStore, and the unique_ptr needs the complete type to delete it.
IUserSettings::IUserSettings() = default;
IUserSettings::~IUserSettings() = default;

bool IUserSettings::Open(const T_LStringW& path) {
    T_Error err;
    // A failed open leaves m_store null, which is what switches the other methods to the map; the
    // error is dropped. Entries already in the map are not carried into an opened store.
    m_store = T_UserSettingsStore::Open(path, err);
    return m_store != nullptr;
}

bool IUserSettings::WriteArchive(const T_LStringW& section, const T_LStringW& key, const T_Archive& a) {
    if (m_store) return m_store->Write(section, key, a);
    m_memory[{section, key}] = a.GetBytes();
    return true;
}

bool IUserSettings::ReadArchive(const T_LStringW& section, const T_LStringW& key, T_Archive& a) {
    if (m_store) return m_store->Read(section, key, a);
    auto it = m_memory.find({section, key});
    if (it == m_memory.end()) return false;
    a.SetBytes(it->second);
    return true;
}

bool IUserSettings::Remove(const T_LStringW& section, const T_LStringW& key) {
    if (m_store) return m_store->Remove(section, key);
    return m_memory.erase({section, key}) != 0;
}

bool IUserSettings::WriteSized(const T_LStringW& section, const T_LStringW& name, const T_Archive& a) {
    T_Archive size;
    size.WriteInt64(a.GetSize());
    // The size goes first, so if the second write fails, an old layout of another size no longer
    // matches: with 120 recorded over 96 old bytes, ReadSized returns false.
    return WriteArchive(section, L"SIZEOF_" + name, size) && WriteArchive(section, name, a);
}

bool IUserSettings::ReadSized(const T_LStringW& section, const T_LStringW& name, T_Archive& a) {
    T_Archive size;
    int64_t n = 0;
    if (!ReadArchive(section, L"SIZEOF_" + name, size) || !size.ReadInt64(n)) return false;
    // A layout whose size does not match its record is stale: ignore it rather than misread it.
    return ReadArchive(section, name, a) && a.GetSize() == n;
}

void IUserSettings::Close() {
    m_store.reset();
    m_memory.clear();
}

void T_SystemSettings::Reset() {
    m_flags.clear();
    m_tenants.clear();
    m_base.clear();
    m_userData.clear();
    m_libraries.clear();
    m_help.clear();
    m_systemData.clear();
    m_language = L"de";
    m_mandant = L"1";
    m_mandantGiven = false;
    m_user.Close();
}

bool T_SystemSettings::GetBool(const T_LStringW& key) const {
    auto it = m_flags.find(key);
    return it != m_flags.end() && it->second;
}

T_SystemSettings& TGetSettings() {
    static T_SystemSettings s;
    return s;
}

T_LStringW T_SystemSettings::GetLibraryFolder() const {
    if (!m_libraries.empty()) return m_libraries;
    std::error_code ec;
    // On Linux this link names the running program: /opt/x/bin/app gives /opt/x/lib/pexum once the
    // ".." is folded away. An unreadable link gives an empty folder name.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return T_LStringW::FromUtf8((exe.parent_path() / ".." / "lib" / "pexum").lexically_normal().string());
}

const std::vector<T_SystemSettings::Flag>& T_SystemSettings::Flags() {
    // Order matters to WriteTemplate: flags without a section come first, since a key below a
    // header belongs to that section, and flags of one section stay adjacent, or its header is
    // written twice.
    static const std::vector<Flag> flags = {
        {L"", L"USER_ACCESS_ADMIN", "the user has the administrator's rights level"},
        {L"module", L"readonly", "read-only working mode: the exclusive edit access is never granted"},
        {L"module", L"tarvointern", "maker-internal mode: manufacturers can be locked with a password"},
        {L"module", L"orbaltintern", "maker-internal mode: the master-data identifiers of a manufacturer"},
        {L"module", L"konstruktionsicherheit", "construction safety: usage positions one by one"},
        {L"module", L"glasprodukt", "glass-product mode: muntin colours are system colours"},
        {L"VELMAR", L"editsystementries", "system entries are edited here: the system export"},
        {L"MASTER2D", L"stammdatenmandant", "this database is the master-data client of the comparison"},
        {L"MASTER2D", L"arbeitsmandant", "this database is the working client of the comparison"},
        {L"test", L"konstruktion", "construction test mode"},
        {L"test", L"system", "system-values test mode"},
    };
    return flags;
}

namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// Problems do not stop the reading, and the result is true despite them. Values are laid over the
// present ones without a Reset, so a repeated key keeps its last accepted value.
bool T_SystemSettings::LoadFile(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line, section;
    for (int number = 1; std::getline(in, line); ++number) {
        line = Trim(line);
        // Only a whole line can be a comment: in "readonly = true # x" the value is "true # x",
        // which is reported as neither true nor false.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        auto problem = [&](const std::string& what) { problems.push_back("line " + std::to_string(number) + ": " + what); };
        if (line.front() == '[') {
            if (line.back() != ']') {
                problem("a section needs its closing ]");
                continue;
            }
            section = Trim(line.substr(1, line.size() - 2));
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            problem("expected key = value");
            continue;
        }
        const std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        const T_LStringW wsection = T_LStringW::FromUtf8(section), wkey = T_LStringW::FromUtf8(key);
        if (section == "system" && key == "mandant") {
            if (value.empty()) problem(key + " needs a value");
            else {
                m_mandant = T_LStringW::FromUtf8(value);
                m_mandantGiven = true;
            }
            continue;
        }
        if (section == "mandanten") {
            if (key.empty() || value.empty()) problem("a tenant needs a name and its database file");
            else m_tenants[wkey] = T_LStringW::FromUtf8(value);
            continue;
        }
        const Flag* flag = nullptr;
        for (const Flag& f : Flags())
            if (wsection == f.section && wkey == f.key) flag = &f;
        if (!flag) {
            problem("[" + section + "] " + key + " is not a setting of this system");
            continue;
        }
        const std::string v = Lower(value);
        bool on = false;
        if (v == "true" || v == "yes" || v == "ja" || v == "1") on = true;
        else if (v == "false" || v == "no" || v == "nein" || v == "0") on = false;
        else {
            problem(key + " takes true or false, not \"" + value + "\"");
            continue;
        }
        // "konstruktion" under [test] is kept as "test.konstruktion", the form the two-part
        // GetBool asks for; a key above the first header keeps its bare name.
        m_flags[wsection.empty() ? wkey : T_LStringW(wsection + L"." + wkey)] = on;
    }
    return true;
}

bool T_SystemSettings::WriteTemplate(const std::filesystem::path& file) {
    std::ostringstream out;
    out << "# Pexum system settings, read at every start. A flag takes true or false.\n"
           "# Changed settings take effect at the next start.\n";
    // No flag has this section, so the first flag already counts as a change; its own empty
    // section then writes no header.
    std::wstring section = L"-";
    for (const Flag& f : Flags()) {
        if (section != f.section) {
            section = f.section;
            if (!section.empty()) out << "\n[" << T_LStringW(section).ToUtf8() << "]\n";
        }
        out << "# " << f.meaning << "\n" << T_LStringW(f.key).ToUtf8() << " = false\n";
    }
    // The key stays commented out because LoadFile reports an empty mandant as a problem.
    out << "\n[system]\n# the client (tenant) named in the window title; without it, the database file's name\n"
           "# mandant = \n";
    out << "\n[mandanten]\n# further tenants whose master data can be compared: name = database file\n";
    // The user's own: readable by nobody else, whatever the umask.
    std::string why;
    return ALU_ReplaceFile(file, out.str(), why, 0600);
}

wchar_t LanguageDecimalSeparator() {
    T_LStringW lang = TGetSettings().GetLanguage();
    lang.MakeLower();
    // Only the start is compared, so "de", "DE" and "de_AT" are German; an empty language counts
    // as German too.
    return lang.rfind(L"de", 0) == 0 || lang.empty() ? L',' : L'.';
}

T_LStringW LanguageCountText(long long n) {
    const wchar_t separator = LanguageDecimalSeparator() == L',' ? L'.' : L',';
    // Unsigned subtraction gives the magnitude even of the smallest long long, whose negation
    // would overflow.
    const unsigned long long size = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::wstring digits = std::to_wstring(size);
    std::wstring out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits from it to the end are a multiple of
        // three: in 1234567 at i = 1 (6 left) and i = 4 (3 left), giving 1.234.567 in German. i >
        // 0 keeps 410500 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return n < 0 ? L"-" + T_LStringW(out) : T_LStringW(out);
}
