#include "module/profiles/variants/Zusatzprofile.h"
#include "module/profiles/editor/TabSeite.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/formulas/FormelEditor.h"
#include "module/profiles/lists/ProfilDialoge.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <limits>

using TabView = T_Pac_View_ALU_ProfileBearbeitenZusatzprofile;
using TabCtrl = T_Pac_Ctrl_ALU_ProfileBearbeitenZusatzprofile;
using DlgView = T_Pac_View_ALU_DialogZusatzProfilBearbeiten;
using DlgCtrl = T_Pac_Ctrl_ALU_DialogZusatzProfilBearbeiten;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
wchar_t Trenner() { return T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator(); }
T_Uc_ALU_ProfileAllg* ProfilUc() { return TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg"); }
}  // namespace

// ---- tab

T_Pac_ALU_ProfileBearbeitenZusatzprofile::T_Pac_ALU_ProfileBearbeitenZusatzprofile(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = ProfilUc();
    m_model = uc ? uc->GetModel() : nullptr;
    if (!m_model) return;
    auto* view = new TabView(this, m_model, GetBaseWidgetForMyView(this));
    if (InstallViewAndCtrl(view, new TabCtrl(uc, m_model, view, this))) {
        view->CreatePacCommands();
        view->CreateMenuAndToolBar();
    }
}

T_LStringW T_Pac_ALU_ProfileBearbeitenZusatzprofile::GetNewKurzbezeichnung() const { return m_model ? m_model->GetKurzbez() : T_LStringW(); }
TabView* T_Pac_ALU_ProfileBearbeitenZusatzprofile::GetView() const { return dynamic_cast<TabView*>(m_view.get()); }

TabView::T_Pac_View_ALU_ProfileBearbeitenZusatzprofile(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model),
      m_sortierung({{0, 0}, {1, 10}}, [model](T_ListItemList& rows, int code) { model->GibListeZusatzprofile(rows, code); }) {
    if (m_profil) m_profil->AddObserver(this);
}

TabView::~T_Pac_View_ALU_ProfileBearbeitenZusatzprofile() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool TabView::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_LISTE_ZUSATZPROFILE")) return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste || !T_ALU_ViewBasis::Create()) return false;
    m_liste->SetMultiSelect(true);
    EnableContentChangeReports(false);
    return true;
}

void TabView::CreatePacCommands() {
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_NEU), 1206, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_LOESCHEN), 1207, false);
}

void TabView::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int c : {1206, 1202, 1207}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    menu->AppendSeparator();
    for (int c : {4712, 4713}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    m_liste->SetContextMenu(std::move(menu));
}

void TabView::InitEnumData() {
    if (!m_liste) return;
    m_liste->SetColumns({{Text(L"ALU_PROFILVARIANTE"), 110}, {Text(L"TST_ZUSATZPROFIL"), 110}, {Text(L"TST_Breite"), 50, true},
                         {Text(L"TST_Einheit"), 50}, {Text(L"TST_Bezeichnung"), 150}, {Text(L"TST_Formel"), 150},
                         {Text(L"TST_Winkel"), 50}, {Text(L"TST_aiF"), 50}, {Text(L"TST_Aktiv"), 50},
                         {Text(L"TST_OnlineDaten"), 150}, {Text(L"PRFI_MONTAGEART"), 110}});
}

void TabView::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
        if (e.key == EVC_LIST_DBLCLICK && m_liste->IsEnabled()) T_TSTCommandFactory::SendCommand(1202);
        e.SetProcessed();
    });
    m_sortierung.RegisterEvents(*this, m_liste);
}

void TabView::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_profil || !msg || !(msg->Find(L"180") || msg->Find(L"183"))) return;
    m_fuellen = true;
    Refresh();
}

void TabView::Refresh() {
    if (!m_liste || !GetCtrl() || !m_fuellen || ALU_TabVerdeckt(*this)) return;
    m_fuellen = false;
    // The variant column belongs to main profiles.
    auto spalten = m_liste->GetColumns();
    if (!spalten.empty()) {
        spalten[0].hidden = m_profil->GetProfilArt() != 1;
        m_liste->SetColumns(spalten);
    }
    ListeFuellen();
}

// Kinds without additional profiles show an empty list, also after another kind's rows.
void TabView::ListeFuellen() { m_sortierung.Fuellen(!ZeigtZusatzprofile(m_profil->GetProfilArt())); }

