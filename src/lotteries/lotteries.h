// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drawshape.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

// The shapes of the world's number lotteries, the prizes they pay and the exact odds of
// each prize. Plain data and whole-number arithmetic: nothing here is rounded before the
// text is made.

// P of 1..H with no second pool.
LotteryShape SingleDrumShape(int mainCount, int mainHighest);
// P of 1..H and S of L..H2 from a second drum.
LotteryShape TwoDrumShape(int mainCount, int mainHighest, int secondCount, int secondLowest, int secondHighest);
// P of 1..H and S bonus balls drawn after them from the same drum.
LotteryShape BonusShape(int mainCount, int mainHighest, int secondCount);

// Empty when the shape is one the program can hold; otherwise a sentence saying why not.
QString ShapeProblem(const LotteryShape& shape);

// Whether the shape fits the classic design: a sound shape, no second pool, H <= 60 and P <= 10.
bool IsClassicShape(const LotteryShape& shape);

// "5 + 1", "5 + 0" (own drum); "5 + bonus", "5", "3 + 1 or more bonus" (same drum).
QString TierText(const LotteryShape& shape, const PrizeTier& tier);

// Empty when the tier can be won in the shape; otherwise a sentence saying why not.
QString TierProblem(const LotteryShape& shape, const PrizeTier& tier);

// Whether one ticket outcome would win both tiers.
bool TiersOverlap(const LotteryShape& shape, const PrizeTier& a, const PrizeTier& b);

// Whether `a` is a strictly better result than `b`: at least as many of each pool, more of one.
bool TierBeats(const PrizeTier& a, const PrizeTier& b);

// One game in one era: the shape and the prizes (first prize first) from `since` on.
// The free entry leaves every field to the user: no tiers, no date.
struct LotteryEntry {
    QString name;
    QString country;
    LotteryShape shape;
    QList<PrizeTier> tiers;
    QDate since;
    bool free = false;
};

// The well-known games, grouped by game with its eras oldest first; "Other" last.
QList<LotteryEntry> LotteryCatalogue();

// Empty when the entry is sound: its shape, each tier, no two tiers overlapping, no tier
// listed below one it beats, a date unless free.
QString EntryProblem(const LotteryEntry& entry);

// The tickets that win a prize, of all `total` different tickets.
struct TierOdds {
    std::uint64_t ways = 0;
    std::uint64_t total = 0;
};

// Every different ticket: C(H, P), times C(H2 - L + 1, S) with a second drum.
std::uint64_t TicketCount(const LotteryShape& shape);

// C(n, k), exact; 0 outside 0 <= k <= n. Every step C(n - k + i, i) is whole, so the
// division is exact; with k <= 10 of n <= 91 the product before it stays below 2^45.
std::uint64_t Choose(int n, int k);

// The tickets that win `tier` against one draw, of TicketCount: 0 for a tier the shape
// cannot have.
TierOdds OddsOfTier(const LotteryShape& shape, const PrizeTier& tier);

// The tickets that win any of `tiers` (which must not overlap).
TierOdds OverallOdds(const LotteryShape& shape, const QList<PrizeTier>& tiers);

// "1 in 292,201,338": total / ways rounded to the nearest whole number, halves up;
// "none" when no ticket wins.
QString OneInWhole(const TierOdds& odds);

// "1 in 38.32", "1 in 13,983,816.00": total / ways to two decimals, halves up, the way
// lotteries print their tables; "none" when no ticket wins.
QString OneInHundredths(const TierOdds& odds);

struct ProgramState;

// The prizes of a database: the ones it keeps (its game's, from the catalogue), or else
// the ones its shape implies: every count of main numbers from P down to half of P
// (rounded up), each with every count of the second pool from S down to 0.
QList<PrizeTier> DatabaseTiers(const ProgramState& state);

// The first of `tiers` (first prize first) that `main` and `second` matches win, or -1.
int TierReached(const LotteryShape& shape, const QList<PrizeTier>& tiers, int main, int second);

// The matches of a ticket as players write them: "5 + 1" with a second pool of its own,
// "5 + bonus" with a bonus ball, "5" without a second pool (or none of it matched from
// the same drum).
QString MatchesText(const LotteryShape& shape, int main, int second);
