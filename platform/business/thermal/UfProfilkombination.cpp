/*
 * Keeps the Uf profile combinations of a series: one head row per combination plus seven profile
 * lists that share one child table. Stored rows load into the parts held by m_parts and are copied
 * into m_listen for the editor; SetzeBlobWerte carries the edited lists back into the parts, and
 * must run before an insert or update if list edits are to be written. Insert and update both pass
 * through Schreiben, which checks the short name inside the write. The free functions in ALU_Uf
 * rebuild the search strings and order score from stored rows, and two of them are registered as
 * hooks for deletes made elsewhere.
 */
#include "platform/business/thermal/UfProfilkombination.h"
#include "platform/business/thermal/UfUebernahme.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <cmath>

namespace {

using K = T_Velmar_UfProfilkombination;
using P = T_Velmar_UfProfilkombinationProfile;

// Names the int32_t alternative outright, so the filter value's type does not hang on which
// conversion the compiler would pick for an int.
T_Value Int(int v) { return T_Value(std::in_place_type<int32_t>, v); }

// Another combination of the series and kind with that short name than eigene.
bool Vergeben(IWorkSpace& ws, const T_ID& serie, int kennung, const T_LStringW& kurzbez, const T_ID& eigene, T_Error& err) {
    // The name is trimmed here because callers may pass raw editor text; the match follows the
    // SameShortName rule, not plain equality.
    auto r = T_RecordStore::SelectAs<K>(ws, {{"Serie", serie}, {"Kennung", Int(kennung)}, {"Kurzbezeichnung", kurzbez.Trimmed(), T_Filter::SameShortName}},
                                        {}, err);
    // With a null eigene, as for a new combination or a copy, every stored row of that name counts
    // as a clash. For an update the row's own key is left out, so saving under an unchanged name
    // passes.
    return std::any_of(r.begin(), r.end(), [&](const auto& k) { return k->GetID() != eigene; });
}

// Like Vergeben, but puts the reason into err, ready for use as the check inside a write.
bool Vorhanden(IWorkSpace& ws, const T_ID& serie, int kennung, const T_LStringW& kurzbez, const T_ID& eigene, T_Error& err) {
    if (Vergeben(ws, serie, kennung, kurzbez, eigene, err)) {
        err.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN", kurzbez);
        return true;
    }
    // A failed query also answers true, so the caller stops instead of writing under a name that
    // could not be checked.
    return err.HasErrors();
}

// A combination with the lists it owns, as new rows in the series under the short name.
bool KopiereKombination(IWorkSpace& ws, const T_ID& quelle, const T_ID& gruppe, const T_ID& serie, const T_LStringW* kurzbez,
                        const T_LStringW* bezeichnung, T_ID& neu, T_Error& err) {
    // The collected set mixes the head with the rows it owns. The head is found by declaration and
    // key together, since a row of another declaration could carry the same key.
    T_RecordList rows;
    if (!ALU_CollectWithOwned(ws, K::StaticDef(), {quelle}, rows, err)) return false;
    T_Record* kopf = nullptr;
    for (auto& r : rows)
        if (&r->Def() == &K::StaticDef() && r->GetID() == quelle) kopf = r.get();
    if (!kopf) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // The collected rows are plain records of their declarations, not typed ones.
    kopf->Set(K::F_Serie, T_Value(serie));
    // Group and series are both replaced, so a copy into another series does not keep pointing at
    // the source's group.
    kopf->Set(K::F_Profilgruppe, T_Value(gruppe));
    // A null name or designation pointer keeps the source's text.
    if (kurzbez) kopf->Set(K::F_Kurzbezeichnung, T_Value(kurzbez->Trimmed()));
    if (bezeichnung) kopf->Set(K::F_Bezeichnung, T_Value(*bezeichnung));
    if (!ALU_InsertAsCopies(ws, rows, err)) return false;
    // kopf points into rows, so after the insert it is read for the key of the stored copy; rows
    // must stay alive and unchanged until here.
    neu = kopf->GetID();
    return true;
}

}  // namespace

