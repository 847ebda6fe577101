#pragma once
#include "platform/business/common/AktivPassiv.h"
#include "platform/data/DynamicData.h"
#include "platform/kit/Agent.h"
#include "platform/kit/HilfsBilder.h"
#include "platform/kit/Named.h"
#include "platform/runtime/Report.h"
#include "platform/settings/Formats.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One permission tab of a system editor: a list of candidates (or of the permission rows
// themselves) with the system's own active state, switched by row. Everything a tab differs in
// is a row of this kind; the tabs of the frame, sash, fixed-glazing and compound systems are
// rows of it.
template <class M> struct T_ALU_PermissionArt {
    struct Spalte {
        std::function<T_LStringW()> titel;  // header text
        int breite;
        bool numerisch = false;
    };
    // After a switch: the rows built again from the model (in one step, the user's sort and
    // selection kept), the active column of each switched row updated in place (sort and
    // selection kept), or the list filled again.
    enum class Nachher { NeueZeilen, AmPlatz, NeuFuellen };

    const wchar_t* panel;
    int liste = 2;
    const wchar_t* layout;  // list layout ("SIZEOF_" + it, it)
    std::vector<Spalte> spalten;
    int aktivSpalte = 4;
    std::vector<std::pair<int, int>> knoepfe;  // push button id -> command
    std::vector<int> kontextmenue;
    std::vector<int> aus;  // push buttons of the panel the tab does not use (switched off)
    int umschalten = 0;  // the toggle command
    T_ALU_GenericIds generisch;
    // Activate and deactivate only with construction safety (the tab is shown without it).
    bool schaltenNurMitKS = false;
    // The toggle command is enabled by the tab itself (with the exclusive edit access).
    bool umschaltenFreigeben = false;
    Nachher nachher = Nachher::NeueZeilen;
    // A fill selects the first row and sorts by column 0.
    bool sortieren = true;
    // A fill shows the wait indicator (a long list of candidates).
    bool warten = false;
    // The pictures the rows name by index (16 x 16, loaded in this order); none when empty.
    std::vector<const wchar_t*> bilder;
    // The rows, in the model's order; data the candidate's key.
    std::function<T_ListItemList(M&)> zeilen;
    // Switches one row and writes it; true when its row must show the change. The last flag
    // marks the last selected row (a model may write once for a batch).
    std::function<bool(M&, const T_ListItem&, int modus, T_ALU_SchaltBericht&, bool letzte)> schalten;
    // The active text of a row after a switch in place.
    std::function<T_LStringW(M&, const T_ListItem&)> aktivText;
    // After every switch of a batch (the model writes the system once); optional.
    std::function<void(M&)> nachSchalten;
    // A refused deactivation is listed: heading of the list, text and caption of the box.
    const wchar_t* berichtTitel = nullptr;
    const wchar_t* berichtText = nullptr;
    const wchar_t* berichtCaption = nullptr;
    // Permission rows of the tab's own: add (true when the list changed) and delete (the
    // question's caption); commands 0 when the tab has none.
    int cmdAufnehmen = 0, cmdLoeschen = 0;
    std::function<bool(M&)> aufnehmen;
    // Whether the way of choosing what to add exists (no chooser: the command stays disabled).
    std::function<bool()> aufnehmenBereit;
    std::function<bool(M&, const T_ID&)> loeschen;
    const wchar_t* loeschenCaption = L"";
    // The editor's codes: a system opened (the list is read again), a tab change (redraw only)
    // and the save-as the frame answers.
    const wchar_t* ladeCode = L"252";
    const wchar_t* tabCode = L"252TAB";
    const wchar_t* saveCode = L"250SAVE";
};

