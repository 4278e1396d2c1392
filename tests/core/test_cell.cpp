// SPDX-License-Identifier: GPL-3.0-or-later
// A cell holds its value in place and owns a text of its own: every way of copying,
// moving and exchanging cells, between every pair of kinds, leaves each cell whole.
#include "cellprint.h"
#include "core/cell.h"

#include <QTest>

#include <limits>
#include <memory>
#include <utility>

namespace {

// One cell of every kind, the edges of each among them.
QList<Cell> Samples()
{
    return {Cell(),
            Cell::fromWhole(7),
            Cell::fromWhole(std::numeric_limits<qint64>::min()),
            Cell::fromReal(2.5),
            Cell::fromText(QStringLiteral("Lotto 6/49")),
            Cell::fromText(QString()),
            Cell::fromDate(QDate(1982, 6, 12)),
            Cell::fromDate(QDate()),
            Cell::fromAmount(123456789)};
}

}  // namespace

class TestCell : public QObject {
    Q_OBJECT

private slots:
    void copiesMovesAndSwapsOverEveryKind_data()
    {
        QTest::addColumn<int>("source");
        const QList<Cell> samples = Samples();
        for (int s = 0; s < samples.size(); ++s) {
            const std::unique_ptr<char[]> name(toString(samples[s]));
            QTest::newRow(name.get()) << s;
        }
    }
    void copiesMovesAndSwapsOverEveryKind()
    {
        QFETCH(int, source);
        const QList<Cell> samples = Samples();
        const Cell& from = samples[source];
        for (const Cell& before : samples) {
            Cell copied = before;
            copied = from;
            QCOMPARE(copied, from);

            Cell moved = before;
            Cell taken = from;
            moved = std::move(taken);
            QCOMPARE(moved, from);
            QVERIFY(taken.isEmpty());  // NOLINT(bugprone-use-after-move): a moved-from cell is empty

            Cell left = before;
            Cell right = from;
            left.swap(right);
            QCOMPARE(left, from);
            QCOMPARE(right, before);

            CellTable table(1, 2);
            table(0, 0) = before;
            table(0, 1) = from;
            table.swapRows(0, 1);
            QCOMPARE(table(0, 0), from);
            QCOMPARE(table(0, 1), before);
        }
        Cell self = from;
        Cell& same = self;
        self = same;
        QCOMPARE(self, from);
        Cell constructed(from);
        QCOMPARE(constructed, from);
        constructed.clear();
        QCOMPARE(from, Samples().at(source));
    }

    // A copy has a text of its own: changing either leaves the other as it was.
    void copiedTextsStandApart()
    {
        Cell first = Cell::fromText(QStringLiteral("first"));
        Cell second = first;
        second.setText(QStringLiteral("second"));
        QCOMPARE(first.text(), QStringLiteral("first"));
        first.setWhole(3);
        QCOMPARE(second.text(), QStringLiteral("second"));
        second.setDate(QDate(2000, 2, 29));
        QCOMPARE(second.date(), QDate(2000, 2, 29));
    }

    // A date comes back as the QDate it was, an invalid one as invalid; kinds never compare
    // equal across, whatever their stored bits.
    void keepsDatesAndTellsKindsApart()
    {
        for (const QDate date : {QDate(1, 1, 1), QDate(9999, 12, 31), QDate(1998, 1, 10), QDate()})
            QCOMPARE(Cell::fromDate(date).date(), date);
        QVERIFY(Cell::fromWhole(0) != Cell());
        QVERIFY(Cell::fromWhole(QDate(1998, 1, 10).toJulianDay()) != Cell::fromDate(QDate(1998, 1, 10)));
        QVERIFY(Cell::fromAmount(5) != Cell::fromWhole(5));
        QVERIFY(Cell::fromReal(0.0) != Cell::fromWhole(0));
    }
};

QTEST_APPLESS_MAIN(TestCell)
#include "test_cell.moc"
