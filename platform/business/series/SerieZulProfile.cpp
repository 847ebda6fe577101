/*
 * Lists the permitted profiles of a series for one usage, and reads, switches and writes the usage
 * flags of one loaded row. A fixed table ties each usage code to a profile kind, and both the
 * listing and the flag access check against it. The listing needs group and series set beforehand
 * and joins the group's profiles, the series' rows and the profiles' usage positions. Editing
 * loads a row, changes flags in memory and then writes it under the same key. Listing, loading and
 * writing each clear the shared error list first.
 */
#include "platform/business/series/SerieZulProfile.h"
#include "platform/business/common/ProfilBreite.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/Formats.h"
#include <algorithm>
#include <map>

using Model = T_Pac_Model_ALU_SerieZulProfile;

namespace ALU_SerieZulProfile {
namespace {
using K = T_ALU_VerwendungsKategorie;

// A usage of a page: the profile kind it lists and the usage categories that give it. The
// compound usage is the permission for compound-sash systems; additional profiles need none.
struct Verwendung {
    int code;
    int profilArt;
    std::vector<K> kategorien;
};
// Codes 5 and 14 have no categories because HatVerwendung decides them before it searches the
// positions. Where two categories stand, either one is enough: code 4 is given by Fluegel1 or
// Fluegel2.
const std::vector<Verwendung> kVerwendungen = {
    {1, 1, {K::Aufdopplungen}},
    {2, 1, {K::Rahmenprofile}},
    {15, 1, {K::Konterprofile}},
    {4, 1, {K::Fluegel1, K::Fluegel2}},
    {5, 1, {}},
    {6, 1, {K::Einleger, K::FluegelEinleger}},
    {7, 1, {K::Kopplungsprofile}},
    {8, 1, {K::Kaempfer}},
    {9, 1, {K::Sprossen}},
    {10, 1, {K::SonstigeProfile}},
    {14, 5, {}},
};

const Verwendung* Finde(int code) {
    for (const Verwendung& v : kVerwendungen)
        if (v.code == code) return &v;
    return nullptr;
}

// The type is tested before std::get, which throws when the variant holds another alternative.
// Anything but an int32_t of 1 counts as not set.
bool Gesetzt(const T_Velmar_ProfilZulVw& zulVw, int feld) {
    const T_Value& v = zulVw.Get(feld);
    return std::holds_alternative<int32_t>(v) && std::get<int32_t>(v) == 1;
}
}  // namespace

int ProfilArtDerVerwendung(int verwendung) {
    const Verwendung* v = Finde(verwendung);
    return v ? v->profilArt : 0;
}

bool HatVerwendung(const T_Velmar_ProfilZulVw& zulVw, int verwendung) {
    const Verwendung* v = Finde(verwendung);
    if (!v) return false;
    if (v->profilArt == 5) return true;
    if (verwendung == 5) return ALU_Platzierung::IsVerbundFluegelSystemZulProfile(zulVw);
    // One set position of a matching category is enough. For code 6, a FluegelEinleger position
    // holding 1 gives true even when no Einleger position is set.
    for (const auto& p : ALU_Verwendung::Positionen())
        if (std::find(v->kategorien.begin(), v->kategorien.end(), p.kategorie) != v->kategorien.end() && Gesetzt(zulVw, p.feld))
            return true;
    return false;
}
}  // namespace ALU_SerieZulProfile

