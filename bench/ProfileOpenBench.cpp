// Opening a profile in the editor from the list of a group holding a great many profiles, as a
// double click does it, beside a bare read of every row the editor shows on open: the
// manufacturer and group, the profile found by its short name in the group, its variants with
// their lists, its members, usage and dimensions, and the group's weight classes on the general
// tab. The other tabs read their rows when the user turns to them, and the explorer beside the
// editor keeps its rows while nothing changed, so the system reads no more than that.
#include "bench/BareRead.h"
#include "bench/BenchSupport.h"
#include "bench/HostBench.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/Pexum.h"
#include "platform/business/profiles/ProfileAllg.h"

using namespace pexum_bench;

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("profile");
    T_CatalogueSize size = CatalogueSize(options.scale);
    size.hersteller = size.gruppen = size.serien = 1;  // only the group of profiles matters here
    {
        T_Error err;
        if (!WriteCatalogueFile(folder.File("bench.db"), size, err)) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 2;
        }
    }
    T_PexumHost host;
    if (!StartHost(host, folder)) return 2;
    T_Pac_ALU_Pexum* main = host.GetMain();
    const T_MainProfileList page = OpenMainProfileList(*main);
    T_Pac_View_ALU_AuswahlBaum* tree = page.tree;
    T_ListView* list = page.list;
    T_Pac_Model_ALU_ProfAllg* profile = page.profile;
    if (!list) return 2;
    if (list->GetRowCount() < 2) {
        std::fprintf(stderr, "the profile list is empty\n");
        return 2;
    }
    std::printf("group of %d profiles, %d main profiles listed\n", size.profile, list->GetRowCount());

    // Two profiles in turn, so every open loads another one.
    const int rows[2] = {list->GetRowCount() / 3, 2 * list->GetRowCount() / 3};
    const T_LStringW names[2] = {list->GetRow(rows[0]).GetColumnText(0), list->GetRow(rows[1]).GetColumnText(0)};
    int turn = 0;  // each side has its own, so every run of either reads the other profile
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
    auto* ws = static_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    // Every row the editor shows on open, read as the leanest reader would: prepared once, the
    // manufacturer and group by their short names as the tree names them, the profile by its
    // short name in the group (as users compare short names), then what the open shows of it.
    auto prepare = [&](const char* sql) {
        auto lock = ws->Lock();
        return std::make_unique<T_BareQuery>(ws->Handle(), sql);
    };
    auto hersteller = prepare("SELECT * FROM ALU_HERSTELLER WHERE KURZBEZ = ?1");
    auto gruppe = prepare("SELECT * FROM ALU_PROFILGRUPPEN WHERE HERSTELLER_ID = ?1 AND KURZBEZ = ?2");
    auto profil = prepare("SELECT * FROM ALU_PROFILEALLG WHERE PROFILGRUPPE_ID = ?1 AND "
                          "KURZBEZ_FOLD IN (PX_FOLD(?2), '') AND (KURZBEZ_FOLD <> '' OR PX_FOLD(KURZBEZ) = PX_FOLD(?2))");
    auto varianten = prepare("SELECT * FROM ALU_PROFILVARIANTEN WHERE PROFIL_ID = ?1 ORDER BY REIHENFOLGE, ID");
    // Each variant's own lists.
    std::unique_ptr<T_BareQuery> jeVariante[] = {
        prepare("SELECT * FROM ALU_PROFILVAR_BEDINGUNG WHERE VARIANTE_ID = ?1 ORDER BY REIHENFOLGE, ID"),
        prepare("SELECT * FROM ALU_PROFILVAR_VBKOMPONENTE WHERE VARIANTE_ID = ?1 ORDER BY REIHENFOLGE, ID"),
        prepare("SELECT * FROM ALU_PROFILVAR_IXWERT WHERE VARIANTE_ID = ?1 ORDER BY REIHENFOLGE, ID"),
    };
    // The profile's members, usage and dimensions, which the model holds from the open on, and
    // the group's weight classes the general tab offers.
    std::unique_ptr<T_BareQuery> jeProfil[] = {
        prepare("SELECT * FROM ALU_BAUGRUPPEN_PROFIL WHERE BAUGRUPPE_ID = ?1 ORDER BY REIHENFOLGE, ID"),
        prepare("SELECT * FROM ALU_PROFILZULVW WHERE PROFIL_ID = ?1"),
        prepare("SELECT * FROM ALU_PROFILMASSE WHERE PROFIL_ID = ?1"),
    };
    std::unique_ptr<T_BareQuery> jeGruppe[] = {
        prepare("SELECT * FROM ALU_PROFILGEWICHTSKLASSE WHERE PROFILGRUPPE_ID = ?1 ORDER BY KURZBEZ, ID"),
    };
    const std::string herstellerName = HerstellerName(0).ToUtf8(), gruppenName = GruppenName(0, 0).ToUtf8();
    const std::string utf8[2] = {names[0].ToUtf8(), names[1].ToUtf8()};
    int bareTurn = 0;
    bool allRead = true;
    std::vector<T_BareRow> bare, found;
    auto key = [](const std::vector<T_BareRow>& rows) { return rows.empty() ? int64_t(0) : std::get<int64_t>(rows.back()[0]); };
    g.baseline = [&] {
        bare.clear();
        int t = bareTurn++ % 2;
        auto lock = ws->Lock();
        hersteller->Run(bare, {herstellerName});
        gruppe->Run(bare, {key(bare), gruppenName});
        int64_t gruppenId = key(bare);
        profil->Run(bare, {gruppenId, utf8[t]});
        int64_t id = key(bare);
        found.clear();
        varianten->Run(found, {id});
        for (const T_BareRow& v : found)
            for (auto& q : jeVariante) q->Run(bare, {std::get<int64_t>(v[0])});
        for (auto& q : jeProfil) q->Run(bare, {id});
        for (auto& q : jeGruppe) q->Run(bare, {gruppenId});
        allRead = allRead && id != 0 && !found.empty();
    };
    int rc = RunAll({g}, options);
    if (!allRead) {
        std::fprintf(stderr, "the bare side did not find its profile\n");
        rc = 2;
    }
    if (!allOpened) {
        std::fprintf(stderr, "a double click did not open its profile\n");
        rc = 2;
    }
    for (auto* q : {&hersteller, &gruppe, &profil, &varianten}) q->reset();
    for (auto& q : jeVariante) q.reset();
    for (auto& q : jeProfil) q.reset();
    for (auto& q : jeGruppe) q.reset();
    host.StopModule();
    return rc;
}
