/*
 * Lets the user pick several variants of one profile and returns them through the parameter model.
 * The agent empties the model's result, the view fills its list once from the database, and on
 * confirmation UpdateModelData copies the selected rows into the model. The controller's
 * ValidateData then judges only what the model holds, so the copy has to come before the check.
 */
#include "module/thermal/UfVariantenChooser.h"
#include "platform/data/Records.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

T_Pac_ALU_SplitSystemVar::T_Pac_ALU_SplitSystemVar(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ALU_KurzbChooser* model, bool)
    : T_Pac_Basis(runMode, parent) {
    if (!model) return;
    // The result of an earlier use is dropped here, so the caller finds no old variants in the
    // model when the dialog is cancelled.
    model->SetKurzbezeichnung(T_LStringW());
    model->GetVariantenKurzbez().clear();
    model->GetVariantenTexte().clear();
    if (T_DialogWindow* w = GetDialogWindow(); w && !model->GetDialogtitel().empty()) w->SetText(model->GetDialogtitel());
    auto* view = new T_Pac_View_ALU_SplitSystemVar(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_SplitSystemVar(nullptr, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

// The base's Stop is called by its qualified name because this class's own override only returns
// true.
T_Pac_ALU_SplitSystemVar::~T_Pac_ALU_SplitSystemVar() { T_Pac_Basis::Stop(); }

T_Pac_View_ALU_SplitSystemVar::T_Pac_View_ALU_SplitSystemVar(T_Pac_Basis* pac, T_Pac_Model_ALU_KurzbChooser* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_param(model) {}

bool T_Pac_View_ALU_SplitSystemVar::Create() {
    if (!m_base || !LoadPanel(L"ALU_UF_VARIANTEN_CHOOSER")) return false;
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (m_liste) m_liste->SetMultiSelect(true);
    return m_liste != nullptr && T_ALU_ViewBasis::Create();
}

void T_Pac_View_ALU_SplitSystemVar::InitEnumData() {
    if (!m_liste) return;
    auto& r = TGetResource();
    // UpdateModelData reads the cells by position (0 variant, 1 designation, 2 profile), so this
    // order must match the rows built in Refresh.
    m_liste->SetColumns({{r.GetText(L"ALU_KURZBEZEICHNUNG"), 150}, {r.GetText(L"ALU_BEZEICHNUNG"), 250}, {r.GetText(L"TST_PROFIL"), 150}});
}

// Every variant of the group's profiles, by profile and variant order.
void T_Pac_View_ALU_SplitSystemVar::Refresh() {
    // Only the first call fills the list; later ones leave the rows, and with them the user's
    // selection, alone.
    if (!m_liste || m_gefuellt || !m_param) return;
    m_gefuellt = true;
    IWorkSpace* ws = m_param->GetWorkSpace();
    T_ListItemList rows;
    if (ws) {
        T_Error err;
        auto profile = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(*ws, {{"Profilgruppe", m_param->GetIDProfilgruppe()}}, {{"Kurzbezeichnung"}}, err);
        for (const auto& p : profile)
            for (const auto& v : T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(*ws, {{"Profil", p->GetID()}}, {{"Reihenfolge"}}, err))
                rows.emplace_back(std::vector<T_LStringW>{v->GetKurzBez(), v->GetBezeichnung(), p->GetKurzbezeichnung()}, T_ListItemData{v->GetID()});
    }
    m_liste->SetRows(std::move(rows));
}

void T_Pac_View_ALU_SplitSystemVar::UpdateModelData() {
    if (!m_liste || !m_param) return;
    m_param->SetKurzbezeichnung(T_LStringW());
    m_param->GetVariantenKurzbez().clear();
    m_param->GetVariantenTexte().clear();
    auto sel = m_liste->GetSelection();
    // Sorting the row numbers puts the variants into the model in list order, whatever order they
    // were clicked in.
    std::sort(sel.begin(), sel.end());
    for (int row : sel) {
        const T_ListItem& r = m_liste->GetRow(row);
        // The first selected row fixes the profile that the rows after it are compared with.
        if (m_param->GetKurzbezeichnung().empty()) m_param->SetKurzbezeichnung(r.GetColumnText(2));
        if (r.GetColumnText(2) != m_param->GetKurzbezeichnung()) {
            // Variants of another profile: refused by the check.
            m_param->GetVariantenKurzbez().clear();
            // The bar is a marker for ValidateData and no profile name.
            m_param->SetKurzbezeichnung(L"|");
            return;
        }
        m_param->GetVariantenKurzbez().push_back(r.GetColumnText(0));
        m_param->GetVariantenTexte()[r.GetColumnText(0)] = r.GetColumnText(1);
    }
}

void T_Pac_View_ALU_SplitSystemVar::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

bool T_Pac_Ctrl_ALU_SplitSystemVar::ValidateData() {
    auto* model = dynamic_cast<T_Pac_Model_ALU_KurzbChooser*>(m_model);
    if (!model) return false;
    // The marker is tested first because the variant list is empty in that case too, and the user
    // would get the wrong message.
    if (model->GetKurzbezeichnung() == L"|") {
        T_MessageBox(L"ALU_MSG_UF_VARIANTEN_EINES_PROFILS", L"ALU_PROFILVARIANTEN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    if (model->GetVariantenKurzbez().empty()) {
        T_MessageBox(L"ALU_MSG_UF_KEINE_VARIANTE", L"ALU_PROFILVARIANTEN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}
