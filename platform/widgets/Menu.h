#pragma once
#include "platform/runtime/String.h"
#include "platform/widgets/Event.h"
#include <memory>
#include <vector>

// An entry of a menu bar, a tool bar or a popup menu. Texts are given as resource keys;
// a relabelled entry carries its own text, which wins over the key.
struct T_MenuItem {
    int commandId = 0;
    T_LStringW textKey;
    T_LStringW text;
    T_LStringW pictureKey;
    // The key that runs the entry while its widget has the focus, written as "Del" or
    // "Ctrl+N"; empty: the key the desktop gives the command, where it gives one.
    T_LStringW key;
    static constexpr const wchar_t* kDeleteKey = L"Del";
    bool separator = false;
    std::vector<T_MenuItem> children;
    bool IsSubMenu() const { return !children.empty(); }
};

class T_Menu {
public:
    std::vector<T_MenuItem> items;
    T_MenuItem* FindCommand(int id);
    const T_MenuItem* FindCommand(int id) const;
    void Append(T_MenuItem item) { items.push_back(std::move(item)); }
    void AppendCommand(int id, const T_LStringW& textKey) { T_MenuItem m; m.commandId = id; m.textKey = textKey; items.push_back(m); }
    void AppendSeparator() { T_MenuItem m; m.separator = true; items.push_back(m); }
    // Gives the entry of the command its key (no entry: nothing).
    void SetKey(int id, const T_LStringW& key) {
        if (T_MenuItem* m = FindCommand(id)) m->key = key;
    }
    // Every command id in the menu, depth first.
    std::vector<int> AllCommands() const;
};

// A context or popup menu; it opens at its screen position when one is given, else at the
// pointer.
class T_PopupMenu : public T_Menu {
public:
    T_ScreenPoint screenPos;
};
using T_MenuBar = T_Menu;
using T_ToolBar = T_Menu;
