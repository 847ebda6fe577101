/*
 * Builds the list page of connector codes and three nested dialogs: the code, one of its
 * conditions, and one connector profile of a condition. The dialogs share one M_Verbinderkz model.
 * Before opening a dialog the controller puts an index or a temporary condition into that model,
 * and the view picks it up while it is being built. The condition and profile views edit a draft
 * that is committed on confirmation; the calling controller then refills its list and sets the
 * selection again. List rows carry their place in the underlying list as index, and edit, move and
 * delete work by that index.
 */
#include "module/connectors/codes.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/formulas/FormelEditor.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/ChooseMemberList.h"
#include "platform/framework/Settings.h"
#include "platform/framework/RunMode.h"
#include "platform/kit/DialogLayout.h"
#include "platform/services/ProviderServer.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <unistd.h>
#include "platform/kit/Doppelklick.h"

namespace {
using namespace ALU_VerbinderDialog;
// Serves as a template argument of Liste below, so the code list and its dialogs work on the model
// of the registered use case. Null when the server yields no such use case.
M_Verbinderkz* Modell() {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Verbinderkennzeichen>(L"T_Uc_ALU_Verbinderkennzeichen");
    return uc ? uc->GetModel() : nullptr;
}
// Only an explicit Yes gives true; any other result of the box counts as a refusal, and the delete
// methods then leave everything as it is.
bool Frage() {
    return T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() ==
           T_MessageBox::ResYes;
}
T_LStringW Zahl(double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); }
// The cast cuts towards zero: a read value of 12.7 becomes 12 and -12.7 becomes -12. A field that
// ALU_ReadNumber refuses counts as 0, which ValidateWinkel and the angle setters then work with.
int GanzeZahl(const T_Edit* e) {
    double v = 0;
    return ALU_ReadNumber(e, v) ? static_cast<int>(v) : 0;
}
// One row selected: its index (the row's place in the list it was filled from); else -1.
int EinzelIndex(const T_ListView* l) {
    if (!l || l->GetSelection().size() != 1) return -1;
    return l->GetRow(l->GetFirstSelected()).GetIndex();
}
// Compares the index a row carries, not its position in the widget, so it is the counterpart of
// EinzelIndex. When no row carries the index the selection is cleared rather than left on an old
// row.
void Waehle(T_ListView* l, int index) {
    if (!l) return;
    for (int r = 0; r < l->GetRowCount(); ++r)
        if (l->GetRow(r).GetIndex() == index) {
            l->SetSelection({r});
            return;
        }
    l->SetSelection({});
}
// The selected rows' indexes, ascending.
std::vector<int> Indizes(const T_ListView* l) {
    // Both delete methods depend on the sorted order: they remove from the back so that the
    // remaining indexes stay right, and they take front() as the place to select afterwards.
    std::vector<int> out;
    if (!l) return out;
    for (int r : l->GetSelection()) out.push_back(l->GetRow(r).GetIndex());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

// ======== the list

namespace {
// Fills the list page and, through ALU_EineZeile, also serves for a single row. The rows belong to
// the active profile group; without a work space or a valid group the result is an empty list, not
// an error.
T_ListItemList Codes(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    T_ListItemList rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    if (!ws || !gruppe.IsValid()) return rows;
    const T_LStringW ja = Text(L"TST_JA"), nein = Text(L"TST_NEIN");
    for (const auto& bo : ALU_Verbinder::Codes(*ws, gruppe, kurzbez)) {
        const T_Velmar_Verbinderkennzeichen& r = bo->GetRecord();
        // The texts must stand in the order of the three columns declared in
        // ALU_ListeVerbinderkennzeichenArt. The last argument is the row count before this row is
        // added, so the rows are numbered 0, 1, 2. An active value other than exactly 1 is shown
        // as no.
        rows.push_back(ALU_ListenZeile(bo->GetKid(), {r.GetKurzBez(), r.GetBezeichnung(), r.GetAktiv() == 1 ? ja : nein},
                                       static_cast<int>(rows.size())));
    }
    return rows;
}

// A named array is needed here because a string literal cannot be a template argument.
constexpr wchar_t kEditor[] = L"ALU_VERBINDERKZ";
using Liste = ALU_VerbinderListe<T_Pac_ALU_Verbinderkz, T_Pac_ALU_VerbinderkzSaveAs, &Modell, kEditor>;

// The list page description below stores the addresses of these functions, so their parameter
// lists must keep fitting its slots. Create, edit and copy go through Liste, which opens the
// dialogs.
bool Verbinderkz_Anlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) { return Liste::Anlegen(pac, uc, neu); }
bool Verbinderkz_Bearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return Liste::Bearbeiten(pac, uc, row, neu);
}
bool Verbinderkz_Kopieren(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) { return Liste::Kopieren(pac, uc, row, neu); }
// Deleting needs no dialog and goes straight to the use case; the reason for a failure comes back
// in err.
bool Verbinderkz_Loeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) { return uc.DeleteVerbinderKz(id, err); }
}  // namespace

// The description is built once, on the first call, and lives until the program ends, so callers
// may keep the reference. Its entries are positional: swapping two of the texts or functions of
// the same type would still compile and change the page silently.
const T_ALU_ListPageArt& ALU_ListeVerbinderkennzeichenArt() {
    static const T_ALU_ListPageArt art{
        L"T_Pac_ALU_ListeVerbinderkennzeichen", L"VERBINDERKZ", L"105", L"101", L"ALU_VERBINDERKZ", L"ALU_VERBINDERKZ_KILL",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 150}, {L"TST_Aktiv", 150}},
        [](T_Pac_Model_ALU_Pexum&) { return L"ALU_INHALT_VERBINDERKZ"; },
        [](T_Uc_ALU_Pexum& uc) { return Codes(uc, {}); },
        ALU_EineZeile(&Codes),
        &Verbinderkz_Anlegen,
        &Verbinderkz_Bearbeiten,
        &Verbinderkz_Kopieren,
        &Verbinderkz_Loeschen,
    };
    return art;
}

// The page is created with new and handed out as a raw pointer; nothing here keeps hold of it or
// deletes it.
T_Pac_Basis* ALU_CreateListeVerbinderkennzeichen(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListeVerbinderkennzeichen(runMode, parent);
}

// ======== the editor

using View = T_Pac_View_ALU_Verbinderkz;
using Ctrl = T_Pac_Ctrl_ALU_Verbinderkz;

View::T_Pac_View_ALU_Verbinderkz(T_Pac_Basis* pac, M_Verbinderkz* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                 const T_ID& code)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(profilgruppe), m_code(code) {}

// Removes the picture file shown last. Earlier ones are already gone, because ZeigePicture deletes
// the previous file before it writes the next.
View::~T_Pac_View_ALU_Verbinderkz() {
    if (!m_bildDatei.empty()) std::remove(m_bildDatei.ToUtf8().c_str());
}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERBINDERKENNZEICHEN") || !T_ALU_ViewBasis::Create()) return false;
    // The condition list is the one widget the dialog insists on. The other fields are tested at
    // each use, so a panel without one of them still opens.
    if (!Liste()) return false;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    return true;
}

// Refresh selects the mitre entry by position and UpdateModelData writes the position back as the
// value. The order of the two entries is therefore part of the stored data: position 1 is saved as
// 1. An entry inserted before them would change what stored codes show.
void View::InitEnumData() {
    if (auto* c = Get<T_ComboBox>(ID_GEHRUNG)) {
        c->Clear();
        c->AddEntry(Text(L"GRD_NICHT_ZULAESSIG"), 0);
        c->AddEntry(Text(L"ALU_NUR_GLEICH_VERBINDERKZ"), 1);
    }
    // Several rows can be selected for deleting; the commands that work on a single condition
    // check for exactly one row in UpdateCommand and again through GibIndexForSelektItem.
    if (auto* l = Liste()) l->SetMultiSelect(true);
}

