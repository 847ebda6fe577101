/*
 * Shows the additional profiles, a list whose kind is fixed at 5, and starts the dialogs that
 * create or copy them. The view refills the list when the main model reports code 165; the
 * controller answers the creation message and commands with one dialog for profiles and another
 * for articles. Once the agent has installed both, it has the view bind its buttons and then build
 * its context menu.
 */
#include "module/profiles/lists/ListeZusatzProfile.h"
#include "module/profiles/ProfileChildren.h"
#include "module/profiles/lists/ProfilListeSupport.h"
#include "platform/widgets/Resource.h"

using namespace ALU_ProfilListe;
using Ctrl = T_Pac_Ctrl_ALU_ListeZusatzProfile;
using View = T_Pac_View_ALU_ListeZusatzProfile;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
// The kind that the profile list leaves out: its codes lead to 1 to 4 and 6 to 8, so the two lists
// do not show the same rows.
constexpr int kZusatzprofil = 5;
}

T_Pac_Basis* ALU_CreateListeZusatzProfile(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeZusatzProfile(runMode, parent);
}

// ---- agent

T_Pac_ALU_ListeZusatzProfile::T_Pac_ALU_ListeZusatzProfile(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_ProfilListePac(runMode, parent) {
    // Both calls work on widgets of the installed view, so they are skipped when the installation
    // returns none.
    if (View* view = InstalliereListe<View, Ctrl>()) {
        view->CreatePacCommands();
        view->CreateMenuAndToolBar();
    }
}

View* T_Pac_ALU_ListeZusatzProfile::GetView() const { return dynamic_cast<View*>(m_view.get()); }
Ctrl* T_Pac_ALU_ListeZusatzProfile::GetCtrl() const { return dynamic_cast<Ctrl*>(m_ctrl.get()); }

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_ListeZusatzProfile(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, View* view, T_Pac_Basis* pac)
    : T_ALU_ProfilListeCtrl(uc, model, view, pac, {L"175Z", L"PROFILZUS", [](int k) { return k == 47; }}) {}

bool Ctrl::AnlegenNachricht(const IMvcMsg& msg) {
    if (!msg.Find(L"170Z")) return false;
    ProfilAnlegen();
    return true;
}

bool Ctrl::AnlegenBefehl(int id) {
    switch (id) {
    // Three ids lead to the same profile dialog: the button's command, the menu's own command and
    // 50041. Articles have a single id, and any other id is reported as not taken.
    case CMD_NEU:
    case CMD_ZUSATZPROFIL_NEU:
    case 50041: ProfilAnlegen(); return true;
    case CMD_ZUSATZARTIKEL_NEU: ProfilArtikelAnlegen(); return true;
    default: return false;
    }
}

// Fixed, where the profile list asks its view: the answer is 5 even before the first code 165 has
// arrived.
int Ctrl::MassenaenderungsArt() const { return kZusatzprofil; }

void Ctrl::ProfilAnlegen() {
    if (!IsInValid()) Anlegen(ALU_ProfilDialoge::Art::GlasDichtProfil, L"TST_Profil_Anlegen");
}

// Differs from ProfilAnlegen only in the dialog chosen; the title key is the same.
void Ctrl::ProfilArtikelAnlegen() {
    if (!IsInValid()) Anlegen(ALU_ProfilDialoge::Art::ZusatzArtikel, L"TST_Profil_Anlegen");
}

void Ctrl::ProfileKopieren() {
    if (IsInValid() || !m_viewListe->GetListe()) return;
    T_LStringW kurzbez;
    // Goes on only with exactly one selected row, whose short name is read from column 0; none or
    // several end the copy silently.
    if (!EineZeile(*m_viewListe->GetListe(), kurzbez)) return;
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter);
    T_Pac_Model_ALU_ProfAllg* profile = ProfilModel();
    if (!dialog || !profile) return;
    // The notice below carries just a code and no profile, so the short name has to be set before
    // it is sent.
    m_mainUc->SetzeKurzbezProfil(kurzbez);
    // The explorer list loads the chosen profile, which the dialog then copies.
    profile->SetChanged(new IMvcMsg(L"PROFILZUS"));
    T_LStringW neu;
    if (dialog(new T_PacRunAsDlg(L"TST_Profil_Speichern_Unter", L"TST_Profil_Speichern_Unter"), m_pac, neu) && !neu.empty())
        m_viewListe->AnListeAnhaengen(neu);
}

