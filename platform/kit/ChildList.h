#pragma once
#include "platform/business/common/ElementDialog.h"
#include "platform/framework/Component.h"
#include "platform/kit/LoeschFrage.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

// What a child list needs of its rows: a child part's (T_ALU_PartRows) or a plain list's held
// in a row (T_ALU_VectorRows, a variant's compound components).
template <class R> class T_ALU_ListRows {
public:
    virtual ~T_ALU_ListRows() = default;
    virtual int Count() const = 0;
    virtual const R* At(int i) const = 0;
    // Rows read afresh at every fill read here; the others have nothing to do.
    virtual void Reload() {}
    int IndexOf(const T_ID& key) const {
        for (int i = 0; i < Count(); ++i)
            if (key.IsValid() && At(i)->GetID() == key) return i;
        return -1;
    }
    // The leading rows that never move and are never deleted.
    virtual bool IsFixed(int) const { return false; }
    // A copy of the row with new keys; its place, -1 for none.
    virtual int Duplicate(int i) = 0;
    // Not a row of the fixed head.
    virtual bool Delete(int i) = 0;
    virtual bool Move(int i, int delta) = 0;
    // Takes a prepared row out whatever the fixed head (the user gave it up).
    virtual bool Remove(int i) = 0;
    // The element at i; -1: a new one, added when the dialog commits it.
    virtual T_ALU_Element<R> Element(int i, bool isNew) = 0;
};

template <class R> class T_ALU_PartRows : public T_ALU_ListRows<R> {
public:
    void Bind(T_ChildPart<R>* part) { m_part = part; }
    int Count() const override { return m_part->Count(); }
    const R* At(int i) const override { return m_part->At(i); }
    bool IsFixed(int i) const override { return m_part->IsFixed(i); }
    int Duplicate(int i) override { return m_part->Duplicate(i); }
    bool Delete(int i) override { return m_part->Delete(i); }
    bool Move(int i, int delta) override { return m_part->Move(i, delta); }
    bool Remove(int i) override { return m_part->Remove(i); }
    T_ALU_Element<R> Element(int i, bool isNew) override {
        T_ChildPart<R>* part = m_part;
        if (i < 0) return T_ALU_Element<R>::InPart(*part, -1, true, [part](const R& r) { return &part->Add(r); });
        return T_ALU_Element<R>::InPart(*part, i, isNew);
    }

private:
    T_ChildPart<R>* m_part = nullptr;
};

// Rows of a plain list (rows with keys): a copy goes to the end, a move swaps two neighbours.
template <class R, class L = std::vector<R>> class T_ALU_VectorRows : public T_ALU_ListRows<R> {
public:
    void Bind(L* list) { m_list = list; }
    int Count() const override { return static_cast<int>(m_list->size()); }
    const R* At(int i) const override { return i >= 0 && i < Count() ? &(*m_list)[static_cast<size_t>(i)] : nullptr; }
    int Duplicate(int i) override {
        if (!At(i)) return -1;
        R copy = (*m_list)[static_cast<size_t>(i)];
        copy.SetID(T_KidFactory::GetNewKid());
        m_list->push_back(std::move(copy));
        return Count() - 1;
    }
    bool Delete(int i) override { return Remove(i); }
    bool Move(int i, int delta) override {
        if (!At(i) || !At(i + delta)) return false;
        std::swap((*m_list)[static_cast<size_t>(i)], (*m_list)[static_cast<size_t>(i + delta)]);
        return true;
    }
    bool Remove(int i) override {
        if (!At(i)) return false;
        m_list->erase(m_list->begin() + i);
        return true;
    }
    T_ALU_Element<R> Element(int i, bool isNew) override { return T_ALU_Element<R>::template InList<L>(*m_list, isNew ? -1 : i); }

private:
    L* m_list = nullptr;
};

