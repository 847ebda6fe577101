#include "TestDb.h"
#include "platform/data/DataTools.h"
#include "platform/data/RecordStore.h"
#include "platform/runtime/ExchangeItem.h"
#include <sqlite3.h>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <new>

namespace {
class ChangeDate : public DataTest {
protected:
    int64_t Stored(const T_TableDef& def, T_ID id) {
        return Scalar("SELECT \"GEAENDERT_AM\" FROM " + QuoteName(def.table) + " WHERE ID = ?1", {id});
    }
    // What another tool or an older write left: a time long past.
    void Backdate(const T_TableDef& def, T_ID id, int64_t when) {
        T_Error err;
        ASSERT_TRUE(ws->Execute("UPDATE " + QuoteName(def.table) + " SET \"GEAENDERT_AM\" = ?1 WHERE ID = ?2", {when, id}, err))
            << Describe(err);
    }
    // Rows written here, then a plain SQLite connection's updates (earlier: what the file's last
    // writer did to it first, then opened again as a restart would).
    void AnotherToolUpdates(const std::vector<std::string>& earlier);
    // A manufacturer "ALT", its profile group "G" and the group's profiles, all dated 100: their
    // keys in that order.
    std::vector<T_ID> AddDatedCatalogue(const std::vector<const wchar_t*>& profiles) {
        T_Error err;
        std::vector<T_ID> keys;
        T_Velmar_Hersteller h;
        h.SetKurzbezeichnung(L"ALT");
        EXPECT_TRUE(T_RecordStore::Insert(*ws, h, err)) << Describe(err);
        Backdate(T_Velmar_Hersteller::StaticDef(), h.GetID(), 100);
        keys.push_back(h.GetID());
        T_Velmar_Profilgruppen g;
        g.SetHersteller(h.GetID());
        g.SetKurzbezeichnung(L"G");
        EXPECT_TRUE(T_RecordStore::Insert(*ws, g, err)) << Describe(err);
        Backdate(T_Velmar_Profilgruppen::StaticDef(), g.GetID(), 100);
        keys.push_back(g.GetID());
        for (const wchar_t* name : profiles) {
            T_Velmar_ProfileAllg p;
            p.SetProfilgruppe(g.GetID());
            p.SetKurzbezeichnung(name);
            EXPECT_TRUE(T_RecordStore::Insert(*ws, p, err)) << Describe(err);
            Backdate(T_Velmar_ProfileAllg::StaticDef(), p.GetID(), 100);
            keys.push_back(p.GetID());
        }
        return keys;
    }
    T_Velmar_Muster AddMuster(const wchar_t* name) {
        T_Velmar_Muster m;
        m.SetName(name);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(*ws, m, err)) << Describe(err);
        return m;
    }
    // The clock SQLite's 'now' reads: time() counts by the kernel's tick and can still show the
    // second before for a few milliseconds after it began.
    static int64_t Now() {
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        return static_cast<int64_t>(t.tv_sec);
    }
};
}  // namespace

