/*
 * Reads, edits, copies and deletes the muntin variants of one profile group, together with their
 * type row, their permitted profiles and the sash permissions that refer to them. The model takes
 * group and short text from the use case, loads a variant by its number, and lets the caller edit
 * working copies that stand beside the state last loaded or saved. The model's writes first check
 * for a workspace and write access, then run in a transaction and report through the model's error
 * list. Saving a variant, its type row or a newly inserted variant changes the members only after
 * the transaction has succeeded, so a refused save leaves the edits in place. Type-row access and
 * the switching of permitted profiles act on the variant held in memory, so a variant has to be
 * loaded or inserted first.
 */
#include "platform/business/muntins/Sprossenvariante.h"
#include "platform/business/common/ProfilBreite.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/prices/Rabattgruppe.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/settings/Formats.h"
#include <algorithm>
#include <set>

namespace {

using SAllg = T_Velmar_SysSprossenVarAllg;
using STyp = T_Velmar_SysSprossenVarTyp;
using SZul = T_Velmar_SprossenVarZulProf;

T_Value Int(int v) { return T_Value(std::in_place_type<int32_t>, v); }

// Ordered by number, which the callers in this file don't depend on: one visits every row, the
// other sorts again through a set.
std::vector<std::unique_ptr<SAllg>> DerGruppe(IWorkSpace& ws, const T_ID& gruppe, T_Error& err) {
    return T_RecordStore::SelectAs<SAllg>(ws, {{"Profilgruppe", gruppe}}, {{"Nummer"}}, err);
}

// The variant of the group with that number other than eigene; true when there is one.
bool NummerVergeben(IWorkSpace& ws, const T_ID& gruppe, int nummer, const T_ID& eigene) {
    T_Error err;
    auto r = T_RecordStore::SelectAs<SAllg>(ws, {{"Profilgruppe", gruppe}, {"Nummer", Int(nummer)}}, {}, err);
    // The variant's own row is left out, so saving it under an unchanged number is no clash.
    // Passing an empty ID leaves nothing out, which is what inserting and copying need.
    return std::any_of(r.begin(), r.end(), [&](const auto& a) { return a->GetID() != eigene; });
}

// Returns null both when there is no type row and when the read fails, so a caller that must tell
// the two apart has to look at err.
std::unique_ptr<STyp> TypZeile(IWorkSpace& ws, const T_ID& variante, T_Error& err) {
    auto r = T_RecordStore::SelectAs<STyp>(ws, {{"Sprossenvariante", variante}}, {}, err);
    return r.empty() ? nullptr : std::move(r.front());
}

}  // namespace

// Turns typed text into a number, with 0 standing for "no usable number". Outer blanks are dropped
// and only the digits 0 to 9 pass: " 007 " gives 7, while "12a", "-3" and empty text give 0.
int ALU_Sprossen::Nummer(const T_LStringW& kurzbez) {
    const T_LStringW t = kurzbez.Trimmed();
    // Nine digits at most keep the value at or below 999999999, so the later cast from long long
    // to a 32-bit int can't overflow.
    if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return 0;
    long long n = 0;
    return t.ToInt(n) ? static_cast<int>(n) : 0;
}

// Pads to at least three places, so 7 becomes "007" and 1234 stays as it is. Stored short names
// are written without padding, so this form belongs in messages, not in records.
T_LStringW ALU_Sprossen::NummerText(int nummer) {
    T_LStringW t = T_LStringW::Number(static_cast<long long>(nummer));
    while (t.size() < 3) t = L"0" + t;
    return t;
}

const wchar_t* ALU_Sprossen::TypKey(int typ) {
    static const wchar_t* const keys[] = {L"TST_Sprosse", L"TST_Kombisprosse", L"TST_Vorsatzsprosse", L"TST_AufgeklebteSprosse",
                                          L"TST_AufgeklebteInnenSprosse", L"TST_InnenliegendeSprosse"};
    // Types count from 1 and the array from 0, so type 3 picks keys[2]. An unknown type yields an
    // empty string, never a null pointer.
    return typ >= 1 && typ <= 6 ? keys[typ - 1] : L"";
}

