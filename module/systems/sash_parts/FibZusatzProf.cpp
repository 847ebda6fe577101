/*
 * Lists the additional profiles of a fixed-glazing system and lets the user add, edit, delete and
 * switch them on or off. The tab fills its list from T_ALU_FlgSysZusatzdaten and keeps each row's
 * table number in the row. Its controller puts that number, or -1 for a new row, into the same
 * data object before it opens the row dialog, which loads from there, writes its fields back and
 * saves. Everything that changes data needs exclusive access. Refusals are collected as errors in
 * the data object, shown and then cleared, so that they do not carry over to the next command.
 */
#include "module/systems/sash_parts/FibZusatzProf.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/formulas/FormelEditor.h"
#include "module/formulas/FormelKlassen.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>

using M = T_Pac_Model_ALU_SerFluegelrahmen;
using Tab = T_Pac_View_ALU_FibSysZusatzProf;
using TabCtrl = T_Pac_Ctrl_ALU_FibSysZusatzProf;
using Dlg = T_Pac_View_ALU_FibsysZusatzProfilBearbeiten;
using DlgCtrl = T_Pac_Ctrl_ALU_FibsysZusatzProfilBearbeiten;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
const ALU_FlgSeiten::T_Codes& Codes() { return ALU_FlgSeiten::CodesFib(); }

// The condition texts are the profile model's: attributes and values are the group's.
T_Pac_Model_ALU_ProfAllg* ProfilModell() {
    // The use case may be absent, so callers must expect null. They fall back to an empty
    // attribute text, to the bare key or to an empty operator list.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    return uc ? uc->GetModel() : nullptr;
}

T_LStringW GibMontageartText(int code) {
    switch (code) {
    case 0: return Text(L"PRFI_MONTAGEART_FERTIGUNG");
    case 1: return Text(L"PRFI_MONTAGEART_EIGEN");
    case 2: return Text(L"PRFI_MONTAGEART_FREMD");
    case 3: return Text(L"PRFI_MONTAGEART_OHNE");
    // Also serves the code -1, which the row dialog offers as the choice of no entry.
    default: return Text(L"TST_KeinEintrag");
    }
}

// The resource key is built from the code, so code 3 reads TST_WINKELSEITE_3. A further code in
// the combo box needs a text under the matching key.
T_LStringW WinkelseiteText(int code) { return Text((L"TST_WINKELSEITE_" + T_LStringW::Number(static_cast<long long>(code))).c_str()); }

// The variant's short name, as the variant list shows it.
T_LStringW GibVariantenText(M& m, const T_ID& variante) {
    auto& liste = m.GetRahmenVariantenListe();
    for (int i = 0; i < liste.GetCount(); ++i)
        if (liste.pElement(i)->GetID() == variante) return liste.pElement(i)->GetKurzBez();
    // A row whose variant is not in the list shows an empty name.
    return T_LStringW();
}

// The data's refusal shown once; its reasons cleared for the next command.
void ZeigeFehler(T_ALU_FlgSysZusatzdaten& d) {
    if (d.GetErrors().HasErrors()) ShowErrors(d.GetErrors());
    d.GetErrors().Clear();
}
}  // namespace

// ======== the tab

Tab::T_Pac_View_ALU_FibSysZusatzProf(T_Pac_Basis* pac, M* model, T_WidgetContainer* base) : T_ALU_ViewBasis(pac, model, base), m_flg(model) {
    // Paired with RemoveObserver in the destructor, so the model is not left with a pointer to a
    // destroyed view. The model must therefore live longer than the tab.
    if (m_flg) m_flg->AddObserver(this);
}

Tab::~T_Pac_View_ALU_FibSysZusatzProf() {
    if (m_flg) m_flg->RemoveObserver(this);
}

