/*
 * Shows and edits the finish-group rows of the profile held by one shared model: a list tab, a
 * dialog for a single row and its bar lengths, a take-over of selected rows into another group,
 * and a list with an edit dialog for the redirections. Each agent's constructor installs a view
 * and a controller on that model. Views read the stored rows through LoadProfilAusfuehrungsGruppen
 * and put their fields back in UpdateModelData; controllers validate, write and open the next
 * dialog. As the dialogs share the model, a calling list loads its rows again after a confirmed
 * dialog. The bar-length rules are free functions in ALU_AusfStangen.
 */
#include "module/profiles/finishes/ProfilAusfuehrungen.h"
#include "platform/kit/Kontextmenue.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/prices/ChooserStangenlaenge.h"
#include "module/prices/ProfilStangenlaenge.h"
#include "platform/business/choosers/Listen.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/ProfilCtrl.h"
#include "platform/kit/ProfilZeilenTab.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/kit/TabSeite.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <set>

namespace {

using M = T_Pac_Model_ALU_ProfAllg;

// The lookup goes by name at each call; the caller tests the result for null before using it.
T_Uc_ALU_ProfileAllg* UseCase() { return TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg"); }
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
// Asked when a view is created, to lock its widgets (access state 1) or open them (0), and asked
// again in the tab's UpdateCommand, so the commands follow the present setting.
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }

// ---- the tab

class T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen : public T_ALU_ProfilZeilenTabView {
    // The tab's list and its redirection check box. The rows live in the list widget and the
    // model; the view itself caches only the colour code and whether the profile has redirections.
    PX_CLASS(T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen)
public:
    enum { ID_UMLENKUNGEN = 6, ID_UMLENKUNGEN_AN = 7 };
    // Positions in the column list that InitEnumData sets up. A column inserted there shifts them,
    // and ZeigeListe and EigeneZeile would then work on the wrong column.
    enum { SP_VARIANTE = 0, SP_GRUPPE = 1, SP_VGLASTAB = 5, SP_INDEX = 7 };
    using T_ALU_ProfilZeilenTabView::T_ALU_ProfilZeilenTabView;
    bool Create() override {
        if (!ErstelleListe(L"ALU_PROFILE_AUSFGRUPPEN")) return false;
        SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
        return true;
    }
    void CreatePacCommands() override {
        BindeKnoepfe();
        // The button only raises command 1953: UpdateCommand decides when it is enabled and the
        // controller's Befehl carries it out.
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_UMLENKUNGEN), 1953, false);
    }
    void InitEnumData() override {
        // The order must match the SP_ constants. The last column holds the row index as text for
        // EigeneZeile and stays hidden.
        m_liste->SetColumns({{Text(L"ALU_PROFILVARIANTE"), 100},
                             {Text(L"TST_AUSFUEHRUNGSGRUPPE"), 100},
                             {Text(L"ALU_BEZEICHNUNG"), 200},
                             {Text(L"TST_TECHNISCHEKENNUNG"), 80},
                             {Text(L"ALU_VERSCHNITTSATZ"), 80, true},
                             {Text(L"TST_VERGLASUNGSTABELLE"), 100},
                             {Text(L"TST_ONLINEDATEN"), 100},
                             {T_LStringW(L"IDX"), 80, false, true}});
    }
    void RegisterEvents() override {
        HoereListe();
        Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventAusfuehrungContextMenu(e); });
        Listen(ID_UMLENKUNGEN_AN, EVT_NOTIFY, EV_CHECKCHANGED, [this](T_Event& e) {
            e.SetProcessed();
            OnCheckBoxAusfuehrungsUmleitungen();
        });
    }
    // Switching on gives the profile its redirections; switching off deletes them after the
    // question (no keeps the box on and the rows).
    void OnCheckBoxAusfuehrungsUmleitungen() {
        auto* box = Get<T_CheckBox>(ID_UMLENKUNGEN_AN);
        // m_umlenkungen is what the profile has, the box what the user wants. When both agree
        // there is nothing to do, which also ends the handler at once if setting the box back
        // below raises another change event.
        if (!box || box->IsChecked() == m_umlenkungen) return;
        if (box->IsChecked()) {
            if (!m_profil->InsertProfilAusfuehrungsUmleitungen(m_farbkz)) {
                m_profil->ShowErrors();
                box->SetChecked(false);
                return;
            }
            // Set only after the insert succeeded, since UpdateCommand enables the redirection
            // command by this flag.
            m_umlenkungen = true;
            return;
        }
        if (T_MessageBox(L"ALU_QST_AUSFUEHRUNGSUMLENKUNGEN_LOESCHEN", L"ALU_AUSFUMLENKUNGEN", T_MessageBox::Question, T_MessageBox::YesNo)
                    .RunModal() != T_MessageBox::ResYes) {
            box->SetChecked(true);
            return;
        }
        if (!m_profil->DeleteProfilAusfuehrungsUmleitungen(m_farbkz)) {
            m_profil->ShowErrors();
            box->SetChecked(true);
            return;
        }
        m_umlenkungen = false;
    }
    void OnEventAusfuehrungContextMenu(T_Event& e) { e.SetProcessed(); }
    void SetPacWidgetAccessState(int state) override {
        for (int id : {ID_UMLENKUNGEN_AN, ID_UMLENKUNGEN})
            if (auto* w = GetWidget(id)) w->SetReadOnly(state == 1);
    }
    void Update(T_Observable* source, IMvcMsg* msg) override {
        // A message that ZeilenMeldung does not accept leaves the list as it is.
        if (!ZeilenMeldung(source, msg)) return;
        m_laden = true;
        Refresh();
    }
    void Refresh() override {
        if (!Faellig()) return;
        // Must be read before ZeigeListe: ListeFuellen does nothing while the code is negative,
        // and the member starts at -1.
        m_farbkz = m_profil->GetFarbkennzeichen();
        ZeigeListe();
        // The flag is set before the box, so that a change event raised by SetChecked finds both
        // equal and neither inserts nor deletes anything.
        m_umlenkungen = m_profil->HasProfilAusfuehrungsUmleitungen();
        if (auto* c = Get<T_CheckBox>(ID_UMLENKUNGEN_AN)) c->SetChecked(m_umlenkungen);
    }
    void ZeigeListe() {
        const int art = m_profil->GetProfilArt();
        // Works on a copy of the list's current columns, so that only the hidden flags change
        // before the columns are set again.
        auto spalten = m_liste->GetColumns();
        spalten[SP_INDEX].hidden = true;
        // The glazing table column shows for kinds 0, 1 and 4 and is hidden for 2, 3, 5 and 6. The
        // variant column below shows for kind 1 alone.
        spalten[SP_VGLASTAB].hidden = art >= 2 && art != 4;
        spalten[SP_VARIANTE].hidden = art != 1;
        m_liste->SetColumns(spalten);
        // A compound component has no redirections.
        for (int id : {ID_UMLENKUNGEN, ID_UMLENKUNGEN_AN})
            if (auto* w = GetWidget(id)) w->SetVisible(art != 6);
        // Sorting starts at the first visible column, so this has to follow the visibility above
        // and precede ListeFuellen, which uses the sort column. A full refresh thereby drops the
        // order the user had picked; ListeUpdaten keeps it.
        m_spalte = spalten[SP_VARIANTE].hidden ? SP_GRUPPE : SP_VARIANTE;
        m_auf = true;
        ListeFuellen(0);
    }
    // The rows as stored, in the current order, the row at index selected.
    void ListeFuellen(int index) {
        if (m_farbkz < 0) return;
        // Loads all rows again, because the row dialog loads the same model with the id of its one
        // row.
        m_profil->LoadProfilAusfuehrungsGruppen();
        T_ListItemList rows;
        m_profil->GibListeAusfuehrungenGruppen(rows, Sortierschluessel());
        m_liste->SetRows(std::move(rows));
        m_liste->SetSortMark(m_spalte, m_auf);
        Auswaehlen(index);
    }
    // After a dialog: the rows again, the selection kept.
    void ListeUpdaten() {
        m_farbkz = m_profil->GetFarbkennzeichen();
        // The selection is carried over as a list position, not as a row id.
        ListeFuellen(m_liste->GetFirstSelected());
    }
    // Succeeds for exactly one selected row and otherwise leaves both outputs untouched. The index
    // is the position in the list, whereas the redirection list hands out the row's own index.
    bool GibDatenFuerSelektItem(T_ID& id, int& index) const {
        const auto sel = m_liste->GetSelection();
        if (sel.size() != 1) return false;
        index = sel.front();
        id = m_liste->GetRow(index).data.id;
        return true;
    }
    // Command 1200 is claimed but stays disabled here. Editing needs exactly one selected row, the
    // take-over (1209) at least one plus the exclusive access and a kind other than 4, and 1953
    // needs that access and existing redirections. Ids not listed are left unhandled.
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        handled = enabled = false;
        const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
        switch (id) {
        case 1200: handled = true; break;
        case 50042:
        case 1202: handled = true; enabled = n == 1; break;
        case 1209: handled = true; enabled = n >= 1 && Exklusiv() && m_profil->GetProfilArt() != 4; break;
        case 1953: handled = true; enabled = Exklusiv() && m_umlenkungen; break;
        default: break;
        }
    }
    void SetFocusOnPacWidget() override {
        if (m_liste) m_liste->SetFocus();
    }
    void LoadUserData() override { LoadListLayout(L"PROFILEBEARB2_AUSFGRUPPEN", *m_liste); }
    void SaveUserData() override { SaveListLayout(L"PROFILEBEARB2_AUSFGRUPPEN", *m_liste); }
    bool GetUmlenkungen() const { return m_umlenkungen; }

