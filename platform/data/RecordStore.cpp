#include "platform/data/RecordStore.h"
#include "platform/data/DbKidSource.h"
#include "platform/data/KeptValue.h"
#include "platform/data/RowRead.h"
#include <algorithm>
#include <cctype>
#include "platform/runtime/ExchangeItem.h"

namespace {
std::string Quote(std::string_view name) { return QuoteName(name); }

std::string KeyColumn(const T_TableDef& def) { return Quote(def.fields[def.keyIndex].column); }

bool HasKey(const T_TableDef& def, T_Error& err) {
    if (def.keyIndex >= 0) return true;
    err.AddTailDetailError(L"Table has no key field", T_LStringW::FromUtf8(def.name));
    return false;
}

// The column of the time of the last write, which conditions and orders may name beside the fields.
constexpr int kChangeField = -2;

bool IsChangeColumn(std::string_view name) {
    const std::string_view c = kChangeColumn;
    return name.size() == c.size() && std::equal(name.begin(), name.end(), c.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    });
}

std::string ColumnOf(const T_TableDef& def, int field) {
    return QuoteName(field == kChangeField ? kChangeColumn : def.fields[static_cast<size_t>(field)].column);
}

int ResolveField(const T_TableDef& def, const std::string& field, T_Error& err) {
    int i = def.Resolve(field);
    if (i < 0 && IsChangeColumn(field)) return kChangeField;
    if (i < 0) err.AddTailDetailError(L"Unknown field", T_LStringW::FromUtf8(std::string(def.name) + "." + field));
    return i;
}

// LIKE's % and _ as GLOB wildcards: GLOB compares case-sensitively, as every string comparison here.
T_LStringW LikeToGlob(const T_LStringW& like) {
    T_LStringW glob;
    for (wchar_t c : like) {
        switch (c) {
        case L'%': glob += L'*'; break;
        case L'_': glob += L'?'; break;
        case L'*': glob += L"[*]"; break;
        case L'?': glob += L"[?]"; break;
        case L'[': glob += L"[[]"; break;
        default: glob += c;
        }
    }
    return glob;
}

bool FitsComparison(const T_Filter& f, T_Error& err) {
    bool null = std::holds_alternative<std::monostate>(f.value);
    const bool text = f.op == T_Filter::Like || f.op == T_Filter::SameShortName || f.op == T_Filter::OneOf;
    if ((null && f.op != T_Filter::Eq && f.op != T_Filter::Ne) || (text && !std::holds_alternative<T_LStringW>(f.value))) {
        err.AddTailDetailError(L"Filter value does not fit its comparison", T_LStringW::FromUtf8(f.field));
        return false;
    }
    return true;
}

bool FoldedLookup(const T_TableDef& def, const T_Filter& f, int field) {
    return f.op == T_Filter::SameShortName && field == def.foldedField;
}

bool AppendWhere(const T_TableDef& def, const std::vector<T_Filter>& where, std::string& sql,
                 std::vector<T_Value>& params, T_Error& err) {
    static const char* const kOps[] = {" IS ?", " IS NOT ?", " < ?", " <= ?", " > ?", " >= ?", " GLOB ?", ") = PX_FOLD(?)",
                                       " IN (SELECT value FROM json_each(?))"};
    for (size_t i = 0; i < where.size(); ++i) {
        const T_Filter& f = where[i];
        int field = ResolveField(def, f.field, err);
        if (field < 0 && field != kChangeField) return false;
        if (!FitsComparison(f, err)) return false;
        sql += i ? " AND " : " WHERE ";
        if (FoldedLookup(def, f, field)) {
            // The folded column, or for a row another tool wrote ("" there) the short name itself.
            const std::string fold = Quote(def.foldColumn);
            sql += fold + " IN (PX_FOLD(?), '') AND (" + fold + " <> '' OR PX_FOLD(" + Quote(def.fields[field].column) +
                   ") = PX_FOLD(?))";
            params.push_back(f.value);
            params.push_back(f.value);
            continue;
        }
        if (f.op == T_Filter::SameShortName) sql += "PX_FOLD(";
        sql += ColumnOf(def, field);
        sql += kOps[f.op];
        params.push_back(f.op == T_Filter::Like ? T_Value(LikeToGlob(std::get<T_LStringW>(f.value))) : f.value);
    }
    return true;
}

