/*
 * Checks that PX_SLOTS gives each handler named after the first argument its place in the list,
 * counted from zero, and that the presses arrive in the order of the calls.
 */
#include "platform/kit/Named.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
// A row of like buttons, each handing its number on.
struct T_Knopfreihe {
    std::vector<int> gedrueckt;
    void Gedrueckt(int nummer) { gedrueckt.push_back(nummer); }
    PX_SLOTS(Gedrueckt, OnKnopf0, OnKnopf1, OnKnopf2, OnKnopf3, OnKnopf4, OnKnopf5, OnKnopf6, OnKnopf7, OnKnopf8, OnKnopf9, OnKnopf10, OnKnopf11)
};
}  // namespace

TEST(NamedSlots, EachHandlerHandsItsOwnNumberCountingFromZero) {
    T_Knopfreihe r;
    r.OnKnopf0();
    r.OnKnopf7();
    r.OnKnopf11();
    r.OnKnopf1();
    EXPECT_EQ(r.gedrueckt, (std::vector<int>{0, 7, 11, 1}));
}
