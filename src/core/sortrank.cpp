// SPDX-License-Identifier: GPL-3.0-or-later
#include "sortrank.h"

#include "helpmessage.h"
#include "platform/services.h"
#include "programstate.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// Thrown only inside SortDrawsByDate to leave the nested loops at the failing compare.
struct UnreadableDate {};

// The sort works on the order of the rows, not on the rows: it moves a number where it
// would move twelve cells, reads each date once, and a sort that cannot finish has
// touched nothing until it is told what to leave.
class RowOrder {
public:
    RowOrder(CellTable& table, int n)
        : m_table(table), m_rows(size_t(n) + 1), m_dates(size_t(n) + 1), m_read(size_t(n) + 1), m_moved(size_t(n) + 1)
    {
        for (int r = 0; r <= n; ++r)
            m_rows[size_t(r)] = r;
    }

    // The date of the draw at `place`, read from its cell the first time.
    QDate dateAt(int place)
    {
        const auto row = size_t(m_rows[size_t(place)]);
        if (!m_read[row]) {
            const std::optional<QDate> date = CellDate(m_table(1, int(row)));
            if (!date)
                throw UnreadableDate{};
            m_dates[row] = *date;
            m_read[row] = 1;
        }
        return m_dates[row];
    }

    void exchange(int a, int b) { std::swap(m_rows[size_t(a)], m_rows[size_t(b)]); }

    // Whether no date is earlier than the one before it: then the sort would move
    // nothing. A date that cannot be read is left to the sort to find; the dates read
    // stay read for it.
    bool inDateOrder()
    {
        const int n = int(m_rows.size()) - 1;
        try {
            for (int place = 2; place <= n; ++place) {
                if (dateAt(place - 1) > dateAt(place))
                    return false;
            }
        } catch (const UnreadableDate&) {
            return false;
        }
        return true;
    }

    // The draw now at `place` is written back with its date as a date value.
    void markMoved(int place) { m_moved[size_t(m_rows[size_t(place)])] = 1; }

    // Whether the draws other than `removed` hold date values, each later than the one
    // before: then the sort only closes the gap the removed draw leaves.
    bool othersStrictlyInOrder(int removed) const
    {
        const int n = int(m_rows.size()) - 1;
        QDate last;
        for (int row = 1; row <= n; ++row) {
            if (row == removed)
                continue;
            const Cell& cell = m_table(1, row);
            if (cell.kind() != Cell::Kind::Date)
                return false;
            const QDate date = *CellDate(cell);
            if (last.isValid() && date <= last)
                return false;
            last = date;
        }
        return true;
    }

    // Puts the rows of the table in this order, the moved dates as date values.
    void apply()
    {
        const int n = int(m_rows.size()) - 1;
        for (int r = 1; r <= n; ++r) {
            if (m_moved[size_t(r)])
                m_table(1, r) = Cell::fromDate(m_dates[size_t(r)]);
        }
        // Each cycle of the order in turn: the place takes the row it names, then that
        // row's place the next one, until the cycle closes.
        std::vector<char> placed(m_rows.size(), 0);
        for (int start = 1; start <= n; ++start) {
            for (int place = start; !placed[size_t(place)];) {
                placed[size_t(place)] = 1;
                const int from = m_rows[size_t(place)];
                if (from == start)
                    break;
                m_table.swapRows(place, from);
                place = from;
            }
        }
    }

private:
    CellTable& m_table;
    std::vector<int> m_rows;     // place -> the row that goes there
    std::vector<QDate> m_dates;  // by row
    std::vector<char> m_read;
    std::vector<char> m_moved;
};

