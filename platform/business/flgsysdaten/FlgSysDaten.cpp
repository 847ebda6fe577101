/*
 * Holds the extra data of one sash system in memory: permitted profiles, seal systems, muntin and
 * glazing variants, additional profiles, meeting-stile variants and permitted hardware. Lade fills
 * it and keeps a copy of what was read. An editing method checks write access, changes the rows in
 * memory and then stores them in one transaction, through Schreibe for the six parts and
 * SchreibeBeschlag for the hardware. A write that succeeds renews the copy and one that fails goes
 * back to it, so that memory and database agree. The dialogs work on separate row copies and
 * selection fields, which reach the parts only when they are saved.
 */
#include "platform/business/flgsysdaten/FlgSysDaten.h"
#include "platform/business/common/ProfilBreite.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/runtime/Id.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <map>
#include <set>

namespace {
// Any modus other than the two fixed ones toggles: 1 becomes 0, and whatever is not 1 becomes 1.
int NeuerZustand(int jetzt, int modus) {
    if (modus == TST::AT_Aktiv) return 1;
    if (modus == TST::AT_Passiv) return 0;
    return jetzt == 1 ? 0 : 1;
}

// A deep copy: each maker gets an object of its own, so later edits in one list never show in the
// other. Pointers into the source list do not point into the copy.
T_VelmarBO_SerFlgZulBeschlagListe Kopie(const T_VelmarBO_SerFlgZulBeschlagListe& von) {
    T_VelmarBO_SerFlgZulBeschlagListe out;
    for (const auto& b : von) out.push_back(std::make_unique<T_ALU_ZulBeschlag>(*b));
    return out;
}

// Switches the row of the element in a permission part (made when missing); the state before.
template <class R, class F> int SchalteIn(T_ChildPart<R>& part, const T_ID& serFlg, const T_ID& element, F feld, int modus, int& neu) {
    // The field that names the element is a parameter, so one function serves all four permission
    // parts. The caller compares the returned old state with neu and can skip the write when they
    // are equal.
    R* row = nullptr;
    for (int i = 0; i < part.Count(); ++i)
        if (part.At(i)->Get(feld) == T_Value(element)) row = part.At(i);
    const int jetzt = row && row->GetAktiv() == 1 ? 1 : 0;
    neu = NeuerZustand(jetzt, modus);
    // A row is made only for a real change. An element without a row counts as 0, so switching it
    // to passive adds nothing, while switching it to active appends a row with state 1.
    if (neu != jetzt) {
        if (!row) {
            R frisch;
            frisch.SetSerFlg(serFlg);
            frisch.Set(feld, T_Value(element));
            row = &part.Append(std::move(frisch));
        }
        row->SetAktiv(neu);
    }
    return jetzt;
}

// An element without a row is not permitted, the same as one whose row is passive.
template <class R, class F> int AktivIn(const T_ChildPart<R>& part, const T_ID& element, F feld) {
    for (int i = 0; i < part.Count(); ++i)
        if (part.At(i)->Get(feld) == T_Value(element)) return part.At(i)->GetAktiv() == 1 ? 1 : 0;
    return 0;
}
}  // namespace

// Only the AND link has a text; every other code gives an empty one.
T_LStringW T_BeschlagBedingung::GetVerknuepfung() const { return m_verkn == VERKN_UND ? TGetResource().GetText(L"TST_UND") : T_LStringW(); }

T_ALU_FlgSysZusatzdaten::T_ALU_FlgSysZusatzdaten() { Leeren(); }

// The snapshot is taken of the emptied part, so a later Restore gives an empty part and not the
// rows of the system shown before. The keys of the system, series and group are left alone,
// because Lade has set them already when it calls this.
void T_ALU_FlgSysZusatzdaten::Leeren() {
    for (T_ModelPart* p : std::initializer_list<T_ModelPart*>{&m_zulProf, &m_zulSys, &m_zulSpr, &m_zulVgl, &m_zusProf, &m_stulp}) {
        p->Clear();
        p->TakeSnapshot();
    }
    m_beschlag.clear();
    m_beschlagGelesen.clear();
    m_neuerSatz = m_copyFrom = false;
    m_tabnummer = -1;
    m_zusZeile = T_Velmar_SerFlgZusProf();
    m_stulpZeile = T_Velmar_SerFlgStulp();
    m_stulpKey = T_ID();
    m_beschlagKid = T_ID();
    m_beschlagEntry = m_beschlagBedingung = -1;
}

bool T_ALU_FlgSysZusatzdaten::Lade(IWorkSpace* ws, const T_ID& serFlg, const T_ID& serie, const T_ID& gruppe) {
    m_ws = ws;
    m_serFlg = serFlg;
    m_serie = serie;
    m_gruppe = gruppe;
    m_errors.Clear();
    // Read again for the same system, the dialogs keep their place and working copies.
    const bool gleich = serFlg.IsValid() && serFlg == m_serFlgGelesen;
    // The dialog state has to be saved before Leeren, which resets all of it. It comes back only
    // when the same valid system is read again; for another system the old selection and working
    // rows would point to rows that are not there.
    const auto zusZeile = m_zusZeile;
    const auto stulpZeile = m_stulpZeile;
    const T_ID stulpKey = m_stulpKey, beschlagKid = m_beschlagKid;
    const int tab = m_tabnummer, entry = m_beschlagEntry, bedingung = m_beschlagBedingung;
    const bool neu = m_neuerSatz, kopie = m_copyFrom;
    Leeren();
    if (gleich) {
        m_zusZeile = zusZeile;
        m_stulpZeile = stulpZeile;
        m_stulpKey = stulpKey;
        m_beschlagKid = beschlagKid;
        m_tabnummer = tab;
        m_beschlagEntry = entry;
        m_beschlagBedingung = bedingung;
        m_neuerSatz = neu;
        m_copyFrom = kopie;
    }
    m_serFlgGelesen = serFlg;
    // Without a workspace or a system there is nothing to read. That is a success with everything
    // empty, not an error.
    if (!ws || serFlg.IsNull()) return true;
    for (T_ModelPart* p : std::initializer_list<T_ModelPart*>{&m_zulProf, &m_zulSys, &m_zulSpr, &m_zulVgl, &m_zusProf, &m_stulp}) {
        if (!p->Load(*ws, serFlg, m_errors)) return false;
        p->TakeSnapshot();
    }
    if (!LadeBeschlag(*ws, m_errors)) return false;
    m_beschlagGelesen = Kopie(m_beschlag);
    return true;
}

