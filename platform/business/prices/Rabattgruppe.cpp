/*
 * Creates, loads, checks and stores one discount group, and fills the chooser's list of them. Init
 * or LadeRabattgruppe sets up the record; InsertRabattgruppe and UpdateRabattgruppe both go
 * through NameGeht, so a missing or taken short name stops them before a write. Reasons gather in
 * m_errors, which the loading, checking and copying methods clear at their start, so they must be
 * read before the next call.
 */
#include "platform/business/prices/Rabattgruppe.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"

using Model = T_Pac_Model_ALU_Rabattgruppe;

Model::T_Pac_Model_ALU_Rabattgruppe(IWorkSpace* ws) : T_Model_Basis(ws) {}

Model::T_Pac_Model_ALU_Rabattgruppe(T_Pac_Basis*, T_Uc_ALU_Rabattgruppe* uc)
    : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr), m_uc(uc) {}

// Starts a new group. The snapshot comes last, so that it holds the preset profile group and
// percentage, and m_id is reset so that ReloadData does not fetch the group loaded before.
void Model::Init() {
    m_parts.Clear();
    m_id = T_ID();
    if (m_uc) m_gruppe.Rec().SetProfilgruppe(m_uc->GibIDProfilgruppe());
    m_gruppe.Rec().SetProzent(0.0);
    m_parts.TakeSnapshot();
}

bool Model::LadeRabattgruppe() {
    m_errors.Clear();
    return m_id.IsValid() && m_parts.Load(m_ws, m_id, m_errors);
}

// False also for a null workspace or a blank name, so false alone does not mean that the name can
// be used.
bool Model::IsRabattgruppeVorhanden(const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    return m_ws && !kurzbez.Trimmed().empty() && !ALU_Preise::Rabattgruppen(*m_ws, profilgruppe, kurzbez).empty();
}

bool Model::RabattgruppeVorhanden() {
    if (!m_ws) return false;
    // The model's own stored record is skipped; otherwise saving a group under its unchanged name
    // would be refused.
    for (const auto& bo : ALU_Preise::Rabattgruppen(*m_ws, m_gruppe.Rec().GetProfilgruppe(), GetKurzbezeichnung()))
        if (bo->GetKid() != m_gruppe.Rec().GetID()) return true;
    return false;
}

bool Model::NameGeht() {
    m_errors.Clear();
    if (GetKurzbezeichnung().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (RabattgruppeVorhanden()) m_errors.AddTailErrKey(L"TST_MSG_RABATTGRUPPE_VORHANDEN");
    return !m_errors.HasErrors();
}

bool Model::PruefenKopie() {
    m_errors.Clear();
    const T_LStringW neu = m_gruppe.Rec().GetKurzBez();
    // A name of blanks only is as missing as an empty one.
    if (neu.Trimmed().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (IsRabattgruppeVorhanden(GibIDAktiveProfilgruppe(), neu)) m_errors.AddTailErrKey(L"TST_MSG_RABATTGRUPPE_VORHANDEN");
    return !m_errors.HasErrors();
}

bool Model::InsertRabattgruppe() {
    if (!NameGeht()) return false;
    if (!m_parts.Insert(m_ws, m_gruppe.Rec(), m_errors)) return false;
    // From here on ReloadData loads the stored record; with an unset m_id it has nothing to load.
    m_id = m_gruppe.Rec().GetID();
    return true;
}

bool Model::UpdateRabattgruppe() {
    if (!NameGeht()) return false;
    return m_parts.Write(m_ws, m_gruppe.Rec(), {}, true, m_errors);
}

bool Model::RabattgruppeSaveAs(const T_ID& quelle, const T_LStringW& neu) {
    m_errors.Clear();
    if (!m_ws) return false;
    auto source = T_RecordStore::LoadAs<T_Velmar_Rabattgruppen>(*m_ws, quelle, m_errors);
    if (!source) {
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (IsRabattgruppeVorhanden(source->GetProfilgruppe(), neu)) {
        m_errors.AddTailErrKey(L"TST_MSG_RABATTGRUPPE_VORHANDEN");
        return false;
    }
    T_ID kopie;
    const int feld = T_Velmar_Rabattgruppen::StaticDef().Resolve("KurzBez");
    return m_parts.CopyStored(m_ws, T_Velmar_Rabattgruppen::StaticDef(), quelle,
                              [&](T_Record& r) {
                                  // Only the record with the source's id gets the new name; this
                                  // callback leaves other records as they are.
                                  if (r.GetID() == quelle) r.Set(feld, T_Value(neu.Trimmed()));
                              },
                              kopie, m_errors);
}

T_ID Model::GibIDAktiveProfilgruppe() const {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    return uc ? uc->GibIDAktiveProfilgruppe() : T_ID();
}

bool Model::ReloadData() {
    // A new group has no key yet, so there is nothing to load, and that counts as success.
    if (!m_id.IsValid()) return true;
    return LadeRabattgruppe();
}

void T_Pac_Model_ALU_Version6::GibListe_RabattGruppen(T_ListItemList& rows) const {
    rows.clear();
    // Added before the test below, so the no-entry row is there even without a workspace or use
    // case.
    rows.push_back(T_ListItem({TGetResource().GetText(L"TST_KeinEintrag"), T_LStringW(), T_LStringW()}));
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!m_ws || !uc) return;
    const auto fmt = T_TSTFormatFactory::GetPercent_DoubleFormat();
    for (const auto& bo : ALU_Preise::Rabattgruppen(*m_ws, uc->GibIDAktiveProfilgruppe())) {
        const T_Velmar_Rabattgruppen& r = bo->GetRecord();
        T_ListItem row({r.GetKurzBez(), r.GetBezeichnung(), fmt.Format(r.GetProzent())});
        row.data.id = r.GetID();
        rows.push_back(std::move(row));
    }
}
