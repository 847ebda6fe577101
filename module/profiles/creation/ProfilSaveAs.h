#pragma once
#include "platform/kit/Named.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/GridView.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"

// The two save-as dialogs of a profile: the plain one (a new short name) and the main profile's
// (also a new short name per variant, in a grid). One agent and one controller serve both; the
// views differ by their base and take what the controller asks through this interface.
class T_ALU_SaveAsEingabe {
public:
    virtual ~T_ALU_SaveAsEingabe() = default;
    // The text of the input field when the dialog was confirmed, as typed.
    virtual T_LStringW GetNewKurzbezeichnung() const = 0;
    // Every variant after the first has a new short name.
    virtual bool CheckLeereVariante() const { return true; }
    // No two new short names are equal (trimmed).
    virtual bool CheckGleicheVariante() const { return true; }
};

class T_ALU_ProfilSaveAsBasis : public T_Pac_Basis {
    PX_CLASS(T_ALU_ProfilSaveAsBasis)
public:
    T_ALU_ProfilSaveAsBasis(T_PacRunMode* runMode, T_Pac_Basis* parent);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    // The new short name as typed; empty when the dialog was never confirmed.
    T_LStringW GibKurzbezeichnung() const { return m_eingabe ? m_eingabe->GetNewKurzbezeichnung() : T_LStringW(); }
    // The copy's short name (trimmed): what the lists append.
    T_LStringW GetNewKurzbezeichnung() const { return m_model ? m_model->GetNewKurzbezeichnung() : T_LStringW(); }

protected:
    // The view and the controller of a dialog; View is both a view and a T_ALU_SaveAsEingabe.
    template <class View, class Ctrl> void Install() {
        if (!m_model) return;
        auto* view = new View(this, m_model, GetBaseWidgetForMyView(this));
        m_eingabe = view;
        InstallViewAndCtrl(view, new Ctrl(m_uc, m_model, view, view, this));
    }
    T_Uc_ALU_ProfileAllg* m_uc = nullptr;
    T_Pac_Model_ALU_ProfAllg* m_model = nullptr;
    T_ALU_SaveAsEingabe* m_eingabe = nullptr;
};

class T_ALU_Ctrl_ProfilSaveAs : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_Ctrl_ProfilSaveAs)
public:
    T_ALU_Ctrl_ProfilSaveAs(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_View_Basis* view,
                            T_ALU_SaveAsEingabe* eingabe, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_eingabe(eingabe) {}
    PX_HOOKS(ValidateData, SaveData, RejectData, RefreshData)
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool IsInValid() const { return !m_uc || !m_view || !m_profil || !m_eingabe; }
    // The copy in the series of its group, then the activation dialog.
    void ProfilInSystemenUndSerienAnlegen();
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_ALU_SaveAsEingabe* m_eingabe;
};

// ---- the plain dialog: one input field
class T_Pac_View_ALU_ProfilSaveAs : public T_ALU_ViewBasis, public T_ALU_SaveAsEingabe {
    PX_CLASS(T_Pac_View_ALU_ProfilSaveAs)
public:
    enum { ID_KURZBEZ = 2 };
    T_Pac_View_ALU_ProfilSaveAs(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, UpdateModelData)
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    void SetFocusOnPacWidget() override;
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROFILSAVEAS"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROFILSAVEAS"); }
    T_LStringW GetNewKurzbezeichnung() const override { return m_neu; }
private:
    T_LStringW m_neu;
    T_PageBindings<T_Pac_View_ALU_ProfilSaveAs> m_bind;
};

PX_NAMED(T_Pac_Ctrl_ALU_ProfilSaveAs, T_ALU_Ctrl_ProfilSaveAs);

class T_Pac_ALU_ProfilSaveAs : public T_ALU_ProfilSaveAsBasis {
    PX_CLASS(T_Pac_ALU_ProfilSaveAs)
public:
    T_Pac_ALU_ProfilSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_ProfilSaveAsBasis(runMode, parent) {
        Install<T_Pac_View_ALU_ProfilSaveAs, T_Pac_Ctrl_ALU_ProfilSaveAs>();
    }
};

// ---- the main profile's dialog: the input field and the variant grid
class T_Pac_View_ALU_HpProfSaveAs : public T_GridView_Basis, public T_ALU_SaveAsEingabe {
    PX_CLASS(T_Pac_View_ALU_HpProfSaveAs)
public:
    enum { ID_KURZBEZ = 2, ID_GRID = 3, COL_ALT = 1, COL_NEU = 2, MAX_KURZBEZ = 20 };
    T_Pac_View_ALU_HpProfSaveAs(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData)
    // The dialog does not depend on the exclusive edit access.
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    PX_HOOKS(SetFocusOnPacWidget, LoadUserData, SaveUserData)
    void GridFuellen();
    void Add_Rows(int first, int last);
    void OnEdit_Kurzbezeichnung();
    bool CheckLeereVariante() const override;
    bool CheckGleicheVariante() const override;
    T_LStringW GetNewKurzbezeichnung() const override { return m_neu; }
    T_GridWidget* GetGrid() const { return Get<T_GridWidget>(ID_GRID); }
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_LStringW m_neu;
    int m_varianten = 0;
    bool m_gefuellt = false;
    T_PageBindings<T_Pac_View_ALU_HpProfSaveAs> m_bind;
};

PX_NAMED(T_Pac_Ctrl_ALU_HpProfSaveAs, T_ALU_Ctrl_ProfilSaveAs);

class T_Pac_ALU_HpProfSaveAs : public T_ALU_ProfilSaveAsBasis {
    PX_CLASS(T_Pac_ALU_HpProfSaveAs)
public:
    T_Pac_ALU_HpProfSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_ProfilSaveAsBasis(runMode, parent) {
        Install<T_Pac_View_ALU_HpProfSaveAs, T_Pac_Ctrl_ALU_HpProfSaveAs>();
    }
};
