#pragma once
#include "platform/runtime/Error.h"
#include "platform/runtime/FileName.h"
#include "platform/runtime/Values.h"
#include <cstdint>
#include <memory>
#include <vector>

// A point in time to the second (UTC); null until set.
class T_DateTime {
public:
    T_DateTime() = default;
    static T_DateTime FromSeconds(int64_t s) { T_DateTime d; d.m_seconds = s; d.m_valid = true; return d; }
    static T_DateTime Now();
    // "YYYY-MM-DDTHH:MM:SS", optionally with a trailing "Z"; null when the text is not such a time.
    static T_DateTime FromIso(const T_LStringW& text);
    T_LStringW ToIso() const;  // empty when null
    bool IsNull() const { return !m_valid; }
    int64_t GetSeconds() const { return m_seconds; }
    friend bool operator==(const T_DateTime&, const T_DateTime&) = default;
    // Null sorts first.
    friend bool operator<(const T_DateTime& a, const T_DateTime& b) {
        if (a.m_valid != b.m_valid) return !a.m_valid;
        return a.m_seconds < b.m_seconds;
    }
private:
    int64_t m_seconds = 0;
    bool m_valid = false;
};

// A named value of an exchange item.
class T_ExchangeValue {
public:
    enum class Type { String, Integer, Double, DateTime, Blob };
    T_ExchangeValue() = default;
    T_ExchangeValue(const T_LStringW& name, const T_DateTime& d) : m_name(name), m_type(Type::DateTime), m_text(d.ToIso()) {}
    T_ExchangeValue(const T_LStringW& name, Type type, const T_LStringW& text) : m_name(name), m_type(type), m_text(text) {}
    const T_LStringW& GetName() const { return m_name; }
    Type GetType() const { return m_type; }
    void SetStringValue(const X_String& text) {
        m_type = Type::String;
        m_text = text;
    }
    // The value as the file holds it (blobs in base64).
    const T_LStringW& GetText() const { return m_text; }
    T_DateTime GetDateTime() const { return m_type == Type::DateTime ? T_DateTime::FromIso(m_text) : T_DateTime(); }
private:
    T_LStringW m_name;
    Type m_type = Type::String;
    T_LStringW m_text;
};

// An exchange item: a name, an optional value of its own, named values and child items.
class T_XMLDOMDocument;
class T_ExchangeItem {
public:
    T_ExchangeItem() = default;
    explicit T_ExchangeItem(const T_LStringW& name) : m_name(name) {}
    const T_LStringW& GetName() const { return m_name; }
    void SetValue(const T_ExchangeValue& v) { m_value = v; m_hasValue = true; }
    bool HasValue() const { return m_hasValue; }
    const T_ExchangeValue& GetValue() const { return m_value; }
    // The item's own date-time value; null when it carries none.
    T_DateTime GetDateTime() const { return m_hasValue ? m_value.GetDateTime() : T_DateTime(); }

    void AddValue(const T_ExchangeValue& v) { m_values.push_back(v); }
    const std::vector<T_ExchangeValue>& GetValues() const { return m_values; }
    const T_ExchangeValue* FindValue(const T_LStringW& name) const;
    T_ExchangeItem& AddItem(const T_LStringW& name) { return m_items.emplace_back(name); }
    const std::vector<T_ExchangeItem>& GetItems() const { return m_items; }

    // Builds the item from a loaded document's root; false (with the reason) when the root is
    // neither an item nor a value.
    static bool CreateFromXML(const T_XMLDOMDocument& doc, T_ExchangeItem& out, T_Error& err);

private:
    T_LStringW m_name;
    T_ExchangeValue m_value;
    bool m_hasValue = false;
    std::vector<T_ExchangeValue> m_values;
    std::vector<T_ExchangeItem> m_items;
};

// A record of named values handed to a service (a request's row), values in the order added.
class T_ExchangeItemClass : public T_ExchangeItem {
public:
    explicit T_ExchangeItemClass(const T_LStringW& name) : T_ExchangeItem(name) {}
    void AddItem(const T_ExchangeValue& v) { AddValue(v); }
    using T_ExchangeItem::AddItem;
};

// An ordered list of such records under one name (a request of many rows): its child items.
class T_ExchangeItemSequence : public T_ExchangeItem {
public:
    explicit T_ExchangeItemSequence(const T_LStringW& name) : T_ExchangeItem(name) {}
    void AddItem(const T_ExchangeItemClass& c) {
        T_ExchangeItem& row = T_ExchangeItem::AddItem(c.GetName());
        for (const T_ExchangeValue& v : c.GetValues()) row.AddValue(v);
    }
};

// An XML document read from a file.
class T_XMLDOMDocument {
public:
    T_XMLDOMDocument();
    ~T_XMLDOMDocument();
    bool Load(const T_FileName& file, T_Error& err);
    struct Impl;
    const Impl& GetImpl() const { return *m_impl; }
private:
    std::unique_ptr<Impl> m_impl;
};

// Writes an exchange item or a single value as the root of an XML file.
class T_ExchangeItemXMLFileWriterByFileName {
public:
    // overwrite false refuses a file that exists already.
    T_ExchangeItemXMLFileWriterByFileName(const T_FileName& file, bool overwrite) : m_file(file), m_overwrite(overwrite) {}
    bool Write(const T_ExchangeItem& item, T_Error& err);
    bool Write(const T_ExchangeValue& value, T_Error& err);
private:
    T_FileName m_file;
    bool m_overwrite;
};
