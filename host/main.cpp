#include "host/HostApp.h"
#include <cstdio>
#include <cstring>
#include <string>

#ifdef PEXUM_WITH_QT
int RunDesktop(T_PexumHost& host, int argc, char** argv);
#endif

namespace {
void Usage() {
    std::printf("usage: pexum [--headless] [--database FILE] [--language de|en|auto]\n"
                "  --headless       start the module without a window, print what it built, exit\n"
                "  --database FILE  open FILE instead of the default database\n"
                "  --language LANG  show the texts in German or English from now on (auto: as the locale)\n");
}
}

int main(int argc, char** argv) {
    T_PexumHost::Options options;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless")) headless = true;
        else if (!std::strcmp(argv[i], "--database") && i + 1 < argc) options.database = argv[++i];
        else if (!std::strcmp(argv[i], "--language") && i + 1 < argc) options.language = argv[++i];
        else if (!std::strcmp(argv[i], "--help")) { Usage(); return 0; }
#ifdef PEXUM_WITH_QT
        else if (argv[i][0] == '-' && argv[i][1] == '-') { Usage(); return 2; }
#else
        else { Usage(); return 2; }
#endif
    }
    T_PexumHost host;
    std::string error;
    if (!host.Open(options, error)) {
        std::fprintf(stderr, "pexum: %s\n", error.c_str());
        return 1;
    }
#ifdef PEXUM_WITH_QT
    if (!headless) return RunDesktop(host, argc, argv);
#else
    headless = true;
#endif
    if (!host.StartModule()) {
        std::fprintf(stderr, "pexum: the module did not start\n");
        return 1;
    }
    // What is printed comes from a file that passed every check.
    if (!host.AwaitFileCheck(error)) {
        std::fprintf(stderr, "pexum: %s\n", error.c_str());
        host.StopModule();
        return 1;
    }
    std::printf("%s", host.Describe().c_str());
    host.StopModule();
    return 0;
}
