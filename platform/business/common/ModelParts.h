#pragma once
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include "platform/data/RecordStore.h"
#include "platform/runtime/Id.h"
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

// A model declares its data once as parts: the root record, records of one row per root, and
// child collections (rows of an owner, in an order, with a current row). Loading, snapshot and
// restore, clearing, the change state and writing in one transaction follow from the parts;
// deletion and copies follow the owner fields of the table declarations.

// Runs work inside one transaction of ws: commit when it succeeds, roll back when it fails.
bool ALU_InTransaction(IWorkSpace& ws, T_Error& err, const std::function<bool(IWorkSpace&, T_Error&)>& work);
// Deletes a row with every row it owns (owner fields, further down too) in the caller's
// transaction; reference fields elsewhere that name a deleted row are cleared.
// "TDI32_RECORD_NOT_FOUND" when the row does not exist.
bool ALU_DeleteWithOwned(IWorkSpace& ws, const T_TableDef& def, const T_ID& id, T_Error& err);
// The same for rows already collected (a row and what it owns). bleibt: the owner whose list a
// save writes, which stays as the save writes it: it never goes with the rows, nor are its texts
// made again from what remains.
bool ALU_DeleteCollected(IWorkSpace& ws, const T_RecordList& rows, T_Error& err, const T_ID& bleibt = T_ID());

// Rows of one table that a delete concerns, beyond the records deleted.
struct T_ALU_Verwendung {
    const T_TableDef* tabelle;
    int anzahl;
    // The short names of the records the rows are or belong to, each once, by key.
    std::vector<T_LStringW> namen;
};
// What a delete of records does beyond them, by table in declaration order, each row counted
// once: mit, the rows that go with them (what they own, further down too, the rows bound to a
// deleted row and their translated texts); verweise, the rows that stay and lose their reference
// to a deleted row (the delete clears those fields).
struct T_ALU_LoeschUmfang {
    std::vector<T_ALU_Verwendung> mit;
    std::vector<T_ALU_Verwendung> verweise;
    // The delete reaches beyond what the records own: rows bound to them or going with them,
    // rows that lose their reference, rows they own that another record staying keeps (its
    // first owner: a frame system's row permitting a deleted sash variant).
    bool weiter = false;
    // The rows that stay and hold a record that would go (ALU_RegisterHaelt), and why: the delete
    // is refused, nothing goes.
    std::vector<T_ALU_Verwendung> haelt;
    std::vector<T_LStringW> gruende;
};
// That of the rows of def with these keys.
bool ALU_LoeschUmfang(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_ID>& ids, T_ALU_LoeschUmfang& out, T_Error& err);
// The same for keys of several tables (what a save deletes: the rows gone from its lists; bleibt
// as for ALU_DeleteCollected).
using T_ALU_Zeilen = std::vector<std::pair<const T_TableDef*, std::vector<T_ID>>>;
bool ALU_LoeschUmfang(IWorkSpace& ws, const T_ALU_Zeilen& records, T_ALU_LoeschUmfang& out, T_Error& err, const T_ID& bleibt = T_ID());
// The same for keys of the table that holds the first of them (keys are unique over the tables).
bool ALU_LoeschUmfang(IWorkSpace& ws, const std::vector<T_ID>& ids, T_ALU_LoeschUmfang& out, T_Error& err);
// After a delete took rows a row that stays owns, the row's texts made from those rows (a Uf
// combination's search strings) are made again from what remains: a business area registers
// one for its table, called once per such row inside the delete's transaction.
using T_ALU_Nachfuehren = std::function<bool(IWorkSpace&, const T_ID& row, T_Error&)>;
bool ALU_RegisterNachfuehren(const T_TableDef& def, T_ALU_Nachfuehren fn);
// A row that stays but would lose every row of a kind it needs goes with the delete (a Uf
// combination whose profile list a delete empties: the editor cannot keep a list without rows).
// A business area registers the test for its table; geht tells whether a row is deleted. The
// question (ALU_LoeschUmfang) and the delete take the same rows.
using T_ALU_Geht = std::function<bool(const T_TableDef&, const T_ID&)>;
using T_ALU_Mitgehen = std::function<bool(IWorkSpace&, const T_ID& row, const T_ALU_Geht& geht, bool& mit, T_Error&)>;
bool ALU_RegisterMitgehen(const T_TableDef& def, T_ALU_Mitgehen fn);
// A reference that holds the record it names (a filter's processing macro): a delete that would
// take the record from a row that stays is refused, with the text of key; the question says so
// before (T_ALU_LoeschUmfang::haelt) and asks nothing. A business area registers the field of
// its table.
bool ALU_RegisterHaelt(const T_TableDef& def, const char* field, const wchar_t* key);
// Rows that name a record other than by its key (a rebate code's seal row names its seal
// profile by short name): for a row that goes, the rows that name it and the field that does.
// The delete empties that field, and the question counts them among the rows that lose their
// reference. A business area registers one for the named table.
struct T_ALU_Nennung {
    std::unique_ptr<T_Record> row;
    int field;
};
using T_ALU_Nennungen = std::function<bool(IWorkSpace&, const T_Record& gone, std::vector<T_ALU_Nennung>& out, T_Error&)>;
bool ALU_RegisterNennungen(const T_TableDef& def, T_ALU_Nennungen fn);
// The short name of a row from its fields (value gives a field's value), empty without one.
T_LStringW ALU_ShortName(const T_TableDef& def, const std::function<const T_Value&(int)>& value);
// The name a user knows a row by among its like: its short name, else its designation, else its
// number; empty when it has none.
T_LStringW ALU_OwnName(const T_TableDef& def, const std::function<const T_Value&(int)>& value);
// One line a table, "<count> <what the rows are>: <the first names>" (the text of
// "ALU_VERWENDUNG_<table>", for a count of one "ALU_VERWENDUNG_1_<table>", the SQL table's name
// where it has none; beyond the first names
// "ALU_VERWENDUNG_WEITERE" with how many more); empty without uses.
T_LStringW ALU_VerwendungenText(const std::vector<T_ALU_Verwendung>& uses, const wchar_t* between = L"\n");

