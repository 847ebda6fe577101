#include "platform/data/FieldLimits.h"
#include "platform/data/Record.h"
#include "platform/data/Records.h"
#include "platform/data/SqliteWorkSpace.h"
#include <sqlite3.h>
#include <cstring>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
struct T_Declared {
    std::map<std::pair<const T_TableDef*, int>, size_t> text;
    std::map<std::pair<const T_TableDef*, int>, T_NumberRange> number;
};

// Made once from tables/FieldLimits.def; a table or field the tables lack does not compile.
const T_Declared& Declared() {
    static const T_Declared d = [] {
        T_Declared out;
#define PX_TEXT_LIMIT(Table, Field, Chars) \
    out.text[{&T_Velmar_##Table::StaticDef(), T_Velmar_##Table::F_##Field}] = (Chars);
#define PX_NUMBER_LIMIT(Table, Field, Min, Max, Whole) \
    out.number[{&T_Velmar_##Table::StaticDef(), T_Velmar_##Table::F_##Field}] = T_NumberRange{(Min), (Max), (Whole)};
#include "platform/data/tables/FieldLimits.def"
#undef PX_TEXT_LIMIT
#undef PX_NUMBER_LIMIT
        return out;
    }();
    return d;
}

int IndexOf(const T_TableDef& t, const T_FieldDef& f) { return static_cast<int>(&f - t.fields.data()); }

T_LStringW Plain(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? T_LStringW::FromUtf8(std::string(buf, p)) : T_LStringW();
}

std::function<T_LStringW(const T_NumberRange&)>& Describer() {
    static std::function<T_LStringW(const T_NumberRange&)> d;
    return d;
}

T_LStringW Where(const T_TableDef& t, const T_LStringW& record, const T_FieldDef& f) {
    return T_LStringW::FromUtf8(std::string(t.name) + ", ") + record + T_LStringW::FromUtf8(std::string(", ") + f.name);
}

bool RefuseText(T_Error& err, const T_TableDef& t, const T_LStringW& record, const T_FieldDef& f) {
    err.AddTailErrKey(L"TST_IMPORT_FELD_ZU_LANG", Where(t, record, f) + L", " + T_LStringW::Number(static_cast<long long>(ALU_MaxTextLength(t, f))));
    return false;
}

bool RefuseNumber(T_Error& err, const T_TableDef& t, const T_LStringW& record, const T_FieldDef& f, const T_NumberRange& r) {
    err.AddTailErrKey(L"TST_IMPORT_ZAHL_AUSSERHALB", Where(t, record, f) + L", " + ALU_DescribeNumberRange(r));
    return false;
}

// What is wrong with a stored text: its fault as the refusals name it, or none.
enum TextFault : int { kSound = 0, kTooLong = 1, kNoUtf8 = 2, kNul = 3 };

// The characters of UTF-8 text, or -1 where the bytes are no UTF-8 (overlong forms and
// surrogates included).
long long Utf8Characters(const unsigned char* s, size_t n) {
    long long chars = 0;
    for (size_t i = 0; i < n; ++chars) {
        const unsigned char c = s[i];
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > n) return -1;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return -1;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
        i += len;
    }
    return chars;
}

// px_text_fault(value, most characters): the TextFault of a stored text; other values are sound.
void TextFaultFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_int(ctx, kSound);
        return;
    }
    const auto* text = sqlite3_value_text(argv[0]);
    const size_t n = static_cast<size_t>(sqlite3_value_bytes(argv[0]));
    const long long chars = text ? Utf8Characters(text, n) : 0;
    sqlite3_result_int(ctx, chars < 0                       ? kNoUtf8
                            : text && std::memchr(text, 0, n) ? kNul
                            : chars > sqlite3_value_int64(argv[1]) ? kTooLong
                                                                   : kSound);
}

T_LStringW Numbered(size_t record) { return T_LStringW::Number(static_cast<long long>(record)); }

// The field of a table's short name, -1 where it has none.
int ShortNameField(const T_TableDef& t) {
    for (size_t i = 0; i < t.fields.size(); ++i)
        if (std::string_view(t.fields[i].column) == "KURZBEZ") return static_cast<int>(i);
    return -1;
}

}  // namespace

T_LStringW ALU_NamedRecord(const T_LStringW& place, const T_LStringW& kurz) {
    const T_LStringW name = kurz.Trimmed();
    if (name.empty()) return place;
    return T_LStringW(name + L" (" + place + L")");
}

