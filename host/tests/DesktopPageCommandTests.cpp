// The main window's commands on a system editor's pages: Del, Ctrl+N, Ctrl+O and Ctrl+S, from the
// keyboard and from the menu, act on the tab the user works in and its chosen row, never on the
// system the editor shows; the system list's own commands (its delete, its save-as from a
// right-click) act on the rows chosen there and name what goes.
#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
#include "platform/settings/UserSettings.h"
#include <iostream>
#include <typeinfo>

namespace {

// An editor built on the system-editor kit, reached from its node's list: the record opened.
struct T_Editor {
    const char* name;
    int kind;
    const wchar_t* group;
    const wchar_t* series;
    const char* record;  // null: the list's first row
};

void PrintTo(const T_Editor& e, std::ostream* os) { *os << e.name; }

// One command as the user gives it: its key, or its menu entry.
struct T_Gesture {
    int command;
    QKeySequence key;
    bool menu;
};

// The dump lines that went and came between two dumps.
std::pair<std::vector<std::string>, std::vector<std::string>> Changed(const std::vector<std::string>& before,
                                                                      const std::vector<std::string>& after) {
    std::multiset<std::string> a(before.begin(), before.end()), b(after.begin(), after.end());
    std::vector<std::string> gone, came;
    for (const auto& l : before)
        if (auto it = b.find(l); it != b.end()) b.erase(it);
        else gone.push_back(l);
    for (const auto& l : after)
        if (auto it = a.find(l); it != a.end()) a.erase(it);
        else came.push_back(l);
    return {gone, came};
}

// The table of a dump line.
std::string TableOf(const std::string& line) { return line.substr(0, line.find(':')); }

}  // namespace

class DesktopPageCommands : public DesktopProgram, public ::testing::WithParamInterface<T_Editor> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWithConstructionSafety());
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    }
    // The user clicks the editor's node and double-clicks the record in its list: the record's
    // short name.
    QString Open(const T_Editor& e) {
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        EXPECT_TRUE(baum && baum->GetView());
        if (!baum || !baum->GetView()) return {};
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(e.kind, L"ALUMUSTER", e.group, e.series)));
        QTreeView* list = ShownList(Right());
        EXPECT_NE(list, nullptr) << "the node shows its list";
        if (!list) return {};
        const int row = e.record ? RowOf(list, QString::fromUtf8(e.record)) : 0;
        EXPECT_GE(row, 0) << "the list shows " << (e.record ? e.record : "a row");
        if (row < 0 || list->model()->rowCount() == 0) return {};
        const QString kurz = list->model()->index(row, 0).data().toString();
        DoubleClickViewRow(list, row);
        return kurz;
    }
    // The editor's tabs on the right.
    QTabWidget* Tabs() {
        for (QTabWidget* t : Right()->findChildren<QTabWidget*>())
            if (t->isVisible() && t != LeftTabs()) return t;
        return nullptr;
    }
    // The rows of the system list beside the editor that name the record.
    int SystemRows(const QString& kurz) {
        int n = 0;
        for (QTreeView* v : LeftTabs()->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && RowOf(v, kurz) >= 0) ++n;
        return n;
    }
    // The user gives the command; a question is answered (yes or no, its text kept), a dialog
    // left with escape (kept: empty when it is seite's, else its component's class). False: the command was not offered.
    bool Give(const T_Gesture& g, QWidget* at, T_Pac_Basis* seite, bool yes, QStringList& questions, std::vector<std::string>& dialogs) {
        desktop->Window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
        if (at) at->setFocus();
        Settle();
        QAction* a = MenuAction(desktop->Window(), g.command);
        if (!a) {
            ADD_FAILURE() << "no menu entry " << g.command;
            return false;
        }
        const bool offered = a->isEnabled();
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                questions << box->text();
                QAbstractButton* b = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
                if (b) b->click();
                else QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            // The component whose view the running dialog shows.
            if (T_DialogWindow* w = T_Pac_Basis::RunningDialog())
                for (T_Pac_Basis* d : T_Pac_Basis::AllPacs()) {
                    T_View_Basis* v = d->GetViewBasis();
                    if (!v || !v->GetBaseWidget() || !w->IsAncestorOf(v->GetBaseWidget())) continue;
                    // Whether it is the tab's (it is gone once closed).
                    bool ofTab = false;
                    for (T_Pac_Basis* p = d; p && !ofTab; p = p->GetParent()) ofTab = p == seite;
                    dialogs.push_back(ofTab ? std::string() : typeid(*d).name());
                    break;
                }
            EscapeAndDrop(m);
        });
        timer.start(30);
        if (g.menu) {
            if (offered) a->trigger();
        } else {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : desktop->Window();
            QTest::keySequence(target, g.key);
        }
        Settle();
        for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i) Settle();
        timer.stop();
        CloseModals();
        return offered;
    }
};

