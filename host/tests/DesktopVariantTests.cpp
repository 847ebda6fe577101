#include "host/tests/DesktopTestSupport.h"
#include "platform/business/shell/ExpListItemData.h"

// The buttons of a system's variants as the mouse reaches them: a row clicked, then its button
// clicked, opens what the button names, also though the press takes the focus from the list.

namespace {

// The shown lists of a window that hold rows (no trees).
std::vector<QTreeView*> Lists(QWidget* in) {
    std::vector<QTreeView*> lists;
    for (QTreeView* v : in->findChildren<QTreeView*>())
        if (v->isVisible() && v->model() && !qobject_cast<QTreeWidget*>(v) && v->model()->rowCount() > 0) lists.push_back(v);
    return lists;
}

void ClickRow(QTreeView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    Settle();
}

std::set<QPushButton*> Enabled(QWidget* in) {
    std::set<QPushButton*> on;
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled()) on.insert(b);
    return on;
}

// The buttons a click on the list's row turns on.
std::vector<QPushButton*> ButtonsOfTheRow(QWidget* in, QTreeView* list, int row) {
    // Another list's selection is no concern of these.
    for (QTreeView* other : Lists(in))
        if (other != list) other->clearSelection();
    list->clearSelection();
    Settle();
    const std::set<QPushButton*> before = Enabled(in);
    ClickRow(list, row);
    std::vector<QPushButton*> turnedOn;
    for (QPushButton* b : Enabled(in))
        if (!before.count(b)) turnedOn.push_back(b);
    return turnedOn;
}

std::string Name(QPushButton* b) { return QString(b->text()).remove('&').toStdString(); }

}  // namespace

class DesktopVariants : public DesktopProgram {
protected:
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
    QWidget* Right() { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); }

    // In the open variant dialog: for each list, each button a row's click turns on is clicked
    // with the mouse and opens a dialog or a question of its own (closed again). The names of the
    // buttons that opened nothing.
    std::vector<std::string> PressEveryButtonOfItsLists(QWidget* dialog) {
        std::vector<std::string> dead;
        const std::vector<QTreeView*> lists = Lists(dialog);
        EXPECT_FALSE(lists.empty()) << "the variant dialog lists its edges";
        for (QTreeView* list : lists) {
            const std::vector<QPushButton*> buttons = ButtonsOfTheRow(dialog, list, 0);
            EXPECT_FALSE(buttons.empty()) << "a row's click turns its buttons on";
            for (QPushButton* b : buttons) {
                ButtonsOfTheRow(dialog, list, 0);
                if (!b->isEnabled()) {
                    dead.push_back(Name(b) + " (off)");
                    continue;
                }
                if (!OpensSomething([&] { QTest::mouseClick(b, Qt::LeftButton); }, dialog)) dead.push_back(Name(b));
            }
        }
        return dead;
    }
    // Whether the gesture opens a modal window other than the one given (closed with Escape).
    bool OpensSomething(const std::function<void()>& gesture, QWidget* besides) {
        bool opened = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == besides) return;
            opened = true;
            QTest::keyClick(m, Qt::Key_Escape);
        });
        watch.start(30);
        gesture();
        Settle();
        watch.stop();
        return opened;
    }
};

// Outer-frame and sash systems: on the general tab a variant's Edit and Duplicate open its
// dialog; in that dialog the edge buttons of both lists open theirs.
TEST_F(DesktopVariants, EveryVariantButtonOpensItsDialogWhenClickedAfterTheRow) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    struct Case { const char* name; int kind; };
    for (const Case& c : {Case{"outer frames", 82}, Case{"sashes", 83}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClickKind(c.kind));
        std::vector<QTreeView*> systems = Lists(Right());
        ASSERT_FALSE(systems.empty()) << "the page lists the systems";
        const QPoint at = systems.front()->visualRect(systems.front()->model()->index(0, 0)).center();
        QTest::mouseClick(systems.front()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(systems.front()->viewport(), Qt::LeftButton, {}, at);
        Settle();
        // The editor's general tab: its list of variants.
        std::vector<QTreeView*> variants = Lists(Right());
        ASSERT_FALSE(variants.empty()) << "the editor lists the variants";
        QTreeView* list = variants.front();
        // The base variant: Edit and Duplicate turn on, nothing else.
        const int row = 0;
        const std::vector<QPushButton*> buttons = ButtonsOfTheRow(Right(), list, row);
        ASSERT_GE(buttons.size(), 2u) << "Edit and Duplicate turn on";
        int dialogs = 0;
        for (QPushButton* b : buttons) {
            SCOPED_TRACE(Name(b));
            ButtonsOfTheRow(Right(), list, row);
            ASSERT_TRUE(b->isEnabled());
            std::vector<std::string> dead;
            bool opened = false;
            bool busy = false;
            T_User user({[&](QWidget* w) {
                // The dialogs the walk opens are not this step's.
                if (busy || !qobject_cast<QDialog*>(w) || Lists(w).empty()) return false;
                busy = true;
                opened = true;
                // The first button's dialog is walked; the others' are only seen.
                if (dialogs++ == 0) dead = PressEveryButtonOfItsLists(w);
                QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
                return true;
            }});
            QTest::mouseClick(b, Qt::LeftButton);
            Settle();
            EXPECT_TRUE(opened) << "the button opens the variant's dialog";
            EXPECT_TRUE(dead.empty()) << "dead buttons: " << ::testing::PrintToString(dead);
            // Whatever the escape left open (a question of discarding) is answered.
            for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
                Settle();
            }
        }
    }
}
