#include "module/prices/PreisTab.h"
#include "platform/kit/TabSeite.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/ProfilCtrl.h"
#include "platform/kit/ProfilZeilenTab.h"
#include "module/prices/Rabattgruppen.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>

namespace {

using M = T_Pac_Model_ALU_ProfAllg;

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
int Zugriff() { return Exklusiv() ? 0 : 1; }
T_PacRunMode* RunMode(const wchar_t* key) { return T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key); }
std::shared_ptr<T_NumberValidator> PreisValidator() {
    return std::dynamic_pointer_cast<T_NumberValidator>(T_TSTValidatorFactory::GetWaehrung_DoubleValidator(
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()));
}
bool Hinweis(const wchar_t* key, const wchar_t* caption) {
    T_MessageBox(key, caption, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

// ---- the tab

class TabView : public T_ALU_ProfilZeilenTabView {
    PX_CLASS(TabView)
public:
    using T_ALU_ProfilZeilenTabView::T_ALU_ProfilZeilenTabView;
    bool Create() override { return ErstelleListe(L"ALU_PROFILE_AUSFGRUPPEN_2"); }
    void CreatePacCommands() override { BindeKnoepfe(); }
    void InitEnumData() override {
        m_liste->SetColumns({{Text(L"ALU_PROFILVARIANTE"), 100}, {Text(L"TST_PREISGRUPPE"), 100}, {Text(L"TST_BEZEICHNUNG"), 200},
                             {Text(L"TST_PREIS"), 80, true}, {Text(L"TST_RABATTGRUPPE"), 100}});
    }
    void RegisterEvents() override {
        HoereListe();
        Listen(m_liste, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventPreisgruppenContextMenu(e); });
    }
    // The context menu is the list's own; the notification goes no further.
    void OnEventPreisgruppenContextMenu(T_Event& e) { e.SetProcessed(); }
    void SetPacWidgetAccessState(int) override {}
    void Update(T_Observable* source, IMvcMsg* msg) override {
        if (!ZeilenMeldung(source, msg) || m_profil->GetProfilArt() == 4) return;
        m_laden = true;
        Refresh();
    }
    void Refresh() override {
        if (!Faellig()) return;
        // The variant column belongs to main profiles.
        auto spalten = m_liste->GetColumns();
        spalten[0].hidden = m_profil->GetProfilArt() != 1;
        m_liste->SetColumns(spalten);
        m_spalte = spalten[0].hidden ? 1 : 0;
        m_auf = true;
        ZeigeListe();
    }
    void ZeigeListe() { Fuellen(0); }
    // The model's rows in the order of the sort key.
    void FuelleListItemlist(T_ListItemList& rows, int sortKey) { m_profil->GibListeAusfuehrungenPreisgruppen_Profil(rows, sortKey); }
    // Refills in the current order and selects the row at index.
    void Fuellen(int index) {
        T_ListItemList rows;
        FuelleListItemlist(rows, Sortierschluessel());
        m_liste->SetRows(std::move(rows));
        m_liste->SortByColumn(m_spalte, m_auf);
        Auswaehlen(index);
    }
    int ErsteSelektierte() const { return m_liste->GetFirstSelected(); }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        handled = enabled = false;
        const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
        switch (id) {
        case 1200: handled = true; break;
        // The tool bar's edit stands for the tab's edit.
        case 50042:
        case 1202: handled = true; enabled = n >= 1; break;
        case 1209: handled = true; enabled = n >= 1 && Exklusiv(); break;
        default: break;
        }
    }
    void LoadUserData() override { LoadListLayout(L"PROFILEBEARBEITEN_PREISGRUPPEN", *m_liste); }
    void SaveUserData() override { SaveListLayout(L"PROFILEBEARBEITEN_PREISGRUPPEN", *m_liste); }

protected:
    // A price without a variant is the main profile's own.
    bool EigeneZeile(const T_ListItem& row) const override { return row.data.value == 0; }
    void Sortiert() override { Fuellen(0); }
};

