// SPDX-License-Identifier: GPL-3.0-or-later
#include "matchsearch.h"

#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "lotteries/lotteries.h"
#include "platform/services.h"
#include "platform/typedkey.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

namespace {

const QString EntryErrorTitle = QStringLiteral("Entry Error");

// The entries in box order; false after the message of the first one refused.
bool EntriesAllowed(const ProgramState& state, Services& services, const QStringList& entries)
{
    for (const QString& text : entries) {
        if (text.isEmpty())
            continue;
        const double value = LeadingNumber(text);
        if (value > state.HighestNumber) {
            services.messageBox(QStringLiteral(" Correct: number ") + text
                                    + QStringLiteral(" is higher than allowed in Draw."),
                                EntryErrorTitle, MsgStyle::OkOnly);
            return false;
        }
        if (value < 1) {
            services.messageBox(QStringLiteral(" Correct: number 0 not allowed in Draw."), EntryErrorTitle,
                                MsgStyle::OkOnly);
            return false;
        }
    }
    return true;
}

bool HasDuplicates(const QStringList& entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        for (qsizetype j = i + 1; j < entries.size(); ++j) {
            if ((!entries[i].isEmpty() || !entries[j].isEmpty())
                && LeadingNumber(entries[i]) == LeadingNumber(entries[j]))
                return true;
        }
    }
    return false;
}

QString DateText(const Cell& cell)
{
    if (const std::optional<QDate> date = CellDate(cell))
        return ShortDateText(*date);
    return CellText(cell);
}

}  // namespace

int PicksPerDraw(const ProgramState& state)
{
    return std::clamp(state.NumColumns - 2, 0, Limits::DrawColumns - 2);
}

QString LeaveMinimumBox(const QString& text, int picks, Services& services)
{
    QString shown = TwoDigits(WholeValue(text));
    const double value = LeadingNumber(shown);
    if (value >= 1 && value <= picks)
        return shown;
    SayHelp(services, QStringLiteral(" Must be from 1 to ") + SignedText(picks));
    return TwoDigits(picks);
}

int EntryKeyFilter(int code, Services& services)
{
    if (code == KeyCode::Backspace || code == KeyCode::Delete || (code >= '0' && code <= '9'))
        return code;
    services.beep();
    return 0;
}

namespace {

std::optional<int> SearchClassic(ProgramState& state, Services& services, const QString& minimum,
                                 const QStringList& entries)
{
    state.MatchTable.resize(Limits::DrawColumns, Limits::DrawRows);
    // A minimum of 0 would list every draw, those holding none of the numbers as
    // empty rows; the box never lets it through, and neither does the search.
    const int least = std::max(1, WholeValue(minimum));
    const int picks = PicksPerDraw(state);

    // e[c] for the entered positions c = 2..P+1; an empty box takes part as 0.
    std::array<double, Limits::DrawColumns> entered{};
    for (int i = 0; i < picks; ++i)
        entered[size_t(i) + 2] = i < entries.size() ? LeadingNumber(entries[i]) : 0.0;

    const QStringList boxes = entries.mid(0, picks);
    if (!EntriesAllowed(state, services, boxes))
        return std::nullopt;
    if (HasDuplicates(boxes)) {
        SayHelp(services, QStringLiteral(" Correct: duplicate numbers."));
        return std::nullopt;
    }

    int found = 0;
    try {
        BusyPointer busy(services);
        const CellTable& draws = state.DrawTable;
        const int last = std::min(state.RecordCount, draws.rows() - 1);
        const int columns = std::min(picks + 2, draws.columns());
        std::array<Cell, Limits::DrawColumns> row;
        for (int k = 1; k <= last; ++k) {
            row.fill(Cell());
            int matches = 0;
            for (int m = 2; m < columns; ++m) {
                const double drawn = CellNumber(draws(m, k));
                for (int c = 2; c < picks + 2; ++c) {
                    if (drawn == entered[size_t(c)]) {
                        row[0] = draws(0, k);
                        row[1] = draws(1, k);
                        row[size_t(m)] = draws(m, k);
                        ++matches;
                    }
                }
            }
            if (matches >= least) {
                ++found;
                for (int c = 0; c < columns; ++c)
                    state.MatchTable(c, found) = row[size_t(c)];
            }
        }
    } catch (const std::exception&) {
        SayHelp(services, QStringLiteral(" Unknown error, cannot complete."));
        state.MatchTable.resize(Limits::DrawColumns, Limits::DrawRows);
        return std::nullopt;
    }
    state.GridRows = std::max(20, found + 10);
    return found;
}

// The numbers of a pool's boxes that hold one, each box checked in order against
// lowest..highest; nothing after the message of the first one refused.
std::optional<QList<int>> ReadPool(Services& services, const QStringList& boxes, int lowest, int highest,
                                   const QString& where)
{
    QList<int> numbers;
    for (const QString& text : boxes) {
        if (text.isEmpty())
            continue;
        const double value = LeadingNumber(text);
        if (value > highest) {
            services.messageBox(QStringLiteral(" Correct: number ") + text
                                    + QStringLiteral(" is higher than allowed in ") + where + u'.',
                                EntryErrorTitle, MsgStyle::OkOnly);
            return std::nullopt;
        }
        if (value < lowest) {
            services.messageBox(QStringLiteral(" Correct: number ") + QString::number(RoundHalfEven(value))
                                    + QStringLiteral(" not allowed in ") + where + u'.',
                                EntryErrorTitle, MsgStyle::OkOnly);
            return std::nullopt;
        }
        numbers.append(int(RoundHalfEven(value)));
    }
    return numbers;
}

bool Repeats(const QList<int>& numbers)
{
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (numbers.indexOf(numbers[i], i + 1) >= 0)
            return true;
    }
    return false;
}

