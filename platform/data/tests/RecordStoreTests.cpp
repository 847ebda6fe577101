/*
 * Stores, reads, filters and deletes rows through T_RecordStore on an SQLite file, and checks how
 * T_SchemaRegistry completes a table's columns, indexes and triggers. The tests share the open
 * workspace ws and the temporary directory dir, and many close and reopen the file midway so that
 * what they compare comes from disk. Where the record layer would not produce a given state, raw
 * SQL or a plain SQLite connection writes it, and the record layer must then cope with it. Tests
 * on ALU_PROFILEALLG register that table first, because its fold column, indexes and triggers come
 * from the registration. Expected errors are matched by their TDI32 key, and helpers such as
 * Muster and FilterTest::Names keep the case tables short.
 */
#include "TestDb.h"
#include "platform/widgets/Modal.h"
#include <sqlite3.h>
#include <climits>
#include <cmath>
#include <sqlite3.h>

namespace {
// One value for each field that MakeMuster sets. The tables below fill it by position, so moving a
// member silently shifts values wherever the types still convert. The label appears only in
// failure messages.
struct T_MusterValues {
    const char* label;
    T_ID owner;
    int32_t nummer;
    int64_t menge;
    double mass;
    bool aktiv;
    T_LStringW name;
    std::vector<uint8_t> daten;
};

// Sets no ID, so the record goes to Insert without a key and gets one drawn there.
T_Velmar_Muster MakeMuster(const T_MusterValues& v) {
    T_Velmar_Muster m;
    m.SetHersteller(v.owner);
    m.SetNummer(v.nummer);
    m.SetMenge(v.menge);
    m.SetMass(v.mass);
    m.SetAktiv(v.aktiv);
    m.SetName(v.name);
    m.SetDaten(v.daten);
    return m;
}

// Covers the fields the filter and update tests care about. The two bare zeros are easy to
// confuse: the positional list is label, owner, nummer, menge, mass, aktiv, name, daten, so the
// literal 0 after nummer is menge.
T_Velmar_Muster Muster(const char* name, int32_t nummer = 0, double mass = 0, bool aktiv = false) {
    return MakeMuster({"", T_ID(), nummer, 0, mass, aktiv, W(name), {}});
}
}

// Inserts all cases first and reads them only after a reopen, so neither the written object nor
// the old connection can supply the values compared.
TEST_F(DataTest, EveryFieldTypeSurvivesAStoreAndARestart) {
    // The values are chosen to show lossy handling: 0.1 + 0.2 is not the double 0.3 and changes if
    // rounded to a few digits, a blob with 0x00 at its start and end is cut by C string handling,
    // and the quotes and semicolons alter the statement if a value is spliced into it instead of
    // bound.
    const T_MusterValues cases[] = {
        {"type defaults", T_ID(), 0, 0, 0.0, false, L"", {}},
        {"extremes", T_ID(1234567), INT32_MIN, INT64_MAX, -1e300, true, W("x"), {0x00, 0xFF, 0x00}},
        {"negative and fractions", T_ID(LLONG_MAX), -1, INT64_MIN, 0.1 + 0.2, true, W("Größe Ä Ö Ü ä ö ü ß \U0001F600"), {1}},
        {"statement text in a value", T_ID(), 7, 7, 7.5, false, W("'); DROP TABLE PX_TEST_MUSTER;--"), {'\'', ';'}},
        {"quotes and semicolons", T_ID(), 1, 2, 3, false, W("a\"b;c'd''e\\f\nzeile"), {}},
    };
    // Pairs each drawn key with its case. The pointers refer into the cases array, which outlives
    // this vector.
    std::vector<std::pair<T_ID, const T_MusterValues*>> stored;
    for (const auto& c : cases) {
        T_Velmar_Muster m = MakeMuster(c);
        T_Error err;
        ASSERT_TRUE(T_RecordStore::Insert(*ws, m, err)) << c.label << Describe(err);
        stored.push_back({m.GetID(), &c});
    }
    Reopen();
    for (const auto& [id, c] : stored) {
        T_Error err;
        auto m = T_RecordStore::LoadAs<T_Velmar_Muster>(*ws, id, err);
        ASSERT_TRUE(m) << c->label << Describe(err);
        EXPECT_EQ(m->GetID(), id) << c->label;
        EXPECT_EQ(m->GetHersteller(), c->owner) << c->label;
        EXPECT_EQ(m->GetNummer(), c->nummer) << c->label;
        EXPECT_EQ(m->GetMenge(), c->menge) << c->label;
        EXPECT_EQ(m->GetMass(), c->mass) << c->label;
        EXPECT_EQ(m->GetAktiv(), c->aktiv) << c->label;
        EXPECT_EQ(m->GetName(), c->name) << c->label;
        EXPECT_EQ(m->GetDaten(), c->daten) << c->label;
        // Stored in the column types other tools expect, text as UTF-8.
        T_Error qerr;
        std::vector<T_Row> rows;
        // typeof shows the storage class SQLite really used, which the typed getters would hide.
        // The cast to BLOB makes length count bytes instead of characters: "Größe" has 5
        // characters but 7 bytes in UTF-8.
        ASSERT_TRUE(ws->Query("SELECT typeof(ID), typeof(HERSTELLER_ID), typeof(NUMMER), typeof(MENGE), typeof(MASS), "
                              "typeof(AKTIV), typeof(NAME), typeof(DATEN), length(CAST(NAME AS BLOB)) "
                              "FROM PX_TEST_MUSTER WHERE ID = ?", {id}, rows, qerr)) << Describe(qerr);
        ASSERT_EQ(rows.size(), 1u);
        // The same classes are expected for every case. A null owner therefore has to be stored as
        // an integer and not as SQL NULL, a mass of 0.0 as real, and an empty daten as a blob. The
        // byte count is cast to int64_t so that it has the type an integer column is read as.
        const T_Row expected = {W("integer"), W("integer"), W("integer"), W("integer"), W("real"),
                                W("integer"), W("text"), W("blob"), int64_t(c->name.ToUtf8().size())};
        EXPECT_EQ(rows[0], expected) << c->label;
    }
    EXPECT_EQ(CountMuster(), static_cast<int64_t>(std::size(cases)));
}

