#include "module/choosers/Hersteller.h"
#include "module/choosers/ChooserSupport.h"
#include "platform/settings/Validators.h"

using ALU_Chooser::Text;

namespace {
bool IsExclusive() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
}

// ======== creation

std::vector<T_Binding<T_Pac_Model_ALU_Hersteller>> ALU_HerstellerFelder(bool anlegen, int kurz, int bez, int translation, int bild) {
    using M = T_Pac_Model_ALU_Hersteller;
    // The short name is typed only when the manufacturer is created.
    return {anlegen ? ALU_Bind::Text<M>(kurz, ALU_GetSet<T_Velmar_Hersteller>(&M::GetKurzBez, &M::SetKurzBez, T_Velmar_Hersteller::F_Kurzbezeichnung)) : ALU_Bind::Text<M>(kurz, ALU_Get(&M::GetKurzBez)),
            ALU_Bind::Text<M>(bez, ALU_GetSet<T_Velmar_Hersteller>(&M::GetBezeichnung, &M::SetBezeichnung, T_Velmar_Hersteller::F_Bezeichnung)),
            ALU_Bind::Check<M>(translation, ALU_GetSet(&M::GetTranslation, &M::SetTranslation)),
            ALU_Bind::Picture<M>(bild, ALU_GetSet(&M::GetBildresource, &M::SetBildresource))};
}

T_Pac_ALU_Hersteller_anlegen::T_Pac_ALU_Hersteller_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_RecordDialog(runMode, parent) {
    T_Uc_ALU_Hersteller* uc = UseCase();
    if (!uc) return;
    using M = T_Pac_Model_ALU_Hersteller;
    using V = T_Pac_View_ALU_Hersteller_anlegen;
    auto eigenes = std::make_unique<M>(this, uc);
    eigenes->SetNeu(true);
    // A short name of series-name characters, 40 where the panel says nothing.
    T_ALU_RecordArt art{L"ALU_HERSTELLER_ANLEGEN_NEU", L"DLG_HERSTELLER_ANL", V::ID_KURZBEZ, V::ID_KURZBEZ};
    art.kurzbezPruefer = &T_TSTValidatorFactory::GetErlaubteZeichenFuerSerienName;
    art.kurzbezLaenge = 40;
    T_ALU_RecordDef<M> def{art, ALU_HerstellerFelder(true, V::ID_KURZBEZ, V::ID_BEZEICHNUNG, V::ID_TRANSLATION, V::ID_BILD),
                           &M::PruefeNeuenHersteller, [](M& m) {
                               T_Error err;
                               if (m.AnlegenHersteller(err)) return true;
                               m.GetErrors().Append(err);
                               return false;
                           }};
    Installiere(std::move(eigenes), std::move(def));
}

// ======== editing

T_Pac_ALU_Hersteller_bearbeiten::T_Pac_ALU_Hersteller_bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_Agent(runMode, parent) {
    if (Installiere()) GetView()->LoadUserData();
}

T_Pac_View_ALU_Hersteller_bearbeiten::T_Pac_View_ALU_Hersteller_bearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_Hersteller* model,
                                                                           T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_herstellerModel(model),
      m_tabellenZeilen(
          [model] {
              std::vector<T_Velmar_Bestellnummer> rows;
              auto stored = model ? model->GibListeBestellnummer() : nullptr;
              for (size_t i = 0; stored && i < stored->size(); ++i) rows.push_back((*stored)[i]->GetRecord());
              return rows;
          },
          [model](const T_Velmar_Bestellnummer& t) { return model && model->DeleteBestellNummer(t.GetID()); }),
      m_tabellen(*this, TabellenArt()) {
    if (m_herstellerModel) m_herstellerModel->AddObserver(this);
    auto felder = ALU_HerstellerFelder(false, ID_KURZBEZ, ID_BEZEICHNUNG, ID_TRANSLATION, ID_BILD);
    felder.push_back(ALU_Bind::Text<T_Pac_Model_ALU_Hersteller>(ID_VERSION, ALU_Get(&T_Pac_Model_ALU_Hersteller::GetStdUpdateVersion)));
    felder.push_back(ALU_Bind::Label<T_Pac_Model_ALU_Hersteller>(ID_VERSION_LABEL));
    m_bind = std::make_unique<T_PageBindings<T_Pac_Model_ALU_Hersteller>>(*this, [this] { return m_herstellerModel; }, std::move(felder));
}

