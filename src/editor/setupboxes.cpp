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
    if (value >= 1 && value <= top && state.RecordCount <= 0) {
        if (IsShapedDatabase(state)) {
            SetDrawShape(state, SingleDrumShape(state.NumColumns - 2, qMin(state.HighestNumber, Limits::MaxNumber)));
            state.PrizeTiers.clear();
            state.LotteryName.clear();
        }
        return {shown, true};
    }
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

LotteryEntry CurrentLotteryEntry(const ProgramState& state)
{
    LotteryEntry entry;
    entry.shape = DrawShape(state);
    entry.tiers = state.PrizeTiers;
    entry.name = state.LotteryName.isEmpty() ? QStringLiteral("Other") : state.LotteryName;
    entry.free = state.LotteryName.isEmpty();
    return entry;
}

void ApplyLotteryEntry(ProgramState& state, const LotteryEntry& entry)
{
    SetDrawShape(state, entry.shape);
    state.PrizeTiers = entry.free ? QList<PrizeTier>() : entry.tiers;
    state.LotteryName = entry.free ? QString() : entry.name;
}

QString SetupFrameTitle(const ProgramState& state)
{
    if (state.LotteryName.isEmpty())
        return QStringLiteral(" Database setup ");
    return QStringLiteral(" Database setup: ") + state.LotteryName + u' ';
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
