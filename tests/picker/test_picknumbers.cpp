// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickfixtures.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "picker/picknumbers.h"

#include <QTest>

#include <cmath>
#include <stdexcept>

namespace {

// The numbers of set s, positions 1..picks.
QList<int> SetOf(const ProgramState& state, int s, int picks)
{
    // PickSets is indexed by position first and by set second, and both count from 1 here. The
    // caller must ask for no more positions than PickSets has, as nothing is checked.
    QList<int> set;
    for (int p = 1; p <= picks; ++p)
        set.append(state.PickSets[size_t(p)][size_t(s)]);
    return set;
}

// Looks at index 0 of both dimensions too, so a leftover value in the heading places also counts
// as not empty. A PickSets without any positions passes as empty, which is why refusals() tests
// the size separately.
bool AllEmpty(const ProgramState& state)
{
    for (const auto& position : state.PickSets) {
        for (int value : position) {
            if (value != 0)
                return false;
        }
    }
    return true;
}

// Ready for PickNumbers as Calculate leaves it: PickCount counts the heading column.
void Ask(ProgramState& state, int source, int highest, int picks, int sets)
{
    state.PickSource = source;
    state.PickHighNum = highest;
    // Six picks are stored as 7. Leaving out the extra one would ask PickNumbers for one pick less
    // than the test means.
    state.PickCount = picks + 1;
    state.EntryCount = sets;
}

// Builds the list text that PickNumbers is held to. Each number carries a space on both sides, so
// neighbours stand two spaces apart: {49, 48} gives " 49  48 ".
QString PoolText(const QList<int>& pool)
{
    QString text;
    for (int n : pool)
        text += QStringLiteral(" %1 ").arg(n);
    return text;
}

}  // namespace

