#include "platform/business/processing/BearbeitungsMakro.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/DataTools.h"
#include "platform/widgets/Modal.h"
#include <algorithm>

using Model = T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten;

namespace ALU_Bearbeitung {
T_VelmarBO_BearbeitungsMakroListe Makros(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    T_Error err;
    auto list = T_VelmarBO_BearbeitungsMakro::Select(ws, {{"Profilgruppe", profilgruppe}}, {}, err);
    if (!kurzbez.empty())
        std::erase_if(list, [&](const auto& bo) { return !bo->GetRecord().GetKurzBez().Trimmed().EqualsNoCase(kurzbez.Trimmed()); });
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->GetRecord().GetKurzBez().Upper() < b->GetRecord().GetKurzBez().Upper(); });
    return list;
}

T_LStringW GibKurzbezeichnung_SystemVorPalOb(IWorkSpace& ws, const T_ID& id) {
    if (!id.IsValid()) return {};
    T_Error err;
    auto bo = T_VelmarBO_SystemVorPalOb::Load(ws, id, err);
    return bo ? bo->GetRecord().GetKurzBez() : T_LStringW();
}
}  // namespace ALU_Bearbeitung

void Model::CreateBearbeitungsMakroItem(const T_ID& profilgruppe) {
    m_parts.Clear();
    m_makro.Rec().SetProfilgruppe(profilgruppe);
    m_makro.Rec().SetAktiv(1);
    m_parts.TakeSnapshot();
}

bool Model::LoadBearbeitungsMakro(const T_ID& id) {
    m_errors.Clear();
    return id.IsValid() && m_parts.Load(m_ws, id, m_errors);
}

T_LStringW Model::GetSystemBearbKennungKey_ByKid(const T_ID& id) const {
    return m_ws ? ALU_Bearbeitung::GibKurzbezeichnung_SystemVorPalOb(*m_ws, id) : T_LStringW();
}

T_ID Model::GetSystemBearbKennungKid_ByKey(const T_LStringW& kurzbez) const {
    if (!m_ws || kurzbez.empty()) return {};
    T_Error err;
    for (const auto& bo : T_VelmarBO_SystemVorPalOb::Select(*m_ws, {{"Art", T_LStringW(L"BEARBKENNUNG")}}, {}, err))
        if (bo->GetRecord().GetKurzBez() == kurzbez) return bo->GetKid();
    return {};
}

T_LStringW Model::GibAktiveProfilgruppe_Bez() const {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    return uc ? uc->GibAktiveProfilgruppe() : T_LStringW();
}

namespace {
// A macro template shows its name and members by their identification; the group's rebate
// codes mean nothing to it.
T_ALU_Vorlage3DForm MakroForm() {
    T_ALU_Vorlage3DForm form;
    form.art = ALU_Bearbeitung::kVorlagenArt;
    form.falzkz = false;
    return form;
}
}  // namespace

bool Model::Choose3DVorlage(BearbeitungsMakroImport3D& import) {
    if (!m_ws) return false;
    m_errors.Clear();
    auto neu = [this](T_ALU_Vorlage3D& v) {
        T_ALU_Vorlage3D leer;
        leer.art = ALU_Bearbeitung::kVorlagenArt;
        return ALU_Vorlage3DBearbeiten(*m_ws, m_makro.Rec().GetProfilgruppe(), MakroForm(), leer, v);
    };
    T_ALU_Vorlagen3D::Eintrag eintrag;
    X_Blob dokument;
    if (!T_ALU_Vorlagen3D::Waehlen(*m_ws, ALU_Bearbeitung::kVorlagenArt, -1, eintrag, dokument, m_errors, neu)) {
        if (m_errors.HasErrors()) ::ShowErrors(m_errors, L"ALU_BEARBEITUNGSMAKRO", T_MessageBox::Information);
        return false;
    }
    import.vorlage = dokument;
    import.vorlagenName = eintrag.vorlage.name;
    import.gewaehlt = true;
    return true;
}

bool Model::Edit3DVorlage(const X_Blob& vorlage, bool, BearbeitungsMakroImport3D& import) {
    if (!m_ws || vorlage.empty()) return false;
    m_errors.Clear();
    T_ALU_Vorlage3D alt, neu;
    if (!T_ALU_Vorlage3D::FromJson(std::string(vorlage.begin(), vorlage.end()), alt, m_errors) || alt.art != ALU_Bearbeitung::kVorlagenArt) {
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", L"kind");
        ::ShowErrors(m_errors, L"ALU_BEARBEITUNGSMAKRO", T_MessageBox::Information);
        m_errors.Clear();
        return false;
    }
    if (!ALU_Vorlage3DBearbeiten(*m_ws, m_makro.Rec().GetProfilgruppe(), MakroForm(), alt, neu)) return false;
    const std::string text = neu.ToJson();
    import.vorlage = X_Blob(text.begin(), text.end());
    import.vorlagenName = neu.name;
    import.gewaehlt = true;
    return true;
}

