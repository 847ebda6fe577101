#pragma once
#include "platform/kit/Agent.h"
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
};

template <class M> struct T_ALU_RecordDef {
    T_ALU_RecordArt art;
    std::vector<T_Binding<M>> felder;
    std::function<bool(M&)> pruefen;
    std::function<bool(M&)> speichern;
    std::function<void(M&)> laden = {};
    std::vector<T_ALU_RecordAktion<M>> aktionen = {};
    std::vector<T_ALU_RecordHaken<M>> haken = {};
    // Choose buttons: a click runs the chooser (the dialog's agent as parent); true with the
    // chosen value and the text the button shows, false (cancelled) changes nothing.
    using Waehlen = std::function<bool(M&, T_Pac_Basis*, T_Value&, T_LStringW&)>;
    std::vector<std::pair<int, Waehlen>> waehlen = {};
    std::vector<T_ALU_RecordFarbe> farben = {};
    // Run as a page of a panel (not as a dialog): the model's messages it answers, each a step
    // that loads the model before the page shows it. The page registers with the user settings
    // and answers the commands of a record's page.
    std::vector<std::pair<T_LStringW, std::function<void(M&)>>> nachrichten = {};
};

// The swatch's colour from the three edits' texts (0xRRGGBB).
uint32_t ALU_RGBAusFeldern(T_View_Basis& view, const T_ALU_RecordFarbe& f);
// Draws the swatch: the viewer shown with that colour behind it.
void ALU_ZeigeFarbe(T_View_Basis& view, const T_ALU_RecordFarbe& f);

// Shows the model's refusal in the dialog's one way.
void ALU_ShowRefusal(const T_Error& err, const T_ALU_RecordArt& art);

template <class M> class T_ALU_RecordView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_RecordView)
public:
    T_ALU_RecordView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, T_ALU_RecordDef<M> def)
        : T_ALU_ViewBasis(pac, m, base), m_modell(m), m_def(std::move(def)), m_bind(*this, [m] { return m; }, m_def.felder) {}
    bool Create() override {
        if (!m_base || !LoadPanel(m_def.art.panel) || !T_ALU_ViewBasis::Create()) return false;
        if (auto* e = m_def.art.kurzbez ? Get<T_Edit>(m_def.art.kurzbez) : nullptr) {
            e->SetValidator(m_def.art.kurzbezPruefer ? m_def.art.kurzbezPruefer() : T_Uc_Basis::CreateKeyValidator(20));
            if (m_def.art.kurzbezLaenge > 0 && e->GetMaxLength() <= 0) e->SetMaxLength(m_def.art.kurzbezLaenge);
        }
        m_bind.Attach();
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
                T_Value wert;
                T_LStringW text;
                if (waehlen(*m_modell, GetPac(), wert, text)) m_bind.SetChosen(id, wert, text);
            });
        }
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
