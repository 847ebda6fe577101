/*
 * Provides the editor, explorer, general tab, create dialog and save-as dialog for rebate codes.
 * Editor and explorer are tables of message keys and callbacks over the use case's model, while
 * the create and save-as dialogs each work on a model of their own. One view class serves both the
 * general tab and the create dialog, with m_anlegen telling them apart. UpdateModelData moves the
 * page into the model, and ValidateData and SaveData then read the names from there, so the page
 * must be written back before it is checked and stored.
 */
#include "module/systems/rebate/Falzkennzeichen.h"
#include "module/systems/rebate/FalzkzTabs.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "platform/framework/Settings.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace ALU_Falzkz {
T_Uc_ALU_Falzkennzeichen* UseCase() { return TGetUcServer().Get<T_Uc_ALU_Falzkennzeichen>(); }
// Null when there is no use case; the callbacks and dialogs here have to test for that.
T_Pac_Model_ALU_Falzkennzeichen* Modell() {
    T_Uc_ALU_Falzkennzeichen* uc = UseCase();
    return uc ? uc->GetModel() : nullptr;
}

T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe) {
    return ALU_SystemArt::Angelegt<T_Pac_ALU_FalzkzAnlegen>(runMode, parent, gruppe);
}

T_LStringW Kopieren(T_PacRunMode* runMode, T_Pac_Basis* parent) { return ALU_SystemArt::Kopiert<T_Pac_ALU_FalzkzSaveAs>(runMode, parent); }
}  // namespace ALU_Falzkz

using namespace ALU_Falzkz;
using M = T_Pac_Model_ALU_Falzkennzeichen;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
using ALU_SystemArt::Neu;
bool Intern() { return TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }
}  // namespace

// ======== editor frame

const T_ALU_SystemEditorArt& T_Pac_ALU_Falzkennzeichen::Art() {
    static const T_ALU_SystemEditorArt art = [] {
        T_ALU_SystemEditorArt a;
        a.container = 4900;
        a.tabs = {
            {1, 5000, L"TST_FalzkzAllgemein", L"T_Pac_ALU_FalzkzBearbeiten", &Neu<T_Pac_ALU_FalzkzBearbeiten>, false},
            {3, 5200, L"TST_BLENDRAHMEN_INNEN", L"T_Pac_ALU_FalzkzRahmen", &Neu<T_Pac_ALU_FalzkzRahmen>, false},
            {5, 5400, L"TST_Fluegel_aussen", L"T_Pac_ALU_FalzkzFluegel", &Neu<T_Pac_ALU_FalzkzFluegel>, false},
            {7, 5600, L"TST_Verglasung", L"T_Pac_ALU_FalzkzGlas", &Neu<T_Pac_ALU_FalzkzGlas>, false},
            {9, 5800, L"TST_FalzkzSonstiges", L"T_Pac_ALU_FalzkzSonstiges", &Neu<T_Pac_ALU_FalzkzSonstiges>, false},
        };
        a.erzeugung = {1, 3, 5, 7, 9};
        // These message keys are used in more than one place: 85, 86, 83 and 80SAVE return in the
        // explorer's table, the general view refreshes on 86, and its controller sends 80SAVE for
        // command 1212. A changed key has to be changed there too.
        a.oeffnen = L"85";
        a.speichernUnter = L"80SAVE";
        a.tabWechsel = L"86";
        a.neu = L"83";
        ALU_SystemArt::Kopf<&Modell, &M::GetKurzbezeichnung_Allg, &M::GetBezeichnung_Allg, &Kopieren>(a);
        return a;
    }();
    return art;
}

// ======== explorer

