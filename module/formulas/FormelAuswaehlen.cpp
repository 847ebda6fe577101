/*
 * Offers a grid of formula templates that fit one connection and hands the chosen text back
 * through the shared model. Two tables drive it: kKontexte maps a formula kind and connection
 * index to a context, and kVorlagen lists the templates of that context. The component's
 * constructor clears the model's formula and installs view and controller. On Refresh the view
 * finds the context, fills the grid and selects a row. UpdateModelData later turns the selection
 * into the text that GetFormel reads. SetGehalten has to be called before Refresh, since Refresh
 * uses the held formula to pick the row.
 */
#include "module/formulas/FormelAuswaehlen.h"
#include "platform/framework/CommandManager.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace ALU_FormelVorlagen {
namespace {

// A template row; marked rows depend on the exclusion flag (A) or the meeting-stile indicator (B).
enum Marke { Immer, A, B };
// The pointers refer to string literals, so copying a row copies no text. A table entry that gives
// no marke gets Immer and is offered unconditionally.
struct Vorlage { const wchar_t* formel; const wchar_t* skizze; Marke marke = Immer; };
using Liste = std::vector<Vorlage>;

// Both ends belong to the range, and kontext is a position in kVorlagen counted from 1, not from
// 0.
struct Bereich { int von, bis, kontext; };
// Per formula kind: connection indices → context.
const std::vector<std::vector<Bereich>> kKontexte = {
    {{0, 1, 1}, {2, 3, 2}, {4, 4, 3}, {5, 5, 4}, {6, 6, 5}, {7, 16, 6}, {17, 18, 7}, {19, 20, 8}, {21, 22, 9}, {23, 24, 10}},
    {{0, 0, 11}, {1, 3, 12}, {4, 4, 13}},
    {{0, 0, 11}, {1, 1, 14}, {2, 3, 12}, {4, 4, 13}},
    {{0, 3, 15}, {4, 4, 16}, {5, 5, 17}, {6, 16, 18}, {17, 20, 19}, {21, 24, 20}},
};

// Contexts 4, 5, 6 and 8 are built from this list. It has to stand before kVorlagen: objects of
// one source file are initialised in the order they are defined, and kVorlagen copies from it.
const Liste kSchiebe = {
    {L"LM", L"TST_Formel_P_US_LM"},        {L"LM+GF", L"TST_Formel_P_US_LM+GF"}, {L"LM+FF", L"TST_Formel_P_US_LM+FF"},
    {L"LM+EP", L"TST_Formel_P_LM+EP"},     {L"LM+EPhalbe", L"TST_Formel_P_LM+EPhalbe", A},
    {L"LM+GP", L"TST_Formel_P_LM+GP"},     {L"BL", L"TST_FORMEL_P_AM-ST", B},
};

// Takes vorne by value and appends to that copy, so the shared list stays as it is and the
// appended rows keep their marks. Context 6 becomes AM followed by the seven rows of kSchiebe.
Liste Mit(Liste vorne, const Liste& hinten) {
    vorne.insert(vorne.end(), hinten.begin(), hinten.end());
    return vorne;
}

// Makes a list that depends on neither flag. From kSchiebe the BL row goes and LM+EPhalbe loses
// its mark, so context 8 offers the same six rows whatever the exclusion flag or stulp says.
Liste OhneMarken(Liste l) {
    // The B rows must go before the marks are reset; afterwards nothing would tell them apart.
    l.erase(std::remove_if(l.begin(), l.end(), [](const Vorlage& v) { return v.marke == B; }), l.end());
    for (Vorlage& v : l) v.marke = Immer;
    return l;
}

// Contexts 1 to 20, in order.
const std::vector<Liste> kVorlagen = {
    {{L"LM+EP", L"TST_Formel_P_GS"}, {L"LM+GP", L"ALU_FORMEL_P_LM+GP"}},
    {{L"LM+EP", L"TST_Formel_P_GK"}, {L"LM+GP", L"ALU_FORMEL_P_LM+GP"}},
    {{L"LM", L"TST_Formel_P_US_LM"}, {L"LM+GP", L"TST_Formel_P_LM+GP"}, {L"LM+EPhalbe", L"TST_Formel_P_LM+EPhalbe", A},
     {L"AM", L"TST_Formel_P_AM"}, {L"BL", L"TST_FORMEL_P_AM-ST", B}},
    kSchiebe,
    kSchiebe,
    Mit({{L"AM", L"TST_Formel_P_AM"}}, kSchiebe),
    {{L"LM+EPhalbe", L"TST_Formel_P_KS_LM+EPhalbe"}, {L"LM+IB/2+IF", L"TST_FORMEL_P_KS_LM+IBHALB+IF"}},
    OhneMarken(kSchiebe),
    {{L"AM", L"TST_Formel_P_LS"}},
    {{L"AM", L"TST_Formel_P_LK"}},
    {{L"GS/GS", L"TST_Glasleiste_Gehrung"}},
    {{L"SD/SZ", L"TST_Glasleiste_WD"}, {L"SZ/SD", L"TST_Glasleiste_SD"}},
    {{L"SZ/SZ", L"TST_GLASLEISTE_SZ"}},
    {{L"UM", L"TST_FORMEL_LEER"}},
    {{L"LM", L"TST_Formel_V_GSGK_LM"}, {L"VS", L"TST_Formel_V_GSGK_VM"}, {L"VG", L"TST_Formel_V_GSGK"}},
    {{L"LM", L"TST_Formel_V_SD_LM"}, {L"AM", L"TST_Formel_V_SD_SD"}},
    {{L"AM", L"TST_Formel_V_AM"}, {L"LM", L"TST_Formel_V_LM"}, {L"LM+GF", L"TST_Formel_V_LM+GF"}, {L"LM+FF", L"TST_Formel_V_LM+FF"}},
    {{L"LM", L"TST_Formel_V_LM"}, {L"LM+GF", L"TST_Formel_V_LM+GF"}, {L"LM+FF", L"TST_Formel_V_LM+FF"}, {L"AM", L"TST_Formel_V_AM"}},
    {{L"LM", L"TST_Formel_V_KS_LM"}, {L"VS", L"TST_Formel_V_KS_XX"}, {L"VG", L"TST_Formel_V_KS_KS"}},
    {{L"AM", L"TST_Formel_V_LSLK_LT"}},
};

}  // namespace

