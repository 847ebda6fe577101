/*
 * Runs the modal dialogs in which the user picks a row from a list or names a roller-shutter
 * system, and feeds them from the catalogue's records. In each dialog the view writes the user's
 * input into the dialog object, and the controller judges what it finds there, so the view's
 * UpdateModelData has to come before ValidateData. The catalogue methods build the rows, start the
 * dialog and write to the caller's variables only after a confirmed start. One replaceable chooser
 * serves the whole process.
 */
#include "platform/settings/Auswaehler.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/RecordStore.h"
#include "platform/data/Records.h"
#include "platform/framework/CommandManager.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace {

// Shows the given rows and hands the selected one to m_auswahl. It keeps its own columns and rows
// because the list is filled later, in InitEnumData and Refresh, when the constructor's arguments
// are gone.
class T_ALU_ListenAuswahlView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_ListenAuswahlView)
public:
    enum { ID_LISTE = 1 };
    T_ALU_ListenAuswahlView(T_ALU_ListenAuswahl* pac, T_Model_Basis* model, T_WidgetContainer* base,
                            std::vector<T_ALU_ListenAuswahl::Spalte> spalten, T_ListItemList rows, int select)
        : T_ALU_ViewBasis(pac, model, base), m_auswahl(pac), m_spalten(std::move(spalten)), m_rows(std::move(rows)),
          m_select(select) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_LISTENAUSWAHL")) return false;
        EnableContentChangeReports(false);
        // The list exists only once the panel is loaded. A layout without a list under ID_LISTE
        // makes Create fail.
        m_liste = Get<T_ListView>(ID_LISTE);
        return m_liste != nullptr && T_ALU_ViewBasis::Create();
    }
    void InitEnumData() override {
        if (!m_liste) return;
        std::vector<T_ListView::Column> cols;
        for (const auto& s : m_spalten) cols.push_back({TGetResource().GetText(s.key), s.breite});
        m_liste->SetColumns(std::move(cols));
    }
    void RegisterEvents() override {
        // A double click sends the dialog's confirm command instead of taking the row itself, so
        // the row is not stored here.
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
        });
    }
    void Refresh() override {
        // Filled once only: setting the rows and m_select again on a later Refresh would overwrite
        // what the user has selected meanwhile.
        if (!m_liste || m_gefuellt) return;
        m_gefuellt = true;
        m_liste->SetRows(m_rows);
        // The range test covers an empty list, where the default select of 0 names no row, and -1
        // for no selection.
        if (m_select >= 0 && m_select < m_liste->GetRowCount()) m_liste->SetSelection({m_select});
    }
    void UpdateModelData() override {
        // Anything but exactly one selected row stores nullopt, which also clears a row taken by
        // an earlier attempt; ValidateData then refuses.
        if (m_liste && m_liste->GetSelection().size() == 1) m_auswahl->Uebernehmen(m_liste->GetRow(m_liste->GetFirstSelected()));
        else m_auswahl->Uebernehmen(std::nullopt);
    }
    void SetFocusOnPacWidget() override {
        if (m_liste) m_liste->SetFocus();
    }
    void SetPacWidgetAccessState(int) override {}

private:
    T_ALU_ListenAuswahl* m_auswahl;
    std::vector<T_ALU_ListenAuswahl::Spalte> m_spalten;
    T_ListItemList m_rows;
    int m_select;
    T_ListView* m_liste = nullptr;
    bool m_gefuellt = false;
};

class T_ALU_ListenAuswahlCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_ListenAuswahlCtrl)
public:
    T_ALU_ListenAuswahlCtrl(T_ALU_ListenAuswahl* pac, T_Model_Basis* model, T_View_Basis* view)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_auswahl(pac) {}
    // Without a row the dialog stays open, and the user is told why.
    bool ValidateData() override {
        if (m_auswahl->Gewaehlt()) return true;
        T_MessageBox(L"TST_MSG_EINTRAG_WAEHLEN", L"TST_AUSWAHL", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }

private:
    T_ALU_ListenAuswahl* m_auswahl;
};

// ---- naming a roller-shutter system: maker from the catalogue, number and description typed

