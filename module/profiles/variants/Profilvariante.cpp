/*
 * Lets the user create, duplicate or edit one variant of a profile in a dialog. The agent takes
 * the variant out of the model's list as an element with a draft, the view shows the draft
 * together with a few values of the profile, and the controller checks, commits and stores. On
 * saving, the view first writes its widgets into variant and model, then the element is committed
 * into the model's list, and only then is the profile written. Rejecting restores the element and
 * the four profile values the controller copied on opening. The components are run by the kit's
 * child list, the Ix values by the code here; both lists work on the variant and reach the profile
 * only with the save.
 */
#include "module/profiles/variants/Profilvariante.h"
#include "platform/kit/Kontextmenue.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/profiles/editor/ProfilTabSupport.h"
#include "module/profiles/variants/ProfilvarianteIxWert.h"
#include "module/profiles/variants/Verbundkomponente.h"
#include "platform/settings/Formats.h"
#include "platform/kit/Doppelklick.h"

using namespace ALU_Profil;
using Ctrl = T_Pac_Ctrl_ALU_Profilvariante;
using View = T_Pac_View_ALU_Profilvariante;

namespace {
// Asked anew at each use: it decides whether checks and saving do anything, whether list commands
// run and whether the fields are read-only.
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }

// Rows of a nested list that are not stored yet get their key now, so that the dialogs on them
// find them by it.
template <class L> void VergibSchluessel(L& list) {
    // Rows that have a key keep it. The component dialog in KomponentenArt finds its index by
    // comparing these keys, so two rows with a null key could not be told apart.
    for (auto& r : list)
        if (r.GetID().IsNull()) r.SetID(T_KidFactory::GetNewKid());
}

// The rows chosen in a list, by their index, handled from the last to the first: what is left
// selected afterwards is the row at the index of the last row handled (one less past the end).
template <class L> int LoescheZeilen(L& list, const T_ListItemList& rows) {
    // Stays -1 when no row was deleted; the caller then leaves the selection alone.
    int letzter = -1;
    // Erasing moves only the rows behind the erased one, so with rows in ascending order the
    // indices still to come stay right. Rows 1 and 3 of five: 3 goes first, then 1, and the result
    // is 1, where the former row 2 now stands.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        int i = static_cast<int>(it->data.value);
        // A row whose stored index lies outside the list is passed over and does not count as the
        // last one handled.
        if (i < 0 || i >= static_cast<int>(list.size())) continue;
        list.erase(list.begin() + i);
        letzter = i;
    }
    return letzter;
}

// Only an explicit yes deletes; closing the question in another way counts as no.
bool FrageLoeschen() {
    return T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() ==
           T_MessageBox::ResYes;
}
}  // namespace

// ---- agent

T_Pac_ALU_Profilvariante::T_Pac_ALU_Profilvariante(T_PacRunMode* runMode, T_Pac_Basis* parent, bool duplizieren, bool neu)
    : T_ALU_TabAgent(runMode, parent), m_duplizieren(duplizieren), m_neu(neu) {
    // Without a model there is no variant to work on: the element is left unset and nothing is
    // installed.
    T_Pac_Model_ALU_ProfAllg* model = ProfilModell();
    if (!model) return;
    int index = model->GetIndexProfilvariante();
    // Index 0 is the base variant. Its short name, designation and picture are taken from the
    // profile and written back there, which the view decides by this flag.
    m_basis = index == 0;
    m_element = T_ALU_VarianteElement::InPart(model->GetListeProfilVarianten(), index, neu);
    VergibSchluessel(m_element.Draft().GetVbKomponenten());
    VergibSchluessel(m_element.Draft().GetIxWerte());
    // Comes last because view and controller ask the agent for the element and the base flag, and
    // the nested rows must have their keys by then.
    Installiere();
}

// True means that a variant was really written. A dialog opened without the edit access can be
// closed with OK, but SaveData then returns before the mark is set, so the caller gets false and
// has nothing to refresh.
bool T_Pac_ALU_Profilvariante::Start() {
    auto* ctrl = dynamic_cast<T_Pac_Ctrl_ALU_Profilvariante*>(m_ctrl.get());
    if (!ctrl || !m_element.Key().IsValid()) return false;
    return T_Pac_Basis::Start() && ctrl->IsGeschrieben();
}

// ---- controller

Ctrl::T_Pac_Ctrl_ALU_Profilvariante(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, T_Pac_View_ALU_Profilvariante* view,
                                    T_Pac_ALU_Profilvariante* pac)
    : T_Ctrl_Basis(uc, model, view, pac), m_modelProfil(model), m_viewVar(view), m_agent(pac) {
    // The state of the profile on opening, for StelleProfilHer. These are the four profile values
    // that saving this dialog can overwrite besides the variant itself.
    if (!model) return;
    m_vorlage = model->GetT3TecBlob();
    m_bild = model->GetT3PictureBlob();
    m_kurzbez = model->GetKurzbez();
    m_bezeichnung = model->GetBezeichnung();
}