// Plain SQL writes the NULLs, since a record holds a value in each field. The expected record gets
// the same ID, so the whole-record comparison can differ only in the columns that were NULL.
TEST_F(DataTest, NullColumnsReadBackAsTypeDefaults) {
    T_Error err;
    ASSERT_TRUE(ws->Execute("INSERT INTO PX_TEST_MUSTER (ID, HERSTELLER_ID, NUMMER, MENGE, MASS, AKTIV, NAME, DATEN) "
                            "VALUES (?, NULL, NULL, NULL, NULL, NULL, NULL, NULL)", {T_ID(5000000)}, err)) << Describe(err);
    auto m = T_RecordStore::LoadAs<T_Velmar_Muster>(*ws, T_ID(5000000), err);
    ASSERT_TRUE(m) << Describe(err);
    T_Velmar_Muster defaults;
    defaults.SetID(T_ID(5000000));
    EXPECT_EQ(*m, defaults);
}

// Covers the three outcomes of a key on insert: drawn when none is set, kept when given, refused
// when already taken or when no source can supply one. A refused insert must leave the row count
// at 2.
TEST_F(DataTest, InsertDrawsAKeyOnlyWhenNoneIsSet) {
    T_Velmar_Muster drawn = Muster("neu"), given = Muster("vorgegeben");
    given.SetID(T_ID(4242));
    T_Error err;
    ASSERT_TRUE(T_RecordStore::Insert(*ws, drawn, err)) << Describe(err);
    ASSERT_TRUE(T_RecordStore::Insert(*ws, given, err)) << Describe(err);
    EXPECT_GT(drawn.GetID().GetValue(), 1000000);
    EXPECT_EQ(given.GetID(), T_ID(4242));

    T_Velmar_Muster twin = Muster("doppelt");
    twin.SetID(T_ID(4242));
    EXPECT_FALSE(T_RecordStore::Insert(*ws, twin, err));
    ASSERT_FALSE(err.IsEmpty());
    // The newest entry is the one examined. Its text is the error key and its value names table
    // and column, so a message can say where the clash is without quoting the database.
    EXPECT_EQ(err.GetEntries().back().text, T_LStringW(L"TDI32_DOPPELTER_SCHLUESSEL")) << Describe(err);
    EXPECT_EQ(err.GetEntries().back().value, T_LStringW(L"PX_TEST_MUSTER.ID")) << Describe(err);
    EXPECT_EQ(CountMuster(), 2);

    // Without a source no key can be drawn, so this step has to follow the inserts that need one.
    // Insert must then fail before it writes, not store a row under a null key.
    T_KidFactory::SetSource(nullptr);
    T_Velmar_Muster keyless = Muster("ohne Quelle");
    T_Error noKey;
    EXPECT_FALSE(T_RecordStore::Insert(*ws, keyless, noKey));
    EXPECT_TRUE(noKey.ContainsKey(L"TDI32_NO_NEW_KEY"));
    EXPECT_EQ(CountMuster(), 2);
}

// Two rows are stored so that an UPDATE or DELETE without its key condition would show up in b or
// in the count.
TEST_F(DataTest, UpdateAndDeleteTouchOnlyTheirRowAndReportAMissingOne) {
    T_Velmar_Muster a = Muster("a", 1), b = Muster("b", 2);
    T_Error err;
    ASSERT_TRUE(T_RecordStore::Insert(*ws, a, err) && T_RecordStore::Insert(*ws, b, err)) << Describe(err);
    a.SetName(W("a geändert"));
    a.SetDaten({9, 8});
    ASSERT_TRUE(T_RecordStore::Update(*ws, a, err)) << Describe(err);
    EXPECT_EQ(*T_RecordStore::LoadAs<T_Velmar_Muster>(*ws, a.GetID(), err), a);
    EXPECT_EQ(*T_RecordStore::LoadAs<T_Velmar_Muster>(*ws, b.GetID(), err), b);

    ASSERT_TRUE(T_RecordStore::Delete(*ws, a, err)) << Describe(err);
    // Absence is told by the null result alone, with err left empty. Callers must check the
    // pointer and cannot rely on the error to learn that a row is gone.
    EXPECT_FALSE(T_RecordStore::LoadAs<T_Velmar_Muster>(*ws, a.GetID(), err));
    EXPECT_TRUE(err.IsEmpty()) << "an absent record is no error: " << Describe(err);
    EXPECT_EQ(CountMuster(), 1);

    // Update and Delete share one signature, so both run through the same checks against the row
    // deleted above. Each gets its own T_Error, otherwise the key reported by Update would also
    // satisfy the check on Delete. The count afterwards shows that Update did not insert the row
    // again.
    for (auto op : {&T_RecordStore::Update, &T_RecordStore::Delete}) {
        T_Error missing;
        EXPECT_FALSE(op(*ws, a, missing));
        EXPECT_TRUE(missing.ContainsKey(L"TDI32_RECORD_NOT_FOUND")) << Describe(missing);
    }
    EXPECT_EQ(CountMuster(), 1);
}

// Writes through a T_Record built from the table definition and reads back both ways, so the
// generic and the typed record have to agree on columns and values.
TEST_F(DataTest, GenericRecordsWorkFromTheDeclarationAlone) {
    const T_TableDef* def = FindTableDef("Hersteller");
    ASSERT_TRUE(def);
    T_Record rec(*def);
    // Resolve accepts a field name or a column name and gives the index that Set expects; an index
    // below 0 means the name was not found, hence the two checks before use.
    const int kurz = def->Resolve("Kurzbezeichnung"), gesperrt = def->Resolve("GESPERRT");
    ASSERT_GE(kurz, 0);
    ASSERT_GE(gesperrt, 0);
    rec.Set(kurz, W("ALU"));
    rec.Set(gesperrt, int64_t(1));  // as a bulk edit might hand it over
    T_Error err;
    ASSERT_TRUE(T_RecordStore::Insert(*ws, rec, err)) << Describe(err);

    auto typed = T_RecordStore::LoadAs<T_Velmar_Hersteller>(*ws, rec.GetID(), err);
    ASSERT_TRUE(typed) << Describe(err);
    EXPECT_EQ(typed->GetKurzbezeichnung(), W("ALU"));
    EXPECT_TRUE(typed->GetGesperrt());
    auto generic = T_RecordStore::Load(*ws, *def, rec.GetID(), err);
    ASSERT_TRUE(generic) << Describe(err);
    // The flag was set as the integer 1, so this equality also requires that such a value compares
    // equal to the flag as a read delivers it.
    EXPECT_EQ(*generic, rec);
}

