// SPDX-License-Identifier: GPL-3.0-or-later
// The printout of the whole database, line by line and column by column, on pages of
// 66 lines as the capture printer keeps them.
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "editor/distribution.h"
#include "shell/dbprintout.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(LotteryShape)

namespace {

using Pages = QList<QStringList>;

// Draws a week apart from 3 January 2024, counted as the Database screen counts them.
ProgramState WithDraws(int records, int picks = 6, int highest = 49)
{
    ProgramState state = DrawBuilder(picks, highest)
                             .defaults(picks, highest)
                             .advance(0, 7, 0)
                             .title(QStringLiteral("Lotto 6/49"))
                             .draws(
                                 records, [](int r) { return QDate(2024, 1, 3).addDays(7 * (r - 1)); },
                                 [picks, highest](int r) {
                                     QList<int> numbers;
                                     for (int c = 2; c < picks + 2; ++c)
                                         numbers.append((r * 7 + c * 5) % highest + 1);
                                     return numbers;
                                 });
    state.PrintPageLines = 53;
    CountNumbers(state);
    RankAndSummarize(state);
    return state;
}

// The line of a draw: the date from column 5, each number in a field of four at
// columns 20, 25, ...
QString DrawLine(const QString& date, const QList<int>& numbers)
{
    QString line = QStringLiteral("    ") + date;
    for (int k = 0; k < numbers.size(); ++k)
        line = line.leftJustified(19 + 5 * k) + QStringLiteral("%1").arg(numbers[k], 4);
    return line;
}

QString DrawLineOf(const ProgramState& state, int r)
{
    QList<int> numbers;
    for (int c = 2; c < state.NumColumns; ++c)
        numbers.append(int(state.DrawTable(c, r).whole()));
    return DrawLine(state.DrawTable(1, r).date().toString(QStringLiteral("M/d/yyyy")), numbers);
}

// Where draw j stands: 47 draws on page 1 from its sixth line, 49 on every later page
// from its fifth; pages and lines counted from 0.
QPair<int, int> PlaceOfDraw(int j)
{
    if (j <= 47)
        return {0, 4 + j};
    return {1 + (j - 48) / 49, 4 + (j - 48) % 49};
}

Pages Print(ProgramState& state, ScriptedServices& services)
{
    services.answers.enqueue(MsgAnswer::Yes);
    PrintDatabase(state, services);
    return services.printedJobs.isEmpty() ? Pages() : services.printedJobs.first().pages;
}

QString PageNumberLine(int page)
{
    return QString(39, u' ') + QStringLiteral("Page %1 ").arg(page);
}

}  // namespace