// The key of the row being read, as far as it was read as a key ("?" otherwise).
T_LStringW RowKey(const T_TableDef& def, const IRowReader& row, const std::vector<int>* map) {
    for (int c = 0; c < row.Columns(); ++c) {
        const int i = map ? (c < static_cast<int>(map->size()) ? (*map)[c] : -1) : c;
        if (i == def.keyIndex && row.TypeOf(c) == IRowReader::Integer) return T_LStringW::Number(static_cast<long long>(row.Int(c)));
    }
    return L"?";
}

bool NotFoundIfUntouched(IWorkSpace& ws, T_Error& err) {
    if (ws.Changes() > 0) return true;
    err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
    return false;
}

// A record to insert needs a table with a key and, unless it brings its own, a new key.
bool ReadyToInsert(const T_TableDef& def, T_Record& rec, T_Error& err) {
    if (!HasKey(def, err)) return false;
    if (rec.GetID().IsNull()) rec.SetID(ALU_NewKid(err));
    return !rec.GetID().IsNull();
}
}

bool T_RecordStore::Insert(IWorkSpace& ws, T_Record& rec, T_Error& err) {
    const T_TableDef& def = rec.Def();
    if (!ReadyToInsert(def, rec, err)) return false;
    return ws.Execute(def.insertSql, rec.Values(), err);
}

bool T_RecordStore::Update(IWorkSpace& ws, const T_Record& rec, T_Error& err) {
    const T_TableDef& def = rec.Def();
    return HasKey(def, err) && ws.Execute(def.updateSql, rec.Values(), err) && NotFoundIfUntouched(ws, err);
}

namespace {
// The record's values and then its time of change (the write time where it knows none).
std::vector<T_Value> DatedValues(const T_Record& rec) {
    std::vector<T_Value> values = rec.Values();
    values.emplace_back(rec.GetChangeDate() > 0 ? rec.GetChangeDate() : T_DateTime::Now().GetSeconds());
    return values;
}
}

bool T_RecordStore::InsertKeepingDate(IWorkSpace& ws, T_Record& rec, T_Error& err) {
    const T_TableDef& def = rec.Def();
    if (!ReadyToInsert(def, rec, err)) return false;
    return ws.Execute(def.insertDatedSql, DatedValues(rec), err);
}

namespace {
// The statement of an update of some fields, built once per thread, table and field list: a bulk
// change writes the same fields of many rows. An entry is taken only while its table and
// columns are still the ones at that address, so a table declared anew there is not mistaken.
struct T_UpdateFieldsSql {
    const T_TableDef* def;
    std::vector<int> fields;
    std::string table;
    std::vector<std::string> columns;
    std::string sql;
    bool Fits(const T_TableDef& d, const std::vector<int>& f) const {
        if (def != &d || fields != f || table != d.table || columns.size() != f.size()) return false;
        for (size_t i = 0; i < f.size(); ++i)
            if (columns[i] != d.fields[static_cast<size_t>(f[i])].column) return false;
        return true;
    }
};

// The SET list of the fields (their values bound from ?first on) and the condition that they
// hold those values already, which keeps the row's time.
void SetsOfFields(const T_TableDef& def, const std::vector<int>& fields, size_t first, std::string& sets, std::string& same) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const T_FieldDef& field = def.fields[static_cast<size_t>(fields[i])];
        const std::string column = QuoteName(field.column), mark = "?" + std::to_string(i + first), kept = KeptValueSql(field, mark);
        sets += (sets.empty() ? "" : ", ") + column + " = " + kept;
        same += (same.empty() ? "" : " AND ") + column + " IS " + kept;
        if (fields[i] == def.foldedField) sets += ", " + QuoteName(def.foldColumn) + " = PX_FOLD(" + mark + ")";
    }
}

