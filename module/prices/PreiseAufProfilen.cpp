/*
 * Runs four bulk dialogs that change prices or discount groups on many profiles, plus a nested
 * dialog for ticking price groups. One view and controller pair serves the four; a table row says
 * which widgets a dialog has, and the functions at the end open them. The view copies the input
 * into the profile model and its own fields, the controller checks it and turns it into a
 * background job. InitEnumData has to run before Refresh, and UpdateModelData before ValidateData
 * and SaveData, because the later steps read what the earlier ones stored. The model is shared
 * with the nested dialog, which hands its ticks back through its agent.
 */
#include "module/prices/PreiseAufProfilen.h"
#include "platform/kit/DialogLayout.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/kit/ProfilCtrl.h"
#include "module/prices/Rabattgruppen.h"
#include "platform/business/prices/PreisAenderung.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace {

using M = T_Pac_Model_ALU_ProfAllg;
using namespace ALU_PreisAenderung;

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
int Zugriff() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1; }
// Returns false whatever the user does with the box, so a check can show its message and refuse
// the input in one return statement.
bool Hinweis(const wchar_t* key, const wchar_t* caption) {
    T_MessageBox(key, caption, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}
// The number stored with an entry is what GetCurrentData gives back later, so it has to be the one
// the reader expects; for the colour combo that is the colour code itself. With no rows the combo
// stays cleared and nothing is selected, which is why the readers test GetCurrent() >= 0 first.
void Fuellen(T_ComboBox* c, const T_ListItemList& rows, bool nachId) {
    if (!c) return;
    c->Clear();
    for (const T_ListItem& r : rows) c->AddEntry(r.GetColumnText(0), nachId ? r.data.id.GetValue() : r.data.value);
    if (!rows.empty()) c->SetCurrent(0);
}

// ---- the price-group selection

class AuswahlView : public T_ALU_ViewBasis {
    // Lists the price groups of one colour code with check boxes. It writes nothing to the model:
    // the ticks come in as names and leave as names, ids and a summary text through the agent.
    PX_CLASS(AuswahlView)
public:
    enum { ID_LISTE = 2, ID_ALLE_AN = 3, ID_ALLE_AUS = 4, ID_FARBE = 5 };
    AuswahlView(T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen* pac, M* m, T_WidgetContainer* base, int farbkz,
                T_String_Array namen)
        : T_ALU_ViewBasis(pac, m, base), m_agent(pac), m_profil(m), m_farbkz(farbkz), m_namen(std::move(namen)) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_RABATT_AENDERN_SELECT_PREISGRUPPEN") || !T_ALU_ViewBasis::Create()) return false;
        m_liste = Get<T_ListView>(ID_LISTE);
        if (!m_liste) return false;
        EnableContentChangeReports(false);
        SetPacWidgetAccessState(Zugriff());
        return true;
    }
    // The access level passed in is ignored: the colour field only informs here and is read-only
    // for exclusive and other users alike.
    void SetPacWidgetAccessState(int) override {
        if (auto* e = Get<T_Edit>(ID_FARBE)) e->SetReadOnly(true);
    }
    void InitEnumData() override {
        // The first column has to stay the group's name. Earlier choices are matched against it,
        // and UpdateModelData returns it as the name of a ticked group.
        m_liste->SetColumns({{Text(L"TST_PREISGRUPPE"), 150}, {Text(L"TST_BEZEICHNUNG"), 250}});
        T_ListItemList rows;
        m_profil->GibCheckableListePreisgruppen(m_farbkz, rows);
        // Without earlier names the ticks stay as the model delivered them; running the loop then
        // would untick each row.
        if (!m_namen.empty())
            for (T_ListItem& r : rows) r.checked = IsPreisgruppeSelektiert(r.GetColumnText(0));
        m_liste->SetRows(std::move(rows));
    }
    void RegisterEvents() override {
        Listen(ID_ALLE_AN, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnButtonAlleAn();
        });
        Listen(ID_ALLE_AUS, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnButtonAlleAus();
        });
    }
    void OnButtonAlleAn() { AlleSetzen(true); }
    void OnButtonAlleAus() { AlleSetzen(false); }
    // A group chosen before opens ticked.
    bool IsPreisgruppeSelektiert(const T_LStringW& name) const {
        return std::find(m_namen.begin(), m_namen.end(), name) != m_namen.end();
    }
    void Refresh() override {
        // Only codes 1, 2, 3 and 5 have a text of their own. Any other value, 0 or 4 for instance,
        // shows the neutral text, so FarbkennzeichenKey is not asked for a code outside these
        // four.
        const int f = m_farbkz;
        const wchar_t* key = f == 1 || f == 2 || f == 3 || f == 5 ? FarbkennzeichenKey(f) : L"TST_Farbkennzeichen_Farbneutral";
        if (auto* e = Get<T_Edit>(ID_FARBE)) e->SetText(Text(key));
    }
    void UpdateModelData() override {
        T_String_Array namen;
        T_Kid_Array ids;
        for (int r = 0; r < m_liste->GetRowCount(); ++r)
            if (m_liste->GetRow(r).checked) {
                namen.push_back(m_liste->GetRow(r).GetColumnText(0));
                ids.push_back(m_liste->GetRow(r).data.id);
            }
        // With five rows, five ticks give the text for all, one tick gives that group's name, and
        // two ticks give the general text for a selection. No tick among five rows also gives the
        // selection text, but with empty lists and alle false. An empty list counts as all, and so
        // does a single row that is ticked, because alle is tested before the single name.
        const int n = m_liste->GetRowCount();
        const bool alle = n == 0 || static_cast<int>(ids.size()) == n;
        T_LStringW text = alle ? Text(L"TST_ALLE") : ids.size() == 1 ? namen.front() : Text(L"TST_SELEKTIERT");
        // The text has to be built before this call, since namen is moved away here and the single
        // name is taken from it.
        m_agent->SetzeErgebnis(std::move(namen), std::move(ids), std::move(text), alle);
    }
    void SetFocusOnPacWidget() override { m_liste->SetFocus(); }
    void LoadUserData() override { ALU_LadeDialogMitListe(*this, L"DLG_RABATTAENDERN_SELECT_PREISGR", L"RABATTAENDERN_SELECT_PREISGR", m_liste); }
    void SaveUserData() override { ALU_SpeichereDialogMitListe(*this, L"DLG_RABATTAENDERN_SELECT_PREISGR", L"RABATTAENDERN_SELECT_PREISGR", m_liste); }

