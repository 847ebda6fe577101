#pragma once
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Widgets.h"
#include <functional>
#include <vector>

// The take-over source of a variant dialog: one row of the variant's positions (edges, mullion
// and transom, sash or frame-insert positions) is chosen; the dialog changes nothing but the
// index it hands on (-1 unless exactly one row is chosen). What tells one from another is one
// row of this kind.
struct T_ALU_QuellePositionArt {
    const wchar_t* geometrie;  // dialog geometry key
    const wchar_t* layout;     // list layout key
    std::function<std::vector<T_ListView::Column>()> spalten;
    // The rows; each row's value is the position's index in the variant.
    std::function<T_ListItemList()> zeilen;
    std::function<void(int)> setzeIndex;
};

class T_ALU_QuellePositionView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_QuellePositionView)
public:
    enum { ID_LISTE = 2 };
    T_ALU_QuellePositionView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, T_ALU_QuellePositionArt art)
        : T_ALU_ViewBasis(pac, model, base), m_art(std::move(art)) {}
    PX_HOOKS(Create, InitEnumData)
    // The variant as it is in memory now, with the dialog's unsaved changes.
    PX_HOOKS(Refresh, UpdateModelData, SetFocusOnPacWidget, LoadUserData, SaveUserData)
    // The positions listed again, whichever list the dialog shows.
    void ListeFuellenRahmen() { Refresh(); }
    const T_ALU_QuellePositionArt& Art() const { return m_art; }

private:
    T_ALU_QuellePositionArt m_art;
};

// Its controller: confirming chooses what the list shows chosen (no command of its own), cancel
// shows the variant again and chooses nothing.
template <class M, class Uc> class T_ALU_QuellePositionCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    using T_ALU_Ctrl<M, Uc>::T_ALU_Ctrl;
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool ValidateData() override { return true; }
    bool SaveData() override { return !this->IsInValid(); }
    bool RejectData() override {
        if (this->IsInValid()) return false;
        this->m_view->Refresh();
        return true;
    }
    // The dialog works on the variant in memory: reading the model again would drop it.
    bool RefreshData() override { return !this->IsInValid(); }
};

// Such a dialog's view on the model of a kind, made for one of the variant's two lists (rahmen:
// the first); the kind gives each list's art: ArtFn(model, rahmen).
template <class Model, T_ALU_QuellePositionArt (*ArtFn)(Model*, bool)> class T_ALU_QuellePositionViewOf : public T_ALU_QuellePositionView {
public:
    using M = Model;
    T_ALU_QuellePositionViewOf(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool rahmen)
        : T_ALU_QuellePositionView(pac, model, base, ArtFn(model, rahmen)) {}
};