const wchar_t* ALU_Sprossen::LageKey(int lage) {
    switch (lage) {
    case 1: return L"TST_waagerecht";
    case 2: return L"TST_senkrecht";
    // Any value other than 1 and 2 counts as both directions, including 0 and unknown ones.
    default: return L"TST_waagerechtsenkrecht";
    }
}

// Adds the missing permission rows between one profile and the variants of its group. A missing
// profile, a profile without a usage row or one approved for no type is no failure: nothing is
// inserted and the result depends only on err. It opens no transaction of its own, so whether the
// rows go in together is up to the caller.
bool ALU_Sprossen::InsertSprossenVarZulProfile(IWorkSpace& ws, const T_ID& profil, T_Error& err, int aktiv, bool alle) {
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(ws, profil, err);
    if (!p) return !err.HasErrors();
    auto vw = T_RecordStore::SelectAs<T_Velmar_ProfilZulVw>(ws, {{"Profil", profil}}, {}, err);
    if (err.HasErrors()) return false;
    if (vw.empty()) return true;
    const T_Velmar_ProfilZulVw& z = *vw.front();
    // The position in this table is the muntin type minus one, so the order of the six functions
    // must match the type numbers tested in the loop below.
    bool (*const fragen[])(const T_Velmar_ProfilZulVw&) = {&ALU_Platzierung::IsSprossentyp1ZulProfile, &ALU_Platzierung::IsSprossentyp2ZulProfile, &ALU_Platzierung::IsSprossentyp3ZulProfile,
                                                            &ALU_Platzierung::IsSprossentyp4ZulProfile, &ALU_Platzierung::IsSprossentyp5ZulProfile, &ALU_Platzierung::IsSprossentyp6ZulProfile};
    std::set<int> typen;
    for (int t = 1; t <= 6; ++t)
        if (fragen[t - 1](z)) typen.insert(t);
    // This exit comes before alle is looked at, so even with alle set a profile needs at least one
    // approved type to get rows.
    if (typen.empty()) return true;
    for (auto& v : DerGruppe(ws, p->GetProfilgruppe(), err)) {
        // With types 1 and 3 approved, a variant of type 2 is passed over, unless alle is set;
        // then variants of every type get a row.
        if (!alle && !typen.count(v->GetSprossenTyp())) continue;
        int64_t n = 0;
        if (!T_RecordStore::CountAs<SZul>(ws, {{"Sprossenvariante", v->GetID()}, {"Profil", profil}}, n, err)) return false;
        // An existing row stays untouched, including its active flag. That makes the call
        // repeatable without duplicates, but it can't be used to switch a row on or off.
        if (n > 0) continue;
        SZul r;
        r.SetSprossenvariante(v->GetID());
        r.SetProfil(profil);
        // Only exactly 1 makes the row active; any other value, 2 included, is stored as 0.
        r.SetAktiv(aktiv == 1 ? 1 : 0);
        if (!T_RecordStore::Insert(ws, r, err)) return false;
    }
    return !err.HasErrors();
}

// ==== model

T_Pac_Model_ALU_Sprossenvariante::T_Pac_Model_ALU_Sprossenvariante(void*, T_Uc_ALU_Sprossenvariante* uc)
    : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr) {
    // Without a use case the workspace is null too, and the loading and writing methods return
    // early on that.
    if (uc) {
        m_gruppe = uc->GibProfilgruppenID();
        m_kurzbez = uc->GibVariantenkurzbez();
    }
}

// Starts an empty, active variant of type 1 and makes it the comparison state as well. Group and
// short text are kept, so the model still belongs to the same profile group.
void T_Pac_Model_ALU_Sprossenvariante::Init() {
    m_allg = SAllg();
    m_allg.SetAktiv(1);
    m_allg.SetSprossenTyp(1);
    m_typ = STyp();
    m_allgGeladen = m_allg;
    m_typGeladen = m_typ;
    m_neueKurzbez.clear();
    m_neueId = T_ID();
    m_errors.Clear();
}

