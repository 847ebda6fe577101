/*
 * Copies whole SQLite files through the backup API and runs bulk work on the declared tables,
 * which it finds through AllTableDefs(). The roles of the fields drive the row work: owner fields
 * lead from a row to what it owns or up to its owners, and link fields tell what to renumber,
 * report or clean. Walks over rows keep their own list of keys still to visit instead of
 * recursing, and a set of keys already taken ends cycles and repeats. Larger operations build on
 * smaller ones: collecting rows first collects keys, and inserting copies first renumbers them in
 * memory. A false result normally comes with an entry in err; where a caller's callback ended the
 * work, err gets none.
 */
#include "platform/data/DataTools.h"
#include "platform/data/DbKidSource.h"
#include "platform/data/DatabaseCheck.h"
#include "platform/runtime/FileName.h"
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include "platform/data/RecordStore.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/data/StatementStop.h"
#include <sqlite3.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {
// Doubles a quote inside the name, as SQL asks of a quoted identifier: a"b becomes "a""b".
std::string Quote(std::string_view name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// The cast to unsigned char matters, since isalnum is undefined for a negative char, as a UTF-8
// byte can be. A leading digit or an SQL keyword passes; that works because the callers also put
// the name through Quote.
bool ValidName(const std::string& n, T_Error& err) {
    bool ok = !n.empty() && std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!ok) err.AddTailDetailError(L"Invalid table name", T_LStringW::FromUtf8(n));
    return ok;
}

