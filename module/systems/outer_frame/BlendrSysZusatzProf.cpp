#include "module/systems/outer_frame/BlendrSysZusatzProf.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/formulas/FormelEditor.h"
#include "module/formulas/FormelKlassen.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>

using M = T_Pac_Model_ALU_SerBlendrahmenSystem;
using Tab = T_Pac_View_ALU_BlendrSysZusatzProf;
using TabCtrl = T_Pac_Ctrl_ALU_BlendrSysZusatzProf;
using Dlg = T_Pac_View_ALU_BldsysZusatzProfilBearbeiten;
using DlgCtrl = T_Pac_Ctrl_ALU_BldsysZusatzProfilBearbeiten;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }

// The condition texts are the profile model's: attributes and values are the group's.
T_Pac_Model_ALU_ProfAllg* ProfilModell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return uc ? uc->GetModel() : nullptr;
}

T_LStringW GibMontageartText(int code) {
    switch (code) {
    case 0: return Text(L"PRFI_MONTAGEART_FERTIGUNG");
    case 1: return Text(L"PRFI_MONTAGEART_EIGEN");
    case 2: return Text(L"PRFI_MONTAGEART_FREMD");
    case 3: return Text(L"PRFI_MONTAGEART_OHNE");
    default: return Text(L"TST_KeinEintrag");
    }
}

T_LStringW WinkelseiteText(int code) { return Text((L"TST_WINKELSEITE_" + T_LStringW::Number(static_cast<long long>(code))).c_str()); }
}  // namespace

// ======== the tab

Tab::T_Pac_View_ALU_BlendrSysZusatzProf(T_Pac_Basis* pac, M* model, T_WidgetContainer* base) : T_ALU_ViewBasis(pac, model, base), m_bld(model) {
    if (m_bld) m_bld->AddObserver(this);
}

Tab::~T_Pac_View_ALU_BlendrSysZusatzProf() {
    if (m_bld) m_bld->RemoveObserver(this);
}

bool Tab::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERFLGZUSATZPROF")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_NEU), CMD_NEU, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), CMD_BEARBEITEN, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_LOESCHEN), CMD_LOESCHEN, false);
    m_liste->SetMultiSelect(true);
    m_liste->SetColumns({{Text(L"TST_VARIANTE"), 100}, {Text(L"TST_Profil"), 100}, {Text(L"TST_Breite"), 100, true},
                         {Text(L"TST_Einheit"), 100}, {Text(L"TST_Bezeichnung"), 150}, {Text(L"TST_Formel"), 150},
                         {Text(L"TST_WINKELSEITE"), 150}, {Text(L"TST_Zuordnung"), 50}, {Text(L"TST_Aktiv"), 150},
                         {Text(L"PRFI_MONTAGEART"), 100}});
    m_liste->Clear();
    // Every change is written at once: nothing here waits to be saved.
    EnableContentChangeReports(false);
    return true;
}

void Tab::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int c : {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    menu->AppendSeparator();
    for (int c : {CMD_AKTIVIEREN, CMD_DEAKTIVIEREN}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    m_liste->SetContextMenu(std::move(menu));
}

void Tab::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(CMD_BEARBEITEN);
    });
}

void Tab::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg) {
        if (source == m_bld) Redraw(false);
        return;
    }
    if (msg->Find(L"252")) m_neuLaden = true;
    else if (!msg->Find(L"252TAB")) return;
    Redraw(false);
}

void Tab::Refresh() {
    if (!m_liste || !m_bld || !GetCtrl() || !m_neuLaden) return;
    m_neuLaden = false;
    if (auto* l = Get<T_Label>(ID_LABEL))
        l->SetText(Text(L"TST_ZUSATZPROFIL_BEI_VERWENDUNG_ALS") + L" " +
                   Text(ALU_SerBld::GetZusatzprofilVerwendungAls(*m_bld) == 1 ? L"TST_ELEMENT_RAHMENSYSTEM" : L"TST_GRUNDDATEN_RAHMENSYSTEM") + L" " +
                   Text(L"TST_AUSWERTEN"));
    ListeFuellen(true);
}