const T_ALU_SystemExplorerArt& T_Pac_ALU_FalzkzDetail::Art() {
    static const T_ALU_SystemExplorerArt art = [] {
        T_ALU_SystemExplorerArt a;
        // The general tab's SaveData sends 82 after a changed short name, which is how the list
        // learns of it.
        a.fuellen = L"82";
        a.anhaengen = L"83";
        a.geoeffnet = {L"86", L"85"};
        a.speichernUnter = L"80SAVE";
        a.titel = L"TST_FALZKENNZEICHEN";
        a.anlegenKey = L"TST_Falzkennzeichenanlegen";
        // The cast pins the exact signature of GibIDFalzkz, the one that takes a short name and
        // fills in an id. The deletion handler is assigned after this call, so it stands whatever
        // the helper sets.
        ALU_SystemArt::Explorer<&UseCase, &Modell, &M::GibListeFalzkennzeichen, static_cast<bool (M::*)(const T_LStringW&, T_ID&)>(&M::GibIDFalzkz),
                                &M::LoadFalzkz, &Anlegen>(a);
        // A refused deletion keeps its row and is told why (the model's errors).
        a.loeschen = [](const T_ID& id) { return Modell() && Modell()->LoescheFalzkz(id); };
        return a;
    }();
    return art;
}

// ======== general tab and create dialog

const T_ALU_AllgTabArt& T_ALU_FalzkzAllgView::TabArt() {
    static const T_ALU_AllgTabArt art{L"ALU_FALZKENNZEICHEN_ANLEGEN", L"ALU_FALZKENNZEICHEN_ALLGEMEIN", L"DLG_FALZKZANLEGEN", ID_KURZBEZ, ID_BEZEICHNUNG,
                                      false};
    return art;
}

T_ALU_FalzkzAllgView::T_ALU_FalzkzAllgView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool anlegen)
    : T_ALU_AllgTabView(pac, model, base, anlegen, TabArt()), m_modell(model) {}

bool T_ALU_FalzkzAllgView::Create() {
    if (!LadePanel()) return false;
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    // A new code starts out active, and the create dialog's access is settled here once: 0 opens
    // the fields for an exclusive user, 1 locks them.
    if (m_anlegen) {
        if (auto* c = GetCheckBox(ID_AKTIV)) c->SetChecked(true);
        SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    } else {
        US().RegisterView(this);
        // Refresh and OnEdit_3DVorlage read this flag, so it gets a value here, before
        // SetPacWidgetAccessState sets it again.
        m_leseModus = !US().IsUserExclusiv();
        if (auto* b = Get<T_PictureViewer>(ID_BILD)) b->SetDrawOptions({0});
    }
    return true;
}

void T_ALU_FalzkzAllgView::RegisterEvents() {
    if (!m_anlegen) {
        Listen(ID_VORLAGE_BEARBEITEN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnEdit_3DVorlage();
        });
        // The tab ends here: it edits an existing template, while choosing one belongs to the
        // create dialog.
        return;
    }
    Listen(ID_VORLAGE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        // With a controller of another type the cast gives null and the click has no effect.
        if (auto* c = dynamic_cast<T_Pac_Ctrl_ALU_FalzkzAnlegen*>(GetCtrl())) c->OnChoose_3DVorlage();
    });
}

void T_ALU_FalzkzAllgView::SetChooseButton_Vorlage(const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_VORLAGE)) b->SetText(text);
}

void T_ALU_FalzkzAllgView::Refresh() {
    // The create dialog is not filled from the model, since that would overwrite what the user has
    // typed.
    if (!m_modell || m_anlegen) return;
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(m_modell->GetKurzbezeichnung_Allg());
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(m_modell->GetBezeichnung_Allg());
    if (auto* c = GetCheckBox(ID_AKTIV)) c->SetChecked(m_modell->GetAktiv_Allg() == 1);
    if (auto* e = GetEdit(ID_ONLINE)) e->SetText(m_modell->GetOnline_Allg());
    // Template and picture are held in the view and go back to the model with the other fields in
    // UpdateModelData.
    m_tecBlob = m_modell->GetT3TecBlob();
    m_bild = m_modell->GetT3PictureBlob();
    // Clears the record of an earlier template edit, which does not belong to the data just
    // loaded.
    m_import.Init();
    ZeigeBild();
    // The baseline for ValidateData, which checks the short name only if it differs from this one.
    m_orgKurz = m_modell->GetKurzbezeichnung_Allg();
    if (auto* b = Get<T_PushButton>(ID_VORLAGE_BEARBEITEN)) b->SetEnabled(!m_leseModus && !m_tecBlob.empty());
    // Comes last so that filling the fields above does not count as a change by the user.
    SetContentChanged(false);
}

