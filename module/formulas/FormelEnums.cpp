/*
 * Keeps the values of the formula enumerations in one table and builds each data object from its
 * row. The constructor finds the row by class name and fills both the base enumeration and
 * m_werte, so the two hold the same values in the same order.
 */
#include "module/formulas/FormelEnums.h"
#include <vector>

namespace {

// A data class's values: listed, or a prefix numbered from 1 to a count.
struct Werte {
    const wchar_t* dataClass;
    std::vector<const wchar_t*> liste;
    const wchar_t* praefix = nullptr;
    int anzahl = 0;
};

// The names must match the class names passed to the constructor exactly, since they are the only
// link between a class and its values.
const std::vector<Werte> kWerte = {
    {L"T_AtEckvbData", {L"GS", L"GSF", L"GK", L"GKF", L"SD", L"SZ", L"US", L"SL", L"S1", L"S2", L"S3", L"S4", L"S5",
                        L"S6", L"S7", L"S8", L"S9", L"KS", L"KSV", L"WS", L"WSV", L"LS"}},
    {L"T_AtProfilZubModiData", {L"PAM", L"PLM"}},
    {L"T_AtFennkoppZubModiData", {L"PAM", L"PLM"}},
    {L"T_AtBldZubModiData", {L"BLM1", L"BLM2", L"BAM1", L"BAM2", L"HLM1", L"HLM2", L"HAM1", L"HAM2"}},
    {L"T_AtBldZubHebeSchiebeModiData", {L"BTL1", L"BTL2", L"BTL3", L"BTR1", L"BTR2", L"BTR3", L"HTO1", L"HTO2", L"HTO3",
                                        L"HTU1", L"HTU2", L"HTU3"}},
    {L"T_AtB_ModiData", {}, L"B", 44},
    {L"T_AtK_ModiData", {}, L"P", 211},
    {L"T_AtTechnKennData", {L"TA01", L"TA02", L"TA03"}},
    {L"T_AtProfilAufgehendData", {L"AUF1", L"AUF2"}},
    {L"T_AtZeitenData", {L"E"}},
};

}  // namespace

// A name without a row leaves the object with no values and raises no error.
T_ALU_FormelEnumData::T_ALU_FormelEnumData(const T_LStringW& dataClass) : T_EnumData(true) {
    for (const Werte& w : kWerte) {
        if (dataClass != w.dataClass) continue;
        // A numbered row spells out its values: prefix B with count 44 gives B1 to B44, each
        // serving as its own text. They are added singly between begin and finish, whereas a
        // listed row is handed over whole.
        if (w.praefix) {
            BeginInitEnumData();
            for (int n = 1; n <= w.anzahl; ++n) {
                T_LStringW wert = T_LStringW(w.praefix) + T_LStringW::Number(static_cast<long long>(n));
                m_werte.push_back(wert);
                AddValue(wert, wert);
            }
            FinishInitEnumData();
        } else {
            for (const wchar_t* v : w.liste) m_werte.push_back(v);
            InitEnumData(m_werte);
        }
    }
}

#define PX_FORMEL_ENUMDATA(Data, GibData) \
    const Data* GibData() { return ALU_FormelSingleton<Data>(); }
#define PX_FORMEL_ENUM(Enum, Data, GibData) PX_FORMEL_ENUMDATA(Data, GibData)
#include "module/formulas/FormelEnums.def"
#undef PX_FORMEL_ENUM
#undef PX_FORMEL_ENUMDATA
