#pragma once
#include "platform/business/connectors/Verbinder.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/kit/NamedEditor.h"
#include "platform/framework/RunMode.h"
#include "platform/framework/Settings.h"
#include "platform/kit/SaveAsDialog.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <initializer_list>
#include <memory>

using M_Verbinderkz = T_Pac_Model_Verbinderkennzeichen;

// What the connector dialogs share in their widgets: texts and run modes by key, the exclusive
// edit access, the user's language, a button's command and a list's context menu.
namespace ALU_VerbinderDialog {
inline T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
inline T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }
inline bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
inline T_LStringW Sprache() { return TGetSettings().GetSystemSetting().GetLanguage(); }
inline void Knopf(T_View_Basis& v, int id, int command) { T_TSTCommandFactory::CreatePushButtonCommand(v.Get<T_PushButton>(id), command, false); }
inline void Menue(T_ListView* l, std::initializer_list<int> commands) { ALU_Kontextmenue(l, commands); }
// A message of one key, for information.
inline void Melde(const wchar_t* key) {
    T_Error err;
    err.AddTailErrKey(key);
    ShowErrors(err, L"", T_MessageBox::Information);
}
}  // namespace ALU_VerbinderDialog

// The controller of a connector record's editor (code or set): a cancel restores the record, a
// refresh reads it again.
template <class M, class View> class T_ALU_VerbinderSatzCtrl : public T_ALU_SichtCtrl<M, View> {
public:
    using T_ALU_SichtCtrl<M, View>::T_ALU_SichtCtrl;
    bool RejectData() override { return this->Verworfen(); }
    bool RefreshData() override { return !this->IsInValid() && this->m_modell->ReloadData(); }
};

// The controller of an entry dialog of a connector record: the view's working copy goes back into
// the record's list (UpdateCheckModelData) only with write access; a cancel or a refresh leaves
// the record's list as it is.
template <class M, class View> class T_ALU_VerbinderEintragCtrl : public T_ALU_SichtCtrl<M, View> {
public:
    using T_ALU_SichtCtrl<M, View>::T_ALU_SichtCtrl;
    bool RejectData() override { return !this->IsInValid(); }
    bool RefreshData() override { return !this->IsInValid(); }
    bool SaveData() override {
        if (this->IsInValid()) return false;
        if (!ALU_VerbinderDialog::Exklusiv()) {
            ALU_VerbinderDialog::Melde(L"TST_MSG_KEIN_SCHREIBZUGRIFF");
            return false;
        }
        return this->m_sicht->UpdateCheckModelData();
    }
};

// ---- the list of the active profile group's connector codes

PX_NAMED_LIST_PAGE(T_Pac_ALU_ListeVerbinderkennzeichen, T_Pac_View_ALU_ListeVerbinderkennzeichen, T_Pac_Ctrl_ALU_ListeVerbinderkennzeichen,
                   ALU_ListeVerbinderkennzeichenArt, ALU_CreateListeVerbinderkennzeichen);

// ---- one connector code

// Creates (a profile group, no code, neu) or edits one connector code with its conditions.
PX_NAMED_EDITOR(T_Pac_ALU_Verbinderkz, T_Uc_ALU_Verbinderkennzeichen, T_Pac_View_ALU_Verbinderkz, T_Pac_Ctrl_ALU_Verbinderkz,
                ALU_Agent::Befehle | ALU_Agent::Menue);

class T_Pac_View_ALU_Verbinderkz : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Verbinderkz)
public:
    enum {
        ID_KURZBEZ = 3, ID_BEZ = 5, ID_LISTE = 14, ID_AKTIV = 15, ID_ONLINE = 17, ID_BILD = 18, ID_GEHRUNG = 20,
        ID_NEU = 6, ID_DUPLIZIEREN = 7, ID_BEARBEITEN = 8, ID_LOESCHEN = 9, ID_HOCH = 10, ID_RUNTER = 11, ID_BILDWAHL = 21,
        ID_ATTRIBUTE = 22
    };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_HOCH = 1203, CMD_RUNTER = 1204, CMD_DUPLIZIEREN = 1288,
           CMD_ATTRIBUTE = 1298, CMD_BILD = 1351 };
    T_Pac_View_ALU_Verbinderkz(T_Pac_Basis* pac, M_Verbinderkz* model, T_WidgetContainer* base, const T_ID& profilgruppe, const T_ID& code);
    ~T_Pac_View_ALU_Verbinderkz() override;
    PX_HOOKS(Create, InitEnumData, RegisterEvents, CreatePacCommands, CreateMenuAndToolBar, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)

    void ListeFuellen(bool layoutLaden);
    void SelektNeuesItem();
    void SetzeSelektItem(int index);
    bool GibIndexForSelektItem(int& index) const;
    bool GibSelektItemListe(T_ListItemList& rows) const;
    const T_ID& GetProfilgruppeID() const { return m_profilgruppe; }
    void SetzePictureBlob(const X_Blob& blob);
    // Shows the picture: an empty or unreadable blob shows none (the blob stays and is saved).
    void ZeigePicture();
    T_ListView* Liste() const { return Get<T_ListView>(ID_LISTE); }

