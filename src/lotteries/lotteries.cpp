// SPDX-License-Identifier: GPL-3.0-or-later
#include "lotteries.h"

#include "core/programstate.h"

#include <algorithm>

namespace {

// The numbers the second drum holds.
int SecondPoolSize(const LotteryShape& shape)
{
    return shape.secondHighest - shape.secondLowest + 1;
}

// The highest second matches a tier accepts.
int SecondTop(const LotteryShape& shape, const PrizeTier& tier)
{
    return tier.secondOrMore ? shape.secondCount : tier.second;
}

// Tickets with exactly m main and s second matches.
std::uint64_t ExactWays(const LotteryShape& shape, int m, int s)
{
    const int p = shape.mainCount;
    const int h = shape.mainHighest;
    const int count = shape.secondCount;
    if (m < 0 || m > p || s < 0 || s > count)
        return 0;
    if (shape.secondPool == SecondPool::SameDrum) {
        // The ticket's P numbers: m of the main balls, s of the bonus balls, the rest of
        // the H - P - S balls not drawn.
        return Choose(p, m) * Choose(count, s) * Choose(h - p - count, p - m - s);
    }
    return Choose(p, m) * Choose(h - p, p - m) * Choose(count, s) * Choose(SecondPoolSize(shape) - count, count - s);
}

QString Grouped(std::uint64_t value)
{
    QString digits = QString::number(value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

PrizeTier T(int main, int second = 0)
{
    return {main, second, false};
}

// `main` matches with `second` or more of the second pool; Any(m) wins with or without it.
PrizeTier Plus(int main, int second)
{
    return {main, second, true};
}

PrizeTier Any(int main)
{
    return {main, 0, true};
}

// The nine prizes of the American two-drum games, 5 + 1 down to 0 + 1.
QList<PrizeTier> AmericanNine()
{
    return {T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3), T(2, 1), T(1, 1), T(0, 1)};
}

}  // namespace

LotteryShape SingleDrumShape(int mainCount, int mainHighest)
{
    return {mainCount, mainHighest, 0, 1, 0, SecondPool::OwnDrum};
}

LotteryShape TwoDrumShape(int mainCount, int mainHighest, int secondCount, int secondLowest, int secondHighest)
{
    return {mainCount, mainHighest, secondCount, secondLowest, secondHighest, SecondPool::OwnDrum};
}

LotteryShape BonusShape(int mainCount, int mainHighest, int secondCount)
{
    return {mainCount, mainHighest, secondCount, 1, mainHighest, SecondPool::SameDrum};
}

QString ShapeProblem(const LotteryShape& shape)
{
    if (shape.mainCount < 1 || shape.mainCount > kMaxMainCount)
        return QStringLiteral("A draw has 1 to %1 main numbers, not %2.").arg(kMaxMainCount).arg(shape.mainCount);
    if (shape.mainHighest < shape.mainCount || shape.mainHighest > kMaxHighest)
        return QStringLiteral("The highest main number is %1 to %2, not %3.")
            .arg(shape.mainCount)
            .arg(kMaxHighest)
            .arg(shape.mainHighest);
    if (shape.secondPool == SecondPool::SameDrum) {
        if (shape.secondCount < 1 || shape.secondCount > kMaxSupplementaryCount)
            return QStringLiteral("A draw has 1 to %1 bonus numbers, not %2.")
                .arg(kMaxSupplementaryCount)
                .arg(shape.secondCount);
        if (shape.mainCount + shape.secondCount > shape.mainHighest)
            return QStringLiteral("%1 numbers and %2 bonus numbers do not fit in a drum of %3.")
                .arg(shape.mainCount)
                .arg(shape.secondCount)
                .arg(shape.mainHighest);
        if (shape.secondLowest != 1 || shape.secondHighest != shape.mainHighest)
            return QStringLiteral("Bonus numbers come from the main drum, 1 to %1.").arg(shape.mainHighest);
        return {};
    }
    if (shape.secondCount < 0 || shape.secondCount > kMaxSecondCount)
        return QStringLiteral("A draw has 0 to %1 numbers from a second drum, not %2.")
            .arg(kMaxSecondCount)
            .arg(shape.secondCount);
    if (shape.secondCount == 0)
        return {};
    if (shape.secondLowest != 0 && shape.secondLowest != 1)
        return QStringLiteral("The second drum starts at 0 or 1, not %1.").arg(shape.secondLowest);
    if (shape.secondHighest > kMaxHighest || SecondPoolSize(shape) < shape.secondCount)
        return QStringLiteral("The highest number of the second drum is %1 to %2, not %3.")
            .arg(shape.secondLowest + shape.secondCount - 1)
            .arg(kMaxHighest)
            .arg(shape.secondHighest);
    return {};
}

bool IsClassicShape(const LotteryShape& shape)
{
    return ShapeProblem(shape).isEmpty() && shape.secondCount == 0 && shape.mainHighest <= 60
        && shape.mainCount <= kMaxMainCount;
}

QString TierText(const LotteryShape& shape, const PrizeTier& tier)
{
    QString main = QString::number(tier.main);
    if (shape.secondPool == SecondPool::OwnDrum) {
        if (shape.secondCount == 0 || (tier.secondOrMore && tier.second == 0))
            return main;
        if (tier.secondOrMore && tier.second < shape.secondCount)
            return main + QStringLiteral(" + %1 or more").arg(tier.second);
        return main + QStringLiteral(" + %1").arg(tier.second);
    }
    if (tier.second == 0)
        return main;
    const QString bonus = tier.second == 1 ? QStringLiteral("bonus") : QStringLiteral("%1 bonus").arg(tier.second);
    if (tier.secondOrMore && tier.second < shape.secondCount)
        return main + QStringLiteral(" + %1 or more bonus").arg(tier.second);
    return main + QStringLiteral(" + ") + bonus;
}

QString TierProblem(const LotteryShape& shape, const PrizeTier& tier)
{
    if (tier.main < 0 || tier.main > shape.mainCount)
        return QStringLiteral("A prize matches 0 to %1 main numbers, not %2.").arg(shape.mainCount).arg(tier.main);
    if (tier.second < 0 || tier.second > shape.secondCount)
        return QStringLiteral("A prize matches 0 to %1 second numbers, not %2.")
            .arg(shape.secondCount)
            .arg(tier.second);
    if (OddsOfTier(shape, tier).ways == 0)
        return QStringLiteral("No ticket matches %1.").arg(TierText(shape, tier));
    return {};
}

bool TiersOverlap(const LotteryShape& shape, const PrizeTier& a, const PrizeTier& b)
{
    return a.main == b.main && a.second <= SecondTop(shape, b) && b.second <= SecondTop(shape, a);
}

bool TierBeats(const PrizeTier& a, const PrizeTier& b)
{
    return a.main >= b.main && a.second >= b.second && (a.main > b.main || a.second > b.second);
}

QString EntryProblem(const LotteryEntry& entry)
{
    if (entry.name.trimmed().isEmpty())
        return QStringLiteral("A lottery has a name.");
    if (const QString problem = ShapeProblem(entry.shape); !problem.isEmpty())
        return entry.name + QStringLiteral(": ") + problem;
    if (entry.free)
        return {};
    if (!entry.since.isValid())
        return entry.name + QStringLiteral(": the date its shape took effect is missing.");
    if (entry.tiers.isEmpty())
        return entry.name + QStringLiteral(": no prize is listed.");
    for (qsizetype i = 0; i < entry.tiers.size(); ++i) {
        const PrizeTier& tier = entry.tiers.at(i);
        if (const QString problem = TierProblem(entry.shape, tier); !problem.isEmpty())
            return entry.name + QStringLiteral(": ") + problem;
        for (qsizetype j = 0; j < i; ++j) {
            const PrizeTier& above = entry.tiers.at(j);
            if (TiersOverlap(entry.shape, above, tier))
                return entry.name
                    + QStringLiteral(": %1 and %2 share a ticket.")
                          .arg(TierText(entry.shape, above), TierText(entry.shape, tier));
            if (TierBeats(tier, above))
                return entry.name
                    + QStringLiteral(": %1 is listed below %2.")
                          .arg(TierText(entry.shape, tier), TierText(entry.shape, above));
        }
    }
    return {};
}

std::uint64_t TicketCount(const LotteryShape& shape)
{
    if (!ShapeProblem(shape).isEmpty())
        return 0;
    const std::uint64_t main = Choose(shape.mainHighest, shape.mainCount);
    if (shape.secondPool == SecondPool::SameDrum || shape.secondCount == 0)
        return main;
    return main * Choose(SecondPoolSize(shape), shape.secondCount);
}

TierOdds OddsOfTier(const LotteryShape& shape, const PrizeTier& tier)
{
    TierOdds odds{0, TicketCount(shape)};
    if (odds.total == 0)
        return odds;
    for (int s = std::max(0, tier.second); s <= SecondTop(shape, tier); ++s)
        odds.ways += ExactWays(shape, tier.main, s);
    return odds;
}

TierOdds OverallOdds(const LotteryShape& shape, const QList<PrizeTier>& tiers)
{
    TierOdds odds{0, TicketCount(shape)};
    for (const PrizeTier& tier : tiers)
        odds.ways += OddsOfTier(shape, tier).ways;
    return odds;
}

QString OneInWhole(const TierOdds& odds)
{
    if (odds.ways == 0 || odds.total == 0)
        return QStringLiteral("none");
    const std::uint64_t whole = (odds.total * 2 + odds.ways) / (2 * odds.ways);
    return QStringLiteral("1 in ") + Grouped(whole);
}

QString OneInHundredths(const TierOdds& odds)
{
    if (odds.ways == 0 || odds.total == 0)
        return QStringLiteral("none");
    // The most tickets a shape has, C(90, 10) C(91, 2), is below 2.4e16: times 200 fits.
    const std::uint64_t hundredths = (odds.total * 200 + odds.ways) / (2 * odds.ways);
    return QStringLiteral("1 in ") + Grouped(hundredths / 100)
        + QStringLiteral(".%1").arg(hundredths % 100, 2, 10, QChar(u'0'));
}

QList<LotteryEntry> LotteryCatalogue()
{
    const QString us = QStringLiteral("United States");
    const QString uk = QStringLiteral("United Kingdom");
    const QString europe = QStringLiteral("Europe");
    const QString canada = QStringLiteral("Canada");
    const QString australia = QStringLiteral("Australia");
    const QString spain = QStringLiteral("Spain");
    const QString japan = QStringLiteral("Japan");

    // EuroMillions and Eurojackpot: prize order puts 3 + 2 above 4 + 0.
    const QList<PrizeTier> euroTwelve = {T(5, 2), T(5, 1), T(5),    T(4, 2), T(4, 1), T(3, 2),
                                         T(4),    T(2, 2), T(3, 1), T(3),    T(1, 2), T(2, 1)};
    QList<PrizeTier> euroThirteen = euroTwelve;
    euroThirteen.append(T(2));
    // Eurojackpot's first two eras ranked 4 + 0 above 3 + 2; the first ranked 3 + 1 above 2 + 2.
    const QList<PrizeTier> eurojackpot2014 = {T(5, 2), T(5, 1), T(5),    T(4, 2), T(4, 1), T(4),
                                              T(3, 2), T(2, 2), T(3, 1), T(3),    T(1, 2), T(2, 1)};
    QList<PrizeTier> eurojackpot2012 = eurojackpot2014;
    eurojackpot2012.swapItemsAt(7, 8);
    const QList<PrizeTier> bonusFive = {T(6), T(5, 1), T(5), Any(4), Any(3)};

    return {
        {QStringLiteral("Powerball"), us, TwoDrumShape(5, 59, 1, 1, 35), AmericanNine(), QDate(2012, 1, 15)},
        {QStringLiteral("Powerball"), us, TwoDrumShape(5, 69, 1, 1, 26), AmericanNine(), QDate(2015, 10, 7)},
        {QStringLiteral("Mega Millions"), us, TwoDrumShape(5, 75, 1, 1, 15), AmericanNine(), QDate(2013, 10, 22)},
        {QStringLiteral("Mega Millions"), us, TwoDrumShape(5, 70, 1, 1, 25), AmericanNine(), QDate(2017, 10, 31)},
        {QStringLiteral("Mega Millions"), us, TwoDrumShape(5, 70, 1, 1, 24), AmericanNine(), QDate(2025, 4, 8)},
        {QStringLiteral("Lotto America"), us, TwoDrumShape(5, 52, 1, 1, 10), AmericanNine(), QDate(2017, 11, 15)},
        {QStringLiteral("Cash4Life"),
         us,
         TwoDrumShape(5, 60, 1, 1, 4),
         {T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3), T(2, 1), T(2), T(1, 1)},
         QDate(2014, 6, 16)},
        {QStringLiteral("SuperLotto Plus"), us, TwoDrumShape(5, 47, 1, 1, 27), AmericanNine(), QDate(2000, 6, 7)},
        {QStringLiteral("NY Lotto"), us, BonusShape(6, 59, 1), bonusFive, QDate(2001, 9, 12)},
        {QStringLiteral("EuroMillions"), europe, TwoDrumShape(5, 50, 2, 1, 9), euroTwelve, QDate(2004, 2, 13)},
        {QStringLiteral("EuroMillions"), europe, TwoDrumShape(5, 50, 2, 1, 11), euroThirteen, QDate(2011, 5, 10)},
        {QStringLiteral("EuroMillions"), europe, TwoDrumShape(5, 50, 2, 1, 12), euroThirteen, QDate(2016, 9, 27)},
        {QStringLiteral("Eurojackpot"), europe, TwoDrumShape(5, 50, 2, 1, 8), eurojackpot2012, QDate(2012, 3, 23)},
        {QStringLiteral("Eurojackpot"), europe, TwoDrumShape(5, 50, 2, 1, 10), eurojackpot2014, QDate(2014, 10, 10)},
        {QStringLiteral("Eurojackpot"), europe, TwoDrumShape(5, 50, 2, 1, 12), euroTwelve, QDate(2022, 3, 25)},
        {QStringLiteral("UK Lotto"), uk, BonusShape(6, 49, 1), bonusFive, QDate(1994, 11, 19)},
        {QStringLiteral("UK Lotto"),
         uk,
         BonusShape(6, 59, 1),
         {T(6), T(5, 1), T(5), Any(4), Any(3), Any(2)},
         QDate(2015, 10, 10)},
        {QStringLiteral("Thunderball"), uk, TwoDrumShape(5, 39, 1, 1, 14), AmericanNine(), QDate(2010, 5, 9)},
        {QStringLiteral("Set For Life"),
         uk,
         TwoDrumShape(5, 47, 1, 1, 10),
         {T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3), T(2, 1), T(2)},
         QDate(2019, 3, 18)},
        {QStringLiteral("Irish Lotto"),
         QStringLiteral("Ireland"),
         BonusShape(6, 47, 1),
         {T(6), T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3), T(2, 1)},
         QDate(2015, 9, 5)},
        {QStringLiteral("Lotto 6/49"),
         canada,
         BonusShape(6, 49, 1),
         {T(6), T(5, 1), T(5), Any(4), Any(3), T(2, 1), T(2)},
         QDate(1982, 6, 12)},
        {QStringLiteral("Lotto Max"),
         canada,
         BonusShape(7, 49, 1),
         {T(7), T(6, 1), T(6), Any(5), Any(4), T(3, 1), T(3)},
         QDate(2009, 9, 25)},
        {QStringLiteral("Lotto Max"),
         canada,
         BonusShape(7, 50, 1),
         {T(7), T(6, 1), T(6), T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3)},
         QDate(2019, 5, 14)},
        {QStringLiteral("Saturday Lotto"),
         australia,
         BonusShape(6, 45, 2),
         {T(6), T(5, 1), T(5), Any(4), Plus(3, 1), T(2, 2), T(1, 2)},
         QDate(1985, 1, 1)},
        {QStringLiteral("Oz Lotto"),
         australia,
         BonusShape(7, 45, 2),
         {T(7), T(6, 1), T(6), Plus(5, 1), T(5), Any(4), Plus(3, 1)},
         QDate(2005, 10, 18)},
        {QStringLiteral("Oz Lotto"),
         australia,
         BonusShape(7, 47, 3),
         {T(7), T(6, 1), T(6), Plus(5, 1), T(5), Any(4), Plus(3, 1)},
         QDate(2022, 5, 17)},
        {QStringLiteral("Powerball (AU)"),
         australia,
         TwoDrumShape(7, 35, 1, 1, 20),
         {T(7, 1), T(7), T(6, 1), T(6), T(5, 1), T(4, 1), T(5), T(3, 1), T(2, 1)},
         QDate(2018, 4, 19)},
        {QStringLiteral("SuperEnalotto"),
         QStringLiteral("Italy"),
         BonusShape(6, 90, 1),
         {T(6), T(5, 1), T(5), Any(4), Any(3), Any(2)},
         QDate(1997, 12, 3)},
        {QStringLiteral("Loto (FR)"),
         QStringLiteral("France"),
         TwoDrumShape(5, 49, 1, 1, 10),
         {T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3), T(2, 1), T(2), T(1, 1), T(0, 1)},
         QDate(2008, 10, 6)},
        {QStringLiteral("Lotto 6 aus 49"),
         QStringLiteral("Germany"),
         TwoDrumShape(6, 49, 1, 0, 9),
         {T(6, 1), T(6), T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3), T(2, 1)},
         QDate(2013, 5, 4)},
        {QStringLiteral("La Primitiva"), spain, BonusShape(6, 49, 1), bonusFive, QDate(1985, 10, 17)},
        {QStringLiteral("Bonoloto"), spain, BonusShape(6, 49, 1), bonusFive, QDate(1988, 2, 28)},
        {QStringLiteral("El Gordo"),
         spain,
         TwoDrumShape(5, 54, 1, 0, 9),
         {T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3), T(2, 1), T(2), T(1, 1), T(0, 1)},
         QDate(2005, 1, 2)},
        {QStringLiteral("Loto 6"), japan, BonusShape(6, 43, 1), bonusFive, QDate(2000, 10, 5)},
        {QStringLiteral("Loto 7"),
         japan,
         BonusShape(7, 37, 2),
         {T(7), T(6, 1), T(6), Any(5), Any(4), Plus(3, 1)},
         QDate(2013, 4, 5)},
        {QStringLiteral("Other"), QString(), SingleDrumShape(6, 49), {}, QDate(), true},
    };
}

std::uint64_t Choose(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    std::uint64_t value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * std::uint64_t(n - k + i) / std::uint64_t(i);
    return value;
}

QList<PrizeTier> DatabaseTiers(const ProgramState& state)
{
    if (!state.PrizeTiers.isEmpty())
        return state.PrizeTiers;
    const LotteryShape shape = DrawShape(state);
    QList<PrizeTier> tiers;
    for (int main = shape.mainCount; main >= 1 && 2 * main >= shape.mainCount; --main)
        for (int second = std::max(0, shape.secondCount); second >= 0; --second)
            tiers.append({main, second, false});
    return tiers;
}

int TierReached(const LotteryShape& shape, const QList<PrizeTier>& tiers, int main, int second)
{
    for (qsizetype i = 0; i < tiers.size(); ++i) {
        const PrizeTier& tier = tiers.at(i);
        const int top = SecondTop(shape, tier);
        if (tier.main == main && second >= tier.second && second <= top)
            return int(i);
    }
    return -1;
}

QString MatchesText(const LotteryShape& shape, int main, int second)
{
    return TierText(shape, {main, second, false});
}