class TabCtrl : public T_ALU_ProfilZeilenTabCtrl {
    PX_CLASS(TabCtrl)
public:
    TabCtrl(T_Uc_ALU_ProfileAllg* uc, M* m, TabView* v, T_Pac_Basis* pac) : T_ALU_ProfilZeilenTabCtrl(uc, m, v, pac), m_tab(v) {}

private:
    void ZeileBearbeiten() override { Bearbeiten(); }
    void ZeilenUebernehmen() override { ProfilPreisGrDatenUebernehmen(); }
    void Bearbeiten() {
        T_ListItemList rows;
        if (!m_tab->GibSelektierteZeilen(rows)) return;
        if (rows.size() == 1)
            AusfBearbeiten(rows.front());
        else
            AusfBearbeiten_Grid(rows);
    }
    void AusfBearbeiten(const T_ListItem& row) {
        const int index = m_tab->ErsteSelektierte();
        T_Pac_ALU_DialogProfPreisGrBearbeiten dlg(RunMode(L"TST_Preisgruppe_Bearbeiten"), m_pac, row.data.GetKIDData());
        if (dlg.Start()) m_tab->Fuellen(index);
    }
    void AusfBearbeiten_Grid(const T_ListItemList& rows) {
        T_Pac_ALU_GridPreisgruppen dlg(RunMode(L"TST_Preisgruppe_Bearbeiten"), m_pac, rows);
        if (dlg.Start()) m_tab->Fuellen(0);
    }
    void ProfilPreisGrDatenUebernehmen() {
        T_ListItemList rows;
        if (!m_tab->GibSelektierteZeilen(rows)) return;
        T_Pac_ALU_ProfilPreisGruppeUebernehmen dlg(RunMode(L"TST_PREISGRUPPE_UEBERNEHMEN"), m_pac, rows);
        if (dlg.Start()) m_tab->Fuellen(0);
    }
    TabView* m_tab;
};

// ---- one price

class EintragView : public T_ALU_ViewBasis {
    PX_CLASS(EintragView)
public:
    enum { ID_VARIANTE_LABEL = 10, ID_VARIANTE = 11, ID_PREISGRUPPE = 4, ID_BEZEICHNUNG = 5, ID_PREIS = 6, ID_RABATT = 8 };
    EintragView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, T_ID id)
        : T_ALU_ViewBasis(pac, m, base), m_profil(m), m_id(id), m_bind(*this, [m] { return m; }, Tabelle()) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_HAUPTPROFIL_PREISGRUPPE_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
        const bool hp = m_profil->GetProfilArt() == 1;
        for (int id : {ID_VARIANTE_LABEL, ID_VARIANTE})
            if (auto* w = GetWidget(id)) w->SetVisible(hp);
        m_bind.Attach();
        SetPacWidgetAccessState(Zugriff());
        return true;
    }
    void RegisterEvents() override {
        Listen(ID_RABATT, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnButtonSelectRabattgruppe();
        });
    }
    void OnButtonSelectRabattgruppe() {
        // The chooser opens on the group shown: confirmed untouched, the price keeps it.
        const T_Value shown = m_bind.Chosen(ID_RABATT);
        const T_LStringW* held = std::get_if<T_LStringW>(&shown);
        T_LStringW kurz = held ? *held : T_LStringW(), bez;
        if (ALU_RabattgruppeWaehlen(m_pac, kurz, bez)) SetzeChooseButton_Preisgruppe(kurz);
    }
    // The discount group's button shows the short name chosen.
    void SetzeChooseButton_Preisgruppe(const T_LStringW& kurz) { m_bind.SetChosen(ID_RABATT, T_Value(kurz), kurz); }
    void SetPacWidgetAccessState(int state) override { m_bind.SetAccessState(state); }
    void Refresh() override {
        m_profil->LoadProfilPreisgruppen(m_id);
        m_bind.Refresh();
    }
    void UpdateModelData() override { m_bind.UpdateModelData(); }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(ID_PREIS)) e->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(L"DLG_DIALOGPROFPREISGRBEARB"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_DIALOGPROFPREISGRBEARB"); }

private:
    static std::vector<T_Binding<M>> Tabelle() {
        return {ALU_Bind::Text<M>(ID_VARIANTE, ALU_Get(&M::GetProfilvariante_Preisgruppe)).ReadOnly(),
                ALU_Bind::Text<M>(ID_PREISGRUPPE, ALU_Get(&M::GetPreisgruppe)).ReadOnly(),
                ALU_Bind::Text<M>(ID_BEZEICHNUNG, ALU_Get(&M::GetPreisgrBezeichnung)).ReadOnly(),
                ALU_Bind::Number<M>(ID_PREIS, ALU_GetSet(&M::GetPreis, &M::SetPreis), PreisValidator()),
                ALU_Bind::Choose<M>(ID_RABATT, ALU_GetSet(&M::GetRabattgruppe, &M::SetRabattgruppe),
                                    [](M&, const T_Value& v) { return ALU_Bind::As<T_LStringW>(v); })};
    }
    M* m_profil;
    T_ID m_id;
    T_PageBindings<M> m_bind;
};