private:
    M_Verbinderkz* m_modell;
    T_ID m_profilgruppe, m_code;
    bool m_gefuellt = false;
    X_Blob m_bild;
    T_LStringW m_bildDatei;
};

class T_Pac_Ctrl_ALU_Verbinderkz : public T_ALU_VerbinderSatzCtrl<M_Verbinderkz, T_Pac_View_ALU_Verbinderkz> {
    PX_CLASS(T_Pac_Ctrl_ALU_Verbinderkz)
public:
    using T_ALU_VerbinderSatzCtrl::T_ALU_VerbinderSatzCtrl;
    // A refused insert or update is shown and keeps the dialog open with the input.
    PX_HOOKS(DispatchCommand, ValidateData, SaveData)

    void Bedingung_Anlegen();
    void Bedingung_Loeschen();
    void Bedingung_Bearbeiten();
    void Bedingung_Duplizieren();
    void MoveElement(bool hoch);
    void ChooseBedingungen();
    void ChoosePicture();

protected:
    T_ALU_GenericIds GenericIds() const override { return {1200, 1201, 1202, 1288}; }

private:
    // Runs the condition dialog on what the model was prepared with; true when confirmed.
    bool BedingungsDialog();
};

// ---- a condition of a code

// Edits the condition the model names (its index, or -1 for its temporary one) as a working copy:
// name, text, the operator and value of each attribute and the connector profiles. Only a
// confirmation writes the copy into the code in memory; a cancel leaves the code as it was.
PX_NAMED_OWN_DIALOG(T_Pac_ALU_VerbindKz_Bedingung, T_Uc_ALU_Verbinderkennzeichen, T_Pac_View_ALU_VerbindKz_Bedingung,
                T_Pac_Ctrl_ALU_VerbindKz_Bedingung, ALU_Agent::Befehle | ALU_Agent::Menue);

class T_Pac_View_ALU_VerbindKz_Bedingung : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VerbindKz_Bedingung)
public:
    enum { ID_NAME = 2, ID_TEXT = 4, ID_LISTE = 24, ID_NEU = 19, ID_BEARBEITEN = 20, ID_LOESCHEN = 21, ID_DUPLIZIEREN = 39,
           ID_HOCH = 41, ID_RUNTER = 40 };
    static constexpr int kZeilen = kALU_MaxVerbinderAttribute;
    static const int kLabel[kZeilen], kOperator[kZeilen], kWert[kZeilen];
    T_Pac_View_ALU_VerbindKz_Bedingung(T_Pac_Basis* pac, M_Verbinderkz* model, T_WidgetContainer* base, const T_ID& profilgruppe);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, CreatePacCommands, CreateMenuAndToolBar, Refresh)
    void UpdateModelData() override {}
    PX_HOOKS(SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)

    void ListeFuellen();
    T_LStringW GetText_LageProfil(int lage) const;
    T_LStringW GetBezeichnung() const;
    T_LStringW GetBedingungsAttribut(int zeile) const;
    const T_ID& GetProfilgrID() const { return m_profilgruppe; }
    // The edited condition's working copy and its connector profiles.
    T_Velmar_ProfilVerbinderTerm& Bedingung() { return m_element.Draft(); }
    T_Velmar_VerbinderZusatzprofilEntryListe& GetZusatzprofilListe() { return m_element.Draft().GetZusatzprofilListe(); }
    bool GibIndexForSelektItem(int& index) const;
    bool GibSelektItemListe(T_ListItemList& rows) const;
    void SetzeSelektItem(int index);
    void SelektNeuesItem();
    void SetzeChooseEdit(int zeile, const T_LStringW& text, const T_LStringW& basiskey);
    // The base key of the value a condition row shows (empty: none).
    T_LStringW GibBasisKey(int zeile) const { return zeile >= 0 && zeile < kZeilen ? m_basiskey[zeile] : T_LStringW(); }
    bool ValidateAttributForDuplicate(int zeile, const int& op, const T_LStringW& systemWert) const;
    // Writes name, text, operators and values into the working copy and commits it.
    bool UpdateCheckModelData();
    int GetIndex() const { return m_index; }
    M_Verbinderkz* Modell() const { return m_modell; }