// The table is one of the tests only: the time comes with the declaration, for every table.
TEST_F(ChangeDate, EveryWriteOfTheRecordStoreSetsTheTimeOfChange) {
    const T_TableDef& def = T_Velmar_Muster::StaticDef();
    struct Case {
        const char* label;
        std::function<bool(T_Velmar_Muster&, T_Error&)> write;
        bool changes;
    };
    const std::vector<Case> cases = {
        {"update", [this](T_Velmar_Muster& m, T_Error& e) { m.SetNummer(m.GetNummer() + 1); return T_RecordStore::Update(*ws, m, e); }, true},
        {"update of a text and a blob",
         [this](T_Velmar_Muster& m, T_Error& e) {
             m.SetName(L"anders");
             m.SetDaten({1, 2});
             return T_RecordStore::Update(*ws, m, e);
         },
         true},
        {"update of listed fields",
         [this](T_Velmar_Muster& m, T_Error& e) {
             m.SetMenge(m.GetMenge() + 1);
             return T_RecordStore::UpdateFields(*ws, m, {T_Velmar_Muster::F_Menge}, e);
         },
         true},
        // Saving what the row holds already is no change.
        {"update of the same values", [this](T_Velmar_Muster& m, T_Error& e) { return T_RecordStore::Update(*ws, m, e); }, false},
        {"update of a listed field to its value",
         [this](T_Velmar_Muster& m, T_Error& e) { return T_RecordStore::UpdateFields(*ws, m, {T_Velmar_Muster::F_Name}, e); }, false},
        {"update of the rows of listed keys",
         [this](T_Velmar_Muster& m, T_Error& e) {
             return T_RecordStore::UpdateFieldsOfKeys(*ws, T_Velmar_Muster::StaticDef(), {T_Velmar_Muster::F_Menge},
                                                      {T_Value(m.GetMenge() + 1)}, {m.GetID()}, e);
         },
         true},
        {"update of the rows of listed keys to their values",
         [this](T_Velmar_Muster& m, T_Error& e) {
             return T_RecordStore::UpdateFieldsOfKeys(*ws, T_Velmar_Muster::StaticDef(), {T_Velmar_Muster::F_Name}, {T_Value(m.GetName())},
                                                      {m.GetID()}, e);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int64_t before = Now();
        T_Velmar_Muster m = AddMuster(L"Muster");
        EXPECT_GE(Stored(def, m.GetID()), before) << "the insert";
        EXPECT_LE(Stored(def, m.GetID()), Now());
        Backdate(def, m.GetID(), 1000);
        T_Error err;
        const int64_t start = Now();
        ASSERT_TRUE(c.write(m, err)) << Describe(err);
        if (!c.changes) {
            EXPECT_EQ(Stored(def, m.GetID()), 1000);
            continue;
        }
        EXPECT_GE(Stored(def, m.GetID()), start);
        EXPECT_LE(Stored(def, m.GetID()), Now());
    }
}

TEST_F(ChangeDate, AFullReadCarriesTheTimeAndRecordsOfTheSameValuesStayEqual) {
    const T_TableDef& def = T_Velmar_Muster::StaticDef();
    T_Velmar_Muster m = AddMuster(L"Muster");
    Backdate(def, m.GetID(), 123456);
    T_Error err;
    auto read = T_RecordStore::LoadAs<T_Velmar_Muster>(*ws, m.GetID(), err);
    ASSERT_TRUE(read) << Describe(err);
    EXPECT_EQ(read->GetChangeDate(), 123456);
    EXPECT_TRUE(*read == m) << "the time is no value of the record";
    // A condition and an order may name it.
    T_Velmar_Muster later = AddMuster(L"Später");
    auto rows = T_RecordStore::Select(*ws, def, {{"GEAENDERT_AM", int64_t(200000), T_Filter::Lt}}, {{"GEAENDERT_AM", true}}, err);
    ASSERT_EQ(rows.size(), 1u) << Describe(err);
    EXPECT_EQ(rows[0]->GetID(), m.GetID());
}

TEST_F(ChangeDate, ACopyOfReadRowsKeepsTheirTimesAndACopyMadeHereIsChangedNow) {
    const T_TableDef& def = T_Velmar_Muster::StaticDef();
    T_Error err;
    T_Velmar_Muster m;
    m.SetName(L"kopiert");
    m.SetChangeDate(5000);
    ASSERT_TRUE(T_RecordStore::InsertKeepingDate(*ws, m, err)) << Describe(err);
    EXPECT_EQ(Stored(def, m.GetID()), 5000);
    // A record that knows no time of its own is written now.
    T_Velmar_Muster ohne;
    ohne.SetName(L"ohne Zeit");
    const int64_t start = Now();
    ASSERT_TRUE(T_RecordStore::InsertKeepingDate(*ws, ohne, err)) << Describe(err);
    EXPECT_GE(Stored(def, ohne.GetID()), start);

    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "copied here");
        T_RecordList rows;
        rows.push_back(std::make_unique<T_Velmar_Muster>(m));
        rows.back()->SetChangeDate(7000);
        const int64_t begin = Now();
        ASSERT_TRUE(ALU_InsertAsCopies(*ws, rows, err, keep)) << Describe(err);
        const int64_t stored = Stored(def, rows.back()->GetID());
        if (keep) EXPECT_EQ(stored, 7000);
        else EXPECT_GE(stored, begin);
    }
}

