#pragma once
#include "platform/runtime/Archive.h"
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class T_UserSettingsStore;

// Per-user settings: archives by section and key, kept in the user's settings file.
class IUserSettings {
public:
    IUserSettings();
    ~IUserSettings();
    // Opens the file; without one the settings live in memory only.
    bool Open(const T_LStringW& path);
    bool WriteArchive(const T_LStringW& section, const T_LStringW& key, const T_Archive& a);
    bool ReadArchive(const T_LStringW& section, const T_LStringW& key, T_Archive& a);
    bool Remove(const T_LStringW& section, const T_LStringW& key);
    // Forgets the file and everything held in memory.
    void Close();
    // The layout convention: the archive's size under "SIZEOF_<NAME>", then the archive under NAME.
    bool WriteSized(const T_LStringW& section, const T_LStringW& name, const T_Archive& a);
    bool ReadSized(const T_LStringW& section, const T_LStringW& name, T_Archive& a);
private:
    std::unique_ptr<T_UserSettingsStore> m_store;
    std::map<std::pair<T_LStringW, T_LStringW>, std::vector<uint8_t>> m_memory;
};

// System settings the host gives: install base, user-data folder, language, tenant, flags.
class ISystemSettings {
public:
    virtual ~ISystemSettings() = default;
    virtual bool GetBool(const T_LStringW& key) const = 0;
    // A flag of a section ("test", "konstruktion"); kept under "section.key".
    bool GetBool(const T_LStringW& section, const T_LStringW& key) const { return GetBool(section + L"." + key); }
    virtual T_LStringW GetBaseFolder() const = 0;
    virtual T_LStringW GetUserDataFolder() const = 0;
    virtual T_LStringW GetLanguage() const = 0;
    virtual T_LStringW GetMandant() const = 0;
    virtual IUserSettings& GetUserSettings() = 0;
    // Where the pictures of manufacturers, profile groups and series lie.
    virtual T_LStringW GetPictureFolder() const { return GetBaseFolder() + L"/pictures"; }
    // Where the help documents lie, one folder per language; by default "help" below the base.
    virtual T_LStringW GetHelpFolder() const { return GetBaseFolder() + L"/help"; }
    // Where the system entries shipped with the program lie (the file "TarvoAluSystem.xml"); by
    // default "INSTALL/T2D/VELMAR/SYSDATA" below the base.
    virtual T_LStringW GetSystemDataFolder() const { return GetBaseFolder() + L"/INSTALL/T2D/VELMAR/SYSDATA"; }
    // Where the libraries loaded at run time lie; by default "../lib/pexum" beside the program.
    virtual T_LStringW GetLibraryFolder() const = 0;
    // The host's settings hand out both halves: these system settings and the user settings.
    ISystemSettings& GetSystemSetting() { return *this; }
    IUserSettings& GetUserSetting() { return GetUserSettings(); }
};

class T_SystemSettings : public ISystemSettings {
public:
    using ISystemSettings::GetBool;
    bool GetBool(const T_LStringW& key) const override;
    T_LStringW GetBaseFolder() const override { return m_base; }
    T_LStringW GetUserDataFolder() const override { return m_userData; }
    T_LStringW GetLanguage() const override { return m_language; }
    T_LStringW GetMandant() const override { return m_mandant; }
    IUserSettings& GetUserSettings() override { return m_user; }
    T_LStringW GetLibraryFolder() const override;
    T_LStringW GetHelpFolder() const override { return m_help.empty() ? ISystemSettings::GetHelpFolder() : m_help; }
    void SetHelpFolder(const T_LStringW& f) { m_help = f; }
    T_LStringW GetSystemDataFolder() const override { return m_systemData.empty() ? ISystemSettings::GetSystemDataFolder() : m_systemData; }
    void SetSystemDataFolder(const T_LStringW& f) { m_systemData = f; }

    void SetBool(const T_LStringW& key, bool v) { m_flags[key] = v; }
    void SetBool(const T_LStringW& section, const T_LStringW& key, bool v) { m_flags[section + L"." + key] = v; }
    void SetLibraryFolder(const T_LStringW& f) { m_libraries = f; }
    void SetBaseFolder(const T_LStringW& f) { m_base = f; }
    void SetUserDataFolder(const T_LStringW& f) { m_userData = f; }
    void SetLanguage(const T_LStringW& l) { m_language = l; }
    void SetMandant(const T_LStringW& m) { m_mandant = m; }
    // Whether the settings file named the tenant; else the host names it after the database.
    bool IsMandantGiven() const { return m_mandantGiven; }
    // The tenants this installation knows: name and database file (section "mandanten" of the
    // file, "name = file"). The working database is the tenant of GetMandant.
    void SetMandantDatei(const T_LStringW& name, const T_LStringW& file) { m_tenants[name] = file; }
    const std::map<T_LStringW, T_LStringW>& GetMandantDateien() const { return m_tenants; }
    // Back to the values of a fresh start.
    void Reset();

    // The system settings file, read at start: lines "[section]" and "key = value"; a flag takes
    // true or false (also yes/no, ja/nein, 1/0), "system.mandant" a text; "#"
    // and ";" begin a comment. A line it cannot read, or one naming a key the system does not
    // read, is skipped and described in problems. False when the file cannot be opened.
    bool LoadFile(const std::filesystem::path& file, std::vector<std::string>& problems);
    // Writes the file with every key the system reads, each at its default and explained.
    static bool WriteTemplate(const std::filesystem::path& file);
    // The flags the system reads: section (empty for none), key and what it switches.
    struct Flag {
        const wchar_t* section;
        const wchar_t* key;
        const char* meaning;
    };
    static const std::vector<Flag>& Flags();
private:
    std::map<T_LStringW, bool> m_flags;
    std::map<T_LStringW, T_LStringW> m_tenants;
    T_LStringW m_base, m_userData, m_libraries, m_help, m_systemData, m_language = L"de", m_mandant = L"1";
    bool m_mandantGiven = false;
    IUserSettings m_user;
};

// The host's settings.
using T_Settings = T_SystemSettings;
T_Settings& TGetSettings();

// The decimal separator of the user's language: a comma in German, else a point.
wchar_t LanguageDecimalSeparator();
// A count as the user's language writes it, its thousands separated: 410.500 in German, else 410,500.
T_LStringW LanguageCountText(long long n);
