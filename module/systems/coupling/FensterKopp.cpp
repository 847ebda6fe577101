/*
 * Runs the editor, the explorer and the dialogs for window coupling systems. The editor's tabs
 * work on one model reached through the use case: their views copy between widgets and model, and
 * their controllers validate, save or restore. Messages on the model keep the tabs in step: 222
 * announces a loaded system, 222TAB a tab change, 221SAVE asks for a save-as. The coupling rows
 * come from a 3D template, which is merged into the rows held so that values set by hand survive.
 * Row dialogs write straight into the model's records, so the change tracking must take its
 * snapshot before they start.
 */
#include "module/systems/coupling/FensterKopp.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/choosers/SplitKurzChooser.h"
#include "module/formulas/FormelKlassen.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/business/choosers/KurzbChooser.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/Settings.h"
#include "platform/framework/UseCase.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>
#include <set>
#include <unordered_map>

using M = T_Pac_Model_ALU_FensterKopp;
using RR = T_Velmar_KoppTab_Rahmen;
using KR = T_Velmar_KoppTab_Kopplung;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
using ALU_SystemArt::Neu;
bool Intern() { return TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
void Hinweis(const wchar_t* text, const wchar_t* caption) { T_MessageBox(text, caption, T_MessageBox::Information, T_MessageBox::Ok).RunModal(); }
T_LStringW JaNein(int v) { return Text(v ? L"TST_JA" : L"TST_NEIN"); }
}  // namespace

namespace ALU_Kopp {
T_Uc_ALU_FensterKopp* UseCase() { return TGetUcServer().Get<T_Uc_ALU_FensterKopp>(); }
// A missing use case is passed on as a null model, which callers can test with a single check.
M* Modell() {
    T_Uc_ALU_FensterKopp* uc = UseCase();
    return uc ? uc->GetModel() : nullptr;
}

// Offers the activation dialog after a system was created or copied. It does nothing unless
// construction safety is on, the shared model knows the new system's ID and it reports outer-frame
// series. The ID matters because SerBldZulKoppSystemUpdaten later links the chosen targets to
// exactly that ID.
void Aktivieren(T_Pac_Basis* parent) {
    M* m = Modell();
    if (!m || !US().IsKonstruktionsicherheit() || m->GibNeueSystemID().IsNull() || !m->IsSerieBldvorhanden()) return;
    T_Pac_ALU_FennKoppAktivieren dlg(US().GetDlgRunMode(L"TST_Fensterkopplung_aktivieren"), parent);
    dlg.Start();
}

T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe) {
    const T_LStringW neu = ALU_SystemArt::Angelegt<T_Pac_ALU_FensterKoppAnlegen>(runMode, parent, gruppe);
    // An empty name means that no system came out of the dialog, so there is nothing to activate.
    if (!neu.empty()) Aktivieren(parent);
    return neu;
}

T_LStringW Kopieren(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    const T_LStringW neu = ALU_SystemArt::Kopiert<T_Pac_ALU_FensterKoppSaveAs>(runMode, parent);
    if (!neu.empty()) Aktivieren(parent);
    return neu;
}

void Uebernehmen(T_Pac_Basis* parent, const T_SList<T_ID>& ziele) {
    // Without targets the dialog is not opened at all.
    if (ziele.empty()) return;
    T_Pac_ALU_KoppUebernehmen dlg(new T_PacRunAsDlg(L"TST_DATENUEBERNEHMEN", L"TST_SYSTEMDATENUEBERNEHMEN"), parent, ziele);
    dlg.Start();
}

// Brings the model's call into the form AktivierenArt needs, a function of model and targets, by
// adding the new system's ID as the coupling to enter.
bool SerBldZulKoppSystemUpdaten(M& m, const std::vector<T_ID>& ziele) { return m.SerBldZulKoppUpdaten(ziele, m.GibNeueSystemID()); }

// Knows the values 1 and 2, the ones SetzeRahmen gives to the first and second frame row. Other
// values show as an empty cell.
T_LStringW GetTextVerwendung(int verwendung) {
    if (verwendung == 1) return Text(L"TST_Rahmenlinksoben");
    if (verwendung == 2) return Text(L"TST_Rahmenrechtsunten");
    return T_LStringW();
}

T_LStringW GetTextAuswertung(int auswertung) {
    if (auswertung == 1) return Text(L"TST_BLDRausRahmensystem");
    if (auswertung == 2) return Text(L"TST_BLDRausKopplungssystem");
    return T_LStringW();
}

// The decisive flag wins over the variable width: a row with both flags gets filter 19, one with
// only the variable width 20, one with neither 21.
int ProfilFilter(const KR& row) { return row.GetMassgebend() ? 19 : row.GetVarBreite() ? 20 : 21; }
}  // namespace ALU_Kopp

using namespace ALU_Kopp;

// ======== editor frame

const T_ALU_SystemEditorArt& T_Pac_ALU_FensterKopp::Art() {
    // Built once, on the first call, and shared by all later ones. It must therefore hold nothing
    // that depends on a single editor, only keys, IDs and function pointers.
    static const T_ALU_SystemEditorArt art = [] {
        T_ALU_SystemEditorArt a;
        a.container = 8200;
        a.tabs = {
            {1, 8300, L"TST_Allgemein", L"T_Pac_ALU_FensterKoppBearbeiten", &Neu<T_Pac_ALU_FensterKoppBearbeiten>, false},
            {2, 8400, L"TST_Profil", L"T_Pac_ALU_FensterKoppZulProf", &Neu<T_Pac_ALU_FensterKoppZulProf>, true},
            {3, 8500, L"TST_Tabelle", L"T_Pac_ALU_FensterKoppTabelle", &Neu<T_Pac_ALU_FensterKoppTabelle>, false},
            {4, 8550, L"TST_Zusatzprofile", L"T_Pac_ALU_FenKoppZusatzProf", &Neu<T_Pac_ALU_FenKoppZusatzProf>, false},
        };
        a.erzeugung = {1, 3, 2, 4};
        a.oeffnen = L"223T";
        a.speichernUnter = L"221SAVE";
        a.tabWechsel = L"222TAB";
        a.neu = L"203";
        a.kopfNeu = L"221KOPF";
        ALU_SystemArt::Kopf<&Modell, &M::GibAktuelleKurzbezeichnung, &M::GibAktuelleLangbezeichnung, &Kopieren>(a);
        return a;
    }();
    return art;
}

// ======== explorer

const T_ALU_SystemExplorerArt& T_Pac_ALU_FensterKoppDetail::Art() {
    static const T_ALU_SystemExplorerArt art = [] {
        T_ALU_SystemExplorerArt a;
        a.fuellen = L"221";
        a.anhaengen = L"203";
        a.geoeffnet = {L"222", L"223T"};
        a.speichernUnter = L"221SAVE";
        a.titel = L"TST_Kopplungssysteme_Fenster";
        a.anlegenKey = L"TST_FensterKopplungssystem_anlegen";
        // The shared helper runs first; the two callbacks assigned below then stand, whatever it
        // has put in their place.
        ALU_SystemArt::Explorer<&UseCase, &Modell, &M::GibListeFensterKoppSystem, &M::GibIDSystemAllg, &M::LoadFensterKoppSysAllg, &Anlegen>(a);
        // The opened system's short name is also the user's current one.
        a.laden = [](const T_LStringW& k) {
            if (!UseCase()) return;
            US().SetzeAktuelleKurzbezeichnung(k);
            // The name has to be in the use case before the load, because the load takes no
            // argument that says which system is meant.
            UseCase()->SetzeKurzbezeichnung(k);
            Modell()->LoadFensterKoppSysAllg();
        };
        // Answers false when there is no use case, the same as for a deletion that did not
        // succeed.
        a.loeschen = [](const T_ID& id) { return UseCase() && UseCase()->LoescheSysteme(id); };
        return a;
    }();
    return art;
}

// ======== general tab and create dialog

const T_ALU_AllgTabArt& T_ALU_KoppAllgView::TabArt() {
    static const T_ALU_AllgTabArt art{L"ALU_KOPPLUNGSSYSTEM_ANLEGEN", L"ALU_KOPPLUNGSSYSTEM_ALLGEMEIN", L"DLG_FENSTERKOPPANL", ID_KURZBEZ, ID_BEZEICHNUNG};
    return art;
}

// The import record is put into its start state here, before the create dialog's controller can
// ask it whether a template has been read.
T_ALU_KoppAllgView::T_ALU_KoppAllgView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool anlegen)
    : T_ALU_AllgTabView(pac, model, base, anlegen, TabArt()), m_modell(model) {
    m_vorlage.Init();
}

