/*
 * Keeps sessions as rows of one SQL table in whichever workspace the caller passes; nothing is
 * held here between calls. Each operation runs Ensure first, so even a read creates a missing
 * table, and a failure there ends the call with false. Rows become structs by column position.
 */
#include "platform/data/SessionStore.h"

namespace {
const char* kCreate =
    "CREATE TABLE IF NOT EXISTS PX_MODULE_SESSION (TOKEN TEXT PRIMARY KEY, MODULE TEXT NOT NULL, "
    "USER_NAME TEXT NOT NULL, HOST TEXT NOT NULL, PID INTEGER NOT NULL, HEARTBEAT INTEGER NOT NULL, "
    "EXCLUSIVE INTEGER NOT NULL DEFAULT 0)";
// The order here must match the indices in FromRow, r[0] for TOKEN to r[6] for EXCLUSIVE.
const char* kColumns = "SELECT TOKEN, MODULE, USER_NAME, HOST, PID, HEARTBEAT, EXCLUSIVE FROM PX_MODULE_SESSION";

T_ModuleSession FromRow(const T_Row& r) {
    // A value of another type, NULL included, reads as empty text, or as 0 below, instead of
    // failing.
    auto text = [](const T_Value& v) { auto* t = std::get_if<T_LStringW>(&v); return t ? *t : T_LStringW(); };
    auto num = [](const T_Value& v) { auto* i = std::get_if<int64_t>(&v); return i ? *i : int64_t(0); };
    T_ModuleSession s;
    s.token = text(r[0]);
    s.module = text(r[1]);
    s.user = text(r[2]);
    s.host = text(r[3]);
    s.pid = num(r[4]);
    s.heartbeat = num(r[5]);
    s.exclusive = num(r[6]) != 0;
    return s;
}
}  // namespace

bool T_SessionStore::Ensure(IWorkSpace& ws, T_Error& err) { return ws.Execute(kCreate, {}, err); }

bool T_SessionStore::Put(IWorkSpace& ws, const T_ModuleSession& s, T_Error& err) {
    // For a token already stored only HEARTBEAT changes: a stored EXCLUSIVE of 0 stays 0 even when
    // s.exclusive is true.
    return Ensure(ws, err) &&
           ws.Execute("INSERT INTO PX_MODULE_SESSION (TOKEN, MODULE, USER_NAME, HOST, PID, HEARTBEAT, EXCLUSIVE) "
                      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(TOKEN) DO UPDATE SET HEARTBEAT = excluded.HEARTBEAT",
                      {s.token, s.module, s.user, s.host, s.pid, s.heartbeat, int64_t(s.exclusive ? 1 : 0)}, err);
}

bool T_SessionStore::Remove(IWorkSpace& ws, const T_LStringW& token, T_Error& err) {
    return Ensure(ws, err) && ws.Execute("DELETE FROM PX_MODULE_SESSION WHERE TOKEN = ?1", {token}, err);
}

bool T_SessionStore::Touch(IWorkSpace& ws, const T_LStringW& token, int64_t now, bool& found, T_Error& err) {
    if (!Ensure(ws, err) || !ws.Execute("UPDATE PX_MODULE_SESSION SET HEARTBEAT = ?1 WHERE TOKEN = ?2", {now, token}, err))
        return false;
    // SQLite counts matched rows, so writing the same heartbeat again still gives found true.
    found = ws.Changes() > 0;
    return true;
}

bool T_SessionStore::SetExclusive(IWorkSpace& ws, const T_LStringW& token, bool exclusive, T_Error& err) {
    // The table does not limit how many rows carry the flag.
    return Ensure(ws, err) && ws.Execute("UPDATE PX_MODULE_SESSION SET EXCLUSIVE = ?1 WHERE TOKEN = ?2",
                                         {int64_t(exclusive ? 1 : 0), token}, err);
}

bool T_SessionStore::Get(IWorkSpace& ws, const T_LStringW& token, T_ModuleSession& out, bool& found, T_Error& err) {
    std::vector<T_Row> rows;
    if (!Ensure(ws, err) || !ws.Query(std::string(kColumns) + " WHERE TOKEN = ?1", {token}, rows, err)) return false;
    // No row is still success: out stays untouched.
    found = !rows.empty();
    if (found) out = FromRow(rows[0]);
    return true;
}

bool T_SessionStore::List(IWorkSpace& ws, const T_LStringW& module, std::vector<T_ModuleSession>& out, T_Error& err) {
    std::vector<T_Row> rows;
    // TOKEN is unique, so it settles ties between one user's sessions on one host.
    if (!Ensure(ws, err) || !ws.Query(std::string(kColumns) + " WHERE MODULE = ?1 ORDER BY USER_NAME, HOST, TOKEN",
                                      {module}, rows, err))
        return false;
    // Appends: entries already in out stay.
    for (const T_Row& r : rows) out.push_back(FromRow(r));
    return true;
}
