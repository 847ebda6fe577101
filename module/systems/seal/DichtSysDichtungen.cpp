#include "module/systems/seal/DichtungsSystem.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/RecordStore.h"

using M = T_Pac_Model_ALU_DichtungsSystem;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// The display text of a delivery form: 0 loose, 1 and 2 the forms as delivered.
T_LStringW Lieferform(int lf) {
    switch (lf) {
    case 0: return Text(L"TST_lflose");
    case 1: return Text(L"TST_LF_RAHMEN");
    case 2: return Text(L"TST_LF_ZUGESCHNITTEN");
    default: return T_LStringW::Number(static_cast<long long>(lf));
    }
}

template <class Dlg> bool StarteDialog(T_Pac_Basis* parent) {
    Dlg dlg(US().GetDlgRunMode(L"TST_Dichtungsformelnbearbeiten"), parent);
    return dlg.Start();
}

// The corner connection chosen for a seal (kurz: the one held, on which the chooser opens); false
// when cancelled or kept.
bool WaehleEckverbindung(T_Pac_Basis* parent, T_LStringW& kurz) {
    T_Pac_ALU_F1ListeEckVbGlasleiste chooser(US().GetDlgRunMode(L"TST_Eckverbindungen"), parent, true, kurz);
    if (!chooser.WaehleAnderen()) return false;
    kurz = chooser.GebeBezeichnung();
    return true;
}

void KontextMenue(T_ListView* l) {
    if (!l) return;
    auto menu = std::make_unique<T_PopupMenu>();
    T_TSTCommandFactory::AddCommandToPopupmenu(*menu, 1202);
    l->SetContextMenu(std::move(menu));
}

// The commands of a seal tab: new and save as stay here and disabled, edit needs one row.
void TabBefehle(int id, bool& handled, bool& enabled, const T_ListView* l) {
    handled = false;
    enabled = false;
    if (id == 1200 || id == 1212) handled = true;
    else if (id == 1202) {
        handled = true;
        enabled = l && l->GetSelection().size() == 1;
    }
}
}  // namespace

T_LStringW ALU_DichtSys::GibTextLieferform(int lf) { return Lieferform(lf); }
using ALU_DichtSys::GibTextLieferform;

const T_ALU_DichtArt& T_ALU_DichtArt::Rahmen() {
    static const T_ALU_DichtArt art{1, L"R", L"SYSDICHTRAHMEN", L"DLG_DICHTSYSRAHMENDICHT",
                                    [] { return std::vector<T_LStringW>{GibTextLieferform(0), GibTextLieferform(1)}; },
                                    &StarteDialog<T_Pac_ALU_DichtSysRahmenDicht>};
    return art;
}

const T_ALU_DichtArt& T_ALU_DichtArt::Fluegel() {
    static const T_ALU_DichtArt art{2, L"F", L"SYSDICHTFLUEGEL", L"DLG_DICHTSYSFLUEGELDICHT",
                                    [] { return std::vector<T_LStringW>{Text(L"TST_lflose"), GibTextLieferform(1), GibTextLieferform(2)}; },
                                    &StarteDialog<T_Pac_ALU_DichtSysFluegelDicht>};
    return art;
}

// ======== frame and sash seal tabs

T_ALU_DichtSysTabView::T_ALU_DichtSysTabView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_DichtArt& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art) {
    if (m_modell) m_modell->AddObserver(this);
}

T_ALU_DichtSysTabView::~T_ALU_DichtSysTabView() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_ALU_DichtSysTabView::Create() {
    if (!m_base || !LoadPanel(L"ALU_DICHTSYSRAHMEN") || !T_ALU_ViewBasis::Create()) return false;
    US().RegisterView(this);
    if (!m_zeilen.Einrichten(Get<T_ListView>(ID_LISTE), {{Text(L"TST_FalzDichtung"), 150},
                                                         {Text(L"TST_ZUORDNUNG"), 150},
                                                         {Text(L"ALU_ECKVERBINDUNG"), 150},
                                                         {Text(L"TST_Bezeichnung"), 150},
                                                         {Text(L"TST_Lieferform"), 150},
                                                         {Text(L"TST_Aktiv"), 150}}))
        return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
    return true;
}