// The marker tokens are fixed strings and not the translated texts that GetVariantenDatenByID
// shows, so stored search strings do not depend on the language.
T_LStringW ALU_Uf::Token(const T_ID& erste, const T_LStringW& kurzbez) {
    if (erste.GetValue() == kBeliebig) return L"ID(10)_Beliebig";
    if (erste.GetValue() == kOhne) return L"ID(20)_Ohne";
    return kurzbez;
}

int ALU_Uf::Beitrag(const T_ID& erste, int gewicht) {
    if (erste.GetValue() == kBeliebig) return 0;
    if (erste.GetValue() == kOhne) return 1;
    return gewicht;
}

namespace {
// The search strings of a stored combination made again from its stored rows into neu, with the
// order score they give; a list the kind does not use (no rows, no string) is left.
bool SuchStringsAusZeilen(IWorkSpace& ws, const K& k, K& neu, int& reihenfolge, T_Error& err) {
    using namespace ALU_Uf;
    // The score is summed over all lists, so it starts from zero whatever the caller passes in.
    reihenfolge = 0;
    for (int l = 0; l < kListen; ++l) {
        // Sorted by position, because the token order and the choice of the last row for the score
        // both depend on it.
        auto rows = T_RecordStore::SelectAs<P>(ws, {{P::F_Kombination, k.GetID()}, {P::F_Liste, Int(l)}}, {{P::F_Position}}, err);
        if (err.HasErrors()) return false;
        // A list without rows but with an old string is not skipped: its string becomes the lone
        // opening bar.
        if (rows.empty() && SuchString(k, l).empty()) continue;
        // One bar opens the string and one follows each token, so every token stands between bars.
        // An any row followed by the variant AB gives "|ID(10)_Beliebig|AB|".
        T_LStringW such = L"|";
        for (const auto& p : rows) {
            T_LStringW kurz;
            // Marker rows have no variant behind them, so nothing is loaded and Token supplies
            // their text.
            if (p->GetID1().GetValue() != kBeliebig && p->GetID1().GetValue() != kOhne) {
                auto v = T_RecordStore::LoadAs<T_Velmar_ProfilVarianten>(ws, p->GetID2(), err);
                if (err.HasErrors()) return false;
                // The name counts only if the variant still belongs to the row's profile.
                // Otherwise the token stays empty, which shows as two bars in a row.
                if (v && v->GetProfil() == p->GetID1()) kurz = v->GetKurzBez();
            }
            such += Token(p->GetID1(), kurz) + L"|";
        }
        // Only the last row of a list scores. Left1 ending in a variant gives 10, Right1 ending in
        // none gives 1 and Right2 ending in any gives 0, so together 11.
        if (!rows.empty()) reihenfolge += Beitrag(rows.back()->GetID1(), Gewicht(l));
        SetzeSuchString(neu, l, such);
    }
    return true;
}

// Compares every declared field, so callers can skip an update that would change nothing.
bool Anders(const K& a, const K& b) {
    for (int f = 0; f < a.GetFieldCount(); ++f)
        if (!(a.Get(f) == b.Get(f))) return true;
    return false;
}

// Whether a search string names the any or the none entry: as SQL's LIKE '%beliebig%' or
// '%ohne%' would find it, whatever the case.
bool NenntBeliebigOderOhne(const T_LStringW& such) {
    // Works on a lowered copy. It is a plain substring test, so the current tokens match as well
    // as older spellings, and so does a variant whose short name contains one of the words.
    T_LStringW klein(such);
    klein.MakeLower();
    return klein.find(L"beliebig") != T_LStringW::npos || klein.find(L"ohne") != T_LStringW::npos;
}
}  // namespace

bool ALU_Uf::SuchStringsNeu(IWorkSpace& ws, const T_ID& kombination, T_Error& err) {
    auto k = T_RecordStore::LoadAs<K>(ws, kombination, err);
    // A combination that no longer exists is no failure: there is nothing to rebuild, so the
    // answer is true unless the load itself reported an error.
    if (!k) return !err.HasErrors();
    // Starting from a full copy keeps every field that is not rebuilt, including the strings of
    // skipped lists.
    K neu = *k;
    int reihenfolge = 0;
    if (!SuchStringsAusZeilen(ws, *k, neu, reihenfolge, err)) return false;
    neu.SetReihenfolge(reihenfolge);
    // Equal records end here with true and no write.
    return !Anders(neu, *k) || T_RecordStore::Update(ws, neu, err);
}

