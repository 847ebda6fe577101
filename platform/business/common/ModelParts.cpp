/*
 * Deletes, copies, previews and saves records together with the rows that depend on them. A delete
 * first gathers the owned and bound rows until no more follow, then refuses or clears references
 * from rows that stay, and removes the rows last. The preview walks the same relations but writes
 * nothing, so the two must be changed together. Tables add their own rules through registries that
 * both consult. T_ModelParts runs a model's root and parts through load, store, copy and delete,
 * with the root first, writes inside one transaction and snapshots after a successful commit.
 */
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/LoeschAuswahl.h"
#include "platform/data/DatabaseCheck.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

// Runs work between Begin and Commit. When work returns false, what it has written so far is
// rolled back, so work may stop halfway through several updates. A failed Begin returns before
// work runs and needs no rollback.
bool ALU_InTransaction(IWorkSpace& ws, T_Error& err, const std::function<bool(IWorkSpace&, T_Error&)>& work) {
    T_LockList locks;
    if (!ws.Begin(locks, err)) return false;
    if (!work(ws, err)) {
        ws.Rollback();
        return false;
    }
    return ws.Commit(err);
}

// Does not call ALU_InTransaction itself. ALU_DeleteCollected can fail after it has updated other
// rows, so the caller should already be inside a transaction that it rolls back on false.
bool ALU_DeleteWithOwned(IWorkSpace& ws, const T_TableDef& def, const T_ID& id, T_Error& err) {
    T_RecordList rows;
    if (!ALU_CollectWithOwned(ws, def, {id}, rows, err)) return false;
    return ALU_DeleteCollected(ws, rows, err);
}

namespace {
// A static inside a function is built on the first call, so a registration that runs during static
// initialisation of another source file finds the map ready. The key is the address of the table
// declaration, so registering and looking up must use the same T_TableDef object. The other
// registries below work alike.
std::map<const T_TableDef*, T_ALU_Nachfuehren>& Nachfuehrer() {
    static std::map<const T_TableDef*, T_ALU_Nachfuehren> all;
    return all;
}

std::map<const T_TableDef*, T_ALU_Mitgehen>& Mitgeher() {
    static std::map<const T_TableDef*, T_ALU_Mitgehen> all;
    return all;
}

// The holding references by table and field, with the text key of the refusal.
std::map<std::pair<const T_TableDef*, int>, const wchar_t*>& Halter() {
    static std::map<std::pair<const T_TableDef*, int>, const wchar_t*> all;
    return all;
}
// Null means the reference does not hold its target: a delete then clears the field instead of
// refusing.
const wchar_t* HaeltKey(const T_TableDef& def, int field) {
    auto h = Halter().find({&def, field});
    return h == Halter().end() ? nullptr : h->second;
}

std::map<const T_TableDef*, T_ALU_Nennungen>& Nenner() {
    static std::map<const T_TableDef*, T_ALU_Nennungen> all;
    return all;
}
// The rows that name one of rows other than by key and stay (not in weg), each once.
bool NennungenVon(IWorkSpace& ws, const T_RecordList& rows, const std::set<std::pair<const T_TableDef*, T_ID>>& weg,
                  std::vector<T_ALU_Nennung>& out, T_Error& err) {
    // A row can name several of the deleted rows, and this set spans all of them, so the row is
    // returned for the first one alone. The insert stands last in the condition below, so null
    // rows and rows that go anyway are never entered.
    std::set<std::pair<const T_TableDef*, T_ID>> seen;
    for (const auto& gone : rows) {
        auto fn = Nenner().find(&gone->Def());
        if (fn == Nenner().end()) continue;
        std::vector<T_ALU_Nennung> found;
        if (!fn->second(ws, *gone, found, err)) return false;
        for (auto& n : found)
            if (n.row && !weg.count({&n.row->Def(), n.row->GetID()}) && seen.insert({&n.row->Def(), n.row->GetID()}).second)
                out.push_back(std::move(n));
    }
    return true;
}

// Adds to rows every row bound to one of them (PX_BOUND), with what it owns, until none is left
// (rows before done were gone through already).
bool CollectBoundFrom(IWorkSpace& ws, T_RecordList& rows, size_t done, T_Error& err) {
    for (; done < rows.size();) {
        // Fixes the end of this pass before new rows are appended. With 3 rows at the start, the
        // first pass reads indexes 0 to 2; if it adds 2 rows, the second reads just 3 and 4. The
        // loop ends when a pass adds nothing.
        const size_t end = rows.size();
        std::vector<std::pair<const T_TableDef*, std::vector<T_ID>>> bound;
        for (; done < end; ++done) {
            const T_Record& gone = *rows[done];
            for (const T_TableDef* other : AllTableDefs())
                for (const T_FieldDef& field : other->fields) {
                    if (field.role != PX_BOUND || std::string_view(field.refTable) != gone.Def().name) continue;
                    std::vector<T_ID> ids;
                    for (const auto& r : T_RecordStore::Select(ws, *other, {{field.name, gone.GetID()}}, {}, err)) ids.push_back(r->GetID());
                    // Asked before the ids are used, since an empty list alone does not tell a
                    // failed read from a table without bound rows.
                    if (err.HasErrors()) return false;
                    if (!ids.empty()) bound.push_back({other, std::move(ids)});
                }
        }
        for (const auto& [def, ids] : bound)
            if (!ALU_CollectWithOwned(ws, *def, ids, rows, err)) return false;
    }
    return true;
}

// The bound rows, and the rows that stay only to be left without what they need (Mitgeher) with
// what they own and what is bound to those, until none is left. bleibt stays whatever it loses.
bool CollectBound(IWorkSpace& ws, T_RecordList& rows, T_Error& err, const T_ID& bleibt = T_ID()) {
    for (size_t done = 0;;) {
        if (!CollectBoundFrom(ws, rows, done, err)) return false;
        // The next round searches for bound rows from here on; the earlier ones have been gone
        // through.
        done = rows.size();
        if (Mitgeher().empty()) return true;
        // Both sets are rebuilt each round because the answer for an owner can change as more rows
        // go. An owner that keeps one of its two needed rows stays in the first round; if the
        // other row is added later, the owner is asked again and may then follow.
        std::set<std::pair<const T_TableDef*, T_ID>> weg, gefragt;
        for (const auto& r : rows) weg.insert({&r->Def(), r->GetID()});
        // Lets a registered test ask whether a given row is going, without seeing the collection.
        // It refers to weg of this round and must not be kept beyond the call.
        const T_ALU_Geht geht = [&weg](const T_TableDef& def, const T_ID& id) { return weg.count({&def, id}) != 0; };
        std::map<const T_TableDef*, std::vector<T_ID>> mit;
        for (const auto& r : rows)
            for (int f = 0; f < static_cast<int>(r->Def().fields.size()); ++f) {
                const T_FieldDef& field = r->Def().fields[f];
                const T_ID* owner = field.role == PX_OWNER ? std::get_if<T_ID>(&r->Get(f)) : nullptr;
                const T_TableDef* def = owner ? FindTableDef(field.refTable) : nullptr;
                auto test = def ? Mitgeher().find(def) : Mitgeher().end();
                // The first test also covers a missing owner, as def is null then, so the later
                // ones may dereference owner. The insert into gefragt comes last: an owner that
                // loses ten rows is asked once a round, not ten times.
                if (test == Mitgeher().end() || *owner == bleibt || weg.count({def, *owner}) || !gefragt.insert({def, *owner}).second) continue;
                bool folgt = false;
                if (!test->second(ws, *owner, geht, folgt, err)) return false;
                if (folgt) mit[def].push_back(*owner);
            }
        // No owner follows, so the last search for bound rows was complete and nothing more can
        // join.
        if (mit.empty()) return true;
        for (const auto& [def, ids] : mit)
            if (!ALU_CollectWithOwned(ws, *def, ids, rows, err)) return false;
    }
}
}  // namespace