// Puts back the profile's own values only; the variant goes back through the element's Restore.
void Ctrl::StelleProfilHer() {
    m_modelProfil->SetT3TecBlob(m_vorlage);
    m_modelProfil->SetT3PictureBlob(m_bild);
    m_modelProfil->SetKurzbez(m_kurzbez);
    m_modelProfil->SetBezeichnung(m_bezeichnung);
}

// Without the edit access there is nothing to check, so the dialog can be closed whatever the
// fields hold. Otherwise the short name must be filled and, if new or changed, pass the model's
// check for existing names.
bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    if (!Exklusiv()) return true;
    const T_LStringW kurz = m_viewVar->GetKurzBezeichnung().Trimmed();
    // Trimmed before the test, so a name of blanks only counts as missing.
    if (kurz.empty()) {
        T_MessageBox(L"TST_MSG_Kurzbez_Fehlt", L"TST_Profil_Anlegen", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    // A stored variant with its old name skips the check. The view trims the original name too, so
    // blanks around the stored one do not look like a renaming.
    if (!m_agent->IsNeu() && kurz == m_viewVar->GetOrigKurzBez()) return true;
    return m_modelProfil->CheckExistVariantenNr(kurz, m_agent->Element().Key());
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    // Without the edit access the dialog only shows the variant.
    if (!Exklusiv()) return true;
    // A new variant gets its sketch here, before the widgets are written: the editor's result
    // lands in the view's sketch and picture, which UpdateCheckModelData then hands on. If the
    // editor is cancelled, the save goes on with the sketch and picture held so far.
    if (m_agent->IsNeu()) Edit_3DVorlage();
    // Besides the variant this also changes the profile model, so when a later step fails the
    // model stays changed until RejectData puts it back.
    m_viewVar->UpdateCheckModelData();
    if (!m_agent->Element().Commit()) {
        // Deleted elsewhere while the dialog was open: there is no variant left to write into.
        T_MessageBox(L"ALU_MSG_VARIANTE_NICHT_MEHR_VORHANDEN", L"ALU_PROFILVARIANTE", T_MessageBox::Information,
                     T_MessageBox::Ok)
            .RunModal();
        return false;
    }
    // The store call is given only the model, so the variant has to be committed into the model's
    // list before it. If it fails, m_geschrieben stays unset and Start will not report a written
    // variant.
    int ohne = -1;
    if (!ALU_Profil::SchreibeAllgemein(*m_modelProfil, ohne)) return false;
    m_geschrieben = true;
    return true;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    // Only a refused save wrote into the model; the variant and the profile go back as they were.
    m_agent->Element().Restore();
    // Needed besides Restore, as the sketch, picture and names may have been set in the profile
    // model outside the element.
    StelleProfilHer();
    return true;
}

void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    // Preset for the cases below; only an unknown command or a missing edit access takes it back.
    handled = true;
    bool changed = false;
    // Four general ids are turned into the command of the list chosen last. With the components
    // chosen, 50040 becomes CMD_VK_LOESCHEN, otherwise CMD_IX_LOESCHEN. 50043 has no such choice,
    // since only components can be duplicated. The view is tested here because this runs before
    // the IsInValid check.
    const bool komponenten = m_viewVar && m_viewVar->HasProfilkomponentenListeTheFocus();
    switch (id) {
    case 50040: id = komponenten ? CMD_VK_LOESCHEN : CMD_IX_LOESCHEN; break;
    case 50041: id = komponenten ? CMD_VK_NEU : CMD_IX_NEU; break;
    case 50042: id = komponenten ? CMD_VK_BEARBEITEN : CMD_IX_BEARBEITEN; break;
    case 50043: id = CMD_VK_DUPLIZIEREN; break;
    default: break;
    }
    if (IsInValid()) return;
    // The list commands change the variant: they need the edit access like the fields.
    if (!Exklusiv() && id != 0) {
        handled = false;
        return;
    }
    switch (id) {
    case CMD_VK_NEU: OnCmd_Verbundkomponente_Anlegen(); break;
    case CMD_VK_LOESCHEN: OnCmd_Verbundkomponente_Loeschen(); break;
    case CMD_VK_BEARBEITEN: OnCmd_Verbundkomponente_Bearbeiten(); break;
    case CMD_VK_HOCH: OnCmd_MoveElement(true, changed); break;
    case CMD_VK_RUNTER: OnCmd_MoveElement(false, changed); break;
    case CMD_VK_DUPLIZIEREN: OnCmd_Verbundkomponente_Duplizieren(changed); break;
    case CMD_IX_NEU: OnCmd_IxWerte_Anlegen(); break;
    case CMD_IX_BEARBEITEN: OnCmd_IxWerte_Bearbeiten(); break;
    case CMD_IX_LOESCHEN: OnCmd_IxWerte_Loeschen(); break;
    default: handled = false;
    }
}

