#pragma once
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"
#include <functional>

// A new short name of a create or save-as dialog, trimmed: empty ("TST_MSG_Kurzbez_Fehlt") and
// taken ("TST_MSG_vorhanden") are refused with an information box under the caption.
// vorhandenText: the refusal of a taken name instead of "TST_MSG_vorhanden".
bool ALU_PruefeNeueKurzbez(const T_LStringW& kurz, const std::function<bool(const T_LStringW&)>& vorhanden, const wchar_t* caption,
                           const wchar_t* vorhandenText = nullptr);

// What a one-field save-as dialog of a system differs in: where its geometry is kept, the
// caption of its refusals, the uniqueness test and the copy. The copy runs as one job (progress,
// one transaction); false with the reasons in err, and nothing of the copy remains.
struct T_ALU_SaveAsArt {
    const wchar_t* geometrie;
    const wchar_t* caption;
    std::function<bool(const T_LStringW&)> vorhanden;
    std::function<bool(const T_LStringW& neu, bool bezug, const T_LStringW& vorlage, T_Error& err)> kopieren;
    // The refusal of a taken name; null: "TST_MSG_vorhanden".
    const wchar_t* vorhandenText = nullptr;
};

// The view over the panel the save-as dialogs share ("ALU_DIALOGALLG_DUPLIZIEREN", edit 2):
// the new short name, editable only with the exclusive edit access.
class T_ALU_SaveAsView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_SaveAsView)
public:
    enum { ID_KURZBEZ = 2 };
    T_ALU_SaveAsView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_SaveAsArt& art)
        : T_ALU_ViewBasis(pac, model, base), m_art(art) {}
    PX_HOOKS(Create, SetPacWidgetAccessState, UpdateModelData, SetFocusOnPacWidget)
    void LoadUserData() override { LoadDialogPlacement(m_art.geometrie); }
    void SaveUserData() override { SaveDialogPlacement(m_art.geometrie); }
    const T_LStringW& GibBezeichnung() const { return m_neu; }
    const T_LStringW& GibVorlage() const { return m_vorlage; }
    bool GibBezugSpeichern() const { return m_bezug; }
    void SetzeBezeichnungLeer() { m_neu.clear(); }
    const T_ALU_SaveAsArt& Art() const { return m_art; }

private:
    const T_ALU_SaveAsArt& m_art;
    T_LStringW m_neu, m_vorlage;
    bool m_bezug = false;
};

// Its controller: the name is checked, then copied. A copy that fails is shown and keeps the
// dialog open with the name typed; the name the dialog gives is empty then.
class T_ALU_SaveAsCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_SaveAsCtrl)
public:
    T_ALU_SaveAsCtrl(T_Uc_Basis* uc, T_Model_Basis* model, T_ALU_SaveAsView* view, T_Pac_Basis* pac, const T_ALU_SaveAsArt&)
        : T_Ctrl_Basis(uc, model, view, pac), m_eingabe(view) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(ValidateData, SaveData, RejectData, RefreshData)
    bool IsInValid() const { return !m_uc || !m_view || !m_model; }

private:
    T_ALU_SaveAsView* m_eingabe;
};

// The agent of a one-field save-as over a named view and controller: the dialog's art and, where
// the copy runs on a model of its own, that model live as long as the agent; the new short name
// is the view's, trimmed as the copy is stored (so that it is found and listed by it).
template <class View, class Ctrl> class T_ALU_SaveAsAgent : public T_Pac_Basis {
public:
    ~T_ALU_SaveAsAgent() override {
        T_Pac_Basis::Stop();
        InstallViewAndCtrl(nullptr, nullptr);
    }
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_LStringW GibKurzbezeichnung() const {
        auto* v = dynamic_cast<View*>(m_view.get());
        return v ? v->GibBezeichnung().Trimmed() : T_LStringW();
    }

protected:
    using T_Pac_Basis::T_Pac_Basis;
    // The model the copy runs on, kept by the agent.
    template <class M> M* EigenesModell(std::unique_ptr<M> m) {
        M* p = m.get();
        m_eigenesModell = std::move(m);
        return p;
    }
    // Called by the named agent's constructor: the view's place is found by its class name.
    template <class Uc, class M> void InstalliereSaveAs(Uc* uc, M* m, T_ALU_SaveAsArt art) {
        m_art = std::move(art);
        auto* view = new View(this, m, GetBaseWidgetForMyView(this), m_art);
        InstallViewAndCtrl(view, new Ctrl(uc, m, view, this, m_art));
    }

private:
    std::unique_ptr<T_Model_Basis> m_eigenesModell;
    T_ALU_SaveAsArt m_art;
};
