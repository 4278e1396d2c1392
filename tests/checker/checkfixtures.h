// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawbuilder.h"

#include "core/programstate.h"

#include <QDate>
#include <QList>
#include <QLocale>

// A draw of the fixtures: its numbers in drawing order; -1 leaves the cell empty.
using Draw = QList<int>;

// The first draw's date; draws follow on Wednesdays and Saturdays.
inline QDate FixtureDate(int record)
{
    QDate date(2024, 1, 3);
    for (int r = 1; r < record; ++r)
        date = date.addDays(r % 2 ? 3 : 4);
    return date;
}

// A database of the given draws, numbered from 1, as a file load leaves it.
inline ProgramState CheckDatabase(const QList<Draw>& draws, int picks = 6, int highest = 49)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return DrawBuilder(picks, highest)
        .title(QStringLiteral("Test Lotto"))
        .draws(int(draws.size()), FixtureDate, [&draws](int r) { return draws[r - 1]; });
}

// `count` (at most 17) draws of six numbers: draw r holds r, r + 10, r + 20, r + 30,
// then 48 and 49, so the small numbers pick out single draws and 48 finds them all.
inline QList<Draw> Steps(int count)
{
    QList<Draw> draws;
    for (int r = 1; r <= count; ++r)
        draws.append({r, r + 10, r + 20, r + 30, 48, 49});
    return draws;
}