private:
    M_Verbinderkz* m_modell;
    T_ID m_profilgruppe;
    int m_index = -1;
    bool m_gefuellt = false;
    T_ALU_Element<T_Velmar_ProfilVerbinderTerm> m_element;
    T_LStringW m_basiskey[kZeilen];
};

class T_Pac_Ctrl_ALU_VerbindKz_Bedingung : public T_ALU_VerbinderEintragCtrl<M_Verbinderkz, T_Pac_View_ALU_VerbindKz_Bedingung> {
    PX_CLASS(T_Pac_Ctrl_ALU_VerbindKz_Bedingung)
public:
    using T_ALU_VerbinderEintragCtrl::T_ALU_VerbinderEintragCtrl;
    PX_HOOKS(DispatchCommand, ValidateData)
    void OnChooseWert(int zeile);
    PX_SLOTS(OnChooseWert, OnChooseEdit0, OnChooseEdit1, OnChooseEdit2, OnChooseEdit3, OnChooseEdit4, OnChooseEdit5, OnChooseEdit6,
             OnChooseEdit7, OnChooseEdit8, OnChooseEdit9)
    void Verbinderkzprofil_Anlegen();
    void Verbinderkzprofil_Loeschen();
    void Verbinderkzprofil_Bearbeiten();
    void Verbinderkzprofil_Duplizieren();
    void MoveElement(bool hoch);

protected:
    T_ALU_GenericIds GenericIds() const override { return {1200, 1201, 1202, 1288}; }

private:
    bool ProfilDialog();
};

// ---- a connector profile of a condition

// Edits one connector profile of the condition being edited (the model's connector-profile index,
// -1 for a new one), as a working copy written into the condition only on confirmation.
// Made with the profile group and the condition's connector profiles (the condition dialog's
// working copy).
PX_NAMED_OWN_DIALOG(T_Pac_ALU_VerbindKz_Profil, T_Uc_ALU_Verbinderkennzeichen, T_Pac_View_ALU_VerbindKz_Profil,
                T_Pac_Ctrl_ALU_VerbindKz_Profil);

class T_Pac_View_ALU_VerbindKz_Profil : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_VerbindKz_Profil)
public:
    enum { ID_PROFIL = 3, ID_LAGE = 4, ID_AKTIV = 5, ID_BREITE = 9, ID_EINHEIT = 10, ID_NAME = 11, ID_ONLINE = 14, ID_FORMEL = 15,
           ID_FORMEL_BEARBEITEN = 16, ID_WINKEL_AB = 18, ID_WINKEL_BIS = 20, ID_LAENGE = 22 };
    static constexpr int kLagen = 15;
    static const wchar_t* const kLageText[kLagen];
    T_Pac_View_ALU_VerbindKz_Profil(T_Pac_Basis* pac, M_Verbinderkz* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                    T_Velmar_VerbinderZusatzprofilEntryListe& profile);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh)
    void UpdateModelData() override {}
    PX_HOOKS(SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_VERBINDERPROFIL"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_VERBINDERPROFIL"); }

    void SetFormatAndValidator();
    void SetzeProfil(const T_LStringW& kurzbez, const T_ID& profil);
    T_LStringW GetFormel() const;
    void SetFormel(const T_LStringW& formel);
    bool ValidateWinkel() const;
    bool ValidateProfil() const { return m_profil.IsValid(); }
    const T_ID& GetProfil() const { return m_profil; }
    bool ValidateFormel() const { return !GetFormel().Trimmed().empty(); }
    bool UpdateCheckModelData();
    const T_ID& GetProfilgrID() const { return m_profilgruppe; }
    M_Verbinderkz* Modell() const { return m_modell; }

private:
    void LaengeEditierbar(bool ja);
    M_Verbinderkz* m_modell;
    T_ID m_profilgruppe, m_profil;
    T_ALU_Element<T_Velmar_VerbinderZusatzprofilEntry> m_element;
    bool m_gefuellt = false, m_laengeEditierbar = false;
    // The entry as the dialog showed it: its profile and the length field's text.
    T_ID m_profilGelesen;
    T_LStringW m_laengeGelesen;
};

class T_Pac_Ctrl_ALU_VerbindKz_Profil : public T_ALU_VerbinderEintragCtrl<M_Verbinderkz, T_Pac_View_ALU_VerbindKz_Profil> {
    PX_CLASS(T_Pac_Ctrl_ALU_VerbindKz_Profil)
public:
    using T_ALU_VerbinderEintragCtrl::T_ALU_VerbinderEintragCtrl;
    bool ValidateData() override;
    void OnChooseProfil();
    void OnButtonSelectFormel();
};