// A file written before the time was kept gets the column at its next open; its rows count as
// changed then, so that no export from an earlier date leaves them out.
TEST_F(ChangeDate, TheRegistrationPutsTheColumnBackIntoAnOlderFile) {
    T_Error err;
    auto old = OpenWorkSpace(dir.File("alt.db"));
    ASSERT_TRUE(old);
    ASSERT_TRUE(old->Execute("CREATE TABLE PX_TEST_MUSTER (ID INTEGER PRIMARY KEY, NAME TEXT DEFAULT '')", {}, err) &&
                old->Execute("INSERT INTO PX_TEST_MUSTER (ID, NAME) VALUES (7, 'alt')", {}, err))
        << Describe(err);
    const int64_t start = Now();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*old, {&T_Velmar_Muster::StaticDef()}, err)) << Describe(err);
    std::vector<T_Row> rows;
    ASSERT_TRUE(old->Query("SELECT GEAENDERT_AM FROM PX_TEST_MUSTER WHERE ID = 7", {}, rows, err)) << Describe(err);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GE(std::get<int64_t>(rows[0][0]), start);
    // Registered, the file needs nothing more at the next open.
    const int64_t writes = old->GetCommittedWrites();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*old, {&T_Velmar_Muster::StaticDef()}, err)) << Describe(err);
    EXPECT_EQ(old->GetCommittedWrites(), writes);
}