void View::RegisterEvents() {
    Listen(ID_LISTE, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(CMD_BEARBEITEN));
}

void View::CreatePacCommands() {
    Knopf(*this, ID_NEU, CMD_NEU);
    Knopf(*this, ID_BEARBEITEN, CMD_BEARBEITEN);
    Knopf(*this, ID_LOESCHEN, CMD_LOESCHEN);
    Knopf(*this, ID_DUPLIZIEREN, CMD_DUPLIZIEREN);
    Knopf(*this, ID_HOCH, CMD_HOCH);
    Knopf(*this, ID_RUNTER, CMD_RUNTER);
    Knopf(*this, ID_ATTRIBUTE, CMD_ATTRIBUTE);
    Knopf(*this, ID_BILDWAHL, CMD_BILD);
}

void View::CreateMenuAndToolBar() {
    Menue(Liste(), {CMD_ATTRIBUTE, CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN, CMD_DUPLIZIEREN, CMD_HOCH, CMD_RUNTER});
}

// Runs its body once per dialog. The m_gefuellt latch keeps a later refresh from overwriting what
// the user has typed since. A new code starts with an item created in the model and default
// fields, a stored one is loaded by m_code first and then shown.
void View::Refresh() {
    if (m_gefuellt || !m_modell) return;
    m_gefuellt = true;
    if (m_modell->IstNeuAnlegen()) {
        m_modell->CreateVerbinderKzItem(m_profilgruppe);
        if (auto* c = Get<T_ComboBox>(ID_GEHRUNG)) c->SetCurrent(0);
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(true);
        if (auto* l = Liste()) {
            l->SetColumns({{Text(L"TST_BEZEICHNUNG"), 100}});
            l->SetRows({});
        }
        m_bild.clear();
    } else {
        m_modell->LoadVerbinderKz(m_code);
        if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetText(m_modell->GetKurzbezeichnung());
        if (auto* e = Get<T_Edit>(ID_BEZ)) e->SetText(m_modell->GetBezeichnung());
        if (auto* e = Get<T_Edit>(ID_ONLINE)) e->SetText(m_modell->GetOnline());
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(m_modell->GetAktiv());
        // Any stored value other than 1 falls back to the first entry, so the combo box has a
        // selection either way.
        if (auto* c = Get<T_ComboBox>(ID_GEHRUNG)) c->SetCurrent(m_modell->GetGehrungsverbindung() == 1 ? 1 : 0);
        m_bild = m_modell->GetPictureBlob();
        ListeFuellen(true);
    }
    ZeigePicture();
    // Comes after the item is created or loaded. The access state is 0 for exclusive access and 1
    // otherwise, and the short name also depends on whether the code is new.
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
}

// Carries the widgets into the model without saving; InsertVerbinderKz or UpdateVerbinderKz does
// that later from SaveData. A missing widget, or a combo box with nothing selected, leaves the
// model's value alone. The conditions are not copied here because the controller changes them in
// the model's list directly.
void View::UpdateModelData() {
    if (!m_modell) return;
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_modell->SetKurzbezeichnung(e->GetText());
    if (auto* e = Get<T_Edit>(ID_BEZ)) m_modell->SetBezeichnung(e->GetText());
    if (auto* e = Get<T_Edit>(ID_ONLINE)) m_modell->SetOnline(e->GetText());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) m_modell->SetAktiv(c->IsChecked());
    if (auto* c = Get<T_ComboBox>(ID_GEHRUNG); c && c->GetCurrent() >= 0) m_modell->SetGehrungsverbindung(c->GetCurrent());
    m_modell->SetPictureBlob(m_bild);
    m_modell->SetzeBlobWerte();
}

// A stored code has a read-only short name, so the cursor starts in the designation instead.
void View::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(m_modell && m_modell->IstNeuAnlegen() ? ID_KURZBEZ : ID_BEZ)) e->SetFocus();
}

// The fields follow the exclusive edit access (the model's write checks it again); a stored
// code keeps its short name.
void View::SetPacWidgetAccessState(int state) {
    const bool darf = state == 0;
    const bool neu = m_modell && m_modell->IstNeuAnlegen();
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetReadOnly(!darf || !neu);
    for (int id : {ID_BEZ, ID_ONLINE})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(!darf);
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetEnabled(darf);
    if (auto* c = Get<T_ComboBox>(ID_GEHRUNG)) c->SetEnabled(darf);
}

// Edit is the one command offered without exclusive access, since the condition dialog can also be
// opened just to look. Up and down need a neighbour: with 3 conditions, index 0 cannot go up, and
// index 2 cannot go down because 2 + 1 < 3 is false, while index 1 can do both.
void View::UpdateCommand(int id, bool& handled, bool& enabled) {
    const T_ListView* l = Liste();
    const int n = l ? static_cast<int>(l->GetSelection().size()) : 0;
    const int i = EinzelIndex(l);
    const int count = m_modell ? m_modell->GetProfilVerbinderTermListe().Count() : 0;
    const bool darf = Exklusiv();
    switch (id) {
    case CMD_NEU:
    case CMD_ATTRIBUTE:
    case CMD_BILD: handled = true, enabled = darf; break;
    case CMD_LOESCHEN: handled = true, enabled = darf && n > 0; break;
    case CMD_BEARBEITEN: handled = true, enabled = n == 1; break;
    case CMD_DUPLIZIEREN: handled = true, enabled = darf && n == 1; break;
    case CMD_HOCH: handled = true, enabled = darf && n == 1 && i > 0; break;
    case CMD_RUNTER: handled = true, enabled = darf && n == 1 && i >= 0 && i + 1 < count; break;
    default: break;
    }
}

void View::LoadUserData() { LoadDialogPlacement(L"DLG_VERBINDERKENNZ"); }

void View::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_VERBINDERKENNZ", L"VERBINDERKENNZ", Liste()); }

