#include "host/tests/DesktopTestSupport.h"
#include "host/tests/ShownWhole.h"
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QRegularExpression>
#include <QSplitter>
#include "platform/business/common/CodeTexts.h"
#include "platform/core/ProfApplication.h"
#include <map>
#include <set>
#include <sqlite3.h>

// Every caption shows whole at the default window size in either language: the profile
// editor's tabs and the dialogs of its lists' rows, the dialogs of the menus and of the
// navigation's context menus, the comparison's screens, and the navigation tree's deepest nodes.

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
        for (const QString& c : shown::LowCaptions(root)) cut << place + ": " + c;
        for (const QString& c : shown::StrayHeadings(root)) cut << place + ": " + c;
    }
    // In a dialog, a tree shows its opened labels without scrolling to the side, unless it is
    // two fifths of its screen wide already; and no frame stands around nothing.
    void Framed(QWidget* dialog, const QString& place) {
        for (QTreeWidget* t : dialog->findChildren<QTreeWidget*>())
            if (t->isVisible() && t->horizontalScrollBar()->maximum() > 0 && t->width() < t->screen()->availableGeometry().width() * 2 / 5)
                cut << place + QStringLiteral(": tree labels %1 px in %2").arg(t->header()->length()).arg(t->viewport()->width());
        for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) {
            if (!g->isVisible()) continue;
            bool holds = false;
            for (QWidget* c : g->findChildren<QWidget*>()) holds = holds || c->isVisible();
            if (!holds) cut << place + ": empty frame \"" + g->title() + "\"";
        }
    }
    // A dialog and each of its tabs.
    void ReadDialog(QWidget* dialog, const QString& place) {
        Read(dialog, place);
        Framed(dialog, place);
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
    // what the first rows of its lists and its choose buttons open.
    void OpenFirstRow(QTreeView* list, const QString& place) {
        const QRect r = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        Settle();
        ReadWhatOpens(place + " row \"" + list->model()->index(0, 0).data().toString() + "\"",
                      [&] { QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center()); }, 0, 1);
    }
    // Whether a button chooses something (it shows the choice, or "…"): it opens a chooser.
    bool Chooses(QPushButton* b) {
        if (b->text() == QStringLiteral("…")) return true;
        auto* m = dynamic_cast<T_PushButton*>(desktop->Renderer().ModelOf(b));
        return m && (m->IsChooser() || (m->GetCaptionKey().empty() && m->GetCommandId() == 0 && m->GetPictureKey().empty()));
    }
    // What the user opens next from a window read: the first row of each of its lists (a double
    // click), and each of its choose buttons (a click); each named by its place.
    using Step = std::pair<QString, std::function<void()>>;
    QList<Step> StepsIn(QWidget* root, const QString& place) {
        QList<Step> steps;
        for (QTreeView* v : root->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && v->model() && v->model()->rowCount() > 0) {
                QPointer<QTreeView> view(v);
                steps << Step{place + " row \"" + v->model()->index(0, 0).data().toString() + "\"", [view] {
                                  if (!view) return;
                                  const QRect r = view->visualRect(view->model()->index(0, 0));
                                  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
                                  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
                              }};
            }
        for (QPushButton* b : root->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && Chooses(b)) {
                QPointer<QPushButton> button(b);
                steps << Step{place + " chooser \"" + b->text() + "\"", [button] {
                                  if (button) QTest::mouseClick(button, Qt::LeftButton);
                              }};
            }
        return steps;
    }
    // Runs a gesture and reads every window it opens, one after the other: a message is
    // noted and closed (the question whether to save a page answered no), a file dialog closed,
    // the backup question answered no, a context menu's entry of the command pick chosen, and
    // every other dialog read with its tabs; then the first row of each of its lists is
    // double-clicked and each of its choose buttons clicked, and what that opens read in turn
    // (to the depth given), and the dialog is left.
    void ReadWhatOpens(const QString& place, const std::function<void()>& gesture, int pick = 0, int depth = 2) {
        struct Opened {
            QString place;
            int depth;
            QList<Step> steps;
        };
        std::map<QWidget*, Opened> opened;
        QList<QPointer<QWidget>> handled;
        std::map<QWidget*, int> stays;
        QString next = place;
        int nextDepth = depth;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activePopupWidget();
            if (!w) w = QApplication::activeModalWidget();
            if (!w) return;
            if (auto it = opened.find(w); it != opened.end()) {
                // Back on a dialog read before: its next step, or leave it.
                Opened& o = it->second;
                if (o.steps.isEmpty()) {
                    opened.erase(it);
                    EscapeAndDrop(w);
                    return;
                }
                const Step step = o.steps.takeFirst();
                next = step.first;
                nextDepth = o.depth - 1;
                QTimer::singleShot(0, w, step.second);
                return;
            }
            if (handled.contains(w)) {
                // Left, but still open: it did not go on escape.
                if (++stays[w] == 40) {
                    seen << next + ": stays open after escape: " + w->metaObject()->className() + " " + w->windowTitle();
                    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                    else w->close();
                }
                return;
            }
            handled << w;
            Settle();
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                for (QAction* a : menu->actions())
                    if (pick && a->data().toInt() == pick && a->isEnabled()) {
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                        return;
                    }
                seen << next + ": no entry " + QString::number(pick);
                menu->close();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                seen << next + ": message " + box->text();
                if (box->text() == ToQt(TGetResource().GetText(L"TST_SICHERUNG_VOR_AENDERUNG"))) box->button(QMessageBox::No)->click();
                else if (box->button(QMessageBox::No) && box->button(QMessageBox::Cancel)) box->button(QMessageBox::No)->click();
                else box->reject();
            } else if (qobject_cast<QFileDialog*>(w)) {
                seen << next + ": file dialog";
                static_cast<QDialog*>(w)->reject();
            } else {
                seen << next + ": dialog " + w->windowTitle();
                ReadDialog(w, next);
                opened[w] = Opened{next, nextDepth, nextDepth > 0 ? StepsIn(w, next) : QList<Step>{}};
            }
        });
        timer.start(30);
        gesture();
        Settle();
        timer.stop();
    }
    QStringList seen;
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

