// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics over the last N draws, worked out by hand on small databases: the
// figures of each number and their order, the pairs, the patterns, the exact odds
// against known values, and the printout of the four pages.
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/norecords.h"
#include "core/programstate.h"
#include "editor/distribution.h"
#include "lotteries/lotteries.h"
#include "stats/drawstats.h"
#include "stats/odds.h"
#include "stats/statsprintout.h"

#include <QTest>

namespace {

QDate Week(int r)
{
    return QDate(2024, 1, 1).addDays(7LL * (r - 1));
}

// A 3-of-7 lottery of four draws, the newest last; 7 is never drawn.
//   1: 1 2 3    2: 2 4 6    3: 1 2 5    4: 3 4 2
ProgramState FourDraws()
{
    return DrawBuilder(3, 7)
        .draw(Week(1), {1, 2, 3})
        .draw(Week(2), {2, 4, 6})
        .draw(Week(3), {1, 2, 5})
        .draw(Week(4), {3, 4, 2});
}

// number: drawn, since (-1 never), longest gap, average gap (-1 none)
using Figures = QList<QList<double>>;

// Turns the figures into plain lists of numbers, so that one comparison covers a whole table. The
// two optional figures become -1 when absent, which no real count or average can be; 0 would be
// mistaken for "in the newest draw" or "no gap". The averages in the test data are whole, so
// comparing doubles is exact.
Figures FiguresOf(const QList<NumberStat>& stats)
{
    Figures figures;
    for (const NumberStat& s : stats)
        figures.append({double(s.number), double(s.drawn), s.since ? double(*s.since) : -1.0, double(s.longestGap),
                        s.averageGap ? *s.averageGap : -1.0});
    return figures;
}

// Keeps only the numbers, since sorting is judged by the sequence of rows and not by their
// figures.
QList<int> Order(const QList<NumberStat>& stats)
{
    QList<int> order;
    for (const NumberStat& s : stats)
        order.append(s.number);
    return order;
}

// Writes each row as label=draws, for example "0-9=3", so a failure shows the wrong row in
// readable form.
QStringList PatternTexts(const QList<PatternRow>& rows)
{
    QStringList texts;
    for (const PatternRow& row : rows)
        texts.append(row.label + QLatin1Char('=') + QString::number(row.draws));
    return texts;
}

// The printed tables of one page: each run of rows under the heading line just above it,
// by that heading's first word; empty lines and the lines under a table end a run.
struct Run {
    QString table;
    int rows = 0;
};
QList<Run> PageRuns(const QStringList& page, bool& headedAtTop)
{
    const QStringList headings{"Number", "Pair", "Odd", "Low", "Sum", "Matches"};
    const QStringList notes{"and", "Expected", "Pairs", "At", "Every", "whatever"};
    QList<Run> runs;
    bool inTable = false;
    headedAtTop = false;
    for (int i = 6; i < page.size(); ++i) {
        const QString first = page[i].trimmed().section(u' ', 0, 0);
        if (headings.contains(first)) {
            runs.append({first, 0});
            inTable = true;
            headedAtTop = headedAtTop || i == 6;
        } else if (first == QLatin1String("gap") && inTable) {
            continue;
        } else if (first.isEmpty() || notes.contains(first)) {
            inTable = false;
        } else if (inTable) {
            ++runs.last().rows;
        } else {
            runs.append({QStringLiteral("unheaded"), 1});
        }
    }
    return runs;
}

// One prize as the Odds page shows it: its matches, the tickets that win it, its odds.
struct TierExpected {
    const char* matches;
    quint64 ways;
    const char* oneIn;
};
// A game of the catalogue worked out by hand. A ticket of P main numbers from 1..H with
// S of a second drum of N matches exactly m of the main ones and s of the second ones in
// C(P, m) C(H - P, P - m) x C(S, s) C(N - S, S - s) ways; with S bonus balls from the same
// drum, in C(P, m) C(S, s) C(H - P - S, P - m - s) ways. "4" of a bonus game wins with or
// without the bonus: both products added.
struct GameOdds {
    const char* label;
    const char* name;
    LotteryShape shape;
    quint64 total;
    QList<TierExpected> tiers;
    quint64 anyWays;
    const char* anyOneIn;
};

QList<GameOdds> CatalogueOdds()
{
    // clang-format off
    return {
        // Powerball 2012: 5 of 1-59 and 1 of 1-35, C(59,5) C(35,1) = 175,223,510 tickets.
        {"Powerball 2012", "Powerball", TwoDrumShape(5, 59, 1, 1, 35), 175223510ULL, {
            {"5 + 1", 1ULL, "1 in 175,223,510"},  // C(5,5) C(54,0) x C(1,1) C(34,0)
            {"5 + 0", 34ULL, "1 in 5,153,633"},  // C(5,5) C(54,0) x C(1,0) C(34,1)
            {"4 + 1", 270ULL, "1 in 648,976"},  // C(5,4) C(54,1) x C(1,1) C(34,0)
            {"4 + 0", 9180ULL, "1 in 19,088"},  // C(5,4) C(54,1) x C(1,0) C(34,1)
            {"3 + 1", 14310ULL, "1 in 12,245"},  // C(5,3) C(54,2) x C(1,1) C(34,0)
            {"3 + 0", 486540ULL, "1 in 360"},  // C(5,3) C(54,2) x C(1,0) C(34,1)
            {"2 + 1", 248040ULL, "1 in 706"},  // C(5,2) C(54,3) x C(1,1) C(34,0)
            {"1 + 1", 1581255ULL, "1 in 111"},  // C(5,1) C(54,4) x C(1,1) C(34,0)
            {"0 + 1", 3162510ULL, "1 in 55"},  // C(5,0) C(54,5) x C(1,1) C(34,0)
        }, 5502140ULL, "1 in 31.85"},
        // Powerball: 5 of 1-69 and 1 of 1-26, C(69,5) C(26,1) = 292,201,338 tickets.
        {"Powerball", "Powerball", TwoDrumShape(5, 69, 1, 1, 26), 292201338ULL, {
            {"5 + 1", 1ULL, "1 in 292,201,338"},  // C(5,5) C(64,0) x C(1,1) C(25,0)
            {"5 + 0", 25ULL, "1 in 11,688,054"},  // C(5,5) C(64,0) x C(1,0) C(25,1)
            {"4 + 1", 320ULL, "1 in 913,129"},  // C(5,4) C(64,1) x C(1,1) C(25,0)
            {"4 + 0", 8000ULL, "1 in 36,525"},  // C(5,4) C(64,1) x C(1,0) C(25,1)
            {"3 + 1", 20160ULL, "1 in 14,494"},  // C(5,3) C(64,2) x C(1,1) C(25,0)
            {"3 + 0", 504000ULL, "1 in 580"},  // C(5,3) C(64,2) x C(1,0) C(25,1)
            {"2 + 1", 416640ULL, "1 in 701"},  // C(5,2) C(64,3) x C(1,1) C(25,0)
            {"1 + 1", 3176880ULL, "1 in 92"},  // C(5,1) C(64,4) x C(1,1) C(25,0)
            {"0 + 1", 7624512ULL, "1 in 38"},  // C(5,0) C(64,5) x C(1,1) C(25,0)
        }, 11750538ULL, "1 in 24.87"},
        // Mega Millions 2013: 5 of 1-75 and 1 of 1-15, C(75,5) C(15,1) = 258,890,850 tickets.
        {"Mega Millions 2013", "Mega Millions", TwoDrumShape(5, 75, 1, 1, 15), 258890850ULL, {
            {"5 + 1", 1ULL, "1 in 258,890,850"},  // C(5,5) C(70,0) x C(1,1) C(14,0)
            {"5 + 0", 14ULL, "1 in 18,492,204"},  // C(5,5) C(70,0) x C(1,0) C(14,1)
            {"4 + 1", 350ULL, "1 in 739,688"},  // C(5,4) C(70,1) x C(1,1) C(14,0)
            {"4 + 0", 4900ULL, "1 in 52,835"},  // C(5,4) C(70,1) x C(1,0) C(14,1)
            {"3 + 1", 24150ULL, "1 in 10,720"},  // C(5,3) C(70,2) x C(1,1) C(14,0)
            {"3 + 0", 338100ULL, "1 in 766"},  // C(5,3) C(70,2) x C(1,0) C(14,1)
            {"2 + 1", 547400ULL, "1 in 473"},  // C(5,2) C(70,3) x C(1,1) C(14,0)
            {"1 + 1", 4584475ULL, "1 in 56"},  // C(5,1) C(70,4) x C(1,1) C(14,0)
            {"0 + 1", 12103014ULL, "1 in 21"},  // C(5,0) C(70,5) x C(1,1) C(14,0)
        }, 17602404ULL, "1 in 14.71"},
        // Mega Millions 2017: 5 of 1-70 and 1 of 1-25, C(70,5) C(25,1) = 302,575,350 tickets.
        {"Mega Millions 2017", "Mega Millions", TwoDrumShape(5, 70, 1, 1, 25), 302575350ULL, {
            {"5 + 1", 1ULL, "1 in 302,575,350"},  // C(5,5) C(65,0) x C(1,1) C(24,0)
            {"5 + 0", 24ULL, "1 in 12,607,306"},  // C(5,5) C(65,0) x C(1,0) C(24,1)
            {"4 + 1", 325ULL, "1 in 931,001"},  // C(5,4) C(65,1) x C(1,1) C(24,0)
            {"4 + 0", 7800ULL, "1 in 38,792"},  // C(5,4) C(65,1) x C(1,0) C(24,1)
            {"3 + 1", 20800ULL, "1 in 14,547"},  // C(5,3) C(65,2) x C(1,1) C(24,0)
            {"3 + 0", 499200ULL, "1 in 606"},  // C(5,3) C(65,2) x C(1,0) C(24,1)
            {"2 + 1", 436800ULL, "1 in 693"},  // C(5,2) C(65,3) x C(1,1) C(24,0)
            {"1 + 1", 3385200ULL, "1 in 89"},  // C(5,1) C(65,4) x C(1,1) C(24,0)
            {"0 + 1", 8259888ULL, "1 in 37"},  // C(5,0) C(65,5) x C(1,1) C(24,0)
        }, 12610038ULL, "1 in 23.99"},
        // Mega Millions 2025: 5 of 1-70 and 1 of 1-24, C(70,5) C(24,1) = 290,472,336 tickets.
        {"Mega Millions 2025", "Mega Millions", TwoDrumShape(5, 70, 1, 1, 24), 290472336ULL, {
            {"5 + 1", 1ULL, "1 in 290,472,336"},  // C(5,5) C(65,0) x C(1,1) C(23,0)
            {"5 + 0", 23ULL, "1 in 12,629,232"},  // C(5,5) C(65,0) x C(1,0) C(23,1)
            {"4 + 1", 325ULL, "1 in 893,761"},  // C(5,4) C(65,1) x C(1,1) C(23,0)
            {"4 + 0", 7475ULL, "1 in 38,859"},  // C(5,4) C(65,1) x C(1,0) C(23,1)
            {"3 + 1", 20800ULL, "1 in 13,965"},  // C(5,3) C(65,2) x C(1,1) C(23,0)
            {"3 + 0", 478400ULL, "1 in 607"},  // C(5,3) C(65,2) x C(1,0) C(23,1)
            {"2 + 1", 436800ULL, "1 in 665"},  // C(5,2) C(65,3) x C(1,1) C(23,0)
            {"1 + 1", 3385200ULL, "1 in 86"},  // C(5,1) C(65,4) x C(1,1) C(23,0)
            {"0 + 1", 8259888ULL, "1 in 35"},  // C(5,0) C(65,5) x C(1,1) C(23,0)
        }, 12588912ULL, "1 in 23.07"},
        // Lotto America: 5 of 1-52 and 1 of 1-10, C(52,5) C(10,1) = 25,989,600 tickets.
        {"Lotto America", "Lotto America", TwoDrumShape(5, 52, 1, 1, 10), 25989600ULL, {
            {"5 + 1", 1ULL, "1 in 25,989,600"},  // C(5,5) C(47,0) x C(1,1) C(9,0)
            {"5 + 0", 9ULL, "1 in 2,887,733"},  // C(5,5) C(47,0) x C(1,0) C(9,1)
            {"4 + 1", 235ULL, "1 in 110,594"},  // C(5,4) C(47,1) x C(1,1) C(9,0)
            {"4 + 0", 2115ULL, "1 in 12,288"},  // C(5,4) C(47,1) x C(1,0) C(9,1)
            {"3 + 1", 10810ULL, "1 in 2,404"},  // C(5,3) C(47,2) x C(1,1) C(9,0)
            {"3 + 0", 97290ULL, "1 in 267"},  // C(5,3) C(47,2) x C(1,0) C(9,1)
            {"2 + 1", 162150ULL, "1 in 160"},  // C(5,2) C(47,3) x C(1,1) C(9,0)
            {"1 + 1", 891825ULL, "1 in 29"},  // C(5,1) C(47,4) x C(1,1) C(9,0)
            {"0 + 1", 1533939ULL, "1 in 17"},  // C(5,0) C(47,5) x C(1,1) C(9,0)
        }, 2698374ULL, "1 in 9.63"},
        // Cash4Life: 5 of 1-60 and 1 of 1-4, C(60,5) C(4,1) = 21,846,048 tickets.
        {"Cash4Life", "Cash4Life", TwoDrumShape(5, 60, 1, 1, 4), 21846048ULL, {
            {"5 + 1", 1ULL, "1 in 21,846,048"},  // C(5,5) C(55,0) x C(1,1) C(3,0)
            {"5 + 0", 3ULL, "1 in 7,282,016"},  // C(5,5) C(55,0) x C(1,0) C(3,1)
            {"4 + 1", 275ULL, "1 in 79,440"},  // C(5,4) C(55,1) x C(1,1) C(3,0)
            {"4 + 0", 825ULL, "1 in 26,480"},  // C(5,4) C(55,1) x C(1,0) C(3,1)
            {"3 + 1", 14850ULL, "1 in 1,471"},  // C(5,3) C(55,2) x C(1,1) C(3,0)
            {"3 + 0", 44550ULL, "1 in 490"},  // C(5,3) C(55,2) x C(1,0) C(3,1)
            {"2 + 1", 262350ULL, "1 in 83"},  // C(5,2) C(55,3) x C(1,1) C(3,0)
            {"2 + 0", 787050ULL, "1 in 28"},  // C(5,2) C(55,3) x C(1,0) C(3,1)
            {"1 + 1", 1705275ULL, "1 in 13"},  // C(5,1) C(55,4) x C(1,1) C(3,0)
        }, 2815179ULL, "1 in 7.76"},
        // SuperLotto Plus: 5 of 1-47 and 1 of 1-27, C(47,5) C(27,1) = 41,416,353 tickets.
        {"SuperLotto Plus", "SuperLotto Plus", TwoDrumShape(5, 47, 1, 1, 27), 41416353ULL, {
            {"5 + 1", 1ULL, "1 in 41,416,353"},  // C(5,5) C(42,0) x C(1,1) C(26,0)
            {"5 + 0", 26ULL, "1 in 1,592,937"},  // C(5,5) C(42,0) x C(1,0) C(26,1)
            {"4 + 1", 210ULL, "1 in 197,221"},  // C(5,4) C(42,1) x C(1,1) C(26,0)
            {"4 + 0", 5460ULL, "1 in 7,585"},  // C(5,4) C(42,1) x C(1,0) C(26,1)
            {"3 + 1", 8610ULL, "1 in 4,810"},  // C(5,3) C(42,2) x C(1,1) C(26,0)
            {"3 + 0", 223860ULL, "1 in 185"},  // C(5,3) C(42,2) x C(1,0) C(26,1)
            {"2 + 1", 114800ULL, "1 in 361"},  // C(5,2) C(42,3) x C(1,1) C(26,0)
            {"1 + 1", 559650ULL, "1 in 74"},  // C(5,1) C(42,4) x C(1,1) C(26,0)
            {"0 + 1", 850668ULL, "1 in 49"},  // C(5,0) C(42,5) x C(1,1) C(26,0)
        }, 1763285ULL, "1 in 23.49"},
        // NY Lotto: 6 of 1-59 and 1 bonus, C(59,6) = 45,057,474 tickets.
        {"NY Lotto", "NY Lotto", BonusShape(6, 59, 1), 45057474ULL, {
            {"6", 1ULL, "1 in 45,057,474"},  // C(6,6) C(1,0) C(52,0)
            {"5 + bonus", 6ULL, "1 in 7,509,579"},  // C(6,5) C(1,1) C(52,0)
            {"5", 312ULL, "1 in 144,415"},  // C(6,5) C(1,0) C(52,1)
            {"4", 20670ULL, "1 in 2,180"},  // C(6,4) C(1,0) C(52,2) + C(6,4) C(1,1) C(52,1)
            {"3", 468520ULL, "1 in 96"},  // C(6,3) C(1,0) C(52,3) + C(6,3) C(1,1) C(52,2)
        }, 489509ULL, "1 in 92.05"},
        // EuroMillions 2004: 5 of 1-50 and 2 of 1-9, C(50,5) C(9,2) = 76,275,360 tickets.
        {"EuroMillions 2004", "EuroMillions", TwoDrumShape(5, 50, 2, 1, 9), 76275360ULL, {
            {"5 + 2", 1ULL, "1 in 76,275,360"},  // C(5,5) C(45,0) x C(2,2) C(7,0)
            {"5 + 1", 14ULL, "1 in 5,448,240"},  // C(5,5) C(45,0) x C(2,1) C(7,1)
            {"5 + 0", 21ULL, "1 in 3,632,160"},  // C(5,5) C(45,0) x C(2,0) C(7,2)
            {"4 + 2", 225ULL, "1 in 339,002"},  // C(5,4) C(45,1) x C(2,2) C(7,0)
            {"4 + 1", 3150ULL, "1 in 24,214"},  // C(5,4) C(45,1) x C(2,1) C(7,1)
            {"3 + 2", 9900ULL, "1 in 7,705"},  // C(5,3) C(45,2) x C(2,2) C(7,0)
            {"4 + 0", 4725ULL, "1 in 16,143"},  // C(5,4) C(45,1) x C(2,0) C(7,2)
            {"2 + 2", 141900ULL, "1 in 538"},  // C(5,2) C(45,3) x C(2,2) C(7,0)
            {"3 + 1", 138600ULL, "1 in 550"},  // C(5,3) C(45,2) x C(2,1) C(7,1)
            {"3 + 0", 207900ULL, "1 in 367"},  // C(5,3) C(45,2) x C(2,0) C(7,2)
            {"1 + 2", 744975ULL, "1 in 102"},  // C(5,1) C(45,4) x C(2,2) C(7,0)
            {"2 + 1", 1986600ULL, "1 in 38"},  // C(5,2) C(45,3) x C(2,1) C(7,1)
        }, 3238011ULL, "1 in 23.56"},
        // EuroMillions 2011: 5 of 1-50 and 2 of 1-11, C(50,5) C(11,2) = 116,531,800 tickets.
        {"EuroMillions 2011", "EuroMillions", TwoDrumShape(5, 50, 2, 1, 11), 116531800ULL, {
            {"5 + 2", 1ULL, "1 in 116,531,800"},  // C(5,5) C(45,0) x C(2,2) C(9,0)
            {"5 + 1", 18ULL, "1 in 6,473,989"},  // C(5,5) C(45,0) x C(2,1) C(9,1)
            {"5 + 0", 36ULL, "1 in 3,236,994"},  // C(5,5) C(45,0) x C(2,0) C(9,2)
            {"4 + 2", 225ULL, "1 in 517,919"},  // C(5,4) C(45,1) x C(2,2) C(9,0)
            {"4 + 1", 4050ULL, "1 in 28,773"},  // C(5,4) C(45,1) x C(2,1) C(9,1)
            {"3 + 2", 9900ULL, "1 in 11,771"},  // C(5,3) C(45,2) x C(2,2) C(9,0)
            {"4 + 0", 8100ULL, "1 in 14,387"},  // C(5,4) C(45,1) x C(2,0) C(9,2)
            {"2 + 2", 141900ULL, "1 in 821"},  // C(5,2) C(45,3) x C(2,2) C(9,0)
            {"3 + 1", 178200ULL, "1 in 654"},  // C(5,3) C(45,2) x C(2,1) C(9,1)
            {"3 + 0", 356400ULL, "1 in 327"},  // C(5,3) C(45,2) x C(2,0) C(9,2)
            {"1 + 2", 744975ULL, "1 in 156"},  // C(5,1) C(45,4) x C(2,2) C(9,0)
            {"2 + 1", 2554200ULL, "1 in 46"},  // C(5,2) C(45,3) x C(2,1) C(9,1)
            {"2 + 0", 5108400ULL, "1 in 23"},  // C(5,2) C(45,3) x C(2,0) C(9,2)
        }, 9106405ULL, "1 in 12.80"},
        // EuroMillions 2016: 5 of 1-50 and 2 of 1-12, C(50,5) C(12,2) = 139,838,160 tickets.
        {"EuroMillions 2016", "EuroMillions", TwoDrumShape(5, 50, 2, 1, 12), 139838160ULL, {
            {"5 + 2", 1ULL, "1 in 139,838,160"},  // C(5,5) C(45,0) x C(2,2) C(10,0)
            {"5 + 1", 20ULL, "1 in 6,991,908"},  // C(5,5) C(45,0) x C(2,1) C(10,1)
            {"5 + 0", 45ULL, "1 in 3,107,515"},  // C(5,5) C(45,0) x C(2,0) C(10,2)
            {"4 + 2", 225ULL, "1 in 621,503"},  // C(5,4) C(45,1) x C(2,2) C(10,0)
            {"4 + 1", 4500ULL, "1 in 31,075"},  // C(5,4) C(45,1) x C(2,1) C(10,1)
            {"3 + 2", 9900ULL, "1 in 14,125"},  // C(5,3) C(45,2) x C(2,2) C(10,0)
            {"4 + 0", 10125ULL, "1 in 13,811"},  // C(5,4) C(45,1) x C(2,0) C(10,2)
            {"2 + 2", 141900ULL, "1 in 985"},  // C(5,2) C(45,3) x C(2,2) C(10,0)
            {"3 + 1", 198000ULL, "1 in 706"},  // C(5,3) C(45,2) x C(2,1) C(10,1)
            {"3 + 0", 445500ULL, "1 in 314"},  // C(5,3) C(45,2) x C(2,0) C(10,2)
            {"1 + 2", 744975ULL, "1 in 188"},  // C(5,1) C(45,4) x C(2,2) C(10,0)
            {"2 + 1", 2838000ULL, "1 in 49"},  // C(5,2) C(45,3) x C(2,1) C(10,1)
            {"2 + 0", 6385500ULL, "1 in 22"},  // C(5,2) C(45,3) x C(2,0) C(10,2)
        }, 10778691ULL, "1 in 12.97"},
        // Eurojackpot 2012: 5 of 1-50 and 2 of 1-8, C(50,5) C(8,2) = 59,325,280 tickets.
        {"Eurojackpot 2012", "Eurojackpot", TwoDrumShape(5, 50, 2, 1, 8), 59325280ULL, {
            {"5 + 2", 1ULL, "1 in 59,325,280"},  // C(5,5) C(45,0) x C(2,2) C(6,0)
            {"5 + 1", 12ULL, "1 in 4,943,773"},  // C(5,5) C(45,0) x C(2,1) C(6,1)
            {"5 + 0", 15ULL, "1 in 3,955,019"},  // C(5,5) C(45,0) x C(2,0) C(6,2)
            {"4 + 2", 225ULL, "1 in 263,668"},  // C(5,4) C(45,1) x C(2,2) C(6,0)
            {"4 + 1", 2700ULL, "1 in 21,972"},  // C(5,4) C(45,1) x C(2,1) C(6,1)
            {"4 + 0", 3375ULL, "1 in 17,578"},  // C(5,4) C(45,1) x C(2,0) C(6,2)
            {"3 + 2", 9900ULL, "1 in 5,992"},  // C(5,3) C(45,2) x C(2,2) C(6,0)
            {"3 + 1", 118800ULL, "1 in 499"},  // C(5,3) C(45,2) x C(2,1) C(6,1)
            {"2 + 2", 141900ULL, "1 in 418"},  // C(5,2) C(45,3) x C(2,2) C(6,0)
            {"3 + 0", 148500ULL, "1 in 399"},  // C(5,3) C(45,2) x C(2,0) C(6,2)
            {"1 + 2", 744975ULL, "1 in 80"},  // C(5,1) C(45,4) x C(2,2) C(6,0)
            {"2 + 1", 1702800ULL, "1 in 35"},  // C(5,2) C(45,3) x C(2,1) C(6,1)
        }, 2873203ULL, "1 in 20.65"},
        // Eurojackpot 2014: 5 of 1-50 and 2 of 1-10, C(50,5) C(10,2) = 95,344,200 tickets.
        {"Eurojackpot 2014", "Eurojackpot", TwoDrumShape(5, 50, 2, 1, 10), 95344200ULL, {
            {"5 + 2", 1ULL, "1 in 95,344,200"},  // C(5,5) C(45,0) x C(2,2) C(8,0)
            {"5 + 1", 16ULL, "1 in 5,959,013"},  // C(5,5) C(45,0) x C(2,1) C(8,1)
            {"5 + 0", 28ULL, "1 in 3,405,150"},  // C(5,5) C(45,0) x C(2,0) C(8,2)
            {"4 + 2", 225ULL, "1 in 423,752"},  // C(5,4) C(45,1) x C(2,2) C(8,0)
            {"4 + 1", 3600ULL, "1 in 26,485"},  // C(5,4) C(45,1) x C(2,1) C(8,1)
            {"4 + 0", 6300ULL, "1 in 15,134"},  // C(5,4) C(45,1) x C(2,0) C(8,2)
            {"3 + 2", 9900ULL, "1 in 9,631"},  // C(5,3) C(45,2) x C(2,2) C(8,0)
            {"2 + 2", 141900ULL, "1 in 672"},  // C(5,2) C(45,3) x C(2,2) C(8,0)
            {"3 + 1", 158400ULL, "1 in 602"},  // C(5,3) C(45,2) x C(2,1) C(8,1)
            {"3 + 0", 277200ULL, "1 in 344"},  // C(5,3) C(45,2) x C(2,0) C(8,2)
            {"1 + 2", 744975ULL, "1 in 128"},  // C(5,1) C(45,4) x C(2,2) C(8,0)
            {"2 + 1", 2270400ULL, "1 in 42"},  // C(5,2) C(45,3) x C(2,1) C(8,1)
        }, 3612945ULL, "1 in 26.39"},
        // Eurojackpot 2022: 5 of 1-50 and 2 of 1-12, C(50,5) C(12,2) = 139,838,160 tickets.
        {"Eurojackpot 2022", "Eurojackpot", TwoDrumShape(5, 50, 2, 1, 12), 139838160ULL, {
            {"5 + 2", 1ULL, "1 in 139,838,160"},  // C(5,5) C(45,0) x C(2,2) C(10,0)
            {"5 + 1", 20ULL, "1 in 6,991,908"},  // C(5,5) C(45,0) x C(2,1) C(10,1)
            {"5 + 0", 45ULL, "1 in 3,107,515"},  // C(5,5) C(45,0) x C(2,0) C(10,2)
            {"4 + 2", 225ULL, "1 in 621,503"},  // C(5,4) C(45,1) x C(2,2) C(10,0)
            {"4 + 1", 4500ULL, "1 in 31,075"},  // C(5,4) C(45,1) x C(2,1) C(10,1)
            {"3 + 2", 9900ULL, "1 in 14,125"},  // C(5,3) C(45,2) x C(2,2) C(10,0)
            {"4 + 0", 10125ULL, "1 in 13,811"},  // C(5,4) C(45,1) x C(2,0) C(10,2)
            {"2 + 2", 141900ULL, "1 in 985"},  // C(5,2) C(45,3) x C(2,2) C(10,0)
            {"3 + 1", 198000ULL, "1 in 706"},  // C(5,3) C(45,2) x C(2,1) C(10,1)
            {"3 + 0", 445500ULL, "1 in 314"},  // C(5,3) C(45,2) x C(2,0) C(10,2)
            {"1 + 2", 744975ULL, "1 in 188"},  // C(5,1) C(45,4) x C(2,2) C(10,0)
            {"2 + 1", 2838000ULL, "1 in 49"},  // C(5,2) C(45,3) x C(2,1) C(10,1)
        }, 4393191ULL, "1 in 31.83"},
        // UK Lotto 1994: 6 of 1-49 and 1 bonus, C(49,6) = 13,983,816 tickets.
        {"UK Lotto 1994", "UK Lotto", BonusShape(6, 49, 1), 13983816ULL, {
            {"6", 1ULL, "1 in 13,983,816"},  // C(6,6) C(1,0) C(42,0)
            {"5 + bonus", 6ULL, "1 in 2,330,636"},  // C(6,5) C(1,1) C(42,0)
            {"5", 252ULL, "1 in 55,491"},  // C(6,5) C(1,0) C(42,1)
            {"4", 13545ULL, "1 in 1,032"},  // C(6,4) C(1,0) C(42,2) + C(6,4) C(1,1) C(42,1)
            {"3", 246820ULL, "1 in 57"},  // C(6,3) C(1,0) C(42,3) + C(6,3) C(1,1) C(42,2)
        }, 260624ULL, "1 in 53.66"},
        // UK Lotto 2015: 6 of 1-59 and 1 bonus, C(59,6) = 45,057,474 tickets.
        {"UK Lotto 2015", "UK Lotto", BonusShape(6, 59, 1), 45057474ULL, {
            {"6", 1ULL, "1 in 45,057,474"},  // C(6,6) C(1,0) C(52,0)
            {"5 + bonus", 6ULL, "1 in 7,509,579"},  // C(6,5) C(1,1) C(52,0)
            {"5", 312ULL, "1 in 144,415"},  // C(6,5) C(1,0) C(52,1)
            {"4", 20670ULL, "1 in 2,180"},  // C(6,4) C(1,0) C(52,2) + C(6,4) C(1,1) C(52,1)
            {"3", 468520ULL, "1 in 96"},  // C(6,3) C(1,0) C(52,3) + C(6,3) C(1,1) C(52,2)
            {"2", 4392375ULL, "1 in 10"},  // C(6,2) C(1,0) C(52,4) + C(6,2) C(1,1) C(52,3)
        }, 4881884ULL, "1 in 9.23"},
        // Thunderball: 5 of 1-39 and 1 of 1-14, C(39,5) C(14,1) = 8,060,598 tickets.
        {"Thunderball", "Thunderball", TwoDrumShape(5, 39, 1, 1, 14), 8060598ULL, {
            {"5 + 1", 1ULL, "1 in 8,060,598"},  // C(5,5) C(34,0) x C(1,1) C(13,0)
            {"5 + 0", 13ULL, "1 in 620,046"},  // C(5,5) C(34,0) x C(1,0) C(13,1)
            {"4 + 1", 170ULL, "1 in 47,415"},  // C(5,4) C(34,1) x C(1,1) C(13,0)
            {"4 + 0", 2210ULL, "1 in 3,647"},  // C(5,4) C(34,1) x C(1,0) C(13,1)
            {"3 + 1", 5610ULL, "1 in 1,437"},  // C(5,3) C(34,2) x C(1,1) C(13,0)
            {"3 + 0", 72930ULL, "1 in 111"},  // C(5,3) C(34,2) x C(1,0) C(13,1)
            {"2 + 1", 59840ULL, "1 in 135"},  // C(5,2) C(34,3) x C(1,1) C(13,0)
            {"1 + 1", 231880ULL, "1 in 35"},  // C(5,1) C(34,4) x C(1,1) C(13,0)
            {"0 + 1", 278256ULL, "1 in 29"},  // C(5,0) C(34,5) x C(1,1) C(13,0)
        }, 650910ULL, "1 in 12.38"},
        // Set For Life: 5 of 1-47 and 1 of 1-10, C(47,5) C(10,1) = 15,339,390 tickets.
        {"Set For Life", "Set For Life", TwoDrumShape(5, 47, 1, 1, 10), 15339390ULL, {
            {"5 + 1", 1ULL, "1 in 15,339,390"},  // C(5,5) C(42,0) x C(1,1) C(9,0)
            {"5 + 0", 9ULL, "1 in 1,704,377"},  // C(5,5) C(42,0) x C(1,0) C(9,1)
            {"4 + 1", 210ULL, "1 in 73,045"},  // C(5,4) C(42,1) x C(1,1) C(9,0)
            {"4 + 0", 1890ULL, "1 in 8,116"},  // C(5,4) C(42,1) x C(1,0) C(9,1)
            {"3 + 1", 8610ULL, "1 in 1,782"},  // C(5,3) C(42,2) x C(1,1) C(9,0)
            {"3 + 0", 77490ULL, "1 in 198"},  // C(5,3) C(42,2) x C(1,0) C(9,1)
            {"2 + 1", 114800ULL, "1 in 134"},  // C(5,2) C(42,3) x C(1,1) C(9,0)
            {"2 + 0", 1033200ULL, "1 in 15"},  // C(5,2) C(42,3) x C(1,0) C(9,1)
        }, 1236210ULL, "1 in 12.41"},
        // Irish Lotto: 6 of 1-47 and 1 bonus, C(47,6) = 10,737,573 tickets.
        {"Irish Lotto", "Irish Lotto", BonusShape(6, 47, 1), 10737573ULL, {
            {"6", 1ULL, "1 in 10,737,573"},  // C(6,6) C(1,0) C(40,0)
            {"5 + bonus", 6ULL, "1 in 1,789,596"},  // C(6,5) C(1,1) C(40,0)
            {"5", 240ULL, "1 in 44,740"},  // C(6,5) C(1,0) C(40,1)
            {"4 + bonus", 600ULL, "1 in 17,896"},  // C(6,4) C(1,1) C(40,1)
            {"4", 11700ULL, "1 in 918"},  // C(6,4) C(1,0) C(40,2)
            {"3 + bonus", 15600ULL, "1 in 688"},  // C(6,3) C(1,1) C(40,2)
            {"3", 197600ULL, "1 in 54"},  // C(6,3) C(1,0) C(40,3)
            {"2 + bonus", 148200ULL, "1 in 72"},  // C(6,2) C(1,1) C(40,3)
        }, 373947ULL, "1 in 28.71"},
        // Lotto 6/49: 6 of 1-49 and 1 bonus, C(49,6) = 13,983,816 tickets.
        {"Lotto 6/49", "Lotto 6/49", BonusShape(6, 49, 1), 13983816ULL, {
            {"6", 1ULL, "1 in 13,983,816"},  // C(6,6) C(1,0) C(42,0)
            {"5 + bonus", 6ULL, "1 in 2,330,636"},  // C(6,5) C(1,1) C(42,0)
            {"5", 252ULL, "1 in 55,491"},  // C(6,5) C(1,0) C(42,1)
            {"4", 13545ULL, "1 in 1,032"},  // C(6,4) C(1,0) C(42,2) + C(6,4) C(1,1) C(42,1)
            {"3", 246820ULL, "1 in 57"},  // C(6,3) C(1,0) C(42,3) + C(6,3) C(1,1) C(42,2)
            {"2 + bonus", 172200ULL, "1 in 81"},  // C(6,2) C(1,1) C(42,3)
            {"2", 1678950ULL, "1 in 8"},  // C(6,2) C(1,0) C(42,4)
        }, 2111774ULL, "1 in 6.62"},
        // Lotto Max 2009: 7 of 1-49 and 1 bonus, C(49,7) = 85,900,584 tickets.
        {"Lotto Max 2009", "Lotto Max", BonusShape(7, 49, 1), 85900584ULL, {
            {"7", 1ULL, "1 in 85,900,584"},  // C(7,7) C(1,0) C(41,0)
            {"6 + bonus", 7ULL, "1 in 12,271,512"},  // C(7,6) C(1,1) C(41,0)
            {"6", 287ULL, "1 in 299,305"},  // C(7,6) C(1,0) C(41,1)
            {"5", 18081ULL, "1 in 4,751"},  // C(7,5) C(1,0) C(41,2) + C(7,5) C(1,1) C(41,1)
            {"4", 401800ULL, "1 in 214"},  // C(7,4) C(1,0) C(41,3) + C(7,4) C(1,1) C(41,2)
            {"3 + bonus", 373100ULL, "1 in 230"},  // C(7,3) C(1,1) C(41,3)
            {"3", 3544450ULL, "1 in 24"},  // C(7,3) C(1,0) C(41,4)
        }, 4337726ULL, "1 in 19.80"},
        // Lotto Max 2019: 7 of 1-50 and 1 bonus, C(50,7) = 99,884,400 tickets.
        {"Lotto Max 2019", "Lotto Max", BonusShape(7, 50, 1), 99884400ULL, {
            {"7", 1ULL, "1 in 99,884,400"},  // C(7,7) C(1,0) C(42,0)
            {"6 + bonus", 7ULL, "1 in 14,269,200"},  // C(7,6) C(1,1) C(42,0)
            {"6", 294ULL, "1 in 339,743"},  // C(7,6) C(1,0) C(42,1)
            {"5 + bonus", 882ULL, "1 in 113,248"},  // C(7,5) C(1,1) C(42,1)
            {"5", 18081ULL, "1 in 5,524"},  // C(7,5) C(1,0) C(42,2)
            {"4 + bonus", 30135ULL, "1 in 3,315"},  // C(7,4) C(1,1) C(42,2)
            {"4", 401800ULL, "1 in 249"},  // C(7,4) C(1,0) C(42,3)
            {"3 + bonus", 401800ULL, "1 in 249"},  // C(7,3) C(1,1) C(42,3)
            {"3", 3917550ULL, "1 in 25"},  // C(7,3) C(1,0) C(42,4)
        }, 4770550ULL, "1 in 20.94"},
        // Saturday Lotto: 6 of 1-45 and 2 bonus, C(45,6) = 8,145,060 tickets.
        {"Saturday Lotto", "Saturday Lotto", BonusShape(6, 45, 2), 8145060ULL, {
            {"6", 1ULL, "1 in 8,145,060"},  // C(6,6) C(2,0) C(37,0)
            {"5 + bonus", 12ULL, "1 in 678,755"},  // C(6,5) C(2,1) C(37,0)
            {"5", 222ULL, "1 in 36,689"},  // C(6,5) C(2,0) C(37,1)
            {"4", 11115ULL, "1 in 733"},  // C(6,4) C(2,0) C(37,2) + C(6,4) C(2,1) C(37,1) + C(6,4) C(2,2) C(37,0)
            {"3 + 1 or more bonus", 27380ULL, "1 in 297"},  // C(6,3) C(2,1) C(37,2) + C(6,3) C(2,2) C(37,1)
            {"2 + 2 bonus", 9990ULL, "1 in 815"},  // C(6,2) C(2,2) C(37,2)
            {"1 + 2 bonus", 46620ULL, "1 in 175"},  // C(6,1) C(2,2) C(37,3)
        }, 95340ULL, "1 in 85.43"},
        // Oz Lotto 2005: 7 of 1-45 and 2 bonus, C(45,7) = 45,379,620 tickets.
        {"Oz Lotto 2005", "Oz Lotto", BonusShape(7, 45, 2), 45379620ULL, {
            {"7", 1ULL, "1 in 45,379,620"},  // C(7,7) C(2,0) C(36,0)
            {"6 + bonus", 14ULL, "1 in 3,241,401"},  // C(7,6) C(2,1) C(36,0)
            {"6", 252ULL, "1 in 180,078"},  // C(7,6) C(2,0) C(36,1)
            {"5 + 1 or more bonus", 1533ULL, "1 in 29,602"},  // C(7,5) C(2,1) C(36,1) + C(7,5) C(2,2) C(36,0)
            {"5", 13230ULL, "1 in 3,430"},  // C(7,5) C(2,0) C(36,2)
            {"4", 295260ULL, "1 in 154"},  // C(7,4) C(2,0) C(36,3) + C(7,4) C(2,1) C(36,2) + C(7,4) C(2,2) C(36,1)
            {"3 + 1 or more bonus", 521850ULL, "1 in 87"},  // C(7,3) C(2,1) C(36,3) + C(7,3) C(2,2) C(36,2)
        }, 832140ULL, "1 in 54.53"},
        // Oz Lotto 2022: 7 of 1-47 and 3 bonus, C(47,7) = 62,891,499 tickets.
        {"Oz Lotto 2022", "Oz Lotto", BonusShape(7, 47, 3), 62891499ULL, {
            {"7", 1ULL, "1 in 62,891,499"},  // C(7,7) C(3,0) C(37,0)
            {"6 + bonus", 21ULL, "1 in 2,994,833"},  // C(7,6) C(3,1) C(37,0)
            {"6", 259ULL, "1 in 242,824"},  // C(7,6) C(3,0) C(37,1)
            {"5 + 1 or more bonus", 2394ULL, "1 in 26,270"},  // C(7,5) C(3,1) C(37,1) + C(7,5) C(3,2) C(37,0) + C(7,5) C(3,3) C(37,-1)
            {"5", 13986ULL, "1 in 4,497"},  // C(7,5) C(3,0) C(37,2)
            {"4", 345800ULL, "1 in 182"},  // C(7,4) C(3,0) C(37,3) + C(7,4) C(3,1) C(37,2) + C(7,4) C(3,2) C(37,1) + C(7,4) C(3,3) C(37,0)
            {"3 + 1 or more bonus", 887075ULL, "1 in 71"},  // C(7,3) C(3,1) C(37,3) + C(7,3) C(3,2) C(37,2) + C(7,3) C(3,3) C(37,1)
        }, 1249536ULL, "1 in 50.33"},
        // Powerball (AU): 7 of 1-35 and 1 of 1-20, C(35,7) C(20,1) = 134,490,400 tickets.
        {"Powerball (AU)", "Powerball (AU)", TwoDrumShape(7, 35, 1, 1, 20), 134490400ULL, {
            {"7 + 1", 1ULL, "1 in 134,490,400"},  // C(7,7) C(28,0) x C(1,1) C(19,0)
            {"7 + 0", 19ULL, "1 in 7,078,442"},  // C(7,7) C(28,0) x C(1,0) C(19,1)
            {"6 + 1", 196ULL, "1 in 686,176"},  // C(7,6) C(28,1) x C(1,1) C(19,0)
            {"6 + 0", 3724ULL, "1 in 36,115"},  // C(7,6) C(28,1) x C(1,0) C(19,1)
            {"5 + 1", 7938ULL, "1 in 16,943"},  // C(7,5) C(28,2) x C(1,1) C(19,0)
            {"4 + 1", 114660ULL, "1 in 1,173"},  // C(7,4) C(28,3) x C(1,1) C(19,0)
            {"5 + 0", 150822ULL, "1 in 892"},  // C(7,5) C(28,2) x C(1,0) C(19,1)
            {"3 + 1", 716625ULL, "1 in 188"},  // C(7,3) C(28,4) x C(1,1) C(19,0)
            {"2 + 1", 2063880ULL, "1 in 65"},  // C(7,2) C(28,5) x C(1,1) C(19,0)
        }, 3057865ULL, "1 in 43.98"},
        // SuperEnalotto: 6 of 1-90 and 1 bonus, C(90,6) = 622,614,630 tickets.
        {"SuperEnalotto", "SuperEnalotto", BonusShape(6, 90, 1), 622614630ULL, {
            {"6", 1ULL, "1 in 622,614,630"},  // C(6,6) C(1,0) C(83,0)
            {"5 + bonus", 6ULL, "1 in 103,769,105"},  // C(6,5) C(1,1) C(83,0)
            {"5", 498ULL, "1 in 1,250,230"},  // C(6,5) C(1,0) C(83,1)
            {"4", 52290ULL, "1 in 11,907"},  // C(6,4) C(1,0) C(83,2) + C(6,4) C(1,1) C(83,1)
            {"3", 1905680ULL, "1 in 327"},  // C(6,3) C(1,0) C(83,3) + C(6,3) C(1,1) C(83,2)
            {"2", 28942515ULL, "1 in 22"},  // C(6,2) C(1,0) C(83,4) + C(6,2) C(1,1) C(83,3)
        }, 30900990ULL, "1 in 20.15"},
        // Loto (FR): 5 of 1-49 and 1 of 1-10, C(49,5) C(10,1) = 19,068,840 tickets.
        {"Loto (FR)", "Loto (FR)", TwoDrumShape(5, 49, 1, 1, 10), 19068840ULL, {
            {"5 + 1", 1ULL, "1 in 19,068,840"},  // C(5,5) C(44,0) x C(1,1) C(9,0)
            {"5 + 0", 9ULL, "1 in 2,118,760"},  // C(5,5) C(44,0) x C(1,0) C(9,1)
            {"4 + 1", 220ULL, "1 in 86,677"},  // C(5,4) C(44,1) x C(1,1) C(9,0)
            {"4 + 0", 1980ULL, "1 in 9,631"},  // C(5,4) C(44,1) x C(1,0) C(9,1)
            {"3 + 1", 9460ULL, "1 in 2,016"},  // C(5,3) C(44,2) x C(1,1) C(9,0)
            {"3 + 0", 85140ULL, "1 in 224"},  // C(5,3) C(44,2) x C(1,0) C(9,1)
            {"2 + 1", 132440ULL, "1 in 144"},  // C(5,2) C(44,3) x C(1,1) C(9,0)
            {"2 + 0", 1191960ULL, "1 in 16"},  // C(5,2) C(44,3) x C(1,0) C(9,1)
            {"1 + 1", 678755ULL, "1 in 28"},  // C(5,1) C(44,4) x C(1,1) C(9,0)
            {"0 + 1", 1086008ULL, "1 in 18"},  // C(5,0) C(44,5) x C(1,1) C(9,0)
        }, 3185973ULL, "1 in 5.99"},
        // Lotto 6 aus 49: 6 of 1-49 and 1 of 0-9, C(49,6) C(10,1) = 139,838,160 tickets.
        {"Lotto 6 aus 49", "Lotto 6 aus 49", TwoDrumShape(6, 49, 1, 0, 9), 139838160ULL, {
            {"6 + 1", 1ULL, "1 in 139,838,160"},  // C(6,6) C(43,0) x C(1,1) C(9,0)
            {"6 + 0", 9ULL, "1 in 15,537,573"},  // C(6,6) C(43,0) x C(1,0) C(9,1)
            {"5 + 1", 258ULL, "1 in 542,008"},  // C(6,5) C(43,1) x C(1,1) C(9,0)
            {"5 + 0", 2322ULL, "1 in 60,223"},  // C(6,5) C(43,1) x C(1,0) C(9,1)
            {"4 + 1", 13545ULL, "1 in 10,324"},  // C(6,4) C(43,2) x C(1,1) C(9,0)
            {"4 + 0", 121905ULL, "1 in 1,147"},  // C(6,4) C(43,2) x C(1,0) C(9,1)
            {"3 + 1", 246820ULL, "1 in 567"},  // C(6,3) C(43,3) x C(1,1) C(9,0)
            {"3 + 0", 2221380ULL, "1 in 63"},  // C(6,3) C(43,3) x C(1,0) C(9,1)
            {"2 + 1", 1851150ULL, "1 in 76"},  // C(6,2) C(43,4) x C(1,1) C(9,0)
        }, 4457390ULL, "1 in 31.37"},
        // La Primitiva: 6 of 1-49 and 1 bonus, C(49,6) = 13,983,816 tickets.
        {"La Primitiva", "La Primitiva", BonusShape(6, 49, 1), 13983816ULL, {
            {"6", 1ULL, "1 in 13,983,816"},  // C(6,6) C(1,0) C(42,0)
            {"5 + bonus", 6ULL, "1 in 2,330,636"},  // C(6,5) C(1,1) C(42,0)
            {"5", 252ULL, "1 in 55,491"},  // C(6,5) C(1,0) C(42,1)
            {"4", 13545ULL, "1 in 1,032"},  // C(6,4) C(1,0) C(42,2) + C(6,4) C(1,1) C(42,1)
            {"3", 246820ULL, "1 in 57"},  // C(6,3) C(1,0) C(42,3) + C(6,3) C(1,1) C(42,2)
        }, 260624ULL, "1 in 53.66"},
        // Bonoloto: 6 of 1-49 and 1 bonus, C(49,6) = 13,983,816 tickets.
        {"Bonoloto", "Bonoloto", BonusShape(6, 49, 1), 13983816ULL, {
            {"6", 1ULL, "1 in 13,983,816"},  // C(6,6) C(1,0) C(42,0)
            {"5 + bonus", 6ULL, "1 in 2,330,636"},  // C(6,5) C(1,1) C(42,0)
            {"5", 252ULL, "1 in 55,491"},  // C(6,5) C(1,0) C(42,1)
            {"4", 13545ULL, "1 in 1,032"},  // C(6,4) C(1,0) C(42,2) + C(6,4) C(1,1) C(42,1)
            {"3", 246820ULL, "1 in 57"},  // C(6,3) C(1,0) C(42,3) + C(6,3) C(1,1) C(42,2)
        }, 260624ULL, "1 in 53.66"},
        // El Gordo: 5 of 1-54 and 1 of 0-9, C(54,5) C(10,1) = 31,625,100 tickets.
        {"El Gordo", "El Gordo", TwoDrumShape(5, 54, 1, 0, 9), 31625100ULL, {
            {"5 + 1", 1ULL, "1 in 31,625,100"},  // C(5,5) C(49,0) x C(1,1) C(9,0)
            {"5 + 0", 9ULL, "1 in 3,513,900"},  // C(5,5) C(49,0) x C(1,0) C(9,1)
            {"4 + 1", 245ULL, "1 in 129,082"},  // C(5,4) C(49,1) x C(1,1) C(9,0)
            {"4 + 0", 2205ULL, "1 in 14,342"},  // C(5,4) C(49,1) x C(1,0) C(9,1)
            {"3 + 1", 11760ULL, "1 in 2,689"},  // C(5,3) C(49,2) x C(1,1) C(9,0)
            {"3 + 0", 105840ULL, "1 in 299"},  // C(5,3) C(49,2) x C(1,0) C(9,1)
            {"2 + 1", 184240ULL, "1 in 172"},  // C(5,2) C(49,3) x C(1,1) C(9,0)
            {"2 + 0", 1658160ULL, "1 in 19"},  // C(5,2) C(49,3) x C(1,0) C(9,1)
            {"1 + 1", 1059380ULL, "1 in 30"},  // C(5,1) C(49,4) x C(1,1) C(9,0)
            {"0 + 1", 1906884ULL, "1 in 17"},  // C(5,0) C(49,5) x C(1,1) C(9,0)
        }, 4928724ULL, "1 in 6.42"},
        // Loto 6: 6 of 1-43 and 1 bonus, C(43,6) = 6,096,454 tickets.
        {"Loto 6", "Loto 6", BonusShape(6, 43, 1), 6096454ULL, {
            {"6", 1ULL, "1 in 6,096,454"},  // C(6,6) C(1,0) C(36,0)
            {"5 + bonus", 6ULL, "1 in 1,016,076"},  // C(6,5) C(1,1) C(36,0)
            {"5", 216ULL, "1 in 28,224"},  // C(6,5) C(1,0) C(36,1)
            {"4", 9990ULL, "1 in 610"},  // C(6,4) C(1,0) C(36,2) + C(6,4) C(1,1) C(36,1)
            {"3", 155400ULL, "1 in 39"},  // C(6,3) C(1,0) C(36,3) + C(6,3) C(1,1) C(36,2)
        }, 165613ULL, "1 in 36.81"},
        // Loto 7: 7 of 1-37 and 2 bonus, C(37,7) = 10,295,472 tickets.
        {"Loto 7", "Loto 7", BonusShape(7, 37, 2), 10295472ULL, {
            {"7", 1ULL, "1 in 10,295,472"},  // C(7,7) C(2,0) C(28,0)
            {"6 + bonus", 14ULL, "1 in 735,391"},  // C(7,6) C(2,1) C(28,0)
            {"6", 196ULL, "1 in 52,528"},  // C(7,6) C(2,0) C(28,1)
            {"5", 9135ULL, "1 in 1,127"},  // C(7,5) C(2,0) C(28,2) + C(7,5) C(2,1) C(28,1) + C(7,5) C(2,2) C(28,0)
            {"4", 142100ULL, "1 in 72"},  // C(7,4) C(2,0) C(28,3) + C(7,4) C(2,1) C(28,2) + C(7,4) C(2,2) C(28,1)
            {"3 + 1 or more bonus", 242550ULL, "1 in 42"},  // C(7,3) C(2,1) C(28,3) + C(7,3) C(2,2) C(28,2)
        }, 393996ULL, "1 in 26.13"},
    };
    // clang-format on
}

// The database of a catalogue game, with its prizes kept.
ProgramState GameDatabase(const LotteryShape& shape, const QList<PrizeTier>& tiers, const QString& name)
{
    return DrawBuilder(shape.mainCount, shape.mainHighest).lottery(shape, tiers, name);
}

Figures FiguresOf(const QList<NumberStat>& stats, const QList<int>& numbers)
{
    Figures figures;
    for (const NumberStat& s : stats) {
        if (numbers.contains(s.number))
            figures.append({double(s.number), double(s.drawn), s.since ? double(*s.since) : -1.0, double(s.longestGap),
                            s.averageGap ? *s.averageGap : -1.0});
    }
    return figures;
}

// A 5 + 1 database of 1..69 and 1..26, with draws of the second pool as given: one list
// of second numbers per draw, the main numbers the same every time.
ProgramState PowerballDraws(const QList<QList<int>>& seconds)
{
    DrawBuilder built = DrawBuilder(5, 69).lottery(TwoDrumShape(5, 69, 1, 1, 26), {}, QStringLiteral("Powerball"));
    for (int r = 0; r < seconds.size(); ++r)
        built.draw(Week(r + 1), {1, 2, 3, 4, 5}, seconds[r]);
    return built;
}

}  // namespace