class T_ModelPart {
public:
    virtual ~T_ModelPart() = default;
    virtual const T_TableDef& Def() const = 0;
    // Reads the part of the root row; a part without stored rows is left fresh (empty).
    virtual bool Load(IWorkSpace& ws, const T_ID& root, T_Error& err) = 0;
    // Writes the part under the root in the caller's transaction; rows whose key the database
    // does not hold are inserted, the others updated where they differ from the stored row;
    // child rows gone from the list are deleted with what they own. A row as it is stored is
    // not written.
    virtual bool Store(IWorkSpace& ws, const T_ID& root, T_Error& err) = 0;
    virtual void Clear() = 0;
    // The state last read or written (for RefreshData and reject) is the current one.
    virtual void TakeSnapshot() = 0;
    virtual void Restore() = 0;
    virtual bool IsChanged() const = 0;
    // Drops every key, so that the next Store writes the part as new rows (insert, save as).
    virtual void ForgetKeys() = 0;
    // Adds the stored rows of the part under the root, with what they own, to out (rows there
    // already are skipped): what a deletion or a copy of the root takes along.
    virtual bool Collect(IWorkSpace& ws, const T_ID& root, T_RecordList& out, T_Error& err) const;
    // The stored rows that the next Store under the root deletes (rows the user took out of a
    // list, and those of the list with a key in auch: rows about to be taken out), by table,
    // added to out; what they own goes with them.
    virtual bool Gone(IWorkSpace& ws, const T_ID& root, const std::set<T_ID>& auch, T_ALU_Zeilen& out, T_Error& err) const;
};

namespace ALU_Parts {
// Inserts the record when its key is null or not stored yet, else updates it unless the stored
// row holds the same values; a row read (base with its key) that is gone now is refused as a
// change of another connection. With base, the row as it was read (same key): only the fields that
// differ from it are written, onto the row as stored now, and rec then holds the stored row;
// a field another connection changed meanwhile to another value refuses the write
// ("ALU_MSG_DATENSATZ_GEAENDERT", naming the record). Without base the whole row is written.
bool Upsert(IWorkSpace& ws, T_Record& rec, T_Error& err, const T_Record* base = nullptr);
// The same for a row known to be stored as stored (which is changed).
bool WriteOver(IWorkSpace& ws, T_Record& rec, const T_Record* base, T_Record& stored, T_Error& err);
// Writes only the fields listed of rec onto its row as stored (what others changed in the row
// stays); nothing when they hold the same values. "TDI32_RECORD_NOT_FOUND" when the row is gone.
// With base (the row as read) only the listed fields that differ from it, refused as Upsert is.
// written: the row as it is stored afterwards.
bool WriteFields(IWorkSpace& ws, const T_Record& rec, const std::vector<int>& fields, T_Error& err,
                 T_Record* written = nullptr, const T_Record* base = nullptr);
// How a refusal names a record: its short name, else its designation, else its key.
T_LStringW RecordName(const T_Record& rec);
// The refusal of a part written for another root than it was read for.
bool RefuseOtherRoot(const T_TableDef& def, T_Error& err);
// Writes rows, the whole set of rows of N that owner owns through ownerField, in place in the
// caller's transaction: a stored row gone from the set is deleted with what it owns (first, so
// that a row taking its place meets nothing of it), a row keeps its key, a row as stored is not
// written, a changed one is updated, one without a stored row is inserted (one without a key
// gets one). orderField (none: std::nullopt) is written as each row's position in rows.
template <class N, class L>
bool StoreOwnedRows(IWorkSpace& ws, L& rows, std::type_identity_t<T_FieldOf<N>> ownerField,
                    std::optional<std::type_identity_t<T_FieldOf<N>>> orderField, const T_ID& owner, T_Error& err) {
    auto stored = T_RecordStore::SelectAs<N>(ws, {{ownerField, owner}}, {}, err);
    if (err.HasErrors()) return false;
    std::set<T_ID> kept;
    for (auto& r : rows) {
        // Two rows of one key (a copy that kept it) are two rows.
        if (r.GetID().IsNull() || kept.count(r.GetID())) r.SetID(T_KidFactory::GetNewKid());
        kept.insert(r.GetID());
    }
    std::map<T_ID, const N*> byKey;
    std::vector<T_ID> gone;
    for (const auto& s : stored) {
        byKey.emplace(s->GetID(), s.get());
        if (!kept.count(s->GetID())) gone.push_back(s->GetID());
    }
    if (!gone.empty()) {
        T_RecordList owned;
        if (!ALU_CollectWithOwned(ws, N::StaticDef(), gone, owned, err) || !ALU_DeleteCollected(ws, owned, err, owner)) return false;
        // The delete may have cleared references in the rows that stay: they are compared with that.
        stored = T_RecordStore::SelectAs<N>(ws, {{ownerField, owner}}, {}, err);
        if (err.HasErrors()) return false;
        byKey.clear();
        for (const auto& s : stored) byKey.emplace(s->GetID(), s.get());
    }
    int32_t i = 0;
    for (auto& r : rows) {
        r.Set(ownerField, T_Value(owner));
        if (orderField) r.Set(*orderField, T_Value(std::in_place_type<int32_t>, i));
        ++i;
        auto was = byKey.find(r.GetID());
        if (was == byKey.end()) {
            if (!T_RecordStore::Insert(ws, r, err)) return false;
        } else if (!(static_cast<const T_Record&>(r) == static_cast<const T_Record&>(*was->second))) {
            if (!T_RecordStore::Update(ws, r, err)) return false;
        }
    }
    return true;
}
// The rows of def whose field ownerField holds owner, with what they own, into out.
bool CollectOwned(IWorkSpace& ws, const T_TableDef& def, int ownerField, const T_ID& owner, T_RecordList& out, T_Error& err);
}  // namespace ALU_Parts

