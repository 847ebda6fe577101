#pragma once
#include "platform/framework/Hooks.h"
#include "platform/framework/RunMode.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/MultilanguageRTF.h"
#include "platform/widgets/PicturePicker.h"
#include "platform/widgets/Widgets.h"
#include <memory>
#include <vector>

class T_View_Basis;
class T_Ctrl_Basis;

// What a view's own widgets held when it read them, asked whether they hold something else now
// (a page's bound fields). The widgets it answers for count only through that comparison.
class T_ReadValues {
public:
    virtual ~T_ReadValues() = default;
    virtual bool AnswersFor(const T_Widget* w) const = 0;
    virtual bool DiffersFromRead() const = 0;
    // What the widgets show now counts as read (the page was saved or its mark dropped).
    virtual void TakeAsRead() = 0;
};

// The access state a component's widgets are set to.
enum AT_WidgetState : int { AT_WS_EDITABLE = 0, AT_WS_READONLY = 1 };

// An agent: owns its run mode, view, controller and sub-components.
class T_Pac_Basis {
    PX_CLASS_ROOT(T_Pac_Basis)
public:
    T_Pac_Basis(T_PacRunMode* runMode, T_Pac_Basis* parent);
    virtual ~T_Pac_Basis();
    T_Pac_Basis(const T_Pac_Basis&) = delete;
    T_Pac_Basis& operator=(const T_Pac_Basis&) = delete;

    // Where a child's view goes; none by default.
    virtual T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className, int) { (void)className; return nullptr; }
    virtual T_WidgetContainer* GetPacBaseWidget(const T_LStringW& className) { return GetPacBaseWidget(className, 0); }
    virtual bool InitSubPacs() { return true; }
    // Sub-pages and main panels: starts the children. Dialogs: runs the dialog protocol and
    // returns true when the user confirmed.
    virtual bool Start();
    virtual bool Stop();
    // Starts every child; false when one of them failed (the others still start).
    bool StartSubPacs();
    virtual void Destroy() {}
    // Lets go of the sub-components, the controller and the view, in that order.
    void CleanUp();

    // The container this agent's view is created on: from the parent for sub-pages and main
    // panels, the dialog window for dialogs, the host's client area for the host's component.
    T_WidgetContainer* GetBaseWidgetForMyView(T_Pac_Basis* self);

    T_PacRunMode* GetRunMode() const { return m_runMode.get(); }
    bool IsDialog() const { return m_runMode && m_runMode->GetKind() == T_PacRunMode::Dialog; }
    T_DialogWindow* GetDialogWindow() const;
    T_Pac_Basis* GetParent() const { return m_parent; }
    const std::vector<std::unique_ptr<T_Pac_Basis>>& GetSubPacs() const { return m_subPacs; }
    // Takes a child over and lets it create its own children (InitSubPacs, once).
    T_Pac_Basis* AddSubPac(T_Pac_Basis* child);
    // Runs InitSubPacs unless it ran already; the framework calls it for children and dialogs.
    bool InitSubPacsOnce();
    template <class P> P* FindSubPac() const {
        for (auto& c : m_subPacs)
            if (auto* p = dynamic_cast<P*>(c.get())) return p;
        return nullptr;
    }
    T_View_Basis* GetViewBasis() const { return m_view.get(); }
    T_Ctrl_Basis* GetCtrlBasis() const { return m_ctrl.get(); }

    // Takes view and controller over, links them, builds the view's widgets (Create), registers
    // its events and initialises the controller. False when the view could not be created.
    bool InstallViewAndCtrl(T_View_Basis* view, T_Ctrl_Basis* ctrl);

    // Every live agent, oldest first (command routing looks for the focused one).
    static const std::vector<T_Pac_Basis*>& AllPacs();
    // The window of the innermost dialog being run, or null.
    static T_DialogWindow* RunningDialog();

    // The framework's save and reject of a page (not of a dialog): the page and every child
    // whose content changed take their fields into the model, validate and save; false keeps
    // the changes (a refusal was shown by the component). Reject restores the models.
    bool SaveChanges();
    // After a refused save: reads the page again when the user asked for it (the same fields
    // changed by another connection).
    void ReadAgainOnRequest();
    bool RejectChanges();
    // Content changed here or in a child.
    bool HasChangedContent() const;

protected:
    std::unique_ptr<T_PacRunMode> m_runMode;
    T_Pac_Basis* m_parent;
    std::vector<std::unique_ptr<T_Pac_Basis>> m_subPacs;
    std::unique_ptr<T_View_Basis> m_view;
    std::unique_ptr<T_Ctrl_Basis> m_ctrl;
private:
    bool m_subPacsInitialised = false;
};

