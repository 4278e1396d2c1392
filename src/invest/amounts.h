#pragma once

#include "core/cell.h"

#include <QString>

// The sheet's money texts in the current locale (QLocale()): digits grouped by
// thousands with the locale's group separator, its decimal point and two decimals,
// rounded, and a minus sign in front of a negative amount that does not round to 0.

// A row's amount, as the sheet, a cell being typed into and the statement show it:
// no digit before the decimal point below 1 (0.5 gives .50, 0 gives .00). An empty
// cell, or a text cell with nothing in it, gives the empty text; any other cell shows
// the number it counts for (CellNumber).
QString AmountText(const Cell& amount);
QString AmountText(double value);

// A total held in ten-thousandths, rounded to hundredths with halves away from zero.
// `leadingZero`: at least one digit before the decimal point (0 gives 0.00, as the
// sheet's Total row shows it); without it, 0 gives .00 (as the statement prints it).
QString TotalText(qint64 tenThousandths, bool leadingZero);
