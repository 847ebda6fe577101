#pragma once
// What every benchmark that writes master data sets up and releases: its options, its folder, the
// one-group catalogue open as the application's workspace with the exclusive edit access, and
// for those that run dialogs and jobs as the desktop does, the bench driver.
#include "bench/BenchDriver.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "platform/widgets/Modal.h"
#include <sqlite3.h>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace pexum_bench {

class T_WriteBench {
public:
    T_WriteBench(int argc, char** argv, const char* name) : options(ParseOptions(argc, argv)), folder(name) {}
    ~T_WriteBench() {
        T_ModalDriver::SetActive(nullptr);
        CloseWritableCatalogue();
    }
    T_WriteBench(const T_WriteBench&) = delete;
    T_WriteBench& operator=(const T_WriteBench&) = delete;

    enum : unsigned { kRows = 1, kDriven = 2 };
    // The catalogue of one group with `profiles` profiles; with kRows its rows read back into
    // rows, with kDriven the bench driver made the active one. Null (a line on stderr) when the
    // catalogue could not be written or read.
    T_SqliteWorkSpace* Open(int profiles, unsigned flags = 0) {
        ws = flags & kRows ? OpenOneGroup(folder, profiles, rows) : OpenOneGroupCatalogue(folder, profiles);
        if (ws && flags & kDriven) T_ModalDriver::SetActive(&driver);
        return ws;
    }
    int Scaled(int n) const { return pexum_bench::Scaled(n, options.scale); }
    // rc, or 2 with `what` on stderr when a check after the goals failed (ok false).
    static int Checked(int rc, bool ok, const char* what) {
        if (ok) return rc;
        std::fprintf(stderr, "%s\n", what);
        return 2;
    }

    T_Options options;
    T_BenchFolder folder;
    T_OneGroupRows rows;
    T_SqliteWorkSpace* ws = nullptr;
    T_BenchDriver driver;
};

// A statement prepared once for the bare side, finalized when it goes.
class T_BareStmt {
public:
    T_BareStmt(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &m_st, nullptr); }
    ~T_BareStmt() { sqlite3_finalize(m_st); }
    T_BareStmt(const T_BareStmt&) = delete;
    T_BareStmt& operator=(const T_BareStmt&) = delete;
    operator sqlite3_stmt*() const { return m_st; }

private:
    sqlite3_stmt* m_st = nullptr;
};

// The bare side's one transaction on the workspace's connection: the workspace locked, begun
// when made, committed when it goes.
class T_BareTransaction {
public:
    explicit T_BareTransaction(T_SqliteWorkSpace& ws) : m_lock(ws.Lock()), db(ws.Handle()) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~T_BareTransaction() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
    T_BareTransaction(const T_BareTransaction&) = delete;
    T_BareTransaction& operator=(const T_BareTransaction&) = delete;

private:
    std::unique_lock<std::mutex> m_lock;

public:
    sqlite3* const db;
};

// What a bench of one kind of system sets up: the one-group catalogue with its rows and the
// bench driver; the group and the series its systems go into, and its size (anzahl, scaled).
// ws is null (a line on stderr) when the catalogue could not be opened.
class T_SystemBench : public T_WriteBench {
public:
    T_SystemBench(int argc, char** argv, const char* name, int profiles, int n) : T_WriteBench(argc, argv, name), anzahl(Scaled(n)) {
        if (!Open(profiles, kRows | kDriven)) return;
        gruppe = rows.groups.front()->GetKid();
        serie = rows.series.front()->GetKid();
    }
    // A system's use case on that group and series.
    template <class Uc> void Setze(Uc& uc) const {
        uc.SetzeIDProfilgruppe(gruppe);
        uc.SetzeIDSerie(serie);
    }

    const int anzahl;
    T_ID gruppe, serie;
};

}  // namespace pexum_bench
