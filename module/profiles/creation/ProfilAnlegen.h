#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <memory>
#include <vector>

// The creation dialogs of profiles are one component with a table each: the rows of the kind
// field with the usage flags they set, the colour codes, the template kind and the widget ids.
struct T_ALU_AnlegenArt {
    using Flag = void (T_Pac_Model_ALU_ProfAllg::*)(int32_t);
    using Gruppe = void (T_Pac_Model_ALU_ProfAllg::*)(bool);
    const wchar_t* textKey;
    int code;                           // the row's data
    int profilArt;                      // the profile kind written
    std::vector<Flag> flags;            // usage flags set to 1, in this order
    Gruppe gruppe;                      // the usage category checked after them; null none
    int farbkz = -1;                    // colour code the kind writes before the field's; -1 none
    int farbGruppe = 0;                 // the rows of the colour field while the row is chosen
    std::vector<int> fuerAktiveArt{};   // the model's active kinds that open on this row
};

struct T_ALU_AnlegenTabelle {
    const wchar_t* panel;
    const wchar_t* geometrie;           // dialog geometry key
    int idVorlage = 0;                  // template button; 0: no template is chosen
    int idArt = 0;
    int idFarbe = 0;
    int idGewicht = 0;
    int idEinheit = 0;
    int idLiefervariante = 0;           // delivery variant of the base variant
    std::vector<T_ALU_AnlegenArt> arten{};
    std::vector<std::vector<std::pair<int, const wchar_t*>>> farbGruppen{};  // (colour code, text key)
    int vorlagenArt = 0;                // template kind; -1: by the model's active kind
    bool farbeFuerVorlage = true;       // the chooser lists the templates of the colour code
    bool artGesperrt = false;           // the kind is shown only
    bool artWechselSetztFarbe = false;  // choosing a kind refills the colour codes
    bool artikel = false;               // the profile is an additional article
    const wchar_t* kurzFehltCaption = L"TST_Profil_Anlegen";
};

class T_Pac_View_ALU_ProfilAnlegen;
class T_Pac_Ctrl_ALU_ProfilAnlegen;

// The agent of every creation dialog. The shared profile model is emptied only when the dialog
// starts, after the editor's unsaved changes were saved or dropped.
class T_ALU_ProfilAnlegen : public T_Pac_Basis {
    PX_CLASS(T_ALU_ProfilAnlegen)
public:
    T_ALU_ProfilAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_AnlegenTabelle& tabelle);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Start() override;
    // The model's short name: after a confirmed dialog, that of the new profile.
    T_LStringW GetNewKurzbezeichnung() const;
    const T_ALU_AnlegenTabelle& Tabelle() const { return m_tabelle; }
    T_Pac_Model_ALU_ProfAllg* Model() const { return m_model; }
private:
    const T_ALU_AnlegenTabelle& m_tabelle;
    T_Pac_Model_ALU_ProfAllg* m_model = nullptr;
};

class T_Pac_View_ALU_ProfilAnlegen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ProfilAnlegen)
public:
    T_Pac_View_ALU_ProfilAnlegen(T_ALU_ProfilAnlegen* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    void LoadUserData() override { LoadDialogPlacement(m_tab.geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_tab.geometrie); }

    ProfilImport3D* GetImport3D() { return &m_import; }
    int GetFarbkennzeichen() const;
    const T_ALU_AnlegenArt* GewaehlteArt() const;
    void SetChooseButton_Vorlage(const T_LStringW& name);
    void OnChangeComboProfilArt();
    void OnChangeComboFarbkennzeichen();

protected:
    // The kind field: its rows (text, row code) from the table, the row of the model's active kind.
    void InitProfilarten();
    T_ListItemList GetListeAllerProfilarten() const;
    // The colour-code rows the chosen kind offers.
    int GetFarbkzgruppe() const;

private:
    void FuelleFarben(int gruppe);
    const T_ALU_AnlegenTabelle& m_tab;
    T_Pac_Model_ALU_ProfAllg* m_profil;
    ProfilImport3D m_import;
    T_PageBindings<T_Pac_Model_ALU_ProfAllg> m_bind;
};

