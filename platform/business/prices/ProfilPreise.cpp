/*
 * Moves the stored prices of a profile group into a price-list file and back. Both directions
 * start from the catalogue that Laden reads, which turns record ids into short names for the
 * export and short names into ids for the import. The import first parses the file and resolves
 * its lines without writing; one refused line ends it there. Only then does it build a job, whose
 * prepare step reads the stored prices and whose items compare and write the lines in slices.
 * These steps run after ImportJob has returned, so they share their data through shared_ptr.
 */
#include "platform/business/prices/ProfilPreise.h"
#include "platform/runtime/FileName.h"
#include "platform/business/prices/Preise.h"
#include "platform/business/common/WriteAccess.h"
#include <memory>
#include <optional>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace ALU_ProfilPreise {
namespace {

struct Profil {
    T_ID id;
    T_LStringW kurz;
    int farbkz = 0;
};
struct Variante {
    T_ID profil, id;
    T_LStringW kurz;
    int reihenfolge = 0;
};

// The profiles of the kind in the group and their variants other than the base.
struct Katalog {
    std::vector<Profil> profile;
    std::vector<Variante> varianten;
    // ImportJob keeps pointers to these records. A std::map leaves its elements in place, but the
    // catalogue must stay as loaded while the job lives.
    std::map<T_ID, T_Velmar_Preisgruppe> preisgruppen;
    std::map<T_ID, T_Velmar_Rabattgruppen> rabattgruppen;
};

// Fills k from the group record downwards: the group names the manufacturer, and the manufacturer
// gives the price groups. err must come in empty, because an error already in it makes the result
// false.
bool Laden(IWorkSpace& ws, const T_ID& profilgruppe, int profilArt, Katalog& k, T_Error& err) {
    auto gruppe = T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(ws, profilgruppe, err);
    if (!gruppe) {
        if (!err.HasErrors()) err.AddTailErrKey(L"TST_MSG_KEINE_PROFILGRUPPE");
        return false;
    }
    // Kind 0 is every kind of the group.
    std::vector<T_FilterOf<T_Velmar_ProfileAllg>> wo{{"Profilgruppe", profilgruppe}};
    if (profilArt > 0) wo.push_back({"ProfilArt", profilArt});
    for (auto& p : T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(ws, wo, {{"Kurzbezeichnung"}}, err))
        k.profile.push_back({p->GetID(), p->GetKurzbezeichnung(), p->GetFarbkennzeichen()});
    for (const Profil& p : k.profile)
        for (auto& v : T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(ws, {{"Profil", p.id}}, {{"Reihenfolge"}}, err))
            if (v->GetReihenfolge() > 0) k.varianten.push_back({p.id, v->GetID(), v->GetKurzBez(), v->GetReihenfolge()});
    for (auto& pg : T_RecordStore::SelectAs<T_Velmar_Preisgruppe>(ws, {{"Hersteller", gruppe->GetHersteller()}}, {}, err))
        k.preisgruppen[pg->GetID()] = *pg;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_Rabattgruppen>(ws, {{"Profilgruppe", profilgruppe}}, {}, err))
        k.rabattgruppen[r->GetID()] = *r;
    return !err.HasErrors();
}

bool Preise(IWorkSpace& ws, const Katalog& k, std::vector<T_Velmar_ProfPreisgruppen>& out, T_Error& err) {
    for (const Profil& p : k.profile)
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(ws, {{"Profil", p.id}}, {}, err)) out.push_back(*r);
    return !err.HasErrors();
}

}  // namespace

