#include "module/prices/PreislisteDialoge.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {

// What the dialog remembers per user, in the order it is stored.
struct Einstellungen {
    T_FileName datei;
    int abZeile = 0, spalteProfil = 0, spaltePreisgruppe = 0, spaltePreis = 0, spalteRabattgruppe = 0, trennzeichen = 0;
};

struct Art {
    const wchar_t* panel;
    const wchar_t* titel;
    const wchar_t* einstellungen;
    const wchar_t* geometrie;
    int version;
    int combo;
};
const Art kExport{L"ALU_PREISEXPORT_EDIT", L"ALU_PROFILEPREISE_NACH_CSV_EXPORTIEREN", L"PROFILPREIS_CSVEXPORT_SETTINGS",
                  L"DLG_ALU_PREISEXPORT_EDIT", 1, 5};
const Art kImport{L"ALU_PREISIMPORT_EDIT", L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN", L"PROFILPREIS_CSV_SETTINGS",
                  L"DLG_ALU_PREISIMPORT_EDIT", 2, 16};

enum { ID_DATEI = 2, ID_ABZEILE = 8, ID_PROFIL = 9, ID_PREISGRUPPE = 10, ID_RABATTGRUPPE = 11, ID_PREIS = 19 };
enum { CMD_DATEI_LEEREN = 50312 };

T_Pac_Model_ALU_ProfAllg* ProfilModel() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return uc ? uc->GetModel() : nullptr;
}

class View : public T_ALU_ViewBasis {
    PX_CLASS(View)
public:
    View(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, const T_ID& gruppe, int, bool import)
        : T_ALU_ViewBasis(pac, model, base), m_model(model), m_gruppe(gruppe), m_import(import),
          m_was(import ? kImport : kExport) {}

    bool Create() override { return m_base && LoadPanel(m_was.panel) && T_ALU_ViewBasis::Create(); }
    void SetPacWidgetAccessState(int) override {}
    void InitEnumData() override {
        auto* combo = Get<T_ComboBox>(m_was.combo);
        if (!combo) return;
        T_ListItemList rows;
        m_model->GetListeCSVTrennzeichen(rows);
        combo->Clear();
        for (const T_ListItem& r : rows) combo->AddEntry(r.GetColumnText(0), r.data.value);
    }
    void Refresh() override {
        m_e = Einstellungen();
        T_Archive a;
        if (TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", m_was.einstellungen, a) && a.GetSize() > 0) {
            int32_t version = 0;
            T_LStringW datei;
            Einstellungen e;
            bool ok = a.ReadInt32(version) && a.ReadString(datei);
            auto lies = [&](int& v) {
                int32_t x = 0;
                ok = ok && a.ReadInt32(x);
                if (ok) v = x;
            };
            if (m_import) {
                lies(e.abZeile), lies(e.spalteProfil), lies(e.spaltePreisgruppe), lies(e.spaltePreis);
                // The first version had no discount-group column.
                if (version > 1) lies(e.spalteRabattgruppe);
            }
            lies(e.trennzeichen);
            if (ok) {
                e.datei = T_FileName(datei);
                m_e = e;
            }
        }
        ZeigeDatei(m_e.datei.Exists());
        if (m_import)
            for (auto [id, v] : Felder())
                if (*v != 0) Get<T_Edit>(id)->SetText(T_LStringW::Number(static_cast<long long>(*v)));
        if (auto* combo = Get<T_ComboBox>(m_was.combo)) combo->SelectByData(m_e.trennzeichen);
    }
    void UpdateModelData() override {
        if (m_import)
            for (auto [id, v] : Felder()) {
                long long x = 0;
                *v = Get<T_Edit>(id) && Get<T_Edit>(id)->GetText().Trimmed().ToInt(x) ? static_cast<int>(x) : 0;
            }
        if (auto* combo = Get<T_ComboBox>(m_was.combo); combo && combo->GetCurrent() >= 0)
            m_e.trennzeichen = static_cast<int>(combo->GetCurrentData());
        T_Archive a;
        a.WriteInt32(m_was.version);
        a.WriteString(m_e.datei.GetFullPath());
        if (m_import)
            for (int v : {m_e.abZeile, m_e.spalteProfil, m_e.spaltePreisgruppe, m_e.spaltePreis, m_e.spalteRabattgruppe})
                a.WriteInt32(v);
        a.WriteInt32(m_e.trennzeichen);
        TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", m_was.einstellungen, a);
    }
    void SetFocusOnPacWidget() override {
        if (auto* b = Get<T_PushButton>(ID_DATEI)) b->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(m_was.geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_was.geometrie); }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        handled = id == CMD_DATEI_LEEREN;
        enabled = handled;
    }

    void SetCsvDateiName(const T_FileName& datei) {
        m_e.datei = datei;
        ZeigeDatei(true);
    }
    void SetEmptyCsvDateiName() { SetCsvDateiName(T_FileName()); }
    const Einstellungen& Werte() const { return m_e; }
    // What the dialog took (UpdateModelData): the file, the profile group, the columns.
    const T_FileName& GetCsvFileName() const { return m_e.datei; }
    T_LStringW GetFileName() const { return m_e.datei.GetFullPath(); }
    const T_ID& GetProfilgrID() const { return m_gruppe; }
    int GetEinlesenAbZeile() const { return m_e.abZeile; }
    int GetSpalteProfilnummer() const { return m_e.spalteProfil; }
    int GetSpaltePreisgruppe() const { return m_e.spaltePreisgruppe; }
    int GetSpaltePreis() const { return m_e.spaltePreis; }
    int GetSpalteRabattgruppe() const { return m_e.spalteRabattgruppe; }
    const Art& Was() const { return m_was; }
    bool IstImport() const { return m_import; }

