#pragma once
#include "platform/data/WorkSpace.h"
#include <vector>

// Who works in which module of a database: one row per running session, the exclusive edit
// access as a flag of at most one of them. The user manager keeps the rows; this is its storage.
struct T_ModuleSession {
    T_LStringW token;    // the session's own random name
    T_LStringW module;
    T_LStringW user;
    T_LStringW host;
    int64_t pid = 0;
    int64_t heartbeat = 0;  // seconds since the epoch
    bool exclusive = false;
};

class T_SessionStore {
public:
    // Creates the table when missing.
    static bool Ensure(IWorkSpace& ws, T_Error& err);
    // Inserts the session, or refreshes it when its token is there already.
    static bool Put(IWorkSpace& ws, const T_ModuleSession& s, T_Error& err);
    static bool Remove(IWorkSpace& ws, const T_LStringW& token, T_Error& err);
    // found false when no row has the token.
    static bool Touch(IWorkSpace& ws, const T_LStringW& token, int64_t now, bool& found, T_Error& err);
    static bool SetExclusive(IWorkSpace& ws, const T_LStringW& token, bool exclusive, T_Error& err);
    static bool Get(IWorkSpace& ws, const T_LStringW& token, T_ModuleSession& out, bool& found, T_Error& err);
    static bool List(IWorkSpace& ws, const T_LStringW& module, std::vector<T_ModuleSession>& out, T_Error& err);
};
