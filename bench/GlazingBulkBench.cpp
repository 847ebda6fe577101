// The bulk change of glazing rows (two fields over 100,000 rows of one table variant) on the job
// runner (worker thread, one transaction, the log file), beside a bare prepared update of the
// same rows, set-based in one transaction, that writes the same log lines.
#include "bench/BareLog.h"
#include "bench/WriteBench.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/glazing/Verglasung.h"
#include "platform/data/Records.h"

using namespace pexum_bench;

// Exit code 2 reports a setup that failed before anything was measured. After setup, three
// callbacks share main's locals by reference: prepare picks the values, subject and baseline write
// them.
int main(int argc, char** argv) {
    T_WriteBench b(argc, argv, "glazing");
    const int anzahl = b.Scaled(100000);
    T_SqliteWorkSpace* ws = b.Open(10, T_WriteBench::kRows | T_WriteBench::kDriven);
    const T_OneGroupRows& katalog = b.rows;
    // The checks come before front() and the indexes 0 and 1 below, which need one group and two
    // profiles.
    if (!ws || katalog.groups.empty() || katalog.profiles.size() < 2) return 2;
    T_Error err;
    const T_ID gruppe = katalog.groups.front()->GetKid();
    // Names and keys of the same two profiles: subject chooses by short name, baseline binds the
    // keys, so leiste1 must stay paired with id1 and leiste2 with id2.
    const T_LStringW leiste1 = katalog.profiles[0]->GetRecord().GetKurzbezeichnung();
    const T_LStringW leiste2 = katalog.profiles[1]->GetRecord().GetKurzbezeichnung();
    const T_ID id1 = katalog.profiles[0]->GetKid(), id2 = katalog.profiles[1]->GetKid();

    T_Velmar_VglasTabAllg tabelle;
    T_Velmar_VglasVarAllg variante;
    T_SList<T_ID> zeilen;
    // Table and variant go in first because each glazing row stores their IDs. One failed insert
    // returns false and ends the run with code 2.
    bool inserted = ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) {
        tabelle.SetProfilgruppe(gruppe);
        tabelle.SetKurzbezeichnung(L"BENCH-T");
        variante.SetProfilgruppe(gruppe);
        variante.SetKurzbezeichnung(L"BENCH-V");
        if (!T_RecordStore::Insert(w, tabelle, e) || !T_RecordStore::Insert(w, variante, e)) return false;
        for (int i = 0; i < anzahl; ++i) {
            T_Velmar_VglasTab r;
            r.SetProfilgruppe(gruppe);
            r.SetVglasTabAllg(tabelle.GetID());
            r.SetVariante(variante.GetID());
            // Steps of 0.1 give each row its own thickness at one decimal, the precision baseline
            // logs: i = 0 gives 1.0, i = 25 gives 3.5.
            r.SetGlasdicke(1.0 + i * 0.1);
            if (!T_RecordStore::Insert(w, r, e)) return false;
            zeilen.push_back(r.GetID());
        }
        return true;
    });
    if (!inserted) {
        std::fprintf(stderr, "the glazing rows could not be written\n");
        return 2;
    }

    int lauf = 0;
    bool ok = true;
    T_Goal g;
    g.name = "glazing bulk change, 2 fields of " + std::to_string(anzahl) + " rows / bare set-based update writing the same log";
    // Looked up once here, so the text lookups are no part of baseline's work.
    const std::string heading = LogText(L"TST_VERGLTABELLEN_DATEN_AENDERN"), zuAendern = LogText(L"TST_VGLASTAB_DATEN_ZU_AENDERN"),
                      feld1 = LogText(L"TST_GLASLEISTEINNEN") + LogText(L"TST_AENDERN_NACH") + " ",
                      feld2 = LogText(L"TST_DICHTUNGINNEN") + LogText(L"TST_AENDERN_NACH") + " ",
                      geaendert = " " + LogText(L"TST_DATEN_GEAENDERT"), commit = LogText(L"TST_DATENBANKCOMMIT");
    // Each run writes other profiles than the last, so every row changes on both sides.
    T_ALU_VerglTabDatenAendern::Auswahl auswahl;
    auswahl.aendern[T_ALU_VerglTabDatenAendern::GlasleisteInn] = auswahl.aendern[T_ALU_VerglTabDatenAendern::DichtungInn] = true;
    g.ratioLimit = 3.0;
    g.prepare = [&] {
        // Only this callback advances lauf. Run 1 puts leiste1 in the first field and leiste2 in
        // the second, run 2 swaps them.
        ++lauf;
        auswahl.kurzbez[T_ALU_VerglTabDatenAendern::GlasleisteInn] = lauf % 2 ? leiste1 : leiste2;
        auswahl.kurzbez[T_ALU_VerglTabDatenAendern::DichtungInn] = lauf % 2 ? leiste2 : leiste1;
    };
    g.subject = [&] {
        T_JobResult res;
        // The call stands left of && ok, so the change still runs after an earlier failure, while
        // ok stays false once it was false.
        ok = T_ALU_VerglTabDatenAendern(auswahl, &zeilen).VerglTabDatenAendern(ws, &res) && ok;
        ok = ok && static_cast<int>(res.lines.size()) >= anzahl;
    };
    // Set-based: the thickness of each chosen row in the order chosen, and one update of them
    // all, both over the chosen keys handed as one array.
    std::string keys = "[";
    // The comma is added only once a key follows the bracket: IDs 7, 8, 9 give [7,8,9].
    for (const T_ID& id : zeilen) keys += (keys.size() > 1 ? "," : "") + std::to_string(id.GetValue());
    keys += "]";
    bool bareOk = true;
    g.baseline = [&] {
        // Must follow the same odd and even rule as prepare, or the two sides would write
        // different values.
        const T_ID a = lauf % 2 ? id1 : id2, b2 = lauf % 2 ? id2 : id1;
        const std::string name1 = (lauf % 2 ? leiste1 : leiste2).ToUtf8(), name2 = (lauf % 2 ? leiste2 : leiste1).ToUtf8();
        T_BareLog log(heading, {zuAendern, feld1 + name1, feld2 + name2});
        {
            // The block destroys the statements first and the transaction last, all before
            // log.Ende gets the commit text.
            T_BareTransaction t(*ws);
            // For an array, json_each's key is the element's index, so the rows come back in the
            // order of zeilen.
            T_BareStmt lies(t.db, "SELECT v.GLASDICKE FROM json_each(?1) AS k JOIN ALU_VGLASTAB AS v ON v.ID = k.value ORDER BY k.key");
            T_BareStmt up(t.db,
                          "UPDATE ALU_VGLASTAB SET GLASLEISTE_INN_ID = ?1, DICHTUNG_INN_ID = ?2, GEAENDERT_AM = CAST(strftime('%s', 'now') AS "
                          "INTEGER) WHERE ID IN (SELECT value FROM json_each(?3))");
            // SQLITE_STATIC makes SQLite keep the pointer without copying, so keys must stay
            // unchanged while the statements live.
            sqlite3_bind_text(lies, 1, keys.c_str(), static_cast<int>(keys.size()), SQLITE_STATIC);
            while (sqlite3_step(lies) == SQLITE_ROW)
                log.Zeile("BENCH-T/BENCH-V/" + T_LStringW::Number(sqlite3_column_double(lies, 0), 1).ToUtf8() + geaendert);
            sqlite3_bind_int64(up, 1, a.GetValue());
            sqlite3_bind_int64(up, 2, b2.GetValue());
            sqlite3_bind_text(up, 3, keys.c_str(), static_cast<int>(keys.size()), SQLITE_STATIC);
            sqlite3_step(up);
            // SQLite also counts matched rows whose values stay the same, so this proves that
            // every row was reached, not that its values differ.
            bareOk = bareOk && sqlite3_changes(t.db) == anzahl;
        }
        log.Ende(commit, b.folder.File("bare-log.html"));
    };
    // The goal is copied, but its callbacks still refer to main's ok and bareOk, which are
    // therefore read only afterwards.
    int rc = RunAll({g}, b.options);
    return T_WriteBench::Checked(rc, ok && bareOk, "the glazing change failed");
}