private:
    // The ticks are changed in place first, then the rows are set again from a copy, so the list
    // is not handed its own rows while it replaces them.
    void AlleSetzen(bool an) {
        for (int r = 0; r < m_liste->GetRowCount(); ++r) m_liste->RowRef(r).checked = an;
        m_liste->SetRows(T_ListItemList(ZeilenKopie()));
    }
    T_ListItemList ZeilenKopie() const {
        T_ListItemList rows;
        for (int r = 0; r < m_liste->GetRowCount(); ++r) rows.push_back(m_liste->GetRow(r));
        return rows;
    }
    // Receives the result in UpdateModelData; the caller reads it from there once the dialog has
    // closed.
    T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen* m_agent;
    M* m_profil;
    int m_farbkz;
    // The names chosen before the dialog opened. They only preset the ticks and are not updated
    // when the user changes them.
    T_String_Array m_namen;
    T_ListView* m_liste = nullptr;
};

class AuswahlCtrl : public T_ALU_PreisCtrl {
    PX_CLASS(AuswahlCtrl)
public:
    AuswahlCtrl(T_Uc_ALU_ProfileAllg* uc, M* m, AuswahlView* v, T_Pac_Basis* pac) : T_ALU_PreisCtrl(uc, m, v, pac) {}
    // Nothing is left to store, as UpdateModelData has already given the choice to the agent. The
    // result only tells whether use case and view exist.
    bool SaveData() override { return m_uc && m_view; }
};

// ---- the bulk dialogs: one view over a row per dialog

enum class Art { Uebernahme, Umrechnung, Ersetzen, ProfilArt };

// Widget ids of a dialog's panel; 0: the dialog has no such widget.
struct T_Art {
    Art art;
    const wchar_t* panel;
    const wchar_t* caption;
    int ziel;          // choose button of the target price groups (summary text)
    int quelle;        // choose button of the source price group
    int preis, rabatt; // check boxes: take the price, the discount group over
    int faktor;        // the factor
    int rabattCombo;   // the discount key of the conversion
    int preisCombo;    // one price group or all
    int neuRabatt;     // choose button of the new discount group
    bool alleZuerst;   // the colour code for all comes first
};