// The members are passed by reference and assigned to themselves in Lade. This works only as long
// as Leeren does not reset them, since the arguments would be emptied along with them.
bool T_ALU_FlgSysZusatzdaten::ReloadData() { return Lade(m_ws, m_serFlg, m_serie, m_gruppe); }

// Goes back to the last loaded or stored state without reading the database. The dialogs' working
// rows and their selection stay as they are.
void T_ALU_FlgSysZusatzdaten::RefreshData() {
    for (T_ModelPart* p : std::initializer_list<T_ModelPart*>{&m_zulProf, &m_zulSys, &m_zulSpr, &m_zulVgl, &m_zusProf, &m_stulp}) p->Restore();
    m_beschlag = Kopie(m_beschlagGelesen);
}

// Read errors are dropped here, so an empty list can also mean a failed read. Code that must tell
// the two apart calls LiesVarianten, as NeueZeileSerFlgZusatzprofil does.
std::vector<T_Velmar_FluegelrahmenVariante> T_ALU_FlgSysZusatzdaten::GetRahmenVariantenListe() const {
    std::vector<T_Velmar_FluegelrahmenVariante> out;
    T_Error err;
    LiesVarianten(out, err);
    return out;
}

bool T_ALU_FlgSysZusatzdaten::LiesVarianten(std::vector<T_Velmar_FluegelrahmenVariante>& out, T_Error& err) const {
    out.clear();
    // When the callback is set, its list is taken in place of the stored variants, and the
    // database is not read at all.
    if (varianten) {
        out = varianten();
        return true;
    }
    if (!m_ws || m_serFlg.IsNull()) return true;
    for (auto& v : T_RecordStore::SelectAs<T_Velmar_FluegelrahmenVariante>(*m_ws, {{T_Velmar_FluegelrahmenVariante::F_SerFlg, m_serFlg}},
                                                                             {{T_Velmar_FluegelrahmenVariante::F_Reihenfolge}}, err))
        out.push_back(*v);
    return !err.HasErrors();
}

// Stores one whole part under the current system. On every way out that returns false the part is
// restored first, so callers may change rows in memory beforehand and need no undo of their own.
bool T_ALU_FlgSysZusatzdaten::Schreibe(T_ModelPart& part) {
    if (!ALU_CheckWriteAccess(m_errors)) {
        part.Restore();
        return false;
    }
    if (!m_ws || m_serFlg.IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        part.Restore();
        return false;
    }
    // The reasons of an earlier refusal stay for the caller to show; they refuse nothing here.
    T_Error err;
    const bool ok = ALU_InTransaction(*m_ws, err, [&](IWorkSpace& ws, T_Error& e) { return part.Store(ws, m_serFlg, e); });
    // The snapshot moves forward only after the transaction has succeeded; until then it is the
    // state to return to.
    if (ok) part.TakeSnapshot();
    else part.Restore();
    m_errors.Append(err);
    return ok;
}

// ---- permitted profiles

std::unique_ptr<T_DynamicDataObjectSequence> T_ALU_FlgSysZusatzdaten::GibDynamicListeSerFluegelZulaessigeProf() {
    auto seq = std::make_unique<T_DynamicDataObjectSequence>();
    if (!m_ws || m_serie.IsNull()) return seq;
    T_Error err;
    std::set<T_ID> gesehen;
    for (const auto& z : T_VelmarBO_SerZulProf::Select(*m_ws, {{"Serie", m_serie}}, {}, err)) {
        const T_ID profil = z->GetRecord().GetProfil();
        // A profile may be listed for the series more than once; insert reports false for a key
        // already seen, so the profile gives one row. A profile whose master record cannot be
        // loaded is left out.
        if (!gesehen.insert(profil).second) continue;
        auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*m_ws, profil, err);
        if (!p) continue;
        T_DynamicDataObject& o = seq->Append();
        o.Set("P01_ID", T_Value(profil));
        o.Set("P01_KURZBEZEICHNUNG", T_Value(p->GetKurzbezeichnung()));
        o.Set("PR2_PROFBREITE", T_Value(ALU_ProfilBreite(*m_ws, profil)));
        // The type is named explicitly, so the cell holds an int32_t whatever integer type the
        // getter returns.
        o.Set("P02_MENGENEINHEIT", T_Value(std::in_place_type<int32_t>, p->GetMengeneinheit()));
        o.Set("P01_BEZEICHNUNG", T_Value(p->GetBezeichnung()));
    }
    return seq;
}

int T_ALU_FlgSysZusatzdaten::GibAktivSysZulProf(const T_ID& profil) const { return AktivIn(m_zulProf, profil, T_Velmar_SerFlgZulProf::F_Profil); }

// Looks at the rows in memory, including changes that are not stored yet: first the additional
// profiles, then the three profile fields of each meeting-stile variant. The callback is asked
// last, for uses outside these parts; when it is not set, it adds no use.
bool T_ALU_FlgSysZusatzdaten::IstProfilVerwendet(const T_ID& profil) const {
    if (profil.IsNull()) return false;
    for (int i = 0; i < m_zusProf.Count(); ++i)
        if (m_zusProf.At(i)->GetProfil() == profil) return true;
    for (int i = 0; i < m_stulp.Count(); ++i) {
        const auto* s = m_stulp.At(i);
        if (s->GetProfile_1() == profil || s->GetProfile_2() == profil || s->GetProfile_P() == profil) return true;
    }
    return profilSonstVerwendet && profilSonstVerwendet(profil);
}

