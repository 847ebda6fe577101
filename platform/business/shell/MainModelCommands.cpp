/*
 * Keeps the comparison state and second Mandant of the main model in the user settings, and
 * answers its questions about the database. The settings values are small archives under one
 * shared section, so a getter must read the same type its setter wrote. The work-table checks go
 * through one cache held for the whole process, while the other queries read the file anew on each
 * call. The clean-up command runs in its own transaction and reports through the model's error
 * list.
 */
#include "platform/business/shell/MainModel.h"
#include "platform/business/shell/Drucktexte.h"
#include "platform/runtime/FileName.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <memory>
#include <set>
#include <sstream>

namespace {
const wchar_t* kSection = L"MASTER2D";
const char* kTmpTable = "PX_DIFF_TMP";
const char* kBakTable = "PX_DIFF_BAK";

IUserSettings& Store() { return TGetSettings().GetUserSettings(); }

// Whether a work table exists, as found at a schema version of a file: the commands ask at every
// refresh, and the answer changes only with the schema (SQLite's counter, raised by any
// connection's change of it).
struct T_Tabellenstand {
    // Only compared, never dereferenced. An empty entry holds null here and matches no call,
    // because TableExists turns a null workspace away first.
    const IWorkSpace* ws = nullptr;
    T_LStringW datei;
    int64_t schema = -1;
    bool vorhanden = false;
};

// Keeps one entry per table name, so asking about the same name in another workspace replaces the
// earlier answer.
bool TableExists(IWorkSpace* ws, const char* name) {
    static std::mutex mutex;
    static std::map<std::string, T_Tabellenstand> staende;
    if (!ws) return false;
    T_Error err;
    std::vector<T_Row> rows;
    // The pointer stays null if the query fails, gives no row or yields another type; the table is
    // then looked up directly and nothing is cached. It points into rows, which must stay
    // unchanged while it is used.
    const int64_t* schema = ws->Query("PRAGMA schema_version", {}, rows, err) && !rows.empty() && !rows[0].empty()
                                ? std::get_if<int64_t>(&rows[0][0])
                                : nullptr;
    std::lock_guard<std::mutex> l(mutex);
    T_Tabellenstand& stand = staende[name];
    // Workspace, file path and counter must all match, since two files can carry the same counter.
    // With an answer stored at 7, a new table raises the counter to 8 and the next call looks
    // again.
    if (schema && *schema == stand.schema && ws == stand.ws && ws->GetPath() == stand.datei) return stand.vorhanden;
    bool exists = false;
    // A failed look-up is not kept: the next refresh asks again.
    const bool ok = ALU_TableExists(*ws, name, exists, err);
    stand = ok && schema ? T_Tabellenstand{ws, ws->GetPath(), *schema, exists} : T_Tabellenstand();
    return ok && exists;
}

}  // namespace

// Gives 0 when the archive is absent or unreadable, so a caller cannot tell that from a stored 0.
AT_Technik2D_DiffStateDef T_Pac_Model_ALU_Pexum::GetMaster2D_DiffState() {
    T_Archive a;
    int32_t state = 0;
    if (!Store().ReadArchive(kSection, L"DIFFSTATE", a) || !a.ReadInt32(state)) return 0;
    return state;
}

void T_Pac_Model_ALU_Pexum::SetDiffStateToSection(AT_Technik2D_DiffStateDef state) {
    T_Archive a;
    a.WriteInt32(state);
    Store().WriteArchive(kSection, L"DIFFSTATE", a);
}

bool T_Pac_Model_ALU_Pexum::GetMaster2D_IsStammdatenMandant() const { return TGetSettings().GetBool(kSection, L"stammdatenmandant"); }
bool T_Pac_Model_ALU_Pexum::GetMaster2D_IsArbeitsMandant() const { return TGetSettings().GetBool(kSection, L"arbeitsmandant"); }

T_LStringW T_Pac_Model_ALU_Pexum::GetMaster2D_Mandant2() {
    T_Archive a;
    T_LStringW m;
    if (!Store().ReadArchive(kSection, L"MANDANT2", a) || !a.ReadString(m)) return {};
    return m;
}

