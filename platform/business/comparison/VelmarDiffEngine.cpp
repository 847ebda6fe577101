#include "platform/business/comparison/VelmarDiffEngine.h"
#include "platform/business/common/CodeTexts.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/DatabaseCheck.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>

namespace {
int FieldOfColumn(const T_TableDef& def, const char* column) {
    for (size_t i = 0; i < def.fields.size(); ++i)
        if (strcasecmp(def.fields[i].column, column) == 0) return static_cast<int>(i);
    return -1;
}

bool IsLink(const T_FieldDef& f) { return (f.role == PX_OWNER || f.role == PX_REF || f.role == PX_BOUND) && f.refTable && *f.refTable; }

int64_t AsId(const T_Value& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* i = std::get_if<T_ID>(&v)) return i->GetValue();
    return 0;
}

// A value that names a row: a bound field's values below the first key are markers (any, none).
bool Names(const T_FieldDef& f, const T_Value& v) { return IsLink(f) && (f.role == PX_OWNER || AsId(v) >= kFirstKey); }

T_LStringW Text(const T_Value& v) {
    if (auto* t = std::get_if<T_LStringW>(&v)) return *t;
    return ValueToText(v);
}

int KindOf(const std::vector<T_DiffKind>& kinds, const char* name) {
    for (size_t k = 0; k < kinds.size(); ++k)
        if (std::strcmp(kinds[k].def->name, name) == 0) return static_cast<int>(k);
    return -1;
}

// The rows of a kind: those whose owner chain ends at the manufacturer, as one statement.
std::string SelectSql(const std::vector<T_DiffKind>& kinds, int k) {
    const T_DiffKind& kind = kinds[k];
    const T_TableDef& def = *kind.def;
    std::string sql = "SELECT " + def.columnList + " FROM " + QuoteName(def.table) + " WHERE ";
    std::string close;
    int cur = k;
    while (kinds[cur].parent >= 0) {
        const T_DiffKind& c = kinds[cur];
        const T_DiffKind& p = kinds[c.parent];
        sql += QuoteName(c.def->fields[c.ownerField].column) + " IN (SELECT " +
               QuoteName(p.def->fields[p.def->keyIndex].column) + " FROM " + QuoteName(p.def->table) + " WHERE ";
        close += ")";
        cur = c.parent;
    }
    sql += QuoteName(kinds[cur].def->fields[kinds[cur].def->keyIndex].column) + " = ?1" + close;
    // Only rows known by their place among their like need an order; a sort of the others is
    // time for nothing.
    return kind.kurzField >= 0 ? sql : sql + " ORDER BY " + QuoteName(def.fields[def.keyIndex].column);
}

bool Empty(const T_Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return true;
    if (auto* t = std::get_if<T_LStringW>(&v)) return t->empty();
    if (auto* b = std::get_if<std::vector<uint8_t>>(&v)) return b->empty();
    if (auto* d = std::get_if<double>(&v)) return *d == 0;
    return AsId(v) == 0 && !std::holds_alternative<bool>(v);
}
}  // namespace

int T_DiffResult::Count(int db) const {
    int n = 0;
    for (const auto& e : entries) n += e.db == db && !e.excluded;
    return n;
}

std::vector<T_DiffKind> T_VelmarDiffEngine::Kinds() {
    std::vector<T_DiffKind> kinds;
    const T_TableDef* root = FindTableDef("Hersteller");
    if (!root || root->keyIndex < 0) return kinds;
    T_DiffKind r;
    r.def = root;
    r.kurzField = FieldOfColumn(*root, "KURZBEZ");
    r.bezField = FieldOfColumn(*root, "BEZEICHNUNG");
    kinds.push_back(r);
    // Level by level, so that an owner's kind stands before the kinds it owns.
    for (bool grew = true; grew;) {
        grew = false;
        for (const T_TableDef* def : AllTableDefs()) {
            if (def->keyIndex < 0 || KindOf(kinds, def->name) >= 0) continue;
            int owner = -1;
            for (size_t i = 0; i < def->fields.size() && owner < 0; ++i)
                if (def->fields[i].role == PX_OWNER) owner = static_cast<int>(i);
            if (owner < 0) continue;
            int parent = KindOf(kinds, def->fields[owner].refTable);
            if (parent < 0 || std::strcmp(def->fields[owner].refTable, def->name) == 0) continue;
            T_DiffKind k;
            k.def = def;
            k.parent = parent;
            k.ownerField = owner;
            k.kurzField = FieldOfColumn(*def, "KURZBEZ");
            k.bezField = FieldOfColumn(*def, "BEZEICHNUNG");
            k.depth = kinds[parent].depth + 1;
            kinds.push_back(k);
            grew = true;
        }
    }
    return kinds;
}

bool T_VelmarDiffEngine::ShowsField(const T_DiffKind& kind, int field) {
    return field != kind.def->keyIndex && !std::strstr(kind.def->fields[static_cast<size_t>(field)].column, "PASSWORT");
}

