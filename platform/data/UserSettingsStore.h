#pragma once
#include "platform/data/SqliteWorkSpace.h"
#include "platform/runtime/Archive.h"
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// One user's settings in a small SQLite file of their own: an archive per (section, key).
// Database failures go to the active error log.
class T_UserSettingsStore {
public:
    static std::unique_ptr<T_UserSettingsStore> Open(const T_LStringW& path, T_Error& err);
    // Replaces what was stored under (section, key); what this store knows to be there already
    // (read, written or found at the open) is not written again.
    bool Write(const T_LStringW& section, const T_LStringW& key, const T_Archive& archive);
    // False when nothing is stored there; out is then unchanged.
    bool Read(const T_LStringW& section, const T_LStringW& key, T_Archive& out) const;
    // False when nothing was stored there.
    bool Remove(const T_LStringW& section, const T_LStringW& key);

private:
    explicit T_UserSettingsStore(std::unique_ptr<T_SqliteWorkSpace> ws) : m_ws(std::move(ws)) {}
    std::unique_ptr<T_SqliteWorkSpace> m_ws;
    // The archives as this store last saw them in the file (settings are read from any thread).
    mutable std::mutex m_knownMutex;
    mutable std::map<std::pair<T_LStringW, T_LStringW>, std::vector<uint8_t>> m_known;
};
