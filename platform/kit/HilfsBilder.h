#pragma once
#include "platform/framework/Component.h"
#include "platform/widgets/Widgets.h"
#include <vector>

// The help pictures of a page with dimension fields: viewers stacked in one cell of the page's
// grid, hidden, of which the one belonging to the field with the focus is shown.
class T_ALU_HilfsBilder {
public:
    struct Bild {
        int id;                  // the viewer's widget id on the page
        const wchar_t* key;      // its picture
        std::vector<int> felder; // the fields that show it
    };
    // Creates the viewers on the page; shown: the first is shown from the start (a page of one
    // picture), else all are hidden.
    void Erzeuge(T_WidgetContainer* base, std::vector<Bild> bilder, int row, int col, int rowSpan, int colSpan, bool gezeigt = false);
    // Focus on each of these fields shows its picture (none for a field without one).
    void RegisterEvents(T_View_Basis& view, const std::vector<int>& felder);
    // Hides every picture and shows the one of that field.
    void ZeigeFuer(int feld);
    // The widget id of the picture shown; 0 for none.
    int Gezeigt() const;
    T_PictureViewer* Viewer(int id) const;

private:
    T_WidgetContainer* m_base = nullptr;
    std::vector<Bild> m_bilder;
};