// Rebuilds headings and rows from the model. It runs after each change to the conditions or
// attributes, because a changed attribute set also changes the columns. Setting new rows is why
// callers select a row again afterwards.
void View::ListeFuellen(bool layoutLaden) {
    T_ListView* l = Liste();
    if (!l || !m_modell) return;
    auto& terms = m_modell->GetProfilVerbinderTermListe();
    std::vector<T_ListView::Column> cols{{Text(L"TST_BEZEICHNUNG"), 200}};
    // The headings come from the first condition alone, while the cells below come from each
    // condition by position. This fits only as long as the conditions carry the same attributes in
    // the same order. With no condition, just the designation column remains.
    if (const auto* erste = terms.At(0))
        for (const auto& a : erste->GetAttributListe())
            cols.push_back({m_modell->GetAttribut_nachKey(a.GetAttributKey(), a.GetAttributArt(), m_profilgruppe), 150});
    l->SetColumns(std::move(cols));
    // The saved layout is read on the first fill only and after the columns exist; refills after
    // an edit pass false.
    if (layoutLaden) LoadListLayout(L"VERBINDERKENNZ", *l);
    T_ListItemList rows;
    for (int i = 0; i < terms.Count(); ++i) {
        const auto& t = *terms.At(i);
        std::vector<T_LStringW> texts{t.GetBezeichnung()};
        // One cell joins operator and value: a symbol "=" and a short name "A1" give "= A1".
        for (const auto& a : t.GetAttributListe())
            texts.push_back(m_modell->GetOperatorSymbol(a.GetOperator()) + L" " + m_modell->GetKurzbezSystemVorPalOb_Basiskey(a.GetSystemWert()));
        T_ListItem row(std::move(texts));
        // This index ties the row to its place in the model's list. EinzelIndex, Indizes and
        // Waehle depend on it.
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
    l->SetRows(std::move(rows));
}

// Selects the last row, which fits entries that were added at the end of the list. An empty list
// is left without a selection.
void View::SelektNeuesItem() {
    if (auto* l = Liste(); l && l->GetRowCount() > 0) l->SetSelection({l->GetRowCount() - 1});
}

void View::SetzeSelektItem(int index) { Waehle(Liste(), index); }

// Without exactly one selected row the result is false and index is set to -1, so a caller must
// not use it then.
bool View::GibIndexForSelektItem(int& index) const {
    index = EinzelIndex(Liste());
    return index >= 0;
}

bool View::GibSelektItemListe(T_ListItemList& rows) const {
    rows.clear();
    if (const T_ListView* l = Liste())
        for (int r : l->GetSelection()) rows.push_back(l->GetRow(r));
    return !rows.empty();
}

// The picture is held in the view only. The model receives it when UpdateModelData runs, so a
// dialog that is left without confirming does not pass it on.
void View::SetzePictureBlob(const X_Blob& blob) {
    m_bild = blob;
    ZeigePicture();
}

// Shows m_bild through a temporary file. The previous file and the viewer are cleared first, so
// each early return below leaves an empty viewer and an empty m_bildDatei instead of an outdated
// picture.
void View::ZeigePicture() {
    auto* p = Get<T_PictureViewer>(ID_BILD);
    if (!p) return;
    if (!m_bildDatei.empty()) std::remove(m_bildDatei.ToUtf8().c_str());
    m_bildDatei.clear();
    p->SetPicture(T_LStringW());
    // IstBild decides whether the bytes are shown. The test below merely picks the file ending:
    // "PNG" in bytes 1 to 3 gives .png, and everything else that IstBild accepted is written as
    // .svg.
    if (m_bild.empty() || !M_Verbinderkz::IstBild(m_bild)) return;
    // The viewer shows files: the picture goes into the private temporary folder while shown.
    const bool png = m_bild.size() > 4 && m_bild[1] == 'P' && m_bild[2] == 'N' && m_bild[3] == 'G';
    // Process number and running counter together keep the names apart, both between program
    // instances and between pictures of one run. The third picture of process 4711 is named
    // verbinderkz-4711-3 plus its ending.
    static long long zaehler = 0;
    // Without the private folder there is no picture: never a file at the root.
    const T_LStringW ordner = GetTempVerzeichnis();
    if (ordner.empty()) return;
    const T_LStringW datei = ordner + L"/verbinderkz-" + T_LStringW::Number(static_cast<long long>(getpid())) + L"-" +
                             T_LStringW::Number(++zaehler) + (png ? L".png" : L".svg");
    // A picture not written whole is not left behind.
    T_TempFile bild(datei);
    std::ofstream out(datei.ToUtf8(), std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(m_bild.data()), static_cast<std::streamsize>(m_bild.size()))) return;
    // Closing flushes what is still buffered, so a full disk may show up only here. That is why
    // the stream is tested once more after the close.
    out.close();
    if (!out) return;
    // Up to this point the guard object stands for the file. Keep ends that, and from now on
    // m_bildDatei is what leads the next ZeigePicture call or the destructor to the file to
    // delete.
    m_bildDatei = bild.Keep();
    p->SetPicture(datei);
}

// Commands count as handled unless the default branch says otherwise; there HandOnGeneric decides
// for ids that are not the dialog's own.
void Ctrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case View::CMD_NEU: Bedingung_Anlegen(); break;
    case View::CMD_LOESCHEN: Bedingung_Loeschen(); break;
    case View::CMD_BEARBEITEN: Bedingung_Bearbeiten(); break;
    case View::CMD_HOCH: MoveElement(true); break;
    case View::CMD_RUNTER: MoveElement(false); break;
    case View::CMD_DUPLIZIEREN: Bedingung_Duplizieren(); break;
    case View::CMD_ATTRIBUTE: ChooseBedingungen(); break;
    case View::CMD_BILD: ChoosePicture(); break;
    default: handled = HandOnGeneric(id);
    }
}

bool Ctrl::ValidateData() { return !IsInValid() && Gemeldet(m_modell->Validate(), L"ALU_VERBINDERKZ"); }

// IsInValid is asked first, so the model is not touched when the controller is invalid. Whether
// the code is inserted or updated depends on the same IstNeuAnlegen flag that steers the view.
bool Ctrl::SaveData() {
    return !IsInValid() &&
           Gemeldet(m_modell->IstNeuAnlegen() ? m_modell->InsertVerbinderKz() : m_modell->UpdateVerbinderKz(), L"ALU_VERBINDERKZ");
}

