#pragma once
// The benchmarks that drive the started program: its host on the folder's catalogue.
#include "bench/Catalogue.h"
#include "host/HostApp.h"
#include <cstdio>
#include <string>

namespace pexum_bench {

// The host on the folder's "bench.db" (its settings beside it) with the module started; false,
// with a line on stderr, when either failed.
inline bool StartHost(T_PexumHost& host, const T_BenchFolder& folder) {
    std::string error;
    if (host.Open({folder.File("bench.db"), folder.File("settings.db"), {}}, error) && host.StartModule()) return true;
    std::fprintf(stderr, "the module did not start: %s\n", error.c_str());
    return false;
}

}  // namespace pexum_bench