protected:
    // The row of index 0 is the main profile's own.
    bool EigeneZeile(const T_ListItem& row) const override { return row.GetColumnText(SP_INDEX) == L"0"; }
    // The selection stays where it was.
    void Sortiert() override { ListeFuellen(m_liste->GetFirstSelected()); }

private:
    // The state last read from the profile or written to it. The check box differs from it between
    // a click and the outcome of OnCheckBoxAusfuehrungsUmleitungen.
    bool m_umlenkungen = false;
    // Stays -1 until the first Refresh that goes ahead; ListeFuellen loads nothing before that.
    int32_t m_farbkz = -1;
};

// Turns the tab's commands into dialogs with this agent as their parent. After a confirmed edit or
// take-over the list is filled again; a cancelled dialog leaves it untouched.
class T_Pac_Ctrl_ALU_ProfileBearbeitenLascheAusfgruppen : public T_ALU_ProfilZeilenTabCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileBearbeitenLascheAusfgruppen)
public:
    T_Pac_Ctrl_ALU_ProfileBearbeitenLascheAusfgruppen(T_Uc_ALU_ProfileAllg* uc, M* m, T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen* v,
                                                      T_Pac_Basis* pac)
        : T_ALU_ProfilZeilenTabCtrl(uc, m, v, pac), m_tab(v) {}

