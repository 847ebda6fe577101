/*
 * Makes a SQLite workspace fail at a chosen point, records what is written or read, and checks
 * that a failed action left the database as it was. The fault and the write log work through the
 * workspace's statement hook or SQLite's commit hook, the read log through a trace on the
 * connection, and the statement log through an extension that SQLite runs on new connections.
 * Hooks and traces are set in constructors and taken off in destructors. The assertions at the end
 * build on this: they take the database's content as text, run the action under a fault, disarm it
 * and compare.
 */
#include "platform/testsupport/FaultInjection.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/data/TableDef.h"
#include <sqlite3.h>
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

// Shared between the fault object and its hook. The statement hooks hold a reference of their own,
// while the commit hook has just a raw pointer.
struct T_InjectedFault::State {
    std::atomic<int> left{0};
    std::atomic<bool> fired{false};
    std::string struck;  // the statement that failed
};

namespace {
T_SqliteWorkSpace& Sqlite(IWorkSpace& ws) {
    auto* s = dynamic_cast<T_SqliteWorkSpace*>(&ws);
    // Constructors come through here before they hook anything, so a workspace of another kind
    // throws early and the destructors' cast of the same workspace succeeds.
    if (!s) throw std::logic_error("fault injection needs a SQLite workspace");
    return *s;
}

bool Writes(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    // The statement is compiled but not run, to ask SQLite whether it would write. A text that
    // does not compile, or holds no statement, counts as not writing.
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK || !st) return false;
    bool writes = !sqlite3_stmt_readonly(st);
    sqlite3_finalize(st);
    return writes;
}

