// Builds the help document from its Markdown text with Qt: page 1 holds the title (the "# " line
// and the paragraphs before the first section) and the table of contents, the guide begins on
// page 2 (the program opens the document there). Fonts are the system's, embedded by Qt, so every
// letter of the text can be shown. Usage: pexum_helppdf <text.md> <pdf>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <cstdio>
#include <vector>

namespace {

struct Section {
    QTextBlock block;
    QString title;
};

QString FirstHeading(const QTextDocument& doc, int level) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == level) return b.text();
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pexum_helppdf <text.md> <pdf>\n");
        return 2;
    }
    // A build machine has no display; the fonts come from fontconfig all the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pexum_helppdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Pexum"));

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&pdf);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.5);
    doc.setDefaultFont(font);
    doc.setMarkdown(text, QTextDocument::MarkdownNoHTML);
    pdf.setTitle(FirstHeading(doc, 1));

    // The contents go before the first section, which begins a page.
    std::vector<Section> sections;
    QTextTable* contents = nullptr;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 2) sections.push_back({b, b.text()});
    if (!sections.empty()) {
        QTextCursor heading(sections.front().block);
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        heading.mergeBlockFormat(breakBefore);
        // The contents follow the title's last paragraph, in a block of their own.
        const QTextBlock title = sections.front().block.previous();
        QTextCursor at = title.isValid() ? QTextCursor(title) : QTextCursor(&doc);
        at.movePosition(QTextCursor::EndOfBlock);
        at.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextTableFormat table;
        table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        table.setCellPadding(2);
        table.setTopMargin(24);
        table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90), QTextLength(QTextLength::PercentageLength, 10)});
        contents = at.insertTable(static_cast<int>(sections.size()), 2, table);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        for (size_t i = 0; i < sections.size(); ++i) {
            QTextCursor c = contents->cellAt(static_cast<int>(i), 0).firstCursorPosition();
            c.insertText(sections[i].title);
            contents->cellAt(static_cast<int>(i), 1).firstCursorPosition().setBlockFormat(right);
        }
    }

    const QRectF paint = pdf.pageLayout().paintRectPixels(pdf.resolution());
    doc.setPageSize(paint.size());
    const qreal pageHeight = doc.pageSize().height();
    // The contents stay on page 1 whatever numbers they show, so one layout gives every page.
    std::vector<int> pages;
    for (const Section& s : sections)
        pages.push_back(static_cast<int>(doc.documentLayout()->blockBoundingRect(s.block).top() / pageHeight) + 1);
    for (size_t i = 0; i < sections.size(); ++i)
        contents->cellAt(static_cast<int>(i), 1).firstCursorPosition().insertText(QString::number(pages[i]));
    doc.print(&pdf);
    return 0;
}
