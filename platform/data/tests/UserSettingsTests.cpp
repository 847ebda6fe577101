/*
 * Exercises the settings store, which keeps one archive for each pair of section and key in a
 * file. Archives are written, read back after reopening and compared byte by byte; absent and
 * removed entries must be told apart from stored empty ones.
 */
#include "platform/data/UserSettingsStore.h"
#include "TestDb.h"

namespace {
T_Archive Layout(int32_t width, const char* title) {
    T_Archive a;
    a.WriteInt32(width);
    a.WriteString(W(title));
    // The leading zero byte would cut the data short if it were handled as a C string on the way.
    a.WriteBlob({0, 1, 2});
    return a;
}

std::unique_ptr<T_UserSettingsStore> OpenStore(const T_LStringW& path) {
    T_Error err;
    auto store = T_UserSettingsStore::Open(path, err);
    EXPECT_TRUE(store) << Describe(err);
    return store;
}
}

TEST(UserSettingsStore, KeepsOneArchivePerSectionAndKeyAcrossReopening) {
    T_TempDir dir;
    // The temporary folder starts empty, so opening this path also requires the two folders above
    // the file to be created.
    const T_LStringW path = dir.File("config/pexum/settings.db");
    {
        auto store = OpenStore(path);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->Write(W("Profile"), W("Spalten"), Layout(120, "Breite")));
        EXPECT_TRUE(store->Write(W("Profile"), W("Spalten"), Layout(240, "Größe")));  // replaces
        EXPECT_TRUE(store->Write(W("Profile"), W("Filter"), Layout(1, "'); DROP TABLE USER_SETTINGS;--")));
        // Shares its key with the Profile entry, so the section must count too. An empty archive
        // is still an entry, and reading it has to succeed.
        EXPECT_TRUE(store->Write(W("Serien"), W("Spalten"), T_Archive()));
    }
    auto store = OpenStore(path);
    ASSERT_TRUE(store);
    const struct {
        const char* section;
        const char* key;
        T_Archive expected;
    } cases[] = {
        {"Profile", "Spalten", Layout(240, "Größe")},
        {"Profile", "Filter", Layout(1, "'); DROP TABLE USER_SETTINGS;--")},
        {"Serien", "Spalten", T_Archive()},
    };
    for (const auto& c : cases) {
        T_Archive out;
        // Starts with content so that a Read which appends, or leaves the archive alone, shows up;
        // the empty entry would otherwise pass unnoticed.
        out.WriteInt32(-1);
        ASSERT_TRUE(store->Read(W(c.section), W(c.key), out)) << c.section << "/" << c.key;
        EXPECT_EQ(out.GetBytes(), c.expected.GetBytes()) << c.section << "/" << c.key;
    }
    T_Archive first;
    ASSERT_TRUE(store->Read(W("Profile"), W("Spalten"), first));
    int32_t width = 0;
    T_LStringW title;
    // Values come out in the order Layout wrote them: width, then title. The blob after them stays
    // unread.
    EXPECT_TRUE(first.ReadInt32(width) && first.ReadString(title));
    EXPECT_EQ(width, 240);
    EXPECT_EQ(title, W("Größe"));
}

TEST(UserSettingsStore, MissingAndRemovedEntriesReadAsAbsent) {
    T_TempDir dir;
    auto store = OpenStore(dir.File("settings.db"));
    ASSERT_TRUE(store);
    // Filled beforehand to show that a failed Read leaves the caller's archive as it was.
    T_Archive untouched = Layout(5, "bleibt");
    EXPECT_FALSE(store->Read(W("Profile"), W("fehlt"), untouched));
    EXPECT_EQ(untouched.GetBytes(), Layout(5, "bleibt").GetBytes());

    ASSERT_TRUE(store->Write(W("Profile"), W("Spalten"), Layout(1, "x")));
    ASSERT_TRUE(store->Write(W("Profile"), W("Andere"), Layout(2, "y")));
    EXPECT_TRUE(store->Remove(W("Profile"), W("Spalten")));
    // Nothing is left to remove the second time, which is reported as false. The neighbouring key
    // in the same section must survive, as the last Read shows.
    EXPECT_FALSE(store->Remove(W("Profile"), W("Spalten")));
    T_Archive out;
    EXPECT_FALSE(store->Read(W("Profile"), W("Spalten"), out));
    EXPECT_TRUE(store->Read(W("Profile"), W("Andere"), out));
}
