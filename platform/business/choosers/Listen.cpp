/*
 * Supplies the lists and single lookups that choosers and pages show for profiles, finishes,
 * glazing, series and related data. Most methods build a filter, often narrowed by the active
 * profile group or manufacturer of the main use case, and hand it to Query, which runs it and
 * reports errors to the user. Profiles can also be streamed record by record: a T_ProfilAbfrage
 * describes the selection, ZaehleProfile counts it, and LiesProfile or LiesProfileAb read it. The
 * starred finish group is kept between calls until ReloadData.
 */
#include "platform/business/choosers/Listen.h"
#include "platform/business/shell/MainModel.h"
#include "platform/widgets/Modal.h"
#include <algorithm>

namespace {
template <class BO, class R = typename BO::Record>
T_ALU_BOListPtr<BO> Query(IWorkSpace* ws, std::vector<T_FilterOf<R>> where, std::vector<T_OrderOf<R>> order,
                          const std::vector<T_FieldOf<R>>& fields = {}) {
    // Null means no workspace or a failed read, while a list without rows means that nothing
    // matched. Callers therefore have to test the pointer before they use the list.
    if (!ws) return nullptr;
    T_Error err;
    auto list = std::make_unique<T_VelmarBOList<BO>>(BO::Select(*ws, where, order, err, fields));
    // Rows read before the error are dropped, so that a partial list is not taken for a complete
    // one.
    if (err.HasErrors()) {
        // A damaged page or an I/O error: the user learns why the list stays empty.
        ReportErrors(err);
        return nullptr;
    }
    return list;
}

template <class R> std::vector<T_OrderOf<R>> ByShortName(TST::AT_Sortierung sort, T_FieldOf<R> field = "KURZBEZ") {
    // Only sort value 1 orders the rows; with any other value they come in the order the store
    // delivers them.
    if (sort == 1) return {{field}};
    return {};
}

T_Value Int(int v) { return T_Value(std::in_place_type<int32_t>, v); }

// Finish data belongs to a manufacturer: with one active, the lists offer its rows only.
template <class R> std::vector<T_FilterOf<R>> DesHerstellers(std::vector<T_FilterOf<R>> where) {
    // Without the use case, an active manufacturer or a valid ID for it, the filter goes back
    // unchanged and the rows of all manufacturers are offered.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (uc && !uc->GibAktivenHersteller().empty())
        if (const T_ID h = uc->GibIDAktiverHersteller(); h.IsValid()) where.push_back({"Hersteller", h});
    return where;
}
}  // namespace

// An empty ID means that no group is active. The lists here test it with IsValid and then leave
// the group filter out, which widens them to all groups.
T_ID T_Pac_Model_ALU_Listen::AktiveProfilgruppe() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    if (!uc || uc->GibAktiveProfilgruppe().empty()) return {};
    return uc->GibIDAktiveProfilgruppe();
}

bool T_Pac_Model_ALU_Listen::ReloadData() {
    // Both members must be reset together: with the flag still set, GetAusfGruppeSterneintrag
    // would not query again and would return null. Pointers it handed out earlier are invalid from
    // here on. The change is announced last, so that whoever reads again in response gets fresh
    // data.
    m_stern.reset();
    m_sternGeladen = false;
    SetChanged(L"RELOAD");
    return true;
}

// Translates a chooser's filter into profile kinds; an empty result means no restriction. Filter 3
// gives kind 3, filter 63 gives kinds 5 and 7, and a number not listed, such as 20, falls back to
// kind 1.
std::vector<int> T_Pac_Model_ALU_Listen::ProfilArtenFuerFilter(int filter) {
    if (filter == 0 || filter == 10) return {};
    if (filter >= 1 && filter <= 8) return {filter};
    switch (filter) {
    case 15: case 22: case 33: case 54: case 55: case 56: case 62: return {5};
    case 63: return {5, 7};
    case 61: case 64: case 65: return {2};
    case 66: case 67: case 68: case 70: return {3};
    default: return {1};  // frame, sash, muntin, coupling and stile positions ask for main profiles
    }
}