void Tab::SetzeInhalt(const T_Velmar_SerBldZusProf& z, T_ListItem& item) {
    T_LStringW kurz, bez;
    m_bld->GibBezeichnungenProfileAllg(z.GetProfil(), kurz, bez);
    item.texts = {ALU_SerBld::GibVariantenText(*m_bld, z.GetSerBld(), z.GetVariante()),
                  kurz,
                  z.GetProfil().IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_bld->GibBreiteProfileAllg(z.GetProfil())) : T_LStringW(),
                  m_bld->GibMengeneinheitProfileAllg(z.GetProfil()),
                  bez,
                  z.GetFormel(),
                  WinkelseiteText(z.GetWinkel()),
                  T_TSTFormatFactory::GibTextfuerZuordnung(z.GetZuordnungIf()),
                  T_TSTFormatFactory::GibAktivText(z.GetAktiv() == 1 ? 1 : 0),
                  GibMontageartText(z.GetMontageart())};
    item.data.id = z.GetID();
    item.data.value = z.GetID().GetValue();
}

void Tab::ListeFuellen(bool ersteWaehlen) {
    if (!m_liste || !m_bld) return;
    T_ListItemList rows;
    for (const T_Velmar_SerBldZusProf* z : ALU_SerBld::GibListeSerBlendrahmenZusatzprofile(*m_bld)) {
        T_ListItem item;
        SetzeInhalt(*z, item);
        rows.push_back(std::move(item));
    }
    m_liste->SetRows(std::move(rows));
    if (ersteWaehlen && m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

void Tab::AnListeAnhaengen(int64_t nummer) {
    auto rows = ALU_SerBld::GibSerBldZusatzprofilNachTabnummer(*m_bld, nummer);
    if (rows.size() != 1 || !m_liste) return;
    T_ListItem item;
    SetzeInhalt(*rows.front(), item);
    m_liste->SetSelection({m_liste->AddRow(std::move(item))});
}

void Tab::EntferneItem(int64_t nummer) {
    if (m_liste) EntferneItemAusListe(T_ID(nummer), *m_liste);
}

bool Tab::GibIndexFuerSelektItem(int& index) const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    index = m_liste->GetFirstSelected();
    return true;
}

int64_t Tab::GibTabnummerFuerIndex(int index) const {
    return m_liste && index >= 0 && index < m_liste->GetRowCount() ? m_liste->GetRow(index).data.value : -1;
}

bool Tab::GibAlleTabNummernFuerSelektItem(std::vector<T_LStringW>& nummern) const {
    if (!m_liste || m_liste->GetSelection().empty()) return false;
    for (int r : m_liste->GetSelection()) nummern.push_back(T_LStringW::Number(static_cast<long long>(m_liste->GetRow(r).data.value)));
    return true;
}

void Tab::ListeAktivPassivUpdaten(int64_t nummer, int aktiv) {
    if (!m_liste) return;
    const auto auswahl = m_liste->GetSelection();
    for (int r = 0; r < m_liste->GetRowCount(); ++r)
        if (m_liste->GetRow(r).data.value == nummer) m_liste->SetCellText(r, COL_AKTIV, Text(aktiv == 1 ? L"TST_Ja" : L"TST_Nein"));
    m_liste->SetSelection(auswahl);
}

void Tab::SelektNeuesItem() {
    if (m_liste && m_liste->GetRowCount() > 0) m_liste->SetSelection({m_liste->GetRowCount() - 1});
}

void Tab::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    if (!m_liste) return;
    const bool auswahl = !m_liste->GetSelection().empty();
    switch (id) {
    case CMD_BEARBEITEN: handled = true; enabled = auswahl; break;
    case CMD_NEU: handled = enabled = Exklusiv(); break;
    case CMD_LOESCHEN:
    case CMD_AKTIVIEREN:
    case CMD_DEAKTIVIEREN:
        handled = Exklusiv();
        enabled = handled && auswahl;
        break;
    default: break;
    }
}

void Tab::LoadUserData() {
    if (m_liste) LoadListLayout(L"SERBLDZUSATZPROF", *m_liste);
}

void Tab::SaveUserData() {
    if (m_liste) SaveListLayout(L"SERBLDZUSATZPROF", *m_liste);
}

