#include "platform/data/DatabaseCheck.h"
#include "platform/data/StatementStop.h"
#include "platform/data/SchemaRegistry.h"
#include <sqlite3.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
// About a billion virtual-machine steps: far above what checking a large catalogue needs.
constexpr int kStepsPerCall = 10000;
constexpr int kMaxCalls = 100000;

struct Budget {
    int calls = 0;
};

// A worker's Cancel ends the check too (the copy of a file being read is checked).
int Spend(void* p) { return ++static_cast<Budget*>(p)->calls > kMaxCalls || T_StatementStop::Stopped() ? 1 : 0; }

// Runs sql and hands each row's first columns to each; the SQLite result code.
int Each(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& each) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) each(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Upper(std::string v) {
    for (char& c : v)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return v;
}

std::string Text(sqlite3_stmt* st, int i) {
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, i)) : std::string();
}

// The tables our files hold besides the declared records: the key sequence, the mark of a
// finished first start, the sessions and the comparison tool's work tables.
const std::vector<std::pair<std::string, std::vector<std::string>>>& OtherTables() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> tables = {
        {"PX_KID_SEQUENCE", {"ID", "NEXT_KID"}},
        {"PX_FIRST_START", {"ID", "FINISHED_AT"}},
        {"PX_MODULE_SESSION", {"TOKEN", "MODULE", "USER_NAME", "HOST", "PID", "HEARTBEAT", "EXCLUSIVE"}},
        {"PX_DIFF_ERGEBNIS", {"TABELLE", "DATENSATZ", "ART"}},
        {"PX_DIFF_TMP", {"TABELLE", "DATENSATZ", "ART"}},
        {"PX_DIFF_BAK", {"TABELLE", "DATENSATZ", "ART"}},
    };
    return tables;
}

// The tables every file of ours held before files carried the application id.
const char* const kTablesWithoutTheId[] = {
    "ALU_HERSTELLER", "ALU_BESCHICHTER", "ALU_PROFILGRUPPEN", "ALU_SERIENALLG", "ALU_PROFILEALLG",
    "ALU_AUSFPALTECH", "ALU_AUSFGRUPPE", "ALU_AUSFUEHRUNGTAB", "ALU_FALZKZALLG", "ALU_VGLASTABALLG",
    "ALU_VGLASVARALLG", "ALU_PREISGRUPPE", "ALU_SYSTEMFARBE", "ALU_SYSTEMVORPALOB", "ALU_BEDINGUNGATTRIBUT",
    "ALU_BEDINGUNGWERT", "ALU_VERBINDERKZ", "ALU_BEARBEITUNGSMAKRO", "ALU_TEXTEECKVBHAUPTPROFIL",
    "ALU_TEXTEECKVBGLDICHT", "ALU_TEXTEDICHTRAHMENFLG", "ALU_TEXTVERGLASUNGSKENNUNG", "ALU_BESTELLNUMMER",
    "ALU_ARBEITSPLATZ", "ALU_PROFILGEWICHTSKLASSE", "ALU_PROFILVARIANTEN", "ALU_PROFILVAR_BEDINGUNG",
    "ALU_PROFILVAR_VBKOMPONENTE", "ALU_PROFILZULVW", "ALU_PROFILMASSE", "ALU_UEBERSETZUNG",
};

}  // namespace

const std::vector<std::string>& ALU_TablesEveryCatalogueHolds() {
    static const std::vector<std::string> tables(std::begin(kTablesWithoutTheId), std::end(kTablesWithoutTheId));
    return tables;
}

namespace {
// Our declared tables by their name in upper case (SQLite's names ignore ASCII case), made once:
// every open asks for each table of the file.
const T_TableDef* DeclaredTable(const std::string& name, bool exactCase) {
    static const std::unordered_map<std::string, const T_TableDef*> byName = [] {
        std::unordered_map<std::string, const T_TableDef*> m;
        for (const T_TableDef* def : AllTableDefs()) m[Upper(def->table)] = def;
        return m;
    }();
    auto it = byName.find(Upper(name));
    if (it == byName.end() || (exactCase && name != it->second->table)) return nullptr;
    return it->second;
}

// Whether the file's table is one of ours: the same name exactly and only columns we know for it.
int OurTable(sqlite3* db, const std::string& table, bool& known) {
    std::vector<std::string> columns;
    const T_TableDef* def = DeclaredTable(table, true);
    if (def) {
        for (const T_FieldDef& f : def->fields) columns.push_back(f.column);
        if (def->foldedField >= 0) columns.push_back(def->foldColumn);
        columns.push_back(kChangeColumn);
    } else {
        for (const auto& [name, cols] : OtherTables())
            if (table == name) columns = cols;
    }
    known = !columns.empty();
    if (!known) return SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1)", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text(st, 1, table.c_str(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (std::find(columns.begin(), columns.end(), Text(st, 0)) == columns.end()) known = false;
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Whether sql holds AS as a word of its own, in any case: every AS token of the statement is
// found (inside quotes or comments too, which only costs a closer look).
bool HoldsWordAs(const std::string& sql) {
    auto part = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; };
    for (size_t i = 0; i + 1 < sql.size(); ++i) {
        if ((sql[i] != 'A' && sql[i] != 'a') || (sql[i + 1] != 'S' && sql[i + 1] != 's')) continue;
        const bool before = i == 0 || !part(static_cast<unsigned char>(sql[i - 1]));
        const bool after = i + 2 == sql.size() || !part(static_cast<unsigned char>(sql[i + 2]));
        if (before && after) return true;
    }
    return false;
}

