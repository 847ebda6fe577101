/*
 * Saves a profile under a new short name, with a plain view that asks only for the name and a
 * main-profile view that also asks for a new name per variant in a grid. The agent base fetches
 * the shared use case and its model. A view's UpdateModelData picks up what was typed, the
 * controller's ValidateData checks it, and SaveData has the model make the copy and then places it
 * in systems and series. In the grid, row 0 holds the headings and variant i sits in row i;
 * m_varianten bounds the loops over these rows and stays in step with the grid's size.
 */
#include "module/profiles/creation/ProfilSaveAs.h"
#include "module/choosers/ChooserSupport.h"
#include "module/profiles/creation/ProfilAktivieren.h"
#include "platform/widgets/Resource.h"
#include <unordered_set>

namespace {
constexpr int kVerbinderprofil = 7;
const uint32_t kGrau = 0xF5F5F5;

// Modal, so the caller goes on only after the user has closed the box; the answer is not used.
void Hinweis(const wchar_t* key) {
    T_MessageBox(key, L"TST_Profil_Anlegen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
}
}  // namespace

// ---- agent

T_ALU_ProfilSaveAsBasis::T_ALU_ProfilSaveAsBasis(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    // Without a use case the model stays null instead of being read through a null pointer.
    m_model = m_uc ? m_uc->GetModel() : nullptr;
}

// ---- controller

bool T_ALU_Ctrl_ProfilSaveAs::ValidateData() {
    if (IsInValid()) return false;
    const T_LStringW kurz = m_eingabe->GetNewKurzbezeichnung().Trimmed();
    if (kurz.empty()) {
        Hinweis(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    // Blank names are looked for before equal ones: two blank variants would fail the comparison
    // as well, and the user would then read the less fitting message.
    if (!m_eingabe->CheckLeereVariante()) {
        Hinweis(L"ALU_ALLE_FELDER_FIILLED");
        return false;
    }
    if (!m_eingabe->CheckGleicheVariante()) {
        Hinweis(L"ALU_ARIANTE_NOTGLEICH");
        return false;
    }
    // The model tells the user why a name is refused.
    if (!m_profil->CheckExistProfilNr(kurz)) return false;
    // Starts at 1 because entry 0 is the first variant, which carries the profile's own name, and
    // that was checked just above. With A, B and C only B and C are asked for here. A list of none
    // or one skips the loop.
    const std::vector<T_LStringW> varianten = m_profil->GetVarianten_ToCheck();
    for (size_t i = 1; i < varianten.size(); ++i)
        if (!m_profil->CheckExistProfilNr(varianten[i])) return false;
    return true;
}

// The copy comes first and everything after it depends on its success: a refusal returns before
// the new name is set, before anything is placed in systems or series, and before the change is
// announced. The outcome of the placement does not alter the result, which is true once the copy
// is made.
bool T_ALU_Ctrl_ProfilSaveAs::SaveData() {
    if (IsInValid()) return false;
    const T_LStringW kurz = m_eingabe->GetNewKurzbezeichnung().Trimmed();
    if (!m_profil->SaveAs(kurz, T_LStringW(), false)) {
        // A refused copy is told, not only left unsaved.
        m_profil->ShowErrors();
        return false;
    }
    m_profil->SetNewKurzbezeichnung(kurz);
    // Connector profiles are not permitted in series.
    if (m_profil->GetProfilArt() != kVerbinderprofil) ProfilInSystemenUndSerienAnlegen();
    m_profil->SetChanged(new IMvcMsg(L"170"));
    return true;
}

void T_ALU_Ctrl_ProfilSaveAs::ProfilInSystemenUndSerienAnlegen() {
    ALU_ProfilInSystemenUndSerienAnlegen(*m_profil, m_pac, ALU_Platzierung::kSpeichernUnter);
}

bool T_ALU_Ctrl_ProfilSaveAs::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}

// The model is reloaded only while the controller is valid; its result is passed on.
bool T_ALU_Ctrl_ProfilSaveAs::RefreshData() { return !IsInValid() && m_profil->ReloadData(); }

// ---- the plain view

T_Pac_View_ALU_ProfilSaveAs::T_Pac_View_ALU_ProfilSaveAs(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                         T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base),
      m_bind(*this, [this] { return this; }, {ALU_Bind::Access<T_Pac_View_ALU_ProfilSaveAs>(ID_KURZBEZ)}) {}

bool T_Pac_View_ALU_ProfilSaveAs::Create() {
    // The panel has to be loaded before the edit can be looked up in it.
    if (!m_base || !LoadPanel(L"ALU_DIALOGALLG_DUPLIZIEREN")) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    // Takes the module's access state: without the exclusive edit access the field is read-only.
    return T_ALU_ViewBasis::Create();
}

void T_Pac_View_ALU_ProfilSaveAs::UpdateModelData() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_neu = e->GetText();
}

void T_Pac_View_ALU_ProfilSaveAs::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

// ---- the main profile's view

T_Pac_View_ALU_HpProfSaveAs::T_Pac_View_ALU_HpProfSaveAs(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model,
                                                         T_WidgetContainer* base)
    : T_GridView_Basis(pac, model, base), m_profil(model),
      m_bind(*this, [this] { return this; }, {ALU_Bind::Access<T_Pac_View_ALU_HpProfSaveAs>(ID_KURZBEZ).Editable()}) {}

bool T_Pac_View_ALU_HpProfSaveAs::Create() {
    // A missing grid makes creation fail, since the variants are entered there; a missing edit
    // only goes without its validator.
    if (!m_base || !LoadPanel(L"ALU_PROFIL_DUPLIZIEREN") || !GetGrid()) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(MAX_KURZBEZ));
    return true;
}

