// Taking the permissions and the hardware of one sash system over onto 100 sash systems of the
// series (the take-over job on the job runner: the targets' rows replaced by copies of the
// source's, one transaction), beside bare prepared deletes and inserts of the same rows in one
// transaction.
#include "bench/TakeOverBench.h"
#include "platform/business/flgsysdaten/FlgSysUebernahme.h"

using namespace pexum_bench;

namespace {
// Owners before what they own.
std::vector<const T_TableDef*> Tabellen() {
    // Uebernimm inserts in this order and deletes in the reverse. A row's owner column is pointed
    // at the copy only if the owner was copied before it, so a table listed ahead of its owner
    // would keep the source's keys. Each table needs the SERFLG_ID column, by which the bare side
    // picks its rows.
    return {&T_Velmar_SerFlgZulProf::StaticDef(),     &T_Velmar_SerFlgZulSysteme::StaticDef(),   &T_Velmar_SerFlgZulVglasvar::StaticDef(),
            &T_Velmar_SerFlgZulBeschlag::StaticDef(), &T_Velmar_SerFlgBeschlagEntry::StaticDef(), &T_Velmar_SerFlgBeschlagBedingung::StaticDef()};
}
}  // namespace

int main(int argc, char** argv) {
    T_SystemBench b(argc, argv, "sashtakeover", 60, 100);
    T_SqliteWorkSpace* ws = b.ws;
    if (!ws) return 2;
    const T_OneGroupRows& source = b.rows;
    const T_ID &gruppe = b.gruppe, &serie = b.serie;
    T_Error err;
    auto neuesSystem = [&](const T_LStringW& kurz) {
        T_VelmarBO_SerFlg s;
        s.Rec().SetSerie(serie);
        s.Rec().SetArt(1);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Insert(*ws, err);
        return s.GetKid();
    };
    // The job below is given the source by this short name and the series, not by its key, so the
    // two literals must stay the same.
    const T_ID quelle = neuesSystem(L"QUELLE");
    std::vector<T_ID> ziele;
    for (int i = 0; i < b.anzahl; ++i) ziele.push_back(neuesSystem(L"ZIEL" + T_LStringW::Number(static_cast<long long>(i))));
    // Rows of the profile group, DS0 to DS4 and VG0 to VG4, written before Lade is called with
    // that group.
    for (int i = 0; i < 5; ++i) {
        T_VelmarBO_SystemeAllg d;
        d.Rec().SetProfilgruppe(gruppe);
        d.Rec().SetArt(1);
        d.Rec().SetKurzbezeichnung(L"DS" + T_LStringW::Number(static_cast<long long>(i)));
        d.Insert(*ws, err);
        T_VelmarBO_VglasVarAllg v;
        v.Rec().SetProfilgruppe(gruppe);
        v.Rec().SetKurzbezeichnung(L"VG" + T_LStringW::Number(static_cast<long long>(i)));
        v.Insert(*ws, err);
    }
    // The source's permissions and hardware, written as the editor writes them.
    T_ALU_FlgSysZusatzdaten daten;
    if (!daten.Lade(ws, quelle, serie, gruppe)) return 2;
    T_Report bericht;
    bool verwendet = false;
    // The last argument is true for the final profile alone: with three profiles the calls pass
    // false, false, true.
    for (size_t i = 0; i < source.profiles.size(); ++i)
        daten.SysZulProfSwitchAktiv(source.profiles[i]->GetKid(), {}, TST::AT_Aktiv, verwendet, bericht, i + 1 == source.profiles.size());
    for (const auto& s : daten.GibListeSerFlgZulSysteme()) daten.SysZulSystemSwitchAktiv(s.GetID(), TST::AT_Aktiv);
    for (const auto& v : daten.GibListeSerFlgZulVglasVar()) daten.SysZulVerglasungsvarSwitchAktiv(v.GetID(), TST::AT_Aktiv);
    // Three manufacturers with 20 entries of two conditions each: 60 entries and 120 conditions
    // handed over for the source.
    for (int h = 0; h < 3; ++h) {
        T_BeschlagEntryListe entries;
        for (int e = 0; e < 20; ++e) {
            T_BeschlagEntry entry;
            T_BeschlagBedingung vorlage, bedingung;
            // The first condition carries only a value, V0 to V19, which tells the entries of one
            // manufacturer apart; the second is the full comparison BREITE < 1200.
            vorlage.SetWert(L"V" + T_LStringW::Number(static_cast<long long>(e)));
            bedingung.SetVerknuepfungCode(T_BeschlagBedingung::VERKN_UND);
            bedingung.SetAttribut(L"BREITE");
            bedingung.SetOperation(L"<");
            bedingung.SetWert(L"1200");
            entry.Bedingungen() = {vorlage, bedingung};
            entries.push_back(entry);
        }
        // A failure has to stop here: the expected row count is taken from what the source holds,
        // so missing hardware would go unnoticed in the check at the end.
        if (!daten.InsertUpdateZulBeschlag(L"HERSTELLER" + T_LStringW::Number(static_cast<long long>(h)), entries)) {
            std::fprintf(stderr, "the source's hardware could not be written\n");
            return 2;
        }
    }
    // The key is raised before use, so the first bare copy gets 6000000001, and it runs on from
    // run to run. The range must stay clear of the job's keys, as both sides write to the same
    // tables.
    T_BareTakeOver bare{Tabellen(), "SERFLG_ID", 6000000000};
    // Counted once the source is complete. The final check expects this number times the targets
    // plus one over the whole tables, so with 100 targets 101 times, and no other system may own
    // rows in them.
    const int64_t zeilen = bare.Zeilen(*ws, "SerFlg", quelle);
    ALU_SerFlg::T_UebernahmeWahl wahl;
    // All five parts are chosen so that the job's work matches the bare side, which copies all the
    // tables listed above.
    wahl.zulProfil = wahl.dichtsys = wahl.sprossvar = wahl.verglasvar = wahl.beschlag = true;
    std::vector<int64_t> zielKeys;
    for (const T_ID& z : ziele) zielKeys.push_back(z.GetValue());
    // The lambda makes a new job for each run, inside the timed part.
    return RunTakeOver(
        b,
        "sash take-over of permissions and hardware onto " + std::to_string(b.anzahl) + " systems (" + std::to_string(zeilen) +
            " source rows each) / bare prepared deletes and inserts in one transaction",
        [&] { return ALU_SerFlg::CreateWorkerThread_SerFluegelsystem_Uebernehmen(*ws, ziele, serie, L"QUELLE", 1, wahl); }, bare, quelle,
        zielKeys, zeilen);
}
