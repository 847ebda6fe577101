/*
 * Copies a stored record under a new short name, using a dialog built from three templates that
 * take everything specific to a record from one row of functions and captions. The dialog's
 * constructor gets the model from the use case, loads the source into it, and hands the source's
 * names to the view and its ID to the controller. The view keeps the typed texts in its own
 * strings rather than in the model. Validation and saving read those strings, so UpdateModelData
 * has to run before both.
 */
#pragma once
#include "platform/business/thermal/BtBDiagramm.h"
#include "platform/framework/Component.h"
#include "platform/kit/Named.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include "platform/business/thermal/UfProfilkombination.h"
#include <functional>

// The duplicate dialog of a thermal record (a Uf profile combination, a Bt/B diagram): it shows
// the source's short name and name and takes the copy's. One class for both, told apart by
// their row: the use case, the model's operations and the captions of the refusals.
template <class Uc> struct T_ALU_UfDuplizierArt {
    using M = std::remove_pointer_t<decltype(std::declval<Uc&>().GetModel())>;
    const wchar_t* useCase;
    // Also heads the error box when the copying itself fails.
    const wchar_t* leerCaption;      // caption of the refusal of an empty short name
    const wchar_t* vorhandenCaption; // caption of the refusal of a taken one
    // Puts the source into the model, from which the dialog then reads the names, the profile
    // group and the series.
    std::function<bool(M&, const T_ID&)> laden;
    std::function<bool(M&, const T_ID& profilgruppe, const T_ID& serie)> anlegen;
    // True means the short name is taken. The number is the art given to the dialog, passed on
    // unchanged.
    std::function<bool(M&, const T_LStringW&, int)> vorhanden;
    // Takes the source's ID, then the copy's short name and name. On false, SaveData shows the
    // model's errors and fails.
    std::function<bool(M&, const T_ID&, const T_LStringW&, const T_LStringW&)> duplizieren;
};

namespace ALU_UfDuplizieren {
// The geometry both dialogs share.
constexpr const wchar_t* kSection = L"ZUDORO";
constexpr const wchar_t* kGeometrie = L"DLG_DUPLICATE_ROLLLADEN";
void LadeGeometrie(T_WidgetContainer* base);
void SpeichereGeometrie(T_WidgetContainer* base);
}  // namespace ALU_UfDuplizieren

