#include "TestDb.h"

namespace {
// PX_TEST_MUSTER as an older program version declared it: fewer fields, one since dropped.
const T_TableDef& OlderMuster() {
    // A function-local static gives one object for all calls, so the records below are built on
    // the same definition that was registered.
    static const T_TableDef def("Muster", "PX_TEST_MUSTER", {
        {"ID", T_FieldType::Id, "ID", PX_KEY, ""},
        {"Nummer", T_FieldType::Int32, "NUMMER", PX_PLAIN, ""},
        {"Name", T_FieldType::String, "NAME", PX_PLAIN, ""},
        {"Veraltet", T_FieldType::String, "VERALTET", PX_PLAIN, ""},
    });
    return def;
}

// Returns the column names in table order. SQLite yields no rows for an unknown table, so an empty
// result means the table doesn't exist; the refusal test relies on that.
std::vector<std::string> Columns(IWorkSpace& ws, const char* table) {
    T_Error err;
    std::vector<T_Row> rows;
    EXPECT_TRUE(ws.Query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {W(table)}, rows, err)) << Describe(err);
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(std::get<T_LStringW>(r[0]).ToUtf8());
    return out;
}
}

TEST(SchemaRegistry, UpgradesATableMadeByAnOlderDeclarationWithoutLoss) {
    T_TempDir dir;
    T_Error err;
    T_ID first(1000), second(1001);
    {
        auto ws = OpenWorkSpace(dir.File("tenant.db"));
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&OlderMuster()}, err)) << Describe(err);
        for (auto [id, name] : {std::pair{first, "Fenster"}, std::pair{second, "Tür"}}) {
            T_Record rec(OlderMuster());
            rec.SetID(id);
            // Set takes the position in OlderMuster's field list, where 0 is the ID. The number
            // follows from the ID: 1000 gives 10 and 1001 gives 11.
            rec.Set(1, int32_t(id.GetValue() - 990));
            rec.Set(2, W(name));
            rec.Set(3, W("alt ") + W(name));
            ASSERT_TRUE(T_RecordStore::Insert(*ws, rec, err)) << Describe(err);
        }
    }
    // The inner block has already destroyed the first workspace, so what is seen from here on
    // comes from the file.
    auto ws = OpenWorkSpace(dir.File("tenant.db"));
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&T_Velmar_Muster::StaticDef()}, err)) << Describe(err);
    // Every table keeps the time of change beside its fields, from its creation on.
    EXPECT_EQ(Columns(*ws, "PX_TEST_MUSTER"), (std::vector<std::string>{"ID", "NUMMER", "NAME", "VERALTET", "GEAENDERT_AM",
                                                                       "HERSTELLER_ID", "MENGE", "MASS", "AKTIV", "DATEN"}));

    auto loaded = T_RecordStore::SelectAs<T_Velmar_Muster>(*ws, {}, {}, err);
    ASSERT_EQ(loaded.size(), 2u) << Describe(err);
    // Only the fields that the old row could supply are set; the others keep what a new record
    // starts with, which the upgraded row has to match.
    T_Velmar_Muster expected;
    expected.SetID(first);
    expected.SetNummer(10);
    expected.SetName(W("Fenster"));
    EXPECT_EQ(*loaded[0], expected) << "the new columns hold their type defaults";
    EXPECT_EQ(loaded[1]->GetName(), W("Tür"));

    // The new declaration writes its fields and leaves the dropped column alone.
    loaded[0]->SetMass(12.5);
    loaded[0]->SetDaten({1, 2, 3});
    ASSERT_TRUE(T_RecordStore::Update(*ws, *loaded[0], err)) << Describe(err);
    std::vector<T_Row> rows;
    ASSERT_TRUE(ws->Query("SELECT VERALTET, MASS FROM PX_TEST_MUSTER ORDER BY ID", {}, rows, err)) << Describe(err);
    // Only the first row was updated. The 0.0 in the second is therefore the value the upgrade
    // gave to an existing row, and a NULL there would not match.
    EXPECT_EQ(rows, (std::vector<T_Row>{{W("alt Fenster"), 12.5}, {W("alt Tür"), 0.0}}));
}

