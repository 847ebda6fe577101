#pragma once
#include "platform/runtime/Containers.h"
#include "platform/runtime/Id.h"

// Asks whether the records of ids are to be deleted (the question key and its caption); true on
// yes. When other rows use them, the question names what uses them and how many, as the delete
// clears those references: the user learns it before, not after.
bool ALU_FrageLoeschen(const T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel);
