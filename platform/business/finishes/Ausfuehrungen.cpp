/*
 * Looks up, checks and stores a manufacturer's palette entries and finish groups, and offers
 * shared queries on these and on the finish tables. The functions in ALU_Ausf build the filtered
 * selects, and both models use them to find a record and to detect duplicates. A model needs its
 * manufacturer first, then Init for a new record or SetPalette or SetGruppe for a stored one;
 * after editing, Speichern runs Pruefen itself and then inserts or writes through m_parts. m_neu
 * selects between the rules for new and for stored records, and the remembered attribute or short
 * name reveals a rename. Reasons for a refusal are collected in m_errors.
 */
#include "platform/business/finishes/Ausfuehrungen.h"
#include "platform/business/common/CodeTexts.h"
#include "platform/business/common/DruckText.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace ALU_Ausf {

// Red alone decides whether there is a colour code: without it the result is empty, whatever the
// other two hold. Otherwise "7", "40" and "255" give "007-040-255", and an empty green or blue
// becomes "000".
T_LStringW FarbcodeText(const T_LStringW& rot, const T_LStringW& gruen, const T_LStringW& blau) {
    if (rot.empty()) return {};
    auto drei = [](const T_LStringW& v) {
        // The three zeros in front guarantee at least three characters, so the substr below cannot
        // start before the text. Just the last three characters are kept.
        const std::wstring s = L"000" + static_cast<const std::wstring&>(v);
        return s.substr(s.size() - 3);
    };
    return T_LStringW(drei(rot) + L"-" + drei(gruen) + L"-" + drei(blau));
}

// The order of the codes is deliberate data, not numeric. The vector is built once, so the
// returned reference stays valid for the rest of the program.
const std::vector<int>& TechnKennungen() {
    static const std::vector<int> codes{1, 2, 0, 3, 5};
    return codes;
}

// An unknown code yields an empty string instead of a null pointer, so the result can be passed
// straight on to the resource lookup.
const wchar_t* TechnKennungText(int code) {
    const wchar_t* key = ALU_CodeTexts::TechnKennungKey(code);
    return key ? key : L"";
}

T_LStringW GibTechnischeKennung(int code) { return TGetResource().GetText(TechnKennungText(code)); }

// An empty attribute means no restriction: all of the manufacturer's entries come back, sorted by
// attribute. Callers that look for one entry therefore have to rule out an empty attribute first.
std::vector<std::unique_ptr<T_Velmar_AusfPalTech>> Paletten(IWorkSpace& ws, const T_ID& hersteller, const T_LStringW& attribut) {
    T_Error err;
    std::vector<T_FilterOf<T_Velmar_AusfPalTech>> where{{"Hersteller", hersteller}};
    if (!attribut.empty()) where.push_back({"Attribut", attribut});
    return T_RecordStore::SelectAs<T_Velmar_AusfPalTech>(ws, where, {{"Attribut"}}, err);
}

// Groups with Stern set are left out here, and so also out of the short-name lookups built on this
// function. An empty short name returns all the remaining groups of the manufacturer.
std::vector<std::unique_ptr<T_Velmar_AusfGruppe>> Gruppen(IWorkSpace& ws, const T_ID& hersteller, const T_LStringW& kurzbez) {
    T_Error err;
    std::vector<T_FilterOf<T_Velmar_AusfGruppe>> where{{"Hersteller", hersteller}, {"Stern", false}};
    if (!kurzbez.empty()) where.push_back({"Kurzbezeichnung", kurzbez});
    return T_RecordStore::SelectAs<T_Velmar_AusfGruppe>(ws, where, {{"Kurzbezeichnung"}}, err);
}

// A number of 0 or below selects every table of the kind, in ascending number order.
T_ALU_ViewAusfuehrungTabListe Tabellen(IWorkSpace& ws, const T_ID& hersteller, int art, int nummer) {
    T_Error err;
    std::vector<T_FilterOf<T_Velmar_AusfuehrungTab>> where{{"Hersteller", hersteller}, {"Tabellenart", T_Value(int32_t(art))}};
    if (nummer > 0) where.push_back({"AusfNr", T_Value(int32_t(nummer))});
    return T_RecordStore::SelectAs<T_Velmar_AusfuehrungTab>(ws, where, {{"AusfNr"}}, err);
}