// Every tab of the editor: its list's first row chosen (the tab bar where it has none), each
// command given by its key and from the menu; the system opened stays, a question never names it,
// a dialog that opens is the tab's, and what changes is rows of the tab's tables only: the tables
// the tab's own delete of that row reaches.
TEST_P(DesktopPageCommands, TheMainCommandsActOnTheTabInFrontAndItsChosenRow) {
    const T_Editor& e = GetParam();
    const QString kurz = Open(e);
    ASSERT_FALSE(kurz.isEmpty());
    QTabWidget* tabs = Tabs();
    ASSERT_NE(tabs, nullptr) << "the editor shows its tabs";
    ASSERT_EQ(SystemRows(kurz), 1) << "the system list beside names the record";
    const std::string opened = "'" + kurz.toStdString() + "'";
    const std::vector<T_Gesture> gestures = {
        {1201, QKeySequence(Qt::Key_Delete), false}, {1201, {}, true},   {1200, QKeySequence(Qt::CTRL | Qt::Key_N), false},
        {1200, {}, true},                            {1202, QKeySequence(Qt::CTRL | Qt::Key_O), false},
        {1202, {}, true},                            {52560, QKeySequence(Qt::CTRL | Qt::Key_S), false}, {52560, {}, true}};
    int walked = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
        const QString title = QString(tabs->tabText(i)).remove('&');
        SCOPED_TRACE(title.toStdString());
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        Settle();
        ASSERT_EQ(tabs->currentIndex(), i);
        ++walked;
        std::set<std::string> tabTables;
        for (const T_Gesture& g : gestures) {
            for (bool yes : {false, true}) {
                QTreeView* list = ShownList(tabs->currentWidget());
                QWidget* at = tabs->tabBar();
                if (list && list->model()->rowCount() > 0) {
                    ClickRow(list, 0);
                    at = list;
                }
                // Only a row's delete is answered both ways; every other question is answered
                // no (a page of the system's own fields deletes the system, named).
                if (yes && (g.command != 1201 || at != list)) continue;
                SCOPED_TRACE(std::to_string(g.command) + (g.menu ? " from the menu" : " by its key") + (yes ? ", yes" : ", no"));
                T_Pac_Basis* seite = at == list ? T_CommandManager::FocusedPac() : nullptr;
                const std::vector<std::string> before = TablesButKeySource(*env);
                const ALU_LoeschDump::T_Dump vorher = yes ? ALU_LoeschDump::Dump(env->WorkSpace()) : ALU_LoeschDump::T_Dump();
                QStringList questions;
                std::vector<std::string> dialogs;
                Give(g, at, seite, yes, questions, dialogs);
                const std::vector<std::string> after = TablesButKeySource(*env);
                auto [gone, came] = Changed(before, after);
                EXPECT_EQ(SystemRows(kurz), 1) << "the system opened stays in the list beside";
                for (const std::string& l : gone)
                    EXPECT_EQ(l.find(opened), std::string::npos) << "the system's own row is not the tab's: " << l;
                if (at != list) {
                    for (const QString& q : questions)
                        EXPECT_TRUE(q.contains(kurz)) << "a delete of the system names it: " << q.toStdString();
                } else {
                    for (const QString& q : questions)
                        EXPECT_FALSE(q.contains(kurz)) << "a row's question does not name the system: " << q.toStdString();
                    // A dialog that opens is the tab's, opened on its row.
                    for (const std::string& d : dialogs) EXPECT_EQ(d, "") << "a dialog of the tab";
                }
                if (!yes) {
                    EXPECT_EQ(DumpDiff(before, after), "") << "a question answered no, or a dialog left, changes nothing";
                    continue;
                }
                // What the question named, by kind, is what went and what lost its reference;
                // beyond it only the chosen row itself went.
                {
                    const ALU_LoeschDump::T_Dump nachher = ALU_LoeschDump::Dump(env->WorkSpace());
                    std::map<QString, int> weg, verloren, mit, verweise;
                    for (const auto& [def, rows] : vorher)
                        for (const auto& [key, values] : rows) {
                            auto after = nachher.at(def).find(key);
                            if (after == nachher.at(def).end()) ++weg[ALU_LoeschDump::What(*def)];
                            else if (after->second != values) ++verloren[ALU_LoeschDump::What(*def)];
                        }
                    for (const QString& q : questions) {
                        for (const auto& [what, n] : ALU_LoeschDump::Group(q, L"ALU_LOESCHEN_MIT")) mit[what] += n;
                        for (const auto& [what, n] : ALU_LoeschDump::Group(q, L"ALU_LOESCHEN_VERWENDUNGEN")) verweise[what] += n;
                    }
                    int mehr = 0;
                    for (const auto& [what, n] : mit)
                        EXPECT_GE(weg[what], n) << n << " " << what.toStdString() << " named as going, " << weg[what] << " went";
                    for (const auto& [what, n] : weg) mehr += n - (mit.count(what) ? mit.at(what) : 0);
                    EXPECT_LE(mehr, 1) << "rows went that the question does not name: " << questions.join(" / ").toStdString();
                    for (const auto& [what, n] : verweise)
                        EXPECT_EQ(verloren[what], n) << n << " " << what.toStdString() << " named as losing their reference";
                }
                // The rows that went are the tab's: the system opened and its other tabs keep theirs.
                for (const std::string& l : gone) tabTables.insert(TableOf(l));
                for (const std::string& l : came)
                    EXPECT_TRUE(tabTables.count(TableOf(l))) << "a row of another table changed: " << l;
            }
        }
    }
    EXPECT_GE(walked, 2) << "the editor's tabs were walked";
}