// Works in a fixed order: complete the set of rows that go, deal with the rows that stay, delete,
// then let the registered functions bring the remaining owners up to date. A refusal can come
// after some references were already cleared, so the caller must roll back on false. bleibt is a
// record being saved; it neither follows its lost rows nor is brought up to date here.
bool ALU_DeleteCollected(IWorkSpace& ws, const T_RecordList& collected, T_Error& err, const T_ID& bleibt) {
    if (collected.empty()) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    // Rows that mean nothing without a deleted row go with it.
    T_RecordList rows;
    // The caller's list is const and its rows are held by unique pointers, so the rows are copied
    // into a list that CollectBound can extend.
    for (const auto& r : collected) rows.push_back(std::make_unique<T_Record>(*r));
    if (!CollectBound(ws, rows, err, bleibt)) return false;
    std::set<std::pair<const T_TableDef*, T_ID>> weg, nachfuehren;
    // Filled only once the set is complete. If a bound row were missing here, its reference would
    // be cleared or would refuse the delete although the row itself goes.
    for (const auto& r : rows) weg.insert({&r->Def(), r->GetID()});
    // Rows elsewhere that name a deleted row keep no dangling key; one that holds it refuses.
    for (const auto& gone : rows)
        for (const T_TableDef* other : AllTableDefs())
            for (int f = 0; f < static_cast<int>(other->fields.size()); ++f) {
                const T_FieldDef& field = other->fields[f];
                if (field.role != PX_REF || std::string_view(field.refTable) != gone->Def().name) continue;
                for (auto& r : T_RecordStore::Select(ws, *other, {{field.name, gone->GetID()}}, {}, err)) {
                    // A row that goes as well is passed over before the holding test, so it cannot
                    // refuse the delete, even through a holding field.
                    if (weg.count({other, r->GetID()})) continue;
                    // The first holder found ends the delete with its text key. ALU_LoeschUmfang
                    // is the one that gathers all holders and reasons.
                    if (const wchar_t* key = HaeltKey(*other, f)) {
                        err.AddTailErrKey(key);
                        return false;
                    }
                    r->Set(f, T_Value(T_ID()));
                    if (!T_RecordStore::Update(ws, *r, err)) return false;
                }
                if (err.HasErrors()) return false;
            }
    // Rows that name a deleted row by its name keep no name of a row gone.
    std::vector<T_ALU_Nennung> nennungen;
    if (!NennungenVon(ws, rows, weg, nennungen, err)) return false;
    for (auto& n : nennungen) {
        // The field can hold a name or a key, and the empty value must be of the same kind: an
        // empty text replaces a text, a null key anything else.
        const T_Value leer = std::holds_alternative<T_LStringW>(n.row->Get(n.field)) ? T_Value(T_LStringW()) : T_Value(T_ID());
        n.row->Set(n.field, leer);
        if (!T_RecordStore::Update(ws, *n.row, err)) return false;
    }
    // Rows that stay and lose rows they own keep no text made from the rows gone.
    for (const auto& r : rows)
        for (int f = 0; f < static_cast<int>(r->Def().fields.size()); ++f) {
            const T_FieldDef& field = r->Def().fields[f];
            const T_ID* owner = field.role == PX_OWNER ? std::get_if<T_ID>(&r->Get(f)) : nullptr;
            const T_TableDef* def = owner ? FindTableDef(field.refTable) : nullptr;
            // Collects owners that stay and have a registered function. As nachfuehren is a set,
            // an owner that loses three rows is brought up to date once.
            if (def && Nachfuehrer().count(def) && *owner != bleibt && !weg.count({def, *owner})) nachfuehren.insert({def, *owner});
        }
    if (!ALU_DeleteRows(ws, rows, err)) return false;
    // Runs after the delete, so a function that reads the owner's rows again finds just those that
    // remain. A failure here also fails the whole delete.
    for (const auto& [def, id] : nachfuehren)
        if (!Nachfuehrer()[def](ws, id, err)) return false;
    return true;
}