class TestPickNumbers : public QObject {
    Q_OBJECT

private slots:
    // The bounds are ranks, not numbers, and both ends are included. The rows agree with cutting
    // at 0.33 and 0.66 of the highest number and rounding halves to even: for 49 the cuts are
    // 16.17 and 32.34, so the thirds end at ranks 16, 32 and 49.
    void thirds_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        using namespace PickSources;
        QTest::newRow("49 top") << TopThird << 49 << 1 << 16;
        QTest::newRow("49 middle") << MiddleThird << 49 << 17 << 32;
        QTest::newRow("49 bottom") << BottomThird << 49 << 33 << 49;
        QTest::newRow("25 top") << TopThird << 25 << 1 << 8;
        // 0.66 * 25 is 16.5, which goes to the even 16. A true two thirds would be 16.67 and give
        // 17, so this row tells the two factors apart.
        QTest::newRow("25 middle, 16.5 to even") << MiddleThird << 25 << 9 << 16;
        // The bottom starts at the cut plus one before rounding: 16.5 + 1 = 17.5 goes to the even
        // 18. The middle ends at 16, so rank 17 belongs to no third.
        QTest::newRow("25 bottom, 17.5 to even") << BottomThird << 25 << 18 << 25;
        QTest::newRow("15 top") << TopThird << 15 << 1 << 5;
        QTest::newRow("15 middle") << MiddleThird << 15 << 6 << 10;
        QTest::newRow("15 bottom") << BottomThird << 15 << 11 << 15;
        QTest::newRow("60 middle, 0.66 not two thirds") << MiddleThird << 60 << 21 << 40;
        QTest::newRow("60 bottom") << BottomThird << 60 << 41 << 60;
        QTest::newRow("2 top") << TopThird << 2 << 1 << 1;
        // An empty third is written as a last rank one below the first. Here the first is 0.66 + 1
        // = 1.66, rounded to 2, and the last is 1.32, rounded to 1.
        QTest::newRow("2 middle is empty") << MiddleThird << 2 << 2 << 1;
        QTest::newRow("2 bottom") << BottomThird << 2 << 2 << 2;
        QTest::newRow("1 top is empty") << TopThird << 1 << 1 << 0;
        // With a single number the cuts 0.33 and 0.66 round to 0 and 1, so rank 1 falls to the
        // middle and the thirds on both sides stay empty.
        QTest::newRow("1 middle") << MiddleThird << 1 << 1 << 1;
        QTest::newRow("1 bottom is empty") << BottomThird << 1 << 2 << 1;
        QTest::newRow("full range") << FullRange << 49 << 1 << 49;
    }
    void thirds()
    {
        QFETCH(int, source);
        QFETCH(int, highest);
        QFETCH(int, first);
        QFETCH(int, last);
        const RankRange ranks = ThirdRanks(source, highest);
        QCOMPARE(ranks.first, first);
        QCOMPARE(ranks.last, last);
    }

    // Number n drawn n times, so rank r holds H + 1 - r and the pool runs downwards.
    void pools_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QList<int>>("pool");
        using namespace PickSources;
        const QString top = QStringLiteral(" Picked from Top numbers:");
        const QString middle = QStringLiteral(" Picked from Middle numbers:");
        const QString bottom = QStringLiteral(" Picked from Bottom numbers:");
        // Ranks 1 to 16 of 49 hold the numbers 50 - 1 = 49 down to 50 - 16 = 34. The other rows
        // follow in the same way from the ranks in thirds_data().
        QTest::newRow("49 top") << TopThird << 49 << top << Run(49, 34);
        QTest::newRow("49 middle") << MiddleThird << 49 << middle << Run(33, 18);
        QTest::newRow("49 bottom") << BottomThird << 49 << bottom << Run(17, 1);
        QTest::newRow("25 top") << TopThird << 25 << top << Run(25, 18);
        QTest::newRow("25 middle") << MiddleThird << 25 << middle << Run(17, 10);
        // Ranks 18 to 25 hold 26 - 18 = 8 down to 1. The middle ends at 10, so number 9, which has
        // rank 17, can be picked from neither third.
        QTest::newRow("25 bottom skips rank 17") << BottomThird << 25 << bottom << Run(8, 1);
        QTest::newRow("15 top") << TopThird << 15 << top << Run(15, 11);
        QTest::newRow("15 middle") << MiddleThird << 15 << middle << Run(10, 6);
        QTest::newRow("15 bottom") << BottomThird << 15 << bottom << Run(5, 1);
        QTest::newRow("2 top") << TopThird << 2 << top << QList<int>{2};
        QTest::newRow("2 bottom") << BottomThird << 2 << bottom << QList<int>{1};
        QTest::newRow("1 middle") << MiddleThird << 1 << middle << QList<int>{1};
    }
    void pools()
    {
        QFETCH(int, source);
        QFETCH(int, highest);
        QFETCH(QString, prefix);
        QFETCH(QList<int>, pool);
        // One pick per set keeps even the pools of a single number large enough, so that no row is
        // refused for lack of numbers.
        ProgramState state = DatabaseWithCounts(1, highest, CountsRisingWithNumber(highest));
        Ask(state, source, highest, 1, 10);
        ScriptedServices services;
        PickFromTexts texts;
        QVERIFY(PickNumbers(state, services, texts));
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(texts.PickFromPrefix, prefix);
        QCOMPARE(texts.PickFromList, PoolText(pool));
        QCOMPARE(PickFromCaption(texts), prefix + PoolText(pool));
        QList<int> held;
        // The pool is read from index 1, and a 0 marks its end because no real number is 0. The
        // index bound comes first in the condition, so a pool that fills every place does not lead
        // to a read past MaxNumber.
        for (int i = 1; i <= Limits::MaxNumber && state.PickPool[0][size_t(i)] != 0; ++i)
            held.append(state.PickPool[0][size_t(i)]);
        QCOMPARE(held, pool);
        QCOMPARE(state.AppMode, AppModes::None);
        // The picks are random, so only their membership in the pool can be checked, one number
        // for each of the ten sets.
        for (int s = 1; s <= 10; ++s)
            QVERIFY2(pool.contains(state.PickSets[1][size_t(s)]), qPrintable(QString::number(s)));
    }

    void fullRangeText_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("list");
        // The full range is described by its two bounds instead of a list of its numbers. The
        // spaces around the highest number are the same for one digit as for two.
        QTest::newRow("49") << 49 << "  1 to  49  ";
        QTest::newRow("60") << 60 << "  1 to  60  ";
        QTest::newRow("5") << 5 << "  1 to  5  ";
        QTest::newRow("1") << 1 << "  1 to  1  ";
    }
    void fullRangeText()
    {
        QFETCH(int, highest);
        QFETCH(QString, list);
        // The full range needs no draws.
        ProgramState state = DatabaseWithCounts(1, highest, {}, 0);
        Ask(state, PickSources::FullRange, highest, 1, 1);
        ScriptedServices services;
        PickFromTexts texts;
        QVERIFY(PickNumbers(state, services, texts));
        QCOMPARE(texts.PickFromPrefix, QString(" Picked from numbers:"));
        QCOMPARE(texts.PickFromList, list);
        QVERIFY(state.PickSets[1][1] >= 1 && state.PickSets[1][1] <= highest);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("picks");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("message");
        using namespace PickSources;
        const QList<int> all49 = CountsRisingWithNumber(49);
        QList<int> one49Missing = all49;
        one49Missing[6] = 0;  // 7 never drawn: the least drawn, in the bottom third
        QList<int> only10Drawn(49, 0);
        for (int n = 40; n <= 49; ++n)
            only10Drawn[n - 1] = n;
        QTest::newRow("top without draws") << TopThird << 49 << 6 << all49 << 0 << " No records in database";
        QTest::newRow("middle without draws") << MiddleThird << 49 << 6 << all49 << 0 << " No records in database";
        QTest::newRow("bottom without draws") << BottomThird << 49 << 6 << all49 << 0 << " No records in database";
        QTest::newRow("never-drawn number in the bottom")
            << BottomThird << 49 << 6 << one49Missing << 100 << " Not enough bottom data";
        QTest::newRow("middle holds never-drawn numbers")
            << MiddleThird << 49 << 6 << only10Drawn << 100 << " Not enough middle data";
        QTest::newRow("fewer drawn than the top third")
            << TopThird << 49 << 6 << only10Drawn << 100 << " Not enough top data";
        QTest::newRow("6 picks from 1 to 5") << FullRange << 5 << 6 << QList<int>{} << 0 << " No enough Data";
        QTest::newRow("6 picks from a third of 5")
            << TopThird << 15 << 6 << CountsRisingWithNumber(15) << 100 << " No enough Data";
        QTest::newRow("empty top third of 1") << TopThird << 1 << 1 << QList<int>{4} << 100 << " No enough Data";
        QTest::newRow("empty middle third of 2")
            << MiddleThird << 2 << 1 << QList<int>{4, 5} << 100 << " No enough Data";
    }
    void refusals()
    {
        QFETCH(int, source);
        QFETCH(int, highest);
        QFETCH(int, picks);
        QFETCH(QList<int>, counts);
        QFETCH(int, records);
        QFETCH(QString, message);
        ProgramState state = DatabaseWithCounts(picks, highest, counts, records);
        Ask(state, source, highest, picks, 10);
        ScriptedServices services;
        PickFromTexts texts;
        QVERIFY(!PickNumbers(state, services, texts));
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, message);
        QCOMPARE(services.messages[0].title, QString("Help"));
        QCOMPARE(services.messages[0].style, MsgStyle::OkOnly);
        QCOMPARE(state.PickFailed, 1);
        QVERIFY(AllEmpty(state));
        QVERIFY(state.PickSets.size() >= 11);
        QCOMPARE(state.AppMode, AppModes::None);
    }

    // Numbers come from the one generator only, never from the clock: the same seed gives
    // the same sets, and the generator runs on from one calculation to the next.
    void oneGeneratorSeededOnce()
    {
        // Builds a new state for every call, so the services object is the only thing that carries
        // over from one calculation to the next.
        auto drawWith = [](ScriptedServices& services) {
            ProgramState state = DatabaseWithCounts(6, 49, {}, 0);
            Ask(state, PickSources::FullRange, 49, 6, 10);
            PickFromTexts texts;
            PickNumbers(state, services, texts);
            return state.PickSets;
        };
        ScriptedServices first(7);
        ScriptedServices second(7);
        const auto sets = drawWith(first);
        QVERIFY(sets == drawWith(second));
        // This is the second calculation on the first services object, so its generator has
        // already moved on. If PickNumbers seeded it again at each start, the sets would be equal.
        // The comparison with the second object must use that object's first calculation.
        QVERIFY(drawWith(first) != sets);
    }

    // Whatever fails inside the pick is reported and refused like any refusal.
    void unexpectedFailure()
    {
        // Hands out three values and throws on the fourth call. The first set needs six different
        // numbers, so the failure comes while that set is still incomplete, and the check with
        // AllEmpty() shows that nothing of it remains.
        class FailingServices : public ScriptedServices {
        public:
            int left = 3;
            double random() override
            {
                // The counter goes 3 to 2, 1 and 0 for the three good calls and falls below zero
                // on the fourth.
                if (--left < 0)
                    throw std::runtime_error("no randomness");
                return 0.5;
            }
        };
        ProgramState state = DatabaseWithCounts(6, 49, CountsRisingWithNumber(49));
        Ask(state, PickSources::TopThird, 49, 6, 2);
        FailingServices services;
        // Busy is switched on beforehand so that the check further down proves that PickNumbers
        // switches it off when it fails. Otherwise the flag might simply never have been set.
        services.setBusy(true);
        PickFromTexts texts;
        QVERIFY(!PickNumbers(state, services, texts));
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, QString(" Unknown error in Calculation."));
        QCOMPARE(services.messages[0].title, QString("Help"));
        QCOMPARE(services.messages[0].style, MsgStyle::OkOnly);
        QVERIFY(!services.busy);
        QCOMPARE(state.PickFailed, 1);
        QVERIFY(AllEmpty(state));
        QCOMPARE(state.AppMode, AppModes::None);
    }

    // The 5,000th repeat ends the calculation, also when it is spread over the sets.
    void rejectionsCountOverTheWholeCalculation_data()
    {
        QTest::addColumn<int>("repeatsPerSet");
        QTest::addColumn<bool>("drawn");
        // Ten sets with 499 repeats each make 4,990, which stays below the limit. One more repeat
        // per set makes exactly 5,000. A counter that started again with each set would never get
        // beyond 500 and would let both rows pass.
        QTest::newRow("4,990 in all") << 499 << true;
        QTest::newRow("5,000 in all") << 500 << false;
    }
    void rejectionsCountOverTheWholeCalculation()
    {
        QFETCH(int, repeatsPerSet);
        QFETCH(bool, drawn);
        // With two picks out of two numbers, every set must become 1 and 2, so the played-back
        // values decide exactly which draws are repeats.
        ProgramState state = DatabaseWithCounts(2, 2, {}, 0);
        Ask(state, PickSources::FullRange, 2, 2, 10);
        PlayedBackServices services;
        for (int s = 1; s <= 10; ++s) {
            // The first value takes number 1, the ones in the loop below name it again and are
            // rejected, and the last value completes the set with number 2. A finished set
            // therefore uses repeatsPerSet + 2 values.
            services.values.append(PlaceOf(1, 2));
            for (int k = 0; k < repeatsPerSet; ++k)
                services.values.append(PlaceOf(1, 2));
            services.values.append(PlaceOf(2, 2));
        }
        PickFromTexts texts;
        QCOMPARE(PickNumbers(state, services, texts), drawn);
        if (drawn) {
            QVERIFY(services.messages.isEmpty());
            for (int s = 1; s <= 10; ++s)
                QCOMPARE(SetOf(state, s, 2), QList<int>({1, 2}));
            QCOMPARE(services.draws, 10 * (repeatsPerSet + 2));
        } else {
            // With 500 repeats, nine full sets use 9 * 502 = 4,518 draws. The tenth adds its first
            // number and 500 repeats, which makes 5,019, and its closing value is never asked for.
            // The nine finished sets are emptied as well.
            QCOMPARE(services.lastMessage().text, QString(" No enough Data"));
            QVERIFY(AllEmpty(state));
            // Stops right at the 5,000th repeat, in the tenth set.
            QCOMPARE(services.draws, 9 * (repeatsPerSet + 2) + 1 + repeatsPerSet);
        }
    }

    // Random values at both ends of [0, 1) pick the first and the last place of the pool.
    void edgesOfTheRandomRange_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("number");
        // The largest double below 1, the highest value that a generator for [0, 1) can return. It
        // shows that the last place can be reached and is not overrun.
        const double belowOne = std::nextafter(1.0, 0.0);
        QTest::newRow("0, full range") << PickSources::FullRange << 0.0 << 1;
        QTest::newRow("just below 1, full range") << PickSources::FullRange << belowOne << 49;
        // The top pool runs downwards from 49 to 34, so its first place holds the highest number
        // and its last place the lowest.
        QTest::newRow("0, top third") << PickSources::TopThird << 0.0 << 49;
        QTest::newRow("just below 1, top third") << PickSources::TopThird << belowOne << 34;
    }
    void edgesOfTheRandomRange()
    {
        QFETCH(int, source);
        QFETCH(double, value);
        QFETCH(int, number);
        ProgramState state = DatabaseWithCounts(1, 49, CountsRisingWithNumber(49));
        Ask(state, source, 49, 1, 1);
        PlayedBackServices services;
        services.values = {value};
        PickFromTexts texts;
        QVERIFY(PickNumbers(state, services, texts));
        QCOMPARE(state.PickSets[1][1], number);
    }

    void setsAreDistinctSortedAndFromThePool_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("sets");
        using namespace PickSources;
        QTest::newRow("6/49, ten sets") << FullRange << 49 << 6 << 10;
        QTest::newRow("10/60, ten sets") << FullRange << 60 << 10 << 10;
        QTest::newRow("every number of 1..6") << FullRange << 6 << 6 << 10;
        QTest::newRow("one pick, three sets") << FullRange << 49 << 1 << 3;
        QTest::newRow("6 of the top 16") << TopThird << 49 << 6 << 10;
        QTest::newRow("6 of the middle 16") << MiddleThird << 49 << 6 << 10;
        QTest::newRow("6 of the bottom 17") << BottomThird << 49 << 6 << 10;
        QTest::newRow("10 of the bottom 20 of 60") << BottomThird << 60 << 10 << 10;
    }
    void setsAreDistinctSortedAndFromThePool()
    {
        QFETCH(int, source);
        QFETCH(int, highest);
        QFETCH(int, picks);
        QFETCH(int, sets);
        // Counts in a scrambled order, so the thirds are not runs of numbers.
        QList<int> counts;
        for (int n = 1; n <= highest; ++n)
            counts.append(1 + (n * 17) % 61);
        ScriptedServices services(4711);
        for (int round = 0; round < 50; ++round) {
            ProgramState state = DatabaseWithCounts(picks, highest, counts);
            Ask(state, source, highest, picks, sets);
            PickFromTexts texts;
            QVERIFY(PickNumbers(state, services, texts));
            QList<int> pool;
            for (int i = 1; i <= Limits::MaxNumber && state.PickPool[0][size_t(i)] != 0; ++i)
                pool.append(state.PickPool[0][size_t(i)]);
            QCOMPARE(pool.size(),
                     source == PickSources::FullRange ? Limits::MaxNumber : ThirdRanks(source, highest).size());
            if (source == PickSources::FullRange)
                pool = pool.mid(0, highest);
            for (int s = 1; s <= 10; ++s) {
                const QList<int> set = SetOf(state, s, 10);
                for (int p = 1; p <= 10; ++p) {
                    const int n = set[p - 1];
                    if (s > sets || p > picks) {
                        QCOMPARE(n, 0);
                        continue;
                    }
                    QVERIFY2(pool.contains(n), qPrintable(QStringLiteral("%1 not in the pool").arg(n)));
                    if (p > 1)
                        QVERIFY2(set[p - 2] < n, qPrintable(QStringLiteral("set %1 not ascending").arg(s)));
                }
            }
        }
        QVERIFY(services.messages.isEmpty());
    }

    // Every number of the pool is drawn equally often: a chi-square over many calculations.
    // A draw that never reaches the last place of the pool fails it by far.
    void everyPoolNumberHasTheSameChance_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("picks");
        QTest::addColumn<double>("critical");  // chi-square at p = 0.001
        // The critical value belongs to one degree of freedom less than the pool has numbers: 48
        // here, then 15 and 16 in the rows below. It has to be changed together with the pool
        // size.
        QTest::newRow("full range of 49") << PickSources::FullRange << 6 << 84.04;
        QTest::newRow("top 16 of 49") << PickSources::TopThird << 6 << 37.70;
        QTest::newRow("bottom 17 of 49, one pick") << PickSources::BottomThird << 1 << 39.25;
    }
    void everyPoolNumberHasTheSameChance()
    {
        QFETCH(int, source);
        QFETCH(int, picks);
        QFETCH(double, critical);
        // With a fixed seed the statistic is the same on every run, so the test cannot fail now
        // and then by chance.
        ScriptedServices services(20240611);
        std::array<int, Limits::MaxNumber + 1> seen{};
        QList<int> pool;
        constexpr int Calculations = 2000;
        for (int round = 0; round < Calculations; ++round) {
            ProgramState state = DatabaseWithCounts(picks, 49, CountsRisingWithNumber(49));
            Ask(state, source, 49, picks, 10);
            PickFromTexts texts;
            QVERIFY(PickNumbers(state, services, texts));
            // The counts are the same in every round and so is the pool, so reading it once is
            // enough. Its length comes from the range and not from the first 0, because the
            // full-range pool goes on beyond 49.
            if (pool.isEmpty()) {
                const int m = source == PickSources::FullRange ? 49 : ThirdRanks(source, 49).size();
                for (int i = 1; i <= m; ++i)
                    pool.append(state.PickPool[0][size_t(i)]);
            }
            for (int s = 1; s <= 10; ++s) {
                for (int p = 1; p <= picks; ++p)
                    ++seen[size_t(state.PickSets[size_t(p)][size_t(s)])];
            }
        }
        // All numbers drawn, shared evenly over the pool: 2000 * 10 * 6 / 49 is about 2,449 per
        // number for the full range, and 7,500 for the top 16.
        const double expected = double(Calculations) * 10 * picks / pool.size();
        double chiSquare = 0;
        // Starts with all numbers drawn and loses those found in the pool. Anything left over is a
        // number from outside the pool or an empty place, which the chi-square sum alone would not
        // show.
        int outside = Calculations * 10 * picks;
        for (int n : pool) {
            const double d = seen[size_t(n)] - expected;
            chiSquare += d * d / expected;
            outside -= seen[size_t(n)];
        }
        QCOMPARE(outside, 0);
        QVERIFY2(chiSquare < critical, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
    }

    void setupFromTheBoxes_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("allowLess");
        QTest::addColumn<QStringList>("boxes");  // InColNum, InHighNum, InNumRows as typed
        QTest::addColumn<QStringList>("after");  // as Calculate leaves them
        QTest::addColumn<QList<int>>("values");  // PickCount, PickHighNum, EntryCount
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ready");
        using namespace PickSources;
        QTest::newRow("full range keeps what was typed")
            << FullRange << false << QStringList{" 9", "39", " 2"} << QStringList{" 9", "39", " 2"}
            << QList<int>{9, 39, 2} << "" << true;
        QTest::newRow("a third takes the database's picks and range")
            << TopThird << false << QStringList{" 3", " 7", " 2"} << QStringList{" 6", "49", " 2"}
            << QList<int>{6, 49, 2} << "" << true;
        QTest::newRow("fewer picks allowed") << MiddleThird << true << QStringList{" 3", "20", " 1"}
                                             << QStringList{" 3", "49", " 1"} << QList<int>{3, 49, 1} << "" << true;
        QTest::newRow("more picks than the database has")
            << BottomThird << true << QStringList{" 8", "49", " 1"} << QStringList{" 6", "49", " 1"}
            << QList<int>{6, 49, 1} << "Number of picks greater than allowed for database." << true;
        QTest::newRow("held to their tops") << FullRange << false << QStringList{"123", "99", "11"}
                                            << QStringList{"10", "60", "10"} << QList<int>{10, 60, 10} << "" << true;
        QTest::newRow("no highest number")
            << FullRange << false << QStringList{" 6", "", " 1"} << QStringList{" 6", "", " 1"} << QList<int>{6, 0, 1}
            << "Cannot work with missing number " << false;
        QTest::newRow("no picks") << FullRange << false << QStringList{" 0", "49", " 1"}
                                  << QStringList{" 0", "49", " 1"} << QList<int>{0, 49, 1}
                                  << "Cannot work with missing number " << false;
        QTest::newRow("no entry forms") << FullRange << false << QStringList{" 6", "49", ""}
                                        << QStringList{" 6", "49", ""} << QList<int>{6, 49, 0}
                                        << "Cannot work with missing number " << false;
    }
    void setupFromTheBoxes()
    {
        QFETCH(int, source);
        QFETCH(bool, allowLess);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, values);
        QFETCH(QString, message);
        QFETCH(bool, ready);
        ProgramState state = DatabaseWithCounts(6, 49, CountsRisingWithNumber(49));
        state.PickSource = source;
        PickSetupBoxes setup{boxes[0], boxes[1], boxes[2]};
        ScriptedServices services;
        QCOMPARE(ReadPickSetup(state, services, setup, allowLess), ready);
        QCOMPARE((QStringList{setup.InColNum, setup.InHighNum, setup.InNumRows}), after);
        QCOMPARE((QList<int>{state.PickCount, state.PickHighNum, state.EntryCount}), values);
        if (message.isEmpty()) {
            QVERIFY(services.messages.isEmpty());
        } else {
            QCOMPARE(services.messages.size(), 1);
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString(ready ? "Help" : "Error"));
            QCOMPARE(services.messages[0].style, MsgStyle::OkOnly);
        }
    }

    // The three setup boxes as they lose the focus, edited or not.
    void setupBoxLeft_data()
    {
        QTest::addColumn<QString>("box");  // entries, highest or picks
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString entries = QStringLiteral(" Must be 1 to 10");
        const QString highest = QStringLiteral(" Must be from 1 to 60");
        const QString picks = QStringLiteral(" Must be from 1 to 10");
        QTest::newRow("entries typed") << "entries"
                                       << "3" << 1 << " 3"
                                       << "";
        QTest::newRow("entries unedited stay") << "entries"
                                               << " 1" << 0 << " 1"
                                               << "";
        QTest::newRow("entries 10") << "entries"
                                    << "10" << 1 << "10"
                                    << "";
        QTest::newRow("entries 11") << "entries"
                                    << "11" << 1 << "10" << entries;
        QTest::newRow("entries emptied") << "entries"
                                         << "" << 1 << "10" << entries;
        QTest::newRow("entries 0 even unedited") << "entries"
                                                 << "0" << 0 << "10" << entries;
        QTest::newRow("highest typed") << "highest"
                                       << "39" << 1 << "39"
                                       << "";
        QTest::newRow("highest leading zero") << "highest"
                                              << "07" << 1 << " 7"
                                              << "";
        QTest::newRow("highest 61") << "highest"
                                    << "61" << 1 << "60" << highest;
        QTest::newRow("highest emptied") << "highest"
                                         << "" << 1 << "60" << highest;
        QTest::newRow("picks typed") << "picks"
                                     << "5" << 1 << " 5"
                                     << "";
        QTest::newRow("picks unedited") << "picks"
                                        << " 6" << 0 << " 6"
                                        << "";
        QTest::newRow("picks 11") << "picks"
                                  << "11" << 1 << "10" << picks;
        QTest::newRow("picks emptied, unedited") << "picks"
                                                 << "" << 0 << "10" << picks;
    }
    void setupBoxLeft()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, pending);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        ProgramState state = DatabaseWithCounts(6, 49, CountsRisingWithNumber(49));
        CreatePickSets(state, 11);
        state.PickSets[1][1] = 17;
        state.PickCount = 7;
        state.EditPending = pending;
        ScriptedServices services;
        QString after;
        if (box == "entries")
            after = LeaveEntriesBox(state, services, text);
        else if (box == "highest")
            after = LeaveHighNumBox(state, services, text);
        else
            after = LeavePickCountBox(state, services, text);
        QCOMPARE(after, shown);
        QCOMPARE(state.EditPending, 0);
        QCOMPARE(services.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString("Help"));
            QCOMPARE(services.messages[0].style, MsgStyle::OkOnly);
        }
        // Only the picks box changes the shape of the sets, and empties them.
        if (box == "picks") {
            QCOMPARE(state.PickCount, WholeValue(shown));
            QCOMPARE(state.PickSets[1][1], 0);
        } else {
            QCOMPARE(state.PickCount, 7);
            QCOMPARE(state.PickSets[1][1], 17);
        }
    }
};

// Supplies a main() without a GUI application, so the tests need no display. The moc file included
// after it belongs to the Q_OBJECT class defined in this source file and has to come after that
// class.
QTEST_GUILESS_MAIN(TestPickNumbers)
#include "test_picknumbers.moc"
