/*
 * Declares the dialog that creates or edits one Uf profile combination, as an agent, a view and a
 * controller shared by the kinds 0-9. What differs between the kinds is data: the view holds a
 * reference to the kind's ALU_UfKombi::Art row instead of having a subclass per kind.
 * ALU_UfKombiEditor supplies the agent for a kind number; the caller starts it and afterwards
 * reads GetCurrrentItemID to reselect the item in its list. List commands pass from the controller
 * to the view as command numbers, which the view maps to a slot, the index of a list in m_listen.
 */
#pragma once
#include "module/thermal/UfKombiArten.h"
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"
#include <array>
#include <memory>

// The one editor of a Uf profile combination, given its kind's row: short name, designation, Uf
// value, glass thickness, the kind's glazing-code and seal-system boxes and its profile lists,
// each with its menu and delete buttons and a context menu of any, none, choose and delete.
class T_ALU_UfKombiCtrl;

// Holds the widgets and what depends on the kind's layout. Methods with a befehl parameter find
// their list through the command, so the controller needs no widget pointer for them; the Fuege
// helpers are given the list itself.
class T_ALU_UfKombiView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_UfKombiView)
public:
    // The kind must have a row, because m_art is a reference and has to be bound at construction.
    // The list page passes isNew true with an empty T_ID for a new combination, and isNew false
    // with the selected row's id for an existing one.
    T_ALU_UfKombiView(T_Pac_Basis* pac, T_Pac_Model_ALU_UfProfilkombination* model, T_WidgetContainer* base, const int& kind,
                      const bool& isNew, const T_ID& id);
    // CreateMenuAndToolBar below only forwards to CreateContextMenu, so the menus are built in one
    // place whichever of the two names is called.
    PX_HOOKS(Create, CreatePacCommands, CreateContextMenu)
    void CreateMenuAndToolBar() override { CreateContextMenu(); }
    PX_HOOKS(InitEnumData, Refresh, UpdateModelData, LoadUserData, SaveUserData, SetFocusOnPacWidget, UpdateCommand)

    // The list commands the controller hands on; a command of no list of the kind does nothing.
    void SetBeliebig(const int& befehl);
    void SetOhne(const int& befehl);
    void SetzeProfil(const T_LStringW& profil, const T_LStringW& variante, const T_LStringW& text, const int& befehl);
    // The data of the selected rows of the list whose command it is; false for no list's.
    bool GibSelektItemIDs(int befehl, T_UfProfilkombination_ListItemDataListe& out);
    // The entry is named by its data and not by a row index, so entries gathered earlier with
    // GibSelektItemIDs do not depend on indices that shift as rows are removed.
    void EntferneItem(int befehl, const T_UfProfilkombination_ListItemData& item);
    // Opens the context menu of the list whose menu command it is.
    bool OeffneMenue(int befehl);

    void FuegeBeliebigHinzu(T_ListView* liste);
    void FuegeOhneHinzu(T_ListView* liste);
    void FuegeVarianteHinzu(T_Velmar_UfProfilkombinationProfileListe* modell, T_ListView* liste);
    // Names the variant by group id and the texts of profile and variant, where FuegeVarianteHinzu
    // works from a model list.
    void FuegeVarianteNachKurzbezHinzu(const T_ID& gruppe, const T_LStringW& profil, const T_LStringW& variante, const T_LStringW& text,
                                       T_ListView* liste);
    // Refills the model's list from the rows and appends each row's token and "|" to such; the
    // last row's share of the order score (0 for an empty list).
    int ErzeugeSuchString(T_Velmar_UfProfilkombinationProfileListe* modell, T_ListView* liste, T_LStringW& such, const int& gewicht);

    // A reference cannot be rebound, so the row stays the same for the life of the view; another
    // kind needs another editor.
    const ALU_UfKombi::Art& Art() const { return m_art; }
    // The range check also covers a missing slot: -1 converted to size_t becomes the largest
    // value, fails the comparison and gives nullptr. Callers have to expect null for a slot beyond
    // the kind's lists.
    T_ListView* Liste(size_t slot) const { return slot < m_listen.size() ? m_listen[slot] : nullptr; }
    // Read from the row and not from the constructor argument, so the number and the layout cannot
    // disagree.
    int GetKind() const { return m_art.kennung; }