// A second registration for the same table replaces the first. The constant true allows the call
// to initialise a variable at namespace scope; ALU_RegisterNennungen and ALU_RegisterNachfuehren
// work the same way.
bool ALU_RegisterMitgehen(const T_TableDef& def, T_ALU_Mitgehen fn) {
    Mitgeher()[&def] = std::move(fn);
    return true;
}

// Returns false and registers nothing when the table has no such field, in which case the
// reference is cleared on a delete like an ordinary one. The key is kept as a pointer, so it must
// outlive the registry, as a string literal does.
bool ALU_RegisterHaelt(const T_TableDef& def, const char* field, const wchar_t* key) {
    const int f = def.Resolve(field);
    if (f < 0) return false;
    Halter()[{&def, f}] = key;
    return true;
}

bool ALU_RegisterNennungen(const T_TableDef& def, T_ALU_Nennungen fn) {
    Nenner()[&def] = std::move(fn);
    return true;
}

bool ALU_RegisterNachfuehren(const T_TableDef& def, T_ALU_Nachfuehren fn) {
    Nachfuehrer()[&def] = std::move(fn);
    return true;
}

// Tries the three spellings in order and passes over a field that is absent or blank after
// trimming. Values come through a callback by field index, so the caller need not have a T_Record.
T_LStringW ALU_ShortName(const T_TableDef& def, const std::function<const T_Value&(int)>& value) {
    for (const char* name : {"Kurzbezeichnung", "KurzBez", "Kurzbez"}) {
        const int f = def.Resolve(name);
        if (f < 0) continue;
        const T_LStringW text = ValueToText(value(f)).Trimmed();
        if (!text.empty()) return text;
    }
    return {};
}

// Falls back step by step: short name, designation, then the first plain field that is not text
// and whose name ends in "Nr" or "nummer". The result can be empty, and callers must supply their
// own fallback.
T_LStringW ALU_OwnName(const T_TableDef& def, const std::function<const T_Value&(int)>& value) {
    if (T_LStringW kurz = ALU_ShortName(def, value); !kurz.empty()) return kurz;
    if (const int f = def.Resolve("Bezeichnung"); f >= 0)
        if (T_LStringW text = ValueToText(value(f)).Trimmed(); !text.empty()) return text;
    // A record of its kind known by its number (a finish table's AusfNr).
    for (int f = 0; f < static_cast<int>(def.fields.size()); ++f) {
        const T_FieldDef& field = def.fields[f];
        const std::string_view name(field.name);
        // Something must stand before the ending: "AusfNr" has 6 characters and matches, a field
        // named just "Nr" has 2 and does not.
        const bool number = (name.size() > 2 && name.substr(name.size() - 2) == "Nr") ||
                            (name.size() > 6 && name.substr(name.size() - 6) == "nummer");
        if (number && field.role == PX_PLAIN && field.type != T_FieldType::String) return ValueToText(value(f));
    }
    return {};
}