int HasHiddenColumn(sqlite3* db, const std::string& table, bool& hidden) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_xinfo(?1) WHERE hidden != 0", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text(st, 1, table.c_str(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) hidden = true;
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Fail(T_Error& err, const wchar_t* key, const T_LStringW& path) {
    err.AddTailErrKey(key, path);
    return false;
}

bool ReadFailure(sqlite3* db, int rc, const Budget& b, const T_LStringW& path, T_Error& err) {
    if (b.calls > kMaxCalls) return Fail(err, L"TST_MSG_DB_ZU_AUFWENDIG", path);
    int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB) return Fail(err, L"TST_MSG_FREMDE_DATENBANK", path);
    ALU_AddSqliteError(rc, sqlite3_errmsg(db), "checking " + path.ToUtf8(), err, db);
    return false;
}

// The only triggers we make: they do to a row exactly what their text says, nothing a file brings.
bool OurTrigger(const std::string& sql) {
    static const std::unordered_set<std::string> ours = [] {
        std::unordered_set<std::string> s;
        for (const T_TableDef* def : AllTableDefs())
            if (def->foldedField >= 0) s.insert(FoldTriggerSql(*def));
        return s;
    }();
    return ours.count(sql) > 0 || IsChangeTriggerSql(sql);
}

// quick_check over every page: the first problem it finds goes to the log, the user reads "damaged".
bool Walk(sqlite3* db, const T_LStringW& path, const Budget& budget, T_Error& err) {
    std::string check = "ok";
    int rc = Each(db, "PRAGMA quick_check(1)", [&](sqlite3_stmt* st) { check = Text(st, 0); });
    // Stopped from outside (the workspace closed meanwhile): nothing to tell.
    if ((rc & 0xff) == SQLITE_INTERRUPT && budget.calls <= kMaxCalls) return false;
    if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
    if (check != "ok") {
        std::fprintf(stderr, "pexum: %s: %s\n", path.ToUtf8().c_str(), check.c_str());
        err.AddTailErrKey(L"TDI32_DB_BESCHAEDIGT", path);
        return false;
    }
    return true;
}

// The statement budget of one check, taken off the connection when the check ends.
struct T_BudgetScope {
    sqlite3* db;
    Budget budget;
    explicit T_BudgetScope(sqlite3* d) : db(d) { sqlite3_progress_handler(db, kStepsPerCall, Spend, &budget); }
    ~T_BudgetScope() { sqlite3_progress_handler(db, 0, nullptr, nullptr); }
};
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

bool ALU_WalkEveryPage(sqlite3* db, const T_LStringW& path, T_Error& err) {
    T_BudgetScope scope(db);
    return Walk(db, path, scope.budget, err);
}

