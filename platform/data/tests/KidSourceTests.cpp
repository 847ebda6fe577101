#include "TestDb.h"
#include <set>

TEST(DbKidSource, KeysStartAboveAMillionAndNeverRepeatAcrossReopening) {
    T_TempDir dir;
    std::set<int64_t> seen;
    for (int session = 0; session < 3; ++session) {
        auto ws = OpenWorkSpace(dir.File("tenant.db"));
        T_DbKidSource source(*ws, 10);
        for (int i = 0; i < 25; ++i) {
            T_ID id = source.NextKid();
            if (session == 0 && i == 0) {
                EXPECT_EQ(id.GetValue(), 1000001);
            }
            EXPECT_GT(id.GetValue(), 1000000);
            EXPECT_TRUE(seen.insert(id.GetValue()).second) << "repeated " << id.GetValue();
        }
    }
}

TEST(DbKidSource, TwoConnectionsOnOneFileDrawDistinctKeys) {
    T_TempDir dir;
    auto ws1 = OpenWorkSpace(dir.File("tenant.db"));
    auto ws2 = OpenWorkSpace(dir.File("tenant.db"));
    T_DbKidSource a(*ws1, 7), b(*ws2, 3);
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i)
        for (T_DbKidSource* source : {&a, &b}) {
            T_ID id = source->NextKid();
            ASSERT_GT(id.GetValue(), 1000000);
            ASSERT_TRUE(seen.insert(id.GetValue()).second) << "repeated " << id.GetValue() << " after " << i;
        }
}

// Keys handed out inside a transaction stay taken however it ends, and drawing them neither
// commits nor undoes the caller's work.
TEST_F(DataTest, KeysDrawnInATransactionThatFailsAreNotHandedOutAgain) {
    ArmCommitFailure();
    auto other = OpenWorkSpace(ws->GetPath());
    ASSERT_TRUE(other);
    const struct {
        const char* label;
        bool failCommit;
    } cases[] = {{"rolled back", false}, {"commit failed", true}};
    for (const auto& c : cases) {
        T_DbKidSource inside(*ws, 1000), outside(*other, 1000);
        T_LockList locks;
        T_Error err;
        ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
        T_Velmar_Muster m;
        ASSERT_TRUE(T_RecordStore::Insert(*ws, m, err)) << Describe(err);
        T_ID drawn = inside.NextKid();
        ASSERT_TRUE(drawn.IsValid());
        EXPECT_TRUE(ws->IsInTransaction()) << c.label;
        EXPECT_EQ(CountMuster(), 1) << c.label;
        if (c.failCommit) {
            InsertOrphan();
            EXPECT_FALSE(ws->Commit(err)) << c.label;
        } else {
            ws->Rollback();
        }
        EXPECT_EQ(CountMuster(), 0) << c.label;

        T_ID next = outside.NextKid();
        EXPECT_GE(next.GetValue(), drawn.GetValue() + 1000) << c.label << ": the whole block stays reserved";
        EXPECT_EQ(inside.NextKid().GetValue(), drawn.GetValue() + 1) << c.label;
    }
}

TEST_F(DataTest, AKeyDrawnInACommittedTransactionIsCommittedWithIt) {
    T_LockList locks;
    T_Error err;
    ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
    T_DbKidSource inside(*ws, 5);
    T_ID drawn = inside.NextKid();
    T_Velmar_Muster m;
    ASSERT_TRUE(T_RecordStore::Insert(*ws, m, err)) << Describe(err);
    ASSERT_TRUE(ws->Commit(err)) << Describe(err);
    Reopen();
    EXPECT_EQ(CountMuster(), 1);
    T_DbKidSource after(*ws, 5);
    EXPECT_GE(after.NextKid().GetValue(), drawn.GetValue() + 5);
}

// A transaction that draws more keys than were set aside before it began reserves them itself;
// rolled back, it still leaves them taken, and its work is gone.
TEST_F(DataTest, KeysBeyondThePoolOfARolledBackTransactionStayTaken) {
    auto other = OpenWorkSpace(ws->GetPath());
    ASSERT_TRUE(other);
    T_DbKidSource large(*ws, 100000), outside(*other, 10);
    T_LockList locks;
    T_Error err;
    ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
    T_Velmar_Muster m;
    ASSERT_TRUE(T_RecordStore::Insert(*ws, m, err)) << Describe(err);
    T_ID first = large.NextKid();
    ASSERT_TRUE(first.IsValid());
    ws->Rollback();
    EXPECT_EQ(CountMuster(), 0);
    EXPECT_FALSE(ws->IsInTransaction());
    EXPECT_GE(outside.NextKid().GetValue(), first.GetValue() + 100000);
    // The next transaction finds a pool large enough and the sequence is not written inside it.
    ASSERT_TRUE(ws->Begin(locks, err)) << Describe(err);
    int64_t before = Scalar("SELECT NEXT_KID FROM PX_KID_SEQUENCE");
    T_DbKidSource again(*ws, 100000);
    EXPECT_TRUE(again.NextKid().IsValid());
    EXPECT_EQ(Scalar("SELECT NEXT_KID FROM PX_KID_SEQUENCE"), before);
    ws->Rollback();
}

