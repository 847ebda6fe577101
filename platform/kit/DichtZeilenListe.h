#pragma once
#include "platform/framework/Component.h"
#include "platform/widgets/Widgets.h"
#include <utility>
#include <vector>

// The position text of one seal position of a profile group (kind "R" frame, "F" sash).
struct T_ALU_DichtPositionText {
    int position = 0;
    T_LStringW text;
    int zuordnung = 0;
};

// The seal rows of a frame or sash listed beside the position texts of their kind: row i holds
// the seal row of one position, with that position's text and assignment in two columns. The
// seal systems' and the rebate codes' seal tabs share it.
class T_ALU_DichtZeilenListe {
public:
    T_ALU_DichtZeilenListe(int textSpalte, int zuordnungSpalte) : m_textSpalte(textSpalte), m_zuordnungSpalte(zuordnungSpalte) {}
    // The list view and its columns; the list starts empty. False without a list view.
    bool Einrichten(T_ListView* liste, std::vector<T_ListView::Column> spalten);
    T_ListView* Liste() const { return m_liste; }

    // Every fill starts empty, so no row of the record shown before stays behind. Rows are the
    // seal rows (their position and their own columns); a text joins the row of its position,
    // a text without a row adds none, a row without a text shows none. The first row is
    // selected.
    void Fuellen(std::vector<std::pair<int, T_ListItem>> zeilen, const std::vector<T_ALU_DichtPositionText>& texte);
    // The text and assignment columns of a row from a position text.
    void SetzeInhaltTexte(const T_ALU_DichtPositionText& text, T_ListItem& row) const;

    // The selected row's index, its position, its texts of these columns; false unless exactly
    // one row is selected.
    bool GibIndexFuerSelektItem(int& index) const;
    bool GibPositionFuerSelektItem(int& position) const;
    bool GibTexteFuerSelektItem(const std::vector<int>& spalten, std::vector<T_LStringW>& texte) const;
    // Selects that row and gives the list the focus; nothing for an index past the end.
    void SetzeFokusOnListitem(int index);

    // The seal row's context menu and double click: both run the edit command.
    void KontextMenue(int befehl = 1202);
    void RegisterEvents(T_View_Basis& view, int befehl = 1202);

private:
    int m_textSpalte, m_zuordnungSpalte;
    T_ListView* m_liste = nullptr;
    std::vector<int> m_positionen;
};
