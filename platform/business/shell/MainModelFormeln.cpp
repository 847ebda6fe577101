/*
 * Builds lists of Eckverbindung texts for a profile group. One list passes to the caller outright;
 * the other two stay with the model, which hands out raw pointers to them.
 */
#include "platform/business/shell/MainModel.h"
#include "platform/business/connectors/EckVbKatalog.h"

std::unique_ptr<T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>> T_Uc_ALU_Pexum::GibListeEckverbindungen() {
    auto list = std::make_unique<T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>>();
    if (!GetWorkSpace()) return list;
    std::vector<T_FilterOf<T_Velmar_TexteEckVbHauptprofil>> where;
    // Without a valid active group the filter stays empty and the rows of every group are listed.
    if (T_ID group = GibIDAktiveProfilgruppe(); group.IsValid()) where.push_back({"Profilgruppe", group});
    T_Error err;
    *list = T_VelmarBO_TexteEckVbHauptprofil::Select(*GetWorkSpace(), where, {{"BEZUGKENNUNG"}}, err);
    return list;
}

namespace {
T_LStringW EckVbText(const wchar_t* key) { return TGetResource().GetText(key); }
}  // namespace

T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>* T_Pac_Model_ALU_Pexum::GibListeEckverbindungen(int auswahl, const T_ID& profil) {
    T_ID gruppe;
    T_Error err;
    if (profil.IsValid() && m_ws)
        if (auto p = T_VelmarBO_ProfileAllg::Load(*m_ws, profil, err)) gruppe = p->GetRecord().GetProfilgruppe();
    // Reached with a null group if no profile was given, it could not be loaded or it names no
    // group; the active selection then decides.
    if (gruppe.IsNull()) gruppe = GibIDProfilgruppeKurzbez(GibAktivenHersteller(), GibAktiveProfilgruppe());
    auto alle = ALU_EckVb::Hauptprofile(m_ws, gruppe, &EckVbText, err);
    auto liste = std::make_shared<ALU_EckVb::Liste>();
    for (auto& bo : *alle)
        if (ALU_EckVb::ImAngebot(auswahl, ALU_EckVb::Nummer(bo->GetRecord()))) liste->push_back(std::move(bo));
    // The member keeps the list alive behind the returned pointer. The next call replaces it, so
    // callers should not hold the pointer beyond that.
    m_eckvbListe = liste;
    return liste.get();
}

T_VelmarBOList<T_VelmarBO_TextEckVbGlasleistenDichtungen>* T_Pac_Model_ALU_Pexum::GibListeEckverbindungen_Glasleiste(bool dichtung) {
    T_Error err;
    auto liste = std::make_shared<T_VelmarBO_TextEckVbGlasleistenDichtungenListe>(ALU_EckVb::GlasleistenDichtungen(
        m_ws, GibIDProfilgruppeKurzbez(GibAktivenHersteller(), GibAktiveProfilgruppe()), dichtung ? ALU_EckVb::kDichtung : ALU_EckVb::kGlasleiste,
        true, err));
    m_eckvbGlasListe = liste;
    return liste.get();
}
