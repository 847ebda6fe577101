/*
 * Keeps bar lengths in ascending order and turns them into stored bytes and back. Schreiben writes
 * a format number, the calculation setting, a count and then four values per length; Lesen takes
 * them in exactly that order and rebuilds the list through AddSorted. The model methods here read
 * the active group's lengths and create the two working lists.
 */
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/data/RecordStore.h"
#include "platform/runtime/Archive.h"
#include <algorithm>

void T_Velmar_ProfilStangenlaengeListe::AddSorted(Eintrag e) {
    // A null entry is dropped without notice. The search needs the list to be sorted already, so a
    // length changed later through GetAt is not moved to its new place.
    if (!e) return;
    const double laenge = e->GetLaenge();
    auto pos = std::upper_bound(m_eintraege.begin(), m_eintraege.end(), laenge,
                                [](double l, const Eintrag& x) { return l < x->GetLaenge(); });
    m_eintraege.insert(pos, std::move(e));
}

std::vector<std::unique_ptr<T_Velmar_Stangenlaenge>> T_Pac_Model_ALU_ProfAllg::GibListe_AktuelleStangenlaengen() {
    const T_ID gruppe = GetAktiveProfilgruppe();
    // Without a workspace or an active group the result is empty and m_errors stays untouched;
    // errors of the select are added to it.
    if (!m_ws || !gruppe.IsValid()) return {};
    return T_RecordStore::SelectAs<T_Velmar_Stangenlaenge>(*m_ws, {{"Profilgruppe", gruppe}}, {{"Laenge"}}, m_errors);
}

void T_Pac_Model_ALU_ProfAllg::CreateStangenlaengenOptimierungListe() {
    // Any earlier list is destroyed here, so references into it must not be used afterwards.
    m_stangenOptimierung = std::make_unique<T_Velmar_ProfilStangenlaengeListe>();
}

void T_Pac_Model_ALU_ProfAllg::CreateStangenlaengenMerker_OptimierungListe() {
    m_stangenMerker = std::make_unique<T_MerkerStangenOptimierungListe>();
}

namespace ALU_AusfGruppenWerte {

namespace {
constexpr int32_t kFassung = 1;
}

std::vector<uint8_t> Schreiben(const T_Velmar_ProfilStangenlaengeListe& stangen, int32_t optimierteKalkulation) {
    T_Archive a;
    // The format number comes first so that Lesen can reject other layouts before it reads on.
    // Adding or reordering fields needs a new number and a matching change in Lesen.
    a.WriteInt32(kFassung);
    a.WriteInt32(optimierteKalkulation);
    a.WriteInt32(stangen.GetCount());
    for (const auto& s : stangen) {
        a.WriteDouble(s->GetLaenge());
        a.WriteString(s->GetBestellcode());
        a.WriteInt32(s->GetAktiv());
        a.WriteInt32(s->GetVerwendung());
    }
    return a.GetBytes();
}

bool Lesen(const std::vector<uint8_t>& blob, T_Velmar_ProfilStangenlaengeListe& stangen, int32_t& optimierteKalkulation) {
    stangen.RemoveAll();
    optimierteKalkulation = 0;
    // Empty bytes mean that nothing was stored yet, which counts as success with no lengths and a
    // setting of 0.
    if (blob.empty()) return true;
    T_Archive a(blob);
    int32_t fassung = 0, anzahl = 0;
    if (!a.ReadInt32(fassung) || fassung != kFassung || !a.ReadInt32(optimierteKalkulation) || !a.ReadInt32(anzahl) || anzahl < 0) {
        optimierteKalkulation = 0;
        return false;
    }
    for (int32_t i = 0; i < anzahl; ++i) {
        double laenge = 0;
        T_LStringW code;
        int32_t aktiv = 0, verwendung = 0;
        if (!a.ReadDouble(laenge) || !a.ReadString(code) || !a.ReadInt32(aktiv) || !a.ReadInt32(verwendung)) {
            // Lengths already read are thrown away, so a caller never gets half a list.
            stangen.RemoveAll();
            return false;
        }
        auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
        s->SetLaenge(laenge);
        s->SetBestellcode(code);
        s->SetAktiv(aktiv);
        s->SetVerwendung(verwendung);
        stangen.AddSorted(std::move(s));
    }
    return true;
}

}  // namespace ALU_AusfGruppenWerte
