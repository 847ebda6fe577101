// Before Qt, whose "slots" the coupling template's member would be.
#include "module/systems/coupling/FensterKopp.h"
#include "host/tests/DesktopTestSupport.h"
#include "module/presets/Vorbelegung.h"
#include "module/comparison/Vergleich.h"
#include "module/profiles/dimensions/ProfileBearbeitenMasseHP.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "module/profiles/variants/Profilvariante.h"
#include "platform/framework/ChooseMemberList.h"
#include "platform/framework/Settings.h"
#include "module/series/Verweistabelle.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/profiles/editor/GlasleisteDichtBearb.h"
#include "module/profiles/variants/ProfilAllgTab.h"
#include "module/systems/rebate/Falzkennzeichen.h"
#include "module/systems/rebate/FalzkzTabs.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/business/profiles/Vorlage3D.h"
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeView>
#include <cstdio>

// Unsaved edits of an editor are never dropped without a question, however the user leaves it:
// another row of the list beside it, a tab of the navigation, a command that is not the
// editor's own, quitting. Cancel keeps the editor, its edits and the marks of the changed state.

namespace {

// How many rows of a table hold a designation (the typed one is found nowhere else).
int64_t Holding(T_TestEnvironment& env, const char* table, const QString& designation) {
    std::vector<T_Row> rows;
    T_Error err;
    const std::string sql = std::string("SELECT COUNT(*) FROM ") + table + " WHERE BEZEICHNUNG = ?";
    if (!env.WorkSpace().Query(sql, {T_Value(FromQt(designation))}, rows, err) || rows.empty()) return -1;
    const int64_t* n = std::get_if<int64_t>(&rows[0][0]);
    return n ? *n : -1;
}

// A shown list (not a tree) with a row whose first column reads text: in the navigation on the
// left, or on the right.
QTreeView* ShownList(QMainWindow* window, const QString& text, bool navigation, int& row) {
    for (QTreeView* v : window->findChildren<QTreeView*>()) {
        if (qobject_cast<QTreeWidget*>(v) || !v->isVisible() || !v->model()) continue;
        bool docked = false;
        for (QWidget* p = v; p; p = p->parentWidget())
            if (qobject_cast<QDockWidget*>(p)) docked = true;
        if (docked != navigation) continue;
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (v->model()->index(r, 0).data().toString() == text) {
                row = r;
                return v;
            }
    }
    return nullptr;
}

// A double click as the user's mouse makes it: press, release, then the second press, which
// comes as a double click.
void DoubleClick(QTreeView* view, int row) {
    ASSERT_NE(view, nullptr);
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QWidget* port = view->viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, at);
    QTest::mouseRelease(port, Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), QPointF(port->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(port, &twice);
    QTest::mouseRelease(port, Qt::LeftButton, {}, at);
    Settle();
}

// An editor reached from a node's list: the record opened, another row of the list beside the
// editor, the designation each shows, and the table that stores it.
struct Editor {
    int kind;
    const wchar_t* group;
    const wchar_t* series;
    QString record, other, designation, otherDesignation;
    const char* table;
};

// Every editor reached from a node's list, with two records of its list.
const std::vector<Editor>& EditorsBesideLists() {
    static const std::vector<Editor> editors = {
        {43, L"AT-FENSTER", L"", "AT65-100", "AT65-150", "Blendrahmen 65 mm", "Aufdopplung 65 mm", "ALU_PROFILEALLG"},
        {82, L"AT-FENSTER", L"AT 65", "BR-65", "BR-65-RENO", "Blendrahmen 65 Standard", "Renovierungsrahmen 65", "ALU_SERBLD"},
        {83, L"AT-FENSTER", L"AT 65", "FL-65", "FL-65-K", "Flügelsystem 65", "Flügelsystem 65 Kipp", "ALU_SERFLG"},
        {56, L"AT-FENSTER", L"", "DS-MUSTER", "DS-MUSTER-HI", "Dichtungssystem Muster", "Dichtungssystem Muster hochdämmend", "ALU_SYSTEMEALLG"},
        {57, L"AT-FENSTER", L"", "KS-MUSTER", "KS-WINKEL", "Fensterkopplung Muster", "Winkelkopplung 90 Grad", "ALU_SYSTEMEALLG"},
        {27, L"AT-FENSTER", L"", "FZ-20", "FZ-24", "Falz 20 mm", "Falz 24 mm", "ALU_FALZKZALLG"},
    };
    return editors;
}

// The user adds " Y" to a field's text and leaves the field.
void AddY(QLineEdit* line) {
    line->setFocus();
    line->end(false);
    QTest::keyClicks(line, QStringLiteral(" Y"));
    emit line->editingFinished();
    Settle();
}

// The user at the keyboard for one gesture: answers the unsaved-edits question and escapes from
// any further modal, which counts as a fault (one gesture asks once).
struct T_OneQuestion {
    explicit T_OneQuestion(QMessageBox::StandardButton answer) : user(Steps(answer)) {}
    bool asked = false, further = false;
    T_User user;
private:
    std::vector<T_User::Step> Steps(QMessageBox::StandardButton answer) {
        std::vector<T_User::Step> steps{Answer(answer, &asked)};
        for (int i = 0; i < 8; ++i)
            steps.push_back([this](QWidget* w) {
                further = true;
                QTest::keyClick(w, Qt::Key_Escape);
                return true;
            });
        return steps;
    }
};

}  // namespace

class DesktopLeaving : public DesktopProgram {
protected:
    void SetUp() override {
        DesktopProgram::SetUp();
        // A second sash system beside FL-65, as another tool or a copy would leave it.
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute(
            "INSERT INTO ALU_SERFLG (ID, SERIE_ID, ART, KURZBEZ, BEZEICHNUNG, AKTIV, ONLINE, DRUCKTEXT, STANDARDVERWENDUNG, "
            "MIN_RAHMENBREITE, MIN_RAHMENHOEHE, MAX_RAHMENBREITE, MAX_RAHMENHOEHE, MAX_FLAECHE, GEHRUNG_MINWINKEL, UF_WERT, GEAENDERT_AM) "
            "SELECT 9000001, SERIE_ID, ART, 'FL-65-K', 'Flügelsystem 65 Kipp', AKTIV, ONLINE, DRUCKTEXT, STANDARDVERWENDUNG, "
            "MIN_RAHMENBREITE, MIN_RAHMENHOEHE, MAX_RAHMENBREITE, MAX_RAHMENHOEHE, MAX_FLAECHE, GEHRUNG_MINWINKEL, UF_WERT, GEAENDERT_AM "
            "FROM ALU_SERFLG WHERE KURZBEZ = 'FL-65'",
            {}, err))
            << (err.HasErrors() ? err.GetEntries().front().text.ToUtf8() : std::string());
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
        TakeAccess();
    }
    T_TreeItem* NodeOf(const Editor& e) {
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        return pac->GetView()->FindeKnoten(ALU_ExpListItemData(e.kind, L"ALUMUSTER", e.group, e.series));
    }
    // The user clicks the node and double-clicks the record in the list it shows.
    void Open(const Editor& e) {
        ClickFolders();
        ClickNode(NodeOf(e));
        int row = -1;
        QTreeView* list = ShownList(desktop->Window(), e.record, false, row);
        ASSERT_NE(list, nullptr) << e.record.toStdString();
        DoubleClick(list, row);
    }
    // The user double-clicks a row of the list beside the editor.
    void OpenBeside(const QString& record) {
        int row = -1;
        QTreeView* list = ShownList(desktop->Window(), record, true, row);
        ASSERT_NE(list, nullptr) << record.toStdString();
        DoubleClick(list, row);
    }
    bool Marked() { return desktop->Window()->isWindowModified(); }
    bool Offered(int command) {
        QAction* a = Action(command);
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        return a && a->isEnabled();
    }
    QTabBar* NavigationTabs() {
        auto* tabs = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        return tabs ? tabs->tabBar() : nullptr;
    }
    // The user clicks the tab of the tree, the first of the navigation.
    void ClickFolders() {
        QTabBar* bar = NavigationTabs();
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        Settle();
    }
    bool OnFolders() { return TGetMainWindow().Find<T_TabContainer>(2100)->GetActiveTab() == 1; }
};

TEST_F(DesktopLeaving, AnotherRowOfTheListBesideAnEditorAsksFirstInEveryEditor) {
    for (const Editor& e : EditorsBesideLists()) {
        SCOPED_TRACE(e.record.toStdString());
        Open(e);
        QLineEdit* line = ShownLine(e.designation);
        ASSERT_NE(line, nullptr) << "the editor shows the record's designation";
        const QString typed = e.designation + " Y";
        AddY(line);
        ASSERT_EQ(line->text(), typed);
        ASSERT_TRUE(Marked());

        // Cancel: the editor keeps the record and the edit, the list beside names it still.
        {
            T_OneQuestion cancel(QMessageBox::Cancel);
            OpenBeside(e.other);
            EXPECT_TRUE(cancel.asked);
            EXPECT_FALSE(cancel.further) << "one double click, one question";
        }
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), typed);
        EXPECT_TRUE(Marked());
        EXPECT_TRUE(desktop->Window()->windowTitle().startsWith(e.record + "[*]")) << desktop->Window()->windowTitle().toStdString();
        EXPECT_TRUE(Offered(52560) && Offered(52561)) << "save and discard stay offered";

        // No: the other record opens, nothing is written.
        {
            T_OneQuestion no(QMessageBox::No);
            OpenBeside(e.other);
            EXPECT_TRUE(no.asked);
            EXPECT_FALSE(no.further);
        }
        EXPECT_NE(ShownLine(e.otherDesignation), nullptr) << "the other record is open";
        EXPECT_FALSE(Marked());
        EXPECT_EQ(Holding(*env, e.table, typed), 0);

        // Yes: back on the first record, the edit typed again is stored before the other opens.
        OpenBeside(e.record);
        line = ShownLine(e.designation);
        ASSERT_NE(line, nullptr);
        AddY(line);
        {
            T_OneQuestion yes(QMessageBox::Yes);
            OpenBeside(e.other);
            EXPECT_TRUE(yes.asked);
            EXPECT_FALSE(yes.further);
        }
        EXPECT_NE(ShownLine(e.otherDesignation), nullptr);
        EXPECT_EQ(Holding(*env, e.table, typed), 1);
        EXPECT_FALSE(Marked());
    }
}