namespace ALU_Permission {
bool Exklusiv();
bool KonstruktionsSicherheit();
// The detail box of the rows a batch refused.
void ZeigeAbgelehnt(const T_ALU_SchaltBericht& bericht, const wchar_t* titel, const wchar_t* text, const wchar_t* caption);
// The active column of the row with that data key, keeping sort state and selection.
void ZeileAmPlatz(T_ListView& liste, int row, int spalte, const T_LStringW& text, bool auswahl);

// A column title in the user's language, read when the list is built.
std::function<T_LStringW()> Titel(const wchar_t* key);
// A tab over the shared list panel ("ALU_ZULAESSIGE_PROFILE"): activate and deactivate on its
// buttons 1 and 3 and in the context menu, the active state in column 4.
template <class M> T_ALU_PermissionArt<M> Liste(const wchar_t* layout) {
    T_ALU_PermissionArt<M> a;
    a.panel = L"ALU_ZULAESSIGE_PROFILE";
    a.layout = layout;
    a.aktivSpalte = 4;
    a.knoepfe = {{1, 4713}, {3, 4712}};
    a.kontextmenue = {4712, 4713};
    return a;
}
// The columns of permitted profiles: short name, width, unit, name, active.
template <class M> std::vector<typename T_ALU_PermissionArt<M>::Spalte> ProfilSpalten() {
    return {{Titel(L"TST_Profil"), 100}, {Titel(L"TST_Breite"), 100, true}, {Titel(L"TST_Einheit"), 100}, {Titel(L"TST_Bezeichnung"), 150},
            {Titel(L"TST_Aktiv"), 150}};
}
// The permitted profiles on that panel.
template <class M> T_ALU_PermissionArt<M> Profile(const wchar_t* layout) {
    T_ALU_PermissionArt<M> a = Liste<M>(layout);
    a.spalten = ProfilSpalten<M>();
    return a;
}
// One permitted profile's row of a query row ("P01_ID", "P01_KURZBEZEICHNUNG", "PR2_PROFBREITE",
// "P02_MENGENEINHEIT", "P01_BEZEICHNUNG"), its active state given by profile and short name;
// data the profile and the row's index.
T_ListItem ProfilZeile(const T_DynamicDataObject& o, int index, const std::function<int(const T_ID& profil, const T_LStringW& kurz)>& aktiv);
}  // namespace ALU_Permission

