#include "module/prices/ProfilStangenlaenge.h"
#include "platform/kit/ProfilCtrl.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>

namespace {
using M = T_Pac_Model_ALU_ProfAllg;
using R = T_Velmar_ProfilStangenlaenge;
using DlgView = T_Pac_View_ALU_DialogProfilStangenlaenge;
using GridView = T_Pac_View_ALU_GridStangenlaenge;

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_Uc_ALU_ProfileAllg* UseCase() { return TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg"); }

std::vector<T_Binding<DlgView>> Felder() {
    auto feld = [](T_FieldOf<R> f) { return ALU_Field<DlgView, R>(&DlgView::Satz, f); };
    return {
        // Shown only, so the stored length goes back unrounded.
        ALU_Bind::Number<DlgView>(DlgView::ID_LAENGE, feld(R::F_Laenge),
                                  T_TSTValidatorFactory::GetStangenlaenge_DoubleValidator(std::numeric_limits<double>::lowest(),
                                                                                         std::numeric_limits<double>::max()))
            .ReadOnly(),
        ALU_Bind::Text<DlgView>(DlgView::ID_BESTELLCODE, feld(R::F_Bestellcode)),
        ALU_Bind::Check<DlgView>(DlgView::ID_AKTIV, feld(R::F_Aktiv)),
        ALU_Bind::Combo<DlgView>(DlgView::ID_VERWENDUNG, feld(R::F_Verwendung),
                                 [](DlgView&) {
                                     T_ListItemList rows;
                                     const wchar_t* keys[] = {L"ALU_STANGENLAENGE", L"ALU_FIX_STANGENLAENGE", L"ALU_STD_STANGENLAENGE"};
                                     for (int v = ALU_STANGE_NORMAL; v <= ALU_STANGE_STANDARD; ++v) {
                                         T_ListItem row({Text(keys[v])});
                                         row.data.value = v;
                                         rows.push_back(std::move(row));
                                     }
                                     return rows;
                                 },
                                 false),
    };
}

class T_Pac_Ctrl_ALU_DialogProfilStangenlaenge : public T_ALU_PreisCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_DialogProfilStangenlaenge)
public:
    using T_ALU_PreisCtrl::T_ALU_PreisCtrl;
    bool SaveData() override { return m_uc && m_view; }
    bool RefreshData() override { return m_uc && m_view; }
};

class T_Pac_Ctrl_ALU_GridStangenlaenge : public T_ALU_PreisCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_GridStangenlaenge)
public:
    T_Pac_Ctrl_ALU_GridStangenlaenge(T_Uc_ALU_ProfileAllg* uc, M* m, GridView* v, T_Pac_Basis* pac) : T_ALU_PreisCtrl(uc, m, v, pac), m_grid(v) {}
    bool ValidateData() override { return m_uc && m_view && m_grid->Validate(); }
    bool SaveData() override {
        if (!m_uc || !m_view) return false;
        m_grid->SaveModelData();
        return true;
    }

private:
    GridView* m_grid;
};

template <class V, class C, class... A> void Aufbauen(T_Pac_Basis* pac, A... args) {
    T_Uc_ALU_ProfileAllg* uc = UseCase();
    M* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new V(pac, model, pac->GetBaseWidgetForMyView(pac), args...);
    pac->InstallViewAndCtrl(view, new C(uc, model, view, pac));
}
}  // namespace

// ---- one bar length

T_Pac_ALU_DialogProfilStangenlaenge::T_Pac_ALU_DialogProfilStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent, R* satz)
    : T_Pac_Basis(runMode, parent) {
    if (satz) Aufbauen<DlgView, T_Pac_Ctrl_ALU_DialogProfilStangenlaenge>(this, satz);
}
T_Pac_ALU_DialogProfilStangenlaenge::~T_Pac_ALU_DialogProfilStangenlaenge() { T_Pac_Basis::Stop(); }

DlgView::T_Pac_View_ALU_DialogProfilStangenlaenge(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, R* satz)
    : T_ALU_ViewBasis(pac, model, base), m_satz(satz), m_bind(*this, [this] { return this; }, Felder()) {}

bool DlgView::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILSTANGENLAENGEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = Get<T_Edit>(ID_BESTELLCODE)) e->SetMaxLength(50);
    m_bind.Attach();
    return true;
}

// The record is shown once: later redraws keep what the user typed.
void DlgView::Refresh() {
    if (m_geladen) return;
    m_geladen = true;
    m_bind.Refresh();
}

void DlgView::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_BESTELLCODE)) e->SetFocus();
}

// ---- the grid

T_Pac_ALU_GridStangenlaenge::T_Pac_ALU_GridStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    Aufbauen<GridView, T_Pac_Ctrl_ALU_GridStangenlaenge>(this);
}
T_Pac_ALU_GridStangenlaenge::~T_Pac_ALU_GridStangenlaenge() { T_Pac_Basis::Stop(); }

