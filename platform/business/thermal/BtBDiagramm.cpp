/*
 * Creates, loads, checks, writes, copies and deletes diagram records, whose short names must be
 * unique within a series and kind. The model holds one record: creating or loading fills it,
 * inserting or updating writes it, and m_current takes its key only once that has succeeded.
 * Insert, update and copy all pass through NameGeht, which asks NameVergeben for a clash as part
 * of the write. The combo lists and the free functions at the end read straight from the store and
 * leave the held record alone.
 */
#include "platform/business/thermal/BtBDiagramm.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/systems/DichtungsSystem.h"
#include "platform/business/shell/MainModel.h"
#include <array>

using Model = T_Pac_Model_ALU_UfBtBDiagramm;
using R = T_Velmar_UfBtBDiagramm;

namespace ALU_BtB {
namespace {
// ArtVon and ArtAusNachricht use the kind as the index into this table, so a row's position must
// equal its first number; a new kind goes at the end.
const std::array<Art, kArten> kTabelle = {{
    {0, 90, L"UF_BT_B_DIAGRAMM_RAHMEN_FIB", L"ALU_UF_PROFILKOMBINATION_RAHMEN_FIB", L"TST_BLENDRAHMEN_PROFIL", false},
    {1, 91, L"UF_BT_B_DIAGRAMM_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_RAHMEN_FLG", L"TST_BLENDRAHMEN_PROFIL", true},
    {2, 92, L"UF_BT_B_DIAGRAMM_FLG_PFO_FLG", L"ALU_UF_PROFILKOMBINATION_FLG_PFORIE_FLG", L"TST_PFOSTEN_PROFIL", true},
    {3, 93, L"UF_BT_B_DIAGRAMM_FIB_PFO_FIB", L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FIB", L"TST_PFOSTEN_PROFIL", false},
    {4, 94, L"UF_BT_B_DIAGRAMM_FIB_PFO_FLG", L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FLG", L"TST_PFOSTEN_PROFIL", true},
    {5, 95, L"UF_BT_B_DIAGRAMM_SPROSSE", L"ALU_UF_PROFILKOMBINATION_SPROSSE", L"ALU_SPROSSENPROFIL", false},
    {6, 96, L"UF_BT_B_DIAGRAMM_FLG_STULP_FLG", L"ALU_UF_PROFILKOMBINATION_FLG_STULP_FLG", L"TST_STULPPROFIL", true},
}};
}  // namespace

bool GueltigeArt(int art) { return art >= 0 && art < kArten; }
// A kind outside the table gets row 0 instead of an invalid access, so the -1 of ArtAusNachricht
// would look like kind 0 here; test with GueltigeArt first where that matters.
const Art& ArtVon(int art) { return kTabelle[GueltigeArt(art) ? static_cast<size_t>(art) : 0]; }

// The first text found decides. Kind 5 is asked last, so a message in which the texts of both 5
// and 6 are found gives 6.
int ArtAusNachricht(const IMvcMsg& msg) {
    for (int art : {0, 1, 2, 3, 4, 6, 5})
        if (msg.Find(kTabelle[static_cast<size_t>(art)].text)) return art;
    return -1;
}
}  // namespace ALU_BtB

T_ID Model::GibIDProfilgruppe() const { return m_uc ? m_uc->GibIDProfilgruppe() : T_ID(); }
T_ID Model::GibIDSerie() const { return m_uc ? m_uc->GibIDSerie() : T_ID(); }

// Prepares a new record in memory only; nothing is stored until InsertUfBtBDiagramm. The parts are
// cleared before the presets are set, and the snapshot comes last so that the presets belong to
// the starting state.
bool Model::CreateUfBtBDiagramm(const T_ID& profilgruppe, const T_ID& serie) {
    m_parts.Clear();
    m_errors.Clear();
    m_current = T_ID();
    Rec().SetProfilgruppe(profilgruppe);
    Rec().SetSerie(serie);
    Rec().SetFaktor(0.0);
    Rec().SetKonstante(0.0);
    m_parts.TakeSnapshot();
    return true;
}

bool Model::LoadUfBtBDiagramm(const T_ID& id) {
    m_errors.Clear();
    // A failed load returns before m_current is touched, so it still names the diagram opened
    // before.
    if (!m_parts.Load(m_ws, id, m_errors)) return false;
    m_current = id;
    return true;
}

bool Model::ReloadData() {
    // A record without a key has no stored row to read again; this counts as success and leaves
    // the entries as they are.
    if (!Rec().GetID().IsValid()) return true;
    return LoadUfBtBDiagramm(Rec().GetID());
}

namespace {
// Diagrams of the series and kind that carry the short name, the one of key self left out.
bool NameVergeben(IWorkSpace& ws, const T_ID& serie, int art, const T_LStringW& kurzbez, const T_ID& self, T_Error& err) {
    // A blank name is never reported as taken; NameGeht refuses it beforehand with its own
    // message.
    if (kurzbez.Trimmed().empty()) return false;
    for (const auto& r : T_RecordStore::SelectAs<R>(
             ws, {{"Serie", serie}, {"Kennung", art}, {"Kurzbezeichnung", kurzbez.Trimmed(), T_Filter::SameShortName}}, {}, err))
        if (r->GetID() != self) return true;
    return false;
}
}  // namespace

bool Model::UfBtBDiagrammVorhanden(const T_LStringW& kurzbez, int art) {
    if (!m_ws) return false;
    T_Error err;
    // The held record's series goes before the use case's, so the check looks where the record
    // would be written. A read error stays in the local err; the write repeats the check and
    // reports it.
    const T_ID serie = Rec().GetSerie().IsValid() ? Rec().GetSerie() : GibIDSerie();
    return NameVergeben(*m_ws, serie, art, kurzbez, Rec().GetID(), err);
}

bool Model::NameGeht(IWorkSpace& ws, const R& rec, T_Error& err) {
    if (rec.GetKurzbezeichnung().Trimmed().empty()) {
        err.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    if (NameVergeben(ws, rec.GetSerie(), rec.GetKennung(), rec.GetKurzbezeichnung(), rec.GetID(), err)) {
        err.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
        return false;
    }
    // A failed read can look like a free name, so the name passes only if err is empty as well.
    return !err.HasErrors();
}

// Clearing the key makes the held record a new one even if it was loaded before, and with a null
// key the name check leaves no existing row out.
bool Model::InsertUfBtBDiagramm() {
    m_errors.Clear();
    if (!m_ws) return false;
    // The name is checked once more inside the write: another connection may have taken it.
    Rec().SetID(T_ID());
    if (!m_parts.Write(m_ws, Rec(), {}, true, m_errors, [this](IWorkSpace& ws, T_Error& err) { return NameGeht(ws, Rec(), err); }))
        return false;
    m_current = Rec().GetID();
    return true;
}

bool Model::UpdateUfBtBDiagramm() {
    m_errors.Clear();
    if (!m_ws) return false;
    // The record keeps its key here, so its own stored row does not count as a clash and saving
    // under an unchanged name passes.
    if (!m_parts.Write(m_ws, Rec(), {}, true, m_errors, [this](IWorkSpace& ws, T_Error& err) { return NameGeht(ws, Rec(), err); }))
        return false;
    m_current = Rec().GetID();
    return true;
}

// Copies the stored row, not the unsaved entries of the held record. The work is done on a local
// record, so the model still holds its former diagram if any step fails.
bool Model::Duplicat_UfBtBDiagramm(const T_ID& quelle, const T_LStringW& kurzbez, const T_LStringW& bezeichnung) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    auto src = T_RecordStore::LoadAs<R>(*m_ws, quelle, m_errors);
    if (!src) {
        // The load can return nothing without an error; the key added here gives the caller a
        // reason.
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    R kopie = *src;
    kopie.SetID(T_ID());
    kopie.SetKurzbezeichnung(kurzbez.Trimmed());
    kopie.SetBezeichnung(bezeichnung);
    // Series and profile group change together, and before the name check, so the name must be
    // free in the target series: "A" from series 1 may be copied as "A" into series 2 if no
    // diagram of that kind has it there. Without a valid series in the use case the copy stays in
    // the source's.
    if (GibIDSerie().IsValid()) {
        kopie.SetSerie(GibIDSerie());
        kopie.SetProfilgruppe(GibIDProfilgruppe());
    }
    // Name check and insert share one transaction, so a refused name or a failed insert leaves no
    // copy behind.
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& ws, T_Error& err) {
        return NameGeht(ws, kopie, err) && T_RecordStore::Insert(ws, kopie, err);
    });
    if (!ok) return false;
    m_satz.Rec() = kopie;
    m_parts.TakeSnapshot();
    m_current = kopie.GetID();
    return true;
}

// Entries are appended to out, which is not emptied first. Each carries the row's key and its
// number, the value GetVerglasungsKennungBez looks up.
bool Model::GetListeComboVerglasungskennung(T_ListItemList& out) {
    if (!m_ws) return false;
    T_Error err;
    for (auto& k : T_RecordStore::SelectAs<T_Velmar_TextVerglasungskennung>(*m_ws, {{"Profilgruppe", GibIDProfilgruppe()}},
                                                                            {{"Nummer"}}, err)) {
        T_LStringW text = k->GetKennung();
        // The space is set only between two filled parts: "A" and "B" give "A B", an empty first
        // part gives "B" without a leading blank.
        if (!k->GetText().empty()) text = text.empty() ? k->GetText() : text + L" " + k->GetText();
        out.emplace_back(std::vector<T_LStringW>{text}, T_ListItemData{k->GetID(), k->GetNummer()});
    }
    return !err.HasErrors();
}

bool Model::GetListeComboDichtungsSysteme(T_ListItemList& out) {
    if (!m_ws) return false;
    T_Error err;
    // The table holds general systems of several kinds, so the filter on Art is what limits the
    // list to seal systems.
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SystemeAllg>(
             *m_ws, {{"Profilgruppe", GibIDProfilgruppe()}, {"Art", ALU_DichtSys::kArt}}, {{"Kurzbezeichnung"}}, err))
        out.emplace_back(std::vector<T_LStringW>{s->GetKurzbezeichnung() + L" | " + s->GetBezeichnung()}, T_ListItemData{s->GetID()});
    return !err.HasErrors();
}

