/*
 * Finds processing codes by name or ID and carries a macro's 3D template from chooser or editor
 * into its record. Choose3DVorlage and Edit3DVorlage fill only the import object; Vorlage copies
 * it into m_satz when the macro is inserted or updated, after the check and before the write. A
 * template the user picks therefore does not touch the record until then. Deleting works by ID and
 * does not use m_satz.
 */
#include "platform/business/processing/BearbeitungsMakro.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/DataTools.h"
#include "platform/widgets/Modal.h"
#include <algorithm>

using Model = T_Pac_Model_ALU_BearbeitungsMakro_Bearbeiten;

namespace ALU_Bearbeitung {
// Selects the "BEARBKENNUNG" entries and compares short names here; the first match wins. No match
// and a failed select both give an empty ID, as the error stays local.
T_ID Kennung(IWorkSpace& ws, const T_LStringW& kurzbez) {
    if (kurzbez.empty()) return {};
    T_Error err;
    for (const auto& bo : T_VelmarBO_SystemVorPalOb::Select(ws, {{"Art", T_LStringW(L"BEARBKENNUNG")}}, {}, err))
        if (bo->GetRecord().GetKurzBez() == kurzbez) return bo->GetKid();
    return {};
}

// Takes an entry of whatever Art, unlike the method of the same purpose in the system's model.
T_LStringW GibKurzbezeichnung_SystemVorPalOb(IWorkSpace& ws, const T_ID& id) {
    if (!id.IsValid()) return {};
    T_Error err;
    auto bo = T_VelmarBO_SystemVorPalOb::Load(ws, id, err);
    return bo ? bo->GetRecord().GetKurzBez() : T_LStringW();
}
}  // namespace ALU_Bearbeitung

T_LStringW Model::GetSystemBearbKennungKey_ByKid(const T_ID& id) const {
    return m_ws ? ALU_Bearbeitung::GibKurzbezeichnung_SystemVorPalOb(*m_ws, id) : T_LStringW();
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
    // Lets the chooser open the editor on an empty template. The kind is set beforehand, so that
    // the new template belongs to the macros.
    auto neu = [this](T_ALU_Vorlage3D& v) {
        T_ALU_Vorlage3D leer;
        leer.art = ALU_Bearbeitung::kVorlagenArt;
        return ALU_Vorlage3DBearbeiten(*m_ws, m_satz.Rec().GetProfilgruppe(), MakroForm(), leer, v);
    };
    T_ALU_Vorlagen3D::Eintrag eintrag;
    X_Blob dokument;
    if (!T_ALU_Vorlagen3D::Waehlen(*m_ws, ALU_Bearbeitung::kVorlagenArt, -1, eintrag, dokument, m_errors, neu)) {
        // A false without errors ends silently. The import is unchanged in both cases.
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
    // The kind is tested after parsing: valid JSON of another kind leaves no error, so one is
    // added below to give the user a reason.
    if (!T_ALU_Vorlage3D::FromJson(std::string(vorlage.begin(), vorlage.end()), alt, m_errors) || alt.art != ALU_Bearbeitung::kVorlagenArt) {
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"ALU_VORLAGE_UNGUELTIG", L"kind");
        ::ShowErrors(m_errors, L"ALU_BEARBEITUNGSMAKRO", T_MessageBox::Information);
        // Already shown, so they must not linger in m_errors.
        m_errors.Clear();
        return false;
    }
    if (!ALU_Vorlage3DBearbeiten(*m_ws, m_satz.Rec().GetProfilgruppe(), MakroForm(), alt, neu)) return false;
    import.vorlage = neu.Dokument(vorlage);
    import.vorlagenName = neu.name;
    import.gewaehlt = true;
    return true;
}

// Without a chosen template the record keeps the one it has. Exactly 4 MiB (4194304 bytes) still
// passes; one byte more is refused, and the false stops insert or update before the write.
bool Model::Vorlage(const BearbeitungsMakroImport3D& import) {
    if (!import.gewaehlt) return true;
    if (import.vorlage.size() > BearbeitungsMakroImport3D::kMaxBytes) {
        m_errors.AddTailErrKey(L"ALU_MSG_VORLAGE_ZU_GROSS");
        return false;
    }
    m_satz.Rec().SetVorlage3D(import.vorlage);
    return true;
}

namespace {
// A filter that applies a macro holds it: the macro's delete is refused, and its question says so.
[[maybe_unused]] const bool kFilterHaeltMakro =
    ALU_RegisterHaelt(T_Velmar_BearbeitungsFilter::StaticDef(), "Makro", L"ALU_MSG_MAKRO_VERWENDET");
}  // namespace

// Write access is checked before the transaction starts. The macro and what it owns are collected
// first; if that fails, the delete step is not reached.
bool Model::DeleteBearbeitungsMakro(const T_ID& id, T_Error& err) {
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& w, T_Error& e) {
        T_RecordList rows;
        return ALU_CollectWithOwned(w, T_Velmar_BearbeitungsMakro::StaticDef(), {id}, rows, e) && ALU_DeleteCollected(w, rows, e);
    });
}
