#pragma once
#include "platform/data/Records.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <array>
#include <memory>

// The corner connections of a profile group as the texts pages and both choosers see them.
// Main profiles: 23 known kinds by running number (1-23), each with a fixed reference code; a
// group's stored row gives its designation and reduced glass inset, a kind without one shows
// its default designation. Glazing beads and seals: five references (0-4) each.
namespace ALU_EckVb {

struct Art {
    int nummer;
    const wchar_t* code;
    const wchar_t* textKey;  // the kind's name, also its default designation
};

inline constexpr std::array<Art, 23> kHauptprofil{{
    {1, L"GS", L"ALU_ECKVBTEXT_GS"},        {2, L"GSF", L"ALU_ECKVBTEXT_GSF"},      {3, L"GK", L"TST_Eckvbtext_GK"},
    {4, L"GKF", L"TST_Eckvbtext_GKF"},      {5, L"SD", L"TST_Eckvbtext_SD"},        {6, L"SZ", L"TST_Eckvbtext_SZ"},
    {7, L"US", L"TST_Eckvbtext_US"},        {8, L"SL", L"TST_Eckvbtext_SL"},        {9, L"SL1", L"TST_Eckvbtext_SL1"},
    {10, L"SL2", L"TST_Eckvbtext_SL2"},     {11, L"SL3", L"TST_Eckvbtext_SL3"},     {12, L"SL4", L"TST_Eckvbtext_SL4"},
    {13, L"SL5", L"TST_Eckvbtext_SL5"},     {14, L"SL6", L"TST_Eckvbtext_SL6"},     {15, L"SL7", L"TST_Eckvbtext_SL7"},
    {16, L"SL8", L"TST_Eckvbtext_SL8"},     {17, L"SL9", L"TST_Eckvbtext_SL9"},     {18, L"KS", L"TST_Eckvbtext_KS"},
    {19, L"KSV", L"TST_Eckvbtext_KSV"},     {20, L"WS", L"TST_Eckvbtext_WS"},       {21, L"WSV", L"TST_Eckvbtext_WSV"},
    {22, L"LS", L"ALU_ECKVBTEXT_LS"},       {23, L"LK", L"TST_Eckvbtext_LK"},
}};
inline constexpr const wchar_t* kUnbekannt = L"TST_Text_Eckverbindungen";
inline constexpr int kGroessteNummer = 24;  // running numbers 0-24 are kept; 0 and 24 name no kind

// The text key of a running number's kind; the fallback for a number that names none.
inline const wchar_t* TextKey(int nummer) {
    return nummer >= 1 && nummer <= static_cast<int>(kHauptprofil.size()) ? kHauptprofil[static_cast<size_t>(nummer - 1)].textKey
                                                                           : kUnbekannt;
}
inline T_LStringW Code(int nummer) {
    return nummer >= 1 && nummer <= static_cast<int>(kHauptprofil.size()) ? T_LStringW(kHauptprofil[static_cast<size_t>(nummer - 1)].code)
                                                                           : T_LStringW();
}
// The running number of a reference code (exact), 0 for none.
inline int NummerVonCode(const T_LStringW& code) {
    for (const Art& a : kHauptprofil)
        if (code == a.code) return a.nummer;
    return 0;
}
// The running number a stored row stands for: its own, or for a row of an older file (number
// 0) the kind its reference code names.
inline int Nummer(const T_Velmar_TexteEckVbHauptprofil& r) {
    return r.GetLfdNr() != 0 ? r.GetLfdNr() : NummerVonCode(r.GetBezugkennung().Trimmed());
}

// Which kinds a chooser's selection value offers (written down in docs/cornerconnections.md): the frame
// kinds 1-7 for frames, positions, doublings and inserts (1, 2, 7, 8, 9); the meeting-stile and
// coupling kinds 8-19 for meeting stiles, coupling rows and their presets (5, 6); the muntin
// kinds 20-23 for muntins (3, 4, 12); every kind for assemblies (10, 11), 13 and any other
// value. A row whose number names no kind is offered by every selection.
inline bool ImAngebot(int auswahl, int nummer) {
    if (nummer < 1 || nummer > static_cast<int>(kHauptprofil.size())) return true;
    switch (auswahl) {
    case 1: case 2: case 7: case 8: case 9: return nummer <= 7;
    case 5: case 6: return nummer >= 8 && nummer <= 19;
    case 3: case 4: case 12: return nummer >= 20;
    default: return true;
    }
}

// The number by which the formula chooser offers the formulas of a connection kind: "GS" 0 …
// "SL" 7, "S1"-"S9" 8-16, "KS" 17 … "LS" 21 (exact); -1 for any other code. The chooser of main
// profiles gives the meeting-stile kinds as "SL1"-"SL9": they count as "S1"-"S9".
inline int FormelNummer(const T_LStringW& code) {
    static constexpr const wchar_t* kFormeln[] = {L"GS", L"GSF", L"GK", L"GKF", L"SD", L"SZ", L"US", L"SL", L"S1", L"S2", L"S3",
                                                  L"S4", L"S5", L"S6", L"S7", L"S8", L"S9", L"KS", L"KSV", L"WS", L"WSV", L"LS"};
    for (int i = 0; i < static_cast<int>(std::size(kFormeln)); ++i)
        if (code == kFormeln[i]) return i;
    if (code.size() == 3 && code[0] == L'S' && code[1] == L'L' && code[2] >= L'1' && code[2] <= L'9') return 8 + (code[2] - L'1');
    return -1;
}

using Liste = T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>;

// The group's corner connections of main profiles in running-number order: one per known kind
// (its stored row, or one not stored yet with the default designation, the reference code of
// the kind and the running number), then the stored rows of no known kind by reference code.
// A second stored row of one kind is left out (the first by key counts).
inline std::unique_ptr<Liste> Hauptprofile(IWorkSpace* ws, const T_ID& gruppe, T_LStringW (*text)(const wchar_t*), T_Error& err) {
    using R = T_Velmar_TexteEckVbHauptprofil;
    auto out = std::make_unique<Liste>();
    Liste gespeichert;
    if (ws && gruppe.IsValid()) gespeichert = T_VelmarBO_TexteEckVbHauptprofil::Select(*ws, {{R::F_Profilgruppe, gruppe}}, {{R::F_ID}}, err);
    std::array<std::unique_ptr<T_VelmarBO_TexteEckVbHauptprofil>, kHauptprofil.size()> je{};
    Liste andere;
    for (auto& bo : gespeichert) {
        const int n = Nummer(bo->GetRecord());
        if (n >= 1 && n <= static_cast<int>(je.size())) {
            if (!je[static_cast<size_t>(n - 1)]) {
                bo->Rec().SetLfdNr(n);
                if (bo->GetRecord().GetBezugkennung().Trimmed().empty()) bo->Rec().SetBezugkennung(Code(n));
                je[static_cast<size_t>(n - 1)] = std::move(bo);
            }
        } else {
            andere.push_back(std::move(bo));
        }
    }
    if (gruppe.IsNull()) return out;
    for (size_t i = 0; i < je.size(); ++i) {
        if (!je[i]) {
            R r;
            r.SetProfilgruppe(gruppe);
            r.SetLfdNr(kHauptprofil[i].nummer);
            r.SetBezugkennung(kHauptprofil[i].code);
            r.SetBezeichnung(text ? text(kHauptprofil[i].textKey) : T_LStringW());
            je[i] = std::make_unique<T_VelmarBO_TexteEckVbHauptprofil>(r);
        }
        out->push_back(std::move(je[i]));
    }
    std::stable_sort(andere.begin(), andere.end(),
                     [](const auto& a, const auto& b) { return a->GetRecord().GetBezugkennung() < b->GetRecord().GetBezugkennung(); });
    for (auto& bo : andere) out->push_back(std::move(bo));
    return out;
}

// Glazing beads (kind 1) and seals (kind 2): the reference codes 0-4, their default short codes
// ("GS" … for glazing beads, "D-GS" … for seals) and the text keys of the references.
inline constexpr int kGlasleiste = 1;
inline constexpr int kDichtung = 2;
inline constexpr std::array<const wchar_t*, 5> kBezugCodes{L"GS", L"SD", L"SZ", L"SL", L"US"};
inline T_LStringW BezugTextKey(int art, int bezug) {
    if (bezug < 0 || bezug >= static_cast<int>(kBezugCodes.size())) return L"TST_KeinEintrag";
    return T_LStringW(art == kDichtung ? L"ALU_ECKVB_DI_" : L"ALU_ECKVB_GL_") + kBezugCodes[static_cast<size_t>(bezug)];
}
inline T_LStringW StandardKurzBez(int art, int bezug) {
    if (bezug < 0 || bezug >= static_cast<int>(kBezugCodes.size())) return {};
    return T_LStringW(art == kDichtung ? L"D-" : L"") + kBezugCodes[static_cast<size_t>(bezug)];
}

}  // namespace ALU_EckVb

