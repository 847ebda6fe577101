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

// Gives a list a picture list of 16 x 16 pictures loaded by key in this order (a row's picture
// index is the key's place); false when the list could not be created: the rows show none.
bool ALU_ListenBilder(T_ListView* liste, const std::vector<const wchar_t*>& keys);
// The pictures of the six muntin types: type t shows picture t - 1.
const std::vector<const wchar_t*>& ALU_SprossenBilder();
// A muntin type's picture index; -1 (no picture) for a type outside 1 to 6.
inline int ALU_SprossenBild(int typ) { return typ >= 1 && typ <= 6 ? typ - 1 : -1; }