bool Tab::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERFLGZUSATZPROF")) return false;
    T_TSTUserSettings::GetUserSettings().RegisterView(this);
    m_liste = Get<T_ListView>(ID_LISTE);
    if (!m_liste) return false;
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_NEU), 1206, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
    T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_LOESCHEN), 1207, false);
    m_liste->SetMultiSelect(true);
    // The order here must match the ten texts that SetzeInhalt fills, and COL_AKTIV must go on
    // naming the active column, because ListeAktivPassivUpdaten writes to that cell directly.
    m_liste->SetColumns({{Text(L"TST_VARIANTE"), 100}, {Text(L"TST_Profil"), 100}, {Text(L"TST_Breite"), 100, true},
                         {Text(L"TST_Einheit"), 100}, {Text(L"TST_Bezeichnung"), 150}, {Text(L"TST_Formel"), 150},
                         {Text(L"TST_WINKELSEITE"), 150}, {Text(L"TST_Zuordnung"), 50}, {Text(L"TST_Aktiv"), 150},
                         {Text(L"PRFI_MONTAGEART"), 100}});
    m_liste->Clear();
    // Every change is written at once: nothing here waits to be saved.
    EnableContentChangeReports(false);
    return true;
}

void Tab::CreateMenuAndToolBar() {
    if (!m_liste) return;
    auto menu = std::make_unique<T_PopupMenu>();
    for (int c : {1206, 1202, 1207}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    menu->AppendSeparator();
    for (int c : {4712, 4713}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
    m_liste->SetContextMenu(std::move(menu));
}

void Tab::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        // Goes through the same command as the edit button and the context menu, so opening a row
        // has one path.
        T_TSTCommandFactory::SendCommand(1202);
    });
}

void Tab::Update(T_Observable* source, IMvcMsg* msg) {
    // A plain notification without a message redraws but leaves m_neuLaden as it is, so it does
    // not cause a refill by itself.
    if (!msg) {
        if (source == m_flg) Redraw(false);
        return;
    }
    // The load code marks the list as outdated, and the next Refresh rebuilds it. The tab code
    // only redraws, which refills the list if an earlier load is still pending; this way the list
    // is not built while the tab has yet to be drawn.
    if (msg->Find(Codes().lade)) m_neuLaden = true;
    else if (!msg->Find(Codes().tab)) return;
    Redraw(false);
}

void Tab::Refresh() {
    // The flag is cleared only after these checks. If the list, the model or the controller is not
    // there yet, the request stays pending for a later Refresh.
    if (!m_liste || !m_flg || !GetCtrl() || !m_neuLaden) return;
    m_neuLaden = false;
    ListeFuellen(true);
}

void Tab::SetzeInhalt(const T_Velmar_SerFlgZusProf& z, T_ListItem& item) {
    T_LStringW kurz, bez;
    // Names, width and unit come from the profile and not from the stored row, so they follow
    // later changes to the profile. Width and unit stay blank without a valid profile id.
    m_flg->GibBezeichnungenProfileAllg(z.GetProfil(), kurz, bez);
    item.texts = {GibVariantenText(*m_flg, z.GetVariante()),
                  kurz,
                  z.GetProfil().IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_flg->GibBreiteProfileAllg(z.GetProfil())) : T_LStringW(),
                  z.GetProfil().IsValid() ? m_flg->GibMengeneinheitProfileAllg(z.GetProfil()) : T_LStringW(),
                  bez,
                  z.GetFormel(),
                  WinkelseiteText(z.GetWinkel()),
                  T_TSTFormatFactory::GibTextfuerZuordnung(z.GetZuordnungIf()),
                  T_TSTFormatFactory::GibAktivText(z.GetAktiv() == 1 ? 1 : 0),
                  GibMontageartText(z.GetMontageart())};
    // The table number identifies a row, since its place in the list shifts when rows are deleted.
    // It is stored twice: EntferneItem searches by id, while the selection and the active update
    // read value.
    item.data.id = T_ID(z.GetTabNr());
    item.data.value = z.GetTabNr();
}