// The rows must stand in the order of the enumerators of Art, because ArtVon uses the enumerator's
// number as the index. Art::Ersetzen is 2 and so reads the third row: target button 6, new
// discount group button 5, and 0 for the widgets it lacks. A new kind needs its enumerator and its
// row at the same position.
const T_Art kArten[] = {
    {Art::Uebernahme, L"ALU_PREISDATEN_UEBERNEHMEN", L"TST_PREISDATEN_UEBERNEHMEN", 5, 8, 6, 7, 0, 0, 0, 0, false},
    {Art::Umrechnung, L"ALU_PROFILPREISE_UMRECHNEN", L"TST_PREISE_UMRECHNEN", 9, 0, 0, 0, 5, 8, 0, 0, false},
    {Art::Ersetzen, L"ALU_PROFILE_RABATTE_ERSETZEN_NEU", L"TST_RABATTGRUPPE_ERSETZEN", 6, 0, 0, 0, 0, 0, 0, 5, true},
    {Art::ProfilArt, L"ALU_PREISE_UMRECHNEN_2", L"TST_PREISE_UMRECHNEN", 0, 0, 0, 0, 6, 9, 5, 0, true},
};
const T_Art& ArtVon(Art a) { return kArten[static_cast<int>(a)]; }
// The colour combo has this id in each of the four bulk panels, so it is not part of the table.
// AuswahlView has an enumerator of the same name with another value, which hides this one inside
// that class.
constexpr int ID_FARBE = 4;

