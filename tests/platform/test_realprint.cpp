// SPDX-License-Identifier: GPL-3.0-or-later
// The page printer on a real print system. libcups settles on its server once per
// process, so CTest runs realPrint on its own (against the private scheduler that
// test.sh starts) and the no-printer cases in a second process; see CMakeLists.txt.
#include "drawbuilder.h"
#include "platform/barchart.h"
#include "platform/pageprinter.h"
#include "platform/printjob.h"
#include "scriptedservices.h"
#include "shell/dbprintout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port on 127.0.0.1 that nobody listens on.
int ClosedLocalPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0)
            ::close(fd);
        return 1;
    }
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Runs a poppler tool; its output, or nothing when it failed.
std::optional<QString> Poppler(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& pdf, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return Poppler("pdftotext", args << pdf << "-").value_or(QString());
}

int PdfPages(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                         QRegularExpression::MultilineOption)
                                          .match(Poppler("pdfinfo", {pdf}).value_or(QString()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Left edge of every word on page 1, in points, keyed by the word.
QMap<QString, double> WordLefts(const QString& pdf, double* pageWidth)
{
    const QString html = Poppler("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}).value_or(QString());
    const QRegularExpressionMatch page = QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\"")).match(html);
    *pageWidth = page.hasMatch() ? page.captured(1).toDouble() : 0;
    QMap<QString, double> lefts;
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        lefts.insert(m.captured(2), m.captured(1).toDouble());
    }
    return lefts;
}

// The longest page the database printout lays out itself, with a printer that never
// advances on its own.
int DatabasePageLength()
{
    ProgramState state = DrawBuilder(6, 49).draws(
        150, [](int r) { return QDate(2024, 1, 3).addDays(7 * (r - 1)); },
        [](int r) { return QList<int>{r % 49 + 1, 2, 3, 4, 5, 6}; });
    state.PrintPageLines = 53;  // as the settings give it
    ScriptedServices services;
    CapturePrinter printer(1000);
    PrintDatabaseOn(state, printer, services);
    QList<QStringList> pages = printer.pages();
    pages.removeLast();  // the distribution block, which is not counted
    int longest = 0;
    for (const QStringList& page : pages)
        longest = std::max(longest, int(page.size()));
    return longest;
}

QStringList PdfsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// The first PDF in `folder` that was not there `before` and is complete; empty after 30 s.
QString AwaitPdf(const QString& folder, const QStringList& before)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        QThread::msleep(200);
        for (const QString& name : PdfsIn(folder)) {
            // A file that pdfinfo can read is complete.
            if (!before.contains(name) && PdfPages(QDir(folder).filePath(name)) > 0)
                return QDir(folder).filePath(name);
        }
    }
    return QString();
}

}  // namespace

class TestRealPrint : public QObject {
    Q_OBJECT

private:
    bool m_noPrintSystem = false;
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_savedHome, m_savedConfig;