// The references of glazing beads and of seals (0-4); -1 stands for none.
enum AT_EckVbGDBezugGlasleisten : int {};
enum AT_EckVbGDBezugDichtungen : int {};

// A glazing-bead or seal corner connection as the page, its dialog and the chooser see it.
class T_Velmar_TextEckVbGlasleistenDichtungen : public T_Velmar_TexteEckVbGlasleistenDichtungen {
public:
    T_Velmar_TextEckVbGlasleistenDichtungen() = default;
    explicit T_Velmar_TextEckVbGlasleistenDichtungen(const T_Velmar_TexteEckVbGlasleistenDichtungen& r)
        : T_Velmar_TexteEckVbGlasleistenDichtungen(r) {}
    T_LStringW GetKurzBez() const { return GetBezugkennung(); }
    void SetKurzBez(const T_LStringW& k) { SetBezugkennung(k); }
    // The reference, -1 for a row that names none (or a kind other than the one asked).
    int GetBezugGlasleiste() const { return GetArt() == ALU_EckVb::kGlasleiste ? GetBezug() : -1; }
    int GetBezugDichtung() const { return GetArt() == ALU_EckVb::kDichtung ? GetBezug() : -1; }
    T_LStringW GetBezugAsText() const {
        if (GetArt() != ALU_EckVb::kGlasleiste && GetArt() != ALU_EckVb::kDichtung) return TGetResource().GetText(L"TST_KeinEintrag");
        return TGetResource().GetText(ALU_EckVb::BezugTextKey(GetArt(), GetBezug()));
    }
};
class T_VelmarBO_TextEckVbGlasleistenDichtungen
    : public T_VelmarBO<T_Velmar_TextEckVbGlasleistenDichtungen, T_VelmarBO_TextEckVbGlasleistenDichtungen> {
    PX_CLASS(T_VelmarBO_TextEckVbGlasleistenDichtungen)
public:
    using T_VelmarBO::T_VelmarBO;
};
using T_VelmarBO_TextEckVbGlasleistenDichtungenListe = T_VelmarBOList<T_VelmarBO_TextEckVbGlasleistenDichtungen>;
using T_VelmarBO_TexteEckVbHauptprofilListe = T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>;