// Fills the table with seven rows that the expected lists below depend on. By NUMMER they are 1
// fenster, 2 Fassade, 3 Fenster, 4 Ärmel, 5 Zarge, 6 100*[a] and 7 with a NULL name. Changing a
// row or its place means checking each expected list again.
class FilterTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        owner = T_ID(77);
        T_Velmar_Muster rows[] = {Muster("Fenster", 3, 2.5, true), Muster("fenster", 1, 2.5),  Muster("Fassade", 2, 9.0, true),
                                  Muster("Zarge", 5, 1.0),         Muster("Ärmel", 4, 1.0),    Muster("100*[a]", 6, 0.5)};
        // Index 2 is Fassade and index 3 is Zarge; the other rows have no owner.
        rows[2].SetHersteller(owner);
        rows[3].SetHersteller(owner);
        T_Error err;
        for (auto& r : rows) ASSERT_TRUE(T_RecordStore::Insert(*ws, r, err)) << Describe(err);
        // A record cannot carry a NULL name, so this row is written by SQL. Its remaining columns
        // are NULL too, which is why it must not turn up in comparisons such as MASS = 1.0.
        ASSERT_TRUE(ws->Execute("INSERT INTO PX_TEST_MUSTER (ID, NAME, NUMMER) VALUES (?, NULL, 7)", {T_ID(9000000)}, err));
    }
    // Runs one fetch and gives the names in the order delivered, so a single vector comparison
    // checks both the selection and the sorting.
    std::vector<std::string> Names(const std::vector<T_Filter>& where, const std::vector<T_Order>& order) {
        T_Error err;
        std::vector<std::string> out;
        // The untyped select: the conditions as a table of names and columns.
        std::vector<std::unique_ptr<T_Velmar_Muster>> rows;
        // Fetch asks the callback for a record to fill for each row. Each record has its own
        // allocation, so the reference handed out stays valid when the vector grows.
        T_RecordStore::Fetch(*ws, T_Velmar_Muster::StaticDef(), where, order,
                             [&rows]() -> T_Record& { return *rows.emplace_back(std::make_unique<T_Velmar_Muster>()); }, err);
        // A NULL name reads back as the default and would look like an empty one, so the row is
        // recognised by its number 7 and shown as <null>.
        for (auto& m : rows)
            out.push_back(m->GetNummer() == 7 ? "<null>" : m->GetName().ToUtf8());
        EXPECT_TRUE(err.IsEmpty()) << Describe(err);
        return out;
    }
    T_ID owner;
};

