// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawbuilder.h"

#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"
#include "scriptedservices.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

ProgramState StateWithDates(const QList<Cell>& dates)
{
    DrawBuilder builder;
    for (qsizetype i = 0; i < dates.size(); ++i)
        builder.draw(dates[i], {int(i + 1)});  // tags the draw
    ProgramState state = builder.noDefaults();
    for (int r = 1; r <= state.RecordCount; ++r)
        state.DrawTable(0, r) = Cell::fromWhole(100 + r);  // stale numbers, renumbered by the sort
    return state;
}

QList<int> Tags(const ProgramState& state)
{
    QList<int> tags;
    for (int r = 1; r <= state.RecordCount; ++r)
        tags.append(int(CellNumber(state.DrawTable(2, r))));
    return tags;
}

Cell D(int y, int m, int d)
{
    return Cell::fromDate(QDate(y, m, d));
}

// The sort as it once was, moving whole rows as it compares: the order of rows the sort
// works out now must leave exactly the same table, also when it stops part way.
bool RowMovingSort(ProgramState& state, int removedRow)
{
    CellTable& table = state.DrawTable;
    const int n = qMin(qMax(0, state.RecordCount), qMax(0, table.rows() - 1));
    int removed = removedRow >= 1 && removedRow <= n ? removedRow : 0;
    auto dateAt = [&](int row) {
        const std::optional<QDate> date = CellDate(table(1, row));
        if (!date)
            throw row;
        return *date;
    };
    try {
        for (int gap = n / 2; gap > 0; gap /= 2) {
            for (int i = gap; i <= n - 1; ++i) {
                for (int b = i - gap + 1; b > 0; b -= gap) {
                    const int c = b + gap;
                    if (c == removed)
                        break;
                    if (b == removed) {
                        table.swapRows(b, c);
                        removed = c;
                        continue;
                    }
                    const QDate atB = dateAt(b);
                    if (atB <= dateAt(c))
                        break;
                    table.swapRows(b, c);
                    table(1, c) = Cell::fromDate(atB);
                }
            }
        }
    } catch (int) {
        return false;
    }
    for (int r = 1; r <= n; ++r)
        table(0, r) = Cell::fromWhole(r);
    if (removed != 0) {
        for (int column = 0; column < table.columns(); ++column)
            table(column, n) = Cell();
        state.RecordCount = n - 1;
    }
    return true;
}

}  // namespace