T_LStringW PaletteText(IWorkSpace& ws, const T_ID& palette) {
    if (palette.IsNull()) return {};
    T_Error err;
    auto r = T_RecordStore::LoadAs<T_Velmar_AusfPalTech>(ws, palette, err);
    return r ? r->GetAusftext() : T_LStringW();
}

T_LStringW GruppeKurz(IWorkSpace& ws, const T_ID& gruppe) {
    if (gruppe.IsNull()) return {};
    T_Error err;
    auto r = T_RecordStore::LoadAs<T_Velmar_AusfGruppe>(ws, gruppe, err);
    return r ? r->GetKurzbezeichnung() : T_LStringW();
}

// Write access is checked before the transaction is opened. The record and what it owns are
// deleted inside one transaction, so they go together or not at all.
bool Loesche(IWorkSpace* ws, const T_TableDef& def, const T_ID& id, T_Error& err) {
    if (!ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) { return ALU_DeleteWithOwned(w, def, id, e); });
}

}  // namespace ALU_Ausf

namespace {
// The reserved name of the colour-neutral standard group. The group checks refuse it both as short
// name and as description.
T_LStringW Standardname() { return TGetResource().GetText(L"TST_Farbkennzeichen_farbneutral"); }
}  // namespace

// ---------------------------------------------------------------- palette

using Pal = T_Pac_Model_ALU_AusfPalTech;

Pal::T_Pac_Model_ALU_AusfPalTech(IWorkSpace* ws) : T_Model_Basis(ws) {}
// Without a use case the model has no workspace; the lookups test m_ws and then find nothing.
Pal::T_Pac_Model_ALU_AusfPalTech(T_Pac_Basis*, T_Uc_ALU_AusfPalTech* uc) : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr), m_uc(uc) {}

void Pal::Init() {
    m_parts.Clear();
    m_palette.Rec().SetHersteller(m_hersteller);
    // A new entry starts active.
    m_palette.Rec().SetAktiv(1);
    // Taken last, so that the manufacturer and the active flag set above belong to the starting
    // state.
    m_parts.TakeSnapshot();
}

// The attribute comes from the use case if there is one, otherwise from the record being edited.
// An empty one returns false without an error entry.
bool Pal::SetPalette() {
    m_errors.Clear();
    const T_LStringW attribut = m_uc ? m_uc->GetAttribut() : GetAttribut();
    if (!m_ws || attribut.empty()) return false;
    auto rows = ALU_Ausf::Paletten(*m_ws, m_hersteller, attribut);
    // Exactly one match is accepted; two entries with the same attribute are refused with the same
    // error as none.
    if (rows.size() != 1) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return m_parts.Load(m_ws, rows.front()->GetID(), m_errors);
}

void Pal::SetSystemFarbe(const T_ID& id) { m_palette.Rec().SetSystemFarbe(id); }

T_LStringW Pal::GetSystemFarbeStringkey() const {
    if (!m_ws || GetSystemFarbe().IsNull()) return {};
    T_Error err;
    auto r = T_RecordStore::LoadAs<T_Velmar_SystemFarbe>(*m_ws, GetSystemFarbe(), err);
    return r ? r->GetKurzBez() : T_LStringW();
}

// The test for an empty attribute matters: Paletten would take it as no filter and report a match
// as soon as the manufacturer has any entry.
bool Pal::GetAusfPaletteTechnikNachAusfText(const T_ID& hersteller, const T_LStringW& attribut) {
    return m_ws && !attribut.empty() && !ALU_Ausf::Paletten(*m_ws, hersteller, attribut).empty();
}

std::unique_ptr<T_Velmar_AusfPalTech> Pal::GetAusfuehrungsPaletteTechnikNachAusfText(const T_ID& hersteller, const T_LStringW& text) {
    if (!m_ws) return nullptr;
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_AusfPalTech>(*m_ws, {{"Hersteller", hersteller}, {"Ausftext", text}}, {}, err);
    return rows.empty() ? nullptr : std::move(rows.front());
}