namespace {
T_Uc_ALU_Pexum* MainUc() { return TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum"); }

// The row's flag for one usage: 1 or 0.
int AktivDerVerwendung(const T_Velmar_SerZulProf& zeile, int verwendung) {
    const int feld = ALU_Platzierung::AktivFeldDerVerwendung(verwendung);
    // A negative field index means the usage has no flag field, so it reads as inactive.
    if (feld < 0) return 0;
    const T_Value& v = zeile.Get(feld);
    return std::holds_alternative<int32_t>(v) && std::get<int32_t>(v) == 1 ? 1 : 0;
}
}  // namespace

T_ID Model::GetAktiveProfilgruppe() const {
    T_Uc_ALU_Pexum* uc = MainUc();
    return uc ? uc->GibIDAktiveProfilgruppe() : T_ID();
}

T_ID Model::GetAktiveSerienID() const {
    T_Uc_ALU_Pexum* uc = MainUc();
    return uc ? uc->GetAktiveSerienID() : T_ID();
}

T_LStringW Model::GetAktiveSerie() const {
    T_Uc_ALU_Pexum* uc = MainUc();
    return uc ? uc->GibAktiveSerie() : T_LStringW();
}

void Model::SetSerienID(const T_ID& id) {
    m_serie = id;
    // Cleared before the load, so a null key, no workspace or a failed load leaves no description
    // of the previous series behind.
    m_serienLangBez.clear();
    if (!m_ws || id.IsNull()) return;
    T_Error err;
    if (auto s = T_VelmarBO_SerienAllg::Load(*m_ws, id, err)) m_serienLangBez = s->GetRecord().GetBezeichnung();
}

void Model::GibDynamicListeSerieZulProfile(T_ListItemList& rows, int profilArt, int verwendung, bool auchInaktive) {
    rows.clear();
    m_errors.Clear();
    // A usage paired with the wrong kind gives an empty list: usage 14 with kind 1 stops here,
    // since its kind is 5.
    if (!m_ws || m_serie.IsNull() || ALU_SerieZulProfile::ProfilArtDerVerwendung(verwendung) != profilArt) return;
    IWorkSpace& ws = *m_ws;
    T_Error& err = m_errors;
    struct Profil {
        T_LStringW kurz, bezeichnung;
        int einheit;
        bool aktiv;
    };
    // The group's profiles are read once and found by key below. As this query carries the group
    // filter, rows of other groups' profiles find no match and drop out.
    std::map<T_ID, Profil> profile;
    for (const auto& p : T_VelmarBO_ProfileAllg::Select(ws, {{"Profilgruppe", m_profilgruppe}, {"ProfilArt", profilArt}}, {}, err,
                                                          {"ID", "Kurzbezeichnung", "Bezeichnung", "Mengeneinheit", "Aktiv"})) {
        const auto& r = p->GetRecord();
        profile[r.GetID()] = {r.GetKurzbezeichnung(), r.GetBezeichnung(), r.GetMengeneinheit(), r.GetAktiv() == 1};
    }
    const T_NumberFormat mass = T_TSTFormatFactory::GetMass_DoubleFormat();
    for (const auto& z : T_VelmarBO_SerZulProf::Select(ws, {{"Serie", m_serie}, {"ProfilArt", profilArt}}, {}, err)) {
        const T_Velmar_SerZulProf& zul = z->GetRecord();
        auto p = profile.find(zul.GetProfil());
        // This tests the profile's own active flag, not the usage's. A row switched off for the
        // usage is still listed, with its inactive text.
        if (p == profile.end() || (!auchInaktive && !p->second.aktiv)) continue;
        if (profilArt != 5) {
            auto vw = T_VelmarBO_ProfilZulVw::Select(ws, {{"Profil", zul.GetProfil()}}, {}, err);
            // A profile without a usage-position row is left out; otherwise the first row decides.
            if (vw.empty() || !ALU_SerieZulProfile::HatVerwendung(vw.front()->GetRecord(), verwendung)) continue;
        }
        const double breite = ALU_ProfilBreite(ws, zul.GetProfil());
        T_ListItem row;
        row.texts = {p->second.kurz, mass.Format(breite),
                     p->second.einheit == 1 ? T_TSTFormatFactory::GibMasseinheit_Stueck() : T_TSTFormatFactory::GibMasseinheit_Meter(),
                     p->second.bezeichnung, T_TSTFormatFactory::GibAktivText(AktivDerVerwendung(zul, verwendung))};
        row.data.id = zul.GetID();
        rows.push_back(std::move(row));
    }
}

bool Model::GetSerieZulProfile(const T_ID& id) {
    m_errors.Clear();
    if (!m_ws) return false;
    if (m_parts.Load(m_ws, id, m_errors)) return true;
    // After a failed load the row is emptied and the snapshot taken anew, so nothing of the
    // previously loaded row can be edited further.
    m_parts.Clear();
    m_parts.TakeSnapshot();
    return false;
}

bool Model::PasstZurVerwendung(int verwendung) const {
    return m_zul.Rec().GetID().IsValid() && m_zul.Rec().GetProfilArt() == ALU_SerieZulProfile::ProfilArtDerVerwendung(verwendung);
}

int Model::GetAktiv(int verwendung) const { return PasstZurVerwendung(verwendung) ? AktivDerVerwendung(m_zul.Rec(), verwendung) : 0; }

// Changes the loaded row in memory only; UpdateSerieZulProfile stores it. Any value but 1 becomes
// 0, so 2 is kept as 0, and it is set as int32_t because the reading side accepts no other type.
void Model::SetAktiv(int wert, int verwendung) {
    const int feld = ALU_Platzierung::AktivFeldDerVerwendung(verwendung);
    if (PasstZurVerwendung(verwendung) && feld >= 0) m_zul.Rec().Set(feld, T_Value(std::in_place_type<int32_t>, wert == 1 ? 1 : 0));
}

// Static, because it supplies the initializer of m_zul while the model is still being constructed.
std::vector<T_FieldOf<T_Velmar_SerZulProf>> Model::AktivFelderListe() {
    std::vector<T_FieldOf<T_Velmar_SerZulProf>> felder;
    for (const ALU_Platzierung::AktivFeld& f : ALU_Platzierung::AktivFelder()) felder.push_back(f.feld);
    return felder;
}

bool Model::UpdateSerieZulProfile(const T_ID& id) {
    m_errors.Clear();
    // The key must be that of the loaded row, so a caller holding another row's key gets an error
    // instead of writing the wrong row.
    if (id.IsNull() || id != m_zul.Rec().GetID()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (!m_parts.Write(m_ws, m_zul.Rec(), {}, true, m_errors)) {
        m_parts.Restore();
        return false;
    }
    return true;
}

bool Model::ReloadData() {
    SetSerienID(m_serie);
    // The key is taken before the load, which empties the record when it fails. The result is true
    // even then.
    const T_ID id = m_zul.Rec().GetID();
    if (id.IsValid()) GetSerieZulProfile(id);
    return true;
}
