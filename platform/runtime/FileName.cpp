#include "platform/runtime/FileName.h"
#include <system_error>

T_FileName::T_FileName(const T_LStringW& folder, const T_LStringW& name, const T_LStringW& ext) {
    std::string file = name.ToUtf8();
    if (!ext.empty()) file += "." + ext.ToUtf8();
    m_path = std::filesystem::path(folder.ToUtf8()) / file;
}
T_LStringW T_FileName::GetExtension() const {
    std::string e = m_path.extension().string();
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    return T_LStringW::FromUtf8(e);
}
bool T_FileName::Exists() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(m_path, ec);
}
