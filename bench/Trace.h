#pragma once
// With --trace, what each side asks of SQLite in its untimed first run: statements begun (a
// trigger's own steps not counted apart), rows stepped (not those of SQLite's own schema reads)
// and file syncs, over every connection opened after the options were read. The counts go to the
// side being run, whichever thread asks; prepare steps count to none.
#include <sqlite3.h>
#include <atomic>
#include <cstdint>

namespace pexum_bench {

struct T_TraceCounts {
    std::atomic<int64_t> statements{0}, rows{0}, syncs{0};
};

inline std::atomic<T_TraceCounts*>& TraceTarget() {
    static std::atomic<T_TraceCounts*> target{nullptr};
    return target;
}

namespace trace_detail {
inline int OnTrace(unsigned type, void*, void* p, void* x) {
    T_TraceCounts* c = TraceTarget().load();
    if (!c) return 0;
    if (type == SQLITE_TRACE_STMT) {
        const char* sql = static_cast<const char*>(x);
        if (!(sql && sql[0] == '-' && sql[1] == '-')) ++c->statements;
    } else if (type == SQLITE_TRACE_ROW) {
        // A statement without text is SQLite's own read of a schema.
        if (sqlite3_sql(static_cast<sqlite3_stmt*>(p))) ++c->rows;
    }
    return 0;
}

inline int OnOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, OnTrace, nullptr);
    return SQLITE_OK;
}

// A file of the counting file layer: the real file follows it in the same allocation.
struct T_File {
    sqlite3_file base;
};
inline sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<T_File*>(f) + 1); }
inline const sqlite3_io_methods& R(sqlite3_file* f) { return *Real(f)->pMethods; }

inline sqlite3_vfs& RealVfs() {
    static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    return *real;
}

inline const sqlite3_io_methods& Methods() {
    static const sqlite3_io_methods m = {
        3,
        [](sqlite3_file* f) { return R(f).xClose(Real(f)); },
        [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return R(f).xRead(Real(f), p, n, o); },
        [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) { return R(f).xWrite(Real(f), p, n, o); },
        [](sqlite3_file* f, sqlite3_int64 n) { return R(f).xTruncate(Real(f), n); },
        [](sqlite3_file* f, int flags) {
            if (T_TraceCounts* c = TraceTarget().load()) ++c->syncs;
            return R(f).xSync(Real(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* n) { return R(f).xFileSize(Real(f), n); },
        [](sqlite3_file* f, int l) { return R(f).xLock(Real(f), l); },
        [](sqlite3_file* f, int l) { return R(f).xUnlock(Real(f), l); },
        [](sqlite3_file* f, int* out) { return R(f).xCheckReservedLock(Real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return R(f).xFileControl(Real(f), op, arg); },
        [](sqlite3_file* f) { return R(f).xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return R(f).xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
            return R(f).iVersion >= 2 ? R(f).xShmMap(Real(f), pg, sz, ext, p) : SQLITE_IOERR;
        },
        [](sqlite3_file* f, int o, int n, int flags) { return R(f).iVersion >= 2 ? R(f).xShmLock(Real(f), o, n, flags) : SQLITE_IOERR; },
        [](sqlite3_file* f) {
            if (R(f).iVersion >= 2) R(f).xShmBarrier(Real(f));
        },
        [](sqlite3_file* f, int del) { return R(f).iVersion >= 2 ? R(f).xShmUnmap(Real(f), del) : SQLITE_OK; },
        [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            if (R(f).iVersion >= 3) return R(f).xFetch(Real(f), o, n, p);
            *p = nullptr;
            return SQLITE_OK;
        },
        [](sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f).iVersion >= 3 ? R(f).xUnfetch(Real(f), o, p) : SQLITE_OK; },
    };
    return m;
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    f->pMethods = nullptr;
    sqlite3_file* real = Real(f);
    real->pMethods = nullptr;
    const int rc = RealVfs().xOpen(&RealVfs(), name, real, flags, out);
    // A file the real layer did not open is not closed either.
    if (real->pMethods) f->pMethods = &Methods();
    return rc;
}
}  // namespace trace_detail

// Counts from now on: every connection opened later traces its statements and rows, every file
// its syncs.
inline void InstallTrace() {
    using namespace trace_detail;
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v = RealVfs();
        v.szOsFile = static_cast<int>(sizeof(T_File)) + RealVfs().szOsFile;
        v.zName = "pexum-bench-trace";
        v.pNext = nullptr;
        v.xOpen = Open;
        return v;
    }();
    sqlite3_vfs_register(&vfs, 1);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&OnOpen));
}

}  // namespace pexum_bench