T_LStringW T_VelmarDiffEngine::FieldCaptionKey(const T_DiffKind& kind, int field) {
    const T_LStringW name = T_LStringW::FromUtf8(kind.def->fields[static_cast<size_t>(field)].name);
    const T_LStringW own = L"TST_DIFF_FELD_" + T_LStringW::FromUtf8(kind.def->name) + L"_" + name;
    if (TGetResource().HasText(own)) return own;
    return T_LStringW(L"TST_DIFF_FELD_" + name);
}

T_LStringW T_VelmarDiffEngine::FieldCaption(const T_DiffKind& kind, int field) {
    const T_LStringW key = FieldCaptionKey(kind, field);
    return TGetResource().HasText(key) ? TGetResource().GetText(key) : T_LStringW::FromUtf8(kind.def->fields[static_cast<size_t>(field)].name);
}

std::string T_DiffSide::Canon(const std::vector<T_DiffKind>& kinds, int kind, int field, const T_Value& v) const {
    const T_FieldDef& f = kinds[kind].def->fields[field];
    if (Names(f, v)) {
        int64_t id = AsId(v);
        if (id == 0) return "0";
        int target = KindOf(kinds, f.refTable);
        if (target >= 0) {
            auto it = byId[target].find(id);
            if (it == byId[target].end()) return "?";  // names a row of another manufacturer or none
            // A kind not keyed yet has no keys to read: the caller keys what it names first.
            if (static_cast<size_t>(it->second) >= keys[target].size()) return "!";
            return "K" + keys[target][it->second].ToUtf8();
        }
        auto o = outside.find(f.refTable);
        if (o != outside.end()) {
            auto it = o->second.find(id);
            if (it != o->second.end()) return "N" + it->second.ToUtf8();
        }
        return "I" + std::to_string(id);
    }
    struct V {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(const T_ID& x) const { return std::to_string(x.GetValue()); }
        std::string operator()(int32_t x) const { return std::to_string(x); }
        std::string operator()(int64_t x) const { return std::to_string(x); }
        std::string operator()(double x) const { return T_LStringW::Number(x, 9).ToUtf8(); }
        std::string operator()(bool x) const { return x ? "1" : "0"; }
        std::string operator()(const T_LStringW& x) const { return "T" + x.ToUtf8(); }
        std::string operator()(const std::vector<uint8_t>& x) const { return "B" + std::string(x.begin(), x.end()); }
    };
    return std::visit(V{}, v);
}

std::optional<int> T_DiffSide::MemberColourCode(const std::vector<T_DiffKind>& kinds, int kind, const T_Row& row) const {
    const T_TableDef& def = *kinds[kind].def;
    const int profil = FieldOfColumn(def, "PROFIL_ID");
    const int target = profil >= 0 ? KindOf(kinds, def.fields[profil].refTable) : -1;
    if (target < 0) return std::nullopt;
    const int farbkz = FieldOfColumn(*kinds[target].def, "FARBKZ");
    auto it = byId[target].find(AsId(row[profil]));
    if (farbkz < 0 || it == byId[target].end()) return std::nullopt;
    const auto* code = std::get_if<int64_t>(&rows[target][it->second][farbkz]);
    if (!code || *code < INT32_MIN || *code > INT32_MAX) return std::nullopt;
    return static_cast<int>(*code);
}

T_LStringW T_DiffSide::Shown(const std::vector<T_DiffKind>& kinds, int kind, int field, const T_Row& row) const {
    const T_FieldDef& f = kinds[kind].def->fields[field];
    const T_Value& v = row[field];
    if (Names(f, v)) {
        const int64_t id = AsId(v);
        if (id == 0) return {};
        const int target = KindOf(kinds, f.refTable);
        if (target >= 0) {
            auto it = byId[target].find(id);
            if (it != byId[target].end()) {
                if (kinds[target].kurzField >= 0) return Text(rows[target][it->second][kinds[target].kurzField]);
                const T_LStringW& key = keys[target][it->second];
                const size_t colon = key.rfind(L':');
                return colon == T_LStringW::npos ? key : T_LStringW(key.substr(colon + 1));
            }
        } else if (auto o = outside.find(f.refTable); o != outside.end()) {
            if (auto it = o->second.find(id); it != o->second.end()) return it->second;
        }
        // Names a row this side does not hold (another manufacturer's, or none).
        return TGetResource().GetText(L"TST_DIFF_VERWEIS_UNBEKANNT");
    }
    if (auto* b = std::get_if<std::vector<uint8_t>>(&v)) {
        T_MultiLanguageRTFText text;
        if (text.SetFromMultiLanguageText(*b)) return text.GetText(TGetSettings().GetLanguage());
        T_LStringW size = TGetResource().GetText(L"TST_DIFF_BINAERDATEN");
        return size.Replaced(L"@(1)", T_LStringW::Number(static_cast<long long>(b->size())));
    }
    // A coded value by the name its editor shows for it.
    if (auto* code = std::get_if<int64_t>(&v)) {
        if (const wchar_t* key = ALU_CodeTexts::KeyOf(kinds[kind].def->name, f.name, *code)) return TGetResource().GetText(key);
        // An assembly member's colour assignment is named by what its profile's colour code
        // offers; a profile this side does not hold leaves the number.
        if (std::strcmp(kinds[kind].def->name, "BaugruppenProfil") == 0 && std::strcmp(f.name, "Farbzuordnung") == 0 &&
            *code >= INT32_MIN && *code <= INT32_MAX)
            if (auto farbkz = MemberColourCode(kinds, kind, row))
                if (const wchar_t* key = ALU_CodeTexts::BaugruppenFarbzuordnungKey(static_cast<int>(*code), *farbkz))
                    return TGetResource().GetText(key);
    }
    return Text(v);
}


