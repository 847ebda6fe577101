/*
 * Looks up, edits, checks and stores coaters by short name. The model fills one record through
 * CreateBeschichterItem or LoadBeschichter, takes changes through its setters, and
 * InsertBeschichter and UpdateBeschichter store it only after ValidateBeschichter passes.
 * BeschichterKey turns a short name into a key for the model and the use case alike, so both
 * follow the same matching rule. A manufacturer name that cannot be resolved is kept as text with
 * a flag until validation refuses it.
 */
#include "platform/business/coaters/Beschichter.h"
#include "platform/widgets/Resource.h"

using Model = T_Pac_Model_Beschichter;

namespace {

// Compares in a loop over all manufacturers so that blanks and case don't matter. A null result
// can mean no match or a failed read; only err tells them apart.
std::unique_ptr<T_Velmar_Hersteller> HerstellerByKurzbez(IWorkSpace& ws, const T_LStringW& kurz, T_Error& err) {
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_Hersteller>(ws, {}, {}, err))
        if (r->GetKurzbezeichnung().Trimmed().EqualsNoCase(kurz.Trimmed())) return std::move(r);
    return nullptr;
}

}  // namespace

Model::T_Pac_Model_Beschichter(IWorkSpace* ws) : T_Model_Basis(ws) {}
Model::T_Pac_Model_Beschichter(T_Pac_Basis*, T_Uc_ALU_Beschichter* uc) : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr) {}

// Flag and text of an unknown manufacturer live outside m_parts, so they are reset by hand. The
// snapshot comes last so that RefreshData returns to a record that already has kind 0.
void Model::CreateBeschichterItem() {
    m_parts.Clear();
    m_herstellerUnbekannt = false;
    m_herstellerText.clear();
    m_item.Rec().SetBeschichterArt(0);
    m_parts.TakeSnapshot();
}

bool Model::LoadBeschichter(const T_LStringW& kurzbez) {
    m_errors.Clear();
    m_herstellerUnbekannt = false;
    if (!m_ws) return false;
    const T_ID id = T_Uc_ALU_Beschichter::BeschichterKey(*m_ws, kurzbez, m_errors);
    // An unknown name empties the item instead of leaving the previous coater in it. The errors
    // stay empty when the name simply doesn't exist and are filled when the read failed.
    if (!id.IsValid()) {
        m_parts.Clear();
        m_parts.TakeSnapshot();
        return false;
    }
    return m_parts.Load(m_ws, id, m_errors);
}

T_LStringW Model::GetCurHersteller() const {
    // The unresolved text goes first: the record holds no key for it, and the user's input would
    // otherwise vanish from the display.
    if (m_herstellerUnbekannt) return m_herstellerText;
    const T_ID ref = m_item.Rec().GetHerstellerRefKey();
    if (!m_ws || !ref.IsValid()) return {};
    T_Error err;
    auto h = T_RecordStore::LoadAs<T_Velmar_Hersteller>(*m_ws, ref, err);
    return h ? h->GetKurzbezeichnung() : T_LStringW();
}

void Model::SetCurItemHerstellerRef(const T_LStringW& hersteller) {
    m_herstellerUnbekannt = false;
    m_herstellerText = hersteller.Trimmed();
    if (m_herstellerText.empty() || !m_ws) {
        m_item.Rec().SetHerstellerRefKey(T_ID());
        return;
    }
    T_Error err;
    auto h = HerstellerByKurzbez(*m_ws, m_herstellerText, err);
    // An unknown name also clears the old link, so the record never keeps a manufacturer other
    // than the one entered.
    m_item.Rec().SetHerstellerRefKey(h ? h->GetID() : T_ID());
    m_herstellerUnbekannt = !h;
}

void Model::GibListeHersteller(T_ListItemList& rows) const {
    rows.clear();
    T_ListItem none({TGetResource().GetText(L"TST_KeinEintrag")});
    none.SetIndex(0);
    rows.push_back(std::move(none));
    if (!m_ws) return;
    T_Error err;
    auto list = T_RecordStore::SelectAs<T_Velmar_Hersteller>(*m_ws, {}, {{T_Velmar_Hersteller::F_Kurzbezeichnung}}, err);
    for (auto& h : list) {
        T_ListItem row({h->GetKurzbezeichnung()}, T_ListItemData(h->GetID()));
        // The size before the push is the row's position: 0 is the no-manufacturer row, so the
        // first manufacturer gets 1.
        row.SetIndex(static_cast<int>(rows.size()));
        rows.push_back(std::move(row));
    }
}