// Rebuilds the whole list from the data object. Refresh asks for the first row to be selected; the
// calls after editing or adding pass false and leave the choice of row to the caller.
void Tab::ListeFuellen(bool ersteWaehlen) {
    T_ALU_FlgSysZusatzdaten* d = Daten();
    if (!m_liste || !d) return;
    T_ListItemList rows;
    for (const T_Velmar_SerFlgZusProf* z : d->GibListeSerFluegelrahmenZusatzprofile()) {
        T_ListItem item;
        SetzeInhalt(*z, item);
        rows.push_back(std::move(item));
    }
    m_liste->SetRows(std::move(rows));
    if (ersteWaehlen && m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
}

void Tab::AnListeAnhaengen(int nummer) {
    T_ALU_FlgSysZusatzdaten* d = Daten();
    if (!m_liste || !d) return;
    auto rows = d->GibSerFlgZusatzprofilNachTabnummer(nummer);
    // The number must match exactly one stored row; with none or several, nothing is added.
    if (rows.size() != 1) return;
    T_ListItem item;
    SetzeInhalt(*rows.front(), item);
    m_liste->SetSelection({m_liste->AddRow(std::move(item))});
}

void Tab::EntferneItem(int nummer) {
    if (m_liste) EntferneItemAusListe(T_ID(nummer), *m_liste);
}

bool Tab::GibIndexFuerSelektItem(int& index) const {
    // Editing works on a single row, so an empty or multiple selection returns false and leaves
    // index unchanged.
    if (!m_liste || m_liste->GetSelection().size() != 1) return false;
    index = m_liste->GetFirstSelected();
    return true;
}

int Tab::GibTabnummerFuerIndex(int index) const {
    // An index outside the list gives -1, the same value that a new row carries in the data
    // object.
    return m_liste && index >= 0 && index < m_liste->GetRowCount() ? static_cast<int>(m_liste->GetRow(index).data.value) : -1;
}

bool Tab::GibAlleTabNummernFuerSelektItem(std::vector<T_LStringW>& nummern) const {
    if (!m_liste || m_liste->GetSelection().empty()) return false;
    // Table numbers are collected before the controller starts to change anything, because row
    // indices would go stale: once row 2 is deleted, the former row 5 is row 4. The controllers
    // turn the texts back into numbers.
    for (int r : m_liste->GetSelection()) nummern.push_back(T_LStringW::Number(static_cast<long long>(m_liste->GetRow(r).data.value)));
    return true;
}

void Tab::ListeAktivPassivUpdaten(int nummer, int aktiv) {
    if (!m_liste) return;
    // The selection is kept and put back after the cells are written, so the same rows stay
    // selected for a following command.
    const auto auswahl = m_liste->GetSelection();
    for (int r = 0; r < m_liste->GetRowCount(); ++r)
        if (m_liste->GetRow(r).data.value == nummer) m_liste->SetCellText(r, COL_AKTIV, T_TSTFormatFactory::GibAktivText(aktiv == 1 ? 1 : 0));
    m_liste->SetSelection(auswahl);
}

void Tab::SelektNeuesItem() {
    // Picks the last row, which is the new one as long as the data object lists new rows at the
    // end.
    if (m_liste && m_liste->GetRowCount() > 0) m_liste->SetSelection({m_liste->GetRowCount() - 1});
}

void Tab::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = enabled = false;
    if (!m_liste) return;
    const bool auswahl = !m_liste->GetSelection().empty();
    switch (id) {
    // Editing needs a selection but no exclusive access, because the dialog shows the row
    // read-only to other users. Adding needs the access but no selection; deleting and switching
    // need both.
    case 1202: handled = true; enabled = auswahl; break;
    case 1206: handled = enabled = Exklusiv(); break;
    case 1207:
    case 4712:
    case 4713:
        // Without exclusive access these commands are reported as not handled, not merely as
        // disabled.
        handled = Exklusiv();
        enabled = handled && auswahl;
        break;
    default: break;
    }
}

void Tab::LoadUserData() {
    // The key must be the same as in SaveUserData, otherwise the saved column layout is not found
    // again.
    if (m_liste) LoadListLayout(L"SERFIBZUSATZPROF", *m_liste);
}

void Tab::SaveUserData() {
    if (m_liste) SaveListLayout(L"SERFIBZUSATZPROF", *m_liste);
}

void Tab::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

