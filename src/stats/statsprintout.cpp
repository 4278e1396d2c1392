// SPDX-License-Identifier: GPL-3.0-or-later
#include "statsprintout.h"

#include "drawstats.h"
#include "odds.h"

#include "core/norecords.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/printjob.h"
#include "platform/services.h"
#include "platform/textprinter.h"

#include <algorithm>

namespace {

// Fields right-justified to their widths, side by side.
QString Fields(const QStringList& texts, const QList<int>& widths)
{
    QString line;
    for (int i = 0; i < texts.size() && i < widths.size(); ++i)
        line += RightJustify(texts[i], widths[i]);
    return line;
}

// A row of the Numbers table. "not in the last N" is longer than its column: it takes the
// room of the last date too, which such a number leaves empty, and keeps a space before it.
QString NumberLine(const QStringList& texts, const QList<int>& widths)
{
    const QString& since = texts.value(NumberColumns::Since);
    if (!texts.value(NumberColumns::LastDrawn).isEmpty() || since.size() <= widths.value(NumberColumns::Since))
        return Fields(texts, widths);
    const int room = widths.value(NumberColumns::LastDrawn) + widths.value(NumberColumns::Since);
    return Fields(texts.mid(0, NumberColumns::LastDrawn), widths.mid(0, NumberColumns::LastDrawn))
        + (since.size() < room ? RightJustify(since, room) : QLatin1Char(' ') + since)
        + Fields(texts.mid(NumberColumns::Since + 1), widths.mid(NumberColumns::Since + 1));
}

QStringList Heading(const ProgramState& state, const StatsView& view, const QString& day, const QString& part)
{
    const int window = CountedWindow(state, view.window);
    return {QStringLiteral("Statistics of ") + ShownTitle(state.DbTitle) + QStringLiteral("   ") + day,
            QString(70, u'_'), QString(),
            QStringLiteral("%1 - counted: the last %2 of %3 draws").arg(part).arg(window).arg(CountableDraws(state)),
            QString()};
}

PrintedTable PatternTable(const QString& title, const QList<PatternRow>& rows, int window)
{
    // What the draws share reads from the left, the figures line up on the right.
    const QList<int> widths{8, 12};
    PrintedTable table{
        {title.leftJustified(14) + Fields({QStringLiteral("Draws"), QStringLiteral("% of draws")}, widths)},
        {},
        {}};
    for (const PatternRow& row : rows)
        table.rows << row.label.leftJustified(14)
                + Fields({QString::number(row.draws), PercentText(row.draws, window)}, widths);
    table.after << QString();
    return table;
}

// The Numbers table of one pool.
PrintedTable PrintedNumbers(const QList<NumberStat>& stats, int window, const QString& expected)
{
    const QList<int> numberWidths{6, 7, 12, 10, 12, 8, 9, 9};
    PrintedTable numberTable;
    numberTable.headings << Fields({QStringLiteral("Number"), QStringLiteral("Drawn"), QStringLiteral("% of draws"),
                                    QStringLiteral("Expected"), QStringLiteral("Last drawn"), QStringLiteral("Since"),
                                    QStringLiteral("Longest"), QStringLiteral("Average")},
                                   numberWidths)
                         << Fields({QString(), QString(), QString(), QString(), QString(), QString(),
                                    QStringLiteral("gap"), QStringLiteral("gap")},
                                   numberWidths);
    for (const NumberStat& stat : stats)
        numberTable.rows << NumberLine(NumberRowTexts(stat, window, expected), numberWidths);
    return numberTable;
}

// The plain truth under the odds: too long for one printed line, it breaks after its comma.
QStringList IndependenceLines(const QString& plain)
{
    const int comma = int(plain.indexOf(QStringLiteral(", ")));
    return {plain.left(comma + 1), plain.mid(comma + 2)};
}

PrintedPart ClassicOddsPart(const ProgramState& state, const StatsView& view, const QStringList& heading)
{
    PrintedPart odds{heading, {}};
    const int picks = OddsPicks(state);
    const int highest = OddsHighest(state);
    odds.heading[3]
        = QStringLiteral("Odds - one set of %1 numbers against one draw of %1 from %2").arg(picks).arg(highest);
    const QList<int> oddsWidths{8, 20, 22, 18};
    PrintedTable oddsTable;
    oddsTable.headings << Fields(
        {QStringLiteral("Matches"), QStringLiteral("Sets"), QStringLiteral("1 in"), QStringLiteral("Probability")},
        oddsWidths);
    for (const MatchOdds& row : OddsTable(picks, highest))
        oddsTable.rows << Fields(
            {QString::number(row.matches), Grouped(row.sets), OneInText(row), ProbabilityText(row)}, oddsWidths);
    oddsTable.after << QString()
                    << QStringLiteral("At least %1 matches: ").arg(view.atLeast) + AtLeastText(state, view.atLeast)
                    << QString() << IndependenceLines(IndependenceLine(picks));
    odds.tables << oddsTable;
    return odds;
}

// The longest line a printed page takes from column 5 to 80.
constexpr int PrintWidth = 76;

PrintedPart TierOddsPart(const ProgramState& state, const QStringList& heading)
{
    PrintedPart odds{heading, {}};
    QString shape = OddsShapeText(state);
    shape[0] = shape[0].toLower();
    odds.heading[3] = QStringLiteral("Odds - ") + shape;

    const LotteryShape drawShape = DrawShape(state);
    QList<QStringList> rows{TierHeadings()};
    for (const TierOddsRow& row : TierOddsRows(state))
        rows << TierRowTexts(drawShape, row);
    // Each column as wide as its longest text and two spaces before it.
    QList<int> widths(rows.first().size(), 0);
    for (const QStringList& row : rows)
        for (int c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], int(row[c].size()) + 2);
    // Only a shape of billions of billions of tickets is too wide for the page: the odds to
    // the hundredth say the whole number too.
    int total = 0;
    for (const int w : widths)
        total += w;
    const bool wholeOdds = total <= PrintWidth;
    if (!wholeOdds) {
        widths.removeAt(2);
        for (QStringList& row : rows)
            row.removeAt(2);
    }
    PrintedTable table;
    table.headings << Fields(rows.first(), widths);
    for (qsizetype r = 1; r < rows.size(); ++r)
        table.rows << Fields(rows[r], widths);