// Begins and ends of transactions, which change no row.
bool Controls(const std::string& sql) {
    // SQLite reports BEGIN IMMEDIATE as not read-only, so Writes alone would take it for a write.
    // The verb must stand in capitals at the very start of the text.
    for (const char* verb : {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"})
        if (sql.rfind(verb, 0) == 0) return true;
    return false;
}

// Gives a value as text for comparison. Texts are put in quotes, so the text '1' differs from the
// number 1 and the text 'NULL' from a null.
std::string Text(const T_Value& v) {
    struct V {
        std::string operator()(std::monostate) const { return "NULL"; }
        std::string operator()(const T_ID& x) const { return std::to_string(x.GetValue()); }
        std::string operator()(int32_t x) const { return std::to_string(x); }
        std::string operator()(int64_t x) const { return std::to_string(x); }
        // Seventeen significant digits tell any two different doubles apart: 0.1 becomes
        // 0.10000000000000001.
        std::string operator()(double x) const { char b[40]; snprintf(b, sizeof b, "%.17g", x); return b; }
        std::string operator()(bool x) const { return x ? "1" : "0"; }
        std::string operator()(const T_LStringW& x) const { return "'" + x.ToUtf8() + "'"; }
        std::string operator()(const std::vector<uint8_t>& x) const {
            std::string s = "x'";
            static const char* hex = "0123456789abcdef";
            // High half first: the byte 0x4f gives 4 and then f.
            for (uint8_t b : x) { s += hex[b >> 4]; s += hex[b & 15]; }
            return s + "'";
        }
    };
    return std::visit(V{}, v);
}
}  // namespace

std::string T_Fault::Describe() const {
    switch (kind) {
    case Kind::Statement: return "statement " + std::to_string(n) + " fails";
    case Kind::Commit: return "commit " + std::to_string(n) + " fails";
    case Kind::FullDisk: return "the disk is full";
    }
    return "?";
}

T_InjectedFault::T_InjectedFault(IWorkSpace& ws, T_Fault fault)
    : m_ws(ws), m_fault(fault), m_state(std::make_shared<State>()) {
    T_SqliteWorkSpace& s = Sqlite(ws);
    m_state->left = fault.n;
    std::shared_ptr<State> st = m_state;
    switch (fault.kind) {
    case T_Fault::Kind::Statement:
        s.SetStatementHook([st](const std::string& sql, int result) {
            // Only calls with result -1 count down. With n = 3, left goes to 2 and 1 while two
            // statements pass, and the third brings it to 0 and fails. After that left <= 0 lets
            // everything through, so the fault strikes once; an n of 0 never strikes.
            if (result != -1 || st->left <= 0 || --st->left > 0) return SQLITE_OK;
            st->struck = sql;
            st->fired = true;
            return SQLITE_IOERR;
        });
        break;
    case T_Fault::Kind::Commit: {
        auto lock = s.Lock();
        // The hook's non-zero answer makes SQLite roll the transaction back instead.
        sqlite3_commit_hook(s.Handle(), [](void* p) -> int {
            // SQLite takes a plain function here, so the lambda captures nothing and gets its
            // state through the pointer. m_state keeps that state alive until the destructor has
            // taken the hook off.
            auto* st = static_cast<State*>(p);
            if (st->left <= 0 || --st->left > 0) return 0;
            st->fired = true;
            return 1;
        }, st.get());
        break;
    }
    case T_Fault::Kind::FullDisk: {
        // From the nth on, every statement that would write is refused as SQLite refuses it when
        // the file cannot grow; reading, beginning and ending transactions go on.
        sqlite3* db = s.Handle();
        s.SetStatementHook([st, db](const std::string& sql, int result) {
            if (result != -1 || !Writes(db, sql)) return SQLITE_OK;
            // Unlike the countdowns above, left stops at 1 and stays there. With n = 3 two writes
            // pass, and the third and all later ones are refused.
            if (st->left > 1) {
                --st->left;
                return SQLITE_OK;
            }
            // Looked at before fired is set, so that struck keeps the first refused statement and
            // not the latest.
            if (!st->fired) st->struck = sql;
            st->fired = true;
            return SQLITE_FULL;
        });
        break;
    }
    }
}

T_InjectedFault::~T_InjectedFault() {
    T_SqliteWorkSpace& s = Sqlite(m_ws);
    // The kind decides which hook was taken, and only that one is cleared. No earlier hook was
    // kept, so none is put back.
    switch (m_fault.kind) {
    case T_Fault::Kind::Statement:
    case T_Fault::Kind::FullDisk: s.SetStatementHook(nullptr); break;
    case T_Fault::Kind::Commit: {
        auto lock = s.Lock();
        sqlite3_commit_hook(s.Handle(), nullptr, nullptr);
        break;
    }
    }
}

bool T_InjectedFault::Fired() const { return m_state->fired; }

std::string T_InjectedFault::Struck() const { return m_state->struck; }

struct T_WriteLog::State {
    std::mutex mutex;
    std::vector<std::string> statements;
};

T_WriteLog::T_WriteLog(IWorkSpace& ws) : m_ws(ws), m_state(std::make_shared<State>()) {
    T_SqliteWorkSpace& s = Sqlite(ws);
    sqlite3* db = s.Handle();
    std::shared_ptr<State> st = m_state;
    s.SetStatementHook([st, db](const std::string& sql, int result) {
        // Controls goes first because it only compares text, while Writes compiles the statement.
        // The hook answers SQLITE_OK in either case, so logging never stops a statement.
        if (result == -1 && !Controls(sql) && Writes(db, sql)) {
            std::lock_guard<std::mutex> l(st->mutex);
            st->statements.push_back(sql);
        }
        return SQLITE_OK;
    });
}

T_WriteLog::~T_WriteLog() { Sqlite(m_ws).SetStatementHook(nullptr); }

struct T_ReadLog::State {
    mutable std::mutex mutex;
    std::map<std::string, int64_t> rows;  // by the table after the statement's FROM
};

T_ReadLog::T_ReadLog(IWorkSpace& ws) : m_ws(ws), m_state(std::make_shared<State>()) {
    auto count = [](unsigned type, void* context, void* statement, void*) -> int {
        if (type != SQLITE_TRACE_ROW) return 0;
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        std::string_view text = sql ? sql : "";
        // The table is the word after the first " FROM ", without its quotes: SELECT a FROM "T"
        // WHERE b = 1 counts under T. A join's rows all count under its first table, and a
        // statement without " FROM " is not counted.
        size_t from = text.find(" FROM ");
        if (from == std::string_view::npos) return 0;
        std::string_view rest = text.substr(from + 6);
        std::string table(rest.substr(0, rest.find_first_of(" ;")));
        std::erase(table, '"');
        auto* state = static_cast<State*>(context);
        std::lock_guard<std::mutex> l(state->mutex);
        ++state->rows[table];
        return 0;
    };
    T_SqliteWorkSpace& s = Sqlite(ws);
    auto lock = s.Lock();
    // A connection has one trace callback, so this replaces one that a T_StatementLog has set on
    // it. The state goes in as a raw pointer, and the destructor must end the trace before the
    // state is freed.
    sqlite3_trace_v2(s.Handle(), SQLITE_TRACE_ROW, count, m_state.get());
}

T_ReadLog::~T_ReadLog() {
    T_SqliteWorkSpace& s = Sqlite(m_ws);
    auto lock = s.Lock();
    sqlite3_trace_v2(s.Handle(), 0, nullptr, nullptr);
}

int64_t T_ReadLog::Rows(const std::string& table) const {
    std::lock_guard<std::mutex> l(m_state->mutex);
    auto it = m_state->rows.find(table);
    return it == m_state->rows.end() ? 0 : it->second;
}

void T_ReadLog::Clear() {
    std::lock_guard<std::mutex> l(m_state->mutex);
    m_state->rows.clear();
}

namespace {
// Global because the extension call carries no context of a T_StatementLog: all such objects share
// this list and this callback, and constructing one empties the list.
std::mutex g_statementLogMutex;
std::vector<T_StatementLog::Entry> g_statementLog;
std::function<void(const T_StatementLog::Entry&)> g_statementEach;

int LogStatement(unsigned type, void*, void* statement, void* text) {
    if (type != SQLITE_TRACE_STMT) return 0;
    // A trigger's statements come as comments; the statement that fired it is logged already.
    const char* sql = static_cast<const char*>(text);
    if (sql && sql[0] == '-' && sql[1] == '-') return 0;
    auto* st = static_cast<sqlite3_stmt*>(statement);
    sqlite3* db = sqlite3_db_handle(st);
    const char* file = sqlite3_db_filename(db, "main");
    // The text as it was prepared, with placeholders such as ?1 and not the values bound to them.
    const char* own = sqlite3_sql(st);
    T_StatementLog::Entry entry{file ? file : "", db, own ? own : ""};
    std::function<void(const T_StatementLog::Entry&)> each;
    {
        std::lock_guard<std::mutex> l(g_statementLogMutex);
        g_statementLog.push_back(entry);
        // The callback is copied under the lock and called after its release. It may block for
        // long or call Entries(), which takes the same mutex and would deadlock if it were still
        // held.
        each = g_statementEach;
    }
    if (each) each(entry);
    return 0;
}

int TraceConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, LogStatement, nullptr);
    // Any other result would make the opening of the connection fail.
    return SQLITE_OK;
}

