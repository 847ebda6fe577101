// A click on the tree's node of a long list (the demo catalogue with 100,000 glazing beads per
// scale in one group, a million at scale 10): the time until the list's first rows are shown,
// and until the whole list is in, against the same click with the list filled at once as the
// window did before (no poster: nothing runs later, so the list is read whole before the click
// returns). Both sides in one run, in turn, the order swapped every repetition. Then the
// profile chooser over that group (Take over data › From profile): the time until its first rows
// are in and the dialog's loop runs, against the chooser filled whole at once. Between them the
// refresh of the whole list after a bulk edit, against the same list filled at once.
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "bench/QtBench.h"
#include "host/HostApp.h"
#include "host/qt/Desktop.h"
#include "host/qt/QtPeers.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/settings/UserSettings.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/business/shell/ExpListItemData.h"
#include "platform/widgets/Modal.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <sqlite3.h>

using namespace pexum_bench;

namespace {

// Each task posted to the window's thread: what the desktop sets.
ALU_Fenster::T_Poster g_poster = nullptr;

}  // namespace

int main(int argc, char** argv) {
    T_Options o = ParseOptions(argc, argv);
    T_QtBench qt("pexum_bench_longlist");
    g_poster = [](std::function<void()> task) {
        QMetaObject::invokeMethod(qApp, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
    };
    const int beads = static_cast<int>(100000 * o.scale);
    T_BenchFolder folder("longlist");
    T_PexumHost::Options options;
    options.database = folder.File("longlist.db");
    options.settings = folder.File("longlist-settings.db");
    options.installBase = folder.File("install");
    std::string error;
    {
        T_PexumHost first;
        if (!first.Open(options, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        first.StopModule();
    }
    {
        sqlite3* db = nullptr;
        const std::string sql =
            "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV, BREITE, KURZBEZ_FOLD) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(beads) + ") "
            "SELECT 900000000 + i, g.ID, printf('GL-%07d', (i * 7919) % " + std::to_string(beads) + "), printf('Glasleiste %d', i), 2, 1, "
            "24.0, printf('GL-%07d', (i * 7919) % " + std::to_string(beads) + ") FROM n, ALU_PROFILGRUPPEN AS g "
            "JOIN ALU_HERSTELLER AS h ON h.ID = g.HERSTELLER_ID WHERE h.KURZBEZ = 'ALUMUSTER' AND g.KURZBEZ = 'AT-FENSTER'";
        const bool ok = sqlite3_open(options.database.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        if (!ok) {
            std::fprintf(stderr, "the glazing beads could not be written\n");
            return 2;
        }
    }
    T_PexumHost host;
    if (!host.Open(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    int rc = 0;
    {
        T_Desktop desktop(host);
        if (!desktop.Start()) return 2;
        desktop.Window()->resize(1200, 800);
        Settle();
        auto* treePac = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        T_Pac_View_ALU_AuswahlBaum* treeView = treePac ? treePac->GetView() : nullptr;
        T_TreeView* tree = treeView ? treeView->GetTreeView() : nullptr;
        auto* qtTree = tree ? qobject_cast<QTreeWidget*>(desktop.Renderer().PeerOf(tree)) : nullptr;
        auto* treePeer = tree ? dynamic_cast<T_TreePeer*>(desktop.Renderer().FindPeer(tree)) : nullptr;
        T_TreeItem* beadsNode = treeView ? treeView->FindeKnoten(ALU_ExpListItemData(44, L"ALUMUSTER", L"AT-FENSTER", {})) : nullptr;
        T_TreeItem* mainNode = treeView ? treeView->FindeKnoten(ALU_ExpListItemData(43, L"ALUMUSTER", L"AT-FENSTER", {})) : nullptr;
        auto* listPac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeProfile>();
        T_ListView* list = listPac && listPac->GetView() ? listPac->GetView()->GetListe() : nullptr;
        if (!qtTree || !treePeer || !beadsNode || !mainNode || !list) {
            std::fprintf(stderr, "no list of glazing beads in the tree\n");
            return 2;
        }
        // The path opened from the root down, as a user opens it.
        std::vector<T_TreeItem*> path;
        for (T_TreeItem* p = beadsNode->GetParent(); p; p = p->GetParent()) path.insert(path.begin(), p);
        for (T_TreeItem* p : path) {
            if (QTreeWidgetItem* q = treePeer->QtItemOf(p)) qtTree->expandItem(q);
            Settle();
        }
        auto click = [&](T_TreeItem* item) {
            QTreeWidgetItem* q = treePeer->QtItemOf(item);
            if (!q) return false;
            qtTree->scrollToItem(q);
            QTest::mouseClick(qtTree->viewport(), Qt::LeftButton, {}, qtTree->visualItemRect(q).center());
            Settle();
            return tree->GetSelected() == item;
        };
        auto shown = [&] {
            auto* v = qobject_cast<QTreeView*>(desktop.Renderer().PeerOf(list));
            return v && v->isVisible() && v->model()->rowCount() > 0 && v->model()->index(0, 0).data().toString() == "GL-0000000";
        };
        bool failed = false;
        auto whole = [&] {
            if (!WaitUntil([&] { return list->GetRowCount() == beads + 1; }, std::chrono::minutes(5))) failed = true;
            Settle();
        };
        // Untimed before each click: the main profiles shown (a fill still running stops), then
        // the side's way of filling.
        auto prepare = [&](bool later) {
            ALU_Fenster::SetPoster(g_poster);
            click(mainNode);
            Settle();
            ALU_Fenster::SetPoster(later ? g_poster : nullptr);
        };
        // Both sides once untimed, then in turn, the order swapped every repetition: a the
        // side filled later, b the side filled at once.
        auto InTurn = [&](const std::function<double(bool)>& side, std::vector<double>& a, std::vector<double>& b) {
            side(true);
            side(false);
            for (int r = 0; r < o.reps; ++r) {
                const bool first = r % 2 == 0;
                (first ? a : b).push_back(side(first));
                (first ? b : a).push_back(side(!first));
            }
        };
        const std::string rows = std::to_string(beads + 1);
        for (bool all : {false, true}) {
            auto one = [&](bool later) {
                prepare(later);
                return TimeMs([&] {
                    if (!click(beadsNode) || !shown()) failed = true;
                    if (all) whole();
                });
            };
            std::vector<double> a, b;
            InTurn(one, a, b);
            if (failed) break;
            const T_Stats s = Summarise(a), base = Summarise(b);
            const double rmin = base.min > 0 ? s.min / base.min : 0, rmed = base.median > 0 ? s.median / base.median : 0;
            // The first rows within a moment; the whole list no slower than filled at once.
            const bool pass = all ? rmed <= 1.5 : s.median <= 100.0;
            std::printf("RESULT|desktop, click on a list of %s rows, %s / the same list filled at once|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%s|%s\n",
                        rows.c_str(), all ? "whole list in" : "first rows shown", s.min, s.median, base.min, base.median, rmin, rmed,
                        all ? "<= 1.5x" : "<= 100 ms", pass ? "PASS" : "FAIL");
            std::fflush(stdout);
            if (!pass) rc = 1;
        }
        // The refresh after a bulk edit on the whole long list (each row found by its key),
        // against the same list filled at once.
        if (!failed) {
            auto refresh = [&](bool later) {
                if (!later) {
                    prepare(false);
                    return TimeMs([&] {
                        if (!click(beadsNode) || !shown()) failed = true;
                    });
                }
                prepare(true);
                if (!click(beadsNode)) failed = true;
                whole();
                return TimeMs([&] {
                    listPac->GetView()->ListeUpdaten();
                    Settle();
                });
            };
            std::vector<double> a, b;
            InTurn(refresh, a, b);
            if (!failed) {
                const T_Stats s = Summarise(a), base = Summarise(b);
                const double rmin = base.min > 0 ? s.min / base.min : 0, rmed = base.median > 0 ? s.median / base.median : 0;
                const bool pass = rmed <= 1.5;
                std::printf("RESULT|desktop, refresh after a bulk edit of a list of %s rows / the same list filled at once|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%s|%s\n",
                            rows.c_str(), s.min, s.median, base.min, base.median, rmin, rmed, "<= 1.5x", pass ? "PASS" : "FAIL");
                std::fflush(stdout);
                if (!pass) rc = 1;
            }
        }
        // The chooser over the beads' group, as the take-over dialog opens it (the group active).
        if (!failed) {
            ALU_Fenster::SetPoster(g_poster);
            click(beadsNode);
            whole();
            auto chooser = [&](bool later) {
                ALU_Fenster::SetPoster(later ? g_poster : nullptr);
                QElapsedTimer t;
                double ms = -1;
                int shownRows = 0;
                QTimer::singleShot(0, qApp, [&] {
                    ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
                    if (QWidget* m = QApplication::activeModalWidget()) {
                        if (auto* v = m->findChild<QTreeView*>()) shownRows = v->model()->rowCount();
                        QTest::keyClick(m, Qt::Key_Escape);
                    }
                });
                t.start();
                {
                    T_Pac_ALU_ListenSplitbar dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_PROFILE"), host.GetMain(), 2, 0,
                                                 T_ID(), T_ID(), T_LStringW(), false);
                    dlg.Start();
                }
                Settle();
                ALU_Fenster::SetPoster(g_poster);
                if (shownRows < 2) failed = true;
                return ms;
            };
            std::vector<double> a, b;
            InTurn(chooser, a, b);
            if (!failed) {
                const T_Stats s = Summarise(a), base = Summarise(b);
                const double rmin = base.min > 0 ? s.min / base.min : 0, rmed = base.median > 0 ? s.median / base.median : 0;
                const bool pass = s.median <= 100.0;
                std::printf("RESULT|desktop, profile chooser over %d profiles, first rows shown / the same chooser filled at once|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%s|%s\n",
                            beads, s.min, s.median, base.min, base.median, rmin, rmed, "<= 100 ms", pass ? "PASS" : "FAIL");
                std::fflush(stdout);
                if (!pass) rc = 1;
            }
        }
        ALU_Fenster::SetPoster(g_poster);
        click(mainNode);
        Settle();
        if (failed) {
            std::fprintf(stderr, "a click did not show the list's first rows\n");
            rc = 1;
        }
        desktop.Finish();
    }
    host.StopModule();
    Settle();
    return rc;
}
