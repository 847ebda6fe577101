#pragma once
#include "platform/business/choosers/BedingungAttribut.h"
#include "platform/kit/ChildList.h"
#include "platform/kit/NamedEditor.h"
#include "platform/settings/UserSettings.h"

// ---- the list of a profile group's condition attributes (at most 30)

PX_NAMED_LIST_PAGE(T_Pac_ALU_ListeBedingungAttribut, T_Pac_View_ALU_ListeBedingungAttribut, T_Pac_Ctrl_ALU_ListeBedingungAttribut,
                   ALU_ListeBedingungAttributArt, ALU_CreateListeBedingungAttribut);

// ---- one condition attribute with its values

using M_Bedingung = T_Pac_Model_ALU_BedingungsAttribut;

// Creates (a profile group, no attribute, neu) or edits (an attribute) one condition attribute.
PX_NAMED_EDITOR(T_Pac_ALU_BedingungAttribut, T_Uc_ALU_BedingungsAttribut, T_Pac_View_ALU_BedingungAttribut,
                T_Pac_Ctrl_ALU_BedingungAttribut, ALU_Agent::Befehle);

class T_Pac_View_ALU_BedingungAttribut : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_BedingungAttribut)
public:
    enum { ID_KURZBEZ = 2, ID_BEZ = 4, ID_SCHLUESSEL = 6, ID_AKTIV = 8, ID_NEU = 10, ID_BEARBEITEN = 11, ID_LOESCHEN = 12, ID_LISTE = 14 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202 };
    T_Pac_View_ALU_BedingungAttribut(T_Pac_Basis* pac, M_Bedingung* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                     const T_ID& attribut);
    PX_HOOKS(Create, InitEnumData, CreatePacCommands, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)

    const T_ID& GetProfilgruppeID() const { return m_profilgruppe; }
    void SetzeChooseButton_Schluessel(const T_LStringW& bereich, int nummer);
    void ListeFuellen() { m_werte.Fill(); }
    T_ALU_ChildList<T_Velmar_BedingungWert>& Werte() { return m_werte; }
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }

private:
    M_Bedingung* m_modell;
    T_ID m_profilgruppe, m_attribut;
    bool m_geladen = false;
    T_LStringW m_bereich;
    int m_nummer = 0;
    T_ALU_ChildList<T_Velmar_BedingungWert> m_werte;
};

class T_Pac_Ctrl_ALU_BedingungAttribut : public T_ALU_SichtCtrl<M_Bedingung, T_Pac_View_ALU_BedingungAttribut> {
    PX_CLASS(T_Pac_Ctrl_ALU_BedingungAttribut)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    PX_HOOKS(ValidateData, SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    void DispatchCommand(int id, bool& handled, bool) override { handled = !IsInValid() && m_sicht->Werte().DispatchCommand(id); }
    void OnButtonSelectKey();
    bool Wert_Anlegen() { return m_sicht->Werte().Neu(); }
    bool Wert_Bearbeiten() { return m_sicht->Werte().Bearbeiten(); }
    bool Wert_Loeschen() { return m_sicht->Werte().Loeschen(); }
};

// ---- one value of the attribute being edited (in memory: it reaches the database with the
// attribute)

using T_ALU_BedingungWertElement = T_ALU_Element<T_Velmar_BedingungWert>;

// Made with the value, whether it is new and its place in the list.
PX_NAMED_OWN_DIALOG(T_Pac_ALU_BedingungWert, T_Uc_ALU_BedingungsAttribut, T_Pac_View_ALU_BedingungWert, T_Pac_Ctrl_ALU_BedingungWert, 0);

class T_Pac_View_ALU_BedingungWert : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_BedingungWert)
public:
    enum { ID_WERT = 3, ID_DEFINITION = 4 };
    T_Pac_View_ALU_BedingungWert(T_Pac_Basis* pac, M_Bedingung* model, T_WidgetContainer* base, T_ALU_BedingungWertElement& wert,
                                 bool neu, int index);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_BEDINGUNGWERT"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_BEDINGUNGWERT"); }
    int GetIndex() const { return m_index; }
    T_ALU_BedingungWertElement& Wert() { return m_wert; }
    void SetChooseButton(const T_LStringW& basisKey, const T_LStringW& kurzbez);

private:
    M_Bedingung* m_modell;
    T_ALU_BedingungWertElement& m_wert;
    bool m_neu;
    int m_index;
    bool m_geladen = false;
};

// Into the attribute's value list; the draft of a cancelled dialog is dropped.
class T_Pac_Ctrl_ALU_BedingungWert : public T_ALU_EntwurfCtrl<M_Bedingung, T_Pac_View_ALU_BedingungWert, &T_Pac_View_ALU_BedingungWert::Wert> {
    PX_CLASS(T_Pac_Ctrl_ALU_BedingungWert)
public:
    using T_ALU_EntwurfCtrl::T_ALU_EntwurfCtrl;
    // The key may be no other value's, whatever the case of its letters.
    bool ValidateData() override;
    void SelectEigenschaft();
};

// ---- the free key numbers of an area

class T_Pac_View_ALU_ChooseBedingungKey;
class T_Pac_Ctrl_ALU_ChooseBedingungKey;

// Leaves the chosen area word (GetChooserKey) and number (m_nChooserNummer) in the model.
PX_NAMED_AGENT(T_Pac_ALU_ChooseBedingungKey, T_Uc_ALU_BedingungsAttribut, T_Pac_View_ALU_ChooseBedingungKey,
               T_Pac_Ctrl_ALU_ChooseBedingungKey, 0);

class T_Pac_View_ALU_ChooseBedingungKey : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ChooseBedingungKey)
public:
    enum { ID_BEREICH = 2, ID_LISTE = 3 };
    T_Pac_View_ALU_ChooseBedingungKey(T_Pac_Basis* pac, M_Bedingung* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget)
    // Choosing is no editing.
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(LoadUserData, SaveUserData)
    void ListeFuellen(int bereich);
    void OnChangeCombo();
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }

private:
    M_Bedingung* m_modell;
    T_LStringW m_bereich;
    T_KeyValue_Map<int, bool> m_belegt;
};

PX_NAMED(T_Pac_Ctrl_ALU_ChooseBedingungKey, T_ALU_LeerCtrl<M_Bedingung>);
