// SPDX-License-Identifier: GPL-3.0-or-later
#include "cellprint.h"
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/drawfile.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "editor/dateadvance.h"
#include "editor/distribution.h"
#include "editor/drawedit.h"
#include "editor/quickhelp.h"
#include "editor/setupboxes.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using Numbers = QList<int>;
using Texts = QStringList;
using Counts = QList<QPair<int, int>>;
using Draws = QList<QList<Cell>>;

// Checks the logic behind the Database screen without opening it: counting and ranking numbers,
// proposing dates, checking, storing and deleting draws, and leaving the setup boxes. Tests that
// need a database build their own with EmptyState() or StateWithDraws(), set the fields the screen
// would have set, call the function and compare its result together with the changed state. What
// the user would be told is collected in a ScriptedServices object. In EmptyState() the order
// counts: tables are sized first, and picks and highest number must be set before
// ShapeEmptyDatabase() takes them over.
ProgramState EmptyState(int picks = 6, int highest = 49)
{
    ProgramState state;
    SizeTables(state);
    state.DefaultPicks = picks;
    state.DefaultHighNum = highest;
    ShapeEmptyDatabase(state);
    return state;
}

// Draws a week apart from 7 January 2026, numbers 1..picks shifted by the record.
ProgramState StateWithDraws(int records, int picks = 6, int highest = 49)
{
    // Record r falls 7 * (r - 1) days after the first, so record 10 is on 3/11/2026. The edit
    // tests below count on that date as the last one.
    return DrawBuilder(EmptyState(picks, highest))
        .draws(
            records, [](int r) { return QDate(2026, 1, 7).addDays(7 * (r - 1)); },
            [picks, highest](int r) {
                // Column c of record r gets (r + c) % highest + 1, which stays within 1..highest.
                // Record 1 holds 4, 5, 6, 7, 8 and 9; in record 45 column 4 wraps to 49 % 49 + 1 =
                // 1. As long as picks does not exceed highest, no draw repeats a number.
                QList<int> numbers;
                for (int c = 2; c < picks + 2; ++c)
                    numbers.append((r + c) % highest + 1);
                return numbers;
            });
}

ScriptedServices::Message Msg(const QString& text, const QString& title)
{
    // The style is fixed, so CompareMessages() also proves that the user gets nothing but an OK
    // button.
    return {text, title, MsgStyle::OkOnly};
}

void CompareMessages(const ScriptedServices& services, const QList<ScriptedServices::Message>& expected)
{
    // Comes first because a failed QCOMPARE leaves this function, which keeps the loop from
    // reading past the end of a shorter list. It leaves only this helper: the calling test is
    // marked as failed but goes on.
    QCOMPARE(services.messages.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(services.messages[i].text, expected[i].text);
        QCOMPARE(services.messages[i].title, expected[i].title);
        QCOMPARE(services.messages[i].style, expected[i].style);
    }
}

}  // namespace

