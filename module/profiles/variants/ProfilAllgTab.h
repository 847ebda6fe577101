#pragma once
#include "platform/kit/ChildList.h"
#include "platform/kit/Gehalten.h"
#include "module/profiles/editor/AllgTab.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <memory>

class T_ALU_ProfilAllgTabView;
class T_ALU_ProfilAllgTabCtrl;

// The general tabs of profile assemblies and compound components: one page, its fields as a
// table of bindings, the 3D sketch with its picture and, for assemblies, the member list that a
// sketch edit rebuilds.
struct T_ALU_ProfilAllgTabArt {
    using M = T_Pac_Model_ALU_ProfAllg;
    const wchar_t* panel;
    int vorlagenArt;            // the 3D editor's template kind
    int idKurzbez, idBild, idVorlage;
    int idListe, idBearbeiten;  // the member list and its edit button; 0: the tab has none
    std::vector<T_Binding<M>> (*felder)();
};

class T_ALU_ProfilAllgTab : public T_ALU_TabAgent<T_ALU_ProfilAllgTabView, T_ALU_ProfilAllgTabCtrl,
                                                  ALU_Tab::Befehle | ALU_Tab::Menue | ALU_Tab::StopLeer> {
    PX_CLASS(T_ALU_ProfilAllgTab)
public:
    using T_ALU_TabAgent::T_ALU_TabAgent;
};

// Profile kind 4: master fields, sketch and the members.
class T_Pac_ALU_ProfilbaugruppeBearb : public T_ALU_ProfilAllgTab {
    PX_CLASS(T_Pac_ALU_ProfilbaugruppeBearb)
public:
    T_Pac_ALU_ProfilbaugruppeBearb(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

// Profile kind 6: master fields, the first variant's codes and print text, and the sketch.
class T_Pac_ALU_ProfilVbKomponenteBearb : public T_ALU_ProfilAllgTab {
    PX_CLASS(T_Pac_ALU_ProfilVbKomponenteBearb)
public:
    T_Pac_ALU_ProfilVbKomponenteBearb(T_PacRunMode* runMode, T_Pac_Basis* parent);
};

class T_ALU_ProfilAllgTabCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_ProfilAllgTabCtrl)
public:
    T_ALU_ProfilAllgTabCtrl(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_ALU_ProfilAllgTabView* view,
                            T_Pac_Basis* pac, const T_ALU_ProfilAllgTabArt& art);
    PX_HOOKS(DispatchCommand, ValidateData, SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_profil->ReloadData(); }
    bool IsInValid() const { return !m_ucProfil || !m_tab || !m_profil; }
    void OnEdit_3DVorlage();
    void Baugruppe_ProfilBearbeiten();
    void ProfilSpeichernUnter();
private:
    T_Uc_ALU_ProfileAllg* m_ucProfil;
    T_ALU_ProfilAllgTabView* m_tab;
    T_Pac_Model_ALU_ProfAllg* m_profil;
    const T_ALU_ProfilAllgTabArt& m_art;
};

class T_ALU_ProfilAllgTabView : public T_ALU_ViewBasis, public T_ALU_AllgTabVorlage {
    PX_CLASS(T_ALU_ProfilAllgTabView)
public:
    T_ALU_ProfilAllgTabView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, const T_ALU_ProfilAllgTabArt& art);
    ~T_ALU_ProfilAllgTabView() override;
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, RegisterEvents, InitEnumData, UpdateModelData, Refresh, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, Update, LoadUserData, SaveUserData)

    void ZeigeFelder();
    void ZeigeBild();
    // The members as the model holds them (edit, the double click and the context menu; the
    // selection follows its member).
    T_ALU_ChildList<T_Velmar_Baugruppen_Profil>& Glieder() { return m_glieder; }
    void ListeFuellen() { m_glieder.Fill(); }
    // The members anew from an edited sketch's parameters (the model's rebuild), then shown.
    // skizze: the template the editor started from (its members are the ones it rebuilds).
    void SetzeBaugruppen(const ProfilImport3D& param, const X_Blob& skizze);
    // After a sketch edit rebuilt the members: refilled.
    void UpdateBaugruppen();
    T_LStringW GetKurzbezeichnung() const;
    // A sketch the editor gave: shown, kept for the save, and its dimensions taken over then.
    void SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild);
    // Before a sketch edit: without a mark of change the page holds what it read.
    void VorSkizze() { m_skizze.VorAenderung(); }
    // What a sketch edit sets: the sketch, its picture, the rebate codes and the members (by
    // their values, not their keys: a rebuild gives every member a new one).
    struct Skizze {
        X_Blob vorlage, bild;
        T_ID falzkzInn, falzkzAus;
        std::vector<T_Velmar_Baugruppen_Profil> glieder;
        friend bool operator==(const Skizze&, const Skizze&) = default;
    };
    Skizze GehalteneSkizze() const;
    // A sketch confirmed as it came (the same members rebuilt from it) is no change.
    T_ALU_Gehalten<Skizze>& GetSkizze() { return m_skizze; }
    void SetContentChanged() { T_View_Basis::SetContentChanged(false); }
    T_ListView* GetListe() const { return m_liste; }
    const T_ALU_ProfilAllgTabArt& Art() const { return m_art; }
    bool IsInValid() const { return !m_base || !m_profil || !GetCtrl(); }

    // Cell texts of the member list.
    static T_LStringW GetProfilart(int art);
    static T_LStringW GetTextEinfgpunkt(int punkt);
    static T_LStringW GetTextFarbzuordnung(int zuordnung, int farbkz);
    static T_LStringW GetTextProfilkennung(int kennung);

private:
    T_ALU_ChildListArt<T_Velmar_Baugruppen_Profil> GliederArt();
    T_Pac_Model_ALU_ProfAllg* m_profil;
    const T_ALU_ProfilAllgTabArt& m_art;
    T_PageBindings<T_Pac_Model_ALU_ProfAllg> m_bind;
    T_ALU_PartRows<T_Velmar_Baugruppen_Profil> m_gliedZeilen;
    T_ALU_ChildList<T_Velmar_Baugruppen_Profil> m_glieder;
    T_ListView* m_liste = nullptr;
    bool m_felderFaellig = false;
    T_ALU_Gehalten<Skizze> m_skizze{*this, [this] { return GehalteneSkizze(); }};
};

// The view and controller of each kind by its own name: the general tab is one for both kinds.
using T_Pac_View_ALU_ProfilbaugruppeBearb = T_ALU_ProfilAllgTabView;
using T_Pac_Ctrl_ALU_ProfilbaugruppeBearb = T_ALU_ProfilAllgTabCtrl;
using T_Pac_View_ALU_ProfilVbKomponenteBearb = T_ALU_ProfilAllgTabView;
using T_Pac_Ctrl_ALU_ProfilVbKomponenteBearb = T_ALU_ProfilAllgTabCtrl;
