/*
 * Keeps enumeration values and their text keys in two parallel arrays, finds a value by a linear
 * search that ignores case, and turns it into display text through the resources. The chooser list
 * is built by passing each value through GetT, and the chosen value goes to an archive behind a
 * version number.
 */
#include "platform/framework/Enum.h"
#include "platform/widgets/Resource.h"

void T_EnumData::InitEnumData(const T_String_List& values) {
    BeginInitEnumData();
    // Without an own key the value gets an empty one, which makes GetT fall back to the value
    // itself.
    for (const T_LStringW& v : values) AddValue(v, m_valuesAreKeys ? v : T_LStringW());
    FinishInitEnumData();
}

// Both arrays grow together, so an index from IndexOf fits m_keys too.
void T_EnumData::AddValue(const T_LStringW& value, const T_LStringW& textKey) {
    m_values.push_back(value);
    m_keys.push_back(textKey);
}

int T_EnumData::IndexOf(const T_LStringW& value) const {
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_values[i].EqualsNoCase(value)) return static_cast<int>(i);
    return -1;
}

bool T_EnumData::GetEnumValues(T_String_Array& out) const {
    out.insert(out.end(), m_values.begin(), m_values.end());
    return true;
}

bool T_EnumData::IsValidEnumValue(const T_LStringW& value) const { return IndexOf(value) >= 0; }

T_LStringW T_EnumData::GetT(const T_LStringW& value) const {
    int i = IndexOf(value);
    // An unknown value comes back as written, a known one without text in the list's own spelling.
    if (i < 0) return value;
    const T_LStringW& key = m_keys[i];
    return !key.empty() && TGetResource().HasText(key) ? TGetResource().GetText(key) : m_values[i];
}

bool IEnum::GetTEnumValuesForChooser(T_String_Array& out, bool withEmpty) const {
    out.clear();
    if (withEmpty) out.push_back(T_LStringW());
    T_String_Array values;
    if (!GetEnumValues(values)) return false;
    for (const T_LStringW& v : values) out.push_back(GetT(v));
    return true;
}

void IEnum::StoreToArchive(T_Archive& ar, T_ArchiveInfo*) const {
    ar.WriteInt32(1);
    ar.WriteString(m_value);
}

void IEnum::LoadFromArchive(T_Archive& ar, T_ArchiveInfo*) {
    int32_t version = 0;
    if (!ar.ReadInt32(version)) return;
    if (version != 1) {
        T_Archive::VersionError(ClassName());
        return;
    }
    // Read into a local first, so a failed read leaves the old value in place.
    T_LStringW v;
    if (ar.ReadString(v)) m_value = v;
}

// Measures by writing to a scratch archive, so the size follows an overridden StoreToArchive as
// well.
int IEnum::ArchiveSize(T_ArchiveInfo* info) const {
    T_Archive probe;
    StoreToArchive(probe, info);
    return static_cast<int>(probe.GetSize());
}
