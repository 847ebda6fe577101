#pragma once
#include "host/qt/Desktop.h"
#include "host/qt/QtPeers.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/Children.h"
#include "platform/business/shell/ExpListItemData.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/testsupport/TestEnvironment.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/Widgets.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <condition_variable>
#include <cwchar>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

// What the desktop tests share: the application, the user at the keyboard while a modal loop
// runs, and the program started on a fresh demo database.

// A file's whole content as its bytes (empty when it cannot be read).
inline std::string FileContent(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline QApplication& App() {
    // These tests never need a display (CTest's environment may not reach the program).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pexum_host_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        T_Desktop::PrepareApplication();
        return a;
    }();
    return *app;
}

inline void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Runs steps one after the other while a modal loop runs (the test's user at the keyboard).
// Each step gets the active modal or popup widget; a step that returns false is tried again.
class T_User : public QObject {
public:
    using Step = std::function<bool(QWidget*)>;
    // ticks: how many turns of 30 ms the user waits for the steps (work that takes long under the
    // sanitizers waits longer).
    explicit T_User(std::vector<Step> steps, int ticks = 300) : m_steps(std::move(steps)), m_limit(ticks) {
        connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
        m_timer.start(30);
    }
    bool Done() const { return m_next >= m_steps.size(); }
private:
    void Tick() {
        if (Done() || ++m_ticks > m_limit) {
            m_timer.stop();
            // Nobody answers a modal that is still open: close it, so that a failing test ends.
            if (!Done())
                if (QWidget* m = QApplication::activeModalWidget()) QTest::keyClick(m, Qt::Key_Escape);
            return;
        }
        QWidget* w = QApplication::activePopupWidget();
        if (!w) w = QApplication::activeModalWidget();
        if (!w) return;
        if (m_steps[m_next](w)) ++m_next;
    }
    std::vector<Step> m_steps;
    size_t m_next = 0;
    int m_ticks = 0;
    int m_limit;
    QTimer m_timer;
};

// Work held on its thread until the user has seen what the test waits for (ten seconds at most,
// so a dialog never shown cannot hang the run); once released, nothing waits any more.
class T_Hold {
public:
    void Wait() {
        std::unique_lock<std::mutex> l(m_mutex);
        m_changed.wait_for(l, std::chrono::seconds(10), [this] { return m_released; });
        m_released = true;
    }
    void Release() {
        std::lock_guard<std::mutex> l(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
};

// Waits, handling events, until done() or a generous deadline; asleep while no event comes (a
// processEvents with a time spins and takes a core from the fill's thread).
inline bool Until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    QTimer wecker;
    wecker.start(50);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Settle();
    return true;
}

// The user presses button in a message box; text gets what it said.
inline T_User::Step Press(QMessageBox::StandardButton button, QString* text) {
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(button)) return false;
        *text = box->text();
        box->button(button)->click();
        return true;
    };
}

// The user answers the unsaved-edits question: a button, or escape.
inline T_User::Step Answer(QMessageBox::StandardButton button, bool* asked, bool* defaultYes = nullptr) {
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        *asked = box->text() == ToQt(TGetResource().GetText(L"TAF_AENDERUNGEN_SPEICHERN")) && box->button(QMessageBox::Cancel);
        if (defaultYes) *defaultYes = box->defaultButton() == box->button(QMessageBox::Yes);
        // Another box than the question (it lacks the button): escape, which the test sees.
        if (button == QMessageBox::Escape || !box->button(button)) QTest::keyClick(box, Qt::Key_Escape);
        else box->button(button)->click();
        return true;
    };
}

// The user leaves a dialog with Escape; the question whether to drop what was typed is
// answered no. Only a question of that dialog, and only while it lives: a box the test opens
// after the dialog has gone (a delete's question in the next dialog) is not this answer's.
inline void EscapeAndDrop(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Escape);
    QTimer::singleShot(300, w, [w] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->parentWidget() && box->parentWidget()->window() == w->window()) box->reject();
    });
}

// The shown list (not a tree) of a widget: the page's on the right, or a dialog's.
inline QTreeView* ShownList(QWidget* in) {
    for (QTreeView* v : in->findChildren<QTreeView*>())
        if (v->isVisible() && !qobject_cast<QTreeWidget*>(v)) return v;
    return nullptr;
}

// The shown list of the editor headed by these columns.
inline QTreeView* ListHeaded(QWidget* in, const QStringList& heads) {
    for (QTreeView* v : in->findChildren<QTreeView*>()) {
        if (!v->isVisible() || !v->model() || qobject_cast<QTreeWidget*>(v) || v->model()->columnCount() < heads.size()) continue;
        bool same = true;
        for (int c = 0; c < heads.size() && same; ++c) same = v->model()->headerData(c, Qt::Horizontal).toString() == heads[c];
        if (same) return v;
    }
    return nullptr;
}

