#include "platform/kit/InhaltListe.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/kit/LoeschFrage.h"
#include "platform/kit/Doppelklick.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Report.h"
#include "platform/widgets/Resource.h"

using View = T_ALU_InhaltListeView;
using Ctrl = T_ALU_InhaltListeCtrl;
using LArt = T_ALU_InhaltListeArt;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
bool Frage(const wchar_t* text, const wchar_t* caption) {
    return T_MessageBox(text, caption, T_MessageBox::Question, T_MessageBox::YesNo).RunModal() == T_MessageBox::ResYes;
}
}  // namespace

bool ALU_ListenBericht(const T_ListView* list, const wchar_t* titel) {
    if (!list) return false;
    T_Report report;
    ListViewToReport(*list, report);
    return T_ReportViewer::ViewReport(report, Text(titel), nullptr, 2, nullptr, nullptr);
}

View* T_ALU_InhaltListe::GetView() const { return dynamic_cast<View*>(m_view.get()); }
Ctrl* T_ALU_InhaltListe::GetCtrl() const { return dynamic_cast<Ctrl*>(m_ctrl.get()); }

// ---- view

T_ALU_ListenView::T_ALU_ListenView(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base, const wchar_t* layout,
                                   const wchar_t* berichtTitel)
    : T_ALU_ViewBasis(pac, uc->GetModel(), base), m_uc(uc), m_model(uc->GetModel()), m_layout(layout), m_berichtTitel(berichtTitel) {
    m_model->AddObserver(this);
}

T_ALU_ListenView::~T_ALU_ListenView() {
    m_model->RemoveObserver(this);
    if (m_liste) m_liste->Clear();
}

bool T_ALU_ListenView::NimmListe() {
    m_liste = Get<T_ListView>(ID_LISTE);
    if (m_liste) m_liste->SetMultiSelect(true);
    return m_liste != nullptr;
}

void T_ALU_ListenView::OnListviewDblClicked(T_Event& e) {
    // Only a double click on a row opens it.
    ALU_ZeilenDoppelklick(e, m_liste, CMD_BEARBEITEN);
}

void T_ALU_ListenView::SaveUserData() {
    if (m_liste) SaveListLayout(m_layout, *m_liste);
}

void T_ALU_ListenView::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void T_ALU_ListenView::EntferneItem(const T_ID& id) {
    if (m_liste) EntferneItemAusListe(id, *m_liste);
}

bool T_ALU_ListenView::ContentToReport() const { return ALU_ListenBericht(m_liste, m_berichtTitel); }

View::T_ALU_InhaltListeView(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base, const LArt& art)
    : T_ALU_ListenView(pac, uc, base, art.layout, art.berichtTitel), m_def(art) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_SYSTEME_LISTERECHTS") || !T_ALU_ViewBasis::Create()) return false;
    EnableContentChangeReports(false);
    US().RegisterView(this);
    for (auto [button, command] : {std::pair{ID_BEARBEITEN, CMD_BEARBEITEN}, {ID_LOESCHEN, CMD_LOESCHEN}, {ID_NEU, CMD_NEU},
                                   {ID_KOPIEREN, CMD_KOPIEREN}, {ID_UEBERNEHMEN, CMD_UEBERNEHMEN}, {ID_DRUCKTEXT, CMD_DRUCKTEXT}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
    if (auto* l = Get<T_Label>(ID_TITEL); l && !m_def.zeigen.empty()) l->SetText(Text(m_def.zeigen.front().titel));
    return NimmListe();
}

void View::InitEnumData() {
    if (!m_liste) return;
    m_liste->SetColumns({{Text(L"TST_Kurzbezeichnung"), 150}, {Text(L"TST_Aktiv"), 150}, {Text(L"TST_Bezeichnung"), 150}});
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventContextMenu(e); });
}

void View::CreateMenuAndToolBar() {
    if (!m_liste) return;
    // The take-over and the print texts only where the list has them.
    std::vector<int> befehle = {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_KOPIEREN};
    if (m_def.uebernehmen) befehle.push_back(CMD_UEBERNEHMEN);
    if (m_def.mitMassen) befehle.push_back(CMD_MASSEN);
    if (m_def.drucktext) befehle.push_back(CMD_DRUCKTEXT);
    befehle.push_back(0);
    befehle.push_back(CMD_BERICHT);
    m_liste->SetContextMenu(ALU_Befehlsmenue(befehle));
}

void View::LoadUserData() {
    if (m_liste && LoadListLayout(m_def.layout, *m_liste)) m_liste->SortByColumn(0, true);
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_model || !msg) return;
    for (const LArt::Zeigen& z : m_def.zeigen)
        if (msg->Find(z.code)) {
            m_art = z.art;
            if (auto* l = Get<T_Label>(ID_TITEL)) l->SetText(Text(z.titel));
            ListeFuellen();
            return;
        }
}