void T_ALU_FalzkzAllgView::ZeigeBild() { ALU_Profil::ZeigeBildBlob(Get<T_PictureViewer>(ID_BILD), m_bild); }

void T_ALU_FalzkzAllgView::OnEdit_3DVorlage() {
    const X_Blob vorlage = m_tecBlob;
    if (!m_modell || vorlage.empty() || m_leseModus) return;
    FalzkzImport3D neu;
    neu.Init();
    neu.tecBlob = vorlage;
    neu.profilgruppe = m_modell->GibAktiveProfilgruppe_Bez();
    // Read from the field and not from the model, so a name typed but not yet saved is the one
    // used.
    if (auto* e = GetEdit(ID_KURZBEZ)) neu.kurzbezeichnung = e->GetText().Trimmed();
    // A false result ends the edit here, with the view's import record, template and picture
    // unchanged.
    if (!m_modell->Edit3DVorlage(vorlage, false, neu)) return;
    m_import.Set(neu);
    SetT3TecBlob(neu.tecBlob, neu.bild);
}

void T_ALU_FalzkzAllgView::SetT3TecBlob(const X_Blob& tecBlob, const X_Blob& bild) {
    // Both are replaced within one change, so a template and its picture stay a pair. The picture
    // is drawn afterwards because ZeigeBild reads m_bild.
    m_vorlage.Aendere([&] {
        m_tecBlob = tecBlob;
        m_bild = bild;
    });
    ZeigeBild();
}

void T_ALU_FalzkzAllgView::ForceCheckContent() {
    T_Widget* f = T_Widget::GetFocused();
    // Finishes typing only if the focused widget has pending input and is this page's base or lies
    // inside it; input elsewhere is left alone.
    if (f && m_base && f->HasPendingInput() && (f == m_base || m_base->IsAncestorOf(f))) f->FinishTyping();
}

void T_ALU_FalzkzAllgView::UpdateModelData() {
    if (!m_modell) return;
    // Outer blanks are dropped, so a name typed as " A1 " is checked and stored as "A1".
    if (auto* e = GetEdit(ID_KURZBEZ)) m_modell->SetKurzbezeichnung_Allg(e->GetText().Trimmed());
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) m_modell->SetBezeichnung_Allg(e->GetText());
    if (auto* c = GetCheckBox(ID_AKTIV)) m_modell->SetAktiv_Allg(c->IsChecked() ? 1 : 0);
    if (auto* e = GetEdit(ID_ONLINE)) m_modell->SetOnline_Allg(e->GetText());
    // The create dialog skips the blobs because its template travels in the import record that
    // SaveData hands to InsertFalzkzAllg.
    if (!m_anlegen) {
        m_modell->SetT3TecBlob(m_tecBlob);
        m_modell->SetT3Picture(m_bild);
    }
}

void T_ALU_FalzkzAllgView::SetPacWidgetAccessState(int state) {
    // Only state 1 locks the page; any other value opens it.
    const bool ro = state == 1;
    for (int id : {ID_BEZEICHNUNG, ID_ONLINE})
        if (auto* e = GetEdit(id)) e->SetReadOnly(ro);
    if (auto* c = GetCheckBox(ID_AKTIV)) c->SetReadOnly(ro);
    if (auto* b = Get<T_PushButton>(ID_VORLAGE)) b->SetEnabled(!ro);
    m_leseModus = ro;
    // Only a code made from a template has one to edit; a stored code's short name changes only
    // in the internal version.
    if (auto* b = Get<T_PushButton>(ID_VORLAGE_BEARBEITEN)) b->SetEnabled(!ro && !m_tecBlob.empty());
    // With state 0 outside the internal version, a stored code's description can be edited but its
    // short name cannot. In the create dialog the same state opens both.
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetReadOnly(m_anlegen ? ro : (ro || !Intern()));
}

