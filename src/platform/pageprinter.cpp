// SPDX-License-Identifier: GPL-3.0-or-later
#include "pageprinter.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLibrary>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <vector>

#include <cups/cups.h>

namespace {

// Inside half-inch margins this gives 10.8 pt on A4 (set by its width) and
// 11.2 pt on Letter.
constexpr int MinColumns = 80;
// Half an inch all round: inside what almost every printer can reach.
constexpr double MarginPoints = 36.0;
// The painter places glyphs in steps of 1/64 device pixel. A page's glyph run is drawn
// in those steps as its units, a scale by a power of two that every reader of the file
// undoes exactly: each glyph stands where Qt would have put it, at a whole number.
constexpr int UnitsPerPixel = 64;

QFont PrintFont(double points)
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Unhinted, unkerned advances keep every character exactly one cell wide.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    return font;
}

// Lines and columns as laid out on one device; lengths in that device's pixels,
// measured from the top left of the printable area.
struct TextGeometry {
    QFont font;
    qreal cellWidth = 0;
    qreal lineHeight = 0;
    qreal ascent = 0;
    QSizeF area;
    int lines = 0;
    int columns = 0;
};

TextGeometry Measure(QPaintDevice& device, const QSizeF& area, double points)
{
    TextGeometry g;
    g.font = PrintFont(points);
    const QFontMetricsF metrics(g.font, &device);
    g.cellWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    g.ascent = metrics.ascent();
    g.area = area;
    // The lines share the page height evenly, however tall the font itself is.
    g.lines = PrintedPageLines;
    g.lineHeight = area.height() / g.lines;
    // A hair of slack so that an exact fit is not lost to rounding.
    g.columns = int(area.width() / g.cellWidth + 1e-6);
    return g;
}

// The font's own line spacing may not exceed its share of the page.
bool Fits(QPaintDevice& device, const TextGeometry& g)
{
    return g.columns >= MinColumns && QFontMetricsF(g.font, &device).lineSpacing() <= g.lineHeight + 1e-6;
}

TextGeometry FitText(QPaintDevice& device, const QSizeF& area)
{
    // Sizes scale with the point size: a first guess from one measurement, then down
    // in small steps until the lines and the columns both fit.
    constexpr double Probe = 10.0;
    const TextGeometry probe = Measure(device, area, Probe);
    const qreal spacing = QFontMetricsF(probe.font, &device).lineSpacing();
    double points = Probe * std::min(probe.lineHeight / spacing, area.width() / (MinColumns * probe.cellWidth));
    points = std::floor(points * 10) / 10;
    TextGeometry g = Measure(device, area, points);
    while (!Fits(device, g) && points > 2.0) {
        points -= 0.1;
        g = Measure(device, area, points);
    }
    return g;
}

QPageLayout WithMargins(QPageLayout layout)
{
    layout.setUnits(QPageLayout::Point);
    layout.setOrientation(QPageLayout::Portrait);
    const QMarginsF least = layout.minimumMargins();
    layout.setMargins(QMarginsF(qMax(MarginPoints, least.left()), qMax(MarginPoints, least.top()),
                                qMax(MarginPoints, least.right()), qMax(MarginPoints, least.bottom())));
    return layout;
}

QSizeF PrintableArea(const QPagedPaintDevice& device, int resolution)
{
    return device.pageLayout().paintRectPixels(resolution).size();
}

// A new file in `folder` named after the job and the time, never one already there.
QString ReservePdfFile(const QString& folder, const QString& jobName)
{
    QString job;
    for (const QChar c : jobName)
        job += (c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c)) ? c : u'-';
    job = job.simplified();
    if (!job.startsWith(QStringLiteral("Brevanto"), Qt::CaseInsensitive))
        job = job.isEmpty() ? QStringLiteral("Brevanto printout") : QStringLiteral("Brevanto ") + job;
    const QString base = job + u' ' + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    const QDir dir(folder);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? base + QStringLiteral(".pdf") : QStringLiteral("%1 (%2).pdf").arg(base).arg(n);
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        if (!file.exists())
            break;  // not taken, just not writable: another number will not help
    }
    return QString();
}

// The calls the page printer makes to the print system. libcups is loaded when it is
// first asked, at the end of a print job: linked in, it and the score of libraries it
// needs would be loaded at every start of the program, printing or not.
struct CupsCalls {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetJobs2) getJobs2 = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;
};