void Tab::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void TabCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1202: Bearbeiten(); break;
    case 1206: NeueZeileAnhaengen(); break;
    case 1207: LoescheZeilen(); break;
    case 1212: m_modell->SetChanged(new IMvcMsg(L"250SAVE")); break;
    case 4712: ZusatzprofileAktiv(); break;
    case 4713: ZusatzprofilePassiv(); break;
    default: handled = HandOnGeneric(id);
    }
}

namespace {
bool ZeileBearbeiten(T_Pac_Basis* tab) {
    T_Pac_ALU_BldsysZusatzProfilBearbeiten dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Zusatzprofil"), tab);
    return dlg.Start();
}
}  // namespace

void TabCtrl::Bearbeiten() {
    int index = -1;
    if (IsInValid() || !m_tab->GibIndexFuerSelektItem(index)) return;
    ALU_SerBld::ZusProfZeile(*m_modell).SetzeTabnummer(m_tab->GibTabnummerFuerIndex(index));
    if (ZeileBearbeiten(m_pac)) m_tab->ListeFuellen(false);
}

void TabCtrl::NeueZeileAnhaengen() {
    if (IsInValid() || !Exklusiv()) return;
    ALU_SerBld::ZusProfZeile(*m_modell).SetzeTabnummer(-1);
    if (!ZeileBearbeiten(m_pac)) return;
    m_tab->ListeFuellen(false);
    m_tab->SelektNeuesItem();
}

void TabCtrl::LoescheZeilen() {
    std::vector<T_LStringW> nummern;
    if (IsInValid() || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return;
    T_Error fehler;
    for (const T_LStringW& n : nummern) {
        long long nummer = 0;
        if (!n.ToInt(nummer)) continue;
        if (ALU_SerBld::LoescheZeileBldSysZusatzprofil(*m_modell, nummer)) m_tab->EntferneItem(nummer);
        else if (!fehler.HasErrors()) fehler = m_modell->GetErrors();
    }
    if (fehler.HasErrors()) ShowErrors(fehler);
}

void TabCtrl::AktivSetzen(int aktiv) {
    std::vector<T_LStringW> nummern;
    if (IsInValid() || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    T_Error fehler;
    for (const T_LStringW& n : nummern) {
        long long nummer = 0;
        if (!n.ToInt(nummer)) continue;
        if (ALU_SerBld::UpdateZusatzprofilAktivPassiv(*m_modell, nummer, aktiv)) m_tab->ListeAktivPassivUpdaten(nummer, aktiv);
        else if (!fehler.HasErrors()) fehler = m_modell->GetErrors();
    }
    if (fehler.HasErrors()) ShowErrors(fehler);
}

// ======== the row dialog

Dlg::T_Pac_View_ALU_BldsysZusatzProfilBearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_bld(model),
      m_bedingung(*this, {ID_ATTRIBUT, ID_OPERATOR, ID_WERT, [model] { return model->GibIDProfilgruppe(); },
                          [model] { return model->GibIDProfilgruppe(); },
                          [model](const T_LStringW& key, int nummer) {
                              auto* p = ProfilModell();
                              return p ? p->GetAttribut_nachKey(key, nummer, model->GibIDProfilgruppe()) : T_LStringW();
                          },
                          [](const T_LStringW& key) {
                              auto* p = ProfilModell();
                              return p ? p->GetKurzbezSystemVorPalOb_Basiskey(key) : key;
                          },
                          [] {
                              auto* p = ProfilModell();
                              return p ? p->GetOperatorenBedingung() : T_ListItemList();
                          },
                          L"TST_ZusatzprofilZuordnen"}) {
    if (m_bld) m_bld->AddObserver(this);
}

Dlg::~T_Pac_View_ALU_BldsysZusatzProfilBearbeiten() {
    if (m_bld) m_bld->RemoveObserver(this);
}

bool Dlg::Create() {
    if (!m_base || !LoadPanel(L"ALU_BLDSYSZUSATZPROF")) return false;
    const double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi));
    for (int id : {ID_BREITE, ID_EINHEIT, ID_BEZEICHNUNG})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(true);
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetValidator(ALU_FormelEditor::Validator(T_BldSysZusFormelBK()));
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

void Dlg::SetPacWidgetAccessState(int state) {
    for (int id : {ID_PROFIL, ID_WINKEL, ID_ZUORDNUNG, ID_FORMEL, ID_FORMEL_EDITOR, ID_ONLINE, ID_AKTIV, ID_MONTAGEART})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void Dlg::InitEnumData() {
    if (auto* c = Get<T_ComboBox>(ID_WINKEL)) {
        c->Clear();
        for (int i = 0; i <= 6; ++i) c->AddEntry(WinkelseiteText(i), i);
    }
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG)) {
        c->Clear();
        for (int i = 0; i <= 2; ++i) c->AddEntry(T_TSTFormatFactory::GibTextfuerZuordnung(i), i);
    }
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) {
        c->Clear();
        for (int code = -1; code <= 3; ++code) c->AddEntry(GibMontageartText(code), code);
    }
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE)) {
        c->Clear();
        auto& v = m_bld->GetRahmenVariantenListe();
        for (int i = 0; i < v.GetCount(); ++i) c->AddEntry(v.pElement(i)->GetKurzBez() + L"  " + v.pElement(i)->GetBezeichnung(), v.pElement(i)->GetID().GetValue());
        if (v.GetCount() > 0) c->SetCurrent(0);
    }
    m_bedingung.InitEnumData();
}

