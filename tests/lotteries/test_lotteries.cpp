// SPDX-License-Identifier: GPL-3.0-or-later
// The lottery shapes, the catalogue of games and the exact odds of their prizes. Every
// count below is worked out by hand from C(n, k) products in the comments beside it.
#include "core/lotterysettings.h"
#include "core/programstate.h"
#include "lotteries/lotteries.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(LotteryShape)
Q_DECLARE_METATYPE(PrizeTier)
Q_DECLARE_METATYPE(LotteryEntry)

namespace {

PrizeTier Exactly(int main, int second = 0)
{
    return {main, second, false};
}

PrizeTier OrMore(int main, int second)
{
    return {main, second, true};
}

LotteryEntry Game(const LotteryShape& shape, const QList<PrizeTier>& tiers)
{
    return {QStringLiteral("Test"), QStringLiteral("Nowhere"), shape, tiers, QDate(2020, 1, 1)};
}

}  // namespace

class TestLotteries : public QObject {
    Q_OBJECT

private slots:
    void shapeLimits_data();
    void shapeLimits();
    void tierText_data();
    void tierText();
    void unsoundEntry_data();
    void unsoundEntry();
    void catalogueEntrySound_data();
    void catalogueEntrySound();
    void catalogueGames();
    void odds_data();
    void odds();
    void overallOdds_data();
    void overallOdds();
    void oneInRounding_data();
    void oneInRounding();
    void tierReached_data();
    void tierReached();
    void impliedTiers();
    void settingsFileHoldsWhatTheCatalogueCalls();
};

void TestLotteries::shapeLimits_data()
{
    QTest::addColumn<LotteryShape>("shape");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("classic");

    QTest::newRow("6 of 49") << SingleDrumShape(6, 49) << QString() << true;
    QTest::newRow("10 of 60, the classic edge") << SingleDrumShape(10, 60) << QString() << true;
    QTest::newRow("6 of 61 is past the classic edge") << SingleDrumShape(6, 61) << QString() << false;
    QTest::newRow("6 of 90") << SingleDrumShape(6, 90) << QString() << false;
    QTest::newRow("a second drum is not classic") << TwoDrumShape(5, 50, 2, 1, 12) << QString() << false;
    QTest::newRow("a bonus is not classic") << BonusShape(6, 49, 1) << QString() << false;
    QTest::newRow("a second drum from 0") << TwoDrumShape(6, 49, 1, 0, 9) << QString() << false;
    QTest::newRow("three supplementary balls") << BonusShape(7, 47, 3) << QString() << false;
    QTest::newRow("no main number") << SingleDrumShape(0, 49)
                                    << QStringLiteral("A draw has 1 to 10 main numbers, not 0.") << false;
    QTest::newRow("eleven main numbers") << SingleDrumShape(11, 80)
                                         << QStringLiteral("A draw has 1 to 10 main numbers, not 11.") << false;
    QTest::newRow("91 balls") << SingleDrumShape(6, 91) << QStringLiteral("The highest main number is 6 to 90, not 91.")
                              << false;
    QTest::newRow("fewer balls than numbers")
        << SingleDrumShape(6, 5) << QStringLiteral("The highest main number is 6 to 90, not 5.") << false;
    QTest::newRow("three from a second drum")
        << TwoDrumShape(5, 50, 3, 1, 12) << QStringLiteral("A draw has 0 to 2 numbers from a second drum, not 3.")
        << false;
    QTest::newRow("a second drum from 2")
        << TwoDrumShape(5, 50, 1, 2, 12) << QStringLiteral("The second drum starts at 0 or 1, not 2.") << false;
    QTest::newRow("a second drum to 91") << TwoDrumShape(5, 50, 1, 1, 91)
                                         << QStringLiteral("The highest number of the second drum is 1 to 90, not 91.")
                                         << false;
    QTest::newRow("two from a second drum of one")
        << TwoDrumShape(5, 50, 2, 1, 1) << QStringLiteral("The highest number of the second drum is 2 to 90, not 1.")
        << false;
    QTest::newRow("four bonus balls") << BonusShape(6, 49, 4)
                                      << QStringLiteral("A draw has 1 to 3 bonus numbers, not 4.") << false;
    QTest::newRow("bonus balls the drum cannot hold")
        << BonusShape(6, 7, 2) << QStringLiteral("6 numbers and 2 bonus numbers do not fit in a drum of 7.") << false;
    LotteryShape elsewhere = BonusShape(6, 49, 1);
    elsewhere.secondHighest = 10;
    QTest::newRow("a bonus from another range")
        << elsewhere << QStringLiteral("Bonus numbers come from the main drum, 1 to 49.") << false;
}