// On a real screen the question comes on the press of the double click and the rest of the
// click goes to the question: after yes or no the editor shows the row chosen, and the next
// edit lands on that record.
TEST_F(DesktopLeaving, AQuestionOnThePressOfADoubleClickStillOpensTheRowChosen) {
    for (const Editor& e : EditorsBesideLists()) {
        // What each record's designation holds as stored.
        QString record = e.designation, other = e.otherDesignation;
        for (QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
            SCOPED_TRACE(e.record.toStdString() + (answer == QMessageBox::Yes ? " yes" : " no"));
            Open(e);
            QLineEdit* line = ShownLine(record);
            ASSERT_NE(line, nullptr);
            AddY(line);
            const QString typed = line->text();
            {
                T_OneQuestion user(answer);
                int row = -1;
                QTreeView* list = ShownList(desktop->Window(), e.other, true, row);
                ASSERT_NE(list, nullptr);
                const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
                QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
                Settle();
                EXPECT_TRUE(user.asked);
                EXPECT_FALSE(user.further);
            }
            EXPECT_EQ(Holding(*env, e.table, typed), answer == QMessageBox::Yes ? 1 : 0);
            if (answer == QMessageBox::Yes) record = typed;
            QLineEdit* shown = ShownLine(other);
            ASSERT_NE(shown, nullptr) << "the editor shows the row chosen";
            EXPECT_EQ(ShownLine(typed), nullptr) << "not the record left";
            AddY(shown);
            Trigger(52560);
            Settle();
            EXPECT_EQ(Holding(*env, e.table, other + " Y"), 1) << "the edit lands on the record chosen";
            EXPECT_EQ(Holding(*env, e.table, typed + " Y"), 0);
            EXPECT_FALSE(Marked());
            other += " Y";
            ClickFolders();
        }
    }
}

// Online text of FL-65 typed, then the tab of the tree: the question comes, and each answer
// does what it says; the tree's next node asks nothing more.
TEST_F(DesktopLeaving, TheNavigationsTreeTabAsksBeforeItHidesAnEditor) {
    const Editor sash{83, L"AT-FENSTER", L"AT 65", "FL-65", "FL-65-K", "Flügelsystem 65", "Flügelsystem 65 Kipp", "ALU_SERFLG"};
    struct Case { QMessageBox::StandardButton answer; bool leaves; const wchar_t* stored; };
    for (Case c : {Case{QMessageBox::Cancel, false, L""}, Case{QMessageBox::No, true, L""}, Case{QMessageBox::Yes, true, L"Neu online"}}) {
        SCOPED_TRACE(c.answer);
        if (OnFolders()) Open(sash);
        ASSERT_FALSE(OnFolders());
        T_View_Basis* general = nullptr;
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (auto* v = dynamic_cast<T_Pac_View_ALU_SerFlgSysBearbeiten*>(p->GetViewBasis())) general = v;
        ASSERT_NE(general, nullptr);
        auto* online = Peer<QLineEdit>(general->GetWidget(T_Pac_View_ALU_SerFlgSysBearbeiten::ID_ONLINE));
        ASSERT_TRUE(online && online->isVisible());
        online->setFocus();
        online->selectAll();
        QTest::keyClicks(online, QStringLiteral("Neu online"));
        QTest::keyClick(online, Qt::Key_Tab);
        emit online->editingFinished();
        Settle();
        ASSERT_TRUE(Marked());

        {
            T_OneQuestion user(c.answer);
            ClickFolders();
            EXPECT_TRUE(user.asked);
            EXPECT_FALSE(user.further);
        }
        EXPECT_EQ(OnFolders(), c.leaves);
        EXPECT_EQ(Marked(), !c.leaves) << "a cancelled question keeps the changed state";
        EXPECT_EQ(online->isVisible(), !c.leaves);
        EXPECT_EQ(Offered(52560), !c.leaves);
        std::vector<T_Row> rows;
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Query("SELECT ONLINE FROM ALU_SERFLG WHERE KURZBEZ = 'FL-65'", {}, rows, err));
        ASSERT_EQ(rows.size(), 1u);
        const T_LStringW* stored = std::get_if<T_LStringW>(&rows[0][0]);
        EXPECT_EQ(stored ? *stored : T_LStringW(), T_LStringW(c.stored));
        if (!c.leaves) {
            // The next case types afresh.
            TGetCommandManager().ChangedPage()->RejectChanges();
            Settle();
            continue;
        }
        // Nothing is left to ask about on the tree.
        T_User none({[&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); return true; }});
        ClickNode(NodeOf({82, L"AT-FENSTER", L"AT 65", {}, {}, {}, {}, nullptr}));
        EXPECT_FALSE(none.Done()) << "no question";
        EXPECT_FALSE(Marked());
    }
}

// The issue of a kept edit: AT65-100's designation changed, the question on AT65-150 cancelled.
// The tree's tab, a command of the main menu and quitting each ask; cancel keeps the edit, its
// "*" and its save and discard, and quitting with yes stores it.
TEST_F(DesktopLeaving, AKeptEditIsAskedAboutByTheNavigationACommandAndQuitting) {
    bool closed = false;
    desktop->onClosed = [&] { closed = true; };
    const Editor profile{43, L"AT-FENSTER", L"", "AT65-100", "AT65-150", "Blendrahmen 65 mm", "Aufdopplung 65 mm", "ALU_PROFILEALLG"};
    Open(profile);
    QLineEdit* line = ShownLine(profile.designation);
    ASSERT_NE(line, nullptr);
    AddY(line);
    {
        T_OneQuestion cancel(QMessageBox::Cancel);
        OpenBeside(profile.other);
        ASSERT_TRUE(cancel.asked);
        EXPECT_FALSE(cancel.further);
    }

    auto keeps = [&](const T_OneQuestion& user, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(user.asked);
        EXPECT_FALSE(user.further);
        EXPECT_FALSE(OnFolders());
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), QStringLiteral("Blendrahmen 65 mm Y"));
        EXPECT_TRUE(Marked());
        EXPECT_TRUE(Offered(52560) && Offered(52561)) << "save and discard stay offered";
        EXPECT_FALSE(closed);
        EXPECT_EQ(Holding(*env, "ALU_PROFILEALLG", "Blendrahmen 65 mm Y"), 0);
    };
    {
        T_OneQuestion tab(QMessageBox::Cancel);
        ClickFolders();
        keeps(tab, "the tree's tab");
    }

    // Tools > Delete all master data: the edit is settled first; cancel runs nothing of it.
    QAction* wipe = Action(1895);
    ASSERT_TRUE(Offered(1895));
    {
        T_OneQuestion command(QMessageBox::Cancel);
        wipe->trigger();
        Settle();
        keeps(command, "a command of the main menu");
    }
    EXPECT_NE(Holding(*env, "ALU_PROFILEALLG", "Aufdopplung 65 mm"), 0) << "the command did not run";

    // File > Quit (Ctrl+Q where the platform binds it to the same action): cancel keeps the
    // window; the window's close button then, yes stores the edit and closes.
    {
        T_OneQuestion quit(QMessageBox::Cancel);
        Action(52510)->trigger();
        Settle();
        Settle();
        keeps(quit, "File > Quit");
        EXPECT_TRUE(desktop->Window()->isVisible());
    }
    {
        T_OneQuestion yes(QMessageBox::Yes);
        desktop->Window()->close();
        Settle();
        EXPECT_TRUE(yes.asked);
        EXPECT_FALSE(yes.further);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(Holding(*env, "ALU_PROFILEALLG", "Blendrahmen 65 mm Y"), 1);
}

// The system editors' designation edits take what every import takes: 90 characters typed into
// the designation of an outer-frame or sash system leave 80, and the save stores those 80, so the
// program's own export of the catalogue reads back.
class DesktopSystemDesignations : public DesktopLeaving {
protected:
    // The user saves with Ctrl+S in the main window.
    void SaveByKeys() {
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
        QTest::keyClick(desktop->Window(), Qt::Key_S, Qt::ControlModifier);
        Settle();
    }
};