// A view: widgets of one component, built from its panel resource, observing its model.
class T_View_Basis : public T_Observer {
    PX_CLASS_ROOT(T_View_Basis)
public:
    T_View_Basis(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
    ~T_View_Basis() override;

    virtual bool Create() { return m_base != nullptr; }
    virtual void CreatePacCommands() {}
    virtual void CreateMenuAndToolBar() {}
    virtual void CreateContextMenu() {}
    virtual void RegisterEvents() {}
    virtual void UnRegisterEvents();
    virtual void InitEnumData() {}
    virtual void LoadUserData() {}
    virtual void SaveUserData() {}
    virtual void UpdateModelData() {}
    virtual void Refresh() {}
    virtual void SetFocusOnPacWidget() {}
    // Redraws the view from its model; erase is the desktop's concern.
    virtual void Redraw(bool erase) { (void)erase; Refresh(); }
    // The focus a page or dialog opens with: the widget of that id.
    void SetInitialFocus(int widgetId);
    // An AT_WidgetState: 0 editable, 1 read-only.
    virtual void SetPacWidgetAccessState(int state);
    virtual void BlockDataRequest(bool) {}
    // handled and enabled both start false; a view that answers sets handled.
    virtual void UpdateCommand(int id, bool& handled, bool& enabled) { (void)id; (void)handled; (void)enabled; }
    void Update(T_Observable* source, IMvcMsg* msg) override { (void)source; (void)msg; }

    T_WidgetContainer* GetBaseWidget() const { return m_base; }
    T_Widget* GetWidget(int id) const { return m_base ? m_base->FindById(id) : nullptr; }
    // The id of an event's widget counted from its parent container's (a panel repeated in
    // several containers numbers its widgets from the container's id); -1 without a widget.
    static int GetWidgetID(const T_Event& e) {
        const T_Widget* w = e.GetSource();
        if (!w) return -1;
        return w->GetId() - (w->GetParent() ? w->GetParent()->GetId() : 0);
    }
    template <class W> W* Get(int id) const { return dynamic_cast<W*>(GetWidget(id)); }
    T_Edit* GetEdit(int id) const { return Get<T_Edit>(id); }
    T_Label* GetLabel(int id) const { return Get<T_Label>(id); }
    T_CheckBox* GetCheckBox(int id) const { return Get<T_CheckBox>(id); }
    T_ComboBox* GetComboBox(int id) const { return Get<T_ComboBox>(id); }
    T_PushButton* GetPushButton(int id) const { return Get<T_PushButton>(id); }
    // The run mode of the view's component (its dialog window when it runs as a dialog).
    T_PacRunMode* GetViewRunMode() const;
    T_WidgetContainer* GetPanel(int id) const { return dynamic_cast<T_WidgetContainer*>(GetWidget(id)); }
    T_PicturePicker* GetPicturePicker(int id) const { return Get<T_PicturePicker>(id); }
    T_MultilanguageRTF* GetMultilanguageRTF(int id) const { return Get<T_MultilanguageRTF>(id); }
    T_GridWidget* GetGridWidget(int id) const { return Get<T_GridWidget>(id); }
    // Paints the view's widgets again, unchanged.
    void Redraw(bool erase) const {
        if (m_base) m_base->Redraw(erase);
    }
    // Loads the panel of a key onto the base widget; false when there is none.
    bool LoadPanel(const T_LStringW& key);

    // The framework's own commands on the main window (leave the module, save and reject the
    // changed page, confirm the running dialog); run before a view registers its own.
    bool InitSysCommands();
    // Registers a command id on the main window; update method 0: always enabled.
    void RegisterCommand(int id, int updateMethod);
    // The main window's status bar with that many parts.
    void CreateStatusbar(int parts, T_WidgetContainer* mainPanel);

    void SetCtrl(T_Ctrl_Basis* c) { m_ctrl = c; }
    T_Ctrl_Basis* GetCtrl() const { return m_ctrl; }
    T_Pac_Basis* GetPac() const { return m_pac; }
    T_Model_Basis* GetModel() const { return m_model; }

    // Listens on a widget and forgets the listener in UnRegisterEvents.
    void Listen(T_Widget* w, int type, int id, T_EventHandler h);
    void Listen(int widgetId, int type, int id, T_EventHandler h) { Listen(GetWidget(widgetId), type, id, std::move(h)); }
    // Tells the pages of a tab container of this view about page changes in the second form:
    // a request 6001 to the page being left (it may refuse) and a notify 6001 to the new page,
    // both sent by the tab container.
    void ForwardTabChanges(T_TabContainer* tabs);

    // Unsaved user edits: a user's change to a field of the view (typing, checking, choosing,
    // editing a cell, picking a picture) sets it; saving, rejecting or reloading clears it. A
    // view that holds again what it read (a switch flipped twice, a dialog confirmed as it came,
    // a field, box or combo set back to what it showed) has no change: nothing is asked about
    // and nothing is written back.
    bool IsContentChanged() const { return m_contentChanged && DiffersFromRead(); }
    // True: a change no comparison can take back (a list's row, a chosen picture). False: what
    // the view shows counts as read.
    void SetContentChanged(bool c);
    // A change of a widget or of what the view's read values answer for: counted while it
    // differs. One that leaves the view as read (a dialog confirmed as it came) leaves no mark,
    // which a later comparison with another record in the same model would find differing.
    void SetComparedChange();
    // A user's change of widget w (a field, a box, a combo, a grid's cell) was taken.
    void SetDataChangedState(const T_Widget* w);
    // A user's change was counted since the view was read, saved or discarded (it may have been
    // taken back since).
    bool HasChangeMark() const { return m_contentChanged; }
    // Before a change the page makes for the user (a dialog's result): what the fields, boxes and
    // combos show now is what they showed when read, unless a change was counted since.
    void KeepShownBeforeChange();
    void AddReadValues(T_ReadValues* r) { m_readValues.push_back(r); }
    void RemoveReadValues(T_ReadValues* r) { std::erase(m_readValues, r); }
    // Leaves the data-changed state: what the view shows counts as saved.
    void OnLooseDataChangedState() { SetContentChanged(false); }
    // Off: user changes are not counted (a chooser's search field is no edit).
    void EnableContentChangeReports(bool on) { m_reportChanges = on; }
    // Called by the framework once the view's widgets exist.
    void WatchContentChanges();

protected:
    // Whether what the view holds differs from what it read: its fields, boxes and combos no
    // read values answer for against what they showed then, the read values' widgets through
    // them; a change of another kind of widget (a list's tick, a cell) counts as it came.
    virtual bool DiffersFromRead() const;
    T_Pac_Basis* m_pac;
    T_Model_Basis* m_model;
    T_WidgetContainer* m_base;
    T_Ctrl_Basis* m_ctrl = nullptr;
private:
    // The widgets may go before the view (a page's panel is destroyed with its parent).
    struct Registration {
        T_Widget* widget;
        std::weak_ptr<const void> alive;
        int token;
        void Remove() const {
            if (widget && !alive.expired()) widget->RemoveListener(token);
        }
    };
    std::vector<Registration> m_registrations;
    std::vector<Registration> m_changeWatch;
    // What a field, box or combo of the view showed before the first change counted since the
    // view was read, saved or discarded (its own widgets, not those of the views inside it).
    struct Shown {
        const T_Widget* widget;
        std::weak_ptr<const void> alive;
        T_LStringW text;
        int current = -1;
        bool checked = false;
    };
    static bool Comparable(const T_Widget& w);
    static Shown ShownBy(const T_Widget& w);
    static bool Same(const Shown& s, const T_Widget& w);
    bool AnsweredByReadValues(const T_Widget* w) const;
    bool Recorded(const T_Widget* w) const;
    void TakeShown();
    bool ShownDiffers() const;
    std::vector<Shown> m_shown;
    bool m_shownTaken = false;
    bool m_contentChanged = false;
    bool m_uncomparedChange = false;
    bool m_reportChanges = true;
    std::vector<T_ReadValues*> m_readValues;
};

// A controller: carries out commands and the save protocol of its component.
class T_Ctrl_Basis : public T_Observer {
    PX_CLASS_ROOT(T_Ctrl_Basis)
public:
    T_Ctrl_Basis(T_Uc_Basis* uc, T_Model_Basis* model, T_View_Basis* view, T_Pac_Basis* pac)
        : m_uc(uc), m_model(model), m_view(view), m_pac(pac) {}
    virtual bool Init() { return true; }
    virtual bool PreDispatchCommand(int id) { (void)id; return true; }
    virtual void DispatchCommand(int id, bool& handled, bool flag) { (void)id; (void)handled; (void)flag; }
    virtual bool ValidateData() { return true; }
    virtual bool SaveData() { return true; }
    virtual bool RejectData() { return true; }
    virtual bool RefreshData() { return true; }
    virtual T_LStringW GetProcessName() const { return {}; }
    // Start and stop hooks of a component shown in place (a dialog runs its own protocol):
    // before and after its sub-components start, and once they have stopped.
    virtual bool DoBeforeStart() { return true; }
    virtual bool DoAfterStart() { return true; }
    virtual bool DoBeforeStop() { return true; }
    virtual bool DoAfterStop() { return true; }
    void Update(T_Observable* source, IMvcMsg* msg) override { (void)source; (void)msg; }
    // Carries out another command of this controller in place of the one dispatched (a generic
    // tool-bar id standing for a page's own command).
    void DelegateCommandTo(int command, bool& handled, bool flag) { DispatchCommand(command, handled, flag); }

    T_Uc_Basis* GetUcBasis() const { return m_uc; }
    T_Model_Basis* GetModel() const { return m_model; }
    T_View_Basis* GetViewBasis() const { return m_view; }
    T_Pac_Basis* GetPac() const { return m_pac; }
protected:
    T_Uc_Basis* m_uc;
    T_Model_Basis* m_model;
    T_View_Basis* m_view;
    T_Pac_Basis* m_pac;
};
