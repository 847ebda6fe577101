/*
 * Shows the profiles of one kind at a time and routes creating and copying to the matching
 * dialogs. A message from the main model carries a code, which the view's Update turns into a kind
 * and a title; ZeigeArt stores the kind and refills the list. The controller asks the view for
 * that kind when a command arrives, so the view holds the state both depend on. The agent installs
 * the pair first and then has the view build its context menu.
 */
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

T_Pac_ALU_ListeProfile::T_Pac_ALU_ListeProfile(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_ProfilListePac(runMode, parent) {
    if (View* view = InstalliereListe<View, Ctrl>()) view->CreateMenuAndToolBar();
}

View* T_Pac_ALU_ListeProfile::GetView() const { return dynamic_cast<View*>(m_view.get()); }
Ctrl* T_Pac_ALU_ListeProfile::GetCtrl() const { return dynamic_cast<Ctrl*>(m_ctrl.get()); }

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_ListeProfile(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* model, View* view, T_Pac_Basis* pac)
    : T_ALU_ProfilListeCtrl(uc, model, view, pac, {L"175", L"PROFIL", [](int k) { return k >= 43 && k <= 50 && k != 47; }}) {}

bool Ctrl::AnlegenNachricht(const IMvcMsg& msg) {
    // 170V is looked for first: a message in which both codes were found creates a compound
    // component, not a profile of the shown kind.
    if (msg.Find(L"170V")) VerbundkomponenteAnlegen();
    else if (msg.Find(L"170")) NeuesProfilAnlegen();
    else return false;
    return true;
}

bool Ctrl::AnlegenBefehl(int id) {
    // True means the command was taken, not that a profile was created: with a kind that
    // NeuesProfilAnlegen has no case for, it is still true.
    if (id != CMD_NEU && id != 50041) return false;
    NeuesProfilAnlegen();
    return true;
}

int Ctrl::MassenaenderungsArt() const { return m_viewListe ? m_viewListe->GetKennungProfilArt() : 0; }

void Ctrl::NeuesProfilAnlegen() {
    if (IsInValid()) return;
    using A = ALU_ProfilDialoge::Art;
    switch (m_viewListe->GetKennungProfilArt()) {
    case 1: HauptProfilAnlegen(); break;
    // Kinds 2, 3 and 8 share one dialog; 8 is what Update sets for code 109. Kinds without a case,
    // such as 0 or 5, create nothing.
    case 2:
    case 3:
    case 8: Anlegen(A::GlasDichtProfil, L"TST_Profil_Anlegen"); break;
    case 4: ProfilbaugruppeAnlegen(); break;
    case 6: VerbundkomponenteAnlegen(); break;
    case 7: VerbinderprofilAnlegen(); break;
    default: break;
    }
}

void Ctrl::HauptProfilAnlegen() {
    if (!IsInValid()) Anlegen(ALU_ProfilDialoge::Art::HauptProfil, L"TST_Profil_Anlegen");
}

void Ctrl::ProfilbaugruppeAnlegen() {
    if (!IsInValid()) Anlegen(ALU_ProfilDialoge::Art::Profilbaugruppe, L"ALU_PROFILBAUGRUPPE_ANGELEGEN");
}

void Ctrl::VerbinderprofilAnlegen() {
    if (!IsInValid()) Anlegen(ALU_ProfilDialoge::Art::Verbinder, L"ALU_VERBINDER_ANLEGEN");
}

void Ctrl::VerbundkomponenteAnlegen() {
    if (IsInValid()) return;
    Anlegen(ALU_ProfilDialoge::Art::Verbundkomponente, L"ALU_VERBUNDKOMP_ANLEGEN");
}

void Ctrl::ProfileKopieren() {
    if (IsInValid() || !m_viewListe->GetListe()) return;
    T_ListView& list = *m_viewListe->GetListe();
    T_LStringW kurzbez;
    // Exactly one row must be selected: with none or several the copy ends here without a message.
    // So ids.front() below is that row.
    if (!EineZeile(list, kurzbez)) return;
    T_SList<T_ID> ids;
    if (!m_viewListe->GetIDForSelektItems(ids, list)) return;
    int art = m_viewListe->GetKennungProfilArt();
    ALU_ProfilDialoge::Anlegen dialog =
        ALU_ProfilDialoge::Dialog(art == 1 ? ALU_ProfilDialoge::Art::HpSpeichernUnter : ALU_ProfilDialoge::Art::SpeichernUnter);
    T_Pac_Model_ALU_ProfAllg* profile = ProfilModel();
    // The question stands last in the condition, so the user is asked about open editor changes
    // only when dialog and model exist. It must precede the load, which brings another record into
    // the shared model.
    if (!dialog || !profile || !ALU_FrageProfilEditorAenderungen()) return;
    profile->LoadProfilAllg_ByKid(ids.front());
    m_mainUc->SetzeKurzbezProfil(kurzbez);
    T_LStringW neu;
    if (dialog(new T_PacRunAsDlg(L"TST_Profil_Speichern_Unter", L"TST_Profil_Speichern_Unter"), m_pac, neu) && !neu.empty()) {
        m_viewListe->AnListeAnhaengen(neu);
        profile->SetChanged(new IMvcMsg(L"PROFIL"));
    }
}

// ---- view

View::T_Pac_View_ALU_ListeProfile(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base)
    : T_ALU_ProfilListeView(pac, model, base, L"PROFILE", true) {}

bool View::Create() {
    if (!PanelLaden(L"ALU_PROFILE_LISTERECHTS")) return false;
    KnoepfeBinden({{ID_BTN_NEU, CMD_NEU}, {ID_BTN_BEARBEITEN, CMD_BEARBEITEN},
                   {ID_BTN_LOESCHEN, CMD_LOESCHEN}, {ID_BTN_SPEICHERN_UNTER, CMD_SPEICHERN_UNTER},
                   {ID_BTN_RABATTE, CMD_RABATTE}, {ID_BTN_DATEN, CMD_DATEN_UEBERNEHMEN},
                   {ID_BTN_DRUCKTEXTE, CMD_DRUCKTEXTE}});
    if (T_Widget* w = GetWidget(ID_BTN_UNBENUTZT)) w->SetVisible(false);
    return ListeUebernehmen(ID_LISTE);
}

void View::CreateMenuAndToolBar() {
    // Each inner list becomes one menu group, with a separator before every group but the first:
    // five groups, 14 commands, four separators.
    Kontextmenue(m_liste, {{CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_SPEICHERN_UNTER},
                           {CMD_DATEN_UEBERNEHMEN, CMD_AUSFGRUPPEN, CMD_FORMELN, CMD_DRUCKTEXTE, CMD_STUETZWEITEN},
                           {CMD_RABATTE, CMD_PREISDATEN, CMD_PREISE_UMRECHNEN},
                           {CMD_MASSENBEARBEITUNG},
                           {CMD_BERICHT}});
}

void View::ZeigeArt(int profilArt, const wchar_t* titelKey) {
    // ListeFuellen takes no kind as an argument, so it is stored before the refill.
    m_profilArt = profilArt;
    if (auto* l = Get<T_Label>(ID_TITEL)) l->SetText(Text(titelKey));
    // Column 3 is the length, which is read from the model only for connectors: hidden is false
    // for kind 7 and true for kind 1. A list of three columns or fewer keeps its columns as they
    // are.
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
    // The first code found ends the search: 106 gives kind 4 and the assembly title. A message
    // with none of these codes leaves the shown kind and rows alone.
    for (const Code& c : codes)
        if (msg->Find(c.code)) {
            ZeigeArt(c.art, c.titel);
            return;
        }
}

// The pair keeps two conditions apart, and kind 4 is excluded in different halves: with zeilen
// true, CMD_RABATTE yields {false, true}, while CMD_AUSFGRUPPEN yields false in the second value.
// Commands without a case yield false twice.
std::pair<bool, bool> View::Befehlszustand(int id, const Lage& lage) const {
    const auto [eine, zeilen, exklusiv, art] = lage;
    switch (id) {
    case CMD_SPEICHERN_UNTER:
        // The same choice by kind as in ProfileKopieren; the two must stay in step, or the state
        // would be judged by a dialog the copy does not open.
        return {exklusiv && ALU_ProfilDialoge::Dialog(art == 1 ? ALU_ProfilDialoge::Art::HpSpeichernUnter
                                                               : ALU_ProfilDialoge::Art::SpeichernUnter),
                eine};
    case CMD_RABATTE:
    case CMD_PREISDATEN:
    case CMD_PREISE_UMRECHNEN: return {exklusiv && art != 4 && MassenaenderungVorhanden(id), zeilen};
    case CMD_AUSFGRUPPEN: return {exklusiv && MassenaenderungVorhanden(id), zeilen && art != 4};
    case CMD_STUETZWEITEN: return {exklusiv && art == 1, zeilen};
    case CMD_MASSENBEARBEITUNG: return {exklusiv && art != 4 && art != 6 && MassenbearbeitungVorhanden(), zeilen};
    default: break;
    }
    return {false, false};
}
