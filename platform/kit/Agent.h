#pragma once
#include "platform/framework/Component.h"
#include "platform/framework/UseCase.h"
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// What an agent does besides installing its view and controller.
namespace ALU_Agent {
enum : unsigned {
    Befehle = 1,   // the view registers commands of its own
    Menue = 2,     // then its menu and tool bar
    StopLeer = 4,  // stopping keeps no user data and asks the controller nothing
    // A dialog on a shared model: a view and controller that do not install are dropped, and
    // the agent stops when it goes (its view keeps its user data, as a closed dialog does).
    Dialog = 8,
};
}

// The generic list commands (new 50041, delete 50040, edit 50042, copy 50043) and the
// component's own ids they stand for; 0: the component has none for it.
struct T_ALU_GenericIds {
    enum { LOESCHEN = 50040, NEU = 50041, BEARBEITEN = 50042, KOPIEREN = 50043 };
    int neu = 0, loeschen = 0, bearbeiten = 0, kopieren = 0;
    // The own id of a generic one; 0 for any other id.
    int Target(int id) const {
        switch (id) {
        case NEU: return neu;
        case LOESCHEN: return loeschen;
        case BEARBEITEN: return bearbeiten;
        case KOPIEREN: return kopieren;
        default: return 0;
        }
    }
    // Sends the own command of a generic id as a menu entry would; false for any other id.
    bool HandOn(int id) const;
};

// A list's hand-over to the editor of its detail page: the chosen row's short name (none: the list
// is empty, which "520" through model answers) is opened; merken makes it the current short name
// first, where the opener does not name it itself.
void ALU_BearbeitenAktualisieren(T_Model_Basis& model, const std::optional<T_LStringW>& kurzbez, bool merken,
                                 const std::function<void()>& oeffnen);

// The agent of every component: its use case, view and controller are what tell one from another.
// The view is made (agent, model, base, extra...), the controller (use case, model, view, agent)
// with the extras where it takes them. Agent: the named agent the view and controller are given,
// where that is not T_Pac_Basis.
template <class Uc> using T_ALU_ModelOf = std::remove_pointer_t<decltype(std::declval<Uc&>().GetModel())>;

// The model of the registered use case Uc; null while none is registered.
template <class Uc> T_ALU_ModelOf<Uc>* ALU_Modell() {
    Uc* uc = TGetUcServer().Get<Uc>();
    return uc ? uc->GetModel() : nullptr;
}

template <class Uc, class View, class Ctrl, unsigned art = ALU_Agent::Menue | ALU_Agent::StopLeer, class Agent = T_Pac_Basis,
          class M = T_ALU_ModelOf<Uc>>
class T_ALU_Agent : public T_Pac_Basis {
public:
    using T_Uc = Uc;
    using T_Model = M;
    using T_Pac_Basis::GetPacBaseWidget;
    ~T_ALU_Agent() override {
        if constexpr ((art & ALU_Agent::Dialog) != 0) T_Pac_Basis::Stop();
    }
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override {
        if constexpr ((art & ALU_Agent::StopLeer) != 0) return true;
        else return T_Pac_Basis::Stop();
    }
    // Null unless view and controller were installed.
    View* GetView() const { return m_installiert ? dynamic_cast<View*>(m_view.get()) : nullptr; }
    Ctrl* GetCtrl() const { return m_installiert ? dynamic_cast<Ctrl*>(m_ctrl.get()) : nullptr; }
    bool IstInstalliert() const { return m_installiert; }

protected:
    using T_Pac_Basis::T_Pac_Basis;
    static Uc* UseCase() { return TGetUcServer().Get<Uc>(); }
    static T_Model* Modell() {
        Uc* uc = UseCase();
        return uc ? static_cast<T_Model*>(uc->GetModel()) : nullptr;
    }
    // Called by the named agent's own constructor: its view's place is found by its class
    // name, which the agent has only from then on.
    template <class... A> bool Installiere(A&&... extra) {
        Uc* uc = UseCase();
        return InstalliereAuf(uc, Modell(), std::forward<A>(extra)...);
    }
    // The same on a model the caller gives.
    template <class... A> bool InstalliereAuf(Uc* uc, T_Model* model, A&&... extra) {
        if (!model) return false;
        Agent* agent = static_cast<Agent*>(static_cast<T_Pac_Basis*>(this));
        View* view = nullptr;
        Ctrl* ctrl = nullptr;
        if constexpr (std::is_constructible_v<Ctrl, Uc*, T_Model*, View*, Agent*, A&...>) {
            view = new View(agent, model, GetBaseWidgetForMyView(this), extra...);
            ctrl = new Ctrl(uc, model, view, agent, extra...);
        } else {
            view = new View(agent, model, GetBaseWidgetForMyView(this), std::forward<A>(extra)...);
            ctrl = new Ctrl(uc, model, view, agent);
        }
        m_installiert = InstallViewAndCtrl(view, ctrl);
        if (!m_installiert) {
            if constexpr ((art & ALU_Agent::Dialog) != 0) {
                m_view.reset();
                m_ctrl.reset();
            }
            return false;
        }
        if constexpr ((art & ALU_Agent::Befehle) != 0) view->CreatePacCommands();
        if constexpr ((art & ALU_Agent::Menue) != 0) view->CreateMenuAndToolBar();
        return true;
    }

private:
    bool m_installiert = false;
};

// The controller every component starts from: no commands but the generic ids it hands on, and
// it is invalid without its use case or view.
template <class M, class Uc = T_Uc_Basis> class T_ALU_Ctrl : public T_Ctrl_Basis {
public:
    T_ALU_Ctrl(Uc* uc, M* model, T_View_Basis* view, T_Pac_Basis* pac) : T_Ctrl_Basis(uc, model, view, pac), m_modell(model) {}
    void DispatchCommand(int id, bool& handled, bool) override { handled = HandOnGeneric(id); }
    bool IsInValid() const { return !m_uc || !m_view; }

protected:
    // The component's own ids of the generic commands; none by default.
    virtual T_ALU_GenericIds GenericIds() const { return {}; }
    // A generic id is sent again as the component's own; true when it was.
    bool HandOnGeneric(int id) const { return GenericIds().HandOn(id); }
    M* m_modell;
};


// A controller on a shared model: cancel restores the model, a refresh reads it again.
template <class M, class Uc = T_Uc_Basis> class T_ALU_ModelCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    using T_ALU_Ctrl<M, Uc>::T_ALU_Ctrl;
    bool RejectData() override {
        if (this->IsInValid()) return false;
        this->m_modell->RefreshData();
        return true;
    }
    bool RefreshData() override { return !this->IsInValid() && this->m_modell->ReloadData(); }
};