// The dialog is not told which condition it edits. The caller must set the index, and for a new or
// duplicated condition also the temporary term, in the model beforehand; BView::Create reads them
// from there.
bool Ctrl::BedingungsDialog() {
    T_Pac_ALU_VerbindKz_Bedingung dlg(RunMode(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN"), m_pac, m_sicht->GetProfilgruppeID());
    return dlg.Start();
}

void Ctrl::Bedingung_Anlegen() {
    if (IsInValid() || !Exklusiv()) return;
    // An index of -1 stands for a condition that is not in the list yet. The dialog then works
    // from the temporary term created next.
    m_modell->SetIndexProfilVerbinderListe(-1);
    m_modell->CreateTempProfilVerbinderTerm();
    // The new condition carries the code's attributes, operator 0 and no value yet.
    auto& attribute = m_modell->GetTempProfilVerbinderTerm()->GetAttributListe();
    // The order of the attributes is kept, because the list columns, the dialog rows and the
    // duplicate check in BCtrl::ValidateData match attributes by position.
    for (const auto& a : m_modell->GetAttributSatz()) {
        T_Velmar_VerbinderTermAttribut e;
        e.SetAttributKey(a.GetAttributKey());
        e.SetAttributArt(a.GetAttributArt());
        attribute.push_back(std::move(e));
    }
    const bool ok = BedingungsDialog();
    // Dropped before the result is looked at, so that a cancelled dialog leaves no temporary term
    // behind either.
    m_modell->DeleteTempProfilVerbinderTerm();
    if (!ok) return;
    m_sicht->ListeFuellen(false);
    m_sicht->SelektNeuesItem();
}

// Exclusive access is not required here, unlike in the other condition commands: without it the
// dialog opens with its fields locked.
void Ctrl::Bedingung_Bearbeiten() {
    int i = -1;
    if (IsInValid() || !m_sicht->GibIndexForSelektItem(i)) return;
    m_modell->SetIndexProfilVerbinderListe(i);
    if (!BedingungsDialog()) return;
    m_sicht->ListeFuellen(false);
    m_sicht->SetzeSelektItem(i);
}

// Copies the selected condition into the temporary term and lets the user finish it in the dialog.
// The source stays untouched, and its row is the one selected afterwards.
void Ctrl::Bedingung_Duplizieren() {
    int i = -1;
    if (IsInValid() || !Exklusiv() || !m_sicht->GibIndexForSelektItem(i)) return;
    const auto* quelle = m_modell->GetProfilVerbinderTermListe().At(i);
    if (!quelle) return;
    auto copy = quelle->CreateCopy();
    // The copy loses its designation, because two conditions may not share one;
    // BCtrl::ValidateData refuses an empty name, so the user has to enter a new one.
    copy->SetBezeichnung(T_LStringW());
    m_modell->CreateTempProfilVerbinderTerm();
    m_modell->SetTempProfilVerbinderTerm(*copy);
    m_modell->SetIndexProfilVerbinderListe(-1);
    // The index is -1 as for a new condition, so this flag is what makes BView::Refresh fill in
    // the text and the profiles. It is cleared after the dialog, otherwise the next new condition
    // would be treated as a duplicate.
    m_modell->SetDuplicateProfilVerbinder(true);
    const bool ok = BedingungsDialog();
    m_modell->DeleteTempProfilVerbinderTerm();
    m_modell->SetDuplicateProfilVerbinder(false);
    if (!ok) return;
    m_sicht->ListeFuellen(false);
    m_sicht->SetzeSelektItem(i);
}

// Asked only when something is selected: a question about nothing deletes nothing.
void Ctrl::Bedingung_Loeschen() {
    if (IsInValid() || !Exklusiv()) return;
    const std::vector<int> orte = Indizes(m_sicht->Liste());
    if (orte.empty() || !Frage()) return;
    auto& terms = m_modell->GetProfilVerbinderTermListe();
    // Goes from the highest index down. With 1 and 3 selected, removing 1 first would move the
    // entry at 3 to 2, and the wrong one would go next.
    for (auto it = orte.rbegin(); it != orte.rend(); ++it) terms.Remove(*it);
    m_sicht->ListeFuellen(false);
    // The selection moves to the entry that took the place of the first deleted one, or to the new
    // last one. Deleting 3 and 4 of five leaves three entries, so 3 becomes 2. When nothing is
    // left, i ends at -1 and no row is selected.
    int i = orte.front();
    if (i >= terms.Count()) i = terms.Count() - 1;
    if (i >= 0) m_sicht->SetzeSelektItem(i);
}

// A refused move returns before the refill. After a successful one the selection follows the moved
// condition, so that repeated commands carry the same one further.
void Ctrl::MoveElement(bool hoch) {
    int i = -1;
    if (IsInValid() || !Exklusiv() || !m_sicht->GibIndexForSelektItem(i)) return;
    if (!m_modell->GetProfilVerbinderTermListe().MoveElement(i, hoch)) return;
    m_sicht->ListeFuellen(false);
    m_sicht->SetzeSelektItem(hoch ? i - 1 : i + 1);
}

// Lets the user choose the attributes that the conditions of this code compare. The chooser works
// on display texts only: attributes are turned into texts for it, and the chosen texts are turned
// back into key and kind afterwards. Both directions must use the same profile group.
void Ctrl::ChooseBedingungen() {
    if (IsInValid() || !Exklusiv()) return;
    const T_ID gruppe = m_sicht->GetProfilgruppeID();
    T_ListItemList gewaehlt, pool;
    for (const auto& a : m_modell->GetAttributSatz()) {
        T_ListItem row({m_modell->GetAttribut_nachKey(a.GetAttributKey(), a.GetAttributArt(), gruppe)});
        gewaehlt.push_back(std::move(row));
    }
    m_modell->GetBedingungsPool(gruppe, pool);
    T_Pac_Model_ChooseMemberList auswahl;
    auswahl.SetMemberPool(pool);
    auswahl.SetMemberSet(gewaehlt);
    const T_LStringW schluessel = T_LStringW(L"PRFI_CHOOSE") + L'\x1F' + L"_BEDINGUNG";
    bool ok = false;
    {
        T_Pac_ChooseMemberList dlg(new T_PacRunAsDlg(schluessel, L"ALU_BEDINGUNGEN"), m_pac, &auswahl);
        ok = dlg.Start();
    }
    if (ok) {
        auswahl.GetMemberSet(gewaehlt);
        std::vector<std::pair<T_LStringW, int>> attribute;
        for (const T_ListItem& row : gewaehlt) {
            int art = 0;
            // The kind comes back through art, which starts at 0 for each row so that it cannot
            // carry over from the one before.
            const T_LStringW key = m_modell->GetKey_nachAttribut(row.GetColumnText(0), gruppe, art);
            attribute.emplace_back(key, art);
        }
        // Each condition has one row per attribute in its dialog: no more than those.
        if (!m_modell->SetzeAttributSatz(attribute)) Melde(L"ALU_MSG_ZUVIELE_ATTRIBUTE");
    }
    m_sicht->ListeFuellen(false);
}

// A false result without errors in the model ends silently and keeps the present picture; a
// message appears only when the service has left errors.
void Ctrl::ChoosePicture() {
    if (IsInValid() || !Exklusiv()) return;
    X_Blob blob;
    if (m_modell->Service_HauptProf_Baugruppe(blob)) {
        m_sicht->SetzePictureBlob(blob);
        return;
    }
    if (m_modell->GetErrors().HasErrors()) ShowErrors(m_modell->GetErrors(), L"ALU_VERBINDERKZ", T_MessageBox::Information);
}

// ======== a condition

using BView = T_Pac_View_ALU_VerbindKz_Bedingung;
using BCtrl = T_Pac_Ctrl_ALU_VerbindKz_Bedingung;

// The three tables are parallel: the same position gives label, operator and value button of one
// attribute row. Row 0 is 7, 16 and 42, row 3 is 25, 32 and 45. The label and operator ids jump
// between rows 2 and 3, so they cannot be computed from the first one.
const int BView::kLabel[kZeilen] = {7, 8, 9, 25, 26, 27, 28, 29, 30, 31};
const int BView::kOperator[kZeilen] = {16, 17, 18, 32, 33, 34, 35, 36, 37, 38};
const int BView::kWert[kZeilen] = {42, 43, 44, 45, 46, 47, 48, 49, 50, 51};

BView::T_Pac_View_ALU_VerbindKz_Bedingung(T_Pac_Basis* pac, M_Verbinderkz* model, T_WidgetContainer* base, const T_ID& profilgruppe)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(profilgruppe) {}

bool BView::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERBINDERKENNZEICHEN_BEDINGUNGEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = Get<T_Edit>(ID_NAME)) e->SetMaxLength(20);
    // The index is read once, while the dialog is being built. It later decides about the focus,
    // the first fill and which condition the duplicate check leaves out.
    m_index = m_modell->GetIndexProfilVerbinderListe();
    // The working copy of the condition, taken once: the dialog edits it, a confirmation writes it.
    m_element = m_modell->BedingungElement();
    if (!Get<T_ListView>(ID_LISTE)) return false;
    // All attribute rows start hidden; Refresh shows as many as the condition has attributes, up
    // to kZeilen.
    for (int z = 0; z < kZeilen; ++z)
        for (int id : {kLabel[z], kOperator[z], kWert[z]})
            if (auto* w = Get<T_Widget>(id)) w->SetVisible(false);
    return true;
}

// The eleven columns must stay in step with the eleven texts that ListeFuellen puts into each row,
// as the two are matched by position alone.
void BView::InitEnumData() {
    if (auto* l = Get<T_ListView>(ID_LISTE)) {
        l->SetColumns({{Text(L"TST_Profil"), 100},
                       {Text(L"TST_BEZEICHNUNG"), 100},
                       {Text(L"TST_Breite"), 50, true},
                       {Text(L"TST_Einheit"), 30},
                       {Text(L"TST_LAENGE"), 50, true},
                       {Text(L"TST_Formel"), 100},
                       {Text(L"ALU_LAGE_IMAMPROFIL"), 80},
                       {Text(L"TST_Aktiv"), 40},
                       {Text(L"TST_OnlineDaten"), 80},
                       {Text(L"ALU_VERSTELLWINKEL_AB"), 40, true},
                       {Text(L"TST_BIS"), 40, true}});
        l->SetMultiSelect(true);
    }
    T_ListItemList ops;
    m_modell->GetOperatorenBedingung(ops);
    for (int z = 0; z < kZeilen; ++z)
        if (auto* c = Get<T_ComboBox>(kOperator[z])) {
            c->Clear();
            // Operators are stored by the entry's data value and not by its position, so the order
            // of the list does not affect stored conditions. Refresh selects by that value and
            // UpdateCheckModelData reads it back.
            for (const auto& r : ops) c->AddEntry(r.GetColumnText(0), r.data.value);
        }
}

