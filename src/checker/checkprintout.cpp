// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkprintout.h"

#include "matchsearch.h"

#include "core/programstate.h"
#include "core/textforms.h"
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

}  // namespace

void PrintMatches(const ProgramState& state, int matchCount, const QString& minimum, const QStringList& entries,
                  TextPrinter& printer, Services& services)
{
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
    printer.endLine();
    printer.printLine();
    printer.tab(5);
    printer.printLine(rule);
    printer.printLine();
    printer.tab(5);
    printer.print(QStringLiteral("Record     Date     "));
    for (int j = 1; j <= picks; ++j)
        printer.print(RightJustify(FormatHash(j), 5));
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
            printer.print(RightJustify(Hash(table(c, row)), 5));
        printer.endLine();
    }
    FinishPrintJob(printer, services);
}
