/*
 * Lists, loads and writes the corner-connection texts of a profile group: main profiles by running
 * number, glazing beads and seals by kind and reference. Lists and loads go through the catalogue
 * functions, so a main-profile kind without a stored row still appears with its defaults. Editing
 * is load, change in memory, then update; both update methods check write access first and refuse
 * when nothing is loaded. They write a copy inside a transaction, and the loaded item takes that
 * copy over only on success.
 */
#include "platform/business/connectors/EckVbTexte.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/widgets/Resource.h"

namespace {
// Hauptprofile takes a pointer to a function of this signature, so &Text selects this overload
// there; the other one serves keys put together at run time.
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }
// Index 2 reads the text ALU_REDGLASEINSTAND_2. Callers keep the index within 0 to
// kRedGlasEinstaende - 1.
T_LStringW RedGlasEinstandText(int i) { return Text(L"ALU_REDGLASEINSTAND_" + T_LStringW::Number(static_cast<long long>(i))); }
}  // namespace

// ======== main profiles

T_Pac_Model_ALU_EckVbHauptprofil::T_Pac_Model_ALU_EckVbHauptprofil(T_Pac_Basis*, T_Uc_Basis* uc)
    : T_Pac_Model_ALU_TextTabelle(uc ? uc->GetWorkSpace() : nullptr) {}

void T_Pac_Model_ALU_EckVbHauptprofil::GibListeEckverbindungen(T_ListItemList& rows) {
    rows.clear();
    T_Error err;
    auto liste = ALU_EckVb::Hauptprofile(m_ws, GetProfilGrID(), &Text, err);
    for (const auto& bo : *liste) {
        const T_Velmar_TexteEckVbHauptprofil& r = bo->GetRecord();
        const int n = ALU_EckVb::Nummer(r);
        const int e = r.GetRedGlasEinstand();
        // An inset outside 0-3 still gives a row, with an empty fourth column and picture -1.
        T_ListItem row({Text(ALU_EckVb::TextKey(n)), r.GetBezugkennung(), r.GetBezeichnung(),
                        e >= 0 && e < kRedGlasEinstaende ? RedGlasEinstandText(e) : T_LStringW()});
        // Rows of no known kind can share the number 0, and a kind not stored yet has no key of
        // its own; number and key together identify a row.
        row.data.value = n;
        row.data.id = r.GetID();
        row.picture = e >= 0 && e < kRedGlasEinstaende ? e : -1;
        rows.push_back(std::move(row));
    }
}

