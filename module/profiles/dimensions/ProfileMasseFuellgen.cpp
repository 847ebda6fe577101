/*
 * Shows and takes over the filling deductions of a profile, where the main-profile usages decide
 * which fields apply. Create wraps each binding with NurBei, so a field outside its usages
 * displays 0 and is locked. The table kFluegel feeds both the bindings and the picture choice on
 * focus. Refresh acts only after a reload message, since this tab has no list to keep current.
 */
#include "module/profiles/dimensions/ProfileMasseFuellgen.h"
#include "platform/core/UserManager.h"

namespace {
// The eight sash deductions (fields 20 to 27) with the picture each shows.
using M = T_Pac_Model_ALU_ProfAllg;
using MF = T_Velmar_ProfilMasse;
// One row ties a field to its picture and its accessors, so a new sash deduction needs a single
// entry here, and its id must lie in the range RegisterEvents listens to.
struct Abzug {
    int id;
    const wchar_t* bild;
    double (M::*get)() const;
    void (M::*set)(double);
    T_FieldOf<MF> feld;
};
// The picture numbers do not run parallel to the ids: field 20 shows FG_PEXUM5 and field 22
// FG_PEXUM1. They are therefore stored and not calculated.
const Abzug kFluegel[] = {
    {20, L"FG_PEXUM5", &M::GetAbzugFlgLOR_Aus<>, &M::SetAbzugFlgLOR_Aus<>, MF::F_AbzugFlgLOR_Aus},
    {21, L"FG_PEXUM6", &M::GetAbzugFlgU_Aus<>, &M::SetAbzugFlgU_Aus<>, MF::F_AbzugFlgU_Aus},
    {22, L"FG_PEXUM1", &M::GetAbzugStulp1_Aus<>, &M::SetAbzugStulp1_Aus<>, MF::F_AbzugStulp1_Aus},
    {23, L"FG_PEXUM2", &M::GetAbzugStulp2_Aus<>, &M::SetAbzugStulp2_Aus<>, MF::F_AbzugStulp2_Aus},
    {24, L"FG_PEXUM7", &M::GetAbzugFlgLOR_Inn<>, &M::SetAbzugFlgLOR_Inn<>, MF::F_AbzugFlgLOR_Inn},
    {25, L"FG_PEXUM8", &M::GetAbzugFlgU_Inn<>, &M::SetAbzugFlgU_Inn<>, MF::F_AbzugFlgU_Inn},
    {26, L"FG_PEXUM3", &M::GetAbzugStulp1_Inn<>, &M::SetAbzugStulp1_Inn<>, MF::F_AbzugStulp1_Inn},
    {27, L"FG_PEXUM4", &M::GetAbzugStulp2_Inn<>, &M::SetAbzugStulp2_Inn<>, MF::F_AbzugStulp2_Inn},
};

// A profile can have several usages at once, so Fluegel and Rahmen do not exclude each other; with
// both, every field of the tab is editable.
bool Fluegel(const M& m) { return m.IsHauptprofilFluegelEinleger() || m.IsHauptprofilFluegel1Profile() || m.IsHauptprofilFluegel2Profile(); }
bool Rahmen(const M& m) { return m.IsHauptprofilRahmenprofile() || m.IsHauptprofilEinleger() || m.IsHauptprofilKonterprofile(); }

// Where the usages do not apply, the field shows 0 (unchecked) and is read-only; the stored
// value stays as it is.
T_ALU_ProfilBindung NurBei(T_ALU_ProfilBindung b, bool (*gilt)(const M&)) {
    // The original getter is copied before it is replaced, because the new one calls it. With 12.5
    // stored and no matching usage, the field shows 0 while the model keeps 12.5. Only the getter
    // is wrapped, so keeping the stored value rests on the field being read-only.
    auto get = b.value.get;
    b.value.get = [=](M& m) { return gilt(m) ? get(m) : T_Value(0.0); };
    return b.ReadOnlyWhen([=](M& m) { return !gilt(m); });
}
bool FluegelOderRahmen(const M& m) { return Fluegel(m) || Rahmen(m); }
}  // namespace

