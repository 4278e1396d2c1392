// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsboxes.h"

#include "helpmessage.h"
#include "programstate.h"
#include "textforms.h"

namespace {

std::optional<QString> LeaveNumberBox(ProgramState& state, Services& services, const QString& shown, int top)
{
    // The range is tested before rounding, so "0.6" is refused although WholeValue would make it
    // 1. An empty box counts as 0 and is refused too.
    const double value = LeadingNumber(shown);
    if (value < 1 || value > top) {
        SayHelp(services, QStringLiteral(" Must be from 1 to %1").arg(top));
        state.EditPending = 0;
        return TwoDigits(top);
    }
    // A value in range that was not typed in keeps its text, with no reformatting.
    if (state.EditPending != 1)
        return std::nullopt;
    state.EditPending = 0;
    // A typed "7" comes back as " 7".
    return TwoDigits(WholeValue(shown));
}

}  // namespace

std::optional<QString> LeaveDefaultPicksBox(ProgramState& state, Services& services, const QString& shown)
{
    return LeaveNumberBox(state, services, shown, 10);
}

std::optional<QString> LeaveDefaultHighestBox(ProgramState& state, Services& services, const QString& shown)
{
    return LeaveNumberBox(state, services, shown, 60);
}

std::optional<QString> LeaveDefaultEntriesBox(ProgramState& state, Services& services, const QString& shown)
{
    return LeaveNumberBox(state, services, shown, 10);
}

std::optional<QString> LeaveCurrencyBox(ProgramState& state, const QString& shown)
{
    // Any symbol is accepted, even an empty one; typing "$" gives " $".
    if (state.EditPending != 1)
        return std::nullopt;
    state.EditPending = 0;
    return RightJustify(shown, 2);
}

void LeaveOwnerNameBox(ProgramState& state, const QString& shown)
{
    // Stored whether or not the box was typed in, so EditPending is not consulted.
    state.OwnerName = shown;
    state.EditPending = 0;
}
