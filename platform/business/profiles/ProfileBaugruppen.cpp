#include "platform/business/profiles/ProfileAllg.h"
#include <algorithm>
#include <map>

namespace {
T_Pac_Model_ALU_ProfAllg::T_Edit3DVorlage& Edit3DHook() {
    static T_Pac_Model_ALU_ProfAllg::T_Edit3DVorlage hook;
    return hook;
}
}  // namespace

void T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook(T_Edit3DVorlage hook) { Edit3DHook() = std::move(hook); }
// The template editor of Vorlage3DEdit.cpp is always there; a hook set in its place wins.
bool T_Pac_Model_ALU_ProfAllg::Hat3DEditor() { return true; }

bool ALU_Edit3DVorlageDialog(T_Pac_Model_ALU_ProfAllg& model, int vorlagenArt, const X_Blob& dokument, ProfilImport3D* import);

bool T_Pac_Model_ALU_ProfAllg::Edit3DVorlage(int vorlagenArt, const X_Blob& vorlage, bool flag, ProfilImport3D* import) {
    if (!import) return false;
    if (Edit3DHook()) return Edit3DHook()(vorlagenArt, vorlage, flag, import);
    return ALU_Edit3DVorlageDialog(*this, vorlagenArt, vorlage, import);
}

void T_Pac_Model_ALU_ProfAllg::AddBaugruppenPart() {
    m_baugruppenPart.AddNested(ALU_Nested(&T_Velmar_Baugruppen_Profil::GetEckVerb, &T_Velmar_Baugruppen_Profil::GetEckVerb,
                                          T_Velmar_Baugruppen_EckVerb::F_Glied, T_Velmar_Baugruppen_EckVerb::F_Reihenfolge));
    m_parts.Add(m_baugruppenPart);
}

bool T_Pac_Model_ALU_ProfAllg::GetProfilKurz_FarbkzNachKID(const T_ID& id, T_LStringW& kurz, int& farbkz, int& art) const {
    kurz.clear();
    farbkz = 0;
    art = 0;
    if (!m_ws || id.IsNull()) return false;
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(*m_ws, id, err);
    if (!bo) return false;
    kurz = bo->GetRecord().GetKurzbezeichnung();
    farbkz = bo->GetRecord().GetFarbkennzeichen();
    art = bo->GetRecord().GetProfilArt();
    return true;
}

T_ID T_Pac_Model_ALU_ProfAllg::GetProfilIDNachKurzbez_Farbkz(const T_ID& profilgruppe, const T_LStringW& kurz, int& farbkz,
                                                            int& art) const {
    T_ID id = GetProfilIDNachKurzbez(profilgruppe, kurz);
    T_LStringW k;
    if (!GetProfilKurz_FarbkzNachKID(id, k, farbkz, art)) return {};
    return id;
}

std::vector<int> T_Pac_Model_ALU_ProfAllg::BaugruppenNichtInSkizze(const X_Blob& skizze) const {
    std::vector<int> out;
    T_ALU_Vorlage3D v;
    T_Error ignoriert;
    // A template that does not read names nothing the editor could show: it is not asked.
    if (!T_ALU_Vorlage3D::FromJson(std::string(skizze.begin(), skizze.end()), v, ignoriert)) return out;
    std::map<T_LStringW, size_t> eintraege;
    for (const T_ALU_Vorlage3D::Glied& g : v.glieder)
        if (!g.profil.Trimmed().empty()) ++eintraege[g.kennung];
    std::map<T_LStringW, size_t> gezaehlt;
    for (int i = 0; i < m_baugruppenPart.Count(); ++i) {
        const T_LStringW& kennung = m_baugruppenPart.At(i)->GetT3Kennung();
        if (gezaehlt[kennung]++ >= eintraege[kennung]) out.push_back(i);
    }
    return out;
}

