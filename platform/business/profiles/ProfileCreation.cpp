/*
 * Checks a new profile's short name and brings a 3D template into the profile to be inserted.
 * Choose3DVorlage fills the import record from the template picked. InsertData with that record
 * decodes the document into m_profil and then hands over to the plain InsertData, which runs alone
 * when no template is chosen.
 */
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

bool T_Pac_Model_ALU_ProfAllg::CheckExistProfilNr(const T_LStringW& kurzbez) {
    m_errors.Clear();
    const T_LStringW kurz = kurzbez.Trimmed();
    if (kurz.empty())
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (GetProfilIDNachKurzbez(GetAktiveProfilgruppe(), kurz).IsValid())
        m_errors.AddTailErrKey(L"TST_MSG_vorhanden", kurz);
    if (m_errors.IsEmpty()) return true;
    // The callers show nothing of their own: the user learns the reason here.
    ShowErrors();
    return false;
}

bool T_Pac_Model_ALU_ProfAllg::InsertData(const ProfilImport3D* import) {
    if (import && import->gewaehlt) {
        m_errors.Clear();
        T_ALU_Vorlage3D vorlage;
        // Decoding comes before the setters, so an unreadable template leaves m_profil untouched
        // and nothing is inserted.
        if (!T_ALU_Vorlage3D::FromJson(std::string(import->vorlage.begin(), import->vorlage.end()), vorlage, m_errors))
            return false;
        m_profil.SetT3TecBlob(import->vorlage);
        m_profil.SetT3PictureBlob(vorlage.bild);
        // A code the template leaves empty keeps the value m_profil already has.
        if (!vorlage.falzkzInn.empty()) m_profil.SetFalzkzInn(GetIDFalzkennzeichen(vorlage.falzkzInn));
        if (!vorlage.falzkzAus.empty()) m_profil.SetFalzkzAus(GetIDFalzkennzeichen(vorlage.falzkzAus));
    }
    return InsertData();
}

bool T_Pac_Model_ALU_ProfAllg::Choose3DVorlage(int vorlagenArt, ProfilImport3D* import) {
    if (!import || !m_ws) return false;
    T_Error err;
    T_ALU_Vorlagen3D::Eintrag eintrag;
    X_Blob dokument;
    if (!T_ALU_Vorlagen3D::Waehlen(*m_ws, vorlagenArt, import->farbkennzeichen, eintrag, dokument, err)) return false;
    T_ALU_Vorlagen3D::Waehle(eintrag, dokument, *import);
    return true;
}