// The first range holding the index decides, and the ranges of one kind do not overlap. Kind 0
// with connection 12 lies in 7 to 16 and gives context 6; kind 1 with connection 5 lies in no
// range and gives 0.
int Kontext(int formelArt, int verbindung) {
    // Guards the index into kKontexte. The result 0 is a value Zeilen accepts: it answers with the
    // no-entry row alone.
    if (formelArt < 0 || formelArt >= static_cast<int>(kKontexte.size())) return 0;
    for (const Bereich& b : kKontexte[formelArt])
        if (verbindung >= b.von && verbindung <= b.bis) return b.kontext;
    return 0;
}

// Builds the rows in table order behind the no-entry row, so the result is never empty. Context 3
// with stulp 1 and ausschluss set skips LM+EPhalbe and keeps BL, which makes five rows: no entry,
// LM, LM+GP, AM, BL.
std::vector<T_ALU_FormelVorlage> Zeilen(int kontext, int stulp, bool ausschluss) {
    std::vector<T_ALU_FormelVorlage> zeilen{{TGetResource().GetText(L"TST_KeinEintrag"), L"TST_Formel_Leer"}};
    // Contexts count from 1, hence the kontext - 1 below; this test keeps 0 and anything past the
    // table away from it.
    if (kontext < 1 || kontext > static_cast<int>(kVorlagen.size())) return zeilen;
    for (const Vorlage& v : kVorlagen[kontext - 1]) {
        if (v.marke == A && ausschluss) continue;
        if (v.marke == B && stulp != 1) continue;
        zeilen.push_back({v.formel, v.skizze});
    }
    return zeilen;
}

}  // namespace ALU_FormelVorlagen