void T_Pac_View_ALU_HpProfSaveAs::InitEnumData() {
    T_GridWidget* grid = GetGrid();
    if (!grid) return;
    grid->SetBackground(0);
    // Just the heading row for now; GridFuellen enlarges the grid once the number of variants is
    // known.
    grid->SetSize(1, 3);
    grid->SetColumnWidth(COL_ALT, 150);
    grid->SetColumnWidth(COL_NEU, 150);
    grid->SetCellText(0, COL_ALT, TGetResource().GetText(L"ALU_VARIANTEALT"));
    grid->SetCellText(0, COL_NEU, TGetResource().GetText(L"ALU_ARIANTENEU"));
}

void T_Pac_View_ALU_HpProfSaveAs::RegisterEvents() {
    Listen(ID_KURZBEZ, EVT_NOTIFY, EV_TEXTCHANGED, [this](T_Event& e) {
        e.SetProcessed();
        OnEdit_Kurzbezeichnung();
    });
}

void T_Pac_View_ALU_HpProfSaveAs::Refresh() {
    // Filled once: later refreshes keep what the user typed.
    if (!m_profil || !GetCtrl() || m_gefuellt) return;
    // Set before the filling, so a profile without variants is not asked again on later refreshes
    // either.
    m_gefuellt = true;
    GridFuellen();
}

void T_Pac_View_ALU_HpProfSaveAs::GridFuellen() {
    T_GridWidget* grid = GetGrid();
    if (!grid) return;
    const std::vector<T_LStringW> alt = m_profil->GetVariantenListe();
    // Must be set before Add_Rows, which reads it to decide whether there are input cells.
    m_varianten = static_cast<int>(alt.size());
    if (m_varianten == 0) return;
    // One row more than variants because of the headings: three variants give four rows, and
    // alt[0] to alt[2] land in rows 1 to 3.
    grid->SetSize(m_varianten + 1, 3);
    Add_Rows(1, m_varianten);
    for (int i = 1; i <= m_varianten; ++i) grid->SetCellText(i, COL_ALT, alt[static_cast<size_t>(i - 1)]);
}

