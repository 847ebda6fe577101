#pragma once
#include <string>

// A shared library loaded at run time by its absolute path. The loader's own words come back
// in error when something fails.
class T_SharedLibrary {
public:
    T_SharedLibrary() = default;
    ~T_SharedLibrary() { Close(); }
    T_SharedLibrary(const T_SharedLibrary&) = delete;
    T_SharedLibrary& operator=(const T_SharedLibrary&) = delete;
    // A relative path is refused: the loader's search path is never asked.
    bool Open(const std::string& absolutePath, std::string& error);
    // Null when the library has no such symbol (or none is open).
    void* Symbol(const char* name, std::string& error) const;
    bool IsOpen() const { return m_handle != nullptr; }
    void Close();
private:
    void* m_handle = nullptr;
};