void View::ListeFuellen() {
    if (!m_liste) return;
    m_liste->Clear();
    T_ListItemList rows = m_def.zeilen ? m_def.zeilen(*m_uc, m_art) : T_ListItemList();
    const bool any = !rows.empty();
    m_liste->SetRows(std::move(rows));
    const T_LStringW kurz = US().GibAktuelleKurzbezeichnung();
    if (any && !kurz.empty()) SelektiereItemByStringColumn(kurz, *m_liste);
    m_liste->SortByColumn(0, true);
    US().SetzeAktuelleKurzbezeichnung({});
}

void View::AnListeAnhaengen(const T_LStringW& kurz, int art) {
    if (!m_liste || !m_def.zeile) return;
    std::optional<T_ListItem> row = m_def.zeile(*m_uc, kurz, art);
    if (!row) return;
    const T_ID id = row->data.id;
    row->data.value = m_liste->GetRowCount();
    m_liste->AddRow(std::move(*row));
    T_ListViewSortInfo sort = m_liste->GetSortInfo();
    if (!sort.HasColumn()) sort = {0, true};
    m_liste->SortByColumn(sort.column, sort.ascending);
    SelektiereItemByKid(id, *m_liste);
}

bool View::GibIDFuerSelektItems(T_SList<T_ID>& ids) const { return m_liste && GetIDForSelektItems(ids, *m_liste); }

bool View::GetSelectItemList(T_Kid_Array& ids) const {
    ids.clear();
    if (m_liste)
        for (int r : m_liste->GetSelection()) ids.push_back(m_liste->GetRow(r).data.GetKIDData());
    return true;
}

bool View::GibKurzbezeichnungFuerSelektItem(T_LStringW& kurz) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    kurz = m_liste->GetRow(m_liste->GetFirstSelected()).GetColumnText(0);
    return true;
}

T_LStringW View::GibKurzbezFirstItem() const { return m_liste && m_liste->GetRowCount() > 0 ? m_liste->GetRow(0).GetColumnText(0) : T_LStringW(); }

T_LStringW View::GibKurzbezGewaehlt() const {
    T_LStringW kurz;
    return GibKurzbezeichnungFuerSelektItem(kurz) ? kurz : GibKurzbezFirstItem();
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl());
    const LArt::Auswahl* a = ctrl ? ctrl->Auswahl() : nullptr;
    const bool exklusiv = US().IsUserExclusiv();
    switch (id) {
    case CMD_BEARBEITEN: handled = true; enabled = n == 1; return;
    case CMD_BERICHT: handled = enabled = true; return;
    case CMD_LOESCHEN: case CMD_UEBERNEHMEN: case CMD_KOPIEREN: case CMD_DRUCKTEXT: case CMD_MASSEN: break;
    default: return;
    }
    if (id == CMD_MASSEN && !m_def.mitMassen) return;
    // Without the exclusive access the commands that write stay unanswered, and so disabled.
    if (!exklusiv) return;
    handled = true;
    switch (id) {
    case CMD_LOESCHEN: enabled = n >= 1 && m_def.loeschen; break;
    case CMD_DRUCKTEXT: enabled = n >= 1 && m_def.drucktext; break;
    // A command whose dialog is not built yet stays off.
    case CMD_KOPIEREN: enabled = n == 1 && a && a->kopieren; break;
    case CMD_UEBERNEHMEN: enabled = n >= 1 && m_def.uebernehmen && (!m_def.uebernehmenBei || m_def.uebernehmenBei(m_art)); break;
    case CMD_MASSEN: enabled = n >= 1 && m_def.massen; break;
    default: break;
    }
}

// ---- controller

Ctrl::T_ALU_InhaltListeCtrl(T_Uc_ALU_Pexum* uc, View* view, T_Pac_Basis* pac)
    : T_ALU_ModelCtrl(uc, uc->GetModel(), view, pac), m_uc(uc), m_liste(view) {
    m_uc->GetModel()->AddObserver(this);
}

Ctrl::~T_ALU_InhaltListeCtrl() {
    if (m_uc) m_uc->GetModel()->RemoveObserver(this);
}

void Ctrl::Update(T_Observable* source, IMvcMsg* msg) {
    if (IsInValid() || !msg || source != m_uc->GetModel()) return;
    const LArt& art = m_liste->Art();
    // A request holding the new code is not taken as a load request as well.
    if (art.neuCode && msg->Find(art.neuCode)) {
        Neu();
        return;
    }
    for (const wchar_t* code : art.laden)
        if (msg->Find(code)) {
            BearbeitenAktualisieren();
            return;
        }
}

void Ctrl::DispatchCommand(int id, bool& handled, bool flag) {
    handled = false;
    if (IsInValid()) return;
    switch (id) {
    case 50040: DelegateCommandTo(View::CMD_LOESCHEN, handled, flag); return;
    case 50041: DelegateCommandTo(View::CMD_NEU, handled, flag); return;
    case 50042: DelegateCommandTo(View::CMD_BEARBEITEN, handled, flag); return;
    case 50043: DelegateCommandTo(View::CMD_KOPIEREN, handled, flag); return;
    case View::CMD_NEU: Neu(); break;
    case View::CMD_LOESCHEN: Loeschen(); break;
    case View::CMD_BEARBEITEN: Bearbeiten(); break;
    case View::CMD_UEBERNEHMEN: Uebernehmen(); break;
    case View::CMD_KOPIEREN: Kopieren(); break;
    case View::CMD_DRUCKTEXT: SyncDrucktextWithBezeichnung(); break;
    case View::CMD_MASSEN:
        if (!m_liste->Art().mitMassen) return;
        MassenBearbeitung();
        break;
    case View::CMD_BERICHT: m_liste->ContentToReport(); break;
    default: return;
    }
    handled = true;
}