namespace {
using T_Weg = std::set<std::pair<const T_TableDef*, T_ID>>;

// The short name a user knows a row by: its own, else that of the record it belongs to (up the
// owners, short of the manufacturer that owns every record), else its designation. A row that
// goes with a delete but belongs to a record that stays (a glazing table's row of a deleted
// variant) is named by that record: of its owners the last declared, the closest, that stays,
// other than the record a save writes (bleibt: the user knows it; a frame system's row permitting
// a sash variant is named by the frame variant).
T_LStringW KnownName(IWorkSpace& ws, const T_Record& row, const T_Weg& weg, T_Error& err, const T_ID& bleibt = T_ID()) {
    // Finds both candidates in one pass over the fields: the first owner declared, and the last
    // one that stays. A row that goes is named by the staying owner if it has one; otherwise the
    // first owner is taken. Keys below kFirstKey and unknown tables do not count as owners.
    auto ownerOf = [&](const T_Record& r) -> std::unique_ptr<T_Record> {
        const T_TableDef* first = nullptr;
        const T_TableDef* staying = nullptr;
        T_ID firstId, stayingId;
        for (int f = 0; f < static_cast<int>(r.Def().fields.size()); ++f) {
            const T_FieldDef& field = r.Def().fields[f];
            const T_ID* id = std::get_if<T_ID>(&r.Get(f));
            const T_TableDef* target = field.role == PX_OWNER && id && id->GetValue() >= kFirstKey ? FindTableDef(field.refTable) : nullptr;
            if (!target) continue;
            if (!first) first = target, firstId = *id;
            if (!weg.count({target, *id}) && *id != bleibt) staying = target, stayingId = *id;
        }
        const bool gone = weg.count({&r.Def(), r.GetID()}) != 0;
        const T_TableDef* target = gone && staying ? staying : first;
        const T_ID id = gone && staying ? stayingId : firstId;
        if (!target) return nullptr;
        auto up = T_RecordStore::Load(ws, *target, id, err);
        if (up || err.HasErrors()) return up;
        return nullptr;
    };
    // A table without an owner field is the top of the ownership chain. The climb stops below it,
    // so its short name is not given to the rows beneath; a row that is itself such a record still
    // gets its own name, as that is tried first.
    auto isRoot = [](const T_TableDef& def) {
        return std::none_of(def.fields.begin(), def.fields.end(), [](const T_FieldDef& f) { return f.role == PX_OWNER; });
    };
    std::unique_ptr<T_Record> held;
    const T_Record* r = &row;
    // The limit ends the climb even if owner references form a circle.
    for (int depth = 0; depth < 16; ++depth) {
        if (T_LStringW kurz = ALU_ShortName(r->Def(), [&](int f) -> const T_Value& { return r->Get(f); }); !kurz.empty()) return kurz;
        auto owner = ownerOf(*r);
        if (err.HasErrors()) return {};
        if (!owner || isRoot(owner->Def())) break;
        // Assigning held frees the record r pointed to from the second step on, so r must be set
        // anew before it is used again.
        held = std::move(owner);
        r = held.get();
    }
    // Reached when no short name was found. r is then the last record the climb got to, which may
    // be an owner and not the row itself; without any name its key is shown.
    const T_LStringW own = ALU_OwnName(r->Def(), [&](int f) -> const T_Value& { return r->Get(f); });
    return own.empty() ? ValueToText(T_Value(r->GetID())) : own;
}

// The rows by table in declaration order, each table's names once, by key.
std::vector<T_ALU_Verwendung> NachTabellen(std::map<const T_TableDef*, std::map<T_ID, T_LStringW>>& rows) {
    std::vector<T_ALU_Verwendung> out;
    for (const T_TableDef* def : AllTableDefs()) {
        auto t = rows.find(def);
        if (t == rows.end() || t->second.empty()) continue;
        // The number counts rows, while namen below takes equal names once: five rows named A, A,
        // B, B, B give the number 5 and the names A and B. ALU_VerwendungenText relies on these
        // being separate.
        T_ALU_Verwendung u{def, static_cast<int>(t->second.size()), {}};
        std::set<T_LStringW> named;
        for (const auto& [id, name] : t->second)
            if (named.insert(name).second) u.namen.push_back(name);
        out.push_back(std::move(u));
    }
    return out;
}

// The translated texts of the deleted rows, one entry a text row, named by the row they translate.
bool Uebersetzungen(IWorkSpace& ws, const T_RecordList& rows, const std::map<T_ID, T_LStringW>& namen,
                    std::map<T_ID, T_LStringW>& out, T_Error& err) {
    // Text rows point to their record by table name and key instead of a declared reference, so
    // the scans over field roles do not find them. Without a text table that has a key there is
    // nothing to add, which counts as success.
    const T_TableDef* texts = FindTableDef("Uebersetzung");
    if (!texts || texts->keyIndex < 0) return true;
    // Grouping the keys by table needs one query for each table instead of one for each deleted
    // row. Text rows themselves are left out.
    std::map<std::string_view, std::vector<T_ID>> byTable;
    for (const auto& r : rows)
        if (&r->Def() != texts && r->Def().keyIndex >= 0) byTable[r->Def().name].push_back(r->GetID());
    const int datensatz = texts->Resolve("Datensatz");
    for (const auto& [table, ids] : byTable) {
        auto found = T_RecordStore::Select(ws, *texts, {{"Tabelle", T_Value(T_LStringW::FromUtf8(std::string(table)))}, T_Filter::KeysOf("Datensatz", ids)},
                                           {}, err);
        if (err.HasErrors()) return false;
        for (const auto& t : found) {
            const T_ID* of = datensatz >= 0 ? std::get_if<T_ID>(&t->Get(datensatz)) : nullptr;
            auto n = of ? namen.find(*of) : namen.end();
            // A text row whose record is not among the names is listed under its own key instead
            // of being dropped.
            out[t->GetID()] = n != namen.end() ? n->second : ValueToText(T_Value(t->GetID()));
        }
    }
    return true;
}
}  // namespace

namespace {
// Whether a row that goes with the records belongs to another record that stays: its first
// owner, the record it is kept under (a frame system's row permitting a sash variant), is
// neither going nor the record the save writes (bleibt).
bool GehoertAnderem(const T_Record& r, const T_Weg& weg, const T_ID& bleibt) {
    for (int f = 0; f < static_cast<int>(r.Def().fields.size()); ++f) {
        const T_FieldDef& field = r.Def().fields[f];
        if (field.role != PX_OWNER) continue;
        const T_ID* id = std::get_if<T_ID>(&r.Get(f));
        const T_TableDef* target = FindTableDef(field.refTable);
        // Returns at the first owner field, whatever it holds; later owner fields are not looked
        // at. A null or built-in low key, or an unknown table, gives false.
        return id && target && id->GetValue() >= kFirstKey && *id != bleibt && !weg.count({target, *id});
    }
    return false;
}
}  // namespace

bool ALU_LoeschUmfang(IWorkSpace& ws, const T_TableDef& def, const std::vector<T_ID>& ids, T_ALU_LoeschUmfang& out, T_Error& err) {
    return ALU_LoeschUmfang(ws, T_ALU_Zeilen{{&def, ids}}, out, err);
}

