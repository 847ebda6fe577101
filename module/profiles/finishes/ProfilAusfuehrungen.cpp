#include "module/profiles/finishes/ProfilAusfuehrungen.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/prices/ChooserStangenlaenge.h"
#include "module/prices/ProfilStangenlaenge.h"
#include "platform/business/choosers/Listen.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/ProfilCtrl.h"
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

T_Uc_ALU_ProfileAllg* UseCase() { return TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg"); }
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }

// ---- the tab

class T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen)
public:
    enum { ID_LISTE = 1, ID_BEARBEITEN = 2, ID_UEBERNEHMEN = 5, ID_UMLENKUNGEN = 6, ID_UMLENKUNGEN_AN = 7 };
    enum { SP_VARIANTE = 0, SP_GRUPPE = 1, SP_VGLASTAB = 5, SP_INDEX = 7 };
    T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen(T_Pac_Basis* pac, M* m, T_WidgetContainer* base)
        : T_ALU_ViewBasis(pac, m, base), m_profil(m) {
        m_profil->AddObserver(this);
    }
    ~T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen() override { m_profil->RemoveObserver(this); }
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_PROFILE_AUSFGRUPPEN")) return false;
        m_liste = Get<T_ListView>(ID_LISTE);
        if (!m_liste || !T_ALU_ViewBasis::Create()) return false;
        m_liste->SetMultiSelect(true);
        EnableContentChangeReports(false);
        SetPacWidgetAccessState(Exklusiv() ? 0 : 1);
        return true;
    }
    void CreatePacCommands() override {
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_UEBERNEHMEN), 1209, false);
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_UMLENKUNGEN), 1953, false);
    }
    void CreateMenuAndToolBar() override {
        auto menu = std::make_unique<T_PopupMenu>();
        for (int c : {1202, 1209}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
        m_liste->SetContextMenu(std::move(menu));
    }
    void InitEnumData() override {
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
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
            if (e.key == EVC_LIST_DBLCLICK && m_liste->IsEnabled()) T_TSTCommandFactory::SendCommand(1202);
            e.SetProcessed();
        });
        Listen(m_liste, EVT_REQUEST, EVC_LIST_BACKGROUND, [this](T_Event& e) { OnListViewBackgroundColor(e); });
        Listen(m_liste, EVT_NOTIFY, EV_SORTCHANGED, [this](T_Event& e) { OnEventListviewColumnHeaderClicked(e); });
        Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventAusfuehrungContextMenu(e); });
    }
    void OnEventAusfuehrungContextMenu(T_Event& e) { e.SetProcessed(); }
    // A main profile's own rows stand out from those of its variants.
    void OnListViewBackgroundColor(T_Event& e) {
        e.SetProcessed();
        constexpr uint32_t hellgruen = 0xE1FFE1;
        if (m_profil->GetProfilArt() != 1 || e.row < 0 || e.row >= m_liste->GetRowCount()) return;
        if (m_liste->GetRow(e.row).Text(SP_INDEX) == L"0" && e.colour != hellgruen) e.colour = hellgruen;
    }
    // The model knows an order by variant and one by finish group; other columns keep the order.
    void OnEventListviewColumnHeaderClicked(T_Event& e) {
        e.SetProcessed();
        if (e.column == SP_VARIANTE || e.column == SP_GRUPPE) {
            m_spalte = e.column;
            m_auf = m_liste->IsSortAscending();
        }
        ListeFuellen(m_liste->GetFirstSelected());
    }
    // The redirections check box and its list stay off until their dialogs exist.
    void SetPacWidgetAccessState(int) override {
        if (auto* c = Get<T_CheckBox>(ID_UMLENKUNGEN_AN)) c->SetReadOnly(true);
    }
    void Update(T_Observable* source, IMvcMsg* msg) override {
        if (source != m_profil || !msg) return;
        if (!(msg->Find(L"180") || msg->Find(L"TST_Farbkennzeichen_Geaendert") || msg->Find(L"183"))) return;
        m_laden = true;
        Refresh();
    }
    void Refresh() override {
        if (!m_liste || !GetCtrl() || !m_laden || ALU_TabVerdeckt(*this)) return;
        m_laden = false;
        m_farbkz = m_profil->GetFarbkennzeichen();
        ZeigeListe();
        const bool umlenkungen = m_profil->HasProfilAusfuehrungsUmleitungen();
        if (auto* c = Get<T_CheckBox>(ID_UMLENKUNGEN_AN)) c->SetChecked(umlenkungen);
        m_umlenkungen = umlenkungen;
    }
    void ZeigeListe() {
        const int art = m_profil->GetProfilArt();
        auto spalten = m_liste->GetColumns();
        spalten[SP_INDEX].hidden = true;
        spalten[SP_VGLASTAB].hidden = art >= 2 && art != 4;
        spalten[SP_VARIANTE].hidden = art != 1;
        m_liste->SetColumns(spalten);
        // A compound component has no redirections.
        for (int id : {ID_UMLENKUNGEN, ID_UMLENKUNGEN_AN})
            if (auto* w = GetWidget(id)) w->SetVisible(art != 6);
        m_spalte = spalten[SP_VARIANTE].hidden ? SP_GRUPPE : SP_VARIANTE;
        m_auf = true;
        ListeFuellen(0);
    }
    // The rows as stored, in the current order, the row at index selected.
    void ListeFuellen(int index) {
        if (m_farbkz < 0) return;
        m_profil->LoadProfilAusfuehrungsGruppen();
        T_ListItemList rows;
        m_profil->GibListeAusfuehrungenGruppen(rows, (m_spalte == SP_VARIANTE ? 0 : 10) + (m_auf ? 0 : 1));
        m_liste->SetRows(std::move(rows));
        m_liste->SetSortMark(m_spalte, m_auf);
        const int n = m_liste->GetRowCount();
        m_liste->SetSelection(n > 0 ? std::vector<int>{std::clamp(index, 0, n - 1)} : std::vector<int>{});
    }
    // After a dialog: the rows again, the selection kept.
    void ListeUpdaten() {
        m_farbkz = m_profil->GetFarbkennzeichen();
        ListeFuellen(m_liste->GetFirstSelected());
    }
    bool GibDatenFuerSelektItem(T_ID& id, int& index) const {
        const auto sel = m_liste->GetSelection();
        if (sel.size() != 1) return false;
        index = sel.front();
        id = m_liste->GetRow(index).data.id;
        return true;
    }
    bool GibSelektierteZeilen(T_ListItemList& rows) const {
        rows.clear();
        for (int r : m_liste->GetSelection()) rows.push_back(m_liste->GetRow(r));
        return !rows.empty();
    }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        handled = enabled = false;
        const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
        switch (id) {
        case 1200: handled = true; break;
        case 50042:
        case 1202: handled = true; enabled = n == 1; break;
        case 1209: handled = true; enabled = n >= 1 && Exklusiv() && m_profil->GetProfilArt() != 4; break;
        // The redirection list waits for its dialog.
        case 1953: handled = true; break;
        default: break;
        }
    }
    void SetFocusOnPacWidget() override {
        if (m_liste) m_liste->SetFocus();
    }
    void LoadUserData() override { LoadListLayout(L"PROFILEBEARB2_AUSFGRUPPEN", *m_liste); }
    void SaveUserData() override { SaveListLayout(L"PROFILEBEARB2_AUSFGRUPPEN", *m_liste); }
    bool GetUmlenkungen() const { return m_umlenkungen; }

