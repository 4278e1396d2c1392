// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawstats.h"

#include "core/commafields.h"
#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/textforms.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

int Picks(const ProgramState& state)
{
    return std::clamp(state.NumColumns - 2, 0, Limits::DrawColumns - 2);
}
// A classic database never goes past 60; a shaped one goes as far as the table does.
int Highest(const ProgramState& state)
{
    return std::clamp(state.HighestNumber, 0, Limits::TableNumber);
}

// The second pool's numbers as SecondNumberOf reads them: SecondLowest (0 or 1) up to
// SecondHighest; an empty range without a second pool.
int SecondLow(const ProgramState& state)
{
    return std::clamp(state.SecondLowest, 0, 1);
}
int SecondHigh(const ProgramState& state)
{
    if (state.SecondCount <= 0)
        return SecondLow(state) - 1;
    return std::clamp(state.SecondHighest, SecondLow(state) - 1, Limits::TableNumber);
}
int SecondPicks(const ProgramState& state)
{
    return std::clamp(state.SecondCount, 0, kMaxSupplementaryCount);
}

// The rows of draws 1..CountableDraws in the order they were drawn: by date, and by row
// between draws of one date. A draw without a readable date goes with the date of the
// draw above it (the first date there is when none is above), so that it keeps its place
// among its neighbours.
QList<int> RowsInTime(const ProgramState& state)
{
    const int draws = CountableDraws(state);
    QList<std::pair<QDate, int>> keys;
    keys.reserve(draws);
    QDate date;
    for (int r = 1; r <= draws && date.isNull(); ++r) {
        if (const std::optional<QDate> d = CellDate(state.DrawTable(1, r)); d && d->isValid())
            date = *d;
    }
    for (int r = 1; r <= draws; ++r) {
        if (const std::optional<QDate> d = CellDate(state.DrawTable(1, r)); d && d->isValid())
            date = *d;
        keys.append({date, r});
    }
    std::sort(keys.begin(), keys.end());
    QList<int> rows;
    rows.reserve(draws);
    for (const auto& key : keys)
        rows.append(key.second);
    return rows;
}

// The rows of the counted draws, the oldest first.
QList<int> WindowRows(const ProgramState& state, int window)
{
    const QList<int> rows = RowsInTime(state);
    return rows.mid(rows.size() - CountedWindow(state, window));
}

