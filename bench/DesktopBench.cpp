// The desktop under a user's hands: the offscreen desktop program driven through the steps a
// user takes (opening the tree's folders, clicking the main profiles of a group, scrolling and
// sorting that list, opening a profile by double click, going back and opening another), each
// timed from the gesture until Qt has nothing left to do (events handled, the window drawn).
// On the generated large catalogue (--scale), or with --demo on the demo catalogue. The
// step whose median is slowest is the result; every step's fastest, median and slowest run are
// printed above it.
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "bench/QtBench.h"
#include "host/HostApp.h"
#include "host/qt/Desktop.h"
#include "host/qt/QtPeers.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/business/shell/ExpListItemData.h"
#include "platform/settings/Formats.h"
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <cstring>
#include <functional>
#include "platform/widgets/Resource.h"
#include <sqlite3.h>
#include <map>
#include <set>

using namespace pexum_bench;

namespace {

struct T_Step {
    std::string name;
    std::function<bool()> run;  // false: the step could not be taken
    // The bare side of the step where it has one: prepare (untimed), then the timed work.
    std::function<void()> barePrepare{}, bare{};
    std::string bareName = "bare read and show of the same rows";
    // A cold fill of a large list is held to its bare side only, not to the latency limit.
    bool latency = true;
};

// The bare side of showing the folder page again with nothing changed: a tab widget whose
// first page holds a plain view over the same rows, kept in memory, and the data-version check
// of the database (SQLite's own counter) before the rows are kept.
class T_BareRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endResetModel;
    std::vector<std::vector<QString>> rows;
    int columns = 0;
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(rows.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const auto& r = rows[static_cast<size_t>(i.row())];
        return i.column() < static_cast<int>(r.size()) ? r[static_cast<size_t>(i.column())] : QString();
    }
};

// Runs the steps in order, reps times after one untimed pass; prints each step and returns the
// RESULT line's verdict for the slowest median.
bool Measure(const std::string& catalogue, const std::vector<T_Step>& steps, const std::function<void()>& reset, int reps,
             double limit) {
    std::map<std::string, std::vector<double>> times, bareTimes;
    // How often each step ran: a step taken more than once a repetition turns the order of its
    // sides round each time.
    std::map<std::string, int> taken;
    for (int r = 0; r <= reps; ++r) {
        reset();
        for (const T_Step& s : steps) {
            const bool bareFirst = taken[s.name]++ % 2 == 1;
            // The bare side runs beside its step, before it and after it in turn.
            auto bare = [&] {
                if (!s.bare) return;
                if (s.barePrepare) s.barePrepare();
                Settle();
                double ms = TimeMs([&] {
                    s.bare();
                    Settle();
                });
                if (r > 0) bareTimes[s.name].push_back(ms);
            };
            if (bareFirst) bare();
            bool ok = true;
            double ms = TimeMs([&] {
                ok = s.run();
                Settle();
            });
            if (!ok) {
                std::fprintf(stderr, "%s: the step \"%s\" could not be taken\n", catalogue.c_str(), s.name.c_str());
                return false;
            }
            if (r > 0) times[s.name].push_back(ms);
            if (!bareFirst) bare();
        }
    }
    bool pass = true;
    std::set<std::string> told;
    for (const T_Step& s : steps) {
        if (!s.bare || !told.insert(s.name).second) continue;
        const T_Stats st = Summarise(times[s.name]), b = Summarise(bareTimes[s.name]);
        const double rmin = b.min > 0 ? st.min / b.min : 0, rmed = b.median > 0 ? st.median / b.median : 0;
        const bool ok = rmed <= 2.0;
        pass = pass && ok;
        std::printf("RESULT|desktop on the %s, %s / %s|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|<= 2.0x|%s\n", catalogue.c_str(), s.name.c_str(),
                    s.bareName.c_str(), st.min, st.median, b.min, b.median, rmin, rmed, ok ? "PASS" : "FAIL");
    }
    std::string slowest;
    T_Stats worst;
    told.clear();
    for (const T_Step& s : steps) {
        if (!told.insert(s.name).second) continue;
        std::vector<double>& t = times[s.name];
        T_Stats st = Summarise(t);
        double max = *std::max_element(t.begin(), t.end());
        std::fprintf(stderr, "%-22s %-44s min %8.2f  median %8.2f  max %8.2f ms\n", catalogue.c_str(), s.name.c_str(), st.min, st.median,
                     max);
        if (s.latency && st.median > worst.median) {
            worst = st;
            slowest = s.name;
        }
    }
    pass = worst.median <= limit && pass;
    std::printf("RESULT|desktop, slowest step on the %s (%s)|%.2f|%.2f|||||<= %.0f ms|%s\n", catalogue.c_str(), slowest.c_str(),
                worst.min, worst.median, limit, worst.median <= limit ? "PASS" : "FAIL");
    std::fflush(stdout);
    return pass;
}

