#include "platform/data/UserSettingsStore.h"

namespace {
T_Error Reporting() {
    T_Error err;
    err.MitSammelModus(false);
    return err;
}
}

std::unique_ptr<T_UserSettingsStore> T_UserSettingsStore::Open(const T_LStringW& path, T_Error& err) {
    auto ws = T_SqliteWorkSpace::Open(path, err);
    if (!ws || !ws->Execute("CREATE TABLE IF NOT EXISTS USER_SETTINGS (SECTION TEXT NOT NULL, "
                            "\"KEY\" TEXT NOT NULL, ARCHIVE BLOB NOT NULL, PRIMARY KEY (SECTION, \"KEY\"))",
                            {}, err))
        return nullptr;
    return std::unique_ptr<T_UserSettingsStore>(new T_UserSettingsStore(std::move(ws)));
}

bool T_UserSettingsStore::Write(const T_LStringW& section, const T_LStringW& key, const T_Archive& archive) {
    T_Error err = Reporting();
    return m_ws->Execute("INSERT INTO USER_SETTINGS (SECTION, \"KEY\", ARCHIVE) VALUES (?, ?, ?) "
                         "ON CONFLICT (SECTION, \"KEY\") DO UPDATE SET ARCHIVE = excluded.ARCHIVE",
                         {section, key, archive.GetBytes()}, err);
}

bool T_UserSettingsStore::Read(const T_LStringW& section, const T_LStringW& key, T_Archive& out) const {
    T_Error err = Reporting();
    std::vector<T_Row> rows;
    if (!m_ws->Query("SELECT ARCHIVE FROM USER_SETTINGS WHERE SECTION = ? AND \"KEY\" = ?", {section, key}, rows, err) ||
        rows.empty())
        return false;
    auto bytes = std::get_if<std::vector<uint8_t>>(&rows[0][0]);
    out.SetBytes(bytes ? std::move(*bytes) : std::vector<uint8_t>());
    return true;
}

bool T_UserSettingsStore::Remove(const T_LStringW& section, const T_LStringW& key) {
    T_Error err = Reporting();
    return m_ws->Execute("DELETE FROM USER_SETTINGS WHERE SECTION = ? AND \"KEY\" = ?", {section, key}, err) &&
           m_ws->Changes() > 0;
}
