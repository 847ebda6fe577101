/*
 * Loads, edits and stores one profile group. The edited state lives in m_rec, while m_geladen
 * keeps the state last loaded, started or saved. Uebernehme sets both along with the print text;
 * the other setters leave m_geladen alone, so RefreshData can go back to it. Both saving methods
 * run Pruefe first and then write in one transaction. SetNeu has to come before InitProfilgruppe
 * and before creating, since the mode decides which manufacturer Hersteller gives.
 */
#include "platform/business/profiles/Profilgruppe.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/MainModel.h"

T_Pac_Model_ALU_Profilgruppe_bearbeiten::T_Pac_Model_ALU_Profilgruppe_bearbeiten(IWorkSpace* ws, const T_ID* hersteller)
    : T_Model_Basis(ws), m_hersteller(hersteller) {}

// A new group takes the manufacturer the dialog set, read through the pointer on each call so that
// a later change counts. Otherwise the record's own applies, then the active one.
T_ID T_Pac_Model_ALU_Profilgruppe_bearbeiten::Hersteller() const {
    if (m_neu && m_hersteller && m_hersteller->IsValid()) return *m_hersteller;
    if (m_rec.GetHersteller().IsValid()) return m_rec.GetHersteller();
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    return uc ? uc->GibIDAktiverHersteller() : T_ID();
}

void T_Pac_Model_ALU_Profilgruppe_bearbeiten::Uebernehme(const T_Velmar_Profilgruppen& rec) {
    m_rec = rec;
    m_geladen = rec;
    m_druckText.SetFromMultiLanguageText(rec.GetDruckText());
    m_druckTextAenderung = m_druckText;
}

bool T_Pac_Model_ALU_Profilgruppe_bearbeiten::GetProfilGruppe(const T_LStringW& kurzbez) {
    m_neu = false;
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    T_ID hersteller = uc ? uc->GibIDAktiverHersteller() : T_ID();
    T_Error err;
    if (m_ws && hersteller.IsValid() && !kurzbez.empty())
        for (const auto& bo : T_VelmarBO_Profilgruppen::Select(*m_ws, {{"Hersteller", hersteller}}, {}, err))
            if (bo->GetRecord().GetKurzbezeichnung() == kurzbez) {
                Uebernehme(bo->GetRecord());
                return true;
            }
    // Finding nothing also clears the previous group, so it can't be edited further by mistake.
    Uebernehme(T_Velmar_Profilgruppen());
    return false;
}

bool T_Pac_Model_ALU_Profilgruppe_bearbeiten::GetProfilGruppe_ByKid(const T_ID& id) {
    T_Error err;
    auto bo = m_ws && id.IsValid() ? T_VelmarBO_Profilgruppen::Load(*m_ws, id, err) : nullptr;
    // Unlike GetProfilGruppe, a failed load leaves the record and the mode as they were.
    if (!bo) return false;
    m_neu = false;
    Uebernehme(bo->GetRecord());
    return true;
}

void T_Pac_Model_ALU_Profilgruppe_bearbeiten::InitProfilgruppe() {
    // Keeps what is being entered; a stored group (or one of another maker) makes way for a new one.
    if (!m_neu || (m_rec.GetID().IsNull() && m_rec.GetHersteller() == Hersteller())) return;
    // Switching the dialog from manufacturer A to B during entry leads here: the record still says
    // A, Hersteller() says B, and a blank group of B starts.
    T_Velmar_Profilgruppen rec;
    rec.SetHersteller(Hersteller());
    rec.SetAktiv(1);
    Uebernehme(rec);
}

// ID, manufacturer, picture and print text of m_rec stay, so a partly filled rec can't wipe them.
void T_Pac_Model_ALU_Profilgruppe_bearbeiten::UpdateModelProfilgruppe(const T_Velmar_Profilgruppen& rec) {
    m_rec.SetKurzbezeichnung(rec.GetKurzbezeichnung());
    m_rec.SetBezeichnung(rec.GetBezeichnung());
    m_rec.SetAktiv(rec.GetAktiv());
    m_rec.SetOnline(rec.GetOnline());
}

void T_Pac_Model_ALU_Profilgruppe_bearbeiten::SetDruckText() {
    m_druckText = m_druckTextAenderung;
    m_rec.SetDruckText(m_druckText.ToBlob());
}

bool T_Pac_Model_ALU_Profilgruppe_bearbeiten::ProfilGruppeVorhanden() const {
    if (!m_ws || KurzBezeichnungFehlt()) return false;
    T_Error err;
    // The group's own ID is skipped, or saving it under its unchanged name would count as a
    // duplicate.
    for (const auto& bo : T_VelmarBO_Profilgruppen::Select(*m_ws, {{"Hersteller", Hersteller()}}, {}, err))
        if (bo->GetKid() != m_rec.GetID() &&
            bo->GetRecord().GetKurzbezeichnung().Trimmed().EqualsNoCase(m_rec.GetKurzbezeichnung().Trimmed()))
            return true;
    return false;
}

bool T_Pac_Model_ALU_Profilgruppe_bearbeiten::Pruefe(T_Error& err) const {
    if (!m_ws) {
        err.AddTailErrKey(L"TDI32_NO_WORKSPACE");
        return false;
    }
    if (!ALU_CheckWriteAccess(err)) return false;
    if (KurzBezeichnungFehlt()) {
        err.AddTailErrKey(L"TST_PG_Kurzbezfehlt");
        return false;
    }
    if (ProfilGruppeVorhanden()) {
        err.AddTailErrKey(L"TST_PG_Schonvorhanden");
        return false;
    }
    return true;
}

bool T_Pac_Model_ALU_Profilgruppe_bearbeiten::AnlegenProfilGruppe(T_Error& err) {
    if (!Pruefe(err)) return false;
    // Works on a copy: if the insert or commit fails, m_rec still holds the entries as typed.
    T_Velmar_Profilgruppen rec = m_rec;
    rec.SetID(T_ID());
    rec.SetHersteller(Hersteller());
    if (rec.GetHersteller().IsNull()) {
        err.AddTailErrKey(L"TST_KEIN_HERSTELLER");
        return false;
    }
    T_LockList locks;
    if (!m_ws->Begin(locks, err)) return false;
    if (!T_RecordStore::Insert(*m_ws, rec, err)) {
        m_ws->Rollback();
        return false;
    }
    if (!m_ws->Commit(err)) return false;
    Uebernehme(rec);
    return true;
}

bool T_Pac_Model_ALU_Profilgruppe_bearbeiten::UpdateProfilGruppe(T_Error& err) {
    if (!Pruefe(err)) return false;
    if (m_rec.GetID().IsNull()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    T_LockList locks;
    if (!m_ws->Begin(locks, err)) return false;
    if (!T_RecordStore::Update(*m_ws, m_rec, err)) {
        m_ws->Rollback();
        return false;
    }
    if (!m_ws->Commit(err)) return false;
    // m_rec already holds the saved values; this moves m_geladen up to them.
    Uebernehme(m_rec);
    return true;
}

bool T_Pac_Model_ALU_Profilgruppe_bearbeiten::ReloadData() {
    // A group not stored yet has nothing to reload; that counts as success and keeps the entries.
    if (!m_ws || m_rec.GetID().IsNull()) return true;
    T_Error err;
    auto bo = T_VelmarBO_Profilgruppen::Load(*m_ws, m_rec.GetID(), err);
    if (!bo) return false;
    Uebernehme(bo->GetRecord());
    return true;
}

void T_Pac_Model_ALU_Profilgruppe_bearbeiten::RefreshData() { Uebernehme(m_geladen); }