template <class M> class T_ALU_PermissionView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_PermissionView)
public:
    enum { CMD_AKTIVIEREN = 4712, CMD_DEAKTIVIEREN = 4713 };
    using Art = T_ALU_PermissionArt<M>;
    T_ALU_PermissionView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const Art& art)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_art(art) {
        if (m_modell) m_modell->AddObserver(this);
    }
    ~T_ALU_PermissionView() override {
        if (m_modell) m_modell->RemoveObserver(this);
    }
    bool Create() override {
        if (!m_base || !LoadPanel(m_art.panel)) return false;
        T_TSTUserSettings::GetUserSettings().RegisterView(this);
        m_liste = Get<T_ListView>(m_art.liste);
        if (!m_liste) return false;
        for (auto [knopf, befehl] : m_art.knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(knopf), befehl, false);
        for (int knopf : m_art.aus)
            if (auto* b = Get<T_PushButton>(knopf)) b->SetVisible(false);
        // A picture list that cannot be made leaves the rows without pictures.
        if (!m_art.bilder.empty()) ALU_ListenBilder(m_liste, m_art.bilder);
        m_liste->SetMultiSelect(true);
        // A double click switches every selected row.
        m_liste->SetDoubleClickOnSelection(true);
        std::vector<T_ListView::Column> cols;
        for (const auto& s : m_art.spalten) cols.push_back({s.titel(), s.breite, s.numerisch});
        m_liste->SetColumns(std::move(cols));
        m_liste->Clear();
        // Every switch is written at once: nothing here waits to be saved.
        EnableContentChangeReports(false);
        return true;
    }
    void InitEnumData() override {
        m_inaktiv = T_TSTFormatFactory::GibAktivText(0);
        m_aktiv = T_TSTFormatFactory::GibAktivText(1);
    }
    void CreateMenuAndToolBar() override {
        if (!m_liste) return;
        auto menu = std::make_unique<T_PopupMenu>();
        for (int c : m_art.kontextmenue) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
        m_liste->SetContextMenu(std::move(menu));
    }
    void RegisterEvents() override {
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClicked(e); });
    }
    void OnListviewDblClicked(T_Event& e) {
        if (e.key != EVC_LIST_DBLCLICK || !ALU_Permission::KonstruktionsSicherheit() || !m_liste->IsEnabled()) return;
        e.SetProcessed();
        if (!ALU_Permission::Exklusiv()) return;
        Schalten(TST::AT_Umschalten);
    }
    // The list's own context menu runs on the right click; the event is taken here.
    void OnEventContextMenu(T_Event& e) { e.SetProcessed(); }
    void Update(T_Observable* source, IMvcMsg* msg) override {
        if (!msg) {
            if (source == m_modell) Redraw(false);
            return;
        }
        if (msg->Find(m_art.ladeCode)) m_neuLaden = true;
        else if (!msg->Find(m_art.tabCode)) return;
        Redraw(false);
    }
    // Fills the list only once per opened system: a tab change redraws without reading.
    void Refresh() override {
        if (!m_liste || !m_modell || !GetCtrl() || !m_neuLaden) return;
        m_neuLaden = false;
        ListeFuellen();
    }
    void ListeFuellen() {
        if (!m_liste || !m_modell) return;
        std::optional<T_WaitIndicator> warten;
        if (m_art.warten) warten.emplace(0);
        m_liste->SetRows(m_art.zeilen(*m_modell));
        if (!m_art.sortieren || m_liste->GetRowCount() == 0) return;
        m_liste->SetSelection({0});
        m_liste->SortByColumn(0, true);
    }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        handled = enabled = false;
        if (!m_liste) return;
        const bool exklusiv = ALU_Permission::Exklusiv();
        if (id == CMD_AKTIVIEREN || id == CMD_DEAKTIVIEREN) {
            if (m_art.schaltenNurMitKS && !ALU_Permission::KonstruktionsSicherheit()) return;
            if (!exklusiv) return;
            UpdateCommandAktivPassiv(id, handled, enabled, *m_liste, m_art.aktivSpalte);
        } else if (id == m_art.umschalten && m_art.umschaltenFreigeben) {
            handled = enabled = exklusiv;
        } else if (id == m_art.cmdAufnehmen && m_art.cmdAufnehmen) {
            handled = exklusiv;
            enabled = exklusiv && m_art.aufnehmen && (!m_art.aufnehmenBereit || m_art.aufnehmenBereit());
        } else if (id == m_art.cmdLoeschen && m_art.cmdLoeschen) {
            handled = exklusiv;
            enabled = exklusiv && ALU_Permission::KonstruktionsSicherheit() && !m_liste->GetSelection().empty();
        }
    }
    void LoadUserData() override {
        if (m_liste) LoadListLayout(m_art.layout, *m_liste);
    }
    void SaveUserData() override {
        if (m_liste) SaveListLayout(m_art.layout, *m_liste);
    }
    void SetFocusOnPacWidget() override {
        if (m_liste) m_liste->SetFocus();
    }
    void SetPacWidgetAccessState(int) override {}
    // Activate and deactivate over the list's active column (the caller has checked the access).
    static void UpdateCommandAktivPassiv(int id, bool& handled, bool& enabled, const T_ListView& list, int column) {
        UpdateCommandAktivPassiv_ohneKonSicherheit(id, handled, enabled, list, column);
    }

    // Switches the selected rows, each written by the model; a refused deactivation is listed
    // once after the batch.
    void Schalten(int modus) {
        if (!m_liste || !m_modell || !ALU_Permission::Exklusiv()) return;
        std::vector<T_ListItem> rows;
        for (int r : m_liste->GetSelection()) rows.push_back(m_liste->GetRow(r));
        T_ALU_SchaltBericht bericht;
        // A write the model refused is told once, after the batch (the first reasons).
        T_Error fehler;
        auto merke = [&] {
            if (!fehler.HasErrors() && m_modell->GetErrors().HasErrors()) fehler = m_modell->GetErrors();
        };
        m_modell->GetErrors().Clear();
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool letzte = i + 1 == rows.size();
            const bool zeigen = m_art.schalten(*m_modell, rows[i], modus, bericht, letzte);
            merke();
            if (zeigen && m_art.nachher == Art::Nachher::AmPlatz) AktualisiereItem(rows[i], modus == TST::AT_Umschalten || letzte);
        }
        if (m_art.nachSchalten) {
            m_art.nachSchalten(*m_modell);
            merke();
        }
        if (m_art.nachher == Art::Nachher::NeueZeilen && !rows.empty()) {
            T_ListItemList neu = m_art.zeilen(*m_modell);
            if (!neu.empty()) ZeilenErsetzen(std::move(neu));
        } else if (m_art.nachher == Art::Nachher::NeuFuellen) {
            ListeFuellen();
        }
        if (bericht.abgelehnt && modus != TST::AT_Aktiv && m_art.berichtText)
            ALU_Permission::ZeigeAbgelehnt(bericht, m_art.berichtTitel, m_art.berichtText, m_art.berichtCaption);
        if (fehler.HasErrors()) ShowErrors(fehler);
    }
    // The rows read again keep the order the user sorted them in and the selected rows.
    void ZeilenErsetzen(T_ListItemList neu) {
        const T_ListViewSortInfo sortierung = m_liste->GetSortInfo();
        std::vector<T_ID> gewaehlt;
        for (int r : m_liste->GetSelection()) gewaehlt.push_back(m_liste->GetRow(r).data.id);
        m_liste->SetRows(std::move(neu));
        m_liste->SortItems(sortierung);
        std::vector<int> auswahl;
        for (const T_ID& id : gewaehlt)
            if (const int r = id.IsValid() ? m_liste->FindRowById(id) : -1; r >= 0) auswahl.push_back(r);
        m_liste->SetSelection(auswahl);
    }
    void AktualisiereItem(const T_ListItem& zeile, bool auswahl) {
        const int row = zeile.data.id.IsValid() ? m_liste->FindRowById(zeile.data.id) : -1;
        if (row < 0) return;
        ALU_Permission::ZeileAmPlatz(*m_liste, row, m_art.aktivSpalte, m_art.aktivText(*m_modell, zeile), auswahl);
    }
    void Aufnehmen() {
        if (!m_modell || !m_art.aufnehmen || !ALU_Permission::Exklusiv()) return;
        m_modell->GetErrors().Clear();
        if (m_art.aufnehmen(*m_modell)) ListeFuellen();
        else if (m_modell->GetErrors().HasErrors()) ShowErrors(m_modell->GetErrors());
    }
    void Loeschen() {
        if (!m_liste || !m_modell || !m_art.loeschen || !ALU_Permission::Exklusiv()) return;
        T_SList<T_ID> ids;
        if (!GetIDForSelektItems(ids, *m_liste)) return;
        if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", m_art.loeschenCaption, T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
            T_MessageBox::ResYes)
            return;
        T_Error fehler;
        for (const T_ID& id : ids) {
            m_modell->GetErrors().Clear();
            if (m_art.loeschen(*m_modell, id)) EntferneItemAusListe(id, *m_liste);
            else if (!fehler.HasErrors()) fehler = m_modell->GetErrors();
        }
        if (fehler.HasErrors()) ShowErrors(fehler);
    }
    // The keys of the selected rows; false when none is selected.
    bool GibIDFuerSelektItems(T_SList<T_ID>& ids) const { return m_liste && GetIDForSelektItems(ids, *m_liste); }
    // The keys and the column-0 texts of the selected rows, in the list's order.
    bool Get_KurzIDForSelektItems(T_SList<T_ID>& ids, std::vector<T_LStringW>& kurz) const {
        if (!m_liste || m_liste->GetSelection().empty()) return false;
        for (int r : m_liste->GetSelection()) {
            ids.push_back(m_liste->GetRow(r).data.id);
            kurz.push_back(m_liste->GetRow(r).GetColumnText(0));
        }
        return true;
    }
    bool EntferneItem(const T_ID& id) { return m_liste && EntferneItemAusListe(id, *m_liste); }
    T_ListView* GetListe() const { return m_liste; }
    bool IstNeuLadenVorgemerkt() const { return m_neuLaden; }
    const T_LStringW& AktivText(bool aktiv) const { return aktiv ? m_aktiv : m_inaktiv; }