// Lets the user pick the value of one condition row. The chooser is narrowed by the profile group
// and by the attribute text that the row's label shows.
void Ctrl::OnChooseWert(int row) {
    if (IsInValid() || row < 0 || row >= View::kZeilen) return;
    bool ok = false;
    T_LStringW kurz, key;
    {
        T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"PRFI_BEDINGUNGSDATEN"), m_pac, 0, 29,
                                         m_modelProfil->GetProfilgrID_Allg(), T_ID(), m_viewVar->GetBedingungsAttribut(row), false);
        // On the value the row shows, by its base key (the list's hidden column); that one back
        // changes nothing.
        const T_LStringW held = m_viewVar->GibBasisKey(row);
        if (!held.empty()) chooser.SetGehaltenText(2, held);
        // Confirming the value already held counts as no choice, so the row is left untouched.
        ok = chooser.Start() && chooser.GetNewBasiskey() != held;
        if (ok) {
            // Copied out because the chooser is gone at the end of the block, before the row is
            // set.
            kurz = chooser.GetNewKurzbez();
            key = chooser.GetNewBasiskey();
        }
    }
    if (ok) m_viewVar->SetzeChooseEdit(row, kurz, key);
}

// Opens the 3D editor on the profile's sketch. A profile without a sketch has nothing to edit, so
// for a new variant the save then goes on without the editor.
void Ctrl::Edit_3DVorlage() {
    if (IsInValid()) return;
    X_Blob vorlage = m_modelProfil->GetT3TecBlob();
    if (vorlage.empty()) return;
    // Works in both directions: it carries the import values for the editor in and, after a
    // confirmed edit, the new sketch and picture out.
    ProfilImport3D param = m_modelProfil->GibImport3DHauptprofil(vorlage, m_modelProfil->GetAktuelleKurzbez());
    if (!m_modelProfil->Edit3DVorlage(2, vorlage, false, &param)) return;
    m_viewVar->SetT3TecBlob(param.vorlage, param.bild);
    // The model gets the sketch at once, so a second edit in the same dialog starts from the first
    // one's result. StelleProfilHer takes it back when the dialog is rejected.
    m_modelProfil->SetT3TecBlob(param.vorlage);
}

// ---- the two lists

// The components' commands are the kit list's.
void Ctrl::OnCmd_Verbundkomponente_Anlegen() { m_viewVar->Komponenten().Neu(); }
void Ctrl::OnCmd_Verbundkomponente_Bearbeiten() { m_viewVar->Komponenten().Bearbeiten(); }
void Ctrl::OnCmd_Verbundkomponente_Duplizieren(bool& changed) { changed = m_viewVar->Komponenten().Duplizieren(); }
void Ctrl::OnCmd_Verbundkomponente_Loeschen() { m_viewVar->Komponenten().Loeschen(); }
void Ctrl::OnCmd_MoveElement(bool up, bool& changed) { changed = m_viewVar->Komponenten().Bewegen(up ? -1 : +1); }

// Runs the dialog on one Ix value of the variant, then refills the list and selects the value
// again. It is looked up by its Stuetzweite, which serves a new value as well, for which no index
// is known beforehand.
bool Ctrl::StarteIxWert(int index) {
    // A new value (-1): no value of the variant is the one being changed.
    m_modelProfil->SetIndexIxWert(index);
    bool ok;
    int stuetzweite = 0;
    {
        T_Pac_ALU_ProfilvarianteIxWert_Bearbeiten dlg(new T_PacRunAsDlg(L"ALU_IXWERTE_JE_LAENGE", L"ALU_IX_STUETZWEITEN"), m_pac,
                                                      m_modelProfil, &Variante(), index < 0);
        ok = dlg.Start();
        // Read while the dialog still exists; it is needed after the block.
        stuetzweite = dlg.GetMass();
    }
    // Reset before the result is looked at, so that after a cancel too the model points at no Ix
    // value.
    m_modelProfil->SetIndexIxWert(-1);
    if (!ok) return false;
    m_viewVar->ListeFuellenIxWerte();
    m_viewVar->SelektNeuesItemIxWert(stuetzweite);
    return true;
}

void Ctrl::OnCmd_IxWerte_Anlegen() { StarteIxWert(-1); }

void Ctrl::OnCmd_IxWerte_Bearbeiten() {
    int index = -1;
    // Does nothing unless exactly one row is selected.
    if (m_viewVar->GibIndexForSelektItemIxWert(index)) StarteIxWert(index);
}

void Ctrl::OnCmd_IxWerte_Loeschen() {
    if (!FrageLoeschen()) return;
    auto& liste = Variante().GetIxWerte();
    int letzter = LoescheZeilen(liste, m_viewVar->GibSelektItemListeIxWerte());
    m_viewVar->ListeFuellenIxWerte();
    // Nothing deleted or nothing left: there is no row to select.
    if (letzter < 0 || liste.empty()) return;
    // Past the end the first value is selected.
    if (letzter >= static_cast<int>(liste.size())) letzter = 0;
    // Deleting the value at index 2 of three leaves two, so 2 is past the end and the first is
    // selected. Deleting index 1 instead keeps 1, the value that moved up.
    m_viewVar->SelektNeuesItemIxWert(liste[static_cast<size_t>(letzter)].GetStuetzweite());
}