void BView::RegisterEvents() {
    Listen(ID_LISTE, EVT_NOTIFY, EVC_LIST, ALU_DoppelklickSendet(1202));
    // Each button gets its own handler with z captured by value, so the controller learns which
    // row was clicked. If the controller is not of the expected type, the click has no effect.
    for (int z = 0; z < kZeilen; ++z)
        Listen(kWert[z], EVT_NOTIFY, EVC_BUTTON, [this, z](T_Event& e) {
            e.SetProcessed();
            if (auto* c = dynamic_cast<BCtrl*>(GetCtrl())) c->OnChooseWert(z);
        });
}

// The numbers are shared with the menu, UpdateCommand and BCtrl::DispatchCommand: 1200 new, 1202
// edit, 1201 delete, 1288 duplicate, 1203 up, 1204 down. A change in one place has to be made in
// all of them.
void BView::CreatePacCommands() {
    Knopf(*this, ID_NEU, 1200);
    Knopf(*this, ID_BEARBEITEN, 1202);
    Knopf(*this, ID_LOESCHEN, 1201);
    Knopf(*this, ID_DUPLIZIEREN, 1288);
    Knopf(*this, ID_HOCH, 1203);
    Knopf(*this, ID_RUNTER, 1204);
}

void BView::CreateMenuAndToolBar() { Menue(Get<T_ListView>(ID_LISTE), {1200, 1202, 1201, 1288, 1203, 1204}); }

void BView::Refresh() {
    if (m_gefuellt || !m_modell) return;
    m_gefuellt = true;
    T_Velmar_ProfilVerbinderTerm& t = Bedingung();
    const auto& attribute = t.GetAttributListe();
    for (int z = 0; z < kZeilen && z < static_cast<int>(attribute.size()); ++z) {
        const auto& a = attribute[static_cast<size_t>(z)];
        for (int id : {kLabel[z], kOperator[z], kWert[z]})
            if (auto* w = Get<T_Widget>(id)) w->SetVisible(true);
        if (auto* l = Get<T_Label>(kLabel[z])) l->SetText(m_modell->GetAttribut_nachKey(a.GetAttributKey(), a.GetAttributArt(), m_profilgruppe));
        if (auto* c = Get<T_ComboBox>(kOperator[z])) c->SelectByData(a.GetOperator());
        SetzeChooseEdit(z, m_modell->GetKurzbezSystemVorPalOb_Basiskey(a.GetSystemWert()), a.GetSystemWert());
    }
    // A plain new condition skips this part, so its name, text and profile list stay empty. A
    // duplicate has index -1 too, but must show what was copied.
    if (m_index != -1 || m_modell->GetDuplicateProfilVerbinder()) {
        if (auto* e = Get<T_Edit>(ID_NAME)) e->SetText(t.GetBezeichnung());
        if (auto* r = GetMultilanguageRTF(ID_TEXT)) {
            T_MultiLanguageRTFText text;
            text.SetFromMultiLanguageText(t.GetText());
            r->LoadText(text);
        }
        ListeFuellen();
    }
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
}

// An existing condition starts in the text. New and duplicated ones both have index -1 and start
// in the name, which is still empty for them.
void BView::SetFocusOnPacWidget() {
    if (auto* w = Get<T_Widget>(m_index != -1 ? ID_TEXT : ID_NAME)) w->SetFocus();
}

// The profile list itself is not locked here, so its rows can still be selected and opened; its
// changing commands are switched off in UpdateCommand.
void BView::SetPacWidgetAccessState(int state) {
    const bool darf = state == 0;
    if (auto* e = Get<T_Edit>(ID_NAME)) e->SetReadOnly(!darf);
    if (auto* r = GetMultilanguageRTF(ID_TEXT)) r->SetReadOnly(!darf);
    for (int z = 0; z < kZeilen; ++z) {
        if (auto* c = Get<T_ComboBox>(kOperator[z])) c->SetEnabled(darf);
        if (auto* b = Get<T_PushButton>(kWert[z])) b->SetEnabled(darf);
    }
}

void BView::UpdateCommand(int id, bool& handled, bool& enabled) {
    const auto* l = Get<T_ListView>(ID_LISTE);
    const int n = l ? static_cast<int>(l->GetSelection().size()) : 0;
    const int i = EinzelIndex(l);
    const int count = static_cast<int>(GetZusatzprofilListe().size());
    const bool darf = Exklusiv();
    switch (id) {
    case 1200: handled = true, enabled = darf; break;
    case 1201: handled = true, enabled = darf && n > 0; break;
    case 1202: handled = true, enabled = n == 1; break;
    case 1288: handled = true, enabled = darf && n == 1; break;
    case 1203: handled = true, enabled = darf && n == 1 && i >= 1; break;
    case 1204: handled = true, enabled = darf && n == 1 && i >= 0 && i < count - 1; break;
    default: break;
    }
}

void BView::LoadUserData() { ALU_LadeDialogMitListe(*this, L"DLG_VERBINDERBEDING", L"VERBINDERBEDING", Get<T_ListView>(ID_LISTE)); }

void BView::SaveUserData() { ALU_SpeichereDialogMitListe(*this, L"DLG_VERBINDERBEDING", L"VERBINDERBEDING", Get<T_ListView>(ID_LISTE)); }

// A value outside 0 to kLagen - 1 gives an empty text instead of reading past the table.
T_LStringW BView::GetText_LageProfil(int lage) const {
    return lage >= 0 && lage < T_Pac_View_ALU_VerbindKz_Profil::kLagen ? Text(T_Pac_View_ALU_VerbindKz_Profil::kLageText[lage]) : T_LStringW();
}

void BView::ListeFuellen() {
    auto* l = Get<T_ListView>(ID_LISTE);
    if (!l) return;
    T_ListItemList rows;
    const auto& profile = GetZusatzprofilListe();
    for (size_t i = 0; i < profile.size(); ++i) {
        const auto& e = profile[i];
        T_LStringW kurz, name;
        m_modell->GibBezeichnungenProfileAllg(e.GetProfil(), kurz, name);
        // An entry without a length of its own shows the length of its profile, looked up at each
        // fill, so the stored number is ignored while the flag is 0.
        const double laenge = e.GetEigeneLaenge() != 0 ? e.GetLaenge() : m_modell->GibLaengeVerbinder(e.GetProfil());
        T_ListItem row({kurz, name, Zahl(m_modell->GibBreiteProfileAllg(e.GetProfil())), m_modell->GibMengeneinheitProfileAllg(e.GetProfil()),
                        Zahl(laenge), e.GetFormel(), GetText_LageProfil(e.GetLage()), T_TSTFormatFactory::GibAktivText(e.GetAktiv() != 0 ? 1 : 0),
                        e.GetOnline(), T_LStringW::Number(static_cast<long long>(e.GetWinkelAb())),
                        T_LStringW::Number(static_cast<long long>(e.GetWinkelBis()))});
        row.SetIndex(static_cast<int>(i));
        rows.push_back(std::move(row));
    }
    l->SetRows(std::move(rows));
}

