/*
 * Holds the editing logic for connector codes and connector sets of a profile group, together with
 * the main model's list and delete calls for both. Each model keeps a record and registers its
 * child lists with a parts object, which restores and deletes them together. Conditions and set
 * entries are edited through an element bound to a list position, or through a draft when no
 * position is chosen. Validate checks the state in memory, and for sets it also turns the typed
 * Rabattgruppe code into the key the record stores. Attribute and operator look-ups are passed on
 * to the profile model.
 */
#include "platform/business/connectors/Verbinder.h"
#include "platform/business/common/ProfilBreite.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/DataTools.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <fstream>
#include <iterator>

namespace ALU_Verbinder {
// Compares short codes trimmed and without regard to case, so " ab" finds "AB"; the first match
// counts. A blank code gives a null key without a query, so it can never match a row whose own
// code is blank.
T_ID Rabattgruppe(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    if (kurzbez.Trimmed().empty()) return {};
    T_Error err;
    for (const auto& bo : T_VelmarBO_Rabattgruppen::Select(ws, {{"Profilgruppe", profilgruppe}}, {}, err))
        if (bo->GetRecord().GetKurzBez().Trimmed().EqualsNoCase(kurzbez.Trimmed())) return bo->GetKid();
    return {};
}
}  // namespace ALU_Verbinder

namespace {
// The condition-attribute look-ups are the profile model's (the variants' conditions use the
// same attributes and values).
T_Pac_Model_ALU_ProfAllg* Profilmodell() {
    // Null when the use case is not available. Each caller tests for it and falls back to an empty
    // text, an empty list or the key it was given.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return uc ? uc->GetModel() : nullptr;
}

// One null result covers a missing workspace, an invalid key and a profile that could not be
// loaded, so callers need a single test.
std::unique_ptr<T_Velmar_ProfileAllg> Profil(IWorkSpace* ws, const T_ID& id) {
    if (!ws || !id.IsValid()) return nullptr;
    T_Error err;
    return T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(*ws, id, err);
}

bool ProfilBezeichnungen(IWorkSpace* ws, const T_ID& id, T_LStringW& kurz, T_LStringW& bez) {
    // Emptied first, so that a false result never leaves the texts of a previously shown profile
    // in the caller's variables.
    kurz.clear();
    bez.clear();
    auto p = Profil(ws, id);
    if (!p) return false;
    kurz = p->GetKurzbezeichnung();
    bez = p->GetBezeichnung();
    return true;
}

// Gives every row of a copied list a key of its own; with the old keys the copies would be taken
// for the original's rows.
template <class L> void NeueSchluessel(L& rows) {
    for (auto& r : rows) r.SetID(T_KidFactory::GetNewKid());
}
}  // namespace

// ---- connector codes

bool T_Velmar_VerbinderZusatzprofilEntryListe::MoveElement(int& index, bool up) {
    const int to = up ? index - 1 : index + 1;
    // With three elements, moving index 0 up gives to = -1 and moving index 2 down gives 3: both
    // return false and leave the list as it is.
    if (index < 0 || index >= static_cast<int>(size()) || to < 0 || to >= static_cast<int>(size())) return false;
    std::swap((*this)[static_cast<size_t>(index)], (*this)[static_cast<size_t>(to)]);
    return true;
}

std::unique_ptr<T_Velmar_ProfilVerbinderTerm> T_Velmar_ProfilVerbinderTerm::CreateCopy() const {
    auto copy = std::make_unique<T_Velmar_ProfilVerbinderTerm>(*this);
    // The copy starts without a key, so it is not mistaken for the condition it came from. Its
    // attributes and profiles were copied along with it and get new keys at once.
    copy->SetID(T_ID());
    NeueSchluessel(copy->m_attribute);
    NeueSchluessel(copy->m_profile);
    return copy;
}

T_Velmar_ProfilVerbinderTermListe::T_Velmar_ProfilVerbinderTermListe()
    : T_ChildPart(T_Velmar_VerbinderTerm::F_Verbinderkz, T_Velmar_VerbinderTerm::F_Reihenfolge) {
    using V = T_Velmar_ProfilVerbinderTerm;
    // Each condition owns two child lists, linked to it by their Term column and ordered by
    // Reihenfolge. A further list inside a condition would need its own AddNested here to be
    // handled with it.
    AddNested(ALU_Nested(&V::GetAttributListe, &V::GetAttributListe, T_Velmar_VerbinderTermAttribut::F_Term,
                         T_Velmar_VerbinderTermAttribut::F_Reihenfolge));
    AddNested(ALU_Nested(&V::GetZusatzprofilListe, &V::GetZusatzprofilListe, T_Velmar_VerbinderZusatzprofil::F_Term,
                         T_Velmar_VerbinderZusatzprofil::F_Reihenfolge));
}

