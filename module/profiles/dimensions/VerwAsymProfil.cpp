#include "module/profiles/dimensions/VerwAsymProfil.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"

namespace ALU_VerwAsym {
const std::vector<const wchar_t*>& Namen(bool kaempfer) {
    static const std::vector<const wchar_t*> kaempferNamen = {
        L"TST_FLG+FIB_FLG+FIB", L"TST_FLG+FIB_NURFIB", L"TST_FLG+FIB_FLG+FIBAUSSEN", L"TST_FLG+FIB_FIBGLASLEISTEAUSSEN",
        L"TST_NURFIB_NURFIB", L"TST_NURFIB_FLG+FIBAUSSEN", L"TST_NURFIB_NURFIB_GLASLEISTEAUSSEN"};
    static const std::vector<const wchar_t*> einlegerNamen = {L"TST_OHNE_ARW", L"TST_MIT_ARW", L"TST_MIT_ARW_AUSSEN"};
    return kaempfer ? kaempferNamen : einlegerNamen;
}
const std::vector<const wchar_t*>& Bilder(bool kaempfer) {
    static const std::vector<const wchar_t*> kaempferBilder = {L"TST_WECHSEL02", L"TST_WECHSEL03", L"TST_WECHSEL04",
                                                              L"TST_WECHSEL05", L"TST_WECHSEL07", L"TST_WECHSEL08",
                                                              L"TST_WECHSEL09"};
    static const std::vector<const wchar_t*> einlegerBilder = {L"TST_WECHSEL10", L"TST_WECHSEL11", L"TST_WECHSEL12"};
    return kaempfer ? kaempferBilder : einlegerBilder;
}
}  // namespace ALU_VerwAsym

namespace {
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

// What the two sides of each variant take (columns 1 and 3).
const std::vector<const wchar_t*>& Seite1(bool kaempfer) {
    static const std::vector<const wchar_t*> k = {
        L"TST_FLGINNEN_FIBGLASINNEN", L"TST_FLGINNEN_FIBGLASINNEN", L"TST_FLGINNEN_FIBGLASINNEN", L"TST_FLGINNEN_FIBGLASINNEN",
        L"TST_NURFIB_GLASLEISTE_INNEN", L"TST_NURFIB_GLASLEISTE_INNEN", L"TST_NURFIB_GLASLEISTE_INNEN"};
    static const std::vector<const wchar_t*> e = {L"TST_VERW_FALZKZ_AUSSEN_1", L"TST_VERW_FALZKZ_AUSSEN_2",
                                                  L"TST_VERW_FALZKZ_AUSSEN_3"};
    return kaempfer ? k : e;
}
const std::vector<const wchar_t*>& Seite2(bool kaempfer) {
    static const std::vector<const wchar_t*> k = {
        L"TST_FLGINNEN_FIBGLASINNEN", L"TST_NURFIB_GLASLEISTE_INNEN", L"TST_FLGAUSSEN+FIBGLASLEISTE_AUSSEN",
        L"TST_NUR_FIBGLASLEISTE_AUSSEN", L"TST_NURFIB_GLASLEISTE_INNEN", L"TST_FLGAUSSEN+FIBGLASLEISTE_AUSSEN",
        L"TST_NUR_FIBGLASLEISTE_AUSSEN"};
    static const std::vector<const wchar_t*> e = {L"TST_VERW_FALZKZ_INNEN_1", L"TST_VERW_FALZKZ_INNEN_2",
                                                  L"TST_VERW_FALZKZ_INNEN_3"};
    return kaempfer ? k : e;
}
}  // namespace

