#pragma once
#include "platform/runtime/String.h"
#include <filesystem>

// A file path with the pieces the components ask for.
class T_FileName {
public:
    T_FileName() = default;
    explicit T_FileName(const T_LStringW& path) : m_path(path.ToUtf8()) {}
    explicit T_FileName(std::filesystem::path p) : m_path(std::move(p)) {}
    T_FileName(const T_LStringW& folder, const T_LStringW& name, const T_LStringW& ext);

    T_LStringW GetFullPath() const { return T_LStringW::FromUtf8(m_path.string()); }
    T_LStringW GetName() const { return T_LStringW::FromUtf8(m_path.stem().string()); }
    T_LStringW GetExtension() const;
    T_LStringW GetFolder() const { return T_LStringW::FromUtf8(m_path.parent_path().string()); }
    const std::filesystem::path& Path() const { return m_path; }
    bool Exists() const;
private:
    std::filesystem::path m_path;
};
