/*
 * Loads, edits and saves an outer-frame system as one main record plus parts: frame variants,
 * permissions and additional profiles. The model's constructor registers the parts in one
 * container, through which they are cleared, loaded, written and restored. The use case supplies
 * the keys of series and system. A new system starts with Init and is stored by InsertSerBld;
 * later changes go through the update methods, which need a stored system. Deleting is done by the
 * use case directly in the database, within a transaction.
 */
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/business/common/ProfilBreite.h"
#include "platform/framework/Component.h"
#include "platform/settings/Formats.h"

// ---- profiles

void T_ALU_SystemModelBasis::GibBezeichnungenProfileAllg(const T_ID& profil, T_LStringW& kurzbez, T_LStringW& bezeichnung) const {
    // Cleared before any return, so a null key or a profile that cannot be loaded gives empty
    // texts, not those of the profile shown before.
    kurzbez.clear();
    bezeichnung.clear();
    if (!m_ws || profil.IsNull()) return;
    T_Error err;
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*m_ws, profil, err);
    if (!p) return;
    kurzbez = p->GetKurzbezeichnung();
    bezeichnung = p->GetBezeichnung();
}

double T_ALU_SystemModelBasis::GibBreiteProfileAllg(const T_ID& profil) const {
    return m_ws ? ALU_ProfilBreite(*m_ws, profil) : 0.0;
}

T_LStringW T_ALU_SystemModelBasis::GibMengeneinheitProfileAllg(const T_ID& profil) const {
    if (!m_ws || profil.IsNull()) return T_LStringW();
    T_Error err;
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*m_ws, profil, err);
    if (!p) return T_LStringW();
    // Quantity unit 0 means metres and every other value pieces; an empty text means that the
    // profile could not be read.
    return p->GetMengeneinheit() == 0 ? T_TSTFormatFactory::GibMasseinheit_Meter() : T_TSTFormatFactory::GibMasseinheit_Stueck();
}

// Looks in m_zulVw first and queries only for a profile not yet held there. Only hits are kept, so
// a profile without a row is queried again at each call. The entries are held by pointer, so a
// returned address stays valid while the list grows.
const T_VelmarBO_ProfZulVw* T_ALU_SystemModelBasis::GibZulVerwendungenFuerProfil(const T_ID& profil) {
    if (!m_ws || profil.IsNull()) return nullptr;
    for (const auto& z : m_zulVw)
        if (z->Rec().GetProfil() == profil) return z.get();
    T_Error err;
    auto rows = T_VelmarBO_ProfZulVw::Select(*m_ws, {{T_Velmar_ProfZulVw::F_Profil, profil}}, {}, err);
    if (rows.empty()) return nullptr;
    m_zulVw.push_back(std::move(rows.front()));
    return m_zulVw.back().get();
}

// ---- the outer-frame system

T_Pac_Model_ALU_SerBlendrahmenSystem::T_Pac_Model_ALU_SerBlendrahmenSystem(IWorkSpace* ws, T_Uc_ALU_SerBlendrahmenSystem* uc)
    : T_ALU_SystemModelBasis(ws), m_uc(uc) {
    // Clearing, loading and restoring go through m_parts, so a part not added here would keep its
    // old content when another system is opened.
    m_parts.Add(m_varianten);
    m_parts.Add(m_zulProf);
    m_parts.Add(m_zulKopp);
    m_parts.Add(m_zulRoll);
    m_parts.Add(m_zusProf);
}

T_Pac_Model_ALU_SerBlendrahmenSystem::T_Pac_Model_ALU_SerBlendrahmenSystem(T_Pac_Basis*, T_Uc_ALU_SerBlendrahmenSystem* uc)
    : T_Pac_Model_ALU_SerBlendrahmenSystem(uc ? uc->GetWorkSpace() : nullptr, uc) {}

T_ID T_Pac_Model_ALU_SerBlendrahmenSystem::GibIDProfilgruppe() const { return m_uc ? m_uc->GibIDProfilgruppe() : T_ID(); }
T_ID T_Pac_Model_ALU_SerBlendrahmenSystem::GibIDSerie() const { return m_uc ? m_uc->GibIDSerie() : T_ID(); }

void T_Pac_Model_ALU_SerBlendrahmenSystem::Leeren() {
    m_parts.Clear();
    // Taken after clearing, so that RefreshData cannot bring back the system that was open before.
    m_parts.TakeSnapshot();
    VergissProfile();
    // May point to an edge of a variant that has just been cleared.
    m_lageFuerAufdopplung = nullptr;
}

std::vector<const wchar_t*> T_Pac_Model_ALU_SerBlendrahmenSystem::GetListeStandardVerwendung() {
    return {L"ALU_STDVERWENDUNG_FENSTER", L"ALU_STDVERWENDUNG_TUER", L"ALU_STDVERWENDUNG_FASSADE"};
}

