#pragma once
#include "platform/kit/Agent.h"
#include "platform/kit/ChildList.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PicturePicker.h"
#include <functional>
#include <memory>

// What one record dialog is: its panel, where its geometry is kept, its short-name field (the key
// validator of 20 characters; 0 none), the field that has the focus first, and how a refusal is
// shown (caption key, icon).
struct T_ALU_RecordArt {
    const wchar_t* panel;
    const wchar_t* geometrie;
    int kurzbez;
    int fokus;
    const wchar_t* caption = L"";
    int icon = T_MessageBox::Error;
    // The short-name field's own validator instead of the key one, and its length where the
    // panel gives none.
    std::shared_ptr<T_Validator> (*kurzbezPruefer)() = nullptr;
    int kurzbezLaenge = 0;
};

// A record dialog over a model M: the fields are a binding table, editable only with the
// module's exclusive edit access (rows may narrow it further). The check and the write are the
// model's: pruefen refuses with the reasons in the model's errors, speichern writes the parts in
// one transaction and refuses the same way. laden (optional) reads the record before it shows.
// A push button of a record dialog that changes the model (a chooser, a colour dialog): what the
// user typed is taken first, and when the action says the model changed the page shows it again.
template <class M> struct T_ALU_RecordAktion {
    int id;
    std::function<bool(M&, T_Pac_Basis*)> tun;
    // The button is offered only with the exclusive edit access (what it opens writes).
    bool nurMitZugriff = false;
};

// A list of check rows of a record dialog (the series a new record is valid in): the rows come
// from the model when the page is shown and each row's tick goes back into it; a list for which
// sichtbar says false is hidden with its label and writes nothing.
template <class M> struct T_ALU_RecordHaken {
    int id;
    int label;
    std::function<std::vector<std::pair<T_LStringW, bool>>(M&)> zeilen;
    std::function<void(M&, int, bool)> setzen;
    std::function<bool(M&)> sichtbar = {};
};

// A colour swatch of a record dialog: the picture viewer vorschau shows the colour of the three
// edits (each read as a whole number cut to its low 8 bits) as they stand, redrawn with every
// keystroke in one of them and whenever the page is shown again.
struct T_ALU_RecordFarbe {
    int vorschau;
    int rot, gruen, blau;
    // An empty red field is no colour (the entry has none): the swatch shows none, not black.
    bool ohneRotKeine;
};

// A child list on a record dialog's panel (the rows of a part of the model, each edited in a row
// dialog on its element): made with the view, filled whenever the view shows the model, its
// commands answered by the view and run by the controller.
class T_ALU_RecordListe {
public:
    virtual ~T_ALU_RecordListe() = default;
    virtual void Create() = 0;
    virtual void Fill() = 0;
    virtual void UpdateCommand(int id, bool& handled, bool& enabled) const = 0;
    virtual bool DispatchCommand(int id) = 0;
};

template <class R> class T_ALU_RecordListeOf : public T_ALU_RecordListe {
public:
    template <class... A> explicit T_ALU_RecordListeOf(A&&... a) : m_liste(std::forward<A>(a)...) {}
    void Create() override { m_liste.Create(); }
    void Fill() override { m_liste.Fill(); }
    void UpdateCommand(int id, bool& handled, bool& enabled) const override { m_liste.UpdateCommand(id, handled, enabled); }
    bool DispatchCommand(int id) override { return m_liste.DispatchCommand(id); }
    T_ALU_ChildList<R>& Liste() { return m_liste; }

private:
    T_ALU_ChildList<R> m_liste;
};

// Makes a record dialog's list once its view exists.
template <class M> using T_ALU_RecordListeDef = std::function<std::unique_ptr<T_ALU_RecordListe>(T_View_Basis&, M&)>;

// The list of the rows of M's part at listId: its columns, its command ids and the row dialog
// (run with the dialog's agent as parent); frage: the delete question, null for none.
template <class M, class R>
T_ALU_RecordListeDef<M> ALU_Liste(int listId, T_ChildPart<R>& (M::*part)(), std::type_identity_t<std::vector<T_ALU_ChildColumn<R>>> spalten,
                                 T_ALU_ChildCommands befehle,
                                 std::type_identity_t<std::function<bool(T_ALU_Element<R>&, T_Pac_Basis*)>> dialog,
                                 const wchar_t* frage = nullptr) {
    return [=](T_View_Basis& view, M& m) -> std::unique_ptr<T_ALU_RecordListe> {
        return std::make_unique<T_ALU_RecordListeOf<R>>(
            view, listId, [&m, part] { return &(m.*part)(); }, spalten, befehle,
            [&view, dialog](T_ALU_Element<R>& e) { return dialog(e, view.GetPac()); }, frage);
    };
}

