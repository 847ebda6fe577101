#include "module/profiles/lists/ListeProfile.h"
#include "module/profiles/ProfileChildren.h"
#include "module/profiles/lists/ProfilListeSupport.h"
#include "module/profiles/lists/ProfileDetail.h"
#include "platform/widgets/Resource.h"

using namespace ALU_ProfilListe;
using Ctrl = T_Pac_Ctrl_ALU_ListeProfile;
using View = T_Pac_View_ALU_ListeProfile;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
}

T_Pac_Basis* ALU_CreateListeProfile(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ListeProfile(runMode, parent); }

// ---- agent

T_Pac_ALU_ListeProfile::T_Pac_ALU_ListeProfile(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    T_Pac_Model_ALU_Pexum* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new View(this, model, GetBaseWidgetForMyView(this));
    if (InstallViewAndCtrl(view, new Ctrl(uc, model, view, this))) view->CreateMenuAndToolBar();
}

bool T_Pac_ALU_ListeProfile::Start() {
    if (m_view) m_view->LoadUserData();
    return T_Pac_Basis::Start();
}

View* T_Pac_ALU_ListeProfile::GetView() const { return dynamic_cast<View*>(m_view.get()); }
Ctrl* T_Pac_ALU_ListeProfile::GetCtrl() const { return dynamic_cast<Ctrl*>(m_ctrl.get()); }

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_ListeProfile(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, View* view, T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_mainUc(uc), m_viewListe(view), m_mainModel(model) {
    if (m_mainModel) m_mainModel->AddObserver(this);
}

Ctrl::~T_Pac_Ctrl_ALU_ListeProfile() { Destroy(); }

void Ctrl::Destroy() {
    if (m_mainModel) m_mainModel->RemoveObserver(this);
    m_mainUc = nullptr;
    m_viewListe = nullptr;
    m_mainModel = nullptr;
}

void Ctrl::Update(T_Observable* source, IMvcMsg* msg) {
    if (!msg || source != m_mainModel || IsInValid()) return;
    if (msg->Find(L"170V")) VerbundkomponenteAnlegen();
    else if (msg->Find(L"170")) NeuesProfilAnlegen();
    else if (msg->Find(L"175")) ProfileBearbeitenAktualisieren();
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_mainModel->RefreshData();
    return true;
}

bool Ctrl::RefreshData() { return !IsInValid() && m_mainModel->ReloadData(); }

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    bool changed = false;
    int art = m_viewListe ? m_viewListe->GetKennungProfilArt() : 0;
    T_ListView* list = m_viewListe ? m_viewListe->GetListe() : nullptr;
    if (IsInValid() || !list) {
        handled = false;
        return;
    }
    switch (id) {
    case CMD_NEU:
    case 50041: NeuesProfilAnlegen(); break;
    case CMD_LOESCHEN:
    case 50040: ProfilLoeschen(); break;
    case CMD_BEARBEITEN:
    case 50042: ProfileBearbeiten(); break;
    case CMD_SPEICHERN_UNTER:
    case 50043: ProfileKopieren(); break;
    case CMD_DATEN_UEBERNEHMEN:
    case CMD_RABATTE:
    case CMD_AUSFGRUPPEN:
    case CMD_FORMELN:
    case CMD_PREISDATEN:
    case CMD_PREISE_UMRECHNEN: Massenaenderung(*m_viewListe, *list, m_pac, id, art); break;
    case CMD_DRUCKTEXTE: DruckTexte(*m_viewListe, *list); break;
    case CMD_BERICHT: OnCmd_GenerateReport(changed); break;
    default: handled = false;
    }
}

void Ctrl::Anlegen(int art, const wchar_t* runModeKey) {
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(static_cast<ALU_ProfilDialoge::Art>(art));
    if (!dialog) return;
    T_LStringW neu;
    bool ok = dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(runModeKey), m_pac, neu);
    if (ok && !neu.empty()) m_viewListe->AnListeAnhaengen(neu);
}

void Ctrl::NeuesProfilAnlegen() {
    if (IsInValid()) return;
    using A = ALU_ProfilDialoge::Art;
    switch (m_viewListe->GetKennungProfilArt()) {
    case 1: Anlegen(static_cast<int>(A::HauptProfil), L"TST_Profil_Anlegen"); break;
    case 2:
    case 3:
    case 8: Anlegen(static_cast<int>(A::GlasDichtProfil), L"TST_Profil_Anlegen"); break;
    case 4: Anlegen(static_cast<int>(A::Profilbaugruppe), L"ALU_PROFILBAUGRUPPE_ANGELEGEN"); break;
    case 6: VerbundkomponenteAnlegen(); break;
    case 7: Anlegen(static_cast<int>(A::Verbinder), L"ALU_VERBINDER_ANLEGEN"); break;
    default: break;
    }
}

