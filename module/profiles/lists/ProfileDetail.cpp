/*
 * Shows the short names of a profile group's profiles of one kind in a list and opens, creates,
 * deletes and copies profiles from it. A selected or double-clicked row reaches the view's event
 * handler, which calls ProfilBearbeiten; that loads the profile into the shared model and tells
 * the model's observers. Selections made by the program are sent through the same event, so
 * selecting a row usually means opening its profile. Two remembered stands save repeated reads:
 * m_geoeffnet for the opened profile and m_fuellung for the rows, both tied to the workspace's
 * data version. Unsaved changes in the editor are settled before another profile is loaded.
 */
#include "module/profiles/lists/ProfileDetail.h"
#include "platform/kit/LoeschFrage.h"
#include "module/profiles/lists/ProfilListeSupport.h"
#include "module/profiles/ProfileChildren.h"
#include "module/profiles/editor/ProfileBearbeitenBasis.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/business/shell/MainModel.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/Modal.h"
#include <optional>

using Ctrl = T_Pac_Ctrl_ALU_ProfileDetail;
using View = T_Pac_View_ALU_ProfileDetail;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

const wchar_t* Ueberschrift(int profilArt) {
    switch (profilArt) {
    case 1: return L"TST_Hauptprofile";
    case 2: return L"TST_Glasleisten";
    case 3: return L"TST_Dichtungen";
    case 4: return L"ALU_PROFILBAUGRUPPE";
    case 5: return L"TST_Zusatzprofile";
    case 6: return L"ALU_VERBUNDKOMPONENTE";
    case 7: return L"ALU_VERBINDER";
    case 8: return L"GRD_ROLLLADENPROFILE";
    default: return L"TST_Alle_Profile";
    }
}

// A page whose record is gone has nothing left to save.
void VergissAenderungen(T_Pac_Basis* pac) {
    // Null is a normal argument: ALU_VergissProfilEditorAenderungen passes on the search result
    // even when no editor is open.
    if (!pac) return;
    if (T_View_Basis* v = pac->GetViewBasis()) v->SetContentChanged(false);
    for (const auto& c : pac->GetSubPacs()) VergissAenderungen(c.get());
}
}  // namespace

// Finds the editor by its dynamic type among the existing pacs and returns the first match, or
// null when there is none.
T_Pac_Basis* ALU_FindeProfilEditor() {
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
        if (dynamic_cast<T_Pac_ALU_ProfileBearbeitenBasis*>(p)) return p;
    return nullptr;
}

void ALU_VergissProfilEditorAenderungen() { VergissAenderungen(ALU_FindeProfilEditor()); }

bool ALU_FrageProfilEditorAenderungen() {
    T_Pac_Basis* editor = ALU_FindeProfilEditor();
    auto* v = editor ? dynamic_cast<T_ALU_ViewBasis*>(editor->GetViewBasis()) : nullptr;
    // No editor, or one without a T_ALU_ViewBasis view, counts as consent, since there is nobody
    // to ask. On false the caller must leave the loaded profile in place.
    return !v || v->AskUserForSaveChanges();
}

// ---- agent

// ---- controller

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    // Claimed up front and taken back in the default branch, so a known id counts as handled even
    // when its method returns early.
    handled = true;
    switch (id) {
    case CMD_NEU:
    case 50041: NeuesProfilAnlegen(); break;
    case CMD_LOESCHEN:
    case 50040: ProfilLoeschen(); break;
    case CMD_BEARBEITEN:
    case 50042: ProfilBearbeiten(); break;
    case CMD_SPEICHERN_UNTER:
    case 50043: ProfilSpeichernUnter(); break;
    default: handled = false;
    }
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    if (m_modelProfil) m_modelProfil->RefreshData();
    return true;
}

bool Ctrl::RefreshData() {
    if (IsInValid()) return false;
    // A missing model counts as success; otherwise the result of ReloadData decides.
    return !m_modelProfil || m_modelProfil->ReloadData();
}