GridView::T_Pac_View_ALU_GridStangenlaenge(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model) {}

bool GridView::Create() {
    if (!m_base || !LoadPanel(L"ALU_GRID1") || !T_ALU_ViewBasis::Create()) return false;
    m_grid = Get<T_GridWidget>(ID_GRID);
    return m_grid != nullptr;
}

std::vector<std::unique_ptr<T_Velmar_Stangenlaenge>> GridView::ListeStangenlaengen() const {
    return m_profil->GibListe_AktuelleStangenlaengen();
}

void GridView::InitEnumData() {
    if (!m_grid) return;
    auto liste = ListeStangenlaengen();
    m_anzahl = static_cast<int>(liste.size());
    const std::pair<const wchar_t*, int> koepfe[] = {{L"TST_UEBERNEHMEN", 60}, {L"ALU_LAENGE", 50},   {L"ALU_BESTELLCODE", 150},
                                                     {L"ALU_AKTIV", 30},       {L"TST_STANDARD", 30}, {L"ALU_FIX_STANGENLAENGE", 50}};
    T_GridParameter parameter = m_grid->GetParameter();
    parameter.SetBackgroundColor(0);
    parameter.rows = m_anzahl + 1;
    parameter.cols = SP_FIX + 1;
    parameter.widths = {0};
    for (const auto& kopf : koepfe) parameter.widths.push_back(kopf.second);
    parameter.ApplyTo(*m_grid);
    for (int c = SP_UEBERNEHMEN; c <= SP_FIX; ++c) m_grid->SetCellText(0, c, Text(koepfe[c - 1].first));
    if (m_anzahl > 0) {
        Add_Rows(1, m_anzahl);
        Grid_Fuellen(liste);
    }
}

void GridView::Add_Rows(int erste, int letzte) {
    const T_GridCellStyle box(T_GridWidget::STYLE_CHECK);
    T_GridCellStyle grau(T_GridWidget::STYLE_TEXT);
    grau.SetBackgroundColor(0xF0F0F0);
    grau.Enable(false);
    T_GridCellStyle code(T_GridWidget::STYLE_EDIT);
    code.LimitTextLength(50);
    for (int r = erste; r <= letzte; ++r)
        for (int c = SP_UEBERNEHMEN; c <= SP_FIX; ++c)
            m_grid->SetCellStyle(r, c, c == SP_LAENGE ? grau : c == SP_BESTELLCODE ? code : box);
}

// While the bulk change runs the rows come back as the user confirmed them last: a bar length
// the memo holds shows the memo's row, any other its stored values.
void GridView::Grid_Fuellen(const std::vector<std::unique_ptr<T_Velmar_Stangenlaenge>>& liste) {
    const T_NumberFormat format = T_TSTFormatFactory::GetStangenlaenge_DoubleFormat();
    const T_MerkerStangenOptimierungListe* merker = m_profil->GibStangenlaengenMerker_OptimierungListe();
    std::vector<bool> genommen(merker ? merker->size() : 0, false);
    m_laengen.assign(liste.size(), 0.0);
    for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
        const T_Velmar_Stangenlaenge& s = *liste[static_cast<size_t>(r - 1)];
        m_laengen[static_cast<size_t>(r - 1)] = s.GetLaenge();
        m_grid->SetCellText(r, SP_LAENGE, format.Format(s.GetLaenge()));
        const T_MerkerStangenOptimierung* m = nullptr;
        for (size_t i = 0; merker && i < merker->size() && !m; ++i)
            if (!genommen[i] && (*merker)[i].laenge == s.GetLaenge()) {
                genommen[i] = true;
                m = &(*merker)[i];
            }
        if (m) {
            m_grid->SetCellChecked(r, SP_UEBERNEHMEN, m->uebernehmen == 1);
            m_grid->SetCellText(r, SP_BESTELLCODE, m->GetBestellcode());
            m_grid->SetCellChecked(r, SP_AKTIV, m->aktiv == 1);
            m_grid->SetCellChecked(r, SP_STANDARD, m->standard == 1);
            m_grid->SetCellChecked(r, SP_FIX, m->fix == 1);
        } else {
            m_grid->SetCellChecked(r, SP_UEBERNEHMEN, false);
            m_grid->SetCellText(r, SP_BESTELLCODE, s.GetBestellcode());
            m_grid->SetCellChecked(r, SP_AKTIV, s.GetAktiv() == 1);
            m_grid->SetCellChecked(r, SP_STANDARD, false);
            m_grid->SetCellChecked(r, SP_FIX, s.GetVerwendung() == 1);
        }
    }
}

