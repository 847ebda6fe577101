/*
 * Builds background jobs that change the price rows of chosen profiles: copying prices or discount
 * groups from one price group to others, multiplying prices by a factor, or replacing the discount
 * group. Each function only assembles a job of a preparing step and items; rows are read and
 * written when the items run, through the work space of the job step. What the items need is
 * therefore captured by value or held in shared pointers. The jobs share one query for price rows,
 * in which a missing price group or colour code means no restriction.
 */
#include "platform/business/prices/PreisAenderung.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/runtime/Currency.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include <map>
#include <memory>

namespace ALU_PreisAenderung {
namespace {

using Preis = T_Velmar_ProfPreisgruppen;

// The price rows of every variant of a profile in one price group (none: in every group), of one
// colour code (none: of every one).
std::vector<std::unique_ptr<Preis>> GibListeProfilPreisGruppenVarianten(IWorkSpace& ws, const T_ID& profilgruppe, const T_ID& profil,
                                                                        const T_ID& preisgruppe, std::optional<int> farbkz,
                                                                        T_Error& err) {
    std::vector<T_FilterOf<Preis>> wo{{"Profilgruppe", profilgruppe}, {"Profil", profil}};
    // An invalid key drops the condition instead of matching nothing, so T_ID() selects the rows
    // of every price group. Callers rely on this for their "all groups" case.
    if (preisgruppe.IsValid()) wo.insert(wo.end(), {{"Preisgruppe", preisgruppe}});
    if (farbkz) wo.insert(wo.end(), {{"AusfArt", *farbkz}});
    return T_RecordStore::SelectAs<Preis>(ws, wo, {{"Preisgruppe"}, {"Variante"}}, err);
}

// The row of a variant among a profile's price rows of one price group; null when it has none.
Preis* GetProfilPreisGruppe_Variante(const std::vector<std::unique_ptr<Preis>>& zeilen, const T_ID& variante) {
    // Takes the first match. The pointer belongs to the vector and is valid only as long as the
    // vector keeps that row.
    for (const auto& z : zeilen)
        if (z->GetVariante() == variante) return z.get();
    return nullptr;
}

// One item per chosen profile, its short name as the item's text; a profile that is gone keeps
// an item that changes nothing.
template <class F> T_BackgroundJob ProProfil(IWorkSpace& ws, const wchar_t* titel, const T_Auswahl& a, F arbeit) {
    T_BackgroundJob job;
    job.titleKey = titel;
    job.prepare = [](T_JobStep& s) { return ALU_CheckWriteAccess(s.Errors()); };
    for (const T_ID& id : a.profile) {
        // The name is read while the job is being built, with an error object of its own, so a
        // failed read gives an item without text and does not stop the building.
        T_Error err;
        auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(ws, id, err);
        // Each item holds its own copy of the key and of the work, since both are used after this
        // function has returned.
        job.items.push_back({p ? p->GetKurzbezeichnung() : T_LStringW(),
                             [id, arbeit](T_JobStep& s) { return arbeit(s, id); }});
    }
    return job;
}

// The price group of that key; none when there is no such group.
std::unique_ptr<T_Velmar_Preisgruppe> GibPreisGruppe(IWorkSpace& ws, const T_ID& id, T_Error& err) {
    return T_RecordStore::LoadAs<T_Velmar_Preisgruppe>(ws, id, err);
}

// The short name of a price row's discount group (empty for none); names read once are kept in
// the cache.
T_LStringW GetRabattgruppeStringKey(IWorkSpace& ws, const Preis& zeile, std::map<T_ID, T_LStringW>& cache, T_Error& err) {
    if (!zeile.GetRabattgruppe().IsValid()) return T_LStringW();
    auto it = cache.find(zeile.GetRabattgruppe());
    if (it == cache.end()) {
        auto r = T_RecordStore::LoadAs<T_Velmar_Rabattgruppen>(ws, zeile.GetRabattgruppe(), err);
        // Leaves before the cache is filled, so a failed read is not remembered as an empty name.
        if (err.HasErrors()) return T_LStringW();
        // A key whose discount group no longer exists is kept with an empty name, and its rows
        // then compare like rows without a discount group.
        it = cache.emplace(zeile.GetRabattgruppe(), r ? r->GetKurzBez() : T_LStringW()).first;
    }
    return it->second;
}

}  // namespace

// Multiplies first and rounds the product once: 12.34 with factor 1.1 gives 13.574, and it is this
// value that is rounded to the wanted decimals.
double Runde(double preis, double faktor, int dezimalen) {
    T_Currency wert;
    wert.SetValue(preis * faktor);
    T_RunderAufNkStellen(dezimalen).Runde(wert);
    return wert.GetValue();
}

T_BackgroundJob Uebernahme(IWorkSpace& ws, const T_Auswahl& a, const T_ID& quelle, bool preis, bool rabatt) {
    // One copy of the selection, shared by the items; the caller's object may be gone when they
    // run.
    auto sa = std::make_shared<const T_Auswahl>(a);
    return ProProfil(ws, L"TST_PREISDATEN_UEBERNEHMEN", a, [sa, quelle, preis, rabatt](T_JobStep& s, const T_ID& profil) {
        const T_Auswahl& a = *sa;
        IWorkSpace& w = s.WorkSpace();
        T_Error& e = s.Errors();
        auto quellen = GibListeProfilPreisGruppenVarianten(w, a.profilgruppe, profil, quelle, a.farbkz, e);
        if (e.HasErrors()) return false;
        // An empty list of target groups copies nothing, unlike in Umrechnung, where an empty list
        // stands for every group.
        for (const T_ID& ziel : a.preisgruppen) {
            auto ziele = GibListeProfilPreisGruppenVarianten(w, a.profilgruppe, profil, ziel, a.farbkz, e);
            if (e.HasErrors()) return false;
            for (const auto& q : quellen) {
                Preis* z = GetProfilPreisGruppe_Variante(ziele, q->GetVariante());
                // Variants are paired by key. One that the target group lacks is passed over; no
                // row is added.
                if (!z) continue;
                bool anders = false;
                // Price and discount group are taken over independently. With only preis set, a
                // source of 50 with group A turns a target of 40 with group B into 50 with group
                // B. A row that already agrees is not written.
                if (preis && z->GetPreis() != q->GetPreis()) z->SetPreis(q->GetPreis()), anders = true;
                if (rabatt && z->GetRabattgruppe() != q->GetRabattgruppe()) z->SetRabattgruppe(q->GetRabattgruppe()), anders = true;
                if (anders && !T_RecordStore::Update(w, *z, e)) return false;
            }
        }
        return true;
    });
}

T_BackgroundJob Umrechnung(IWorkSpace& ws, const T_Auswahl& a, const T_Umrechnung& u) {
    // The discount groups' short names, read once by the first item.
    auto namen = std::make_shared<std::map<T_ID, T_LStringW>>();
    auto sa = std::make_shared<const T_Auswahl>(a);
    auto job = ProProfil(ws, L"TST_PREISE_UMRECHNEN", a, [sa, u, namen](T_JobStep& s, const T_ID& profil) {
        const T_Auswahl& a = *sa;
        IWorkSpace& w = s.WorkSpace();
        T_Error& e = s.Errors();
        auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(w, profil, e);
        if (e.HasErrors()) return false;
        // A profile deleted since the job was built counts as done, so the item does not fail.
        if (!p) return true;
        const int eigene = p->GetFarbkennzeichen();
        // With a particular colour code chosen, profiles whose own code differs are left out
        // altogether.
        if (a.farbkz != kAlleFarben && eigene != a.farbkz) return true;
        std::optional<int> farbe;
        // Makes a difference only when all colours are chosen, because otherwise the own code
        // already equals the chosen one. For a profile with code 2 and all colours, eigeneFarbe
        // limits the change to its rows of code 2; without it the rows of every code are changed.
        if (u.eigeneFarbe) farbe = eigene;
        else if (a.farbkz != kAlleFarben) farbe = a.farbkz;
        std::vector<T_ID> gruppen = a.preisgruppen;
        // The invalid key makes the loop run once with a query that has no price group condition.
        if (gruppen.empty()) gruppen.push_back(T_ID());  // every price group
        for (const T_ID& g : gruppen) {
            auto zeilen = GibListeProfilPreisGruppenVarianten(w, a.profilgruppe, profil, g, farbe, e);
            if (e.HasErrors()) return false;
            for (auto& z : zeilen) {
                if (!u.alleRabatte) {
                    const T_LStringW key = GetRabattgruppeStringKey(w, *z, *namen, e);
                    if (e.HasErrors()) return false;
                    // Rows are chosen by the short name of their discount group, compared exactly.
                    // An empty rabattKey thus picks the rows without a discount group.
                    if (key != u.rabattKey) continue;
                }
                // Zero stays zero under the factor, so the write is saved.
                if (z->GetPreis() == 0.0) continue;
                // Starts from the price now stored, so running the job twice applies the factor
                // twice: 100 with 1.1 becomes 110, then 121.
                z->SetPreis(Runde(z->GetPreis(), u.faktor, u.dezimalen));
                if (!T_RecordStore::Update(w, *z, e)) return false;
            }
        }
        return true;
    });
    job.parameterLines = {T_JobStep::Parameter(L"TST_FAKTOR", T_LStringW::Number(u.faktor, 4))};
    return job;
}

std::unique_ptr<T_Velmar_Rabattgruppen> GibRabattgruppeNachKurzbez(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez,
                                                                   T_Error& err) {
    // Takes the first hit. Null means either no such short name or a failed read; the caller tells
    // them apart by err.
    auto r = T_RecordStore::SelectAs<T_Velmar_Rabattgruppen>(ws, {{"Profilgruppe", profilgruppe}, {"KurzBez", kurzbez, T_Filter::SameShortName}},
                                                            {}, err);
    return r.empty() ? nullptr : std::move(r.front());
}

T_BackgroundJob RabattErsetzen(IWorkSpace& ws, const T_Auswahl& a, bool allePreisgruppen, const T_LStringW& rabattgruppe) {
    T_BackgroundJob job;
    job.titleKey = L"TST_RABATTGRUPPE_ERSETZEN";
    job.logName = L"VELMAR_rabatt_ersetzen";
    const wchar_t* farbe = a.farbkz == kAlleFarben ? L"TST_ALLE" : FarbkennzeichenKey(a.farbkz);
    job.parameterLines = {T_JobStep::Parameter(L"TST_FARBKENNZEICHEN", T_JobStep::Text(farbe))};
    // The discount group is found once, in the profile group, by its short name.
    auto neu = std::make_shared<T_ID>();
    // Has to run before the items: it fills the shared key that they compare with and write. If
    // the discount group is not found it returns false with the key unset.
    job.prepare = [a, rabattgruppe, neu](T_JobStep& s) {
        if (!ALU_CheckWriteAccess(s.Errors())) return false;
        auto r = GibRabattgruppeNachKurzbez(s.WorkSpace(), a.profilgruppe, rabattgruppe, s.Errors());
        if (!r) {
            // The "not found" message is added only when the read itself succeeded, so it does not
            // pile onto a read error.
            if (!s.Errors().HasErrors()) s.Errors().AddTailErrKey(L"SH_KURZBEZ_NOTFOUND");
            return false;
        }
        *neu = r->GetID();
        return true;
    };
    // A pass is one price group, or a single pass with an invalid key for all of them. Two groups
    // and three profiles give six items, ordered by group and then by profile.
    std::vector<T_ID> paesse = allePreisgruppen ? std::vector<T_ID>{T_ID()} : a.preisgruppen;
    std::vector<T_LStringW> kurz;
    // The short names are read once here and used again in every pass.
    for (const T_ID& id : a.profile) {
        T_Error err;
        auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(ws, id, err);
        kurz.push_back(p ? p->GetKurzbezeichnung() : T_LStringW());
    }
    for (const T_ID& pass : paesse) {
        T_LStringW gruppe = T_JobStep::Text(L"TST_ALLE");
        if (pass.IsValid()) {
            T_Error err;
            auto pg = GibPreisGruppe(ws, pass, err);
            gruppe = pg ? pg->GetKurzbezeichnung() + L"|" + pg->GetBezeichnung() : T_LStringW();
        }
        for (size_t i = 0; i < a.profile.size(); ++i) {
            const T_ID profil = a.profile[i];
            const T_LStringW name = kurz[i];
            // The first item of each pass writes the heading with price group and discount group,
            // so the messages that follow can be assigned to their group.
            const bool erster = i == 0;
            job.items.push_back({name, [pg = a.profilgruppe, farbkz = a.farbkz, pass, gruppe, rabattgruppe, neu, profil, name,
                                        erster](T_JobStep& s) {
                if (erster) {
                    s.Message(T_JobStep::Parameter(L"TST_PREISGRUPPE", gruppe));
                    s.Message(T_JobStep::Parameter(L"TST_RABATTGRUPPE", rabattgruppe));
                    s.Message(T_LStringW());
                }
                IWorkSpace& w = s.WorkSpace();
                T_Error& e = s.Errors();
                auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(w, profil, e);
                if (e.HasErrors()) return false;
                if (!p) return true;
                // A profile of another colour code is reported in the messages and its rows stay
                // unchanged; the item still returns true.
                if (farbkz != kAlleFarben && p->GetFarbkennzeichen() != farbkz) {
                    s.Error(T_JobStep::Text(L"TST_Profil") + L" " + name + T_JobStep::Text(L"TST_ANDERES_FARBKENNZEICHEN"));
                    return true;
                }
                std::optional<int> farbe;
                if (farbkz != kAlleFarben) farbe = farbkz;
                for (auto& z : GibListeProfilPreisGruppenVarianten(w, pg, profil, pass, farbe, e)) {
                    // Rows that already have the new discount group are not written again.
                    if (z->GetRabattgruppe() == *neu) continue;
                    z->SetRabattgruppe(*neu);
                    if (!T_RecordStore::Update(w, *z, e)) return false;
                }
                // Catches a failed read of the price rows, as the loop itself tests only the
                // updates.
                return !e.HasErrors();
            }});
        }
    }
    return job;
}

}  // namespace ALU_PreisAenderung
