#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/runtime/Containers.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/TickList.h"
#include "platform/settings/UserSettings.h"
#include <optional>

// What a bulk change of main-profile formulas sets: the chosen connection numbers (from 1), a
// change flag and a new value per field.
struct T_ALU_FormelAenderung {
    std::vector<int> verbindungen;
    bool formelAendern = false, korrekturAendern = false, anschnittAendern = false, abschnittAendern = false;
    bool pskAendern = false, diffMassAendern = false, gleicheAendern = false;
    T_LStringW formel;
    double korrektur = 0;
    T_LStringW anschnitt, abschnitt;
    int psk = 0;  // 1 = on
    double diffMass = 0;
    int gleiche = 0;  // 1 = on
    bool IrgendeinFeld() const {
        return formelAendern || korrekturAendern || anschnittAendern || abschnittAendern || pskAendern || diffMassAendern ||
               gleicheAendern;
    }
};

// The work of the bulk change: for every profile and chosen connection the formula row is read,
// the ticked fields are set and the row is written when it changed, all in one transaction on
// the job runner (progress per profile, cancel, the log in the private temporary folder).
class T_ALU_HauptprofilFormelnAendern {
    PX_CLASS_PLAIN(T_ALU_HauptprofilFormelnAendern)
public:
    T_ALU_HauptprofilFormelnAendern(const T_ALU_FormelAenderung& aenderung, const T_SList<T_ID>* profile);
    // True exactly when the change was committed.
    bool HauptprofilFormelnAendern(T_JobResult* result = nullptr) const;
    T_BackgroundJob Job() const;
    // Connection numbers 1, 2 and 18 to 22 take no correction.
    static bool MitKorrektur(int verbindung) { return !(verbindung == 1 || verbindung == 2 || (verbindung >= 18 && verbindung <= 22)); }
private:
    friend class T_WorkerThread_HauptprofilFormelnAendern;
    T_ALU_FormelAenderung m_aenderung;
    const T_SList<T_ID>* m_profile;
};

// The bulk change as the runner walks it: the parameter lines, then one item per profile.
class T_WorkerThread_HauptprofilFormelnAendern : public T_BackgroundJob {
public:
    explicit T_WorkerThread_HauptprofilFormelnAendern(const T_ALU_HauptprofilFormelnAendern& aenderung);
};

class T_Pac_View_ALU_HauptprofilFormelnAendern;

// The bulk change dialog on the profiles chosen in a list.
class T_Pac_ALU_HauptprofilFormelnAendern : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_HauptprofilFormelnAendern)
public:
    T_Pac_ALU_HauptprofilFormelnAendern(T_PacRunMode* runMode, T_Pac_Basis* parent, T_SList<T_ID>& profile);
    ~T_Pac_ALU_HauptprofilFormelnAendern() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&, int) override { return nullptr; }
    bool Stop() override { return true; }
};

