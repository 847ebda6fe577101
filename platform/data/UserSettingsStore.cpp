/*
 * Keeps archives in a one-table SQLite file and mirrors in m_known what that file was last seen to
 * hold. Open creates the table and fills the mirror with one read; Write compares against it and
 * skips the statement when the bytes are equal. Read queries the file and refreshes the mirror,
 * and Remove drops the entry along with the row. m_knownMutex guards the mirror once the store is
 * handed out.
 */
#include "platform/data/UserSettingsStore.h"
#include "platform/data/CleanClose.h"

namespace {
// Write, Read and Remove have no error parameter, so their failures are reported through an error
// that does not collect.
T_Error Reporting() {
    T_Error err;
    err.MitSammelModus(false);
    return err;
}
}

std::unique_ptr<T_UserSettingsStore> T_UserSettingsStore::Open(const T_LStringW& path, T_Error& err) {
    // The settings file is small: walking it at every open costs less than keeping its clean-close
    // record, which each open takes out with a durable write.
    ALU_KeepOutOfCleanCloseRecord(path.ToUtf8());
    auto ws = T_SqliteWorkSpace::Open(path, err);
    if (!ws || !ws->Execute("CREATE TABLE IF NOT EXISTS USER_SETTINGS (SECTION TEXT NOT NULL, "
                            "\"KEY\" TEXT NOT NULL, ARCHIVE BLOB NOT NULL, PRIMARY KEY (SECTION, \"KEY\"))",
                            {}, err))
        return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    auto store = std::unique_ptr<T_UserSettingsStore>(new T_UserSettingsStore(std::move(ws)));
    // Most of what a run saves at its end is what it found: one read of the small file tells.
    std::vector<T_Row> rows;
    // A failed read does not fail the open and leaves the caller's err alone: the mirror just
    // stays empty, and the first Write of each key goes to the file.
    T_Error read = Reporting();
    if (store->m_ws->Query("SELECT SECTION, \"KEY\", ARCHIVE FROM USER_SETTINGS", {}, rows, read))
        for (T_Row& r : rows) {
            const auto* section = std::get_if<T_LStringW>(&r[0]);
            const auto* key = std::get_if<T_LStringW>(&r[1]);
            auto* bytes = std::get_if<std::vector<uint8_t>>(&r[2]);
            if (section && key && bytes) store->m_known[{*section, *key}] = std::move(*bytes);
        }
    return store;
}

bool T_UserSettingsStore::Write(const T_LStringW& section, const T_LStringW& key, const T_Archive& archive) {
    // Held across the statement too, so that row and mirror change together when several threads
    // write or remove.
    std::lock_guard<std::mutex> l(m_knownMutex);
    auto known = m_known.find({section, key});
    if (known != m_known.end() && known->second == archive.GetBytes()) return true;
    T_Error err = Reporting();
    if (!m_ws->Execute("INSERT INTO USER_SETTINGS (SECTION, \"KEY\", ARCHIVE) VALUES (?, ?, ?) "
                         "ON CONFLICT (SECTION, \"KEY\") DO UPDATE SET ARCHIVE = excluded.ARCHIVE",
                         {section, key, archive.GetBytes()}, err))
        return false;
    // Only after the statement succeeded; noted earlier, a failed write would make the retry look
    // already stored.
    m_known[{section, key}] = archive.GetBytes();
    return true;
}

bool T_UserSettingsStore::Read(const T_LStringW& section, const T_LStringW& key, T_Archive& out) const {
    T_Error err = Reporting();
    std::vector<T_Row> rows;
    if (!m_ws->Query("SELECT ARCHIVE FROM USER_SETTINGS WHERE SECTION = ? AND \"KEY\" = ?", {section, key}, rows, err))
        return false;
    std::lock_guard<std::mutex> l(m_knownMutex);
    if (rows.empty()) {
        m_known.erase({section, key});
        return false;
    }
    auto bytes = std::get_if<std::vector<uint8_t>>(&rows[0][0]);
    std::vector<uint8_t> read = bytes ? std::move(*bytes) : std::vector<uint8_t>();
    // Copied before the move below empties it.
    m_known[{section, key}] = read;
    out.SetBytes(std::move(read));
    return true;
}

bool T_UserSettingsStore::Remove(const T_LStringW& section, const T_LStringW& key) {
    T_Error err = Reporting();
    std::lock_guard<std::mutex> l(m_knownMutex);
    // Forgotten before the delete: if that fails, the next Write still reaches the file instead of
    // being skipped.
    m_known.erase({section, key});
    return m_ws->Execute("DELETE FROM USER_SETTINGS WHERE SECTION = ? AND \"KEY\" = ?", {section, key}, err) &&
           m_ws->Changes() > 0;
}
