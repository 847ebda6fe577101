#include "module/glazing/VerglTab.h"
#include "module/choosers/ChooserSupport.h"
#include "module/glazing/VerglTabDatenAendern.h"
#include "module/glazing/Verglasungstabellen.h"
#include "platform/kit/Doppelklick.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/kit/ListPage.h"
#include "platform/widgets/Modal.h"

using View = T_Pac_View_ALU_VerglTab;
using Ctrl = T_Pac_Ctrl_ALU_VerglTab;
using ALU_Chooser::Text;

T_Pac_ALU_VerglTab::T_Pac_ALU_VerglTab(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_VerglTab>();
    if (!uc) return;
    auto* view = new View(this, uc->GetModel(), GetBaseWidgetForMyView(this));
    if (InstallViewAndCtrl(view, new Ctrl(uc, uc->GetModel(), view, this))) view->CreateMenuAndToolBar();
}

T_Pac_View_ALU_VerglTab* T_Pac_ALU_VerglTab::GetView() const { return dynamic_cast<View*>(m_view.get()); }

T_Pac_Basis* ALU_CreateVerglTab(T_PacRunMode* r, T_Pac_Basis* p) { return new T_Pac_ALU_VerglTab(r, p); }

View::T_Pac_View_ALU_VerglTab(T_Pac_Basis* pac, T_Pac_Model_ALU_VerglTab* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_model(model) {
    m_model->AddObserver(this);
}

View::~T_Pac_View_ALU_VerglTab() {
    m_model->RemoveObserver(this);
    if (m_liste) m_liste->Clear();
}

bool View::Create() {
    if (!ALU_ListPageAnlegen(*this, L"ALU_VERGLTAB_VAR_BEARBEITEN",
                             {{ID_NEU, CMD_NEU}, {ID_BEARBEITEN, CMD_BEARBEITEN}, {ID_LOESCHEN, CMD_LOESCHEN}, {ID_DUPLIZIEREN, CMD_DUPLIZIEREN}}))
        return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (m_liste) m_liste->SetMultiSelect(true);
    return m_liste != nullptr;
}

void View::InitEnumData() {
    if (!m_liste) return;
    std::vector<T_ListView::Column> cols;
    for (auto [key, breite] : {std::pair{L"TST_BisMillimeter", 45}, {L"TST_GlasleisteInnen", 120}, {L"TST_DichtungInnen", 120},
                               {L"TST_GlasleisteAussen", 120}, {L"TST_DichtungAussen", 120}, {L"TST_GLASFALZPROFIL_INNEN", 120},
                               {L"TST_PROFILART_DICHTUNG5", 120}, {L"ALU_VERGLASUNGSKENNUNG", 120}})
        cols.push_back({Text(key), breite, false});
    m_liste->SetColumns(std::move(cols));
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { ALU_ZeilenDoppelklick(e, m_liste, CMD_BEARBEITEN); });
    Listen(m_liste, EVT_NOTIFY, EV_SORTCHANGED, [this](T_Event& e) { OnEventListviewColumnHeaderClicked(e); });
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventListeVariantenContextMenu(e); });
}

// The list's own menu opens (CreateMenuAndToolBar); no page around it answers the click.
void View::OnEventListeVariantenContextMenu(T_Event& e) { e.SetProcessed(); }

// Only the thickness sorts, by the model's order (a text sort would put 8.0 after 12.0); the
// other headers leave the rows as they were.
void View::OnEventListviewColumnHeaderClicked(T_Event& e) {
    e.SetProcessed();
    if (!m_liste) return;
    if (e.column == 0) m_sortierung = m_sortierung == 2 ? 1 : 2;
    ListeFuellen();
    m_liste->SetSortMark(0, m_sortierung != 2);
    Refresh();
}

void View::CreateMenuAndToolBar() {
    ALU_Kontextmenue(m_liste, {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_DUPLIZIEREN, 0, CMD_AENDERN, 0, CMD_BERICHT});
}

void View::LoadUserData() {
    if (m_liste) LoadListLayout(L"VGLASTAB_VAR_LISTE", *m_liste);
}

void View::SaveUserData() {
    if (m_liste) SaveListLayout(L"VGLASTAB_VAR_LISTE", *m_liste);
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_model || !msg || !msg->Find(L"2")) return;
    m_model->SetTabelle();
    auto tab = m_model->GetVerglTabAllgDaten(m_model->GetVglasTabAllg());
    auto var = m_model->GetVerglVarAllgDaten(m_model->GetVariante());
    m_tabKurz = tab ? tab->GetRecord().GetKurzbezeichnung() : T_LStringW();
    m_tabBez = tab ? tab->GetRecord().GetBezeichnung() : T_LStringW();
    m_varKurz = var ? var->GetRecord().GetKurzbezeichnung() : T_LStringW();
    m_varBez = var ? var->GetRecord().GetBezeichnung() : T_LStringW();
    ListeFuellen();
    Refresh();
}

void View::Refresh() {
    int id = 1;
    for (const T_LStringW* t : {&m_tabKurz, &m_tabBez, &m_varKurz, &m_varBez})
        if (auto* e = Get<T_Edit>(id++)) e->SetText(*t);
    if (m_liste && m_liste->GetRowCount() > 0 && m_liste->GetSelection().empty()) m_liste->SetSelection({0});
}