private:
    // The slot of a list command (any, none, choose, delete or menu); -1 for none.
    int SlotVon(int befehl) const;
    T_ListView* ListeVon(int befehl) const;
    // Selects the box row carrying the code; false (nothing selected) when no row does.
    static bool WaehleCode(T_ComboBox* box, int64_t code);

    T_Pac_Model_ALU_UfProfilkombination* m_modell;
    // Refers to the row without copying it, so the row must outlive the view.
    const ALU_UfKombi::Art& m_art;
    // Kept by value, like m_id: the constructor takes both by const reference, and a caller may
    // pass temporaries such as the T_ID() used for a new combination.
    bool m_neu;
    T_ID m_id;
    // Indexed by slot, in step with the slots of the kind's row; the number of lists therefore
    // varies with the kind.
    std::vector<T_ListView*> m_listen;
    // The three boxes start as null. A kind's row may lack any of them, which the list page
    // recognises by a box number of 0, so test the pointer before using it.
    T_ComboBox* m_aussen = nullptr;
    T_ComboBox* m_innen = nullptr;
    T_ComboBox* m_dichtung = nullptr;
    bool m_geladen = false;
};

// Turns commands into calls on the view and decides through ValidateData and SaveData whether the
// dialog may close. It edits the same model that the view is constructed with.
class T_ALU_UfKombiCtrl : public T_ALU_ModelCtrl<T_Pac_Model_ALU_UfProfilkombination, T_Uc_ALU_UfProfilkombination> {
    PX_CLASS(T_ALU_UfKombiCtrl)
public:
    // Model, view, kind, isNew and id have to describe the same combination as the arguments given
    // to the view, since both classes keep their own copy of isNew and their own record of the
    // kind.
    T_ALU_UfKombiCtrl(T_Uc_ALU_UfProfilkombination* uc, T_Pac_Model_ALU_UfProfilkombination* model, T_ALU_UfKombiView* view, T_Pac_Basis* pac,
                      const int& kind, const bool& isNew, const T_ID& id);
    void DispatchCommand(int id, bool& handled, bool flag) override;
    // The checks in their order; the first refused shows its message and keeps the dialog open.
    bool ValidateData() override;
    // The model's answer: a refused write shows its reason and keeps the dialog open.
    bool SaveData() override;

    // The command selects the list, so one handler serves the delete buttons of every slot.
    void OnCmd_DeleteEintrag(int befehl);
    // Runs the variant chooser for the list and appends every chosen variant.
    void OnCmd_Choose(int befehl);
    // Adds the view to the base class's test. The qualified call is needed: an unqualified
    // IsInValid() would call this method again without end.
    bool IsInValid() const { return T_ALU_ModelCtrl::IsInValid() || !m_sicht; }

