// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

class Cell;
struct ProgramState;

// The number a draw cell counts as: a whole number 1..60 (a Real one without a
// fraction too); 0 for an empty cell, a text, a fraction or a value outside 1..60.
int CountedNumber(const Cell& cell);

// Recounts NumberCounts from the draws: every whole number 1..60 in columns 2..11 of
// rows 1..RecordCount counts once; empty cells, texts, fractions and values outside
// 1..60 count nothing. Row 0 holds each number that occurred at least once. A database
// beyond 60 counts up to its HighestNumber; its second pool is counted in SecondCounts.
void CountNumbers(ProgramState& state);

// Adds the numbers of record `row` to NumberCounts as CountNumbers counts them: after a
// count of rows 1..row - 1, the counts of rows 1..row. Nothing for a row outside the table.
void CountAddedDraw(ProgramState& state, int row);

// The heading of a distribution column: the number in the signed form while it lies
// within 1..highest, otherwise the empty text.
QString DistributionHeading(int number, int highest);

// The text under a number in a distribution grid: its count, or nothing for 0 (a
// count of 0 is never written).
std::optional<QString> DistributionCountText(const ProgramState& state, int number);

// The one-line summary of the most drawn numbers from RankedNumbers: the opening, the
// pick count, then the first NumColumns - 2 ranked numbers.
QString SummaryLine(const ProgramState& state);

// The ranking half of the distribution: RankNumbers by count, then, when the most drawn number
// was drawn at all, the summary line, which is also kept in SummaryLines(1). Nothing
// when no number has been drawn: the label keeps its text, SummaryLines(1) is emptied.
std::optional<QString> RankAndSummarize(ProgramState& state);

// A page of the distribution grids: 60 cells from `first`, for the main numbers or the
// second pool, the cells past `last` left without a heading. A classic database has the
// one page of 1..60; a shaped one the main numbers in pages of 60, then its second pool's.
struct DistributionPage {
    bool second = false;
    int first = 1;
    int last = 60;

    bool operator==(const DistributionPage&) const = default;
};
constexpr int DistributionPageCells = 60;

QList<DistributionPage> DistributionPages(const ProgramState& state);

// The heading and the count of cell `cell` (0..59) of a page, as DistributionHeading and
// DistributionCountText give them.
QString PageHeading(const DistributionPage& page, int cell);
std::optional<QString> PageCountText(const ProgramState& state, const DistributionPage& page, int cell);

// What the distribution's label says over the second pool before any of it was drawn:
// "Distribution of 2nd numbers in the database".
QString SecondDistributionTitle(const ProgramState& state);

// The summary of the second pool in the form of SummaryLine: "Distribution of 2nd numbers
// in database.  Top  1 =  26  ", its most drawn numbers, as many as a draw has. Nothing
// without a second pool or before any of it was drawn.
std::optional<QString> SecondSummaryLine(const ProgramState& state);