TEST_F(DesktopSystemDesignations, ATypedDesignationIsHeldToWhatEveryImportTakes) {
    const Editor editors[] = {
        {82, L"AT-FENSTER", L"AT 65", "BR-65", "BR-65-RENO", "Blendrahmen 65 Standard", "Renovierungsrahmen 65", "ALU_SERBLD"},
        {83, L"AT-FENSTER", L"AT 65", "FL-65", "FL-65-K", "Flügelsystem 65", "Flügelsystem 65 Kipp", "ALU_SERFLG"},
    };
    const QString typed(90, QLatin1Char('x'));
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.record.toStdString());
        Open(e);
        QLineEdit* line = ShownLine(e.designation);
        ASSERT_NE(line, nullptr) << "the editor shows the record's designation";
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, typed);
        emit line->editingFinished();
        Settle();
        EXPECT_EQ(line->text(), typed.left(80));
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
        QTest::keyClick(desktop->Window(), Qt::Key_S, Qt::ControlModifier);
        Settle();
        EXPECT_FALSE(Marked()) << "saved";
        EXPECT_EQ(Holding(*env, e.table, typed.left(80)), 1);
        EXPECT_EQ(Holding(*env, e.table, typed), 0);
    }
}

// A saved designation is shown at once where the editor shows the system: in its header and on
// the first variant, which bears the system's designation.
TEST_F(DesktopSystemDesignations, ASavedDesignationShowsInTheHeaderAndOnTheFirstVariant) {
    const Editor editors[] = {
        {82, L"AT-FENSTER", L"AT 65", "BR-65", "BR-65-RENO", "Blendrahmen 65 Standard", "Renovierungsrahmen 65", "ALU_SERBLD"},
        {83, L"AT-FENSTER", L"AT 65", "FL-65", "FL-65-K", "Flügelsystem 65", "Flügelsystem 65 Kipp", "ALU_SERFLG"},
    };
    auto labels = [this](const QString& text) {
        int n = 0;
        for (QLabel* l : desktop->Window()->findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains(text)) ++n;
        return n;
    };
    // A list on the editor's side with a row reading text in any column.
    auto listed = [this](const QString& text) {
        for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
            if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && RowOf(v, text) >= 0) return true;
        return false;
    };
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.record.toStdString());
        Open(e);
        ASSERT_GT(labels(e.designation), 0) << "the header shows the designation";
        ASSERT_TRUE(listed(e.designation)) << "the first variant bears the system's designation";
        QLineEdit* line = ShownLine(e.designation);
        ASSERT_NE(line, nullptr);
        const QString renamed = e.designation + QStringLiteral(" Y");
        AddY(line);
        ASSERT_NO_FATAL_FAILURE(SaveByKeys());
        ASSERT_FALSE(Marked()) << "saved";
        EXPECT_GT(labels(renamed), 0) << "the header shows the saved designation";
        EXPECT_TRUE(listed(renamed)) << "the variant list shows the renamed first variant";
    }
}

// The profile editor's header shows the designation just saved.
TEST_F(DesktopSystemDesignations, ASavedProfileDesignationShowsInTheHeader) {
    OpenMainProfile(L"AT65-200");
    const QString designation = QStringLiteral("Flügelrahmen 65 mm"), renamed = designation + QStringLiteral(" Y");
    auto header = [this](const QString& text) {
        for (QLabel* l : desktop->Window()->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == text) return true;
        return false;
    };
    ASSERT_TRUE(header(designation));
    QLineEdit* line = ShownLine(designation);
    ASSERT_NE(line, nullptr);
    AddY(line);
    ASSERT_NO_FATAL_FAILURE(SaveByKeys());
    ASSERT_FALSE(Marked()) << "saved";
    EXPECT_TRUE(header(renamed));
    EXPECT_FALSE(header(designation));
}

// The usage tab of every profile editor that has one: a category switched by a double click on
// its box (the click flips it, the double click flips it back) is no change: another tab asks nothing, the title has no "*", and the
// database is as it was. A category double-clicked once is a change, and the question comes.
TEST_F(DesktopLeaving, AUsageTabHoldingWhatItReadAsksNothingAndWritesNothing) {
    const QString usage = ToQt(TGetResource().GetText(L"TST_Verwendung"));
    enum Gesture { SwitchTwice, SwitchOnce };
    // Main profiles, assemblies, additional profiles, whose first category is off: switched on
    // and off again it holds none of its positions, as read. (A category that holds some of its
    // positions holds all of them when switched off and on: that is a change.)
    for (int kind : {43, 46, 47})
        for (Gesture g : {SwitchTwice, SwitchOnce}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", gesture " << g);
            const std::vector<std::string> before = WholeDatabase(*env);
            ASSERT_NO_FATAL_FAILURE(ClickKind(kind));
            QTreeView* records = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
            ASSERT_NE(records, nullptr);
            ASSERT_NO_FATAL_FAILURE(DoubleClickViewRow(records, 0));
            QTabWidget* tabs = EditorTabs();
            ASSERT_NE(tabs, nullptr) << "the row opens its editor";
            int at = -1;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->tabText(i).remove('&') == usage) at = i;
            ASSERT_GE(at, 0) << "a usage tab";
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(at).center());
            Settle();
            ASSERT_EQ(tabs->currentIndex(), at);
            QTreeView* list = ShownList(tabs->currentWidget());
            ASSERT_NE(list, nullptr);
            const QModelIndex first = list->model()->index(0, 0);
            const QVariant was = first.data(Qt::CheckStateRole);
            // On the box: press and release flip it, the double click flips it again. On the
            // text the double click alone flips it.
            const QRect r = list->visualRect(first);
            const int box = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
            const QPoint on = g == SwitchTwice ? QPoint(r.left() + 4 + box / 2, r.center().y()) : r.center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, on);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, on);
            Settle();
            ASSERT_EQ(first.data(Qt::CheckStateRole) == was, g == SwitchTwice) << "the box shows the switch";
            const bool changed = g == SwitchOnce;
            EXPECT_EQ(Marked(), changed) << "the title's '*'";
            T_OneQuestion leaving(QMessageBox::No);
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
            Settle();
            EXPECT_EQ(leaving.asked, changed) << "asked on leaving the tab";
            EXPECT_FALSE(leaving.further);
            if (leaving.asked && !changed) TGetCommandManager().ChangedPage()->RejectChanges();
            EXPECT_FALSE(Marked());
            EXPECT_EQ(WholeDatabase(*env), before);
        }
}

// A box of a page on its bound fields switched on and back off holds what the page read: the
// title shows no "*", leaving asks nothing and nothing is written. Switched once, it asks.
TEST_F(DesktopLeaving, ABoxSwitchedTwiceOnAPageAsksNothingAndWritesNothing) {
    // The page a node shows, or the editor of a record its list shows; the box by its caption,
    // else the first the page shows.
    struct Case { const wchar_t* node; int kind; const wchar_t* record; const wchar_t* caption; const char* what; };
    const Case cases[] = {{L"ALUMUSTER", 0, nullptr, nullptr, "the manufacturer's translation"},
                          {L"AT-FENSTER", 0, nullptr, nullptr, "the profile group's active box"},
                          {nullptr, 58, L"006", L"TST_AKTIV", "the muntin variant's active box"}};
    for (const Case& c : cases)
        for (int clicks : {2, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << clicks << " clicks");
            ClickFolders();
            if (c.node) {
                ClickNode(Node(c.node));
            } else {
                ClickNode(KindNode(c.kind, L"AT-FENSTER"));
                int row = -1;
                QTreeView* list = ShownList(desktop->Window(), ToQt(c.record), false, row);
                ASSERT_NE(list, nullptr);
                DoubleClick(list, row);
            }
            const std::vector<std::string> before = WholeDatabase(*env);
            T_CheckBox* box = nullptr;
            ForEachWidget(TGetMainWindow(), [&](T_Widget& w) {
                auto* b = dynamic_cast<T_CheckBox*>(&w);
                if (b && !box && b->IsShown() && b->AcceptsInput() && (!c.caption || b->GetText() == TGetResource().GetText(c.caption))) box = b;
            });
            ASSERT_NE(box, nullptr) << "the page shows a box";
            auto* shown = Peer<QCheckBox>(box);
            ASSERT_TRUE(shown && shown->isVisible());
            const bool was = shown->isChecked();
            for (int i = 0; i < clicks; ++i) QTest::mouseClick(shown, Qt::LeftButton);
            Settle();
            ASSERT_EQ(shown->isChecked(), clicks == 1 ? !was : was);
            EXPECT_EQ(Marked(), clicks == 1) << "the title's '*'";
            T_OneQuestion leaving(QMessageBox::No);
            ClickFolders();
            ClickNode(Node(TGetResource().GetText(L"TST_STANDARDTEXTE")));
            EXPECT_EQ(leaving.asked, clicks == 1) << "asked on leaving the page";
            EXPECT_FALSE(leaving.further);
            EXPECT_FALSE(Marked());
            EXPECT_EQ(WholeDatabase(*env), before);
        }
}

class DesktopTakenBack : public DesktopLeaving {
protected:
    // A modal dialog (not a message box), null for anything else.
    static QDialog* DialogOf(QWidget* w) { return qobject_cast<QMessageBox*>(w) ? nullptr : qobject_cast<QDialog*>(w); }

