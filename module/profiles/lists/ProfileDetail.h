#pragma once
#include "module/profiles/editor/TabAgent.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/ProfilDialoge.h"
#include "module/profiles/lists/ProfileListBase.h"
#include "platform/settings/UserSettings.h"

class T_Pac_View_ALU_ProfileDetail;
class T_Pac_Ctrl_ALU_ProfileDetail;

// The explorer list beside the profile editor: the profiles of the active kind by short name.
// Picking one loads it into the shared profile model and opens it in the editor.
PX_PROFIL_TAB(T_Pac_ALU_ProfileDetail, T_Pac_View_ALU_ProfileDetail, T_Pac_Ctrl_ALU_ProfileDetail);

class T_Pac_Ctrl_ALU_ProfileDetail : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileDetail)
public:
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_SPEICHERN_UNTER = 1212 };
    T_Pac_Ctrl_ALU_ProfileDetail(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_Pac_View_ALU_ProfileDetail* view,
                                 T_Pac_Basis* pac);
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    PX_HOOKS(RejectData, RefreshData)

    void NeuesProfilAnlegen();
    void HauptProfilAnlegen();
    void ProfilbaugruppeAnlegen();
    void VerbinderprofilAnlegen();
    void ProfilBearbeiten();
    void ProfilLoeschen();
    void ProfilSpeichernUnter();
    bool IsInValid() const { return !m_ucProfil || !m_viewDetail; }
    void Destroy() { m_viewDetail = nullptr; m_modelProfil = nullptr; }

private:
    void Anlegen(ALU_ProfilDialoge::Art art, const wchar_t* runModeKey, bool nachAbbruchWaehlen);

    // The profile this explorer opened last, and the data it was read from.
    struct T_Geoeffnet {
        const IWorkSpace* ws = nullptr;
        T_ID gruppe;
        T_LStringW kurzbez;
        T_ID id;
        int64_t datenstand = -1;
        bool operator==(const T_Geoeffnet&) const = default;
        bool Haelt(const T_Geoeffnet& jetzt) const { return datenstand >= 0 && id.IsValid() && jetzt == *this; }
    };
    T_Geoeffnet m_geoeffnet;

    T_Uc_ALU_ProfileAllg* m_ucProfil;
    T_Pac_View_ALU_ProfileDetail* m_viewDetail;
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
};

class T_Pac_View_ALU_ProfileDetail : public T_ALU_ListenViewBasis {
    PX_CLASS(T_Pac_View_ALU_ProfileDetail)
public:
    enum { ID_UEBERSCHRIFT = 1, ID_LISTE = 2 };
    T_Pac_View_ALU_ProfileDetail(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);

    PX_HOOKS(Create, CreateMenuAndToolBar, RegisterEvents, InitEnumData, SetFocusOnPacWidget)
    // The explorer follows no access state: picking a profile is no edit.
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(UpdateCommand, Update)

    bool GibKurzbezeichnungFuerSelektItem(T_LStringW& kurzbez) const;
    T_ListView* GibProfilListe() const { return m_liste; }
    void EntferneSelektItem();
    // Selects the row of that index or short name as a user's pick would: the profile is loaded.
    void SelektItembyIndex(const int& index);
    void SelektiereEintrag(const T_LStringW& kurzbez);
    // Selects the row of the profile the editor holds, without loading it again.
    void ZeigeGeladenesProfil();
    // zeigen: a short name whose row a long list shows with its first rows.
    void ListeFuellen(const T_LStringW& zeigen = T_LStringW());
    void AnListeAnhaengen();
    bool IsInValid() const { return !m_base || !m_modelProfil || !GetCtrl(); }

private:
    void OnEventListviewItemDblClicked(T_Event& e);
    // The context menu is the list's own; the notification goes no further.
    void OnEventListeProfileContextMenu(T_Event& e);
    void MeldeAuswahl(int row);

    // The whole of a long list is in (ganz) or its read failed.
    void LangFertig(bool ganz, ALU_ProfilListe::T_ListenStand<T_ID> jetzt);

    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    ALU_ProfilListe::T_ListenStand<T_ID> m_fuellung;
    T_ALU_LangeListe m_lang;
};

// The profile editor's page, if the module has one (for the explorer's question about unsaved
// changes before it loads another profile).
T_Pac_Basis* ALU_FindeProfilEditor();
// Before another profile comes into the shared model: the editor's open changes are saved or
// dropped as the user says; false when the user stays with them (a refused save).
bool ALU_FrageProfilEditorAenderungen();
// The profile the editor shows is gone: its open changes are dropped without a question.
void ALU_VergissProfilEditorAenderungen();
