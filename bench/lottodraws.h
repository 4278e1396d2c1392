// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawbuilder.h"
#include "randompicks.h"

#include "core/programstate.h"
#include "editor/distribution.h"

// `draws` draws of a 6/60 lottery, twice a week, counted as the Database screen counts
// them: the database the chart and printout benchmarks work on.
inline ProgramState LottoDraws(int draws)
{
    DrawBuilder database(6, 60);
    database.defaults(6, 60, 0).advance(0, 7, 0).title(QStringLiteral("Lotto 6/60, Wednesday and Saturday"));
    RandomPicks picks(6, 60, 60);
    for (int r = 1; r <= draws; ++r)
        database.draw(TwiceAWeek(QDate(1982, 6, 12), r), picks.next());
    ProgramState state = database;
    CountNumbers(state);
    RankAndSummarize(state);
    return state;
}

// `draws` draws of the widest shape the tables hold: 10 numbers of 1..90 and 2 of a
// second drum 1..90, twice a week, counted as the Database screen counts them.
inline ProgramState WidestDraws(int draws)
{
    DrawBuilder database(10, 90);
    database.defaults(6, 49, 0)
        .advance(0, 7, 0)
        .lottery({10, 90, 2, 1, 90, SecondPool::OwnDrum}, {{10, 2, false}, {10, 1, false}, {10, 0, false}},
                 QStringLiteral("Other"))
        .title(QStringLiteral("Ten of 90 and two of 90"));
    RandomPicks picks(10, 90, 90);
    RandomPicks second(2, 90, 91);
    for (int r = 1; r <= draws; ++r)
        database.draw(TwiceAWeek(QDate(1982, 6, 12), r), picks.next(), second.next());
    ProgramState state = database;
    CountNumbers(state);
    RankAndSummarize(state);
    return state;
}
