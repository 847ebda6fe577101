#pragma once
#include "platform/business/profiles/ProfilStangenlaenge.h"
#include "platform/data/Records.h"
#include "platform/framework/BackgroundJob.h"
#include <memory>
#include <vector>

// The bar lengths and optimised calculation a finish-group row keeps in its stored values.
namespace ALU_AusfGruppenWerte {
std::vector<uint8_t> Schreiben(const T_Velmar_ProfilStangenlaengeListe& stangen, int32_t optimierteKalkulation);
// False for stored values that do not read (the list stays empty then).
bool Lesen(const std::vector<uint8_t>& blob, T_Velmar_ProfilStangenlaengeListe& stangen, int32_t& optimierteKalkulation);
}  // namespace ALU_AusfGruppenWerte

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