private:
    M* m_modell;
    const Art& m_art;
    T_ListView* m_liste = nullptr;
    T_LStringW m_inaktiv, m_aktiv;
    bool m_neuLaden = true;
};

template <class M, class Uc = T_Uc_Basis> class T_ALU_PermissionCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    using Art = T_ALU_PermissionArt<M>;
    using View = T_ALU_PermissionView<M>;
    T_ALU_PermissionCtrl(Uc* uc, M* model, View* view, T_Pac_Basis* pac, const Art& art)
        : T_ALU_Ctrl<M, Uc>(uc, model, view, pac), m_tab(view), m_art(art) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool) override {
        handled = true;
        if (id == m_art.umschalten) m_tab->Schalten(TST::AT_Umschalten);
        else if (id == View::CMD_AKTIVIEREN) SwitchToAktiv();
        else if (id == View::CMD_DEAKTIVIEREN) SwitchToPassiv();
        else if (id == 1212) this->m_modell->SetChanged(new IMvcMsg(m_art.saveCode));
        else if (id && id == m_art.cmdAufnehmen) Rolladensystem_aufnehmen();
        else if (id && id == m_art.cmdLoeschen) Loeschen();
        else handled = this->HandOnGeneric(id);
    }
    void SwitchAktivPassiv() { m_tab->Schalten(TST::AT_Umschalten); }
    // The target state: true activates, false deactivates.
    void SwitchToAktiv(bool aktiv = true) { m_tab->Schalten(aktiv ? TST::AT_Aktiv : TST::AT_Passiv); }
    void SwitchToPassiv() { SwitchToAktiv(false); }
    // The permission rows of the tab's own (roller-shutter systems).
    void Rolladensystem_aufnehmen() { m_tab->Aufnehmen(); }
    void Loeschen() { m_tab->Loeschen(); }
    // Every switch was written at once.
    bool SaveData() override { return !this->IsInValid(); }
    bool RejectData() override { return !this->IsInValid(); }
    bool RefreshData() override { return !this->IsInValid() && this->m_modell->ReloadData(); }

