/*
 * Changes finishes in the reference table of the active series, for the rows the dialogs were
 * opened with. One dialog assigns a finish to a colour range, the other takes finishes over from
 * another series; a third lists roller-shutter finishes and serves the first as a chooser. What
 * the user picks is held in the model's working fields for key, code and designation, then
 * validated and passed to a small worker object that hands the row keys and a change function to
 * the model. Before the change, SerieSetzen has to point the use case at the active series.
 */
#include "module/series/Farbwerkzeuge.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/muntins/Choosers.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Auswaehler.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <array>

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
// Can be null; the callers that use it test it before asking for the active group or series.
T_Uc_ALU_Pexum* MainUc() { return TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum"); }
void Hinweis(const wchar_t* key) { T_MessageBox(key, L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal(); }
// Reduces the rows to their keys in list order; the workers pass these to the model, which needs
// no texts.
std::vector<T_ID> Eintraege(const T_ListItemList& rows) {
    std::vector<T_ID> ids;
    for (const T_ListItem& r : rows) ids.push_back(r.data.GetKIDData());
    return ids;
}
// The reference table the tools change is the active series' of the active profile group.
bool SerieSetzen(T_Uc_ALU_SerVerweisTabelle* uc) {
    T_Uc_ALU_Pexum* main = MainUc();
    // Both use cases are needed. The test stands before the first setter, so a failure leaves the
    // target as it was.
    if (!main || !uc) return false;
    const T_ID gruppe = main->GibIDAktiveProfilgruppe();
    uc->SetProfilGrID(gruppe);
    // The active series is converted into a key within the active group, so group and series set
    // here belong together.
    uc->SetSerienID(main->GibIDSerie(gruppe, main->GibAktiveSerie()));
    return true;
}
}  // namespace

// ---- roller-shutter finishes

T_Pac_ALU_AusfuehrungRolladen::T_Pac_ALU_AusfuehrungRolladen(T_PacRunMode* r, T_Pac_Basis* p) : T_ALU_Agent(r, p) { Installiere(); }
// Virtual calls in a destructor no longer reach derived classes; the qualified name states plainly
// which Stop runs.
T_Pac_ALU_AusfuehrungRolladen::~T_Pac_ALU_AusfuehrungRolladen() { T_Pac_Basis::Stop(); }

// Has to be called before the list is filled, because the view fills it just once and picks its
// source by this code.
void T_Pac_ALU_AusfuehrungRolladen::SetAusfKennung(const T_LStringW& kennung) {
    if (auto* v = GetView()) v->SetAusfKennung(kennung);
}
T_LStringW T_Pac_ALU_AusfuehrungRolladen::GetAusfKennung() const {
    auto* v = GetView();
    return v ? v->GetAusfKennung() : T_LStringW();
}
void T_Pac_ALU_AusfuehrungRolladen::GibAusfnummer(T_LStringW& nummer, T_LStringW& bezeichnung) const {
    // Both results are emptied first, so the caller never reads leftovers when there is no view.
    nummer.clear();
    bezeichnung.clear();
    if (auto* v = GetView()) v->GibKurzbezeichnungFuerSelektItem(nummer, bezeichnung);
}

using RView = T_Pac_View_ALU_AusfuehrungRolladen;

bool RView::Create() {
    if (!m_base || !LoadPanel(L"ALU_SPROSSEIMGLAS") || !T_ALU_ViewBasis::Create()) return false;
    // Choosing a row here edits no data, so the dialog does not report changed content.
    EnableContentChangeReports(false);
    m_liste = Get<T_ListView>(ID_LISTE);
    // Without its list the dialog has nothing to offer, so creation fails.
    if (!m_liste) return false;
    m_liste->SetColumns({{Text(L"TST_Nr"), 100}, {Text(L"TST_Bezeichnung"), 100}});
    return true;
}

void RView::RegisterEvents() {
    Listen(m_liste, EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
        // Other list events pass through unmarked; a double click is turned into the confirm
        // command and so acts like an OK on that row.
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_TSTCommandFactory::SendCommand(T_CommandManager::CMD_CONFIRM_DIALOG);
    });
}

void RView::Refresh() {
    // A later refresh returns here, which keeps the user's selection and avoids a second query.
    if (m_gefuellt || !m_liste) return;
    ListeFuellen();
    m_gefuellt = true;
}

