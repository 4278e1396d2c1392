// SPDX-License-Identifier: GPL-3.0-or-later
// Check Numbers over databases of a shape beyond the classic one, without any window:
// the matches of both pools, the prize reached, the tally of every draw, the refused
// entries and the printout.
#include "scriptedservices.h"
#include "shapedfixtures.h"

#include "checker/checkprintout.h"
#include "checker/matchsearch.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/textprinter.h"

#include <QTest>

namespace {

using Rows = QList<QStringList>;

LotteryEntry Game(const QString& key)
{
    if (key == u"Powerball")
        return Powerball();
    if (key == u"EuroMillions")
        return EuroMillions();
    if (key == u"UK Lotto")
        return UkLotto();
    return Lotto6aus49();
}

// A grid row: record, date, the main then the second-pool columns ("" blank), matches, prize.
QStringList Row(int record, const QStringList& numbers, const QString& matches, const QString& prize)
{
    QStringList row{RightJustify(QString::number(record), 4), ShortDateText(FixtureDate(record))};
    for (const QString& n : numbers)
        row << RightJustify(n, 3);
    row << matches << prize;
    return row;
}

}  // namespace

Q_DECLARE_METATYPE(QList<ShapedDraw>)

class TestShapedCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // What each listed draw shows: its matched numbers of both pools, "5 + 1" or
    // "5 + bonus", and the first prize those matches win.
    void rows_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QList<ShapedDraw>>("draws");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<Rows>("rows");

        QTest::newRow("Powerball: 5 + 1, 3 + 1 and 4, numbers above 60")
            << "Powerball" << PowerballDraws << " 3" << PowerballTicket
            << Rows{Row(5, {"14", "27", "45", "61", "", ""}, "4 + 0", "4 + 0"),
                    Row(2, {"3", "14", "27", "", "", "9"}, "3 + 1", "3 + 1"),
                    Row(1, {"3", "14", "27", "45", "61", "9"}, "5 + 1", "5 + 1")};
        QTest::newRow("Powerball: 1 + 0 wins nothing")
            << "Powerball" << PowerballDraws << " 1" << QStringList{"5", "", "", "", "", "25"}
            << Rows{Row(3, {"", "", "", "", "5", ""}, "1 + 0", "")};
        // The main boxes and the second pool's are apart: 9 as a main number is no Powerball.
        QTest::newRow("Powerball: the same number in both pools")
            << "Powerball" << PowerballDraws << " 1" << QStringList{"9", "8", "", "", "", "9"}
            << Rows{Row(4, {"", "8", "", "", "", "9"}, "1 + 1", "1 + 1")};
        QTest::newRow("Powerball: the second pool left empty")
            << "Powerball" << PowerballDraws << " 5" << QStringList{"3", "14", "27", "45", "61", ""}
            << Rows{Row(1, {"3", "14", "27", "45", "61", ""}, "5 + 0", "5 + 0")};

        // Empty boxes take no part: none meets a number missing from a draw.
        QTest::newRow("Powerball: an empty box meets no empty cell")
            << "Powerball" << QList<ShapedDraw>{{{1, 2, -1, 4, 5}, {3}}} << " 1"
            << QStringList{"1", "", "", "", "", "3"} << Rows{Row(1, {"1", "", "", "", "", "3"}, "1 + 1", "1 + 1")};

        const QList<ShapedDraw> euro = {
            {{5, 12, 23, 34, 45}, {3, 11}},
            {{1, 5, 12, 40, 50}, {11, 12}},
            {{5, 6, 7, 8, 9}, {1, 2}},
        };
        QTest::newRow("EuroMillions: 2 + 2 and 3 + 1")
            << "EuroMillions" << euro << " 2" << QStringList{"5", "12", "40", "41", "42", "3", "11"}
            << Rows{Row(2, {"", "5", "12", "40", "", "11", ""}, "3 + 1", "3 + 1"),
                    Row(1, {"5", "12", "", "", "", "3", "11"}, "2 + 2", "2 + 2")};
        QTest::newRow("EuroMillions: 1 + 0 and 1 + 2 win nothing")
            << "EuroMillions" << euro << " 1" << QStringList{"6", "", "", "", "", "12", ""}
            << Rows{Row(3, {"", "6", "", "", "", "", ""}, "1 + 0", "")};

        // The bonus ball counts when one of the ticket's numbers is the draw's bonus.
        const QList<ShapedDraw> uk = {
            {{2, 9, 17, 28, 33, 41}, {44}},
            {{2, 9, 17, 28, 40, 1}, {44}},
        };
        QTest::newRow("UK Lotto: 5 + bonus")
            << "UK Lotto" << uk << " 5" << QStringList{"2", "9", "17", "28", "33", "44"}
            << Rows{Row(1, {"2", "9", "17", "28", "33", "", "44"}, "5 + bonus", "5 + bonus")};
        QTest::newRow("UK Lotto: 4 wins with or without the bonus")
            << "UK Lotto" << uk << " 3" << QStringList{"2", "9", "17", "40", "44", "45"}
            << Rows{Row(2, {"2", "9", "17", "", "40", "", "44"}, "4 + bonus", "4"),
                    Row(1, {"2", "9", "17", "", "", "", "44"}, "3 + bonus", "3")};
        QTest::newRow("UK Lotto: 6 without the bonus")
            << "UK Lotto" << uk << " 6" << QStringList{"2", "9", "17", "28", "33", "41"}
            << Rows{Row(1, {"2", "9", "17", "28", "33", "41", ""}, "6", "6")};

        // A Superzahl of 0 is a number drawn, an empty cell is none.
        const QList<ShapedDraw> superzahl = {
            {{4, 8, 15, 16, 23, 42}, {0}},
            {{4, 8, 15, 16, 23, 42}, {}},
            {{4, 8, 15, 1, 2, 3}, {7}},
        };
        QTest::newRow("Superzahl 0") << "6 aus 49" << superzahl << " 6"
                                     << QStringList{"4", "8", "15", "16", "23", "42", "0"}
                                     << Rows{Row(2, {"4", "8", "15", "16", "23", "42", ""}, "6 + 0", "6 + 0"),
                                             Row(1, {"4", "8", "15", "16", "23", "42", "0"}, "6 + 1", "6 + 1")};
        QTest::newRow("Superzahl: an empty box meets no 0")
            << "6 aus 49" << superzahl << " 3" << QStringList{"4", "8", "15", "", "", "", ""}
            << Rows{Row(3, {"4", "8", "15", "", "", "", ""}, "3 + 0", "3 + 0"),
                    Row(2, {"4", "8", "15", "", "", "", ""}, "3 + 0", "3 + 0"),
                    Row(1, {"4", "8", "15", "", "", "", ""}, "3 + 0", "3 + 0")};
        QTest::newRow("Superzahl: 2 + 1")
            << "6 aus 49" << superzahl << " 2" << QStringList{"1", "2", "30", "31", "32", "33", "7"}
            << Rows{Row(3, {"", "", "", "1", "2", "", "7"}, "2 + 1", "2 + 1")};
    }
    void rows()
    {
        QFETCH(QString, game);
        QFETCH(QList<ShapedDraw>, draws);
        QFETCH(QString, minimum);
        QFETCH(QStringList, entries);
        QFETCH(Rows, rows);
        ProgramState state = GameDatabase(Game(game), draws);
        ScriptedServices services;
        const std::optional<CheckResult> result = CheckTicket(state, services, minimum, entries);
        QVERIFY(result);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(result->found, int(rows.size()));
        Rows shown;
        for (int r = 1; r <= result->found; ++r)
            shown << ResultRowTexts(state, result->found, r);
        QCOMPARE(shown, rows);
        QCOMPARE(state.MatchTable.columns(), Limits::ShapedColumns);
        QCOMPARE(result->tally.draws, int(draws.size()));
        QCOMPARE(SearchDraws(state, services, minimum, entries), result->found);
    }

    // Every draw is checked for the prizes, listed or not.
    void tally_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("withTiers");
        QTest::addColumn<QList<ShapedDraw>>("draws");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        QTest::newRow("Powerball's nine prizes")
            << "Powerball" << true << PowerballDraws << PowerballTicket << 3
            << " Prizes of Powerball: 5 + 1, 5 + 0, 4 + 1, 4 + 0, 3 + 1, 3 + 0, 2 + 1, 1 + 1, 0 + 1"
            << " Prizes in all 5 draws: 5 + 1 (1), 5 + 0 (0), 4 + 1 (0), 4 + 0 (1), 3 + 1 (1), 3 + 0 (0), 2 + 1 (0), "
               "1 + 1 (0), 0 + 1 (1)";
        QTest::newRow("UK Lotto") << "UK Lotto" << true
                                  << QList<ShapedDraw>{{{2, 9, 17, 28, 33, 41}, {44}},
                                                       {{2, 9, 17, 28, 40, 1}, {44}},
                                                       {{1, 2, 3, 4, 5, 6}, {7}}}
                                  << QStringList{"2", "9", "17", "40", "44", "45"} << 2
                                  << " Prizes of UK Lotto: 6, 5 + bonus, 5, 4, 3"
                                  << " Prizes in all 3 draws: 6 (0), 5 + bonus (0), 5 (0), 4 (1), 3 (1)";
        // Without the game's prizes, those the shape implies.
        QTest::newRow("EuroMillions shape, no prizes kept")
            << "EuroMillions" << false << QList<ShapedDraw>{{{1, 2, 3, 4, 5}, {1, 2}}, {{1, 2, 3, 10, 11}, {3, 4}}}
            << QStringList{"1", "2", "3", "", "", "1", "2"} << 2
            << " Prizes: 5 + 2, 5 + 1, 5 + 0, 4 + 2, 4 + 1, 4 + 0, 3 + 2, 3 + 1, 3 + 0"
            << " Prizes in all 2 draws: 5 + 2 (0), 5 + 1 (0), 5 + 0 (0), 4 + 2 (0), 4 + 1 (0), 4 + 0 (0), "
               "3 + 2 (1), 3 + 1 (0), 3 + 0 (1)";
    }
    void tally()
    {
        QFETCH(QString, game);
        QFETCH(bool, withTiers);
        QFETCH(QList<ShapedDraw>, draws);
        QFETCH(QStringList, entries);
        QFETCH(int, found);
        QFETCH(QString, before);
        QFETCH(QString, after);
        ProgramState state = GameDatabase(Game(game), draws, withTiers);
        ScriptedServices services;
        QCOMPARE(TiersLine(state), before);
        const std::optional<CheckResult> result = CheckTicket(state, services, QStringLiteral(" 3"), entries);
        QVERIFY(result);
        QCOMPARE(result->found, found);
        QCOMPARE(TallyLine(state, result->tally), after);
        QCOMPARE(state.GridRows, 20);
        QCOMPARE(services.busyOn, 1);
        QVERIFY(!services.busy);
    }

    // The boxes are checked in order, main then second pool, then each pool for repeats.
    void refusals_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString twice = QStringLiteral(" Correct: duplicate numbers.");
        QTest::newRow("70 of 69") << "Powerball" << QStringList{"1", "70", "", "", "", "3"}
                                  << " Correct: number 70 is higher than allowed in Draw."
                                  << "Entry Error";
        QTest::newRow("main 0") << "Powerball" << QStringList{"00", "", "", "", "", ""}
                                << " Correct: number 0 not allowed in Draw."
                                << "Entry Error";
        QTest::newRow("Powerball 27 of 26") << "Powerball" << QStringList{"1", "", "", "", "", "27"}
                                            << " Correct: number 27 is higher than allowed in the second pool."
                                            << "Entry Error";
        QTest::newRow("Powerball 0 of 1..26") << "Powerball" << QStringList{"1", "", "", "", "", "0"}
                                              << " Correct: number 0 not allowed in the second pool."
                                              << "Entry Error";
        QTest::newRow("main before second") << "Powerball" << QStringList{"75", "", "", "", "", "30"}
                                            << " Correct: number 75 is higher than allowed in Draw."
                                            << "Entry Error";
        QTest::newRow("Superzahl 10 of 0..9") << "6 aus 49" << QStringList{"1", "", "", "", "", "", "10"}
                                              << " Correct: number 10 is higher than allowed in the second pool."
                                              << "Entry Error";
        QTest::newRow("Lucky Stars repeated")
            << "EuroMillions" << QStringList{"1", "2", "", "", "", "5", "05"} << twice << "Help";
        QTest::newRow("main repeated") << "EuroMillions" << QStringList{"7", "", "7", "", "", "5", ""} << twice
                                       << "Help";
        QTest::newRow("range before repeats") << "EuroMillions" << QStringList{"7", "7", "", "", "", "13", ""}
                                              << " Correct: number 13 is higher than allowed in the second pool."
                                              << "Entry Error";
        QTest::newRow("UK Lotto 50 of 49") << "UK Lotto" << QStringList{"50", "", "", "", "", ""}
                                           << " Correct: number 50 is higher than allowed in Draw."
                                           << "Entry Error";
    }
    void refusals()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ProgramState state = GameDatabase(Game(game), PowerballDraws);
        state.MatchTable = CellTable(12, 2003);
        state.MatchTable(0, 1) = Cell::fromWhole(4);  // an earlier check's result
        const CellTable before = state.MatchTable;
        ScriptedServices services;
        QVERIFY(!CheckTicket(state, services, QStringLiteral(" 1"), entries));
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, text);
        QCOMPARE(services.messages[0].title, title);
        QCOMPARE(services.messages[0].style, 0);
        QCOMPARE(state.MatchTable, before);
        QCOMPARE(services.busyOn, 0);
    }

    // Numbers up to 90 are taken where the drum has them; a Superzahl of 0 is taken.
    void highNumbersAndZero()
    {
        ScriptedServices services;
        const LotteryEntry enalotto = CatalogueGame(QStringLiteral("SuperEnalotto"), 90);
        ProgramState state = GameDatabase(enalotto, {{{61, 75, 88, 89, 90, 1}, {70}}});
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 5"), {"90", "89", "88", "75", "61", "70"}), 1);
        QCOMPARE(ResultRowTexts(state, 1, 1),
                 Row(1, {"61", "75", "88", "89", "90", "", "70"}, "5 + bonus", "5 + bonus"));
        ProgramState lotto = GameDatabase(Lotto6aus49(), {{{1, 2, 3, 4, 5, 6}, {0}}});
        QCOMPARE(SearchDraws(lotto, services, QStringLiteral(" 1"), {"1", "", "", "", "", "", "00"}), 1);
        QCOMPARE(ResultRowTexts(lotto, 1, 1).mid(2),
                 (QStringList{"  1", "   ", "   ", "   ", "   ", "   ", "  0", "1 + 1", ""}));
        CapturePrinter printer;
        PrintMatches(lotto, 1, QStringLiteral(" 1"), {"1", "", "", "", "", "", "00"}, printer, services);
        QCOMPARE(printer.pages()[0][7], QString("    Enter numbers to check:   1                     +   0"));
        QCOMPARE(printer.pages()[0][14], QString("        1    1/3/2024      1                       0  1 + 1"));
        QVERIFY(services.messages.isEmpty());
    }

    // A classic database is searched as it always was: no tally, its twelve columns.
    void classicHasNoTally()
    {
        ProgramState state = CheckDatabase({{1, 2, 3, 4, 5, 6}});
        ScriptedServices services;
        const std::optional<CheckResult> result = CheckTicket(state, services, QStringLiteral(" 1"),
                                                              {"1", "", "", "", "", ""});
        QVERIFY(result);
        QCOMPARE(result->found, 1);
        QCOMPARE(result->tally.draws, 0);
        QVERIFY(result->tally.counts.isEmpty());
        QCOMPARE(state.MatchTable.columns(), Limits::DrawColumns);
        QCOMPARE(ResultRowTexts(state, 1, 1).size(), 8);
    }

    void printout()
    {
        ProgramState state = GameDatabase(Powerball(), PowerballDraws);
        ScriptedServices services;
        const std::optional<CheckResult> result = CheckTicket(state, services, QStringLiteral(" 3"), PowerballTicket);
        QVERIFY(result);
        CapturePrinter printer;
        PrintMatches(state, result->found, QStringLiteral(" 3"), PowerballTicket, printer, services, result->tally);
        const QString rule = QStringLiteral("    ") + QString(70, u'_');
        // Numbers four characters each from column 25, the Powerball after the main ones.
        const QStringList expected = {
            QString(),
            QString(),
            "    Matching Numbers in Powerball draws Draw",
            rule,
            QString(),
            "    Search each record for minimum matches of:  3",
            QString(),
            "    Enter numbers to check:   3  14  27  45  61 +   9",
            QString(),
            rule,
            QString(),
            "    Record     Date        1   2   3   4   5  +1  Matches  Prize",
            rule,
            QString(),
            "        5    1/17/2024  "
            "  14  27  45  61"
            "    "
            "    "
            "  4 + 0"
            "    4 + 0",
            "        2    1/6/2024   "
            "   3  14  27"
            "    "
            "    "
            "   9"
            "  3 + 1"
            "    3 + 1",
            "        1    1/3/2024   "
            "   3  14  27  45  61"
            "   9"
            "  5 + 1"
            "    5 + 1",
            QString(),
            rule,
            QString(),
            "    Prizes in all 5 draws:",
            "        5 + 1       1",
            "        5 + 0       0",
            "        4 + 1       0",
            "        4 + 0       1",
            "        3 + 1       1",
            "        3 + 0       0",
            "        2 + 1       0",
            "        1 + 1       0",
            "        0 + 1       1",
        };
        QCOMPARE(printer.pages().size(), 1);
        QCOMPARE(printer.pages()[0], expected);
        QVERIFY(printer.documentEnded());
    }

    // Where one line would pass 80 columns, a draw's matches and prize go on the line
    // below its numbers, from column 25, and so do their headings.
    void printoutBelow()
    {
        const LotteryEntry oz = CatalogueGame(QStringLiteral("Oz Lotto"), 47);
        ProgramState state = GameDatabase(oz, {{{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10}}});
        ScriptedServices services;
        const QStringList ticket = {"1", "2", "3", "8", "20", "21", "22"};
        const std::optional<CheckResult> result = CheckTicket(state, services, QStringLiteral(" 3"), ticket);
        QVERIFY(result);
        CapturePrinter printer;
        PrintMatches(state, 1, QStringLiteral(" 3"), ticket, printer, services, result->tally);
        const QStringList lines = printer.pages()[0];
        QCOMPARE(lines[7], QString("    Enter numbers to check:   1   2   3   8  20  21  22"));
        QCOMPARE(lines[11], QString("    Record     Date        1   2   3   4   5   6   7  B1  B2  B3"));
        QCOMPARE(lines[12], QString(24, u' ') + "  Matches      Prize");
        QCOMPARE(lines[15],
                 QString("        1    1/3/2024   "
                         "   1   2   3"
                         "                "
                         "   8"
                         "        "));
        QCOMPARE(lines[16], QString(24, u' ') + "  3 + bonus    3 + 1 or more bonus");
    }

    // No game of the catalogue prints past 80 columns.
    void printoutWidth_data()
    {
        QTest::addColumn<int>("game");
        const QList<LotteryEntry> games = LotteryCatalogue();
        for (int g = 0; g < games.size(); ++g) {
            const LotteryEntry& e = games[g];
            // A classic shape prints as it always did.
            if (IsClassicShape(e.shape))
                continue;
            QTest::addRow("%s %d of %d + %d", qPrintable(e.name), e.shape.mainCount, e.shape.mainHighest,
                          e.shape.secondCount)
                << g;
        }
    }
    void printoutWidth()
    {
        QFETCH(int, game);
        const LotteryEntry entry = LotteryCatalogue().at(game);
        const LotteryShape& shape = entry.shape;
        // The highest numbers of each pool, drawn and on the ticket: the first prize.
        ShapedDraw draw;
        QStringList ticket;
        for (int p = 0; p < shape.mainCount; ++p) {
            draw.main << shape.mainHighest - p;
            ticket << QString::number(shape.mainHighest - p);
        }
        for (int s = 0; s < shape.secondCount; ++s)
            draw.second << (shape.secondPool == SecondPool::SameDrum ? 1 + s : shape.secondHighest - s);
        ProgramState state = GameDatabase(entry, {draw});
        for (int s = 0; s < SecondEntryCount(state); ++s)
            ticket << QString::number(shape.secondHighest - s);
        ScriptedServices services;
        const std::optional<CheckResult> result = CheckTicket(state, services, QStringLiteral(" 1"), ticket);
        QVERIFY(result);
        QCOMPARE(result->found, 1);
        QCOMPARE(result->tally.counts.value(0), 1);
        CapturePrinter printer;
        PrintMatches(state, 1, QStringLiteral(" 1"), ticket, printer, services, result->tally);
        const QStringList lines = printer.pages()[0];
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 80, qPrintable(line));
        const QString matches = MatchesText(shape, shape.mainCount, SecondEntryCount(state));
        const QString prize = TierText(shape, entry.tiers.value(0));
        const qsizetype tally = lines.indexOf(QStringLiteral("    Prizes in all 1 draws:"));
        QCOMPARE(lines.size() - tally - 1, entry.tiers.size());
        QVERIFY(lines[tally + 1].startsWith(QStringLiteral("        ") + prize + u' '));
        QVERIFY(lines[tally + 1].endsWith(QStringLiteral(" 1")));
        const qsizetype heading = lines.indexOf(lines.filter(QStringLiteral("Record")).value(0));
        const QStringList outcome
            = lines.mid(heading + 1, tally - heading - 1).filter(QStringLiteral("  ") + matches + QStringLiteral("  "));
        QCOMPARE(outcome.size(), 1);
        QVERIFY2(outcome[0].endsWith(QStringLiteral("  ") + prize), qPrintable(outcome[0]));
    }
};

QTEST_GUILESS_MAIN(TestShapedCheck)
#include "test_shapedcheck.moc"