void Ctrl::ProfilBearbeiten() {
    if (IsInValid() || !m_modelProfil) return;
    T_LStringW kurzbez;
    // With no row or several rows selected there is no single short name, and nothing is opened.
    if (!m_viewDetail->GibKurzbezeichnungFuerSelektItem(kurzbez)) return;
    T_ID gruppe = m_modelProfil->GetAktiveProfilgruppe();
    // A double click comes with its row's selection, and an open from the folder page selects the
    // row here: the profile the editor holds unchanged is not read and shown a second time.
    IWorkSpace* ws = m_modelProfil->GetWorkSpace();
    T_Pac_Basis* editor = ALU_FindeProfilEditor();
    // The record id comes from what the model holds now, so a profile loaded there by another
    // route does not pass for the one opened here. A write raises the question anew through the
    // data version: opened at 12 and asked again at 13, the profile is read again.
    if ((!editor || !editor->HasChangedContent()) &&
        m_geoeffnet.Haelt({ws, gruppe, kurzbez, m_modelProfil->GetProfilRecord().GetID(), ws ? ws->GetDataVersion() : -1})) {
        T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung(kurzbez);
        return;
    }
    // What the user changed in the editor is saved or dropped before another profile comes in.
    if (!ALU_FrageProfilEditorAenderungen()) {
        // The click has already moved the selection; this puts it back on the profile that stays
        // loaded.
        m_viewDetail->ZeigeGeladenesProfil();
        return;
    }
    // Cleared before the load, so that a load that ends early or finds nothing leaves no stand
    // calling the profile open.
    m_geoeffnet = {};
    T_WaitIndicator warten(0);
    // The profile and what it holds are read from one state of the file.
    std::optional<T_ReadTogether> zusammen(std::in_place, ws);
    T_TSTUserSettings::GetUserSettings().SetzeAktuelleKurzbezeichnung(kurzbez);
    m_modelProfil->SetProfilbez(kurzbez);
    auto gefunden = m_modelProfil->GetProfilNachKurzbez(gruppe, kurzbez);
    // The id has to be taken here, because the record is moved into the model below. After that
    // gefunden only serves as a yes or no.
    T_ID id = gefunden ? gefunden->GetKid() : T_ID();
    m_modelProfil->SetProfilID(id);
    // The row found is passed on, not read again.
    if (gefunden) m_modelProfil->LoadProfilAllg_ByRecord(std::move(gefunden->Rec()));
    else m_modelProfil->LoadProfilAllg(gruppe, kurzbez);
    m_modelProfil->LoadProfilZulVw(gruppe, id);
    T_Pac_Model_ALU_ProfAllg& m = *m_modelProfil;
    // The check marks copy what the model answers about the loaded profile, so this block must
    // stay behind the loads above; earlier it would copy the answers for the previous profile.
    m.SetHauptprofilAufdopplungenChecked(m.IsHauptprofilAufdopplungen());
    m.SetHauptprofilRahmenprofileChecked(m.IsHauptprofilRahmenprofile());
    m.SetHauptprofilEinlegerChecked(m.IsHauptprofilEinleger());
    m.SetHauptprofilKonterprofileChecked(m.IsHauptprofilKonterprofile());
    m.SetHauptprofilFluegel1profileChecked(m.IsHauptprofilFluegel1Profile());
    m.SetHauptprofilFluegel2profileChecked(m.IsHauptprofilFluegel2Profile());
    m.SetHauptprofilFluegelEinlegerChecked(m.IsHauptprofilFluegelEinleger());
    m.SetHauptprofilKopplungsprofileChecked(m.IsHauptprofilKopplungsprofile());
    m.SetHauptprofilKaempferChecked(m.IsHauptprofilKaempfer());
    m.SetHauptprofilSprossenChecked(m.IsHauptprofilSprossen());
    m.SetHauptprofilSonstigeProfileChecked(m.IsHauptprofilSonstigeProfile());
    m.SetGlasleistenChecked(m.IsGlasleistenprofile());
    m.SetDichtungenChecked(m.IsDichtungsprofile());
    m.SetVerstaerkungenChecked(m.IsVerstaerkungsprofile());
    m.SetZusatzprofileChecked(m.IsZusatzprofile());
    m_modelProfil->LoadProfilMasse(gruppe, id);
    // Ends the joint read before the observers are told; otherwise it would last through all they
    // do in response to the two messages.
    zusammen.reset();
    m_modelProfil->SetChanged(new IMvcMsg(L"175"));
    m_modelProfil->SetChanged(new IMvcMsg(L"180"));
    // Remembered only for a profile that was found, so a short name without a record is looked up
    // again at the next try.
    if (gefunden) m_geoeffnet = {ws, gruppe, kurzbez, id, ws ? ws->GetDataVersion() : -1};
}

