/*
 * Holds one component price group and its two maps of outside rows in memory for editing and
 * writes them back in one transaction. Loading reads the group first and the maps second, because
 * the map rows are selected by the group's key. Beside the edited maps stand copies as last read;
 * undoing takes these, while a successful update renews them. The list methods leave this state
 * alone and fill the caller's container.
 */
#include "platform/business/prices/KomponentenPreisgruppe.h"
#include "platform/business/common/WriteAccess.h"

using Model = T_Pac_Model_ALU_KomponentenPreisgruppe;

bool Model::LoadKomponentenPreisgruppe(const T_ID& hersteller, int bezug) {
    m_errors.Clear();
    if (!m_ws) return false;
    auto rows = T_RecordStore::SelectAs<T_Velmar_Komponentenpreisgruppe>(*m_ws, {{"Hersteller", hersteller}, {"Bezug", bezug}},
                                                                          {}, m_errors);
    // Exactly one row must match: with none or several, or when the parts fail to load, group and
    // maps are emptied together, so no map rows remain beside a group they do not belong to.
    if (rows.size() != 1 || !m_parts.Load(m_ws, rows.front()->GetID(), m_errors)) {
        m_parts.Clear();
        m_profile.clear();
        m_oberflaeche.clear();
        return false;
    }
    // Must follow m_parts.Load, since LadeKarten filters by the key now held in m_gruppe.
    return LadeKarten(*m_ws, m_errors);
}

bool Model::LadeKarten(IWorkSpace& ws, T_Error& err) {
    m_profile.clear();
    m_oberflaeche.clear();
    // The surface flag picks the map and the outside number is the key within it, so number 3 can
    // stand once under profiles and once under surfaces. A second row with the same flag and
    // number would replace the first.
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_KomponentenPreisgruppenAussen>(
             ws, {{"Komponentenpreisgruppe", m_gruppe.Rec().GetID()}}, {}, err))
        Aussen(r->GetOberflaeche() != 0)[r->GetBezugAussen()] = *r;
    // These copies are the state RefreshData goes back to.
    m_profileGeladen = m_profile;
    m_oberflaecheGeladen = m_oberflaeche;
    return !err.HasErrors();
}

namespace {
void MitLeererZeile(T_ListItemList& rows) { rows.push_back(T_ListItem({T_LStringW()})); }
}  // namespace

bool Model::GetListeAllerPreisGruppen(T_ListItemList& rows, const T_ID& hersteller, int farbkz) {
    rows.clear();
    if (!m_ws) return false;
    // Read errors stay in this local object; the caller learns of them through the return value
    // alone.
    T_Error err;
    MitLeererZeile(rows);
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_Preisgruppe>(*m_ws, {{"Hersteller", hersteller}, {"Farbkz", farbkz}},
                                                                  {{"Kurzbezeichnung"}}, err)) {
        T_ListItem row({r->GetKurzbezeichnung(), r->GetBezeichnung()});
        row.data.id = r->GetID();
        rows.push_back(std::move(row));
    }
    return !err.HasErrors();
}

bool Model::GetListeAllerAusfuehrungsgruppen(T_ListItemList& rows, const T_ID& hersteller) {
    rows.clear();
    if (!m_ws) return false;
    T_Error err;
    MitLeererZeile(rows);
    // The manufacturer's own groups only.
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_AusfGruppe>(*m_ws, {{"Hersteller", hersteller}}, {{"Kurzbezeichnung"}}, err)) {
        T_ListItem row({r->GetKurzbezeichnung(), r->GetBezeichnung()});
        row.data.id = r->GetID();
        rows.push_back(std::move(row));
    }
    return !err.HasErrors();
}

bool Model::GetListeKomponentenPreisGruppenByHersteller(T_String_Array& names, const T_ID& hersteller) {
    // The array has 20 entries even when the method returns false. Number 1 goes to index 0 and
    // number 20 to index 19; a group numbered outside 1 to 20 is left out.
    names.assign(20, T_LStringW());
    if (!m_ws) return false;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_Komponentenpreisgruppe>(*m_ws, {{"Hersteller", hersteller}}, {}, err))
        if (r->GetBezug() >= 1 && r->GetBezug() <= 20) names[r->GetBezug() - 1] = r->GetBezeichnung();
    return !err.HasErrors();
}

// Compares without regard to case and passes over the loaded group itself, so its own stored row
// does not count as a duplicate.
bool Model::IsBezeichnungVorhanden(const T_ID& hersteller, const T_LStringW& name) {
    if (!m_ws) return false;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_Komponentenpreisgruppe>(*m_ws, {{"Hersteller", hersteller}}, {}, err))
        if (r->GetID() != m_gruppe.Rec().GetID() && r->GetBezeichnung().EqualsNoCase(name.Trimmed())) return true;
    return false;
}

bool Model::Update_KomponentenPreisgruppe(T_Error& err) {
    // A group that failed to load must not be written over with empty fields.
    if (!IsGeladen()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    const T_LStringW name = GetBezeichnung().Trimmed();
    // The lookup runs only for a real change of name: from "Standard" to " standard " the trimmed
    // names are equal without case, and the check is skipped.
    if (!name.EqualsNoCase(GetOrgBezeichnung().Trimmed()) && IsBezeichnungVorhanden(m_gruppe.Rec().GetHersteller(), name)) {
        err.AddTailErrKey(L"ALU_KURZBEZEICHNUNG_EXIST", name);
        return false;
    }
    const T_ID id = m_gruppe.Rec().GetID();
    bool ok = ALU_InTransaction(*m_ws, err, [&](IWorkSpace& ws, T_Error& e) {
        // The group goes first; if it cannot be stored, the work ends with false before the
        // outside rows are touched.
        if (!m_gruppe.Store(ws, id, e)) return false;
        // The rows in place: a row as stored keeps its key and is not written, only what changed is.
        std::vector<T_Velmar_KomponentenPreisgruppenAussen> rows;
        for (bool oberflaeche : {false, true})
            for (auto& [bezug, eintrag] : Aussen(oberflaeche)) {
                // Works on a copy, leaving the map entry as it is. Flag and number come from the
                // map and its key, so an entry a caller added through Aussen is stored correctly
                // without having set either.
                T_Velmar_KomponentenPreisgruppenAussen r = eintrag;
                r.SetOberflaeche(oberflaeche ? 1 : 0);
                r.SetBezugAussen(bezug);
                rows.push_back(std::move(r));
            }
        return ALU_Parts::StoreOwnedRows<T_Velmar_KomponentenPreisgruppenAussen>(
            ws, rows, T_Velmar_KomponentenPreisgruppenAussen::F_Komponentenpreisgruppe, std::nullopt, id, e);
    });
    if (ok) {
        // What was just stored becomes the new loaded state, which later name checks and
        // RefreshData use. The maps are read again so that they hold the rows as stored. After a
        // failed update the edits stay in place.
        m_parts.TakeSnapshot();
        LadeKarten(*m_ws, err);
    }
    return ok;
}

bool Model::ReloadData() {
    // With no group loaded there is nothing to read again, which counts as success.
    if (!IsGeladen()) return true;
    T_Error err;
    return LoadKomponentenPreisgruppe(m_gruppe.Rec().GetHersteller(), m_gruppe.Rec().GetBezug());
}

// Drops unsaved edits from the copies in memory, without reading the database.
void Model::RefreshData() {
    m_parts.Restore();
    m_profile = m_profileGeladen;
    m_oberflaeche = m_oberflaecheGeladen;
}