void RView::ListeFuellen() {
    T_DList<T_ParamContainer> liste;
    // The code AK selects the finishes for box profiles; any other code, an empty one included,
    // gets the general roller-shutter list.
    if (m_kennung == L"AK") m_model->GetListeAusfuehrungRolladenKasten(liste, m_kennung);
    else m_model->GetListeAusfuehrungRolladen(liste);
    T_ListItemList rows;
    // The no-entry row comes first with index 0. RolladenWahl later recognises it by its text in
    // the first column, so both places have to use the same text key.
    T_ListItem keiner({Text(L"TST_KeinEintrag"), T_LStringW()});
    keiner.SetIndex(0);
    rows.push_back(std::move(keiner));
    int i = 1;
    for (const T_ParamContainer& p : liste) {
        T_ListItem row({GetStringElement(p, L"KURZBEZEICHNUNG"), GetStringElement(p, L"BEZEICHNUNG")});
        // Counting begins at 1 because 0 is taken: the first finish gets 1, the second 2.
        row.SetIndex(i++);
        rows.push_back(std::move(row));
    }
    liste.clear();
    m_liste->SetRows(std::move(rows));
}

void RView::UpdateModelData() {
    // Takes over values for exactly one selected row. With none or several selected, the number
    // and designation held before remain.
    if (!m_liste || m_liste->GetSelection().size() != 1) return;
    const T_ListItem& row = m_liste->GetRow(m_liste->GetFirstSelected());
    m_nummer = row.GetColumnText(0);
    m_bezeichnung = row.GetColumnText(1);
}

void RView::LoadUserData() {
    LoadDialogPlacement(L"DLG_ALU_AUSFUEHRUNGROLLADEN");
    // Needs the list that Create has looked up; the column layout is stored under its own name
    // beside the dialog's placement.
    if (m_liste) LoadListLayout(L"AUSFROLLADEN", *m_liste);
}

void RView::SaveUserData() {
    SaveDialogPlacement(L"DLG_ALU_AUSFUEHRUNGROLLADEN");
    if (m_liste) SaveListLayout(L"AUSFROLLADEN", *m_liste);
}

void RView::SetFocusOnPacWidget() {
    if (m_liste) m_liste->SetFocus();
}

// ---- colour assignment

T_Pac_ALU_FarbZuordnungAendern::T_Pac_ALU_FarbZuordnungAendern(T_PacRunMode* r, T_Pac_Basis* p, const T_ListItemList& rows)
    : T_ALU_Agent(r, p) {
    Installiere(rows);
}
T_Pac_ALU_FarbZuordnungAendern::~T_Pac_ALU_FarbZuordnungAendern() { T_Pac_Basis::Stop(); }

using FView = T_Pac_View_ALU_FarbZuordnungAendern;
using FCtrl = T_Pac_Ctrl_ALU_FarbZuordnungAendern;

bool FView::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERVERWTAB_FARBEN_AENDERN") || !T_ALU_ViewBasis::Create()) return false;
    // A user with exclusive access gets state 0, which leaves the fields open; anyone else gets 1,
    // which locks them.
    SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    // The range combo and the finish button are indispensable, so the dialog is not created
    // without them.
    return GetComboBox(ID_BEREICH) && Get<T_PushButton>(ID_AUSFUEHRUNG);
}

void FView::InitEnumData() {
    auto* c = GetComboBox(ID_BEREICH);
    if (!c) return;
    c->Clear();
    T_ListItemList rows;
    m_model->GetComboFarbBereich(rows);
    // Each entry carries its range number as data. That number, not the position in the combo, is
    // what the switches in this dialog go by.
    for (const T_ListItem& r : rows) c->AddEntry(r.GetColumnText(0), r.GetIndex());
}

void FView::RegisterEvents() {
    Listen(ID_BEREICH, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event&) { OnComboBoxFarbBereich(); });
    Listen(ID_AUSFUEHRUNG, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* ctrl = dynamic_cast<FCtrl*>(GetCtrl())) ctrl->OnChooseButtonAusfuehrung();
    });
}

// Each opening starts with nothing chosen: no finish of an earlier run is taken unseen.
void FView::Refresh() {
    // The range is set to 0 in both places, the combo and m_bereich, since m_bereich is the value
    // used when the combo has no current entry.
    if (auto* c = GetComboBox(ID_BEREICH)) c->SelectByData(0);
    m_bereich = 0;
    for (int id : {ID_AUSSEN, ID_INNEN, ID_FALZ})
        if (auto* b = GetCheckBox(id)) b->SetChecked(false);
    SetChooseButtonLeer(0);
    m_model->SetAusfLBez({});
    m_model->SetAusfKBez({});
    m_model->SetAusfIDAender({});
    // -1 stands for no number; 0 would pass for a real one.
    m_model->SetAusfNr(-1);
}

