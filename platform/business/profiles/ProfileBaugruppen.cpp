#include "platform/business/profiles/ProfileAllg.h"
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

void T_Pac_Model_ALU_ProfAllg::SetzeBaugruppenAusVorlage(const ProfilImport3D& import) {
    SetFalzkzInn(GetIDFalzkennzeichen(import.falzkzInnKurz));
    SetFalzkzAus(GetIDFalzkennzeichen(import.falzkzAusKurz));
    // What the old members keep by their template name; of two with one name the first counts.
    std::map<T_LStringW, T_Velmar_Baugruppen_Profil> alt;
    for (int i = 0; i < m_baugruppenPart.Count(); ++i) alt.emplace(m_baugruppenPart.At(i)->GetT3Kennung(), *m_baugruppenPart.At(i));
    m_baugruppenPart.RemoveAll();
    bool verbinderkz = false;
    for (const T_ALU_Vorlage3DGlied& g : import.glieder) {
        if (g.kurzbez.Trimmed().empty()) continue;
        T_Velmar_Baugruppen_Profil& m = m_baugruppenPart.Add();
        int farbkz = 0, art = 0;
        m.SetProfil(GetProfilIDNachKurzbez_Farbkz(GetProfilgrID_Allg(), g.kurzbez, farbkz, art));
        m.SetT3Kennung(g.t3Kennung);
        m.SetProfilbreite(g.breite);
        m.SetEinfuegepunkt(g.einfuegepunkt);
        m.SetEinstandsmass(g.einstandsmass);
        m.SetGedreht(g.gedreht ? 1 : 0);
        m.SetMassgebVerbinderkz(art == 1 && !verbinderkz ? 1 : 0);
        verbinderkz = verbinderkz || art == 1;
        m.SetFarbzuordnung(farbkz == 0 ? 0 : farbkz == 1 ? 3 : 1);
        auto it = alt.find(g.t3Kennung);
        if (it == alt.end()) continue;
        m.SetFarbzuordnung(it->second.GetFarbzuordnung());
        for (T_Velmar_Baugruppen_EckVerb eck : it->second.GetEckVerb()) {
            eck.SetID(T_ID());
            m.GetEckVerb().push_back(std::move(eck));
        }
    }
}
