/*
 * Finds, lists, edits and checks the condition attributes of a profile group. The namespace
 * functions turn a stored attribute into its "<part>#<number>" text and find the record again from
 * the two halves. The model holds one attribute and its value list as parts, so loading,
 * inserting, writing and restoring go through m_parts for both. Insert and update run Validate
 * first, then renumber the values, then write. Reasons for a refusal collect in m_errors, which
 * Validate and loading empty at their start.
 */
#include "platform/business/choosers/BedingungAttribut.h"
#include "platform/business/common/WriteAccess.h"

using Model = T_Pac_Model_ALU_BedingungsAttribut;

namespace ALU_Bedingung {
T_LStringW SchluesselText(const T_Velmar_BedingungAttribut& r) {
    // Number 0 marks the record-key form that Finde reads back: record 57 without an area becomes
    // "57#0", while area PROFILE with number 4 becomes "PROFILE#4".
    if (r.GetKey().empty()) return T_LStringW::Number(static_cast<long long>(r.GetID().GetValue())) + L"#0";
    return r.GetKey() + L"#" + T_LStringW::Number(static_cast<long long>(r.GetKeynummer()));
}

std::unique_ptr<T_VelmarBO_BedingungAttribut> Finde(IWorkSpace& ws, const T_ID& gruppe, const T_LStringW& teil, int nummer) {
    T_Error err;
    if (nummer == 0) {
        // An older key: the record key itself.
        long long value = 0;
        // A part that is no number cannot be a record key, so the search ends before any load.
        if (!teil.ToInt(value)) return nullptr;
        auto bo = T_VelmarBO_BedingungAttribut::Load(ws, T_ID(value), err);
        // The record key alone would also find an attribute of another group, hence the comparison
        // with the group asked for.
        return bo && bo->GetRecord().GetProfilgruppe() == gruppe ? std::move(bo) : nullptr;
    }
    auto list = T_VelmarBO_BedingungAttribut::Select(ws, {{"Profilgruppe", gruppe}, {"Key", teil}, {"Keynummer", T_Value(std::in_place_type<int32_t>, nummer)}},
                                                      {}, err);
    if (list.empty()) return nullptr;
    // The list ends with this function, so the caller gets an object of its own built from the
    // first hit's record.
    return std::make_unique<T_VelmarBO_BedingungAttribut>(list.front()->GetRecord());
}
}  // namespace ALU_Bedingung

// Registering the values here is what makes the m_parts calls cover them along with the attribute.
Model::T_Pac_Model_ALU_BedingungsAttribut(IWorkSpace* ws) : T_Model_Basis(ws) { m_parts.Add(m_werte); }

void Model::GibListeAttribute(T_ListItemList& rows) const {
    // Emptied before the guard, so that without a workspace or group no rows of an earlier call
    // remain.
    rows.clear();
    if (!m_ws || m_IDProfilgruppe.IsNull()) return;
    T_Error err;
    for (const auto& bo : T_VelmarBO_BedingungAttribut::Select(*m_ws, {{"Profilgruppe", m_IDProfilgruppe}}, {{"Attribut"}}, err)) {
        const auto& r = bo->GetRecord();
        // An attribute without a designation shows its short name in both columns.
        T_ListItem row({r.GetAttribut(), r.GetBezeichnung().empty() ? r.GetAttribut() : r.GetBezeichnung()});
        row.data.id = bo->GetKid();
        row.data.text = ALU_Bedingung::SchluesselText(r);
        rows.push_back(std::move(row));
    }
}

std::unique_ptr<T_VelmarBO_BedingungAttributListe> Model::GibListeBedingungsAttribut(const T_ID& profilgruppe) const {
    auto list = std::make_unique<T_VelmarBO_BedingungAttributListe>();
    // Callers get an empty list here, not null.
    if (!m_ws || profilgruppe.IsNull()) return list;
    T_Error err;
    *list = T_VelmarBO_BedingungAttribut::Select(*m_ws, {{"Profilgruppe", profilgruppe}}, {{"Attribut"}}, err);
    return list;
}

std::unique_ptr<T_VelmarBO_BedingungAttributListe> Model::GibListeBedingungsAttribut_NachKey(const T_LStringW& bereich) const {
    auto list = std::make_unique<T_VelmarBO_BedingungAttributListe>();
    if (!m_ws || m_IDProfilgruppe.IsNull()) return list;
    T_Error err;
    *list = T_VelmarBO_BedingungAttribut::Select(*m_ws, {{"Profilgruppe", m_IDProfilgruppe}, {"Key", bereich}}, {{"Keynummer"}}, err);
    return list;
}

void Model::CreateBedingungsAttributItem(const T_ID& profilgruppe) {
    m_parts.Clear();
    m_attr.Rec().SetProfilgruppe(profilgruppe);
    m_attr.Rec().SetAktiv(1);
    // Taken last, so that RefreshData returns to the prepared state with group and active flag
    // set.
    m_parts.TakeSnapshot();
}