private:
    M* m_profil;
    T_ListView* m_liste = nullptr;
    bool m_laden = false;
    bool m_umlenkungen = false;
    int32_t m_farbkz = -1;
    int m_spalte = SP_VARIANTE;
    bool m_auf = true;
};

class T_Pac_Ctrl_ALU_ProfileBearbeitenLascheAusfgruppen : public T_ALU_PreisCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfileBearbeitenLascheAusfgruppen)
public:
    T_Pac_Ctrl_ALU_ProfileBearbeitenLascheAusfgruppen(T_Uc_ALU_ProfileAllg* uc, M* m, T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen* v,
                                                      T_Pac_Basis* pac)
        : T_ALU_PreisCtrl(uc, m, v, pac), m_tab(v) {}
    void DispatchCommand(int id, bool& handled, bool) override {
        handled = false;
        if (!m_uc || !m_view) return;
        switch (id) {
        case 50042:
        case 1202: AusfBearbeiten(); handled = true; break;
        case 1209: ProfilAusfGrDatenUebernehmen(); handled = true; break;
        case 50043:
        case 1212: ProfilSpeichernUnter(); handled = id == 50043; break;
        default: break;
        }
    }
    bool SaveData() override { return m_uc && m_view; }

private:
    void AusfBearbeiten() {
        T_ID id;
        int index = -1;
        if (!m_tab->GibDatenFuerSelektItem(id, index)) return;
        T_Pac_ALU_DialogProfAusfGrBearbeiten dlg(RunMode(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN"), m_pac, id);
        if (dlg.Start()) m_tab->ListeUpdaten();
    }
    void ProfilAusfGrDatenUebernehmen() {
        T_ListItemList rows;
        if (!m_tab->GibSelektierteZeilen(rows)) return;
        T_Pac_ALU_ProfilAusfGruppeUebernehmen dlg(RunMode(L"TST_AUSFGR_UEBERNEHMEN"), m_pac, rows);
        if (dlg.Start()) m_tab->ListeUpdaten();
    }
    // The save as stays for the other receivers of 1212.
    void ProfilSpeichernUnter() {
        T_LStringW neu;
        if (auto dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter))
            dialog(RunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
    }
    T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen* m_tab;
};

// ---- one finish-group row

class T_Pac_View_ALU_DialogProfAusfGrBearbeiten : public T_ALU_ViewBasis {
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
        for (int id : {ID_VARIANTE_LABEL, ID_VARIANTE})
            if (auto* w = GetWidget(id)) w->SetVisible(art == 1);
        for (int id : {ID_VERSCHNITT_LABEL, ID_ONLINE_LABEL, ID_VERSCHNITT, ID_ONLINE, ID_KALK_LABEL, ID_KALK})
            if (auto* w = GetWidget(id)) w->SetVisible(art != 6);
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
        if (auto* c = Get<T_ComboBox>(ID_KALK)) {
            c->Clear();
            for (const T_ListItem& r : m_profil->GetListeOptimiertKalkulation()) c->AddEntry(r.Text(0), r.data.value);
        }
    }
    void RegisterEvents() override {
        Listen(ID_VGLASTAB, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnButtonSelectVGT();
        });
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
            if (e.key == EVC_LIST_DBLCLICK && m_liste->IsEnabled()) Bearbeiten();
            e.SetProcessed();
        });
        Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [](T_Event& e) { e.SetProcessed(); });
        const std::pair<int, void (T_Pac_View_ALU_DialogProfAusfGrBearbeiten::*)()> knoepfe[] = {
            {ID_UEBERNEHMEN, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Stangenlaengen_Uebernehmen},
            {ID_STANGE_BEARBEITEN, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Bearbeiten},
            {ID_AKTIV, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Aktiv},
            {ID_PASSIV, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Passiv},
            {ID_LOESCHEN, &T_Pac_View_ALU_DialogProfAusfGrBearbeiten::Loeschen}};
        for (const auto& k : knoepfe) {
            auto handler = k.second;
            Listen(k.first, EVT_NOTIFY, EVC_BUTTON, [this, handler](T_Event& e) {
                e.SetProcessed();
                (this->*handler)();
            });
        }
    }
    // The row is read once: later redraws keep what the user changed.
    void Refresh() override {
        if (m_geladen || !GetCtrl()) return;
        m_geladen = true;
        m_profil->LoadProfilAusfuehrungsGruppen(m_zeile);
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
    }
    void UpdateModelData() override {
        double v = 0;
        if (ALU_ReadNumber(Get<T_Edit>(ID_VERSCHNITT), v)) m_profil->SetVerschnitt(v);
        if (auto* e = Get<T_Edit>(ID_ONLINE)) m_profil->SetOnlineDaten(e->GetText());
        if (m_farbkz == 1 || m_profil->GetProfilArt() == 1) m_profil->SetVglasTab(m_vglasTab);
        if (auto* c = Get<T_ComboBox>(ID_KALK); c && c->GetCurrent() >= 0)
            m_profil->SetOptimierteKalkulation_AusfGr(static_cast<int32_t>(c->GetCurrentData()));
    }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(ID_VERSCHNITT)) e->SetFocus();
    }
    void LoadUserData() override {
        T_Archive platz;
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
        T_Pac_ALU_DialogProfilStangenlaenge dlg(RunMode(L"ALU_STANGENLAENGE"), m_pac, &liste.GetAt(index));
        if (!dlg.Start()) return;
        ALU_AusfStangen::EinStandard(liste, index);
        if (const int n = ALU_AusfStangen::HoechstensZehn(liste, index)) {
            T_Error err;
            for (int i = 0; i < n; ++i) err.AddTailErrKey(L"ALU_MAXIMALE_ANZAHL_STANGENLAENGEN");
            ShowErrors(err);
        }
        ListeFuellen();
        m_liste->SetSelection({index});
        SetContentChanged(true);
    }
    // New lengths of the chooser join as ordinary or fixed ones, never as the standard; beyond
    // ten not fixed they are fixed.
    void Stangenlaengen_Uebernehmen() {
        T_StangenlaengeAuswahl auswahl;
        {
            T_Pac_ALU_ChooserStangenlaenge dlg(RunMode(L"ALU_STGLAENGE_UEBERNEHMEN"), m_pac, auswahl);
            if (!dlg.Start()) return;
        }
        auto& liste = Stangen();
        std::set<double> laengen;
        int nichtFix = 0;
        for (const auto& s : liste) {
            laengen.insert(s->GetLaenge());
            if (s->GetVerwendung() != ALU_STANGE_FIX) ++nichtFix;
        }
        for (const auto& a : auswahl) {
            if (!laengen.insert(a->laenge).second) continue;
            auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
            s->SetLaenge(a->laenge);
            s->SetBestellcode(a->bestellcode);
            s->SetAktiv(a->aktiv ? 1 : 0);
            const bool fix = a->fix || nichtFix >= 10;
            s->SetVerwendung(fix ? ALU_STANGE_FIX : ALU_STANGE_NORMAL);
            if (!fix) ++nichtFix;
            liste.AddSorted(std::move(s));
        }
        ListeFuellen();
        SetContentChanged(true);
    }
    void Loeschen() {
        auto sel = m_liste->GetSelection();
        if (sel.empty()) return;
        if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
            T_MessageBox::ResYes)
            return;
        std::sort(sel.begin(), sel.end());
        auto& liste = Stangen();
        for (auto it = sel.rbegin(); it != sel.rend(); ++it)
            if (*it < liste.GetCount()) liste.RemoveAt(*it);
        ListeFuellen();
        const int n = liste.GetCount();
        if (n > 0) m_liste->SetSelection({std::min(sel.front(), n - 1)});
        SetContentChanged(true);
    }
    void Aktiv() { AktivPassiv_setzen(true); }
    void Passiv() { AktivPassiv_setzen(false); }
    void AktivPassiv_setzen(bool aktiv) {
        auto& liste = Stangen();
        const auto sel = m_liste->GetSelection();
        for (int r : sel)
            if (r < liste.GetCount()) liste.GetAt(r).SetAktiv(aktiv ? 1 : 0);
        ListeFuellen();
        m_liste->SetSelection(sel);
        SetContentChanged(true);
    }
    void OnButtonSelectVGT() {
        T_Pac_ALU_ListenSplitbar dlg(RunMode(L"TST_Verglasungstabellen"), m_pac, 0, 9, T_ID(), T_ID(), T_LStringW(), false);
        if (dlg.Start()) SetChooseButtonText(ID_VGLASTAB, dlg.GetNewKurzbez(), dlg.GetSelectID());
    }
    // The no-entry row clears the choice.
    void SetChooseButtonText(int id, T_LStringW text, T_ID wahl) {
        if (text == Text(L"TST_KeinEintrag")) {
            text.clear();
            wahl = T_ID();
        }
        if (auto* b = Get<T_PushButton>(id)) b->SetText(text);
        if (id == ID_VGLASTAB) m_vglasTab = wahl;
        SetContentChanged(true);
    }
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
    bool MitVglasTab() const { return m_profil->GetProfilArt() == 1 && m_farbkz != 2 && m_farbkz != 3 && m_farbkz != 5; }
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
};

