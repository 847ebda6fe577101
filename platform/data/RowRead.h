#pragma once
#include "platform/data/RecordStore.h"

// The select T_RecordStore reads records with, each row handed as the statement gives it, with
// the fields its columns fill (null: all, in order): a reader that takes a few columns of many
// rows reads them without a record in between. A value each refuses ends the read: false, with
// table, row and column named. A limit of 0 or more reads that many rows at most.
bool ALU_ReadRows(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
                  const std::vector<T_Order>& order, const std::vector<std::string>& fields,
                  const std::function<T_ReadFault(const IRowReader&, const std::vector<int>*)>& each, T_Error& err,
                  int64_t limit = -1);
