#pragma once
#include "platform/kit/Agent.h"
#include "platform/kit/HilfsBilder.h"
#include "platform/kit/InhaltListe.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <functional>

// A modal list of the records of one model with the push buttons new, edit and delete (a
// catalogue of system elements): the rows come from the model, a row dialog creates or edits one
// record, and the list is filled again after it, the written record's row selected.
template <class M> struct T_ALU_ListDialogArt {
    struct Spalte {
        const wchar_t* key;
        int breite;
    };
    const wchar_t* panel;   // push buttons 1 edit, 2 delete, 3 new, list 4
    const wchar_t* layout;  // the list layout's key in the user settings
    std::vector<Spalte> spalten;
    std::function<T_LStringW(M&)> titel;  // caption key of the dialog frame
    std::function<void(M&, T_ListItemList&)> zeilen;
    // Runs the row dialog on the record (null: a new one); true when it wrote, written its key.
    std::function<bool(T_Pac_Basis*, M&, const T_ID&, T_ID& written)> bearbeiten;
    // Deletes the records after asking; true when it did.
    std::function<bool(M&, const T_Kid_Array&)> loeschen;
    // Creates a record, where not the row dialog on a null key.
    std::function<bool(T_Pac_Basis*, M&, T_ID& written)> anlegen = {};
    // The pictures the rows name by index (16 x 16, loaded in this order); none when empty.
    std::vector<const wchar_t*> bilder = {};
};

template <class M> class T_ALU_ListDialogView : public T_ALU_ViewBasis {
public:
    enum { ID_BEARBEITEN = 1, ID_LOESCHEN = 2, ID_NEU = 3, ID_LISTE = 4 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_BERICHT = 50450 };
    T_ALU_ListDialogView(T_Pac_Basis* pac, M* m, T_WidgetContainer* base, const T_ALU_ListDialogArt<M>& art)
        : T_ALU_ViewBasis(pac, m, base), m_modell(m), m_art(art) {}
    bool Create() override {
        if (!m_base || !LoadPanel(m_art.panel) || !T_ALU_ViewBasis::Create()) return false;
        m_liste = Get<T_ListView>(ID_LISTE);
        if (!m_liste) return false;
        // A picture list that cannot be made leaves the rows without pictures.
        if (!m_art.bilder.empty()) ALU_ListenBilder(m_liste, m_art.bilder);
        std::vector<T_ListView::Column> cols;
        for (const auto& s : m_art.spalten) cols.push_back({TGetResource().GetText(s.key), s.breite});
        m_liste->SetColumns(cols);
        if (m_art.titel) m_base->SetText(TGetResource().GetText(m_art.titel(*m_modell)));
        return true;
    }
    void RegisterEvents() override {
        auto knopf = [this](int id, void (T_ALU_ListDialogView::*f)()) {
            Listen(id, EVT_NOTIFY, EVC_BUTTON, [this, f](T_Event& e) {
                e.SetProcessed();
                (this->*f)();
            });
        };
        knopf(ID_NEU, &T_ALU_ListDialogView::Neu);
        knopf(ID_BEARBEITEN, &T_ALU_ListDialogView::Bearbeiten);
        knopf(ID_LOESCHEN, &T_ALU_ListDialogView::Loeschen);
        Listen(m_liste, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            Bearbeiten();
        });
    }
    // The buttons' commands and the report; the report is reached only from here.
    void CreateMenuAndToolBar() override {
        if (!m_liste) return;
        auto menu = std::make_unique<T_PopupMenu>();
        for (int command : {CMD_NEU, CMD_BEARBEITEN, CMD_LOESCHEN}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, command);
        menu->AppendSeparator();
        T_TSTCommandFactory::AddCommandToPopupmenu(*menu, CMD_BERICHT);
        m_liste->SetContextMenu(std::move(menu));
    }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        handled = enabled = false;
        const size_t n = m_liste ? m_liste->GetSelection().size() : 0;
        switch (id) {
        case CMD_NEU: case CMD_BERICHT: handled = enabled = true; break;
        case CMD_LOESCHEN: handled = true; enabled = n >= 1; break;
        case CMD_BEARBEITEN: handled = true; enabled = n == 1; break;
        default: break;
        }
    }
    bool ContentToReport() const { return m_art.titel && ALU_ListenBericht(m_liste, m_art.titel(*m_modell).c_str()); }
    void SetPacWidgetAccessState(int) override {}
    void Refresh() override { ListeFuellen(true); }
    void UpdateModelData() override {}
    void SetFocusOnPacWidget() override { m_liste->SetFocus(); }
    void LoadUserData() override { LoadListLayout(m_art.layout, *m_liste); }
    void SaveUserData() override { SaveListLayout(m_art.layout, *m_liste); }

    void ListeFuellen(bool ersteWaehlen) {
        T_ListItemList rows;
        if (m_art.zeilen) m_art.zeilen(*m_modell, rows);
        m_liste->SetRows(std::move(rows));
        if (ersteWaehlen && m_liste->GetRowCount() > 0) m_liste->SetSelection({0});
    }
    T_ID GibErsteSelektID() const {
        auto sel = m_liste->GetSelection();
        return sel.empty() ? T_ID() : m_liste->GetRow(sel.front()).data.GetKIDData();
    }
    T_Kid_Array GibSelektIDs() const {
        T_Kid_Array ids;
        for (int r : m_liste->GetSelection()) ids.push_back(m_liste->GetRow(r).data.GetKIDData());
        return ids;
    }
    bool SetzeSelektItem(const T_ID& id) {
        for (int r = 0; r < m_liste->GetRowCount(); ++r)
            if (m_liste->GetRow(r).data.GetKIDData() == id) {
                m_liste->SetSelection({r});
                return true;
            }
        return false;
    }
    T_ListView* GetListe() const { return m_liste; }

    void Neu() {
        if (!m_art.anlegen) return Schreiben(T_ID());
        T_ID geschrieben;
        if (!m_art.anlegen(m_pac, *m_modell, geschrieben)) return;
        ListeFuellen(false);
        SetzeSelektItem(geschrieben);
    }
    void Bearbeiten() {
        if (m_liste->GetSelection().size() == 1) Schreiben(GibErsteSelektID());
    }
    void Loeschen() {
        const T_Kid_Array ids = GibSelektIDs();
        if (ids.empty() || !m_art.loeschen || !m_art.loeschen(*m_modell, ids)) return;
        ListeFuellen(true);
    }