const std::string& UpdateFieldsSql(const T_TableDef& def, const std::vector<int>& fields) {
    thread_local std::vector<T_UpdateFieldsSql> cache;
    for (const auto& e : cache)
        if (e.Fits(def, fields)) return e.sql;
    T_UpdateFieldsSql e{&def, fields, def.table, {}, {}};
    for (int f : fields) e.columns.emplace_back(def.fields[static_cast<size_t>(f)].column);
    std::string sets, same;
    SetsOfFields(def, fields, 2, sets, same);
    const std::string key = QuoteName(def.fields[static_cast<size_t>(def.keyIndex)].column);
    if (sets.empty()) sets = key + " = ?1";
    sets += ", " + ChangeTimeSql(same);
    e.sql = "UPDATE " + QuoteName(def.table) + " SET " + sets + " WHERE " + key + " = ?1";
    // A few entries serve a run; a long-lived thread does not gather them without end.
    if (cache.size() >= 64) cache.erase(cache.begin());
    cache.push_back(std::move(e));
    return cache.back().sql;
}
}  // namespace

bool T_RecordStore::UpdateFields(IWorkSpace& ws, const T_Record& rec, const std::vector<int>& fields, T_Error& err) {
    const T_TableDef& def = rec.Def();
    if (!HasKey(def, err)) return false;
    thread_local std::vector<int> used;
    used.clear();
    std::vector<T_Value> params{rec.GetID()};
    for (int f : fields) {
        if (f < 0 || f >= static_cast<int>(def.fields.size()) || f == def.keyIndex) continue;
        if (f == def.foldedField) return Update(ws, rec, err);
        params.push_back(rec.Get(f));
        used.push_back(f);
    }
    return ws.Execute(UpdateFieldsSql(def, used), params, err) && NotFoundIfUntouched(ws, err);
}

bool T_RecordStore::UpdateFieldsOfKeys(IWorkSpace& ws, const T_TableDef& def, const std::vector<int>& fields,
                                       const std::vector<T_Value>& values, const std::vector<T_ID>& keys, T_Error& err) {
    if (!HasKey(def, err)) return false;
    if (keys.empty()) return true;
    if (values.size() != fields.size()) {
        err.AddTailDetailError(L"Field and value lists differ in length", T_LStringW::FromUtf8(def.name));
        return false;
    }
    for (int f : fields)
        if (f < 0 || f >= static_cast<int>(def.fields.size()) || f == def.keyIndex) {
            err.AddTailDetailError(L"Unknown field", T_LStringW::FromUtf8(def.name));
            return false;
        }
    std::string sets, same;
    SetsOfFields(def, fields, 1, sets, same);
    std::vector<T_Value> params = values;
    const std::string key = QuoteName(def.fields[static_cast<size_t>(def.keyIndex)].column);
    if (sets.empty()) sets = key + " = " + key;
    const T_Filter list = T_Filter::KeysOf(def.fields[static_cast<size_t>(def.keyIndex)].name, keys);
    params.push_back(list.value);
    const std::string sql = "UPDATE " + QuoteName(def.table) + " SET " + sets + ", " + ChangeTimeSql(same) + " WHERE " + key +
                            " IN (SELECT value FROM json_each(?" + std::to_string(params.size()) + "))";
    if (!ws.Execute(sql, params, err)) return false;
    // A key listed twice is one row.
    std::vector<int64_t> distinct;
    distinct.reserve(keys.size());
    for (const T_ID& k : keys) distinct.push_back(k.GetValue());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (ws.Changes() == static_cast<int64_t>(distinct.size())) return true;
    err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
    return false;
}

bool T_RecordStore::Delete(IWorkSpace& ws, const T_Record& rec, T_Error& err) {
    const T_TableDef& def = rec.Def();
    return HasKey(def, err) && ws.Execute(def.deleteSql, {rec.GetID()}, err) && NotFoundIfUntouched(ws, err);
}

T_Filter T_Filter::KeysOf(std::string field, const std::vector<T_ID>& keys) {
    // A list of numbers SQLite reads as one array: the statement stays the same for any length.
    std::string list = "[";
    for (const T_ID& k : keys) {
        if (list.size() > 1) list += ',';
        list += std::to_string(k.GetValue());
    }
    list += ']';
    return {std::move(field), T_LStringW::FromUtf8(list), OneOf};
}

T_Filter T_RecordStore::KeyFilter(const T_TableDef& def, T_ID id) {
    return {def.keyIndex < 0 ? std::string() : def.fields[def.keyIndex].name, id};
}

bool T_RecordStore::Fetch(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
                          const std::vector<T_Order>& order, const std::function<T_Record&()>& next, T_Error& err,
                          const std::vector<std::string>& fields) {
    return Read(ws, def, where, order, fields,
                [&next](const IRowReader& row, const std::vector<int>* map) { return next().ReadRow(row, map); }, err);
}