std::optional<CheckResult> CheckShaped(ProgramState& state, Services& services, const QString& minimum,
                                       const QStringList& entries)
{
    const int picks = PicksPerDraw(state);
    const int seconds = SecondEntryCount(state);
    const std::optional<QList<int>> main = ReadPool(services, entries.mid(0, picks), 1, state.HighestNumber,
                                                    QStringLiteral("Draw"));
    if (!main)
        return std::nullopt;
    const std::optional<QList<int>> second = ReadPool(services, entries.mid(picks, seconds), state.SecondLowest,
                                                      state.SecondHighest, QStringLiteral("the second pool"));
    if (!second)
        return std::nullopt;
    if (Repeats(*main) || Repeats(*second)) {
        SayHelp(services, QStringLiteral(" Correct: duplicate numbers."));
        return std::nullopt;
    }

    const int columns = DrawTableColumns(state);
    state.MatchTable = CellTable(columns, Limits::DrawRows);
    const int least = std::max(1, WholeValue(minimum));
    const LotteryShape shape = DrawShape(state);
    const QList<PrizeTier> tiers = DatabaseTiers(state);
    const bool bonus = state.SecondPoolKind == SecondPool::SameDrum;

    CheckResult result;
    result.tally.counts = QList<int>(tiers.size(), 0);
    BusyPointer busy(services);
    const CellTable& draws = state.DrawTable;
    const int last = std::min(state.RecordCount, draws.rows() - 1);
    const int mainEnd = std::min(picks + 2, draws.columns());
    std::vector<Cell> row(static_cast<size_t>(columns));
    for (int k = 1; k <= last; ++k) {
        std::fill(row.begin(), row.end(), Cell());
        int mainMatches = 0;
        for (int m = 2; m < mainEnd; ++m) {
            const Cell& cell = draws(m, k);
            const double drawn = cell.isEmpty() ? 0.0 : CellNumber(cell);
            // Only a whole number in the drum meets a box: an empty cell never does.
            if (drawn >= 1 && drawn <= Limits::TableNumber && drawn == double(RoundHalfEven(drawn))
                && main->contains(int(drawn))) {
                row[size_t(m)] = cell;
                ++mainMatches;
            }
        }
        int secondMatches = 0;
        for (int i = 0; i < state.SecondCount; ++i) {
            const int drawn = SecondNumberOf(state, k, i);
            // A bonus ball meets the ticket's main numbers; a second drum its own boxes.
            if (drawn >= 0 && (bonus ? main->contains(drawn) : second->contains(drawn))) {
                row[size_t(Limits::SecondColumn) + size_t(i)] = draws(Limits::SecondColumn + i, k);
                ++secondMatches;
            }
        }
        ++result.tally.draws;
        const int tier = TierReached(shape, tiers, mainMatches, secondMatches);
        if (tier >= 0)
            ++result.tally.counts[tier];
        if (mainMatches >= least) {
            ++result.found;
            row[0] = draws(0, k);
            row[1] = draws(1, k);
            for (int c = 0; c < columns; ++c)
                state.MatchTable(c, result.found) = row[size_t(c)];
        }
    }
    state.GridRows = std::max(20, result.found + 10);
    return result;
}

