#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "module/profiles/dimensions/ProfileMasseBasis.h"

// The twins of simple profiles and roller-shutter profiles: reloaded for every kind but main
// profiles and assemblies, a read-only development list (list view 15) whose layout is kept,
// and the width rule of profiles with a main-profile usage.
class T_ALU_ProfilMasseEinfachView : public T_ALU_ProfilMasseView {
    PX_CLASS(T_ALU_ProfilMasseEinfachView)
public:
    enum { ID_ABWICKLUNGEN = 15 };
    T_ALU_ProfilMasseEinfachView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                 const wchar_t* layoutName)
        : T_ALU_ProfilMasseView(pac, model, base), m_layoutName(layoutName) {}
    bool IstFuerProfil() const override {
        return m_profil && m_profil->GetProfilArt() != 1 && m_profil->GetProfilArt() != 4;
    }
    void ListeFuellen() override;
    PX_HOOKS(LoadUserData, SaveUserData, SetFocusOnPacWidget)
    T_ListView* GetAbwicklungen() const { return Get<T_ListView>(m_baseId + ID_ABWICKLUNGEN); }
protected:
    // Whether the list has the outside column (the roller-shutter tab has none).
    virtual bool MitAussen() const { return true; }
    const wchar_t* m_layoutName;
};

class T_ALU_ProfilMasseEinfachCtrl : public T_ALU_ProfilMasseCtrl {
    PX_CLASS(T_ALU_ProfilMasseEinfachCtrl)
public:
    using T_ALU_ProfilMasseCtrl::T_ALU_ProfilMasseCtrl;
    // A profile used as doubling, sash insert, sash, mullion or transom, or muntin needs a width
    // of at least 0.5.
    bool ValidateData() override;
    // Shows the model's values again (the tab does not reload them).
    bool RejectData() override;
};

class T_Pac_View_ALU_ProfileBearbeitenMasse;
class T_Pac_Ctrl_ALU_ProfileBearbeitenMasse;
class T_Pac_View_ALU_ProfileBearbMasseRoll;
class T_Pac_Ctrl_ALU_ProfileBearbMasseRoll;

// The dimensions tab of glazing beads, seals, additional profiles and articles, compound
// components and connector profiles.
PX_PROFIL_TAB(T_Pac_ALU_ProfileBearbeitenMasse, T_Pac_View_ALU_ProfileBearbeitenMasse, T_Pac_Ctrl_ALU_ProfileBearbeitenMasse, 0);

class T_Pac_Ctrl_ALU_ProfileBearbeitenMasse : public T_ALU_ProfilMasseEinfachCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileBearbeitenMasse)
public:
    using T_ALU_ProfilMasseEinfachCtrl::T_ALU_ProfilMasseEinfachCtrl;
};

class T_Pac_View_ALU_ProfileBearbeitenMasse : public T_ALU_ProfilMasseEinfachView {
    PX_CLASS(T_Pac_View_ALU_ProfileBearbeitenMasse)
public:
    T_Pac_View_ALU_ProfileBearbeitenMasse(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, UpdateModelData)
    void ZeigeFelder() override;
private:
    void OnEditGetFocus(T_Event& e);
    T_LStringW m_label21;  // the panel's own caption of field 20 (glazing beads)
};

// The dimensions tab of roller-shutter profiles.
PX_PROFIL_TAB(T_Pac_ALU_ProfileBearbMasseRoll, T_Pac_View_ALU_ProfileBearbMasseRoll, T_Pac_Ctrl_ALU_ProfileBearbMasseRoll, 0);

class T_Pac_Ctrl_ALU_ProfileBearbMasseRoll : public T_ALU_ProfilMasseEinfachCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileBearbMasseRoll)
public:
    using T_ALU_ProfilMasseEinfachCtrl::T_ALU_ProfilMasseEinfachCtrl;
};

class T_Pac_View_ALU_ProfileBearbMasseRoll : public T_ALU_ProfilMasseEinfachView {
    PX_CLASS(T_Pac_View_ALU_ProfileBearbMasseRoll)
public:
    T_Pac_View_ALU_ProfileBearbMasseRoll(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, UpdateModelData)
    void ZeigeFelder() override;
protected:
    bool MitAussen() const override { return false; }
private:
    void OnEditGetFocus(T_Event& e);
};
