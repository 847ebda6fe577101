#pragma once
#include "host/tests/DesktopTestSupport.h"
#include "platform/data/DatabaseCheck.h"
#include "platform/data/DataTools.h"
#include "platform/data/Records.h"
#include <map>
#include <set>
#include <string>
#include <vector>

// What a delete's question says and what the delete did, compared table by table: a dump of
// every declared table, and the two groups of the question.

namespace ALU_LoeschDump {

using T_Dump = std::map<const T_TableDef*, std::map<std::string, std::vector<std::string>>>;

inline std::string Text(const T_Value& v) { return std::holds_alternative<std::monostate>(v) ? std::string("<null>") : ValueToText(v).ToUtf8(); }

// A fixture's SQL, which must succeed.
inline void Sql(IWorkSpace& ws, const std::string& sql) {
    T_Error err;
    EXPECT_TRUE(ws.Execute(sql, {}, err)) << sql << (err.HasErrors() ? " " + err.GetEntries().front().text.ToUtf8() : "");
}
// The one value a query gives, empty unless it gives one row.
inline std::string One(IWorkSpace& ws, const std::string& sql) {
    std::vector<T_Row> rows;
    T_Error err;
    EXPECT_TRUE(ws.Query(sql, {}, rows, err)) << sql;
    return rows.size() == 1 ? Text(rows[0][0]) : std::string();
}

// Every row of every declared table, by key, each field as text.
inline T_Dump Dump(IWorkSpace& ws) {
    T_Dump out;
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        std::string cols;
        for (const T_FieldDef& f : def->fields) cols += (cols.empty() ? "" : ", ") + QuoteName(f.column);
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(ws.Query("SELECT " + cols + " FROM " + QuoteName(def->table), {}, rows, err)) << def->table;
        auto& table = out[def];
        for (const T_Row& r : rows) {
            std::vector<std::string> values;
            for (const T_Value& v : r) values.push_back(Text(v));
            table[values[static_cast<size_t>(def->keyIndex)]] = values;
        }
    }
    return out;
}

inline QString What(const T_TableDef& def) {
    const T_LStringW key = T_LStringW::FromUtf8(std::string("ALU_VERWENDUNG_") + def.name);
    return ToQt(TGetResource().HasText(key) ? TGetResource().GetText(key) : T_LStringW::FromUtf8(def.table));
}
// What a question calls count rows of the table: one in the singular.
inline QString What(const T_TableDef& def, int count) {
    const T_LStringW eins = T_LStringW::FromUtf8(std::string("ALU_VERWENDUNG_1_") + def.name);
    return count == 1 && TGetResource().HasText(eins) ? ToQt(TGetResource().GetText(eins)) : What(def);
}
// The table's plural name for what a line of the question names with its count.
inline QString Plural(const QString& what, int count) {
    if (count != 1) return what;
    for (const T_TableDef* def : AllTableDefs())
        if (What(*def, 1) == what) return What(*def);
    return what;
}

// The lines of the question's group under its heading: what each names and how many.
inline std::map<QString, int> Group(const QString& question, const wchar_t* heading) {
    std::map<QString, int> out;
    const QString head = ToQt(TGetResource().GetText(heading));
    for (const QString& block : question.split("\n\n")) {
        QStringList lines = block.split('\n');
        if (lines.isEmpty() || lines.front() != head) continue;
        for (int i = 1; i < lines.size(); ++i) {
            const int count = lines[i].section(' ', 0, 0).toInt();
            out[Plural(lines[i].section(' ', 1).section(':', 0, 0), count)] = count;
        }
    }
    return out;
}

// The rows that stayed and changed, by kind: each changed only where it named a row that went
// (wegKeys), and only to nothing; a Uf combination's search strings and order follow its rows.
inline std::map<QString, int> Verloren(const T_Dump& vorher, const T_Dump& nachher, const std::set<std::string>& wegKeys) {
    std::map<QString, int> verloren;
    for (const auto& [def, rows] : vorher)
        for (const auto& [key, values] : rows) {
            auto after = nachher.at(def).find(key);
            if (after == nachher.at(def).end() || after->second == values) continue;
            bool cleared = false;
            for (size_t c = 0; c < values.size(); ++c) {
                if (values[c] == after->second[c]) continue;
                const std::string column = def->fields[c].column;
                if (def == &T_Velmar_UfProfilkombination::StaticDef() && (column.rfind("SUCHSTRING_", 0) == 0 || column == "REIHENFOLGE")) continue;
                EXPECT_TRUE(wegKeys.count(values[c]) && (after->second[c] == "<null>" || after->second[c] == "0"))
                    << def->table << " " << key << " " << column << ": " << values[c] << " -> " << after->second[c];
                cleared = true;
            }
            if (cleared) ++verloren[What(*def)];
        }
    return verloren;
}

}  // namespace ALU_LoeschDump