// The order matters: the type row is looked up by the ID that loading the variant puts into
// m_allg.
bool T_Pac_Model_ALU_Sprossenvariante::ReloadData() { return LoadSprossenVarAllg() && LadeTyp(); }

// Drops unsaved edits by going back to the state last loaded or saved, without reading the
// database.
void T_Pac_Model_ALU_Sprossenvariante::RefreshData() {
    m_allg = m_allgGeladen;
    m_typ = m_typGeladen;
}

// Finds the variant by group and number, not by ID. As m_kurzbez is parsed first, "007" and "7"
// lead to the same row. A miss empties both the working copy and the comparison state, so no
// earlier variant lingers there.
bool T_Pac_Model_ALU_Sprossenvariante::LoadSprossenVarAllg() {
    if (!m_ws) return false;
    T_Error err;
    const int nr = ALU_Sprossen::Nummer(m_kurzbez);
    auto r = T_RecordStore::SelectAs<SAllg>(*m_ws, {{"Profilgruppe", m_gruppe}, {"Nummer", Int(nr)}}, {}, err);
    if (r.empty()) {
        m_allg = SAllg();
        m_allgGeladen = m_allg;
        return false;
    }
    m_allg = *r.front();
    m_allgGeladen = m_allg;
    m_neueKurzbez = m_allg.GetKurzbezeichnung();
    return true;
}

// Checks the range first, then whether another variant of the group holds the number. The caller
// picks the message for a duplicate, and eigene names the row that may keep its number. Messages
// go straight to m_errors, not to the error object of the surrounding transaction.
bool T_Pac_Model_ALU_Sprossenvariante::NummerPruefen(int nummer, const T_ID& eigene, const wchar_t* vorhandenKey) {
    if (nummer < ALU_Sprossen::kMinNummer || nummer > ALU_Sprossen::kMaxNummer) {
        m_errors.AddTailErrKey(L"TST_MSG_SPROSSENNR_BEREICH", T_LStringW::Number(static_cast<long long>(nummer)));
        return false;
    }
    if (m_ws && NummerVergeben(*m_ws, m_gruppe, nummer, eigene)) {
        m_errors.AddTailErrKey(vorhandenKey, ALU_Sprossen::NummerText(nummer));
        return false;
    }
    return true;
}

bool T_Pac_Model_ALU_Sprossenvariante::UpdateSprossenVarAllg() {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    // Updating needs a record that already has an ID; new variants go through
    // InsertSysSprossenvarAllg.
    if (!m_allg.GetID().IsValid()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    SAllg rec = m_allg;
    // The type is fixed when the variant is created.
    rec.SetSprossenTyp(m_allgGeladen.GetSprossenTyp());
    // The short name is derived from the number on every save, so an edited short name doesn't
    // survive; number 12 is stored as "12".
    rec.SetKurzbezeichnung(T_LStringW::Number(static_cast<long long>(rec.GetNummer())));
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        if (!NummerPruefen(rec.GetNummer(), rec.GetID(), L"TST_SPROSVAR_VORHANDEN")) return false;
        return T_RecordStore::Update(w, rec, e);
    });
    if (!ok) return false;
    m_allg = rec;
    m_allgGeladen = rec;
    // Loading goes by m_kurzbez, so it has to follow a changed number. After renumbering 5 to 8, a
    // reload would otherwise still look for 5.
    m_kurzbez = m_neueKurzbez = rec.GetKurzbezeichnung();
    return true;
}

