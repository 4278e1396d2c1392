// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Services;
struct ProgramState;

// Where the picks come from (PickSource).
namespace PickSources {
constexpr int FullRange = 1;
constexpr int TopThird = 2;
constexpr int MiddleThird = 3;
constexpr int BottomThird = 4;
}  // namespace PickSources

// A calculation gives up after this many repeated candidates, counted over all its sets.
constexpr int MaxRejections = 5000;

// The two halves of the "picked from" line: the screen shows them together after a
// pick, the printout prints them on lines of their own.
struct PickFromTexts {
    QString PickFromPrefix;
    QString PickFromList;
};

// The setup boxes of the screen as Calculate reads them and writes them back.
struct PickSetupBoxes {
    QString InColNum;
    QString InHighNum;
    QString InNumRows;
};

// The setup boxes when they lose the focus, each given the text it shows and giving
// the text it shows then. A value outside its range is refused (title "Help") and the box
// shows the top of the range; an edited value (EditPending 1) is shown in two
// characters. Unlike the other boxes, these check every time they are left, edited or
// not. EditPending is 0 afterwards.
// The entry-forms box: 1..10, " Must be 1 to 10".
QString LeaveEntriesBox(ProgramState& state, Services& services, const QString& text);
// The highest-number box: 1..60, " Must be from 1 to 60"; for a shaped database 1 up to
// its highest number (at most 90), " Must be from 1 to 90".
QString LeaveHighNumBox(ProgramState& state, Services& services, const QString& text);
// The number-of-picks box: 1..10, " Must be from 1 to 10". PickCount then takes the
// box's value (the heading column not yet counted) and PickSets are emptied: the sets
// on the screen were drawn for the grid's old columns.
QString LeavePickCountBox(ProgramState& state, Services& services, const QString& text);

// The top of the highest-number box and of the pool: 60 for a classic database, the
// database's highest number for a shaped one.
int HighestPickable(const ProgramState& state);
// The second pool's numbers every set gets: SecondCount, 0 without a second pool.
int SecondPickCount(const ProgramState& state);
// Where a second pool's picks come from, shown after the "picked from" caption and
// printed under its list: " + 1 from 1 to 26", " + 2 from 1 to 12",
// " + 1 bonus from the numbers left"; empty without a second pool.
QString SecondPoolFromText(const ProgramState& state);

// PickSets with room for positions 0..lastPosition and sets 0..10, all 0.
void CreatePickSets(ProgramState& state, int lastPosition);
// The empty PickSets of every Calculate and Clear All: positions 0..10, sets 0..10.
void ClearPickSets(ProgramState& state);

// A run of ranks; empty when last < first.
struct RankRange {
    int first = 1;
    int last = 0;
    int size() const { return last >= first ? last - first + 1 : 0; }
};

// The ranks a third covers for the highest number `highNum`: top 1..R(H/3), middle
// R(H/3 + 1)..R(H x 0.66), bottom R(H x 0.66 + 1)..H, R rounding halves to even. Any
// other source gives the full range 1..H.
RankRange ThirdRanks(int source, int highNum);

// Calculate's reading of the boxes. For a third the boxes take the database's picks
// (or fewer, when `allowLessPicks` and fewer are typed; more are refused with a message)
// and its highest number. Then PickHighNum, PickCount (the picks, not yet counting the
// heading column) and EntryCount are read, each held to its top (60, 10, 10) with the
// box showing it. False after "Cannot work with missing number " when one of them is 0.
bool ReadPickSetup(ProgramState& state, Services& services, PickSetupBoxes& boxes, bool allowLessPicks);

// Builds the pool for PickSource and draws EntryCount sets of PickCount - 1 distinct
// numbers from it into PickSets[position][set], each set sorted ascending. `texts`
// receives the prefix and the list of the pool. A refusal (no draws, a never-drawn number
// in the third, MaxRejections repeats, an unexpected failure) shows its message (title
// "Help"), sets PickFailed = 1, leaves PickSets empty and returns false. A third is
// taken from RankedNumbers ranked by count. With a second pool each set then gets
// SecondPickCount numbers at positions picks + 1.., sorted ascending: from
// SecondLowest..SecondHighest distinct within the set, and never one of the set's main
// numbers when they come from the same drum.
bool PickNumbers(ProgramState& state, Services& services, PickFromTexts& texts);

// The caption "picked from" shows once a pick has succeeded.
inline QString PickFromCaption(const PickFromTexts& texts)
{
    return texts.PickFromPrefix + texts.PickFromList;
}