private:
    void ZeileBearbeiten() override { AusfBearbeiten(); }
    void ZeilenUebernehmen() override { ProfilAusfGrDatenUebernehmen(); }
    bool Befehl(int id) override {
        // False tells the base that the command was not taken here.
        if (id != 1953) return false;
        OnCmd_AusfUmlenkung_Edit();
        return true;
    }
    void AusfBearbeiten() {
        T_ID id;
        int index = -1;
        if (!m_tab->GibDatenFuerSelektItem(id, index)) return;
        // The dialog finds its row by id, so the present sort order of the list does not matter to
        // it.
        T_Pac_ALU_DialogProfAusfGrBearbeiten dlg(RunMode(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN"), m_pac, id);
        if (dlg.Start()) m_tab->ListeUpdaten();
    }
    void ProfilAusfGrDatenUebernehmen() {
        T_ListItemList rows;
        if (!m_tab->GibSelektierteZeilen(rows)) return;
        T_Pac_ALU_ProfilAusfGruppeUebernehmen dlg(RunMode(L"TST_AUSFGR_UEBERNEHMEN"), m_pac, rows);
        if (dlg.Start()) m_tab->ListeUpdaten();
    }
    void OnCmd_AusfUmlenkung_Edit() {
        T_Pac_ALU_ProfilAusfUmlenkungListe dlg(RunMode(L"TST_AUSFUEHRUNGSTABELLEN"), m_pac);
        // The result is not needed: the columns of this tab show nothing of the redirections.
        dlg.Start();
    }
    T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen* m_tab;
};

// ---- one finish-group row

class T_Pac_View_ALU_DialogProfAusfGrBearbeiten : public T_ALU_ViewBasis {
    // Edits one finish-group row. The bar lengths are changed directly in the model's list, while
    // the other fields stay in the widgets, or in m_vglasTab, until UpdateModelData. Each change
    // is passed to m_gehalten, which is given a snapshot function for comparing the states.
    PX_CLASS(T_Pac_View_ALU_DialogProfAusfGrBearbeiten)
public:
    enum {
        ID_VARIANTE_LABEL = 1, ID_VARIANTE = 5, ID_GRUPPE = 6, ID_KENNUNG = 7, ID_BEZEICHNUNG = 8, ID_STANGE_BEARBEITEN = 11,
        ID_AKTIV = 12, ID_PASSIV = 13, ID_VGLASTAB_LABEL = 15, ID_VERSCHNITT_LABEL = 16, ID_ONLINE_LABEL = 17, ID_VGLASTAB = 18,
        ID_VERSCHNITT = 19, ID_ONLINE = 20, ID_STANGEN = 21, ID_UEBERNEHMEN = 22, ID_LOESCHEN = 23, ID_KALK_LABEL = 24, ID_KALK = 25
    };
    T_Pac_View_ALU_DialogProfAusfGrBearbeiten(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, const T_ID& zeile)
        : T_ALU_ViewBasis(pac, m, base), m_profil(m), m_farbkz(m->GetFarbkennzeichen()), m_zeile(zeile) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_HAUPTPROFIL_AUSFGRUPPE_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
        m_liste = Get<T_ListView>(ID_STANGEN);
        if (!m_liste) return false;
        m_liste->SetMultiSelect(true);
        const int art = m_profil->GetProfilArt();
        // The variant is shown for kind 1 only; the fields of the next loop show for every kind
        // but 6.
        for (int id : {ID_VARIANTE_LABEL, ID_VARIANTE})
            if (auto* w = GetWidget(id)) w->SetVisible(art == 1);
        for (int id : {ID_VERSCHNITT_LABEL, ID_ONLINE_LABEL, ID_VERSCHNITT, ID_ONLINE, ID_KALK_LABEL, ID_KALK})
            if (auto* w = GetWidget(id)) w->SetVisible(art != 6);
        // Limits the entry to 0 up to 99.99 percent, so a full 100 is not accepted.
        if (auto* e = Get<T_Edit>(ID_VERSCHNITT)) e->SetValidator(T_TSTValidatorFactory::GetPercent_DoubleValidator(0, 99.99));
        SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
        return true;
    }
    // Without the access the row's own fields are shown only; the write refuses anyway.
    void SetPacWidgetAccessState(int state) override {
        for (int id : {ID_VERSCHNITT, ID_VGLASTAB, ID_ONLINE, ID_KALK})
            if (auto* w = GetWidget(id)) w->SetReadOnly(state == 1);
    }
    void InitEnumData() override {
        m_liste->SetColumns({{Text(L"TST_LAENGE"), 100, true}, {Text(L"ALU_BESTELLCODE"), 100}, {Text(L"ALU_AKTIV"), 100},
                             {Text(L"ALU_VERWENDUNG_ALS"), 100}});
        // The entries must be in place before Refresh, which selects the stored value by the
        // number given to each entry here.
        if (auto* c = Get<T_ComboBox>(ID_KALK)) {
            c->Clear();
            for (const T_ListItem& r : m_profil->GetListeOptimiertKalkulation()) c->AddEntry(r.GetColumnText(0), r.data.value);
        }
    }
    void RegisterEvents() override {
        Listen(ID_VGLASTAB, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnButtonSelectVGT();
        });
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
            // Only a double click on an enabled list opens the editor, but each list event is
            // marked as processed.
            if (e.key == EVC_LIST_DBLCLICK && m_liste->IsEnabled()) Bearbeiten();
            e.SetProcessed();
        });
        Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
        // The bar lengths' commands, as their buttons offer them.
        ALU_Kontextmenue(m_liste, {1200, 1202, 4712, 4713, 1201});
        const std::pair<int, void (T_Pac_View_ALU_DialogProfAusfGrBearbeiten::*)()> knoepfe[] = {
            {ID_UEBERNEHMEN, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Stangenlaengen_Uebernehmen},
            {ID_STANGE_BEARBEITEN, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Bearbeiten},
            {ID_AKTIV, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Aktiv},
            {ID_PASSIV, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Passiv},
            {ID_LOESCHEN, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Loeschen}};
        for (const auto& k : knoepfe) {
            // The handler is copied into the lambda. The table is local to this method, so a
            // reference to its entry would dangle by the time a button is pressed.
            auto handler = k.second;
            Listen(k.first, EVT_NOTIFY, EVC_BUTTON, [this, handler](T_Event& e) {
                e.SetProcessed();
                (this->*handler)();
            });
        }
    }
    // The row is read once: later redraws keep what the user changed.
    void Refresh() override {
        // The flag is set only once a controller is attached, so a refresh that comes earlier does
        // not use up the single read.
        if (m_geladen || !GetCtrl()) return;
        m_geladen = true;
        // Every getter below reads the row loaded here, so this has to come first.
        m_profil->LoadProfilAusfuehrungsGruppen(m_zeile);
        // The button can show only the table's name. The id is kept here, changed by the chooser
        // and written back in UpdateModelData.
        m_vglasTab = m_profil->GetVglasTab_KID();
        if (m_profil->GetProfilArt() == 1) SetzeEdit(ID_VARIANTE, m_profil->GetProfilvariante());
        SetzeEdit(ID_GRUPPE, m_profil->GetAusfGruppe());
        SetzeEdit(ID_KENNUNG, m_profil->GetTechnischeKennung());
        SetzeEdit(ID_BEZEICHNUNG, m_profil->GetAusfGrBezeichnung());
        SetzeEdit(ID_VERSCHNITT, T_TSTFormatFactory::GetPercent_DoubleFormat().Format(m_profil->GetVerschnitt()));
        SetzeEdit(ID_ONLINE, m_profil->GetOnlineDaten());
        if (MitVglasTab()) {
            if (auto* b = Get<T_PushButton>(ID_VGLASTAB)) b->SetText(m_profil->GetVglasTab());
        } else {
            for (int id : {ID_VGLASTAB_LABEL, ID_VGLASTAB})
                if (auto* w = GetWidget(id)) w->SetVisible(false);
        }
        if (auto* c = Get<T_ComboBox>(ID_KALK)) c->SelectByData(m_profil->GetOptimierteKalkulation_AusfGr());
        ListeFuellen();
        // Comes last because the snapshot reads the shown fields, m_vglasTab and the bar lengths,
        // all of which are filled only by now.
        m_gehalten.Gelesen();
    }
    void UpdateModelData() override {
        double v = 0;
        // If the text cannot be read as a number, the model keeps the value it has.
        if (ALU_ReadNumber(Get<T_Edit>(ID_VERSCHNITT), v)) m_profil->SetVerschnitt(v);
        if (auto* e = Get<T_Edit>(ID_ONLINE)) m_profil->SetOnlineDaten(e->GetText());
        // This condition is wider than the one that shows the button. For kind 1 with colour code
        // 2 the button is hidden, yet m_vglasTab still holds the id Refresh read, so the same
        // value is written back.
        if (m_farbkz == 1 || m_profil->GetProfilArt() == 1) m_profil->SetVglasTab(m_vglasTab);
        // With no entry selected the stored value stays.
        if (auto* c = Get<T_ComboBox>(ID_KALK); c && c->GetCurrent() >= 0)
            m_profil->SetOptimierteKalkulation_AusfGr(static_cast<int32_t>(c->GetCurrentData()));
    }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(ID_VERSCHNITT)) e->SetFocus();
    }
    void LoadUserData() override {
        T_Archive platz;
        // The archive serves only as a test: without a saved placement neither the placement nor
        // the list layout is loaded.
        if (!TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"DLG_DIALOGPROFAUSFGRBEARB", platz)) return;
        LoadDialogPlacement(L"DLG_DIALOGPROFAUSFGRBEARB");
        LoadListLayout(L"PROFAUSFGRBEARB1", *m_liste);
    }
    void SaveUserData() override {
        SaveDialogPlacement(L"DLG_DIALOGPROFAUSFGRBEARB");
        SaveListLayout(L"PROFAUSFGRBEARB1", *m_liste);
    }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
        // Command 1200 is enabled even with nothing selected, 1202 needs exactly one row, the
        // other three at least one. With two rows selected, deleting (1201) is possible and
        // editing (1202) is not.
        handled = id == 1200 || id == 1201 || id == 1202 || id == 4712 || id == 4713;
        enabled = id == 1200 || (id == 1202 ? n == 1 : handled && n >= 1);
    }

    // The bar lengths in list order; a row's index is its entry's place.
    void ListeFuellen() {
        const auto fmt = T_TSTFormatFactory::GetStangenlaenge_DoubleFormat();
        const wchar_t* verwendung[] = {L"ALU_STANGENLAENGE", L"ALU_FIX_STANGENLAENGE", L"ALU_STD_STANGENLAENGE"};
        T_ListItemList rows;
        const auto& liste = Stangen();
        for (int i = 0; i < liste.GetCount(); ++i) {
            const T_Velmar_ProfilStangenlaenge& s = liste.GetAt(i);
            // A use outside 0 to 2 is shown with the first text, as it would otherwise index past
            // the array. The stored value is not changed by this.
            const int v = s.GetVerwendung() >= 0 && s.GetVerwendung() <= 2 ? s.GetVerwendung() : 0;
            T_ListItem row({fmt.Format(s.GetLaenge()), s.GetBestellcode(), Text(s.GetAktiv() == 1 ? L"TST_JA" : L"TST_NEIN"),
                            Text(verwendung[v])});
            row.data.value = i;
            rows.push_back(std::move(row));
        }
        m_liste->SetRows(std::move(rows));
    }
    void Bearbeiten() {
        const auto sel = m_liste->GetSelection();
        if (sel.size() != 1) return;
        const int index = sel.front();
        auto& liste = Stangen();
        if (index >= liste.GetCount()) return;
        // The dialog gets a pointer to the live entry in the model's list, so VorAenderung has to
        // run before it opens.
        m_gehalten.VorAenderung();
        T_Pac_ALU_DialogProfilStangenlaenge dlg(RunMode(L"ALU_STANGENLAENGE"), m_pac, &liste.GetAt(index));
        if (!dlg.Start()) return;
        // The entry just edited wins under both rules: first any other standard bar becomes an
        // ordinary one, then bars beyond ten that are not fixed become fixed. It keeps the use the
        // user gave it.
        ALU_AusfStangen::EinStandard(liste, index);
        if (const int n = ALU_AusfStangen::HoechstensZehn(liste, index)) {
            T_Error err;
            // One message line is added for each bar that was turned into a fixed one, so two
            // changed bars give the same line twice. The change stands; the message only informs.
            for (int i = 0; i < n; ++i) err.AddTailErrKey(L"ALU_MAXIMALE_ANZAHL_STANGENLAENGEN");
            ShowErrors(err);
        }
        ListeFuellen();
        m_liste->SetSelection({index});
        m_gehalten.NachAenderung();
    }
    // New lengths of the chooser join as ordinary or fixed ones, never as the standard; beyond
    // ten not fixed they are fixed.
    void Stangenlaengen_Uebernehmen() {
        // Lives outside the inner block, so the choice is still there after the chooser has been
        // destroyed.
        T_StangenlaengeAuswahl auswahl;
        {
            T_Pac_ALU_ChooserStangenlaenge dlg(RunMode(L"ALU_STGLAENGE_UEBERNEHMEN"), m_pac, auswahl);
            if (!dlg.Start()) return;
        }
        m_gehalten.VorAenderung();
        auto& liste = Stangen();
        // Holds the lengths already present and, as the loop runs, those just added. With 6000 in
        // the list and 6000, 7000, 7000 chosen, a single 7000 is added. Lengths are compared
        // exactly, without a tolerance.
        std::set<double> laengen;
        int nichtFix = 0;
        for (const auto& s : liste) {
            laengen.insert(s->GetLaenge());
            // Standard and ordinary bars both count towards the ten.
            if (s->GetVerwendung() != ALU_STANGE_FIX) ++nichtFix;
        }
        for (const auto& a : auswahl) {
            if (!laengen.insert(a->laenge).second) continue;
            auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
            s->SetLaenge(a->laenge);
            s->SetBestellcode(a->bestellcode);
            s->SetAktiv(a->aktiv ? 1 : 0);
            // With nine bars not fixed and two ordinary ones chosen, the first joins as ordinary
            // and makes ten; the second is then stored as fixed.
            const bool fix = a->fix || nichtFix >= 10;
            s->SetVerwendung(fix ? ALU_STANGE_FIX : ALU_STANGE_NORMAL);
            if (!fix) ++nichtFix;
            // The list takes ownership, so s must not be used afterwards. The sorted insert can
            // shift the places of other entries, which is why the rows are rebuilt below.
            liste.AddSorted(std::move(s));
        }
        ListeFuellen();
        m_gehalten.NachAenderung();
    }
    void Loeschen() {
        auto sel = m_liste->GetSelection();
        if (sel.empty()) return;
        if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
            T_MessageBox::ResYes)
            return;
        // Ascending order serves two purposes: the loop below removes from the highest index down,
        // so that the remaining indexes stay valid, and front() is the lowest deleted place. For
        // rows 1 and 3, row 3 goes first, then row 1.
        std::sort(sel.begin(), sel.end());
        m_gehalten.VorAenderung();
        auto& liste = Stangen();
        for (auto it = sel.rbegin(); it != sel.rend(); ++it)
            if (*it < liste.GetCount()) liste.RemoveAt(*it);
        ListeFuellen();
        const int n = liste.GetCount();
        // Selects the row that moved into the first gap, or the last row if the end was cut off.
        // Deleting rows 3 and 4 of five leaves n = 3, and min(3, 2) selects row 2. Deleting the
        // standard bar is possible here; Pruefen then refuses the confirmation while other bars
        // remain.
        if (n > 0) m_liste->SetSelection({std::min(sel.front(), n - 1)});
        m_gehalten.NachAenderung();
    }
    void Aktiv() { AktivPassiv_setzen(true); }
    void Passiv() { AktivPassiv_setzen(false); }
    void AktivPassiv_setzen(bool aktiv) {
        auto& liste = Stangen();
        // A copy of the selection is kept because ListeFuellen replaces the rows; the same places
        // are selected again afterwards. This works as the entries change in place and keep their
        // order.
        const auto sel = m_liste->GetSelection();
        m_gehalten.Aendere([&] {
            for (int r : sel)
                if (r < liste.GetCount()) liste.GetAt(r).SetAktiv(aktiv ? 1 : 0);
        });
        ListeFuellen();
        m_liste->SetSelection(sel);
    }
    void OnButtonSelectVGT() {
        T_Pac_ALU_ListenSplitbar dlg(RunMode(L"TST_Verglasungstabellen"), m_pac, 0, 9, T_ID(), T_ID(), T_LStringW(), false);
        // The chooser opens on the table chosen so far, and only a confirmed choice with a
        // different id goes on to SetChooseButtonText.
        dlg.SetGehalten(m_vglasTab);
        if (dlg.Start() && dlg.GetSelectID() != m_vglasTab) SetChooseButtonText(ID_VGLASTAB, dlg.GetNewKurzbez(), dlg.GetSelectID());
    }
    // The no-entry row clears the choice.
    void SetChooseButtonText(int id, T_LStringW text, T_ID wahl) {
        if (text == Text(L"TST_KeinEintrag")) {
            text.clear();
            wahl = T_ID();
        }
        // Text and id change inside one Aendere call because the snapshot of m_gehalten includes
        // the id.
        m_gehalten.Aendere([&] {
            if (auto* b = Get<T_PushButton>(id)) b->SetText(text);
            if (id == ID_VGLASTAB) m_vglasTab = wahl;
        });
    }
    // Shows the message for the broken bar-length rule and returns false, which makes the
    // controller's ValidateData fail.
    bool Pruefen() {
        const wchar_t* fehler = ALU_AusfStangen::Fehler(Stangen());
        if (!fehler) return true;
        T_Error err;
        err.AddTailErrKey(fehler);
        ShowErrors(err);
        return false;
    }
    T_ListView* GetListe() const { return m_liste; }