// The program on the bench's files in folder; what: the run's name in a refusal.
bool OpenOn(T_PexumHost& host, const std::filesystem::path& folder, const std::string& what) {
    T_PexumHost::Options options;
    options.database = folder / "desktop.db";
    options.settings = folder / "desktop-settings.db";
    options.installBase = folder / "install";
    std::string error;
    if (host.Open(options, error)) return true;
    std::fprintf(stderr, "%s: %s\n", what.c_str(), error.c_str());
    return false;
}

// The user's steps on one catalogue: the group's folders, its main profiles, two profiles.
// kaltFuellen: the list is also switched to another kind and back (a large catalogue's long lists).
bool Drive(const std::string& catalogue, const std::filesystem::path& folder, const T_LStringW& hersteller, const T_LStringW& gruppe,
           int reps, double limit, bool kaltFuellen) {
    T_PexumHost host;
    if (!OpenOn(host, folder, catalogue)) return false;
    const std::filesystem::path database = folder / "desktop.db";
    bool pass = false;
    {
        T_Desktop desktop(host);
        if (!desktop.Start()) {
            std::fprintf(stderr, "%s: the desktop did not start\n", catalogue.c_str());
            return false;
        }
        desktop.Window()->resize(1200, 800);
        Settle();
        T_Pac_ALU_Pexum* main = host.GetMain();
        auto* treePac = main->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        T_Pac_View_ALU_AuswahlBaum* treeView = treePac ? treePac->GetView() : nullptr;
        T_TreeView* tree = treeView ? treeView->GetTreeView() : nullptr;
        auto* qtTree = tree ? qobject_cast<QTreeWidget*>(desktop.Renderer().PeerOf(tree)) : nullptr;
        auto* treePeer = tree ? dynamic_cast<T_TreePeer*>(desktop.Renderer().FindPeer(tree)) : nullptr;
        // The path is looked up first: only its folders are filled, as opening them would.
        T_TreeItem* node = treeView ? treeView->FindeKnoten(ALU_ExpListItemData(43, hersteller, gruppe, {})) : nullptr;
        auto* listPac = main->FindSubPac<T_Pac_ALU_ListeProfile>();
        T_ListView* list = listPac && listPac->GetView() ? listPac->GetView()->GetListe() : nullptr;
        T_TabContainer* tabs = main->GetView()->GetTabContainer();
        if (!qtTree || !treePeer || !node || !node->GetParent() || !list || !tabs) {
            std::fprintf(stderr, "%s: no list of main profiles in the tree (%d%d%d%d%d%d)\n", catalogue.c_str(), !!qtTree, !!treePeer, !!node,
                         node && node->GetParent(), !!list, !!tabs);
            return false;
        }
        Settle();
        std::vector<T_TreeItem*> path;
        for (T_TreeItem* p = node->GetParent(); p; p = p->GetParent()) path.insert(path.begin(), p);
        T_TreeItem* groupNode = path.back();
        auto qtItem = [&](T_TreeItem* item) { return treePeer->QtItemOf(item); };
        auto click = [&](T_TreeItem* item) {
            QTreeWidgetItem* q = qtItem(item);
            if (!q) return false;
            qtTree->scrollToItem(q);
            QTest::mouseClick(qtTree->viewport(), Qt::LeftButton, {}, qtTree->visualItemRect(q).center());
            Settle();
            return tree->GetSelected() == item;
        };
        auto qtList = [&] { return qobject_cast<QTreeView*>(desktop.Renderer().PeerOf(list)); };
        // The user clicks the topmost row shown; the double click goes the way the list's peer
        // passes it on.
        auto doubleClickShownRow = [&] {
            QTreeView* v = qtList();
            if (!v || !v->isVisible()) return false;
            QModelIndex at = v->indexAt(QPoint(8, 4));
            if (!at.isValid()) return false;
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(at).center());
            Settle();
            int row = at.row();
            desktop.Renderer().Gesture(list, [&] { list->DoubleClickRow(row); });
            Settle();
            return tabs->GetActiveTab() != 1;
        };
        // The bare side of a cold fill: the rows of one kind of the group read with the columns
        // the list shows (short name, designation, the active text), in the short names' order,
        // and a plain view shown over them.
        sqlite3* fillDb = nullptr;
        sqlite3_open_v2(database.c_str(), &fillDb, SQLITE_OPEN_READONLY, nullptr);
        std::map<int, int> kinds;
        T_BareRows fillRows;
        QTreeView fillView;
        fillView.setRootIsDecorated(false);
        fillView.setUniformRowHeights(true);
        fillView.resize(desktop.Window()->size());
        int fillKind = 0;
        int64_t fillGroup = 0;
        const QString ja = QString::fromStdWString(T_TSTFormatFactory::GibAktivText(1)),
                      nein = QString::fromStdWString(T_TSTFormatFactory::GibAktivText(0));
        auto bareFill = [&](int kind) {
            fillKind = kind;
            fillView.setModel(nullptr);
            fillView.hide();
        };
        auto bareShow = [&] {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(fillDb,
                               "SELECT KURZBEZ, BEZEICHNUNG, AKTIV FROM ALU_PROFILEALLG WHERE PROFILGRUPPE_ID = ?1 AND PROFILART = ?2 "
                               "ORDER BY KURZBEZ, ID",
                               -1, &st, nullptr);
            sqlite3_bind_int64(st, 1, fillGroup);
            sqlite3_bind_int(st, 2, fillKind);
            fillRows.beginResetModel();
            fillRows.rows.clear();
            fillRows.columns = 3;
            while (sqlite3_step(st) == SQLITE_ROW)
                fillRows.rows.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0)),
                                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1)),
                                         sqlite3_column_int(st, 2) ? ja : nein});
            sqlite3_finalize(st);
            fillRows.endResetModel();
            fillView.setModel(&fillRows);
            fillView.show();
        };
        // The group's key, looked up once.
        {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(fillDb,
                               "SELECT g.ID FROM ALU_PROFILGRUPPEN AS g JOIN ALU_HERSTELLER AS h ON h.ID = g.HERSTELLER_ID "
                               "WHERE h.KURZBEZ = ?1 AND g.KURZBEZ = ?2",
                               -1, &st, nullptr);
            const std::string h = hersteller.ToUtf8(), gr = gruppe.ToUtf8();
            sqlite3_bind_text(st, 1, h.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, gr.c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW) fillGroup = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        // How many rows each kind's list holds.
        for (int kind : {1, 2}) {
            bareFill(kind);
            bareShow();
            kinds[kind] = static_cast<int>(fillRows.rows.size());
        }
        fillView.setModel(nullptr);
        fillView.hide();
        std::vector<T_Step> steps;
        for (size_t i = 0; i < path.size(); ++i)
            steps.push_back({"open the folder " + path[i]->GetText().ToUtf8(), [&, i] {
                                 QTreeWidgetItem* q = qtItem(path[i]);
                                 if (!q) return false;
                                 qtTree->expandItem(q);
                                 return true;
                             }});
        steps.push_back({"click the folder " + groupNode->GetText().ToUtf8(), [&] { return click(groupNode); }});
        // A long list shows its first rows at once and takes the others in while the window
        // answers: a step that fills one lasts until the whole list is in.
        auto filledTo = [&](int rows) {
            if (!WaitUntil([&] { return list->GetRowCount() == rows; }, std::chrono::seconds(120))) return false;
            Settle();
            return true;
        };
        steps.push_back({"click its main profiles", [&] { return click(node) && filledTo(kinds[1]) && list->GetRowCount() > 0; }});
        // Another kind of the same group fills the list anew, and back: each a cold fill of the
        // list, beside a bare read of the same rows and columns shown in a plain view.
        T_TreeItem* beads = treeView->FindeKnoten(ALU_ExpListItemData(44, hersteller, gruppe, {}));
        if (!beads) {
            std::fprintf(stderr, "%s: no list of glazing beads in the tree\n", catalogue.c_str());
            return false;
        }
        // Three times a repetition: a cold fill's figures move most with the machine's load.
        for (int k = 0; kaltFuellen && k < 3; ++k) {
            steps.push_back({"switch to its glazing beads", [&] { return click(beads) && filledTo(kinds[2]); }, [&] { bareFill(2); },
                             [&] { bareShow(); }, "bare read and show of the same rows", false});
            steps.push_back({"switch back to its main profiles", [&] { return click(node) && filledTo(kinds[1]); }, [&] { bareFill(1); },
                             [&] { bareShow(); }, "bare read and show of the same rows", false});
        }
        steps.push_back({"scroll the list to its end", [&] {
                             QTreeView* v = qtList();
                             if (!v) return false;
                             v->scrollToBottom();
                             return true;
                         }});
        steps.push_back({"sort the list by designation", [&] {
                             QTreeView* v = qtList();
                             if (!v) return false;
                             QHeaderView* h = v->header();
                             QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(1) + 10, h->height() / 2));
                             Settle();
                             return list->GetSortColumn() == 1;
                         }});
        steps.push_back({"open a profile by double click", doubleClickShownRow});
        // The bare side holds the list's rows as the list shows them after the first visit.
        T_BareRows bareRows;
        QTabWidget bareTabs;
        QTreeView* bareView = new QTreeView;
        bareTabs.addTab(bareView, QStringLiteral("folder"));
        bareTabs.addTab(new QWidget, QStringLiteral("profile"));
        bareTabs.resize(desktop.Window()->size());
        sqlite3* bareDb = nullptr;
        sqlite3_open_v2(database.c_str(), &bareDb, SQLITE_OPEN_READONLY, nullptr);
        int64_t keptVersion = -1;
        auto dataVersion = [&] {
            sqlite3_stmt* st = nullptr;
            int64_t v = -1;
            if (sqlite3_prepare_v2(bareDb, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                v = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
            return v;
        };
        steps.push_back({"back to the folder page, nothing changed",
                         [&] {
                             desktop.Renderer().Gesture(tabs, [&] { tabs->ChooseTab(1); });
                             Settle();
                             return tabs->GetActiveTab() == 1;
                         },
                         [&] {
                             if (bareRows.rows.empty()) {
                                 bareRows.columns = static_cast<int>(list->GetColumns().size());
                                 for (int i = 0; i < list->GetRowCount(); ++i) {
                                     auto& row = bareRows.rows.emplace_back();
                                     for (const T_LStringW& t : list->GetRow(i).texts) row.push_back(QString::fromStdWString(t));
                                 }
                                 bareView->setModel(&bareRows);
                                 bareTabs.show();
                                 keptVersion = dataVersion();
                             }
                             bareTabs.setCurrentIndex(1);
                         },
                         [&] {
                             if (dataVersion() != keptVersion) bareRows.rows.clear();
                             bareTabs.setCurrentIndex(0);
                         },
                         "bare tab switch and data-version check"});
        steps.push_back({"open another profile by double click", [&] {
                             if (QTreeView* v = qtList()) v->scrollToTop();
                             Settle();
                             return doubleClickShownRow();
                         }});
        // Each repetition starts on the folder page with the path closed and nothing chosen.
        auto reset = [&] {
            if (tabs->GetActiveTab() != 1) desktop.Renderer().Gesture(tabs, [&] { tabs->ChooseTab(1); });
            Settle();
            for (auto it = path.rbegin(); it != path.rend(); ++it)
                if (QTreeWidgetItem* q = qtItem(*it)) qtTree->collapseItem(q);
            click(path.front());
            Settle();
        };
        pass = Measure(catalogue, steps, reset, reps, limit);
        bareTabs.hide();
        bareView->setModel(nullptr);
        sqlite3_close_v2(bareDb);
        fillView.setModel(nullptr);
        sqlite3_close_v2(fillDb);
        desktop.Finish();
    }
    host.StopModule();
    Settle();
    return pass;
}