// Despite its name this fills the edited entry from the system colour: attribute, texts, colour
// values and the link to the colour itself. Nothing is stored until Speichern. When no colour is
// found the entry keeps its values.
bool Pal::GetSystemfarbe_ByKurzbez(const T_LStringW& kurzbez) {
    if (!m_ws || kurzbez.empty()) return false;
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_SystemFarbe>(*m_ws, {{"KurzBez", kurzbez}}, {}, err);
    if (rows.empty()) return false;
    const T_Velmar_SystemFarbe& f = *rows.front();
    T_Velmar_AusfPalTech& p = m_palette.Rec();
    p.SetAttribut(f.GetKurzBez());
    p.SetAusftext(f.GetLangBez());
    p.SetFarbeRot(T_LStringW::Number(static_cast<long long>(f.GetFarbeRot())));
    p.SetFarbeGruen(T_LStringW::Number(static_cast<long long>(f.GetFarbeGruen())));
    p.SetFarbeBlau(T_LStringW::Number(static_cast<long long>(f.GetFarbeBlau())));
    p.SetRalTon(f.GetRalFarbe());
    p.SetDruckText(f.GetDruckText());
    p.SetSystemFarbe(f.GetID());
    return true;
}

// Stops at the colour values first, then at the attribute, and compares the finish text last, so a
// failed check reports the first problem.
bool Pal::Pruefen() {
    m_errors.Clear();
    for (const T_LStringW& v : {GetFarbeRot(), GetFarbeGruen(), GetFarbeBlau()}) {
        long long n = 0;
        // An empty value is allowed. "0" and "255" pass, while "256", "-1" and text that is not a
        // number are refused.
        if (!v.empty() && !(v.ToInt(n) && n >= 0 && n <= 255)) {
            m_errors.AddTailErrKey(L"ALU_MSG_FARBWERT_0_255", v);
            return false;
        }
    }
    const T_LStringW attribut = GetAttribut();
    // With an unchanged attribute the lookup is skipped, because it would find the entry's own
    // stored row and report it as a duplicate.
    const bool umbenannt = m_neu || attribut != m_orgAttribut;
    if (umbenannt) {
        // A new entry is first looked up, then its attribute is required; a renamed one the
        // other way round (an empty attribute is never found).
        if (m_neu && GetAusfPaletteTechnikNachAusfText(m_hersteller, attribut))
            m_errors.AddTailErrKey(L"TST_MSG_AF_Palette_vorhanden", attribut);
        else if (attribut.empty())
            m_errors.AddTailErrKey(L"TST_ATTRIBUT_FEHLT");
        else if (!m_neu && GetAusfPaletteTechnikNachAusfText(m_hersteller, attribut))
            m_errors.AddTailErrKey(L"TST_MSG_AF_Palette_vorhanden", attribut);
        if (m_errors.HasErrors()) return false;
    }
    if (!m_neu && m_ws) {
        // Another entry's finish text is refused; a new one's is not compared, so an entry that
        // shares its text since it was made keeps it.
        T_Error err;
        auto gleiche = T_RecordStore::SelectAs<T_Velmar_AusfPalTech>(*m_ws, {{"Hersteller", m_hersteller}, {"Ausftext", GetAusfText()}},
                                                                       {}, err);
        // The rows come from the store. If entry A takes over the text of B, just B is found and
        // the save is refused; if A already shares the text, its own row is among the matches and
        // the save goes on.
        const bool eigener = std::any_of(gleiche.begin(), gleiche.end(), [&](const auto& r) { return r->GetID() == GetID(); });
        if (!gleiche.empty() && !eigener) m_errors.AddTailErrKey(L"TST_MSG_AF_Bezeichnung_vorhanden", GetAusfText());
    }
    return !m_errors.HasErrors();
}

bool Pal::Speichern() {
    if (!Pruefen()) return false;
    m_palette.Rec().SetHersteller(m_hersteller);
    bool ok = m_neu ? m_parts.Insert(m_ws, m_palette.Rec(), m_errors) : m_parts.Write(m_ws, m_palette.Rec(), {}, true, m_errors);
    // After the first insert the entry counts as stored, so a further save writes it instead of
    // inserting it again. The attribute is remembered so that this save does not take it for a
    // rename.
    if (ok && m_neu) {
        m_neu = false;
        m_orgAttribut = GetAttribut();
    }
    return ok;
}