// A part of one record: the record as edited and as it was read (its snapshot).
template <class R> class T_RecordPart : public T_ModelPart {
public:
    const T_TableDef& Def() const override { return R::StaticDef(); }
    R& Rec() { return m_rec; }
    const R& Rec() const { return m_rec; }
    const R& Loaded() const { return m_loaded; }
    // The snapshot itself, for a write of some of its fields only.
    R& Snapshot() { return m_loaded; }
    bool IsChanged() const override { return !(m_rec == m_loaded); }

protected:
    R m_rec, m_loaded;
};

// The root record of a model: one row, found by its key. With fields, only those are written,
// onto the stored row (a dialog that edits a few fields of a record other pages edit); such a
// root is never inserted.
template <class R> class T_RootPart : public T_RecordPart<R> {
    using T_RecordPart<R>::m_rec;
    using T_RecordPart<R>::m_loaded;

public:
    using T_RecordPart<R>::Def;
    explicit T_RootPart(std::vector<T_FieldOf<R>> fields = {}) : m_fields(fields.begin(), fields.end()) {}
    bool Load(IWorkSpace& ws, const T_ID& root, T_Error& err) override {
        auto rec = root.IsValid() ? T_RecordStore::LoadAs<R>(ws, root, err) : nullptr;
        if (!rec) {
            if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        m_rec = std::move(*rec);
        return true;
    }
    // Compared with the row as it was read: only what changed since is written.
    bool Store(IWorkSpace& ws, const T_ID&, T_Error& err) override {
        if (!m_fields.empty()) return ALU_Parts::WriteFields(ws, m_rec, m_fields, err, &m_rec, &m_loaded);
        return ALU_Parts::Upsert(ws, m_rec, err, &m_loaded);
    }
    void Clear() override { m_rec = R(); }
    void TakeSnapshot() override { m_loaded = m_rec; }
    void Restore() override { m_rec = m_loaded; }
    void ForgetKeys() override { m_rec.SetID(T_ID()); }
    bool Collect(IWorkSpace& ws, const T_ID& root, T_RecordList& out, T_Error& err) const override {
        return ALU_CollectWithOwned(ws, Def(), {root}, out, err);
    }
private:
    std::vector<int> m_fields;
};

// A record of at most one row per root, linked by its owner field.
template <class R> class T_OnePart : public T_RecordPart<R> {
    using T_RecordPart<R>::m_rec;
    using T_RecordPart<R>::m_loaded;

public:
    using T_RecordPart<R>::Def;
    explicit T_OnePart(T_FieldOf<R> ownerField) : m_owner(ownerField) {}
    bool Load(IWorkSpace& ws, const T_ID& root, T_Error& err) override {
        R rec;
        rec.Set(m_owner, T_Value(root));
        if (root.IsValid()) {
            auto rows = T_RecordStore::SelectAs<R>(ws, {{m_owner, root}}, {}, err);
            if (err.HasErrors()) return false;
            if (!rows.empty()) rec = std::move(*rows.front());
        }
        m_rec = std::move(rec);
        m_for = root;
        return true;
    }
    // Read for another root: refused. Not read (reset, cleared): written only while the root has
    // no row yet, so a stored row is never doubled nor overwritten by what was not read.
    bool Store(IWorkSpace& ws, const T_ID& root, T_Error& err) override {
        if (m_for.IsValid() && m_for != root) return ALU_Parts::RefuseOtherRoot(Def(), err);
        if (m_for != root && root.IsValid()) {
            auto rows = T_RecordStore::SelectAs<R>(ws, {{m_owner, root}}, {}, err);
            if (err.HasErrors()) return false;
            if (!rows.empty() && rows.front()->GetID() != m_rec.GetID()) return ALU_Parts::RefuseOtherRoot(Def(), err);
        }
        m_rec.Set(m_owner, T_Value(root));
        if (!ALU_Parts::Upsert(ws, m_rec, err, &m_loaded)) return false;
        m_for = root;
        return true;
    }
    // A fresh record for the root (nothing read).
    void Reset(const T_ID& root) {
        m_rec = R();
        m_rec.Set(m_owner, T_Value(root));
        m_for = T_ID();
    }
    void Clear() override {
        m_rec = R();
        m_for = T_ID();
    }
    void TakeSnapshot() override {
        m_loaded = m_rec;
        m_loadedFor = m_for;
    }
    void Restore() override {
        m_rec = m_loaded;
        m_for = m_loadedFor;
    }
    void ForgetKeys() override {
        m_rec.SetID(T_ID());
        m_for = T_ID();
    }
    bool Collect(IWorkSpace& ws, const T_ID& root, T_RecordList& out, T_Error& err) const override {
        return ALU_Parts::CollectOwned(ws, Def(), m_owner, root, out, err);
    }
private:
    T_FieldOf<R> m_owner;
    // The root the record was read or written for (null: none).
    T_ID m_for, m_loadedFor;
};

// Where a dialog on a child row keeps its row: the key, never a pointer. A reload under the
// open dialog finds the row again by its key, or finds that it is gone.
struct T_RowRef {
    T_ID key;
    bool IsNull() const { return key.IsNull(); }
};

// Rows of a table nested in each row of a child collection (a variant's conditions): read,
// written, copied and compared with the row.
template <class R> struct T_NestedRows {
    std::function<bool(IWorkSpace&, R&, T_Error&)> load, store;
    // The nested rows of a row that is deleted.
    std::function<bool(IWorkSpace&, const T_ID& row, T_Error&)> drop;
    std::function<bool(IWorkSpace&, const T_ID& row, T_RecordList& out, T_Error&)> collect;
    std::function<void(R&)> forgetKeys;
    std::function<bool(const R&, const R&)> same;
};

// The nested list a row returns from its member function get (a vector of records, or a class
// derived from one); the rows' ownerField names the row, orderField (none: std::nullopt) is
// written as their position.
template <class R, class L>
T_NestedRows<R> ALU_Nested(L& (R::*get)(), const L& (R::*cget)() const,
                           std::type_identity_t<T_FieldOf<typename L::value_type>> ownerField,
                           std::optional<std::type_identity_t<T_FieldOf<typename L::value_type>>> orderField) {
    using N = typename L::value_type;
    T_NestedRows<R> n;
    n.load = [=](IWorkSpace& ws, R& row, T_Error& err) {
        std::vector<T_OrderOf<N>> order;
        if (orderField) order.push_back({*orderField});
        auto rows = T_RecordStore::SelectAs<N>(ws, {{ownerField, row.GetID()}}, order, err);
        if (err.HasErrors()) return false;
        auto& list = (row.*get)();
        list.clear();
        for (auto& r : rows) list.push_back(std::move(*r));
        return true;
    };
    // In place: a nested row keeps its key, only changed rows are written.
    n.store = [=](IWorkSpace& ws, R& row, T_Error& err) {
        return ALU_Parts::StoreOwnedRows<N>(ws, (row.*get)(), ownerField, orderField, row.GetID(), err);
    };
    n.drop = [=](IWorkSpace& ws, const T_ID& row, T_Error& err) {
        int64_t gone = 0;
        return T_RecordStore::DeleteWhereAs<N>(ws, {{ownerField, row}}, gone, err);
    };
    n.collect = [=](IWorkSpace& ws, const T_ID& row, T_RecordList& out, T_Error& err) {
        return ALU_Parts::CollectOwned(ws, N::StaticDef(), ownerField, row, out, err);
    };
    n.forgetKeys = [=](R& row) {
        for (auto& r : (row.*get)()) r.SetID(T_ID());
    };
    n.same = [=](const R& a, const R& b) { return (a.*cget)() == (b.*cget)(); };
    return n;
}

// The rows of one table a root owns, in their order, with a current row chosen by index or key.
// R is the record class or a class derived from it that carries nested rows.
template <class R> class T_ChildPart : public T_ModelPart {
public:
    // orderField std::nullopt: rows keep the order of their keys and no position is written.
    // fixedHead: that many leading rows never move and are never deleted (a base variant).
    // only: further field values that mark the part's rows among the owner's (a kind column);
    // a deletion or copy of the owner still takes every owned row.
    T_ChildPart(T_FieldOf<R> ownerField, std::optional<T_FieldOf<R>> orderField, int fixedHead = 0,
                std::vector<T_FilterOf<R>> only = {})
        : m_owner(ownerField), m_order(orderField), m_fixed(fixedHead), m_only(std::move(only)) {}
    void AddNested(T_NestedRows<R> n) { m_nested.push_back(std::move(n)); }

    const T_TableDef& Def() const override { return R::StaticDef(); }
    int Count() const { return static_cast<int>(m_rows.size()); }
    bool IsEmpty() const { return m_rows.empty(); }
    // Null outside the list.
    R* At(int i) { return i >= 0 && i < Count() ? m_rows[i].get() : nullptr; }
    const R* At(int i) const { return i >= 0 && i < Count() ? m_rows[i].get() : nullptr; }
    int IndexOf(const T_ID& key) const {
        for (int i = 0; i < Count(); ++i)
            if (key.IsValid() && m_rows[i]->GetID() == key) return i;
        return -1;
    }
    T_RowRef RefAt(int i) const { return At(i) ? T_RowRef{At(i)->GetID()} : T_RowRef{}; }
    R* Find(const T_RowRef& ref) { return At(IndexOf(ref.key)); }

    // The current row, by index or key; -1 or a key not in the list: none.
    void SetCurrent(int i) { m_current = At(i) ? At(i)->GetID() : T_ID(); }
    void SetCurrentKey(const T_ID& key) { m_current = IndexOf(key) >= 0 ? key : T_ID(); }
    int CurrentIndex() const { return IndexOf(m_current); }
    R* Current() { return At(CurrentIndex()); }

    // A new row at the end with a key of its own; it becomes the current row.
    R& Add(R row = R()) {
        row.SetID(T_KidFactory::GetNewKid());
        m_rows.push_back(std::make_unique<R>(std::move(row)));
        m_current = m_rows.back()->GetID();
        return *m_rows.back();
    }
    // A copy of the row right after it, with new keys; it becomes the current row. -1: no such row.
    int Duplicate(int i) {
        if (!At(i)) return -1;
        auto copy = std::make_unique<R>(*m_rows[i]);
        for (auto& n : m_nested) n.forgetKeys(*copy);
        copy->SetID(T_KidFactory::GetNewKid());
        m_current = copy->GetID();
        m_rows.insert(m_rows.begin() + i + 1, std::move(copy));
        return i + 1;
    }
    // The leading rows that never move and are never deleted (a base variant).
    int FixedHead() const { return m_fixed; }
    bool IsFixed(int i) const { return i >= 0 && i < m_fixed; }
    // Rows of the fixed head are not deleted.
    bool Delete(int i) {
        if (!At(i) || i < m_fixed) return false;
        if (m_rows[i]->GetID() == m_current) m_current = T_ID();
        m_rows.erase(m_rows.begin() + i);
        return true;
    }
    // Moves the row by delta places; nothing moves into or out of the fixed head.
    bool Move(int i, int delta) {
        int to = i + delta;
        if (!At(i) || !At(to) || i < m_fixed || to < m_fixed) return false;
        auto row = std::move(m_rows[i]);
        m_rows.erase(m_rows.begin() + i);
        m_rows.insert(m_rows.begin() + to, std::move(row));
        return true;
    }
    // Deletes every row (the write then deletes the stored ones).
    void RemoveAll() { m_rows.clear(); m_current = T_ID(); }
    // A row at the end as it is: its key is kept (a new one only when it has none) and the
    // current row stays.
    R& Append(R row) {
        if (row.GetID().IsNull()) row.SetID(T_KidFactory::GetNewKid());
        m_rows.push_back(std::make_unique<R>(std::move(row)));
        return *m_rows.back();
    }
    // Takes a row out whatever the fixed head: a prepared row the user gave up.
    bool Remove(int i) {
        if (!At(i)) return false;
        if (m_rows[i]->GetID() == m_current) m_current = T_ID();
        m_rows.erase(m_rows.begin() + i);
        return true;
    }

    bool Load(IWorkSpace& ws, const T_ID& root, T_Error& err) override {
        std::vector<std::unique_ptr<R>> rows;
        if (root.IsValid()) {
            std::vector<T_OrderOf<R>> order;
            if (m_order) order.push_back({*m_order});
            rows = T_RecordStore::SelectAs<R>(ws, Where(root), order, err);
            if (err.HasErrors()) return false;
            for (auto& r : rows)
                for (auto& n : m_nested)
                    if (!n.load(ws, *r, err)) return false;
        }
        m_rows = std::move(rows);
        m_for = root;
        // The current row stays current when the reload still has it.
        SetCurrentKey(m_current);
        return true;
    }
    // The list is the complete set of the root's rows only when it was read for that root: then
    // stored rows gone from it are deleted. A list not read (cleared by a refresh, new rows only)
    // takes the stored rows in first, in their order, so adding a row writes that row and keeps
    // the others; a list read for another root is refused.
    bool Store(IWorkSpace& ws, const T_ID& root, T_Error& err) override {
        if (m_for.IsValid() && m_for != root) return ALU_Parts::RefuseOtherRoot(Def(), err);
        std::vector<T_OrderOf<R>> order;
        if (m_order) order.push_back({*m_order});
        auto stored = T_RecordStore::SelectAs<R>(ws, Where(root), order, err);
        if (err.HasErrors()) return false;
        if (m_for != root) {
            std::vector<std::unique_ptr<R>> rows;
            for (auto& r : stored) {
                if (IndexOf(r->GetID()) >= 0) continue;
                auto copy = std::make_unique<R>(*r);
                for (auto& n : m_nested)
                    if (!n.load(ws, *copy, err)) return false;
                rows.push_back(std::move(copy));
            }
            for (auto& r : m_rows) rows.push_back(std::move(r));
            m_rows = std::move(rows);
            m_for = root;
        }
        std::map<T_ID, R*> keys;
        std::vector<T_ID> gone;
        for (auto& r : stored) {
            keys.emplace(r->GetID(), r.get());
            if (IndexOf(r->GetID()) >= 0) continue;
            if (!Geht(r->GetID(), root)) {
                // Another connection stored it since the list was read: it joins the list at the end.
                auto copy = std::make_unique<R>(*r);
                for (auto& n : m_nested)
                    if (!n.load(ws, *copy, err)) return false;
                m_rows.push_back(std::move(copy));
            } else {
                gone.push_back(r->GetID());
            }
        }
        if (!gone.empty()) {
            // As a delete of the rows does it: what is bound to them goes too, references to
            // them are cleared, texts made from them follow.
            T_RecordList rows;
            for (const T_ID& id : gone)
                for (auto& n : m_nested)
                    if (!n.collect(ws, id, rows, err)) return false;
            if (!ALU_CollectWithOwned(ws, Def(), gone, rows, err) || !ALU_DeleteCollected(ws, rows, err, root)) return false;
            // The rows that stay are compared with what the delete left of them.
            stored = T_RecordStore::SelectAs<R>(ws, Where(root), order, err);
            if (err.HasErrors()) return false;
            keys.clear();
            for (auto& r : stored) keys.emplace(r->GetID(), r.get());
        }
        const bool snapshotOfRoot = m_loadedFor == root;
        const R none;
        // Stored rows still in their stored order keep their order values (gaps of another
        // tool's making included); otherwise the rows are numbered by their place.
        bool keepOrder = m_order.has_value();
        for (int i = 0, previous = -1; keepOrder && i < Count(); ++i) {
            const auto* held = std::get_if<int32_t>(&m_rows[i]->Get(*m_order));
            keepOrder = !IsFixed(i) && keys.count(m_rows[i]->GetID()) && held && *held > previous;
            if (held) previous = *held;
        }
        for (int i = 0; i < Count(); ++i) {
            R& row = *m_rows[i];
            row.Set(m_owner, T_Value(root));
            for (const auto& f : m_only) row.Set(f.field, f.value);
            if (m_order && !keepOrder) row.Set(*m_order, T_Value(std::in_place_type<int32_t>, i));
            // A row as it is stored is not written again; nor are its nested rows when they are
            // as stored (compared with the database, not the snapshot: a stale snapshot must not
            // leave the database different from the list).
            auto was = keys.find(row.GetID());
            if (was == keys.end()) {
                // A row read for this root and gone now was deleted by another connection: a
                // change like any other, never undone by inserting it again.
                if (snapshotOfRoot && LoadedRow(row.GetID())) {
                    err.AddTailErrKey(L"ALU_MSG_DATENSATZ_GEAENDERT", ALU_Parts::RecordName(row));
                    return false;
                }
                if (!T_RecordStore::Insert(ws, row, err)) return false;
            } else if (!(static_cast<const T_Record&>(row) == static_cast<const T_Record&>(*was->second))) {
                // Compared with the row as read, when the snapshot is of this root.
                R stored = *was->second;
                if (!ALU_Parts::WriteOver(ws, row, m_loadedFor == root ? LoadedRow(row.GetID()) : nullptr, stored, err))
                    return false;
            }
            for (auto& n : m_nested) {
                if (was != keys.end()) {
                    if (!n.load(ws, *was->second, err)) return false;
                    if (n.same(row, *was->second)) continue;
                } else if (n.same(row, none)) {
                    continue;  // a new row without nested rows
                }
                if (!n.store(ws, row, err)) return false;
            }
        }
        return true;
    }
    // Writes the one row of that key with its nested rows, in the caller's transaction, and
    // leaves every other row, deleted or moved in the list or not, as it is stored: a dialog on
    // one row confirms that row only. A stored row keeps its stored place; a new one goes after
    // the stored rows. Refused as Store is for a list of another root.
    bool StoreRow(IWorkSpace& ws, const T_ID& root, const T_ID& key, T_Error& err) {
        if (m_for.IsValid() && m_for != root) return ALU_Parts::RefuseOtherRoot(Def(), err);
        R* row = At(IndexOf(key));
        if (!row) {
            err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        auto stored = T_RecordStore::SelectAs<R>(ws, {{m_owner, root}, {R::F_ID, key}}, {}, err);
        if (err.HasErrors()) return false;
        R copy = *row;
        copy.Set(m_owner, T_Value(root));
        for (const auto& f : m_only) copy.Set(f.field, f.value);
        const R none;
        if (stored.empty()) {
            if (m_order) {
                std::vector<T_OrderOf<R>> order{{*m_order, true}};
                auto last = T_RecordStore::SelectAs<R>(ws, Where(root), order, err);
                if (err.HasErrors()) return false;
                const int32_t* top = last.empty() ? nullptr : std::get_if<int32_t>(&last.front()->Get(*m_order));
                const int32_t next = top ? *top + 1 : 0;
                copy.Set(*m_order, T_Value(std::in_place_type<int32_t>, next));
            }
            if (!T_RecordStore::Insert(ws, copy, err)) return false;
            for (auto& n : m_nested)
                if (!n.same(copy, none) && !n.store(ws, copy, err)) return false;
        } else {
            R& was = *stored.front();
            if (m_order) copy.Set(*m_order, was.Get(*m_order));
            if (!(static_cast<const T_Record&>(copy) == static_cast<const T_Record&>(was))) {
                R asStored = was;
                if (!ALU_Parts::WriteOver(ws, copy, m_loadedFor == root ? LoadedRow(key) : nullptr, asStored, err))
                    return false;
            }
            for (auto& n : m_nested) {
                if (!n.load(ws, was, err)) return false;
                if (!n.same(copy, was) && !n.store(ws, copy, err)) return false;
            }
        }
        // The row holds what is stored now, its stored place included: the next write of the
        // whole list compares its places with that.
        *row = std::move(copy);
        return true;
    }
    // After StoreRow committed: the snapshot holds that row as the list does (a new row at the
    // end), the other rows as they were read.
    void SnapshotRow(const T_ID& key) {
        const R* row = At(IndexOf(key));
        if (!row) return;
        for (auto& l : m_loaded)
            if (l->GetID() == key) {
                *l = *row;
                return;
            }
        m_loaded.push_back(std::make_unique<R>(*row));
        if (m_loadedFor.IsNull()) m_loadedFor = m_for;
    }
    // Nothing read any more: the next write keeps the stored rows.
    void Clear() override {
        RemoveAll();
        m_for = T_ID();
    }
    void TakeSnapshot() override {
        m_loaded = CopyRows(m_rows);
        m_loadedFor = m_for;
    }
    void Restore() override {
        m_rows = CopyRows(m_loaded);
        m_for = m_loadedFor;
        SetCurrentKey(m_current);
    }
    bool IsChanged() const override {
        if (m_rows.size() != m_loaded.size()) return true;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (!(static_cast<const T_Record&>(*m_rows[i]) == static_cast<const T_Record&>(*m_loaded[i]))) return true;
            for (auto& n : m_nested)
                if (!n.same(*m_rows[i], *m_loaded[i])) return true;
        }
        return false;
    }
    void ForgetKeys() override {
        // Rows of no stored root now. New keys at once, so that the current row and open dialogs
        // keep finding their rows.
        m_for = T_ID();
        for (auto& r : m_rows) {
            bool current = r->GetID() == m_current;
            for (auto& n : m_nested) n.forgetKeys(*r);
            r->SetID(T_KidFactory::GetNewKid());
            if (current) m_current = r->GetID();
        }
    }

    bool Collect(IWorkSpace& ws, const T_ID& root, T_RecordList& out, T_Error& err) const override {
        size_t from = out.size();
        if (!ALU_Parts::CollectOwned(ws, Def(), m_owner, root, out, err)) return false;
        std::vector<T_ID> rows;
        for (size_t i = from; i < out.size(); ++i)
            if (&out[i]->Def() == &Def()) rows.push_back(out[i]->GetID());
        for (const T_ID& row : rows)
            for (auto& n : m_nested)
                if (!n.collect(ws, row, out, err)) return false;
        return true;
    }

    bool Gone(IWorkSpace& ws, const T_ID& root, const std::set<T_ID>& auch, T_ALU_Zeilen& out, T_Error& err) const override {
        // A list not read for the root deletes nothing (it takes the stored rows in, or is refused).
        if (root.IsNull() || m_for != root) return true;
        auto stored = T_RecordStore::SelectAs<R>(ws, Where(root), {}, err);
        if (err.HasErrors()) return false;
        std::vector<T_ID> keys;
        for (const auto& r : stored)
            if ((IndexOf(r->GetID()) < 0 || auch.count(r->GetID())) && Geht(r->GetID(), root)) keys.push_back(r->GetID());
        if (!keys.empty()) out.push_back({&Def(), std::move(keys)});
        return true;
    }

private:
    // Whether a stored row of the root that the list does not hold is deleted by Store: not when
    // another connection stored it after the list of the root was read.
    bool Geht(const T_ID& key, const T_ID& root) const { return !(m_loadedFor == root && !LoadedRow(key)); }
    const R* LoadedRow(const T_ID& key) const {
        for (const auto& r : m_loaded)
            if (r->GetID() == key) return r.get();
        return nullptr;
    }
    std::vector<T_FilterOf<R>> Where(const T_ID& root) const {
        std::vector<T_FilterOf<R>> where = m_only;
        where.insert(where.begin(), T_FilterOf<R>{m_owner, T_Value(root)});
        return where;
    }
    static std::vector<std::unique_ptr<R>> CopyRows(const std::vector<std::unique_ptr<R>>& from) {
        std::vector<std::unique_ptr<R>> out;
        for (auto& r : from) out.push_back(std::make_unique<R>(*r));
        return out;
    }
    T_FieldOf<R> m_owner;
    std::optional<T_FieldOf<R>> m_order;
    int m_fixed;
    std::vector<T_FilterOf<R>> m_only;
    std::vector<std::unique_ptr<R>> m_rows, m_loaded;
    std::vector<T_NestedRows<R>> m_nested;
    T_ID m_current;
    // The root whose stored rows the list (and the snapshot) was read as (null: none).
    T_ID m_for, m_loadedFor;
};

// Rows of a table that the root reaches through the rows it owns of another table (the series
// of a manufacturer's profile groups): read through the owned rows in their order, then in
// sortField order. The part edits fields of rows the root does not own: it adds and deletes
// none, writes only its fields onto each row as stored, and refuses the write with
// "TDI32_RECORD_NOT_FOUND" when a row is gone. Deletions and copies of the root take these rows
// through the owned table.
template <class R> class T_ReachedPart : public T_ModelPart {
public:
    // The owned table V: its owner field names the root; its rows are read in sortField order.
    class Via {
    public:
        template <class V> static Via Of(std::type_identity_t<T_FieldOf<V>> ownerField, std::type_identity_t<T_FieldOf<V>> sortField) {
            return Via(&V::StaticDef(), ownerField, sortField);
        }
        const T_TableDef* def;
        int ownerField;
        int sortField;
    private:
        Via(const T_TableDef* d, int owner, int sort) : def(d), ownerField(owner), sortField(sort) {}
    };
    // ownerField: R's field naming a row of via; fields: what the part writes.
    T_ReachedPart(Via via, T_FieldOf<R> ownerField, T_FieldOf<R> sortField, std::vector<T_FieldOf<R>> fields)
        : m_via(via), m_owner(ownerField), m_sort(sortField), m_fields(fields.begin(), fields.end()) {}

    const T_TableDef& Def() const override { return R::StaticDef(); }
    int Count() const { return static_cast<int>(m_rows.size()); }
    R* At(int i) { return i >= 0 && i < Count() ? &m_rows[i] : nullptr; }
    const R* At(int i) const { return i >= 0 && i < Count() ? &m_rows[i] : nullptr; }

    bool Load(IWorkSpace& ws, const T_ID& root, T_Error& err) override {
        std::vector<R> rows;
        if (root.IsValid()) {
            const T_TableDef& via = *m_via.def;
            auto owned = T_RecordStore::Select(ws, via, {{via.fields[m_via.ownerField].name, root}},
                                               {{via.fields[m_via.sortField].name}}, err);
            if (err.HasErrors()) return false;
            for (const auto& o : owned) {
                auto reached = T_RecordStore::SelectAs<R>(ws, {{m_owner, o->GetID()}}, {{m_sort}}, err);
                if (err.HasErrors()) return false;
                for (auto& r : reached) rows.push_back(std::move(*r));
            }
        }
        m_rows = std::move(rows);
        return true;
    }
    bool Store(IWorkSpace& ws, const T_ID&, T_Error& err) override {
        for (R& row : m_rows) {
            const R* base = nullptr;
            for (const R& l : m_loaded)
                if (l.GetID() == row.GetID()) base = &l;
            if (!ALU_Parts::WriteFields(ws, row, m_fields, err, &row, base)) return false;
        }
        return true;
    }
    void Clear() override { m_rows.clear(); }
    void TakeSnapshot() override { m_loaded = m_rows; }
    void Restore() override { m_rows = m_loaded; }
    bool IsChanged() const override { return !(m_rows == m_loaded); }
    // The rows are not the root's: a copy of the root gets them through the owned table.
    void ForgetKeys() override {}

private:
    Via m_via;
    T_FieldOf<R> m_owner, m_sort;
    std::vector<int> m_fields;
    std::vector<R> m_rows, m_loaded;
};

// The parts of one model: the root first, then the parts it owns in their order.
class T_ModelParts {
public:
    explicit T_ModelParts(T_ModelPart& root) : m_root(root) {}
    void Add(T_ModelPart& part) { m_parts.push_back(&part); }
    // The model's writes need no exclusive edit access (a maker-internal tool editable whatever
    // the access); every other model's writes check it first.
    void WritableWithoutAccess() { m_needsAccess = false; }

    // Reads the root row and every part; on failure everything is cleared. The state read is
    // the snapshot.
    bool Load(IWorkSpace* ws, const T_ID& root, T_Error& err);
    // Reads one part again for the root held (its snapshot follows).
    bool LoadPart(IWorkSpace* ws, T_ModelPart& part, const T_ID& root, T_Error& err);
    // Writes the root and the parts listed (none listed: every part) in one transaction, after
    // the write-access check; the snapshot of what was written follows only when it committed.
    // withRoot false: the root row is not written (a tab writing its own record).
    // also: more work of the same transaction (a few fields of another record).
    bool Write(IWorkSpace* ws, T_Record& rootRec, std::initializer_list<T_ModelPart*> parts, bool withRoot, T_Error& err,
               const std::function<bool(IWorkSpace&, T_Error&)>& also = nullptr);
    // One row of a child part (a dialog on one row confirms it): the write-access check, then
    // in one transaction the row with its nested rows and the work also; the other rows of the
    // part and the root stay as stored (see T_ChildPart::StoreRow).
    template <class R>
    bool WriteRow(IWorkSpace* ws, T_Record& rootRec, T_ChildPart<R>& part, const T_ID& key, T_Error& err,
                  const std::function<bool(IWorkSpace&, T_Error&)>& also = nullptr) {
        const bool ok = Transaction(ws, rootRec, err, [&](IWorkSpace& w, T_Error& e) {
            return part.StoreRow(w, rootRec.GetID(), key, e) && (!also || also(w, e));
        });
        if (ok) part.SnapshotRow(key);
        return ok;
    }
    // The whole model as new rows: every key is dropped first, the root gets a new one.
    bool Insert(IWorkSpace* ws, T_Record& rootRec, T_Error& err);
    // The stored root with every row of its parts and everything they own.
    bool Collect(IWorkSpace& ws, const T_ID& root, T_RecordList& out, T_Error& err) const;
    // What a Write of the parts listed (none listed: every part) deletes, the stored rows gone
    // from their lists, as a delete of those rows would do it: the question a save asks first.
    // auch: keys of rows the lists still hold that are about to be taken out (a deletion that
    // writes at once asks before it takes them out).
    bool LoeschUmfang(IWorkSpace* ws, const T_ID& root, std::initializer_list<T_ModelPart*> parts, T_ALU_LoeschUmfang& out,
                      T_Error& err, const std::set<T_ID>& auch = {}) const;
    // Deletes the stored root with everything it owns; references to deleted rows are cleared.
    bool Delete(IWorkSpace* ws, const T_ID& id, T_Error& err);
    // Copies the stored root with everything it owns under new keys; adjust changes the rows
    // before they are inserted (the new short name). newRoot: the copy's key.
    bool CopyStored(IWorkSpace* ws, const T_TableDef& rootDef, const T_ID& id,
                    const std::function<void(T_Record&)>& adjust, T_ID& newRoot, T_Error& err);

    void Clear();
    void TakeSnapshot();
    void Restore();
    bool IsChanged() const;

private:
    std::vector<T_ModelPart*> All() const;
    bool MayWrite(IWorkSpace* ws, T_Error& err) const;
    // The access check and one transaction around work, its refusals named as Write names them.
    bool Transaction(IWorkSpace* ws, T_Record& rootRec, T_Error& err, const std::function<bool(IWorkSpace&, T_Error&)>& work);
    T_ModelPart& m_root;
    std::vector<T_ModelPart*> m_parts;
    bool m_needsAccess = true;
};

// The check a write runs inside its transaction that rec's short name (field) is free: no other
// row of R has it, without regard to case, among the rows where names (the owner's); a taken name
// refuses with key, a failed look-up refuses too (nothing is written on a guess).
template <class R>
std::function<bool(IWorkSpace&, T_Error&)> ALU_KurzbezFrei(const R& rec, std::type_identity_t<T_FieldOf<R>> field, const wchar_t* key,
                                                          std::type_identity_t<std::vector<T_FilterOf<R>>> where = {}) {
    return [&rec, field, key, where](IWorkSpace& ws, T_Error& err) {
        auto w = where;
        w.push_back({field, rec.Get(field), T_Filter::SameShortName});
        if (rec.GetID().IsValid()) w.push_back({"ID", T_Value(rec.GetID()), T_Filter::Ne});
        int64_t n = 0;
        if (!T_RecordStore::CountAs<R>(ws, w, n, err)) return false;
        if (n > 0) err.AddTailErrKey(key);
        return n == 0;
    };
}

// Accessors by prefix: before including ModelPartFields.inc, define PX_PART_DEF (the .def file),
// PX_PART_PREFIX (may be empty) and PX_PART_RECORD (an expression giving the record); every
// plain and reference field gets Get<Prefix><Field>() and Set<Prefix><Field>(v).
#define PX_PART_CAT3_(a, b, c) a##b##c
#define PX_PART_CAT3(a, b, c) PX_PART_CAT3_(a, b, c)