// A sequence another program left unfit (no whole number, NULL, or without keys left before
// 2^63) refuses the file on open; one that runs out while open refuses the reservation.
TEST(DbKidSource, AnUnfitKeySequenceIsRefusedOnOpenAndNeverOverflows) {
    const char* unfit[] = {"NULL", "9223372036854775000", "9.2e18", "'1000001'", "-5"};
    for (const char* value : unfit) {
        SCOPED_TRACE(value);
        T_TempDir dir;
        {
            auto ws = OpenWorkSpace(dir.File("tenant.db"));
            int64_t first = 0;
            T_Error err;
            ASSERT_TRUE(ws->ReserveKeys(1, first, err));
            // The schema of another program's making: a column that takes anything.
            ASSERT_TRUE(ws->Execute("DROP TABLE PX_KID_SEQUENCE", {}, err));
            ASSERT_TRUE(ws->Execute("CREATE TABLE PX_KID_SEQUENCE (ID INTEGER PRIMARY KEY, NEXT_KID)", {}, err));
            ASSERT_TRUE(ws->Execute(std::string("INSERT INTO PX_KID_SEQUENCE VALUES (1, ") + value + ")", {}, err)) << Describe(err);
        }
        T_Error err;
        EXPECT_FALSE(T_SqliteWorkSpace::Open(dir.File("tenant.db"), err));
        EXPECT_TRUE(err.ContainsKey(L"TDI32_SCHLUESSELFOLGE_UNGUELTIG")) << Describe(err);
    }
    // Close to the end while open: no key past it, no wrap.
    T_TempDir dir;
    auto ws = OpenWorkSpace(dir.File("tenant.db"));
    int64_t first = 0;
    T_Error err;
    ASSERT_TRUE(ws->ReserveKeys(1, first, err));
    ASSERT_TRUE(ws->Execute("UPDATE PX_KID_SEQUENCE SET NEXT_KID = 9223372036854775000", {}, err));
    EXPECT_FALSE(ws->ReserveKeys(1 << 20, first, err));
    EXPECT_TRUE(err.ContainsKey(L"TDI32_SCHLUESSEL_ERSCHOEPFT")) << Describe(err);
    T_LockList locks;
    T_Error inside;
    ASSERT_TRUE(ws->Begin(locks, inside));
    EXPECT_FALSE(ws->ReserveKeys(1 << 20, first, inside));
    EXPECT_TRUE(inside.ContainsKey(L"TDI32_SCHLUESSEL_ERSCHOEPFT")) << Describe(inside);
    ws->Rollback();
}

// A counter set back below the first key (by hand, or by another tool) is no damage: the open
// puts it above the highest key in use and says so, and new rows get keys of their own.
TEST_F(DataTest, AKeyCounterBelowTheKeysInUseIsSetAboveThemOnOpen) {
    T_Error err;
    ASSERT_TRUE(ws->Execute("INSERT INTO ALU_HERSTELLER (ID, KURZBEZ) VALUES (2000000, 'HOCH')", {}, err)) << Describe(err);
    for (const char* value : {"5", "0"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(ws->Execute("INSERT INTO PX_KID_SEQUENCE (ID, NEXT_KID) VALUES (1, 1) ON CONFLICT (ID) DO UPDATE SET NEXT_KID = " +
                                    std::string(value),
                                {}, err))
            << Describe(err);
        TearDown();
        testing::internal::CaptureStderr();
        Open();
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(ws);
        EXPECT_EQ(Scalar("SELECT NEXT_KID FROM PX_KID_SEQUENCE"), 2000001);
        EXPECT_NE(log.find("key counter"), std::string::npos) << log;
        T_Velmar_Hersteller h;
        h.SetKurzbezeichnung(L"NEU");
        ASSERT_TRUE(T_RecordStore::Insert(*ws, h, err)) << Describe(err);
        EXPECT_GT(h.GetID().GetValue(), 2000000);
        ASSERT_TRUE(ws->Execute("DELETE FROM ALU_HERSTELLER WHERE KURZBEZ = 'NEU'", {}, err)) << Describe(err);
    }
}
