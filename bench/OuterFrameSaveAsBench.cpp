// Saving an outer-frame system with 1,000 frame variants under a new name (the save-as job on the
// job runner: the system with every row it owns, new keys, one transaction), beside bare prepared
// reads and inserts of the same rows in one transaction.
#include "bench/SaveAsBench.h"
#include "platform/business/systems/BlendrahmenBerechtigungen.h"

using namespace pexum_bench;

namespace {

// The tables a system's copy holds, the root first, owners before what they own.
std::vector<const T_TableDef*> Tabellen() {
    return {&T_Velmar_SerBld::StaticDef(),      &T_Velmar_SerBldVariante::StaticDef(),    &T_Velmar_SerBldLage::StaticDef(),
            &T_Velmar_PfostenRiegelLage::StaticDef(), &T_Velmar_RahmenAufdopplung::StaticDef(), &T_Velmar_SerBldZulProf::StaticDef(),
            &T_Velmar_SerBldZulKopp::StaticDef(), &T_Velmar_SerBldZulFlgsys::StaticDef(), &T_Velmar_SerBldZulRolladensysteme::StaticDef(),
            &T_Velmar_SerBldZusProf::StaticDef()};
}
}  // namespace

int main(int argc, char** argv) {
    T_SystemBench b(argc, argv, "outerframe", 20, 1000);
    if (!b.ws) return 2;
    const T_OneGroupRows& source = b.rows;
    T_Uc_ALU_SerBlendrahmenSystem uc(b.ws);
    b.Setze(uc);
    {
        T_Pac_Model_ALU_SerBlendrahmenSystem m(b.ws, &uc);
        m.Init();
        m.SetKurzbezeichnung_Allg(L"RAHMEN");
        m.GetRahmenVariantenListe().pElement(0)->SetKurzBez(L"V1");
        if (!m.InsertSerBld()) {
            std::fprintf(stderr, "the system could not be written\n");
            return 2;
        }
    }
    uc.SetzeKurzbezeichnung(L"RAHMEN");
    T_Pac_Model_ALU_SerBlendrahmenSystem& m = *uc.GetModel();
    if (!m.LadeSerBldAllg()) return 2;
    const T_ID profil = source.profiles.front()->GetKid();
    for (int v = 2; v <= b.anzahl; ++v) {
        auto neu = std::make_unique<T_Velmar_RahmenVariante>();
        neu->SetKurzBez(L"V" + T_LStringW::Number(static_cast<long long>(v)));
        for (auto& lage : neu->GetRahmenLagen()) lage.SetProfil(profil);
        m.GetRahmenVariantenListe().AddTail(std::move(neu));
    }
    if (!m.UpdateSerBldAllg()) {
        std::fprintf(stderr, "the variants could not be written\n");
        return 2;
    }
    for (int i = 0; i < 4; ++i) {
        T_ALU_SchaltBericht bericht;
        bool abgelehnt = false;
        ALU_SerBld::SysZulProfSwitchAktiv(m, {}, source.profiles.at(static_cast<size_t>(i))->GetKid(), 1, bericht, abgelehnt, true);
    }
    T_BareCopy kopie{Tabellen(), "SERBLD_ID", "SerBld"};
    return RunSaveAs(
        b, "outer-frame", b.anzahl, m.GibIDSerBld(), kopie, [&](const T_LStringW& neu) { return ALU_SerBld::SpeichernUnter(m, neu, false, {}); },
        T_Velmar_SerBld::StaticDef(), T_Velmar_SerBldVariante::StaticDef());
}
