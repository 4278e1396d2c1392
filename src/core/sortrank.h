#pragma once

class Services;
struct ProgramState;

// Sorts draws 1..RecordCount by date (a shell sort with a halving gap), stores every
// moved date as a date value, renumbers column 0 and drops one trailing draw dated
// SentinelDate. A date that cannot be read stops the sort with "Cannot sort file";
// then nothing is renumbered or dropped. Returns false in that case.
bool SortDrawsByDate(ProgramState& state, Services& services);

// Rebuilds RankedNumbers from NumberCounts for 1..HighestNumber: by count, most drawn
// first, ties put in number order by five neighbour passes; with AppMode 10 the
// numbers stay in number order.
void RankNumbers(ProgramState& state);
