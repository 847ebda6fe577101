#include "host/HostApp.h"
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#ifdef PEXUM_WITH_QT
#include <dlfcn.h>
#endif

namespace {
#ifdef PEXUM_WITH_QT
// The desktop lives in a module of its own, so that a start without a window loads none of Qt.
// It is looked for only beside the program (or where an installation puts it, below the
// program's lib folder), never on the loader's search path or in the working directory.
std::filesystem::path DesktopModulePath() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    fs::path beside = exe.parent_path() / PEXUM_DESKTOP_MODULE;
    fs::path installed = (exe.parent_path() / ".." / "lib" / "pexum" / PEXUM_DESKTOP_MODULE).lexically_normal();
    return fs::exists(beside, ec) || !fs::exists(installed, ec) ? beside : installed;
}

int RunDesktopModule(T_PexumHost& host, int argc, char** argv) {
    const std::filesystem::path module = DesktopModulePath();
    if (module.empty()) {
        std::fprintf(stderr, "pexum: the program's own folder is unknown (/proc/self/exe), so the desktop module %s is not found\n",
                     PEXUM_DESKTOP_MODULE);
        return 1;
    }
    dlerror();
    // Never closed: Qt leaves exit handlers and threads behind that need its code to the end.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        std::fprintf(stderr, "pexum: the desktop module %s did not load: %s\n", module.c_str(), why ? why : "no reason given");
        return 1;
    }
    using Run = int (*)(T_PexumHost*, int, char**);
    auto run = reinterpret_cast<Run>(dlsym(handle, "pexum_run_desktop"));
    if (!run) {
        const char* why = dlerror();
        std::fprintf(stderr, "pexum: the desktop module %s has no entry: %s\n", module.c_str(), why ? why : "pexum_run_desktop not found");
        return 1;
    }
    return run(&host, argc, argv);
}
#endif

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
    if (!headless) return RunDesktopModule(host, argc, argv);
#else
    headless = true;
#endif
    std::string print;
    if (!host.PrintHeadless(print, error)) {
        std::fprintf(stderr, "pexum: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s", print.c_str());
    return 0;
}
