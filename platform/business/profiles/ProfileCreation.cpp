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
        if (!T_ALU_Vorlage3D::FromJson(std::string(import->vorlage.begin(), import->vorlage.end()), vorlage, m_errors))
            return false;
        m_profil.SetT3TecBlob(import->vorlage);
        m_profil.SetT3PictureBlob(vorlage.bild);
        if (!vorlage.falzkzInn.empty()) m_profil.SetFalzkzInn(GetIDFalzkennzeichen(vorlage.falzkzInn));
        if (!vorlage.falzkzAus.empty()) m_profil.SetFalzkzAus(GetIDFalzkennzeichen(vorlage.falzkzAus));
    }
    return InsertData();
}

bool T_Pac_Model_ALU_ProfAllg::Choose3DVorlage(int vorlagenArt, ProfilImport3D* import) {
    if (!import || !m_ws) return false;
    T_Error err;
    auto vorlagen = T_ALU_Vorlagen3D::Liste(*m_ws, vorlagenArt, import->farbkennzeichen, err);
    T_DialogWindow window(L"ALU_3DVORLAGE_WAEHLEN", L"ALU_3DVORLAGE_WAEHLEN");
    if (!TGetResource().LoadPanel(L"ALU_3DVORLAGE_WAEHLEN", window)) return false;
    auto* liste = window.Find<T_ListView>(1);
    if (!liste) return false;
    liste->SetColumns({{TGetResource().GetText(L"ALU_BEZEICHNUNG"), 240}});
    for (size_t i = 0; i < vorlagen.size(); ++i)
        liste->AddRow(T_ListItem({vorlagen[i].vorlage.name}, {vorlagen[i].id, static_cast<int64_t>(i)}));
    if (!vorlagen.empty()) liste->SetSelection({0});
    window.SetHooks([liste] { return liste->GetSelection().size() == 1; }, [] {});
    if (!T_ModalDriver::Active().RunDialog(window)) return false;
    int row = liste->GetFirstSelected();
    if (row < 0 || row >= static_cast<int>(vorlagen.size())) return false;
    T_ALU_Vorlagen3D::Waehle(vorlagen[static_cast<size_t>(liste->GetRow(row).data.value)], *import);
    return true;
}
