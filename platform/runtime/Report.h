/*
 * Collects a title, a header row and rows of cells as plain wide strings, then turns them into one
 * HTML page. The setters and AddRow only store; ToHtml passes title, header and cells through
 * Escape, so callers hand over text, not markup. Rows keep the order in which they were added, and
 * their length is not compared with the header's.
 */
#pragma once
#include "platform/runtime/String.h"
#include <vector>

// A text report: a title and a table of texts (a header row, then rows).
class T_Report {
public:
    void SetTitle(const T_LStringW& t) { m_title = t; }
    const T_LStringW& GetTitle() const { return m_title; }
    void SetHeader(std::vector<T_LStringW> h) { m_header = std::move(h); }
    const std::vector<T_LStringW>& GetHeader() const { return m_header; }
    void AddRow(std::vector<T_LStringW> r) { m_rows.push_back(std::move(r)); }
    const std::vector<std::vector<T_LStringW>>& GetRows() const { return m_rows; }
    // The report as an HTML document; every text is escaped.
    std::string ToHtml() const;
    static std::string Escape(const T_LStringW& text);
private:
    T_LStringW m_title;
    std::vector<T_LStringW> m_header;
    std::vector<std::vector<T_LStringW>> m_rows;
};

// Works on UTF-8 bytes: those of a longer character are all 0x80 or above, so none is taken for
// one of the five ASCII marks. One pass, so the ampersand of a fresh entity is not escaped again.
inline std::string T_Report::Escape(const T_LStringW& text) {
    std::string out;
    for (char c : text.ToUtf8()) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

inline std::string T_Report::ToHtml() const {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escape(m_title) +
                       "</title></head><body>\n<h1>" + Escape(m_title) + "</h1>\n<table border=\"1\">\n";
    // Without a header the table begins with its first data row, not with an empty one.
    if (!m_header.empty()) {
        html += "<tr>";
        for (const auto& h : m_header) html += "<th>" + Escape(h) + "</th>";
        html += "</tr>\n";
    }
    for (const auto& row : m_rows) {
        html += "<tr>";
        for (const auto& cell : row) html += "<td>" + Escape(cell) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n</body></html>\n";
}