// Styles the rows first to last. The old names are fixed everywhere, and so is the new name in row
// 1, which follows the edit. With three variants the new names in rows 2 and 3 take input; with a
// single variant none does.
void T_Pac_View_ALU_HpProfSaveAs::Add_Rows(int first, int last) {
    T_GridWidget* grid = GetGrid();
    if (!grid) return;
    const T_GridWidget::CellStyle fest{1, false, kGrau, 0};
    for (int r = first; r <= last; ++r) grid->SetCellStyle(r, COL_ALT, fest);
    grid->SetCellStyle(1, COL_NEU, fest);
    if (m_varianten <= 1) return;
    const T_GridWidget::CellStyle eingabe{4, true, 0, MAX_KURZBEZ};
    for (int r = std::max(first, 2); r <= last; ++r) grid->SetCellStyle(r, COL_NEU, eingabe);
}

void T_Pac_View_ALU_HpProfSaveAs::OnEdit_Kurzbezeichnung() {
    auto* e = Get<T_Edit>(ID_KURZBEZ);
    // Until the grid has been filled m_varianten is 0 and there is no row 1 to write to.
    T_GridWidget* grid = GetGrid();
    // The first variant is always named as the profile.
    if (e && grid && m_varianten > 0) grid->SetCellText(1, COL_NEU, e->GetText().Trimmed());
}

// The new names go to the model in row order, so entry 0 belongs to variant 1. Without variants or
// without a grid the model receives an empty list.
void T_Pac_View_ALU_HpProfSaveAs::UpdateModelData() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_neu = e->GetText();
    T_GridWidget* grid = GetGrid();
    std::vector<T_LStringW> neu;
    for (int r = 1; grid && r <= m_varianten; ++r) neu.push_back(grid->GetCellText(r, COL_NEU));
    m_profil->SetVariantenListe(neu);
}

// Row 1 is left out because the user cannot type there; it mirrors the name in the edit, whose
// emptiness ValidateData checks itself.
bool T_Pac_View_ALU_HpProfSaveAs::CheckLeereVariante() const {
    T_GridWidget* grid = GetGrid();
    for (int r = 2; grid && r <= m_varianten; ++r)
        if (grid->GetCellText(r, COL_NEU).empty()) return false;
    return true;
}

bool T_Pac_View_ALU_HpProfSaveAs::CheckGleicheVariante() const {
    T_GridWidget* grid = GetGrid();
    // Equal names collapse into one entry, so fewer entries than variants means a duplicate: A, B
    // and "A " are trimmed to two entries for three variants, and the check fails. The 10 is only
    // the initial number of buckets, not a limit.
    std::unordered_set<T_LStringW, T_LStringWHash> namen(10);
    for (int r = 1; grid && r <= m_varianten; ++r) namen.insert(grid->GetCellText(r, COL_NEU).Trimmed());
    return static_cast<int>(namen.size()) >= m_varianten;
}

void T_Pac_View_ALU_HpProfSaveAs::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

void T_Pac_View_ALU_HpProfSaveAs::LoadUserData() {
    // A base that is not a dialog window has no geometry to restore, but the grid layout is still
    // read.
    auto* window = dynamic_cast<T_DialogWindow*>(m_base);
    if (window) ALU_Chooser::LoadGeometry(window, L"DLG_HPPROFILSAVEAS");
    T_Archive a;
    if (T_GridWidget* grid = GetGrid(); grid && ALU_Chooser::ReadArchive(L"GRIDPROFILSAVEAS", a)) grid->ReadLayout(a);
}

void T_Pac_View_ALU_HpProfSaveAs::SaveUserData() {
    // Uses the same two keys as LoadUserData; they must stay equal for the saved layout to be
    // found again.
    if (auto* window = dynamic_cast<T_DialogWindow*>(m_base)) ALU_Chooser::SaveGeometry(window, L"DLG_HPPROFILSAVEAS");
    T_GridWidget* grid = GetGrid();
    if (!grid) return;
    T_Archive a;
    grid->WriteLayout(a);
    ALU_Chooser::WriteArchive(L"GRIDPROFILSAVEAS", a);
}
