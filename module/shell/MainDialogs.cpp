#include "module/shell/MainDialogs.h"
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