std::vector<ALU_Preisliste::Eintrag> Eintraege(IWorkSpace& ws, const T_ID& profilgruppe, int profilArt) {
    std::vector<ALU_Preisliste::Eintrag> out;
    Katalog k;
    T_Error err;
    std::vector<T_Velmar_ProfPreisgruppen> preise;
    if (!Laden(ws, profilgruppe, profilArt, k, err) || !Preise(ws, k, preise, err)) return out;
    std::map<T_ID, std::pair<int, int>> rang;  // variant → (profile position, variant order)
    std::map<T_ID, int> profilRang;
    for (size_t i = 0; i < k.profile.size(); ++i) profilRang[k.profile[i].id] = static_cast<int>(i);
    std::map<T_ID, T_LStringW> namen;
    for (const Profil& p : k.profile) namen[p.id] = p.kurz;
    for (const Variante& v : k.varianten) namen[v.id] = v.kurz, rang[v.id] = {profilRang[v.profil], v.reihenfolge};
    struct Zeile {
        int profil, variante;
        T_LStringW preisgruppe;
        ALU_Preisliste::Eintrag e;
    };
    std::vector<Zeile> zeilen;
    for (const auto& r : preise) {
        auto pg = k.preisgruppen.find(r.GetPreisgruppe());
        if (pg == k.preisgruppen.end()) continue;
        // Laden leaves out variants of order 0, so a price stored on one of them is not in rang
        // and is listed under the profile's own name, as is a price without a variant.
        const bool mitVariante = r.GetVariante().IsValid() && rang.count(r.GetVariante());
        ALU_Preisliste::Eintrag e;
        e.profil = namen[mitVariante ? r.GetVariante() : r.GetProfil()];
        e.preisgruppe = pg->second.GetKurzbezeichnung();
        e.farbkennung = pg->second.GetFarbkz();
        e.preis = r.GetPreis();
        auto rg = k.rabattgruppen.find(r.GetRabattgruppe());
        if (rg != k.rabattgruppen.end()) e.rabattgruppe = rg->second.GetKurzBez();
        // Variants in rang have an order above 0, so the 0 of a price on the profile itself sorts
        // it before them. The upper-case price group serves only the sorting.
        zeilen.push_back({profilRang[r.GetProfil()], mitVariante ? rang[r.GetVariante()].second : 0, e.preisgruppe.Upper(), e});
    }
    // Example: profile 0, variant 0, group B comes before profile 0, variant 1, group A, because
    // the group decides only within one variant; the colour code then separates equal short names.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        return std::tie(a.profil, a.variante, a.preisgruppe, a.e.farbkennung) < std::tie(b.profil, b.variante, b.preisgruppe, b.e.farbkennung);
    });
    for (auto& z : zeilen) out.push_back(std::move(z.e));
    return out;
}

bool Exportieren(IWorkSpace& ws, const T_ID& profilgruppe, int profilArt, const T_FileName& datei, int trennzeichen,
                 T_Error& err) {
    if (!ALU_Preisliste::Zeichen(trennzeichen)) {
        err.AddTailErrKey(L"ALU_MSG_PREISLISTE_TRENNZEICHEN");
        return false;
    }
    const std::string text = ALU_Preisliste::Schreiben(Eintraege(ws, profilgruppe, profilArt), trennzeichen);
    std::string why;
    if (!ALU_ReplaceFile(datei.Path(), text, why)) {
        err.AddTailErrKey(L"ALU_MSG_PREISLISTE_NICHT_SCHREIBBAR", datei.GetFullPath());
        return false;
    }
    return true;
}