    // For the no-printer cases: libcups is sent to a port where nothing answers, before
    // it is first asked, and HOME is a fresh folder so the Documents folder starts absent.
    bool useNoPrinter()
    {
        if (!m_noPrintSystem) {
            qputenv("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(ClosedLocalPort()).toUtf8());
            m_noPrintSystem = true;
        }
        return QPrinterInfo::defaultPrinter().isNull();
    }

    QString documents() const { return m_home->filePath(QStringLiteral("Documents")); }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_home = std::make_unique<QTemporaryDir>();
        m_savedHome = qgetenv("HOME");
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_home->path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral(".config")).toUtf8());
    }
    void cleanup()
    {
        qputenv("HOME", m_savedHome);
        qputenv("XDG_CONFIG_HOME", m_savedConfig);
    }

    // A page of text through the private scheduler and its CUPS-PDF queue.
    void realPrint()
    {
        const QString out = qEnvironmentVariable("BREVANTO_PDF_OUT");
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || out.isEmpty() || m_noPrintSystem)
            QSKIP("no private print scheduler: skipped");
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "the private scheduler has no default printer");
        const QStringList before = PdfsIn(out);
        const QString known = QStringLiteral("Brevanto spooler check %1").arg(QCoreApplication::applicationPid());

        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Spooler check"));
        QVERIFY(printer->linesPerPage() >= 55);
        printer->printLine();
        printer->tab(5);
        printer->printLine(known);
        printer->tab(5);
        printer->print(QStringLiteral("1/3/1998"));
        printer->tab(20);
        printer->printLine(QStringLiteral("  12"));
        FinishPrintJob(*printer, services);
        QVERIFY2(services.messages.isEmpty(), qPrintable(services.lastMessage().text));

        const QString pdf = AwaitPdf(out, before);
        QVERIFY2(!pdf.isEmpty(),
                 qPrintable(QStringLiteral("no PDF arrived in %1 within 30 s; the scheduler's logs are in %2")
                                .arg(out, QDir::cleanPath(out + QStringLiteral("/../log")))));
        QCOMPARE(PdfPages(pdf), 1);
        QVERIFY2(PdfText(pdf).contains(known), qPrintable(PdfText(pdf)));
    }

    // A chart through the spooler comes out in the colour mode asked for, whatever the
    // printer calls its default.
    void realChart_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::newRow("colour") << true;
        QTest::newRow("black and white") << false;
    }
    void realChart()
    {
        QFETCH(bool, colour);
        const QString out = qEnvironmentVariable("BREVANTO_PDF_OUT");
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || out.isEmpty() || m_noPrintSystem)
            QSKIP("no private print scheduler: skipped");
        QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "the private scheduler has no default printer");
        const QStringList before = PdfsIn(out);
        BarChart chart;
        chart.resize(631, 393);
        chart.setTitle(QStringLiteral("Spooled chart %1").arg(QCoreApplication::applicationPid()));
        chart.setBars({"1", "2", "3"}, {4, 9, 2});
        chart.setPrintColour(colour);
        chart.redraw();
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Graphs"));
        printer->printDrawing(chart.pageDrawing());
        printer->endDoc();
        ReportPrintOutcome(*printer, services);
        QVERIFY2(services.messages.isEmpty(), qPrintable(services.lastMessage().text));

        const QString pdf = AwaitPdf(out, before);
        QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF arrived in %1 within 30 s").arg(out)));
        QCOMPARE(PdfPages(pdf), 1);
        QVERIFY(PdfText(pdf).contains(chart.shown().title));
        const QString png = m_home->filePath(QStringLiteral("spooled"));
        QVERIFY(Poppler("pdftoppm", {"-r", "36", "-png", "-singlefile", pdf, png}));
        const QImage page = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        int coloured = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                coloured += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 8;
            }
        }
        QCOMPARE(coloured > 0, colour);
    }

    // A queue that refuses jobs, or one that is stopped, is reported under "Printer"
    // once the job is handed over, and the program goes on.
    void queueRefuses_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("restart");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::newRow("rejecting") << "cupsreject"
                                   << "cupsaccept" << int(MsgStyle::OkOnly)
                                   << " The printer %1 is not accepting print jobs. Nothing was printed.";
        QTest::newRow("stopped")
            << "cupsdisable"
            << "cupsenable" << int(MsgStyle::Information)
            << " The printer %1 is stopped. The printout waits in its queue until the printer is started again.";
    }
    void queueRefuses()
    {
        QFETCH(QString, stop);
        QFETCH(QString, restart);
        QFETCH(int, style);
        QFETCH(QString, text);
        const QString server = qEnvironmentVariable("CUPS_SERVER");
        if (server.isEmpty() || qEnvironmentVariableIsEmpty("BREVANTO_PDF_OUT") || m_noPrintSystem)
            QSKIP("no private print scheduler: skipped");
        const QString queue = QPrinterInfo::defaultPrinter().printerName();
        QVERIFY2(!queue.isEmpty(), "the private scheduler has no default printer");
        const auto admin = [&](const QString& tool, const QStringList& args) {
            QProcess process;
            process.start(tool, QStringList{"-h", server} + args);
            return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
                && process.exitCode() == 0;
        };
        QVERIFY2(admin(stop, {queue}), qPrintable(stop));
        // The queue is put back however this case ends, and what it kept is dropped.
        const auto putBack = qScopeGuard([&] {
            admin(restart, {queue});
            admin(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
        });

        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Refused"));
        printer->printLine(QStringLiteral("not wanted"));
        FinishPrintJob(*printer, services);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.lastMessage().title, QStringLiteral("Printer"));
        QCOMPARE(services.lastMessage().style, style);
        QCOMPARE(services.lastMessage().text, text.arg(queue));
    }

    // The database printout's pages fill the common papers, with its page number near
    // the foot, in a font that still leaves 80 columns; a small paper shrinks the font.
    void pageFit_data()
    {
        QTest::addColumn<QPageSize>("size");
        QTest::addColumn<double>("leastPoints");
        QTest::newRow("A4") << QPageSize(QPageSize::A4) << 10.5;
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << 10.5;
        QTest::newRow("A5") << QPageSize(QPageSize::A5) << 6.0;
    }
    void pageFit()
    {
        QFETCH(QPageSize, size);
        QFETCH(double, leastPoints);
        const int pageLength = DatabasePageLength();
        QCOMPARE(pageLength, 55);
        const PageTextFit fit = FitPageText(size);
        QVERIFY2(fit.linesPerPage >= pageLength && fit.linesPerPage <= pageLength + 1,
                 qPrintable(QString::number(fit.linesPerPage)));
        QVERIFY2(fit.columns >= 80, qPrintable(QString::number(fit.columns)));
        QVERIFY2(fit.pointSize >= leastPoints, qPrintable(QString::number(fit.pointSize)));
    }

    // No printer: the job becomes a PDF in the documents folder, which is made first,
    // and the notice names the file. Columns line up and a full page stays one page.
    void pdfFallback()
    {
        if (!useNoPrinter())
            QSKIP("a printer is installed in this process; the fallback runs as its own CTest case");
        QVERIFY(!QFileInfo::exists(documents()));
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Database printout"));
        const int lines = printer->linesPerPage();
        QVERIFY(lines >= 55);
        printer->printLine(QStringLiteral("Fallback"));
        printer->tab(5);
        printer->print(QStringLiteral("1/3/1998"));
        printer->tab(20);
        printer->printLine(QStringLiteral("  12"));
        printer->tab(5);
        printer->print(QStringLiteral("12/31/1998"));
        printer->tab(20);
        printer->printLine(QStringLiteral("  49"));
        printer->print(QString(20, u'W'));
        printer->tab(22);
        printer->printLine(QStringLiteral("ab"));
        printer->tab(80);
        printer->printLine(QStringLiteral("Z"));
        // Five lines so far; the filler that no longer fits starts page 2.
        while (printer->page() == 1)
            printer->printLine(QStringLiteral("filler"));
        printer->printLine(QStringLiteral("second"));
        FinishPrintJob(*printer, services);

        const QStringList pdfs = PdfsIn(documents());
        QCOMPARE(pdfs.size(), 1);
        const QString pdf = QDir(documents()).filePath(pdfs.first());
        QVERIFY2(pdfs.first().startsWith(QStringLiteral("Brevanto Database printout ")), qPrintable(pdfs.first()));
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.lastMessage().title, QStringLiteral("Printer"));
        QCOMPARE(services.lastMessage().style, MsgStyle::Information);
        QVERIFY2(services.lastMessage().text.contains(QDir::toNativeSeparators(pdf)),
                 qPrintable(services.lastMessage().text));

        QCOMPARE(PdfPages(pdf), 2);
        QVERIFY(PdfText(pdf, 1).contains(QStringLiteral("Fallback")));
        QCOMPARE(PdfText(pdf, 1).count(QStringLiteral("filler")), lines - 5);
        QCOMPARE(PdfText(pdf, 2).simplified(), QStringLiteral("filler second"));

        double pageWidth = 0;
        const QMap<QString, double> left = WordLefts(pdf, &pageWidth);
        QVERIFY(left.contains("12") && left.contains("49") && left.contains("ab") && left.contains("Z"));
        const double cell = (left["ab"] - left["Fallback"]) / 21;
        QVERIFY(cell > 0);
        QVERIFY(qAbs(left["49"] - left["12"]) < 0.01);
        QVERIFY(qAbs(left["ab"] - left["12"]) < 0.01);
        QVERIFY(qAbs(left["1/3/1998"] - (left["Fallback"] + 4 * cell)) < 0.01);
        QVERIFY(qAbs(left["Z"] - (left["Fallback"] + 79 * cell)) < 0.01);
        QVERIFY2(left["Z"] + cell < pageWidth - left["Fallback"] + 0.01, "80 columns overrun the right margin");
    }

    // A letter the print font lacks comes from another font; the words after it still
    // start at their columns, the lines keep their order among the lines around them,
    // and text before and after a picture page stays on its own pages.
    void fallbackForeignLetter()
    {
        if (!useNoPrinter())
            QSKIP("a printer is installed in this process; the fallback runs as its own CTest case");
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Database printout"));
        printer->printLine(QStringLiteral("Foreign"));
        printer->tab(5);
        printer->print(QStringLiteral("1/3/1998"));
        printer->tab(20);
        printer->printLine(QStringLiteral("  12"));
        printer->print(QStringLiteral("ok \u2713\u2713 yes"));
        printer->tab(30);
        printer->printLine(QStringLiteral("after"));
        printer->tab(5);
        printer->print(QStringLiteral("12/31/1998"));
        printer->tab(20);
        printer->printLine(QStringLiteral("  49"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        printer->printImage(image);
        printer->printLine(QStringLiteral("third"));
        FinishPrintJob(*printer, services);

        const QStringList pdfs = PdfsIn(documents());
        QCOMPARE(pdfs.size(), 1);
        const QString pdf = QDir(documents()).filePath(pdfs.first());
        QCOMPARE(PdfPages(pdf), 3);
        const QString laidOut = Poppler("pdftotext", {"-layout", "-f", "1", "-l", "1", pdf, "-"}).value_or(QString());
        QStringList lines;
        for (const QString& line : laidOut.split(u'\n'))
            if (!line.simplified().isEmpty())
                lines.append(line.simplified());
        QCOMPARE(lines, QStringList({"Foreign", "1/3/1998 12", "ok \u2713\u2713 yes after", "12/31/1998 49"}));
        QCOMPARE(PdfText(pdf, 2).simplified(), QString());
        QCOMPARE(PdfText(pdf, 3).simplified(), QStringLiteral("third"));

        double pageWidth = 0;
        const QMap<QString, double> left = WordLefts(pdf, &pageWidth);
        const double cell = (left["1/3/1998"] - left["Foreign"]) / 4;
        QVERIFY(cell > 0);
        QVERIFY(qAbs(left["yes"] - (left["Foreign"] + 6 * cell)) < 0.01);
        QVERIFY(qAbs(left["after"] - (left["Foreign"] + 29 * cell)) < 0.01);
        QVERIFY(qAbs(left["49"] - left["12"]) < 0.01);
    }

    // Each job has a file of its own, even with the same name in the same second;
    // a job that prints nothing leaves no file and says nothing.
    void fallbackFiles()
    {
        if (!useNoPrinter())
            QSKIP("a printer is installed in this process; the fallback runs as its own CTest case");
        ScriptedServices services;
        for (int job = 0; job < 2; ++job) {
            std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Picks"));
            printer->printLine(QStringLiteral("job %1").arg(job));
            FinishPrintJob(*printer, services);
        }
        std::unique_ptr<TextPrinter> empty = OpenPagePrinter(QStringLiteral("Picks"));
        FinishPrintJob(*empty, services);

        QCOMPARE(PdfsIn(documents()).size(), 2);
        QCOMPARE(services.messages.size(), 2);
        QSet<QString> named;
        for (int job = 0; job < 2; ++job) {
            const QString notice = services.messages[job].text;
            const QString path = notice.section(QStringLiteral("\r\n"), -1);
            QVERIFY2(QFileInfo(path).dir() == QDir(documents()), qPrintable(notice));
            QVERIFY(PdfText(path).contains(QStringLiteral("job %1").arg(job)));
            named.insert(path);
        }
        QCOMPARE(named.size(), 2);
    }

    // The documents folder cannot be made: a "Printer" failure, no notice, no crash.
    void fallbackFolderUnusable()
    {
        if (!useNoPrinter())
            QSKIP("a printer is installed in this process; the fallback runs as its own CTest case");
        QFile blocker(documents());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Check"));
        printer->printLine(QStringLiteral("lost"));
        printer->printImage(QImage(10, 10, QImage::Format_RGB32));
        FinishPrintJob(*printer, services);
        QVERIFY(printer->hasFailed());
        QVERIFY(printer->notice().isEmpty());
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.lastMessage().title, QStringLiteral("Printer"));
        QCOMPARE(services.lastMessage().style, MsgStyle::OkOnly);
        QVERIFY2(services.lastMessage().text.contains(QDir::toNativeSeparators(documents())),
                 qPrintable(services.lastMessage().text));
    }

    // A window's image fills the page width keeping its shape, centred at the top; one
    // too tall for that is fitted to the page height instead.
    void fallbackPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(400, 200);
        QTest::newRow("tall") << QSize(100, 800);
    }
    void fallbackPicture()
    {
        QFETCH(QSize, size);
        if (!useNoPrinter())
            QSKIP("a printer is installed in this process; the fallback runs as its own CTest case");
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Chart"));
        printer->printImage(image);
        printer->endDoc();
        ReportPrintOutcome(*printer, services);
        QCOMPARE(services.messages.size(), 1);
        const QStringList pdfs = PdfsIn(documents());
        QCOMPARE(pdfs.size(), 1);
        const QString pdf = QDir(documents()).filePath(pdfs.first());
        QCOMPARE(PdfPages(pdf), 1);

        // At 72 dpi one pixel of the rendering is one point of the page.
        const QString png = m_home->filePath(QStringLiteral("page"));
        QVERIFY(Poppler("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, png}));
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        QRect red;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    red |= QRect(x, y, 1, 1);
            }
        QVERIFY(!red.isEmpty());
        const double margin = 36;
        const QSizeF area(page.width() - 2 * margin, page.height() - 2 * margin);
        const QSizeF expected = QSizeF(size).scaled(area, Qt::KeepAspectRatio);
        QVERIFY2(qAbs(red.width() - expected.width()) <= 2, qPrintable(QString::number(red.width())));
        QVERIFY2(qAbs(red.height() - expected.height()) <= 2, qPrintable(QString::number(red.height())));
        QVERIFY(qAbs(red.top() - margin) <= 2);
        QVERIFY(qAbs(red.left() - (page.width() - red.right() - 1)) <= 2);
    }

    // A chart is drawn on the page at the printer's own resolution, as wide as the page
    // between its margins and as tall as its shape says; its texts stay texts. In black
    // and white not a dot of colour comes out.
    void fallbackDrawing_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::newRow("colour") << true;
        QTest::newRow("black and white") << false;
    }
    void fallbackDrawing()
    {
        QFETCH(bool, colour);
        if (!useNoPrinter())
            QSKIP("a printer is installed in this process; the fallback runs as its own CTest case");
        BarChart chart;
        chart.resize(631, 393);
        chart.setTitle(QStringLiteral("Normal distribution of numbers in 300 Draws"));
        chart.setKind(BarChartData::Kind::ThreeD);
        chart.setBars({"1", "2", "3", "4", "5", "6"}, {12, 30, 0, 7, 22, 18});
        chart.setPrintColour(colour);
        chart.redraw();
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Graphs"));
        printer->printDrawing(chart.pageDrawing());
        printer->endDoc();
        ReportPrintOutcome(*printer, services);
        QCOMPARE(services.messages.size(), 1);
        const QStringList pdfs = PdfsIn(documents());
        QCOMPARE(pdfs.size(), 1);
        const QString pdf = QDir(documents()).filePath(pdfs.first());
        QCOMPARE(PdfPages(pdf), 1);
        QVERIFY(PdfText(pdf).simplified().contains(QStringLiteral("Normal distribution of numbers in 300 Draws")));

        const QString png = m_home->filePath(QStringLiteral("chart"));
        QVERIFY(Poppler("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, png}));
        const QImage page = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        QRect drawn;
        int coloured = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                if (c != qRgb(255, 255, 255))
                    drawn |= QRect(x, y, 1, 1);
                const int spread = std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
                coloured += spread > 8 ? 1 : 0;
            }
        }
        QCOMPARE(coloured > 0, colour);
        const double margin = 36;
        const double width = page.width() - 2 * margin;
        QVERIFY2(qAbs(drawn.width() - width) <= 2, qPrintable(QString::number(drawn.width())));
        QVERIFY2(qAbs(drawn.height() - width * 393 / 631) <= 2, qPrintable(QString::number(drawn.height())));
        QVERIFY(qAbs(drawn.top() - margin) <= 2);
    }
};

QTEST_MAIN(TestRealPrint)
#include "test_realprint.moc"