// The command ids of the menu a right-click at that point of the list (or tree, or grid) opens, separators as 0;
// none when no menu opens.
// With texts, the entries' texts as the menu shows them (a separator's empty).
inline std::optional<std::vector<int>> RightClickMenuAt(QAbstractItemView* list, QPoint at, std::vector<QString>* texts = nullptr) {
    std::vector<int> ids;
    bool opened = false;
    T_User user({[&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) return false;
        opened = true;
        for (QAction* a : menu->actions()) {
            ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
            if (texts) texts->push_back(a->isSeparator() ? QString() : a->text());
        }
        menu->close();
        return true;
    }});
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &e);
    Settle();
    // A list that opens no menu leaves nothing to answer; a few turns are enough to tell.
    for (int i = 0; i < 20 && !opened; ++i) Settle();
    if (!opened) return std::nullopt;
    return ids;
}

// The user clicks a list's row.
inline void ClickRow(QTreeView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    Settle();
}

// The shown push buttons of a widget that are enabled.
inline std::set<QPushButton*> EnabledButtons(QWidget* in) {
    std::set<QPushButton*> on;
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled()) on.insert(b);
    return on;
}

// The buttons of in that a click on a list's row turns on.
inline std::vector<QPushButton*> ButtonsTurnedOnByClick(QWidget* in, QTreeView* list, int row) {
    const std::set<QPushButton*> before = EnabledButtons(in);
    ClickRow(list, row);
    std::vector<QPushButton*> turnedOn;
    for (QPushButton* b : EnabledButtons(in))
        if (!before.count(b)) turnedOn.push_back(b);
    return turnedOn;
}

// The first row with a column reading text; -1 when none has.
inline int RowOf(QTreeView* list, const QString& text) {
    QAbstractItemModel* m = list ? list->model() : nullptr;
    for (int r = 0; m && r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == text) return r;
    return -1;
}

// The user presses a dialog's OK (escape, and a failure, where it has none).
inline void ClickOk(QWidget* dlg) {
    for (QDialogButtonBox* box : dlg->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) {
                b->click();
                return;
            }
    ADD_FAILURE() << "no OK in " << dlg->windowTitle().toStdString();
    QTest::keyClick(dlg, Qt::Key_Escape);
}

// The shown line edits of a dialog, top to bottom.
inline std::vector<QLineEdit*> ShownEdits(QWidget* dlg) {
    std::vector<QLineEdit*> edits;
    for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
        if (e->isVisible()) edits.push_back(e);
    std::sort(edits.begin(), edits.end(), [dlg](QLineEdit* a, QLineEdit* b) {
        return a->mapTo(dlg, QPoint()).y() < b->mapTo(dlg, QPoint()).y();
    });
    return edits;
}
inline void TypeInto(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    else QTest::keyClicks(e, text);
}
// In the dialog of that many shown line edits (top to bottom), the user does what type does with
// them and presses OK.
inline T_User::Step TypeAndOk(size_t count, std::function<void(const std::vector<QLineEdit*>&)> type) {
    return [count, type](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
        auto edits = ShownEdits(dlg);
        if (edits.size() != count) return false;
        type(edits);
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    };
}

// A chooser opened before anything is chosen (from the dialog *on*): the user presses OK without
// choosing, answers what that tells, and in the chooser still open chooses with choose (which
// returns the row) and confirms. What the chooser showed is kept for the checks.
struct T_FirstChoice {
    QPointer<QDialog> chooser;
    int rows = 0;
    QStringList selected;
    bool told = false, stayed = false;
    std::vector<T_User::Step> Steps(QPointer<QDialog>* on, std::function<int(QTreeView*)> choose) {
        auto dialog = [](QWidget* w) { return qobject_cast<QMessageBox*>(w) ? nullptr : qobject_cast<QDialog*>(w); };
        return {[this, on, dialog](QWidget* w) {
                    QDialog* dlg = dialog(w);
                    QTreeView* list = dlg && dlg != *on ? dlg->findChild<QTreeView*>() : nullptr;
                    if (!list || !list->isVisible()) return false;
                    chooser = dlg;
                    rows = list->model()->rowCount();
                    for (const QModelIndex& i : list->selectionModel()->selectedRows(0)) selected << i.data().toString();
                    QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                    return true;
                },
                [this](QWidget* w) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    if (!box) return false;
                    told = box->text() == ToQt(TGetResource().GetText(L"TST_MSG_EINTRAG_WAEHLEN"));
                    QTest::keyClick(box, Qt::Key_Return);
                    return true;
                },
                [this, on, dialog, choose](QWidget* w) {
                    QDialog* dlg = dialog(w);
                    if (!dlg || dlg == *on) return false;
                    stayed = dlg == chooser;
                    QTreeView* list = dlg->findChild<QTreeView*>();
                    const int r = list ? choose(list) : -1;
                    EXPECT_GE(r, 0);
                    if (r >= 0) ClickRow(list, r);
                    QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                    return true;
                }};
    }
    // The chooser listed rows, selected none, asked for one on OK and stayed open.
    void Expect() const {
        EXPECT_GE(rows, 2) << "the chooser lists its rows";
        EXPECT_EQ(selected, QStringList{}) << "nothing chosen yet: no row selected";
        EXPECT_TRUE(told) << "an OK without a row asks for one";
        EXPECT_TRUE(stayed) << "and keeps the chooser open";
    }
};