// An entry without an ID has nothing stored to return to, so this succeeds and leaves the edited
// values alone.
bool Pal::ReloadData() {
    if (GetID().IsNull()) return true;
    m_errors.Clear();
    return m_parts.Load(m_ws, GetID(), m_errors);
}

// ---------------------------------------------------------------- groups

using Gr = T_Pac_Model_ALU_AusfGruppe;

Gr::T_Pac_Model_ALU_AusfGruppe(IWorkSpace* ws) : T_Model_Basis(ws) {}
Gr::T_Pac_Model_ALU_AusfGruppe(T_Pac_Basis*, T_Uc_ALU_AusfGruppe* uc) : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr), m_uc(uc) {}

void Gr::Init() {
    m_parts.Clear();
    // The names entered for a copy are kept in a record of their own and are reset too, so
    // PruefenKopie does not see those of an earlier copy.
    m_kopie = T_Velmar_AusfGruppe();
    m_gruppe.Rec().SetHersteller(m_hersteller);
    // A new group is two-colour until the user chooses (the first entry offered).
    m_gruppe.Rec().SetFarbkz(1);
    m_parts.TakeSnapshot();
}

// The group is found by short name and then loaded again by ID through m_parts, which holds the
// state that is edited and saved.
bool Gr::SetGruppe() {
    m_errors.Clear();
    const T_LStringW kurz = m_uc ? m_uc->GetKurzbez() : GetKurzbez();
    auto g = GetGruppeNachHerstellerUndKurzbez(m_hersteller, kurz);
    if (!g) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return m_parts.Load(m_ws, g->GetID(), m_errors);
}

// An empty short name must stop here, since Gruppen would treat it as no filter and the first
// group of the manufacturer would be returned.
std::unique_ptr<T_Velmar_AusfGruppe> Gr::GetGruppeNachHerstellerUndKurzbez(const T_ID& hersteller, const T_LStringW& kurzbez) {
    if (!m_ws || kurzbez.empty()) return nullptr;
    auto rows = ALU_Ausf::Gruppen(*m_ws, hersteller, kurzbez);
    return rows.empty() ? nullptr : std::move(rows.front());
}

// Selects directly rather than through Gruppen, so groups with Stern set are found here as well.
std::unique_ptr<T_Velmar_AusfGruppe> Gr::GetGruppeNachBezeichnung(const T_ID& hersteller, const T_LStringW& bezeichnung) {
    if (!m_ws || bezeichnung.empty()) return nullptr;
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_AusfGruppe>(*m_ws, {{"Hersteller", hersteller}, {"Bezeichnung", bezeichnung}}, {}, err);
    return rows.empty() ? nullptr : std::move(rows.front());
}

