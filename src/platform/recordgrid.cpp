// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordgrid.h"

#include "grid.h"

void ShapeRecordGrid(Grid& grid, int numColumns, int rows)
{
    // The rows after the draws listed are room for more, not rows to read.
    grid.setEmptyTailTold(false);
    grid.setCols(numColumns);
    grid.setRows(rows);
    grid.setWidth(numColumns * 600 + 1340);
    grid.setColWidth(0, 900);
    grid.setColWidth(1, 1320);
    for (int c = 2; c < numColumns; ++c)
        grid.setColWidth(c, 580);
    for (int c = 0; c < numColumns; ++c) {
        grid.setFixedAlignment(c, GridAlign::Centre);
        if (c >= 1)
            grid.setColAlignment(c, GridAlign::Centre);
    }
    grid.setCellText(0, 0, QStringLiteral("Record"));
    grid.setCellText(0, 1, QStringLiteral("Date"));
    for (int c = 2; c < numColumns; ++c)
        grid.setCellText(0, c, QLatin1Char(' ') + QString::number(c - 1));  // " 1", " 2", …
}
