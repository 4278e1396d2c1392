// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphchart.h"

#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"

#include <algorithm>

namespace {

int BarCount(const ProgramState& state)
{
    return qBound(0, state.HighestNumber, IsShapedDatabase(state) ? Limits::TableNumber : Limits::MaxNumber);
}

GraphChart ChartOf(const NumberTable& ranked, int bars, const QString& title, bool threeD, int colourPrint)
{
    GraphChart chart;
    chart.title = title;
    chart.threeD = threeD;
    chart.colourPrint = colourPrint == 1;
    chart.labels.reserve(bars);
    chart.values.reserve(bars);
    for (int i = 1; i <= bars; ++i) {
        chart.labels.append(QString::number(ranked[0][size_t(i)]));
        chart.values.append(ranked[1][size_t(i)]);
    }
    return chart;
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
    return ChartOf(state.RankedNumbers, BarCount(state), GraphTitle(graphView, state.RecordCount, threeD), threeD,
                   colourPrint);
}

bool HasSecondPoolGraph(const ProgramState& state)
{
    return state.SecondCount > 0 && SecondPoolBarCount(state) > 0;
}

int SecondPoolBarCount(const ProgramState& state)
{
    if (state.SecondCount <= 0)
        return 0;
    const int low = qBound(0, state.SecondLowest, 1);
    const int high = qBound(0, state.SecondHighest, Limits::TableNumber);
    return std::max(0, high - low + 1);
}

QString SecondPoolGraphTitle(const QString& graphView, int records, bool threeD, SecondPool pool)
{
    const QString what = pool == SecondPool::SameDrum ? QStringLiteral(" distribution of bonus balls in")
                                                      : QStringLiteral(" distribution of second pool in");
    return graphView + what + (threeD ? QStringLiteral(" ") : QString()) + SignedText(records)
        + QStringLiteral(" Draws");
}

GraphChart ChartOfSecondPool(const ProgramState& state, const QString& graphView, bool threeD, int colourPrint)
{
    const RankOrder order = graphView == GraphViews::Sorted ? RankOrder::ByCount : RankOrder::NumberOrder;
    return ChartOf(RankSecondPool(state, order), SecondPoolBarCount(state),
                   SecondPoolGraphTitle(graphView, state.RecordCount, threeD, state.SecondPoolKind), threeD,
                   colourPrint);
}
