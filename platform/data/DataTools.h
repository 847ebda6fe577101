#pragma once
#include "platform/data/KeyMap.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/data/Record.h"
#include "platform/data/RecordStore.h"
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// Whole-database tools over the declared tables: copies, checks and bulk operations that work
// on whatever tables AllTableDefs() holds, without code per table.

using T_RecordList = std::vector<std::unique_ptr<T_Record>>;

// Told the pages of a copy done and their total; its false ends the copy.
using T_CopyProgress = std::function<bool(int64_t done, int64_t total)>;
// Copies the workspace's database into target through SQLite's backup API. The target is
// written beside and moved into place, so a failed backup leaves an older file intact. Without
// replace a file of that name is never replaced: the backup fails instead. Under a Cancel of
// this thread or with copied the copy goes in parts of a few hundred pages, the workspace held
// for a part at a time; copied's false ends it (false, err empty), nothing left beside target.
bool ALU_BackupDatabase(IWorkSpace& ws, const T_LStringW& target, T_Error& err, bool replace = true,
                        const T_CopyProgress& copied = {});

// Opens a private copy (at copyPath, made through the backup API) of a database file and brings
// its declared tables up to date; the file itself is only read. Fails with
// "TST_KEINE_STAMMDATENDATEI" when the file holds none of the declared tables. held, where
// given, gets the names of the tables the file itself holds (before they are brought up to date).
std::unique_ptr<T_SqliteWorkSpace> ALU_OpenDatabaseCopy(const T_LStringW& file, const T_LStringW& copyPath, T_Error& err,
                                                        std::set<std::string>* held = nullptr);

// The mark a finished first start leaves in the file it made (the table PX_FIRST_START, one
// row with the time): a catalogue without a row is then one the user emptied, never a first
// start to make again. A table the mark is missing from, or a failed read, is no mark.
bool ALU_FirstStartFinished(IWorkSpace& ws, bool& finished, T_Error& err);
bool ALU_MarkFirstStartFinished(IWorkSpace& ws, T_Error& err);

// Work tables of tools (not declared master data). Names are letters, digits and '_' only.
bool ALU_TableExists(IWorkSpace& ws, const std::string& table, bool& exists, T_Error& err);
bool ALU_CreateWorkTable(IWorkSpace& ws, const std::string& table, const std::vector<std::string>& columns, T_Error& err);
bool ALU_DropTable(IWorkSpace& ws, const std::string& table, T_Error& err);

// An owner or reference field whose target row is missing.
struct T_DanglingReference {
    const T_TableDef* table;
    T_ID row;
    const T_FieldDef* field;
    T_ID target;
};
bool ALU_FindDanglingReferences(IWorkSpace& ws, std::vector<T_DanglingReference>& out, T_Error& err);

// The rows with these keys and every row they own, directly or further down (owner fields).
bool ALU_CollectWithOwned(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_ID>& ids, T_RecordList& out,
                          T_Error& err);
// A row by its table and key.
using T_RowKey = std::pair<const T_TableDef*, T_ID>;
// The keys of those rows in the order ALU_CollectWithOwned reads them, no row held: a package of
// a whole catalogue reads its rows one at a time. seen: the keys taken already (a row in it is
// left out); the new ones are added. walked is told how many keys out holds after each row walked
// (a catalogue's walk takes seconds); its false ends the walk (false, err empty).
bool ALU_CollectKeysWithOwned(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_ID>& ids, std::vector<T_RowKey>& out,
                              std::set<T_RowKey>& seen, T_Error& err, const std::function<bool(int64_t)>& walked = {});
// The rows of def the conditions select, in key order, read a part of rows at a time into one
// record and handed to each; each's false ends the read (false, err empty).
bool ALU_ForEachRowInParts(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
                           const std::function<bool(const T_Record&)>& each, T_Error& err, int64_t part = 5000);
// The rows of one owner in a declared table R, as plain records.
template <class R, class Field>
T_RecordList ALU_RowsOfOwner(IWorkSpace& ws, Field owner, const T_ID& id, T_Error& err) {
    T_RecordList out;
    for (auto& r : T_RecordStore::SelectAs<R>(ws, {{owner, id}}, {}, err)) out.push_back(std::move(r));
    return out;
}
// Every row of every declared table.
bool ALU_ReadAllRows(IWorkSpace& ws, T_RecordList& out, T_Error& err);
// A window of times of change (seconds since 1970, UTC), each bound counting only when used; the
// bounds belong to it.
struct T_ChangeWindow {
    bool useFrom = false, useTo = false;
    int64_t from = 0, to = 0;
};
// The rows of every declared table changed inside the window, rows of an unknown time of change
// (written by another tool), and the owners of all these up to the top, each row once.
bool ALU_ReadChangedRows(IWorkSpace& ws, const T_ChangeWindow& window, T_RecordList& out, T_Error& err);
// The same a row at a time. The changed rows of one table as ALU_ReadChangedRows orders them:
// those inside the window in key order, then those of an unknown time; each's false ends the
// read (false, err empty).
bool ALU_ForEachChangedRow(IWorkSpace& ws, const T_TableDef& def, const T_ChangeWindow& window,
                           const std::function<bool(const T_Record&)>& each, T_Error& err);
// The owners that come after all tables' changed rows, in their order, by key (the changed rows
// read once for them, none held); changed: how many changed rows there are.
bool ALU_ChangedRowOwners(IWorkSpace& ws, const T_ChangeWindow& window, std::vector<T_RowKey>& owners, int64_t& changed,
                          T_Error& err);
// Deletes the rows by their keys, with their translated texts; rows already gone are no error.
bool ALU_DeleteRows(IWorkSpace& ws, const T_RecordList& rows, T_Error& err);
bool ALU_DeleteAllRows(IWorkSpace& ws, int64_t& deleted, T_Error& err);
// Gives every row a new key, points owner and reference fields among the rows at the new keys
// (fields pointing elsewhere keep their value) and inserts them. keepDates: each row keeps the
// time of change it was read with (a whole import), else it is changed now (a copy made here).
bool ALU_InsertAsCopies(IWorkSpace& ws, T_RecordList& rows, T_Error& err, bool keepDates = false);
// The first half of that, nothing written: the new keys, and the links among the rows pointed at them.
bool ALU_RenumberAsCopies(T_RecordList& rows, T_Error& err);
// One row pointed at new keys: its own and every link whose key the map holds, also a key
// field that declares no table (a translation's record, a macro's processing system) (an import
// that hands its rows in parts draws the keys of all of them first).
void ALU_RenumberRow(T_Record& r, const T_KeyMap& keys);
// Deletes rows whose owner is missing, until none is left; with clearReferences also empties
// reference fields whose target is missing. changed: rows deleted or cleared.
bool ALU_CleanInvalidRows(IWorkSpace& ws, bool clearReferences, int64_t& changed, T_Error& err);
// The declared table of a logical name, or null.
const T_TableDef* ALU_TableOf(const char* logicalName);