bool T_VelmarDiffEngine::KeyOrder(const std::vector<T_DiffKind>& kinds, std::vector<int>& order, int& ring) {
    enum : char { kOpen, kKeying, kKeyed };
    std::vector<char> state(kinds.size(), kOpen);
    order.clear();
    std::function<bool(int)> visit = [&](int k) -> bool {
        if (state[k] == kKeyed) return true;
        if (state[k] == kKeying) {
            ring = k;
            return false;
        }
        state[k] = kKeying;
        for (const T_FieldDef& f : kinds[k].def->fields) {
            const int target = f.role == PX_OWNER && f.refTable ? KindOf(kinds, f.refTable) : -1;
            if (target >= 0 && !visit(target)) return false;
        }
        state[k] = kKeyed;
        order.push_back(k);
        return true;
    };
    for (size_t k = 0; k < kinds.size(); ++k)
        if (!visit(static_cast<int>(k))) return false;
    return true;
}

bool T_VelmarDiffEngine::ReadSide(IWorkSpace& ws, const std::vector<T_DiffKind>& kinds, int64_t hersteller, T_DiffSide& side,
                                  T_Error& err) {
    const size_t n = kinds.size();
    side.rows.assign(n, {});
    side.keys.assign(n, {});
    side.byId.assign(n, {});
    side.byKey.assign(n, {});
    for (size_t k = 0; k < n; ++k) {
        const T_TableDef& def = *kinds[k].def;
        bool exists = true;
        // A second tenant's file of our version holds every table; one made before a table was
        // declared may lack it, and then has no such rows.
        if (auto has = ws.HasColumn(def.table, def.fields[def.keyIndex].column)) exists = *has;
        if (!exists) continue;
        if (!ws.QueryEach(SelectSql(kinds, static_cast<int>(k)), {hersteller}, [&](T_Row& row) { side.rows[k].push_back(std::move(row)); },
                          err))
            return false;
        for (size_t i = 0; i < side.rows[k].size(); ++i) side.byId[k][AsId(side.rows[k][i][def.keyIndex])] = static_cast<int>(i);
    }
    // What the references name outside the manufacturer's data, by short name.
    for (size_t k = 0; k < n; ++k)
        for (const T_FieldDef& f : kinds[k].def->fields) {
            if (!IsLink(f) || KindOf(kinds, f.refTable) >= 0 || side.outside.count(f.refTable)) continue;
            auto& names = side.outside[f.refTable];
            const T_TableDef* target = FindTableDef(f.refTable);
            int kurz = target ? FieldOfColumn(*target, "KURZBEZ") : -1;
            if (!target || target->keyIndex < 0 || kurz < 0) continue;
            std::string sql = "SELECT " + QuoteName(target->fields[target->keyIndex].column) + ", " +
                              QuoteName(target->fields[kurz].column) + " FROM " + QuoteName(target->table);
            if (!ws.QueryEach(sql, {}, [&](T_Row& row) { names[AsId(row[0])] = Text(row[1]); }, err)) return false;
        }
    // Rows outside the manufacturer's data that name rows of it, in tables of its own kinds too
    // (another manufacturer's rows): a removal clears what they name.
    side.usesFromOutside.clear();
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        if (auto has = ws.HasColumn(def->table, def->fields[def->keyIndex].column); has && !*has) continue;
        const int own = KindOf(kinds, def->name);
        // The columns the naming row's name is read from: those a name of an empty row asks for.
        static const T_Value none;
        std::vector<int> asked;
        ALU_OwnName(*def, [&](int f) -> const T_Value& { asked.push_back(f); return none; });
        std::string named;
        for (int f : asked) named += ", " + QuoteName(def->fields[f].column);
        for (size_t f = 0; f < def->fields.size(); ++f) {
            const T_FieldDef& fd = def->fields[f];
            const int target = fd.role == PX_REF && fd.refTable ? KindOf(kinds, fd.refTable) : -1;
            if (target < 0) continue;
            const std::string sql = "SELECT " + QuoteName(def->fields[def->keyIndex].column) + ", " + QuoteName(fd.column) + named +
                                    " FROM " + QuoteName(def->table) + " WHERE " + QuoteName(fd.column) + " <> 0";
            if (!ws.QueryEach(sql, {},
                              [&](T_Row& row) {
                                  if (!side.byId[target].count(AsId(row[1])) || (own >= 0 && side.byId[own].count(AsId(row[0])))) return;
                                  const T_LStringW name = ALU_OwnName(*def, [&](int g) -> const T_Value& {
                                      const auto at = std::find(asked.begin(), asked.end(), g);
                                      return at == asked.end() ? none : row[2 + (at - asked.begin())];
                                  });
                                  side.usesFromOutside.push_back({def, static_cast<int>(f), AsId(row[0]), AsId(row[1]), name});
                              },
                              err))
                return false;
        }
    }
    // Natural keys. A row without a short name is known by what else owns it and by its place
    // among its like, so a kind is keyed only after every kind its owners name; those may come
    // later in the list than the kind itself (a sash system's permitted muntin variant).
    std::vector<int> order;
    int ring = -1;
    if (!KeyOrder(kinds, order, ring)) {
        // Declarations whose owners name each other in a ring: no row of them can be keyed.
        const T_LStringW caption = L"TST_DIFF_ART_" + T_LStringW::FromUtf8(kinds[ring].def->name);
        err.AddTailErrKey(L"TST_DIFF_SCHLUESSEL_KREIS",
                          TGetResource().HasText(caption) ? TGetResource().GetText(caption) : T_LStringW::FromUtf8(kinds[ring].def->name));
        return false;
    }
    for (const int k : order) {
        const T_DiffKind& kind = kinds[k];
        const T_LStringW step = L"\\" + T_LStringW::FromUtf8(kind.def->name) + L":";
        std::unordered_map<T_LStringW, int, T_LStringWHash> seen;
        side.byKey[k].reserve(side.rows[k].size());
        side.keys[k].resize(side.rows[k].size());
        for (size_t i = 0; i < side.rows[k].size(); ++i) {
            const T_Row& row = side.rows[k][i];
            T_LStringW key;
            if (kind.parent >= 0) {
                auto p = side.byId[kind.parent].find(AsId(row[kind.ownerField]));
                key = p == side.byId[kind.parent].end() ? T_LStringW(L"?") : side.keys[kind.parent][p->second];
                key += step;
            }
            if (kind.parent < 0) {
                // The two manufacturers are the two roots, whatever they are called.
            } else if (kind.kurzField >= 0) {
                key += Text(row[kind.kurzField]);
            } else {
                T_LStringW like;
                for (size_t f = 0; f < kind.def->fields.size(); ++f) {
                    if (static_cast<int>(f) == kind.ownerField || kind.def->fields[f].role != PX_OWNER) continue;
                    like += T_LStringW::FromUtf8(side.Canon(kinds, k, static_cast<int>(f), row[f])) + L"|";
                }
                int& count = seen[key + like];
                key += like + L"#" + T_LStringW::Number(count++);
            }
            side.keys[k][i] = key;
            side.byKey[k].emplace(key, static_cast<int>(i));
        }
    }
    return true;
}

