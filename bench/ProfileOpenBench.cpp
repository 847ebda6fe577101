// Opening a profile in the editor from the list of a group holding a great many profiles, as a
// double click does it, beside a bare read of that profile's rows: found by its short name in
// the group, then its variants, their conditions, its usages and its dimensions. The explorer
// beside the editor keeps its rows while nothing changed, so after the first open the system
// reads no more of the group than that.
#include "bench/BareRead.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "host/HostApp.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/ExpListItemData.h"
#include "platform/framework/UseCase.h"

using namespace pexum_bench;

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("profile");
    T_CatalogueSize size = CatalogueSize(options.scale);
    size.hersteller = size.gruppen = size.serien = 1;  // only the group of profiles matters here
    {
        T_Error err;
        auto ws = T_SqliteWorkSpace::Open(folder.WFile("bench.db"), err);
        if (!ws || !GenerateCatalogue(*ws, size, err)) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 2;
        }
    }
    T_PexumHost host;
    std::string error;
    if (!host.Open({folder.File("bench.db"), folder.File("settings.db"), {}}, error) || !host.StartModule()) {
        std::fprintf(stderr, "the module did not start: %s\n", error.c_str());
        return 2;
    }
    T_Pac_ALU_Pexum* main = host.GetMain();
    auto* treePac = main->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    T_Pac_View_ALU_AuswahlBaum* tree = treePac ? treePac->GetView() : nullptr;
    T_TreeItem* node = tree ? tree->FindeKnoten(ALU_ExpListItemData(43, HerstellerName(0), GruppenName(0, 0), {})) : nullptr;
    if (!node || !tree->GetTreeView()->SelectItem(node)) {
        std::fprintf(stderr, "no list of main profiles in the tree\n");
        return 2;
    }
    auto* listPac = main->FindSubPac<T_Pac_ALU_ListeProfile>();
    T_ListView* list = listPac && listPac->GetView() ? listPac->GetView()->GetListe() : nullptr;
    auto* profile = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg")->GetModel();
    if (!list || list->GetRowCount() < 2) {
        std::fprintf(stderr, "the profile list is empty\n");
        return 2;
    }
    std::printf("group of %d profiles, %d main profiles listed\n", size.profile, list->GetRowCount());

    // Two profiles in turn, so every open loads another one.
    const int rows[2] = {list->GetRowCount() / 3, 2 * list->GetRowCount() / 3};
    const T_LStringW names[2] = {list->GetRow(rows[0]).Text(0), list->GetRow(rows[1]).Text(0)};
    int turn = 0;
    bool allOpened = true;
    T_Goal g;
    g.name = "open a profile in the editor, group of " + std::to_string(size.profile) + " / bare read of what it shows";
    g.ratioLimit = 3.0;
    g.msLimit = 50.0;
    g.prepare = [&] {
        // Back to the list on the folder page, as the user goes.
        if (!tree->GetTreeView()->IsShown()) main->GetView()->GetTabContainer()->ChooseTab(1);
    };
    g.subject = [&] {
        int t = turn++ % 2;
        list->DoubleClickRow(rows[t]);
        allOpened = allOpened && profile->GetKurzbez() == names[t];
    };
    T_ID gruppe = profile->GetAktiveProfilgruppe();
    std::vector<T_BareRow> bare;
    auto* ws = static_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    // Prepared once, finalised before the workspace closes.
    auto prepare = [&](const char* sql) {
        auto lock = ws->Lock();
        return std::make_unique<T_BareQuery>(ws->Handle(), sql);
    };
    auto profil = prepare("SELECT * FROM ALU_PROFILEALLG WHERE PROFILGRUPPE_ID = ?1 AND KURZBEZ = ?2");
    std::unique_ptr<T_BareQuery> eigene[] = {
        prepare("SELECT * FROM ALU_PROFILVARIANTEN WHERE PROFIL_ID = ?1 ORDER BY REIHENFOLGE, ID"),
        prepare("SELECT * FROM ALU_PROFILVAR_BEDINGUNG WHERE VARIANTE_ID IN (SELECT ID FROM ALU_PROFILVARIANTEN WHERE PROFIL_ID = ?1)"),
        prepare("SELECT * FROM ALU_PROFILZULVW WHERE PROFIL_ID = ?1"),
        prepare("SELECT * FROM ALU_PROFILMASSE WHERE PROFIL_ID = ?1"),
    };
    const std::string utf8[2] = {names[0].ToUtf8(), names[1].ToUtf8()};
    g.baseline = [&] {
        bare.clear();
        int t = turn++ % 2;
        auto lock = ws->Lock();
        profil->Run(bare, {gruppe.GetValue(), utf8[t]});
        int64_t id = bare.empty() ? 0 : std::get<int64_t>(bare.front()[0]);
        for (auto& q : eigene) q->Run(bare, {id});
    };
    int rc = RunAll({g}, options);
    if (!allOpened) {
        std::fprintf(stderr, "a double click did not open its profile\n");
        rc = 2;
    }
    profil.reset();
    for (auto& q : eigene) q.reset();
    host.StopModule();
    return rc;
}