class MassenView : public T_ALU_ViewBasis {
    // Serves the four bulk dialogs. Each widget that not all of them have is reached through its
    // id in m_art, and an id of 0 skips the step. Target and source groups are kept in fields
    // here, while colour, factor, discount key and single price group go to the model.
    PX_CLASS(MassenView)
public:
    MassenView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, const T_Art& art, int profilArt)
        : T_ALU_ViewBasis(pac, m, base), m_profil(m), m_art(art), m_profilArt(profilArt) {}
    bool Create() override {
        if (!m_base || !LoadPanel(m_art.panel) || !T_ALU_ViewBasis::Create()) return false;
        EnableContentChangeReports(false);
        return true;
    }
    void InitEnumData() override {
        T_ListItemList rows;
        m_profil->GetComboPreisgruppenBereich(rows, m_profilArt, m_art.alleZuerst);
        Fuellen(Get<T_ComboBox>(ID_FARBE), rows, false);
        if (m_art.rabattCombo) {
            m_profil->GetComboRabattgruppen(rows);
            Fuellen(Get<T_ComboBox>(m_art.rabattCombo), rows, false);
        }
        if (auto* e = m_art.faktor ? Get<T_Edit>(m_art.faktor) : nullptr)
            e->SetValidator(T_TSTValidatorFactory::GetDoubleValidator(0.0, 999.99));
        // The choice follows the colour code shown.
        FarbeGewaehlt();
    }
    void RegisterEvents() override {
        Listen(ID_FARBE, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event& e) {
            e.SetProcessed();
            // A dialog with a price group combo must also refill it, or it would go on offering
            // groups of the previous colour.
            if (m_art.preisCombo) OnComboBoxPreisGruppe();
            else OnComboBoxFarbkennzeichen();
        });
        if (m_art.ziel)
            Listen(m_art.ziel, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
                e.SetProcessed();
                if (m_art.art == Art::Ersetzen)
                    OnButtonSelectPreisgruppen();
                else
                    OnButtonSelectNachPreisgruppen();
            });
        if (m_art.quelle)
            Listen(m_art.quelle, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
                e.SetProcessed();
                OnButtonSelectVonPreisGruppe();
            });
        if (m_art.neuRabatt)
            Listen(m_art.neuRabatt, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
                e.SetProcessed();
                OnButtonSelectRabattgruppe();
            });
    }
    void OnComboBoxFarbkennzeichen() { FarbeGewaehlt(); }
    // The price groups offered follow the colour code chosen.
    void OnComboBoxPreisGruppe() {
        FarbeGewaehlt();
        PreisgruppenFuellen();
    }
    void OnButtonSelectVonPreisGruppe() {
        T_Pac_ALU_ListenSplitbar dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_PREISGRUPPE"), m_pac, m_farbkz, 21,
                                     T_ID(), T_ID(), T_LStringW(), false);
        // On the price group held; that one confirmed again changes nothing.
        dlg.SetGehalten(m_quelle);
        // A cancelled dialog or the same group again leaves both the id and the button text as
        // they were.
        if (!dlg.Start() || dlg.GetSelectID() == m_quelle) return;
        SetPreisgruppeVon(dlg.GetNewKurzbez(), dlg.GetSelectID());
    }
    void OnButtonSelectRabattgruppe() {
        // On the group the button shows: confirmed untouched it stays.
        T_LStringW kurz = GetWidget(m_art.neuRabatt) ? GetWidget(m_art.neuRabatt)->GetText() : T_LStringW(), bez;
        if (ALU_RabattgruppeWaehlen(m_pac, kurz, bez)) SetRabattgruppeNeu(kurz);
    }
    void SetPreisgruppeVon(const T_LStringW& kurz, const T_ID& id) {
        m_quelle = id;
        SetText(m_art.quelle, kurz);
    }
    void SetzeChooseButton_Rabattgruppe(const T_LStringW& kurz) { SetText(m_art.neuRabatt, kurz); }
    void SetRabattgruppeNeu(const T_LStringW& kurz) { SetzeChooseButton_Rabattgruppe(kurz); }
    // The replacement dialog's name for choosing the target groups.
    void OnButtonSelectPreisgruppen() { OnButtonSelectNachPreisgruppen(); }
    void SetPacWidgetAccessState(int) override {}
    void Refresh() override {
        if (m_art.neuRabatt) SetText(m_art.neuRabatt, T_LStringW());
        if (!m_erstes) return;
        // From here on the defaults are set once. A later Refresh would otherwise untick the
        // boxes, put the factor back to 1 and reset the price group the user has chosen.
        m_erstes = false;
        for (int id : {m_art.preis, m_art.rabatt})
            if (auto* c = id ? Get<T_CheckBox>(id) : nullptr) c->SetChecked(false);
        if (m_art.faktor) SetText(m_art.faktor, T_TSTFormatFactory::GetIntFormatWith(1).Format(1.0));
        if (m_art.preisCombo) PreisgruppenFuellen();
    }
    void UpdateModelData() override {
        // With nothing selected the colour set by FarbeGewaehlt stays in force.
        if (auto* c = Get<T_ComboBox>(ID_FARBE); c && c->GetCurrent() >= 0) m_farbkz = static_cast<int>(c->GetCurrentData());
        m_profil->SetProfilArtPreis(m_profilArt);
        m_profil->SetFarbKennzeichenPreis(m_farbkz);
        if (auto* c = m_art.rabattCombo ? Get<T_ComboBox>(m_art.rabattCombo) : nullptr; c && c->GetCurrent() >= 0) {
            // The entry with the value 1 stands for all discount groups and is stored as the
            // constant for all plus the flag. For any other entry its visible text is the key, so
            // the combo must show the plain discount group.
            const bool alle = c->GetCurrentData() == 1;
            m_profil->SetRabattGruppePreisBez(alle ? T_LStringW(ALU_PreisAenderung::kAlleRabatte)
                                                   : c->GetEntries()[static_cast<size_t>(c->GetCurrent())].text);
            m_profil->SetAlleRabattgruppenPreis(alle);
        }
        if (auto* e = m_art.faktor ? Get<T_Edit>(m_art.faktor) : nullptr) {
            double f = 1.0;
            auto* v = dynamic_cast<T_NumberValidator*>(e->GetValidator());
            // An empty or unreadable factor is refused, never replaced by the one used before.
            m_faktorGelesen = v && v->Read(e->GetText(), f);
            // The model keeps its old factor when reading fails. That value must not reach a job,
            // so ValidateData tests m_faktorGelesen before anything else.
            if (m_faktorGelesen) m_profil->SetFaktorPreis(f);
        }
        if (auto* c = m_art.preisCombo ? Get<T_ComboBox>(m_art.preisCombo) : nullptr; c && c->GetCurrent() >= 0)
            m_profil->SetPreisGruppePreis(T_ID(c->GetCurrentData()));
        if (m_art.neuRabatt) m_neuRabatt = GetWidget(m_art.neuRabatt) ? GetWidget(m_art.neuRabatt)->GetText() : T_LStringW();
    }
    void SetFocusOnPacWidget() override {
        if (auto* c = Get<T_ComboBox>(ID_FARBE)) c->SetFocus();
    }

    int Farbkz() const { return m_farbkz; }
    bool Alle() const { return m_alle; }
    // The target groups by name and the text their button shows.
    const T_String_Array& GetPreisgruppen() const { return m_namen; }
    const T_String_Array& GetPreisgruppenNach() const { return m_namen; }
    T_LStringW GetPreisgruppenText() const { return m_art.ziel && GetWidget(m_art.ziel) ? GetWidget(m_art.ziel)->GetText() : T_LStringW(); }
    // Names, ids, text and flag describe one choice and have to change together. Names preset the
    // next selection dialog, ids go to the job, and the flag decides whether the ids count at all.
    void SetPreisgruppen(T_String_Array namen, T_Kid_Array ids, const T_LStringW& text, bool alle) {
        m_namen = std::move(namen);
        m_ids = std::move(ids);
        m_alle = alle;
        SetText(m_art.ziel, text);
    }
    // The target groups; all of the colour code when all are chosen.
    T_Kid_Array GetPreisgruppenID() const {
        // With the flag set the stored ids are ignored and the groups of the current colour are
        // read from the model on each call. The result can still be empty if the colour has no
        // groups, which ValidateData refuses for the take-over and the conversion.
        if (!m_alle) return m_ids;
        T_ListItemList rows;
        m_profil->GibCheckableListePreisgruppen(m_farbkz, rows);
        T_Kid_Array ids;
        for (const T_ListItem& r : rows) ids.push_back(r.data.id);
        return ids;
    }
    const T_ID& GetPreisgruppenIDVon() const { return m_quelle; }
    T_Kid_Array GetPreisgruppenIDNach() const { return GetPreisgruppenID(); }
    // A dialog without the box, id 0, reads as not ticked, the same as a box that cannot be found.
    bool Haken(int id) const {
        auto* c = id ? Get<T_CheckBox>(id) : nullptr;
        return c && c->IsChecked();
    }
    const T_LStringW& GetRabattgruppeNeu() const { return m_neuRabatt; }
    bool FaktorGelesen() const { return m_faktorGelesen; }