void TestLotteries::shapeLimits()
{
    QFETCH(LotteryShape, shape);
    QFETCH(QString, problem);
    QFETCH(bool, classic);
    QCOMPARE(ShapeProblem(shape), problem);
    QCOMPARE(IsClassicShape(shape), classic);
}

void TestLotteries::tierText_data()
{
    QTest::addColumn<LotteryShape>("shape");
    QTest::addColumn<PrizeTier>("tier");
    QTest::addColumn<QString>("text");

    const LotteryShape powerball = TwoDrumShape(5, 69, 1, 1, 26);
    QTest::newRow("5 + 1") << powerball << Exactly(5, 1) << QStringLiteral("5 + 1");
    QTest::newRow("5 + 0") << powerball << Exactly(5) << QStringLiteral("5 + 0");
    QTest::newRow("4 with any Powerball") << powerball << OrMore(4, 0) << QStringLiteral("4");
    QTest::newRow("one star or two") << TwoDrumShape(5, 50, 2, 1, 12) << OrMore(2, 1)
                                     << QStringLiteral("2 + 1 or more");
    QTest::newRow("single drum") << SingleDrumShape(6, 49) << Exactly(4) << QStringLiteral("4");
    QTest::newRow("5 + bonus") << BonusShape(6, 59, 1) << Exactly(5, 1) << QStringLiteral("5 + bonus");
    QTest::newRow("4 either way") << BonusShape(6, 59, 1) << OrMore(4, 0) << QStringLiteral("4");
    QTest::newRow("both supplementaries") << BonusShape(6, 45, 2) << Exactly(1, 2) << QStringLiteral("1 + 2 bonus");
    QTest::newRow("one or more") << BonusShape(7, 47, 3) << OrMore(3, 1) << QStringLiteral("3 + 1 or more bonus");
}

void TestLotteries::tierText()
{
    QFETCH(LotteryShape, shape);
    QFETCH(PrizeTier, tier);
    QFETCH(QString, text);
    QCOMPARE(TierText(shape, tier), text);
}

void TestLotteries::unsoundEntry_data()
{
    QTest::addColumn<LotteryEntry>("entry");
    QTest::addColumn<QString>("problem");

    const LotteryShape twoDrums = TwoDrumShape(5, 50, 2, 1, 12);
    const LotteryShape bonus = BonusShape(6, 59, 1);
    QTest::newRow("more main matches than numbers")
        << Game(twoDrums, {Exactly(6, 0)}) << QStringLiteral("Test: A prize matches 0 to 5 main numbers, not 6.");
    QTest::newRow("more second matches than numbers")
        << Game(twoDrums, {Exactly(5, 3)}) << QStringLiteral("Test: A prize matches 0 to 2 second numbers, not 3.");
    // Six main matches leave no number of the ticket for the bonus.
    QTest::newRow("a tier no ticket can win")
        << Game(bonus, {Exactly(6, 1)}) << QStringLiteral("Test: No ticket matches 6 + bonus.");
    QTest::newRow("the same tier twice") << Game(twoDrums, {Exactly(5, 2), Exactly(5, 2)})
                                         << QStringLiteral("Test: 5 + 2 and 5 + 2 share a ticket.");
    QTest::newRow("4 either way holds 4 + bonus") << Game(bonus, {Exactly(6), OrMore(4, 0), Exactly(4, 1)})
                                                  << QStringLiteral("Test: 4 and 4 + bonus share a ticket.");
    QTest::newRow("a better tier listed lower") << Game(twoDrums, {Exactly(5, 2), Exactly(4, 1), Exactly(4, 2)})
                                                << QStringLiteral("Test: 4 + 2 is listed below 4 + 1.");
    QTest::newRow("no tiers") << Game(twoDrums, {}) << QStringLiteral("Test: no prize is listed.");
    LotteryEntry undated = Game(twoDrums, {Exactly(5, 2)});
    undated.since = QDate();
    QTest::newRow("no date") << undated << QStringLiteral("Test: the date its shape took effect is missing.");
    QTest::newRow("a shape out of range") << Game(SingleDrumShape(6, 91), {Exactly(6)})
                                          << QStringLiteral("Test: The highest main number is 6 to 90, not 91.");
    LotteryEntry nameless = Game(twoDrums, {Exactly(5, 2)});
    nameless.name = QStringLiteral("  ");
    QTest::newRow("no name") << nameless << QStringLiteral("A lottery has a name.");
}

