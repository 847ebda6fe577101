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

T_LStringW EditText(T_View_Basis& v, int id) {
    auto* e = v.Get<T_Edit>(id);
    return e ? e->GetText().Trimmed() : T_LStringW();
}
void Refuse(const T_LStringW& key, const T_LStringW& value = {}) {
    T_MessageBox b(key, L"", T_MessageBox::Error, T_MessageBox::Ok);
    if (!value.empty()) b.With(value);
    b.RunModal();
}

// "TT.MM.JJJJ" or "JJJJ-MM-TT"; endOfDay gives the day's last second. Null for anything else.
T_DateTime ParseDate(const T_LStringW& text, bool endOfDay) {
    std::string s = text.ToUtf8();
    int d = 0, m = 0, y = 0, used = 0;
    char iso[32];
    if (std::sscanf(s.c_str(), "%2d.%2d.%4d%n", &d, &m, &y, &used) == 3 && used == static_cast<int>(s.size()))
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT00:00:00", y, m, d);
    else if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &used) == 3 && used == static_cast<int>(s.size()))
        std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT00:00:00", y, m, d);
    else
        return {};
    T_DateTime t = T_DateTime::FromIso(T_LStringW::FromUtf8(iso));
    // A day the month does not have (31.02.) comes back as another day: refused.
    if (t.IsNull() || t.ToIso().ToUtf8().substr(0, 10) != std::string(iso).substr(0, 10)) return {};
    return endOfDay ? T_DateTime::FromSeconds(t.GetSeconds() + 86399) : t;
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
                        L"ALU_EXPORT_VONBIS") {}

bool T_Pac_ALU_Exportvonbis::Accept(T_View_Basis& v) {
    T_LStringW vonText = EditText(v, ID_VON), bisText = EditText(v, ID_BIS);
    T_DateTime von = ParseDate(vonText, false), bis = ParseDate(bisText, true);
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