bool T_ALU_KoppAllgView::Create() {
    if (!LadePanel()) return false;
    if (auto* c = Lage()) {
        c->Clear();
        // The order of the entries is the stored value: 0 any, 1 horizontal, 2 vertical. Refresh
        // and UpdateModelData pass the list position straight through as the model's value, so an
        // entry may not be moved or inserted in between.
        for (const wchar_t* k : {L"TST_beliebig", L"TST_waagerecht", L"TST_senkrecht"}) c->AddEntry(Text(k));
        c->SetCurrent(0);
    }
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    if (m_anlegen) {
        if (auto* c = GetCheckBox(ID_AKTIV)) c->SetChecked(true);
        // State 0 leaves the fields writable and 1 makes them read-only, so a user without
        // exclusive access can see the dialog but not fill it in.
        SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    } else {
        US().RegisterView(this);
    }
    return true;
}

void T_ALU_KoppAllgView::RegisterEvents() {
    // Only the create dialog reacts to the template button. The controller is looked up now, not
    // at the click, so it must be installed before the events are registered; otherwise the click
    // is consumed without effect.
    if (!m_anlegen) return;
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_FensterKoppAnlegen*>(GetCtrl());
    Listen(ID_VORLAGE, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnChoose_3DVorlage();
    });
}

void T_ALU_KoppAllgView::SetChooseButton_Vorlage(const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_VORLAGE)) b->SetText(text);
}

// Shows what the shared model holds: the coupling table's unsaved rows are not read over.
void T_ALU_KoppAllgView::Refresh() {
    // In the create dialog the fields keep what Create preset and what the user typed.
    if (!m_modell || m_anlegen) return;
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(m_modell->GetKurzbezeichnung_Allg());
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(m_modell->GetBezeichnung_Allg());
    if (auto* c = GetCheckBox(ID_AKTIV)) c->SetChecked(m_modell->GetAktiv_Allg() == 1);
    if (auto* e = GetEdit(ID_ONLINE)) e->SetText(m_modell->GetOnline_Allg());
    if (auto* c = Lage()) c->SetCurrent(m_modell->GetLage_Allg());
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT)) r->LoadText(m_modell->GetDruckText());
    // Comes last, so that filling the fields above is not taken for an edit by the user.
    SetContentChanged(false);
}

void T_ALU_KoppAllgView::UpdateModelData() {
    if (!m_modell) return;
    // The short name is the key by which systems are looked up, so blanks around it are cut off
    // before it is stored.
    if (auto* e = GetEdit(ID_KURZBEZ)) m_modell->SetKurzbezeichnung_Allg(e->GetText().Trimmed());
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) m_modell->SetBezeichnung_Allg(e->GetText());
    if (auto* c = GetCheckBox(ID_AKTIV)) m_modell->SetAktiv_Allg(c->IsChecked() ? 1 : 0);
    if (auto* e = GetEdit(ID_ONLINE)) m_modell->SetOnline_Allg(e->GetText());
    // With nothing selected the list answers a negative position, and the model then keeps the
    // value it has.
    if (auto* c = Lage(); c && c->GetCurrent() >= 0) m_modell->SetLage_Allg(c->GetCurrent());
    // Only a print text the user changed: a stored one goes back as it is.
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT); r && !m_anlegen && r->TakeChangedText(m_modell->GetDruckTextForChange())) m_modell->SetDruckText();
}

// Applies the access state, 1 being read-only. In the create dialog all fields follow it alike,
// while on the tab the short name and the position have further conditions.
void T_ALU_KoppAllgView::SetPacWidgetAccessState(int state) {
    const bool ro = state == 1;
    for (int id : {ID_BEZEICHNUNG, ID_ONLINE})
        if (auto* e = GetEdit(id)) e->SetReadOnly(ro);
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT); r && !m_anlegen) r->SetReadOnly(ro);
    if (auto* c = GetCheckBox(ID_AKTIV)) c->SetReadOnly(ro);
    if (m_anlegen) {
        if (auto* e = GetEdit(ID_KURZBEZ)) e->SetReadOnly(ro);
        if (auto* c = Lage()) c->SetReadOnly(ro);
        return;
    }
    // Short name (internal version only) and position follow construction safety.
    const bool ks = US().IsKonstruktionsicherheit() && !ro;
    // With construction safety on and state 0, an internal version may edit both fields, any other
    // version only the position. With state 1 both are locked, whatever the other settings say.
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetReadOnly(!(Intern() && ks));
    if (auto* c = Lage()) c->SetReadOnly(!ks);
}

void T_ALU_KoppAllgView::Update(T_Observable* source, IMvcMsg* msg) {
    if (m_anlegen || source != m_modell || !msg) return;
    // A tab change is left out on purpose: refilling then would replace entries not yet written
    // back with the model's older values. A loaded system, or code 206, does refill the fields.
    if (msg->Find(L"222") && !msg->Find(L"222TAB")) Refresh();
    else if (msg->Find(L"206")) Refresh();
}

void T_Pac_Ctrl_ALU_FensterKoppBearbeiten::DispatchCommand(int id, bool& handled, bool) {
    // Save-as is the only command taken here. It is not carried out by the tab but sent to the
    // model's observers as a message, which the editor's description names as its save-as code.
    handled = false;
    if (IsInValid() || id != 1212) return;
    handled = true;
    m_modell->SetChanged(new IMvcMsg(L"221SAVE"));
}

// Saves through the same model call as the table tab. When it fails, the model's errors are shown
// and false is returned, and no header message goes out.
bool T_Pac_Ctrl_ALU_FensterKoppBearbeiten::SaveData() {
    if (IsInValid()) return false;
    if (m_modell->UpdateFensterKoppSysAllg()) {
        // The editor's header shows the names just saved.
        m_modell->SetChanged(new IMvcMsg(L"221KOPF"));
        return true;
    }
    ShowErrors(m_modell->GetErrors(), L"TST_Kopplungssysteme_Fenster");
    return false;
}

// A cancel restores the general data only: the other tabs keep what they changed.
bool T_Pac_Ctrl_ALU_FensterKoppBearbeiten::RejectData() {
    if (IsInValid()) return false;
    m_modell->RestoreAllg();
    m_view->Refresh();
    return true;
}

T_Pac_ALU_FensterKoppAnlegen::T_Pac_ALU_FensterKoppAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe)
    : T_ALU_AnlegenAgent(runMode, parent) {
    T_Uc_ALU_FensterKopp* uc = UseCase();
    if (!uc) return;
    // The group is the dialog's; the shared use case gets it back when the dialog ends without
    // a new system.
    m_gruppeVorher = uc->GibIDProfilgruppe();
    // Runs only after the old group was noted above, because this call is given the new one.
    Oeffne(uc, gruppe);
}

T_Pac_ALU_FensterKoppAnlegen::~T_Pac_ALU_FensterKoppAnlegen() {
    // View and controller go first, while this object is still complete. The controller casts its
    // agent back to this class, which can no longer succeed once the destructor's body has ended.
    InstallViewAndCtrl(nullptr, nullptr);
    // The flag is set by the controller after a successful insert, so a cancelled dialog and a
    // failed save both bring the old group back.
    if (!m_gespeichert)
        if (T_Uc_ALU_FensterKopp* uc = UseCase()) uc->SetzeIDProfilgruppe(m_gruppeVorher);
}

void T_Pac_Ctrl_ALU_FensterKoppAnlegen::OnChoose_3DVorlage() {
    if (IsInValid() || !m_sicht) return;
    // This is the view's own import record, filled in place through the pointer. ValidateData and
    // SaveData read the same record later, so nothing has to be copied over. The button text
    // changes only when a template was really chosen.
    KoppsysImport3D* v = m_sicht->GetKoppsysImport3D();
    v->profilgruppeBez = m_modell->GibAktiveProfilgruppe_Bez();
    if (m_modell->Choose3DVorlage(*v)) m_sicht->SetChooseButton_Vorlage(v->name);
}

bool T_Pac_Ctrl_ALU_FensterKoppAnlegen::ValidateData() {
    if (IsInValid()) return false;
    // The short name is checked before the template, so a name already in use is reported first.
    // The callback lets the shared check ask this model for existing names.
    if (!ALU_PruefeNeueKurzbez(m_modell->GetKurzbezeichnung_Allg(), [this](const T_LStringW& k) { return m_modell->SystemKurzbezVorhanden(k); },
                               L"TST_FensterKopplungssystem_anlegen"))
        return false;
    // No system is created without a template, since InsertSystemAllg is handed this record along
    // with the general data.
    if (!m_sicht->GetKoppsysImport3D()->gelesen) {
        Hinweis(L"ALU_KEINE_VORLAGE", L"TST_FensterKopplungssystem_anlegen");
        return false;
    }
    return true;
}

