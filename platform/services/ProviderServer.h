#pragma once
#include "platform/runtime/String.h"
#include <chrono>

// Named services of the product; "IPath6Svc" gives the private temporary folder.
class IPath6Svc {
public:
    virtual ~IPath6Svc() = default;
    // A per-user folder only the user can enter (mode 0700); created on first use.
    virtual T_LStringW GetTempPath() = 0;
    // A new file name in that folder that no other file has (the file is created empty).
    virtual T_LStringW MakeUniqueFile(const T_LStringW& prefix, const T_LStringW& extension) = 0;
};

class T_ProviderServer {
public:
    // The one server of the process: made on first use by whichever thread asks first (the
    // singleton manager guards the making), registered under the module's process name and
    // freed with the module.
    static T_ProviderServer& Get();
    // "IPath6Svc", or null for a name this server does not provide.
    IPath6Svc* GetService(const T_LStringW& name);
};

inline T_ProviderServer& GibProviderServer() { return T_ProviderServer::Get(); }

// Removes what runs leave in the private temporary folder — job logs and reports (.html) and
// database copies (.db and their -wal, -shm, -journal) — once older than maxAge; links and
// folders stay. Returns how many files went.
int ALU_RemoveOldTempFiles(std::chrono::seconds maxAge = std::chrono::hours(24 * 7));
