#pragma once
#include "platform/runtime/String.h"
#include <chrono>
#include <map>
#include <utility>

// A service of the product, asked for by its name.
class IService {
public:
    virtual ~IService() = default;
};

// Named values handed to a service operation and back from it.
class T_ParamContainer {
public:
    void Set(const T_LStringW& name, const T_LStringW& value) { m_values[name] = value; }
    // Empty for a name not given.
    T_LStringW Get(const T_LStringW& name) const {
        auto it = m_values.find(name);
        return it == m_values.end() ? T_LStringW() : it->second;
    }
    bool IsEmpty() const { return m_values.empty(); }
private:
    std::map<T_LStringW, T_LStringW> m_values;
};

// "IPath6Svc" gives the private temporary folder.
class IPath6Svc : public IService {
public:
    // The folder as the service's callers ask for it: no input is needed; the output holds it
    // as "PATH" too.
    T_LStringW GetTempPath(const T_ParamContainer& in, T_ParamContainer& out) {
        (void)in;
        T_LStringW path = GetTempPath();
        out.Set(L"PATH", path);
        return path;
    }
    // A per-user folder only the user can enter (mode 0700); created on first use.
    virtual T_LStringW GetTempPath() = 0;
    // A new file name in that folder that no other file has (the file is created empty).
    virtual T_LStringW MakeUniqueFile(const T_LStringW& prefix, const T_LStringW& extension) = 0;
};

// The services by name.
class I6AcsServiceProvider {
public:
    // Null for a name no service has.
    IService* GetService(const T_LStringW& name);
};

class T_ProviderServer {
public:
    // The one server of the process: made on first use by whichever thread asks first (the
    // singleton manager guards the making), registered under the module's process name and
    // freed with the module.
    static T_ProviderServer& Get();
    I6AcsServiceProvider& Get6AcsServiceProvider() { return m_provider; }
    // "IPath6Svc" from the provider, or null for a name it does not provide.
    IPath6Svc* GetService(const T_LStringW& name) { return dynamic_cast<IPath6Svc*>(m_provider.GetService(name)); }
private:
    I6AcsServiceProvider m_provider;
};

inline T_ProviderServer& GibProviderServer() { return T_ProviderServer::Get(); }
// Frees the process-wide server (the next use makes it anew). With moduleEnds the singleton
// manager is freeing the module's objects itself, the server among them.
void ReleaseProviderServer(bool moduleEnds);
// One row into the report: the server's class name and its address.
class T_Report;
void DumpProviderServer(T_Report* report);

// Removes what runs leave in the private temporary folder — job logs and reports (.html) and
// database copies (.db and their -wal, -shm, -journal) — once older than maxAge; links, folders
// and a copy some process still holds a lock on (open in a running program) stay. Returns how
// many files went.
int ALU_RemoveOldTempFiles(std::chrono::seconds maxAge = std::chrono::hours(24 * 7));
// The start's upkeep of the folder: the walk of ALU_RemoveOldTempFiles only when the folder's
// stamp says it was not tidied within `every` (a folder of thousands of files costs a start a
// stat each). -1 when it was not due.
int ALU_TidyTempFolder(std::chrono::seconds every = std::chrono::hours(24));
// The stamp of the last tidying, in the folder itself.
inline constexpr const char* kTempFolderStamp = "tidied.stamp";

// A file made in the private temporary folder that goes again when this object ends, unless it
// is kept (a log or report handed to a viewer is the user's to read; a half-written one is not).
class T_TempFile {
public:
    T_TempFile() = default;
    explicit T_TempFile(T_LStringW path) : m_path(std::move(path)) {}
    ~T_TempFile() { Remove(); }
    T_TempFile(const T_TempFile&) = delete;
    T_TempFile& operator=(const T_TempFile&) = delete;
    const T_LStringW& Path() const { return m_path; }
    bool empty() const { return m_path.empty(); }
    // The path, no longer removed here.
    T_LStringW Keep() { return std::exchange(m_path, T_LStringW()); }
    void Remove();
private:
    T_LStringW m_path;
};
