#include "module/choosers/Hersteller.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/settings/Validators.h"

using ALU_Chooser::Text;

namespace {
bool IsExclusive() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
}

// ======== creation

T_Pac_ALU_Hersteller_anlegen::T_Pac_ALU_Hersteller_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Hersteller>(L"T_Uc_ALU_Hersteller");
    if (!m_uc) return;
    m_model = std::make_unique<T_Pac_Model_ALU_Hersteller>(this, m_uc);
    m_model->SetNeu(true);
    auto* view = new T_Pac_View_ALU_Hersteller_anlegen(m_model.get(), GetBaseWidgetForMyView(this), this);
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_Hersteller_anlegen(m_uc, m_model.get(), view, this));
}

T_Pac_ALU_Hersteller_anlegen::~T_Pac_ALU_Hersteller_anlegen() { Destroy(); }

void T_Pac_ALU_Hersteller_anlegen::Destroy() {
    // View and controller watch the private model: they go first.
    m_ctrl.reset();
    m_view.reset();
    m_model.reset();
}

T_Pac_View_ALU_Hersteller_anlegen::T_Pac_View_ALU_Hersteller_anlegen(T_Pac_Model_ALU_Hersteller* model, T_WidgetContainer* base,
                                                                     T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_herstellerModel(model) {
    if (m_herstellerModel) m_herstellerModel->AddObserver(this);
}

bool T_Pac_View_ALU_Hersteller_anlegen::Create() {
    if (!m_base || !LoadPanel(L"ALU_HERSTELLER_ANLEGEN_NEU")) return false;
    // Read-only unless the user holds the module's exclusive edit access.
    SetPacWidgetAccessState(IsExclusive() ? 0 : 1);
    return true;
}

void T_Pac_View_ALU_Hersteller_anlegen::InitEnumData() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) {
        e->SetValidator(T_TSTValidatorFactory::GetErlaubteZeichenFuerSerienName());
        e->SetMaxLength(e->GetMaxLength() > 0 ? e->GetMaxLength() : 40);
    }
}

void T_Pac_View_ALU_Hersteller_anlegen::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

void T_Pac_View_ALU_Hersteller_anlegen::Refresh() {
    if (IsInValid()) return;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetText(m_herstellerModel->GetKurzBez());
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(m_herstellerModel->GetBezeichnung());
    if (auto* p = Get<T_PicturePicker>(ID_BILD)) {
        p->SetPicture(T_UniversalPictureName::FromString(m_herstellerModel->GetBildresource()));
        p->SetEnabled(true);
    }
    if (auto* c = Get<T_CheckBox>(ID_TRANSLATION)) c->SetChecked(m_herstellerModel->GetTranslation());
}

void T_Pac_View_ALU_Hersteller_anlegen::UpdateModelData() {
    auto* kurz = Get<T_Edit>(ID_KURZBEZ);
    auto* bez = Get<T_Edit>(ID_BEZEICHNUNG);
    if (auto* p = Get<T_PicturePicker>(ID_BILD)) m_herstellerModel->SetBildresource(p->GetPicture().ToString());
    m_herstellerModel->UpdateModelHersteller(kurz ? kurz->GetText() : T_LStringW(), bez ? bez->GetText() : T_LStringW());
    auto* c = Get<T_CheckBox>(ID_TRANSLATION);
    m_herstellerModel->SetTranslation(c && c->IsChecked());
}

void T_Pac_View_ALU_Hersteller_anlegen::Update(T_Observable* source, IMvcMsg*) {
    if (source != m_herstellerModel) return;
    m_herstellerModel->InitHersteller();
    Refresh();
}

void T_Pac_View_ALU_Hersteller_anlegen::SaveUserData() {
    ALU_Chooser::SaveGeometry(dynamic_cast<T_DialogWindow*>(m_base), L"DLG_HERSTELLER_ANL");
}

void T_Pac_View_ALU_Hersteller_anlegen::LoadUserData() {
    ALU_Chooser::LoadGeometry(dynamic_cast<T_DialogWindow*>(m_base), L"DLG_HERSTELLER_ANL");
}

bool T_Pac_Ctrl_ALU_Hersteller_anlegen::ValidateData() {
    if (IsInValid()) return false;
    if (m_herstellerModel->KurzBezeichnungFehlt()) {
        T_MessageBox(L"TST_PG_Kurzbezfehlt", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
        return false;
    }
    if (m_herstellerModel->HerstellerVorhanden()) {
        T_MessageBox(L"TST_PG_Schonvorhanden", L"", T_MessageBox::Error, T_MessageBox::Ok).RunModal();
        m_herstellerModel->SetKurzBez(T_LStringW());
        return false;
    }
    return true;
}

bool T_Pac_Ctrl_ALU_Hersteller_anlegen::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    bool ok = m_herstellerModel->AnlegenHersteller(err);
    if (!ok) ShowErrors(err);
    return ok;
}