bool Model::GetListeComboProfilDaemmzonen(T_ListItemList& out) {
    if (!m_ws) return false;
    T_Error err;
    for (auto& z : T_RecordStore::SelectAs<T_Velmar_ProfilDaemmzone>(*m_ws, {{"Profilgruppe", GibIDProfilgruppe()}},
                                                                     {{"Kurzbezeichnung"}}, err))
        out.emplace_back(std::vector<T_LStringW>{z->GetKurzbezeichnung() + L" | " + z->GetBezeichnung()}, T_ListItemData{z->GetID()});
    return !err.HasErrors();
}

// ---- what the list asks of the main model and use case

std::unique_ptr<T_VelmarBO_UfBtBDiagrammListe> GibListeUfBtBDiagrammListe(T_Pac_Model_ALU_Pexum& main, const T_ID&,
                                                                          const T_ID& serie, int art) {
    IWorkSpace* ws = main.GetWorkSpace();
    if (!ws) return nullptr;
    T_Error err;
    auto liste = std::make_unique<T_VelmarBO_UfBtBDiagrammListe>(
        T_VelmarBO_UfBtBDiagramm::Select(*ws, {{"Serie", serie}, {"Kennung", art}}, {{"Kurzbezeichnung"}}, err));
    // Null means the read failed or there is no workspace; a series without diagrams gives an
    // empty list instead.
    if (err.HasErrors()) return nullptr;
    return liste;
}

