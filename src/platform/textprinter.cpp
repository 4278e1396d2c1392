#include "textprinter.h"

TextPrinter::TextPrinter(int linesPerPage) : m_linesPerPage(qMax(1, linesPerPage)) {}

TextPrinter::~TextPrinter() = default;

void TextPrinter::print(const QString& text)
{
    if (m_finished)
        return;
    // Old files and messages join lines with CR LF; a bare LF counts the same.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            m_line += text.mid(start, i - start);
            m_lineOpen = true;
            flushLine();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    m_line += text.mid(start);
    m_lineOpen = true;
}

void TextPrinter::tab(int column)
{
    if (m_finished)
        return;
    const int target = qMax(1, column) - 1;
    if (m_line.size() > target) {
        flushLine();
    }
    m_line += QString(target - m_line.size(), u' ');
    m_lineOpen = true;
}

void TextPrinter::endLine()
{
    if (m_finished)
        return;
    m_lineOpen = true;
    flushLine();
}

void TextPrinter::printLine(const QString& text)
{
    print(text);
    endLine();
}

void TextPrinter::flushLine()
{
    breakPageIfFull();
    writeLine(m_line, m_lineOnPage);
    ++m_lineOnPage;
    m_pageHasContent = true;
    m_line.clear();
    m_lineOpen = false;
}

void TextPrinter::breakPageIfFull()
{
    // The printer's own page advance when text runs past the bottom.
    if (m_lineOnPage >= m_linesPerPage) {
        finishPage();
        ++m_page;
        m_lineOnPage = 0;
        m_pageHasContent = false;
    }
}

void TextPrinter::newPage()
{
    if (m_finished)
        return;
    if (m_lineOpen && !m_line.isEmpty())
        flushLine();
    m_line.clear();
    m_lineOpen = false;
    if (m_pageHasContent)
        finishPage();
    ++m_page;
    m_lineOnPage = 0;
    m_pageHasContent = false;
}

void TextPrinter::endDoc()
{
    if (m_finished)
        return;
    if (m_lineOpen && !m_line.isEmpty())
        flushLine();
    if (m_pageHasContent)
        finishPage();
    m_finished = true;
    finishDocument();
}

void TextPrinter::printImage(const QImage& image)
{
    if (m_finished)
        return;
    if (m_lineOpen && !m_line.isEmpty())
        flushLine();
    m_line.clear();
    m_lineOpen = false;
    if (m_pageHasContent) {
        finishPage();
        ++m_page;
        m_lineOnPage = 0;
    }
    writeImage(image);
    m_pageHasContent = true;
}

QList<QStringList> CapturePrinter::pages() const
{
    QList<QStringList> all = m_pages;
    if (!m_current.isEmpty())
        all.append(m_current);
    return all;
}

void CapturePrinter::writeLine(const QString& line, int)
{
    m_current.append(line);
}

void CapturePrinter::finishPage()
{
    m_pages.append(m_current);
    m_current.clear();
}

void CapturePrinter::writeImage(const QImage& image)
{
    m_images.append(image);
}

void CapturePrinter::finishDocument()
{
    m_ended = true;
}