// ---- view

View::T_Pac_View_ALU_Profilvariante(T_Pac_ALU_Profilvariante* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_agent(pac), m_modelProfil(model), m_vk(*this, KomponentenArt()) {}

// Describes the component list to the kit: its rows, columns, commands, row dialog and delete
// question. It is called in the constructor's initializer list, before a panel is loaded, so rows,
// columns and cell texts are given as functions that look at the variant and the model when they
// are called.
T_ALU_ChildListArt<T_Velmar_VerbundKomponente> View::KomponentenArt() {
    using K = T_Velmar_VerbundKomponente;
    // One lookup yields both names of a component's profile; name(true) gives the cell function
    // for the short one, name(false) for the designation.
    auto name = [this](bool kurz) {
        return [this, kurz](const K& k) {
            T_LStringW a, b;
            m_modelProfil->GibProfilBezeichnungen(k.GetKomponente(), a, b);
            return kurz ? a : b;
        };
    };
    T_ALU_RowDialogs<K> dialoge;
    dialoge.dialog = [this](T_ALU_KomponenteElement& e, T_ALU_RowArt) {
        // The model is told which component is open before the dialog is built. The index is found
        // by key, not taken from the selection; a new component is not in the list yet and leaves
        // it at -1.
        const auto& liste = Variante().GetVbKomponenten();
        int index = -1;
        for (size_t i = 0; i < liste.size(); ++i)
            if (!e.IsNew() && liste[i].GetID() == e.Key()) index = static_cast<int>(i);
        m_modelProfil->SetIndexVerbundkomponent(index);
        T_Pac_ALU_Verbundkomponente dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_VERBUNDKOMPONENTE"), m_agent, e);
        return dlg.Start();
    };
    // The same condition as for the fields, so the kit list and the rest of the dialog lock
    // together.
    dialoge.access = [] { return Exklusiv(); };
    return {ID_KOMPONENTEN,
            [this] {
                // Bound again at each request, so the rows refer to the component vector the
                // variant has at that moment.
                m_vkRows.Bind(&Variante().GetVbKomponenten());
                return static_cast<T_ALU_ListRows<K>*>(&m_vkRows);
            },
            [this, name] {
                return std::vector<T_ALU_ChildColumn<K>>{{L"TST_KURZBEZ", name(true), 100}, {L"TST_BEZEICHNUNG", name(false), 100},
                                                         {L"TST_LAGE", [this](const K& k) { return GetTextLage(k.GetLage()); }, 100}};
            },
            {Ctrl::CMD_VK_NEU, Ctrl::CMD_VK_BEARBEITEN, Ctrl::CMD_VK_DUPLIZIEREN, Ctrl::CMD_VK_LOESCHEN, Ctrl::CMD_VK_HOCH,
             Ctrl::CMD_VK_RUNTER, {Ctrl::CMD_VK_NEU, Ctrl::CMD_VK_BEARBEITEN, Ctrl::CMD_VK_LOESCHEN}},
            std::move(dialoge),
            L"TST_selektierte_Zeilenloeschen"};
}

bool View::Create() {
    if (!m_base || !m_modelProfil || !LoadPanel(L"ALU_HAUPTPROFIL_PROFILVARIANTE")) return false;
    m_komponenten = Get<T_ListView>(ID_KOMPONENTEN);
    m_ixWerte = Get<T_ListView>(ID_IXWERTE);
    // Both lists are required, even if the component list is hidden below; a panel lacking one
    // fails to open.
    if (!m_komponenten || !m_ixWerte) return false;
    // The condition rows start hidden, and ZeigeBedingungen shows as many as the variant has: with
    // two conditions rows 0 and 1 appear, 2 and 3 stay hidden.
    for (int i = 0; i < kZeilen; ++i)
        for (int id : {kLabel[i], kOperator[i], kWert[i]})
            if (T_Widget* w = GetWidget(id)) w->SetVisible(false);
    m_farbkennzeichen = m_modelProfil->GetFarbkennzeichen();
    // Without two colours the components disappear with their frame, title and six buttons. The
    // hidden list also makes HasProfilkomponentenListeTheFocus false, so the general delete, new
    // and edit ids go to the Ix values.
    if (!ZweiFarbig())
        for (int id : {19, 20, 21, 37, 38, 39, int(ID_KOMPONENTEN), int(ID_VK_RAHMEN), int(ID_VK_TITEL)})
            if (T_Widget* w = GetWidget(id)) w->SetVisible(false);
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    m_vk.Create();
    return T_ALU_ViewBasis::Create();
}

// The combos need their entries before ZeigeControls and ZeigeBedingungen select in them.
void View::InitEnumData() {
    if (!m_komponenten || !m_ixWerte) return;
    m_ixWerte->SetColumns({{Text(L"ALU_STUETZWEITE"), 100, true}, {Text(L"TST_IX_WERT"), 100, true}});
    const T_ListItemList operatoren = m_modelProfil->GetOperatorenBedingung();
    for (int id : kOperator) FuelleCombo(Get<T_ComboBox>(id), operatoren, false);
    FuelleCombo(Get<T_ComboBox>(ID_LIEFERVARIANTE), m_modelProfil->GibListeLiefervarianten(), true);
    FuelleCombo(Get<T_ComboBox>(ID_DAEMMZONE), m_modelProfil->GibListeProfilDaemmzonen(), true);
}

void View::CreatePacCommands() {
    // Buttons 19 to 21 and 37 to 39 serve the components and are the ones Create hides without two
    // colours; 49 to 51 serve the Ix values. Whether they can be pressed is answered by
    // UpdateCommand.
    const std::pair<int, int> buttons[] = {{19, Ctrl::CMD_VK_NEU},       {20, Ctrl::CMD_VK_BEARBEITEN}, {21, Ctrl::CMD_VK_LOESCHEN},
                                           {37, Ctrl::CMD_VK_DUPLIZIEREN}, {38, Ctrl::CMD_VK_HOCH},       {39, Ctrl::CMD_VK_RUNTER},
                                           {49, Ctrl::CMD_IX_NEU},       {50, Ctrl::CMD_IX_BEARBEITEN}, {51, Ctrl::CMD_IX_LOESCHEN}};
    for (const auto& [button, command] : buttons)
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
}

void View::CreateMenuAndToolBar() {
    if (!m_ixWerte) return;
    auto menu = ALU_Befehlsmenue({Ctrl::CMD_IX_NEU, Ctrl::CMD_IX_BEARBEITEN, Ctrl::CMD_IX_LOESCHEN});
    // Del deletes the selected Ix values, as in every list that deletes.
    menu->SetKey(Ctrl::CMD_IX_LOESCHEN, T_MenuItem::kDeleteKey);
    m_ixWerte->SetContextMenu(std::move(menu));
}

void View::RegisterEvents() {
    // Indexed by the condition row, so it needs one handler for each of the kZeilen rows, in row
    // order.
    static constexpr void (Ctrl::*kChoose[])(T_Event&) = {&Ctrl::OnChooseEdit0, &Ctrl::OnChooseEdit1, &Ctrl::OnChooseEdit2,
                                                           &Ctrl::OnChooseEdit3};
    for (int i = 0; i < kZeilen; ++i)
        Listen(kWert[i], EVT_NOTIFY, EVC_BUTTON, [this, i](T_Event& e) {
            e.SetProcessed();
            // The controller is looked up at the click rather than kept; without one the click is
            // swallowed.
            if (auto* c = dynamic_cast<Ctrl*>(GetCtrl())) (c->*kChoose[i])(e);
        });
    Listen(ID_SKIZZE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<Ctrl*>(GetCtrl())) c->Edit_3DVorlage();
    });
    // Sends the edit command instead of opening the dialog directly, so the double click is
    // subject to the same access check as the button.
    Listen(m_ixWerte, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(Ctrl::CMD_IX_BEARBEITEN));
}