bool Model::Check_HerstellerVorhanden() const {
    const T_ID ref = m_item.Rec().GetHerstellerRefKey();
    if (!m_ws || !ref.IsValid()) return false;
    T_Error err;
    for (auto& b : T_RecordStore::SelectAs<T_Velmar_Beschichter>(*m_ws, {{T_Velmar_Beschichter::F_HerstellerRefKey, ref}}, {}, err))
        if (b->GetID() != m_item.Rec().GetID()) return true;
    return false;
}

// Not a pure check: it rewrites the manufacturer link of an external coater. A missing name or a
// failed read ends it at once; the later findings are collected and reported together.
bool Model::ValidateBeschichter() {
    m_errors.Clear();
    const T_LStringW kurz = GetCurItemKurzBez();
    if (kurz.empty()) {
        m_errors.AddTailErrKey(L"ALU_MSG_Kurzbez_Fehlt");
        return false;
    }
    if (!m_ws) return false;
    T_Error read;
    const T_ID other = T_Uc_ALU_Beschichter::BeschichterKey(*m_ws, kurz, read);
    if (read.HasErrors()) {
        m_errors.Append(read);
        return false;
    }
    // Finding the coater's own key is no clash, so an update that keeps the name passes.
    if (other.IsValid() && other != m_item.Rec().GetID()) m_errors.AddTailErrKey(L"TST_MSG_vorhanden", kurz);
    if (GetCurBeschichterArt() != 0 && GetCurBeschichterArt() != 1) m_errors.AddTailErrKey(L"ALU_MSG_BESCHICHTERART_UNGUELTIG");
    if (m_herstellerUnbekannt) m_errors.AddTailErrKey(L"ALU_MSG_HERSTELLER_UNBEKANNT", m_herstellerText);
    // Only the system supplier's own coating is linked to a manufacturer.
    if (GetCurBeschichterArt() == 0) m_item.Rec().SetHerstellerRefKey(T_ID());
    // Must follow the clearing above: with kind 0 the key is invalid by now and the check finds
    // nothing.
    if (Check_HerstellerVorhanden()) m_errors.AddTailErrKey(L"ALU_MSG_HERSTELLER_VERKNUEPFT");
    return !m_errors.HasErrors();
}

bool Model::InsertBeschichter() {
    if (!ValidateBeschichter()) return false;
    return m_parts.Insert(m_ws, m_item.Rec(), m_errors);
}

bool Model::UpdateBeschichter() {
    if (!ValidateBeschichter()) return false;
    if (!m_parts.Write(m_ws, m_item.Rec(), {}, true, m_errors)) return false;
    // The group models find their coater by this name, so after a renaming it has to follow or
    // their lookup would miss.
    m_aktuell = GetCurItemKurzBez();
    return true;
}

bool Model::ReloadData() {
    if (!m_item.Rec().GetID().IsValid()) return true;
    T_Error err;
    const bool ok = m_parts.Load(m_ws, m_item.Rec().GetID(), err);
    m_errors = err;
    m_herstellerUnbekannt = false;
    return ok;
}

// A blank name gives an invalid key without reading. Otherwise the first match wins; " abc " finds
// a stored "ABC".
T_ID T_Uc_ALU_Beschichter::BeschichterKey(IWorkSpace& ws, const T_LStringW& kurzbez, T_Error& err) {
    const T_LStringW kurz = kurzbez.Trimmed();
    if (kurz.empty()) return {};
    for (auto& b : T_RecordStore::SelectAs<T_Velmar_Beschichter>(ws, {}, {}, err))
        if (b->GetKurzbezeichnung().Trimmed().EqualsNoCase(kurz)) return b->GetID();
    return {};
}

bool T_Uc_ALU_Beschichter::Check_Beschichter(const T_LStringW& kurzbez) {
    T_Error err;
    return m_ws && T_Uc_ALU_Beschichter::BeschichterKey(*m_ws, kurzbez, err).IsValid();
}

T_ID T_Uc_ALU_Beschichter::GibIDBeschichter(const T_LStringW& kurzbez) {
    T_Error err;
    return m_ws ? BeschichterKey(*m_ws, kurzbez, err) : T_ID();
}

std::unique_ptr<T_VelmarBO_Beschichter> T_Uc_ALU_Beschichter::GetBeschichterByKurzbez(const T_LStringW& kurzbez) {
    if (!m_ws) return nullptr;
    T_Error err;
    const T_ID id = BeschichterKey(*m_ws, kurzbez, err);
    return id.IsValid() ? T_VelmarBO_Beschichter::Load(*m_ws, id, err) : nullptr;
}