T_ALU_ChildListArt<T_Velmar_Bestellnummer> T_Pac_View_ALU_Hersteller_bearbeiten::TabellenArt() {
    using R = T_Velmar_Bestellnummer;
    T_ALU_ChildListArt<R> art;
    art.listId = ID_LISTE;
    art.rows = [this] { return &m_tabellenZeilen; };
    art.columns = [] {
        return std::vector<T_ALU_ChildColumn<R>>{{L"TST_AUSFUEHRUNGSTABELLEN", [](const R& t) { return GetAusftabellen(t.GetAusftabelle()); }, 200},
                                                 {L"TST_BEZEICHNUNG", [](const R& t) { return t.GetBezeichnung(); }, 200}};
    };
    art.commands = {CMD_NEU, CMD_BEARBEITEN, 0, CMD_LOESCHEN, 0, 0};
    art.dialogs.dialog = [this](T_ALU_Element<R>& t, T_ALU_RowArt a) { return StarteBestelltabelle(t, a); };
    // A table is shown without the access too; its dialog is then read-only.
    art.dialogs.editToShow = true;
    art.deleteQuestion = L"TST_selektierte_Zeilenloeschen";
    return art;
}

bool T_Pac_View_ALU_Hersteller_bearbeiten::StarteBestelltabelle(T_ALU_Element<T_Velmar_Bestellnummer>& tabelle, T_ALU_RowArt art) {
    if (IsInValid()) return false;
    const bool neu = art == T_ALU_RowArt::Neu;
    m_herstellerModel->SetNeueBestellinfo(neu);
    if (!neu) m_herstellerModel->SetAktuelleBestellnrID(tabelle.Key());
    T_Pac_ALU_Bestelltabelle dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_BESTELLNUMMERGENERIERUNG"), m_pac);
    return dlg.Start();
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

// The columns, the context menu and the double click are the table list's.
void T_Pac_View_ALU_Hersteller_bearbeiten::CreateContextMenu() { m_tabellen.Create(); }

void T_Pac_View_ALU_Hersteller_bearbeiten::InitEnumData() {}

void T_Pac_View_ALU_Hersteller_bearbeiten::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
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
    ListeBestellInfo_Fuellen();
}

T_LStringW T_Pac_View_ALU_Hersteller_bearbeiten::GetAusftabellen(int ausftabelle) {
    return Text(ALU_Bestellnummer::AusftabelleKey(ausftabelle));
}

void T_Pac_View_ALU_Hersteller_bearbeiten::UpdateModelData() {
    if (IsInValid()) return;
    m_bind->UpdateModelData();
}

void T_Pac_View_ALU_Hersteller_bearbeiten::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

void T_Pac_View_ALU_Hersteller_bearbeiten::UpdateCommand(int id, bool& handled, bool& enabled) {
    // The page answers its own commands only, so that the framework's and other components'
    // commands (save, the tree's) stay theirs.
    handled = false;
    if (id == CMD_EXKLUSIV) {
        handled = true;
        enabled = !IsContentChanged();
        return;
    }
    m_tabellen.UpdateCommand(id, handled, enabled);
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
    if (!IsInValid() && m_viewH->Bestelltabellen().DispatchCommand(id)) handled = true;
}

bool T_Pac_Ctrl_ALU_Hersteller_bearbeiten::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    bool ok = m_herstellerModel->UpdateHersteller(err);
    if (!ok) ShowErrors(err);
    return ok;
}

// ======== order-number table

namespace {
T_ListItemList AusftabellenZeilen(T_Pac_Model_ALU_Hersteller&) {
    T_ListItemList rows;
    for (const auto& t : ALU_Bestellnummer::Ausftabellen()) rows.emplace_back(std::vector<T_LStringW>{Text(t.key)}, T_ListItemData{T_ID(), t.wert});
    return rows;
}
T_LStringW Zahl(int v) { return T_LStringW(std::to_wstring(v)); }
}  // namespace