bool T_Pac_Ctrl_ALU_FensterKoppAnlegen::SaveData() {
    if (IsInValid()) return false;
    if (m_modell->InsertSystemAllg(kArt, T_ID(), T_ID(), *m_sicht->GetKoppsysImport3D())) {
        // Tells the agent that the system exists, so that its destructor leaves the new profile
        // group in the use case.
        if (auto* agent = dynamic_cast<T_Pac_ALU_FensterKoppAnlegen*>(m_pac)) agent->SetzeGespeichert();
        return true;
    }
    ShowErrors(m_modell->GetErrors(), L"TST_FensterKopplungssystem_anlegen");
    return false;
}

// ======== coupling table

T_Pac_View_ALU_FensterKoppTabelle::T_Pac_View_ALU_FensterKoppTabelle(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model) {
    if (m_modell) m_modell->AddObserver(this);
}

T_Pac_View_ALU_FensterKoppTabelle::~T_Pac_View_ALU_FensterKoppTabelle() {
    // The model belongs to the use case and can live longer than this tab; without signing off it
    // would go on sending messages to a destroyed view.
    if (m_modell) m_modell->RemoveObserver(this);
}

bool T_Pac_View_ALU_FensterKoppTabelle::Create() {
    if (!m_base || !LoadPanel(L"ALU_KOPPLUNGSSYSTEM_TABELLE")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    US().RegisterView(this);
    T_ListView* rahmen = Rahmenliste();
    T_ListView* kopp = Kopplungsliste();
    if (!rahmen || !kopp) return false;
    // Cells go to columns by position, so both column lists have to be kept in step with the cells
    // that ListeFuellen_Rahmen and ListeFuellen_Kopplung write.
    rahmen->SetColumns({{Text(L"TST_Verwendung"), 140}, {Text(L"TST_Profil"), 120}, {Text(L"TST_Bezeichnung"), 200},
                        {Text(L"TST_Breite"), 70, true}, {Text(L"TST_Auswertung"), 100}});
    kopp->SetColumns({{Text(L"TST_Profil"), 120}, {Text(L"TST_Bezeichnung"), 200}, {Text(L"TST_Breite"), 70, true},
                      {Text(L"TST_Verbindunglu"), 100}, {Text(L"TST_Verbindungro"), 100}, {Text(L"TST_Lose"), 50},
                      {Text(L"TST_Aktiv"), 50}, {Text(L"TST_MASSGEBLICHES_KOPPLUNGSPROFIL"), 100}, {Text(L"TST_VAR_BREITE"), 100}});
    // The template button starts out read-only. OnEdit_3DVorlage asks for the exclusive right
    // itself as well, so it does not rely on the button's state.
    SetPacWidgetAccessState(1);
    return true;
}

void T_Pac_View_ALU_FensterKoppTabelle::InitEnumData() {
    if (auto* e = GetEdit(ID_BREITE)) {
        // The lower bound is the negated max() because min() of a double is the smallest positive
        // normal value, not the most negative one. With these bounds the size of the width is not
        // limited, negative values included.
        e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()));
        // The width follows the template only.
        e->SetReadOnly(true);
    }
}

void T_Pac_View_ALU_FensterKoppTabelle::CreatePacCommands() {
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_RAHMEN_BEARB), CMD_RAHMEN, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_KOPP_BEARB), CMD_KOPPLUNG, false);
}

void T_Pac_View_ALU_FensterKoppTabelle::CreateMenuAndToolBar() {
    // Each list gets a menu with its one edit command, the same ID that its button and a double
    // click send, so all three ways end in the same dispatch.
    for (auto [liste, befehl] : {std::pair{Rahmenliste(), int(CMD_RAHMEN)}, std::pair{Kopplungsliste(), int(CMD_KOPPLUNG)}}) {
        if (!liste) continue;
        auto menu = std::make_unique<T_PopupMenu>();
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, befehl);
        liste->SetContextMenu(std::move(menu));
    }
}

void T_Pac_View_ALU_FensterKoppTabelle::RegisterEvents() {
    auto dbl = [](int befehl) {
        return [befehl](T_Event& e) {
            // The registration covers the list's notifications in general. Only the double click
            // is taken; the others stay unprocessed for whoever handles them.
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            T_TSTCommandFactory::SendCommand(befehl);
        };
    };
    Listen(Rahmenliste(), EVT_NOTIFY, EVC_LIST, dbl(CMD_RAHMEN));
    Listen(Kopplungsliste(), EVT_NOTIFY, EVC_LIST, dbl(CMD_KOPPLUNG));
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_FensterKoppTabelle*>(GetCtrl());
    Listen(ID_VORLAGE, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnEdit_3DVorlage();
    });
}

void T_Pac_View_ALU_FensterKoppTabelle::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modell) return;
    if (!msg) {
        Redraw(false);
        return;
    }
    // The longer code is tested first, because a search for 222 may also hit 222TAB. A tab change
    // thus redraws without reading the rows again.
    if (msg->Find(L"222TAB")) Redraw(false);
    else if (msg->Find(L"222")) {
        // Has to be set before the redraw, as Refresh returns at once while the flag is false.
        m_neuLaden = true;
        Redraw(false);
    }
}

// Reads the rows only for a newly opened system: a tab change keeps what the lists show.
void T_Pac_View_ALU_FensterKoppTabelle::Refresh() {
    // The flag is cleared only once model and controller are both there, so a call that comes too
    // early does not use up the one load.
    if (!m_modell || !GetCtrl() || !m_neuLaden) return;
    m_neuLaden = false;
    m_blob3D = m_modell->Get3DBlob();
    m_bild = m_modell->GetPictureBlob();
    ZeigeBild();
    ListeFuellen();
    SetContentChanged(false);
}

// Writes the view's own copies of template and picture back. Whoever changes the template must
// therefore also pass it to SetT3TecBlob; otherwise the old copies held here would overwrite the
// model's new ones at this point.
void T_Pac_View_ALU_FensterKoppTabelle::UpdateModelData() {
    if (!m_modell) return;
    m_modell->Set3DBlob(m_blob3D);
    m_modell->SetPictureBlob(m_bild);
}

void T_Pac_View_ALU_FensterKoppTabelle::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    int index = -1;
    switch (id) {
    // Frame editing stays enabled without a selection; TabelleBearbeiten then finds no single row
    // and returns without opening a dialog.
    case CMD_RAHMEN: handled = enabled = true; break;
    case CMD_KOPPLUNG: handled = true; enabled = GibIndexFuerSelektItemKopp(index); break;
    // Edit opens the row of the list the user chose a row in last.
    case CMD_BEARBEITEN:
        handled = true;
        // index only receives the row number here. What counts is the answer whether exactly one
        // row is selected.
        enabled = HasListviewRahmenTheFocus() ? GibIndexFuerSelektItem(index) : GibIndexFuerSelektItemKopp(index);
        break;
    case 1200: handled = true; break;
    // Save as runs the editor's save-as of the system opened, as from the list beside.
    case 1212: handled = true; enabled = US().IsUserExclusiv(); break;
    // Without exclusive access this command is left unhandled, whereas 1212 above is then claimed
    // but disabled.
    case 1206: handled = US().IsUserExclusiv(); enabled = handled; break;
    default: break;
    }
}

void T_Pac_View_ALU_FensterKoppTabelle::SetPacWidgetAccessState(int state) {
    if (auto* b = Get<T_PushButton>(ID_VORLAGE)) b->SetReadOnly(state == 1);
}

void T_Pac_View_ALU_FensterKoppTabelle::SetFocusOnPacWidget() {
    if (auto* l = Rahmenliste()) l->SetFocus();
}

void T_Pac_View_ALU_FensterKoppTabelle::LoadUserData() {
    // The coupling list's layout is loaded only when the frame list had one to load. SaveUserData
    // writes both, so after the first save they come as a pair.
    if (auto* l = Rahmenliste(); l && LoadListLayout(L"ALUSYSKOPPTAB", *l))
        if (auto* k = Kopplungsliste()) LoadListLayout(L"ALUSYSKOPPTABKOPP", *k);
}

void T_Pac_View_ALU_FensterKoppTabelle::SaveUserData() {
    if (auto* l = Rahmenliste()) SaveListLayout(L"ALUSYSKOPPTAB", *l);
    if (auto* k = Kopplungsliste()) SaveListLayout(L"ALUSYSKOPPTABKOPP", *k);
}