void View::Refresh() {
    // Fills the page once only. A second run would replace what the user has typed with the stored
    // values.
    if (!m_modelProfil || m_gefuellt) return;
    m_gefuellt = true;
    const bool neu = m_agent->IstNeuanlegen();
    if (neu) {
        for (int id : {ID_BILD, ID_SKIZZE})
            if (T_Widget* w = GetWidget(id)) w->SetVisible(false);
        // Held although the picture is hidden: it is what gets saved if the editor gives no other.
        m_bild = m_modelProfil->GetT3PictureBlob();
        // Has to come before the Ix list is filled, as it prepares the variant whose values the
        // list shows.
        m_modelProfil->SetProfilvarianteStuetzweitenraster(Variante());
        m_origKurzbez.clear();
        ListeFuellenIxWerte();
        if (ZweiFarbig()) ListeFuellen();
    } else {
        // A duplicate still shows its picture, but the sketch button is taken away.
        if (m_agent->IsDuplikat())
            if (T_Widget* w = GetWidget(ID_SKIZZE)) w->SetVisible(false);
        ZeigeControls();
    }
    ZeigeBedingungen();
    if (!m_agent->IsBasis())
        if (auto* b = Get<T_PushButton>(ID_SKIZZE)) b->SetText(Text(L"ALU_3DPROFILSKIZZE_EDIT"));
    // Needed even if the sketch is never edited: UpdateCheckModelData always writes this copy back
    // into the profile, and an unfilled one would erase the sketch there.
    m_vorlage = m_modelProfil->GetT3TecBlob();
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
}