private:
    void SetText(int id, const T_LStringW& text) {
        if (auto* w = GetWidget(id)) w->SetText(text);
    }
    // Price groups are offered per colour, so a new colour drops what was chosen under the old
    // one. If two groups were picked under colour 2 and the user switches to 3, the lists are
    // emptied, the button shows the text for all again, and GetPreisgruppenID returns the groups
    // of colour 3. Keeping the old ids would let the job work on groups that do not belong to the
    // colour shown.
    void FarbeGewaehlt() {
        auto* c = Get<T_ComboBox>(ID_FARBE);
        m_farbkz = c && c->GetCurrent() >= 0 ? static_cast<int>(c->GetCurrentData()) : 0;
        // Single groups can be picked only within one colour; for all colours the buttons are
        // disabled and the target stays at all.
        const bool einzeln = m_farbkz != kAlleFarben;
        m_quelle = T_ID();
        if (m_art.quelle) {
            SetText(m_art.quelle, T_LStringW());
            if (auto* w = GetWidget(m_art.quelle)) w->SetEnabled(einzeln);
        }
        m_alle = true;
        m_namen.clear();
        m_ids.clear();
        if (m_art.ziel) {
            SetText(m_art.ziel, Text(L"TST_ALLE"));
            if (auto* w = GetWidget(m_art.ziel)) w->SetEnabled(einzeln);
        }
    }
    void PreisgruppenFuellen() {
        T_ListItemList rows;
        m_profil->GetComboPreisgruppen(rows, m_farbkz);
        // The row for all carries no key.
        if (auto* c = Get<T_ComboBox>(m_art.preisCombo)) {
            c->Clear();
            for (const T_ListItem& r : rows) c->AddEntry(r.GetColumnText(0), r.data.id.GetValue());
            if (!rows.empty()) c->SetCurrent(0);
        }
    }
    void OnButtonSelectNachPreisgruppen() {
        T_Uc_ALU_ProfileAllg* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
        // The names held are passed in so that the earlier choice opens ticked. After a cancel the
        // names, ids, text and flag remain untouched.
        T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen dlg(
            T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_SELECT_PREISGRUPPEN"), m_pac, uc, m_profil, m_farbkz, m_namen);
        if (!dlg.Start()) return;
        T_String_Array namen;
        T_Kid_Array ids;
        const T_LStringW text = dlg.GetSelectPreisgruppen(namen, ids);
        SetPreisgruppen(std::move(namen), std::move(ids), text, dlg.AlleGewaehlt());
    }

    M* m_profil;
    // Refers to a row of kArten, which lives as long as the program; a row built on the fly would
    // leave this reference dangling.
    const T_Art& m_art;
    int m_profilArt;
    int m_farbkz = 0;
    bool m_erstes = true;
    bool m_alle = true;
    T_String_Array m_namen;
    T_Kid_Array m_ids;
    // Null until a source group is picked, and null again after a colour change; ValidateData
    // relies on that to ask for a source.
    T_ID m_quelle;
    T_LStringW m_neuRabatt;
    bool m_faktorGelesen = true;
};

