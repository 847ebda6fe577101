// Saving a compound-sash system with 1,000 variants under a new name (the save-as job on the job
// runner: the system with every row it owns, new keys, one transaction), beside bare prepared
// reads and inserts of the same rows in one transaction.
#include "bench/SaveAsBench.h"
#include "platform/business/systems/SerFluegelrahmen.h"
#include <string_view>

using namespace pexum_bench;

namespace {
// The tables a sash-type system's copy holds, the root first, owners before what they own: every
// nested row carries the system's key.
std::vector<const T_TableDef*> Tabellen() {
    std::vector<const T_TableDef*> out{&T_Velmar_SerFlg::StaticDef()};
    for (const T_TableDef* d : AllTableDefs())
        for (const T_FieldDef& f : d->fields)
            if (f.role == PX_OWNER && std::string_view(f.column) == "SERFLG_ID") {
                out.push_back(d);
                break;
            }
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    T_SystemBench b(argc, argv, "compoundsash", 20, 1000);
    if (!b.ws) return 2;
    T_Uc_ALU_SerFluegelrahmen uc(b.ws);
    b.Setze(uc);
    uc.SetzeKennungFluegelsystem(ALU_FLGSYS_VERBUND);
    {
        T_Pac_Model_ALU_SerFluegelrahmen m(b.ws, &uc);
        m.Init();
        m.SetKurzbezeichnung_Allg(L"VERBUND");
        m.SetBasisRahmenVariante(L"V1", L"V1");
        if (!m.InsertSerFlg_VB()) {
            std::fprintf(stderr, "the system could not be written\n");
            return 2;
        }
    }
    uc.SetzeKurzbezeichnungKennungsystem(L"VERBUND", ALU_FLGSYS_VERBUND);
    T_Pac_Model_ALU_SerFluegelrahmen& m = *uc.GetModel();
    if (!m.LoadSerFlgAllg(ALU_FLGSYS_VERBUND)) return 2;
    const T_ID profil = b.rows.profiles.front()->GetKid();
    for (int v = 2; v <= b.anzahl; ++v) {
        auto& neu = m.GetRahmenVariantenListe().Add(T_ALU_FluegelrahmenVariante());
        neu.SetKurzBez(L"V" + T_LStringW::Number(static_cast<long long>(v)));
        for (auto& lage : neu.GetRahmenLagen()) {
            lage.SetProfil(profil);
            lage.SetProfilAussen(profil);
        }
    }
    if (!m.UpdateSerFlgAllg()) {
        std::fprintf(stderr, "the variants could not be written\n");
        return 2;
    }
    T_BareCopy kopie{Tabellen(), "SERFLG_ID", "SerFlg"};
    return RunSaveAs(
        b, "compound-sash", b.anzahl, m.GibIDSerFlg(), kopie, [&](const T_LStringW& neu) { return m.SpeichernUnter_VB(neu, false, {}); },
        T_Velmar_SerFlg::StaticDef(), T_Velmar_FluegelrahmenVariante::StaticDef());
}