// Foretells what ALU_DeleteCollected would do and changes no row. It uses the same CollectBound,
// holding fields and registered namings, so a new rule there must be followed here or the user is
// told something else than what happens. bleibt is the record a save writes, null for a plain
// delete.
bool ALU_LoeschUmfang(IWorkSpace& ws, const T_ALU_Zeilen& records, T_ALU_LoeschUmfang& out, T_Error& err, const T_ID& bleibt) {
    out = {};
    T_RecordList rows;
    T_Weg roots;
    for (const auto& [def, ids] : records) {
        if (!ALU_CollectWithOwned(ws, *def, ids, rows, err)) return false;
        // The records asked for are remembered so that mit lists just what goes along with them,
        // not the selection itself.
        for (const T_ID& id : ids) roots.insert({def, id});
    }
    // Rows up to this index are the records and what they own; those behind it joined through
    // CollectBound. The difference decides weiter at the end.
    const size_t owned = rows.size();
    if (!CollectBound(ws, rows, err, bleibt)) return false;
    T_Weg weg;
    std::map<std::string_view, std::set<T_ID>> goneByTable;
    for (const auto& r : rows) {
        weg.insert({&r->Def(), r->GetID()});
        goneByTable[r->Def().name].insert(r->GetID());
    }
    std::map<const T_TableDef*, std::map<T_ID, T_LStringW>> mit, verweise, haelt;
    std::set<T_LStringW> gruende;
    std::map<T_ID, T_LStringW> namen;
    for (const auto& r : rows) {
        // Names are made for the selected records too, although mit leaves them out, because
        // Uebersetzungen names their translations by them.
        namen[r->GetID()] = KnownName(ws, *r, weg, err, bleibt);
        if (err.HasErrors()) return false;
        if (!roots.count({&r->Def(), r->GetID()})) mit[&r->Def()][r->GetID()] = namen[r->GetID()];
    }
    // mit[texts] creates an entry even if no translation is found; NachTabellen skips empty
    // entries.
    if (const T_TableDef* texts = FindTableDef("Uebersetzung"); texts && !Uebersetzungen(ws, rows, namen, mit[texts], err)) return false;
    for (const T_TableDef* other : AllTableDefs())
        for (int f = 0; f < static_cast<int>(other->fields.size()); ++f) {
            const T_FieldDef& field = other->fields[f];
            if (field.role != PX_REF) continue;
            auto target = goneByTable.find(field.refTable);
            if (target == goneByTable.end()) continue;
            const wchar_t* key = HaeltKey(*other, f);
            // Where the delete would refuse, the row goes to haelt; where it would clear the
            // field, to verweise. A row that has fields of both kinds can appear in both.
            auto& in = key ? haelt : verweise;
            for (const T_ID& id : target->second)
                for (const auto& r : T_RecordStore::Select(ws, *other, {{field.name, id}}, {}, err)) {
                    // A row that names several deleted rows is counted once in its list, and its
                    // name is not looked up again, which may need several loads.
                    if (weg.count({other, r->GetID()}) || in[other].count(r->GetID())) continue;
                    in[other][r->GetID()] = KnownName(ws, *r, weg, err);
                    if (err.HasErrors()) return false;
                    // The set holds the finished texts, so a reason shared by many rows is given
                    // once.
                    if (key) gruende.insert(TGetResource().GetText(key));
                }
            if (err.HasErrors()) return false;
        }
    std::vector<T_ALU_Nennung> nennungen;
    if (!NennungenVon(ws, rows, weg, nennungen, err)) return false;
    for (const auto& n : nennungen) {
        // Rows naming a deleted one by name share the list with the references, so a row already
        // found by key is not counted again.
        if (verweise[&n.row->Def()].count(n.row->GetID())) continue;
        verweise[&n.row->Def()][n.row->GetID()] = KnownName(ws, *n.row, weg, err);
        if (err.HasErrors()) return false;
    }
    out.mit = NachTabellen(mit);
    out.verweise = NachTabellen(verweise);
    out.haelt = NachTabellen(haelt);
    out.gruende.assign(gruende.begin(), gruende.end());
    // True when the delete touches more than the records and their own rows: something bound
    // followed, a staying row refers to or holds them, or a collected row belongs to another
    // staying record. The last test covers just the first owned rows, since any further row has
    // already made the result true.
    out.weiter = rows.size() > owned || !out.verweise.empty() || !out.haelt.empty() || std::any_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(owned), [&](const auto& r) {
                     return GehoertAnderem(*r, weg, bleibt);
                 });
    return true;
}

namespace {
// The table that holds the row of id (keys are unique over the tables), null without one.
const T_TableDef* TabelleVon(IWorkSpace& ws, const T_ID& id, T_Error& err) {
    // Tries the tables in turn until one has the key. Null stands for "in no table" as well as for
    // a failed read, so callers must look at err to tell them apart.
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0) continue;
        auto rec = T_RecordStore::Load(ws, *def, id, err);
        if (err.HasErrors()) return nullptr;
        if (rec) return def;
    }
    return nullptr;
}
}  // namespace

bool ALU_LoeschUmfang(IWorkSpace& ws, const std::vector<T_ID>& ids, T_ALU_LoeschUmfang& out, T_Error& err) {
    out = {};
    if (ids.empty()) return true;
    // The first key decides the table for all, so the keys must come from one table. Keys found
    // nowhere give an empty result and true.
    const T_TableDef* def = TabelleVon(ws, ids.front(), err);
    if (err.HasErrors()) return false;
    return !def || ALU_LoeschUmfang(ws, *def, ids, out, err);
}

bool ALU_LoeschAuswahl(IWorkSpace& ws, const std::vector<T_ID>& ids, T_ALU_LoeschAuswahl& out, T_Error& err) {
    out = {};
    if (ids.empty()) return true;
    const T_TableDef* def = TabelleVon(ws, ids.front(), err);
    if (err.HasErrors()) return false;
    // Rows no table holds: the delete itself tells the user they are gone.
    if (!def) {
        out.gehen = ids;
        return true;
    }
    // Asks for the whole selection first. With five records of which one is held, this takes seven
    // runs: one for all, five for the single records and one for the four that go.
    if (!ALU_LoeschUmfang(ws, *def, ids, out.umfang, err)) return false;
    // Most deletes hold nothing: one pass. Otherwise each record is asked on its own.
    if (out.umfang.haelt.empty()) {
        out.gehen = ids;
        return true;
    }
    // A single held record needs no split: gehen and bleiben stay empty, and umfang already names
    // its holders.
    if (ids.size() < 2) return true;
    for (const T_ID& id : ids) {
        T_ALU_LoeschUmfang eins;
        if (!ALU_LoeschUmfang(ws, *def, {id}, eins, err)) return false;
        auto rec = T_RecordStore::Load(ws, *def, id, err);
        if (err.HasErrors()) return false;
        // Passes an empty set of going rows, so the record is named as one that stays, the same
        // way whether it ends up in gehen or bleiben.
        const T_LStringW name = rec ? KnownName(ws, *rec, {}, err) : ValueToText(T_Value(id));
        if (err.HasErrors()) return false;
        if (eins.haelt.empty()) {
            out.gehen.push_back(id);
            out.gehenNamen.push_back(name);
        } else {
            out.bleiben.push_back({id, name, std::move(eins.haelt)});
        }
    }
    if (out.gehen.empty()) return true;  // every one held: the whole selection's refusal
    // umfang so far describes the whole selection, including the holders of records that stay. It
    // is worked out again for the remaining ones, so the question to the user matches what is
    // deleted.
    T_ALU_LoeschUmfang rest;
    if (!ALU_LoeschUmfang(ws, *def, out.gehen, rest, err)) return false;
    // The rest together reach a held row none of them reaches alone: nothing goes.
    if (!rest.haelt.empty()) {
        // With both lists cleared, umfang is still that of the whole selection, and its haelt
        // gives the reason.
        out.gehen.clear();
        out.gehenNamen.clear();
        out.bleiben.clear();
        return true;
    }
    out.umfang = std::move(rest);
    return true;
}

