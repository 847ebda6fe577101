/*
 * Works on any record through its field definitions: rewrites the keys held in owner and reference
 * fields, and picks two descriptive texts by field name.
 */
#include "platform/data/BusinessObject.h"

namespace {
bool IsReference(const T_FieldDef& f) { return f.role == PX_OWNER || f.role == PX_REF; }
}

int T_VelmarBOBase::ReplaceReferences(T_ID oldId, const T_VelmarBOBase& newOwner) {
    // A null id would match every reference left empty.
    if (oldId.IsNull()) return 0;
    T_Record& rec = GetRecordBase();
    int n = 0;
    for (int i = 0; i < rec.GetFieldCount(); ++i)
        if (IsReference(rec.Def().fields[i]) && rec.GetAs<T_ID>(i) == oldId) {
            rec.Set(i, newOwner.GetKid());
            ++n;
        }
    return n;
}

int T_VelmarBOBase::RemapReferences(const std::unordered_map<T_ID, T_ID>& newKeys) {
    T_Record& rec = GetRecordBase();
    int n = 0;
    for (int i = 0; i < rec.GetFieldCount(); ++i) {
        if (!IsReference(rec.Def().fields[i])) continue;
        // One lookup per field keeps chains apart: with 1 to 2 and 2 to 3 in the map, a field
        // holding 1 ends at 2, where two ReplaceReferences calls in that order would make it 3.
        auto it = newKeys.find(rec.GetAs<T_ID>(i));
        if (it == newKeys.end()) continue;
        rec.Set(i, it->second);
        ++n;
    }
    return n;
}

void T_VelmarBOBase::GetDescription(T_LStringW& first, T_LStringW& second) const {
    const T_Record& rec = GetRecordBase();
    first = second = T_LStringW();
    for (int i = 0; i < rec.GetFieldCount(); ++i) {
        const T_FieldDef& f = rec.Def().fields[i];
        if (f.type != T_FieldType::String) continue;
        std::string name = f.name;
        // An empty text does not settle the choice: a later field with the same prefix can still
        // fill it.
        if (first.empty() && name.rfind("Kurz", 0) == 0) first = rec.GetAs<T_LStringW>(i);
        else if (second.empty() && name.rfind("Bezeichnung", 0) == 0) second = rec.GetAs<T_LStringW>(i);
    }
    if (first.empty()) first = T_LStringW::Number(rec.GetID().GetValue());
}
