#include "platform/data/DatabaseCheck.h"
#include "platform/data/TableDef.h"
#include <sqlite3.h>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
// About a billion virtual-machine steps: far above what checking a large catalogue needs.
constexpr int kStepsPerCall = 10000;
constexpr int kMaxCalls = 100000;

struct Budget {
    int calls = 0;
};

int Spend(void* p) { return ++static_cast<Budget*>(p)->calls > kMaxCalls ? 1 : 0; }

// Runs sql and hands each row's first columns to each; the SQLite result code.
int Each(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& each) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) each(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* st, int i) {
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, i)) : std::string();
}

bool Fail(T_Error& err, const wchar_t* key, const T_LStringW& path) {
    err.AddTailErrKey(key, path);
    return false;
}

bool ReadFailure(sqlite3* db, int rc, const Budget& b, const T_LStringW& path, T_Error& err) {
    if (b.calls > kMaxCalls) return Fail(err, L"TST_MSG_DB_ZU_AUFWENDIG", path);
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB) return Fail(err, L"TST_MSG_FREMDE_DATENBANK", path);
    ALU_AddSqliteError(rc, sqlite3_errmsg(db), "checking " + path.ToUtf8(), err);
    return false;
}

// The only triggers we make: they do to a row exactly what their text says, nothing a file brings.
bool OurTrigger(const std::string& sql) {
    for (const T_TableDef* def : AllTableDefs())
        if (def->foldedField >= 0 && sql == FoldTriggerSql(*def)) return true;
    return false;
}
}  // namespace

void ALU_LimitConnection(sqlite3* db) {
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 256 * 1024 * 1024);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 1024 * 1024);
    sqlite3_limit(db, SQLITE_LIMIT_TRIGGER_DEPTH, 1);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 1000);
    // A file must not make SQLite load code or reach other files on its own.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

bool ALU_CheckDatabase(sqlite3* db, const T_LStringW& path, bool readOnly, T_Error& err, bool everyPage) {
    Budget budget;
    sqlite3_progress_handler(db, kStepsPerCall, Spend, &budget);
    struct Off {
        sqlite3* db;
        ~Off() { sqlite3_progress_handler(db, 0, nullptr, nullptr); }
    } off{db};

    int appId = 0, version = 0;
    int rc = Each(db, "PRAGMA application_id", [&](sqlite3_stmt* st) { appId = sqlite3_column_int(st, 0); });
    if (rc == SQLITE_OK) rc = Each(db, "PRAGMA user_version", [&](sqlite3_stmt* st) { version = sqlite3_column_int(st, 0); });
    std::vector<std::string> types, names, sqls;
    if (rc == SQLITE_OK)
        rc = Each(db, "SELECT type, name, coalesce(sql, '') FROM sqlite_schema", [&](sqlite3_stmt* st) {
            types.push_back(Text(st, 0));
            names.push_back(Text(st, 1));
            sqls.push_back(Text(st, 2));
        });
    if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);

    bool ours = appId == kPexumApplicationId;
    if (!ours && appId != 0) return Fail(err, L"TST_MSG_FREMDE_DATENBANK", path);
    if (!ours && !names.empty()) {
        // Written before databases carried the id: ours when it holds our key sequence or tables.
        bool known = false;
        for (const std::string& n : names)
            if (sqlite3_stricmp(n.c_str(), "PX_KID_SEQUENCE") == 0 || FindTableDef(n)) known = true;
        if (!known) return Fail(err, L"TST_MSG_FREMDE_DATENBANK", path);
    }
    if (ours && version > kPexumSchemaVersion) return Fail(err, L"TST_MSG_DB_ZU_NEU", path);

    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& t = types[i];
        if (t == "view" || (t == "trigger" && !OurTrigger(sqls[i]))) return Fail(err, L"TST_MSG_DB_UNSICHER", path);
        if (t == "table" && sqls[i].size() >= 14 && sqlite3_strnicmp(sqls[i].c_str(), "CREATE VIRTUAL", 14) == 0)
            return Fail(err, L"TST_MSG_DB_UNSICHER", path);
    }
    // Our tables hold plain columns only: a computed one would run its expression on every read.
    for (const T_TableDef* def : AllTableDefs()) {
        bool hidden = false;
        std::string sql = std::string("SELECT hidden FROM pragma_table_xinfo('") + def->table + "')";
        rc = Each(db, sql.c_str(), [&](sqlite3_stmt* st) { hidden = hidden || sqlite3_column_int(st, 0) != 0; });
        if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
        if (hidden) return Fail(err, L"TST_MSG_DB_UNSICHER", path);
    }

    std::string check = "ok";
    if (everyPage) rc = Each(db, "PRAGMA quick_check(1)", [&](sqlite3_stmt* st) { check = Text(st, 0); });
    if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
    if (check != "ok") {
        std::fprintf(stderr, "pexum: %s: %s\n", path.ToUtf8().c_str(), check.c_str());
        err.AddTailErrKey(L"TDI32_DB_BESCHAEDIGT", path);
        return false;
    }

    if (!readOnly && (!ours || version != kPexumSchemaVersion)) {
        std::string stamp = "PRAGMA application_id = " + std::to_string(kPexumApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kPexumSchemaVersion);
        rc = sqlite3_exec(db, stamp.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
    }
    return true;
}

void ALU_AddSqliteError(int rc, const char* message, const std::string& sql, T_Error& err) {
    const std::string text = message ? message : sqlite3_errstr(rc);
    std::fprintf(stderr, "pexum: database error %d (%s) in: %s\n", rc, text.c_str(), sql.c_str());
    switch (rc & 0xff) {
    case SQLITE_FULL: err.AddTailErrKey(L"TDI32_DISK_FULL"); break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: err.AddTailErrKey(L"TDI32_DB_BESCHAEDIGT", T_LStringW::FromUtf8(text)); break;
    case SQLITE_READONLY: err.AddTailErrKey(L"TDI32_DB_SCHREIBGESCHUETZT"); break;
    default: err.AddTailErrKey(L"TDI32_DB_FEHLER", T_LStringW::FromUtf8(text)); break;
    }
}