// Shell's sort on the dates, the removed draw taken as later than any; `removed` follows
// it to the place it ends in. Throws UnreadableDate at the first date it cannot read.
void SortRows(RowOrder& order, int n, int& removed)
{
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= n - 1; ++i) {
            for (int b = i - gap + 1; b > 0; b -= gap) {
                const int c = b + gap;
                if (c == removed)
                    break;
                if (b == removed) {
                    order.exchange(b, c);
                    removed = c;
                    continue;
                }
                const QDate atB = order.dateAt(b);
                if (atB <= order.dateAt(c))
                    break;
                order.exchange(b, c);
                order.markMoved(c);
            }
        }
    }
}

}  // namespace

bool SortDrawsByDate(ProgramState& state, Services& services, int removedRow, SortStop stop)
{
    BusyPointer busy(services);
    CellTable& table = state.DrawTable;
    const int n = qMin(qMax(0, state.RecordCount), qMax(0, table.rows() - 1));
    // The draw to take out is known by its row, never by a value a file could hold too.
    int removed = removedRow >= 1 && removedRow <= n ? removedRow : 0;

    RowOrder order(table, n);
    // A correction mostly leaves the draws in order, and a delete mostly takes one out of
    // an order that is right: one pass over the dates tells, and then nothing is sorted.
    const bool inOrder = removed == 0 ? order.inDateOrder() : order.othersStrictlyInOrder(removed);
    if (!inOrder) {
        try {
            SortRows(order, n, removed);
        } catch (const UnreadableDate&) {
            if (stop == SortStop::Partly)
                order.apply();
            SayHelp(services, QStringLiteral("Cannot sort file"));
            return false;
        }
        order.apply();
    } else if (removed != 0) {
        for (int r = removed; r < n; ++r)
            table.swapRows(r, r + 1);
        removed = n;
    }
    for (int r = 1; r <= n; ++r)
        table(0, r) = Cell::fromWhole(r);
    if (removed != 0) {
        // Sorted behind every other draw, it is the last.
        for (int column = 0; column < table.columns(); ++column)
            table(column, n) = Cell();
        state.RecordCount = n - 1;
    }
    return true;
}

namespace {

// Ranks numbers low..high of `counts` into places 1..high - low + 1 of `ranked`.
void RankCounts(const NumberTable& counts, int low, int high, RankOrder order, NumberTable& ranked)
{
    ranked = NumberTable{};
    const int h = high - low + 1;
    if (h <= 0)
        return;
    for (int i = 1; i <= h; ++i) {
        ranked[0][size_t(i)] = low + i - 1;
        ranked[1][size_t(i)] = counts[1][size_t(low + i - 1)];
    }
    if (order == RankOrder::NumberOrder)
        return;

    auto exchange = [&ranked](int a, int b) {
        std::swap(ranked[0][size_t(a)], ranked[0][size_t(b)]);
        std::swap(ranked[1][size_t(a)], ranked[1][size_t(b)]);
    };

    for (int gap = h / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= h - 1; ++i) {
            for (int b = i - gap + 1; b > 0; b -= gap) {
                const int d = b + gap;
                if (ranked[1][size_t(b)] >= ranked[1][size_t(d)])
                    break;
                exchange(b, d);
            }
        }
    }

    // Exactly five passes, as the ranking has always done.
    for (int pass = 0; pass < 5; ++pass) {
        for (int j = 1; j <= h - 1; ++j) {
            const auto here = size_t(j);
            const auto next = here + 1;
            if (ranked[1][here] == ranked[1][next] && ranked[0][next] < ranked[0][here])
                exchange(j, j + 1);
        }
    }
}

}  // namespace

void RankNumbers(ProgramState& state, RankOrder order)
{
    RankCounts(state.NumberCounts, 1, qBound(0, state.HighestNumber, Limits::TableNumber), order, state.RankedNumbers);
}

NumberTable RankSecondPool(const ProgramState& state, RankOrder order)
{
    NumberTable ranked{};
    if (state.SecondCount > 0)
        RankCounts(state.SecondCounts, qBound(0, state.SecondLowest, 1),
                   qBound(0, state.SecondHighest, Limits::TableNumber), order, ranked);
    return ranked;
}