std::vector<T_FilterOf<T_Velmar_ProfileAllg>> T_Pac_Model_ALU_Listen::ProfilFilter(int filter, int nurAktive, std::vector<int>& kinds) {
    std::vector<T_FilterOf<T_Velmar_ProfileAllg>> where;
    if (T_ID group = AktiveProfilgruppe(); group.IsValid()) where.push_back({"Profilgruppe", group});
    if (nurAktive == 1) where.push_back({"Aktiv", Int(1)});
    kinds = ProfilArtenFuerFilter(filter);
    // Only a single kind can go into the database filter. For two kinds, as with filter 63, the
    // query returns every kind, and the caller must sort out the rows with EineDerArten, which is
    // why kinds is handed back.
    if (kinds.size() == 1) where.push_back({"ProfilArt", Int(kinds.front())});
    return where;
}

namespace {
// The fields the choosers show and filter by: the large tables are read without the rest.
const std::vector<T_FieldOf<T_Velmar_ProfileAllg>> kProfilFelder = {"ID", "Profilgruppe", "Kurzbezeichnung", "Bezeichnung", "ProfilArt", "Aktiv", "DruckText"};

bool EineDerArten(const std::vector<int>& kinds, const T_Velmar_ProfileAllg& r) {
    // With no kind there is no restriction, and a single one was already filtered by the database,
    // so only two or more are compared. This reads ProfilArt, which therefore has to stay among
    // kProfilFelder.
    return kinds.size() < 2 || std::find(kinds.begin(), kinds.end(), r.GetProfilArt()) != kinds.end();
}
}  // namespace

T_ALU_BOListPtr<T_VelmarBO_ProfileAllg> T_Pac_Model_ALU_Listen::GibListeProfile(TST::AT_Sortierung sort, int filter, int nurAktive,
                                                                            const T_ID&, const T_ID&) {
    std::vector<int> kinds;
    std::vector<T_FilterOf<T_Velmar_ProfileAllg>> where = ProfilFilter(filter, nurAktive, kinds);
    auto list = Query<T_VelmarBO_ProfileAllg>(m_ws, where, ByShortName<T_Velmar_ProfileAllg>(sort), kProfilFelder);
    // For filter 63 this removes the rows that are neither of kind 5 nor 7, which the query could
    // not exclude.
    if (list) std::erase_if(*list, [&](const auto& bo) { return !EineDerArten(kinds, bo->GetRecord()); });
    return list;
}

T_Pac_Model_ALU_Listen::T_ProfilAbfrage T_Pac_Model_ALU_Listen::ProfilAbfrage(TST::AT_Sortierung sort, int filter, int nurAktive) {
    T_ProfilAbfrage a;
    // The filter and the kinds belong together: for two kinds the filter alone matches too many
    // rows.
    a.where = ProfilFilter(filter, nurAktive, a.kinds);
    a.sort = sort;
    return a;
}

// Describes the lookup of one profile, by ID if given and otherwise by short name. It sets neither
// a kind nor the active flag, so a profile that the chooser's current filter hides is still found
// within the active group.
T_Pac_Model_ALU_Listen::T_ProfilAbfrage T_Pac_Model_ALU_Listen::GehaltenesProfil(const std::optional<T_ID>& id,
                                                                                const std::optional<T_LStringW>& kurz) {
    T_ProfilAbfrage a;
    if (T_ID group = AktiveProfilgruppe(); group.IsValid()) a.where.push_back({"Profilgruppe", group});
    if (id) a.where.push_back({"ID", *id});
    else if (kurz) a.where.push_back({"Kurzbezeichnung", T_Value(*kurz)});
    return a;
}

bool T_Pac_Model_ALU_Listen::ZaehleProfile(const T_ProfilAbfrage& abfrage, int64_t& anzahl, int64_t grenze) {
    anzahl = 0;
    T_Error err;
    // Only the database filter is counted, not the kinds. For filter 63 the number can thus be
    // higher than the number of records LiesProfile hands out.
    return m_ws && T_RecordStore::CountAs<T_Velmar_ProfileAllg>(*m_ws, abfrage.where, anzahl, err, grenze);
}

