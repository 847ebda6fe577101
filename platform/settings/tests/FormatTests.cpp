/*
 * Checks how numbers are written and read back under the user's language, and what the number
 * validators accept. The language is one global setting, which both tests set before they format
 * or parse, since the decimal separator follows it. The first test switches it for each case and
 * sets German again at its end.
 */
#include "platform/settings/Validators.h"
#include "platform/framework/Settings.h"
#include <gtest/gtest.h>

TEST(NumberFormat, TheUsersLanguageDecidesTheDecimalSeparator) {
    struct Case { const wchar_t* lang; const wchar_t* text; bool ok; double value; };
    for (Case c : {Case{L"de", L"12,5", true, 12.5}, Case{L"de", L"12.5", false, 0}, Case{L"de", L" -0,25 ", true, -0.25},
                   Case{L"en", L"12.5", true, 12.5}, Case{L"en", L"12,5", false, 0}, Case{L"de", L"1,2,3", false, 0},
                   Case{L"de", L"", false, 0}, Case{L"de", L"abc", false, 0}, Case{L"de", L"1e5", false, 0},
                   Case{L"de", L",", false, 0}, Case{L"de", L"3", true, 3}}) {
        TGetSettings().SetLanguage(c.lang);
        // No case expects -99, so a parse that reports success without writing its result fails
        // the comparison below.
        double v = -99;
        EXPECT_EQ(T_TSTFormatFactory::GetMass_DoubleFormat().Parse(c.text, v), c.ok) << T_LStringW(c.text).ToUtf8();
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
        }
    }
    TGetSettings().SetLanguage(L"de");
    EXPECT_EQ(T_TSTFormatFactory::GetMass_DoubleFormat().Format(1234.5), T_LStringW(L"1234,50"));
    // Negative zero loses its sign, while -0.001 below keeps it.
    EXPECT_EQ(T_TSTFormatFactory::GetMass_DoubleFormat().Format(-0.0), T_LStringW(L"0,00"));
    // More decimals than the format's where the value holds them: shown whole, read back the same.
    EXPECT_EQ(T_TSTFormatFactory::GetMass_DoubleFormat().Format(-0.001), T_LStringW(L"-0,001"));
    EXPECT_EQ(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(0.012), T_LStringW(L"0,012"));
    EXPECT_EQ(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(3.8), T_LStringW(L"3,80"));
    // A typed number reads back as itself; a computed value's binary rest is not shown.
    for (double v : {0.012, 0.0125, 6000.25, 1e-7, 123456789.125, 1.4375, 0.0000000001}) {
        double back = 0;
        ASSERT_TRUE(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Parse(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(v), back));
        // Compared exactly, not within a tolerance: 1e-10, the smallest value here, needs ten
        // decimals to come back.
        EXPECT_EQ(back, v);
    }
    // As a double the sum is 0.30000000000000004; that rest lies beyond the ten decimals the
    // format shows at most.
    EXPECT_EQ(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(0.1 + 0.2), T_LStringW(L"0,30"));
    EXPECT_EQ(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(12.345 * 1.0000000000000002), T_LStringW(L"12,345"));
    EXPECT_EQ(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(1.0 / 3.0), T_LStringW(L"0,3333333333"));
    TGetSettings().SetLanguage(L"en");
    EXPECT_EQ(T_TSTFormatFactory::GetStangenlaenge_DoubleFormat().Format(6500), T_LStringW(L"6500.0"));
    TGetSettings().SetLanguage(L"de");
}

TEST(Validators, NumbersWithinBoundsAndWholeNumbersOnlyWhereAsked) {
    TGetSettings().SetLanguage(L"de");
    // The bounds are the ends of double's range, so only the format can refuse a text here.
    auto mass = T_TSTValidatorFactory::GetMass_DoubleValidator(-1.7976931348623157e308, 1.7976931348623157e308);
    EXPECT_TRUE(mass->IsAcceptable(L"-12,75"));
    EXPECT_FALSE(mass->IsAcceptable(L"12;5"));
    auto pct = T_TSTValidatorFactory::GetPercent_DoubleValidator(0, 100);
    EXPECT_TRUE(pct->IsAcceptable(L"100"));
    EXPECT_FALSE(pct->IsAcceptable(L"100,01"));
    auto whole = T_TSTValidatorFactory::GetIntValidator(0, 10);
    EXPECT_TRUE(whole->IsAcceptable(L"7"));
    // 7,5 lies between 0 and 10 and is refused only for its fraction; 11 is whole and refused for
    // the bound.
    EXPECT_FALSE(whole->IsAcceptable(L"7,5"));
    EXPECT_FALSE(whole->IsAcceptable(L"11"));
}