void TestLotteries::unsoundEntry()
{
    QFETCH(LotteryEntry, entry);
    QFETCH(QString, problem);
    QCOMPARE(EntryProblem(entry), problem);
}

void TestLotteries::catalogueEntrySound_data()
{
    QTest::addColumn<LotteryEntry>("entry");
    for (const LotteryEntry& entry : LotteryCatalogue()) {
        const QString row = entry.name + u' ' + entry.since.toString(Qt::ISODate);
        QTest::newRow(row.toUtf8().constData()) << entry;
    }
}

void TestLotteries::catalogueEntrySound()
{
    QFETCH(LotteryEntry, entry);
    QCOMPARE(EntryProblem(entry), QString());
    if (entry.free) {
        QVERIFY(entry.tiers.isEmpty());
        return;
    }
    QVERIFY(!entry.country.isEmpty());
    // Every first prize is the one ticket that matches the whole draw.
    QCOMPARE(OddsOfTier(entry.shape, entry.tiers.first()).ways, std::uint64_t(1));
}

void TestLotteries::catalogueGames()
{
    const QList<LotteryEntry> catalogue = LotteryCatalogue();
    QStringList games;
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const LotteryEntry& entry = catalogue.at(i);
        if (i == 0 || entry.name != catalogue.at(i - 1).name) {
            // A game's eras sit together: a name seen before is a second listing.
            QVERIFY2(!games.contains(entry.name), qPrintable(entry.name));
            games.append(entry.name);
            continue;
        }
        const LotteryEntry& before = catalogue.at(i - 1);
        QVERIFY2(entry.since > before.since, qPrintable(entry.name));
        QCOMPARE(entry.country, before.country);
        QVERIFY2(!(entry.shape == before.shape && entry.tiers == before.tiers), qPrintable(entry.name));
    }
    QVERIFY(catalogue.last().free);
    QCOMPARE(catalogue.last().name, QStringLiteral("Other"));
    QCOMPARE(std::count_if(catalogue.cbegin(), catalogue.cend(), [](const LotteryEntry& e) { return e.free; }), 1);

    const QStringList named = {
        QStringLiteral("Powerball"),      QStringLiteral("Mega Millions"),   QStringLiteral("Lotto America"),
        QStringLiteral("Cash4Life"),      QStringLiteral("SuperLotto Plus"), QStringLiteral("NY Lotto"),
        QStringLiteral("EuroMillions"),   QStringLiteral("Eurojackpot"),     QStringLiteral("UK Lotto"),
        QStringLiteral("Thunderball"),    QStringLiteral("Set For Life"),    QStringLiteral("Lotto 6/49"),
        QStringLiteral("Lotto Max"),      QStringLiteral("Saturday Lotto"),  QStringLiteral("Oz Lotto"),
        QStringLiteral("Powerball (AU)"), QStringLiteral("SuperEnalotto"),   QStringLiteral("Loto (FR)"),
        QStringLiteral("Lotto 6 aus 49"), QStringLiteral("La Primitiva"),    QStringLiteral("Bonoloto"),
        QStringLiteral("El Gordo"),       QStringLiteral("Loto 6"),          QStringLiteral("Loto 7"),
        QStringLiteral("Other")};
    for (const QString& name : named)
        QVERIFY2(games.contains(name), qPrintable(name));
    QVERIFY(games.size() >= 26);

    // The changes of shape the games went through, in order.
    auto eras = [&](const QString& name) {
        QList<LotteryShape> shapes;
        for (const LotteryEntry& entry : catalogue)
            if (entry.name == name)
                shapes.append(entry.shape);
        return shapes;
    };
    QCOMPARE(eras(QStringLiteral("Powerball")).last(), TwoDrumShape(5, 69, 1, 1, 26));
    QCOMPARE(eras(QStringLiteral("Mega Millions")),
             QList<LotteryShape>(
                 {TwoDrumShape(5, 75, 1, 1, 15), TwoDrumShape(5, 70, 1, 1, 25), TwoDrumShape(5, 70, 1, 1, 24)}));
}