void TabCtrl::DispatchCommand(int id, bool& handled, bool) {
    // Assumes the command is handled and takes that back in the default branch if HandOnGeneric
    // does not want it either.
    handled = true;
    switch (id) {
    case 1202: Bearbeiten(); break;
    case 1206: NeueZeileAnhaengen(); break;
    case 1207: LoescheZeilen(); break;
    // The save is requested through a message on the model. The rows of this tab do not depend on
    // it, since each change has been written already.
    case 1212: m_modell->SetChanged(new IMvcMsg(Codes().save)); break;
    case 4712: ZusatzprofileAktiv(); break;
    case 4713: ZusatzprofilePassiv(); break;
    default: handled = HandOnGeneric(id);
    }
}

namespace {
bool ZeileBearbeiten(T_Pac_Basis* tab) {
    T_Pac_ALU_FibsysZusatzProfilBearbeiten dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Zusatzprofil"), tab);
    return dlg.Start();
}
}  // namespace

void TabCtrl::Bearbeiten() {
    int index = -1;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !m_tab->GibIndexFuerSelektItem(index)) return;
    // Number and new-row flag must be set before the dialog opens: its Refresh reads both from the
    // data object to decide between loading a row and starting a blank one.
    d->SetzeTabnummer(m_tab->GibTabnummerFuerIndex(index));
    d->SetzeNeuerSatz(false);
    if (ZeileBearbeiten(m_pac)) m_tab->ListeFuellen(false);
}

void TabCtrl::NeueZeileAnhaengen() {
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    // The right is checked again in the command itself and does not rely on the button having been
    // disabled.
    if (IsInValid() || !d || !Exklusiv()) return;
    d->SetzeTabnummer(-1);
    d->SetzeNeuerSatz(true);
    // After a cancel the list and its selection stay as they were.
    if (!ZeileBearbeiten(m_pac)) return;
    m_tab->ListeFuellen(false);
    m_tab->SelektNeuesItem();
}

void TabCtrl::LoescheZeilen() {
    std::vector<T_LStringW> nummern;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return;
    // A refused row stays listed; the others go on; the first refusal is shown.
    T_Error fehler;
    for (const T_LStringW& n : nummern) {
        long long nummer = 0;
        if (!n.ToInt(nummer)) continue;
        if (d->LoescheZeileFlgSysZusatzprofil(static_cast<int>(nummer))) m_tab->EntferneItem(static_cast<int>(nummer));
        else if (!fehler.HasErrors()) fehler = d->GetErrors();
        // Cleared after each row, so that the errors of one row are not taken for those of the
        // next. With three rows of which the second and third are refused, the first disappears
        // from the list and the message shows the second row's errors.
        d->GetErrors().Clear();
    }
    if (fehler.HasErrors()) ShowErrors(fehler);
}

void TabCtrl::AktivSetzen(int aktiv) {
    std::vector<T_LStringW> nummern;
    T_ALU_FlgSysZusatzdaten* d = m_tab->Daten();
    if (IsInValid() || !d || !Exklusiv() || !m_tab->GibAlleTabNummernFuerSelektItem(nummern)) return;
    T_Error fehler;
    for (const T_LStringW& n : nummern) {
        long long nummer = 0;
        if (!n.ToInt(nummer)) continue;
        // The cell changes only after the data object has accepted the new state, so a refused row
        // keeps showing what is stored. As in the deletion, the remaining rows go on and the first
        // refusal is reported once at the end.
        if (d->UpdateZusatzprofilAktivPassiv(static_cast<int>(nummer), aktiv)) m_tab->ListeAktivPassivUpdaten(static_cast<int>(nummer), aktiv);
        else if (!fehler.HasErrors()) fehler = d->GetErrors();
        d->GetErrors().Clear();
    }
    if (fehler.HasErrors()) ShowErrors(fehler);
}

// ======== the row dialog

