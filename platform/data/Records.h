#pragma once
// The record classes and business objects of every table in tables/AllTables.def.
#include "platform/data/DeclareRecords.h"

#define PX_TABLES_FILE "platform/data/tables/AllTables.def"
#include "platform/data/DeclareRecords.inc"
#undef PX_TABLES_FILE
