// SPDX-License-Identifier: GPL-3.0-or-later
#include "statsprintout.h"

#include "drawstats.h"
#include "odds.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/printjob.h"
#include "platform/services.h"
#include "platform/textprinter.h"

namespace {

// Fields right-justified to their widths, side by side.
QString Fields(const QStringList& texts, const QList<int>& widths)
{
    QString line;
    for (int i = 0; i < texts.size() && i < widths.size(); ++i)
        line += RightJustify(texts[i], widths[i]);
    return line;
}

QStringList Heading(const ProgramState& state, const StatsView& view, const QString& day, const QString& part)
{
    const int window = CountedWindow(state, view.window);
    return {QStringLiteral("Statistics of ") + state.DbTitle + QStringLiteral("   ") + day, QString(70, u'_'),
            QString(),
            QStringLiteral("%1 - counted: the last %2 of %3 draws").arg(part).arg(window).arg(CountableDraws(state)),
            QString()};
}

QStringList PatternLines(const QString& title, const QList<PatternRow>& rows, int window)
{
    // What the draws share reads from the left, the figures line up on the right.
    const QList<int> widths{8, 12};
    QStringList lines{title.leftJustified(14)
                      + Fields({QStringLiteral("Draws"), QStringLiteral("% of draws")}, widths)};
    for (const PatternRow& row : rows)
        lines << row.label.leftJustified(14)
                + Fields({QString::number(row.draws), PercentText(row.draws, window)}, widths);
    lines << QString();
    return lines;
}

}  // namespace

QString AtLeastText(const ProgramState& state, int atLeast)
{
    const MatchOdds odds = AtLeastOdds(OddsPicks(state), OddsHighest(state), atLeast);
    return QStringLiteral("1 in %1  (%2 of %3 sets)").arg(OneInText(odds), Grouped(odds.sets), Grouped(odds.total));
}

QList<QStringList> StatisticsSections(const ProgramState& state, const StatsView& view, const QString& day)
{
    const int window = CountedWindow(state, view.window);
    QList<QStringList> sections;

    QStringList numbers = Heading(state, view, day, QStringLiteral("Numbers"));
    const QList<int> numberWidths{6, 7, 12, 10, 12, 8, 9, 9};
    numbers << Fields({QStringLiteral("Number"), QStringLiteral("Drawn"), QStringLiteral("% of draws"),
                       QStringLiteral("Expected"), QStringLiteral("Last drawn"), QStringLiteral("Since"),
                       QStringLiteral("Longest"), QStringLiteral("Average")},
                      numberWidths)
            << Fields({QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("gap"),
                       QStringLiteral("gap")},
                      numberWidths);
    QList<NumberStat> stats = NumberStats(state, window);
    SortNumberStats(stats, view.sortColumn, view.descending);
    const QString expected = ExpectedText(state, window);
    for (const NumberStat& stat : stats)
        numbers << Fields(NumberRowTexts(stat, window, expected), numberWidths);
    sections << numbers;

    QStringList pairs = Heading(state, view, day, QStringLiteral("Pairs"));
    const PairTable pairTable = PairStats(state, window);
    const QList<int> pairWidths{10, 10};
    pairs << Fields({QStringLiteral("Pair"), QStringLiteral("Together")}, pairWidths);
    for (const PairStat& pair : pairTable.top)
        pairs << Fields({QStringLiteral("%1 - %2").arg(pair.first).arg(pair.second), QString::number(pair.together)},
                        pairWidths);
    pairs << QString() << ExpectedPairText(pairTable) << NeverPairsText(pairTable);
    sections << pairs;

    QStringList patterns = Heading(state, view, day, QStringLiteral("Patterns"));
    const PatternTables tables = PatternStats(state, window);
    patterns << PatternLines(QStringLiteral("Odd numbers"), tables.odd, window)
             << PatternLines(QStringLiteral("Low (1-%1)").arg(tables.lowTop), tables.low, window)
             << PatternLines(QStringLiteral("Sum"), tables.sums, window);
    sections << patterns;

    QStringList odds = Heading(state, view, day, QStringLiteral("Odds"));
    const int picks = OddsPicks(state);
    const int highest = OddsHighest(state);
    odds[3] = QStringLiteral("Odds - one set of %1 numbers against one draw of %1 from %2").arg(picks).arg(highest);
    const QList<int> oddsWidths{8, 20, 22, 18};
    odds << Fields(
        {QStringLiteral("Matches"), QStringLiteral("Sets"), QStringLiteral("1 in"), QStringLiteral("Probability")},
        oddsWidths);
    for (const MatchOdds& row : OddsTable(picks, highest))
        odds << Fields({QString::number(row.matches), Grouped(row.sets), OneInText(row), ProbabilityText(row)},
                       oddsWidths);
    odds << QString() << QStringLiteral("At least %1 matches: ").arg(view.atLeast) + AtLeastText(state, view.atLeast)
         << QString();
    // Too long for one printed line: it breaks after its comma.
    const QString plain = IndependenceLine(picks);
    const int comma = int(plain.indexOf(QStringLiteral(", ")));
    odds << plain.left(comma + 1) << plain.mid(comma + 2);
    sections << odds;
    return sections;
}

void WriteStatistics(const ProgramState& state, const StatsView& view, Services& services, TextPrinter& printer)
{
    const QList<QStringList> sections = StatisticsSections(state, view, ShortDateText(services.today()));
    for (int s = 0; s < sections.size(); ++s) {
        if (s > 0)
            printer.newPage();
        printer.printLine();
        for (const QString& line : sections[s]) {
            if (!line.isEmpty())
                printer.tab(5);
            printer.printLine(line);
        }
    }
    FinishPrintJob(printer, services);
}

void PrintStatistics(const ProgramState& state, const StatsView& view, Services& services)
{
    if (!ConfirmPrintout(services))
        return;
    const auto printer = services.openPrinter(QStringLiteral("Statistics"));
    WriteStatistics(state, view, services, *printer);
}