void View::ZeigeControls() {
    const T_Velmar_ProfilVariante& v = Variante();
    const bool basis = m_agent->IsBasis();
    // Kept for ValidateData, which skips the name check while the field still equals it. For the
    // base variant the profile's name counts, not the one in the variant.
    m_origKurzbez = (basis ? m_modelProfil->GetKurzbez() : v.GetKurzBez()).Trimmed();
    SetzeEdit(Get<T_Edit>(ID_KURZBEZ), m_agent->IsDuplikat() ? v.GetKurzBez() : m_origKurzbez);
    SetzeEdit(Get<T_Edit>(ID_BEZEICHNUNG), basis ? m_modelProfil->GetBezeichnung() : v.GetBezeichnung());
    SetzeEdit(Get<T_Edit>(ID_BESTELLCODE), v.GetBestellcode());
    SetzeEdit(Get<T_Edit>(ID_EANCODE), v.GetEANcode());
    if (auto* c = Get<T_ComboBox>(ID_LIEFERVARIANTE)) c->SelectByData(v.GetLiefervariante().GetValue());
    if (auto* c = Get<T_ComboBox>(ID_DAEMMZONE)) c->SelectByData(v.GetDaemmzone().GetValue());
    if (auto* r = Get<T_MultilanguageRTF>(ID_DRUCKTEXT)) r->LoadFromArchive(T_Archive(v.GetDruckText()));
    if (ZweiFarbig()) ListeFuellen();
    ListeFuellenIxWerte();
    // The base variant shows the profile's picture, any other its own; UpdateCheckModelData writes
    // back by the same distinction.
    m_bild = basis ? m_modelProfil->GetT3PictureBlob() : v.GetBild();
    ZeigeBild();
}

void View::ZeigeBedingungen() {
    const T_ID gruppe = m_modelProfil->GetProfilgrID_Allg();
    const auto& bedingungen = Variante().GetBedingungen();
    // The dialog has four rows; entries beyond them are kept as they are.
    for (int i = 0; i < kZeilen && i < static_cast<int>(bedingungen.size()); ++i) {
        const auto& b = bedingungen[static_cast<size_t>(i)];
        for (int id : {kLabel[i], kOperator[i], kWert[i]})
            if (T_Widget* w = GetWidget(id)) w->SetVisible(true);
        if (auto* l = Get<T_Label>(kLabel[i]))
            l->SetText(m_modelProfil->GetAttribut_nachKey(b.GetAttributKey(), b.GetAttributNummer(), gruppe));
        // The stored operator is used directly as the position in the combo, and saving stores the
        // position again. The order of the model's operator list is therefore part of the data's
        // meaning.
        if (auto* c = Get<T_ComboBox>(kOperator[i])) c->SetCurrent(b.GetOperator());
        // The button shows only the short name. The key behind it is kept in m_basisKey, since it
        // cannot be read back from the text when saving.
        if (auto* w = Get<T_PushButton>(kWert[i])) w->SetText(m_modelProfil->GetKurzbezSystemVorPalOb_Basiskey(b.GetSystemWert()));
        m_basisKey[i] = b.GetSystemWert();
    }
}

void View::ZeigeBild() { ZeigeBildBlob(Get<T_PictureViewer>(ID_BILD), m_bild); }

// Changes only what the view holds and shows; the model and the variant get it in
// UpdateCheckModelData.
void View::SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild) {
    m_vorlage = vorlage;
    m_bild = bild;
    ZeigeBild();
}

T_LStringW View::GetKurzBezeichnung() const { return EditText(Get<T_Edit>(ID_KURZBEZ)); }

// A row outside the range, or one without a label, gives an empty text.
T_LStringW View::GetBedingungsAttribut(int row) const {
    const auto* l = row >= 0 && row < kZeilen ? Get<T_Label>(kLabel[row]) : nullptr;
    return l ? l->GetText() : T_LStringW();
}

// Text and key have to change together, because the text is what the user sees and the key is what
// is saved.
void View::SetzeChooseEdit(int row, const T_LStringW& text, const T_LStringW& basisKey) {
    if (row < 0 || row >= kZeilen) return;
    if (auto* b = Get<T_PushButton>(kWert[row])) b->SetText(text);
    m_basisKey[row] = basisKey;
}