// The comparison's screens, as the user reaches them by the menu: the data selection, with the
// working database's name inside the frame its caption heads, and the differences viewer with its
// tree opened and, for each kind with differences, its first entry's detail. Every caption shows
// whole, the tree shows its names without scrolling to the side, and the detail's field column
// holds each field's caption whole.
TEST_P(DesktopCaptions, TheComparisonsScreensShowEveryCaptionWhole) {
    TakeAccess();
    // The supplier changed a field of the profiles' dimensions whose caption is long ("Abweichung
    // technische Abwicklung Beschichtung innen").
    sqlite3* supplier = nullptr;
    ASSERT_EQ(sqlite3_open((env->Folder() / "pexum-lieferant.db").c_str(), &supplier), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(supplier, "UPDATE ALU_PROFILMASSE SET ABW_TECH_BESCH_INN = 1.5", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(supplier);
    const QString database = ToQt(TGetSettings().GetMandant());
    QStringList details;
    T_User user({ChooseOnBothSides(QStringLiteral("ALUMUSTER"),
                                   [&](QDialog* dlg) {
                                       Settle();
                                       Read(dlg, "data selection");
                                       QGroupBox* frame = nullptr;
                                       for (QGroupBox* g : dlg->findChildren<QGroupBox*>())
                                           if (g->isVisible() && g->title() == ToQt(TGetResource().GetText(L"TST_DIFF_DATENBANK"))) frame = g;
                                       QLineEdit* name = nullptr;
                                       for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
                                           if (e->isVisible() && e->text() == database) name = e;
                                       EXPECT_TRUE(frame && name) << "the frame and the working database's name";
                                       if (frame && name) {
                                           EXPECT_TRUE(frame->isAncestorOf(name))
                                               << "the name at " << name->mapTo(dlg, QPoint()).x() << "," << name->mapTo(dlg, QPoint()).y()
                                               << ", its frame at " << frame->mapTo(dlg, QPoint()).x() << "," << frame->mapTo(dlg, QPoint()).y();
                                       }
                                   }),
                 [&](QWidget* w) {
                     QTreeWidget* tree = OpenedViewerTree(w);
                     if (!tree) return false;
                     auto* dlg = qobject_cast<QDialog*>(w);
                     QTest::qWait(50);
                     Settle();
                     Read(dlg, "viewer, tree opened");
                     // The tree's pane is as wide as its names. Where the screen is too narrow for that (the
                     // test's is 800 px), the other panes keep only their least width, and with that a
                     // screen of 1280 px leaves room for the names.
                     QSplitter* split = nullptr;
                     for (QWidget* p = tree; p && !split; p = p->parentWidget())
                         if (auto* s = qobject_cast<QSplitter*>(p->parentWidget()); s && s->indexOf(p) == 0) split = s;
                     EXPECT_NE(split, nullptr);
                     if (const int lacking = tree->horizontalScrollBar()->maximum(); split && lacking > 0) {
                         QWidget* rest = split->widget(1);
                         const int least = std::max(rest->minimumWidth(), rest->minimumSizeHint().width());
                         EXPECT_LE(rest->width(), least + 2) << "the list and the detail give the tree their room";
                         EXPECT_LE(split->mapTo(dlg, QPoint(split->width(), 0)).x(), dlg->width()) << "the panes lie within the window";
                         // The window's margins on both sides, the tree's pane with its names whole, the others.
                         const int whole = 2 * split->mapTo(dlg, QPoint()).x() + split->widget(0)->width() + lacking + split->handleWidth() + least;
                         EXPECT_LE(whole, 1280 - 48) << "names " << tree->header()->sectionSize(0) << " px in " << tree->viewport()->width()
                                                     << "; the list and the detail at least " << least;
                     }
                     // Each kind with differences (a node that names a count above 0 and holds no other).
                     std::vector<QTreeWidgetItem*> kinds;
                     for (QTreeWidgetItemIterator it(tree); *it; ++it)
                         if ((*it)->childCount() == 0 && !(*it)->text(0).endsWith(QStringLiteral("(0)")) && (*it)->text(0).endsWith(')'))
                             kinds.push_back(*it);
                     EXPECT_FALSE(kinds.empty());
                     for (QTreeWidgetItem* kind : kinds) {
                         QTreeView *entries = nullptr, *detail = nullptr;
                         ClickViewerKind(dlg, tree, kind, entries, detail);
                         if (!entries || !detail || entries->model()->rowCount() == 0) continue;
                         QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualRect(entries->model()->index(0, 0)).center());
                         Settle();
                         const QString place = kind->text(0) + " \"" + entries->model()->index(0, 0).data().toString() + "\"";
                         details << place;
                         // The entry list's kind column holds each kind's name whole.
                         for (int c = 0; c < entries->model()->columnCount(); ++c) {
                             if (entries->model()->headerData(c, Qt::Horizontal).toString() != ToQt(TGetResource().GetText(L"TST_DIFF_SP_ART"))) continue;
                             const QModelIndex name = entries->model()->index(0, c);
                             const int needs = entries->sizeHintForIndex(name).width(), has = entries->header()->sectionSize(c);
                             if (needs > has)
                                 cut << QStringLiteral("viewer, %1: kind \"%2\" (needs %3 px, has %4)").arg(place, name.data().toString()).arg(needs).arg(has);
                         }
                         Read(dlg, "viewer, " + place);
                         for (int row = 0; row < detail->model()->rowCount(); ++row) {
                             const QModelIndex field = detail->model()->index(row, 0);
                             const int needs = detail->sizeHintForIndex(field).width(), has = detail->header()->sectionSize(0);
                             if (needs > has)
                                 cut << QStringLiteral("viewer, %1: field \"%2\" (needs %3 px, has %4)").arg(place, field.data().toString()).arg(needs).arg(has);
                         }
                     }
                     QTest::keyClick(dlg, Qt::Key_Escape);
                     return true;
                 }});
    Trigger(1770);
    EXPECT_TRUE(user.Done()) << "the data selection and the viewer open";
    EXPECT_FALSE(details.isEmpty());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// The entry list's headline says what the list shows now: the user compares, opens a kind and
// closes the viewer; the supplier then changes more, and the next viewer's headline names no
// count of the earlier run, neither before a node is clicked nor for each node clicked then.
TEST_P(DesktopCaptions, TheEntryListsHeadlineNamesWhatTheListShowsNow) {
    TakeAccess();
    const auto changeSupplier = [this](const char* sql) {
        sqlite3* supplier = nullptr;
        ASSERT_EQ(sqlite3_open((env->Folder() / "pexum-lieferant.db").c_str(), &supplier), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(supplier, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(supplier);
    };
    QStringList wrong;
    int nodesRead = 0;
    // The headline as it must read for the rows the list shows and the node the tree marks.
    const auto check = [&](QDialog* dlg, QTreeWidget* tree, const QString& when) {
        QTreeView* entries = nullptr;
        for (QTreeView* v : dlg->findChildren<QTreeView*>())
            if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && v->model()->columnCount() != 3) entries = v;
        if (!entries) {
            wrong << when + ": no entry list";
            return;
        }
        const int rows = entries->model()->rowCount();
        const T_LStringW count = T_LStringW::Number(rows);
        QStringList right = {ToQt(rows ? TGetResource().GetText(L"TST_DIFF_LISTE_ANZAHL", std::vector<T_LStringW>{count})
                                       : TGetResource().GetText(L"TST_DIFF_LISTE_LEER"))};
        if (QTreeWidgetItem* at = tree->currentItem()) {
            QString path = at->text(0);
            for (QTreeWidgetItem* up = at->parent(); up; up = up->parent()) path = up->text(0) + "\\" + path;
            right << ToQt(TGetResource().GetText(L"TST_DIFF_LISTE_KOPF", std::vector<T_LStringW>{FromQt(path), count}));
        }
        // A headline is a label that reads as one of the three texts, whatever it names.
        const auto pattern = [](const wchar_t* key) {
            return QRegularExpression::escape(ToQt(TGetResource().GetText(key, std::vector<T_LStringW>{L"NAMEPLACE", L"COUNTPLACE"})))
                .replace("NAMEPLACE", ".*")
                .replace("COUNTPLACE", "\\d+");
        };
        const QRegularExpression headline("^\\s*(" + pattern(L"TST_DIFF_LISTE_KOPF") + "|" + pattern(L"TST_DIFF_LISTE_ANZAHL") + "|" +
                                          pattern(L"TST_DIFF_LISTE_LEER") + ")$");
        int seen = 0;
        for (QLabel* l : dlg->findChildren<QLabel*>())
            if (l->isVisible() && headline.match(l->text()).hasMatch() && ++seen)
                if (!right.contains(l->text().trimmed())) wrong << when + ": \"" + l->text() + "\", the list and tree show \"" + right.join("\" or \"") + "\"";
        if (!seen) wrong << when + ": no headline";
    };
    const auto viewer = [&](bool clickEach) {
        return [&, clickEach](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            auto* tree = dlg ? dlg->findChild<QTreeWidget*>() : nullptr;
            if (!tree) return false;
            Settle();
            tree->expandAll();
            Settle();
            check(dlg, tree, "opened");
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                QTreeWidgetItem* node = *it;
                const QRect r = tree->visualItemRect(node);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(r.left() + std::min(r.width() / 2, 40), r.center().y()));
                Settle();
                check(dlg, tree, "\"" + node->text(0) + "\" clicked");
                ++nodesRead;
                if (!clickEach) break;
            }
            QTest::keyClick(dlg, Qt::Key_Escape);
            return true;
        };
    };
    changeSupplier("UPDATE ALU_PROFILMASSE SET ABW_TECH_BESCH_INN = 1.5 WHERE rowid = (SELECT MIN(rowid) FROM ALU_PROFILMASSE)");
    {
        T_User user({ChooseOnBothSides(QStringLiteral("ALUMUSTER")), viewer(false)});
        Trigger(1770);
        EXPECT_TRUE(user.Done()) << "the first comparison";
    }
    changeSupplier("UPDATE ALU_PROFILMASSE SET ABW_TECH_BESCH_INN = 2.5");
    {
        T_User user({ChooseOnBothSides(QStringLiteral("ALUMUSTER")), viewer(true)});
        Trigger(1770);
        EXPECT_TRUE(user.Done()) << "the second comparison";
    }
    EXPECT_GT(nodesRead, 2);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
}

// The user opens a series' reference table of two-colour finishes and, with a double click, its
// first entry: the navigation shows the node's name whole without scrolling to the side, and the
// entry's page lies beside it with every field and caption whole.
TEST_P(DesktopCaptions, TheTwoColourReferenceTableShowsBesideTheNavigation) {
    T_TreeItem* node = Node(TGetResource().GetText(L"TST_Verweistabelle_2-farbige_Ausfuehrungen"));
    ASSERT_NE(node, nullptr);
    ClickNode(node);
    QTest::qWait(50);
    Settle();
    auto* tree = Peer<QTreeWidget>(SelectionTree());
    ASSERT_NE(tree, nullptr);
    Read(tree, "navigation");
    EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0) << "labels " << tree->header()->sectionSize(0) << " px in "
                                                         << tree->viewport()->width();
    QWidget* central = desktop->Window()->centralWidget();
    Read(central, "reference table");
    QTreeView* list = nullptr;
    for (QTreeView* v : central->findChildren<QTreeView*>())
        if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && v->model() && v->model()->rowCount() > 0) list = v;
    ASSERT_NE(list, nullptr);
    const QRect r = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::qWait(50);
    Settle();
    Read(central, "entry");
    int fields = 0;
    for (QLineEdit* e : central->findChildren<QLineEdit*>()) {
        if (!e->isVisible()) continue;
        ++fields;
        const QRect at(e->mapTo(central, QPoint()), e->size());
        const int needs = e->fontMetrics().horizontalAdvance(e->text()) + 8;
        if (at.right() >= central->width() || needs > e->width())
            cut << QStringLiteral("entry: field \"%1\" at %2..%3 of %4 px, %5 px wide, needs %6")
                       .arg(e->text()).arg(at.left()).arg(at.right()).arg(central->width()).arg(e->width()).arg(needs);
    }
    EXPECT_GT(fields, 2) << "the entry's page is shown";
    for (QScrollArea* area : central->findChildren<QScrollArea*>()) {
        if (area->isVisible()) {
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the entry's page scrolls to the side";
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

namespace {
// Where a screen is reached: a menu's command, the entries of a node's context menu, the first
// row of a node's list (and the dialogs of that dialog's lists), or the first row of each list
// on each tab of the editor a node's first row opens.
enum class How { Menu, NodeMenu, ListRow, EditorRows };
struct Screen {
    How how;
    int id;  // the command or the node's kind
};
const Screen kScreens[] = {
    {How::Menu, 1332}, {How::Menu, 1333}, {How::Menu, 1262}, {How::Menu, 1322}, {How::Menu, 1323},
    {How::Menu, 1778}, {How::Menu, 1779}, {How::Menu, 1780}, {How::Menu, 1781}, {How::Menu, 1887},
    {How::Menu, 1894}, {How::Menu, 1770}, {How::Menu, 1771}, {How::Menu, 1800},
    // A coater's and a series' save as; a profile kind's creation, overview, price conversion and
    // price-list import and export; the series' take-over of Uf combinations.
    {How::NodeMenu, 1}, {How::NodeMenu, 61}, {How::NodeMenu, 43}, {How::NodeMenu, 44}, {How::NodeMenu, 47},
    {How::NodeMenu, 70},
    // A processing system with its filter and the filter's condition; a connector code with its
    // condition; a connector set.
    {How::ListRow, 37}, {How::ListRow, 32}, {How::ListRow, 33},
    // A seal's editor: its formulas' dialogs and the rest of its lists'.
    {How::EditorRows, 45},
};
}  // namespace

// The user opens the dialogs the menus and the navigation's context menus offer, and the
// dialogs of the rows they list, as the default window shows them: every caption shows whole,
// a tree needs no scrolling to the side and no frame stands empty.
TEST_P(DesktopCaptions, TheDialogsOfTheMenusShowEveryCaptionWhole) {
    TakeAccess();
    // The entries a right-click on the node offers, and the gesture.
    auto rightClick = [&](int kind) {
        ClickKind(kind);
        T_TreeView* tree = SelectionTree();
        auto* qtTree = Peer<QTreeWidget>(tree);
        QTreeWidgetItem* q = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree))->QtItemOf(tree->GetSelected());
        const QRect r = qtTree->visualItemRect(q);
        const QPoint at(std::clamp(r.left() + 20, 1, qtTree->viewport()->width() - 2), r.center().y());
        return [viewport = qtTree->viewport(), at] {
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
            QApplication::sendEvent(viewport, &e);
        };
    };
    // The user double-clicks the first row of the list: what opens is read.
    auto openFirstRow = [&](QTreeView* v, const QString& place, int depth) {
        const QRect r = v->visualRect(v->model()->index(0, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        Settle();
        ReadWhatOpens(place + " row \"" + v->model()->index(0, 0).data().toString() + "\"",
                      [&] { QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center()); }, 0, depth);
    };
    auto firstList = [](QWidget* root) -> QTreeView* {
        for (QTreeView* v : root->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && v->model() && v->model()->rowCount() > 0) return v;
        return nullptr;
    };
    for (const Screen& s : kScreens) {
        auto* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
        Settle();
        const int before = read.size();
        switch (s.how) {
        case How::Menu: {
            QAction* a = Action(s.id);
            ASSERT_NE(a, nullptr) << s.id;
            for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
            ASSERT_TRUE(a->isEnabled()) << s.id;
            ReadWhatOpens(shown::Drawn(a->text()), [a] { a->trigger(); });
            break;
        }
        case How::NodeMenu: {
            std::vector<std::pair<int, QString>> entries;
            T_User user({[&](QWidget* w) {
                auto* menu = qobject_cast<QMenu*>(w);
                if (!menu) return false;
                for (QAction* a : menu->actions())
                    if (!a->isSeparator() && a->isEnabled() && !a->menu()) entries.emplace_back(a->data().toInt(), shown::Drawn(a->text()));
                menu->close();
                return true;
            }});
            rightClick(s.id)();
            Settle();
            ASSERT_FALSE(entries.empty()) << "kind " << s.id;
            for (const auto& [id, text] : entries) {
                // Deleting is another test's.
                if (id == 1201) continue;
                ReadWhatOpens(QStringLiteral("kind %1 %2").arg(s.id).arg(text), rightClick(s.id), id);
            }
            break;
        }
        case How::ListRow: {
            ClickKind(s.id);
            QTreeView* list = firstList(Editor());
            ASSERT_NE(list, nullptr) << "kind " << s.id;
            openFirstRow(list, QStringLiteral("kind %1").arg(s.id), 2);
            break;
        }
        case How::EditorRows: {
            ClickKind(s.id);
            QTreeView* list = firstList(Editor());
            ASSERT_NE(list, nullptr) << "kind " << s.id;
            const QRect r = list->visualRect(list->model()->index(0, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
            Settle();
            QTabWidget* tabs = EditorTabs();
            ASSERT_NE(tabs, nullptr) << "kind " << s.id;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i)) continue;
                tabs->setCurrentIndex(i);
                Settle();
                ASSERT_EQ(tabs->currentIndex(), i) << tabs->tabText(i).toStdString();
                const QString place = QStringLiteral("kind %1 tab \"%2\"").arg(s.id).arg(tabs->tabText(i));
                Read(Editor(), place);
                // A double click on a usage ticks it; it opens nothing.
                if (tabs->tabText(i) == ToQt(TGetResource().GetText(L"ALU_PROFILE_VERWENDUNG"))) continue;
                for (QTreeView* v : tabs->currentWidget()->findChildren<QTreeView*>())
                    if (v->isVisible() && !qobject_cast<QTreeWidget*>(v) && v->model() && v->model()->rowCount() > 0) openFirstRow(v, place, 0);
            }
            break;
        }
        }
        EXPECT_GT(read.size(), before) << "no dialog opened for " << static_cast<int>(s.how) << " " << s.id << ": " << seen.join('|').toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// The user opens the first system of each kind of system folder with a double click: the list
// of the kind's systems that then takes the navigation's place is headed by what it lists, and
// the editor's header (the system's names) stands above its tabs, none of it beside them.
TEST_P(DesktopCaptions, TheListOfSystemsBesideTheirEditorIsHeadedAndTheHeaderStandsAboveTheTabs) {
    for (int kind : {27, 56, 57, 58, 82, 83, 84, 85}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        ClickKind(kind);
        QTreeView* list = nullptr;
        for (QTreeView* v : Editor()->findChildren<QTreeView*>())
            if (!list && v->isVisible() && v->model() && v->model()->rowCount() > 0) list = v;
        ASSERT_NE(list, nullptr);
        DoubleClickViewRow(list, 0);
        auto* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(left, nullptr);
        ASSERT_NE(left->currentIndex(), 0) << "the editor's list shows beside it";
        QWidget* page = left->currentWidget();
        QTreeView* systems = nullptr;
        for (QTreeView* v : page->findChildren<QTreeView*>())
            if (!systems && v->isVisible()) systems = v;
        ASSERT_NE(systems, nullptr);
        const int top = systems->mapTo(page, QPoint()).y();
        QStringList headings;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().trimmed().isEmpty() && l->mapTo(page, QPoint()).y() < top) headings << l->text();
        EXPECT_FALSE(headings.isEmpty()) << "no heading above the list of " << systems->model()->rowCount() << " rows";
        QTabWidget* tabs = nullptr;
        for (QTabWidget* t : Editor()->findChildren<QTabWidget*>())
            if (t->isVisible() && (!tabs || t->width() > tabs->width())) tabs = t;
        ASSERT_NE(tabs, nullptr);
        const QRect tabsAt(tabs->mapTo(Editor(), QPoint()), tabs->size());
        for (QLabel* l : Editor()->findChildren<QLabel*>()) {
            const QRect at(l->mapTo(Editor(), QPoint()), l->size());
            if (l->isVisible() && !l->text().trimmed().isEmpty() && at.bottom() < tabsAt.top()) {
                EXPECT_LE(at.left() + l->fontMetrics().horizontalAdvance(l->text()), tabsAt.right())
                    << "\"" << l->text().toStdString() << "\" of the header at " << at.left() << " beside tabs ending at " << tabsAt.right();
            }
        }
        Read(page, QStringLiteral("systems of kind %1").arg(kind));
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// The navigation opened down to a series' permitted main profiles: whatever page the user then
// opens beside it, a list page too, the tree keeps showing its labels whole at the default size.
TEST_P(DesktopCaptions, TheNavigationKeepsItsLabelsWholeWhateverPageIsOpen) {
    // A list page open first: the profiles of a group.
    ClickKind(43);
    Settle();
    T_TreeItem* deepest = Node(TGetResource().GetText(L"TST_Zulaessige_Hauptprofile"));
    ASSERT_NE(deepest, nullptr);
    ClickNode(deepest);
    Settle();
    auto* tree = Peer<QTreeWidget>(SelectionTree());
    auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(SelectionTree()));
    ASSERT_TRUE(tree && treePeer);
    auto* dock = qobject_cast<QDockWidget*>(Peer(TGetMainWindow().Find<T_OutlookBar>(101))->parentWidget());
    ASSERT_NE(dock, nullptr);
    // One node of each kind the opened tree shows.
    std::set<int> kinds;
    std::vector<T_TreeItem*> nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        T_TreeItem* item = treePeer->ItemOf(*it);
        if (auto* data = item ? dynamic_cast<ALU_ExpListItemData*>(item->GetData()) : nullptr; data && kinds.insert(data->GetKennung()).second)
            nodes.push_back(item);
    }
    ASSERT_GT(nodes.size(), 10u);
    int pages = 0;
    for (T_TreeItem* node : nodes) {
        const QString name = ToQt(node->GetText());
        ClickNode(node);
        QTest::qWait(20);
        Settle();
        ++pages;
        Read(tree, "navigation beside \"" + name + "\"");
        if (const int lacking = tree->horizontalScrollBar()->maximum(); lacking > 0 && dock->width() < desktop->Window()->width() * 2 / 5)
            cut << QStringLiteral("navigation beside \"%1\": %2 px wide, its labels lack %3").arg(name).arg(dock->width()).arg(lacking);
    }
    EXPECT_GT(pages, 10);
    // A profile's editor takes the navigation's tab for its details; the user chooses the tree
    // again.
    OpenMainProfile(L"AT65-100");
    auto* left = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
    QTest::mouseClick(left->tabBar(), Qt::LeftButton, {}, left->tabBar()->tabRect(0).center());
    QTest::qWait(20);
    Settle();
    Read(tree, "navigation beside the editor");
    if (const int lacking = tree->horizontalScrollBar()->maximum(); lacking > 0 && dock->width() < desktop->Window()->width() * 2 / 5)
        cut << QStringLiteral("navigation beside the editor: %1 px wide, its labels lack %2").arg(dock->width()).arg(lacking);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// The user opens every node of the navigation, the first row of each list page and, where that
// opens an editor, each of its tabs: the page, the tabs' lists and grids, the dialogs their first
// rows open, the choosers of every choose button on the way (one showing "<kein Eintrag>" too)
// and what their lists and choose buttons open show every caption whole.
TEST_P(DesktopCaptions, TheEditorsTheirChoosersAndGridsShowEveryCaptionWhole) {
    TakeAccess();
    auto* tree = Peer<QTreeWidget>(SelectionTree());
    auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(SelectionTree()));
    ASSERT_TRUE(tree && treePeer);
    // Every kind of node, the folders opened.
    std::vector<int> kinds;
    for (bool opened = true; opened;) {
        opened = false;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            T_TreeItem* item = treePeer->ItemOf(*it);
            if (auto* data = item ? dynamic_cast<ALU_ExpListItemData*>(item->GetData()) : nullptr;
                data && std::find(kinds.begin(), kinds.end(), data->GetKennung()) == kinds.end())
                kinds.push_back(data->GetKennung());
            if ((*it)->childIndicatorPolicy() != QTreeWidgetItem::DontShowIndicator && !(*it)->isExpanded()) {
                tree->expandItem(*it);
                opened = true;
            }
        }
        Settle();
    }
    ASSERT_GT(kinds.size(), 40u);
    int editors = 0;
    std::set<QString> choosers;
    for (int kind : kinds) {
        const QString place = QStringLiteral("kind %1").arg(kind);
        ReadWhatOpens(place, [&] { ClickKind(kind); }, 0, 1);
        Read(Editor(), place + " page");
        QTreeView* list = nullptr;
        for (QTreeView* v : Editor()->findChildren<QTreeView*>())
            if (!list && v->isVisible() && !qobject_cast<QTreeWidget*>(v) && v->model() && v->model()->rowCount() > 0) list = v;
        if (!list) continue;
        QTabWidget* before = EditorTabs();
        OpenFirstRow(list, place);
        QTabWidget* tabs = EditorTabs();
        if (!tabs || tabs == before) continue;
        ++editors;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
            const QString at = place + " tab \"" + tabs->tabText(i) + "\"";
            ReadWhatOpens(at, [&] { tabs->setCurrentIndex(i); }, 0, 0);
            Read(Editor(), at);
            if (!qEnvironmentVariableIsEmpty("PEXUM_WALK_SHOTS"))
                desktop->Window()->grab().save(qEnvironmentVariable("PEXUM_WALK_SHOTS") + "/" + QString(at).replace(QRegularExpression("[^A-Za-z0-9]+"), "_") + ".png");
            // A double click on a usage ticks it; it opens nothing.
            if (tabs->tabText(i) == ToQt(TGetResource().GetText(L"ALU_PROFILE_VERWENDUNG"))) continue;
            for (const Step& step : StepsIn(tabs->currentWidget(), at)) {
                if (step.first.contains(" chooser ")) choosers.insert(step.first);
                const int before = read.size();
                ReadWhatOpens(step.first, step.second, 0, 2);
                // A row the double click does not open: the tab's edit button opens it.
                if (read.size() > before || step.first.contains(" chooser ")) continue;
                for (QPushButton* b : tabs->currentWidget()->findChildren<QPushButton*>())
                    if (auto* m = dynamic_cast<T_PushButton*>(desktop->Renderer().ModelOf(b));
                        m && m->GetCommandId() == 1202 && b->isVisible() && b->isEnabled()) {
                        ReadWhatOpens(step.first + " edit", [b] { QTest::mouseClick(b, Qt::LeftButton); }, 0, 2);
                        break;
                    }
            }
        }
    }
    EXPECT_GT(editors, 5) << seen.join('|').toStdString();
    EXPECT_FALSE(choosers.empty());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// The comparison's detail names a coded value and a flag as the editors do: the supplier made a