class EintragCtrl : public T_ALU_PreisCtrl {
    PX_CLASS(EintragCtrl)
public:
    EintragCtrl(T_Uc_ALU_ProfileAllg* uc, M* m, EintragView* v, T_Pac_Basis* pac) : T_ALU_PreisCtrl(uc, m, v, pac) {}
    bool SaveData() override {
        if (!m_uc || !m_view) return false;
        if (m_modell->UpdateProfilPreisGruppe()) return true;
        m_modell->ShowErrors();
        return false;
    }

};

// ---- the grid

class GridView : public T_ALU_ViewBasis {
    PX_CLASS(GridView)
public:
    enum { ID_GRID = 2, SP_PREIS = 4, SP_RABATT = 5, SP_KID = 6 };
    GridView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, const T_ListItemList& rows)
        : T_ALU_ViewBasis(pac, m, base), m_profil(m), m_rows(rows), m_validator(PreisValidator()) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_GRID1") || !T_ALU_ViewBasis::Create()) return false;
        m_grid = Get<T_GridWidget>(ID_GRID);
        return m_grid != nullptr;
    }
    void InitEnumData() override {
        m_grid->SetSize(static_cast<int>(m_rows.size()) + 1, 7);
        const wchar_t* koepfe[] = {L"TST_PREISGRUPPE", L"ALU_PROFILVARIANTE", L"TST_BEZEICHNUNG", L"TST_PREIS", L"TST_RABATTGRUPPE"};
        for (int c = 1; c <= 6; ++c) {
            m_grid->SetColumnWidth(c, 100);
            m_grid->SetCellText(0, c, c <= 5 ? Text(koepfe[c - 1]) : T_LStringW(L"kid"));
        }
        m_grid->SetColumnWidth(0, 0);
        m_grid->SetColumnWidth(SP_KID, 0);
        const T_GridWidget::CellStyle grau{T_GridWidget::STYLE_TEXT, false, 0xF0F0F0, 0, {}, {}};
        const T_GridWidget::CellStyle preis{T_GridWidget::STYLE_EDIT, true, 0, 15, {}, m_validator};
        const T_GridWidget::CellStyle rabatt{T_GridWidget::STYLE_CHOOSE, true, 0, 20, {}, {}};
        m_gezeigt.clear();
        for (int r = 1; r <= static_cast<int>(m_rows.size()); ++r) {
            const T_ListItem& row = m_rows[static_cast<size_t>(r - 1)];
            // The tab's columns: variant, price group, designation, price, discount group.
            const T_LStringW texte[] = {row.GetColumnText(1), row.GetColumnText(0), row.GetColumnText(2), row.GetColumnText(3), row.GetColumnText(4),
                                        T_LStringW::Number(static_cast<long long>(row.data.id.ToInt64()))};
            for (int c = 1; c <= 6; ++c) {
                m_grid->SetCellStyle(r, c, c == SP_PREIS ? preis : c == SP_RABATT ? rabatt : grau);
                m_grid->SetCellText(r, c, texte[c - 1]);
            }
            m_gezeigt.push_back({texte[SP_PREIS - 1], texte[SP_RABATT - 1]});
        }
        m_zellen.Gelesen();
    }
    void RegisterEvents() override {
        Listen(m_grid, EVT_REQUEST, EVC_GRID_VALIDATE, [this](T_Event& e) { OnShouldValidate(e); });
        Listen(m_grid, EVT_REQUEST, EVC_GRID_CHANGE, [this](T_Event& e) { OnGridChange(e); });
        Listen(m_grid, EVT_NOTIFY, EVC_GRID_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            if (e.column == SP_RABATT) SelectRabattgruppe(e.row, e.column);
            m_ueberspringen = false;
        });
    }
    // An edit ended by the choose button is not checked: the chooser decides.
    void OnShouldValidate(T_Event& e) {
        e.SetProcessed();
        m_ueberspringen = e.key == 1;
    }
    void OnGridChange(T_Event& e) {
        e.SetProcessed();
        auto& ask = static_cast<T_RequestEvent&>(e);
        if (m_ueberspringen || (e.column == SP_RABATT && !CheckRabattgruppe(e.text))) ask.BlockEvent();
    }
    // A discount group the profile group does not have is refused as it is typed.
    bool CheckRabattgruppe(const T_LStringW& eingabe) {
        const T_LStringW text = eingabe.Trimmed();
        T_ID id;
        if (text.empty() || m_profil->CheckLoadRabattgruppe(text, id)) return true;
        Hinweis(L"SH_KURZBEZ_NOTFOUND", L"");
        return false;
    }
    void SelectRabattgruppe(int row, int col) {
        T_LStringW kurz = m_grid->GetCellText(row, col), bez;
        if (!ALU_RabattgruppeWaehlen(m_pac, kurz, bez)) return;
        m_zellen.Aendere([&] { m_grid->SetCellText(row, col, kurz); });
    }
    // Confirming takes the pending edit of the current cell, with its check.
    bool Validate() {
        const int c = m_grid->GetCurrentCol();
        if (c != SP_PREIS && c != SP_RABATT) return true;
        return m_grid->SetCurrentCell(m_grid->GetCurrentRow(), c);
    }
    void SetPacWidgetAccessState(int state) override {
        if (m_grid) m_grid->SetEnabled(state == 0);
    }
    void Refresh() override { SetPacWidgetAccessState(Zugriff()); }
    void UpdateModelData() override {}
    // Only the cells the user changed are written: a row or cell left alone keeps what is
    // stored (the price beyond the shown decimals, a discount group of another profile group),
    // also when it changed elsewhere meanwhile.
    bool Speichern() {
        std::vector<M::T_GridPreis> zeilen;
        for (int r = 1; r <= static_cast<int>(m_rows.size()); ++r) {
            const auto& [preisText, rabattText] = m_gezeigt[static_cast<size_t>(r - 1)];
            const bool preisAnders = m_grid->GetCellText(r, SP_PREIS) != preisText;
            const bool rabattAnders = m_grid->GetCellText(r, SP_RABATT) != rabattText;
            if (!preisAnders && !rabattAnders) continue;
            M::T_GridPreis z;
            z.id = m_rows[static_cast<size_t>(r - 1)].data.id;
            if (preisAnders) {
                double preis = 0.0;
                if (!m_validator->Read(m_grid->GetCellText(r, SP_PREIS).Trimmed(), preis)) return false;
                z.preis = preis;
            }
            if (rabattAnders) {
                const T_LStringW rabatt = m_grid->GetCellText(r, SP_RABATT).Trimmed();
                T_ID id;
                if (!rabatt.empty() && !m_profil->CheckLoadRabattgruppe(rabatt, id)) {
                    Hinweis(L"SH_KURZBEZ_NOTFOUND", L"");
                    return false;
                }
                z.rabattgruppe = id;
            }
            zeilen.push_back(z);
        }
        if (m_profil->Update_GridProfilPreisgruppe(zeilen)) return true;
        m_profil->ShowErrors();
        return false;
    }
    // The grid's layout follows only a stored placement of the dialog.
    void LoadUserData() override {
        T_Archive platz, a;
        if (!TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"DLG_GRIDPROFPREISGRBEARB", platz)) return;
        LoadDialogPlacement(L"DLG_GRIDPROFPREISGRBEARB");
        if (TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"GRIDPROFPREISGRBEARB", a)) m_grid->ReadLayout(a);
    }
    void SaveUserData() override {
        SaveDialogPlacement(L"DLG_GRIDPROFPREISGRBEARB");
        T_Archive a;
        m_grid->WriteLayout(a);
        TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"GRIDPROFPREISGRBEARB", a);
    }
    T_GridWidget* GetGrid() const { return m_grid; }