    // The handlers by the role of a list's profiles; a role the kind has not does nothing.
    enum class Was { Beliebig, Ohne, Waehlen };
    // Common path of the named handlers below. The role is plain text, so the compiler does not
    // notice a spelling that differs from the role in the kind's row.
    void Rolle(const wchar_t* rolle, Was was);
    // The handlers from here on hold no logic; each fixes a role and an action. They exist for
    // roles of all kinds at once, which is why a call may meet a kind without that role.
    void OnCmd_SetBlendrahmenprofileBeliebig() { Rolle(L"Blendrahmenprofile", Was::Beliebig); }
    void OnCmd_ChooseBlendrahmenprofile() { Rolle(L"Blendrahmenprofile", Was::Waehlen); }
    void OnCmd_SetFluegelprofileBeliebig() { Rolle(L"Fluegelprofile", Was::Beliebig); }
    void OnCmd_ChooseFluegelprofile() { Rolle(L"Fluegelprofile", Was::Waehlen); }
    void OnCmd_SetFluegelprofile1Beliebig() { Rolle(L"Fluegelprofile1", Was::Beliebig); }
    void OnCmd_ChooseFluegelprofile1() { Rolle(L"Fluegelprofile1", Was::Waehlen); }
    void OnCmd_SetFluegelprofile2Beliebig() { Rolle(L"Fluegelprofile2", Was::Beliebig); }
    void OnCmd_ChooseFluegelprofile2() { Rolle(L"Fluegelprofile2", Was::Waehlen); }
    void OnCmd_SetPfostenRiegelBeliebig() { Rolle(L"PfostenRiegel", Was::Beliebig); }
    void OnCmd_ChoosePfostenRiegel() { Rolle(L"PfostenRiegel", Was::Waehlen); }
    void OnCmd_SetStulpprofileBeliebig() { Rolle(L"Stulpprofile", Was::Beliebig); }
    void OnCmd_ChooseStulpprofile() { Rolle(L"Stulpprofile", Was::Waehlen); }
    void OnCmd_SetSprossenprofileBeliebig() { Rolle(L"Sprossenprofile", Was::Beliebig); }
    void OnCmd_ChooseSprossenprofile() { Rolle(L"Sprossenprofile", Was::Waehlen); }
    // The role text has the same spelling as the handler's name; change neither alone.
    void OnCmd_SetKopplungnprofileBeliebig() { Rolle(L"Kopplungnprofile", Was::Beliebig); }
    void OnCmd_ChooseKopplungnprofile() { Rolle(L"Kopplungnprofile", Was::Waehlen); }
    // From here on the roles also have an Ohne handler, unlike the profile roles above, which
    // offer just any and choose.
    void OnCmd_SetBlendrahmenkonterBeliebig() { Rolle(L"Blendrahmenkonter", Was::Beliebig); }
    void OnCmd_SetBlendrahmenkonterOhne() { Rolle(L"Blendrahmenkonter", Was::Ohne); }
    void OnCmd_ChooseBlendrahmenkonter() { Rolle(L"Blendrahmenkonter", Was::Waehlen); }
    void OnCmd_SetBlendrahmenEinlegerBeliebig() { Rolle(L"BlendrahmenEinleger", Was::Beliebig); }
    void OnCmd_SetBlendrahmenEinlegerOhne() { Rolle(L"BlendrahmenEinleger", Was::Ohne); }
    void OnCmd_ChooseBlendrahmenEinleger() { Rolle(L"BlendrahmenEinleger", Was::Waehlen); }
    void OnCmd_SetBlendrahmenEinleger1Beliebig() { Rolle(L"BlendrahmenEinleger1", Was::Beliebig); }
    void OnCmd_SetBlendrahmenEinleger1Ohne() { Rolle(L"BlendrahmenEinleger1", Was::Ohne); }
    void OnCmd_ChooseBlendrahmenEinleger1() { Rolle(L"BlendrahmenEinleger1", Was::Waehlen); }
    void OnCmd_SetBlendrahmenEinleger2Beliebig() { Rolle(L"BlendrahmenEinleger2", Was::Beliebig); }
    void OnCmd_SetBlendrahmenEinleger2Ohne() { Rolle(L"BlendrahmenEinleger2", Was::Ohne); }
    void OnCmd_ChooseBlendrahmenEinleger2() { Rolle(L"BlendrahmenEinleger2", Was::Waehlen); }
    void OnCmd_SetFluegelEinlegerBeliebig() { Rolle(L"FluegelEinleger", Was::Beliebig); }
    void OnCmd_SetFluegelEinlegerOhne() { Rolle(L"FluegelEinleger", Was::Ohne); }
    void OnCmd_ChooseFluegelEinleger() { Rolle(L"FluegelEinleger", Was::Waehlen); }
    void OnCmd_SetFluegelEinleger1Beliebig() { Rolle(L"FluegelEinleger1", Was::Beliebig); }
    void OnCmd_SetFluegelEinleger1Ohne() { Rolle(L"FluegelEinleger1", Was::Ohne); }
    void OnCmd_ChooseFluegelEinleger1() { Rolle(L"FluegelEinleger1", Was::Waehlen); }
    void OnCmd_SetFluegelEinleger2Beliebig() { Rolle(L"FluegelEinleger2", Was::Beliebig); }
    void OnCmd_SetFluegelEinleger2Ohne() { Rolle(L"FluegelEinleger2", Was::Ohne); }
    void OnCmd_ChooseFluegelEinleger2() { Rolle(L"FluegelEinleger2", Was::Waehlen); }
    void OnCmd_SetAufdopplungenBeliebig() { Rolle(L"Aufdopplungen", Was::Beliebig); }
    void OnCmd_SetAufdopplungenOhne() { Rolle(L"Aufdopplungen", Was::Ohne); }
    void OnCmd_ChooseAufdopplungen() { Rolle(L"Aufdopplungen", Was::Waehlen); }

private:
    // Takes a resource key, not the finished text of the message.
    bool Meldung(const wchar_t* key) const;
    T_ALU_UfKombiView* m_sicht;
    // The controller's own copy of the kind number; the view takes its number from the row
    // instead.
    int m_kind;
    bool m_neu;
};

