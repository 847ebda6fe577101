#pragma once
#include "platform/data/WorkSpace.h"
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A failure to inject into a workspace: the nth statement from now fails with an I/O error, the
// nth commit from now is turned into a rollback, or the disk is full from the nth writing
// statement on (each is refused with SQLite's "database or disk is full").
struct T_Fault {
    enum class Kind { Statement, Commit, FullDisk };
    Kind kind = Kind::Statement;
    int n = 1;
    static T_Fault NthStatement(int n) { return {Kind::Statement, n}; }
    static T_Fault NthCommit(int n) { return {Kind::Commit, n}; }
    static T_Fault FullDisk(int fromWrite = 1) { return {Kind::FullDisk, fromWrite}; }
    std::string Describe() const;
};

// Arms a fault on a SQLite workspace for as long as it lives.
class T_InjectedFault {
public:
    T_InjectedFault(IWorkSpace& ws, T_Fault fault);
    ~T_InjectedFault();
    T_InjectedFault(const T_InjectedFault&) = delete;
    T_InjectedFault& operator=(const T_InjectedFault&) = delete;
    // True once the fault struck.
    bool Fired() const;
    // The statement the fault struck first (empty for a commit).
    std::string Struck() const;

private:
    struct State;
    IWorkSpace& m_ws;
    T_Fault m_fault;
    std::shared_ptr<State> m_state;
};

// Records every statement that writes rows (not the begin and end of a transaction), for as long as it lives (a test that nothing unchanged is
// written). Takes the workspace's statement hook: not together with a T_InjectedFault.
class T_WriteLog {
public:
    explicit T_WriteLog(IWorkSpace& ws);
    ~T_WriteLog();
    T_WriteLog(const T_WriteLog&) = delete;
    T_WriteLog& operator=(const T_WriteLog&) = delete;
    std::vector<std::string> Statements() const;
    // The writing statements that start with verb ("INSERT", "UPDATE", "DELETE") and name table.
    int Count(const std::string& verb, const std::string& table) const;

private:
    struct State;
    IWorkSpace& m_ws;
    std::shared_ptr<State> m_state;
};

// Counts the rows the workspace's statements hand out, by the table they read from, for as long
// as it lives (a test that a view reads only what it shows). Uses SQLite's row trace.
class T_ReadLog {
public:
    explicit T_ReadLog(IWorkSpace& ws);
    ~T_ReadLog();
    T_ReadLog(const T_ReadLog&) = delete;
    T_ReadLog& operator=(const T_ReadLog&) = delete;
    // Rows read from the table ("ALU_SERIENALLG") since the log began or was cleared.
    int64_t Rows(const std::string& table) const;
    void Clear();

private:
    struct State;
    IWorkSpace& m_ws;
    std::shared_ptr<State> m_state;
};

// Records every statement of every SQLite connection the process opens while it lives, with
// the file the connection is on and the connection itself (a test of what a whole run of the
// program does: which files it writes, how many connections read a file's schema). Uses SQLite's
// statement trace on each new connection; connections opened before it are not seen.
class T_StatementLog {
public:
    struct Entry {
        std::string file;   // the connection's main file
        const void* connection;
        std::string sql;
    };
    // each: also told of every statement as it begins, on the thread that runs it (a test holds
    // a worker's statement there).
    explicit T_StatementLog(std::function<void(const Entry&)> each = {});
    ~T_StatementLog();
    T_StatementLog(const T_StatementLog&) = delete;
    T_StatementLog& operator=(const T_StatementLog&) = delete;
    std::vector<Entry> Entries() const;
    void Clear();
};

// Every table's definition and rows, in a stable order; the key sequence (reserved keys are never
// handed back), the session table (heartbeats) and the rows' times of change are left out: a test
// that puts values back writes them again, a second later.
std::string DatabaseContent(IWorkSpace& ws);

// The one line of a write test: under the fault the action reports failure, the fault struck, no
// transaction is left open and the database holds exactly what it held before.
::testing::AssertionResult FailsAndLeavesDatabaseUnchanged(IWorkSpace& ws, T_Fault fault,
                                                           const std::function<bool()>& action);

// The action run with its 1st, 2nd, ... statement failing until it runs through untouched: each
// failing run must leave the database unchanged. The last run succeeds and its work stays.
::testing::AssertionResult AllOrNothingAtEveryStatement(IWorkSpace& ws, const std::function<bool()>& action);