using T_AutoExtension = void (*)();
// SQLite's registration takes a function without parameters but calls it with the three of
// TraceConnection, hence the cast. Registering and cancelling must pass the same pointer.
T_AutoExtension Extension() { return reinterpret_cast<T_AutoExtension>(&TraceConnection); }
}  // namespace

T_StatementLog::T_StatementLog(std::function<void(const Entry&)> each) {
    Clear();
    {
        std::lock_guard<std::mutex> l(g_statementLogMutex);
        g_statementEach = std::move(each);
    }
    // Registered last, so that a connection opened from now on finds the list emptied and the
    // callback in place.
    sqlite3_auto_extension(Extension());
}

T_StatementLog::~T_StatementLog() {
    sqlite3_cancel_auto_extension(Extension());
    std::lock_guard<std::mutex> l(g_statementLogMutex);
    g_statementEach = nullptr;
}

std::vector<T_StatementLog::Entry> T_StatementLog::Entries() const {
    std::lock_guard<std::mutex> l(g_statementLogMutex);
    return g_statementLog;
}

void T_StatementLog::Clear() {
    std::lock_guard<std::mutex> l(g_statementLogMutex);
    g_statementLog.clear();
}

std::vector<std::string> T_WriteLog::Statements() const {
    std::lock_guard<std::mutex> l(m_state->mutex);
    return m_state->statements;
}

int T_WriteLog::Count(const std::string& verb, const std::string& table) const {
    int n = 0;
    // Statements() returns a copy, so the lock is not held while searching. The table must stand
    // in double quotes or between blanks: UPDATE "T" SET and UPDATE T SET both count for T, but an
    // unquoted T followed directly by a bracket does not.
    for (const std::string& sql : Statements())
        if (sql.rfind(verb, 0) == 0 && (sql.find("\"" + table + "\"") != std::string::npos ||
                                        sql.find(" " + table + " ") != std::string::npos))
            ++n;
    return n;
}

