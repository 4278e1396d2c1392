// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphchart.h"

#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"

namespace {

int BarCount(const ProgramState& state)
{
    return qBound(0, state.HighestNumber, Limits::MaxNumber);
}

}  // namespace

void StartGraphBars(ProgramState& state)
{
    state.RankedNumbers = NumberTable{};
    for (int i = 1; i <= BarCount(state); ++i) {
        state.RankedNumbers[0][i] = i;
        state.RankedNumbers[1][i] = state.NumberCounts[1][i];
    }
}

void ReorderGraphBars(ProgramState& state, bool sorted)
{
    RankNumbers(state, sorted ? RankOrder::ByCount : RankOrder::NumberOrder);
}

QString GraphTitle(const QString& graphView, int records, bool threeD)
{
    return graphView
        + (threeD ? QStringLiteral(" distribution of numbers in ") : QStringLiteral(" distribution of numbers in"))
        + SignedText(records) + QStringLiteral(" Draws");
}

GraphChart ChartOfGraph(const ProgramState& state, const QString& graphView, bool threeD, int colourPrint)
{
    GraphChart chart;
    chart.title = GraphTitle(graphView, state.RecordCount, threeD);
    chart.threeD = threeD;
    chart.colourPrint = colourPrint == 1;
    const int bars = BarCount(state);
    chart.labels.reserve(bars);
    chart.values.reserve(bars);
    for (int i = 1; i <= bars; ++i) {
        chart.labels.append(QString::number(state.RankedNumbers[0][i]));
        chart.values.append(state.RankedNumbers[1][i]);
    }
    return chart;
}
