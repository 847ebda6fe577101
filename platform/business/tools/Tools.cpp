#include "platform/business/tools/Tools.h"
#include "platform/business/common/MultilanguageRTF.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/DataTools.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Modal.h"
#include <filesystem>

namespace fs = std::filesystem;

namespace {
const wchar_t* kSection = L"MASTER2D";
const char* kResultTable = "PX_DIFF_ERGEBNIS";
const char* kTmpTable = "PX_DIFF_TMP";
const char* kBakTable = "PX_DIFF_BAK";

T_UserSettings& Store() { return TGetSettings().GetUserSettings(); }

bool Exists(IWorkSpace* ws, const char* table) {
    bool exists = false;
    T_Error err;
    return ws && ALU_TableExists(*ws, table, exists, err) && exists;
}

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
    return 1;
}

bool T_Uc_ALU_DBBackup::BackupStdPexumDB() {
    T_Error err;
    if (!m_ws) return false;
    fs::path db(m_ws->GetPath().ToUtf8());
    fs::path folder = fs::path(TGetSettings().GetUserDataFolder().ToUtf8()) / "Sicherung";
    fs::path target = folder / (db.stem().string() + "-" + Stamp().ToUtf8() + ".db");
    if (!ALU_BackupDatabase(*m_ws, T_LStringW::FromUtf8(target.string()), err)) {
        ShowErrors(err, L"TST_SICHERUNG");
        return false;
    }
    m_last = T_LStringW::FromUtf8(target.string());
    T_MessageBox(L"TST_SICHERUNG_ERSTELLT", L"TST_SICHERUNG", T_MessageBox::Information, T_MessageBox::Ok).With(m_last).RunModal();
    return true;
}

// ---- export window

T_VelmarExportStringKeyResolver* T_VelmarExportStringKeyResolver::GetStdPexumExportStringKeyResolver() {
    static T_VelmarExportStringKeyResolver r;
    return &r;
}

void T_VelmarExportStringKeyResolver::SetExportTime(bool useFrom, bool useTo, const T_DateTime& from, const T_DateTime& to) {
    m_useFrom = useFrom;
    m_useTo = useTo;
    m_from = from;
    m_to = to;
}

// ---- comparison

void T_Pac_Model_VelmarDiff::ResetMandantHersteller(const T_LStringW& mandant) {
    m_baseMandant = TGetSettings().GetMandant();
    m_secondMandant = mandant;
    m_secondHersteller.clear();
    m_currentMandant = mandant;
    m_currentHersteller.clear();
}

void T_Pac_Model_VelmarDiff::SetSelection(const T_LStringW& mandant, const T_LStringW& hersteller) {
    m_currentMandant = mandant;
    m_currentHersteller = hersteller;
    if (m_mode == 0) {
        m_secondMandant = mandant;
        m_secondHersteller = hersteller;
    }
    if (m_baseMandant.empty()) m_baseMandant = TGetSettings().GetMandant();
    m_baseHersteller = hersteller;
}

bool T_Uc_VelmarDiff::GetDiffEntryEinstellungen(const T_LStringW& name) {
    T_Archive a;
    T_LStringW mandant, hersteller;
    if (!Store().ReadArchive(kSection, L"EINSTELLUNG_" + name, a) || !a.ReadString(mandant) || !a.ReadString(hersteller))
        return false;
    if (!name.empty()) {
        m_model.ResetMandantHersteller(mandant);
        int mode = m_model.GetDiffViewMode();
        m_model.SetDiffViewMode(0);
        m_model.SetSelection(mandant, hersteller);
        m_model.SetDiffViewMode(mode);
    }
    return true;
}

namespace {
void KeepSettings(const T_LStringW& name, const T_Pac_Model_VelmarDiff& m) {
    T_Archive a;
    a.WriteString(m.GetCurrentMandant());
    a.WriteString(m.GetCurrentHersteller());
    Store().WriteArchive(kSection, L"EINSTELLUNG_" + name, a);
}
}  // namespace