bool T_Pac_Model_ALU_Sprossenvariante::InsertSysSprossenvarAllg() {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    SAllg rec = m_allg;
    // Clearing the ID makes this a new record even when the working copy came from a loaded
    // variant.
    rec.SetID(T_ID());
    rec.SetProfilgruppe(m_gruppe);
    if (rec.GetSprossenTyp() < 1 || rec.GetSprossenTyp() > 6) {
        m_errors.AddTailErrKey(L"TST_MSG_SPROSSENTYP_UNBEKANNT", T_LStringW::Number(static_cast<long long>(rec.GetSprossenTyp())));
        return false;
    }
    rec.SetKurzbezeichnung(T_LStringW::Number(static_cast<long long>(rec.GetNummer())));
    STyp typ;
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        if (!NummerPruefen(rec.GetNummer(), T_ID(), L"TST_SPROSVAR_VORHANDEN")) return false;
        if (!T_RecordStore::Insert(w, rec, e)) return false;
        // The type row refers to the variant by ID, so the variant must be inserted first and rec
        // must carry its new ID by now. Both inserts share one transaction, so a variant isn't
        // created without its type row.
        typ.SetSprossenvariante(rec.GetID());
        return T_RecordStore::Insert(w, typ, e);
    });
    if (!ok) return false;
    m_allg = rec;
    m_allgGeladen = rec;
    // The new variant starts with a blank type row; whatever m_typ held before is replaced here,
    // not saved.
    m_typ = typ;
    m_typGeladen = typ;
    m_neueId = rec.GetID();
    m_kurzbez = m_neueKurzbez = rec.GetKurzbezeichnung();
    return true;
}

bool T_Pac_Model_ALU_Sprossenvariante::LadeTyp() {
    if (!m_ws) return false;
    m_typ = STyp();
    if (m_allg.GetID().IsValid()) {
        T_Error err;
        auto t = TypZeile(*m_ws, m_allg.GetID(), err);
        if (t) m_typ = *t;
        else m_typ.SetSprossenvariante(m_allg.GetID());
    }
    m_typGeladen = m_typ;
    return true;
}

bool T_Pac_Model_ALU_Sprossenvariante::SchreibeTyp(int typ) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    // The caller states which type its values are meant for. They are refused unless the variant's
    // stored type agrees, so for a variant loaded as type 2 only SchreibeTyp(2) goes on. The
    // loaded state is compared because the type in m_allg may have been edited.
    if (!m_allg.GetID().IsValid() || m_allgGeladen.GetSprossenTyp() != typ) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    STyp rec = m_typ;
    rec.SetSprossenvariante(m_allg.GetID());
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        return rec.GetID().IsValid() ? T_RecordStore::Update(w, rec, e) : T_RecordStore::Insert(w, rec, e);
    });
    if (!ok) return false;
    m_typ = rec;
    m_typGeladen = rec;
    return true;
}

// Shows 0 or less as empty text. SetzeGlas is the counterpart: empty or unreadable text becomes 0
// again, so "nothing chosen" survives the round trip.
T_LStringW T_Pac_Model_ALU_Sprossenvariante::GlasText() const {
    return m_typ.GetSprosseImGlas() > 0 ? T_LStringW::Number(static_cast<long long>(m_typ.GetSprosseImGlas())) : T_LStringW();
}

void T_Pac_Model_ALU_Sprossenvariante::SetzeGlas(const T_LStringW& t) { m_typ.SetSprosseImGlas(ALU_Sprossen::Nummer(t)); }

T_ID T_Pac_Model_ALU_Sprossenvariante::GibIDProfileAllg(const T_LStringW& kurzbez) const {
    if (!m_ws || kurzbez.Trimmed().empty()) return T_ID();
    T_Error err;
    auto p = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(
        *m_ws, {{"Profilgruppe", m_gruppe}, {"Kurzbezeichnung", kurzbez.Trimmed(), T_Filter::SameShortName}}, {}, err);
    // Only a single match counts. If two profiles of the group fit the short name, the result is
    // an empty ID, just as with none, rather than an arbitrary pick.
    return p.size() == 1 ? p.front()->GetID() : T_ID();
}

bool T_Pac_Model_ALU_Sprossenvariante::GibBezeichnungenProfileAllg(const T_ID& profil, T_LStringW& kurzbez, T_LStringW& bezeichnung) const {
    kurzbez.clear();
    bezeichnung.clear();
    if (!m_ws || !profil.IsValid()) return false;
    T_Error err;
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*m_ws, profil, err);
    if (!p) return false;
    kurzbez = p->GetKurzbezeichnung();
    bezeichnung = p->GetBezeichnung();
    return true;
}

