#include "host/tests/DesktopTestSupport.h"
#include <QContextMenuEvent>
#include <fstream>
#include <unistd.h>

// The dialogs the navigation's context menus open on a profile kind's node, on a screen of
// 1280 x 800 (this program's own: the other desktop tests keep the offscreen platform's).

namespace {

// Before the application starts: the offscreen platform gets a screen of the default size (the
// platform reads its file when the application starts, which the fixture's first opening does).
std::filesystem::path UseScreenOf1280x800() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (QCoreApplication::instance() || (platform != "offscreen" && !platform.isEmpty())) return {};
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("pexum-screen-" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + file.string().c_str());
    return file;
}

class DesktopNodeDialogs : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const std::filesystem::path screen = UseScreenOf1280x800();
        OpenIn(GetParam());
        if (!screen.empty()) std::filesystem::remove(screen);
        StartWithAccess();
    }
    // The user clicks the node of the kind, right-clicks it and chooses the entry of the command;
    // look reads the dialog it opens, which the user then leaves with escape.
    void OpenFromNodeMenu(int kind, int command, const std::function<void(QDialog*)>& look) {
        ClickKind(kind);
        T_TreeView* tree = SelectionTree();
        auto* qtTree = Peer<QTreeWidget>(tree);
        QTreeWidgetItem* q = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree))->QtItemOf(tree->GetSelected());
        ASSERT_NE(q, nullptr);
        bool offered = false, opened = false;
        int shownFor = 0;
        T_User user({[&](QWidget* w) {
                         auto* menu = qobject_cast<QMenu*>(w);
                         if (!menu) return false;
                         for (QAction* a : menu->actions())
                             if (!a->menu() && a->isEnabled() && a->data().toInt() == command) {
                                 offered = true;
                                 QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                                 return true;
                             }
                         menu->close();
                         return true;
                     },
                     [&](QWidget* w) {
                         auto* dlg = qobject_cast<QDialog*>(w);
                         // Read as the user sees it once it has opened (its lists fill after it shows).
                         if (!dlg || qobject_cast<QMessageBox*>(w) || !dlg->isVisible() || ++shownFor < 5) return false;
                         opened = true;
                         look(dlg);
                         EscapeAndDrop(dlg);
                         return true;
                     }});
        const QRect r = qtTree->visualItemRect(q);
        const QPoint at(std::clamp(r.left() + 20, 1, qtTree->viewport()->width() - 2), r.center().y());
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, qtTree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(qtTree->viewport(), &e);
        Settle();
        for (int i = 0; i < 100 && !user.Done(); ++i) {
            QTest::qWait(30);
            Settle();
        }
        EXPECT_TRUE(offered) << "kind " << kind << ": the menu offers command " << command;
        EXPECT_TRUE(opened) << "kind " << kind << ": command " << command << " opens a dialog";
    }
};

TEST_P(DesktopNodeDialogs, TheProfileOverviewOpensShowingEveryColumn) {
    OpenFromNodeMenu(43, 1958, [](QDialog* dlg) {
        QTreeView* list = ShownList(dlg);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->model()->rowCount(), 0);
        QStringList headings;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            if (!list->isColumnHidden(c)) headings << list->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0)
            << "columns " << headings.join(", ").toStdString() << ": " << list->header()->length() << " px in "
            << list->viewport()->width() << ", dialog " << dlg->width() << " px wide";
        const QRect room = dlg->screen()->availableGeometry();
        ASSERT_EQ(room.width(), 1280);
        EXPECT_TRUE(room.contains(dlg->frameGeometry())) << "dialog at " << dlg->frameGeometry().x() << "," << dlg->frameGeometry().y()
                                                         << " " << dlg->frameGeometry().width() << " px wide";
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopNodeDialogs, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
