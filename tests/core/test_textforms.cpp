// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cell.h"
#include "core/textforms.h"
#include "scriptedservices.h"

#include <QLocale>
#include <QTest>

class TestTextForms : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void rightJustify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("6 in 2") << "6" << 2 << " 6";
        QTest::newRow("49 in 2") << "49" << 2 << "49";
        // A short text is padded on the left, but a long one loses its right end: "123" in 2 gives
        // "12", not "23".
        QTest::newRow("123 in 2 keeps the left") << "123" << 2 << "12";
        QTest::newRow("empty in 2") << "" << 2 << "  ";
        QTest::newRow("currency in 2") << "$" << 2 << " $";
        QTest::newRow("record in 4") << "17" << 4 << "  17";
    }
    void rightJustify()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(RightJustify(text, width), expected);
    }

    // Every place that shows the title shows what it showed of a title of up to 40
    // characters; a longer one is shortened to as much.
    void shownTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        const QString ellipsis = QStringLiteral("\u2026");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("short") << "Lotto 6/49"
                               << "Lotto 6/49";
        QTest::newRow("40 characters") << QString(40, u'x') << QString(40, u'x');
        QTest::newRow("41 characters") << QString(40, u'x') + u'y' << QString(39, u'x') + ellipsis;
        QTest::newRow("1000 characters") << QString(1000, u'T') << QString(39, u'T') + ellipsis;
        QTest::newRow("never half a character")
            << QString(38, u'x') + QStringLiteral("\U0001F340 and more") << QString(38, u'x') + ellipsis;
        QTest::newRow("40 with a pair at the end")
            << QString(38, u'x') + QStringLiteral("\U0001F340") << QString(38, u'x') + QStringLiteral("\U0001F340");
    }
    void shownTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(ShownTitle(title), shown);
    }

    void numberPatterns_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("signedForm");
        QTest::newRow("zero") << qint64(0) << ""
                              << " 0";
        QTest::newRow("seven") << qint64(7) << "7"
                               << " 7";
        QTest::newRow("negative") << qint64(-3) << "-3"
                                  << "-3";
        QTest::newRow("large") << qint64(2002) << "2002"
                               << " 2002";
    }
    void numberPatterns()
    {
        QFETCH(qint64, value);
        QFETCH(QString, hash);
        QFETCH(QString, signedForm);
        QCOMPARE(FormatHash(value), hash);
        QCOMPARE(SignedText(value), signedForm);
    }

    // The setup boxes and the pick grid: blanks for 0, the first two digits of more.
    void twoDigits_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << qint64(0) << "  ";
        QTest::newRow("seven") << qint64(7) << " 7";
        QTest::newRow("49") << qint64(49) << "49";
        QTest::newRow("123 keeps the left") << qint64(123) << "12";
        // The minus takes one of the two places, so -3 already fills the width and gets no blank.
        QTest::newRow("negative") << qint64(-3) << "-3";
    }
    void twoDigits()
    {
        QFETCH(qint64, value);
        QFETCH(QString, shown);
        QCOMPARE(TwoDigits(value), shown);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks then digits") << "   12" << 12.0;
        // Reading stops at the first character that cannot belong to the number and the rest is
        // dropped. "abc7" has no number at its start and gives 0.
        QTest::newRow("trailing letters") << "7abc" << 7.0;
        QTest::newRow("letters first") << "abc7" << 0.0;
        QTest::newRow("leading zero") << "05" << 5.0;
        QTest::newRow("fraction") << "12.56" << 12.56;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("minus") << "-10" << -10.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        // An e without digits after it is not part of the number, so the 4 before it still counts.
        QTest::newRow("dangling exponent") << "4e" << 4.0;
        // A double ends near 1.8e308. The expected result is 0, not infinity.
        QTest::newRow("too large to hold") << "1e400" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("date text") << "1/3/1998" << 1.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference, so 12.56 need not match to the last
        // bit.
        QCOMPARE(LeadingNumber(text), expected);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        // An exact half goes to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. Anything past
        // the half rounds as usual, so 2.51 gives 3.
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("2.51") << 2.51 << qint64(3);
        QTest::newRow("16.33") << 49.0 / 3.0 << qint64(16);
        // A qint64 ends near 9.22e18, so a larger value is held at 9.2e18 instead of overflowing
        // in the conversion.
        QTest::newRow("huge") << 1e300 << qint64(9200000000000000000LL);
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    void digitKeyFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("beeps");
        QTest::newRow("7") << int('7') << int('7') << 0;
        QTest::newRow("0") << int('0') << int('0') << 0;
        QTest::newRow("backspace") << 8 << 8 << 0;
        QTest::newRow("letter") << int('a') << 0 << 1;
        QTest::newRow("minus") << int('-') << 0 << 1;
        QTest::newRow("point") << int('.') << 0 << 1;
        QTest::newRow("space") << int(' ') << 0 << 1;
    }
    void digitKeyFilter()
    {
        QFETCH(int, key);
        QFETCH(int, expected);
        QFETCH(int, beeps);
        ScriptedServices services;
        int k = key;
        // The filter answers twice, by its return value and by changing k in place. A refused key
        // becomes 0 in both and beeps once.
        QCOMPARE(DigitKeyFilter(k, services), expected);
        QCOMPARE(k, expected);
        QCOMPARE(services.beeps, beeps);
    }

    void shortDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << "en_US"
                               << "M/d/yyyy"
                               << "1/3/1998";
        QTest::newRow("en_GB") << "en_GB"
                               << "dd/MM/yyyy"
                               << "03/01/1998";
        QTest::newRow("de_DE") << "de_DE"
                               << "dd.MM.yyyy"
                               << "03.01.1998";
        QTest::newRow("C names the month") << "C"
                                           << "yyyy-MM-dd"
                                           << "1998-01-03";
    }
    void shortDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(ShortDateFormat(), format);
        QCOMPARE(ShortDateText(QDate(1998, 1, 3)), text);
        QCOMPARE(ParseShortDate(text), std::optional<QDate>(QDate(1998, 1, 3)));
    }

    void parseDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");  // invalid: not a date
        QTest::newRow("slashes") << "1/3/1998" << QDate(1998, 1, 3);
        QTest::newRow("dashes") << "1-3-1998" << QDate(1998, 1, 3);
        QTest::newRow("points") << "1.3.1998" << QDate(1998, 1, 3);
        QTest::newRow("blanks around") << " 12/31/2001 " << QDate(2001, 12, 31);
        QTest::newRow("two-digit 98") << "1/3/98" << QDate(1998, 1, 3);
        // Two-digit years split between 29 and 30: 29 becomes 2029 and 30 becomes 1930.
        QTest::newRow("two-digit 29") << "1/3/29" << QDate(2029, 1, 3);
        QTest::newRow("two-digit 30") << "1/3/30" << QDate(1930, 1, 3);
        QTest::newRow("leap day") << "2/29/2000" << QDate(2000, 2, 29);
        // 1900 is divisible by 100 but not by 400, so it has no 29 February, unlike 2000 in the
        // row before.
        QTest::newRow("no leap day") << "2/29/1900" << QDate();
        QTest::newRow("month 13") << "13/1/1998" << QDate();
        QTest::newRow("two parts") << "1/3" << QDate();
        QTest::newRow("letters") << "Jan 3 1998" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("trailing separator") << "1/3/" << QDate();
        QTest::newRow("three-digit year") << "1/3/998" << QDate();
    }
    void parseDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const std::optional<QDate> got = ParseShortDate(text);
        // An invalid date in the table means that the result must be an empty optional, not one
        // that holds an invalid date.
        if (expected.isValid())
            QCOMPARE(got, std::optional<QDate>(expected));
        else
            QVERIFY(!got);
    }

    void cellConversions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<QDate>("date");
        // The first column is an index into the cells array of cellConversions(), so rows and
        // array must keep the same order.
        QTest::newRow("empty") << 0 << "" << 0.0 << QDate();
        QTest::newRow("whole") << 1 << "7" << 7.0 << QDate();
        QTest::newRow("real") << 2 << "12.5" << 12.5 << QDate();
        QTest::newRow("whole real") << 3 << "12" << 12.0 << QDate();
        QTest::newRow("text number") << 4 << " 05" << 5.0 << QDate();
        QTest::newRow("text date") << 5 << "1/3/1998" << 1.0 << QDate(1998, 1, 3);
        // A date cell gives the same number as its text would: "1/3/1998" is read up to the first
        // slash, which leaves 1.
        QTest::newRow("date") << 6 << "1/3/1998" << 1.0 << QDate(1998, 1, 3);
    }
    void cellConversions()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(QDate, date);
        const Cell cells[] = {Cell(),
                              Cell::fromWhole(7),
                              Cell::fromReal(12.5),
                              Cell::fromReal(12.0),
                              Cell::fromText(" 05"),
                              Cell::fromText("1/3/1998"),
                              Cell::fromDate(QDate(1998, 1, 3))};
        const Cell& cell = cells[kind];
        QCOMPARE(CellText(cell), text);
        QCOMPARE(CellNumber(cell), number);
        if (date.isValid())
            QCOMPARE(CellDate(cell), std::optional<QDate>(date));
        else
            QVERIFY(!CellDate(cell));
    }
};

// No widget is used, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestTextForms)
#include "test_textforms.moc"