void FView::OnComboBoxFarbBereich() {
    auto* c = GetComboBox(ID_BEREICH);
    // Without a current entry there is no range to apply, so ticks, locks and finish stay as they
    // are.
    if (!c || c->GetCurrent() < 0) return;
    m_bereich = static_cast<int>(c->GetCurrentData());
    // Ticks are cleared before the range sets its own, so none survives from the previous range.
    for (int id : {ID_AUSSEN, ID_INNEN, ID_FALZ})
        if (auto* b = GetCheckBox(id)) b->SetChecked(false);
    // Per side: 0 free, 1 locked, 2 free and ticked; -1 as it was.
    std::array<int, 3> seiten{-1, -1, -1};
    // The range decides which sides can be chosen, in the order outside, inside, ID_FALZ. Range 6
    // gives 2, 1, 1: outside is ticked and the other two are locked. Range 10 gives 0, 1, 0:
    // inside is locked and the user ticks the others. An unlisted range leaves the locks alone.
    switch (m_bereich) {
    case 0: case 1: case 2: case 3: case 4: case 5: seiten = {0, 0, 0}; break;
    case 6: case 9: case 13: case 14: seiten = {2, 1, 1}; break;
    case 7: case 8: seiten = {1, 1, 2}; break;
    case 10: seiten = {0, 1, 0}; break;
    case 11: seiten = {1, 2, 1}; break;
    case 12: seiten = {1, 0, 0}; break;
    default: break;
    }
    const std::array<int, 3> ids{ID_AUSSEN, ID_INNEN, ID_FALZ};
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* b = GetCheckBox(ids[i]);
        // A side at -1 keeps its lock state; its tick has already been removed above.
        if (!b || seiten[i] < 0) continue;
        // Both 0 and 2 unlock, which lifts a lock left by the range before. A side at 2 thus
        // remains changeable after it is ticked.
        b->SetReadOnly(seiten[i] == 1);
        if (seiten[i] == 2) b->SetChecked(true);
    }
    // The finish chosen belongs to the range left: the button and what is held are emptied alike.
    SetChooseButtonLeer(0);
    m_model->SetAusfLBez({});
    m_model->SetAusfKBez({});
    m_model->SetAusfIDAender({});
}

// The first parameter has no influence; there is one finish button, and its caption is the
// designation.
void FView::SetChooseButtonSelect(int, const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_AUSFUEHRUNG)) b->SetText(text);
}

void FView::SetChooseButtonLeer(int) { SetChooseButtonSelect(0, {}); }

void FView::UpdateModelData() {
    auto* c = GetComboBox(ID_BEREICH);
    // The combo's current entry decides; without one, the range remembered last is used.
    m_model->SetFarbBereich(c && c->GetCurrent() >= 0 ? static_cast<int>(c->GetCurrentData()) : m_bereich);
    auto tick = [this](int id) {
        auto* b = GetCheckBox(id);
        return b && b->IsChecked() ? 1 : 0;
    };
    m_model->SetAussen(tick(ID_AUSSEN));
    m_model->SetInnen(tick(ID_INNEN));
    m_model->SetFalz(tick(ID_FALZ));
    auto* b = Get<T_PushButton>(ID_AUSFUEHRUNG);
    // The designation is read back from the button's caption, so an empty caption reaches
    // ValidateData as no finish chosen.
    m_model->SetAusfLBez(b ? b->GetText() : T_LStringW());
}