// Stored records a model reads for the list (its dialogs write them themselves): read again at
// every fill and kept in between, so asking whether a command may run reads nothing. Deleting
// goes through the model; there is no copy and no move.
template <class R> class T_ALU_ReadRows : public T_ALU_ListRows<R> {
public:
    T_ALU_ReadRows(std::function<std::vector<R>()> read, std::function<bool(const R&)> remove)
        : m_read(std::move(read)), m_remove(std::move(remove)) {}
    void Reload() override { m_rows = m_read ? m_read() : std::vector<R>{}; }
    int Count() const override { return static_cast<int>(m_rows.size()); }
    const R* At(int i) const override { return i >= 0 && i < Count() ? &m_rows[static_cast<size_t>(i)] : nullptr; }
    int Duplicate(int) override { return -1; }
    bool Delete(int i) override { return At(i) && m_remove && m_remove(m_rows[static_cast<size_t>(i)]) && Remove(i); }
    bool Move(int, int) override { return false; }
    bool Remove(int i) override {
        if (!At(i)) return false;
        m_rows.erase(m_rows.begin() + i);
        return true;
    }
    T_ALU_Element<R> Element(int i, bool isNew) override { return T_ALU_Element<R>::InList(m_rows, isNew ? -1 : i); }

private:
    std::function<std::vector<R>()> m_read;
    std::function<bool(const R&)> m_remove;
    std::vector<R> m_rows;
};

// A row a model gives finished for a list: its texts, and its key as the item's data.
struct T_ALU_ListZeile {
    T_ListItem item;
    const T_ID& GetID() const { return item.data.id; }
};

// A column whose rows a model gives in the order of a sort code: code ascending, code + 1
// descending.
struct T_ALU_SortSpalte {
    int spalte;
    int code;
};

template <class R> struct T_ALU_ChildColumn {
    const wchar_t* caption;  // text key
    std::function<T_LStringW(const R&)> text;
    int width = 120;
    T_LStringW shown = {};  // the caption as it stands, where no key names it (caption null)
    bool numeric = false;   // right-aligned, sorted as a number
    bool hidden = false;
};
// The list's own command ids; 0: the list has no such command.
struct T_ALU_ChildCommands {
    int neu = 0, bearbeiten = 0, duplizieren = 0, loeschen = 0, hoch = 0, runter = 0;
    // The context menu's commands (0: a separator); empty: the list's own, in this order.
    std::vector<int> menue = {};
    // Activating and deactivating the selected rows.
    int aktivieren = 0, deaktivieren = 0;
};

enum class T_ALU_RowArt { Neu, Bearbeiten, Duplikat };

// What opens on a row: the dialog, and what a page does around it.
template <class R> struct T_ALU_RowDialogs {
    // Runs the dialog on the element; true when confirmed (the dialog has committed then).
    std::function<bool(T_ALU_Element<R>&, T_ALU_RowArt)> dialog;
    // Prepares, before the dialog, the row a new element (source -1) or a copy of the row at
    // source starts from, and gives its place (-1 refuses): duplicate then opens the dialog on
    // the copy. A prepared row the dialog did not confirm is taken out again. Without it a new
    // element is added when confirmed, and duplicate copies without a dialog.
    std::function<int(int source)> prepare;
    // After rows were deleted (a page that writes them at once).
    std::function<void()> deleted;
    // Such a page's word on what its write deletes when the rows with these keys go (false: it
    // could not be told, the reasons shown; nothing is deleted then). Where that reaches beyond
    // the rows, the deletion's question names it, and the write after asks no more.
    std::function<bool(const std::set<T_ID>&, T_ALU_LoeschUmfang&)> deleteScope;
    // After a confirmed deletion, whether or not a row went (to tell the refused ones).
    std::function<void()> deleteDone;
    // Activates (true) or deactivates the selected rows.
    std::function<void(bool aktiv)> activate;
    // After any command that changed the rows.
    std::function<void()> changed;
    // Whether the user may change the rows now; null: the module's exclusive edit access.
    std::function<bool()> access;
    // Edit opens the dialog also without the access, to show the row.
    bool editToShow = false;
};

template <class R> struct T_ALU_ChildListArt {
    int listId;
    std::function<T_ALU_ListRows<R>*()> rows;
    // Asked at every fill (columns that follow the rows), else once by Create.
    std::function<std::vector<T_ALU_ChildColumn<R>>()> columns;
    T_ALU_ChildCommands commands;
    T_ALU_RowDialogs<R> dialogs;
    const wchar_t* deleteQuestion = nullptr;
    bool columnsEachFill = false;
    // A header click on one of these asks the rows again with the column's sort code; after
    // every fill the mark stands on column 0, ascending, unless a click put it elsewhere.
    std::vector<T_ALU_SortSpalte> sortierung = {};
    // Rows without a key of their own (or whose key went) keep the selection by place, an
    // empty one takes the first row, a new row unknown before is selected after new.
    bool keepPlace = false;
    // The widths the user gave stay when the columns are set again in the same number.
    bool keepWidths = false;
    const wchar_t* deleteTitle = L"";
};

