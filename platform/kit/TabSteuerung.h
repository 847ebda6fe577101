#pragma once
#include "platform/kit/Agent.h"
#include <utility>

// The controller of an editor's tab whose rows are written as the user changes them: every
// command is let through to the tab, confirm and cancel only check that it is valid, and a
// refresh reads the model again. The tab's view is at hand as m_tab.
template <class View, class M = T_Model_Basis, class Uc = T_Uc_Basis> class T_ALU_TabCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    T_ALU_TabCtrl(Uc* uc, M* model, View* view, T_Pac_Basis* pac) : T_ALU_Ctrl<M, Uc>(uc, model, view, pac), m_tab(view) {}
    bool PreDispatchCommand(int) override { return true; }
    bool SaveData() override { return !this->IsInValid(); }
    bool RejectData() override { return !this->IsInValid(); }
    bool RefreshData() override { return !this->IsInValid() && this->m_modell->ReloadData(); }

protected:
    View* m_tab;
};

// The agent of such a tab on the use case Uc: the named agent builds it from its constructor,
// with what its view takes more (the hosting editor's codes, its kind).
template <class Uc, class View, class Ctrl> class T_ALU_SeitenAgent : public T_ALU_Agent<Uc, View, Ctrl> {
public:
    T_ALU_SeitenAgent(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent<Uc, View, Ctrl>(runMode, parent) {}

protected:
    template <class... A> bool Baue(A&&... extra) { return this->Installiere(std::forward<A>(extra)...); }
};
