// SPDX-License-Identifier: GPL-3.0-or-later
// Picks for lotteries beyond the classic shape: a second pool of their own drum or a
// bonus from the same drum, main numbers up to 90, and their printout.
#include "pickfixtures.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "picker/picknumbers.h"
#include "picker/pickprintout.h"
#include "platform/textprinter.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(LotteryShape)

namespace {

ProgramState Shaped(const LotteryShape& shape, int records = 0)
{
    ProgramState state = DrawBuilder(shape.mainCount, shape.mainHighest).lottery(shape);
    state.RecordCount = records;
    return state;
}

void Ask(ProgramState& state, int source, int highest, int picks, int sets)
{
    state.PickSource = source;
    state.PickHighNum = highest;
    state.PickCount = picks + 1;
    state.EntryCount = sets;
}

QList<int> Positions(const ProgramState& state, int s, int from, int to)
{
    QList<int> numbers;
    for (int p = from; p <= to; ++p)
        numbers.append(state.PickSets[size_t(p)][size_t(s)]);
    return numbers;
}

const LotteryShape Powerball{5, 69, 1, 1, 26, SecondPool::OwnDrum};
const LotteryShape EuroMillions{5, 50, 2, 1, 12, SecondPool::OwnDrum};
const LotteryShape SuperEnalotto{6, 90, 1, 1, 90, SecondPool::SameDrum};
const LotteryShape Superzahl{6, 49, 1, 0, 9, SecondPool::OwnDrum};

}  // namespace