bool T_RecordStore::ForEach(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
                            const std::vector<T_Order>& order, T_Record& rec, const std::function<void(const T_Record&)>& each,
                            T_Error& err, const std::vector<std::string>& fields, int64_t limit) {
    return Read(ws, def, where, order, fields,
                [&](const IRowReader& row, const std::vector<int>* map) {
                    T_ReadFault fault = rec.ReadRow(row, map);
                    if (!fault) each(rec);
                    return fault;
                },
                err, limit);
}

namespace {
// The select of a read, built once per thread and shape (table, the conditions' fields and
// comparisons, order, fields read): a bulk edit reads many rows one key at a time. An entry is
// taken only while the table declared at its address is still the one it was built for.
struct T_ReadSql {
    const T_TableDef* def;
    std::string table, columnList;
    std::vector<std::pair<std::string, T_Filter::Op>> where;
    std::vector<std::pair<std::string, bool>> order;
    std::vector<std::string> fields;
    bool withTime;
    std::string sql;
    std::vector<int> only;
    std::vector<bool> folded;  // per condition: its value is bound twice
    bool Fits(const T_TableDef& d, const std::vector<T_Filter>& w, const std::vector<T_Order>& o,
              const std::vector<std::string>& f, bool time) const {
        if (def != &d || withTime != time || where.size() != w.size() || order.size() != o.size() || fields != f ||
            table != d.table || columnList != d.columnList)
            return false;
        for (size_t i = 0; i < w.size(); ++i)
            if (where[i].second != w[i].op || where[i].first != w[i].field) return false;
        for (size_t i = 0; i < o.size(); ++i)
            if (order[i].second != o[i].descending || order[i].first != o[i].field) return false;
        return true;
    }
};

// Null when a field, condition or order does not resolve (err says which). Shared: a read that
// reads again while its rows come keeps its own.
std::shared_ptr<const T_ReadSql> ReadSql(const T_TableDef& def, const std::vector<T_Filter>& where, const std::vector<T_Order>& order,
                         const std::vector<std::string>& fields, bool withTime, T_Error& err) {
    thread_local std::vector<std::shared_ptr<const T_ReadSql>> cache;
    for (const auto& e : cache)
        if (e->Fits(def, where, order, fields, withTime)) return e;
    T_ReadSql e{&def, def.table, def.columnList, {}, {}, fields, withTime, {}, {}, {}};
    std::string columns;
    for (const std::string& f : fields) {
        int i = ResolveField(def, f, err);
        if (i == kChangeField) err.AddTailDetailError(L"Unknown field", T_LStringW::FromUtf8(std::string(def.name) + "." + f));
        if (i < 0) return nullptr;
        e.only.push_back(i);
        columns += (columns.empty() ? "" : ", ") + Quote(def.fields[i].column);
    }
    e.sql = "SELECT " + (e.only.empty() ? def.columnList : columns) + (withTime ? ", " + Quote(kChangeColumn) : std::string()) +
            " FROM " + Quote(def.table);
    std::vector<T_Value> params;
    if (!AppendWhere(def, where, e.sql, params, err)) return nullptr;
    for (const T_Filter& f : where) {
        e.where.emplace_back(f.field, f.op);
        e.folded.push_back(FoldedLookup(def, f, def.Resolve(f.field)) && def.foldedField >= 0);
    }
    // A folded short-name lookup finds a row or two: sorting them beats reading the whole group in
    // key order, which SQLite would otherwise choose to spare the sort.
    const bool probe = std::find(e.folded.begin(), e.folded.end(), true) != e.folded.end();
    const char* term = probe ? "+" : "";
    e.sql += " ORDER BY ";
    for (const T_Order& o : order) {
        int field = ResolveField(def, o.field, err);
        if (field < 0 && field != kChangeField) return nullptr;
        e.sql += term + ColumnOf(def, field) + (o.descending ? " DESC, " : ", ");
        e.order.emplace_back(o.field, o.descending);
    }
    e.sql += term + KeyColumn(def);
    // A few entries serve a run; a long-lived thread does not gather them without end.
    if (cache.size() >= 64) cache.erase(cache.begin());
    cache.push_back(std::make_shared<const T_ReadSql>(std::move(e)));
    return cache.back();
}
}  // namespace

