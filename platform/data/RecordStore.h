#pragma once
#include "platform/data/FieldTag.h"
#include "platform/data/Record.h"
#include "platform/data/WorkSpace.h"
#include <functional>
#include <memory>
#include <string>

// field: a field's C++ name ("Kurzbezeichnung") or its column ("KURZBEZ"); conditions and orders
// may also name the time of the last write (kChangeColumn).
// A NULL value with Eq means IS NULL, with Ne IS NOT NULL. Like takes % and _ and, as every
// string comparison here but SameShortName, is case-sensitive. SameShortName compares as users
// compare short names: trimmed, without regard to case (German rules); an index on the column's
// PX_FOLD key makes it one probe.
struct T_Filter {
    // OneOf: the field holds one of the keys of a list (made by KeysOf), bound as one value.
    enum Op { Eq, Ne, Lt, Le, Gt, Ge, Like, SameShortName, OneOf };
    std::string field;
    T_Value value;
    Op op = Eq;
    static T_Filter KeysOf(std::string field, const std::vector<T_ID>& keys);
};

struct T_Order {
    std::string field;
    bool descending = false;
};

// Insert, update, delete and select of any declared record. Results are ordered by the given
// fields, then by key.
class T_RecordStore {
public:
    // Draws a key from T_KidFactory when the record's ID is null.
    static bool Insert(IWorkSpace& ws, T_Record& rec, T_Error& err);
    // Both fail with "TDI32_RECORD_NOT_FOUND" when no row has the record's ID.
    static bool Update(IWorkSpace& ws, const T_Record& rec, T_Error& err);
    // Writes only the listed fields of the record onto its row (the other columns and their
    // indexes untouched); a short name with a folded column is written whole.
    static bool UpdateFields(IWorkSpace& ws, const T_Record& rec, const std::vector<int>& fields, T_Error& err);
    // Writes the same values (one for each listed field) onto every row of the listed keys in one
    // statement: a bulk change of the rows of one owner. A row whose values stay as they were
    // keeps its time of change; fails with "TDI32_RECORD_NOT_FOUND" when a key names no row.
    static bool UpdateFieldsOfKeys(IWorkSpace& ws, const T_TableDef& def, const std::vector<int>& fields,
        const std::vector<T_Value>& values, const std::vector<T_ID>& keys, T_Error& err);
    static bool Delete(IWorkSpace& ws, const T_Record& rec, T_Error& err);
    // Insert and Update set the row's time of change to the time of the write; this keeps the
    // record's own (GetChangeDate; where it has none, the time of the write): putting back rows
    // as they were is no change of them.
    static bool InsertKeepingDate(IWorkSpace& ws, T_Record& rec, T_Error& err);

    // Null when absent or on failure (then err says why).
    static std::unique_ptr<T_Record> Load(IWorkSpace& ws, const T_TableDef& def, T_ID id, T_Error& err);
    static std::vector<std::unique_ptr<T_Record>> Select(IWorkSpace& ws, const T_TableDef& def,
        const std::vector<T_Filter>& where, const std::vector<T_Order>& order, T_Error& err);
    // A limit of 0 or more counts that many rows at most: whether a list is long needs no more.
    static bool Count(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
        int64_t& count, T_Error& err, int64_t limit = -1);
    // deleted: rows removed.
    static bool DeleteWhere(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
        int64_t& deleted, T_Error& err);

    // The same for a declared record class R (T_Velmar_...), on R's own fields only.
    template <class R> static std::unique_ptr<R> LoadAs(IWorkSpace& ws, T_ID id, T_Error& err) {
        std::vector<std::unique_ptr<R>> rows;
        if (!Fetch(ws, R::StaticDef(), {KeyFilter(R::StaticDef(), id)}, {},
                [&rows]() -> T_Record& { return *rows.emplace_back(std::make_unique<R>()); }, err))
            rows.clear();
        return rows.empty() ? nullptr : std::move(rows.front());
    }
    template <class R> static std::vector<std::unique_ptr<R>> SelectAs(IWorkSpace& ws,
        const std::vector<T_FilterOf<R>>& where, const std::vector<T_OrderOf<R>>& order, T_Error& err) {
        std::vector<std::unique_ptr<R>> out;
        if (!Fetch(ws, R::StaticDef(), Where(where), Order(order),
                [&out]() -> T_Record& { return *out.emplace_back(std::make_unique<R>()); }, err))
            out.clear();
        return out;
    }
    template <class R> static bool CountAs(IWorkSpace& ws, const std::vector<T_FilterOf<R>>& where, int64_t& count, T_Error& err,
                                           int64_t limit = -1) {
        return Count(ws, R::StaticDef(), Where(where), count, err, limit);
    }
    template <class R> static bool DeleteWhereAs(IWorkSpace& ws, const std::vector<T_FilterOf<R>>& where, int64_t& deleted, T_Error& err) {
        return DeleteWhere(ws, R::StaticDef(), Where(where), deleted, err);
    }
    template <class R> static bool ForEachAs(IWorkSpace& ws, const std::vector<T_FilterOf<R>>& where,
        const std::vector<T_OrderOf<R>>& order, R& rec, const std::function<void(const R&)>& each, T_Error& err,
        const std::vector<T_FieldOf<R>>& fields = {}, int64_t limit = -1) {
        return ForEach(ws, R::StaticDef(), Where(where), Order(order), rec,
                       [&](const T_Record&) { each(rec); }, err, Names(fields), limit);
    }

    // The typed conditions, orders and field lists as the untyped ones name them.
    template <class R> static std::vector<T_Filter> Where(const std::vector<T_FilterOf<R>>& where) {
        std::vector<T_Filter> out;
        out.reserve(where.size());
        for (const auto& f : where) out.push_back({f.field.Name(), f.value, static_cast<T_Filter::Op>(f.op)});
        return out;
    }
    template <class R> static std::vector<T_Order> Order(const std::vector<T_OrderOf<R>>& order) {
        std::vector<T_Order> out;
        out.reserve(order.size());
        for (const auto& o : order) out.push_back({o.field.Name(), o.descending});
        return out;
    }
    template <class R> static std::vector<std::string> Names(const std::vector<T_FieldOf<R>>& fields) {
        std::vector<std::string> out;
        out.reserve(fields.size());
        for (const auto& f : fields) out.push_back(f.Name());
        return out;
    }

    // Runs the select and fills one record from next() per row (business objects hand their own).
    // With fields (names or columns), only those are read; the others keep their type defaults.
    static bool Fetch(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
        const std::vector<T_Order>& order, const std::function<T_Record&()>& next, T_Error& err,
        const std::vector<std::string>& fields = {});

    // The same select read row after row into the one record rec, handed to each while it holds
    // the row: a long list is read without an object per row. A limit of 0 or more reads that
    // many rows at most (a long list's first rows).
    static bool ForEach(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
        const std::vector<T_Order>& order, T_Record& rec, const std::function<void(const T_Record&)>& each, T_Error& err,
        const std::vector<std::string>& fields = {}, int64_t limit = -1);

private:
    static T_Filter KeyFilter(const T_TableDef& def, T_ID id);
    // Runs the select; each gets the row and the fields its columns fill (null: all, in order).
    // A value each refuses ends the read: false, with table, row and column named.
    static bool Read(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
        const std::vector<T_Order>& order, const std::vector<std::string>& fields,
        const std::function<T_ReadFault(const IRowReader&, const std::vector<int>*)>& each, T_Error& err,
        int64_t limit = -1);
};