INSTANTIATE_TEST_SUITE_P(, DesktopPageCommands,
                         ::testing::Values(T_Editor{"OuterFrame", 82, L"AT-FENSTER", L"AT 65", "BR-65"},
                                           T_Editor{"Sash", 83, L"AT-FENSTER", L"AT 65", "FL-65"},
                                           T_Editor{"CompoundSash", 84, L"AT-FENSTER", L"AT 65", "VB-65"},
                                           T_Editor{"FixedGlazing", 85, L"AT-FENSTER", L"AT 65", nullptr},
                                           T_Editor{"Seal", 56, L"AT-FENSTER", L"", "DS-MUSTER"},
                                           T_Editor{"Coupling", 57, L"AT-FENSTER", L"", "KS-MUSTER"},
                                           T_Editor{"Muntin", 58, L"AT-FENSTER", L"", nullptr},
                                           T_Editor{"RebateCode", 27, L"AT-FENSTER", L"", "FZ-20"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The system list's Save as from a right-click copies the row clicked, also while another system
// is open in the editor; its designation tells which was copied.
struct T_CopyCase {
    const char* name;
    int kind;
    const char* open;
    const char* clicked;
};
void PrintTo(const T_CopyCase& c, std::ostream* os) { *os << c.name; }

class DesktopSystemListSaveAs : public DesktopProgram, public ::testing::WithParamInterface<T_CopyCase> {};

TEST_P(DesktopSystemListSaveAs, SaveAsOnARightClickedRowCopiesThatRow) {
    const T_CopyCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ClickNode(KindNode(c.kind, L"AT-FENSTER"));
    auto* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    QTreeView* page = ShownList(right);
    ASSERT_NE(page, nullptr);
    const int row = RowOf(page, c.open);
    ASSERT_GE(row, 0) << c.open;
    DoubleClickViewRow(page, row);
    auto designation = [&](const std::string& kurz) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_SYSTEMEALLG WHERE KURZBEZ = ?", {T_LStringW::FromUtf8(kurz)}, rows, err));
        const auto* s = rows.size() == 1 ? std::get_if<T_LStringW>(&rows[0].at(0)) : nullptr;
        return s ? s->ToUtf8() : std::string("<none>");
    };
    ASSERT_NE(designation(c.open), designation(c.clicked)) << "the two systems tell apart";
    // The list beside the editor.
    QTreeView* systems = nullptr;
    for (QTreeView* v : Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100))->findChildren<QTreeView*>())
        if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && RowOf(v, c.clicked) >= 0) systems = v;
    ASSERT_NE(systems, nullptr) << "the system list beside shows " << c.clicked;
    const QPoint at = systems->visualRect(systems->model()->index(RowOf(systems, c.clicked), 0)).center();
    T_User user({TakeMenuCommand(1212), TypeAndOk(1, [](const std::vector<QLineEdit*>& edits) { TypeInto(edits[0], "KS-COPYX"); })});
    // A copy written by a job shows its log; here no viewer opens it, and the user confirms
    // the box that tells so.
    const QString logNotShown = ToQt(TGetResource().GetText(L"TST_PROTOKOLL_NICHT_GEZEIGT")).section(QStringLiteral("@(1)"), 0, 0);
    QTimer logBox;
    QObject::connect(&logBox, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->text().startsWith(logNotShown)) box->accept();
    });
    logBox.start(50);
    // A right click as the mouse gives it: the press takes the focus to the list (the menu's
    // command then goes to the list's component when the menu has closed), the menu comes on it.
    QTest::mousePress(systems->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, systems->viewport()->mapToGlobal(at));
    QApplication::sendEvent(systems->viewport(), &e);
    QTest::mouseRelease(systems->viewport(), Qt::RightButton, {}, at);
    Until([&] { return user.Done(); });
    for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i) Settle();
    CloseModals();
    EXPECT_TRUE(user.Done()) << "Save as offered on the row and its dialog answered";
    EXPECT_EQ(designation("KS-COPYX"), designation(c.clicked)) << "the copy is of the row clicked";
}

