#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/common/ElementDialog.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/ChildList.h"
#include "platform/kit/Gehalten.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <map>

class T_Pac_View_ALU_Baugruppe_ProfilBearb;
class T_Pac_Ctrl_ALU_Baugruppe_ProfilBearb;

// One member of the assembly the shared model holds: its colour assignment, whether it
// evaluates the connector code and carries the insulation zone, for a main-profile member
// whether it determines the connector code, its identification and two flags, and its corner
// connections. The dialog holds the member by key and edits a copy; confirming writes the copy
// and the whole profile, cancelling leaves the members as they were when it opened.
class T_Pac_ALU_Baugruppe_ProfilBearb
    : public T_ALU_TabAgent<T_Pac_View_ALU_Baugruppe_ProfilBearb, T_Pac_Ctrl_ALU_Baugruppe_ProfilBearb,
                            ALU_Tab::Befehle | ALU_Tab::Menue | ALU_Tab::StopLeer> {
    PX_CLASS(T_Pac_ALU_Baugruppe_ProfilBearb)
public:
    T_Pac_ALU_Baugruppe_ProfilBearb(T_PacRunMode* runMode, T_Pac_Basis* parent, int index);
    ~T_Pac_ALU_Baugruppe_ProfilBearb() override;
    // True when the user confirmed and the profile was written.
    bool Start() override;
    T_LStringW GetNewKurzbezeichnung() const;
private:
    T_Pac_Model_ALU_ProfAllg* m_model = nullptr;
};

class T_Pac_View_ALU_Baugruppe_ProfilBearb : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_Baugruppe_ProfilBearb)
public:
    enum {
        ID_EINSTAND = 3, ID_NEU = 6, ID_BEARBEITEN = 7, ID_LOESCHEN = 8, ID_LISTE = 9, ID_FARBE = 10, ID_EINFUEGEPUNKT = 12,
        ID_PROFIL = 13, ID_VERBINDERKZ = 15, ID_AUSWERTEN = 16, ID_DAEMMZONE = 17, ID_LABEL_KENNUNG = 18, ID_KENNUNG = 19,
        ID_LABEL_KENNZ = 20, ID_KENNZ1 = 21, ID_KENNZ2 = 22
    };
    T_Pac_View_ALU_Baugruppe_ProfilBearb(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, int index);
    ~T_Pac_View_ALU_Baugruppe_ProfilBearb() override;
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(UpdateCommand, LoadUserData, SaveUserData)

    // The member as the dialog edits it (a copy; the model's member is found by its key).
    T_Velmar_Baugruppen_Profil& GetBaugruppenProfil() { return m_glied.Draft(); }
    T_ALU_Element<T_Velmar_Baugruppen_Profil>& GetGlied() { return m_glied; }
    // Kind of the member profile; whether it determines the connector code and carries the
    // insulation zone as ticked.
    void GetProfilart_ProfilID(int& art, bool& verbinderkz, bool& daemmzone) const;
    // The member's corner connections (new, edit, delete, the double click and the context menu).
    T_ALU_ChildList<T_Velmar_Baugruppen_EckVerb>& Ecken() { return m_ecken; }
    void ListeFuellen() { m_ecken.Fill(); }
    void InitFarbzuordnung(int farbkz, int art);
    // The colour assignments a member profile of that colour code and kind offers.
    static T_ListItemList FarbZeilen(int farbkz, int art);
private:
    // The member's fields, on the draft.
    std::vector<T_Binding<T_ALU_Element<T_Velmar_Baugruppen_Profil>>> Felder();
    T_ALU_ChildListArt<T_Velmar_Baugruppen_EckVerb> EckenArt();
    // The corner-connection dialog on one row; true when confirmed.
    bool EckeBearbeiten(T_ALU_Element<T_Velmar_Baugruppen_EckVerb>& ecke);
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_ALU_Element<T_Velmar_Baugruppen_Profil> m_glied;
    T_ALU_VectorRows<T_Velmar_Baugruppen_EckVerb> m_eckZeilen;
    T_ALU_ChildList<T_Velmar_Baugruppen_EckVerb> m_ecken;
    std::unique_ptr<T_PageBindings<T_ALU_Element<T_Velmar_Baugruppen_Profil>>> m_bind;
    T_ListView* m_liste = nullptr;
    // The member profile's short name, colour code and kind, as the dialog opened.
    T_LStringW m_kurz;
    int m_farbkz = 0;
    int m_art = 0;
    bool m_gezeigt = false;
    // The member's corner connections as the dialog read them: one confirmed as it came, or one
    // added and deleted again, is no change.
    T_ALU_Gehalten<T_Velmar_Baugruppen_EckVerbListe> m_eckenGelesen{*this, [this] { return m_glied.Draft().GetEckVerb(); }};
};

class T_Pac_Ctrl_ALU_Baugruppe_ProfilBearb : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_Baugruppe_ProfilBearb)
public:
    T_Pac_Ctrl_ALU_Baugruppe_ProfilBearb(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                         T_Pac_View_ALU_Baugruppe_ProfilBearb* view, T_Pac_Basis* pac);
    PX_HOOKS(DispatchCommand, ValidateData, SaveData, RejectData)
    bool RefreshData() override { return !IsInValid(); }
    bool IsInValid() const { return !m_uc || !m_dlg || !m_profil; }
    bool IsGeschrieben() const { return m_geschrieben; }
    void Baugruppe_EckvbAnlegen() { m_dlg->Ecken().Neu(); }
    void Baugruppe_EckvbBearbeiten() { m_dlg->Ecken().Bearbeiten(); }
    void Baugruppe_Eckvb_Loeschen() { m_dlg->Ecken().Loeschen(); }
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_Pac_View_ALU_Baugruppe_ProfilBearb* m_dlg;
    // Every member as the dialog found it, by key: a cancel puts back the flags a refused save
    // took from the others.
    std::map<T_ID, T_Velmar_Baugruppen_Profil> m_vorher;
    bool m_geschrieben = false;
    bool m_uebernehmenVerbinderkz = false, m_uebernehmenDaemmzone = false;
};