// Null calls when the library cannot be had: the queue then tells nothing, as when no
// print system answers.
const CupsCalls& Cups()
{
    static const CupsCalls calls = [] {
        QLibrary library(QStringLiteral("cups"), 2);
        CupsCalls found;
        if (!library.load())
            return found;
        found.getNamedDest = reinterpret_cast<decltype(found.getNamedDest)>(library.resolve("cupsGetNamedDest"));
        found.getOption = reinterpret_cast<decltype(found.getOption)>(library.resolve("cupsGetOption"));
        found.freeDests = reinterpret_cast<decltype(found.freeDests)>(library.resolve("cupsFreeDests"));
        found.getJobs2 = reinterpret_cast<decltype(found.getJobs2)>(library.resolve("cupsGetJobs2"));
        found.freeJobs = reinterpret_cast<decltype(found.freeJobs)>(library.resolve("cupsFreeJobs"));
        if (!found.getNamedDest || !found.getOption || !found.freeDests || !found.getJobs2 || !found.freeJobs)
            return CupsCalls{};
        return found;
    }();
    return calls;
}

// What the print system says of a queue and of the jobs on it. Qt hands a job over
// without telling whether the queue took it, so the page printer asks itself.
class PrintQueue {
public:
    // `name` as Qt gives it: the queue, perhaps followed by "/instance".
    explicit PrintQueue(const QString& name)
        : m_queue(name.section(u'/', 0, 0).toUtf8()), m_instance(name.section(u'/', 1).toUtf8())
    {
    }

    // The highest id among the jobs of this user on the queue; 0 when there are none.
    int lastJobId() const
    {
        int last = 0;
        forEachJob([&](const cups_job_t& job) { last = std::max(last, job.id); });
        return last;
    }

    // A job after `jobId` that the print system gave up on, aborted or cancelled.
    bool jobFailedAfter(int jobId) const
    {
        bool failed = false;
        forEachJob([&](const cups_job_t& job) {
            if (job.id > jobId && (job.state == IPP_JSTATE_ABORTED || job.state == IPP_JSTATE_CANCELED))
                failed = true;
        });
        return failed;
    }

    enum class State { Unknown, Ready, Refusing, Stopped };
    State state() const
    {
        const CupsCalls& cups = Cups();
        if (!cups.getNamedDest)
            return State::Unknown;
        cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, m_queue.constData(),
                                              m_instance.isEmpty() ? nullptr : m_instance.constData());
        if (!dest)
            return State::Unknown;
        const char* accepting = cups.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const char* printerState = cups.getOption("printer-state", dest->num_options, dest->options);
        State state = State::Ready;
        if (accepting && qstrcmp(accepting, "false") == 0)
            state = State::Refusing;
        else if (printerState && QByteArray(printerState).toInt() == IPP_PSTATE_STOPPED)
            state = State::Stopped;
        cups.freeDests(1, dest);
        return state;
    }

private:
    template <typename F>
    void forEachJob(F&& visit) const
    {
        const CupsCalls& cups = Cups();
        if (!cups.getJobs2)
            return;
        cups_job_t* jobs = nullptr;
        const int count = cups.getJobs2(CUPS_HTTP_DEFAULT, &jobs, m_queue.constData(), 1, CUPS_WHICHJOBS_ALL);
        for (int i = 0; i < count; ++i)
            visit(jobs[i]);
        cups.freeJobs(count, jobs);
    }

    QByteArray m_queue;
    QByteArray m_instance;
};

class PagePrinter final : public TextPrinter {
public:
    // `printerName` empty: no printer is installed and the job goes to a PDF file.
    PagePrinter(std::unique_ptr<QPrinter> printer, const TextGeometry& geometry, const QString& jobName,
                const QString& printerName)
        : TextPrinter(geometry.lines),
          m_printer(std::move(printer)),
          m_geometry(geometry),
          m_jobName(jobName),
          m_printerName(printerName)
    {
    }

    ~PagePrinter() override
    {
        // A job dropped without EndDoc still prints what it holds, as Qt would.
        if (m_painter.isActive()) {
            drawPageGlyphs();
            m_painter.end();
        }
    }

protected:
    void writeLine(const QString& line, int lineOnPage) override
    {
        if (!beginPage())
            return;
        const qreal baseline = lineOnPage * m_geometry.lineHeight + m_geometry.ascent;
        // In the fixed-pitch font alone every character advances exactly one cell, so the
        // line can go in one call; one call per run costs the most of a long printout.
        qsizetype length = line.size();
        while (length > 0 && line.at(length - 1) == u' ')
            --length;
        if (length == 0)
            return;
        if (allInPrintFont(QStringView(line).first(length))) {
            // Kept for the page's one run: a call per line costs the PDF writer a text
            // object and a colour setting each time. Each place is cut to its 1/64 pixel
            // as the painter itself would cut it.
            const qreal y = qreal(qint64(baseline * UnitsPerPixel));
            for (qsizetype column = 0; column < length; ++column) {
                if (line.at(column) == u' ')
                    continue;
                m_glyphs.append(m_glyphIndex[line.at(column).unicode()]);
                m_positions.append(QPointF(qreal(qint64(column * m_geometry.cellWidth * UnitsPerPixel)), y));
            }
            return;
        }
        drawPageGlyphs();
        // A fallback glyph may advance by more or less than a cell: each run of text then
        // starts exactly at its own column, whatever such a glyph did before it.
        qsizetype column = 0;
        while (column < line.size()) {
            if (line.at(column) == u' ') {
                ++column;
                continue;
            }
            qsizetype end = line.indexOf(u' ', column);
            if (end < 0)
                end = line.size();
            m_painter.drawText(QPointF(column * m_geometry.cellWidth, baseline), line.mid(column, end - column));
            column = end;
        }
    }