const LArt::Auswahl* Ctrl::Auswahl() const {
    if (IsInValid()) return nullptr;
    const TST::AT_Auswahlbaum kennung = m_uc->GetModel()->GibKennungAuswahl();
    for (const LArt::Auswahl& a : m_liste->Art().auswahl)
        if (a.kennung == kennung) return &a;
    return nullptr;
}

bool Ctrl::Namen(LArt::Namen& n, const T_LStringW& kurz) const {
    T_Pac_Model_ALU_Pexum& m = *m_uc->GetModel();
    const bool gruppe = m_uc->GibIDProfilgruppe(m.GibAktivenHersteller(), m.GibAktiveProfilgruppe(), n.gruppe);
    if (m_liste->Art().mitSerie) n.serie = m_uc->GibIDSerie(n.gruppe, m.GibAktiveSerie());
    n.kurz = kurz;
    n.art = m_liste->GibKennung();
    return gruppe;
}

void Ctrl::Neu() {
    const LArt::Auswahl* a = Auswahl();
    LArt::Namen n;
    if (!a || !Namen(n, {}) || !a->neu) return;
    T_LStringW neu;
    if (a->neu(m_pac, n, neu) && !neu.empty()) m_liste->AnListeAnhaengen(neu, a->anhaengenArt);
}

void Ctrl::Loeschen() {
    T_SList<T_ID> ids;
    if (IsInValid() || !m_liste->Art().loeschen || !m_liste->GibIDFuerSelektItems(ids)) return;
    if (!ALU_FrageLoeschen(ids, m_liste->Art().loeschenFrage, m_liste->Art().loeschenTitel ? m_liste->Art().loeschenTitel : L"TST_System"))
        return;
    T_Error verweigert;
    for (const T_ID& id : ids) {
        if (m_liste->Art().loeschen(*m_uc, id)) m_liste->EntferneItem(id);
        else verweigert.Append(m_uc->GetModel()->GetErrors());
    }
    // A refused row stays, and the user learns why.
    if (verweigert.HasErrors()) ShowErrors(verweigert);
}

void Ctrl::Bearbeiten() {
    if (const LArt::Auswahl* a = Auswahl()) m_uc->GetModel()->SetChanged(a->bearbeiten);
}

void Ctrl::BearbeitenAktualisieren() {
    if (IsInValid()) return;
    const T_LStringW kurz = m_liste->GibKurzbezGewaehlt();
    ALU_BearbeitenAktualisieren(*m_uc->GetModel(), kurz.empty() ? std::nullopt : std::optional(kurz), true, [this, &kurz] {
        const LArt::Auswahl* a = Auswahl();
        LArt::Namen n;
        Namen(n, kurz);
        if (!a || !a->benennen) return;
        if (T_Model_Basis* m = a->benennen(n)) m->SetChanged(a->bearbeiten);
    });
}

void Ctrl::Kopieren() {
    const LArt::Auswahl* a = Auswahl();
    const T_LStringW kurz = IsInValid() ? T_LStringW() : m_liste->GibKurzbezGewaehlt();
    if (!a || !a->kopieren || kurz.empty()) return;
    LArt::Namen n;
    Namen(n, kurz);
    T_LStringW neu;
    if (a->kopieren(m_pac, n, neu) && !neu.empty()) m_liste->AnListeAnhaengen(neu, a->anhaengenArt);
}

void Ctrl::Uebernehmen() {
    T_SList<T_ID> ids;
    if (IsInValid() || !m_liste->Art().uebernehmen || !m_liste->GibIDFuerSelektItems(ids)) return;
    LArt::Namen n;
    Namen(n, {});
    m_liste->Art().uebernehmen(m_pac, n, ids);
}

void Ctrl::SyncDrucktextWithBezeichnung() {
    T_SList<T_ID> ids;
    if (IsInValid() || !m_liste->Art().drucktext || !m_liste->GibIDFuerSelektItems(ids)) return;
    if (!Frage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT", L"TST_DRUCKTEXT")) return;
    T_Error verweigert;
    for (const T_ID& id : ids)
        if (!m_liste->Art().drucktext(*m_uc, id)) verweigert.Append(m_uc->GetModel()->GetErrors());
    // Done is said only when every print text was renewed.
    if (verweigert.HasErrors()) {
        ShowErrors(verweigert, L"TST_DRUCKTEXT");
        return;
    }
    T_MessageBox(L"FRM_AUFTRSTATUS_FERTIG", L"TST_DRUCKTEXT", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
}

void Ctrl::MassenBearbeitung() {
    T_Kid_Array ids;
    if (IsInValid() || !m_liste->Art().massen) return;
    m_liste->GetSelectItemList(ids);
    m_liste->Art().massen(m_pac, ids);
}
