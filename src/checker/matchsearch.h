// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The texts of grid row `r` (1..matchCount) after a search: the found draws last
// first, column 0 the record number in four characters, column 1 the date, then a
// number column per pick (three characters, blank where the draw did not match).
QStringList ResultRowTexts(const ProgramState& state, int matchCount, int r);
