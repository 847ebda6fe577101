#pragma once
#include "platform/runtime/ClassIdentity.h"
#include "platform/widgets/Event.h"
#include <memory>
#include <vector>
#include <functional>

class T_GridLayout;
class T_PopupMenu;

// Told of every state change so that a rendering (the desktop) can keep its peer in step.
class IWidgetObserver {
public:
    virtual ~IWidgetObserver() = default;
    virtual void WidgetChanged(T_Widget& w) = 0;
    virtual void WidgetDestroyed(T_Widget& w) = 0;
    virtual void ChildAdded(T_Widget& parent, T_Widget& child) = 0;
};

// A node of the headless widget tree. It holds all state; views and tests use only this tree.
class T_Widget {
    PX_CLASS_ROOT(T_Widget)
public:
    T_Widget(T_Widget* parent, int id);
    virtual ~T_Widget();
    T_Widget(const T_Widget&) = delete;
    T_Widget& operator=(const T_Widget&) = delete;

    int GetId() const { return m_id; }
    T_Widget* GetParent() const { return m_parent; }
    const std::vector<std::unique_ptr<T_Widget>>& GetChildren() const { return m_children; }
    // Takes a new child over; returns it typed.
    template <class W> W* AddChild(std::unique_ptr<W> w) {
        W* raw = w.get();
        AdoptChild(std::move(w));
        return raw;
    }
    void RemoveChild(T_Widget* child);

    // Finds a widget by id below this one (depth first, this one included).
    T_Widget* FindById(int id);
    template <class W> W* Find(int id) { return dynamic_cast<W*>(FindById(id)); }
    T_Widget* GetRoot();
    bool IsAncestorOf(const T_Widget* w) const;

    const T_LStringW& GetName() const { return m_name; }
    void SetName(const T_LStringW& n) { m_name = n; Changed(); }
    const T_LStringW& GetText() const { return m_text; }
    virtual void SetText(const T_LStringW& t);
    const T_LStringW& GetCaptionKey() const { return m_captionKey; }
    void SetCaptionKey(const T_LStringW& k) { m_captionKey = k; }

    bool IsVisible() const { return m_visible; }
    // Shown on screen: this one and every ancestor visible.
    bool IsShown() const;
    void SetVisible(bool v);
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool e);
    bool IsReadOnly() const { return m_readOnly; }
    virtual void SetReadOnly(bool r);
    // A widget takes input when it and all its ancestors are enabled and it is not read-only.
    bool AcceptsInput() const;

    void SetFocus();
    bool HasFocus() const { return s_focused == this; }
    static T_Widget* GetFocused() { return s_focused; }
    // Text typed into the widget that it has not taken yet (the user is still in the field).
    virtual bool HasPendingInput() const { return false; }
    // Takes the pending input as leaving the widget would; false when the widget refused it.
    virtual bool FinishTyping() { return true; }

    // Command bound to the widget (push buttons, menu entries); 0 for none.
    int GetCommandId() const { return m_commandId; }
    void SetCommandId(int id) { m_commandId = id; }

    // Layout of the children (containers); owned.
    T_GridLayout* GetLayout() const { return m_layout.get(); }
    void SetLayout(std::unique_ptr<T_GridLayout> l);

    // Context menu offered on a right click; owned.
    T_PopupMenu* GetContextMenu() const { return m_contextMenu.get(); }
    void SetContextMenu(std::unique_ptr<T_PopupMenu> m);
    // Gesture: the user asks for the context menu; raises EV_CONTEXTMENU and runs the menu.
    int OpenContextMenu(const T_ContextMenuNotifyInfo& at = {});

    // Listeners for (type, id); id -1 listens to every id of that type.
    int AddListener(int type, int id, T_EventHandler h);
    void RemoveListener(int token);
    // Raises an event here: runs this widget's listeners, then bubbles to the ancestors until
    // one marks it processed.
    void HandleEvent(T_Event& e);
    // Raises a notify or a request event of this widget; a request returns false when blocked.
    void RaiseNotify(int id);
    bool RaiseRequest(int id);

    // Asks the rendering to paint the widget again (its state is unchanged).
    void Redraw(bool erase = false) { (void)erase; Changed(); }

    void SetObserver(IWidgetObserver* o) { m_observer = o; }
    IWidgetObserver* GetObserver() const;
    // Expires when the widget is destroyed: whoever keeps a widget's address (a view's listener
    // registrations) checks it before touching the widget again.
    std::weak_ptr<const void> Lifetime() const { return m_lifetime; }

    // Extra creation values a panel resource gives (width, height, style); kept for the rendering.
    int width = 0;
    int height = 0;

protected:
    void Changed();
    void AdoptChild(std::unique_ptr<T_Widget> w);
    bool RunListeners(T_Event& e);
    // Gestures need the widget to take input; a disabled widget ignores the user.
    bool UserMayAct() const { return AcceptsInput() && IsShown(); }

private:
    struct Listener { int token; int type; int id; T_EventHandler handler; };
    int m_id;
    T_Widget* m_parent;
    std::vector<std::unique_ptr<T_Widget>> m_children;
    std::vector<Listener> m_listeners;
    int m_nextToken = 1;
    T_LStringW m_name, m_text, m_captionKey;
    bool m_visible = true, m_enabled = true, m_readOnly = false;
    int m_commandId = 0;
    std::unique_ptr<T_GridLayout> m_layout;
    std::unique_ptr<T_PopupMenu> m_contextMenu;
    IWidgetObserver* m_observer = nullptr;
    std::shared_ptr<const void> m_lifetime = std::make_shared<char>(0);
    static T_Widget* s_focused;
    friend class T_FocusKeeper;
};

// Gives the focus back, when it goes out of scope, to the widget that had it when it was made
// (a modal dialog took the focus meanwhile). A widget destroyed meanwhile gets nothing.
class T_FocusKeeper {
public:
    T_FocusKeeper();
    ~T_FocusKeeper();
    T_FocusKeeper(const T_FocusKeeper&) = delete;
    T_FocusKeeper& operator=(const T_FocusKeeper&) = delete;
private:
    friend class T_Widget;
    T_Widget* m_widget;
};

// A widget that holds others; views are created on containers.
class T_WidgetContainer : public T_Widget {
    PX_CLASS(T_WidgetContainer)
public:
    using T_Widget::T_Widget;
};

// Receives the commands that buttons and menus issue; the framework installs one.
class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;
    virtual bool IsCommandEnabled(int id) = 0;
    // The command's enabling as a click on that widget would find it (the widget's own
    // component answers first); a button bound to a command shows it.
    virtual bool IsCommandEnabledAt(const T_Widget*, int id) { return IsCommandEnabled(id); }
    virtual bool ExecuteCommand(int id) = 0;
    static ICommandTarget* Active();
    static void SetActive(ICommandTarget* t);
};
