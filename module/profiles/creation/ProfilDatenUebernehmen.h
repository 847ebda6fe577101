#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/runtime/Containers.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/TickList.h"
#include "platform/settings/UserSettings.h"
#include <vector>

// Copies chosen data groups of one profile onto many profiles of the active group, as one
// background job: one transaction, a log "VELMAR_profildaten_uebernehmen".
class T_ALU_ProfilDatenUebernehmen {
public:
    // What a step is handed for one target.
    struct Lauf {
        IWorkSpace& ws;
        T_ID quelle, ziel;
        T_LStringW zielKurzbez;
        T_JobStep& step;
        // Additional profiles: only these rows of the source, appended (else all, replacing).
        bool detail;
        const T_Kid_Array& zusatzprofile;
    };
    // A data group: its flag in the dialog and the step that copies it onto one target. Groups
    // whose area is not built have no row (and no box in the dialog).
    struct Gruppe {
        const wchar_t* name;
        bool (*schritt)(const Lauf& lauf);
        std::vector<int> profilArten = {};  // the kinds of the job the step serves; empty: every kind
    };
    static const std::vector<Gruppe>& Gruppen();
    static bool HatSchritt(const wchar_t* name);

    T_ALU_ProfilDatenUebernehmen(int profilArt, std::vector<T_ID> ziele, const T_LStringW& quelle,
                                 std::vector<const wchar_t*> gruppen, bool detail = false, T_Kid_Array zusatzprofile = {});
    // True exactly when the whole transfer was committed.
    bool ProfilDatenUebernehmen(T_JobResult* result = nullptr) const;
    // The job the runner walks (one item per target).
    T_BackgroundJob Job() const;

private:
    friend class T_WorkerThread_ProfilDatenUebernehmen;
    int m_profilArt;
    std::vector<T_ID> m_ziele;
    T_LStringW m_quelle;
    std::vector<const wchar_t*> m_gruppen;
    bool m_detail;
    T_Kid_Array m_zusatzprofile;
};

// The transfer as the runner walks it: the source found first, then one item per target that
// copies the chosen groups onto it.
class T_WorkerThread_ProfilDatenUebernehmen : public T_BackgroundJob {
public:
    using Gruppe = T_ALU_ProfilDatenUebernehmen::Gruppe;
    using Lauf = T_ALU_ProfilDatenUebernehmen::Lauf;
    explicit T_WorkerThread_ProfilDatenUebernehmen(const T_ALU_ProfilDatenUebernehmen& transfer);
    // The chosen groups onto one target; the source itself and a target that is gone are skipped.
    static bool DatenUebernehmen(T_JobStep& step, const T_ID& quelle, const T_ID& ziel,
                                 const std::vector<const Gruppe*>& schritte, bool detail, const T_Kid_Array& details);
};

// What the data-transfer dialog collects.
struct T_ALU_DatenUebernahmeWahl {
    int profilArt = 0;
    T_LStringW quelle;
    bool masse = false, formel = false, ausfGruppe = false, preisgruppe = false, zusatzprofil = false, zeiten = false,
         masseFuellGen = false;
    // The rows of the source's additional profiles chosen; empty: all of them.
    T_Kid_Array zusatzprofile;
    bool DetailGesetzt() const { return !zusatzprofile.empty(); }
    // The names of the ticked groups (the job's table).
    std::vector<const wchar_t*> Gruppen() const;
};

class T_Pac_View_ALU_ProfilDatenUebernehmen;

// The data-transfer dialog on the profiles chosen in a profile list (the caller keeps the list
// while the dialog runs).
class T_Pac_ALU_ProfilDatenUebernehmen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ProfilDatenUebernehmen)
public:
    T_Pac_ALU_ProfilDatenUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& ziele);
    ~T_Pac_ALU_ProfilDatenUebernehmen() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&, int) override { return nullptr; }
    bool Stop() override { return true; }
};

