// Any bytes as an archive: typed reads never read past the end, and every string read out is
// valid text that the JSON export takes.
#include "platform/runtime/Archive.h"
#include <nlohmann/json.hpp>
#include <cstdlib>

namespace {
void CheckText(const T_LStringW& s) {
    std::string u = s.ToUtf8();
    if (T_LStringW::FromUtf8(u) != s) std::abort();  // what is decoded is written back unchanged
    (void)nlohmann::json(u).dump();                    // throws on invalid UTF-8
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A strict reader of one type after another, as the stored layouts are read.
    for (int kind = 0; kind < 6; ++kind) {
        T_Archive a(std::vector<uint8_t>(data, data + size));
        for (int step = 0; step < 256 && !a.AtEnd(); ++step) {
            int32_t i; int64_t l; double d; bool b; T_LStringW s; std::vector<uint8_t> blob;
            bool ok = false;
            switch ((kind + step) % 6) {
            case 0: ok = a.ReadString(s); if (ok) CheckText(s); break;
            case 1: ok = a.ReadInt32(i); break;
            case 2: ok = a.ReadInt64(l); break;
            case 3: ok = a.ReadDouble(d); break;
            case 4: ok = a.ReadBool(b); break;
            case 5: ok = a.ReadBlob(blob); break;
            }
            if (!ok) break;
        }
    }
    return 0;
}
