#pragma once
#include "module/profiles/variants/BedingungsBlock.h"
#include "platform/business/systems/BlendrahmenZusatzprofile.h"
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"

// The additional-profiles tab of the outer-frame system editor: one list row per
// additional-profile row of the open system (its number as the row's data), created, edited,
// deleted, activated and deactivated through the model, each change written at once. The list
// is read once per opened system ("252"); a tab change redraws without reading.
class T_Pac_View_ALU_BlendrSysZusatzProf : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_BlendrSysZusatzProf)
public:
    enum { ID_LABEL = 1, ID_LOESCHEN = 3, ID_BEARBEITEN = 4, ID_NEU = 5, ID_LISTE = 6 };
    enum { CMD_BEARBEITEN = 1202, CMD_NEU = 1206, CMD_LOESCHEN = 1207, CMD_AKTIVIEREN = 4712, CMD_DEAKTIVIEREN = 4713 };
    enum { COL_AKTIV = 8 };
    T_Pac_View_ALU_BlendrSysZusatzProf(T_Pac_Basis* pac, T_Pac_Model_ALU_SerBlendrahmenSystem* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_BlendrSysZusatzProf() override;
    bool Create() override;
    void CreateMenuAndToolBar() override;
    void RegisterEvents() override;
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void Refresh() override;
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    void LoadUserData() override;
    void SaveUserData() override;
    void SetFocusOnPacWidget() override;
    void SetPacWidgetAccessState(int) override {}

    void ListeFuellen(bool ersteWaehlen);
    void SetzeInhalt(const T_Velmar_SerBldZusProf& zeile, T_ListItem& item);
    void AnListeAnhaengen(int64_t nummer);
    void EntferneItem(int64_t nummer);
    bool GibIndexFuerSelektItem(int& index) const;
    int64_t GibTabnummerFuerIndex(int index) const;
    bool GibAlleTabNummernFuerSelektItem(std::vector<T_LStringW>& nummern) const;
    void ListeAktivPassivUpdaten(int64_t nummer, int aktiv);
    void SelektNeuesItem();
    T_ListView* GetListe() const { return m_liste; }
    bool IstNeuLadenVorgemerkt() const { return m_neuLaden; }

private:
    T_Pac_Model_ALU_SerBlendrahmenSystem* m_bld;
    T_ListView* m_liste = nullptr;
    bool m_neuLaden = true;
};

class T_Pac_Ctrl_ALU_BlendrSysZusatzProf : public T_ALU_Ctrl<T_Pac_Model_ALU_SerBlendrahmenSystem, T_Uc_ALU_SerBlendrahmenSystem> {
    PX_CLASS(T_Pac_Ctrl_ALU_BlendrSysZusatzProf)
public:
    T_Pac_Ctrl_ALU_BlendrSysZusatzProf(T_Uc_ALU_SerBlendrahmenSystem* uc, T_Pac_Model_ALU_SerBlendrahmenSystem* model,
                                       T_Pac_View_ALU_BlendrSysZusatzProf* view, T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, model, view, pac), m_tab(view) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    bool RejectData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    void Bearbeiten();
    void NeueZeileAnhaengen();
    void LoescheZeilen();
    void ZusatzprofileAktiv() { AktivSetzen(1); }
    void ZusatzprofilePassiv() { AktivSetzen(0); }

protected:
    T_ALU_GenericIds GenericIds() const override { return {1206, 1207, 1202, 1212}; }

private:
    void AktivSetzen(int aktiv);
    T_Pac_View_ALU_BlendrSysZusatzProf* m_tab;
};

class T_Pac_ALU_BlendrSysZusatzProf
    : public T_ALU_Agent<T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BlendrSysZusatzProf, T_Pac_Ctrl_ALU_BlendrSysZusatzProf> {
    PX_CLASS(T_Pac_ALU_BlendrSysZusatzProf)
public:
    T_Pac_ALU_BlendrSysZusatzProf(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) { Installiere(); }
};

// ---- the row dialog

