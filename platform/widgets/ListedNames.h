#pragma once
#include "platform/runtime/String.h"
#include <cstddef>
#include <vector>

// Names for a message: the first shown of them, one a line (or between), and "… and N more" for
// the rest, so that a box fits the screen however many there are.
inline constexpr size_t kListedNames = 8;
T_LStringW ListedNames(const std::vector<T_LStringW>& names, const T_LStringW& between = L"\n", size_t shown = kListedNames);
