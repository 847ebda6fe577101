#include "platform/framework/Settings.h"
#include "platform/data/UserSettingsStore.h"
#include "platform/runtime/Error.h"
#include <filesystem>

T_UserSettings::T_UserSettings() = default;
T_UserSettings::~T_UserSettings() = default;

bool T_UserSettings::Open(const T_LStringW& path) {
    T_Error err;
    m_store = T_UserSettingsStore::Open(path, err);
    return m_store != nullptr;
}

bool T_UserSettings::WriteArchive(const T_LStringW& section, const T_LStringW& key, const T_Archive& a) {
    if (m_store) return m_store->Write(section, key, a);
    m_memory[{section, key}] = a.GetBytes();
    return true;
}

bool T_UserSettings::ReadArchive(const T_LStringW& section, const T_LStringW& key, T_Archive& a) {
    if (m_store) return m_store->Read(section, key, a);
    auto it = m_memory.find({section, key});
    if (it == m_memory.end()) return false;
    a.SetBytes(it->second);
    return true;
}

bool T_UserSettings::Remove(const T_LStringW& section, const T_LStringW& key) {
    if (m_store) return m_store->Remove(section, key);
    return m_memory.erase({section, key}) != 0;
}

bool T_UserSettings::WriteSized(const T_LStringW& section, const T_LStringW& name, const T_Archive& a) {
    T_Archive size;
    size.WriteInt64(a.GetSize());
    return WriteArchive(section, L"SIZEOF_" + name, size) && WriteArchive(section, name, a);
}

bool T_UserSettings::ReadSized(const T_LStringW& section, const T_LStringW& name, T_Archive& a) {
    T_Archive size;
    int64_t n = 0;
    if (!ReadArchive(section, L"SIZEOF_" + name, size) || !size.ReadInt64(n)) return false;
    // A layout whose size does not match its record is stale: ignore it rather than misread it.
    return ReadArchive(section, name, a) && a.GetSize() == n;
}

void T_UserSettings::Close() {
    m_store.reset();
    m_memory.clear();
}

void T_SystemSettings::Reset() {
    m_flags.clear();
    m_base.clear();
    m_userData.clear();
    m_libraries.clear();
    m_language = L"de";
    m_mandant = L"1";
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
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return T_LStringW::FromUtf8((exe.parent_path() / ".." / "lib" / "pexum").lexically_normal().string());
}

wchar_t LanguageDecimalSeparator() {
    T_LStringW lang = TGetSettings().GetLanguage().Lower();
    return lang.rfind(L"de", 0) == 0 || lang.empty() ? L',' : L'.';
}
