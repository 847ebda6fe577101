#include "module/presets/Vorbelegung.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"
#include <limits>

using M = T_ALU_VorbelegModel;
using VF = T_TSTValidatorFactory;
using View = T_Pac_View_ALU_VorbelegungStatik;
using Ctrl = T_Pac_Ctrl_ALU_VorbelegungStatik;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
constexpr long long kMaxInt = std::numeric_limits<int32_t>::max();

std::vector<T_Binding<M>> StatikFelder() {
    return {
        ALU_Bind::Check<M>(View::ID_AKTIV, ALU_GetSet(&M::GetStatik_Aktiv, &M::SetStatik_Aktiv)),
        ALU_Bind::Number<M>(View::ID_FAKTOR_PFOSTEN, ALU_GetSet<T_Velmar_VorbelegStatik>(&M::GetStatik_FaktorPfosten, &M::SetStatik_FaktorPfosten, T_Velmar_VorbelegStatik::F_FaktorPfosten),
                            VF::GetDoubleValidator(0, 100000)),
        ALU_Bind::Number<M>(View::ID_FAKTOR_STULP, ALU_GetSet<T_Velmar_VorbelegStatik>(&M::GetStatik_FaktorStulp, &M::SetStatik_FaktorStulp, T_Velmar_VorbelegStatik::F_FaktorStulp),
                            VF::GetDoubleValidator(0, 100000)),
        ALU_Bind::Number<M>(View::ID_AUFLAGE, ALU_GetSet<T_Velmar_VorbelegStatik>(&M::GetStatik_AuflageAbstand, &M::SetStatik_AuflageAbstand, T_Velmar_VorbelegStatik::F_AuflageAbstand),
                            VF::GetMass_IntValidator(0, kMaxInt)),
        // A ratio of the length: a whole number, refused like the others when it is none.
        ALU_Bind::Number<M>(View::ID_DURCHB_LAENGE, ALU_GetSet<T_Velmar_VorbelegStatik>(&M::GetStatik_ZulDurchbiegung_Laenge, &M::SetStatik_ZulDurchbiegung_Laenge, T_Velmar_VorbelegStatik::F_ZulDurchbiegungLaenge),
                            VF::GetIntValidator(0, kMaxInt)),
        ALU_Bind::Number<M>(View::ID_DURCHB_MAX, ALU_GetSet<T_Velmar_VorbelegStatik>(&M::GetStatik_ZulDurchbiegung_Maximal, &M::SetStatik_ZulDurchbiegung_Maximal, T_Velmar_VorbelegStatik::F_ZulDurchbiegungMaximal),
                            VF::GetMass_IntValidator(0, kMaxInt)),
        ALU_Bind::Check<M>(View::ID_KEINE_IY, ALU_GetSet(&M::GetKeineIyBerechnungFib, &M::SetKeineIyBerechnungFib)),
    };
}