TEST(SchemaRegistry, RegisteringAgainChangesNothingAndIndexesOwnerColumns) {
    T_TempDir dir;
    auto ws = OpenWorkSpace(dir.File("tenant.db"));
    T_Error err;
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&T_Velmar_Muster::StaticDef()}, err)) << round << Describe(err);
    std::vector<T_Row> rows;
    // Joins each index of the table to its columns, giving one row per indexed column. A single
    // row thus proves one index on one column; a second index created in round two would add
    // another row.
    ASSERT_TRUE(ws->Query("SELECT il.name FROM pragma_index_list('PX_TEST_MUSTER') AS l, pragma_index_info(l.name) AS il",
                          {}, rows, err)) << Describe(err);
    EXPECT_EQ(rows, (std::vector<T_Row>{{W("HERSTELLER_ID")}}));
    EXPECT_EQ(Columns(*ws, "PX_TEST_MUSTER").size(), T_Velmar_Muster::StaticDef().fields.size() + 1) << "the fields and the time of change";
}

TEST(SchemaRegistry, RefusesBadDeclarationsBeforeCreatingAnything) {
    using FT = T_FieldType;
    const T_FieldDef key{"ID", FT::Id, "ID", PX_KEY, ""};
    // In "key not named ID" the field is called ID and only the column is NR, so the column name
    // is what counts. "column twice" uses NAME and name because SQLite ignores case in column
    // names.
    const struct {
        const char* label;
        std::vector<T_FieldDef> fields;
        const char* table;
    } cases[] = {
        {"no key", {{"ID", FT::Id, "ID", PX_PLAIN, ""}}, "PX_TEST_BAD"},
        {"two keys", {key, {"Zweit", FT::Id, "ZWEIT", PX_KEY, ""}}, "PX_TEST_BAD"},
        {"key not of type Id", {{"ID", FT::String, "ID", PX_KEY, ""}}, "PX_TEST_BAD"},
        {"key not named ID", {{"ID", FT::Id, "NR", PX_KEY, ""}}, "PX_TEST_BAD"},
        {"column with a quote", {key, {"Name", FT::String, "NA\"ME", PX_PLAIN, ""}}, "PX_TEST_BAD"},
        {"column twice", {key, {"A", FT::String, "NAME", PX_PLAIN, ""}, {"B", FT::Int32, "name", PX_PLAIN, ""}}, "PX_TEST_BAD"},
        {"table with a space", {key}, "PX TEST"},
    };
    T_TempDir dir;
    auto ws = OpenWorkSpace(dir.File("tenant.db"));
    for (const auto& c : cases) {
        T_TableDef bad("Bad", c.table, c.fields);
        T_Error err;
        // The good definition stands before the bad one on purpose: a registry that checked and
        // created table by table would already have made ALU_HERSTELLER when it reached the bad
        // entry.
        EXPECT_FALSE(T_SchemaRegistry::RegisterTables(*ws, {&T_Velmar_Hersteller::StaticDef(), &bad}, err)) << c.label;
        EXPECT_FALSE(err.IsEmpty()) << c.label;
        EXPECT_TRUE(Columns(*ws, "ALU_HERSTELLER").empty()) << c.label;
    }
}

TEST(TableDefs, EveryOwnerAndReferenceNamesADeclaredTable) {
    for (const T_TableDef* def : AllTableDefs()) {
        // Compares addresses, not contents. If two definitions shared a name, the lookup could
        // return only one of them and the check would fail for the other.
        EXPECT_EQ(FindTableDef(def->name), def);
        for (const T_FieldDef& f : def->fields)
            if (f.role == PX_OWNER || f.role == PX_REF) {
                EXPECT_TRUE(FindTableDef(f.refTable)) << def->name << "." << f.name;
            }
    }
}
