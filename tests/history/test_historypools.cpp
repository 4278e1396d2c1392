// SPDX-License-Identifier: GPL-3.0-or-later
// Histories with more than the classic draw: a second pool in columns of its own or at
// the end of one field, numbers above 60, the update of a shaped database and the export
// that reads back as the same shape. Every draw is made up.

#include "core/cell.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "drawbuilder.h"
#include "history/history.h"
#include "lotteries/lotteries.h"
#include "scriptedservices.h"

#include <QTest>

Q_DECLARE_METATYPE(LotteryShape)

namespace {

struct Draw {
    QDate date;
    QList<int> main;
    QList<int> second;
    bool operator==(const Draw&) const = default;
};

QList<Draw> DrawsOf(const ProgramState& state)
{
    QList<Draw> draws;
    for (int row = 1; row <= state.RecordCount; ++row) {
        Draw draw{CellDate(state.DrawTable(1, row)).value_or(QDate()), {}, {}};
        for (int column = 2; column < state.NumColumns; ++column)
            draw.main.append(int(CellNumber(state.DrawTable(column, row))));
        for (int i = 0; i < state.SecondCount; ++i)
            draw.second.append(SecondNumberOf(state, row, i));
        draws.append(draw);
    }
    return draws;
}

HistoryOutcome Import(const QByteArray& file, const QString& name, ProgramState& state, ScriptedServices& services)
{
    const HistoryText text = DecodeHistory(file);
    const HistoryLayout layout = DetectHistoryLayout(text, name);
    return ImportHistory(ReadHistory(text, layout), layout, name, state, services);
}

HistoryOutcome Add(const QByteArray& file, ProgramState& state, ScriptedServices& services)
{
    const HistoryText text = DecodeHistory(file);
    return AddHistory(text, DetectHistoryLayout(text, QStringLiteral("draws.csv")), state, services);
}

const LotteryShape Powerball = TwoDrumShape(5, 69, 1, 1, 26);

// A Powerball database of two draws.
ProgramState PowerballDatabase()
{
    return DrawBuilder(5, 69)
        .lottery(Powerball, {}, QStringLiteral("Powerball"))
        .draw(QDate(2024, 12, 14), {3, 18, 27, 44, 69}, {7})
        .draw(QDate(2024, 12, 16), {1, 9, 33, 52, 61}, {26});
}

// Made-up draws of a shape, the ranges' tops all reached, for the export's way back.
ProgramState Filled(const LotteryShape& shape, const QString& name)
{
    DrawBuilder builder(shape.mainCount, shape.mainHighest);
    builder.lottery(shape, {}, name);
    quint32 seed = 12345;
    auto next = [&seed](int count) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(count));
    };
    QDate date(2024, 10, 1);
    for (int k = 0; k < 16; ++k, date = date.addDays(4)) {
        QList<int> main;
        if (k == 3)
            main.append(shape.mainHighest);
        while (main.size() < shape.mainCount) {
            const int n = 1 + next(shape.mainHighest);
            if (!main.contains(n))
                main.append(n);
        }
        QList<int> second;
        const bool same = shape.secondPool == SecondPool::SameDrum;
        const int low = same ? 1 : shape.secondLowest;
        const int high = same ? shape.mainHighest : shape.secondHighest;
        if (k == 5 && !main.contains(high))
            second.append(high);
        while (second.size() < shape.secondCount) {
            const int n = low + next(high - low + 1);
            if (!second.contains(n) && !(same && main.contains(n)))
                second.append(n);
        }
        builder.draw(date, main, second);
    }
    return builder;
}

}  // namespace