// The rules for a name not yet in use, shared by new groups and copies. Any match is a duplicate,
// as there is no own row to exempt. It does not clear m_errors, so callers must do that first; an
// older entry would make the result false.
bool Gr::PruefeNeu(const T_LStringW& kurz, const T_LStringW& bez) {
    if (kurz == Standardname() || bez == Standardname()) m_errors.AddTailErrKey(L"TST_MSG_AusfGr_Standard");
    else if (kurz.empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (bez.empty()) m_errors.AddTailErrKey(L"TST_BEZEICHNUNG_FEHLT");
    else if (GetGruppeNachHerstellerUndKurzbez(m_hersteller, kurz)) m_errors.AddTailErrKey(L"TST_MSG_AF_Gruppe_vorhanden", kurz);
    else if (GetGruppeNachBezeichnung(m_hersteller, bez)) m_errors.AddTailErrKey(L"TST_MSG_AF_Bezeichnung_vorhanden", bez);
    return !m_errors.HasErrors();
}

bool Gr::Pruefen() {
    m_errors.Clear();
    const T_LStringW kurz = GetKurzbez(), bez = GetBezeichnung();
    if (m_neu) return PruefeNeu(kurz, bez);
    // For a stored group an unchanged short name is neither required nor looked up. The
    // description is checked at every save, and a match with the group's own ID is let through.
    if (kurz == Standardname() || bez == Standardname()) m_errors.AddTailErrKey(L"TST_MSG_AusfGr_Standard");
    else if (kurz != m_orgKurzbez && kurz.empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (auto g = kurz != m_orgKurzbez ? GetGruppeNachHerstellerUndKurzbez(m_hersteller, kurz) : nullptr; g && g->GetID() != GetID())
        m_errors.AddTailErrKey(L"TST_MSG_AF_Gruppe_vorhanden", kurz);
    else if (bez.empty()) m_errors.AddTailErrKey(L"TST_BEZEICHNUNG_FEHLT");
    else if (auto b = GetGruppeNachBezeichnung(m_hersteller, bez); b && b->GetID() != GetID())
        m_errors.AddTailErrKey(L"TST_MSG_AF_Bezeichnung_vorhanden", bez);
    return !m_errors.HasErrors();
}

// Checks the names in m_kopie, not those of the loaded group, and by the rules for a new group, so
// the copy cannot keep the short name or description of its source.
bool Gr::PruefenKopie() {
    m_errors.Clear();
    return PruefeNeu(m_kopie.GetKurzbezeichnung(), m_kopie.GetBezeichnung());
}

bool Gr::Speichern() {
    if (!Pruefen()) return false;
    m_gruppe.Rec().SetHersteller(m_hersteller);
    bool ok = m_neu ? m_parts.Insert(m_ws, m_gruppe.Rec(), m_errors) : m_parts.Write(m_ws, m_gruppe.Rec(), {}, true, m_errors);
    if (ok && m_neu) {
        m_neu = false;
        m_orgKurzbez = GetKurzbez();
    }
    return ok;
}

bool Gr::AusfGruppeSaveAs(const T_ID& hersteller, const T_LStringW& quelle, const T_LStringW& kurzbez, const T_LStringW& bezeichnung) {
    m_errors.Clear();
    // PruefeNeu searches for duplicates under m_hersteller, so it must be set before the check.
    // The model keeps this manufacturer afterwards.
    m_hersteller = hersteller;
    if (!PruefeNeu(kurzbez, bezeichnung)) return false;
    auto source = GetGruppeNachHerstellerUndKurzbez(hersteller, quelle);
    if (!source) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_TableDef& def = T_Velmar_AusfGruppe::StaticDef();
    // The columns are resolved once here, because the callback below works on a general record and
    // sets fields by index.
    const int kurz = def.Resolve("Kurzbezeichnung"), bez = def.Resolve("Bezeichnung");
    const T_ID id = source->GetID();
    T_ID kopie;
    return m_parts.CopyStored(m_ws, def, id,
                              [&](T_Record& r) {
                                  // Just the group's own record receives the new names; any other
                                  // record passed in stays as it is.
                                  if (r.GetID() != id) return;
                                  r.Set(kurz, T_Value(kurzbez));
                                  r.Set(bez, T_Value(bezeichnung));
                              },
                              kopie, m_errors);
}

bool Gr::ReloadData() {
    if (GetID().IsNull()) return true;
    m_errors.Clear();
    return m_parts.Load(m_ws, GetID(), m_errors);
}

std::unique_ptr<T_Velmar_AusfGruppe> T_Uc_ALU_AusfGruppe::GetAusfGruppeNachHerstellerUndKurzbez(const T_ID& hersteller, const T_LStringW& kurzbez) {
    return m_model.GetGruppeNachHerstellerUndKurzbez(hersteller, kurzbez);
}

T_LStringW T_Uc_ALU_AusfGruppe::GibKurzbezAusfuehrungsGruppe(const T_ID& gruppe) {
    return GetWorkSpace() ? ALU_Ausf::GruppeKurz(*GetWorkSpace(), gruppe) : T_LStringW();
}

// Supplies the finish text as the source for the entry's print text.
bool ALU_Ausf::SyncDruckTextWithBezeichnung_Ausfpalette(IWorkSpace* ws, const T_ID& id, T_Error& err) {
    return ALU_DruckTextAus<T_Velmar_AusfPalTech>(ws, id, err, [](const T_Velmar_AusfPalTech& p) { return p.GetAusftext(); });
}