TEST_F(ChangeDate, TheRowsChangedInAWindowComeWithTheirOwnersAndNothingElse) {
    T_Error err;
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, AllTableDefs(), err)) << Describe(err);
    const T_TableDef& hDef = T_Velmar_Hersteller::StaticDef();
    const T_TableDef& gDef = T_Velmar_Profilgruppen::StaticDef();
    auto hersteller = [&](const wchar_t* name, int64_t when) {
        T_Velmar_Hersteller h;
        h.SetKurzbezeichnung(name);
        EXPECT_TRUE(T_RecordStore::Insert(*ws, h, err)) << Describe(err);
        Backdate(hDef, h.GetID(), when);
        return h.GetID();
    };
    auto gruppe = [&](T_ID owner, const wchar_t* name, int64_t when) {
        T_Velmar_Profilgruppen g;
        g.SetHersteller(owner);
        g.SetKurzbezeichnung(name);
        EXPECT_TRUE(T_RecordStore::Insert(*ws, g, err)) << Describe(err);
        Backdate(gDef, g.GetID(), when);
    };
    const T_ID alt = hersteller(L"ALT", 100);
    gruppe(alt, L"AT-NEU", 5000);
    gruppe(alt, L"AT-ALT", 100);
    hersteller(L"NEU", 5000);
    hersteller(L"SPAET", 9000);
    // Written by another tool: no time known.
    hersteller(L"FREMD", 0);

    struct Case {
        const char* label;
        T_ChangeWindow window;
        std::vector<std::wstring> expected;
    };
    const std::vector<Case> cases = {
        {"from and to", {true, true, 4000, 6000}, {L"ALT", L"AT-NEU", L"FREMD", L"NEU"}},
        {"bounds belong to it", {true, true, 5000, 5000}, {L"ALT", L"AT-NEU", L"FREMD", L"NEU"}},
        {"from only", {true, false, 6000, 0}, {L"FREMD", L"SPAET"}},
        {"to only", {false, true, 0, 200}, {L"ALT", L"AT-ALT", L"FREMD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        T_RecordList rows;
        ASSERT_TRUE(ALU_ReadChangedRows(*ws, c.window, rows, err)) << Describe(err);
        std::vector<std::wstring> names;
        for (const auto& r : rows) {
            const int i = r->Def().Resolve("Kurzbezeichnung");
            ASSERT_GE(i, 0) << r->Def().name;
            names.push_back(r->GetAs<T_LStringW>(i));
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.expected);
    }
}

// An update of listed fields keeps its statement for the next row of the same table; a table
// declared anew where another was declared is another table and gets its own.
TEST_F(ChangeDate, AnUpdateOfListedFieldsWritesTheColumnsOfTheTableDeclaredNow) {
    T_Error err;
    for (const char* sql : {"CREATE TABLE PX_TEST_EINS (ID INTEGER PRIMARY KEY, A INTEGER, GEAENDERT_AM INTEGER)",
                            "CREATE TABLE PX_TEST_ZWEI (ID INTEGER PRIMARY KEY, B INTEGER, GEAENDERT_AM INTEGER)",
                            "INSERT INTO PX_TEST_EINS VALUES (1, 0, 0)", "INSERT INTO PX_TEST_ZWEI VALUES (1, 0, 0)"})
        ASSERT_TRUE(ws->Execute(sql, {}, err)) << Describe(err);
    alignas(T_TableDef) unsigned char platz[sizeof(T_TableDef)];
    auto schreibe = [&](const char* table, const char* column, int wert) {
        auto* def = new (platz) T_TableDef("Test", table,
                                           {{"ID", T_FieldType::Id, "ID", PX_KEY, ""}, {"Wert", T_FieldType::Int32, column, PX_PLAIN, ""}});
        {
            T_Record r(*def);
            r.SetID(T_ID(1));
            r.Set(1, T_Value(wert));
            EXPECT_TRUE(T_RecordStore::UpdateFields(*ws, r, {1}, err)) << table << ": " << Describe(err);
        }
        def->~T_TableDef();
    };
    schreibe("PX_TEST_EINS", "A", 7);
    schreibe("PX_TEST_ZWEI", "B", 8);
    schreibe("PX_TEST_EINS", "A", 9);
    EXPECT_EQ(Scalar("SELECT A FROM PX_TEST_EINS WHERE ID = 1"), 9);
    EXPECT_EQ(Scalar("SELECT B FROM PX_TEST_ZWEI WHERE ID = 1"), 8);
    EXPECT_GT(Scalar("SELECT GEAENDERT_AM FROM PX_TEST_ZWEI WHERE ID = 1"), 0);
}

// Another SQLite tool writes as it likes: a row it inserts naming the time column without a value,
// and a profile it renames, are in the next export from a date before the next open.
TEST_F(ChangeDate, RowsAnotherToolWroteAreInTheNextExportFromADate) {
    T_Error err;
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, AllTableDefs(), err)) << Describe(err);
    AddDatedCatalogue({L"HP-1"});
    const std::string file = ws->GetPath().ToUtf8();
    TearDown();
    const int64_t before = Now();
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &plain), SQLITE_OK);
    for (const char* sql : {"INSERT INTO ALU_HERSTELLER (ID, KURZBEZ, GEAENDERT_AM) VALUES (4000001, 'FREMD', NULL)",
                            "UPDATE ALU_PROFILEALLG SET KURZBEZ = 'HP-1-NEU' WHERE KURZBEZ = 'HP-1'"})
        EXPECT_EQ(sqlite3_exec(plain, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(plain);
    sqlite3_close(plain);
    Open();
    ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, AllTableDefs(), err)) << Describe(err);
    T_ChangeWindow from{true, false, before - 1, 0};
    T_RecordList rows;
    ASSERT_TRUE(ALU_ReadChangedRows(*ws, from, rows, err)) << Describe(err);
    std::vector<std::wstring> names;
    for (const auto& r : rows) names.push_back(r->GetAs<T_LStringW>(r->Def().Resolve("Kurzbezeichnung")));
    std::sort(names.begin(), names.end());
    // The renamed profile with its owners, the inserted manufacturer.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"ALT", L"FREMD", L"G", L"HP-1-NEU"}));
}

// A fix another SQLite tool makes with a plain UPDATE (a price, a designation) is dated by the
// file itself, in a file made now and in one of an earlier version that gets the dating at its
// next open; an update that changes nothing or sets the time itself keeps what it has.
namespace {
// The dating over one field fewer, as a file of an earlier declaration holds it.
std::string DatingOfAnEarlierDeclaration() {
    std::string sql = ChangeTriggerSql(T_Velmar_ProfileAllg::StaticDef());
    for (const std::string& cut : {std::string(", \"BEZEICHNUNG\""), std::string(" OR NEW.\"BEZEICHNUNG\" IS NOT OLD.\"BEZEICHNUNG\"")})
        if (size_t at = sql.find(cut); at != std::string::npos) sql.erase(at, cut.size());
    return sql;
}
}  // namespace

