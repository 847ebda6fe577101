/*
 * Collects 3D profiles on a page through a modal chooser with a searchable list. A new search
 * pattern arrives in the chooser list as a model message and makes ListeFuellen rebuild the rows.
 * UpdateModelData writes the identifiers of the selected rows to a list owned by the chooser
 * model. Add_Profile copies that list, has the model delete it and passes the copy to the page's
 * view, which looks up each profile and appends a row. Only identifiers pass between chooser and
 * page, as the two work on different use cases.
 */
#include "module/choosers/Profil3D.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/kit/Doppelklick.h"

using ALU_Chooser::Text;

// ---- the 3D profile list

T_Pac_ALU_Auswahl3DProfil::T_Pac_ALU_Auswahl3DProfil(T_PacRunMode* runMode, T_Pac_Basis* parent, int auswahl)
    : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Listen>(L"T_Uc_ALU_Listen");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    m_view3D = new T_Pac_View_ALU_Auswahl3DProfil(m_model, GetBaseWidgetForMyView(this), auswahl, this);
    if (!InstallViewAndCtrl(m_view3D, new T_Pac_Ctrl_ALU_Auswahl3DProfil(m_uc, m_model, m_view3D, this))) m_view3D = nullptr;
}

bool T_Pac_Ctrl_ALU_Auswahl3DProfil::RejectData() {
    if (IsInValid()) return false;
    m_listenModel->RefreshData();
    return true;
}

T_Pac_View_ALU_Auswahl3DProfil::T_Pac_View_ALU_Auswahl3DProfil(T_Pac_Model_ALU_Listen* model, T_WidgetContainer* base, int auswahl,
                                                               T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_listenModel(model), m_auswahl(auswahl) {
    // Search messages come in through Update, which calls ListeFuellen; an unregistered view would
    // not follow the search.
    if (m_listenModel) m_listenModel->AddObserver(this);
}

bool T_Pac_View_ALU_Auswahl3DProfil::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERGL_PROFILE")) return false;
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    // A panel without the list widget makes Create fail. Until Create has run m_liste is null,
    // which is why the other methods test it.
    if (!m_liste) return false;
    m_liste->SetMultiSelect(true);
    return true;
}

void T_Pac_View_ALU_Auswahl3DProfil::InitEnumData() {
    if (!m_liste) return;
    // ListeFuellen builds its cells in this column order: short name, designation, print text. A
    // change here needs the same change there.
    m_liste->SetColumns({{Text(L"TST_KurzBez"), 100}, {Text(L"TST_Bezeichnung"), 370}, {Text(L"TST_DRUCKTEXT"), 370}});
}

void T_Pac_View_ALU_Auswahl3DProfil::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(T_CommandManager::CMD_CONFIRM_DIALOG));
}

void T_Pac_View_ALU_Auswahl3DProfil::UnRegisterEvents() { T_ALU_ViewBasis::UnRegisterEvents(); }

void T_Pac_View_ALU_Auswahl3DProfil::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void T_Pac_View_ALU_Auswahl3DProfil::SaveUserData() {
    // This view sits in a panel inside the chooser, so its own base widget is not the window; the
    // parent component is asked for it.
    auto* window = m_pac && m_pac->GetParent() ? m_pac->GetParent()->GetDialogWindow() : nullptr;
    if (!window) return;
    ALU_Chooser::SaveGeometry(window, L"DLG_AUSWAHL3DPROFIL");
    ALU_Chooser::SaveListLayout(m_liste, L"SIZEOF_ALU_AUSWAHL3DPROFIL", L"3DXLISTEN");
}

void T_Pac_View_ALU_Auswahl3DProfil::LoadUserData() {
    auto* window = m_pac && m_pac->GetParent() ? m_pac->GetParent()->GetDialogWindow() : nullptr;
    // When LoadGeometry answers false, the list layout is not loaded either and the columns stay
    // as InitEnumData set them.
    if (!window || !ALU_Chooser::LoadGeometry(window, L"DLG_AUSWAHL3DPROFIL")) return;
    ALU_Chooser::LoadListLayout(m_liste, L"SIZEOF_ALU_AUSWAHL3DPROFIL", L"3DXLISTEN");
}

