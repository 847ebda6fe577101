#pragma once
#include "platform/business/common/ModelParts.h"

// A delete of selected records of one table of which some are held by rows that stay
// (ALU_RegisterHaelt): those stay, the others still go. gehen: the keys that go, in the order
// given (all of them when none is held; none when every one is), with their names where some
// stay; bleiben: the held records, each with its name and the rows that hold it; umfang: what
// the delete of gehen does (that of every key when none goes, its haelt naming why).
struct T_ALU_Bleibt {
    T_ID id;
    T_LStringW name;
    std::vector<T_ALU_Verwendung> von;
};
struct T_ALU_LoeschAuswahl {
    std::vector<T_ID> gehen;
    std::vector<T_LStringW> gehenNamen;
    std::vector<T_ALU_Bleibt> bleiben;
    T_ALU_LoeschUmfang umfang;
};
bool ALU_LoeschAuswahl(IWorkSpace& ws, const std::vector<T_ID>& ids, T_ALU_LoeschAuswahl& out, T_Error& err);
