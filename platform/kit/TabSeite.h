#pragma once
#include "platform/framework/Component.h"
#include "platform/widgets/Widgets.h"

// The profile editor draws only the tab the user sees: the others note that the model changed
// and draw when the user turns to them (every change of tab tells the tabs, "183"). Opening a
// profile thus fills one tab, not every tab its kind has.
inline bool ALU_TabVerdeckt(const T_View_Basis& view) {
    T_Widget* page = view.GetBaseWidget();
    auto* tabs = page ? dynamic_cast<T_TabContainer*>(page->GetParent()) : nullptr;
    return tabs && tabs->GetPage(tabs->GetActiveTab()) != page;
}

// The page of a view's active tab, which a change of tab is told first; null without one, or when
// the page raised the event itself. The event counts as handled either way.
template <class V> T_WidgetContainer* ALU_AktiveSeite(const V& view, T_Event& e) {
    e.SetProcessed();
    T_TabContainer* tabs = view.GetTabContainer();
    T_WidgetContainer* page = tabs ? view.GetTabBaseWidget(tabs->GetActiveTab()) : nullptr;
    return page && e.GetSource() != page ? page : nullptr;
}