void TestLotteries::odds_data()
{
    QTest::addColumn<LotteryShape>("shape");
    QTest::addColumn<PrizeTier>("tier");
    QTest::addColumn<quint64>("ways");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("hundredths");

    // C(49, 6) = 13,983,816.
    QTest::newRow("6 of 49: 6") << SingleDrumShape(6, 49) << Exactly(6) << quint64(1) << quint64(13983816)
                                << QStringLiteral("1 in 13,983,816") << QStringLiteral("1 in 13,983,816.00");
    // C(6, 3) C(43, 3) = 20 x 12,341 = 246,820.
    QTest::newRow("6 of 49: 3") << SingleDrumShape(6, 49) << Exactly(3) << quint64(246820) << quint64(13983816)
                                << QStringLiteral("1 in 57") << QStringLiteral("1 in 56.66");
    // C(69, 5) x 26 = 11,238,513 x 26.
    const LotteryShape powerball = TwoDrumShape(5, 69, 1, 1, 26);
    QTest::newRow("Powerball 5 + 1") << powerball << Exactly(5, 1) << quint64(1) << quint64(292201338)
                                     << QStringLiteral("1 in 292,201,338") << QStringLiteral("1 in 292,201,338.00");
    // 5 + 0: one set of five, any of the 25 other Powerballs.
    QTest::newRow("Powerball 5 + 0") << powerball << Exactly(5, 0) << quint64(25) << quint64(292201338)
                                     << QStringLiteral("1 in 11,688,054") << QStringLiteral("1 in 11,688,053.52");
    // 0 + 1: C(64, 5) = 7,624,512 sets of five missed numbers.
    QTest::newRow("Powerball 0 + 1") << powerball << Exactly(0, 1) << quint64(7624512) << quint64(292201338)
                                     << QStringLiteral("1 in 38") << QStringLiteral("1 in 38.32");
    // C(52, 5) x 10 = 25,989,600; 4 + 1: C(5, 4) C(47, 1) = 235.
    QTest::newRow("Lotto America 4 + 1") << TwoDrumShape(5, 52, 1, 1, 10) << Exactly(4, 1) << quint64(235)
                                         << quint64(25989600) << QStringLiteral("1 in 110,594")
                                         << QStringLiteral("1 in 110,594.04");
    // C(70, 5) x 24 = 12,103,014 x 24.
    QTest::newRow("Mega Millions 2025 5 + 1")
        << TwoDrumShape(5, 70, 1, 1, 24) << Exactly(5, 1) << quint64(1) << quint64(290472336)
        << QStringLiteral("1 in 290,472,336") << QStringLiteral("1 in 290,472,336.00");
    // C(50, 5) x C(12, 2) = 2,118,760 x 66.
    const LotteryShape euro = TwoDrumShape(5, 50, 2, 1, 12);
    QTest::newRow("EuroMillions 5 + 2") << euro << Exactly(5, 2) << quint64(1) << quint64(139838160)
                                        << QStringLiteral("1 in 139,838,160") << QStringLiteral("1 in 139,838,160.00");
    // 5 + 0: both stars among the 10 missed, C(10, 2) = 45.
    QTest::newRow("EuroMillions 5 + 0") << euro << Exactly(5, 0) << quint64(45) << quint64(139838160)
                                        << QStringLiteral("1 in 3,107,515") << QStringLiteral("1 in 3,107,514.67");
    QTest::newRow("Eurojackpot 5 + 2") << euro << Exactly(5, 2) << quint64(1) << quint64(139838160)
                                       << QStringLiteral("1 in 139,838,160") << QStringLiteral("1 in 139,838,160.00");
    // C(49, 6) x 10 Superzahl digits 0..9.
    const LotteryShape sechsAus49 = TwoDrumShape(6, 49, 1, 0, 9);
    QTest::newRow("6 aus 49 6 + Superzahl")
        << sechsAus49 << Exactly(6, 1) << quint64(1) << quint64(139838160) << QStringLiteral("1 in 139,838,160")
        << QStringLiteral("1 in 139,838,160.00");
    // 2 + Superzahl: C(6, 2) C(43, 4) = 15 x 123,410 = 1,851,150.
    QTest::newRow("6 aus 49 2 + Superzahl") << sechsAus49 << Exactly(2, 1) << quint64(1851150) << quint64(139838160)
                                            << QStringLiteral("1 in 76") << QStringLiteral("1 in 75.54");
    // C(59, 6) = 45,057,474; the bonus is one of the 53 balls left.
    const LotteryShape ukLotto = BonusShape(6, 59, 1);
    QTest::newRow("UK Lotto 6") << ukLotto << Exactly(6) << quint64(1) << quint64(45057474)
                                << QStringLiteral("1 in 45,057,474") << QStringLiteral("1 in 45,057,474.00");
    // 5 + bonus: C(6, 5) C(1, 1) = 6.
    QTest::newRow("UK Lotto 5 + bonus") << ukLotto << Exactly(5, 1) << quint64(6) << quint64(45057474)
                                        << QStringLiteral("1 in 7,509,579") << QStringLiteral("1 in 7,509,579.00");
    // 5 alone: C(6, 5) x the 52 balls neither drawn nor the bonus = 312.
    QTest::newRow("UK Lotto 5") << ukLotto << Exactly(5) << quint64(312) << quint64(45057474)
                                << QStringLiteral("1 in 144,415") << QStringLiteral("1 in 144,414.98");
    // 4 with or without the bonus: C(6, 4) C(53, 2) = 15 x 1,378 = 20,670.
    QTest::newRow("UK Lotto 4 either way") << ukLotto << OrMore(4, 0) << quint64(20670) << quint64(45057474)
                                           << QStringLiteral("1 in 2,180") << QStringLiteral("1 in 2,179.85");
    // 4 exactly, no bonus: 15 x C(52, 2) = 15 x 1,326 = 19,890.
    QTest::newRow("UK Lotto 4 without bonus") << ukLotto << Exactly(4) << quint64(19890) << quint64(45057474)
                                              << QStringLiteral("1 in 2,265") << QStringLiteral("1 in 2,265.33");
    // C(90, 6) = 622,614,630; 5 + Jolly: 6 tickets.
    const LotteryShape enalotto = BonusShape(6, 90, 1);
    QTest::newRow("SuperEnalotto 6") << enalotto << Exactly(6) << quint64(1) << quint64(622614630)
                                     << QStringLiteral("1 in 622,614,630") << QStringLiteral("1 in 622,614,630.00");
    QTest::newRow("SuperEnalotto 5 + Jolly")
        << enalotto << Exactly(5, 1) << quint64(6) << quint64(622614630) << QStringLiteral("1 in 103,769,105")
        << QStringLiteral("1 in 103,769,105.00");
    // C(47, 7) = 62,891,499; 4 main with any of the 40 others: C(7, 4) C(40, 3) = 35 x 9,880.
    const LotteryShape oz = BonusShape(7, 47, 3);
    QTest::newRow("Oz Lotto 4") << oz << OrMore(4, 0) << quint64(345800) << quint64(62891499)
                                << QStringLiteral("1 in 182") << QStringLiteral("1 in 181.87");
    // 3 + 1..3 supplementaries: 35 x (3 C(37, 3) + 3 C(37, 2) + C(37, 1))
    //   = 35 x (23,310 + 1,998 + 37) = 35 x 25,345 = 887,075.
    QTest::newRow("Oz Lotto 3 + 1 or more") << oz << OrMore(3, 1) << quint64(887075) << quint64(62891499)
                                            << QStringLiteral("1 in 71") << QStringLiteral("1 in 70.90");
    // C(45, 7) = 45,379,620; 5 + 1 or 2 of 2: 21 x (2 x 36 + 1) = 1,533;
    // 1,533 x 29,601 = 45,378,333, and 1,287 / 1,533 = 0.8395.
    QTest::newRow("Oz Lotto 7/45 5 + 1 or more")
        << BonusShape(7, 45, 2) << OrMore(5, 1) << quint64(1533) << quint64(45379620) << QStringLiteral("1 in 29,602")
        << QStringLiteral("1 in 29,601.84");
    // C(37, 7) = 10,295,472; 6 + 1 of 2 bonus: 7 x 2 = 14.
    const LotteryShape loto7 = BonusShape(7, 37, 2);
    QTest::newRow("Loto 7 6 + bonus") << loto7 << Exactly(6, 1) << quint64(14) << quint64(10295472)
                                      << QStringLiteral("1 in 735,391") << QStringLiteral("1 in 735,390.86");
    // 3 + 1 or 2 bonus: 35 x (2 C(28, 3) + C(28, 2)) = 35 x (6,552 + 378) = 242,550.
    QTest::newRow("Loto 7 3 + 1 or more") << loto7 << OrMore(3, 1) << quint64(242550) << quint64(10295472)
                                          << QStringLiteral("1 in 42") << QStringLiteral("1 in 42.45");
    // C(35, 7) x 20 = 6,724,520 x 20.
    QTest::newRow("Powerball (AU) 7 + 1")
        << TwoDrumShape(7, 35, 1, 1, 20) << Exactly(7, 1) << quint64(1) << quint64(134490400)
        << QStringLiteral("1 in 134,490,400") << QStringLiteral("1 in 134,490,400.00");
    // C(60, 5) x 4 = 5,461,512 x 4.
    QTest::newRow("Cash4Life 5 + 1") << TwoDrumShape(5, 60, 1, 1, 4) << Exactly(5, 1) << quint64(1) << quint64(21846048)
                                     << QStringLiteral("1 in 21,846,048") << QStringLiteral("1 in 21,846,048.00");
    // Lotto Max counts one line of seven: C(50, 7) = 99,884,400; 4 and no bonus:
    // C(7, 4) C(42, 3) = 35 x 11,480 = 401,800 (a $5 play of three lines is a third of it).
    QTest::newRow("Lotto Max 4") << BonusShape(7, 50, 1) << Exactly(4) << quint64(401800) << quint64(99884400)
                                 << QStringLiteral("1 in 249") << QStringLiteral("1 in 248.59");
    // A tier out of the shape wins nothing.
    QTest::newRow("6 + bonus cannot happen") << ukLotto << Exactly(6, 1) << quint64(0) << quint64(45057474)
                                             << QStringLiteral("none") << QStringLiteral("none");
}