bool T_ALU_FlgSysZusatzdaten::SysZulProfSwitchAktiv(const T_ID& profil, const T_LStringW& kurzbez, int modus, bool& verwendet,
                                                    T_Report& bericht, bool letzte) {
    // Made for a run over several profiles: each call changes the part in memory, and the call
    // with letzte set stores them all in one write. If the second of three profiles is refused as
    // used, the first and third are still stored. The result speaks for this call's profile and,
    // on the last call, for the write too. The flag verwendet is only ever set to true, so the
    // caller has to start it at false.
    bool ok = true;
    if (!ALU_CheckWriteAccess(m_errors) || profil.IsNull()) {
        ok = false;
    } else {
        const int jetzt = GibAktivSysZulProf(profil);
        // The new state is worked out before anything is changed, because only the step from
        // active to passive can be refused. A profile in use may be switched on, or set passive
        // when it is so already.
        if (NeuerZustand(jetzt, modus) == 0 && jetzt == 1 && IstProfilVerwendet(profil)) {
            verwendet = true;
            bericht.AddRow({kurzbez});
            ok = false;
        } else {
            int neu = 0;
            SchalteIn(m_zulProf, m_serFlg, profil, T_Velmar_SerFlgZulProf::F_Profil, modus, neu);
        }
    }
    // The write also runs when the last profile itself was refused; otherwise the changes of the
    // earlier calls would stay in memory without being stored.
    if (!letzte) return ok;
    return Schreibe(m_zulProf) && ok;
}

// ---- seal systems, muntin and glazing variants

std::vector<T_Velmar_SystemeAllg> T_ALU_FlgSysZusatzdaten::GibListeSerFlgZulSysteme() {
    std::vector<T_Velmar_SystemeAllg> out;
    if (!m_ws || m_gruppe.IsNull()) return out;
    T_Error err;
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SystemeAllg>(
             *m_ws, {{T_Velmar_SystemeAllg::F_Profilgruppe, m_gruppe}, {T_Velmar_SystemeAllg::F_Art, T_Value(std::in_place_type<int32_t>, 1)}},
             {{T_Velmar_SystemeAllg::F_Kurzbezeichnung}}, err))
        out.push_back(*s);
    return out;
}
int T_ALU_FlgSysZusatzdaten::GibAktivZulSystem(const T_ID& system) const { return AktivIn(m_zulSys, system, T_Velmar_SerFlgZulSysteme::F_System); }
bool T_ALU_FlgSysZusatzdaten::SysZulSystemSwitchAktiv(const T_ID& system, int modus) {
    if (!ALU_CheckWriteAccess(m_errors) || system.IsNull()) return false;
    int neu = 0;
    // When the old and new state are equal the part was not touched, so the call succeeds without
    // a transaction.
    if (SchalteIn(m_zulSys, m_serFlg, system, T_Velmar_SerFlgZulSysteme::F_System, modus, neu) == neu) return true;
    return Schreibe(m_zulSys);
}

// Unlike the lists of seal systems and glazing variants, which come from the master data of the
// profile group, this one holds the system's own permission rows, active or not.
std::vector<T_Velmar_SerFlgZulSprossenVar> T_ALU_FlgSysZusatzdaten::GibListeSerFlgZulSprossenVar() const {
    std::vector<T_Velmar_SerFlgZulSprossenVar> out;
    for (int i = 0; i < m_zulSpr.Count(); ++i) out.push_back(*m_zulSpr.At(i));
    return out;
}
int T_ALU_FlgSysZusatzdaten::GibAktivZulSprossenvar(const T_ID& v) const { return AktivIn(m_zulSpr, v, T_Velmar_SerFlgZulSprossenVar::F_SprossenVar); }
bool T_ALU_FlgSysZusatzdaten::SysZulSprossenvarSwitchAktiv(const T_ID& v, int modus) {
    if (!ALU_CheckWriteAccess(m_errors) || v.IsNull()) return false;
    int neu = 0;
    if (SchalteIn(m_zulSpr, m_serFlg, v, T_Velmar_SerFlgZulSprossenVar::F_SprossenVar, modus, neu) == neu) return true;
    return Schreibe(m_zulSpr);
}

std::vector<T_Velmar_VglasVarAllg> T_ALU_FlgSysZusatzdaten::GibListeSerFlgZulVglasVar() {
    std::vector<T_Velmar_VglasVarAllg> out;
    if (!m_ws || m_gruppe.IsNull()) return out;
    T_Error err;
    for (auto& v : T_RecordStore::SelectAs<T_Velmar_VglasVarAllg>(*m_ws, {{T_Velmar_VglasVarAllg::F_Profilgruppe, m_gruppe}},
                                                                   {{T_Velmar_VglasVarAllg::F_Kurzbezeichnung}}, err))
        out.push_back(*v);
    return out;
}
int T_ALU_FlgSysZusatzdaten::GibAktivZulVerglasungvar(const T_ID& v) const { return AktivIn(m_zulVgl, v, T_Velmar_SerFlgZulVglasvar::F_Vglasvar); }
bool T_ALU_FlgSysZusatzdaten::SysZulVerglasungsvarSwitchAktiv(const T_ID& v, int modus) {
    if (!ALU_CheckWriteAccess(m_errors) || v.IsNull()) return false;
    int neu = 0;
    if (SchalteIn(m_zulVgl, m_serFlg, v, T_Velmar_SerFlgZulVglasvar::F_Vglasvar, modus, neu) == neu) return true;
    return Schreibe(m_zulVgl);
}

// The outputs are written only when the record was found; on false they keep what the caller had
// in them.
bool T_ALU_FlgSysZusatzdaten::GibBezeichnungSystemeAllg(const T_ID& system, T_LStringW& nummer, T_LStringW& bezeichnung, int& lage) const {
    T_Error err;
    auto s = m_ws && system.IsValid() ? T_RecordStore::LoadAs<T_Velmar_SystemeAllg>(*m_ws, system, err) : nullptr;
    if (!s) return false;
    nummer = s->GetKurzbezeichnung();
    bezeichnung = s->GetBezeichnung();
    lage = s->GetLage();
    return true;
}

bool T_ALU_FlgSysZusatzdaten::GibBezeichnungVerglasungsvarAllg(const T_ID& v, T_LStringW& kurzbez, T_LStringW& bezeichnung) const {
    T_Error err;
    auto r = m_ws && v.IsValid() ? T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(*m_ws, v, err) : nullptr;
    if (!r) return false;
    kurzbez = r->GetKurzbezeichnung();
    bezeichnung = r->GetBezeichnung();
    return true;
}