void T_Pac_Model_ALU_Pexum::SetMaster2D_Mandant2(const T_LStringW& mandant) {
    T_Archive a;
    a.WriteString(mandant);
    Store().WriteArchive(kSection, L"MANDANT2", a);
}

bool T_Pac_Model_ALU_Pexum::IsTmpTableAvailable() { return TableExists(m_ws, kTmpTable); }
bool T_Pac_Model_ALU_Pexum::IsBAKTableAvailable() { return TableExists(m_ws, kBakTable); }

// True when each defined table exists in the file under its name; columns are not compared, and
// further tables do not matter. A failed query counts as false.
bool T_Pac_Model_ALU_Pexum::Check_DBViews() {
    if (!m_ws) return false;
    // The file's tables in one read (a start asked once a table before).
    std::vector<T_Row> rows;
    T_Error err;
    if (!m_ws->Query("SELECT upper(name) FROM sqlite_master WHERE type = 'table'", {}, rows, err)) return false;
    std::set<std::string> tables;
    for (const T_Row& row : rows)
        if (const T_LStringW* name = row.empty() ? nullptr : std::get_if<T_LStringW>(&row[0])) tables.insert(name->ToUtf8());
    for (const T_TableDef* def : AllTableDefs()) {
        // SQLite ignores ASCII case in table names, so both sides are compared in capitals: "Abc"
        // and "ABC" both become "ABC".
        std::string upper = def->table;
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!tables.count(upper)) return false;
    }
    return true;
}

T_ListItemList T_Pac_Model_ALU_Pexum::GetHerstellerListe() {
    T_ListItemList rows;
    if (!m_ws) return rows;
    T_Error err;
    for (auto& h : T_VelmarBO_Hersteller::Select(*m_ws, {}, {{"Kurzbezeichnung"}}, err)) {
        T_ListItemData data;
        // The key travels with the row, as the two visible columns hold only the names.
        data.id = h->GetKid();
        rows.emplace_back(std::vector<T_LStringW>{h->GetRecord().GetKurzbezeichnung(), h->GetRecord().GetBezeichnung()}, data);
    }
    return rows;
}

// The print texts of the request the export dialog left (docs/exchange.md).
T_BackgroundJob T_Pac_Model_ALU_Pexum::CreateWorkerThread_Export_Drucktext() {
    return ALU_Drucktexte::ExportJob(GetDrucktextAuftrag(this));
}

// Reads the file of the import dialog's request back into the texts, every line or none.
T_BackgroundJob T_Pac_Model_ALU_Pexum::CreateWorkerThread_Import_Drucktext() {
    return ALU_Drucktexte::ImportJob(GetDrucktextAuftrag(this));
}

// The caller owns the list, which is never null; without a workspace it is empty.
std::unique_ptr<T_VelmarBO_HerstellerListe> T_Uc_ALU_Pexum::GibListeAllerHersteller() {
    auto list = std::make_unique<T_VelmarBO_HerstellerListe>();
    if (!m_ws) return list;
    T_Error err;
    *list = T_VelmarBO_Hersteller::Select(*m_ws, {}, {{"Kurzbezeichnung"}}, err);
    return list;
}

bool T_Uc_ALU_Pexum::CheckTarvoIDsAndDeleteInvalidDataSets(bool clearReferences) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    // Write access is checked before Begin, so a refusal leaves no transaction to undo.
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    T_LockList locks;
    if (!m_ws->Begin(locks, err)) return false;
    int64_t changed = 0;
    // A failure part way is rolled back, so the rows are cleaned together or not at all; the
    // reason stays in the model's errors.
    if (!ALU_CleanInvalidRows(*m_ws, clearReferences, changed, err)) {
        m_ws->Rollback();
        return false;
    }
    return m_ws->Commit(err);
}

bool T_Uc_ALU_Pexum::Ersetze_Attribut_durchSystemwert() {
    m_model.GetErrors().Clear();
    m_model.GetErrors().AddTailErrKey(L"TST_FUNKTION_NICHT_VERFUEGBAR");
    return false;
}

bool T_Uc_ALU_Pexum::Renew_T3Tec() {
    m_model.GetErrors().Clear();
    m_model.GetErrors().AddTailErrKey(L"TST_FUNKTION_NICHT_VERFUEGBAR");
    return false;
}
