/*
 * Writes seven diagrams for one series, with kinds 0 to 6. The series is loaded first, because its
 * profile group selects the zones, seal systems and glazing codes that the diagrams point to.
 * Those lists may be empty: the fields that depend on them are then left unset and the diagram is
 * still inserted.
 */
#include "host/HostApp.h"
#include "platform/business/thermal/BtBDiagramm.h"
#include "platform/data/Records.h"

// Bt/B diagrams of the series, one of every kind, on the insulation zones, seal system and
// glazing codes of its profile group. Every name is invented.
bool CreateDemoBtB(IWorkSpace& ws, const T_ID& serie, T_Error& err) {
    auto s = T_RecordStore::LoadAs<T_Velmar_SerienAllg>(ws, serie, err);
    // A series that is not found without an error counts as success with nothing written; only a
    // load that reports an error returns false.
    if (!s) return !err.HasErrors();
    const T_ID gruppe = s->GetProfilgruppe();
    // The three lookups share err, which is tested once after the last. Sorting makes the choice
    // of front() repeatable: of zones DZ-24 and DZ-34, DZ-24 comes first.
    auto zonen = T_RecordStore::SelectAs<T_Velmar_ProfilDaemmzone>(ws, {{"Profilgruppe", gruppe}}, {{"Kurzbezeichnung"}}, err);
    auto dichtungen = T_RecordStore::SelectAs<T_Velmar_SystemeAllg>(ws, {{"Profilgruppe", gruppe}, {"Art", 1}}, {{"Kurzbezeichnung"}}, err);
    auto kennungen = T_RecordStore::SelectAs<T_Velmar_TextVerglasungskennung>(ws, {{"Profilgruppe", gruppe}}, {{"Nummer"}}, err);
    if (err.HasErrors()) return false;
    struct Zeile { int art; const wchar_t* kurz; const wchar_t* bez; double faktor, konstante; };
    for (const Zeile& z : {Zeile{0, L"BTB-RF-1", L"Rahmen / Festverglasung Standard", 0.112, 0.035},
                           Zeile{1, L"BTB-RFL-1", L"Rahmen / Flügel Standard", 0.098, 0.041},
                           Zeile{2, L"BTB-FPF-1", L"Flügel / Pfosten / Flügel Standard", 0.104, 0.047},
                           Zeile{3, L"BTB-FIB-P-1", L"Festverglasung / Pfosten / Festverglasung", 0.118, 0.038},
                           Zeile{4, L"BTB-FIB-PF-1", L"Festverglasung / Pfosten / Flügel", 0.109, 0.043},
                           Zeile{5, L"BTB-SPR-1", L"Sprosse 40 mm", 0.126, 0.052},
                           Zeile{6, L"BTB-FSF-1", L"Flügel / Stulp / Flügel Standard", 0.101, 0.049}}) {
        T_VelmarBO_UfBtBDiagramm bo;
        auto& r = bo.Rec();
        r.SetSerie(serie);
        r.SetProfilgruppe(gruppe);
        r.SetKennung(z.art);
        r.SetKurzbezeichnung(z.kurz);
        r.SetBezeichnung(z.bez);
        r.SetFaktor(z.faktor);
        r.SetKonstante(z.konstante);
        if (!kennungen.empty()) r.SetVerglasungskennung(kennungen.front()->GetNummer());
        if (!zonen.empty()) r.SetDaemmzone1(zonen.front()->GetID());
        // The kind decides whether a second zone and a seal system belong to the diagram. With a
        // single zone in the group, Daemmzone2 stays unset and does not repeat the first.
        if (ALU_BtB::ArtVon(z.art).zweiteZone) {
            if (zonen.size() > 1) r.SetDaemmzone2(zonen[1]->GetID());
            if (!dichtungen.empty()) r.SetDichtungsSystem(dichtungen.front()->GetID());
        }
        if (!bo.Insert(ws, err)) return false;
    }
    return true;
}
