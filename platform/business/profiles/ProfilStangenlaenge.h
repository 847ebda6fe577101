#pragma once
#include "platform/data/DeclareRecords.h"
#include <memory>
#include <vector>

#define PX_TABLES_FILE "platform/data/tables/HeldRecords.def"
#include "platform/data/DeclareRecords.inc"
#undef PX_TABLES_FILE

// How a finish group uses one of its bar lengths.
enum T_ALU_StangenVerwendung : int32_t { ALU_STANGE_NORMAL = 0, ALU_STANGE_FIX = 1, ALU_STANGE_STANDARD = 2 };

// A finish group's bar lengths, shortest first.
class T_Velmar_ProfilStangenlaengeListe {
public:
    using Eintrag = std::unique_ptr<T_Velmar_ProfilStangenlaenge>;
    // Placed after the entries that are not longer, so equal lengths keep their order.
    void AddSorted(Eintrag e);
    void RemoveAll() { m_eintraege.clear(); }
    void RemoveAt(int i) { m_eintraege.erase(m_eintraege.begin() + i); }
    int GetCount() const { return static_cast<int>(m_eintraege.size()); }
    T_Velmar_ProfilStangenlaenge& GetAt(int i) { return *m_eintraege.at(static_cast<size_t>(i)); }
    const T_Velmar_ProfilStangenlaenge& GetAt(int i) const { return *m_eintraege.at(static_cast<size_t>(i)); }
    auto begin() const { return m_eintraege.begin(); }
    auto end() const { return m_eintraege.end(); }

private:
    std::vector<Eintrag> m_eintraege;
};

// The bar lengths and optimised calculation a finish-group row keeps in its stored values.
namespace ALU_AusfGruppenWerte {
std::vector<uint8_t> Schreiben(const T_Velmar_ProfilStangenlaengeListe& stangen, int32_t optimierteKalkulation);
// False for stored values that do not read (the list stays empty then).
bool Lesen(const std::vector<uint8_t>& blob, T_Velmar_ProfilStangenlaengeListe& stangen, int32_t& optimierteKalkulation);
}  // namespace ALU_AusfGruppenWerte

// One row of the bar-length grid as the user confirmed it last, so that the grid shows it again
// while the same bulk change runs.
struct T_MerkerStangenOptimierung {
    int32_t uebernehmen = 0;
    double laenge = 0.0;
    int32_t aktiv = 0;
    int32_t standard = 0;
    T_LStringW bestellcode;
    int32_t fix = 0;
    const T_LStringW& GetBestellcode() const { return bestellcode; }
    void SetBestellcode(const T_LStringW& b) { bestellcode = b; }
};
using T_MerkerStangenOptimierungListe = std::vector<T_MerkerStangenOptimierung>;