void ChangeDate::AnotherToolUpdates(const std::vector<std::string>& earlier) {
    const T_TableDef& pDef = T_Velmar_ProfileAllg::StaticDef();
    {
        TearDown();
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(dir.File("tenant.db").ToUtf8() + end);
        Open();
        T_Error err;
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, AllTableDefs(), err)) << Describe(err);
        const std::vector<T_ID> keys = AddDatedCatalogue({L"HP-1", L"HP-2", L"HP-3"});
        ASSERT_EQ(keys.size(), 5u);
        const T_ID hersteller = keys[0];
        const std::vector<T_ID> profiles(keys.begin() + 2, keys.end());
        for (const std::string& sql : earlier) ASSERT_TRUE(ws->Execute(sql, {}, err)) << sql << ": " << Describe(err);
        const std::string file = ws->GetPath().ToUtf8();
        if (!earlier.empty()) {
            // The next open finds the file as that version left it, and puts the dating in.
            Reopen();
            ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, AllTableDefs(), err)) << Describe(err);
            EXPECT_EQ(Stored(pDef, profiles[0]), 100) << "the open dates no row";
        }
        TearDown();
        const int64_t before = Now();
        sqlite3* plain = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &plain), SQLITE_OK);
        for (const char* sql : {"UPDATE ALU_PROFILEALLG SET BEZEICHNUNG = 'Preis korrigiert' WHERE KURZBEZ = 'HP-1'",
                                "UPDATE ALU_PROFILEALLG SET BEZEICHNUNG = 'selbst datiert', GEAENDERT_AM = 300 WHERE KURZBEZ = 'HP-2'",
                                "UPDATE ALU_PROFILEALLG SET KURZBEZ = KURZBEZ WHERE KURZBEZ = 'HP-3'",
                                "UPDATE ALU_HERSTELLER SET KURZBEZ = KURZBEZ, BEZEICHNUNG = BEZEICHNUNG"})
            EXPECT_EQ(sqlite3_exec(plain, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(plain);
        sqlite3_close(plain);
        Open();
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, AllTableDefs(), err)) << Describe(err);
        EXPECT_GE(Stored(pDef, profiles[0]), before);
        EXPECT_EQ(Stored(pDef, profiles[1]), 300);
        EXPECT_EQ(Stored(pDef, profiles[2]), 100);
        EXPECT_EQ(Stored(T_Velmar_Hersteller::StaticDef(), hersteller), 100);
        T_RecordList rows;
        ASSERT_TRUE(ALU_ReadChangedRows(*ws, T_ChangeWindow{true, false, before - 1, 0}, rows, err)) << Describe(err);
        std::vector<std::wstring> names;
        for (const auto& r : rows) names.push_back(r->GetAs<T_LStringW>(r->Def().Resolve("Kurzbezeichnung")));
        std::sort(names.begin(), names.end());
        // The fixed profile with its owners.
        EXPECT_EQ(names, (std::vector<std::wstring>{L"ALT", L"G", L"HP-1"}));
    }
}

TEST_F(ChangeDate, APlainUpdateByAnotherToolIsInTheNextExportFromADate) {
    {
        SCOPED_TRACE("made now");
        AnotherToolUpdates({});
    }
    SCOPED_TRACE("of a version without the dating");
    AnotherToolUpdates({"DROP TRIGGER IF EXISTS \"TR_ALU_PROFILEALLG_GEAENDERT_AM\"", "DROP TRIGGER IF EXISTS \"TR_ALU_HERSTELLER_GEAENDERT_AM\""});
}

// The open takes a file whose dating stands over the fields an earlier declaration had, and makes
// it whole; a trigger that does more than dating is none of ours.
TEST_F(ChangeDate, TheDatingOfAnEarlierDeclarationIsTakenAndMadeWhole) {
    const std::string ours = ChangeTriggerSql(T_Velmar_ProfileAllg::StaticDef());
    EXPECT_TRUE(IsChangeTriggerSql(ours));
    EXPECT_TRUE(IsChangeTriggerSql(DatingOfAnEarlierDeclaration()));
    EXPECT_FALSE(IsChangeTriggerSql(std::string(ours).replace(ours.find("; END"), 5, "; DELETE FROM \"ALU_HERSTELLER\"; END")));
    const std::string dating = InsertDatingSql(T_Velmar_ProfileAllg::StaticDef());
    EXPECT_TRUE(IsChangeTriggerSql(dating));
    EXPECT_FALSE(IsChangeTriggerSql(std::string(dating).replace(dating.find("; END"), 5, "; DELETE FROM \"ALU_HERSTELLER\"; END")));
    AnotherToolUpdates({"DROP TRIGGER \"TR_ALU_PROFILEALLG_GEAENDERT_AM\"", DatingOfAnEarlierDeclaration()});
}

