#pragma once
#include "platform/settings/UserSettings.h"
#include <functional>

// A list whose rows a model gives in the order of a sort code. A click on the header of a
// sortable column asks the model again: ascending first, descending when the column was sorted
// ascending already; other columns keep the model's order. After every fill the first row is
// selected and the mark stands on column 0, ascending.
class T_ALU_SortierteListe {
public:
    struct Spalte {
        int spalte;
        int code;  // the ascending order; code + 1 is the descending one
    };
    using Zeilen = std::function<void(T_ListItemList& rows, int sortCode)>;
    T_ALU_SortierteListe(std::vector<Spalte> spalten, Zeilen zeilen) : m_spalten(std::move(spalten)), m_zeilen(std::move(zeilen)) {}

    void RegisterEvents(T_ALU_ViewBasis& view, T_ListView* liste);
    // Empties the list; fills it from the model unless leer.
    void Fuellen(bool leer = false);
    int GetSortCode() const { return m_code; }

private:
    void OnHeaderClick(int spalte);
    void Markiere(int spalte, bool aufsteigend);
    std::vector<Spalte> m_spalten;
    Zeilen m_zeilen;
    T_ListView* m_liste = nullptr;
    int m_code = 0;
    int m_markSpalte = 0;
    bool m_markAufsteigend = true;
};
