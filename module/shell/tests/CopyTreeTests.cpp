/*
 * Checks the copying of a record with its dependants under new keys, and the dialog that asks for
 * the names of such a copy. CopyTree builds a small set of linked rows and hands
 * T_ALU_SaveAsCopy::Run a description of it; the tests then compare row counts, references and
 * progress, and make the run fail at various points to see that nothing stays behind. A separate
 * test covers who owns the nodes of the tree. SaveAsDialog queues an answer for the dialog and
 * checks what comes back to the caller.
 */
#include "module/shell/SaveAsCopyTree.h"
#include "module/shell/SaveAs.h"
#include "platform/data/DeclareRecords.h"
#include "platform/data/Records.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/data/BoFactory.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/testsupport/TestEnvironment.h"

// The include file below is steered by this macro, so it has to be set first; it is removed
// afterwards so that it does not reach any later use.
#define PX_TABLES_FILE "module/shell/tests/CopyTables.def"
#include "platform/data/DeclareRecords.inc"
#undef PX_TABLES_FILE

namespace {
int64_t CountRows(IWorkSpace& ws, const T_TableDef& def) {
    T_Error err;
    // Starts at -1, so a count that fails without setting it cannot pass for an empty table.
    int64_t n = -1;
    EXPECT_TRUE(T_RecordStore::Count(ws, def, {}, n, err));
    return n;
}

// An owner with three dependants (one partner pair, one pointing at a manufacturer outside the
// copy) and two second-level rows; the partner row also stands under a second node.
class CopyTree : public ::testing::Test {
protected:
    // Rows are inserted from the top down, because each one stores the key of the row above it and
    // that key is read after the insert.
    void SetUp() override {
        env = std::make_unique<T_TestEnvironment>();
        T_Error err;
        ASSERT_TRUE(T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(ws(), err));
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(ws(), {&T_Velmar_CopyOwner::StaticDef(), &T_Velmar_CopyChild::StaticDef(),
                                                            &T_Velmar_CopyLeaf::StaticDef()}, err));
        ASSERT_TRUE(env->GrantExclusiveAccess());
        maker.Rec().SetKurzbezeichnung(L"OUTSIDE");
        ASSERT_TRUE(maker.Insert(ws(), err));
        owner.Rec().SetKurzbezeichnung(L"SRC");
        owner.Rec().SetBezeichnung(L"Quelle");
        ASSERT_TRUE(owner.Insert(ws(), err));
        for (int i = 0; i < 3; ++i) {
            auto c = std::make_unique<T_VelmarBO_CopyChild>();
            c->Rec().SetOwner(owner.GetKid());
            c->Rec().SetName(L"child" + T_LStringW::Number(i));
            c->Rec().SetHersteller(maker.GetKid());
            ASSERT_TRUE(c->Insert(ws(), err));
            children.push_back(std::move(c));
        }
        // The two partners point at each other, so neither reference can be set before both rows
        // have been inserted. They are therefore filled in by a second pass with Update.
        children[0]->Rec().SetPartner(children[1]->GetKid());
        children[1]->Rec().SetPartner(children[0]->GetKid());
        ASSERT_TRUE(children[0]->Update(ws(), err) && children[1]->Update(ws(), err));
        // Only the first two children get a leaf. Each leaf refers to its child and to the owner,
        // so a copy has two references to redirect.
        for (int i = 0; i < 2; ++i) {
            auto l = std::make_unique<T_VelmarBO_CopyLeaf>();
            l->Rec().SetChild(children[i]->GetKid());
            l->Rec().SetOwner(owner.GetKid());
            ASSERT_TRUE(l->Insert(ws(), err));
            leaves.push_back(std::move(l));
        }
    }
    void TearDown() override { env.reset(); }
    IWorkSpace& ws() { return env->WorkSpace(); }