    // In a chooser (a dialog with a list) the user double-clicks the row reading text, or, for an
    // empty text, the first row reading something else than avoid (what it read goes to chosen).
    static T_User::Step ChooseRow(QString text, QString avoid = {}, QString* chosen = nullptr) {
        return [=](QWidget* w) {
            QDialog* dlg = DialogOf(w);
            QTreeView* list = dlg ? ShownList(dlg) : nullptr;
            if (!list) return false;
            int row = -1;
            for (int r = 0; r < list->model()->rowCount() && row < 0 && text.isEmpty(); ++r) {
                const QString t = list->model()->index(r, 0).data().toString();
                if (!t.isEmpty() && t != avoid) row = r;
            }
            if (!text.isEmpty()) row = RowOf(list, text);
            if (row < 0) return false;
            if (chosen) *chosen = list->model()->index(row, 0).data().toString();
            QTimer::singleShot(0, list, [list, row] { DoubleClickViewRow(list, row); });
            return true;
        };
    }
    // Whether the shown view of class V shows its widget given.
    template <class V> bool Shows(const std::function<T_Widget*(V&)>& widget) {
        V* v = FindView<V>();
        auto* w = v ? Peer<QWidget>(widget(*v)) : nullptr;
        return w && w->isVisible();
    }
    // The user chooses the shown tabs until shown() holds.
    bool ChooseTabWhere(const std::function<bool()>& shown) {
        if (shown()) return true;
        for (QTabWidget* t : desktop->Window()->findChildren<QTabWidget*>()) {
            if (!t->isVisible()) continue;
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                Settle();
                if (shown()) return true;
            }
        }
        return false;
    }
    // The user clicks the presets' node and chooses their statics tab.
    void OpenStatics() {
        ClickFolders();
        ClickNode(KindNode(59, L"AT-FENSTER"));
        using Statik = T_Pac_View_ALU_VorbelegungStatik;
        ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Statik>([](Statik& v) -> T_Widget* { return v.GetRasterListe(); }); })) << "the statics presets' tab";
    }
    // On a choose button the user chooses another row than the one the button read (key: the
    // row of a button's text) and, going back, that row again.
    void ChooseOnButton(T_Widget* button, const std::function<QString(const QString&)>& key, bool back) {
        auto* b = Peer<QPushButton>(button);
        ASSERT_NE(b, nullptr);
        const QString was = b->text(), read = key(was);
        ASSERT_FALSE(read.isEmpty()) << "the button holds a value";
        QString other;
        ASSERT_NO_FATAL_FAILURE(Press(button, {ChooseRow({}, read, &other)}));
        ASSERT_EQ(key(b->text()), other) << "the button shows the row chosen";
        if (!back) return;
        ASSERT_NO_FATAL_FAILURE(Press(button, {ChooseRow(read)}));
        ASSERT_EQ(b->text(), was) << "the button shows what it read again";
    }
    // The statics presets' view and its list shown: the support distances or the wind-load rows.
    std::pair<T_Pac_View_ALU_VorbelegungStatik*, QTreeView*> StaticsList(bool distances) {
        auto* v = FindView<T_Pac_View_ALU_VorbelegungStatik>();
        auto* l = v ? Peer<QTreeView>(distances ? v->GetRasterListe() : v->GetWindlastListe()) : nullptr;
        return {v, l && l->isVisible() ? l : nullptr};
    }
    // The first shown push button of the window reading text.
    T_Widget* ShownButton(const T_LStringW& text) {
        T_Widget* found = nullptr;
        ForEachWidget(TGetMainWindow(), [&](T_Widget& w) {
            if (!found && dynamic_cast<T_PushButton*>(&w) && w.IsShown() && w.GetText() == text) found = &w;
        });
        return found;
    }
    // In the dialog of view V the user does what act does (true: done), then presses OK.
    template <class V> static T_User::Step InDialog(std::function<bool(V&)> act) {
        return [act](QWidget* w) {
            QDialog* dlg = DialogOf(w);
            V* v = dlg ? AnyView<V>() : nullptr;
            if (!v || !act(*v)) return false;
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        };
    }
    // The outer-frame system BR-65 opened, with a third variant beside its base and BR-65-OHNE,
    // as another tool would leave it (its edges come with the read).
    void OpenFrameSystem() {
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute(
            "INSERT OR IGNORE INTO ALU_SERBLD_VARIANTE (ID, SERBLD_ID, REIHENFOLGE, KURZBEZ, BEZEICHNUNG) "
            "SELECT 9000002, SERBLD_ID, 2, 'BR-65-DRITT', 'Blendrahmen 65 dritte' FROM ALU_SERBLD_VARIANTE WHERE KURZBEZ = 'BR-65-OHNE'",
            {}, err))
            << (err.HasErrors() ? err.GetEntries().front().text.ToUtf8() : std::string());
        ASSERT_NO_FATAL_FAILURE(Open(EditorsBesideLists()[1]));
        ASSERT_NE(FrameVariants(), nullptr) << "the frame system's variant list";
    }
    QTreeView* FrameVariants() {
        auto* v = FindView<T_Pac_View_ALU_SerBlendrSysBearbeiten>();
        auto* l = v ? Peer<QTreeView>(v->GetListe()) : nullptr;
        return l && l->isVisible() ? l : nullptr;
    }
    // The user opens the main profile AT65-100 on its variant list.
    void OpenProfileVariants() {
        ClickFolders();
        OpenMainProfile(L"AT65-100");
        ASSERT_TRUE(ChooseTabWhere([&] { return ProfileVariants() != nullptr; })) << "the variant list";
    }
    // The variant list of the main profile AT65-100.
    QTreeView* ProfileVariants() {
        auto* v = FindView<T_Pac_View_ALU_HauptProfileBearbAllgemein>();
        auto* l = v ? Peer<QTreeView>(v->GetVariantenListe()) : nullptr;
        return l && l->isVisible() ? l : nullptr;
    }
    // Every table but the key source's block, which a key asked for may move on.
    std::vector<std::string> Tables() {
        std::vector<std::string> out = WholeDatabase(*env);
        std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_KID_SEQUENCE:"); });
        return out;
    }
    void OpenRecord(int kind, const wchar_t* record) {
        ClickFolders();
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        int row = -1;
        QTreeView* list = ShownList(desktop->Window(), ToQt(record), false, row);
        ASSERT_NE(list, nullptr) << ToQt(record).toStdString();
        DoubleClick(list, row);
    }
    // A profile's stored 3D template: of the kind given, named "Vorlage", with the rebate codes
    // the profile has (a template confirmed as it came gives the profile the same codes again).
    void StoreTemplate(const char* kurz, int art) {
        std::vector<T_Row> rows;
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Query("SELECT (SELECT KURZBEZ FROM ALU_FALZKZALLG WHERE ID = P.FALZKZ_INN_ID), "
                                           "(SELECT KURZBEZ FROM ALU_FALZKZALLG WHERE ID = P.FALZKZ_AUS_ID) FROM ALU_PROFILEALLG P "
                                           "WHERE KURZBEZ = ?",
                                           {T_Value(T_LStringW::FromUtf8(kurz))}, rows, err));
        ASSERT_EQ(rows.size(), 1u) << kurz;
        T_ALU_Vorlage3D v;
        v.art = art;
        v.name = L"Vorlage";
        if (const auto* inn = std::get_if<T_LStringW>(&rows[0][0])) v.falzkzInn = *inn;
        if (const auto* aus = std::get_if<T_LStringW>(&rows[0][1])) v.falzkzAus = *aus;
        const std::string doc = v.ToJson();
        ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_PROFILEALLG SET T3TEC = ? WHERE KURZBEZ = ?",
                                             {T_Value(X_Blob(doc.begin(), doc.end())), T_Value(T_LStringW::FromUtf8(kurz))}, err));
    }
    // In the 3D template editor the user retypes the template's name and confirms.
    static T_User::Step RenameTemplate(QString name) {
        return [=](QWidget* w) {
            QDialog* dlg = DialogOf(w);
            QLineEdit* field = nullptr;
            for (QLineEdit* l : dlg ? dlg->findChildren<QLineEdit*>() : QList<QLineEdit*>())
                if (!field && l->isVisible() && !l->isReadOnly()) field = l;
            if (!field) return false;
            Retype(field, name);
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        };
    }
    // The user renames the template of the button's page and, going back, names it as it was.
    void RenameTemplateOn(const std::function<T_Widget*()>& button, const QString& was, bool back) {
        ASSERT_NO_FATAL_FAILURE(Press(button(), {RenameTemplate("Vorlage neu")}));
        if (!back) return;
        ASSERT_NO_FATAL_FAILURE(Press(button(), {RenameTemplate(was)}));
    }
    struct TakenBackCase {
        const char* what;
        std::function<void()> open;
        std::function<void(bool back)> change;
        // The dialog stores the change itself and the page reads it again: nothing is left to ask.
        bool storedByDialog = false;
    };
    // Each case opened, changed and taken back: no "*", leaving asks nothing, nothing written;
    // then opened and changed once: asked, the answer yes saves (or the dialog stored it).
    void RunTakenBack(const std::vector<TakenBackCase>& cases) {
        for (const TakenBackCase& c : cases)
            for (bool back : {true, false}) {
                SCOPED_TRACE(testing::Message() << c.what << (back ? ", taken back" : ", kept"));
                ASSERT_NO_FATAL_FAILURE(c.open());
                const std::vector<std::string> before = Tables();
                ASSERT_NO_FATAL_FAILURE(c.change(back));
                Settle();
                ExpectLeaving(!back && !c.storedByDialog);
                if (back) EXPECT_EQ(DumpDiff(before, Tables()), "");
                else EXPECT_NE(DumpDiff(before, Tables()), "") << "the change is saved";
            }
    }
    // In the dialog of the main profile's variant the user adds " Y" to its designation and, going
    // back, types it as it was, then confirms.
    void RenameProfileVariant(const QString& variant, bool back) {
        using ProfileVariant = T_Pac_View_ALU_Profilvariante;
        QTreeView* list = ProfileVariants();
        ASSERT_NE(list, nullptr);
        const int row = RowOf(list, variant);
        ASSERT_GE(row, 0);
        T_User user({InDialog<ProfileVariant>([this, back](ProfileVariant& v) {
            auto* field = Peer<QLineEdit>(v.GetWidget(ProfileVariant::ID_BEZEICHNUNG));
            if (!field || !field->isVisible()) return false;
            const QString was = field->text();
            AddY(field);
            if (back) Retype(field, was);
            return true;
        })});
        DoubleClickViewRow(list, row);
        EXPECT_TRUE(user.Done()) << "the variant's dialog came";
    }
    // Whether the page holds a change: the title's '*', Discard offered, the question when the
    // user leaves the page (answered yes: saved); no mark afterwards either way.
    void ExpectLeaving(bool asks) {
        EXPECT_EQ(Marked(), asks) << "the title's '*'";
        EXPECT_EQ(Offered(T_CommandManager::CMD_REJECT_PAGE), asks) << "Discard";
        T_OneQuestion leaving(QMessageBox::Yes);
        ClickFolders();
        ClickNode(Node(TGetResource().GetText(L"TST_STANDARDTEXTE")));
        EXPECT_EQ(leaving.asked, asks) << "asked on leaving the page";
        EXPECT_FALSE(leaving.further);
        EXPECT_FALSE(Marked());
    }
    // The user presses a page's button (a dialog runs through the steps given).
    void Press(T_Widget* button, std::vector<T_User::Step> steps = {}) {
        auto* b = Peer<QPushButton>(button);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
        T_User user(std::move(steps));
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    }
};

