/*
 * Lets the user work with the profiles of one kind in a right-hand list: open, create, copy,
 * delete, bulk-change and report them. A command first passes the view's UpdateCommand, which says
 * whether it applies to the current selection, and is carried out by the controller's
 * DispatchCommand, which works on the view's list or sends messages through the main model.
 * Messages of that model come back through the controller's Update, and this is how the chosen
 * profile gets opened. Row work such as filling and appending goes to the ALU_ProfilListe helpers.
 * The view must have taken its list from the panel before any of this has an effect.
 */
#include "module/profiles/lists/ProfileListBase.h"
#include "module/profiles/lists/ProfilListeSupport.h"
#include "platform/business/exchange/MassDataHandler.h"
#include "platform/core/ProfApplication.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

using namespace ALU_ProfilListe;
using Ctrl = T_ALU_ProfilListeCtrl;
using View = T_ALU_ProfilListeView;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
}

// ---- a view around one list

T_ALU_ListenViewBasis::T_ALU_ListenViewBasis(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base,
                                             T_Observable* beobachtet)
    : T_ALU_ViewBasis(pac, model, base), m_beobachtet(beobachtet) {
    // The observed model may be null; the view then signs on nowhere and the destructor has
    // nothing to undo.
    if (m_beobachtet) m_beobachtet->AddObserver(this);
}

// Signing off comes first, so no model message reaches a view whose list is being emptied.
T_ALU_ListenViewBasis::~T_ALU_ListenViewBasis() {
    if (m_beobachtet) m_beobachtet->RemoveObserver(this);
    if (m_liste) m_liste->Clear();
}

// ---- agent

bool T_ALU_ProfilListePac::Start() {
    // Without a view there is no layout to read; the base start still runs and alone decides the
    // result.
    if (m_view) m_view->LoadUserData();
    return T_Pac_Basis::Start();
}

// ---- controller

Ctrl::T_ALU_ProfilListeCtrl(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, View* view, T_Pac_Basis* pac, Codes codes)
    : T_Ctrl_Basis(uc, model, view, pac), m_mainUc(uc), m_viewListe(view), m_mainModel(model), m_codes(codes) {
    // Paired with the RemoveObserver in Destroy, which the destructor runs as well.
    if (m_mainModel) m_mainModel->AddObserver(this);
}

Ctrl::~T_ALU_ProfilListeCtrl() { Destroy(); }

// May run more than once: the first call clears m_mainModel, so a second one finds nothing to sign
// off from. The three pointers go together, and from then on IsInValid turns the commands and
// messages away.
void Ctrl::Destroy() {
    if (m_mainModel) m_mainModel->RemoveObserver(this);
    m_mainUc = nullptr;
    m_viewListe = nullptr;
    m_mainModel = nullptr;
}

void Ctrl::Update(T_Observable* source, IMvcMsg* msg) {
    // A controller made by InstalliereListe has a model, and Destroy clears the model with the use
    // case and the view, so testing those two in IsInValid covers the model too.
    if (!msg || source != m_mainModel || IsInValid()) return;
    // The derived list sees the message first; if it takes it as a creation message, the request
    // to open a profile is not looked for any more.
    if (AnlegenNachricht(*msg)) return;
    // Only the list of the kind chosen in the tree opens a profile: on the profiles folder the
    // chooser of the tree's profile overview has chosen it, and the explorer list opens it.
    if (msg->Find(m_codes.bearbeiten) && m_codes.zeigt(m_mainModel->GibKennungAuswahl())) ProfileBearbeitenAktualisieren();
}

// Rejecting calls the model's RefreshData, while RefreshData below calls its ReloadData; the two
// names do not correspond one to one.
bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_mainModel->RefreshData();
    return true;
}