bool T_ALU_FlgSysZusatzdaten::GibBezeichnungSprossenvarAllg(const T_ID& v, T_LStringW& bezeichnung, int& nummer, int& typ, T_LStringW& lage) const {
    // The outputs are reset first, so here a caller gets empty texts and zeros on false, not the
    // values of the variant asked for before.
    bezeichnung.clear();
    lage.clear();
    nummer = 0;
    typ = 0;
    T_Error err;
    auto s = m_ws && v.IsValid() ? T_RecordStore::LoadAs<T_Velmar_SysSprossenVarAllg>(*m_ws, v, err) : nullptr;
    if (!s) return false;
    bezeichnung = s->GetBezeichnung();
    nummer = s->GetNummer();
    typ = s->GetSprossenTyp();
    static const wchar_t* const kLagen[] = {L"TST_waagerechtsenkrecht", L"TST_waagerecht", L"TST_senkrecht"};
    // The position is an index into the three text keys, for example 1 gives TST_waagerecht. Any
    // other value leaves the text empty and never reaches the array.
    if (s->GetLage() >= 0 && s->GetLage() <= 2) lage = TGetResource().GetText(kLagen[s->GetLage()]);
    return true;
}

// The width of the variant's muntin: its type's first profile.
double T_ALU_FlgSysZusatzdaten::GibBreiteSprossenVar(const T_ID& v) const {
    if (!m_ws || !v.IsValid()) return 0.0;
    T_Error err;
    auto typ = T_RecordStore::SelectAs<T_Velmar_SysSprossenVarTyp>(*m_ws, {{T_Velmar_SysSprossenVarTyp::F_Sprossenvariante, v}}, {}, err);
    // A variant without a type row, or whose type has no first profile, has the width 0.0. Callers
    // cannot tell this from a failed read.
    if (typ.empty() || !typ.front()->GetProfil1().IsValid()) return 0.0;
    return ALU_ProfilBreite(*m_ws, typ.front()->GetProfil1());
}

// ---- additional profiles

T_VelmarBO_SerFlgZusProfListe T_ALU_FlgSysZusatzdaten::GibListeSerFluegelrahmenZusatzprofile() const {
    // The list holds pointers to the rows of the part, not copies: the part owns them, and they
    // must not be kept across a change or reload. Only the pointers are sorted, so the part keeps
    // its order, and rows with the same number stay in the order they have there.
    T_VelmarBO_SerFlgZusProfListe out;
    for (int i = 0; i < m_zusProf.Count(); ++i) out.push_back(m_zusProf.At(i));
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->GetTabNr() < b->GetTabNr(); });
    return out;
}

T_VelmarBO_SerFlgZusProfListe T_ALU_FlgSysZusatzdaten::GibSerFlgZusatzprofilNachTabnummer(int nummer) const {
    T_VelmarBO_SerFlgZusProfListe out;
    for (int i = 0; i < m_zusProf.Count(); ++i)
        if (m_zusProf.At(i)->GetTabNr() == nummer) out.push_back(m_zusProf.At(i));
    return out;
}

bool T_ALU_FlgSysZusatzdaten::LadeSerFlgZusatzprofil(int nummer) {
    for (int i = 0; i < m_zusProf.Count(); ++i)
        if (m_zusProf.At(i)->GetTabNr() == nummer) {
            m_zusZeile = *m_zusProf.At(i);
            return true;
        }
    // For an unknown number the working row is prepared as a new one: active, mounting kind -1 and
    // the first frame variant if there is one. The result false therefore also tells the caller
    // that no row exists yet. The current table number is not changed here, and
    // UpdateSerFlgZusatzprofil goes by that number.
    m_zusZeile = T_Velmar_SerFlgZusProf();
    m_zusZeile.SetAktiv(1);
    m_zusZeile.SetMontageart(-1);
    auto v = GetRahmenVariantenListe();
    if (!v.empty()) m_zusZeile.SetVariante(v.front().GetID());
    return false;
}

bool T_ALU_FlgSysZusatzdaten::NeueZeileSerFlgZusatzprofil(int& nummer, bool alle) {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    T_Error lesen;
    int naechste = 1;
    // New rows are numbered after the highest number in use, and gaps are not filled: with rows 1
    // and 4 the next is 5, and with no rows it is 1.
    for (int i = 0; i < m_zusProf.Count(); ++i) naechste = std::max(naechste, m_zusProf.At(i)->GetTabNr() + 1);
    std::vector<T_ID> ziele;
    if (alle) {
        // A failed read is no system without variants.
        std::vector<T_Velmar_FluegelrahmenVariante> vs;
        if (!LiesVarianten(vs, lesen)) {
            m_errors.Append(lesen);
            return false;
        }
        for (const auto& v : vs) ziele.push_back(v.GetID());
        // With no variants there is nothing to add. The call succeeds, and nummer keeps the
        // caller's value.
        if (ziele.empty()) return true;
    } else {
        ziele.push_back(m_zusZeile.GetVariante());
    }
    int letzte = -1;
    // One row per target variant, each with its own number: starting at 5, three variants give 5,
    // 6 and 7, and the caller gets 7. The key is emptied because the working row may have been
    // loaded from an existing row, whose key must not be used twice.
    for (const T_ID& v : ziele) {
        T_Velmar_SerFlgZusProf z = m_zusZeile;
        z.SetID(T_ID());
        z.SetSerFlg(m_serFlg);
        z.SetVariante(v);
        z.SetTabNr(naechste);
        letzte = naechste++;
        m_zusProf.Append(std::move(z));
    }
    if (!Schreibe(m_zusProf)) return false;
    nummer = letzte;
    m_tabnummer = letzte;
    m_neuerSatz = false;
    return true;
}

bool T_ALU_FlgSysZusatzdaten::UpdateSerFlgZusatzprofil() {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    for (int i = 0; i < m_zusProf.Count(); ++i) {
        T_Velmar_SerFlgZusProf* r = m_zusProf.At(i);
        if (r->GetTabNr() != m_tabnummer) continue;
        // The edited values come from the working row, but key, system and number are set again
        // from the stored row and the selection. The row is thus updated in place, even if the
        // working row was loaded from another one.
        T_Velmar_SerFlgZusProf z = m_zusZeile;
        z.SetID(r->GetID());
        z.SetSerFlg(m_serFlg);
        z.SetTabNr(m_tabnummer);
        *r = std::move(z);
        return Schreibe(m_zusProf);
    }
    m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
    return false;
}

