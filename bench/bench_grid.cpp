// SPDX-License-Identifier: GPL-3.0-or-later
// The generic grid at the record grid's largest, 2,024 rows by 12 columns: filling every
// cell, and scrolling through it page by page with its plain cells painted by the grid
// itself and, for comparison, by the style's item delegate. The record grid's own figures
// with their budgets are bench_editor's.
#include "programlook.h"
#include "timing.h"

#include "platform/grid.h"

#include <QApplication>
#include <QScrollBar>

#include <cstdio>
#include <vector>

namespace {

// Every page from the top to the bottom and back, each painted at once.
Timings ScrollPages(Grid& grid)
{
    QScrollBar* bar = grid.verticalScrollBar();
    const int step = std::max(1, bar->pageStep());
    std::vector<double> pages;
    for (int pass = 0; pass < 2; ++pass) {
        for (int v = 0; v <= bar->maximum(); v += step) {
            pages.push_back(TimeMilliseconds(1, [&] {
                                bar->setValue(pass == 0 ? v : bar->maximum() - v);
                                QCoreApplication::processEvents();
                            }).median);
        }
    }
    return Summarize(std::move(pages));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseProgramLook();
    constexpr int rows = 2024;
    constexpr int cols = 12;
    constexpr int rounds = 5;

    Grid grid(1, 1);
    grid.resize(560, 180);
    grid.show();
    QCoreApplication::processEvents();

    const double shape = TimeMilliseconds(1, [&] {
                             grid.setRows(rows);
                             grid.setCols(cols);
                             QCoreApplication::processEvents();
                         }).median;

    std::vector<double> bulk, shown, byCurrentCell;
    for (int round = 0; round < rounds; ++round) {
        const QString tag = QString::number(round);
        bulk.push_back(TimeMilliseconds(1, [&] {
                           for (int r = 0; r < rows; ++r) {
                               for (int c = 0; c < cols; ++c)
                                   grid.setCellText(r, c, tag + QString::number(r * cols + c));
                           }
                       }).median);
        // The gathered change and its repaint.
        shown.push_back(TimeMilliseconds(1, [] { QCoreApplication::processEvents(); }).median);
        // The way the screens write headings and single cells: current cell, then text.
        byCurrentCell.push_back(TimeMilliseconds(1, [&] {
                                    for (int r = 0; r < rows; ++r) {
                                        for (int c = 0; c < cols; ++c) {
                                            grid.setRow(r);
                                            grid.setCol(c);
                                            grid.setText(tag);
                                        }
                                    }
                                    QCoreApplication::processEvents();
                                }).median);
    }
    std::printf("grid of %d x %d: shaped in %.2f ms; every cell by setCellText %.2f ms, then shown %.2f ms; "
                "by Row, Col and Text %.2f ms\n",
                rows, cols, shape, Summarize(bulk).median, Summarize(shown).median, Summarize(byCurrentCell).median);

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            grid.setCellText(r, c, QString::number((r * 7 + c * 13) % 60 + 1));
    }
    QCoreApplication::processEvents();
    const Timings light = ScrollPages(grid);
    grid.setLightPainting(false);
    const Timings stock = ScrollPages(grid);
    grid.setLightPainting(true);
    std::printf("a page scrolled and painted: median %.3f ms, slowest %.3f ms; through the style's delegate "
                "median %.3f ms, slowest %.3f ms\n",
                light.median, light.worst, stock.median, stock.worst);
    return 0;
}
