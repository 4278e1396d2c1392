// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics over the last N draws, worked out by hand on small databases: the
// figures of each number and their order, the pairs, the patterns, the exact odds
// against known values, and the printout of the four pages.
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/norecords.h"
#include "core/programstate.h"
#include "editor/distribution.h"
#include "stats/drawstats.h"
#include "stats/odds.h"
#include "stats/statsprintout.h"

#include <QTest>

namespace {

QDate Week(int r)
{
    return QDate(2024, 1, 1).addDays(7 * (r - 1));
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

Figures FiguresOf(const QList<NumberStat>& stats)
{
    Figures figures;
    for (const NumberStat& s : stats)
        figures.append({double(s.number), double(s.drawn), s.since ? double(*s.since) : -1.0, double(s.longestGap),
                        s.averageGap ? *s.averageGap : -1.0});
    return figures;
}

QList<int> Order(const QList<NumberStat>& stats)
{
    QList<int> order;
    for (const NumberStat& s : stats)
        order.append(s.number);
    return order;
}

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

}  // namespace

Q_DECLARE_METATYPE(Figures)
Q_DECLARE_METATYPE(QList<QList<int>>)

class TestStatistics : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("percent") << int(NumberColumns::Percent) << false << QList<int>{7, 5, 6, 1, 3, 4, 2};
        QTest::newRow("expected, all equal") << int(NumberColumns::Expected) << true << QList<int>{1, 2, 3, 4, 5, 6, 7};
        // Never drawn: the oldest last draw, the longest "since".
        QTest::newRow("last drawn") << int(NumberColumns::LastDrawn) << false << QList<int>{7, 6, 1, 5, 2, 3, 4};
        QTest::newRow("since") << int(NumberColumns::Since) << false << QList<int>{2, 3, 4, 1, 5, 6, 7};
        QTest::newRow("since, down") << int(NumberColumns::Since) << true << QList<int>{7, 6, 1, 5, 2, 3, 4};
        QTest::newRow("longest gap, down") << int(NumberColumns::LongestGap) << true << QList<int>{7, 3, 5, 6, 1, 4, 2};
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
        QCOMPARE(top, (QStringList{"2-4:2", "1-2:1", "1-5:1", "2-3:1", "2-5:1", "2-6:1", "3-4:1", "4-6:1"}));
        QCOMPARE(table.pairs, 21);
        QCOMPARE(table.never, 13);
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
        QTest::newRow("all draws") << 4 << QStringList{"0=1", "1=1", "2=2", "3=0"}
                                   << QStringList{"0=0", "1=1", "2=2", "3=1"} << QStringList{"0-9=3", "10-19=1"};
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
        QCOMPARE(CountedWindow(state, 5), 0);
        QCOMPARE(NumberStats(state, 5).size(), 49);
        QCOMPARE(NumberStats(state, 5).first().longestGap, 0);
        QCOMPARE(PairStats(state, 5).never, 1176);
        QVERIFY(PatternStats(state, 5).sums.isEmpty());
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
        QCOMPARE(Choose(60, 30), 118264581564861424ULL);
        QCOMPARE(Choose(1, 1), 1ULL);
        QCOMPARE(Choose(5, 6), 0ULL);
        // Every set matches some number of the drawn ones.
        for (const auto& [picks, highest] : {std::pair{6, 49}, {10, 60}, {5, 8}, {1, 1}}) {
            std::uint64_t all = Choose(highest - picks, picks);  // no match at all
            for (const MatchOdds& row : OddsTable(picks, highest))
                all += row.sets;
            QCOMPARE(all, Choose(highest, picks));
        }
        QCOMPARE(OneInText(AtLeastOdds(6, 49, 3)), QString("53.66"));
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
