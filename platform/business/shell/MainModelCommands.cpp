#include "platform/business/shell/MainModel.h"
#include "platform/runtime/FileName.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {
const wchar_t* kSection = L"MASTER2D";
const char* kTmpTable = "PX_DIFF_TMP";
const char* kBakTable = "PX_DIFF_BAK";

T_UserSettings& Store() { return TGetSettings().GetUserSettings(); }

bool TableExists(IWorkSpace* ws, const char* name) {
    bool exists = false;
    T_Error err;
    return ws && ALU_TableExists(*ws, name, exists, err) && exists;
}

// The field that holds a row's print text and its short name, by the usual names; -1 for none.
int TextField(const T_TableDef& def) {
    for (const char* n : {"Bezeichnung", "LangBez"})
        if (int i = def.Resolve(n); i >= 0 && def.fields[i].type == T_FieldType::String) return i;
    return -1;
}
int ShortNameField(const T_TableDef& def) {
    for (const char* n : {"Kurzbezeichnung", "KurzBez"})
        if (int i = def.Resolve(n); i >= 0 && def.fields[i].type == T_FieldType::String) return i;
    return -1;
}

std::string Escape(const T_LStringW& t) {
    std::string out;
    for (char c : t.ToUtf8()) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}
bool Unescape(const std::string& in, T_LStringW& out) {
    std::string s;
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            s += in[i];
            continue;
        }
        if (++i == in.size()) return false;
        switch (in[i]) {
        case '\\': s += '\\'; break;
        case 't': s += '\t'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        default: return false;
        }
    }
    out = T_LStringW::FromUtf8(s);
    return true;
}
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : line) {
        if (c == '\t') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

const char* kHeader = "TABELLE\tID\tKURZBEZ\tTEXT";

// One line of a print-text file back into its record; false (the line named) when it does not
// read or its record is not there.
bool ImportLine(IWorkSpace& ws, const std::string& line, long long number, T_Error& err) {
    auto parts = SplitTabs(line);
    T_LStringW text;
    long long id = 0;
    const T_TableDef* def = parts.size() == 4 ? FindTableDef(parts[0]) : nullptr;
    int field = def ? TextField(*def) : -1;
    T_Error e;
    std::unique_ptr<T_Record> rec;
    if (def && field >= 0 && T_LStringW::FromUtf8(parts[1]).ToInt(id) && Unescape(parts[3], text))
        rec = T_RecordStore::Load(ws, *def, T_ID(id), e);
    if (!rec) {
        err.AddTailErrKey(L"TST_DRUCKTEXT_ZEILE", T_LStringW::Number(number));
        return false;
    }
    rec->Set(field, text);
    if (!T_RecordStore::Update(ws, *rec, e)) {
        err.Append(e);
        err.AddTailErrKey(L"TST_DRUCKTEXT_ZEILE", T_LStringW::Number(number));
        return false;
    }
    return true;
}
}  // namespace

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
        std::string upper = def->table;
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
        data.id = h->GetKid();
        rows.emplace_back(std::vector<T_LStringW>{h->GetRecord().GetKurzbezeichnung(), h->GetRecord().GetBezeichnung()}, data);
    }
    return rows;
}

// The print texts of every table that has them, one row a line, tab separated: one item per
// table, the file written by the last.
T_BackgroundJob T_Pac_Model_ALU_Pexum::CreateWorkerThread_Export_Drucktext() {
    auto out = std::make_shared<std::ostringstream>();
    const T_LStringW file = m_drucktextDatei;
    T_BackgroundJob job;
    job.prepare = [out](T_JobStep&) {
        out->str(std::string());
        *out << kHeader << "\n";
        return true;
    };
    for (const T_TableDef* def : AllTableDefs()) {
        const int text = TextField(*def), shortName = ShortNameField(*def);
        if (text < 0 || def->keyIndex < 0) continue;
        job.items.push_back({T_LStringW::FromUtf8(def->name), [out, def, text, shortName](T_JobStep& step) {
                                 T_Error e;
                                 auto rows = T_RecordStore::Select(step.WorkSpace(), *def, {}, {}, e);
                                 if (e.HasErrors()) {
                                     step.Errors().Append(e);
                                     return false;
                                 }
                                 for (const auto& r : rows)
                                     *out << def->name << "\t" << r->GetID().GetValue() << "\t"
                                          << (shortName >= 0 ? Escape(r->GetAs<T_LStringW>(shortName)) : std::string())
                                          << "\t" << Escape(r->GetAs<T_LStringW>(text)) << "\n";
                                 return true;
                             }});
    }
    job.items.push_back({file, [out, file](T_JobStep& step) {
                             std::string why;
                             if (!file.empty() && ALU_ReplaceFile(file.ToUtf8(), out->str(), why)) return true;
                             step.Errors().AddTailErrKey(L"TST_DATEI_NICHT_SCHREIBBAR", file);
                             return false;
                         }});
    return job;
}

// Reads such a file back into the texts, all lines or none: one item per line. The file is read
// here; what it holds is checked on the worker before anything is written.
T_BackgroundJob T_Pac_Model_ALU_Pexum::CreateWorkerThread_Import_Drucktext() {
    const T_LStringW file = m_drucktextDatei;
    auto lines = std::make_shared<std::vector<std::string>>();
    std::ifstream f(file.ToUtf8(), std::ios::binary);
    const bool gelesen = static_cast<bool>(f);
    for (std::string line; gelesen && std::getline(f, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(line);
    }
    T_BackgroundJob job;
    job.prepare = [lines, file, gelesen](T_JobStep& step) {
        if (!ALU_CheckWriteAccess(step.Errors())) return false;
        if (!gelesen) {
            step.Errors().AddTailErrKey(L"TST_DATEI_NICHT_LESBAR", file);
            return false;
        }
        if (lines->empty() || (*lines)[0] != kHeader) {
            step.Errors().AddTailErrKey(L"TST_DRUCKTEXT_FORMAT", file);
            return false;
        }
        return true;
    };
    for (size_t n = 1; n < lines->size(); ++n) {
        if ((*lines)[n].empty()) continue;
        job.items.push_back({file, [lines, n](T_JobStep& step) {
                                 return ImportLine(step.WorkSpace(), (*lines)[n], static_cast<long long>(n + 1), step.Errors());
                             }});
    }
    return job;
}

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
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    T_LockList locks;
    if (!m_ws->Begin(locks, err)) return false;
    int64_t changed = 0;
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
