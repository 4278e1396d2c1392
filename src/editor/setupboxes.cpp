// SPDX-License-Identifier: GPL-3.0-or-later
#include "setupboxes.h"

#include "dateadvance.h"
#include "drawedit.h"

#include "core/encodings.h"
#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/textforms.h"

namespace {

const QString RecordsExistText = QStringLiteral(
    " Cannot change while records exist in a database. 'Delete All' first.");

// A draw's shape is fixed once it holds draws: a new one would misread every record.
SetupBoxLeft LeaveShapeBox(ProgramState& state, Services& services, const QString& shown, int top,
                           const QString& outOfRange, int current)
{
    const double value = LeadingNumber(shown);
    if (value >= 1 && value <= top && state.RecordCount <= 0)
        return {shown, true};
    SayHelp(services, value < 1 || value > top ? outOfRange : RecordsExistText);
    state.EditPending = 0;
    return {TwoDigits(current), false};
}

}  // namespace

SetupBoxLeft LeavePicksBox(ProgramState& state, Services& services, const QString& shown)
{
    return LeaveShapeBox(state, services, shown, Limits::DrawColumns - 2, QStringLiteral(" Must be from 1 to 10"),
                         state.NumColumns - 2);
}

SetupBoxLeft LeaveHighestBox(ProgramState& state, Services& services, const QString& shown)
{
    return LeaveShapeBox(state, services, shown, Limits::MaxNumber, QStringLiteral(" Must be from 1 to 60"),
                         state.HighestNumber);
}

AdvanceBoxLeft LeaveAdvanceBox(ProgramState& state, Services& services, const QString& typed)
{
    if (LeadingNumber(typed) > 6) {
        SayHelp(services, QStringLiteral(" Must be from 1 to 6"));
        state.EditPending = 0;
        return {QString::number(state.Ada1Days), false, QString(), QString()};
    }
    // The new rhythm starts with the next proposal.
    const int ada1 = WholeValue(typed);
    // The advance is saved with the draws, so a new one makes them unsaved.
    if (state.RecordCount > 0 && (ada1 != state.Ada1Days || 7 - ada1 != state.Ada2Days))
        state.DbChanged = 1;
    state.Ada1Days = ada1;
    state.Ada2Days = 7 - state.Ada1Days;
    return {typed, true, QString::number(state.Ada2Days), AdvanceTypedText(typed, state.Ada1Days)};
}

QString TitleBoxText(const ProgramState& state)
{
    return LeftWhole(state.DbTitle, Limits::TitleLength);
}

void LeaveTitleBox(ProgramState& state, const QString& typed)
{
    // Only visited: a title longer than the box keeps the rest.
    if (typed == TitleBoxText(state))
        return;
    if (typed != state.DbTitle)
        state.DbChanged = 1;
    state.DbTitle = typed;
}

std::optional<QString> LeaveDateBox(Services& services, const QString& typed)
{
    if (const std::optional<QDate> date = ReadEntryDate(typed))
        return ShortDateText(*date);
    ShowNotAProperDate(services);
    return std::nullopt;
}
