#include "platform/data/KeyMap.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

// The import's map of old keys to new ones against a node map of the same keys: keys side by
// side, keys alike in their low or high bits (which a weak hash would pile into a few slots),
// the extremes, keys given twice, and a map that grows far past its first size.

namespace {
struct T_KeyCase {
    const char* name;
    std::vector<int64_t> keys;
    size_t reserve;  // slots asked for first (0: none, the map grows from empty)
};
void PrintTo(const T_KeyCase& c, std::ostream* os) { *os << c.name; }

std::vector<int64_t> Keys(int64_t first, int64_t step, int n) {
    std::vector<int64_t> keys;
    for (int i = 0; i < n; ++i) keys.push_back(first + step * i);
    return keys;
}

std::vector<T_KeyCase> Cases() {
    std::vector<int64_t> extremes{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), -1, 1, -2, 2};
    std::vector<int64_t> twice = Keys(1000, 1, 500);
    for (int64_t k : Keys(1000, 3, 200)) twice.push_back(k);
    return {
        {"AdjacentGrowingFromEmpty", Keys(1, 1, 100000), 0},
        {"AdjacentReservedExactly", Keys(4000000001, 1, 100000), 100000},
        {"AdjacentPastWhatWasReserved", Keys(7, 1, 50000), 1000},
        {"AlikeInTheLowBits", Keys(1, int64_t(1) << 32, 20000), 0},
        {"AlikeInTheHighBits", Keys(int64_t(1) << 40, 1 << 20, 20000), 20000},
        {"Negative", Keys(-1, -7, 30000), 0},
        {"Extremes", extremes, 0},
        {"GivenTwiceTheLastCounts", twice, 0},
    };
}
class KeyMapCases : public ::testing::TestWithParam<T_KeyCase> {};
}  // namespace

TEST_P(KeyMapCases, FindsWhatANodeMapFinds) {
    const T_KeyCase& c = GetParam();
    T_KeyMap map;
    if (c.reserve) map.Reserve(c.reserve);
    const size_t first = map.Capacity();
    std::unordered_map<int64_t, int64_t> want;
    int64_t fresh = 900000000000;
    for (int64_t k : c.keys) {
        ASSERT_TRUE(map.Set(T_ID(k), T_ID(++fresh)));
        want[k] = fresh;
    }
    ASSERT_EQ(map.Size(), want.size());
    for (const auto& [from, to] : want) ASSERT_EQ(map.Find(T_ID(from)).GetValue(), to) << "key " << from;
    // Keys never given (beside and between those that were) have no new key.
    for (int64_t k : c.keys) {
        for (uint64_t u : {uint64_t(k) + 1, uint64_t(k) - 1, uint64_t(k) ^ (uint64_t(1) << 62)}) {
            const int64_t other = static_cast<int64_t>(u);
            if (other != 0 && !want.count(other)) {
                ASSERT_TRUE(map.Find(T_ID(other)).IsNull()) << "key " << other;
            }
        }
    }
    // At most five slots for four keys once it has grown; reserved, it kept to its first size.
    if (c.reserve >= c.keys.size()) {
        EXPECT_EQ(map.Capacity(), first);
    }
    EXPECT_GE(map.Capacity() * 4, map.Size() * 5);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyMapCases, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<T_KeyCase>& i) { return std::string(i.param.name); });

// Null names no row: it is never mapped, so a null link stays null whatever the map holds.
TEST(KeyMap, NullIsNeverMappedAndClearFreesTheSlots) {
    T_KeyMap map;
    EXPECT_TRUE(map.Find(T_ID()).IsNull());
    EXPECT_FALSE(map.Set(T_ID(), T_ID(5)));
    EXPECT_TRUE(map.Empty());
    ASSERT_TRUE(map.Set(T_ID(3), T_ID(4)));
    EXPECT_TRUE(map.Find(T_ID()).IsNull());
    EXPECT_EQ(map.Find(T_ID(3)).GetValue(), 4);
    map.Reserve(1000);
    EXPECT_EQ(map.Find(T_ID(3)).GetValue(), 4) << "a reserve keeps what the map holds";
    map.Clear();
    EXPECT_EQ(map.Capacity(), 0u);
    EXPECT_TRUE(map.Find(T_ID(3)).IsNull());
}
