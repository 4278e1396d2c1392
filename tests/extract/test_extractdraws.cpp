// SPDX-License-Identifier: GPL-3.0-or-later
// The extract without its window: the record-number boxes, the run of draws that
// becomes the database, the next date interval, the empty range refused.
#include "cellprint.h"
#include "extractfixtures.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "extract/extractdraws.h"
#include "lotteries/lotteries.h"

#include <QTest>

namespace {

struct Game {
    LotteryShape shape;
    QList<PrizeTier> tiers;
    QString name;
};

// The catalogue's game of that name and drums.
Game CatalogueGame(const QString& name, int mainHighest, int secondHighest)
{
    for (const LotteryEntry& entry : LotteryCatalogue()) {
        if (entry.name == name && entry.shape.mainHighest == mainHighest && entry.shape.secondHighest == secondHighest)
            return {entry.shape, entry.tiers, entry.name};
    }
    qFatal("no %s in the catalogue", qPrintable(name));
}

// The leading blank is part of the expected text; unreadableLastDate compares the whole string, so
// it must match to the character.
const QString UnknownError = QStringLiteral(" Unknown error, cannot complete.");

}  // namespace

Q_DECLARE_METATYPE(LotteryShape)
Q_DECLARE_METATYPE(QList<PrizeTier>)

class TestExtractDraws : public QObject {
    Q_OBJECT

private slots:
    void opening()
    {
        ProgramState state = ExtractDatabase(300);
        // A range left from an earlier extract: opening must replace 7 and 9 with 1 and the record
        // count, not offer them again.
        state.ExtractLow = 7;
        state.ExtractHigh = 9;
        const RecordBoxes boxes = OpenExtract(state);
        QCOMPARE(boxes.LowRecNo, QString("   1"));
        QCOMPARE(boxes.HighRecNo, QString(" 300"));
        QCOMPARE(state.ExtractLow, 1.0);
        QCOMPARE(state.ExtractHigh, 300.0);
        // 2000 fills the four-character box exactly, so no padding blank is left in front.
        ProgramState full = ExtractDatabase(2000);
        QCOMPARE(OpenExtract(full).HighRecNo, QString("2000"));
    }

