#pragma once
#include "platform/business/profiles/ProfilStangenlaenge.h"
#include "platform/data/Records.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Model.h"
#include "platform/widgets/Widgets.h"
#include <memory>
#include <vector>


// One bulk change of the finish-group rows of chosen profiles, as the dialog collected it.
struct T_AusfGruppenAenderung {
    T_ID hersteller, profilgruppe;
    int farbkz = -1;                // -1: every colour code, else only profiles of this one
    T_String_Array gruppen;         // finish-group short names, one pass each
    bool alle = false;              // every finish group: one pass over all rows
    bool stangen = false;           // the bar lengths for the optimisation
    std::vector<T_Velmar_ProfilStangenlaenge> stangenListe;
    bool verschnitt = false;
    double verschnittProzent = 0.0;
    bool vglas = false;
    T_LStringW vglasTab;            // short name; empty: no glazing table
    bool online = false;
    T_LStringW onlineDaten;
    bool optKalk = false;
    int32_t optimierteKalkulation = 0;
    int profilArt = 0;
    std::vector<T_ID> profile;      // in the order the list holds them
};

using T_VelmarBO_ProfAusfuehrungGruppenTabListe = T_VelmarBOList<T_VelmarBO_ProfAusfuehrungGruppenTab>;

// The change as the runner walks it: one item per pass (a chosen group, or every group) and
// profile; the first item reads the rows inside the run's transaction.
class T_WorkerThread_AusfGruppenAendern : public T_BackgroundJob {
public:
    explicit T_WorkerThread_AusfGruppenAendern(const T_AusfGruppenAenderung& aenderung);
};

// The job: every pass over the chosen profiles in one transaction, so a failure or a cancel
// anywhere leaves every profile as it was. Rows whose values the change leaves as they are
// are neither written nor logged.
class T_VelmarBO_AusfGruppenAendern {
public:
    static const wchar_t* StaticClassName() { return L"T_VelmarBO_AusfGruppenAendern"; }
    explicit T_VelmarBO_AusfGruppenAendern(T_AusfGruppenAenderung a) : m_a(std::move(a)) {}
    // Runs the job under the progress dialog with its log; true when it committed.
    bool AusfGruppenAendern(IWorkSpace* ws, T_JobResult* result = nullptr) const;
    // The job as the runner walks it.
    T_BackgroundJob Job() const;
    static T_LStringW GetTempVerzeichnis() { return ::GetTempVerzeichnis(); }
    const T_AusfGruppenAenderung& Aenderung() const { return m_a; }

private:
    T_AusfGruppenAenderung m_a;
};

// Applies the flagged changes to one row; true when a value changed.
bool AendereProfAusfGruppe(const T_AusfGruppenAenderung& a, const T_ID& vglasTab, T_Velmar_ProfAusfuehrungGruppenTab& row);

// What the bulk-change dialog collects: the change, the list's profile kind and the choice of
// finish groups offered for the colour code.
class T_Pac_Model_ALU_AusfGruppenAendern : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_AusfGruppenAendern)
public:
    T_Pac_Model_ALU_AusfGruppenAendern(IWorkSpace* ws, int profilArt, std::vector<T_ID> profile);
    T_AusfGruppenAenderung& Aenderung() { return m_a; }
    int GetProfilArt() const { return m_profilArt; }

    int32_t GetFarbkennzeichen() const { return m_a.farbkz; }
    // A change of the colour code forgets the groups chosen for the former one.
    void SetFarbkennzeichen(int32_t f);
    // "TST_ALLE", the one group's short name, or "TST_SELEKTIERT".
    T_LStringW GetAusfuehrungsgruppenText() const;
    // The text follows the groups chosen; the button's own text is never taken back.
    void SetAusfuehrungsgruppenText(const T_LStringW&) {}
    const T_String_Array& GetAusfuehrungsgruppe() const { return m_a.gruppen; }
    void SetAusfuehrungsGruppen(const T_String_Array& gruppen) { m_a.gruppen = gruppen; }
    // The manufacturer's groups of the colour code with their ticks, for the chooser.
    std::vector<std::pair<T_LStringW, bool>> GetCheckableListeAusfuehrungsgruppen() const;
    bool IsAusfGruppeSelektiert(const T_LStringW& kurz) const;
    void SetzeAusfGruppe(int index, bool an);

    bool GetStangenlaengenOptimierungAendern() const { return m_a.stangen; }
    void SetStangenlaengenOptimierungAendern(bool v) { m_a.stangen = v; }
    bool GetVerschnittAendern() const { return m_a.verschnitt; }
    void SetVerschnittAendern(bool v) { m_a.verschnitt = v; }
    double GetVerschnitt() const { return m_a.verschnittProzent; }
    void SetVerschnitt(double v) { m_a.verschnittProzent = v; }
    bool GetVglTabelleAendern() const { return m_a.vglas; }
    void SetVglTabelleAendern(bool v) { m_a.vglas = v; }
    T_LStringW GetVglTabelle() const { return m_a.vglasTab; }
    void SetVglTabelle(const T_LStringW& v) { m_a.vglasTab = v; }
    bool GetOnlineDatenAendern() const { return m_a.online; }
    void SetOnlineDatenAendern(bool v) { m_a.online = v; }
    T_LStringW GetOnlineDaten() const { return m_a.onlineDaten; }
    void SetOnlineDaten(const T_LStringW& v) { m_a.onlineDaten = v; }
    bool GetOptKalkulationAendern() const { return m_a.optKalk; }
    void SetOptKalkulationAendern(bool v) { m_a.optKalk = v; }
    int32_t GetOptKalkulation() const { return m_a.optimierteKalkulation; }
    void SetOptKalkulation(int32_t v) { m_a.optimierteKalkulation = v; }
    // The colour codes offered: every one first, then 1, 2, 0, 3, 5.
    T_ListItemList GetListeFarbkennzeichen() const;

    // At least one value is to change ("TST_MSG_KEINE_DATEN_ZUAENDERN" otherwise).
    bool Pruefen();
    // Runs the job under the progress dialog; true when it committed.
    bool Ausfuehren();

private:
    T_AusfGruppenAenderung m_a;
    int m_profilArt;
};
