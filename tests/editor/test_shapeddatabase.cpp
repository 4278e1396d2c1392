// SPDX-License-Identifier: GPL-3.0-or-later
// The Database screen's logic over databases of a game's shape: a second pool, numbers
// up to 90.
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "core/sortrank.h"
#include "editor/distribution.h"
#include "editor/drawedit.h"
#include "editor/setupboxes.h"
#include "lotteries/lotteries.h"

#include <QTest>

Q_DECLARE_METATYPE(LotteryShape)

namespace {

using Texts = QStringList;

const LotteryShape Powerball{5, 69, 1, 1, 26, SecondPool::OwnDrum};
const LotteryShape EuroMillions{5, 50, 2, 1, 12, SecondPool::OwnDrum};
const LotteryShape Bonus649{6, 49, 1, 1, 49, SecondPool::SameDrum};
const LotteryShape SuperEnalotto{6, 90, 1, 1, 90, SecondPool::SameDrum};
const LotteryShape FromZero{6, 49, 1, 0, 9, SecondPool::OwnDrum};

const QString EntryError = QStringLiteral("Entry Error");

// Draws a week apart from 7 January 2026.
ProgramState Shaped(const LotteryShape& shape, int records = 0)
{
    DrawBuilder builder(shape.mainCount, shape.mainHighest);
    builder.lottery(shape, {}, QStringLiteral("Game"));
    for (int r = 1; r <= records; ++r) {
        QList<int> main;
        for (int i = 0; i < shape.mainCount; ++i)
            main.append((r + 7 * i) % shape.mainHighest + 1);
        QList<int> second;
        for (int i = 0; i < shape.secondCount; ++i)
            second.append(shape.secondPool == SecondPool::SameDrum ? (main.last() % shape.mainHighest) + 1 + i
                                                                   : shape.secondLowest + (r + i) % 3);
        builder.draw(QDate(2026, 1, 7).addDays(7LL * (r - 1)), main, second);
    }
    return builder;
}

void CompareMessage(const ScriptedServices& services, const QString& text, const QString& title)
{
    if (text.isEmpty()) {
        QCOMPARE(services.messages.size(), 0);
        return;
    }
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].text, text);
    QCOMPARE(services.messages[0].title, title);
    QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
}

}  // namespace

