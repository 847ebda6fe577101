#pragma once
// What the print-text tests share: a print text as another tool stores it, a key's text, and
// the file as stored.
#include "host/tests/DesktopTestSupport.h"
#include "platform/runtime/Archive.h"
#include <algorithm>

namespace print_text {

// A print text as the records keep it, in the order given.
inline std::vector<uint8_t> Blob(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> texts) {
    T_Archive a;
    a.WriteInt32(1);
    a.WriteInt32(static_cast<int32_t>(texts.size()));
    for (const auto& t : texts) {
        a.WriteString(t.first);
        a.WriteString(t.second);
    }
    return a.GetBytes();
}

inline QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

// The file as stored; the session's rows may move.
inline std::vector<std::string> Stored(T_TestEnvironment& env) {
    std::vector<std::string> out = TablesButKeySource(env);
    std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_MODULE_SESSION:"); });
    return out;
}

}  // namespace print_text