template <class M> struct T_ALU_RecordDef {
    T_ALU_RecordArt art;
    std::vector<T_Binding<M>> felder;
    std::function<bool(M&)> pruefen;
    std::function<bool(M&)> speichern;
    std::function<void(M&)> laden = {};
    std::vector<T_ALU_RecordAktion<M>> aktionen = {};
    std::vector<T_ALU_RecordHaken<M>> haken = {};
    // Choose buttons: a click runs the chooser (the dialog's agent as parent), text holding what
    // the button shows (the chooser may open on it); true with the chosen value and the text the
    // button shows, false (cancelled) changes nothing.
    using Waehlen = std::function<bool(M&, T_Pac_Basis*, T_Value&, T_LStringW&)>;
    std::vector<std::pair<int, Waehlen>> waehlen = {};
    std::vector<T_ALU_RecordFarbe> farben = {};
    // Run as a page of a panel (not as a dialog): the model's messages it answers, each a step
    // that loads the model before the page shows it. The page registers with the user settings
    // and answers the commands of a record's page.
    std::vector<std::pair<T_LStringW, std::function<void(M&)>>> nachrichten = {};
    // Child lists on the panel (ALU_Liste): their rows are the model's, written by speichern and
    // restored by a cancel with the rest.
    std::vector<T_ALU_RecordListeDef<M>> listen = {};
    // Combo boxes whose choice the other fields' rules (shown, read-only) follow at once: a
    // choice goes into the model and the page is shown again.
    std::vector<int> regelnBei = {};
};

// The swatch's colour from the three edits' texts (0xRRGGBB).
uint32_t ALU_RGBAusFeldern(T_View_Basis& view, const T_ALU_RecordFarbe& f);
// Draws the swatch: the viewer shown with that colour behind it, or with none where the entry has
// no colour.
void ALU_ZeigeFarbe(T_View_Basis& view, const T_ALU_RecordFarbe& f);

// Shows the model's refusal in the dialog's one way.
void ALU_ShowRefusal(const T_Error& err, const T_ALU_RecordArt& art);