private:
    M* m_profil;
    const T_ListItemList& m_rows;
    std::shared_ptr<T_NumberValidator> m_validator;
    T_GridWidget* m_grid = nullptr;
    std::vector<std::pair<T_LStringW, T_LStringW>> m_gezeigt;
    bool m_ueberspringen = false;
    // The price and discount-group cells, typed or chosen: a value given back is no change.
    T_ALU_Gehalten<std::vector<std::pair<T_LStringW, T_LStringW>>> m_zellen{*this, [this] {
        std::vector<std::pair<T_LStringW, T_LStringW>> zellen;
        for (int r = 1; m_grid && r <= static_cast<int>(m_rows.size()); ++r)
            zellen.emplace_back(m_grid->GetCellText(r, SP_PREIS), m_grid->GetCellText(r, SP_RABATT));
        return zellen;
    }, {ID_GRID}};
};

class GridCtrl : public T_ALU_PreisCtrl {
    PX_CLASS(GridCtrl)
public:
    GridCtrl(T_Uc_ALU_ProfileAllg* uc, M* m, GridView* v, T_Pac_Basis* pac) : T_ALU_PreisCtrl(uc, m, v, pac), m_grid(v) {}
    bool ValidateData() override { return m_uc && m_view && m_grid->Validate(); }
    bool SaveData() override { return m_uc && m_view && m_grid->Speichern(); }

private:
    GridView* m_grid;
};

