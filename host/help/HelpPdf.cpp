// Builds the help document from its text: a title page, then the guide, in a plain PDF with the
// two standard fonts (no files of fonts needed). The text is UTF-8 with a few marks:
//   "# title"       the title page (lines after it, up to the first section, are its subtitle)
//   "## section"    a section heading; "### part" a smaller one
//   "- item"        a bullet; a line starting with two blanks continues it
//   other lines     a paragraph, up to the next empty line
// Usage: pexum_helppdf <text> <pdf>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// UTF-8 to the code points of the text.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// A code point in the fonts' Windows encoding; '?' for what it lacks.
unsigned char Encode(char32_t cp) {
    switch (cp) {
    case 0x20AC: return 0x80;
    case 0x201E: return 0x84;
    case 0x2026: return 0x85;
    case 0x2018: return 0x91;
    case 0x2019: return 0x92;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x2039: return 0x8B;
    case 0x203A: return 0x9B;
    default: break;
    }
    if (cp < 0x20) return ' ';
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return static_cast<unsigned char>(cp);
    return '?';
}

// Widths of Helvetica in thousandths of the font size (the bold face is a little wider).
int Width(unsigned char c, bool bold) {
    static const short ascii[95] = {
        278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556,
        556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778,
        722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278,
        278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
        556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
    int w = 556;
    if (c >= 32 && c < 127) w = ascii[c - 32];
    else if (c == 0xC4) w = 667;
    else if (c == 0xD6) w = 778;
    else if (c == 0xDC) w = 722;
    else if (c == 0xDF) w = 611;
    else if (c == 0x84 || c == 0x93 || c == 0x94 || c == 0x91 || c == 0x92 || c == 0x8B || c == 0x9B) w = 333;
    else if (c == 0x85 || c == 0x97) w = 1000;
    else if (c == 0x95) w = 350;
    return bold ? w * 11 / 10 : w;
}

double TextWidth(const std::string& encoded, double size, bool bold) {
    double w = 0;
    for (unsigned char c : encoded) w += Width(c, bold);
    return w * size / 1000.0;
}

// A PDF string literal of encoded text.
std::string Literal(const std::string& encoded) {
    std::string out = "(";
    for (unsigned char c : encoded) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x80) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + ")";
}

struct Block {
    enum Kind { Title, Subtitle, Section, Part, Bullet, Paragraph } kind;
    std::string text;  // encoded
    std::string utf8;  // as written
};

// A PDF text string in UTF-16 (the document's title, which is not in the fonts' encoding).
std::string Utf16Hex(const std::string& utf8) {
    std::string out = "<FEFF";
    char buf[8];
    for (char32_t cp : Decode(utf8)) {
        if (cp > 0xFFFF) cp = '?';
        std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(cp));
        out += buf;
    }
    return out + ">";
}

std::vector<Block> Parse(std::istream& in) {
    std::vector<Block> blocks;
    std::string line;
    bool inTitle = false;
    auto encode = [](const std::string& utf8) {
        std::string out;
        for (char32_t cp : Decode(utf8)) out += static_cast<char>(Encode(cp));
        return out;
    };
    auto add = [&](Block::Kind k, const std::string& text) { blocks.push_back({k, encode(text), text}); };
    auto join = [&](const std::string& text) { blocks.back().text += " " + encode(text); };
    bool open = false;  // the last block takes further lines
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            open = false;
            continue;
        }
        if (line.rfind("### ", 0) == 0) add(Block::Part, line.substr(4)), open = false, inTitle = false;
        else if (line.rfind("## ", 0) == 0) add(Block::Section, line.substr(3)), open = false, inTitle = false;
        else if (line.rfind("# ", 0) == 0) add(Block::Title, line.substr(2)), open = false, inTitle = true;
        else if (line.rfind("- ", 0) == 0) add(Block::Bullet, line.substr(2)), open = true;
        else if (open && line.rfind("  ", 0) == 0 && blocks.back().kind == Block::Bullet) join(line.substr(2));
        else if (open && blocks.back().kind == Block::Paragraph) join(line);
        else if (inTitle) add(Block::Subtitle, line), open = false;
        else add(Block::Paragraph, line), open = true;
    }
    return blocks;
}

// Lines of at most width points, broken at blanks.
std::vector<std::string> Wrap(const std::string& text, double width, double size, bool bold) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string tryLine = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(tryLine, size, bold) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = tryLine;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