void T_Pac_View_ALU_FensterKoppTabelle::ListeFuellen() {
    ListeFuellen_Rahmen();
    ListeFuellen_Kopplung();
}

void T_Pac_View_ALU_FensterKoppTabelle::ListeFuellen_Rahmen() {
    T_ListView* l = Rahmenliste();
    if (!l || !m_modell) return;
    T_ListItemList rows;
    auto& liste = m_modell->GetRahmenliste();
    for (int i = 0; i < liste.Count(); ++i) {
        const RR* r = liste.At(i);
        T_LStringW kurz, bez;
        m_modell->GibBezeichnungenProfileAllg(r->GetProfil(), kurz, bez);
        const T_LStringW breite = r->GetProfil().IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_modell->GibBreiteProfileAllg(r->GetProfil())) : T_LStringW();
        T_ListItem row({GetTextVerwendung(r->GetVerwendung()), kurz, bez, breite, GetTextAuswertung(r->GetAuswertung())});
        // The place in the model's list travels with the row. GibIndexFuerSelektItem returns it,
        // and the controller uses it to fetch the record to edit.
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    l->SetRows(std::move(rows));
}

void T_Pac_View_ALU_FensterKoppTabelle::ListeFuellen_Kopplung() {
    T_ListView* l = Kopplungsliste();
    if (!l || !m_modell) return;
    T_ListItemList rows;
    auto& liste = m_modell->GetKopplungliste();
    for (int i = 0; i < liste.Count(); ++i) {
        const KR* r = liste.At(i);
        T_LStringW kurz, bez;
        m_modell->GibBezeichnungenProfileAllg(r->GetProfil(), kurz, bez);
        // A row without a valid profile shows an empty width, not a formatted zero.
        const T_LStringW breite = r->GetProfil().IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_modell->GibBreiteProfileAllg(r->GetProfil())) : T_LStringW();
        T_ListItem row({kurz, bez, breite, r->GetVerbindungLU(), r->GetVerbindungRO(), JaNein(r->GetLose()), JaNein(r->GetAktiv()),
                        JaNein(r->GetMassgebend()), JaNein(r->GetVarBreite())});
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    l->SetRows(std::move(rows));
    // The overall width is shown together with the coupling rows because a template brings both;
    // it is also written when there are no rows.
    if (auto* e = GetEdit(ID_BREITE)) e->SetText(T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_modell->GetBreite_Allg()));
}

// Takes a snapshot by value of all the tab can change: both row lists, width, picture and
// template. The records are copied, so a row dialog that edits the model in place cannot alter a
// snapshot taken earlier. A new field that should count as a change has to be added here.
T_Pac_View_ALU_FensterKoppTabelle::Tabelle T_Pac_View_ALU_FensterKoppTabelle::Gehalten() const {
    Tabelle t;
    if (!m_modell) return t;
    auto& rahmen = m_modell->GetRahmenliste();
    for (int i = 0; i < rahmen.Count(); ++i) t.rahmen.push_back(*rahmen.At(i));
    auto& kopplung = m_modell->GetKopplungliste();
    for (int i = 0; i < kopplung.Count(); ++i) t.kopplung.push_back(*kopplung.At(i));
    t.breite = m_modell->GetBreite_Allg();
    t.bild = m_bild;
    t.blob3D = m_blob3D;
    return t;
}

// The rows were changed in place (a row dialog, a template): before that, VorAenderung.
void T_Pac_View_ALU_FensterKoppTabelle::UpdateRahmen() {
    ListeFuellen_Rahmen();
    m_gehalten.NachAenderung();
}

void T_Pac_View_ALU_FensterKoppTabelle::UpdateKopplung() {
    ListeFuellen_Kopplung();
    m_gehalten.NachAenderung();
}

// Replaces the coupling rows by the template's slots and keeps hand-set values by 3D code.
// Example: old rows A and B, slots A, A and C. The first A takes the old row A with its key, the
// second A copies its values but gets an empty key, C becomes a new active row, and B is gone.
void T_Pac_View_ALU_FensterKoppTabelle::SetzeKopplungen(const KoppsysImport3D& vorlage) {
    if (!m_modell) return;
    // What the user set by hand on the old rows, by 3D code; of two rows with one code the
    // first counts.
    std::unordered_map<std::string, KR> alt(10);
    // Must precede the first change, which is the width on the next line. The matching
    // NachAenderung comes from UpdateKopplung and UpdateRahmen at the end.
    m_gehalten.VorAenderung();
    m_modell->SetBreite_Allg(vorlage.breite);
    auto& liste = m_modell->GetKopplungliste();
    // emplace does not replace an existing entry, which is why the first of two equal codes
    // counts. The rows are copied into the map and so survive the RemoveAll that follows.
    for (int i = 0; i < liste.Count(); ++i) alt.emplace(liste.At(i)->GetT3Kennung().ToUtf8(), *liste.At(i));
    liste.RemoveAll();
    // A slot of an old row's code takes that row itself (its key stays: a template confirmed
    // as it was writes nothing); the template gives its profile and flags.
    std::set<T_ID> genommen;
    for (const auto& slot : vorlage.slots) {
        // A slot without a profile gives no row; an old row with that slot's code is dropped with
        // it.
        if (slot.profil.empty()) continue;
        KR row;
        // The default for a code not seen before. When an old row is taken over, its own value
        // replaces this one, so a row the user deactivated stays inactive.
        row.SetAktiv(1);
        if (auto it = alt.find(slot.kennung.ToUtf8()); it != alt.end()) {
            // Copies the whole old row, including connections, loose and active. The assignments
            // after this block then overwrite only profile, flags and code, so they must stay
            // behind it.
            row = it->second;
            // insert answers false when the key was already given to an earlier slot. The row then
            // becomes a new one with an empty key, so no two rows share a key.
            if (!genommen.insert(row.GetID()).second) row.SetID(T_ID());
        }
        row.SetProfil(m_modell->GibIDProfileAllg(slot.profil));
        row.SetMassgebend(slot.massgebend ? 1 : 0);
        row.SetVarBreite(slot.varBreite ? 1 : 0);
        row.SetT3Kennung(slot.kennung);
        // With its key: Add would give the old row a new one.
        liste.Append(row);
    }
    UpdateKopplung();
    SetzeRahmen(vorlage);
}

// Puts the template's two frame profiles into the frame rows by position: entry 0 into the first
// row, entry 1 into the second. The rows' evaluation and keys are left as they are, since only
// profile and code are set.
void T_Pac_View_ALU_FensterKoppTabelle::SetzeRahmen(const KoppsysImport3D& vorlage) {
    if (!m_modell) return;
    auto& liste = m_modell->GetRahmenliste();
    for (int i = 0; i < 2; ++i) {
        const auto& entry = vorlage.rahmen[static_cast<size_t>(i)];
        // An entry without a profile leaves the stored row as it is and creates none.
        if (entry.profil.empty()) continue;
        // A system stored without its frame rows gets them here.
        while (liste.Count() <= i) {
            RR neu;
            // The count before the insertion gives the usage. With an empty list and only entry 1
            // filled, the loop runs twice and creates usage 1 and then 2, so the entry lands in
            // the second row.
            neu.SetVerwendung(liste.Count() + 1);
            neu.SetAuswertung(1);
            liste.Add(neu);
        }
        liste.At(i)->SetProfil(m_modell->GibIDProfileAllg(entry.profil));
        liste.At(i)->SetT3Kennung(entry.kennung);
    }
    UpdateRahmen();
}

void T_Pac_View_ALU_FensterKoppTabelle::SetT3TecBlob(const X_Blob& blob3D, const X_Blob& bild) {
    // Both copies are swapped inside one tracked step, so a new template counts as a change of the
    // tab. The model does not get them here.
    m_gehalten.Aendere([&] {
        m_blob3D = blob3D;
        m_bild = bild;
    });
    ZeigeBild();
}

void T_Pac_View_ALU_FensterKoppTabelle::ZeigeBild() { ALU_Profil::ZeigeBildBlob(Get<T_PictureViewer>(ID_BILD), m_bild); }

// Succeeds only for exactly one selected row and otherwise leaves index untouched. The number
// returned is the one stored in the row, not the row's place on the screen.
bool T_Pac_View_ALU_FensterKoppTabelle::GibIndexFuerSelektItem(int& index) const {
    T_ListView* l = Rahmenliste();
    if (!l || l->GetSelection().size() != 1) return false;
    index = l->GetRow(l->GetFirstSelected()).GetIndex();
    return true;
}

