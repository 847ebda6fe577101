#pragma once
#include "platform/business/common/ElementDialog.h"
#include "platform/framework/Component.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A list of a page over the rows of a child part: a column table and a row dialog give new,
// edit, duplicate, delete, move up and down, the double click, the context menu and the
// generic list commands (50040-50043). The selection follows its row's key through every
// refill; everything is refused without the module's exclusive edit access.
template <class R> class T_ALU_ChildList {
public:
    struct Column {
        const wchar_t* caption;  // text key
        std::function<T_LStringW(const R&)> text;
        int width = 120;
    };
    // The list's own command ids; 0: the list has no such command.
    struct Commands {
        int neu = 0, bearbeiten = 0, duplizieren = 0, loeschen = 0, hoch = 0, runter = 0;
    };
    // The row dialog on an element (a new one or the selected row); true when confirmed (the
    // dialog has committed its draft then).
    using RowDialog = std::function<bool(T_ALU_Element<R>&)>;

    T_ALU_ChildList(T_View_Basis& view, int listId, std::function<T_ChildPart<R>*()> part, std::vector<Column> columns,
                    Commands commands, RowDialog dialog, const wchar_t* deleteQuestion = nullptr)
        : m_view(view), m_listId(listId), m_part(std::move(part)), m_columns(std::move(columns)), m_cmd(commands),
          m_dialog(std::move(dialog)), m_frage(deleteQuestion) {}

    T_ListView* List() const { return m_view.template Get<T_ListView>(m_listId); }

    // The columns, the context menu and the double click (once the panel is loaded).
    void Create() {
        T_ListView* l = List();
        if (!l) return;
        std::vector<T_ListView::Column> cols;
        for (const Column& c : m_columns) cols.push_back({TGetResource().GetText(c.caption), c.width});
        l->SetColumns(std::move(cols));
        auto menu = std::make_unique<T_PopupMenu>();
        for (int id : {m_cmd.neu, m_cmd.bearbeiten, m_cmd.duplizieren, m_cmd.loeschen, m_cmd.hoch, m_cmd.runter})
            if (id) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
        l->SetContextMenu(std::move(menu));
        m_view.Listen(l, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            if (m_cmd.bearbeiten) DispatchCommand(m_cmd.bearbeiten);
        });
    }

    // The rows of the part; the selected row stays selected by its key (select: that key instead).
    void Fill(const T_ID& select = T_ID()) {
        T_ListView* l = List();
        T_ChildPart<R>* part = m_part();
        if (!l) return;
        T_ID key = select.IsValid() ? select : SelectedKey();
        T_ListItemList rows;
        for (int i = 0; part && i < part->Count(); ++i) {
            std::vector<T_LStringW> texts;
            for (const Column& c : m_columns) texts.push_back(c.text(*part->At(i)));
            T_ListItem row(std::move(texts));
            row.data.id = part->At(i)->GetID();
            row.data.value = i;
            rows.push_back(std::move(row));
        }
        l->SetRows(std::move(rows));
        int at = key.IsValid() ? l->FindRowById(key) : -1;
        l->SetSelection(at >= 0 ? std::vector<int>{at} : std::vector<int>{});
    }

    T_ID SelectedKey() const {
        T_ListView* l = List();
        const int row = l ? l->GetFirstSelected() : -1;
        return row >= 0 ? l->GetRow(row).data.id : T_ID();
    }
    // The selected row's place in the part; -1 for none.
    int SelectedIndex() const {
        T_ChildPart<R>* part = m_part();
        return part ? part->IndexOf(SelectedKey()) : -1;
    }

    // The selected row's place when exactly one row is selected, else -1: delete takes every
    // selected row, the other commands act on one, so a multi-select list offers them for one.
    int EinzelIndex() const {
        T_ListView* l = List();
        return l && l->GetSelection().size() == 1 ? SelectedIndex() : -1;
    }

    // Whether a command of the list may run now; false for ids that are not the list's.
    bool IsEnabled(int id) const {
        T_ChildPart<R>* part = m_part();
        const int own = Own(id);
        if (!own || !part || !Exclusive() || !List()) return false;
        const int i = SelectedIndex();
        if (own == m_cmd.neu) return m_dialog != nullptr;
        const bool einzeln = EinzelIndex() >= 0;
        if (own == m_cmd.bearbeiten) return m_dialog && einzeln;
        if (own == m_cmd.duplizieren) return einzeln;
        // The part's fixed head (a base row) is neither deleted nor moved, nor does a row move
        // into it.
        const bool beweglich = i >= 0 && !part->IsFixed(i);
        if (own == m_cmd.loeschen) return beweglich;
        if (own == m_cmd.hoch) return einzeln && beweglich && !part->IsFixed(i - 1) && i > 0;
        if (own == m_cmd.runter) return einzeln && beweglich && i + 1 < part->Count();
        return false;
    }
    // For the view's UpdateCommand: answers the list's commands and the generic ids.
    void UpdateCommand(int id, bool& handled, bool& enabled) const {
        if (!Own(id)) return;
        handled = true;
        enabled = IsEnabled(id);
    }
    // For the controller's DispatchCommand: runs a list command that may run now. True when
    // the id is the list's (run or refused).
    bool DispatchCommand(int id) {
        const int own = Own(id);
        if (!own) return false;
        if (!IsEnabled(id)) return true;
        if (own == m_cmd.neu) Neu();
        else if (own == m_cmd.bearbeiten) Bearbeiten();
        else if (own == m_cmd.duplizieren) Duplizieren();
        else if (own == m_cmd.loeschen) Loeschen();
        else if (own == m_cmd.hoch) Bewegen(-1);
        else if (own == m_cmd.runter) Bewegen(+1);
        return true;
    }

    // Each is refused (false) without the exclusive access or without the row it needs.
    bool Neu() {
        T_ChildPart<R>* part = m_part();
        if (!part || !m_dialog || !Exclusive()) return false;
        const T_ID vorher = SelectedKey();
        auto element = T_ALU_Element<R>::InPart(*part, -1, true, [part](const R& r) { return &part->Add(r); });
        const bool ok = m_dialog(element);
        Fill(ok && element.Key().IsValid() ? element.Key() : vorher);
        return ok;
    }
    bool Bearbeiten() {
        T_ChildPart<R>* part = m_part();
        const int i = EinzelIndex();
        if (!part || !m_dialog || !Exclusive() || i < 0) return false;
        auto element = T_ALU_Element<R>::InPart(*part, i);
        const T_ID key = element.Key();
        const bool ok = m_dialog(element);
        Fill(key);
        return ok;
    }
    bool Duplizieren() {
        T_ChildPart<R>* part = m_part();
        const int i = EinzelIndex();
        if (!part || !Exclusive() || i < 0) return false;
        const int copy = part->Duplicate(i);
        if (copy < 0) return false;
        Fill(part->At(copy)->GetID());
        return true;
    }
    // Every selected row that may go (a multi-select list takes several), last first so the
    // places of the rows still to go stay; the row that takes the first one's place is
    // selected after, else the one before it.
    bool Loeschen() {
        T_ChildPart<R>* part = m_part();
        T_ListView* l = List();
        const int i = SelectedIndex();
        if (!part || !l || !Exclusive() || i < 0) return false;
        if (m_frage &&
            T_MessageBox(m_frage, L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
            return false;
        std::vector<int> orte;
        for (int row : l->GetSelection())
            if (const int o = part->IndexOf(l->GetRow(row).data.id); o >= 0) orte.push_back(o);
        std::sort(orte.begin(), orte.end());
        const int erster = orte.empty() ? i : orte.front();
        bool weg = false;
        for (auto it = orte.rbegin(); it != orte.rend(); ++it) weg = part->Delete(*it) || weg;
        if (!weg) return false;
        const R* next = part->At(erster < part->Count() ? erster : erster - 1);
        Fill(next ? next->GetID() : T_ID());
        return true;
    }
    bool Bewegen(int delta) {
        T_ChildPart<R>* part = m_part();
        const int i = EinzelIndex();
        if (!part || !Exclusive() || i < 0) return false;
        const T_ID key = SelectedKey();
        if (!part->Move(i, delta)) return false;
        Fill(key);
        return true;
    }

private:
    static bool Exclusive() { return T_TSTUserSettings::GetUserSettings().GetPacAccess() == 0; }
    // The list's own id for id (a generic one stands for its own); 0: not the list's.
    int Own(int id) const {
        switch (id) {
        case 50041: return m_cmd.neu;
        case 50042: return m_cmd.bearbeiten;
        case 50043: return m_cmd.duplizieren;
        case 50040: return m_cmd.loeschen;
        default: break;
        }
        for (int own : {m_cmd.neu, m_cmd.bearbeiten, m_cmd.duplizieren, m_cmd.loeschen, m_cmd.hoch, m_cmd.runter})
            if (own && own == id) return own;
        return 0;
    }
    T_View_Basis& m_view;
    int m_listId;
    std::function<T_ChildPart<R>*()> m_part;
    std::vector<Column> m_columns;
    Commands m_cmd;
    RowDialog m_dialog;
    const wchar_t* m_frage;
};
