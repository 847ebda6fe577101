#include "platform/kit/DichtZeilenListe.h"
#include "platform/settings/Formats.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include <algorithm>

bool T_ALU_DichtZeilenListe::Einrichten(T_ListView* liste, std::vector<T_ListView::Column> spalten) {
    m_liste = liste;
    m_positionen.clear();
    if (!m_liste) return false;
    m_liste->SetColumns(std::move(spalten));
    m_liste->Clear();
    return true;
}

void T_ALU_DichtZeilenListe::SetzeInhaltTexte(const T_ALU_DichtPositionText& text, T_ListItem& row) const {
    const size_t n = static_cast<size_t>(std::max(m_textSpalte, m_zuordnungSpalte)) + 1;
    if (row.texts.size() < n) row.texts.resize(n);
    row.texts[static_cast<size_t>(m_textSpalte)] = text.text;
    row.texts[static_cast<size_t>(m_zuordnungSpalte)] = T_TSTFormatFactory::GibTextfuerZuordnung(text.zuordnung);
}

void T_ALU_DichtZeilenListe::Fuellen(std::vector<std::pair<int, T_ListItem>> zeilen, const std::vector<T_ALU_DichtPositionText>& texte) {
    m_positionen.clear();
    if (!m_liste) return;
    m_liste->Clear();
    if (zeilen.empty()) return;
    const size_t spalten = m_liste->GetColumns().size();
    T_ListItemList rows;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        auto& [position, row] = zeilen[i];
        if (row.texts.size() < spalten) row.texts.resize(spalten);
        // Texts are found by position, never by counting: fewer texts than rows read nothing
        // past their end.
        for (const auto& t : texte)
            if (t.position == position) SetzeInhaltTexte(t, row);
        row.SetIndex(static_cast<int>(i));
        m_positionen.push_back(position);
        rows.push_back(std::move(row));
    }
    m_liste->SetRows(std::move(rows));
    m_liste->SetSelection({0});
}

bool T_ALU_DichtZeilenListe::GibIndexFuerSelektItem(int& index) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    index = m_liste->GetFirstSelected();
    return index >= 0 && index < m_liste->GetRowCount();
}

bool T_ALU_DichtZeilenListe::GibPositionFuerSelektItem(int& position) const {
    int i = 0;
    if (!GibIndexFuerSelektItem(i) || static_cast<size_t>(i) >= m_positionen.size()) return false;
    position = m_positionen[static_cast<size_t>(i)];
    return true;
}

bool T_ALU_DichtZeilenListe::GibTexteFuerSelektItem(const std::vector<int>& spalten, std::vector<T_LStringW>& texte) const {
    int i = 0;
    if (!GibIndexFuerSelektItem(i)) return false;
    texte.clear();
    const T_ListItem& row = m_liste->GetRow(i);
    for (int c : spalten) texte.push_back(row.GetColumnText(c));
    return true;
}

void T_ALU_DichtZeilenListe::SetzeFokusOnListitem(int index) {
    if (!m_liste || index < 0 || index >= m_liste->GetRowCount()) return;
    m_liste->SetSelection({index});
    m_liste->SetFocus();
}

void T_ALU_DichtZeilenListe::KontextMenue(int befehl) {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    T_TSTCommandFactory::AddCommandToPopupmenu(*menu, befehl);
    m_liste->SetContextMenu(std::move(menu));
}

void T_ALU_DichtZeilenListe::RegisterEvents(T_View_Basis& view, int befehl) {
    view.Listen(m_liste, EVT_NOTIFY, EVC_LIST, [befehl](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(befehl);
    });
}
