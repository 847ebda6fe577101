/*
 * Holds the profile model: it finds, loads, checks, inserts, copies and deletes a profile together
 * with its variants and other parts. Loading puts the profile row in m_profil, then
 * LadeRestZumProfil reads variants and assemblies and empties the rest; usage and dimensions
 * follow through their own loads and must be loaded after it. Each finished load takes a snapshot,
 * to which RefreshData returns without reading the database. Writing methods clear m_errors, pass
 * MayWrite, check names where these can change and hand the work to the parts or to RunWrite.
 */
#include "platform/business/common/ProfilBreite.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/choosers/BedingungAttribut.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/DataTools.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <map>
#include <set>

namespace {
T_Uc_ALU_Pexum* MainUseCase() { return TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum"); }

// Names the int32_t alternative outright, as T_Value can also hold a 64-bit number, a double or a
// bool and the filter value should have the column's type.
T_Value Int(int v) { return T_Value(std::in_place_type<int32_t>, v); }

template <class R> std::vector<std::unique_ptr<R>> Rows(IWorkSpace& ws, const std::vector<T_Filter>& where,
                                                      const std::vector<T_Order>& order, T_Error& err) {
    return T_RecordStore::SelectAs<R>(ws, where, order, err);
}

// Outer blanks and case do not count, so " ab1 " and "AB1" are the same short name.
bool SameKurzbez(const T_LStringW& a, const T_LStringW& b) { return a.Trimmed().EqualsNoCase(b.Trimmed()); }
}  // namespace


bool ALU_LoescheProfilMitAbhaengigen(IWorkSpace& ws, const T_ID& profil, T_Error& err) {
    return ALU_DeleteWithOwned(ws, T_Velmar_ProfileAllg::StaticDef(), profil, err);
}

// ---- model

T_Pac_Model_ALU_ProfAllg::T_Pac_Model_ALU_ProfAllg(IWorkSpace* ws) : T_Model_Basis(ws) {
    // Parts are registered by reference and m_parts then clears, snapshots and restores them
    // together. A part that is not registered would keep data of the previous profile when Clear
    // runs.
    m_parts.Add(m_varianten);
    m_parts.Add(m_zulVwPart);
    m_parts.Add(m_massePart);
    for (T_ModelPart* p : std::initializer_list<T_ModelPart*>{&m_formelHpPart, &m_formelGlasPart, &m_formelDichtPart, &m_zeitenPart, &m_ausfGruppenPart, &m_umleitungPart})
        m_parts.Add(*p);
    AddBaugruppenPart();
}

T_ID T_Pac_Model_ALU_ProfAllg::GetAktiveProfilgruppe() const {
    T_Uc_ALU_Pexum* uc = MainUseCase();
    // An empty name of the active group counts as no active group, and the key is not asked for in
    // that case.
    if (!uc || uc->GibAktiveProfilgruppe().empty()) return {};
    return uc->GibIDAktiveProfilgruppe();
}

int T_Pac_Model_ALU_ProfAllg::GetAktiveProfilart() const {
    T_Uc_ALU_Pexum* uc = MainUseCase();
    if (!uc) return 0;
    // The list nodes of the profile kinds are the tree's kinds 43 to 50.
    int kennung = uc->GetModel()->GibKennungAuswahl();
    // Turns a tree kind into a profile kind: 43 gives 1 and 50 gives 8. Anything else, 42 for
    // example, gives 0, which the profile queries below take as no restriction to a kind.
    return kennung >= 43 && kennung <= 50 ? kennung - 42 : 0;
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GibAktiveProfilgruppe_Bez() const {
    T_ID id = GetAktiveProfilgruppe();
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_Profilgruppen::Load(*m_ws, id, err);
    return bo ? bo->GetRecord().GetBezeichnung() : T_LStringW();
}

std::unique_ptr<T_VelmarBO_ProfileAllgListe> T_Pac_Model_ALU_ProfAllg::GibListeProfile(const T_ID& profilgruppe,
                                                                                     TST::AT_Sortierung,
                                                                                     int profilArt,
                                                                                     const std::vector<T_FieldOf<T_Velmar_ProfileAllg>>& felder) const {
    // The result is never a null pointer; without a workspace or group the list is just empty. A
    // kind outside 1 to 8 adds no filter, so profiles of every kind come back.
    auto list = std::make_unique<T_VelmarBO_ProfileAllgListe>();
    if (!m_ws || profilgruppe.IsNull()) return list;
    std::vector<T_FilterOf<T_Velmar_ProfileAllg>> where = {{"Profilgruppe", profilgruppe}};
    if (profilArt >= 1 && profilArt <= 8) where.push_back({"ProfilArt", Int(profilArt)});
    T_Error err;
    *list = T_VelmarBO_ProfileAllg::Select(*m_ws, where, {{"Kurzbezeichnung"}}, err, felder);
    return list;
}

void T_Pac_Model_ALU_ProfAllg::LiesKurzbezeichnungen(const T_ID& profilgruppe, int profilArt,
                                                     const std::function<void(const T_LStringW&)>& each) const {
    if (!m_ws || profilgruppe.IsNull()) return;
    std::vector<T_FilterOf<T_Velmar_ProfileAllg>> where = {{"Profilgruppe", profilgruppe}};
    if (profilArt >= 1 && profilArt <= 8) where.push_back({"ProfilArt", Int(profilArt)});
    // One record is reused for all rows and only the short-name column is requested, which keeps
    // the pass over a large group cheap. The callback must copy the text if it wants to keep it
    // beyond its own call.
    T_Velmar_ProfileAllg rec;
    T_Error err;
    T_RecordStore::ForEachAs<T_Velmar_ProfileAllg>(*m_ws, where, {{"Kurzbezeichnung"}}, rec,
                                                   [&](const T_Velmar_ProfileAllg& r) { each(r.GetKurzbezeichnung()); }, err,
                                                   {"Kurzbezeichnung"});
}

std::unique_ptr<T_VelmarBO_ProfileAllg> T_Pac_Model_ALU_ProfAllg::GetProfilNachKurzbez(const T_ID& profilgruppe,
                                                                                    const T_LStringW& kurzbez) const {
    if (!m_ws || profilgruppe.IsNull() || kurzbez.Trimmed().empty()) return nullptr;
    T_Error err;
    // The index on the group's short-name keys finds the few rows that compare equal; the one
    // written exactly so wins.
    auto rows = T_VelmarBO_ProfileAllg::Select(
        *m_ws, {{"Profilgruppe", profilgruppe}, {"Kurzbezeichnung", kurzbez, T_Filter::SameShortName}}, {}, err);
    // When no row is spelled exactly like kurzbez, the first one found is returned, so a hit may
    // differ in spelling from what was asked for.
    for (auto& bo : rows)
        if (bo->GetRecord().GetKurzbezeichnung() == kurzbez) return std::move(bo);
    return rows.empty() ? nullptr : std::move(rows.front());
}

T_ID T_Pac_Model_ALU_ProfAllg::GetProfilIDNachKurzbez(const T_ID& profilgruppe, const T_LStringW& kurzbez) const {
    auto bo = GetProfilNachKurzbez(profilgruppe, kurzbez);
    return bo ? bo->GetKid() : T_ID();
}

T_ListItemList T_Pac_Model_ALU_ProfAllg::GetListeOptimiertKalkulation() const {
    T_ListItemList rows;
    // Neither row has a key; the values 0 for none and 1 for bars tell them apart.
    rows.emplace_back(std::vector<T_LStringW>{TGetResource().GetText(L"TST_OPTKALK_KEINE")}, T_ListItemData{T_ID(), 0});
    rows.emplace_back(std::vector<T_LStringW>{TGetResource().GetText(L"TST_OPTIMIERUNG_STANGEN")}, T_ListItemData{T_ID(), 1});
    return rows;
}

T_ListItemList T_Pac_Model_ALU_ProfAllg::GetListeProfilgewichtsklasse() const {
    T_ListItemList rows;
    // The first row stands for no weight class.
    rows.emplace_back(std::vector<T_LStringW>{T_LStringW()}, T_ListItemData{});
    // With a profile loaded its own group supplies the classes, even if another group is active in
    // the tree. Without either group only the empty row remains.
    T_ID group = HatProfil() ? GetProfilgrID_Allg() : GetAktiveProfilgruppe();
    if (!m_ws || group.IsNull()) return rows;
    T_Error err;
    for (const auto& bo : T_VelmarBO_ProfilGewichtsklasse::Select(*m_ws, {{"Profilgruppe", group}}, {{"Kurzbezeichnung"}}, err))
        rows.emplace_back(std::vector<T_LStringW>{bo->GetRecord().GetKurzbezeichnung()}, T_ListItemData{bo->GetKid(), 0});
    return rows;
}

// ---- loading

void T_Pac_Model_ALU_ProfAllg::Clear() {
    m_parts.Clear();
    m_basisLiefervariante = T_ID();
    m_basisKurz.clear();
    m_basisBez.clear();
    // Taken after emptying, so that RefreshData restores the empty state and not the profile that
    // was loaded before.
    m_parts.TakeSnapshot();
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilAllg(const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    auto bo = GetProfilNachKurzbez(profilgruppe, kurzbez);
    if (!bo) {
        Clear();
        return false;
    }
    // The row found by name is handed on as it is, which saves reading it a second time by key.
    return LoadProfilAllg_ByRecord(std::move(bo->Rec()));
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilAllg_ByKid(const T_ID& id) {
    m_errors.Clear();
    // A failed load ends with an empty model and not with the previous profile, so no later write
    // can hit the wrong record.
    if (!m_ws || !m_allgPart.Load(*m_ws, id, m_errors)) {
        Clear();
        return false;
    }
    return LadeRestZumProfil(id);
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilAllg_ByRecord(T_Velmar_ProfileAllg row) {
    m_errors.Clear();
    // The key has to be copied out before the row is moved into m_profil.
    const T_ID id = row.GetID();
    if (!m_ws || id.IsNull()) {
        Clear();
        return false;
    }
    m_profil = std::move(row);
    return LadeRestZumProfil(id);
}

// What the open reads besides the profile's own row (already in m_profil).
bool T_Pac_Model_ALU_ProfAllg::LadeRestZumProfil(const T_ID& id) {
    // Callers must have checked m_ws and filled m_profil. Variants and assemblies are read at
    // once, because UpdateProfilAllg writes exactly these two parts.
    if (!m_varianten.Load(*m_ws, id, m_errors) || !m_baugruppenPart.Load(*m_ws, id, m_errors)) {
        Clear();
        return false;
    }
    // The usage and the dimensions are read by their own loads; until then they are empty.
    m_zulVwPart.Reset(id);
    m_massePart.Reset(id);
    // Emptied so that nothing of the profile loaded before stays in them.
    for (T_ModelPart* p : std::initializer_list<T_ModelPart*>{&m_formelHpPart, &m_formelGlasPart, &m_formelDichtPart, &m_zeitenPart, &m_ausfGruppenPart, &m_umleitungPart})
        p->Clear();
    m_profilID = id;
    m_profilbez = m_profil.GetKurzbezeichnung();
    // No variant is current after a load; ReloadData therefore has to select the earlier one again
    // by itself.
    m_varianten.SetCurrent(-1);
    // Comes last, so the snapshot covers the new profile with its variants and the emptied parts.
    m_parts.TakeSnapshot();
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilZulVw(const T_ID&, const T_ID& profil) {
    m_errors.Clear();
    // The group argument is not used; the profile key alone selects the rows.
    return m_parts.LoadPart(m_ws, m_zulVwPart, profil, m_errors);
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilMasse(const T_ID&, const T_ID& profil) {
    m_errors.Clear();
    return m_parts.LoadPart(m_ws, m_massePart, profil, m_errors);
}

void T_Pac_Model_ALU_ProfAllg::SetData() {
    // Every profile is shown with its base variant, also one stored without any.
    if (!HatProfil() || !m_varianten.IsEmpty()) return;
    // This base variant exists in memory only until the profile is written. It gets a new key and
    // the profile's key right away, and takes over the profile's short name and description.
    auto basis = std::make_unique<T_Velmar_ProfilVariante>();
    basis->SetID(T_KidFactory::GetNewKid());
    basis->SetProfil(m_profil.GetID());
    basis->SetVariantenNummer(0);
    basis->SetKurzBez(m_profil.GetKurzbezeichnung());
    basis->SetBezeichnung(m_profil.GetBezeichnung());
    m_varianten.AddTail(std::move(basis));
}

void T_Pac_Model_ALU_ProfAllg::ResetFalzkzInnAus() {
    // Only these two fields go back to the values in m_profilGeladen; other edits to the profile
    // stay.
    m_profil.SetFalzkzInn(m_profilGeladen.GetFalzkzInn());
    m_profil.SetFalzkzAus(m_profilGeladen.GetFalzkzAus());
}

T_ID T_Pac_Model_ALU_ProfAllg::GetIDFalzkennzeichen(const T_LStringW& kurzbez) const {
    if (!m_ws || kurzbez.empty()) return {};
    T_Error err;
    // All rows of the profile's group are read and compared here, because SameKurzbez ignores case
    // and outer blanks. The first match wins.
    for (const auto& bo : T_VelmarBO_FalzkzAllg::Select(*m_ws, {{"Profilgruppe", GetProfilgrID_Allg()}}, {}, err))
        if (SameKurzbez(bo->GetRecord().GetKurzbezeichnung(), kurzbez)) return bo->GetKid();
    return {};
}

// ---- conditions

T_LStringW T_Pac_Model_ALU_ProfAllg::GetAttribut_nachKey(const T_LStringW& key, int nummer, const T_ID& profilgruppe) const {
    if (!m_ws) return {};
    auto bo = ALU_Bedingung::Finde(*m_ws, profilgruppe, key, nummer);
    return bo ? bo->GetRecord().GetAttribut() : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetKey_nachAttribut(const T_LStringW& attribut, const T_ID& profilgruppe,
                                                         int& nummer) const {
    nummer = 0;
    if (!m_ws) return {};
    T_Error err;
    for (const auto& bo : T_VelmarBO_BedingungAttribut::Select(*m_ws, {{"Profilgruppe", profilgruppe}}, {}, err)) {
        const T_Velmar_BedingungAttribut& r = bo->GetRecord();
        if (r.GetAttribut() != attribut) continue;
        // An attribute without a key of its own is identified by its record key written as a
        // number: record 57 gives "57" and nummer stays 0. A caller can therefore get non-empty
        // text together with nummer 0.
        if (r.GetKey().empty()) return T_LStringW::Number(static_cast<long long>(bo->GetKid().GetValue()));
        nummer = r.GetKeynummer();
        return r.GetKey();
    }
    return {};
}

void T_Pac_Model_ALU_ProfAllg::GetBedingungsPool(const T_ID& profilgruppe, T_ListItemList& out) const {
    out.clear();
    if (!m_ws) return;
    T_Error err;
    for (const auto& bo : T_VelmarBO_BedingungAttribut::Select(*m_ws, {{"Profilgruppe", profilgruppe}}, {{"Attribut"}}, err))
        out.emplace_back(std::vector<T_LStringW>{bo->GetRecord().GetAttribut()}, T_ListItemData{bo->GetKid(), 0});
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetOperatorSymbol(int op) const {
    static const wchar_t* const symbols[] = {L"=", L"<>", L"<", L"<=", L">", L">="};
    // The code is the position in the table: 3 gives "<=", while -1 or 6 gives empty text.
    return op >= 0 && op < 6 ? T_LStringW(symbols[op]) : T_LStringW();
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetKurzbezSystemVorPalOb_Basiskey(const T_LStringW& basisKey) const {
    if (!m_ws || basisKey.empty()) return {};
    T_Error err;
    auto rows = T_VelmarBO_SystemVorPalOb::Select(*m_ws, {{"BasisKey", basisKey}}, {}, err);
    // An unknown key is returned unchanged, so the caller has something to display; empty text
    // comes back only without a workspace or key, or from a row with an empty short name.
    return rows.empty() ? basisKey : rows.front()->GetRecord().GetKurzBez();
}

// ---- usage positions

namespace {
using F = T_VelmarFields_ProfilZulVw;
// The rows are found by the numeric value of the category, so their order must follow
// T_ALU_VerwendungsKategorie: value 4 gives the four Fluegel1 fields. A new category needs a row
// at the same position, because at() throws std::out_of_range for a value beyond the table and
// VerwendungAngewaehlt walks all values below Anzahl.
const std::vector<int>& KategorieFelder(T_ALU_VerwendungsKategorie k) {
    static const std::vector<std::vector<int>> felder = {
        {F::F_Aufdoppl, F::F_Aufdoppo, F::F_Aufdoppr, F::F_Aufdoppu, F::F_Basisprofil},
        {F::F_Blendrahmenl, F::F_Blendrahmeno, F::F_Blendrahmenr, F::F_Blendrahmenu},
        {F::F_BldEinlegerl, F::F_BldEinlegerr, F::F_BldEinlegero, F::F_BldEinlegeru},
        {F::F_BldKonterl, F::F_BldKontero, F::F_BldKonterr, F::F_BldKonteru},
        {F::F_Fluegel1l, F::F_Fluegel1o, F::F_Fluegel1r, F::F_Fluegel1u},
        {F::F_Fluegel2l, F::F_Fluegel2o, F::F_Fluegel2r, F::F_Fluegel2u},
        {F::F_FlgEinll, F::F_FlgEinlo, F::F_FlgEinlr, F::F_FlgEinlu},
        {F::F_KoppEckProf, F::F_KoppProfsenk, F::F_KoppProfwaag},
        {F::F_Pfosten, F::F_Riegel},
        {F::F_SprosTyp1, F::F_SprosTyp2, F::F_SprosTyp3, F::F_SprosTyp4, F::F_SprosTyp5, F::F_SprosTyp6},
        {F::F_SprosRahmen, F::F_StegKombiSpros, F::F_Stulpprof},
        {F::F_Glaslinnen, F::F_Glaslaussen, F::F_Glasfalzpro},
        {F::F_Rolladenprofil, F::F_Panzerprofil, F::F_RollKasten},
        {F::F_DichtBld, F::F_DichtFlg, F::F_DichtGlas, F::F_DichtSonst, F::F_Glasfalzdaemmung},
        {F::F_Verstaerkungws},
        {F::F_AbdeckEndkappe, F::F_Dichtecke, F::F_NippelSchraube, F::F_Stulpleiste, F::F_Trittprofil,
         F::F_Verleistung, F::F_Wetterprofil, F::F_ZusProfBldrSys, F::F_ZusProfFlgSys, F::F_ZusProfFlgVerb,
         F::F_ZusProfFibSys, F::F_ZusProfKoppl, F::F_ZusProfTritts, F::F_ZusProfWetters, F::F_ZusProfzuProf,
         F::F_ZusProfAufdopp},
    };
    return felder.at(static_cast<size_t>(k));
}
}  // namespace

bool T_Pac_Model_ALU_ProfAllg::IsKategorie(T_ALU_VerwendungsKategorie k) const {
    // One field equal to 1 is enough for the whole category; other values do not count as chosen.
    for (int f : KategorieFelder(k))
        if (m_zulVw.GetAs<int32_t>(f) == 1) return true;
    return false;
}

bool T_Pac_Model_ALU_ProfAllg::VerwendungAngewaehlt() const {
    for (int k = 0; k < static_cast<int>(T_ALU_VerwendungsKategorie::Anzahl); ++k)
        if (IsKategorie(static_cast<T_ALU_VerwendungsKategorie>(k))) return true;
    return false;
}

// ---- writing

bool T_Pac_Model_ALU_ProfAllg::MayWrite() {
    // Tested first, since the methods that write dereference m_ws directly once this returns true.
    if (!m_ws) {
        m_errors.AddTailErrKey(L"TDI32_NO_WORKSPACE");
        return false;
    }
    return ALU_CheckWriteAccess(m_errors);
}

bool T_Pac_Model_ALU_ProfAllg::CheckKurzbez(const T_ID& profilgruppe, const T_ID& self) {
    // The name is taken from the model and not passed in, so callers must put the name to be
    // tested into the profile before the call. self is the record allowed to have it already: the
    // profile's own key on update, a null key for a new profile, where every hit counts as taken.
    T_LStringW kurz = GetKurzbez().Trimmed();
    if (kurz.empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    T_Error err;
    for (const auto& bo : T_VelmarBO_ProfileAllg::Select(
             *m_ws, {{"Profilgruppe", profilgruppe}, {"Kurzbezeichnung", kurz, T_Filter::SameShortName}}, {}, err))
        if (bo->GetKid() != self) {
            m_errors.AddTailErrKey(L"TST_MSG_vorhanden", kurz);
            return false;
        }
    // A failed query returns no rows and would otherwise look like a free name, so its errors are
    // passed on and the check fails.
    if (err.HasErrors()) {
        m_errors.Append(err);
        return false;
    }
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::RunWrite(const std::function<bool(IWorkSpace&, T_Error&)>& work) {
    // Dereferences m_ws without a test, so MayWrite must have succeeded before. The work reports
    // failure by returning false and puts its messages in the error object it is given.
    return ALU_InTransaction(*m_ws, m_errors, work);
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilAllg(const int&) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Runs before anything is written, with the profile's own key so that keeping the old name is
    // not taken for a duplicate.
    if (!CheckKurzbez(m_profil.GetProfilgruppe(), m_profil.GetID())) return false;
    if (!m_parts.Write(m_ws, m_profil, {&m_varianten, &m_baugruppenPart}, true, m_errors)) return false;
    // Set only after a successful write, so m_profilbez names what is stored and not an unsaved
    // edit.
    m_profilbez = m_profil.GetKurzbezeichnung();
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::GetLoeschUmfangAllg(T_ALU_LoeschUmfang& out, const std::set<T_ID>& auch) {
    m_errors.Clear();
    out = {};
    // Works on the same two parts that UpdateProfilAllg writes, so the announced deletions match
    // that write. Without a loaded profile nothing would be deleted, and the result is true with
    // out empty.
    return !HatProfil() || m_parts.LoeschUmfang(m_ws, m_profil.GetID(), {&m_varianten, &m_baugruppenPart}, out, m_errors, auch);
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilZulVw() { return SchreibeTeil(m_zulVwPart); }

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilMasse() {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Besides the dimension part, the write is handed a further step through
    // SchreibeFalzkzDesProfils, as some values edited with the dimensions belong to the profile.
    return m_parts.Write(m_ws, m_profil, {&m_massePart}, false, m_errors,
                         [this](IWorkSpace& ws, T_Error& err) { return SchreibeFalzkzDesProfils(ws, err); });
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilMasse_Import(const ProfilImport3D* import) {
    // Only an edited template brings dimensions; without one there is nothing to take over.
    if (!import || import->vorlage.empty()) return true;
    return UpdateProfilMasse();
}

bool T_Pac_Model_ALU_ProfAllg::InsertData() {
    m_errors.Clear();
    if (!MayWrite()) return false;
    // A profile prepared without a group gets the active one; only if that is missing too is the
    // insert refused.
    if (m_profil.GetProfilgruppe().IsNull()) m_profil.SetProfilgruppe(GetAktiveProfilgruppe());
    if (m_profil.GetProfilgruppe().IsNull()) {
        m_errors.AddTailErrKey(L"TST_KEINE_PROFILGRUPPE");
        return false;
    }
    if (!CheckKurzbez(m_profil.GetProfilgruppe(), T_ID())) return false;
    // CheckKurzbez tested the trimmed name, so the trimmed name is also what has to be stored.
    m_profil.SetKurzbezeichnung(m_profil.GetKurzbezeichnung().Trimmed());
    // Every profile is stored with its base variant.
    if (m_varianten.IsEmpty()) {
        auto basis = std::make_unique<T_Velmar_ProfilVariante>();
        // Short name and description come as a pair: if SetBasisProfilvariante gave a short name,
        // its description is used too, even an empty one. Without a short name both come from the
        // profile and m_basisBez is ignored. The delivery variant is taken in either case.
        basis->SetKurzBez(m_basisKurz.empty() ? m_profil.GetKurzbezeichnung() : m_basisKurz.Trimmed());
        basis->SetBezeichnung(m_basisKurz.empty() ? m_profil.GetBezeichnung() : m_basisBez);
        basis->SetLiefervariante(m_basisLiefervariante);
        m_varianten.AddTail(std::move(basis));
    }
    if (!m_parts.Insert(m_ws, m_profil, m_errors)) return false;
    // Read from the record after the insert, so that the model continues with the key of the
    // stored row.
    m_profilID = m_profil.GetID();
    m_profilbez = m_profil.GetKurzbezeichnung();
    m_newKurzbez = m_profil.GetKurzbezeichnung();
    return true;
}

void T_Pac_Model_ALU_ProfAllg::SetBasisProfilvariante(const T_LStringW& kurz, const T_LStringW& bez,
                                                      const T_ID& liefervariante, int) {
    // The values are only held until InsertData builds the base variant. Clear wipes them and
    // InitNeuesProfil calls Clear, so this must be called after InitNeuesProfil and not before.
    m_basisKurz = kurz;
    m_basisBez = bez;
    m_basisLiefervariante = liefervariante;
}

void T_Pac_Model_ALU_ProfAllg::InitNeuesProfil(int profilArt, bool artikel) {
    Clear();
    m_profil.SetProfilgruppe(GetAktiveProfilgruppe());
    m_profil.SetProfilArt(profilArt);
    m_profil.SetAktiv(1);
    m_profil.SetZusatzprofilArtikel(artikel ? 1 : 0);
    m_profilbez.clear();
    m_profilID = T_ID();
    // Clear has already taken a snapshot of the empty model; this second one includes the defaults
    // just set, so RefreshData returns to the prepared new profile.
    m_parts.TakeSnapshot();
}

// Copies the stored profile and everything it owns under a new name. All names are checked first,
// then the rows are collected, renamed in memory and inserted as copies, and finally the model
// loads the copy. Since the rows come from the database, edits that were not saved do not reach
// the copy.
bool T_Pac_Model_ALU_ProfAllg::SaveAs(const T_LStringW& kurzbez, const T_LStringW& bezeichnung, bool mitBezeichnung) {
    m_errors.Clear();
    // The names are for this one copy.
    const std::vector<T_LStringW> varianten = GetVarianten_ToCheck();
    m_neueVarianten.clear();
    if (!MayWrite()) return false;
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_LStringW kurz = kurzbez.Trimmed();
    const T_ID quelle = m_profil.GetID();
    const T_ID gruppe = m_profil.GetProfilgruppe();
    const T_LStringW vorher = m_profil.GetKurzbezeichnung();
    // CheckKurzbez reads the name from the model, so the new one is put in for the check and the
    // old one is put back straight after it, whatever the outcome.
    m_profil.SetKurzbezeichnung(kurz);
    bool frei = CheckKurzbez(gruppe, T_ID());
    m_profil.SetKurzbezeichnung(vorher);
    if (!frei) return false;
    // The variants' new names: the first is the profile's; every other must be free as well.
    std::map<T_ID, T_LStringW> namen;
    // Names are matched to variants by position. With three variants and the names "X" and "Y"
    // given, the first gets the profile's new name in place of "X", the second gets "Y" and the
    // third keeps its own. Surplus names are ignored.
    for (size_t i = 0; i < varianten.size() && static_cast<int>(i) < m_varianten.GetCount(); ++i) {
        const T_LStringW& name = i == 0 ? kurz : varianten[i];
        if (name.empty()) {
            m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
            return false;
        }
        if (i > 0 && GetProfilIDNachKurzbez(gruppe, name).IsValid()) {
            m_errors.AddTailErrKey(L"TST_MSG_vorhanden", name);
            return false;
        }
        namen[m_varianten.GetAt(static_cast<int>(i))->GetID()] = name;
    }
    T_ID kopie;
    bool ok = RunWrite([&](IWorkSpace& ws, T_Error& err) {
        T_RecordList rows;
        if (!ALU_CollectWithOwned(ws, T_Velmar_ProfileAllg::StaticDef(), {quelle}, rows, err)) return false;
        T_Record* wurzel = nullptr;
        for (auto& r : rows) {
            if (&r->Def() == &T_Velmar_ProfileAllg::StaticDef() && r->GetID() == quelle) {
                // The rows are held by unique_ptr, so this pointer stays valid while the list is
                // passed on to the insert.
                wurzel = r.get();
                r->Set(T_Velmar_ProfileAllg::F_Kurzbezeichnung, T_Value(kurz));
                if (mitBezeichnung) r->Set(T_Velmar_ProfileAllg::F_Bezeichnung, T_Value(bezeichnung));
            } else if (&r->Def() == &T_Velmar_ProfilVarianten::StaticDef()) {
                // Rows still have their source keys here, which is what namen is keyed by. If no
                // names were given at all, only the variant at order 0 is renamed, so that the
                // base variant follows the profile's name.
                auto it = namen.find(r->GetID());
                if (it != namen.end())
                    r->Set(T_Velmar_ProfilVarianten::F_KurzBez, T_Value(it->second));
                else if (namen.empty() && r->GetAs<int32_t>(T_Velmar_ProfilVarianten::F_Reihenfolge) == 0)
                    r->Set(T_Velmar_ProfilVarianten::F_KurzBez, T_Value(kurz));
            }
        }
        if (!wurzel) {
            err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        if (!ALU_InsertAsCopies(ws, rows, err)) return false;
        // The key is read only after the insert, as the record then holds the key of the copy and
        // no longer that of the source.
        kopie = wurzel->GetID();
        return true;
    });
    // Up to this point the model still holds the source profile under its old name, so a failed
    // copy leaves the displayed profile as it was.
    if (!ok) return false;
    // The model goes on with the copy, as after every other write it describes what is stored.
    if (!LoadProfilAllg_ByKid(kopie) || !LoadProfilZulVw(gruppe, kopie) || !LoadProfilMasse(gruppe, kopie)) return false;
    m_newKurzbez = kurz;
    return true;
}

std::vector<T_LStringW> T_Pac_Model_ALU_ProfAllg::GetVariantenListe() const {
    std::vector<T_LStringW> out;
    for (int i = 0; i < m_varianten.GetCount(); ++i) out.push_back(m_varianten.GetAt(i)->GetKurzBez());
    return out;
}

std::vector<T_LStringW> T_Pac_Model_ALU_ProfAllg::GetVarianten_ToCheck() const {
    std::vector<T_LStringW> out;
    // A name of blanks becomes empty here, and SaveAs then rejects it for any variant after the
    // first.
    for (const auto& v : m_neueVarianten) out.push_back(v.Trimmed());
    return out;
}

bool T_Pac_Model_ALU_ProfAllg::DeleteProfilAllg(const T_ID& id) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    if (!RunWrite([&](IWorkSpace& ws, T_Error& err) { return ALU_LoescheProfilMitAbhaengigen(ws, id, err); })) return false;
    // The model is emptied only if the deleted profile is the one it holds; deleting another one
    // leaves the loaded profile in place.
    if (m_profil.GetID() == id) Clear();
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::Tabellen_ausVariante_Uebernehmen(const T_ID& quelle, const T_ID& kopie) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    // Nothing to copy counts as success. Equal keys have to stop here, because otherwise the
    // variant would get all its own rows a second time.
    if (quelle.IsNull() || kopie.IsNull() || quelle == kopie) return true;
    return RunWrite([&](IWorkSpace& ws, T_Error& err) {
        T_RecordList rows;
        if (!ALU_CollectWithOwned(ws, T_Velmar_ProfilVarianten::StaticDef(), {quelle}, rows, err)) return false;
        // The variant itself, its conditions and its components the copy has already.
        const T_TableDef* carried[] = {&T_Velmar_ProfilVarianten::StaticDef(), &T_Velmar_AttributEntry::StaticDef(),
                                       &T_Velmar_ProfilVarVbKomponente::StaticDef()};
        // The tables are compared by the address of their definition, which works because
        // StaticDef hands out one object per table.
        std::erase_if(rows, [&](const std::unique_ptr<T_Record>& r) {
            return std::find(std::begin(carried), std::end(carried), &r->Def()) != std::end(carried);
        });
        // Rows owned directly by the source variant are pointed at the copy before the insert;
        // otherwise the new rows would hang on the source again. Owner fields that refer to other
        // tables are left alone here.
        for (auto& r : rows)
            for (int f = 0; f < r->GetFieldCount(); ++f) {
                const T_FieldDef& field = r->Def().fields[f];
                if (field.role == PX_OWNER && std::string_view(field.refTable) == "ProfilVarianten" &&
                    std::holds_alternative<T_ID>(r->Get(f)) && std::get<T_ID>(r->Get(f)) == quelle)
                    r->Set(f, T_Value(kopie));
            }
        return ALU_InsertAsCopies(ws, rows, err);
    });
}

void T_Pac_Model_ALU_ProfAllg::TauscheProfil_MapSerRahmenSystemen(const T_LStringW& alt, const T_LStringW& neu) {
    // The pair is only noted in m_umbenennungen and nothing is written here. Equal names are
    // dropped, as there is nothing to rename.
    if (alt != neu) m_umbenennungen.emplace_back(alt, neu);
}

bool T_Pac_Model_ALU_ProfAllg::ReloadData() {
    if (!HatProfil()) return true;
    // Both keys are copied first, because the load below replaces m_profil, or empties it on
    // failure. Without a loaded profile there is nothing to do and the result is true.
    T_ID id = m_profil.GetID();
    T_ID group = m_profil.GetProfilgruppe();
    // A variant dialog open under the reload keeps its variant (by key).
    const T_RowRef variante = m_varianten.RefAt(m_varianten.CurrentIndex());
    if (!LoadProfilAllg_ByKid(id)) return false;
    // The load has set the current variant to none, so it is selected again by key; its index may
    // have changed meanwhile.
    m_varianten.SetCurrentKey(variante.key);
    return LoadProfilZulVw(group, id) && LoadProfilMasse(group, id);
}

// Goes back to the last snapshot in memory and drops edits made since; ReloadData is the one that
// reads the database again.
void T_Pac_Model_ALU_ProfAllg::RefreshData() { m_parts.Restore(); }

// ---- lookups

bool T_Pac_Model_ALU_ProfAllg::GetProfilBezeichnArt_byKID(const T_ID& id, T_LStringW& nummer, T_LStringW& bezeichnung, int& art) {
    // The outputs are reset before any check, so a false result never leaves values of an earlier
    // call in them.
    nummer.clear();
    bezeichnung.clear();
    art = 0;
    if (!m_ws || id.IsNull()) return false;
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(*m_ws, id, err);
    if (!bo) return false;
    nummer = bo->GetRecord().GetKurzbezeichnung();
    bezeichnung = bo->GetRecord().GetBezeichnung();
    art = bo->GetRecord().GetProfilArt();
    return true;
}

double T_Pac_Model_ALU_ProfAllg::GetZusatzprofilBreite(const T_ID& id) {
    return m_ws ? ALU_ProfilBreite(*m_ws, id) : 0.0;
}

// ---- use case

std::unique_ptr<T_VelmarBO_ProfileAllg> T_Uc_ALU_ProfileAllg::GibProfilNachKurzbez(const T_ID& profilgruppe,
                                                                                    const T_LStringW& kurzbez) {
    // The model resolves the name, so the exact spelling is preferred here too; the record is then
    // loaded again by its key.
    T_ID id = m_model.GetProfilIDNachKurzbez(profilgruppe, kurzbez);
    if (!m_ws || id.IsNull()) return nullptr;
    T_Error err;
    return T_VelmarBO_ProfileAllg::Load(*m_ws, id, err);
}
