#include "module/processing/BedingungAttribute.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/DialogLayout.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include "platform/kit/Doppelklick.h"

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }
T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
M_Bedingung* Modell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_BedingungsAttribut>(L"T_Uc_ALU_BedingungsAttribut");
    return uc ? uc->GetModel() : nullptr;
}

// ---- the list page

T_ListItemList Attribute(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    T_ListItemList rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    if (!ws || !gruppe.IsValid()) return rows;
    const T_LStringW ja = Text(L"TST_JA"), nein = Text(L"TST_NEIN");
    M_Bedingung* m = Modell();
    if (!m) return rows;
    const auto liste = m->GibListeBedingungsAttribut(gruppe);
    for (const auto& bo : *liste) {
        const T_Velmar_BedingungAttribut& r = bo->GetRecord();
        if (!kurzbez.empty() && r.GetAttribut() != kurzbez) continue;
        rows.push_back(ALU_ListenZeile(bo->GetKid(), {r.GetAttribut(), r.GetBezeichnung(), r.GetAktiv() == 1 ? ja : nein},
                                       static_cast<int>(rows.size())));
    }
    return rows;
}

using D = T_Pac_ALU_BedingungAttribut;

bool BedingungsAttribut_Anlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    if (!gruppe.IsValid() || !ws) return false;
    // The group's limit, counted where the attributes are stored: the rows shown may be fewer.
    int64_t anzahl = 0;
    T_Error err;
    T_RecordStore::CountAs<T_Velmar_BedingungAttribut>(*ws, {{"Profilgruppe", gruppe}}, anzahl, err);
    if (anzahl >= ALU_Bedingung::kMaxAttribute) {
        T_MessageBox(L"ALU_MAX30EINTRAG", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return ALU_ListenDialog<D>(L"ALU_BEDINGUNGSATTRIBUT", pac, neu, &D::GetKurzBezeichnung, gruppe, T_ID(), true);
}
bool BedingungsAttribut_Bearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum&, const T_ListItem& row, T_LStringW& neu) {
    return ALU_ListenDialog<D>(L"ALU_BEDINGUNGSATTRIBUT", pac, neu, nullptr, T_ID(), row.data.GetKIDData(), false);
}
bool BedingungsAttribut_Loeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) { return uc.DeleteBedingungsAttribut(id, err); }
}  // namespace

bool T_Uc_ALU_Pexum::DeleteBedingungsAttribut(const T_ID& id, T_Error& err) {
    M_Bedingung* m = Modell();
    return m && m->DeleteBedingungsAttribut(id, err);
}

const T_ALU_ListPageArt& ALU_ListeBedingungAttributArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeBedingungAttribut", L"BEDINGUNGATTRIBUT", L"98", L"96", L"ALU_BEDINGUNGSATTRIBUT", L"ALU_BEDINGUNGSATTRIBUT_KILL",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 150}, {L"TST_Aktiv", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"ALU_INHALT_BEDINGUNGATTRIBUT"; },
        [](T_Uc_ALU_Pexum& uc) { return Attribute(uc, {}); },
        ALU_EineZeile(&Attribute),
        &BedingungsAttribut_Anlegen,
        &BedingungsAttribut_Bearbeiten,
        nullptr,
        &BedingungsAttribut_Loeschen,
    };
    return art;
}

T_Pac_Basis* ALU_CreateListeBedingungAttribut(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    auto* page = new T_Pac_ALU_ListeBedingungAttribut(runMode, parent);
    // Attributes are not copied: the page has no save as.
    if (auto* view = page->GetView())
        if (auto* b = view->Get<T_PushButton>(T_ALU_ListPageView::ID_SPEICHERN_UNTER)) b->SetVisible(false);
    return page;
}

// ---- the attribute editor

using AView = T_Pac_View_ALU_BedingungAttribut;
using ACtrl = T_Pac_Ctrl_ALU_BedingungAttribut;