void TabView::ListeUpdaten(int row) {
    ListeFuellen();
    if (m_liste->GetRowCount() > 0) m_liste->SetSelection({std::clamp(row, 0, m_liste->GetRowCount() - 1)});
}

void TabView::NeuenEintragSelektieren() {
    ListeFuellen();
    if (m_liste->GetRowCount() > 0) m_liste->SetSelection({m_liste->GetRowCount() - 1});
}

void TabView::ListeAktivPassivUpdaten(int row, int aktiv) {
    if (!m_liste || row < 0 || row >= m_liste->GetRowCount()) return;
    m_liste->SetCellText(row, 8, Text(aktiv == 1 ? L"TST_Ja" : L"TST_Nein"));
}

bool TabView::GibDatenFuerSelektItem(T_ID& id, int& row) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    row = m_liste->GetFirstSelected();
    id = m_liste->GetRow(row).data.id;
    return true;
}

bool TabView::GibListeSelektierterProfile(T_ListItemList& rows) const {
    rows.clear();
    if (m_liste)
        for (int r : m_liste->GetSelection()) {
            rows.push_back(m_liste->GetRow(r));
            rows.back().data.value = r;
        }
    return !rows.empty();
}

void TabView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    switch (id) {
    case 1200: handled = true; break;
    case 1202: handled = true; enabled = n == 1; break;
    case 1206: handled = enabled = Exklusiv(); break;
    case 1207:
    case 4712:
    case 4713: handled = Exklusiv(); enabled = handled && n >= 1; break;
    default: break;
    }
}

void TabView::LoadUserData() {
    if (m_liste && LoadListLayout(L"PROFILEBEARBEITEN_ZUSATZPROFILE", *m_liste)) m_liste->SetSortMark(0, true);
}

void TabView::SaveUserData() {
    if (m_liste) SaveListLayout(L"PROFILEBEARBEITEN_ZUSATZPROFILE", *m_liste);
}

void TabCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (IsInValid()) return;
    switch (id) {
    case 50041:
    case 1206: ZusatzprofilBearbeiten(true); handled = true; break;
    case 50042:
    case 1202: ZusatzprofilBearbeiten(false); handled = true; break;
    case 50040:
    case 1207: ZusatzprofileLoeschen(); handled = true; break;
    // The save as, activating and deactivating stay for the other receivers of these commands.
    case 50043:
    case 1212: ProfilSpeichernUnter(); handled = id == 50043; break;
    case 4712: ZusatzprofileAktivPassiv(1); break;
    case 4713: ZusatzprofileAktivPassiv(0); break;
    default: break;
    }
}

bool TabCtrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}

void TabCtrl::ZusatzprofilBearbeiten(bool neu) {
    T_ID id;
    int row = 0;
    if (!m_liste->GibDatenFuerSelektItem(id, row) && !neu) return;
    T_Pac_ALU_DialogZusatzProfilBearbeiten dialog(
        T_TSTUserSettings::GetUserSettings().GetDlgRunMode(neu ? L"TST_ZusatzprofilZuordnen" : L"TST_ZusatzprofilBearbeiten"), m_pac,
        neu ? T_ID() : id, neu);
    if (!dialog.Start()) return;
    if (neu) m_liste->NeuenEintragSelektieren();
    else m_liste->ListeUpdaten(row);
}

void TabCtrl::ZusatzprofileLoeschen() {
    T_ListItemList rows;
    if (!m_liste->GibListeSelektierterProfile(rows)) return;
    if (T_MessageBox(L"TST_ZeileLoeschen", L"TST_VerglProfile_loeschen", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
        T_MessageBox::ResYes)
        return;
    // A refused deletion is told to the user; the others still go.
    T_Error abgelehnt;
    for (const T_ListItem& r : rows)
        if (!m_profil->DeleteProfilZusatzProfil(r.data.id)) abgelehnt.Append(m_profil->GetErrors());
    m_liste->ListeUpdaten(0);
    if (abgelehnt.HasErrors()) ShowErrors(abgelehnt, L"TST_VerglProfile_loeschen");
}

void TabCtrl::ZusatzprofileAktivPassiv(int aktiv) {
    T_ListItemList rows;
    if (!m_liste->GibListeSelektierterProfile(rows)) return;
    T_Error abgelehnt;
    for (const T_ListItem& r : rows) {
        if (m_profil->UpdateZusatzprofilAktivPassiv(r.data.id, aktiv)) m_liste->ListeAktivPassivUpdaten(static_cast<int>(r.data.value), aktiv);
        else abgelehnt.Append(m_profil->GetErrors());
    }
    if (abgelehnt.HasErrors()) ShowErrors(abgelehnt, L"TST_Zusatzprofile");
}

void TabCtrl::ProfilSpeichernUnter() {
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter);
    T_LStringW neu;
    if (dialog) dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
}