// Writes the widgets into the variant and, in part, into the profile model. It checks nothing
// itself, so ValidateData has to come first.
void View::UpdateCheckModelData() {
    T_Velmar_ProfilVariante& v = Variante();
    const bool basis = m_agent->IsBasis();
    // Trimmed as in ValidateData, so the name that was checked is the name that is stored.
    v.SetKurzBez(EditText(Get<T_Edit>(ID_KURZBEZ)).Trimmed());
    v.SetBezeichnung(EditText(Get<T_Edit>(ID_BEZEICHNUNG)));
    // The base variant's names are also the profile's, so both places get the same values.
    if (basis) {
        m_modelProfil->SetKurzbez(v.GetKurzBez());
        m_modelProfil->SetBezeichnung(v.GetBezeichnung());
    }
    v.SetBestellcode(EditText(Get<T_Edit>(ID_BESTELLCODE)));
    v.SetEANcode(EditText(Get<T_Edit>(ID_EANCODE)));
    // With nothing chosen in the combo the variant keeps the value it had; the same holds for the
    // Daemmzone and the operators below.
    if (auto* c = Get<T_ComboBox>(ID_LIEFERVARIANTE); c && c->GetCurrent() >= 0) v.SetLiefervariante(ComboId(c));
    if (auto* c = Get<T_ComboBox>(ID_DAEMMZONE); c && c->GetCurrent() >= 0) v.SetDaemmzone(ComboId(c));
    // Only a print text the user changed goes back: a stored one keeps its bytes.
    if (auto* r = Get<T_MultilanguageRTF>(ID_DRUCKTEXT); r && r->IsModified()) {
        T_Archive text;
        if (r->SaveToArchive(text)) v.SetDruckText(text.GetBytes());
    }
    auto& bedingungen = v.GetBedingungen();
    // The same limits as in ZeigeBedingungen, which filled m_basisKey for exactly these rows.
    // Without that fill, empty keys would overwrite the stored ones.
    for (int i = 0; i < kZeilen && i < static_cast<int>(bedingungen.size()); ++i) {
        auto& b = bedingungen[static_cast<size_t>(i)];
        if (auto* c = Get<T_ComboBox>(kOperator[i]); c && c->GetCurrent() >= 0) b.SetOperator(c->GetCurrent());
        b.SetSystemWert(m_basisKey[i]);
    }
    // The sketch goes into the profile for every variant, whereas only the base variant's picture
    // does.
    m_modelProfil->SetT3TecBlob(m_vorlage);
    if (basis)
        m_modelProfil->SetT3PictureBlob(m_bild);
    else
        v.SetBild(m_bild);
}

void View::SetFocusOnPacWidget() {
    // The short name of a stored variant is read-only, so the focus goes to the designation, the
    // first field that can be changed.
    const bool bearbeiten = !m_agent->IsNeu();
    if (auto* e = Get<T_Edit>(bearbeiten ? ID_BEZEICHNUNG : ID_KURZBEZ)) e->SetFocus();
}

void View::SetPacWidgetAccessState(int state) {
    // Only state 1 locks. The list buttons are not named here, since UpdateCommand turns their
    // commands off.
    const bool readOnly = state == 1;
    for (int id : {ID_KURZBEZ, ID_BEZEICHNUNG, ID_BESTELLCODE, ID_EANCODE, ID_DRUCKTEXT, ID_LIEFERVARIANTE, ID_DAEMMZONE, ID_SKIZZE})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(readOnly);
    for (int i = 0; i < kZeilen; ++i)
        for (int id : {kOperator[i], kWert[i]})
            if (T_Widget* w = GetWidget(id)) w->SetReadOnly(readOnly);
    // A stored variant keeps its short name; the base variant's is the profile's, renamed on the
    // general tab only.
    if (!m_agent->IsNeu())
        if (T_Widget* w = GetWidget(ID_KURZBEZ)) w->SetReadOnly(true);
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = false;
    enabled = false;
    switch (id) {
    case Ctrl::CMD_VK_NEU: case Ctrl::CMD_VK_LOESCHEN: case Ctrl::CMD_VK_BEARBEITEN: case Ctrl::CMD_VK_HOCH:
    case Ctrl::CMD_VK_RUNTER: case Ctrl::CMD_VK_DUPLIZIEREN: case Ctrl::CMD_IX_NEU: case Ctrl::CMD_IX_BEARBEITEN:
    case Ctrl::CMD_IX_LOESCHEN: break;
    // Other commands are reported as enabled but not handled, which leaves the answer to someone
    // else.
    default: enabled = true; return;
    }
    // The dialog answers its list commands itself also without the access (all off): left
    // unanswered, the page behind the dialog would answer its own commands of the same ids.
    handled = true;
    // The kit list answers for its own commands, including the access through the condition given
    // in KomponentenArt.
    if (m_vk.Own(id)) return m_vk.UpdateCommand(id, handled, enabled);
    if (!Exklusiv()) return;
    switch (id) {
    case Ctrl::CMD_IX_NEU: enabled = true; break;
    // Asks only whether exactly one row is selected; the index itself is thrown away. Deleting, by
    // contrast, works on any number of rows from one up.
    case Ctrl::CMD_IX_BEARBEITEN: enabled = [this] { int i; return GibIndexForSelektItemIxWert(i); }(); break;
    case Ctrl::CMD_IX_LOESCHEN: enabled = !GibSelektItemListeIxWerte().empty(); break;
    default: break;
    }
}

namespace {
// The index is read from the row's data and not from its place on screen, so it names the entry in
// the variant's list. Without exactly one selected row, or with a hidden list, the result is false
// and index is left as it was.
bool EinIndex(const T_ListView* liste, int& index) {
    if (!liste || !liste->IsVisible()) return false;
    std::vector<int> sel = liste->GetSelection();
    if (sel.size() != 1) return false;
    index = static_cast<int>(liste->GetRow(sel.front()).data.value);
    return true;
}
// A hidden or absent list counts as one with nothing selected, so its rows cannot be deleted
// unseen.
T_ListItemList Gewaehlt(const T_ListView* liste) {
    T_ListItemList out;
    if (!liste || !liste->IsVisible()) return out;
    for (int r : liste->GetSelection()) out.push_back(liste->GetRow(r));
    return out;
}
// Replaces the selection with the rows that fit; if none fits, the selection is cleared.
void Waehle(T_ListView* liste, const std::function<bool(const T_ListItem&)>& passt) {
    if (!liste) return;
    std::vector<int> rows;
    for (int r = 0; r < liste->GetRowCount(); ++r)
        if (passt(liste->GetRow(r))) rows.push_back(r);
    liste->SetSelection(rows);
}
}  // namespace

