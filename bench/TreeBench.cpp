// Building the selection tree with every record read and placed (the nodes of the manufacturers
// with their folders and of the groups, each group holding its series' rows for the nodes it
// makes when looked at), beside a bare read of the same rows and columns (key, owner, short
// name) in the same (key) order into plain structs.
#include "bench/BareRead.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/Pexum.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"

using namespace pexum_bench;

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("tree");
    T_CatalogueSize size = CatalogueSize(options.scale);
    size.profile = 1;  // the tree does not read profiles
    T_SqliteWorkSpace* ws = OpenCatalogue(folder, size);
    if (!ws) return 2;
    // The module as the host starts it; the tree builds once here.
    ICommandTarget::SetActive(&TGetCommandManager());
    auto main = std::make_unique<T_Pac_ALU_Pexum>(new T_PacRunAsMainPac, nullptr);
    TGetCommandManager().SetMainPac(main.get());
    main->InitSubPacs();
    main->Start();
    main->DoBeforeShowMainPanel();
    auto* pac = main->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    T_TreeView* tree = pac && pac->GetView() ? pac->GetView()->GetTreeView() : nullptr;
    if (!tree) {
        std::fprintf(stderr, "no selection tree\n");
        return 2;
    }

    std::vector<T_TreeRow> rows;
    T_Goal g;
    g.name = "selection tree, every record, " + std::to_string(size.hersteller) + " manufacturers x " + std::to_string(size.gruppen) +
             " x " + std::to_string(size.serien) + " / bare key-order read";
    g.ratioLimit = 1.5;
    g.subject = [&] {
        main->GetModel()->SetChanged(new IMvcMsg(L"ERSTELLEBAUM "));
        pac->GetView()->OeffneJedenKnoten();
    };
    g.baseline = [&] {
        // The last result goes first, as the tree drops its last build.
        rows.clear();
        auto lock = ws->Lock();
        ReadTreeLevels(ws->Handle(), rows);
    };
    int rc = RunAll({g}, options);
    // The same result: a node for every row the bare side read, the series' made from the rows
    // their groups took when somebody looks (here, after the timed runs).
    size_t records = 0;
    std::function<void(const T_TreeItem&)> count = [&](const T_TreeItem& i) {
        auto* d = dynamic_cast<const ALU_ExpListItemData*>(i.GetData());
        const int kind = d ? d->GetKennung() : -1;
        if (kind == 1 || kind == 7 || kind == 10 || kind == 61) ++records;
        if (i.HasDeferredChildren() && kind != 10 && kind != 60) return;
        for (const auto& c : i.GetChildren()) count(*c);
    };
    for (const auto& r : tree->GetRoots()) count(*r);
    if (tree->GetRoots().size() < 2 || tree->GetRoots()[1]->GetChildren().size() != static_cast<size_t>(size.hersteller) ||
        records != rows.size()) {
        std::fprintf(stderr, "the tree does not show every record (%zu nodes, %zu rows)\n", records, rows.size());
        rc = 2;
    }
    TGetCommandManager().SetMainPac(nullptr);
    main.reset();
    T_ALUBoFactory::GetBoFactory().Release();
    TGetProfApplication().SetWorkSpace(nullptr);
    return rc;
}