using MK = T_Pac_Model_Verbinderkennzeichen;

// Registering the conditions makes them part of every Restore and Delete that runs through
// m_parts.
MK::T_Pac_Model_Verbinderkennzeichen(IWorkSpace* ws) : T_ALU_GruppenModel(ws) { m_parts.Add(m_terms); }

void MK::CreateVerbinderKzItem(const T_ID& profilgruppe) {
    Anlegen(profilgruppe, [this] {
        // A new code starts active. The other resets remove what the previously edited code left
        // behind: a leftover m_tempAttribute would show up as the new code's attributes, since it
        // has no conditions yet.
        Satz().SetAktiv(1);
        m_bild.clear();
        m_tempAttribute.clear();
        m_temp.reset();
    });
}

bool MK::LoadVerbinderKz(const T_ID& id) {
    // Drafts belong to the code shown before and are dropped even if the load fails.
    m_tempAttribute.clear();
    m_temp.reset();
    if (!LadeSatz(id)) return false;
    m_bild = Satz().GetBild();
    return true;
}

// With an index of 0 or more the element edits that condition. A negative index gives a draft for
// a new one, prefilled from m_temp if there is one; the content is copied, so m_temp itself stays
// unchanged.
T_ALU_Element<T_Velmar_ProfilVerbinderTerm> MK::BedingungElement() {
    if (m_termIndex >= 0) return T_ALU_Element<T_Velmar_ProfilVerbinderTerm>::InPart(m_terms, m_termIndex);
    auto e = T_ALU_Element<T_Velmar_ProfilVerbinderTerm>::InPart(m_terms, -1, true);
    if (m_temp) e.Draft() = *m_temp;
    return e;
}

// All conditions of a code share one set of attributes, which SetzeAttributSatz maintains, so the
// first condition speaks for all. Until there is one, the choice waits in m_tempAttribute. The
// reference returned is valid only as long as that condition or this model is.
const T_Velmar_VerbinderAttributListe& MK::GetAttributSatz() const {
    const auto* erste = m_terms.At(0);
    return erste ? erste->GetAttributListe() : m_tempAttribute;
}

bool MK::SetzeAttributSatz(const std::vector<std::pair<T_LStringW, int>>& attribute) {
    // Too many attributes are refused before anything is changed.
    if (static_cast<int>(attribute.size()) > kALU_MaxVerbinderAttribute) return false;
    // An attribute that stays is the row it was (its key, operator and value): the same
    // choice confirmed writes nothing.
    auto neu = [&](const T_Velmar_VerbinderAttributListe& alt) {
        T_Velmar_VerbinderAttributListe out;
        // Each old row can be reused once, so an attribute chosen twice does not produce two rows
        // with the same key. Example: old rows A, B and the choice B, C give the old B with its
        // operator and value, then a fresh C; A is dropped. The result follows the order of the
        // choice.
        std::vector<bool> genommen(alt.size(), false);
        for (const auto& [key, art] : attribute) {
            T_Velmar_VerbinderTermAttribut e;
            e.SetAttributKey(key);
            e.SetAttributArt(art);
            for (size_t j = 0; j < alt.size(); ++j)
                if (!genommen[j] && alt[j].GetAttributKey() == key && alt[j].GetAttributArt() == art) {
                    e = alt[j];
                    genommen[j] = true;
                    break;
                }
            out.push_back(std::move(e));
        }
        return out;
    };
    if (m_terms.IsEmpty()) {
        m_tempAttribute = neu({});
        return true;
    }
    // Run separately for each condition, because operators and values differ between conditions
    // while the attributes and their order must be the same in all of them.
    for (int i = 0; i < m_terms.Count(); ++i) m_terms.At(i)->GetAttributListe() = neu(m_terms.At(i)->GetAttributListe());
    return true;
}

T_LStringW MK::GetAttribut_nachKey(const T_LStringW& key, int art, const T_ID& profilgruppe) const {
    auto* p = Profilmodell();
    return p ? p->GetAttribut_nachKey(key, art, profilgruppe) : T_LStringW();
}

T_LStringW MK::GetKey_nachAttribut(const T_LStringW& attribut, const T_ID& profilgruppe, int& art) const {
    // Set here because without a profile model nothing else would write it.
    art = 0;
    auto* p = Profilmodell();
    return p ? p->GetKey_nachAttribut(attribut, profilgruppe, art) : T_LStringW();
}