AView::T_Pac_View_ALU_BedingungAttribut(T_Pac_Basis* pac, M_Bedingung* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                        const T_ID& attribut)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(profilgruppe), m_attribut(attribut),
      m_werte(*this, ID_LISTE, [model] { return &model->GetWerteListe(); },
              {{L"TST_KURZBEZEICHNUNG",
                [model](const T_Velmar_BedingungWert& w) {
                    T_LStringW kurz = model->GetKurzbez_SystemWerteDefinition(w.GetBasisKey());
                    return kurz.empty() ? w.GetKey() : kurz;
                },
                100},
               {L"TST_BEZEICHNUNG", [](const T_Velmar_BedingungWert& w) { return w.GetWert(); }, 100}},
              {CMD_NEU, CMD_BEARBEITEN, 0, CMD_LOESCHEN, 0, 0},
              [pac, model](T_ALU_BedingungWertElement& e) {
                  const int index = e.IsNew() ? model->GetWerteListe().Count() : e.IndexIn(model->GetWerteListe());
                  T_Pac_ALU_BedingungWert dlg(RunMode(L"ALU_WERT_BEARBEITEN"), pac, e, e.IsNew(), index);
                  return dlg.Start();
              },
              L"TST_selektierte_Zeilenloeschen") {}

bool AView::Create() {
    if (!m_base || !LoadPanel(L"ALU_BEDINGUNGSATTRIBUTE") || !T_ALU_ViewBasis::Create()) return false;
    // The key of a stored attribute is what other records name it by: it stays.
    if (auto* b = Get<T_PushButton>(ID_SCHLUESSEL)) b->SetEnabled(m_modell->IstNeuAnlegen());
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    if (auto* l = GetListe()) l->SetMultiSelect(true);
    m_werte.Create();
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return GetListe() != nullptr;
}

void AView::InitEnumData() {}

void AView::CreatePacCommands() {
    for (auto [button, command] : {std::pair{ID_NEU, CMD_NEU}, {ID_BEARBEITEN, CMD_BEARBEITEN}, {ID_LOESCHEN, CMD_LOESCHEN}})
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

void AView::RegisterEvents() {
    Listen(ID_SCHLUESSEL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<ACtrl*>(GetCtrl())) c->OnButtonSelectKey();
    });
}

void AView::Refresh() {
    if (m_geladen) return;
    m_geladen = true;
    if (m_modell->IstNeuAnlegen()) {
        m_modell->CreateBedingungsAttributItem(m_profilgruppe);
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(true);
        m_werte.Fill();
        return;
    }
    m_modell->LoadBedingungsAttribut(m_attribut);
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetText(m_modell->GetKurzbezeichnung());
    if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetText(m_modell->GetBezeichnung());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(m_modell->GetAktiv());
    SetzeChooseButton_Schluessel(m_modell->GetKey(), m_modell->GetKeynummer());
    m_werte.Fill();
}

void AView::SetzeChooseButton_Schluessel(const T_LStringW& bereich, int nummer) {
    m_bereich = bereich;
    m_nummer = nummer;
    if (auto* b = Get<T_PushButton>(ID_SCHLUESSEL))
        b->SetText(Text(T_LStringW(L"ALU_ATTRIBUT_") + bereich) + T_LStringW::Number(static_cast<long long>(nummer)));
}

void AView::UpdateModelData() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_modell->SetKurzbezeichnung(e->GetText());
    if (auto* e = Get<T_Edit>(ID_BEZ)) m_modell->SetBezeichnung(e->GetText());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) m_modell->SetAktiv(c->IsChecked());
    m_modell->SetKey(m_bereich);
    m_modell->SetKeynummer(m_nummer);
    m_modell->SetzeBlobWerte();
}

void AView::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(m_modell->IstNeuAnlegen() ? ID_KURZBEZ : ID_BEZ)) e->SetFocus();
}

void AView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_KURZBEZ, ID_BEZ})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(state != 0);
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetEnabled(state == 0);
    if (auto* b = Get<T_PushButton>(ID_SCHLUESSEL)) b->SetEnabled(state == 0 && m_modell->IstNeuAnlegen());
}

void AView::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    m_werte.UpdateCommand(id, handled, enabled);
}

void AView::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_BEDINGUNGATT", L"BEDINGUNGATT", GetListe()); }

void AView::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_BEDINGUNGATT", L"BEDINGUNGATT", GetListe()); }