T_Pac_ALU_VerwAsymProfil::T_Pac_ALU_VerwAsymProfil(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                   T_Pac_Model_ALU_VerwAsymProfil* model, bool kaempfer)
    : T_Pac_Basis(runMode, parent), m_asym(model) {
    auto* view = new T_Pac_View_ALU_VerwAsymProfil(this, model, GetBaseWidgetForMyView(this), kaempfer);
    if (!InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_VerwAsymProfil(model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_VerwAsymProfil::~T_Pac_ALU_VerwAsymProfil() { Destroy(); }

T_Pac_View_ALU_VerwAsymProfil::T_Pac_View_ALU_VerwAsymProfil(T_Pac_Basis* pac, T_Pac_Model_ALU_VerwAsymProfil* model,
                                                             T_WidgetContainer* base, bool kaempfer)
    : T_View_Basis(pac, model, base), m_asym(model), m_kaempfer(kaempfer) {}

bool T_Pac_View_ALU_VerwAsymProfil::Create() {
    if (!m_base || !LoadPanel(L"ALU_ASYMKAEMPFERPROFIL")) return false;
    // Choosing a row is no edit of a page.
    EnableContentChangeReports(false);
    return GetGrid() != nullptr;
}

void T_Pac_View_ALU_VerwAsymProfil::InitEnumData() {
    T_GridWidget* grid = GetGrid();
    if (!grid) return;
    // Seven data rows in both layouts; column 0 the usage name, 1 and 3 the sides, 2 the picture.
    grid->SetSize(8, 4);
    const int breiten[] = {120, 120, 160, 120};
    for (int c = 0; c < 4; ++c) grid->SetColumnWidth(c, breiten[c]);
    grid->SetRowHeight(0, 40);
    for (int r = 1; r <= 7; ++r) {
        grid->SetRowHeight(r, 110);
        T_GridWidget::CellStyle s = grid->GetCellStyle(r, 2);
        s.widgetStyle = 2;
        grid->SetCellStyle(r, 2, s);
        for (int c : {0, 1, 3}) {
            T_GridWidget::CellStyle t = grid->GetCellStyle(r, c);
            t.widgetStyle = 1;
            grid->SetCellStyle(r, c, t);
        }
    }
    const wchar_t* kopf[] = {L"TST_Verwendung", m_kaempfer ? L"TST_SEITE1_VERWENDBAR" : L"TST_FALZKZ_AUSSEN", L"TST_GRAFIK",
                             m_kaempfer ? L"TST_SEITE2_VERWENDBAR" : L"TST_FALZKZ_INNEN"};
    for (int c = 0; c < 4; ++c) grid->SetCellText(0, c, Text(kopf[c]));
    const auto& namen = ALU_VerwAsym::Namen(m_kaempfer);
    const auto& bilder = ALU_VerwAsym::Bilder(m_kaempfer);
    for (size_t i = 0; i < namen.size(); ++i) {
        int r = static_cast<int>(i) + 1;
        T_GridWidget::CellStyle s = grid->GetCellStyle(r, 2);
        s.picture = bilder[i];
        grid->SetCellStyle(r, 2, s);
        grid->SetCellText(r, 0, Text(namen[i]));
        grid->SetCellText(r, 1, Text(Seite1(m_kaempfer)[i]));
        grid->SetCellText(r, 3, Text(Seite2(m_kaempfer)[i]));
    }
    // The variant the caller holds is chosen: confirmed untouched it stays.
    if (const int held = m_asym ? m_asym->GibAuswahlZeile() : 0; held >= 1 && held <= static_cast<int>(namen.size()))
        grid->SetSelectedRows({held});
}

void T_Pac_View_ALU_VerwAsymProfil::RegisterEvents() {
    Listen(GetGrid(), EVT_REQUEST, EVC_GRID_DBLCLICK, [this](T_Event& e) { OnEventGridviewDblClicked(e); });
}

void T_Pac_View_ALU_VerwAsymProfil::OnEventGridviewDblClicked(T_Event&) {
    T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
}

void T_Pac_View_ALU_VerwAsymProfil::UpdateModelData() {
    if (!m_asym) return;
    int zeile = 0;
    T_LStringW text;
    if (T_GridWidget* grid = GetGrid(); grid && grid->GetSelectedRows().size() == 1) {
        zeile = grid->GetSelectedRows().front();
        text = grid->GetCellText(zeile, 0);
    }
    if (!m_kaempfer && zeile > 3) zeile = 0;
    m_asym->SetzeAuswahlZeile(zeile);
    m_asym->SetzeAuswahlText(text);
}