template <class M> class T_ALU_RecordView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_RecordView)
public:
    T_ALU_RecordView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, T_ALU_RecordDef<M> def)
        : T_ALU_ViewBasis(pac, m, base), m_modell(m), m_def(std::move(def)), m_bind(*this, [m] { return m; }, m_def.felder) {
        for (const auto& l : m_def.listen)
            if (m && l) m_listen.push_back(l(*this, *m));
    }
    bool Create() override {
        if (!m_base || !LoadPanel(m_def.art.panel) || !T_ALU_ViewBasis::Create()) return false;
        if (auto* e = m_def.art.kurzbez ? Get<T_Edit>(m_def.art.kurzbez) : nullptr) {
            e->SetValidator(m_def.art.kurzbezPruefer ? m_def.art.kurzbezPruefer() : T_Uc_Basis::CreateKeyValidator(20));
            if (m_def.art.kurzbezLaenge > 0 && e->GetMaxLength() <= 0) e->SetMaxLength(m_def.art.kurzbezLaenge);
        }
        m_bind.Attach();
        for (auto& l : m_listen) l->Create();
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
        if (IstSeite()) {
            T_TSTUserSettings::GetUserSettings().RegisterView(this);
            if (m_modell) m_modell->AddObserver(this);
        }
        return true;
    }
    // A page that shows what its model's messages name; a dialog (and a page without messages)
    // only redraws.
    bool IstSeite() const { return m_pac && !m_pac->IsDialog() && !m_def.nachrichten.empty(); }
    void Update(T_Observable* source, IMvcMsg* msg) override {
        if (!IstSeite()) {
            T_ALU_ViewBasis::Update(source, msg);
            return;
        }
        if (source != m_modell || !msg) return;
        for (const auto& [code, laden] : m_def.nachrichten) {
            if (!msg->Find(code)) continue;
            // Another record replaces what the user typed: the user says what becomes of it.
            if (!AskUserForSaveChanges()) return;
            if (laden) laden(*m_modell);
            Refresh();
            return;
        }
    }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        for (const auto& l : m_listen) {
            l->UpdateCommand(id, handled, enabled);
            if (handled) return;
        }
        if (IstSeite()) UpdateCommandDatenseite(id, handled, enabled);
        else T_ALU_ViewBasis::UpdateCommand(id, handled, enabled);
    }
    void RegisterEvents() override {
        for (const auto& a : m_def.aktionen)
            Listen(a.id, EVT_NOTIFY, EVC_BUTTON, [this, tun = a.tun](T_Event& e) {
                e.SetProcessed();
                m_bind.UpdateModelData();
                if (!tun || !tun(*m_modell, m_pac)) return;
                m_bind.Refresh();
                RefreshRGBFarbe();
            });
        for (const auto& w : m_def.waehlen) {
            const int id = w.first;
            auto waehlen = w.second;
            Listen(id, EVT_NOTIFY, EVC_BUTTON, [this, id, waehlen](T_Event& e) {
                e.SetProcessed();
                if (!m_modell || !waehlen) return;
                // The chooser learns what the button holds (its text) and may open on it.
                T_Value wert;
                T_LStringW text = GetWidget(id) ? GetWidget(id)->GetText() : T_LStringW();
                if (waehlen(*m_modell, GetPac(), wert, text)) m_bind.SetChosen(id, wert, text);
            });
        }
        for (int id : m_def.regelnBei)
            Listen(id, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event&) {
                m_bind.UpdateModelData();
                m_bind.Refresh();
            });
        // Not marked processed: the page still counts the keystroke as a change.
        for (const auto& f : m_def.farben)
            for (int id : {f.rot, f.gruen, f.blau}) Listen(id, EVT_NOTIFY, EV_TEXTCHANGED, [this, f](T_Event&) { OnRGBFarbeChanged(f); });
    }
    void SetPacWidgetAccessState(int state) override {
        m_bind.SetAccessState(state);
        for (const auto& a : m_def.aktionen)
            if (auto* b = a.nurMitZugriff ? Get<T_PushButton>(a.id) : nullptr) b->SetEnabled(state == 0);
        for (const auto& h : m_def.haken)
            if (auto* l = Get<T_ListView>(h.id)) l->SetEnabled(state != 1);
    }
    void Refresh() override {
        if (m_def.laden) m_def.laden(*m_modell);
        m_bind.Refresh();
        for (auto& l : m_listen) l->Fill();
        for (const auto& h : m_def.haken) HakenZeigen(h);
        RefreshRGBFarbe();
    }
    void UpdateModelData() override {
        m_bind.UpdateModelData();
        for (const auto& h : m_def.haken) {
            auto* l = Get<T_ListView>(h.id);
            if (!l || !l->IsVisible() || !h.setzen) continue;
            for (int i = 0; i < l->GetRowCount(); ++i) h.setzen(*m_modell, i, l->GetRow(i).checked);
        }
    }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(m_def.art.fokus)) e->SetFocus();
    }
    // A page has no window of its own to place.
    void LoadUserData() override {
        if (!IstSeite()) LoadDialogPlacement(m_def.art.geometrie);
    }
    void SaveUserData() override {
        if (!IstSeite()) SaveDialogPlacement(m_def.art.geometrie);
    }
    const T_PageBindings<M>& Bindungen() const { return m_bind; }
    T_PageBindings<M>& Bindungen() { return m_bind; }
    const T_ALU_RecordDef<M>& Def() const { return m_def; }
    // A command of one of the child lists, run when it may run now; false when no list has it.
    bool ListenBefehl(int id) {
        for (auto& l : m_listen)
            if (l->DispatchCommand(id)) return true;
        return false;
    }
    // Every swatch drawn again from its edits.
    void RefreshRGBFarbe() {
        for (const auto& f : m_def.farben) ZeigeFarbe(f);
    }
    void OnRGBFarbeChanged(const T_ALU_RecordFarbe& f) { ZeigeFarbe(f); }
    void ZeigeFarbe(const T_ALU_RecordFarbe& f) { ALU_ZeigeFarbe(*this, f); }

private:
    void HakenZeigen(const T_ALU_RecordHaken<M>& h) {
        auto* l = Get<T_ListView>(h.id);
        if (!l) return;
        const bool zeigen = !h.sichtbar || h.sichtbar(*m_modell);
        l->SetVisible(zeigen);
        if (auto* label = h.label ? GetWidget(h.label) : nullptr) label->SetVisible(zeigen);
        T_ListItemList rows;
        if (zeigen && h.zeilen)
            for (auto& [text, an] : h.zeilen(*m_modell)) {
                T_ListItem row({text});
                row.checkable = true;
                row.checked = an;
                row.SetIndex(static_cast<int>(rows.size()));
                rows.push_back(std::move(row));
            }
        l->SetRows(std::move(rows));
    }
    M* m_modell;
    T_ALU_RecordDef<M> m_def;
    T_PageBindings<M> m_bind;
    std::vector<std::unique_ptr<T_ALU_RecordListe>> m_listen;
};