// Does all the checking of the file here and leaves the writing to the returned job. nullopt
// without a reason in err means a null workspace; the other refusals add one.
std::optional<T_BackgroundJob> ImportJob(IWorkSpace* ws, const T_ID& profilgruppe, int profilArt, const T_FileName& datei,
                                         const ALU_Preisliste::Aufbau& aufbau, T_Error& err, std::shared_ptr<int> geschrieben) {
    if (!ws) return std::nullopt;
    std::ifstream in(datei.Path(), std::ios::binary);
    if (!in) {
        err.AddTailErrKey(L"ALU_MSG_PROFILPREISE_CSV_FILENOTEXISTS");
        return std::nullopt;
    }
    std::stringstream bytes;
    // An empty file sets the failbit of bytes here, but str() still gives an empty text, and Lesen
    // decides what that means.
    bytes << in.rdbuf();
    ALU_Preisliste::Gelesen g = ALU_Preisliste::Lesen(bytes.str(), aufbau);

    auto katalog = std::make_shared<Katalog>();
    Katalog& k = *katalog;
    if (!Laden(*ws, profilgruppe, profilArt, k, err)) return std::nullopt;
    // Names as the user writes them, without regard to case.
    struct Ziel {
        T_ID profil, variante;
    };
    std::unordered_map<T_LStringW, Ziel, T_LStringWHash> ziele;
    for (const Variante& v : k.varianten) {
        ziele[v.kurz.Upper()] = {v.profil, v.id};
    }
    // Entered after the variants, so where a profile and a variant share a short name, the name
    // means the profile.
    for (const Profil& p : k.profile) ziele[p.kurz.Upper()] = {p.id, T_ID()};
    std::unordered_map<T_LStringW, std::vector<const T_Velmar_Preisgruppe*>, T_LStringWHash> preisgruppen;
    // One upper-case name may stand for several price groups that differ in colour code, so each
    // name keeps a list. The pointers refer to the records inside k, not to copies.
    for (const auto& [id, pg] : k.preisgruppen) preisgruppen[pg.GetKurzbezeichnung().Upper()].push_back(&pg);
    std::unordered_map<T_LStringW, T_ID, T_LStringWHash> rabatte;
    for (const auto& [id, r] : k.rabattgruppen) rabatte[r.GetKurzBez().Upper()] = id;

    struct Aenderung {
        int zeile;
        Ziel ziel;
        const T_Velmar_Preisgruppe* preisgruppe;
        // Empty when the layout has no price column: a stored price stays, a new row gets 0.
        std::optional<double> preis;
        // Three cases: empty leaves the stored discount group, a default T_ID clears it, any other
        // id sets it.
        std::optional<T_ID> rabatt;
    };
    auto alle = std::make_shared<std::vector<Aenderung>>();
    std::vector<Aenderung>& aenderungen = *alle;
    std::vector<ALU_Preisliste::Fehler> fehler = g.fehler;
    std::map<std::tuple<T_ID, T_ID, T_ID>, int> gesehen;
    for (const ALU_Preisliste::Zeile& z : g.zeilen) {
        auto ziel = ziele.find(z.profil.Upper());
        if (ziel == ziele.end()) {
            fehler.push_back({z.zeile, L"ALU_MSG_PREISLISTE_PROFIL_UNBEKANNT"});
            continue;
        }
        // A short name is unique per colour code: the line's colour code decides; a line without
        // one (an older file) only names a short name that stands in one colour code.
        const T_Velmar_Preisgruppe* pg = nullptr;
        // Example: price group A exists in colour codes 1 and 2. A line with code 2 finds the
        // second, a line with code 3 finds none and is unknown, a line without a code is
        // ambiguous.
        bool mehrdeutig = false;
        if (auto it = preisgruppen.find(z.preisgruppe.Upper()); it != preisgruppen.end()) {
            if (z.farbkennung) {
                for (const auto* c : it->second)
                    if (c->GetFarbkz() == *z.farbkennung) pg = c;
            } else if (it->second.size() == 1) pg = it->second.front();
            else mehrdeutig = true;
        }
        if (!pg) {
            fehler.push_back({z.zeile, mehrdeutig ? L"ALU_MSG_PREISLISTE_PREISGRUPPE_MEHRDEUTIG" : L"ALU_MSG_PREISLISTE_PREISGRUPPE_UNBEKANNT"});
            continue;
        }
        std::optional<T_ID> rabatt;
        if (z.rabattgruppe) {
            if (z.rabattgruppe->empty()) rabatt = T_ID();
            else if (auto r = rabatte.find(z.rabattgruppe->Upper()); r != rabatte.end()) rabatt = r->second;
            else {
                fehler.push_back({z.zeile, L"ALU_MSG_PREISLISTE_RABATTGRUPPE_UNBEKANNT"});
                continue;
            }
        }
        // Stands after the look-ups, so a line refused for an unknown name does not make a later,
        // correct one count as a duplicate.
        if (!gesehen.emplace(std::tuple{ziel->second.profil, ziel->second.variante, pg->GetID()}, z.zeile).second) {
            fehler.push_back({z.zeile, L"ALU_MSG_PREISLISTE_DOPPELT"});
            continue;
        }
        aenderungen.push_back({z.zeile, ziel->second, pg, z.preis, rabatt});
    }
    if (!fehler.empty()) {
        std::stable_sort(fehler.begin(), fehler.end(), [](const auto& a, const auto& b) { return a.zeile < b.zeile; });
        err.AddTailErrKey(L"ALU_MSG_PREISLISTE_ABGELEHNT", datei.GetFullPath());
        for (const auto& f : fehler) err.AddTailErrKey(f.key, T_LStringW::Number(static_cast<long long>(f.zeile)));
        return std::nullopt;
    }

    // The stored prices, read inside the run's transaction; then the lines in slices, so the
    // progress moves and a cancel is asked between them.
    struct Stand {
        std::vector<T_Velmar_ProfPreisgruppen> preise;
        std::map<std::tuple<T_ID, T_ID, T_ID, int>, T_Velmar_ProfPreisgruppen*> vorhanden;
    };
    auto stand = std::make_shared<Stand>();
    if (!geschrieben) geschrieben = std::make_shared<int>(0);
    *geschrieben = 0;
    T_BackgroundJob job;
    job.titleKey = L"TST_PREISLISTE_IMPORT";
    job.parameterLines = {T_JobStep::Parameter(L"TST_DATEI", datei.GetFullPath())};
    // Preise has read all rows before the first address is taken, since a growing vector would
    // move them and leave the pointers in vorhanden dangling.
    job.prepare = [katalog, stand](T_JobStep& s) {
        if (!ALU_CheckWriteAccess(s.Errors()) || !Preise(s.WorkSpace(), *katalog, stand->preise, s.Errors())) return false;
        for (auto& p : stand->preise) stand->vorhanden[{p.GetProfil(), p.GetVariante(), p.GetPreisgruppe(), p.GetAusfArt()}] = &p;
        return true;
    };
    constexpr size_t kScheibe = 2000;
    // Example: 4500 lines give the slices 0 to 2000, 2000 to 4000 and 4000 to 4500, the end
    // excluded. Each is labelled with the file line of its first entry.
    for (size_t von = 0; von < aenderungen.size(); von += kScheibe) {
        const size_t bis = std::min(aenderungen.size(), von + kScheibe);
        job.items.push_back({T_LStringW::Number(static_cast<long long>(aenderungen[von].zeile)),
                             [alle, katalog, stand, von, bis, profilgruppe, geschrieben](T_JobStep& s) {
                                 IWorkSpace& w = s.WorkSpace();
                                 T_Error& e = s.Errors();
                                 int& n = *geschrieben;
                                 auto& vorhanden = stand->vorhanden;
                                 for (size_t i = von; i < bis; ++i) {
                                     const Aenderung& a = (*alle)[i];
                                     // The price group's colour code is part of the key, so a
                                     // stored row with another AusfArt is left alone and the line
                                     // inserts a new row.
                                     auto it = vorhanden.find({a.ziel.profil, a.ziel.variante, a.preisgruppe->GetID(), a.preisgruppe->GetFarbkz()});
                                     if (it != vorhanden.end()) {
                                         T_Velmar_ProfPreisgruppen& r = *it->second;
                                         bool anders = false;
                                         // Only a value that differs is set; a line that repeats
                                         // the stored price and discount group causes no update
                                         // and is not counted.
                                         if (a.preis && *a.preis != r.GetPreis()) r.SetPreis(*a.preis), anders = true;
                                         if (a.rabatt && *a.rabatt != r.GetRabattgruppe()) r.SetRabattgruppe(*a.rabatt), anders = true;
                                         if (anders && !T_RecordStore::Update(w, r, e)) return false;
                                         n += anders;
                                         continue;
                                     }
                                     // The new row is not entered in vorhanden: the duplicate
                                     // check lets each target through once, so no later line can
                                     // look for it.
                                     T_Velmar_ProfPreisgruppen neu;
                                     neu.SetProfil(a.ziel.profil);
                                     neu.SetProfilgruppe(profilgruppe);
                                     neu.SetVariante(a.ziel.variante);
                                     neu.SetPreisgruppe(a.preisgruppe->GetID());
                                     neu.SetAusfArt(a.preisgruppe->GetFarbkz());
                                     neu.SetPreis(a.preis.value_or(0.0));
                                     if (a.rabatt) neu.SetRabattgruppe(*a.rabatt);
                                     if (!T_RecordStore::Insert(w, neu, e)) return false;
                                     ++n;
                                 }
                                 return true;
                             }});
    }
    return job;
}

// Builds the job and runs it here. The rows are counted in a separate counter that reaches the
// caller only after success, so a failed or cancelled run reports 0.
bool Importieren(IWorkSpace* ws, const T_ID& profilgruppe, int profilArt, const T_FileName& datei,
                 const ALU_Preisliste::Aufbau& aufbau, T_Error& err, int* geschrieben) {
    if (geschrieben) *geschrieben = 0;
    auto n = std::make_shared<int>(0);
    auto job = ImportJob(ws, profilgruppe, profilArt, datei, aufbau, err, n);
    if (!job) return false;
    T_JobResult res;
    if (!T_BackgroundJobRunner::Run(std::move(*job), ws, &res)) {
        if (!res.cancelled) err.Append(res.errors);
        return false;
    }
    if (geschrieben) *geschrieben = *n;
    return true;
}

}  // namespace ALU_ProfilPreise