// Common course of the create dialogs: run the dialog for the given kind, then show either the new
// profile or the previous one. Without a dialog for that kind nothing happens.
void Ctrl::Anlegen(ALU_ProfilDialoge::Art art, const wchar_t* runModeKey, bool nachAbbruchWaehlen) {
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(art);
    if (!dialog || !m_modelProfil) return;
    T_LStringW vorher = m_modelProfil->GetKurzbez();
    T_LStringW neu;
    if (dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(runModeKey), m_pac, neu)) {
        // The new short name is passed along so that a long list has its row at once; the
        // selection in the next step needs that row to exist.
        m_viewDetail->ListeFuellen(neu);
        m_viewDetail->SelektiereEintrag(neu);
    } else if (nachAbbruchWaehlen) {
        // Reports the row as chosen and so runs through ProfilBearbeiten, which reloads nothing if
        // the profile is still open unchanged. An empty previous name selects nothing.
        m_viewDetail->SelektiereEintrag(vorher);
    }
}

void Ctrl::NeuesProfilAnlegen() {
    if (IsInValid() || !m_modelProfil) return;
    using A = ALU_ProfilDialoge::Art;
    // Kinds 2, 3, 5 and 8 share one dialog. A kind outside 1 to 8, for which the list is headed as
    // all profiles, has no dialog to create with.
    switch (m_modelProfil->GetAktiveProfilart()) {
    case 1: HauptProfilAnlegen(); break;
    case 2:
    case 3:
    case 5:
    case 8: Anlegen(A::GlasDichtProfil, L"TST_Profil_Anlegen", true); break;
    case 4: ProfilbaugruppeAnlegen(); break;
    case 6: Anlegen(A::Verbundkomponente, L"ALU_VERBUNDKOMP_ANLEGEN", true); break;
    // After a cancelled connector the previous profile comes back like after any other.
    case 7: VerbinderprofilAnlegen(); break;
    default: break;
    }
}

void Ctrl::HauptProfilAnlegen() { Anlegen(ALU_ProfilDialoge::Art::HauptProfil, L"TST_Profil_Anlegen", true); }
void Ctrl::ProfilbaugruppeAnlegen() { Anlegen(ALU_ProfilDialoge::Art::Profilbaugruppe, L"ALU_PROFILBAUGRUPPE_ANGELEGEN", true); }
void Ctrl::VerbinderprofilAnlegen() { Anlegen(ALU_ProfilDialoge::Art::Verbinder, L"ALU_VERBINDER_ANLEGEN", true); }

