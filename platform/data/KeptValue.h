#pragma once
#include "platform/data/TableDef.h"
#include <string>

// The value an update writes into a column from its parameter mark: a column left NULL (another
// tool, older data) that is given its type's default, which is what a read of it gives, stays
// NULL. A dialog confirmed untouched so writes nothing: neither the value nor the time moves.
std::string KeptValueSql(const T_FieldDef& field, const std::string& mark);
