// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programstate.h"

class Services;

// What a sort that meets a date it cannot read leaves of the draws: as far as it had
// moved them, or as they were.
enum class SortStop { Partly, Untouched };

// Sorts draws 1..RecordCount by date (a shell sort with a halving gap), stores every
// moved date as a date value and renumbers column 0. Every draw is kept, whatever its
// date, except `removedRow` when it names one: that draw sorts behind all others, its
// date unread, and is taken out. A date that cannot be read stops the sort with
// "Cannot sort file"; then nothing is renumbered or taken out, and the draws are left
// as `stop` says. Returns false in that case.
bool SortDrawsByDate(ProgramState& state, Services& services, int removedRow = 0, SortStop stop = SortStop::Partly);

// The orders RankNumbers can leave the numbers in.
enum class RankOrder {
    ByCount,      // most drawn first, ties put in number order by five neighbour passes
    NumberOrder,  // 1..HighestNumber as they are
};

// Rebuilds RankedNumbers from NumberCounts for 1..HighestNumber in `order`, each number
// with its count; every other place is 0.
void RankNumbers(ProgramState& state, RankOrder order);

// The second pool ranked as RankNumbers ranks the main numbers: place i (from 1) holds a
// number of SecondLowest..SecondHighest and its count from SecondCounts. All 0 without
// a second pool.
NumberTable RankSecondPool(const ProgramState& state, RankOrder order);
