#pragma once
#include "platform/kit/Agent.h"

// An agent whose view and controller go when it goes, while it is still the agent they know (a
// dialog that edits a model it does not own, a named agent of one line).
template <class Uc, class View, class Ctrl, unsigned art = ALU_Agent::Menue | ALU_Agent::StopLeer>
class T_ALU_EigenAgent : public T_ALU_Agent<Uc, View, Ctrl, art> {
public:
    ~T_ALU_EigenAgent() override { this->InstallViewAndCtrl(nullptr, nullptr); }

protected:
    // Called by the named agent's constructor, which installs: its view's place is found by its
    // class name.
    T_ALU_EigenAgent(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent<Uc, View, Ctrl, art>(runMode, parent) {}
};

// The named classes over a shared view, controller or agent, one line each. Each is a real class
// under its own name: panels, placements and class-name lookups find it, a debugger shows it.
//   PX_NAMED(T_Pac_Ctrl_X, T_ALU_SharedCtrl);                 takes the base's constructors
//   PX_NAMED_VIEW(T_Pac_View_X, T_ALU_SharedView, extra...);   (agent, model, base) + what the base takes more
//   PX_NAMED_CTRL(T_Pac_Ctrl_X, T_ALU_SharedCtrl, extra...);   (use case, model, view, agent) + what the base takes more
//   PX_NAMED_AGENT(T_Pac_X, Uc, View, Ctrl[, art...]);         installs when made, uninstalls when it goes
// (on T_ALU_EigenAgent, as every agent form below that uninstalls)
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
    class Name : public T_ALU_EigenAgent<__VA_ARGS__> {                                      \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_EigenAgent<__VA_ARGS__>(runMode, parent) { \
            this->Installiere();                                                             \
        }                                                                                    \
    }

// What the agent forms below share: the constructor that installs, and the short name of the
// system in work.
#define PX_NAMED_INSTALLIERT(Name, ...)                                                      \
    Name(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent<__VA_ARGS__>(runMode, parent) { this->Installiere(); }
#define PX_NAMED_KURZBEZEICHNUNG                                                             \
    T_LStringW GebeKurzbezeichnung() const {                                                 \
        auto* m = this->Modell();                                                            \
        return m ? m->GetKurzbezeichnung_Allg() : T_LStringW();                              \
    }

// A page's agent that installs when made; its view stays with the editor when the agent goes.
//   PX_NAMED_PAGE(T_Pac_X, Uc, View, Ctrl[, art...]);
#define PX_NAMED_PAGE(Name, ...)                                                             \
    class Name : public T_ALU_Agent<__VA_ARGS__> {                                           \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        PX_NAMED_INSTALLIERT(Name, __VA_ARGS__)                                              \
    }

// An editor tab's agent: a page that tells the short name of the system in work.
//   PX_NAMED_TAB(T_Pac_X, Uc, View, Ctrl[, art...]);
#define PX_NAMED_TAB(Name, ...)                                                              \
    class Name : public T_ALU_Agent<__VA_ARGS__> {                                           \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        PX_NAMED_INSTALLIERT(Name, __VA_ARGS__)                                              \
        PX_NAMED_KURZBEZEICHNUNG                                                             \
    }

// A dialog's agent made with what its view (and controller) take more: installs when made and
// uninstalls when it goes; the second form also tells the short name of the system in work.
//   PX_NAMED_OWN_DIALOG(T_Pac_X, Uc, View, Ctrl[, art...]);   made (runMode, parent, extra...); declares View, Ctrl
//   PX_NAMED_DIALOG(T_Pac_X, Uc, View, Ctrl[, art...]);       the same, with GebeKurzbezeichnung()
#define PX_NAMED_DIALOG_MIT(Name, ...)                                                       \
    template <class... A>                                                                    \
    Name(T_PacRunMode* runMode, T_Pac_Basis* parent, A&&... extra) : T_ALU_EigenAgent<__VA_ARGS__>(runMode, parent) { \
        this->Installiere(std::forward<A>(extra)...);                                        \
    }
#define PX_NAMED_OWN_DIALOG(Name, ...)                                                       \
    PX_NAMED_DECLARES(__VA_ARGS__);                                                          \
    class Name : public T_ALU_EigenAgent<__VA_ARGS__> {                                      \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        PX_NAMED_DIALOG_MIT(Name, __VA_ARGS__)                                               \
    }
#define PX_NAMED_DIALOG(Name, ...)                                                           \
    class Name : public T_ALU_EigenAgent<__VA_ARGS__> {                                      \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        PX_NAMED_DIALOG_MIT(Name, __VA_ARGS__)                                               \
        PX_NAMED_KURZBEZEICHNUNG                                                             \
    }

// A dialog over the use case and model its caller gives (a working copy the caller writes): it
// stops when it goes, and a stop from outside asks nothing.
//   PX_NAMED_SUBDIALOG(T_Pac_X, View, Ctrl, art);              made (runMode, parent, uc, model, extra...)
#define PX_NAMED_SUBDIALOG(Name, View, Ctrl, art)                                            \
    class Name : public T_ALU_Agent<T_Uc_Basis, View, Ctrl, art, T_Pac_Basis, T_Model_Basis> { \
        PX_CLASS(Name)                                                                       \
        using PxBase = T_ALU_Agent<T_Uc_Basis, View, Ctrl, art, T_Pac_Basis, T_Model_Basis>; \
                                                                                             \
    public:                                                                                  \
        template <class... A>                                                                \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_Basis* uc, T_Model_Basis* model, A&&... extra) \
            : PxBase(runMode, parent) {                                                      \
            this->InstalliereAuf(uc, model, std::forward<A>(extra)...);                      \
        }                                                                                    \
        ~Name() override { T_Pac_Basis::Stop(); }                                            \
        bool Stop() override { return true; }                                                \
    }

// A system editor's or explorer's agent over the kit's (T_ALU_SystemEditor, T_ALU_SystemExplorer):
// it installs its view and controller on the use case and model its area's namespace gives, with
// the rows of its kind, Art(), which the area defines.
//   PX_NAMED_SYSTEM(T_Pac_X, T_ALU_SystemEditor, View, Ctrl, Ns);   Ns::UseCase(), Ns::Modell()
#define PX_NAMED_SYSTEM(Name, Base, View, Ctrl, Ns)                                          \
    class Name : public Base {                                                               \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent) : Base(runMode, parent) {           \
            Installiere<View, Ctrl>(Ns::UseCase(), Ns::Modell(), Art());                     \
        }                                                                                    \
        static const Base##Art& Art();                                                       \
    }