using T_System = T_StdOrbalt_AuswaehlerRollladen::T_System;

// The dialog object for a new system. Its public gewaehlt is the working copy all parts share: the
// view fills it, the controller checks it and ChooseSystem copies it out.
class T_ALU_RolladenSystemWahl : public T_Pac_Basis {
    PX_CLASS(T_ALU_RolladenSystemWahl)
public:
    T_ALU_RolladenSystemWahl(T_PacRunMode* runMode, T_StdOrbalt_AuswaehlerRollladen& katalog, const std::vector<T_System>& vorhanden);
    // The qualified call reaches the base class's Stop, which the override below replaces with a
    // plain true. It runs in the destructor's body, while m_model, whose address view and
    // controller were given, still exists.
    ~T_ALU_RolladenSystemWahl() override { T_Pac_Basis::Stop(); }
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    T_System gewaehlt;

private:
    T_Model_Basis m_model{nullptr};
};

class T_ALU_RolladenSystemWahlView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_RolladenSystemWahlView)
public:
    enum { ID_HERSTELLER = 5, ID_SYSTEM = 6, ID_BEZEICHNUNG = 7 };
    T_ALU_RolladenSystemWahlView(T_ALU_RolladenSystemWahl* pac, T_Model_Basis* model, T_WidgetContainer* base,
                                 T_StdOrbalt_AuswaehlerRollladen& katalog)
        : T_ALU_ViewBasis(pac, model, base), m_wahl(pac), m_katalog(katalog) {}
    bool Create() override { return m_base && LoadPanel(L"ALU_ROLLLADENSYSTEM_AUFNEHMEN") && T_ALU_ViewBasis::Create(); }
    void RegisterEvents() override {
        Listen(ID_HERSTELLER, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            T_LStringW name = m_wahl->gewaehlt.hersteller;
            // A cancelled maker list leaves the maker chosen before, in the dialog and on the
            // button.
            if (!m_katalog.ChooseHersteller(name)) return;
            m_wahl->gewaehlt.hersteller = name;
            if (T_Widget* w = GetWidget(ID_HERSTELLER)) w->SetText(name);
        });
    }
    // Takes over the two typed fields only; the maker was stored by its button's handler. Trimming
    // makes a number of nothing but blanks empty, so the controller refuses it as missing.
    void UpdateModelData() override {
        auto text = [this](int id) {
            T_Widget* w = GetWidget(id);
            return w ? w->GetText().Trimmed() : T_LStringW();
        };
        m_wahl->gewaehlt.system = text(ID_SYSTEM);
        m_wahl->gewaehlt.bezeichnung = text(ID_BEZEICHNUNG);
    }
    void SetFocusOnPacWidget() override {
        if (T_Widget* w = GetWidget(ID_HERSTELLER)) w->SetFocus();
    }
    void SetPacWidgetAccessState(int) override {}

private:
    T_ALU_RolladenSystemWahl* m_wahl;
    // Borrowed from the caller, as is the controller's m_vorhanden; both must outlive the dialog.
    // ChooseSystem ensures this by running the dialog within its own call.
    T_StdOrbalt_AuswaehlerRollladen& m_katalog;
};

