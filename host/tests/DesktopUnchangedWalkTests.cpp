#include "host/tests/DesktopTestSupport.h"
#include <QColorDialog>
#include <QPointer>
#include <QRegularExpression>
#include <cwchar>
#include <map>
#include <set>

// The walk of everything a user may confirm without changing it: every kind of node of the
// selection tree is clicked and the first row of its list opened (a record's node shows its
// page); on what opens, every tab is chosen, the first row of each list opened, each choose
// button clicked and its chooser confirmed untouched, each command button that does not change
// data by its nature pressed and what it opens confirmed, each row dialog confirmed with OK, the
// page saved and left; a row that opens an editor has that editor walked so. Then every table
// holds what it held, to the keys and times of change: only the sessions and the key source may
// move.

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
    // A command button that chooses (its dialog is confirmed untouched) rather than edits.
    static bool ChoosesByCommand(const T_PushButton& m) {
        static const std::set<std::wstring> captions{L"TST_BEFEHL_1298", L"TST_3DVorlage_waehlen", L"ALU_BILD_WAEHLEN",
                                                     L"TST_FARBE_WAEHLEN", L"TST_VERWENDUNG_AUSWAEHLEN", L"TST_DATEI_WAEHLEN"};
        const std::wstring key(m.GetCaptionKey().c_str());
        int command = 0;
        if (key.starts_with(L"TST_BEFEHL_19")) command = std::wcstol(key.c_str() + 11, nullptr, 10);
        return captions.count(key) || (command >= 1900 && command <= 1915 && command % 2 == 0);
    }
    // A dialog that chooses members of a set (the available and the chosen rows side by side):
    // a double click there moves a row, so it is confirmed untouched.
    static bool ChoosesMembers(QWidget* dlg) {
        const QString chosen = ToQt(TGetResource().GetText(L"TAF_AUSGEWAEHLT"));
        for (QTreeView* v : dlg->findChildren<QTreeView*>())
            if (v->model() && v->model()->headerData(0, Qt::Horizontal).toString() == chosen) return true;
        return false;
    }
    struct Step {
        QString place;
        std::function<void()> run;
        bool chooser = false;  // it opens a chooser, confirmed untouched
        QPointer<QTreeView> list = {};  // a row of this list is opened
    };
    // What the user confirms next in a window part: the first row of each shown list (a double
    // click), each choose button and each command button that changes nothing by itself (a click).
    QList<Step> StepsIn(QWidget* root, const QString& place) {
        QList<Step> steps;
        for (QTreeView* v : root->findChildren<QTreeView*>())
            // A list of ticks (a profile's usages) ticks the row a user opens: left alone.
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && !Docked(v) && v->model() && v->model()->rowCount() > 0 &&
                !(v->model()->flags(v->model()->index(0, 0)) & Qt::ItemIsUserCheckable)) {
                QPointer<QTreeView> view(v);
                steps << Step{place + " row \"" + v->model()->index(0, 0).data().toString() + "\"",
                              [view] {
                                  if (!view || !view->isVisible()) return;
                                  const QRect r = view->visualRect(view->model()->index(0, 0));
                                  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
                                  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
                              },
                              false, view};
            }
        for (const PressableButton& p : ButtonsThatChangeNothing(root)) {
            QPointer<QPushButton> button(p.button);
            auto press = [button] {
                if (button && button->isVisible() && button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
            };
            if (p.chooser) steps << Step{place + " chooser \"" + p.button->text() + "\"", press, true};
            // Every other command button: what it opens is confirmed as it opened.
            else steps << Step{place + " button \"" + p.button->text() + "\"", press, ChoosesByCommand(*p.model)};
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
                if (qEnvironmentVariableIsSet("PEXUM_WALK_KINDS")) std::fprintf(stderr, "  step %s\n", step.place.toUtf8().constData());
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
                // The question to save what a page holds is answered yes: confirmed as it
                // opened, the page has nothing to write (no would drop what it wrongly holds).
                const bool save = box->text() == ToQt(TGetResource().GetText(L"TAF_AENDERUNGEN_SPEICHERN"));
                QTimer::singleShot(0, box, [b, save] {
                    if (!b) return;
                    if (save && b->button(QMessageBox::Yes)) b->button(QMessageBox::Yes)->click();
                    else if (b->button(QMessageBox::No)) b->button(QMessageBox::No)->click();
                    else if (b->button(QMessageBox::Ok)) b->button(QMessageBox::Ok)->click();
                    else b->reject();
                });
            } else if (qobject_cast<QFileDialog*>(w) || qobject_cast<QColorDialog*>(w)) {
                // Its OK is a choice of a file or of the colour shown: closed as a user who
                // changes nothing closes it.
                static_cast<QDialog*>(w)->reject();
            } else if (nextChooser || ChoosesMembers(w)) {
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
    // the first row of its lists opened and its choose and command buttons clicked, what they
    // open confirmed; then the page saved. With editors, a row that opens an editor beside the
    // navigation (in place of its list) has that editor walked so, and true is returned.
    bool ConfirmPage(const QString& place, bool editors = false) {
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
                // A question on leaving the tab before is answered yes: nothing is to be written.
                QPointer<QTabWidget> tab(t);
                const int n = i;
                ConfirmWhatOpens(at, [tab, n] {
                    if (tab) QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(n).center());
                }, 0);
            }
            for (const Step& s : StepsIn(Right(), at)) {
                if (qEnvironmentVariableIsSet("PEXUM_WALK_KINDS")) std::fprintf(stderr, "  step %s\n", s.place.toUtf8().constData());
                const bool row = s.list;
                ConfirmWhatOpens(s.place, s.run, 1, s.chooser);
                if (editors && row && (!s.list || !s.list->isVisible())) {
                    ConfirmPage(s.place);
                    return true;
                }
            }
        }
        if (QAction* save = Action(T_CommandManager::CMD_SAVE_PAGE)) {
            for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
            if (save->isEnabled()) ConfirmWhatOpens(place + " saved", [save] { save->trigger(); }, 0);
        }
        return false;
    }
    QStringList notes;
    // Every kind of node walked; a table that changed is a failure that names where.
    void Walk();
};

