#pragma once
#include "module/formulas/FormelTab.h"
#include "module/profiles/variants/BedingungsBlock.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <memory>

class T_Pac_View_ALU_DialogZusatzProfilBearbeiten;

// The additional profiles of the open profile (main profiles, glazing beads, assemblies,
// connector and roller-shutter profiles): one row per entry, sorted by variant or additional
// profile; assign, edit, delete, activate and deactivate entries. One row of the list tabs' base.
class T_Pac_ALU_ProfileBearbeitenZusatzprofile : public T_ALU_FormelTab {
    PX_CLASS(T_Pac_ALU_ProfileBearbeitenZusatzprofile)
public:
    T_Pac_ALU_ProfileBearbeitenZusatzprofile(T_PacRunMode* runMode, T_Pac_Basis* parent);
    T_LStringW GetNewKurzbezeichnung() const;
};

// Assigns one additional profile to the open profile or edits one assignment: the additional
// profile, its formula, angle, aiF assignment, mounting kind, online data, active flag, the
// variant of a main profile (a new assignment may be made for every variant at once) and an
// optional condition.
class T_Pac_Ctrl_ALU_DialogZusatzProfilBearbeiten;
class T_Pac_ALU_DialogZusatzProfilBearbeiten : public T_ALU_ZeilenDialog<T_Pac_View_ALU_DialogZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_DialogZusatzProfilBearbeiten> {
    PX_CLASS(T_Pac_ALU_DialogZusatzProfilBearbeiten)
public:
    T_Pac_ALU_DialogZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id, bool neu);
    T_LStringW GetNewKurzbezeichnung() const;
};

class T_Pac_View_ALU_DialogZusatzProfilBearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_DialogZusatzProfilBearbeiten)
public:
    enum {
        ID_BREITE = 9, ID_EINHEIT = 10, ID_BEZEICHNUNG = 11, ID_AKTIV = 12, ID_ONLINE = 13, ID_ZUSATZPROFIL = 14,
        ID_FORMEL = 15, ID_VARIANTE = 16, ID_VARIANTE_LABEL = 17, ID_WINKEL = 18, ID_AIF = 19, ID_ALLE = 22,
        ID_ATTRIBUT = 24, ID_OPERATOR = 25, ID_WERT = 26, ID_MONTAGEART = 28, ID_FORMEL_EDITOR = 115
    };
    T_Pac_View_ALU_DialogZusatzProfilBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                                const T_ID& id, bool neu);
    ~T_Pac_View_ALU_DialogZusatzProfilBearbeiten() override;
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget)
    // Every field stays editable whatever the access (the table says so).
    void SetPacWidgetAccessState(int) override {}
    // The clear command of the condition's choose buttons, while one of them has the focus.
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROFILZUSPROFILBEARB"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROFILZUSPROFILBEARB"); }

    // A chosen additional profile: its short name, width, unit and designation are shown.
    void ZusatzprofilUebernehmen(const T_LStringW& kurzbez);
    void SetzeFormel(const T_LStringW& formel);
    T_LStringW GetFormel() const;
    bool AlleVarianten() const;
    bool IsNew() const { return m_neu; }
    const T_LStringW& GetNewZusatzprofil() const { return m_neuKurzbez; }
    const T_ID& GetZusatzprofilKID() const { return m_zusatzID; }
    T_ALU_BedingungsBlock& Bedingung() { return m_bedingung; }
    const T_PageBindings<T_Pac_Model_ALU_ProfAllg>* Bindungen() const { return m_bind.get(); }
private:
    // Width, unit and designation of the profile with that key.
    void ZeigeZusatzprofil(const T_ID& id);
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_LStringW m_neuKurzbez;
    T_ID m_id, m_zusatzID;
    bool m_neu;
    bool m_geladen = false;
    bool m_ohneWahl = false;  // the entry shown is a new one: no angle and no aiF chosen yet
    T_ALU_BedingungsBlock m_bedingung;
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_ProfAllg>> m_bind;
};

class T_Pac_Ctrl_ALU_DialogZusatzProfilBearbeiten : public T_ALU_ZeilenDialogCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_DialogZusatzProfilBearbeiten)
public:
    T_Pac_Ctrl_ALU_DialogZusatzProfilBearbeiten(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                               T_Pac_View_ALU_DialogZusatzProfilBearbeiten* view, T_Pac_Basis* pac)
        : T_ALU_ZeilenDialogCtrl(uc, model, view, pac,
                                 {&M::UpdateProfilZusatzProfil, &M::InsertProfilZusatzProfil, &M::InsertProfilZusatzProfilAlleVarianten}),
          m_dlg(view) {}
    PX_HOOKS(DispatchCommand, ValidateData)
    void OnButtonSelectZusatzprofil();
    void OnButtonSelectFormel();
private:
    bool IstNeu() const override { return m_dlg->IsNew(); }
    bool FuerAlleVarianten() const override { return m_dlg->AlleVarianten(); }
    T_Pac_View_ALU_DialogZusatzProfilBearbeiten* m_dlg;
};
