#pragma once
#include "platform/widgets/Widgets.h"
#include <algorithm>
#include <tuple>
#include <vector>

// A row of the profile's finish and price-group lists with its two sort keys (upper case).
struct ALU_SortZeile {
    T_ListItem row;
    T_LStringW variante, gruppe;
};

// The rows in the order the list's sort code asks (tens: by group first, else by variant first;
// units 1: descending), appended to rows.
inline void ALU_SortiereZeilen(std::vector<ALU_SortZeile>& z, int sortierung, T_ListItemList& rows) {
    const bool nachGruppe = sortierung >= 10;
    const bool ab = sortierung % 10 == 1;
    std::stable_sort(z.begin(), z.end(), [&](const ALU_SortZeile& a, const ALU_SortZeile& b) {
        auto kleiner = [&](const ALU_SortZeile& x, const ALU_SortZeile& y) {
            return nachGruppe ? std::tie(x.gruppe, x.variante) < std::tie(y.gruppe, y.variante)
                              : std::tie(x.variante, x.gruppe) < std::tie(y.variante, y.gruppe);
        };
        return ab ? kleiner(b, a) : kleiner(a, b);
    });
    for (auto& e : z) rows.push_back(std::move(e.row));
}
