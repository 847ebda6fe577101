#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include <vector>

using T_BestellSegment = T_Velmar_BestellSegment;

// The segments of an order-number table; the list's order is the order in the order number.
class T_BestellSegmentListe : public T_ChildPart<T_BestellSegment> {
public:
    T_BestellSegmentListe() : T_ChildPart(T_BestellSegment::F_Bestellnummer, T_BestellSegment::F_Reihenfolge) {}
    int Anzahl() const { return Count(); }
    T_BestellSegment* pElement(int i) { return At(i); }
    void AddTail(T_BestellSegment s) { Add(std::move(s)); }
    bool RemoveAt(int i) { return Delete(i); }
    // One place up (towards 0) or down; false when it did not move.
    bool MoveElement(int i, bool up) { return Move(i, up ? -1 : 1); }
};

// One order-number table with its segments, written and restored as a whole.
struct T_ALU_Bestelltabelle {
    T_ALU_Bestelltabelle() { parts.Add(segmente); }
    T_RootPart<T_Velmar_Bestellnummer> kopf;
    T_BestellSegmentListe segmente;
    T_ModelParts parts{kopf};
};

// The vocabulary of the tables: finish-table kinds, marks and the marks each kind offers.
namespace ALU_Bestellnummer {
constexpr int MARKE_KEINE_FUELLMARKE = 13;
constexpr int MAX_GESAMTLAENGE = 100;
struct T_Ausftabelle {
    int wert;
    const wchar_t* key;
    std::vector<int> marken;  // in the order the segment dialog offers them
};
const std::vector<T_Ausftabelle>& Ausftabellen();
// The text key of a kind; "TST_UNBEKANNTEAUSFUEHRUNG" outside the table.
const wchar_t* AusftabelleKey(int kind);
// The marks a kind offers, in list order; none for an unknown kind.
const std::vector<int>& MarkenDerAusftabelle(int kind);
// The text key of a mark; null outside 0 to 13.
const wchar_t* MarkeKey(int mark);
const wchar_t* AusrichtungKey(int alignment);
}  // namespace ALU_Bestellnummer
