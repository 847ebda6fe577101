#include "host/tests/DesktopTestSupport.h"
#include <QRegularExpression>

// Leaving a tab of an editor keeps what the user typed there or asks first: the walk opens the
// first record of every list the selection tree shows, types into a field of each tab and
// chooses the next tab; a question is answered cancel, which keeps the tab.

namespace {

// The first field of the tab's page that takes any text (no validator, not read-only).
QLineEdit* FreeField(QWidget* page) {
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && !e->validator() && e->maxLength() > 8) return e;
    return nullptr;
}

}  // namespace

TEST_F(DesktopProgram, EveryEditorTabKeepsWhatWasTypedOrAsksOnLeaving) {
    StartWithAccess();
    desktop->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
    QWidget* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    auto* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
    ASSERT_TRUE(right && left);
    std::vector<std::string> faults;
    int walked = 0;
    // A window the walk did not expect (nobody answers it) is escaped after a while, and named.
    QPointer<QWidget> offen;
    int seit = 0;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (m != offen) offen = m, seit = 0;
        else if (m && ++seit > 6) {
            auto* box = qobject_cast<QMessageBox*>(m);
            faults.push_back(("a window nobody answers: " + (box ? box->text() : m->windowTitle())).toStdString());
            QTest::keyClick(m, Qt::Key_Escape);
        }
    });
    wache.start(500);
    for (const auto& [kind, node] : FirstNodeOfEachKind()) {
        if (left->currentIndex() != 0) QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
        Settle();
        CloseModals();
        ClickNode(node);
        QTreeView* list = ShownList(right);
        if (!list || !list->model() || list->model()->rowCount() == 0) continue;
        // A modal the row opens (a dialog) is not this walk's: escape it.
        QTimer escape;
        QObject::connect(&escape, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) QTest::keyClick(m, Qt::Key_Escape);
        });
        escape.start(100);
        DoubleClickViewRow(list, 0);
        escape.stop();
        CloseModals();
        for (QTabWidget* tabs : right->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i)) continue;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                Settle();
                CloseModals();
                if (tabs->currentIndex() != i) continue;
                QLineEdit* field = FreeField(tabs->widget(i));
                int next = -1;
                for (int j = 1; j < bar->count() && next < 0; ++j) {
                    const int k = (i + j) % bar->count();
                    if (bar->isTabVisible(k) && bar->isTabEnabled(k)) next = k;
                }
                if (!field || next < 0) continue;
                const QString typed = field->text() + QStringLiteral("7");
                // Back in the window after what the walk escaped, the keys go into the field.
                desktop->Window()->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
                field->setFocus();
                field->end(false);
                QTest::keyClicks(field, QStringLiteral("7"));
                QTest::keyClick(field, Qt::Key_Tab);
                Settle();
                const QString place = QStringLiteral("kind %1 \"%2\" tab \"%3\"").arg(kind).arg(ToQt(node->GetText()), bar->tabText(i));
                if (field->text() != typed) continue;  // the field took other text than typed
                ++walked;
                bool asked = false;
                T_User user({Answer(QMessageBox::Cancel, &asked)}, 40);
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(next).center());
                for (int t = 0; t < 10 && !user.Done(); ++t) Settle();
                CloseModals();
                if (!asked) {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    Settle();
                    CloseModals();
                }
                if (tabs->currentIndex() != i || field->text() != typed)
                    faults.push_back((place + ": the typed text is gone, " + (asked ? "after the question" : "nothing was asked") +
                                      " (shows \"" + field->text() + "\")").toStdString());
                // The change is dropped before the walk goes on.
                T_User no({Answer(QMessageBox::No, &asked)}, 40);
                if (TGetCommandManager().ChangedPage()) TGetCommandManager().ChangedPage()->RejectChanges();
                Settle();
            }
        }
    }
    EXPECT_GT(walked, 5) << "fields typed into on editor tabs";
    for (const std::string& f : faults) ADD_FAILURE() << f;
}
