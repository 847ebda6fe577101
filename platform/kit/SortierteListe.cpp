#include "platform/kit/SortierteListe.h"
#include <algorithm>

void T_ALU_SortierteListe::RegisterEvents(T_ALU_ViewBasis& view, T_ListView* liste) {
    m_liste = liste;
    if (!liste) return;
    view.Listen(liste, EVT_NOTIFY, EV_SORTCHANGED, [this](T_Event& e) {
        e.SetProcessed();
        OnHeaderClick(e.column);
    });
}

void T_ALU_SortierteListe::Fuellen(bool leer) {
    if (!m_liste) return;
    T_ListItemList rows;
    if (!leer && m_zeilen) m_zeilen(rows, m_code);
    bool hatZeilen = !rows.empty();
    m_liste->SetRows(std::move(rows));
    m_liste->SetSelection(hatZeilen ? std::vector<int>{0} : std::vector<int>{});
    if (hatZeilen) Markiere(0, true);
}

void T_ALU_SortierteListe::Markiere(int spalte, bool aufsteigend) {
    m_markSpalte = spalte;
    m_markAufsteigend = aufsteigend;
    m_liste->SetSortMark(spalte, aufsteigend);
}

void T_ALU_SortierteListe::OnHeaderClick(int spalte) {
    if (!m_liste) return;
    // The widget has sorted its rows and moved its mark; the model's order and mark win.
    int vorherSpalte = m_markSpalte;
    bool vorherAufsteigend = m_markAufsteigend;
    bool warAufsteigend = vorherSpalte == spalte && vorherAufsteigend;
    auto s = std::find_if(m_spalten.begin(), m_spalten.end(), [spalte](const Spalte& x) { return x.spalte == spalte; });
    if (s != m_spalten.end()) m_code = warAufsteigend ? s->code + 1 : s->code;
    Fuellen();
    if (m_liste->GetRowCount() == 0) return;
    if (s != m_spalten.end()) Markiere(spalte, !warAufsteigend);
    else Markiere(vorherSpalte, vorherAufsteigend);
}
