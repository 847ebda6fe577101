// Lists in the real main window: coming back to a list shows what it showed, and a long list
// shows its first rows at once and fills while the window answers.
#include "host/tests/DesktopTestSupport.h"
#include "module/shell/Pexum.h"
#include <ctime>

// Without the exclusive access the session's heartbeat writes its row now and then: back on the
// folder page after a profile was opened, the list shows what it showed, in the user's order,
// the row chosen still chosen, and is not read again for a write that changed no profile.
TEST_F(DesktopProgram, BackOnTheFolderPageTheListIsNotReadAgainAfterAHeartbeat) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    ASSERT_FALSE(TGetProfUserManager().IsExclusiveAccess());
    ClickNode(KindNode(43, L"AT-FENSTER"));
    QTreeView* v = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
    ASSERT_NE(v, nullptr);
    ASSERT_GT(v->model()->rowCount(), 2);
    QHeaderView* h = v->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(1) + 10, h->height() / 2));
    Settle();
    std::vector<QString> shown;
    for (int r = 0; r < v->model()->rowCount(); ++r) shown.push_back(v->model()->index(r, 0).data().toString());
    DoubleClickViewRow(v, 1);
    T_TabContainer* tabs = host.GetMain()->GetView()->GetTabContainer();
    ASSERT_NE(tabs->GetActiveTab(), 1) << "the profile is open";
    // The heartbeat's write a minute on, as the window's timer makes it.
    TGetProfUserManager().SetClock([later = static_cast<int64_t>(std::time(nullptr)) + 60] { return later; });
    const bool beat = TGetProfUserManager().Heartbeat();
    TGetProfUserManager().SetClock({});
    ASSERT_TRUE(beat);
    int resets = 0, changes = 0;
    QObject::connect(v->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(v->model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    auto* qtabs = Peer<QTabWidget>(tabs);
    ASSERT_NE(qtabs, nullptr);
    QTest::mouseClick(qtabs->tabBar(), Qt::LeftButton, {}, qtabs->tabBar()->tabRect(0).center());
    Settle();
    ASSERT_EQ(tabs->GetActiveTab(), 1);
    EXPECT_EQ(resets + changes, 0) << "the list's rows were taken anew";
    std::vector<QString> again;
    for (int r = 0; r < v->model()->rowCount(); ++r) again.push_back(v->model()->index(r, 0).data().toString());
    EXPECT_EQ(again, shown);
    EXPECT_EQ(v->header()->sortIndicatorSection(), 1);
    ASSERT_EQ(v->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(v->selectionModel()->selectedRows().front().row(), 1);
}