bool ALU_Uf::SuchStringsBeliebigOhneNeu(IWorkSpace& ws, T_Error& err) {
    // No filter: combinations of every series and kind are looked at.
    auto alle = T_RecordStore::SelectAs<K>(ws, {}, {}, err);
    if (err.HasErrors()) return false;
    for (const auto& k : alle) {
        bool nennt = false;
        // Stops at the first list that names a marker; combinations without one are passed over
        // before any of their profile rows are read.
        for (int l = 0; l < kListen && !nennt; ++l) nennt = NenntBeliebigOderOhne(SuchString(*k, l));
        if (!nennt) continue;
        K neu = *k;
        // The helper needs a place for the score, but the value is dropped: geschrieben keeps the
        // stored order score.
        int reihenfolge = 0;
        if (!SuchStringsAusZeilen(ws, *k, neu, reihenfolge, err)) return false;
        // Only the strings that name them change; a variant's stale name elsewhere stays.
        K geschrieben = *k;
        for (int l = 0; l < kListen; ++l)
            if (NenntBeliebigOderOhne(SuchString(*k, l))) SetzeSuchString(geschrieben, l, SuchString(neu, l));
        // Strings already in the current form match the test above too; this comparison keeps them
        // from being written again.
        if (Anders(geschrieben, *k) && !T_RecordStore::Update(ws, geschrieben, err)) return false;
    }
    return true;
}

// The return value tells whether the check worked, mit holds the answer. The loop ends with the
// first list that would be emptied.
bool ALU_Uf::GehtMit(IWorkSpace& ws, const T_ID& kombination, const T_ALU_Geht& geht, bool& mit, T_Error& err) {
    mit = false;
    for (int l = 0; l < kListen && !mit; ++l) {
        auto rows = T_RecordStore::SelectAs<P>(ws, {{P::F_Kombination, kombination}, {P::F_Liste, Int(l)}}, {}, err);
        if (err.HasErrors()) return false;
        // The test for rows is needed because all_of is true for an empty range; without it any
        // combination with an unused list would be deleted. If two of three rows go, the
        // combination stays.
        mit = !rows.empty() && std::all_of(rows.begin(), rows.end(), [&](const auto& p) { return geht(P::StaticDef(), p->GetID()); });
    }
    return true;
}

namespace {
// A delete that takes profile rows of a combination that stays leaves its texts matching them.
[[maybe_unused]] const bool kSuchStringsFolgen = ALU_RegisterNachfuehren(K::StaticDef(), &ALU_Uf::SuchStringsNeu);
// A combination whose profile list a delete empties goes with it: the Uf value was found for those
// profiles, and a list without rows is one the editor cannot save.
[[maybe_unused]] const bool kLeereListeGehtMit = ALU_RegisterMitgehen(K::StaticDef(), &ALU_Uf::GehtMit);
}  // namespace

// m_kopf is declared before m_parts, so it is already constructed when m_parts receives it.
T_Pac_Model_ALU_UfProfilkombination::T_Pac_Model_ALU_UfProfilkombination(IWorkSpace* ws) : T_Model_Basis(ws), m_parts(m_kopf) {
    for (int l = 0; l < ALU_Uf::kListen; ++l) {
        // All seven lists live in the same table; the fixed filter on the list number keeps each
        // part to its own rows, ordered by position.
        m_teile[l] = std::make_unique<T_ChildPart<P>>(P::F_Kombination, P::F_Position, 0,
                                                      std::vector<T_FilterOf<P>>{{P::F_Liste, Int(l)}});
        m_parts.Add(*m_teile[l]);
    }
}

// Leaves m_neu alone, so each caller has to set it.
void T_Pac_Model_ALU_UfProfilkombination::Neu() {
    m_parts.Clear();
    for (auto& l : m_listen) l.RemoveAll();
    m_errors.Clear();
}

// Makes the editor's copies match the parts. Edits in m_listen that were not taken over by
// SetzeBlobWerte are lost here.
void T_Pac_Model_ALU_UfProfilkombination::ListenAusTeilen() {
    for (int l = 0; l < ALU_Uf::kListen; ++l) {
        m_listen[l].RemoveAll();
        for (int i = 0; i < m_teile[l]->Count(); ++i) m_listen[l].AddTail(*m_teile[l]->At(i));
    }
}

