#include "host/HostApp.h"
#include <functional>

class T_Desktop;
int RunDesktop(T_PexumHost& host, int argc, char** argv, const std::function<void(T_Desktop&)>& running);

// The entry the program looks up after loading the desktop module: a plain name, so that dlsym
// finds it without knowing how C++ names are spelt.
extern "C" __attribute__((visibility("default"))) int pexum_run_desktop(T_PexumHost* host, int argc, char** argv) {
    return RunDesktop(*host, argc, argv, {});
}