bool T_Uc_VelmarDiff::StarteDifferenzErmittlung() {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || m_model.GetCurrentMandant().empty() || m_model.GetCurrentHersteller().empty()) {
        err.AddTailErrKey(L"TST_DIFF_KEINE_AUSWAHL");
        return false;
    }
    if (!ALU_DropTable(*m_ws, kResultTable, err) ||
        !ALU_CreateWorkTable(*m_ws, kResultTable, {"TABELLE", "DATENSATZ", "ART"}, err))
        return false;
    T_Pac_Model_ALU_Pexum::SetMaster2D_Mandant2(m_model.GetSecondMandant());
    KeepSettings(L"", m_model);
    return true;
}

bool T_Uc_VelmarDiff::StarteDifferenzAbgleich() {
    m_model.GetErrors().Clear();
    if (!Exists(m_ws, kResultTable) || m_model.GetCurrentHersteller().empty()) {
        m_model.GetErrors().AddTailErrKey(L"TST_DIFF_KEINE_ERMITTLUNG");
        return false;
    }
    KeepSettings(m_model.GetCurrentHersteller(), m_model);
    return true;
}

bool T_Uc_VelmarDiff::StarteTransferUpdate() {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !Exists(m_ws, kResultTable)) {
        err.AddTailErrKey(L"TST_DIFF_KEINE_ERMITTLUNG");
        return false;
    }
    return ALU_CreateWorkTable(*m_ws, kTmpTable, {"TABELLE", "DATENSATZ", "ART"}, err);
}

bool T_Uc_VelmarDiff::StarteUpdateEinspielen() {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !Exists(m_ws, kTmpTable)) {
        err.AddTailErrKey(L"TST_DIFF_KEIN_UPDATE");
        return false;
    }
    return ALU_CreateWorkTable(*m_ws, kBakTable, {"TABELLE", "DATENSATZ", "ART"}, err) && ALU_DropTable(*m_ws, kTmpTable, err);
}

bool T_Uc_VelmarDiff::DeleteFirstDBTmpTables() {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    return m_ws && ALU_DropTable(*m_ws, kTmpTable, err) && ALU_DropTable(*m_ws, kBakTable, err);
}

T_LStringW T_Uc_VelmarDiff::GetConfigFileName() const {
    return T_LStringW::FromUtf8((fs::path(TGetSettings().GetUserDataFolder().ToUtf8()) / "VelmarDiff.xml").string());
}

bool T_Uc_VelmarDiff::CreateDiff_ConfigFile() {
    T_ExchangeItem item(L"VelmarDiff");
    item.SetValue(T_ExchangeValue(L"VelmarDiff", T_DateTime::Now()));
    item.AddValue(T_ExchangeValue(L"BaseMandant", T_ExchangeValue::Type::String, m_model.GetBaseMandant()));
    item.AddValue(T_ExchangeValue(L"BaseHersteller", T_ExchangeValue::Type::String, m_model.GetBaseHersteller()));
    item.AddValue(T_ExchangeValue(L"SecondMandant", T_ExchangeValue::Type::String, m_model.GetSecondMandant()));
    item.AddValue(T_ExchangeValue(L"SecondHersteller", T_ExchangeValue::Type::String, m_model.GetSecondHersteller()));
    m_model.GetErrors().Clear();
    return T_ExchangeItemXMLFileWriterByFileName(T_FileName(GetConfigFileName()), true).Write(item, m_model.GetErrors());
}

void SetMaster2D_ActiveDatengeber(const T_LStringW& datengeber) {
    T_Archive a;
    a.WriteString(datengeber);
    Store().WriteArchive(kSection, L"DATENGEBER", a);
}

bool GetMaster2D_ActiveDatengeber(T_LStringW& datengeber) {
    T_Archive a;
    datengeber.clear();
    return Store().ReadArchive(kSection, L"DATENGEBER", a) && a.ReadString(datengeber);
}

// ---- translations

void T_Uc_VelmarTranslation::GetSettingsListe(T_Pac_Model_StdTranslation& model) {
    T_String_Array codes = T_MultilanguageRTF::GetAvailableCodes();
    T_String_Array names = T_MultilanguageRTF::GetAvailableNames();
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
    return m_ws ? T_VelmarBO_SystemVorPalOb::Select(*m_ws, {{"Art", m_art}}, {{"KurzBez"}}, err) : T_VelmarBO_SystemVorPalObList();
}
