// SPDX-License-Identifier: GPL-3.0-or-later
#include "historylottery.h"

#include <algorithm>

namespace {

// How much wider than the numbers seen a game's range may be: a few dozen draws seldom
// reach a drum's last ball.
int Slack(int seen)
{
    return std::max(2, seen / 10);
}

bool Holds(const LotteryShape& game, const LotteryShape& seen)
{
    if (game.mainCount != seen.mainCount || game.secondCount != seen.secondCount || game.mainHighest < seen.mainHighest
        || game.mainHighest > seen.mainHighest + Slack(seen.mainHighest))
        return false;
    if (seen.secondCount == 0)
        return true;
    if (game.secondPool != seen.secondPool)
        return false;
    if (game.secondPool == SecondPool::SameDrum)
        return true;
    return game.secondLowest <= seen.secondLowest && (game.secondLowest == 0) == (seen.secondLowest == 0)
        && game.secondHighest >= seen.secondHighest
        && game.secondHighest <= seen.secondHighest + Slack(seen.secondHighest);
}

// How far the game's ranges reach past the numbers seen.
int Widening(const LotteryShape& game, const LotteryShape& seen)
{
    const int second = game.secondPool == SecondPool::OwnDrum ? game.secondHighest - seen.secondHighest : 0;
    return game.mainHighest - seen.mainHighest + second;
}

}  // namespace

LotteryShape HistoryShape(const HistoryLayout& layout)
{
    LotteryShape shape;
    shape.mainCount = layout.picks;
    shape.mainHighest = layout.highest;
    shape.secondCount = layout.second.count();
    shape.secondPool = layout.second.pool;
    if (shape.secondCount == 0) {
        shape.secondLowest = 1;
        shape.secondHighest = 0;
        shape.secondPool = SecondPool::OwnDrum;
    } else if (shape.secondPool == SecondPool::SameDrum) {
        shape.secondLowest = 1;
        shape.secondHighest = layout.highest;
    } else {
        shape.secondLowest = layout.second.lowest;
        shape.secondHighest = layout.second.highest;
    }
    return shape;
}

bool IsShapedHistory(const HistoryLayout& layout)
{
    return layout.second.count() > 0 || layout.highest > HistoryLimits::ClassicHighest;
}

QString NameLetters(const QString& text)
{
    QString letters;
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber())
            letters += c;
    }
    return letters;
}

std::optional<LotteryEntry> MatchingLottery(const LotteryShape& seen, const QDate& newest, const QString& names)
{
    const QList<LotteryEntry> catalogue = LotteryCatalogue();
    QList<LotteryEntry> fitting;
    for (qsizetype k = 0; k < catalogue.size(); ++k) {
        const LotteryEntry& entry = catalogue[k];
        if (entry.free)
            continue;
        // The era in force on the newest draw: the game's last one begun by then.
        if (newest.isValid()) {
            if (entry.since > newest)
                continue;
            const bool later = k + 1 < catalogue.size() && catalogue[k + 1].name == entry.name
                && catalogue[k + 1].since <= newest;
            if (later)
                continue;
        }
        if (Holds(entry.shape, seen))
            fitting.append(entry);
    }
    if (fitting.isEmpty())
        return std::nullopt;
    // The nearest shape first; of one shape, the game the names name.
    std::stable_sort(fitting.begin(), fitting.end(), [&](const LotteryEntry& a, const LotteryEntry& b) {
        return Widening(a.shape, seen) < Widening(b.shape, seen);
    });
    const LotteryShape nearest = fitting.first().shape;
    fitting.removeIf([&](const LotteryEntry& entry) { return entry.shape != nearest; });
    const QString named = NameLetters(names);
    for (const LotteryEntry& entry : fitting) {
        if (!named.isEmpty() && named.contains(NameLetters(entry.name)))
            return entry;
    }
    const bool oneGame = std::all_of(fitting.begin(), fitting.end(),
                                     [&](const LotteryEntry& entry) { return entry.name == fitting.first().name; });
    if (oneGame)
        return fitting.first();
    return std::nullopt;
}

QDate NewestDraw(const HistoryReading& reading)
{
    QDate newest;
    for (const HistoryDraw& draw : reading.draws) {
        if (!newest.isValid() || draw.date > newest)
            newest = draw.date;
    }
    return newest;
}

std::optional<LotteryEntry> HistoryLottery(const HistoryLayout& layout, const HistoryReading& reading)
{
    if (layout.lottery.chosen) {
        LotteryEntry entry;
        entry.name = layout.lottery.name;
        entry.shape = HistoryShape(layout);
        entry.tiers = layout.lottery.tiers;
        return entry;
    }
    if (!IsShapedHistory(layout))
        return std::nullopt;
    return MatchingLottery(HistoryShape(layout), NewestDraw(reading), layout.title);
}

void TakeLottery(HistoryLayout& layout, const LotteryEntry& entry)
{
    const LotteryShape& shape = entry.shape;
    const int count = shape.secondCount;
    HistorySecond second;
    second.pool = shape.secondPool;
    second.lowest = shape.secondPool == SecondPool::SameDrum ? 1 : shape.secondLowest;
    second.highest = shape.secondPool == SecondPool::SameDrum ? shape.mainHighest : shape.secondHighest;
    if (count > 0) {
        // The draw's field holds them when it has room for them and no column was kept.
        const bool inField = layout.numbersInOneField && layout.second.columns.isEmpty()
            && layout.picks + layout.second.inField >= shape.mainCount + count;
        if (inField) {
            second.inField = count;
        } else {
            for (const int column : layout.second.columns) {
                if (second.columns.size() < count)
                    second.columns.append(column);
            }
            for (const HistoryLeftOut& out : layout.leftOut) {
                if (second.columns.size() < count && !second.columns.contains(out.column))
                    second.columns.append(out.column);
            }
            const int after = layout.firstNumberColumn + (layout.numbersInOneField ? 1 : shape.mainCount);
            for (int column = after; second.columns.size() < count && column < HistoryLimits::MostColumns; ++column) {
                if (!second.columns.contains(column) && column != layout.dateColumn)
                    second.columns.append(column);
            }
            std::sort(second.columns.begin(), second.columns.end());
        }
    }
    layout.picks = shape.mainCount;
    layout.highest = shape.mainHighest;
    layout.second = second;
    layout.lottery = {true, entry.name, entry.tiers};
}