INSTANTIATE_TEST_SUITE_P(Languages, DesktopUnchangedWalk, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace

TEST_P(DesktopUnchangedWalk, EverythingConfirmedAsItOpenedWritesNothing) { Walk(); }

// Rows stored without their value: positions, doublings, mullions and inserts of the systems,
// additional profiles of profiles and of systems, a coupling system's frame and coupling rows,
// entries of connector sets and connector codes, and muntin types, each without its profile (a
// muntin type without its in-glass muntin too). Walked as above, each of their choosers opens on its no-entry row, or on none where
// it has none, and confirmed untouched leaves the row as it was.
TEST_P(DesktopUnchangedWalk, RowsWithoutTheirValueConfirmedAsTheyOpenedWriteNothing) {
    T_Error err;
    // Without a profile as the program stores it: key 0.
    for (const char* sql : {"UPDATE ALU_SERBLD_LAGE SET PROFIL_ID = 0", "UPDATE ALU_SERBLD_AUFDOPPLUNG SET PROFIL_ID = 0",
                            "UPDATE ALU_SERBLD_PFOSTENRIEGEL SET PROFIL_ID = 0", "UPDATE ALU_SERFLG_LAGE SET PROFIL_ID = 0",
                            "UPDATE ALU_SERFLG_RAHMENEINLEGER SET PROFIL_ID = 0", "UPDATE ALU_SERFLG_EINLEGER SET PROFIL_ID = 0",
                            "UPDATE ALU_SERFLG_EINLEGERZEILE SET PROFIL_ID = 0", "UPDATE ALU_SERFLG_ZUSPROF SET PROFIL_ID = 0",
                            "UPDATE ALU_SERBLD_ZUSPROF SET PROFIL_ID = 0", "UPDATE ALU_PROFIL_ZUSATZPROFIL SET ZUSPROFIL_ID = 0",
                            "UPDATE ALU_SYSKOPP_ZUSPROF SET PROFIL_ID = 0", "UPDATE ALU_VERBINDERSET_PROFIL SET PROFIL_ID = 0",
                            "UPDATE ALU_VERBINDERKZ_PROFIL SET PROFIL_ID = 0", "UPDATE ALU_KOPPTAB_KOPPLUNG SET PROFIL_ID = 0",
                            "UPDATE ALU_KOPPTAB_RAHMEN SET PROFIL_ID = 0",
                            "UPDATE ALU_SYSSPROSSENVARTYP SET PROFIL1_ID = 0, PROFIL2_ID = 0, SPROSSE_IMGLAS = 0"})
        ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
    Walk();
}

// The same rows with their references left NULL, as another tool or older data leaves them: read
// as none, walked as above, each keeps its NULL and its time of change.
TEST_P(DesktopUnchangedWalk, RowsWithNullReferencesConfirmedAsTheyOpenedWriteNothing) {
    T_Error err;
    for (const char* sql : {"UPDATE ALU_SERBLD_LAGE SET PROFIL_ID = NULL", "UPDATE ALU_SERBLD_AUFDOPPLUNG SET PROFIL_ID = NULL",
                            "UPDATE ALU_SERBLD_PFOSTENRIEGEL SET PROFIL_ID = NULL", "UPDATE ALU_SERFLG_LAGE SET PROFIL_ID = NULL",
                            "UPDATE ALU_SERFLG_RAHMENEINLEGER SET PROFIL_ID = NULL", "UPDATE ALU_SERFLG_EINLEGER SET PROFIL_ID = NULL",
                            "UPDATE ALU_SERFLG_EINLEGERZEILE SET PROFIL_ID = NULL", "UPDATE ALU_SERFLG_ZUSPROF SET PROFIL_ID = NULL",
                            "UPDATE ALU_SERBLD_ZUSPROF SET PROFIL_ID = NULL", "UPDATE ALU_PROFIL_ZUSATZPROFIL SET ZUSPROFIL_ID = NULL",
                            "UPDATE ALU_SYSKOPP_ZUSPROF SET PROFIL_ID = NULL", "UPDATE ALU_VERBINDERSET_PROFIL SET PROFIL_ID = NULL",
                            "UPDATE ALU_VERBINDERKZ_PROFIL SET PROFIL_ID = NULL",
                            "UPDATE ALU_SYSSPROSSENVARTYP SET PROFIL1_ID = NULL, PROFIL2_ID = NULL, SPROSSE_IMGLAS = NULL"})
        ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
    Walk();
}

void DesktopUnchangedWalk::Walk() {
    const std::map<int, T_TreeItem*> kinds = FirstNodeOfEachKind();
    ASSERT_FALSE(kinds.empty());
    std::vector<std::string> faults;
    std::vector<std::string> before = Tables();
    for (const auto& entry : kinds) {
        // A plain name: a lambda may take it (a structured binding it may not, before C++20's end).
        const auto kind = entry.first;
        const auto node = entry.second;
        const QString place = QStringLiteral("kind %1 \"%2\"").arg(kind).arg(ToQt(node->GetText()));
        // PEXUM_WALK_KINDS=57,82 walks only those kinds (to look into one by hand).
        if (const QString only = qEnvironmentVariable("PEXUM_WALK_KINDS"); !only.isEmpty() && !only.split(',').contains(QString::number(kind)))
            continue;
        if (!qEnvironmentVariableIsEmpty("PEXUM_WALK_NOTES")) std::fprintf(stderr, "%s\n", place.toUtf8().constData());
        BackToFolders();
        ConfirmWhatOpens(place + " node", [&] { ClickNode(node); }, 0);
        // A list of choices (the permitted profiles of a series) ticks the row a user opens.
        const bool editor = kind != 64 && kind != 68 && ConfirmPage(place, true);
        // The first row of the node's list, opened by a double click; a list of choices (the
        // permitted profiles of a series) ticks its row instead.
        for (QTreeView* v : Right()->findChildren<QTreeView*>()) {
            if (kind == 64 || kind == 68 || editor) break;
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
        // The user leaves for the node again (a question on leaving is answered yes).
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
