#pragma once
#include "platform/runtime/Containers.h"
#include "platform/runtime/Id.h"

// Asks whether the records of ids are to be deleted (the question key and its caption); true on
// yes. The question names, in two groups, what the delete takes along (the rows the records own
// and the rows bound to them, by kind and how many) and what stays and only loses its reference
// to them: the user learns it before, not after.
bool ALU_FrageLoeschen(const T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel);
