// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lotteries/lotteries.h"

#include <QString>

#include <optional>

class Services;
struct ProgramState;

// The Database screen's setup boxes when they are left after an edit. The screen first
// shows TwoDigits(WholeValue(typed)) in a pick or highest-number box, clears
// EditPending, then asks here what the box comes to.

// What a left setup box comes to.
struct SetupBoxLeft {
    QString text;        // what the box shows now
    bool taken = false;  // the value stands: the screen reshapes its grids to it
};

// The number-of-picks box showing `shown`: taken when 1..10 and the database has no
// draws (a database of a shape beyond these boxes then goes back to a classic shape of
// its picks and at most 60 numbers, without a game's name or prizes); otherwise " Must be from 1 to 10" or " Cannot
// change while records exist in a database. 'Delete All' first." (title "Help") and the box shows the current picks.
SetupBoxLeft LeavePicksBox(ProgramState& state, Services& services, const QString& shown);

// The highest-number box showing `shown`: as LeavePicksBox over 1..60, " Must be from
// 1 to 60", the box then showing HighestNumber.
SetupBoxLeft LeaveHighestBox(ProgramState& state, Services& services, const QString& shown);

// The game the database is of, as the lottery dialog is to show it first: its name and
// shape ("Other" of its shape when it has no name).
LotteryEntry CurrentLotteryEntry(const ProgramState& state);

// The game chosen for the empty database: its shape, its prizes and its name; of the free
// "Other" entry only the shape, with the prizes the shape implies.
void ApplyLotteryEntry(ProgramState& state, const LotteryEntry& entry);

// The Database setup frame's title: " Database setup ", with the game's name after it
// for a database of a game (" Database setup: Powerball ").
QString SetupFrameTitle(const ProgramState& state);

// What the date-advance boxes show after the first interval was left.
struct AdvanceBoxLeft {
    QString ada1;         // the typed interval's box
    bool taken = false;   // when refused, the other two stay as they are
    QString ada2;         // the second interval
    QString nextAdvance;  // the announcement under them
};

// The first interval typed as `typed`: more than 6 is refused with " Must be from 1 to
// 6" (title "Help") and the box shows Ada1Days again; otherwise Ada1Days takes it and
// Ada2Days makes the week whole. The date already proposed stays. A different advance
// of a database holding draws marks it unsaved, as the title does.
AdvanceBoxLeft LeaveAdvanceBox(ProgramState& state, Services& services, const QString& typed);

// What the title box shows of DbTitle: its first TitleLength characters, all the box
// holds; a longer title from a file stays whole in memory.
QString TitleBoxText(const ProgramState& state);

// The title box left showing `typed`: unless it still shows TitleBoxText, it becomes
// DbTitle, and a different title marks the database unsaved, since it is saved with
// the draws.
void LeaveTitleBox(ProgramState& state, const QString& typed);

// The entry row's date box left showing `typed`: the date in the Short Date form, or
// nothing after "Not a proper date, try again. " (title "Entry error").
std::optional<QString> LeaveDateBox(Services& services, const QString& typed);
