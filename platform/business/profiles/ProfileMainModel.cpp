// The main model's profile queries and the main use case's profile operations: the profile lists
// work on the main model, the profiles' tables live here.
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/Settings.h"

namespace {
// Builds the conditions shared by the profile list queries. The group is a fixed condition; the
// kind counts only from 1 to 8, so 0 or 9 lists profiles of every kind. The short name is used
// only if nurKurzbez is set, and then even when it is empty.
std::vector<T_FilterOf<T_Velmar_ProfileAllg>> ProfilFilter(const T_ID& group, int profilArt, bool nurKurzbez, const T_LStringW& kurzbez) {
    using F = T_FilterOf<T_Velmar_ProfileAllg>;
    std::vector<F> where;
    where.reserve(3);
    where.emplace_back(F{"Profilgruppe", group});
    // The alternative is named outright so that the value is held as a 32-bit integer, whatever
    // T_Value would choose by itself.
    if (profilArt >= 1 && profilArt <= 8) where.emplace_back(F{"ProfilArt", T_Value(std::in_place_type<int32_t>, profilArt)});
    if (nurKurzbez) where.emplace_back(F{"Kurzbezeichnung", kurzbez});
    return where;
}
}  // namespace

// Gives the result of GibListeProfile as rows with named columns, for callers that do not work
// with the record type. An unknown group gives an empty sequence, not null.
std::unique_ptr<T_DynamicDataObjectSequence> T_Pac_Model_ALU_Pexum::GibDynamicListeProfile(
    const T_LStringW& hersteller, const T_LStringW& profilgruppe, int sort, int profilArt, bool nurKurzbez,
    const T_LStringW& kurzbez) {
    auto seq = std::make_unique<T_DynamicDataObjectSequence>();
    auto profile = GibListeProfile(hersteller, profilgruppe, sort, profilArt, nurKurzbez, kurzbez);
    for (const auto& bo : *profile) {
        const T_Velmar_ProfileAllg& r = bo->GetRecord();
        T_DynamicDataObject& row = seq->Append();
        row.Set("P01_ID", r.GetID());
        row.Set("P01_KURZBEZEICHNUNG", r.GetKurzbezeichnung());
        row.Set("P01_BEZEICHNUNG", r.GetBezeichnung());
        row.Set("P01_AKTIV", T_Value(std::in_place_type<int32_t>, r.GetAktiv()));
    }
    return seq;
}

// The unnamed parameter is the sort passed on by GibDynamicListeProfile; it has no effect, the
// order is by short name. The list returned is never null, and errors of the query go to m_errors.
std::unique_ptr<T_VelmarBOList<T_VelmarBO_ProfileAllg>> T_Pac_Model_ALU_Pexum::GibListeProfile(
    const T_LStringW& hersteller, const T_LStringW& profilgruppe, int, int profilArt, bool nurKurzbez,
    const T_LStringW& kurzbez) {
    auto list = std::make_unique<T_VelmarBOList<T_VelmarBO_ProfileAllg>>();
    T_ID group = GibIDProfilgruppeKurzbez(hersteller, profilgruppe);
    if (!m_ws || group.IsNull()) return list;
    *list = T_VelmarBO_ProfileAllg::Select(*m_ws, ProfilFilter(group, profilArt, nurKurzbez, kurzbez),
                                           {{"Kurzbezeichnung"}}, m_errors);
    return list;
}

bool T_Pac_Model_ALU_Pexum::LiesListeProfile(const T_LStringW& hersteller, const T_LStringW& profilgruppe, int profilArt,
                                             const std::function<void(const T_Velmar_ProfileAllg&)>& each) {
    T_ID group = GibIDProfilgruppeKurzbez(hersteller, profilgruppe);
    // An unknown group counts as an empty list: true, without a call of each.
    if (!m_ws || group.IsNull()) return true;
    // Only these fields are requested, so each should not rely on others in the record it is
    // given. A caller needing one more has to add it here.
    static const std::vector<T_FieldOf<T_Velmar_ProfileAllg>> kFelder = {"ID", "Kurzbezeichnung", "Bezeichnung", "Aktiv"};
    T_Velmar_ProfileAllg rec;
    // In key order: a kind's rows stand by key in its index, so a long list is read through the
    // table's pages in turn instead of jumping about them in the order of the short names.
    return T_RecordStore::ForEachAs<T_Velmar_ProfileAllg>(*m_ws, ProfilFilter(group, profilArt, false, {}), {}, rec, each,
                                                          m_errors, kFelder);
}

double T_Pac_Model_ALU_Pexum::GetLaengeVerbinder(const T_ID& profil) {
    if (!m_ws || profil.IsNull()) return 0.0;
    T_Error err;
    auto rows = T_VelmarBO_ProfilMasse::Select(*m_ws, {{"Profil", profil}}, {}, err);
    // The first row stands for the profile; 0.0 can mean a stored zero, no row or a failed read.
    return rows.empty() ? 0.0 : rows.front()->GetRecord().GetLaengeVerbinder();
}

// Deletes the profile together with what depends on it in one transaction, so a failure part way
// leaves everything in place. Messages go to the main model's error list, which err refers to.
bool T_Uc_ALU_Pexum::LoescheProfile(const T_ID& profil) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    T_LockList locks;
    if (!m_ws->Begin(locks, err)) return false;
    if (!ALU_LoescheProfilMitAbhaengigen(*m_ws, profil, err)) {
        m_ws->Rollback();
        return false;
    }
    if (!m_ws->Commit(err)) return false;
    // The editor's model must not go on holding a profile that is gone.
    if (auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg"))
        if (uc->GetModel()->GetProfilRecord().GetID() == profil) uc->GetModel()->LoadProfilAllg_ByKid(profil);
    return true;
}

// Puts the designations of the profile and its variants into their print texts, for the current
// language only. Either all of them change or none does.
bool T_Uc_ALU_Pexum::SyncDruckTextWithBezeichnung_ProfileAllg(const T_ID& profil) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    auto bo = T_VelmarBO_ProfileAllg::Load(*m_ws, profil, err);
    if (!bo) {
        if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_LStringW sprache = TGetSettings().GetLanguage();
    auto renew = [&](const std::vector<uint8_t>& blob, const T_LStringW& bezeichnung) {
        T_MultiLanguageRTFText text(2);
        // Starting from the stored blob carries the texts of the other languages over; building a
        // new one would lose them.
        text.SetFromMultiLanguageText(blob);
        text.SetText(sprache, bezeichnung);
        return text.ToBlob();
    };
    T_LockList locks;
    if (!m_ws->Begin(locks, err)) return false;
    bool ok = true;
    bo->Rec().SetDruckText(renew(bo->GetRecord().GetDruckText(), bo->GetRecord().GetBezeichnung()));
    ok = bo->Update(*m_ws, err);
    for (auto& v : T_VelmarBO_ProfilVarianten::Select(*m_ws, {{"Profil", profil}}, {}, err)) {
        // After the first failed Update no further variant is written; the check below then rolls
        // back.
        if (!ok) break;
        v->Rec().SetDruckText(renew(v->GetRecord().GetDruckText(), v->GetRecord().GetBezeichnung()));
        ok = v->Update(*m_ws, err);
    }
    // err is checked as well as ok, because a failed Select of the variants reports there while
    // the loop simply has nothing to do and ok stays true.
    if (!ok || err.HasErrors()) {
        m_ws->Rollback();
        return false;
    }
    return m_ws->Commit(err);
}