void T_ALU_DichtSysTabView::CreateContextMenu() { m_zeilen.KontextMenue(); }

void T_ALU_DichtSysTabView::RegisterEvents() { m_zeilen.RegisterEvents(*this); }

void T_ALU_DichtSysTabView::SetFocusOnPacWidget() {
    if (GetListe()) GetListe()->SetFocus();
}

void T_ALU_DichtSysTabView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell || !msg) return;
    if (msg->Find(L"205")) m_neuLaden = true;
    else if (!msg->Find(L"205TAB")) return;
    Redraw(false);
}

void T_ALU_DichtSysTabView::Refresh() {
    if (!m_modell || !m_neuLaden) return;
    m_neuLaden = false;
    ListeFuellen();
}

void T_ALU_DichtSysTabView::SetzeInhalt(const T_VelmarBO_SysDichtRahmen* row, T_ListItem& item, M& m) {
    const T_Velmar_SysDichtRahmen& r = row->GetDataObject(false);
    item.texts.resize(6);
    item.texts[2] = r.GetEckverbindung();
    item.texts[3] = m.GibBezeichnungDichtFormel(r.GetEckverbindung());
    item.texts[4] = GibTextLieferform(r.GetLieferform());
    item.texts[5] = T_TSTFormatFactory::GibAktivText(r.GetAktiv());
}

T_ALU_DichtPositionText ALU_DichtSys::PositionText(const T_VelmarBO_TextDichtungenRahmenFluegel& text) {
    const auto& r = text.GetDataObject(false);
    return {r.GetPosition(), r.GetText(), r.GetZuordnung()};
}

void T_ALU_DichtSysTabView::SetzeInhaltTexte(const T_VelmarBO_TextDichtungenRahmenFluegel* text, T_ListItem& item) {
    if (text) m_zeilen.SetzeInhaltTexte(ALU_DichtSys::PositionText(*text), item);
}

void T_ALU_DichtSysTabView::ListeFuellen() {
    if (!m_modell) return;
    std::vector<std::pair<int, T_ListItem>> zeilen;
    for (const auto& row : m_modell->GibListeDichtSysRahmen(m_art.kind)) {
        T_ListItem item;
        SetzeInhalt(row.get(), item, *m_modell);
        zeilen.emplace_back(row->GetDataObject(false).GetPosition(), std::move(item));
    }
    std::vector<T_ALU_DichtPositionText> texte;
    for (const auto& t : m_modell->GibListeDichtRahmenFlg(m_art.buchstabe)) texte.push_back(ALU_DichtSys::PositionText(*t));
    m_zeilen.Fuellen(std::move(zeilen), texte);
}

bool T_ALU_DichtSysTabView::GibIndexFuerSelektItem(int& index) const { return m_zeilen.GibIndexFuerSelektItem(index); }

bool T_ALU_DichtSysTabView::GibTexteFuerSelektItem(T_LStringW& a, T_LStringW& b, T_LStringW& c) const {
    std::vector<T_LStringW> t;
    if (!m_zeilen.GibTexteFuerSelektItem({0, 1, 3}, t)) return false;
    a = t[0];
    b = t[1];
    c = t[2];
    return true;
}

void T_ALU_DichtSysTabView::SetzeFokusOnListitem(int& index) { m_zeilen.SetzeFokusOnListitem(index); }

void T_ALU_DichtSysTabView::UpdateCommand(int id, bool& handled, bool& enabled) { TabBefehle(id, handled, enabled, GetListe()); }

void T_ALU_DichtSysTabView::LoadUserData() {
    if (auto* l = GetListe()) LoadListLayout(m_art.layout, *l);
}

void T_ALU_DichtSysTabView::SaveUserData() {
    if (auto* l = GetListe()) SaveListLayout(m_art.layout, *l);
}