T_LStringW BView::GetBezeichnung() const {
    auto* e = Get<T_Edit>(ID_NAME);
    return e ? e->GetText() : T_LStringW();
}

T_LStringW BView::GetBedingungsAttribut(int zeile) const {
    auto* l = zeile >= 0 && zeile < kZeilen ? Get<T_Label>(kLabel[zeile]) : nullptr;
    return l ? l->GetText() : T_LStringW();
}

bool BView::GibIndexForSelektItem(int& index) const {
    index = EinzelIndex(Get<T_ListView>(ID_LISTE));
    return index >= 0;
}

bool BView::GibSelektItemListe(T_ListItemList& rows) const {
    rows.clear();
    if (const auto* l = Get<T_ListView>(ID_LISTE))
        for (int r : l->GetSelection()) rows.push_back(l->GetRow(r));
    return !rows.empty();
}

void BView::SetzeSelektItem(int index) { Waehle(Get<T_ListView>(ID_LISTE), index); }

void BView::SelektNeuesItem() {
    if (auto* l = Get<T_ListView>(ID_LISTE); l && l->GetRowCount() > 0) l->SetSelection({l->GetRowCount() - 1});
}

// Text and base key have to change together: the user sees the button's text, but the key in
// m_basiskey is what gets compared and stored.
void BView::SetzeChooseEdit(int zeile, const T_LStringW& text, const T_LStringW& basiskey) {
    if (zeile < 0 || zeile >= kZeilen) return;
    if (auto* b = Get<T_PushButton>(kWert[zeile])) b->SetText(text);
    m_basiskey[zeile] = basiskey;
}

// True means that the row in the dialog has the same operator and value as those passed in. A
// combo box without a selection counts as operator 0, the value a new attribute starts with.
bool BView::ValidateAttributForDuplicate(int zeile, const int& op, const T_LStringW& systemWert) const {
    if (zeile < 0 || zeile >= kZeilen) return false;
    auto* c = Get<T_ComboBox>(kOperator[zeile]);
    const int gewaehlt = c && c->GetCurrent() >= 0 ? static_cast<int>(c->GetCurrentData()) : 0;
    return gewaehlt == op && m_basiskey[zeile] == systemWert;
}

// Writes the fields into the working copy and commits it at the end; a null result from Commit is
// reported as false. An operator box without a selection leaves the operator as it was, whereas
// the value key is written for each shown row.
bool BView::UpdateCheckModelData() {
    T_Velmar_ProfilVerbinderTerm& t = Bedingung();
    t.SetBezeichnung(GetBezeichnung().Trimmed());
    // Only a text the user changed: a stored one stays as it is.
    T_Archive text;
    if (auto* r = GetMultilanguageRTF(ID_TEXT); r && r->IsModified() && r->SaveToArchive(text)) t.SetText(text.GetBytes());
    auto& attribute = t.GetAttributListe();
    for (int z = 0; z < kZeilen && z < static_cast<int>(attribute.size()); ++z) {
        auto& a = attribute[static_cast<size_t>(z)];
        if (auto* c = Get<T_ComboBox>(kOperator[z]); c && c->GetCurrent() >= 0) a.SetOperator(static_cast<int32_t>(c->GetCurrentData()));
        a.SetSystemWert(m_basiskey[z]);
    }
    return m_element.Commit() != nullptr;
}

void BCtrl::DispatchCommand(int id, bool& handled, bool) {
    handled = true;
    switch (id) {
    case 1200: Verbinderkzprofil_Anlegen(); break;
    case 1201: Verbinderkzprofil_Loeschen(); break;
    case 1202: Verbinderkzprofil_Bearbeiten(); break;
    case 1203: MoveElement(true); break;
    case 1204: MoveElement(false); break;
    case 1288: Verbinderkzprofil_Duplizieren(); break;
    default: handled = HandOnGeneric(id);
    }
}

// Refuses an empty name, a name another condition already has, and a combination of operators and
// values another one already has. The first reason found ends the loop and is the one reported.
// Names are compared trimmed and without regard to case, so " Ecke " collides with "ecke".
bool BCtrl::ValidateData() {
    if (IsInValid()) return false;
    const T_LStringW name = m_sicht->GetBezeichnung().Trimmed();
    const wchar_t* grund = nullptr;
    auto& terms = m_modell->GetProfilVerbinderTermListe();
    // For a new or duplicated condition this is -1, so no entry is skipped and a duplicate is also
    // compared with its source.
    const int eigener = m_sicht->GetIndex();
    const int n = terms.At(0) ? static_cast<int>(terms.At(0)->GetAttributListe().size()) : 0;
    if (name.empty()) grund = L"MAT_BEZEICHNUNG_FEHLT";
    for (int i = 0; !grund && i < terms.Count(); ++i) {
        if (i == eigener) continue;
        const auto& t = *terms.At(i);
        if (t.GetBezeichnung().Trimmed().EqualsNoCase(name)) {
            grund = L"ALU_BEZEICHNUNG_EXIST";
            break;
        }
        // Without attributes the comparison below would find nothing different and call any two
        // conditions equal, so only the names count then.
        if (n == 0) continue;
        bool gleich = true;
        for (int p = 0; gleich && p < n && p < static_cast<int>(t.GetAttributListe().size()); ++p) {
            const auto& a = t.GetAttributListe()[static_cast<size_t>(p)];
            // The dialog's side of the comparison comes from the widgets and the held base keys,
            // not from the working copy, so it covers input that has not been written yet.
            gleich = m_sicht->ValidateAttributForDuplicate(p, a.GetOperator(), a.GetSystemWert());
        }
        if (gleich) grund = L"ALU_ATTRIBUTKOMBI_EXIST";
    }
    if (!grund) return true;
    Melde(grund);
    return false;
}

void BCtrl::OnChooseWert(int zeile) {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_ListenSplitbar chooser(RunMode(L"PRFI_BEDINGUNGSDATEN"), m_pac, 0, 29, m_sicht->GetProfilgrID(), T_ID(),
                                     m_sicht->GetBedingungsAttribut(zeile), false);
    // On the value the row shows, by its base key (the list's hidden column); that one back
    // changes nothing.
    const T_LStringW held = m_sicht->GibBasisKey(zeile);
    if (!held.empty()) chooser.SetGehaltenText(2, held);
    // The choice reaches only the button and the held key; the condition itself changes when
    // UpdateCheckModelData runs.
    if (chooser.Start() && chooser.GetNewBasiskey() != held) m_sicht->SetzeChooseEdit(zeile, chooser.GetNewKurzbez(), chooser.GetNewBasiskey());
}

// The profile list goes in by reference and the entry's index through the model, which the caller
// has to set first. A confirmed dialog writes into that very list.
bool BCtrl::ProfilDialog() {
    T_Pac_ALU_VerbindKz_Profil dlg(RunMode(L"ALU_VERBINDER_BEARBEITEN"), m_pac, m_sicht->GetProfilgrID(), m_sicht->GetZusatzprofilListe());
    return dlg.Start();
}

void BCtrl::Verbinderkzprofil_Anlegen() {
    if (IsInValid() || !Exklusiv()) return;
    m_modell->SetIndexZusatzprofilListe(-1);
    if (!ProfilDialog()) return;
    m_sicht->ListeFuellen();
    m_sicht->SelektNeuesItem();
}

void BCtrl::Verbinderkzprofil_Bearbeiten() {
    int i = -1;
    if (IsInValid() || !m_sicht->GibIndexForSelektItem(i)) return;
    m_modell->SetIndexZusatzprofilListe(i);
    if (!ProfilDialog()) return;
    m_sicht->ListeFuellen();
    m_sicht->SetzeSelektItem(i);
}