protected:
    T_ALU_GenericIds GenericIds() const override { return m_art.generisch; }

private:
    View* m_tab;
    const Art& m_art;
};

// The agent of a permission tab of the use case Uc, under its own class (Self) and its row.
template <class Uc, const T_ALU_PermissionArt<T_ALU_ModelOf<Uc>>& (*ArtFn)()>
class T_ALU_PermissionTab : public T_ALU_Agent<Uc, T_ALU_PermissionView<T_ALU_ModelOf<Uc>>, T_ALU_PermissionCtrl<T_ALU_ModelOf<Uc>, Uc>> {
    using Base = T_ALU_Agent<Uc, T_ALU_PermissionView<T_ALU_ModelOf<Uc>>, T_ALU_PermissionCtrl<T_ALU_ModelOf<Uc>, Uc>>;

public:
    using Base::Base;

protected:
    bool Baue() { return this->Installiere(ArtFn()); }
};

// A permission tab named whole in one line: its view and controller are the shared ones under
// the tab's names, its agent shows the rows ArtFn gives.
//   PX_NAMED_PERMISSION_TAB(T_Pac_X, T_Pac_View_X, T_Pac_Ctrl_X, Uc, ArtFn);
#define PX_NAMED_PERMISSION_TAB(Name, View, Ctrl, Uc, ...)                                    \
    using View = T_ALU_PermissionView<T_ALU_ModelOf<Uc>>;                                    \
    using Ctrl = T_ALU_PermissionCtrl<T_ALU_ModelOf<Uc>, Uc>;                                \
    PX_NAMED_BUILT(Name, T_ALU_PermissionTab<Uc, __VA_ARGS__>)