void FView::SetPacWidgetAccessState(int state) {
    // Covers the three sides as well as range and finish; state 1 locks, any other value unlocks.
    for (int id : {ID_AUSSEN, ID_INNEN, ID_FALZ, ID_BEREICH, ID_AUSFUEHRUNG})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

// Opens the chooser that fits the colour range and puts the result into the model. Nothing is
// written to the reference table here; that waits for SaveData.
void FCtrl::OnChooseButtonAusfuehrung() {
    if (IsInValid()) return;
    T_Pac_Model_ALU_SerVerweisTabelle& m = *m_modell;
    const int bereich = m_dlg->GetFarbBereich();
    // Shared by the ranges that pick from a finish table; they differ in the filter number and in
    // the key under which the dialog's run mode is stored.
    auto splitbar = [&](int filter, const wchar_t* key) {
        T_Pac_ALU_ListenSplitbar dlg(US().GetDlgRunMode(key), m_pac, filter, 17, T_ID(), T_ID(), T_LStringW(), false);
        // The finish chosen before is shown again; before one is chosen no row is, so an OK asks.
        const T_ID gehalten = m.GetAusfIDAender();
        if (gehalten.IsValid())
            dlg.SetGehalten(gehalten);
        else
            dlg.SetGehaltenKeine();
        // Cancelling or confirming the held finish changes nothing. The validity test matters:
        // with nothing held, the no-entry row has a null key as well, and without the test it
        // would pass for the held finish.
        if (dlg.Start() && !(gehalten.IsValid() && dlg.GetSelectID() == gehalten)) {
            // The no-entry row chooses nothing.
            const bool keiner = dlg.GetSelectID().IsNull();
            m.SetAusfKBez(keiner ? T_LStringW() : dlg.GetNewKurzbez());
            m.SetAusfLBez(keiner ? T_LStringW() : dlg.GetNewBezeichnung());
            // Key, code and designation are replaced together, so they describe the same finish;
            // the no-entry row empties all three.
            m.SetAusfIDAender(dlg.GetSelectID());
        }
    };
    auto nummerUebernehmen = [&](const T_LStringW& nummer, const T_LStringW& bezeichnung) {
        // A roller-shutter code is kept as the text chosen ("K-10"): read as a number it is lost.
        m.SetAusfKBez(nummer);
        m.SetAusfLBez(bezeichnung);
        // The number is an extra beside the text: a code "12" yields 12, while an empty or
        // non-numeric one such as "K-10" leaves -1.
        long long n = -1;
        m.SetAusfNr(!nummer.empty() && nummer.ToInt(n) ? static_cast<int>(n) : -1);
    };
    switch (bereich) {
    case 1: case 2: case 3: splitbar(3, L"TST_AUSFUEHRUNGSTABELLE_DICHTUNGEN"); break;
    case 4: splitbar(5, L"TST_AUSFUEHRUNGSTABELLE_SONDERTEILE"); break;
    case 8: case 10: splitbar(1, L"TST_AUSFUEHRUNGSTABELLE_2-FARBIG"); break;
    case 5: case 12: case 13: {
        T_LStringW bez, nummer;
        // Ranges 12 and 13 take a box finish and range 5 a slat finish; the refusal of code 000
        // applies to the box ranges alone.
        const bool kasten = bereich != 5;
        if (kasten) OnChooseButtonRolladenKastenProfile(bez, nummer);
        else OnChooseButtonRolladenleiste(bez, nummer);
        // Colour-neutral is no box finish: the choice is refused, the earlier one stays.
        if (kasten && nummer == L"000") {
            Hinweis(L"TST_Farbneutral_nichterlaubt");
            // Leaves the switch, not the method, so the button is still set to the designation
            // held.
            break;
        }
        nummerUebernehmen(nummer, bez);
        break;
    }
    case 6: case 7:
        // For a glass product the colour comes from the system colours; otherwise it comes from
        // the inner-muntin chooser. The last argument tells the two ranges apart: true for 6,
        // false for 7.
        if (US().IsGlasprodukt()) {
            T_LStringW farbe, aussen, innen;
            if (m.ChooseSystemFarbe(farbe, aussen, innen, bereich == 6)) {
                // A system colour has a name but no separate code, so the name serves as both code
                // and designation.
                m.SetAusfKBez(farbe);
                m.SetAusfLBez(farbe);
                m.SetSprosseTyp6_Aussen(aussen);
                m.SetSprosseTyp6_Innen(innen);
            }
        } else {
            T_LStringW bez, nummer;
            // True can also come with an empty number, which clears the colour held; false keeps
            // it.
            if (OnChooseButtonSprosseTyp5oderTyp6(m.GetAusfKBez(), bez, nummer)) nummerUebernehmen(nummer, bez);
        }
        break;
    default: splitbar(2, L"TST_AUSFUEHRUNGSTABELLE_1-FARBIG"); break;
    }
    // Reached from every branch. The button is set from the model, so after a refusal it shows the
    // earlier finish again.
    m_dlg->SetChooseButtonSelect(0, m.GetAusfLBez());
}

namespace {
// The roller-shutter and inner-muntin choosers: the no-entry row and a cancel give nothing.
void RolladenWahl(T_Pac_Basis* pac, const wchar_t* key, const T_LStringW& kennung, T_LStringW& bez, T_LStringW& nummer) {
    // The results are emptied before anything can return, so a cancel needs no clean-up.
    bez.clear();
    nummer.clear();
    T_Pac_ALU_AusfuehrungRolladen dlg(US().GetDlgRunMode(key), pac);
    // Set before Start, because the list is filled while the dialog opens.
    if (!kennung.empty()) dlg.SetAusfKennung(kennung);
    if (!dlg.Start()) return;
    dlg.GibAusfnummer(nummer, bez);
    // The chooser returns the text of the row's first column, so the no-entry row is recognised by
    // its translated text, not by an index.
    if (nummer == Text(L"TST_KeinEintrag")) {
        nummer.clear();
        bez.clear();
    }
}
}  // namespace

// The code AK makes the chooser list the box finishes.
void FCtrl::OnChooseButtonRolladenKastenProfile(T_LStringW& bezeichnung, T_LStringW& nummer) {
    RolladenWahl(m_pac, L"TST_AusfRolladenkastenprofile", L"AK", bezeichnung, nummer);
}

// The empty code makes the chooser fall back to the general list.
void FCtrl::OnChooseButtonRolladenleiste(T_LStringW& bezeichnung, T_LStringW& nummer) {
    RolladenWahl(m_pac, L"TST_AusfRolladenprofile", {}, bezeichnung, nummer);
}

// The result tells whether there is something to take over: false for a cancel or the colour
// already held, true for another colour and for clearing one. In the clearing case both texts come
// back empty.
bool FCtrl::OnChooseButtonSprosseTyp5oderTyp6(const T_LStringW& aktuell, T_LStringW& bezeichnung, T_LStringW& nummer) {
    bezeichnung.clear();
    nummer.clear();
    T_Pac_ALU_FarbeInnenliegendeSprosse dlg(US().GetDlgRunMode(L"TST_InnenliegendeSprosse"), m_pac, aktuell);
    if (!dlg.Start()) return false;
    T_LStringW kurz, bez, ral;
    dlg.GibFarbennNummer(nummer, kurz, bez, ral);
    // The colour it held: nothing to take.
    if (nummer == aktuell.Trimmed()) return false;
    // The no-entry row and a colour without a number both clear the choice, so true is returned
    // with empty texts. With nothing held, an empty number has already left as unchanged above.
    if (kurz == Text(L"TST_KeinEintrag") || nummer.empty()) {
        nummer.clear();
        return true;
    }
    // The short name becomes the caption shown on the button; the longer name and the RAL value
    // are fetched along with it but not passed on.
    bezeichnung = kurz;
    return true;
}

bool FCtrl::ValidateData() {
    if (IsInValid()) return false;
    // The designation stands for the choice as a whole: it is empty at the start, after a change
    // of range and for the no-entry row.
    if (m_modell->GetAusfLBez().empty()) {
        Hinweis(L"TST_FEHL_EINGABE_AUSFUEHRUNG");
        return false;
    }
    // Roller-shutter finishes and muntin colours are no matter of sides; every other range changes
    // only the sides ticked, so without one it would change nothing and still say it was done.
    switch (m_modell->GetFarbBereich()) {
    case 5: case 6: case 7: case 12: case 13: break;
    default:
        // For range 0, for example, all sides start unticked, so the user has to tick at least one
        // to get past this test.
        if (!m_modell->GetAussen() && !m_modell->GetInnen() && !m_modell->GetFalz()) {
            Hinweis(L"TST_FEHL_EINGABE_ZUORDNUNG");
            return false;
        }
        break;
    }
    return true;
}

// Every row or none: a refusal or failure shows its reason and leaves the dialog open.
bool FCtrl::SaveData() {
    if (IsInValid() || !MainUc()) return false;
    // The target is set immediately before the change, so the rows are changed in the series that
    // is active now.
    SerieSetzen(static_cast<T_Uc_ALU_SerVerweisTabelle*>(m_uc));
    T_Pac_Model_ALU_SerVerweisTabelle& m = *m_modell;
    T_ALU_FarbZuordnungAendern werk(*this);
    // Inside comes before outside here, matching the worker's parameters. All three sides are
    // plain integers, so a mix-up would compile unnoticed.
    if (!werk.FarbZuordnungAendern(m.GetFarbBereich(), m.GetInnen(), m.GetAussen(), m.GetFalz(), m.GetAusfIDAender(), m.GetAusfKBez())) {
        m.ShowErrors();
        return false;
    }
    Hinweis(L"FERTIG");
    return true;
}

// Passes the chosen finish to the model for the rows the dialog was opened with. The controller
// supplies both the model and the rows.
bool T_ALU_FarbZuordnungAendern::FarbZuordnungAendern(const int& bereich, const int& innen, const int& aussen, const int& falz,
                                                      const T_ID& ausf, const T_LStringW& kbez) {
    T_Pac_Model_ALU_SerVerweisTabelle* m = m_ctrl.GetModell();
    if (!m) return false;
    // With no rows there is nothing to change, which counts as success.
    if (m_ctrl.GetRows().empty()) return true;
    // The change function is handed over along with the keys, so the model decides when it runs on
    // an entry. It holds references to the arguments and is therefore valid only during this call.
    return m->EintraegeAendern(Eintraege(m_ctrl.GetRows()), [&](T_Pac_Model_ALU_SerVerweisTabelle& e) {
        return e.ZuordnungAendern(bereich, innen, aussen, falz, ausf, kbez);
    });
}

// ---- take-over from another series

T_Pac_ALU_AusfuehrungAusSerieUebernehmen::T_Pac_ALU_AusfuehrungAusSerieUebernehmen(T_PacRunMode* r, T_Pac_Basis* p,
                                                                                   const T_ListItemList& rows)
    : T_ALU_Agent(r, p) {
    Installiere(rows);
}
T_Pac_ALU_AusfuehrungAusSerieUebernehmen::~T_Pac_ALU_AusfuehrungAusSerieUebernehmen() { T_Pac_Basis::Stop(); }

using SView = T_Pac_View_ALU_AusfuehrungAusSerieUebernehmen;
using SCtrl = T_Pac_Ctrl_ALU_AusfuehrungAusSerieUebernehmen;

bool SView::Create() {
    if (!m_base || !LoadPanel(L"ALU_DIALOG_UEBERNEHMEN") || !T_ALU_ViewBasis::Create()) return false;
    // Same rule as in the colour dialog: without exclusive access the series button is locked.
    SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    return Get<T_PushButton>(ID_SERIE) != nullptr;
}

void SView::RegisterEvents() {
    Listen(ID_SERIE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
        e.SetProcessed();
        if (auto* ctrl = dynamic_cast<SCtrl*>(GetCtrl())) ctrl->OnChooseButtonSerie();
    });
}