T_LStringW ALU_StoredShortName(IWorkSpace& ws, const T_TableDef& t, int64_t key, T_Error& err) {
    const int kurz = ShortNameField(t);
    if (kurz < 0 || t.keyIndex < 0) return {};
    const T_FieldDef& f = t.fields[static_cast<size_t>(kurz)];
    std::vector<T_Row> rows;
    // No longer than it may be: a stored over-long name is not read whole.
    const std::string sql = "SELECT substr(" + QuoteName(f.column) + ", 1, " + std::to_string(ALU_MaxTextLength(t, f)) + ") FROM " +
                            QuoteName(t.table) + " WHERE " + QuoteName(t.fields[static_cast<size_t>(t.keyIndex)].column) + " = ?1";
    if (!ws.Query(sql, {key}, rows, err) || rows.empty() || rows[0].empty()) return {};
    const auto* name = std::get_if<T_LStringW>(&rows[0][0]);
    return name ? *name : T_LStringW();
}

void ALU_SetNumberRangeDescriber(std::function<T_LStringW(const T_NumberRange&)> describe) { Describer() = std::move(describe); }

T_LStringW ALU_DescribeNumberRange(const T_NumberRange& r) {
    if (Describer()) return Describer()(r);
    return Plain(r.min) + L" .. " + Plain(r.max);
}

size_t ALU_MaxTextLength(const T_TableDef& t, const T_FieldDef& f) {
    const auto& text = Declared().text;
    if (auto it = text.find({&t, IndexOf(t, f)}); it != text.end()) return it->second;
    const std::string name = f.name;
    if (name == "Kurzbezeichnung") return kMaxKurzbezeichnung;
    if (name == "Bezeichnung") return kMaxBezeichnung;
    return kMaxText;
}

std::optional<T_NumberRange> ALU_NumberRange(const T_TableDef& t, const T_FieldDef& f) {
    const auto& number = Declared().number;
    if (auto it = number.find({&t, IndexOf(t, f)}); it != number.end()) return it->second;
    return std::nullopt;
}

T_NumberRange ALU_FieldRange(const T_TableDef& t, int field) {
    const auto r = ALU_NumberRange(t, t.fields[static_cast<size_t>(field)]);
    return r ? *r : T_NumberRange{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), false};
}

bool ALU_CheckTextLength(const T_TableDef& t, const T_FieldDef& f, const T_LStringW& text, const T_LStringW& record, T_Error& err) {
    return text.size() <= ALU_MaxTextLength(t, f) || RefuseText(err, t, record, f);
}

bool ALU_CheckNumberRange(const T_TableDef& t, const T_FieldDef& f, double value, const T_LStringW& record, T_Error& err) {
    const auto range = ALU_NumberRange(t, f);
    return !range || range->Takes(value) || RefuseNumber(err, t, record, f, *range);
}

bool ALU_CheckRecordLimits(const T_TableDef& t, const std::vector<T_Value>& values, const T_LStringW& record, T_Error& err) {
    for (size_t i = 0; i < t.fields.size() && i < values.size(); ++i) {
        const T_FieldDef& f = t.fields[i];
        const T_Value& v = values[i];
        if (const auto* s = std::get_if<T_LStringW>(&v)) {
            if (!ALU_CheckTextLength(t, f, *s, record, err)) return false;
        } else if (std::holds_alternative<int32_t>(v) || std::holds_alternative<int64_t>(v) || std::holds_alternative<double>(v)) {
            const double d = std::holds_alternative<double>(v) ? std::get<double>(v)
                             : std::holds_alternative<int32_t>(v) ? std::get<int32_t>(v)
                                                                  : static_cast<double>(std::get<int64_t>(v));
            if (!ALU_CheckNumberRange(t, f, d, record, err)) return false;
        }
    }
    return true;
}

namespace {
// The first record (by key) of a table where holds, as the refusals name it (empty: none).
// also, where given, is read beside it into alsoValue.
bool FirstRecord(IWorkSpace& ws, T_Error& err, const T_TableDef& def, const T_FieldDef* field, const std::string& where,
                 const std::vector<T_Value>& params, T_LStringW& record, const std::string& also = {}, T_Value* alsoValue = nullptr) {
    std::vector<T_Row> rows;
    // The short name too, unless it is the value refused; read no longer than it may be.
    const int kurz = ShortNameField(def);
    const bool named = kurz >= 0 && &def.fields[static_cast<size_t>(kurz)] != field;
    std::string columns = QuoteName(def.fields[static_cast<size_t>(def.keyIndex)].column);
    if (named)
        columns += ", substr(" + QuoteName(def.fields[static_cast<size_t>(kurz)].column) + ", 1, " +
                   std::to_string(ALU_MaxTextLength(def, def.fields[static_cast<size_t>(kurz)])) + ")";
    if (!also.empty()) columns += ", " + also;
    const std::string sql = "SELECT " + columns + " FROM " + QuoteName(def.table) + " WHERE " + where + " ORDER BY 1 LIMIT 1";
    if (!ws.Query(sql, params, rows, err)) return false;
    record.clear();
    if (rows.empty()) return true;
    const T_Value& key = rows[0][0];
    record = Numbered(static_cast<size_t>(std::holds_alternative<int64_t>(key) ? std::get<int64_t>(key) : 0));
    if (named && rows[0].size() > 1)
        if (const auto* name = std::get_if<T_LStringW>(&rows[0][1])) record = ALU_NamedRecord(record, *name);
    if (alsoValue && !also.empty()) *alsoValue = rows[0].back();
    return true;
}
}  // namespace

