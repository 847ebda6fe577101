#pragma once
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/Menu.h"
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <mutex>

class T_ResourceKey {
public:
    T_ResourceKey(const T_LStringW& key, int medium = 1, bool flag = false) : key(key), medium(medium), flag(flag) {}
    T_LStringW key;
    int medium;
    bool flag;
};

// Texts, panels, menus and pictures by key, from the resources folder:
//   texts/<lang>.json      { "KEY": "text", ... }
//   panels/<GROUP>/<KEY>.json, menus/<KEY>.json, pictures/<KEY>.png|.svg
class T_Resource {
public:
    static T_Resource& Get();
    // The folder to read from; by default PEXUM_RESOURCES, else the install's share folder.
    void SetRoot(const std::filesystem::path& root);
    const std::filesystem::path& GetRoot();
    void SetLanguage(const T_LStringW& lang);
    const T_LStringW& GetLanguage() const { return m_language; }

    // The text of a key in the active language, then in German; a missing key shows itself.
    T_LStringW GetText(const T_LStringW& key);
    // "@(1)" replaced with value.
    T_LStringW GetText(const T_LStringW& key, const T_LStringW& value);
    T_LStringW GetText(const T_LStringW& key, const std::vector<T_LStringW>& values);
    bool HasText(const T_LStringW& key);
    // A text of its own in that language (no fallback to German).
    bool HasText(const T_LStringW& key, const T_LStringW& lang);

    // Builds the panel of a key as children of parent; false when the key has no panel.
    bool LoadPanel(const T_LStringW& key, T_WidgetContainer& parent);
    bool HasPanel(const T_LStringW& key);
    // Panels of a folder besides the resources' (a test's own); kept when the root changes.
    void AddPanelFolder(const std::filesystem::path& folder);
    bool LoadMenu(const T_LStringW& key, T_Menu& out);
    // Path of a picture, empty when the key has none.
    std::filesystem::path PicturePath(const T_LStringW& key);
    bool HasPicture(const T_LStringW& key) { return !PicturePath(key).empty(); }
    // The folder of the picture files; pictures may also be named by their file there.
    std::filesystem::path GetResourcePath() { return GetRoot() / "pictures"; }

private:
    void EnsureLoaded();
    // The texts of a language (UTF-8, as in the files), read at the first question; null for a
    // language without texts. Decoded only when asked for: a start asks for a few hundred.
    using T_TextTable = std::unordered_map<std::string, std::string>;
    const T_TextTable* Texts(const T_LStringW& lang);
    std::filesystem::path FindPanelFile(const T_LStringW& key);
    std::recursive_mutex m_mutex;
    std::filesystem::path m_root;
    bool m_loaded = false;
    T_LStringW m_language = L"de";
    std::map<T_LStringW, T_TextTable> m_texts;  // lang -> key -> text
    std::set<T_LStringW> m_languages;
    std::map<T_LStringW, std::filesystem::path> m_panels;
    std::set<std::filesystem::path> m_panelFolders;
};

inline T_Resource& TGetResource() { return T_Resource::Get(); }


// Creates a widget by the type name panel files use ("Panel", "Edit", "ListView", ...).
std::unique_ptr<T_Widget> CreateWidgetByType(const std::string& type, T_Widget* parent, int id);
