// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds.h"

#include "core/programstate.h"

#include <algorithm>
#include <cmath>

QList<MatchOdds> OddsTable(int picks, int highest)
{
    QList<MatchOdds> rows;
    const std::uint64_t total = Choose(highest, picks);
    for (int k = picks; k >= 1; --k)
        rows.append({k, Choose(picks, k) * Choose(highest - picks, picks - k), total});
    return rows;
}

MatchOdds AtLeastOdds(int picks, int highest, int atLeast)
{
    MatchOdds odds{atLeast, 0, Choose(highest, picks)};
    for (int k = std::max(0, atLeast); k <= picks; ++k)
        odds.sets += Choose(picks, k) * Choose(highest - picks, picks - k);
    return odds;
}

QString Grouped(std::uint64_t value)
{
    QString digits = QString::number(value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

QString OneInText(const MatchOdds& odds)
{
    if (odds.sets == 0 || odds.total == 0)
        return QStringLiteral("none");
    const std::uint64_t whole = odds.total / odds.sets;
    if (odds.total % odds.sets == 0)
        return Grouped(whole);
    // Hundredths, rounded half up: total * 100 stays far below 2^64.
    const std::uint64_t hundredths = (odds.total * 200 + odds.sets) / (2 * odds.sets);
    return Grouped(hundredths / 100) + QStringLiteral(".%1").arg(hundredths % 100, 2, 10, QChar(u'0'));
}

QString ProbabilityText(const MatchOdds& odds)
{
    if (odds.total == 0 || odds.sets == 0)
        return QStringLiteral("0");
    if (odds.sets == odds.total)
        return QStringLiteral("1");
    const double p = double(odds.sets) / double(odds.total);
    const int decimals = std::max(0, int(std::ceil(-std::log10(p)))) + 3;
    QString text = QString::number(p, 'f', decimals);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString IndependenceLine(int picks)
{
    return QStringLiteral("Every set of %1 numbers is equally likely in every draw, whatever was drawn before.")
        .arg(picks);
}

int OddsPicks(const ProgramState& state)
{
    return std::clamp(state.NumColumns - 2, 0, Limits::DrawColumns - 2);
}
int OddsHighest(const ProgramState& state)
{
    return std::clamp(state.HighestNumber, 0, Limits::TableNumber);
}

bool OddsByTiers(const ProgramState& state)
{
    return IsShapedDatabase(state) || !state.PrizeTiers.isEmpty();
}

QList<TierOddsRow> TierOddsRows(const ProgramState& state)
{
    const LotteryShape shape = DrawShape(state);
    QList<TierOddsRow> rows;
    for (const PrizeTier& tier : DatabaseTiers(state))
        rows.append({tier, OddsOfTier(shape, tier)});
    return rows;
}

TierOdds AnyPrizeOdds(const ProgramState& state)
{
    return OverallOdds(DrawShape(state), DatabaseTiers(state));
}

QStringList TierHeadings()
{
    return {QStringLiteral("Matches"), QStringLiteral("Winning tickets"), QStringLiteral("Odds"),
            QStringLiteral("Odds to 0.01")};
}

QStringList TierRowTexts(const LotteryShape& shape, const TierOddsRow& row)
{
    return {TierText(shape, row.tier), Grouped(row.odds.ways), OneInWhole(row.odds), OneInHundredths(row.odds)};
}

QString AnyPrizeText(const ProgramState& state)
{
    const TierOdds odds = AnyPrizeOdds(state);
    return QStringLiteral("Any prize:  %1  (%2 of %3 tickets)")
        .arg(OneInHundredths(odds), Grouped(odds.ways), Grouped(odds.total));
}

QString OddsShapeText(const ProgramState& state)
{
    const int picks = OddsPicks(state);
    const int highest = OddsHighest(state);
    const int second = std::clamp(state.SecondCount, 0, kMaxSupplementaryCount);
    if (second == 0)
        return QStringLiteral("One set of %1 numbers against one draw of %1 from 1 to %2").arg(picks).arg(highest);
    if (state.SecondPoolKind == SecondPool::SameDrum)
        return QStringLiteral("One set of %1 of 1 to %2 against one draw of %1 and %3")
            .arg(picks)
            .arg(highest)
            .arg(second == 1 ? QStringLiteral("1 bonus number") : QStringLiteral("%1 bonus numbers").arg(second));
    return QStringLiteral("One ticket of %1 of 1 to %2 and %3 of %4 to %5 against one draw")
        .arg(picks)
        .arg(highest)
        .arg(second)
        .arg(state.SecondLowest)
        .arg(state.SecondHighest);
}

QString TicketIndependenceLine(const ProgramState& state)
{
    const int picks = OddsPicks(state);
    if (state.SecondCount <= 0 || state.SecondPoolKind == SecondPool::SameDrum)
        return IndependenceLine(picks);
    return QStringLiteral("Every set of %1 + %2 numbers is equally likely in every draw, whatever was drawn before.")
        .arg(picks)
        .arg(state.SecondCount);
}

OddsTexts OddsTableTexts(const ProgramState& state)
{
    OddsTexts texts;
    if (!OddsByTiers(state)) {
        texts.headings = QStringList{QStringLiteral("Matches"), QStringLiteral("Sets"), QStringLiteral("1 in"),
                                     QStringLiteral("Probability")};
        for (const MatchOdds& odds : OddsTable(OddsPicks(state), OddsHighest(state)))
            texts.rows.append(
                {QString::number(odds.matches), Grouped(odds.sets), OneInText(odds), ProbabilityText(odds)});
        return texts;
    }
    texts.headings = TierHeadings();
    const LotteryShape shape = DrawShape(state);
    for (const TierOddsRow& row : TierOddsRows(state))
        texts.rows.append(TierRowTexts(shape, row));
    const TierOdds any = AnyPrizeOdds(state);
    texts.rows.append({QStringLiteral("Any prize"), Grouped(any.ways), OneInWhole(any), OneInHundredths(any)});
    return texts;
}