bool T_Pac_Model_ALU_UfProfilkombination::CreateUfProfilkombination(const T_ID& gruppe, const T_ID& serie) {
    Neu();
    K& k = m_kopf.Rec();
    k.SetProfilgruppe(gruppe);
    k.SetSerie(serie);
    // Taken after group and series are set, so that RefreshData returns to a blank combination
    // that still has them.
    m_parts.TakeSnapshot();
    m_neu = true;
    // The blank combination is set up even when the answer is false.
    return serie.IsValid();
}

bool T_Pac_Model_ALU_UfProfilkombination::LoadUfProfilkombination(const T_ID& id) {
    Neu();
    // Set before the load, so after a failed one the model does not count as holding a new
    // combination.
    m_neu = false;
    if (!m_ws || !m_parts.Load(m_ws, id, m_errors)) {
        m_parts.Clear();
        return false;
    }
    ListenAusTeilen();
    return true;
}

T_ID T_Pac_Model_ALU_UfProfilkombination::GetAktiveProfilgruppe() const {
    return m_ctxGruppe.IsValid() ? m_ctxGruppe : m_kopf.Rec().GetProfilgruppe();
}

T_LStringW T_Pac_Model_ALU_UfProfilkombination::GibAktiveProfilgruppe_Bez() const {
    if (!m_ws) return {};
    T_Error err;
    auto g = T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(*m_ws, GetAktiveProfilgruppe(), err);
    return g ? g->GetKurzbezeichnung() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_UfProfilkombination::GetSuchString(int liste) const { return ALU_Uf::SuchString(m_kopf.Rec(), liste); }

// Maps the list number to its own field; an unknown number reads as empty, and SetzeSuchString
// ignores it.
T_LStringW ALU_Uf::SuchString(const T_Velmar_UfProfilkombination& k, int liste) {
    switch (liste) {
    case ALU_Uf::Left1: return k.GetSuchString_Left1();
    case ALU_Uf::Left2: return k.GetSuchString_Left2();
    case ALU_Uf::Left3: return k.GetSuchString_Left3();
    case ALU_Uf::Right1: return k.GetSuchString_Right1();
    case ALU_Uf::Right2: return k.GetSuchString_Right2();
    case ALU_Uf::Right3: return k.GetSuchString_Right3();
    case ALU_Uf::Right4: return k.GetSuchString_Right4();
    default: return {};
    }
}

void T_Pac_Model_ALU_UfProfilkombination::SetSuchString(int liste, const T_LStringW& s) { ALU_Uf::SetzeSuchString(m_kopf.Rec(), liste, s); }

void ALU_Uf::SetzeSuchString(T_Velmar_UfProfilkombination& k, int liste, const T_LStringW& s) {
    switch (liste) {
    case ALU_Uf::Left1: k.SetSuchString_Left1(s); break;
    case ALU_Uf::Left2: k.SetSuchString_Left2(s); break;
    case ALU_Uf::Left3: k.SetSuchString_Left3(s); break;
    case ALU_Uf::Right1: k.SetSuchString_Right1(s); break;
    case ALU_Uf::Right2: k.SetSuchString_Right2(s); break;
    case ALU_Uf::Right3: k.SetSuchString_Right3(s); break;
    case ALU_Uf::Right4: k.SetSuchString_Right4(s); break;
    default: break;
    }
}

T_Velmar_UfProfilkombinationProfileListe* T_Pac_Model_ALU_UfProfilkombination::GetUfProfilkombinationProfileListe(int liste) {
    // The pointer leads into the model's own array. Its contents are replaced by the next load,
    // restore or successful write.
    return liste >= 0 && liste < ALU_Uf::kListen ? &m_listen[liste] : nullptr;
}

// Rebuilds each part in the order of the editor's list, matching old rows by profile and variant
// key. With stored rows A, B and an edited list B, C, B, the first B keeps its old row, C and the
// second B become new rows, and A is no longer in the part.
void T_Pac_Model_ALU_UfProfilkombination::SetzeBlobWerte() {
    for (int l = 0; l < ALU_Uf::kListen; ++l) {
        // A variant the list held before keeps its row (key and all): only what changed is written.
        std::vector<P> vorher;
        // Copied out first, because the part is emptied before it is refilled.
        for (int i = 0; i < m_teile[l]->Count(); ++i) vorher.push_back(*m_teile[l]->At(i));
        // Marks old rows already handed out, so that a variant listed twice does not claim the
        // same key twice.
        std::vector<bool> vergeben(vorher.size(), false);
        m_teile[l]->RemoveAll();
        for (P p : m_listen[l]) {
            size_t i = 0;
            while (i < vorher.size() && (vergeben[i] || vorher[i].GetID1() != p.GetID1() || vorher[i].GetID2() != p.GetID2())) ++i;
            if (i < vorher.size()) {
                vergeben[i] = true;
                // The whole old row replaces the editor's, so any other field changed on the list
                // entry is not taken over.
                p = vorher[i];
            } else {
                // An empty key marks the row as new, even if the editor's entry was copied from a
                // stored one.
                p.SetID(T_ID());
            }
            // Set on both paths, since the list number is what the part's filter finds the row by
            // on the next load.
            p.SetListe(l);
            m_teile[l]->Append(std::move(p));
        }
    }
}

bool T_Pac_Model_ALU_UfProfilkombination::UfProfilkombinationVorhanden(const T_LStringW& kurzbez, int kennung) const {
    if (!m_ws) return false;
    T_Error err;
    // Asks about the context's series, whereas the check in Schreiben uses the series stored in
    // the record.
    const T_ID serie = m_ctxSerie.IsValid() ? m_ctxSerie : m_kopf.Rec().GetSerie();
    return Vergeben(*m_ws, serie, kennung, kurzbez, m_neu ? T_ID() : m_kopf.Rec().GetID(), err);
}

bool T_Pac_Model_ALU_UfProfilkombination::Schreiben(bool neu) {
    m_errors.Clear();
    if (!m_ws) return false;
    // Insert needs a new combination and update a stored one. After a successful insert m_neu is
    // false, so a second insert of the same state is refused.
    if (neu != m_neu) {
        m_errors.AddTailErrKey(neu ? L"ALU_MSG_DATENSATZ_GEAENDERT" : L"TDI32_RECORD_NOT_FOUND", m_kopf.Rec().GetKurzbezeichnung());
        return false;
    }
    K& k = m_kopf.Rec();
    // Trimmed in the record itself, so the name checked is exactly the name stored.
    k.SetKurzbezeichnung(k.GetKurzbezeichnung().Trimmed());
    if (k.GetSerie().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Reads the record when it is called, not when it is defined, so on an insert it sees the head
    // after its key was dropped.
    auto eindeutig = [this](IWorkSpace& w, T_Error& e) {
        const K& r = m_kopf.Rec();
        return !Vorhanden(w, r.GetSerie(), r.GetKennung(), r.GetKurzbezeichnung(), r.GetID(), e);
    };
    // Kept so that a failed insert can give the head its former key back.
    const T_ID vorher = k.GetID();
    if (neu) {
        // Every row new, the root included, with the uniqueness checked in the same transaction.
        m_kopf.ForgetKeys();
        for (auto& t : m_teile) t->ForgetKeys();
    }
    const bool ok = m_parts.Write(m_ws, k, {}, true, m_errors, eindeutig);
    if (!ok && neu) k.SetID(vorher);
    if (ok) {
        m_neu = false;
        // The lists are copied again so that their rows match the written parts, keys included.
        ListenAusTeilen();
    }
    return ok;
}

bool T_Pac_Model_ALU_UfProfilkombination::InsertUfProfilkombination() { return Schreiben(true); }
bool T_Pac_Model_ALU_UfProfilkombination::UpdateUfProfilkombination() { return Schreiben(false); }

// m_parts knows nothing of m_listen, so the editor's copies must be refilled after the restore.
void T_Pac_Model_ALU_UfProfilkombination::RefreshData() {
    m_parts.Restore();
    ListenAusTeilen();
}

bool T_Pac_Model_ALU_UfProfilkombination::ReloadData() {
    // A combination not yet stored has nothing to read back; it stays as edited and this counts as
    // success.
    if (m_neu) return true;
    return LoadUfProfilkombination(m_kopf.Rec().GetID());
}

bool T_Pac_Model_ALU_UfProfilkombination::DeleteUfProfilkombination(const T_ID& id) {
    m_errors.Clear();
    return m_ws && m_parts.Delete(m_ws, id, m_errors);
}

bool T_Pac_Model_ALU_UfProfilkombination::Duplicat_UfProfilkombination(const T_ID& quelle, const T_LStringW& kurzbez,
                                                                     const T_LStringW& bezeichnung) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    T_ID neu;
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        auto q = T_RecordStore::LoadAs<K>(w, quelle, e);
        if (!q) {
            if (!e.HasErrors()) e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        // Without a context the copy lands in the source's own group and series.
        const T_ID gruppe = m_ctxGruppe.IsValid() ? m_ctxGruppe : q->GetProfilgruppe();
        const T_ID serie = m_ctxSerie.IsValid() ? m_ctxSerie : q->GetSerie();
        if (kurzbez.Trimmed().empty()) {
            e.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
            return false;
        }
        // No key is excluded, so the source counts too: a copy within the same series needs a
        // different short name. The kind checked is the source's, which the copy keeps.
        if (Vorhanden(w, serie, q->GetKennung(), kurzbez, T_ID(), e)) return false;
        return KopiereKombination(w, quelle, gruppe, serie, &kurzbez, &bezeichnung, neu, e);
    });
    if (!ok) return false;
    // Loaded only after the transaction succeeded; a failed copy leaves the combination worked on
    // untouched.
    return LoadUfProfilkombination(neu);
}

