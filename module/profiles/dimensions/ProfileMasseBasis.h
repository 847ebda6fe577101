#pragma once
#include "platform/kit/ModellView.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include "platform/settings/Validators.h"
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

// What the dimension tabs of the profile editor share: number fields in the user's format, one
// explanation picture per field of which the focused field's is shown, the redisplay after a
// reload message, and the editor's commands.
using T_ALU_ProfilBindung = T_Binding<T_Pac_Model_ALU_ProfAllg>;

// A row of a dimension tab's table: the field's binding and the explanation picture (offset
// and key; 0 for none) that the field's focus shows (fokus false: its focus shows nothing).
struct T_ALU_MassZeile {
    T_ALU_ProfilBindung bindung;
    int bild = 0;
    const wchar_t* bildKey = nullptr;
    bool fokus = true;
};

class T_ALU_ProfilMasseView : public T_ALU_ModellView<T_Pac_Model_ALU_ProfAllg> {
    PX_CLASS(T_ALU_ProfilMasseView)
public:
    T_ALU_ProfilMasseView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);

    // 1200 is known and off, 1214 is on while nothing is unsaved.
    void UpdateCommand(int id, bool& handled, bool& enabled) override;
    // A reload message for the tab: the next Refresh redisplays every field.
    PX_HOOKS(Update, Refresh)
    bool IsInValid() const { return !m_profil || !GetCtrl(); }

    // The panel's widgets carry their small ids; events are told apart by them.
    int GetBaseId() const { return m_baseId; }
    int SmallId(const T_Event& e) const { return e.GetSource() ? e.GetSource()->GetId() - m_baseId : -1; }
    T_Edit* Feld(int id) const { return Get<T_Edit>(m_baseId + id); }
    T_Widget* Element(int id) const { return GetWidget(m_baseId + id); }
    void Zeige(int id, bool sichtbar) {
        if (T_Widget* w = Element(id)) w->SetVisible(sichtbar);
    }
    void NurLesen(int id, bool nurLesen) {
        if (T_Widget* w = Element(id)) w->SetReadOnly(nurLesen);
    }

    // Attaches the validator to the field; a null validator does nothing.
    void SetValidator(std::shared_ptr<T_Validator> validator, T_Edit* edit);
    // The explanation pictures, created as viewers with the ids base + offsets, stacked in one
    // cell of the panel's grid and hidden.
    void ErzeugeBilder(const std::vector<std::pair<int, const wchar_t*>>& bilder, int row, int col, int rowSpan,
                       int colSpan, int stretch);
    // Hides every picture and shows the one of that offset (none for 0).
    void ZeigeBild(int offset);
    T_PictureViewer* Bild(int offset) const;
    // The offset of the picture shown, 0 for none.
    int GezeigtesBild() const;

    // The tab's table of bound fields (once the panel is loaded): shown by ZeigeFelder, taken by
    // UpdateModelData, read-only without the exclusive access.
    void Binde(std::vector<T_ALU_ProfilBindung> table);
    // The same from the tab's rows, with their pictures made as ErzeugeBilder makes them.
    void Binde(const std::vector<T_ALU_MassZeile>& zeilen, int row, int col, int rowSpan, int colSpan, int stretch);
    // Each row's focus shows its picture (from RegisterEvents): a field's and a choose button's.
    void HoereFokus();
    void OnEditGetFocus(T_Event& e);
    void OnChooseButtonGetFocus(T_Event& e) { OnEditGetFocus(e); }
    // The picture offset a field's focus shows; 0 for none.
    int BildZuFeld(int id) const;
    T_PageBindings<T_Pac_Model_ALU_ProfAllg>* Bindungen() const { return m_bind.get(); }
    void SetPacWidgetAccessState(int state) override;

    // Everything every field shows again; each tab fills its own.
    virtual void ZeigeFelder() = 0;
    // Whether a reload message is for this tab (by the profile kind).
    virtual bool IstFuerProfil() const { return true; }
    // What the tab refreshes when no redisplay is due (the development list).
    virtual void ListeFuellen() {}

