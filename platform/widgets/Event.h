#pragma once
#include "platform/runtime/String.h"
#include <cstdint>
#include <functional>

class T_Widget;

// Event types as the widget library numbers them; a listener is registered for one.
enum : int { EVT_NOTIFY = 3, EVT_REQUEST = 4 };
using AT_EventType = int;

// The second form some components listen to for the same gestures: the event type 5 for focus,
// and the ids below. Gestures raise both forms.
enum : int { EVT_FOCUS = 5 };
// Raised at a widget just before a user's gesture changes what it holds, with the id of the
// notify that follows: whoever compares with what was shown takes it while it still shows that.
enum : int { EVT_BEFORE_CHANGE = 6 };
enum T_ClassicEventId : int {
    EVC_FOCUS = 301,            // type 5: an input field gained the focus
    EVC_BUTTON = 12001,         // type 3: a push button was clicked
    EVC_LIST = 3002,            // type 3: a list notification; key holds its code:
    EVC_LIST_DBLCLICK = 3001,   //   a double click on a row
    EVC_LIST_SELECT = 3002,     //   a row was selected
    EVC_CONTEXTMENU = 800,      // type 3: the context menu was asked for
    EVC_TABCHANGE = 6001,       // type 4 before, type 3 after a page change
    EVC_TREE_CLICK = 4001,      // type 3: a tree node was clicked; item holds the node
    EVC_GRID_DBLCLICK = 11008,  // type 4: a grid cell was double-clicked
    EVC_GRID_CANDELETE = 11005, // type 4: a cell's content is to be deleted; blocking keeps it
    EVC_GRID_STARTSEL = 11006,  // type 4: a selection is to start at row; blocking refuses it
    EVC_GRID_ACTIVATE = 11006,  // type 3: enter was pressed on a row
    EVC_GRID_BUTTON = 11002,    // type 3: a cell's choose button was pressed or its check box
                                //   clicked; text holds the cell's
    EVC_GRID_CHANGE = 11003,    // type 4: a cell is to take text; blocking keeps what it held
    EVC_GRID_VALIDATE = 11009,  // type 4: an edit ends; key 1 when the cell's choose button ended
                                //   it. Blocking drops the edit without a check.
    EVC_LIST_BACKGROUND = 3002, // type 4: a list asks for a row's background; colour holds the one
                                //   it would use (0 its own), a listener may set another
};

// Event ids the gestures raise. Components use ids from 1000 up for their own events.
enum T_EventId : int {
    EV_CLICKED = 1,
    EV_DBLCLICKED = 2,
    EV_SELCHANGED = 3,
    EV_TEXTCHANGED = 4,      // every keystroke
    EV_EDITFINISHED = 5,     // the field lost focus or the user pressed enter
    EV_CHECKCHANGED = 6,
    EV_TABCHANGE = 7,        // request before, notify after the active tab changes
    EV_CONTEXTMENU = 8,
    EV_FOCUSIN = 9,
    EV_ITEMEXPANDED = 10,
    EV_COMBOCHANGED = 11,
    EV_SORTCHANGED = 12,
    EV_CELLCHANGED = 13,     // a list or grid cell was edited in place
    EV_ITEMACTIVATED = 14,   // enter or double click on a row: the second form of a double click
    EV_KEYPRESSED = 15,
    EV_INPUTREFUSED = 16,    // a field refused what the user typed; text holds it
};

// A point on the screen in pixels; a point not given leaves the place to the pointer.
struct T_ScreenPoint {
    int x = 0, y = 0;
    bool given = false;
};

// What a context-menu notification carries: where on the screen the user asked for the menu
// (a request of the keyboard's menu key or of a test's gesture gives no point).
class T_ContextMenuNotifyInfo {
public:
    T_ContextMenuNotifyInfo() = default;
    T_ContextMenuNotifyInfo(int x, int y) : m_pos{x, y, true} {}
    const T_ScreenPoint& GetScreenPos() const { return m_pos; }
private:
    T_ScreenPoint m_pos;
};

// One event: raised at a widget, handled by its listeners, bubbled to its ancestors until a
// listener marks it processed. A request event can be blocked to refuse what it asks.
class T_Event {
public:
    T_Event(int type, int id, T_Widget* source) : m_type(type), m_id(id), m_source(source) {}
    virtual ~T_Event() = default;
    int GetType() const { return m_type; }
    int GetId() const { return m_id; }
    T_Widget* GetSource() const { return m_source; }
    bool IsProcessed() const { return m_processed; }
    void SetProcessed(bool p = true) { m_processed = p; }
    bool IsRequest() const { return m_type == EVT_REQUEST; }
    // The page of a tab change, counted from 1.
    int GetPageNbr() const { return tab; }

    // Payload of the gesture: row, column, tab, item, text as the event id gives them.
    int row = -1;
    int column = -1;
    int tab = -1;
    void* item = nullptr;
    T_LStringW text;
    int key = 0;
    uint32_t colour = 0;  // 0xRRGGBB
    // A context-menu event's place.
    T_ContextMenuNotifyInfo contextMenu;
    // Set by the first (innermost) view that counted this change as an unsaved edit.
    bool changeCounted = false;

protected:
    int m_type;
    int m_id;
    T_Widget* m_source;
    bool m_processed = false;
};

class T_NotifyEvent : public T_Event {
public:
    T_NotifyEvent(T_Widget* source, int id) : T_Event(EVT_NOTIFY, id, source) {}
};

class T_RequestEvent : public T_Event {
public:
    T_RequestEvent(T_Widget* source, int id) : T_Event(EVT_REQUEST, id, source) {}
    void BlockEvent() { m_blocked = true; }
    bool IsEventBlocked() const { return m_blocked; }
private:
    bool m_blocked = false;
};

using T_EventHandler = std::function<void(T_Event&)>;
// What a listener runs, as the widget factory takes it.
using T_TCallBackHandler = T_EventHandler;
