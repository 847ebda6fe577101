#pragma once
#include "module/shell/Pexum.h"
#include "platform/framework/Settings.h"
#include <filesystem>
#include <map>
#include <memory>
#include <string>

// What the host does around the module: the database, the settings, the start and stop
// sequences. The desktop program and the headless start share it.
class T_PexumHost {
public:
    struct Options {
        std::filesystem::path database;   // empty: the default under the XDG data folder
        std::filesystem::path settings;   // empty: the default under the XDG config folder
        std::filesystem::path installBase; // empty: the folder above the executable's
        // The language of the texts: "de" or "en" is kept in the user settings and wins over
        // the locale; "auto" forgets it; empty: what was kept, else the locale.
        std::string language{};
        std::filesystem::path systemSettings{};  // empty: "system.conf" beside the user settings
    };
    // The language the texts are shown in: the kept choice, else the locale's (LC_ALL,
    // LC_MESSAGES, LANG): German for a German locale, English for any other.
    static T_LStringW ChooseLanguage(IUserSettings& settings, const std::string& option);
    static std::filesystem::path DefaultDatabasePath();
    static std::filesystem::path DefaultSettingsPath();
    // The system settings file read at start; a first start writes it with every key at its
    // default. Problems of a line are told on the standard error and the line is skipped.
    static bool ReadSystemSettings(const std::filesystem::path& file);

    // Opens (and on first start creates, with the demo catalogue) the database.
    bool Open(const Options& o, std::string& error);
    // Waits for the walk over the database's pages that Open left to the background; false with
    // the refusal Open would have given when it found the file damaged.
    bool AwaitFileCheck(std::string& error);
    // Constructs the main component and runs the start sequence. windowFirst: a window is shown
    // after it, and what the start tells or asks waits for WindowShown.
    bool StartModule(bool windowFirst = false);
    // The window stands: the start's messages and questions come now, over it.
    void WindowShown();
    // Runs the stop hooks and destroys the module.
    void StopModule();
    // The headless run on the opened database: starts the module (without a session: it only
    // prints), waits for the file check, puts the widget tree into print, stops. False with the
    // reason in error.
    bool PrintHeadless(std::string& print, std::string& error);
    T_Pac_ALU_Pexum* GetMain() const { return m_main.get(); }
    bool IsNewDatabase() const { return m_created; }
    // The main window's place in the user settings ("VELMAR", "VELMAR_XMAINPANEL_STATES"): the
    // main view keeps it; the host asks it to. Load is false when no place is known.
    bool LoadWindowState();
    void SaveWindowState();
    // The widget tree of the main window as indented text.
    std::string Describe() const;
    // Stops the module and gives back what Open set up for the process (the workspace, the use
    // cases and tables that hold it, the session with its exclusive access), so that a later
    // host in the same process starts on its own database.
    ~T_PexumHost();
private:
    // Writes the mark of a finished first start that Open found missing, unless the file is still
    // being walked (then a later call does).
    void MarkFirstStartWhenWritable();
    std::unique_ptr<T_Pac_ALU_Pexum> m_main;
    bool m_created = false;
    bool m_markDue = false;
    IWorkSpace* m_workSpace = nullptr;  // the one Open installed
    std::filesystem::path m_database;
};

// Writes the demo catalogue into a new database.
bool CreateDemoCatalogue(IWorkSpace& ws, T_Error& err);
// The second tenant of the demo beside it (the comparison's supplier).
bool CreateDemoZweitmandant(IWorkSpace& demo, const T_LStringW& path, T_Error& err);
// The demo assembly's members and the demo additional profiles, for the profiles of that short name.
bool CreateDemoBaugruppen(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err);
// Finishes, the roller-shutter catalogue and an entry of the series' finish reference table.
bool CreateDemoVerweistabelle(IWorkSpace& ws, const T_ID& serie, T_Error& err);
// The Bt/B diagrams of the series.
bool CreateDemoBtB(IWorkSpace& ws, const T_ID& serie, T_Error& err);
// The finish master data of a manufacturer and the finish-group rows of its profiles.
bool CreateDemoFinishes(IWorkSpace& ws, const T_ID& hersteller, T_Error& err);
// A coater's discount and price groups with prices and a palette entry with variants and pairs.
bool CreateDemoBeschichter(IWorkSpace& ws, const T_ID& beschichter, T_Error& err);
// The demo's seal, coupling, sash-frame and outer-frame systems, for the profiles of that short name.
bool CreateDemoSysteme(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err);
// The demo connector code, connector set and connector article, for the profiles of that short name.
bool CreateDemoConnectors(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err);
// The processing rules of the window group (in the caller's transaction).
bool CreateDemoProcessing(IWorkSpace& ws, T_Error& err);
bool CreateDemoDichtungssysteme(IWorkSpace& ws, T_Error& err);
bool CreateDemoKopplungen(IWorkSpace& ws, T_Error& err);
bool CreateDemoFalzkennzeichen(IWorkSpace& ws, T_Error& err);
bool CreateDemoFlgSystemDaten(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err);
// Glazing tables, identifier texts, muntin variants and in-glass muntins of the group.
bool CreateDemoVerglasung(IWorkSpace& ws, const T_ID& gruppe, const std::map<std::wstring, T_ID>& profile, T_Error& err);
// The demo's fixed-glazing system, for the profiles of that short name.
bool CreateDemoFestverglasung(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err);
// The demo's compound-sash system, for the profiles of that short name.
bool CreateDemoVerbundfluegel(IWorkSpace& ws, const std::map<std::wstring, T_ID>& profile, T_Error& err);
// The corner-connection texts of the demo catalogue's profile groups.
bool CreateDemoEckVb(IWorkSpace& ws, T_Error& err);
// The demo's Uf profile combinations and Bt/B diagram in the group's first series.
bool CreateDemoUf(IWorkSpace& ws, const T_ID& gruppe, const std::map<std::wstring, T_ID>& profile, T_Error& err);
// The presets (every tab of the presets editor shows values).
bool CreateDemoPresets(IWorkSpace& ws, T_Error& err);
// The permissions, redirection, condition and translation no other part makes (after them all).
bool CreateDemoZulassungen(IWorkSpace& ws, const T_ID& hersteller, const T_ID& gruppe, const std::map<std::wstring, T_ID>& profile,
                           T_Error& err);
