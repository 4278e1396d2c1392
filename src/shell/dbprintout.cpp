// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbprintout.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "editor/distribution.h"
#include "platform/printjob.h"
#include "platform/services.h"
#include "platform/textprinter.h"

#include <memory>

namespace {

// A drawn number, a number or a count of the distribution: "####" or "###", in a field of four.
QString NumberText(qint64 value)
{
    return RightJustify(FormatHash(value), 4);
}

QString DateText(const Cell& cell)
{
    // A date that cannot be read is printed as it stands rather than stopping the printout.
    const std::optional<QDate> date = CellDate(cell);
    return date ? ShortDateText(*date) : CellText(cell);
}

// The columns of the paper.
constexpr qsizetype PaperColumns = 80;

// The summary after two blanks. Of more picks than the paper holds, the numbers go on
// under the first of them: the summary writes each as a sign's place, its digits and
// two blanks after the "=  ".
QStringList SummaryPrintLines(const QString& summary)
{
    const QString line = QStringLiteral("  ") + summary;
    if (line.size() <= PaperColumns)
        return {line};
    const QString equals = QStringLiteral("=  ");
    const qsizetype at = line.indexOf(equals);
    const qsizetype indent = at < 0 ? 2 : at + equals.size();
    QStringList lines{line.left(indent)};
    const QString separator = QStringLiteral("  ");
    const QStringList numbers = line.mid(indent).split(separator, Qt::SkipEmptyParts);
    for (const QString& number : numbers) {
        const QString piece = number + separator;
        // A line with no number yet takes whatever comes.
        if (lines.last().size() > indent && lines.last().size() + piece.size() > PaperColumns)
            lines.append(QString(indent, u' '));
        lines.last() += piece;
    }
    return lines;
}

// Numbers low..high and their counts in groups of 18 a line pair, as the main numbers'
// distribution is printed: each pair after an empty line but the first.
void PrintDistribution(TextPrinter& printer, const NumberTable& counts, int low, int high)
{
    for (int first = low; first <= high; first += 18) {
        if (first > low)
            printer.printLine();
        QString numbers;
        QString drawn;
        for (int n = first; n <= qMin(high, first + 17); ++n) {
            numbers += NumberText(n);
            drawn += NumberText(counts[1][size_t(n)]);
        }
        printer.printLine(numbers);
        printer.printLine(drawn);
    }
}

}  // namespace

void PrintDatabase(ProgramState& state, Services& services)
{
    if (state.RecordCount < 1)
        return;
    if (!ConfirmPrintout(services))
        return;
    std::unique_ptr<TextPrinter> printer = services.openPrinter(QStringLiteral("Database"));
    PrintDatabaseOn(state, *printer, services);
}

void PrintDatabaseOn(ProgramState& state, TextPrinter& printer, Services& services)
{
    state.PrintLines = QStringList(9);
    const CellTable& table = state.DrawTable;
    const int columns = qBound(2, state.NumColumns, Limits::DrawColumns);
    const int records = qBound(0, state.RecordCount, qMax(0, table.rows() - 1));
    const bool shaped = IsShapedDatabase(state);
    const int highest = qBound(0, state.HighestNumber, shaped ? Limits::TableNumber : Limits::MaxNumber);
    const int second = qBound(0, state.SecondCount, qMax(0, table.columns() - Limits::SecondColumn));
    // The second pool after a " +", in fields of four while the paper has room for them.
    const int secondAt = 5 * (columns + 2);
    const int secondField = secondAt + 4 * second <= PaperColumns ? 4 : 3;
    // A page length of 0 would never break a page; the settings always give 53.
    const int pageLines = state.PrintPageLines > 0 ? state.PrintPageLines : 53;

    // The draws hold the same few numbers over and over: their texts are made once.
    QStringList numberTexts;
    for (int n = 0; n <= highest; ++n)
        numberTexts.append(NumberText(n));
    const QString rule(5 * qsizetype(columns + 1) + (second > 0 ? 2 + secondField * second : 0), u'_');
    const QString heading = QStringLiteral("Winning numbers in ") + ShownTitle(state.DbTitle) + QStringLiteral(" Draw");

    printer.printLine();
    printer.printLine();
    printer.tab(5);
    printer.printLine(heading);
    printer.tab(5);
    printer.printLine(rule);
    printer.printLine();
    int lineCount = 6;

    for (int j = 1; j <= records; ++j) {
        printer.tab(5);
        printer.print(DateText(table(1, j)));
        for (int c = 2; c <= columns - 1; ++c) {
            printer.tab(5 * (c + 2));
            const qint64 number = RoundHalfEven(CellNumber(table(c, j)));
            printer.print(number >= 0 && number <= highest ? numberTexts[number] : NumberText(number));
        }
        if (second > 0) {
            QString pool = QStringLiteral(" +");
            for (int i = 0; i < second; ++i) {
                const Cell& cell = table(Limits::SecondColumn + i, j);
                // 0 is a number of a pool that starts there (a Superzahl).
                pool += cell.isEmpty() ? QString(secondField, u' ')
                                       : RightJustify(QString::number(RoundHalfEven(CellNumber(cell))), secondField);
            }
            // Straight after the last main number: a stray wide number must not push it onto a line of its own.
            printer.print(pool);
        }
        ++lineCount;
        if (lineCount % pageLines == 0) {
            printer.endLine();
            printer.printLine();
            printer.tab(40);
            printer.printLine(QStringLiteral("Page") + SignedText(printer.page()) + u' ');
            printer.newPage();
            printer.printLine();
            printer.tab(5);
            printer.printLine(heading);
            printer.tab(5);
            printer.printLine(rule);
            lineCount = 4;
        }
        printer.endLine();
    }
    printer.printLine();
    printer.printLine();

    // Four groups of 18: numbers on the odd lines, their counts on the even ones; five
    // for numbers up to 90.
    const int groups = qMax(4, (highest + 17) / 18);
    state.PrintLines = QStringList(1 + 2 * groups);
    for (int n = 1; n <= highest; ++n) {
        const int group = (n - 1) / 18;
        state.PrintLines[1 + 2 * group] += NumberText(n);
        state.PrintLines[2 + 2 * group] += NumberText(state.NumberCounts[1][n]);
    }
    const QString summary = state.SummaryLines.size() > 1 ? state.SummaryLines[1] : QString();
    for (const QString& line : SummaryPrintLines(summary))
        printer.printLine(line);
    printer.printLine(QStringLiteral("  ") + QString(70, u'_'));
    printer.printLine();
    for (int line = 1; line <= 2 * groups; line += 2) {
        if (line > 1)
            printer.printLine();
        printer.printLine(state.PrintLines[line]);
        printer.printLine(state.PrintLines[line + 1]);
    }
    if (second > 0) {
        // The second pool counted apart, under its own summary and rule.
        printer.printLine();
        printer.printLine();
        const QString secondSummary = SecondSummaryLine(state).value_or(QString());
        for (const QString& line : SummaryPrintLines(secondSummary))
            printer.printLine(line);
        printer.printLine(QStringLiteral("  ") + QString(70, u'_'));
        printer.printLine();
        PrintDistribution(printer, state.SecondCounts, qBound(0, state.SecondLowest, 1),
                          qBound(0, state.SecondHighest, Limits::TableNumber));
    }

    state.PrintLines.clear();
    FinishPrintJob(printer, services);
}
