#pragma once
#include "platform/data/TableDef.h"
#include "platform/data/WorkSpace.h"

// Creates the declared tables, or upgrades them: a column the declaration has and the table lacks
// is added with its type default (or, for a column that replaces a former one still in the table,
// with that column's values); columns the declaration no longer has are kept as they are.
// Every owner and reference column gets an index. Runs in one transaction unless one is open.
class T_SchemaRegistry {
public:
    // foundComplete: HasWork has just answered false for these declarations on this workspace,
    // so the file is not read a second time (the declarations are still checked).
    static bool RegisterTables(IWorkSpace& ws, const std::vector<const T_TableDef*>& defs, T_Error& err, bool foundComplete = false);
    // Whether RegisterTables would write anything: a table, column, index or trigger missing, or
    // rows another tool wrote still to fold. Reads the schema only; any doubt answers true.
    static bool HasWork(IWorkSpace& ws, const std::vector<const T_TableDef*>& defs);
};

// The trigger that dates a row another tool changed without setting the time of change: as SQLite
// keeps it in the schema, or with IF NOT EXISTS to create it. Empty for a table of a key alone
// and for one the product does not declare (AllTableDefs).
std::string ChangeTriggerSql(const T_TableDef& def, bool ifNotExists = false);
// The trigger that dates a row another tool inserted without a time of change, in the same two
// forms; empty for a table the product does not declare.
std::string InsertDatingSql(const T_TableDef& def, bool ifNotExists = false);
// Whether sql is one of these triggers of a declared table: the change trigger over all its
// fields or those a file of an earlier declaration had, or the insert's dating.
bool IsChangeTriggerSql(const std::string& sql);