class T_Pac_View_ALU_HauptprofilFormelnAendern : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_HauptprofilFormelnAendern)
public:
    enum {
        ID_FORMEL = 2, ID_KORREKTUR = 3, ID_ANSCHNITT = 4, ID_ABSCHNITT = 5, ID_FORMEL_AENDERN = 6, ID_KORREKTUR_AENDERN = 7,
        ID_ANSCHNITT_AENDERN = 8, ID_ABSCHNITT_AENDERN = 9, ID_PSK_AENDERN = 10, ID_PSK = 11, ID_DIFFMASS_AENDERN = 12,
        ID_DIFFMASS = 13, ID_GLEICHE_AENDERN = 14, ID_GLEICHE = 15, ID_VERBINDUNGEN = 16, ID_FORMEL_WAEHLEN = 102,
        ID_VERBINDUNGEN_WAEHLEN = 116
    };
    T_Pac_View_ALU_HauptprofilFormelnAendern(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    // What the dialog collected (complete after UpdateModelData).
    const T_ALU_FormelAenderung& GetAenderung() const { return m_aenderung; }
    const T_String_Array& GetVerbindungen() const { return m_bezeichnungen; }
    T_Int32_Array GetVerbindungenListe() const { return T_Int32_Array(m_aenderung.verbindungen.begin(), m_aenderung.verbindungen.end()); }
    // The fields and their change boxes as the dialog took them.
    const T_LStringW& GetFormel() const { return m_aenderung.formel; }
    double GetKorrekturmass() const { return m_aenderung.korrektur; }
    const T_LStringW& GetAnschnitt() const { return m_aenderung.anschnitt; }
    const T_LStringW& GetAbschnitt() const { return m_aenderung.abschnitt; }
    bool GetFormelAendern() const { return m_aenderung.formelAendern; }
    bool GetKorrekturAendern() const { return m_aenderung.korrekturAendern; }
    bool GetAnschnittAendern() const { return m_aenderung.anschnittAendern; }
    bool GetAbschnittAendern() const { return m_aenderung.abschnittAendern; }
    bool GetProfilstaerkenkontrolleAendern() const { return m_aenderung.pskAendern; }
    int GetProfilstaerkenkontrolle() const { return m_aenderung.psk; }
    bool GetMaxDifferenzmassAendern() const { return m_aenderung.diffMassAendern; }
    double GetMaxDifferenzmass() const { return m_aenderung.diffMass; }
    bool GetNurGleicheAnschluesseAendern() const { return m_aenderung.gleicheAendern; }
    int GetNurGleicheAnschluesse() const { return m_aenderung.gleiche; }
    // The one chosen connection number, 0 unless exactly one is chosen.
    int GetVerbindung() const { return m_aenderung.verbindungen.size() == 1 ? m_aenderung.verbindungen.front() : 0; }
    void SetFormel(const T_LStringW& formel);
    T_LStringW GetFormelAngezeigt() const;
    void SetVerbindungen(const T_LStringW& text, const T_String_Array& bezeichnungen, const std::vector<int>& nummern);
    void OnSelectVerbindung();
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_ALU_FormelAenderung m_aenderung;
    T_String_Array m_bezeichnungen;
    T_PageBindings<T_ALU_FormelAenderung> m_bind;
};

class T_Pac_Ctrl_ALU_HauptprofilFormelnAendern : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_HauptprofilFormelnAendern)
public:
    T_Pac_Ctrl_ALU_HauptprofilFormelnAendern(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                             T_Pac_View_ALU_HauptprofilFormelnAendern* view, T_Pac_Basis* pac,
                                             T_SList<T_ID>& profile)
        : T_Ctrl_Basis(uc, model, view, pac), m_profil(model), m_dlg(view), m_profile(profile) {}
    PX_HOOKS(ValidateData, SaveData)
    bool RejectData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid(); }
    bool IsInValid() const { return !m_uc || !m_view; }
    void OnButtonSelectFormel();
    void OnButtonSelectVerbindungen();
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_Pac_View_ALU_HauptprofilFormelnAendern* m_dlg;
    T_SList<T_ID>& m_profile;
};

// The checkable chooser of the connections, preselected by designation.
class T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung)
public:
    T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_ALU_ProfileAllg* uc,
                                                         T_Pac_Model_ALU_ProfAllg* model, const T_String_Array& vorauswahl);
    ~T_Pac_ALU_HauptprofilFormelnAendern_SelectVerbindung() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&, int) override { return nullptr; }
    bool Stop() override { return true; }
    // The choice text; the chosen designations and numbers go into the arguments.
    T_LStringW GetSelectVerbindungen(T_String_Array& bezeichnungen, std::vector<int>& nummern) const;
};

class T_Pac_View_ALU_HauptprofilFormelnAendern_SelectVerbindung : public T_ALU_HakenListeView {
    PX_CLASS(T_Pac_View_ALU_HauptprofilFormelnAendern_SelectVerbindung)
public:
    T_Pac_View_ALU_HauptprofilFormelnAendern_SelectVerbindung(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                              T_WidgetContainer* base, const T_String_Array& vorauswahl);
    PX_HOOKS(InitEnumData, UpdateModelData, LoadUserData, SaveUserData)
    T_ListView* GetListe() const { return m_liste; }
    T_String_Array m_bezeichnungen;
    std::vector<int> m_nummern;
    T_LStringW m_text;
private:
    T_Pac_Model_ALU_ProfAllg* m_profil;
};

using T_Pac_Ctrl_ALU_HauptprofilFormelnAendern_SelectVerbindung = T_ALU_HakenListeCtrl;