INSTANTIATE_TEST_SUITE_P(, DesktopSystemListSaveAs,
                         ::testing::Values(T_CopyCase{"Coupling", 57, "KS-WINKEL", "KS-MUSTER"},
                                           T_CopyCase{"Seal", 56, "DS-MUSTER-HI", "DS-MUSTER"}),
                         [](const auto& info) { return std::string(info.param.name); });

// FL-65: the user removes a sash variant on the general tab (kept until saved), tries another
// tab and stays on being asked, and presses Ctrl+S while the window, after those boxes, is no
// longer the active one (a desktop without a window manager gives the activation nowhere). The
// key saves as the tool bar's Save does: it asks what the save deletes, and Yes writes it.
class DesktopSashSave : public DesktopPageCommands {
protected:
    // Runs a gesture; each box that comes is kept and answered (button, Escape where it has
    // none). Before the answer the activation goes to another window, which then goes: the box
    // closes with no window active, as on a desktop without a window manager.
    QStringList Answering(QMessageBox::StandardButton button, const std::function<void()>& gesture) {
        QStringList boxes;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            boxes << box->text();
            {
                QWidget other;
                other.show();
                other.activateWindow();
                if (!QTest::qWaitForWindowActive(&other)) ADD_FAILURE() << "another window takes the activation";
            }
            if (QAbstractButton* b = box->button(button)) b->click();
            else QTest::keyClick(box, Qt::Key_Escape);
        });
        timer.start(30);
        gesture();
        for (int i = 0; i < 20; ++i) Settle();
        return boxes;
    }
};

TEST_F(DesktopSashSave, CtrlSAfterARemovesQuestionSavesAsTheToolBarDoes) {
    const QString kurz = Open(T_Editor{"Sash", 83, L"AT-FENSTER", L"AT 65", "FL-65"});
    ASSERT_EQ(kurz, "FL-65");
    QTabWidget* tabs = Tabs();
    ASSERT_NE(tabs, nullptr);
    const int general = tabs->currentIndex();
    QTreeView* variants = nullptr;
    for (QTreeView* v : tabs->currentWidget()->findChildren<QTreeView*>())
        if (v->isVisible() && RowOf(v, "FL-KIPP") >= 0) variants = v;
    ASSERT_NE(variants, nullptr) << "the general tab lists FL-65's variants";
    QPushButton* remove = nullptr;
    for (QPushButton* b : tabs->currentWidget()->findChildren<QPushButton*>())
        if (b->isVisible() && QString(b->text()).remove('&') == ToQt(TGetResource().GetText(L"TST_BEFEHL_1207"))) remove = b;
    ASSERT_NE(remove, nullptr);
    ClickRow(variants, RowOf(variants, "FL-KIPP"));
    ASSERT_TRUE(remove->isEnabled());
    const std::vector<std::string> before = TablesButKeySource(*env);
    EXPECT_EQ(Answering(QMessageBox::Yes, [&] { QTest::mouseClick(remove, Qt::LeftButton); }).size(), 1);
    EXPECT_LT(RowOf(variants, "FL-KIPP"), 0);
    // Another tab: asked whether to save, the user stays.
    const QStringList leave = Answering(QMessageBox::Cancel, [&] {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(general + 1).center());
    });
    EXPECT_EQ(leave, QStringList{ToQt(TGetResource().GetText(L"TAF_AENDERUNGEN_SPEICHERN"))});
    ASSERT_EQ(tabs->currentIndex(), general);
    ASSERT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "nothing written before the save";
    ASSERT_NE(TGetCommandManager().ChangedPage(), nullptr);
    ASSERT_TRUE(MenuAction(desktop->Window(), 52560)->isEnabled()) << "Save is offered";
    // Ctrl+S where the user left the focus.
    QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : desktop->Window()->focusWidget();
    if (!at) at = desktop->Window();
    const QStringList save = Answering(QMessageBox::Yes, [&] { QTest::keySequence(at, QKeySequence(Qt::CTRL | Qt::Key_S)); });
    ASSERT_EQ(save.size(), 1) << "the key asks what the save deletes";
    EXPECT_TRUE(save.front().startsWith(ToQt(TGetResource().GetText(L"ALU_SPEICHERN_LOESCHT")))) << save.front().toStdString();
    EXPECT_EQ(TGetCommandManager().ChangedPage(), nullptr) << "saved: nothing left to save";
    const auto [gone, came] = Changed(before, TablesButKeySource(*env));
    bool variantGone = false;
    for (const std::string& l : gone) variantGone = variantGone || l.find("'FL-KIPP'") != std::string::npos;
    EXPECT_TRUE(variantGone) << "the removed variant is deleted";
}
