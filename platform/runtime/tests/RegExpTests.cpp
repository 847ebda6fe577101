/*
 * Checks T_RegExp by the position Match returns: ordinary patterns, patterns that fail to compile,
 * and one that exhausts the step limit. The last two must end as literal text, which the tests
 * confirm through IsLiteral and through matches that only a literal reading can give.
 */
#include "platform/runtime/RegExp.h"
#include <gtest/gtest.h>
#include <chrono>

TEST(RegExp, FindsPatternsAnywhereFoldingCaseAndEmptyMatchesEverything) {
    struct Case { const wchar_t* pattern; const wchar_t* text; int pos; };
    // Positions count from zero: in "PR-4712" the text "12" starts at 5. Case folding does not
    // equate ß with SS, hence -1 for "straße".
    for (Case c : {Case{L"", L"anything", 0}, Case{L"12", L"PR-4712", 5}, Case{L"^PR", L"pr-4712", 0},
                   Case{L"^PR", L"XPR", -1}, Case{L"4[0-9]{3}$", L"PR-4712", 3}, Case{L"ÄU", L"Bäume", 1},
                   Case{L"straße", L"STRASSE", -1}, Case{L"b.r", L"Fbar", 1}}) {
        EXPECT_EQ(T_RegExp(c.pattern).Match(c.text), c.pos) << T_LStringW(c.pattern).ToUtf8();
    }
    EXPECT_EQ(T_RegExp(L"^pr", true).Match(L"PR-1"), -1) << "case-sensitive on request";
    EXPECT_EQ(T_RegExp(L"PR", false, false).Match(L"PR-1"), -1) << "whole-text match on request";
    EXPECT_EQ(T_RegExp(L"PR-.", false, false).Match(L"pr-1"), 0);
}

TEST(RegExp, APatternThatDoesNotCompileMatchesAsLiteralText) {
    for (const wchar_t* bad : {L"(", L"[a-", L"*", L"a{2,1}", L"\\", L"(?<", L"x)"}) {
        T_RegExp re(bad);
        EXPECT_TRUE(re.IsLiteral()) << T_LStringW(bad).ToUtf8();
        // Two letters stand before the pattern, so a literal match is found at 2.
        EXPECT_EQ(re.Match(T_LStringW(L"ab") + bad + L"cd"), 2) << T_LStringW(bad).ToUtf8();
        EXPECT_EQ(re.Match(L"abcd"), -1);
    }
    EXPECT_FALSE(T_RegExp(L"a(b)").IsLiteral());
}

TEST(RegExp, PathologicalPatternsAndBadTextNeitherHangNorCrash) {
    // Nested repeats can split forty letters in a huge number of ways, and the final "!" makes
    // each attempt fail at the $.
    T_RegExp re(L"(a+)+$");
    T_LStringW evil(40, L'a');
    evil += L'!';
    auto start = std::chrono::steady_clock::now();
    // Only the first round should use up the steps; the later ones search for literal text, which
    // keeps the loop inside the two seconds.
    for (int i = 0; i < 2000; ++i) EXPECT_LT(re.Match(evil), 0);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_TRUE(re.IsLiteral()) << "after exhausting its steps the pattern is taken as text";
    EXPECT_EQ(re.Match(L"x(a+)+$y"), 1);

    // Lone surrogates and code points past Unicode are refused as text, not trusted.
    T_LStringW odd;
    odd += static_cast<wchar_t>(0xD800);
    odd += static_cast<wchar_t>(0x110000);
    EXPECT_EQ(T_RegExp(L"a").Match(odd), -1);
    EXPECT_EQ(T_RegExp(L"").Match(odd), 0);
    // The copy has matched nothing itself, so its literal state must come from the source object.
    T_RegExp copy = re;
    EXPECT_TRUE(copy.IsLiteral());
    EXPECT_EQ(copy.GetPattern(), re.GetPattern());
}
