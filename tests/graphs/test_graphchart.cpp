// SPDX-License-Identifier: GPL-3.0-or-later
// What the Graphs screen hands its chart, worked out from ProgramState alone.
#include "drawbuilder.h"

#include "core/programstate.h"
#include "graphs/graphchart.h"

#include <QTest>

namespace {

// Counts for numbers 1, 2, ... in order; the numbers above get none.
ProgramState WithCounts(int highest, const QList<int>& counts, int records = 250)
{
    // The counts and the record total are given apart and need not agree: with an empty list and
    // the preset 250 records, the title still says 250 Draws while the bars stand at 0.
    return DrawBuilder(6, highest).noDefaults().countsOnly(counts, records);
}

// Both ends are included: Numbers(1, 4) gives "1", "2", "3", "4". A from above to gives an empty
// list.
QStringList Numbers(int from, int to)
{
    QStringList numbers;
    for (int n = from; n <= to; ++n)
        numbers.append(QString::number(n));
    return numbers;
}

}  // namespace

class TestGraphChart : public QObject {
    Q_OBJECT

private slots:
    // The screen opens on every number 1..HighestNumber in number order with its count,
    // whatever RankedNumbers held before.
    void openingBars_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("counts with a never-drawn number")
            << 6 << QList<int>{5, 0, 7, 7, 3, 1} << QList<int>{5, 0, 7, 7, 3, 1};
        // Six counts for four numbers: the 10 and 12 belong to numbers 5 and 6 and must not reach
        // the chart.
        QTest::newRow("counts above the highest number are not shown")
            << 4 << QList<int>{2, 4, 6, 8, 10, 12} << QList<int>{2, 4, 6, 8};
        QTest::newRow("one number") << 1 << QList<int>{9} << QList<int>{9};
        QTest::newRow("no draws: every bar 0") << 5 << QList<int>{} << QList<int>{0, 0, 0, 0, 0};
        // n % 5 runs 1, 2, 3, 4, 0 and over again, so neighbouring bars differ and a list shifted
        // by one place would fail. Numbers 5, 10, ... 60 get 0.
        QList<int> sixty;
        for (int n = 1; n <= 60; ++n)
            sixty.append(n % 5);
        QTest::newRow("sixty numbers") << 60 << sixty << sixty;
    }
    void openingBars()
    {
        QFETCH(int, highest);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, values);
        ProgramState state = WithCounts(highest, counts);
        // Fills both rows, slot 0 and the slots above the highest number included, so that
        // anything StartGraphBars fails to overwrite shows up later as 99.
        for (int i = 0; i <= Limits::MaxNumber; ++i)
            state.RankedNumbers[0][i] = state.RankedNumbers[1][i] = 99;
        state.AppMode = AppModes::None;

        StartGraphBars(state);
        // The last argument is the colour choice as a number: 0 must come out as colourPrint
        // false, while reordered() passes 1 and expects true.
        const GraphChart chart = ChartOfGraph(state, GraphViews::Normal, false, 0);
        QCOMPARE(chart.labels, Numbers(1, highest));
        QCOMPARE(chart.values, values);
        QCOMPARE(chart.title, QStringLiteral("Normal distribution of numbers in 250 Draws"));
        QVERIFY(!chart.threeD);
        QVERIFY(!chart.colourPrint);
        // Made anew: nothing is left of what was there.
        QCOMPARE(state.RankedNumbers[0][0], 0);
        // One sum covers both rows: a 99 left in either of them makes it 99 or 198 instead of 0.
        for (int i = highest + 1; i <= Limits::MaxNumber; ++i)
            QCOMPARE(state.RankedNumbers[0][i] + state.RankedNumbers[1][i], 0);
        QCOMPARE(state.AppMode, AppModes::None);
    }

    // Ranked, the bars fall from left to right and the labels tell which number each is;
    // back in number order they stand 1, 2, 3 ... again.
    void reordered_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("ranked, ties in number order")
            << QList<int>{5, 7, 7, 3} << true << QStringList{"2", "3", "1", "4"} << QList<int>{7, 7, 5, 3};
        QTest::newRow("ranked, never-drawn numbers at the end")
            << QList<int>{0, 4, 0, 9, 1, 0} << true << QStringList{"4", "2", "5", "1", "3", "6"}
            << QList<int>{9, 4, 1, 0, 0, 0};
        QTest::newRow("ranked, no draws: number order")
            << QList<int>{0, 0, 0} << true << QStringList{"1", "2", "3"} << QList<int>{0, 0, 0};
        QTest::newRow("normal again") << QList<int>{0, 4, 0, 9, 1, 0} << false
                                      << QStringList{"1", "2", "3", "4", "5", "6"} << QList<int>{0, 4, 0, 9, 1, 0};
    }
    void reordered()
    {
        QFETCH(QList<int>, counts);
        QFETCH(bool, sorted);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, values);
        ProgramState state = WithCounts(int(counts.size()), counts);
        StartGraphBars(state);
        ReorderGraphBars(state, true);
        if (!sorted)
            ReorderGraphBars(state, false);
        QCOMPARE(state.AppMode, AppModes::None);
        const GraphChart chart = ChartOfGraph(state, sorted ? GraphViews::Sorted : GraphViews::Normal, true, 1);
        QCOMPARE(chart.labels, labels);
        QCOMPARE(chart.values, values);
        QVERIFY(chart.threeD);
        QVERIFY(chart.colourPrint);
    }

    // The title's spacing: one blank more before the count in three dimensions.
    void titles_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<QString>("title");
        QTest::newRow("normal, flat") << GraphViews::Normal << 250 << false
                                      << "Normal distribution of numbers in 250 Draws";
        QTest::newRow("normal, 3-D") << GraphViews::Normal << 250 << true
                                     << "Normal distribution of numbers in  250 Draws";
        QTest::newRow("sorted, flat") << GraphViews::Sorted << 2000 << false
                                      << "Sorted distribution of numbers in 2000 Draws";
        // Two things in one row: the second blank for three dimensions, and the plural "Draws"
        // that stays even for a single draw.
        QTest::newRow("sorted, 3-D") << GraphViews::Sorted << 1 << true << "Sorted distribution of numbers in  1 Draws";
        QTest::newRow("no draws") << GraphViews::Normal << 0 << false << "Normal distribution of numbers in 0 Draws";
    }
    void titles()
    {
        QFETCH(QString, view);
        QFETCH(int, records);
        QFETCH(bool, threeD);
        QFETCH(QString, title);
        // GraphTitle is checked by itself first, then the same title is expected from the finished
        // chart.
        QCOMPARE(GraphTitle(view, records, threeD), title);
        ProgramState state = WithCounts(6, {}, records);
        StartGraphBars(state);
        // The bars are in opening order here even for the sorted rows, so the title must follow
        // the view passed in and not the state of the bars.
        QCOMPARE(ChartOfGraph(state, view, threeD, 0).title, title);
    }
};

// No QApplication is made, so nothing in this test may create a widget.
QTEST_GUILESS_MAIN(TestGraphChart)
#include "test_graphchart.moc"