private:
    std::vector<std::pair<int, int*>> Felder() {
        return {{ID_ABZEILE, &m_e.abZeile}, {ID_PROFIL, &m_e.spalteProfil}, {ID_PREISGRUPPE, &m_e.spaltePreisgruppe},
                {ID_PREIS, &m_e.spaltePreis}, {ID_RABATTGRUPPE, &m_e.spalteRabattgruppe}};
    }
    void ZeigeDatei(bool zeigen) {
        if (auto* b = Get<T_PushButton>(ID_DATEI)) b->SetText(zeigen ? m_e.datei.GetFullPath() : T_LStringW());
    }

    T_Pac_Model_ALU_ProfAllg* m_model;
    T_ID m_gruppe;
    bool m_import;
    const Art& m_was;
    Einstellungen m_e;
};

class Ctrl : public T_Ctrl_Basis {
    PX_CLASS(Ctrl)
public:
    Ctrl(T_Pac_Model_ALU_ProfAllg* model, View* view, T_Pac_Basis* pac, int art)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_model(model), m_view(view), m_art(art) {}
    bool Init() override {
        m_view->Listen(m_view->Get<T_PushButton>(ID_DATEI), EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnChooseCsvDatei();
        });
        return true;
    }
    void DispatchCommand(int id, bool& handled, bool) override {
        handled = id == CMD_DATEI_LEEREN;
        if (handled) OnChooseButton_DeleteCsvDatei();
    }
    void OnChooseButton_DeleteCsvDatei() { m_view->SetEmptyCsvDateiName(); }
    void OnChooseCsvDatei() {
        T_FileDialog dlg(TGetResource().GetText(m_view->Was().titel), L"csv-Files (*.csv)");
        // A file to read must exist: the dialog comes back until the user picks one or cancels.
        for (;;) {
            T_LStringW datei;
            if (!(m_view->IstImport() ? dlg.GetOpenFileName(datei) : dlg.GetSaveFileName(datei))) return;
            T_FileName gewaehlt(datei);
            if (!m_view->IstImport() || gewaehlt.Exists()) {
                m_view->SetCsvDateiName(gewaehlt);
                return;
            }
            dlg.SetFolder(gewaehlt.GetFolder());
        }
    }
    bool ValidateData() override {
        const Einstellungen& e = m_view->Werte();
        auto nein = [&](const wchar_t* key) {
            T_MessageBox(key, m_view->Was().titel, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
            return false;
        };
        if (e.datei.GetFullPath().empty()) return nein(L"ALU_MSG_PROFILPREISE_CSV_EMPTYFILENAME");
        if (!m_view->IstImport()) return true;
        if (!e.datei.Exists()) return nein(L"ALU_MSG_PROFILPREISE_CSV_FILENOTEXISTS");
        if (e.abZeile == 0) return nein(L"ALU_MSG_PROFILPREISE_CSV_ABZEILE");
        if (e.spalteProfil == 0) return nein(L"ALU_MSG_PROFILPREISE_CSV_SPALTE_PROFILNUMMER");
        if (e.spaltePreisgruppe == 0) return nein(L"ALU_MSG_PROFILPREISE_CSV_SPALTE_PREISGRUPPE");
        return true;
    }
    bool SaveData() override {
        const Einstellungen& e = m_view->Werte();
        const T_ID gruppe = m_model->GetAktiveProfilgruppe();
        if (!m_view->IstImport()) {
            if (!m_model->ExportProfilpreisInCsvDatei(gruppe, m_art, m_view->GetCsvFileName(), e.trennzeichen)) return false;
            // The export says it is done and where the file is.
            T_MessageBox(L"TST_PREISE_EXPORTIERT", m_view->Was().titel, T_MessageBox::Information, T_MessageBox::Ok)
                .With(m_view->GetCsvFileName().GetFullPath())
                .RunModal();
            return true;
        }
        return m_model->ImportProfilpreisAusCsvDatei(gruppe, m_art, m_view->GetCsvFileName(), m_view->GetEinlesenAbZeile(),
                                                     m_view->GetSpalteProfilnummer(), m_view->GetSpaltePreisgruppe(),
                                                     m_view->GetSpaltePreis(), m_view->GetSpalteRabattgruppe(), e.trennzeichen);
    }

private:
    T_Pac_Model_ALU_ProfAllg* m_model;
    View* m_view;
    int m_art;
};