namespace {
// The frame and sash tabs' edit: the row's dialog of the tab's kind, the list filled again after
// a save, the row focused again either way.
void ZeileBearbeiten(T_ALU_DichtSysTabView& sicht, M& m, T_Pac_Basis* pac) {
    T_LStringW a, b, c;
    int index = 0;
    if (!sicht.GibTexteFuerSelektItem(a, b, c) || !sicht.GibIndexFuerSelektItem(index)) return;
    m.SetzeMerkTexte(a, b, c);
    m.SetzeZeilenKennung(index + 1);
    if (sicht.Art().dialog(pac)) sicht.ListeFuellen();
    sicht.SetzeFokusOnListitem(index);
}

// The frame and sash dialogs' row, of the dialog's kind.
bool ZeileSchreiben(const T_ALU_DichtSysDichtView& sicht, M& m) {
    return sicht.Art().kind == 1 ? m.UpdateDichtSysRahmen() : m.UpdateDichtSysFluegel();
}
}  // namespace

// ======== frame and sash seal dialogs

T_ALU_DichtSysDichtView::T_ALU_DichtSysDichtView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ALU_DichtArt& art)
    : T_ALU_RowDialogView(pac, model, base), m_modell(model), m_art(art) {}

bool T_ALU_DichtSysDichtView::Create() {
    if (!LadeZeilenDialog(L"ALU_DICHTSYSRAHMENDICHT")) return false;
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetEnabled(false);
    if (auto* c = GetComboBox(ID_LIEFERFORM)) {
        c->Clear();
        int i = 0;
        for (const T_LStringW& t : m_art.lieferformen()) c->AddEntry(t, i++);
    }
    return true;
}

void T_ALU_DichtSysDichtView::RegisterEvents() {
    Listen(ID_ECKVB, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<T_ALU_DichtSysDichtCtrl*>(GetCtrl())) c->OnButtonSelectDichtungsnr();
    });
}

void T_ALU_DichtSysDichtView::Refresh() {
    if (!m_modell) return;
    T_LStringW a, b, c;
    m_modell->GebeMerkTexte(a, b, c);
    if (auto* e = GetEdit(ID_POSTEXT)) e->SetText(a);
    if (auto* e = GetEdit(ID_ZUORDNUNG)) e->SetText(b);
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(c);
    const bool rahmen = m_art.kind == 1;
    if (rahmen) m_modell->LoadDichtSysRahmen(m_modell->GebeZeilenKennung());
    else m_modell->LoadDichtSysFluegel(m_modell->GebeZeilenKennung());
    if (auto* k = Get<T_PushButton>(ID_ECKVB))
        k->SetText(rahmen ? m_modell->GetEckverbindung_DichtRahmen() : m_modell->GetEckverbindung_DichtFlg());
    if (auto* box = GetCheckBox(ID_AKTIV)) box->SetChecked((rahmen ? m_modell->GetAktiv_DichtRahmen() : m_modell->GetAktiv_DichtFlg()) == 1);
    if (auto* combo = GetComboBox(ID_LIEFERFORM)) combo->SetCurrent(rahmen ? m_modell->GetLieferform_DichtRahmen() : m_modell->GetLieferform_DichtFlg());
    SetContentChanged(false);
}

void T_ALU_DichtSysDichtView::UpdateModelData() {
    if (!m_modell) return;
    const bool rahmen = m_art.kind == 1;
    const T_LStringW eck = Get<T_PushButton>(ID_ECKVB) ? Get<T_PushButton>(ID_ECKVB)->GetText() : T_LStringW();
    const int aktiv = GetCheckBox(ID_AKTIV) && GetCheckBox(ID_AKTIV)->IsChecked() ? 1 : 0;
    T_ComboBox* combo = GetComboBox(ID_LIEFERFORM);
    const bool gewaehlt = combo && combo->GetCurrent() >= 0;
    if (rahmen) {
        m_modell->SetEckverbindung_DichtRahmen(eck);
        m_modell->SetAktiv_DichtRahmen(aktiv);
        if (gewaehlt) m_modell->SetLieferform_DichtRahmen(combo->GetCurrent());
    } else {
        m_modell->SetEckverbindung_DichtFlg(eck);
        m_modell->SetAktiv_DichtFlg(aktiv);
        if (gewaehlt) m_modell->SetLieferform_DichtFlg(combo->GetCurrent());
    }
}