bool T_Pac_Model_ALU_UfProfilkombination::UfProfilkombinationenUebernehmen(const T_ID& zielGruppe, const T_ID& zielSerie,
                                                                          const T_LStringW& quellSerieKurzbez, const T_ID& quellSerie,
                                                                          int kennung) {
    // The take-over is the one job the dialog runs too.
    m_errors.Clear();
    return ALU_UfUebernahme::Uebernehmen(m_ws, K::StaticDef(), zielGruppe, zielSerie, quellSerieKurzbez, quellSerie, kennung, m_errors);
}

bool T_Pac_Model_ALU_UfProfilkombination::UpgradeSuchstringsLikeBeliebigOrOhne() {
    m_errors.Clear();
    // Access is checked before the transaction opens; the rebuilding of all combinations then runs
    // in a single one.
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    return ALU_InTransaction(*m_ws, m_errors, [](IWorkSpace& w, T_Error& e) { return ALU_Uf::SuchStringsBeliebigOhneNeu(w, e); });
}

std::unique_ptr<T_VelmarBO_UfProfilkombinationListe> T_Pac_Model_ALU_UfProfilkombination::GibListeUfProfilkombinationListe(const T_ID& serie,
                                                                                                                int kennung) const {
    if (!m_ws) return nullptr;
    T_Error err;
    auto l = std::make_unique<T_VelmarBO_UfProfilkombinationListe>(
        T_VelmarBO_UfProfilkombination::Select(*m_ws, {{"Serie", serie}, {"Kennung", Int(kennung)}}, {{"Kurzbezeichnung"}}, err));
    // Null means the query failed; a series without combinations gives an empty list.
    if (err.HasErrors()) return nullptr;
    return l;
}

