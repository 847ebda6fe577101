#pragma once
#include "platform/runtime/Error.h"
#include <string>
#include <vector>

struct sqlite3;

// Our own databases carry this application id and a schema version in their header.
constexpr int kPexumApplicationId = 0x5058554D;  // "PXUM"
constexpr int kPexumSchemaVersion = 1;

// Keys start above the small numbers some lists use as markers; the sequence stops well before
// 2^63, so that a reservation never overflows.
constexpr long long kFirstKey = 1000001;
constexpr long long kLastSequenceValue = 0x7fffffffffffffffLL - (1LL << 32);

// Every database file is untrusted until checked: a new or empty file becomes ours; a file of
// ours (or of an older version without the id, holding our tables) must be undamaged, not newer
// than we are, and hold no views, triggers, virtual tables or computed columns that reading
// would run. The check itself runs on a bounded budget. False with the reason in err.
// everyPage false leaves out the walk over every page (a file this process holds open and has
// checked already, a file closed cleanly, or one walked in the background afterwards); the walk
// still runs here when the open is about to write the file (an older file stamped with the id, a
// file not yet in write-ahead mode). walked, where given, says whether it ran.
bool ALU_CheckDatabase(sqlite3* db, const T_LStringW& path, bool readOnly, T_Error& err, bool everyPage = true,
                       bool* walked = nullptr);
// The walk over every page alone, on its own budget; false with the reason in err.
bool ALU_WalkEveryPage(sqlite3* db, const T_LStringW& path, T_Error& err);

// The tables every catalogue and every data package of ours holds, whatever version wrote it.
const std::vector<std::string>& ALU_TablesEveryCatalogueHolds();

// Limits every connection to an opened file keeps (statement and value sizes, no attached files, no extensions).
void ALU_LimitConnection(sqlite3* db);

// The error of a failed SQLite call as the user sees it (a text key by kind; the statement and
// SQLite's own text go to the log). db, where given, tells a full disk by the system's error
// where SQLite reports only an I/O error, and which file's disk it is.
void ALU_AddSqliteError(int rc, const char* message, const std::string& sql, T_Error& err, sqlite3* db = nullptr);