// ---- view

View::T_Pac_View_ALU_ListeZusatzProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
    : T_ALU_ProfilListeView(pac, model, base, L"ZUSATZPROFILE", false) {}

bool View::Create() {
    if (!PanelLaden(L"ALU_ZUSATZPROF_LISTERECHTS")) return false;
    if (auto* l = Get<T_Label>(ID_TITEL)) l->SetText(Text(L"TST_InhaltvonZusatzprofile"));
    return ListeUebernehmen(ID_LISTE);
}

void View::CreatePacCommands() {
    // Button 9 takes the print texts: of its two bindings the last holds.
    KnoepfeBinden({{ID_BTN_BEARBEITEN, CMD_BEARBEITEN}, {ID_BTN_LOESCHEN, CMD_LOESCHEN},
                   {ID_BTN_SPEICHERN_UNTER, CMD_SPEICHERN_UNTER}, {ID_BTN_RABATTE, CMD_RABATTE},
                   {ID_BTN_DRUCKTEXTE, CMD_DATEN_UEBERNEHMEN}, {ID_BTN_DATEN, CMD_DATEN_UEBERNEHMEN},
                   {ID_BTN_DRUCKTEXTE, CMD_DRUCKTEXTE}});
    // The new button gets a default command, CMD_NEU, and a menu of its own. If the menu resource
    // does not load, the button keeps the command alone and the empty menu is freed with its
    // pointer.
    if (auto* neu = Get<T_PushButton>(ID_BTN_NEU)) {
        T_TSTCommandFactory::CreatePushButtonCommand(neu, CMD_NEU, false);
        auto menu = std::make_unique<T_PopupMenu>();
        if (TGetResource().LoadMenu(L"ALU_ZUSATZPROFIL", *menu)) neu->SetContextMenu(std::move(menu));
    }
}

void View::CreateMenuAndToolBar() {
    Kontextmenue(m_liste, {{CMD_ZUSATZPROFIL_NEU, CMD_ZUSATZARTIKEL_NEU, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_SPEICHERN_UNTER},
                           {CMD_AUSFGRUPPEN, CMD_FORMELN, CMD_DATEN_UEBERNEHMEN, CMD_DRUCKTEXTE},
                           {CMD_RABATTE, CMD_PREISDATEN, CMD_PREISE_UMRECHNEN},
                           {CMD_MASSENBEARBEITUNG},
                           {CMD_BERICHT}});
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    // Any other source, a null message or a message without code 165 leaves the list untouched.
    if (source != m_mainModel || !msg || !msg->Find(L"165")) return;
    m_profilArt = kZusatzprofil;
    ListeFuellen();
}

std::pair<bool, bool> View::Befehlszustand(int id, const Lage& lage) const {
    const auto [eine, zeilen, exklusiv, art] = lage;
    switch (id) {
    case CMD_SPEICHERN_UNTER: return {exklusiv && ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter), eine};
    case CMD_RABATTE:
    case CMD_PREISDATEN:
    case CMD_PREISE_UMRECHNEN: return {exklusiv && MassenaenderungVorhanden(id), zeilen};
    // The kind becomes 5 with the first code 165. While it is 0, this command and the mass edit
    // below yield false in the first value, whatever is selected.
    case CMD_AUSFGRUPPEN: return {exklusiv && art != 0 && MassenaenderungVorhanden(id), zeilen};
    case CMD_MASSENBEARBEITUNG: return {exklusiv && art == kZusatzprofil && MassenbearbeitungVorhanden(), zeilen};
    // For the two creation commands the first value is always true and the check for the dialog
    // moves to the second; no selected row is needed, since nothing existing is worked on.
    case CMD_ZUSATZPROFIL_NEU: return {true, exklusiv && ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::GlasDichtProfil)};
    case CMD_ZUSATZARTIKEL_NEU: return {true, exklusiv && ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::ZusatzArtikel)};
    default: return {false, false};
    }
}