bool ALU_CheckDatabase(sqlite3* db, const T_LStringW& path, bool readOnly, T_Error& err, bool everyPage, bool* walked) {
    T_BudgetScope scope(db);
    const Budget& budget = scope.budget;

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
        // Written before databases carried the id: ours only when every table is one of ours by
        // its full name and holds only columns we declare for it.
        bool anyTable = false;
        for (size_t i = 0; i < names.size(); ++i) {
            if (types[i] != "table" || names[i].rfind("sqlite_", 0) == 0) continue;
            anyTable = true;
            bool known = false;
            rc = OurTable(db, names[i], known);
            if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
            if (!known) return Fail(err, L"TST_MSG_FREMDE_DATENBANK", path);
        }
        if (!anyTable) return Fail(err, L"TST_MSG_FREMDE_DATENBANK", path);
        // The version that wrote such files made all its tables at once: a file that lacks one of
        // them was written by some other program that happens to use a name of ours.
        for (const char* table : kTablesWithoutTheId)
            if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return n == table; }))
                return Fail(err, L"TST_MSG_FREMDE_DATENBANK", path);
    }
    if (ours && version > kPexumSchemaVersion) return Fail(err, L"TST_MSG_DB_ZU_NEU", path);

    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& t = types[i];
        if (t == "view" || (t == "trigger" && !OurTrigger(sqls[i]))) return Fail(err, L"TST_MSG_DB_UNSICHER", path);
        if (t == "table" && sqls[i].size() >= 14 && sqlite3_strnicmp(sqls[i].c_str(), "CREATE VIRTUAL", 14) == 0)
            return Fail(err, L"TST_MSG_DB_UNSICHER", path);
    }
    // Our tables hold plain columns only: a computed one would run its expression on every read.
    // Its definition cannot do without the keyword AS, so only a table whose text holds that word
    // is asked for its columns (asking every table made the open slow).
    for (size_t i = 0; i < names.size(); ++i) {
        if (types[i] != "table" || !HoldsWordAs(sqls[i])) continue;
        if (!DeclaredTable(names[i], false)) continue;
        bool computed = false;
        rc = HasHiddenColumn(db, names[i], computed);
        if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
        if (computed) return Fail(err, L"TST_MSG_DB_UNSICHER", path);
    }

    // The key sequence, where there is one: one row holding a whole number with keys left to give.
    // A counter below the first key (set back by hand or by another tool) is no damage: the open
    // sets it above the highest key in use.
    bool hasSequence = false;
    for (size_t i = 0; i < names.size(); ++i)
        if (types[i] == "table" && sqlite3_stricmp(names[i].c_str(), "PX_KID_SEQUENCE") == 0) hasSequence = true;
    long long counter = kFirstKey;
    int sequenceRc = SQLITE_OK, sequenceRows = 0;
    bool sound = true;
    if (hasSequence)
        sequenceRc = Each(db, "SELECT ID, typeof(NEXT_KID), NEXT_KID FROM PX_KID_SEQUENCE", [&](sqlite3_stmt* st) {
            ++sequenceRows;
            counter = sqlite3_column_int64(st, 2);
            sound = sound && sqlite3_column_type(st, 0) == SQLITE_INTEGER && sqlite3_column_int64(st, 0) == 1 &&
                    Text(st, 1) == "integer" && counter >= 0 && counter <= kLastSequenceValue;
        });
    sound = sound && sequenceRc == SQLITE_OK && sequenceRows <= 1;
    const bool raise = !readOnly && sound && counter < kFirstKey;

    const bool stamp = !readOnly && (!ours || version != kPexumSchemaVersion);
    std::string journal;
    if (!readOnly && !everyPage) {
        rc = Each(db, "PRAGMA journal_mode", [&](sqlite3_stmt* st) { journal = Text(st, 0); });
        if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
    }
    // What the open writes comes after the walk, never into a file not walked yet.
    everyPage = everyPage || stamp || raise || (!readOnly && sqlite3_stricmp(journal.c_str(), "wal") != 0);
    if (walked) *walked = everyPage;
    if (everyPage && !Walk(db, path, budget, err)) return false;

    // A damaged file is named damaged by the walk above, before what its sequence reads.
    if (sequenceRc != SQLITE_OK && budget.calls > kMaxCalls) return ReadFailure(db, sequenceRc, budget, path, err);
    if (!sound) {
        std::fprintf(stderr, "pexum: %s: the key sequence is not sound\n", path.ToUtf8().c_str());
        return Fail(err, L"TDI32_SCHLUESSELFOLGE_UNGUELTIG", path);
    }
    if (raise) {
        long long highest = 0;
        for (size_t i = 0; i < names.size(); ++i) {
            const T_TableDef* def = types[i] == "table" ? DeclaredTable(names[i], true) : nullptr;
            if (!def || def->keyIndex < 0) continue;
            const std::string sql = "SELECT max(" + QuoteName(def->fields[def->keyIndex].column) + ") FROM " + QuoteName(def->table);
            rc = Each(db, sql.c_str(), [&](sqlite3_stmt* st) {
                if (sqlite3_column_type(st, 0) == SQLITE_INTEGER) highest = std::max(highest, (long long)sqlite3_column_int64(st, 0));
            });
            if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
        }
        if (highest >= kLastSequenceValue) {
            std::fprintf(stderr, "pexum: %s: the keys in use leave none to give\n", path.ToUtf8().c_str());
            return Fail(err, L"TDI32_SCHLUESSELFOLGE_UNGUELTIG", path);
        }
        const long long next = std::max(kFirstKey, highest + 1);
        const std::string set = "UPDATE PX_KID_SEQUENCE SET NEXT_KID = " + std::to_string(next) + " WHERE ID = 1";
        rc = sqlite3_exec(db, set.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
        std::fprintf(stderr, "pexum: %s: the key counter stood at %lld, below the keys in use; set to %lld\n",
                     path.ToUtf8().c_str(), counter, next);
    }

    if (stamp) {
        std::string stamp = "PRAGMA application_id = " + std::to_string(kPexumApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kPexumSchemaVersion);
        rc = sqlite3_exec(db, stamp.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return ReadFailure(db, rc, budget, path, err);
    }
    return true;
}

namespace {
// "TABLE.COLUMN" of SQLite's message about a constraint (our own names), without anything else.
T_LStringW ConstraintWhere(const std::string& text) {
    const size_t at = text.find("failed: ");
    std::string where;
    if (at != std::string::npos)
        for (char c : text.substr(at + 8))
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == ',' || c == ' ') where += c;
    return T_LStringW::FromUtf8(where.empty() ? "?" : where);
}

// The table or column a statement missed ("no such table: X", "table X has no column named Y"),
// empty when the error is of another kind.
T_LStringW MissingName(const std::string& text) {
    for (const char* lead : {"no such table: ", "no such column: ", "has no column named "}) {
        const size_t at = text.find(lead);
        if (at == std::string::npos) continue;
        std::string name;
        for (char c : text.substr(at + std::strlen(lead)))
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.') name += c;
            else break;
        if (!name.empty()) return T_LStringW::FromUtf8(name);
    }
    return {};
}
}  // namespace