void T_ALU_DichtSysDichtView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_POSTEXT, ID_ZUORDNUNG})
        if (auto* e = GetEdit(id)) e->SetReadOnly(true);
    for (int id : {ID_ECKVB, ID_AKTIV, ID_LIEFERFORM})
        if (auto* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void T_ALU_DichtSysDichtView::SetFocusOnPacWidget() {
    if (auto* w = GetWidget(ID_ECKVB)) w->SetFocus();
}

void T_ALU_DichtSysDichtView::SetzeTextChooseButton(const T_LStringW& text) {
    m_gehalten.Aendere([&] {
        if (auto* k = Get<T_PushButton>(ID_ECKVB)) k->SetText(text);
        if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(m_modell ? m_modell->GibBezeichnungDichtFormel(text) : T_LStringW());
    });
}

// ======== glass seal tab

namespace {
const wchar_t* const kGlasRahmen[ALU_DichtSys::kGlasPositionen / 2] = {
    L"TST_BLENDRAHMEN", L"TST_FLUEGELRAHMEN", L"TST_BLENDRAHMEN_EINLEGER", L"TST_BLENDRAHMEN_SPROSSE", L"TST_FLUEGEL_EINLEGER",
    L"TST_FLUEGEL_SPROSSE"};
}  // namespace

T_Pac_View_ALU_DichtSysGlas::T_Pac_View_ALU_DichtSysGlas(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {
    if (m_modell) m_modell->AddObserver(this);
}

T_Pac_View_ALU_DichtSysGlas::~T_Pac_View_ALU_DichtSysGlas() {
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_Pac_View_ALU_DichtSysGlas::Create() {
    if (!m_base || !LoadPanel(L"ALU_DICHTSYSGLAS") || !T_ALU_ViewBasis::Create()) return false;
    US().RegisterView(this);
    T_ListView* l = GetListe();
    if (!l) return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
    l->SetColumns({{Text(L"TST_Rahmen"), 100},
                   {Text(L"TST_Verglasung"), 150},
                   {Text(L"TST_ZUORDNUNG"), 100},
                   {Text(L"ALU_ECKVERBINDUNG"), 80},
                   {Text(L"TST_Bezeichnung"), 150},
                   {Text(L"TST_Lieferform"), 150}});
    l->Clear();
    return true;
}

void T_Pac_View_ALU_DichtSysGlas::CreateContextMenu() { KontextMenue(GetListe()); }

void T_Pac_View_ALU_DichtSysGlas::RegisterEvents() {
    Listen(GetListe(), EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(1202);
    });
}

void T_Pac_View_ALU_DichtSysGlas::SetFocusOnPacWidget() {
    if (GetListe()) GetListe()->SetFocus();
}

void T_Pac_View_ALU_DichtSysGlas::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell || !msg) return;
    if (msg->Find(L"205")) m_neuLaden = true;
    else if (!msg->Find(L"205TAB")) return;
    Redraw(false);
}

void T_Pac_View_ALU_DichtSysGlas::Refresh() {
    if (!m_modell || !m_neuLaden) return;
    m_neuLaden = false;
    ListeFuellen();
}

void T_Pac_View_ALU_DichtSysGlas::FuelleListItem(T_ListItemList& rows) {
    for (int pos = 0; pos < ALU_DichtSys::kGlasPositionen; ++pos) {
        const bool innen = pos % 2 == 1;
        const T_LStringW dichtung = m_modell->GibGlasDichtung(pos);
        T_ListItem row({Text(kGlasRahmen[pos / 2]), Text(innen ? L"TST_DICHTUNGINNEN" : L"TST_DICHTUNGAUSSEN"),
                        T_TSTFormatFactory::GibTextfuerZuordnung(innen ? 1 : 0), dichtung, m_modell->GibBezeichnungDichtFormel(dichtung),
                        GibTextLieferform(m_modell->GibGlasLieferform(pos))});
        row.SetIndex(pos);
        rows.push_back(std::move(row));
    }
}

void T_Pac_View_ALU_DichtSysGlas::ListeFuellen() {
    T_ListView* l = GetListe();
    if (!l || !m_modell) return;
    m_modell->LoadDichtGlas();
    T_ListItemList rows;
    FuelleListItem(rows);
    l->SetRows(std::move(rows));
    l->SetSelection({0});
}