class TestShapedPicks : public QObject {
    Q_OBJECT

private slots:
    // Many seeded calculations of ten sets: main numbers of 1..H distinct and sorted, the
    // second pool's of L..H2 distinct and sorted, a bonus never one of its set's main
    // numbers, and every number of both pools turns up.
    void everySetFitsTheShape_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::newRow("Powerball 5 of 69 + 1 of 26") << Powerball;
        QTest::newRow("EuroMillions 5 of 50 + 2 of 12") << EuroMillions;
        QTest::newRow("SuperEnalotto 6 of 90 + bonus") << SuperEnalotto;
        QTest::newRow("Superzahl 6 of 49 + 1 of 0..9") << Superzahl;
    }
    void everySetFitsTheShape()
    {
        QFETCH(LotteryShape, shape);
        ScriptedServices services(11);
        QSet<int> mainSeen, secondSeen;
        for (int run = 0; run < 60; ++run) {
            ProgramState state = Shaped(shape);
            Ask(state, PickSources::FullRange, shape.mainHighest, shape.mainCount, 10);
            PickFromTexts texts;
            QVERIFY(PickNumbers(state, services, texts));
            QCOMPARE(texts.PickFromList, QStringLiteral("  1 to  %1  ").arg(shape.mainHighest));
            for (int s = 1; s <= 10; ++s) {
                const QList<int> main = Positions(state, s, 1, shape.mainCount);
                const QList<int> second = Positions(state, s, shape.mainCount + 1, shape.mainCount + shape.secondCount);
                QVERIFY(std::is_sorted(main.begin(), main.end()));
                QVERIFY(std::adjacent_find(main.begin(), main.end()) == main.end());
                QVERIFY(std::is_sorted(second.begin(), second.end()));
                QVERIFY(std::adjacent_find(second.begin(), second.end()) == second.end());
                for (const int n : main) {
                    QVERIFY(n >= 1 && n <= shape.mainHighest);
                    mainSeen.insert(n);
                }
                for (const int n : second) {
                    QVERIFY2(n >= shape.secondLowest && n <= shape.secondHighest, qPrintable(QString::number(n)));
                    if (shape.secondPool == SecondPool::SameDrum)
                        QVERIFY(!main.contains(n));
                    secondSeen.insert(n);
                }
            }
            // Nothing past the second pool's places.
            for (size_t p = size_t(shape.mainCount) + size_t(shape.secondCount) + 1; p < state.PickSets.size(); ++p)
                QCOMPARE(state.PickSets[p][1], 0);
        }
        QCOMPARE(int(mainSeen.size()), shape.mainHighest);
        QCOMPARE(int(secondSeen.size()), shape.secondHighest - shape.secondLowest + 1);
    }

    // Played-back random values make the picks exact: place k of what the drum still holds.
    void playedBackPicks_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("main");
        QTest::addColumn<QList<int>>("second");
        QTest::newRow("Powerball: the 26th of its own drum")
            << Powerball << QList<double>{PlaceOf(69, 69), PlaceOf(1, 69),  PlaceOf(3, 69),
                                          PlaceOf(2, 69),  PlaceOf(40, 69), PlaceOf(26, 26)}
            << QList<int>{1, 2, 3, 40, 69} << QList<int>{26};
        QTest::newRow("EuroMillions: the second star from the eleven left")
            << EuroMillions << QList<double>{PlaceOf(5, 50), PlaceOf(4, 50),  PlaceOf(3, 50), PlaceOf(2, 50),
                                             PlaceOf(1, 50), PlaceOf(12, 12), PlaceOf(1, 11)}
            << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 12};
        QTest::newRow("SuperEnalotto: the bonus skips the main numbers")
            << SuperEnalotto << QList<double>{PlaceOf(1, 90), PlaceOf(2, 90),  PlaceOf(3, 90), PlaceOf(4, 90),
                                              PlaceOf(5, 90), PlaceOf(90, 90), PlaceOf(1, 84)}
            << QList<int>{1, 2, 3, 4, 5, 90} << QList<int>{6};
        QTest::newRow("Superzahl: 0 is a number of its drum")
            << Superzahl << QList<double>{PlaceOf(7, 49),  PlaceOf(8, 49),  PlaceOf(9, 49), PlaceOf(10, 49),
                                          PlaceOf(11, 49), PlaceOf(12, 49), PlaceOf(1, 10)}
            << QList<int>{7, 8, 9, 10, 11, 12} << QList<int>{0};
    }
    void playedBackPicks()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, main);
        QFETCH(QList<int>, second);
        ProgramState state = Shaped(shape);
        Ask(state, PickSources::FullRange, shape.mainHighest, shape.mainCount, 1);
        PlayedBackServices services;
        services.values = values;
        PickFromTexts texts;
        QVERIFY(PickNumbers(state, services, texts));
        QCOMPARE(services.draws, int(values.size()));
        QCOMPARE(Positions(state, 1, 1, shape.mainCount), main);
        QCOMPARE(Positions(state, 1, shape.mainCount + 1, shape.mainCount + shape.secondCount), second);
    }

    // A same-drum bonus takes the one ball left when the set took all others.
    void bonusFromTheLastBall()
    {
        ProgramState state = Shaped({6, 7, 1, 1, 7, SecondPool::SameDrum});
        Ask(state, PickSources::FullRange, 7, 6, 10);
        ScriptedServices services(3);
        PickFromTexts texts;
        QVERIFY(PickNumbers(state, services, texts));
        for (int s = 1; s <= 10; ++s) {
            QList<int> all = Positions(state, s, 1, 7);
            std::sort(all.begin(), all.end());
            QCOMPARE(all, Run(1, 7));
        }
    }

    // The thirds of a 90-number lottery: 30, 29 and 31 numbers ranked by count.
    void thirdsOverNinety_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QList<int>>("pool");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("top") << PickSources::TopThird << Run(90, 61) << " Picked from Top numbers:";
        QTest::newRow("middle") << PickSources::MiddleThird << Run(60, 32) << " Picked from Middle numbers:";
        QTest::newRow("bottom") << PickSources::BottomThird << Run(31, 1) << " Picked from Bottom numbers:";
    }
    void thirdsOverNinety()
    {
        QFETCH(int, source);
        QFETCH(QList<int>, pool);
        QFETCH(QString, prefix);
        ProgramState state = Shaped(SuperEnalotto, 400);
        for (int n = 1; n <= 90; ++n)
            state.NumberCounts[1][size_t(n)] = n;
        Ask(state, source, 90, 6, 10);
        ScriptedServices services(5);
        PickFromTexts texts;
        QVERIFY(PickNumbers(state, services, texts));
        QCOMPARE(texts.PickFromPrefix, prefix);
        QList<int> held;
        for (int i = 1; i <= Limits::TableNumber && state.PickPool[0][size_t(i)] != 0; ++i)
            held.append(state.PickPool[0][size_t(i)]);
        QCOMPARE(held, pool);
        for (int s = 1; s <= 10; ++s) {
            const QList<int> main = Positions(state, s, 1, 6);
            for (const int n : main)
                QVERIFY(pool.contains(n));
            QVERIFY(!main.contains(state.PickSets[7][size_t(s)]));
            QVERIFY(state.PickSets[7][size_t(s)] >= 1);
        }
    }

    // The highest-number box: 60 for a classic database as always, the shape's own
    // highest number for a shaped one.
    void highestNumberBox_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("Powerball 69 kept") << Powerball << "69"
                                           << "69"
                                           << "";
        QTest::newRow("Powerball 70 refused") << Powerball << "70"
                                              << "69"
                                              << " Must be from 1 to 69";
        QTest::newRow("SuperEnalotto 90 kept") << SuperEnalotto << "90"
                                               << "90"
                                               << "";
        QTest::newRow("SuperEnalotto 95 refused") << SuperEnalotto << "95"
                                                  << "90"
                                                  << " Must be from 1 to 90";
        QTest::newRow("EuroMillions 55 refused") << EuroMillions << "55"
                                                 << "50"
                                                 << " Must be from 1 to 50";
        QTest::newRow("classic 6/49 60 kept") << LotteryShape{6, 49, 0, 1, 0, SecondPool::OwnDrum} << "60"
                                              << "60"
                                              << "";
        QTest::newRow("classic 6/49 61 refused") << LotteryShape{6, 49, 0, 1, 0, SecondPool::OwnDrum} << "61"
                                                 << "60"
                                                 << " Must be from 1 to 60";
    }
    void highestNumberBox()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        ProgramState state = Shaped(shape);
        ScriptedServices services;
        QCOMPARE(LeaveHighNumBox(state, services, typed), shown);
        QCOMPARE(services.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString("Help"));
        }
        // Calculate holds the box to the same top.
        PickSetupBoxes boxes{QStringLiteral(" 5"), typed, QStringLiteral(" 1")};
        QVERIFY(ReadPickSetup(state, services, boxes, false));
        QCOMPARE(state.PickHighNum, shown.toInt());
    }

    // The printout: the second pool's line under the list, and " + n" after each set.
    void printout_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<int>>("numbers");  // main then second
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("line");
        QTest::newRow("Powerball") << Powerball << QList<int>{3, 14, 25, 47, 69, 7} << "  + 1 from 1 to 26"
                                   << "      3   14   25   47   69 + 7";
        QTest::newRow("EuroMillions") << EuroMillions << QList<int>{1, 2, 30, 44, 50, 3, 11} << "  + 2 from 1 to 12"
                                      << "      1    2   30   44   50 + 3 11";
        QTest::newRow("SuperEnalotto") << SuperEnalotto << QList<int>{5, 17, 33, 61, 78, 90, 42}
                                       << "  + 1 bonus from the numbers left"
                                       << "      5   17   33   61   78   90 + 42";
        QTest::newRow("Superzahl 0") << Superzahl << QList<int>{4, 9, 16, 25, 36, 49, 0} << "  + 1 from 0 to 9"
                                     << "      4    9   16   25   36   49 + 0";
    }
    void printout()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, from);
        QFETCH(QString, line);
        ProgramState state = Shaped(shape);
        CreatePickSets(state, shape.mainCount + shape.secondCount);
        state.PickCount = shape.mainCount + 1;
        state.EntryCount = 1;
        for (int p = 1; p <= numbers.size(); ++p)
            state.PickSets[size_t(p)][1] = numbers[p - 1];
        ScriptedServices services;
        CapturePrinter printer;
        PrintPickSets(state, PickFromTexts{QStringLiteral(" Picked from numbers:"), QStringLiteral("  1 to  69  ")},
                      printer, services);
        const QStringList expected = {
            QString(),
            QString(),
            QStringLiteral("  Picked from numbers:"),
            QString(),
            QStringLiteral("   1 to  69  "),
            from,
            QStringLiteral("  ") + QString(74, u'_'),
            QString(),
            line,
            QStringLiteral("  ") + QString(line.size() - 2, u'_'),
            QString(),
        };
        QCOMPARE(printer.pages().size(), 1);
        QCOMPARE(printer.pages()[0], expected);
    }
};

QTEST_GUILESS_MAIN(TestShapedPicks)
#include "test_shapedpicks.moc"