std::vector<const wchar_t*> T_Pac_Model_ALU_SerBlendrahmenSystem::GetListeZusatzprofilVerwendungAls() {
    return {L"ALU_ZUSPROF_ALS_ZUSATZPROFIL", L"ALU_ZUSPROF_ALS_AUFDOPPLUNG"};
}

void T_Pac_Model_ALU_SerBlendrahmenSystem::Init() {
    Leeren();
    T_Velmar_SerBld& s = SerBld();
    s.SetSerie(GibIDSerie());
    s.SetAktiv(1);
    s.SetLaufspuren(1);
    s.SetMinRahmenBreite(300.0);
    s.SetMinRahmenHoehe(300.0);
    s.SetGehrungKleinsterWinkel(GetVorbelegung_KleinsterWinkel());
    // The base variant must exist from the start: it is index 0, where SetBezeichnung_Allg and
    // InsertSerBld expect it.
    m_varianten.Add(T_Velmar_RahmenVariante());
}

void T_Pac_Model_ALU_SerBlendrahmenSystem::SetBezeichnung_Allg(const T_LStringW& b) {
    SerBld().SetBezeichnung(b);
    // The base variant carries the system's designation; the other variants keep their own.
    if (T_Velmar_RahmenVariante* basis = m_varianten.pElement(0)) basis->SetBezeichnung(b);
}

bool T_Pac_Model_ALU_SerBlendrahmenSystem::LadeSerBldAllg() {
    m_errors.Clear();
    // Leeren is passed as a callback because it also resets the profile data and the edge pointer,
    // which m_parts does not know.
    return LadeSystem(m_parts, m_uc ? m_uc->GibIDSerBld() : T_ID(), [this] { Leeren(); });
}

bool T_Pac_Model_ALU_SerBlendrahmenSystem::ReloadData() { return LadeSystemNeu(m_parts, GibIDSerBld()); }

void T_Pac_Model_ALU_SerBlendrahmenSystem::RefreshData() { m_parts.Restore(); }