    table.after << QString();
    const QString any = AnyPrizeText(state);
    const int open = int(any.indexOf(QStringLiteral("  (")));
    if (any.size() <= PrintWidth || open < 0)
        table.after << any;
    else
        table.after << any.left(open) << QStringLiteral("  ") + any.mid(open + 2);
    table.after << QString() << IndependenceLines(TicketIndependenceLine(state));
    odds.tables << table;
    return odds;
}

// Lays the parts out on pages of `length` lines.
class PageLayout {
public:
    explicit PageLayout(int length) : m_length(length) {}

    void startPart(const QStringList& heading)
    {
        m_heading = QStringList{QString()} + heading;
        startPage();
    }

    void addTable(const PrintedTable& table)
    {
        const int rows = int(table.rows.size());
        int done = 0;
        do {
            const int left = rows - done;
            const int room = m_length - int(m_page.size()) - int(table.headings.size());
            int take = std::clamp(room, 0, left);
            // Never one row alone on the next page.
            if (take < left && left - take == 1 && take > 0)
                --take;
            const bool fits = room >= 0 && take >= std::min(left, 2);
            if (!fits && !fresh()) {
                startPage();
                continue;
            }
            // A page too short for the rule still moves on by a row.
            if (!fits)
                take = std::clamp(room, std::min(left, 1), left);
            m_page << table.headings << table.rows.mid(done, take);
            done += take;
            if (done < rows)
                startPage();
        } while (done < rows);

        for (const QString& line : table.after) {
            if (int(m_page.size()) >= m_length) {
                if (line.isEmpty())
                    continue;
                startPage();
            }
            // A page break already parts what follows from the table.
            if (line.isEmpty() && fresh())
                continue;
            m_page << line;
        }
    }

    QList<QStringList> pages()
    {
        if (!m_page.isEmpty())
            m_pages << m_page;
        m_page.clear();
        return m_pages;
    }

private:
    bool fresh() const { return m_page.size() == m_heading.size(); }
    void startPage()
    {
        if (!m_page.isEmpty())
            m_pages << m_page;
        m_page = m_heading;
    }