bool T_ALU_FlgSysZusatzdaten::LoescheZeileFlgSysZusatzprofil(int nummer) {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    bool weg = false;
    // Runs backwards because removing a row moves up those behind it. Remove stands before weg in
    // the condition so that it is called for every matching row; the other way round, the short
    // circuit would skip it after the first hit.
    for (int i = m_zusProf.Count() - 1; i >= 0; --i)
        if (m_zusProf.At(i)->GetTabNr() == nummer) weg = m_zusProf.Remove(i) || weg;
    return weg && Schreibe(m_zusProf);
}

bool T_ALU_FlgSysZusatzdaten::UpdateZusatzprofilAktivPassiv(int nummer, int aktiv) {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    bool da = false;
    for (int i = 0; i < m_zusProf.Count(); ++i)
        if (m_zusProf.At(i)->GetTabNr() == nummer) {
            m_zusProf.At(i)->SetAktiv(aktiv == 1 ? 1 : 0);
            da = true;
        }
    return da && Schreibe(m_zusProf);
}

// ---- permitted hardware

bool T_ALU_FlgSysZusatzdaten::LadeBeschlag(IWorkSpace& ws, T_Error& err) {
    m_beschlag.clear();
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_SerFlgZulBeschlag>(ws, {{T_Velmar_SerFlgZulBeschlag::F_SerFlg, m_serFlg}}, {}, err)) {
        auto b = std::make_unique<T_ALU_ZulBeschlag>();
        b->Rec() = *r;
        for (auto& e : T_RecordStore::SelectAs<T_Velmar_SerFlgBeschlagEntry>(ws, {{T_Velmar_SerFlgBeschlagEntry::F_ZulBeschlag, r->GetID()}},
                                                                             {{T_Velmar_SerFlgBeschlagEntry::F_Reihenfolge}}, err)) {
            T_BeschlagEntry entry;
            entry.SetAktiv(e->GetAktiv());
            for (auto& c : T_RecordStore::SelectAs<T_Velmar_SerFlgBeschlagBedingung>(
                     ws, {{T_Velmar_SerFlgBeschlagBedingung::F_Entry, e->GetID()}}, {{T_Velmar_SerFlgBeschlagBedingung::F_Reihenfolge}}, err)) {
                T_BeschlagBedingung b2;
                b2.SetVerknuepfungCode(c->GetVerknuepfung());
                b2.SetAttribut(c->GetAttribut());
                b2.SetOperation(c->GetOperation());
                b2.SetWert(c->GetWert());
                b2.SetMarker(c->GetMarker());
                entry.Bedingungen().push_back(std::move(b2));
            }
            b->GetParameterListe()->push_back(std::move(entry));
        }
        m_beschlag.push_back(std::move(b));
    }
    return !err.HasErrors();
}

// The pointer belongs to m_beschlag. It ends with a reload, with RefreshData and with a failed
// write, since each of them replaces the list.
T_ALU_ZulBeschlag* T_ALU_FlgSysZusatzdaten::BeschlagNachKid(const T_ID& kid) {
    for (auto& b : m_beschlag)
        if (b->GetKid() == kid) return b.get();
    return nullptr;
}

std::vector<std::unique_ptr<T_Velmar_SerFlgBeschlagEntry>> T_ALU_FlgSysZusatzdaten::LiesEntries(IWorkSpace& ws, const T_ID& kid, T_Error& err) {
    using E = T_Velmar_SerFlgBeschlagEntry;
    return T_RecordStore::SelectAs<E>(ws, {{E::F_ZulBeschlag, kid}}, {{E::F_Reihenfolge}}, err);
}

// Translates list positions into the keys of the stored rows, read fresh from the database.
// Positions out of range are skipped, so the result can be shorter than the input and need not
// match it index by index.
std::vector<T_ID> T_ALU_FlgSysZusatzdaten::GespeicherteEntries(const T_ID& kid, const std::vector<int>& positionen, T_Error& err) const {
    std::vector<T_ID> ids;
    if (!m_ws) return ids;
    const auto rows = LiesEntries(*m_ws, kid, err);
    for (int p : positionen)
        if (p >= 0 && p < static_cast<int>(rows.size())) ids.push_back(rows[static_cast<size_t>(p)]->GetID());
    return ids;
}