Dlg::T_Pac_View_ALU_FibsysZusatzProfilBearbeiten(T_Pac_Basis* pac, M* model, T_WidgetContainer* base)
    : T_ALU_ViewBasis(pac, model, base), m_flg(model),
      m_bedingung(*this, {ID_ATTRIBUT, ID_OPERATOR, ID_WERT, [model] { return model->GibIDProfilgruppe(); },
                          [model] { return model->GibIDProfilgruppe(); },
                          [model](const T_LStringW& key, int nummer) {
                              // The profile model is fetched at each call because it may be
                              // absent. The sash model is captured as a bare pointer, so it must
                              // outlive m_bedingung.
                              auto* p = ProfilModell();
                              return p ? p->GetAttribut_nachKey(key, nummer, model->GibIDProfilgruppe()) : T_LStringW();
                          },
                          [](const T_LStringW& key) {
                              auto* p = ProfilModell();
                              return p ? p->GetKurzbezSystemVorPalOb_Basiskey(key) : key;
                          },
                          [] {
                              auto* p = ProfilModell();
                              return p ? p->GetOperatorenBedingung() : T_ListItemList();
                          },
                          L"TST_ZusatzprofilZuordnen"}) {
    if (m_flg) m_flg->AddObserver(this);
}

Dlg::~T_Pac_View_ALU_FibsysZusatzProfilBearbeiten() {
    if (m_flg) m_flg->RemoveObserver(this);
}

bool Dlg::Create() {
    if (!m_base || !LoadPanel(L"ALU_BLDSYSZUSATZPROF")) return false;
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(0.0, std::numeric_limits<double>::max()));
    // These three fields follow from the chosen profile and are filled by SetzeProfil, so they are
    // read-only even with exclusive access.
    for (int id : {ID_BREITE, ID_EINHEIT, ID_BEZEICHNUNG})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(true);
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetValidator(ALU_FormelEditor::Validator(T_BldSysZusProfilFormel()));
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
    return true;
}

// Without the exclusive access the row is shown, not edited.
void Dlg::SetPacWidgetAccessState(int state) {
    // A new input field has to join this list, otherwise it stays editable without exclusive
    // access. State 1 locks the fields, any other value opens them.
    for (int id : {ID_PROFIL, ID_WINKEL, ID_ZUORDNUNG, ID_FORMEL, ID_FORMEL_EDITOR, ID_ONLINE, ID_AKTIV, ID_MONTAGEART, ID_VARIANTE, ID_ALLE})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
    m_bedingung.SetReadOnly(state == 1);
}

void Dlg::InitEnumData() {
    if (auto* c = Get<T_ComboBox>(ID_WINKEL)) {
        c->Clear();
        // The code is stored as the entry's data, and loading and saving go by that data and not
        // by the entry's place in the box.
        for (int i = 0; i <= 6; ++i) c->AddEntry(WinkelseiteText(i), i);
    }
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG)) {
        c->Clear();
        for (int i = 0; i <= 2; ++i) c->AddEntry(T_TSTFormatFactory::GibTextfuerZuordnung(i), i);
    }
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) {
        c->Clear();
        // Starts at -1, so place and code differ by one here: the first entry is code -1, no
        // entry, and code 0 comes second.
        for (int code = -1; code <= 3; ++code) c->AddEntry(GibMontageartText(code), code);
    }
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE)) {
        c->Clear();
        auto& v = m_flg->GetRahmenVariantenListe();
        for (int i = 0; i < v.GetCount(); ++i)
            c->AddEntry(v.pElement(i)->GetKurzBez() + L"  " + v.pElement(i)->GetBezeichnung(), v.pElement(i)->GetID().GetValue());
        // Preselects a variant so that a new row has one without further input. With an empty list
        // nothing is selected, and UpdateModelData then leaves the variant in the data object
        // alone.
        if (v.GetCount() > 0) c->SetCurrent(0);
    }
    m_bedingung.InitEnumData();
}

void Dlg::RegisterEvents() {
    // Fetched once and captured by the listeners, so the controller has to be attached before the
    // events are registered. Without one, both buttons do nothing.
    auto* ctrl = dynamic_cast<DlgCtrl*>(GetCtrl());
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectProfile();
    });
    Listen(ID_FORMEL_EDITOR, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectFormel();
    });
    m_bedingung.RegisterEvents(m_pac);
}

void Dlg::Update(T_Observable* source, IMvcMsg*) {
    if (source == m_flg) Redraw(false);
}