void Ctrl::VerbundkomponenteAnlegen() {
    if (IsInValid()) return;
    Anlegen(static_cast<int>(ALU_ProfilDialoge::Art::Verbundkomponente), L"ALU_VERBUNDKOMP_ANLEGEN");
}

void Ctrl::ProfilLoeschen() {
    if (IsInValid() || !m_viewListe->GetListe()) return;
    Loeschen(*m_viewListe, *m_viewListe->GetListe());
}

void Ctrl::ProfileBearbeiten() {
    if (IsInValid()) return;
    m_mainModel->SetChanged(new IMvcMsg(L"175"));
    m_mainModel->SetChanged(new IMvcMsg(L"176"));
}

void Ctrl::ProfileBearbeitenAktualisieren() {
    if (IsInValid() || !m_viewListe->GetListe()) return;
    T_LStringW kurzbez = KurzbezZumOeffnen(*m_viewListe->GetListe());
    if (kurzbez.empty()) {
        m_mainModel->SetChanged(new IMvcMsg(L"520"));
        return;
    }
    T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung(kurzbez);
    m_mainUc->SetzeKurzbezProfil(kurzbez);
    if (T_Pac_Model_ALU_ProfAllg* profile = ProfilModel()) profile->SetChanged(new IMvcMsg(L"PROFIL"));
}

void Ctrl::ProfileKopieren() {
    if (IsInValid() || !m_viewListe->GetListe()) return;
    T_ListView& list = *m_viewListe->GetListe();
    T_LStringW kurzbez;
    if (!EineZeile(list, kurzbez)) return;
    T_SList<T_ID> ids;
    if (!m_viewListe->GetIDForSelektItems(ids, list)) return;
    int art = m_viewListe->GetKennungProfilArt();
    ALU_ProfilDialoge::Anlegen dialog =
        ALU_ProfilDialoge::Dialog(art == 1 ? ALU_ProfilDialoge::Art::HpSpeichernUnter : ALU_ProfilDialoge::Art::SpeichernUnter);
    T_Pac_Model_ALU_ProfAllg* profile = ProfilModel();
    if (!dialog || !profile || !ALU_FrageProfilEditorAenderungen()) return;
    profile->LoadProfilAllg_ByKid(ids.front());
    m_mainUc->SetzeKurzbezProfil(kurzbez);
    T_LStringW neu;
    if (dialog(new T_PacRunAsDlg(L"TST_Profil_Speichern_Unter", L"TST_Profil_Speichern_Unter"), m_pac, neu) && !neu.empty()) {
        m_viewListe->AnListeAnhaengen(neu);
        profile->SetChanged(new IMvcMsg(L"PROFIL"));
    }
}

bool Ctrl::OnCmd_GenerateReport(bool& changed) {
    changed = true;
    return m_viewListe && m_viewListe->ContentToReport();
}

// ---- view

View::T_Pac_View_ALU_ListeProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_mainModel(model) {
    if (m_mainModel) m_mainModel->AddObserver(this);
}

View::~T_Pac_View_ALU_ListeProfile() {
    if (m_mainModel) m_mainModel->RemoveObserver(this);
    if (m_liste) m_liste->Clear();
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_PROFILE_LISTERECHTS")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    const std::pair<int, int> buttons[] = {{ID_BTN_NEU, CMD_NEU}, {ID_BTN_BEARBEITEN, CMD_BEARBEITEN},
                                           {ID_BTN_LOESCHEN, CMD_LOESCHEN}, {ID_BTN_SPEICHERN_UNTER, CMD_SPEICHERN_UNTER},
                                           {ID_BTN_RABATTE, CMD_RABATTE}, {ID_BTN_DATEN, CMD_DATEN_UEBERNEHMEN},
                                           {ID_BTN_DRUCKTEXTE, CMD_DRUCKTEXTE}};
    for (const auto& [button, command] : buttons)
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
    if (T_Widget* w = GetWidget(ID_BTN_UNBENUTZT)) w->SetVisible(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (m_liste) m_liste->SetMultiSelect(true);
    return m_liste != nullptr;
}

void View::CreateMenuAndToolBar() {
    Kontextmenue(m_liste, {{CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_SPEICHERN_UNTER},
                           {CMD_DATEN_UEBERNEHMEN, CMD_AUSFGRUPPEN, CMD_FORMELN, CMD_DRUCKTEXTE, CMD_STUETZWEITEN},
                           {CMD_RABATTE, CMD_PREISDATEN, CMD_PREISE_UMRECHNEN},
                           {CMD_MASSENBEARBEITUNG},
                           {CMD_BERICHT}});
}

void View::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
}

void View::OnListviewDblClicked(T_Event& e) {
    if (e.key != EVC_LIST_DBLCLICK || !m_liste) return;
    e.SetProcessed();
    if (e.row >= 0 && e.row < m_liste->GetRowCount()) T_TSTCommandFactory::SendCommand(CMD_BEARBEITEN);
}