template <class Uc> class T_ALU_UfDuplizierView : public T_View_Basis {
public:
    using M = typename T_ALU_UfDuplizierArt<Uc>::M;
    enum { ID_KURZBEZ = 5, ID_BEZ = 6, ID_NEU_KURZBEZ = 7, ID_NEU_BEZ = 8 };
    T_ALU_UfDuplizierView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_LStringW& kurzbez, const T_LStringW& bez)
        : T_View_Basis(pac, model, base), m_modell(model), m_kurzbez(kurzbez), m_bez(bez) {}
    ~T_ALU_UfDuplizierView() override { Destroy(); }
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_UFWERT_PROFILKOMBI_DUPLIZIEREN")) return false;
        for (int id : {ID_KURZBEZ, ID_BEZ})
            if (auto* e = GetEdit(id)) e->SetReadOnly(true);
        // A copy is written: without the exclusive edit access nothing can be typed.
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
        return SetFormatAndValidator();
    }
    bool SetFormatAndValidator() {
        if (auto* e = GetEdit(ID_NEU_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
        return true;
    }
    void SetValidator(std::shared_ptr<T_Validator> validator, T_Edit* edit) {
        if (validator && edit) edit->SetValidator(std::move(validator));
    }
    // State 1 locks the two input fields and any other state opens them. The source's fields were
    // locked in Create and stay so.
    void SetPacWidgetAccessState(int state) override {
        for (int id : {ID_NEU_KURZBEZ, ID_NEU_BEZ})
            if (auto* e = GetEdit(id)) e->SetReadOnly(state == 1);
    }
    // The new name is prefilled with the source's, while the new short name is left alone because
    // it has to be chosen. A second call would overwrite a name already typed.
    void Refresh() override {
        if (IsInValid()) return;
        if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(m_kurzbez);
        if (auto* e = GetEdit(ID_BEZ)) e->SetText(m_bez);
        if (auto* e = GetEdit(ID_NEU_BEZ)) e->SetText(m_bez);
    }
    // A model notification redraws what the dialog shows of the source; the texts typed stay.
    void Update(T_Observable* source, IMvcMsg*) override {
        if (source == m_modell) Redraw(false);
    }
    void Redraw(bool) override {}
    // Only the new short name is trimmed, so " A1 " is checked and stored as "A1"; the new name
    // keeps its blanks. The new texts stay empty until this has run.
    void UpdateModelData() override {
        if (auto* e = GetEdit(ID_KURZBEZ)) m_kurzbez = e->GetText();
        if (auto* e = GetEdit(ID_NEU_KURZBEZ)) m_neuKurzbez = e->GetText().Trimmed();
        if (auto* e = GetEdit(ID_NEU_BEZ)) m_neuBez = e->GetText();
    }
    void UpdateCommand(int, bool& handled, bool& enabled) override { handled = enabled = false; }
    void SetFocusOnPacWidget() override {
        if (auto* e = GetEdit(ID_NEU_KURZBEZ)) e->SetFocus();
    }
    void LoadUserData() override { ALU_UfDuplizieren::LadeGeometrie(m_base); }
    void SaveUserData() override { ALU_UfDuplizieren::SpeichereGeometrie(m_base); }
    void SetCtrl(T_Ctrl_Basis* c) { T_View_Basis::SetCtrl(c); }
    // The controller counts too: before SetCtrl has been called, Refresh fills nothing.
    bool IsInValid() const { return !m_modell || !m_ctrl; }
    bool Stop() { return true; }
    // Drops the pointer without deleting the model, which the view does not own.
    void Destroy() { m_modell = nullptr; }

    T_LStringW GetKurzbezeichnung() const { return m_kurzbez; }
    T_LStringW GetBezeichnung() const { return m_bez; }
    T_LStringW GetNewKurzbezeichnung() const { return m_neuKurzbez; }
    T_LStringW GetNewBezeichnung() const { return m_neuBez; }

private:
    M* m_modell;
    T_LStringW m_kurzbez, m_bez, m_neuKurzbez, m_neuBez;
};

template <class Uc> class T_ALU_UfDuplizierCtrl : public T_Ctrl_Basis {
public:
    using M = typename T_ALU_UfDuplizierArt<Uc>::M;
    using View = T_ALU_UfDuplizierView<Uc>;
    // The row is kept by reference, not copied, so it has to outlive the controller.
    T_ALU_UfDuplizierCtrl(Uc* uc, M* model, View* view, T_Pac_Basis* pac, const T_ID& quelle, const int& art,
                          const T_ALU_UfDuplizierArt<Uc>& def)
        : T_Ctrl_Basis(uc, model, view, pac), m_sicht(view), m_modell(model), m_quelle(quelle), m_art(art), m_def(def) {}
    ~T_ALU_UfDuplizierCtrl() override { Destroy(); }
    bool IsInValid() const { return !m_uc || !m_sicht || !m_modell; }
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    // Checks the texts the view read last. The empty name is refused first, so the model is never
    // asked whether a blank short name exists.
    bool ValidateData() override {
        if (IsInValid()) return false;
        const T_LStringW neu = m_sicht->GetNewKurzbezeichnung();
        if (neu.Trimmed().empty()) return Ablehnen(L"ROLL_MSG_KURZBEZEICHNUNG_EMPTY", m_def.leerCaption);
        if (m_def.vorhanden(*m_modell, neu, m_art)) return Ablehnen(L"ALU_KURZBEZ_SCHON_VORHANDEN", m_def.vorhandenCaption);
        return true;
    }
    bool SaveData() override {
        if (IsInValid()) return false;
        if (m_def.duplizieren(*m_modell, m_quelle, m_sicht->GetNewKurzbezeichnung(), m_sicht->GetNewBezeichnung())) return true;
        // A copy that did not happen is no success: the dialog stays open and says why.
        if (!m_modell->GetErrors().HasErrors()) m_modell->GetErrors().AddTailErrKey(L"TDI32_DB_FEHLER");
        ShowErrors(m_modell->GetErrors(), m_def.leerCaption);
        return false;
    }
    bool RejectData() override {
        if (IsInValid()) return false;
        m_modell->RefreshData();
        return true;
    }
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    // With the pointers cleared IsInValid is true, and validating, saving, rejecting and
    // refreshing all return false instead of reaching the model.
    void Destroy() {
        m_sicht = nullptr;
        m_modell = nullptr;
    }

private:
    // The result is false in every case, which lets ValidateData show the refusal and leave in one
    // statement.
    static bool Ablehnen(const wchar_t* text, const wchar_t* caption) {
        T_MessageBox(text, caption, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    View* m_sicht;
    M* m_modell;
    T_ID m_quelle;
    int m_art;
    const T_ALU_UfDuplizierArt<Uc>& m_def;
};

// The row comes in as a function in the template arguments, so the type alone fixes the record
// kind and the constructor needs no parameter for it. A replacement View or Ctrl has to accept the
// constructor arguments used below.
template <class Uc, const T_ALU_UfDuplizierArt<Uc>& (*Def)(), class View = T_ALU_UfDuplizierView<Uc>,
          class Ctrl = T_ALU_UfDuplizierCtrl<Uc>>
class T_ALU_UfDuplizierDialog : public T_Pac_Basis {
public:
    using M = typename T_ALU_UfDuplizierArt<Uc>::M;
    T_ALU_UfDuplizierDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& quelle, const int& art) : T_Pac_Basis(runMode, parent) {
        const T_ALU_UfDuplizierArt<Uc>& def = Def();
        m_uc = TGetUcServer().Get<Uc>(def.useCase);
        m_modell = m_uc ? m_uc->GetModel() : nullptr;
        // Without a use case or model the dialog gets no view and no controller, and GetNewtItemID
        // returns an empty ID.
        if (!m_modell) return;
        def.laden(*m_modell, quelle);
        // Both names are copied out before anlegen works on the same model, so the view gets the
        // source's texts whatever that call changes.
        const T_LStringW kurzbez = m_modell->GetKurzbezeichnung();
        const T_LStringW bez = m_modell->GetBezeichnung();
        def.anlegen(*m_modell, m_modell->GibIDProfilgruppe(), m_modell->GibIDSerie());
        // The view comes first because the controller's constructor takes it.
        auto* view = new View(this, m_modell, GetBaseWidgetForMyView(this), kurzbez, bez);
        InstallViewAndCtrl(view, new Ctrl(m_uc, m_modell, view, this, quelle, art, def));
    }
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    // After a confirmed dialog: the copy.
    T_ID GetNewtItemID() const { return m_modell ? m_modell->GetCurrentItemID() : T_ID(); }
    // Null when the installed view is not of the type View.
    View* GetView() const { return dynamic_cast<View*>(m_view.get()); }

private:
    // Both pointers are borrowed: the use case comes from the use case server and the model from
    // the use case, and the dialog deletes neither.
    Uc* m_uc = nullptr;
    M* m_modell = nullptr;
};

// The Bt/B diagram's dialog.
const T_ALU_UfDuplizierArt<T_Uc_ALU_UfBtBDiagramm>& ALU_BtBDuplizierArt();
// View and controller are named before the dialog because its template arguments refer to them.
PX_NAMED(T_Pac_View_UfBtBDiagramm_Duplizieren, T_ALU_UfDuplizierView<T_Uc_ALU_UfBtBDiagramm>);
PX_NAMED(T_Pac_Ctrl_UfBtBDiagramm_Duplizieren, T_ALU_UfDuplizierCtrl<T_Uc_ALU_UfBtBDiagramm>);
PX_NAMED(T_Pac_UfBtBDiagramm_Duplizieren, T_ALU_UfDuplizierDialog<T_Uc_ALU_UfBtBDiagramm, &ALU_BtBDuplizierArt,
    T_Pac_View_UfBtBDiagramm_Duplizieren, T_Pac_Ctrl_UfBtBDiagramm_Duplizieren>);

// The Uf profile combination's dialog.
const T_ALU_UfDuplizierArt<T_Uc_ALU_UfProfilkombination>& ALU_UfDuplizierArt();
PX_NAMED(T_Pac_View_UfProfilkombination_Duplizieren, T_ALU_UfDuplizierView<T_Uc_ALU_UfProfilkombination>);
PX_NAMED(T_Pac_Ctrl_UfProfilkombination_Duplizieren, T_ALU_UfDuplizierCtrl<T_Uc_ALU_UfProfilkombination>);
PX_NAMED(T_Pac_UfProfilkombination_Duplizieren, T_ALU_UfDuplizierDialog<T_Uc_ALU_UfProfilkombination, &ALU_UfDuplizierArt,
    T_Pac_View_UfProfilkombination_Duplizieren, T_Pac_Ctrl_UfProfilkombination_Duplizieren>);
