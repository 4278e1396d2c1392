// SPDX-License-Identifier: GPL-3.0-or-later
#include "sortrank.h"

#include "helpmessage.h"
#include "programstate.h"
#include "platform/services.h"

#include <utility>

namespace {

// Thrown only inside SortDrawsByDate to leave the nested loops at the failing compare.
struct UnreadableDate {};

QDate DateAt(const CellTable& table, int row)
{
    const std::optional<QDate> date = CellDate(table(1, row));
    if (!date)
        throw UnreadableDate{};
    return *date;
}

}  // namespace

bool SortDrawsByDate(ProgramState& state, Services& services, int removedRow)
{
    BusyPointer busy(services);
    CellTable& table = state.DrawTable;
    const int n = qMin(qMax(0, state.RecordCount), qMax(0, table.rows() - 1));
    // The draw to take out is known by its row, never by a value a file could hold too.
    int removed = removedRow >= 1 && removedRow <= n ? removedRow : 0;

    try {
        for (int gap = n / 2; gap > 0; gap /= 2) {
            for (int i = gap; i <= n - 1; ++i) {
                for (int b = i - gap + 1; b > 0; b -= gap) {
                    const int c = b + gap;
                    if (c == removed)
                        break;
                    if (b == removed) {
                        table.swapRows(b, c);
                        removed = c;
                        continue;
                    }
                    const QDate atB = DateAt(table, b);
                    if (atB <= DateAt(table, c))
                        break;
                    table.swapRows(b, c);
                    table(1, c) = Cell::fromDate(atB);
                }
            }
        }
        for (int r = 1; r <= n; ++r)
            table(0, r) = Cell::fromWhole(r);
        if (removed != 0) {
            // Sorted behind every other draw, it is the last.
            for (int column = 0; column < table.columns(); ++column)
                table(column, n) = Cell();
            state.RecordCount = n - 1;
        }
    } catch (const UnreadableDate&) {
        SayHelp(services, QStringLiteral("Cannot sort file"));
        return false;
    }
    return true;
}

void RankNumbers(ProgramState& state, RankOrder order)
{
    NumberTable& ranked = state.RankedNumbers;
    ranked = NumberTable{};
    const int h = qBound(0, state.HighestNumber, Limits::MaxNumber);
    for (int n = 1; n <= h; ++n) {
        ranked[0][n] = n;
        ranked[1][n] = state.NumberCounts[1][n];
    }
    if (order == RankOrder::NumberOrder)
        return;

    auto exchange = [&ranked](int a, int b) {
        std::swap(ranked[0][a], ranked[0][b]);
        std::swap(ranked[1][a], ranked[1][b]);
    };

    for (int gap = h / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= h - 1; ++i) {
            for (int b = i - gap + 1; b > 0; b -= gap) {
                const int d = b + gap;
                if (ranked[1][b] >= ranked[1][d])
                    break;
                exchange(b, d);
            }
        }
    }

    // Exactly five passes, as the ranking has always done.
    for (int pass = 0; pass < 5; ++pass) {
        for (int j = 1; j <= h - 1; ++j) {
            if (ranked[1][j] == ranked[1][j + 1] && ranked[0][j + 1] < ranked[0][j])
                exchange(j, j + 1);
        }
    }
}