class Writer {
public:
    void Text(double x, double y, const std::string& encoded, double size, bool bold) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "BT /%s %.1f Tf %.1f %.1f Td ", bold ? "F2" : "F1", size, x, y);
        m_page += buf + Literal(encoded) + " Tj ET\n";
    }
    void EndPage() {
        m_pages.push_back(m_page);
        m_page.clear();
    }
    bool Save(const std::string& file, const std::string& title) const {
        std::ostringstream pdf;
        std::vector<long> offsets;
        auto object = [&](const std::string& body) {
            offsets.push_back(static_cast<long>(pdf.tellp()));
            pdf << offsets.size() << " 0 obj\n" << body << "\nendobj\n";
        };
        pdf << "%PDF-1.4\n";
        const size_t n = m_pages.size();
        object("<< /Type /Catalog /Pages 2 0 R >>");
        std::string kids;
        for (size_t i = 0; i < n; ++i) kids += std::to_string(6 + 2 * i) + " 0 R ";
        object("<< /Type /Pages /Count " + std::to_string(n) + " /Kids [" + kids + "] >>");
        object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
        object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
        object("<< /Title " + Utf16Hex(title) + " /Producer (pexum_helppdf) >>");
        for (size_t i = 0; i < n; ++i) {
            object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> "
                   "/Contents " + std::to_string(7 + 2 * i) + " 0 R >>");
            object("<< /Length " + std::to_string(m_pages[i].size()) + " >>\nstream\n" + m_pages[i] + "endstream");
        }
        long xref = static_cast<long>(pdf.tellp());
        pdf << "xref\n0 " << offsets.size() + 1 << "\n0000000000 65535 f \n";
        for (long o : offsets) {
            char buf[24];
            std::snprintf(buf, sizeof buf, "%010ld 00000 n \n", o);
            pdf << buf;
        }
        pdf << "trailer\n<< /Size " << offsets.size() + 1 << " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" << xref << "\n%%EOF\n";
        std::ofstream out(file, std::ios::binary);
        out << pdf.str();
        return static_cast<bool>(out);
    }
private:
    std::string m_page;
    std::vector<std::string> m_pages;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pexum_helppdf <text> <pdf>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "pexum_helppdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<Block> blocks = Parse(in);
    constexpr double kLeft = 60, kRight = 535, kTop = 780, kBottom = 70;
    Writer w;
    std::string title;
    // The title page; the guide begins on page 2, where the program opens the document.
    double y = 520;
    size_t i = 0;
    for (; i < blocks.size() && (blocks[i].kind == Block::Title || blocks[i].kind == Block::Subtitle); ++i) {
        bool big = blocks[i].kind == Block::Title;
        if (big) title = blocks[i].utf8;
        for (const auto& l : Wrap(blocks[i].text, kRight - kLeft, big ? 26 : 13, big)) {
            w.Text(kLeft, y, l, big ? 26 : 13, big);
            y -= big ? 34 : 19;
        }
        y -= 8;
    }
    w.EndPage();
    int page = 2;
    y = kTop;
    auto footer = [&] {
        std::string number = std::to_string(page);
        w.Text((595 - TextWidth(number, 9, false)) / 2, 36, number, 9, false);
    };
    auto room = [&](double needed) {
        if (y - needed >= kBottom) return;
        footer();
        w.EndPage();
        ++page;
        y = kTop;
    };
    for (; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        switch (b.kind) {
        case Block::Title:
        case Block::Section:
            if (y < kTop) y -= 10;
            room(48);
            for (const auto& l : Wrap(b.text, kRight - kLeft, 15, true)) {
                w.Text(kLeft, y, l, 15, true);
                y -= 20;
            }
            y -= 4;
            break;
        case Block::Part:
            y -= 4;
            room(36);
            w.Text(kLeft, y, b.text, 11.5, true);
            y -= 17;
            break;
        case Block::Bullet: {
            auto lines = Wrap(b.text, kRight - kLeft - 16, 10.5, false);
            room(14.0 * std::min<size_t>(lines.size(), 2));
            w.Text(kLeft + 4, y, std::string(1, '\x95'), 10.5, false);
            for (const auto& l : lines) {
                room(14);
                w.Text(kLeft + 16, y, l, 10.5, false);
                y -= 14;
            }
            y -= 2;
            break;
        }
        case Block::Subtitle:
        case Block::Paragraph:
            for (const auto& l : Wrap(b.text, kRight - kLeft, 10.5, false)) {
                room(14);
                w.Text(kLeft, y, l, 10.5, false);
                y -= 14;
            }
            y -= 6;
            break;
        }
    }
    footer();
    w.EndPage();
    if (!w.Save(argv[2], title)) {
        std::fprintf(stderr, "pexum_helppdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
