// Any bytes as a database to open or import: refused with a message or opened, checked and read
// within bounds, never a crash and never run away.
#include "platform/data/DataTools.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/data/TableDef.h"
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("pexum-fuzz-db-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        // The run's folder goes with the run: libFuzzer ends by exit().
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::temp_directory_path(ec) / ("pexum-fuzz-db-" + std::to_string(getpid())), ec);
        });
        return p;
    }();
    const auto file = folder / "input.db";
    for (const char* extra : {"", "-wal", "-shm"}) std::filesystem::remove(folder / (std::string("input.db") + extra));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    T_Error err;
    auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
    if (!ws) return 0;
    T_RecordList rows;
    ALU_ReadAllRows(*ws, rows, err);
    return 0;
}