bool View::GibIndexForSelektItem(int& index) const { return EinIndex(m_komponenten, index); }
bool View::GibIndexForSelektItemIxWert(int& index) const { return EinIndex(m_ixWerte, index); }
T_ListItemList View::GibSelektItemListe() const { return Gewaehlt(m_komponenten); }
T_ListItemList View::GibSelektItemListeIxWerte() const { return Gewaehlt(m_ixWerte); }
// What counts is the list chosen last, not the keyboard focus, so the answer still holds after a
// click on a button outside the lists.
bool View::HasProfilkomponentenListeTheFocus() const {
    return m_komponenten && m_komponenten->IsVisible() && T_ListView::ChosenLast({m_komponenten, m_ixWerte}) == m_komponenten;
}

void View::SelektNeuesItem() {
    if (m_komponenten && m_komponenten->GetRowCount() > 0) m_komponenten->SetSelection({m_komponenten->GetRowCount() - 1});
}

void View::SetzeSelektItem(int index) {
    Waehle(m_komponenten, [index](const T_ListItem& r) { return r.data.value == index; });
}

void View::SelektNeuesItemIxWert(int stuetzweite) {
    const auto& werte = Variante().GetIxWerte();
    Waehle(m_ixWerte, [&](const T_ListItem& r) {
        // A negative value becomes a very large one in the conversion, so the single comparison
        // with the size covers both ends of the range.
        size_t i = static_cast<size_t>(r.data.value);
        return i < werte.size() && werte[i].GetStuetzweite() == stuetzweite;
    });
}

T_LStringW View::GetTextLage(int lage) const {
    // Only 0 to 2 have a text; any other value leaves the cell empty.
    return lage >= 0 && lage <= 2 ? T_TSTFormatFactory::GibTextfuerZuordnung(lage) : T_LStringW();
}

void View::ListeFuellen() { m_vk.Fill(); }

void View::ListeFuellenIxWerte() {
    if (!m_ixWerte) return;
    T_ListItemList rows;
    const auto& werte = Variante().GetIxWerte();
    for (size_t i = 0; i < werte.size(); ++i) {
        T_ListItem row({T_TSTFormatFactory::GetMass_IntFormat().FormatInt(werte[i].GetStuetzweite()),
                        T_TSTFormatFactory::GetCm4_DoubleFormat().Format(werte[i].GetIxWert())});
        // Editing and deleting find the value by this position. After a change to the variant's Ix
        // values the list must be refilled, or the rows point at the wrong entries.
        row.data.value = static_cast<int64_t>(i);
        rows.push_back(std::move(row));
    }
    m_ixWerte->SetRows(std::move(rows));
}

// Both lists' layouts in one archive: list 24's, then list 48's.
void View::LoadUserData() {
    LoadDialogPlacement(L"DLG_PROFILVARIANTE");
    if (!m_komponenten || !m_ixWerte) return;
    T_Archive a;
    if (!T_TSTUserSettings::GetUserSettings().Store().ReadSized(L"VELMAR", L"PROFILVARIANTE", a)) return;
    for (T_ListView* liste : {m_komponenten, m_ixWerte}) {
        int32_t n = 0;
        // The numbers follow one another without marks, so if the column count does not match, the
        // place where the next list begins is unknown and reading ends. The test also keeps a
        // corrupt count from setting the size of the vector.
        if (!a.ReadInt32(n) || n != static_cast<int32_t>(liste->GetColumns().size())) return;
        std::vector<int32_t> breiten(static_cast<size_t>(n));
        // The widths of a list are read completely before the first is applied, so an archive that
        // breaks off leaves that list as it was. A list read before it keeps its restored widths.
        for (auto& b : breiten)
            if (!a.ReadInt32(b)) return;
        for (int i = 0; i < n; ++i) liste->SetColumnWidth(i, breiten[static_cast<size_t>(i)]);
    }
}

void View::SaveUserData() {
    SaveDialogPlacement(L"DLG_PROFILVARIANTE");
    if (!m_komponenten || !m_ixWerte) return;
    T_Archive a;
    // Must keep the order LoadUserData reads in. With three component and two Ix columns this
    // gives seven numbers: 3, three widths, 2, two widths.
    for (T_ListView* liste : {m_komponenten, m_ixWerte}) {
        a.WriteInt32(static_cast<int32_t>(liste->GetColumns().size()));
        for (const auto& c : liste->GetColumns()) a.WriteInt32(c.width);
    }
    T_TSTUserSettings::GetUserSettings().Store().WriteSized(L"VELMAR", L"PROFILVARIANTE", a);
}