std::string DatabaseContent(IWorkSpace& ws) {
    std::vector<T_Row> tables;
    T_Error err;
    std::string out;
    if (!ws.Query("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' "
                  "AND name NOT IN ('PX_KID_SEQUENCE', 'PX_MODULE_SESSION') ORDER BY type, name",
                  {}, tables, err))
        return "cannot read the schema";
    for (const T_Row& t : tables) {
        out += Text(t[0]) + " " + Text(t[1]) + " " + Text(t[2]) + "\n";
        // Text puts quotes around texts, so the comparison needs them too. Indexes, views and
        // triggers end here with their definition alone.
        if (Text(t[0]) != "'table'") continue;
        std::string name = std::get<T_LStringW>(t[1]).ToUtf8();
        std::vector<T_Row> columns, rows;
        if (!ws.Query("SELECT name FROM pragma_table_info(?1)", {std::get<T_LStringW>(t[1])}, columns, err)) return "cannot read " + name;
        // Columns are named one by one to leave out kChangeColumn; a table with no other column is
        // read with * instead.
        std::string list;
        for (const T_Row& c : columns)
            if (std::get<T_LStringW>(c[0]) != W(kChangeColumn)) list += (list.empty() ? "" : ", ") + QuoteName(std::get<T_LStringW>(c[0]).ToUtf8());
        if (!ws.Query("SELECT " + (list.empty() ? std::string("*") : list) + " FROM \"" + name + "\"", {}, rows, err)) return "cannot read " + name;
        std::vector<std::string> lines;
        for (const T_Row& r : rows) {
            std::string line;
            for (const T_Value& v : r) line += Text(v) + "|";
            lines.push_back(line);
        }
        // A SELECT without ORDER BY promises no order, so the lines are sorted to make equal
        // contents give equal texts.
        std::sort(lines.begin(), lines.end());
        for (const std::string& l : lines) out += "  " + l + "\n";
    }
    return out;
}

namespace {
// Runs the action under the fault; fired tells whether it struck.
::testing::AssertionResult RunFailing(IWorkSpace& ws, T_Fault fault, const std::function<bool()>& action, bool& fired,
                                      bool& ok) {
    // Read before the fault is armed, so that these queries neither use up its count nor fail.
    const std::string before = DatabaseContent(ws);
    std::string struck;
    {
        // Lives only in this block: its destructor disarms the fault before the content is read
        // again, so the result is copied out here.
        T_InjectedFault armed(ws, fault);
        ok = action();
        fired = armed.Fired();
        struck = armed.Struck();
    }
    if (!fired) return ::testing::AssertionFailure() << "the fault never struck (" << fault.Describe() << ")";
    std::string what = fault.Describe() + (struck.empty() ? "" : " (" + struck + ")");
    if (ok) return ::testing::AssertionFailure() << "the action reported success though " << what;
    // Must come before the second reading, which inside an open transaction would show changes
    // that are not committed.
    if (ws.IsInTransaction()) return ::testing::AssertionFailure() << "a transaction was left open after " << what;
    const std::string after = DatabaseContent(ws);
    if (after != before)
        return ::testing::AssertionFailure() << "the database changed though " << what << "\nbefore:\n" << before
                                             << "after:\n" << after;
    return ::testing::AssertionSuccess();
}
}  // namespace

::testing::AssertionResult FailsAndLeavesDatabaseUnchanged(IWorkSpace& ws, T_Fault fault,
                                                           const std::function<bool()>& action) {
    bool fired, ok;
    return RunFailing(ws, fault, action, fired, ok);
}

::testing::AssertionResult AllOrNothingAtEveryStatement(IWorkSpace& ws, const std::function<bool()>& action) {
    // Each failing run must leave the database unchanged, so the next starts from the same state.
    // For an action of four statements, runs 1 to 4 are struck and run 5 goes through and ends the
    // loop.
    for (int n = 1;; ++n) {
        bool fired, ok;
        ::testing::AssertionResult r = RunFailing(ws, T_Fault::NthStatement(n), action, fired, ok);
        // Looked at before r, which is a failure here too because the fault never struck.
        if (!fired) {
            // Nothing was left to fail: this run went through untouched.
            if (!ok) return ::testing::AssertionFailure() << "the action failed with no fault injected";
            return ::testing::AssertionSuccess();
        }
        if (!r) return r;
    }
}