bool Ctrl::RefreshData() { return !IsInValid() && m_mainModel->ReloadData(); }

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    // Handled is assumed and taken back in two places: when there is no list to work on, and for
    // an id that neither the derived list nor the switch knows.
    handled = true;
    bool changed = false;
    T_ListView* list = m_viewListe ? m_viewListe->GetListe() : nullptr;
    if (IsInValid() || !list) {
        handled = false;
        return;
    }
    // The derived list is asked before the switch, so an id it claims does not reach the shared
    // cases.
    if (AnlegenBefehl(id)) return;
    switch (id) {
    case CMD_LOESCHEN:
    // Delete, edit and copy each answer to two ids, the list's own and a second one in the 50040
    // range; both must lead to the same method.
    case 50040: ProfilLoeschen(); break;
    case CMD_BEARBEITEN:
    case 50042: ProfileBearbeiten(); break;
    case CMD_SPEICHERN_UNTER:
    case 50043: ProfileKopieren(); break;
    case CMD_DATEN_UEBERNEHMEN: MassenaenderungStarten(id); break;
    case CMD_RABATTE: RabatteErsetzen(); break;
    case CMD_AUSFGRUPPEN: AusfuehrungsgruppenDatenAendern(); break;
    case CMD_FORMELN: FormelDatenAendern(); break;
    case CMD_PREISDATEN: OnCmd_ProfilpreisdatenUebernehmen(); break;
    case CMD_PREISE_UMRECHNEN: OnCmd_ProfilpreiseUmrechnen(); break;
    case CMD_MASSENBEARBEITUNG: OnCmd_MassenBearbeitung(); break;
    case CMD_DRUCKTEXTE: SyncDrucktextWithBezeichnung(*m_viewListe, *list); break;
    case CMD_STUETZWEITEN: OnCmd_StuetzweitenVorbelegen(); break;
    case CMD_BERICHT: OnCmd_GenerateReport(changed); break;
    default: handled = false;
    }
}

void Ctrl::MassenaenderungStarten(int command) {
    T_ListView* list = m_viewListe ? m_viewListe->GetListe() : nullptr;
    if (!IsInValid() && list) Massenaenderung(*m_viewListe, *list, m_pac, command, MassenaenderungsArt());
}

void Ctrl::OnCmd_MassenBearbeitung() {
    if (IsInValid()) return;
    T_UcServer& server = TGetUcServer();
    // The bulk-edit use case is registered the first time it is asked for.
    if (!server.IsRegistered(L"T_Uc_ProfileMassData"))
        server.RegisterUseCase(L"T_Uc_ProfileMassData", &T_Uc_ProfileMassData::Create, TGetProfApplication().GetWorkSpace());
    // Fetched only after the registration above, so the first request already finds the use case.
    auto* mass = server.Get<T_Uc_ProfileMassData>(L"T_Uc_ProfileMassData");
    if (!mass) {
        T_Error err;
        err.AddTailError(L"massdata Usecase not registred");
        ShowErrors(err);
        return;
    }
    T_Kid_Array ids;
    m_viewListe->GetSelectItemList(ids);
    auto* profile = server.Get<T_Uc_ALU_ProfileAllg>(T_Uc_ALU_ProfileAllg::StaticClassName());
    if (!profile) return;
    // StarteMassenBearbeitung is given the agent and the kind but no ids, so the selection has to
    // be in the profile model before the run starts.
    profile->GetModel()->SetSelectIDs(ids);
    if (mass->StarteMassenBearbeitung(m_pac, MassenaenderungsArt())) m_viewListe->ListeUpdaten();
}

void Ctrl::OnCmd_StuetzweitenVorbelegen() {
    T_ListView* list = m_viewListe ? m_viewListe->GetListe() : nullptr;
    T_SList<T_ID> ids;
    // Without ids from the selection the method ends before the question is put to the user.
    if (IsInValid() || !list || !m_viewListe->GetIDForSelektItems(ids, *list)) return;
    if (T_MessageBox(L"ALU_QST_STUETZWEITEN_VORBELEGEN", L"ALU_STUETZWEITEN_VORBELEGEN", T_MessageBox::Question,
                     T_MessageBox::YesNo)
            .RunModal() != T_MessageBox::ResYes)
        return;
    // The ids are fixed before the job runs; the loop after it compares against the same profiles
    // even if the selection has changed by then.
    const std::vector<T_ID> profile(ids.begin(), ids.end());
    T_JobResult res;
    // False stands for a failure as well as for a cancel; res.cancelled tells them apart further
    // down.
    const bool fertig = T_BackgroundJobRunner::Run(m_mainUc->StuetzweitenVorbelegenJob(profile), m_mainModel->GetWorkSpace(), &res);
    // The editor must not go on holding variants without the rows just written.
    if (T_Pac_Model_ALU_ProfAllg* profil = ProfilModel())
        for (const T_ID& id : profile)
            if (fertig && profil->GetProfilRecord().GetID() == id) profil->LoadProfilAllg_ByKid(id);
    // Done is said only when it is; a cancel says nothing.
    if (fertig)
        T_MessageBox(L"FRM_AUFTRSTATUS_FERTIG", L"ALU_STUETZWEITEN_VORBELEGEN", T_MessageBox::Information, T_MessageBox::Ok)
            .RunModal();
    else if (!res.cancelled)
        ShowErrors(res.errors, L"ALU_STUETZWEITEN_VORBELEGEN");
}

