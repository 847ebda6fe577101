/*
 * Writes the same 13 corner-connection texts for each profile group: three for main profiles and
 * ten for glazing beads and seals. The designations are fixed here, while the reference codes come
 * from ALU_EckVb, so they follow the catalogue's own numbering. With no groups nothing is written
 * and the result is true.
 */
#include "host/HostApp.h"
#include "platform/business/connectors/EckVbKatalog.h"

// The corner-connection texts of every profile group of the demo catalogue: a few main-profile
// kinds with designations of their own and a reduced glass inset, and the glazing-bead and seal
// entries of every reference; in the caller's transaction.
bool CreateDemoEckVb(IWorkSpace& ws, T_Error& err) {
    auto groups = T_VelmarBO_Profilgruppen::Select(ws, {}, {{"Kurzbezeichnung"}}, err);
    if (err.HasErrors()) return false;
    const struct {
        int nummer;
        const wchar_t* bezeichnung;
        int einstand;
    } haupt[] = {{1, L"Gehrung, geschweißt (Musterwerk)", 0}, {5, L"Stoß durchgehend, verschraubt", 1}, {9, L"Stulp links, Flügel innen", 2}};
    // The index in this array and the next is the reference number 0 to 4, so the order of the
    // texts must match the codes that StandardKurzBez gives for these numbers.
    const wchar_t* const glas[] = {L"Glasleiste auf Gehrung", L"Glasleiste waagerecht durch", L"Glasleiste senkrecht durch",
                                   L"Glasleiste links gestoßen", L"Glasleiste unten stumpf"};
    const wchar_t* const dicht[] = {L"Dichtung auf Gehrung", L"Dichtung waagerecht durch", L"Dichtung senkrecht durch",
                                    L"Dichtung links gestoßen", L"Dichtung unten stumpf"};
    for (const auto& g : groups) {
        for (const auto& h : haupt) {
            T_VelmarBO_TexteEckVbHauptprofil t;
            t.Rec().SetProfilgruppe(g->GetKid());
            t.Rec().SetLfdNr(h.nummer);
            // The code is derived from the same number that is stored as LfdNr, which keeps the
            // two in step when an entry above changes.
            t.Rec().SetBezugkennung(ALU_EckVb::Code(h.nummer));
            t.Rec().SetBezeichnung(h.bezeichnung);
            t.Rec().SetRedGlasEinstand(h.einstand);
            if (!t.Insert(ws, err)) return false;
        }
        // Two kinds with five references each make ten rows per group. A sixth reference would
        // need a sixth text in both arrays, as they are indexed without a check.
        for (int art : {ALU_EckVb::kGlasleiste, ALU_EckVb::kDichtung})
            for (int bezug = 0; bezug < 5; ++bezug) {
                T_VelmarBO_TexteEckVbGlasleistenDichtungen t;
                t.Rec().SetProfilgruppe(g->GetKid());
                t.Rec().SetArt(art);
                t.Rec().SetBezug(bezug);
                t.Rec().SetBezugkennung(ALU_EckVb::StandardKurzBez(art, bezug));
                t.Rec().SetBezeichnung(art == ALU_EckVb::kGlasleiste ? glas[bezug] : dicht[bezug]);
                if (!t.Insert(ws, err)) return false;
            }
    }
    return true;
}
