#pragma once
#include <functional>

// What ends the database work of this thread early while the scope lasts: the Cancel of the
// dialog a worker runs under. Every statement a workspace runs on this thread asks stop before
// it runs and every few thousand steps of SQLite's machine while it runs (a delete of a whole
// table, a check over every row); a copy of a database asks it between its parts. Its true
// makes them fail as SQLite's interrupt does, and keeps doing so: a transaction begun on the
// thread is then rolled back by its owner. Scopes nest; the innermost counts.
class T_StatementStop {
public:
    explicit T_StatementStop(std::function<bool()> stop);
    ~T_StatementStop();
    T_StatementStop(const T_StatementStop&) = delete;
    T_StatementStop& operator=(const T_StatementStop&) = delete;
    // Whether a scope is open on this thread, and whether it asks to stop now.
    static bool Active();
    static bool Stopped();

private:
    std::function<bool()> m_stop;
    T_StatementStop* m_outer;
};
