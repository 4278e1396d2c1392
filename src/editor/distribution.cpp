// SPDX-License-Identifier: GPL-3.0-or-later
#include "distribution.h"

#include "drawedit.h"

#include "core/commafields.h"
#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"

#include <array>

int CountedNumber(const Cell& cell)
{
    return CountedValue(cell, Limits::MaxNumber);
}

namespace {

// The second pool's counts, apart from the main numbers'.
void CountSecondPool(ProgramState& state)
{
    state.SecondCounts = NumberTable{};
    if (state.SecondCount <= 0)
        return;
    const int records = qBound(0, state.RecordCount, qMax(0, state.DrawTable.rows() - 1));
    for (int r = 1; r <= records; ++r) {
        for (int i = 0; i < state.SecondCount; ++i) {
            const int n = SecondNumberOf(state, r, i);
            if (n >= 0)
                ++state.SecondCounts[1][size_t(n)];
        }
    }
    for (int n = 0; n <= Limits::TableNumber; ++n)
        state.SecondCounts[0][size_t(n)] = state.SecondCounts[1][size_t(n)] > 0 ? n : 0;
}

}  // namespace

void CountNumbers(ProgramState& state)
{
    // Every draw cell is counted on every open and edit: a whole number, which nearly
    // every cell is, is taken without a call, and the cells that count nothing go to
    // slot 0, which is emptied afterwards, so that no branch depends on the numbers.
    std::array<int, Limits::TableNumber + 1> counts{};
    const CellTable& table = state.DrawTable;
    const int highest = CountedHighest(state);
    const int records = qBound(0, state.RecordCount, qMax(0, table.rows() - 1));
    const int lastColumn = qMin(Limits::DrawColumns - 1, table.columns() - 1);
    for (int r = 1; r <= records; ++r) {
        const Cell* cells = &table(0, r);
        for (int k = 2; k <= lastColumn; ++k) {
            const Cell& cell = cells[k];
            int n = 0;
            if (cell.kind() == Cell::Kind::Whole) [[likely]] {
                const quint64 whole = quint64(cell.whole()) - 1;
                n = whole < quint64(highest) ? int(whole) + 1 : 0;
            } else {
                n = CountedValue(cell, highest);
            }
            ++counts[size_t(n)];
        }
    }
    state.NumberCounts = NumberTable{};
    for (int n = 1; n <= highest; ++n) {
        state.NumberCounts[1][n] = counts[size_t(n)];
        state.NumberCounts[0][n] = counts[size_t(n)] > 0 ? n : 0;
    }
    CountSecondPool(state);
}

void CountAddedDraw(ProgramState& state, int row)
{
    const CellTable& table = state.DrawTable;
    if (row < 1 || row >= table.rows())
        return;
    const int lastColumn = qMin(Limits::DrawColumns - 1, table.columns() - 1);
    const int highest = CountedHighest(state);
    for (int k = 2; k <= lastColumn; ++k) {
        const int n = CountedValue(table(k, row), highest);
        if (n == 0)
            continue;
        ++state.NumberCounts[1][n];
        state.NumberCounts[0][n] = n;
    }
    for (int i = 0; i < state.SecondCount; ++i) {
        const int n = SecondNumberOf(state, row, i);
        if (n < 0)
            continue;
        ++state.SecondCounts[1][size_t(n)];
        state.SecondCounts[0][size_t(n)] = n;
    }
}

QString DistributionHeading(int number, int highest)
{
    return number >= 1 && number <= highest ? SignedText(number) : QString();
}

std::optional<QString> DistributionCountText(const ProgramState& state, int number)
{
    if (number < 1 || number > Limits::TableNumber)
        return std::nullopt;
    const int count = state.NumberCounts[1][number];
    if (count == 0)
        return std::nullopt;
    return QString::number(count);
}

QString SummaryLine(const ProgramState& state)
{
    const int picks = qBound(0, state.NumColumns - 2, Limits::MaxNumber);
    QString line = QStringLiteral("Distribution of numbers in database.  Top ") + SignedText(picks)
        + QStringLiteral(" =  ");
    for (int j = 1; j <= picks; ++j)
        line += SignedText(state.RankedNumbers[0][j]) + QStringLiteral("  ");
    return line;
}

std::optional<QString> RankAndSummarize(ProgramState& state)
{
    RankNumbers(state, RankOrder::ByCount);
    // Index 1 is written on both paths below, so the list must have two entries first.
    while (state.SummaryLines.size() < 2)
        state.SummaryLines.append(QString());
    // After ranking by count, the first place holds the highest count; 0 there means that no
    // number was drawn.
    if (state.RankedNumbers[1][1] <= 0) {
        // The kept line goes to the printout; it must not name another database's numbers.
        state.SummaryLines[1].clear();
        return std::nullopt;
    }
    const QString line = SummaryLine(state);
    state.SummaryLines[1] = line;
    return line;
}

QList<DistributionPage> DistributionPages(const ProgramState& state)
{
    if (!IsShapedDatabase(state))
        return {DistributionPage{false, 1, qBound(1, state.HighestNumber, Limits::MaxNumber)}};
    QList<DistributionPage> pages;
    const int highest = qBound(1, state.HighestNumber, Limits::TableNumber);
    for (int first = 1; first <= highest; first += DistributionPageCells)
        pages.append({false, first, highest});
    if (state.SecondCount > 0) {
        const int low = qBound(0, state.SecondLowest, 1);
        const int high = qBound(low, state.SecondHighest, Limits::TableNumber);
        for (int first = low; first <= high; first += DistributionPageCells)
            pages.append({true, first, high});
    }
    return pages;
}

QString PageHeading(const DistributionPage& page, int cell)
{
    const int number = page.first + cell;
    if (!page.second)
        return DistributionHeading(number, page.last);
    return number <= page.last ? SignedText(number) : QString();
}

std::optional<QString> PageCountText(const ProgramState& state, const DistributionPage& page, int cell)
{
    const int number = page.first + cell;
    if (!page.second)
        return number <= page.last ? DistributionCountText(state, number) : std::nullopt;
    if (number < 0 || number > page.last || number > Limits::TableNumber)
        return std::nullopt;
    const int count = state.SecondCounts[1][size_t(number)];
    if (count == 0)
        return std::nullopt;
    return QString::number(count);
}

QString SecondDistributionTitle(const ProgramState& state)
{
    return QStringLiteral("Distribution of ") + SecondPoolLabel(state) + QStringLiteral(" numbers in the database");
}

std::optional<QString> SecondSummaryLine(const ProgramState& state)
{
    if (state.SecondCount <= 0)
        return std::nullopt;
    const NumberTable ranked = RankSecondPool(state, RankOrder::ByCount);
    if (ranked[1][1] <= 0)
        return std::nullopt;
    const int top = qBound(1, state.SecondCount, Limits::TableNumber);
    QString line = QStringLiteral("Distribution of ") + SecondPoolLabel(state)
        + QStringLiteral(" numbers in database.  Top ") + SignedText(top) + QStringLiteral(" =  ");
    for (int j = 1; j <= top; ++j)
        line += SignedText(ranked[0][size_t(j)]) + QStringLiteral("  ");
    return line;
}
