// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts through the real PDF job: the page printer with no printer installed,
// writing its PDF file. The database printout of 2,000 draws, and the screens' "To
// Printer" of the picks, the check, the chart and the statistics, each on a classic 6/60
// database and on the widest shape, ten of 1..90 and two of a second drum 1..90. Medians
// beside their budgets; never fails on time.

#include "lottodraws.h"
#include "pdfjob.h"
#include "programlook.h"
#include "scriptedservices.h"
#include "timing.h"

#include "checker/lcheckwin.h"
#include "core/programstate.h"
#include "graphs/lgraph.h"
#include "picker/lottery.h"
#include "platform/inputbox.h"
#include "platform/pageprinter.h"
#include "platform/textprinter.h"
#include "shell/dbprintout.h"
#include "stats/lstats.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QPushButton>

#include <cstdio>

namespace {

constexpr int Runs = 21;

// The scripted services with the real page printer behind "To Printer".
class PdfServices : public ScriptedServices {
public:
    std::unique_ptr<TextPrinter> openPrinter(const QString& jobName) override { return OpenPagePrinter(jobName); }
};

// A click on the screen's printer button, the questions before it answered `answers`,
// until the PDF is written; the median of Runs.
double PrintClick(QWidget& screen, const char* button, const QList<int>& answers, PdfServices& services,
                  const NoPrinterHome& home, const char* what)
{
    auto* printer = screen.findChild<QPushButton*>(QString::fromLatin1(button));
    const qsizetype before = services.messages.size();
    const Timings printed = TimeMilliseconds(Runs, [&] {
        for (const int answer : answers)
            services.answers.enqueue(answer);
        printer->click();
    });
    const qint64 bytes = home.takePdfs();
    // Each click asks its questions and says where the PDF went.
    const qsizetype said = services.messages.size() - before;
    if (bytes == 0 || said != qsizetype(Runs) * (answers.size() + 1))
        std::printf("  %s: %lld bytes of PDF, %lld messages\n", what, static_cast<long long>(bytes),
                    static_cast<long long>(said));
    return printed.median;
}

// "To Printer" of the sets a Calculate just drew, ten sets.
double PicksPrintout(ProgramState state, PdfServices& services, const NoPrinterHome& home, const char* what)
{
    state.DefaultEntries = 10;
    Lottery screen(state, services);
    screen.show();
    screen.findChild<QPushButton*>(QStringLiteral("PCalc"))->click();
    return PrintClick(screen, "PPrinter", {MsgAnswer::Yes}, services, home, what);
}

// "To Printer" of a check of P (and S) numbers, at least one matched.
double CheckPrintout(ProgramState state, PdfServices& services, const NoPrinterHome& home, const char* what)
{
    LCheckWin screen(state, services);
    screen.show();
    screen.findChild<InputBox*>(QStringLiteral("MatchNum"))->setText(QStringLiteral(" 1"));
    for (int i = 0; i < state.NumColumns - 2; ++i)
        screen.findChild<InputBox*>(QStringLiteral("CInYourNum(%1)").arg(i))->setText(QString::number(4 + 9 * i));
    for (int i = 0; i < state.SecondCount; ++i)
        screen.findChild<InputBox*>(QStringLiteral("CInSecond(%1)").arg(i))->setText(QString::number(17 + 50 * i));
    screen.findChild<QPushButton*>(QStringLiteral("CCalc"))->click();
    if (screen.matchCount() == 0)
        std::printf("  %s: nothing found to print\n", what);
    return PrintClick(screen, "CPrinter", {MsgAnswer::Yes}, services, home, what);
}

// "To Printer" of the chart, in black and white: both pools' charts where there are two.
double ChartPrintout(ProgramState state, PdfServices& services, const NoPrinterHome& home, const char* what)
{
    LGraph screen(state, services);
    screen.show();
    return PrintClick(screen, "Printer3", {MsgAnswer::Yes, MsgAnswer::No}, services, home, what);
}

// "To Printer" of the statistics of every draw.
double StatsPrintout(ProgramState state, PdfServices& services, const NoPrinterHome& home, const char* what)
{
    LStats screen(state, services);
    screen.show();
    return PrintClick(screen, "SPrinter", {MsgAnswer::Yes}, services, home, what);
}

}  // namespace

int main(int argc, char* argv[])
{
    const NoPrinterHome home;
    QApplication app(argc, argv);
    UseProgramLook();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        std::printf("printout, real PDF: a printer is installed; skipped\n");
        return 0;
    }
    ProgramState state = LottoDraws(2000);
    const Timings printout = TimeMilliseconds(Runs, [&] {
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Database printout"));
        PrintDatabaseOn(state, *printer, services);
    });
    const qint64 bytes = home.takePdfs();
    std::printf("database printout, real PDF: %lld bytes, %d runs, slowest %.1f ms\n", static_cast<long long>(bytes),
                Runs, printout.worst);
    Report("database printout, real PDF, 2,000 draws", printout.median, "ms", 40);

    ProgramState widest = WidestDraws(2000);
    const Timings widePrintout = TimeMilliseconds(Runs, [&] {
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Database printout"));
        PrintDatabaseOn(widest, *printer, services);
    });
    const qint64 wideBytes = home.takePdfs();
    std::printf("database printout of 10 + 2 from 90, real PDF: %lld bytes, slowest %.1f ms\n",
                static_cast<long long>(wideBytes), widePrintout.worst);
    Report("database printout, real PDF, 2,000 draws of 10 + 2 from 90", widePrintout.median, "ms", 40);

    // The screens' printouts: the same budget as the database's.
    PdfServices services;
    const ProgramState classic = LottoDraws(2000);
    Report("picks printout, 10 sets of 6 from 60, real PDF", PicksPrintout(classic, services, home, "picks"), "ms", 40);
    Report("picks printout, 10 sets of 10 + 2 from 90, real PDF", PicksPrintout(widest, services, home, "widest picks"),
           "ms", 40);
    Report("check printout, 6 numbers over 2,000 draws of 6/60, real PDF",
           CheckPrintout(classic, services, home, "check"), "ms", 40);
    Report("check printout, 10 + 2 numbers over 2,000 draws of 10 + 2 from 90, real PDF",
           CheckPrintout(widest, services, home, "widest check"), "ms", 40);
    Report("chart printout, 60 bars of 2,000 draws, real PDF", ChartPrintout(classic, services, home, "chart"), "ms",
           40);
    Report("chart printout, 90 + 90 bars of 2,000 draws of 10 + 2 from 90, real PDF",
           ChartPrintout(widest, services, home, "widest chart"), "ms", 40);
    Report("statistics printout, 2,000 draws of 6/60, real PDF", StatsPrintout(classic, services, home, "statistics"),
           "ms", 40);
    Report("statistics printout, 2,000 draws of 10 + 2 from 90, real PDF",
           StatsPrintout(widest, services, home, "widest statistics"), "ms", 40);
    return 0;
}