private:
    void Schreiben(const T_ID& id) {
        T_ID geschrieben;
        if (!m_art.bearbeiten || !m_art.bearbeiten(m_pac, *m_modell, id, geschrieben)) return;
        ListeFuellen(false);
        SetzeSelektItem(geschrieben);
    }
    M* m_modell;
    const T_ALU_ListDialogArt<M>& m_art;
    T_ListView* m_liste = nullptr;
};

// The list's commands, from the context menu and the tool bar's generic ids.
template <class M, class Uc> class T_ALU_ListDialogCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    using View = T_ALU_ListDialogView<M>;
    T_ALU_ListDialogCtrl(Uc* uc, M* model, View* view, T_Pac_Basis* pac) : T_ALU_Ctrl<M, Uc>(uc, model, view, pac), m_sicht(view) {}
    void DispatchCommand(int id, bool& handled, bool flag) override {
        handled = !this->IsInValid();
        if (!handled) return;
        switch (id) {
        case View::CMD_NEU: m_sicht->Neu(); break;
        case View::CMD_LOESCHEN: m_sicht->Loeschen(); break;
        case View::CMD_BEARBEITEN: m_sicht->Bearbeiten(); break;
        case View::CMD_BERICHT: m_sicht->ContentToReport(); break;
        default: T_ALU_Ctrl<M, Uc>::DispatchCommand(id, handled, flag);
        }
    }

protected:
    T_ALU_GenericIds GenericIds() const override { return {View::CMD_NEU, View::CMD_LOESCHEN, View::CMD_BEARBEITEN, 0}; }

private:
    View* m_sicht;
};

template <class Uc, class M> class T_ALU_ListDialog
    : public T_ALU_Agent<Uc, T_ALU_ListDialogView<M>, T_ALU_ListDialogCtrl<M, Uc>, ALU_Agent::StopLeer | ALU_Agent::Menue, T_Pac_Basis, M> {
    using Base = T_ALU_Agent<Uc, T_ALU_ListDialogView<M>, T_ALU_ListDialogCtrl<M, Uc>, ALU_Agent::StopLeer | ALU_Agent::Menue, T_Pac_Basis, M>;

public:
    using Base::Base;
    ~T_ALU_ListDialog() override { this->InstallViewAndCtrl(nullptr, nullptr); }
    M& Modell() { return m_modell; }

protected:
    // The dialog owns its model.
    bool Installiere(IWorkSpace* ws, const T_ALU_ListDialogArt<M>& art) {
        m_modell.SetWorkSpace(ws);
        return this->InstalliereAuf(Base::UseCase(), &m_modell, art);
    }
    M m_modell{nullptr};
};
