#include "module/choosers/SplitKurzChooser.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/framework/CommandManager.h"

using ALU_Chooser::Text;
using View = T_Pac_View_ALU_SplitKurzChooser;

T_Pac_ALU_SplitKurzChooser::T_Pac_ALU_SplitKurzChooser(const T_LStringW&, T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                       T_Pac_Model_ALU_KurzbChooser* model)
    : T_Pac_Basis(runMode, parent) {
    if (!model) return;
    if (T_DialogWindow* w = GetDialogWindow(); w && !model->GetDialogtitel().empty()) w->SetText(model->GetDialogtitel());
    auto* view = new View(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_SplitKurzChooser(nullptr, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_SplitKurzChooser::~T_Pac_ALU_SplitKurzChooser() { T_Pac_Basis::Stop(); }

View* T_Pac_ALU_SplitKurzChooser::GetView() const { return dynamic_cast<View*>(m_view.get()); }

View::T_Pac_View_ALU_SplitKurzChooser(T_Pac_Basis* pac, T_Pac_Model_ALU_KurzbChooser* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_parameter(model) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_KURZB_CHOOSER")) return false;
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    return m_liste != nullptr && T_ALU_ViewBasis::Create();
}

void View::InitEnumData() {
    if (m_liste) m_liste->SetColumns({{Text(L"ALU_KURZBEZEICHNUNG"), 150}, {Text(L"ALU_BEZEICHNUNG"), 250}});
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
    });
}

void View::Refresh() {
    if (!m_liste || m_gefuellt) return;
    m_gefuellt = true;
    m_liste->SetRows(m_parameter->GibZeilen());
    m_liste->SortByColumn(0, true);
    if (m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

void View::UpdateModelData() {
    if (!m_liste) return;
    const auto sel = m_liste->GetSelection();
    m_parameter->SetKurzbezeichnung(sel.size() == 1 ? m_liste->GetRow(sel.front()).Text(0) : T_LStringW());
}

void View::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

bool T_Pac_Ctrl_ALU_SplitKurzChooser::ValidateData() {
    auto* model = dynamic_cast<T_Pac_Model_ALU_KurzbChooser*>(m_model);
    return model && !model->GetKurzbezeichnung().empty();
}