bool Model::LoadBedingungsAttribut(const T_ID& id) {
    m_errors.Clear();
    // An invalid id fails without an entry in m_errors.
    return id.IsValid() && m_parts.Load(m_ws, id, m_errors);
}

void Model::SetzeBlobWerte() {
    for (int i = 0; i < m_werte.Count(); ++i) m_werte.At(i)->SetReihenfolge(i);
}

T_LStringW Model::GetKurzbez_SystemWerteDefinition(const T_LStringW& basisKey) const {
    if (!m_ws || basisKey.empty()) return {};
    T_Error err;
    auto list = T_VelmarBO_SystemVorPalOb::Select(*m_ws, {{"Art", T_LStringW(L"WERTEDEFINITION")}, {"BasisKey", basisKey}}, {}, err);
    return list.empty() ? T_LStringW() : list.front()->GetRecord().GetKurzBez();
}

// Keys are compared trimmed, and the lowest other match wins: with "A", "B", "a " index 0 gives 2
// and index 2 gives 0. Two empty keys count as equal as well.
int Model::GleicherWertKey(int index) const {
    const T_Velmar_BedingungWert* own = m_werte.At(index);
    if (!own) return -1;
    for (int i = 0; i < m_werte.Count(); ++i)
        if (i != index && m_werte.At(i)->GetKey().Trimmed().EqualsNoCase(own->GetKey().Trimmed())) return i;
    return -1;
}

// Stops at the first rule broken, so at most one reason is reported. The limit and the area rule
// apply to new attributes only; a stored one without an area can still be updated.
bool Model::Validate() {
    m_errors.Clear();
    const T_Velmar_BedingungAttribut& r = m_attr.Rec();
    if (r.GetAttribut().empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    if (!m_ws) return false;
    T_Error err;
    auto andere = T_VelmarBO_BedingungAttribut::Select(*m_ws, {{"Profilgruppe", r.GetProfilgruppe()}}, {}, err);
    int gespeichert = 0;
    for (const auto& bo : andere) {
        // The attribute's own stored record must not count as a duplicate of itself.
        if (bo->GetKid() == r.GetID()) continue;
        ++gespeichert;
        if (bo->GetRecord().GetAttribut().Trimmed().EqualsNoCase(r.GetAttribut())) {
            m_errors.AddTailErrKey(L"ALU_MSG_BEDINGUNGSATTRIBUT_VORHANDEN");
            return false;
        }
        // Attributes without an area share the empty key, so they are left out of this comparison.
        if (!r.GetKey().empty() && bo->GetRecord().GetKey() == r.GetKey() && bo->GetRecord().GetKeynummer() == r.GetKeynummer()) {
            m_errors.AddTailErrKey(L"ALU_MSG_BEDINGUNGSKEY_VERGEBEN");
            return false;
        }
    }
    // The limit is the group's, counted where the attributes are stored.
    if (m_neu && gespeichert >= ALU_Bedingung::kMaxAttribute) {
        m_errors.AddTailErrKey(L"ALU_MAX30EINTRAG");
        return false;
    }
    bool bereich = false;
    for (const wchar_t* b : ALU_Bedingung::kBereiche) bereich = bereich || r.GetKey() == b;
    // The area must match one of the words exactly, and numbers run from 1 to 30; 0 would be read
    // by Finde as a record key.
    if (m_neu && (!bereich || r.GetKeynummer() < 1 || r.GetKeynummer() > ALU_Bedingung::kMaxNummer)) {
        m_errors.AddTailErrKey(L"ALU_MSG_BEDINGUNGSKEY_FEHLT");
        return false;
    }
    // The first of several equal keys has its match further down, so looking only above i still
    // catches every duplicate.
    for (int i = 0; i < m_werte.Count(); ++i)
        if (GleicherWertKey(i) > i) {
            m_errors.AddTailErrKey(L"JALOUSIE_KBEZ_VORHANDEN");
            return false;
        }
    return true;
}

bool Model::InsertBedingungsAttribut() {
    if (!Validate()) return false;
    SetzeBlobWerte();
    if (!m_parts.Insert(m_ws, m_attr.Rec(), m_errors)) return false;
    // Cleared only after a successful insert; after a failure the attribute still counts as new.
    m_neu = false;
    return true;
}

bool Model::UpdateBedingungsAttribut() {
    if (!Validate()) return false;
    SetzeBlobWerte();
    return m_parts.Write(m_ws, m_attr.Rec(), {}, true, m_errors);
}

// Reasons go to the caller's err, not to m_errors.
bool Model::DeleteBedingungsAttribut(const T_ID& id, T_Error& err) {
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_DeleteWithOwned(*m_ws, T_Velmar_BedingungAttribut::StaticDef(), id, err);
}

bool Model::ReloadData() {
    // A new attribute has nothing stored to read again, so its entries stay and the call succeeds.
    if (m_neu || !m_attr.Rec().GetID().IsValid()) return true;
    return LoadBedingungsAttribut(m_attr.Rec().GetID());
}
