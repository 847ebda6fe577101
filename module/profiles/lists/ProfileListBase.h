#pragma once
#include "platform/kit/ProfilDialoge.h"
#include "module/profiles/lists/ProfilListeSupport.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/UseCase.h"
#include "platform/settings/UserSettings.h"
#include <utility>
#include <vector>

// A view around one list that watches a model: it signs on when built and off when gone, and
// empties its list last.
class T_ALU_ListenViewBasis : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_ListenViewBasis)
public:
    T_ALU_ListenViewBasis(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, T_Observable* beobachtet);
    ~T_ALU_ListenViewBasis() override;

protected:
    T_ListView* m_liste = nullptr;

private:
    T_Observable* m_beobachtet;
};

class T_ALU_ProfilListeView;

// The agent of a right-hand profile list: finds the main use case and installs view and controller.
class T_ALU_ProfilListePac : public T_Pac_Basis {
    PX_CLASS(T_ALU_ProfilListePac)
public:
    using T_Pac_Basis::T_Pac_Basis;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    // Reads the list's layout before the list starts.
    bool Start() override;

protected:
    // The installed view, or null when there is no main model or the view could not be built.
    template <class V, class C> V* InstalliereListe() {
        T_Uc_ALU_Pexum* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        T_Pac_Model_ALU_Pexum* model = uc ? uc->GetModel() : nullptr;
        if (!model) return nullptr;
        auto* view = new V(this, model, GetBaseWidgetForMyView(this));
        return InstallViewAndCtrl(view, new C(uc, model, view, this)) ? view : nullptr;
    }
};

// The controller of a right-hand profile list; the lists differ in their creation commands and
// in the codes they send.
class T_ALU_ProfilListeCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_ProfilListeCtrl)
public:
    struct Codes {
        const wchar_t* bearbeiten;  // asks the list to open the chosen profile
        const wchar_t* profil;      // tells the profile model which editor takes the profile
        bool (*zeigt)(int kennung); // the tree kinds whose profiles the list shows
    };
    T_ALU_ProfilListeCtrl(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, T_ALU_ProfilListeView* view, T_Pac_Basis* pac,
                          Codes codes);
    ~T_ALU_ProfilListeCtrl() override;
    PX_HOOKS(Update, DispatchCommand)
    bool SaveData() override { return !IsInValid(); }
    PX_HOOKS(RejectData, RefreshData)

    void ProfilLoeschen();
    void ProfileBearbeiten();
    void ProfileBearbeitenAktualisieren();
    virtual void ProfileKopieren() = 0;
    bool OnCmd_GenerateReport(bool& changed);
    // The bulk dialogs on the selected profiles, one per command.
    void RabatteErsetzen();
    void AusfuehrungsgruppenDatenAendern();
    void FormelDatenAendern();
    void OnCmd_ProfilpreisdatenUebernehmen();
    void OnCmd_ProfilpreiseUmrechnen();
    // Command 1388: the selected profiles' variants get the presets' support distances they lack.
    void OnCmd_StuetzweitenVorbelegen();
    // Bulk editing of the selected profiles (command 1299); the list is read again after a run
    // that wrote.
    void OnCmd_MassenBearbeitung();
    bool IsInValid() const { return !m_mainUc || !m_viewListe; }
    void Destroy();

protected:
    // The list's own creation messages and commands; true when it took them.
    virtual bool AnlegenNachricht(const IMvcMsg& msg) = 0;
    virtual bool AnlegenBefehl(int id) = 0;
    // The profile kind the bulk dialogs work on.
    virtual int MassenaenderungsArt() const = 0;
    void Anlegen(ALU_ProfilDialoge::Art art, const wchar_t* runModeKey);
    void MassenaenderungStarten(int command);

    T_Uc_ALU_Pexum* m_mainUc;
    T_ALU_ProfilListeView* m_viewListe;
    T_Pac_Model_ALU_Pexum* m_mainModel;

private:
    Codes m_codes;
    int m_oeffnungen = 0;  // how often the list was asked to open its chosen profile
};

// The view of a right-hand profile list: its rows from the main model's profile query, kept in
// the user's layout under its own key.
class T_ALU_ProfilListeView : public T_ALU_ListenViewBasis {
    PX_CLASS(T_ALU_ProfilListeView)
public:
    T_ALU_ProfilListeView(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, const wchar_t* layoutKey,
                          bool mitLaenge);

    PX_HOOKS(RegisterEvents, InitEnumData, SaveUserData, LoadUserData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    void UpdateCommand(int id, bool& handled, bool& enabled) override;

    void ListeFuellen();
    void ListeUpdaten();
    // The keys of the selected rows, in the order of the rows.
    bool GetSelectItemList(T_Kid_Array& ids) const;
    void AnListeAnhaengen(const T_LStringW& kurzbez);
    bool GibKurzbezeichnungFuerSelektItem(T_LStringW& kurzbez) const;
    T_LStringW GibKurzbezFirstItem() const;
    int GetKennungProfil() const { return m_profilArt; }
    int GetKennungProfilArt() const { return m_profilArt; }
    bool ContentToReport() const;
    T_ListView* GetListe() const { return m_liste; }
    bool IsInValid() const { return !m_base || !m_mainModel || !GetCtrl(); }

protected:
    struct Lage {
        bool eine;      // exactly one row selected
        bool zeilen;    // at least one row selected
        bool exklusiv;  // the user works alone on the data
        int art;        // the shown profile kind
    };
    // The commands the lists treat each their own way: {handled, enabled when handled}.
    virtual std::pair<bool, bool> Befehlszustand(int id, const Lage& lage) const = 0;
    // Loads the panel and builds its widgets.
    bool PanelLaden(const wchar_t* panel);
    void KnoepfeBinden(const std::vector<std::pair<int, int>>& knoepfe);
    // Takes the panel's list, with several rows selectable; false when there is none.
    bool ListeUebernehmen(int id);

    int m_sortierung = 1;
    int m_profilArt = 0;
    T_Pac_Model_ALU_Pexum* m_mainModel;

private:
    void OnListviewDblClicked(T_Event& e);

    const wchar_t* m_layoutKey;
    bool m_mitLaenge;
    ALU_ProfilListe::T_ProfilListenStand m_stand;
    T_ALU_LangeListe m_lang;
};