// Runs each condition through both the select and the count, so the two cannot drift apart in how
// they translate a filter.
TEST_F(FilterTest, SelectAndCountFilterAndOrder) {
    using F = T_Filter;
    const std::vector<T_Order> byNummer = {{"Nummer"}};
    // Some expectations differ from bare SQL. Ne keeps the row with a NULL name, which a plain <>
    // would drop. The two ranges separate the bounds: Ge 2 with Lt 5 gives the numbers 2, 3, 4,
    // while Gt 2 with Le 5 gives 3, 4, 5. Names sort by UTF-8 bytes, so "1" (0x31) comes before
    // "F" (0x46), "Z" (0x5A), "f" (0x66) and "Ä" (first byte 0xC3).
    const struct {
        const char* label;
        std::vector<F> where;
        std::vector<T_Order> order;
        std::vector<std::string> expected;
    } cases[] = {
        {"equal by field name", {{"Nummer", int32_t(3)}}, {}, {"Fenster"}},
        {"equal by column name", {{"NUMMER", int32_t(3)}}, {}, {"Fenster"}},
        {"strings compare case-sensitively", {{"Name", W("fenster")}}, {}, {"fenster"}},
        {"not equal keeps NULLs", {{"Name", W("Fenster"), F::Ne}}, byNummer, {"fenster", "Fassade", "Ärmel", "Zarge", "100*[a]", "<null>"}},
        {"range", {{"Nummer", int32_t(2), F::Ge}, {"Nummer", int32_t(5), F::Lt}}, byNummer, {"Fassade", "Fenster", "Ärmel"}},
        {"range, other bounds", {{"Nummer", int32_t(2), F::Gt}, {"Nummer", int32_t(5), F::Le}}, byNummer, {"Fenster", "Ärmel", "Zarge"}},
        {"like with %", {{"Name", W("F%"), F::Like}}, byNummer, {"Fassade", "Fenster"}},
        {"like with _", {{"Name", W("_enster"), F::Like}}, byNummer, {"fenster", "Fenster"}},
        {"like takes * and [ literally", {{"Name", W("%*[a]"), F::Like}}, {}, {"100*[a]"}},
        {"like star is no wildcard", {{"Name", W("F*"), F::Like}}, {}, {}},
        {"NULL means IS NULL", {{"Name", std::monostate{}}}, {}, {"<null>"}},
        {"NULL with Ne means IS NOT NULL", {{"Name", std::monostate{}, F::Ne}, {"Nummer", int32_t(2), F::Le}}, byNummer, {"fenster", "Fassade"}},
        {"bool", {{"Aktiv", true}}, byNummer, {"Fassade", "Fenster"}},
        {"owner", {{"Hersteller", owner}}, byNummer, {"Fassade", "Zarge"}},
        {"binary order: capitals, small letters, umlauts", {{"Nummer", int32_t(7), F::Ne}}, {{"Name"}}, {"100*[a]", "Fassade", "Fenster", "Zarge", "fenster", "Ärmel"}},
        {"descending, then ascending", {{"Nummer", int32_t(7), F::Ne}}, {{"Mass", true}, {"Name"}}, {"Fassade", "Fenster", "fenster", "Zarge", "Ärmel", "100*[a]"}},
        {"ties keep the order of insertion", {{"Mass", 1.0}}, {}, {"Zarge", "Ärmel"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(c.where, c.order), c.expected) << c.label;
        T_Error err;
        // Starting at -1 makes a count that was never written fail even where no row is expected,
        // as with the pattern F*.
        int64_t n = -1;
        EXPECT_TRUE(T_RecordStore::Count(*ws, T_Velmar_Muster::StaticDef(), c.where, n, err)) << c.label << Describe(err);
        EXPECT_EQ(n, static_cast<int64_t>(c.expected.size())) << c.label;
    }
}

// A list that shows a few columns reads only those: the rows are the same, the other fields
// keep their type defaults, and an unknown field is refused.
TEST_F(FilterTest, SelectOfSomeFieldsReadsOnlyThose) {
    T_Error err;
    // The list mixes field names with the column name MASS, as both are accepted. The rows are
    // sorted by Nummer although it is not among the fields read, so sorting must not depend on the
    // selection.
    auto rows = T_VelmarBO_Muster::Select(*ws, {{"Hersteller", owner}}, {{"Nummer"}}, err, {"ID", "Name", "MASS"});
    ASSERT_TRUE(err.IsEmpty()) << Describe(err);
    ASSERT_EQ(rows.size(), 2u);
    const auto& first = rows[0]->GetRecord();
    EXPECT_EQ(first.GetName(), L"Fassade");
    EXPECT_EQ(first.GetMass(), 9.0);
    EXPECT_TRUE(first.GetID().IsValid());
    EXPECT_EQ(first.GetNummer(), 0) << "a field not asked for keeps its default";
    // The stored Fassade row has AKTIV true and NUMMER 2, so false and 0 here prove that the
    // columns were left out and not merely empty.
    EXPECT_FALSE(first.GetAktiv());
    EXPECT_EQ(rows[1]->GetRecord().GetName(), L"Zarge");
    // A typed field list does not compile with an unknown name; the untyped read refuses it.
    T_Velmar_Muster rec;
    // One valid name next to an unknown one must still refuse the whole read, not quietly return
    // the fields that were recognised.
    EXPECT_FALSE(T_RecordStore::Fetch(*ws, T_Velmar_Muster::StaticDef(), {}, {}, [&rec]() -> T_Record& { return rec; }, err,
                                      {"Name", "Unbekannt"}));
    EXPECT_TRUE(err.HasErrors());
}

// The pattern F% matches Fassade and Fenster but not fenster, because Like distinguishes case. The
// listing afterwards confirms which rows remain, which the number 2 alone would not.
TEST_F(FilterTest, DeleteWhereRemovesExactlyTheMatches) {
    T_Error err;
    int64_t deleted = -1;
    ASSERT_TRUE(T_RecordStore::DeleteWhere(*ws, T_Velmar_Muster::StaticDef(), {{"Name", W("F%"), T_Filter::Like}}, deleted, err))
        << Describe(err);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(Names({}, {{"Nummer"}}), (std::vector<std::string>{"fenster", "Ärmel", "Zarge", "100*[a]", "<null>"}));
}

TEST_F(FilterTest, UnknownFieldsAndUnfitValuesAreRefused) {
    const T_TableDef& def = T_Velmar_Muster::StaticDef();
    // The detail differs by kind of refusal: an unknown name is reported as table.field with the
    // text exactly as given, while an operator that does not fit the value is reported with the
    // field alone.
    const struct {
        const char* label;
        std::vector<T_Filter> where;
        std::vector<T_Order> order;
        const char* detail;
    } cases[] = {
        {"unknown filter field", {{"Farbe", W("rot")}}, {}, "Muster.Farbe"},
        {"filter field spliced with SQL", {{"NAME = NAME OR 1", int32_t(1)}}, {}, "Muster.NAME = NAME OR 1"},
        {"unknown order field", {}, {{"NAME; DROP TABLE PX_TEST_MUSTER"}}, "Muster.NAME; DROP TABLE PX_TEST_MUSTER"},
        {"like on a number", {{"Nummer", int32_t(1), T_Filter::Like}}, {}, "Nummer"},
        {"NULL with less-than", {{"Name", std::monostate{}, T_Filter::Lt}}, {}, "Name"},
    };
    for (const auto& c : cases) {
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Select(*ws, def, c.where, c.order, err).empty()) << c.label;
        // Exactly one entry is expected: the refusal comes from checking the name or value, and no
        // second error from a statement that ran anyway is added.
        ASSERT_EQ(err.GetCount(), 1) << c.label;
        EXPECT_EQ(err.GetEntries()[0].kind, T_Error::Kind::Detail) << c.label;
        EXPECT_EQ(err.GetEntries()[0].detail, W(c.detail)) << c.label;
        // Count and DeleteWhere take no order, so the case whose fault lies in the order says
        // nothing about them.
        if (c.order.empty()) {
            T_Error countErr, deleteErr;
            int64_t n = -1;
            EXPECT_FALSE(T_RecordStore::Count(*ws, def, c.where, n, countErr)) << c.label;
            EXPECT_FALSE(T_RecordStore::DeleteWhere(*ws, def, c.where, n, deleteErr)) << c.label;
            EXPECT_FALSE(countErr.IsEmpty() || deleteErr.IsEmpty()) << c.label;
        }
    }
    // A DeleteWhere that dropped the condition it could not translate would delete every row. All
    // seven must still be there.
    EXPECT_EQ(CountMuster(), 7);
}