bool T_VelmarDiffEngine::ReadBoth(IWorkSpace& working, int64_t workingHersteller, IWorkSpace& second, int64_t secondHersteller,
                                  T_DiffResult& r, T_Error& err) {
    T_Error secondErr;
    bool secondOk = false;
    std::thread other([&] { secondOk = ReadSide(second, r.kinds, secondHersteller, *r.second, secondErr); });
    const bool ok = ReadSide(working, r.kinds, workingHersteller, *r.working, err);
    other.join();
    if (ok && !secondOk) err = secondErr;
    return ok && secondOk;
}

void T_VelmarDiffEngine::Compare(T_DiffResult& r) {
    const T_DiffSide& w = *r.working;
    const T_DiffSide& s = *r.second;
    r.entries.clear();
    for (size_t k = 0; k < r.kinds.size(); ++k) {
        const T_DiffKind& kind = r.kinds[k];
        const T_TableDef& def = *kind.def;
        auto label = [&](T_DiffEntry& e, const T_Row& row, const T_LStringW& key) {
            // A row without a short name is listed by what names it to a user, else by its
            e.kurz = kind.kurzField >= 0 ? Text(row[kind.kurzField]) : ALU_OwnName(def, [&](int f) -> const T_Value& { return row[f]; });
            // own place among its like where nothing does ("Row 2").
            if (kind.kurzField < 0 && e.kurz.empty()) {
                const size_t at = key.rfind(L'#');
                const long long n = at == T_LStringW::npos ? 0 : std::wcstoll(key.c_str() + at + 1, nullptr, 10);
                e.kurz = TGetResource().GetText(L"TST_DIFF_ZEILE", T_LStringW::Number(n + 1));
            }
            if (kind.bezField >= 0) e.bez = Text(row[kind.bezField]);
        };
        for (size_t i = 0; i < w.rows[k].size(); ++i) {
            T_DiffEntry e;
            e.kind = static_cast<int>(k);
            e.path = w.keys[k][i];
            e.w = static_cast<int>(i);
            auto it = s.byKey[k].find(e.path);
            label(e, w.rows[k][i], e.path);
            if (it == s.byKey[k].end()) {
                e.db = 10;
            } else {
                e.s = it->second;
                const T_Row& a = w.rows[k][i];
                const T_Row& b = s.rows[k][e.s];
                for (size_t f = 0; f < def.fields.size(); ++f) {
                    if (!ShowsField(kind, static_cast<int>(f)) || static_cast<int>(f) == kind.ownerField) continue;
                    // The two manufacturers were chosen, whatever their names.
                    if (kind.parent < 0 && static_cast<int>(f) == kind.kurzField) continue;
                    // Plain values compare as they are; only references by what they name.
                    const bool differs = IsLink(def.fields[f]) ? w.Canon(r.kinds, e.kind, static_cast<int>(f), a[f]) !=
                                                                     s.Canon(r.kinds, e.kind, static_cast<int>(f), b[f])
                                                               : !(a[f] == b[f]);
                    if (differs) e.fields.push_back(static_cast<int>(f));
                }
                e.db = e.fields.empty() ? 11 : 2;
                e.fieldActions.assign(e.fields.size(), 1);
            }
            r.entries.push_back(std::move(e));
        }
        for (size_t i = 0; i < s.rows[k].size(); ++i) {
            if (w.byKey[k].count(s.keys[k][i])) continue;
            T_DiffEntry e;
            e.kind = static_cast<int>(k);
            e.path = s.keys[k][i];
            e.s = static_cast<int>(i);
            e.db = 1;
            label(e, s.rows[k][i], e.path);
            r.entries.push_back(std::move(e));
        }
    }
    // Each entry knows the entry of its owner row (for the cascade of a removal and for an insert
    // whose owner is not taken over), found by row, not by text.
    std::vector<std::vector<int>> ofW(r.kinds.size()), ofS(r.kinds.size());
    for (size_t k = 0; k < r.kinds.size(); ++k) {
        ofW[k].assign(w.rows[k].size(), -1);
        ofS[k].assign(s.rows[k].size(), -1);
    }
    for (size_t i = 0; i < r.entries.size(); ++i) {
        const T_DiffEntry& e = r.entries[i];
        if (e.w >= 0) ofW[e.kind][e.w] = static_cast<int>(i);
        if (e.s >= 0) ofS[e.kind][e.s] = static_cast<int>(i);
    }
    for (auto& e : r.entries) {
        const T_DiffKind& kind = r.kinds[e.kind];
        if (kind.parent < 0) continue;
        const bool working = e.w >= 0;
        const T_DiffSide& side = working ? w : s;
        const T_Row& row = working ? w.rows[e.kind][e.w] : s.rows[e.kind][e.s];
        auto p = side.byId[kind.parent].find(AsId(row[kind.ownerField]));
        if (p == side.byId[kind.parent].end()) continue;
        e.parent = working ? ofW[kind.parent][p->second] : ofS[kind.parent][p->second];
    }
}