bool ACtrl::ValidateData() { return !IsInValid() && Gemeldet(m_modell->Validate(), L"ALU_BEDINGUNGSATTRIBUT"); }

// A refused write keeps the dialog open with the input, new or not.
bool ACtrl::SaveData() {
    return !IsInValid() && Gemeldet(m_modell->IstNeuAnlegen() ? m_modell->InsertBedingungsAttribut() : m_modell->UpdateBedingungsAttribut(),
                                    L"ALU_BEDINGUNGSATTRIBUT");
}

bool ACtrl::RejectData() { return Verworfen(); }

void ACtrl::OnButtonSelectKey() {
    if (IsInValid() || !m_modell->IstNeuAnlegen()) return;
    m_modell->m_IDProfilgruppe = m_sicht->GetProfilgruppeID();
    T_Pac_ALU_ChooseBedingungKey chooser(RunMode(L"ALU_SCHLUESSEL_AUSWAEHLEN"), m_pac);
    if (chooser.Start()) m_sicht->SetzeChooseButton_Schluessel(m_modell->GetChooserKey(), m_modell->m_nChooserNummer);
}

// ---- the value editor

using WView = T_Pac_View_ALU_BedingungWert;
using WCtrl = T_Pac_Ctrl_ALU_BedingungWert;

WView::T_Pac_View_ALU_BedingungWert(T_Pac_Basis* pac, M_Bedingung* model, T_WidgetContainer* base, T_ALU_BedingungWertElement& wert, bool neu,
                                    int index)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_wert(wert), m_neu(neu), m_index(index) {}

bool WView::Create() {
    if (!m_base || !LoadPanel(L"ALU_BEDINGUNGWERT") || !T_ALU_ViewBasis::Create()) return false;
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

void WView::RegisterEvents() {
    Listen(ID_DEFINITION, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<WCtrl*>(GetCtrl())) c->SelectEigenschaft();
    });
}

void WView::Refresh() {
    if (m_geladen) return;
    m_geladen = true;
    if (auto* b = Get<T_PushButton>(ID_DEFINITION)) b->SetText(m_modell->GetKurzbez_SystemWerteDefinition(m_wert.Draft().GetBasisKey()));
    if (auto* e = Get<T_Edit>(ID_WERT)) e->SetText(m_wert.Draft().GetWert());
}

void WView::UpdateModelData() {
    if (auto* b = Get<T_PushButton>(ID_DEFINITION)) m_wert.Draft().SetKey(b->GetText());
    if (auto* e = Get<T_Edit>(ID_WERT)) m_wert.Draft().SetWert(e->GetText());
}

void WView::SetFocusOnPacWidget() {
    if (m_neu) {
        if (auto* e = Get<T_Edit>(ID_WERT)) e->SetFocus();
    } else if (auto* b = Get<T_PushButton>(ID_DEFINITION)) {
        b->SetFocus();
    }
}

void WView::SetPacWidgetAccessState(int state) {
    if (auto* e = Get<T_Edit>(ID_WERT)) e->SetReadOnly(state != 0);
    if (auto* b = Get<T_PushButton>(ID_DEFINITION)) b->SetEnabled(state == 0);
}

void WView::SetChooseButton(const T_LStringW& basisKey, const T_LStringW& kurzbez) {
    if (auto* b = Get<T_PushButton>(ID_DEFINITION)) b->SetText(kurzbez);
    m_wert.Draft().SetBasisKey(basisKey);
}