class TestHistoryPools : public QObject {
    Q_OBJECT

private slots:
    // Above 60 a history comes in when its shape goes beyond the classic one; above 90
    // nothing does.
    void numbersAboveSixty_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QString>("lottery");
        QTest::newRow("a Powerball column")
            << QByteArray("Date,N1,N2,N3,N4,N5,Powerball\n14/12/2024,3,18,27,44,65,7\n16/12/2024,1,9,33,52,61,25\n"
                          "18/12/2024,2,8,30,41,50,13\n")
            << true << "Imported 3 draws." << Powerball << "Powerball";
        QTest::newRow("six numbers to 65, a game's range")
            << QByteArray("Date,N1,N2,N3,N4,N5,N6\n14/12/2024,3,18,27,44,65,7\n16/12/2024,1,9,33,52,61,25\n") << true
            << "Imported 2 draws." << SingleDrumShape(6, 65) << QString();
        QTest::newRow("a second drum past 90 stays out")
            << QByteArray("Date,N1,N2,N3,N4,N5,Bonus\n14/12/2024,3,18,27,44,50,93\n16/12/2024,1,9,33,42,49,25\n"
                          "18/12/2024,2,8,30,41,47,61\n")
            << true << "Imported 3 draws." << SingleDrumShape(5, 50) << QString();
        QTest::newRow("above 90 with a second pool")
            << QByteArray("Date,N1,N2,N3,N4,N5,Powerball\n14/12/2024,3,18,27,44,65,7\n16/12/2024,1,9,33,52,95,25\n")
            << false << "Line 3 holds the number 95; the program holds numbers 1 to 90. Nothing was changed."
            << LotteryShape{} << QString();
    }
    void numbersAboveSixty()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, done);
        ProgramState state = DrawBuilder(6, 49).draw(QDate(2020, 1, 1), {1, 2, 3, 4, 5, 6});
        const QList<Draw> before = DrawsOf(state);
        ScriptedServices services;
        services.answers.enqueue(MsgAnswer::No);  // no need to save first
        const HistoryOutcome outcome = Import(file, QStringLiteral("draws.csv"), state, services);
        QCOMPARE(outcome.done, done);
        QTEST(outcome.summary, "summary");
        if (!done) {
            QCOMPARE(DrawsOf(state), before);
            return;
        }
        QTEST(DrawShape(state), "shape");
        QTEST(state.LotteryName, "lottery");
        // Saved in the shaped form, above 60 without a second pool too.
        QByteArray saved;
        QVERIFY(WriteDrawFile(state, saved));
    }

    // One field holding the whole draw is split by the game a name gives: the last
    // numbers are its second pool. Unnamed, it is read whole, and choosing the game splits it.
    void aCombinedFieldSplitsByTheGame()
    {
        const QByteArray file("Draw Date,Winning Numbers,Multiplier\n12/21/2024,07 13 19 30 45 18,4\n"
                              "12/18/2024,07 38 41 59 64 16,3\n12/16/2024,11 19 25 45 60 05,2\n");
        const HistoryText text = DecodeHistory(file);
        const HistoryLayout named = DetectHistoryLayout(text, QStringLiteral("Powerball winning numbers.csv"));
        QCOMPARE(named.picks, 5);
        QCOMPARE(named.second.inField, 1);
        const HistoryReading reading = ReadHistory(text, named);
        QCOMPARE(reading.draws.first().numbers, QList<int>({7, 13, 19, 30, 45}));
        QCOMPARE(reading.draws.first().second, QList<int>({18}));

        HistoryLayout unnamed = DetectHistoryLayout(text, QStringLiteral("draws.csv"));
        QCOMPARE(unnamed.picks, 6);
        QCOMPARE(unnamed.second.count(), 0);
        const QList<LotteryEntry> catalogue = LotteryCatalogue();
        const auto powerball = std::find_if(catalogue.begin(), catalogue.end(), [](const LotteryEntry& entry) {
            return entry.name == u"Powerball" && entry.shape == Powerball;
        });
        QVERIFY(powerball != catalogue.end());
        TakeLottery(unnamed, *powerball);
        const HistoryReading chosen = ReadHistory(text, unnamed);
        QCOMPARE(chosen.draws.size(), 3);
        QCOMPARE(chosen.draws.last().second, QList<int>({5}));
        ProgramState state;
        SizeTables(state);
        ScriptedServices services;
        QVERIFY(ImportHistory(chosen, unnamed, QStringLiteral("draws.csv"), state, services).done);
        QCOMPARE(DrawShape(state), Powerball);
        QCOMPARE(state.LotteryName, QStringLiteral("Powerball"));
        QCOMPARE(state.PrizeTiers, powerball->tiers);
    }

    // A shaped database takes the second pool with the draws: identical only when it
    // agrees too, corrected when it differs.
    void anUpdateMergesTheSecondPool()
    {
        ProgramState state = PowerballDatabase();
        ScriptedServices services;
        services.answers.enqueue(MsgAnswer::Yes);  // take the correction
        const HistoryOutcome outcome = Add(QByteArray("Date,N1,N2,N3,N4,N5,Powerball\n"
                                                      "14/12/2024,3,18,27,44,69,7\n"
                                                      "16/12/2024,1,9,33,52,61,21\n"
                                                      "18/12/2024,2,8,30,41,50,13\n"),
                                           state, services);
        QVERIFY2(outcome.done, qPrintable(outcome.summary));
        QCOMPARE(outcome.summary,
                 QStringLiteral("Added 1 draw; 1 draw already in the database skipped; 1 draw corrected."));
        QCOMPARE(services.messages.first().text.split(QStringLiteral("\r\n")).at(1),
                 QStringLiteral("%1: the database has 1 9 33 52 61 + 26, the file 1 9 33 52 61 + 21")
                     .arg(ShortDateText(QDate(2024, 12, 16))));
        QCOMPARE(DrawsOf(state),
                 (QList<Draw>{{QDate(2024, 12, 14), {3, 18, 27, 44, 69}, {7}},
                              {QDate(2024, 12, 16), {1, 9, 33, 52, 61}, {21}},
                              {QDate(2024, 12, 18), {2, 8, 30, 41, 50}, {13}}}));
        QCOMPARE(DrawShape(state), Powerball);
    }

    // A history of another shape leaves the shaped database as it was.
    void anUpdateRefusesAnotherShape_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("summary");
        QTest::newRow("no second pool")
            << QByteArray("Date,N1,N2,N3,N4,N5\n18/12/2024,2,8,30,41,50\n21/12/2024,3,9,31,42,51\n")
            << "These draws have 5 numbers from 1 to 51, the database in memory 5 numbers from 1 to 69 and 1 from "
               "1 to 26. Nothing was added.";
        QTest::newRow("two stars")
            << QByteArray("Date,N1,N2,N3,N4,N5,Star 1,Star 2\n17/12/2024,2,8,30,41,50,3,9\n"
                          "20/12/2024,3,9,31,42,49,1,12\n")
            << "These draws have 5 numbers from 1 to 50 and 2 from 1 to 12, the database in memory 5 numbers from 1 "
               "to 69 and 1 from 1 to 26. Nothing was added.";
        QTest::newRow("another game of the same counts")
            << QByteArray("Date,N1,N2,N3,N4,N5,Thunderball\n18/12/2024,2,8,30,39,17,13\n"
                          "20/12/2024,3,9,31,38,21,14\n21/12/2024,1,5,12,36,22,4\n")
            << "These draws are of Thunderball, the database in memory of Powerball (5 numbers from 1 to 69 and 1 "
               "from 1 to 26). Nothing was added.";
        QTest::newRow("a Powerball past the drum")
            << QByteArray("Date,N1,N2,N3,N4,N5,Powerball\n18/12/2024,2,8,30,41,50,13\n21/12/2024,3,9,31,42,51,30\n")
            << "Line 3 holds the second-pool number 30; the database in memory has 5 numbers from 1 to 69 and 1 "
               "from 1 to 26. Nothing was added.";
    }
    void anUpdateRefusesAnotherShape()
    {
        QFETCH(QByteArray, file);
        ProgramState state = PowerballDatabase();
        const QList<Draw> before = DrawsOf(state);
        ScriptedServices services;
        const HistoryOutcome outcome = Add(file, state, services);
        QVERIFY(!outcome.done);
        QTEST(outcome.summary, "summary");
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(DrawsOf(state), before);
        QCOMPARE(state.DbChanged, 0);
    }

    // The export's N headings are number columns, also where one number a draw steps by
    // one from line to line as a counter would.
    void anExportOfOneNumberReadsBack()
    {
        DrawBuilder builder(1, 9);
        QDate date(2024, 11, 29);
        for (const int number : {3, 2, 3, 4, 5, 6}) {
            builder.draw(date, {number});
            date = date.addDays(3);
        }
        const ProgramState exported = builder;
        ProgramState state;
        SizeTables(state);
        ScriptedServices services;
        const HistoryOutcome outcome = Import(WriteHistoryCsv(exported), QStringLiteral("x.csv"), state, services);
        QVERIFY2(outcome.done, qPrintable(outcome.summary));
        QCOMPARE(DrawsOf(state), DrawsOf(exported));
    }

    void theExportWritesTheSecondPool()
    {
        QCOMPARE(WriteHistoryCsv(PowerballDatabase()),
                 QByteArray("Draw,Date,N1,N2,N3,N4,N5,B1\r\n1,2024-12-14,3,18,27,44,69,7\r\n"
                            "2,2024-12-16,1,9,33,52,61,26\r\n"));
    }

    // What the export writes imports back as the same shape and the same draws.
    void theExportReadsBackAsTheSameShape_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QString>("name");
        QTest::newRow("Powerball") << Powerball << "Powerball";
        QTest::newRow("EuroMillions") << TwoDrumShape(5, 50, 2, 1, 12) << "EuroMillions";
        QTest::newRow("UK Lotto, a bonus ball") << BonusShape(6, 59, 1) << "UK Lotto";
        QTest::newRow("Oz Lotto, three supplementaries") << BonusShape(7, 47, 3) << "Oz Lotto";
    }
    void theExportReadsBackAsTheSameShape()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QString, name);
        const ProgramState exported = Filled(shape, name);
        ProgramState state;
        SizeTables(state);
        ScriptedServices services;
        // Named by the game, as a user saves it.
        const HistoryOutcome outcome = Import(WriteHistoryCsv(exported), name + QStringLiteral(".csv"), state,
                                              services);
        QVERIFY2(outcome.done, qPrintable(outcome.summary));
        QCOMPARE(DrawShape(state), shape);
        QCOMPARE(state.LotteryName, name);
        QCOMPARE(DrawsOf(state), DrawsOf(exported));
    }
};

QTEST_GUILESS_MAIN(TestHistoryPools)
#include "test_historypools.moc"