private:
    // Decides whether the glazing table button is shown: only for kind 1, and there not for colour
    // codes 2, 3 and 5.
    bool MitVglasTab() const { return m_profil->GetProfilArt() == 1 && m_farbkz != 2 && m_farbkz != 3 && m_farbkz != 5; }
    // A reference to the model's own list for the row loaded last, so changes made through it act
    // on the model at once, before any confirmation.
    T_Velmar_ProfilStangenlaengeListe& Stangen() { return m_profil->GetProfAusfuehrungGruppe_StangenlaengenListe(); }
    void SetzeEdit(int id, const T_LStringW& text) {
        if (auto* e = Get<T_Edit>(id)) e->SetText(text);
    }
    M* m_profil;
    int32_t m_farbkz;
    T_ID m_zeile;
    T_ID m_vglasTab;
    T_ListView* m_liste = nullptr;
    bool m_geladen = false;
    // The row's fields, its glazing table and its bar lengths: a change taken back is no change.
    struct Gehalten {
        std::vector<T_LStringW> felder;
        T_ID vglasTab;
        // Copies instead of pointers: the entries are edited in place, so two lists of pointers
        // would compare equal even after a change.
        std::vector<T_Velmar_ProfilStangenlaenge> stangen;
        friend bool operator==(const Gehalten&, const Gehalten&) = default;
    };
    static std::vector<int> Felder() { return {ID_VERSCHNITT, ID_ONLINE, ID_KALK}; }
    // Builds the state to compare from the three shown fields, the chosen glazing table and copies
    // of the bars. The lambda holds this view's address, so it is valid only as long as the view.
    // A new input of the dialog has to be added to Felder() or to the struct, or its changes are
    // missed here.
    T_ALU_Gehalten<Gehalten> m_gehalten{*this, [this] {
        Gehalten g{ALU_Gezeigt(*this, Felder()), m_vglasTab, {}};
        for (const auto& st : Stangen()) g.stangen.push_back(*st);
        return g;
    }, Felder()};
};