// The user at the keyboard while a command runs its dialogs: each step is handed the active
// modal widget and returns true when it took it; false: tried again on the next turn.
class T_Answers : public QObject {
public:
    using Step = std::function<bool(QWidget*)>;
    explicit T_Answers(std::vector<Step> steps) : m_steps(std::move(steps)) {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (Done()) return;
            QWidget* w = QApplication::activeModalWidget();
            if (!w || (!m_failed && m_steps[m_next](w))) {
                if (w) ++m_next;
                return;
            }
            // A box no step expects (a library that did not load, a failure) would wait for an
            // answer for ever: it is told, closed, and the user's steps count as not taken.
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return;
            if (!m_failed) std::fprintf(stderr, "a box no step expects: \"%s\"\n", box->text().left(200).toUtf8().constData());
            m_failed = true;
            QAbstractButton* b = box->escapeButton() ? box->escapeButton() : box->defaultButton();
            if (b) b->click();
            else box->reject();
        });
        m_timer.start(30);
    }
    bool Done() const { return !m_failed && m_next >= m_steps.size(); }
private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_failed = false;
    QTimer m_timer;
};

T_Answers::Step TypeFileName(const std::filesystem::path& file) {
    return [file](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        auto* name = dlg ? dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) return false;
        name->setText(QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    };
}