bool T_Pac_Model_ALU_UfProfilkombination::GetListeComboVerglasungskennung(T_ListItemList& out) const {
    if (!m_ws) return false;
    T_Error err;
    for (auto& k : T_RecordStore::SelectAs<T_Velmar_TextVerglasungskennung>(*m_ws, {{"Profilgruppe", GetAktiveProfilgruppe()}}, {{"Nummer"}}, err)) {
        // Code and text are joined with a blank, and a missing one leaves no stray blank: "A" and
        // "Text" give "A Text", an empty code gives "Text".
        T_LStringW text = k->GetKennung();
        if (!k->GetText().empty()) text = text.empty() ? k->GetText() : text + L" " + k->GetText();
        // The row carries the number as its value and no key, as the combination stores glazing
        // codes as numbers.
        out.emplace_back(std::vector<T_LStringW>{text}, T_ListItemData{T_ID(), k->GetNummer()});
    }
    return !err.HasErrors();
}

bool T_Pac_Model_ALU_UfProfilkombination::GetListeComboDichtungsSysteme(T_ListItemList& out) const {
    if (!m_ws) return false;
    T_Error err;
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SystemeAllg>(*m_ws, {{"Profilgruppe", GetAktiveProfilgruppe()}, {"Art", Int(1)}},
                                                                {{"Kurzbezeichnung"}}, err))
        out.emplace_back(std::vector<T_LStringW>{s->GetKurzbezeichnung(), s->GetBezeichnung()}, T_ListItemData{s->GetID()});
    return !err.HasErrors();
}

