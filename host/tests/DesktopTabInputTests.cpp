#include "host/tests/DesktopTestSupport.h"
#include <QRegularExpression>

// Leaving a tab keeps what the user typed there or asks first: the walk opens the first record
// of every list the selection tree shows (and the editors a node shows itself, as the presets
// and the standard texts), types into a field of each tab of the editor and of a dialog the row
// opens, and chooses the next tab and this one again; a question is answered cancel, which keeps
// the tab.

namespace {

// The first field of the tab's page that takes any text (no validator, not read-only).
QLineEdit* FreeField(QWidget* page) {
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && !e->validator() && e->maxLength() > 8) return e;
    return nullptr;
}

}  // namespace

class DesktopTabInput : public DesktopProgram {
protected:
    // On each tab of the shown tab widgets of root (the right-hand side or a dialog, window its
    // window): a 7 typed at the end of a free field, the next tab chosen, then this one again.
    // On a page the change is dropped after each tab; a dialog is cancelled by the caller.
    void WalkTabs(QWidget* root, QWidget* window, const QString& place, bool page) {
        for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i)) continue;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                Settle();
                if (page) CloseModals();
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
                window->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(window));
                field->setFocus();
                field->end(false);
                QTest::keyClicks(field, QStringLiteral("7"));
                QTest::keyClick(field, Qt::Key_Tab);
                Settle();
                const QString at = place + " tab \"" + bar->tabText(i) + "\"";
                if (field->text() != typed) continue;  // the field took other text than typed
                ++walked;
                if (qEnvironmentVariableIsSet("PEXUM_WALK_NOTES")) std::fprintf(stderr, "%s\n", at.toUtf8().constData());
                bool asked = false;
                {
                    T_User user({Answer(QMessageBox::Cancel, &asked)}, 40);
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(next).center());
                    for (int t = 0; t < 10 && !user.Done(); ++t) Settle();
                }
                if (page) CloseModals();
                if (!asked) {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                    Settle();
                    if (page) CloseModals();
                }
                if (tabs->currentIndex() != i || field->text() != typed)
                    faults.push_back((at + ": the typed text is gone, " + (asked ? "after the question" : "nothing was asked") +
                                      " (shows \"" + field->text() + "\")").toStdString());
                if (!page) continue;
                // The change is dropped before the walk goes on.
                T_User no({Answer(QMessageBox::No, &asked)}, 40);
                if (TGetCommandManager().ChangedPage()) TGetCommandManager().ChangedPage()->RejectChanges();
                Settle();
            }
        }
    }
    std::vector<std::string> faults;
    int walked = 0;
};

TEST_F(DesktopTabInput, EveryTabKeepsWhatWasTypedOrAsksOnLeaving) {
    StartWithAccess();
    desktop->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
    QWidget* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    auto* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
    ASSERT_TRUE(right && left);
    // A window the walk did not expect (nobody answers it) is escaped after a while, and named.
    T_Watch wache(500, 6, [&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        faults.push_back(("a window nobody answers: " + (box ? box->text() : m->windowTitle())).toStdString());
    });
    for (const auto& [kind, node] : FirstNodeOfEachKind()) {
        if (left->currentIndex() != 0) QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
        Settle();
        CloseModals();
        ClickNode(node);
        const QString place = QStringLiteral("kind %1 \"%2\"").arg(kind).arg(ToQt(node->GetText()));
        QTreeView* list = ShownList(right);
        if (list && list->model() && list->model()->rowCount() > 0) {
            // A dialog the row opens has its tabs walked, then it is cancelled (a question on
            // that answered no).
            QTimer dialog;
            QObject::connect(&dialog, &QTimer::timeout, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m) return;
                dialog.stop();
                if (qEnvironmentVariableIsSet("PEXUM_WALK_NOTES"))
                    std::fprintf(stderr, "%s opens %s (%d tab widgets)\n", place.toUtf8().constData(), m->windowTitle().toUtf8().constData(),
                                 static_cast<int>(m->findChildren<QTabWidget*>().size()));
                if (!qobject_cast<QMessageBox*>(m)) {
                    wache.Pause();
                    WalkTabs(m, m, place + " dialog \"" + m->windowTitle() + "\"", false);
                    wache.Resume();
                }
                for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
                    QWidget* top = QApplication::activeModalWidget();
                    if (auto* box = qobject_cast<QMessageBox*>(top); box && box->button(QMessageBox::No)) box->button(QMessageBox::No)->click();
                    else QTest::keyClick(top, Qt::Key_Escape);
                    Settle();
                }
            });
            dialog.start(100);
            DoubleClickViewRow(list, 0);
            dialog.stop();
            CloseModals();
        }
        WalkTabs(right, desktop->Window(), place, true);
    }
    EXPECT_GT(walked, 5) << "fields typed into on tabs";
    for (const std::string& f : faults) ADD_FAILURE() << f;
}
