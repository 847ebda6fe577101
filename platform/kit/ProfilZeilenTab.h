#pragma once
#include "platform/kit/ModellView.h"
#include "platform/kit/ProfilCtrl.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/kit/TabSeite.h"
#include <algorithm>
#include <memory>
#include <vector>

// A tab of the profile editor over rows of the open profile (its prices, its finish-group rows):
// a multi-select list the model fills in one of two orders per sortable column (variant or
// group, up or down), edit (1202) and take-over (1209) on buttons, in the context menu and on
// the double click, a main profile's own rows drawn light green, and the rows read again when
// the profile, the tab or the colour code changed.
class T_ALU_ProfilZeilenTabView : public T_ALU_ModellView<T_Pac_Model_ALU_ProfAllg> {
public:
    enum { ID_LISTE = 1, ID_BEARBEITEN = 2, ID_UEBERNEHMEN = 5 };
    T_ALU_ProfilZeilenTabView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* m, T_WidgetContainer* base)
        : T_ALU_ModellView(pac, m, base), m_profil(m) {}
    void CreateMenuAndToolBar() override {
        auto menu = std::make_unique<T_PopupMenu>();
        for (int c : {1202, 1209}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, c);
        m_liste->SetContextMenu(std::move(menu));
    }
    // A main profile's own rows stand out from those of its variants.
    void OnListViewBackgroundColor(T_Event& e) {
        e.SetProcessed();
        constexpr uint32_t hellgruen = 0xE1FFE1;
        if (m_profil->GetProfilArt() != 1 || e.row < 0 || e.row >= m_liste->GetRowCount()) return;
        if (EigeneZeile(m_liste->GetRow(e.row)) && e.colour != hellgruen) e.colour = hellgruen;
    }
    // The model knows an order by each of the first two columns; other columns keep the order.
    void OnEventListviewColumnHeaderClicked(T_Event& e) {
        e.SetProcessed();
        if (e.column == 0 || e.column == 1) {
            m_spalte = e.column;
            m_auf = m_liste->IsSortAscending();
        }
        Sortiert();
    }
    // The selected rows; false when there is none.
    bool GibSelektierteZeilen(T_ListItemList& rows) const {
        rows.clear();
        for (int r : m_liste->GetSelection()) rows.push_back(m_liste->GetRow(r));
        return !rows.empty();
    }

protected:
    // The panel with its list; false when either is missing.
    bool ErstelleListe(const wchar_t* panel) {
        if (!m_base || !LoadPanel(panel)) return false;
        m_liste = Get<T_ListView>(ID_LISTE);
        if (!m_liste || !T_ALU_ViewBasis::Create()) return false;
        m_liste->SetMultiSelect(true);
        EnableContentChangeReports(false);
        return true;
    }
    void BindeKnoepfe() {
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_BEARBEITEN), 1202, false);
        T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(ID_UEBERNEHMEN), 1209, false);
    }
    // The double click edits; the rows' colours and the header clicks are the tab's.
    void HoereListe() {
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
            if (e.key == EVC_LIST_DBLCLICK && m_liste->IsEnabled()) T_TSTCommandFactory::SendCommand(1202);
            e.SetProcessed();
        });
        Listen(m_liste, EVT_REQUEST, EVC_LIST_BACKGROUND, [this](T_Event& e) { OnListViewBackgroundColor(e); });
        Listen(m_liste, EVT_NOTIFY, EV_SORTCHANGED, [this](T_Event& e) { OnEventListviewColumnHeaderClicked(e); });
    }
    // A message of the profile model after which the rows are read again.
    bool ZeilenMeldung(T_Observable* source, IMvcMsg* msg) const {
        return source == m_profil && msg && (msg->Find(L"180") || msg->Find(L"183") || msg->Find(L"TST_Farbkennzeichen_Geaendert"));
    }
    // The rows are due and the tab is shown: true once, then not until they are due again.
    bool Faellig() {
        if (!m_liste || !GetCtrl() || !m_laden || ALU_TabVerdeckt(*this)) return false;
        m_laden = false;
        return true;
    }
    // The model's order code of the current column and direction.
    int Sortierschluessel() const { return (m_spalte == 0 ? 0 : 10) + (m_auf ? 0 : 1); }
    // Selects the row at index, kept within the rows; none when there is no row.
    void Auswaehlen(int index) {
        const int n = m_liste->GetRowCount();
        m_liste->SetSelection(n > 0 ? std::vector<int>{std::clamp(index, 0, n - 1)} : std::vector<int>{});
    }
    // Whether the row is the main profile's own (not a variant's).
    virtual bool EigeneZeile(const T_ListItem& row) const = 0;
    // The rows again after the order changed.
    virtual void Sortiert() = 0;

    T_Pac_Model_ALU_ProfAllg* m_profil;
    T_ListView* m_liste = nullptr;
    bool m_laden = false;
    int m_spalte = 0;
    bool m_auf = true;
};

// Its controller: edit (also the tool bar's 50042), take-over and the profile's save as (the tool
// bar's 50043; 1212 stays for its other receivers) go to the tab; saving has nothing to write.
class T_ALU_ProfilZeilenTabCtrl : public T_ALU_PreisCtrl {
public:
    using T_ALU_PreisCtrl::T_ALU_PreisCtrl;
    void DispatchCommand(int id, bool& handled, bool) override {
        handled = false;
        if (!m_uc || !m_view) return;
        switch (id) {
        case 50042:
        case 1202: ZeileBearbeiten(); handled = true; break;
        case 1209: ZeilenUebernehmen(); handled = true; break;
        case 50043:
        case 1212: ProfilSpeichernUnter(); handled = id == 50043; break;
        default: handled = Befehl(id); break;
        }
    }
    bool SaveData() override { return m_uc && m_view; }

protected:
    virtual void ZeileBearbeiten() = 0;
    virtual void ZeilenUebernehmen() = 0;
    // A command of the tab's own besides those; true when it was handled.
    virtual bool Befehl(int) { return false; }
    void ProfilSpeichernUnter() {
        T_LStringW neu;
        if (auto dialog = ALU_ProfilDialoge::Dialog(ALU_ProfilDialoge::Art::SpeichernUnter))
            dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profil_Speichern_Unter"), m_pac, neu);
    }
};

// The controller of a tab's take-over dialog: the selected rows go into the group and variant the
// dialog holds, all in one transaction; a refusal leaves the target as it was and is shown.
using T_ALU_ZeilenUebernahme = bool (T_Pac_Model_ALU_ProfAllg::*)(const std::vector<T_ID>&, const T_ID&, const T_ID&);
template <class V, T_ALU_ZeilenUebernahme Uebernimm, const T_ID& (V::*Ziel)() const>
class T_ALU_ZeilenUebernahmeCtrl : public T_ALU_PreisCtrl {
public:
    T_ALU_ZeilenUebernahmeCtrl(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* m, V* v, T_Pac_Basis* pac, const T_ListItemList& rows)
        : T_ALU_PreisCtrl(uc, m, v, pac), m_dlg(v), m_rows(rows) {}
    bool SaveData() override {
        if (!m_uc || !m_view) return false;
        std::vector<T_ID> ids;
        for (const T_ListItem& r : m_rows) ids.push_back(r.data.id);
        if ((m_modell->*Uebernimm)(ids, (m_dlg->*Ziel)(), m_dlg->GibVariantenID())) return true;
        m_modell->ShowErrors();
        return false;
    }

protected:
    static bool Hinweis(const wchar_t* key, const wchar_t* caption) {
        T_MessageBox(key, caption, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        return false;
    }
    V* m_dlg;
    const T_ListItemList& m_rows;
};