void View::InitEnumData() {
    if (!m_liste) return;
    m_liste->SetColumns({{Text(L"TST_Kurzbezeichnung"), 150},
                         {Text(L"TST_Bezeichnung"), 150},
                         {Text(L"TST_Aktiv"), 150},
                         {Text(L"TST_LAENGE"), 150, true, true}});
}

void View::SaveUserData() {
    if (m_liste) SaveListLayout(L"PROFILE", *m_liste);
}

void View::LoadUserData() {
    if (m_liste && LoadListLayout(L"PROFILE", *m_liste)) m_liste->SortByColumn(0, true);
}

void View::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void View::ZeigeArt(int profilArt, const wchar_t* titelKey) {
    m_profilArt = profilArt;
    if (auto* l = Get<T_Label>(ID_TITEL)) l->SetText(Text(titelKey));
    if (m_liste && m_liste->GetColumns().size() > 3) {
        auto cols = m_liste->GetColumns();
        cols[3].hidden = profilArt != 7;
        m_liste->SetColumns(std::move(cols));
    }
    ListeFuellen();
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_mainModel || !msg) return;
    struct Code { const wchar_t* code; int art; const wchar_t* titel; };
    static const Code codes[] = {
        {L"145", 1, L"TST_InhaltvonHauptprofile"},    {L"150", 2, L"TST_InhaltvonGlasleistenprofile"},
        {L"155", 3, L"TST_InhaltvonDichtungsprofile"}, {L"106", 4, L"ALU_INHALT_PROFILBAUGRUPPE"},
        {L"107", 6, L"ALU_INHALT_VERBUNDKOMPONENTE"},  {L"108", 7, L"ALU_INHALT_VERBINDER"},
        {L"109", 8, L"ALU_INHALT_ROLLPROFILE"},
    };
    for (const Code& c : codes)
        if (msg->Find(c.code)) {
            ZeigeArt(c.art, c.titel);
            return;
        }
}

void View::ListeFuellen() {
    if (IsInValid() || !m_liste) return;
    Fuellen(*this, *m_liste, *m_mainModel, m_profilArt, true);
}

void View::ListeUpdaten() {
    if (IsInValid() || !m_liste) return;
    Aktualisieren(*m_liste, *m_mainModel, m_profilArt, true);
}

void View::AnListeAnhaengen(const T_LStringW& kurzbez) {
    if (IsInValid() || !m_liste) return;
    Anhaengen(*this, *m_liste, *m_mainModel, m_profilArt, true, kurzbez);
}

bool View::GibKurzbezeichnungFuerSelektItem(T_LStringW& kurzbez) const { return m_liste && EineZeile(*m_liste, kurzbez); }

T_LStringW View::GibKurzbezFirstItem() const {
    return m_liste && m_liste->GetRowCount() > 0 ? m_liste->GetRow(0).Text(0) : T_LStringW();
}

bool View::ContentToReport() const { return Bericht(m_liste); }

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    size_t n = m_liste ? m_liste->GetSelection().size() : 0;
    bool eine = n == 1, zeilen = n >= 1;
    bool exklusiv = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    int art = m_profilArt;
    auto set = [&](bool h, bool e) {
        handled = h;
        enabled = h && e;
    };
    switch (id) {
    case CMD_BEARBEITEN: set(true, eine); break;
    case CMD_SPEICHERN_UNTER:
        set(exklusiv && ALU_ProfilDialoge::Dialog(art == 1 ? ALU_ProfilDialoge::Art::HpSpeichernUnter
                                                           : ALU_ProfilDialoge::Art::SpeichernUnter),
            eine);
        break;
    case CMD_LOESCHEN:
    case CMD_DRUCKTEXTE: set(exklusiv, zeilen); break;
    case CMD_DATEN_UEBERNEHMEN: set(exklusiv && art != 0 && MassenaenderungVorhanden(id), zeilen); break;
    case CMD_RABATTE:
    case CMD_PREISDATEN:
    case CMD_PREISE_UMRECHNEN: set(exklusiv && art != 4 && MassenaenderungVorhanden(id), zeilen); break;
    case CMD_AUSFGRUPPEN: set(exklusiv && MassenaenderungVorhanden(id), zeilen && art != 4); break;
    case CMD_FORMELN: set(exklusiv && art == 1 && MassenaenderungVorhanden(id), zeilen); break;
    // The support-distance presets belong to the variants' grids, which are not built yet.
    case CMD_STUETZWEITEN: break;
    case CMD_MASSENBEARBEITUNG: set(exklusiv && art != 4 && art != 6 && MassenbearbeitungVorhanden(), zeilen); break;
    case CMD_BERICHT: set(true, true); break;
    default: break;
    }
}