void T_Pac_View_ALU_DichtSysGlas::UpdateListe() {
    T_ListView* l = GetListe();
    if (!l || !m_modell) return;
    const auto auswahl = l->GetSelection();
    m_modell->LoadDichtGlas();
    T_ListItemList rows;
    FuelleListItem(rows);
    l->SetRows(std::move(rows));
    l->SetSelection(auswahl);
}

bool T_Pac_View_ALU_DichtSysGlas::GibKennungFuerSelektItem(int& kennung) const {
    T_ListView* l = GetListe();
    if (!l || l->GetSelection().size() != 1) return false;
    kennung = l->GetRow(l->GetFirstSelected()).GetIndex();
    return true;
}

bool T_Pac_View_ALU_DichtSysGlas::GibTexteFuerSelektItem(T_LStringW& a, T_LStringW& b, T_LStringW& c) const {
    T_ListView* l = GetListe();
    if (!l || l->GetSelection().size() != 1) return false;
    const T_ListItem& row = l->GetRow(l->GetFirstSelected());
    a = row.GetColumnText(1);
    b = row.GetColumnText(2);
    c = row.GetColumnText(4);
    return true;
}

void T_Pac_View_ALU_DichtSysGlas::SetzeFokusOnListitem(int& index) {
    T_ListView* l = GetListe();
    if (!l || index < 0 || index >= l->GetRowCount()) return;
    l->SetSelection({index});
    l->SetFocus();
}

void T_Pac_View_ALU_DichtSysGlas::UpdateCommand(int id, bool& handled, bool& enabled) { TabBefehle(id, handled, enabled, GetListe()); }

void T_Pac_View_ALU_DichtSysGlas::LoadUserData() {
    if (auto* l = GetListe()) LoadListLayout(L"SYSDICHTGLAS", *l);
}

void T_Pac_View_ALU_DichtSysGlas::SaveUserData() {
    if (auto* l = GetListe()) SaveListLayout(L"SYSDICHTGLAS", *l);
}

namespace {
// The glass tab's edit: the glass seal dialog on the row, the list brought up to date after a
// save.
void ZeileBearbeiten(T_Pac_View_ALU_DichtSysGlas& sicht, M& m, T_Pac_Basis* pac) {
    int kennung = 0;
    T_LStringW a, b, c;
    if (!sicht.GibKennungFuerSelektItem(kennung) || !sicht.GibTexteFuerSelektItem(a, b, c)) return;
    m.SetzeMerkTexte(a, b, c);
    m.SetzeZeilenKennung(kennung);
    if (StarteDialog<T_Pac_ALU_DichtSysGlasDicht>(pac)) sicht.UpdateListe();
}

bool ZeileSchreiben(const T_Pac_View_ALU_DichtSysGlasDicht&, M& m) { return m.UpdateDichtSysGlas(); }
}  // namespace

// ======== glass seal dialog

bool T_Pac_View_ALU_DichtSysGlasDicht::Create() {
    if (!LadeZeilenDialog(L"ALU_DICHTSYSGLASDICHT")) return false;
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetEnabled(false);
    if (auto* c = GetComboBox(ID_LIEFERFORM)) {
        c->Clear();
        c->AddEntry(Text(L"TST_lflose"), 0);
        c->AddEntry(GibTextLieferform(1), 1);
    }
    return true;
}

void T_Pac_View_ALU_DichtSysGlasDicht::RegisterEvents() {
    Listen(ID_ECKVB, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<T_Pac_Ctrl_ALU_DichtSysGlasDicht*>(GetCtrl())) c->OnButtonSelectDichtungsnr();
    });
}

