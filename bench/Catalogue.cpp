#include "bench/Catalogue.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/Pexum.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/ExpListItemData.h"
#include "platform/core/ProfApplication.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/UseCase.h"
#include "platform/settings/UserSettings.h"
#include <sqlite3.h>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <unistd.h>

namespace pexum_bench {

T_CatalogueSize CatalogueSize(double scale) {
    auto n = [scale](int rows) { return std::max(1, static_cast<int>(rows * scale + 0.5)); };
    T_CatalogueSize s;
    s.hersteller = n(s.hersteller);
    s.profile = n(s.profile);
    return s;
}

T_LStringW HerstellerName(int h) { return L"HERSTELLER" + T_LStringW::Number(static_cast<long long>(h)); }
T_LStringW GruppenName(int h, int g) {
    return L"GRUPPE" + T_LStringW::Number(static_cast<long long>(h)) + L"_" + T_LStringW::Number(static_cast<long long>(g));
}
T_LStringW ProfilName(int p) {
    wchar_t buf[16];
    std::swprintf(buf, 16, L"PR-%06d", p);
    return buf;
}

bool GenerateCatalogue(IWorkSpace& ws, const T_CatalogueSize& size, T_Error& err) {
    if (!T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(ws, err)) return false;
    T_LockList locks;
    if (!ws.Begin(locks, err)) return false;
    bool ok = true;
    for (int h = 0; h < size.hersteller && ok; ++h) {
        T_VelmarBO_Hersteller maker;
        maker.Rec().SetKurzbezeichnung(HerstellerName(h));
        maker.Rec().SetBezeichnung(L"Hersteller Nummer " + T_LStringW::Number(static_cast<long long>(h)));
        ok = maker.Insert(ws, err);
        for (int g = 0; g < size.gruppen && ok; ++g) {
            T_VelmarBO_Profilgruppen group;
            group.Rec().SetHersteller(maker.GetKid());
            group.Rec().SetKurzbezeichnung(GruppenName(h, g));
            group.Rec().SetBezeichnung(L"Profilgruppe " + T_LStringW::Number(static_cast<long long>(g)));
            ok = group.Insert(ws, err);
            for (int s = 0; s < size.serien && ok; ++s) {
                T_VelmarBO_SerienAllg serie;
                serie.Rec().SetProfilgruppe(group.GetKid());
                serie.Rec().SetKurzbezeichnung(L"SERIE" + T_LStringW::Number(static_cast<long long>(h)) + L"_" +
                                               T_LStringW::Number(static_cast<long long>(g)) + L"_" +
                                               T_LStringW::Number(static_cast<long long>(s)));
                serie.Rec().SetBezeichnung(L"Serie " + T_LStringW::Number(static_cast<long long>(s)));
                ok = serie.Insert(ws, err);
            }
            if (h != 0 || g != 0) continue;
            // Written in a shuffled order, as years of editing leave a table.
            for (int i = 0; i < size.profile && ok; ++i) {
                int p = static_cast<int>((static_cast<long long>(i) * 7919) % size.profile);
                if (size.profile % 7919 == 0) p = i;
                T_VelmarBO_ProfileAllg profil;
                profil.Rec().SetProfilgruppe(group.GetKid());
                profil.Rec().SetKurzbezeichnung(ProfilName(p));
                profil.Rec().SetBezeichnung(L"Profil " + T_LStringW::Number(static_cast<long long>(p)));
                profil.Rec().SetProfilArt(1 + p % 8);
                profil.Rec().SetAktiv(1);
                ok = profil.Insert(ws, err);
                // Every profile has its base variant, as the editor writes it.
                T_VelmarBO_ProfilVarianten basis;
                basis.Rec().SetProfil(profil.GetKid());
                basis.Rec().SetKurzBez(profil.GetRecord().GetKurzbezeichnung());
                basis.Rec().SetBezeichnung(profil.GetRecord().GetBezeichnung());
                ok = ok && basis.Insert(ws, err);
            }
        }
    }
    if (!ok) {
        ws.Rollback();
        return false;
    }
    return ws.Commit(err);
}

namespace {
std::filesystem::path WalOf(const std::filesystem::path& db) { return db.string() + "-wal"; }

void RemoveDatabase(const std::filesystem::path& db) {
    std::error_code ec;
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + end, ec);
}

// Generates into a file of its own and closes it, so the file holds every row.
bool GenerateFile(const std::filesystem::path& file, const T_CatalogueSize& size, T_Error& err) {
    RemoveDatabase(file);
    auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
    if (ws) {
        // The catalogue is one transaction: with a page cache that holds all of it the shuffled
        // inserts stay in memory until the commit. The pages written are the same.
        auto lock = ws->Lock();
        sqlite3_exec(ws->Handle(), "PRAGMA cache_size = -2097152", nullptr, nullptr, nullptr);
    }
    const bool ok = ws && GenerateCatalogue(*ws, size, err);
    T_ALUBoFactory::GetBoFactory().Release();
    ws.reset();
    return ok;
}

// The closed database with its write-ahead log, where one was left.
bool CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to) {
    RemoveDatabase(to);
    std::error_code ec;
    if (!std::filesystem::copy_file(from, to, ec)) return false;
    if (std::filesystem::exists(WalOf(from), ec) && !std::filesystem::copy_file(WalOf(from), WalOf(to), ec)) return false;
    return true;
}
}  // namespace

