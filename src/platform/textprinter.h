// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// A drawing for a page of its own. `paint` draws it in its own units, from 0,0 to
// `size`, with texts sized in those units too; a back end scales it to fill the page
// width with its shape kept. `colour` false: the drawing uses greys only and the
// printer is asked for black and white.
struct PageDrawing {
    QSizeF size;
    bool colour = true;
    std::function<void(QPainter&)> paint;
};

// The drawing painted on an image of its size times `scale`, on white.
QImage RenderDrawing(const PageDrawing& drawing, double scale = 1.0);

// The lines of a printed page. The database printout starts its own pages after 55
// lines (the last one its page number); a page holds those and one to spare, so they
// fill the sheet and the printer's own advance never splits one.
constexpr int PrintedPageLines = 56;

// A print job that places text by print column, as every printout is laid out:
// column 1 is the left edge, a column is one character of the fixed-pitch font.
// Lines are collected here; a back end puts finished lines on its pages.
class TextPrinter {
public:
    explicit TextPrinter(int linesPerPage);
    virtual ~TextPrinter();
    TextPrinter(const TextPrinter&) = delete;
    TextPrinter& operator=(const TextPrinter&) = delete;

    // Appends text to the current line; the line stays open. A carriage return and
    // line feed inside the text go on at the start of the next line.
    void print(const QString& text);
    // Moves to print column `column`; when the line has already passed it, goes on at
    // that column of the next line.
    void tab(int column);
    // Ends the current line (an empty line when nothing was printed on it).
    void endLine();
    // print(text) then endLine(): one print statement that ends its line.
    void printLine(const QString& text = QString());

    // Number of the page being printed, 1 for the first. Pages left blank by NewPage
    // count, so the number always matches the sheet the next text lands on.
    int page() const { return m_page; }
    // Ends the current page; what follows starts at the top of the next page. On a page
    // with nothing on it, that page stays blank (it is dropped when nothing follows).
    void newPage();
    // Ends the document and hands it to the printer. A new page directly before adds
    // no blank page. Anything printed afterwards is ignored.
    void endDoc();
    // A picture (a window's image) on a page of its own, scaled to the page width;
    // text printed afterwards starts on the next page.
    void printImage(const QImage& image);
    // A drawing on a page of its own, as printImage places a picture, but drawn at the
    // printer's own resolution.
    void printDrawing(const PageDrawing& drawing);

    int linesPerPage() const { return m_linesPerPage; }
    bool isFinished() const { return m_finished; }

    // Set by a back end that could not print; the text says why, for a "Printer" message.
    bool hasFailed() const { return !m_error.isEmpty(); }
    QString errorText() const { return m_error; }
    // Set by a back end that printed somewhere the user would not expect (a PDF file
    // when no printer is installed); the text tells where, for a "Printer" message.
    QString notice() const { return m_notice; }

protected:
    // A finished line for the current page; `lineOnPage` counts from 0.
    virtual void writeLine(const QString& line, int lineOnPage) = 0;
    // The current page is complete. It may be blank: a page that NewPage left empty,
    // handed over only once something is printed on a later page.
    virtual void finishPage() = 0;
    // A picture for a page of its own: text before it is on an earlier page, text
    // after it on a later one.
    virtual void writeImage(const QImage& image) = 0;
    // A drawing for a page of its own, like writeImage. Unless a back end draws it
    // itself, it is handed to writeImage as an image at four times its size.
    virtual void writeDrawing(const PageDrawing& drawing);
    // The whole document is complete.
    virtual void finishDocument() = 0;

    void setError(const QString& text) { m_error = text; }
    void setNotice(const QString& text) { m_notice = text; }

private:
    void append(const QString& text);
    void makeRoom();
    void advancePage();
    void flushLine();
    void flushOpenLine();
    bool pageIsFull() const { return m_lineOnPage >= m_linesPerPage || m_imageOnPage; }
    void startPicturePage();

    int m_linesPerPage;
    int m_page = 1;
    int m_lineOnPage = 0;
    // Pages before the current one that NewPage left empty and no back end has seen yet.
    int m_blankPagesOwed = 0;
    // Empty lines that ran past the end of a page: printed on the next page only when
    // text follows them there, so they never make a sheet of their own.
    int m_blankLinesOwed = 0;
    bool m_pageHasContent = false;
    bool m_imageOnPage = false;
    bool m_lineOpen = false;
    bool m_finished = false;
    QString m_line;
    QString m_error;
    QString m_notice;
};

// Records the pages as text lines, for tests and previews.
class CapturePrinter : public TextPrinter {
public:
    explicit CapturePrinter(int linesPerPage = 66) : TextPrinter(linesPerPage) {}

    // Every finished page, and the page under way, as its lines (trailing blanks kept).
    QList<QStringList> pages() const;
    QList<QImage> images() const { return m_images; }

    // A drawing as it was printed: its size, its colour mode and its picture.
    struct Drawing {
        QSizeF size;
        bool colour = true;
        QImage image;  // RenderDrawing at its own size
    };
    QList<Drawing> drawings() const { return m_drawings; }
    bool documentEnded() const { return m_ended; }

protected:
    void writeLine(const QString& line, int lineOnPage) override;
    void finishPage() override;
    void writeImage(const QImage& image) override;
    void writeDrawing(const PageDrawing& drawing) override;
    void finishDocument() override;

private:
    QList<QStringList> m_pages;
    QStringList m_current;
    QList<QImage> m_images;
    QList<Drawing> m_drawings;
    bool m_ended = false;
};