// Empties the same working fields the colour dialog uses for its finish. In this dialog the key
// held there is that of the source series, so a leftover from the other dialog would be misread.
void SView::Refresh() {
    if (auto* l = GetLabel(ID_LABEL)) l->SetText(Text(L"TST_VON_SERIE"));
    SetChooseButtonSelect({});
    m_model->SetAusfIDAender({});
    m_model->SetAusfKBez({});
    m_model->SetAusfLBez({});
}

void SView::UpdateModelData() {
    auto* b = Get<T_PushButton>(ID_SERIE);
    // The caption is written back as the designation; the key set when the series was chosen is
    // left alone.
    m_model->SetAusfLBez(b ? b->GetText() : T_LStringW());
}

void SView::SetPacWidgetAccessState(int state) {
    if (T_Widget* w = GetWidget(ID_SERIE)) w->SetReadOnly(state == 1);
}

void SView::SetChooseButtonSelect(const T_LStringW& text) {
    if (auto* b = Get<T_PushButton>(ID_SERIE)) b->SetText(text);
}

void SCtrl::OnChooseButtonSerie() {
    T_Uc_ALU_Pexum* main = MainUc();
    if (IsInValid() || !main) return;
    const T_ID gruppe = main->GibIDAktiveProfilgruppe();
    // The series being edited is determined from the active group, and both keys are passed to the
    // chooser.
    const T_ID serie = main->GibIDSerie(gruppe, main->GibAktiveSerie());
    T_Pac_ALU_ListenSplitbar dlg(US().GetDlgRunMode(L"TST_Serie"), m_pac, 0, 22, gruppe, serie, T_LStringW(), false);
    // The source chosen before is shown again; before one is chosen no row is, so an OK asks.
    const T_ID gehalten = m_modell->GetAusfIDAender();
    if (gehalten.IsValid())
        dlg.SetGehalten(gehalten);
    else
        dlg.SetGehaltenKeine();
    // A held series confirmed again changes nothing. With none held, the result is taken over even
    // if it is the no-entry row, whose null key ValidateData then rejects.
    if (!dlg.Start() || (gehalten.IsValid() && dlg.GetSelectID() == gehalten)) return;
    // The no-entry row counts as no series: its designation is empty and so is its key.
    m_modell->SetAusfKBez(dlg.GetNewKurzbez());
    m_modell->SetAusfLBez(dlg.GetSelectID().IsNull() ? T_LStringW() : dlg.GetNewBezeichnung());
    m_modell->SetAusfIDAender(dlg.GetSelectID());
    // Shown from the model after it has been updated, so caption and held series agree.
    m_dlg->SetChooseButtonSelect(m_modell->GetAusfLBez());
}

