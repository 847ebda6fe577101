#pragma once
// The log a bulk change writes, as the bare sides write it: the heading, the change's
// parameters, a line per changed row, the commit.
#include "platform/widgets/Resource.h"
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pexum_bench {

inline std::string HtmlEscape(const std::string& t) {
    std::string out;
    for (char c : t) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// A text of the resources as the log holds it.
inline std::string LogText(const wchar_t* key) { return TGetResource().GetText(key).ToUtf8(); }

class T_BareLog {
public:
    T_BareLog(const std::string& heading, const std::vector<std::string>& parameter) {
        m_text = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + HtmlEscape(heading) + "</title></head><body>\n<h1>" +
                 HtmlEscape(heading) + "</h1>\n";
        for (const std::string& p : parameter) Zeile(p);
        m_text += "<p>&nbsp;</p>\n";
    }
    void Zeile(const std::string& z) { m_text += "<p>" + HtmlEscape(z) + "</p>\n"; }
    // The end, and the whole log written to the file.
    void Ende(const std::string& commit, const std::filesystem::path& file) {
        m_text += "<p>&nbsp;</p>\n<p>" + HtmlEscape(commit) + "</p>\n</body></html>\n";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << m_text;
    }

private:
    std::string m_text;
};

}  // namespace pexum_bench