// What a page holds beyond its bound fields, changed and changed back by the same gestures,
// holds what the page read: no "*", leaving asks nothing and nothing is written. Changed once,
// leaving asks and the answer yes saves it.
TEST_F(DesktopTakenBack, AChangeTakenBackAsksNothingAndWritesNothing) {
    using Statik = T_Pac_View_ALU_VorbelegungStatik;
    using Masse = T_Pac_View_ALU_ProfileBearbeitenMasseHP;
    using Kopp = T_Pac_View_ALU_FensterKoppTabelle;
    using Ausf = T_Pac_View_ALU_VorbelegungAusf;
    using Einfach = T_Pac_View_ALU_GlasleisteDichtBearb;
    using Haupt = T_Pac_View_ALU_HauptProfileBearbAllgemein;
    using Komponente = T_ALU_ProfilAllgTabView;
    using Falz = T_ALU_FalzkzAllgView;
    const std::function<T_Widget*(Haupt&)> mainTemplate = [](Haupt& v) { return v.GetWidget(Haupt::ID_3DVORLAGE); };
    const std::function<T_Widget*(Einfach&)> beadTemplate = [](Einfach& v) { return v.GetWidget(Einfach::ID_3DVORLAGE); };
    // The profile editor holds the general tab of each kind; the compound component's has no member list.
    const std::function<bool(Komponente&)> component = [](Komponente& v) { return v.Art().idListe == 0; };
    const std::function<T_Widget*(Komponente&)> sketch = [](Komponente& v) { return v.GetWidget(v.Art().idVorlage); };
    const std::function<T_Widget*(Falz&)> rebateTemplate = [](Falz& v) { return v.GetWidget(Falz::ID_VORLAGE_BEARBEITEN); };
    const std::function<T_Widget*(Masse&)> innerRebate = [](Masse& v) { return v.Element(Masse::ID_FALZKZ_INN); };
    const std::function<T_Widget*(Ausf&)> sealTable = [](Ausf& v) { return v.GetWidget(Ausf::ID_DICHTUNG); };
    using Case = TakenBackCase;
    using Frame = T_Pac_View_ALU_SerBlendrSysBearbeiten;
    using FrameVariant = T_Pac_View_ALU_SerBlendrSysVariante;
    using Verweise = T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll;
    const std::vector<Case> cases = {
        {"a frame variant moved down and up again, or down only",
         [&] { ASSERT_NO_FATAL_FAILURE(OpenFrameSystem()); },
         [&](bool back) {
             QTreeView* list = FrameVariants();
             ASSERT_NE(list, nullptr);
             ASSERT_EQ(list->model()->rowCount(), 3);
             ClickRow(list, 1);
             Frame* v = FindView<Frame>();
             Press(v->GetWidget(11));
             ASSERT_EQ(list->model()->index(2, 0).data().toString(), "BR-65-OHNE") << "moved down";
             if (back) Press(v->GetWidget(10));
             ASSERT_EQ(list->model()->index(back ? 1 : 2, 0).data().toString(), "BR-65-OHNE");
         }},
        // The dialog stores its variant itself, an edge only too: nothing is left to ask.
        {"a frame variant confirmed in its dialog as it came, or with one edge emptied (stored by the dialog)",
         [&] { ASSERT_NO_FATAL_FAILURE(OpenFrameSystem()); },
         [&](bool back) {
             QTreeView* list = FrameVariants();
             ASSERT_NE(list, nullptr);
             // The variant with edges that hold profiles (a case before may have moved it).
             ASSERT_GE(RowOf(list, "BR-65-OHNE"), 1);
             ClickRow(list, RowOf(list, "BR-65-OHNE"));
             std::vector<T_User::Step> steps;
             QString said;
             if (back) {
                 steps.push_back(InDialog<FrameVariant>([](FrameVariant&) { return true; }));
             } else {
                 // The first edge chosen and emptied, the question answered yes, then OK.
                 steps.push_back([this](QWidget* w) {
                     auto* v = DialogOf(w) ? AnyView<FrameVariant>() : nullptr;
                     auto* edges = v ? Peer<QTreeView>(v->GetWidget(FrameVariant::ID_RAHMEN)) : nullptr;
                     auto* empty = v ? Peer<QPushButton>(v->GetWidget(9)) : nullptr;
                     if (!edges || !empty || edges->model()->rowCount() == 0) return false;
                     ClickRow(edges, 0);
                     QTimer::singleShot(0, empty, [empty] { QTest::mouseClick(empty, Qt::LeftButton); });
                     return true;
                 });
                 steps.push_back(::Press(QMessageBox::Yes, &said));
                 steps.push_back(InDialog<FrameVariant>([](FrameVariant&) { return true; }));
             }
             Press(FindView<Frame>()->GetWidget(8), std::move(steps));
             if (!back) {
                 EXPECT_EQ(said, ToQt(TGetResource().GetText(L"TST_selektierte_Zeilenloeschen"))) << "asked to empty the edge";
             }
         },
         true},
        {"a main profile's variant confirmed in its dialog as it came, or with its designation changed (stored by the dialog)",
         [&] { ASSERT_NO_FATAL_FAILURE(OpenProfileVariants()); },
         [&](bool back) {
             RenameProfileVariant("AT65-100-W", back);
         },
         true},
        // The conditions are rows of each variant, written with the page.
        {"a main profile's conditions confirmed as they were, or one condition added",
         [&] { ASSERT_NO_FATAL_FAILURE(OpenProfileVariants()); },
         [&](bool back) {
             using Chooser = T_Pac_View_ChooseMemberList;
             auto* page = FindView<T_Pac_View_ALU_HauptProfileBearbAllgemein>();
             ASSERT_NE(page, nullptr);
             Press(page->GetWidget(T_Pac_View_ALU_HauptProfileBearbAllgemein::ID_BTN_BEDINGUNGEN),
                   {InDialog<Chooser>([this, back](Chooser& v) {
                       auto* pool = Peer<QTreeView>(v.GetPoolList());
                       auto* add = Peer<QPushButton>(v.GetWidget(Chooser::ID_ADD));
                       if (!pool || !add || !pool->isVisible()) return false;
                       if (back) return true;
                       if (pool->model()->rowCount() == 0) return false;
                       ClickRow(pool, 0);
                       QTest::mouseClick(add, Qt::LeftButton);
                       return true;
                   })});
         }},
        {"a finish of the series reference table chosen and the old one chosen again",
         [&] {
             ClickFolders();
             ClickNode(Node(TGetResource().GetText(L"TST_Verweistabelle_2-farbige_Ausfuehrungen")));
             int row = -1;
             QTreeView* entries = nullptr;
             for (QTreeView* t : desktop->Window()->centralWidget()->findChildren<QTreeView*>())
                 if (t->isVisible() && !qobject_cast<QTreeWidget*>(t) && t->model() && t->model()->rowCount() > 0) entries = t, row = 0;
             ASSERT_NE(entries, nullptr) << "the reference table's entries";
             DoubleClick(entries, row);
             Verweise* v = FindView<Verweise>();
             ASSERT_NE(v, nullptr) << "the entry's page";
             // The demo's entry holds no finish: one is chosen and saved first.
             T_Widget* button = v->GetWidget(20);
             ASSERT_NE(button, nullptr);
             if (!button->GetText().empty()) return;
             // The chooser's first row is the empty choice: the one after it is a finish.
             QString empty, chosen;
             ASSERT_NO_FATAL_FAILURE(Press(button, {[&empty](QWidget* w) {
                 QDialog* dlg = DialogOf(w);
                 QTreeView* list = dlg ? ShownList(dlg) : nullptr;
                 if (!list || list->model()->rowCount() < 2) return false;
                 empty = list->model()->index(0, 0).data().toString();
                 QTimer::singleShot(0, dlg, [dlg] { QTest::keyClick(dlg, Qt::Key_Escape); });
                 return true;
             }}));
             ASSERT_NO_FATAL_FAILURE(Press(button, {ChooseRow({}, empty, &chosen)}));
             ASSERT_FALSE(button->GetText().empty()) << "a finish is chosen";
             ASSERT_NO_FATAL_FAILURE(Trigger(T_CommandManager::CMD_SAVE_PAGE));
             ASSERT_FALSE(Marked()) << "saved";
         },
         [&](bool back) {
             Verweise* v = FindView<Verweise>();
             T_Widget* button = v->GetWidget(20);
             ASSERT_TRUE(button && button->IsShown()) << "the outer base finish";
             ChooseOnButton(button, [](const QString& shown) { return shown.section(" | ", 0, 0); }, back);
         }},
        {"a support distance of the statics presets deleted and added again",
         [&] { ASSERT_NO_FATAL_FAILURE(OpenStatics()); },
         [&](bool back) {
             auto [v, list] = StaticsList(true);
             ASSERT_TRUE(list && list->model()->rowCount() > 0);
             const QString distance = list->model()->index(0, 0).data().toString();
             ClickRow(list, 0);
             Press(v->GetWidget(Statik::ID_BTN_RASTER_KILL));
             ASSERT_EQ(RowOf(list, distance), -1) << "the distance is deleted";
             if (!back) return;
             QString digits = distance;
             digits.remove(QRegularExpression("[^0-9]"));
             Press(v->GetWidget(Statik::ID_BTN_RASTER_NEU), {[digits](QWidget* w) {
                       QDialog* dlg = DialogOf(w);
                       QLineEdit* field = dlg ? dlg->findChild<QLineEdit*>() : nullptr;
                       if (!field || !field->isVisible()) return false;
                       Retype(field, digits);
                       QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                       return true;
                   }});
             ASSERT_GE(RowOf(list, distance), 0) << "the distance is there again";
         }},
        {"a wind-load row of the statics presets confirmed as it came, or deleted",
         [&] { ASSERT_NO_FATAL_FAILURE(OpenStatics()); },
         [&](bool back) {
             auto [v, list] = StaticsList(false);
             ASSERT_NE(list, nullptr);
             const int row = RowOf(list, "B2");
             ASSERT_GE(row, 0);
             if (!back) {
                 ClickRow(list, row);
                 Press(v->GetWidget(Statik::ID_BTN_KILL));
                 ASSERT_EQ(RowOf(list, "B2"), -1) << "the row is deleted";
                 return;
             }
             T_User user({[](QWidget* w) {
                 QDialog* dlg = DialogOf(w);
                 if (!dlg) return false;
                 QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                 return true;
             }});
             DoubleClickViewRow(list, row);
             EXPECT_TRUE(user.Done()) << "the row's dialog came";
         }},
        {"a main profile's inner rebate code chosen and the old one chosen again",
         [&] {
             ClickFolders();
             OpenMainProfile(L"AT65-100");
             ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Masse>(innerRebate); })) << "the dimensions tab shows the rebate codes";
         },
         [&](bool back) { ChooseOnButton(innerRebate(*FindView<Masse>()), [](const QString& shown) { return shown; }, back); }},
        {"the finish presets' seal finish table chosen and the old one chosen again",
         [&] {
             ClickFolders();
             ClickNode(KindNode(59, L"AT-FENSTER"));
             ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Ausf>(sealTable); })) << "the finish presets' tab";
         },
         // The button shows the table's number and its palette's text.
         [&](bool back) { ChooseOnButton(sealTable(*FindView<Ausf>()), [](const QString& shown) { return shown.section(" | ", 0, 0); }, back); }},
        {"a connection preset chosen and the old one chosen again",
         [&] {
             ClickFolders();
             ClickNode(KindNode(59, L"AT-FENSTER"));
             ASSERT_TRUE(ChooseTabWhere([&] { return ShownButton(L"GS") != nullptr; })) << "the connection presets' tab";
         },
         [&](bool back) { ChooseOnButton(ShownButton(L"GS"), [](const QString& shown) { return shown; }, back); }},
        {"a coupling row's box switched on and off in its dialog, confirmed",
         [&] {
             OpenRecord(57, L"KS-MUSTER");
             ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Kopp>([](Kopp& v) -> T_Widget* { return v.Kopplungsliste(); }); })) << "the coupling table";
         },
         [&](bool back) {
             Kopp* v = FindView<Kopp>();
             ASSERT_NE(v, nullptr);
             auto* list = Peer<QTreeView>(v->Kopplungsliste());
             ASSERT_TRUE(list->model()->rowCount() > 0);
             ClickRow(list, 0);
             Press(v->GetWidget(Kopp::ID_KOPP_BEARB), {[back](QWidget* w) {
                       QDialog* dlg = DialogOf(w);
                       if (!dlg) return false;
                       QCheckBox* box = nullptr;
                       for (QCheckBox* c : dlg->findChildren<QCheckBox*>())
                           if (!box && c->isVisible() && c->isEnabled()) box = c;
                       if (!box) return false;
                       for (int i = 0; i < (back ? 2 : 1); ++i) QTest::mouseClick(box, Qt::LeftButton);
                       QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                       return true;
                   }});
         }},
        {"a glazing bead's 3D template renamed and named as it was again",
         [&] {
             ASSERT_NO_FATAL_FAILURE(StoreTemplate("GL-24", 3));
             OpenRecord(44, L"GL-24");
             ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Einfach>(beadTemplate); })) << "the general tab";
         },
         [&](bool back) { RenameTemplateOn([&] { return beadTemplate(*FindView<Einfach>()); }, "Vorlage", back); }},
        {"a compound component's 3D sketch renamed and named as it was again",
         [&] {
             ASSERT_NO_FATAL_FAILURE(StoreTemplate("VK-STEG", 6));
             OpenRecord(48, L"VK-STEG");
             ASSERT_TRUE(ChooseTabWhere([&] {
                 Komponente* v = FindView<Komponente>(component);
                 auto* w = v ? Peer<QWidget>(sketch(*v)) : nullptr;
                 return w && w->isVisible();
             })) << "the general tab";
         },
         [&](bool back) { RenameTemplateOn([&] { return sketch(*FindView<Komponente>(component)); }, "Vorlage", back); }},
        {"a main profile's 3D template renamed and named as it was again",
         [&] {
             ASSERT_NO_FATAL_FAILURE(StoreTemplate("AT65-100", 2));
             ClickFolders();
             OpenMainProfile(L"AT65-100");
             ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Haupt>(mainTemplate); })) << "the general tab";
         },
         [&](bool back) { RenameTemplateOn([&] { return mainTemplate(*FindView<Haupt>()); }, "Vorlage", back); }},
        {"a rebate code's 3D template renamed and named as it was again",
         [&] {
             OpenRecord(27, L"FZ-20");
             ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Falz>(rebateTemplate); })) << "the general tab";
         },
         [&](bool back) { RenameTemplateOn([&] { return rebateTemplate(*FindView<Falz>()); }, "Falzvorlage 20 mm", back); }},
    };
    RunTakenBack(cases);
}

