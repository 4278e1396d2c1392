// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/drawshape.h"

struct ProgramState;

// The first word of the chart's title, naming the order of the bars.
namespace GraphViews {
inline const QString Normal = QStringLiteral("Normal");
inline const QString Sorted = QStringLiteral("Sorted");
}  // namespace GraphViews

// What the Graphs screen tells its chart: the bars left to right, the title, flat or
// three-dimensional, and whether a printout comes out in colour.
struct GraphChart {
    QString title;
    QStringList labels;
    QList<int> values;
    bool threeD = false;
    bool colourPrint = false;
};

// The bars the screen opens with: RankedNumbers made anew, holding every number
// 1..HighestNumber in number order with its count (without ranking). A classic database
// shows up to 60 numbers, a shaped one up to 90.
void StartGraphBars(ProgramState& state);

// The order switch: RankedNumbers rebuilt by count for the sorted view, in number order
// for the normal one.
void ReorderGraphBars(ProgramState& state, bool sorted);

// "Normal distribution of numbers in 250 Draws"; three-dimensional with a second blank
// before the count.
QString GraphTitle(const QString& graphView, int records, bool threeD);

// The chart of bars 1..HighestNumber from RankedNumbers: each labelled with its number
// and as high as its count.
GraphChart ChartOfGraph(const ProgramState& state, const QString& graphView, bool threeD, int colourPrint);

// Whether the database has a second pool to chart: its own drum's numbers, or the bonus
// numbers drawn from the same drum.
bool HasSecondPoolGraph(const ProgramState& state);
// Bars of the second pool's chart: SecondLowest..SecondHighest; 0 without a second pool.
int SecondPoolBarCount(const ProgramState& state);

// "Normal distribution of second pool in 250 Draws", "... of bonus balls in ..." for
// balls from the same drum; three-dimensional with a second blank before the count.
QString SecondPoolGraphTitle(const QString& graphView, int records, bool threeD, SecondPool pool);

// The second pool's chart from SecondCounts: in number order for the normal view, ranked
// by count (as RankSecondPool ranks it) for the sorted one.
GraphChart ChartOfSecondPool(const ProgramState& state, const QString& graphView, bool threeD, int colourPrint);
