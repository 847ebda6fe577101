/*
 * Finds menu entries by command id and lists the ids in use, going through nested submenus depth
 * first, so an entry comes before its own children.
 */
#include "platform/widgets/Menu.h"

namespace {
template <class Item> Item* FindIn(std::vector<Item>& items, int id) {
    for (auto& i : items) {
        // Id 0 means an entry without a command, so searching for 0 finds nothing.
        if (!i.separator && i.commandId == id && id != 0) return &i;
        if (Item* f = FindIn(i.children, id)) return f;
    }
    return nullptr;
}
void Collect(const std::vector<T_MenuItem>& items, std::vector<int>& out) {
    for (const auto& i : items) {
        if (!i.separator && i.commandId != 0) out.push_back(i.commandId);
        Collect(i.children, out);
    }
}
}

T_MenuItem* T_Menu::FindCommand(int id) { return FindIn(items, id); }
const T_MenuItem* T_Menu::FindCommand(int id) const { return FindIn(const_cast<std::vector<T_MenuItem>&>(items), id); }
std::vector<int> T_Menu::AllCommands() const {
    std::vector<int> out;
    Collect(items, out);
    return out;
}