// ---- dialog

T_Pac_ALU_DialogZusatzProfilBearbeiten::T_Pac_ALU_DialogZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                               const T_ID& id, bool neu)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = ProfilUc();
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new DlgView(this, model, GetBaseWidgetForMyView(this), id, neu);
    if (!InstallViewAndCtrl(view, new DlgCtrl(uc, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_DialogZusatzProfilBearbeiten::~T_Pac_ALU_DialogZusatzProfilBearbeiten() { T_Pac_Basis::Stop(); }

DlgView* T_Pac_ALU_DialogZusatzProfilBearbeiten::GetView() const { return dynamic_cast<DlgView*>(m_view.get()); }
T_LStringW T_Pac_ALU_DialogZusatzProfilBearbeiten::GetNewKurzbezeichnung() const {
    return GetView() ? GetView()->GetNewZusatzprofil() : T_LStringW();
}

DlgView::T_Pac_View_ALU_DialogZusatzProfilBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                                     const T_ID& id, bool neu)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_id(id), m_zusatzID(id), m_neu(neu),
      m_bedingung(*this, {ID_ATTRIBUT, ID_OPERATOR, ID_WERT, [model] { return model->GetAktiveProfilgruppe(); },
                          [model] { return model->GetProfilgrID_Allg(); },
                          [model](const T_LStringW& key, int nummer) { return model->GetAttribut_nachKey(key, nummer, model->GetProfilgrID_Allg()); },
                          [model](const T_LStringW& key) { return model->GetKurzbezSystemVorPalOb_Basiskey(key); },
                          [model] { return model->GetOperatorenBedingung(); }, L"TST_ZusatzprofilZuordnen"}) {
    if (m_profil) m_profil->AddObserver(this);
}

DlgView::~T_Pac_View_ALU_DialogZusatzProfilBearbeiten() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool DlgView::Create() {
    if (!m_base || !LoadPanel(L"ALU_HAUPTPROFIL_ZUSATZPROFIL_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetValidator(ALU_FormelEditor::Validator(T_ProfZusProfilFormel()));
    bool hauptprofil = m_profil->GetProfilArt() == 1;
    for (int id : {ID_VARIANTE, ID_VARIANTE_LABEL, ID_ALLE})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(hauptprofil && (id != ID_ALLE || m_neu));
    return true;
}

void DlgView::InitEnumData() {
    double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi));
    for (int id : {ID_BREITE, ID_EINHEIT, ID_BEZEICHNUNG})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(true);
    if (auto* box = Get<T_ComboBox>(ID_WINKEL)) {
        box->Clear();
        for (int i = 0; i < 3; ++i) box->AddEntry(T_TSTFormatFactory::GibWinkelText(i), i);
    }
    if (auto* box = Get<T_ComboBox>(ID_AIF)) {
        box->Clear();
        for (int i = 0; i < 3; ++i) box->AddEntry(T_TSTFormatFactory::GibTextfuerZuordnung(i), i);
    }
    if (auto* box = Get<T_ComboBox>(ID_MONTAGEART)) {
        box->Clear();
        const wchar_t* keys[] = {L"TST_KeinEintrag", L"PRFI_MONTAGEART_FERTIGUNG", L"PRFI_MONTAGEART_EIGEN", L"PRFI_MONTAGEART_FREMD",
                                 L"PRFI_MONTAGEART_OHNE"};
        for (int i = 0; i < 5; ++i) box->AddEntry(Text(keys[i]), i - 1);
    }
    if (auto* box = Get<T_ComboBox>(ID_VARIANTE)) {
        box->Clear();
        const T_Velmar_ProfilVarianteListe& varianten = m_profil->GetListeProfilVarianten();
        for (int i = 0; i < varianten.GetCount(); ++i) {
            const T_Velmar_ProfilVariante* v = varianten.GetAt(i);
            box->AddEntry(v->GetKurzBez() + L"  " + v->GetBezeichnung(), v->GetID().GetValue());
        }
        if (!box->GetEntries().empty()) box->SetCurrent(0);
    }
    m_bedingung.InitEnumData();
}

void DlgView::RegisterEvents() {
    auto* ctrl = dynamic_cast<DlgCtrl*>(GetCtrl());
    Listen(ID_ZUSATZPROFIL, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectZusatzprofil();
    });
    Listen(ID_FORMEL_EDITOR, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectFormel();
    });
    m_bedingung.RegisterEvents(m_pac);
}