bool WCtrl::ValidateData() {
    if (IsInValid()) return false;
    const T_Velmar_BedingungWert& draft = m_sicht->Wert().Draft();
    T_Velmar_BedingungWertListe& werte = m_modell->GetWerteListe();
    const T_ID own = m_sicht->Wert().Key();
    for (int i = 0; i < werte.Count(); ++i) {
        const T_Velmar_BedingungWert* w = werte.At(i);
        if ((own.IsValid() && w->GetID() == own) || !w->GetKey().Trimmed().EqualsNoCase(draft.GetKey().Trimmed())) continue;
        T_MessageBox(L"JALOUSIE_KBEZ_VORHANDEN", L"PRFI_BEDINGUNGEN", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}

void WCtrl::SelectEigenschaft() {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_ListenSplitbar chooser(RunMode(L"ALU_SYSTEMWERTE_DEFINITION"), m_pac, 0, 32, T_ID(), T_ID(), T_LStringW(), false);
    // The definition held is its base key (the list's hidden column).
    const T_LStringW gehalten = m_sicht->Wert().Draft().GetBasisKey();
    chooser.SetGehaltenText(2, gehalten);
    if (chooser.Start() && chooser.GetNewBasiskey() != gehalten) m_sicht->SetChooseButton(chooser.GetNewBasiskey(), chooser.GetNewKurzbez());
}

// ---- the key-number chooser

using KView = T_Pac_View_ALU_ChooseBedingungKey;

KView::T_Pac_View_ALU_ChooseBedingungKey(T_Pac_Basis* pac, M_Bedingung* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {}

bool KView::Create() {
    if (!m_base || !LoadPanel(L"ALU_KEYBEDINGUNG") || !T_ALU_ViewBasis::Create()) return false;
    EnableContentChangeReports(false);
    return GetListe() != nullptr && Get<T_ComboBox>(ID_BEREICH) != nullptr;
}

void KView::InitEnumData() {
    auto* box = Get<T_ComboBox>(ID_BEREICH);
    if (!box || !GetListe()) return;
    box->Clear();
    int i = 0;
    for (const wchar_t* b : ALU_Bedingung::kBereiche) box->AddEntry(Text(T_LStringW(L"ALU_ATTRIBUT_") + b), i++);
    GetListe()->SetColumns({{Text(L"PRFI_BEREICH"), 80}, {Text(L"TST_NUMMER"), 80}});
}

void KView::RegisterEvents() {
    Listen(ID_BEREICH, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event& e) {
        e.SetProcessed();
        OnChangeCombo();
    });
    Listen(ID_LISTE, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(T_CommandManager::CMD_CONFIRM_DIALOG));
}

void KView::Refresh() {
    auto* box = Get<T_ComboBox>(ID_BEREICH);
    if (!box || box->GetCurrent() >= 0) return;
    box->SetCurrent(0);
    OnChangeCombo();
}

void KView::OnChangeCombo() {
    if (auto* box = Get<T_ComboBox>(ID_BEREICH); box && box->GetCurrent() >= 0) ListeFuellen(box->GetCurrent());
}

void KView::ListeFuellen(int bereich) {
    T_ListView* liste = GetListe();
    if (!liste) return;
    if (bereich >= 0 && bereich < static_cast<int>(std::size(ALU_Bedingung::kBereiche))) m_bereich = ALU_Bedingung::kBereiche[bereich];
    const T_LStringW text = Text(T_LStringW(L"ALU_ATTRIBUT_") + m_bereich);
    m_belegt.clear();
    auto list = m_modell->GibListeBedingungsAttribut_NachKey(m_bereich);
    for (int i = 0; list && i < list->GetAnzahl(); ++i) m_belegt[list->GetElement(i)->GetRecord().GetKeynummer()] = true;
    T_ListItemList rows;
    for (int n = 1; n <= ALU_Bedingung::kMaxNummer; ++n)
        if (!m_belegt.count(n)) rows.push_back(T_ListItem({text, T_LStringW::Number(static_cast<long long>(n))}));
    const bool any = !rows.empty();
    liste->SetRows(std::move(rows));
    liste->SetSelection(any ? std::vector<int>{0} : std::vector<int>{});
}

void KView::UpdateModelData() {
    T_ListView* liste = GetListe();
    if (!liste || liste->GetSelection().size() != 1) return;
    long long n = 0;
    if (!liste->GetRow(liste->GetFirstSelected()).GetColumnText(1).ToInt(n)) return;
    m_modell->m_nChooserNummer = static_cast<int>(n);
    m_modell->SetChooserKey(m_bereich);
}

void KView::SetFocusOnPacWidget() {
    if (auto* box = Get<T_ComboBox>(ID_BEREICH)) box->SetFocus();
}

void KView::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_BEDINGUNGKEY", L"BEDINGUNGKEY", GetListe()); }

void KView::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_BEDINGUNGKEY", L"BEDINGUNGKEY", GetListe()); }
