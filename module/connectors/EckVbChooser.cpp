#include "module/connectors/EckVbChooser.h"
#include "platform/business/connectors/EckVbKatalog.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
void Spalten(T_ListView& l) {
    l.SetColumns({{Text(L"TST_Kbez"), 150}, {Text(L"TST_Bezug"), 150}, {Text(L"TST_Bezeichnung"), 150}});
}
// A double click on a row confirms the dialog.
void BeiDoppelklick(T_Event& e) {
    if (e.key != EVC_LIST_DBLCLICK) return;
    e.SetProcessed();
    if (e.row >= 0) T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
}
// The list layout is restored only with the dialog's placement.
bool HatPlatzierung(const T_LStringW& key) {
    T_Archive a;
    return TGetSettings().GetUserSetting().ReadArchive(L"VELMAR", key, a);
}
}  // namespace

using LView = T_ALU_EckVbListeView;

LView::T_ALU_EckVbListeView(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, const wchar_t* platzierung,
                            const wchar_t* layout)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_platzierung(platzierung), m_layout(layout) {
    m_modell->AddObserver(this);
}

LView::~T_ALU_EckVbListeView() { m_modell->RemoveObserver(this); }

bool LView::Create() {
    if (!m_base || !LoadPanel(L"ALU_LISTEDICHTFORMEL") || !T_ALU_ViewBasis::Create()) return false;
    EnableContentChangeReports(false);
    T_ListView* l = GetListe();
    if (!l) return false;
    l->SetMultiSelect(false);
    if (auto* t = Get<T_Label>(ID_TITEL)) t->SetText(T_LStringW());
    return true;
}

void LView::InitEnumData() {
    if (!GetListe()) return;
    Spalten(*GetListe());
    ListeFuellen();
}

void LView::ListeFuellen() {
    T_ListView* l = GetListe();
    if (!l) return;
    T_ListItemList rows = Zeilen();
    // Nothing held: no row is chosen for the user (an untouched OK keeps the empty code).
    int at = -1;
    for (size_t i = 0; !m_gehalten.empty() && i < rows.size(); ++i)
        if (rows[i].GetColumnText(0) == m_gehalten) {
            at = static_cast<int>(i);
            break;
        }
    // A held code the list lacks (another group's, an older file's) is never swapped for the
    // first row: it stays what an untouched OK gives back.
    if (!m_gehalten.empty() && (at < 0 || rows[static_cast<size_t>(at)].GetColumnText(0) != m_gehalten)) {
        T_ListItem held({m_gehalten, Text(L"ALU_ECKVB_NICHT_IM_ANGEBOT"), T_LStringW()});
        held.SetIndex(-1);
        rows.insert(rows.begin(), std::move(held));
        at = 0;
    }
    l->SetRows(std::move(rows));
    l->SetSelection(at >= 0 ? std::vector<int>{at} : std::vector<int>{});
}

void LView::RegisterEvents() { Listen(GetListe(), EVT_NOTIFY, EVC_LIST, [](T_Event& e) { BeiDoppelklick(e); }); }

void LView::LoadUserData() {
    if (!HatPlatzierung(m_platzierung)) return;
    LoadDialogPlacement(m_platzierung);
    if (auto* l = GetListe()) LoadListLayout(m_layout, *l);
}

void LView::SaveUserData() {
    if (!dynamic_cast<T_DialogWindow*>(m_base)) return;
    SaveDialogPlacement(m_platzierung);
    if (auto* l = GetListe()) SaveListLayout(m_layout, *l);
}

void LView::SetFocusOnPacWidget() {
    if (auto* l = GetListe()) l->SetFocus();
}

void LView::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_modell) T_View_Basis::Redraw(false);
}

// ======== main profiles

using HView = T_Pac_View_ALU_F1ListeEckVbHauptprofil;

T_Pac_ALU_F1ListeEckVbHauptprofil::T_Pac_ALU_F1ListeEckVbHauptprofil(T_PacRunMode* runMode, T_Pac_Basis* parent, int auswahl,
                                                                     const T_ID& profil, const T_LStringW& gehalten)
    : T_ALU_Agent(runMode, parent), m_auswahl(auswahl), m_profil(profil) {
    Installiere(auswahl, profil, gehalten);
}

bool T_Pac_ALU_F1ListeEckVbHauptprofil::WaehleAnderen() {
    return GetView() && Start() && GetView()->HatGewaehlt() && GebeBezeichnung() != GetView()->Gehalten();
}

