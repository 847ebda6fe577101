#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/Component.h"
#include "platform/framework/UseCase.h"
#include <type_traits>

// What a tab agent does besides installing its page.
namespace ALU_Tab {
enum : unsigned {
    Befehle = 1,   // the view registers commands of its own
    Menue = 2,     // then its menu and tool bar
    StopLeer = 4,  // stopping the tab keeps no user data and asks the controller nothing
};
}

// The agent of a tab or dialog on the profile use case's model: its view, its controller and
// what it does after the installation are all that tell one from another. Agent: what view and
// controller take as their agent, where that is the named agent itself.
template <class View, class Ctrl, unsigned art = ALU_Tab::Menue | ALU_Tab::StopLeer, class Agent = T_Pac_Basis>
class T_ALU_TabAgent : public T_Pac_Basis {
public:
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override {
        if constexpr ((art & ALU_Tab::StopLeer) != 0) return true;
        else return T_Pac_Basis::Stop();
    }
    // Null unless the page was installed.
    View* GetView() const { return m_installiert ? dynamic_cast<View*>(m_view.get()) : nullptr; }
    Ctrl* GetCtrl() const { return m_installiert ? dynamic_cast<Ctrl*>(m_ctrl.get()) : nullptr; }

protected:
    using T_Pac_Basis::T_Pac_Basis;
    using T_Uc = T_Uc_ALU_ProfileAllg;
    using T_Model = T_Pac_Model_ALU_ProfAllg;
    static T_Uc* ProfilUc() { return TGetUcServer().Get<T_Uc>(L"T_Uc_ALU_ProfileAllg"); }
    static T_Model* ProfilModell() {
        T_Uc* uc = ProfilUc();
        return uc ? uc->GetModel() : nullptr;
    }
    // Called by the tab's own constructor: its page is found by its class name, which the agent
    // has only from then on. The view gets the extra arguments, the controller too when it has a
    // constructor for them.
    template <class... A> bool Installiere(const A&... extra) {
        T_Uc* uc = ProfilUc();
        return InstalliereAuf(uc, uc ? uc->GetModel() : nullptr, extra...);
    }
    // The same on a model the caller gives.
    template <class... A> bool InstalliereAuf(T_Uc* uc, T_Model* model, const A&... extra) {
        if (!model) return false;
        // Called from the named agent's constructor body: it is an Agent already.
        Agent* agent = static_cast<Agent*>(static_cast<T_Pac_Basis*>(this));
        auto* view = new View(agent, model, GetBaseWidgetForMyView(this), extra...);
        Ctrl* ctrl = nullptr;
        if constexpr (std::is_constructible_v<Ctrl, T_Uc*, T_Model*, View*, Agent*, const A&...>)
            ctrl = new Ctrl(uc, model, view, agent, extra...);
        else
            ctrl = new Ctrl(uc, model, view, agent);
        m_installiert = InstallViewAndCtrl(view, ctrl);
        if (!m_installiert) return false;
        if constexpr ((art & ALU_Tab::Befehle) != 0) view->CreatePacCommands();
        if constexpr ((art & ALU_Tab::Menue) != 0) view->CreateMenuAndToolBar();
        return true;
    }

private:
    bool m_installiert = false;
};