bool T_Pac_View_ALU_FensterKoppTabelle::GibIndexFuerSelektItemKopp(int& index) const {
    T_ListView* l = Kopplungsliste();
    if (!l || l->GetSelection().size() != 1) return false;
    index = l->GetRow(l->GetFirstSelected()).GetIndex();
    return true;
}

// Used after the list was refilled, when all rows are new. The row is searched by its stored index
// because that number refers to the model's list and not to the display.
void T_Pac_View_ALU_FensterKoppTabelle::SetzeFokusOnListitemKopp(int& index) {
    T_ListView* l = Kopplungsliste();
    if (!l) return;
    for (int r = 0; r < l->GetRowCount(); ++r)
        if (l->GetRow(r).GetIndex() == index) {
            l->SetSelection({r});
            l->SetFocus();
        }
}

void T_Pac_View_ALU_FensterKoppTabelle::SetzeFokusOnListitem(int& index) {
    T_ListView* l = Rahmenliste();
    if (!l) return;
    for (int r = 0; r < l->GetRowCount(); ++r)
        if (l->GetRow(r).GetIndex() == index) {
            l->SetSelection({r});
            l->SetFocus();
        }
}

// Asks which of the two lists had a row chosen last, not where the keyboard focus is, so the
// answer still holds when a button or menu has taken the focus. Without a frame list it is false,
// and editing goes to the coupling list.
bool T_Pac_View_ALU_FensterKoppTabelle::HasListviewRahmenTheFocus() const {
    return Rahmenliste() && T_ListView::ChosenLast({Rahmenliste(), Kopplungsliste()}) == Rahmenliste();
}

void T_Pac_View_ALU_FensterKoppTabelle::EntferneItem(int index) {
    // Takes the row out of the display only; the model's list is not touched. index is the display
    // row here and is checked against the row count first.
    if (T_ListView* l = Kopplungsliste(); l && index >= 0 && index < l->GetRowCount()) l->RemoveRow(index);
}

int T_Pac_View_ALU_FensterKoppTabelle::GibAnzahlListeKopp() const { return Kopplungsliste() ? Kopplungsliste()->GetRowCount() : 0; }

void T_Pac_Ctrl_ALU_FensterKoppTabelle::DispatchCommand(int id, bool& handled, bool changed) {
    // Assumed to be handled; the default case takes that back for unknown IDs.
    handled = true;
    switch (id) {
    case T_Pac_View_ALU_FensterKoppTabelle::CMD_RAHMEN: TabelleBearbeiten(changed); break;
    case T_Pac_View_ALU_FensterKoppTabelle::CMD_KOPPLUNG: TabelleBearbeitenKopp(changed); break;
    case 1212: m_modell->SetChanged(new IMvcMsg(L"221SAVE")); break;
    // Generic commands are not carried out here but sent on under the table's own IDs. Edit
    // becomes the frame or the coupling command, depending on the list a row was chosen in last.
    case T_ALU_GenericIds::LOESCHEN: T_TSTCommandFactory::SendCommand(1207); break;
    case T_ALU_GenericIds::NEU: T_TSTCommandFactory::SendCommand(1206); break;
    case T_Pac_View_ALU_FensterKoppTabelle::CMD_BEARBEITEN:
    case T_ALU_GenericIds::BEARBEITEN:
        T_TSTCommandFactory::SendCommand(m_sicht->HasListviewRahmenTheFocus() ? T_Pac_View_ALU_FensterKoppTabelle::CMD_RAHMEN
                                                                              : T_Pac_View_ALU_FensterKoppTabelle::CMD_KOPPLUNG);
        break;
    case T_ALU_GenericIds::KOPIEREN: T_TSTCommandFactory::SendCommand(52603); break;
    default: handled = false;
    }
}

bool T_Pac_Ctrl_ALU_FensterKoppTabelle::SaveData() {
    if (IsInValid()) return false;
    if (m_modell->UpdateFensterKoppSysAllg()) {
        // The change mark is cleared only once the model has stored everything. After a failure
        // the tab still counts as changed and can be saved again.
        m_sicht->SetContentChanged(false);
        return true;
    }
    ShowErrors(m_modell->GetErrors(), L"TST_Kopplungssysteme_Fenster");
    return false;
}

// A cancel restores the rows, width, template and picture as read: what a merge or a row
// dialog changed is dropped, the other tabs keep theirs.
bool T_Pac_Ctrl_ALU_FensterKoppTabelle::RejectData() {
    if (IsInValid()) return false;
    // The model is restored first, because the next two calls fill template, picture and lists
    // from it. The change mark is cleared last, since SetT3TecBlob itself counts as a change.
    m_modell->RestoreTabelle();
    m_sicht->SetT3TecBlob(m_modell->Get3DBlob(), m_modell->GetPictureBlob());
    m_sicht->ListeFuellen();
    m_sicht->SetContentChanged(false);
    return true;
}

void T_Pac_Ctrl_ALU_FensterKoppTabelle::TabelleBearbeiten(bool& changed) {
    int index = -1;
    if (IsInValid() || !m_sicht->GibIndexFuerSelektItem(index)) return;
    RR* rec = m_modell->GetRahmenliste().At(index);
    if (!rec) return;
    // The dialog gets a pointer to the model's own record and writes into it, so the snapshot has
    // to be taken before it opens. TabelleBearbeitenKopp follows the same order for the coupling
    // rows.
    m_sicht->m_gehalten.VorAenderung();
    T_Pac_ALU_FensterKopp_RahmenBearb dlg(US().GetDlgRunMode(L"TST_Rahmenprofilebearbeiten"), m_pac, rec);
    if (!dlg.Start()) return;
    changed = true;
    m_sicht->UpdateRahmen();
    // Needed after UpdateRahmen, which replaced all rows and with them the selection.
    m_sicht->SetzeFokusOnListitem(index);
}

void T_Pac_Ctrl_ALU_FensterKoppTabelle::TabelleBearbeitenKopp(bool& changed) {
    int index = -1;
    if (IsInValid() || !m_sicht->GibIndexFuerSelektItemKopp(index)) return;
    KR* rec = m_modell->GetKopplungliste().At(index);
    if (!rec) return;
    m_sicht->m_gehalten.VorAenderung();
    T_Pac_ALU_FensterKopp_KopplungBearb dlg(US().GetDlgRunMode(L"TST_Kopplungsprofilebearbeiten"), m_pac, rec);
    if (!dlg.Start()) return;
    changed = true;
    m_sicht->UpdateKopplung();
    m_sicht->SetzeFokusOnListitemKopp(index);
}

void T_Pac_Ctrl_ALU_FensterKoppTabelle::OnEdit_3DVorlage() {
    if (IsInValid() || !US().IsUserExclusiv()) return;
    // Kept as a copy for the comparison after editing. The working record starts with the same
    // bytes, so equality afterwards means the user confirmed the template without changing it.
    const X_Blob blob = m_modell->Get3DBlob();
    // Without a stored template there is nothing to open; this path edits an existing one and does
    // not choose a new one.
    if (blob.empty()) return;
    KoppsysImport3D arbeit;
    arbeit.Init();
    arbeit.vorlage = blob;
    arbeit.profilgruppeBez = m_modell->GibAktiveProfilgruppe_Bez();
    arbeit.kurzbezeichnung = m_modell->GetKurzbezeichnung_Allg();
    if (!m_modell->Edit3DVorlage(blob, false, arbeit)) return;
    // The template confirmed as stored changes nothing: merged again, it would put its profiles
    // and flags over what the rows hold now.
    if (arbeit.vorlage == blob) return;
    KoppsysImport3D ergebnis;
    ergebnis.Set(arbeit);
    // The snapshot has to show the state before template, picture, width and rows change, so it
    // comes before the first of these calls.
    m_sicht->m_gehalten.VorAenderung();
    m_sicht->SetT3TecBlob(ergebnis.vorlage, ergebnis.bild);
    // View and model both need the new template: the view's copy is what UpdateModelData writes
    // back, and the model's is what the next edit of the template starts from.
    m_modell->Set3DBlob(ergebnis.vorlage);
    m_modell->SetPictureBlob(ergebnis.bild);
    // The merge comes last; it sets the width, rebuilds the coupling rows, updates the frame rows
    // and refreshes both lists.
    m_sicht->SetzeKopplungen(ergebnis);
}

// ======== frame-row dialog