// A list of a page over the rows of a child part (or a plain list): a column table and a row
// dialog give new, edit, duplicate, delete, move up and down, the double click, the context
// menu and the generic list commands (50040-50043). The selection follows its row's key
// through every refill; everything is refused without the module's exclusive edit access.
template <class R> class T_ALU_ChildList {
public:
    using Column = T_ALU_ChildColumn<R>;
    using Commands = T_ALU_ChildCommands;
    // The row dialog on an element (a new one or the selected row); true when confirmed (the
    // dialog has committed its draft then).
    using RowDialog = std::function<bool(T_ALU_Element<R>&)>;

    T_ALU_ChildList(T_View_Basis& view, int listId, std::function<T_ChildPart<R>*()> part, std::vector<Column> columns,
                    Commands commands, RowDialog dialog, const wchar_t* deleteQuestion = nullptr)
        : m_view(view), m_listId(listId), m_cmd(std::move(commands)), m_frage(deleteQuestion) {
        // Made here only: rows that are no part's record never instantiate it.
        auto partRows = std::make_shared<T_ALU_PartRows<R>>();
        m_rowsOf = [partRows, part = std::move(part)]() -> T_ALU_ListRows<R>* {
            T_ChildPart<R>* p = part();
            partRows->Bind(p);
            return p ? partRows.get() : nullptr;
        };
        m_columnsOf = [columns = std::move(columns)] { return columns; };
        if (dialog) m_dialogs.dialog = [dialog = std::move(dialog)](T_ALU_Element<R>& e, T_ALU_RowArt) { return dialog(e); };
    }
    T_ALU_ChildList(T_View_Basis& view, T_ALU_ChildListArt<R> art)
        : m_view(view), m_listId(art.listId), m_rowsOf(std::move(art.rows)), m_columnsOf(std::move(art.columns)),
          m_cmd(std::move(art.commands)), m_dialogs(std::move(art.dialogs)), m_frage(art.deleteQuestion),
          m_columnsEachFill(art.columnsEachFill), m_sortierung(std::move(art.sortierung)), m_keepPlace(art.keepPlace),
          m_keepWidths(art.keepWidths), m_titel(art.deleteTitle) {}

    T_ALU_ChildList(const T_ALU_ChildList&) = delete;
    T_ALU_ChildList& operator=(const T_ALU_ChildList&) = delete;

    T_ListView* List() const { return m_view.template Get<T_ListView>(m_listId); }

    // The columns, the context menu and the double click (once the panel is loaded).
    void Create() {
        T_ListView* l = List();
        if (!l) return;
        SetColumns(*l);
        auto menu = std::make_unique<T_PopupMenu>();
        const std::vector<int> eigene = {m_cmd.neu, m_cmd.bearbeiten, m_cmd.duplizieren, m_cmd.loeschen, m_cmd.hoch, m_cmd.runter};
        if (m_cmd.menue.empty()) {
            for (int id : eigene)
                if (id) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
        } else {
            for (int id : m_cmd.menue)
                if (id) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
                else menu->AppendSeparator();
        }
        if (m_cmd.loeschen) menu->SetKey(m_cmd.loeschen, T_MenuItem::kDeleteKey);
        l->SetContextMenu(std::move(menu));
        m_view.Listen(l, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            if (m_cmd.bearbeiten) DispatchCommand(m_cmd.bearbeiten);
        });
        if (!m_sortierung.empty())
            m_view.Listen(l, EVT_NOTIFY, EV_SORTCHANGED, [this](T_Event& e) {
                e.SetProcessed();
                OnHeaderClick(e.column);
            });
    }
    int SortCode() const { return m_code; }

    // The rows; the selected row stays selected by its key (select: that key instead).
    void Fill(const T_ID& select = T_ID()) {
        T_ListView* l = List();
        T_ALU_ListRows<R>* rows = m_rowsOf();
        if (!l) return;
        if (rows) rows->Reload();
        if (m_columnsEachFill) SetColumns(*l);
        else if (m_columns.empty() && m_columnsOf) m_columns = m_columnsOf();
        T_ID key = select.IsValid() ? select : SelectedKey();
        const int platz = l->GetFirstSelected();
        T_ListItemList items;
        for (int i = 0; rows && i < rows->Count(); ++i) {
            std::vector<T_LStringW> texts;
            for (const Column& c : m_columns) texts.push_back(c.text(*rows->At(i)));
            T_ListItem row(std::move(texts));
            // A model's finished row keeps its data.
            if constexpr (std::is_same_v<R, T_ALU_ListZeile>) row.data = rows->At(i)->item.data;
            row.data.id = rows->At(i)->GetID();
            if constexpr (!std::is_same_v<R, T_ALU_ListZeile>) row.data.value = i;
            items.push_back(std::move(row));
        }
        l->SetRows(std::move(items));
        int at = key.IsValid() ? l->FindRowById(key) : -1;
        if (at < 0 && m_keepPlace && l->GetRowCount() > 0) at = std::clamp(platz, 0, l->GetRowCount() - 1);
        l->SetSelection(at >= 0 ? std::vector<int>{at} : std::vector<int>{});
        if (!m_sortierung.empty() && l->GetRowCount() > 0) Markiere(*l, 0, true);
    }

    T_ID SelectedKey() const {
        T_ListView* l = List();
        const int row = l ? l->GetFirstSelected() : -1;
        return row >= 0 ? l->GetRow(row).data.id : T_ID();
    }
    // The selected row's place in the rows; -1 for none.
    int SelectedIndex() const {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        const T_ID key = SelectedKey();
        if (key.IsValid() || !m_keepPlace) return rows ? rows->IndexOf(key) : -1;
        // A row without a key of its own is found by its place.
        const int at = List() ? List()->GetFirstSelected() : -1;
        return rows && rows->At(at) ? at : -1;
    }

    // The selected row's place when exactly one row is selected, else -1: delete takes every
    // selected row, the other commands act on one, so a multi-select list offers them for one.
    int EinzelIndex() const {
        T_ListView* l = List();
        return l && l->GetSelection().size() == 1 ? SelectedIndex() : -1;
    }

    // Whether a command of the list may run now; false for ids that are not the list's.
    bool IsEnabled(int id) const {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        const int own = Own(id);
        if (!own || !rows || !List()) return false;
        const bool einzeln = EinzelIndex() >= 0;
        if (own == m_cmd.bearbeiten && m_dialogs.editToShow && !Exclusive()) return m_dialogs.dialog && einzeln;
        if (!Exclusive()) return false;
        const int i = SelectedIndex();
        if (own == m_cmd.neu) return m_dialogs.dialog != nullptr;
        if (own == m_cmd.bearbeiten) return m_dialogs.dialog && einzeln;
        if (own == m_cmd.duplizieren) return einzeln && (!m_dialogs.prepare || m_dialogs.dialog);
        // The fixed head (a base row) is neither deleted nor moved, nor does a row move into it.
        const bool beweglich = i >= 0 && !rows->IsFixed(i);
        if (own == m_cmd.loeschen) return beweglich;
        if (own == m_cmd.hoch) return einzeln && beweglich && !rows->IsFixed(i - 1) && i > 0;
        if (own == m_cmd.runter) return einzeln && beweglich && i + 1 < rows->Count();
        if (own == m_cmd.aktivieren || own == m_cmd.deaktivieren) return m_dialogs.activate && i >= 0;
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
        else if (own == m_cmd.aktivieren) Aktivieren(true);
        else if (own == m_cmd.deaktivieren) Aktivieren(false);
        return true;
    }
    // The list's own id for id (a generic one stands for its own); 0: not the list's.
    int Own(int id) const {
        switch (id) {
        case 50041: return m_cmd.neu;
        case 50042: return m_cmd.bearbeiten;
        case 50043: return m_cmd.duplizieren;
        case 50040: return m_cmd.loeschen;
        default: break;
        }
        for (int own : {m_cmd.neu, m_cmd.bearbeiten, m_cmd.duplizieren, m_cmd.loeschen, m_cmd.hoch, m_cmd.runter,
                        m_cmd.aktivieren, m_cmd.deaktivieren})
            if (own && own == id) return own;
        return 0;
    }

    // Each is refused (false) without the exclusive access or without the row it needs.
    bool Neu() {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        if (!rows || !m_dialogs.dialog || !Exclusive()) return false;
        const T_ID vorher = SelectedKey();
        if (m_dialogs.prepare) return Vorbereitet(-1, T_ALU_RowArt::Neu, vorher);
        std::vector<T_ID> bekannt;
        for (int i = 0; i < rows->Count(); ++i) bekannt.push_back(rows->At(i)->GetID());
        auto element = rows->Element(-1, true);
        const bool ok = m_dialogs.dialog(element, T_ALU_RowArt::Neu);
        if (!ok) {
            Fill(vorher);
            return false;
        }
        NeuenEintragSelektieren(element.Key(), bekannt, vorher);
        Geaendert();
        return true;
    }
    // Refills the list with the new entry selected, wherever the list's order puts it. A dialog
    // that writes the row itself leaves the element without a key: the new row is the last one
    // not among those known before; without one the row selected before stays.
    void NeuenEintragSelektieren(T_ID neu, const std::vector<T_ID>& bekannt, const T_ID& vorher) {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        if (rows && !neu.IsValid() && m_keepPlace) {
            rows->Reload();
            for (int i = rows->Count() - 1; i >= 0 && !neu.IsValid(); --i)
                if (std::find(bekannt.begin(), bekannt.end(), rows->At(i)->GetID()) == bekannt.end()) neu = rows->At(i)->GetID();
        }
        Fill(neu.IsValid() ? neu : vorher);
    }
    bool Bearbeiten() {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        const int i = EinzelIndex();
        if (!rows || !m_dialogs.dialog || (!Exclusive() && !m_dialogs.editToShow) || i < 0) return false;
        auto element = rows->Element(i, false);
        const T_ID key = element.Key();
        const bool ok = m_dialogs.dialog(element, T_ALU_RowArt::Bearbeiten);
        Fill(key);
        if (ok) Geaendert();
        return ok;
    }
    bool Duplizieren() {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        const int i = EinzelIndex();
        if (!rows || !Exclusive() || i < 0) return false;
        if (m_dialogs.prepare) return m_dialogs.dialog && Vorbereitet(i, T_ALU_RowArt::Duplikat, SelectedKey());
        const int copy = rows->Duplicate(i);
        if (copy < 0) return false;
        Fill(rows->At(copy)->GetID());
        Geaendert();
        return true;
    }
    // Every selected row that may go (a multi-select list takes several), last first so the
    // places of the rows still to go stay; the row that takes the first one's place is
    // selected after, else the one before it (never a row of the fixed head).
    bool Loeschen() {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        T_ListView* l = List();
        const int i = SelectedIndex();
        if (!rows || !l || !Exclusive() || i < 0 || rows->IsFixed(i)) return false;
        if (m_frage && !Frage(*rows, *l)) return false;
        std::vector<int> orte;
        for (int row : l->GetSelection())
            if (const int o = rows->IndexOf(l->GetRow(row).data.id); o >= 0) orte.push_back(o);
        std::sort(orte.begin(), orte.end());
        const int erster = orte.empty() ? i : orte.front();
        bool weg = false;
        for (auto it = orte.rbegin(); it != orte.rend(); ++it) weg = (!rows->IsFixed(*it) && rows->Delete(*it)) || weg;
        if (!weg) {
            if (m_dialogs.deleteDone) m_dialogs.deleteDone();
            return false;
        }
        const int next = erster < rows->Count() ? erster : erster - 1;
        const R* r = rows->IsFixed(next) ? nullptr : rows->At(next);
        Fill(r ? r->GetID() : T_ID());
        if (m_dialogs.deleted) m_dialogs.deleted();
        if (m_dialogs.deleteDone) m_dialogs.deleteDone();
        Geaendert();
        return true;
    }
    // The deletion's question; with what the page's write of it deletes, where it tells that.
    bool Frage(const T_ALU_ListRows<R>& rows, const T_ListView& l) const {
        T_ALU_LoeschUmfang umfang;
        if (m_dialogs.deleteScope) {
            std::set<T_ID> keys;
            for (int row : l.GetSelection()) {
                const T_ID key = l.GetRow(row).data.id;
                if (const int o = rows.IndexOf(key); o >= 0 && !rows.IsFixed(o)) keys.insert(key);
            }
            if (!m_dialogs.deleteScope(keys, umfang)) return false;
        }
        return ALU_FrageZeilenLoeschen(m_frage, m_titel, umfang);
    }
    // The rows keep their places: the selection stays as it is.
    bool Aktivieren(bool aktiv) {
        if (!m_dialogs.activate || !Exclusive() || SelectedIndex() < 0) return false;
        m_dialogs.activate(aktiv);
        Geaendert();
        return true;
    }
    bool Bewegen(int delta) {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        const int i = EinzelIndex();
        if (!rows || !Exclusive() || i < 0) return false;
        const T_ID key = SelectedKey();
        if (!rows->Move(i, delta)) return false;
        Fill(key);
        Geaendert();
        return true;
    }