class T_Pac_Ctrl_ALU_DialogProfAusfGrBearbeiten : public T_ALU_PreisCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_DialogProfAusfGrBearbeiten)
public:
    T_Pac_Ctrl_ALU_DialogProfAusfGrBearbeiten(T_Uc_ALU_ProfileAllg* uc, M* m, T_Pac_View_ALU_DialogProfAusfGrBearbeiten* v, T_Pac_Basis* pac)
        : T_ALU_PreisCtrl(uc, m, v, pac), m_dlg(v) {}
    void DispatchCommand(int id, bool& handled, bool) override {
        handled = true;
        switch (id) {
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
        if (auto* listen = TGetUcServer().Get<T_Uc_ALU_Listen>(L"T_Uc_ALU_Listen")) listen->GetModel()->SetFarbkz(m_profil->GetFarbkennzeichen());
        T_Pac_ALU_ListenSplitbar dlg(RunMode(L"TST_AUSFUEHRUNGSGRUPPE"), m_pac, 0, 3, T_ID(), T_ID(), T_LStringW(), false);
        if (dlg.Start()) SetzeNeueAusfGr(dlg.GetNewKurzbez(), dlg.GetSelectID());
    }
    void Refresh() override {
        if (m_gefuellt) return;
        m_gefuellt = true;
        m_gruppe = m_variante = T_ID();
        auto* c = Get<T_ComboBox>(ID_VARIANTE);
        if (!c) return;
        c->Clear();
        for (const T_ListItem& r : m_profil->GetListeVarianten()) c->AddEntry(r.Text(0), r.data.id.GetValue());
        if (!c->GetEntries().empty()) c->SetCurrent(0);
    }
    void UpdateModelData() override {
        auto* c = Get<T_ComboBox>(ID_VARIANTE);
        m_variante = c && c->IsVisible() && c->GetCurrent() >= 0 ? T_ID(c->GetCurrentData()) : T_ID();
    }
    void SetFocusOnPacWidget() override {
        if (auto* b = Get<T_PushButton>(ID_GRUPPE)) b->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(L"DLG_ProfilAusfTabUebernehmen"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_ProfilAusfTabUebernehmen"); }
    void SetzeNeueAusfGr(const T_LStringW& kurz, const T_ID& id) {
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

class T_Pac_Ctrl_ALU_ProfilAusfGruppeUebernehmen : public T_ALU_PreisCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ProfilAusfGruppeUebernehmen)
public:
    T_Pac_Ctrl_ALU_ProfilAusfGruppeUebernehmen(T_Uc_ALU_ProfileAllg* uc, M* m, T_Pac_View_ALU_ProfilAusfGruppeUebernehmen* v, T_Pac_Basis* pac,
                                               const T_ListItemList& rows)
        : T_ALU_PreisCtrl(uc, m, v, pac), m_dlg(v), m_rows(rows) {}
    bool ValidateData() override {
        if (!m_uc || !m_view) return false;
        const wchar_t* caption = L"TST_AUSFGR_UEBERNEHMEN";
        if (m_dlg->GibNeueAusfGrBez().Trimmed().empty()) return Hinweis(L"TST_MSG_Kurzbez_Fehlt", caption);
        // The row of the variant chosen must exist too, or the copy has nowhere to go.
        T_Uc_ALU_ProfileAllg* uc = UseCase();
        if (!uc || !uc->GetProfilAusfuehrungGruppe(T_ID(), m_modell->GetProfilID(), m_dlg->GibNeueAusfGrID(), m_modell->GetFarbkennzeichen()) ||
            m_modell->GetProfAusfGrID(m_dlg->GibNeueAusfGrID(), m_dlg->GibVariantenID()).IsNull())
            return Hinweis(L"TST_MSG_AUSFGR_FALSCH", caption);
        return true;
    }
    // Every selected row in one transaction: a refusal leaves the target as it was.
    bool SaveData() override {
        if (!m_uc || !m_view) return false;
        std::vector<T_ID> ids;
        for (const T_ListItem& r : m_rows) ids.push_back(r.data.id);
        if (m_modell->ProfilAusfGruppeUebernehmen(ids, m_dlg->GibNeueAusfGrID(), m_dlg->GibVariantenID())) return true;
        m_modell->ShowErrors();
        return false;
    }

private:
    static bool Hinweis(const wchar_t* key, const wchar_t* caption) {
        T_MessageBox(key, caption, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    T_Pac_View_ALU_ProfilAusfGruppeUebernehmen* m_dlg;
    const T_ListItemList& m_rows;
};

}  // namespace

namespace ALU_AusfStangen {

void EinStandard(T_Velmar_ProfilStangenlaengeListe& liste, int index) {
    if (index < 0 || index >= liste.GetCount() || liste.GetAt(index).GetVerwendung() != ALU_STANGE_STANDARD) return;
    for (int i = 0; i < liste.GetCount(); ++i)
        if (i != index && liste.GetAt(i).GetVerwendung() == ALU_STANGE_STANDARD) liste.GetAt(i).SetVerwendung(ALU_STANGE_NORMAL);
}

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

const wchar_t* Fehler(const T_Velmar_ProfilStangenlaengeListe& liste) {
    for (const auto& s : liste)
        if (s->GetVerwendung() == ALU_STANGE_STANDARD) return s->GetAktiv() != 0 ? nullptr : L"ALU_STANDARDSTANG_AKTIV";
    return liste.GetCount() == 0 ? nullptr : L"ALU_STANGENLNGE_STANDARD";
}

}  // namespace ALU_AusfStangen

T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen::T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    T_Uc_ALU_ProfileAllg* uc = UseCase();
    M* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new T_Pac_View_ALU_ProfileBearbeitenLascheAusfgruppen(this, model, GetBaseWidgetForMyView(this));
    if (InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ProfileBearbeitenLascheAusfgruppen(uc, model, view, this))) {
        view->CreatePacCommands();
        view->CreateMenuAndToolBar();
    }
}

T_Pac_ALU_DialogProfAusfGrBearbeiten::T_Pac_ALU_DialogProfAusfGrBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& zeile)
    : T_Pac_Basis(runMode, parent) {
    T_Uc_ALU_ProfileAllg* uc = UseCase();
    M* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new T_Pac_View_ALU_DialogProfAusfGrBearbeiten(this, model, GetBaseWidgetForMyView(this), zeile);
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_DialogProfAusfGrBearbeiten(uc, model, view, this));
}
T_Pac_ALU_DialogProfAusfGrBearbeiten::~T_Pac_ALU_DialogProfAusfGrBearbeiten() { T_Pac_Basis::Stop(); }

T_Pac_ALU_ProfilAusfGruppeUebernehmen::T_Pac_ALU_ProfilAusfGruppeUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                             const T_ListItemList& rows)
    : T_Pac_Basis(runMode, parent) {
    T_Uc_ALU_ProfileAllg* uc = UseCase();
    M* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new T_Pac_View_ALU_ProfilAusfGruppeUebernehmen(this, model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_ProfilAusfGruppeUebernehmen(uc, model, view, this, rows));
}
T_Pac_ALU_ProfilAusfGruppeUebernehmen::~T_Pac_ALU_ProfilAusfGruppeUebernehmen() { T_Pac_Basis::Stop(); }
