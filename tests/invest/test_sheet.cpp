// SPDX-License-Identifier: GPL-3.0-or-later
#include "cellprint.h"
#include "sheetfixture.h"

#include "core/programstate.h"
#include "invest/amounts.h"
#include "invest/sheet.h"

#include <QLocale>
#include <QTest>

#include <limits>

namespace {

// Rows 1..InvRowCount as "description|amount shown", the amount as the sheet shows it.
QStringList Shown(const ProgramState& state)
{
    QStringList rows;
    // The count is held as a double, so it is cast before it bounds the loop. Row 0 is left out,
    // and a count of 0 gives an empty list.
    for (int i = 1; i <= int(state.InvRowCount); ++i)
        rows << CellText(state.InvSheet(0, i)) + u'|' + AmountText(state.InvSheet(1, i));
    return rows;
}

}  // namespace

class TestSheet : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. Some rows below switch the default
    // locale to de_DE, and without the reset later tests would see "1.234,50" where they expect
    // "1,234.50".
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void calculate_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("total");
        QTest::newRow("tickets, tickets, sub total, win, sub total")
            << QStringList{"Tickets|-10", "Tickets|-10", "Sub Total|", "Win|25", "Sub Total|"}
            << QStringList{"Tickets|-10.00", "Tickets|-10.00", "Sub Total|-20.00", "Win|25.00", "Sub Total|25.00"}
            << "5.00";
        QTest::newRow("amounts after the last sub total count in the total only")
            << QStringList{"Tickets|-5", "Sub Total|", "Win|7.5", "Refund|1234.5"}
            << QStringList{"Tickets|-5.00", "Sub Total|-5.00", "Win|7.50", "Refund|1,234.50"} << "1,237.00";
        QTest::newRow("rows without a description drop out with their amounts")
            << QStringList{"|12", "Keep|3", "|", " |", "|-40", "Next|-1"}
            << QStringList{"Keep|3.00", " |", "Next|-1.00"} << "2.00";
        QTest::newRow("an empty sheet") << QStringList{} << QStringList{} << "0.00";
        QTest::newRow("sub total in any case, but exactly the words")
            << QStringList{"A|4", "SUB TOTAL|", "B|6", " Sub Total|", "Sub total |1", "SubTotal|2", "sub total|"}
            << QStringList{"A|4.00",          "SUB TOTAL|4.00", "B|6.00",        " Sub Total|",
                           "Sub total |1.00", "SubTotal|2.00",  "sub total|9.00"}
            << "13.00";
        QTest::newRow("an amount typed into a sub total row is replaced")
            << QStringList{"A|3", "Sub Total|99"} << QStringList{"A|3.00", "Sub Total|3.00"} << "3.00";
        QTest::newRow("a sub total never adds into the next one")
            << QStringList{"A|1", "Sub Total|", "Sub Total|"}
            << QStringList{"A|1.00", "Sub Total|1.00", "Sub Total|.00"} << "1.00";
        QTest::newRow("a total below 1 keeps its zero")
            << QStringList{"A|-0.75", "B|0.25"} << QStringList{"A|-.75", "B|.25"} << "-0.50";
    }
    void calculate()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        QFETCH(QString, total);
        ProgramState state = StateWithSheet(rows);
        QCOMPARE(Shown(state), expected);
        QCOMPARE(state.InvRowCount, double(expected.size()));
        QCOMPARE(TotalText(state.InvTotal, true), total);
        // Every row after the counted ones is empty, spare rows included.
        for (int i = expected.size() + 1; i < Limits::SheetRows; ++i) {
            QCOMPARE(state.InvSheet(0, i), Cell());
            QCOMPARE(state.InvSheet(1, i), Cell());
        }
        // A second calculation changes nothing.
        const CellTable once = state.InvSheet;
        CalculateSheet(state);
        QCOMPARE(state.InvSheet, once);
    }

    // Row 105 is the last one that counts. Its entry moves up to row 1 because the rows above are
    // empty, while row 106 is cleared without being counted.
    void onlyRowsUpTo105Count()
    {
        ProgramState state;
        state.InvSheet = NewInvSheet();
        state.InvSheet(0, 105) = Cell::fromText("Last");
        state.InvSheet(1, 105) = Cell::fromReal(2);
        state.InvSheet(0, 106) = Cell::fromText("Spare");
        state.InvSheet(1, 106) = Cell::fromReal(50);
        CalculateSheet(state);
        QCOMPARE(state.InvRowCount, 1.0);
        QCOMPARE(state.InvSheet(0, 1), Cell::fromText("Last"));
        // Totals are whole ten-thousandths, so 2 is 20000. Had row 106 been added, this would be
        // 520000.
        QCOMPARE(state.InvTotal, qint64(20000));
        QCOMPARE(state.InvSheet(0, 106), Cell());
    }

    void totalInTenThousandths_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<qint64>("total");
        // 1/32 and 3/32 are exact: their ten-thousandths end in a half.
        QTest::newRow("half down to even") << QList<double>{0.03125} << qint64(312);
        QTest::newRow("half up to even") << QList<double>{0.09375} << qint64(938);
        QTest::newRow("negative half") << QList<double>{-0.03125} << qint64(-312);
        QTest::newRow("each amount rounded before adding") << QList<double>{0.03125, 0.03125} << qint64(624);
        QTest::newRow("amounts beyond the count leave it") << QList<double>{1e300, 1e300, 1e300} << AmountBeyond;
        QTest::newRow("and at its other end") << QList<double>{-1e300, -1e300} << AmountBeyond;
    }
    void totalInTenThousandths()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(qint64, total);
        ProgramState state;
        state.InvSheet = NewInvSheet();
        for (int i = 0; i < amounts.size(); ++i) {
            state.InvSheet(0, i + 1) = Cell::fromText("Row");
            state.InvSheet(1, i + 1) = Cell::fromReal(amounts[i]);
        }
        state.InvSheet(0, amounts.size() + 1) = Cell::fromText("Sub Total");
        CalculateSheet(state);
        QCOMPARE(state.InvTotal, total);
        // One sub total over every row: it and the total are the same figure.
        QCOMPARE(CellAmount(state.InvSheet(1, amounts.size() + 1)), total);
    }

    void amountText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("thousands") << "en_US" << 1234.5 << "1,234.50";
        QTest::newRow("negative") << "en_US" << -10.0 << "-10.00";
        QTest::newRow("below 1") << "en_US" << 0.5 << ".50";
        QTest::newRow("negative below 1") << "en_US" << -0.5 << "-.50";
        QTest::newRow("zero") << "en_US" << 0.0 << ".00";
        QTest::newRow("rounds to zero without a sign") << "en_US" << -0.004 << ".00";
        QTest::newRow("rounds up into a new group") << "en_US" << 999.999 << "1,000.00";
        QTest::newRow("millions") << "en_US" << -1234567.891 << "-1,234,567.89";
        QTest::newRow("the locale's separators") << "de_DE" << 1234.5 << "1.234,50";
        QTest::newRow("the locale's point below 1") << "de_DE" << 0.5 << ",50";
        QTest::newRow("grouped 3 then 2") << "en_IN" << 1234567.5 << "12,34,567.50";
        QTest::newRow("one group of 3") << "en_IN" << -1234.5 << "-1,234.50";
        // Where the locale leaves four digits ungrouped, the sheet still groups them.
        QTest::newRow("four digits grouped") << "es_ES" << 1234.5 << "1.234,50";
        QTest::newRow("the locale's marks, the digits 0 to 9")
            << "ar_EG" << 1234567.5 << QStringLiteral("1\u066C234\u066C567\u066B50");
    }
    void amountText()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(AmountText(value), text);
        QCOMPARE(AmountText(Cell::fromReal(value)), text);
    }

    void amountTextOfOtherCells_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty shows empty") << Cell() << "";
        // Empty text is treated like an empty cell, not as a zero, which would show ".00".
        QTest::newRow("an empty text shows empty") << Cell::fromText("") << "";
        QTest::newRow("a whole number") << Cell::fromWhole(-25) << "-25.00";
        // The leading digits count and the rest is ignored.
        QTest::newRow("a text shows what it counts for") << Cell::fromText("12abc") << "12.00";
    }
    void amountTextOfOtherCells()
    {
        QFETCH(Cell, cell);
        QFETCH(QString, text);
        QCOMPARE(AmountText(cell), text);
    }

    void totalText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("withZero");
        QTest::addColumn<QString>("withoutZero");
        QTest::newRow("zero") << "en_US" << qint64(0) << "0.00"
                              << ".00";
        QTest::newRow("five") << "en_US" << qint64(50000) << "5.00"
                              << "5.00";
        QTest::newRow("negative") << "en_US" << qint64(-120000) << "-12.00"
                                  << "-12.00";
        QTest::newRow("below 1") << "en_US" << qint64(5000) << "0.50"
                                 << ".50";
        QTest::newRow("a half cent rounds away from zero") << "en_US" << qint64(-50) << "-0.01"
                                                           << "-.01";
        QTest::newRow("under a half cent") << "en_US" << qint64(-49) << "0.00"
                                           << ".00";
        QTest::newRow("grouped") << "en_US" << qint64(12345000) << "1,234.50"
                                 << "1,234.50";
        QTest::newRow("the lowest in range") << "en_US" << -LargestAmount << "-922,337,203,685,477.58"
                                             << "-922,337,203,685,477.58";
        QTest::newRow("beyond the range") << "en_US" << AmountBeyond << "Out of range"
                                          << "Out of range";
        QTest::newRow("the locale's point") << "de_DE" << qint64(0) << "0,00"
                                            << ",00";
        QTest::newRow("the lowest in range, grouped 3 then 2")
            << "en_IN" << -LargestAmount << "-92,23,37,20,36,85,477.58"
            << "-92,23,37,20,36,85,477.58";
    }
    void totalText()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, total);
        QFETCH(QString, withZero);
        QFETCH(QString, withoutZero);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(TotalText(total, true), withZero);
        QCOMPARE(TotalText(total, false), withoutZero);
    }

    void insertBlankRow_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("typedBelow");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("inserted");
        QTest::addColumn<QStringList>("expected");
        const QStringList five{"A|1", "B|2", "C|3", "D|4", "E|5"};
        QTest::newRow("at 3 of five rows")
            << five << QStringList{} << 3 << true
            << QStringList{"A|1.00", "B|2.00", "BlankLine|", "C|3.00", "D|4.00", "E|5.00"};
        QTest::newRow("at 50 of five rows")
            << five << QStringList{} << 50 << true
            << QStringList{"A|1.00", "B|2.00", "C|3.00", "D|4.00", "E|5.00", "BlankLine|"};
        QTest::newRow("at 1") << QStringList{"A|1"} << QStringList{} << 1 << true
                              << QStringList{"BlankLine|", "A|1.00"};
        QTest::newRow("into an empty sheet")
            << QStringList{} << QStringList{} << 7 << true << QStringList{"BlankLine|"};
        QTest::newRow("at 0") << five << QStringList{} << 0 << false
                              << QStringList{"A|1.00", "B|2.00", "C|3.00", "D|4.00", "E|5.00"};
        QTest::newRow("at 105") << five << QStringList{} << 105 << false
                                << QStringList{"A|1.00", "B|2.00", "C|3.00", "D|4.00", "E|5.00"};
        QTest::newRow("rows typed below the counted ones move along")
            << QStringList{"A|1", "B|2"} << QStringList{"F|6", "G|"} << 2 << true
            << QStringList{"A|1.00", "BlankLine|", "B|2.00", "F|6.00", "G|"};
    }
    void insertBlankRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, typedBelow);
        QFETCH(int, at);
        QFETCH(bool, inserted);
        QFETCH(QStringList, expected);
        ProgramState state = StateWithSheet(rows);
        const CellTable typed = SheetOf(typedBelow);
        for (int i = 1; i <= typedBelow.size(); ++i) {
            state.InvSheet(0, rows.size() + i) = typed(0, i);
            state.InvSheet(1, rows.size() + i) = typed(1, i);
        }
        const CellTable before = state.InvSheet;
        QCOMPARE(InsertBlankRow(state, at), inserted);
        QCOMPARE(state.InvChanged, inserted ? 1 : 0);
        if (!inserted)
            QCOMPARE(state.InvSheet, before);
        QCOMPARE(state.InvRowCount, double(rows.size() + (inserted ? 1 : 0)));
        CalculateSheet(state);
        QCOMPARE(Shown(state), expected);
    }

    void insertIntoAFullSheetIsRefused_data()
    {
        QTest::addColumn<int>("counted");
        QTest::addColumn<bool>("typedInto105");
        QTest::newRow("105 counted rows") << 105 << false;
        // By the count one row is still free, but row 105 holds text that an insertion would push
        // into row 106, which does not count.
        QTest::newRow("104 counted and the last row typed") << 104 << true;
    }
    void insertIntoAFullSheetIsRefused()
    {
        QFETCH(int, counted);
        QFETCH(bool, typedInto105);
        QStringList rows;
        for (int i = 1; i <= counted; ++i)
            rows << QStringLiteral("Row %1|%1").arg(i);
        ProgramState state = StateWithSheet(rows);
        // The text is written after the calculation, so the count stays at 104.
        if (typedInto105)
            state.InvSheet(0, 105) = Cell::fromText("Typed");
        const CellTable before = state.InvSheet;
        // Position 3 is accepted in a sheet of five rows, so the refusal here comes from the full
        // sheet and not from the position.
        QVERIFY(!InsertBlankRow(state, 3));
        QCOMPARE(state.InvSheet, before);
        QCOMPARE(state.InvRowCount, double(counted));
        QCOMPARE(state.InvChanged, 0);
    }
};

// The tests need no window system, so this main sets up only a core application. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSheet)
#include "test_sheet.moc"