// These five differ only in the command id they pass on; CMD_DATEN_UEBERNEHMEN goes to
// MassenaenderungStarten straight from the switch.
void Ctrl::RabatteErsetzen() { MassenaenderungStarten(CMD_RABATTE); }
void Ctrl::AusfuehrungsgruppenDatenAendern() { MassenaenderungStarten(CMD_AUSFGRUPPEN); }
void Ctrl::FormelDatenAendern() { MassenaenderungStarten(CMD_FORMELN); }
void Ctrl::OnCmd_ProfilpreisdatenUebernehmen() { MassenaenderungStarten(CMD_PREISDATEN); }
void Ctrl::OnCmd_ProfilpreiseUmrechnen() { MassenaenderungStarten(CMD_PREISE_UMRECHNEN); }

void Ctrl::Anlegen(ALU_ProfilDialoge::Art art, const wchar_t* runModeKey) {
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(art);
    // Not every kind need have a creation dialog; without one nothing happens.
    if (!dialog) return;
    T_LStringW neu;
    bool ok = dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(runModeKey), m_pac, neu);
    // A row is appended only when the dialog was confirmed and also gave back a short name.
    if (ok && !neu.empty()) m_viewListe->AnListeAnhaengen(neu);
}

void Ctrl::ProfilLoeschen() {
    if (IsInValid() || !m_viewListe->GetListe()) return;
    Loeschen(*m_viewListe, *m_viewListe->GetListe());
}

void Ctrl::ProfileBearbeiten() {
    if (IsInValid()) return;
    // The detail page asks for the profile when it comes to the front; asked here as well, every
    // open would load it twice. Only a page in front already is asked here.
    int vorher = m_oeffnungen;
    // If this message brings the detail page to the front, the page's request comes back through
    // Update and raises m_oeffnungen. Say it was 4: at 5 the profile has been opened and the next
    // line stays silent, at 4 the page was in front already and must be asked here.
    m_mainModel->SetChanged(new IMvcMsg(L"176"));
    // IsInValid is tested again because receivers of the first message may have torn the
    // controller down.
    if (m_oeffnungen == vorher && !IsInValid()) m_mainModel->SetChanged(new IMvcMsg(m_codes.bearbeiten));
}

void Ctrl::ProfileBearbeitenAktualisieren() {
    if (IsInValid() || !m_viewListe->GetListe()) return;
    // Counted before the name is looked for, so a request that finds no profile still counts as
    // answered and ProfileBearbeiten does not repeat it.
    ++m_oeffnungen;
    T_LStringW kurzbez = KurzbezZumOeffnen(*m_viewListe->GetListe());
    // No profile to open: message 520 goes out in place of the one that hands a profile to the
    // editor.
    if (kurzbez.empty()) {
        m_mainModel->SetChanged(new IMvcMsg(L"520"));
        return;
    }
    // The name is put into the settings and the use case before the profile model sends its
    // message, so a receiver can already read it from either.
    T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung(kurzbez);
    m_mainUc->SetzeKurzbezProfil(kurzbez);
    if (T_Pac_Model_ALU_ProfAllg* profile = ProfilModel()) profile->SetChanged(new IMvcMsg(m_codes.profil));
}

bool Ctrl::OnCmd_GenerateReport(bool& changed) {
    changed = true;
    return m_viewListe && m_viewListe->ContentToReport();
}

// ---- view

View::T_ALU_ProfilListeView(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base, const wchar_t* layoutKey,
                            bool mitLaenge)
    : T_ALU_ListenViewBasis(pac, model, base, model), m_mainModel(model), m_layoutKey(layoutKey), m_mitLaenge(mitLaenge) {}

// The base Create runs only once the panel is loaded; a missing base widget or a failed load ends
// in false without it.
bool View::PanelLaden(const wchar_t* panel) {
    if (!m_base || !LoadPanel(panel)) return false;
    return T_ALU_ViewBasis::Create();
}

