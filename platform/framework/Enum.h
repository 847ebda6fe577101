#pragma once
#include "platform/runtime/Archive.h"
#include "platform/runtime/ClassIdentity.h"
#include <vector>

struct T_ArchiveInfo {
    int version = 1;
};

// The values of an enumeration, in order, each with the key of its display text.
class T_EnumData {
    PX_CLASS_ROOT(T_EnumData)
public:
    virtual ~T_EnumData() = default;
    // Appends the values, in order, without emptying the array.
    bool GetEnumValues(T_String_Array& out) const;
    // Whether the text is one of the values; compared without regard to case, as formulas
    // write them.
    bool IsValidEnumValue(const T_LStringW& value) const;
    // The display text of a value: the resource text of its text key when there is one, else
    // the value itself.
    T_LStringW GetT(const T_LStringW& value) const;
    int GetCount() const { return static_cast<int>(m_values.size()); }
protected:
    // The flag says whether the values are their own text keys.
    explicit T_EnumData(bool valuesAreKeys) : m_valuesAreKeys(valuesAreKeys) {}
    void InitEnumData(const T_String_List& values);
    void BeginInitEnumData() { m_values.clear(); m_keys.clear(); }
    void AddValue(const T_LStringW& value, const T_LStringW& textKey);
    void FinishInitEnumData() {}
private:
    int IndexOf(const T_LStringW& value) const;
    bool m_valuesAreKeys;
    T_String_Array m_values, m_keys;
};

// An enumeration: reaches its values through its data object. The archive holds the value
// chosen last (a chooser's choice).
class IEnum {
    PX_CLASS_ROOT(IEnum)
public:
    virtual ~IEnum() = default;
    virtual const T_EnumData* GetEnumData() const = 0;
    bool GetEnumValues(T_String_Array& out) const { return GetEnumData() && GetEnumData()->GetEnumValues(out); }
    bool IsValidEnumValue(const T_LStringW& v) const { return GetEnumData() && GetEnumData()->IsValidEnumValue(v); }
    T_LStringW GetT(const T_LStringW& v) const { return GetEnumData() ? GetEnumData()->GetT(v) : v; }
    // The display texts of the values, with an empty first entry when asked for.
    virtual bool GetTEnumValuesForChooser(T_String_Array& out, bool withEmpty) const;
    const T_LStringW& GetValue() const { return m_value; }
    void SetValue(const T_LStringW& v) { m_value = v; }
    virtual void StoreToArchive(T_Archive& ar, T_ArchiveInfo* info) const;
    virtual void LoadFromArchive(T_Archive& ar, T_ArchiveInfo* info);
    virtual int ArchiveSize(T_ArchiveInfo* info) const;
    int GetArchiveSize() const { return ArchiveSize(nullptr); }
private:
    T_LStringW m_value;
};