void Ctrl::ProfilLoeschen() {
    if (IsInValid() || !m_modelProfil) return;
    T_ID gruppe = m_modelProfil->GetAktiveProfilgruppe();
    T_LStringW kurzbez;
    if (!m_viewDetail->GibKurzbezeichnungFuerSelektItem(kurzbez)) return;
    T_ListView* liste = m_viewDetail->GibProfilListe();
    // Noted before the row is removed, since it determines which neighbour is selected afterwards.
    int index = liste->GetFirstSelected();
    T_ID id = m_modelProfil->GetProfilIDNachKurzbez(gruppe, kurzbez);
    // The same question as the list's: what goes with the profile and what only loses its reference.
    T_SList<T_ID> ids = id.IsValid() ? T_SList<T_ID>{id} : T_SList<T_ID>{};
    if (!ALU_FrageLoeschen(ids, L"TST_selektierte_Zeilenloeschen", L"TST_PROFILELOESCHEN")) return;
    // Compared before the delete, while the model's record is still the one that was loaded.
    bool geladen = id.IsValid() && m_modelProfil->GetProfilRecord().GetID() == id;
    if (!m_modelProfil->DeleteProfilAllg(id)) {
        m_modelProfil->ShowErrors();
        return;
    }
    // Must come before the next row is selected: that selection opens a profile and would ask
    // whether to save changes to the one just deleted.
    if (geladen) ALU_VergissProfilEditorAenderungen();
    m_viewDetail->EntferneSelektItem();
    int rest = liste->GetRowCount();
    if (rest > 0) {
        // The row that moved up into the gap is selected, or the new last row if the last was
        // deleted. Of five rows, deleting index 1 selects index 1 again; deleting index 4 leaves
        // four rows, and 4 >= 3 gives index 3.
        m_viewDetail->SelektItembyIndex(index >= rest - 1 ? rest - 1 : index);
    } else if (auto* main = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum")) {
        main->GetModel()->SetChanged(new IMvcMsg(L"520"));
    }
}

void Ctrl::ProfilSpeichernUnter() {
    if (IsInValid() || !m_modelProfil) return;
    // Kind 1 has its own save-as dialog. UpdateCommand makes the same choice to enable the
    // command, so both places must be changed together.
    auto art = m_modelProfil->GetAktiveProfilart() == 1 ? ALU_ProfilDialoge::Art::HpSpeichernUnter
                                                        : ALU_ProfilDialoge::Art::SpeichernUnter;
    ALU_ProfilDialoge::Anlegen dialog = ALU_ProfilDialoge::Dialog(art);
    T_LStringW neu;
    if (dialog) dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
}

// ---- view

View::T_Pac_View_ALU_ProfileDetail(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ListenViewBasis(pac, model, base, model), m_modelProfil(model) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_EXPLORER_LIST")) return false;
    if (!T_ALU_ViewBasis::Create()) return false;
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    // The short name has to stay in column 0: GibKurzbezeichnungFuerSelektItem reads it there and
    // the fill sorts by it.
    m_liste->SetColumns({{Text(L"TST_Kurzbezeichnung"), 150}});
    return true;
}

void View::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int command : {Ctrl::CMD_NEU, Ctrl::CMD_BEARBEITEN, Ctrl::CMD_LOESCHEN, Ctrl::CMD_SPEICHERN_UNTER})
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, command);
    m_liste->SetContextMenu(std::move(menu));
}

void View::RegisterEvents() {
    // Selection and double click both arrive as EVC_LIST; the handler tells them apart by the
    // event's key.
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnEventListviewItemDblClicked(e); });
    Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventListeProfileContextMenu(e); });
}

void View::OnEventListeProfileContextMenu(T_Event& e) { e.SetProcessed(); }

void View::OnEventListviewItemDblClicked(T_Event& e) {
    auto* ctrl = dynamic_cast<Ctrl*>(GetCtrl());
    if (ctrl && m_liste && m_liste->IsEnabled()) {
        if (e.key == EVC_LIST_DBLCLICK) {
            ctrl->ProfilBearbeiten();
        } else if (e.key == EVC_LIST_SELECT) {
            ctrl->ProfilBearbeiten();
            // Takes the focus back in case opening moved it, so the user can go on through the
            // list. A double click leaves the focus where opening put it.
            if (m_liste->IsShown()) m_liste->SetFocus();
        }
    }
    e.SetProcessed();
}

void View::InitEnumData() {}