T_LStringW ALU_VerwendungenText(const std::vector<T_ALU_Verwendung>& uses, const wchar_t* between) {
    T_LStringW text;
    for (const T_ALU_Verwendung& u : uses) {
        // One row is named in the singular ("1 series", "1 Serie"), more in the plural.
        const T_LStringW eins = T_LStringW::FromUtf8(std::string("ALU_VERWENDUNG_1_") + u.tabelle->name);
        const T_LStringW key = T_LStringW::FromUtf8(std::string("ALU_VERWENDUNG_") + u.tabelle->name);
        // Takes the singular text for exactly one row if there is one, else the plural text, else
        // the database name of the table, so a table without texts still shows something.
        T_LStringW what = u.anzahl == 1 && TGetResource().HasText(eins) ? TGetResource().GetText(eins)
                          : TGetResource().HasText(key)                 ? TGetResource().GetText(key)
                                                                        : T_LStringW::FromUtf8(u.tabelle->table);
        if (!text.empty()) text += between;
        text += T_LStringW::Number(static_cast<long long>(u.anzahl)) + L" " + what;
        // The first few names tell the user what uses it; the rest only how many there are.
        constexpr size_t kGenannt = 3;
        for (size_t i = 0; i < u.namen.size() && i < kGenannt; ++i) text += (i == 0 ? L": " : L", ") + u.namen[i];
        // Counts names, not rows: seven rows with five different names show the 7, three names and
        // a remainder of 2.
        if (u.namen.size() > kGenannt)
            text += L" " + TGetResource().GetText(L"ALU_VERWENDUNG_WEITERE", T_LStringW::Number(static_cast<long long>(u.namen.size() - kGenannt)));
    }
    return text;
}

