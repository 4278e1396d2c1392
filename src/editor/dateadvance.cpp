// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateadvance.h"

#include "core/programstate.h"
#include "core/textforms.h"

#include <algorithm>

QDate ProposeNextDate(ProgramState& state, QDate today)
{
    if (state.AdaNextDays == state.Ada1Days) {
        state.AdaNextDays = state.Ada2Days;
        state.AdaShownDays = state.Ada1Days;
    } else {
        state.AdaNextDays = state.Ada1Days;
        state.AdaShownDays = state.Ada2Days;
    }
    if (state.AdaNextDays == 0)
        state.AdaNextDays = state.Ada2Days;

    const CellTable& table = state.DrawTable;
    const int last = state.RecordCount;
    if (last < 0 || last >= table.rows() || table.columns() < 2 || table(1, last).isEmpty())
        return today;
    // A last date that is no date (a damaged file) proposes today rather than nothing.
    const std::optional<QDate> date = CellDate(table(1, last));
    if (!date)
        return today;
    if (last == 0)
        return *date;
    // No file can hold a date past the year 9999; the box would show it cut.
    const QDate lastDay(9999, 12, 31);
    return std::min(date->addDays(state.AdaNextDays), std::max(*date, lastDay));
}

QString NextAdvanceText(int days)
{
    return QStringLiteral(" Next:") + SignedText(days) + QStringLiteral(" days from New");
}

QString AdvanceTypedText(const QString& ada1Text, int ada1Days)
{
    if (ada1Days == 0)
        return QStringLiteral(" Next: 7 days from New");
    return QStringLiteral(" Next: ") + ada1Text + QStringLiteral(" days from New");
}
