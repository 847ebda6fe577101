// Saving an outer-frame system with 1,000 frame variants under a new name (the save-as job on the
// job runner: the system with every row it owns, new keys, one transaction), beside bare prepared
// reads and inserts of the same rows in one transaction.
#include "bench/BenchDriver.h"
#include "bench/BenchSupport.h"
#include "bench/BareCopy.h"
#include "bench/Catalogue.h"
#include "platform/business/systems/BlendrahmenBerechtigungen.h"
#include "platform/widgets/Modal.h"
#include <sqlite3.h>
#include <thread>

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
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("outerframe");
    const int varianten = Scaled(1000, options.scale);
    T_OneGroupRows source;
    T_SqliteWorkSpace* ws = OpenOneGroup(folder, 20, source);
    if (!ws) return 2;
    T_BenchDriver driver;
    T_ModalDriver::SetActive(&driver);
    T_Uc_ALU_SerBlendrahmenSystem uc(ws);
    uc.SetzeIDProfilgruppe(source.groups.front()->GetKid());
    uc.SetzeIDSerie(source.series.front()->GetKid());
    {
        T_Pac_Model_ALU_SerBlendrahmenSystem m(ws, &uc);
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
    for (int v = 2; v <= varianten; ++v) {
        auto neu = std::make_unique<T_Velmar_RahmenVariante>();
        neu->SetKurzBez(L"V" + T_LStringW::Number(static_cast<long long>(v)));
        for (auto& lage : neu->GetRahmenLagen()) lage.SetProfil(profil);
        m.GetRahmenVariantenListe().AddTail(std::move(neu));
    }
    if (!m.UpdateSerBldAllg()) {
        std::fprintf(stderr, "the variants could not be written\n");
        return 2;
    }
    T_Error err;
    for (int i = 0; i < 4; ++i) {
        T_ALU_SchaltBericht bericht;
        bool abgelehnt = false;
        ALU_SerBld::SysZulProfSwitchAktiv(m, {}, source.profiles.at(static_cast<size_t>(i))->GetKid(), 1, bericht, abgelehnt, true);
    }
    const T_ID quelle = m.GibIDSerBld();
    T_BareCopy kopie{Tabellen(), "SERBLD_ID", "SerBld"};
    const int64_t zeilen = kopie.Zeilen(*ws, quelle, err);

    int copies = 0;
    bool copied = true;
    T_Goal g;
    g.name = "outer-frame save-as, " + std::to_string(varianten) + " variants (" + std::to_string(zeilen) +
             " rows) / bare prepared reads and inserts in one transaction";
    g.ratioLimit = 3.0;
    g.subject = [&] {
        const T_LStringW neu = L"KOPIE" + T_LStringW::Number(static_cast<long long>(++copies));
        copied = ALU_SerBld::SpeichernUnter(m, neu, false, {}) && copied;
    };
    g.baseline = [&] {
        auto lock = ws->Lock();
        kopie.Kopiere(ws->Handle(), quelle.GetValue());
    };
    int rc = RunAll({g}, options);
    // The source, every copy and every bare copy (one untimed run of each side first).
    const int64_t runs = 2 * options.reps + 2;
    int64_t systeme = 0, variantenGesamt = 0;
    T_RecordStore::Count(*ws, T_Velmar_SerBld::StaticDef(), {}, systeme, err);
    T_RecordStore::Count(*ws, T_Velmar_SerBldVariante::StaticDef(), {}, variantenGesamt, err);
    if (!copied || systeme != runs + 1 || variantenGesamt != static_cast<int64_t>(varianten) * (runs + 1)) {
        std::fprintf(stderr, "the copies are incomplete (%lld systems, %lld variants)\n", static_cast<long long>(systeme),
                     static_cast<long long>(variantenGesamt));
        rc = 2;
    }
    T_ModalDriver::SetActive(nullptr);
    CloseWritableCatalogue();
    return rc;
}
