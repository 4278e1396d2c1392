// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedservices.h"
#include "sheetfixture.h"

#include "core/programstate.h"
#include "invest/statement.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

namespace {

const QString Heading = QStringLiteral("DESCRIPTION") + QString(43, u' ') + QStringLiteral("AMOUNT");
const QString Underline = QString(11, u'_') + QString(43, u' ') + QString(6, u'_');

// Text that starts at print column `column` (column 1 is the first character).
QString At(int column, const QString& text)
{
    // Column 1 gets no blanks and column 8 gets seven; `column` must be at least 1.
    return QString(column - 1, u' ') + text;
}

// A description from column 8 and an amount field from column 56.
QString Row(const QString& description, const QString& amount)
{
    QString line = At(8, description);
    // Up to 12 characters, an amount stays within columns 56 to 67. "12,345,678.90" has 13, so
    // overflow is 1, the line is padded to 54 instead of 55, and the amount still ends at column
    // 67.
    const int overflow = std::max(0, int(amount.size()) - 12);
    line += QString(55 - overflow - line.size(), u' ');
    // An empty amount leaves 12 trailing blanks, so a row without an amount is also expected to be
    // 67 characters long.
    return line + QString(12 + overflow - amount.size(), u' ') + amount;
}

// Answers Yes, prints, and returns the lines of the first page. The list is empty unless there is
// exactly one job and it has a page.
QStringList Printed(ProgramState& state, ScriptedServices& services)
{
    // The answer has to be queued first, because the question is asked inside PrintStatement().
    services.answers.enqueue(MsgAnswer::Yes);
    PrintStatement(state, services);
    if (services.printedJobs.size() != 1 || services.printedJobs[0].pages.isEmpty())
        return {};
    QStringList lines = services.printedJobs[0].pages[0];
    return lines;
}

}  // namespace

class TestStatement : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and data row. The expected amounts use a comma for thousands and a
    // point for decimals, so the machine's own locale must not decide the format.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void layoutLineByLine()
    {
        // The two equal rows must both be printed, not merged, and both count: -10 - 10 + 25 gives
        // the total of 5.
        ProgramState state = StateWithSheet({"Tickets|-10", "Tickets|-10", "Win|25"});
        state.InvFileName = QStringLiteral("Season.inv");
        ScriptedServices services;
        const QStringList lines = Printed(state, services);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, QStringLiteral("Continue with Printout."));
        QCOMPARE(services.messages[0].title, QStringLiteral("Printer"));
        QCOMPARE(services.messages[0].style, int(MsgStyle::YesNo));
        QVERIFY(services.printedJobs[0].ended);
        QCOMPARE(services.printedJobs[0].pages.size(), 1);
        const QStringList expected{
            "",
            At(2, "Season.inv   12/20/2026"),
            "",
            "",
            At(30, "INVESTMENT STATEMENT"),
            "",
            "",
            At(8, Heading),
            At(8, Underline),
            "",
            Row("Tickets", "-10.00"),
            Row("Tickets", "-10.00"),
            Row("Win", "25.00"),
            "",
            "",
            "",
            At(8, "Total") + QString(54 - 12, u' ') + QStringLiteral("        $5.00"),
        };
        QCOMPARE(lines, expected);
        // AMOUNT, every amount and the total end at column 67.
        QCOMPARE(lines[7].size(), 67);
        QCOMPARE(lines[10].size(), 67);
        QCOMPARE(lines.last().size(), 67);
        QCOMPARE(lines.last().mid(62, 5), QStringLiteral("$5.00"));
    }

    void fields_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("rowLines");
        QTest::addColumn<QString>("totalField");
        const QString long47 = QStringLiteral("Lotto 6/49 and Lotto Max, every draw of March!!");
        QTest::newRow("a description of 47 characters is cut to 46")
            << QStringList{long47 + "|-3"} << "$" << QStringList{Row(long47.left(46), "-3.00")} << "       $-3.00";
        QTest::newRow("a row without an amount")
            << QStringList{"Heading|", "Win|0.5"} << "$" << QStringList{Row("Heading", ""), Row("Win", ".50")}
            << "         $.50";
        QTest::newRow("sub totals print their sums")
            << QStringList{"A|-1.25", "Sub Total|"} << "$" << QStringList{Row("A", "-1.25"), Row("Sub Total", "-1.25")}
            << "       $-1.25";
        QTest::newRow("a total of 0 prints the symbol and .00")
            << QStringList{"A|2", "B|-2"} << "$" << QStringList{Row("A", "2.00"), Row("B", "-2.00")} << "         $.00";
        // Too long for its field, an amount reaches further left instead of losing digits.
        QTest::newRow("amounts over 12 characters print whole")
            << QStringList{"Jackpot|12345678.9", "Loss|-1234567.5"} << "$"
            << QStringList{Row("Jackpot", "12,345,678.90"), Row("Loss", "-1,234,567.50")} << "$11,111,111.40";
        QTest::newRow("a two-character symbol")
            << QStringList{"A|7"} << "Fr" << QStringList{Row("A", "7.00")} << "       Fr7.00";
    }
    void fields()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, symbol);
        QFETCH(QStringList, rowLines);
        QFETCH(QString, totalField);
        ProgramState state = StateWithSheet(rows);
        state.CurrencySymbol = symbol;
        ScriptedServices services;
        const QStringList lines = Printed(state, services);
        QCOMPARE(lines.mid(10, rowLines.size()), rowLines);
        const int overflow = std::max(0, int(totalField.size()) - 13);
        QCOMPARE(lines.last(), At(8, "Total") + QString(42 - overflow, u' ') + totalField);
        // Every amount and the total end at column 67.
        for (const QString& line : lines.mid(10, rowLines.size()))
            QCOMPARE(line.size(), 67);
        QCOMPARE(lines.last().size(), 67);
    }

    void anEmptySheetPrintsTheHeadingsAndTotal()
    {
        ProgramState state = StateWithSheet({});
        ScriptedServices services;
        const QStringList lines = Printed(state, services);
        // Ten heading lines, three blank lines and the total; every sheet row adds one more.
        QCOMPARE(lines.size(), 14);
        // Without a file name the date moves up to column 2, with no gap before it.
        QCOMPARE(lines[1], At(2, "12/20/2026"));
        QCOMPARE(lines[7], At(8, Heading));
        QCOMPARE(lines.mid(9, 4), (QStringList{"", "", "", ""}));
        QCOMPARE(lines.last(), At(8, "Total") + QString(42, u' ') + "         $.00");
    }

    void onlyTheCountedRowsPrint()
    {
        ProgramState state = StateWithSheet({"Tickets|-10"});
        state.InvSheet(0, 1) = Cell::fromText("Tickets, edited");  // within the count: as typed
        state.InvSheet(0, 2) = Cell::fromText("Typed below");      // below the count: left out
        state.InvSheet(1, 2) = Cell::fromReal(4);
        ScriptedServices services;
        const QStringList lines = Printed(state, services);
        QCOMPARE(lines[10], Row("Tickets, edited", "-10.00"));
        QCOMPARE(lines[11], QString());
        QCOMPARE(lines.size(), 15);
    }

    void noPrintsNothing()
    {
        ProgramState state = StateWithSheet({"Tickets|-10"});
        ScriptedServices services;
        services.answers.enqueue(MsgAnswer::No);
        PrintStatement(state, services);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.printedJobs.isEmpty());
    }
};

// No GUI application is started: the pages are read as text from the scripted services, so no
// display is needed.
QTEST_GUILESS_MAIN(TestStatement)
#include "test_statement.moc"
