// SPDX-License-Identifier: GPL-3.0-or-later
// The Graphs screen at full size: drawing the chart of 60 bars in each view, flat and
// three-dimensional, in colour and in black and white, and a click on the screen's
// switches until the chart is repainted; then the printout of the charted 2,000-draw
// database through the real PDF job. The same on the widest shape, 2,000 draws of ten of
// 1..90 and two of a second drum 1..90: its 90 bars of the main numbers and 90 of the
// second pool, the screen's switches and its printout. Medians beside their budgets;
// never fails on time.

#include "lottodraws.h"
#include "pdfjob.h"
#include "programlook.h"
#include "scriptedservices.h"
#include "timing.h"

#include "core/programstate.h"
#include "editor/distribution.h"
#include "graphs/graphchart.h"
#include "graphs/lgraph.h"
#include "platform/barchart.h"
#include "platform/pageprinter.h"
#include "platform/textprinter.h"
#include "shell/dbprintout.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

constexpr int Runs = 51;
// One frame at 60 Hz.
constexpr double FrameMs = 16;

// The chart of `bars` drawn into an image and repainted on the screen, in every view.
void ChartFigures(BarChart& chart, const GraphChart& bars, const QByteArray& what)
{
    chart.setBars(bars.labels, bars.values);
    chart.setTitle(bars.title);
    QImage frame(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (const bool threeD : {false, true}) {
        for (const bool colour : {true, false}) {
            chart.setKind(threeD ? BarChartData::Kind::ThreeD : BarChartData::Kind::Flat);
            chart.setColour(colour);
            chart.redraw();
            const Timings painted = TimeMilliseconds(Runs, [&] {
                QPainter painter(&frame);
                PaintBarChart(painter, QRectF(0, 0, 631, 393), chart.shown());
            });
            const Timings shown = TimeMilliseconds(Runs, [&] { chart.repaint(); });
            const QByteArray view = what + (threeD ? " 3-D" : " flat") + (colour ? ", colour" : ", black and white");
            Report(("chart " + view + ", drawn").constData(), painted.median, "ms", FrameMs);
            Report(("chart " + view + ", on screen").constData(), shown.median, "ms", FrameMs);
        }
    }
}

// A click on each of the screen's switches until its chart is repainted.
void ClickFigures(LGraph& screen, const QList<const char*>& names, const QByteArray& what)
{
    QWidget* lotoGraph = screen.findChild<QWidget*>(QStringLiteral("LotoGraph"));
    for (const char* name : names) {
        auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
        if (!button) {
            std::printf("  (no %s on the screen)\n", name);
            continue;
        }
        // An even number of clicks leaves the screen as it was.
        const Timings clicked = TimeMilliseconds(Runs + 1, [&] {
            button->click();
            lotoGraph->repaint();
        });
        Report((QByteArray("a click on ") + name + what + " until repainted").constData(), clicked.median, "ms",
               FrameMs);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const NoPrinterHome home;
    QApplication app(argc, argv);
    UseProgramLook();
    ProgramState state = LottoDraws(2000);
    state.PrintPageLines = 53;
    ScriptedServices services;

    std::printf("Graphs, 60 bars, %d runs each\n", Runs);
    BarChart chart;
    chart.resize(631, 393);
    QStringList labels;
    QList<int> values;
    for (int n = 1; n <= 60; ++n) {
        labels.append(QString::number(n));
        values.append(state.NumberCounts[1][n]);
    }
    chart.setBars(labels, values);
    chart.setTitle(QStringLiteral("Normal distribution of numbers in 2000 Draws"));
    chart.show();
    // A repaint counts only once the window is on the screen.
    if (!QTest::qWaitForWindowExposed(&chart))
        std::printf("  (the chart's window was not shown: on-screen times are empty)\n");
    QImage frame(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (const bool threeD : {false, true}) {
        for (const bool colour : {true, false}) {
            chart.setKind(threeD ? BarChartData::Kind::ThreeD : BarChartData::Kind::Flat);
            chart.setColour(colour);
            chart.redraw();
            const Timings painted = TimeMilliseconds(Runs, [&] {
                QPainter painter(&frame);
                PaintBarChart(painter, QRectF(0, 0, 631, 393), chart.shown());
            });
            const Timings shown = TimeMilliseconds(Runs, [&] { chart.repaint(); });
            const QByteArray view = QByteArray(threeD ? "3-D" : "flat") + (colour ? ", colour" : ", black and white");
            Report(("chart " + view + ", drawn").constData(), painted.median, "ms", FrameMs);
            Report(("chart " + view + ", on screen").constData(), shown.median, "ms", FrameMs);
        }
    }

    LGraph screen(state, services);
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        std::printf("  (the screen's window was not shown: click times leave out the painting)\n");
    QWidget* lotoGraph = screen.findChild<QWidget*>(QStringLiteral("LotoGraph"));
    for (const char* name : {"ChngView", "TwoDBut"}) {
        auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
        const Timings clicked = TimeMilliseconds(Runs, [&] {
            button->click();
            lotoGraph->repaint();
        });
        Report((QByteArray("a click on ") + name + " until repainted").constData(), clicked.median, "ms", FrameMs);
    }

    // The widest shape: 90 bars of the main numbers, then 90 of the second pool.
    ProgramState widest = WidestDraws(2000);
    widest.PrintPageLines = 53;
    StartGraphBars(widest);
    if (!HasSecondPoolGraph(widest) || SecondPoolBarCount(widest) != 90)
        std::printf("  (the widest database has no second pool of 90 to chart)\n");
    ChartFigures(chart, ChartOfGraph(widest, GraphViews::Normal, false, 0), "10 + 2 of 90, main 90 bars,");
    ChartFigures(chart, ChartOfSecondPool(widest, GraphViews::Normal, false, 0), "10 + 2 of 90, second pool 90 bars,");
    {
        LGraph wide(widest, services);
        wide.show();
        if (!QTest::qWaitForWindowExposed(&wide))
            std::printf("  (the widest screen's window was not shown)\n");
        ClickFigures(wide, {"ChngView", "TwoDBut", "PoolBut"}, ", 10 + 2 of 90, main numbers,");
        // The second pool on the screen, and its own switches.
        wide.findChild<QPushButton*>(QStringLiteral("PoolBut"))->click();
        ClickFigures(wide, {"ChngView", "TwoDBut"}, ", 10 + 2 of 90, second pool,");
    }

    if (!QPrinterInfo::defaultPrinter().isNull()) {
        std::printf("  printout, real PDF: a printer is installed; skipped\n");
        return 0;
    }
    const Timings printout = TimeMilliseconds(21, [&] {
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Database printout"));
        PrintDatabaseOn(state, *printer, services);
    });
    home.takePdfs();
    Report("database printout of the charted draws, real PDF", printout.median, "ms", 40);
    const Timings widePrintout = TimeMilliseconds(21, [&] {
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Database printout"));
        PrintDatabaseOn(widest, *printer, services);
    });
    home.takePdfs();
    Report("database printout of the charted draws of 10 + 2 from 90, real PDF", widePrintout.median, "ms", 40);
    return 0;
}
