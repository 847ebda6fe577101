/*
 * Runs the business object factory against real database files in a temporary directory. One test
 * takes a manufacturer through insert, load, update, select and delete after registration; the
 * other registers two files in turn and watches their key sequences to see which one supplies new
 * keys. The factory is one shared instance, so each test ends by releasing it.
 */
#include "platform/data/BoFactory.h"
#include "TestDb.h"

namespace {
class BoFactoryTest : public ::testing::Test {
protected:
    // Without this the next test would start with the key source registered here.
    void TearDown() override { T_ALUBoFactory::GetBoFactory().Release(); }
    int64_t Sequence(IWorkSpace& ws) {
        T_Error err;
        std::vector<T_Row> rows;
        EXPECT_TRUE(ws.Query("SELECT NEXT_KID FROM PX_KID_SEQUENCE", {}, rows, err)) << Describe(err);
        // 0 stands for an empty sequence table, which the comparisons below would then show.
        return rows.empty() ? 0 : std::get<int64_t>(rows[0][0]);
    }
    T_TempDir dir;
};
}

TEST_F(BoFactoryTest, RegisteredTablesWorkThroughTheirBusinessObjects) {
    auto ws = OpenWorkSpace(dir.File("tenant.db"));
    T_Error err;
    ASSERT_TRUE(T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err)) << Describe(err);

    T_VelmarBO_Hersteller bo;
    bo.Rec().SetKurzbezeichnung(W("MUSTERTÜR"));
    bo.Rec().SetBezeichnung(W("Mustertür Fenstersysteme"));
    bo.Rec().SetBild({0x89, 'P', 'N', 'G'});
    bo.Rec().SetGesperrt(true);
    bo.Rec().SetPasswortHash(W("$argon2id$v=19$m=65536"));
    ASSERT_TRUE(bo.Insert(*ws, err)) << Describe(err);
    EXPECT_GT(bo.GetRecord().GetID().GetValue(), 1000000);

    auto loaded = T_VelmarBO_Hersteller::Load(*ws, bo.GetRecord().GetID(), err);
    ASSERT_TRUE(loaded) << Describe(err);
    EXPECT_EQ(loaded->GetRecord(), bo.GetRecord());
    // A key without a row gives null; the last check of the test expects err to be still empty.
    EXPECT_FALSE(T_VelmarBO_Hersteller::Load(*ws, T_ID(1), err));

    loaded->Rec().SetGesperrt(false);
    ASSERT_TRUE(loaded->Update(*ws, err)) << Describe(err);
    // Finds the row only if the update reached the table, since it was inserted with true.
    auto list = T_VelmarBO_Hersteller::Select(*ws, {{"Gesperrt", false}}, {}, err);
    ASSERT_EQ(list.size(), 1u) << Describe(err);
    EXPECT_EQ(list[0]->GetRecord().GetKurzbezeichnung(), W("MUSTERTÜR"));

    ASSERT_TRUE(list[0]->Delete(*ws, err)) << Describe(err);
    EXPECT_TRUE(T_VelmarBO_Hersteller::Select(*ws, {}, {}, err).empty());
    EXPECT_TRUE(err.IsEmpty()) << Describe(err);
}

TEST_F(BoFactoryTest, RegisteringAnotherWorkSpaceMovesTheKeySourceThere) {
    auto first = OpenWorkSpace(dir.File("eins.db"));
    auto second = OpenWorkSpace(dir.File("zwei.db"));
    auto& factory = T_ALUBoFactory::GetBoFactory();
    T_Error err;
    ASSERT_TRUE(factory.RegistriereDbTabellen(*first, err)) << Describe(err);
    T_KidFactory::GetNewKid();
    // Read after the first file has supplied a key and before the second is registered, so any
    // later draw from the first would show as a difference.
    const int64_t firstSequence = Sequence(*first);
    ASSERT_TRUE(factory.RegistriereDbTabellen(*second, err)) << Describe(err);
    EXPECT_TRUE(T_KidFactory::GetNewKid().IsValid());
    EXPECT_EQ(Sequence(*first), firstSequence);
    // A key above 1000000 was drawn here, so the next one must lie beyond 1000001.
    EXPECT_GT(Sequence(*second), 1000001);

    factory.Release();
    EXPECT_EQ(T_KidFactory::GetSource(), nullptr);
}
