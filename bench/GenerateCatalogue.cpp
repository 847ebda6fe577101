// Writes the benchmarks' large catalogue into a new database file: pexum_bench_catalogue FILE [--scale F].
#include "platform/widgets/Modal.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "platform/data/BoFactory.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pexum_bench_catalogue FILE [--scale F]\n");
        return 2;
    }
    pexum_bench::T_Options options = pexum_bench::ParseOptions(argc, argv);
    T_Error err;
    const bool ok = pexum_bench::WriteCatalogueFile(argv[1], pexum_bench::CatalogueSize(options.scale), err);
    if (!ok) std::fprintf(stderr, "the catalogue could not be written: %s\n", ErrorText(err).ToUtf8().c_str());
    return ok ? 0 : 1;
}