// ---- save as

// The save-as agent of a connector record (code or set): the copy of the record its model's
// m_IDQuelle names, on the kit's save-as dialog under the given caption.
template <class Uc, class View, class Ctrl> class T_ALU_VerbinderSaveAs : public T_ALU_SaveAsAgent<View, Ctrl> {
protected:
    using T_ALU_SaveAsAgent<View, Ctrl>::T_ALU_SaveAsAgent;
    // Called by the named agent's constructor: the view's place is found by its class name.
    void Installiere(const wchar_t* caption);
};

// A connector record's save-as dialog under its names: the view and controller over the kit's,
// the agent on the record's use case under the caption key.
//   PX_VERBINDER_SAVE_AS(T_Pac_X, Uc, T_Pac_View_X, T_Pac_Ctrl_X, caption);
#define PX_VERBINDER_SAVE_AS(Name, Uc, View, Ctrl, caption)                                    \
    PX_NAMED(View, T_ALU_SaveAsView);                                                          \
    PX_NAMED(Ctrl, T_ALU_SaveAsCtrl);                                                          \
    class Name : public T_ALU_VerbinderSaveAs<Uc, View, Ctrl> {                                \
        PX_CLASS(Name)                                                                         \
    public:                                                                                    \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_VerbinderSaveAs<Uc, View, Ctrl>(runMode, parent) { \
            this->Installiere(caption);                                                        \
        }                                                                                      \
    }

// The copy of the code the model's m_IDQuelle names.
PX_VERBINDER_SAVE_AS(T_Pac_ALU_VerbinderkzSaveAs, T_Uc_ALU_Verbinderkennzeichen, T_Pac_View_ALU_VerbinderkzSaveAs,
                     T_Pac_Ctrl_ALU_VerbinderkzSaveAs, L"ALU_VERBINDERKZ_ANLEGEN");

// The save-as art of the connector dialogs (they share the geometry key): its caption, the
// uniqueness test and the copy of a model with SpeichernUnter.
template <class M> T_ALU_SaveAsArt ALU_VerbinderSaveAsArt(M* m, const wchar_t* caption) {
    T_ALU_SaveAsArt art{L"DLG_VERBINDKZSAVEAS", caption, nullptr, nullptr};
    art.vorhandenText = L"ALU_KURZBEZ_SCHON_VORHANDEN";
    if (!m) return art;
    art.vorhanden = [m](const T_LStringW& k) {
        if constexpr (requires { m->Verbinderkz_Vorhanden(k); }) return m->Verbinderkz_Vorhanden(k);
        else return m->VerbinderSet_Vorhanden(k);
    };
    art.kopieren = [m](const T_LStringW& neu, bool, const T_LStringW&, T_Error& err) {
        if (m->SpeichernUnter(neu)) return true;
        err = m->GetErrors();
        return false;
    };
    return art;
}

template <class Uc, class View, class Ctrl> void T_ALU_VerbinderSaveAs<Uc, View, Ctrl>::Installiere(const wchar_t* caption) {
    Uc* uc = TGetUcServer().Get<Uc>();
    auto* m = uc ? uc->GetModel() : nullptr;
    if (m) this->InstalliereSaveAs(uc, m, ALU_VerbinderSaveAsArt(m, caption));
}

// The list page's dialogs of connector codes and sets alike: D edits one record of the active
// profile group (group, key, new) under the run mode of key; K copies a row's record after the
// model (modell()) was told the group and the source.
template <class D, class K, auto modell, const wchar_t* key> struct ALU_VerbinderListe {
    static bool Anlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
        const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
        return gruppe.IsValid() && ALU_ListenDialog<D>(key, pac, neu, &D::GetKurzbezeichnung, gruppe, T_ID(), true);
    }
    static bool Bearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
        const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
        return gruppe.IsValid() && ALU_ListenDialog<D>(key, pac, neu, nullptr, gruppe, row.data.GetKIDData(), false);
    }
    static bool Kopieren(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
        auto* m = modell();
        if (!m || row.GetColumnText(0).empty()) return false;
        m->m_IDProfilgruppe = uc.GibIDAktiveProfilgruppe();
        m->m_IDQuelle = row.data.GetKIDData();
        K dlg(new T_PacRunAsDlg(L"TST_Speichernunter", L"TST_Speichernunter"), pac);
        if (!dlg.Start()) return false;
        neu = dlg.GibKurzbezeichnung();
        return true;
    }
};