    // Describes one copy run: which rows belong to it and how the new owner is named. The
    // functions use the fixture's objects through this, so the result must not outlive the test;
    // the name is captured by copy because it is needed after this method has returned.
    T_ALU_SaveAsCopy::Steps Steps(const T_LStringW& newName) {
        T_ALU_SaveAsCopy::Steps s;
        s.buckets = 20;
        // Builds seven nodes for six rows: the owner, three children, two leaves and the second
        // child once more. The nodes refer to the fixture's own objects, so the children and
        // leaves have to stay alive during the run.
        s.buildTree = [this](IWorkSpace&, TST_SaveAsCompContainer& root, T_Error&) {
            root.AddContainer(&owner);
            for (int i = 0; i < 3; ++i) {
                TST_SaveAsCompContainer* node = root.AddContainer(children[i].get());
                if (i < 2) node->AddContainer(leaves[i].get());
            }
            root.AddContainer(children[1].get());  // the same row a second time
            return true;
        };
        // The map is keyed by the key of the source row. Only the copy is renamed here; the source
        // object keeps its short name, which the first test checks.
        s.prepareCopies = [this, newName](TST_CopyMap& map) {
            auto* copy = static_cast<T_VelmarBO_CopyOwner*>(map.at(owner.GetKid()).copy.get());
            copy->Rec().SetKurzbezeichnung(newName);
        };
        return s;
    }

    std::unique_ptr<T_TestEnvironment> env;
    T_VelmarBO_Hersteller maker;
    T_VelmarBO_CopyOwner owner;
    std::vector<std::unique_ptr<T_VelmarBO_CopyChild>> children;
    std::vector<std::unique_ptr<T_VelmarBO_CopyLeaf>> leaves;
};
}  // namespace

TEST_F(CopyTree, EveryDistinctRowIsCopiedOnceWithNewKeysAndReferencesAmongTheCopies) {
    T_Error err;
    std::unordered_map<T_ID, T_ID> keys;
    // The map that is filled leads from each source key to the key of its copy, and the checks
    // below use it to find the new rows.
    ASSERT_TRUE(T_ALU_SaveAsCopy::Run(ws(), Steps(L"DST"), &keys, err));
    EXPECT_EQ(keys.size(), 6u) << "owner, three children, two leaves: the shared row once";
    // Sources and copies together: 1 + 1 owners, 3 + 3 children and 2 + 2 leaves. Copying the
    // repeated child twice would give 7 children.
    EXPECT_EQ(CountRows(ws(), T_Velmar_CopyOwner::StaticDef()), 2);
    EXPECT_EQ(CountRows(ws(), T_Velmar_CopyChild::StaticDef()), 6);
    EXPECT_EQ(CountRows(ws(), T_Velmar_CopyLeaf::StaticDef()), 4);

    for (auto& [from, to] : keys) {
        EXPECT_NE(from, to);
        EXPECT_GT(to.GetValue(), 1000000);
    }
    auto ownerCopy = T_VelmarBO_CopyOwner::Load(ws(), keys.at(owner.GetKid()), err);
    ASSERT_TRUE(ownerCopy);
    EXPECT_EQ(ownerCopy->GetRecord().GetKurzbezeichnung(), T_LStringW(L"DST"));
    EXPECT_EQ(ownerCopy->GetRecord().GetBezeichnung(), T_LStringW(L"Quelle"));

    auto c0 = T_VelmarBO_CopyChild::Load(ws(), keys.at(children[0]->GetKid()), err);
    ASSERT_TRUE(c0);
    EXPECT_EQ(c0->GetRecord().GetOwner(), ownerCopy->GetKid());
    EXPECT_EQ(c0->GetRecord().GetPartner(), keys.at(children[1]->GetKid())) << "a reference to a copied non-owner row points at its copy";
    EXPECT_EQ(c0->GetRecord().GetHersteller(), maker.GetKid()) << "a row outside the copy keeps its key";
    // This leaf belongs to the child that stands in the tree twice, so its reference must lead to
    // the one copy of that child.
    auto leafCopy = T_VelmarBO_CopyLeaf::Load(ws(), keys.at(leaves[1]->GetKid()), err);
    ASSERT_TRUE(leafCopy);
    EXPECT_EQ(leafCopy->GetRecord().GetChild(), keys.at(children[1]->GetKid()));
    EXPECT_EQ(leafCopy->GetRecord().GetOwner(), ownerCopy->GetKid());

    // The sources, in memory and in the database, are untouched.
    EXPECT_EQ(owner.GetRecord().GetKurzbezeichnung(), T_LStringW(L"SRC"));
    auto src = T_VelmarBO_CopyOwner::Load(ws(), owner.GetKid(), err);
    EXPECT_EQ(src->GetRecord().GetKurzbezeichnung(), T_LStringW(L"SRC"));
    auto srcChild = T_VelmarBO_CopyChild::Load(ws(), children[0]->GetKid(), err);
    EXPECT_EQ(srcChild->GetRecord().GetPartner(), children[1]->GetKid());
}

