#include "platform/business/profiles/ProfilVariante.h"
#include <algorithm>

void ALU_StoreRecord(const T_Record& rec, T_Archive& a) {
    a.WriteInt32(rec.GetFieldCount());
    for (int i = 0; i < rec.GetFieldCount(); ++i) {
        const T_Value& v = rec.Get(i);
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
    a.WriteInt32(static_cast<int32_t>(m_bedingungen.size()));
    for (const auto& b : m_bedingungen) ALU_StoreRecord(b, a);
    a.WriteInt32(static_cast<int32_t>(m_vbKomponenten.size()));
    for (const auto& k : m_vbKomponenten) ALU_StoreRecord(k, a);
}

bool T_Velmar_ProfilVariante::Load(T_Archive& a) {
    if (!ALU_LoadRecord(*this, a)) return false;
    int32_t n = 0;
    if (!a.ReadInt32(n) || n < 0) return false;
    m_bedingungen.assign(static_cast<size_t>(n), T_Velmar_AttributEntry());
    for (auto& b : m_bedingungen)
        if (!ALU_LoadRecord(b, a)) return false;
    if (!a.ReadInt32(n) || n < 0) return false;
    m_vbKomponenten.assign(static_cast<size_t>(n), T_Velmar_ProfilVarVbKomponente());
    for (auto& k : m_vbKomponenten)
        if (!ALU_LoadRecord(k, a)) return false;
    return true;
}

// ---- list

T_Velmar_ProfilVarianteListe& T_Velmar_ProfilVarianteListe::operator=(const T_Velmar_ProfilVarianteListe& other) {
    if (this == &other) return *this;
    m_items.clear();
    for (const auto& v : other.m_items) m_items.push_back(v->CreateCopy());
    return *this;
}

T_Velmar_ProfilVariante* T_Velmar_ProfilVarianteListe::GetAt(int index) {
    return index >= 0 && index < GetCount() ? m_items[index].get() : nullptr;
}

const T_Velmar_ProfilVariante* T_Velmar_ProfilVarianteListe::GetAt(int index) const {
    return index >= 0 && index < GetCount() ? m_items[index].get() : nullptr;
}

int T_Velmar_ProfilVarianteListe::IndexOf(const T_ID& id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[i]->GetID() == id) return i;
    return -1;
}

T_Velmar_ProfilVariante* T_Velmar_ProfilVarianteListe::AddTail(std::unique_ptr<T_Velmar_ProfilVariante> v) {
    if (!v) return nullptr;
    m_items.push_back(std::move(v));
    return m_items.back().get();
}

void T_Velmar_ProfilVarianteListe::RemoveLast() {
    if (!m_items.empty()) m_items.pop_back();
}

void T_Velmar_ProfilVarianteListe::RemoveAt(int index) {
    if (index >= 0 && index < GetCount()) m_items.erase(m_items.begin() + index);
}

int T_Velmar_ProfilVarianteListe::GetNextVariantenNummer() const {
    int next = 0;
    for (const auto& v : m_items) next = std::max(next, v->GetVariantenNummer() + 1);
    return next;
}

bool T_Velmar_ProfilVarianteListe::MoveElement(int& index, bool up) {
    int target = up ? index - 1 : index + 1;
    if (index < 1 || target < 1 || index >= GetCount() || target >= GetCount()) return false;
    std::swap(m_items[index], m_items[target]);
    index = target;
    return true;
}

int64_t T_Velmar_ProfilVarianteListe::GetArchiveSize() const {
    T_Archive a;
    Store(a);
    return a.GetSize();
}

void T_Velmar_ProfilVarianteListe::Store(T_Archive& a) const {
    a.WriteInt32(GetCount());
    for (const auto& v : m_items) v->Store(a);
}

bool T_Velmar_ProfilVarianteListe::Load(T_Archive& a) {
    int32_t n = 0;
    if (!a.ReadInt32(n) || n < 0) return false;
    std::vector<std::unique_ptr<T_Velmar_ProfilVariante>> items;
    for (int32_t i = 0; i < n; ++i) {
        auto v = std::make_unique<T_Velmar_ProfilVariante>();
        if (!v->Load(a)) return false;
        items.push_back(std::move(v));
    }
    m_items = std::move(items);
    return true;
}