bool T_Pac_View_ALU_FensterKopp_RahmenBearb::Create() {
    if (!m_base || !m_rec || !LoadPanel(L"ALU_KOPPLUNGSRAHMEN_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = GetEdit(ID_PROFIL_BEZ)) e->SetEnabled(false);
    if (auto* e = GetEdit(ID_VERWENDUNG)) e->SetReadOnly(true);
    // The profile is only shown in this dialog. The evaluation is the one field UpdateModelData
    // writes back.
    if (T_Widget* w = GetWidget(ID_PROFIL)) w->SetEnabled(false);
    SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    return true;
}

void T_Pac_View_ALU_FensterKopp_RahmenBearb::Refresh() {
    if (!m_modell || !m_rec || !GetCtrl()) return;
    if (auto* e = GetEdit(ID_VERWENDUNG)) e->SetText(GetTextVerwendung(m_rec->GetVerwendung()));
    T_LStringW kurz, bez;
    m_modell->GibBezeichnungenProfileAllg(m_rec->GetProfil(), kurz, bez);
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    if (auto* e = GetEdit(ID_PROFIL_BEZ)) e->SetText(bez);
    if (auto* c = GetComboBox(ID_AUSWERTUNG)) {
        c->Clear();
        c->AddEntry(T_TSTFormatFactory::GibTextAuswertungFensterKopp(1), 0);
        c->AddEntry(T_TSTFormatFactory::GibTextAuswertungFensterKopp(2), 1);
        // A stored 1 selects the first entry and any other value the second. UpdateModelData turns
        // this round again: position 0 becomes 1, every later position 2.
        c->SetCurrent(m_rec->GetAuswertung() == 1 ? 0 : 1);
    }
    // The state to compare with is taken after the widgets are filled, so the filling itself does
    // not count as a change.
    m_gehalten.Gelesen();
}

void T_Pac_View_ALU_FensterKopp_RahmenBearb::UpdateModelData() {
    if (!m_rec) return;
    if (auto* c = GetComboBox(ID_AUSWERTUNG); c && c->GetCurrent() >= 0) m_rec->SetAuswertung(c->GetCurrent() == 0 ? 1 : 2);
}

void T_Pac_View_ALU_FensterKopp_RahmenBearb::SetPacWidgetAccessState(int state) {
    if (auto* c = GetComboBox(ID_AUSWERTUNG)) c->SetReadOnly(state == 1);
}

void T_Pac_View_ALU_FensterKopp_RahmenBearb::SetFocusOnPacWidget() {
    if (auto* c = GetComboBox(ID_AUSWERTUNG)) c->SetFocus();
}

// The button's text is the source here: the short name it shows is looked up in the model, and
// without button or model the ID is empty.
T_ID T_Pac_View_ALU_FensterKopp_RahmenBearb::GibProfilID() const {
    auto* b = Get<T_PushButton>(ID_PROFIL);
    return b && m_modell ? m_modell->GibIDProfileAllg(b->GetText()) : T_ID();
}

void T_Pac_View_ALU_FensterKopp_RahmenBearb::SetzeProfilbezeichnung(const T_LStringW& kurz) {
    if (!m_modell) return;
    // k only receives the short name that the lookup returns as well; the button shows the name
    // passed in.
    T_LStringW k, bez;
    m_modell->GibBezeichnungenProfileAllg(m_modell->GibIDProfileAllg(kurz), k, bez);
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    if (auto* e = GetEdit(ID_PROFIL_BEZ)) e->SetText(bez);
}

// ======== coupling-row dialog

bool T_Pac_View_ALU_FensterKopp_KopplungBearb::Create() {
    if (!m_base || !m_rec || !LoadPanel(L"ALU_KOPPLUNGSPROFIL_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = GetEdit(ID_PROFIL_BEZ)) e->SetEnabled(false);
    if (auto* e = GetEdit(ID_ART)) e->SetReadOnly(true);
    // Both flags come from the template through SetzeKopplungen, so they are shown but not offered
    // for editing. UpdateModelData writes back the values that were shown.
    for (int id : {ID_MASSGEBEND, ID_VARBREITE})
        if (auto* c = GetCheckBox(id)) c->SetReadOnly(true);
    SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    return true;
}

void T_Pac_View_ALU_FensterKopp_KopplungBearb::SetPacWidgetAccessState(int state) {
    const bool ro = state == 1;
    for (int id : {ID_PROFIL, ID_LU, ID_RO})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(ro);
    for (int id : {ID_AKTIV, ID_LOSE})
        if (auto* c = GetCheckBox(id)) c->SetReadOnly(ro);
}

void T_Pac_View_ALU_FensterKopp_KopplungBearb::RegisterEvents() {
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb*>(GetCtrl());
    // Builds the handler for one button from a pointer to a controller method, so that the three
    // buttons share the null check. Controller and method are captured by value because the
    // handler runs long after this function has returned.
    auto knopf = [ctrl](void (T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb::*fn)()) {
        return [ctrl, fn](T_Event& e) {
            e.SetProcessed();
            if (ctrl) (ctrl->*fn)();
        };
    };
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, knopf(&T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb::OnButtonSelectProfile));
    Listen(ID_LU, EVT_NOTIFY, EVC_BUTTON, knopf(&T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb::OnButtonSelectEckvbLU));
    Listen(ID_RO, EVT_NOTIFY, EVC_BUTTON, knopf(&T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb::OnButtonSelectEckvbRO));
}

// The row is shown once, when the dialog opens: a chooser's answer stays on the buttons.
void T_Pac_View_ALU_FensterKopp_KopplungBearb::Refresh() {
    if (!m_modell || !m_rec || !GetCtrl() || m_gezeigt) return;
    // Set only after the checks above have passed, so a call without a controller does not use up
    // the single fill.
    m_gezeigt = true;
    if (auto* e = GetEdit(ID_ART)) e->SetText(Text(L"TST_Kopplungsprofil"));
    T_LStringW kurz, bez;
    m_modell->GibBezeichnungenProfileAllg(m_rec->GetProfil(), kurz, bez);
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    if (auto* e = GetEdit(ID_PROFIL_BEZ)) e->SetText(bez);
    if (auto* b = Get<T_PushButton>(ID_LU)) b->SetText(m_rec->GetVerbindungLU());
    if (auto* b = Get<T_PushButton>(ID_RO)) b->SetText(m_rec->GetVerbindungRO());
    if (auto* c = GetCheckBox(ID_LOSE)) c->SetChecked(m_rec->GetLose() != 0);
    if (auto* c = GetCheckBox(ID_AKTIV)) c->SetChecked(m_rec->GetAktiv() != 0);
    if (auto* c = GetCheckBox(ID_MASSGEBEND)) c->SetChecked(m_rec->GetMassgebend() != 0);
    if (auto* c = GetCheckBox(ID_VARBREITE)) c->SetChecked(m_rec->GetVarBreite() != 0);
    m_gehalten.Gelesen();
}

void T_Pac_View_ALU_FensterKopp_KopplungBearb::UpdateModelData() {
    if (!m_rec) return;
    // The profile is derived from the button's text, so the button must always carry a short name
    // the model can find, not a description.
    m_rec->SetProfil(GibProfilID());
    if (auto* b = Get<T_PushButton>(ID_LU)) m_rec->SetVerbindungLU(b->GetText());
    if (auto* b = Get<T_PushButton>(ID_RO)) m_rec->SetVerbindungRO(b->GetText());
    // Gives 1 for a ticked box and 0 for an unticked or absent one, the form in which the record
    // keeps its flags.
    auto tick = [this](int id) {
        auto* c = GetCheckBox(id);
        return c && c->IsChecked() ? 1 : 0;
    };
    m_rec->SetLose(tick(ID_LOSE));
    m_rec->SetAktiv(tick(ID_AKTIV));
    m_rec->SetMassgebend(tick(ID_MASSGEBEND));
    m_rec->SetVarBreite(tick(ID_VARBREITE));
}

void T_Pac_View_ALU_FensterKopp_KopplungBearb::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_PROFIL)) w->SetFocus();
}

void T_Pac_View_ALU_FensterKopp_KopplungBearb::SetzeProfilbezeichnung(const T_LStringW& kurz) {
    if (!m_modell) return;
    T_LStringW k, bez;
    m_modell->GibBezeichnungenProfileAllg(m_modell->GibIDProfileAllg(kurz), k, bez);
    // Both texts change in one tracked step, so a profile picked in the chooser counts as an edit
    // although nobody typed anything. The connection setters below use the same wrapper.
    m_gehalten.Aendere([&] {
        if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
        if (auto* e = GetEdit(ID_PROFIL_BEZ)) e->SetText(bez);
    });
}