T_LStringW GetDichtungsSystem(T_Pac_Model_ALU_Pexum& main, const T_ID&, const T_ID& system) {
    IWorkSpace* ws = main.GetWorkSpace();
    // A diagram without a seal system yields an empty text without a read, the same result as a
    // key that finds no record.
    if (!ws || !system.IsValid()) return {};
    T_Error err;
    auto s = T_RecordStore::LoadAs<T_Velmar_SystemeAllg>(*ws, system, err);
    return s ? s->GetKurzbezeichnung() + L" | " + s->GetBezeichnung() : T_LStringW();
}

T_LStringW GetVerglasungsKennungBez(T_Pac_Model_ALU_Pexum& main, const T_ID& profilgruppe, int kennung) {
    IWorkSpace* ws = main.GetWorkSpace();
    if (!ws) return {};
    T_Error err;
    for (auto& k : T_RecordStore::SelectAs<T_Velmar_TextVerglasungskennung>(*ws, {{"Profilgruppe", profilgruppe}, {"Nummer", kennung}},
                                                                            {}, err)) {
        // The first row of that number decides. The text is joined as in
        // GetListeComboVerglasungskennung; change both together, or the list and the combo box
        // show different texts.
        T_LStringW text = k->GetKennung();
        if (!k->GetText().empty()) text = text.empty() ? k->GetText() : text + L" " + k->GetText();
        return text;
    }
    return {};
}

bool DeleteUfBtBDiagramm(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) {
    IWorkSpace* ws = uc.GetWorkSpace();
    if (!ws || !ALU_CheckWriteAccess(err)) return false;
    // The diagram and the rows it owns go in one transaction, so a failure part way removes none
    // of them. Reasons are added to the caller's err, which is not cleared here.
    return ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) { return ALU_DeleteWithOwned(w, R::StaticDef(), id, e); });
}

std::unique_ptr<T_VelmarBO_ProfilDaemmzone> GetProfilDaemmzoneNachKid(T_Uc_ALU_ProfilDaemmzone& uc, const T_ID& id) {
    IWorkSpace* ws = uc.GetWorkSpace();
    // Null covers a missing workspace and an invalid key; the error of a failed load stays local,
    // so the caller has only the pointer to test.
    if (!ws || !id.IsValid()) return nullptr;
    T_Error err;
    return T_VelmarBO_ProfilDaemmzone::Load(*ws, id, err);
}