T_Pac_View_ALU_Bestelltabelle::T_Pac_View_ALU_Bestelltabelle(T_Pac_Basis* pac, T_Pac_Model_ALU_Hersteller* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_herstellerModel(model),
      m_segmente(*this, ID_LISTE, [model]() -> T_ChildPart<T_BestellSegment>* { return model ? model->GetBestellSegmentListe() : nullptr; },
                 {{L"TST_SEGMENTLAENGE", [](const T_BestellSegment& s) { return Zahl(s.GetLaenge()); }, 40},
                  {L"TST_MARKE", [](const T_BestellSegment& s) { return T_Pac_Model_ALU_Hersteller::GetTextBestellsegmentMarke(s.GetMarke()); }, 100},
                  {L"TST_HINTERGRUNDTEXT", [](const T_BestellSegment& s) { return s.GetHintergrundtext(); }, 100},
                  {L"TST_AUSRICHTUNG",
                   [](const T_BestellSegment& s) { return T_Pac_Model_ALU_Hersteller::GetTextBestellsegmentAusrichtung(s.GetAusrichtung()); }, 100},
                  {L"TST_VON", [](const T_BestellSegment& s) { return Zahl(s.GetVon()); }, 40},
                  {L"TST_BIS", [](const T_BestellSegment& s) { return Zahl(s.GetBis()); }, 40}},
                 {CMD_NEU, CMD_BEARBEITEN, 0, CMD_LOESCHEN, CMD_HOCH, CMD_RUNTER},
                 [this](T_ALU_Element<T_BestellSegment>& segment) { return StarteSegment(segment); }, L"TST_selektierte_Zeilenloeschen") {
    if (m_herstellerModel) m_herstellerModel->AddObserver(this);
    using M = T_Pac_Model_ALU_Hersteller;
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_herstellerModel; }, std::vector<T_Binding<M>>{
        ALU_Bind::Text<M>(ID_BEZEICHNUNG, ALU_GetSet<T_Velmar_Bestellnummer>(&M::GetBezeichnung_Bestellnummer, &M::SetBezeichnung_Bestellnummer, T_Velmar_Bestellnummer::F_Bezeichnung)),
        // The kind of a saved table stays as it was saved.
        ALU_Bind::Combo<M>(ID_AUSFTABELLE, ALU_GetSet(&M::GetAusftabelle_Bestellnummer, &M::SetAusftabelle_Bestellnummer),
                           AusftabellenZeilen, false)
            .ReadOnlyWhen([this](M& m) { return m_loaded && !m.GetNeueBestellinfo(); })});
}

bool T_Pac_View_ALU_Bestelltabelle::Create() {
    if (!m_base || !LoadPanel(L"ALU_BESTELLTABELLE")) return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    m_liste->SetMultiSelect(true);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), CMD_BEARBEITEN, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_NEU), CMD_NEU, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_LOESCHEN), CMD_LOESCHEN, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_HOCH), CMD_HOCH, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_RUNTER), CMD_RUNTER, false);
    SetPacWidgetAccessState(IsExclusive() ? 0 : 1);
    return true;
}

// The columns, the context menu and the double click are the segment list's.
void T_Pac_View_ALU_Bestelltabelle::CreateMenuAndToolBar() {}

void T_Pac_View_ALU_Bestelltabelle::InitEnumData() { m_segmente.Create(); }

void T_Pac_View_ALU_Bestelltabelle::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
    Listen(Get<T_ComboBox>(ID_AUSFTABELLE), EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event& e) { OnChangeComboAusftab(e); });
}

void T_Pac_View_ALU_Bestelltabelle::OnChangeComboAusftab(T_Event&) {
    auto* combo = Get<T_ComboBox>(ID_AUSFTABELLE);
    if (!combo || !m_herstellerModel || combo->GetCurrent() < 0) return;
    m_herstellerModel->SetAusftabelle_Bestellnummer(static_cast<int>(combo->GetCurrentData()));
}

bool T_Pac_View_ALU_Bestelltabelle::StarteSegment(T_ALU_Element<T_BestellSegment>& segment) {
    if (IsInValid() || !IsExclusive()) return false;
    m_herstellerModel->SetIndexBestelltabelle(segment.IndexIn(*m_herstellerModel->GetBestellSegmentListe()));
    T_Pac_ALU_BestellSegment dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_BESTELLNUMMERSEGMENT"), m_pac, &segment);
    return dlg.Start();
}

void T_Pac_View_ALU_Bestelltabelle::Refresh() {
    if (IsInValid() || m_loaded) return;
    m_loaded = true;
    if (m_herstellerModel->GetNeueBestellinfo()) m_herstellerModel->ClearBestellSegmentliste();
    else m_herstellerModel->LoadBestellNummer(m_herstellerModel->GetAktuelleBestellnrID());
    m_bind->Refresh();
    SetPacWidgetAccessState(IsExclusive() ? 0 : 1);
    ListeFuellen();
}

void T_Pac_View_ALU_Bestelltabelle::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

void T_Pac_View_ALU_Bestelltabelle::ListeFuellen() { m_segmente.Fill(); }

int T_Pac_View_ALU_Bestelltabelle::GibIndexForSelektItem() const {
    if (!m_liste || m_liste->GetSelection().size() != 1) return -1;
    return static_cast<int>(m_liste->GetRow(m_liste->GetFirstSelected()).data.value);
}