void T_Pac_View_ALU_Auswahl3DProfil::Update(T_Observable* source, IMvcMsg* msg) {
    // ListeFuellen filters by m_suchmuster, so the new pattern has to be in it before the call.
    if (ALU_Chooser::NeuesSuchmuster(*this, m_listenModel, source, msg, m_suchmuster)) ListeFuellen();
}

void T_Pac_View_ALU_Auswahl3DProfil::ListeFuellen() {
    if (!m_liste) return;
    // Clearing comes before the early returns, so another selection code or a null answer from the
    // model leaves an empty list, not the rows of the previous search.
    m_liste->Clear();
    if (m_auswahl != 10) return;
    auto list = m_listenModel->GibListeProfile(m_sortierung, m_auswahl, 1, T_ID(), T_ID());
    if (!list) return;
    T_RegExp muster(m_suchmuster.Trimmed(), false, true);
    // The budget bounds the matching work of a fill, so that a costly pattern cannot hold up the
    // dialog.
    muster.SetBudget(T_RegExp::kFillBudget);
    T_LStringW language = TGetSettings().GetLanguage();
    T_ListItemList rows;
    // A pattern that ran out of its budget halfway is text from then on: every row is judged
    // again by that one rule.
    for (bool literal = muster.IsLiteral();;) {
        // Rows from a first pass may have been judged by two rules and must go. Clearing also
        // restarts the row numbers, which are taken from rows.size().
        rows.clear();
        for (const auto& bo : *list) {
            const auto& r = bo->GetRecord();
            // Match answers a negative value for no hit, so 0 counts as a hit. Only the short name
            // is searched, and an empty pattern keeps every profile.
            if (!muster.IsEmpty() && muster.Match(r.GetKurzbezeichnung()) < 0) continue;
            T_MultiLanguageRTFText text(2);
            // A print text that cannot be read gives an empty cell; the profile itself stays in
            // the list.
            T_LStringW druck = text.SetFromMultiLanguageText(r.GetDruckText()) ? text.GetText(language) : T_LStringW();
            // The number counts kept rows, not profiles: if the first and third of three profiles
            // match, they get 0 and 1. The identifier beside it is what UpdateModelData collects.
            rows.emplace_back(std::vector<T_LStringW>{r.GetKurzbezeichnung(), r.GetBezeichnung(), druck},
                              T_ListItemData{bo->GetKid(), static_cast<int64_t>(rows.size())});
        }
        // Ends the loop if the rule did not change during the pass. Say the budget runs out at row
        // 400 of 1000: literal is false but IsLiteral() is now true, so all 1000 rows are judged
        // again as text, and then both are true. A pattern that is text from the start needs one
        // pass.
        if (literal == muster.IsLiteral()) break;
        literal = true;
    }
    m_liste->SetRows(std::move(rows));
    if (muster.IsBudgetExhausted()) ALU_Chooser::SuchmusterAlsText(muster.GetPattern());
    // Row 0 exists only if something matched. With this preselection, confirming at once takes the
    // first profile.
    if (!list->empty() && m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

void T_Pac_View_ALU_Auswahl3DProfil::UpdateModelData() {
    // The list must be created before the loop pushes into it. It is created even when no row is
    // selected, so the result is then an empty list.
    m_listenModel->CreateAuswahl3D();
    if (!m_liste) return;
    for (int row : m_liste->GetSelection()) m_listenModel->GetAuswahl3D()->push_back(m_liste->GetRow(row).data.id);
}

// ---- the 3D chooser dialog

T_Pac_ALU_3DProfilSplit::T_Pac_ALU_3DProfilSplit(T_PacRunMode* runMode, T_Pac_Basis* parent, int auswahl)
    : T_ALU_SplitChooser(runMode, parent, L"T_Pac_ALU_Auswahl3DProfil"), m_auswahl(auswahl) {
    Installiere<T_Pac_View_ALU_3DProfilSplit, T_Pac_Ctrl_ALU_3DProfilSplit>();
}

bool T_Pac_ALU_3DProfilSplit::InitSubPacs() {
    AddSubPac(new T_Pac_ALU_ListenQuery(new T_PacRunAsSubPac, this));
    // The class name of this component must equal the name given to the T_ALU_SplitChooser
    // constructor, or GetPacBaseWidget finds no panel for it.
    m_liste = new T_Pac_ALU_Auswahl3DProfil(new T_PacRunAsSubPac, this, m_auswahl);
    AddSubPac(m_liste);
    return true;
}

// ---- the collecting page

T_Pac_ALU_Profil3DAuswahl::T_Pac_ALU_Profil3DAuswahl(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    m_view3D = new T_Pac_View_ALU_Profil3DAuswahl(m_model, GetBaseWidgetForMyView(this), this);
    if (InstallViewAndCtrl(m_view3D, new T_Pac_Ctrl_ALU_Profil3DAuswahl(m_uc, m_model, m_view3D, this))) {
        // The context menu refers to the two commands made here, so they come first; both calls
        // need the widgets of an installed view.
        m_view3D->CreatePacCommands();
        m_view3D->CreateMenuAndToolBar();
    } else {
        m_view3D = nullptr;
    }
}

T_Pac_View_ALU_Profil3DAuswahl::T_Pac_View_ALU_Profil3DAuswahl(T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base, T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_profModel(model) {}

bool T_Pac_View_ALU_Profil3DAuswahl::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_3DAUSWAHL")) return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    m_liste->SetMultiSelect(true);
    if (auto* window = dynamic_cast<T_DialogWindow*>(m_base)) window->SetText(Text(L"ALU_PROFILNUMMER_CHOOSE"));
    else m_base->SetText(Text(L"ALU_PROFILNUMMER_CHOOSE"));
    return true;
}

void T_Pac_View_ALU_Profil3DAuswahl::InitEnumData() {
    if (!m_liste) return;
    // Items_Hinzufuegen fills its cells in this order, so the two must change together.
    m_liste->SetColumns({{Text(L"TST_PROFILART"), 100}, {Text(L"TST_PROFILNUMMER"), 100}, {Text(L"ALU_BEZEICHNUNG"), 100},
                         {Text(L"TST_BREITE"), 100, true}});
}

void T_Pac_View_ALU_Profil3DAuswahl::CreatePacCommands() {
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_HINZU), CMD_HINZU, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_ENTFERNEN), CMD_ENTFERNEN, false);
}