class TestSortRank : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void sortDraws_data()
    {
        QTest::addColumn<QList<Cell>>("dates");
        QTest::addColumn<QList<int>>("tags");
        // Any date a file can hold is a draw's own date: none makes the sort drop it.
        const Cell far = D(2500, 2, 19);
        QTest::newRow("empty") << QList<Cell>{} << QList<int>{};
        QTest::newRow("one") << QList<Cell>{D(1998, 1, 3)} << QList<int>{1};
        QTest::newRow("only draw dated 19 February 2500") << QList<Cell>{far} << QList<int>{1};
        QTest::newRow("reversed") << QList<Cell>{D(1998, 1, 17), D(1998, 1, 10), D(1998, 1, 3)} << QList<int>{3, 2, 1};
        QTest::newRow("19 February 2500 first sorts last and stays")
            << QList<Cell>{far, D(1998, 1, 3), D(1998, 1, 10)} << QList<int>{2, 3, 1};
        QTest::newRow("two draws dated 19 February 2500 stay")
            << QList<Cell>{far, D(1998, 1, 3), far} << QList<int>{2, 1, 3};
        QTest::newRow("text dates take part")
            << QList<Cell>{Cell::fromText("1/10/1998"), D(1998, 1, 3)} << QList<int>{2, 1};
        QTest::newRow("inserted in the middle")
            << QList<Cell>{D(1998, 1, 3), D(1998, 1, 10), D(1998, 1, 17), D(1998, 1, 7)} << QList<int>{1, 4, 2, 3};
    }
    void sortDraws()
    {
        QFETCH(QList<Cell>, dates);
        QFETCH(QList<int>, tags);
        ProgramState state = StateWithDates(dates);
        ScriptedServices services;
        QVERIFY(SortDrawsByDate(state, services));
        QCOMPARE(Tags(state), tags);
        QVERIFY(services.messages.isEmpty());
        QVERIFY(!services.busy);
        QDate previous;
        for (int r = 1; r <= state.RecordCount; ++r) {
            QCOMPARE(state.DrawTable(0, r), Cell::fromWhole(r));
            const QDate date = *CellDate(state.DrawTable(1, r));
            QVERIFY(!previous.isValid() || previous <= date);
            previous = date;
        }
    }

    // A draw being deleted is known by its row: it goes, whatever its date, and every
    // other draw stays in date order.
    void removesTheNamedRow_data()
    {
        QTest::addColumn<QList<Cell>>("dates");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QList<int>>("tags");
        const QList<Cell> three{D(1998, 1, 3), D(1998, 1, 10), D(1998, 1, 17)};
        QTest::newRow("the middle") << three << 2 << QList<int>{1, 3};
        QTest::newRow("the first") << three << 1 << QList<int>{2, 3};
        QTest::newRow("the last") << three << 3 << QList<int>{1, 2};
        QTest::newRow("the only one") << QList<Cell>{D(1998, 1, 3)} << 1 << QList<int>{};
        QTest::newRow("beside a draw dated 19 February 2500")
            << QList<Cell>{D(1998, 1, 3), D(2500, 2, 19), D(1998, 1, 10)} << 1 << QList<int>{3, 2};
        QTest::newRow("one dated 19 February 2500")
            << QList<Cell>{D(2500, 2, 19), D(1998, 1, 3), D(2500, 2, 19)} << 3 << QList<int>{2, 1};
        QTest::newRow("dated later than all others")
            << QList<Cell>{D(1998, 1, 3), D(9999, 12, 31), D(1998, 1, 10)} << 2 << QList<int>{1, 3};
        QTest::newRow("its own date unreadable")
            << QList<Cell>{D(1998, 1, 10), Cell::fromText("tomorrow"), D(1998, 1, 3)} << 2 << QList<int>{3, 1};
        QTest::newRow("no such row") << three << 4 << QList<int>{1, 2, 3};
    }
    void removesTheNamedRow()
    {
        QFETCH(QList<Cell>, dates);
        QFETCH(int, removed);
        QFETCH(QList<int>, tags);
        ProgramState state = StateWithDates(dates);
        ScriptedServices services;
        QVERIFY(SortDrawsByDate(state, services, removed));
        QCOMPARE(Tags(state), tags);
        QVERIFY(services.messages.isEmpty());
        for (int r = 1; r <= state.RecordCount; ++r)
            QCOMPARE(state.DrawTable(0, r), Cell::fromWhole(r));
        // Nothing of the deleted draw is left behind the others.
        if (state.RecordCount < dates.size()) {
            for (int c = 0; c < state.DrawTable.columns(); ++c)
                QVERIFY(state.DrawTable(c, state.RecordCount + 1).isEmpty());
        }
    }

    void movedDatesBecomeDateValues()
    {
        ProgramState state = StateWithDates({Cell::fromText("1/10/1998"), D(1998, 1, 3)});
        ScriptedServices services;
        QVERIFY(SortDrawsByDate(state, services));
        QCOMPARE(state.DrawTable(1, 2), D(1998, 1, 10));
    }

    // Random databases of few distinct dates, some of them texts, some with a date that
    // cannot be read, sorted with and without a draw taken out; every fourth one is in
    // date order already, and the one after it too, every other time all in date values
    // (a draw taken out of equal dates can change their order).
    void sameAsMovingRows()
    {
        QRandomGenerator random(19);
        for (int round = 0; round < 300; ++round) {
            const int n = int(random.bounded(40));
            QList<Cell> dates;
            QDate last(1998, 1, 3);
            for (int r = 0; r < n; ++r) {
                const QDate date = round % 4 == 0 ? (last = last.addDays(qint64(random.bounded(2))))
                    : round % 4 == 1              ? (last = last.addDays(qint64(random.bounded(3))))
                                                  : QDate(1998, 1, 3).addDays(qint64(random.bounded(12)));
                const quint32 form = round % 8 == 1 ? 39 : random.bounded(40);
                dates << (form == 0       ? Cell::fromText(QStringLiteral("never"))
                              : form < 12 ? Cell::fromText(ShortDateText(date))
                                          : Cell::fromDate(date));
            }
            const int removed = int(random.bounded(n + 2));
            ProgramState before;
            before.DrawTable = CellTable(Limits::DrawColumns, n + 1);
            before.RecordCount = n;
            for (int r = 1; r <= n; ++r) {
                before.DrawTable(0, r) = Cell::fromWhole(100 + r);
                before.DrawTable(1, r) = dates[r - 1];
                before.DrawTable(2, r) = Cell::fromWhole(r);
            }
            ProgramState expected = before;
            const bool sorted = RowMovingSort(expected, removed);
            for (const SortStop stop : {SortStop::Partly, SortStop::Untouched}) {
                ProgramState state = before;
                ScriptedServices services;
                QCOMPARE(SortDrawsByDate(state, services, removed, stop), sorted);
                QCOMPARE(services.messages.size(), sorted ? 0 : 1);
                const ProgramState& left = !sorted && stop == SortStop::Untouched ? before : expected;
                QCOMPARE(state.RecordCount, left.RecordCount);
                QCOMPARE(state.DrawTable, left.DrawTable);
            }
        }
    }

    // Every delete from up to nine draws in date order, strictly or with equal dates, as
    // date values, texts or both, leaves what the row-moving sort left.
    void deletesFromDrawsInOrder()
    {
        for (int n = 1; n <= 9; ++n) {
            for (const int step : {1, 0}) {
                for (int forms = 0; forms < 3; ++forms) {
                    ProgramState before;
                    before.DrawTable = CellTable(Limits::DrawColumns, n + 1);
                    before.RecordCount = n;
                    for (int r = 1; r <= n; ++r) {
                        const QDate date = QDate(1998, 1, 3).addDays(step * r + (step == 0 && r > n / 2 ? 1 : 0));
                        const bool text = forms == 1 || (forms == 2 && r % 2 == 0);
                        before.DrawTable(1, r) = text ? Cell::fromText(ShortDateText(date)) : Cell::fromDate(date);
                        before.DrawTable(2, r) = Cell::fromWhole(r);
                    }
                    for (int removed = 1; removed <= n; ++removed) {
                        ProgramState expected = before;
                        QVERIFY(RowMovingSort(expected, removed));
                        ProgramState state = before;
                        ScriptedServices services;
                        QVERIFY(SortDrawsByDate(state, services, removed));
                        QCOMPARE(state.RecordCount, expected.RecordCount);
                        QCOMPARE(state.DrawTable, expected.DrawTable);
                    }
                }
            }
        }
    }

    void unreadableDateStopsTheSort()
    {
        ProgramState state = StateWithDates({D(1998, 1, 10), Cell::fromText("tomorrow")});
        ScriptedServices services;
        QVERIFY(!SortDrawsByDate(state, services));
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, QString("Cannot sort file"));
        QCOMPARE(services.messages[0].title, QString("Help"));
        QCOMPARE(services.messages[0].style, 0);
        QCOMPARE(state.DrawTable(0, 1), Cell::fromWhole(101));  // not renumbered
        QVERIFY(!services.busy);
    }

    void rank_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<bool>("numberOrder");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("5 7 7 3") << 4 << QList<int>{5, 7, 7, 3} << false << QList<int>{2, 3, 1, 4};
        QTest::newRow("all equal") << 6 << QList<int>{0, 0, 0, 0, 0, 0} << false << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("number order") << 4 << QList<int>{5, 7, 7, 3} << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("highest 1") << 1 << QList<int>{9} << false << QList<int>{1};
        QTest::newRow("ascending counts") << 5 << QList<int>{1, 2, 3, 4, 5} << false << QList<int>{5, 4, 3, 2, 1};
        // A long run of ties that the shell sort scrambles needs more than five
        // neighbour passes: the ranking leaves it partly out of number order.
        QList<int> ties(20, 1);
        ties[19] = 2;
        QTest::newRow("five passes only")
            << 20 << ties << false << QList<int>{20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 10, 15, 16, 17, 18, 19};
    }
    void rank()
    {
        QFETCH(int, highest);
        QFETCH(QList<int>, counts);
        QFETCH(bool, numberOrder);
        QFETCH(QList<int>, numbers);
        ProgramState state = DrawBuilder(6, highest).noDefaults().countsOnly(counts, 0);
        state.NumberCounts[1][highest == 60 ? 60 : highest + 1] = 99;  // never ranked
        RankNumbers(state, numberOrder ? RankOrder::NumberOrder : RankOrder::ByCount);
        QList<int> got;
        for (int n = 1; n <= highest; ++n) {
            got.append(state.RankedNumbers[0][n]);
            QCOMPARE(state.RankedNumbers[1][n], counts[state.RankedNumbers[0][n] - 1]);
        }
        QCOMPARE(got, numbers);
        QCOMPARE(state.RankedNumbers[0][0], 0);
        if (highest < 60)
            QCOMPARE(state.RankedNumbers[0][highest + 1], 0);
    }
};

QTEST_GUILESS_MAIN(TestSortRank)
#include "test_sortrank.moc"