class TestShapedDatabase : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A new draw: the main numbers up to the shape's highest, then the second pool's range.
    void newDraws_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<Texts>("main");
        QTest::addColumn<Texts>("second");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const Texts five{"5", "12", "33", "41", "69"};
        const Texts six{"3", "9", "17", "25", "38", "44"};
        QTest::newRow("powerball") << Powerball << five << Texts{"26"} << ""
                                   << "";
        QTest::newRow("69 of 69, 70 is not") << Powerball << Texts{"5", "12", "33", "41", "70"} << Texts{"1"}
                                             << " Correct: number 70 is higher than allowed in Draw." << EntryError;
        QTest::newRow("27 of 26") << Powerball << five << Texts{"27"}
                                  << " Correct: 2nd number 27 not allowed in Draw. Must be from 1 to 26" << EntryError;
        QTest::newRow("0 of a pool from 1")
            << Powerball << five << Texts{"0"} << " Correct: 2nd number 0 not allowed in Draw. Must be from 1 to 26"
            << EntryError;
        QTest::newRow("0 of a pool from 0") << FromZero << six << Texts{"0"} << ""
                                            << "";
        QTest::newRow("10 of 0 to 9") << FromZero << six << Texts{"10"}
                                      << " Correct: 2nd number 10 not allowed in Draw. Must be from 0 to 9"
                                      << EntryError;
        QTest::newRow("second box empty") << EuroMillions << Texts{"1", "2", "3", "4", "50"} << Texts{"3", ""}
                                          << " Correct: missing number." << EntryError;
        QTest::newRow("main numbers speak first")
            << EuroMillions << Texts{"1", "2", "3", "4", "51"} << Texts{"13", ""}
            << " Correct: number 51 is higher than allowed in Draw." << EntryError;
        QTest::newRow("bonus 50 of 49") << Bonus649 << six << Texts{"50"}
                                        << " Correct: Bonus number 50 not allowed in Draw. Must be from 1 to 49"
                                        << EntryError;
        QTest::newRow("90 of 90") << SuperEnalotto << Texts{"90", "1", "45", "60", "61", "89"} << Texts{"88"} << ""
                                  << "";
    }
    void newDraws()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(Texts, main);
        QFETCH(Texts, second);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ProgramState state = Shaped(shape, 3);
        ScriptedServices services;
        const EntryRow row{QStringLiteral("2/11/2026"), main, second};
        const DrawCheck check = CheckNewDraw(state, row, services);
        CompareMessage(services, text, title);
        QCOMPARE(check, text.isEmpty() ? DrawCheck::Store : DrawCheck::Refused);
        if (!text.isEmpty())
            return;
        AppendDraw(state, row);
        QCOMPARE(state.RecordCount, 4);
        QCOMPARE(state.DrawTable.columns(), Limits::ShapedColumns);
        for (int i = 0; i < second.size(); ++i)
            QCOMPARE(SecondNumberOf(state, 4, i), second[i].toInt());
        QCOMPARE(CellNumber(state.DrawTable(2 + shape.mainCount - 1, 4)), main.last().toDouble());
    }

    // Add Record's first checks: a bonus from the main drum is no main number of its draw;
    // a second drum may give the same number as the first.
    void duplicates_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<Texts>("main");
        QTest::addColumn<Texts>("second");
        QTest::addColumn<bool>("passes");
        const Texts six{"3", "9", "17", "25", "38", "44"};
        QTest::newRow("bonus is a main number") << Bonus649 << six << Texts{"17"} << false;
        QTest::newRow("bonus 017 is 17") << Bonus649 << six << Texts{"017"} << false;
        QTest::newRow("another bonus") << Bonus649 << six << Texts{"18"} << true;
        QTest::newRow("powerball as a main number")
            << Powerball << Texts{"5", "12", "26", "41", "60"} << Texts{"26"} << true;
        QTest::newRow("two stars alike") << EuroMillions << Texts{"5", "12", "26", "41", "50"} << Texts{"7", "07"}
                                         << false;
        QTest::newRow("two stars") << EuroMillions << Texts{"5", "12", "26", "41", "50"} << Texts{"7", "5"} << true;
        QTest::newRow("main numbers alike") << Powerball << Texts{"5", "5", "26", "41", "60"} << Texts{"1"} << false;
    }
    void duplicates()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(Texts, main);
        QFETCH(Texts, second);
        QFETCH(bool, passes);
        const ProgramState state = Shaped(shape);
        ScriptedServices services;
        QCOMPARE(PassesEntryChecks(state, {QStringLiteral("2/11/2026"), main, second}, services), passes);
        CompareMessage(services, passes ? QString() : QStringLiteral(" Correct: duplicate numbers."),
                       QStringLiteral("Help"));
    }

    // Correcting a draw's second number, storing it unchanged, inserting one: the second
    // pool goes with its draw through the sort.
    void editsCarryTheSecondPool()
    {
        ProgramState state = Shaped(EuroMillions, 10);
        ScriptedServices services;
        const Texts main{"1", "2", "3", "4", "5"};
        state.DrawTable(2, 3) = Cell::fromWhole(1);
        for (int c = 3; c < 7; ++c)
            state.DrawTable(c, 3) = Cell::fromWhole(c - 1);
        state.DrawTable(12, 3) = Cell::fromWhole(4);
        state.DrawTable(13, 3) = Cell::fromWhole(9);
        state.RecEditMode = 1;
        state.RecNoInput = 3;
        QCOMPARE(StoreEditedDraw(state, {QStringLiteral("1/21/2026"), main, Texts{"4", "9"}}, services),
                 EditStep::Finish);
        QCOMPARE(state.DbChanged, 0);
        QCOMPARE(StoreEditedDraw(state, {QStringLiteral("1/21/2026"), main, Texts{"4", "13"}}, services),
                 EditStep::Mend);
        CompareMessage(services, QStringLiteral(" Correct: 2nd number 13 not allowed in Draw. Must be from 1 to 12"),
                       EntryError);
        services.messages.clear();
        QCOMPARE(StoreEditedDraw(state, {QStringLiteral("1/21/2026"), main, Texts{"4", ""}}, services), EditStep::Mend);
        CompareMessage(services, QStringLiteral(" Missing number"), EntryError);
        QCOMPARE(StoreEditedDraw(state, {QStringLiteral("1/21/2026"), main, Texts{"4", "12"}}, services),
                 EditStep::Finish);
        QCOMPARE(state.DbChanged, 1);
        QCOMPARE(SecondNumberOf(state, 3, 1), 12);
        FinishEdit(state, services);

        // An insertion between the first and second draws.
        state.RecEditMode = 2;
        state.RecNoInput = 1;
        QCOMPARE(StoreEditedDraw(state,
                                 {QStringLiteral("1/10/2026"), Texts{"10", "20", "30", "40", "50"}, Texts{"11", "6"}},
                                 services),
                 EditStep::Finish);
        FinishEdit(state, services);
        QCOMPARE(state.RecordCount, 11);
        QCOMPARE(CellDate(state.DrawTable(1, 2)), QDate(2026, 1, 10));
        QCOMPARE(SecondNumberOf(state, 2, 0), 11);
        QCOMPARE(SecondNumberOf(state, 2, 1), 6);
        QCOMPARE(SecondNumberOf(state, 4, 1), 12);

        // Delete All keeps the shape and the columns it needs.
        EraseDatabase(state);
        QCOMPARE(state.DrawTable.columns(), Limits::ShapedColumns);
        QCOMPARE(DrawShape(state), EuroMillions);
    }

    // Numbers up to 90 counted and paged; the bonus pool apart, with its own summary.
    void countsUpTo90()
    {
        ProgramState state = DrawBuilder(6, 90)
                                 .lottery(SuperEnalotto, {}, QStringLiteral("SuperEnalotto"))
                                 .draw(QDate(2026, 1, 3), {90, 61, 2, 3, 4, 5}, {89})
                                 .draw(QDate(2026, 1, 6), {90, 61, 75, 3, 4, 6}, {89})
                                 .draw(QDate(2026, 1, 8), {90, 80, 75, 7, 8, 9}, {1});
        CountNumbers(state);
        QCOMPARE(state.NumberCounts[1][90], 3);
        QCOMPARE(state.NumberCounts[1][61], 2);
        QCOMPARE(state.SecondCounts[1][89], 2);
        QCOMPARE(state.SecondCounts[1][1], 1);
        QCOMPARE(RankAndSummarize(state).value_or(QString()),
                 QStringLiteral("Distribution of numbers in database.  Top  6 =   90   3   4   61   75   2  "));
        QCOMPARE(SecondSummaryLine(state).value_or(QString()),
                 QStringLiteral("Distribution of Bonus numbers in database.  Top  1 =   89  "));

        const QList<DistributionPage> pages = DistributionPages(state);
        QCOMPARE(pages, (QList<DistributionPage>{{false, 1, 90}, {false, 61, 90}, {true, 1, 90}, {true, 61, 90}}));
        QCOMPARE(PageHeading(pages[1], 29), QStringLiteral(" 90"));
        QCOMPARE(PageHeading(pages[1], 30), QString());
        QCOMPARE(PageCountText(state, pages[1], 29), std::optional<QString>(QStringLiteral("3")));
        QCOMPARE(PageCountText(state, pages[1], 0), std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(PageCountText(state, pages[1], 1), std::nullopt);
        QCOMPARE(PageCountText(state, pages[3], 28), std::optional<QString>(QStringLiteral("2")));
        QCOMPARE(PageCountText(state, pages[2], 0), std::optional<QString>(QStringLiteral("1")));
        // The main 90 is no bonus count.
        QCOMPARE(PageCountText(state, pages[3], 29), std::nullopt);
    }

    void pages_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<DistributionPage>>("pages");
        QTest::addColumn<QString>("title");
        QTest::newRow("classic 6 of 49") << LotteryShape{6, 49, 0, 1, 0, SecondPool::OwnDrum}
                                         << QList<DistributionPage>{{false, 1, 49}} << "";
        QTest::newRow("powerball") << Powerball
                                   << QList<DistributionPage>{{false, 1, 69}, {false, 61, 69}, {true, 1, 26}}
                                   << "Distribution of 2nd numbers in the database";
        QTest::newRow("euromillions") << EuroMillions << QList<DistributionPage>{{false, 1, 50}, {true, 1, 12}}
                                      << "Distribution of 2nd numbers in the database";
        QTest::newRow("from 0") << FromZero << QList<DistributionPage>{{false, 1, 49}, {true, 0, 9}}
                                << "Distribution of 2nd numbers in the database";
        QTest::newRow("bonus") << Bonus649 << QList<DistributionPage>{{false, 1, 49}, {true, 1, 49}}
                               << "Distribution of Bonus numbers in the database";
        QTest::newRow("75, no second pool") << LotteryShape{5, 75, 0, 1, 0, SecondPool::OwnDrum}
                                            << QList<DistributionPage>{{false, 1, 75}, {false, 61, 75}} << "";
    }
    void pages()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<DistributionPage>, pages);
        QFETCH(QString, title);
        ProgramState state = DrawBuilder(shape.mainCount, shape.mainHighest).lottery(shape);
        QCOMPARE(DistributionPages(state), pages);
        if (!title.isEmpty())
            QCOMPARE(SecondDistributionTitle(state), title);
        // Before any draw there is no second summary.
        QCOMPARE(SecondSummaryLine(state), std::nullopt);
    }

    void secondSummaryOfTwo()
    {
        ProgramState state = DrawBuilder(5, 50)
                                 .lottery(EuroMillions)
                                 .draw(QDate(2026, 1, 2), {1, 2, 3, 4, 5}, {12, 3})
                                 .draw(QDate(2026, 1, 9), {1, 2, 3, 4, 5}, {12, 7})
                                 .draw(QDate(2026, 1, 16), {1, 2, 3, 4, 5}, {7, 12});
        CountNumbers(state);
        QCOMPARE(SecondSummaryLine(state).value_or(QString()),
                 QStringLiteral("Distribution of 2nd numbers in database.  Top  2 =   12   7  "));
        QCOMPARE(SecondColumnHeading(state, 0), QStringLiteral("2nd 1"));
        QCOMPARE(SecondColumnHeading(state, 1), QStringLiteral("2nd 2"));
    }

    // A game chosen for the empty database, and back to a classic shape by the setup boxes.
    void choosingAGame()
    {
        ProgramState state = DrawBuilder(6, 49);
        const QList<LotteryEntry> catalogue = LotteryCatalogue();
        const auto powerball = std::find_if(catalogue.begin(), catalogue.end(), [](const LotteryEntry& e) {
            return e.name == QStringLiteral("Powerball") && e.shape == Powerball;
        });
        QVERIFY(powerball != catalogue.end());
        ApplyLotteryEntry(state, *powerball);
        QCOMPARE(DrawShape(state), Powerball);
        QCOMPARE(state.PrizeTiers, powerball->tiers);
        QCOMPARE(state.LotteryName, QStringLiteral("Powerball"));
        QCOMPARE(state.DrawTable.columns(), Limits::ShapedColumns);
        QCOMPARE(SetupFrameTitle(state), QStringLiteral(" Database setup: Powerball "));
        const LotteryEntry current = CurrentLotteryEntry(state);
        QCOMPARE(current.name, QStringLiteral("Powerball"));
        QCOMPARE(current.shape, Powerball);
        QVERIFY(!current.free);

        // The free entry gives its shape alone.
        LotteryEntry other = catalogue.last();
        QVERIFY(other.free);
        other.shape = Bonus649;
        ApplyLotteryEntry(state, other);
        QCOMPARE(DrawShape(state), Bonus649);
        QVERIFY(state.PrizeTiers.isEmpty());
        QVERIFY(state.LotteryName.isEmpty());
        QCOMPARE(SetupFrameTitle(state), QStringLiteral(" Database setup "));
        QVERIFY(CurrentLotteryEntry(state).free);
        QCOMPARE(CurrentLotteryEntry(state).name, QStringLiteral("Other"));

        // Typing a pick count goes back to a classic shape of at most 60 numbers.
        ApplyLotteryEntry(state, *powerball);
        ScriptedServices services;
        const SetupBoxLeft left = LeavePicksBox(state, services, QStringLiteral("06"));
        QVERIFY(left.taken);
        QCOMPARE(services.messages.size(), 0);
        QVERIFY(!IsShapedDatabase(state));
        QCOMPARE(state.SecondCount, 0);
        QCOMPARE(state.HighestNumber, 60);
        QCOMPARE(state.DrawTable.columns(), Limits::DrawColumns);
        QVERIFY(state.LotteryName.isEmpty());
        QVERIFY(state.PrizeTiers.isEmpty());
        // The classic limits stand.
        ApplyLotteryEntry(state, *powerball);
        QVERIFY(!LeaveHighestBox(state, services, QStringLiteral("69")).taken);
        QCOMPARE(services.messages.last().text, QStringLiteral(" Must be from 1 to 60"));
        QCOMPARE(DrawShape(state), Powerball);
    }
};

QTEST_MAIN(TestShapedDatabase)
#include "test_shapeddatabase.moc"
