#pragma once
#include "platform/runtime/Containers.h"
#include "platform/runtime/Id.h"

struct T_ALU_LoeschUmfang;

// Asks whether the records of ids are to be deleted (the question key and its caption); true on
// yes. The question names, in two groups, what the delete takes along (the rows the records own
// and the rows bound to them, by kind and how many) and what stays and only loses its reference
// to them: the user learns it before, not after.
bool ALU_FrageLoeschen(const T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel);
// Before a save that deletes rows the user took out of a list (umfang: what the write deletes,
// T_ModelParts::LoeschUmfang): when that reaches beyond what the rows own, the save asks first,
// in the delete question's two groups; true on yes, and without a question when it reaches no
// further. No: nothing is to be written, the page keeps its change.
bool ALU_FrageSpeichernLoeschen(const T_ALU_LoeschUmfang& umfang, const wchar_t* titel = nullptr);