double T_Pac_Model_ALU_Sprossenvariante::GibBreiteProfileAllg(const T_ID& profil) const {
    return m_ws && profil.IsValid() ? ALU_ProfilBreite(*m_ws, profil) : 0;
}

T_LStringW T_Pac_Model_ALU_Sprossenvariante::GibMengeneinheitProfileAllg(const T_ID& profil) const {
    if (!m_ws || !profil.IsValid()) return T_LStringW();
    T_Error err;
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*m_ws, profil, err);
    if (!p) return T_LStringW();
    // Unit 1 means pieces; every other stored value is shown as metres.
    return p->GetMengeneinheit() == 1 ? T_TSTFormatFactory::GibMasseinheit_Stueck() : T_TSTFormatFactory::GibMasseinheit_Meter();
}

// Asks whether the number in m_neueKurzbez belongs to a variant other than the current one. The
// overload with a number has no such exception and also reports the current variant.
bool T_Pac_Model_ALU_Sprossenvariante::SprossenvarVorhanden() const {
    const int nr = ALU_Sprossen::Nummer(m_neueKurzbez);
    return m_ws && nr > 0 && NummerVergeben(*m_ws, m_gruppe, nr, m_allg.GetID());
}

bool T_Pac_Model_ALU_Sprossenvariante::SprossenvarVorhanden(int nummer) const {
    return m_ws && NummerVergeben(*m_ws, m_gruppe, nummer, T_ID());
}

// Proposes the number after the highest one in use and leaves gaps alone: with 1, 2 and 5 taken it
// offers 6. Only when the highest has reached kMaxNummer does it look for the first free number
// from kMinNummer upwards. Empty text means that none is free or that there is no workspace.
T_LStringW T_Pac_Model_ALU_Sprossenvariante::HoleNextVariante() const {
    if (!m_ws) return T_LStringW();
    T_Error err;
    std::set<int> vergeben;
    for (auto& v : DerGruppe(*m_ws, m_gruppe, err)) vergeben.insert(v->GetNummer());
    const int hoechste = vergeben.empty() ? 0 : *vergeben.rbegin();
    // Taking at least 0 as the base keeps the proposal at 1 or above, even if the stored numbers
    // were all negative.
    if (hoechste < ALU_Sprossen::kMaxNummer) return T_LStringW::Number(static_cast<long long>(std::max(hoechste, 0) + 1));
    for (int n = ALU_Sprossen::kMinNummer; n <= ALU_Sprossen::kMaxNummer; ++n)
        if (!vergeben.count(n)) return T_LStringW::Number(static_cast<long long>(n));
    return T_LStringW();
}

// Copies the stored variant with its type row and permitted profiles under a new number. The
// source is read again first, so unsaved edits in m_allg are not copied and are overwritten by the
// stored state. Afterwards the model still holds the source; the copy is known only through
// m_neueId and m_neueKurzbez.
bool T_Pac_Model_ALU_Sprossenvariante::SpeichernUnter(const T_LStringW& neueNummer) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    if (!LoadSprossenVarAllg()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const int nr = ALU_Sprossen::Nummer(neueNummer);
    const T_ID quelle = m_allg.GetID();
    SAllg kopie = m_allg;
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        if (!NummerPruefen(nr, T_ID(), L"TST_MSG_vorhanden")) return false;
        // Each copied record loses its ID before the insert, so that it becomes a row of its own
        // instead of standing for the source row.
        kopie.SetID(T_ID());
        kopie.SetNummer(nr);
        kopie.SetKurzbezeichnung(T_LStringW::Number(static_cast<long long>(nr)));
        if (!T_RecordStore::Insert(w, kopie, e)) return false;
        auto typ = TypZeile(w, quelle, e);
        // A null typ alone doesn't tell a missing row from a failed read. The error check settles
        // that, so past this point null means the source has no type row and the copy gets a blank
        // one.
        if (e.HasErrors()) return false;
        STyp t = typ ? *typ : STyp();
        t.SetID(T_ID());
        t.SetSprossenvariante(kopie.GetID());
        if (!T_RecordStore::Insert(w, t, e)) return false;
        auto zul = T_RecordStore::SelectAs<SZul>(w, {{"Sprossenvariante", quelle}}, {{"ID"}}, e);
        if (e.HasErrors()) return false;
        for (auto& z : zul) {
            z->SetID(T_ID());
            z->SetSprossenvariante(kopie.GetID());
            if (!T_RecordStore::Insert(w, *z, e)) return false;
        }
        return true;
    });
    if (!ok) return false;
    m_neueId = kopie.GetID();
    m_neueKurzbez = kopie.GetKurzbezeichnung();
    return true;
}