class MassenCtrl : public T_ALU_PreisCtrl {
    // Checks the input and runs the job for the four bulk dialogs. Profiles come from the caller,
    // price groups from the view, and factor and discount key from the model.
    PX_CLASS(MassenCtrl)
public:
    MassenCtrl(T_Uc_ALU_ProfileAllg* uc, M* m, MassenView* v, T_Pac_Basis* pac, const T_Art& art, std::vector<T_ID> profile)
        : T_ALU_PreisCtrl(uc, m, v, pac), m_dlg(v), m_art(art), m_profile(std::move(profile)) {}
    bool ValidateData() override {
        const wchar_t* c = m_art.caption;
        // Comes first because it concerns each dialog with a factor, including Art::ProfilArt,
        // which has no further check.
        if (m_art.faktor && !m_dlg->FaktorGelesen()) return Hinweis(L"TST_EINGABE_UNGUELTIG", c);
        switch (m_art.art) {
        case Art::Uebernahme:
            if (m_dlg->GetPreisgruppenIDVon().IsNull()) return Hinweis(L"TST_MSG_PREISDATENUEBERNEHMEN_1", c);
            if (m_dlg->GetPreisgruppenIDNach().empty()) return Hinweis(L"TST_MSG_PREISDATENUEBERNEHMEN_2", c);
            // Taking over neither price nor discount group would be a run without effect, so at
            // least one box must be ticked.
            if (!m_dlg->Haken(m_art.preis) && !m_dlg->Haken(m_art.rabatt)) return Hinweis(L"TST_MSG_PREISDATENUEBERNEHMEN_3", c);
            return true;
        case Art::Umrechnung:
            if (m_dlg->GetPreisgruppenID().empty()) return Hinweis(L"TST_MSG_PREISDATENUEBERNEHMEN_2", c);
            return true;
        case Art::Ersetzen:
            // Trimmed first, so a name made of blanks counts as empty.
            if (m_dlg->GetRabattgruppeNeu().Trimmed().empty()) return Hinweis(L"ALU_MSG_RABATTGRUPPE_EMPTY", c);
            return true;
        case Art::ProfilArt: return true;
        }
        return true;
    }
    bool SaveData() override {
        if (!m_uc || !m_view) return false;
        IWorkSpace* ws = m_uc->GetWorkSpace();
        if (!ws) return false;
        // The price groups are left empty here. Each job method below gets its own copy of the
        // selection and fills them in, so nothing carries over into a.
        T_Auswahl a{m_modell->GetAktiveProfilgruppe(), m_profile, m_dlg->Farbkz(), {}};
        // Filled for each kind, but passed on only to the two conversions; the other two jobs work
        // without a factor.
        T_Umrechnung u;
        u.faktor = m_modell->GetFaktorPreis();
        u.rabattKey = m_modell->GetRabattGruppePreisBez();
        u.alleRabatte = m_modell->GetAlleRabattgruppenPreis();
        u.dezimalen = T_TSTFormatFactory::GetWaehrung_DoubleFormat().GetNbrOfDecimals();
        T_BackgroundJob job;
        switch (m_art.art) {
        case Art::Uebernahme: job = PreisdatenUebernehmen(*ws, a); break;
        case Art::Umrechnung: job = PreiseUmrechnenSelectProfile(*ws, a, u); break;
        case Art::Ersetzen: job = ProfilRabattgruppeErsetzen(*ws, a); break;
        case Art::ProfilArt: job = ProfilPreiseUmrechnen(*ws, a, u); break;
        }
        T_JobResult res;
        // Has to be read before Run, because the job is moved into it and its log name can no
        // longer be relied on afterwards.
        const bool logged = !job.logName.empty();
        if (T_BackgroundJobRunner::Run(std::move(job), ws, &res)) {
            if (m_art.art == Art::ProfilArt) T_MessageBox(L"FERTIG", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
            return true;
        }
        // A logged run tells its cause in the log; a cancel needs no word.
        if (!logged && !res.cancelled && res.errors.HasErrors()) ShowErrors(res.errors);
        // Reached after a failed or cancelled run, so the save is reported as not done.
        return false;
    }

private:
    // The job of each dialog, on the chosen price groups.
    T_BackgroundJob PreisdatenUebernehmen(IWorkSpace& ws, T_Auswahl a) const {
        a.preisgruppen = m_dlg->GetPreisgruppenID();
        return T_ALU_PreisdatenUebernehmen(ws, a, m_dlg->GetPreisgruppenIDVon(), m_dlg->Haken(m_art.preis), m_dlg->Haken(m_art.rabatt));
    }
    T_BackgroundJob PreiseUmrechnenSelectProfile(IWorkSpace& ws, T_Auswahl a, const T_Umrechnung& u) const {
        a.preisgruppen = m_dlg->GetPreisgruppenID();
        return T_ALU_PreiseUmrechnenSelectProfile(ws, a, u);
    }
    T_BackgroundJob ProfilRabattgruppeErsetzen(IWorkSpace& ws, T_Auswahl a) const {
        a.preisgruppen = m_dlg->GetPreisgruppenID();
        // The flag travels along with the ids because the ids alone do not show whether the user
        // chose all groups or ticked some.
        return T_ALU_ProfilRabattgruppeErsetzen(ws, a, m_dlg->Alle(), m_dlg->GetRabattgruppeNeu());
    }
    // Every profile of the kind in the active profile group (0: of every kind).
    T_BackgroundJob ProfilPreiseUmrechnen(IWorkSpace& ws, T_Auswahl a, const T_Umrechnung& u) const {
        // This dialog gets no profiles from its caller, so a.profile starts empty and is filled
        // here, at the time of saving. For kind 3 the query asks for the active profile group and
        // ProfilArt 3; for kind 0 the second condition is left out.
        T_Error err;
        std::vector<T_FilterOf<T_Velmar_ProfileAllg>> wo{{"Profilgruppe", a.profilgruppe}};
        if (m_modell->GetProfilArtPreis() > 0) wo.insert(wo.end(), {{"ProfilArt", m_modell->GetProfilArtPreis()}});
        for (auto& p : T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(ws, wo, {{"Kurzbezeichnung"}}, err)) a.profile.push_back(p->GetID());
        // The combo's row for all has no valid id, so the list then stays empty; a chosen group
        // becomes its only element.
        if (m_modell->GetPreisGruppePreis().IsValid()) a.preisgruppen = {m_modell->GetPreisGruppePreis()};
        return T_ALU_ProfilPreiseUmrechnen(ws, a, u);
    }
    // The same view the base class holds, kept with its full type because the getters used above
    // belong to MassenView.
    MassenView* m_dlg;
    const T_Art& m_art;
    std::vector<T_ID> m_profile;
};

using T_Pac_View_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen = AuswahlView;
using T_Pac_Ctrl_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen = AuswahlCtrl;
// The bulk dialogs are one view and controller over their row.
using T_Pac_View_ALU_PreisdatenUebernehmen = MassenView;
using T_Pac_Ctrl_ALU_PreisdatenUebernehmen = MassenCtrl;
using T_Pac_View_ALU_PreiseUmrechnenSelectProfile = MassenView;
using T_Pac_Ctrl_ALU_PreiseUmrechnenSelectProfile = MassenCtrl;
using T_Pac_View_ALU_ProfilRabattgruppeErsetzen = MassenView;
using T_Pac_Ctrl_ALU_ProfilRabattgruppeErsetzen = MassenCtrl;
using T_Pac_View_ALU_ProfilPreiseUmrechnen = MassenView;
using T_Pac_Ctrl_ALU_ProfilPreiseUmrechnen = MassenCtrl;

// Without use case or model it returns early and the dialog is left without view and controller.
// The profile ids are copied into a vector, so the caller's list need not outlive the constructor.
void Aufbauen(T_Pac_Basis* pac, Art art, int profilArt, const T_SList<T_ID>& profile) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    M* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new MassenView(pac, model, pac->GetBaseWidgetForMyView(pac), ArtVon(art), profilArt);
    pac->InstallViewAndCtrl(view, new MassenCtrl(uc, model, view, pac, ArtVon(art), {profile.begin(), profile.end()}));
}

}  // namespace