// ======== editing

T_Pac_ALU_Hersteller_bearbeiten::T_Pac_ALU_Hersteller_bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Hersteller>(L"T_Uc_ALU_Hersteller");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    m_viewH = new T_Pac_View_ALU_Hersteller_bearbeiten(m_model, GetBaseWidgetForMyView(this), this);
    if (InstallViewAndCtrl(m_viewH, new T_Pac_Ctrl_ALU_Hersteller_bearbeiten(m_uc, m_model, m_viewH, this))) {
        m_viewH->CreateMenuAndToolBar();
        m_viewH->LoadUserData();
    } else {
        m_viewH = nullptr;
    }
}

T_Pac_View_ALU_Hersteller_bearbeiten::T_Pac_View_ALU_Hersteller_bearbeiten(T_Pac_Model_ALU_Hersteller* model, T_WidgetContainer* base,
                                                                           T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_herstellerModel(model) {
    if (m_herstellerModel) m_herstellerModel->AddObserver(this);
    using M = T_Pac_Model_ALU_Hersteller;
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_herstellerModel; }, std::vector<T_Binding<M>>{
        ALU_Bind::Text<M>(ID_KURZBEZ, ALU_Get(&M::GetKurzBez)),
        ALU_Bind::Text<M>(ID_BEZEICHNUNG, ALU_GetSet(&M::GetBezeichnung, &M::SetBezeichnung)),
        ALU_Bind::Check<M>(ID_TRANSLATION, ALU_GetSet(&M::GetTranslation, &M::SetTranslation)),
        ALU_Bind::Text<M>(ID_VERSION, ALU_Get(&M::GetStdUpdateVersion)),
        // The picture: shown and taken below.
        ALU_Bind::Access<M>(ID_BILD)});
}

bool T_Pac_View_ALU_Hersteller_bearbeiten::Create() {
    if (!m_base || !LoadPanel(L"ALU_HERSTELLER_BCODE_NEU")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    SetPacWidgetAccessState(1);
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetEnabled(false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), CMD_BEARBEITEN, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_NEU), CMD_NEU, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_LOESCHEN), CMD_LOESCHEN, false);
    m_liste = Get<T_ListView>(ID_LISTE);
    return m_liste != nullptr;
}

void T_Pac_View_ALU_Hersteller_bearbeiten::CreateContextMenu() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int id : {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
    m_liste->SetContextMenu(std::move(menu));
}

void T_Pac_View_ALU_Hersteller_bearbeiten::InitEnumData() {
    if (m_liste) m_liste->SetColumns({{Text(L"TST_AUSFUEHRUNGSTABELLEN"), 200}, {Text(L"TST_BEZEICHNUNG"), 200}});
}

void T_Pac_View_ALU_Hersteller_bearbeiten::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        T_TSTCommandFactory::SendCommand(CMD_BEARBEITEN);
        e.SetProcessed();
    });
}

void T_Pac_View_ALU_Hersteller_bearbeiten::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg || !msg->Find(L"HERSTELLERBEARBEIT")) return;
    m_hersteller = m_herstellerModel->GetAktuellenHersteller();
    if (source != m_herstellerModel) return;
    m_herstellerModel->GetHersteller(m_hersteller);
    Refresh();
    SetContentChanged(false);
}

void T_Pac_View_ALU_Hersteller_bearbeiten::Refresh() {
    if (IsInValid()) return;
    m_bind->Refresh();
    if (auto* p = Get<T_PicturePicker>(ID_BILD)) p->SetPicture(T_UniversalPictureName::FromString(m_herstellerModel->GetBildresource()));
    if (auto* l = GetWidget(ID_VERSION_LABEL)) l->SetVisible(true);
    ListeBestellInfo_Fuellen();
}

T_LStringW T_Pac_View_ALU_Hersteller_bearbeiten::GetAusftabellen(int ausftabelle) {
    static const wchar_t* const keys[] = {
        L"ALU_AUSFTAB2FARBIG_STANDARD", L"ALU_AUSFTAB2FARBIG_SONDER", L"ALU_AUSFTAB2FARBIG_FREMD",
        L"ALU_AUSFTAB1FARBIG_STANDARD", L"ALU_AUSFTAB1FARBIG_SONDER", L"ALU_AUSFTAB1FARBIG_FREMD",
        L"TST_AUSFUEHRUNGSTABELLE_DICHTUNGEN", L"TST_AUSFUEHRUNGSTABELLE_SONDERTEILE", L"TST_FARBNEUTRAL"};
    return Text(ausftabelle >= 0 && ausftabelle <= 8 ? keys[ausftabelle] : L"TST_UNBEKANNTEAUSFUEHRUNG");
}