// The row is shown once, when the dialog opens: a later notification keeps what the user typed.
void Dlg::Refresh() {
    T_ALU_FlgSysZusatzdaten* d = Daten();
    // m_geladen is set only after these checks, so a call that comes before the data or the
    // controller is ready does not use up the one time the row is loaded.
    if (!d || !GetCtrl() || m_geladen) return;
    m_geladen = true;
    const bool neu = d->IstNeuerSatz() || d->GibTabnummer() < 0;
    if (neu || !d->LadeSerFlgZusatzprofil(d->GibTabnummer())) {
        // Also reached when an existing number cannot be loaded. The dialog then continues as a
        // new row, and SaveData will insert and not update.
        d->SetzeNeuerSatz(true);
        d->SetzeTabnummer(-1);
        d->LadeSerFlgZusatzprofil(-1);
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(true);
        // Selects the first entry, which is code -1, no entry, and not code 0.
        if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) c->SetCurrent(0);
        m_bedingung.ZeigeNeu();
        return;
    }
    SetzeProfil(d->GetProfile_ZusProf());
    if (auto* c = Get<T_ComboBox>(ID_WINKEL)) c->SelectByData(d->GetWinkel_ZusProf());
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG)) c->SelectByData(d->GetZuordnungaif_ZusProf());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(d->GetAktiv_ZusProf() == 1);
    SetzeFormel(d->GetFormel_ZusProf());
    if (auto* e = Get<T_Edit>(ID_ONLINE)) e->SetText(d->GetOnline_ZusProf());
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE)) c->SelectByData(d->GetVariante_ZusProf().GetValue());
    // Applying to all variants is a choice for new rows only. With the box disabled,
    // AlleVarianten() returns false for an existing row.
    if (T_Widget* w = GetWidget(ID_ALLE)) w->SetEnabled(false);
    m_bedingung.Zeige(d->GetEigenschaftKey(), d->GetOperator(), d->GetWertKey());
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART)) c->SelectByData(d->GetMontageart_ZusProf());
    // Must stay after the fields have been filled, so that loading the row is not taken for an
    // edit by the user.
    SetContentChanged(false);
}

void Dlg::SetzeProfil(const T_ID& id) {
    // The button shows just the short name, so the id is kept here; UpdateModelData stores this
    // member and not a widget's text.
    m_profil = id;
    T_LStringW kurz, bez;
    m_flg->GibBezeichnungenProfileAllg(id, kurz, bez);
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetText(id.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m_flg->GibBreiteProfileAllg(id)) : T_LStringW());
    if (auto* e = Get<T_Edit>(ID_EINHEIT)) e->SetText(id.IsValid() ? m_flg->GibMengeneinheitProfileAllg(id) : T_LStringW());
    if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(bez);
}

T_LStringW Dlg::GetFormel() const {
    auto* e = Get<T_Edit>(ID_FORMEL);
    return e ? e->GetText() : T_LStringW();
}

void Dlg::SetzeFormel(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

bool Dlg::AlleVarianten() const {
    auto* c = Get<T_CheckBox>(ID_ALLE);
    return c && c->IsEnabled() && c->IsChecked();
}

void Dlg::UpdateModelData() {
    T_ALU_FlgSysZusatzdaten* d = Daten();
    if (!d) return;
    d->SetProfile_ZusProf(m_profil);
    // A combo box without a selection leaves the value in the data object unchanged, here and for
    // the other boxes below. This keeps a stored code that the box does not offer from being
    // overwritten.
    if (auto* c = Get<T_ComboBox>(ID_WINKEL); c && c->GetCurrent() >= 0) d->SetWinkel_ZusProf(static_cast<int32_t>(c->GetCurrentData()));
    if (auto* c = Get<T_ComboBox>(ID_ZUORDNUNG); c && c->GetCurrent() >= 0) d->SetZuordnungaif_ZusProf(static_cast<int32_t>(c->GetCurrentData()));
    if (auto* c = Get<T_ComboBox>(ID_MONTAGEART); c && c->GetCurrent() >= 0) d->SetMontageart_ZusProf(static_cast<int32_t>(c->GetCurrentData()));
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) d->SetAktiv_ZusProf(c->IsChecked() ? 1 : 0);
    d->SetFormel_ZusProf(GetFormel());
    if (auto* e = Get<T_Edit>(ID_ONLINE)) d->SetOnline_ZusProf(e->GetText());
    if (auto* c = Get<T_ComboBox>(ID_VARIANTE); c && c->GetCurrent() >= 0) d->SetVariante_ZusProf(T_ID(c->GetCurrentData()));
    d->SetOperator(m_bedingung.GetOperator());
    d->SetEigenschaftKey(m_bedingung.GetEigenschaftKey());
    d->SetWertKey(m_bedingung.GetWertKey());
}