QString NumberText(const Cell& cell)
{
    if (cell.isEmpty())
        return {};
    return QString::number(RoundHalfEven(CellNumber(cell)));
}

}  // namespace

std::optional<int> SearchDraws(ProgramState& state, Services& services, const QString& minimum,
                               const QStringList& entries)
{
    const std::optional<CheckResult> result = CheckTicket(state, services, minimum, entries);
    if (!result)
        return std::nullopt;
    return result->found;
}

std::optional<CheckResult> CheckTicket(ProgramState& state, Services& services, const QString& minimum,
                                       const QStringList& entries)
{
    if (!IsShapedDatabase(state)) {
        const std::optional<int> found = SearchClassic(state, services, minimum, entries);
        if (!found)
            return std::nullopt;
        return CheckResult{*found, {}};
    }
    return CheckShaped(state, services, minimum, entries);
}

int SecondEntryCount(const ProgramState& state)
{
    if (state.SecondPoolKind == SecondPool::SameDrum)
        return 0;
    return std::clamp(state.SecondCount, 0, kMaxSecondCount);
}

DrawMatches MatchesOf(const ProgramState& state, int source)
{
    DrawMatches matches;
    const CellTable& table = state.MatchTable;
    if (source < 1 || source >= table.rows())
        return matches;
    const int mainEnd = std::min(PicksPerDraw(state) + 2, table.columns());
    for (int c = 2; c < mainEnd; ++c)
        matches.main += table(c, source).isEmpty() ? 0 : 1;
    for (int i = 0; i < state.SecondCount && Limits::SecondColumn + i < table.columns(); ++i)
        matches.second += table(Limits::SecondColumn + i, source).isEmpty() ? 0 : 1;
    return matches;
}

QString SecondHeading(const ProgramState& state, int i)
{
    return (state.SecondPoolKind == SecondPool::SameDrum ? QStringLiteral("B") : QStringLiteral("+"))
        + QString::number(i + 1);
}

QString PrizeText(const ProgramState& state, const DrawMatches& matches)
{
    const LotteryShape shape = DrawShape(state);
    const QList<PrizeTier> tiers = DatabaseTiers(state);
    const int tier = TierReached(shape, tiers, matches.main, matches.second);
    return tier < 0 ? QString() : TierText(shape, tiers.at(tier));
}

QString TiersLine(const ProgramState& state)
{
    const LotteryShape shape = DrawShape(state);
    QStringList texts;
    for (const PrizeTier& tier : DatabaseTiers(state))
        texts << TierText(shape, tier);
    const QString of = state.LotteryName.isEmpty() ? QString() : QStringLiteral(" of ") + state.LotteryName;
    return QStringLiteral(" Prizes") + of + QStringLiteral(": ") + texts.join(QStringLiteral(", "));
}

QString TallyLine(const ProgramState& state, const TierTally& tally)
{
    const LotteryShape shape = DrawShape(state);
    const QList<PrizeTier> tiers = DatabaseTiers(state);
    QStringList texts;
    for (qsizetype i = 0; i < tiers.size(); ++i)
        texts << TierText(shape, tiers.at(i)) + QStringLiteral(" (%1)").arg(tally.counts.value(i));
    return QStringLiteral(" Prizes in all %1 draws: ").arg(tally.draws) + texts.join(QStringLiteral(", "));
}

QStringList ResultRowTexts(const ProgramState& state, int matchCount, int r)
{
    QStringList texts;
    const CellTable& table = state.MatchTable;
    const int source = matchCount - r + 1;
    if (r < 1 || source < 1 || source >= table.rows())
        return texts;
    const int columns = std::min(PicksPerDraw(state) + 2, table.columns());
    texts << RightJustify(FormatHash(RoundHalfEven(CellNumber(table(0, source)))), 4);
    texts << DateText(table(1, source));
    for (int c = 2; c < columns; ++c)
        texts << RightJustify(FormatHash(RoundHalfEven(CellNumber(table(c, source)))), 3);
    if (!IsShapedDatabase(state))
        return texts;
    for (int i = 0; i < state.SecondCount; ++i) {
        const int c = Limits::SecondColumn + i;
        texts << RightJustify(c < table.columns() ? NumberText(table(c, source)) : QString(), 3);
    }
    const DrawMatches matches = MatchesOf(state, source);
    texts << MatchesText(DrawShape(state), matches.main, matches.second);
    texts << PrizeText(state, matches);
    return texts;
}