void T_ALU_FalzkzAllgView::Update(T_Observable* source, IMvcMsg* msg) {
    if (m_anlegen || source != m_modell) return;
    // A notification without a message refreshes as well; messages with other keys are ignored.
    if (!msg || msg->Find(L"86") || msg->Find(L"206")) Refresh();
}

void T_Pac_Ctrl_ALU_FalzkzBearbeiten::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (IsInValid() || id != 1212) return;
    handled = true;
    // Only announces the wish to save under a new name; the editor's table holds the same key.
    m_modell->SetChanged(new IMvcMsg(L"80SAVE"));
}

bool T_Pac_Ctrl_ALU_FalzkzBearbeiten::PreDispatchCommand(int id) {
    // Command 1214 first finishes any typing still pending on the page. The method returns true
    // for all ids, so it holds no command back.
    if (id == 1214)
        if (auto* v = dynamic_cast<T_ALU_FalzkzAllgView*>(m_view)) v->ForceCheckContent();
    return true;
}

bool T_Pac_Ctrl_ALU_FalzkzBearbeiten::ValidateData() {
    auto* v = dynamic_cast<T_ALU_FalzkzAllgView*>(m_view);
    if (IsInValid() || !v) return false;
    // The short name is checked only when it was changed (internal version).
    const T_LStringW kurz = m_modell->GetKurzbezeichnung_Allg().Trimmed();
    if (kurz == v->GetOrgKurzbezeichnung()) return true;
    if (kurz.empty()) {
        T_MessageBox(L"TST_MSG_Kurzbez_Fehlt", L"TST_Falzkennzeichenanlegen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    // Going by the message shown, true means that the profile group already has a code with this
    // short name, so the new name is refused.
    if (UseCase() && UseCase()->IsValidFalzkennzeichen(m_modell->GibIDProfilgruppe(), kurz)) {
        T_MessageBox(L"TST_MSG_vorhanden", L"TST_Falzkennzeichenanlegen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}

bool T_Pac_Ctrl_ALU_FalzkzBearbeiten::SaveData() {
    if (IsInValid()) return false;
    // Has to be read before the update, so that the name from before is at hand for the comparison
    // below. If the two differ, message 82 is sent.
    const T_LStringW vorher = UseCase() ? UseCase()->GibKurzbezeichnung() : T_LStringW();
    if (!m_modell->UpdateFalzkzAllg()) {
        // What the model refused stays on the page.
        ShowErrors(m_modell->GetErrors(), L"TST_FALZKENNZEICHEN");
        return false;
    }
    if (vorher != m_modell->GetKurzbezeichnung_Allg()) m_modell->SetChanged(new IMvcMsg(L"82"));
    return true;
}

bool T_Pac_Ctrl_ALU_FalzkzBearbeiten::RejectData() {
    if (IsInValid()) return false;
    // The model is reloaded first because Refresh copies from it; the other way round the page
    // would keep showing the rejected values.
    m_modell->ReloadData();
    m_view->Refresh();
    return true;
}

T_Pac_ALU_FalzkzAnlegen::T_Pac_ALU_FalzkzAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe)
    : T_ALU_Agent(runMode, parent) {
    T_Uc_ALU_Falzkennzeichen* uc = UseCase();
    // Without a use case the dialog is left with no model, view or controller.
    if (!uc) return;
    m_modell = std::make_unique<M>(uc->GetWorkSpace(), uc);
    // Init is not handed the group, so it is put on the use case beforehand.
    uc->SetzeIDProfilgruppe(gruppe);
    m_modell->Init();
    InstalliereAuf(uc, m_modell.get());
}

// Members are destroyed after the destructor's body, so view and controller are taken off here
// while the model they were given still exists.
T_Pac_ALU_FalzkzAnlegen::~T_Pac_ALU_FalzkzAnlegen() { InstallViewAndCtrl(nullptr, nullptr); }

// The choice lands in the view's import record, which ValidateData and SaveData read later.
void T_Pac_Ctrl_ALU_FalzkzAnlegen::OnChoose_3DVorlage() {
    auto* view = dynamic_cast<T_ALU_FalzkzAllgView*>(m_view);
    if (IsInValid() || !view) return;
    // A cancelled or refused choice leaves button and record as they were.
    if (m_modell->Choose3DVorlage(view->GetFalzkzImport3D())) view->SetChooseButton_Vorlage(view->GetFalzkzImport3D().name);
}

bool T_Pac_Ctrl_ALU_FalzkzAnlegen::ValidateData() {
    auto* view = dynamic_cast<T_ALU_FalzkzAllgView*>(m_view);
    if (IsInValid() || !view) return false;
    if (!ALU_PruefeNeueKurzbez(m_modell->GetKurzbezeichnung_Allg(), [this](const T_LStringW& k) { return m_modell->FalzkzKurzbezVorhanden(k); },
                               L"TST_Falzkennzeichenanlegen"))
        return false;
    // A code cannot be created without a template. This is asked after the short name has passed,
    // so the user sees one message at a time.
    if (!view->GetFalzkzImport3D().gewaehlt) {
        T_MessageBox(L"ALU_KEINE_VORLAGE", L"TST_Falzkennzeichenanlegen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    return true;
}

bool T_Pac_Ctrl_ALU_FalzkzAnlegen::SaveData() {
    auto* view = dynamic_cast<T_ALU_FalzkzAllgView*>(m_view);
    if (IsInValid() || !view) return false;
    // After a refused insert the model's errors are shown and false is returned.
    if (m_modell->InsertFalzkzAllg(view->GetFalzkzImport3D())) return true;
    ShowErrors(m_modell->GetErrors(), L"TST_Falzkennzeichenanlegen");
    return false;
}

// ======== save as

bool T_Pac_View_ALU_FalzkzSaveAs::Create() {
    // The panel is named for price groups, so a change to its layout or ids also reaches this
    // dialog.
    if (!m_base || !LoadPanel(L"ALU_PREISGRUPPE_SAVEAS")) return false;
    SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    return true;
}

T_Pac_ALU_FalzkzSaveAs::T_Pac_ALU_FalzkzSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SaveAsAgent(runMode, parent) {
    T_Uc_ALU_Falzkennzeichen* uc = UseCase();
    if (!uc) return;
    // The agent takes the model over and hands back a plain pointer, which the callbacks below
    // capture; it is good for as long as the agent keeps that model.
    M* m = EigenesModell(std::make_unique<M>(uc->GetWorkSpace(), uc));
    InstalliereSaveAs(uc, m,
                      {L"DLG_FALZKZSAVEAS", L"TST_Falzkennzeichenanlegen", [m](const T_LStringW& k) { return m->FalzkzKurzbezVorhanden(k); },
                       [m](const T_LStringW& neu, bool, const T_LStringW&, T_Error& err) {
                           // On failure the model's errors go out through err; on success err is
                           // left untouched.
                           if (m->SpeichernUnter(neu)) return true;
                           err = m->GetErrors();
                           return false;
                       }});
}

T_Pac_Basis* ALU_CreateFalzkennzeichen(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_Falzkennzeichen(runMode, parent); }
T_Pac_Basis* ALU_CreateFalzkzDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FalzkzDetail(runMode, parent); }
