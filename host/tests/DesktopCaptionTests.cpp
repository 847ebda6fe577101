#include "host/tests/DesktopTestSupport.h"
#include "host/tests/ShownWhole.h"
#include <QRegularExpression>

// Every caption shows whole at the default window size in either language: the profile
// editor's tabs and the dialogs of its lists' rows, the print-text import, and the navigation
// tree's deepest nodes.

namespace {

class DesktopCaptions : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        OpenIn(GetParam());
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
    }
    QWidget* Editor() { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); }
    // What a window part cuts, each named by the place.
    void Read(QWidget* root, const QString& place) {
        for (const QString& c : shown::CutCaptions(root)) cut << place + ": " + c;
    }
    // A dialog and each of its tabs.
    void ReadDialog(QWidget* dialog, const QString& place) {
        Read(dialog, place);
        read << place;
        if (!qEnvironmentVariableIsEmpty("PEXUM_WALK_SHOTS"))
            dialog->grab().save(qEnvironmentVariable("PEXUM_WALK_SHOTS") + "/" + QString(place).replace(QRegularExpression("[^A-Za-z0-9]+"), "_") + ".png");
        for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
                Settle();
                Read(dialog, place + " tab \"" + tabs->tabText(i) + "\"");
            }
        }
    }
    // The user double-clicks the first row of a list: the dialog it opens is read, and so is
    // the chooser its "…" button opens.
    void OpenFirstRow(QTreeView* list, const QString& place) {
        const QString at = place + " row \"" + list->model()->index(0, 0).data().toString() + "\"";
        QWidget* dialog = nullptr;
        T_User user({[&](QWidget* w) {
                         if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
                         dialog = w;
                         ReadDialog(w, at);
                         for (QPushButton* b : w->findChildren<QPushButton*>())
                             if (b->isVisible() && b->isEnabled() && b->text() == QStringLiteral("…")) {
                                 QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                                 return true;
                             }
                         EscapeAndDrop(w);
                         return true;
                     },
                     [&](QWidget* w) {
                         if (w == dialog || !qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
                         ReadDialog(w, at + " chooser");
                         EscapeAndDrop(w);
                         return true;
                     },
                     [&](QWidget* w) {
                         if (w != dialog) return false;
                         EscapeAndDrop(w);
                         return true;
                     }});
        const QRect r = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        Settle();
    }
    QStringList cut, read;
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopCaptions, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

// The main profile's editor: each tab, and the dialog of the first row of each list a tab
// shows (the connections' formulas of glazing beads and seals, variants, prices), with the
// formula chooser the connection dialog opens.
TEST_P(DesktopCaptions, TheProfileEditorAndItsRowDialogsShowEveryCaptionWhole) {
    for (const wchar_t* profile : {L"AT65-100", L"AT65-200", L"AT65-300"}) {
        // Back to the tree's tab of the navigation, which the editor's details took.
        auto* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
        Settle();
        OpenMainProfile(profile);
        ASSERT_TRUE(desktop->Window()->windowTitle().startsWith(ToQt(profile))) << desktop->Window()->windowTitle().toStdString();
        ForEachEditorTab([&](QTabWidget& tabs, int i) {
            const QString place = ToQt(profile) + " tab \"" + tabs.tabText(i) + "\"";
            Read(Editor(), place);
            for (QTreeView* v : tabs.currentWidget()->findChildren<QTreeView*>())
                if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && v->model() && v->model()->rowCount() > 0) OpenFirstRow(v, place);
        });
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    EXPECT_TRUE(read.size() >= 6) << "the row dialogs opened: " << read.join('|').toStdString();
}

// The user opens the navigation down to its deepest nodes (a series' permitted main profiles):
// the pane widens to show their whole names, within two fifths of the window, and the tree
// needs no scrolling to the side, also once it scrolls up and down; no name is elided. The
// profile editor opened then takes its room back: it needs no scrolling to the side either.
TEST_P(DesktopCaptions, TheNavigationShowsItsDeepestNodesWhole) {
    QMainWindow* window = desktop->Window();
    auto* dock = qobject_cast<QDockWidget*>(Peer(TGetMainWindow().Find<T_OutlookBar>(101))->parentWidget());
    ASSERT_NE(dock, nullptr);

    // The deepest node first, then so many more that the tree scrolls up and down: the bar that
    // comes takes room from the labels too.
    for (const wchar_t* key : {L"TST_Zulaessige_Hauptprofile", L"ALU_LIEFERVARIANTEN", L"TST_VERGLASUNGEN"}) {
        T_TreeItem* node = Node(TGetResource().GetText(key));
        ASSERT_NE(node, nullptr);
        ClickNode(node);
        QTest::qWait(50);
        Settle();
    }
    auto* glazing = Node(TGetResource().GetText(L"TST_VERGLASUNGEN"));
    ASSERT_FALSE(glazing->GetChildren().empty());
    ClickNode(glazing->GetChildren().front().get());
    QTest::qWait(50);
    Settle();
    auto* tree = Peer<QTreeWidget>(SelectionTree());
    ASSERT_NE(tree, nullptr);
    EXPECT_LE(dock->width(), window->width() * 2 / 5);
    ASSERT_TRUE(tree->verticalScrollBar()->isVisible());
    EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0) << "labels " << tree->header()->sectionSize(0) << " px in "
                                                         << tree->viewport()->width();
    EXPECT_GT(dock->width(), 340);
    Read(tree, "navigation");
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    auto* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
    QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
    Settle();
    OpenMainProfile(L"AT65-100");
    QTest::qWait(50);
    Settle();
    EXPECT_EQ(qobject_cast<QScrollArea*>(Editor())->horizontalScrollBar()->maximum(), 0) << "navigation " << dock->width();
}