// A maker's entries are written with their record, in place by position.
bool T_ALU_FlgSysZusatzdaten::SchreibeBeschlag(T_ALU_ZulBeschlag* nur, const std::vector<int>& weg) {
    if (!ALU_CheckWriteAccess(m_errors) || !m_ws || m_serFlg.IsNull()) {
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        m_beschlag = Kopie(m_beschlagGelesen);
        return false;
    }
    T_Error fehler;
    const bool ok = ALU_InTransaction(*m_ws, fehler, [&](IWorkSpace& ws, T_Error& err) {
        for (auto& b : m_beschlag) {
            // With nur set, just this maker is written; null writes all of them. It is compared by
            // address, so it must point into m_beschlag.
            if (nur && b.get() != nur) continue;
            b->Rec().SetSerFlg(m_serFlg);
            // The record goes first, since its entries are stored under its key.
            if (!ALU_Parts::Upsert(ws, b->Rec(), err)) return false;
            // The entries and their conditions have no key of their own: the stored row at the
            // same position is taken, so that what stays as it is keeps its key and is not
            // written; only what differs is updated, added or deleted. The rows of removed
            // entries go first, with their conditions: the entries after them keep their rows.
            using E = T_Velmar_SerFlgBeschlagEntry;
            using C = T_Velmar_SerFlgBeschlagBedingung;
            auto gespeichert = LiesEntries(ws, b->GetKid(), err);
            if (err.HasErrors()) return false;
            // The positions in weg mean the stored list before the deletion and must come in
            // descending order without repeats, as LoescheZulBeschlag prepares them. Each erase
            // keeps the rows in memory in step with those left in the database.
            if (b.get() == nur)
                for (int p : weg)
                    if (p >= 0 && p < static_cast<int>(gespeichert.size())) {
                        if (!ALU_DeleteWithOwned(ws, E::StaticDef(), gespeichert[static_cast<size_t>(p)]->GetID(), err)) return false;
                        gespeichert.erase(gespeichert.begin() + p);
                    }
            std::vector<E> entries;
            for (const T_BeschlagEntry& entry : *b->GetParameterListe()) {
                E e;
                // The size of entries is the position being built. With two stored rows and three
                // entries, the first two take over the stored rows with their keys and the third
                // starts as an empty row.
                if (entries.size() < gespeichert.size()) e = *gespeichert[entries.size()];
                e.SetSerFlg(m_serFlg);
                e.SetAktiv(entry.GetAktiv());
                entries.push_back(std::move(e));
            }
            if (!ALU_Parts::StoreOwnedRows<E>(ws, entries, E::F_ZulBeschlag, E::F_Reihenfolge, b->GetKid(), err)) return false;
            // The conditions come after the entries because they are stored under the entry's key,
            // which is read from entries once those rows have been stored. They are matched to
            // their stored rows by position in the same way.
            for (size_t i = 0; i < entries.size(); ++i) {
                const T_BeschlagEntry& entry = (*b->GetParameterListe())[i];
                auto alt = T_RecordStore::SelectAs<C>(ws, {{C::F_Entry, entries[i].GetID()}}, {{C::F_Reihenfolge}}, err);
                if (err.HasErrors()) return false;
                std::vector<C> rows;
                for (const T_BeschlagBedingung& c : entry.Bedingungen()) {
                    C r;
                    if (rows.size() < alt.size()) r = *alt[rows.size()];
                    r.SetSerFlg(m_serFlg);
                    r.SetVerknuepfung(c.GetVerknuepfungCode());
                    r.SetAttribut(c.GetAttribut());
                    r.SetOperation(c.GetOperation());
                    r.SetWert(c.GetWert());
                    r.SetMarker(c.GetMarker());
                    rows.push_back(std::move(r));
                }
                if (!ALU_Parts::StoreOwnedRows<C>(ws, rows, C::F_Entry, C::F_Reihenfolge, entries[i].GetID(), err)) return false;
            }
        }
        return true;
    });
    // After a failure the whole list is replaced by the copy, so the makers' objects are new and
    // pointers taken before the call are no longer valid. After a success the list stays, and only
    // the copy is renewed.
    if (ok) m_beschlagGelesen = Kopie(m_beschlag);
    else m_beschlag = Kopie(m_beschlagGelesen);
    m_errors.Append(fehler);
    return ok;
}

bool T_ALU_FlgSysZusatzdaten::LoescheZulBeschlag(const T_ID& kid, const std::vector<int>& positionen) {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    T_ALU_ZulBeschlag* b = BeschlagNachKid(kid);
    if (!b) return false;
    std::vector<int> pos = positionen;
    // Sorted from high to low and freed of repeats, so that an erase never moves a position still
    // to come: {1, 3, 1} becomes {3, 1}, and of the entries 0 to 4 there remain 0, 2 and 4. Going
    // upwards, erasing 1 first would make position 3 mean the old entry 4.
    std::sort(pos.begin(), pos.end(), std::greater<int>());
    pos.erase(std::unique(pos.begin(), pos.end()), pos.end());
    auto& liste = *b->GetParameterListe();
    for (int p : pos)
        if (p >= 0 && p < static_cast<int>(liste.size())) liste.erase(liste.begin() + p);
    return SchreibeBeschlag(b, pos);
}

bool T_ALU_FlgSysZusatzdaten::ZulBeschlag_SetzeAktivPassiv(const T_ID& kid, const std::vector<int>& positionen, int modus) {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    T_ALU_ZulBeschlag* b = BeschlagNachKid(kid);
    if (!b) return false;
    auto& liste = *b->GetParameterListe();
    // Positions out of range are passed over. In toggle mode a position given twice is switched
    // twice and ends as it began.
    for (int p : positionen)
        if (p >= 0 && p < static_cast<int>(liste.size())) liste[p].SetAktiv(NeuerZustand(liste[p].GetAktiv() == 1 ? 1 : 0, modus));
    return SchreibeBeschlag(b);
}

bool T_ALU_FlgSysZusatzdaten::InsertUpdateZulBeschlag(const T_LStringW& hersteller, const T_BeschlagEntryListe& entries) {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    T_ALU_ZulBeschlag* b = nullptr;
    // The maker's name is compared exactly, without trimming. The given entries are added behind
    // those the maker already has; none is replaced or checked for being there twice.
    for (auto& x : m_beschlag)
        if (x->GetBeschlagshersteller() == hersteller) b = x.get();
    if (!b) {
        auto neu = std::make_unique<T_ALU_ZulBeschlag>();
        // The key is made here and not left to the write, so that the new maker can be found by it
        // and own its entries from the start.
        neu->Rec().SetID(T_KidFactory::GetNewKid());
        neu->Rec().SetSerFlg(m_serFlg);
        neu->Rec().SetBeschlagshersteller(hersteller);
        b = neu.get();
        m_beschlag.push_back(std::move(neu));
    }
    for (const auto& e : entries) b->GetParameterListe()->push_back(e);
    return SchreibeBeschlag(b);
}

bool T_ALU_FlgSysZusatzdaten::GetDesciption_BeschlagsServiceVod(const T_ExchangeItemSequence& anfrage, std::vector<T_LStringW>& beschreibungen) {
    const std::vector<T_BeschlagVorlage> keys = ALU_Beschlag::Schluessel(anfrage);
    // The result has one text per requested key from the start. Whatever goes wrong later, the
    // caller can index it like its own rows and finds empty texts.
    beschreibungen.assign(keys.size(), T_LStringW());
    IBeschlagsService* s = ALU_Beschlag::Service();
    if (!s || keys.empty()) return false;
    std::vector<T_BeschlagVorlage> antwort;
    const auto frist = std::chrono::steady_clock::now() + ALU_Beschlag::Zeitlimit();
    // The time is checked again after the call: an answer that comes after the limit is dropped,
    // even if the service reports success. The steady clock keeps the limit independent of changes
    // to the system time.
    if (!s->GibBeschreibungen(anfrage, antwort, frist) || std::chrono::steady_clock::now() > frist) return false;
    // The answer is matched by key: a skipped or reordered row never shifts another's text.
    std::map<std::pair<T_LStringW, T_LStringW>, T_LStringW> nachKey;
    // Keys are trimmed on both sides of the comparison, so padding does not prevent a match. If
    // the answer holds a key twice, emplace keeps the first text.
    for (const auto& a : antwort) nachKey.emplace(std::make_pair(a.hersteller.Trimmed(), a.vorlage.Trimmed()), a.beschreibung);
    for (size_t i = 0; i < keys.size(); ++i) {
        auto it = nachKey.find({keys[i].hersteller.Trimmed(), keys[i].vorlage.Trimmed()});
        if (it != nachKey.end()) beschreibungen[i] = it->second;
    }
    return true;
}