// Unlike a condition, a profile is duplicated without a dialog, since nothing here requires
// profiles to differ.
void BCtrl::Verbinderkzprofil_Duplizieren() {
    int i = -1;
    if (IsInValid() || !Exklusiv() || !m_sicht->GibIndexForSelektItem(i)) return;
    auto& profile = m_sicht->GetZusatzprofilListe();
    // Taken as a copy by value on purpose of the later push_back: growing the list can move its
    // entries, and a reference into it would then dangle. The new ID keeps the two entries
    // distinguishable.
    T_Velmar_VerbinderZusatzprofilEntry copy = profile[static_cast<size_t>(i)];
    copy.SetID(T_KidFactory::GetNewKid());
    profile.push_back(std::move(copy));
    m_sicht->ListeFuellen();
    m_sicht->SelektNeuesItem();
}

void BCtrl::Verbinderkzprofil_Loeschen() {
    if (IsInValid() || !Exklusiv()) return;
    auto* l = m_sicht->Get<T_ListView>(BView::ID_LISTE);
    const std::vector<int> gewaehlt = Indizes(l);
    if (gewaehlt.empty() || !Frage()) return;
    auto& profile = m_sicht->GetZusatzprofilListe();
    // Erased from the back for the same reason as in Bedingung_Loeschen, as each erase shifts the
    // entries behind it. The range test skips rows whose index does not fit the list.
    for (auto it = gewaehlt.rbegin(); it != gewaehlt.rend(); ++it)
        if (*it >= 0 && *it < static_cast<int>(profile.size())) profile.erase(profile.begin() + *it);
    m_sicht->ListeFuellen();
    int i = gewaehlt.front();
    if (i >= static_cast<int>(profile.size())) i = static_cast<int>(profile.size()) - 1;
    if (i >= 0) m_sicht->SetzeSelektItem(i);
}

// Moves the profile within the condition's list; the row index is the list position, so one step
// up is i - 1 and one step down i + 1.
void BCtrl::MoveElement(bool hoch) {
    int i = -1;
    if (IsInValid() || !Exklusiv() || !m_sicht->GibIndexForSelektItem(i)) return;
    if (!m_sicht->GetZusatzprofilListe().MoveElement(i, hoch)) return;
    m_sicht->ListeFuellen();
    m_sicht->SetzeSelektItem(hoch ? i - 1 : i + 1);
}

// ======== a connector profile

using PView = T_Pac_View_ALU_VerbindKz_Profil;
using PCtrl = T_Pac_Ctrl_ALU_VerbindKz_Profil;

// The position in this table is the stored value: 3 stands for ALU_AUSSENSEITE_LO. Reordering the
// texts would give existing entries another meaning, so new ones belong at the end, together with
// a larger kLagen.
const wchar_t* const PView::kLageText[kLagen] = {
    L"TST_AUSSENSEITE",        L"PRFI_GLASLAGE_MITTE",    L"TST_INNENSEITE",        L"ALU_AUSSENSEITE_LO",   L"ALU_AUSSENSEITE_RU",
    L"ALU_MITTE_LO",           L"ALU_MITTE_RU",           L"ALU_INNENSEITE_LO",     L"ALU_INNENSEITE_RU",    L"ALU_FALZAUSSENSEITE_LO",
    L"ALU_FALZAUSSENSEITE_RU", L"ALU_FALZMITTE_LO",       L"ALU_FALZMITTE_RU",      L"ALU_FALZINNENSEITE_LO", L"ALU_FALZINNENSEITE_RU"};

PView::T_Pac_View_ALU_VerbindKz_Profil(T_Pac_Basis* pac, M_Verbinderkz* model, T_WidgetContainer* base, const T_ID& profilgruppe,
                                       T_Velmar_VerbinderZusatzprofilEntryListe& profile)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_profilgruppe(profilgruppe) {
    // An index of -1, also used when there is no model, makes the element a new entry; any other
    // index names the entry of the list to edit.
    const int i = model ? model->GetIndexZusatzprofilListe() : -1;
    // The cast yields a reference to the list's vector base and copies nothing, so InList receives
    // the caller's own list.
    m_element = T_ALU_Element<T_Velmar_VerbinderZusatzprofilEntry>::InList(static_cast<std::vector<T_Velmar_VerbinderZusatzprofilEntry>&>(profile), i);
}

bool PView::Create() {
    if (!m_base || !LoadPanel(L"ALU_VERBINDERKZ_PROFIL") || !T_ALU_ViewBasis::Create()) return false;
    LaengeEditierbar(false);
    return true;
}

void PView::InitEnumData() {
    SetFormatAndValidator();
    if (auto* c = Get<T_ComboBox>(ID_LAGE)) {
        c->Clear();
        for (int i = 0; i < kLagen; ++i) c->AddEntry(Text(kLageText[i]), i);
        c->SetCurrent(0);
    }
}

void PView::SetFormatAndValidator() {
    using R = T_Velmar_VerbinderZusatzprofil;
    using VF = T_TSTValidatorFactory;
    for (int id : {ID_WINKEL_AB, ID_WINKEL_BIS})
        if (auto* e = Get<T_Edit>(id)) e->SetValidator(ALU_FieldValidator<R>(id == ID_WINKEL_AB ? R::F_WinkelAb : R::F_WinkelBis, &VF::GetIntValidator));
    if (auto* e = Get<T_Edit>(ID_LAENGE)) e->SetValidator(ALU_FieldValidator<R>(R::F_Laenge, &VF::GetMass_DoubleValidator));
    // The typed formula is checked against the same T_VerbinderFormel description that the formula
    // editor uses, so both ways of entering one follow the same rules.
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetValidator(ALU_FormelEditor::Validator(T_VerbinderFormel()));
}

void PView::RegisterEvents() {
    Listen(ID_PROFIL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<PCtrl*>(GetCtrl())) c->OnChooseProfil();
    });
    Listen(ID_FORMEL_BEARBEITEN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* c = dynamic_cast<PCtrl*>(GetCtrl())) c->OnButtonSelectFormel();
    });
}

// Keeps two conditions apart: m_laengeEditierbar remembers whether the profile permits a length of
// its own, while the field opens only if exclusive access is there as well. UpdateCheckModelData
// looks at the remembered flag.
void PView::LaengeEditierbar(bool ja) {
    m_laengeEditierbar = ja;
    if (auto* e = Get<T_Edit>(ID_LAENGE)) e->SetReadOnly(!ja || !Exklusiv());
}

void PView::Refresh() {
    if (m_gefuellt || !m_modell) return;
    m_gefuellt = true;
    LaengeEditierbar(false);
    if (!m_element.IsNew()) {
        const auto& e = m_element.Draft();
        // Has to come before the length below: it writes the profile's standard length into the
        // field and settles whether the length may be edited. A stored own length then replaces
        // the standard one.
        SetzeProfil(T_LStringW(), e.GetProfil());
        if (auto* w = Get<T_Edit>(ID_WINKEL_AB)) w->SetText(T_LStringW::Number(static_cast<long long>(e.GetWinkelAb())));
        if (auto* w = Get<T_Edit>(ID_WINKEL_BIS)) w->SetText(T_LStringW::Number(static_cast<long long>(e.GetWinkelBis())));
        SetFormel(e.GetFormel());
        if (auto* w = Get<T_Edit>(ID_ONLINE)) w->SetText(e.GetOnline());
        if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetChecked(e.GetAktiv() != 0);
        if (auto* c = Get<T_ComboBox>(ID_LAGE)) c->SelectByData(e.GetLage());
        if (m_laengeEditierbar && e.GetEigeneLaenge() != 0)
            if (auto* w = Get<T_Edit>(ID_LAENGE)) w->SetText(Zahl(e.GetLaenge()));
        m_profilGelesen = m_profil;
        // Read back from the widget, so that the later comparison is with the text exactly as
        // shown. It must follow the last write to the length field.
        if (auto* w = Get<T_Edit>(ID_LAENGE)) m_laengeGelesen = w->GetText();
    }
    SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
}

