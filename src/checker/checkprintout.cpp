// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkprintout.h"

#include "matchsearch.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "lotteries/lotteries.h"
#include "platform/printjob.h"
#include "platform/textprinter.h"

#include <algorithm>

namespace {

QString Hash(const Cell& cell)
{
    return FormatHash(RoundHalfEven(CellNumber(cell)));
}

QString DateText(const Cell& cell)
{
    if (const std::optional<QDate> date = CellDate(cell))
        return ShortDateText(*date);
    return CellText(cell);
}

constexpr int PageColumns = 80;
constexpr int NumbersColumn = 25;
constexpr int ShapedCell = 4;

// Where a shaped printout puts a draw's matches and prize: the widths of the longest
// texts the shape can give, and whether they go below the numbers.
struct ShapedColumns {
    int matches = 0;
    int prize = 0;
    bool below = false;
};

ShapedColumns MeasureColumns(const ProgramState& state, int numberColumns)
{
    const LotteryShape shape = DrawShape(state);
    ShapedColumns widths{int(QStringLiteral("Matches").size()), int(QStringLiteral("Prize").size()), false};
    for (int m = 0; m <= shape.mainCount; ++m)
        for (int s = 0; s <= shape.secondCount; ++s)
            widths.matches = std::max(widths.matches, int(MatchesText(shape, m, s).size()));
    for (const PrizeTier& tier : DatabaseTiers(state))
        widths.prize = std::max(widths.prize, int(TierText(shape, tier).size()));
    const int end = NumbersColumn - 1 + ShapedCell * numberColumns + 2 + widths.matches + 2 + widths.prize;
    widths.below = end > PageColumns;
    return widths;
}

// The matches and prize texts, at the end of the numbers or on the line below them.
void PrintOutcome(TextPrinter& printer, const ShapedColumns& widths, const QString& matches, const QString& prize)
{
    if (widths.below) {
        printer.endLine();
        printer.tab(NumbersColumn);
    }
    printer.print(QStringLiteral("  ") + matches);
    if (!prize.isEmpty())
        printer.print(QString(widths.matches - matches.size() + 2, u' ') + prize);
}

void PrintTally(TextPrinter& printer, const ProgramState& state, const TierTally& tally)
{
    const LotteryShape shape = DrawShape(state);
    const QList<PrizeTier> tiers = DatabaseTiers(state);
    int width = 0;
    for (const PrizeTier& tier : tiers)
        width = std::max(width, int(TierText(shape, tier).size()));
    printer.printLine();
    printer.tab(5);
    printer.printLine(QString(70, u'_'));
    printer.printLine();
    printer.tab(5);
    printer.printLine(QStringLiteral("Prizes in all %1 draws:").arg(tally.draws));
    for (qsizetype i = 0; i < tiers.size(); ++i) {
        printer.tab(9);
        printer.printLine(TierText(shape, tiers.at(i)).leftJustified(width)
                          + RightJustify(QString::number(tally.counts.value(i)), 8));
    }
}

}  // namespace

void PrintMatches(const ProgramState& state, int matchCount, const QString& minimum, const QStringList& entries,
                  TextPrinter& printer, Services& services, const TierTally& tally)
{
    const bool shaped = IsShapedDatabase(state);
    const int seconds = shaped ? state.SecondCount : 0;
    const ShapedColumns widths = shaped ? MeasureColumns(state, PicksPerDraw(state) + seconds) : ShapedColumns{};
    // The shaped columns are a character narrower, to leave the matches and the prize room.
    const int cell = shaped ? ShapedCell : 5;
    const int picks = PicksPerDraw(state);
    const QString rule(70, u'_');
    const CellTable& table = state.MatchTable;
    const int found = std::clamp(matchCount, 0, std::max(0, table.rows() - 1));
    const int columns = std::min(picks + 2, table.columns());

    printer.printLine();
    printer.printLine();
    printer.tab(5);
    printer.printLine(QStringLiteral("Matching Numbers in ") + ShownTitle(state.DbTitle) + QStringLiteral(" Draw"));
    printer.tab(5);
    printer.printLine(rule);
    printer.printLine();
    printer.tab(5);
    printer.printLine(QStringLiteral("Search each record for minimum matches of: ") + minimum);
    printer.printLine();
    printer.tab(5);
    printer.print(QStringLiteral("Enter numbers to check:"));
    for (int i = 0; i < picks; ++i)
        printer.print(RightJustify(FormatHash(RoundHalfEven(LeadingNumber(entries.value(i)))), 4));
    if (shaped && SecondEntryCount(state) > 0) {
        printer.print(QStringLiteral(" +"));
        for (int i = picks; i < picks + SecondEntryCount(state); ++i) {
            const QString text = entries.value(i);
            printer.print(RightJustify(text.isEmpty() ? text : QString::number(RoundHalfEven(LeadingNumber(text))), 4));
        }
    }
    printer.endLine();
    printer.printLine();
    printer.tab(5);
    printer.printLine(rule);
    printer.printLine();
    printer.tab(5);
    printer.print(QStringLiteral("Record     Date     "));
    for (int j = 1; j <= picks; ++j)
        printer.print(RightJustify(FormatHash(j), cell));
    for (int i = 0; i < seconds; ++i)
        printer.print(RightJustify(SecondHeading(state, i), cell));
    if (shaped)
        PrintOutcome(printer, widths, QStringLiteral("Matches"), QStringLiteral("Prize"));
    printer.endLine();
    printer.tab(5);
    printer.printLine(rule);
    printer.printLine();
    for (int row = found; row >= 1; --row) {
        printer.tab(5);
        printer.print(RightJustify(Hash(table(0, row)), 5));
        printer.print(QStringLiteral("    ") + DateText(table(1, row)));
        printer.tab(25);
        for (int c = 2; c < columns; ++c)
            printer.print(RightJustify(Hash(table(c, row)), cell));
        if (shaped) {
            for (int i = 0; i < seconds; ++i) {
                const int c = Limits::SecondColumn + i;
                const Cell drawn = c < table.columns() ? table(c, row) : Cell();
                printer.print(RightJustify(
                    drawn.isEmpty() ? QString() : QString::number(RoundHalfEven(CellNumber(drawn))), cell));
            }
            const DrawMatches matches = MatchesOf(state, row);
            PrintOutcome(printer, widths, MatchesText(DrawShape(state), matches.main, matches.second),
                         PrizeText(state, matches));
        }
        printer.endLine();
    }
    if (shaped)
        PrintTally(printer, state, tally);
    FinishPrintJob(printer, services);
}