// The import presets, a kind switched off and on again and confirmed, keep what they held and
// write nothing; switched off only, the preset is kept.
TEST_F(DesktopTakenBack, ImportPresetsSwitchedBackWriteNothing) {
    using Presets = T_Pac_View_VelmarDiffImportVorgaben;
    const auto kept = [] {
        T_Archive a;
        const bool has = TGetSettings().GetUserSettings().ReadArchive(L"MASTER2D", L"IMPORTVORGABEN", a);
        return std::pair{has, a.GetBytes()};
    };
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "taken back" : "kept");
        const auto before = kept();
        QString shown;
        T_User user({InDialog<Presets>([&](Presets& v) {
            auto* list = Peer<QTreeView>(v.Liste());
            auto* off = Peer<QPushButton>(v.GetWidget(Presets::ID_AUS));
            auto* on = Peer<QPushButton>(v.GetWidget(Presets::ID_EIN));
            if (!list || !list->isVisible() || !off || !on) return false;
            const int row = RowOf(list, ToQt(TGetResource().GetText(L"TST_DIFF_ART_ProfileAllg")));
            if (row < 0) return false;
            ClickRow(list, row);
            QTest::mouseClick(off, Qt::LeftButton);
            if (back) QTest::mouseClick(on, Qt::LeftButton);
            shown = list->model()->index(row, 2).data().toString();
            return true;
        })});
        ASSERT_NO_FATAL_FAILURE(Trigger(1800));
        EXPECT_TRUE(user.Done()) << "the presets came and were confirmed";
        EXPECT_EQ(shown, ToQt(TGetResource().GetText(back ? L"TST_DIFF_IV_1" : L"TST_DIFF_IV_0")));
        if (back) EXPECT_EQ(kept(), before) << "nothing is written";
        else EXPECT_NE(kept(), before) << "the preset is kept";
    }
}