    void boxText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << "1"
                           << "   1";
        QTest::newRow("12") << "12"
                            << "  12";
        QTest::newRow("leading zeros") << "0012"
                                       << "  12";
        QTest::newRow("0") << "0"
                           << "    ";
        QTest::newRow("empty") << ""
                               << "    ";
        QTest::newRow("five digits keep the first four") << "99999"
                                                         << "9999";
        QTest::newRow("thirty digits") << "123456789012345678901234567890"
                                       << "1234";
        QTest::newRow("right-justified already") << "   7"
                                                 << "   7";
    }
    void boxText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(RecordBoxText(typed), shown);
    }

    void startBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("low");
        QTest::addColumn<QString>("message");
        const QString outside = QStringLiteral(" Must be between 1 and  10");
        QTest::newRow("3") << "3"
                           << "   3" << 3.0 << "";
        QTest::newRow("10") << "10"
                            << "  10" << 10.0 << "";
        QTest::newRow("0") << "0"
                           << "   1" << 1.0 << outside;
        QTest::newRow("nothing") << ""
                                 << "   1" << 1.0 << outside;
        QTest::newRow("11") << "11"
                            << "   1" << 1.0 << outside;
        QTest::newRow("99999") << "99999"
                               << "   1" << 1.0 << outside;
    }
    void startBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, low);
        QFETCH(QString, message);
        ProgramState state = ExtractDatabase(10);
        state.ExtractHigh = 4;
        ScriptedServices services;
        QCOMPARE(LeaveLowRecNo(state, services, typed), shown);
        QCOMPARE(state.ExtractLow, low);
        // The start is never held against the end.
        QCOMPARE(state.ExtractHigh, 4.0);
        QCOMPARE(services.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString("Help"));
            QCOMPARE(services.messages[0].style, 0);
        }
    }

    void endBox_data()
    {
        QTest::addColumn<QString>("lowBox");
        QTest::addColumn<double>("low");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("message");
        QTest::newRow("5 after 3") << "   3" << 3.0 << "5"
                                   << "   5" << 5.0 << "";
        QTest::newRow("equal to the start") << "   3" << 3.0 << "3"
                                            << "   3" << 3.0 << "";
        QTest::newRow("10 of 10") << "   1" << 1.0 << "10"
                                  << "  10" << 10.0 << "";
        QTest::newRow("12 of 10") << "   3" << 3.0 << "12"
                                  << "  10" << 10.0 << " Must be between  3 and  10";
        QTest::newRow("below the start") << "   7" << 7.0 << "4"
                                         << "  10" << 10.0 << " Must be between  7 and  10";
        QTest::newRow("nothing") << "   1" << 1.0 << ""
                                 << "  10" << 10.0 << " Must be between  1 and  10";
        // Delete empties a box without counting as an edit: the start box is then not checked.
        QTest::newRow("0 after a start box emptied by Delete") << "" << 1.0 << "0"
                                                               << "  10" << 10.0 << " Must be between  1 and  10";
    }
    void endBox()
    {
        QFETCH(QString, lowBox);
        QFETCH(double, low);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, high);
        QFETCH(QString, message);
        ProgramState state = ExtractDatabase(10);
        state.ExtractLow = low;
        ScriptedServices services;
        QCOMPARE(LeaveHighRecNo(state, services, typed, lowBox), shown);
        QCOMPARE(state.ExtractHigh, high);
        QCOMPARE(state.ExtractLow, low);
        QCOMPARE(services.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString("Help"));
            QCOMPARE(services.messages[0].style, 0);
        }
    }

    void extract_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("first");  // the former record number of the new draw 1
        QTest::addColumn<int>("kept");
        QTest::newRow("3..5 of 10") << 10 << 3.0 << 5.0 << 3 << 3;
        QTest::newRow("the boxes as they open") << 10 << 1.0 << 10.0 << 1 << 10;
        QTest::newRow("start = end") << 10 << 7.0 << 7.0 << 7 << 1;
        QTest::newRow("the last draw") << 10 << 10.0 << 10.0 << 10 << 1;
        QTest::newRow("2,000 draws") << 2000 << 1.0 << 2000.0 << 1 << 2000;
        // The largest case: the table's 2003 rows are row 0 and draws 1 to 2002. Records 2 to 2002
        // make 2002 - 2 + 1 = 2001 draws, so the copy has to read the very last row, and row 2002
        // must be emptied afterwards.
        QTest::newRow("a run of 2,002 after insertions") << 2002 << 2.0 << 2002.0 << 2 << 2001;
    }
    void extract()
    {
        QFETCH(int, records);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, first);
        QFETCH(int, kept);
        // Kept as the reference, since the extract overwrites the table it reads from. The
        // comparisons below need the draws as they were.
        const ProgramState before = ExtractDatabase(records);
        ProgramState state = before;
        state.ExtractLow = low;
        state.ExtractHigh = high;
        // Filled in beforehand so that the check for zero rows proves the extract drops old match
        // results.
        state.MatchTable = CellTable(12, 2003);
        ScriptedServices services;
        ExtractDraws(state, services);

        QCOMPARE(state.RecordCount, kept);
        for (int k = 1; k <= kept; ++k) {
            // For records 3 to 5, first is 3: new draw 1 comes from record 3, draw 2 from 4 and
            // draw 3 from 5.
            const int from = first + k - 1;
            QCOMPARE(state.DrawTable(0, k), Cell::fromWhole(k));
            // Columns 1 to 7 hold the date and the six numbers and must be carried over unchanged.
            // Column 0 is the record number, which is written anew instead.
            for (int c = 1; c < 8; ++c)
                QCOMPARE(state.DrawTable(c, k), before.DrawTable(c, from));
            // Columns 8 to 11 lie beyond the eight in use and must be empty in the kept rows.
            for (int c = 8; c < 12; ++c)
                QVERIFY(state.DrawTable(c, k).isEmpty());
        }
        // Rows after the last kept draw must be emptied, or old draws would remain behind the new
        // record count. The table itself keeps its full size, as checked next.
        for (int r = kept + 1; r < 2003; ++r)
            QVERIFY(state.DrawTable(0, r).isEmpty() && state.DrawTable(2, r).isEmpty());
        QCOMPARE(state.DrawTable.columns(), 12);
        QCOMPARE(state.DrawTable.rows(), 2003);
        QCOMPARE(state.DbTitle, QString("Extracted"));
        QCOMPARE(state.DbFileName, QString("Extract.lto"));
        QCOMPARE(state.AdaNextDays, 0);  // one draw, or the last two a week apart
        QCOMPARE(state.MatchTable.rows(), 0);
        // The shape and the advance settings stay; the extracted draws are not saved.
        QCOMPARE(state.NumColumns, 8);
        QCOMPARE(state.HighestNumber, 49);
        QCOMPARE(state.Ada1Days, 3);
        QCOMPARE(state.Ada2Days, 4);
        QCOMPARE(state.DbChanged, 1);
        QVERIFY(services.messages.isEmpty());
        // The hourglass stays until the Database screen is filled.
        QVERIFY(services.busy);
    }

    // An extract of a database beyond the classic shape is a database of that shape: its
    // prizes, its game, each draw's second-pool numbers (a 0 among them, an empty cell
    // kept empty) and numbers above 60.
    void shapedExtract_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<PrizeTier>>("tiers");
        QTest::addColumn<QString>("name");
        auto row = [](const char* tag, const Game& game) {
            QTest::newRow(tag) << game.shape << game.tiers << game.name;
        };
        row("Powerball 5 of 69 + 1 of 26", CatalogueGame(QStringLiteral("Powerball"), 69, 26));
        row("EuroMillions 5 of 50 + 2 of 12", CatalogueGame(QStringLiteral("EuroMillions"), 50, 12));
        row("UK Lotto 6 of 49 + bonus", CatalogueGame(QStringLiteral("UK Lotto"), 49, 49));
        row("Lotto 6 aus 49 + Superzahl 0..9", CatalogueGame(QStringLiteral("Lotto 6 aus 49"), 49, 9));
        row("7 of 80, no second pool, no prizes kept", Game{SingleDrumShape(7, 80), {}, {}});
    }
    void shapedExtract()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<PrizeTier>, tiers);
        QFETCH(QString, name);
        DrawBuilder database(shape.mainCount, shape.mainHighest);
        database.title(QStringLiteral("Shaped")).lottery(shape, tiers, name);
        const int low = std::max(0, shape.secondLowest);
        for (int r = 1; r <= 6; ++r) {
            QList<int> main;
            for (int p = 0; p < shape.mainCount; ++p)
                main << shape.mainHighest - r - p;
            QList<int> second;
            // Draw 4 has no second-pool numbers typed in yet.
            for (int i = 0; i < shape.secondCount && r != 4; ++i)
                second << (shape.secondPool == SecondPool::SameDrum ? 1 + i
                                                                    : low + (r + i) % (shape.secondHighest - low + 1));
            database.draw(QDate(2024, 1, 3).addDays(7LL * r), main, second);
        }
        const ProgramState before = database;
        ProgramState state = before;
        state.SecondCounts[1][1] = 5;
        state.ExtractLow = 2;
        state.ExtractHigh = 5;
        ScriptedServices services;
        QVERIFY(ExtractDraws(state, services));

        QCOMPARE(state.RecordCount, 4);
        QCOMPARE(DrawShape(state), shape);
        QCOMPARE(state.PrizeTiers, tiers);
        QCOMPARE(state.LotteryName, name);
        QCOMPARE(state.DrawTable.columns(), DrawTableColumns(before));
        QCOMPARE(state.DrawTable.rows(), Limits::DrawRows);
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(state.DrawTable(0, k), Cell::fromWhole(k));
            for (int c = 1; c < state.DrawTable.columns(); ++c)
                QCOMPARE(state.DrawTable(c, k), before.DrawTable(c, k + 1));
            for (int i = 0; i < shape.secondCount; ++i)
                QCOMPARE(SecondNumberOf(state, k, i), SecondNumberOf(before, k + 1, i));
        }
        if (shape.secondCount > 0)
            QVERIFY(state.DrawTable(Limits::SecondColumn, 3).isEmpty());
        QCOMPARE(state.SecondCounts, NumberTable{});
        QCOMPARE(state.DbTitle, QString("Extracted"));
        QCOMPARE(state.DbChanged, 1);
        QVERIFY(services.messages.isEmpty());
    }

    void nextInterval_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("next");
        // A gap of 1 to 6 days gives 7 minus the gap, the rest of the week: 3 days gives 4. Any
        // other gap in these rows, including 7, 0 and a negative one, gives 0.
        QTest::newRow("Wednesday to Saturday, 3 days") << 3 << 4;
        QTest::newRow("Saturday to Wednesday, 4 days") << 4 << 3;
        QTest::newRow("a day") << 1 << 6;
        QTest::newRow("6 days") << 6 << 1;
        QTest::newRow("a week") << 7 << 0;
        QTest::newRow("same date") << 0 << 0;
        QTest::newRow("a fortnight") << 14 << 0;
        QTest::newRow("out of order") << -3 << 0;
    }
    void nextInterval()
    {
        QFETCH(int, gap);
        QFETCH(int, next);
        QCOMPARE(IntervalAfterGap(gap), next);
        // The same through an extract whose last two draws lie `gap` days apart.
        const QDate before(2024, 5, 15);
        // The first two dates are 14 days apart, which would give 0. A result of 4 for a gap of 3
        // therefore shows that the last two draws are measured, not the first two.
        ProgramState state = ExtractDatabase(3, {QDate(2024, 5, 1), before, before.addDays(gap)});
        // A value no row expects, so a result of 0 proves the field was written and not merely
        // left alone.
        state.AdaNextDays = 5;
        state.ExtractLow = 1;
        state.ExtractHigh = 3;
        ScriptedServices services;
        ExtractDraws(state, services);
        QCOMPARE(state.AdaNextDays, next);
        QVERIFY(services.messages.isEmpty());
    }

    // Dates typed in the editor are texts; they are kept as they are and read for the gap.
    void typedDates()
    {
        // The two typed draws follow the two built ones as records 3 and 4, so the range 2 to 4
        // mixes both kinds and ends on texts.
        ProgramState state = DrawBuilder(ExtractDatabase(2))
                                 .draw(Cell::fromText(QStringLiteral("2/7/2024")), {3, 4, 5, 6, 7, 8})
                                 .draw(Cell::fromText(QStringLiteral("2/10/2024")), {4, 5, 6, 7, 8, 9});
        state.ExtractLow = 2;
        state.ExtractHigh = 4;
        ScriptedServices services;
        ExtractDraws(state, services);
        QCOMPARE(state.RecordCount, 3);
        QCOMPARE(state.DrawTable(1, 3), Cell::fromText("2/10/2024"));
        // Read month first, 2/7 to 2/10 is 3 days and 7 - 3 gives 4. Read day first, the texts
        // would lie months apart and give 0.
        QCOMPARE(state.AdaNextDays, 4);
        QVERIFY(services.messages.isEmpty());
    }

    // A range that holds no draw is refused before anything is touched: the unsaved
    // draws, their title, the counts and the flag stay as they were.
    void emptyRangeRefused_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QString>("message");
        QTest::newRow("start after the end, unsaved")
            << 8.0 << 5.0 << 1 << " No records between  8 and  5. Nothing was extracted.";
        QTest::newRow("start one past the end, saved")
            << 6.0 << 5.0 << 0 << " No records between  6 and  5. Nothing was extracted.";
        QTest::newRow("beyond the last draw")
            << 11.0 << 12.0 << 1 << " No records between  11 and  12. Nothing was extracted.";
    }
    void emptyRangeRefused()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, changed);
        QFETCH(QString, message);
        ProgramState state = DrawBuilder(ExtractDatabase(10)).countsOnly({0, 0, 0, 0, 12}, 10);
        state.DbChanged = changed;
        state.ExtractLow = low;
        state.ExtractHigh = high;
        state.MatchTable = CellTable(3, 4);
        const ProgramState before = state;
        ScriptedServices services;
        QVERIFY(!ExtractDraws(state, services));
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, message);
        QCOMPARE(services.messages[0].title, QString("Help"));
        QCOMPARE(services.messages[0].style, 0);
        QVERIFY(!services.busy);
        QCOMPARE(state.RecordCount, 10);
        QCOMPARE(state.DrawTable, before.DrawTable);
        QCOMPARE(state.MatchTable, before.MatchTable);
        QCOMPARE(state.NumberCounts, before.NumberCounts);
        QCOMPARE(state.DbTitle, QString("Lotto 6/49"));
        QCOMPARE(state.DbFileName, QString("Lotto.lto"));
        QCOMPARE(state.AdaNextDays, 3);
        QCOMPARE(state.DbChanged, changed);
    }

    // Last dates that are no dates: the message, and the database keeps what the
    // extract got that far.
    void unreadableLastDate()
    {
        // Counted from the draws before.
        ProgramState state = DrawBuilder(ExtractDatabase(10)).countsOnly({0, 0, 0, 0, 12}, 10);
        // The bad date is on the last record, which is also the last of the range, so the gap
        // can't be worked out.
        state.DrawTable(1, 10) = Cell::fromText(QStringLiteral("not a date"));
        state.ExtractLow = 2;
        state.ExtractHigh = 10;
        ScriptedServices services;
        // True in spite of the message: the draws have already been replaced, and the caller must
        // treat the extract as done.
        QVERIFY(ExtractDraws(state, services));
        QCOMPARE(state.RecordCount, 9);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, UnknownError);
        QCOMPARE(services.messages[0].title, QString("Help"));
        QCOMPARE(services.messages[0].style, 0);
        // Unlike a normal extract, this path ends the hourglass itself.
        QVERIFY(!services.busy);
        // The interval keeps its former value of 3, while the title, file name and changed flag
        // below are already those of the extract.
        QCOMPARE(state.AdaNextDays, 3);
        QCOMPARE(state.DbTitle, QString("Extracted"));
        QCOMPARE(state.DbFileName, QString("Extract.lto"));
        QCOMPARE(state.DbChanged, 1);
        QCOMPARE(state.MatchTable.rows(), 0);
        QCOMPARE(state.DrawTable.rows(), 2003);
        // The old counts describe ten draws that are no longer the database, so they must be
        // emptied and not left standing.
        QCOMPARE(state.NumberCounts, NumberTable{});
    }

    void helpText()
    {
        const QString text = ExtractHelpText();
        const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), 6);
        QCOMPARE(
            paragraphs[0],
            QString(
                "To view a group of records between any two dates, a new database is created with records from the existing database."));
        QCOMPARE(
            paragraphs[3],
            QString(
                "The new database will be titled 'Extracted' and if saving to disk is named 'Extract.LTO'. It can be renamed."));
        QCOMPARE(paragraphs[5], QString("The original database in memory is deleted."));
        QVERIFY(!text.contains(QStringLiteral("\r\n\r\n\r\n")));
        QVERIFY(!text.endsWith(QStringLiteral("\n")));
    }
};

// Runs without a GUI application, so the functions tested here must work without creating widgets.
QTEST_GUILESS_MAIN(TestExtractDraws)
#include "test_extractdraws.moc"
