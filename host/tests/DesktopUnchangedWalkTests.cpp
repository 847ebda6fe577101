#include "host/tests/DesktopTestSupport.h"
#include <QPointer>
#include <QRegularExpression>
#include <map>

// The walk of everything a user may confirm without changing it: every kind of node of the
// selection tree is clicked and the first row of its list opened (a record's node shows its
// page); on what opens, every tab is chosen, the first row of each list opened, each choose
// button clicked and its chooser confirmed untouched, each row dialog confirmed with OK, the page
// saved and left. Then every table holds what it held, to the keys and times of change: only the
// sessions and the key source may move.

namespace {

class DesktopUnchangedWalk : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        OpenIn(GetParam());
        // A group whose corner connections of main profiles were not all stored yet (an older
        // file): the list's first kind shows its default text.
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute("DELETE FROM ALU_TEXTEECKVBHAUPTPROFIL WHERE LFDNR = 1 OR BEZUGKENNUNG = 'GS'", {}, err));
        StartWithAccess();
    }
    // Every table but the key source and the sessions of the edit access.
    std::vector<std::string> Tables() {
        std::vector<std::string> out = TablesButKeySource(*env);
        std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_MODULE_SESSION:") || l.starts_with("PX_SESSION"); });
        return out;
    }
    // Whether a button chooses something (it shows the choice, or "…"): it opens a chooser.
    bool Chooses(QPushButton* b) {
        if (b->text() == QStringLiteral("…")) return true;
        auto* m = dynamic_cast<T_PushButton*>(desktop->Renderer().ModelOf(b));
        return m && (m->IsChooser() || (m->GetCaptionKey().empty() && m->GetCommandId() == 0 && m->GetPictureKey().empty()));
    }
    static bool Docked(QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<QDockWidget*>(p)) return true;
        return false;
    }
    struct Step {
        QString place;
        std::function<void()> run;
        bool chooser = false;  // it opens a chooser, confirmed untouched
    };
    // What the user confirms next in a window part: the first row of each shown list (a double
    // click) and each choose button (a click).
    QList<Step> StepsIn(QWidget* root, const QString& place) {
        QList<Step> steps;
        for (QTreeView* v : root->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && !Docked(v) && v->model() && v->model()->rowCount() > 0) {
                QPointer<QTreeView> view(v);
                steps << Step{place + " row \"" + v->model()->index(0, 0).data().toString() + "\"", [view] {
                                  if (!view || !view->isVisible()) return;
                                  const QRect r = view->visualRect(view->model()->index(0, 0));
                                  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
                                  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
                              }};
            }
        for (QPushButton* b : root->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && !Docked(b) && Chooses(b)) {
                QPointer<QPushButton> button(b);
                steps << Step{place + " chooser \"" + b->text() + "\"",
                              [button] {
                                  if (button && button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
                              },
                              true};
            }
        return steps;
    }
    // The user presses the dialog's OK (Escape where it has none).
    static void PressOk(QWidget* dlg) {
        for (QDialogButtonBox* box : dlg->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isVisible() && b->isEnabled()) {
                    b->click();
                    return;
                }
        QTest::keyClick(dlg, Qt::Key_Escape);
    }
    // Runs a gesture and confirms every window it opens: a message is noted and answered (no to
    // a question, the backup declined), a file dialog and a menu closed; a chooser is confirmed
    // untouched; any other dialog has each tab chosen, and on each the first row of its lists
    // opened and its choose buttons clicked (to the depth given), and is then confirmed with OK.
    void ConfirmWhatOpens(const QString& place, const std::function<void()>& gesture, int depth, bool chooser = false) {
        struct Opened {
            int depth;
            QList<Step> steps;
        };
        std::map<QWidget*, Opened> opened;
        QList<QPointer<QWidget>> handled;
        std::map<QWidget*, int> stays;
        QString next = place;
        int nextDepth = depth;
        bool nextChooser = chooser;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activePopupWidget();
            if (!w) w = QApplication::activeModalWidget();
            if (!w) return;
            if (!qEnvironmentVariableIsEmpty("PEXUM_WALK_NOTES") && !handled.contains(w))
                std::fprintf(stderr, "  %s: %s %s\n", next.toUtf8().constData(), w->metaObject()->className(), w->windowTitle().toUtf8().constData());
            if (auto it = opened.find(w); it != opened.end()) {
                Opened& o = it->second;
                if (o.steps.isEmpty()) {
                    opened.erase(it);
                    // After this tick: a message the OK opens is answered by the next ones.
                    QPointer<QWidget> dlg(w);
                    QTimer::singleShot(0, w, [dlg] {
                        if (dlg) PressOk(dlg);
                    });
                    return;
                }
                const Step step = o.steps.takeFirst();
                next = step.place;
                nextDepth = o.depth - 1;
                nextChooser = step.chooser;
                QTimer::singleShot(0, w, step.run);
                return;
            }
            if (handled.contains(w)) {
                // Confirmed, but still open: a refusal; it is cancelled.
                if (++stays[w] == 40) {
                    notes << next + ": stays open after OK: " + w->windowTitle();
                    QPointer<QWidget> d(w);
                    QTimer::singleShot(0, w, [d] {
                        if (auto* dd = qobject_cast<QDialog*>(d.data())) dd->reject();
                        else if (d) d->close();
                    });
                }
                return;
            }
            handled << w;
            // A window at the address of one gone before is another.
            stays.erase(w);
            Settle();
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                menu->close();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                notes << next + ": message " + box->text();
                QPointer<QMessageBox> b(box);
                QTimer::singleShot(0, box, [b] {
                    if (!b) return;
                    if (b->button(QMessageBox::No)) b->button(QMessageBox::No)->click();
                    else if (b->button(QMessageBox::Ok)) b->button(QMessageBox::Ok)->click();
                    else b->reject();
                });
            } else if (qobject_cast<QFileDialog*>(w)) {
                static_cast<QDialog*>(w)->reject();
            } else if (nextChooser) {
                // Untouched: as it opened.
                opened[w] = Opened{0, {}};
            } else {
                Opened o{nextDepth, {}};
                if (nextDepth > 0) {
                    o.steps = StepsIn(w, next);
                    QPointer<QWidget> dlg(w);
                    for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
                        if (!tabs->isVisible()) continue;
                        QPointer<QTabWidget> t(tabs);
                        for (int i = 0; i < tabs->count(); ++i) {
                            if (i == tabs->currentIndex() || !tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
                            const QString at = next + " tab \"" + tabs->tabText(i) + "\"";
                            o.steps << Step{at, [this, t, i, dlg, at, &opened] {
                                                if (!t || !dlg) return;
                                                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                                                Settle();
                                                auto it = opened.find(dlg.data());
                                                if (it == opened.end()) return;
                                                QList<Step> more = StepsIn(dlg, at);
                                                for (auto s = more.rbegin(); s != more.rend(); ++s) it->second.steps.prepend(*s);
                                            }};
                        }
                    }
                }
                opened[w] = std::move(o);
            }
        });
        timer.start(30);
        gesture();
        Settle();
        for (int i = 0; i < 200 && (QApplication::activeModalWidget() || QApplication::activePopupWidget()); ++i) Settle();
        timer.stop();
    }
    // On the page shown on the right (an editor or a record's page): every tab chosen, on each
    // the first row of its lists opened and its choose buttons clicked, what they open confirmed;
    // then the page saved.
    void ConfirmPage(const QString& place) {
        std::vector<std::pair<QPointer<QTabWidget>, int>> tabs{{nullptr, -1}};
        for (QTabWidget* t : Right()->findChildren<QTabWidget*>())
            if (t->isVisible())
                for (int i = 0; i < t->count(); ++i)
                    if (t->isTabVisible(i) && t->isTabEnabled(i)) tabs.emplace_back(t, i);
        for (const auto& [t, i] : tabs) {
            QString at = place;
            if (t) {
                if (!t->isVisible()) continue;
                at += " tab \"" + t->tabText(i) + "\"";
                // A question on leaving the tab before is answered no (a mark, not a write).
                QPointer<QTabWidget> tab(t);
                const int n = i;
                ConfirmWhatOpens(at, [tab, n] {
                    if (tab) QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(n).center());
                }, 0);
            }
            for (const Step& s : StepsIn(Right(), at)) ConfirmWhatOpens(s.place, s.run, 1, s.chooser);
        }
        if (QAction* save = Action(T_CommandManager::CMD_SAVE_PAGE)) {
            for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
            if (save->isEnabled()) ConfirmWhatOpens(place + " saved", [save] { save->trigger(); }, 0);
        }
    }
    QStringList notes;
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopUnchangedWalk, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