// main profile an inactive glazing bead of one colour, by the piece, with bar optimisation and
// its colour on the rebate area, and gave the assembly's member of that profile the outer colour,
// the inner corner point and the shell identification; the detail shows the names on both
// sides, not the numbers, the member's colour by what its profile's colour code on that side
// offers.
TEST_P(DesktopCaptions, TheComparisonsDetailNamesCodedValuesAsTheEditorsDo) {
    TakeAccess();
    struct Field {
        const wchar_t* caption;  // the detail's field caption
        const char* column;
        int supplier;  // the value the supplier stores
        const wchar_t* (*key)(int);
    };
    const Field fields[] = {
        {L"TST_DIFF_FELD_ProfilArt", "PROFILART", 2, &ALU_CodeTexts::ProfilartKey},
        {L"TST_DIFF_FELD_Farbkennzeichen", "FARBKZ", 2, &ALU_CodeTexts::FarbkennzeichenKey},
        {L"TST_DIFF_FELD_Aktiv", "AKTIV", 0, &ALU_CodeTexts::AktivKey},
        {L"TST_DIFF_FELD_OptimierteKalkulation", "OPTKALK", 1, &ALU_CodeTexts::OptimierteKalkulationKey},
        {L"TST_DIFF_FELD_Mengeneinheit", "MENGENEINHEIT", 1, &ALU_CodeTexts::MengeneinheitKey},
        {L"TST_DIFF_FELD_FarbZuordnung", "FARBZUORDNUNG", 2, &ALU_CodeTexts::FarbZuordnungKey},
    };
    // The member's fields: what the working database holds (a two-coloured profile's outer plus
    // inner colour) and what the supplier stores for its one-coloured profile.
    struct MemberField {
        const wchar_t* caption;
        const char* column;
        int supplier;
        const wchar_t *workingKey, *supplierKey;
    };
    const MemberField member[] = {
        {L"TST_DIFF_FELD_Farbzuordnung", "FARBZUORDNUNG", 1, L"ALU_AUßENPLUSINNENFARBE", L"ALU_AUSSENFARBE"},
        {L"TST_DIFF_FELD_Einfuegepunkt", "EINFUEGEPUNKT", 1, L"ALU_ECKPUNKT_AUSSEN", L"ALU_ECKPUNKT_INNEN"},
        {L"TST_DIFF_FELD_Profilkennung", "PROFILKENNUNG", 1, L"TST_PROFILKENNUNG_GRUPPENPROFIL", L"TST_PROFILKENNUNG_SCHALENPROFIL"},
    };
    std::string set, columns, memberSet;
    for (const Field& f : fields) {
        set += (set.empty() ? "" : ", ") + std::string(f.column) + " = " + std::to_string(f.supplier);
        columns += (columns.empty() ? "" : ", ") + std::string(f.column);
    }
    for (const MemberField& f : member) memberSet += (memberSet.empty() ? "" : ", ") + std::string(f.column) + " = " + std::to_string(f.supplier);
    const std::string ofTheProfile = " WHERE PROFIL_ID = (SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100')"
                                     " AND BAUGRUPPE_ID = (SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'BG-65')";
    sqlite3* supplier = nullptr;
    ASSERT_EQ(sqlite3_open((env->Folder() / "pexum-lieferant.db").c_str(), &supplier), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(supplier, ("UPDATE ALU_PROFILEALLG SET " + set + " WHERE KURZBEZ = 'AT65-100'").c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(supplier), 1);
    EXPECT_EQ(sqlite3_exec(supplier, ("UPDATE ALU_BAUGRUPPEN_PROFIL SET " + memberSet + ofTheProfile).c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(supplier), 1);
    sqlite3_close(supplier);
    // What the working database holds: an active main profile of two colours, by the metre, its
    // member at the outer corner point, a group profile, of outer plus inner colour.
    std::vector<T_Row> rows, members;
    T_Error err;
    ASSERT_TRUE(TGetProfApplication().GetWorkSpace()->Query("SELECT " + columns + " FROM ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100'", {},
                                                            rows, err));
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(TGetProfApplication().GetWorkSpace()->Query("SELECT FARBZUORDNUNG, EINFUEGEPUNKT, PROFILKENNUNG FROM ALU_BAUGRUPPEN_PROFIL" +
                                                                ofTheProfile,
                                                            {}, members, err));
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(members[0][0]), 3);
    EXPECT_EQ(std::get<int64_t>(members[0][1]), 0);
    EXPECT_EQ(std::get<int64_t>(members[0][2]), 0);
    auto text = [](const wchar_t* key) { return ToQt(TGetResource().GetText(key)); };
    auto name = [](const wchar_t* key) { return key ? TGetResource().GetText(key).ToUtf8() : std::string("<no name>"); };
    using Shown = std::map<QString, std::pair<std::string, std::string>>;  // field caption: working, second
    Shown shown, memberShown;
    auto read = [](QTreeView* detail) {
        Shown s;
        QAbstractItemModel* m = detail->model();
        for (int i = 0; i < m->rowCount(); ++i)
            s[m->index(i, 0).data().toString()] = {m->index(i, 1).data().toString().toStdString(), m->index(i, 2).data().toString().toStdString()};
        return s;
    };
    T_User user({ChooseOnBothSides(QStringLiteral("ALUMUSTER")), [&](QWidget* w) {
                     QTreeWidget* tree = OpenedViewerTree(w);
                     if (!tree) return false;
                     auto* dlg = qobject_cast<QDialog*>(w);
                     auto leaf = [&](const wchar_t* caption) {
                         QTreeWidgetItem* kind = nullptr;
                         for (QTreeWidgetItemIterator it(tree); *it; ++it)
                             if ((*it)->childCount() == 0 && (*it)->text(0).startsWith(text(caption) + " (")) kind = *it;
                         return kind;
                     };
                     QTreeWidgetItem* kind = leaf(L"TST_DIFF_ART_ProfileAllg");
                     EXPECT_NE(kind, nullptr) << "the profiles' node";
                     if (kind) {
                         QTreeView *entries = nullptr, *detail = nullptr;
                         ClickViewerKind(dlg, tree, kind, entries, detail);
                         const int row = RowOf(entries, QStringLiteral("AT65-100"));
                         EXPECT_GE(row, 0) << "the changed profile is listed";
                         if (row >= 0 && detail) {
                             ClickRow(entries, row);
                             shown = read(detail);
                         }
                     }
                     // The assembly's members: the one of the changed profile.
                     kind = leaf(L"TST_DIFF_ART_BaugruppenProfil");
                     EXPECT_NE(kind, nullptr) << "the assembly members' node";
                     if (kind) {
                         QTreeView *entries = nullptr, *detail = nullptr;
                         ClickViewerKind(dlg, tree, kind, entries, detail);
                         for (int row = 0; entries && detail && row < entries->model()->rowCount(); ++row) {
                             ClickRow(entries, row);
                             if (Shown s = read(detail); s[text(L"TST_DIFF_FELD_Profil")].first == "AT65-100") memberShown = s;
                         }
                         EXPECT_FALSE(memberShown.empty()) << "the changed member is listed";
                     }
                     QTest::keyClick(dlg, Qt::Key_Escape);
                     return true;
                 }});
    Trigger(1770);
    EXPECT_TRUE(user.Done()) << "the data selection and the viewer open";
    for (size_t i = 0; i < std::size(fields); ++i) {
        const Field& f = fields[i];
        const int working = static_cast<int>(std::get<int64_t>(rows[0].at(i)));
        ASSERT_NE(working, f.supplier) << f.column << " differs";
        EXPECT_EQ(shown[text(f.caption)], std::make_pair(name(f.key(working)), name(f.key(f.supplier)))) << f.column;
    }
    for (const MemberField& f : member)
        EXPECT_EQ(memberShown[text(f.caption)], std::make_pair(name(f.workingKey), name(f.supplierKey))) << "member's " << f.column;
}