T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen::T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen(
    T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model, const int& farbkz,
    const T_String_Array& namen)
    : T_ALU_DialogAgent(runMode, parent) {
    // Without a model there is nothing to list, and no view is installed. Colour and names are
    // copied into the view, although they arrive as references.
    if (!model) return;
    auto* view = new AuswahlView(this, model, GetBaseWidgetForMyView(this), farbkz, namen);
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen(uc, model, view, this));
}

// Overwrites both lists with copies, so the caller can keep them after the dialog object is gone.
// The returned text belongs to the same choice and is meant for the button.
T_LStringW T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen::GetSelectPreisgruppen(T_String_Array& namen, T_Kid_Array& ids) const {
    namen = m_namen;
    ids = m_ids;
    return m_text;
}

T_Pac_ALU_PreisdatenUebernehmen::T_Pac_ALU_PreisdatenUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt,
                                                                 T_SList<T_ID>& profile)
    : T_ALU_DialogAgent(runMode, parent) {
    Aufbauen(this, Art::Uebernahme, profilArt, profile);
}

T_Pac_ALU_PreiseUmrechnenSelectProfile::T_Pac_ALU_PreiseUmrechnenSelectProfile(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                               int profilArt, T_SList<T_ID>& profile)
    : T_ALU_DialogAgent(runMode, parent) {
    Aufbauen(this, Art::Umrechnung, profilArt, profile);
}