// The support-distance grid's rows, one distance each.
T_ListItemList RasterZeilen(const T_SortInt32Array& grid) {
    T_ListItemList rows;
    for (int i = 0; i < grid.GetCount(); ++i) {
        T_ListItem row({T_TSTFormatFactory::GetMass_IntFormat().FormatInt(grid.GetAt(i))});
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The wind-load row dialog on the model's row in work; true when it was confirmed.
bool WindlastDialog(T_Pac_Basis* pac, M* modell, bool neu) {
    T_Pac_ALU_VorbelVstRahmendurchbiegung dlg(new T_PacRunAsDlg(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG", L"TST_EINSTELLUNG_WINDLASTBERECHNUNG"),
                                              pac, modell, neu);
    return dlg.Start();
}

// A wind-load row taken over: shown at its index, the tab changed.
void ZeileGeaendert(View& sicht, int index, bool& changed) {
    sicht.RefreshListeRahmendurchbiegung(index);
    changed = true;
    sicht.m_gehalten.NachAenderung();
}
}  // namespace

// ---- statics tab

View::T_Pac_View_ALU_VorbelegungStatik(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_VorbelegSeite(pac, model, base, L"ALU_VORBELEGUNG_STATIK", &M::LoadVorbelegungStatik, StatikFelder()) {}

bool View::Create() {
    if (!T_ALU_VorbelegSeite::Create()) return false;
    if (!GetWindlastListe() || !GetRasterListe()) return false;
    GetWindlastListe()->SetMultiSelect(true);
    GetRasterListe()->SetMultiSelect(true);
    return true;
}

void View::InitEnumData() {
    if (auto* l = GetWindlastListe())
        l->SetColumns({{Text(L"TST_WINDLASTKENNUNG"), 150}, {Text(L"TST_RAHMENDURCHBIEGUNG"), 150, true}, {Text(L"TST_BEMESSUNGSWINDLAST"), 150, true}});
    if (auto* l = GetRasterListe()) l->SetColumns({{T_LStringW(), 100, true}});
}

void View::CreateMenuAndToolBar() {
    ALU_Kontextmenue(GetWindlastListe(), {CMD_NEW, CMD_EDIT, CMD_KILL, 0, CMD_REPORT});
    // The grid's commands are the Ix values' ids elsewhere: the entries say what the buttons say.
    if (T_ListView* raster = GetRasterListe()) {
        auto menu = ALU_Knopfmenue({{Get<T_PushButton>(ID_BTN_RASTER_NEU), CMD_RASTER_NEU},
                                    {Get<T_PushButton>(ID_BTN_RASTER_KILL), CMD_RASTER_KILL}});
        menu->AppendSeparator();
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, CMD_REPORT);
        raster->SetContextMenu(std::move(menu));
    }
}

void View::CreatePacCommands() {
    struct { int button, command; } knoepfe[] = {{ID_BTN_KILL, CMD_KILL}, {ID_BTN_EDIT, CMD_EDIT}, {ID_BTN_NEW, CMD_NEW},
                                                {ID_BTN_RASTER_NEU, CMD_RASTER_NEU}, {ID_BTN_RASTER_KILL, CMD_RASTER_KILL}};
    for (auto k : knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(k.button), k.command, false);
}

void View::RegisterEvents() {
    T_ALU_VorbelegSeite::RegisterEvents();
    Listen(GetWindlastListe(), EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnEventListviewItemDblClickedRahmendurchbiegung(e); });
}

void View::OnEventListviewItemDblClickedRahmendurchbiegung(T_Event& e) {
    if (e.key != EVC_LIST_DBLCLICK) return;
    e.SetProcessed();
    T_Command* cmd = nullptr;
    if (TGetActiveCommandManager().Find(CMD_EDIT, cmd) && cmd && TGetActiveCommandManager().IsCommandEnabled(CMD_EDIT))
        TGetActiveCommandManager().ExecuteCommand(CMD_EDIT);
}

void View::LoadUserData() {
    if (auto* l = GetWindlastListe()) LoadListLayout(L"VORBELEGUNG_STATIK", *l);
    if (auto* l = GetRasterListe()) LoadListLayout(L"VORBELEGUNG_STATIK_RASTER", *l);
}

void View::SaveUserData() {
    if (auto* l = GetWindlastListe()) SaveListLayout(L"VORBELEGUNG_STATIK", *l);
    if (auto* l = GetRasterListe()) SaveListLayout(L"VORBELEGUNG_STATIK_RASTER", *l);
}

bool View::HatEigeneAenderungen() const { return m_modell && m_modell->IsStatikListenChanged(); }

View::StatikListen View::Gehalten() const {
    StatikListen l;
    if (!m_modell) return l;
    for (int i = 0; i < m_modell->GetAnzahlWindlastBerechnung(); ++i)
        if (const T_WindlastBerechnung* w = m_modell->GetWindlastBerechnung(i)) l.windlast.push_back(static_cast<const T_Record&>(*w));
    l.raster = m_modell->GetStuetzweitenraster().Values();
    return l;
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    if (id == CMD_ZUGRIFF) {
        T_ALU_VorbelegSeite::UpdateCommand(id, handled, enabled);
        return;
    }
    if (id == CMD_REPORT) {
        handled = enabled = true;
        return;
    }
    const bool exklusiv = US().IsUserExclusiv() && m_access == 0;
    if (!exklusiv) return;
    T_ListView* w = GetWindlastListe();
    T_ListView* r = GetRasterListe();
    switch (id) {
    case CMD_NEW:
    case CMD_RASTER_NEU: handled = enabled = true; break;
    case CMD_EDIT: handled = true; enabled = w && w->GetSelection().size() == 1; break;
    case CMD_KILL: handled = true; enabled = w && !w->GetSelection().empty(); break;
    case CMD_RASTER_KILL: handled = true; enabled = r && !r->GetSelection().empty(); break;
    case T_ALU_GenericIds::NEU: handled = enabled = true; break;
    case T_ALU_GenericIds::BEARBEITEN:
        handled = true;
        enabled = HasRahmenDurchbiegungListeTheFocus() && w && w->GetSelection().size() == 1;
        break;
    case T_ALU_GenericIds::LOESCHEN:
        handled = true;
        enabled = HasRahmenDurchbiegungListeTheFocus() ? (w && !w->GetSelection().empty()) : (r && !r->GetSelection().empty());
        break;
    default: break;
    }
}

int View::GetSelectedIdx() const {
    T_ListView* l = GetWindlastListe();
    const int row = l ? l->GetFirstSelected() : -1;
    return row >= 0 ? l->GetRow(row).GetIndex() : 0;
}

void View::GetIdxOfSelectedListItems(T_Int32_Array& out) const {
    out.clear();
    if (T_ListView* l = GetWindlastListe())
        for (int row : l->GetSelection()) out.push_back(l->GetRow(row).GetIndex());
}

void View::GetIdxOfSelectedListItemsStuetzweitenraster(T_Int32_Array& out) const {
    out.clear();
    if (T_ListView* l = GetRasterListe())
        for (int row : l->GetSelection()) out.push_back(l->GetRow(row).GetIndex());
}

bool View::HasRahmenDurchbiegungListeTheFocus() const {
    T_ListView* l = GetWindlastListe();
    return l && T_ListView::ChosenLast({l, GetRasterListe()}) == l;
}

void View::ListenFuellen() {
    if (!m_modell) return;
    if (T_ListView* l = GetWindlastListe()) {
        T_ListItemList rows;
        m_modell->GetListeWindlastBerechnung(rows);
        l->SetRows(std::move(rows));
        l->SetSelection(l->GetRowCount() > 0 ? std::vector<int>{0} : std::vector<int>{});
    }
    if (T_ListView* l = GetRasterListe()) {
        l->SetRows(RasterZeilen(m_modell->GetStuetzweitenraster()));
        l->SetSelection(l->GetRowCount() > 0 ? std::vector<int>{0} : std::vector<int>{});
    }
}

void View::RefreshListeRahmendurchbiegung(int index) {
    T_ListView* l = GetWindlastListe();
    if (!l || !m_modell) return;
    T_ListItemList rows;
    m_modell->GetListeWindlastBerechnung(rows);
    const T_LStringW key = index >= 0 && index < static_cast<int>(rows.size()) ? rows[index].GetColumnText(0) : T_LStringW();
    const bool found = index >= 0 && index < static_cast<int>(rows.size());
    l->SetRows(std::move(rows));
    if (found) SelektiereItemByStringColumn(key, *l);
    else l->SetSelection({});
    l->SetFocus();
}

void View::RefreshListeStuetzweitenraster() {
    T_ListView* l = GetRasterListe();
    if (!l || !m_modell) return;
    const T_SortInt32Array& grid = m_modell->GetStuetzweitenraster();
    l->SetRows(RasterZeilen(grid));
    const int at = grid.IndexOf(m_modell->AktuelleStuetzweite);
    l->SetSelection(at >= 0 ? std::vector<int>{at} : std::vector<int>{});
}

void View::ContentToReportRahmenDurchbiegung() {
    T_ListView* l = GetWindlastListe();
    if (!l) return;
    T_Report report;
    ListViewToReport(*l, report);
    T_ReportViewer::ViewReport(report, Text(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG"), nullptr, 2, nullptr, nullptr);
}

void View::ContentToReportStuetzweitenraster() {
    T_ListView* l = GetRasterListe();
    if (!l) return;
    T_Report report;
    ListViewToReport(*l, report);
    T_ReportViewer::ViewReport(report, Text(L"ALU_IX_STUETZWEITEN"), nullptr, 2, nullptr, nullptr);
}

void Ctrl::DispatchCommand(int id, bool& handled, bool changed) {
    handled = false;
    (void)changed;
    if (!m_sicht) return;
    bool geaendert = false;
    switch (id) {
    case View::CMD_NEW: OnCmd_NewRahmenDurchbiegung(geaendert); break;
    case View::CMD_EDIT: OnCmd_EditRahmenDurchbiegung(geaendert); break;
    case View::CMD_KILL: OnCmd_KillRahmenDurchbiegung(geaendert); break;
    case View::CMD_RASTER_NEU: OnCmd_NewStuetzweitenraster(geaendert); break;
    case View::CMD_RASTER_KILL: OnCmd_KillStuetzweitenraster(geaendert); break;
    case View::CMD_REPORT:
        if (m_sicht->HasRahmenDurchbiegungListeTheFocus()) OnCmd_GenerateReportRahmenDurchbiegung();
        else OnCmd_GenerateReportStuetzweitenraster();
        break;
    case T_ALU_GenericIds::NEU:
        DelegateCommandTo(m_sicht->HasRahmenDurchbiegungListeTheFocus() ? View::CMD_NEW : View::CMD_RASTER_NEU, handled, changed);
        return;
    case T_ALU_GenericIds::LOESCHEN:
        DelegateCommandTo(m_sicht->HasRahmenDurchbiegungListeTheFocus() ? View::CMD_KILL : View::CMD_RASTER_KILL, handled, changed);
        return;
    case T_ALU_GenericIds::BEARBEITEN:
        // Support distances are only added and deleted.
        if (m_sicht->HasRahmenDurchbiegungListeTheFocus()) DelegateCommandTo(View::CMD_EDIT, handled, changed);
        else handled = true;
        return;
    default: return;
    }
    handled = true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_view->SetContentChanged(false);
    m_view->Refresh();
    return true;
}

void Ctrl::OnCmd_NewRahmenDurchbiegung(bool& changed) {
    m_sicht->m_gehalten.VorAenderung();
    if (!m_modell) return;
    m_modell->CreateItemListeWindlastBerechnung();
    if (WindlastDialog(m_pac, m_modell, true)) {
        int index = 0;
        if (m_modell->AddItemListeWindlastBerechnung(index)) ZeileGeaendert(*m_sicht, index, changed);
    } else {
        m_modell->ResetItemListeWindlastBerechnung();
    }
}

void Ctrl::OnCmd_EditRahmenDurchbiegung(bool& changed) {
    m_sicht->m_gehalten.VorAenderung();
    if (!m_modell) return;
    int index = m_sicht->GetSelectedIdx();
    if (!m_modell->SetItemListeWindlastBerechnung(index)) return;
    // Without the exclusive access the dialog only shows the row: nothing it holds is taken over.
    if (WindlastDialog(m_pac, m_modell, false) && US().IsUserExclusiv() && m_sicht->GetAccessState() == 0) {
        m_modell->UpdateItemListeWindlastBerechnung(index);
        ZeileGeaendert(*m_sicht, index, changed);
    } else {
        m_modell->ResetItemListeWindlastBerechnung();
    }
}

void Ctrl::OnCmd_KillRahmenDurchbiegung(bool& changed) {
    m_sicht->m_gehalten.VorAenderung();
    T_Int32_Array rows;
    m_sicht->GetIdxOfSelectedListItems(rows);
    if (rows.empty() || !m_modell) return;
    m_modell->KillItemListeWindlastBerechnung(rows);
    m_sicht->RefreshListeRahmendurchbiegung(0);
    changed = true;
    m_sicht->m_gehalten.NachAenderung();
}

void Ctrl::OnCmd_NewStuetzweitenraster(bool& changed) {
    m_sicht->m_gehalten.VorAenderung();
    if (!m_modell) return;
    T_Pac_ALU_VorbelegStuetzweitenraster_Bearbeiten dlg(new T_PacRunAsDlg(L"ALU_IX_STUETZWEITEN", L"ALU_IX_STUETZWEITEN"), m_pac, m_modell,
                                                        true);
    if (!dlg.Start()) return;
    m_sicht->RefreshListeStuetzweitenraster();
    changed = true;
    m_sicht->m_gehalten.NachAenderung();
}

void Ctrl::OnCmd_KillStuetzweitenraster(bool& changed) {
    m_sicht->m_gehalten.VorAenderung();
    T_Int32_Array rows;
    m_sicht->GetIdxOfSelectedListItemsStuetzweitenraster(rows);
    if (rows.empty() || !m_modell) return;
    m_modell->KillItemListeStuetzweitenraster(rows);
    m_sicht->RefreshListeStuetzweitenraster();
    changed = true;
    m_sicht->m_gehalten.NachAenderung();
}

void Ctrl::OnCmd_GenerateReportRahmenDurchbiegung() { m_sicht->ContentToReportRahmenDurchbiegung(); }
void Ctrl::OnCmd_GenerateReportStuetzweitenraster() { m_sicht->ContentToReportStuetzweitenraster(); }

// ---- support-distance grid dialog

using RView = T_Pac_View_ALU_VorbelegStuetzweitenraster_Bearbeiten;
using RCtrl = T_Pac_Ctrl_ALU_VorbelegStuetzweitenraster_Bearbeiten;

RView::T_Pac_View_ALU_VorbelegStuetzweitenraster_Bearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const bool& neu)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_neu(neu) {}

bool RView::Create() {
    if (!m_base || !LoadPanel(L"ALU_IX_STUETZWEITENRASTER_EDIT")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    if (auto* e = GetEdit(ID_STUETZWEITE))
        e->SetValidator(ALU_FieldValidator<T_Velmar_VorbelegStuetzweite>(T_Velmar_VorbelegStuetzweite::F_Stuetzweite, &VF::GetMass_IntValidator));
    return true;
}

void RView::Refresh() {
    if (auto* e = GetEdit(ID_STUETZWEITE)) e->SetText(L"0");
}

void RView::UpdateModelData() {
    if (!m_modell) return;
    double v = 0;
    m_modell->AktuelleStuetzweite = ALU_ReadNumber(GetEdit(ID_STUETZWEITE), v, T_TSTFormatFactory::GetMass_IntFormat()) ? static_cast<int32_t>(v) : 0;
}

void RView::LoadUserData() { LoadDialogPlacement(L"DLG_PROFILDAEMMZONE"); }
void RView::SaveUserData() { SaveDialogPlacement(L"DLG_PROFILDAEMMZONE"); }

bool RCtrl::ValidateData() {
    if (IsInValid() || !m_modell) return false;
    const int32_t v = m_modell->AktuelleStuetzweite;
    if (v == 0) {
        T_MessageBox(L"ALU_MSG_STUETZWEITENRASTER_NULL", L"ALU_IX_STUETZWEITEN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    if (m_modell->IsValidStuetzweitenraster(v)) return true;
    T_MessageBox(L"ALU_MSG_STUETZWEITENRASTER_VORHANDEN", L"ALU_IX_STUETZWEITEN", T_MessageBox::Information, T_MessageBox::Ok)
        .With(T_LStringW::Number(static_cast<long long>(v)))
        .RunModal();
    return false;
}

bool RCtrl::SaveData() {
    if (IsInValid() || !m_modell) return false;
    m_modell->GetStuetzweitenraster().AddSortiert(new int32_t(m_modell->AktuelleStuetzweite));
    return true;
}

bool RCtrl::RejectData() {
    if (IsInValid()) return false;
    m_view->Refresh();
    return true;
}

// ---- wind-load row dialog

using WView = T_Pac_View_ALU_VorbelVstRahmendurchbiegung;
using WCtrl = T_Pac_Ctrl_ALU_VorbelVstRahmendurchbiegung;

const std::vector<const wchar_t*>& WView::Klassen() {
    static const std::vector<const wchar_t*> k = {L"TST_OHNE_BEZUG", L"WINDLAST_B1", L"WINDLAST_B2", L"WINDLAST_B3",
                                                  L"WINDLAST_B4",   L"WINDLAST_B5", L"WINDLAST_C1", L"WINDLAST_C2",
                                                  L"WINDLAST_C3",   L"WINDLAST_C4", L"WINDLAST_C5"};
    return k;
}

WView::T_Pac_View_ALU_VorbelVstRahmendurchbiegung(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const bool& neu)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_neu(neu) {}

bool WView::Create() {
    if (!m_base || !LoadPanel(L"TST_VORBELEG_VST_EDIT_RAHMENDRUCHBIEGUNG")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    m_klassen.clear();
    for (size_t i = 0; i < Klassen().size(); ++i) {
        T_ListItem row({Text(Klassen()[i])});
        row.SetIndex(static_cast<int>(i));
        m_klassen.push_back(std::move(row));
    }
    return SetFormatAndValidator();
}

void WView::SetValidator(std::shared_ptr<T_Validator> v, T_Edit* e) {
    if (v && e) e->SetValidator(std::move(v));
}

bool WView::SetFormatAndValidator() {
    using R = T_Velmar_VorbelegWindlast;
    SetValidator(ALU_FieldValidator<R>(R::F_Rahmendurchbiegung, &VF::GetMass_IntValidator), GetEdit(ID_DURCHBIEGUNG));
    SetValidator(ALU_FieldValidator<R>(R::F_Bemessungswindlast, &VF::GetPascal_intValidator), GetEdit(ID_WINDLAST));
    return true;
}

void WView::InitEnumData() {
    if (auto* c = GetComboBox(ID_KLASSE)) {
        c->Clear();
        for (const auto& k : m_klassen) c->AddEntry(k.GetColumnText(0), k.GetIndex());
    }
}

void WView::RegisterEvents() {
    Listen(ID_KLASSE, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event& e) { OnWindlastChanged(e); });
}

void WView::Refresh() {
    T_WindlastBerechnung* w = m_modell ? m_modell->GetCurrItemWindlastBerechnung() : nullptr;
    if (!w) return;
    if (auto* e = GetEdit(ID_KENNUNG)) e->SetText(w->GetWindlastKennung());
    if (auto* c = GetComboBox(ID_KLASSE)) c->SetCurrent(w->GetWindlastklasse() >= 0 && w->GetWindlastklasse() < 11 ? w->GetWindlastklasse() : -1);
    if (auto* e = GetEdit(ID_DURCHBIEGUNG)) e->SetText(T_LStringW::Number(static_cast<long long>(w->GetRahmendurchbiegung())));
    if (auto* e = GetEdit(ID_WINDLAST)) e->SetText(T_LStringW::Number(static_cast<long long>(w->GetBemessungswindlast())));
}

void WView::OnWindlastChanged(T_Event& e) {
    e.SetProcessed();
    auto* c = GetComboBox(ID_KLASSE);
    T_WindlastBerechnung* w = m_modell ? m_modell->GetCurrItemWindlastBerechnung() : nullptr;
    if (!c || c->GetCurrent() <= 0) return;
    auto* kennung = GetEdit(ID_KENNUNG);
    if (kennung && (kennung->GetText().empty() || (w && w->GetKennungAusKlasse()))) kennung->SetText(c->GetEntries()[c->GetCurrent()].text);
}

T_LStringW WView::GetWindlastKennung() const {
    auto* e = GetEdit(ID_KENNUNG);
    return e ? e->GetText() : T_LStringW();
}

void WView::UpdateModelData() {
    T_WindlastBerechnung* w = m_modell ? m_modell->GetCurrItemWindlastBerechnung() : nullptr;
    if (!w) return;
    w->SetWindlastKennung(GetWindlastKennung());
    if (auto* c = GetComboBox(ID_KLASSE); c && c->GetCurrent() >= 0) w->SetWindlastklasse(static_cast<int32_t>(c->GetCurrentData()));
    double v = 0;
    if (ALU_ReadNumber(GetEdit(ID_DURCHBIEGUNG), v, T_TSTFormatFactory::GetMass_IntFormat())) w->SetRahmendurchbiegung(static_cast<int32_t>(v));
    if (ALU_ReadNumber(GetEdit(ID_WINDLAST), v, T_TSTFormatFactory::GetPascal_IntFormat())) w->SetBemessungswindlast(static_cast<int32_t>(v));
}

void WView::SetPacWidgetAccessState(int state) {
    for (int id : {static_cast<int>(ID_KENNUNG), static_cast<int>(ID_KLASSE), static_cast<int>(ID_DURCHBIEGUNG), static_cast<int>(ID_WINDLAST)})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void WView::LoadUserData() { LoadDialogPlacement(L"DLG_VORBELEG_VST_EDIT_RAHMENDRUCHBIEGUNG"); }
void WView::SaveUserData() { SaveDialogPlacement(L"DLG_VORBELEG_VST_EDIT_RAHMENDRUCHBIEGUNG"); }

bool WCtrl::ValidateData() {
    if (IsInValid() || !m_modell) return false;
    T_LStringW message;
    if (m_modell->IsValidWindlastKennung(message)) return true;
    T_MessageBox::Literal(message, Text(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG"), T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}