// Copies the main database of src into a new file at target (replaced when it exists, unless
// replace is false: then a file there, also one put there meanwhile, stays and the copy fails).
// lock, where given, guards src for each part of the copy, so that its owner's thread waits no
// longer than a part; copied, where given, is told the pages done and their total after each.
bool CopyInto(sqlite3* src, const fs::path& target, T_Error& err, bool replace = true,
              const std::function<std::unique_lock<std::mutex>()>& lock = {}, const T_CopyProgress& copied = {}) {
    // A failure to create the folder is not reported at this point: creating the temporary file in
    // it then fails, and that error is told.
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Made here, exclusively and under a unique name beside the target: never a file or link
    // that was there before.
    fs::path tmp;
    int fd = ALU_CreateFileBeside(target, tmp, 0600);
    if (fd < 0) {
        err.AddTailDetailError(T_LStringW::FromUtf8(std::strerror(errno)), T_LStringW::FromUtf8(target.string()));
        return false;
    }
    close(fd);
    sqlite3* dst = nullptr;
    // Set when copied ended the copy. A Cancel sets SQLITE_INTERRUPT too, so rc alone could not
    // tell the end that is reported from the one that leaves err as it was.
    bool given = false;
    // SQLite takes the empty file just made as an empty database. Without SQLITE_OPEN_CREATE a
    // file that has vanished is not made anew, and NOFOLLOW refuses a symbolic link in its place.
    int rc = sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // Under a Cancel or a count the copy goes in parts, asked between them whether to stop, and
    // the copy's cache holds about a part: its pages go to the file as they come, not all at the end.
    const bool stoppable = T_StatementStop::Active();
    const bool inParts = stoppable || copied;
    constexpr int kPart = 256;
    // A negative cache_size counts KiB, so this is 1 MiB: with pages of 4096 bytes just the 256
    // pages of one part.
    if (rc == SQLITE_OK && inParts) rc = sqlite3_exec(dst, "PRAGMA cache_size = -1024", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        std::unique_lock<std::mutex> held;
        if (lock) held = lock();
        // The backup reads src from here on, so this call also needs the lock. SQLite leaves the
        // error of a failed init in the destination handle, hence the code is taken from dst.
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        if (held) held.unlock();
        if (!b) rc = sqlite3_errcode(dst);
        else {
            // SQLITE_OK means that pages remain, SQLITE_DONE that the last one is copied. Busy and
            // locked are passing states: the same backup goes on after a pause of 50 ms, taken
            // with the lock released so that the owner's thread can work meanwhile.
            do {
                if (stoppable && T_StatementStop::Stopped()) {
                    rc = SQLITE_INTERRUPT;
                    break;
                }
                if (lock) held = lock();
                rc = sqlite3_backup_step(b, inParts ? kPart : -1);
                // Both counts are those of the last step, so they are read after it and still
                // under the lock. With 1000 pages the first part leaves 744, which gives done =
                // 256. Should another connection write to the source, SQLite starts the copy over
                // and done can fall back.
                const int64_t total = sqlite3_backup_pagecount(b);
                const int64_t done = total - sqlite3_backup_remaining(b);
                if (held) held.unlock();
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(50);
                else if (copied && (rc == SQLITE_OK || rc == SQLITE_DONE) && !copied(done, total)) {
                    // This also holds after the last part: a false from copied at SQLITE_DONE
                    // discards a copy that is already complete.
                    given = true;
                    rc = SQLITE_INTERRUPT;
                }
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            // Finishing lets go of the source database, so it takes the lock again. It is needed
            // after a failure or a stop as well, for the handle of the backup is freed here.
            if (lock) held = lock();
            sqlite3_backup_finish(b);
            if (held) held.unlock();
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
    }
    // The message belongs to dst and must be read before dst is closed; dst is null when SQLite
    // could not even allocate the handle, and the text then comes from the code alone.
    if (rc != SQLITE_OK) {
        // Given up by the caller, the copy failed at nothing: there is nothing to tell.
        if (!given) ALU_AddSqliteError(rc, dst ? sqlite3_errmsg(dst) : sqlite3_errstr(rc), "copying into " + target.string(), err, dst);
        sqlite3_close_v2(dst);
        // A write that failed for want of room may leave its journal beside the copy: both go.
        for (const char* ext : {"", "-journal", "-wal", "-shm"}) fs::remove(tmp.string() + ext, ec);
        return false;
    }
    sqlite3_close_v2(dst);
    // The temporary file lies beside the target, so rename swaps it in as one step and readers see
    // either the old file or the new one. link fails when the name exists, which makes the check
    // and the placing a single step too. The temporary name is then removed with an error code of
    // its own, so that a failure there does not turn a finished copy into a failed one.
    if (replace) fs::rename(tmp, target, ec);
    else if (link(tmp.c_str(), target.c_str()) != 0) ec.assign(errno, std::generic_category());
    else {
        std::error_code gone;
        fs::remove(tmp, gone);
    }
    if (ec) {
        err.AddTailDetailError(T_LStringW::FromUtf8(ec.message()), T_LStringW::FromUtf8(target.string()));
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Takes a key held as T_ID or as a plain integer; a value of another type, such as text or null,
// gives the default T_ID.
T_ID IdOf(const T_Value& v) {
    if (auto* id = std::get_if<T_ID>(&v)) return *id;
    if (auto* i = std::get_if<int64_t>(&v)) return T_ID(*i);
    return {};
}

// The role alone is not enough: a field whose refTable is null or empty names no table to look in
// and does not count as a link.
bool IsLink(const T_FieldDef& f) { return (f.role == PX_OWNER || f.role == PX_REF || f.role == PX_BOUND) && f.refTable && *f.refTable; }
}  // namespace

const T_TableDef* ALU_TableOf(const char* logicalName) { return logicalName ? FindTableDef(logicalName) : nullptr; }

// The copy needs the SQLite handle and its lock, so a workspace of another kind is refused with an
// error.
bool ALU_BackupDatabase(IWorkSpace& ws, const T_LStringW& target, T_Error& err, bool replace, const T_CopyProgress& copied) {
    auto* sq = dynamic_cast<T_SqliteWorkSpace*>(&ws);
    if (!sq) {
        err.AddTailDetailError(L"The database cannot be copied", ws.GetPath());
        return false;
    }
    return CopyInto(sq->Handle(), fs::path(target.ToUtf8()), err, replace, [sq] { return sq->Lock(); }, copied);
}

std::unique_ptr<T_SqliteWorkSpace> ALU_OpenDatabaseCopy(const T_LStringW& file, const T_LStringW& copyPath, T_Error& err,
                                                        std::set<std::string>* held) {
    fs::path src(file.ToUtf8());
    std::error_code ec;
    if (!fs::is_regular_file(src, ec)) {
        err.AddTailErrKey(L"TST_KEINE_STAMMDATENDATEI", file);
        return nullptr;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(src.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    bool copied = false;
    // The copy's errors are gathered apart from err because the caller may get a different message
    // for them. If opening the file already failed, inner is empty and the file itself is blamed.
    T_Error inner;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        copied = CopyInto(db, fs::path(copyPath.ToUtf8()), inner);
    }
    sqlite3_close_v2(db);
    if (!copied) {
        // A full disk or a failed write of the copy is no fault of the file: say what happened.
        if (inner.ContainsKey(L"TDI32_DISK_FULL") || inner.ContainsKey(L"TDI32_DB_FEHLER")) err.Append(inner);
        else err.AddTailErrKey(L"TST_DATEI_BESCHAEDIGT_ODER_FREMD", file);
        return nullptr;
    }
    T_Error opened;
    auto copy = T_SqliteWorkSpace::Open(copyPath, opened);
    if (!copy) {
        // The user chose the file, not the copy read from it: the refusal names the file.
        for (const T_Error::Entry& e : opened.GetEntries()) {
            const auto rename = [&](const T_LStringW& t) { return t.Replaced(copyPath, file); };
            if (e.kind == T_Error::Kind::Key) err.AddTailErrKey(e.text, rename(e.value));
            else if (e.kind == T_Error::Kind::Detail) err.AddTailDetailError(e.text, rename(e.detail));
            else err.AddTailError(e.text);
        }
        return nullptr;
    }
    // This check and the reading of held must come before RegisterTables, which may add declared
    // tables: afterwards a foreign file could look like one of ours. One declared table is enough
    // to accept the file.
    bool any = false;
    for (const T_TableDef* def : AllTableDefs()) {
        bool exists = false;
        T_Error inner;
        if (ALU_TableExists(*copy, def->table, exists, inner) && exists) any = true;
    }
    if (!any) {
        err.AddTailErrKey(L"TST_KEINE_STAMMDATENDATEI", file);
        return nullptr;
    }
    if (held) {
        std::vector<T_Row> names;
        // Names go into held in upper case, so a table Kunde is found as KUNDE whatever its
        // spelling in the file. The set is added to, not emptied first.
        if (!copy->Query("SELECT upper(name) FROM sqlite_master WHERE type = 'table'", {}, names, err)) return nullptr;
        for (const T_Row& n : names)
            if (const auto* name = std::get_if<T_LStringW>(&n.at(0))) held->insert(name->ToUtf8());
    }
    if (!T_SchemaRegistry::RegisterTables(*copy, AllTableDefs(), err)) return nullptr;
    return copy;
}

// The result tells whether the mark could be read, finished what it says: a file without the table
// gives true with finished false. The table is looked up first because counting in a missing one
// would be an SQL error.
bool ALU_FirstStartFinished(IWorkSpace& ws, bool& finished, T_Error& err) {
    finished = false;
    bool exists = false;
    std::vector<T_Row> rows;
    if (!ALU_TableExists(ws, "PX_FIRST_START", exists, err)) return false;
    if (!exists) return true;
    if (!ws.Query("SELECT count(*) FROM PX_FIRST_START", {}, rows, err)) return false;
    finished = !rows.empty() && !rows[0].empty() && std::get_if<int64_t>(&rows[0][0]) && std::get<int64_t>(rows[0][0]) > 0;
    return true;
}

// The fixed ID with its CHECK allows one row at most. A second call meets the existing key, INSERT
// OR IGNORE skips it, and the time of the first call stays.
bool ALU_MarkFirstStartFinished(IWorkSpace& ws, T_Error& err) {
    return ws.Execute("CREATE TABLE IF NOT EXISTS PX_FIRST_START (ID INTEGER PRIMARY KEY CHECK (ID = 1), FINISHED_AT INTEGER NOT NULL)",
                      {}, err) &&
           ws.Execute(std::string("INSERT OR IGNORE INTO PX_FIRST_START (ID, FINISHED_AT) VALUES (1, ") + kChangeNowSql + ")", {}, err);
}

// SQLite compares table names without regard to case, so the lookup does too. On failure exists
// keeps the value it had.
bool ALU_TableExists(IWorkSpace& ws, const std::string& table, bool& exists, T_Error& err) {
    std::vector<T_Row> rows;
    if (!ws.Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                  {T_LStringW::FromUtf8(table)}, rows, err))
        return false;
    exists = !rows.empty() && std::get<int64_t>(rows[0][0]) > 0;
    return true;
}

// The columns carry no type, so SQLite stores values as they are given. A table of that name that
// is already there stays as it is, even when its columns differ.
bool ALU_CreateWorkTable(IWorkSpace& ws, const std::string& table, const std::vector<std::string>& columns, T_Error& err) {
    if (!ValidName(table, err)) return false;
    std::string cols;
    for (const auto& c : columns) {
        if (!ValidName(c, err)) return false;
        cols += (cols.empty() ? "" : ", ") + Quote(c);
    }
    return ws.Execute("CREATE TABLE IF NOT EXISTS " + Quote(table) + " (" + cols + ")", {}, err);
}

bool ALU_DropTable(IWorkSpace& ws, const std::string& table, T_Error& err) {
    return ValidName(table, err) && ws.Execute("DROP TABLE IF EXISTS " + Quote(table), {}, err);
}

// Adds to out without emptying it. Tables without a key are passed over on both sides: their rows
// could not be named in the result, nor looked up as a target.
bool ALU_FindDanglingReferences(IWorkSpace& ws, std::vector<T_DanglingReference>& out, T_Error& err) {
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        for (const T_FieldDef& f : def->fields) {
            if (!IsLink(f)) continue;
            const T_TableDef* target = ALU_TableOf(f.refTable);
            if (!target || target->keyIndex < 0) continue;
            std::string col = "a." + Quote(f.column);
            // An owner field counts as filled from any value but 0, while a reference or bound
            // field counts only from kFirstKey on: a smaller value there is not reported, even
            // though no row has it. NULL is no link in either case.
            std::string sql = "SELECT a." + Quote(def->fields[def->keyIndex].column) + ", " + col + " FROM " +
                              Quote(def->table) + " a WHERE " + col + " IS NOT NULL AND " + col +
                              (f.role != PX_OWNER ? " >= " + std::to_string(kFirstKey) : std::string(" <> 0")) + " AND NOT EXISTS (SELECT 1 FROM " + Quote(target->table) + " b WHERE b." +
                              Quote(target->fields[target->keyIndex].column) + " = " + col + ")";
            std::vector<T_Row> rows;
            if (!ws.Query(sql, {}, rows, err)) return false;
            for (const T_Row& r : rows) out.push_back({def, IdOf(r[0]), &f, IdOf(r[1])});
        }
    }
    return true;
}

// Walks depth first from a stack, the last key first: for ids 1 and 2, where 2 owns 5, out becomes
// 2, 5, 1. A key enters seen before its row is looked for, so a given key without a row is in seen
// but not in out.
bool ALU_CollectKeysWithOwned(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_ID>& ids, std::vector<T_RowKey>& out,
                              std::set<T_RowKey>& seen, T_Error& err, const std::function<bool(int64_t)>& walked) {
    // The keys given are looked for; those of owned rows were just read.
    std::vector<std::pair<T_RowKey, bool>> todo;
    for (T_ID id : ids) todo.push_back({{&def, id}, true});
    while (!todo.empty()) {
        // The entry is copied, not referenced: pop_back and the later push_back would leave a
        // reference dangling.
        auto [key, check] = todo.back();
        todo.pop_back();
        if (!seen.insert(key).second) continue;
        const auto& [d, id] = key;
        if (check) {
            int64_t there = 0;
            if (d->keyIndex < 0 || !T_RecordStore::Count(ws, *d, {{d->fields[d->keyIndex].name, id}}, there, err, 1)) return false;
            if (there == 0) continue;
        }
        out.push_back(key);
        for (const T_TableDef* other : AllTableDefs())
            for (const T_FieldDef& f : other->fields) {
                if (f.role != PX_OWNER || std::string_view(f.refTable) != d->name || other->keyIndex < 0) continue;
                // Only the key field is read, and the callback merely notes it; the walk goes on
                // once this read is over, so reads do not nest. A table with two owner fields to d
                // is read once for each, and seen drops a row found twice.
                T_Record rec(*other);
                if (!T_RecordStore::ForEach(ws, *other, {{f.name, id}}, {}, rec,
                                            [&](const T_Record& r) { todo.push_back({{other, r.GetID()}, false}); }, err,
                                            {other->fields[other->keyIndex].name}))
                    return false;
            }
        if (walked && !walked(static_cast<int64_t>(out.size()))) return false;
    }
    return true;
}

bool ALU_CollectWithOwned(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_ID>& ids, T_RecordList& out,
                          T_Error& err) {
    std::set<T_RowKey> seen;
    // Rows already in out are not walked again, so what they own is added only when it is reached
    // through another row.
    for (const auto& r : out) seen.insert({&r->Def(), r->GetID()});
    std::vector<T_RowKey> keys;
    if (!ALU_CollectKeysWithOwned(ws, def, ids, keys, seen, err)) return false;
    for (const auto& [d, id] : keys) {
        // A fresh T_Error per row tells a failed load from entries err may have held before. A
        // null record without an error is a row that has gone since its key was read, and it is
        // left out.
        T_Error e;
        auto rec = T_RecordStore::Load(ws, *d, id, e);
        if (e.HasErrors()) {
            err.Append(e);
            return false;
        }
        if (rec) out.push_back(std::move(rec));
    }
    return true;
}

// Each part starts after the last key read, which rests on the rows coming in key order. With part
// 5000, 12000 rows take reads of 5000, 5000 and 2000, and the short one ends the loop; 10000 rows
// need a third, empty read. A table without a key hands over no rows and succeeds.
bool ALU_ForEachRowInParts(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
                           const std::function<bool(const T_Record&)>& each, T_Error& err, int64_t part) {
    if (def.keyIndex < 0) return true;
    T_Record rec(def);
    T_ID after;
    for (int64_t read = part; read == part;) {
        std::vector<T_Filter> from = where;
        if (!after.IsNull()) from.push_back({def.fields[def.keyIndex].name, T_Value(after), T_Filter::Gt});
        read = 0;
        bool go = true;
        if (!T_RecordStore::ForEach(ws, def, from, {}, rec, [&](const T_Record& r) {
                ++read;
                after = r.GetID();
                // Once each has returned false, the rest of the part is still read but no longer
                // handed over.
                go = go && each(r);
            }, err, {}, part))
            return false;
        if (!go) return false;
    }
    return true;
}

bool ALU_ReadAllRows(IWorkSpace& ws, T_RecordList& out, T_Error& err) {
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        T_Error e;
        auto rows = T_RecordStore::Select(ws, *def, {}, {}, e);
        if (e.HasErrors()) {
            err.Append(e);
            return false;
        }
        for (auto& r : rows) out.push_back(std::move(r));
    }
    return true;
}

namespace {
// Whether a row of that time of change is one of the window's (a time not known is).
bool Changed(const T_ChangeWindow& window, int64_t at) {
    // Both bounds belong to the window: for 100 to 200, the times 100 and 200 are inside and 201
    // is not, while 0 counts as inside whatever the bounds.
    return at == 0 || ((!window.useFrom || at >= window.from) && (!window.useTo || at <= window.to));
}

// The owners a row names, pushed for their turn (a sibling's owner pushed again is the same turn).
void PushOwners(const T_Record& r, std::vector<T_RowKey>& owners) {
    for (int i = 0; i < r.GetFieldCount(); ++i) {
        const T_FieldDef& f = r.Def().fields[static_cast<size_t>(i)];
        if (f.role != PX_OWNER) continue;
        const T_TableDef* owner = ALU_TableOf(f.refTable);
        const T_ID id = r.GetAs<T_ID>(i);
        if (!owner || id.IsNull()) continue;
        // Comparing with the last entry alone keeps the list short for siblings read in a row;
        // repeats further apart are sorted out by taken in ALU_ChangedRowOwners.
        if (owners.empty() || owners.back() != T_RowKey{owner, id}) owners.push_back({owner, id});
    }
}
}  // namespace

bool ALU_ForEachChangedRow(IWorkSpace& ws, const T_TableDef& def, const T_ChangeWindow& window,
                           const std::function<bool(const T_Record&)>& each, T_Error& err) {
    if (def.keyIndex < 0) return true;
    std::vector<T_Filter> inside;
    if (window.useFrom) inside.push_back({kChangeColumn, window.from, T_Filter::Ge});
    if (window.useTo) inside.push_back({kChangeColumn, window.to, T_Filter::Le});
    if (!ALU_ForEachRowInParts(ws, def, inside, each, err)) return false;
    // Without a bound the first read had no condition and already gave the rows with 0 or NULL;
    // going on would hand them over twice.
    if (inside.empty()) return true;
    // A row another tool wrote carries no time (0, or NULL where it named the column): it may
    // have changed at any time and goes with every window rather than being left out. A 0 inside
    // the window came already.
    const bool zeroInside = (!window.useFrom || window.from <= 0) && (!window.useTo || window.to >= 0);
    if (!zeroInside && !ALU_ForEachRowInParts(ws, def, {{kChangeColumn, T_Value(int64_t(0))}}, each, err)) return false;
    return ALU_ForEachRowInParts(ws, def, {{kChangeColumn, T_Value()}}, each, err);
}

bool ALU_ChangedRowOwners(IWorkSpace& ws, const T_ChangeWindow& window, std::vector<T_RowKey>& owners, int64_t& changed,
                          T_Error& err) {
    std::vector<T_RowKey> todo;
    changed = 0;
    for (const T_TableDef* def : AllTableDefs())
        if (!ALU_ForEachChangedRow(ws, *def, window, [&](const T_Record& r) {
                ++changed;
                PushOwners(r, todo);
                return true;
            }, err))
            return false;
    // The owners of what changed, up to the top, so that the rows can be read where they belong;
    // an owner that changed itself came with its table.
    std::set<T_RowKey> taken;
    while (!todo.empty()) {
        const T_RowKey key = todo.back();
        todo.pop_back();
        if (taken.count(key)) continue;
        T_Error e;
        auto rec = T_RecordStore::Load(ws, *key.first, key.second, e);
        if (e.HasErrors()) {
            err.Append(e);
            return false;
        }
        // An owner that changed needs no further step: its own owners were pushed when its table
        // was read above. If only row 7 changed, owned by 3, which 1 owns, owners becomes 3, 1.
        if (!rec || Changed(window, rec->GetChangeDate())) continue;
        taken.insert(key);
        owners.push_back(key);
        PushOwners(*rec, todo);
    }
    return true;
}

bool ALU_ReadChangedRows(IWorkSpace& ws, const T_ChangeWindow& window, T_RecordList& out, T_Error& err) {
    std::vector<T_RowKey> owners;
    int64_t changed = 0;
    if (!ALU_ChangedRowOwners(ws, window, owners, changed, err)) return false;
    for (const T_TableDef* def : AllTableDefs())
        if (!ALU_ForEachChangedRow(ws, *def, window, [&](const T_Record& r) {
                // The record handed over is reused for the next row, so a copy is kept.
                out.push_back(std::make_unique<T_Record>(r));
                return true;
            }, err))
            return false;
    for (const auto& [def, id] : owners) {
        auto rec = T_RecordStore::Load(ws, *def, id, err);
        if (err.HasErrors()) return false;
        if (rec) out.push_back(std::move(rec));
    }
    return true;
}

namespace {
// The translated texts of the rows go with them: they belong to no other record. The table
// names the row by its declaration and key, not by a declared reference.
bool DeleteTranslations(IWorkSpace& ws, const T_RecordList& rows, T_Error& err) {
    const T_TableDef* texts = FindTableDef("Uebersetzung");
    if (!texts || rows.empty()) return true;
    std::vector<T_Row> any;
    // One row is enough to know whether there are texts at all; an empty table saves the deletes
    // below.
    if (!ws.Query("SELECT 1 FROM " + QuoteName(texts->table) + " LIMIT 1", {}, any, err)) return false;
    if (any.empty()) return true;
    // Grouping by table gives one delete per table instead of one per row. Rows of the text table
    // itself are left out, as they are not looked up as translated records.
    std::map<std::string_view, std::vector<T_ID>> byTable;
    for (const auto& r : rows)
        if (&r->Def() != texts && r->Def().keyIndex >= 0) byTable[r->Def().name].push_back(r->GetID());
    for (const auto& [table, ids] : byTable) {
        int64_t deleted = 0;
        if (!T_RecordStore::DeleteWhere(ws, *texts, {{"Tabelle", T_Value(T_LStringW::FromUtf8(std::string(table)))}, T_Filter::KeysOf("Datensatz", ids)},
                                        deleted, err))
            return false;
    }
    return true;
}
}  // namespace

// Rows owned by the given ones are not looked for here; a list from ALU_CollectWithOwned holds
// them too. The count n is ignored, so a key that matches nothing passes.
bool ALU_DeleteRows(IWorkSpace& ws, const T_RecordList& rows, T_Error& err) {
    for (const auto& r : rows) {
        int64_t n = 0;
        const T_TableDef& def = r->Def();
        if (def.keyIndex < 0) continue;
        if (!T_RecordStore::DeleteWhere(ws, def, {{def.fields[def.keyIndex].name, r->GetID()}}, n, err)) return false;
    }
    return DeleteTranslations(ws, rows, err);
}

// The empty condition list selects the whole table, and tables without a key are included. After a
// failure deleted holds the sum of the tables done before it.
bool ALU_DeleteAllRows(IWorkSpace& ws, int64_t& deleted, T_Error& err) {
    deleted = 0;
    for (const T_TableDef* def : AllTableDefs()) {
        int64_t n = 0;
        if (!T_RecordStore::DeleteWhere(ws, *def, {}, n, err)) return false;
        deleted += n;
    }
    return true;
}

// All keys and links are settled in memory before the first insert, so a row may point at one
// inserted after it.
bool ALU_InsertAsCopies(IWorkSpace& ws, T_RecordList& rows, T_Error& err, bool keepDates) {
    if (!ALU_RenumberAsCopies(rows, err)) return false;
    for (auto& r : rows)
        if (!(keepDates ? T_RecordStore::InsertKeepingDate(ws, *r, err) : T_RecordStore::Insert(ws, *r, err))) return false;
    return true;
}

// Two passes, because a row can point at a later one: if row 10 refers to row 20 and they get 101
// and 102, the entry for 20 must exist before row 10 is changed. Should drawing a key fail, the
// rows still have their old keys.
bool ALU_RenumberAsCopies(T_RecordList& rows, T_Error& err) {
    T_KeyMap keys;
    keys.Reserve(rows.size());
    for (auto& r : rows) {
        T_ID fresh = ALU_NewKid(err);
        if (fresh.IsNull()) return false;
        keys.Set(r->GetID(), fresh);
    }
    for (auto& r : rows) ALU_RenumberRow(*r, keys);
    return true;
}

void ALU_RenumberRow(T_Record& r, const T_KeyMap& keys) {
    const T_TableDef& def = r.Def();
    if (const T_ID own = keys.Find(r.GetID()); !own.IsNull()) r.SetID(own);
    // The row's own key was set above and is skipped here. The other fields are changed only where
    // the map has an entry for their value.
    for (int i = 0; i < r.GetFieldCount(); ++i) {
        // A key field that declares no table (a translation's record, a macro's processing
        // system) still names a row by its key: left, it would name a row that is gone.
        if (i == def.keyIndex || !(IsLink(def.fields[i]) || def.fields[i].type == T_FieldType::Id)) continue;
        if (const T_ID fresh = keys.Find(IdOf(r.Get(i))); !fresh.IsNull()) r.Set(i, fresh);
    }
}

// Works in rounds: if B's owner is missing and C belongs to B, the first round deletes B, the
// second finds and deletes C, and the third deletes nothing and ends. Clearing a reference does
// not ask for another round, since it takes no row away that others could depend on.
bool ALU_CleanInvalidRows(IWorkSpace& ws, bool clearReferences, int64_t& changed, T_Error& err) {
    changed = 0;
    for (;;) {
        std::vector<T_DanglingReference> dangling;
        if (!ALU_FindDanglingReferences(ws, dangling, err)) return false;
        bool any = false;
        for (const auto& d : dangling) {
            const T_TableDef& def = *d.table;
            if (d.field->role == PX_OWNER || d.field->role == PX_BOUND) {
                int64_t n = 0;
                if (!T_RecordStore::DeleteWhere(ws, def, {{def.fields[def.keyIndex].name, d.row}}, n, err)) return false;
                changed += n;
                // A row with two missing owners is listed twice; its second delete finds nothing
                // and does not count.
                any = any || n > 0;
            } else if (clearReferences) {
                T_Error e;
                // Loaded anew for each field, so that a second cleared reference in the same row
                // does not write back the first. A null record without an error was deleted
                // earlier in this round.
                auto rec = T_RecordStore::Load(ws, def, d.row, e);
                if (!rec) {
                    if (e.HasErrors()) {
                        err.Append(e);
                        return false;
                    }
                    continue;
                }
                int i = def.Resolve(d.field->name);
                rec->Set(i, T_ID());
                if (!T_RecordStore::Update(ws, *rec, err)) return false;
                ++changed;
            }
        }
        // Deleting an orphan may orphan its own rows: look again until nothing is deleted.
        if (!any) return true;
    }
}
