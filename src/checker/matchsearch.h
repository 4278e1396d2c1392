// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Services;
struct ProgramState;

// Picks per draw of the database in memory: NumColumns - 2, within 0..10.
int PicksPerDraw(const ProgramState& state);

// The minimum-matches box when it is left after an edit: the text it shows then
// (right-justified in two characters), after " Must be from 1 to  P" (title "Help")
// for a value outside 1..P, in which case the box shows P.
QString LeaveMinimumBox(const QString& text, int picks, Services& services);

// The key filter of the entry boxes: digits, Backspace (8) and 127 pass; anything
// else beeps and gives 0.
int EntryKeyFilter(int code, Services& services);

// "Check &Numbers": re-creates MatchTable and searches every draw for the numbers in
// `entries` (the texts of entry boxes 0..P-1, an empty box taking part as 0). Each draw
// holding at least WholeValue(`minimum`) of them goes into the next row of MatchTable
// with its record number, its date and the matched numbers in the columns they were
// drawn in. Returns the number of draws found and leaves GridRows at that + 10, never
// below 20; returns nothing when an entry was refused with its message.
std::optional<int> SearchDraws(ProgramState& state, Services& services, const QString& minimum,
                               const QStringList& entries);

// The prizes a check reached: of every draw checked, how many reached each of the
// database's tiers (DatabaseTiers, first prize first). Empty for a classic database.
struct TierTally {
    int draws = 0;
    QList<int> counts;
};

struct CheckResult {
    int found = 0;  // draws listed in MatchTable
    TierTally tally;
};

// The second-pool boxes of a ticket: S for a second drum of its own, none for a bonus
// drawn from the main drum (the ticket's main numbers meet it) or no second pool.
int SecondEntryCount(const ProgramState& state);

// SearchDraws for every shape. A shaped database takes `entries` as the P main boxes
// then the SecondEntryCount second-pool boxes; an empty box takes no part. Main numbers
// are checked in 1..HighestNumber, second-pool ones in SecondLowest..SecondHighest, then
// each pool for repeats. Every draw is checked: those with at least the minimum of main
// matches are listed in MatchTable (DrawTableColumns wide) with their matched main and
// second-pool numbers, a bonus where a main number of the ticket is the draw's bonus
// number; the tally counts the tier every draw reached. A classic database is searched
// exactly as SearchDraws does.
std::optional<CheckResult> CheckTicket(ProgramState& state, Services& services, const QString& minimum,
                                       const QStringList& entries);

// A listed draw's matches of a shaped database, read back from MatchTable row `source`.
struct DrawMatches {
    int main = 0;
    int second = 0;
};
DrawMatches MatchesOf(const ProgramState& state, int source);

// The heading of second-pool column `i` (0-based): "+1", "+2" for a drum of its own,
// "B1".. for bonus balls.
QString SecondHeading(const ProgramState& state, int i);

// The prize text a listed draw's matches reach ("5 + 1", "4"), empty when none.
QString PrizeText(const ProgramState& state, const DrawMatches& matches);

// The line under a shaped database's grid: before a check the prizes there are
// (" Prizes of Powerball: 5 + 1, 5, ..."), after one how many draws reached each
// (" Prizes in all 25 draws: 5 + 1 (0), 5 (1), ...").
QString TiersLine(const ProgramState& state);
QString TallyLine(const ProgramState& state, const TierTally& tally);

// The texts of grid row `r` (1..matchCount) after a search: the found draws last
// first, column 0 the record number in four characters, column 1 the date, then a
// number column per pick (three characters, blank where the draw did not match). A
// shaped database adds a column per second-pool number (its 0 shown), then the
// matches ("5 + 1") and the prize reached.
QStringList ResultRowTexts(const ProgramState& state, int matchCount, int r);
