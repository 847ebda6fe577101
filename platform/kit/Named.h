#pragma once
#include "platform/kit/Agent.h"

// The named classes over a shared view, controller or agent, one line each. Each is a real class
// under its own name: panels, placements and class-name lookups find it, a debugger shows it.
//   PX_NAMED(T_Pac_Ctrl_X, T_ALU_SharedCtrl);                 takes the base's constructors
//   PX_NAMED_VIEW(T_Pac_View_X, T_ALU_SharedView, extra...);   (agent, model, base) + what the base takes more
//   PX_NAMED_CTRL(T_Pac_Ctrl_X, T_ALU_SharedCtrl, extra...);   (use case, model, view, agent) + what the base takes more
//   PX_NAMED_AGENT(T_Pac_X, Uc, View, Ctrl[, art...]);         installs when made, uninstalls when it goes
// A base that is a template with several arguments goes in last (PX_NAMED) or is named by an alias.
#define PX_NAMED(Name, ...)                                                                  \
    class Name : public __VA_ARGS__ {                                                        \
        PX_CLASS(Name)                                                                       \
        using PxBase = __VA_ARGS__;                                                          \
                                                                                             \
    public:                                                                                  \
        using PxBase::PxBase;                                                                \
    }

#define PX_NAMED_VIEW(Name, Base, ...)                                                       \
    class Name : public Base {                                                               \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        template <class Pac, class Model>                                                    \
        Name(Pac* pac, Model* model, T_WidgetContainer* base) : Base(pac, model, base, __VA_ARGS__) {} \
    }

#define PX_NAMED_CTRL(Name, Base, ...)                                                       \
    class Name : public Base {                                                               \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        template <class Uc, class Model, class View>                                         \
        Name(Uc* uc, Model* model, View* view, T_Pac_Basis* pac) : Base(uc, model, view, pac, __VA_ARGS__) {} \
    }

#define PX_NAMED_AGENT(Name, ...)                                                            \
    class Name : public T_ALU_Agent<__VA_ARGS__> {                                           \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent<__VA_ARGS__>(runMode, parent) { \
            this->Installiere();                                                             \
        }                                                                                    \
        ~Name() override { this->InstallViewAndCtrl(nullptr, nullptr); }                     \
    }
