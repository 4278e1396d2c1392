// SPDX-License-Identifier: GPL-3.0-or-later
#include "lotterytexts.h"

namespace {

QString Numbers(int count)
{
    return count == 1 ? QStringLiteral("1 number") : QStringLiteral("%1 numbers").arg(count);
}

QString OddsText(const TierOdds& odds)
{
    if (odds.ways > 0 && odds.total % odds.ways == 0)
        return OneInWhole(odds);
    return OneInHundredths(odds);
}

}  // namespace

QString ShapeInWords(const LotteryShape& shape)
{
    QString words = Numbers(shape.mainCount) + QStringLiteral(" of 1 to %1").arg(shape.mainHighest);
    if (shape.secondCount <= 0)
        return words;
    if (shape.secondPool == SecondPool::SameDrum) {
        const QString bonus = shape.secondCount == 1 ? QStringLiteral("1 bonus number")
                                                     : QStringLiteral("%1 bonus numbers").arg(shape.secondCount);
        return words + QStringLiteral(", and ") + bonus + QStringLiteral(" from the same drum after them");
    }
    return words + QStringLiteral(", and ") + Numbers(shape.secondCount)
        + QStringLiteral(" of %1 to %2 from a second drum").arg(shape.secondLowest).arg(shape.secondHighest);
}

QString ShapeBrief(const LotteryShape& shape)
{
    QString brief = QStringLiteral("%1 of 1\u2013%2").arg(shape.mainCount).arg(shape.mainHighest);
    if (shape.secondCount <= 0)
        return brief;
    if (shape.secondPool == SecondPool::SameDrum)
        return brief
            + (shape.secondCount == 1 ? QStringLiteral(" + bonus")
                                      : QStringLiteral(" + %1 bonus").arg(shape.secondCount));
    return brief
        + QStringLiteral(" + %1 of %2\u2013%3").arg(shape.secondCount).arg(shape.secondLowest).arg(shape.secondHighest);
}

QString TierOddsText(const LotteryShape& shape, const PrizeTier& tier)
{
    return OddsText(OddsOfTier(shape, tier));
}

QString AnyPrizeOddsText(const LotteryShape& shape, const QList<PrizeTier>& tiers)
{
    return OddsText(OverallOdds(shape, tiers));
}

int EntryToOpenOn(const QList<LotteryEntry>& catalogue, const LotteryEntry& current)
{
    int free = -1;
    for (int i = 0; i < int(catalogue.size()); ++i) {
        const LotteryEntry& entry = catalogue.at(i);
        if (entry.free) {
            if (free < 0)
                free = i;
            continue;
        }
        if (entry.name == current.name && entry.shape == current.shape)
            return i;
    }
    if (free >= 0 && ShapeProblem(current.shape).isEmpty())
        return free;
    return 0;
}
