/*
 * Lists, checks and stores the additional-profile entries of the loaded profile. m_zusatz is the
 * entry being edited: it is filled by NeuesProfilZusatzProfil or LoadProfilZusatzProfil and then
 * written by the insert and update methods. Methods that act on an existing entry go through
 * EigenerEintrag, which accepts only entries of the current profile. The writing methods clear
 * m_errors first, because the checks they call merely add to it.
 */
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/data/Records.h"
#include "platform/framework/Formel.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace {
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

// A number outside 0 to 3 gives an empty text, including the -1 that a new entry starts with.
T_LStringW MontageartText(int art) {
    switch (art) {
    case 0: return Text(L"PRFI_MONTAGEART_FERTIGUNG");
    case 1: return Text(L"PRFI_MONTAGEART_EIGEN");
    case 2: return Text(L"PRFI_MONTAGEART_FREMD");
    case 3: return Text(L"PRFI_MONTAGEART_OHNE");
    default: return T_LStringW();
    }
}
}  // namespace

// Builds one display row per entry of the loaded profile. Without workspace or profile the list is
// left empty.
void T_Pac_Model_ALU_ProfAllg::GibListeZusatzprofile(T_ListItemList& out, int sort) {
    out.clear();
    if (!m_ws || !HatProfil()) return;
    T_Error err;
    auto rows = T_VelmarBO_ProfZusatzprofil::Select(*m_ws, {{"Profil", m_profil.GetID()}}, {}, err);
    // Carries upper-case copies of the two names beside the row, so sorting ignores case while the
    // row shows the original spelling.
    struct Zeile {
        T_ListItem item;
        T_LStringW variante, zusatz;
    };
    std::vector<Zeile> zeilen;
    for (auto& bo : rows) {
        const T_Velmar_ProfZusatzprofil& r = bo->GetRecord();
        // The variant is looked up among those in memory; if it is not found, v is null and the
        // entry is still listed, with an empty variant name.
        const T_Velmar_ProfilVariante* v = m_varianten.GetAt(m_varianten.IndexOf(r.GetVariante()));
        T_LStringW kurz, bez;
        int art = 0;
        GetProfilBezeichnArt_byKID(r.GetZusProfil(), kurz, bez, art);
        T_LStringW variante = v ? v->GetKurzBez() : T_LStringW();
        // The order of the cells is the order of the columns. An angle number above 2 is shown as
        // an empty cell.
        T_ListItem row({variante, kurz, T_TSTFormatFactory::GetMass_DoubleFormat().Format(GetZusatzprofilBreite(r.GetZusProfil())),
                        GetZusatzprofilEinheit(r.GetZusProfil()), bez, T_Formel::Anzeige(r.GetFormel(), UserDecimalSeparator()),
                        r.GetWinkel() <= 2 ? T_TSTFormatFactory::GibWinkelText(r.GetWinkel()) : T_LStringW(),
                        T_TSTFormatFactory::GibTextfuerZuordnung(r.GetAIF()), Text(r.GetAktiv() == 1 ? L"TST_Ja" : L"TST_Nein"),
                        r.GetOnlineDaten(), MontageartText(r.GetMontageart())});
        row.data.id = r.GetID();
        zeilen.push_back({std::move(row), variante.Upper(), kurz.Upper()});
    }
    // Rows come by key, the order they were added in; the sort keeps it among equal rows.
    bool nachZusatz = sort == 10 || sort == 11;
    // Sort 10 and 11 go by the additional profile, ascending and descending; 1 is descending by
    // variant, and any other number ascending by variant.
    bool absteigend = sort == 1 || sort == 11;
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const Zeile& a, const Zeile& b) {
        const T_LStringW& x = nachZusatz ? a.zusatz : a.variante;
        const T_LStringW& y = nachZusatz ? b.zusatz : b.variante;
        // Descending order swaps the operands instead of negating the result. Negation would call
        // equal rows smaller than each other, which std::stable_sort does not allow.
        return absteigend ? y < x : x < y;
    });
    for (auto& z : zeilen) out.push_back(std::move(z.item));
}

// Takes any profile, not just the loaded one. The row ID is that of the entry, not of the
// additional profile it names.
void T_Pac_Model_ALU_ProfAllg::GibCheckableListeZusatzprofile(const T_ID& profil, T_ListItemList& out) {
    out.clear();
    if (!m_ws || !profil.IsValid()) return;
    T_Error err;
    for (auto& bo : T_VelmarBO_ProfZusatzprofil::Select(*m_ws, {{"Profil", profil}}, {}, err)) {
        T_LStringW kurz, bez;
        int art = 0;
        GetProfilBezeichnArt_byKID(bo->GetRecord().GetZusProfil(), kurz, bez, art);
        T_ListItem row({kurz, bez});
        row.data.id = bo->GetKid();
        row.checkable = true;
        out.push_back(std::move(row));
    }
}

// Prepares the entry in memory only; nothing is stored until one of the insert methods runs.
void T_Pac_Model_ALU_ProfAllg::NeuesProfilZusatzProfil() {
    m_zusatz = T_Velmar_ProfZusatzprofil();
    m_zusatz.SetProfil(m_profil.GetID());
    m_zusatz.SetAktiv(1);
    m_zusatz.SetMontageart(-1);
}

// On failure m_zusatz keeps its former content and the message is in m_errors.
bool T_Pac_Model_ALU_ProfAllg::LoadProfilZusatzProfil(const T_ID& id) {
    m_errors.Clear();
    auto bo = EigenerEintrag(id);
    if (!bo) return false;
    m_zusatz = bo->GetRecord();
    return true;
}