class T_Pac_Ctrl_ALU_ProfilAnlegen : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilAnlegen)
public:
    T_Pac_Ctrl_ALU_ProfilAnlegen(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                 T_Pac_View_ALU_ProfilAnlegen* view, T_ALU_ProfilAnlegen* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_view(view), m_dialog(pac) {}
    void OnChoose_3DVorlage();
    PX_HOOKS(ValidateData, SaveData, RejectData)
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_Pac_View_ALU_ProfilAnlegen* m_view;
    T_ALU_ProfilAnlegen* m_dialog;
};

// The tables of the five creation dialogs.
namespace ALU_ProfilAnlegenTabellen {
const T_ALU_AnlegenTabelle& HauptProfil();
const T_ALU_AnlegenTabelle& EinfachProfil();
const T_ALU_AnlegenTabelle& Profilbaugruppe();
const T_ALU_AnlegenTabelle& Verbundkomponente();
const T_ALU_AnlegenTabelle& ZusatzArtikel();
const T_ALU_AnlegenTabelle& Verbinder();
}  // namespace ALU_ProfilAnlegenTabellen

#define PX_PROFIL_ANLEGEN(Name, Tabelle)                                                     \
    class Name : public T_ALU_ProfilAnlegen {                                                  \
        PX_CLASS(Name)                                                                         \
    public:                                                                                    \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent)                                       \
            : T_ALU_ProfilAnlegen(runMode, parent, ALU_ProfilAnlegenTabellen::Tabelle()) {}    \
    };
PX_PROFIL_ANLEGEN(T_Pac_ALU_HauptProfileAnlegen, HauptProfil)
PX_PROFIL_ANLEGEN(T_Pac_ALU_GlasDichtProfileAnlegen, EinfachProfil)
PX_PROFIL_ANLEGEN(T_Pac_ALU_ProfilbaugruppeAnlegen, Profilbaugruppe)
PX_PROFIL_ANLEGEN(T_Pac_ALU_VerbundkomponenteAnlegen, Verbundkomponente)
PX_PROFIL_ANLEGEN(T_Pac_ALU_ProfilZusArtikelAnlegen, ZusatzArtikel)
PX_PROFIL_ANLEGEN(T_Pac_ALU_VerbinderAnlegen, Verbinder)
#undef PX_PROFIL_ANLEGEN

// View and controller are the shared ones; the table makes each dialog.
using T_Pac_View_ALU_HauptProfileAnlegen = T_Pac_View_ALU_ProfilAnlegen;
using T_Pac_Ctrl_ALU_HauptProfileAnlegen = T_Pac_Ctrl_ALU_ProfilAnlegen;
using T_Pac_View_ALU_GlasDichtProfileAnlegen = T_Pac_View_ALU_ProfilAnlegen;
using T_Pac_Ctrl_ALU_GlasDichtProfileAnlegen = T_Pac_Ctrl_ALU_ProfilAnlegen;
using T_Pac_View_ALU_ProfilbaugruppeAnlegen = T_Pac_View_ALU_ProfilAnlegen;
using T_Pac_Ctrl_ALU_ProfilbaugruppeAnlegen = T_Pac_Ctrl_ALU_ProfilAnlegen;
using T_Pac_View_ALU_VerbundkomponenteAnlegen = T_Pac_View_ALU_ProfilAnlegen;
using T_Pac_Ctrl_ALU_VerbundkomponenteAnlegen = T_Pac_Ctrl_ALU_ProfilAnlegen;
using T_Pac_View_ALU_ProfilZusArtikelAnlegen = T_Pac_View_ALU_ProfilAnlegen;
using T_Pac_Ctrl_ALU_ProfilZusArtikelAnlegen = T_Pac_Ctrl_ALU_ProfilAnlegen;
using T_Pac_View_ALU_VerbinderAnlegen = T_Pac_View_ALU_ProfilAnlegen;
using T_Pac_Ctrl_ALU_VerbinderAnlegen = T_Pac_Ctrl_ALU_ProfilAnlegen;