bool SCtrl::ValidateData() {
    // The decision rests on the key, not the caption: without a source series the dialog cannot be
    // confirmed.
    if (IsInValid() || m_modell->GetAusfIDAender().IsNull()) return false;
    // Only the presence of the finish table's use case is tested, which is why the base type is
    // enough here.
    if (!MainUc() || !TGetUcServer().Get<T_Uc_Basis>(L"T_Uc_ALU_AusfTabelle")) return false;
    // The target series is set during validation, so SaveData relies on this method having run
    // before it.
    return SerieSetzen(static_cast<T_Uc_ALU_SerVerweisTabelle*>(m_uc));
}

bool SCtrl::SaveData() {
    if (IsInValid()) return false;
    T_ALU_AusfuehrungAusSerieUebernehmen werk(*this);
    // If the take-over fails, the model's errors are shown and false is returned, so success is
    // not announced.
    if (!werk.AusfuehrungAusSerieUebernehmen(m_modell->GetAusfIDAender())) {
        m_modell->ShowErrors();
        return false;
    }
    Hinweis(L"FERTIG");
    return true;
}

bool T_ALU_AusfuehrungAusSerieUebernehmen::AusfuehrungAusSerieUebernehmen(const T_ID& quellSerie) {
    T_Pac_Model_ALU_SerVerweisTabelle* m = m_ctrl.GetModell();
    if (!m) return false;
    // An empty row list counts as done and leaves the table unchanged.
    if (m_ctrl.GetRows().empty()) return true;
    // Works like the colour change: keys plus a function for one entry, here with the source
    // series captured by reference for the duration of the call.
    return m->EintraegeAendern(Eintraege(m_ctrl.GetRows()),
                               [&](T_Pac_Model_ALU_SerVerweisTabelle& e) { return e.AusfuehrungAusSerieUebernehmen(quellSerie); });
}