// A tab's sketch removed where there was none holds what the tab read: no "*", nothing asked,
// nothing written; removed where there was one, leaving asks and the answer yes stores the
// profile without it. No command offers the removal yet: the tabs' own operation stands for it.
TEST_F(DesktopTakenBack, ASketchRemovedWhereThereWasNoneAsksNothingAndWritesNothing) {
    using Einfach = T_Pac_View_ALU_GlasleisteDichtBearb;
    using Haupt = T_Pac_View_ALU_HauptProfileBearbAllgemein;
    const std::function<T_Widget*(Einfach&)> beadTemplate = [](Einfach& v) { return v.GetWidget(Einfach::ID_3DVORLAGE); };
    const std::function<T_Widget*(Haupt&)> mainTemplate = [](Haupt& v) { return v.GetWidget(Haupt::ID_3DVORLAGE); };
    struct Case {
        const char* what;
        const char* kurz;
        std::function<void()> open, remove;
    };
    const std::vector<Case> cases = {
        {"a glazing bead's", "GL-24",
         [&] {
             OpenRecord(44, L"GL-24");
             ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Einfach>(beadTemplate); })) << "the general tab";
         },
         [&] { FindView<Einfach>()->EntferneSkizze(); }},
        {"a main profile's", "AT65-100",
         [&] {
             ClickFolders();
             OpenMainProfile(L"AT65-100");
             ASSERT_TRUE(ChooseTabWhere([&] { return Shows<Haupt>(mainTemplate); })) << "the general tab";
         },
         [&] { FindView<Haupt>()->EntferneSkizze(); }},
    };
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"4\" height=\"4\"/></svg>";
    for (const Case& c : cases)
        for (bool had : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (had ? " sketch removed" : " sketch removed where there was none"));
            T_Error err;
            ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_PROFILEALLG SET T3PICTURE = ? WHERE KURZBEZ = ?",
                                                 {had ? T_Value(X_Blob(svg.begin(), svg.end())) : T_Value(), T_Value(T_LStringW::FromUtf8(c.kurz))},
                                                 err));
            ASSERT_NO_FATAL_FAILURE(c.open());
            const std::vector<std::string> before = Tables();
            c.remove();
            // The title follows after a user's action; the call stands for one.
            desktop->UpdateState(0);
            Settle();
            ExpectLeaving(had);
            if (!had) {
                EXPECT_EQ(DumpDiff(before, Tables()), "");
                continue;
            }
            std::vector<T_Row> rows;
            ASSERT_TRUE(env->WorkSpace().Query("SELECT LENGTH(T3PICTURE) FROM ALU_PROFILEALLG WHERE KURZBEZ = ?",
                                               {T_Value(T_LStringW::FromUtf8(c.kurz))}, rows, err));
            ASSERT_EQ(rows.size(), 1u);
            const int64_t* length = std::get_if<int64_t>(&rows[0][0]);
            EXPECT_TRUE(!length || *length == 0) << "the sketch is stored removed";
        }
}

// What a dialog of a page gives back as it came, or changed and set back, holds what the page
// read: no "*", nothing asked, nothing written. Changed, it is asked (answered yes: saved), or
// stored by the dialog itself and then no longer asked.
TEST_F(DesktopTakenBack, ADialogsValueTakenBackAsksNothingAndWritesNothing) {
    using ProfileVariant = T_Pac_View_ALU_Profilvariante;
    using Sash = T_Pac_View_ALU_FalzkzFluegel;
    using FrameVariant = T_Pac_View_ALU_SerBlendrSysVariante;
    using SashVariant = T_Pac_View_ALU_SerFluegelSysVariante;
    // The template editor over the variant dialog: the user names the template and confirms.
    const auto renameOverDialog = [this](QString name) -> T_User::Step {
        return [this, name](QWidget* w) {
            QDialog* dlg = DialogOf(w);
            auto* v = dlg ? AnyView<ProfileVariant>() : nullptr;
            auto* sketch = v ? Peer<QWidget>(v->GetWidget(ProfileVariant::ID_SKIZZE)) : nullptr;
            if (!sketch || dlg->isAncestorOf(sketch)) return false;
            return RenameTemplate(name)(w);
        };
    };
    // In the variant dialog of a main profile the user edits the sketch (the template renamed),
    // and, going back, renames it as it was, then confirms the variant.
    const auto variantSketch = [&](const QString& variant) {
        return [&, variant](bool back) {
            QTreeView* list = ProfileVariants();
            ASSERT_NE(list, nullptr);
            const int row = RowOf(list, variant);
            ASSERT_GE(row, 0);
            std::vector<T_User::Step> steps{[this](QWidget* w) {
                auto* v = DialogOf(w) ? AnyView<ProfileVariant>() : nullptr;
                auto* sketch = v ? Peer<QPushButton>(v->GetWidget(ProfileVariant::ID_SKIZZE)) : nullptr;
                if (!sketch || !sketch->isVisible() || !sketch->isEnabled()) return false;
                QTimer::singleShot(0, sketch, [sketch] { QTest::mouseClick(sketch, Qt::LeftButton); });
                return true;
            }};
            steps.push_back(renameOverDialog("Vorlage neu"));
            if (back) {
                steps.push_back([this](QWidget* w) {
                    auto* v = DialogOf(w) ? AnyView<ProfileVariant>() : nullptr;
                    auto* sketch = v ? Peer<QPushButton>(v->GetWidget(ProfileVariant::ID_SKIZZE)) : nullptr;
                    if (!sketch || !DialogOf(w)->isAncestorOf(sketch)) return false;
                    QTimer::singleShot(0, sketch, [sketch] { QTest::mouseClick(sketch, Qt::LeftButton); });
                    return true;
                });
                steps.push_back(renameOverDialog("Vorlage"));
            }
            steps.push_back([this](QWidget* w) {
                QDialog* dlg = DialogOf(w);
                auto* v = dlg ? AnyView<ProfileVariant>() : nullptr;
                auto* sketch = v ? Peer<QWidget>(v->GetWidget(ProfileVariant::ID_SKIZZE)) : nullptr;
                if (!sketch || !dlg->isAncestorOf(sketch)) return false;
                QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                return true;
            });
            T_User user(std::move(steps));
            DoubleClickViewRow(list, row);
            EXPECT_TRUE(user.Done()) << "the variant's dialog and its template editor came";
        };
    };
    const auto openVariants = [&] {
        ASSERT_NO_FATAL_FAILURE(StoreTemplate("AT65-100", 2));
        ASSERT_NO_FATAL_FAILURE(OpenProfileVariants());
    };
    const auto sashTab = [&] {
        Sash* v = FindView<Sash>();
        auto* l = v ? Peer<QTreeView>(v->GetKorrekturen()) : nullptr;
        return std::pair{v, l && l->isVisible() ? l : nullptr};
    };
    // The rebate code FZ-20 with two inset corrections at least (and room for one more), on its sash tab.
    const auto openCorrections = [&] {
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute(
            "INSERT OR IGNORE INTO ALU_FALZKZFLGEINSTKORR (ID, FALZKZ_ID, POSITION, BIS_FELDGROESSE, KORREKTUR) "
            "SELECT 9000010 + N, ID, N, 500 * (N + 1), N + 1 FROM ALU_FALZKZALLG A, (SELECT 0 AS N UNION SELECT 1) WHERE KURZBEZ = 'FZ-20' "
            "AND (SELECT COUNT(*) FROM ALU_FALZKZFLGEINSTKORR K WHERE K.FALZKZ_ID = A.ID) < 2",
            {}, err))
            << (err.HasErrors() ? err.GetEntries().front().text.ToUtf8() : std::string());
        OpenRecord(27, L"FZ-20");
        ASSERT_TRUE(ChooseTabWhere([&] { return sashTab().second != nullptr; })) << "the sash tab";
        ASSERT_GE(sashTab().second->model()->rowCount(), 2);
    };
    // The correction row's dialog: its correction retyped to what, then OK.
    const auto correction = [this](QString what) -> T_User::Step {
        return [this, what](QWidget* w) {
            QDialog* dlg = DialogOf(w);
            auto* v = dlg ? AnyView<T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit>() : nullptr;
            auto* field = v ? Peer<QLineEdit>(v->GetWidget(T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::ID_KORREKTUR)) : nullptr;
            auto* limit = v ? Peer<QLineEdit>(v->GetWidget(T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::ID_FELDMASS)) : nullptr;
            if (!field || !limit || !field->isVisible()) return false;
            if (limit->text().isEmpty()) Retype(limit, "1000");
            if (!what.isEmpty()) Retype(field, what);
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        };
    };
    // On the base variant of a system tab the user changes the designation in its dialog and,
    // going back, types it as it was.
    const auto baseDesignation = [&]<class V>(V*) {
        return [&](bool back) {
            auto* tab = FindView<T_ALU_VariantenTabView<typename V::M>>();
            QTreeView* list = tab ? Peer<QTreeView>(tab->GetListe()) : nullptr;
            ASSERT_TRUE(list && list->isVisible() && list->model()->rowCount() > 0);
            ClickRow(list, 0);
            Press(tab->GetWidget(8), {InDialog<V>([this, back](V& v) {
                      auto* field = Peer<QLineEdit>(v.GetWidget(V::ID_BEZEICHNUNG));
                      if (!field || !field->isVisible()) return false;
                      const QString was = field->text();
                      AddY(field);
                      // The two letters added taken away again (the designations hold letters no key gives).
                      if (back) {
                          QTest::keyClick(field, Qt::Key_Backspace);
                          QTest::keyClick(field, Qt::Key_Backspace);
                          emit field->editingFinished();
                      }
                      return field->text() == (back ? was : was + " Y");
                  })});
        };
    };
    using Case = TakenBackCase;
    const std::vector<Case> cases = {
        {"a main profile variant's sketch renamed in its dialog and named as it was again (stored by the dialog)", openVariants,
         variantSketch("AT65-100-W"), true},
        {"the base variant's sketch renamed in its dialog and named as it was again (stored by the dialog)", openVariants,
         variantSketch("AT65-100"), true},
        {"an inset correction confirmed as it came, or with its correction changed", openCorrections,
         [&](bool back) {
             auto [v, list] = sashTab();
             ASSERT_NE(list, nullptr);
             const QString was = list->model()->index(0, 1).data().toString();
             ClickRow(list, 0);
             ASSERT_NO_FATAL_FAILURE(Press(v->GetWidget(Sash::ID_KORR_BEARBEITEN), {correction(back ? QString() : QString("7"))}));
             const QString now = list->model()->index(0, 1).data().toString();
             EXPECT_TRUE(back ? now == was : now.startsWith("7")) << now.toStdString();
         }},
        {"an inset correction changed and set back in its dialog, or changed", openCorrections,
         [&](bool back) {
             auto [v, list] = sashTab();
             ASSERT_NE(list, nullptr);
             const QString was = list->model()->index(0, 1).data().toString();
             ClickRow(list, 0);
             ASSERT_NO_FATAL_FAILURE(Press(v->GetWidget(Sash::ID_KORR_BEARBEITEN), {correction("8")}));
             if (!back) return;
             ClickRow(list, 0);
             ASSERT_NO_FATAL_FAILURE(Press(v->GetWidget(Sash::ID_KORR_BEARBEITEN), {correction(was)}));
             EXPECT_EQ(list->model()->index(0, 1).data().toString(), was);
         }},
        {"the last inset correction deleted and added again, or deleted", openCorrections,
         [&](bool back) {
             auto [v, list] = sashTab();
             ASSERT_NE(list, nullptr);
             const int rows = list->model()->rowCount(), last = rows - 1;
             const QString limit = list->model()->index(last, 0).data().toString(), value = list->model()->index(last, 1).data().toString();
             ClickRow(list, last);
             ASSERT_NO_FATAL_FAILURE(Press(v->GetWidget(Sash::ID_KORR_LOESCHEN)));
             ASSERT_EQ(list->model()->rowCount(), last);
             if (!back) return;
             ASSERT_NO_FATAL_FAILURE(Press(v->GetWidget(Sash::ID_KORR_NEU), {[this, limit, value](QWidget* w) {
                 QDialog* dlg = DialogOf(w);
                 auto* dv = dlg ? AnyView<T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit>() : nullptr;
                 auto* f = dv ? Peer<QLineEdit>(dv->GetWidget(T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::ID_FELDMASS)) : nullptr;
                 auto* k = dv ? Peer<QLineEdit>(dv->GetWidget(T_Pac_View_ALU_FalzkzFluegelEinstandKorrekturEdit::ID_KORREKTUR)) : nullptr;
                 if (!f || !k || !f->isVisible()) return false;
                 Retype(f, limit);
                 Retype(k, value);
                 QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                 return true;
             }}));
             ASSERT_EQ(list->model()->rowCount(), rows);
         }},
        {"a main profile's base variant renamed in its dialog and named as it was again (stored by the dialog)",
         [&] { ASSERT_NO_FATAL_FAILURE(OpenProfileVariants()); },
         [&](bool back) {
             RenameProfileVariant("AT65-100", back);
         },
         true},
        {"the outer-frame system's base variant renamed in its dialog and named as it was again (stored by the dialog)",
         [&] { ASSERT_NO_FATAL_FAILURE(Open(EditorsBesideLists()[1])); }, baseDesignation(static_cast<FrameVariant*>(nullptr)), true},
        {"the sash-type system's base variant renamed in its dialog and named as it was again (stored by the dialog)",
         [&] { ASSERT_NO_FATAL_FAILURE(Open(EditorsBesideLists()[2])); }, baseDesignation(static_cast<SashVariant*>(nullptr)), true},
    };
    RunTakenBack(cases);
}

