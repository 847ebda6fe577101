/*
 * Writes records, variants and whole variant lists into an archive and reads them back, and keeps
 * the order and numbering of a profile's variants. A variant is stored as its own record followed
 * by three counted groups: conditions, compound components and Ix values. Store and Load mirror
 * each other step by step, so a change to one needs the same change to the other. The list reads
 * into a temporary vector first and replaces its contents only after everything has been read.
 */
#include "platform/business/profiles/ProfilVariante.h"
#include <algorithm>

void ALU_StoreRecord(const T_Record& rec, T_Archive& a) {
    // The field count goes first so that ALU_LoadRecord can refuse a record with a different
    // number of fields. No type tags are written here; the reader relies on the table definition
    // having the same types in the same order.
    a.WriteInt32(rec.GetFieldCount());
    for (int i = 0; i < rec.GetFieldCount(); ++i) {
        const T_Value& v = rec.Get(i);
        // The declared type decides what is written, not what the value holds at the moment. A
        // field that holds nothing of that type is written as 0, false, empty or a null key, so
        // the reader finds one value per field, and an unset field comes back as that default.
        switch (rec.Def().fields[i].type) {
        case T_FieldType::Id: a.WriteId(std::holds_alternative<T_ID>(v) ? std::get<T_ID>(v) : T_ID()); break;
        case T_FieldType::Int32: a.WriteInt32(std::holds_alternative<int32_t>(v) ? std::get<int32_t>(v) : 0); break;
        case T_FieldType::Int64: a.WriteInt64(std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : 0); break;
        case T_FieldType::Double: a.WriteDouble(std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0); break;
        case T_FieldType::Bool: a.WriteBool(std::holds_alternative<bool>(v) && std::get<bool>(v)); break;
        case T_FieldType::String:
            a.WriteString(std::holds_alternative<T_LStringW>(v) ? std::get<T_LStringW>(v) : T_LStringW());
            break;
        case T_FieldType::Blob:
            a.WriteBlob(std::holds_alternative<std::vector<uint8_t>>(v) ? std::get<std::vector<uint8_t>>(v)
                                                                       : std::vector<uint8_t>());
            break;
        }
    }
}

bool ALU_LoadRecord(T_Record& rec, T_Archive& a) {
    int32_t n = 0;
    // A count that differs from the record's means another layout and is refused before any field
    // is touched. A failure further on leaves the fields read so far overwritten, so callers
    // should discard the record.
    if (!a.ReadInt32(n) || n != rec.GetFieldCount()) return false;
    for (int i = 0; i < n; ++i) {
        switch (rec.Def().fields[i].type) {
        case T_FieldType::Id: { T_ID v; if (!a.ReadId(v)) return false; rec.Set(i, v); break; }
        case T_FieldType::Int32: { int32_t v; if (!a.ReadInt32(v)) return false; rec.Set(i, v); break; }
        case T_FieldType::Int64: { int64_t v; if (!a.ReadInt64(v)) return false; rec.Set(i, v); break; }
        case T_FieldType::Double: { double v; if (!a.ReadDouble(v)) return false; rec.Set(i, v); break; }
        case T_FieldType::Bool: { bool v; if (!a.ReadBool(v)) return false; rec.Set(i, v); break; }
        case T_FieldType::String: { T_LStringW v; if (!a.ReadString(v)) return false; rec.Set(i, v); break; }
        case T_FieldType::Blob: { std::vector<uint8_t> v; if (!a.ReadBlob(v)) return false; rec.Set(i, v); break; }
        }
    }
    return true;
}

// ---- variant

T_MultiLanguageRTFText T_Velmar_ProfilVariante::GetDrucktext() const {
    T_MultiLanguageRTFText text(2);
    text.SetFromMultiLanguageText(GetDruckText());
    return text;
}

void T_Velmar_ProfilVariante::Store(T_Archive& a) const {
    ALU_StoreRecord(*this, a);
    // Each group is preceded by its size, 0 included, because Load has no other way to tell where
    // one group ends and the next begins.
    a.WriteInt32(static_cast<int32_t>(m_bedingungen.size()));
    for (const auto& b : m_bedingungen) ALU_StoreRecord(b, a);
    a.WriteInt32(static_cast<int32_t>(m_vbKomponenten.size()));
    for (const auto& k : m_vbKomponenten) ALU_StoreRecord(k, a);
    a.WriteInt32(static_cast<int32_t>(m_ixWerte.size()));
    for (const auto& w : m_ixWerte) ALU_StoreRecord(w, a);
}

