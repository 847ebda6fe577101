#pragma once
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// A context menu of commands with their texts, in order; 0 stands for a separator.
inline std::unique_ptr<T_PopupMenu> ALU_Befehlsmenue(const std::vector<int>& befehle) {
    auto menu = std::make_unique<T_PopupMenu>();
    for (int id : befehle) {
        if (id == 0) menu->AppendSeparator();
        else T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
    }
    return menu;
}
inline std::unique_ptr<T_PopupMenu> ALU_Befehlsmenue(std::initializer_list<int> befehle) {
    return ALU_Befehlsmenue(std::vector<int>(befehle));
}

// A context menu of the commands of a panel's buttons, each entry with its button's text: one
// command serves lists of different things (doublings, inserts), whose buttons say which.
inline std::unique_ptr<T_PopupMenu> ALU_Knopfmenue(const std::vector<std::pair<const T_Widget*, int>>& knoepfe) {
    auto menu = std::make_unique<T_PopupMenu>();
    for (auto [knopf, id] : knoepfe) {
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
        if (knopf && !knopf->GetCaptionKey().empty()) menu->items.back().textKey = knopf->GetCaptionKey();
    }
    return menu;
}

// The same menu given to a list or tree; nothing without one.
inline void ALU_Kontextmenue(T_Widget* w, std::initializer_list<int> befehle) {
    if (w) w->SetContextMenu(ALU_Befehlsmenue(befehle));
}