void DlgView::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(m_neu ? ID_ZUSATZPROFIL : ID_FORMEL)) w->SetFocus();
}

// The entry is loaded once, when the dialog opens: a later notification of the model (a reload
// under the open dialog) keeps what the user typed, and the entry is written by its key.
void DlgView::Refresh() {
    if (!m_profil || !GetCtrl() || m_geladen) return;
    m_geladen = true;
    if (m_neu || !m_profil->LoadProfilZusatzProfil(m_id)) {
        m_profil->NeuesProfilZusatzProfil();
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(true);
        if (auto* box = Get<T_ComboBox>(ID_MONTAGEART)) box->SetCurrent(0);
        m_bedingung.ZeigeNeu();
        SetContentChanged(false);
        return;
    }
    m_zusatzID = m_profil->GetZusatzprofilID();
    ZusatzprofilUebernehmen(m_profil->GetZusatzprofilKurzbez(m_zusatzID));
    SetzeFormel(T_Formel::Anzeige(m_profil->GetZusatzprofilFormel(), Trenner()));
    if (auto* box = Get<T_ComboBox>(ID_WINKEL)) box->SetCurrent(m_profil->GetZusatzprofilWinkel());
    if (auto* box = Get<T_ComboBox>(ID_AIF)) box->SetCurrent(m_profil->GetZusatzprofilAIF());
    if (auto* box = Get<T_ComboBox>(ID_MONTAGEART)) box->SelectByData(m_profil->GetZusatzprofilMontageart());
    if (auto* e = Get<T_Edit>(ID_ONLINE)) e->SetText(m_profil->GetZusatzprofilOnlineDaten());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(m_profil->GetZusatzprofilAktiv() == 1);
    if (auto* box = Get<T_ComboBox>(ID_VARIANTE)) box->SelectByData(m_profil->GetZusatzprofilVariante().GetValue());
    if (T_Widget* w = GetWidget(ID_ALLE)) w->SetVisible(false);
    m_bedingung.Zeige(m_profil->GetEigenschaftKey(), m_profil->GetOperator(), m_profil->GetWertKey());
    SetContentChanged(false);
}

void DlgView::ZusatzprofilUebernehmen(const T_LStringW& kurzbez) {
    m_neuKurzbez = kurzbez;
    if (T_Widget* w = GetWidget(ID_ZUSATZPROFIL)) w->SetText(kurzbez);
    T_ID id = m_profil->GetProfilIDNachKurzbez(m_profil->GetAktiveProfilgruppe(), kurzbez);
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetText(id.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_profil->GetZusatzprofilBreite(id)) : T_LStringW());
    if (auto* e = Get<T_Edit>(ID_EINHEIT)) e->SetText(m_profil->GetZusatzprofilEinheit(id));
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(m_profil->GetZusatzprofilBezeichnung(id));
}