bool T_Velmar_ProfilVariante::Load(T_Archive& a) {
    if (!ALU_LoadRecord(*this, a)) return false;
    int32_t n = 0;
    // A negative count has to be refused before the cast to size_t, which would turn it into a
    // huge size.
    if (!a.ReadInt32(n) || n < 0) return false;
    // Fresh entries replace whatever the variant carried before. When a later read fails the
    // variant stays partly filled, which is why the list's Load works on temporary variants.
    m_bedingungen.assign(static_cast<size_t>(n), T_Velmar_AttributEntry());
    for (auto& b : m_bedingungen)
        if (!ALU_LoadRecord(b, a)) return false;
    if (!a.ReadInt32(n) || n < 0) return false;
    m_vbKomponenten.assign(static_cast<size_t>(n), T_Velmar_ProfilVarVbKomponente());
    for (auto& k : m_vbKomponenten)
        if (!ALU_LoadRecord(k, a)) return false;
    if (!a.ReadInt32(n) || n < 0) return false;
    m_ixWerte.assign(static_cast<size_t>(n), T_Velmar_ProfilvarianteIxWert());
    for (auto& w : m_ixWerte)
        if (!ALU_LoadRecord(w, a)) return false;
    return true;
}

// ---- Ix values

int T_Velmar_ProfilvarianteIxWertListe::AddSorted(const T_Velmar_ProfilvarianteIxWert& wert) {
    // The binary search needs the values in ascending order, so one whose support distance is
    // changed in place has to be taken out and added again.
    auto at = std::upper_bound(begin(), end(), wert, [](const auto& a, const auto& b) {
        return a.GetStuetzweite() < b.GetStuetzweite();
    });
    return static_cast<int>(insert(at, wert) - begin());
}

int T_Velmar_ProfilvarianteIxWertListe::IndexOfStuetzweite(int stuetzweite) const {
    // Only an exact match counts, without looking for the nearest distance; among equal distances
    // the first one is returned.
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i].GetStuetzweite() == stuetzweite) return static_cast<int>(i);
    return -1;
}

// ---- list

T_Velmar_ProfilVarianteListe::T_Velmar_ProfilVarianteListe()
    : T_ChildPart(T_Velmar_ProfilVarianten::F_Profil, T_Velmar_ProfilVarianten::F_Reihenfolge, 1) {
    using V = T_Velmar_ProfilVariante;
    // Each nested list is tied to its variant by the F_Variante column and ordered by
    // F_Reihenfolge. A further list carried by variants would have to be added here as well as in
    // Store, Load and operator== of the variant.
    AddNested(ALU_Nested(&V::GetBedingungen, &V::GetBedingungen, T_Velmar_ProfilVarBedingung::F_Variante,
                         T_Velmar_ProfilVarBedingung::F_Reihenfolge));
    AddNested(ALU_Nested(&V::GetVbKomponenten, &V::GetVbKomponenten, T_Velmar_ProfilVarVbKomponente::F_Variante,
                         T_Velmar_ProfilVarVbKomponente::F_Reihenfolge));
    AddNested(ALU_Nested(&V::GetIxWerte, &V::GetIxWerte, T_Velmar_ProfilvarianteIxWert::F_Variante,
                         T_Velmar_ProfilvarianteIxWert::F_Reihenfolge));
}

T_Velmar_ProfilVariante* T_Velmar_ProfilVarianteListe::AddTail(std::unique_ptr<T_Velmar_ProfilVariante> v) {
    // The variant is moved into the list and the object passed in is freed on return, so callers
    // must go on with the returned pointer. A null variant adds nothing and gives nullptr.
    return v ? &Append(std::move(*v)) : nullptr;
}

int T_Velmar_ProfilVarianteListe::GetNextVariantenNummer() const {
    int next = 0;
    // Gaps are not filled: the numbers 0, 1 and 4 give 5, so a number between existing ones is not
    // handed out again.
    for (int i = 0; i < Count(); ++i) next = std::max(next, At(i)->GetVariantenNummer() + 1);
    return next;
}

bool T_Velmar_ProfilVarianteListe::MoveElement(int& index, bool up) {
    // Move takes an offset, here -1 for up and +1 for down. Going up from index 3 gives target 2
    // and offset -1; index is changed only when the move took place.
    int target = up ? index - 1 : index + 1;
    if (!Move(index, target - index)) return false;
    index = target;
    return true;
}

void T_Velmar_ProfilVarianteListe::Store(T_Archive& a) const {
    a.WriteInt32(GetCount());
    for (int i = 0; i < Count(); ++i) At(i)->Store(a);
}

bool T_Velmar_ProfilVarianteListe::Load(T_Archive& a) {
    int32_t n = 0;
    if (!a.ReadInt32(n) || n < 0) return false;
    // Everything is read into these temporary variants first, so a broken archive returns false
    // with the current list untouched.
    std::vector<T_Velmar_ProfilVariante> items(static_cast<size_t>(n));
    for (auto& v : items)
        if (!v.Load(a)) return false;
    // The current variant is remembered by key and set again after the refill, since its index can
    // differ in the list just read.
    const T_RowRef current = RefAt(CurrentIndex());
    RemoveAll();
    for (auto& v : items) Append(std::move(v));
    SetCurrentKey(current.key);
    return true;
}