void View::KnoepfeBinden(const std::vector<std::pair<int, int>>& knoepfe) {
    // The pair is the button's widget id first, then the command it sends.
    for (const auto& [button, command] : knoepfe)
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

bool View::ListeUebernehmen(int id) {
    // Until a panel's list has been taken here m_liste is null, and filling, layout, focus and
    // selection methods return without doing anything.
    m_liste = Get<T_ListView>(id);
    if (m_liste) m_liste->SetMultiSelect(true);
    return m_liste != nullptr;
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
}

void View::OnListviewDblClicked(T_Event& e) {
    if (e.key != EVC_LIST_DBLCLICK || !m_liste) return;
    // The double click is used up even when it hits no row, for example below the last one; only
    // the command is withheld then.
    e.SetProcessed();
    if (e.row >= 0 && e.row < m_liste->GetRowCount()) T_TSTCommandFactory::SendCommand(CMD_BEARBEITEN);
}

void View::InitEnumData() {
    if (!m_liste) return;
    // The short name must stay column 0: LoadUserData sorts by it and GibKurzbezFirstItem reads
    // it. The length column is appended last, so the first three keep their indexes in lists with
    // and without it.
    std::vector<T_ListView::Column> cols{
        {Text(L"TST_Kurzbezeichnung"), 150}, {Text(L"TST_Bezeichnung"), 150}, {Text(L"TST_Aktiv"), 150}};
    if (m_mitLaenge) cols.push_back({Text(L"TST_LAENGE"), 150, true, true});
    m_liste->SetColumns(std::move(cols));
}

void View::SaveUserData() {
    if (m_liste) SaveListLayout(m_layoutKey, *m_liste);
}

void View::LoadUserData() {
    // Sorted only when a stored layout was found; otherwise the rows keep the order in which they
    // were filled.
    if (m_liste && LoadListLayout(m_layoutKey, *m_liste)) m_liste->SortByColumn(0, true);
}

void View::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void View::ListeFuellen() {
    if (IsInValid() || !m_liste) return;
    // m_stand and m_lang are members because they must outlive the call: what one filling leaves
    // in them is there for the next.
    Fuellen(*this, *m_liste, *m_mainModel, m_profilArt, m_mitLaenge, m_stand, m_lang);
}

void View::ListeUpdaten() {
    if (IsInValid() || !m_liste) return;
    Aktualisieren(*m_liste, *m_mainModel, m_profilArt, m_mitLaenge);
}

// Adds to ids without clearing it and leaves out rows with no valid id. True means that there is a
// list, not that something is selected.
bool View::GetSelectItemList(T_Kid_Array& ids) const {
    if (!m_liste) return false;
    for (int row : m_liste->GetSelection())
        if (m_liste->GetRow(row).data.id.IsValid()) ids.push_back(m_liste->GetRow(row).data.id);
    return true;
}

void View::AnListeAnhaengen(const T_LStringW& kurzbez) {
    if (IsInValid() || !m_liste) return;
    Anhaengen(*this, *m_liste, *m_mainModel, m_profilArt, m_mitLaenge, kurzbez);
}

bool View::GibKurzbezeichnungFuerSelektItem(T_LStringW& kurzbez) const { return m_liste && EineZeile(*m_liste, kurzbez); }

T_LStringW View::GibKurzbezFirstItem() const {
    return m_liste && m_liste->GetRowCount() > 0 ? m_liste->GetRow(0).GetColumnText(0) : T_LStringW();
}

bool View::ContentToReport() const { return Bericht(m_liste); }

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    // With two rows selected eine is false and zeilen is true: edit is off, while delete is on for
    // a user working alone.
    const Lage lage{n == 1, n >= 1, T_TSTUserSettings::GetUserSettings().IsUserExclusiv(), m_profilArt};
    auto set = [&](bool h, bool e) {
        handled = h;
        // A command that is not handled can never be reported as enabled, whatever the case
        // passes.
        enabled = h && e;
    };
    switch (id) {
    case CMD_BEARBEITEN: set(true, lage.eine); break;
    case CMD_LOESCHEN:
    case CMD_DRUCKTEXTE: set(lage.exklusiv, lage.zeilen); break;
    // Kind 0, the value m_profilArt starts with, leaves the command unhandled, as does a bulk
    // change that does not exist for this id.
    case CMD_DATEN_UEBERNEHMEN: set(lage.exklusiv && lage.art != 0 && MassenaenderungVorhanden(id), lage.zeilen); break;
    // Formulas belong to main profiles (kind 1) only.
    case CMD_FORMELN: set(lage.exklusiv && lage.art == 1 && MassenaenderungVorhanden(id), lage.zeilen); break;
    case CMD_BERICHT: set(true, true); break;
    default: {
        auto [h, e] = Befehlszustand(id, lage);
        set(h, e);
    }
    }
}