void MK::GetBedingungsPool(const T_ID& profilgruppe, T_ListItemList& rows) const {
    // Cleared first, so a missing profile model leaves an empty list and not the caller's old
    // rows.
    rows.clear();
    if (auto* p = Profilmodell()) p->GetBedingungsPool(profilgruppe, rows);
}

void MK::GetOperatorenBedingung(T_ListItemList& rows) const {
    rows.clear();
    if (auto* p = Profilmodell()) rows = p->GetOperatorenBedingung();
}

T_LStringW MK::GetOperatorSymbol(int op) const {
    auto* p = Profilmodell();
    return p ? p->GetOperatorSymbol(op) : T_LStringW();
}

// Falls back to the key itself, so there is still something to show without the profile model.
T_LStringW MK::GetKurzbezSystemVorPalOb_Basiskey(const T_LStringW& basisKey) const {
    auto* p = Profilmodell();
    return p ? p->GetKurzbezSystemVorPalOb_Basiskey(basisKey) : basisKey;
}

bool MK::GibBezeichnungenProfileAllg(const T_ID& profil, T_LStringW& kurzbez, T_LStringW& bezeichnung) const {
    return ProfilBezeichnungen(m_ws, profil, kurzbez, bezeichnung);
}

double MK::GibBreiteProfileAllg(const T_ID& profil) const { return m_ws ? ALU_ProfilBreite(*m_ws, profil) : 0.0; }

T_LStringW MK::GibMengeneinheitProfileAllg(const T_ID& profil) const {
    auto p = Profil(m_ws, profil);
    if (!p) return {};
    // Only unit 1 counts as pieces; every other value, 0 included, is shown as metres. A profile
    // that cannot be loaded gives an empty text.
    return p->GetMengeneinheit() == 1 ? T_TSTFormatFactory::GibMasseinheit_Stueck() : T_TSTFormatFactory::GibMasseinheit_Meter();
}

int MK::GibEinheitProfileAllg(const T_ID& profil) const {
    auto p = Profil(m_ws, profil);
    // 0 is also the answer for a profile that could not be loaded; GibMengeneinheitProfileAllg
    // tells that case apart by its empty text.
    return p ? p->GetMengeneinheit() : 0;
}

double MK::GibLaengeVerbinder(const T_ID& profil) const {
    if (!m_ws || !profil.IsValid()) return 0.0;
    T_Error err;
    auto rows = T_VelmarBO_ProfilMasse::Select(*m_ws, {{"Profil", profil}}, {}, err);
    // The first row of the profile's measures supplies the length; 0.0 stands for no row, no
    // workspace or an invalid profile.
    return rows.empty() ? 0.0 : rows.front()->GetRecord().GetLaengeVerbinder();
}

bool MK::Validate() {
    // Earlier messages go first, so that what the list holds afterwards belongs to this check.
    m_errors.Clear();
    if (!KurzbezFrei()) return false;
    // The conditions a stored code holds were each checked by the condition dialog; a code read
    // from elsewhere is checked again, so that no two conditions apply alike.
    for (int i = 0; i < m_terms.Count(); ++i) {
        const auto& t = *m_terms.At(i);
        if (t.GetBezeichnung().Trimmed().empty()) {
            m_errors.AddTailErrKey(L"MAT_BEZEICHNUNG_FEHLT");
            return false;
        }
        // Comparing only with earlier conditions covers each pair once. Trimming and ignoring case
        // make "Frame " and "frame" the same designation.
        for (int j = 0; j < i; ++j) {
            const auto& u = *m_terms.At(j);
            if (u.GetBezeichnung().Trimmed().EqualsNoCase(t.GetBezeichnung().Trimmed())) {
                m_errors.AddTailErrKey(L"ALU_BEZEICHNUNG_EXIST");
                return false;
            }
        }
    }
    return true;
}

void MK::RefreshData() {
    m_parts.Restore();
    // m_bild is a separate copy, so it has to be read again after Restore, or the discarded
    // picture would stay on display.
    m_bild = Satz().GetBild();
    m_temp.reset();
}

bool MK::IstBild(const X_Blob& b) {
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size is tested first because std::equal reads eight bytes from b without checking its
    // end.
    if (b.size() >= sizeof png && std::equal(std::begin(png), std::end(png), b.begin())) return true;
    // An SVG file: XML text whose first element is svg (after an optional declaration and comments).
    const std::string text(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(b.size(), 4096)));
    // Only the first 4096 bytes are searched, so an svg tag after a longer header is not
    // recognised. A zero byte within them rules out binary data that contains the tag by chance.
    const size_t at = text.find("<svg");
    return at != std::string::npos && text.find('\0') == std::string::npos;
}