class T_Pac_View_ALU_BldsysZusatzProfilBearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_BldsysZusatzProfilBearbeiten)
public:
    enum {
        ID_BREITE = 9, ID_EINHEIT = 10, ID_BEZEICHNUNG = 11, ID_AKTIV = 12, ID_ONLINE = 13, ID_PROFIL = 14, ID_FORMEL = 15,
        ID_VARIANTE = 16, ID_WINKEL = 18, ID_ZUORDNUNG = 19, ID_ALLE = 22, ID_ATTRIBUT = 24, ID_OPERATOR = 25, ID_WERT = 26,
        ID_MONTAGEART = 28, ID_FORMEL_EDITOR = 115
    };
    T_Pac_View_ALU_BldsysZusatzProfilBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_SerBlendrahmenSystem* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_BldsysZusatzProfilBearbeiten() override;
    bool Create() override;
    void InitEnumData() override;
    void RegisterEvents() override;
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void Refresh() override;
    void UpdateModelData() override;
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    void SetFocusOnPacWidget() override;
    void SetPacWidgetAccessState(int state) override;
    void LoadUserData() override { LoadDialogPlacement(L"DLG_BLDSYSZUSATZPROFIL"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_BLDSYSZUSATZPROFIL"); }

    T_LStringW GetFormel() const;
    void SetzeFormel(const T_LStringW& formel);
    void SetzeProfilbezeichnung(const T_LStringW& kurzbez);
    void SetEigenschaftAttribut(const T_LStringW& kurzbez, const T_LStringW& key) { m_bedingung.SetEigenschaftAttribut(kurzbez, key); }
    void SetEigenschaftWert(const T_LStringW& kurzbez, const T_LStringW& key) { m_bedingung.SetEigenschaftWert(kurzbez, key); }
    const T_LStringW& GetAttribut() const { return m_bedingung.GetAttribut(); }
    const T_LStringW& GetEigenschaftKey() const { return m_bedingung.GetEigenschaftKey(); }
    const T_LStringW& GetWert() const { return m_bedingung.GetWert(); }
    const T_LStringW& GetWertKey() const { return m_bedingung.GetWertKey(); }
    bool AlleVarianten() const;
    bool ChooseButton_EigenschaftAttribut_HasFocus() const { return m_bedingung.ChooseButton_EigenschaftAttribut_HasFocus(); }
    bool ChooseButton_EigenschaftWert_HasFocus() const { return m_bedingung.ChooseButton_EigenschaftWert_HasFocus(); }
    T_ALU_BedingungsBlock& Bedingung() { return m_bedingung; }

private:
    void ZeigeProfil(const T_ID& id);
    T_Pac_Model_ALU_SerBlendrahmenSystem* m_bld;
    T_ALU_BedingungsBlock m_bedingung;
    bool m_geladen = false;
};

class T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten : public T_ALU_ModelCtrl<T_Pac_Model_ALU_SerBlendrahmenSystem, T_Uc_ALU_SerBlendrahmenSystem> {
    PX_CLASS(T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten)
public:
    T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten(T_Uc_ALU_SerBlendrahmenSystem* uc, T_Pac_Model_ALU_SerBlendrahmenSystem* model,
                                                T_Pac_View_ALU_BldsysZusatzProfilBearbeiten* view, T_Pac_Basis* pac)
        : T_ALU_ModelCtrl(uc, model, view, pac), m_dlg(view) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool ValidateData() override;
    bool SaveData() override;
    void OnButtonSelectProfile();
    void OnButtonSelectFormel();
    void OnButtonSelectAttribut() { m_dlg->Bedingung().OnButtonSelectAttribut(m_pac); }
    void OnButtonSelectWert() { m_dlg->Bedingung().OnButtonSelectWert(m_pac); }
    void OnChooseButton_DeleteEigenschaftAttribut() { m_dlg->Bedingung().OnChooseButton_DeleteEigenschaftAttribut(); }
    void OnChooseButton_DeleteEigenschaftWert() { m_dlg->Bedingung().OnChooseButton_DeleteEigenschaftWert(); }

private:
    T_Pac_View_ALU_BldsysZusatzProfilBearbeiten* m_dlg;
};

class T_Pac_ALU_BldsysZusatzProfilBearbeiten
    : public T_ALU_Agent<T_Uc_ALU_SerBlendrahmenSystem, T_Pac_View_ALU_BldsysZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten, 0> {
    PX_CLASS(T_Pac_ALU_BldsysZusatzProfilBearbeiten)
public:
    T_Pac_ALU_BldsysZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) { Installiere(); }
    ~T_Pac_ALU_BldsysZusatzProfilBearbeiten() override { T_Pac_Basis::Stop(); }
    bool Stop() override { return true; }
};