void T_Pac_View_ALU_Bestelltabelle::UpdateModelData() {
    if (!IsInValid()) m_bind->UpdateModelData();
}

// Changing the segments needs the exclusive edit access, as the table's write does.
void T_Pac_View_ALU_Bestelltabelle::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    m_segmente.UpdateCommand(id, handled, enabled);
}

void T_Pac_View_ALU_Bestelltabelle::SetFocusOnPacWidget() {
    if (m_herstellerModel->GetNeueBestellinfo()) {
        if (auto* combo = Get<T_ComboBox>(ID_AUSFTABELLE)) combo->SetFocus();
    } else if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) {
        e->SetFocus();
    }
}

void T_Pac_View_ALU_Bestelltabelle::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_herstellerModel && m_loaded) ListeFuellen();
}

void T_Pac_View_ALU_Bestelltabelle::LoadUserData() {
    if (ALU_Chooser::LoadGeometry(dynamic_cast<T_DialogWindow*>(m_base), L"DLG_BESTELLTABELLE"))
        ALU_Chooser::LoadListLayout(m_liste, L"SIZEOF_BESTELLTABELLE", L"BESTELLTABELLE");
}

void T_Pac_View_ALU_Bestelltabelle::SaveUserData() {
    auto* window = dynamic_cast<T_DialogWindow*>(m_base);
    if (!window) return;
    ALU_Chooser::SaveGeometry(window, L"DLG_BESTELLTABELLE");
    ALU_Chooser::SaveListLayout(m_liste, L"SIZEOF_BESTELLTABELLE", L"BESTELLTABELLE");
}

void T_Pac_Ctrl_ALU_Bestelltabelle::DispatchCommand(int id, bool& handled, bool) {
    if (!IsInValid() && m_viewB->Segmente().DispatchCommand(id)) handled = true;
}

namespace {
// The model's refusal, as a note the user answers; the dialog stays with the input.
bool ALU_ZeigeBestellPruefung(bool ok, const T_Error& err) {
    if (!ok) ShowErrors(err, L"", T_MessageBox::Information);
    return ok;
}
}  // namespace

bool T_Pac_Ctrl_ALU_Bestelltabelle::ValidateData() {
    if (IsInValid()) return false;
    T_Error err;
    return ALU_ZeigeBestellPruefung(m_herstellerModel->PruefeBestellNummer(err), err);
}

bool T_Pac_Ctrl_ALU_Bestelltabelle::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    bool ok = m_herstellerModel->GetNeueBestellinfo() ? m_herstellerModel->InsertBestellNummer(err)
                                                      : m_herstellerModel->UpdateBestellNummer(err);
    // A refused write is reported, so that the user knows the table is not stored.
    if (!ok) ShowErrors(err);
    return ok;
}

bool T_Pac_Ctrl_ALU_Bestelltabelle::RejectData() {
    if (IsInValid()) return false;
    m_herstellerModel->RestoreBestellNummer();
    return true;
}

// ======== order-number segment

T_ListItemList T_ALU_SegmentEntwurf::MarkenZeilen() {
    T_ListItemList rows;
    for (int mark : ALU_Bestellnummer::MarkenDerAusftabelle(m_ausftabelle))
        rows.emplace_back(std::vector<T_LStringW>{T_Pac_Model_ALU_Hersteller::GetTextBestellsegmentMarke(mark)}, T_ListItemData{T_ID(), mark});
    return rows;
}

T_ListItemList T_ALU_SegmentEntwurf::AusrichtungZeilen() {
    T_ListItemList rows;
    for (int a : {0, 1})
        rows.emplace_back(std::vector<T_LStringW>{T_Pac_Model_ALU_Hersteller::GetTextBestellsegmentAusrichtung(a)}, T_ListItemData{T_ID(), a});
    return rows;
}

