/*
 * Reads, checks, writes and deletes price groups and discount groups, and carries the editing
 * state of one price group. The list functions select by key fields and leave the short name to an
 * in-memory filter, and the duplicate check of the model rests on them. Deletes go through one
 * transaction wrapper and depend on the references registered at start-up. The model edits a
 * record next to a snapshot: loading, restoring and writing go through its parts, and the new flag
 * decides whether saving creates or updates.
 */
#include "platform/business/prices/Preise.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include <algorithm>

namespace ALU_Preise {

// Evaluated left to right: without a workspace the result is false and err stays as it was, and no
// transaction is begun unless the access check has passed.
bool Schreiben(IWorkSpace* ws, T_Error& err, const std::function<bool(IWorkSpace&, T_Error&)>& fn) {
    return ws && ALU_CheckWriteAccess(err) && ALU_InTransaction(*ws, err, fn);
}

namespace {
// An empty name keeps the whole list. Otherwise the wanted name is trimmed and the stored one is
// not, so " std " finds "STD". The sort is stable: names that differ only in case keep the order
// of the select.
template <class List, class Name> void NachName(List& list, const T_LStringW& kurzbez, Name name) {
    if (!kurzbez.empty())
        std::erase_if(list, [&](const auto& bo) { return !name(*bo).EqualsNoCase(kurzbez.Trimmed()); });
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return name(*a).Upper() < name(*b).Upper(); });
}

// Deletes the row with what it owns; a row of the given fields that refers to it holds it (the
// delete is refused, and its question says so first), other references are cleared.
bool LoescheUnbenutzt(IWorkSpace* ws, const T_TableDef& def, const T_ID& id, T_Error& err) {
    // Collecting and deleting share one transaction, so a failed collection deletes nothing and a
    // refused delete leaves the owned rows in place as well.
    return Schreiben(ws, err, [&](IWorkSpace& w, T_Error& e) {
        T_RecordList rows;
        return ALU_CollectWithOwned(w, def, {id}, rows, e) && ALU_DeleteCollected(w, rows, e);
    });
}

// The call stands before "&& ok" on purpose: the other way round, the first failed registration
// would short-circuit and the remaining fields would never be registered.
bool Halten(const std::vector<std::pair<const T_TableDef*, const char*>>& felder, const wchar_t* key) {
    bool ok = true;
    for (const auto& [tabelle, feld] : felder) ok = ALU_RegisterHaelt(*tabelle, feld, key) && ok;
    return ok;
}
using K = T_Velmar_Komponentenpreisgruppe;
using A = T_Velmar_KomponentenPreisgruppenAussen;
// A component price group's price groups hold them; so do the discount groups of profile prices.
[[maybe_unused]] const bool kPreisgruppenGehalten =
    Halten({{&K::StaticDef(), "PreisgruppeEinfarbigProfil"}, {&K::StaticDef(), "PreisgruppeEinfarbigProfilPF"},
            {&K::StaticDef(), "PreisgruppeEinfarbigOberfl"}, {&K::StaticDef(), "PreisgruppeEinfarbigOberflPF"},
            {&K::StaticDef(), "PreisgruppeZweifarbigProfil"}, {&K::StaticDef(), "PreisgruppeZweifarbigProfilPF"},
            {&K::StaticDef(), "PreisgruppeZweifarbigOberfl"}, {&K::StaticDef(), "PreisgruppeZweifarbigOberflPF"},
            {&A::StaticDef(), "Preisgruppe1"}, {&A::StaticDef(), "Preisgruppe2"}},
           L"ALU_MSG_PREISGRUPPE_VERWENDET");
// The constant exists for its initialiser, which registers the reference during static
// initialisation; its value is not read here.
[[maybe_unused]] const bool kRabattgruppenGehalten =
    Halten({{&T_Velmar_ProfPreisgruppen::StaticDef(), "Rabattgruppe"}}, L"ALU_MSG_RABATTGRUPPE_VERWENDET");
}  // namespace

// Manufacturer and colour code narrow the select; the short name is matched afterwards because it
// has to ignore case.
T_VelmarBO_PreisgruppenListe Preisgruppen(IWorkSpace& ws, const T_ID& hersteller, int farbkz, const T_LStringW& kurzbez) {
    T_Error err;
    auto list = T_VelmarBO_Preisgruppe::Select(ws, {{"Hersteller", hersteller}, {"Farbkz", farbkz}}, {}, err);
    NachName(list, kurzbez, [](const T_VelmarBO_Preisgruppe& b) { return b.GetRecord().GetKurzbezeichnung(); });
    return list;
}

bool LoeschePreisgruppe(IWorkSpace* ws, const T_ID& id, T_Error& err) {
    return LoescheUnbenutzt(ws, T_Velmar_Preisgruppe::StaticDef(), id, err);
}

T_VelmarBO_RabattgruppenListe Rabattgruppen(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    T_Error err;
    auto list = T_VelmarBO_Rabattgruppen::Select(ws, {{"Profilgruppe", profilgruppe}}, {}, err);
    NachName(list, kurzbez, [](const T_VelmarBO_Rabattgruppen& b) { return b.GetRecord().GetKurzBez(); });
    return list;
}

bool LoescheRabattgruppe(IWorkSpace* ws, const T_ID& id, T_Error& err) {
    return LoescheUnbenutzt(ws, T_Velmar_Rabattgruppen::StaticDef(), id, err);
}

}  // namespace ALU_Preise

// ---- price-group model

using Model = T_Pac_Model_ALU_Preisgruppen_bearbeiten;

