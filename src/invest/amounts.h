// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell.h"

#include <QString>
#include <QStringView>

#include <limits>

// Amounts are counted exactly in ten-thousandths over the range of a qint64 kept
// symmetric: ±922,337,203,685,477.5807. The lowest qint64 stands for a value beyond it.
constexpr qint64 AmountBeyond = std::numeric_limits<qint64>::min();
constexpr qint64 LargestAmount = std::numeric_limits<qint64>::max();

// What shows in place of a figure beyond the range (12 characters, the statement's field).
inline const QString BeyondRangeText = QStringLiteral("Out of range");

// The message for a figure beyond the range, with the limit in the locale's form.
QString AmountLimitText();

// The leading decimal number of `text` (blanks skipped, then a sign, digits, a point
// with digits and an exponent with digits) in ten-thousandths, rounded from every digit
// with halves to even; 0 when the text does not begin with a number, AmountBeyond when
// the number lies beyond the range.
qint64 ParseAmount(QStringView text);

// The ten-thousandths an amount cell counts for: its number read from its shortest
// decimal text, so that rows, sub totals and the total round alike.
qint64 CellAmount(const Cell& amount);

// The cell that holds `tenThousandths` exactly: a real number for any amount of at most
// 15 significant digits, so that files keep the form they always had, otherwise an
// exact amount cell.
Cell AmountCell(qint64 tenThousandths);

// The sheet's money texts in the current locale (QLocale()): the digits 0 to 9 grouped
// as the locale groups them (by thousands, or 3 then 2 in India) with its group
// separator, also where it would leave four digits ungrouped, its decimal point and two decimals,
// rounded with halves away from zero, and a minus sign in front of a negative amount
// that does not round to 0. A value beyond the range gives BeyondRangeText.

// A row's amount, as the sheet, a cell being typed into and the statement show it:
// no digit before the decimal point below 1 (0.5 gives .50, 0 gives .00). An empty
// cell, or a text cell with nothing in it, gives the empty text; any other cell shows
// the amount it counts for (CellAmount).
QString AmountText(const Cell& amount);
QString AmountText(double value);

// A total held in ten-thousandths, rounded to hundredths with halves away from zero.
// `leadingZero`: at least one digit before the decimal point (0 gives 0.00, as the
// sheet's Total row shows it); without it, 0 gives .00 (as the statement prints it).
QString TotalText(qint64 tenThousandths, bool leadingZero);

// The total behind the currency symbol; a total beyond the range without the symbol.
QString TotalWithSymbol(const QString& symbol, qint64 tenThousandths, bool leadingZero);
