// Taking the permissions and the hardware of one sash system over onto 100 sash systems of the
// series (the take-over job on the job runner: the targets' rows replaced by copies of the
// source's, one transaction), beside bare prepared deletes and inserts of the same rows in one
// transaction.
#include "bench/BenchDriver.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "platform/business/flgsysdaten/FlgSysUebernahme.h"
#include "platform/widgets/Modal.h"
#include <sqlite3.h>
#include <unordered_map>

using namespace pexum_bench;

namespace {
// Owners before what they own.
std::vector<const T_TableDef*> Tabellen() {
    return {&T_Velmar_SerFlgZulProf::StaticDef(),     &T_Velmar_SerFlgZulSysteme::StaticDef(),   &T_Velmar_SerFlgZulVglasvar::StaticDef(),
            &T_Velmar_SerFlgZulBeschlag::StaticDef(), &T_Velmar_SerFlgBeschlagEntry::StaticDef(), &T_Velmar_SerFlgBeschlagBedingung::StaticDef()};
}
}  // namespace

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("sashtakeover");
    const int zielZahl = Scaled(100, options.scale);
    T_OneGroupRows source;
    T_SqliteWorkSpace* ws = OpenOneGroup(folder, 60, source);
    if (!ws) return 2;
    T_BenchDriver driver;
    T_ModalDriver::SetActive(&driver);
    const T_ID gruppe = source.groups.front()->GetKid();
    const T_ID serie = source.series.front()->GetKid();
    T_Error err;
    auto neuesSystem = [&](const T_LStringW& kurz) {
        T_VelmarBO_SerFlg s;
        s.Rec().SetSerie(serie);
        s.Rec().SetArt(1);
        s.Rec().SetKurzbezeichnung(kurz);
        s.Insert(*ws, err);
        return s.GetKid();
    };
    const T_ID quelle = neuesSystem(L"QUELLE");
    std::vector<T_ID> ziele;
    for (int i = 0; i < zielZahl; ++i) ziele.push_back(neuesSystem(L"ZIEL" + T_LStringW::Number(static_cast<long long>(i))));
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
    for (size_t i = 0; i < source.profiles.size(); ++i)
        daten.SysZulProfSwitchAktiv(source.profiles[i]->GetKid(), {}, TST::AT_Aktiv, verwendet, bericht, i + 1 == source.profiles.size());
    for (const auto& s : daten.GibListeSerFlgZulSysteme()) daten.SysZulSystemSwitchAktiv(s.GetID(), TST::AT_Aktiv);
    for (const auto& v : daten.GibListeSerFlgZulVglasVar()) daten.SysZulVerglasungsvarSwitchAktiv(v.GetID(), TST::AT_Aktiv);
    for (int h = 0; h < 3; ++h) {
        T_BeschlagEntryListe entries;
        for (int e = 0; e < 20; ++e) {
            T_BeschlagEntry entry;
            T_BeschlagBedingung vorlage, bedingung;
            vorlage.SetWert(L"V" + T_LStringW::Number(static_cast<long long>(e)));
            bedingung.SetVerknuepfungCode(T_BeschlagBedingung::VERKN_UND);
            bedingung.SetAttribut(L"BREITE");
            bedingung.SetOperation(L"<");
            bedingung.SetWert(L"1200");
            entry.Bedingungen() = {vorlage, bedingung};
            entries.push_back(entry);
        }
        if (!daten.InsertUpdateZulBeschlag(L"HERSTELLER" + T_LStringW::Number(static_cast<long long>(h)), entries)) {
            std::fprintf(stderr, "the source's hardware could not be written\n");
            return 2;
        }
    }
    int64_t zeilen = 0;
    for (const T_TableDef* d : Tabellen()) {
        int64_t n = 0;
        T_RecordStore::Count(*ws, *d, {{"SerFlg", quelle}}, n, err);
        zeilen += n;
    }

    ALU_SerFlg::T_UebernahmeWahl wahl;
    wahl.zulProfil = wahl.dichtsys = wahl.sprossvar = wahl.verglasvar = wahl.beschlag = true;
    bool uebernommen = true;
    T_Goal g;
    g.name = "sash take-over of permissions and hardware onto " + std::to_string(zielZahl) + " systems (" + std::to_string(zeilen) +
             " source rows each) / bare prepared deletes and inserts in one transaction";
    g.ratioLimit = 3.0;
    g.subject = [&] {
        const T_BackgroundJob job = ALU_SerFlg::CreateWorkerThread_SerFluegelsystem_Uebernehmen(*ws, ziele, serie, L"QUELLE", 1, wahl);
        uebernommen = T_BackgroundJobRunner::Run(job, ws) && uebernommen;
    };
    int64_t key = 6000000000;
    g.baseline = [&] {
        auto lock = ws->Lock();
        sqlite3* db = ws->Handle();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::vector<sqlite3_stmt*> del, sel, ins;
        for (const T_TableDef* d : Tabellen()) {
            sqlite3_stmt *a = nullptr, *b = nullptr, *c = nullptr;
            const std::string w = " WHERE " + QuoteName("SERFLG_ID") + " = ?1";
            sqlite3_prepare_v2(db, ("DELETE FROM " + QuoteName(d->table) + w).c_str(), -1, &a, nullptr);
            sqlite3_prepare_v2(db, ("SELECT " + d->columnList + " FROM " + QuoteName(d->table) + w).c_str(), -1, &b, nullptr);
            sqlite3_prepare_v2(db, d->insertSql.c_str(), -1, &c, nullptr);
            del.push_back(a);
            sel.push_back(b);
            ins.push_back(c);
        }
        for (const T_ID& ziel : ziele) {
            // The deepest rows first, as a deletion of what owns them does.
            for (size_t t = Tabellen().size(); t-- > 0;) {
                sqlite3_bind_int64(del[t], 1, ziel.GetValue());
                sqlite3_step(del[t]);
                sqlite3_reset(del[t]);
            }
            std::unordered_map<int64_t, int64_t> neu{{quelle.GetValue(), ziel.GetValue()}};
            for (size_t t = 0; t < Tabellen().size(); ++t) {
                const T_TableDef* d = Tabellen()[t];
                sqlite3_bind_int64(sel[t], 1, quelle.GetValue());
                while (sqlite3_step(sel[t]) == SQLITE_ROW) {
                    for (int c = 0; c < sqlite3_column_count(sel[t]); ++c) {
                        const T_FieldDef& f = d->fields[static_cast<size_t>(c)];
                        if (c == d->keyIndex) {
                            const int64_t k = ++key;
                            neu[sqlite3_column_int64(sel[t], c)] = k;
                            sqlite3_bind_int64(ins[t], c + 1, k);
                        } else if (f.role == PX_OWNER && sqlite3_column_type(sel[t], c) == SQLITE_INTEGER) {
                            auto it = neu.find(sqlite3_column_int64(sel[t], c));
                            if (it != neu.end()) sqlite3_bind_int64(ins[t], c + 1, it->second);
                            else sqlite3_bind_value(ins[t], c + 1, sqlite3_column_value(sel[t], c));
                        } else {
                            sqlite3_bind_value(ins[t], c + 1, sqlite3_column_value(sel[t], c));
                        }
                    }
                    sqlite3_step(ins[t]);
                    sqlite3_reset(ins[t]);
                }
                sqlite3_reset(sel[t]);
            }
        }
        for (auto* s : del) sqlite3_finalize(s);
        for (auto* s : sel) sqlite3_finalize(s);
        for (auto* s : ins) sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    int rc = RunAll({g}, options);
    // Every target holds exactly the source's rows.
    int64_t gesamt = 0;
    for (const T_TableDef* d : Tabellen()) {
        int64_t n = 0;
        T_RecordStore::Count(*ws, *d, {}, n, err);
        gesamt += n;
    }
    if (!uebernommen || gesamt != zeilen * (zielZahl + 1)) {
        std::fprintf(stderr, "the take-over is incomplete (%lld rows, %lld expected)\n", static_cast<long long>(gesamt),
                     static_cast<long long>(zeilen * (zielZahl + 1)));
        rc = 2;
    }
    T_ModalDriver::SetActive(nullptr);
    CloseWritableCatalogue();
    return rc;
}