class T_Pac_View_ALU_ProfilDatenUebernehmen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ProfilDatenUebernehmen)
public:
    enum {
        ID_VON_PROFIL = 2, ID_FORMEL = 4, ID_AUSFGRUPPE = 5, ID_ZUSATZPROFIL = 6, ID_ZEITEN = 7, ID_UNBENUTZT = 8,
        ID_DETAIL = 10, ID_MASSE_FUELLGEN = 11, ID_PREISGRUPPE = 12
    };
    static constexpr int CMD_DETAIL = 4739, CMD_GESPERRT = 4738;
    T_Pac_View_ALU_ProfilDatenUebernehmen(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                          int profilArt);
    PX_HOOKS(Create, CreatePacCommands, InitEnumData, RegisterEvents, Refresh, UpdateModelData, UpdateCommand, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    // Whether the box (or the detail button) is offered for the profile kind.
    static bool Angeboten(int profilArt, int id);

    void SetzeChooseButton_VonProfil(const T_LStringW& kurzbez);
    void SetDetailZusatzprofile(const T_Kid_Array& ids);
    const T_ALU_DatenUebernahmeWahl& GetWahl() const { return m_wahl; }
    T_LStringW GetVonProfil() const;
    void SetVonProfil(const T_LStringW& kurzbez) { SetzeChooseButton_VonProfil(kurzbez); }
    // The groups as the dialog took them (UpdateModelData) or a caller set them.
    bool GetCheckBoxMasse() const { return m_wahl.masse; }
    void SetCheckBoxMasse(bool b) { m_wahl.masse = b; }
    bool GetCheckBoxFormel() const { return m_wahl.formel; }
    void SetCheckBoxFormel(bool b) { m_wahl.formel = b; }
    bool GetCheckBoxAusfGruppe() const { return m_wahl.ausfGruppe; }
    void SetCheckBoxAusfGruppe(bool b) { m_wahl.ausfGruppe = b; }
    bool GetCheckBoxPreisgruppe() const { return m_wahl.preisgruppe; }
    void SetCheckBoxPreisgruppe(bool b) { m_wahl.preisgruppe = b; }
    bool GetCheckBoxZusatzprofil() const { return m_wahl.zusatzprofil; }
    void SetCheckBoxZusatzprofil(bool b) { m_wahl.zusatzprofil = b; }
    bool GetCheckBoxZeiten() const { return m_wahl.zeiten; }
    void SetCheckBoxZeiten(bool b) { m_wahl.zeiten = b; }
    bool GetCheckBoxMasseFuellGen() const { return m_wahl.masseFuellGen; }
    void SetCheckBoxMassFuellGen(bool b) { m_wahl.masseFuellGen = b; }
    T_Kid_Array GetDetailZusatzprofile() const { return m_wahl.zusatzprofile; }
    bool GetDetailZusatzprofileSet() const { return m_wahl.DetailGesetzt(); }

private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_ALU_DatenUebernahmeWahl m_wahl;
    T_PageBindings<T_ALU_DatenUebernahmeWahl> m_bind;
};

class T_Pac_Ctrl_ALU_ProfilDatenUebernehmen : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilDatenUebernehmen)
public:
    T_Pac_Ctrl_ALU_ProfilDatenUebernehmen(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                          T_Pac_View_ALU_ProfilDatenUebernehmen* view, T_Pac_Basis* pac, T_SList<T_ID>& ziele,
                                          int profilArt)
        : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_dlg(view), m_ziele(ziele), m_profilArt(profilArt) {}
    PX_HOOKS(ValidateData, SaveData, RejectData)
    bool RefreshData() override { return !IsInValid(); }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool IsInValid() const { return !m_uc || !m_view; }
    void OnButtonSelectProfil();
    void SelectZusatzprofildaten();
    int GetProfilArt() const { return m_profilArt; }

private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_Pac_View_ALU_ProfilDatenUebernehmen* m_dlg;
    T_SList<T_ID>& m_ziele;
    int m_profilArt;
};

// The checkable list of the source's additional profiles; gives back the ticked rows' keys in
// list order.
class T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile)
public:
    T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                                                const T_Kid_Array& gewaehlt, const T_ID& quelle);
    ~T_Pac_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&, int) override { return nullptr; }
    bool Stop() override { return true; }
    T_Kid_Array GetSelectZusatzprofile() const;
};

class T_Pac_View_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile : public T_ALU_HakenListeView {
    PX_CLASS(T_Pac_View_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile)
public:
    T_Pac_View_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                     T_WidgetContainer* base, const T_Kid_Array& gewaehlt,
                                                                     const T_ID& quelle);
    PX_HOOKS(InitEnumData, UpdateModelData, LoadUserData, SaveUserData)
    bool IsZusatzprofilSelektiert(const T_ID& id) const;
    T_Kid_Array GetSelectZusatzprofile() const { return m_gewaehlt; }
    T_ListView* GibListView() const { return m_liste; }

private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_Kid_Array m_gewaehlt;
    T_ID m_quelle;
};

using T_Pac_Ctrl_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile = T_ALU_HakenListeCtrl;