// The snapshot is taken after the clearing, so that a later restore leads back to the empty group
// and not to the one edited before. With the new flag set, Speichern goes on to create a group.
void Model::SetEmpty() {
    m_parts.Clear();
    m_parts.TakeSnapshot();
    m_angefragt.clear();
    m_org.clear();
    m_neu = true;
}

// Exactly one match is needed; none or several give false before anything is loaded. The new flag
// is not touched here, yet Speichern chooses between creating and updating by it.
bool Model::GetPreisgruppe(const T_ID& hersteller, int farbkz, const T_LStringW& kurzbez) {
    if (!m_ws) return false;
    auto list = ALU_Preise::Preisgruppen(*m_ws, hersteller, farbkz, kurzbez);
    if (list.size() != 1) return false;
    T_Error err;
    return m_parts.Load(m_ws, list.front()->GetKid(), err);
}

bool Model::PreisgruppeVorhanden() {
    return PreisGruppeVorhanden(m_gruppe.Rec().GetHersteller(), m_gruppe.Rec().GetFarbkz(), GetKurzBez());
}

// The test for a blank name is needed because Preisgruppen takes an empty name as "no filter" and
// would then report any group of the colour code as a match.
bool Model::PreisGruppeVorhanden(const T_ID& hersteller, int farbkz, const T_LStringW& kurzbez) {
    return m_ws && !kurzbez.Trimmed().empty() && !ALU_Preise::Preisgruppen(*m_ws, hersteller, farbkz, kurzbez).empty();
}

namespace {
// No other group of the manufacturer and colour code has the group's short name (checked in
// the write's transaction).
bool NameFrei(IWorkSpace& ws, const T_Velmar_Preisgruppe& g, T_Error& e) {
    // A stored group finds itself under its own name, so its own key is passed over. A new group
    // has no valid key yet, and every match counts against it.
    for (const auto& bo : ALU_Preise::Preisgruppen(ws, g.GetHersteller(), g.GetFarbkz(), g.GetKurzbezeichnung()))
        if (bo->GetKid() != g.GetID()) {
            e.AddTailErrKey(L"TST_PreisgruppeSchonvorhanden");
            return false;
        }
    return true;
}
}  // namespace

// NameFrei's result can be dropped since it files its refusal in m_errors. The answer comes from
// that whole list, so errors already in it also give false.
bool Model::Pruefen() {
    if (KurzBezeichnungFehlt()) m_errors.AddTailErrKey(L"TST_Preisgruppefehlt");
    else if (m_ws) NameFrei(*m_ws, m_gruppe.Rec(), m_errors);
    return !m_errors.HasErrors();
}

// The name is checked here for an early answer and once more inside the write's transaction, where
// another user's group may have appeared in between.
bool Model::Speichern() { return Pruefen() && (m_neu ? AnlegenPreisgruppe(m_errors) : UpdatePreisgruppe(m_errors)); }

bool Model::AnlegenPreisgruppe(T_Error& err) {
    if (KurzBezeichnungFehlt()) {
        err.AddTailErrKey(L"TST_Preisgruppefehlt");
        return false;
    }
    T_Velmar_Preisgruppe& g = m_gruppe.Rec();
    // The key is emptied before the write so that the record goes in as a new row, even if it was
    // loaded from a stored group.
    g.SetID(T_ID());
    if (m_parts.Write(m_ws, g, {}, true, err, [&g](IWorkSpace& ws, T_Error& e) { return NameFrei(ws, g, e); })) return true;
    // After a failed write no key may stay in the record, because UpdatePreisgruppe takes a valid
    // key as the sign of a stored group.
    g.SetID(T_ID());
    return false;
}

bool Model::UpdatePreisgruppe(T_Error& err) {
    if (!m_gruppe.Rec().GetID().IsValid()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    T_Velmar_Preisgruppe& g = m_gruppe.Rec();
    return m_parts.Write(m_ws, g, {}, true, err, [&g](IWorkSpace& ws, T_Error& e) { return NameFrei(ws, g, e); });
}

// Works on the stored group found by name, not on the record being edited, so unsaved edits do not
// get into the copy.
bool Model::PreisgruppeSaveAs(const T_ID& hersteller, int farbkz, const T_LStringW& quelle, const T_LStringW& neu) {
    m_errors.Clear();
    if (!m_ws) return false;
    auto source = ALU_Preise::Preisgruppen(*m_ws, hersteller, farbkz, quelle);
    if (source.size() != 1) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // The group with its prices under new keys; the copy takes the new short name.
    const T_ID quellId = source.front()->GetKid();
    // Case is ignored here too: copying "Std" to "STD" is refused, as the source itself already
    // has that name.
    if (PreisGruppeVorhanden(hersteller, farbkz, neu)) {
        m_errors.AddTailErrKey(L"TST_PreisgruppeSchonvorhanden");
        return false;
    }
    const T_TableDef& def = T_Velmar_Preisgruppe::StaticDef();
    T_ID kopie;
    // The new name goes only to the record of the group's own table that carries the source key;
    // other records passing through the copy are left as they are.
    bool ok = m_parts.CopyStored(m_ws, def, quellId, [&](T_Record& r) {
        if (&r.Def() == &def && r.GetID() == quellId) r.Set(def.Resolve("Kurzbezeichnung"), T_Value(neu));
    }, kopie, m_errors);
    return ok;
}

// The key comes from the snapshot, as the edited record may have lost its own in a failed
// creation. Without a stored key there is nothing to read, and the snapshot is put back instead.
bool Model::ReloadData() {
    const T_ID id = m_gruppe.Snapshot().GetID();
    if (m_ws && id.IsValid()) {
        T_Error err;
        return m_parts.Load(m_ws, id, err);
    }
    m_parts.Restore();
    return true;
}

void Model::RefreshData() { m_parts.Restore(); }
