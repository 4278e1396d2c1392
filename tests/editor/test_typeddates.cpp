// SPDX-License-Identifier: GPL-3.0-or-later
// A draw typed in keeps its date as a date value. It was once kept as its Short Date
// text: everything that reads the date column must give from the date exactly what it
// gave from that text, in any locale's order.

#include "cellprint.h"
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "checker/matchsearch.h"
#include "core/drawfile.h"
#include "core/textforms.h"
#include "editor/drawedit.h"
#include "history/history.h"
#include "platform/textprinter.h"
#include "shell/dbprintout.h"

#include <QLocale>
#include <QTest>

namespace {

// How a date is typed: the Short Date text, or the same with a two-digit year.
QString Typed(QDate date, bool shortYear)
{
    QString text = ShortDateText(date);
    if (shortYear)
        text.replace(QString::number(date.year()), QString::number(date.year() % 100).rightJustified(2, u'0'));
    return text;
}

QList<QStringList> Printed(ProgramState state)
{
    CapturePrinter printer;
    ScriptedServices services;
    PrintDatabaseOn(state, printer, services);
    return printer.pages();
}

QStringList GridDates(const ProgramState& state)
{
    QStringList dates;
    for (int r = 1; r <= state.RecordCount; ++r)
        dates << DrawDateText(state.DrawTable(1, r));
    return dates;
}

QList<QStringList> CheckRows(ProgramState state)
{
    ScriptedServices services;
    const std::optional<int> found = SearchDraws(state, services, QStringLiteral("1"), {"9", "17", "38"});
    QList<QStringList> rows;
    for (int r = 1; found && r <= *found; ++r)
        rows << ResultRowTexts(state, *found, r);
    return rows;
}

QStringList CellTexts(const ProgramState& state)
{
    QStringList texts;
    for (int r = 0; r < state.DrawTable.rows(); ++r) {
        for (int c = 0; c < state.DrawTable.columns(); ++c)
            texts << CellText(state.DrawTable(c, r));
    }
    return texts;
}

QByteArray Saved(const ProgramState& state)
{
    QByteArray bytes;
    return WriteDrawFile(state, bytes) ? bytes : QByteArray("not saved");
}

}  // namespace

class TestTypedDates : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void sameAsTheShortDateText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("month first") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("day first, dots") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("day first, slashes") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("year first") << QLocale(QLocale::Swedish, QLocale::Sweden);
    }
    void sameAsTheShortDateText()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ProgramState state = DrawBuilder(6, 49)
                                 .title(QStringLiteral("Lotto"))
                                 .draws(
                                     6, [](int r) { return QDate(1998, 1, 3).addDays(7 * (r - 1)); },
                                     [](int r) { return QList<int>{r, 9, 17, 25, 38, 44}; });

        // Add Record: the date of the first draw again, a leap day, a year of one digit
        // that sorts first, and a year typed in two digits.
        const QList<QPair<QDate, bool>> added{{QDate(1998, 1, 3), true},
                                              {QDate(2000, 2, 29), false},
                                              {QDate(5, 3, 1), false},
                                              {QDate(2029, 12, 31), true}};
        QList<int> typedRows;
        for (const auto& [date, shortYear] : added) {
            AppendDraw(state, {Typed(date, shortYear), {"3", "9", "17", "25", "38", "44"}});
            typedRows << state.RecordCount;
            QCOMPARE(state.DrawTable(1, state.RecordCount), Cell::fromDate(date));
        }
        // An insertion and a correction, before their sort.
        ScriptedServices services;
        state.RecEditMode = 2;
        state.RecNoInput = 1;
        QCOMPARE(StoreEditedDraw(state, {Typed(QDate(1998, 1, 5), true), {"1", "2", "3", "4", "5", "6"}}, services),
                 EditStep::Finish);
        typedRows << state.RecordCount;
        state.RecEditMode = 1;
        state.RecNoInput = 2;
        QCOMPARE(
            StoreEditedDraw(state, {Typed(QDate(1997, 12, 30), false), {"7", "9", "17", "25", "38", "44"}}, services),
            EditStep::Finish);
        typedRows << 2;
        QVERIFY(services.messages.isEmpty());

        // The same draws as they used to be kept.
        ProgramState asTexts = state;
        for (const int row : typedRows) {
            QCOMPARE(state.DrawTable(1, row).kind(), Cell::Kind::Date);
            asTexts.DrawTable(1, row) = Cell::fromText(ShortDateText(state.DrawTable(1, row).date()));
        }

        QCOMPARE(Saved(state), Saved(asTexts));
        QCOMPARE(Printed(state), Printed(asTexts));
        QCOMPARE(GridDates(state), GridDates(asTexts));
        QCOMPARE(CheckRows(state), CheckRows(asTexts));
        QCOMPARE(WriteHistoryCsv(state), WriteHistoryCsv(asTexts));

        FinishEdit(state, services);
        FinishEdit(asTexts, services);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(CellTexts(state), CellTexts(asTexts));
        QCOMPARE(CellDate(state.DrawTable(1, 1)), QDate(5, 3, 1));
        QCOMPARE(Saved(state), Saved(asTexts));
        QCOMPARE(Printed(state), Printed(asTexts));
    }
};

QTEST_GUILESS_MAIN(TestTypedDates)
#include "test_typeddates.moc"