void PView::SetFocusOnPacWidget() {
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetFocus();
}

void PView::SetPacWidgetAccessState(int state) {
    const bool darf = state == 0;
    for (int id : {ID_ONLINE, ID_FORMEL, ID_WINKEL_AB, ID_WINKEL_BIS})
        if (auto* e = Get<T_Edit>(id)) e->SetReadOnly(!darf);
    for (int id : {ID_PROFIL, ID_FORMEL_BEARBEITEN})
        if (auto* b = Get<T_PushButton>(id)) b->SetEnabled(darf);
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) c->SetEnabled(darf);
    if (auto* c = Get<T_ComboBox>(ID_LAGE)) c->SetEnabled(darf);
    // Passes the remembered flag in again, because the access check inside has to be repeated when
    // the state changes.
    LaengeEditierbar(m_laengeEditierbar);
}

// Takes over a profile and refreshes all fields derived from it, including the length, so a length
// the user typed is lost. The kurzbez argument is only a fallback for a profile whose names the
// model cannot supply.
void PView::SetzeProfil(const T_LStringW& kurzbez, const T_ID& profil) {
    m_profil = profil;
    T_LStringW kurz, name;
    if (!m_modell->GibBezeichnungenProfileAllg(profil, kurz, name)) kurz = kurzbez;
    if (auto* b = Get<T_PushButton>(ID_PROFIL)) b->SetText(kurz);
    if (auto* e = Get<T_Edit>(ID_NAME)) e->SetText(name);
    if (auto* e = Get<T_Edit>(ID_BREITE)) e->SetText(Zahl(m_modell->GibBreiteProfileAllg(profil)));
    const T_LStringW einheit = m_modell->GibMengeneinheitProfileAllg(profil);
    if (auto* e = Get<T_Edit>(ID_EINHEIT)) e->SetText(einheit);
    if (auto* e = Get<T_Edit>(ID_LAENGE)) e->SetText(Zahl(m_modell->GibLaengeVerbinder(profil)));
    // A length of its own makes sense only for a profile measured in metres; for any other unit,
    // or with no profile, the field stays locked.
    LaengeEditierbar(profil.IsValid() && einheit == T_TSTFormatFactory::GibMasseinheit_Meter());
}

T_LStringW PView::GetFormel() const {
    auto* e = Get<T_Edit>(ID_FORMEL);
    return e ? e->GetText() : T_LStringW();
}

void PView::SetFormel(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

// Equal angles are accepted: 45 to 45 passes, 90 to 45 is refused. Both are compared as whole
// numbers, just as they are stored.
bool PView::ValidateWinkel() const { return GanzeZahl(Get<T_Edit>(ID_WINKEL_AB)) <= GanzeZahl(Get<T_Edit>(ID_WINKEL_BIS)); }

bool PView::UpdateCheckModelData() {
    auto& e = m_element.Draft();
    e.SetProfil(m_profil);
    e.SetGesetzt(1);
    e.SetWinkelAb(GanzeZahl(Get<T_Edit>(ID_WINKEL_AB)));
    e.SetWinkelBis(GanzeZahl(Get<T_Edit>(ID_WINKEL_BIS)));
    e.SetFormel(GetFormel().Trimmed());
    if (auto* w = Get<T_Edit>(ID_ONLINE)) e.SetOnline(w->GetText());
    if (auto* c = Get<T_CheckBox>(ID_AKTIV)) e.SetAktiv(c->IsChecked() ? 1 : 0);
    // The unit and the length the dialog only shows stay as stored while the user leaves the
    // profile and the length as read: an entry that follows its profile's length keeps following it.
    const auto* laenge = Get<T_Edit>(ID_LAENGE);
    // Compares texts, not numbers, so rounding in the display does not pass for a change. If only
    // the formula of an entry is edited, this is true and its unit, length and length flag stay
    // untouched. A new entry is never as read.
    const bool wieGelesen = !m_element.IsNew() && m_profil == m_profilGelesen && laenge && laenge->GetText() == m_laengeGelesen;
    if (!wieGelesen) e.SetEinheit(m_modell->GibEinheitProfileAllg(m_profil) != 0 ? 1 : 0);
    e.SetZuordnung(2);
    auto* c = Get<T_ComboBox>(ID_LAGE);
    // With nothing selected, a stored entry keeps its position and only a new one gets 0.
    if (c && c->GetCurrent() >= 0) e.SetLage(static_cast<int32_t>(c->GetCurrentData()));
    else if (m_element.IsNew()) e.SetLage(0);
    // A changed length or profile makes the length the entry's own if the profile allows that.
    // Otherwise the flag below goes to 0 and the entry follows its profile, whatever number is
    // still stored.
    if (!wieGelesen && m_laengeEditierbar) {
        double eigene = 0;
        ALU_ReadNumber(laenge, eigene);
        e.SetEigeneLaenge(1);
        e.SetLaenge(eigene);
    } else if (!wieGelesen) {
        e.SetEigeneLaenge(0);
    }
    // Only a new entry without an ID receives one, so editing leaves the identity of a stored
    // entry alone.
    if (m_element.IsNew() && e.GetID().IsNull()) e.SetID(T_KidFactory::GetNewKid());
    return m_element.Commit() != nullptr;
}

// The checks form a chain and the first failure alone is reported: angles, then profile, then
// formula.
bool PCtrl::ValidateData() {
    if (IsInValid()) return false;
    T_Error err;
    if (!m_sicht->ValidateWinkel()) err.AddTailErrKey(L"ALU_WINKELABKLEINERBIS");
    else if (!m_sicht->ValidateProfil()) err.AddTailErrKey(L"TST_MSG_ZusatzprofilZuordnen");
    else if (!m_sicht->ValidateFormel()) err.AddTailErrKey(L"TST_MSG_FormelNotwendig");
    if (!err.HasErrors()) return true;
    ShowErrors(err, L"", T_MessageBox::Information);
    return false;
}

void PCtrl::OnChooseProfil() {
    if (IsInValid() || !Exklusiv()) return;
    T_Pac_ALU_ListenSplitbar chooser(RunMode(L"TST_Zusatzprofil"), m_pac, 7, 0, T_ID(), T_ID(), T_LStringW(), false);
    // It opens on the connector the row holds (none: the no-entry row): confirmed untouched, the
    // row keeps it.
    const T_ID held = m_sicht->GetProfil();
    chooser.SetGehalten(held);
    // Picking the held connector again must not call SetzeProfil, as that would overwrite a length
    // the user has entered.
    if (chooser.Start() && chooser.GetSelectID() != held) m_sicht->SetzeProfil(chooser.GetNewKurzbez(), chooser.GetSelectID());
}

// The editor works on a local copy of the formula, and the field changes only when the editor is
// confirmed.
void PCtrl::OnButtonSelectFormel() {
    if (IsInValid() || !Exklusiv()) return;
    T_LStringW formel = m_sicht->GetFormel();
    if (ALU_FormelEditor::Bearbeiten(T_VerbinderFormel(), m_pac, formel)) m_sicht->SetFormel(formel);
}