// Passes the commands to the view, which does the work on the bar lengths, and writes the row once
// the bar-length rules hold.
class T_Pac_Ctrl_ALU_DialogProfAusfGrBearbeiten : public T_ALU_PreisCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_DialogProfAusfGrBearbeiten)
public:
    T_Pac_Ctrl_ALU_DialogProfAusfGrBearbeiten(T_Uc_ALU_ProfileAllg* uc, M* m, T_Pac_View_ALU_DialogProfAusfGrBearbeiten* v, T_Pac_Basis* pac)
        : T_ALU_PreisCtrl(uc, m, v, pac), m_dlg(v) {}
    void DispatchCommand(int id, bool& handled, bool) override {
        handled = true;
        switch (id) {
        // 50040 to 50042 are second ids for deleting, taking over and editing; each shares its
        // action with the command below it.
        case 50041:
        case 1200: m_dlg->Stangenlaengen_Uebernehmen(); break;
        case 50040:
        case 1201: m_dlg->Loeschen(); break;
        case 50042:
        case 1202: m_dlg->Bearbeiten(); break;
        case 4712: m_dlg->Aktiv(); break;
        case 4713: m_dlg->Passiv(); break;
        default: handled = false; break;
        }
    }
    bool ValidateData() override { return m_uc && m_view && m_dlg->Pruefen(); }
    // The model's write checks the exclusive edit access: a refusal keeps the dialog open.
    bool SaveData() override {
        if (!m_uc || !m_view) return false;
        if (m_modell->UpdateProfilAusfuehrungsGruppe()) return true;
        m_modell->ShowErrors();
        return false;
    }

private:
    T_Pac_View_ALU_DialogProfAusfGrBearbeiten* m_dlg;
};

// ---- take-over into another finish group of the profile

class T_Pac_View_ALU_ProfilAusfGruppeUebernehmen : public T_ALU_ViewBasis {
    // Lets the user pick the target group and, for kind 1, the target variant. It only collects
    // the two ids; the controller checks them.
    PX_CLASS(T_Pac_View_ALU_ProfilAusfGruppeUebernehmen)
public:
    enum { ID_GRUPPE = 2, ID_VARIANTE_LABEL = 3, ID_VARIANTE = 4 };
    T_Pac_View_ALU_ProfilAusfGruppeUebernehmen(T_Pac_Basis* pac, M* m, T_WidgetContainer* base) : T_ALU_ViewBasis(pac, m, base), m_profil(m) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_DIALOG_AUSFGRUPPE_UEBERNEHMEN") || !T_ALU_ViewBasis::Create()) return false;
        SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
        for (int id : {ID_VARIANTE_LABEL, ID_VARIANTE})
            if (auto* w = GetWidget(id)) w->SetVisible(m_profil->GetProfilArt() == 1);
        return true;
    }
    void SetPacWidgetAccessState(int state) override {
        if (auto* b = Get<T_PushButton>(ID_GRUPPE)) b->SetReadOnly(state == 1);
    }
    void RegisterEvents() override {
        Listen(ID_GRUPPE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnButtonSelectAusfGr();
        });
    }
    // The chooser offers the finish groups of the profile's colour code.
    void OnButtonSelectAusfGr() {
        // Goes into the model of the list use case, so it has to be set before the chooser is
        // made.
        if (auto* listen = TGetUcServer().Get<T_Uc_ALU_Listen>(L"T_Uc_ALU_Listen")) listen->GetModel()->SetFarbkz(m_profil->GetFarbkennzeichen());
        T_Pac_ALU_ListenSplitbar dlg(RunMode(L"TST_AUSFUEHRUNGSGRUPPE"), m_pac, 0, 3, T_ID(), T_ID(), T_LStringW(), false);
        // A group chosen before is shown again; none yet: no row, so that an OK takes only a
        // group the user chose.
        if (m_gruppe.IsValid()) dlg.SetGehalten(m_gruppe);
        else dlg.SetGehaltenKeine();
        // Confirming the group already held changes nothing.
        if (dlg.Start() && dlg.GetSelectID() != m_gruppe) SetzeNeueAusfGr(dlg.GetNewKurzbez(), dlg.GetSelectID());
    }
    void Refresh() override {
        // Filled once only, since a second run would clear the group and the variant the user has
        // chosen.
        if (m_gefuellt) return;
        m_gefuellt = true;
        m_gruppe = m_variante = T_ID();
        auto* c = Get<T_ComboBox>(ID_VARIANTE);
        if (!c) return;
        c->Clear();
        // The profile is loaded first as the variants are read from the model next. If that fails,
        // the box stays empty and m_variante null.
        if (!m_profil->GibProfilAllgNachKID(m_profil->GetProfilID())) return;
        for (const T_ListItem& r : m_profil->GetListeVarianten()) c->AddEntry(r.GetColumnText(0), r.data.id.GetValue());
        if (!c->GetEntries().empty()) c->SetCurrent(0);
    }
    void UpdateModelData() override {
        auto* c = Get<T_ComboBox>(ID_VARIANTE);
        // Refresh fills the box whatever the kind, so its visibility has to be tested too: for a
        // kind other than 1 the first entry is selected in the hidden box, yet the variant must
        // stay null.
        m_variante = c && c->IsVisible() && c->GetCurrent() >= 0 ? T_ID(c->GetCurrentData()) : T_ID();
    }
    void SetFocusOnPacWidget() override {
        if (auto* b = Get<T_PushButton>(ID_GRUPPE)) b->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(L"DLG_ProfilAusfTabUebernehmen"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_ProfilAusfTabUebernehmen"); }
    void SetzeNeueAusfGr(const T_LStringW& kurz, const T_ID& id) {
        // Name and id are kept in step: an empty name, or the no-entry row, also clears the id.
        // ValidateData relies on this when it tests only the name.
        m_kurz = kurz == Text(L"TST_KeinEintrag") ? T_LStringW() : kurz;
        m_gruppe = m_kurz.empty() ? T_ID() : id;
        if (auto* b = Get<T_PushButton>(ID_GRUPPE)) b->SetText(m_kurz);
    }
    const T_LStringW& GibNeueAusfGrBez() const { return m_kurz; }
    const T_ID& GibNeueAusfGrID() const { return m_gruppe; }
    const T_ID& GibVariantenID() const { return m_variante; }

private:
    M* m_profil;
    T_ID m_variante, m_gruppe;
    T_LStringW m_kurz;
    bool m_gefuellt = false;
};

// The base gets the model's copying method and the view's getter for the target id as template
// arguments; this class adds only the check of the target.
class T_Pac_Ctrl_ALU_ProfilAusfGruppeUebernehmen
    : public T_ALU_ZeilenUebernahmeCtrl<T_Pac_View_ALU_ProfilAusfGruppeUebernehmen, &M::ProfilAusfGruppeUebernehmen,
                                        &T_Pac_View_ALU_ProfilAusfGruppeUebernehmen::GibNeueAusfGrID> {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilAusfGruppeUebernehmen)
public:
    using T_ALU_ZeilenUebernahmeCtrl::T_ALU_ZeilenUebernahmeCtrl;
    bool ValidateData() override {
        if (!m_uc || !m_view) return false;
        const wchar_t* caption = L"TST_AUSFGR_UEBERNEHMEN";
        // An empty name means that no group is chosen, see SetzeNeueAusfGr.
        if (m_dlg->GibNeueAusfGrBez().Trimmed().empty()) return Hinweis(L"TST_MSG_Kurzbez_Fehlt", caption);
        // The row of the variant chosen must exist too, or the copy has nowhere to go.
        T_Uc_ALU_ProfileAllg* uc = UseCase();
        // The order matters: the null test guards the lookup, which checks that the group exists
        // for this profile and colour code, and only then is the row for group and variant looked
        // up. The variant is the one UpdateModelData took last.
        if (!uc || !uc->GetProfilAusfuehrungGruppe(T_ID(), m_modell->GetProfilID(), m_dlg->GibNeueAusfGrID(), m_modell->GetFarbkennzeichen()) ||
            m_modell->GetProfAusfGrID(m_dlg->GibNeueAusfGrID(), m_dlg->GibVariantenID()).IsNull())
            return Hinweis(L"TST_MSG_AUSFGR_FALSCH", caption);
        return true;
    }
};

}  // namespace