bool T_Pac_Model_ALU_Listen::LiesProfileAb(IWorkSpace& ws, const T_ProfilAbfrage& abfrage, const T_ID& nach, int64_t anzahl,
                                           const std::function<void(const T_Velmar_ProfileAllg&)>& each, T_Error& err) {
    T_ProfilAbfrage teil = abfrage;
    // The comparison is strict, so passing the ID of the last record read continues right behind
    // it without repeating it. Sorting by short name would break this: if IDs 1 and 2 are named Z
    // and A, reading one row gives 2, and continuing after 2 would miss 1.
    teil.where.push_back({"ID", nach, T_Filter::Gt});
    // No order but the key's.
    teil.sort = 0;
    return LiesProfile(ws, teil, anzahl, each, err);
}

bool T_Pac_Model_ALU_Listen::LiesProfile(IWorkSpace& ws, const T_ProfilAbfrage& abfrage, int64_t anzahl,
                                         const std::function<void(const T_Velmar_ProfileAllg&)>& each, T_Error& err) {
    // This one record is refilled for every row, so the callback must copy whatever it wants to
    // keep beyond its call.
    T_Velmar_ProfileAllg rec;
    bool ok = T_RecordStore::ForEachAs<T_Velmar_ProfileAllg>(ws, abfrage.where, ByShortName<T_Velmar_ProfileAllg>(abfrage.sort), rec,
                                     [&](const T_Velmar_ProfileAllg&) {
                                         // Rows of other kinds are skipped without the store
                                         // knowing, so the callback may run fewer times than
                                         // anzahl even though more rows follow.
                                         if (EineDerArten(abfrage.kinds, rec)) each(rec);
                                     },
                                     err, kProfilFelder, anzahl);
    // An error noted in err fails the read even if the scan itself reported success. Records
    // handed out before it have already reached the callback.
    return ok && !err.HasErrors();
}

bool T_Pac_Model_ALU_Listen::LiesProfile(TST::AT_Sortierung sort, int filter, int nurAktive,
                                         const std::function<void(const T_Velmar_ProfileAllg&)>& each) {
    if (!m_ws) return false;
    T_Error err;
    // This overload shows errors to the user itself, while the one it calls leaves them in err for
    // its caller. After false the callback may already have received some of the records.
    if (!LiesProfile(*m_ws, ProfilAbfrage(sort, filter, nurAktive), -1, each, err)) {
        // A damaged page or an I/O error: the user learns why the list stays empty.
        ReportErrors(err);
        return false;
    }
    return true;
}

T_ALU_BOListPtr<T_VelmarBO_FalzkzAllg> T_Pac_Model_ALU_Listen::GibListeFalzkz(TST::AT_Sortierung sort, int nurAktive) {
    std::vector<T_FilterOf<T_Velmar_FalzkzAllg>> where;
    if (T_ID group = AktiveProfilgruppe(); group.IsValid()) where.push_back({"Profilgruppe", group});
    if (nurAktive == 1) where.push_back({"Aktiv", Int(1)});
    return Query<T_VelmarBO_FalzkzAllg>(m_ws, where, ByShortName<T_Velmar_FalzkzAllg>(sort));
}

T_VelmarBO_AusfGruppe* T_Pac_Model_ALU_Listen::GetAusfGruppeSterneintrag() {
    if (!m_sternGeladen) {
        // The flag is set before the query, so a missing entry or a failed read is not tried
        // again, and reported again, on each call. ReloadData allows the next attempt. The model
        // keeps ownership of the returned object.
        m_sternGeladen = true;
        auto list = Query<T_VelmarBO_AusfGruppe>(m_ws, {{"Stern", true}}, {});
        if (list && !list->empty()) m_stern = std::move(list->front());
    }
    return m_stern.get();
}

T_ALU_BOListPtr<T_VelmarBO_AusfGruppe> T_Pac_Model_ALU_Listen::GibListeAusfGruppen(TST::AT_Sortierung sort) {
    // The starred group is left out here, because GetAusfGruppeSterneintrag delivers it
    // separately.
    return Query<T_VelmarBO_AusfGruppe>(m_ws, DesHerstellers<T_Velmar_AusfGruppe>({{"Stern", false}}), ByShortName<T_Velmar_AusfGruppe>(sort));
}

