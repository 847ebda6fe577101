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
#include <cstdio>
#include <algorithm>
#include <cwchar>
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

T_SqliteWorkSpace* OpenWritableCatalogue(const T_BenchFolder& folder, const T_CatalogueSize& size) {
    T_Error err;
    TGetProfApplication().SetWorkSpace(T_SqliteWorkSpace::Open(folder.WFile("bench.db"), err));
    auto* ws = static_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    if (!ws || !GenerateCatalogue(*ws, size, err)) {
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
