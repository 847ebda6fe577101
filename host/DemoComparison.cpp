// The demo's second tenant: the demo catalogue as a supplier would deliver it next, so that the
// comparison shows each kind of entry (a new profile, a changed designation, a removed series).
#include "host/HostApp.h"
#include "platform/business/comparison/VelmarDiffEngine.h"
#include "platform/data/DataTools.h"
#include "platform/data/SqliteWorkSpace.h"

namespace {
bool One(IWorkSpace& ws, const std::string& sql, const std::vector<T_Value>& params, int64_t& out, T_Error& err) {
    std::vector<T_Row> rows;
    if (!ws.Query(sql, params, rows, err) || rows.empty()) return false;
    out = std::get<int64_t>(rows[0][0]);
    return true;
}

// A row and everything it owns, by the declarations' first owners.
bool RemoveWithOwned(IWorkSpace& ws, const char* kind, int64_t id, T_Error& err) {
    const std::vector<T_DiffKind> kinds = T_VelmarDiffEngine::Kinds();
    std::vector<std::vector<int64_t>> ids(kinds.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (std::string(kinds[k].def->name) == kind) ids[k].push_back(id);
        if (kinds[k].parent < 0 || ids[kinds[k].parent].empty()) continue;
        const T_TableDef& def = *kinds[k].def;
        for (int64_t owner : ids[kinds[k].parent]) {
            std::vector<T_Row> rows;
            if (!ws.Query("SELECT " + QuoteName(def.fields[def.keyIndex].column) + " FROM " + QuoteName(def.table) + " WHERE " +
                              QuoteName(def.fields[kinds[k].ownerField].column) + " = ?1",
                          {owner}, rows, err))
                return false;
            for (const auto& r : rows) ids[k].push_back(std::get<int64_t>(r[0]));
        }
    }
    for (size_t k = kinds.size(); k-- > 0;)
        for (int64_t row : ids[k])
            if (!ws.Execute(kinds[k].def->deleteSql, {row}, err)) return false;
    return true;
}

// The supplier's next delivery: a new profile, a changed designation, a series less.
bool ChangeAsTheSupplier(IWorkSpace& ws, T_Error& err) {
    int64_t maker = 0, group = 0, profile = 0, series = 0, key = 0;
    if (!One(ws, "SELECT ID FROM ALU_HERSTELLER WHERE KURZBEZ = ?1", {T_LStringW(L"ALUMUSTER")}, maker, err) ||
        !One(ws, "SELECT ID FROM ALU_PROFILGRUPPEN WHERE HERSTELLER_ID = ?1 ORDER BY ID", {maker}, group, err) ||
        !One(ws, "SELECT ID FROM ALU_PROFILEALLG WHERE PROFILGRUPPE_ID = ?1 ORDER BY ID", {group}, profile, err) ||
        !One(ws, "SELECT ID FROM ALU_SERIENALLG WHERE PROFILGRUPPE_ID = ?1 ORDER BY ID DESC", {group}, series, err))
        return false;
    T_LockList locks;
    if (!ws.Begin(locks, err)) return false;
    const T_TableDef* def = FindTableDef("ProfileAllg");
    std::vector<T_Row> rows;
    bool ok = def && ws.ReserveKeys(1, key, err) &&
              ws.Query("SELECT " + def->columnList + " FROM " + QuoteName(def->table) + " WHERE ID = ?1", {profile}, rows, err) &&
              !rows.empty();
    if (ok) {
        T_Row neu = rows[0];
        neu[def->keyIndex] = key;
        neu[def->Resolve("KURZBEZ")] = T_LStringW(L"NEU-100");
        neu[def->Resolve("BEZEICHNUNG")] = T_LStringW(L"Neues Profil des Lieferanten");
        ok = ws.Execute(def->insertSql, neu, err) &&
             ws.Execute("UPDATE ALU_PROFILEALLG SET BEZEICHNUNG = BEZEICHNUNG || ' (neu)' WHERE ID = ?1", {profile}, err) &&
             RemoveWithOwned(ws, "SerienAllg", series, err);
    }
    if (!ok) {
        ws.Rollback();
        return false;
    }
    return ws.Commit(err);
}
}  // namespace

bool CreateDemoZweitmandant(IWorkSpace& demo, const T_LStringW& path, T_Error& err) {
    // Never over a file of that name, not even one put there meanwhile.
    if (!ALU_BackupDatabase(demo, path, err, false)) return false;
    auto ws = T_SqliteWorkSpace::Open(path, err);
    const bool made = ws && ChangeAsTheSupplier(*ws, err);
    ws.reset();
    // What this made and could not finish goes again.
    std::error_code ec;
    if (!made)
        for (const char* ext : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path.ToUtf8() + ext, ec);
    return made;
}