bool ALU_CheckStoredFieldLimits(IWorkSpace& ws, T_Error& err) {
    // Texts are measured and their bytes checked where they are, by a function of this
    // connection: an over-long or broken text is never read.
    auto* sq = dynamic_cast<T_SqliteWorkSpace*>(&ws);
    bool registered = false;
    if (sq) {
        auto lock = sq->Lock();
        registered = sqlite3_create_function(sq->Handle(), "px_text_fault", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                             nullptr, TextFaultFunction, nullptr, nullptr) == SQLITE_OK;
    }
    if (!registered) {
        err.AddTailDetailError(L"The texts of the database cannot be checked", ws.GetPath());
        return false;
    }
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        for (const T_FieldDef& f : def->fields) {
            const bool text = f.type == T_FieldType::String;
            const auto range = text ? std::nullopt : ALU_NumberRange(*def, f);
            if (!text && !range) continue;
            if (auto has = ws.HasColumn(def->table, f.column); has && !*has) continue;
            const std::string c = QuoteName(f.column);
            T_LStringW record;
            if (text) {
                const int64_t most = static_cast<int64_t>(ALU_MaxTextLength(*def, f));
                const std::string fault = "px_text_fault(" + c + ", ?1)";
                T_Value kind;
                if (!FirstRecord(ws, err, *def, &f, fault + " <> 0", {most}, record, fault, &kind)) return false;
                if (record.empty()) continue;
                const auto* k = std::get_if<int64_t>(&kind);
                if (k && *k == kNoUtf8) {
                    err.AddTailErrKey(L"TST_IMPORT_FELD_KEIN_UTF8", Where(*def, record, f));
                    return false;
                }
                if (k && *k == kNul) {
                    err.AddTailErrKey(L"TST_IMPORT_FELD_NULLZEICHEN", Where(*def, record, f));
                    return false;
                }
                return RefuseText(err, *def, record, f);
            }
            std::string where = c + " < ?1 OR " + c + " > ?2";
            if (range->whole) where += " OR " + c + " <> CAST(" + c + " AS INTEGER)";
            if (!FirstRecord(ws, err, *def, &f, where, {range->min, range->max}, record)) return false;
            if (!record.empty()) return RefuseNumber(err, *def, record, f, *range);
        }
    }
    return true;
}

bool ALU_CheckStoredOwners(IWorkSpace& ws, T_Error& err) {
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        for (const T_FieldDef& f : def->fields) {
            if (f.role != PX_OWNER || f.type != T_FieldType::Id) continue;
            const T_TableDef* owner = ALU_TableOf(f.refTable);
            if (!owner || owner->keyIndex < 0) continue;
            if (auto has = ws.HasColumn(def->table, f.column); has && !*has) continue;
            const std::string c = QuoteName(def->table) + "." + QuoteName(f.column);
            // A value of another type than a key is refused by the read, which names it so.
            const std::string where = "typeof(" + c + ") = 'integer' AND " + c + " <> 0 AND NOT EXISTS (SELECT 1 FROM " + QuoteName(owner->table) +
                                      " o WHERE o." + QuoteName(owner->fields[static_cast<size_t>(owner->keyIndex)].column) + " = " +
                                      c + ")";
            T_LStringW record;
            if (!FirstRecord(ws, err, *def, &f, where, {}, record)) return false;
            if (!record.empty()) {
                err.AddTailErrKey(L"TST_IMPORT_OHNE_BESITZER", Where(*def, record, f));
                return false;
            }
        }
    }
    return true;
}

