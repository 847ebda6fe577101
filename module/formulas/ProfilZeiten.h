#pragma once
#include "module/formulas/FormelTab.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <memory>

// The machining times of the open profile: one row per entry (variant, formula, time,
// workplace); new, edit and delete through the time dialog. One row of the formula tabs' base.
class T_Pac_ALU_ProfileBearbeitenZeiten : public T_ALU_FormelTab {
    PX_CLASS(T_Pac_ALU_ProfileBearbeitenZeiten)
public:
    T_Pac_ALU_ProfileBearbeitenZeiten(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// Creates or edits one machining time: formula (in the formula editor of the machining times),
// time, workplace (workplace chooser) and, for main profiles, the variant; a new entry of a main
// profile may be made for every variant at once.
class T_Pac_View_ALU_DialogProfilZeitenBearbeiten;
class T_Pac_Ctrl_ALU_DialogProfilZeitenBearbeiten;
class T_Pac_ALU_DialogProfilZeitenBearbeiten : public T_ALU_ZeilenDialog<T_Pac_View_ALU_DialogProfilZeitenBearbeiten, T_Pac_Ctrl_ALU_DialogProfilZeitenBearbeiten> {
    PX_CLASS(T_Pac_ALU_DialogProfilZeitenBearbeiten)
public:
    T_Pac_ALU_DialogProfilZeitenBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ID id, bool neu);
};

class T_Pac_View_ALU_DialogProfilZeitenBearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_DialogProfilZeitenBearbeiten)
public:
    enum { ID_ZEIT = 4, ID_FORMEL = 5, ID_PLATZ = 6, ID_VARIANTE_LABEL = 7, ID_VARIANTE = 8, ID_ALLE = 10, ID_FORMEL_EDITOR = 105 };
    T_Pac_View_ALU_DialogProfilZeitenBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, T_ID id, bool neu);
    ~T_Pac_View_ALU_DialogProfilZeitenBearbeiten() override;
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROFILZEITENBEARB"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROFILZEITENBEARB"); }
    void FormelUebernhemen(const T_LStringW& formel);
    void ArbeitsplatzUebernehmen(const T_LStringW& lfdNr, const T_LStringW& bezeichnung);
    T_LStringW GibArbeitsplatz() const;
    T_LStringW GetFormel() const;
    bool IsNew() const { return m_neu; }
    bool AlleVarianten() const;
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_ID m_id;
    bool m_neu;
    bool m_geladen = false;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_ProfAllg>> m_bind;
};

class T_Pac_Ctrl_ALU_DialogProfilZeitenBearbeiten : public T_ALU_ZeilenDialogCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_DialogProfilZeitenBearbeiten)
public:
    T_Pac_Ctrl_ALU_DialogProfilZeitenBearbeiten(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                               T_Pac_View_ALU_DialogProfilZeitenBearbeiten* view, T_Pac_Basis* pac)
        : T_ALU_ZeilenDialogCtrl(uc, model, view, pac, {&M::UpdateProfilZeit, &M::InsertProfilZeit, &M::InsertProfilZeitAlleVarianten}),
          m_dlg(view) {}
    bool ValidateData() override;
    void OnButtonSelectFormel(T_Event& e);
    void OnButtonSelectArbeitsplatz(T_Event& e);
private:
    bool IstNeu() const override { return m_dlg->IsNew(); }
    bool FuerAlleVarianten() const override { return m_dlg->AlleVarianten(); }
    T_Pac_View_ALU_DialogProfilZeitenBearbeiten* m_dlg;
};

using T_Pac_View_ALU_ProfileBearbeitenZeiten = T_ALU_FormelTabView;
using T_Pac_Ctrl_ALU_ProfileBearbeitenZeiten = T_ALU_FormelTabCtrl;