// The agent of the editor; the ten kinds' agents are this one under their names.
class T_ALU_UfKombiAgent
    : public T_ALU_Agent<T_Uc_ALU_UfProfilkombination, T_ALU_UfKombiView, T_ALU_UfKombiCtrl, ALU_Agent::Befehle | ALU_Agent::Menue> {
public:
    // Passes its arguments on and installs nothing, so an agent is incomplete until the derived
    // constructor has called Installiere.
    T_ALU_UfKombiAgent(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent(runMode, parent) {}
    // Read by the list page after Start() has returned true, to refill its rows and select the
    // item just edited or created.
    T_ID GetCurrrentItemID() const {
        auto* m = Modell();
        // Without a model the result is an empty id, which the list page's ListeFuellen answers by
        // selecting the first row.
        return m ? m->GetCurrentItemID() : T_ID();
    }
};

// The editor of the kind; null for a number outside 0-9.
std::unique_ptr<T_ALU_UfKombiAgent> ALU_UfKombiEditor(int kind, T_PacRunMode* runMode, T_Pac_Basis* parent, bool isNew, const T_ID& id);

// The editors of the ten kinds: the one editor under each kind's names.
class T_Pac_ALU_UfProfilkombination_Rahmen_Fib : public T_ALU_UfKombiAgent {
    // PX_CLASS receives the class's own name, so the agents stay distinct types although their
    // bodies are alike. The view and controller names after each class are mere aliases of one
    // type: a dynamic_cast cannot tell the kinds apart, but GetKind() can.
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Rahmen_Fib)
public:
    // The class name does not fix the kind. The number is passed through unchecked, so the caller
    // has to pair class and number correctly.
    T_Pac_ALU_UfProfilkombination_Rahmen_Fib(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        // Done in the body, when the agent base is fully constructed.
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Rahmen_Fib = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Rahmen_Fib = T_ALU_UfKombiCtrl;
class T_Pac_ALU_UfProfilkombination_Rahmen_Fluegel : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Rahmen_Fluegel)
public:
    T_Pac_ALU_UfProfilkombination_Rahmen_Fluegel(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Rahmen_Fluegel = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Rahmen_Fluegel = T_ALU_UfKombiCtrl;
class T_Pac_ALU_UfProfilkombination_Aufd_Rahmen_Fib : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Aufd_Rahmen_Fib)
public:
    T_Pac_ALU_UfProfilkombination_Aufd_Rahmen_Fib(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Aufd_Rahmen_Fib = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Aufd_Rahmen_Fib = T_ALU_UfKombiCtrl;
class T_Pac_ALU_UfProfilkombination_Aufd_Rahmen_Fluegel : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Aufd_Rahmen_Fluegel)
public:
    T_Pac_ALU_UfProfilkombination_Aufd_Rahmen_Fluegel(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Aufd_Rahmen_Fluegel = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Aufd_Rahmen_Fluegel = T_ALU_UfKombiCtrl;
class T_Pac_ALU_UfProfilkombination_Fluegel_PfoRie_Fluegel : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Fluegel_PfoRie_Fluegel)
public:
    T_Pac_ALU_UfProfilkombination_Fluegel_PfoRie_Fluegel(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Fluegel_PfoRie_Fluegel = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Fluegel_PfoRie_Fluegel = T_ALU_UfKombiCtrl;
class T_Pac_ALU_UfProfilkombination_Fib_PfoRie_Fib : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Fib_PfoRie_Fib)
public:
    T_Pac_ALU_UfProfilkombination_Fib_PfoRie_Fib(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Fib_PfoRie_Fib = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Fib_PfoRie_Fib = T_ALU_UfKombiCtrl;
class T_Pac_ALU_UfProfilkombination_Fib_PfoRie_Fluegel : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Fib_PfoRie_Fluegel)
public:
    T_Pac_ALU_UfProfilkombination_Fib_PfoRie_Fluegel(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Fib_PfoRie_Fluegel = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Fib_PfoRie_Fluegel = T_ALU_UfKombiCtrl;
class T_Pac_ALU_UfProfilkombination_Fluegel_Stulp_Fluegel : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Fluegel_Stulp_Fluegel)
public:
    T_Pac_ALU_UfProfilkombination_Fluegel_Stulp_Fluegel(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Fluegel_Stulp_Fluegel = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Fluegel_Stulp_Fluegel = T_ALU_UfKombiCtrl;
class T_Pac_ALU_UfProfilkombination_Sprosse : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Sprosse)
public:
    T_Pac_ALU_UfProfilkombination_Sprosse(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Sprosse = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Sprosse = T_ALU_UfKombiCtrl;
// A further kind would need a row of its own, a class of this form and a place in
// ALU_UfKombiEditor, whose range ends at 9.
class T_Pac_ALU_UfProfilkombination_Kopplung : public T_ALU_UfKombiAgent {
    PX_CLASS(T_Pac_ALU_UfProfilkombination_Kopplung)
public:
    T_Pac_ALU_UfProfilkombination_Kopplung(T_PacRunMode* runMode, T_Pac_Basis* parent, const int& kind, const bool& isNew, const T_ID& id)
        : T_ALU_UfKombiAgent(runMode, parent) {
        Installiere(kind, isNew, id);
    }
};
using T_Pac_View_ALU_UfProfilkombination_Kopplung = T_ALU_UfKombiView;
using T_Pac_Ctrl_ALU_UfProfilkombination_Kopplung = T_ALU_UfKombiCtrl;
