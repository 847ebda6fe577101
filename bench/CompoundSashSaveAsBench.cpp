// Saving a compound-sash system with 1,000 variants under a new name (the save-as job on the job
// runner: the system with every row it owns, new keys, one transaction), beside bare prepared
// reads and inserts of the same rows in one transaction.
#include "bench/BenchDriver.h"
#include "bench/BenchSupport.h"
#include "bench/BareCopy.h"
#include "bench/Catalogue.h"
#include "platform/business/systems/SerFluegelrahmen.h"
#include "platform/widgets/Modal.h"
#include <sqlite3.h>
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
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("compoundsash");
    const int varianten = Scaled(1000, options.scale);
    T_OneGroupRows source;
    T_SqliteWorkSpace* ws = OpenOneGroup(folder, 20, source);
    if (!ws) return 2;
    T_BenchDriver driver;
    T_ModalDriver::SetActive(&driver);
    T_Uc_ALU_SerFluegelrahmen uc(ws);
    uc.SetzeIDProfilgruppe(source.groups.front()->GetKid());
    uc.SetzeIDSerie(source.series.front()->GetKid());
    uc.SetzeKennungFluegelsystem(ALU_FLGSYS_VERBUND);
    {
        T_Pac_Model_ALU_SerFluegelrahmen m(ws, &uc);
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
    const T_ID profil = source.profiles.front()->GetKid();
    for (int v = 2; v <= varianten; ++v) {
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
    T_Error err;
    const T_ID quelle = m.GibIDSerFlg();
    T_BareCopy kopie{Tabellen(), "SERFLG_ID", "SerFlg"};
    const int64_t zeilen = kopie.Zeilen(*ws, quelle, err);

    int copies = 0;
    bool copied = true;
    T_Goal g;
    g.name = "compound-sash save-as, " + std::to_string(varianten) + " variants (" + std::to_string(zeilen) +
             " rows) / bare prepared reads and inserts in one transaction";
    g.ratioLimit = 3.0;
    g.subject = [&] {
        const T_LStringW neu = L"KOPIE" + T_LStringW::Number(static_cast<long long>(++copies));
        copied = m.SpeichernUnter_VB(neu, false, {}) && copied;
    };
    g.baseline = [&] {
        auto lock = ws->Lock();
        kopie.Kopiere(ws->Handle(), quelle.GetValue());
    };
    int rc = RunAll({g}, options);
    // The source, every copy and every bare copy (one untimed run of each side first).
    const int64_t runs = 2 * options.reps + 2;
    int64_t systeme = 0, variantenGesamt = 0;
    T_RecordStore::Count(*ws, T_Velmar_SerFlg::StaticDef(), {}, systeme, err);
    T_RecordStore::Count(*ws, T_Velmar_FluegelrahmenVariante::StaticDef(), {}, variantenGesamt, err);
    if (!copied || systeme != runs + 1 || variantenGesamt != static_cast<int64_t>(varianten) * (runs + 1)) {
        std::fprintf(stderr, "the copies are incomplete (%lld systems, %lld variants)\n", static_cast<long long>(systeme),
                     static_cast<long long>(variantenGesamt));
        rc = 2;
    }
    T_ModalDriver::SetActive(nullptr);
    CloseWritableCatalogue();
    return rc;
}