protected:
    T_Pac_Model_ALU_ProfAllg* m_profil;
    int m_baseId = 0;
    bool m_faellig = false;
    std::vector<int> m_bildOffsets;
    std::map<int, int> m_feldBild;
    std::vector<std::pair<int, bool>> m_fokusFelder;  // id, a choose button
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_ProfAllg>> m_bind;
};

// A dimension field of the profile: a number of the dimension record in the validator's format.
inline T_ALU_ProfilBindung ALU_MassFeld(int id, T_FieldOf<T_Velmar_ProfilMasse> field, std::shared_ptr<T_Validator> validator) {
    using M = T_Pac_Model_ALU_ProfAllg;
    return ALU_Bind::Number<M>(id, ALU_Field(&M::Masse, field), std::move(validator));
}

// A dimension field through the model's getter and setter of that field.
template <class G, class S>
T_ALU_ProfilBindung ALU_MassFeld(int id, G (T_Pac_Model_ALU_ProfAllg::*get)() const, void (T_Pac_Model_ALU_ProfAllg::*set)(S),
                                 T_FieldOf<T_Velmar_ProfilMasse> field, std::shared_ptr<T_Validator> validator) {
    return ALU_Bind::Number<T_Pac_Model_ALU_ProfAllg>(id, ALU_GetSet<T_Velmar_ProfilMasse>(get, set, field), std::move(validator));
}

// A field that holds one dimension on profiles of that kind and another on every other kind.
inline T_BindValue<T_Pac_Model_ALU_ProfAllg> ALU_MasseJeArt(int art, T_BindValue<T_Pac_Model_ALU_ProfAllg> beiArt,
                                                            T_BindValue<T_Pac_Model_ALU_ProfAllg> sonst) {
    using M = T_Pac_Model_ALU_ProfAllg;
    return {[=](M& m) { return m.GetProfilArt() == art ? beiArt.get(m) : sonst.get(m); },
            [=](M& m, const T_Value& v) { (m.GetProfilArt() == art ? beiArt : sonst).set(m, v); }};
}

// Fills the three development rows into a list view: coating, anodising, mechanical, inside and
// (when outside is given) outside.
void ALU_FuelleAbwicklungen(T_ListView* list, const T_Pac_Model_ALU_ProfAllg& model, bool aussen);

// The controller part the dimension tabs share: save, refresh, save as.
class T_ALU_ProfilMasseCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_ProfilMasseCtrl)
public:
    T_ALU_ProfilMasseCtrl(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_ALU_ProfilMasseView* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(uc, model, view, pac), m_ucProfil(uc), m_viewM(view), m_profil(model) {}
    bool PreDispatchCommand(int) override { return true; }
    // 1212 save as; any other command is not this tab's.
    void DispatchCommand(int id, bool& handled, bool flag) override;
    // Writes the dimension record; a refusal shows the model's errors.
    PX_HOOKS(SaveData, RefreshData)
    void ProfilSpeichernUnter();
    bool IsInValid() const { return !m_ucProfil || !m_viewM || !m_profil; }
protected:
    T_Uc_ALU_ProfileAllg* m_ucProfil;
    T_ALU_ProfilMasseView* m_viewM;
    T_Pac_Model_ALU_ProfAllg* m_profil;
};

// The dimension fields accept every double: the validators check the format, ValidateData the bounds.
constexpr double kMasseMin = -1.7976931348623157e308;
constexpr double kMasseMax = 1.7976931348623157e308;
// Sizes of a cross-section (widths, thickness, developed girths in mm, the weight, the width of
// the insulation zone) are never negative, and one past ten metres is a typing error.
constexpr double kGroesseMin = 0.0;
constexpr double kGroesseMax = 9999.99;