bool Model::IsMyLoadedKeyStillUnique() const {
    if (!m_ws) return false;
    for (const auto& bo : ALU_Bearbeitung::Makros(*m_ws, m_makro.Rec().GetProfilgruppe(), GetKurzBezeichnung()))
        if (bo->GetKid() != m_makro.Rec().GetID()) return false;
    return true;
}

bool Model::CheckBearbeitungsMakro(const T_LStringW& kurzbez, const T_ID& profilgruppe) const {
    return m_ws && !kurzbez.Trimmed().empty() && !ALU_Bearbeitung::Makros(*m_ws, profilgruppe, kurzbez).empty();
}

bool Model::Pruefen() {
    m_errors.Clear();
    if (GetKurzBezeichnung().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (!IsMyLoadedKeyStillUnique()) m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
    else if (!m_makro.Rec().GetBearbKennung().IsValid()) m_errors.AddTailErrKey(L"ALU_MSG_BEARBEITUNGSKENNUNG_FEHLT");
    return !m_errors.HasErrors();
}

bool Model::PruefenKopie() {
    m_errors.Clear();
    if (m_neueKurzbez.Trimmed().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (CheckBearbeitungsMakro(m_neueKurzbez, m_IDProfilgruppe)) m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
    return !m_errors.HasErrors();
}

bool Model::Vorlage(const BearbeitungsMakroImport3D& import) {
    if (!import.gewaehlt) return true;
    if (import.vorlage.size() > BearbeitungsMakroImport3D::kMaxBytes) {
        m_errors.AddTailErrKey(L"ALU_MSG_VORLAGE_ZU_GROSS");
        return false;
    }
    m_makro.Rec().SetVorlage3D(import.vorlage);
    return true;
}

bool Model::InsertBearbeitungsMakro(const BearbeitungsMakroImport3D& import) {
    if (!Pruefen() || !Vorlage(import)) return false;
    if (!m_parts.Insert(m_ws, m_makro.Rec(), m_errors)) return false;
    m_neu = false;
    return true;
}

bool Model::UpdateBearbeitungsMakro(const BearbeitungsMakroImport3D& import) {
    if (!Pruefen() || !Vorlage(import)) return false;
    return m_parts.Write(m_ws, m_makro.Rec(), {}, true, m_errors);
}

bool Model::SpeichernUnter(const T_LStringW& neu) {
    m_errors.Clear();
    if (!m_ws) return false;
    if (neu.Trimmed().empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    auto quelle = T_RecordStore::LoadAs<T_Velmar_BearbeitungsMakro>(*m_ws, m_IDQuelle, m_errors);
    if (!quelle) {
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_ID gruppe = m_IDProfilgruppe.IsValid() ? m_IDProfilgruppe : quelle->GetProfilgruppe();
    if (CheckBearbeitungsMakro(neu, gruppe)) {
        m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
        return false;
    }
    T_ID kopie;
    const T_TableDef& def = T_Velmar_BearbeitungsMakro::StaticDef();
    const int feld = def.Resolve("KurzBez");
    const int gr = def.Resolve("Profilgruppe");
    const T_ID quellID = m_IDQuelle;
    return m_parts.CopyStored(m_ws, def, quellID,
                              [&](T_Record& r) {
                                  if (r.GetID() != quellID) return;
                                  r.Set(feld, T_Value(neu.Trimmed()));
                                  r.Set(gr, T_Value(gruppe));
                              },
                              kopie, m_errors);
}

bool Model::DeleteBearbeitungsMakro(const T_ID& id, T_Error& err) {
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& w, T_Error& e) {
        // A filter that applies the macro would be left without it.
        int64_t n = 0;
        if (!T_RecordStore::CountAs<T_Velmar_BearbeitungsFilter>(w, {{"Makro", id}}, n, e)) return false;
        if (n > 0) {
            e.AddTailErrKey(L"ALU_MSG_MAKRO_VERWENDET");
            return false;
        }
        T_RecordList rows;
        return ALU_CollectWithOwned(w, T_Velmar_BearbeitungsMakro::StaticDef(), {id}, rows, e) && ALU_DeleteRows(w, rows, e);
    });
}

bool Model::ReloadData() {
    if (m_neu || !m_makro.Rec().GetID().IsValid()) return true;
    return LoadBearbeitungsMakro(m_makro.Rec().GetID());
}