void T_Pac_View_ALU_DichtSysGlasDicht::Refresh() {
    if (!m_modell) return;
    T_LStringW a, b, c;
    m_modell->GebeMerkTexte(a, b, c);
    if (auto* e = GetEdit(ID_SEITE)) e->SetText(a);
    if (auto* e = GetEdit(ID_ZUORDNUNG)) e->SetText(b);
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(c);
    m_modell->LoadDichtGlas();
    const int pos = m_modell->GebeZeilenKennung();
    const bool da = pos >= 0 && pos < ALU_DichtSys::kGlasPositionen;
    if (auto* e = GetEdit(ID_RAHMEN)) {
        static const wchar_t* const keys[] = {L"TST_Blendrahmen", L"TST_Fluegelrahmen", L"TST_BLENDRAHMEN_EINLEGER",
                                              L"TST_BLENDRAHMEN_SPROSSE", L"TST_FLUEGEL_EINLEGER", L"TST_FLUEGEL_SPROSSE"};
        e->SetText(da ? Text(keys[pos / 2]) : T_LStringW());
    }
    if (auto* k = Get<T_PushButton>(ID_ECKVB)) k->SetText(m_modell->GibGlasDichtung(pos));
    if (auto* combo = GetComboBox(ID_LIEFERFORM)) combo->SetCurrent(m_modell->GibGlasLieferform(pos));
    SetContentChanged(false);
}

void T_Pac_View_ALU_DichtSysGlasDicht::UpdateModelData() {
    if (!m_modell) return;
    const int pos = m_modell->GebeZeilenKennung();
    T_ComboBox* combo = GetComboBox(ID_LIEFERFORM);
    m_modell->SetzeGlasDichtung(pos, Get<T_PushButton>(ID_ECKVB) ? Get<T_PushButton>(ID_ECKVB)->GetText() : T_LStringW());
    m_modell->SetzeGlasLieferform(pos, combo && combo->GetCurrent() >= 0 ? combo->GetCurrent() : 0);
}

void T_Pac_View_ALU_DichtSysGlasDicht::SetPacWidgetAccessState(int state) {
    for (int id : {ID_SEITE, ID_ZUORDNUNG, ID_RAHMEN})
        if (auto* e = GetEdit(id)) e->SetReadOnly(true);
    for (int id : {ID_ECKVB, ID_LIEFERFORM})
        if (auto* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void T_Pac_View_ALU_DichtSysGlasDicht::SetFocusOnPacWidget() {
    if (auto* w = GetWidget(ID_ECKVB)) w->SetFocus();
}

void T_Pac_View_ALU_DichtSysGlasDicht::SetzeTextChooseButton(const T_LStringW& text) {
    m_gehalten.Aendere([&] {
        if (auto* k = Get<T_PushButton>(ID_ECKVB)) k->SetText(text);
        if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(m_modell ? m_modell->GibBezeichnungDichtFormel(text.Trimmed()) : T_LStringW());
    });
}

// ======== the seal tabs' and dialogs' controller: both kinds, with the steps above that tell
// them apart

template <class View> void T_ALU_DichtTabCtrl<View>::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1202:
    case 50042: Bearbeiten(); break;
    case 1212:
    case 50043: m_modell->SetChanged(new IMvcMsg(L"101SAVE")); break;
    default: handled = false;
    }
}

template <class View> void T_ALU_DichtTabCtrl<View>::Bearbeiten() {
    if (!IsInValid()) ZeileBearbeiten(*m_sicht, *m_modell, m_pac);
}

template <class View> void T_ALU_DichtDialogCtrl<View>::OnButtonSelectDichtungsnr() {
    if (IsInValid() || m_sicht->GetWidget(View::ID_ECKVB)->IsReadOnly()) return;
    auto* knopf = dynamic_cast<T_PushButton*>(m_sicht->GetWidget(View::ID_ECKVB));
    T_LStringW kurz = knopf ? knopf->GetText() : T_LStringW();
    if (WaehleEckverbindung(m_pac, kurz)) m_sicht->SetzeTextChooseButton(kurz);
}

template <class View> bool T_ALU_DichtDialogCtrl<View>::SaveData() {
    if (IsInValid()) return false;
    if (ZeileSchreiben(*m_sicht, *m_modell)) return true;
    ShowErrors(m_modell->GetErrors(), L"TST_Dichtungsformelnbearbeiten");
    return false;
}

template class T_ALU_DichtTabCtrl<T_ALU_DichtSysTabView>;
template class T_ALU_DichtTabCtrl<T_Pac_View_ALU_DichtSysGlas>;
template class T_ALU_DichtDialogCtrl<T_ALU_DichtSysDichtView>;
template class T_ALU_DichtDialogCtrl<T_Pac_View_ALU_DichtSysGlasDicht>;
