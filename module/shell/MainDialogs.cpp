#include "module/shell/MainDialogs.h"
#include "platform/business/shell/Drucktexte.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Resource.h"
#include <cstdio>
#include <filesystem>

namespace {
class T_ALU_PanelDialogView : public T_Prof_View_Basis {
    PX_CLASS(T_ALU_PanelDialogView)
public:
    T_ALU_PanelDialogView(T_ALU_PanelDialog* pac, T_Model_Basis* model, T_WidgetContainer* base, T_LStringW panel)
        : T_Prof_View_Basis(pac, model, base), m_dialog(pac), m_panel(std::move(panel)) {}
    bool Create() override { return LoadPanel(m_panel); }
    void RegisterEvents() override {
        Listen(m_base, EVT_NOTIFY, EV_CLICKED, [this](T_Event& e) {
            if (!e.GetSource()) return;
            e.SetProcessed();
            m_dialog->OnClick(*this, e.GetSource()->GetId());
        });
    }
    void Refresh() override { m_dialog->Fill(*this); }
private:
    T_ALU_PanelDialog* m_dialog;
    T_LStringW m_panel;
};

class T_ALU_PanelDialogCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_PanelDialogCtrl)
public:
    T_ALU_PanelDialogCtrl(T_ALU_PanelDialog* pac, T_Model_Basis* model, T_View_Basis* view)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_dialog(pac) {}
    bool ValidateData() override { return m_dialog->Accept(*m_view); }
private:
    T_ALU_PanelDialog* m_dialog;
};

// The date window's view and controller are the panel dialog's.
using T_Pac_View_ALU_Exportvonbis [[maybe_unused]] = T_ALU_PanelDialogView;
using T_Pac_Ctrl_ALU_Exportvonbis [[maybe_unused]] = T_ALU_PanelDialogCtrl;

T_LStringW EditText(T_View_Basis& v, int id) {
    auto* e = v.Get<T_Edit>(id);
    return e ? e->GetText().Trimmed() : T_LStringW();
}
void SetEdit(T_View_Basis& v, int id, const T_LStringW& t) {
    if (auto* e = v.Get<T_Edit>(id)) e->SetText(t);
}
void Refuse(const T_LStringW& key, const T_LStringW& value = {}) {
    T_MessageBox b(key, L"", T_MessageBox::Error, T_MessageBox::Ok);
    if (!value.empty()) b.With(value);
    b.RunModal();
}

}  // namespace

T_ALU_PanelDialog::T_ALU_PanelDialog(T_PacRunMode* mode, T_Pac_Basis* parent, T_Model_Basis* model, const T_LStringW& panelKey)
    : T_Pac_Basis(mode, parent) {
    auto* view = new T_ALU_PanelDialogView(this, model, GetBaseWidgetForMyView(this), panelKey);
    InstallViewAndCtrl(view, new T_ALU_PanelDialogCtrl(this, model, view));
}

// ---- export by date

T_Pac_ALU_Exportvonbis::T_Pac_ALU_Exportvonbis(T_PacRunMode* mode, T_Pac_Basis* parent)
    : T_ALU_PanelDialog(mode, parent, TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum")
                                          ? TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum")->GetModel() : nullptr,
                        L"ALU_EXPORTAB") {}

bool T_Pac_ALU_Exportvonbis::Accept(T_View_Basis& v) {
    auto* vonFeld = v.Get<T_DateTimeEdit>(ID_VON);
    auto* bisFeld = v.Get<T_DateTimeEdit>(ID_BIS);
    if (!vonFeld || !bisFeld) return false;
    T_LStringW vonText = vonFeld->GetText().Trimmed(), bisText = bisFeld->GetText().Trimmed();
    T_DateTime von = vonFeld->GetDateTime(false), bis = bisFeld->GetDateTime(true);
    if ((!vonText.empty() && von.IsNull()) || (!bisText.empty() && bis.IsNull())) {
        Refuse(L"TST_DATUM_UNGUELTIG", von.IsNull() && !vonText.empty() ? vonText : bisText);
        return false;
    }
    if (!von.IsNull() && !bis.IsNull() && bis < von) {
        Refuse(L"TST_ZEITRAUM_UNGUELTIG");
        return false;
    }
    T_VelmarExportStringKeyResolver::GetStdPexumExportStringKeyResolver()->SetExportTime(!von.IsNull(), !bis.IsNull(), von, bis);
    return true;
}

// ---- print texts

T_ALU_DrucktextDialog::T_ALU_DrucktextDialog(T_PacRunMode* mode, T_Pac_Basis* parent, bool exportieren)
    : T_ALU_PanelDialog(mode, parent,
                        TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum") ? TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum")->GetModel() : nullptr,
                        L"TST_DRUCKTEXTE_DATEI"),
      m_main(dynamic_cast<T_Pac_Model_ALU_Pexum*>(GetViewBasis() ? GetViewBasis()->GetModel() : nullptr)),
      m_export(exportieren) {}

void T_ALU_DrucktextDialog::Fill(T_View_Basis& v) {
    if (m_main) SetEdit(v, ID_DATEI, m_main->GetDrucktextDatei());
}

void T_ALU_DrucktextDialog::OnClick(T_View_Basis& v, int id) {
    if (id != ID_WAEHLEN) return;
    T_FileDialogData d;
    d.save = m_export;
    d.title = TGetResource().GetText(m_export ? L"STDRU_DRUCKTEXTE_EXPORTIEREN" : L"STDRU_DRUCKTEXTE_IMPORTIEREN");
    d.filter = L"Text (*.txt)";
    if (T_ModalDriver::Active().RunFileDialog(d)) SetEdit(v, ID_DATEI, d.chosen);
}

bool T_ALU_DrucktextDialog::Accept(T_View_Basis& v) {
    T_LStringW file = EditText(v, ID_DATEI);
    std::error_code ec;
    if (file.empty()) {
        Refuse(L"TST_DATEI_FEHLT");
        return false;
    }
    if (!m_export && !std::filesystem::is_regular_file(file.ToUtf8(), ec)) {
        Refuse(L"TST_DATEI_NICHT_LESBAR", file);
        return false;
    }
    if (!m_main) return false;
    T_DrucktextAuftrag& a = GetDrucktextAuftrag(m_main);
    if (m_export) {
        // Every category, the descriptions and every language.
        T_Error err;
        a.exportInfos = m_main->GetWorkSpace() ? ALU_Drucktexte::AlleKategorien(*m_main->GetWorkSpace(), err) : std::vector<Export_Info>();
        a.bezeichnung = true;
        a.sprachCodes = EnumAvailableLanguageCodes();
        a.sprachNamen = EnumAvailableLanguageNames();
    } else if (!ALU_Drucktexte::SpaltenAusKopfzeile(file, a)) {
        // The columns come from the file's header line.
        Refuse(L"TST_DRUCKTEXT_FORMAT", file);
        return false;
    }
    m_main->SetDrucktextDatei(file);
    SetCSV_Datei(m_main, file);
    return true;
}