// In a context menu the user takes the command's entry (a failure, and the menu closed, where
// it has none).
inline T_User::Step TakeMenuCommand(int id) {
    return [id](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) return false;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->data().toInt() == id) {
                EXPECT_TRUE(a->isEnabled()) << "command " << id << " is offered";
                // As a click on the entry: the menu closes with it chosen.
                menu->setActiveAction(a);
                QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
                return true;
            }
        ADD_FAILURE() << "no command " << id << " in the menu";
        menu->close();
        return true;
    };
}

// The dialog a step gets; null for a message box.
inline QDialog* ComponentDialog(QWidget* w) { return qobject_cast<QMessageBox*>(w) ? nullptr : qobject_cast<QDialog*>(w); }

// The user closes that dialog, with OK or with Escape; look (when given) reads it before.
inline T_User::Step CloseIn(const QPointer<QDialog>* on, bool ok, std::function<void(QDialog*)> look = {}) {
    return [on, ok, look](QWidget* w) {
        QDialog* dlg = ComponentDialog(w);
        if (!dlg || dlg != *on) return false;
        if (look) look(dlg);
        if (ok) QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        else QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    };
}

// Whatever a step left open is closed.
inline void CloseModals() {
    for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        Settle();
    }
}

// A walk's watch: a window nobody answers (one the walk did not expect) is handed to noted and
// escaped once it has stood for ticks looks, so the walk goes on instead of hanging.
class T_Watch {
public:
    T_Watch(int everyMs, int ticks, std::function<void(QWidget*)> noted = {}) : m_ticks(ticks), m_noted(std::move(noted)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (m != m_open) m_open = m, m_since = 0;
            else if (m && ++m_since > m_ticks) {
                if (m_noted) m_noted(m);
                QTest::keyClick(m, Qt::Key_Escape);
            }
        });
        m_timer.start(everyMs);
    }
    // While the walk itself works in a window, the watch looks away.
    void Pause() { m_timer.stop(); }
    void Resume() {
        m_open = nullptr;
        m_since = 0;
        m_timer.start();
    }
private:
    QPointer<QWidget> m_open;
    int m_since = 0;
    int m_ticks;
    std::function<void(QWidget*)> m_noted;
    QTimer m_timer;
};

// The window's menu entry of a command (its menus asked to fill first); null when none.
inline QAction* MenuAction(QMainWindow* window, int id) {
    for (QMenu* m : window->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    for (QAction* a : window->findChildren<QAction*>())
        if (a->data().toInt() == id && !a->menu()) return a;
    return nullptr;
}

template <class W> W* FindWidget(T_Widget& root, const std::function<bool(W&)>& pred = {}) {
    if (auto* w = dynamic_cast<W*>(&root); w && (!pred || pred(*w))) return w;
    for (const auto& c : root.GetChildren())
        if (W* f = FindWidget<W>(*c, pred)) return f;
    return nullptr;
}

// Every node of the selection tree, in the order the tree shows them.
inline std::vector<T_TreeItem*> AllNodes(T_TreeView& tree) {
    std::vector<T_TreeItem*> nodes;
    std::function<void(T_TreeItem&)> walk = [&](T_TreeItem& i) {
        nodes.push_back(&i);
        for (const auto& c : i.GetChildren()) walk(*c);
    };
    for (const auto& r : tree.GetRoots()) walk(*r);
    return nodes;
}

inline void ForEachWidget(T_Widget& root, const std::function<void(T_Widget&)>& f) {
    f(root);
    for (const auto& c : root.GetChildren()) ForEachWidget(*c, f);
}

// The active driver for one test, given back afterwards.
class T_DriverScope {
public:
    explicit T_DriverScope(T_ModalDriver* d) : m_previous(&T_ModalDriver::Active()) { T_ModalDriver::SetActive(d); }
    ~T_DriverScope() { T_ModalDriver::SetActive(m_previous); }
private:
    T_ModalDriver* m_previous;
};

class T_FakeTarget : public ICommandTarget {
public:
    std::set<int> enabled;
    std::vector<int> executed;
    bool IsCommandEnabled(int id) override { return enabled.count(id) != 0; }
    bool ExecuteCommand(int id) override {
        if (!IsCommandEnabled(id)) return false;
        executed.push_back(id);
        return true;
    }
};


// Widget peers on a tree of their own.
class QtPeers : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        env = std::make_unique<T_TestEnvironment>();
        root = std::make_unique<T_Panel>(nullptr, 0);
        host = std::make_unique<QWidget>();
        host->resize(640, 480);
    }
    void TearDown() override {
        renderer.DetachRoot(*root);
        root.reset();
        host.reset();
        Settle();
        env.reset();
    }
    // Shows the root in the host widget.
    void Show() {
        QWidget* body = renderer.AttachRoot(*root, host.get());
        ASSERT_NE(body, nullptr);
        body->setGeometry(0, 0, 640, 480);
        host->show();
        Settle();
    }
    template <class Q = QWidget> Q* Peer(const T_Widget* w) { return qobject_cast<Q*>(renderer.PeerOf(w)); }
    std::unique_ptr<T_TestEnvironment> env;
    std::unique_ptr<T_Panel> root;
    std::unique_ptr<QWidget> host;
    T_QtRenderer renderer;
};