// Off in the suite until the pages it still finds writing are mended (corner-connection choosers
// that open on their first code, the sash systems' positions written again); run it with
// --gtest_also_run_disabled_tests.
TEST_P(DesktopUnchangedWalk, DISABLED_EverythingConfirmedAsItOpenedWritesNothing) {
    const std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
    ASSERT_FALSE(kinds.empty());
    std::vector<std::string> faults;
    std::vector<std::string> before = Tables();
    for (const auto& entry : kinds) {
        // A plain name: a lambda may take it (a structured binding it may not, before C++20's end).
        const auto kind = entry.first;
        const auto node = entry.second;
        const QString place = QStringLiteral("kind %1 \"%2\"").arg(kind).arg(ToQt(node->GetText()));
        if (!qEnvironmentVariableIsEmpty("PEXUM_WALK_NOTES")) std::fprintf(stderr, "%s\n", place.toUtf8().constData());
        BackToFolders();
        ConfirmWhatOpens(place + " node", [&] { ClickNode(node); }, 0);
        // A list of choices (the permitted profiles of a series) ticks the row a user opens.
        if (kind != 64 && kind != 68) ConfirmPage(place);
        // The first row of the node's list, opened by a double click; a list of choices (the
        // permitted profiles of a series) ticks its row instead.
        for (QTreeView* v : Right()->findChildren<QTreeView*>()) {
            if (kind == 64 || kind == 68) break;
            if (!v->isVisible() || qobject_cast<QTreeWidget*>(v) || !v->model() || v->model()->rowCount() == 0) continue;
            const QString at = place + " row \"" + v->model()->index(0, 0).data().toString() + "\"";
            QPointer<QTreeView> view(v);
            bool modal = false;
            ConfirmWhatOpens(at, [&] {
                const QRect r = view->visualRect(view->model()->index(0, 0));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
                QTimer probe;
                QObject::connect(&probe, &QTimer::timeout, [&] { modal = modal || QApplication::activeModalWidget(); });
                probe.start(10);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
                Settle();
            }, 2);
            // An editor opened beside the navigation.
            if (!modal) ConfirmPage(at);
            break;
        }
        // The user leaves for the node again (a question on leaving is answered no).
        BackToFolders();
        ConfirmWhatOpens(place + " left", [&] { ClickNode(node); }, 0);
        std::vector<std::string> after = Tables();
        if (std::string diff = DumpDiff(before, after); !diff.empty())
            faults.push_back(place.toStdString() + " wrote:\n" + diff.substr(0, 4000));
        before = std::move(after);
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
    if (!qEnvironmentVariableIsEmpty("PEXUM_WALK_NOTES"))
        for (const QString& n : notes) std::printf("%s\n", n.toUtf8().constData());
}