// The box of that text key (empty: any box) answered with button.
T_Answers::Step PressIn(const wchar_t* key, QMessageBox::StandardButton button, std::string* said = nullptr) {
    return [=](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(button)) return false;
        const QString text = QString::fromStdWString(TGetResource().GetText(key));
        if (*key && !box->text().startsWith(text.section(QStringLiteral("@("), 0, 0))) return false;
        if (said) *said = box->text().toStdString();
        box->button(button)->click();
        return true;
    };
}

// Cancel pressed in the progress dialog of that title once it shows; pressed is started then.
T_Answers::Step CancelIn(const wchar_t* titleKey, QElapsedTimer* pressed, QString* shown) {
    return [=](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || !dlg->isVisible() || dlg->windowTitle() != QString::fromStdWString(TGetResource().GetText(titleKey))) return false;
        QPushButton* cancel = nullptr;
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled()) cancel = b;
        if (!cancel) return false;
        if (auto* label = dlg->findChild<QLabel*>()) *shown = label->text();
        pressed->start();
        cancel->click();
        return true;
    };
}

// The longest time the window's thread did not turn its event loop while it ran: a precise timer
// of 5 ms notes each turn it gets.
class T_StallMeter {
public:
    T_StallMeter() {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Turn(); });
    }
    void Start() {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start(5);
    }
    double Stop() {
        Turn();
        m_timer.stop();
        return m_longest / 1e6;
    }