TEST_F(CopyTree, AFailingInsertLeavesTheDatabaseExactlyAsBefore) {
    // The leaves' table disappears: their inserts fail after others went in.
    T_Error err;
    ASSERT_TRUE(ws().Execute("DROP TABLE PX_TEST_COPY_LEAF", {}, err));
    // Counted after the table was dropped and right before the run, so that only the run can make
    // a difference. The leaves are not counted, since their table is gone.
    int64_t owners = CountRows(ws(), T_Velmar_CopyOwner::StaticDef());
    int64_t kids = CountRows(ws(), T_Velmar_CopyChild::StaticDef());
    EXPECT_FALSE(T_ALU_SaveAsCopy::Run(ws(), Steps(L"DST"), nullptr, err));
    EXPECT_FALSE(err.IsEmpty());
    // The failed run must also have ended its transaction; otherwise later work on this workspace
    // would still be part of it.
    EXPECT_FALSE(ws().IsInTransaction());
    EXPECT_EQ(CountRows(ws(), T_Velmar_CopyOwner::StaticDef()), owners);
    EXPECT_EQ(CountRows(ws(), T_Velmar_CopyChild::StaticDef()), kids);
}

TEST_F(CopyTree, AnInjectedFailureLeavesTheDatabaseUnchanged) {
    // The faults strike at the first statement, at a later one, at the commit and through a full
    // disk, so both an untouched and a partly filled database are covered.
    for (T_Fault fault : {T_Fault::NthStatement(1), T_Fault::NthStatement(4), T_Fault::NthCommit(1),
                          T_Fault::FullDisk(), T_Fault::FullDisk(3)}) {
        // A new error object for each fault, so that a message from an earlier round cannot
        // satisfy the check below.
        T_Error err;
        EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(ws(), fault, [&] { return T_ALU_SaveAsCopy::Run(ws(), Steps(L"DST"), nullptr, err); }));
        EXPECT_FALSE(err.IsEmpty()) << fault.Describe() << ": the failure is reported";
    }
    T_Error err;
    EXPECT_TRUE(AllOrNothingAtEveryStatement(ws(), [&] { return T_ALU_SaveAsCopy::Run(ws(), Steps(L"DST"), nullptr, err); }));
    // Two owners are the source and exactly one copy. A failed attempt that had left its owner
    // behind would raise the number.
    EXPECT_EQ(CountRows(ws(), T_Velmar_CopyOwner::StaticDef()), 2) << "the run without a fault copied";
}

TEST_F(CopyTree, ProgressIsReportedForEveryCopiedRow) {
    T_Error err;
    ASSERT_TRUE(T_ALU_SaveAsCopy::Run(ws(), Steps(L"DST"), nullptr, err));
    auto& us = T_TSTUserSettings::GetUserSettings();
    // Six and not seven: progress follows the distinct rows, not the nodes of the tree.
    EXPECT_EQ(us.GetProgressSteps(), 6) << "the insert announces one step per row";
    EXPECT_EQ(us.GetProgressDone(), 6);
    EXPECT_EQ(us.GetProgressText(), T_LStringW(L"In Datenbank einfügen"));
}

TEST(CopyTreeNodes, DeletingTheRootDeletesEveryNodeOnceAndNoBusinessObject) {
    // Counts its own destruction through a pointer to the test's variable, which therefore has to
    // outlive every node.
    struct Counted : TST_SaveAsCompContainer {
        Counted(TST_SaveAsComp* p, T_VelmarBOBase* bo, int* gone) : TST_SaveAsCompContainer(p, bo), m_gone(gone) {}
        ~Counted() override { ++*m_gone; }
        int* m_gone;
    };
    int gone = 0;
    T_VelmarBO_Hersteller bo;
    {
        // The inner block ends the life of the root while the counter and the business object live
        // on, so both can be checked afterwards.
        TST_SaveAsCompContainer root;
        // Three nodes hang below each other, root to a to b to a last one. They are created with
        // new and never deleted here, because adding them hands them to their parent.
        auto* a = new Counted(&root, &bo, &gone);
        root.AddInArray(a);
        auto* b = new Counted(a, &bo, &gone);
        a->AddInArray(b);
        b->AddInArray(new Counted(b, &bo, &gone));
        // An item without a parent on the stack: it accepts a null child and is not among the
        // counted nodes.
        TST_SaveAsCompItem leaf(nullptr, &bo);
        EXPECT_TRUE(leaf.AddInArray(nullptr));
        root.DumpAnzeigen();
    }
    // Fewer than three would mean that a nested node was left over, more that one was deleted
    // twice.
    EXPECT_EQ(gone, 3);
    // All nodes shared this object, which lives on the stack; writing to it shows that none of
    // them took it along.
    bo.Rec().SetKurzbezeichnung(L"still alive");
}

