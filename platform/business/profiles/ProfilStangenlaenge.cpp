#include "platform/business/profiles/ProfileAllg.h"
#include "platform/data/RecordStore.h"
#include <algorithm>

void T_Velmar_ProfilStangenlaengeListe::AddSorted(Eintrag e) {
    if (!e) return;
    const double laenge = e->GetLaenge();
    auto pos = std::upper_bound(m_eintraege.begin(), m_eintraege.end(), laenge,
                                [](double l, const Eintrag& x) { return l < x->GetLaenge(); });
    m_eintraege.insert(pos, std::move(e));
}

std::vector<std::unique_ptr<T_Velmar_Stangenlaenge>> T_Pac_Model_ALU_ProfAllg::GibListe_AktuelleStangenlaengen() {
    const T_ID gruppe = GetAktiveProfilgruppe();
    if (!m_ws || !gruppe.IsValid()) return {};
    return T_RecordStore::SelectAs<T_Velmar_Stangenlaenge>(*m_ws, {{"Profilgruppe", gruppe}}, {{"Laenge"}}, m_errors);
}

void T_Pac_Model_ALU_ProfAllg::CreateStangenlaengenOptimierungListe() {
    m_stangenOptimierung = std::make_unique<T_Velmar_ProfilStangenlaengeListe>();
}

void T_Pac_Model_ALU_ProfAllg::CreateStangenlaengenMerker_OptimierungListe() {
    m_stangenMerker = std::make_unique<T_MerkerStangenOptimierungListe>();
}