void T_Pac_View_ALU_Hersteller_bearbeiten::ListeBestellInfo_Fuellen() {
    if (!m_liste) return;
    T_ListItemList rows;
    auto list = m_herstellerModel->GibListeBestellnummer();
    for (const auto& bo : *list)
        rows.emplace_back(std::vector<T_LStringW>{GetAusftabellen(bo->GetRecord().GetAusftabelle()), bo->GetRecord().GetBezeichnung()},
                          T_ListItemData{bo->GetKid(), 0});
    m_liste->SetRows(std::move(rows));
}

void T_Pac_View_ALU_Hersteller_bearbeiten::UpdateModelData() {
    if (IsInValid()) return;
    m_bind->UpdateModelData();
    if (auto* p = Get<T_PicturePicker>(ID_BILD)) m_herstellerModel->SetBildresource(p->GetPicture().ToString());
}

void T_Pac_View_ALU_Hersteller_bearbeiten::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

bool T_Pac_View_ALU_Hersteller_bearbeiten::GibIDFuerSelektItems(std::vector<T_ID>& ids) const {
    ids.clear();
    if (!m_liste) return false;
    for (int row : m_liste->GetSelection()) ids.push_back(m_liste->GetRow(row).data.id);
    return !ids.empty();
}

bool T_Pac_View_ALU_Hersteller_bearbeiten::GibKIDForSelektItem(T_ID& id) const {
    id = T_ID();
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    id = m_liste->GetRow(m_liste->GetFirstSelected()).data.id;
    return true;
}

void T_Pac_View_ALU_Hersteller_bearbeiten::UpdateCommand(int id, bool& handled, bool& enabled) {
    // The page answers its own commands only, so that the framework's and other components'
    // commands (save, the tree's) stay theirs.
    handled = true;
    size_t selected = m_liste ? m_liste->GetSelection().size() : 0;
    bool exclusive = IsExclusive();
    switch (id) {
    case CMD_NEU: enabled = exclusive; break;
    case CMD_LOESCHEN: enabled = exclusive && selected > 0; break;
    case CMD_BEARBEITEN: enabled = selected == 1; break;
    case CMD_EXKLUSIV: enabled = !IsContentChanged(); break;
    // The tool-bar and context ids stand for the page's own commands.
    case 50041: enabled = exclusive; break;
    case 50040: enabled = exclusive && selected > 0; break;
    case 50042: enabled = selected == 1; break;
    default: handled = false; break;
    }
}

void T_Pac_View_ALU_Hersteller_bearbeiten::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetFocus();
}

void T_Pac_View_ALU_Hersteller_bearbeiten::SaveUserData() {
    ALU_Chooser::SaveListLayout(m_liste, L"SIZEOF_HERSTELLER", L"HERSTELLER");
}

void T_Pac_View_ALU_Hersteller_bearbeiten::LoadUserData() {
    ALU_Chooser::LoadListLayout(m_liste, L"SIZEOF_HERSTELLER", L"HERSTELLER");
}

void T_Pac_Ctrl_ALU_Hersteller_bearbeiten::DispatchCommand(int id, bool& handled, bool) {
    using V = T_Pac_View_ALU_Hersteller_bearbeiten;
    switch (id) {
    case 50041: handled = true; T_TSTCommandFactory::SendCommand(V::CMD_NEU); break;
    case 50042: handled = true; T_TSTCommandFactory::SendCommand(V::CMD_BEARBEITEN); break;
    case 50040: handled = true; T_TSTCommandFactory::SendCommand(V::CMD_LOESCHEN); break;
    case V::CMD_NEU: handled = true; Neue_BestellInfo(); break;
    case V::CMD_BEARBEITEN: handled = true; BestellInfo_Bearbeiten(); break;
    case V::CMD_LOESCHEN: handled = true; BestellInfo_Loeschen(); break;
    default: break;
    }
}

void T_Pac_Ctrl_ALU_Hersteller_bearbeiten::StarteBestelltabelle() {
    bool saved = false;
    {
        T_Pac_ALU_Bestelltabelle dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_BESTELLNUMMERGENERIERUNG"), m_pac);
        saved = dlg.Start();
    }
    if (saved && m_viewH) m_viewH->ListeBestellInfo_Fuellen();
}

void T_Pac_Ctrl_ALU_Hersteller_bearbeiten::Neue_BestellInfo() {
    m_herstellerModel->SetNeueBestellinfo(true);
    StarteBestelltabelle();
}

void T_Pac_Ctrl_ALU_Hersteller_bearbeiten::BestellInfo_Bearbeiten() {
    m_herstellerModel->SetNeueBestellinfo(false);
    T_ID id;
    if (!m_viewH || !m_viewH->GibKIDForSelektItem(id)) return;
    m_herstellerModel->SetAktuelleBestellnrID(id);
    StarteBestelltabelle();
}

