// Bulk editing of one field (the active flag) over 10,000 profiles on the job runner (each
// record read, changed and written in one transaction, with the log file), beside a bare
// set-based read and update of the same rows in one transaction that writes the same log.
#include "bench/BenchDriver.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "platform/business/exchange/MassDataHandler.h"
#include "platform/core/ProfApplication.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/data/Records.h"
#include "platform/widgets/Resource.h"
#include <sqlite3.h>
#include <fstream>

using namespace pexum_bench;

namespace {
// Answers the active question with yes and no by turns, so that every run changes every row.
class T_Driver : public T_BenchDriver {
public:
    int answer = 2;
    int RunMessageBox(const T_MessageBoxData&) override { return answer; }
};
}  // namespace

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("bulkedit");
    const int anzahl = Scaled(10000, options.scale);
    T_SqliteWorkSpace* ws = OpenOneGroupCatalogue(folder, anzahl);
    if (!ws) return 2;
    T_Error err;
    T_Driver driver;
    T_ModalDriver::SetActive(&driver);
    T_Kid_Array ids;
    for (auto& p : T_VelmarBO_ProfileAllg::Select(*ws, {}, {{"ID"}}, err, {{"ID"}})) ids.push_back(p->GetKid());
    if (static_cast<int>(ids.size()) < anzahl) {
        std::fprintf(stderr, "the catalogue holds %zu profiles\n", ids.size());
        return 2;
    }
    bool ok = true;
    int lauf = 0;
    T_Goal g;
    g.name = "bulk edit, active flag of " + std::to_string(ids.size()) + " profiles / bare set-based read and update writing the same log";
    g.ratioLimit = 2.0;
    g.prepare = [&] { driver.answer = ++lauf % 2 ? 3 : 2; };
    g.subject = [&] {
        MassData::T_MassDataHelper runner(nullptr, ws);
        auto handlers = runner.CreateArray();
        handlers->push_back(std::make_unique<MassData::T_ProfileMassData_Aktiv>(ws, nullptr));
        MassData::T_MassDataLoader<T_VelmarBO_ProfileAllg> loader;
        ok = runner.Run(*handlers, ids, loader, true) == MassData::kCommitted && ok;
        ok = ok && runner.GetChangedCount() == static_cast<int>(ids.size());
    };
    const std::string geaendert = TGetResource().GetText(L"TST_MASSDATA_GEAENDERT").ToUtf8();
    // Set-based: the names of the chosen profiles in their order and one update of the rows whose
    // flag differs, both over the chosen keys handed as one array.
    std::string keys = "[";
    for (const T_ID& id : ids) keys += (keys.size() > 1 ? "," : "") + std::to_string(id.GetValue());
    keys += "]";
    bool bareOk = true;
    g.baseline = [&] {
        auto lock = ws->Lock();
        sqlite3* db = ws->Handle();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* read = nullptr;
        sqlite3_stmt* up = nullptr;
        sqlite3_prepare_v2(db, "SELECT p.KURZBEZ FROM json_each(?1) AS k JOIN ALU_PROFILEALLG AS p ON p.ID = k.value ORDER BY k.key", -1,
                           &read, nullptr);
        sqlite3_prepare_v2(db,
                           "UPDATE ALU_PROFILEALLG SET AKTIV = ?1, GEAENDERT_AM = CAST(strftime('%s', 'now') AS INTEGER) "
                           "WHERE ID IN (SELECT value FROM json_each(?2)) AND AKTIV IS NOT ?1",
                           -1, &up, nullptr);
        const int wert = driver.answer == 2 ? 1 : 0;
        std::string log = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n";
        sqlite3_bind_text(read, 1, keys.c_str(), static_cast<int>(keys.size()), SQLITE_STATIC);
        const T_LStringW vorlage = T_LStringW::FromUtf8(geaendert);
        while (sqlite3_step(read) == SQLITE_ROW) {
            const std::string kurz(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)), sqlite3_column_bytes(read, 0));
            log += "<p>" + vorlage.Replaced(L"@(1)", T_LStringW::FromUtf8(kurz)).ToUtf8() + "</p>\n";
        }
        sqlite3_bind_int(up, 1, wert);
        sqlite3_bind_text(up, 2, keys.c_str(), static_cast<int>(keys.size()), SQLITE_STATIC);
        sqlite3_step(up);
        bareOk = bareOk && sqlite3_changes(db) == static_cast<int>(ids.size());
        sqlite3_finalize(read);
        sqlite3_finalize(up);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        log += "</body></html>\n";
        std::ofstream(folder.File("bare-log.html"), std::ios::binary | std::ios::trunc) << log;
    };
    int rc = RunAll({g}, options);
    if (!ok || !bareOk) {
        std::fprintf(stderr, "a bulk edit did not change every profile\n");
        rc = 2;
    }
    T_ModalDriver::SetActive(nullptr);
    T_ALUBoFactory::GetBoFactory().Release();
    TGetProfUserManager().Reset();
    TGetProfApplication().SetWorkSpace(nullptr);
    return rc;
}