bool WriteCatalogueFile(const std::filesystem::path& file, const T_CatalogueSize& size, T_Error& err) {
    const char* cache = std::getenv("PEXUM_BENCH_CACHE");
    if (!cache || !*cache) return GenerateFile(file, size, err);
    std::error_code ec;
    std::filesystem::create_directories(cache, ec);
    const std::filesystem::path cached =
        std::filesystem::path(cache) / ("catalogue-" + std::to_string(size.hersteller) + "-" + std::to_string(size.gruppen) + "-" +
                                        std::to_string(size.serien) + "-" + std::to_string(size.profile) + ".db");
    if (!std::filesystem::exists(cached, ec)) {
        // Under its final name only when complete.
        const std::filesystem::path part = cached.string() + ".part" + std::to_string(getpid());
        if (!GenerateFile(part, size, err)) {
            RemoveDatabase(part);
            return false;
        }
        if (std::filesystem::exists(WalOf(part), ec)) std::filesystem::rename(WalOf(part), WalOf(cached), ec);
        if (!ec) std::filesystem::rename(part, cached, ec);
        if (ec) {
            RemoveDatabase(part);
            RemoveDatabase(cached);
            return GenerateFile(file, size, err);
        }
    }
    if (CopyDatabase(cached, file)) return true;
    return GenerateFile(file, size, err);
}

std::unique_ptr<T_SqliteWorkSpace> OpenCatalogueFile(const std::filesystem::path& file, const T_CatalogueSize& size,
                                                     T_Error& err) {
    if (!WriteCatalogueFile(file, size, err)) return nullptr;
    auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
    if (!ws || !T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err)) return nullptr;
    return ws;
}

T_SqliteWorkSpace* OpenWritableCatalogue(const T_BenchFolder& folder, const T_CatalogueSize& size) {
    T_Error err;
    TGetProfApplication().SetWorkSpace(OpenCatalogueFile(folder.File("bench.db"), size, err));
    auto* ws = static_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    if (!ws) {
        std::fprintf(stderr, "the catalogue could not be written\n");
        return nullptr;
    }
    TGetProfUserManager().SetExclusiveAccess(true);
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    return ws;
}

void CloseWritableCatalogue() {
    T_ALUBoFactory::GetBoFactory().Release();
    TGetProfUserManager().Reset();
    TGetProfApplication().SetWorkSpace(nullptr);
}

T_BenchFolder::T_BenchFolder(const char* name) {
    m_path = std::filesystem::temp_directory_path() / (std::string("pexum-bench-") + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

T_BenchFolder::~T_BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

T_LStringW T_BenchFolder::WFile(const char* name) const { return T_LStringW::FromUtf8(File(name).string()); }

T_SqliteWorkSpace* OpenOneGroupCatalogue(const T_BenchFolder& folder, int profiles) {
    T_CatalogueSize size;
    size.hersteller = size.gruppen = size.serien = 1;
    size.profile = profiles;
    return OpenWritableCatalogue(folder, size);
}

T_SqliteWorkSpace* OpenOneGroup(const T_BenchFolder& folder, int profiles, T_OneGroupRows& rows) {
    T_SqliteWorkSpace* ws = OpenOneGroupCatalogue(folder, profiles);
    if (!ws) return nullptr;
    T_Error err;
    rows.groups = T_VelmarBO_Profilgruppen::Select(*ws, {}, {}, err);
    rows.series = T_VelmarBO_SerienAllg::Select(*ws, {}, {}, err);
    rows.profiles = T_VelmarBO_ProfileAllg::Select(*ws, {}, {}, err);
    if (err.HasErrors() || rows.groups.empty() || rows.series.empty() || static_cast<int>(rows.profiles.size()) != profiles) {
        std::fprintf(stderr, "the source rows could not be read\n");
        return nullptr;
    }
    return ws;
}

T_MainProfileList OpenMainProfileList(T_Pac_ALU_Pexum& main) {
    T_MainProfileList page;
    auto* treePac = main.FindSubPac<T_Pac_ALU_AuswahlBaum>();
    T_Pac_View_ALU_AuswahlBaum* tree = treePac ? treePac->GetView() : nullptr;
    T_TreeItem* node = tree ? tree->FindeKnoten(ALU_ExpListItemData(43, HerstellerName(0), GruppenName(0, 0), {})) : nullptr;
    if (!node || !tree->GetTreeView()->SelectItem(node)) {
        std::fprintf(stderr, "no list of main profiles in the tree\n");
        return page;
    }
    auto* listPac = main.FindSubPac<T_Pac_ALU_ListeProfile>();
    T_ListView* list = listPac && listPac->GetView() ? listPac->GetView()->GetListe() : nullptr;
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    if (!list || !uc || !uc->GetModel()) {
        std::fprintf(stderr, "no profile list\n");
        return page;
    }
    page.tree = tree;
    page.list = list;
    page.profile = uc->GetModel();
    return page;
}

}  // namespace pexum_bench