void T_Pac_Model_ALU_EckVbHauptprofil::GetComboTexte(T_ListItemList& rows) const {
    rows.clear();
    for (int i = 0; i < kRedGlasEinstaende; ++i) {
        T_ListItem row({RedGlasEinstandText(i)});
        // The index is the stored inset value itself, so the order of the entries must not change.
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
}

bool T_Pac_Model_ALU_EckVbHauptprofil::GetEckverbindungen() {
    // Cleared ahead of the checks, so that after a failed load UpdateEckverbindungen refuses
    // instead of writing the kind loaded before.
    m_geladen = false;
    m_item = T_Velmar_TexteEckVbHauptprofil();
    if (m_lfdNr < 0 || m_lfdNr > ALU_EckVb::kGroessteNummer || GetProfilGrID().IsNull() || !m_ws) return false;
    T_Error err;
    auto liste = ALU_EckVb::Hauptprofile(m_ws, GetProfilGrID(), &Text, err);
    // Numbers 1-23 are in the list for every valid group, stored or not. 0 and 24 match only a
    // stored row of no known kind, the first by reference code.
    for (const auto& bo : *liste)
        if (ALU_EckVb::Nummer(bo->GetRecord()) == m_lfdNr) {
            m_item = bo->GetRecord();
            // This snapshot is what UpdateEckverbindungen compares with to recognise a kind
            // confirmed unchanged.
            m_gelesen = m_item;
            m_geladen = true;
            return true;
        }
    return false;
}

T_LStringW T_Pac_Model_ALU_EckVbHauptprofil::GetBezugBezeichnung() const { return Text(ALU_EckVb::TextKey(ALU_EckVb::Nummer(m_item))); }

// Only these two fields are taken over: key, group, running number and reference code stay as
// loaded, so the record passed in cannot redirect the later write. Nothing is stored here.
void T_Pac_Model_ALU_EckVbHauptprofil::UpdateModelEckverbindungen(const T_Velmar_TexteEckVbHauptprofil& rec) {
    m_item.SetBezeichnung(rec.GetBezeichnung());
    m_item.SetRedGlasEinstand(rec.GetRedGlasEinstand());
}

bool T_Pac_Model_ALU_EckVbHauptprofil::UpdateEckverbindungen(T_Error& err) {
    if (!MayWrite(GetProfilGrID(), err)) return false;
    if (!m_geladen) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // 0-3 pass; a 4 is refused before a transaction is opened.
    if (m_item.GetRedGlasEinstand() < 0 || m_item.GetRedGlasEinstand() >= kRedGlasEinstaende) {
        err.AddTailErrKey(L"ALU_MSG_REDGLASEINSTAND_UNGUELTIG");
        return false;
    }
    // A kind without a stored row shows its default text in the user's language: confirmed as
    // shown it stays without a row, so every language keeps showing its own text.
    if (m_item.GetID().IsNull() && m_item == m_gelesen) return true;
    // Work on a copy: if the transaction fails, m_item keeps the user's input and its old key, and
    // the update can be tried again.
    T_Velmar_TexteEckVbHauptprofil neu = m_item;
    neu.SetProfilgruppe(GetProfilGrID());
    if (neu.GetLfdNr() == 0) neu.SetLfdNr(ALU_EckVb::Nummer(neu));
    const bool ok = ALU_InTransaction(*m_ws, err, [&neu](IWorkSpace& w, T_Error& e) { return ALU_Parts::Upsert(w, neu, e); });
    if (ok) m_item = m_gelesen = neu;
    return ok;
}

// ======== glazing beads and seals

T_Pac_Model_ALU_EckVbGlasleistenDichtungen::T_Pac_Model_ALU_EckVbGlasleistenDichtungen(T_Pac_Basis*, T_Uc_Basis* uc)
    : T_Pac_Model_ALU_TextTabelle(uc ? uc->GetWorkSpace() : nullptr) {}

// Null means no active group or no workspace; a group without rows gives an empty list instead.
std::unique_ptr<T_ListItemList> T_Pac_Model_ALU_EckVbGlasleistenDichtungen::Zeilen(int art) {
    const T_ID gruppe = GetAktiveProfilgruppe();
    if (gruppe.IsNull() || !m_ws) return nullptr;
    T_Error err;
    auto rows = std::make_unique<T_ListItemList>();
    // The rows of older files that name no kind are the seal systems' codes: they show with
    // the seals, without a reference (not editable here).
    for (const auto& bo : ALU_EckVb::GlasleistenDichtungen(m_ws, gruppe, art, art == ALU_EckVb::kDichtung, err)) {
        const T_Velmar_TextEckVbGlasleistenDichtungen& r = bo->GetRecord();
        T_ListItem row({r.GetBezugAsText(), r.GetKurzBez(), r.GetBezeichnung()});
        // -1 marks a row that cannot be loaded for editing, because ReloadData turns down negative
        // references.
        row.data.value = r.GetArt() == art ? r.GetBezug() : -1;
        row.data.id = r.GetID();
        rows->push_back(std::move(row));
    }
    return rows;
}

std::unique_ptr<T_ListItemList> T_Pac_Model_ALU_EckVbGlasleistenDichtungen::GibListeEckverbindungenGlasleisten() {
    return Zeilen(ALU_EckVb::kGlasleiste);
}

std::unique_ptr<T_ListItemList> T_Pac_Model_ALU_EckVbGlasleistenDichtungen::GibListeEckverbindungenDichtungen() {
    return Zeilen(ALU_EckVb::kDichtung);
}

// Kind and reference are kept even when the load fails, so a later refresh looks for the same row
// again.
bool T_Pac_Model_ALU_EckVbGlasleistenDichtungen::Lade(int art, int bezug) {
    m_art = art;
    m_bezug = bezug;
    return ReloadData();
}

bool T_Pac_Model_ALU_EckVbGlasleistenDichtungen::ReloadData() {
    // Every failed reload leaves no item, and a pointer obtained from GetLoadedItem must not be
    // used across this call.
    m_item.reset();
    const T_ID gruppe = GetAktiveProfilgruppe();
    if (m_bezug < 0 || gruppe.IsNull() || !m_ws) return false;
    // The update checks write access for this group, so it has to be the one the row was read
    // from.
    SetProfilGrID(gruppe);
    T_Error err;
    for (const auto& bo : ALU_EckVb::GlasleistenDichtungen(m_ws, gruppe, m_art, false, err))
        if (bo->GetRecord().GetBezug() == m_bezug) {
            m_item = bo->GetRecord();
            return true;
        }
    return false;
}

bool T_Pac_Model_ALU_EckVbGlasleistenDichtungen::UpdateEckVbGlasleistenDichtungen(T_Error& err) {
    if (!MayWrite(GetProfilGrID(), err)) return false;
    if (!m_item) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Copied down to the stored record type for writing, then wrapped again for the loaded item.
    T_Velmar_TexteEckVbGlasleistenDichtungen neu = *m_item;
    const bool ok = ALU_InTransaction(*m_ws, err, [&neu](IWorkSpace& w, T_Error& e) { return ALU_Parts::Upsert(w, neu, e); });
    if (ok) m_item = T_Velmar_TextEckVbGlasleistenDichtungen(neu);
    return ok;
}

bool T_Pac_Model_ALU_EckVbGlasleistenDichtungen::EckVbGlasleistenDichtungenAllAnlegen(const T_ID& gruppe, T_Error& err) {
    if (!MayWrite(gruppe, err)) return false;
    return ALU_InTransaction(*m_ws, err, [&gruppe](IWorkSpace& w, T_Error& e) {
        using R = T_Velmar_TexteEckVbGlasleistenDichtungen;
        auto vorhanden = T_RecordStore::SelectAs<R>(w, {{R::F_Profilgruppe, gruppe}}, {}, e);
        for (int art : {ALU_EckVb::kGlasleiste, ALU_EckVb::kDichtung})
            for (int bezug = 0; bezug < static_cast<int>(ALU_EckVb::kBezugCodes.size()); ++bezug) {
                bool da = false;
                // Only kind and reference count, not the code: rows of older files without a kind
                // do not stand in for a reference. A group with no rows gets ten, from "GS" to
                // "D-US".
                for (const auto& r : vorhanden) da = da || (r->GetArt() == art && r->GetBezug() == bezug);
                if (da) continue;
                R neu;
                neu.SetProfilgruppe(gruppe);
                neu.SetArt(art);
                neu.SetBezug(bezug);
                neu.SetBezugkennung(ALU_EckVb::StandardKurzBez(art, bezug));
                neu.SetBezeichnung(Text(ALU_EckVb::BezugTextKey(art, bezug)));
                if (!T_RecordStore::Insert(w, neu, e)) return false;
            }
        return true;
    });
}

bool T_Uc_ALU_EckVbGlasleistenDichtungen::EckVbGlasleistenDichtungenAllAnlegen(const T_ID& gruppe) {
    T_Error err;
    const bool ok = m_model.EckVbGlasleistenDichtungenAllAnlegen(gruppe, err);
    // The signature has no error parameter, so the reason for a failure is left in the model for
    // the caller to read.
    if (!ok) m_model.GetErrors() = err;
    return ok;
}