bool T_Pac_Ctrl_ALU_ProfileMasseFuellgen::RejectData() {
    if (IsInValid()) return false;
    // Goes to ZeigeFelder directly, as this view's Refresh returns at once when no reload message
    // is pending.
    m_viewM->ZeigeFelder();
    return true;
}

T_Pac_View_ALU_ProfileMasseFuellgen::T_Pac_View_ALU_ProfileMasseFuellgen(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                                         T_WidgetContainer* base)
    : T_ALU_ProfilMasseView(pac, model, base) {}

bool T_Pac_View_ALU_ProfileMasseFuellgen::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_FUELLGEN")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    auto mass = [](int id, auto get, auto set, T_FieldOf<MF> feld) {
        return ALU_MassFeld(id, get, set, feld, T_TSTValidatorFactory::GetMass_DoubleValidator(kMasseMin, kMasseMax));
    };
    std::vector<T_ALU_ProfilBindung> table;
    for (const Abzug& a : kFluegel) table.push_back(NurBei(mass(a.id, a.get, a.set, a.feld), Fluegel));
    table.push_back(NurBei(mass(ID_ABZUG_BLD, &M::GetAbzugBld<>, &M::SetAbzugBld<>, MF::F_AbzugBld), Rahmen));
    // The three check fields apply to sash and frame usages alike, whereas the deductions above
    // belong to one group each.
    for (auto [id, value] : {std::pair{ID_EINSATZ, ALU_GetSet<MF>(&M::GetEinsatzfuellung<>, &M::SetEinsatzfuellung<>, MF::F_Einsatzfuellung)},
                             {ID_AUFSATZ1, ALU_GetSet<MF>(&M::GetAufsatzfuellung1<>, &M::SetAufsatzfuellung1<>, MF::F_Aufsatzfuellung1)},
                             {ID_AUFSATZ2, ALU_GetSet<MF>(&M::GetAufsatzfuellung2<>, &M::SetAufsatzfuellung2<>, MF::F_Aufsatzfuellung2)}})
        table.push_back(NurBei(ALU_Bind::Check<M>(id, value), FluegelOderRahmen));
    Binde(std::move(table));
    return true;
}

void T_Pac_View_ALU_ProfileMasseFuellgen::RegisterEvents() {
    for (int id = 20; id <= 28; ++id) Listen(Element(id), EVT_FOCUS, EVC_FOCUS, [this](T_Event& e) { OnEditGetFocus(e); });
}

// One viewer has its picture exchanged here, instead of switching between stacked viewers. An id
// that matches no case leaves the current picture in place.
void T_Pac_View_ALU_ProfileMasseFuellgen::OnEditGetFocus(T_Event& e) {
    T_PictureViewer* bild = GetBild();
    if (!bild) return;
    int id = SmallId(e);
    // This field has no row in kFluegel; without the reset, the picture of the field focused
    // before would stay.
    if (id == ID_ABZUG_BLD) {
        bild->SetPicture(T_LStringW());
        return;
    }
    for (const Abzug& a : kFluegel)
        if (a.id == id) bild->SetPicture(a.bild);
}

void T_Pac_View_ALU_ProfileMasseFuellgen::Refresh() {
    // Only a reload message redisplays; there is no list to refill.
    if (IsInValid() || !m_faellig) return;
    // The base still handles a covered tab, where the mark stays set, and resets the unsaved state
    // after the display.
    T_ALU_ProfilMasseView::Refresh();
}

void T_Pac_View_ALU_ProfileMasseFuellgen::ZeigeFelder() {
    if (IsInValid()) return;
    Bindungen()->Refresh();
}

void T_Pac_View_ALU_ProfileMasseFuellgen::UpdateModelData() {
    if (IsInValid()) return;
    Bindungen()->UpdateModelData();
}

void T_Pac_View_ALU_ProfileMasseFuellgen::SetFocusOnPacWidget() {
    // Field 20 takes the focus only under exclusive access, since the fields cannot be edited
    // otherwise.
    if (TGetProfUserManager().IsExclusiveAccess())
        if (T_Edit* e = Feld(20)) e->SetFocus();
}
