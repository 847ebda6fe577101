#pragma once
#include "platform/business/coaters/BeschichterGruppen.h"
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"
#include <memory>

class T_Pac_View_ALU_Beschichter_anlegen;
class T_Pac_Ctrl_ALU_Beschichter_anlegen;
class T_Pac_View_ALU_Beschichter_Bearbeiten;
class T_Pac_Ctrl_ALU_Beschichter_Bearbeiten;

// The creation dialog of a coater: short name, name, kind and, for the system supplier's own
// coating, the manufacturer. It works on a coater model of its own.
class T_Pac_ALU_Beschichter_anlegen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_Beschichter_anlegen)
public:
    T_Pac_ALU_Beschichter_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ALU_Beschichter_anlegen() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    // The short name stored on confirmation; empty before (and when the insert was refused).
    T_LStringW GibNeuenBeschichter() const { return m_model ? m_model->GetNeuerBeschichter() : T_LStringW(); }
    T_Pac_Model_Beschichter* GetModel() const { return m_model.get(); }

private:
    T_Uc_ALU_Beschichter* m_uc = nullptr;
    std::unique_ptr<T_Pac_Model_Beschichter> m_model;
};

// What the creation dialog and the coater page share: the kind combo switches the manufacturer
// combo, and both are read into the model the same way.
class T_ALU_BeschichterSicht : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_BeschichterSicht)
public:
    T_ALU_BeschichterSicht(T_Pac_Basis* pac, T_Pac_Model_Beschichter* model, T_WidgetContainer* base, int art, int hersteller)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_idArt(art), m_idHersteller(hersteller) {}
    void RegisterEvents() override;
    // Only a system supplier's coater may be linked to a manufacturer.
    void OnChangeComboBeschichterart();
    void LoadUserData() override { LoadDialogPlacement(L"DLG_BESCHICHTER_ANL"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_BESCHICHTER_ANL"); }
    bool IsInValid() const { return !m_modell || !GetCtrl(); }

protected:
    void ArtenFuellen();
    // The rows of the model's manufacturer list; true when it held exactly one row.
    bool HerstellerFuellen();
    // Kind and manufacturer into the model.
    void ArtUndHerstellerUebernehmen();
    T_Pac_Model_Beschichter* m_modell;
    int m_idArt, m_idHersteller;
};

class T_Pac_View_ALU_Beschichter_anlegen : public T_ALU_BeschichterSicht {
    PX_CLASS(T_Pac_View_ALU_Beschichter_anlegen)
public:
    enum { ID_KURZBEZ = 4, ID_BEZ = 3, ID_ART = 7, ID_HERSTELLER = 8 };
    T_Pac_View_ALU_Beschichter_anlegen(T_Pac_Basis* pac, T_Pac_Model_Beschichter* model, T_WidgetContainer* base)
        : T_ALU_BeschichterSicht(pac, model, base, ID_ART, ID_HERSTELLER) {}
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, SetFocusOnPacWidget)
};

class T_Pac_Ctrl_ALU_Beschichter_anlegen : public T_ALU_Ctrl<T_Pac_Model_Beschichter> {
    PX_CLASS(T_Pac_Ctrl_ALU_Beschichter_anlegen)
public:
    T_Pac_Ctrl_ALU_Beschichter_anlegen(T_Uc_Basis* uc, T_Pac_Model_Beschichter* m, T_View_Basis* v, T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, m, v, pac) {}
    bool ValidateData() override;
    // A refused insert is shown and keeps the dialog open.
    PX_HOOKS(SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
};

// The coater page of the right-hand panel: the coater the tree chose, on the shared model.
class T_Pac_ALU_Beschichter_Bearbeiten
    : public T_ALU_Agent<T_Uc_ALU_Beschichter, T_Pac_View_ALU_Beschichter_Bearbeiten, T_Pac_Ctrl_ALU_Beschichter_Bearbeiten, 0> {
    PX_CLASS(T_Pac_ALU_Beschichter_Bearbeiten)
public:
    T_Pac_ALU_Beschichter_Bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent);
    ~T_Pac_ALU_Beschichter_Bearbeiten() override { InstallViewAndCtrl(nullptr, nullptr); }
    T_LStringW GibNeuenBeschichter() const;
};

T_Pac_Basis* ALU_CreateBeschichterBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent);

class T_Pac_View_ALU_Beschichter_Bearbeiten : public T_ALU_BeschichterSicht {
    PX_CLASS(T_Pac_View_ALU_Beschichter_Bearbeiten)
public:
    enum { ID_KURZBEZ = 5, ID_BEZ = 4, ID_ART = 8, ID_HERSTELLER = 9 };
    T_Pac_View_ALU_Beschichter_Bearbeiten(T_Pac_Basis* pac, T_Pac_Model_Beschichter* model, T_WidgetContainer* base)
        : T_ALU_BeschichterSicht(pac, model, base, ID_ART, ID_HERSTELLER) {}
    ~T_Pac_View_ALU_Beschichter_Bearbeiten() override;
    PX_HOOKS(Create, InitEnumData)
    void InitComboHersteller();
    PX_HOOKS(Update, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    const T_LStringW& GetAktuellenBeschichter() const { return m_aktuell; }

private:
    T_LStringW m_aktuell;
    bool m_eineZeile = false;
};

class T_Pac_Ctrl_ALU_Beschichter_Bearbeiten : public T_ALU_ModelCtrl<T_Pac_Model_Beschichter> {
    PX_CLASS(T_Pac_Ctrl_ALU_Beschichter_Bearbeiten)
public:
    T_Pac_Ctrl_ALU_Beschichter_Bearbeiten(T_Uc_Basis* uc, T_Pac_Model_Beschichter* m, T_View_Basis* v, T_Pac_Basis* pac)
        : T_ALU_ModelCtrl(uc, m, v, pac) {}
    // A manufacturer another coater has is refused; the input stays.
    bool ValidateData() override;
    // A refused update is shown; the page keeps the input.
    bool SaveData() override;
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
};