namespace ALU_AusfStangen {

// Makes the bar at index the only standard one. It does nothing if the index is out of range or
// that bar is not the standard. If bar 0 was the standard and bar 2 has just been made it, bar 0
// becomes ordinary; its active flag is left alone.
void EinStandard(T_Velmar_ProfilStangenlaengeListe& liste, int index) {
    if (index < 0 || index >= liste.GetCount() || liste.GetAt(index).GetVerwendung() != ALU_STANGE_STANDARD) return;
    for (int i = 0; i < liste.GetCount(); ++i)
        if (i != index && liste.GetAt(i).GetVerwendung() == ALU_STANGE_STANDARD) liste.GetAt(i).SetVerwendung(ALU_STANGE_NORMAL);
}

// Keeps at most ten bars that are not fixed and returns how many it turned into fixed ones. The
// bar at index is counted first, so it keeps its use; of the others the first nine in list order
// stay. With eleven such bars and index 10, bars 0 to 8 fill the ten, bar 9 becomes fixed and the
// result is 1. A fixed bar at index, or an index out of range, gives 0 and no change.
int HoechstensZehn(T_Velmar_ProfilStangenlaengeListe& liste, int index) {
    if (index < 0 || index >= liste.GetCount() || liste.GetAt(index).GetVerwendung() == ALU_STANGE_FIX) return 0;
    int gezaehlt = 1, geaendert = 0;
    for (int i = 0; i < liste.GetCount(); ++i) {
        if (i == index || liste.GetAt(i).GetVerwendung() == ALU_STANGE_FIX) continue;
        if (gezaehlt < 10) {
            ++gezaehlt;
        } else {
            liste.GetAt(i).SetVerwendung(ALU_STANGE_FIX);
            ++geaendert;
        }
    }
    return geaendert;
}

// Returns the key of the message for a broken rule, or null when the list is in order. An empty
// list is accepted; a list with bars needs a standard one, and that one must be active. The first
// standard bar decides, which fits the single one EinStandard leaves.
const wchar_t* Fehler(const T_Velmar_ProfilStangenlaengeListe& liste) {
    for (const auto& s : liste)
        if (s->GetVerwendung() == ALU_STANGE_STANDARD) return s->GetAktiv() != 0 ? nullptr : L"ALU_STANDARDSTANG_AKTIV";
    return liste.GetCount() == 0 ? nullptr : L"ALU_STANGENLNGE_STANDARD";
}

}  // namespace ALU_AusfStangen

T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen::T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    // The commands and the menu are created only if a view was installed.
    if (auto* view = ALU_Installiere<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen, T_Pac_Ctrl_ALU_ProfileBearbeitenLascheAusfgruppen>(this)) {
        view->CreatePacCommands();
        view->CreateMenuAndToolBar();
    }
}

T_Pac_ALU_DialogProfAusfGrBearbeiten::T_Pac_ALU_DialogProfAusfGrBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& zeile)
    : T_ALU_DialogAgent(runMode, parent) {
    // The row id is for the view, whose constructor takes it as its last argument; the
    // controller's has no such parameter.
    ALU_Installiere<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_DialogProfAusfGrBearbeiten, T_Pac_Ctrl_ALU_DialogProfAusfGrBearbeiten>(this, zeile);
}

T_Pac_ALU_ProfilAusfGruppeUebernehmen::T_Pac_ALU_ProfilAusfGruppeUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ListItemList& rows)
    : T_ALU_DialogAgent(runMode, parent) {
    // The rows are for the controller: the view's constructor has no parameter for them.
    ALU_Installiere<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_ProfilAusfGruppeUebernehmen, T_Pac_Ctrl_ALU_ProfilAusfGruppeUebernehmen>(this, rows);
}

// ---- finish redirections

