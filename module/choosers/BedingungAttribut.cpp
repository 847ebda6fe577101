#include "module/choosers/BedingungAttribut.h"
#include "module/choosers/ChooserSupport.h"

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

// The attribute's key is its record key and the number 0 ("<key>#0").
View::T_Pac_View_ALU_ChooseBedingungAttribut(T_Pac_Basis* pac, T_Pac_Model_ALU_BedingungsAttribut* model, T_WidgetContainer* base)
    : T_ALU_EinListenChooserView(pac, model, base,
                                 {L"ALU_BEDINGUNGSATTRIBUT_AUSWAHL",
                                  [model] {
                                      T_ListItemList rows;
                                      model->GibListeBediungsAttribute(rows);
                                      return rows;
                                  },
                                  [pac](const T_ListItem* row) {
                                      auto* chooser = dynamic_cast<T_Pac_ALU_ChooseBedingungAttribut*>(pac);
                                      if (!chooser) return;
                                      if (!row) chooser->Uebernehmen({}, {});
                                      else chooser->Uebernehmen(T_LStringW::Number(static_cast<long long>(row->data.id.GetValue())) + L"#0", row->Text(0));
                                  }}) {}