private:
    // A stall over 50 ms is told on stderr with what the window showed after it: where to look.
    void Turn() {
        const qint64 now = m_clock.nsecsElapsed();
        if (now - m_last > 50'000'000) {
            QWidget* w = QApplication::activeModalWidget();
            QString shown = w ? QString::fromUtf8(w->metaObject()->className()) : QStringLiteral("the window");
            if (auto* b = qobject_cast<QMessageBox*>(w)) shown += QStringLiteral(" \"") + b->text().left(60) + QStringLiteral("\"");
            else if (auto* l = w ? w->findChild<QLabel*>() : nullptr) shown += QStringLiteral(" \"") + l->text().left(60) + QStringLiteral("\"");
            std::fprintf(stderr, "  stall of %.1f ms at %.2f s, then %s\n", (now - m_last) / 1e6, now / 1e9, shown.toUtf8().constData());
        }
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0, m_longest = 0;
};

// A data package of every manufacturer of the catalogue, made from the Tools menu, installed
// into that catalogue from the Tools menu, reps times: the file chosen, the question which
// manufacturers it replaces answered yes, the closing message taken. The window's longest stall
// from the command until the last box is answered and the tree stands again; then as often the
// install cancelled while it writes.
bool DriveInstall(const std::filesystem::path& folder, int reps, double limitMs) {
    T_PexumHost host;
    if (!OpenOn(host, folder, "install")) return false;
    std::vector<double> stalls, seconds, cancelStalls, cancelEnds;
    bool taken = true;
    {
        T_Desktop desktop(host);
        if (!desktop.Start()) {
            std::fprintf(stderr, "install: the desktop did not start\n");
            return false;
        }
        desktop.Window()->resize(1280, 800);
        Settle();
        auto trigger = [&](int id) {
            QAction* found = nullptr;
            for (QMenu* m : desktop.Window()->menuBar()->findChildren<QMenu*>()) {
                emit m->aboutToShow();
                for (QAction* a : m->actions())
                    if (!a->menu() && a->data().toInt() == id) found = a;
            }
            if (!found || !found->isEnabled()) return false;
            found->trigger();
            Settle();
            return true;
        };
        const std::filesystem::path package = folder / "paket.pxpaket";
        std::string said;
        {
            T_Answers made({TypeFileName(package), PressIn(L"TST_DATENPAKET_ERSTELLT", QMessageBox::Ok, &said)});
            // The edit access first, then the package of all manufacturers.
            taken = trigger(1214) && trigger(1274) && made.Done() && std::filesystem::exists(package);
        }
        if (!taken) std::fprintf(stderr, "install: the package was not made (%s)\n", said.c_str());
        T_StallMeter meter;
        for (int r = 0; taken && r < reps; ++r) {
            T_Answers user({TypeFileName(package), PressIn(L"TST_DATENPAKET_ERSETZEN", QMessageBox::Yes),
                            PressIn(L"TST_DATENPAKET_EINGESPIELT", QMessageBox::Ok, &said)});
            QElapsedTimer whole;
            whole.start();
            meter.Start();
            taken = trigger(1275) && user.Done();
            Settle();
            const double stall = meter.Stop();
            seconds.push_back(whole.elapsed() / 1000.0);
            stalls.push_back(stall);
            std::fprintf(stderr, "install %d: %.1f s, the longest stall %.1f ms%s%s\n", r + 1, seconds.back(), stall,
                         taken ? "" : ", not taken: ", taken ? "" : said.c_str());
        }
        // The same install cancelled while it writes, reps times: from the press until the
        // progress dialog has gone, and the window's longest stall from the command on.
        for (int r = 0; taken && r < reps; ++r) {
            QElapsedTimer pressed;
            QString shown;
            T_Answers user({TypeFileName(package), PressIn(L"TST_DATENPAKET_ERSETZEN", QMessageBox::Yes),
                            CancelIn(L"TST_DATENPAKET_SPIELT_EIN", &pressed, &shown)});
            meter.Start();
            bool ended = trigger(1275) && user.Done() && pressed.isValid();
            const double closed = ended ? pressed.elapsed() : -1;
            Settle();
            const double stall = meter.Stop();
            ended = ended && !QApplication::activeModalWidget();
            cancelStalls.push_back(stall);
            cancelEnds.push_back(closed);
            std::fprintf(stderr, "cancel %d at \"%s\": the command ended %.0f ms after the press, the longest stall %.1f ms%s\n", r + 1,
                         shown.toUtf8().constData(), closed, stall, ended ? "" : ", not cancelled");
            taken = ended;
        }
        desktop.Finish();
    }
    host.StopModule();
    Settle();
    if (!taken || stalls.empty() || cancelStalls.empty()) return false;
    const T_Stats cancelled = Summarise(cancelStalls), ends = Summarise(cancelEnds);
    std::printf("RESULT|desktop, the window's longest stall during a data package's install cancelled while it writes (ended %.0f ms "
                "median after the press)|%.2f|%.2f|||||<= %.0f ms|%s\n",
                ends.median, cancelled.min, cancelled.median, limitMs, cancelled.median <= limitMs && ends.median <= 500 ? "PASS" : "FAIL");
    const T_Stats st = Summarise(stalls), whole = Summarise(seconds);
    const bool pass = st.median <= limitMs;
    std::printf("RESULT|desktop, the window's longest stall during a data package's install on the large catalogue (install %.1f s median)"
                "|%.2f|%.2f|||||<= %.0f ms|%s\n",
                whole.median, st.min, st.median, limitMs, pass ? "PASS" : "FAIL");
    std::fflush(stdout);
    return pass && cancelled.median <= limitMs && ends.median <= 500;
}

}  // namespace

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_QtBench qt("pexum_bench_desktop");
    // One catalogue per process: the module's process-wide state is set up once per run.
    bool demoOnly = false;
    for (int i = 1; i < argc; ++i) demoOnly = demoOnly || !std::strcmp(argv[i], "--demo");
    if (demoOnly) {
        T_BenchFolder demoFolder("desktop-demo");
        return Drive("demo catalogue", demoFolder.File(""), L"ALUMUSTER", L"AT-FENSTER", options.reps, 100.0, false) ? 0 : 1;
    }
    bool install = false;
    for (int i = 1; i < argc; ++i) install = install || !std::strcmp(argv[i], "--install");
    if (install) {
        // The install's row is held at the scale-1 catalogue (a smaller one where asked).
        T_BenchFolder installFolder("desktop-install");
        T_Error err;
        if (!WriteCatalogueFile(installFolder.File("desktop.db"), CatalogueSize(std::min(1.0, options.scale)), err)) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 2;
        }
        return DriveInstall(installFolder.File(""), options.reps, 200.0) ? 0 : 1;
    }
    T_BenchFolder largeFolder("desktop-large");
    {
        T_Error err;
        if (!WriteCatalogueFile(largeFolder.File("desktop.db"), CatalogueSize(options.scale), err)) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 2;
        }
        // A glazing bead for every profile of the group: switching the list between its main
        // profiles and this long list of beads fills it anew each time. Keys far above the
        // catalogue's; the open folds the short names, as for rows another tool wrote.
        sqlite3* db = nullptr;
        const bool added = sqlite3_open_v2(largeFolder.File("desktop.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                           sqlite3_exec(db,
                                        "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV, GEAENDERT_AM) "
                                        "SELECT ID + 1000000000, PROFILGRUPPE_ID, 'GL' || KURZBEZ, BEZEICHNUNG, 2, AKTIV, GEAENDERT_AM "
                                        "FROM ALU_PROFILEALLG",
                                        nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close_v2(db);
        if (!added) {
            std::fprintf(stderr, "the glazing beads could not be written\n");
            return 2;
        }
    }
    // The large catalogue's steps stay within 100 ms, ten times its rows within 300 ms.
    return Drive("large catalogue", largeFolder.File(""), HerstellerName(0), GruppenName(0, 0), options.reps,
                 options.scale > 1 ? 300.0 : 100.0, true)
               ? 0
               : 1;
}
