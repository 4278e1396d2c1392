// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct ProgramState;

// The statistics of the Statistics screen, over the newest `window` draws of the
// database: the draws of the newest dates, whatever the order of their rows. What a draw
// holds is the same on every page: each of the numbers 1..HighestNumber that its cells
// hold as the Database screen counts them (CountedNumber of columns 2..11, up to 90 for a
// database beyond 60), once. A second pool has a Numbers table of its own.

// Draws held in the table: RecordCount held within the rows there are.
int CountableDraws(const ProgramState& state);

// `window` held within 1..CountableDraws (0 when there are no draws).
int CountedWindow(const ProgramState& state, int window);

// One number of the Numbers page.
struct NumberStat {
    int number = 0;
    int drawn = 0;                     // counted draws holding it
    int lastRow = 0;                   // row of the newest counted draw holding it; 0 never
    std::optional<QDate> lastDate;     // that draw's date, when the cell reads as one
    QString lastText;                  // that draw's date cell as text, when it does not
    std::optional<int> since;          // counted draws newer than that one; nothing when not counted
    bool drawnBefore = false;          // not in the counted draws, but in an older one
    int longestGap = 0;                // most counted draws in a row without it
    std::optional<double> averageGap;  // mean draws between two appearances; needs two
    int gapDraws = 0;                  // that mean as gapDraws / gaps, for its text
    int gaps = 0;
};

// Columns of the Numbers page, in their order.
namespace NumberColumns {
constexpr int Number = 0;
constexpr int Drawn = 1;
constexpr int Percent = 2;
constexpr int Expected = 3;
constexpr int LastDrawn = 4;
constexpr int Since = 5;
constexpr int LongestGap = 6;
constexpr int AverageGap = 7;
constexpr int Count = 8;
}  // namespace NumberColumns

QStringList NumberHeadings();

// One row per number 1..HighestNumber, in number order.
QList<NumberStat> NumberStats(const ProgramState& state, int window);

// Counted draws x picks / highest: how often each number is drawn on average, with two
// decimals.
QString ExpectedText(const ProgramState& state, int window);

// Whether the database draws numbers of a second pool (its own drum, or bonus balls).
bool HasSecondPool(const ProgramState& state);

// The second pool's Numbers table: one row per number SecondLowest..SecondHighest (from
// 0 where the pool starts there), each draw holding what SecondNumberOf reads of it, once.
// Empty without a second pool.
QList<NumberStat> SecondNumberStats(const ProgramState& state, int window);

// Counted draws x second numbers per draw / numbers of the pool. Bonus balls come from
// the whole drum, so every number is one with the same chance: S / H.
QString SecondExpectedText(const ProgramState& state, int window);

// "Second pool", or "Bonus numbers" when they come from the main drum.
QString SecondPoolName(const ProgramState& state);
// What the second pool is: "1 number of 1 to 26 in each draw, from a drum of its own",
// "1 bonus number drawn after the main numbers from the same drum of 1 to 49".
QString SecondPoolLine(const ProgramState& state);

// Sorted by `column`, smallest first or, `descending`, largest first; numbers with equal
// values keep number order either way. A number never drawn has the oldest last draw and
// the longest "since"; a missing average gap sorts as the largest.
void SortNumberStats(QList<NumberStat>& stats, int column, bool descending);

// The cell texts of one row, column by column. "Draws since" is "never" for a number
// never drawn, "not in the last N" for one drawn only before the counted draws.
QStringList NumberRowTexts(const NumberStat& stat, int window, const QString& expected);

// The Pairs page.
struct PairStat {
    int first = 0;
    int second = 0;
    int together = 0;
};
struct PairTable {
    QList<PairStat> top;  // up to 30 pairs drawn together most often, ties in number order
    int more = 0;         // pairs left out of `top` that were drawn as often as its last
    // counted draws x P(P-1) / (H(H-1)), as that fraction
    std::int64_t expectedTimes = 0;
    std::int64_t expectedOf = 1;
    int never = 0;  // pairs of 1..H never drawn together
    int pairs = 0;  // all pairs of 1..H
};
constexpr int TopPairs = 30;
PairTable PairStats(const ProgramState& state, int window);

// One row of a Patterns table: what the draws have in common, and how many there are.
struct PatternRow {
    QString label;
    int draws = 0;
};
// The highest of the low numbers: half the highest number, rounded down.
int LowNumbersTop(const ProgramState& state);
struct PatternTables {
    QList<PatternRow> odd;   // "0".."P" odd numbers
    QList<PatternRow> low;   // "0".."P" numbers of 1..H/2
    QList<PatternRow> sums;  // "20-29" and so on, lowest sum to highest found
    int lowTop = 0;          // H/2
};
PatternTables PatternStats(const ProgramState& state, int window);

// `part` of `whole` as a percentage with one decimal, halves up: "16.7"; "0.0" for no
// whole. Every decimal of these pages is worked out in whole numbers, so that an exact
// half such as 17.45 never falls to the binary fraction below it.
QString PercentText(int part, int whole);

// The lines under the Pairs table.
QString ExpectedPairText(const PairTable& table);
QString NeverPairsText(const PairTable& table);
// "and 6 more with 3": the pairs drawn as often as the last of `top` that it leaves out;
// empty when it leaves none out.
QString MorePairsText(const PairTable& table);

class Services;

// Leaving a box that takes 1..`highest`: the whole value typed when it lies there;
// otherwise " Must be from 1 to `highest`" under "Help" and `lastGood` back.
int LeaveRangeBox(const QString& text, int lastGood, int highest, Services& services);