T_Pac_ALU_ProfilRabattgruppeErsetzen::T_Pac_ALU_ProfilRabattgruppeErsetzen(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                           int profilArt, T_SList<T_ID>& profile)
    : T_ALU_DialogAgent(runMode, parent) {
    Aufbauen(this, Art::Ersetzen, profilArt, profile);
}

T_Pac_ALU_ProfilPreiseUmrechnen::T_Pac_ALU_ProfilPreiseUmrechnen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt)
    : T_ALU_DialogAgent(runMode, parent) {
    // The empty list is intended: the profiles are looked up by kind in ProfilPreiseUmrechnen when
    // the user saves.
    Aufbauen(this, Art::ProfilArt, profilArt, {});
}

namespace ALU_PreiseAufProfilen {
void Uebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile) {
    // The dialog is a temporary that lives until Start returns, and its result is not passed on,
    // so the caller cannot tell a cancel from a finished run.
    T_Pac_ALU_PreisdatenUebernehmen(runMode, parent, profilArt, profile).Start();
}
void Umrechnen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile) {
    T_Pac_ALU_PreiseUmrechnenSelectProfile(runMode, parent, profilArt, profile).Start();
}
void RabattErsetzen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile) {
    // With no profile selected there is nothing to replace, so the dialog does not open.
    if (profile.empty()) return;
    T_Pac_ALU_ProfilRabattgruppeErsetzen(runMode, parent, profilArt, profile).Start();
}
void ProfilArtUmrechnen(T_Pac_Basis* parent, int profilArt) {
    T_Pac_ALU_ProfilPreiseUmrechnen(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_PREISE_UMRECHNEN"), parent, profilArt)
        .Start();
}
}  // namespace ALU_PreiseAufProfilen