    int m_length;
    QStringList m_heading;
    QStringList m_page;
    QList<QStringList> m_pages;
};

}  // namespace

QString AtLeastText(const ProgramState& state, int atLeast)
{
    const MatchOdds odds = AtLeastOdds(OddsPicks(state), OddsHighest(state), atLeast);
    return QStringLiteral("1 in %1  (%2 of %3 sets)").arg(OneInText(odds), Grouped(odds.sets), Grouped(odds.total));
}

QList<PrintedPart> StatisticsParts(const ProgramState& state, const StatsView& view, const QString& day)
{
    const int window = CountedWindow(state, view.window);
    QList<PrintedPart> parts;

    PrintedPart numbers{Heading(state, view, day, QStringLiteral("Numbers")), {}};
    QList<NumberStat> stats = NumberStats(state, window);
    SortNumberStats(stats, view.sortColumn, view.descending);
    numbers.tables << PrintedNumbers(stats, window, ExpectedText(state, window));
    parts << numbers;

    if (HasSecondPool(state)) {
        PrintedPart second{Heading(state, view, day, SecondPoolName(state)), {}};
        QList<NumberStat> secondStats = SecondNumberStats(state, window);
        SortNumberStats(secondStats, view.secondSortColumn, view.secondDescending);
        PrintedTable table = PrintedNumbers(secondStats, window, SecondExpectedText(state, window));
        table.after << QString() << SecondPoolLine(state);
        second.tables << table;
        parts << second;
    }

    PrintedPart pairs{Heading(state, view, day, QStringLiteral("Pairs")), {}};
    const PairTable pairTable = PairStats(state, window);
    const QList<int> pairWidths{10, 10};
    PrintedTable pairLines;
    pairLines.headings << Fields({QStringLiteral("Pair"), QStringLiteral("Together")}, pairWidths);
    for (const PairStat& pair : pairTable.top)
        pairLines.rows << Fields(
            {QStringLiteral("%1 - %2").arg(pair.first).arg(pair.second), QString::number(pair.together)}, pairWidths);
    if (const QString more = MorePairsText(pairTable); !more.isEmpty())
        pairLines.after << more;
    pairLines.after << QString() << ExpectedPairText(pairTable) << NeverPairsText(pairTable);
    pairs.tables << pairLines;
    parts << pairs;

    PrintedPart patterns{Heading(state, view, day, QStringLiteral("Patterns")), {}};
    const PatternTables tables = PatternStats(state, window);
    patterns.tables << PatternTable(QStringLiteral("Odd numbers"), tables.odd, window)
                    << PatternTable(QStringLiteral("Low (1-%1)").arg(tables.lowTop), tables.low, window)
                    << PatternTable(QStringLiteral("Sum"), tables.sums, window);
    parts << patterns;

    parts << (OddsByTiers(state) ? TierOddsPart(state, Heading(state, view, day, QStringLiteral("Odds")))
                                 : ClassicOddsPart(state, view, Heading(state, view, day, QStringLiteral("Odds"))));
    return parts;
}

QList<QStringList> StatisticsPages(const ProgramState& state, const StatsView& view, const QString& day,
                                   int linesPerPage)
{
    PageLayout layout(linesPerPage);
    for (const PrintedPart& part : StatisticsParts(state, view, day)) {
        layout.startPart(part.heading);
        for (const PrintedTable& table : part.tables)
            layout.addTable(table);
    }
    return layout.pages();
}

void WriteStatistics(const ProgramState& state, const StatsView& view, Services& services, TextPrinter& printer)
{
    const QList<QStringList> pages = StatisticsPages(state, view, ShortDateText(services.today()),
                                                     printer.linesPerPage());
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            printer.newPage();
        for (const QString& line : pages[p]) {
            if (!line.isEmpty())
                printer.tab(5);
            printer.printLine(line);
        }
    }
    FinishPrintJob(printer, services);
}

void PrintStatistics(const ProgramState& state, const StatsView& view, Services& services)
{
    if (CountableDraws(state) == 0) {
        ShowNoRecordsMessage(services);
        return;
    }
    if (!ConfirmPrintout(services))
        return;
    const auto printer = services.openPrinter(QStringLiteral("Statistics"));
    WriteStatistics(state, view, services, *printer);
}