// The program dates a window of changes by its own clock and the file dates rows by SQLite's: at
// the turn of a second both must already show the new one, or a row written just then falls out
// of the window that was taken after it.
TEST_F(ChangeDate, TheProgramsClockAndTheFilesShowTheSameSecondAtItsTurn) {
    const std::string now = std::string("SELECT ") + kChangeNowSql;
    const int64_t first = Scalar(now);
    int64_t turned = first;
    for (int i = 0; turned == first && i < 5'000'000; ++i) turned = Scalar(now);
    ASSERT_NE(turned, first) << "the file's clock did not move";
    EXPECT_GE(T_DateTime::Now().GetSeconds(), turned);
}

// A row whose columns another tool left NULL reads as the types' defaults; each write of what was
// read keeps every NULL and the time, and a changed field is written alone.
TEST_F(ChangeDate, ColumnsLeftNullStayNullWhenWhatWasReadIsWrittenBack) {
    using M = T_Velmar_Muster;
    const T_TableDef& def = M::StaticDef();
    const std::vector<int> fields{M::F_Hersteller, M::F_Nummer, M::F_Menge, M::F_Mass, M::F_Aktiv, M::F_Name, M::F_Daten};
    auto nulls = [&](T_ID id) {
        int64_t n = 0;
        for (int f : fields)
            n += Scalar("SELECT count(*) FROM PX_TEST_MUSTER WHERE ID = ?1 AND " + QuoteName(def.fields[static_cast<size_t>(f)].column) + " IS NULL",
                        {id});
        return n;
    };
    struct Case {
        const char* label;
        std::function<bool(M&, T_Error&)> write;
    };
    const std::vector<Case> cases = {
        {"update", [this](M& m, T_Error& e) { return T_RecordStore::Update(*ws, m, e); }},
        {"update of listed fields", [&](M& m, T_Error& e) { return T_RecordStore::UpdateFields(*ws, m, fields, e); }},
        {"update of the rows of listed keys",
         [&](M& m, T_Error& e) {
             std::vector<T_Value> values;
             for (int f : fields) values.push_back(m.Get(f));
             return T_RecordStore::UpdateFieldsOfKeys(*ws, def, fields, values, {m.GetID()}, e);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const T_ID id = AddMuster(L"Muster").GetID();
        T_Error err;
        ASSERT_TRUE(ws->Execute("UPDATE PX_TEST_MUSTER SET HERSTELLER_ID = NULL, NUMMER = NULL, MENGE = NULL, MASS = NULL, AKTIV = NULL, "
                                "NAME = NULL, DATEN = NULL WHERE ID = ?1",
                                {id}, err))
            << Describe(err);
        Backdate(def, id, 1000);
        std::unique_ptr<M> m = T_RecordStore::LoadAs<M>(*ws, id, err);
        ASSERT_TRUE(m) << Describe(err);
        EXPECT_EQ(m->GetHersteller(), T_ID()) << "NULL reads as none";
        ASSERT_TRUE(c.write(*m, err)) << Describe(err);
        EXPECT_EQ(nulls(id), static_cast<int64_t>(fields.size())) << "each column kept its NULL";
        EXPECT_EQ(Stored(def, id), 1000) << "and the row its time";
        // A value given is written, the others stay NULL.
        m->SetNummer(5);
        ASSERT_TRUE(c.write(*m, err)) << Describe(err);
        EXPECT_EQ(Scalar("SELECT NUMMER FROM PX_TEST_MUSTER WHERE ID = ?1", {id}), 5);
        EXPECT_EQ(nulls(id), static_cast<int64_t>(fields.size()) - 1);
        EXPECT_GT(Stored(def, id), 1000);
    }
}
