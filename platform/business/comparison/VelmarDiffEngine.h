#pragma once
#include "platform/data/TableDef.h"
#include "platform/data/WorkSpace.h"
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// One kind of a manufacturer's data: a declared table whose first owner leads, owner by owner,
// to the manufacturer. Which tables these are is read from the declarations, so a table added
// later takes part without being named here.
struct T_DiffKind {
    const T_TableDef* def = nullptr;
    int parent = -1;      // the kind of the owner; -1 for the manufacturer itself
    int ownerField = -1;  // the field naming the owner row
    int kurzField = -1;   // the short name, where the table has one
    int bezField = -1;    // the designation, where it has one
    int depth = 0;
};

// A field of a row that names a row of the manufacturer's data.
struct T_DiffUse {
    const T_TableDef* def = nullptr;
    int field = -1;
    int64_t row = 0;     // the key of the naming row
    int64_t names = 0;   // the key it names
    T_LStringW name;     // the naming row's short name, for the list
};

// The rows of one manufacturer, per kind, with the natural key of each: the short-name path from
// the manufacturer down, never the record key (that differs between two databases).
struct T_DiffSide {
    std::vector<std::vector<T_Row>> rows;
    std::vector<std::vector<T_LStringW>> keys;
    std::vector<std::unordered_map<int64_t, int>> byId;
    std::vector<std::unordered_map<T_LStringW, int, T_LStringWHash>> byKey;
    // Rows of tables outside the manufacturer's data, by key: their short name (so that a
    // reference compares by what it names).
    std::map<std::string, std::unordered_map<int64_t, T_LStringW>> outside;
    // Plain references of rows outside the manufacturer's data to rows of it.
    std::vector<T_DiffUse> usesFromOutside;
    // The canonical value of a field: references by the natural key of what they name.
    std::string Canon(const std::vector<T_DiffKind>& kinds, int kind, int field, const T_Value& v) const;
    // A field's value as the user reads it: a reference by the short name of what it names, a
    // print text by its text in the program's language, other binary data by its size, a coded
    // value by its editor's name (one that depends on another field of the row, or of a row it
    // names, by that too).
    T_LStringW Shown(const std::vector<T_DiffKind>& kinds, int kind, int field, const T_Row& row) const;
    // The colour code of the profile an assembly member's row names, where this side holds it.
    std::optional<int> MemberColourCode(const std::vector<T_DiffKind>& kinds, int kind, const T_Row& row) const;
};

struct T_DiffEntry {
    int kind = 0;
    T_LStringW path;
    T_LStringW kurz, bez;
    int w = -1, s = -1;  // row in the working side, in the second side
    int db = 0;          // AT_VelmarDiffDBActionDef
    int action = 0;      // AT_VelmarDiffDataActionDef, as chosen
    // What the update does with the entry (Settle): the chosen action, unless what the row names
    // is not in the working database (then not inserted) or its owner goes (then it goes too);
    // cause says why it differs, or which fields an update leaves as they are.
    int effective = 0;
    T_LStringW cause;
    bool excluded = false;
    // The plain references of rows that stay which a removal clears (Settle), as the delete of
    // the working database clears them.
    std::vector<T_DiffUse> clears;
    std::vector<int> fields;        // the changed fields
    std::vector<int> fieldActions;  // per changed field, AT_VelmarDiffMassDataActionDef
    int parent = -1;                // the entry of the owner row
};

struct T_DiffResult {
    std::vector<T_DiffKind> kinds;
    std::shared_ptr<T_DiffSide> working, second;
    std::vector<T_DiffEntry> entries;
    int Count(int db) const;
};

// What a transfer did, for its log.
struct T_DiffApplied {
    int inserted = 0, updated = 0, deleted = 0, references = 0, cleared = 0;
};

class T_VelmarDiffEngine {
public:
    static std::vector<T_DiffKind> Kinds();
    // Whether the comparison shows and compares a field: every field but the key and secrets (a
    // manufacturer's secrets stay in their own database).
    static bool ShowsField(const T_DiffKind& kind, int field);
    // The text key of a field's caption: the kind's own where the field means something else
    // there, else the one of every field of that name.
    static T_LStringW FieldCaptionKey(const T_DiffKind& kind, int field);
    // The caption the user reads (the declared name where the key has no text).
    static T_LStringW FieldCaption(const T_DiffKind& kind, int field);
    // The order in which the kinds' natural keys are made: each after every kind its owners name
    // (a row without a short name is keyed by them). False, with ring the kind, when owners name
    // each other in a ring.
    static bool KeyOrder(const std::vector<T_DiffKind>& kinds, std::vector<int>& order, int& ring);
    static bool ReadSide(IWorkSpace& ws, const std::vector<T_DiffKind>& kinds, int64_t hersteller, T_DiffSide& side,
                         T_Error& err);
    // Both sides at once, each on its own connection (the second on a thread of its own).
    static bool ReadBoth(IWorkSpace& working, int64_t workingHersteller, IWorkSpace& second, int64_t secondHersteller, T_DiffResult& r,
                         T_Error& err);
    static void Compare(T_DiffResult& r);
    // Sets each entry's effective action and its cause from the chosen actions.
    static void Settle(T_DiffResult& r);
    // Applies the entries' effective actions (a settled result) in the open transaction of ws
    // (the working database): new rows get new keys, what they name is named anew as the working
    // database keys it. log receives one line per change and per entry skipped, with its cause.
    static bool Apply(IWorkSpace& ws, const T_DiffResult& r, T_DiffApplied& done,
                      const std::function<void(const T_LStringW&, bool error)>& log, T_Error& err);
    // The work table of a determination: one row per entry.
    static bool WriteResultTable(IWorkSpace& ws, const char* table, const T_DiffResult& r, T_Error& err);
};