// Every row of every table, each value exact: what a dump of the database file shows.
inline std::vector<std::string> WholeDatabase(T_TestEnvironment& env) {
    std::vector<std::string> out;
    T_Error err;
    std::vector<T_Row> tables;
    if (!env.WorkSpace().Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {}, tables, err)) return out;
    for (const T_Row& t : tables) {
        const auto* name = std::get_if<T_LStringW>(&t.at(0));
        if (!name) continue;
        std::vector<T_Row> rows;
        if (!env.WorkSpace().Query("SELECT * FROM \"" + name->ToUtf8() + "\" ORDER BY rowid", {}, rows, err)) continue;
        for (const T_Row& r : rows) {
            std::string line = name->ToUtf8() + ":";
            for (const T_Value& v : r) {
                char buf[64];
                if (const auto* d = std::get_if<double>(&v)) std::snprintf(buf, sizeof buf, "%a", *d), line += buf;
                else if (const auto* n = std::get_if<int64_t>(&v)) line += std::to_string(*n);
                else if (const auto* s = std::get_if<T_LStringW>(&v)) line += "'" + s->ToUtf8() + "'";
                else if (const auto* b = std::get_if<std::vector<uint8_t>>(&v)) line += "x'" + std::string(b->begin(), b->end()) + "'";
                else line += "NULL";
                line += "|";
            }
            out.push_back(std::move(line));
        }
    }
    return out;
}

// Every table but the key source's block, which a key asked for may move on.
inline std::vector<std::string> TablesButKeySource(T_TestEnvironment& env) {
    std::vector<std::string> out = WholeDatabase(env);
    std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_KID_SEQUENCE:"); });
    return out;
}

// The lines of two dumps that differ, "- " before and "+ " after; empty when they are the same.
inline std::string DumpDiff(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::multiset<std::string> a(before.begin(), before.end()), b(after.begin(), after.end());
    std::string out;
    for (const auto& l : before)
        if (auto it = b.find(l); it != b.end()) b.erase(it);
        else out += "- " + l + "\n";
    for (const auto& l : after)
        if (auto it = a.find(l); it != a.end()) a.erase(it);
        else out += "+ " + l + "\n";
    return out;
}