// A designation typed on the page of a system or profile stays when the base variant's dialog,
// which stores the designation itself, is confirmed after: as it came, or with another one.
// The page still holds the typed one as a change; leaving asks and the answer yes stores it.
TEST_F(DesktopTakenBack, ADesignationTypedBeforeTheBaseVariantsDialogStays) {
    using ProfileVariant = T_Pac_View_ALU_Profilvariante;
    using FrameVariant = T_Pac_View_ALU_SerBlendrSysVariante;
    using SashVariant = T_Pac_View_ALU_SerFluegelSysVariante;
    // In the base variant's dialog the user types " Z" after the designation (or nothing), then OK.
    const auto inDialog = [this]<class V>(V*, bool retype) {
        return InDialog<V>([this, retype](V& v) {
            auto* field = Peer<QLineEdit>(v.GetWidget(V::ID_BEZEICHNUNG));
            if (!field || !field->isVisible()) return false;
            if (retype) {
                field->setFocus();
                field->end(false);
                QTest::keyClicks(field, QStringLiteral(" Z"));
                emit field->editingFinished();
            }
            return true;
        });
    };
    // The base variant's dialog opened from the list of the page.
    const auto onSystem = [this]<class V>(V* kind, const auto& step) {
        auto* tab = FindView<T_ALU_VariantenTabView<typename V::M>>();
        QTreeView* list = tab ? Peer<QTreeView>(tab->GetListe()) : nullptr;
        ASSERT_TRUE(list && list->isVisible() && list->model()->rowCount() > 0);
        (void)kind;
        ClickRow(list, 0);
        Press(tab->GetWidget(8), {step});
    };
    struct Case {
        const char* what;
        const char* table;
        const char* variants;
        QString designation;
        std::function<void()> open;
        std::function<void(bool retype)> dialog;
    };
    const std::vector<Case> cases = {
        {"the outer-frame system", "ALU_SERBLD", "ALU_SERBLD_VARIANTE", "Blendrahmen 65 Standard", [&] { ASSERT_NO_FATAL_FAILURE(Open(EditorsBesideLists()[1])); },
         [&](bool retype) { onSystem(static_cast<FrameVariant*>(nullptr), inDialog(static_cast<FrameVariant*>(nullptr), retype)); }},
        {"the sash-type system", "ALU_SERFLG", "ALU_SERFLG_VARIANTE", "Flügelsystem 65", [&] { ASSERT_NO_FATAL_FAILURE(Open(EditorsBesideLists()[2])); },
         [&](bool retype) { onSystem(static_cast<SashVariant*>(nullptr), inDialog(static_cast<SashVariant*>(nullptr), retype)); }},
        {"a main profile", "ALU_PROFILEALLG", "ALU_PROFILVARIANTEN", "Blendrahmen 65 mm", [&] { ASSERT_NO_FATAL_FAILURE(OpenProfileVariants()); },
         [&](bool retype) {
             QTreeView* list = ProfileVariants();
             ASSERT_NE(list, nullptr);
             T_User user({inDialog(static_cast<ProfileVariant*>(nullptr), retype)});
             DoubleClickViewRow(list, RowOf(list, "AT65-100"));
             EXPECT_TRUE(user.Done()) << "the variant's dialog came";
         }},
    };
    for (const Case& c : cases)
        for (bool retype : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (retype ? ", the dialog with another designation" : ", the dialog as it came"));
            ASSERT_NO_FATAL_FAILURE(c.open());
            QLineEdit* line = ShownLine(c.designation);
            ASSERT_NE(line, nullptr) << "the page shows the designation";
            AddY(line);
            const QString typed = c.designation + " Y";
            ASSERT_NO_FATAL_FAILURE(c.dialog(retype));
            Settle();
            EXPECT_EQ(line->text(), typed) << "what was typed stays";
            if (retype) {
                EXPECT_EQ(Holding(*env, c.table, c.designation + " Z"), 1) << "the dialog stored its designation";
                bool header = false;
                for (QLabel* l : desktop->Window()->findChildren<QLabel*>())
                    header = header || (l->isVisible() && l->text().trimmed() == c.designation + " Z");
                EXPECT_TRUE(header) << "the header shows the stored designation";
            }
            ExpectLeaving(true);
            EXPECT_EQ(Holding(*env, c.table, typed), 1) << "the typed designation is saved";
            // The next round starts from the designation as it was, on the system and its base variant.
            for (const char* table : {c.table, c.variants}) {
                T_Error err;
                ASSERT_TRUE(env->WorkSpace().Execute(std::string("UPDATE ") + table + " SET BEZEICHNUNG = ? WHERE BEZEICHNUNG IN (?, ?)",
                                                     {T_Value(FromQt(c.designation)), T_Value(FromQt(typed)), T_Value(FromQt(c.designation + " Z"))},
                                                     err));
            }
        }
}
