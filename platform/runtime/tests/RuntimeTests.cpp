/*
 * Checks strings, archives, error logs, class macros and the singleton manager through their
 * public calls. Most tests build their own objects; the singleton manager and the memory block
 * count are shared by the whole process. The tests therefore empty the manager before they end and
 * compare block counts with a value taken at the start.
 */
#include "platform/runtime/Archive.h"
#include "platform/runtime/ClassIdentity.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SingletonManager.h"
#include "platform/runtime/String.h"
#include <gtest/gtest.h>

TEST(String, Utf8RoundTripKeepsEveryCodePoint) {
    // The samples cover UTF-8 lengths from one byte ("abc") to four (the musical clef), with the
    // empty string as the edge case.
    for (std::string s : {"", "abc", "Größe Maß Ärger", "€ 12,50", "𝄞 music", "a'b;\"c"}) {
        T_LStringW w = T_LStringW::FromUtf8(s);
        EXPECT_EQ(w.ToUtf8(), s);
    }
    // Two bytes in UTF-8, one unit in the wide string.
    EXPECT_EQ(T_LStringW::FromUtf8("Ä").size(), 1u);
}

TEST(String, BrokenUtf8BecomesReplacementCharacters) {
    // C3 announces one more byte, but the text ends: the lone lead byte becomes one U+FFFD and the
    // "a" before it survives. The explicit length fixes the input at two bytes.
    T_LStringW w = T_LStringW::FromUtf8(std::string("a\xC3", 2));
    EXPECT_EQ(w, T_LStringW(L"a\uFFFD"));
    // FF and FE cannot start a sequence, so each is replaced on its own and reading resumes at the
    // next byte, which keeps the "z".
    EXPECT_EQ(T_LStringW::FromUtf8("\xFF\xFEz"), T_LStringW(L"\uFFFD\uFFFDz"));
}

TEST(String, GermanCaseFoldingKeepsSharpS) {
    struct Case { const wchar_t* in; const wchar_t* upper; };
    for (Case c : {Case{L"größe", L"GRÖßE"}, Case{L"äöü", L"ÄÖÜ"}, Case{L"Profil-1a", L"PROFIL-1A"}})
        EXPECT_EQ(T_LStringW(c.in).Upper(), T_LStringW(c.upper));
    // Both sides become "STRAßE", since ß is its own capital here. "Maße" therefore stays four
    // letters long and cannot equal the five of "Masse".
    EXPECT_TRUE(T_LStringW(L"Straße").EqualsNoCase(L"STRAßE"));
    EXPECT_FALSE(T_LStringW(L"Masse").EqualsNoCase(L"Maße"));
}