void T_Pac_Model_ALU_ProfAllg::SetzeBaugruppenAusVorlage(const ProfilImport3D& import, const X_Blob& skizze) {
    // A rebate code the template leaves empty is not the template's to clear.
    if (!import.falzkzInnKurz.Trimmed().empty()) SetFalzkzInn(GetIDFalzkennzeichen(import.falzkzInnKurz));
    if (!import.falzkzAusKurz.Trimmed().empty()) SetFalzkzAus(GetIDFalzkennzeichen(import.falzkzAusKurz));
    const std::vector<int> ungenannt = skizze.empty() ? std::vector<int>() : BaugruppenNichtInSkizze(skizze);
    // The old members by their template name, in their order: the n-th entry of a name is the
    // n-th old member of that name and stays that member (key, corner connections and every
    // field the template does not carry); entries beyond them take the first one's colour
    // assignment and a copy of its corner connections.
    std::map<T_LStringW, std::vector<T_Velmar_Baugruppen_Profil>> alt;
    std::vector<T_Velmar_Baugruppen_Profil> dahinter;
    for (int i = 0; i < m_baugruppenPart.Count(); ++i) {
        const T_Velmar_Baugruppen_Profil& g = *m_baugruppenPart.At(i);
        if (std::find(ungenannt.begin(), ungenannt.end(), i) != ungenannt.end()) dahinter.push_back(g);
        else alt[g.GetT3Kennung()].push_back(g);
    }
    std::map<T_LStringW, size_t> vergeben;
    m_baugruppenPart.RemoveAll();
    for (const T_ALU_Vorlage3DGlied& g : import.glieder) {
        if (g.kurzbez.Trimmed().empty()) continue;
        int farbkz = 0, art = 0;
        const T_ID profil = GetProfilIDNachKurzbez_Farbkz(GetProfilgrID_Allg(), g.kurzbez, farbkz, art);
        auto it = alt.find(g.t3Kennung);
        const size_t n = it == alt.end() ? 0 : vergeben[g.t3Kennung]++;
        T_Velmar_Baugruppen_Profil* m = nullptr;
        if (it != alt.end() && n < it->second.size()) {
            m = &m_baugruppenPart.Append(it->second[n]);
        } else {
            m = &m_baugruppenPart.Add();
            m->SetMassgebVerbinderkz(0);
            m->SetFarbzuordnung(farbkz == 0 ? 0 : farbkz == 1 ? 3 : 1);
            if (it != alt.end()) {
                const T_Velmar_Baugruppen_Profil& erster = it->second.front();
                m->SetFarbzuordnung(erster.GetFarbzuordnung());
                for (T_Velmar_Baugruppen_EckVerb eck : erster.GetEckVerb()) {
                    eck.SetID(T_ID());
                    m->GetEckVerb().push_back(std::move(eck));
                }
            }
        }
        m->SetProfil(profil);
        m->SetT3Kennung(g.t3Kennung);
        m->SetProfilbreite(g.breite);
        m->SetEinfuegepunkt(g.einfuegepunkt);
        m->SetEinstandsmass(g.einstandsmass);
        m->SetGedreht(g.gedreht ? 1 : 0);
    }
    for (const T_Velmar_Baugruppen_Profil& g : dahinter) m_baugruppenPart.Append(g);
    // The connector code a member determines stays with it; without one the first main profile
    // determines it.
    bool verbinderkz = false;
    for (int i = 0; i < m_baugruppenPart.Count(); ++i) verbinderkz = verbinderkz || m_baugruppenPart.At(i)->GetMassgebVerbinderkz() == 1;
    for (int i = 0; !verbinderkz && i < m_baugruppenPart.Count(); ++i) {
        T_Velmar_Baugruppen_Profil& m = *m_baugruppenPart.At(i);
        int farbkz = 0, art = 0;
        T_LStringW kurz;
        if (!GetProfilKurz_FarbkzNachKID(m.GetProfil(), kurz, farbkz, art) || art != 1) continue;
        m.SetMassgebVerbinderkz(1);
        verbinderkz = true;
    }
}