void View::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    bool zeilen = m_liste && !m_liste->GetSelection().empty();
    switch (id) {
    case Ctrl::CMD_NEU:
        // The explorer creates a profile of its kind itself.
        handled = true;
        enabled = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
        return;
    case Ctrl::CMD_LOESCHEN:
        // Without exclusive use the command stays unclaimed, whereas CMD_NEU is claimed and merely
        // disabled.
        if (!T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) return;
        handled = true;
        enabled = zeilen;
        return;
    case Ctrl::CMD_SPEICHERN_UNTER: {
        if (!T_TSTUserSettings::GetUserSettings().IsUserExclusiv()) return;
        auto art = m_modelProfil && m_modelProfil->GetAktiveProfilart() == 1 ? ALU_ProfilDialoge::Art::HpSpeichernUnter
                                                                             : ALU_ProfilDialoge::Art::SpeichernUnter;
        handled = true;
        enabled = zeilen && ALU_ProfilDialoge::Dialog(art) != nullptr;
        return;
    }
    case Ctrl::CMD_BEARBEITEN:
    case 1209:
    case 1229: handled = true; return;
    default: return;
    }
}

void View::Update(T_Observable* source, IMvcMsg* msg) {
    if (source != m_modelProfil || !msg) return;
    // Either message means the rows may be out of date: the list is filled again and the main use
    // case's current profile selected, which also opens it. Message 170 only adds one row.
    if (msg->Find(L"PROFIL") || msg->Find(L"PROFILZUS")) {
        auto* main = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        const T_LStringW kurz = main ? main->GibKurzbezProfil() : T_LStringW();
        ListeFuellen(kurz);
        SelektiereEintrag(kurz);
    } else if (msg->Find(L"170")) {
        AnListeAnhaengen();
    }
}

// Succeeds for exactly one selected row; otherwise kurzbez keeps its value.
bool View::GibKurzbezeichnungFuerSelektItem(T_LStringW& kurzbez) const {
    if (!m_liste) return false;
    std::vector<int> sel = m_liste->GetSelection();
    if (sel.size() != 1) return false;
    kurzbez = m_liste->GetRow(sel.front()).GetColumnText(0);
    return true;
}

void View::EntferneSelektItem() {
    if (!m_liste) return;
    std::vector<int> sel = m_liste->GetSelection();
    if (sel.size() == 1) m_liste->RemoveRow(sel.front());
}

void View::MeldeAuswahl(int row) {
    // The list tells its listeners of a row the explorer chose, as it does for a user's choice.
    T_NotifyEvent e(m_liste, EVC_LIST);
    e.key = EVC_LIST_SELECT;
    e.row = row;
    // Arrives at OnEventListviewItemDblClicked through the listener set in RegisterEvents, and
    // from there at ProfilBearbeiten.
    m_liste->HandleEvent(e);
}

void View::SelektItembyIndex(const int& index) {
    if (!m_liste || index < 0 || index >= m_liste->GetRowCount()) return;
    m_liste->SetSelection({index});
    MeldeAuswahl(index);
}

void View::SelektiereEintrag(const T_LStringW& kurzbez) {
    if (!m_liste || kurzbez.empty()) return;
    if (SelektiereItemByStringColumn(kurzbez, *m_liste)) MeldeAuswahl(m_liste->GetFirstSelected());
}

// Selects without MeldeAuswahl, because reporting the row would start ProfilBearbeiten again from
// within its own refusal. If the loaded profile has no row here, the selection is cleared.
void View::ZeigeGeladenesProfil() {
    if (!m_liste || !m_modelProfil) return;
    if (!SelektiereItemByStringColumn(m_modelProfil->GetKurzbez(), *m_liste)) m_liste->SetSelection({});
}

