// SPDX-License-Identifier: GPL-3.0-or-later
#include "textprinter.h"

#include <QPainter>

#include <cmath>

TextPrinter::TextPrinter(int linesPerPage) : m_linesPerPage(qMax(1, linesPerPage))
{
}

TextPrinter::~TextPrinter() = default;

void TextPrinter::print(const QString& text)
{
    if (m_finished)
        return;
    // Old files and messages join lines with CR LF; a bare CR or LF counts the same.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            append(text.mid(start, i - start));
            flushLine();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    append(text.mid(start));
    m_lineOpen = true;
}

void TextPrinter::tab(int column)
{
    if (m_finished)
        return;
    const int target = qMax(1, column) - 1;
    if (m_line.size() > target)
        flushLine();
    if (m_line.size() < target) {
        if (m_line.isEmpty())
            makeRoom();
        // Padded in place: no string of blanks to build for every column moved.
        m_line.resize(target, u' ');
    }
    m_lineOpen = true;
}

void TextPrinter::endLine()
{
    if (m_finished)
        return;
    flushLine();
}

void TextPrinter::printLine(const QString& text)
{
    print(text);
    endLine();
}

void TextPrinter::append(const QString& text)
{
    // The line's first character decides its page, so Page() already tells where it goes.
    if (m_line.isEmpty() && !text.isEmpty())
        makeRoom();
    m_line += text;
}

void TextPrinter::makeRoom()
{
    // The printer's own page advance; a picture keeps its page to itself.
    if (pageIsFull())
        advancePage();
    // Pages left blank by NewPage exist only once something follows them.
    for (; m_blankPagesOwed > 0; --m_blankPagesOwed)
        finishPage();
    // So do empty lines that ran past a page's end; they come before the text.
    for (; m_blankLinesOwed > 0; --m_blankLinesOwed) {
        if (pageIsFull())
            advancePage();
        writeLine(QString(), m_lineOnPage);
        ++m_lineOnPage;
        m_pageHasContent = true;
    }
    if (pageIsFull())
        advancePage();
}

void TextPrinter::advancePage()
{
    finishPage();
    ++m_page;
    m_lineOnPage = 0;
    m_pageHasContent = false;
    m_imageOnPage = false;
}

void TextPrinter::flushLine()
{
    if (m_line.isEmpty() && (m_blankLinesOwed > 0 || pageIsFull())) {
        // Only text that follows decides whether the next page is needed at all.
        ++m_blankLinesOwed;
        m_lineOpen = false;
        return;
    }
    makeRoom();
    writeLine(m_line, m_lineOnPage);
    ++m_lineOnPage;
    m_pageHasContent = true;
    // Emptied, not released: the next line fills the same buffer.
    m_line.resize(0);
    m_lineOpen = false;
}

void TextPrinter::flushOpenLine()
{
    // An open line with nothing on it would only add an empty line.
    if (m_lineOpen && !m_line.isEmpty())
        flushLine();
    m_line.clear();
    m_lineOpen = false;
}

void TextPrinter::newPage()
{
    if (m_finished)
        return;
    flushOpenLine();
    m_blankLinesOwed = 0;
    if (m_pageHasContent)
        finishPage();
    else
        ++m_blankPagesOwed;
    ++m_page;
    m_lineOnPage = 0;
    m_pageHasContent = false;
    m_imageOnPage = false;
}

void TextPrinter::endDoc()
{
    if (m_finished)
        return;
    flushOpenLine();
    m_blankLinesOwed = 0;
    if (m_pageHasContent)
        finishPage();
    // Blank pages at the end are never printed: NewPage then EndDoc adds no page.
    m_blankPagesOwed = 0;
    m_finished = true;
    finishDocument();
}

void TextPrinter::startPicturePage()
{
    flushOpenLine();
    // Empty lines at the foot of the text would only make a page of their own.
    m_blankLinesOwed = 0;
    if (m_pageHasContent)
        advancePage();
    makeRoom();
}

void TextPrinter::printImage(const QImage& image)
{
    if (m_finished)
        return;
    startPicturePage();
    writeImage(image);
    m_pageHasContent = true;
    m_imageOnPage = true;
}

void TextPrinter::printDrawing(const PageDrawing& drawing)
{
    if (m_finished)
        return;
    startPicturePage();
    writeDrawing(drawing);
    m_pageHasContent = true;
    m_imageOnPage = true;
}

void TextPrinter::writeDrawing(const PageDrawing& drawing)
{
    writeImage(RenderDrawing(drawing, 4.0));
}

QImage RenderDrawing(const PageDrawing& drawing, double scale)
{
    const QSize size(qMax(1, int(std::ceil(drawing.size.width() * scale))),
                     qMax(1, int(std::ceil(drawing.size.height() * scale))));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (drawing.paint && !drawing.size.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setClipRect(QRectF(QPointF(0, 0), drawing.size));
        drawing.paint(painter);
    }
    return image;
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

void CapturePrinter::writeDrawing(const PageDrawing& drawing)
{
    m_drawings.append({drawing.size, drawing.colour, RenderDrawing(drawing)});
}

void CapturePrinter::finishDocument()
{
    m_ended = true;
}