// Refusals in the order the fields stand; the dialog stays open with what was typed.
class T_ALU_RolladenSystemWahlCtrl : public T_Ctrl_Basis {
    PX_CLASS(T_ALU_RolladenSystemWahlCtrl)
public:
    T_ALU_RolladenSystemWahlCtrl(T_ALU_RolladenSystemWahl* pac, T_Model_Basis* model, T_View_Basis* view,
                                 const std::vector<T_System>& vorhanden)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_wahl(pac), m_vorhanden(vorhanden) {}
    // A duplicate needs the same maker, compared exactly, and the same number, compared without
    // case and outer blanks: a held " ab12 " refuses a typed "AB12". The same number under another
    // maker passes, and the description plays no part.
    bool ValidateData() override {
        const T_System& g = m_wahl->gewaehlt;
        const wchar_t* refusal = nullptr;
        if (g.hersteller.empty()) refusal = L"ALU_MSG_ROLLLADENSYSTEM_HERSTELLER_FEHLT";
        else if (g.system.empty()) refusal = L"ALU_MSG_ROLLLADENSYSTEM_NUMMER_FEHLT";
        else
            for (const T_System& v : m_vorhanden)
                if (v.hersteller == g.hersteller && v.system.Trimmed().EqualsNoCase(g.system)) refusal = L"ALU_MSG_ROLLLADENSYSTEM_VORHANDEN";
        if (!refusal) return true;
        T_MessageBox(refusal, L"TST_ROLLADENSYSTEME", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }

private:
    T_ALU_RolladenSystemWahl* m_wahl;
    const std::vector<T_System>& m_vorhanden;
};

T_ALU_RolladenSystemWahl::T_ALU_RolladenSystemWahl(T_PacRunMode* runMode, T_StdOrbalt_AuswaehlerRollladen& katalog,
                                                   const std::vector<T_System>& vorhanden)
    : T_Pac_Basis(runMode, nullptr) {
    auto* view = new T_ALU_RolladenSystemWahlView(this, &m_model, GetBaseWidgetForMyView(this), katalog);
    // When the installation fails both members are emptied, so no half-built pair of view and
    // controller stays behind.
    if (!InstallViewAndCtrl(view, new T_ALU_RolladenSystemWahlCtrl(this, &m_model, view, vorhanden))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

// Can be null; the methods that read the catalogue test for it before they select.
IWorkSpace* Ws() { return TGetProfApplication().GetWorkSpace(); }

// Finishes refer to their maker by ID while callers know only its name, so this lookup comes
// before each finish query. Null for a name the catalogue lacks.
std::unique_ptr<T_Velmar_RollladenHersteller> HerstellerNamens(IWorkSpace& ws, const T_LStringW& name) {
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_RollladenHersteller>(ws, {{"Name", name}}, {}, err);
    return rows.empty() ? nullptr : std::move(rows.front());
}

// The one slot for the process's chooser, made on the first call. It is returned by reference so
// that the getter and the setter below work on the same pointer.
std::unique_ptr<T_StdOrbalt_AuswaehlerRollladen>& Installed() {
    static std::unique_ptr<T_StdOrbalt_AuswaehlerRollladen> chooser;
    return chooser;
}

}  // namespace

T_ALU_ListenAuswahl::T_ALU_ListenAuswahl(T_PacRunMode* runMode, T_Pac_Basis* parent, std::vector<Spalte> spalten,
                                         T_ListItemList rows, int select)
    : T_Pac_Basis(runMode, parent) {
    auto* view = new T_ALU_ListenAuswahlView(this, &m_model, GetBaseWidgetForMyView(this), std::move(spalten), std::move(rows), select);
    if (!InstallViewAndCtrl(view, new T_ALU_ListenAuswahlCtrl(this, &m_model, view))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

// As in the system dialog, the base's Stop has to be called by name, since the override only
// answers true.
T_ALU_ListenAuswahl::~T_ALU_ListenAuswahl() { T_Pac_Basis::Stop(); }

// Without a workspace the result is empty, just as for a catalogue without makers.
std::vector<T_LStringW> T_StdOrbalt_AuswaehlerRollladen::GibHersteller() {
    std::vector<T_LStringW> out;
    IWorkSpace* ws = Ws();
    if (!ws) return out;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_RollladenHersteller>(*ws, {}, {{"Name"}}, err)) out.push_back(r->GetName());
    return out;
}

bool T_StdOrbalt_AuswaehlerRollladen::ChooseHersteller(T_LStringW& hersteller) {
    T_ListItemList rows;
    for (const T_LStringW& name : GibHersteller()) rows.emplace_back(std::vector<T_LStringW>{name});
    // No select is passed, so the list opens on its first maker whatever hersteller holds on
    // entry.
    T_ALU_ListenAuswahl dlg(new T_PacRunAsDlg(L"ALU_ROLLLADEN_HERSTELLER", L"ROLL_HERSTELLER"), nullptr,
                            {{L"ROLL_HERSTELLER", 200}}, std::move(rows));
    if (!dlg.Start() || !dlg.Gewaehlt()) return false;
    // Column 0 is the only one, the name. On a cancel this line is not reached and hersteller
    // keeps its value.
    hersteller = dlg.Gewaehlt()->GetColumnText(0);
    return true;
}

bool T_StdOrbalt_AuswaehlerRollladen::ChooseAusfuehrung(bool kasten, const T_LStringW& hersteller, T_LStringW& code,
                                                       T_LStringW& bezeichnung) {
    IWorkSpace* ws = Ws();
    if (!ws) return false;
    T_ListItemList rows;
    // The list opens on the code held, and on no row for none or one it does not list: an
    // untouched OK takes nothing.
    int select = -1;
    // For an unknown maker the rows stay empty and the dialog still opens; with no row to select
    // it can only be cancelled.
    if (auto h = HerstellerNamens(*ws, hersteller)) {
        T_Error err;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_RollladenAusfuehrung>(
                 *ws, {{"Hersteller", h->GetID()}, {"Art", T_LStringW(kasten ? L"K" : L"R")}}, {{"Code"}}, err)) {
            // Taken before the row is added, so the present size is the index this row will get:
            // with codes A1, B2, C3 and B2 held, size is 1 at B2 and select becomes 1.
            if (!code.empty() && r->GetCode() == code) select = static_cast<int>(rows.size());
            rows.emplace_back(std::vector<T_LStringW>{r->GetCode(), r->GetBezeichnung()});
        }
    }
    T_ALU_ListenAuswahl dlg(new T_PacRunAsDlg(L"ALU_ROLLLADEN_AUSFUEHRUNG", kasten ? L"TST_KASTEN" : L"TST_VWTAB_TEXT7"),
                            nullptr, {{L"TST_Kbez", 120}, {L"TST_Bezeichnung", 250}}, std::move(rows), select);
    if (!dlg.Start() || !dlg.Gewaehlt()) return false;
    // The columns follow the order in which the rows were built above, code first and designation
    // second.
    code = dlg.Gewaehlt()->GetColumnText(0);
    bezeichnung = dlg.Gewaehlt()->GetColumnText(1);
    return true;
}

bool T_StdOrbalt_AuswaehlerRollladen::ChooseSystem(const std::vector<T_System>& vorhanden, T_System& gewaehlt) {
    // Passing *this lets the maker button use this very chooser, so a derived class's
    // ChooseHersteller takes effect inside the dialog too.
    T_ALU_RolladenSystemWahl dlg(new T_PacRunAsDlg(L"ALU_ROLLLADENSYSTEM_AUFNEHMEN", L"TST_ROLLADENSYSTEME"), *this, vorhanden);
    if (!dlg.Start()) return false;
    // Reached only after a confirmed start; a cancel leaves the caller's system as it was.
    gewaehlt = dlg.gewaehlt;
    return true;
}

// Falls back to the code at each step that fails: no workspace, unknown maker, no such finish. A
// finish that is found but has an empty designation gives the empty text, not the code.
T_LStringW T_StdOrbalt_AuswaehlerRollladen::GetAusfuehrungsBezeichnung(const T_LStringW& art, const T_LStringW& hersteller,
                                                                      const T_LStringW& code) {
    if (code.empty()) return {};
    IWorkSpace* ws = Ws();
    if (!ws) return code;
    auto h = HerstellerNamens(*ws, hersteller);
    if (!h) return code;
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_RollladenAusfuehrung>(
        *ws, {{"Hersteller", h->GetID()}, {"Art", art}, {"Code", code}}, {}, err);
    return rows.empty() ? code : rows.front()->GetBezeichnung();
}

T_StdOrbalt_AuswaehlerRollladen& GetAuswaehlerRollladenFactory() {
    auto& chooser = Installed();
    // Made on demand, so after a null was set the next call puts a standard chooser in place
    // again.
    if (!chooser) chooser = std::make_unique<T_StdOrbalt_AuswaehlerRollladen>();
    return *chooser;
}

// The replaced chooser is destroyed here, which ends the life of references the getter gave out
// before; callers should fetch it anew rather than keep it.
void SetAuswaehlerRollladen(std::unique_ptr<T_StdOrbalt_AuswaehlerRollladen> chooser) { Installed() = std::move(chooser); }
