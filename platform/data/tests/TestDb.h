/*
 * Gives the data tests a temporary folder, readable error text, an opened workspace and a fixture
 * that ties them together. The fixture opens the file, registers two tables, builds a key source
 * on the workspace and installs it in the global key factory; teardown undoes this in reverse.
 */
#pragma once
#include "platform/data/DbKidSource.h"
#include "platform/data/DeclareRecords.h"
#include "platform/data/Records.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/data/SqliteWorkSpace.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>

// Names the table list for the include below, so it has to be defined first. Undefining it
// afterwards leaves the name free for another list.
#define PX_TABLES_FILE "platform/data/tests/TestTables.def"
#include "platform/data/DeclareRecords.inc"
#undef PX_TABLES_FILE

// Joins the entries as "[text | detail] ", dropping the bar when there is no detail; no entries
// give an empty string.
inline std::string Describe(const T_Error& err) {
    std::string out;
    for (const auto& e : err.GetEntries()) out += "[" + e.text.ToUtf8() + (e.detail.empty() ? "" : " | " + e.detail.ToUtf8()) + "] ";
    return out;
}

// A fresh folder per test, removed afterwards.
class T_TempDir {
public:
    T_TempDir() {
        // mkdtemp overwrites the six X's in place and so needs a writable buffer. GoogleTest's
        // ASSERT macros can't be used in a constructor, hence the exception.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pexum-data-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        m_path = tmpl;
    }
    ~T_TempDir() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& Path() const { return m_path; }
    T_LStringW File(const std::string& name) const { return T_LStringW::FromUtf8((m_path / name).string()); }

private:
    std::filesystem::path m_path;
};

// A failed open is recorded but doesn't stop the test, and the returned pointer is then null.
inline std::unique_ptr<T_SqliteWorkSpace> OpenWorkSpace(const T_LStringW& path) {
    T_Error err;
    auto ws = T_SqliteWorkSpace::Open(path, err);
    EXPECT_TRUE(ws) << Describe(err);
    return ws;
}

// A workspace on a fresh file with the product's tables and the test table, drawing its keys
// from its own sequence.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // The order matters: the factory must let go of the source before it is destroyed, and the
    // source was built on the workspace, so that goes last. Running it twice does no harm.
    void TearDown() override {
        T_KidFactory::SetSource(nullptr);
        kids.reset();
        ws.reset();
    }
    void Open() {
        ws = OpenWorkSpace(dir.File("tenant.db"));
        ASSERT_TRUE(ws);
        T_Error err;
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*ws, {&T_Velmar_Hersteller::StaticDef(), &T_Velmar_Muster::StaticDef()}, err))
            << Describe(err);
        kids = std::make_unique<T_DbKidSource>(*ws);
        T_KidFactory::SetSource(kids.get());
    }
    // Closes and opens the file again, as a restart of the program would.
    void Reopen() {
        TearDown();
        Open();
    }
    // Returns the first column of the first row, or -1 without rows. The value must be an integer,
    // since std::get throws for another type.
    int64_t Scalar(const std::string& sql, const std::vector<T_Value>& params = {}) {
        T_Error err;
        std::vector<T_Row> rows;
        EXPECT_TRUE(ws->Query(sql, params, rows, err)) << Describe(err);
        return rows.empty() ? -1 : std::get<int64_t>(rows[0][0]);
    }
    int64_t CountMuster() { return Scalar("SELECT count(*) FROM PX_TEST_MUSTER"); }

    // A child row whose parent is missing makes the next commit fail, as a real constraint would.
    void ArmCommitFailure() {
        T_Error err;
        ASSERT_TRUE(ws->Execute("PRAGMA foreign_keys = ON", {}, err) &&
                    ws->Execute("CREATE TABLE PX_TEST_PARENT (ID INTEGER PRIMARY KEY)", {}, err) &&
                    ws->Execute("CREATE TABLE PX_TEST_CHILD (ID INTEGER PRIMARY KEY, PARENT INTEGER "
                                "REFERENCES PX_TEST_PARENT (ID) DEFERRABLE INITIALLY DEFERRED)", {}, err))
            << Describe(err);
    }
    // Needs ArmCommitFailure first and an open transaction; without one the INSERT commits by
    // itself and fails here. The parent table is empty, so 999 matches nothing.
    void InsertOrphan() {
        T_Error err;
        ASSERT_TRUE(ws->Execute("INSERT INTO PX_TEST_CHILD (ID, PARENT) VALUES (1, 999)", {}, err)) << Describe(err);
    }

    // Declared first and so destroyed last, after the workspace has closed its file in the folder.
    T_TempDir dir;
    std::unique_ptr<T_SqliteWorkSpace> ws;
    std::unique_ptr<T_DbKidSource> kids;
};