void T_Pac_View_ALU_FensterKopp_KopplungBearb::SetzeTextChooseButtonEvkvbLU(const T_LStringW& text) {
    m_gehalten.Aendere([&] {
        if (auto* b = Get<T_PushButton>(ID_LU)) b->SetText(text);
    });
}

void T_Pac_View_ALU_FensterKopp_KopplungBearb::SetzeTextChooseButtonEvkvbRO(const T_LStringW& text) {
    m_gehalten.Aendere([&] {
        if (auto* b = Get<T_PushButton>(ID_RO)) b->SetText(text);
    });
}

T_ID T_Pac_View_ALU_FensterKopp_KopplungBearb::GibProfilID() const {
    auto* b = Get<T_PushButton>(ID_PROFIL);
    return b && m_modell ? m_modell->GibIDProfileAllg(b->GetText()) : T_ID();
}

void T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb::OnButtonSelectProfile() {
    if (IsInValid() || !US().IsUserExclusiv() || !m_sicht->Record()) return;
    T_ID system;
    // The ID of the opened system is looked up by its short name, to be handed to the chooser.
    // Without a use case it stays empty.
    if (auto* uc = UseCase()) uc->GibIDSystemAllg(uc->GibKurzbezeichnung(), system);
    // The filter follows the flags of the record being edited: for a row that has a variable width
    // but is not decisive, ProfilFilter gives 20.
    T_Pac_ALU_ListenSplitbar chooser(US().GetDlgRunMode(L"TST_Hauptprofile"), m_pac, ProfilFilter(*m_sicht->Record()), 0, system, T_ID(0), T_LStringW(),
                                     false);
    // It opens on the row's profile (none: the no-entry row); that one back changes nothing.
    const T_ID held = m_sicht->GibProfilID();
    chooser.SetGehalten(held);
    if (chooser.Start() && chooser.GetSelectID() != held) m_sicht->SetzeProfilbezeichnung(chooser.GetNewKurzbez());
}

// code: the code held on entry, on which the chooser opens; false when it was kept.
bool T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb::HoleEckverbindung(T_LStringW& code) {
    T_ID profil;
    const bool ks = US().IsKonstruktionsicherheit();
    if (ks) {
        // Read from the button and not from the record, so a profile chosen a moment ago already
        // counts although the dialog has not been confirmed.
        profil = m_sicht->GibProfilID();
        if (profil.IsNull()) {
            Hinweis(L"TST_keinProfil", L"");
            return false;
        }
    }
    // With construction safety the list opens with code 5 and the shown profile, which is why a
    // missing profile is refused above. Without it code 6 is used and the profile ID stays empty,
    // so no profile is needed.
    T_Pac_ALU_F1ListeEckVbHauptprofil chooser(US().GetDlgRunMode(L"TST_Eckverbindungen"), m_pac, ks ? 5 : 6, profil, code);
    if (!chooser.WaehleAnderen()) return false;
    code = chooser.GebeBezeichnung();
    return true;
}

void T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb::OnButtonSelectEckvbLU() {
    auto* b = m_sicht->Get<T_PushButton>(T_Pac_View_ALU_FensterKopp_KopplungBearb::ID_LU);
    T_LStringW code = b ? b->GetText() : T_LStringW();
    // The chooser call stands last in the condition, so it does not open for a user without
    // exclusive access. On false the button keeps its text.
    if (!IsInValid() && US().IsUserExclusiv() && HoleEckverbindung(code)) m_sicht->SetzeTextChooseButtonEvkvbLU(code);
}

void T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb::OnButtonSelectEckvbRO() {
    auto* b = m_sicht->Get<T_PushButton>(T_Pac_View_ALU_FensterKopp_KopplungBearb::ID_RO);
    T_LStringW code = b ? b->GetText() : T_LStringW();
    if (!IsInValid() && US().IsUserExclusiv() && HoleEckverbindung(code)) m_sicht->SetzeTextChooseButtonEvkvbRO(code);
}

// ======== permitted profiles, add-on profiles, activation

namespace {
T_ListItemList ZulProfZeilen(M& m) {
    T_ListItemList rows;
    auto seq = m.GibDynamicListeSystemZulProf();
    // seq is part of the loop condition, so a missing sequence gives an empty list. The active
    // state is looked up by short name; the ID passed to the callback is not used.
    for (int i = 0; seq && i < seq->GetCount(); ++i)
        rows.push_back(ALU_Permission::ProfilZeile(seq->GetElement(i), i, [&m](const T_ID&, const T_LStringW& kurz) { return m.GibAktiveZulProf(kurz); }));
    return rows;
}

// The coupling system's add-on profiles: the row number is the tab number.
class T_KoppDaten : public I_ALU_ZusProfDaten {
public:
    // Lets the shared add-on profile tab work on this model. The object holds only a reference, so
    // the model has to outlive it. Which row is current is kept in the model as its tab number,
    // not here.
    explicit T_KoppDaten(M& m) : m_m(m) {}
    std::vector<T_ALU_ZusProfZeile> Zeilen() override {
        std::vector<T_ALU_ZusProfZeile> out;
        for (const auto& bo : m_m.GibListeFensterKoppZusatzprofile()) out.push_back(Von(bo->GetRecord()));
        return out;
    }
    T_LStringW VariantenText(const T_ALU_ZusProfZeile&) override { return T_LStringW(); }
    bool Loesche(int64_t nummer) override { return m_m.LoescheZeileFennKoppZusatzprofil(static_cast<int>(nummer)); }
    bool AktivPassiv(int64_t nummer, int aktiv) override { return m_m.UpdateZusatzprofilAktivPassiv(static_cast<int>(nummer), aktiv); }
    T_Error& Fehler() override { return m_m.GetErrors(); }
    // A new row is marked by tab number -1, which IstNeu recognises as negative. This call
    // therefore has to come before Lade, Kopie or Schreibe, which all go by that number.
    void SetzeAuswahl(bool neu, int64_t nummer) override { m_m.SetzeTabnummer(neu ? -1 : static_cast<int>(nummer)); }
    bool IstNeu() const override { return m_m.GibTabnummer() < 0; }
    // Reads the row into the model's working record and returns a copy. Changes to the copy reach
    // the model only through Setze.
    T_ALU_ZusProfZeile Lade() override {
        m_m.LadeFennKoppZusatzprofil(m_m.GibTabnummer());
        return Kopie();
    }
    void Setze(const T_ALU_ZusProfZeile& z) override {
        ALU_ZusProf::Setze(m_m, z);
        // Comes after the shared Setze so that this value stands. Only 1 stays 1; a 2, for
        // example, becomes 0.
        m_m.SetOperator(z.op == 1 ? 1 : 0);
    }
    T_ALU_ZusProfZeile Kopie() const override {
        T_ALU_ZusProfZeile z = Von(m_m.ZusProf());
        // Replaces the number taken from the record by the model's current one, so the copy of a
        // new row carries -1.
        z.nummer = m_m.GibTabnummer();
        return z;
    }
    bool Schreibe(bool) override {
        if (!IstNeu()) return m_m.UpdateFennKoppZusatzprofil();
        int neu = -1;
        if (!m_m.NeueZeileFennKoppZusatzprofil(neu)) return false;
        // From here on the row counts as stored. Without this line IstNeu would stay true, and a
        // second save would insert the row again instead of updating it.
        m_m.SetzeTabnummer(neu);
        return true;
    }
    std::vector<std::pair<T_ID, T_LStringW>> Varianten() override { return {}; }
    T_ID ProfilVon(const T_LStringW& kurzbez) override { return m_m.GibIDProfileAllg(kurzbez); }
    T_ID Profilgruppe() override { return m_m.GibIDProfilgruppe(); }
    T_ID System() override { return m_m.GibIDSystem(); }
    // The coupling-row dialog's profile chooser is given the same series ID of 0.
    T_ID Serie() override { return T_ID(0); }
    void ProfilTexte(const T_ID& profil, T_LStringW& kurz, T_LStringW& bez, double& breite, T_LStringW& einheit) override {
        ALU_ZusProf::Texte(m_m, profil, kurz, bez, breite, einheit);
    }

private:
    static T_ALU_ZusProfZeile Von(const T_Velmar_SysKoppZusatzprof& r) {
        T_ALU_ZusProfZeile z = ALU_ZusProf::Felder(r);
        z.nummer = r.GetTabnummer();
        z.system = r.GetSystem();
        return z;
    }
    M& m_m;
};
}  // namespace

