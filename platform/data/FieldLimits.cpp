#include "platform/data/FieldLimits.h"
#include "platform/data/Record.h"
#include <string>
#include <vector>

namespace {
bool Refuse(T_Error& err, const std::string& table, const T_LStringW& record, const T_FieldDef& f) {
    err.AddTailErrKey(L"TST_IMPORT_FELD_ZU_LANG", T_LStringW::FromUtf8(table + ", ") + record + T_LStringW::FromUtf8(std::string(", ") + f.name) +
                                                      L", " + T_LStringW::Number(static_cast<long long>(ALU_MaxTextLength(f))));
    return false;
}
bool Refuse(T_Error& err, const std::string& table, size_t record, const T_FieldDef& f) {
    return Refuse(err, table, T_LStringW::Number(static_cast<long long>(record)), f);
}
}  // namespace

size_t ALU_MaxTextLength(const T_FieldDef& f) {
    const std::string name = f.name;
    if (name == "Kurzbezeichnung") return kMaxKurzbezeichnung;
    if (name == "Bezeichnung") return kMaxBezeichnung;
    return kMaxText;
}

bool ALU_CheckTextLength(const T_FieldDef& f, const T_LStringW& text, const std::string& table, const T_LStringW& record, T_Error& err) {
    return text.size() <= ALU_MaxTextLength(f) || Refuse(err, table, record, f);
}

bool ALU_CheckStoredFieldLimits(IWorkSpace& ws, T_Error& err) {
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        for (const T_FieldDef& f : def->fields) {
            if (f.type != T_FieldType::String) continue;
            std::vector<T_Row> rows;
            // SQL measures the text where it is: an over-long one is never read.
            const std::string sql = "SELECT " + QuoteName(def->fields[static_cast<size_t>(def->keyIndex)].column) + " FROM " +
                                    QuoteName(def->table) + " WHERE length(" + QuoteName(f.column) + ") > ?1 ORDER BY 1 LIMIT 1";
            if (auto has = ws.HasColumn(def->table, f.column); has && !*has) continue;
            if (!ws.Query(sql, {static_cast<int64_t>(ALU_MaxTextLength(f))}, rows, err)) return false;
            if (rows.empty()) continue;
            const T_Value& key = rows[0][0];
            const long long id = std::holds_alternative<int64_t>(key) ? std::get<int64_t>(key) : 0;
            return Refuse(err, def->name, static_cast<size_t>(id), f);
        }
    }
    return true;
}

// Follows the file's shape {"tables": {"<table>": [{"<field>": value, ...}, ...]}} as it streams
// past; a string is measured as it comes, in characters, and never kept beyond a key's length.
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
    std::string table;
    size_t record = 0;
    constexpr size_t kKeep = 256;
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
                continue;
            }
            // A character starts at every byte that is no UTF-8 continuation.
            if ((u & 0xC0) != 0x80) ++chars;
            if (expectKey && token.size() < kKeep) token += c;
            if (limit && chars > limit) return Refuse(err, table, record, *field);
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            chars = 0;
            token.clear();
            limit = 0;
            expectKey = !levels.empty() && levels.back().object && levels.back().key.empty();
            // A value of a record's field: tables (1), a table (2), its list (3), a record (4).
            if (!expectKey && levels.size() == 4 && levels[3].object && levels[0].key == "tables") {
                const T_TableDef* def = FindTableDef(levels[1].key);
                const int i = def ? def->Resolve(levels[3].key) : -1;
                if (i >= 0 && def->fields[static_cast<size_t>(i)].type == T_FieldType::String &&
                    def->fields[static_cast<size_t>(i)].name == levels[3].key) {
                    field = &def->fields[static_cast<size_t>(i)];
                    limit = ALU_MaxTextLength(*field);
                    table = def->name;
                    record = levels[2].items;  // the records of the table's list so far, this one too
                }
            }
            break;
        case '{':
        case '[':
            if (!levels.empty() && !levels.back().object) ++levels.back().items;
            levels.push_back({c == '{', {}, 0});
            break;
        case '}':
        case ']':
            if (!levels.empty()) levels.pop_back();
            if (!levels.empty() && levels.back().object) levels.back().key.clear();
            break;
        case ',':
            if (!levels.empty() && levels.back().object) levels.back().key.clear();
            break;
        default: break;
        }
    }
    return true;
}
