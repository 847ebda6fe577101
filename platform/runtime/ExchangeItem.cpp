/*
 * Turns trees of exchange items into XML files and back, and dates into ISO text and back. Reading
 * goes from T_XMLDOMDocument::Load, which parses, to CreateFromXML, which checks the root's name
 * and the depth before ReadItem recurses. Writing goes through RefuseNul, then WriteItem or
 * WriteValue, then Save, which builds the whole text in memory before the file is replaced.
 * Reading and writing report failure as false with an entry in the caller's T_Error.
 */
#include "platform/runtime/ExchangeItem.h"
#include "platform/runtime/FileName.h"
#include <pugixml.hpp>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <system_error>

// The clock SQLite's 'now' reads: time() counts by the kernel's tick and can still show the
// second before for a few milliseconds after it began, so a row the file dates then would lie
// after a window the program closes at once.
T_DateTime T_DateTime::Now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return FromSeconds(static_cast<int64_t>(t.tv_sec));
}

// Takes exactly date, T and time, with or without a final Z, and reads both as UTC. %n gives the
// characters used, which must be all of them: "2024-03-05T07:08:09Z" is 19 long without its Z and
// 19 are used, while "2024-03-05T07:08:09.5" uses 19 of 21 and gives the invalid date.
T_DateTime T_DateTime::FromIso(const T_LStringW& text) {
    std::string s = text.Trimmed().ToUtf8();
    if (!s.empty() && (s.back() == 'Z' || s.back() == 'z')) s.pop_back();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, used = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &se, &used) != 6 ||
        used != static_cast<int>(s.size()))
        return {};
    // Second 60 is let through for leap seconds; timegm carries it into the next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 60) return {};
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = se;
    return FromSeconds(static_cast<int64_t>(timegm(&tm)));
}

