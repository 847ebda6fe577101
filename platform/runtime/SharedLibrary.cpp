/*
 * Wraps dlopen, dlsym and dlclose around one handle: Open first drops the library held before, so
 * a failed Open leaves none open, and pointers got from Symbol must not be used after Close.
 */
#include "platform/runtime/SharedLibrary.h"
#include <dlfcn.h>

bool T_SharedLibrary::Open(const std::string& absolutePath, std::string& error) {
    Close();
    if (absolutePath.empty() || absolutePath.front() != '/') {
        error = absolutePath + ": not an absolute path";
        return false;
    }
    // Clears an older error, so the text read below belongs to this call.
    dlerror();
    // RTLD_NOW makes unresolved functions fail here, not at their first call.
    m_handle = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        error = why ? why : absolutePath + ": cannot be loaded";
        return false;
    }
    return true;
}

void* T_SharedLibrary::Symbol(const char* name, std::string& error) const {
    if (!m_handle) return nullptr;
    dlerror();
    void* s = dlsym(m_handle, name);
    if (!s) {
        const char* why = dlerror();
        error = why ? why : std::string(name) + " not found";
    }
    return s;
}

void T_SharedLibrary::Close() {
    if (m_handle) dlclose(m_handle);
    m_handle = nullptr;
}