// Follows the file's shape {"tables": {"<table>": [{"<field>": value, ...}, ...]}} as it streams
// past; a string is measured as it comes, in characters, and never kept beyond a key's length; a
// number is kept to a length no number of a bounded field needs more than.
bool ALU_CheckJsonFieldLimits(std::istream& in, T_Error& err) {
    struct Level {
        bool object;
        std::string key;
        size_t items = 0;
    };
    std::vector<Level> levels;
    std::string token;   // the string read so far, while it may be a key
    bool inString = false, escaped = false, expectKey = false;
    int hex = 0;         // digits of a \u escape still to come: they are one character
    size_t chars = 0;    // characters of the string read so far
    size_t limit = 0;    // of the field the string is the value of; 0: none
    const T_FieldDef* field = nullptr;
    const T_TableDef* table = nullptr;
    size_t record = 0;
    std::string number;  // the number read so far, while it is a field's value
    bool numberLong = false;
    constexpr size_t kKeep = 256, kNumber = 64;
    // A refusal waits for the end of its record, whose short name may come after the value.
    struct Refusal {
        const T_TableDef* table = nullptr;
        const T_FieldDef* field = nullptr;
        size_t record = 0;
        std::optional<T_NumberRange> range;
    } refused;
    std::string kurz;     // the short name of the record being read, as far as it is known
    bool inKurz = false;  // the string being read is that short name
    auto refuse = [&]() {
        const int k = ShortNameField(*refused.table);
        const bool named = k >= 0 && &refused.table->fields[static_cast<size_t>(k)] != refused.field;
        const T_LStringW record = ALU_NamedRecord(Numbered(refused.record), named ? T_LStringW::FromUtf8(kurz) : T_LStringW());
        return refused.range ? RefuseNumber(err, *refused.table, record, *refused.field, *refused.range)
                             : RefuseText(err, *refused.table, record, *refused.field);
    };
    // The field a value at this place belongs to: tables (1), a table (2), its list (3), a record (4).
    auto fieldHere = [&]() -> bool {
        if (levels.size() != 4 || !levels[3].object || levels[0].key != "tables") return false;
        const T_TableDef* def = FindTableDef(levels[1].key);
        const int i = def ? def->Resolve(levels[3].key) : -1;
        if (i < 0 || def->fields[static_cast<size_t>(i)].name != levels[3].key) return false;
        table = def;
        field = &def->fields[static_cast<size_t>(i)];
        record = levels[2].items;  // the records of the table's list so far, this one too
        return true;
    };
    // A number value just ended: held to its field's range.
    auto endNumber = [&]() {
        if (number.empty()) return true;
        const std::string n = std::exchange(number, {});
        const bool tooLong = std::exchange(numberLong, false);
        if (!fieldHere()) return true;
        const auto range = ALU_NumberRange(*table, *field);
        if (!range) return true;
        char* end = nullptr;
        const double v = std::strtod(n.c_str(), &end);
        if (!tooLong && (end != n.c_str() + n.size() || !std::isfinite(v))) return true;  // not a number: the import says so
        if ((tooLong || !range->Takes(v)) && !refused.table) refused = {table, field, record, *range};
        return true;
    };
    char c = 0;
    while (in.get(c)) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (inString) {
            if (hex > 0) {
                --hex;
                continue;
            }
            if (escaped) {
                escaped = false;
                if (c == 'u') hex = 4;
            } else if (c == '\\') {
                escaped = true;
                continue;
            } else if (c == '"') {
                inString = false;
                if (expectKey && !levels.empty()) levels.back().key = token;
                if (inKurz && chars <= limit) kurz = token;
                inKurz = false;
                continue;
            }
            // A control character cannot stand in a string: the parser refuses the file there,
            // so nothing past it is read.
            if (u < 0x20) return true;
            // A character starts at every byte that is no UTF-8 continuation.
            if ((u & 0xC0) != 0x80) ++chars;
            if ((expectKey || inKurz) && token.size() < kKeep) token += c;
            if (limit && chars > limit && !refused.table) refused = {table, field, record, std::nullopt};
            continue;
        }
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E') {
            if (number.size() < kNumber) number += c;
            else numberLong = true;
            continue;
        }
        endNumber();
        switch (c) {
        case '"':
            inString = true;
            chars = 0;
            token.clear();
            limit = 0;
            expectKey = !levels.empty() && levels.back().object && levels.back().key.empty();
            if (!expectKey && fieldHere() && field->type == T_FieldType::String) {
                limit = ALU_MaxTextLength(*table, *field);
                inKurz = static_cast<int>(field - table->fields.data()) == ShortNameField(*table);
            }
            break;
        case '{':
        case '[':
            if (!levels.empty() && !levels.back().object) ++levels.back().items;
            levels.push_back({c == '{', {}, 0});
            if (levels.size() == 4) kurz.clear();
            break;
        case '}':
        case ']':
            if (levels.size() == 4 && refused.table) return refuse();
            if (!levels.empty()) levels.pop_back();
            if (!levels.empty() && levels.back().object) levels.back().key.clear();
            break;
        case ',':
            if (!levels.empty() && levels.back().object) levels.back().key.clear();
            break;
        case ':': case ' ': case '\t': case '\n': case '\r':
        case 't': case 'r': case 'u': case 'f': case 'a': case 'l': case 's': case 'n':
            break;
        // No JSON text holds this byte here: the parser refuses the file at it, and the rest
        // (a file of another kind, zeros) is not read.
        default: return true;
        }
    }
    endNumber();
    return !refused.table || refuse();
}