namespace {
// How the second tenant's keys are named in the working database: the rows on both sides, the
// new rows as they go in, and tables outside the manufacturer's data by short name.
struct T_Naming {
    const T_DiffResult& r;
    std::vector<std::unordered_map<int64_t, int64_t>> map;
    std::map<std::string, std::unordered_map<T_LStringW, int64_t, T_LStringWHash>> workingByName;

    explicit T_Naming(const T_DiffResult& result) : r(result), map(result.kinds.size()) {
        for (const auto& e : r.entries)
            if (e.w >= 0 && e.s >= 0) map[e.kind][SecondKey(e)] = AsId(r.working->rows[e.kind][e.w][r.kinds[e.kind].def->keyIndex]);
        for (const auto& [table, ids] : r.working->outside)
            for (const auto& [id, kurz] : ids) workingByName[table].emplace(kurz, id);
    }
    int64_t SecondKey(const T_DiffEntry& e) const { return AsId(r.second->rows[e.kind][e.s][r.kinds[e.kind].def->keyIndex]); }
    // A value of the second tenant as the working database names it; false when it names
    // nothing there.
    bool Translate(int kind, int f, const T_Value& v, T_Value& out) const {
        const T_FieldDef& fd = r.kinds[kind].def->fields[f];
        out = v;
        if (!Names(fd, v) || AsId(v) == 0) return true;
        int target = KindOf(r.kinds, fd.refTable);
        if (target >= 0) {
            auto it = map[target].find(AsId(v));
            if (it == map[target].end()) return false;
            out = it->second;
            return true;
        }
        auto o = r.second->outside.find(fd.refTable);
        if (o == r.second->outside.end() || o->second.empty()) return true;  // a table both share by key
        auto named = o->second.find(AsId(v));
        if (named == o->second.end()) return false;
        auto byName = workingByName.find(fd.refTable);
        if (byName == workingByName.end()) return false;
        auto it = byName->second.find(named->second);
        if (it == byName->second.end()) return false;
        out = it->second;
        return true;
    }
};

// The cause names the field as the user reads it.
T_LStringW NamesNothing(const T_DiffResult& r, int kind, int field) {
    return TGetResource().GetText(L"TST_DIFF_GRUND_VERWEIS", T_VelmarDiffEngine::FieldCaption(r.kinds[kind], field));
}

// The fields of a changed entry the update writes: what its action takes over.
bool Writes(const T_DiffEntry& e, size_t j, const T_Value& working) {
    const int item = e.action == 5 ? 1 : (j < e.fieldActions.size() ? e.fieldActions[j] : 1);
    return item != 2 && (item != 3 || Empty(working));
}
}  // namespace