bool T_ALU_FlgSysZusatzdaten::GetListe_BeschlagsServiceVod(std::vector<T_BeschlagVorlage>& vorlagen, T_LStringW& hersteller) {
    IBeschlagsService* s = ALU_Beschlag::Service();
    if (!s) return false;
    std::vector<T_BeschlagVorlage> antwort;
    // Works on a copy of the name and a list of its own, so that on every failure the caller's
    // name and templates stay unchanged.
    T_LStringW h = hersteller;
    const auto frist = std::chrono::steady_clock::now() + ALU_Beschlag::Zeitlimit();
    if (!s->GibVorlagen(h, antwort, frist) || std::chrono::steady_clock::now() > frist || h.Trimmed().empty()) return false;
    // Only templates that have a name and belong to the maker asked for are passed on. An answer
    // that leaves none is still a success, with an empty list.
    std::vector<T_BeschlagVorlage> gut;
    for (auto& a : antwort)
        if (!a.vorlage.Trimmed().empty() && a.hersteller.Trimmed() == h.Trimmed()) gut.push_back(std::move(a));
    vorlagen = std::move(gut);
    hersteller = h;
    return true;
}

std::vector<T_ALU_BeschlagZeile> T_ALU_FlgSysZusatzdaten::GibBeschlagZeilen() {
    std::vector<T_ALU_BeschlagZeile> rows;
    std::vector<T_BeschlagVorlage> keys;
    for (const auto& b : m_beschlag) {
        const auto& liste = *b->GetParameterListe();
        for (size_t p = 0; p < liste.size(); ++p) {
            T_ALU_BeschlagZeile z;
            z.kid = b->GetKid();
            // The index is the entry's position in its maker's list, which is what the deleting
            // and switching methods expect together with the kid. After a deletion the later
            // positions move, so the rows must be fetched again.
            z.index = static_cast<int>(p);
            z.hersteller = b->GetBeschlagshersteller();
            z.vorlage = liste[p].GetVorlage();
            z.aktiv = liste[p].GetAktiv() == 1 ? 1 : 0;
            // Keys and rows are added in step, so text i belongs to row i. If the service gives no
            // answer, the rows are returned all the same, without descriptions.
            keys.push_back({z.hersteller, z.vorlage, {}});
            rows.push_back(std::move(z));
        }
    }
    std::vector<T_LStringW> texte;
    if (GetDesciption_BeschlagsServiceVod(ALU_Beschlag::Anfrage(keys), texte))
        for (size_t i = 0; i < rows.size() && i < texte.size(); ++i) rows[i].beschreibung = texte[i];
    return rows;
}

// Only notes the selection and does not check it. The maker is looked up when it is needed, so a
// kid that no longer exists shows up there as null or as an error.
void T_ALU_FlgSysZusatzdaten::SetzeZulBeschlagAuswahl(const T_ID& kid, int entry, int bedingung) {
    m_beschlagKid = kid;
    m_beschlagEntry = entry;
    m_beschlagBedingung = bedingung;
}

// Gives direct access to the list in memory, for the dialog to edit. Such edits are stored by
// SpeichereZulBeschlag and lost with RefreshData or a failed write.
T_BeschlagEntryListe* T_ALU_FlgSysZusatzdaten::GetParameterListe_ZulBeschlag() {
    T_ALU_ZulBeschlag* b = BeschlagNachKid(m_beschlagKid);
    return b ? b->GetParameterListe() : nullptr;
}

bool T_ALU_FlgSysZusatzdaten::SpeichereZulBeschlag() {
    T_ALU_ZulBeschlag* b = BeschlagNachKid(m_beschlagKid);
    if (!b) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return SchreibeBeschlag(b);
}

// ---- meeting-stile variants

T_VelmarBO_SerFlgStulpListe T_ALU_FlgSysZusatzdaten::GibListeSerFlgStulp() const {
    T_VelmarBO_SerFlgStulpListe out;
    for (int i = 0; i < m_stulp.Count(); ++i) out.push_back(m_stulp.At(i));
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->GetStulpVariante() < b->GetStulpVariante(); });
    return out;
}

T_Velmar_SerFlgStulp* T_ALU_FlgSysZusatzdaten::StulpNachNummer(int nummer) {
    for (int i = 0; i < m_stulp.Count(); ++i)
        if (m_stulp.At(i)->GetStulpVariante() == nummer) return m_stulp.At(i);
    return nullptr;
}

bool T_ALU_FlgSysZusatzdaten::LadeSerFlgStulp(int nummer) {
    // Loading another variant ends a new or copied one.
    m_neuerSatz = false;
    m_copyFrom = false;
    // For an unknown number only the key is emptied; the working row keeps its old values.
    // SerFlgStulpLeersetzen is the call that empties both.
    T_Velmar_SerFlgStulp* s = StulpNachNummer(nummer);
    if (!s) {
        m_stulpKey = T_ID();
        return false;
    }
    m_stulpZeile = *s;
    m_stulpKey = s->GetID();
    return true;
}

void T_ALU_FlgSysZusatzdaten::SerFlgStulpLeersetzen() {
    m_stulpZeile = T_Velmar_SerFlgStulp();
    m_stulpZeile.SetAktiv(1);
    m_stulpKey = T_ID();
}

// The variant being edited does not count, so keeping its own number is no conflict. After
// SerFlgStulpLeersetzen the key is empty and no stored variant is exempt.
bool T_ALU_FlgSysZusatzdaten::SerFlgStulpvarianteVorhanden(int nummer) const {
    for (int i = 0; i < m_stulp.Count(); ++i)
        if (m_stulp.At(i)->GetStulpVariante() == nummer && m_stulp.At(i)->GetID() != m_stulpKey) return true;
    return false;
}