class DesktopProgram : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareFiles();
        std::string error;
        ASSERT_TRUE(host.Open(options, error)) << error;
        ASSERT_TRUE(host.IsNewDatabase());
        desktop = std::make_unique<T_Desktop>(host);
    }
    void TearDown() override {
        desktop.reset();
        host.StopModule();
        Settle();
        env.reset();
    }
    // The program on a fresh demo database with its texts in the language given (a SetUp's).
    void OpenIn(const std::string& language) {
        PrepareFiles();
        options.language = language;
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
    }
    // The program opened on the files PrepareFiles made (and what the test wrote beside them).
    void OpenPrepared() {
        std::string error;
        ASSERT_TRUE(host.Open(options, error)) << error;
        desktop = std::make_unique<T_Desktop>(host);
    }
    // The test's folder, and the program's database and settings in it.
    void PrepareFiles() {
        App();
        env = std::make_unique<T_TestEnvironment>();
        options.database = env->Folder() / "desktop.db";
        options.settings = env->Folder() / "desktop-settings.db";
        options.installBase = env->Folder() / "install";
    }
    // The test's files with the demo catalogue a first start made in a host of its own, closed again.
    void PrepareCatalogue() {
        PrepareFiles();
        T_PexumHost first;
        std::string error;
        ASSERT_TRUE(first.Open(options, error)) << error;
        ASSERT_TRUE(first.IsNewDatabase());
    }
    // The program on the test's files with construction safety, which shows every tab of the editors.
    void OpenWithConstructionSafety() {
        PrepareFiles();
        std::ofstream conf(options.settings.parent_path() / "system.conf");
        conf << "[module]\nkonstruktionsicherheit = true\n";
        conf.close();
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
        ASSERT_TRUE(T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit());
    }
    // The first view of that class below the main component (a page or a tab) which takes.
    template <class V> V* FindView(const std::function<bool(V&)>& which = {}) {
        V* found = nullptr;
        std::function<void(T_Pac_Basis*)> walk = [&](T_Pac_Basis* p) {
            if (!p || found) return;
            if (auto* v = dynamic_cast<V*>(p->GetViewBasis()); v && (!which || which(*v))) found = v;
            for (auto& c : p->GetSubPacs()) walk(c.get());
        };
        walk(host.GetMain());
        return found;
    }
    // On a main profile's general tab the user removes the variant kurz by the tab's button and
    // answers the question yes (frage: its text); the row is gone then.
    template <class V> void RemoveVariantAnsweringYes(V& tab, const QString& kurz, QString& frage) {
        auto* list = Peer<QTreeView>(tab.GetVariantenListe());
        const int row = RowOf(list, kurz);
        ASSERT_GT(row, 0);
        ClickRow(list, row);
        auto* loeschen = Peer<QPushButton>(tab.GetWidget(V::ID_BTN_LOESCHEN));
        ASSERT_TRUE(loeschen && loeschen->isEnabled());
        T_User user({Press(QMessageBox::Yes, &frage)});
        QTest::mouseClick(loeschen, Qt::LeftButton);
        for (int i = 0; i < 40 && !user.Done(); ++i) Settle();
        ASSERT_TRUE(user.Done()) << "the removal asks";
        Settle();
        ASSERT_EQ(RowOf(list, kurz), -1);
    }
    // The view of that class anywhere, a running dialog's too.
    template <class V> static V* AnyView() {
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (auto* v = p ? dynamic_cast<V*>(p->GetViewBasis()) : nullptr) return v;
        return nullptr;
    }
    T_TreeView* SelectionTree() {
        T_TabContainer* tabs = TGetMainWindow().Find<T_TabContainer>(2100);
        T_Widget* page = tabs ? tabs->GetPage(1) : nullptr;
        return page ? FindWidget<T_TreeView>(*page) : nullptr;
    }
    template <class Q = QWidget> Q* Peer(const T_Widget* w) { return qobject_cast<Q*>(desktop->Renderer().PeerOf(w)); }
    T_TreeItem* Node(const T_LStringW& text) {
        T_TreeView* tree = SelectionTree();
        return tree ? tree->FindFirst([&](const T_TreeItem& i) { return i.GetText() == text; }) : nullptr;
    }
    // The user opens the node's folders and clicks it in the Qt tree.
    void ClickNode(T_TreeItem* node) { ClickTreeItem(SelectionTree(), node); }
    // The user leaves the page for the folders' standard texts: whether the program asked (Yes
    // answered).
    bool LeaveAsked() {
        bool asked = false;
        T_User answer({Answer(QMessageBox::Yes, &asked)});
        QTabWidget* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        if (left && left->currentIndex() != 0) {
            QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
            Settle();
        }
        ClickNode(Node(TGetResource().GetText(L"TST_STANDARDTEXTE")));
        Settle();
        return asked;
    }
    // The same in any tree of the window.
    void ClickTreeItem(T_TreeView* tree, T_TreeItem* node) {
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(node, nullptr);
        auto* qtTree = Peer<QTreeWidget>(tree);
        auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree));
        ASSERT_NE(treePeer, nullptr);
        std::vector<T_TreeItem*> path;
        for (T_TreeItem* p = node->GetParent(); p; p = p->GetParent()) path.insert(path.begin(), p);
        for (T_TreeItem* p : path) {
            QTreeWidgetItem* q = treePeer->QtItemOf(p);
            ASSERT_NE(q, nullptr) << p->GetText().ToUtf8();
            if (!q->isExpanded()) qtTree->expandItem(q);
            Settle();
        }
        QTreeWidgetItem* q = treePeer->QtItemOf(node);
        ASSERT_NE(q, nullptr);
        qtTree->scrollToItem(q);
        // On its label, as a user clicks it: a column as wide as the widest label of an opened
        // tree puts the middle of a short label's row out of sight.
        const QRect r = qtTree->visualItemRect(q);
        const int x = std::clamp(r.left() + std::min(r.width() / 2, 40), 1, qtTree->viewport()->width() - 2);
        QTest::mouseClick(qtTree->viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
        Settle();
    }
    // The user opens every folder of the selection tree: the first node of each kind.
    std::map<int, T_TreeItem*> FirstNodeOfEachKind() {
        std::map<int, T_TreeItem*> kinds;
        T_TreeView* tree = SelectionTree();
        auto* qtTree = tree ? Peer<QTreeWidget>(tree) : nullptr;
        auto* treePeer = tree ? dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree)) : nullptr;
        if (!qtTree || !treePeer) {
            ADD_FAILURE() << "no selection tree";
            return kinds;
        }
        for (bool opened = true; opened;) {
            opened = false;
            for (QTreeWidgetItemIterator it(qtTree); *it; ++it) {
                QTreeWidgetItem* q = *it;
                if (T_TreeItem* item = treePeer->ItemOf(q))
                    if (auto* data = dynamic_cast<ALU_ExpListItemData*>(item->GetData())) kinds.emplace(data->GetKennung(), item);
                if (q->childIndicatorPolicy() != QTreeWidgetItem::DontShowIndicator && !q->isExpanded()) {
                    qtTree->expandItem(q);
                    opened = true;
                }
            }
            Settle();
        }
        return kinds;
    }
    // In the comparison's viewer the user clicks a kind's node: its entry list and the detail.
    static void ClickViewerKind(QDialog* dlg, QTreeWidget* tree, QTreeWidgetItem* kind, QTreeView*& entries, QTreeView*& detail) {
        tree->scrollToItem(kind);
        const QRect r = tree->visualItemRect(kind);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(r.left() + std::min(r.width() / 2, 40), r.center().y()));
        Settle();
        entries = detail = nullptr;
        for (QTreeView* v : dlg->findChildren<QTreeView*>())
            if (!qobject_cast<QTreeWidget*>(v) && v->isVisible()) (v->model()->columnCount() == 3 ? detail : entries) = v;
    }
    // The right-hand side of the window and the navigation's tabs.
    QScrollArea* Right() { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); }
    QTabWidget* LeftTabs() { return Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100)); }
    // The user goes back to the tree's tab of the navigation.
    void BackToFolders() {
        QTabWidget* left = LeftTabs();
        if (left->currentIndex() == 0) return;
        QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
        Settle();
    }
    // The user right-clicks the selected node of the navigation (its menu's command runs after
    // the menu has closed).
    void RightClickSelectedNode() {
        T_TreeView* tree = SelectionTree();
        auto* qtTree = Peer<QTreeWidget>(tree);
        QTreeWidgetItem* q = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree))->QtItemOf(tree->GetSelected());
        const QRect r = qtTree->visualItemRect(q);
        const QPoint at(std::clamp(r.left() + 20, 1, qtTree->viewport()->width() - 2), r.center().y());
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, qtTree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(qtTree->viewport(), &e);
    }
    // The user opens the folders until a node of the kind shows, and clicks it.
    void ClickKind(int kind) {
        // The tree is the navigation's first tab; an editor opened shows another.
        auto* navigation = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(navigation, nullptr);
        if (navigation->currentIndex() != 0) {
            QTest::mouseClick(navigation->tabBar(), Qt::LeftButton, {}, navigation->tabBar()->tabRect(0).center());
            Settle();
        }
        T_TreeView* tree = SelectionTree();
        auto* qtTree = Peer<QTreeWidget>(tree);
        auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree));
        ASSERT_TRUE(qtTree && treePeer);
        for (bool opened = true; opened;) {
            opened = false;
            for (QTreeWidgetItemIterator it(qtTree); *it; ++it) {
                T_TreeItem* item = treePeer->ItemOf(*it);
                if (auto* data = item ? dynamic_cast<ALU_ExpListItemData*>(item->GetData()) : nullptr; data && data->GetKennung() == kind)
                    return ClickNode(item);
                if ((*it)->childIndicatorPolicy() != QTreeWidgetItem::DontShowIndicator && !(*it)->isExpanded()) {
                    qtTree->expandItem(*it);
                    opened = true;
                }
            }
            Settle();
        }
        FAIL() << "no node of kind " << kind;
    }
    // The user double-clicks a row of a list (or a chooser's) in its Qt view.
    static void DoubleClickViewRow(QTreeView* view, int row) {
        ASSERT_NE(view, nullptr);
        QRect r = view->visualRect(view->model()->index(row, 0));
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
        Settle();
    }
    // The node of a tree kind below ALUMUSTER and a profile group of it.
    T_TreeItem* KindNode(int kind, const T_LStringW& group) {
        auto* pac = host.GetMain() ? host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>() : nullptr;
        return pac && pac->GetView() ? pac->GetView()->FindeKnoten(ALU_ExpListItemData(kind, L"ALUMUSTER", group, {})) : nullptr;
    }
    // The user opens a main profile of AT-FENSTER from its list with a double click.
    void OpenMainProfile(const T_LStringW& kurz) {
        ClickNode(KindNode(43, L"AT-FENSTER"));
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeProfile>();
        ASSERT_TRUE(pac && pac->GetView());
        T_ListView* list = pac->GetView()->GetListe();
        int row = list->FindRowByText(0, kurz);
        ASSERT_GE(row, 0);
        ASSERT_NE(Peer<QTreeView>(list), nullptr);
        // What the list's peer does on a double click or enter on the row.
        desktop->Renderer().Gesture(list, [&] { list->DoubleClickRow(row); });
        Settle();
    }
    // The tabs of the editor shown on the right (the profile editor's), null when none is.
    QTabWidget* EditorTabs() {
        auto* model = FindWidget<T_TabContainer>(*TGetMainWindow().Find<T_ScrollablePanel>(100),
                                                 [](T_TabContainer& t) { return t.IsShown() && t.GetTabCount() > 3; });
        return model ? Peer<QTabWidget>(model) : nullptr;
    }
    // The user chooses each shown tab of that editor in turn; f looks at it.
    void ForEachEditorTab(const std::function<void(QTabWidget&, int)>& f) {
        QTabWidget* tabs = EditorTabs();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);
            Settle();
            f(*tabs, i);
        }
    }
    // The program started at the default window size, the user holding the edit access.
    void StartWithAccess() {
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
        TakeAccess();
    }
    // The user chooses the shown editor's tabs until found() finds what it looks for.
    bool ChooseEditorTabWhere(const std::function<bool()>& found) {
        QTabWidget* tabs = EditorTabs();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            tabs->tabBar()->setCurrentIndex(i);
            Settle();
            if (found()) return true;
        }
        return false;
    }
    // The user opens FL-65 of the series AT 65 and chooses the tab showing the list of a view V
    // whose first column has that heading; null when none shows.
    template <class V> QTreeView* OpenSashTab(const wchar_t* heading) {
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        if (!baum || !baum->GetView()) return nullptr;
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(83, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
        QTreeView* systems = ShownList(Right());
        if (!systems || RowOf(systems, "FL-65") < 0) return nullptr;
        DoubleClickViewRow(systems, RowOf(systems, "FL-65"));
        QTreeView* list = nullptr;
        ChooseEditorTabWhere([&] {
            V* v = FindView<V>([&](V& w) {
                return w.GetListe() && !w.GetListe()->GetColumns().empty() && w.GetListe()->GetColumns()[0].caption == TGetResource().GetText(heading);
            });
            list = v ? Peer<QTreeView>(v->GetListe()) : nullptr;
            return list && list->isVisible();
        });
        return list && list->isVisible() ? list : nullptr;
    }
    // The field beside the label of that text on the right-hand page (or in a dialog), null when
    // none shows.
    QLineEdit* FieldBesideLabel(const QString& label, QWidget* in = nullptr) {
        QWidget* right = in ? in : Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
        for (QLabel* l : right->findChildren<QLabel*>()) {
            if (!l->isVisible() || QString(l->text()).remove('&') != label) continue;
            const QRect at(l->mapTo(right, QPoint(0, 0)), l->size());
            // The nearest field on the label's row (rows may lie closer than a field is high).
            QLineEdit* best = nullptr;
            std::pair<int, int> bestAt;
            for (QLineEdit* e : right->findChildren<QLineEdit*>()) {
                const QRect r(e->mapTo(right, QPoint(0, 0)), e->size());
                const int dy = std::abs(r.center().y() - at.center().y());
                if (!e->isVisible() || r.left() < at.right() || dy > r.height()) continue;
                if (!best || std::pair(dy, r.left()) < bestAt) best = e, bestAt = {dy, r.left()};
            }
            if (best) return best;
        }
        return nullptr;
    }
    // Whether a button chooses something (it shows the choice, or "…"): it opens a chooser.
    bool Chooses(QPushButton* b) {
        if (b->text() == QStringLiteral("…")) return true;
        auto* m = dynamic_cast<T_PushButton*>(desktop->Renderer().ModelOf(b));
        return m && (m->IsChooser() || (m->GetCaptionKey().empty() && m->GetCommandId() == 0 && m->GetPictureKey().empty()));
    }
    // A command button that by its nature changes data (new, delete, copy, move, take over, clear,
    // switch on or off, presets...) or changes what the lists show (search, filter): not pressed
    // by a walk that means to change nothing. Named by the command it sends, else by its caption.
    static bool Changes(const T_PushButton& m) {
        static const std::set<int> commands{1200, 1201, 1203, 1204, 1206, 1207, 1209, 1212, 1213, 1235, 1247, 1284, 1288,
                                            1363, 1364, 1788, 1789, 1790, 1801, 1802, 1901, 1903, 1905, 1907, 1909, 1911,
                                            1913, 1915, 1942, 1943, 1945, 1946, 1947, 1948, 1949, 1950, 1952, 1953, 4712,
                                            4713, 4950, 4951, 4952, 52603};
        static const std::set<std::wstring> captions{
            L"TST_Neu", L"TST_NEU", L"TST_Loeschen", L"TST_LOESCHEN", L"TST_ALLE_AN", L"TST_ALLE_AUS", L"TST_ALLEMARKIEREN",
            L"TST_EINLEGERZEILE_NEU", L"TST_EINLEGERZEILE_LOESCHEN", L"TST_EINLEGERZEILE_DUPLIZIEREN", L"TST_EINLEGERZEILE_HOCH",
            L"TST_EINLEGERZEILE_RUNTER", L"TST_DUPLIZIEREN", L"TST_VERBUNDKOMPONENTE_DUPLIZIEREN", L"TST_RAHMENEINLEGER_LEEREN",
            L"TST_RAHMENEINLEGER_UEBERNEHMEN", L"ALU_3DVORLAGE_NEU", L"ALU_3DVORLAGE_AUS_DATEI", L"ALU_3DVORLAGE_IN_DATEI",
            L"TST_HINZUFUEGEN", L"TST_ENTFERNEN", L"TST_SUCHEN", L"ALU_UND_ODER", L"TST_OPTIMIERUNG_STANGEN",
            // An assembly's sketch, where it has none, is made from its members: new content.
            L"ALU_3DSKIZZE"};
        int command = m.GetCommandId();
        const std::wstring key(m.GetCaptionKey().c_str());
        if (!command && key.starts_with(L"TST_BEFEHL_")) command = std::wcstol(key.c_str() + 11, nullptr, 10);
        return commands.count(command) || captions.count(key);
    }
    static bool Docked(QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<QDockWidget*>(p)) return true;
        return false;
    }
    // The buttons a user may press in a window part without changing data: choose buttons
    // (chooser true) and command buttons that do not change data by their nature, shown and
    // enabled, outside the docked navigation and the dialog's own OK/Cancel.
    struct PressableButton {
        QPushButton* button;
        bool chooser;
        T_PushButton* model;  // null for a choose button without one
    };
    std::vector<PressableButton> ButtonsThatChangeNothing(QWidget* root) {
        std::vector<PressableButton> out;
        for (QPushButton* b : root->findChildren<QPushButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || Docked(b) || qobject_cast<QDialogButtonBox*>(b->parentWidget())) continue;
            auto* m = dynamic_cast<T_PushButton*>(desktop->Renderer().ModelOf(b));
            if (Chooses(b)) out.push_back({b, true, m});
            else if (m && !m->GetCaptionKey().empty() && !Changes(*m)) out.push_back({b, false, m});
        }
        return out;
    }
    // The menu entry of a command (the one that carries its shortcut).
    QAction* Action(int id) {
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (!a->menu() && a->data().toInt() == id) return a;
        return nullptr;
    }
    // The user chooses the command from the menu.
    void Trigger(int id) {
        QAction* a = Action(id);
        ASSERT_NE(a, nullptr) << id;
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        ASSERT_TRUE(a->isEnabled()) << id;
        a->trigger();
        Settle();
    }
    // The user says no to the backup before a change of the whole catalogue.
    static T_User::Step NoBackup() {
        return [](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || box->text() != ToQt(TGetResource().GetText(L"TST_SICHERUNG_VOR_AENDERUNG"))) return false;
            box->button(QMessageBox::No)->click();
            return true;
        };
    }
    // The user picks a file in Qt's file dialog: types its name and presses Enter.
    static T_User::Step PickFile(const std::filesystem::path& file) {
        return [file](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            auto* name = dlg ? dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name) return false;
            name->setText(QString::fromStdString(file.string()));
            QTest::keyClick(name, Qt::Key_Return);
            return true;
        };
    }
    // In the comparison's data selection the user chooses the manufacturer on both sides and
    // confirms; look reads the dialog before.
    static T_User::Step ChooseOnBothSides(const QString& manufacturer, std::function<void(QDialog*)> look = {}) {
        return [manufacturer, look](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || qobject_cast<QMessageBox*>(w) || dlg->findChild<QTreeView*>()) return false;
            if (look) look(dlg);
            for (QComboBox* c : dlg->findChildren<QComboBox*>()) {
                const int i = c->findText(manufacturer);
                if (i < 0 || !c->isEnabled()) continue;
                c->setCurrentIndex(i);
                emit c->activated(i);
            }
            QTest::keyClick(dlg, Qt::Key_Return);
            return true;
        };
    }
    // The comparison viewer's tree with every node open, when w is the viewer; null otherwise.
    static QTreeWidget* OpenedViewerTree(QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        auto* tree = dlg ? dlg->findChild<QTreeWidget*>() : nullptr;
        if (!tree) return nullptr;
        Settle();
        tree->expandAll();
        return tree;
    }
    // The user takes the exclusive edit access from the menu.
    void TakeAccess() {
        QAction* a = Action(1214);
        ASSERT_NE(a, nullptr);
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        Settle();
        ASSERT_TRUE(TGetProfUserManager().IsExclusiveAccess());
    }
    // The shown line edit holding text, null when there is none.
    QLineEdit* ShownLine(const QString& text) {
        for (QLineEdit* l : desktop->Window()->findChildren<QLineEdit*>())
            if (l->isVisible() && l->text() == text) return l;
        return nullptr;
    }
    // With the edit access, the user opens a main profile in a window of 1280 x 800: the field of
    // its designation on the general tab, editable (null when it is not).
    QLineEdit* OpenProfileDesignation(const T_LStringW& kurz, const QString& designation) {
        desktop->Window()->resize(1280, 800);
        Settle();
        TakeAccess();
        OpenMainProfile(kurz);
        QLineEdit* line = ShownLine(designation);
        EXPECT_NE(line, nullptr) << "the general tab shows the designation";
        EXPECT_FALSE(line && line->isReadOnly());
        return line && !line->isReadOnly() ? line : nullptr;
    }
    // The user replaces a field's text and leaves the field.
    static void Retype(QLineEdit* line, const QString& text) {
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
        emit line->editingFinished();
        Settle();
    }

    std::unique_ptr<T_TestEnvironment> env;
    T_PexumHost::Options options;
    T_PexumHost host;
    std::unique_ptr<T_Desktop> desktop;
};

// The program in German: numbers with a decimal comma, the texts a German user reads.
class DesktopInGerman : public DesktopProgram {
protected:
    void SetUp() override { OpenIn("de"); }
};
