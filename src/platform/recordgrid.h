// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Grid;

// Lays out a grid that lists draws as the Database screen does: `numColumns` columns
// (record number, date, one per pick) of the usual widths, `rows` rows, centred
// headings "Record", "Date", " 1", " 2", … and centred dates and numbers. A screen reader
// is told of the rows down to the last that lists a draw or holds a text.
void ShapeRecordGrid(Grid& grid, int numColumns, int rows);