T_Pac_ALU_FormelAuswaehlen::T_Pac_ALU_FormelAuswaehlen(T_PacRunMode* runMode, T_Pac_Basis* parent, int verbindung, int formelArt,
                                                       int stulp, bool ausschluss)
    : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_FormelnAuswaehlen>(L"T_Uc_ALU_FormelnAuswaehlen");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    // Without a model there is no view either. m_sicht stays null, SetGehalten then does nothing
    // and GetFormel returns an empty text.
    if (!m_model) return;
    // GetFormel reads straight from the model, so a text still standing there would be returned
    // even if nothing is chosen in this run.
    m_model->SetFormel(T_LStringW());
    auto* view = new T_Pac_View_ALU_FormelAuswaehlen(this, m_model, GetBaseWidgetForMyView(this), verbindung, formelArt, stulp,
                                                     ausschluss);
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_FormelAuswaehlen(m_uc, m_model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
        return;
    }
    // A plain pointer to the installed view, kept for its concrete type. It is set only after the
    // installation succeeded, so SetGehalten can rely on a null test.
    m_sicht = view;
}

void T_Pac_ALU_FormelAuswaehlen::SetGehalten(const T_LStringW& formel) {
    if (m_sicht) m_sicht->SetGehalten(formel);
}

// Stop is overridden in this class and merely returns true, so the base's version is named
// explicitly to make it run.
T_Pac_ALU_FormelAuswaehlen::~T_Pac_ALU_FormelAuswaehlen() { T_Pac_Basis::Stop(); }

T_Pac_View_ALU_FormelAuswaehlen::T_Pac_View_ALU_FormelAuswaehlen(T_Pac_Basis* pac, T_Pac_Model_ALU_FormelnAuswaehlen* model,
                                                                 T_WidgetContainer* base, int verbindung, int formelArt, int stulp,
                                                                 bool ausschluss)
    : T_GridView_Basis(pac, model, base), m_auswahlModel(model), m_formelArt(formelArt), m_verbindung(verbindung),
      m_stulp(stulp), m_ausschluss(ausschluss) {}

bool T_Pac_View_ALU_FormelAuswaehlen::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_FORMELNHP_AUSWAEHLEN")) return false;
    return InitGrid();
}

bool T_Pac_View_ALU_FormelAuswaehlen::InitGrid() {
    T_GridWidget* grid = GetGrid();
    if (!grid) return false;
    EnableContentChangeReports(false);
    T_GridParameter parameter;
    parameter.cols = 3;
    // One width for each of the three columns: 0 for column 0, 200 for COL_FORMEL and 75 for
    // COL_SKIZZE. A change to cols needs a matching change here.
    parameter.widths = {0, 200, 75};
    parameter.ApplyTo(*grid);
    // Row 0 is the header, which is why the templates begin at row 1 throughout this view.
    grid->SetCellText(0, COL_FORMEL, TGetResource().GetText(L"TST_Formel"));
    grid->SetCellText(0, COL_SKIZZE, TGetResource().GetText(L"TST_Skizze"));
    return m_styles.ApplyHeaderStylesToRange(*grid, {0, COL_FORMEL, 0, COL_SKIZZE});
}

// Editing, deleting and selecting the header are refused by blocking the request in its handler.
// Double click and activation both lead to the confirm command.
void T_Pac_View_ALU_FormelAuswaehlen::RegisterEvents() {
    T_GridWidget* grid = GetGrid();
    Listen(grid, EVT_REQUEST, EV_CELLCHANGED, [this](T_Event& e) { OnEventCanBeginEditing(e); });
    Listen(grid, EVT_REQUEST, EVC_GRID_DBLCLICK, [this](T_Event& e) { OnEventItemDblClicked(e); });
    Listen(grid, EVT_REQUEST, EVC_GRID_CANDELETE, [this](T_Event& e) { OnEventCanDeleteCell(e); });
    Listen(grid, EVT_REQUEST, EVC_GRID_STARTSEL, [this](T_Event& e) { OnEventCanStartSel(e); });
    Listen(grid, EVT_NOTIFY, EVC_GRID_ACTIVATE, [this](T_Event& e) { OnItemActivate(e); });
}