T_ALU_BOListPtr<T_VelmarBO_AusfGruppe> T_Pac_Model_ALU_Listen::GibListeAusfGruppen_Farbkz(TST::AT_Sortierung sort, int farbkz) {
    return Query<T_VelmarBO_AusfGruppe>(m_ws, DesHerstellers<T_Velmar_AusfGruppe>({{"Stern", false}, {"Farbkz", Int(farbkz)}}),
                                        ByShortName<T_Velmar_AusfGruppe>(sort));
}

T_ALU_BOListPtr<T_VelmarBO_AusfuehrungTab> T_Pac_Model_ALU_Listen::GibListeAusfTabellen(int tabellenart) {
    return Query<T_VelmarBO_AusfuehrungTab>(m_ws, DesHerstellers<T_Velmar_AusfuehrungTab>({{"Tabellenart", Int(tabellenart)}}), {{"AusfNr"}});
}

T_LStringW T_Pac_Model_ALU_Listen::GetAusfPalette(const T_ID& palette) {
    if (!m_ws || palette.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_AusfPalTech::Load(*m_ws, palette, err);
    // A missing palette and a failed read both give an empty text. Since this does not go through
    // Query, the user is not told about an error.
    return bo ? bo->GetRecord().GetAusftext() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_Listen::GibTrennzeichen_Ausfgruppe(const T_ID& ausfGruppe) {
    if (!m_ws || ausfGruppe.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_AusfGruppe::Load(*m_ws, ausfGruppe, err);
    return bo ? bo->GetRecord().GetTrennzeichen() : T_LStringW();
}

T_ALU_BOListPtr<T_VelmarBO_VglasTabAllg> T_Pac_Model_ALU_Listen::GibListeVglasTabellen() {
    std::vector<T_FilterOf<T_Velmar_VglasTabAllg>> where;
    if (T_ID group = AktiveProfilgruppe(); group.IsValid()) where.push_back({"Profilgruppe", group});
    return Query<T_VelmarBO_VglasTabAllg>(m_ws, where, {{"KURZBEZ"}});
}

T_ALU_BOListPtr<T_VelmarBO_VglasVarAllg> T_Pac_Model_ALU_Listen::GibListeAktiverVglasVarianten() {
    // Inactive variants are always excluded, while the group filter applies only if a group is
    // active.
    std::vector<T_FilterOf<T_Velmar_VglasVarAllg>> where{{"Aktiv", Int(1)}};
    if (T_ID group = AktiveProfilgruppe(); group.IsValid()) where.push_back({"Profilgruppe", group});
    return Query<T_VelmarBO_VglasVarAllg>(m_ws, where, {{"KURZBEZ"}});
}

T_ALU_BOListPtr<T_VelmarBO_Profilgruppen> T_Pac_Model_ALU_Listen::GibListeAllerProfilgruppen(const T_LStringW& hersteller) {
    // Profile groups refer to their manufacturer by ID, so the short name is resolved first. An
    // unknown name gives null, not an empty list.
    auto makers = Query<T_VelmarBO_Hersteller>(m_ws, {{"Kurzbezeichnung", hersteller}}, {});
    if (!makers || makers->empty()) return nullptr;
    return Query<T_VelmarBO_Profilgruppen>(m_ws, {{"Hersteller", makers->front()->GetKid()}}, {{"KURZBEZ"}});
}

T_ALU_BOListPtr<T_VelmarBO_Preisgruppe> T_Pac_Model_ALU_Listen::GibListePreisGruppen(int farbkz, TST::AT_Sortierung sort) {
    return Query<T_VelmarBO_Preisgruppe>(m_ws, {{"Farbkz", Int(farbkz)}}, ByShortName<T_Velmar_Preisgruppe>(sort));
}

T_ALU_BOListPtr<T_VelmarBO_SerienAllg> T_Pac_Model_ALU_Listen::GibListeAllerAktivenSerien(const T_ID& profilgruppe) {
    // The group comes from the caller and is always part of the filter, so the active profile
    // group has no influence here.
    return Query<T_VelmarBO_SerienAllg>(m_ws, {{"Profilgruppe", profilgruppe}, {"Aktiv", Int(1)}}, {{"KURZBEZ"}});
}

T_ALU_BOListPtr<T_VelmarBO_AusfPalTech> T_Pac_Model_ALU_Listen::GibListeAusPaletten() {
    // Without an active manufacturer the filter stays empty and all palettes are listed.
    return Query<T_VelmarBO_AusfPalTech>(m_ws, DesHerstellers<T_Velmar_AusfPalTech>({}), {{"ATTRIBUT"}});
}

T_ALU_BOListPtr<T_VelmarBO_SystemFarbe> T_Pac_Model_ALU_Listen::GetSystemFarbenListe() {
    return Query<T_VelmarBO_SystemFarbe>(m_ws, {}, {{"KURZBEZ"}});
}

T_ALU_BOListPtr<T_VelmarBO_SystemVorPalOb> T_Pac_Model_ALU_Listen::SystemListe(const T_LStringW& art) {
    return Query<T_VelmarBO_SystemVorPalOb>(m_ws, {{"Art", art}}, {{"KURZBEZ"}});
}

T_ALU_BOListPtr<T_VelmarBO_Beschichter> T_Pac_Model_ALU_Listen::GetBeschichterListe() {
    return Query<T_VelmarBO_Beschichter>(m_ws, {}, {{"KURZBEZ"}});
}

std::vector<uint8_t> T_Pac_Model_ALU_Listen::GetSystemFarbenDruckText(const T_Archive& blob) { return blob.GetBytes(); }

T_LStringW T_Pac_Model_ALU_Listen::GetKurzbezSystemVorPalOb_Basiskey(const T_LStringW& basisKey) {
    if (basisKey.empty()) return {};
    // The query asks for no order, so if several rows share the key, the first one delivered
    // counts.
    auto list = Query<T_VelmarBO_SystemVorPalOb>(m_ws, {{"BasisKey", basisKey}}, {});
    return list && !list->empty() ? list->front()->GetRecord().GetKurzBez() : T_LStringW();
}

std::unique_ptr<T_ALU_BedingungAttribut> T_Pac_Model_ALU_Listen::GetBedingungAttribut(const T_LStringW& attribut,
                                                                                     const T_ID& profilgruppe) {
    auto attrs = Query<T_VelmarBO_BedingungAttribut>(m_ws, {{"Attribut", attribut}, {"Profilgruppe", profilgruppe}}, {});
    if (!attrs || attrs->empty()) return nullptr;
    auto result = std::make_unique<T_ALU_BedingungAttribut>();
    result->attribut = attrs->front()->GetRecord();
    // The values are read in their stored sequence, which callers find again in werte. If this
    // second read fails, the attribute is still returned, with no values, and Query has already
    // reported the error.
    if (auto werte = Query<T_VelmarBO_BedingungWert>(m_ws, {{"Attribut", result->attribut.GetID()}}, {{"REIHENFOLGE"}}))
        for (auto& w : *werte) result->werte.push_back(w->GetRecord());
    return result;
}

T_ALU_BOListPtr<T_VelmarBO_Verbinderkennzeichen> T_Pac_Model_ALU_Listen::GibAktiveListeVerbinderKz() {
    std::vector<T_FilterOf<T_Velmar_Verbinderkennzeichen>> where{{"Aktiv", Int(1)}};
    if (T_ID group = AktiveProfilgruppe(); group.IsValid()) where.push_back({"Profilgruppe", group});
    return Query<T_VelmarBO_Verbinderkennzeichen>(m_ws, where, {{"KURZBEZ"}});
}

T_ALU_BOListPtr<T_VelmarBO_TexteEckVbHauptprofil> T_Pac_Model_ALU_Listen::GibEckVbHauptprofil() {
    std::vector<T_FilterOf<T_Velmar_TexteEckVbHauptprofil>> where;
    // With no active group, the texts of all profile groups are returned.
    if (T_ID group = AktiveProfilgruppe(); group.IsValid()) where.push_back({"Profilgruppe", group});
    return Query<T_VelmarBO_TexteEckVbHauptprofil>(m_ws, where, {{"BEZUGKENNUNG"}});
}

T_ALU_BOListPtr<T_VelmarBO_BearbeitungsMakro> T_Pac_Model_ALU_Listen::GetBearbeitungsMakroListe(const T_ID& bezug) {
    // Macros are selected by the object they refer to, independent of the active group or
    // manufacturer.
    return Query<T_VelmarBO_BearbeitungsMakro>(m_ws, {{"BezugID", bezug}}, {{"KURZBEZ"}});
}