// Short names compare as users compare them (trimmed, German case folding), and the lookup is an
// index probe however many rows the group holds.
TEST_F(DataTest, ShortNameLookupFoldsCaseAndUsesTheIndex) {
    T_Error err;
    const T_TableDef& def = T_Velmar_ProfileAllg::StaticDef();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    const T_ID gruppe(42), andere(43);
    // Stores one profile and returns the key drawn for it, which the cases below use as the
    // expected result.
    auto add = [&](const T_ID& g, const wchar_t* kurz) {
        T_Velmar_ProfileAllg p;
        p.SetProfilgruppe(g);
        p.SetKurzbezeichnung(kurz);
        EXPECT_TRUE(T_RecordStore::Insert(*ws, p, err)) << Describe(err);
        return p.GetID();
    };
    const T_ID umlaut = add(gruppe, L"Prüf-Ä1"), spaces = add(gruppe, L" rahmen 70 "), sz = add(gruppe, L"Maß");
    // The same short name in another group. If the lookup ignored the group, the searches for
    // Prüf-Ä1 would return two rows and break the limit of one below.
    add(andere, L"PRÜF-Ä1");
    // Spaces and tabs at the ends are ignored and umlauts fold, so "  Prüf-ä1" with a tab finds
    // Prüf-Ä1. What must not match is equally fixed: MASS does not find Maß, a mere beginning such
    // as Prüf-Ä finds nothing, and a doubled space inside the name counts as a difference.
    const struct {
        const wchar_t* search;
        T_ID found;
    } cases[] = {
        {L"PRÜF-Ä1", umlaut}, {L"prüf-ä1", umlaut}, {L"  Prüf-ä1\t", umlaut}, {L"RAHMEN 70", spaces},
        {L"MAß", sz},         {L"MASS", T_ID()},    {L"Prüf-Ä", T_ID()},      {L"rahmen  70", T_ID()},
    };
    for (const auto& c : cases) {
        auto rows = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(
            *ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", T_LStringW(c.search), T_Filter::SameShortName}}, {}, err);
        ASSERT_FALSE(err.HasErrors()) << Describe(err);
        EXPECT_EQ(rows.empty() ? T_ID() : rows.front()->GetID(), c.found) << T_LStringW(c.search).ToUtf8();
        EXPECT_LE(rows.size(), 1u) << T_LStringW(c.search).ToUtf8();
    }
    std::vector<T_Row> plan;
    // The condition takes rows whose fold is stored and rows not folded yet, and calls PX_FOLD on
    // the name only for the latter. The plus before ID keeps SQLite from choosing an index for the
    // sorting, which could otherwise displace the index on the short name.
    ASSERT_TRUE(ws->Query("EXPLAIN QUERY PLAN SELECT * FROM ALU_PROFILEALLG WHERE \"PROFILGRUPPE_ID\" IS ?1 AND "
                          "\"KURZBEZ_FOLD\" IN (PX_FOLD(?2), '') AND (\"KURZBEZ_FOLD\" <> '' OR "
                          "PX_FOLD(\"KURZBEZ\") = PX_FOLD(?2)) ORDER BY +\"ID\"",
                          {gruppe, T_LStringW(L"x")}, plan, err))
        << Describe(err);
    std::string steps;
    // The last column of EXPLAIN QUERY PLAN holds the readable description of a step; joining the
    // steps allows one search over the whole plan.
    for (const T_Row& r : plan) steps += std::get<T_LStringW>(r.back()).ToUtf8() + "\n";
    // Both columns must appear as equalities. With only PROFILGRUPPE_ID=? in the plan, SQLite
    // would step through the whole group and compare names one by one.
    EXPECT_NE(steps.find("IX_ALU_PROFILEALLG_KURZFOLD (PROFILGRUPPE_ID=? AND KURZBEZ_FOLD=?)"), std::string::npos) << steps;
}

// A long list's first rows of one kind come in the list's order straight from an index: a group
// whose rows are mostly of another kind is neither walked nor sorted for them.
TEST_F(DataTest, TheFirstRowsOfOneKindAreReadInOrderFromAnIndex) {
    T_Error err;
    const T_TableDef& def = T_Velmar_ProfileAllg::StaticDef();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    std::vector<T_Row> plan;
    // The parameters are numbered, not in order of appearance: ?1 is group 7, ?2 the limit of 200
    // and ?3 the kind 1. The index can serve the ORDER BY only while the sort columns follow group
    // and kind in it in this same order.
    ASSERT_TRUE(ws->Query("EXPLAIN QUERY PLAN SELECT \"ID\", \"KURZBEZ\", \"BEZEICHNUNG\", \"AKTIV\" FROM ALU_PROFILEALLG "
                          "WHERE \"PROFILGRUPPE_ID\" = ?1 AND \"PROFILART\" = ?3 ORDER BY \"KURZBEZ_FOLD\", \"KURZBEZ\", \"ID\" LIMIT ?2",
                          {T_ID(7), int64_t(200), int64_t(1)}, plan, err))
        << Describe(err);
    std::string steps;
    for (const T_Row& r : plan) steps += std::get<T_LStringW>(r.back()).ToUtf8() + "\n";
    EXPECT_NE(steps.find("IX_ALU_PROFILEALLG_ARTFOLD (PROFILGRUPPE_ID=? AND PROFILART=?)"), std::string::npos) << steps;
    // SQLite reports a separate sort as USE TEMP B-TREE. Its absence means that reading can stop
    // at the limit without collecting every matching row first.
    EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << steps;
}

namespace {
// A connection as any SQLite tool opens one: none of this program's functions.
void PlainSql(const std::filesystem::path& file, const std::string& sql) {
    // Opens a second connection beside the workspace, runs the statement and closes again. An
    // index or trigger that needs PX_FOLD would make a write fail here, because that function is
    // registered per connection.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &h), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << sql << ": " << (msg ? msg : "");
    // sqlite3_exec allocates the message only on failure and the caller owns it; sqlite3_free
    // accepts the null pointer left after success.
    sqlite3_free(msg);
    sqlite3_close(h);
}
}

// Another tool writes and renames profiles in the file; the program's case-blind lookups find
// them as they are now, at once and after the next start, which folds them for the index.
TEST_F(DataTest, ShortNamesWrittenByAnotherSqliteToolAreFound) {
    T_Error err;
    const T_TableDef& def = T_Velmar_ProfileAllg::StaticDef();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    T_Velmar_ProfileAllg eigen;
    eigen.SetProfilgruppe(T_ID(42));
    eigen.SetKurzbezeichnung(L"Rahmen-A");
    ASSERT_TRUE(T_RecordStore::Insert(*ws, eigen, err)) << Describe(err);
    const auto file = dir.Path() / "tenant.db";
    PlainSql(file, "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ) VALUES (5000001, 42, 'Fremd-Ü 1')");
    // This row was already folded as Rahmen-A when the program inserted it. A stale fold would
    // still find rahmen-a and miss UMBENANNT, so the cases check both names.
    PlainSql(file, "UPDATE ALU_PROFILEALLG SET KURZBEZ = 'Umbenannt' WHERE ID = " + std::to_string(eigen.GetID().GetValue()));
    auto find = [&](const wchar_t* kurz) {
        auto rows = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(
            *ws, {{"Profilgruppe", T_ID(42)}, {"Kurzbezeichnung", T_LStringW(kurz), T_Filter::SameShortName}}, {}, err);
        EXPECT_FALSE(err.HasErrors()) << Describe(err);
        return rows.empty() ? T_ID() : rows.front()->GetID();
    };
    const struct {
        const wchar_t* search;
        T_ID found;
    } cases[] = {{L"fremd-ü 1", T_ID(5000001)}, {L"UMBENANNT", eigen.GetID()}, {L"rahmen-a", T_ID()}};
    // The first pass searches while the foreign rows are as the other tool left them; the second
    // runs after a reopen and a registration. The same answers are required both times, and the
    // count at the end of each pass shows that no row stays unfolded.
    for (int start = 0; start < 2; ++start) {
        for (const auto& c : cases) EXPECT_EQ(find(c.search), c.found) << T_LStringW(c.search).ToUtf8() << " start " << start;
        Reopen();
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
        EXPECT_EQ(Scalar("SELECT count(*) FROM ALU_PROFILEALLG WHERE KURZBEZ_FOLD = ''"), 0);
    }
}

// A file of an earlier version, whose short-name index was over a function of this program: the
// start replaces it, folds the rows, and from then on any SQLite tool can write the table.
TEST_F(DataTest, AnEarlierShortNameIndexIsReplacedSoOtherToolsCanWrite) {
    T_Error err;
    // Creates the table by hand before any registration, without the fold column and with an index
    // that calls PX_FOLD. The registration below therefore has to extend an existing table that
    // already holds a row.
    ASSERT_TRUE(ws->Execute("CREATE TABLE ALU_PROFILEALLG (ID INTEGER PRIMARY KEY, PROFILGRUPPE_ID INTEGER, KURZBEZ TEXT)", {}, err) &&
                ws->Execute("CREATE INDEX \"IX_ALU_PROFILEALLG_KURZKEY\" ON ALU_PROFILEALLG (PROFILGRUPPE_ID, PX_FOLD(KURZBEZ))", {}, err) &&
                ws->Execute("INSERT INTO ALU_PROFILEALLG VALUES (5000001, 7, 'Alt-Ä')", {}, err))
        << Describe(err);
    const T_TableDef& def = T_Velmar_ProfileAllg::StaticDef();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    // Looks through the SQL of all schema objects, so a trigger or a second index that calls the
    // function would be noticed as well as the old index.
    EXPECT_EQ(Scalar("SELECT count(*) FROM sqlite_schema WHERE sql LIKE '%PX_FOLD%'"), 0);
    EXPECT_EQ(Scalar("SELECT count(*) FROM ALU_PROFILEALLG WHERE KURZBEZ_FOLD = 'ALT-Ä'"), 1);
    // The practical proof: this connection does not know PX_FOLD, so the insert succeeds only if
    // nothing in the table's schema calls it.
    PlainSql(dir.Path() / "tenant.db", "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ) VALUES (5000002, 7, 'Neu')");
    auto rows = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(
        *ws, {{"Profilgruppe", T_ID(7)}, {"Kurzbezeichnung", T_LStringW(L"alt-ä"), T_Filter::SameShortName}}, {}, err);
    ASSERT_EQ(rows.size(), 1u) << Describe(err);
    EXPECT_EQ(rows.front()->GetID(), T_ID(5000001));
}

// Values another program stored against the column's type: the read is refused, naming table,
// row and column, and neither aborts nor hands out a value it made up.
TEST_F(DataTest, AStoredValueThatDoesNotFitItsFieldRefusesTheReadAndNamesWhere) {
    // Each value is one that a careless conversion would turn into something plausible. 4294967297
    // is 2^32 + 1 and would become 1 in 32 bits, -2147483649 would wrap to 2147483647, 9.3e18 lies
    // above the largest int64_t of about 9.22e18, 9e999 becomes infinity, and the bytes 41 00 42
    // 43 would be cut to "A" at the zero byte. SQLite keeps such values because column types are
    // only a preference there.
    struct Case {
        const char* column;
        // An SQL literal placed into the statement as it is, because forms such as X'0102' and
        // CAST(...) have to be evaluated by SQLite and could not be bound as a value.
        const char* value;
        const wchar_t* key;
    } cases[] = {
        {"HERSTELLER_ID", "1.5e300", L"TDI32_WERT_AUSSER_BEREICH"},
        {"HERSTELLER_ID", "-1.5e300", L"TDI32_WERT_AUSSER_BEREICH"},
        {"HERSTELLER_ID", "'Nr. 1000001'", L"TDI32_WERT_FALSCHER_TYP"},
        {"MENGE", "9.3e18", L"TDI32_WERT_AUSSER_BEREICH"},
        {"NUMMER", "4294967297", L"TDI32_WERT_AUSSER_BEREICH"},
        {"NUMMER", "-2147483649", L"TDI32_WERT_AUSSER_BEREICH"},
        {"NUMMER", "2.5", L"TDI32_WERT_AUSSER_BEREICH"},
        {"MASS", "9e999", L"TDI32_WERT_AUSSER_BEREICH"},
        {"AKTIV", "'ja'", L"TDI32_WERT_FALSCHER_TYP"},
        {"MENGE", "X'0102'", L"TDI32_WERT_FALSCHER_TYP"},
        {"NAME", "CAST(X'41004243' AS TEXT)", L"TDI32_TEXT_UNGUELTIG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        T_Error err;
        ASSERT_TRUE(ws->Execute("DELETE FROM PX_TEST_MUSTER", {}, err));
        // A sound row comes with the damaged one, so the checks can tell a refusal of the whole
        // list from a list that merely lacks the bad row.
        ASSERT_TRUE(ws->Execute("INSERT INTO PX_TEST_MUSTER (ID, NAME) VALUES (5000001, 'gut'), (5000002, 'schlecht')", {}, err));
        ASSERT_TRUE(ws->Execute(std::string("UPDATE PX_TEST_MUSTER SET ") + c.column + " = " + c.value + " WHERE ID = 5000002", {}, err))
            << Describe(err);
        auto rows = T_RecordStore::SelectAs<T_Velmar_Muster>(*ws, {}, {}, err);
        // The sound row 5000001 is withheld too: a shortened list would look complete to a caller
        // that does not check err.
        EXPECT_TRUE(rows.empty());
        ASSERT_TRUE(err.ContainsKey(c.key)) << Describe(err);
        const std::string where = err.GetEntries().back().value.ToUtf8();
        EXPECT_NE(where.find("PX_TEST_MUSTER"), std::string::npos) << where;
        EXPECT_NE(where.find(c.column), std::string::npos) << where;
        EXPECT_NE(where.find("5000002"), std::string::npos) << where;
        // A read of one row at a time stops at the same value, and hands on only the sound rows.
        T_Error each;
        T_Velmar_Muster rec;
        std::vector<int64_t> seen;
        // The same rec is refilled for each row, so the callback copies the key out instead of
        // keeping a reference. Whether 5000001 was handed on before the stop is left open; only
        // 5000002 must never arrive.
        EXPECT_FALSE(T_RecordStore::ForEach(*ws, T_Velmar_Muster::StaticDef(), {}, {}, rec,
                                            [&](const T_Record& r) { seen.push_back(r.GetID().GetValue()); }, each));
        EXPECT_TRUE(each.ContainsKey(c.key));
        for (int64_t id : seen) EXPECT_NE(id, 5000002);
    }
}

// A refused write says by a key of its own what kind of refusal it is and where; SQLite's own
// text ("UNIQUE constraint failed: …", "string or blob too big") goes to the log only.
TEST_F(DataTest, ARefusedWriteNamesItsKindAndWhereWithoutTheDatabasesOwnText) {
    // The first row occupies key 5000100 and the second asks for the same one, so the duplicate is
    // a real conflict. The other two failures are hard to provoke in a test and are injected.
    T_Velmar_Muster first = Muster("eins");
    first.SetID(T_ID(5000100));
    T_Error err;
    ASSERT_TRUE(T_RecordStore::Insert(*ws, first, err)) << Describe(err);
    T_Velmar_Muster twice = Muster("zwei");
    twice.SetID(T_ID(5000100));
    struct Case {
        const char* what;
        // The SQLite result code the hook returns for the insert; 0 lets the statement run
        // normally.
        int injected;
        const wchar_t* key;
        const char* where;
    } cases[] = {
        {"the same key twice", 0, L"TDI32_DOPPELTER_SCHLUESSEL", "PX_TEST_MUSTER.ID"},
        {"a value too large", SQLITE_TOOBIG, L"TDI32_ZU_GROSS", ""},
        {"another failure", SQLITE_IOERR_WRITE, L"TDI32_DB_FEHLER", "Code 778"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only an INSERT reported with result -1 receives the injected code, and any other call
        // gets 0. The lambda refers to the loop's case, so the hook is removed straight after the
        // insert.
        ws->SetStatementHook([&c](const std::string& sql, int result) {
            return result == -1 && sql.rfind("INSERT INTO", 0) == 0 ? c.injected : 0;
        });
        T_Error refused;
        EXPECT_FALSE(T_RecordStore::Insert(*ws, twice, refused));
        ws->SetStatementHook(nullptr);
        ASSERT_EQ(refused.GetCount(), 1) << Describe(refused);
        EXPECT_EQ(refused.GetEntries()[0].text, T_LStringW(c.key)) << Describe(refused);
        // Checks the text as a user would see it. SQLITE_IOERR_WRITE is the extended code 10 + 3 *
        // 256 = 778, so the number shown must be the extended code and not the plain 10.
        const std::string shown = ErrorText(refused).ToUtf8();
        EXPECT_NE(shown.find(c.where), std::string::npos) << shown;
        for (const char* raw : {"constraint failed", "too big", "disk I/O"}) EXPECT_EQ(shown.find(raw), std::string::npos) << shown;
    }
    EXPECT_EQ(CountMuster(), 1);
}

// What a file lacks of the declared schema is put back at the next registration; a file that
// lacks nothing is read and left as it was (its schema unchanged, not a row written).
TEST_F(DataTest, ARegistrationPutsBackWhatTheFileLacksAndLeavesACompleteFileAsItWas) {
    // First fixes what a complete file looks like, then takes away one piece at a time and
    // registers again. Each case starts from the file the previous one restored, so a piece that
    // was not put back can also disturb later cases.
    T_Error err;
    const T_TableDef& def = T_Velmar_ProfileAllg::StaticDef();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    // Written by SQL, so the row arrives without its folded name; the second registration has to
    // fold it before the file counts as complete.
    ASSERT_TRUE(ws->Execute("INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ) VALUES (5000001, 7, 'Rahmen-Ä')", {}, err));
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    auto present = [this](const char* type, const char* name) {
        if (std::string_view(type) == "column")
            return Scalar("SELECT count(*) FROM pragma_table_info('ALU_PROFILEALLG') WHERE name = ?1", {T_LStringW::FromUtf8(name)});
        return Scalar("SELECT count(*) FROM sqlite_schema WHERE type = ?1 AND name = ?2", {T_LStringW::FromUtf8(type), T_LStringW::FromUtf8(name)});
    };
    // schema_version changes with each change to the schema, and total_changes counts the rows
    // this connection has written. Together they reveal work that would leave no visible
    // difference, such as an index dropped and created again.
    const int64_t version = Scalar("PRAGMA schema_version");
    const int64_t changes = Scalar("SELECT total_changes()");
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    EXPECT_EQ(Scalar("PRAGMA schema_version"), version) << "a complete file keeps its schema";
    EXPECT_EQ(Scalar("SELECT total_changes()"), changes) << "and no row is written";

    struct Case {
        const char* what;
        const char* takeAway;
        // Null for the case that changes only row data; the checks for presence are then skipped
        // and the folded row below decides.
        const char* type;
        const char* name;
        // What a tool must take away first: the dating trigger names every column.
        const char* before = nullptr;
    } cases[] = {
        {"an owner's index", "DROP INDEX \"IX_ALU_PROFILEALLG_PROFILGRUPPE_ID\"", "index", "IX_ALU_PROFILEALLG_PROFILGRUPPE_ID"},
        {"a sort index", "DROP INDEX \"IX_ALU_PROFILEALLG_SORT\"", "index", "IX_ALU_PROFILEALLG_SORT"},
        {"the index of one kind's rows by key", "DROP INDEX \"IX_ALU_PROFILEALLG_ART\"", "index", "IX_ALU_PROFILEALLG_ART"},
        {"the index of one kind's rows by folded short name", "DROP INDEX \"IX_ALU_PROFILEALLG_ARTFOLD\"", "index",
         "IX_ALU_PROFILEALLG_ARTFOLD"},
        {"the fold trigger", "DROP TRIGGER \"TR_ALU_PROFILEALLG_KURZBEZ_FOLD\"", "trigger", "TR_ALU_PROFILEALLG_KURZBEZ_FOLD"},
        {"the index of rows to fold", "DROP INDEX \"IX_ALU_PROFILEALLG_KURZBEZ_FOLD_OFFEN\"", "index", "IX_ALU_PROFILEALLG_KURZBEZ_FOLD_OFFEN"},
        {"a row to fold", "UPDATE ALU_PROFILEALLG SET KURZBEZ_FOLD = ''", nullptr, nullptr},
        {"a column", "ALTER TABLE ALU_PROFILEALLG DROP COLUMN BEZEICHNUNG", "column", "BEZEICHNUNG",
         "DROP TRIGGER \"TR_ALU_PROFILEALLG_GEAENDERT_AM\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) {
            ASSERT_TRUE(ws->Execute(c.before, {}, err)) << Describe(err);
        }
        ASSERT_TRUE(ws->Execute(c.takeAway, {}, err)) << Describe(err);
        if (c.type) {
            // Makes sure the piece is really gone, since otherwise the check after the
            // registration would pass without anything having been restored.
            ASSERT_EQ(present(c.type, c.name), 0);
        }
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
        if (c.type) {
            EXPECT_EQ(present(c.type, c.name), 1);
        }
        // Asked after every case, so restoring a column, index or trigger must neither lose the
        // row nor leave its folded name out of date.
        EXPECT_EQ(Scalar("SELECT count(*) FROM ALU_PROFILEALLG WHERE KURZBEZ_FOLD = 'RAHMEN-Ä'"), 1);
    }
}

// Every start asks whether a complete file holds rows another tool left unfolded: that is answered
// through the index of such rows, not by stepping through every profile of a large file.
TEST_F(DataTest, ACompleteFileIsFoundCompleteWithoutSteppingThroughItsRows) {
    constexpr int kRows = 20000;
    T_Error err;
    const T_TableDef& def = T_Velmar_ProfileAllg::StaticDef();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    // The recursive query makes 20000 rows with keys 5000001 to 5020000 in a single statement, far
    // faster than inserting them one by one through the record store.
    ASSERT_TRUE(ws->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) +
                                ") INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, PROFILART) SELECT 5000000 + i, 7, 'P-' || i, 1 FROM n",
                            {}, err))
        << Describe(err);
    // Written as another tool writes: the next registration folds them.
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    ASSERT_EQ(Scalar("SELECT count(*) FROM ALU_PROFILEALLG WHERE KURZBEZ_FOLD = ''"), 0);
    int64_t steps = 0;
    // With an interval of 1 SQLite calls the handler for each step of its virtual machine, so the
    // counter measures work independently of the machine's speed. Returning 0 lets the statement
    // go on; any other value would interrupt it.
    sqlite3_progress_handler(ws->Handle(), 1, [](void* n) {
        ++*static_cast<int64_t*>(n);
        return 0;
    }, &steps);
    const bool work = T_SchemaRegistry::HasWork(*ws, {&def});
    // Removed before anything else runs, so later statements are not counted and the handler does
    // not outlive the counter it points to.
    sqlite3_progress_handler(ws->Handle(), 0, nullptr, nullptr);
    EXPECT_FALSE(work);
    // Visiting each row costs at least one step, so fewer than 20000 steps rules out a walk
    // through the table.
    EXPECT_LT(steps, kRows) << "steps of the statements that found the file complete";
    // A row another tool wrote is still found.
    ASSERT_TRUE(ws->Execute("UPDATE ALU_PROFILEALLG SET KURZBEZ_FOLD = '' WHERE ID = 5000077", {}, err)) << Describe(err);
    // The counterpart to the check above: a quick answer is worth nothing if it overlooks a single
    // unfolded row among 20000.
    EXPECT_TRUE(T_SchemaRegistry::HasWork(*ws, {&def}));
}

// A file that may only be read and lacks an index of those that speed up lists and lookups (an
// earlier version's file) is read as it is: the index cannot be made there, and is not needed.
TEST_F(DataTest, AFileOpenedForReadingIsReadWithoutTheIndexesItLacks) {
    T_Error err;
    const T_TableDef& def = T_Velmar_ProfileAllg::StaticDef();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&def}, err)) << Describe(err);
    // The order of these steps matters: the second registration folds the rows, and the indexes
    // are dropped only afterwards because a registration would create them again. The rows are
    // given neither in key order nor in name order, so the sorting below cannot come out right by
    // chance.
    ASSERT_TRUE(ws->Execute("INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, PROFILART) VALUES "
                            "(5000002, 7, 'B', 2), (5000001, 7, 'C', 2), (5000003, 7, 'A', 1)",
                            {}, err) &&
                T_SchemaRegistry::RegisterTables(*ws, {&def}, err) &&
                ws->Execute("DROP INDEX \"IX_ALU_PROFILEALLG_SORT\"", {}, err) &&
                ws->Execute("DROP INDEX IF EXISTS \"IX_ALU_PROFILEALLG_ART\"", {}, err))
        << Describe(err);
    // Closes the writing connection first, so the reader alone has the file. The test framework
    // calls TearDown once more after the test, so it has to tolerate being run twice.
    TearDown();
    std::unique_ptr<T_SqliteWorkSpace> reader = T_SqliteWorkSpace::OpenForReading(dir.File("tenant.db"), err);
    ASSERT_TRUE(reader) << Describe(err);
    // Registration must succeed although it cannot create the two indexes here; treating them as
    // required would make the file unreadable.
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*reader, {&def}, err)) << Describe(err);
    // The type of the value is spelled out so that the 2 is held as int32_t and not as another
    // number type or a bool. Sorted by key, C (5000001) comes before B (5000002), and A is left
    // out because its kind is 1.
    auto rows = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(
        *reader, {{"Profilgruppe", T_ID(7)}, {"ProfilArt", T_Value(std::in_place_type<int32_t>, 2)}}, {{"ID"}}, err);
    ASSERT_EQ(rows.size(), 2u) << Describe(err);
    EXPECT_EQ(rows[0]->GetKurzbezeichnung(), T_LStringW(L"C"));
    EXPECT_EQ(rows[1]->GetKurzbezeichnung(), T_LStringW(L"B"));
}