// A compound sash's standard variant may give its mark up; a sash system keeps one.
bool T_ALU_FlgSysZusatzdaten::StandardAbgebbar() const {
    if (!m_ws || m_serFlg.IsNull()) return false;
    T_Error err;
    auto s = T_RecordStore::LoadAs<T_Velmar_SerFlg>(*m_ws, m_serFlg, err);
    return s && s->GetArt() == 2;  // kind 2: compound sash
}

bool T_ALU_FlgSysZusatzdaten::PruefeStulp(const T_Velmar_SerFlgStulp& s, bool neu) {
    const int nr = s.GetStulpVariante();
    if (nr < 1 || nr > 99) {
        m_errors.AddTailErrKey(L"ALU_MSG_STULPVARIANTE_BEREICH", T_LStringW::Number(static_cast<long long>(nr)));
        return false;
    }
    for (int i = 0; i < m_stulp.Count(); ++i) {
        const auto* o = m_stulp.At(i);
        // A new variant is compared with every row, even the one under m_stulpKey: a copied
        // variant may still carry the key of its source, and must not take over that one's number.
        if (o->GetStulpVariante() == nr && (neu || o->GetID() != m_stulpKey)) {
            m_errors.AddTailErrKey(L"ALU_MSG_STULPVARIANTE_VORHANDEN", T_LStringW::Number(static_cast<long long>(nr)));
            return false;
        }
    }
    // The standard must be active, so a standard variant cannot be set passive while it carries
    // the mark.
    if (s.GetStandard() == 1 && s.GetAktiv() != 1) {
        m_errors.AddTailErrKey(L"TST_VerwendungStandardaktiv");
        return false;
    }
    // The old state is taken from the part, not from the working row, which already holds the
    // user's change. The mark is instead moved by setting it on another variant, which takes it
    // from this one.
    if (!neu && !StandardAbgebbar()) {
        const T_Velmar_SerFlgStulp* alt = nullptr;
        for (int i = 0; i < m_stulp.Count(); ++i)
            if (m_stulp.At(i)->GetID() == m_stulpKey) alt = m_stulp.At(i);
        if (alt && alt->GetStandard() == 1 && s.GetStandard() != 1) {
            m_errors.AddTailErrKey(L"TST_STANDARD_NICHTDEAKTIV");
            return false;
        }
    }
    return true;
}

// Keeps at most one standard per system by clearing the mark on all rows but the given one. It
// changes memory only; the caller has to store the part afterwards.
void T_ALU_FlgSysZusatzdaten::StandardAbgeben(const T_ID& ausser) {
    for (int i = 0; i < m_stulp.Count(); ++i)
        if (m_stulp.At(i)->GetID() != ausser) m_stulp.At(i)->SetStandard(0);
}

bool T_ALU_FlgSysZusatzdaten::InsertSerFlgStulp() {
    if (!ALU_CheckWriteAccess(m_errors) || !PruefeStulp(m_stulpZeile, true)) return false;
    T_Velmar_SerFlgStulp neu = m_stulpZeile;
    neu.SetID(T_ID());
    neu.SetSerFlg(m_serFlg);
    // The first active variant of a system is its standard.
    bool hatStandard = false;
    for (int i = 0; i < m_stulp.Count(); ++i) hatStandard = hatStandard || m_stulp.At(i)->GetStandard() == 1;
    // If there is no standard yet and the new variant is passive, the system stays without one,
    // since a standard has to be active.
    if (!hatStandard && neu.GetAktiv() == 1) neu.SetStandard(1);
    T_Velmar_SerFlgStulp& row = m_stulp.Append(std::move(neu));
    if (row.GetStandard() == 1) StandardAbgeben(row.GetID());
    // The key is copied before the write, so nothing depends on the reference into the part
    // afterwards. The working row is then read back by its number, which PruefeStulp has just
    // found to be unique, so the lookup succeeds.
    const T_ID key = row.GetID();
    if (!Schreibe(m_stulp)) return false;
    m_stulpZeile = *StulpNachNummer(m_stulpZeile.GetStulpVariante());
    m_stulpKey = key;
    m_neuerSatz = m_copyFrom = false;
    return true;
}

bool T_ALU_FlgSysZusatzdaten::UpdateSerFlgStulp() {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    T_Velmar_SerFlgStulp* row = nullptr;
    for (int i = 0; i < m_stulp.Count(); ++i)
        if (m_stulp.At(i)->GetID() == m_stulpKey) row = m_stulp.At(i);
    if (!row) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // The check has to run before the row is overwritten, because it reads the old standard mark
    // from that row.
    if (!PruefeStulp(m_stulpZeile, false)) return false;
    T_Velmar_SerFlgStulp z = m_stulpZeile;
    z.SetID(row->GetID());
    z.SetSerFlg(m_serFlg);
    *row = z;
    if (z.GetStandard() == 1) StandardAbgeben(z.GetID());
    return Schreibe(m_stulp);
}

bool T_ALU_FlgSysZusatzdaten::LoescheVarianteFlgSysStulp(int nummer) {
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    for (int i = 0; i < m_stulp.Count(); ++i) {
        if (m_stulp.At(i)->GetStulpVariante() != nummer) continue;
        // The standard can be deleted only as the last variant; while others exist, one of them
        // has to become the standard first.
        if (m_stulp.At(i)->GetStandard() == 1 && m_stulp.Count() > 1) {
            m_errors.AddTailErrKey(L"TST_STANDARD_NICHTDEAKTIV");
            return false;
        }
        m_stulp.Remove(i);
        return Schreibe(m_stulp);
    }
    return false;
}

std::vector<const T_TableDef*> T_ALU_FlgSysZusatzdaten::UebernahmeTabellen() {
    // The table of the meeting-stile variants is not in this list, nor are those of the hardware
    // entries and their conditions, which hang below the permitted hardware.
    return {&T_Velmar_SerFlgZulProf::StaticDef(),   &T_Velmar_SerFlgZulSysteme::StaticDef(), &T_Velmar_SerFlgZulSprossenVar::StaticDef(),
            &T_Velmar_SerFlgZulVglasvar::StaticDef(), &T_Velmar_SerFlgZulBeschlag::StaticDef(), &T_Velmar_SerFlgZusProf::StaticDef()};
}