// An invalid date gives an empty text, which FromIso turns back into an invalid date.
T_LStringW T_DateTime::ToIso() const {
    if (!m_valid) return {};
    std::time_t t = static_cast<std::time_t>(m_seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return T_LStringW::FromUtf8(buf);
}

// The first of several values with the same name wins. The pointer leads into the item itself, so
// it must not outlive it.
const T_ExchangeValue* T_ExchangeItem::FindValue(const T_LStringW& name) const {
    for (const auto& v : m_values)
        if (v.GetName() == name) return &v;
    return nullptr;
}

struct T_XMLDOMDocument::Impl {
    pugi::xml_document doc;
};

T_XMLDOMDocument::T_XMLDOMDocument() : m_impl(std::make_unique<Impl>()) {}
// Defined here because deleting an Impl needs its complete type.
T_XMLDOMDocument::~T_XMLDOMDocument() = default;

bool T_XMLDOMDocument::Load(const T_FileName& file, T_Error& err) {
    pugi::xml_parse_result r = m_impl->doc.load_file(file.Path().c_str());
    if (!r) {
        err.AddTailDetailError(T_LStringW::FromUtf8(r.description()), file.GetFullPath());
        return false;
    }
    return true;
}

namespace {
const char* TypeName(T_ExchangeValue::Type t) {
    switch (t) {
    case T_ExchangeValue::Type::Integer: return "Integer";
    case T_ExchangeValue::Type::Double: return "Double";
    case T_ExchangeValue::Type::DateTime: return "DateTime";
    case T_ExchangeValue::Type::Blob: return "Blob";
    default: return "String";
    }
}
// The counterpart of TypeName: a name changed in one must be changed in the other, or the value
// comes back as String, as it does for a missing or unknown type.
T_ExchangeValue::Type TypeOf(const char* n) {
    std::string s(n);
    if (s == "Integer") return T_ExchangeValue::Type::Integer;
    if (s == "Double") return T_ExchangeValue::Type::Double;
    if (s == "DateTime") return T_ExchangeValue::Type::DateTime;
    if (s == "Blob") return T_ExchangeValue::Type::Blob;
    return T_ExchangeValue::Type::String;
}
T_ExchangeValue ReadValue(const pugi::xml_node& n) {
    return T_ExchangeValue(T_LStringW::FromUtf8(n.attribute("name").as_string()), TypeOf(n.attribute("type").as_string()),
                           T_LStringW::FromUtf8(n.attribute("value").as_string()));
}
// Deeper files are refused before they are read: the reading, copying and freeing of items
// recurse once per level.
constexpr int kMaxDepth = 100;

// Skips text and comments between elements; gives the null node when no element is left.
pugi::xml_node ElementFrom(pugi::xml_node n) {
    while (n && n.type() != pugi::node_element) n = n.next_sibling();
    return n;
}

// The depth of the deepest element below root (root is 1), counted without recursion; stops
// counting past limit.
int Depth(pugi::xml_node root, int limit) {
    int depth = 1, deepest = 1;
    pugi::xml_node n = root;
    for (;;) {
        if (pugi::xml_node c = ElementFrom(n.first_child())) {
            n = c;
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
            continue;
        }
        // No child is left, so climb until an ancestor has a further sibling. For a(b(c), d) the
        // walk goes a 1, b 2, c 3, back to b 2, across to d 2, up to a 1, and the answer is 3.
        // Stopping at root keeps the walk off root's own siblings.
        while (n != root) {
            if (pugi::xml_node next = ElementFrom(n.next_sibling())) {
                n = next;
                break;
            }
            n = n.parent();
            --depth;
        }
        if (n == root) return deepest;
    }
}

void ReadItem(const pugi::xml_node& n, T_ExchangeItem& item) {
    // The type attribute tells an item with a value of its own from one that has only a name;
    // WriteItem writes it for the former alone.
    if (n.attribute("type")) item.SetValue(ReadValue(n));
    for (pugi::xml_node c : n.children()) {
        // Elements of other names are skipped without an error, though Depth has counted them.
        if (std::string(c.name()) == "ExchangeValue") item.AddValue(ReadValue(c));
        else if (std::string(c.name()) == "ExchangeItem")
            ReadItem(c, item.AddItem(T_LStringW::FromUtf8(c.attribute("name").as_string())));
    }
}
void WriteValue(pugi::xml_node n, const T_ExchangeValue& v) {
    // pugixml copies the text, so the temporary string may go at the end of the line.
    n.append_attribute("name") = v.GetName().ToUtf8().c_str();
    n.append_attribute("type") = TypeName(v.GetType());
    n.append_attribute("value") = v.GetText().ToUtf8().c_str();
}
// Values are written before child items, whatever order they had in a file read earlier.
void WriteItem(pugi::xml_node n, const T_ExchangeItem& item) {
    if (item.HasValue()) {
        n.append_attribute("name") = item.GetName().ToUtf8().c_str();
        n.append_attribute("type") = TypeName(item.GetValue().GetType());
        n.append_attribute("value") = item.GetValue().GetText().ToUtf8().c_str();
    } else {
        n.append_attribute("name") = item.GetName().ToUtf8().c_str();
    }
    for (const auto& v : item.GetValues()) WriteValue(n.append_child("ExchangeValue"), v);
    for (const auto& c : item.GetItems()) WriteItem(n.append_child("ExchangeItem"), c);
}
// XML cannot hold NUL, and the writer would cut the text at it: such a text is refused.
bool FindNul(const T_ExchangeValue& v, T_LStringW& where) {
    bool nul = v.GetName().find(L'\0') != T_LStringW::npos || v.GetText().find(L'\0') != T_LStringW::npos;
    if (nul) where = v.GetName();
    return nul;
}
bool FindNul(const T_ExchangeItem& item, T_LStringW& where) {
    if (item.GetName().find(L'\0') != T_LStringW::npos) {
        where = item.GetName();
        return true;
    }
    if (item.HasValue() && FindNul(item.GetValue(), where)) return true;
    for (const auto& v : item.GetValues())
        if (FindNul(v, where)) return true;
    for (const auto& c : item.GetItems())
        if (FindNul(c, where)) {
            // Each level puts its name in front on the way back: a NUL in the name of C, inside B,
            // inside A, is reported as A/B/C.
            if (!item.GetName().empty()) where = item.GetName() + L"/" + where;
            return true;
        }
    return false;
}
// Both Write methods call this before they build the document, so a refused text leaves an
// existing file untouched.
template <class T> bool RefuseNul(const T& what, T_Error& err) {
    T_LStringW where;
    if (!FindNul(what, where)) return false;
    // The name may hold the NUL itself.
    for (wchar_t& c : where)
        if (c == L'\0') c = L'?';
    err.AddTailErrKey(L"TST_MSG_NUL_IM_TEXT", where);
    return true;
}

bool Save(pugi::xml_document& doc, const T_FileName& file, bool overwrite, T_Error& err) {
    std::error_code ec;
    if (!overwrite && std::filesystem::exists(file.Path(), ec)) {
        err.AddTailDetailError(L"The file exists already", file.GetFullPath());
        return false;
    }
    // ec is not looked at here: the result of ALU_ReplaceFile decides whether the save worked.
    if (file.Path().has_parent_path()) std::filesystem::create_directories(file.Path().parent_path(), ec);
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    std::string why;
    if (!ALU_ReplaceFile(file.Path(), text.str(), why)) {
        err.AddTailDetailError(T_LStringW::FromUtf8(why), file.GetFullPath());
        return false;
    }
    return true;
}
}  // namespace

bool T_ExchangeItem::CreateFromXML(const T_XMLDOMDocument& doc, T_ExchangeItem& out, T_Error& err) {
    // An empty document has no root element; its name then stays empty and is refused below like a
    // foreign one.
    pugi::xml_node root = doc.GetImpl().doc.document_element();
    std::string name = root ? root.name() : "";
    if (name != "ExchangeItem" && name != "ExchangeValue") {
        err.AddTailError(L"No exchange item in the document");
        return false;
    }
    if (Depth(root, kMaxDepth) > kMaxDepth) {
        err.AddTailErrKey(L"TST_MSG_XML_ZU_TIEF", T_LStringW::Number(kMaxDepth));
        return false;
    }
    // out is assigned only after the checks, so a refused document leaves the caller's item as it
    // was. A root ExchangeValue becomes an item of that name holding the value.
    out = T_ExchangeItem(T_LStringW::FromUtf8(root.attribute("name").as_string()));
    ReadItem(root, out);
    return true;
}

bool T_ExchangeItemXMLFileWriterByFileName::Write(const T_ExchangeItem& item, T_Error& err) {
    if (RefuseNul(item, err)) return false;
    pugi::xml_document doc;
    WriteItem(doc.append_child("ExchangeItem"), item);
    return Save(doc, m_file, m_overwrite, err);
}

// Writes a document whose root is a single ExchangeValue, which CreateFromXML accepts as well.
bool T_ExchangeItemXMLFileWriterByFileName::Write(const T_ExchangeValue& value, T_Error& err) {
    if (RefuseNul(value, err)) return false;
    pugi::xml_document doc;
    WriteValue(doc.append_child("ExchangeValue"), value);
    return Save(doc, m_file, m_overwrite, err);
}
