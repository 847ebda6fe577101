#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/Agent.h"

namespace ALU_Tab = ALU_Agent;

// The agent of a tab or dialog on the profile use case's model.
template <class View, class Ctrl, unsigned art = ALU_Tab::Menue | ALU_Tab::StopLeer, class Agent = T_Pac_Basis>
class T_ALU_TabAgent : public T_ALU_Agent<T_Uc_ALU_ProfileAllg, View, Ctrl, art, Agent> {
    using Base = T_ALU_Agent<T_Uc_ALU_ProfileAllg, View, Ctrl, art, Agent>;

protected:
    using Base::Base;
    static T_Uc_ALU_ProfileAllg* ProfilUc() { return Base::UseCase(); }
    static T_Pac_Model_ALU_ProfAllg* ProfilModell() { return Base::Modell(); }
};

// A named tab agent over it that installs when made, in one line:
//   PX_PROFIL_TAB(T_Pac_ALU_X, T_Pac_View_ALU_X, T_Pac_Ctrl_ALU_X[, art]);
#define PX_PROFIL_TAB(Name, ...)                                                             \
    class Name : public T_ALU_TabAgent<__VA_ARGS__> {                                        \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_TabAgent<__VA_ARGS__>(runMode, parent) { Installiere(); } \
    }