// An entry that belongs to another profile is treated like a missing one, so an ID from elsewhere
// can neither be edited nor deleted through this model. It adds to m_errors without clearing them.
std::unique_ptr<T_VelmarBO_ProfZusatzprofil> T_Pac_Model_ALU_ProfAllg::EigenerEintrag(const T_ID& id) {
    T_Error err;
    auto bo = m_ws && id.IsValid() ? T_VelmarBO_ProfZusatzprofil::Load(*m_ws, id, err) : nullptr;
    if (!bo || bo->GetRecord().GetProfil() != m_profil.GetID()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return nullptr;
    }
    return bo;
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetZusatzprofilKurzbez(const T_ID& id) const { return GetProfilKurzbezNachKID(id); }

// Only unit 1 gives the piece unit; every other number shows as metres. A profile that cannot be
// loaded gives an empty text.
T_LStringW T_Pac_Model_ALU_ProfAllg::GetZusatzprofilEinheit(const T_ID& id) const {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(*m_ws, id, err);
    if (!bo) return {};
    return bo->GetRecord().GetMengeneinheit() == 1 ? T_TSTFormatFactory::GibMasseinheit_Stueck()
                                                   : T_TSTFormatFactory::GibMasseinheit_Meter();
}

T_LStringW T_Pac_Model_ALU_ProfAllg::GetZusatzprofilBezeichnung(const T_ID& id) const {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(*m_ws, id, err);
    return bo ? bo->GetRecord().GetBezeichnung() : T_LStringW();
}

// An entry without an additional profile passes, since the comparison is made for valid IDs only.
bool T_Pac_Model_ALU_ProfAllg::PruefeZusatzprofil(const T_Velmar_ProfZusatzprofil& rec) {
    if (!HatProfil()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // A profile is never its own additional profile.
    if (rec.GetZusProfil().IsValid() && rec.GetZusProfil() == m_profil.GetID()) {
        m_errors.AddTailErrKey(L"TST_MSG_PROFIL_ZUSATZPROFIL_NICHT_ZULAESSIG");
        return false;
    }
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::InsertProfilZusatzProfil() {
    m_errors.Clear();
    if (!MayWrite() || !PruefeZusatzprofil(m_zusatz)) return false;
    // Works on a copy with an emptied ID, so a loaded entry is stored as a further one instead of
    // reusing its ID. m_zusatz takes over the copy only after success.
    T_Velmar_ProfZusatzprofil rec = m_zusatz;
    rec.SetID(T_ID());
    rec.SetProfil(m_profil.GetID());
    if (!RunWrite([&](IWorkSpace& ws, T_Error& err) { return T_RecordStore::Insert(ws, rec, err); })) return false;
    m_zusatz = rec;
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::InsertProfilZusatzProfilAlleVarianten() {
    m_errors.Clear();
    if (!MayWrite() || !PruefeZusatzprofil(m_zusatz)) return false;
    // Only stored variants can own entries.
    std::vector<T_ID> varianten;
    T_Error err;
    // The variants are read from storage, not from m_varianten, so those not saved yet get no
    // entry.
    for (auto& bo : T_VelmarBO_ProfilVarianten::Select(*m_ws, {{"Profil", m_profil.GetID()}}, {{"Reihenfolge"}}, err))
        varianten.push_back(bo->GetKid());
    if (err.HasErrors()) {
        m_errors.Append(err);
        return false;
    }
    if (varianten.empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_KEINE_VARIANTEN");
        return false;
    }
    return RunWrite([&](IWorkSpace& ws, T_Error& e) {
        // Each variant gets its own copy of m_zusatz with an empty ID: three variants mean three
        // inserts. The first failure ends the loop with false, and m_zusatz itself stays
        // unchanged.
        for (const T_ID& v : varianten) {
            T_Velmar_ProfZusatzprofil rec = m_zusatz;
            rec.SetID(T_ID());
            rec.SetProfil(m_profil.GetID());
            rec.SetVariante(v);
            if (!T_RecordStore::Insert(ws, rec, e)) return false;
        }
        return true;
    });
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilZusatzProfil() {
    m_errors.Clear();
    // The tests run from left to right and stop at the first failure. The last one confirms that
    // the entry still exists and belongs to this profile; its result is not used further.
    if (!MayWrite() || !PruefeZusatzprofil(m_zusatz) || !EigenerEintrag(m_zusatz.GetID())) return false;
    T_Velmar_ProfZusatzprofil rec = m_zusatz;
    return RunWrite([&](IWorkSpace& ws, T_Error& err) { return T_RecordStore::Update(ws, rec, err); });
}

bool T_Pac_Model_ALU_ProfAllg::DeleteProfilZusatzProfil(const T_ID& id) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    // Loading first provides the object to delete and refuses entries of other profiles.
    auto bo = EigenerEintrag(id);
    if (!bo) return false;
    return RunWrite([&](IWorkSpace& ws, T_Error& e) { return bo->Delete(ws, e); });
}

bool T_Pac_Model_ALU_ProfAllg::UpdateZusatzprofilAktivPassiv(const T_ID& id, int aktiv) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    auto bo = EigenerEintrag(id);
    if (!bo) return false;
    // Any number other than 1 is stored as 0. The other columns keep the values just loaded, so
    // unsaved edits in m_zusatz are not written.
    bo->Rec().SetAktiv(aktiv == 1 ? 1 : 0);
    if (!RunWrite([&](IWorkSpace& ws, T_Error& e) { return bo->Update(ws, e); })) return false;
    // If the same entry is being edited, its state has to follow; otherwise a later
    // UpdateProfilZusatzProfil would write the old one back.
    if (m_zusatz.GetID() == id) m_zusatz.SetAktiv(aktiv == 1 ? 1 : 0);
    return true;
}
