#pragma once
#include "platform/settings/UserSettings.h"
#include <functional>

// The view of a chooser that offers one list (short name and designation): the rows are read
// once, when it is first shown; a double click confirms; confirming hands on the one selected
// row (null when not exactly one is selected). A chooser holding a row opens on it.
class T_ALU_EinListenChooserView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_EinListenChooserView)
public:
    enum { ID_LISTE = 1 };
    struct Art {
        const wchar_t* panel;
        std::function<T_ListItemList()> zeilen;
        std::function<void(const T_ListItem*)> nehmen;
        bool sortieren = false;  // by short name, the first row selected
        // Where the dialog's geometry and the list's layout are kept; null: not kept.
        const wchar_t* geometrie = nullptr;
        const wchar_t* layout = nullptr;
        // The row the caller holds, selected at opening in place of any other (none: no row).
        std::function<bool(const T_ListItem&)> gehalten{};
    };
    T_ALU_EinListenChooserView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, Art art)
        : T_ALU_ViewBasis(pac, model, base), m_art(std::move(art)) {}
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, LoadUserData, SaveUserData)
    // Choosing is no editing: the list takes input whatever the access state.
    void SetPacWidgetAccessState(int) override {}
    T_ListView* GetListe() const { return m_liste; }

private:
    Art m_art;
    T_ListView* m_liste = nullptr;
    bool m_gefuellt = false;
};
