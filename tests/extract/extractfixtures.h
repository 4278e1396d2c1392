// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawbuilder.h"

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
    DrawBuilder database(picks, 49);
    database.title(QStringLiteral("Lotto 6/49")).fileName(QStringLiteral("Lotto.lto")).advance(3, 4, 3);
    QDate date(2024, 1, 3);
    for (int r = 1; r <= count; ++r) {
        if (r - 1 < dates.size())
            date = dates[r - 1];
        QList<int> numbers;
        for (int p = 0; p < picks; ++p)
            numbers.append(r + p);
        database.draw(date, numbers);
        date = date.addDays(7);
    }
    return database;
}