namespace ALU_Parts {
namespace {
// Takes what the user changed since base (the row as read) onto stored, the row as it is now.
// A field another connection changed meanwhile to another value refuses: nothing is taken then.
bool TakeChanges(const T_Record& rec, const T_Record& base, T_Record& stored, const std::vector<int>& fields, bool& changed,
                 T_Error& err) {
    // Changes are gathered first and applied after the loop, so a conflict in the last field
    // leaves stored untouched.
    std::vector<int> take;
    for (int f : fields) {
        // Compares three states of a field. Read as 10, edited to 12 and still stored as 10, it is
        // taken; stored as 12 meanwhile, there is nothing to do; not edited but stored as 11, the
        // 11 stays.
        if (rec.Get(f) == base.Get(f) || rec.Get(f) == stored.Get(f)) continue;
        // Edited to 12 but stored as 11 instead of the 10 that was read: both sides changed it
        // differently, so the save is refused.
        if (!(stored.Get(f) == base.Get(f))) {
            err.AddTailErrKey(L"ALU_MSG_DATENSATZ_GEAENDERT", RecordName(stored));
            return false;
        }
        take.push_back(f);
    }
    for (int f : take) stored.Set(f, rec.Get(f));
    changed = !take.empty();
    return true;
}

// The key is left out because it identifies the row and is never a change to merge.
std::vector<int> AllFields(const T_Record& rec) {
    std::vector<int> fields;
    for (int f = 0; f < rec.GetFieldCount(); ++f)
        if (f != rec.Def().keyIndex) fields.push_back(f);
    return fields;
}
}  // namespace

// Inserts a row without a key. A row with a key is written over the stored one, or inserted if
// there is none, unless a matching base proves it was read before.
bool Upsert(IWorkSpace& ws, T_Record& rec, T_Error& err, const T_Record* base) {
    if (rec.GetID().IsNull()) return T_RecordStore::Insert(ws, rec, err);
    auto stored = T_RecordStore::Load(ws, rec.Def(), rec.GetID(), err);
    if (err.HasErrors()) return false;
    if (!stored) {
        // The row was read and is gone: another connection deleted it, which a save must not undo.
        if (base && &base->Def() == &rec.Def() && base->GetID() == rec.GetID()) {
            err.AddTailErrKey(L"ALU_MSG_DATENSATZ_GEAENDERT", RecordName(rec));
            return false;
        }
        // A key alone does not mean the row was stored: T_ModelParts::Transaction gives a new root
        // its key before the parts are written.
        return T_RecordStore::Insert(ws, rec, err);
    }
    return WriteOver(ws, rec, base, *stored, err);
}

bool WriteOver(IWorkSpace& ws, T_Record& rec, const T_Record* base, T_Record& stored, T_Error& err) {
    // A row as it is stored is not written again.
    if (stored == rec) return true;
    // Without a base of the same row there is nothing to compare with, so rec replaces the stored
    // row as a whole, other connections' changes included.
    if (!base || &base->Def() != &rec.Def() || base->GetID() != rec.GetID()) return T_RecordStore::Update(ws, rec, err);
    bool changed = false;
    if (!TakeChanges(rec, *base, stored, AllFields(rec), changed, err)) return false;
    // changed is false if the difference comes from another connection alone; then nothing is
    // written, but rec still takes over the stored values below.
    if (changed && !T_RecordStore::Update(ws, stored, err)) return false;
    // rec now holds the merged row, so a snapshot taken from it afterwards matches the database.
    rec = stored;
    return true;
}

// Writes just the listed fields and never inserts: a row without a valid key or no longer stored
// is an error. With a matching base the listed fields are merged as in WriteOver, otherwise they
// are overwritten.
bool WriteFields(IWorkSpace& ws, const T_Record& rec, const std::vector<int>& fields, T_Error& err, T_Record* written,
                 const T_Record* base) {
    auto stored = rec.GetID().IsValid() ? T_RecordStore::Load(ws, rec.Def(), rec.GetID(), err) : nullptr;
    if (!stored) {
        if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    bool changed = false;
    if (base && &base->Def() == &rec.Def() && base->GetID() == rec.GetID()) {
        if (!TakeChanges(rec, *base, *stored, fields, changed, err)) return false;
    } else {
        for (int f : fields)
            if (!(stored->Get(f) == rec.Get(f))) {
                stored->Set(f, rec.Get(f));
                changed = true;
            }
    }
    if (changed && !T_RecordStore::Update(ws, *stored, err)) return false;
    // Hands back the complete stored row, including fields outside the list that may differ from
    // rec.
    if (written) *written = *stored;
    return true;
}

// Looks at the record alone and never at its owners, so it needs no workspace and can be used
// while reporting an error. Without a name it gives the key, so the message is not left blank.
T_LStringW RecordName(const T_Record& rec) {
    for (const char* name : {"Kurzbezeichnung", "KurzBez", "Kurzbez", "Bezeichnung"}) {
        int f = rec.Def().Resolve(name);
        if (f < 0) continue;
        T_LStringW text = ValueToText(rec.Get(f)).Trimmed();
        if (!text.empty()) return text;
    }
    return ValueToText(T_Value(rec.GetID()));
}

// The result is always false, so a caller can refuse and return in one statement.
bool RefuseOtherRoot(const T_TableDef& def, T_Error& err) {
    err.AddTailErrKey(L"ALU_MSG_TEIL_ANDERER_DATENSATZ", T_LStringW::FromUtf8(def.name));
    return false;
}

bool CollectOwned(IWorkSpace& ws, const T_TableDef& def, int ownerField, const T_ID& owner, T_RecordList& out, T_Error& err) {
    // An owner without a key is not stored yet and can own no stored rows.
    if (owner.IsNull()) return true;
    std::vector<T_ID> ids;
    for (const auto& r : T_RecordStore::Select(ws, def, {{def.fields[ownerField].name, owner}}, {}, err)) ids.push_back(r->GetID());
    if (err.HasErrors()) return false;
    return ids.empty() || ALU_CollectWithOwned(ws, def, ids, out, err);
}
}  // namespace ALU_Parts

// The defaults of Collect and Gone add nothing and succeed; a part that has stored rows to copy,
// delete or report must override them.
bool T_ModelPart::Collect(IWorkSpace&, const T_ID&, T_RecordList&, T_Error&) const { return true; }
bool T_ModelPart::Gone(IWorkSpace&, const T_ID&, const std::set<T_ID>&, T_ALU_Zeilen&, T_Error&) const { return true; }

namespace {
bool HaveWorkSpace(IWorkSpace* ws, T_Error& err) {
    if (ws) return true;
    err.AddTailErrKey(L"TDI32_NO_WORKSPACE");
    return false;
}
}  // namespace

// The workspace is tested first, and write access is asked just for models that need it, so the
// others save without it.
bool T_ModelParts::MayWrite(IWorkSpace* ws, T_Error& err) const {
    return HaveWorkSpace(ws, err) && (!m_needsAccess || ALU_CheckWriteAccess(err));
}

std::vector<T_ModelPart*> T_ModelParts::All() const {
    // The order matters: the root is loaded, stored and collected before the parts that belong to
    // it.
    std::vector<T_ModelPart*> all = {&m_root};
    all.insert(all.end(), m_parts.begin(), m_parts.end());
    return all;
}

bool T_ModelParts::Load(IWorkSpace* ws, const T_ID& root, T_Error& err) {
    bool ok = HaveWorkSpace(ws, err);
    for (T_ModelPart* p : All()) {
        if (!ok) break;
        ok = p->Load(*ws, root, err);
    }
    // A load that fails halfway leaves no mixture of old and new parts. The snapshot is taken in
    // either case, so after a failure it is that of the emptied model.
    if (!ok) Clear();
    TakeSnapshot();
    return ok;
}

// Reads one part anew and leaves the others and their snapshots as they are. On failure the part's
// old snapshot is kept.
bool T_ModelParts::LoadPart(IWorkSpace* ws, T_ModelPart& part, const T_ID& root, T_Error& err) {
    if (!HaveWorkSpace(ws, err) || !part.Load(*ws, root, err)) return false;
    part.TakeSnapshot();
    return true;
}

bool T_ModelParts::Write(IWorkSpace* ws, T_Record& rootRec, std::initializer_list<T_ModelPart*> parts, bool withRoot,
                         T_Error& err, const std::function<bool(IWorkSpace&, T_Error&)>& also) {
    std::vector<T_ModelPart*> list(parts);
    // An empty list stands for all parts, not for none. The root is written just when withRoot is
    // set, and then before the parts.
    if (list.empty()) list = m_parts;
    if (withRoot) list.insert(list.begin(), &m_root);
    const bool ok = Transaction(ws, rootRec, err, [&](IWorkSpace& w, T_Error& e) {
        for (T_ModelPart* p : list)
            if (!p->Store(w, rootRec.GetID(), e)) return false;
        // Runs inside the same transaction after the parts are stored; if it fails, they are
        // rolled back too.
        return !also || also(w, e);
    });
    // Snapshots wait for the commit. Taken earlier, they would record rows that a rollback
    // removed, and the model would look saved.
    if (ok)
        for (T_ModelPart* p : list) p->TakeSnapshot();
    return ok;
}

bool T_ModelParts::Transaction(IWorkSpace* ws, T_Record& rootRec, T_Error& err,
                               const std::function<bool(IWorkSpace&, T_Error&)>& work) {
    if (!MayWrite(ws, err)) return false;
    // Errors are gathered apart so that those of this run can be reworded without touching what
    // err already held.
    T_Error local;
    bool ok = ALU_InTransaction(*ws, local, [&](IWorkSpace& w, T_Error& e) {
        // A new root needs its key before work starts, because the parts store it as their owner.
        // The key stays on rootRec if work fails; Insert puts the former one back.
        if (rootRec.GetID().IsNull()) rootRec.SetID(T_KidFactory::GetNewKid());
        return work(w, e);
    });
    // A refusal because of another connection's change names the record the page saves, also
    // when the row was one of its parts'.
    for (const auto& e : local.GetEntries()) {
        if (e.kind == T_Error::Kind::Key && e.text == L"ALU_MSG_DATENSATZ_GEAENDERT") err.AddTailErrKey(e.text, ALU_Parts::RecordName(rootRec));
        else if (e.kind == T_Error::Kind::Key) err.AddTailErrKey(e.text, e.value);
        else if (e.kind == T_Error::Kind::Detail) err.AddTailDetailError(e.text, e.detail);
        else err.AddTailError(e.text);
    }
    return ok;
}

bool T_ModelParts::Insert(IWorkSpace* ws, T_Record& rootRec, T_Error& err) {
    if (!MayWrite(ws, err)) return false;
    // Remembered before ForgetKeys, which also runs on the root part. Access was checked first, so
    // a refusal for lack of it leaves the keys alone.
    T_ID before = rootRec.GetID();
    for (T_ModelPart* p : All()) p->ForgetKeys();
    if (Write(ws, rootRec, {}, true, err)) return true;
    // Nothing was stored: the root is as it was.
    rootRec.SetID(before);
    return false;
}

bool T_ModelParts::Delete(IWorkSpace* ws, const T_ID& id, T_Error& err) {
    if (!MayWrite(ws, err)) return false;
    return ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) {
        T_RecordList rows;
        // Collecting and deleting share one transaction. An id without stored rows gives an empty
        // list, which ALU_DeleteCollected reports as not found.
        return Collect(w, id, rows, e) && ALU_DeleteCollected(w, rows, e);
    });
}