private:
    bool Exclusive() const {
        return m_dialogs.access ? m_dialogs.access() : T_TSTUserSettings::GetUserSettings().GetPacAccess() == 0;
    }
    void Geaendert() {
        if (m_dialogs.changed) m_dialogs.changed();
    }
    void SetColumns(T_ListView& l) {
        m_columns = m_columnsOf ? m_columnsOf() : std::vector<Column>{};
        std::vector<T_ListView::Column> cols, jetzt = l.GetColumns();
        for (const Column& c : m_columns)
            cols.push_back({c.caption ? TGetResource().GetText(c.caption) : c.shown, c.width, c.numeric, c.hidden});
        if (m_keepWidths && jetzt.size() == cols.size()) {
            bool anders = false;
            for (size_t i = 0; i < jetzt.size(); ++i) {
                anders = anders || jetzt[i].hidden != cols[i].hidden;
                jetzt[i].hidden = cols[i].hidden;
            }
            if (anders) l.SetColumns(std::move(jetzt));
            return;
        }
        l.SetColumns(std::move(cols));
    }
    void Markiere(T_ListView& l, int spalte, bool aufsteigend) {
        m_markSpalte = spalte;
        m_markAufsteigend = aufsteigend;
        l.SetSortMark(spalte, aufsteigend);
    }
    // The widget has sorted its rows and moved its mark; the model's order and mark win, the
    // selected row stays selected.
    void OnHeaderClick(int spalte) {
        T_ListView* l = List();
        if (!l) return;
        const int vorherSpalte = m_markSpalte;
        const bool vorherAufsteigend = m_markAufsteigend;
        const bool warAufsteigend = vorherSpalte == spalte && vorherAufsteigend;
        auto s = std::find_if(m_sortierung.begin(), m_sortierung.end(), [spalte](const T_ALU_SortSpalte& x) { return x.spalte == spalte; });
        if (s != m_sortierung.end()) m_code = warAufsteigend ? s->code + 1 : s->code;
        Fill();
        if (l->GetRowCount() == 0) return;
        if (s != m_sortierung.end()) Markiere(*l, spalte, !warAufsteigend);
        else Markiere(*l, vorherSpalte, vorherAufsteigend);
    }
    // The dialog on a row prepared for it; the row goes again unless the dialog confirms it.
    bool Vorbereitet(int source, T_ALU_RowArt art, const T_ID& vorher) {
        T_ALU_ListRows<R>* rows = m_rowsOf();
        const int at = m_dialogs.prepare(source);
        if (!rows || !rows->At(at)) return false;
        auto element = rows->Element(at, true);
        const T_ID key = element.Key();
        const bool ok = m_dialogs.dialog(element, art);
        // Found by its key: a reload under the dialog may have dropped it or moved the others.
        T_ALU_ListRows<R>* nach = ok ? nullptr : m_rowsOf();
        if (nach && nach->IndexOf(key) >= 0) nach->Remove(nach->IndexOf(key));
        Fill(ok ? element.Key() : vorher);
        if (ok) Geaendert();
        return ok;
    }

    T_View_Basis& m_view;
    int m_listId;
    std::function<T_ALU_ListRows<R>*()> m_rowsOf;
    std::function<std::vector<Column>()> m_columnsOf;
    std::vector<Column> m_columns;
    Commands m_cmd;
    T_ALU_RowDialogs<R> m_dialogs;
    const wchar_t* m_frage;
    bool m_columnsEachFill = false;
    std::vector<T_ALU_SortSpalte> m_sortierung;
    bool m_keepPlace = false;
    bool m_keepWidths = false;
    const wchar_t* m_titel = L"";
    int m_code = 0;
    int m_markSpalte = 0;
    bool m_markAufsteigend = true;
};