class TestDbPrintout : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The heads of the pages, every draw in its place, the page numbers at the foot of the
    // full pages only, and where the distribution block starts.
    void pages_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QStringList>("numbered");  // "page:line" of each page number, from 0
        QTest::addColumn<QString>("summaryAt");
        QTest::newRow("1 draw") << 1 << 49 << 1 << QStringList{} << "0:8";
        QTest::newRow("46 draws: no page break, no page number") << 46 << 49 << 1 << QStringList{} << "0:53";
        QTest::newRow("46 draws of 1..60: the last line runs onto the next page")
            << 46 << 60 << 2 << QStringList{} << "0:53";
        QTest::newRow("47 draws: page 1 full, the distribution on page 2")
            << 47 << 49 << 2 << QStringList{"0:53"} << "1:6";
        QTest::newRow("95 draws: the distribution to the foot of page 2")
            << 95 << 49 << 2 << QStringList{"0:53"} << "1:54";
        QTest::newRow("96 draws: the distribution on page 3") << 96 << 49 << 3 << QStringList{"0:53", "1:54"} << "2:6";
        QTest::newRow("145 draws") << 145 << 49 << 4 << QStringList{"0:53", "1:54", "2:54"} << "3:6";
    }
    void pages()
    {
        QFETCH(int, draws);
        QFETCH(int, highest);
        QFETCH(int, pageCount);
        QFETCH(QStringList, numbered);
        QFETCH(QString, summaryAt);
        ProgramState state = WithDraws(draws, 6, highest);
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.size(), pageCount);
        QVERIFY(services.printedJobs.first().ended);
        for (const QStringList& page : pages)
            QVERIFY(page.size() <= 66);

        const QString heading = QStringLiteral("    Winning numbers in Lotto 6/49 Draw");
        const QString rule = QStringLiteral("    ") + QString(45, u'_');
        const int summaryPage = summaryAt.section(':', 0, 0).toInt();
        const int summaryLine = summaryAt.section(':', 1, 1).toInt();
        for (int p = 0; p < pages.size(); ++p) {
            const QStringList& lines = pages[p];
            if (p <= summaryPage) {
                const int head = p == 0 ? 2 : 1;
                for (int l = 0; l < head; ++l)
                    QCOMPARE(lines[l], QString());
                QCOMPARE(lines[head], heading);
                QCOMPARE(lines[head + 1], rule);
                QCOMPARE(lines[head + 2], QString());
            }
        }
        for (int j = 1; j <= draws; ++j) {
            const auto [page, line] = PlaceOfDraw(j);
            QCOMPARE(pages.value(page).value(line), DrawLineOf(state, j));
        }

        QStringList found;
        for (int p = 0; p < pages.size(); ++p) {
            for (int l = 0; l < pages[p].size(); ++l) {
                if (pages[p][l].contains(QStringLiteral("Page"))) {
                    found.append(QStringLiteral("%1:%2").arg(p).arg(l));
                    QCOMPARE(pages[p][l], PageNumberLine(p + 1));
                    // An empty line between the last draw and the page number.
                    QCOMPARE(pages[p][l - 1], QString());
                    QCOMPARE(l, pages[p].size() - 1);
                }
            }
        }
        QCOMPARE(found, numbered);

        // After the last draw two empty lines, then the summary under which the block runs.
        const QStringList& last = pages[summaryPage];
        QCOMPARE(last.value(summaryLine), QStringLiteral("  ") + state.SummaryLines[1]);
        QCOMPARE(last.value(summaryLine - 1), QString());
        QCOMPARE(last.value(summaryLine - 2), QString());
        QCOMPARE(last.value(summaryLine + 1), QStringLiteral("  ") + QString(70, u'_'));
        QVERIFY(last.value(summaryLine + 3).startsWith(QStringLiteral("   1   2   3   4")));
        QVERIFY(state.PrintLines.isEmpty());
    }

    // A draw's line and the rule for every size of lottery, and cells as the editor leaves them.
    void drawLine_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<Cell>("date");
        QTest::addColumn<QList<Cell>>("numbers");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("rule");
        auto whole = [](std::initializer_list<int> values) {
            QList<Cell> cells;
            for (const int v : values)
                cells.append(Cell::fromWhole(v));
            return cells;
        };
        const Cell january = Cell::fromDate(QDate(2024, 1, 3));
        QTest::newRow("six numbers") << 6 << january << whole({3, 11, 19, 27, 38, 49})
                                     << "    1/3/2024" + QString(10, u' ') + "3   11   19   27   38   49" << 45;
        QTest::newRow("ten numbers: fields at 20..65, a rule of 65")
            << 10 << Cell::fromDate(QDate(2025, 12, 31)) << whole({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
            << "    12/31/2025" + QString(8, u' ') + "1    2    3    4    5    6    7    8    9   10" << 65;
        QTest::newRow("one number") << 1 << january << whole({7}) << "    1/3/2024" + QString(10, u' ') + "7" << 20;
        QTest::newRow("typed in the editor: a date text and real numbers")
            << 3 << Cell::fromText("1/10/2024")
            << QList<Cell>{Cell::fromReal(4), Cell::fromReal(40), Cell::fromReal(44)}
            << "    1/10/2024" + QString(9, u' ') + "4   40   44" << 30;
        QTest::newRow("a date that cannot be read is printed as it stands")
            << 3 << Cell::fromText("soon") << whole({1, 2, 3}) << "    soon" + QString(14, u' ') + "1    2    3" << 30;
    }
    // The heading shows what it showed of a title up to 40 characters long, and as much
    // of a longer one.
    void headingTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        const QString forty = QStringLiteral("Lotto 6/49, Wednesday and Saturday draws");
        QTest::newRow("40 characters") << forty << "    Winning numbers in " + forty + " Draw";
        QTest::newRow("1000 characters") << forty + QString(960, u'x')
                                         << "    Winning numbers in " + forty.left(39) + "\u2026 Draw";
    }
    void headingTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, heading);
        ProgramState state = WithDraws(1);
        state.DbTitle = title;
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.value(0).value(2), heading);
    }

    void drawLine()
    {
        QFETCH(int, picks);
        QFETCH(Cell, date);
        QFETCH(QList<Cell>, numbers);
        QFETCH(QString, line);
        QFETCH(int, rule);
        ProgramState state = WithDraws(1, picks, 60);
        state.DbTitle = QStringLiteral("Lotto, Wednesday, Saturday");
        state.DrawTable(1, 1) = date;
        for (int k = 0; k < numbers.size(); ++k)
            state.DrawTable(2 + k, 1) = numbers[k];
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.size(), 1);
        // A title with commas is printed unchanged.
        QCOMPARE(pages[0][2], QString("    Winning numbers in Lotto, Wednesday, Saturday Draw"));
        QCOMPARE(pages[0][3], QStringLiteral("    ") + QString(rule, u'_'));
        QCOMPARE(pages[0][5], line);
        QCOMPARE(pages[0][6], QString());
    }

    // The numbers 1..HighestNumber over their counts, 18 to a line, blanks for a number
    // never drawn; the lines past the highest number are empty.
    void distribution_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<QStringList>("block");
        auto numbers = [](int from, int to) {
            QString line;
            for (int n = from; n <= to; ++n)
                line += QStringLiteral("%1").arg(n, 4);
            return line;
        };
        // Every number n < 9 drawn n times; 9 and up never but 12 (3 times) and 40 (once).
        auto counts = [](int from, int to) {
            QString line;
            for (int n = from; n <= to; ++n) {
                const int count = n < 9 ? n : n == 12 ? 3 : n == 40 ? 1 : 0;
                line += count ? QStringLiteral("%1").arg(count, 4) : QStringLiteral("    ");
            }
            return line;
        };
        QTest::newRow("1..18: two lines")
            << 18 << QStringList{numbers(1, 18), counts(1, 18), "", "", "", "", "", "", "", "", ""};
        QTest::newRow("1..49: three groups") << 49 << QStringList{numbers(1, 18),
                                                                  counts(1, 18),
                                                                  "",
                                                                  numbers(19, 36),
                                                                  counts(19, 36),
                                                                  "",
                                                                  numbers(37, 49),
                                                                  counts(37, 49),
                                                                  "",
                                                                  "",
                                                                  ""};
        QTest::newRow("1..60: four groups")
            << 60 << QStringList{numbers(1, 18),  counts(1, 18),  "", numbers(19, 36), counts(19, 36), "",
                                 numbers(37, 54), counts(37, 54), "", numbers(55, 60), counts(55, 60)};
    }
    void distribution()
    {
        QFETCH(int, highest);
        QFETCH(QStringList, block);
        QList<int> counts;
        for (int n = 1; n <= Limits::MaxNumber; ++n)
            counts.append(n < 9 ? n : n == 12 ? 3 : n == 40 ? 1 : 0);
        ProgramState state = DrawBuilder(WithDraws(2, 6, highest)).countsOnly(counts, 2);
        state.SummaryLines[1] = QStringLiteral("Distribution of numbers in database.  Top  6 =   8   7 ");
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.size(), 1);
        const QStringList lines = pages[0];
        // Two draws from line 6, two empty lines, the summary and its rule, an empty line.
        QCOMPARE(lines.size(), 7 + 2 + 3 + block.size());
        QCOMPARE(lines[9], QString("  Distribution of numbers in database.  Top  6 =   8   7 "));
        QCOMPARE(lines[10], QString("  ") + QString(70, u'_'));
        QCOMPARE(lines[11], QString());
        QCOMPARE(lines.mid(12), block);
        // Nothing but PrintLines changes, and that is empty again.
        QVERIFY(state.PrintLines.isEmpty());
        QCOMPARE(state.NumberCounts[1][12], 3);
    }

    // A game's shape: the second pool after the main numbers of each draw, set apart by
    // " +", numbers up to 90, and the second pool's distribution after the main one.
    void shapedDrawLines_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<int>>("main");
        QTest::addColumn<QList<int>>("second");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("rule");
        QTest::newRow("powerball 5 of 69 + 1 of 26")
            << LotteryShape{5, 69, 1, 1, 26, SecondPool::OwnDrum} << QList<int>{4, 18, 33, 61, 69} << QList<int>{26}
            << "    1/3/2024          4   18   33   61   69 +  26" << QString(40 + 6, u'_');
        QTest::newRow("euromillions 5 of 50 + 2 of 12")
            << LotteryShape{5, 50, 2, 1, 12, SecondPool::OwnDrum} << QList<int>{1, 9, 22, 40, 50} << QList<int>{3, 12}
            << "    1/3/2024          1    9   22   40   50 +   3  12" << QString(40 + 10, u'_');
        QTest::newRow("6 of 49 + bonus") << LotteryShape{6, 49, 1, 1, 49, SecondPool::SameDrum}
                                         << QList<int>{3, 9, 17, 25, 38, 44} << QList<int>{49}
                                         << "    1/3/2024          3    9   17   25   38   44 +  49"
                                         << QString(45 + 6, u'_');
        QTest::newRow("6 of 49 + Superzahl 0")
            << LotteryShape{6, 49, 1, 0, 9, SecondPool::OwnDrum} << QList<int>{3, 9, 17, 25, 38, 44} << QList<int>{0}
            << "    1/3/2024          3    9   17   25   38   44 +   0" << QString(45 + 6, u'_');
        QTest::newRow("10 of 90 + 3 bonus: fields of three to stay on the paper")
            << LotteryShape{10, 90, 3, 1, 90, SecondPool::SameDrum} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 90}
            << QList<int>{88, 89, 10}
            << "    1/3/2024          1    2    3    4    5    6    7    8    9   90 + 88 89 10"
            << QString(65 + 11, u'_');
    }
    void shapedDrawLines()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<int>, main);
        QFETCH(QList<int>, second);
        QFETCH(QString, line);
        QFETCH(QString, rule);
        ProgramState state = DrawBuilder(shape.mainCount, shape.mainHighest)
                                 .lottery(shape)
                                 .title(QStringLiteral("Game"))
                                 .draw(QDate(2024, 1, 3), main, second);
        state.PrintPageLines = 53;
        CountNumbers(state);
        RankAndSummarize(state);
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.size(), 1);
        const QStringList& lines = pages[0];
        QCOMPARE(lines[3], QStringLiteral("    ") + rule);
        QCOMPARE(lines[5], line);
        for (const QString& printed : lines)
            QVERIFY2(printed.size() <= 80, qPrintable(printed));
    }

    // The distribution of 1..90 in five groups, then the second pool's under its own
    // summary and rule.
    void shapedDistribution()
    {
        ProgramState state = DrawBuilder(5, 69)
                                 .lottery(LotteryShape{5, 69, 1, 1, 26, SecondPool::OwnDrum})
                                 .title(QStringLiteral("Powerball"))
                                 .draw(QDate(2024, 1, 3), {4, 18, 33, 61, 69}, {26})
                                 .draw(QDate(2024, 1, 6), {5, 18, 34, 62, 69}, {26})
                                 .draw(QDate(2024, 1, 10), {6, 18, 35, 63, 68}, {2});
        state.PrintPageLines = 53;
        CountNumbers(state);
        RankAndSummarize(state);
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.size(), 1);
        auto numbers = [](int from, int to) {
            QString text;
            for (int n = from; n <= to; ++n)
                text += QStringLiteral("%1").arg(n, 4);
            return text;
        };
        auto counts = [](const NumberTable& table, int from, int to) {
            QString text;
            for (int n = from; n <= to; ++n)
                text += table[1][size_t(n)] ? QStringLiteral("%1").arg(table[1][size_t(n)], 4) : QStringLiteral("    ");
            return text;
        };
        const QStringList expected{
            QStringLiteral("  ") + state.SummaryLines[1],
            QStringLiteral("  ") + QString(70, u'_'),
            QString(),
            numbers(1, 18),
            counts(state.NumberCounts, 1, 18),
            QString(),
            numbers(19, 36),
            counts(state.NumberCounts, 19, 36),
            QString(),
            numbers(37, 54),
            counts(state.NumberCounts, 37, 54),
            QString(),
            numbers(55, 69),
            counts(state.NumberCounts, 55, 69),
            QString(),
            QString(),
            QStringLiteral("  Distribution of 2nd numbers in database.  Top  1 =   26  "),
            QStringLiteral("  ") + QString(70, u'_'),
            QString(),
            numbers(1, 18),
            counts(state.SecondCounts, 1, 18),
            QString(),
            numbers(19, 26),
            counts(state.SecondCounts, 19, 26),
        };
        QCOMPARE(pages[0].mid(10), expected);
        QCOMPARE(counts(state.NumberCounts, 61, 69), QStringLiteral("   1   1   1                   1   2"));
        QCOMPARE(counts(state.SecondCounts, 19, 26), QStringLiteral("                               2"));
    }

    void bigDistributionInFiveGroups()
    {
        ProgramState state = DrawBuilder(6, 90)
                                 .lottery(LotteryShape{6, 90, 1, 1, 90, SecondPool::SameDrum})
                                 .title(QStringLiteral("SuperEnalotto"))
                                 .draw(QDate(2024, 1, 3), {1, 20, 45, 73, 89, 90}, {72});
        state.PrintPageLines = 53;
        CountNumbers(state);
        RankAndSummarize(state);
        ScriptedServices services;
        const QStringList lines = Print(state, services).value(0);
        const qsizetype at = lines.indexOf(
            QStringLiteral("  73  74  75  76  77  78  79  80  81  82  83  84  85  86  87  88  89  90"));
        QVERIFY(at > 0);
        QCOMPARE(lines[at + 1], QStringLiteral("   1") + QString(60, u' ') + QStringLiteral("   1   1"));
        // The bonus pool's 72 in its fourth group.
        const qsizetype bonus = lines.lastIndexOf(
            QStringLiteral("  55  56  57  58  59  60  61  62  63  64  65  66  67  68  69  70  71  72"));
        QVERIFY(bonus > at);
        QCOMPARE(lines[bonus + 1], QString(68, u' ') + QStringLiteral("   1"));
        // 73..90 of the bonus pool, never drawn.
        QCOMPARE(lines.last(), QString(72, u' '));
    }

    // The paper holds 80 columns: a summary of more picks than fit is wrapped under its
    // numbers; one that fits (six two-digit picks fill the 80 exactly) is
    // printed as it always was. Every line of the printout fits.
    void summaryFitsThePaper_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<QStringList>("summary");
        const QString head = QStringLiteral("  Distribution of numbers in database.  Top ");
        // The numbers as the summary writes them: a sign's place, the digits, two blanks.
        auto ranked = [](int from, int to) {
            QString text;
            for (int n = from; n <= to; ++n)
                text += QStringLiteral("%1  ").arg(n, 3);
            return text;
        };
        QTest::newRow("6 picks: one line of 80") << 6 << QStringList{head + QStringLiteral(" 6 =  ") + ranked(51, 56)};
        QTest::newRow("7 picks") << 7
                                 << QStringList{head + QStringLiteral(" 7 =  ") + ranked(51, 56),
                                                QString(50, u' ') + ranked(57, 57)};
        QTest::newRow("10 picks") << 10
                                  << QStringList{head + QStringLiteral(" 10 =  ") + ranked(51, 55),
                                                 QString(51, u' ') + ranked(56, 60)};
    }
    void summaryFitsThePaper()
    {
        QFETCH(int, picks);
        QFETCH(QStringList, summary);
        ProgramState state = WithDraws(3, picks, 60);
        for (int j = 1; j <= picks; ++j)
            state.RankedNumbers[0][j] = 50 + j;
        state.SummaryLines[1] = SummaryLine(state);
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.size(), 1);
        const QStringList& lines = pages[0];
        // Three draws from line 6, two empty lines, the summary, then its rule.
        QCOMPARE(lines.mid(10, summary.size()), summary);
        QCOMPARE(lines.value(10 + summary.size()), QStringLiteral("  ") + QString(70, u'_'));
        QVERIFY(lines.value(12 + summary.size()).startsWith(QStringLiteral("   1   2   3   4")));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // A database of draws holding no countable number, opened after one that had them:
    // the summary printed is its own, not the one counted before.
    void summaryOfTheDatabasePrinted()
    {
        ProgramState state = WithDraws(47);
        QVERIFY(state.SummaryLines[1].contains(QStringLiteral("Top")));
        state = DrawBuilder(state)
                    .tableRows(Limits::MaxRecords)
                    .draw(QDate(2024, 1, 3), {0, 0, 0, 0, 0, 0})
                    .draw(QDate(2024, 1, 10), {-1, -1, -1, -1, -1, -1});
        CountNumbers(state);
        RankAndSummarize(state);
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].value(9), QStringLiteral("  "));
        QCOMPARE(pages[0].value(10), QStringLiteral("  ") + QString(70, u'_'));
        for (const QString& line : pages[0])
            QVERIFY2(!line.contains(QStringLiteral("Top")), qPrintable(line));
    }

    // A page length never read from the settings breaks pages as the settings would,
    // instead of failing on a page length of 0.
    void unsetPageLength()
    {
        ProgramState state = WithDraws(47);
        state.PrintPageLines = 0;
        ScriptedServices services;
        const Pages pages = Print(state, services);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].size(), 54);
        QCOMPARE(pages[0].last(), PageNumberLine(1));
    }

    // No at the question prints nothing; no draws ask nothing.
    void nothingPrinted_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("questions");
        QTest::newRow("No at the question") << 5 << 1;
        QTest::newRow("no draws") << 0 << 0;
    }
    void nothingPrinted()
    {
        QFETCH(int, draws);
        QFETCH(int, questions);
        ProgramState state = WithDraws(draws);
        const ProgramState before = state;
        ScriptedServices services;
        services.answers.enqueue(MsgAnswer::No);
        PrintDatabase(state, services);
        QCOMPARE(services.messages.size(), questions);
        if (questions > 0) {
            QCOMPARE(services.messages[0].text, QString("Continue with Printout."));
            QCOMPARE(services.messages[0].title, QString("Printer"));
            QCOMPARE(services.messages[0].style, MsgStyle::YesNo);
        }
        QVERIFY(services.printedJobs.isEmpty());
        QCOMPARE(state.DrawTable, before.DrawTable);
        QCOMPARE(state.RecordCount, before.RecordCount);
    }
};

QTEST_GUILESS_MAIN(TestDbPrintout)
#include "test_dbprintout.moc"
