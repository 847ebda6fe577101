#pragma once
#include "platform/kit/ModellView.h"
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/profiles/ProfileUsage.h"
#include "platform/settings/UserSettings.h"
#include <optional>
#include <vector>

class T_Pac_View_ALU_ProfileBearbeitenVerwendung;
class T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung;

// The dialog that activates the open profile in the series of its group; it belongs to the
// profile creation area and is null until that area sets it. The usage tab runs it after a save.
namespace ALU_ProfilAktivieren {
using Dialog = void (*)(T_PacRunMode* runMode, T_Pac_Basis* parent);
void Setze(Dialog dialog);
Dialog Gib();
}  // namespace ALU_ProfilAktivieren

// The usage tab of the profile editor: the usage categories of the profile's kind, the chosen
// positions, the colour code, the colour assignment of one-colour main profiles and the unit of
// additional articles.
PX_PROFIL_TAB(T_Pac_ALU_ProfileBearbeitenVerwendung, T_Pac_View_ALU_ProfileBearbeitenVerwendung,
              T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung, ALU_Tab::Befehle);

class T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung)
public:
    enum { CMD_AUSWAEHLEN = 4711, CMD_SPEICHERN_UNTER = 1212 };
    T_Pac_Ctrl_ALU_ProfileBearbeitenVerwendung(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                               T_Pac_View_ALU_ProfileBearbeitenVerwendung* view, T_Pac_Basis* pac);
    bool PreDispatchCommand(int) override { return true; }
    PX_HOOKS(DispatchCommand, ValidateData, SaveData, RejectData, RefreshData)
    // The choose dialog of single positions; changed says whether the user confirmed.
    void ProfilArtenAuswaehlen(bool& changed);
    void ProfilSpeichernUnter();
    // The display text of a position (1 to 70); the choose dialog maps its rows back by it.
    const T_LStringW& Text(int position) const;
    bool IsInValid() const { return !m_ucProfil || !m_viewV || !m_profil; }
private:
    void InitResourceTexte();
    T_ListItem FuelleItem(const T_LStringW& text) const;
    T_Uc_ALU_ProfileAllg* m_ucProfil;
    T_Pac_View_ALU_ProfileBearbeitenVerwendung* m_viewV;
    T_Pac_Model_ALU_ProfAllg* m_profil;
    std::vector<T_LStringW> m_texte;  // positions 1 to 70
};

class T_Pac_View_ALU_ProfileBearbeitenVerwendung : public T_ALU_ModellView<T_Pac_Model_ALU_ProfAllg> {
    PX_CLASS(T_Pac_View_ALU_ProfileBearbeitenVerwendung)
public:
    enum {
        ID_KATEGORIEN = 1, ID_ANGEWAEHLT = 2, ID_FARBKZ = 5, ID_EINHEIT = 6, ID_AUSWAEHLEN = 7,
        ID_LABEL_ZUORDNUNG = 8, ID_ZUORDNUNG = 9
    };
    T_Pac_View_ALU_ProfileBearbeitenVerwendung(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);

    PX_HOOKS(Create, CreatePacCommands, RegisterEvents, InitEnumData, UpdateModelData, Refresh, SetFocusOnPacWidget, UpdateCommand, SetPacWidgetAccessState, Update)

    // Reloads usage and dimension record and fills every field.
    void ZeigeFelder();
    void ListeFuellenVerwendung();
    void ListeFuellenAngewaehlt();
    void ListeFuellenFarbkennzeichen();
    void ListeFuellenFarbZuordnung();
    void ListeFuellenMengenEinheiten();
    // The entries of the combos: text and value.
    static void GetListeAllerFarbkennzeichen(T_ListItemList& out, int profilArt);
    static void GetListeAllerFarbZuordnungen(T_ListItemList& out);
    static void GetListeAllerMengeneinheiten(T_ListItemList& out, int profilArt);
    // Applies the row switch of a category row.
    void SetzeVerwendungen(int zeile, int profilArt, int wert);
    void DatenGeaendert() { SetContentChanged(true); }
    int GetOrgFarbkennzeichen() const { return m_geladenesFarbkz; }
    bool IsInValid() const { return !m_profil || !GetCtrl(); }

    T_ListView* GetKategorien() const { return Get<T_ListView>(ID_KATEGORIEN); }
    T_ListView* GetAngewaehlt() const { return Get<T_ListView>(ID_ANGEWAEHLT); }
    T_ComboBox* GetFarbkz() const { return Get<T_ComboBox>(ID_FARBKZ); }
    T_ComboBox* GetEinheit() const { return Get<T_ComboBox>(ID_EINHEIT); }
    T_ComboBox* GetZuordnung() const { return Get<T_ComboBox>(ID_ZUORDNUNG); }

protected:
    bool DiffersFromRead() const override;
private:
    void ZeileInListeAnhaengen(const T_LStringW& text);
    void OnChangeListeVerwendung(T_Event& e);
    void OnSetCheckItemChangeListeVerwendung(T_Event& e);
    void OnChangeComboFarbkennzeichen(T_Event& e);
    void ZeigeZuordnung(bool zeigen);
    bool FarbenFolgenZugriff() const;

    T_Pac_Model_ALU_ProfAllg* m_profil;
    int m_zeilenZaehler = 0;
    bool m_laden = false;
    int m_geladenesFarbkz = 0;
    int m_zugriff = 1;
    // The entry each combo showed when it was filled: an entry the user did not change is not
    // written back, so a stored value the combo cannot show survives a save.
    int m_gezeigtFarbkz = -1, m_gezeigtEinheit = -1, m_gezeigtZuordnung = -1;
    // The usage and dimension records as read: a category switched on and off again is no change.
    std::optional<T_Velmar_ProfilZulVw> m_gelesenZulVw;
    std::optional<T_Velmar_ProfilMasse> m_gelesenMasse;
};
