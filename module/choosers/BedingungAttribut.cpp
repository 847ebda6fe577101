#include "module/choosers/BedingungAttribut.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/framework/CommandManager.h"

using ALU_Chooser::Text;
using View = T_Pac_View_ALU_ChooseBedingungAttribut;

T_Pac_ALU_ChooseBedingungAttribut::T_Pac_ALU_ChooseBedingungAttribut(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                     const T_ID& profilgruppe)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_BedingungsAttribut>(L"T_Uc_ALU_BedingungsAttribut");
    T_Pac_Model_ALU_BedingungsAttribut* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    model->SetProfilgruppe(profilgruppe);
    auto* view = new View(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ChooseBedingungAttribut(uc, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_ChooseBedingungAttribut::~T_Pac_ALU_ChooseBedingungAttribut() { T_Pac_Basis::Stop(); }

View* T_Pac_ALU_ChooseBedingungAttribut::GetView() const { return dynamic_cast<View*>(m_view.get()); }

View::T_Pac_View_ALU_ChooseBedingungAttribut(T_Pac_Basis* pac, T_Pac_Model_ALU_BedingungsAttribut* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_attribute(model) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_BEDINGUNGSATTRIBUT_AUSWAHL")) return false;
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
    T_ListItemList rows;
    m_attribute->GibListeAttribute(rows);
    m_liste->SetRows(std::move(rows));
}

void View::UpdateModelData() {
    auto* pac = dynamic_cast<T_Pac_ALU_ChooseBedingungAttribut*>(m_pac);
    if (!pac || !m_liste) return;
    if (m_liste->GetSelection().size() != 1) {
        pac->Uebernehmen({}, {});
        return;
    }
    const T_ListItem& row = m_liste->GetRow(m_liste->GetFirstSelected());
    pac->Uebernehmen(T_LStringW::Number(static_cast<long long>(row.data.id.GetValue())) + L"#0", row.Text(0));
}

void View::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}