    void finishPage() override
    {
        // A blank page must exist before the next one can follow it.
        if (beginPage()) {
            drawPageGlyphs();
            m_pageDone = true;
        }
    }

    void writeImage(const QImage& image) override
    {
        if (!beginPage() || image.isNull())
            return;
        drawPageGlyphs();
        const QSizeF area = m_geometry.area;
        // As wide as the page, unless that would run past its foot.
        const QSizeF size = QSizeF(image.size()).scaled(area, Qt::KeepAspectRatio);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.drawImage(QRectF(QPointF((area.width() - size.width()) / 2, 0), size), image);
    }

    void writeDrawing(const PageDrawing& drawing) override
    {
        // A job that opens with a drawing asks for its colour mode: Qt starts a printer in
        // the mode the print system calls its default, which is often grey.
        if (!m_started)
            m_printer->setColorMode(drawing.colour ? QPrinter::Color : QPrinter::GrayScale);
        if (!beginPage() || !drawing.paint || drawing.size.isEmpty())
            return;
        drawPageGlyphs();
        const QSizeF area = m_geometry.area;
        // As wide as the page, unless that would run past its foot.
        const QSizeF size = drawing.size.scaled(area, Qt::KeepAspectRatio);
        const qreal scale = size.width() / drawing.size.width();
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.translate((area.width() - size.width()) / 2, 0);
        m_painter.scale(scale, scale);
        m_painter.setClipRect(QRectF(QPointF(0, 0), drawing.size));
        drawing.paint(m_painter);
        m_painter.restore();
    }

    void finishDocument() override
    {
        if (!m_started)
            return;  // nothing was printed: no job, no file
        if (m_failed) {
            if (m_painter.isActive()) {
                m_printer->abort();
                m_painter.end();
            }
            if (!m_pdfPath.isEmpty())
                QFile::remove(m_pdfPath);
            return;
        }
        drawPageGlyphs();
        const bool ended = m_painter.end();
        const QPrinter::PrinterState state = m_printer->printerState();
        if (!ended || state == QPrinter::Error || state == QPrinter::Aborted) {
            fail(failedText());
            if (!m_pdfPath.isEmpty())
                QFile::remove(m_pdfPath);
            return;
        }
        if (toPdf()) {
            setNotice(QStringLiteral(" No printer is installed, so the printout was saved as a PDF file:\r\n%1")
                          .arg(QDir::toNativeSeparators(m_pdfPath)));
            return;
        }
        checkQueue();
    }

private:
    bool toPdf() const { return m_printerName.isEmpty(); }

    bool allInPrintFont(QStringView text)
    {
        for (const QChar c : text) {
            if (c.isSurrogate())
                return false;
            quint8& known = m_inFont[c.unicode()];
            if (known == 0) {
                known = QFontMetricsF(m_geometry.font, m_printer.get()).inFont(c) ? 1 : 2;
                const QList<quint32> glyph = m_rawFont.glyphIndexesForString(QString(c));
                m_glyphIndex[c.unicode()] = glyph.value(0);
                if (glyph.size() != 1 || (glyph.first() == 0 && c != u' '))
                    known = 2;
            }
            if (known != 1)
                return false;
        }
        return true;
    }

    QString failedText() const
    {
        if (toPdf())
            return QStringLiteral(" No printer is installed, and the printout could not be saved as\r\n%1")
                .arg(QDir::toNativeSeparators(m_pdfPath));
        return QStringLiteral(" The printer %1 reported an error. The printout may be incomplete.").arg(m_printerName);
    }

    // A queue that refuses jobs drops this one without a word to Qt; a stopped one
    // keeps it until someone starts the printer again.
    void checkQueue()
    {
        const PrintQueue queue(m_printerName);
        switch (queue.state()) {
        case PrintQueue::State::Refusing:
            fail(
                QStringLiteral(" The printer %1 is not accepting print jobs. Nothing was printed.").arg(m_printerName));
            return;
        case PrintQueue::State::Stopped:
            setNotice(
                QStringLiteral(
                    " The printer %1 is stopped. The printout waits in its queue until the printer is started again.")
                    .arg(m_printerName));
            return;
        case PrintQueue::State::Unknown:
        case PrintQueue::State::Ready:
            break;
        }
        if (queue.jobFailedAfter(m_lastJobBefore))
            fail(failedText());
    }