void TestLotteries::odds()
{
    QFETCH(LotteryShape, shape);
    QFETCH(PrizeTier, tier);
    QFETCH(quint64, ways);
    QFETCH(quint64, total);
    QFETCH(QString, whole);
    QFETCH(QString, hundredths);
    const TierOdds odds = OddsOfTier(shape, tier);
    QCOMPARE(quint64(odds.ways), ways);
    QCOMPARE(quint64(odds.total), total);
    QCOMPARE(OneInWhole(odds), whole);
    QCOMPARE(OneInHundredths(odds), hundredths);
}

void TestLotteries::overallOdds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("ways");
    QTest::addColumn<QString>("hundredths");

    // Powerball: 5+1 1, 5+0 25, 4+1 C(5,4) C(64,1) = 320, 4+0 320 x 25 = 8,000,
    // 3+1 C(5,3) C(64,2) = 20,160, 3+0 504,000, 2+1 C(5,2) C(64,3) = 416,640,
    // 1+1 C(5,1) C(64,4) = 3,176,880, 0+1 7,624,512: 11,750,538 of 292,201,338.
    QTest::newRow("Powerball") << QStringLiteral("Powerball") << quint64(11750538) << QStringLiteral("1 in 24.87");
    // Lotto America: 1 + 9 + 235 + 2,115 + 10,810 + 97,290 + 162,150 + 891,825 + 1,533,939.
    QTest::newRow("Lotto America") << QStringLiteral("Lotto America") << quint64(2698374)
                                   << QStringLiteral("1 in 9.63");
}