// True as soon as one series of the group has a sash; the search stops at the first hit.
bool T_Pac_Model_ALU_Sprossenvariante::IsSerieFlgVorhanden() const {
    if (!m_ws) return false;
    T_Error err;
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SerienAllg>(*m_ws, {{"Profilgruppe", m_gruppe}}, {}, err)) {
        int64_t n = 0;
        if (T_RecordStore::CountAs<T_Velmar_SerFlg>(*m_ws, {{"Serie", s->GetID()}}, n, err) && n > 0) return true;
    }
    return false;
}

T_VelmarBOList<T_VelmarBO_SerFlg> T_Pac_Model_ALU_Sprossenvariante::GibListeSerienFluegel_OrderbyFluegelsystem() const {
    T_VelmarBOList<T_VelmarBO_SerFlg> out;
    if (!m_ws) return out;
    T_Error err;
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SerienAllg>(*m_ws, {{"Profilgruppe", m_gruppe}}, {}, err))
        for (auto& f : T_VelmarBO_SerFlg::Select(*m_ws, {{"Serie", s->GetID()}}, {}, err)) out.push_back(std::move(f));
    // Rows arrive series by series, so the order by short name across all series has to be made
    // here. Case is ignored, and the stable sort keeps sashes with equal names in the order in
    // which their series were read.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->Rec().GetKurzbezeichnung().Upper() < b->Rec().GetKurzbezeichnung().Upper();
    });
    return out;
}

T_LStringW T_Pac_Model_ALU_Sprossenvariante::GibKurzbezeichnungSerienAllg(const T_ID& serie) const {
    T_Error err;
    auto rec = m_ws && serie.IsValid() ? T_RecordStore::LoadAs<T_Velmar_SerienAllg>(*m_ws, serie, err) : nullptr;
    return rec ? rec->GetKurzbezeichnung() : T_LStringW();
}

namespace {
// Keeps one row per pair of sash and variant: an existing row is updated under its own ID,
// otherwise a new one is inserted. Withdrawing a permission therefore doesn't delete anything but
// leaves a row with active 0, even where there was none before.
bool ZulassungSchreiben(IWorkSpace& w, const T_ID& serFlg, const T_ID& variante, int aktiv, T_Error& e) {
    using Z = T_Velmar_SerFlgZulSprossenVar;
    auto rows = T_RecordStore::SelectAs<Z>(w, {{Z::F_SerFlg, serFlg}, {Z::F_SprossenVar, variante}}, {}, e);
    if (e.HasErrors()) return false;
    Z z = rows.empty() ? Z() : *rows.front();
    z.SetSerFlg(serFlg);
    z.SetSprossenVar(variante);
    z.SetAktiv(aktiv ? 1 : 0);
    return rows.empty() ? T_RecordStore::Insert(w, z, e) : T_RecordStore::Update(w, z, e);
}
}  // namespace