// ---- take-over from another price group of the profile

class UebernahmeView : public T_ALU_ViewBasis {
    PX_CLASS(UebernahmeView)
public:
    enum { ID_PREISGRUPPE = 2, ID_VARIANTE = 4 };
    UebernahmeView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base) : T_ALU_ViewBasis(pac, m, base), m_profil(m) {}
    bool Create() override {
        if (!m_base || !LoadPanel(L"ALU_DIALOG_PREISGRUPPE_UEBERNEHMEN") || !T_ALU_ViewBasis::Create()) return false;
        SetPacWidgetAccessState(Zugriff());
        return true;
    }
    void SetPacWidgetAccessState(int state) override {
        if (auto* b = Get<T_PushButton>(ID_PREISGRUPPE)) b->SetEnabled(state == 0);
    }
    void RegisterEvents() override {
        Listen(ID_PREISGRUPPE, EVT_NOTIFY, EVC_BUTTON, [this](T_Event& e) {
            e.SetProcessed();
            OnButtonSelectPreisGr();
        });
    }
    void OnButtonSelectPreisGr() {
        T_Pac_ALU_ListenSplitbar dlg(RunMode(L"TST_PREISGRUPPE"), m_pac, m_profil->GetFarbkennzeichen(), 21, T_ID(), T_ID(),
                                     T_LStringW(), false);
        // A group chosen before is shown again; none yet: no row, so that an OK takes only a
        // group the user chose.
        if (m_id.IsValid()) dlg.SetGehalten(m_id);
        else dlg.SetGehaltenKeine();
        if (dlg.Start() && dlg.GetSelectID() != m_id) SetzeNeuePreisGr(dlg.GetNewKurzbez(), dlg.GetSelectID());
    }
    void Refresh() override {
        m_variante = T_ID();
        auto* c = Get<T_ComboBox>(ID_VARIANTE);
        if (!c) return;
        c->Clear();
        for (const T_ListItem& r : m_profil->GetListeVarianten()) c->AddEntry(r.GetColumnText(0), r.data.id.GetValue());
        if (!c->GetEntries().empty()) c->SetCurrent(0);
    }
    void UpdateModelData() override {
        auto* c = Get<T_ComboBox>(ID_VARIANTE);
        m_variante = c && c->GetCurrent() >= 0 ? T_ID(c->GetCurrentData()) : T_ID();
    }
    void SetFocusOnPacWidget() override {
        if (auto* b = Get<T_PushButton>(ID_PREISGRUPPE)) b->SetFocus();
    }
    void LoadUserData() override { LoadDialogPlacement(L"DLG_ProfilPreisGrUebernehmen"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_ProfilPreisGrUebernehmen"); }
    void SetzeNeuePreisGr(const T_LStringW& kurz, const T_ID& id) {
        m_kurz = kurz;
        m_id = id;
        if (auto* b = Get<T_PushButton>(ID_PREISGRUPPE)) b->SetText(kurz);
    }
    const T_LStringW& GibNeuePreisGrBez() const { return m_kurz; }
    const T_ID& GibNeuePreisGrID() const { return m_id; }
    const T_ID& GibVariantenID() const { return m_variante; }

private:
    M* m_profil;
    T_ID m_variante, m_id;
    T_LStringW m_kurz;
};

class UebernahmeCtrl : public T_ALU_ZeilenUebernahmeCtrl<UebernahmeView, &M::ProfilPreisGruppeUebernehmen, &UebernahmeView::GibNeuePreisGrID> {
    PX_CLASS(UebernahmeCtrl)
public:
    using T_ALU_ZeilenUebernahmeCtrl::T_ALU_ZeilenUebernahmeCtrl;
    bool ValidateData() override {
        const wchar_t* caption = L"TST_PREISGRUPPE_UEBERNEHMEN";
        if (m_dlg->GibNeuePreisGrBez().Trimmed().empty()) return Hinweis(L"TST_MSG_Kurzbez_Fehlt", caption);
        const T_ID eigen = m_modell->GetProfPreisGrID(m_modell->GetProfilID(), m_dlg->GibNeuePreisGrID());
        for (const T_ListItem& r : m_rows)
            if (eigen.IsValid() && r.data.id == eigen) return Hinweis(L"TST_MSG_PREISGRUEBERNEHMEN_GLEICH", caption);
        if (eigen.IsNull()) return Hinweis(L"TST_MSG_PREISGR_FALSCH", caption);
        return true;
    }
};

using T_Pac_View_ALU_ProfileBearbeitenLaschePreisgruppen = TabView;
using T_Pac_Ctrl_ALU_ProfileBearbeitenLaschePreisgruppen = TabCtrl;
using T_Pac_View_ALU_DialogProfPreisGrBearbeiten = EintragView;
using T_Pac_Ctrl_ALU_DialogProfPreisGrBearbeiten = EintragCtrl;
using T_Pac_View_ALU_GridPreisgruppen = GridView;
using T_Pac_Ctrl_ALU_GridPreisgruppen = GridCtrl;
using T_Pac_View_ALU_ProfilPreisGruppeUebernehmen = UebernahmeView;
using T_Pac_Ctrl_ALU_ProfilPreisGruppeUebernehmen = UebernahmeCtrl;

}  // namespace

