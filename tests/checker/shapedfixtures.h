// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkfixtures.h"
#include "drawbuilder.h"

#include "core/programstate.h"
#include "lotteries/lotteries.h"

#include <QList>
#include <QString>

// A draw of a shaped database: its main numbers and its second pool's, in drawing order.
struct ShapedDraw {
    QList<int> main;
    QList<int> second;
};

// The catalogue's game of that name and main drum, as the program offers it.
inline LotteryEntry CatalogueGame(const QString& name, int mainHighest, int secondHighest = 0)
{
    for (const LotteryEntry& entry : LotteryCatalogue()) {
        if (entry.name == name && entry.shape.mainHighest == mainHighest
            && (secondHighest == 0 || entry.shape.secondHighest == secondHighest))
            return entry;
    }
    qFatal("no %s in the catalogue", qPrintable(name));
}

inline LotteryEntry Powerball()
{
    return CatalogueGame(QStringLiteral("Powerball"), 69);
}
inline LotteryEntry EuroMillions()
{
    return CatalogueGame(QStringLiteral("EuroMillions"), 50, 12);
}
inline LotteryEntry UkLotto()
{
    return CatalogueGame(QStringLiteral("UK Lotto"), 49);
}
// 6 of 49 and a Superzahl of 0..9.
inline LotteryEntry Lotto6aus49()
{
    return CatalogueGame(QStringLiteral("Lotto 6 aus 49"), 49);
}

// A database of the game's shape, prizes and name holding `draws`, numbered from 1 on the
// fixtures' dates; `withTiers` false leaves the prizes to the shape.
inline ProgramState GameDatabase(const LotteryEntry& game, const QList<ShapedDraw>& draws, bool withTiers = true)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DrawBuilder database(game.shape.mainCount, game.shape.mainHighest);
    database.title(game.name + QStringLiteral(" draws"))
        .lottery(game.shape, withTiers ? game.tiers : QList<PrizeTier>{}, withTiers ? game.name : QString());
    int record = 0;
    for (const ShapedDraw& draw : draws)
        database.draw(FixtureDate(++record), draw.main, draw.second);
    return database;
}

// Powerball draws that a ticket of 3 14 27 45 61 + 9 meets in every way that pays.
inline const QList<ShapedDraw> PowerballDraws = {
    {{3, 14, 27, 45, 61}, {9}},   // 1: the ticket's five and its Powerball
    {{3, 14, 27, 50, 66}, {9}},   // 2: three and the Powerball
    {{1, 2, 3, 4, 5}, {26}},      // 3: one, no Powerball
    {{7, 8, 10, 11, 12}, {9}},    // 4: the Powerball alone
    {{14, 27, 45, 61, 69}, {1}},  // 5: four
};
inline const QStringList PowerballTicket = {QStringLiteral("3"),  QStringLiteral("14"), QStringLiteral("27"),
                                            QStringLiteral("45"), QStringLiteral("61"), QStringLiteral("9")};
