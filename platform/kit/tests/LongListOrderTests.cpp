// The order a long list's rows are sorted in on the reading thread is the order the whole
// comparison gives: the packed first letters only speed the sort up.
#include "platform/kit/LangeListe.h"
#include <gtest/gtest.h>
#include <string>

namespace {
std::vector<size_t> Sorted(const std::vector<std::wstring>& keys, size_t woerter) {
    auto key = [&](size_t i) { return std::wstring_view(keys[i]); };
    auto code = [](wchar_t c) { return c; };
    auto rest = [&](size_t a, size_t b) { return keys[a] != keys[b] ? keys[a] < keys[b] : a < b; };
    return woerter == 1 ? ALU_NachAnfangOrdnen<size_t, 1>(keys.size(), key, code, rest)
                        : ALU_NachAnfangOrdnen<size_t, 4>(keys.size(), key, code, rest);
}

// The same keys sorted in runs of lauf rows as they come, the runs merged.
std::vector<size_t> InLaeufen(const std::vector<std::wstring>& keys, size_t lauf) {
    auto key = [&](size_t i) { return std::wstring_view(keys[i]); };
    auto code = [](wchar_t c) { return c; };
    auto rest = [&](size_t a, size_t b) { return keys[a] != keys[b] ? keys[a] < keys[b] : a < b; };
    T_ALU_Laeufe<size_t, 1> laeufe;
    for (size_t von = 0; von < keys.size(); von += lauf) laeufe.Lauf(von, std::min(keys.size(), von + lauf), key, code, rest);
    return laeufe.Ordnung(rest);
}
}  // namespace

TEST(LongListOrder, ThePackedLettersGiveTheWholeComparisonsOrder) {
    const struct {
        const char* what;
        std::vector<std::wstring> keys;
    } cases[] = {
        {"plain names", {L"GL-24", L"AT65-100", L"GL-20", L"AT65-100", L""}},
        {"alike beyond the packed letters", {L"ABCDEFGHZ", L"ABCDEFGHA", L"ABCD", L"ABCDEFGH"}},
        // Letters above U+FFFF do not fit the packed part: what follows them must not decide.
        {"letters above U+FFFF", {L"A\U00010000B", L"A\U0010FFFFA", L"A\U0000FFFFC", L"A\U00010000A"}},
        // Runs of one, two and three rows merged: an odd run left over, equal keys across runs.
        {"merged runs", {L"M", L"B", L"Z", L"B", L"A", L"M", L"C", L"B"}},
    };
    for (const auto& c : cases)
        for (size_t woerter : {1, 4}) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << woerter * 4 << " letters packed");
            std::vector<size_t> expected(c.keys.size());
            for (size_t i = 0; i < expected.size(); ++i) expected[i] = i;
            std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) { return c.keys[a] < c.keys[b]; });
            EXPECT_EQ(Sorted(c.keys, woerter), expected);
            if (woerter == 1) {
                for (size_t lauf : {1, 2, 3}) EXPECT_EQ(InLaeufen(c.keys, lauf), expected) << "in runs of " << lauf;
            }
        }
}
