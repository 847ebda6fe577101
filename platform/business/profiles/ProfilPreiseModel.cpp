#include "platform/business/prices/ProfilPreise.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

void T_Pac_Model_ALU_ProfAllg::GetListeCSVTrennzeichen(T_ListItemList& rows) const {
    rows.clear();
    for (const auto& a : ALU_Preisliste::Trennzeichenliste()) {
        T_ListItem row({TGetResource().GetText(a.textKey)});
        row.data.value = a.code;
        rows.push_back(std::move(row));
    }
}

bool T_Pac_Model_ALU_ProfAllg::ExportProfilpreisInCsvDatei(const T_ID& profilgruppe, const int& profilArt,
                                                           const T_FileName& datei, const int& trennzeichen) {
    m_errors.Clear();
    if (!m_ws) return false;
    if (ALU_ProfilPreise::Exportieren(*m_ws, profilgruppe, profilArt, datei, trennzeichen, m_errors)) return true;
    ShowErrors();
    return false;
}

bool T_Pac_Model_ALU_ProfAllg::ImportProfilpreisAusCsvDatei(const T_ID& profilgruppe, const int& profilArt,
                                                            const T_FileName& datei, const int& abZeile,
                                                            const int& spalteProfil, const int& spaltePreisgruppe,
                                                            const int& spaltePreis, const int& spalteRabattgruppe,
                                                            const int& trennzeichen) {
    m_errors.Clear();
    ALU_Preisliste::Aufbau a{abZeile, spalteProfil, spaltePreisgruppe, spaltePreis, spalteRabattgruppe, trennzeichen};
    if (ALU_ProfilPreise::Importieren(m_ws, profilgruppe, profilArt, datei, a, m_errors)) return true;
    ShowErrors();
    return false;
}