// Lets the user pick a system colour. On entry name is the colour held, used for the preselection;
// on success name and text are overwritten, while on false both keep their values.
bool ALU_WaehleSystemFarbe(T_Pac_Basis* pac, IWorkSpace* ws, T_LStringW& name, T_LStringW& text) {
    T_ListItemList rows;
    T_Error err;
    // Without a workspace the list stays empty, and the dialog still opens.
    if (ws)
        for (auto& f : T_RecordStore::SelectAs<T_Velmar_SystemFarbe>(*ws, {}, {{"KurzBez"}}, err))
            rows.emplace_back(std::vector<T_LStringW>{f->GetKurzBez(), f->GetLangBez()});
    // On the colour held; none held or one not listed selects no row: an untouched OK takes
    // nothing.
    int select = -1;
    // Compares the short names. An empty name is excluded so that it cannot match a colour whose
    // short name is empty; if a name occurs twice, the later row is selected.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (!name.empty() && rows[i].GetColumnText(0) == name) select = i;
    // The preselected row has to be worked out before this, because the rows are moved into the
    // dialog and cannot be used afterwards.
    T_ALU_ListenAuswahl dlg(US().GetDlgRunMode(L"TST_SYSTEMFARBEN"), pac, {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 250}},
                            std::move(rows), select);
    // Confirming without a selected row is treated like a cancel.
    if (!dlg.Start() || !dlg.Gewaehlt()) return false;
    name = dlg.Gewaehlt()->GetColumnText(0);
    text = dlg.Gewaehlt()->GetColumnText(1);
    return true;
}