// What a terminal shows: plain text as it is, control characters (line feeds only when asked)
// and the line and paragraph separators escaped.
TEST(String, ToTerminalEscapesOnlyWhatATerminalWouldObey) {
    struct Case { const wchar_t* text; bool keepNewlines; const char* shown; };
    // The expected texts show both escape forms: codes below 0x100 become \x and two hex digits,
    // as 0x85 does, while U+2028 needs the braced form. keepNewlines spares the line feed alone,
    // so ESC is escaped even when it is set.
    const Case cases[] = {
        {L"HERSTELLER7", false, "HERSTELLER7"},
        {L"Fenster \u00fc\u00df \u20ac", false, "Fenster \xc3\xbc\xc3\x9f \xe2\x82\xac"},
        {L"", false, ""},
        {L"a\nb", false, "a\\x0Ab"},
        {L"a\nb", true, "a\nb"},
        {L"\x1b[31mrot", true, "\\x1B[31mrot"},
        {L"x\u0085y\u2028z", false, "x\\x85y\\u{2028}z"},
        {L"ende\x7f", false, "ende\\x7F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(T_LStringW(c.text).ToTerminal(c.keepNewlines), c.shown) << T_LStringW(c.text).ToUtf8();
}

TEST(String, ToIntRejectsAnythingButAWholeNumber) {
    long long v = 7;
    // Blanks around the number are trimmed before the sign is read.
    EXPECT_TRUE(T_LStringW(L" -42 ").ToInt(v));
    EXPECT_EQ(v, -42);
    // The last text has twenty nines. After eighteen of them the value is 999999999999999999,
    // above the limit of 922337203685477579 for adding another 9, so ToInt stops before the
    // multiplication can overflow.
    for (const wchar_t* bad : {L"", L"4x", L"-", L"1.5", L"99999999999999999999"}) {
        // Set again for each text, so a value written by a failing call would show.
        v = 7;
        EXPECT_FALSE(T_LStringW(bad).ToInt(v)) << T_LStringW(bad).ToUtf8();
        EXPECT_EQ(v, 7);
    }
}

TEST(Archive, TypedValuesRoundTripAndWrongTypesFail) {
    T_Archive a;
    a.WriteInt32(-5);
    a.WriteString(L"Größe;'x'");
    a.WriteDouble(2.5);
    a.WriteBool(true);
    a.WriteBlob({1, 2, 3});
    a.WriteId(T_ID(1000001));
    EXPECT_GT(a.GetSize(), 0);

    // A second archive built from the bytes alone proves that they carry all that reading needs.
    // The reads must follow the order of the writes.
    T_Archive b(a.GetBytes());
    int32_t i = 0;
    T_LStringW s;
    double d = 0;
    bool f = false;
    std::vector<uint8_t> blob;
    T_ID id;
    ASSERT_TRUE(b.ReadInt32(i));
    ASSERT_TRUE(b.ReadString(s));
    ASSERT_TRUE(b.ReadDouble(d));
    ASSERT_TRUE(b.ReadBool(f));
    ASSERT_TRUE(b.ReadBlob(blob));
    ASSERT_TRUE(b.ReadId(id));
    EXPECT_EQ(i, -5);
    EXPECT_EQ(s, T_LStringW(L"Größe;'x'"));
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(f);
    EXPECT_EQ(blob, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(id, T_ID(1000001));
    EXPECT_TRUE(b.AtEnd());

    // Back at the start, the next value is the int32 again; asking for a string there must fail
    // and leave the archive marked as not OK.
    b.Rewind();
    T_LStringW wrong;
    EXPECT_FALSE(b.ReadString(wrong));  // an int stands first
    EXPECT_FALSE(b.IsOk());
}

TEST(Archive, TruncatedArchiveFailsInsteadOfReadingPastTheEnd) {
    T_Archive a;
    a.WriteString(L"long enough text");
    std::vector<uint8_t> bytes = a.GetBytes();
    // Three bytes fewer cut into the only value, so the read has to notice the missing end.
    bytes.resize(bytes.size() - 3);
    T_Archive b(bytes);
    T_LStringW s;
    EXPECT_FALSE(b.ReadString(s));
}

TEST(Error, CollectingModeKeepsEntriesOtherwiseTheActiveLogGetsThem) {
    T_ErrorLog outer, inner;
    // The cookie makes a log the active one for its scope. c2 puts inner on top of outer, and when
    // the block ends outer is active again, as the last part of the test shows.
    T_ErrorHandlerCookie c1(outer);
    {
        T_ErrorHandlerCookie c2(inner);
        T_Error direct;
        // With collecting mode off, the entry goes to the active log at once; only inner may have
        // it.
        direct.MitSammelModus(false);
        direct.AddTailErrKey(L"KEY_A", L"1");
        EXPECT_EQ(inner.GetEntries().size(), 1u);
        EXPECT_TRUE(outer.GetEntries().empty());
    }
    // Collecting is the mode a new T_Error starts in: both entries stay in the object and outer
    // remains empty.
    T_Error collected;
    collected.AddTailError(L"first");
    collected.AddTailDetailError(L"second", L"why");
    EXPECT_EQ(collected.GetCount(), 2);
    EXPECT_TRUE(outer.GetEntries().empty());
    T_Error direct;
    direct.MitSammelModus(false);
    direct.AddTailError(L"to outer");
    ASSERT_EQ(outer.GetEntries().size(), 1u);
    EXPECT_EQ(outer.GetEntries()[0].text, T_LStringW(L"to outer"));
}

namespace {
// A base and a derived class using the two macro forms, so that names can be asked through a base
// pointer.
class T_Base_Sample {
    PX_CLASS_ROOT(T_Base_Sample)
public:
    virtual ~T_Base_Sample() = default;
};
class T_Derived_Sample : public T_Base_Sample {
    PX_CLASS(T_Derived_Sample)
public:
    int value = 3;
};
}

TEST(ClassIdentity, NamesAndAllocationComeFromTheMacro) {
    // Only the difference counts, as other blocks may be in use already.
    size_t before = GetMemoryBlocksInUse();
    std::unique_ptr<T_Base_Sample> p(new T_Derived_Sample);
    EXPECT_EQ(GetMemoryBlocksInUse(), before + 1);
    // The static type is the base, so the derived name shows that the call is virtual.
    EXPECT_EQ(p->ClassName(), T_LStringW(L"T_Derived_Sample"));
    EXPECT_EQ(p->LowerClassName(), T_LStringW(L"t_derived_sample"));
    EXPECT_EQ(T_Derived_Sample::StaticClassString(), T_LStringW(L"T_Derived_Sample"));
    // Deleting through the base pointer must give the block back to the same counter that new
    // raised.
    p.reset();
    EXPECT_EQ(GetMemoryBlocksInUse(), before);
}

TEST(SingletonManager, OneObjectPerModuleAndKeyFreedWithItsModule) {
    // Raises alive when built and lowers it when destroyed, so the number tells how many objects
    // the manager holds.
    struct Counter { int* alive; explicit Counter(int* a) : alive(a) { ++*alive; } ~Counter() { --*alive; } };
    int alive = 0;
    auto& m = T_SingletonManager::Get();
    Counter& a = m.Obtain<Counter>(L"mod", L"k", [&] { return std::make_unique<Counter>(&alive); });
    // The key is taken, so make is not called and the first object comes back.
    Counter& b = m.Obtain<Counter>(L"mod", L"k", [&] { return std::make_unique<Counter>(&alive); });
    EXPECT_EQ(&a, &b);
    // The same key under another module is a separate object, hence two alive.
    m.Obtain<Counter>(L"other", L"k", [&] { return std::make_unique<Counter>(&alive); });
    EXPECT_EQ(alive, 2);
    // From here on a and b refer to a freed object.
    m.ReleaseModule(L"mod");
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(m.Contains(L"mod", L"k"));
    // Needed before the test ends: a Counter left in the manager would later write to alive after
    // that local is gone.
    m.ReleaseAll();
    EXPECT_EQ(alive, 0);
}

// An object is freed before its module ends when it is unregistered, and can be made again.
TEST(SingletonManager, UnregisteredObjectIsFreedAndMadeAnewOnTheNextCall) {
    struct Counter { int* alive; explicit Counter(int* a) : alive(a) { ++*alive; } ~Counter() { --*alive; } };
    int alive = 0, made = 0;
    auto& m = T_SingletonManager::Get();
    auto make = [&] { ++made; return std::make_unique<Counter>(&alive); };
    m.Obtain<Counter>(L"mod", L"k", make);
    m.Obtain<Counter>(L"mod", L"other", make);
    EXPECT_TRUE(m.UnRegisterSingleton(L"mod", L"k"));
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(m.Contains(L"mod", L"k"));
    // The entry is gone, so a second call finds nothing to free.
    EXPECT_FALSE(m.UnRegisterSingleton(L"mod", L"k"));
    m.Obtain<Counter>(L"mod", L"k", make);
    // Made for "k", for "other", and for "k" again after its removal.
    EXPECT_EQ(made, 3);
    m.ReleaseAll();
    EXPECT_EQ(alive, 0);
}