// Granting goes through the list version and its check that the variant exists; withdrawing writes
// the inactive row directly.
bool T_Pac_Model_ALU_Sprossenvariante::UpdateSerFlgZulSprossenvar(const T_ID& serFlg, const T_ID& variante, int aktiv) {
    return aktiv ? SerFlgZulSprossenvarUpdaten({serFlg}, variante)
                 : m_ws && ALU_CheckWriteAccess(m_errors) &&
                       ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) { return ZulassungSchreiben(w, serFlg, variante, 0, e); });
}

bool T_Pac_Model_ALU_Sprossenvariante::SerFlgZulSprossenvarUpdaten(const std::vector<T_ID>& serFlg, const T_ID& variante) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    // A variant that is gone (or none made) is refused rather than permitted by an empty key.
    T_Error err;
    if (variante.IsNull() || !T_RecordStore::LoadAs<SAllg>(*m_ws, variante, err)) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // One transaction covers the whole list, and the first sash that fails ends it with false. An
    // empty list writes nothing.
    return ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        for (const T_ID& f : serFlg)
            if (!ZulassungSchreiben(w, f, variante, 1, e)) return false;
        return true;
    });
}

// The model owns the list. The returned pointer is never null, but it lasts only until the next
// call of this method or of GibListeSprossenvarNachVariante, since both replace m_liste.
T_VelmarBO_SysSprossenVarAllgListe* T_Pac_Model_ALU_Sprossenvariante::GibListeSprossenvar() {
    m_liste = std::make_unique<T_VelmarBO_SysSprossenVarAllgListe>();
    if (!m_ws) return m_liste.get();
    T_Error err;
    *m_liste = T_VelmarBO_SysSprossenVarAllg::Select(*m_ws, {{"Profilgruppe", m_gruppe}}, {{"Nummer"}}, err);
    return m_liste.get();
}

T_VelmarBO_SysSprossenVarAllgListe* T_Pac_Model_ALU_Sprossenvariante::GibListeSprossenvarNachVariante(int nummer) {
    m_liste = std::make_unique<T_VelmarBO_SysSprossenVarAllgListe>();
    if (!m_ws) return m_liste.get();
    T_Error err;
    *m_liste = T_VelmarBO_SysSprossenVarAllg::Select(*m_ws, {{"Profilgruppe", m_gruppe}, {"Nummer", Int(nummer)}}, {}, err);
    return m_liste.get();
}

// Unlike the two lists above, this one belongs to the caller and stays valid across later calls.
// Without a loaded variant it is empty, not null.
std::unique_ptr<T_VelmarBO_SprossenVarZulProfListe> T_Pac_Model_ALU_Sprossenvariante::GibDynamicListeSprossenvarZulProf() {
    auto out = std::make_unique<T_VelmarBO_SprossenVarZulProfListe>();
    if (!m_ws || !m_allg.GetID().IsValid()) return out;
    T_Error err;
    *out = T_VelmarBO_SprossenVarZulProf::Select(*m_ws, {{"Sprossenvariante", m_allg.GetID()}}, {{"ID"}}, err);
    return out;
}

int T_Pac_Model_ALU_Sprossenvariante::GibAktivSprossenvarZulProf(const T_ID& zulProf) const {
    if (!m_ws) return 0;
    T_Error err;
    auto z = T_RecordStore::LoadAs<SZul>(*m_ws, zulProf, err);
    return z ? z->GetAktiv() : 0;
}

bool T_Pac_Model_ALU_Sprossenvariante::SprossenvarZulProfSwitchAktiv(const std::vector<T_ID>& zulProf, int aktiv) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    return ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        for (const T_ID& id : zulProf) {
            auto z = T_RecordStore::LoadAs<SZul>(w, id, e);
            if (!z) {
                // A missing row needn't have set an error, so one is added here; an error already
                // reported by the load is kept as it is.
                if (!e.HasErrors()) e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
                return false;
            }
            // Rows of another variant are skipped without a message, so the call can succeed
            // without changing anything. A row that can't be loaded, by contrast, ends the whole
            // transaction.
            if (z->GetSprossenvariante() != m_allg.GetID()) continue;
            z->SetAktiv(aktiv ? 1 : 0);
            if (!T_RecordStore::Update(w, *z, e)) return false;
        }
        return true;
    });
}

