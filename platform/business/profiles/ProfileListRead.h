#pragma once
#include "platform/business/shell/MainModel.h"

// Whether a group has grenze profiles of a kind (any kind outside 1-8) or more, counted up to
// that many only: whether a list is long is known without a look at all its rows.
bool ALU_ProfileMindestens(IWorkSpace& ws, const T_ID& gruppe, int profilArt, int64_t grenze, bool& mindestens, T_Error& err);

// Every profile of the group's kind in the list's order (short names without regard to case,
// then as stored, then by key) as the folded short name's index gives them, nothing sorted; the
// texts as stored (UTF-8), for the caller to decode where it keeps them. A file without the
// folded column gives them by the stored text. Callable from any thread.
using T_ProfilZeileUtf8 = std::function<void(const T_ID& id, std::string_view kurz, std::string_view bez, int aktiv)>;
bool ALU_LiesProfileGeordnet(IWorkSpace& ws, const T_ID& gruppe, int profilArt, const T_ProfilZeileUtf8& each, T_Error& err);