void Dlg::RegisterEvents() {
    auto* ctrl = dynamic_cast<DlgCtrl*>(GetCtrl());
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectProfile();
    });
    Listen(ID_FORMEL_EDITOR, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectFormel();
    });
    m_bedingung.RegisterEvents(m_pac);
}

void Dlg::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_bld) Redraw(false);
}

// The row is shown once, when the dialog opens: a later notification keeps what the user typed.
void Dlg::Refresh() {
    if (!m_bld || !GetCtrl() || m_geladen) return;
    m_geladen = true;
    T_ALU_BldZusProfZeile& z = ALU_SerBld::ZusProfZeile(*m_bld);
    const bool neu = z.GibTabnummer() < 0;
    z.LadeSerBldZusatzprofil(z.GibTabnummer());
    if (neu) {
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(true);
        if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) c->SetCurrent(0);
        m_bedingung.ZeigeNeu();
        return;
    }
    ZeigeProfil(z.GetProfile_ZusProf());
    if (auto* c = Get<T_ComboBox>(ID_WINKEL)) c->SelectByData(z.GetWinkel_ZusProf());
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG)) c->SelectByData(z.GetZuordnungIf_ZusProf());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(z.GetAktiv_ZusProf() == 1);
    SetzeFormel(z.GetFormel_ZusProf());
    if (auto* e = Get<T_Edit>(ID_ONLINE)) e->SetText(z.GetOnline_ZusProf());
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE)) c->SelectByData(z.GetVariante_ZusProf().GetValue());
    if (T_Widget* w = GetWidget(ID_ALLE)) w->SetEnabled(false);
    m_bedingung.Zeige(z.GetEigenschaftKey(), z.GetOperator(), z.GetWertKey());
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) c->SelectByData(z.GetMontageart_ZusProf());
    SetContentChanged(false);
}

void Dlg::ZeigeProfil(const T_ID& id) {
    T_LStringW kurz, bez;
    m_bld->GibBezeichnungenProfileAllg(id, kurz, bez);
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetText(id.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_bld->GibBreiteProfileAllg(id)) : T_LStringW());
    if (auto* e = Get<T_Edit>(ID_EINHEIT)) e->SetText(id.IsValid() ? m_bld->GibMengeneinheitProfileAllg(id) : T_LStringW());
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(bez);
}

void Dlg::SetzeProfilbezeichnung(const T_LStringW& kurzbez) { ZeigeProfil(ALU_SerBld::GibIDProfileAllg(*m_bld, kurzbez)); }

T_LStringW Dlg::GetFormel() const {
    auto* e = Get<T_Edit>(ID_FORMEL);
    return e ? e->GetText() : T_LStringW();
}

