#pragma once
#include "module/profiles/variants/BedingungsBlock.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"

// The additional-profiles tab of the fixed-glazing editor and its row dialog, on the sash-type
// system's data (T_ALU_FlgSysZusatzdaten): one list row per additional-profile row of the open
// system (its number as the row's data), for all variants at once; every change is written at
// once through the data. The list is read once per opened system ("280FIB"); a tab change
// redraws without reading.
class T_Pac_View_ALU_FibSysZusatzProf : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_FibSysZusatzProf)
public:
    enum { ID_LOESCHEN = 3, ID_BEARBEITEN = 4, ID_NEU = 5, ID_LISTE = 6 };
    enum { COL_AKTIV = 8 };
    T_Pac_View_ALU_FibSysZusatzProf(T_Pac_Basis* pac, T_Pac_Model_ALU_SerFluegelrahmen* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_FibSysZusatzProf() override;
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
    void SetzeInhalt(const T_Velmar_SerFlgZusProf& zeile, T_ListItem& item);
    void AnListeAnhaengen(int nummer);
    void EntferneItem(int nummer);
    bool GibIndexFuerSelektItem(int& index) const;
    int GibTabnummerFuerIndex(int index) const;
    bool GibAlleTabNummernFuerSelektItem(std::vector<T_LStringW>& nummern) const;
    void ListeAktivPassivUpdaten(int nummer, int aktiv);
    void SelektNeuesItem();
    T_ListView* GetListe() const { return m_liste; }
    T_ALU_FlgSysZusatzdaten* Daten() const { return ALU_FlgSeiten::Daten(m_flg); }

private:
    T_Pac_Model_ALU_SerFluegelrahmen* m_flg;
    T_ListView* m_liste = nullptr;
    bool m_neuLaden = true;
};

class T_Pac_Ctrl_ALU_FibSysZusatzProf : public T_ALU_Ctrl<T_Pac_Model_ALU_SerFluegelrahmen, T_Uc_ALU_SerFluegelrahmen> {
    PX_CLASS(T_Pac_Ctrl_ALU_FibSysZusatzProf)
public:
    T_Pac_Ctrl_ALU_FibSysZusatzProf(T_Uc_ALU_SerFluegelrahmen* uc, T_Pac_Model_ALU_SerFluegelrahmen* model, T_Pac_View_ALU_FibSysZusatzProf* view,
                                    T_Pac_Basis* pac)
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
    T_Pac_View_ALU_FibSysZusatzProf* m_tab;
};

class T_Pac_ALU_FibSysZusatzProf : public T_ALU_Agent<T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FibSysZusatzProf, T_Pac_Ctrl_ALU_FibSysZusatzProf> {
    PX_CLASS(T_Pac_ALU_FibSysZusatzProf)
public:
    T_Pac_ALU_FibSysZusatzProf(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) { Installiere(); }
};

// ---- the row dialog: edits the data's working copy of one row, or makes a new row (one per
// variant when asked); a cancel leaves the stored rows as they are.

class T_Pac_View_ALU_FibsysZusatzProfilBearbeiten : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_FibsysZusatzProfilBearbeiten)
public:
    enum {
        ID_BREITE = 9, ID_EINHEIT = 10, ID_BEZEICHNUNG = 11, ID_AKTIV = 12, ID_ONLINE = 13, ID_PROFIL = 14, ID_FORMEL = 15,
        ID_VARIANTE = 16, ID_WINKEL = 18, ID_ZUORDNUNG = 19, ID_ALLE = 22, ID_ATTRIBUT = 24, ID_OPERATOR = 25, ID_WERT = 26,
        ID_MONTAGEART = 28, ID_FORMEL_EDITOR = 115
    };
    T_Pac_View_ALU_FibsysZusatzProfilBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_SerFluegelrahmen* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_FibsysZusatzProfilBearbeiten() override;
    bool Create() override;
    void InitEnumData() override;
    void RegisterEvents() override;
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void Refresh() override;
    void UpdateModelData() override;
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    void SetFocusOnPacWidget() override;
    void SetPacWidgetAccessState(int state) override;
    void LoadUserData() override { LoadDialogPlacement(L"DLG_FIBSYSZUSATZPROFIL"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_FIBSYSZUSATZPROFIL"); }

    T_LStringW GetFormel() const;
    void SetzeFormel(const T_LStringW& formel);
    // The chosen profile by its key, never looked up again by its text.
    void SetzeProfil(const T_ID& profil);
    const T_ID& Profil() const { return m_profil; }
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
    T_ALU_FlgSysZusatzdaten* Daten() const { return ALU_FlgSeiten::Daten(m_flg); }

private:
    T_Pac_Model_ALU_SerFluegelrahmen* m_flg;
    T_ALU_BedingungsBlock m_bedingung;
    T_ID m_profil;
    bool m_geladen = false;
};

class T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten : public T_ALU_Ctrl<T_Pac_Model_ALU_SerFluegelrahmen, T_Uc_ALU_SerFluegelrahmen> {
    PX_CLASS(T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten)
public:
    T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten(T_Uc_ALU_SerFluegelrahmen* uc, T_Pac_Model_ALU_SerFluegelrahmen* model,
                                                T_Pac_View_ALU_FibsysZusatzProfilBearbeiten* view, T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, model, view, pac), m_dlg(view) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool ValidateData() override;
    bool SaveData() override;
    // The working copy is dropped with the dialog: the stored rows were not touched.
    bool RejectData() override { return !IsInValid(); }
    // Reading again would drop the working copy.
    bool RefreshData() override { return !IsInValid(); }
    void OnButtonSelectProfile();
    void OnButtonSelectFormel();
    void OnButtonSelectAttribut() { m_dlg->Bedingung().OnButtonSelectAttribut(m_pac); }
    void OnButtonSelectWert() { m_dlg->Bedingung().OnButtonSelectWert(m_pac); }
    void OnChooseButton_DeleteEigenschaftAttribut() { m_dlg->Bedingung().OnChooseButton_DeleteEigenschaftAttribut(); }
    void OnChooseButton_DeleteEigenschaftWert() { m_dlg->Bedingung().OnChooseButton_DeleteEigenschaftWert(); }

private:
    T_Pac_View_ALU_FibsysZusatzProfilBearbeiten* m_dlg;
};

class T_Pac_ALU_FibsysZusatzProfilBearbeiten
    : public T_ALU_Agent<T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FibsysZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten, 0> {
    PX_CLASS(T_Pac_ALU_FibsysZusatzProfilBearbeiten)
public:
    T_Pac_ALU_FibsysZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) { Installiere(); }
    ~T_Pac_ALU_FibsysZusatzProfilBearbeiten() override { T_Pac_Basis::Stop(); }
    bool Stop() override { return true; }
};
