// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lotteries/lotteries.h"

#include <QList>
#include <QString>

#include <cstdint>

struct ProgramState;

// The exact chances of one set of `picks` numbers against one draw of `picks` of
// 1..`highest`, in whole numbers: nothing is rounded before the final division.

// The sets that match exactly `matches` of the drawn numbers, of all `total` sets.
struct MatchOdds {
    int matches = 0;
    std::uint64_t sets = 0;
    std::uint64_t total = 0;
};

// One row per number of matches, from `picks` down to 1.
QList<MatchOdds> OddsTable(int picks, int highest);

// The chance of `sets` of `total`: sets matching `atLeast` or more.
MatchOdds AtLeastOdds(int picks, int highest, int atLeast);

// "1 in X": X = total / sets with thousands grouped by commas, with two decimals
// (rounded half up) where it is not whole; "none" when no set matches.
QString OneInText(const MatchOdds& odds);

// sets / total as a decimal with four significant digits, never an exponent:
// "0.00000007151", "0.01765", "1".
QString ProbabilityText(const MatchOdds& odds);

// A whole number with thousands grouped by commas: "13,983,816".
QString Grouped(std::uint64_t value);

// The plain truth beside the odds.
QString IndependenceLine(int picks);

// The shape the odds are for: NumColumns - 2 and HighestNumber, held within the table.
int OddsPicks(const ProgramState& state);
int OddsHighest(const ProgramState& state);

// Whether the Odds page goes by the database's prizes: a database beyond the classic
// shape, or a classic one that keeps its game's prizes. Otherwise it goes by the count of
// numbers matched, as it always has.
bool OddsByTiers(const ProgramState& state);

// One prize of the database (DatabaseTiers, first prize first) and the tickets that win it.
struct TierOddsRow {
    PrizeTier tier;
    TierOdds odds;
};
QList<TierOddsRow> TierOddsRows(const ProgramState& state);

// The tickets that win any of the prizes.
TierOdds AnyPrizeOdds(const ProgramState& state);

QStringList TierHeadings();
// "5 + 1", "1", "1 in 292,201,338", "1 in 292,201,338.00".
QStringList TierRowTexts(const LotteryShape& shape, const TierOddsRow& row);
// "Any prize:  1 in 24.87  (11,750,538 of 292,201,338 tickets)".
QString AnyPrizeText(const ProgramState& state);

// What the odds are of, above the table: "One set of 6 numbers against one draw of 6 from
// 1 to 49"; with a second drum "One ticket of 5 of 1 to 69 and 1 of 1 to 26 against one
// draw"; with bonus balls "One set of 6 of 1 to 49 against one draw of 6 and 1 bonus number".
QString OddsShapeText(const ProgramState& state);

// IndependenceLine for the database's ticket: "5 + 1 numbers" with a second drum.
QString TicketIndependenceLine(const ProgramState& state);

// The Odds table as text, for a listing: the classic rows by matches, or one row per
// prize and an "Any prize" row last.
struct OddsTexts {
    QStringList headings;
    QList<QStringList> rows;
};
OddsTexts OddsTableTexts(const ProgramState& state);