// A system editor and its explorer list, named: the view (and the editor's controller) over the
// kit's, and the agent as above; the explorer's controller is named before, with its kind's names.
//   PX_NAMED_SYSTEM_EDITOR(T_Pac_X, T_Pac_View_X, T_Pac_Ctrl_X, Ns);
//   PX_NAMED_SYSTEM_EXPLORER(T_Pac_XDetail, T_Pac_View_XDetail, T_Pac_Ctrl_XDetail, Ns);
#define PX_NAMED_SYSTEM_EDITOR(Name, View, Ctrl, Ns)                                         \
    PX_NAMED(View, T_ALU_SystemEditorView);                                                  \
    PX_NAMED(Ctrl, T_ALU_SystemEditorCtrl);                                                  \
    PX_NAMED_SYSTEM(Name, T_ALU_SystemEditor, View, Ctrl, Ns)
#define PX_NAMED_SYSTEM_EXPLORER(Name, View, Ctrl, Ns)                                       \
    PX_NAMED(View, T_ALU_SystemExplorerView);                                                \
    PX_NAMED_SYSTEM(Name, T_ALU_SystemExplorer, View, Ctrl, Ns)

// A named agent over a kit base that builds its view and controller by Baue(), called from the
// named constructor (the class name places the view).
//   PX_NAMED_BUILT(T_Pac_X, Base...);                              made (runMode, parent)
#define PX_NAMED_BUILT(Name, ...)                                                            \
    class Name : public __VA_ARGS__ {                                                        \
        PX_CLASS(Name)                                                                       \
        using PxBase = __VA_ARGS__;                                                          \
                                                                                             \
    public:                                                                                  \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent) : PxBase(runMode, parent) { this->Baue(); } \
    }

// An explorer's controller whose list commands carry the names of its kind.
//   PX_NAMED_EXPLORER_CTRL(T_Pac_Ctrl_X, NeuName, BearbeitenName, LoeschenName);
#define PX_NAMED_EXPLORER_CTRL(Name, neu, bearbeiten, loeschen)                              \
    class Name : public T_ALU_SystemExplorerCtrl {                                           \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        using T_ALU_SystemExplorerCtrl::T_ALU_SystemExplorerCtrl;                            \
        void neu() { Neu(); }                                                                \
        void bearbeiten() { Bearbeiten(); }                                                  \
        void loeschen() { Loeschen(); }                                                      \
    }

// The view and controller classes an agent form is named with, declared by the form, so that the
// agent can stand before them.
#define PX_NAMED_DECLARES(Uc, View, Ctrl, ...) \
    class View;                                \
    class Ctrl

// What a system area's namespace gives, declared in one line inside it: the use case and model
// its editor works on (those PX_NAMED_SYSTEM calls), the create dialog on a group and the save-as
// of the system the use case names, each giving the new short name, empty when none was made.
//   namespace ALU_X { PX_SYSTEM_STEPS(T_Uc_X, T_Pac_Model_X); ... }
#define PX_SYSTEM_STEPS(Uc, Model)                                                           \
    Uc* UseCase();                                                                           \
    Model* Modell();                                                                         \
    T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe);      \
    T_LStringW Kopieren(T_PacRunMode* runMode, T_Pac_Basis* parent)

// A controller on the shared model under its name, with the steps the area defines.
//   PX_NAMED_MODEL_CTRL(T_Pac_Ctrl_X, Model, Uc, hooks...);
#define PX_NAMED_MODEL_CTRL(Name, Model, Uc, ...)                                            \
    class Name : public T_ALU_ModelCtrl<Model, Uc> {                                         \
        PX_CLASS(Name)                                                                       \
    public:                                                                                  \
        using T_ALU_ModelCtrl<Model, Uc>::T_ALU_ModelCtrl;                                   \
        PX_HOOKS(__VA_ARGS__)                                                                \
    }