void View::ListeFuellen() {
    if (!m_liste) return;
    const T_LStringW kein = Text(L"TST_KeinEintrag");
    auto oderKein = [&kein](const T_LStringW& t) { return t.empty() ? kein : t; };
    T_ListItemList rows;
    // Rows of thickness 0 stand for an assigned variant without rows yet: not listed.
    for (const auto& z : m_model->Get_View_VerglTabListeNachProfilgruppeVglasTabUndVariante(
             m_model->GetProfilgruppenID(), m_model->GetVglasTabAllg(), m_model->GetVariante(), m_sortierung)) {
        if (!(z.GetGlasdicke() > 0.0)) continue;
        T_ListItem row({ALU_Verglasung::Dicke(z.GetGlasdicke()), oderKein(z.GetGlasleisteInn()), oderKein(z.GetDichtungInn()),
                        oderKein(z.GetGlasleisteAus()), oderKein(z.GetDichtungAus()), oderKein(z.GetGlasfalzleiste()),
                        oderKein(z.GetGlasfalzdaemmung()), oderKein(z.GetVerglasungsKennung())},
                       {z.GetID()});
        row.SetIndex(static_cast<int>(rows.size()));
        rows.push_back(std::move(row));
    }
    m_liste->SetRows(std::move(rows));
}

void View::ListeUpdaten(const T_LStringW& dicke) {
    if (!m_liste || dicke.empty()) return;
    const int row = m_liste->FindRowByText(0, dicke);
    if (row >= 0) m_liste->SetSelection({row});
}

bool View::GibGlasDickeFuerSelektItem(T_LStringW& dicke) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    dicke = m_liste->GetRow(m_liste->GetFirstSelected()).GetColumnText(0);
    return true;
}

bool View::GibIDFuerSelektItems(T_SList<T_ID>& ids) const { return m_liste && GetIDForSelektItems(ids, *m_liste); }

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    const bool exklusiv = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    switch (id) {
    case 1200: case CMD_NEU: handled = true; enabled = exklusiv; break;
    case 1201: case CMD_LOESCHEN: handled = true; enabled = exklusiv && n >= 1; break;
    case CMD_BEARBEITEN: handled = true; enabled = n == 1; break;
    case CMD_DUPLIZIEREN: handled = true; enabled = exklusiv && n == 1; break;
    case CMD_AENDERN: handled = true; enabled = exklusiv && n >= 1; break;
    case CMD_BERICHT: handled = true; enabled = true; break;
    default: break;
    }
}

Ctrl::T_Pac_Ctrl_ALU_VerglTab(T_Uc_ALU_VerglTab* uc, T_Pac_Model_ALU_VerglTab* model, View* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_uc(uc), m_model(model), m_view(view) {}

bool Ctrl::RejectData() {
    if (!m_model) return false;
    m_model->RefreshData();
    return true;
}

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1200: case View::CMD_NEU: case 50041: NeueVerglasungsprofile(); break;
    case 1201: case View::CMD_LOESCHEN: case 50040: VerglasungsprofileLoeschen(); break;
    case View::CMD_BEARBEITEN: case 50042: VerglasungsprofileBearbeiten(); break;
    case View::CMD_DUPLIZIEREN: case 50043: VerglasungsprofilDuplizieren(); break;
    case View::CMD_AENDERN: VerglasungstabellenDatenAendern(); break;
    default: handled = false;
    }
}

// The page reloads after a dialog and selects the row it reports.
void Ctrl::Zeigen(double dicke) {
    if (dicke != 0.0) m_view->ListeUpdaten(ALU_Verglasung::Dicke(dicke));
}

void Ctrl::NeueVerglasungsprofile() {
    const T_ID g = m_model->GetProfilgruppenID(), t = m_model->GetVglasTabAllg(), v = m_model->GetVariante();
    T_Pac_ALU_VglasProfile dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_VerglasungsProfile_Anlegen"), m_pac, g, t, v, 0.0, true, false);
    if (dlg.Start()) m_model->SetChanged(L"2");
    Zeigen(dlg.GetNewGlasdicke());
}

void Ctrl::VerglasungsprofileBearbeiten(bool duplizieren) {
    T_LStringW text;
    double dicke = 0;
    if (!m_view->GibGlasDickeFuerSelektItem(text) || !ALU_Verglasung::ParseDicke(text, dicke)) return;
    const T_ID g = m_model->GetProfilgruppenID(), t = m_model->GetVglasTabAllg(), v = m_model->GetVariante();
    T_Pac_ALU_VglasProfile dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_VerglasungsProfile_Bearbeiten"), m_pac, g, t, v, dicke, false,
                               duplizieren);
    if (dlg.Start()) m_model->SetChanged(L"2");
    Zeigen(dlg.GetNewGlasdicke());
}

void Ctrl::VerglasungsprofileLoeschen() {
    T_SList<T_ID> ids;
    if (!m_view->GibIDFuerSelektItems(ids)) return;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"TST_VerglProfile_loeschen", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
        T_MessageBox::ResYes)
        return;
    const T_ID tabelle = m_model->GetVglasTabAllg();
    m_model->GetErrors().Clear();
    for (const T_ID& id : ids) m_uc->DeleteVerglTabGlasdicke(id, tabelle);
    // A row that could not go is named, not passed over in silence.
    if (m_model->GetErrors().HasErrors()) m_model->ShowErrors();
    m_model->SetChanged(L"2");
}

void Ctrl::VerglasungstabellenDatenAendern() {
    T_SList<T_ID> ids;
    if (!m_view->GibIDFuerSelektItems(ids)) return;
    T_Pac_ALU_VerglTabDatenAendern dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_VERGLTABELLEN_DATEN_AENDERN"), m_pac, ids,
                                       m_model->GetProfilgruppenID());
    if (dlg.Start()) m_model->SetChanged(L"2");
}