    void fail(const QString& text)
    {
        m_failed = true;
        setError(text);
    }

    // The painter is started when the first line or picture comes, so a job that
    // prints nothing sends nothing to the printer and leaves no file.
    bool start()
    {
        if (m_started)
            return !m_failed;
        m_started = true;
        if (toPdf()) {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (folder.isEmpty() || !QDir().mkpath(folder)) {
                fail(QStringLiteral(" No printer is installed, and the printout could not be saved in the folder\r\n%1")
                         .arg(QDir::toNativeSeparators(folder)));
                return false;
            }
            m_pdfPath = ReservePdfFile(folder, m_jobName);
            if (m_pdfPath.isEmpty()) {
                fail(QStringLiteral(" No printer is installed, and no PDF file could be made in the folder\r\n%1")
                         .arg(QDir::toNativeSeparators(folder)));
                return false;
            }
            m_printer->setOutputFileName(m_pdfPath);
        } else {
            m_lastJobBefore = PrintQueue(m_printerName).lastJobId();
        }
        if (!m_printer->isValid() || !m_painter.begin(m_printer.get())) {
            if (toPdf()) {
                fail(failedText());
                QFile::remove(m_pdfPath);
            } else {
                fail(QStringLiteral(" The printer %1 could not be started. Nothing was printed.").arg(m_printerName));
            }
            return false;
        }
        m_painter.setFont(m_geometry.font);
        m_rawFont = QRawFont::fromFont(QFont(m_geometry.font, m_printer.get()));
        // Sized for the units of the page's glyph run, so that it prints at the same size.
        m_rawFont.setPixelSize(m_rawFont.pixelSize() * UnitsPerPixel);
        m_painter.setPen(Qt::black);
        return true;
    }

    // The page's glyphs so far, in one call. With every position a whole number the PDF
    // writer spells each glyph's step in a few digits, and has fewer bytes to compress.
    void drawPageGlyphs()
    {
        if (m_glyphs.isEmpty())
            return;
        {
            // Gone before the lists are emptied, which then keep their room for the next page.
            QGlyphRun run;
            run.setRawFont(m_rawFont);
            run.setGlyphIndexes(m_glyphs);
            run.setPositions(m_positions);
            m_painter.setTransform(QTransform::fromScale(1.0 / UnitsPerPixel, 1.0 / UnitsPerPixel));
            m_painter.drawGlyphRun(QPointF(0, 0), run);
            m_painter.resetTransform();
        }
        m_glyphs.clear();
        m_positions.clear();
    }

    bool beginPage()
    {
        if (!start())
            return false;
        if (m_pageDone) {
            if (!m_printer->newPage()) {
                fail(failedText());
                return false;
            }
            m_pageDone = false;
        }
        return true;
    }

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;  // after the printer: it must end first
    TextGeometry m_geometry;
    QString m_jobName;
    QString m_printerName;
    QString m_pdfPath;
    // The last job on the queue before this one, so that this one can be told apart.
    int m_lastJobBefore = 0;
    bool m_started = false;
    bool m_failed = false;
    // The current page has been completed; the next line or picture needs a new sheet.
    bool m_pageDone = false;
    // Per UTF-16 unit: 0 not yet asked, 1 the print font has it, 2 it has not.
    std::vector<quint8> m_inFont = std::vector<quint8>(0x10000, 0);
    std::vector<quint32> m_glyphIndex = std::vector<quint32>(0x10000, 0);
    // The print font as the printer sets it, scaled to glyph run units, and the glyphs
    // of the page so far.
    QRawFont m_rawFont;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
};

}  // namespace

std::unique_ptr<TextPrinter> OpenPagePrinter(const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> printer;
    if (info.isNull()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        printer->setPageLayout(
            QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    } else {
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer->setDocName(jobName);
    printer->setCreator(QStringLiteral("Brevanto Win95"));
    printer->setFullPage(false);
    printer->setPageLayout(WithMargins(printer->pageLayout()));
    const TextGeometry geometry = FitText(*printer, PrintableArea(*printer, printer->resolution()));
    return std::make_unique<PagePrinter>(std::move(printer), geometry, jobName,
                                         info.isNull() ? QString() : info.printerName());
}

PageTextFit FitPageText(const QPageSize& pageSize)
{
    // The same fit as a job on that paper, measured on a PDF device at printer resolution.
    constexpr int Resolution = 1200;
    QBuffer sink;
    QPdfWriter device(&sink);
    device.setResolution(Resolution);
    device.setPageLayout(WithMargins(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF())));
    const TextGeometry g = FitText(device, PrintableArea(device, Resolution));
    return {g.font.pointSizeF(), g.lines, g.columns};
}