void Dlg::SetzeFormel(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

bool Dlg::AlleVarianten() const {
    auto* c = Get<T_CheckBox>(ID_ALLE);
    return c && c->IsEnabled() && c->IsChecked();
}

void Dlg::UpdateModelData() {
    if (!m_bld) return;
    T_ALU_BldZusProfZeile& z = ALU_SerBld::ZusProfZeile(*m_bld);
    auto* profil = Get<T_PushButton>(ID_PROFIL);
    z.SetProfile_ZusProf(profil ? ALU_SerBld::GibIDProfileAllg(*m_bld, profil->GetText()) : T_ID());
    if (auto* c = Get<T_ComboBox>(ID_WINKEL); c && c->GetCurrent() >= 0) z.SetWinkel_ZusProf(static_cast<int32_t>(c->GetCurrentData()));
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG); c && c->GetCurrent() >= 0) z.SetZuordnungIf_ZusProf(static_cast<int32_t>(c->GetCurrentData()));
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART); c && c->GetCurrent() >= 0) z.SetMontageart_ZusProf(static_cast<int32_t>(c->GetCurrentData()));
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) z.SetAktiv_ZusProf(c->IsChecked() ? 1 : 0);
    z.SetFormel_ZusProf(GetFormel());
    if (auto* e = Get<T_Edit>(ID_ONLINE)) z.SetOnline_ZusProf(e->GetText());
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE); c && c->GetCurrent() >= 0) z.SetVariante_ZusProf(T_ID(c->GetCurrentData()));
    z.SetOperator(m_bedingung.GetOperator());
    z.SetEigenschaftKey(m_bedingung.GetEigenschaftKey());
    z.SetWertKey(m_bedingung.GetWertKey());
}

void Dlg::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = id == 50312;
    enabled = handled && m_bedingung.HatFokus();
}

void Dlg::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_PROFIL)) w->SetFocus();
}

void DlgCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = id == 50312;
    if (!handled || IsInValid()) return;
    if (m_dlg->ChooseButton_EigenschaftAttribut_HasFocus()) OnChooseButton_DeleteEigenschaftAttribut();
    else if (m_dlg->ChooseButton_EigenschaftWert_HasFocus()) OnChooseButton_DeleteEigenschaftWert();
}

bool DlgCtrl::ValidateData() {
    if (IsInValid()) return false;
    T_ALU_BldZusProfZeile& z = ALU_SerBld::ZusProfZeile(*m_modell);
    auto hinweis = [](const wchar_t* key) {
        T_MessageBox(key, L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    };
    if (z.GetProfile_ZusProf().IsNull()) return hinweis(L"TST_keinProfil");
    if (z.GetFormel_ZusProf().Trimmed().empty()) return hinweis(L"TST_keineFormel");
    // A formula the class does not know is refused with what is wrong, as every formula field.
    if (!ALU_FormelEditor::Pruefen(T_BldSysZusFormelBK(), m_dlg->GetFormel())) return false;
    return m_dlg->Bedingung().Pruefen(z.GetEigenschaftKey(), z.GetWertKey());
}

bool DlgCtrl::SaveData() {
    if (IsInValid()) return false;
    T_ALU_BldZusProfZeile& z = ALU_SerBld::ZusProfZeile(*m_modell);
    bool ok = false;
    if (z.GibTabnummer() >= 0) {
        ok = z.UpdateSerBldZusatzprofil();
    } else {
        int64_t nummer = -1;
        ok = z.NeueZeileSerBldZusatzprofil(nummer, m_dlg->AlleVarianten());
    }
    if (!ok) m_modell->ShowErrors();
    return ok;
}

void DlgCtrl::OnButtonSelectProfile() {
    if (IsInValid() || !Exklusiv()) return;
    T_Uc_ALU_SerBlendrahmenSystem* uc = m_modell->GetUseCase();
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_ZUSATZPROFILE"), m_pac, 33, 0,
                                     uc ? uc->GibIDSerBld() : T_ID(), m_modell->GibIDSerie(), T_LStringW(), false);
    if (chooser.Start() && !chooser.GetNewKurzbez().empty()) m_dlg->SetzeProfilbezeichnung(chooser.GetNewKurzbez());
}

void DlgCtrl::OnButtonSelectFormel() {
    if (IsInValid() || !Exklusiv()) return;
    T_LStringW formel = m_dlg->GetFormel();
    if (ALU_FormelEditor::Bearbeiten(T_BldSysZusFormelBK(), m_pac, formel)) m_dlg->SetzeFormel(formel);
}
