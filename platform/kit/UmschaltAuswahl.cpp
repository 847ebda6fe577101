#include "platform/kit/UmschaltAuswahl.h"
#include <algorithm>

namespace {
// Longer than a double click takes between its clicks, shorter than a click and a deliberate
// double click after it.
constexpr std::chrono::milliseconds kFrist(500);
bool Enthaelt(const std::vector<int>& rows, int row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }
}  // namespace

void T_ALU_UmschaltAuswahl::Merke(const T_ListView& liste) {
    m_auswahl = liste.GetSelection();
    m_revision = liste.GetRevision();
}

void T_ALU_UmschaltAuswahl::Melde(const T_Event& e, T_ListView& liste) {
    const std::vector<int> jetzt = liste.GetSelection();
    // Only a selection seen on the rows the list still holds is known: a fill chooses anew.
    const bool bekannt = m_revision == liste.GetRevision();
    if (e.key == EVC_LIST_SELECT) {
        if (bekannt && m_auswahl.size() > 1 && jetzt.size() == 1 && Enthaelt(m_auswahl, jetzt.front())) {
            m_vorher = m_auswahl;
            m_vorherRevision = liste.GetRevision();
            m_wann = std::chrono::steady_clock::now();
        } else if (!bekannt || jetzt != m_auswahl) {
            m_vorher.clear();
        }
        Merke(liste);
    } else if (e.key == EVC_LIST_DBLCLICK) {
        if (!m_vorher.empty() && std::chrono::steady_clock::now() - m_wann <= kFrist && liste.GetRevision() == m_vorherRevision &&
            jetzt == std::vector<int>{e.row} && Enthaelt(m_vorher, e.row))
            liste.SetSelection(m_vorher);
        m_vorher.clear();
        Merke(liste);
    }
}
