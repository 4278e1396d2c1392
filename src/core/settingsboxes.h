// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class Services;
struct ProgramState;

// The Personalize screen's boxes when they lose the focus, each given the text it shows
// and giving what it shows next, or nothing when it stays as it is. EditPending tells
// whether the box was typed in; it is 0 afterwards whenever a box changed.

// A number box checks every time it is left, typed in or not: a value outside 1..top is
// refused with " Must be from 1 to <top>" (title "Help") and the box shows the top;
// a typed value is shown in two digits.
// The number-of-picks box: 1..10.
std::optional<QString> LeaveDefaultPicksBox(ProgramState& state, Services& services, const QString& shown);
// The highest-number box: 1..60.
std::optional<QString> LeaveDefaultHighestBox(ProgramState& state, Services& services, const QString& shown);
// The entry-forms box: 1..10.
std::optional<QString> LeaveDefaultEntriesBox(ProgramState& state, Services& services, const QString& shown);

// The currency box: a typed symbol is right-justified in two characters.
std::optional<QString> LeaveCurrencyBox(ProgramState& state, const QString& shown);

// The name box: OwnerName takes it at once, so the menu can greet the owner.
void LeaveOwnerNameBox(ProgramState& state, const QString& shown);
