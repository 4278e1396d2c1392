#pragma once

#include "core/programstate.h"

#include <QDate>
#include <QList>
#include <QLocale>

// A database of `count` draws as a file load leaves it: draw r on dates[r - 1] (or a
// week after the one before when no dates are given) holding r, r + 1, ... so every
// draw can be told by its numbers.
inline ProgramState ExtractDatabase(int count, const QList<QDate>& dates = {}, int picks = 6)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramState state;
    SizeTables(state);
    state.DefaultPicks = 6;
    state.DefaultHighNum = 49;
    state.DefaultEntries = 1;
    state.NumColumns = picks + 2;
    state.HighestNumber = 49;
    state.DbTitle = QStringLiteral("Lotto 6/49");
    state.DbFileName = QStringLiteral("Lotto.lto");
    state.Ada1Days = 3;
    state.Ada2Days = 4;
    state.AdaNextDays = 3;
    state.RecordCount = count;
    QDate date(2024, 1, 3);
    for (int r = 1; r <= count; ++r) {
        if (r - 1 < dates.size())
            date = dates[r - 1];
        state.DrawTable(0, r) = Cell::fromWhole(r);
        state.DrawTable(1, r) = Cell::fromDate(date);
        for (int p = 0; p < picks; ++p)
            state.DrawTable(2 + p, r) = Cell::fromWhole(r + p);
        date = date.addDays(7);
    }
    return state;
}