void TestLotteries::overallOdds()
{
    QFETCH(QString, name);
    QFETCH(quint64, ways);
    QFETCH(QString, hundredths);
    const QList<LotteryEntry> catalogue = LotteryCatalogue();
    // The newest era of the game.
    const auto entry = std::find_if(catalogue.crbegin(), catalogue.crend(),
                                    [&](const LotteryEntry& e) { return e.name == name; });
    QVERIFY(entry != catalogue.crend());
    const TierOdds odds = OverallOdds(entry->shape, entry->tiers);
    QCOMPARE(quint64(odds.ways), ways);
    QCOMPARE(OneInHundredths(odds), hundredths);
}

void TestLotteries::oneInRounding_data()
{
    QTest::addColumn<quint64>("ways");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("hundredths");

    QTest::newRow("a half rounds up") << quint64(2) << quint64(5) << QStringLiteral("1 in 3")
                                      << QStringLiteral("1 in 2.50");
    QTest::newRow("just under a half") << quint64(200) << quint64(499) << QStringLiteral("1 in 2")
                                       << QStringLiteral("1 in 2.50");
    QTest::newRow("hundredths carry into the whole")
        << quint64(1000) << quint64(1999) << QStringLiteral("1 in 2") << QStringLiteral("1 in 2.00");
    QTest::newRow("a thousand") << quint64(1) << quint64(1000) << QStringLiteral("1 in 1,000")
                                << QStringLiteral("1 in 1,000.00");
    QTest::newRow("below a thousand") << quint64(1) << quint64(999) << QStringLiteral("1 in 999")
                                      << QStringLiteral("1 in 999.00");
    QTest::newRow("every ticket wins") << quint64(7) << quint64(7) << QStringLiteral("1 in 1")
                                       << QStringLiteral("1 in 1.00");
    QTest::newRow("nothing") << quint64(0) << quint64(7) << QStringLiteral("none") << QStringLiteral("none");
}

