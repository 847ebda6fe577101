// The bulk change of one formula field over many main profiles on the job runner (worker thread,
// one transaction, the log file), beside a bare update of each profile's rows in one
// transaction that writes the same log: heading, parameters, a line per changed row, the end.
#include "bench/BareLog.h"
#include "bench/WriteBench.h"
#include "module/formulas/FormelnAendern.h"
#include "platform/data/Records.h"

#include <algorithm>

using namespace pexum_bench;

int main(int argc, char** argv) {
    T_WriteBench b(argc, argv, "formulas");
    T_CatalogueSize size;
    size.profile = b.Scaled(10000);
    T_SqliteWorkSpace* ws = b.Open(size.profile, T_WriteBench::kDriven);
    if (!ws) return 2;
    T_Error err;

    // Every profile gets a formula row for each corner connection.
    const int verbindungen = T_Pac_Model_ALU_ProfAllg::GibAnzahlEckverbindungen();
    T_SList<T_ID> profile;
    for (auto& p : T_VelmarBO_ProfileAllg::Select(*ws, {}, {{"ID"}}, err)) profile.push_back(p->GetKid());
    bool inserted = ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) {
        for (const T_ID& p : profile)
            for (int i = 0; i < verbindungen; ++i) {
                T_Velmar_ProfFormelHp r;
                r.SetProfil(p);
                r.SetVerbindungIndex(i);
                r.SetFormel(L"LM+EP");
                r.SetKorrmass(1.5);
                if (!T_RecordStore::Insert(w, r, e)) return false;
            }
        return true;
    });
    if (!inserted || static_cast<int>(profile.size()) != size.profile) {
        std::fprintf(stderr, "the formula rows could not be written\n");
        return 2;
    }

    // Each run writes a cut-in no row holds yet, so every row changes on both sides.
    int lauf = 0;
    T_ALU_FormelAenderung aenderung;
    for (int n = 1; n <= verbindungen; ++n) aenderung.verbindungen.push_back(n);
    aenderung.anschnittAendern = true;
    bool ok = true;
    T_Goal g;
    g.name = "bulk formula change, 1 field of " + std::to_string(size.profile * verbindungen) + " rows (" +
             std::to_string(size.profile) + " profiles) / bare update of each profile's rows writing the same log";
    // The log's fixed texts, as the bare side has them at hand.
    std::vector<std::string> codes;
    for (int n = 1; n <= verbindungen; ++n) codes.push_back(T_Pac_Model_ALU_ProfAllg::GibCodeEckverbindung(n).ToUtf8());
    const std::string heading = LogText(L"TST_FORMEL_DATEN_AENDERN"), zuAendern = LogText(L"TST_FORMEL_DATEN_ZU_AENDERN"),
                      feld = LogText(L"TST_ANSCHNITT") + LogText(L"TST_AENDERN_NACH") + " ",
                      geaendert = " " + LogText(L"TST_DATEN_GEAENDERT"), commit = LogText(L"TST_DATENBANKCOMMIT");
    size_t bareLines = 0;
    g.ratioLimit = 3.0;
    g.prepare = [&] { aenderung.anschnitt = L"45/" + T_LStringW::Number(static_cast<long long>(++lauf)); };
    g.subject = [&] {
        T_JobResult res;
        ok = T_BackgroundJobRunner::Run(T_ALU_HauptprofilFormelnAendern(aenderung, &profile).Job(), ws, &res) && ok;
        ok = ok && static_cast<int>(res.lines.size()) == size.profile * verbindungen + 6;
    };
    g.baseline = [&] {
        const std::string wert = aenderung.anschnitt.ToUtf8();
        T_BareLog log(heading, {zuAendern, feld + wert});
        bareLines = 4;
        {
            T_BareTransaction t(*ws);
            // One statement a profile: the rows of every chosen connection are all its rows (all
            // 22 are chosen), found by the owner's index; RETURNING names the rows it changed.
            T_BareStmt up(t.db,
                          "UPDATE ALU_PROFFORMELHP SET ANSCHNITT = ?1, GEAENDERT_AM = CAST(strftime('%s', 'now') AS INTEGER) WHERE PROFIL_ID = ?2 "
                          "RETURNING VERBINDUNG_INDEX");
            T_BareStmt name(t.db, "SELECT KURZBEZ FROM ALU_PROFILEALLG WHERE ID = ?1");
            std::vector<int> geaenderteZeilen;
            for (const T_ID& p : profile) {
                sqlite3_bind_int64(name, 1, p.GetValue());
                std::string kurz;
                if (sqlite3_step(name) == SQLITE_ROW)
                    kurz.assign(reinterpret_cast<const char*>(sqlite3_column_text(name, 0)), sqlite3_column_bytes(name, 0));
                sqlite3_reset(name);
                geaenderteZeilen.clear();
                sqlite3_bind_text(up, 1, wert.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_int64(up, 2, p.GetValue());
                while (sqlite3_step(up) == SQLITE_ROW) geaenderteZeilen.push_back(sqlite3_column_int(up, 0));
                sqlite3_reset(up);
                // The log goes in the connections' order, as the program writes it.
                std::sort(geaenderteZeilen.begin(), geaenderteZeilen.end());
                for (int i : geaenderteZeilen) {
                    log.Zeile(kurz + "/" + codes[static_cast<size_t>(i)] + geaendert);
                    ++bareLines;
                }
            }
        }
        log.Ende(commit, b.folder.File("bare-log.html"));
        bareLines += 2;
    };
    int rc = RunAll({g}, b.options);
    // The last run's value is in every row.
    int64_t rows = 0;
    T_RecordStore::Count(*ws, T_Velmar_ProfFormelHp::StaticDef(), {{"Ansch", aenderung.anschnitt}}, rows, err);
    if (!ok || rows != static_cast<int64_t>(size.profile) * verbindungen ||
        bareLines != static_cast<size_t>(size.profile * verbindungen + 6)) {
        std::fprintf(stderr, "the change is incomplete (%lld rows hold the last value)\n", static_cast<long long>(rows));
        rc = 2;
    }
    return rc;
}