Q_DECLARE_METATYPE(Figures)
Q_DECLARE_METATYPE(QList<QList<int>>)
Q_DECLARE_METATYPE(LotteryShape)

class TestStatistics : public QObject {
    Q_OBJECT

private slots:
    // The expected texts hold US dates, decimal points and grouped thousands; a machine set to
    // another locale would otherwise fail them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void numberFigures_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<Figures>("figures");
        // All draws: 2 is in every draw; 5 and 6 once, so no average gap; 7 never.
        QTest::newRow("all draws") << 4 << Figures{{1, 2, 1, 1, 1.0}, {2, 4, 0, 0, 0.0}, {3, 2, 0, 2, 2.0},
                                                   {4, 2, 0, 1, 1.0}, {5, 1, 1, 2, -1},  {6, 1, 2, 2, -1},
                                                   {7, 0, -1, 4, -1}};
        // The newest draw alone: its numbers are 0 draws ago, the others never drawn.
        QTest::newRow("one draw") << 1
                                  << Figures{{1, 0, -1, 1, -1}, {2, 1, 0, 0, -1},  {3, 1, 0, 0, -1}, {4, 1, 0, 0, -1},
                                             {5, 0, -1, 1, -1}, {6, 0, -1, 1, -1}, {7, 0, -1, 1, -1}};
        // Draws 3 and 4: the gap before 4 starts at the window, not at draw 1.
        QTest::newRow("two draws") << 2
                                   << Figures{{1, 1, 1, 1, -1}, {2, 2, 0, 0, 0.0}, {3, 1, 0, 1, -1}, {4, 1, 0, 1, -1},
                                              {5, 1, 1, 1, -1}, {6, 0, -1, 2, -1}, {7, 0, -1, 2, -1}};
        // A window past the draws there are counts them all.
        QTest::newRow("more than there are")
            << 99 << Figures{{1, 2, 1, 1, 1.0}, {2, 4, 0, 0, 0.0}, {3, 2, 0, 2, 2.0}, {4, 2, 0, 1, 1.0},
                             {5, 1, 1, 2, -1},  {6, 1, 2, 2, -1},  {7, 0, -1, 4, -1}};
    }
    void numberFigures()
    {
        QFETCH(int, window);
        QFETCH(Figures, figures);
        QCOMPARE(FiguresOf(NumberStats(FourDraws(), window)), figures);
    }

    void numberTexts()
    {
        const ProgramState state = FourDraws();
        const QList<NumberStat> stats = NumberStats(state, 4);
        const QString expected = ExpectedText(state, 4);
        QCOMPARE(NumberRowTexts(stats[0], 4, expected),
                 (QStringList{"1", "2", "50.0", "1.71", "1/15/2024", "1", "1", "1.0"}));
        QCOMPARE(NumberRowTexts(stats[1], 4, expected),
                 (QStringList{"2", "4", "100.0", "1.71", "1/22/2024", "0", "0", "0.0"}));
        QCOMPARE(NumberRowTexts(stats[6], 4, expected), (QStringList{"7", "0", "0.0", "1.71", "", "never", "4", ""}));
    }

    // Exact halves go up, whichever way the binary fraction of the quotient falls.
    void halvesRoundUp_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("whole");
        QTest::addColumn<QString>("percent");
        QTest::newRow("17.45") << 349 << 2000 << "17.5";
        QTest::newRow("27.35") << 547 << 2000 << "27.4";
        QTest::newRow("6.25") << 1 << 16 << "6.3";
        QTest::newRow("0.05") << 1 << 2000 << "0.1";
        QTest::newRow("two thirds") << 2 << 3 << "66.7";
        QTest::newRow("one third") << 1 << 3 << "33.3";
        QTest::newRow("all") << 7 << 7 << "100.0";
    }
    void halvesRoundUp()
    {
        QFETCH(int, part);
        QFETCH(int, whole);
        QFETCH(QString, percent);
        QCOMPARE(PercentText(part, whole), percent);
    }

    // The expected count and the average gap of a row round their halves up too.
    void rowHalvesRoundUp_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // 1 x 3 / 40 = 0.075 and 3 x 3 / 40 = 0.225, neither held exactly by a double.
        QTest::newRow("expected 0.075") << 1 << int(NumberColumns::Expected) << "0.08";
        QTest::newRow("expected 0.225") << 3 << int(NumberColumns::Expected) << "0.23";
        // 1 in 21 of 24 draws, missing 5, 10 and 15: 3 draws of gap over 20 is 0.15.
        QTest::newRow("average gap 0.15") << 24 << int(NumberColumns::AverageGap) << "0.2";
        QTest::newRow("percent 87.5") << 24 << int(NumberColumns::Percent) << "87.5";
    }
    void rowHalvesRoundUp()
    {
        QFETCH(int, window);
        QFETCH(int, column);
        QFETCH(QString, text);
        const ProgramState state = DrawBuilder(3, 40).draws(24, Week, [](int r) {
            return r % 5 == 0 && r < 20 ? QList<int>{4, 5, 6} : QList<int>{1, 2, 3};
        });
        const QList<NumberStat> stats = NumberStats(state, window);
        QCOMPARE(NumberRowTexts(stats[0], window, ExpectedText(state, window)).value(column), text);
    }

    // "never" is kept for a number never drawn; one drawn only before the counted draws
    // is not in the last N of them.
    void sinceText_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("since");
        QTest::newRow("in the window") << 2 << 1 << "1";
        QTest::newRow("before the window") << 1 << 1 << "not in the last 1";
        QTest::newRow("two before") << 2 << 6 << "not in the last 2";
        QTest::newRow("never, one draw") << 1 << 7 << "never";
        QTest::newRow("never, all draws") << 4 << 7 << "never";
    }
    void sinceText()
    {
        QFETCH(int, window);
        QFETCH(int, number);
        QFETCH(QString, since);
        const ProgramState state = FourDraws();
        const NumberStat stat = NumberStats(state, window).value(number - 1);
        QCOMPARE(NumberRowTexts(stat, window, ExpectedText(state, window)).value(NumberColumns::Since), since);
    }

    // Over all draws each number is drawn as often as the Database screen counts it
    // (each once in a draw here), whatever the cells hold: empty, 0, above the highest number, past 60, a text, a
    // whole number stored as a real.
    void countsAsTheDatabaseDoes()
    {
        ProgramState state
            = DrawBuilder(3, 7)
                  .drawCells(Cell::fromDate(Week(1)), {Cell::fromWhole(5), Cell(), Cell::fromWhole(9)})
                  .drawCells(Cell::fromDate(Week(2)), {Cell::fromReal(2.0), Cell::fromText("x"), Cell::fromWhole(61)})
                  .drawCells(Cell::fromDate(Week(3)), {Cell::fromWhole(0), Cell::fromReal(2.5), Cell::fromWhole(5)});
        CountNumbers(state);
        const QList<NumberStat> stats = NumberStats(state, 3);
        QCOMPARE(stats.size(), 7);
        for (const NumberStat& s : stats)
            QCOMPARE(s.drawn, state.NumberCounts[1][s.number]);
        // 9 is no number of this lottery: no pair with it, and neither odd nor in the sum.
        QCOMPARE(PairStats(state, 3).top.size(), 0);
        QCOMPARE(PairStats(state, 3).never, 21);
        const PatternTables patterns = PatternStats(state, 3);
        QCOMPARE(PatternTexts(patterns.odd), (QStringList{"0=1", "1=2", "2=0", "3=0"}));
        QCOMPARE(PatternTexts(patterns.sums), (QStringList{"0-9=3"}));
    }

    // The newest draw is the one of the newest date, wherever the file holds it; the
    // order of the rows decides only between draws of one date, or without a date.
    void newestByDate_data()
    {
        QTest::addColumn<QList<int>>("order");  // FourDraws' draws 1..4 as the rows hold them
        QTest::addColumn<QList<bool>>("dated");
        const QList<bool> all{true, true, true, true};
        QTest::newRow("in date order") << QList<int>{1, 2, 3, 4} << all;
        QTest::newRow("newest first") << QList<int>{4, 3, 2, 1} << all;
        QTest::newRow("shuffled") << QList<int>{3, 1, 4, 2} << all;
        // An unreadable date stands after the draw above it, before the next date.
        QTest::newRow("one date unread") << QList<int>{1, 2, 3, 4} << QList<bool>{true, true, false, true};
        QTest::newRow("no dates at all") << QList<int>{1, 2, 3, 4} << QList<bool>{false, false, false, false};
    }
    void newestByDate()
    {
        QFETCH(QList<int>, order);
        QFETCH(QList<bool>, dated);
        const QList<QList<int>> numbers{{1, 2, 3}, {2, 4, 6}, {1, 2, 5}, {3, 4, 2}};
        DrawBuilder built(3, 7);
        for (int r = 0; r < order.size(); ++r) {
            const int d = order[r];
            built.draw(dated[r] ? Cell::fromDate(Week(d)) : Cell::fromText("?"), numbers[d - 1]);
        }
        const ProgramState state = built;
        const ProgramState inOrder = FourDraws();
        for (const int window : {4, 2, 1}) {
            QCOMPARE(FiguresOf(NumberStats(state, window)), FiguresOf(NumberStats(inOrder, window)));
            QCOMPARE(PatternTexts(PatternStats(state, window).sums), PatternTexts(PatternStats(inOrder, window).sums));
            QCOMPARE(PairStats(state, window).never, PairStats(inOrder, window).never);
        }
        // 1 was last drawn in draw 3.
        const NumberStat one = NumberStats(state, 4).first();
        QCOMPARE(one.lastRow, int(order.indexOf(3)) + 1);
        if (dated[one.lastRow - 1])
            QCOMPARE(one.lastDate, std::optional<QDate>(Week(3)));
    }

    // Draws of one date count in the order of their rows.
    void sameDateKeepsRowOrder()
    {
        const ProgramState state = DrawBuilder(3, 7)
                                       .draw(Week(2), {1, 2, 3})
                                       .draw(Week(1), {4, 5, 6})
                                       .draw(Week(2), {4, 5, 7})
                                       .draw(Week(1), {1, 2, 6});
        const QList<NumberStat> stats = NumberStats(state, 4);
        // In time: row 2, row 4, row 1, row 3.
        QCOMPARE(stats[0].since, std::optional<int>(1));
        QCOMPARE(stats[0].lastRow, 1);
        QCOMPARE(stats[6].since, std::optional<int>(0));
        QCOMPARE(stats[5].since, std::optional<int>(2));
        QCOMPARE(stats[5].longestGap, 2);
    }

    // What counts of a draw is the same on every page: each of 1..highest once, however
    // often its cells repeat it; a number past the highest counts nowhere.
    void oneRuleForEveryPage_data()
    {
        QTest::addColumn<QList<int>>("first");  // the first of three draws; then 1 3 5 and 4 6 7
        QTest::addColumn<QString>("percentOfTwo");
        QTest::addColumn<QStringList>("odd");
        QTest::addColumn<QStringList>("low");
        QTest::addColumn<QStringList>("sums");
        QTest::newRow("plain") << QList<int>{2, 4, 6} << "33.3" << QStringList{"0=1", "1=1", "2=0", "3=1"}
                               << QStringList{"0=1", "1=1", "2=1", "3=0"} << QStringList{"0-9=1", "10-19=2"};
        QTest::newRow("a repeat") << QList<int>{2, 2, 6} << "33.3" << QStringList{"0=1", "1=1", "2=0", "3=1"}
                                  << QStringList{"0=1", "1=1", "2=1", "3=0"} << QStringList{"0-9=2", "10-19=1"};
        QTest::newRow("past the highest") << QList<int>{2, 9, 11} << "33.3" << QStringList{"0=1", "1=1", "2=0", "3=1"}
                                          << QStringList{"0=1", "1=1", "2=1", "3=0"} << QStringList{"0-9=2", "10-19=1"};
        QTest::newRow("both") << QList<int>{2, 2, 9} << "33.3" << QStringList{"0=1", "1=1", "2=0", "3=1"}
                              << QStringList{"0=1", "1=1", "2=1", "3=0"} << QStringList{"0-9=2", "10-19=1"};
    }
    void oneRuleForEveryPage()
    {
        QFETCH(QList<int>, first);
        QFETCH(QString, percentOfTwo);
        QFETCH(QStringList, odd);
        QFETCH(QStringList, low);
        QFETCH(QStringList, sums);
        const ProgramState state
            = DrawBuilder(3, 7).draw(Week(1), first).draw(Week(2), {1, 3, 5}).draw(Week(3), {4, 6, 7});
        const QList<NumberStat> stats = NumberStats(state, 3);
        QCOMPARE(stats[1].drawn, 1);
        QCOMPARE(NumberRowTexts(stats[1], 3, ExpectedText(state, 3)).value(NumberColumns::Percent), percentOfTwo);
        const PatternTables tables = PatternStats(state, 3);
        QCOMPARE(PatternTexts(tables.odd), odd);
        QCOMPARE(PatternTexts(tables.low), low);
        QCOMPARE(PatternTexts(tables.sums), sums);
    }

    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("number") << int(NumberColumns::Number) << false << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("number, down") << int(NumberColumns::Number) << true << QList<int>{7, 6, 5, 4, 3, 2, 1};
        // Ties keep number order in both directions.
        QTest::newRow("drawn, down") << int(NumberColumns::Drawn) << true << QList<int>{2, 1, 3, 4, 5, 6, 7};
        QTest::newRow("drawn") << int(NumberColumns::Drawn) << false << QList<int>{7, 5, 6, 1, 3, 4, 2};
        // The percentage is the count over the same window for every number, so it must give the
        // same order as the count.
        QTest::newRow("percent") << int(NumberColumns::Percent) << false << QList<int>{7, 5, 6, 1, 3, 4, 2};
        QTest::newRow("expected, all equal") << int(NumberColumns::Expected) << true << QList<int>{1, 2, 3, 4, 5, 6, 7};
        // Never drawn: the oldest last draw, the longest "since".
        QTest::newRow("last drawn") << int(NumberColumns::LastDrawn) << false << QList<int>{7, 6, 1, 5, 2, 3, 4};
        // Never drawn counts as longer than any number of draws, so 7 comes last here and first in
        // the row below. Sorting by the last date ascending gives the same order as "since"
        // descending.
        QTest::newRow("since") << int(NumberColumns::Since) << false << QList<int>{2, 3, 4, 1, 5, 6, 7};
        QTest::newRow("since, down") << int(NumberColumns::Since) << true << QList<int>{7, 6, 1, 5, 2, 3, 4};
        // The longest gaps are 4 for 7, then 2 for 3, 5 and 6, then 1 for 1 and 4, and 0 for 2,
        // which was in every draw.
        QTest::newRow("longest gap, down") << int(NumberColumns::LongestGap) << true << QList<int>{7, 3, 5, 6, 1, 4, 2};
        // The averages are 0 for 2, 1 for 1 and 4, and 2 for 3. The numbers without an average, 5,
        // 6 and 7, go to the end and not before the 0.
        QTest::newRow("average gap") << int(NumberColumns::AverageGap) << false << QList<int>{2, 1, 4, 3, 5, 6, 7};
    }
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QList<int>, order);
        QList<NumberStat> stats = NumberStats(FourDraws(), 4);
        // From another order first: ties fall back on the number, not on the order before.
        SortNumberStats(stats, NumberColumns::Number, true);
        SortNumberStats(stats, column, descending);
        QCOMPARE(Order(stats), order);
    }

    // The three newest draws: 2 4 6, 1 2 5, 3 4 2.
    void pairs()
    {
        const PairTable table = PairStats(FourDraws(), 3);
        QStringList top;
        for (const PairStat& p : table.top)
            top << QStringLiteral("%1-%2:%3").arg(p.first).arg(p.second).arg(p.together);
        // A pair is named with its lower number first, whatever the order in the draw: the last
        // draw is stored as 3 4 2 and still adds to 2-3 and 2-4. Higher counts come first, then
        // number order.
        QCOMPARE(top, (QStringList{"2-4:2", "1-2:1", "1-5:1", "2-3:1", "2-5:1", "2-6:1", "3-4:1", "4-6:1"}));
        QCOMPARE(table.pairs, 21);
        // Eight different pairs were drawn, so 21 - 8 = 13 were not.
        QCOMPARE(table.never, 13);
        // Each draw of 3 holds 3 pairs, so three draws hold 9, spread over 21 possible pairs: 9 /
        // 21 = 0.43.
        QCOMPARE(ExpectedPairText(table), QString("Expected count of a pair: 0.43"));
        QCOMPARE(NeverPairsText(table), QString("Pairs never drawn together: 13 of 21"));
    }

    void topPairsStopAtThirty()
    {
        const ProgramState state = DrawBuilder(10, 60).draws(
            3, Week, [](int r) { return QList<int>{r, 11, 12, 13, 14, 15, 16, 17, 18, 19}; });
        const PairTable table = PairStats(state, 3);
        QCOMPARE(table.top.size(), TopPairs);
        // The 36 pairs of 11..19 come together three times, in number order.
        QCOMPARE(table.top.first().first, 11);
        QCOMPARE(table.top.first().second, 12);
        QCOMPARE(table.top.last().together, 3);
    }

    // Pairs tied with the last one shown are not cut off unsaid.
    void tiesAtTheCut_data()
    {
        QTest::addColumn<QList<QList<int>>>("draws");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("more");
        const QList<int> a{1, 2, 3, 4, 5, 6};
        const QList<int> b{7, 8, 9, 10, 11, 12};
        const QList<int> c{13, 14, 15, 16, 17, 18};
        const QList<int> d{19, 20, 21, 22, 23, 24};
        QTest::newRow("fewer than thirty") << QList<QList<int>>{a} << 15 << "";
        // 30 pairs twice, 15 once: the cut falls between them.
        QTest::newRow("cut between counts") << QList<QList<int>>{a, a, b, b, c} << 30 << "";
        QTest::newRow("45 tied") << QList<QList<int>>{a, a, b, b, c, d, d} << 30 << "and 15 more with 2";
        QTest::newRow("all tied at one") << QList<QList<int>>{a, b, c} << 30 << "and 15 more with 1";
    }
    void tiesAtTheCut()
    {
        QFETCH(QList<QList<int>>, draws);
        QFETCH(int, shown);
        QFETCH(QString, more);
        DrawBuilder built(6, 49);
        for (int r = 0; r < draws.size(); ++r)
            built.draw(Week(r + 1), draws[r]);
        const ProgramState state = built;
        const PairTable table = PairStats(state, int(draws.size()));
        QCOMPARE(table.top.size(), shown);
        QCOMPARE(MorePairsText(table), more);
    }

    void patterns_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("odd");
        QTest::addColumn<QStringList>("low");
        QTest::addColumn<QStringList>("sums");
        // The low numbers are 1 to 3, so the draws hold 3, 1, 2 and 2 of them. Their sums are 6,
        // 12, 8 and 9, which puts three in 0-9 and one in 10-19.
        QTest::newRow("all draws") << 4 << QStringList{"0=1", "1=1", "2=2", "3=0"}
                                   << QStringList{"0=0", "1=1", "2=2", "3=1"} << QStringList{"0-9=3", "10-19=1"};
        // The newest draw, 3 4 2, has one odd number, two low ones and the sum 9. The odd and low
        // tables keep their empty rows, while the sums list no range beyond the one that was
        // reached.
        QTest::newRow("the newest") << 1 << QStringList{"0=0", "1=1", "2=0", "3=0"}
                                    << QStringList{"0=0", "1=0", "2=1", "3=0"} << QStringList{"0-9=1"};
    }
    void patterns()
    {
        QFETCH(int, window);
        QFETCH(QStringList, odd);
        QFETCH(QStringList, low);
        QFETCH(QStringList, sums);
        const PatternTables tables = PatternStats(FourDraws(), window);
        QCOMPARE(tables.lowTop, 3);
        QCOMPARE(PatternTexts(tables.odd), odd);
        QCOMPARE(PatternTexts(tables.low), low);
        QCOMPARE(PatternTexts(tables.sums), sums);
    }

    void noDraws()
    {
        const ProgramState state = DrawBuilder(6, 49);
        // A window larger than the number of draws is cut to it, here from 5 to 0.
        QCOMPARE(CountedWindow(state, 5), 0);
        // Every number keeps its row without any draws, and its longest gap is 0, as there are no
        // draws to miss.
        QCOMPARE(NumberStats(state, 5).size(), 49);
        QCOMPARE(NumberStats(state, 5).first().longestGap, 0);
        // With nothing drawn, all 49 * 48 / 2 = 1176 pairs are left over.
        QCOMPARE(PairStats(state, 5).never, 1176);
        QVERIFY(PatternStats(state, 5).sums.isEmpty());
        // A share of no draws is given as 0.0; the division by zero must not reach the text.
        QCOMPARE(PercentText(0, 0), QString("0.0"));
    }

    void odds_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("matches");
        QTest::addColumn<quint64>("sets");
        QTest::addColumn<QString>("oneIn");
        QTest::addColumn<QString>("probability");
        QTest::newRow("6/49, 6") << 6 << 49 << 6 << quint64(1) << "13,983,816"
                                 << "0.00000007151";
        QTest::newRow("6/49, 5") << 6 << 49 << 5 << quint64(258) << "54,200.84"
                                 << "0.00001845";
        QTest::newRow("6/49, 3") << 6 << 49 << 3 << quint64(246820) << "56.66"
                                 << "0.01765";
        QTest::newRow("6/49, 1") << 6 << 49 << 1 << quint64(5775588) << "2.42"
                                 << "0.413";
        QTest::newRow("10/60, 10") << 10 << 60 << 10 << quint64(1) << "75,394,027,566"
                                   << "0.00000000001326";
        QTest::newRow("10/60, 1") << 10 << 60 << 1 << quint64(25054337000ULL) << "3.01"
                                  << "0.3323";
        QTest::newRow("1/1") << 1 << 1 << 1 << quint64(1) << "1"
                             << "1";
        // Five of 8 must share at least two numbers with the draw.
        QTest::newRow("5/8, 1") << 5 << 8 << 1 << quint64(0) << "none"
                                << "0";
    }
    void odds()
    {
        QFETCH(int, picks);
        QFETCH(int, highest);
        QFETCH(int, matches);
        QFETCH(quint64, sets);
        QFETCH(QString, oneIn);
        QFETCH(QString, probability);
        const QList<MatchOdds> table = OddsTable(picks, highest);
        QCOMPARE(table.size(), picks);
        QCOMPARE(table.first().matches, picks);
        const MatchOdds row = table[picks - matches];
        QCOMPARE(row.matches, matches);
        QCOMPARE(row.sets, sets);
        QCOMPARE(row.total, Choose(highest, picks));
        QCOMPARE(OneInText(row), oneIn);
        QCOMPARE(ProbabilityText(row), probability);
    }

    void exactCounts()
    {
        QCOMPARE(Choose(49, 6), 13983816ULL);
        QCOMPARE(Choose(60, 10), 75394027566ULL);
        // The result fits in 64 bits, but the product 60 * 59 * ... * 31 is far too large for
        // them, so the division cannot be left to the end.
        QCOMPARE(Choose(60, 30), 118264581564861424ULL);
        QCOMPARE(Choose(1, 1), 1ULL);
        // More numbers than there are can be chosen in no way. The count for 5 of 8 relies on this
        // 0, both for one match and for none.
        QCOMPARE(Choose(5, 6), 0ULL);
        // Every set matches some number of the drawn ones.
        for (const auto& [picks, highest] : {std::pair{6, 49}, {10, 60}, {5, 8}, {1, 1}}) {
            // OddsTable has no row for zero matches, so that count starts the sum. For 5 of 8 and
            // 1 of 1 it is 0, because too few numbers are left to make a set that misses them all.
            std::uint64_t all = Choose(highest - picks, picks);  // no match at all
            for (const MatchOdds& row : OddsTable(picks, highest))
                all += row.sets;
            QCOMPARE(all, Choose(highest, picks));
        }
        QCOMPARE(OneInText(AtLeastOdds(6, 49, 3)), QString("53.66"));
        // The sets with 3, 4, 5 and 6 matches together: 246,820 + 13,545 + 258 + 1 = 260,624.
        QCOMPARE(AtLeastOdds(6, 49, 3).sets, 260624ULL);
        QCOMPARE(AtLeastText(DrawBuilder(6, 49), 3), QString("1 in 53.66  (260,624 of 13,983,816 sets)"));
        QCOMPARE(IndependenceLine(6),
                 QString("Every set of 6 numbers is equally likely in every draw, whatever was drawn before."));
    }

    void boxRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("in range") << "3" << 3 << "";
        QTest::newRow("the highest") << "4" << 4 << "";
        QTest::newRow("past it") << "5" << 2 << " Must be from 1 to 4";
        QTest::newRow("zero") << "0" << 2 << " Must be from 1 to 4";
        QTest::newRow("emptied") << "" << 2 << " Must be from 1 to 4";
    }
    void boxRange()
    {
        QFETCH(QString, typed);
        QFETCH(int, kept);
        QFETCH(QString, message);
        ScriptedServices services;
        // The 2 is the value the box held before and the 4 is the top of its range. A refused
        // entry returns the 2; it is not moved to the nearest end, so 5 does not become 4.
        QCOMPARE(LeaveRangeBox(typed, 2, 4, services), kept);
        if (message.isEmpty()) {
            QVERIFY(services.messages.isEmpty());
        } else {
            QCOMPARE(services.messages.size(), 1);
            QCOMPARE(services.lastMessage().text, message);
            QCOMPARE(services.lastMessage().title, QString("Help"));
            QCOMPARE(services.lastMessage().style, MsgStyle::OkOnly);
        }
    }

    // Each part starts on a page of its own; a part that runs on repeats its heading and
    // its table's headings, and never leaves one row of a table alone on a page.
    void printedPages_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("partPages");  // Numbers, Pairs, Patterns, Odds
        QTest::addColumn<int>("sums");              // rows of the Sum table
        // 49 numbers and their headings are one line too many for the page.
        QTest::newRow("6/49, 56 lines") << 6 << 49 << 56 << QList<int>{2, 1, 1, 1} << 26;
        QTest::newRow("6/49, 66 lines") << 6 << 49 << 66 << QList<int>{1, 1, 1, 1} << 26;
        // Sums of 55 to 545 in 50 rows run on under the odd and low tables.
        QTest::newRow("10/60, 56 lines") << 10 << 60 << 56 << QList<int>{2, 1, 2, 1} << 50;
        QTest::newRow("10/60, 30 lines") << 10 << 60 << 30 << QList<int>{3, 2, 4, 1} << 50;
    }
    void printedPages()
    {
        QFETCH(int, picks);
        QFETCH(int, highest);
        QFETCH(int, lines);
        QFETCH(QList<int>, partPages);
        QFETCH(int, sums);
        // Draw r holds r, r + 1, ... : each sum 10 apart from the next.
        const ProgramState state = DrawBuilder(picks, highest).draws(50, Week, [picks, highest](int r) {
            QList<int> numbers;
            for (int k = 0; k < picks; ++k)
                numbers << (r - 1 + k) % highest + 1;
            return numbers;
        });
        ScriptedServices services;
        services.printerLines = lines;
        services.answers.enqueue(MsgAnswer::Yes);
        PrintStatistics(state, {.window = 50}, services);
        QCOMPARE(services.printedJobs.size(), 1);
        const QList<QStringList> pages = services.printedJobs.first().pages;

        const QStringList parts{"Numbers", "Pairs", "Patterns", "Odds"};
        QList<int> printed(4, 0);
        QMap<QString, int> rows;
        for (const QStringList& page : pages) {
            QVERIFY(page.size() <= lines);
            QVERIFY(page.value(1).startsWith("    Statistics of "));
            const int part = int(parts.indexOf(page.value(4).trimmed().section(u' ', 0, 0)));
            QVERIFY2(part >= 0, qPrintable(page.value(4)));
            ++printed[part];
            bool headedAtTop = false;
            const QList<Run> runs = PageRuns(page, headedAtTop);
            QVERIFY2(headedAtTop, qPrintable(page.value(6)));
            for (const Run& run : runs) {
                QVERIFY2(run.table != "unheaded", qPrintable(page.join(u'\n')));
                QVERIFY2(run.rows >= 2, qPrintable(run.table + QStringLiteral(" alone: ") + page.join(u'\n')));
                rows[run.table] += run.rows;
            }
        }
        QCOMPARE(printed, partPages);
        QCOMPARE(rows.value("Number"), highest);
        QCOMPARE(rows.value("Pair"), TopPairs);
        QCOMPARE(rows.value("Sum"), sums);
        QCOMPARE(rows.value("Matches"), picks);
    }

    // With no draws there is nothing to print: the message every command that needs
    // draws gives, and no question and no printout.
    void printoutNeedsDraws()
    {
        ScriptedServices services;
        services.answers.enqueue(MsgAnswer::Yes);
        PrintStatistics(DrawBuilder(6, 49), {}, services);
        QVERIFY(services.printedJobs.isEmpty());
        ScriptedServices said;
        ShowNoRecordsMessage(said);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.lastMessage().text, said.lastMessage().text);
        QCOMPARE(services.lastMessage().title, said.lastMessage().title);
        QCOMPARE(services.lastMessage().style, said.lastMessage().style);
    }

    // A number only drawn before the counted draws: the printed row says so in full, in
    // the room of its empty last date and its "since".
    void printedNotInTheWindow_data()
    {
        QTest::addColumn<int>("draws");  // 1 in the first, 7 in none
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("row");
        QTest::newRow("one draw") << 2 << 1
                                  << "         1      0         0.0      0.43   not in the last 1        1         ";
        QTest::newRow("never") << 2 << 1
                               << "         7      0         0.0      0.43               never        1         ";
        // As long as the room: a space still parts it from the expected count.
        QTest::newRow("1,000 draws")
            << 1001 << 1000 << "         1      0         0.0    428.57 not in the last 1000     1000         ";
    }
    void printedNotInTheWindow()
    {
        QFETCH(int, draws);
        QFETCH(int, window);
        QFETCH(QString, row);
        const ProgramState state = DrawBuilder(3, 7).draws(draws, Week, [](int r) {
            return r == 1 ? QList<int>{1, 5, 6} : QList<int>{2, 3, 4};
        });
        ScriptedServices services;
        services.answers.enqueue(MsgAnswer::Yes);
        PrintStatistics(state, {.window = window}, services);
        const QStringList numbers = services.printedJobs.value(0).pages.value(0);
        QVERIFY2(numbers.contains(row), qPrintable(numbers.join(u'\n')));
        QVERIFY(row.size() <= 80);
    }

    // The Odds page of every game of the catalogue, prize by prize, against the products
    // worked out by hand.
    void catalogueOdds_data()
    {
        QTest::addColumn<int>("game");
        const QList<GameOdds> games = CatalogueOdds();
        for (int g = 0; g < games.size(); ++g)
            QTest::newRow(games[g].label) << g;
    }
    void catalogueOdds()
    {
        QFETCH(int, game);
        const GameOdds odds = CatalogueOdds().at(game);
        const QList<LotteryEntry> catalogue = LotteryCatalogue();
        const auto entry = std::find_if(catalogue.begin(), catalogue.end(), [&](const LotteryEntry& e) {
            return e.name == QLatin1String(odds.name) && e.shape == odds.shape;
        });
        QVERIFY2(entry != catalogue.end(), odds.label);
        const ProgramState state = GameDatabase(entry->shape, entry->tiers, entry->name);
        QVERIFY(OddsByTiers(state));
        const QList<TierOddsRow> rows = TierOddsRows(state);
        QCOMPARE(rows.size(), odds.tiers.size());
        for (int t = 0; t < rows.size(); ++t) {
            const TierExpected& expected = odds.tiers[t];
            QCOMPARE(rows[t].odds.total, odds.total);
            QCOMPARE(rows[t].odds.ways, expected.ways);
            const QStringList texts = TierRowTexts(entry->shape, rows[t]);
            QCOMPARE(texts.value(0), QString(expected.matches));
            QCOMPARE(texts.value(1), Grouped(expected.ways));
            QCOMPARE(texts.value(2), QString(expected.oneIn));
        }
        const TierOdds any = AnyPrizeOdds(state);
        QCOMPARE(any.ways, odds.anyWays);
        QCOMPARE(AnyPrizeText(state),
                 QStringLiteral("Any prize:  %1  (%2 of %3 tickets)")
                     .arg(QLatin1String(odds.anyOneIn), Grouped(odds.anyWays), Grouped(odds.total)));
        // The listing has the same rows and the odds of any prize last.
        const OddsTexts listed = OddsTableTexts(state);
        QCOMPARE(listed.headings, TierHeadings());
        QCOMPARE(listed.rows.size(), rows.size() + 1);
        QCOMPARE(listed.rows.last().value(0), QString("Any prize"));
        QCOMPARE(listed.rows.last().value(3), QString(odds.anyOneIn));
    }

    // Every game of the catalogue that pays prizes is in the table above.
    void everyGameIsWorkedOut()
    {
        const QList<GameOdds> games = CatalogueOdds();
        int withTiers = 0;
        for (const LotteryEntry& entry : LotteryCatalogue()) {
            if (entry.tiers.isEmpty())
                continue;
            ++withTiers;
            const bool worked = std::any_of(games.begin(), games.end(), [&](const GameOdds& g) {
                return entry.name == QLatin1String(g.name) && entry.shape == g.shape;
            });
            QVERIFY2(worked, qPrintable(entry.name));
        }
        QCOMPARE(int(games.size()), withTiers);
    }

    // A classic database keeps its page by matches; one with its game's prizes kept, or
    // beyond the classic shape, goes by the prizes.
    void oddsByTiers_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<bool>("keptTiers");
        QTest::addColumn<bool>("byTiers");
        QTest::addColumn<QStringList>("first");  // the first row of the listing
        QTest::addColumn<int>("rows");
        QTest::newRow("classic 6/49") << SingleDrumShape(6, 49) << false << false
                                      << QStringList{"6", "1", "13,983,816", "0.00000007151"} << 6;
        QTest::newRow("6/49 with prizes") << SingleDrumShape(6, 49) << true << true
                                          << QStringList{"6", "1", "1 in 13,983,816", "1 in 13,983,816.00"} << 5;
        // The prizes the shape implies: 6 down to 3 of 6.
        QTest::newRow("6/90") << SingleDrumShape(6, 90) << false << true
                              << QStringList{"6", "1", "1 in 622,614,630", "1 in 622,614,630.00"} << 5;
        // C(5, 5) C(64, 0) x C(1, 1) C(25, 0) = 1 of C(69, 5) x 26.
        QTest::newRow("5/69 + 1/26") << TwoDrumShape(5, 69, 1, 1, 26) << false << true
                                     << QStringList{"5 + 1", "1", "1 in 292,201,338", "1 in 292,201,338.00"} << 7;
    }
    void oddsByTiers()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(bool, keptTiers);
        QFETCH(bool, byTiers);
        QFETCH(QStringList, first);
        QFETCH(int, rows);
        const QList<PrizeTier> tiers{{6, 0, false}, {5, 0, false}, {4, 0, false}, {3, 0, false}};
        const ProgramState state = GameDatabase(shape, keptTiers ? tiers : QList<PrizeTier>{}, QString());
        QCOMPARE(OddsByTiers(state), byTiers);
        const OddsTexts listed = OddsTableTexts(state);
        QCOMPARE(listed.rows.value(0), first);
        QCOMPARE(listed.rows.size(), rows);
    }

    // Past 60 each number of 1..90 is counted as the Database screen counts it; past the
    // highest, nothing.
    void numbersUpTo90()
    {
        ProgramState state = DrawBuilder(6, 90)
                                 .lottery(SingleDrumShape(6, 90))
                                 .draw(Week(1), {85, 86, 87, 88, 89, 90})
                                 .draw(Week(2), {1, 2, 3, 88, 89, 90})
                                 .draw(Week(3), {61, 62, 90, 91, 0, 5});
        CountNumbers(state);
        const QList<NumberStat> stats = NumberStats(state, 3);
        QCOMPARE(stats.size(), 90);
        for (const NumberStat& s : stats)
            QCOMPARE(s.drawn, state.NumberCounts[1][s.number]);
        // 90 in every draw, 85 in the first only, 61 in the newest.
        QCOMPARE(FiguresOf(stats, {61, 85, 88, 90}),
                 (Figures{{61, 1, 0, 2, -1}, {85, 1, 2, 2, -1}, {88, 2, 1, 1, 0.0}, {90, 3, 0, 0, 0.0}}));
        // 3 draws x 6 / 90.
        QCOMPARE(NumberRowTexts(stats.last(), 3, ExpectedText(state, 3)),
                 (QStringList{"90", "3", "100.0", "0.20", "1/15/2024", "0", "0", "0.0"}));
        QList<NumberStat> sorted = stats;
        SortNumberStats(sorted, NumberColumns::Drawn, true);
        QCOMPARE(sorted.first().number, 90);
        const PatternTables patterns = PatternStats(state, 3);
        QCOMPARE(patterns.lowTop, 45);
        // 85 + ... + 90 = 525; 1 + 2 + 3 + 88 + 89 + 90 = 273; 61 + 62 + 90 + 5 = 218.
        QCOMPARE(PatternTexts(patterns.sums).first(), QString("210-219=1"));
        QCOMPARE(PatternTexts(patterns.sums).last(), QString("520-529=1"));
        QCOMPARE(PatternTexts(patterns.low), (QStringList{"0=1", "1=1", "2=0", "3=1", "4=0", "5=0", "6=0"}));
    }

    // The pairs of 1..90: 85..90 twice and 88, 89, 90 once more.
    void pairsAt90()
    {
        const ProgramState state = DrawBuilder(6, 90)
                                       .lottery(SingleDrumShape(6, 90))
                                       .draw(Week(1), {85, 86, 87, 88, 89, 90})
                                       .draw(Week(2), {1, 2, 3, 88, 89, 90})
                                       .draw(Week(3), {90, 89, 88, 87, 86, 85});
        const PairTable table = PairStats(state, 3);
        QStringList top;
        for (const PairStat& p : table.top.mid(0, 4))
            top << QStringLiteral("%1-%2:%3").arg(p.first).arg(p.second).arg(p.together);
        QCOMPARE(top, (QStringList{"88-89:3", "88-90:3", "89-90:3", "85-86:2"}));
        // 90 x 89 / 2 pairs; 15 + 15 - 3 drawn.
        QCOMPARE(table.pairs, 4005);
        QCOMPARE(table.never, 3978);
        // 3 x 6 x 5 / (90 x 89) = 0.0112.
        QCOMPARE(ExpectedPairText(table), QString("Expected count of a pair: 0.01"));
        QCOMPARE(NeverPairsText(table), QString("Pairs never drawn together: 3978 of 4005"));
    }

    // The second pool's table, from its own columns: a pool of 1..26, one of 0..9 whose 0
    // is a number, two of 1..12 per draw, and bonus balls of the main drum. A number
    // outside the pool counts nowhere, one repeated in a draw once.
    void secondPool_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<QList<int>>>("seconds");  // per draw, the newest last
        QTest::addColumn<QList<int>>("pool");            // first and last number, count
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("name");
        QTest::newRow("1..26") << TwoDrumShape(5, 69, 1, 1, 26) << QList<QList<int>>{{26}, {1}, {26}, {27}, {0}}
                               << QList<int>{1, 26, 26} << QList<int>{1, 2, 26}
                               << Figures{{1, 1, 3, 3, -1}, {2, 0, -1, 5, -1}, {26, 2, 2, 2, 1.0}} << "0.19"
                               << "Second pool";
        QTest::newRow("0..9") << TwoDrumShape(6, 49, 1, 0, 9) << QList<QList<int>>{{0}, {9}, {0}, {10}}
                              << QList<int>{0, 9, 10} << QList<int>{0, 9}
                              << Figures{{0, 2, 1, 1, 1.0}, {9, 1, 2, 2, -1}} << "0.40"
                              << "Second pool";
        QTest::newRow("2 of 1..12") << TwoDrumShape(5, 50, 2, 1, 12) << QList<QList<int>>{{3, 12}, {12, 12}, {1, 3}}
                                    << QList<int>{1, 12, 12} << QList<int>{1, 3, 12}
                                    << Figures{{1, 1, 0, 2, -1}, {3, 2, 0, 1, 1.0}, {12, 2, 1, 1, 0.0}} << "0.50"
                                    << "Second pool";
        // 3 draws x 1 bonus / 49 numbers.
        QTest::newRow("bonus of 1..49") << BonusShape(6, 49, 1) << QList<QList<int>>{{49}, {7}, {49}}
                                        << QList<int>{1, 49, 49} << QList<int>{7, 49}
                                        << Figures{{7, 1, 1, 1, -1}, {49, 2, 0, 1, 1.0}} << "0.06"
                                        << "Bonus numbers";
    }
    void secondPool()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<QList<int>>, seconds);
        QFETCH(QList<int>, pool);
        QFETCH(QList<int>, numbers);
        QFETCH(Figures, figures);
        QFETCH(QString, expected);
        QFETCH(QString, name);
        DrawBuilder built = DrawBuilder(shape.mainCount, shape.mainHighest).lottery(shape);
        for (int r = 0; r < seconds.size(); ++r)
            built.draw(Week(r + 1), {10, 11, 20, 21, 30, 31}, seconds[r]);
        ProgramState state = built;
        CountNumbers(state);
        const int window = int(seconds.size());
        QVERIFY(HasSecondPool(state));
        const QList<NumberStat> stats = SecondNumberStats(state, window);
        QCOMPARE(stats.size(), pool[2]);
        QCOMPARE(stats.first().number, pool[0]);
        QCOMPARE(stats.last().number, pool[1]);
        // As the Database screen counts them, but for a number twice in one draw.
        for (const NumberStat& s : stats) {
            const auto twice = std::count_if(seconds.begin(), seconds.end(),
                                             [&](const QList<int>& d) { return d.count(s.number) > 1; });
            QCOMPARE(s.drawn + int(twice), state.SecondCounts[1][s.number]);
        }
        QCOMPARE(FiguresOf(stats, numbers), figures);
        QCOMPARE(SecondExpectedText(state, window), expected);
        QCOMPARE(NumberRowTexts(stats.first(), window, expected).value(0), QString::number(pool[0]));
        QCOMPARE(SecondPoolName(state), name);
        // The main numbers' table knows nothing of the second pool.
        QCOMPARE(NumberStats(state, window).size(), shape.mainHighest);
        QCOMPARE(NumberStats(state, window)[9].drawn, window);
    }

    void noSecondPool()
    {
        const ProgramState state = FourDraws();
        QVERIFY(!HasSecondPool(state));
        QVERIFY(SecondNumberStats(state, 4).isEmpty());
        QVERIFY(!OddsByTiers(state));
        QCOMPARE(StatisticsParts(state, {.window = 4}, QStringLiteral("1/1/2025")).size(), 4);
    }

    void secondPoolLines()
    {
        QCOMPARE(SecondPoolLine(PowerballDraws({})),
                 QString("1 number of 1 to 26 in each draw, from a drum of its own"));
        QCOMPARE(SecondPoolLine(DrawBuilder(5, 50).lottery(TwoDrumShape(5, 50, 2, 1, 12))),
                 QString("2 numbers of 1 to 12 in each draw, from a drum of its own"));
        QCOMPARE(SecondPoolLine(DrawBuilder(7, 47).lottery(BonusShape(7, 47, 3))),
                 QString("3 bonus numbers drawn after the main numbers from the same drum of 1 to 47"));
        QCOMPARE(OddsShapeText(PowerballDraws({})),
                 QString("One ticket of 5 of 1 to 69 and 1 of 1 to 26 against one draw"));
        QCOMPARE(OddsShapeText(DrawBuilder(6, 49).lottery(BonusShape(6, 49, 1))),
                 QString("One set of 6 of 1 to 49 against one draw of 6 and 1 bonus number"));
        QCOMPARE(TicketIndependenceLine(PowerballDraws({})),
                 QString("Every set of 5 + 1 numbers is equally likely in every draw, whatever was drawn before."));
    }

    // A Powerball database prints the second pool's numbers after the main ones, in the
    // order the screen shows them, and the odds of each prize.
    void printedShapes()
    {
        const QList<LotteryEntry> catalogue = LotteryCatalogue();
        const LotteryEntry& powerball = catalogue.at(1);
        QCOMPARE(powerball.shape, TwoDrumShape(5, 69, 1, 1, 26));
        ProgramState state = DrawBuilder(5, 69)
                                 .title(QStringLiteral("Power"))
                                 .lottery(powerball.shape, powerball.tiers, powerball.name)
                                 .draw(Week(1), {1, 2, 3, 4, 69}, {26})
                                 .draw(Week(2), {61, 62, 3, 4, 5}, {1})
                                 .draw(Week(3), {1, 2, 3, 68, 69}, {26});
        ScriptedServices services;
        services.printerLines = 66;
        services.answers.enqueue(MsgAnswer::Yes);
        PrintStatistics(state, {.window = 3, .secondSortColumn = NumberColumns::Drawn, .secondDescending = true},
                        services);
        QCOMPARE(services.printedJobs.size(), 1);
        const QList<QStringList> pages = services.printedJobs.first().pages;
        QStringList parts;
        for (const QStringList& page : pages)
            parts << page.value(4).trimmed().section(QStringLiteral(" - "), 0, 0);
        // 69 numbers and their headings take two pages.
        QCOMPARE(parts, (QStringList{"Numbers", "Numbers", "Second pool", "Pairs", "Patterns", "Odds"}));
        QVERIFY(pages[1].contains("        69      2        66.7      0.22   1/15/2024       0        1      1.0"));
        const QStringList& second = pages[2];
        QCOMPARE(second.value(4), QString("    Second pool - counted: the last 3 of 3 draws"));
        // Most drawn first: 26 twice, 1 once, then the rest in number order; 3 x 1 / 26.
        QCOMPARE(second.value(8),
                 QString("        26      2        66.7      0.12   1/15/2024       0        1      1.0"));
        QCOMPARE(second.value(9),
                 QString("         1      1        33.3      0.12    1/8/2024       1        1         "));
        QCOMPARE(second.value(10),
                 QString("         2      0         0.0      0.12               never        3         "));
        QCOMPARE(second.size(), 8 + 26 + 2);
        QCOMPARE(second.last(), QString("    1 number of 1 to 26 in each draw, from a drum of its own"));

        const QStringList& odds = pages.last();
        const QStringList expected{"    Odds - one ticket of 5 of 1 to 69 and 1 of 1 to 26 against one draw",
                                   "",
                                   "      Matches  Winning tickets              Odds         Odds to 0.01",
                                   "        5 + 1                1  1 in 292,201,338  1 in 292,201,338.00",
                                   "        5 + 0               25   1 in 11,688,054   1 in 11,688,053.52",
                                   "        4 + 1              320      1 in 913,129      1 in 913,129.18",
                                   "        4 + 0            8,000       1 in 36,525       1 in 36,525.17",
                                   "        3 + 1           20,160       1 in 14,494       1 in 14,494.11",
                                   "        3 + 0          504,000          1 in 580          1 in 579.76",
                                   "        2 + 1          416,640          1 in 701          1 in 701.33",
                                   "        1 + 1        3,176,880           1 in 92           1 in 91.98",
                                   "        0 + 1        7,624,512           1 in 38           1 in 38.32",
                                   "",
                                   "    Any prize:  1 in 24.87  (11,750,538 of 292,201,338 tickets)",
                                   "",
                                   "    Every set of 5 + 1 numbers is equally likely in every draw,",
                                   "    whatever was drawn before."};
        QCOMPARE(odds.mid(4), expected);
        for (const QStringList& page : pages)
            for (const QString& line : page)
                QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // The most tickets a shape can have: the odds to the hundredth alone say how long
    // they are, and the odds of any prize break before their figures.
    void printedWidestOdds()
    {
        const ProgramState state = DrawBuilder(10, 90)
                                       .lottery(TwoDrumShape(10, 90, 2, 0, 90))
                                       .draw(Week(1), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 90});
        const QList<QStringList> pages = StatisticsPages(state, {.window = 1}, QStringLiteral("1/1/2025"), 66);
        const QStringList& odds = pages.last();
        // C(90, 10) C(91, 2) tickets, one of them the jackpot's.
        QCOMPARE(odds.value(6), QString("  Matches     Winning tickets                    Odds to 0.01"));
        QCOMPARE(odds.value(7), QString("   10 + 2                   1  1 in 23,426,043,248,392,785.00"));
        QVERIFY(odds.contains("Any prize:  1 in 893.82"));
        QVERIFY(odds.contains("  (26,208,892,845,135 of 23,426,043,248,392,785 tickets)"));
        // Six counts of main numbers, each with 2, 1 or none of the second drum.
        QCOMPARE(odds.value(7 + 17), QString("    5 + 0  23,723,457,069,312                     1 in 987.46"));
        QCOMPARE(odds.value(7 + 18), QString());
        for (const QStringList& page : pages)
            for (const QString& line : page)
                QVERIFY2(line.size() <= 76, qPrintable(line));
    }

    // Every game of the catalogue, and the widest shapes there are, print within the
    // page's 80 columns.
    void printedGamesFit()
    {
        QList<LotteryEntry> games = LotteryCatalogue();
        games.append({QStringLiteral("Widest bonus"), {}, BonusShape(10, 90, 3), {}, {}, true});
        games.append({QStringLiteral("Widest drums"), {}, TwoDrumShape(10, 90, 2, 0, 90), {}, {}, true});
        for (const LotteryEntry& game : games) {
            const LotteryShape& shape = game.shape;
            QList<int> main;
            for (int n = 1; n <= shape.mainCount; ++n)
                main << shape.mainHighest + 1 - n;
            QList<int> second;
            for (int i = 0; i < shape.secondCount; ++i)
                second << shape.secondHighest - i;
            const ProgramState state = DrawBuilder(shape.mainCount, shape.mainHighest)
                                           .title(QString(Limits::TitleLength, u'W'))
                                           .lottery(shape, game.tiers, game.name)
                                           .draw(Week(1), main, second);
            const QList<QStringList> pages = StatisticsPages(state, {.window = 1}, QStringLiteral("12/31/2026"), 66);
            for (const QStringList& page : pages)
                for (const QString& line : page)
                    QVERIFY2(line.size() <= 76, qPrintable(game.name + QStringLiteral(": ") + line));
        }
    }

    void printout()
    {
        ProgramState state = FourDraws();
        state.DbTitle = QStringLiteral("Small");
        ScriptedServices services;
        services.answers.enqueue(MsgAnswer::No);
        PrintStatistics(state, {.window = 3, .atLeast = 2, .sortColumn = NumberColumns::Drawn, .descending = true},
                        services);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.lastMessage().text, QString("Continue with Printout."));
        QVERIFY(services.printedJobs.isEmpty());

        services.answers.enqueue(MsgAnswer::Yes);
        PrintStatistics(state, {.window = 3, .atLeast = 2, .sortColumn = NumberColumns::Drawn, .descending = true},
                        services);
        QCOMPARE(services.printedJobs.size(), 1);
        const auto& job = services.printedJobs.first();
        QVERIFY(job.ended);
        QCOMPARE(job.pages.size(), 4);
        const QStringList numbers = job.pages[0];
        QCOMPARE(numbers.value(1), QString("    Statistics of Small   12/20/2026"));
        QCOMPARE(numbers.value(4), QString("    Numbers - counted: the last 3 of 4 draws"));
        // Sorted as the screen shows them: 2 first, drawn three times in draws 2..4.
        QCOMPARE(numbers.value(8),
                 QString("         2      3       100.0      1.29   1/22/2024       0        0      0.0"));
        QVERIFY(job.pages[1].contains("         2 - 4         2"));
        QVERIFY(job.pages[1].contains("    Pairs never drawn together: 13 of 21"));
        QVERIFY(job.pages[2].contains("    Sum              Draws  % of draws"));
        const QStringList odds = job.pages[3];
        QVERIFY(odds.contains("    Odds - one set of 3 numbers against one draw of 3 from 7"));
        QVERIFY(odds.contains("           3                   1                    35           0.02857"));
        QVERIFY(odds.contains("    At least 2 matches: 1 in 2.69  (13 of 35 sets)"));
        QVERIFY(odds.contains("    Every set of 3 numbers is equally likely in every draw,"));
        QVERIFY(odds.contains("    whatever was drawn before."));
        // Fixed pitch: every line fits the page's 80 columns.
        for (const QStringList& page : job.pages)
            for (const QString& line : page)
                QVERIFY2(line.size() <= 80, qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