void T_Pac_View_ALU_Profil3DAuswahl::CreateMenuAndToolBar() {
    ALU_Kontextmenue(m_liste, {CMD_HINZU, CMD_ENTFERNEN});
}

void T_Pac_View_ALU_Profil3DAuswahl::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void T_Pac_View_ALU_Profil3DAuswahl::UpdateCommand(int id, bool& handled, bool& enabled) {
    switch (id) {
    case CMD_HINZU: handled = true; enabled = true; break;
    // Removing needs at least one selected row; adding is possible at any time.
    case CMD_ENTFERNEN: handled = true; enabled = m_liste && !m_liste->GetSelection().empty(); break;
    case 50041: case 50040: case 50042: handled = true; enabled = true; break;
    default: break;
    }
}

void T_Pac_View_ALU_Profil3DAuswahl::SaveUserData() {
    auto* window = dynamic_cast<T_DialogWindow*>(m_base);
    // Inside another container the page has no window of its own, and nothing is stored.
    if (!window) return;
    ALU_Chooser::SaveGeometry(window, L"DLG_PROFIL3D");
    ALU_Chooser::SaveListLayout(m_liste, L"SIZEOF_PROFIL3DAUSWAHL", L"PROFIL3DAUSWAHL");
}

void T_Pac_View_ALU_Profil3DAuswahl::LoadUserData() {
    auto* window = dynamic_cast<T_DialogWindow*>(m_base);
    if (!window || !ALU_Chooser::LoadGeometry(window, L"DLG_PROFIL3D")) return;
    ALU_Chooser::LoadListLayout(m_liste, L"SIZEOF_PROFIL3DAUSWAHL", L"PROFIL3DAUSWAHL");
}