void T_VelmarDiffEngine::Settle(T_DiffResult& r) {
    if (!r.working || !r.second) return;
    T_Naming naming(r);
    for (auto& e : r.entries) {
        e.effective = e.excluded ? 0 : e.action;
        e.cause.clear();
    }
    // Inserts go ahead only when everything they name is in the working database or goes in
    // with them; one that cannot takes what names it along, so this runs until nothing changes.
    std::vector<int> inserts;
    for (size_t i = 0; i < r.entries.size(); ++i) {
        const T_DiffEntry& e = r.entries[i];
        if (e.db != 1 || e.effective != 1) continue;
        inserts.push_back(static_cast<int>(i));
        naming.map[e.kind][naming.SecondKey(e)] = 0;
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (int i : inserts) {
            T_DiffEntry& e = r.entries[i];
            if (e.effective != 1) continue;
            const T_TableDef& def = *r.kinds[e.kind].def;
            const T_Row& row = r.second->rows[e.kind][e.s];
            for (size_t f = 0; f < row.size() && e.effective == 1; ++f) {
                T_Value out;
                if (static_cast<int>(f) == def.keyIndex || naming.Translate(e.kind, static_cast<int>(f), row[f], out)) continue;
                e.effective = 2;
                e.cause = static_cast<int>(f) == r.kinds[e.kind].ownerField ? TGetResource().GetText(L"TST_DIFF_GRUND_BESITZER")
                                                                            : NamesNothing(r, e.kind, static_cast<int>(f));
                naming.map[e.kind].erase(naming.SecondKey(e));
                changed = true;
            }
        }
    }
    for (auto& e : r.entries) {
        if (e.db != 2 || (e.effective != 4 && e.effective != 5)) continue;
        const T_Row& mine = r.working->rows[e.kind][e.w];
        const T_Row& theirs = r.second->rows[e.kind][e.s];
        for (size_t j = 0; j < e.fields.size(); ++j) {
            T_Value out;
            const int f = e.fields[j];
            if (!Writes(e, j, mine[f]) || naming.Translate(e.kind, f, theirs[f], out)) continue;
            e.cause += (e.cause.empty() ? L"" : L"; ") + NamesNothing(r, e.kind, f);
        }
    }
    // A removed row takes what it owns with it, by any of its owners, so that nothing is left
    // naming it as its owner.
    std::vector<std::vector<int>> ofW(r.kinds.size());
    for (size_t k = 0; k < r.kinds.size(); ++k) ofW[k].assign(r.working->rows[k].size(), -1);
    for (size_t i = 0; i < r.entries.size(); ++i)
        if (r.entries[i].w >= 0) ofW[r.entries[i].kind][r.entries[i].w] = static_cast<int>(i);
    // A row bound to a removed row goes with it as with an owner, as the delete of the working
    // database takes it along.
    // A row of the translation table names its record by declaration name and key.
    const int texte = KindOf(r.kinds, "Uebersetzung");
    const int texteTabelle = texte >= 0 ? r.kinds[texte].def->Resolve("Tabelle") : -1;
    const int texteDatensatz = texte >= 0 ? r.kinds[texte].def->Resolve("Datensatz") : -1;
    // The entry of the working row of the kind with this key, when the update removes it.
    auto removedEntry = [&](int target, int64_t id) -> T_DiffEntry* {
        if (target < 0) return nullptr;
        auto it = r.working->byId[target].find(id);
        if (it == r.working->byId[target].end() || ofW[target][it->second] < 0) return nullptr;
        T_DiffEntry& gone = r.entries[ofW[target][it->second]];
        return gone.effective == 8 ? &gone : nullptr;
    };
    auto goes = [&](const T_DiffEntry& e) {
        const T_TableDef& def = *r.kinds[e.kind].def;
        if (e.kind == texte && texteTabelle >= 0 && texteDatensatz >= 0) {
            const T_Row& row = r.working->rows[e.kind][e.w];
            if (removedEntry(KindOf(r.kinds, Text(row[texteTabelle]).ToUtf8().c_str()), AsId(row[texteDatensatz]))) return true;
        }
        for (size_t f = 0; f < def.fields.size(); ++f) {
            if ((def.fields[f].role != PX_OWNER && def.fields[f].role != PX_BOUND) || !Names(def.fields[f], r.working->rows[e.kind][e.w][f]))
                continue;
            if (removedEntry(KindOf(r.kinds, def.fields[f].refTable), AsId(r.working->rows[e.kind][e.w][f]))) return true;
        }
        return false;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& e : r.entries) {
            if (e.w < 0 || e.effective == 8 || !goes(e)) continue;
            e.effective = 8;
            e.cause = TGetResource().GetText(L"TST_DIFF_GRUND_ENTFERNT");
            changed = true;
        }
    }
    // What stays and names a removed row by a plain reference has it cleared, as the delete of
    // the working database does; the removal's entry names those rows, so the list shows it.
    for (auto& e : r.entries) e.clears.clear();
    auto removed = [&](const T_FieldDef& f, int64_t id) { return removedEntry(KindOf(r.kinds, f.refTable), id); };
    // The short name a user knows a row by: its own, else that of the record it belongs to
    // (short of the manufacturer, which owns every record), else its designation.
    auto known = [&](const T_DiffEntry& e) {
        const T_DiffEntry* k = &e;
        auto value = [&](const T_DiffEntry& x) {
            return [&r, &x](int f) -> const T_Value& { return r.working->rows[x.kind][x.w][f]; };
        };
        while (ALU_ShortName(*r.kinds[k->kind].def, value(*k)).empty() && k->parent >= 0 && r.entries[k->parent].w >= 0 &&
               r.kinds[r.entries[k->parent].kind].parent >= 0)
            k = &r.entries[k->parent];
        const T_LStringW own = ALU_OwnName(*r.kinds[k->kind].def, value(*k));
        return own.empty() ? k->kurz : own;
    };
    for (const auto& e : r.entries) {
        if (e.w < 0 || e.effective == 8) continue;
        const T_TableDef& def = *r.kinds[e.kind].def;
        const T_Row& row = r.working->rows[e.kind][e.w];
        for (size_t f = 0; f < def.fields.size(); ++f) {
            if (def.fields[f].role != PX_REF || !Names(def.fields[f], row[f])) continue;
            T_DiffEntry* gone = removed(def.fields[f], AsId(row[f]));
            if (!gone) continue;
            // An update that writes the field names what the supplier's row names instead.
            const auto j = std::find(e.fields.begin(), e.fields.end(), static_cast<int>(f));
            T_Value out;
            if ((e.effective == 4 || e.effective == 5) && j != e.fields.end() && Writes(e, j - e.fields.begin(), row[f]) &&
                naming.Translate(e.kind, static_cast<int>(f), r.second->rows[e.kind][e.s][f], out))
                continue;
            gone->clears.push_back({&def, static_cast<int>(f), AsId(row[def.keyIndex]), AsId(row[f]), known(e)});
        }
    }
    for (const T_DiffUse& u : r.working->usesFromOutside)
        if (T_DiffEntry* gone = removed(u.def->fields[u.field], u.names)) gone->clears.push_back(u);
    for (auto& e : r.entries) {
        if (e.clears.empty()) continue;
        std::vector<T_ALU_Verwendung> uses;
        for (const T_DiffUse& u : e.clears) {
            auto it = std::find_if(uses.begin(), uses.end(), [&](const T_ALU_Verwendung& v) { return v.tabelle == u.def; });
            if (it == uses.end()) it = uses.insert(uses.end(), T_ALU_Verwendung{u.def, 0, {}});
            ++it->anzahl;
            if (std::find(it->namen.begin(), it->namen.end(), u.name) == it->namen.end()) it->namen.push_back(u.name);
        }
        e.cause += (e.cause.empty() ? L"" : L"; ") + TGetResource().GetText(L"TST_DIFF_GRUND_VERWEISE_LEEREN", ALU_VerwendungenText(uses, L"; "));
    }
}