namespace ALU_EckVb {
// The group's glazing-bead (kind 1) or seal (kind 2) rows by reference, then the rows of older
// files that name no kind, by short code.
inline T_VelmarBO_TextEckVbGlasleistenDichtungenListe GlasleistenDichtungen(IWorkSpace* ws, const T_ID& gruppe, int art,
                                                                             bool mitOhneArt, T_Error& err) {
    using R = T_Velmar_TexteEckVbGlasleistenDichtungen;
    T_VelmarBO_TextEckVbGlasleistenDichtungenListe out;
    if (!ws || gruppe.IsNull()) return out;
    auto rows = T_VelmarBO_TexteEckVbGlasleistenDichtungen::Select(*ws, {{R::F_Profilgruppe, gruppe}}, {{R::F_Bezug}, {R::F_Bezugkennung}, {R::F_ID}}, err);
    for (auto& bo : rows)
        if (bo->GetRecord().GetArt() == art)
            out.push_back(std::make_unique<T_VelmarBO_TextEckVbGlasleistenDichtungen>(T_Velmar_TextEckVbGlasleistenDichtungen(bo->GetRecord())));
    if (mitOhneArt) {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a->GetRecord().GetBezugkennung() < b->GetRecord().GetBezugkennung(); });
        for (auto& bo : rows)
            if (bo->GetRecord().GetArt() != kGlasleiste && bo->GetRecord().GetArt() != kDichtung)
                out.push_back(std::make_unique<T_VelmarBO_TextEckVbGlasleistenDichtungen>(T_Velmar_TextEckVbGlasleistenDichtungen(bo->GetRecord())));
    }
    return out;
}
}  // namespace ALU_EckVb
