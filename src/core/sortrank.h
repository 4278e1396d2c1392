#pragma once

class Services;
struct ProgramState;

// Sorts draws 1..RecordCount by date (a shell sort with a halving gap), stores every
// moved date as a date value, renumbers column 0 and drops one trailing draw dated
// SentinelDate. A date that cannot be read stops the sort with "Cannot sort file";
// then nothing is renumbered or dropped. Returns false in that case.
bool SortDrawsByDate(ProgramState& state, Services& services);

// The orders RankNumbers can leave the numbers in.
enum class RankOrder {
    ByCount,      // most drawn first, ties put in number order by five neighbour passes
    NumberOrder,  // 1..HighestNumber as they are
};

// Rebuilds RankedNumbers from NumberCounts for 1..HighestNumber in `order`, each number
// with its count; every other place is 0.
void RankNumbers(ProgramState& state, RankOrder order);
