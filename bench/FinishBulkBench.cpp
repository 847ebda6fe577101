// The bulk finish-group change of one field over the finish-group rows of many profiles on the
// job runner (worker thread, one transaction, the log file), beside a bare prepared update of
// the same rows in one transaction that writes the same log.
#include "bench/BareLog.h"
#include "bench/WriteBench.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/finishes/AusfGruppenAendern.h"
#include "platform/data/Records.h"

using namespace pexum_bench;

// Builds the catalogue, adds one EL and one PU row to every profile of a single profile group,
// then times two ways of changing the online data of the EL rows. Both lambdas work on the same
// rows and take the new value from the shared change request, which the prepare step alters. After
// the runs the table itself is counted, so a change that left rows out ends with code 2 whatever
// the timings were.
int main(int argc, char** argv) {
    T_WriteBench b(argc, argv, "finishes");
    T_CatalogueSize size;
    size.profile = b.Scaled(10000);
    T_SqliteWorkSpace* ws = b.Open(size.profile, T_WriteBench::kDriven);
    if (!ws) return 2;
    T_Error err;

    auto gruppen = T_VelmarBO_Profilgruppen::Select(*ws, {}, {{"ID"}}, err);
    if (gruppen.empty()) return 2;
    const T_ID profilgruppe = gruppen.front()->GetKid(), hersteller = gruppen.front()->GetRecord().GetHersteller();
    // Every profile has a row of the changed group and one of another group.
    T_Velmar_AusfGruppe el, pu;
    el.SetHersteller(hersteller);
    el.SetKurzbezeichnung(L"EL");
    el.SetFarbkz(1);
    // Copying after the manufacturer and colour code are set leaves the two groups different in
    // their short name alone.
    pu = el;
    pu.SetKurzbezeichnung(L"PU");
    std::vector<T_ID> profile;
    for (auto& p : T_VelmarBO_ProfileAllg::Select(*ws, {{"Profilgruppe", profilgruppe}}, {{"ID"}}, err, {{"ID"}})) profile.push_back(p->GetKid());
    bool inserted = ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) {
        // Both groups are inserted before the loop asks for their IDs, because the rows refer to
        // them by ID.
        if (!T_RecordStore::Insert(w, el, e) || !T_RecordStore::Insert(w, pu, e)) return false;
        for (const T_ID& p : profile)
            for (const T_ID& g : {el.GetID(), pu.GetID()}) {
                T_Velmar_ProfAusfuehrungGruppenTab r;
                r.SetProfil(p);
                r.SetAusfGruppe(g);
                r.SetVerschnitt(5.0);
                r.SetOnlineDaten(L"alt");
                if (!T_RecordStore::Insert(w, r, e)) return false;
            }
        return true;
    });
    // The profiles selected from the first group must be exactly the number requested, since the
    // checks below expect one changed row for each.
    if (!inserted || static_cast<int>(profile.size()) != size.profile) {
        std::fprintf(stderr, "the finish-group rows could not be written\n");
        return 2;
    }

    // Each run writes online data no row holds yet, so every row of the group changes.
    int lauf = 0;
    T_AusfGruppenAenderung a;
    a.hersteller = hersteller;
    a.profilgruppe = profilgruppe;
    // Only EL is named, so with 10000 profiles 20000 rows exist and 10000 are due to change.
    a.gruppen = {L"EL"};
    a.online = true;
    a.profile = profile;
    bool ok = true;
    T_Goal g;
    g.name = "bulk finish-group change, 1 field of " + std::to_string(size.profile) + " profiles' rows / bare prepared update writing the same log";
    const std::string heading = LogText(L"TST_AUSFGR_DATEN_AENDERN"), zuAendern = LogText(L"TST_FORMEL_DATEN_ZU_AENDERN"),
                      farbkz = LogText(L"TST_FARBKENNZEICHEN") + ": " + LogText(L"TST_ALLE"),
                      gruppe = LogText(L"TST_AUSFUEHRUNGSGRUPPE") + ": EL",
                      feld = LogText(L"TST_ONLINEDATEN") + LogText(L"TST_AENDERN_NACH") + " ", geaendert = LogText(L"TST_DATEN_GEAENDERT"),
                      commit = LogText(L"TST_DATENBANKCOMMIT");
    size_t bareRows = 0;
    g.ratioLimit = 3.0;
    // The values run ONL-1, ONL-2 and so on.
    g.prepare = [&] { a.onlineDaten = L"ONL-" + T_LStringW::Number(static_cast<long long>(++lauf)); };
    g.subject = [&] {
        T_JobResult res;
        // The call stands before "&& ok" so that it still runs after an earlier failure, while ok
        // stays false once it has been false.
        ok = T_VelmarBO_AusfGruppenAendern(a).AusfGruppenAendern(ws, &res) && ok;
        ok = ok && static_cast<int>(res.lines.size()) >= size.profile;
    };
    g.baseline = [&] {
        const std::string wert = a.onlineDaten.ToUtf8();
        T_BareLog log(heading, {zuAendern, farbkz, gruppe, feld + wert});
        // Reset on each run, so the final check sees the count of the last run alone.
        bareRows = 0;
        {
            // This scope ends the statements first and the transaction after them, before the log
            // is finished below.
            T_BareTransaction t(*ws);
            // The columns updated in the loop appear in neither the join nor the conditions, so
            // the updates don't alter which rows this open query selects.
            T_BareStmt rows(t.db,
                            "SELECT r.ID, p.KURZBEZ FROM ALU_PROFAUSFGRUPPENTAB r JOIN ALU_PROFILEALLG p ON p.ID = r.PROFIL_ID "
                            "WHERE r.AUSFGRUPPE_ID = ?1 AND p.PROFILGRUPPE_ID = ?2");
            T_BareStmt up(t.db,
                          "UPDATE ALU_PROFAUSFGRUPPENTAB SET ONLINEDATEN = ?1, GEAENDERT_AM = CAST(strftime('%s', 'now') AS INTEGER) WHERE ID = ?2");
            sqlite3_bind_int64(rows, 1, el.GetID().GetValue());
            sqlite3_bind_int64(rows, 2, profilgruppe.GetValue());
            while (sqlite3_step(rows) == SQLITE_ROW) {
                const std::string kurz(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)), sqlite3_column_bytes(rows, 1));
                // SQLITE_STATIC makes SQLite keep the pointer without copying; wert outlives the
                // statement.
                sqlite3_bind_text(up, 1, wert.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_int64(up, 2, sqlite3_column_int64(rows, 0));
                sqlite3_step(up);
                // A stepped statement must be reset before the next pass can bind to it again.
                sqlite3_reset(up);
                log.Zeile(kurz + "/EL" + geaendert);
                ++bareRows;
            }
        }
        log.Ende(commit, b.folder.File("bare-log.html"));
    };
    int rc = RunAll({g}, b.options);
    int64_t geaenderte = 0;
    // Rows still holding an earlier run's value are not counted, so the total equals the number of
    // profiles only if the last change reached every EL row.
    T_RecordStore::Count(*ws, T_Velmar_ProfAusfuehrungGruppenTab::StaticDef(), {{"OnlineDaten", T_Value(a.onlineDaten)}}, geaenderte, err);
    if (!ok || geaenderte != static_cast<int64_t>(size.profile) || bareRows != static_cast<size_t>(size.profile)) {
        std::fprintf(stderr, "the change is incomplete (%lld rows hold the last value)\n", static_cast<long long>(geaenderte));
        rc = 2;
    }
    return rc;
}
