// Any bytes as a whole-master-data JSON file to import: refused with a message or read into
// records, never a crash, a wrapped number or a text cut at a NUL.
#include "plugins/PluginSupport.h"
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    T_Error err;
    T_RecordList rows;
    px_plugin::ReadJsonText(std::string(reinterpret_cast<const char*>(data), size), L"input.json", rows, err);
    return 0;
}
