/*
 * Offers a profile group's condition attributes in a list and keeps the key and short name of the
 * chosen one. The shared single-list view runs the list; the callbacks given to it here read the
 * rows from the model, hand the confirmed row to the component and recognise the held one. They
 * reach the component through the base pointer captured at construction, so it has to be alive
 * whenever the view calls them.
 */
#include "module/choosers/BedingungAttribut.h"
#include "module/choosers/ChooserSupport.h"

using View = T_Pac_View_ALU_ChooseBedingungAttribut;

T_Pac_ALU_ChooseBedingungAttribut::T_Pac_ALU_ChooseBedingungAttribut(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                     const T_ID& profilgruppe)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_BedingungsAttribut>(L"T_Uc_ALU_BedingungsAttribut");
    T_Pac_Model_ALU_BedingungsAttribut* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    // Set before the view exists, so that the row callback asks a model that already has its
    // group.
    model->SetProfilgruppe(profilgruppe);
    auto* view = new View(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ChooseBedingungAttribut(uc, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_ChooseBedingungAttribut::~T_Pac_ALU_ChooseBedingungAttribut() { T_Pac_Basis::Stop(); }

// Null when the set-up failed and no view is installed.
View* T_Pac_ALU_ChooseBedingungAttribut::GetView() const { return dynamic_cast<View*>(m_view.get()); }

// The attribute's key is "<area>#<number>" (ALU_Bedingung::SchluesselText), carried by its row.
View::T_Pac_View_ALU_ChooseBedingungAttribut(T_Pac_Basis* pac, T_Pac_Model_ALU_BedingungsAttribut* model, T_WidgetContainer* base)
    : T_ALU_EinListenChooserView(pac, model, base,
                                 {L"ALU_CHOOSE_EIGENSCHAFT",
                                  [model] {
                                      T_ListItemList rows;
                                      model->GibListeBediungsAttribute(rows);
                                      return rows;
                                  },
                                  [pac](const T_ListItem* row) {
                                      auto* chooser = dynamic_cast<T_Pac_ALU_ChooseBedingungAttribut*>(pac);
                                      if (!chooser) return;
                                      // No single row selected: both texts are emptied, so an
                                      // earlier choice is not read as the new one.
                                      if (!row) chooser->Uebernehmen({}, {});
                                      else chooser->Uebernehmen(row->data.GetStringData(), row->GetColumnText(0));
                                  },
                                  false, L"DLG_BEDINGUNGATTRIBUT", L"BEDINGUNGATTRIBUT",
                                  [pac](const T_ListItem& row) {
                                      auto* chooser = dynamic_cast<T_Pac_ALU_ChooseBedingungAttribut*>(pac);
                                      // An empty held key matches nothing, not even a row whose
                                      // own key is empty; the list then opens without a selection.
                                      return chooser && !chooser->Gehalten().empty() && row.data.GetStringData() == chooser->Gehalten();
                                  }}) {}