void DlgView::SetzeFormel(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

T_LStringW DlgView::GetFormel() const {
    auto* e = Get<T_Edit>(ID_FORMEL);
    return e ? e->GetText() : T_LStringW();
}

bool DlgView::AlleVarianten() const {
    auto* c = Get<T_CheckBox>(ID_ALLE);
    return m_neu && c && c->IsVisible() && c->IsChecked();
}

void DlgView::UpdateModelData() {
    if (!m_profil) return;
    if (auto* box = Get<T_ComboBox>(ID_WINKEL); box && box->GetCurrent() >= 0) m_profil->SetZusatzprofilWinkel(box->GetCurrent());
    if (auto* box = Get<T_ComboBox>(ID_AIF); box && box->GetCurrent() >= 0) m_profil->SetZusatzprofilAIF(box->GetCurrent());
    if (auto* box = Get<T_ComboBox>(ID_MONTAGEART); box && box->GetCurrent() >= 0)
        m_profil->SetZusatzprofilMontageart(static_cast<int>(box->GetCurrentData()));
    // The field holds the display form; the entry keeps the stored form.
    T_ProfZusProfilFormel formel;
    T_Error err;
    T_LStringW text = GetFormel().Trimmed();
    m_profil->SetZusatzprofilFormel(formel.SetFormelByTranslation(text, Trenner(), err) ? formel.GetFormel() : text);
    if (auto* e = Get<T_Edit>(ID_ONLINE)) m_profil->SetZusatzprofilOnlineDaten(e->GetText());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) m_profil->SetZusatzprofilAktiv(c->IsChecked() ? 1 : 0);
    T_LStringW kurz = GetWidget(ID_ZUSATZPROFIL) ? GetWidget(ID_ZUSATZPROFIL)->GetText() : T_LStringW();
    m_zusatzID = m_profil->GetProfilIDNachKurzbez(m_profil->GetAktiveProfilgruppe(), kurz);
    m_profil->SetZusatzprofilID(m_zusatzID);
    m_neuKurzbez = kurz;
    auto* variante = Get<T_ComboBox>(ID_VARIANTE);
    m_profil->SetZusatzprofilVariante(variante && variante->GetCurrent() >= 0 && m_profil->GetProfilArt() == 1
                                          ? T_ID(variante->GetCurrentData())
                                          : T_ID());
    m_profil->SetOperator(m_bedingung.GetOperator());
    m_profil->SetEigenschaftKey(m_bedingung.GetEigenschaftKey());
    m_profil->SetWertKey(m_bedingung.GetWertKey());
}

void DlgView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = id == 50312;
    enabled = handled && m_bedingung.HatFokus();
}

void DlgCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = id == 50312;
    if (handled && !IsInValid()) m_dlg->Bedingung().Loeschen();
}

bool DlgCtrl::ValidateData() {
    if (IsInValid()) return false;
    const wchar_t* fehler = nullptr;
    if (m_dlg->IsNew() && m_profil->GetZusatzprofilID().IsNull()) fehler = L"TST_MSG_ZusatzprofilZuordnen";
    else if (m_profil->GetZusatzprofilFormel().Trimmed().empty()) fehler = L"TST_MSG_FormelNotwendig";
    if (fehler) {
        T_MessageBox(fehler, L"TST_ZusatzprofilZuordnen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return m_dlg->Bedingung().Pruefen(m_profil->GetEigenschaftKey(), m_profil->GetWertKey());
}

bool DlgCtrl::SaveData() {
    if (IsInValid()) return false;
    bool ok = !m_dlg->IsNew()          ? m_profil->UpdateProfilZusatzProfil()
              : m_dlg->AlleVarianten() ? m_profil->InsertProfilZusatzProfilAlleVarianten()
                                       : m_profil->InsertProfilZusatzProfil();
    if (!ok) m_profil->ShowErrors();
    return ok;
}

bool DlgCtrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}

void DlgCtrl::OnButtonSelectZusatzprofil() {
    if (IsInValid()) return;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Zusatzprofile"), m_pac,
                                     m_profil->GetProfilArt() == 7 ? 63 : 62, 0, T_ID(), T_ID(), T_LStringW(), false);
    if (!chooser.Start()) return;
    T_LStringW kurz = chooser.GetNewKurzbez();
    if (kurz.empty()) return;
    if (kurz == m_profil->GetKurzbez()) {
        T_MessageBox(L"TST_MSG_PROFIL_ZUSATZPROFIL_NICHT_ZULAESSIG", L"TST_Zusatzprofile", T_MessageBox::Information, T_MessageBox::Ok)
            .RunModal();
        return;
    }
    m_dlg->ZusatzprofilUebernehmen(kurz);
}

void DlgCtrl::OnButtonSelectFormel() {
    if (IsInValid()) return;
    T_LStringW formel = m_dlg->GetFormel();
    if (ALU_FormelEditor::Bearbeiten(T_ProfZusProfilFormel(), m_pac, formel)) m_dlg->SetzeFormel(formel);
}
