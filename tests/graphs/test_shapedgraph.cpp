// SPDX-License-Identifier: GPL-3.0-or-later
// The Graphs screen's charts for lotteries beyond the classic shape: up to 90 main
// numbers, and the second pool's chart in number order and ranked.
#include "drawbuilder.h"

#include "core/programstate.h"
#include "graphs/graphchart.h"

#include <QTest>

Q_DECLARE_METATYPE(LotteryShape)
Q_DECLARE_METATYPE(SecondPool)

namespace {

QStringList Numbers(int from, int to)
{
    QStringList numbers;
    for (int n = from; n <= to; ++n)
        numbers.append(QString::number(n));
    return numbers;
}

// A shaped database of 300 draws whose counts are given: main number n at main[n - 1],
// second-pool number n at second[n].
ProgramState Shaped(const LotteryShape& shape, const QList<int>& main, const QList<int>& second)
{
    ProgramState state = DrawBuilder(shape.mainCount, shape.mainHighest).noDefaults().lottery(shape);
    state.RecordCount = 300;
    for (int n = 1; n <= main.size(); ++n)
        state.NumberCounts[1][size_t(n)] = main[n - 1];
    for (int n = 0; n < second.size(); ++n)
        state.SecondCounts[1][size_t(n)] = second[n];
    return state;
}

}  // namespace

class TestShapedGraph : public QObject {
    Q_OBJECT

private slots:
    // Every number up to 90 gets its bar, in number order and ranked; a classic database
    // stops at 60 as it always has.
    void mainBarsUpToNinety_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("bars");
        QTest::newRow("6 of 90 with a bonus") << 90 << 1 << 90;
        QTest::newRow("5 of 90 without a second pool") << 90 << 0 << 90;
        QTest::newRow("5 of 69 + 1") << 69 << 1 << 69;
        QTest::newRow("5 of 50 + 2") << 50 << 2 << 50;
    }
    void mainBarsUpToNinety()
    {
        QFETCH(int, highest);
        QFETCH(int, second);
        QFETCH(int, bars);
        QList<int> counts;
        for (int n = 1; n <= highest; ++n)
            counts.append((n * 7) % 31);
        ProgramState state = Shaped({6, highest, second, 1, second ? 12 : 0, SecondPool::OwnDrum}, counts, {});
        StartGraphBars(state);
        GraphChart chart = ChartOfGraph(state, GraphViews::Normal, false, 0);
        QCOMPARE(chart.labels, Numbers(1, bars));
        QCOMPARE(chart.values, counts.mid(0, bars));

        ReorderGraphBars(state, true);
        chart = ChartOfGraph(state, GraphViews::Sorted, true, 1);
        QCOMPARE(chart.labels.size(), bars);
        for (int i = 0; i + 1 < bars; ++i) {
            const int here = chart.values[i], next = chart.values[i + 1];
            QVERIFY(here > next || (here == next && chart.labels[i].toInt() < chart.labels[i + 1].toInt()));
            QCOMPARE(here, counts[chart.labels[i].toInt() - 1]);
        }
    }

    // The second pool's chart counts SecondCounts over SecondLowest..SecondHighest, ranked
    // as RankSecondPool ranks it; its title names the pool.
    void secondPool_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<int>>("counts");  // from number 0
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("rankedLabels");
        QTest::addColumn<QList<int>>("rankedValues");
        QTest::addColumn<QString>("title");
        QTest::newRow("EuroMillions 1 to 12")
            << LotteryShape{5, 50, 2, 1, 12, SecondPool::OwnDrum}
            << QList<int>{99, 50, 48, 61, 50, 47, 52, 49, 50, 45, 51, 48, 49} << Numbers(1, 12)
            << QList<int>{50, 48, 61, 50, 47, 52, 49, 50, 45, 51, 48, 49}
            << QStringList{"3", "6", "10", "1", "4", "8", "7", "12", "2", "11", "5", "9"}
            << QList<int>{61, 52, 51, 50, 50, 50, 49, 49, 48, 48, 47, 45}
            << "Sorted distribution of second pool in  300 Draws";
        QTest::newRow("Superzahl from 0")
            << LotteryShape{6, 49, 1, 0, 9, SecondPool::OwnDrum} << QList<int>{31, 28, 35, 30, 29, 30, 27, 33, 26, 31}
            << Numbers(0, 9) << QList<int>{31, 28, 35, 30, 29, 30, 27, 33, 26, 31}
            << QStringList{"2", "7", "0", "9", "3", "5", "4", "1", "6", "8"}
            << QList<int>{35, 33, 31, 31, 30, 30, 29, 28, 27, 26} << "Sorted distribution of second pool in  300 Draws";
        // Ninety different counts: 37 n mod 91 repeats none.
        QList<int> bonus{0};
        for (int n = 1; n <= 90; ++n)
            bonus.append((n * 37) % 91);
        QStringList rankedBonus;
        QList<int> rankedBonusValues;
        for (int count = 90; count >= 1; --count) {
            const int n = int(bonus.indexOf(count));
            rankedBonus.append(QString::number(n));
            rankedBonusValues.append(count);
        }
        QTest::newRow("SuperEnalotto bonus 1 to 90")
            << LotteryShape{6, 90, 1, 1, 90, SecondPool::SameDrum} << bonus << Numbers(1, 90) << bonus.mid(1)
            << rankedBonus << rankedBonusValues << "Sorted distribution of bonus balls in  300 Draws";
    }
    void secondPool()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, rankedLabels);
        QFETCH(QList<int>, rankedValues);
        QFETCH(QString, title);
        ProgramState state = Shaped(shape, {}, counts);
        QVERIFY(HasSecondPoolGraph(state));
        GraphChart chart = ChartOfSecondPool(state, GraphViews::Normal, false, 0);
        QCOMPARE(chart.labels, labels);
        QCOMPARE(chart.values, values);
        QVERIFY(!chart.threeD);
        chart = ChartOfSecondPool(state, GraphViews::Sorted, true, 1);
        QCOMPARE(chart.labels, rankedLabels);
        QCOMPARE(chart.values, rankedValues);
        QCOMPARE(chart.title, title);
        QVERIFY(chart.threeD);
        QVERIFY(chart.colourPrint);
        // The main numbers' ranking is the main numbers' own.
        QCOMPARE(state.RankedNumbers[0][1], 0);
    }

    void noSecondPool()
    {
        ProgramState state = DrawBuilder(6, 49).noDefaults();
        QVERIFY(!HasSecondPoolGraph(state));
        QCOMPARE(ChartOfSecondPool(state, GraphViews::Normal, false, 0).labels, QStringList());
    }

    void titles_data()
    {
        QTest::addColumn<SecondPool>("pool");
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<QString>("title");
        QTest::newRow("own drum, flat") << SecondPool::OwnDrum << false
                                        << "Normal distribution of second pool in 250 Draws";
        QTest::newRow("own drum, 3-D") << SecondPool::OwnDrum << true
                                       << "Normal distribution of second pool in  250 Draws";
        QTest::newRow("same drum, flat") << SecondPool::SameDrum << false
                                         << "Normal distribution of bonus balls in 250 Draws";
    }
    void titles()
    {
        QFETCH(SecondPool, pool);
        QFETCH(bool, threeD);
        QFETCH(QString, title);
        QCOMPARE(SecondPoolGraphTitle(GraphViews::Normal, 250, threeD, pool), title);
    }
};

QTEST_GUILESS_MAIN(TestShapedGraph)
#include "test_shapedgraph.moc"
