#pragma once
#include "host/qt/QtRenderer.h"
#include <QMainWindow>
#include <vector>

class QAction;
class QDockWidget;
class QLabel;
class QScrollArea;
class QGridLayout;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// Makes the peer of one headless widget as a child of parent (the peer's own children are
// made by the renderer).
std::unique_ptr<T_QtPeer> CreatePeer(T_QtRenderer& r, T_Widget& w, QWidget* parent);

// The least size of a widget from its panel attributes (width in characters, height in lines).
void ApplyPanelSize(T_Widget& model, QWidget* w);
// A caption's least width after its text changed: its panel's, never less than the text needs.
void KeepCaptionWhole(QWidget* w);

// Whether a widget wants the room its row or column offers (lists, trees, fields, pages).
bool ExpandsHorizontally(const T_Widget& w);
bool ExpandsVertically(const T_Widget& w);

// A container: its children in a grid as the headless layout places them; children the
// layout does not place follow below, one per row.
class T_ContainerPeer : public T_QtPeer {
public:
    T_ContainerPeer(T_QtRenderer& r, T_Widget* model, QWidget* widget, QWidget* container = nullptr);
    QWidget* Container() const override { return m_container; }
    void Sync() override;
protected:
    void Relayout();
    struct Placement {
        QWidget* widget;
        int row, col, rowSpan, colSpan, align;
        bool operator==(const Placement&) const = default;
    };
    QPointer<QWidget> m_container;
    QPointer<QGridLayout> m_grid;
    std::vector<Placement> m_applied;
    std::vector<int> m_appliedStretch;
    bool m_enabledSeen = true, m_readOnlySeen = false;
};

class T_QtMainWindow;

// The host's window: menu bar and tool bar from the headless ones, status bar, title,
// navigation bars docked on the left, everything else in the middle.
class T_MainWindowPeer : public T_QtPeer {
public:
    T_MainWindowPeer(T_QtRenderer& r, T_MainWindow* model);
    ~T_MainWindowPeer() override;
    QMainWindow* Window() const;
    QWidget* Container() const override;
    void Sync() override;
    // Asks the command target which commands are enabled now (the menus do when they open).
    void RefreshCommands(bool toolBarOnly = false);
    void RefreshChecks();
    // The window moved or was resized by the user.
    void GeometryChanged();
    // The user dragged the navigation's edge.
    void NavigationResized();
    // A tree in the navigation needs extra pixels to show its labels whole.
    void FitNavigation(QWidget* tree, int extra);
    // The shown page needs more room than it has: a widened navigation gives it back.
    void GiveRoomToPage();
    std::function<void()> onClosed;
    // Asked when the window is to close; false keeps it open.
    std::function<bool()> canClose;
    void CloseCancelled();
    // The title names the record shown and marks unsaved edits.
    void ShowDocument(const QString& record, bool modified);
    // The status bar: whether the user holds the edit access (always shown), and short news.
    void ShowAccess(const QString& text);
    void ShowMessage(const QString& text);
private:
    void ApplyTitle();
    void Relayout();
    void BuildMenus();
    void AddMenuItems(QMenu* menu, const std::vector<T_MenuItem>& items);
    QAction* MakeAction(const T_MenuItem& item, QObject* owner, bool withShortcut);
    void AddMnemonics(QWidget* menu);
    void AddAbout();
    bool Offered(const T_MenuItem& item) const;
    T_MainWindow* Main() const { return static_cast<T_MainWindow*>(m_model); }
    QPointer<T_QtMainWindow> m_window;
    QPointer<QWidget> m_central;
    QPointer<QVBoxLayout> m_centralLayout;
    QPointer<QToolBar> m_toolBar;
    std::vector<QPointer<QDockWidget>> m_docks;
    int m_navigationApplied = 0;
    int m_navigationFitted = 0;  // the width the program gave the navigation for its tree
    int m_navigationBase = 0;    // the navigation's own width, which it never goes below
    int PageSpare() const;
    QScrollArea* PageArea() const;
    std::vector<QPointer<QMenu>> m_menus;
    std::vector<std::pair<QPointer<QAction>, int>> m_actions;
    std::string m_menuSignature;
    std::vector<QWidget*> m_placed;
    bool m_closing = false;
    QString m_record;
    bool m_modified = false;
    QPointer<QLabel> m_access;
    uint64_t m_statusSeen = 0;
};

class T_TreePeer : public T_QtPeer {
public:
    T_TreePeer(T_QtRenderer& r, T_TreeView* model, QWidget* parent);
    void Sync() override;
    QTreeWidget* Tree() const;
    // The headless item a Qt item shows, null when it is no longer in the tree.
    T_TreeItem* ItemOf(QTreeWidgetItem* q) const;
    QTreeWidgetItem* QtItemOf(const T_TreeItem* item) const;
private:
    T_TreeView* View() const { return static_cast<T_TreeView*>(m_model); }
    void SyncItems(QTreeWidgetItem* parent, const std::vector<std::unique_ptr<T_TreeItem>>& items, bool top);
    void SyncItem(QTreeWidgetItem* q, T_TreeItem& item);
    // Asks for the room the shown labels need beyond the tree's width.
    void WantRoom();
    bool Contains(const T_TreeItem* p) const;
    std::map<const T_TreeItem*, QTreeWidgetItem*> m_items;
    // What the last full read saw: a re-read after a gesture that finds all of it unchanged
    // leaves the Qt items alone (a tree of thousands of open items would be walked each time).
    uint64_t m_revision = 0;
    const T_TreeItem* m_selectedSeen = nullptr;
    const T_PictureList* m_picturesSeen = nullptr;
    bool m_inputSeen = false;
    bool m_read = false;
};