// Export and import are one view and controller; the dialog's kind tells them apart.
using T_Pac_View_ALU_ProfilPreisExportCsv = View;
using T_Pac_Ctrl_ALU_ProfilPreisExportCsv = Ctrl;
using T_Pac_View_ALU_ProfilPreisImportCsv = View;
using T_Pac_Ctrl_ALU_ProfilPreisImportCsv = Ctrl;

}  // namespace

T_ALU_PreislisteDialog::T_ALU_PreislisteDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe,
                                               const int& profilArt, bool import)
    : T_Pac_Basis(runMode, parent) {
    T_Pac_Model_ALU_ProfAllg* model = ProfilModel();
    if (!model) return;
    auto* view = new View(this, model, GetBaseWidgetForMyView(this), profilgruppe, profilArt, import);
    InstallViewAndCtrl(view, new Ctrl(model, view, this, profilArt));
}

void ALU_PreislisteDialogStarten(T_Pac_Basis* parent, bool import, int profilArt) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!uc) return;
    T_TSTUserSettings& us = T_TSTUserSettings::GetUserSettings();
    const T_ID gruppe = uc->GibIDAktiveProfilgruppe();
    if (import) {
        T_Pac_ALU_ProfilPreisImportCsv dlg(us.GetDlgRunMode(L"ALU_PROFILEPREISE_AUS_CSV_EINLESEN"), parent, gruppe, profilArt);
        dlg.Start();
    } else {
        T_Pac_ALU_ProfilPreisExportCsv dlg(us.GetDlgRunMode(L"ALU_PROFILEPREISE_NACH_CSV_EXPORTIEREN"), parent, gruppe, profilArt);
        dlg.Start();
    }
}
