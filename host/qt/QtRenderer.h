#pragma once
#include "platform/widgets/MainWindow.h"
#include "platform/widgets/Widgets.h"
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

class QMainWindow;
class T_QtPeer;

inline QString ToQt(const T_LStringW& s) { return QString::fromStdWString(s); }
inline T_LStringW FromQt(const QString& s) { return T_LStringW::ValidCodePoints(s.toStdWString()); }
// Where a window's frame goes to lie on the room of its screen: moved in as far as it must, its
// left and top edges kept in sight where it is larger than the room.
inline QPoint OntoRoom(const QRect& frame, const QRect& room) {
    return {std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
            std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()))};
}

// Gives every headless widget a Qt peer and keeps both in step. The headless tree is the truth:
// headless changes mark the peer, which is brought up to date on the next flush; a user's
// gesture on a Qt widget calls the gesture function of its headless widget, and then the peer
// is brought back to the headless state (which undoes what the headless side refused).
class T_QtRenderer : public QObject, public IWidgetObserver {
public:
    T_QtRenderer();
    ~T_QtRenderer() override;

    // The main window: a QMainWindow with menu bar, tool bar, status bar, its navigation bars
    // docked on the left and the client area in the middle.
    QMainWindow* AttachMainWindow(T_MainWindow& window);
    // Any other root (a dialog window): its body, a child of parent. onChanged runs when the
    // root itself changed (a dialog's view asked to close it).
    QWidget* AttachRoot(T_Widget& root, QWidget* parent, std::function<void()> onChanged = {});
    // Forgets a root and its peers; the Qt widgets go with their Qt parent.
    void DetachRoot(T_Widget& root);

    QWidget* PeerOf(const T_Widget* w) const;
    T_Widget* ModelOf(const QWidget* w) const;
    // Brings every marked peer up to date now (tests call it after headless changes).
    void Flush();
    // Shown buttons bound to a command take the command's enabling again (after every gesture
    // and command: what the command depends on may have changed).
    void RefreshCommandButtons();
    bool IsSyncing() const { return m_syncing > 0; }

    // Runs a user's gesture on the headless widget of origin, then brings the peers up to date,
    // the wait cursor on meanwhile (waitCursor false: a drag's moves, which would flicker).
    void Gesture(T_Widget* origin, const std::function<void()>& gesture, bool waitCursor = true);
    // Counts the user's gestures: what one gesture shows twice, the driver shows once.
    int GestureSerial() const { return m_gestureSerial; }
    bool InGesture() const { return m_gestureDepth > 0; }
    // Runs after every gesture (the desktop refreshes the tool bar's enabling).
    std::function<void()> afterGesture;
    // Asked before a user's choice in a tree, list or tab container changes what is shown;
    // false keeps what was chosen.
    std::function<bool(T_Widget* chooser)> beforeNavigation;
    // The user typed into a field that takes no input (a read-only page).
    std::function<void()> readOnlyTyped;
    // A tree whose labels are wider than its room by extra pixels (the navigation may widen).
    std::function<void(QWidget* tree, int extra)> treeWantsRoom;

    QIcon Icon(const T_LStringW& pictureKey);
    // A picture given as a file path or as a resource key; empty when there is none.
    QString PictureFile(const T_LStringW& source);

    // IWidgetObserver
    void WidgetChanged(T_Widget& w) override;
    void WidgetDestroyed(T_Widget& w) override;
    void ChildAdded(T_Widget& parent, T_Widget& child) override;

    // Used by the peers.
    void MarkDirty(T_Widget* w);
    T_QtPeer* FindPeer(const T_Widget* w) const;
    void RegisterPeer(std::unique_ptr<T_QtPeer> peer);

private:
    T_QtPeer* Build(T_Widget& w, QWidget* parent);
    void BuildChildren(T_Widget& w);
    void Forget(T_Widget& w);
    void ScheduleFlush();
    bool OnGuiThread() const;

    std::unordered_map<const T_Widget*, std::unique_ptr<T_QtPeer>> m_peers;
    std::set<T_Widget*> m_dirty;
    std::set<T_Widget*> m_roots;
    std::map<T_Widget*, std::function<void()>> m_rootChanged;
    std::map<T_LStringW, QIcon> m_icons;
    int m_syncing = 0;
    int m_gestureSerial = 0, m_gestureDepth = 0;
    bool m_flushScheduled = false;
};

// A peer: the Qt widget of one headless widget.
class T_QtPeer : public QObject {
public:
    T_QtPeer(T_QtRenderer& r, T_Widget* model) : m_r(r), m_model(model) {}
    ~T_QtPeer() override;
    T_Widget* Model() const { return m_model; }
    QWidget* Widget() const { return m_widget; }
    // A peer that follows a command's enabling takes it again.
    virtual void RefreshCommand() {}
    // Where the peers of the children are placed.
    virtual QWidget* Container() const { return m_widget; }
    // Tab containers and split bars place and show their children themselves.
    virtual bool PlacesChildren() const { return false; }
    // Brings the Qt widget up to the headless state.
    virtual void Sync();
    // Whether the tab container or split bar above places this peer itself.
    bool placedByParent = false;
    // The visibility last seen on the headless side (a change re-lays out the ancestors).
    bool seenVisible = true;
    // A hidden widget's children get their Qt widgets when it is first shown: a start then
    // builds only what the first window shows.
    bool childrenDeferred = false;
    // Marked only to be read again after a gesture, nothing said about it (trees: a change in
    // place shows in their items' revision).
    bool rereadOnly = false;
    void ForgetModel() { m_model = nullptr; }

protected:
    void SetWidget(QWidget* w);
    bool eventFilter(QObject* o, QEvent* e) override;
    void Gesture(const std::function<void()>& f, bool waitCursor = true) {
        if (m_model && !m_r.IsSyncing()) m_r.Gesture(m_model, f, waitCursor);
    }
    bool Quiet() const { return !m_model || m_r.IsSyncing(); }
    // Before the user's choice on this peer changes what is shown: false when the user stays,
    // and the peer shows what its headless widget still has chosen.
    bool MayLeave();
    T_QtRenderer& m_r;
    T_Widget* m_model;
    QPointer<QWidget> m_widget;
    int m_sizeWidth = 0, m_sizeHeight = 0;
};
