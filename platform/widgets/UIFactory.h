#pragma once
#include "platform/widgets/Widgets.h"

// The widget factory components build with: panels from the resources, the containers a view
// makes itself, and listeners on widgets.
class T_TUIFactory {
public:
    // Builds the panel of a key onto a container; false without a container or a panel. The
    // group ("STD" the module's own), mode and flag ask nothing of our panels.
    bool LoadPACPanel(T_WidgetContainer* parent, const T_LStringW& key, const T_LStringW& group = L"STD",
                      int mode = 0, bool flag = false);
    // The same for a component: owner is the module's process name, className the view's.
    bool CreatePACPanel(T_WidgetContainer* parent, const T_LStringW& owner, const T_LStringW& key, const T_LStringW& className,
                        const T_LStringW& group = L"STD", int mode = 0, bool flag = false) {
        (void)owner;
        (void)className;
        return LoadPACPanel(parent, key, group, mode, flag);
    }
    T_TabContainer* CreateTabContainer(T_WidgetContainer* parent, int id);
    T_Panel* CreatePanel(T_WidgetContainer* parent, int id);
    // Registers a handler on a widget for (event type, event id); the token removes it again, -1
    // without a widget.
    int CreateListener(T_Widget* widget, AT_EventType type, int id, T_EventHandler handler);
    // A picture viewer as a child of parent (not yet in its layout).
    T_PictureViewer* CreatePictureViewer(T_WidgetContainer* parent, int id);
    // An empty picture list, to be created with its size before pictures are loaded.
    std::unique_ptr<T_PictureList> CreatePictureList();
    // A picture list of width x height pictures loaded by key in this order (an entry's or row's
    // picture index is its key's place); null when it could not be created.
    std::unique_ptr<T_PictureList> CreatePictureList(int width, int height, const std::vector<const wchar_t*>& keys);
};

T_TUIFactory& TGetTUIFactory();

// What a tab-change event tells: the page chosen, counted from 1.
class T_TabNotifyInfo {
public:
    explicit T_TabNotifyInfo(const T_Event& e) : m_page(e.tab) {}
    int GetPageNbr() const { return m_page; }
private:
    int m_page;
};