namespace {
class SaveAsDialog : public ::testing::Test {
protected:
    void SetUp() override { env = std::make_unique<T_TestEnvironment>(); }
    void TearDown() override { env.reset(); }
    std::unique_ptr<T_TestEnvironment> env;
};
}

TEST_F(SaveAsDialog, ReturnsTheTextsAsTypedAndEmptyWhenNothingWasTyped) {
    // With this flag the fields accept typing. The cancel test does not set it and finds them
    // read-only.
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    // A null pointer means that the field is not touched at all. In the second case the blanks
    // around "S2" and "Kopie" must come back unchanged.
    struct Case { const wchar_t* kurz; const wchar_t* bez; };
    for (Case c : {Case{nullptr, nullptr}, Case{L"  S2 ", L" Kopie "}}) {
        env->Modal().AnswerDialog(L"TST_Serien_anlegen", [&](T_DialogWindow& w) {
            auto* kurz = w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ);
            EXPECT_TRUE(kurz->GetText().empty()) << "the short name field starts empty";
            EXPECT_TRUE(kurz->HasFocus());
            if (c.kurz) {
                EXPECT_TRUE(kurz->Type(c.kurz));
            }
            if (c.bez) {
                EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_BEZ)->Type(c.bez));
            }
            return true;
        });
        // Filled beforehand, so that the empty result of the first case proves that the dialog
        // overwrote both strings.
        T_LStringW kurz = L"x", bez = L"y";
        EXPECT_TRUE(ALU_RunSaveAsDialog(L"TST_Serien_anlegen", L"S1", kurz, bez));
        EXPECT_EQ(kurz, T_LStringW(c.kurz ? c.kurz : L""));
        EXPECT_EQ(bez, T_LStringW(c.bez ? c.bez : L""));
    }
}

TEST_F(SaveAsDialog, CancelReturnsFalseAndReadOnlyWithoutExclusiveAccess) {
    env->Modal().AnswerDialog(L"ALU_BESCHICHTERDUPLIZIEREN", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ)->Type(L"NEW")) << "read-only";
        return false;
    });
    T_LStringW kurz, bez;
    EXPECT_FALSE(ALU_RunSaveAsDialog(L"ALU_BESCHICHTERDUPLIZIEREN", L"C1", kurz, bez));
    EXPECT_TRUE(kurz.empty());
}

TEST_F(SaveAsDialog, RefusesCharactersNotAllowedInShortNamesAndKeepsThePlacement) {
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    env->Modal().AnswerDialog(L"TST_Serien_anlegen", [](T_DialogWindow& w) {
        auto* kurz = w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ);
        // The input is refused as a whole: not even the "A" before the semicolon stays in the
        // field. Umlauts, "ß" and a hyphen are accepted in the next attempt.
        EXPECT_FALSE(kurz->Type(L"A;B"));
        EXPECT_EQ(kurz->GetText(), T_LStringW());
        EXPECT_TRUE(kurz->Type(L"Größe-1"));
        w.geometryWidth = 420;
        w.geometryHeight = 180;
        return true;
    });
    env->Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);  // told while the first dialog runs
    // The second answer under the same key, used by the second call below. It sees the size that
    // the first dialog was left with, 420 by 180.
    env->Modal().AnswerDialog(L"TST_Serien_anlegen", [](T_DialogWindow& w) {
        EXPECT_EQ(w.geometryWidth, 420) << "the placement of the last use comes back";
        EXPECT_EQ(w.geometryHeight, 180);
        return false;
    });
    T_LStringW kurz, bez;
    EXPECT_TRUE(ALU_RunSaveAsDialog(L"TST_Serien_anlegen", L"S1", kurz, bez));
    EXPECT_EQ(kurz, T_LStringW(L"Größe-1"));
    EXPECT_FALSE(ALU_RunSaveAsDialog(L"TST_Serien_anlegen", L"S1", kurz, bez));
}
