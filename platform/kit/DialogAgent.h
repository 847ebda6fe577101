#pragma once
#include "platform/kit/Agent.h"
#include <type_traits>
#include <utility>

// Makes an agent's view (agent, model, base[, extra...]) and controller (use case, model, view,
// agent[, extra...]) on the model of the registered use case Uc and installs them; each takes the
// extras where its constructor does. The view, or null without a model or when it was not built.
// Called from the named agent's own constructor: the view's place is found by its class name.
template <class Uc, class View, class Ctrl, class Agent, class... A> View* ALU_Installiere(Agent* pac, A&&... extra) {
    using M = T_ALU_ModelOf<Uc>;
    Uc* uc = TGetUcServer().Get<Uc>();
    M* model = uc ? uc->GetModel() : nullptr;
    if (!model) return nullptr;
    View* view = nullptr;
    if constexpr (std::is_constructible_v<View, Agent*, M*, T_WidgetContainer*, A&...>)
        view = new View(pac, model, pac->GetBaseWidgetForMyView(pac), extra...);
    else
        view = new View(pac, model, pac->GetBaseWidgetForMyView(pac));
    Ctrl* ctrl = nullptr;
    if constexpr (std::is_constructible_v<Ctrl, Uc*, M*, View*, Agent*, A&...>)
        ctrl = new Ctrl(uc, model, view, pac, extra...);
    else
        ctrl = new Ctrl(uc, model, view, pac);
    return pac->InstallViewAndCtrl(view, ctrl) ? view : nullptr;
}

// A dialog's agent that builds its view and controller in its own constructor, on a model it
// does not own: no child views, a stop from outside asks nothing, and it stops when it goes.
class T_ALU_DialogAgent : public T_Pac_Basis {
public:
    using T_Pac_Basis::GetPacBaseWidget;
    ~T_ALU_DialogAgent() override { T_Pac_Basis::Stop(); }
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }

protected:
    using T_Pac_Basis::T_Pac_Basis;
};

// The named dialog agent over it, declared in one line with what it is made with besides its
// run mode and parent; its constructor, which installs, is the area's.
//   PX_DIALOG_AGENT(T_Pac_X, const T_ID& id);
#define PX_DIALOG_AGENT(Name, ...)                                                           \
    class Name : public T_ALU_DialogAgent {                                                  \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent, __VA_ARGS__);                       \
    }
