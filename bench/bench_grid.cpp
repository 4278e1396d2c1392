// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the record grid at its largest: 2,024 rows by 12 columns.
#include "timing.h"

#include "platform/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr int rows = 2024;
    constexpr int cols = 12;
    constexpr int rounds = 5;

    Grid grid(1, 1);
    grid.resize(800, 600);
    grid.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    grid.setRows(rows);
    grid.setCols(cols);
    out << QStringLiteral("shape %1 x %2: %3 ms\n").arg(rows).arg(cols).arg(Milliseconds(timer), 0, 'f', 2);

    double bulk = 0, shown = 0, byCurrentCell = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString tag = QString::number(round);
        timer.restart();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                grid.setCellText(r, c, tag + QString::number(r * cols + c));
        }
        bulk += Milliseconds(timer);
        timer.restart();
        QCoreApplication::processEvents();  // the gathered change and its repaint
        shown += Milliseconds(timer);

        // The way the screens write headings and single cells: current cell, then text.
        timer.restart();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                grid.setRow(r);
                grid.setCol(c);
                grid.setText(tag);
            }
        }
        QCoreApplication::processEvents();
        byCurrentCell += Milliseconds(timer);
    }
    out << QStringLiteral("setCellText of every cell: %1 ms\n").arg(bulk / rounds, 0, 'f', 2);
    out << QStringLiteral("then shown (one change, one repaint): %1 ms\n").arg(shown / rounds, 0, 'f', 2);
    out << QStringLiteral("Row, Col and Text for every cell: %1 ms\n").arg(byCurrentCell / rounds, 0, 'f', 2);
    return 0;
}
