#include "platform/business/common/tests/TestGeraetModel.h"
#include "platform/kit/ChildList.h"

namespace {
enum { ID_LISTE = 1 };
enum { NEU = 101, BEARBEITEN, DUPLIZIEREN, LOESCHEN, HOCH, RUNTER };
using L = T_ALU_ChildList<T_TestTeil>;

// A page with the parts of a device, as a page of the module declares its own child list.
class T_TeileSeite : public T_View_Basis {
public:
    T_TeileSeite(T_TestGeraetModel* model, T_WidgetContainer* base)
        : T_View_Basis(nullptr, model, base),
          liste(*this, ID_LISTE, [model] { return &model->Teile(); },
                {{L"TST_KURZBEZ", [](const T_TestTeil& t) { return t.GetName(); }}},
                {NEU, BEARBEITEN, DUPLIZIEREN, LOESCHEN, HOCH, RUNTER},
                [this](T_ALU_Element<T_TestTeil>& e) {
                    ++dialoge;
                    e.Draft().SetName(e.IsNew() ? T_LStringW(L"Neu") : e.Draft().GetName() + L"*");
                    return e.Commit() != nullptr;
                }) {}
    L liste;
    int dialoge = 0;
};

class ChildListTest : public GeraetTest {
protected:
    void SetUp() override {
        GeraetTest::SetUp();
        id = Stored(L"G1", {L"A", L"B", L"C"});
        ASSERT_TRUE(model->Load(id));
        base = std::make_unique<T_Panel>(nullptr, 0);
        base->AddChild(std::make_unique<T_ListView>(base.get(), ID_LISTE));
        seite = std::make_unique<T_TeileSeite>(model.get(), base.get());
        seite->liste.Create();
        seite->liste.Fill();
    }
    void TearDown() override {
        seite.reset();
        base.reset();
        GeraetTest::TearDown();
    }
    T_ListView* Liste() { return base->Find<T_ListView>(ID_LISTE); }
    T_LStringW Gewaehlt() {
        const int row = Liste()->GetFirstSelected();
        return row < 0 ? T_LStringW(L"-") : Liste()->GetRow(row).texts.at(0);
    }
    std::vector<T_LStringW> Zeilen() {
        std::vector<T_LStringW> out;
        for (int i = 0; i < Liste()->GetRowCount(); ++i) out.push_back(Liste()->GetRow(i).texts.at(0));
        return out;
    }
    T_ID id;
    std::unique_ptr<T_Panel> base;
    std::unique_ptr<T_TeileSeite> seite;
};

// Every command with and without the exclusive access; the selection is the row's after the
// command and after a save and reload.
TEST_F(ChildListTest, CommandsWithAndWithoutAccessKeepTheSelectionByKey) {
    const std::vector<T_LStringW> vorher = {L"Basis", L"A", L"B", L"C"};
    const struct {
        const char* label;
        int command;
        int row;  // selected before
        std::vector<T_LStringW> rows;
        T_LStringW selected;
    } cases[] = {
        {"new", NEU, 2, {L"Basis", L"A", L"B", L"C", L"Neu"}, L"Neu"},
        {"new by the generic id", 50041, 2, {L"Basis", L"A", L"B", L"C", L"Neu"}, L"Neu"},
        {"edit", BEARBEITEN, 2, {L"Basis", L"A", L"B*", L"C"}, L"B*"},
        {"edit by the generic id", 50042, 1, {L"Basis", L"A*", L"B", L"C"}, L"A*"},
        {"duplicate", DUPLIZIEREN, 1, {L"Basis", L"A", L"A", L"B", L"C"}, L"A"},
        {"delete", LOESCHEN, 2, {L"Basis", L"A", L"C"}, L"C"},
        {"delete the last row", 50040, 3, {L"Basis", L"A", L"B"}, L"B"},
        {"the base row stays", LOESCHEN, 0, vorher, L"Basis"},
        {"up", HOCH, 3, {L"Basis", L"A", L"C", L"B"}, L"C"},
        {"down", RUNTER, 1, {L"Basis", L"B", L"A", L"C"}, L"A"},
        {"nothing moves into the base row", HOCH, 1, vorher, L"A"},
        {"nothing moves below the end", RUNTER, 3, vorher, L"C"},
    };
    for (const auto& c : cases)
        for (int access : {0, 1}) {
            SCOPED_TRACE(std::string(c.label) + (access ? ", without access" : ", with access"));
            ASSERT_TRUE(model->Load(id));
            seite->liste.Fill();
            ASSERT_TRUE(Liste()->SelectRows({c.row}));
            const T_LStringW before = Gewaehlt();
            T_TSTUserSettings::GetUserSettings().SetPacAccess(access);
            const bool enabled = seite->liste.IsEnabled(c.command);
            EXPECT_TRUE(seite->liste.DispatchCommand(c.command));
            if (access) {
                EXPECT_FALSE(enabled);
                EXPECT_EQ(Zeilen(), vorher);
                EXPECT_EQ(Gewaehlt(), before);
                continue;
            }
            EXPECT_EQ(Zeilen(), c.rows);
            EXPECT_EQ(Gewaehlt(), c.selected);
            // Saved and read again: the same row stays selected.
            ASSERT_TRUE(model->Update()) << ErrorsOf(model->GetErrors());
            ASSERT_TRUE(model->Load(id));
            seite->liste.Fill();
            EXPECT_EQ(Zeilen(), c.rows);
            EXPECT_EQ(Gewaehlt(), c.selected);
            // Back to the stored device of the next case.
            T_Error err;
            ASSERT_TRUE(model->Parts().Delete(&ws(), id, err)) << ErrorsOf(err);
            id = Stored(L"G1", {L"A", L"B", L"C"});
        }
}

// A double click edits the row; the context menu offers the list's commands; no selection
// leaves only "new".
TEST_F(ChildListTest, DoubleClickEditsAndTheContextMenuOffersTheCommands) {
    ASSERT_TRUE(Liste()->DoubleClickRow(1));
    EXPECT_EQ(seite->dialoge, 1);
    EXPECT_EQ(Zeilen(), (std::vector<T_LStringW>{L"Basis", L"A*", L"B", L"C"}));
    EXPECT_EQ(Gewaehlt(), L"A*");
    ASSERT_NE(Liste()->GetContextMenu(), nullptr);
    EXPECT_EQ(Liste()->GetContextMenu()->AllCommands(), (std::vector<int>{NEU, BEARBEITEN, DUPLIZIEREN, LOESCHEN, HOCH, RUNTER}));
    Liste()->SetSelection({});
    for (int c : {BEARBEITEN, DUPLIZIEREN, LOESCHEN, HOCH, RUNTER}) EXPECT_FALSE(seite->liste.IsEnabled(c)) << c;
    EXPECT_TRUE(seite->liste.IsEnabled(NEU));
    T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
    ASSERT_TRUE(Liste()->DoubleClickRow(2));
    EXPECT_EQ(seite->dialoge, 1) << "no dialog without the exclusive access";
}

// The part's fixed base row is offered neither for deletion nor for a move, by its own ids or the
// generic one; the rows after it are, as far as they can go.
TEST_F(ChildListTest, TheFixedBaseRowOffersNoDeleteOrMove) {
    ASSERT_EQ(Zeilen(), (std::vector<T_LStringW>{L"Basis", L"A", L"B", L"C"}));
    const struct {
        int row;
        bool loeschen, hoch, runter;
    } cases[] = {
        {0, false, false, false},  // the base row
        {1, true, false, true},    // nothing moves into the base row
        {2, true, true, true},
        {3, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        ASSERT_TRUE(Liste()->SelectRows({c.row}));
        for (auto [id, expected] : {std::pair{int(LOESCHEN), c.loeschen}, {50040, c.loeschen}, {int(HOCH), c.hoch}, {int(RUNTER), c.runter}}) {
            bool handled = false, enabled = true;
            seite->liste.UpdateCommand(id, handled, enabled);
            EXPECT_TRUE(handled) << id;
            EXPECT_EQ(enabled, expected) << id;
        }
        EXPECT_TRUE(seite->liste.IsEnabled(BEARBEITEN));
        EXPECT_TRUE(seite->liste.IsEnabled(DUPLIZIEREN));
    }
    // Chosen anyway, the command changes nothing and asks nothing.
    ASSERT_TRUE(Liste()->SelectRows({0}));
    for (int id : {int(LOESCHEN), 50040, int(HOCH), int(RUNTER)}) EXPECT_TRUE(seite->liste.DispatchCommand(id)) << id;
    EXPECT_EQ(Zeilen(), (std::vector<T_LStringW>{L"Basis", L"A", L"B", L"C"}));
    EXPECT_EQ(Gewaehlt(), L"Basis");
}
}  // namespace

namespace {
// A list that takes several rows: delete takes them all, the commands on one row are offered
// and run only for exactly one.
TEST_F(ChildListTest, SeveralSelectedRowsAreDeletedTogetherAndNothingElseActsOnThem) {
    Liste()->SetMultiSelect(true);
    ASSERT_TRUE(Liste()->SelectRows({1, 2}));
    for (int c : {int(BEARBEITEN), 50042, int(DUPLIZIEREN), 50043, int(HOCH), int(RUNTER)}) {
        EXPECT_FALSE(seite->liste.IsEnabled(c)) << c;
        EXPECT_TRUE(seite->liste.DispatchCommand(c)) << c;
    }
    EXPECT_FALSE(seite->liste.Bearbeiten());
    EXPECT_FALSE(seite->liste.Duplizieren());
    EXPECT_FALSE(seite->liste.Bewegen(+1));
    EXPECT_EQ(seite->dialoge, 0);
    EXPECT_EQ(Zeilen(), (std::vector<T_LStringW>{L"Basis", L"A", L"B", L"C"}));
    EXPECT_TRUE(seite->liste.IsEnabled(LOESCHEN));
    EXPECT_TRUE(seite->liste.DispatchCommand(LOESCHEN));
    EXPECT_EQ(Zeilen(), (std::vector<T_LStringW>{L"Basis", L"C"}));
    EXPECT_EQ(Gewaehlt(), L"C") << "the row that took the first deleted one's place";
    ASSERT_TRUE(Liste()->SelectRows({1}));
    EXPECT_TRUE(seite->liste.IsEnabled(BEARBEITEN)) << "one row again";
}
}  // namespace

namespace {
// New and duplicated rows prepared before the dialog: the dialog opens on the prepared row (the
// copy, for duplicate) and learns which it is; a row it did not confirm goes again by its key,
// so when a reload under the dialog dropped it no other row goes; the deletion step runs after
// a deletion.
TEST_F(ChildListTest, PreparedRowsGoAgainByTheirKeyWhenTheDialogIsGivenUp) {
    using T = T_TestTeil;
    std::vector<T_ALU_RowArt> arten;
    int geloescht = 0;
    bool bestaetigen = false, neuLesen = false;
    T_ALU_RowDialogs<T> d;
    d.prepare = [&](int quelle) {
        auto& teile = model->Teile();
        T t = quelle < 0 ? T() : *teile.At(quelle);
        t.SetID(T_ID());
        t.SetName(quelle < 0 ? L"Neu" : t.GetName() + L"+");
        teile.Append(t);
        return teile.Count() - 1;
    };
    d.dialog = [&](T_ALU_Element<T>& e, T_ALU_RowArt art) {
        arten.push_back(art);
        if (neuLesen) {
            EXPECT_TRUE(model->Load(id));
        }
        return bestaetigen && e.Commit() != nullptr;
    };
    d.deleted = [&] { ++geloescht; };
    T_ALU_PartRows<T> rows;
    L liste(*seite, {ID_LISTE, [&] {
                         rows.Bind(&model->Teile());
                         return static_cast<T_ALU_ListRows<T>*>(&rows);
                     },
                     [] { return std::vector<T_ALU_ChildColumn<T>>{{L"TST_KURZBEZ", [](const T& t) { return t.GetName(); }}}; },
                     {NEU, BEARBEITEN, DUPLIZIEREN, LOESCHEN, HOCH, RUNTER}, d});
    const std::vector<T_LStringW> vorher = {L"Basis", L"A", L"B", L"C"};
    const struct {
        const char* label;
        int command;
        bool bestaetigen, neuLesen;
        std::vector<T_LStringW> rows;
        T_LStringW selected;
        T_ALU_RowArt art;
    } cases[] = {
        {"new confirmed", NEU, true, false, {L"Basis", L"A", L"B", L"C", L"Neu"}, L"Neu", T_ALU_RowArt::Neu},
        {"new given up", NEU, false, false, vorher, L"B", T_ALU_RowArt::Neu},
        {"new given up after a reload", NEU, false, true, vorher, L"B", T_ALU_RowArt::Neu},
        {"new confirmed after a reload", NEU, true, true, {L"Basis", L"A", L"B", L"C", L"Neu"}, L"Neu", T_ALU_RowArt::Neu},
        {"duplicate confirmed", DUPLIZIEREN, true, false, {L"Basis", L"A", L"B", L"C", L"B+"}, L"B+", T_ALU_RowArt::Duplikat},
        {"duplicate given up after a reload", 50043, false, true, vorher, L"B", T_ALU_RowArt::Duplikat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(model->Load(id));
        liste.Fill();
        ASSERT_TRUE(Liste()->SelectRows({2}));
        bestaetigen = c.bestaetigen;
        neuLesen = c.neuLesen;
        arten.clear();
        EXPECT_TRUE(liste.DispatchCommand(c.command));
        EXPECT_EQ(arten, std::vector<T_ALU_RowArt>{c.art});
        EXPECT_EQ(Zeilen(), c.rows);
        EXPECT_EQ(Gewaehlt(), c.selected);
    }
    EXPECT_EQ(geloescht, 0);
    ASSERT_TRUE(model->Load(id));
    liste.Fill();
    ASSERT_TRUE(Liste()->SelectRows({3}));
    EXPECT_TRUE(liste.DispatchCommand(LOESCHEN));
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(Zeilen(), (std::vector<T_LStringW>{L"Basis", L"A", L"B"}));
}
}  // namespace
