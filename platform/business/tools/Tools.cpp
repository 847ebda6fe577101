/*
 * Implements several small, independent tools: the question and the copy for a database backup,
 * the shared time window for exports, the language list for translations, and two sorted system
 * lists. The backup has two separate steps, as the question only returns a code and the caller
 * starts the copy itself. The lists are read from the workspace on each call and are empty without
 * one.
 */
#include "platform/business/tools/Tools.h"
#include "platform/business/common/MultilanguageRTF.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/DataTools.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Modal.h"
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Makes a time stamp fit for file names, without colons: 2024-05-01T10:00:00Z becomes
// 20240501-100000.
T_LStringW Stamp() {
    T_LStringW iso = T_DateTime::Now().ToIso();  // 2024-05-01T10:00:00Z
    T_LStringW out;
    for (wchar_t c : iso)
        if (c != L'-' && c != L':' && c != L'Z') out += c == L'T' ? L'-' : c;
    return out;
}
}  // namespace

// ---- backup

int T_Uc_ALU_DBBackup::MakeBackupBeforeImport() {
    int answer = T_MessageBox(L"TST_SICHERUNG_VOR_AENDERUNG", L"TST_SICHERUNG", T_MessageBox::Question, T_MessageBox::YesNoCancel)
                     .RunModal();
    if (answer == T_MessageBox::ResYes) return 2;
    if (answer == T_MessageBox::ResNo) return 3;
    // Whatever is neither yes nor no counts as abandon.
    return 1;
}

bool T_Uc_ALU_DBBackup::BackupStdPexumDB() {
    T_Error err;
    if (!m_ws) return false;
    fs::path db(m_ws->GetPath().ToUtf8());
    fs::path folder = fs::path(TGetSettings().GetUserDataFolder().ToUtf8()) / "Sicherung";
    // A database file alu.db gives a name like alu-20240501-100000.db, so backups made at
    // different seconds do not collide.
    fs::path target = folder / (db.stem().string() + "-" + Stamp().ToUtf8() + ".db");
    if (!ALU_BackupDatabase(*m_ws, T_LStringW::FromUtf8(target.string()), err)) {
        ShowErrors(err, L"TST_SICHERUNG");
        return false;
    }
    // Set only after success, so a failed backup leaves the path of the previous one in place.
    m_last = T_LStringW::FromUtf8(target.string());
    T_MessageBox(L"TST_SICHERUNG_ERSTELLT", L"TST_SICHERUNG", T_MessageBox::Information, T_MessageBox::Ok).With(m_last).RunModal();
    return true;
}

// ---- export window

T_VelmarExportStringKeyResolver* T_VelmarExportStringKeyResolver::GetStdPexumExportStringKeyResolver() {
    // One instance for the whole process: a window that is set stays in force for all callers
    // until the next SetExportTime.
    static T_VelmarExportStringKeyResolver r;
    return &r;
}

void T_VelmarExportStringKeyResolver::SetExportTime(bool useFrom, bool useTo, const T_DateTime& from, const T_DateTime& to) {
    m_useFrom = useFrom;
    m_useTo = useTo;
    m_from = from;
    m_to = to;
}

// ---- translations

void T_Uc_VelmarTranslation::GetSettingsListe(T_Pac_Model_StdTranslation& model) {
    T_String_Array codes = T_MultilanguageRTF::GetAvailableCodes();
    T_String_Array names = T_MultilanguageRTF::GetAvailableNames();
    // With no languages available, the current one is offered alone and its code doubles as its
    // name.
    if (codes.empty()) {
        codes.push_back(TGetSettings().GetLanguage());
        names = codes;
    }
    model.LoadSettings(codes, names);
}

// ---- system lists

T_VelmarBO_SystemFarbeList T_Pac_Model_ALU_SystemFarbe::GibListe() {
    T_Error err;
    return m_ws ? T_VelmarBO_SystemFarbe::Select(*m_ws, {}, {{"KurzBez"}}, err) : T_VelmarBO_SystemFarbeList();
}

T_VelmarBO_SystemVorPalObList T_Pac_Model_ALU_SystemVorPalOb::GibListe() {
    T_Error err;
    // SetBoClassname has to be called first, since the kind goes into the filter as it stands.
    return m_ws ? T_VelmarBO_SystemVorPalOb::Select(*m_ws, {{"Art", m_art}}, {{"KurzBez"}}, err) : T_VelmarBO_SystemVorPalObList();
}