bool T_Pac_Model_ALU_SerBlendrahmenSystem::UpdateSerBldAllg() {
    m_errors.Clear();
    // A system without a key has no row to update; it has to go through InsertSerBld first.
    if (GibIDSerBld().IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // The general data and the variants; a permission tab and the additional profiles write
    // their own part. The Uf value is written only when the model changed it (bulk editing).
    if (!m_parts.Write(m_ws, SerBld(), {&m_varianten}, true, m_errors)) return false;
    // Additional-profile rows of deleted variants went with them.
    T_Error err;
    // Must follow the write: until it is read again, this part still holds rows of variants that
    // no longer exist, and writing it later would bring them back.
    m_parts.LoadPart(m_ws, m_zusProf, GibIDSerBld(), err);
    return true;
}

// Blanks at the ends and case do not count, so " A1" and "a1" clash. The variant at except is
// skipped so that it does not clash with itself; -1 compares with all.
bool T_Pac_Model_ALU_SerBlendrahmenSystem::IsVarianteKurzbezVergeben(const T_LStringW& kurzbez, int except) const {
    const T_LStringW name = kurzbez.Trimmed();
    for (int i = 0; i < m_varianten.Count(); ++i)
        if (i != except && m_varianten.At(i)->GetKurzBez().Trimmed().EqualsNoCase(name)) return true;
    return false;
}

bool T_Pac_Model_ALU_SerBlendrahmenSystem::UpdateRahmenVariante(int index) {
    return SchreibeVariante(m_sys, m_parts, m_varianten, index, [this](const T_LStringW& k, int i) { return IsVarianteKurzbezVergeben(k, i); });
}

bool T_Pac_Model_ALU_SerBlendrahmenSystem::InsertSerBld() {
    m_errors.Clear();
    // The checks and the stored value use the trimmed name, so names cannot differ merely by
    // blanks at the ends.
    const T_LStringW kurz = GetKurzbezeichnung_Allg().Trimmed();
    if (kurz.empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    // Searches within the current series only; another series may use the same short name.
    if (GibIDSerBlendr(kurz).IsValid()) {
        m_errors.AddTailErrKey(L"TST_MSG_vorhanden");
        return false;
    }
    SerBld().SetKurzbezeichnung(kurz);
    SerBld().SetSerie(GibIDSerie());
    // The next line dereferences element 0, so an empty list gets its base variant here.
    if (m_varianten.IsEmpty()) m_varianten.Add(T_Velmar_RahmenVariante());
    T_Velmar_RahmenVariante& basis = *m_varianten.pElement(0);
    // A short name already entered for the base variant is kept, whereas its designation is always
    // replaced by the system's.
    if (basis.GetKurzBez().Trimmed().empty()) basis.SetKurzBez(kurz);
    basis.SetBezeichnung(GetBezeichnung_Allg());
    if (!m_parts.Insert(m_ws, SerBld(), m_errors)) return false;
    // Set only after a successful insert, so a failed attempt leaves the previous value.
    m_neueKurzbez = kurz;
    return true;
}

bool T_Pac_Model_ALU_SerBlendrahmenSystem::UpdatePart(T_ModelPart& part) { return SchreibeTeil(m_sys, m_parts, part); }

const T_VelmarBO_SerBldListe& T_Pac_Model_ALU_SerBlendrahmenSystem::GibListeSerieBlendrahmen() {
    // The returned reference is to this member, so each call replaces the list that earlier
    // callers still refer to.
    m_listeSerie.clear();
    if (!m_ws || GibIDSerie().IsNull()) return m_listeSerie;
    T_Error err;
    m_listeSerie = T_VelmarBO_SerBld::Select(*m_ws, {{T_Velmar_SerBld::F_Serie, GibIDSerie()}},
                                             {{T_Velmar_SerBld::F_Kurzbezeichnung}}, err);
    return m_listeSerie;
}

// A null key stands for no match, but also for a missing series, an empty name or a failed query,
// whose error is not passed on.
T_ID T_Pac_Model_ALU_SerBlendrahmenSystem::GibIDSerBlendr(const T_LStringW& kurzbez) const {
    if (!m_ws || GibIDSerie().IsNull() || kurzbez.Trimmed().empty()) return T_ID();
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_SerBld>(
        *m_ws, {{T_Velmar_SerBld::F_Serie, GibIDSerie()}, {T_Velmar_SerBld::F_Kurzbezeichnung, kurzbez.Trimmed(), T_Filter::SameShortName}},
        {}, err);
    return rows.empty() ? T_ID() : rows.front()->GetID();
}

T_Velmar_RahmenLage* T_Pac_Model_ALU_SerBlendrahmenSystem::GetAktuelleRahmenLage() {
    T_Velmar_RahmenVariante* v = GetAktuelleRahmenVariante();
    const int i = GetIndexRahmenLage();
    return v && i >= 0 && i < static_cast<int>(v->GetRahmenLagen().size()) ? &v->GetRahmenLagen()[static_cast<size_t>(i)] : nullptr;
}

// Uses the same index as the edges: 1 is the bottom edge there and the transom here, while 3 is
// the right edge there and gives null here.
T_Velmar_PfostenRiegel* T_Pac_Model_ALU_SerBlendrahmenSystem::GetAktuellePfostenRiegelLage() {
    T_Velmar_RahmenVariante* v = GetAktuelleRahmenVariante();
    const int i = GetIndexRahmenLage();
    return v && i >= 0 && i < static_cast<int>(v->GetPfostenRiegel().size()) ? &v->GetPfostenRiegel()[static_cast<size_t>(i)] : nullptr;
}

// ---- use case

T_ID T_Uc_ALU_SerBlendrahmenSystem::GibIDSerBld() const {
    // Queries by short name at each call, so the key is null until a system of that name is stored
    // in the series.
    T_Pac_Model_ALU_SerBlendrahmenSystem& m = const_cast<T_Pac_Model_ALU_SerBlendrahmenSystem&>(m_model);
    return m.GibIDSerBlendr(m_kurzbez);
}

bool T_Uc_ALU_SerBlendrahmenSystem::LoescheSerieBlendrahmen(const T_ID& id, T_Error& err) {
    if (!m_ws || id.IsNull()) return false;
    // Checked before the transaction starts, so without write access nothing is begun.
    if (!ALU_CheckWriteAccess(err)) return false;
    // The system and the rows it owns go in one transaction, so a failure partway does not leave
    // half a system.
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& ws, T_Error& e) {
        return ALU_DeleteWithOwned(ws, T_Velmar_SerBld::StaticDef(), id, e);
    });
}

bool T_Uc_ALU_SerBlendrahmenSystem::LoescheSerieBlendrahmen(const T_ID& id) {
    T_Error err;
    const bool ok = LoescheSerieBlendrahmen(id, err);
    // A null key returns false without an error, and then no message appears.
    if (!ok && err.HasErrors()) {
        m_model.GetErrors() = err;
        m_model.ShowErrors();
    }
    return ok;
}

// Depends on its arguments alone, not on the loaded model, so it works for any system and shows
// stored rows, not unsaved changes.
T_RecordList T_Uc_ALU_SerBlendrahmenSystem::GibListeAllerBldSerienRolladen(IWorkSpace& ws, const T_ID& serBld, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerBldZulRolladensysteme>(ws, T_Velmar_SerBldZulRolladensysteme::F_SerBld, serBld, err);
}

T_RecordList T_Uc_ALU_SerBlendrahmenSystem::GibListeAllerBldSerienZusatzprofile(IWorkSpace& ws, const T_ID& serBld, T_Error& err) {
    return ALU_RowsOfOwner<T_Velmar_SerBldZusProf>(ws, T_Velmar_SerBldZusProf::F_SerBld, serBld, err);
}