void GridView::RegisterEvents() {
    Listen(m_grid, EVT_NOTIFY, EVC_GRID_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        OnChooseGridButton(e.row, e.column);
    });
    Listen(m_grid, EVT_REQUEST, EVC_GRID_CHANGE, [this](T_Event& e) { OnGridChange(e); });
}

// One standard bar length at a time, and a standard bar length is not fixed.
void GridView::OnChooseGridButton(int zeile, int spalte) {
    if (zeile < 1 || zeile > m_grid->GetDataRowCount() || !Haken(zeile, spalte)) return;
    if (spalte == SP_STANDARD) {
        for (int r = 1; r <= m_grid->GetDataRowCount(); ++r)
            if (r != zeile) m_grid->SetCellChecked(r, SP_STANDARD, false);
        m_grid->SetCellChecked(zeile, SP_FIX, false);
    } else if (spalte == SP_FIX) {
        m_grid->SetCellChecked(zeile, SP_STANDARD, false);
    }
}

bool GridView::Haken(int zeile, int spalte) const { return m_grid->IsCellChecked(zeile, spalte); }

// A cell still being edited hands its text to the grid first; one it refuses keeps the dialog open.
bool GridView::EndeZellenbearbeitung() { return m_grid->SetCurrentCell(m_grid->GetCurrentRow(), m_grid->GetCurrentCol()); }

bool GridView::Validate() {
    if (!m_grid || !EndeZellenbearbeitung()) return false;
    int gezaehlt = 0;
    bool standard = false, standardAktiv = false;
    for (int r = 1; r <= m_grid->GetDataRowCount(); ++r) {
        if (!Haken(r, SP_UEBERNEHMEN)) continue;
        if (Haken(r, SP_STANDARD)) {
            ++gezaehlt;
            standard = true;
            if (Haken(r, SP_AKTIV)) standardAktiv = true;
        } else if (!Haken(r, SP_FIX)) {
            ++gezaehlt;
        }
    }
    const wchar_t* fehler = nullptr;
    if (!standard && m_grid->GetDataRowCount() > 0) fehler = L"ALU_STANGENLNGE_STANDARD";
    else if (standard && !standardAktiv) fehler = L"ALU_STANDARDSTANG_AKTIV";
    else if (gezaehlt > 10) fehler = L"ALU_MSG_MAXIMALE_ANZAHL_STANGENLAENGEN";
    if (!fehler) return true;
    T_Error err;
    err.AddTailErrKey(fehler);
    ShowErrors(err);
    return false;
}

void GridView::SaveModelData() {
    T_Velmar_ProfilStangenlaengeListe* liste = m_profil->GibStangenlaengenOptimierungListe();
    T_MerkerStangenOptimierungListe* merker = m_profil->GibStangenlaengenMerker_OptimierungListe();
    if (!m_grid || !liste || !merker) return;
    EndeZellenbearbeitung();
    liste->RemoveAll();
    merker->clear();
    int zaehler = 1;
    for (int r = 1; r <= m_grid->GetDataRowCount(); ++r) {
        T_MerkerStangenOptimierung m;
        m.uebernehmen = Haken(r, SP_UEBERNEHMEN) ? 1 : 0;
        // The stored length, not the rounded text of the cell.
        m.laenge = static_cast<size_t>(r - 1) < m_laengen.size() ? m_laengen[static_cast<size_t>(r - 1)] : 0.0;
        m.aktiv = Haken(r, SP_AKTIV) ? 1 : 0;
        m.standard = Haken(r, SP_STANDARD) ? 1 : 0;
        m.fix = Haken(r, SP_FIX) ? 1 : 0;
        m.SetBestellcode(m_grid->GetCellText(r, SP_BESTELLCODE));
        if (m.uebernehmen == 1) {
            auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
            s->SetLaenge(m.laenge);
            s->SetAktiv(m.aktiv);
            s->SetBestellcode(m.GetBestellcode());
            int32_t verwendung = ALU_STANGE_FIX;
            if (m.standard == 1) verwendung = ALU_STANGE_STANDARD;
            else if (m.fix <= 0 && zaehler <= 10) {
                verwendung = ALU_STANGE_NORMAL;
                ++zaehler;
            }
            s->SetVerwendung(verwendung);
            liste->AddSorted(std::move(s));
        }
        merker->push_back(std::move(m));
    }
}

void GridView::LoadUserData() {
    LoadDialogPlacement(L"DLG_GRIDSTANGE");
    T_Archive a;
    if (m_grid && TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"GRIDSTANGE", a)) m_grid->ReadLayout(a);
}

void GridView::SaveUserData() {
    SaveDialogPlacement(L"DLG_GRIDSTANGE");
    if (!m_grid) return;
    T_Archive a;
    m_grid->WriteLayout(a);
    TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"GRIDSTANGE", a);
}