namespace ALU_Kopp {
const T_ALU_PermissionArt<M>& ZulProfArt() {
    static const T_ALU_PermissionArt<M> a = [] {
        // Starts from the shared settings for profile permissions; the assignments below change
        // only what differs for coupling systems, so they must follow this call.
        auto a = ALU_Permission::Profile<M>(L"FENKOPPZULPROF");
        a.umschalten = 1219;
        a.umschaltenFreigeben = true;
        a.generisch = {1200, 1201, 1219, 1212};
        a.nachher = T_ALU_PermissionArt<M>::Nachher::NeueZeilen;
        a.sortieren = false;
        a.warten = true;
        a.zeilen = ZulProfZeilen;
        // Switches one row, using its ID and the short name in column 0. It answers true for every
        // row; the report object passed to the model carries the findings, and letzte tells the
        // model that this is the last row.
        a.schalten = [](M& m, const T_ListItem& row, int modus, T_ALU_SchaltBericht& bericht, bool letzte) {
            bool verwendet = false;
            m.SysZulProfSwitchAktiv(row.data.id, row.GetColumnText(0), static_cast<TST::AT_AktivPassiv>(modus), verwendet, bericht, letzte);
            return true;
        };
        a.berichtTitel = L"TST_VERWENDETE_PROFILE";
        a.berichtText = L"TST_DEAKTIVIERUNGNICHTMOEGLICH";
        a.berichtCaption = L"TST_PROFILE_VERWENDET";
        // These are the codes that the editor's other tabs and its description use as well.
        // Changing one here alone would cut this tab off from loading, tab changes or save-as.
        a.ladeCode = L"222";
        a.tabCode = L"222TAB";
        a.saveCode = L"221SAVE";
        return a;
    }();
    return a;
}

const T_ALU_ZusProfArt& ZusatzprofilArt() {
    static const T_ALU_ZusProfArt a = [] {
        T_ALU_ZusProfArt a;
        a.ladeCode = L"222";
        a.tabCode = L"222TAB";
        a.saveCode = L"221SAVE";
        a.layout = L"FENKOPPZUSATZPROF";
        a.dialogLayout = L"DLG_FENKOPPZUSATZPROFIL";
        a.profilLaufart = L"TST_Zusatzprofil";
        a.profilFilter = 22;
        // Goes with T_KoppDaten, whose list of variants is empty and whose variant text is blank.
        a.varianten = false;
        a.formel = [] { return std::make_unique<T_FennkoppZusProfilFormel>(); };
        a.daten = [](T_Model_Basis* m) -> std::unique_ptr<I_ALU_ZusProfDaten> {
            // The shared tab knows only the base model. A model of another kind gives no data
            // source instead of a wrong cast.
            auto* kopp = dynamic_cast<M*>(m);
            if (!kopp) return nullptr;
            return std::make_unique<T_KoppDaten>(*kopp);
        };
        a.dialog = [](T_PacRunMode* runMode, T_Pac_Basis* tab) { return T_Pac_ALU_FenkoppZusatzProfilBearbeiten(runMode, tab).Start(); };
        return a;
    }();
    return a;
}

const T_ALU_AktivierenArt<M>& AktivierenArt() {
    // The members are filled by position, so the order of the entries below must follow the
    // declaration of the type.
    static const T_ALU_AktivierenArt<M> a{
        L"ALU_DICHTSYS_AKTIVIEREN",
        L"DICHTSYSAKTIV",
        {{L"TST_Serie", 100}, {L"TST_Kurzbezeichnung", 100}},
        L"TST_Fensterkopplung_aktivieren",
        [](M& m) {
            // Each row carries the system's key for the update and two texts, the series' short
            // name and the system's own, in the order of the two columns above.
            std::vector<T_ALU_AktivierenArt<M>::Zeile> rows;
            for (const auto& bo : m.GibListeSerienBlendrahmen_Sort())
                rows.push_back({bo->GetKid(), {m.GibKurzbezeichnungSerienAllg(bo->Rec().GetSerie()), bo->Rec().GetKurzbezeichnung()}});
            return rows;
        },
        &SerBldZulKoppSystemUpdaten,
        // The coupling goes into outer-frame systems, not sash systems.
        L"TST_BLENDRAHMENSYSTEME",
    };
    return a;
}
}  // namespace ALU_Kopp

// ======== save as

T_Pac_ALU_FensterKoppSaveAs::T_Pac_ALU_FensterKoppSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SaveAsAgent(runMode, parent) {
    T_Uc_ALU_FensterKopp* uc = UseCase();
    if (!uc) return;
    // The copy is made on a model of its own, so it does not disturb the one the open editor
    // shows. The agent takes ownership, and the plain pointer is captured by the callbacks below,
    // so they may not be used after the agent has gone.
    M* m = EigenesModell(std::make_unique<M>(this, uc));
    InstalliereSaveAs(uc, m,
                      {L"DLG_FENSTERKOPPSAVEAS", L"TST_FensterKopplungssystem_anlegen", [m](const T_LStringW& k) { return m->SystemKurzbezVorhanden(k); },
                       [this, m](const T_LStringW& neu, bool, const T_LStringW&, T_Error& err) {
                           // Only a successful copy sets the flag. On failure the model's errors
                           // are handed out through err, because the shared dialog has no access
                           // to this model.
                           if (m->SpeichernUnter(neu)) {
                               m_kopiert = true;
                               return true;
                           }
                           err = m->GetErrors();
                           return false;
                       }});
}

// ======== take-over

T_Pac_ALU_KoppUebernehmen::T_Pac_ALU_KoppUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_SList<T_ID>& ziele)
    : T_ALU_Agent(runMode, parent) {
    Installiere(ziele);
}

// Without construction safety the permitted profiles always go along.
T_Pac_View_ALU_KoppUebernehmen::T_Pac_View_ALU_KoppUebernehmen(T_Pac_Basis* pac, T_ALU_KoppModel* model, T_WidgetContainer* base, const T_SList<T_ID>&)
    : T_ALU_UebernahmeView(pac, model, base, {L"ALU_KOPPSYS_UEBERNEHMEN", L"DLG_KOPPUEB", {ID_ZULPROF}, {ID_ZUSATZ}, true}) {}

void T_Pac_Ctrl_ALU_KoppUebernehmen::OnButtonSelectSystem() {
    if (IsInValid()) return;
    T_Pac_Model_ALU_KurzbChooser parameter;
    // Presets the profile group only; unlike WaehleQuellsystem, it sets no series.
    if (auto* pexum = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum")) parameter.SetProfilgruppe(pexum->GibAktiveProfilgruppe());
    parameter.SetListentyp(kListentyp);
    parameter.SetDialogtitel(Text(L"TST_KOPPLUNGSSYSTEME"));
    T_Pac_ALU_SplitKurzChooser chooser(L"T_Pac_ALU_XKbChooser", new T_PacRunAsDlg(L"TST_Stammdaten_Pexumstoff", L"TST_KOPPLUNGSSYSTEME"), m_pac,
                                       &parameter);
    // The source shown changes only after a confirmed choice; a cancel keeps the one selected
    // before.
    if (chooser.Start()) m_dlg->SetzeChooseButton_VonSystem(parameter.GetKurzbezeichnung());
}

bool T_Pac_Ctrl_ALU_KoppUebernehmen::ValidateData() {
    if (IsInValid()) return false;
    // The second argument says whether at least one of the two parts is ticked. With both boxes
    // clear it is false, as there would be nothing to take over.
    return ALU_UebernahmeDialog::Pruefe(*m_dlg, m_dlg->GetCheckZulProfil() || m_dlg->GetCheckZusatzProfil());
}

bool T_Pac_Ctrl_ALU_KoppUebernehmen::SaveData() {
    if (IsInValid()) return false;
    auto* uc = UseCase();
    if (!uc) return false;
    T_BackgroundJob job = uc->CreateWorkerThread_KopplungsSystem_uebernehmen(m_ziele, m_dlg->GetSystem(), m_dlg->GetCheckZulProfil(),
                                                                              m_dlg->GetCheckZusatzProfil());
    // The job is moved into the shared runner and cannot be used afterwards. When the run does not
    // succeed, the open model is neither reloaded nor announced as changed.
    if (!ALU_UebernahmeDialog::Laufe(std::move(job), uc->GetWorkSpace())) return false;
    // The open system may be one of the targets.
    m_modell->ReloadData();
    // Sent after the reload, because the tabs read the model when the message arrives. Code 222
    // also makes the table tab read its rows anew, which a plain redraw would not do.
    m_modell->SetChanged(new IMvcMsg(L"222"));
    return true;
}

T_Pac_Basis* ALU_CreateFensterKopp(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FensterKopp(runMode, parent); }
T_Pac_Basis* ALU_CreateFensterKoppDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FensterKoppDetail(runMode, parent); }