bool MK::Service_HauptProf_Baugruppe(X_Blob& blob) {
    m_errors.Clear();
    T_LStringW datei;
    // A chooser set in m_waehleBild replaces the file dialog. Cancelling either one returns false
    // with no error, which is how a caller tells it from a file that was refused.
    if (m_waehleBild) {
        if (!m_waehleBild(datei)) return false;
    } else {
        T_FileDialog dlg(TGetResource().GetText(L"ALU_BILD_WAEHLEN"), L"Pictures (*.png *.svg)");
        if (!dlg.GetOpenFileName(datei)) return false;
    }
    std::ifstream in(datei.ToUtf8(), std::ios::binary);
    X_Blob bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        const auto n = in.tellg();
        // tellg gives -1 on failure, so n > 0 must be tested before the cast, which would turn -1
        // into a huge size. The limit is checked before any memory is reserved.
        if (n > 0 && static_cast<size_t>(n) <= kMaxBildBytes) {
            in.seekg(0);
            bytes.resize(static_cast<size_t>(n));
            in.read(reinterpret_cast<char*>(bytes.data()), n);
            // A read that stops short is dropped entirely, so half a picture is never passed on.
            if (!in) bytes.clear();
        } else if (n > 0) {
            m_errors.AddTailErrKey(L"ALU_MSG_BILD_ZU_GROSS");
            return false;
        }
    }
    // A file that is missing, empty or unreadable also ends here with no bytes and gets the same
    // message as a file of another type.
    if (bytes.empty() || !IstBild(bytes)) {
        m_errors.AddTailErrKey(L"ALU_MSG_KEIN_BILD", datei);
        return false;
    }
    // The caller's picture is replaced only at this point; every earlier return leaves it
    // untouched.
    blob = std::move(bytes);
    return true;
}

bool MK::DeleteVerbinderKz(const T_ID& id, T_Error& err) { return m_ws && m_parts.Delete(m_ws, id, err); }

// ---- connector sets

using MS = T_Pac_Model_VerbinderSets;

// Both lists hold rows of the same record type for the same set. The fixed Art value, 7 for
// m_verbinder and 5 for m_zusatz, keeps them apart, so an entry with another value would belong to
// neither.
MS::T_Pac_Model_VerbinderSets(IWorkSpace* ws)
    : T_ALU_GruppenModel(ws),
      m_verbinder(T_Velmar_VerbinderSetProfil::F_VerbinderSet, T_Velmar_VerbinderSetProfil::F_Reihenfolge, 0,
                  {{T_Velmar_VerbinderSetProfil::F_Art, T_Value(std::in_place_type<int32_t>, 7)}}),
      m_zusatz(T_Velmar_VerbinderSetProfil::F_VerbinderSet, T_Velmar_VerbinderSetProfil::F_Reihenfolge, 0,
               {{T_Velmar_VerbinderSetProfil::F_Art, T_Value(std::in_place_type<int32_t>, 5)}}) {
    m_parts.Add(m_verbinder);
    m_parts.Add(m_zusatz);
}

void MS::CreateVerbinderSetItem(const T_ID& profilgruppe) {
    Anlegen(profilgruppe, [this] {
        m_rabattgruppe.clear();
        m_druckText.clear();
        m_temp.reset();
    });
}

bool MS::LoadVerbinderSet(const T_ID& id) {
    m_temp.reset();
    if (!LadeSatz(id)) return false;
    m_druckText = Satz().GetDruckText();
    // The record stores only the key of the Rabattgruppe, while the model holds its short code for
    // editing. Emptying it first keeps the previous set's code from showing when this set has none
    // or its row cannot be loaded.
    m_rabattgruppe.clear();
    if (m_ws && Satz().GetRabattgruppe().IsValid()) {
        T_Error err;
        if (auto r = T_RecordStore::LoadAs<T_Velmar_Rabattgruppen>(*m_ws, Satz().GetRabattgruppe(), err))
            m_rabattgruppe = r->GetKurzBez();
    }
    return true;
}

T_ALU_Element<T_Velmar_VerbinderSetProfil> MS::EintragElement(int art) {
    auto& liste = ListeDerArt(art);
    if (m_index >= 0) return T_ALU_Element<T_Velmar_VerbinderSetProfil>::InPart(liste, m_index);
    auto e = T_ALU_Element<T_Velmar_VerbinderSetProfil>::InPart(liste, -1, true);
    if (m_temp) e.Draft() = *m_temp;
    // Set after m_temp is copied in, because the copied entry may carry the other list's value.
    // Any art except 7 becomes 5.
    e.Draft().SetArt(art == 7 ? 7 : 5);
    return e;
}