bool T_RecordStore::Read(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
                         const std::vector<T_Order>& order, const std::vector<std::string>& fields,
                         const std::function<T_ReadFault(const IRowReader&, const std::vector<int>*)>& each, T_Error& err,
                         int64_t limit) {
    return ALU_ReadRows(ws, def, where, order, fields, each, err, limit);
}

bool ALU_ReadRows(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where, const std::vector<T_Order>& order,
                  const std::vector<std::string>& fields,
                  const std::function<T_ReadFault(const IRowReader&, const std::vector<int>*)>& each, T_Error& err,
                  int64_t limit) {
    if (!HasKey(def, err)) return false;
    // A full read brings the time of the last write with it (T_Record::GetChangeDate). A file
    // opened for reading only was not registered and may be of a version without it.
    const bool withTime = fields.empty() && (!ws.IsReadOnly() || ws.HasColumn(def.table, kChangeColumn).value_or(false));
    const std::shared_ptr<const T_ReadSql> q = ReadSql(def, where, order, fields, withTime, err);
    if (!q) return false;
    // The values, bound as the statement's conditions name them.
    std::vector<T_Value> params;
    params.reserve(where.size());
    for (size_t i = 0; i < where.size(); ++i) {
        const T_Filter& f = where[i];
        if (!FitsComparison(f, err)) return false;
        params.push_back(f.op == T_Filter::Like ? T_Value(LikeToGlob(std::get<T_LStringW>(f.value))) : f.value);
        if (q->folded[i]) params.push_back(f.value);
    }
    if (limit >= 0) params.emplace_back(limit);
    const std::vector<int>* map = q->only.empty() ? nullptr : &q->only;
    T_ReadFault fault;
    T_LStringW row;
    const bool ran = ws.QueryRows(limit >= 0 ? q->sql + " LIMIT ?" : q->sql, params, [&](const IRowReader& r) {
        if (fault) return;
        fault = each(r, map);
        if (fault) row = RowKey(def, r, map);
    }, err);
    if (!ran) return false;
    if (!fault) return true;
    ALU_AddReadFault(fault.kind,
                     T_LStringW::FromUtf8(std::string(def.table) + ", " + def.fields[def.keyIndex].column + " ") + row +
                         T_LStringW::FromUtf8(std::string(", ") + def.fields[fault.field].column),
                     err);
    return false;
}

std::unique_ptr<T_Record> T_RecordStore::Load(IWorkSpace& ws, const T_TableDef& def, T_ID id, T_Error& err) {
    if (!HasKey(def, err)) return nullptr;
    auto rows = Select(ws, def, {KeyFilter(def, id)}, {}, err);
    return rows.empty() ? nullptr : std::move(rows.front());
}

std::vector<std::unique_ptr<T_Record>> T_RecordStore::Select(IWorkSpace& ws, const T_TableDef& def,
    const std::vector<T_Filter>& where, const std::vector<T_Order>& order, T_Error& err) {
    std::vector<std::unique_ptr<T_Record>> out;
    if (!Fetch(ws, def, where, order, [&]() -> T_Record& { return *out.emplace_back(std::make_unique<T_Record>(def)); }, err))
        out.clear();
    return out;
}

bool T_RecordStore::Count(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
                          int64_t& count, T_Error& err, int64_t limit) {
    std::string sql = (limit >= 0 ? "SELECT 1 FROM " : "SELECT count(*) FROM ") + Quote(def.table);
    std::vector<T_Value> params;
    std::vector<T_Row> rows;
    if (!AppendWhere(def, where, sql, params, err)) return false;
    // Counted up to the limit: the rows beyond it are not looked at.
    if (limit >= 0) sql = "SELECT count(*) FROM (" + sql + " LIMIT " + std::to_string(limit) + ")";
    if (!ws.Query(sql, params, rows, err)) return false;
    count = std::get<int64_t>(rows.at(0).at(0));
    return true;
}

bool T_RecordStore::DeleteWhere(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_Filter>& where,
                                int64_t& deleted, T_Error& err) {
    std::string sql = "DELETE FROM " + Quote(def.table);
    std::vector<T_Value> params;
    if (!AppendWhere(def, where, sql, params, err) || !ws.Execute(sql, params, err)) return false;
    deleted = ws.Changes();
    return true;
}