void ALU_AddSqliteError(int rc, const char* message, const std::string& sql, T_Error& err, sqlite3* db) {
    const std::string text = message ? message : sqlite3_errstr(rc);
    // SQLite's own text and the statement go to the log only: the user gets a key per kind.
    // A statement the user's Cancel stopped is no fault to look into.
    if ((rc & 0xff) != SQLITE_INTERRUPT || !T_StatementStop::Stopped())
        std::fprintf(stderr, "pexum: database error %d (%s) in: %s\n", rc, text.c_str(), sql.c_str());
    // A write the disk had no room for comes back as an I/O error where SQLite grows its log or
    // shared memory: the system's error says what it was. The user learns which disk it is.
    const int sys = db ? sqlite3_system_errno(db) : 0;
    if ((rc & 0xff) == SQLITE_FULL || ((rc & 0xff) == SQLITE_IOERR && (sys == ENOSPC || sys == EDQUOT))) {
        err.AddTailErrKey(L"TDI32_DISK_FULL");
        const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
        if (file && *file)
            err.AddTailErrKey(L"TDI32_DISK_FULL_ORT", T_LStringW::FromUtf8(std::filesystem::path(file).parent_path().string()));
        return;
    }
    switch (rc) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID: err.AddTailErrKey(L"TDI32_DOPPELTER_SCHLUESSEL", ConstraintWhere(text)); return;
    case SQLITE_CONSTRAINT_DATATYPE: err.AddTailErrKey(L"TDI32_FALSCHER_TYP", ConstraintWhere(text)); return;
    default: break;
    }
    switch (rc & 0xff) {
    case SQLITE_FULL: err.AddTailErrKey(L"TDI32_DISK_FULL"); break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: err.AddTailErrKey(L"TDI32_DB_BESCHAEDIGT", L"Code " + T_LStringW::Number(static_cast<long long>(rc))); break;
    case SQLITE_READONLY: err.AddTailErrKey(L"TDI32_DB_SCHREIBGESCHUETZT"); break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: err.AddTailErrKey(L"TDI32_DB_GESPERRT"); break;
    case SQLITE_CANTOPEN: err.AddTailErrKey(L"TDI32_DB_NICHT_ZU_OEFFNEN"); break;
    case SQLITE_ERROR: {
        const T_LStringW missing = MissingName(text);
        if (!missing.empty()) err.AddTailErrKey(L"TDI32_DB_TABELLE_FEHLT", missing);
        else err.AddTailErrKey(L"TDI32_DB_BEFEHL_ABGELEHNT");
        break;
    }
    case SQLITE_TOOBIG: err.AddTailErrKey(L"TDI32_ZU_GROSS"); break;
    case SQLITE_MISMATCH: err.AddTailErrKey(L"TDI32_FALSCHER_TYP", L"?"); break;
    default: {
        // The kind of a broken rule in our own words.
        const char* rule = rc == SQLITE_CONSTRAINT_FOREIGNKEY ? " (FOREIGN KEY)"
                         : rc == SQLITE_CONSTRAINT_NOTNULL   ? " (NOT NULL)"
                         : rc == SQLITE_CONSTRAINT_CHECK     ? " (CHECK)"
                                                             : "";
        err.AddTailErrKey(L"TDI32_DB_FEHLER", L"Code " + T_LStringW::Number(static_cast<long long>(rc)) + T_LStringW::FromUtf8(rule));
        break;
    }
    }
}