T_LStringW T_Pac_ALU_F1ListeEckVbHauptprofil::GebeBezeichnung() const { return GetView() ? GetView()->GebeBezeichnung() : T_LStringW(); }
T_LStringW T_Pac_ALU_F1ListeEckVbHauptprofil::GebeLangBezeichnung() const {
    return GetView() ? GetView()->GebeLangBezeichnung() : T_LStringW();
}

HView::T_Pac_View_ALU_F1ListeEckVbHauptprofil(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, int auswahl,
                                               const T_ID& profil, const T_LStringW& gehalten)
    : T_ALU_EckVbListeView(pac, model, base, L"DLG_ALU_LISTEECKVB", L"LISTEECKVB"), m_auswahl(auswahl), m_profil(profil) {
    SetGehalten(gehalten);
    static_assert(ALU_EckVb::kHauptprofil.size() + 1 == std::tuple_size_v<decltype(m_texte)>);
    for (size_t i = 0; i < ALU_EckVb::kHauptprofil.size(); ++i) m_texte[i] = Text(ALU_EckVb::kHauptprofil[i].textKey);
    m_texte.back() = Text(ALU_EckVb::kUnbekannt);
}

T_ListItemList HView::Zeilen() {
    T_ListItemList rows;
    const auto* liste = m_modell->GibListeEckverbindungen(m_auswahl, m_profil);
    for (int i = 0; liste && i < liste->GetAnzahl(); ++i) {
        const T_Velmar_TexteEckVbHauptprofil& r = liste->GetElement(i)->GetRecord();
        const int n = ALU_EckVb::Nummer(r);
        const bool bekannt = n >= 1 && n <= static_cast<int>(ALU_EckVb::kHauptprofil.size());
        T_ListItem row({r.GetBezugkennung(), bekannt ? m_texte[static_cast<size_t>(n - 1)] : m_texte.back(), r.GetBezeichnung()});
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

void HView::UpdateModelData() {
    const T_ListView* l = GetListe();
    m_gewaehlt = l && l->GetSelection().size() == 1;
    if (!m_gewaehlt) return;
    const T_ListItem& row = l->GetRow(l->GetSelection().front());
    m_code = row.GetColumnText(0);
    m_bezeichnung = row.GetColumnText(2);
}

// ======== glazing beads and seals

using GView = T_Pac_View_ALU_F1ListeEckVbGlasleiste;

T_Pac_ALU_F1ListeEckVbGlasleiste::T_Pac_ALU_F1ListeEckVbGlasleiste(T_PacRunMode* runMode, T_Pac_Basis* parent, bool dichtung,
                                                                   const T_LStringW& gehalten)
    : T_ALU_Agent(runMode, parent) {
    Installiere(dichtung, gehalten);
}

bool T_Pac_ALU_F1ListeEckVbGlasleiste::WaehleAnderen() {
    return GetView() && Start() && !GebeBezeichnung().empty() && GebeBezeichnung() != GetView()->Gehalten();
}

T_LStringW T_Pac_ALU_F1ListeEckVbGlasleiste::GebeBezeichnung() const { return GetView() ? GetView()->GebeBezeichnung() : T_LStringW(); }

GView::T_Pac_View_ALU_F1ListeEckVbGlasleiste(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, bool dichtung,
                                             const T_LStringW& gehalten)
    : T_ALU_EckVbListeView(pac, model, base, L"DLG_ALU_LISTEECKVBGLAS", L"LISTEECKVBGLAS"), m_dichtung(dichtung) {
    SetGehalten(gehalten);
}

T_ListItemList GView::Zeilen() {
    T_ListItemList rows;
    const auto* liste = m_modell->GibListeEckverbindungen_Glasleiste(m_dichtung);
    for (int i = 0; liste && i < liste->GetAnzahl(); ++i) {
        const T_Velmar_TextEckVbGlasleistenDichtungen& r = liste->GetElement(i)->GetRecord();
        T_ListItem row({r.GetKurzBez(), r.GetBezugAsText(), r.GetBezeichnung()});
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

void GView::UpdateModelData() {
    const T_ListView* l = GetListe();
    m_code = l && l->GetSelection().size() == 1 ? l->GetRow(l->GetSelection().front()).GetColumnText(0) : T_LStringW();
}
