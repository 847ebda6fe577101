// The desktop under a user's hands: the offscreen desktop program driven through the steps a
// user takes (opening the tree's folders, clicking the main profiles of a group, scrolling and
// sorting that list, opening a profile by double click, going back and opening another), each
// timed from the gesture until Qt has nothing left to do (events handled, the window drawn).
// On the generated large catalogue (--scale), or with --demo on the demo catalogue. The
// step whose median is slowest is the result; every step's fastest, median and slowest run are
// printed above it.
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "host/HostApp.h"
#include "host/qt/Desktop.h"
#include "host/qt/QtPeers.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/business/shell/ExpListItemData.h"
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <cstring>
#include <map>

using namespace pexum_bench;

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct T_Step {
    std::string name;
    std::function<bool()> run;  // false: the step could not be taken
};

// Runs the steps in order, reps times after one untimed pass; prints each step and returns the
// RESULT line's verdict for the slowest median.
bool Measure(const std::string& catalogue, const std::vector<T_Step>& steps, const std::function<void()>& reset, int reps,
             double limit) {
    std::map<std::string, std::vector<double>> times;
    for (int r = 0; r <= reps; ++r) {
        reset();
        for (const T_Step& s : steps) {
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
        }
    }
    std::string slowest;
    T_Stats worst;
    for (const T_Step& s : steps) {
        std::vector<double>& t = times[s.name];
        T_Stats st = Summarise(t);
        double max = *std::max_element(t.begin(), t.end());
        std::fprintf(stderr, "%-22s %-44s min %8.2f  median %8.2f  max %8.2f ms\n", catalogue.c_str(), s.name.c_str(), st.min, st.median,
                     max);
        if (st.median > worst.median) {
            worst = st;
            slowest = s.name;
        }
    }
    bool pass = worst.median <= limit;
    std::printf("RESULT|desktop, slowest step on the %s (%s)|%.2f|%.2f|||||<= %.0f ms|%s\n", catalogue.c_str(), slowest.c_str(),
                worst.min, worst.median, limit, pass ? "PASS" : "FAIL");
    std::fflush(stdout);
    return pass;
}

// The user's steps on one catalogue: the group's folders, its main profiles, two profiles.
bool Drive(const std::string& catalogue, const std::filesystem::path& folder, const T_LStringW& hersteller, const T_LStringW& gruppe,
           int reps, double limit) {
    T_PexumHost host;
    T_PexumHost::Options options;
    options.database = folder / "desktop.db";
    options.settings = folder / "desktop-settings.db";
    options.installBase = folder / "install";
    std::string error;
    if (!host.Open(options, error)) {
        std::fprintf(stderr, "%s: %s\n", catalogue.c_str(), error.c_str());
        return false;
    }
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
        std::vector<T_Step> steps;
        for (size_t i = 0; i < path.size(); ++i)
            steps.push_back({"open the folder " + path[i]->GetText().ToUtf8(), [&, i] {
                                 QTreeWidgetItem* q = qtItem(path[i]);
                                 if (!q) return false;
                                 qtTree->expandItem(q);
                                 return true;
                             }});
        steps.push_back({"click the folder " + groupNode->GetText().ToUtf8(), [&] { return click(groupNode); }});
        steps.push_back({"click its main profiles", [&] { return click(node) && list->GetRowCount() > 0; }});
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
        steps.push_back({"back to the folder page", [&] {
                             desktop.Renderer().Gesture(tabs, [&] { tabs->ChooseTab(1); });
                             Settle();
                             return tabs->GetActiveTab() == 1;
                         }});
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
        desktop.Finish();
    }
    host.StopModule();
    Settle();
    return pass;
}

}  // namespace

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    char name[] = "pexum_bench_desktop";
    char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);
    T_Desktop::PrepareApplication();
    // One catalogue per process: the module's process-wide state is set up once per run.
    bool demoOnly = false;
    for (int i = 1; i < argc; ++i) demoOnly = demoOnly || !std::strcmp(argv[i], "--demo");
    if (demoOnly) {
        T_BenchFolder demoFolder("desktop-demo");
        return Drive("demo catalogue", demoFolder.File(""), L"ALUMUSTER", L"AT-FENSTER", options.reps, 100.0) ? 0 : 1;
    }
    T_BenchFolder largeFolder("desktop-large");
    {
        T_Error err;
        auto ws = T_SqliteWorkSpace::Open(largeFolder.WFile("desktop.db"), err);
        if (!ws || !GenerateCatalogue(*ws, CatalogueSize(options.scale), err)) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 2;
        }
    }
    return Drive("large catalogue", largeFolder.File(""), HerstellerName(0), GruppenName(0, 0), options.reps, 300.0) ? 0 : 1;
}