namespace {

// Lists the redirections of the open profile and marks the one to edit. The colour code is fixed
// at construction, -1 without a profile, and decides the columns, the saved layout and whether any
// rows are loaded.
class T_Pac_View_ALU_ProfilAusfUmlenkungListe : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ProfilAusfUmlenkungListe)
public:
    enum { ID_BEARBEITEN = 1, ID_LISTE = 3, SP_INNEN = 2 };
    T_Pac_View_ALU_ProfilAusfUmlenkungListe(T_Pac_Basis* pac, M* m, T_WidgetContainer* base)
        : T_ALU_ViewBasis(pac, m, base), m_profil(m), m_farbkz(m->HatProfil() ? m->GetFarbkennzeichen() : -1) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_LISTEPROFILAUSFUMLENKUNGEN") || !T_ALU_ViewBasis::Create()) return false;
        m_liste = Get<T_ListView>(ID_LISTE);
        if (!m_liste) return false;
        // Nothing is entered in this dialog itself; the edit dialog writes each change.
        EnableContentChangeReports(false);
        return true;
    }
    void CreatePacCommands() override { T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false); }
    void CreateMenuAndToolBar() override {
        if (!m_liste) return;
        auto menu = std::make_unique<T_PopupMenu>();
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, 1202);
        m_liste->SetContextMenu(std::move(menu));
    }
    void InitEnumData() override {
        if (!m_liste) return;
        // With colour code 1 the outer and inner finish have a column each. Otherwise one column
        // serves for the finish and the inner one is hidden, yet it keeps its place, so the
        // positions of the later columns are the same in both cases.
        const bool zweifarbig = m_farbkz == 1;
        m_liste->SetColumns({{Text(L"TST_Nr."), 75},
                             {Text(zweifarbig ? L"TST_AusfAussen" : L"TST_Ausfuehrung"), 100},
                             {Text(L"TST_AusfInnen"), 100, false, !zweifarbig},
                             {Text(L"ALU_AUSFUEHRUNGSUMLENKUNG_ART"), 100},
                             {Text(L"ALU_ZIELAUSFUEHRUNG"), 75},
                             {Text(L"ALU_BESCHICHTUNG"), 100},
                             {Text(L"T2D_BESCHICHTUNG"), 100}});
    }
    void RegisterEvents() override {
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnEventListviewItemDblClicked(e); });
        Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
    }
    void OnEventListviewItemDblClicked(T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK) return;
        e.SetProcessed();
        T_Command* bearbeiten = nullptr;
        // Double click raises the same command as the button and the menu instead of opening the
        // dialog directly, so it ends in the controller's DispatchCommand as well. If the command
        // is not found, nothing happens.
        if (TGetActiveCommandManager().Find(1202, bearbeiten)) bearbeiten->Emit();
    }
    // Two-colour profiles keep a layout of their own.
    const wchar_t* Dialogschluessel() const { return m_farbkz == 1 ? L"DLGPROFAUSFUMLENKUNGLISTE_2FARBIG" : L"DLGPROFAUSFUMLENKUNGLISTE"; }
    const wchar_t* Layoutschluessel() const { return m_farbkz == 1 ? L"PROFAUSFUMLENKUNGLISTE_2FARBIG" : L"PROFAUSFUMLENKUNGLISTE"; }
    void LoadUserData() override {
        if (!m_liste) return;
        LoadDialogPlacement(Dialogschluessel());
        LoadListLayout(Layoutschluessel(), *m_liste);
    }
    void SaveUserData() override {
        if (!m_liste) return;
        SaveDialogPlacement(Dialogschluessel());
        SaveListLayout(Layoutschluessel(), *m_liste);
    }
    void Refresh() override {
        if (m_gefuellt || !m_liste) return;
        // -1 stands for no wanted row, which selects the first one.
        ListeFuellen(-1);
        m_gefuellt = true;
    }
    void ListeFuellen(int index) {
        if (m_farbkz == -1 || !m_liste) return;
        // The rows as stored: the profile model reads them only when asked.
        m_profil->LoadProfilAusfuehrungsGruppen();
        T_ListItemList rows;
        m_profil->GetProfilAusfuehrungsUmleitungenListe(rows);
        m_liste->SetRows(std::move(rows));
        const int n = m_liste->GetRowCount();
        if (n == 0) return;
        // The index is the row's own, not its position, so the row is searched for. If index 7
        // stands in the fourth row, zeile becomes 3. With -1, or an index that is gone, the first
        // row is selected.
        int zeile = 0;
        for (int r = 0; r < n && index >= 0; ++r)
            if (m_liste->GetRow(r).GetIndex() == index) zeile = r;
        m_liste->SetSelection({zeile});
    }
    // The number text and row index of the one selected row.
    bool GetSelectItem(T_LStringW& nummer, int& index) const {
        if (!m_liste || m_liste->GetSelection().size() != 1) return false;
        const T_ListItem& row = m_liste->GetRow(m_liste->GetFirstSelected());
        nummer = row.GetColumnText(0);
        index = row.GetIndex();
        return true;
    }
    bool GibDatenFuerSelektItem(T_ID& id, int& index) const {
        if (!m_liste || m_liste->GetSelection().size() != 1) return false;
        const T_ListItem& row = m_liste->GetRow(m_liste->GetFirstSelected());
        id = row.data.id;
        index = row.GetIndex();
        return true;
    }
    bool GibSelektierteZeilen(T_ListItemList& rows) const {
        rows.clear();
        if (m_liste)
            for (int r : m_liste->GetSelection()) rows.push_back(m_liste->GetRow(r));
        return !rows.empty();
    }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        handled = enabled = false;
        if (id != 1202) return;
        handled = true;
        enabled = m_liste && m_liste->GetSelection().size() == 1;
    }
    void SetFocusOnPacWidget() override {
        if (m_liste) m_liste->SetFocus();
    }
    void SetPacWidgetAccessState(int) override {}
    void Update(T_Observable* source, IMvcMsg*) override {
        if (source == m_profil) Redraw(true);
    }

private:
    M* m_profil;
    T_ListView* m_liste = nullptr;
    int32_t m_farbkz;
    bool m_gefuellt = false;
};

class T_Pac_Ctrl_ALU_ProfilAusfUmlenkungListe : public T_ALU_PreisCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilAusfUmlenkungListe)
public:
    T_Pac_Ctrl_ALU_ProfilAusfUmlenkungListe(T_Uc_ALU_ProfileAllg* uc, M* m, T_Pac_View_ALU_ProfilAusfUmlenkungListe* v, T_Pac_Basis* pac)
        : T_ALU_PreisCtrl(uc, m, v, pac), m_dlg(v) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool) override {
        handled = false;
        if (IsInValid() || (id != 1202 && id != 50042)) return;
        AusfBearbeiten();
        handled = true;
    }
    // Nothing is left to write here: the edit dialog stores each redirection when it is confirmed.
    bool SaveData() override { return !IsInValid(); }
    // The open profile stays as it is; its redirections are read as stored.
    bool RefreshData() override { return !IsInValid() && m_modell->LoadProfilAusfuehrungsGruppen(); }
    void AusfBearbeiten() {
        T_LStringW nummer;
        int index = -1;
        if (!m_dlg->GetSelectItem(nummer, index)) return;
        T_Pac_ALU_ProfilAusfUmlenkungEdit dlg(RunMode(L"TST_AUSFUEHRUNGSTABELLE"), m_pac, index, nummer);
        // The index is handed back so that the edited redirection is selected again after the rows
        // were reloaded.
        if (dlg.Start()) m_dlg->ListeFuellen(index);
    }

private:
    T_Pac_View_ALU_ProfilAusfUmlenkungListe* m_dlg;
};

