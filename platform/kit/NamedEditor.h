#pragma once
#include "platform/kit/ListPage.h"
#include "platform/kit/Named.h"
#include "platform/widgets/Modal.h"

// The named pieces of a record editor and its list page, beside the ones in Named.h.
//   PX_NAMED_LIST_PAGE(T_Pac_X, T_Pac_View_X, T_Pac_Ctrl_X, ArtFn, CreateFn);
//       a list page of the kit under its names: its art and its maker are defined by the area
//   PX_NAMED_EDITOR(T_Pac_X, Uc, View, Ctrl, art);
//       a record editor of a profile group: (profile group, record, neu) on T_ALU_GruppenEditor;
//       it declares View and Ctrl
#define PX_NAMED_LIST_PAGE(Agent, View, Ctrl, Art, Create)                                  \
    const T_ALU_ListPageArt& Art();                                                          \
    T_Pac_Basis* Create(T_PacRunMode* runMode, T_Pac_Basis* parent);                         \
    using Agent = T_ALU_ListPageOf<&Art>;                                                    \
    using View = T_ALU_ListPageView;                                                         \
    using Ctrl = T_ALU_ListPageCtrl

#define PX_NAMED_EDITOR(Name, ...)                                                           \
    PX_NAMED_DECLARES(__VA_ARGS__);                                                          \
    class Name : public T_ALU_GruppenEditor<__VA_ARGS__> {                                   \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& id, bool neu) \
            : T_ALU_GruppenEditor<__VA_ARGS__>(runMode, parent) {                            \
            this->Oeffne(profilgruppe, id, neu);                                             \
        }                                                                                    \
    }

// The editor of one record of a profile group: created (no record, neu) or edited; the record's
// short name once the dialog ends. The view is made with the profile group and the record.
template <class Uc, class View, class Ctrl, unsigned art = ALU_Agent::Befehle | ALU_Agent::Menue>
class T_ALU_GruppenEditor : public T_ALU_EigenAgent<Uc, View, Ctrl, art> {
    using Basis = T_ALU_EigenAgent<Uc, View, Ctrl, art>;

public:
    // Callers spell it both ways; the models too.
    T_LStringW GetKurzbezeichnung() const {
        auto* m = Basis::Modell();
        if (!m) return T_LStringW();
        if constexpr (requires { m->GetKurzbezeichnung(); }) return m->GetKurzbezeichnung();
        else return m->GetKurzBezeichnung();
    }
    T_LStringW GetKurzBezeichnung() const { return GetKurzbezeichnung(); }

protected:
    T_ALU_GruppenEditor(T_PacRunMode* runMode, T_Pac_Basis* parent) : Basis(runMode, parent) {}
    void Oeffne(const T_ID& profilgruppe, const T_ID& id, bool neu) {
        if (auto* m = Basis::Modell()) m->SetNeuAnlegen(neu);
        this->Installiere(profilgruppe, id);
    }
};

// A controller that reaches its own view by the view's type.
template <class M, class View, class Uc = T_Uc_Basis> class T_ALU_SichtCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    T_ALU_SichtCtrl(Uc* uc, M* m, View* v, T_Pac_Basis* pac) : T_ALU_Ctrl<M, Uc>(uc, m, v, pac), m_sicht(v) {}

protected:
    // A record editor's check or write: false, with the model's errors shown under the caption
    // key, when the model refused it.
    bool Gemeldet(bool ok, const wchar_t* titel) const {
        if (!ok) ShowErrors(this->m_modell->GetErrors(), titel, T_MessageBox::Information);
        return ok;
    }
    // Cancel: the model reads its record again.
    bool Verworfen() {
        if (this->IsInValid()) return false;
        this->m_modell->RefreshData();
        return true;
    }
    View* m_sicht;
};

// The controller of a dialog that writes nothing itself: each step holds while it is valid.
template <class M, class Uc = T_Uc_Basis> class T_ALU_LeerCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    using T_ALU_Ctrl<M, Uc>::T_ALU_Ctrl;
    bool ValidateData() override { return !this->IsInValid(); }
    bool SaveData() override { return !this->IsInValid(); }
    bool RejectData() override { return !this->IsInValid(); }
    bool RefreshData() override { return !this->IsInValid(); }
};

// The controller of a dialog over one entry of the record being edited, a working copy its view
// holds (element): a save commits the copy into the record's list; a cancel or a refresh leaves
// the list as it is.
template <class M, class View, auto element> class T_ALU_EntwurfCtrl : public T_ALU_SichtCtrl<M, View> {
public:
    using T_ALU_SichtCtrl<M, View>::T_ALU_SichtCtrl;
    bool SaveData() override { return !this->IsInValid() && (this->m_sicht->*element)().Commit() != nullptr; }
    bool RejectData() override { return !this->IsInValid(); }
    bool RefreshData() override { return !this->IsInValid(); }
};