void T_Pac_Ctrl_ALU_Hersteller_bearbeiten::BestellInfo_Loeschen() {
    std::vector<T_ID> ids;
    if (!m_viewH || !m_viewH->GibIDFuerSelektItems(ids)) return;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return;
    bool any = false;
    for (const T_ID& id : ids) any = m_herstellerModel->DeleteBestellNummer(id) || any;
    if (any) m_viewH->ListeBestellInfo_Fuellen();
}

bool T_Pac_Ctrl_ALU_Hersteller_bearbeiten::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    bool ok = m_herstellerModel->UpdateHersteller(err);
    if (!ok) ShowErrors(err);
    return ok;
}

// ======== order-number table

T_Pac_ALU_Bestelltabelle::T_Pac_ALU_Bestelltabelle(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_Hersteller>(L"T_Uc_ALU_Hersteller");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    auto* view = new T_Pac_View_ALU_Bestelltabelle(m_model, GetBaseWidgetForMyView(this), this);
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_Bestelltabelle(m_uc, m_model, view, this));
}

T_Pac_View_ALU_Bestelltabelle::T_Pac_View_ALU_Bestelltabelle(T_Pac_Model_ALU_Hersteller* model, T_WidgetContainer* base, T_Pac_Basis* pac)
    : T_ALU_ViewBasis(pac, model, base), m_herstellerModel(model) {}

bool T_Pac_View_ALU_Bestelltabelle::Create() {
    if (!m_base || !LoadPanel(L"ALU_BESTELLTABELLE")) return false;
    SetPacWidgetAccessState(IsExclusive() ? 0 : 1);
    return true;
}

void T_Pac_View_ALU_Bestelltabelle::InitEnumData() {
    auto* combo = Get<T_ComboBox>(ID_AUSFTABELLE);
    if (!combo) return;
    combo->Clear();
    for (int i = 0; i <= 8; ++i) combo->AddEntry(T_Pac_View_ALU_Hersteller_bearbeiten::GetAusftabellen(i), i);
}

void T_Pac_View_ALU_Bestelltabelle::Refresh() {
    if (auto* combo = Get<T_ComboBox>(ID_AUSFTABELLE)) {
        // A table whose finish table is unknown shows none chosen; saving asks for one.
        if (!combo->SelectByData(m_herstellerModel->GetBestellAusftabelle())) combo->SetCurrent(-1);
    }
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(m_herstellerModel->GetBestellBezeichnung());
}

void T_Pac_View_ALU_Bestelltabelle::UpdateModelData() {
    if (auto* combo = Get<T_ComboBox>(ID_AUSFTABELLE))
        m_herstellerModel->SetBestellAusftabelle(combo->GetCurrent() >= 0 ? static_cast<int>(combo->GetCurrentData()) : -1);
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) m_herstellerModel->SetBestellBezeichnung(e->GetText());
}

void T_Pac_View_ALU_Bestelltabelle::SetFocusOnPacWidget() {
    if (auto* combo = Get<T_ComboBox>(ID_AUSFTABELLE)) combo->SetFocus();
}

void T_Pac_View_ALU_Bestelltabelle::LoadUserData() {
    ALU_Chooser::LoadGeometry(dynamic_cast<T_DialogWindow*>(m_base), L"DLG_BESTELLTABELLE");
}

void T_Pac_View_ALU_Bestelltabelle::SaveUserData() {
    ALU_Chooser::SaveGeometry(dynamic_cast<T_DialogWindow*>(m_base), L"DLG_BESTELLTABELLE");
}

bool T_Pac_Ctrl_ALU_Bestelltabelle::RefreshData() {
    if (m_herstellerModel->IsNeueBestellinfo()) m_herstellerModel->InitBestellNummer();
    else m_herstellerModel->LoadBestellNummer();
    return true;
}

bool T_Pac_Ctrl_ALU_Bestelltabelle::ValidateData() {
    int table = m_herstellerModel->GetBestellAusftabelle();
    if (table < 0 || table > 8) {
        T_MessageBox(L"TST_AUSFTABELLE_WAEHLEN", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    // One table per finish table: also an edited table may not take another's finish table.
    if (m_herstellerModel->IstAusTabelleVorhanden(table)) {
        T_MessageBox(L"TST_AUSFTABELLE_VORHANDEN", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}

bool T_Pac_Ctrl_ALU_Bestelltabelle::SaveData() {
    T_Error err;
    bool ok = m_herstellerModel->IsNeueBestellinfo() ? m_herstellerModel->InsertBestellNummer(err)
                                                    : m_herstellerModel->UpdateBestellNummer(err);
    if (!ok) ShowErrors(err);
    return ok;
}

#include "module/choosers/Children.h"
T_Pac_Basis* ALU_CreateHerstellerBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_Hersteller_bearbeiten(runMode, parent);
}