bool T_Pac_Model_ALU_UfProfilkombination::GetVariantenIDByKurzbzeichnung(const T_ID& gruppe, const T_LStringW& profil, const T_LStringW& variante,
                                                                        T_ID& erste, T_ID& zweite) const {
    // Cleared first, so a false answer leaves both keys empty and never just the profile's.
    erste = T_ID();
    zweite = T_ID();
    if (!m_ws || profil.Trimmed().empty() || variante.Trimmed().empty()) return false;
    T_Error err;
    auto p = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(
        *m_ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", profil.Trimmed(), T_Filter::SameShortName}}, {}, err);
    if (p.empty()) return false;
    // The variant is searched only within the profile found, so equal variant names under other
    // profiles do not interfere.
    auto v = T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(
        *m_ws, {{"Profil", p.front()->GetID()}, {"KurzBez", variante.Trimmed(), T_Filter::SameShortName}}, {}, err);
    if (v.empty()) return false;
    erste = p.front()->GetID();
    zweite = v.front()->GetID();
    return true;
}

bool T_Pac_Model_ALU_UfProfilkombination::GetVariantenDatenByID(const T_ID& erste, const T_ID& zweite, T_LStringW& kurzbez,
                                                               T_LStringW& bezeichnung) const {
    kurzbez.clear();
    bezeichnung.clear();
    // Markers are answered before the workspace is needed. These are display texts and must not go
    // into search strings, which use Token.
    if (erste.GetValue() == ALU_Uf::kBeliebig || erste.GetValue() == ALU_Uf::kOhne) {
        kurzbez = TGetResource().GetText(erste.GetValue() == ALU_Uf::kBeliebig ? L"ALU_BELIEBIG" : L"ALU_OHNE");
        return true;
    }
    if (!m_ws) return false;
    T_Error err;
    auto v = T_RecordStore::LoadAs<T_Velmar_ProfilVarianten>(*m_ws, zweite, err);
    // Both keys have to fit together: a variant that belongs to another profile is treated as not
    // found.
    if (!v || v->GetProfil() != erste) return false;
    kurzbez = v->GetKurzBez();
    bezeichnung = v->GetBezeichnung();
    return true;
}

bool T_Pac_Model_ALU_UfProfilkombination::GetIDForSelektItems(T_UfProfilkombination_ListItemDataListe& out, T_ListView* liste) const {
    if (!liste) return false;
    // Tells whether a usable row was added. out is appended to and not cleared, so entries from
    // before the call remain.
    bool eine = false;
    for (int row : liste->GetSelection()) {
        // Selected indexes outside the current rows are skipped, as are rows whose object is of
        // another type.
        if (row < 0 || row >= liste->GetRowCount()) continue;
        const T_ListItem& item = liste->GetRow(row);
        auto* d = dynamic_cast<const T_UfProfilkombination_ListItemData*>(item.object.get());
        if (!d) continue;
        out.push_back(*d);
        eine = true;
    }
    return eine;
}

void T_Pac_Model_ALU_UfProfilkombination::EntferneItemAusListe(const T_UfProfilkombination_ListItemData& data, T_ListView* liste) const {
    if (!liste) return;
    for (int row = 0; row < liste->GetRowCount(); ++row) {
        auto* d = dynamic_cast<const T_UfProfilkombination_ListItemData*>(liste->GetRow(row).object.get());
        if (d && *d == data) {
            // Returns at once, since removing a row shifts the indexes after it; further rows with
            // equal data stay.
            liste->RemoveRow(row);
            return;
        }
    }
}