T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen::T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen(T_PacRunMode* runMode,
                                                                                             T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {
    if (auto* view = ALU_Installiere<T_Uc_ALU_ProfileAllg, TabView, TabCtrl>(this)) {
        view->CreatePacCommands();
        view->CreateMenuAndToolBar();
    }
}

T_Pac_ALU_DialogProfPreisGrBearbeiten::T_Pac_ALU_DialogProfPreisGrBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                             const T_ID& id)
    : T_ALU_DialogAgent(runMode, parent) {
    ALU_Installiere<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_DialogProfPreisGrBearbeiten, T_Pac_Ctrl_ALU_DialogProfPreisGrBearbeiten>(this, id);
}

T_Pac_ALU_GridPreisgruppen::T_Pac_ALU_GridPreisgruppen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ListItemList& rows)
    : T_ALU_DialogAgent(runMode, parent) {
    ALU_Installiere<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_GridPreisgruppen, T_Pac_Ctrl_ALU_GridPreisgruppen>(this, rows);
}

T_Pac_ALU_ProfilPreisGruppeUebernehmen::T_Pac_ALU_ProfilPreisGruppeUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                               const T_ListItemList& rows)
    : T_ALU_DialogAgent(runMode, parent) {
    ALU_Installiere<T_Uc_ALU_ProfileAllg, T_Pac_View_ALU_ProfilPreisGruppeUebernehmen, T_Pac_Ctrl_ALU_ProfilPreisGruppeUebernehmen>(this, rows);
}