// Ends in one of three ways: the rows are kept, a long fill is started that LangFertig completes,
// or the short names are read here. Selecting a row afterwards is left to the caller.
void View::ListeFuellen(const T_LStringW& zeigen) {
    if (IsInValid() || !m_liste) return;
    T_ID gruppe = m_modelProfil->GetAktiveProfilgruppe();
    int art = m_modelProfil->GetAktiveProfilart();
    if (auto* l = Get<T_Label>(ID_UEBERSCHRIFT)) l->SetText(Text(Ueberschrift(art)));
    // Every open of a profile comes here: a group may hold a great many profiles, and while
    // nothing changed the list keeps its rows (the selection goes, as with a new fill).
    IWorkSpace* ws = m_modelProfil->GetWorkSpace();
    ALU_ProfilListe::T_ListenStand<T_ID> jetzt{ws, gruppe, art, ws ? ws->GetDataVersion() : -1, m_liste->GetRevision()};
    if (m_fuellung.Haelt(jetzt)) {
        m_liste->SetSelection({});
        return;
    }
    // Stays empty while a long fill is running, so a further call in the meantime does not take
    // the partial rows for complete ones.
    m_fuellung = {};
    // A long group: its first rows (and the one to be shown) at once, the others when read.
    if (ws && ALU_ProfilListe::LangeListe(*m_liste, m_lang, *ws, gruppe, art, ALU_ProfilListe::T_Spalten::Kurzbez, zeigen,
                                          [this, jetzt](bool ganz) { LangFertig(ganz, jetzt); }))
        return;
    // A long fill from an earlier call may still be running; its rows must not come into the list
    // filled here.
    m_lang.Abbrechen();
    // The short names straight into the list's rows, no object per profile on the way.
    T_ListItemList rows;
    m_modelProfil->LiesKurzbezeichnungen(gruppe, art, [&rows](const T_LStringW& kurzbez) {
        T_ListItem row({kurzbez});
        // Numbers the rows in the order they were read, starting at 0. Sorting moves the rows, so
        // the value does not give the place on screen.
        row.data.value = static_cast<int>(rows.size());
        rows.push_back(std::move(row));
    });
    // Asked before the move below, after which the content of rows can no longer be relied on.
    const bool leer = rows.empty();
    m_liste->SetRows(std::move(rows));
    if (!leer) m_liste->SortByColumn(0, true);
    // Taken after filling and sorting, since the revision noted at the start belongs to the old
    // rows. The data version stays the one from before the read, so a write during it leads to a
    // new read next time.
    jetzt.revision = m_liste->GetRevision();
    m_fuellung = jetzt;
}

void View::LangFertig(bool ganz, ALU_ProfilListe::T_ListenStand<T_ID> jetzt) {
    // An incomplete fill leaves m_fuellung empty, and the next ListeFuellen starts anew.
    if (!ganz || !m_liste || !m_modelProfil) return;
    IWorkSpace* ws = m_modelProfil->GetWorkSpace();
    // Written meanwhile: the rows read may no longer be those stored. The row chosen stays
    // chosen without loading its profile again.
    if (ws != jetzt.ws || !ws || ws->GetDataVersion() != jetzt.datenstand) {
        T_LStringW gewaehlt;
        GibKurzbezeichnungFuerSelektItem(gewaehlt);
        // May start another long fill, which ends here again. Begun at data version 40 and
        // finished at 41, the rows are read once more.
        ListeFuellen(gewaehlt);
        if (!gewaehlt.empty()) SelektiereItemByStringColumn(gewaehlt, *m_liste);
        return;
    }
    // The rows came in after jetzt was put together, so the revision is brought up to date before
    // the stand is kept.
    jetzt.revision = m_liste->GetRevision();
    m_fuellung = jetzt;
}

void View::AnListeAnhaengen() {
    if (!m_liste || !m_modelProfil) return;
    int row = m_liste->AddRow(T_ListItem({m_modelProfil->GetNewKurzbezeichnung()}));
    // The index from AddRow holds only until the sort below, so the row is selected first. The
    // choice is not reported, and the profile is not opened from here.
    m_liste->SetSelection({row});
    const T_ListViewSortInfo sortierung = m_liste->GetSortInfo();
    m_liste->SortItems(sortierung);
}

T_Pac_Basis* ALU_CreateProfileDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_ProfileDetail(runMode, parent); }

T_Pac_Ctrl_ALU_ProfileDetail::T_Pac_Ctrl_ALU_ProfileDetail(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_Pac_View_ALU_ProfileDetail* view,
    T_Pac_Basis* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_ucProfil(uc), m_viewDetail(view), m_modelProfil(model) {}