class TestEditorLogic : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row is one draw's cells in columns 2..11; `counts` lists (number, count) pairs.
    void countNumbers_data()
    {
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<Counts>("counts");
        const Cell none;
        auto w = [](qint64 v) { return Cell::fromWhole(v); };
        auto r = [](double v) { return Cell::fromReal(v); };
        QTest::newRow("no draws") << Draws{} << Counts{};
        QTest::newRow("one draw of six") << Draws{{w(3), w(9), w(17), w(25), w(38), w(44), w(0), w(0), w(0), w(0)}}
                                         << Counts{{3, 1}, {9, 1}, {17, 1}, {25, 1}, {38, 1}, {44, 1}};
        QTest::newRow("typed reals count like file wholes") << Draws{{r(5), w(5), none, none}} << Counts{{5, 2}};
        QTest::newRow("columns beyond the picks count too")
            << Draws{{w(1), none, none, none, none, none, none, none, none, w(60)}} << Counts{{1, 1}, {60, 1}};
        QTest::newRow("outside 1..60, fractions and texts count nothing")
            << Draws{{w(0), w(61), w(-3), r(7.5), Cell::fromText("8"), Cell::fromText("x"),
                      Cell::fromDate(QDate(2026, 1, 1)), r(1e30), w(60), r(1)}}
            << Counts{{60, 1}, {1, 1}};
        QTest::newRow("several draws add up")
            << Draws{{w(7), w(8)}, {w(7), w(9)}, {r(7), w(8)}} << Counts{{7, 3}, {8, 2}, {9, 1}};
    }
    void countNumbers()
    {
        QFETCH(Draws, draws);
        QFETCH(Counts, counts);
        ProgramState state = EmptyState();
        state.NumberCounts[1][30] = 99;  // left from an earlier count
        state.RecordCount = int(draws.size());
        for (int r = 1; r <= state.RecordCount; ++r) {
            for (qsizetype k = 0; k < draws[r - 1].size(); ++k)
                state.DrawTable(int(k) + 2, r) = draws[r - 1][k];
        }
        // A leftover beyond RecordCount is not a draw.
        state.DrawTable(2, state.RecordCount + 1) = Cell::fromWhole(12);
        CountNumbers(state);
        NumberTable expected{};
        for (const auto& [number, count] : counts) {
            expected[1][number] = count;
            expected[0][number] = number;
        }
        QCOMPARE(state.NumberCounts, expected);

        // The last draw added to a count of the others comes to the same counts.
        state.RecordCount -= 1;
        CountNumbers(state);
        state.RecordCount += 1;
        CountAddedDraw(state, state.RecordCount);
        QCOMPARE(state.NumberCounts, expected);
    }

    // The reader counts the numbers as it reads them: over every fixture, and over draws
    // that leave its quick path part-way, its counts are the ones CountNumbers makes of
    // the table it read, from the bytes and from the decoded text alike.
    void countsWhileReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QDir fixtures(QStringLiteral(BREVANTO_TEST_DATA "/draws"));
        for (const QString& name : fixtures.entryList({QStringLiteral("*.lto")}, QDir::Files, QDir::Name)) {
            QFile file(fixtures.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << file.readAll();
        }
        QFile sample(QStringLiteral(BREVANTO_SOURCE_DATA "/Sample.lto"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QTest::newRow("Sample.lto") << sample.readAll();
        const QByteArray header = "3,8,60,\"T\",3,4,4\r\n";
        const QByteArray good = "2,#1998-01-10#,2,9,17,28,33,47,0,0,0,0\r\n3,#1998-02-28#,60,1,17,59,33,9,0,0,0,0\r\n";
        auto row = [&](const char* first) { return header + QByteArray(first) + good; };
        QTest::newRow("blank before a number") << row("1,#1998-01-03#,5, 12,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("real numbers") << row("1,#1998-01-03#,5.0,12,23.5,34,4e1,45,0,0,0,0\r\n");
        QTest::newRow("three digits, 61, negative")
            << row("1,#1998-01-03#,100,61,-3,34,40,45,000000000000000007,0,0,0\r\n");
        QTest::newRow("quoted and empty fields") << row("1,#1998-01-03#,\"12\",,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("text in a number column") << row("1,#1998-01-03#,5,x,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("LF and CR line ends") << header
                + "1,#1998-01-03#,5,12,23,34,40,45,0,0,0,0\n2,#1998-01-10#,2,9,17,28,33,47,0,0,0,0\r"
                  "3,#1998-01-17#,2,9,17,28,33,47,0,0,0,0\r\n";
        QTest::newRow("short line, fields run on") << header
                + "1,#1998-01-03#,5,12,23,34,40,45,0,0,0\r\n0,2,#1998-01-10#,2,9,17,28,33,47,0,0,0\r\n0,3,"
                  "#1998-01-17#,2,9,17,28,33,47,0,0,0,0\r\n";
        QTest::newRow("one-digit month and day") << row("1,#1998-1-3#,5,12,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("date in a number column") << row("1,#1998-01-03#,#1998-01-03#,12,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("29 February of a leap year") << row("1,#2000-02-29#,5,12,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("29 February of another year") << row("1,#1900-02-29#,5,12,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("month 13") << row("1,#1998-13-03#,5,12,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("record number of five digits") << row("12345,#1998-01-03#,5,12,23,34,40,45,0,0,0,0\r\n");
        QTest::newRow("numbers at the very end")
            << header + "1,#1998-01-03#,5,12,23,34,40,45,0,0,0,0\r\n" + good.left(good.size() - 2);
    }
    void countsWhileReading()
    {
        QFETCH(QByteArray, bytes);
        // Read over a table that held other draws, as the open reads.
        DrawFileContent fromBytes;
        QFile sample(QStringLiteral(BREVANTO_SOURCE_DATA "/Sample.lto"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray before = sample.readAll();
        QVERIFY(ReadDrawFile(FileTextOf(before), DrawHeaderForm::Current, fromBytes));
        for (const DrawHeaderForm form : {DrawHeaderForm::Current, DrawHeaderForm::Older}) {
            const bool read = ReadDrawFile(FileTextOf(bytes), form, fromBytes);
            const DrawFileContent fromText = ReadDrawFile(DecodeFileText(bytes), form);
            QCOMPARE(fromText.ok, read);
            if (!read) {
                QCOMPARE(fromBytes.NumberCounts, NumberTable{});
                QCOMPARE(fromText.NumberCounts, NumberTable{});
                continue;
            }
            ProgramState state;
            SizeTables(state);
            state.DrawTable = fromBytes.DrawTable;
            state.RecordCount = fromBytes.RecordCount;
            // A shaped file counts up to its own highest number.
            state.HighestNumber = fromBytes.HighestNumber;
            state.SecondCount = fromBytes.SecondCount;
            state.SecondLowest = fromBytes.SecondLowest;
            state.SecondHighest = fromBytes.SecondHighest;
            state.NumberCounts[1][7] = 12;  // left from an earlier count
            CountNumbers(state);
            QCOMPARE(fromBytes.NumberCounts, state.NumberCounts);
            QCOMPARE(fromText.NumberCounts, state.NumberCounts);
            QCOMPARE(fromText.DrawTable, fromBytes.DrawTable);
        }
    }

    void aNumberDrawnTwoThousandTimes()
    {
        ProgramState state = EmptyState();
        // The largest number of records the program accepts, so 2000 is also the highest count a
        // single number can reach in one column.
        state.RecordCount = 2000;
        for (int r = 1; r <= 2000; ++r)
            state.DrawTable(2, r) = Cell::fromWhole(42);
        CountNumbers(state);
        QCOMPARE(state.NumberCounts[1][42], 2000);
        QCOMPARE(DistributionCountText(state, 42), std::optional<QString>(QStringLiteral("2000")));
        // A number that was never drawn gives no text at all rather than "0".
        QCOMPARE(DistributionCountText(state, 41), std::optional<QString>());
    }

    void headings_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("heading");
        QTest::newRow("1 of 49") << 49 << 1 << " 1";
        QTest::newRow("49 of 49") << 49 << 49 << " 49";
        // Numbers above the database's highest get an empty heading, although counting goes up to
        // 60.
        QTest::newRow("50 of 49") << 49 << 50 << "";
        QTest::newRow("21 of 20") << 20 << 21 << "";
        QTest::newRow("60 of 60") << 60 << 60 << " 60";
    }
    void headings()
    {
        QFETCH(int, highest);
        QFETCH(int, number);
        QFETCH(QString, heading);
        QCOMPARE(DistributionHeading(number, highest), heading);
    }

    void summary_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highest");
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<QString>("line");
        QTest::newRow("one draw, ties by number")
            << 6 << 49 << Counts{{44, 1}, {3, 1}, {38, 1}, {9, 1}, {25, 1}, {17, 1}}
            << "Distribution of numbers in database.  Top  6 =   3   9   17   25   38   44  ";
        QTest::newRow("most drawn first") << 3 << 10 << Counts{{1, 5}, {2, 7}, {3, 7}, {4, 3}}
                                          << "Distribution of numbers in database.  Top  3 =   2   3   1  ";
        QTest::newRow("one pick") << 1 << 60 << Counts{{60, 2}, {1, 1}}
                                  << "Distribution of numbers in database.  Top  1 =   60  ";
        QTest::newRow("ten picks of few numbers drawn")
            << 10 << 12 << Counts{{12, 4}}
            << "Distribution of numbers in database.  Top  10 =   12   1   2   3   4   5   6   7   8   9  ";
    }
    void summary()
    {
        QFETCH(int, picks);
        QFETCH(int, highest);
        QFETCH(Counts, counts);
        QFETCH(QString, line);
        ProgramState state = EmptyState(picks, highest);
        for (const auto& [number, count] : counts)
            state.NumberCounts[1][number] = count;
        const std::optional<QString> built = RankAndSummarize(state);
        QVERIFY(built);
        QCOMPARE(*built, line);
        QCOMPARE(state.SummaryLines[1], line);
    }

    void noSummaryWithoutDraws()
    {
        ProgramState state = EmptyState();
        state.SummaryLines[1] = QStringLiteral("Distribution of numbers in database.  Top  6 =   8   7 ");
        QVERIFY(!RankAndSummarize(state));
        // A line left from an earlier database would be printed for this one.
        QCOMPARE(state.SummaryLines[1], QString());
        // Equal counts are never exchanged: the numbers stay in order.
        QCOMPARE(state.RankedNumbers[0][1], 1);
        // Row 0 of the ranking holds the number at each place. With 49 counts of zero, place 49 is
        // still number 49.
        QCOMPARE(state.RankedNumbers[0][49], 49);
    }

    void proposeNextDate_data()
    {
        QTest::addColumn<int>("ada1");
        QTest::addColumn<int>("next");
        QTest::addColumn<QDate>("last");  // null: no records
        QTest::addColumn<int>("switches");
        QTest::addColumn<QDate>("proposed");
        QTest::addColumn<int>("nextAfter");
        QTest::addColumn<int>("shown");
        const QDate saturday(1998, 2, 7);
        const QDate today(2026, 12, 20);
        // The screen opening switches twice: Wednesday, announcing three days.
        QTest::newRow("Wed/Sat on opening") << 3 << 4 << saturday << 2 << QDate(1998, 2, 11) << 4 << 3;
        // Adding the Wednesday draw switches once more from there.
        QTest::newRow("Wed/Sat after adding") << 3 << 4 << QDate(1998, 2, 11) << 1 << QDate(1998, 2, 14) << 3 << 4;
        QTest::newRow("weekly") << 0 << 7 << saturday << 1 << QDate(1998, 2, 14) << 7 << 7;
        QTest::newRow("weekly twice") << 0 << 7 << saturday << 2 << QDate(1998, 2, 14) << 7 << 7;
        // An interval of 0 means that none was in use. It becomes 7, while the shown value keeps
        // the 0 from before the call.
        QTest::newRow("not chosen yet") << 0 << 0 << saturday << 1 << QDate(1998, 2, 14) << 7 << 0;
        // Without a record there is no date to add to, so the date passed in is proposed. The
        // interval still switches, from 4 to 3.
        QTest::newRow("no records") << 3 << 4 << QDate() << 1 << today << 3 << 4;
        // No proposal passes the last day a file can hold.
        const QDate lastDay(9999, 12, 31);
        QTest::newRow("a week before the end") << 0 << 7 << QDate(9999, 12, 24) << 1 << lastDay << 7 << 7;
        // A week on would fall in the year 10000, so the proposal is held at 12/31/9999 while the
        // interval stays 7.
        QTest::newRow("past the end") << 0 << 7 << QDate(9999, 12, 28) << 1 << lastDay << 7 << 7;
        QTest::newRow("at the end") << 0 << 7 << lastDay << 1 << lastDay << 7 << 7;
        QTest::newRow("Wed/Sat at the end") << 3 << 4 << QDate(9999, 12, 30) << 2 << lastDay << 4 << 3;
    }
    void proposeNextDate()
    {
        QFETCH(int, ada1);
        QFETCH(int, next);
        QFETCH(QDate, last);
        QFETCH(int, switches);
        QFETCH(QDate, proposed);
        QFETCH(int, nextAfter);
        QFETCH(int, shown);
        ProgramState state = EmptyState();
        state.Ada1Days = ada1;
        // The two intervals always make up one week: 3 goes with 4, and 0 goes with 7.
        state.Ada2Days = 7 - ada1;
        state.AdaNextDays = next;
        if (last.isValid()) {
            state.RecordCount = 1;
            state.DrawTable(1, 1) = Cell::fromDate(last);
        }
        QDate date;
        // Calls do not add up, as every one starts from the last draw's date: two weekly calls
        // give the same date as one. Only the result of the last call is compared.
        for (int i = 0; i < switches; ++i)
            date = ProposeNextDate(state, QDate(2026, 12, 20));
        QCOMPARE(date, proposed);
        QCOMPARE(state.AdaNextDays, nextAfter);
        QCOMPARE(state.AdaShownDays, shown);
    }

    void proposalFromAnUnusableLastDate_data()
    {
        QTest::addColumn<Cell>("last");
        QTest::addColumn<QDate>("proposed");
        // An empty or unreadable last date is treated like a database without records, so the date
        // passed in is proposed.
        QTest::newRow("empty date") << Cell() << QDate(2026, 12, 20);
        QTest::newRow("text that is no date") << Cell::fromText("Tuesday") << QDate(2026, 12, 20);
        // A text that reads as a date is as good as a date cell: 2/7/1998 plus 7 days is
        // 2/14/1998.
        QTest::newRow("typed text date") << Cell::fromText("2/7/1998") << QDate(1998, 2, 14);
    }
    void proposalFromAnUnusableLastDate()
    {
        QFETCH(Cell, last);
        QFETCH(QDate, proposed);
        ProgramState state = EmptyState();
        state.AdaNextDays = 7;
        state.RecordCount = 1;
        state.DrawTable(1, 1) = last;
        QCOMPARE(ProposeNextDate(state, QDate(2026, 12, 20)), proposed);
    }

    void advanceTexts()
    {
        QCOMPARE(NextAdvanceText(3), QString(" Next: 3 days from New"));
        QCOMPARE(NextAdvanceText(7), QString(" Next: 7 days from New"));
        QCOMPARE(AdvanceTypedText("4", 4), QString(" Next: 4 days from New"));
        // 0 and an emptied box both mean one draw a week, so the text says 7 days and not 0.
        QCOMPARE(AdvanceTypedText("0", 0), QString(" Next: 7 days from New"));
        QCOMPARE(AdvanceTypedText("", 0), QString(" Next: 7 days from New"));
    }

    void gridTexts_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("number");
        QTest::newRow("whole 7") << Cell::fromWhole(7) << "   7"
                                 << "7"
                                 << "  7";
        QTest::newRow("real 5") << Cell::fromReal(5) << "   5"
                                << "5"
                                << "  5";
        QTest::newRow("2000") << Cell::fromWhole(2000) << "2000"
                              << "2000"
                              << "200";
        QTest::newRow("zero shows nothing") << Cell::fromWhole(0) << "    "
                                            << "0"
                                            << "   ";
        QTest::newRow("empty") << Cell() << "    "
                               << ""
                               << "   ";
        QTest::newRow("date value") << Cell::fromDate(QDate(1998, 2, 7)) << "2/7/"
                                    << "2/7/1998"
                                    << "2/7";
        QTest::newRow("text date") << Cell::fromText("02/07/1998") << "02/0"
                                   << "2/7/1998"
                                   << "02/";
        QTest::newRow("text") << Cell::fromText("ab") << "  ab"
                              << "ab"
                              << " ab";
    }
    void gridTexts()
    {
        QFETCH(Cell, cell);
        QFETCH(QString, record);
        QFETCH(QString, date);
        QFETCH(QString, number);
        QCOMPARE(RecordNumberText(cell), record);
        QCOMPARE(DrawDateText(cell), date);
        QCOMPARE(DrawNumberText(cell), number);
    }

    void entryDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("short date") << "2/11/1998" << QDate(1998, 2, 11);
        // The separators need not match one another; only the order of month, day and year counts.
        QTest::newRow("other separators") << "2-11.1998" << QDate(1998, 2, 11);
        QTest::newRow("two-digit year") << "2/11/98" << QDate(1998, 2, 11);
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("no such day") << "2/30/1998" << QDate();
        QTest::newRow("two parts") << "2/11" << QDate();
        // Deletion marks no date, so every real date may be typed.
        QTest::newRow("19 February 2500") << "2/19/2500" << QDate(2500, 2, 19);
    }
    void entryDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const std::optional<QDate> read = ReadEntryDate(text);
        // An empty result is turned into an invalid date, which is how the table marks texts that
        // are no date.
        QCOMPARE(read.value_or(QDate()), date);
    }

    // Add Record's first checks, the same in every task.
    void entryChecks_data()
    {
        QTest::addColumn<Texts>("numbers");
        QTest::addColumn<QString>("text");
        const QString none = QStringLiteral(" No record to add to database.");
        const QString duplicate = QStringLiteral(" Correct: duplicate numbers.");
        QTest::newRow("six numbers") << Texts{"3", "9", "17", "25", "38", "44"} << "";
        QTest::newRow("first box empty") << Texts{"", "9", "17", "25", "38", "44"} << none;
        // The first box decides whether there is a draw at all. It is judged by its value, so "00"
        // is the same as nothing typed.
        QTest::newRow("first box 00") << Texts{"00", "9", "17", "25", "38", "44"} << none;
        // Compared as numbers and not as texts, or "5" and "05" would pass as different.
        QTest::newRow("5 and 05") << Texts{"5", "9", "05", "25", "38", "44"} << duplicate;
        QTest::newRow("last two equal") << Texts{"5", "9", "17", "25", "44", "44"} << duplicate;
        // Zeros and empty boxes pass at this stage. CheckNewDraw() refuses them later with
        // messages of their own.
        QTest::newRow("two zeros are no duplicate") << Texts{"7", "0", "0", "25", "38", "44"} << "";
        QTest::newRow("two empty boxes are no duplicate") << Texts{"7", "", "", "25", "38", "44"} << "";
    }
    void entryChecks()
    {
        QFETCH(Texts, numbers);
        QFETCH(QString, text);
        ScriptedServices services;
        // Result and message belong together: a row that passes must stay silent, and one that
        // fails must say why exactly once.
        QCOMPARE(PassesEntryChecks({"2/11/1998", numbers}, services), text.isEmpty());
        if (text.isEmpty())
            QCOMPARE(services.messages.size(), 0);
        else
            CompareMessages(services, {Msg(text, "Help")});
    }

    // The checks of a new draw, in the order a user meets them.
    void newDrawChecks_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("date");
        QTest::addColumn<Texts>("numbers");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const int store = int(DrawCheck::Store);
        const int refused = int(DrawCheck::Refused);
        const QString entry = QStringLiteral("Entry Error");
        const Texts six{"3", "9", "17", "25", "38", "44"};
        QTest::newRow("a good draw") << 5 << "2/11/1998" << six << store << ""
                                     << "";
        QTest::newRow("zero") << 5 << "2/11/1998" << Texts{"7", "0", "0", "25", "38", "44"} << refused
                              << " Correct: number 0 not allowed in Draw." << entry;
        QTest::newRow("second box empty") << 5 << "2/11/1998" << Texts{"7", "", "17", "25", "38", "44"} << refused
                                          << " Correct: missing number." << entry;
        QTest::newRow("50 of 49") << 5 << "2/11/1998" << Texts{"7", "50", "17", "25", "38", "44"} << refused
                                  << " Correct: number 50 is higher than allowed in Draw." << entry;
        QTest::newRow("49 of 49") << 5 << "2/11/1998" << Texts{"7", "49", "17", "25", "38", "44"} << store << ""
                                  << "";
        QTest::newRow("box by box: 0 before 99") << 5 << "2/11/1998" << Texts{"7", "0", "99", "25", "38", "44"}
                                                 << refused << " Correct: number 0 not allowed in Draw." << entry;
        QTest::newRow("box by box: 99 before the empty box")
            << 5 << "2/11/1998" << Texts{"7", "99", "", "25", "38", "44"} << refused
            << " Correct: number 99 is higher than allowed in Draw." << entry;
        QTest::newRow("1,999 held") << 1999 << "2/11/1998" << six << store << ""
                                    << "";
        QTest::newRow("2,000 held") << 2000 << "2/11/1998" << six << refused << "Max amount of records = 2000"
                                    << "Help";
        QTest::newRow("limit said with an empty row")
            << 2000 << "" << Texts(6) << refused << "Max amount of records = 2000"
            << "Help";
        QTest::newRow("empty row says nothing") << 5 << "" << Texts(6) << int(DrawCheck::Nothing) << ""
                                                << "";
        QTest::newRow("date no date") << 5 << "13/45/1998" << six << int(DrawCheck::BadDate)
                                      << "Not a proper date, try again. "
                                      << "Entry error";
        QTest::newRow("numbers before the date")
            << 5 << "" << Texts{"7", "", "17", "25", "38", "44"} << refused << " Correct: missing number." << entry;
    }
    void newDrawChecks()
    {
        QFETCH(int, records);
        QFETCH(QString, date);
        QFETCH(Texts, numbers);
        QFETCH(int, check);
        QFETCH(QString, text);
        QFETCH(QString, title);
        const ProgramState state = StateWithDraws(records);
        ScriptedServices services;
        QCOMPARE(int(CheckNewDraw(state, {date, numbers}, services)), check);
        if (text.isEmpty())
            QCOMPARE(services.messages.size(), 0);
        else
            CompareMessages(services, {Msg(text, title)});
    }

    void appendDraw()
    {
        ProgramState state = StateWithDraws(3);
        // A row beyond the last record may still hold old cells. AppendDraw() must clear it before
        // writing, because this column lies beyond the six picks and would otherwise keep the 31
        // and be counted.
        state.DrawTable(9, 4) = Cell::fromWhole(31);  // leftover of a deleted draw
        AppendDraw(state, {"02/11/1998", {"3", "9", "17", "25", "38", "44"}});
        QCOMPARE(state.RecordCount, 4);
        QCOMPARE(state.DrawTable(0, 4), Cell::fromWhole(4));
        // The typed text is stored as a date cell, so the leading zero of "02" is not kept.
        QCOMPARE(state.DrawTable(1, 4), Cell::fromDate(QDate(1998, 2, 11)));
        const QList<double> numbers{3, 9, 17, 25, 38, 44};
        for (int c = 2; c < 8; ++c)
            QCOMPARE(state.DrawTable(c, 4), Cell::fromReal(numbers[c - 2]));
        QCOMPARE(state.DrawTable(9, 4), Cell());
    }

    // A correction (mode 1) or insertion (mode 2) after Add Record's first checks.
    void editedDraws_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("date");
        QTest::addColumn<Texts>("numbers");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("changed");
        const int finish = int(EditStep::Finish);
        const int mend = int(EditStep::Mend);
        const Texts six{"1", "2", "3", "4", "5", "6"};
        // Ten draws, the last on 3/11/2026.
        QTest::newRow("correct record 3") << 1 << 3 << "1/21/2026" << six << finish << ""
                                          << "" << 10 << 1;
        QTest::newRow("correct: missing")
            << 1 << 3 << "1/21/2026" << Texts{"1", "", "3", "4", "5", "6"} << mend << " Missing number"
            << "Entry Error" << 10 << 0;
        QTest::newRow("correct: too high") << 1 << 3 << "1/21/2026" << Texts{"1", "2", "3", "4", "5", "50"} << mend
                                           << " Correct: number 50 is higher than allowed in Draw."
                                           << "Entry Error" << 10 << 0;
        QTest::newRow("correct: zero") << 1 << 3 << "1/21/2026" << Texts{"1", "0", "3", "4", "5", "6"} << mend
                                       << " Correct: number 0 not allowed in Draw."
                                       << "Entry Error" << 10 << 0;
        QTest::newRow("correct: bad date")
            << 1 << 3 << "1/41/2026" << six << int(EditStep::BadDate) << "Not a proper date, try again. "
            << "Entry error" << 10 << 0;
        QTest::newRow("correct last a day later")
            << 1 << 10 << "3/12/2026" << six << finish << " Date cannot be greater than last record. 3/11/2026"
            << "Help" << 10 << 0;
        QTest::newRow("correct on the last date") << 1 << 3 << "3/11/2026" << six << finish << ""
                                                  << "" << 10 << 1;
        QTest::newRow("insert") << 2 << 1 << "2/5/2026" << six << finish << ""
                                << "" << 11 << 1;
        QTest::newRow("insert later than the last")
            << 2 << 1 << "3/12/2026" << six << finish << " Date cannot be greater than last record. 3/11/2026"
            << "Help" << 10 << 0;
        QTest::newRow("insert: missing") << 2 << 1 << "2/5/2026" << Texts{"1", "2", "3", "4", "5", ""} << mend
                                         << " Missing number"
                                         << "Entry Error" << 10 << 0;
    }
    void editedDraws()
    {
        QFETCH(int, mode);
        QFETCH(int, record);
        QFETCH(QString, date);
        QFETCH(Texts, numbers);
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, records);
        QFETCH(int, changed);
        ProgramState state = StateWithDraws(10);
        const ProgramState before = state;
        state.RecEditMode = mode;
        state.RecNoInput = record;
        ScriptedServices services;
        QCOMPARE(int(StoreEditedDraw(state, {date, numbers}, services)), step);
        if (text.isEmpty())
            QCOMPARE(services.messages.size(), 0);
        else
            CompareMessages(services, {Msg(text, title)});
        QCOMPARE(state.RecordCount, records);
        QCOMPARE(state.DbChanged, changed);
        if (changed == 0) {
            QCOMPARE(state.DrawTable, before.DrawTable);
            return;
        }
        const int row = mode == 2 ? records : record;
        QCOMPARE(state.DrawTable(1, row), Cell::fromDate(*ParseShortDate(date)));
        QCOMPARE(state.DrawTable(2, row), Cell::fromReal(1));
        QCOMPARE(state.DrawTable(7, row), Cell::fromReal(6));
        QCOMPARE(state.DrawTable(0, row),
                 before.DrawTable(0, row).isEmpty() ? Cell::fromWhole(row) : before.DrawTable(0, row));
    }

    // A correction that stores what the draw already held changes nothing, so the draws
    // stay as saved as they were; any real change marks them.
    void correctionMarksOnlyARealChange_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<Texts>("numbers");
        QTest::addColumn<int>("changed");
        // Record 3 of StateWithDraws, as a file gives it: 1/21/2026, 6 to 11.
        const Texts same{"6", "7", "8", "9", "10", "11"};
        QTest::newRow("the same draw") << "1/21/2026" << same << 0;
        QTest::newRow("the same, typed with zeros") << "01/21/2026" << Texts{"06", "07", "08", "09", "10", "11"} << 0;
        QTest::newRow("another number") << "1/21/2026" << Texts{"6", "7", "8", "9", "10", "12"} << 1;
        QTest::newRow("the same numbers in another order") << "1/21/2026" << Texts{"7", "6", "8", "9", "10", "11"} << 1;
        QTest::newRow("another date") << "1/20/2026" << same << 1;
    }
    void correctionMarksOnlyARealChange()
    {
        QFETCH(QString, date);
        QFETCH(Texts, numbers);
        QFETCH(int, changed);
        ProgramState state = StateWithDraws(10);
        const CellTable before = state.DrawTable;
        state.RecEditMode = 1;
        state.RecNoInput = 3;
        ScriptedServices services;
        QCOMPARE(StoreEditedDraw(state, {date, numbers}, services), EditStep::Finish);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(state.DbChanged, changed);
        if (changed == 0)
            QCOMPARE(state.DrawTable, before);
        else
            QCOMPARE(CellDate(state.DrawTable(1, 3)), ParseShortDate(date));
    }

    void finishingSortsAndRenumbers()
    {
        ProgramState state = StateWithDraws(10);
        // The first numbers of records 4 and 5 serve as markers: the one must stay in place and
        // the other must move down by one.
        const Cell fourth = state.DrawTable(2, 4);
        const Cell fifth = state.DrawTable(2, 5);
        state.RecEditMode = 2;
        state.RecNoInput = 1;
        ScriptedServices services;
        // Between records 4 (1/28) and 5 (2/4).
        QCOMPARE(StoreEditedDraw(state, {"2/1/2026", {"1", "2", "3", "4", "5", "6"}}, services), EditStep::Finish);
        // Has to follow the storing, which leaves the new draw in row 11. This sorts by date,
        // numbers the records afresh and ends the task.
        FinishEdit(state, services);
        QCOMPARE(state.RecEditMode, 0);
        QCOMPARE(state.RecNoInput, 0);
        QCOMPARE(state.RecordCount, 11);
        QCOMPARE(state.DrawTable(2, 4), fourth);
        QCOMPARE(CellDate(state.DrawTable(1, 5)), QDate(2026, 2, 1));
        QCOMPARE(state.DrawTable(2, 5), Cell::fromReal(1));
        QCOMPARE(state.DrawTable(2, 6), fifth);
        // The inserted draw carried number 11 until now. After sorting it is record 5, and the
        // numbers run from 1 to 11 without a gap.
        for (int r = 1; r <= 11; ++r)
            QCOMPARE(state.DrawTable(0, r), Cell::fromWhole(r));
    }

    void insertionIntoAFullTable()
    {
        ProgramState state = StateWithDraws(Limits::MaxRecords);
        const CellTable before = state.DrawTable;
        state.RecEditMode = 2;
        state.RecNoInput = 1;
        ScriptedServices services;
        // The date lies well before the last record, so only the limit can be the reason for
        // refusing. Refusing ends the task with Finish and not with Mend, since no other numbers
        // would help.
        QCOMPARE(StoreEditedDraw(state, {"1/8/2026", {"1", "2", "3", "4", "5", "6"}}, services), EditStep::Finish);
        CompareMessages(services, {Msg("Max amount of records = 2000", "Help")});
        QCOMPARE(state.RecordCount, Limits::MaxRecords);
        QCOMPARE(state.DrawTable, before);
        QCOMPARE(state.DbChanged, 0);

        // One row short of full: the insertion reaches the table's last row.
        state = StateWithDraws(Limits::MaxRecords - 1);
        state.RecEditMode = 2;
        state.RecNoInput = 1;
        // The same services object is used again, and the message of the first half would spoil
        // the count below.
        services.messages.clear();
        QCOMPARE(StoreEditedDraw(state, {"1/8/2026", {"1", "2", "3", "4", "5", "6"}}, services), EditStep::Finish);
        QCOMPARE(services.messages.size(), 0);
        QCOMPARE(state.RecordCount, Limits::MaxRecords);
    }

    void deleteDraw_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("left");
        QTest::addColumn<QDate>("lastDate");  // null: a week after the one before
        QTest::newRow("5 of 10") << 10 << 5 << 9 << QDate();
        QTest::newRow("the last") << 10 << 10 << 9 << QDate();
        QTest::newRow("the first") << 10 << 1 << 9 << QDate();
        QTest::newRow("the only one") << 1 << 1 << 0 << QDate();
        QTest::newRow("5 of 10, the last dated 2600") << 10 << 5 << 9 << QDate(2600, 3, 1);
        QTest::newRow("the first of 2, the last dated 20 February 2500") << 2 << 1 << 1 << QDate(2500, 2, 20);
        QTest::newRow("5 of 10, the last dated 19 February 2500") << 10 << 5 << 9 << QDate(2500, 2, 19);
    }
    void deleteDraw()
    {
        QFETCH(int, records);
        QFETCH(int, record);
        QFETCH(int, left);
        QFETCH(QDate, lastDate);
        ProgramState state = StateWithDraws(records);
        if (lastDate.isValid())
            state.DrawTable(1, records) = Cell::fromDate(lastDate);
        const ProgramState before = state;
        state.RecEditMode = 3;
        state.RecNoInput = record;
        ScriptedServices services;
        DeleteDraw(state, services);
        QCOMPARE(services.messages.size(), 0);
        QCOMPARE(state.RecordCount, left);
        QCOMPARE(state.RecEditMode, 0);
        QCOMPARE(state.RecNoInput, 0);
        QCOMPARE(state.DbChanged, 1);
        for (int r = 1; r <= left; ++r) {
            const int from = r < record ? r : r + 1;
            QCOMPARE(state.DrawTable(0, r), Cell::fromWhole(r));
            QCOMPARE(CellDate(state.DrawTable(1, r)), CellDate(before.DrawTable(1, from)));
            QCOMPARE(state.DrawTable(2, r), before.DrawTable(2, from));
        }
    }

    void deleteWhenTheSortCannotFinish()
    {
        ProgramState state = StateWithDraws(6);
        // A text that is no date cannot be put in order, so the sort that belongs to a deletion
        // has to give up.
        state.DrawTable(1, 2) = Cell::fromText("Tuesday");
        const CellTable before = state.DrawTable;
        state.RecNoInput = 5;
        state.RecEditMode = 3;
        ScriptedServices services;
        DeleteDraw(state, services);
        CompareMessages(services, {Msg("Cannot sort file", "Help")});
        // A deletion that fails is undone completely: record count, table and change flag are as
        // before. Only the task is ended, so the user is not left in it.
        QCOMPARE(state.RecordCount, 6);
        QCOMPARE(state.DrawTable, before);
        QCOMPARE(state.DbChanged, 0);
        QCOMPARE(state.RecEditMode, 0);
    }

    void eraseDatabase()
    {
        // Five picks and 39 differ from the defaults of EmptyState(), so a return to 6 and 49
        // would be noticed below.
        ProgramState state = StateWithDraws(10, 5, 39);
        CountNumbers(state);
        state.DbTitle = QStringLiteral("Lotto");
        state.DbFileName = QStringLiteral("Lotto.lto");
        state.PrintLines = QStringList{"a", "b", "c", "d"};
        // Flag and advance are given values other than 0 to show that erasing leaves them alone.
        state.DbChanged = 1;
        state.Ada1Days = 3;
        EraseDatabase(state);
        QCOMPARE(state.RecordCount, 0);
        QCOMPARE(state.NumberCounts, NumberTable{});
        // Twelve columns, 0 to 11, and rows 0 to 2002, all empty.
        QCOMPARE(state.DrawTable, CellTable(12, 2003));
        // The list keeps its four entries, each an empty text, so code that reads them by index
        // still finds them.
        QCOMPARE(state.PrintLines, QStringList(4));
        QCOMPARE(state.DbTitle, QString());
        QCOMPARE(state.DbFileName, QString());
        // The shape outlives the draws: record number, date and five picks make 7 columns.
        QCOMPARE(state.NumColumns, 7);
        QCOMPARE(state.HighestNumber, 39);
        QCOMPARE(state.DbChanged, 1);
        QCOMPARE(state.Ada1Days, 3);
    }

    void recordNumberDialog_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<int>("record");
        QTest::newRow("correct 3") << 1 << "3" << 1 << 3;
        // The text is read as a number, so leading zeros do not matter.
        QTest::newRow("delete 12") << 3 << "0012" << 3 << 12;
        // Nothing typed and 0 both cancel: mode and record go back to 0 together.
        QTest::newRow("correct nothing") << 1 << "" << 0 << 0;
        QTest::newRow("delete 0") << 3 << "0" << 0 << 0;
        QTest::newRow("insert 1") << 2 << "1" << 2 << 1;
        // An insertion refers to no existing record, so whatever is typed above 0 becomes 1.
        QTest::newRow("insert 99 is 1") << 2 << "99" << 2 << 1;
        QTest::newRow("insert 0") << 2 << "0" << 0 << 0;
        QTest::newRow("insert nothing") << 2 << "" << 0 << 0;
    }
    void recordNumberDialog()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(int, modeAfter);
        QFETCH(int, record);
        ProgramState state = EmptyState();
        state.RecEditMode = mode;
        AcceptRecordNumber(state, typed);
        QCOMPARE(state.RecEditMode, modeAfter);
        QCOMPARE(state.RecNoInput, record);
    }

    void chosenTask_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("text");
        QTest::newRow("correct 3 of 10") << 10 << 1 << 3 << int(RecordTask::Correct) << "";
        QTest::newRow("delete 10 of 10") << 10 << 3 << 10 << int(RecordTask::Delete) << "";
        QTest::newRow("insert") << 10 << 2 << 1 << int(RecordTask::Insert) << "";
        QTest::newRow("cancelled") << 10 << 0 << 0 << int(RecordTask::None) << "";
        // Correcting and deleting need a record that exists, at most the current count: 10 of 10
        // passes and 11 of 10 does not.
        QTest::newRow("9999 of 10") << 10 << 1 << 9999 << int(RecordTask::None) << " Record Number does not exist.";
        QTest::newRow("11 of 10") << 10 << 3 << 11 << int(RecordTask::None) << " Record Number does not exist.";
        // The choice of an insertion is refused from 2,002 records on and still accepted at 2,001.
        // StoreEditedDraw() applies its own limit of 2,000 when the draw is stored.
        QTest::newRow("insert into 2,002") << 2002 << 2 << 1 << int(RecordTask::None) << "Max amount of records = 2000";
        QTest::newRow("insert into 2,001") << 2001 << 2 << 1 << int(RecordTask::Insert) << "";
    }
    void chosenTask()
    {
        QFETCH(int, records);
        QFETCH(int, mode);
        QFETCH(int, record);
        QFETCH(int, task);
        QFETCH(QString, text);
        ProgramState state = EmptyState();
        // Only the count is set and the table stays empty, because the choice is made from the
        // three numbers alone.
        state.RecordCount = records;
        state.RecEditMode = mode;
        state.RecNoInput = record;
        ScriptedServices services;
        QCOMPARE(int(ChosenRecordTask(state, services)), task);
        if (text.isEmpty()) {
            QCOMPARE(services.messages.size(), 0);
        } else {
            CompareMessages(services, {Msg(text, "Help")});
            // A refused choice must also end the task, or the next draw would be handled as a
            // correction or deletion.
            QCOMPARE(state.RecEditMode, 0);
            QCOMPARE(state.RecNoInput, 0);
        }
    }

    // The shape boxes once left, already showing the value in two characters.
    void shapeBoxes_data()
    {
        QTest::addColumn<bool>("highest");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        const QString picks = QStringLiteral(" Must be from 1 to 10");
        const QString range = QStringLiteral(" Must be from 1 to 60");
        const QString records = QStringLiteral(" Cannot change while records exist in a database. 'Delete All' first.");
        QTest::newRow("7 picks") << false << " 7" << 0 << ""
                                 << " 7" << true;
        QTest::newRow("1 pick") << false << " 1" << 0 << ""
                                << " 1" << true;
        QTest::newRow("10 picks") << false << "10" << 0 << ""
                                  << "10" << true;
        QTest::newRow("11 picks") << false << "11" << 0 << picks << " 6" << false;
        QTest::newRow("0 picks shows blanks") << false << "  " << 0 << picks << " 6" << false;
        QTest::newRow("picks with draws") << false << " 7" << 3 << records << " 6" << false;
        QTest::newRow("the range speaks before the draws") << false << "11" << 3 << picks << " 6" << false;
        QTest::newRow("highest 60") << true << "60" << 0 << ""
                                    << "60" << true;
        QTest::newRow("highest 1") << true << " 1" << 0 << ""
                                   << " 1" << true;
        QTest::newRow("highest 61") << true << "61" << 0 << range << "49" << false;
        QTest::newRow("highest 0") << true << "  " << 0 << range << "49" << false;
        QTest::newRow("highest with draws") << true << "40" << 1 << records << "49" << false;
    }
    void shapeBoxes()
    {
        QFETCH(bool, highest);
        QFETCH(QString, shown);
        QFETCH(int, records);
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        ProgramState state = StateWithDraws(records);
        ScriptedServices services;
        const SetupBoxLeft left = highest ? LeaveHighestBox(state, services, shown)
                                          : LeavePicksBox(state, services, shown);
        QCOMPARE(left.text, text);
        QCOMPARE(left.taken, taken);
        QCOMPARE(services.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString("Help"));
            QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
        }
        // Leaving a box never reshapes the database itself: the screen does.
        QCOMPARE(state.NumColumns, 8);
        QCOMPARE(state.HighestNumber, 49);
    }

    void advanceBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ada1");
        QTest::addColumn<QString>("ada2");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("ada1Days");
        const QString refused = QStringLiteral(" Must be from 1 to 6");
        QTest::newRow("3") << "3"
                           << ""
                           << "3"
                           << "4"
                           << " Next: 3 days from New" << 3;
        QTest::newRow("6") << "6"
                           << ""
                           << "6"
                           << "1"
                           << " Next: 6 days from New" << 6;
        QTest::newRow("0 is once a week") << "0"
                                          << ""
                                          << "0"
                                          << "7"
                                          << " Next: 7 days from New" << 0;
        QTest::newRow("emptied") << ""
                                 << ""
                                 << ""
                                 << "7"
                                 << " Next: 7 days from New" << 0;
        QTest::newRow("7 keeps the old rhythm") << "7" << refused << "2"
                                                << ""
                                                << "" << 2;
        QTest::newRow("9") << "9" << refused << "2"
                           << ""
                           << "" << 2;
    }
    void advanceBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, ada1);
        QFETCH(QString, ada2);
        QFETCH(QString, next);
        QFETCH(int, ada1Days);
        ProgramState state = EmptyState();
        state.Ada1Days = 2;
        state.Ada2Days = 5;
        state.AdaNextDays = 5;
        ScriptedServices services;
        const AdvanceBoxLeft left = LeaveAdvanceBox(state, services, typed);
        QCOMPARE(left.ada1, ada1);
        QCOMPARE(left.taken, message.isEmpty());
        if (left.taken) {
            QCOMPARE(left.ada2, ada2);
            QCOMPARE(left.nextAdvance, next);
        }
        QCOMPARE(state.Ada1Days, ada1Days);
        QCOMPARE(state.Ada2Days, message.isEmpty() ? 7 - ada1Days : 5);
        // The proposal already made keeps its interval.
        QCOMPARE(state.AdaNextDays, 5);
        QCOMPARE(services.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString("Help"));
            QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
        }
    }

    // The advance is saved with the draws: a new one is a change the exit asks about.
    void advanceChangeMarksUnsaved_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("changed");
        QTest::newRow("a new advance") << 10 << "3" << 1;
        // Leaving the box without a new value is no change, so the exit has nothing to ask about.
        QTest::newRow("the same advance") << 10 << "2" << 0;
        // An empty box counts as 0, which differs from the 2 in force.
        QTest::newRow("emptied, once a week") << 10 << "" << 1;
        QTest::newRow("refused") << 10 << "9" << 0;
        // Without draws there is nothing to save, so the flag stays 0 although the advance itself
        // is new.
        QTest::newRow("no draws to save") << 0 << "3" << 0;
    }
    void advanceChangeMarksUnsaved()
    {
        QFETCH(int, records);
        QFETCH(QString, typed);
        QFETCH(int, changed);
        ProgramState state = StateWithDraws(records);
        state.Ada1Days = 2;
        state.Ada2Days = 5;
        state.DbChanged = 0;
        ScriptedServices services;
        LeaveAdvanceBox(state, services, typed);
        QCOMPARE(state.DbChanged, changed);
    }

    void titleBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("changed");
        QTest::newRow("same title") << "Lotto 6/49" << 0;
        QTest::newRow("new title") << "Lotto Max" << 1;
        QTest::newRow("emptied") << "" << 1;
        // The title is compared and stored exactly as typed, so a blank at the end makes it a new
        // one.
        QTest::newRow("one blank more") << "Lotto 6/49 " << 1;
    }
    void titleBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, changed);
        // There are no draws here. Unlike the advance, a new title marks the database as changed
        // even when it is empty.
        ProgramState state = EmptyState();
        state.DbTitle = QStringLiteral("Lotto 6/49");
        LeaveTitleBox(state, typed);
        QCOMPARE(state.DbTitle, typed);
        QCOMPARE(state.DbChanged, changed);
    }

    void dateBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short date") << "1/14/2026"
                                    << "1/14/2026";
        QTest::newRow("dashes, two-digit year") << "1-4-26"
                                                << "1/4/2026";
        QTest::newRow("no month 13") << "13/1/2026"
                                     << "";
        QTest::newRow("emptied") << ""
                                 << "";
        QTest::newRow("19 February 2500") << "2/19/2500"
                                          << "2/19/2500";
    }
    void dateBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ScriptedServices services;
        const std::optional<QString> left = LeaveDateBox(services, typed);
        QCOMPARE(left.value_or(QString()), shown);
        QCOMPARE(services.messages.size(), shown.isEmpty() ? 1 : 0);
        if (shown.isEmpty()) {
            QCOMPARE(services.messages[0].text, QString("Not a proper date, try again. "));
            QCOMPARE(services.messages[0].title, QString("Entry error"));
            QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
        }
    }

    void quickHelpText()
    {
        const QString help = DatabaseQuickHelp();
        // The text uses \r\n line ends throughout, so the checks must spell them out; a plain \n
        // in the help would fail here.
        QVERIFY(help.startsWith("  Start a new File  (more..PgDn)\r\n\r\nInput boxes are yellow.\r\n\r\n"));
        QVERIFY(help.contains("from date shown in 'New' row.\r\nDate will then be automatically chosen for the "
                              "same two days each week.\r\n\r\nClick 'Show Graph'"));
        QVERIFY(help.contains("change, click Add Record'. Commands not used disappear until task completed.\r\n\r\n"));
        QVERIFY(help.endsWith("just one column.\r\n\r\nFor more detailed information press F1.\r\n"
                              "                 End"));
        // The number of empty lines and of all line ends fixes the layout. Adding or removing a
        // paragraph changes both, and the two numbers have to be adjusted with it.
        QCOMPARE(help.count("\r\n\r\n"), 17);
        QCOMPARE(help.count("\r\n"), 36);
    }
};

QTEST_MAIN(TestEditorLogic)
#include "test_editorlogic.moc"
