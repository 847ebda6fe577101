#include "module/choosers/VerwaltungID.h"
#include "module/choosers/ChooserSupport.h"
#include <unordered_set>

using ALU_Chooser::Text;

T_Pac_ALU_VerwaltungID::T_Pac_ALU_VerwaltungID(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller)
    : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_VerwaltungID>(L"T_Uc_ALU_VerwaltungID");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    m_model->CreateTarvoSerienIDListe();
    m_model->FillSerienIDListe(hersteller);
    auto* view = new T_Pac_View_ALU_VerwaltungID(m_model, GetBaseWidgetForMyView(this), this);
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_VerwaltungID(m_uc, m_model, view, this, hersteller));
}

T_Pac_ALU_VerwaltungID::~T_Pac_ALU_VerwaltungID() {
    if (m_model) m_model->DeleteTarvoSerienIDListe();
}

T_Pac_View_ALU_VerwaltungID::T_Pac_View_ALU_VerwaltungID(T_Pac_Model_ALU_VerwaltungID* model, T_WidgetContainer* base, T_Pac_Basis* pac)
    : T_GridView_Basis(pac, model, base), m_idModel(model) {
    using M = T_Pac_Model_ALU_VerwaltungID;
    // Editable whatever the access: a maker-internal tool.
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_idModel; }, std::vector<T_Binding<M>>{
        ALU_Bind::Text<M>(ID_HERSTELLER, ALU_GetSet<T_Velmar_Hersteller>(&M::GetTarvoHerstellerID, &M::SetTarvoHerstellerID, T_Velmar_Hersteller::F_TarvoID)).Editable()});
}

bool T_Pac_View_ALU_VerwaltungID::Create() {
    return m_base && LoadPanel(L"ALU_TARVO_STAMMDATEN_IDS") && GetGrid();
}

void T_Pac_View_ALU_VerwaltungID::InitEnumData() {
    T_GridWidget* grid = GetGrid();
    if (!grid) return;
    grid->SetBackground(0);
    T_TarvoSerienIDListe* list = m_idModel->GetTarvoSerienIDListe();
    m_rows = list ? list->Count() : 0;
    grid->SetSize(m_rows + 1, 4);
    grid->SetColumnWidth(COL_SERIE, 150);
    grid->SetColumnWidth(COL_BEZEICHNUNG, 250);
    grid->SetColumnWidth(COL_ID, 150);
    grid->SetCellText(0, COL_SERIE, Text(L"TST_SERIE"));
    grid->SetCellText(0, COL_BEZEICHNUNG, Text(L"TST_BEZEICHNUNG"));
    grid->SetCellText(0, COL_ID, Text(L"ALU_TARVO_SERIENID"));
    if (m_rows == 0) return;
    Add_Rows(1, m_rows);
    for (int i = 0; i < m_rows; ++i) {
        const T_TarvoSerienID& e = *list->At(i);
        grid->SetCellText(i + 1, COL_SERIE, e.GetSerienKurzbez());
        grid->SetCellText(i + 1, COL_BEZEICHNUNG, e.GetSerienBezeichnung());
        grid->SetCellText(i + 1, COL_ID, e.GetSerienTarvoID());
    }
}

void T_Pac_View_ALU_VerwaltungID::Add_Rows(int first, int last) {
    T_GridWidget* grid = GetGrid();
    if (!grid) return;
    T_GridWidget::CellStyle fixed{1, false, 0xF0F0F0, 0};
    T_GridWidget::CellStyle input{4, true, 0, MAX_ID};
    for (int r = first; r <= last; ++r) {
        grid->SetCellStyle(r, COL_SERIE, fixed);
        grid->SetCellStyle(r, COL_BEZEICHNUNG, fixed);
        grid->SetCellStyle(r, COL_ID, input);
    }
}

void T_Pac_View_ALU_VerwaltungID::Refresh() {
    if (!m_idModel || !GetCtrl()) return;
    m_bind->Refresh();
}

void T_Pac_View_ALU_VerwaltungID::RegisterEvents() {
    Listen(ID_GRID, EVT_REQUEST, EV_CELLCHANGED, [this](T_Event& e) { OnGridChange(e); });
}

void T_Pac_View_ALU_VerwaltungID::UpdateModelData() {
    m_bind->UpdateModelData();
    T_GridWidget* grid = GetGrid();
    T_TarvoSerienIDListe* list = m_idModel->GetTarvoSerienIDListe();
    if (!grid || !list) return;
    for (int r = 1; r <= m_rows && list->At(r - 1); ++r) list->At(r - 1)->SetSerienTarvoID(grid->GetCellText(r, COL_ID));
}

void T_Pac_View_ALU_VerwaltungID::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_HERSTELLER)) e->SetFocus();
}

void T_Pac_View_ALU_VerwaltungID::SaveUserData() {
    auto* window = dynamic_cast<T_DialogWindow*>(m_base);
    T_GridWidget* grid = GetGrid();
    if (!window) return;
    ALU_Chooser::SaveGeometry(window, L"DLG_GRIDVERWALTUNGID");
    if (!grid) return;
    T_Archive a;
    grid->WriteLayout(a);
    ALU_Chooser::WriteArchive(L"GRIDVERWALTUNGID", a);
}

void T_Pac_View_ALU_VerwaltungID::LoadUserData() {
    auto* window = dynamic_cast<T_DialogWindow*>(m_base);
    if (!window || !ALU_Chooser::LoadGeometry(window, L"DLG_GRIDVERWALTUNGID")) return;
    T_Archive a;
    if (T_GridWidget* grid = GetGrid(); grid && ALU_Chooser::ReadArchive(L"GRIDVERWALTUNGID", a)) grid->ReadLayout(a);
}

bool T_Pac_Ctrl_ALU_VerwaltungID::ValidateData() {
    if (IsInValid()) return false;
    std::unordered_set<T_LStringW, T_LStringWHash> used(10);
    used.insert(m_idModel->GetTarvoHerstellerID());
    if (T_TarvoSerienIDListe* list = m_idModel->GetTarvoSerienIDListe())
        for (int i = 0; i < list->Count(); ++i) {
            T_LStringW id = list->At(i)->GetSerienTarvoID();
            if (id.empty()) continue;
            if (!used.insert(id).second) {
                T_MessageBox(L"ALU_MSG_STAMMDATEN_ID_EINDEUTIG", L"ALU_STAMMDATEN_ID", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
                return false;
            }
        }
    return true;
}

bool T_Pac_Ctrl_ALU_VerwaltungID::SaveData() {
    if (IsInValid()) return false;
    // The store's answer counts: a refused write keeps the dialog open with the input.
    if (m_idModel->SaveTarvoIDs(m_hersteller)) return true;
    m_idModel->ShowErrors();
    return false;
}