bool MS::GibBezeichnungenProfileAllg(const T_ID& profil, T_LStringW& kurzbez, T_LStringW& bezeichnung) const {
    return ProfilBezeichnungen(m_ws, profil, kurzbez, bezeichnung);
}

bool MS::SaveVerbinderForSelectStatement() {
    if (!m_ws) return false;
    const T_ID id = ALU_Verbinder::Rabattgruppe(*m_ws, Satz().GetProfilgruppe(), m_rabattgruppe);
    // Changes the record in memory only. A null key is stored too, so emptying the text also
    // removes the reference.
    Satz().SetRabattgruppe(id);
    // An empty text is a valid choice of no Rabattgruppe; a text that finds no row is a failure,
    // and so is one made only of blanks.
    return m_rabattgruppe.empty() || id.IsValid();
}

bool MS::Validate() {
    m_errors.Clear();
    if (!KurzbezFrei()) return false;
    if (m_verbinder.Count() > kALU_MaxVerbinderImSet) {
        m_errors.AddTailErrKey(L"ALU_MSG_ZUVIELE_VERBINDER", T_LStringW::Number(static_cast<long long>(kALU_MaxVerbinderImSet)));
        return false;
    }
    // Entries of both lists pass the same checks, and the first faulty one ends the run with its
    // message.
    for (auto* liste : {&m_verbinder, &m_zusatz})
        for (int i = 0; i < liste->Count(); ++i) {
            const auto& e = *liste->At(i);
            if (!e.GetProfil().IsValid()) {
                m_errors.AddTailErrKey(L"TST_MSG_ZusatzprofilZuordnen");
                return false;
            }
            if (e.GetAnzahl() == 0) {
                m_errors.AddTailErrKey(L"TST_MSG_AnzahlGleichNull");
                return false;
            }
        }
    // Comes last because it changes the record: a set refused by one of the checks above keeps the
    // Rabattgruppe key it had.
    if (!SaveVerbinderForSelectStatement()) {
        m_errors.AddTailErrKey(L"ALU_MSG_RABATTGRUPPE_UNBEKANNT", m_rabattgruppe);
        return false;
    }
    return true;
}

void MS::RefreshData() {
    m_parts.Restore();
    // m_druckText is a copy beside the record and must follow what Restore brought back.
    m_druckText = Satz().GetDruckText();
    m_temp.reset();
}

bool MS::DeleteVerbinderSet(const T_ID& id, T_Error& err) { return m_ws && m_parts.Delete(m_ws, id, err); }

// ---- the main model's lists

std::unique_ptr<T_VelmarBO_VerbinderkennzeichenListe> T_Pac_Model_ALU_Pexum::GibListeVerbinderKz(const T_ID& profilgruppe) {
    // Never null: without a workspace or a valid group the caller gets an empty list, which it
    // owns.
    auto out = std::make_unique<T_VelmarBO_VerbinderkennzeichenListe>();
    if (m_ws && profilgruppe.IsValid()) *out = ALU_Verbinder::Codes(*m_ws, profilgruppe);
    return out;
}

std::unique_ptr<T_VelmarBO_VerbinderSetListe> T_Pac_Model_ALU_Pexum::GibListeVerbinderSets(const T_ID& profilgruppe) {
    auto out = std::make_unique<T_VelmarBO_VerbinderSetListe>();
    if (m_ws && profilgruppe.IsValid()) *out = ALU_Verbinder::Sets(*m_ws, profilgruppe);
    return out;
}

bool T_Uc_ALU_Pexum::DeleteVerbinderKz(const T_ID& id, T_Error& err) {
    // Deleting goes through the connector code's own model, because its parts object knows the
    // conditions that hang on the code. The result is false if that use case is not available.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Verbinderkennzeichen>(L"T_Uc_ALU_Verbinderkennzeichen");
    return uc && uc->GetModel()->DeleteVerbinderKz(id, err);
}

bool T_Uc_ALU_Pexum::DeleteVerbinderSet(const T_ID& id, T_Error& err) {
    // Same path as for codes, here through the model that has both entry lists of a set
    // registered.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_VerbinderSets>(L"T_Uc_ALU_VerbinderSets");
    return uc && uc->GetModel()->DeleteVerbinderSet(id, err);
}