// What counts of one draw on every page: the numbers of 1..highest its cells hold as the
// Database screen reads them, each once, smallest first.
QList<int> DrawNumbers(const ProgramState& state, int row)
{
    const int highest = Highest(state);
    QList<int> numbers;
    const CellTable& table = state.DrawTable;
    const int lastColumn = std::min(Limits::DrawColumns - 1, table.columns() - 1);
    for (int k = 2; k <= lastColumn; ++k) {
        const int n = CountedValue(table(k, row), highest);
        if (n >= 1 && n <= highest && !numbers.contains(n))
            numbers.append(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The second-pool numbers of one draw, each once, smallest first.
QList<int> SecondNumbers(const ProgramState& state, int row)
{
    QList<int> numbers;
    for (int i = 0; i < SecondPicks(state); ++i) {
        const int n = SecondNumberOf(state, row, i);
        if (n >= 0 && !numbers.contains(n))
            numbers.append(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// `num` / `den` with `decimals` decimals, an exact half rounded up; both at least 0.
QString QuotientText(std::int64_t num, std::int64_t den, int decimals)
{
    std::int64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    if (den <= 0)
        return QString::number(0.0, 'f', decimals);
    const std::int64_t units = (2 * num * scale + den) / (2 * den);
    QString text = QString::number(units / scale);
    if (decimals > 0)
        text += QStringLiteral(".%1").arg(units % scale, decimals, 10, QChar(u'0'));
    return text;
}

QString SinceText(const NumberStat& stat, int window)
{
    if (stat.since)
        return QString::number(*stat.since);
    return stat.drawnBefore ? QStringLiteral("not in the last %1").arg(window) : QStringLiteral("never");
}

double SortKey(const NumberStat& stat, int column)
{
    constexpr double Largest = std::numeric_limits<double>::infinity();
    switch (column) {
    case NumberColumns::Drawn:
    case NumberColumns::Percent:
        return stat.drawn;
    case NumberColumns::Expected:
        return 0;  // the same for every number
    case NumberColumns::LastDrawn:
        return stat.since ? -*stat.since : -Largest;
    case NumberColumns::Since:
        return stat.since ? *stat.since : Largest;
    case NumberColumns::LongestGap:
        return stat.longestGap;
    case NumberColumns::AverageGap:
        return stat.averageGap ? *stat.averageGap : Largest;
    default:
        return stat.number;
    }
}

// The figures of the numbers low..high of one pool, whose numbers in a draw `numbersOf`
// gives (each of low..high once).
QList<NumberStat> PoolStats(const ProgramState& state, int window, int low, int high,
                            QList<int> (*numbersOf)(const ProgramState&, int))
{
    const QList<int> all = RowsInTime(state);
    const QList<int> rows = all.mid(all.size() - CountedWindow(state, window));
    const int count = int(rows.size());
    QList<NumberStat> stats(std::max(0, high - low + 1));
    // Places are counted 1..count through the counted draws, the oldest first.
    std::array<int, Limits::TableNumber + 1> seen{};  // place of the last appearance so far
    std::array<int, Limits::TableNumber + 1> innerGaps{};
    std::array<int, Limits::TableNumber + 1> appearances{};
    for (int n = low; n <= high; ++n)
        stats[n - low].number = n;

    for (int place = 1; place <= count; ++place) {
        for (const int n : numbersOf(state, rows[place - 1])) {
            NumberStat& stat = stats[n - low];
            ++stat.drawn;
            const int before = seen[size_t(n)];
            stat.longestGap = std::max(stat.longestGap, place - before - 1);
            if (seen[size_t(n)])
                innerGaps[size_t(n)] += place - seen[size_t(n)] - 1;
            ++appearances[size_t(n)];
            seen[size_t(n)] = place;
        }
    }

    // Which of those not counted were drawn before the counted draws.
    int missing = high < low ? 0 : int(std::count(appearances.begin() + low, appearances.begin() + high + 1, 0));
    for (qsizetype i = all.size() - count - 1; i >= 0 && missing > 0; --i) {
        for (const int n : numbersOf(state, all[i])) {
            if (appearances[size_t(n)] == 0 && !stats[n - low].drawnBefore) {
                stats[n - low].drawnBefore = true;
                --missing;
            }
        }
    }

    for (NumberStat& stat : stats) {
        const auto n = size_t(stat.number);
        if (seen[n] == 0) {
            stat.longestGap = count;
            continue;
        }
        stat.lastRow = rows[seen[n] - 1];
        stat.since = count - seen[n];
        stat.longestGap = std::max(stat.longestGap, *stat.since);
        const Cell& date = state.DrawTable(1, stat.lastRow);
        stat.lastDate = CellDate(date);
        if (!stat.lastDate)
            stat.lastText = CellText(date);
        if (appearances[n] >= 2) {
            stat.gapDraws = innerGaps[n];
            stat.gaps = appearances[n] - 1;
            stat.averageGap = double(stat.gapDraws) / stat.gaps;
        }
    }
    return stats;
}

}  // namespace

int CountableDraws(const ProgramState& state)
{
    // Draws start at row 1, so a table of 101 rows can hold 100.
    return std::clamp(state.RecordCount, 0, std::max(0, state.DrawTable.rows() - 1));
}

int CountedWindow(const ProgramState& state, int window)
{
    const int draws = CountableDraws(state);
    // Zero draws are handled first because std::clamp requires its lower bound not to exceed its
    // upper one.
    return draws == 0 ? 0 : std::clamp(window, 1, draws);
}

QStringList NumberHeadings()
{
    return {QStringLiteral("Number"),      QStringLiteral("Drawn"),      QStringLiteral("% draws"),
            QStringLiteral("Expected"),    QStringLiteral("Last drawn"), QStringLiteral("Draws since"),
            QStringLiteral("Longest gap"), QStringLiteral("Avg gap")};
}

QList<NumberStat> NumberStats(const ProgramState& state, int window)
{
    return PoolStats(state, window, 1, Highest(state), DrawNumbers);
}

bool HasSecondPool(const ProgramState& state)
{
    return SecondPicks(state) > 0 && SecondHigh(state) >= SecondLow(state);
}

QList<NumberStat> SecondNumberStats(const ProgramState& state, int window)
{
    if (!HasSecondPool(state))
        return {};
    return PoolStats(state, window, SecondLow(state), SecondHigh(state), SecondNumbers);
}

QString SecondExpectedText(const ProgramState& state, int window)
{
    const int numbers = SecondHigh(state) - SecondLow(state) + 1;
    return QuotientText(std::int64_t(CountedWindow(state, window)) * SecondPicks(state), std::max(0, numbers), 2);
}

QString SecondPoolName(const ProgramState& state)
{
    return state.SecondPoolKind == SecondPool::SameDrum ? QStringLiteral("Bonus numbers")
                                                        : QStringLiteral("Second pool");
}

QString SecondPoolLine(const ProgramState& state)
{
    const int picks = SecondPicks(state);
    if (state.SecondPoolKind == SecondPool::SameDrum)
        return QStringLiteral("%1 drawn after the main numbers from the same drum of 1 to %2")
            .arg(picks == 1 ? QStringLiteral("1 bonus number") : QStringLiteral("%1 bonus numbers").arg(picks))
            .arg(SecondHigh(state));
    return QStringLiteral("%1 of %2 to %3 in each draw, from a drum of its own")
        .arg(picks == 1 ? QStringLiteral("1 number") : QStringLiteral("%1 numbers").arg(picks))
        .arg(SecondLow(state))
        .arg(SecondHigh(state));
}

QString ExpectedText(const ProgramState& state, int window)
{
    const int highest = Highest(state);
    return QuotientText(std::int64_t(CountedWindow(state, window)) * Picks(state), highest, 2);
}

void SortNumberStats(QList<NumberStat>& stats, int column, bool descending)
{
    // Number order is set first and the stable sort preserves it among ties. Descending swaps the
    // comparison instead of reversing the list, which would turn the ties round as well.
    std::sort(stats.begin(), stats.end(), [](const NumberStat& a, const NumberStat& b) { return a.number < b.number; });
    std::stable_sort(stats.begin(), stats.end(), [column, descending](const NumberStat& a, const NumberStat& b) {
        const double ka = SortKey(a, column);
        const double kb = SortKey(b, column);
        return descending ? ka > kb : ka < kb;
    });
}

QStringList NumberRowTexts(const NumberStat& stat, int window, const QString& expected)
{
    QString last;
    if (stat.lastDate)
        last = ShortDateText(*stat.lastDate);
    else if (stat.lastRow)
        last = stat.lastText;
    return {QString::number(stat.number),
            QString::number(stat.drawn),
            PercentText(stat.drawn, window),
            expected,
            last,
            SinceText(stat, window),
            QString::number(stat.longestGap),
            stat.averageGap ? QuotientText(stat.gapDraws, stat.gaps, 1) : QString()};
}

PairTable PairStats(const ProgramState& state, int window)
{
    const int highest = Highest(state);
    const int picks = Picks(state);
    const QList<int> rows = WindowRows(state, window);
    std::array<std::array<int, Limits::TableNumber + 1>, Limits::TableNumber + 1> together{};
    for (const int r : rows) {
        const QList<int> numbers = DrawNumbers(state, r);
        for (int i = 0; i < numbers.size(); ++i) {
            for (int j = i + 1; j < numbers.size(); ++j)
                ++together[size_t(numbers[i])][size_t(numbers[j])];
        }
    }

    PairTable table;
    table.pairs = highest * (highest - 1) / 2;
    QList<PairStat> drawn;
    for (int a = 1; a <= highest; ++a) {
        for (int b = a + 1; b <= highest; ++b) {
            if (const int count = together[size_t(a)][size_t(b)])
                drawn.append({a, b, count});
        }
    }
    table.never = table.pairs - int(drawn.size());
    // Already in number order: a stable sort by count keeps ties so.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const PairStat& x, const PairStat& y) { return x.together > y.together; });
    table.top = drawn.mid(0, TopPairs);
    if (drawn.size() > TopPairs) {
        const int cut = table.top.last().together;
        table.more = int(std::count_if(drawn.begin() + TopPairs, drawn.end(),
                                       [cut](const PairStat& pair) { return pair.together == cut; }));
    }
    if (highest >= 2) {
        table.expectedTimes = std::int64_t(rows.size()) * picks * (picks - 1);
        table.expectedOf = std::int64_t(highest) * (highest - 1);
    }
    return table;
}

int LowNumbersTop(const ProgramState& state)
{
    return Highest(state) / 2;
}

PatternTables PatternStats(const ProgramState& state, int window)
{
    const int picks = Picks(state);
    const QList<int> rows = WindowRows(state, window);
    PatternTables tables;
    tables.lowTop = LowNumbersTop(state);

    QList<int> odd(picks + 1, 0);
    QList<int> low(picks + 1, 0);
    QList<int> sums;
    for (const int r : rows) {
        const QList<int> numbers = DrawNumbers(state, r);
        int odds = 0;
        int lows = 0;
        int sum = 0;
        for (const int n : numbers) {
            odds += n % 2;
            lows += n <= tables.lowTop ? 1 : 0;
            sum += n;
        }
        // A draw holding more numbers than the lottery picks still has its row.
        while (odd.size() <= odds)
            odd.append(0);
        while (low.size() <= lows)
            low.append(0);
        ++odd[odds];
        ++low[lows];
        sums.append(sum);
    }
    for (int k = 0; k < odd.size(); ++k)
        tables.odd.append({QString::number(k), odd[k]});
    for (int k = 0; k < low.size(); ++k)
        tables.low.append({QString::number(k), low[k]});
    if (!sums.isEmpty()) {
        const auto [lowest, highest] = std::minmax_element(sums.begin(), sums.end());
        for (int from = *lowest / 10 * 10; from <= *highest; from += 10) {
            const int count = int(
                std::count_if(sums.begin(), sums.end(), [from](int s) { return s >= from && s < from + 10; }));
            tables.sums.append({QStringLiteral("%1-%2").arg(from).arg(from + 9), count});
        }
    }
    return tables;
}

QString PercentText(int part, int whole)
{
    return QuotientText(std::int64_t(part) * 100, whole, 1);
}

QString ExpectedPairText(const PairTable& table)
{
    return QStringLiteral("Expected count of a pair: ") + QuotientText(table.expectedTimes, table.expectedOf, 2);
}

QString NeverPairsText(const PairTable& table)
{
    return QStringLiteral("Pairs never drawn together: %1 of %2").arg(table.never).arg(table.pairs);
}

QString MorePairsText(const PairTable& table)
{
    if (table.more == 0 || table.top.isEmpty())
        return {};
    return QStringLiteral("and %1 more with %2").arg(table.more).arg(table.top.last().together);
}

// The last good value comes back as given, without a check against highest. With a highest of 0 no
// value is accepted, so it is what the caller gets.
int LeaveRangeBox(const QString& text, int lastGood, int highest, Services& services)
{
    const int value = WholeValue(text);
    if (value >= 1 && value <= highest)
        return value;
    SayHelp(services, QStringLiteral(" Must be from 1 to ") + QString::number(highest));
    return lastGood;
}