// A system's general tab under its names: the view over the area's general view (the tab, not
// the create dialog), its controller as above and the page.
//   PX_NAMED_ALLG_TAB(T_Pac_X, T_Pac_View_X, T_Pac_Ctrl_X, AllgView, Model, Uc, hooks...);
#define PX_NAMED_ALLG_TAB(Name, View, Ctrl, AllgView, Model, Uc, ...)                        \
    PX_NAMED_VIEW(View, AllgView, false);                                                    \
    PX_NAMED_MODEL_CTRL(Ctrl, Model, Uc, __VA_ARGS__);                                       \
    PX_NAMED_PAGE(Name, Uc, View, Ctrl)

// The agent of a system's create dialog: a model of its own on the shared use case, set to the
// group the new system goes into; view and controller go before the model. The named agent's
// constructor calls Oeffne (its view's place is found by its class name).
template <class Uc, class View, class Ctrl, class Model> class T_ALU_AnlegenAgent : public T_ALU_Agent<Uc, View, Ctrl, 0> {
    using PxBase = T_ALU_Agent<Uc, View, Ctrl, 0>;

public:
    ~T_ALU_AnlegenAgent() override { this->InstallViewAndCtrl(nullptr, nullptr); }
    T_LStringW GebeKurzbezeichnung() const { return m_modell ? m_modell->GetKurzbezeichnung_Allg() : T_LStringW(); }
    // Told by the controller once the new system is written (an agent that puts back what the
    // dialog changed asks it when it goes).
    void SetzeGespeichert() { m_gespeichert = true; }

protected:
    using PxBase::PxBase;
    void Oeffne(Uc* uc, const T_ID& gruppe) {
        m_modell = std::make_unique<Model>(this, uc);
        uc->SetzeIDProfilgruppe(gruppe);
        m_modell->Init();
        this->InstalliereAuf(uc, m_modell.get());
    }
    std::unique_ptr<Model> m_modell;
    bool m_gespeichert = false;
};

// A dialog or an editor tab named whole over a shared view (made with what it takes more) and a
// shared controller: the three named classes in one line. The dialog's agent is PX_NAMED_AGENT's
// (art 0), the tab's PX_NAMED_TAB's.
//   PX_NAMED_SHARED_DIALOG(T_Pac_X, Uc, T_Pac_View_X, T_ALU_SharedView, T_Pac_Ctrl_X, T_ALU_SharedCtrl, extra...);
//   PX_NAMED_SHARED_TAB(T_Pac_X, Uc, T_Pac_View_X, T_ALU_SharedView, T_Pac_Ctrl_X, T_ALU_SharedCtrl, extra...);
#define PX_NAMED_SHARED_DIALOG(Name, Uc, View, ViewBase, Ctrl, CtrlBase, ...)                 \
    PX_NAMED_VIEW(View, ViewBase, __VA_ARGS__);                                              \
    PX_NAMED(Ctrl, CtrlBase);                                                                \
    PX_NAMED_AGENT(Name, Uc, View, Ctrl, 0)
#define PX_NAMED_SHARED_TAB(Name, Uc, View, ViewBase, Ctrl, CtrlBase, ...)                    \
    PX_NAMED_VIEW(View, ViewBase, __VA_ARGS__);                                              \
    PX_NAMED(Ctrl, CtrlBase);                                                                \
    PX_NAMED_TAB(Name, Uc, View, Ctrl)

// A named agent of one of the forms above written before its view and controller, which it
// declares: PX_NAMED_FIRST(PX_NAMED_AGENT, T_Pac_X, Uc, T_Pac_View_X, T_Pac_Ctrl_X[, art...]);
#define PX_NAMED_FIRST(Form, Name, Uc, View, Ctrl, ...)                                       \
    PX_NAMED_DECLARES(Uc, View, Ctrl);                                                       \
    Form(Name, Uc, View, Ctrl __VA_OPT__(, ) __VA_ARGS__)

// Numbered handlers of a row of like buttons, each handing its number (from 0) to one operation,
// in one line: PX_SLOTS(OnButtonSelectVerbindung, OnEckvbLU0, OnEckvbLU1, ...) declares
// void OnEckvbLU0() { OnButtonSelectVerbindung(0); }, void OnEckvbLU1() { ...(1); } and so on.
#define PX_SLOTS(Target, ...) __VA_OPT__(PX_HOOKS_WEITER(PX_SLOTS_EIN(Target, 0, __VA_ARGS__)))
#define PX_SLOTS_EIN(Target, n, Name, ...)                                                   \
    void Name() { Target(n); }                                                               \
    __VA_OPT__(PX_SLOTS_NOCHMAL PX_HOOKS_KLAMMERN(Target, n + 1, __VA_ARGS__))
#define PX_SLOTS_NOCHMAL() PX_SLOTS_EIN