bool T_ModelParts::CopyStored(IWorkSpace* ws, const T_TableDef& rootDef, const T_ID& id,
                              const std::function<void(T_Record&)>& adjust, T_ID& newRoot, T_Error& err) {
    // Null until the copy is made. It is set before the commit, so it counts only when the call
    // returns true.
    newRoot = T_ID();
    if (!MayWrite(ws, err)) return false;
    T_RecordList rows;
    return ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) {
        if (!Collect(w, id, rows, e)) return false;
        if (rows.empty()) {
            e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        // adjust is called for each collected row, not just the root, and before the copies are
        // inserted. It must recognise the rows it means by table and old key, as
        // T_ALU_GruppenModel::KopieUnter does.
        if (adjust)
            for (auto& r : rows) adjust(*r);
        // The root row comes first in what was collected; remember which row it is.
        T_Record* rootRow = nullptr;
        for (auto& r : rows)
            if (&r->Def() == &rootDef && r->GetID() == id) rootRow = r.get();
        // The root row was found by its old key beforehand; after this call the same object is
        // asked for its new key.
        if (!ALU_InsertAsCopies(w, rows, e)) return false;
        if (rootRow) newRoot = rootRow->GetID();
        return true;
    });
}

bool T_ModelParts::LoeschUmfang(IWorkSpace* ws, const T_ID& root, std::initializer_list<T_ModelPart*> parts, T_ALU_LoeschUmfang& out,
                                T_Error& err, const std::set<T_ID>& auch) const {
    out = {};
    if (!HaveWorkSpace(ws, err)) return false;
    T_ALU_Zeilen gone;
    // Asks the parts which stored rows a save would remove; an empty list means all of them,
    // without the root.
    for (T_ModelPart* p : parts.size() ? std::vector<T_ModelPart*>(parts) : m_parts)
        if (!p->Gone(*ws, root, auch, gone, err)) return false;
    // The root is passed as the record that stays, so rows that belong to it do not count as
    // belonging to someone else. With nothing removed, out stays empty.
    return gone.empty() || ALU_LoeschUmfang(*ws, gone, out, err, root);
}

bool T_ModelParts::Collect(IWorkSpace& ws, const T_ID& root, T_RecordList& out, T_Error& err) const {
    for (T_ModelPart* p : All())
        if (!p->Collect(ws, root, out, err)) return false;
    return true;
}

// Leaves the snapshots alone; Load takes new ones itself after clearing.
void T_ModelParts::Clear() {
    for (T_ModelPart* p : All()) p->Clear();
}
void T_ModelParts::TakeSnapshot() {
    for (T_ModelPart* p : All()) p->TakeSnapshot();
}
void T_ModelParts::Restore() {
    for (T_ModelPart* p : All()) p->Restore();
}
bool T_ModelParts::IsChanged() const {
    for (T_ModelPart* p : All())
        if (p->IsChanged()) return true;
    return false;
}