void TestLotteries::oneInRounding()
{
    QFETCH(quint64, ways);
    QFETCH(quint64, total);
    QFETCH(QString, whole);
    QFETCH(QString, hundredths);
    const TierOdds odds{ways, total};
    QCOMPARE(OneInWhole(odds), whole);
    QCOMPARE(OneInHundredths(odds), hundredths);
}

// A ticket's matches reach the first tier they win, first prize first.
void TestLotteries::tierReached_data()
{
    QTest::addColumn<LotteryShape>("shape");
    QTest::addColumn<QList<PrizeTier>>("tiers");
    QTest::addColumn<int>("main");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("reached");
    QTest::addColumn<QString>("text");
    const LotteryShape powerball = TwoDrumShape(5, 69, 1, 1, 26);
    const QList<PrizeTier> nine = {Exactly(5, 1), Exactly(5),    Exactly(4, 1), Exactly(4),   Exactly(3, 1),
                                   Exactly(3),    Exactly(2, 1), Exactly(1, 1), Exactly(0, 1)};
    QTest::newRow("jackpot") << powerball << nine << 5 << 1 << 0 << QStringLiteral("5 + 1");
    QTest::newRow("5 + 0") << powerball << nine << 5 << 0 << 1 << QStringLiteral("5 + 0");
    QTest::newRow("0 + 1 wins") << powerball << nine << 0 << 1 << 8 << QStringLiteral("0 + 1");
    QTest::newRow("2 + 0 wins nothing") << powerball << nine << 2 << 0 << -1 << QStringLiteral("2 + 0");
    // UK Lotto: 5 + bonus above 5; 4 wins with or without the bonus.
    const LotteryShape uk = BonusShape(6, 49, 1);
    const QList<PrizeTier> ukTiers = {Exactly(6), Exactly(5, 1), Exactly(5), OrMore(4, 0), OrMore(3, 0)};
    QTest::newRow("5 + bonus") << uk << ukTiers << 5 << 1 << 1 << QStringLiteral("5 + bonus");
    QTest::newRow("4 with the bonus") << uk << ukTiers << 4 << 1 << 3 << QStringLiteral("4 + bonus");
    QTest::newRow("3 alone") << uk << ukTiers << 3 << 0 << 4 << QStringLiteral("3");
}