bool T_Pac_Model_ALU_Sprossenvariante::GetSprosseImGlas(const T_LStringW& nummer, T_LStringW& bezeichnung, T_LStringW& breite) const {
    // The outputs are cleared before any check, so a failed lookup can't leave the texts of an
    // earlier muntin behind.
    bezeichnung.clear();
    breite.clear();
    const int nr = ALU_Sprossen::Nummer(nummer);
    if (!m_ws || nr <= 0) return false;
    T_Error err;
    auto r = T_RecordStore::SelectAs<T_Velmar_SprosseImGlas>(*m_ws, {{"Nummer", Int(nr)}}, {}, err);
    if (r.empty()) return false;
    bezeichnung = r.front()->GetBezeichnung();
    breite = T_LStringW::Number(static_cast<long long>(r.front()->GetBreite()));
    return true;
}

bool T_Pac_Model_ALU_Sprossenvariante::ChooseSystemSprosse(T_LStringW& nummer, T_LStringW& bezeichnung, T_LStringW& breite) const {
    nummer.clear();
    bezeichnung.clear();
    breite.clear();
    // The choice is delegated to a callback that may be unset; that counts as nothing chosen.
    if (m_systemSprossen.waehlen && m_systemSprossen.waehlen(nummer, bezeichnung, breite)) return true;
    // The callback may have filled some fields before returning false, so they are cleared once
    // more and the caller sees either a full choice or empty texts.
    nummer.clear();
    bezeichnung.clear();
    breite.clear();
    return false;
}

bool T_Pac_Model_ALU_Sprossenvariante::GetSystemSprosse_Data(int nummer, T_LStringW& bezeichnung, T_LStringW& breite, bool& umnummeriert,
                                                             T_LStringW& neueNummer) const {
    // All outputs get defaults first, so without a callback the caller reads empty texts and "not
    // renumbered".
    bezeichnung.clear();
    breite.clear();
    umnummeriert = false;
    neueNummer.clear();
    return m_systemSprossen.beschreiben && m_systemSprossen.beschreiben(nummer, bezeichnung, breite, umnummeriert, neueNummer);
}

bool T_Uc_ALU_Sprossenvariante::LoescheSprossenvariante(const T_ID& variante) {
    // Errors are collected in the model's list, so callers read them in the same place as those of
    // the model's own writes.
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& w, T_Error& e) {
        return ALU_DeleteWithOwned(w, T_Velmar_SysSprossenVarAllg::StaticDef(), variante, e);
    });
}

// ==== chooser lists of the system data, by stable number

void T_Pac_Model_ALU_Version6::GetListeSprosseImGlas(T_ListItemList& rows) const {
    if (!m_ws) return;
    T_Error err;
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SprosseImGlas>(*m_ws, {}, {{"Nummer"}}, err)) {
        T_ListItem row({T_LStringW::Number(static_cast<long long>(s->GetNummer())), s->GetBezeichnung(),
                        T_LStringW::Number(static_cast<long long>(s->GetBreite()))});
        // The index carries the stable number, not the row position, so a selected row can be
        // traced back to its record even when numbers have gaps.
        row.SetIndex(s->GetNummer());
        rows.push_back(std::move(row));
    }
}

// Rows are appended and rows itself isn't cleared, so entries already in it stay in front. The
// columns are number, short name, name and RAL value, in that order.
void T_Pac_Model_ALU_Version6::GetListeFarbenInnenliegendeSprosse(T_ListItemList& rows) const {
    if (!m_ws) return;
    T_Error err;
    for (auto& f : T_RecordStore::SelectAs<T_Velmar_FarbeInnenSprosse>(*m_ws, {}, {{"Nummer"}}, err))
        rows.emplace_back(std::vector<T_LStringW>{T_LStringW::Number(static_cast<long long>(f->GetNummer())), f->GetKurzbez(),
                                                  f->GetBezeichnung(), f->GetRal()});
}