bool T_VelmarDiffEngine::Apply(IWorkSpace& ws, const T_DiffResult& r, T_DiffApplied& done,
                               const std::function<void(const T_LStringW&, bool)>& log, T_Error& err) {
    const T_DiffSide& w = *r.working;
    const T_DiffSide& s = *r.second;
    auto name = [&](const T_DiffEntry& e) { return T_LStringW::FromUtf8(r.kinds[e.kind].def->name) + L" " + e.path; };
    auto skipped = [&](const T_DiffEntry& e, const T_LStringW& cause) {
        log(name(e) + L": " + TGetResource().GetText(L"TST_DIFF_UEBERSPRUNGEN", cause), true);
    };
    // What goes is what the entries' settled actions say: the list shows the same.
    T_Naming naming(r);
    std::vector<int> inserts;
    for (size_t i = 0; i < r.entries.size(); ++i) {
        const T_DiffEntry& e = r.entries[i];
        if (e.db != 1) continue;
        if (e.effective == 1) inserts.push_back(static_cast<int>(i));
        else if (!e.excluded && e.action == 1) skipped(e, e.cause);
    }
    if (!inserts.empty()) {
        int64_t first = 0;
        if (!ws.ReserveKeys(static_cast<int64_t>(inserts.size()), first, err)) return false;
        for (int i : inserts) naming.map[r.entries[i].kind][naming.SecondKey(r.entries[i])] = first++;
    }
    for (int i : inserts) {
        const T_DiffEntry& e = r.entries[i];
        const T_TableDef& def = *r.kinds[e.kind].def;
        const T_Row& theirs = s.rows[e.kind][e.s];
        T_Row values = theirs;
        bool names = true;
        for (size_t f = 0; f < values.size() && names; ++f)
            names = static_cast<int>(f) == def.keyIndex ? (values[f] = naming.map[e.kind][AsId(values[f])], true)
                                                        : naming.Translate(e.kind, static_cast<int>(f), theirs[f], values[f]);
        if (!names) {
            // Settled entries name only what goes in; a result not settled does not insert.
            skipped(e, TGetResource().GetText(L"TST_DIFF_GRUND_BESITZER"));
            continue;
        }
        if (!ws.Execute(def.insertSql, values, err)) return false;
        ++done.inserted;
        log(L"+ " + name(e), false);
    }
    for (const auto& e : r.entries) {
        if (e.db != 2 || (e.effective != 4 && e.effective != 5)) continue;
        const T_TableDef& def = *r.kinds[e.kind].def;
        T_Row values = w.rows[e.kind][e.w];
        const T_Row& theirs = s.rows[e.kind][e.s];
        bool changed = false;
        for (size_t j = 0; j < e.fields.size(); ++j) {
            const int f = e.fields[j];
            if (!Writes(e, j, values[f])) continue;
            T_Value v;
            if (!naming.Translate(e.kind, f, theirs[f], v)) {
                // The field keeps what it names in the working database.
                ++done.references;
                skipped(e, NamesNothing(r, e.kind, f));
                continue;
            }
            values[f] = v;
            changed = true;
        }
        if (!changed) continue;
        if (!ws.Execute(def.updateSql, values, err)) return false;
        ++done.updated;
        log(L"* " + name(e), false);
    }
    // What stays and names a removed row no longer names it (after the updates, which write
    // whole rows).
    for (const auto& e : r.entries) {
        if (e.w < 0 || e.effective != 8) continue;
        for (const T_DiffUse& u : e.clears) {
            const T_TableDef& def = *u.def;
            const std::string column = QuoteName(def.fields[u.field].column);
            if (!ws.Execute("UPDATE " + QuoteName(def.table) + " SET " + column + " = ?1 WHERE " +
                                QuoteName(def.fields[def.keyIndex].column) + " = ?2 AND " + column + " = ?3",
                            {T_Value(T_ID()), u.row, u.names}, err))
                return false;
            ++done.cleared;
            log(L"0 " + T_LStringW::FromUtf8(def.name) + L" " + u.name + L"." + T_LStringW::FromUtf8(def.fields[u.field].name), false);
        }
    }
    // Removals, the deepest first.
    for (size_t i = r.entries.size(); i-- > 0;) {
        const T_DiffEntry& e = r.entries[i];
        if (e.w < 0 || e.effective != 8) continue;
        const T_TableDef& def = *r.kinds[e.kind].def;
        if (!ws.Execute(def.deleteSql, {w.rows[e.kind][e.w][def.keyIndex]}, err)) return false;
        ++done.deleted;
        log(L"- " + name(e), false);
    }
    return true;
}

bool T_VelmarDiffEngine::WriteResultTable(IWorkSpace& ws, const char* table, const T_DiffResult& r, T_Error& err) {
    if (!ws.Execute("DROP TABLE IF EXISTS " + QuoteName(table), {}, err) ||
        !ws.Execute("CREATE TABLE " + QuoteName(table) + " (\"TABELLE\", \"DATENSATZ\", \"ART\", \"AKTION\", \"FELDER\")", {}, err))
        return false;
    const std::string insert = "INSERT INTO " + QuoteName(table) + " VALUES (?1, ?2, ?3, ?4, ?5)";
    for (const auto& e : r.entries) {
        if (e.db == 11) continue;
        T_LStringW fields;
        for (int f : e.fields) fields += (fields.empty() ? L"" : L",") + T_LStringW::FromUtf8(r.kinds[e.kind].def->fields[f].name);
        if (!ws.Execute(insert, {T_LStringW::FromUtf8(r.kinds[e.kind].def->name), e.path, int64_t(e.db), int64_t(e.action), fields}, err))
            return false;
    }
    return true;
}