void Dlg::UpdateCommand(int id, bool& handled, bool& enabled) {
    handled = id == 50312;
    // The delete command is available only while the focus is in the condition fields, since the
    // focus decides what is deleted.
    enabled = handled && m_bedingung.HatFokus();
}

void Dlg::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_PROFIL)) w->SetFocus();
}

void DlgCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = id == 50312;
    if (!handled || IsInValid()) return;
    // Deletes the part of the condition whose button has the focus. If neither has it, nothing
    // happens, yet the command still counts as handled.
    if (m_dlg->ChooseButton_EigenschaftAttribut_HasFocus()) OnChooseButton_DeleteEigenschaftAttribut();
    else if (m_dlg->ChooseButton_EigenschaftWert_HasFocus()) OnChooseButton_DeleteEigenschaftWert();
}

bool DlgCtrl::ValidateData() {
    T_ALU_FlgSysZusatzdaten* d = m_dlg->Daten();
    if (IsInValid() || !d) return false;
    // Shows the message and returns false, so that each check below can report and refuse in a
    // single return.
    auto hinweis = [](const wchar_t* key) {
        T_MessageBox(key, L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    };
    // Profile, formula presence and condition are read from the data object, so UpdateModelData
    // must have run before this check. A formula made up of blanks counts as missing.
    if (d->GetProfile_ZusProf().IsNull()) return hinweis(L"TST_keinProfil");
    if (d->GetFormel_ZusProf().Trimmed().empty()) return hinweis(L"TST_keineFormel");
    // A formula the class does not know is refused with what is wrong, as every formula field.
    if (!ALU_FormelEditor::Pruefen(T_BldSysZusProfilFormel(), m_dlg->GetFormel())) return false;
    return m_dlg->Bedingung().Pruefen(d->GetEigenschaftKey(), d->GetWertKey());
}

// A refusal (no exclusive access among them) is shown and keeps the dialog open.
bool DlgCtrl::SaveData() {
    T_ALU_FlgSysZusatzdaten* d = m_dlg->Daten();
    if (IsInValid() || !d) return false;
    bool ok = false;
    // Uses the same test as Refresh: an update needs both a cleared new-row flag and a number of
    // at least 0. Everything else is inserted, so number 0 is updated and -1 becomes a new row.
    if (!d->IstNeuerSatz() && d->GibTabnummer() >= 0) {
        ok = d->UpdateSerFlgZusatzprofil();
    } else {
        int nummer = -1;
        ok = d->NeueZeileSerFlgZusatzprofil(nummer, m_dlg->AlleVarianten());
        // From here on the data object names the row just written. If no number came back, the old
        // value stays.
        if (ok && nummer >= 0) d->SetzeTabnummer(nummer);
    }
    if (!ok) ZeigeFehler(*d);
    return ok;
}

void DlgCtrl::OnButtonSelectProfile() {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profile"), m_pac, 56, 0, m_modell->GibIDSerFlg(),
                                     m_modell->GibIDSerie(), T_LStringW(), false);
    // SetzeProfil also refreshes width, unit and description, so the fields match the new profile.
    // The data object gets the id later, in UpdateModelData.
    if (chooser.Start()) m_dlg->SetzeProfil(chooser.GetSelectID());
}

void DlgCtrl::OnButtonSelectFormel() {
    if (IsInValid() || !Exklusiv()) return;
    // The editor works on a copy, and the field takes the result only if the editor returns true;
    // a cancel leaves the typed formula as it was.
    T_LStringW formel = m_dlg->GetFormel();
    if (ALU_FormelEditor::Bearbeiten(T_BldSysZusProfilFormel(), m_pac, formel)) m_dlg->SetzeFormel(formel);
}
