#pragma once
#include <cstdint>
#include <vector>
#include <functional>

// A record's key. Null is 0.
class T_ID {
public:
    T_ID() = default;
    explicit T_ID(int64_t v) : m_value(v) {}
    int64_t GetValue() const { return m_value; }
    int64_t ToInt64() const { return m_value; }
    bool IsNull() const { return m_value == 0; }
    bool IsValid() const { return m_value != 0; }
    void SetNull() { m_value = 0; }
    friend bool operator==(const T_ID&, const T_ID&) = default;
    friend auto operator<=>(const T_ID&, const T_ID&) = default;
private:
    int64_t m_value = 0;
};

template <> struct std::hash<T_ID> {
    size_t operator()(const T_ID& id) const { return std::hash<int64_t>()(id.GetValue()); }
};

using T_Kid_Array = std::vector<T_ID>;

// Where new keys come from; the data layer installs the database sequence.
class IKidSource {
public:
    virtual ~IKidSource() = default;
    virtual T_ID NextKid() = 0;
};

class T_KidFactory {
public:
    // Draws a new key from the installed source; null when none is installed.
    static T_ID GetNewKid();
    static void SetSource(IKidSource* source);
    static IKidSource* GetSource();
};
