// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lotteries.h"

// The words the lottery chooser shows for a game: plain text made from the catalogue.

// "6 numbers of 1 to 49"; "5 numbers of 1 to 69, and 1 number of 1 to 26 from a second
// drum"; "6 numbers of 1 to 59, and 1 bonus number from the same drum after them".
QString ShapeInWords(const LotteryShape& shape);

// The shape in a list's column: "6 of 1–49", "5 of 1–69 + 1 of 1–26", "6 of 1–59 + bonus",
// "7 of 1–47 + 3 bonus".
QString ShapeBrief(const LotteryShape& shape);

// The odds of winning `tier`, exact: "1 in 292,201,338" when the tickets divide evenly,
// else to two decimals, "1 in 38.32"; "none" when no ticket wins it.
QString TierOddsText(const LotteryShape& shape, const PrizeTier& tier);

// The odds of winning any of `tiers`, in the same form.
QString AnyPrizeOddsText(const LotteryShape& shape, const QList<PrizeTier>& tiers);

// The era of `catalogue` the chooser opens on for `current`: the first with its name and
// shape, else the free entry (which then takes current's shape), else 0.
int EntryToOpenOn(const QList<LotteryEntry>& catalogue, const LotteryEntry& current);