void T_Pac_View_ALU_Profil3DAuswahl::Items_Hinzufuegen(const T_Kid_Array& ids) {
    if (!m_liste) return;
    const T_LStringW arten[] = {Text(L"TST_HAUPTPROFIL"), Text(L"TST_GLASLEISTE"), Text(L"TST_DICHTUNG"), Text(L"TST_ZUSATZPROFIL")};
    for (const T_ID& id : ids) {
        T_LStringW nummer, bezeichnung;
        int art = 0;
        m_profModel->GetProfilBezeichnArt_byKID(id, nummer, bezeichnung, art);
        double breite = m_profModel->GetZusatzprofilBreite(id);
        // The kind is not an index into arten: 1, 2 and 3 give entries 0, 1 and 2, but 5 gives
        // entry 3. For 4, or the initial 0, the cell stays empty and the row is still added.
        T_LStringW artText = art == 1 ? arten[0] : art == 2 ? arten[1] : art == 3 ? arten[2] : art == 5 ? arten[3] : T_LStringW();
        m_liste->AddRow(T_ListItem({artText, nummer, bezeichnung, T_TSTFormatFactory::GetMass_DoubleFormat().Format(breite)},
                                   T_ListItemData{id, m_zeilen}));
        // The number runs on across calls and does not go back on removal. After three rows with 0
        // to 2 and one removal, the next row gets 3, so no number is given twice.
        ++m_zeilen;
    }
}

void T_Pac_View_ALU_Profil3DAuswahl::Items_Entfernen() {
    if (!m_liste) return;
    std::vector<int> rows = m_liste->GetSelection();
    // Going from the back keeps the remaining indices right, given that GetSelection answers in
    // ascending order. With rows 1 and 3 selected, 3 goes first and 1 still means the same row;
    // the other way round, old row 3 would have moved to 2.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) m_liste->RemoveRow(*it);
    m_liste->SetSelection({});
}

void T_Pac_Ctrl_ALU_Profil3DAuswahl::DispatchCommand(int id, bool& handled, bool) {
    switch (id) {
    case T_Pac_View_ALU_Profil3DAuswahl::CMD_HINZU: Add_Profile(); handled = true; break;
    case T_Pac_View_ALU_Profil3DAuswahl::CMD_ENTFERNEN: Entferne_Profile(); handled = true; break;
    // The three 500xx ids do no work themselves but send another command on; 50041 thus ends in
    // the same Add_Profile as the button.
    case 50041: handled = true; T_TSTCommandFactory::SendCommand(T_Pac_View_ALU_Profil3DAuswahl::CMD_HINZU); break;
    case 50040: handled = true; T_TSTCommandFactory::SendCommand(1201); break;
    case 50042: handled = true; T_TSTCommandFactory::SendCommand(1202); break;
    default: break;
    }
}

void T_Pac_Ctrl_ALU_Profil3DAuswahl::Add_Profile() {
    T_Kid_Array copy;
    {
        // The inner block destroys the dialog before the page's list changes, and its destructor
        // clears the search pattern on the model. The code 10 is the one for which ListeFuellen
        // loads profiles.
        T_Pac_ALU_3DProfilSplit dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_PROFILE_AUSWAEHLEN"), m_pac, 10);
        if (dlg.Start())
            if (T_Kid_Array* chosen = dlg.GetSelected_KID_Array()) {
                // The copy is needed because the list belongs to the model and is deleted in the
                // next line.
                copy = *chosen;
                dlg.DeleteAuswahl3D();
            }
    }
    // An empty copy stands for a cancelled dialog as well as one confirmed without a selected row;
    // the page then stays as it is.
    if (!copy.empty() && m_view3D) m_view3D->Items_Hinzufuegen(copy);
}

void T_Pac_Ctrl_ALU_Profil3DAuswahl::Entferne_Profile() {
    if (m_view3D) m_view3D->Items_Entfernen();
}