void TestLotteries::tierReached()
{
    QFETCH(LotteryShape, shape);
    QFETCH(QList<PrizeTier>, tiers);
    QFETCH(int, main);
    QFETCH(int, second);
    QFETCH(int, reached);
    QFETCH(QString, text);
    QCOMPARE(TierReached(shape, tiers, main, second), reached);
    QCOMPARE(MatchesText(shape, main, second), text);
}

// A database without its game's prizes wins from half its numbers up; kept prizes hold.
void TestLotteries::impliedTiers()
{
    ProgramState state;
    state.NumColumns = 8;
    state.HighestNumber = 49;
    QCOMPARE(DatabaseTiers(state), (QList<PrizeTier>{Exactly(6), Exactly(5), Exactly(4), Exactly(3)}));
    SetDrawShape(state, TwoDrumShape(5, 50, 2, 1, 12));
    const QList<PrizeTier> euro = DatabaseTiers(state);
    QCOMPARE(euro.size(), 9);
    QCOMPARE(euro.first(), Exactly(5, 2));
    QCOMPARE(euro.last(), Exactly(3, 0));
    state.PrizeTiers = {Exactly(5, 2)};
    QCOMPARE(DatabaseTiers(state), state.PrizeTiers);
}

// The settings file checks shapes without the catalogue; both must draw the same line.
void TestLotteries::settingsFileHoldsWhatTheCatalogueCalls()
{
    for (const SecondPool pool : {SecondPool::OwnDrum, SecondPool::SameDrum})
        for (int p = 0; p <= kMaxMainCount + 1; ++p)
            for (int h : {0, 1, 2, 5, 9, 10, 11, 12, 13, 49, 60, 90, 91})
                for (int s = -1; s <= kMaxSupplementaryCount + 1; ++s)
                    for (int low = -1; low <= 2; ++low)
                        for (int high : {-1, 0, 1, 2, 3, 9, 12, 49, 90, 91}) {
                            const LotteryShape shape{p, h, s, low, high, pool};
                            QVERIFY2(LotteryShapeHolds(shape) == ShapeProblem(shape).isEmpty(),
                                     qPrintable(QStringLiteral("%1 of %2, %3 of %4..%5, kind %6")
                                                    .arg(p)
                                                    .arg(h)
                                                    .arg(s)
                                                    .arg(low)
                                                    .arg(high)
                                                    .arg(int(pool))));
                        }
    for (const LotteryEntry& entry : LotteryCatalogue())
        QVERIFY2(LotteryShapeHolds(entry.shape), qPrintable(entry.name));
}

QTEST_GUILESS_MAIN(TestLotteries)
#include "test_lotteries.moc"