// Its controller: a refused check or write is shown and keeps the dialog open with the input;
// cancel restores the model.
template <class M> class T_ALU_RecordCtrl : public T_ALU_Ctrl<M> {
public:
    T_ALU_RecordCtrl(T_Uc_Basis* uc, M* m, T_ALU_RecordView<M>* v, T_Pac_Basis* pac) : T_ALU_Ctrl<M>(uc, m, v, pac), m_sicht(v) {}
    bool ValidateData() override { return Geht(m_sicht->Def().pruefen); }
    bool SaveData() override { return Geht(m_sicht->Def().speichern); }
    bool RejectData() override {
        this->m_modell->RefreshData();
        // A page stays: it shows the record as it was.
        if (m_sicht->IstSeite()) m_sicht->Refresh();
        return true;
    }
    bool RefreshData() override { return this->m_modell->ReloadData(); }
    // The child lists' commands first, then the generic ids.
    void DispatchCommand(int id, bool& handled, bool flag) override {
        handled = m_sicht->ListenBefehl(id);
        if (!handled) T_ALU_Ctrl<M>::DispatchCommand(id, handled, flag);
    }

private:
    bool Geht(const std::function<bool(M&)>& schritt) {
        if (!schritt) return true;
        this->m_modell->GetErrors().Clear();
        if (schritt(*this->m_modell)) return true;
        ALU_ShowRefusal(this->m_modell->GetErrors(), m_sicht->Def().art);
        return false;
    }
    T_ALU_RecordView<M>* m_sicht;
};

// The agent of a record dialog of the use case Uc over the model M; View: a named view class
// over the record view (one that names the panel's ids).
template <class Uc, class M = T_ALU_ModelOf<Uc>, class View = T_ALU_RecordView<M>>
class T_ALU_RecordDialog : public T_ALU_Agent<Uc, View, T_ALU_RecordCtrl<M>, 0, T_Pac_Basis, M> {
    using Base = T_ALU_Agent<Uc, View, T_ALU_RecordCtrl<M>, 0, T_Pac_Basis, M>;

public:
    using Base::Base;
    // The view and controller go first: they know the model.
    ~T_ALU_RecordDialog() override { this->InstallViewAndCtrl(nullptr, nullptr); }
    M* GetModel() const { return m_modell; }

protected:
    bool Installiere(M* model, T_ALU_RecordDef<M> def) {
        m_modell = model;
        return this->InstalliereAuf(Base::UseCase(), model, std::move(def));
    }
    // On a model of the dialog's own.
    bool Installiere(std::unique_ptr<M> eigenes, T_ALU_RecordDef<M> def) {
        m_eigenes = std::move(eigenes);
        return Installiere(m_eigenes.get(), std::move(def));
    }
    M* m_modell = nullptr;

private:
    std::unique_ptr<M> m_eigenes;
};

// The model of a dialog on one element of a list: the element's draft is the record the fields
// bind (ALU_Field(&T_ALU_ElementModell<R>::Zeile, R::F_...)); taking it over commits the draft,
// which a row deleted meanwhile refuses.
template <class R> class T_ALU_ElementModell : public T_Model_Basis {
public:
    T_ALU_ElementModell(T_ALU_Element<R>& element, IWorkSpace* ws) : T_Model_Basis(ws), m_element(element) {}
    R& Zeile() { return m_element.Draft(); }
    T_ALU_Element<R>& Element() { return m_element; }
    bool Uebernehmen() {
        if (m_element.Commit()) return true;
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }

private:
    T_ALU_Element<R>& m_element;
};

// A row dialog: a record dialog on one element of a list of the use case Uc's model. Its fields
// bind the element's draft, pruefen checks the draft, confirming commits it; a cancel leaves the
// element as the dialog found it. Nothing is written: the record's dialog writes its rows.
template <class Uc, class R> class T_ALU_ElementDialog : public T_ALU_RecordDialog<Uc, T_ALU_ElementModell<R>> {
    using Base = T_ALU_RecordDialog<Uc, T_ALU_ElementModell<R>>;

public:
    using EM = T_ALU_ElementModell<R>;
    using Base::Base;

protected:
    bool Installiere(T_ALU_Element<R>& element, T_ALU_RecordArt art, std::vector<T_Binding<EM>> felder,
                     std::function<bool(const R&, T_Error&)> pruefen = {}) {
        Uc* uc = Base::UseCase();
        auto pruefe = [pruefen](EM& m) { return !pruefen || pruefen(m.Zeile(), m.GetErrors()); };
        return Base::Installiere(std::make_unique<EM>(element, uc ? uc->GetWorkSpace() : nullptr),
                                 {art, std::move(felder), pruefe, &EM::Uebernehmen});
    }
};