void T_Pac_View_ALU_FormelAuswaehlen::OnEventCanDeleteCell(T_Event& e) {
    // The cast lets the handler cope with an event that is no request: it is then only marked as
    // processed.
    if (auto* r = dynamic_cast<T_RequestEvent*>(&e)) r->BlockEvent();
    e.SetProcessed();
}

// The header row is never chosen.
void T_Pac_View_ALU_FormelAuswaehlen::OnEventCanStartSel(T_Event& e) {
    if (auto* r = dynamic_cast<T_RequestEvent*>(&e); r && e.row < GetRowIdxFirst()) r->BlockEvent();
    e.SetProcessed();
}

// Enter on a template takes it, as a double click does.
void T_Pac_View_ALU_FormelAuswaehlen::OnItemActivate(T_Event& e) {
    // The event is settled before the command goes out, so nothing here touches it after a
    // confirmation that may end the dialog.
    e.SetProcessed();
    T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
}

// The templates are chosen, never edited.
void T_Pac_View_ALU_FormelAuswaehlen::OnEventCanBeginEditing(T_Event& e) {
    if (auto* r = dynamic_cast<T_RequestEvent*>(&e)) r->BlockEvent();
    e.SetProcessed();
}

void T_Pac_View_ALU_FormelAuswaehlen::OnEventItemDblClicked(T_Event& e) {
    e.SetProcessed();
    // The command carries no row. What counts as chosen is the grid's selection at the time
    // UpdateModelData runs.
    T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
}

// Has to run before ListeParameterInit, which reads m_kontext; until then the context is 0 and
// only the no-entry row would come back.
void T_Pac_View_ALU_FormelAuswaehlen::ListeInitialisieren() { m_kontext = ALU_FormelVorlagen::Kontext(m_formelArt, m_verbindung); }

std::vector<T_ALU_FormelVorlage> T_Pac_View_ALU_FormelAuswaehlen::ListeParameterInit() const {
    return ALU_FormelVorlagen::Zeilen(m_kontext, m_stulp, m_ausschluss);
}

// A row without a sketch shows none.
void T_Pac_View_ALU_FormelAuswaehlen::SetSkizze(int row, const T_LStringW& key) {
    T_GridWidget* grid = GetGrid();
    if (!grid) return;
    T_GridWidget::CellStyle bild;
    bild.widgetStyle = key.empty() ? 1 : 2;
    bild.picture = key;
    grid->SetCellStyle(row, COL_SKIZZE, bild);
}

// With several rows selected the first one counts. When nothing is selected pos keeps its old
// value, but a position that fails IsValidPos has already been written to it.
bool T_Pac_View_ALU_FormelAuswaehlen::GetCurPos(T_FormelAuswaehlerPos& pos) const {
    T_Int32_Array rows;
    if (!GetCurSelected(rows)) return false;
    pos = T_FormelAuswaehlerPos(rows.front());
    return IsValidPos(pos.row, pos.col);
}

bool T_Pac_View_ALU_FormelAuswaehlen::GetEndPos(T_FormelAuswaehlerPos& pos) const {
    T_GridWidget* grid = GetGrid();
    // The row count includes the header, so with four templates the count is 5 and the last row is
    // 4. Without a grid the header position 0 is tested instead.
    pos = T_FormelAuswaehlerPos(grid ? grid->GetRowCount() - 1 : 0);
    return IsValidPos(pos.row, pos.col);
}

bool T_Pac_View_ALU_FormelAuswaehlen::GetCurSelected(T_Int32_Array& rows) const {
    T_GridWidget* grid = GetGrid();
    // Cleared first, so a caller's earlier content cannot pass for a selection when there is no
    // grid.
    rows.clear();
    if (grid)
        for (int r : grid->GetSelectedRows()) rows.push_back(r);
    return !rows.empty();
}

// The no-entry row gives back no formula.
void T_Pac_View_ALU_FormelAuswaehlen::SetFormelFuerRueckgabe(const T_LStringW& ergebnis) {
    // Recognises the row by its displayed text, which Zeilen took from the same resource key, so
    // the comparison holds in whatever language is loaded.
    m_auswahlModel->SetFormel(ergebnis == TGetResource().GetText(L"TST_KeinEintrag") ? T_LStringW() : ergebnis);
}