T_Pac_View_ALU_BestellSegment::T_Pac_View_ALU_BestellSegment(T_Pac_Basis* pac, T_Pac_Model_ALU_Hersteller* model, T_WidgetContainer* base,
                                                             T_ALU_Element<T_BestellSegment>* element)
    : T_ALU_ViewBasis(pac, model, base), m_herstellerModel(model), m_entwurf(element) {
    if (m_herstellerModel) m_herstellerModel->AddObserver(this);
    using M = T_ALU_SegmentEntwurf;
    using S = T_BestellSegment;
    // The segment's fields stay editable: the table dialog opens this one only with the access.
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return &m_entwurf; }, std::vector<T_Binding<M>>{
        ALU_Bind::Number<M>(ID_LAENGE, ALU_Field(&M::Segment, S::F_Laenge), T_TSTValidatorFactory::GetIntValidator(1, 100)).Editable(),
        ALU_Bind::Text<M>(ID_HINTERGRUNDTEXT, ALU_Field(&M::Segment, S::F_Hintergrundtext)).Editable(),
        ALU_Bind::Number<M>(ID_VON, ALU_Field(&M::Segment, S::F_Von), T_TSTValidatorFactory::GetIntValidator(0, 100)).Editable(),
        ALU_Bind::Number<M>(ID_BIS, ALU_Field(&M::Segment, S::F_Bis), T_TSTValidatorFactory::GetIntValidator(0, 100)).Editable(),
        ALU_Bind::Combo<M>(ID_AUSRICHTUNG, ALU_Field(&M::Segment, S::F_Ausrichtung), [](M& m) { return m.AusrichtungZeilen(); }, false)
            .Editable(),
        ALU_Bind::Combo<M>(ID_MARKE, ALU_Field(&M::Segment, S::F_Marke), [](M& m) { return m.MarkenZeilen(); }, false).Editable()});
}

bool T_Pac_View_ALU_BestellSegment::Create() {
    return m_base && LoadPanel(L"ALU_BSTELLSEGMENT");
}

void T_Pac_View_ALU_BestellSegment::InitEnumData() { m_bind->Attach(); }

void T_Pac_View_ALU_BestellSegment::Refresh() {
    if (IsInValid()) return;
    int index = m_herstellerModel->GetIndexBestelltabelle();
    T_BestellSegmentListe& list = *m_herstellerModel->GetBestellSegmentListe();
    m_entwurf.m_ausftabelle = m_herstellerModel->GetAusftabelle_Bestellnummer();
    if (m_entwurf.HatElement()) {
        // The row as the list holds it now; a new one starts empty.
        const T_BestellSegment* jetzt = m_entwurf.Element().Get();
        m_entwurf.Segment() = jetzt ? *jetzt : T_BestellSegment();
    } else {
        // A new segment becomes the list's current row, as one added by hand.
        m_entwurf.Element() = T_ALU_Element<T_BestellSegment>::InPart(list, list.pElement(index) ? index : -1, false,
                                                                      [&list](const T_BestellSegment& s) { return &list.Add(s); });
    }
    if (m_entwurf.Element().IsNew()) {
        // A new segment: the kind's first mark, aligned as most segments are.
        const auto& marks = ALU_Bestellnummer::MarkenDerAusftabelle(m_entwurf.m_ausftabelle);
        m_entwurf.Segment().SetMarke(marks.empty() ? 0 : marks.front());
        m_entwurf.Segment().SetAusrichtung(1);
    }
    m_bind->Refresh();
    if (m_entwurf.Element().IsNew())
        for (int id : {ID_LAENGE, ID_VON, ID_BIS})
            if (auto* e = Get<T_Edit>(id)) e->SetText(T_LStringW());
}

void T_Pac_View_ALU_BestellSegment::UpdateModelData() {
    if (!IsInValid()) m_bind->UpdateModelData();
}

void T_Pac_View_ALU_BestellSegment::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_LAENGE)) e->SetFocus();
}

void T_Pac_View_ALU_BestellSegment::Update(T_Observable*, IMvcMsg*) {}

void T_Pac_View_ALU_BestellSegment::LoadUserData() {
    ALU_Chooser::LoadGeometry(dynamic_cast<T_DialogWindow*>(m_base), L"DLG_BESTELLSEGMENT");
}

void T_Pac_View_ALU_BestellSegment::SaveUserData() {
    ALU_Chooser::SaveGeometry(dynamic_cast<T_DialogWindow*>(m_base), L"DLG_BESTELLSEGMENT");
}

bool T_Pac_Ctrl_ALU_BestellSegment::ValidateData() {
    if (IsInValid()) return false;
    T_Error err;
    return ALU_ZeigeBestellPruefung(m_herstellerModel->PruefeBestellSegment(m_viewS->Entwurf().Element(), err), err);
}

// The segment as the dialog shows it goes into the table's list; the table is stored when its
// dialog is confirmed.
bool T_Pac_Ctrl_ALU_BestellSegment::SaveData() {
    if (IsInValid()) return false;
    T_Error err;
    return ALU_ZeigeBestellPruefung(m_herstellerModel->UebernehmeBestellSegment(m_viewS->Entwurf().Element(), err), err);
}

#include "module/choosers/Children.h"
T_Pac_Basis* ALU_CreateHerstellerBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_Hersteller_bearbeiten(runMode, parent);
}