// Edits one redirection. Only type 1 has a target finish; for each other type the target is empty
// and its button locked. The entries reach the model's row in UpdateModelData, the target by way
// of m_ziel.
class T_Pac_View_ALU_ProfilAusfUmlenkungEdit : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ProfilAusfUmlenkungEdit)
public:
    enum { ID_ART = 7, ID_ZIEL = 8, ID_BESCHICHTUNGSART = 14, ID_BESCHICHTUNG = 15 };
    T_Pac_View_ALU_ProfilAusfUmlenkungEdit(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, int index, const T_LStringW& nummer)
        : T_ALU_ViewBasis(pac, m, base), m_profil(m), m_index(index), m_nummer(nummer) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_PROFILAUSFUMLENKUNG_EDIT") || !T_ALU_ViewBasis::Create()) return false;
        // Without a redirection at this index there is nothing to edit, so creation fails.
        if (!Umlenkung()) return false;
        if (T_DialogWindow* w = GetPac() ? GetPac()->GetDialogWindow() : nullptr)
            w->SetText(Text(L"TST_AUSFUEHRUNGSTABELLE") + L" [" + m_nummer + L"]");
        SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
        return true;
    }
    void InitEnumData() override {
        Fuellen(ID_ART, &M::GetComboListeUmlenkungsArt);
        Fuellen(ID_BESCHICHTUNGSART, &M::GetComboListeBeschichtungsArt);
        Fuellen(ID_BESCHICHTUNG, &M::GetComboListeBeschichtung);
    }
    void RegisterEvents() override {
        Listen(ID_ART, EVT_NOTIFY, EV_COMBOCHANGED, [this](T_Event&) { OnChangeUmlenkungsArt(); });
        Listen(ID_ZIEL, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            if (m_onZiel) m_onZiel();
        });
    }
    // The controller hands in the action for the target button, which keeps the view independent
    // of the controller's type. Without a handler a click does nothing.
    void SetZielHandler(std::function<void()> h) { m_onZiel = std::move(h); }
    void Refresh() override {
        T_Velmar_AusfuehrungsUmlenkung* u = Umlenkung();
        if (!u) return;
        Waehle(ID_ART, u->GetArt());
        Waehle(ID_BESCHICHTUNGSART, u->GetBeschichtungArt());
        Waehle(ID_BESCHICHTUNG, u->GetBeschichtung());
        if (u->GetArt() == 1) {
            m_ziel = u->GetZielAusf();
            if (auto* b = Get<T_PushButton>(ID_ZIEL)) {
                b->SetText(m_profil->GetZielAusfuehrungsTabelle(m_ziel));
                b->SetReadOnly(!Exklusiv());
            }
        } else {
            ZielAus();
        }
    }
    // Changing to type 1 only unlocks the button. Changing away clears the target, and changing
    // back does not bring the earlier one up again; the user has to choose it anew.
    void OnChangeUmlenkungsArt() {
        auto* c = GetComboBox(ID_ART);
        if (!c || c->GetCurrent() < 0) return;
        if (c->GetCurrentData() == 1) {
            if (auto* b = Get<T_PushButton>(ID_ZIEL)) b->SetReadOnly(!Exklusiv());
        } else {
            ZielAus();
        }
    }
    const T_ID& GibZiel() const { return m_ziel; }
    void SetzeChooseButtonAusfuehrung(const T_LStringW& text, const T_ID& ziel) {
        if (auto* b = Get<T_PushButton>(ID_ZIEL)) b->SetText(text);
        m_ziel = ziel;
    }
    // A value without a choice keeps the stored one.
    void UpdateModelData() override {
        T_Velmar_AusfuehrungsUmlenkung* u = Umlenkung();
        if (!u) return;
        // The type is set first, because the last line reads it back from the row to decide
        // whether the target is kept or cleared.
        u->SetArt(Gewaehlt(ID_ART, u->GetArt()));
        u->SetBeschichtungArt(Gewaehlt(ID_BESCHICHTUNGSART, u->GetBeschichtungArt()));
        u->SetBeschichtung(Gewaehlt(ID_BESCHICHTUNG, u->GetBeschichtung()));
        u->SetZielAusf(u->GetArt() == 1 ? m_ziel : T_ID());
    }
    void SetFocusOnPacWidget() override { SetInitialFocus(ID_ART); }
    void LoadUserData() override { LoadDialogPlacement(L"DLG_PROFAUSFUMLENKGUNGEDIT"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_PROFAUSFUMLENKGUNGEDIT"); }
    // Without the exclusive edit access nothing can be changed; the write would be refused.
    void SetPacWidgetAccessState(int state) override {
        for (int id : {ID_ART, ID_BESCHICHTUNGSART, ID_BESCHICHTUNG})
            if (auto* w = GetWidget(id)) w->SetReadOnly(state == 1);
        // State 0 leaves the target button alone, since it also depends on the type: Refresh and
        // OnChangeUmlenkungsArt unlock it for type 1.
        if (state == 1)
            if (auto* b = GetWidget(ID_ZIEL)) b->SetReadOnly(true);
    }
    // Messages of the model are ignored, so they cannot set the widgets back to the stored row
    // while the user is editing.
    void Update(T_Observable*, IMvcMsg*) override {}

private:
    // The row is looked up each time: the profile model may have read its rows again meanwhile.
    T_Velmar_AusfuehrungsUmlenkung* Umlenkung() const { return m_profil->GetProfilAusfuehrungsUmlenkung(m_index); }
    void ZielAus() {
        m_ziel = T_ID();
        if (auto* b = Get<T_PushButton>(ID_ZIEL)) {
            b->SetText({});
            b->SetReadOnly(true);
        }
    }
    // Takes a plain function pointer, so only static functions of the model fit. Each entry
    // carries the row's index as its value, which Waehle and Gewaehlt work with.
    void Fuellen(int id, void (*liste)(T_ListItemList&)) {
        auto* c = GetComboBox(id);
        if (!c) return;
        c->Clear();
        T_ListItemList rows;
        liste(rows);
        for (const T_ListItem& r : rows) c->AddEntry(r.GetColumnText(0), r.GetIndex());
    }
    void Waehle(int id, int32_t wert) {
        if (auto* c = GetComboBox(id))
            if (!c->SelectByData(wert)) c->SetCurrent(-1);
    }
    int32_t Gewaehlt(int id, int32_t sonst) const {
        auto* c = GetComboBox(id);
        return c && c->GetCurrent() >= 0 ? static_cast<int32_t>(c->GetCurrentData()) : sonst;
    }
    M* m_profil;
    // The redirection's own index as the list gave it, used for each lookup in Umlenkung; the
    // number text serves only for the window title.
    int m_index;
    T_LStringW m_nummer;
    T_ID m_ziel;
    std::function<void()> m_onZiel;
};

class T_Pac_Ctrl_ALU_ProfilAusfUmlenkungEdit : public T_ALU_PreisCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilAusfUmlenkungEdit)
public:
    T_Pac_Ctrl_ALU_ProfilAusfUmlenkungEdit(T_Uc_ALU_ProfileAllg* uc, M* m, T_Pac_View_ALU_ProfilAusfUmlenkungEdit* v, T_Pac_Basis* pac)
        : T_ALU_PreisCtrl(uc, m, v, pac), m_dlg(v) {
        // The lambda holds this controller's address, so the view must not call it after the
        // controller is gone.
        v->SetZielHandler([this] { OnButtonChooseAusfuehrung(); });
    }
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool ValidateData() override { return !IsInValid(); }
    // The row index is the list's, which has just read the rows: they are not read again.
    bool RefreshData() override { return !IsInValid(); }
    // A refused write (no exclusive edit access) keeps the dialog open with its reason.
    bool SaveData() override {
        if (IsInValid()) return false;
        if (m_modell->UpdateProfilAusfuehrung()) return true;
        m_modell->ShowErrors();
        return false;
    }
    void OnButtonChooseAusfuehrung() {
        const int farbkz = m_modell->GetFarbkennzeichen();
        // The run mode depends on the colour code: 1, 2, 3 and 5 each have a key of their own.
        const wchar_t* key = farbkz == 1   ? L"TST_INHALT_VON_AUSFUEHRUNGSTABELLE_2-FARBIG"
                             : farbkz == 2 ? L"TST_INHALTAUSF1FARBIG"
                             : farbkz == 3 ? L"TST_INHATAUSFDICHTUNGEN"
                             : farbkz == 5 ? L"TST_INHALTAUSFSONDERTEILE"
                                           : L"";
        T_Pac_ALU_ListenSplitbar dlg(RunMode(key), m_pac, farbkz, 4, T_ID(), T_ID(), T_LStringW(), false);
        dlg.SetGehalten(m_dlg->GibZiel());
        // A cancelled chooser or an unchanged target leaves the button and m_ziel as they are.
        if (!dlg.Start() || dlg.GetSelectID() == m_dlg->GibZiel()) return;
        // The no-entry row leaves no target.
        if (dlg.GetSelectID().IsNull()) m_dlg->SetzeChooseButtonAusfuehrung({}, {});
        else m_dlg->SetzeChooseButtonAusfuehrung(dlg.GetNewKurzbez(), dlg.GetSelectID());
    }

private:
    T_Pac_View_ALU_ProfilAusfUmlenkungEdit* m_dlg;
};

}  // namespace

T_Pac_ALU_ProfilAusfUmlenkungListe::T_Pac_ALU_ProfilAusfUmlenkungListe(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_DialogAgent(runMode, parent) {
    // As in the tab, the commands and the context menu are set up only when a view was installed.
    if (auto* view = ALU_Installiere<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_ProfilAusfUmlenkungListe, T_Pac_Ctrl_ALU_ProfilAusfUmlenkungListe>(this)) {
        view->CreatePacCommands();
        view->CreateMenuAndToolBar();
    }
}

T_Pac_ALU_ProfilAusfUmlenkungEdit::T_Pac_ALU_ProfilAusfUmlenkungEdit(T_PacRunMode* runMode, T_Pac_Basis* parent, int index, const T_LStringW& nummer)
    : T_ALU_DialogAgent(runMode, parent) {
    // Index and number are for the view, whose constructor takes them; the controller reaches the
    // row through the model and the view.
    ALU_Installiere<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_ProfilAusfUmlenkungEdit, T_Pac_Ctrl_ALU_ProfilAusfUmlenkungEdit>(this, index, nummer);
}