// Rebuilds the list from scratch and then sets the selection in one of three ways: row 1 if no
// formula is held, the matching row if one is found, or no row at all.
void T_Pac_View_ALU_FormelAuswaehlen::Refresh() {
    T_GridWidget* grid = GetGrid();
    if (!grid || !m_auswahlModel || !GetCtrl()) return;
    ListeInitialisieren();
    std::vector<T_ALU_FormelVorlage> zeilen = ListeParameterInit();
    // Old rows are dropped first; otherwise a second Refresh would add to them.
    grid->SetDataRowCount(0);
    m_gefuellt = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const T_FormelAuswaehlerPos pos(static_cast<int>(i) + 1);
        // If a row cannot be inserted, filling stops. m_gefuellt counts just the rows completed,
        // and the search below stays within them.
        if (!InsertRows(*grid, m_styles, pos.row, 1)) break;
        grid->SetCellText(pos.row, pos.col, zeilen[i].formel);
        SetSkizze(pos.row, zeilen[i].skizze);
        ++m_gefuellt;
    }
    // The row chosen is also the current cell.
    auto waehle = [grid](int r) {
        grid->SetSelectedRows({r});
        grid->SetCurrentCell(r, COL_FORMEL);
    };
    // Never having held a formula differs from holding an empty one: the first takes row 1
    // directly, the second searches for the no-entry text.
    if (!m_gehalten) {
        waehle(1);
        return;
    }
    // What the caller shows, not the first row: confirmed untouched it is no change.
    const T_LStringW gesucht = m_gehalten->empty() ? TGetResource().GetText(L"TST_KeinEintrag") : *m_gehalten;
    for (int r = 1; r <= m_gefuellt; ++r)
        if (grid->GetCellText(r, COL_FORMEL) == gesucht) {
            waehle(r);
            return;
        }
    // The held formula matches no template, for example LM+EP in context 9, which offers only AM.
    // With nothing selected, UpdateModelData gives the held text back unchanged.
    grid->SetSelectedRows({});
}

void T_Pac_View_ALU_FormelAuswaehlen::UpdateModelData() {
    T_GridWidget* grid = GetGrid();
    T_LStringW ergebnis = TGetResource().GetText(L"TST_KeinEintrag");
    T_Int32_Array rows;
    // Only a single selected row below the header counts as a choice. Row 0 is excluded because
    // its cell holds the column title, which would otherwise be returned as a formula.
    if (grid && GetCurSelected(rows) && rows.size() == 1 && rows.front() > 0) ergebnis = grid->GetCellText(rows.front(), COL_FORMEL);
    // A formula of no template, held and left without a choice, stays as it was.
    else if (m_gehalten && !m_gehalten->empty()) ergebnis = *m_gehalten;
    SetFormelFuerRueckgabe(ergebnis);
}

void T_Pac_View_ALU_FormelAuswaehlen::SetFocusOnPacWidget() {
    if (T_GridWidget* grid = GetGrid()) grid->SetFocus();
}

// Yields "1DLG_FORMELAUSWAEHLEN", as ID_GRID is 1. Loading and saving share this key, so changing
// either part leaves layouts stored earlier unread.
T_LStringW T_Pac_View_ALU_FormelAuswaehlen::LayoutKey() const {
    return T_LStringW::Number(static_cast<long long>(ID_GRID)) + L"DLG_FORMELAUSWAEHLEN";
}

void T_Pac_View_ALU_FormelAuswaehlen::LoadUserData() {
    T_Archive a;
    // The layout is applied only if a stored one could be read; otherwise the widths set by
    // InitGrid remain.
    if (T_GridWidget* grid = GetGrid(); grid && TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", LayoutKey(), a)) grid->ReadLayout(a);
}

void T_Pac_View_ALU_FormelAuswaehlen::SaveUserData() {
    T_GridWidget* grid = GetGrid();
    // Without a grid nothing is written, so a layout stored earlier is not replaced by an empty
    // archive.
    if (!grid) return;
    T_Archive a;
    grid->WriteLayout(a);
    TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", LayoutKey(), a);
}
