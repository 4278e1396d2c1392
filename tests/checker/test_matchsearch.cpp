// SPDX-License-Identifier: GPL-3.0-or-later
// The match search of Check Numbers, its grid texts, the minimum box and the printout,
// without any window.
#include "checkfixtures.h"
#include "scriptedservices.h"

#include "checker/checkhelp.h"
#include "checker/checkprintout.h"
#include "checker/matchsearch.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/textprinter.h"

#include <QTest>

namespace {

using Rows = QList<QStringList>;

// What an unmatched position shows. It is as wide as a number right-justified to three characters,
// and it is not the same as an empty text.
const QString Blank = QStringLiteral("   ");

// A grid row: the record number, its date, then the six number columns.
QStringList GridRow(int record, const QStringList& numbers)
{
    // Record 4 becomes three spaces and 4. In the number list an empty string stands for an
    // unmatched position and turns into Blank, which keeps the expected rows short.
    QStringList row{RightJustify(QString::number(record), 4), ShortDateText(FixtureDate(record))};
    for (const QString& n : numbers)
        row << (n.isEmpty() ? Blank : RightJustify(n, 3));
    return row;
}

// Builds the texts of the entry boxes or number columns in order. An empty string keeps the place
// of an empty box, so a list for six picks has six texts.
QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromLatin1(t);
    return list;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Draw>)

class TestMatchSearch : public QObject {
    Q_OBJECT

private slots:
    // Once is enough here, since no test changes the locale. The expected dates are in the US
    // form.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void search_data()
    {
        QTest::addColumn<QList<Draw>>("draws");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<Rows>("rows");

        const QList<Draw> six
            = {{6, 1, 2, 3, 4, 5}, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}, {13, 6, 14, 15, 16, 17}};
        QTest::newRow("minimum 1 with one number: every draw holding it, last first")
            << six << " 1" << Texts({"6", "", "", "", "", ""})
            << Rows{GridRow(4, Texts({"", "6", "", "", "", ""})), GridRow(3, Texts({"", "", "", "", "", "6"})),
                    GridRow(1, Texts({"6", "", "", "", "", ""}))};
        QTest::newRow("minimum 3: the draws holding three, their matched numbers only")
            << six << " 3" << Texts({"2", "9", "4", "6", "30", ""})
            << Rows{GridRow(3, Texts({"", "2", "", "4", "", "6"})), GridRow(1, Texts({"6", "", "2", "", "4", ""}))};
        QTest::newRow("entries in any box order") << six << " 2" << Texts({"", "", "", "", "8", "12"})
                                                  << Rows{GridRow(2, Texts({"", "8", "", "", "", "12"}))};
        QTest::newRow("minimum above the count entered") << six << " 3" << Texts({"6", "1", "", "", "", ""}) << Rows{};
        QTest::newRow("all boxes empty") << six << " 1" << Texts({"", "", "", "", "", ""}) << Rows{};
        QTest::newRow("nothing drawn") << six << " 1" << Texts({"49", "", "", "", "", ""}) << Rows{};
        QTest::newRow("leading zero") << six << " 1" << Texts({"07", "", "", "", "", ""})
                                      << Rows{GridRow(2, Texts({"7", "", "", "", "", ""}))};
        // An empty box takes part as 0: it finds only a position holding nothing or 0.
        const QList<Draw> holes = {{1, 2, 3, 4, 5, -1}, {1, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 5, 6}};
        QTest::newRow("an empty box meets an empty or zero cell")
            << holes << " 1" << Texts({"", "20", "21", "22", "23", "24"})
            << Rows{GridRow(2, Texts({"", "", "", "", "", ""})), GridRow(1, Texts({"", "", "", "", "", ""}))};
        // A minimum of 0 would list every draw, rows of nothing among them.
        QTest::newRow("minimum 0 counts as 1")
            << six << " 0" << Texts({"7", "", "", "", "", ""}) << Rows{GridRow(2, Texts({"7", "", "", "", "", ""}))};
    }
    void search()
    {
        QFETCH(QList<Draw>, draws);
        QFETCH(QString, minimum);
        QFETCH(QStringList, entries);
        QFETCH(Rows, rows);
        ProgramState state = CheckDatabase(draws);
        ScriptedServices services;
        const std::optional<int> found = SearchDraws(state, services, minimum, entries);
        QVERIFY(found);
        QCOMPARE(*found, int(rows.size()));
        Rows shown;
        for (int r = 1; r <= *found; ++r)
            shown << ResultRowTexts(state, *found, r);
        QCOMPARE(shown, rows);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(state.GridRows, 20);
        QVERIFY(!services.busy);
        QCOMPARE(services.busyOn, 1);
        // MatchTable keeps the found draws in database order, row 0 and spare columns empty.
        for (int c = 0; c < Limits::DrawColumns; ++c)
            QVERIFY(state.MatchTable(c, 0).isEmpty());
        for (int r = 1; r <= *found; ++r) {
            for (int c = 8; c < Limits::DrawColumns; ++c)
                QVERIFY(state.MatchTable(c, r).isEmpty());
        }
        if (*found >= 2)
            QVERIFY(state.MatchTable(0, 1).whole() < state.MatchTable(0, 2).whole());
    }

    // The boxes are checked in order, then for repeats; the first fault stops the check.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString zero = QStringLiteral(" Correct: number 0 not allowed in Draw.");
        const QString twice = QStringLiteral(" Correct: duplicate numbers.");
        QTest::newRow("00") << Texts({"00", "", "", "", "", ""}) << zero << "Entry Error";
        QTest::newRow("0 after an empty box") << Texts({"", "0", "", "", "", ""}) << zero << "Entry Error";
        QTest::newRow("75 in a 1..49 lottery")
            << Texts({"3", "75", "", "", "", ""}) << " Correct: number 75 is higher than allowed in Draw."
            << "Entry Error";
        QTest::newRow("50 keeps its text")
            << Texts({"050", "", "", "", "", ""}) << " Correct: number 050 is higher than allowed in Draw."
            << "Entry Error";
        QTest::newRow("first box first: 75 before 0")
            << Texts({"75", "0", "", "", "", ""}) << " Correct: number 75 is higher than allowed in Draw."
            << "Entry Error";
        QTest::newRow("first box first: 0 before 75") << Texts({"0", "75", "", "", "", ""}) << zero << "Entry Error";
        QTest::newRow("duplicate") << Texts({"5", "9", "5", "", "", ""}) << twice << "Help";
        QTest::newRow("duplicate with a leading zero") << Texts({"05", "5", "", "", "", ""}) << twice << "Help";
        QTest::newRow("range before repeats")
            << Texts({"5", "5", "60", "", "", ""}) << " Correct: number 60 is higher than allowed in Draw."
            << "Entry Error";
    }
    void refusals()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ProgramState state = CheckDatabase(Steps(5));
        state.MatchTable = CellTable(12, 2003);
        state.MatchTable(0, 1) = Cell::fromWhole(4);  // an earlier check's result
        ScriptedServices services;
        QVERIFY(!SearchDraws(state, services, QStringLiteral(" 1"), entries));
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text, text);
        QCOMPARE(services.messages[0].title, title);
        QCOMPARE(services.messages[0].style, 0);
        QCOMPARE(state.MatchTable, CellTable(12, 2003));
        QCOMPARE(services.busyOn, 0);
    }

    // The grid has ten rows more than the draws found, with 20 as the least. Ten found gives
    // exactly 20, so 11 is the first count that makes it grow.
    void gridRows_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("rows");
        QTest::newRow("15 found") << 15 << 25;
        QTest::newRow("11 found") << 11 << 21;
        QTest::newRow("10 found") << 10 << 20;
        QTest::newRow("5 found") << 5 << 20;
    }
    void gridRows()
    {
        QFETCH(int, draws);
        QFETCH(int, rows);
        ProgramState state = CheckDatabase(Steps(draws));
        ScriptedServices services;
        // The optional is compared with a plain number, so a refused entry fails here as well as a
        // wrong count.
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 1"), Texts({"48", "", "", "", "", ""})), draws);
        QCOMPARE(state.GridRows, rows);
    }

    // Draws typed in the editor hold real numbers and text dates; they are found the same.
    void typedDraws()
    {
        ProgramState state = DrawBuilder(CheckDatabase({{1, 2, 3, 4, 5, 6}}))
                                 .drawCells(Cell::fromText(QStringLiteral("1/6/2024")),
                                            {Cell::fromReal(11), Cell::fromReal(12), Cell::fromReal(13),
                                             Cell::fromReal(14), Cell::fromReal(15), Cell::fromReal(16)});
        ScriptedServices services;
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 2"), Texts({"12", "13", "2", "3", "", ""})), 2);
        QCOMPARE(ResultRowTexts(state, 2, 1), GridRow(2, Texts({"", "12", "13", "", "", ""})));
        QCOMPARE(ResultRowTexts(state, 2, 2), GridRow(1, Texts({"", "2", "3", "", "", ""})));
    }

    void fewerPicks()
    {
        // Three picks: columns 2..4 only, whatever the other columns hold.
        ProgramState state = CheckDatabase({{5, 6, 7, 8, 9}, {1, 2, 3}}, 3, 10);
        ScriptedServices services;
        // 8 is the fourth number stored in record 1, outside the three picks, so it does not
        // count. The 7 searched next is the third and is found.
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 1"), Texts({"8", "", ""})), 0);
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 1"), Texts({"7", "", ""})), 1);
        QCOMPARE(ResultRowTexts(state, 1, 1), (QStringList{"   1", "1/3/2024", Blank, Blank, "  7"}));
        // Column 5 is where a fourth number would go. It stays empty, although the record holds
        // one.
        QVERIFY(state.MatchTable(5, 1).isEmpty());
    }

    void minimumBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("picks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString six = QStringLiteral(" Must be from 1 to  6");
        QTest::newRow("2") << "2" << 6 << " 2"
                           << "";
        QTest::newRow("6") << "6" << 6 << " 6"
                           << "";
        QTest::newRow("06") << "06" << 6 << " 6"
                            << "";
        QTest::newRow("9 of 6") << "9" << 6 << " 6" << six;
        QTest::newRow("00") << "00" << 6 << " 6" << six;
        QTest::newRow("empty") << "" << 6 << " 6" << six;
        QTest::newRow("10 of 10") << "10" << 10 << "10"
                                  << "";
        QTest::newRow("11 of 10") << "11" << 10 << "10"
                                  << " Must be from 1 to  10";
        QTest::newRow("2 of 1") << "2" << 1 << " 1"
                                << " Must be from 1 to  1";
    }
    void minimumBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, picks);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        ScriptedServices services;
        QCOMPARE(LeaveMinimumBox(typed, picks, services), shown);
        QCOMPARE(services.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString("Help"));
            QCOMPARE(services.messages[0].style, 0);
        }
    }

    // A refused key comes back as 0 and an accepted one as its own code. Codes 8 and 127 must pass
    // along with the digits.
    void entryKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("passed");
        QTest::newRow("7") << int('7') << int('7');
        QTest::newRow("0") << int('0') << int('0');
        QTest::newRow("backspace") << 8 << 8;
        QTest::newRow("127") << 127 << 127;
        QTest::newRow("a") << int('a') << 0;
        QTest::newRow("minus") << int('-') << 0;
        QTest::newRow("point") << int('.') << 0;
        QTest::newRow("space") << int(' ') << 0;
    }
    void entryKeys()
    {
        QFETCH(int, code);
        QFETCH(int, passed);
        ScriptedServices services;
        QCOMPARE(EntryKeyFilter(code, services), passed);
        // The beep goes with the refusal: exactly one for a refused key and none for an accepted
        // one.
        QCOMPARE(services.beeps, passed == 0 ? 1 : 0);
    }

    void helpText()
    {
        const QString text = CheckHelpText();
        const QString br = QStringLiteral("\r\n");
        QVERIFY(
            text.startsWith(QString(50, u' ') + "How to use Check Winners" + br + br + "Pre-programmed on startup"));
        QVERIFY(text.contains("yellow input boxes." + br + br
                              + "Change the 'Search each record for minimum matches of'  input box"));
        QVERIFY(text.contains("'No matches' message if none found. " + br + br + "Can be used"));
        QVERIFY(text.endsWith("leave other boxes empty. All records where 6 was drawn will be shown."));
        QCOMPARE(text.count(br + br), 5);
    }

    // The heading shows what it showed of a title up to 40 characters long, and as much
    // of a longer one.
    void printoutTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        const QString forty = QStringLiteral("Lotto 6/49, Wednesday and Saturday draws");
        QTest::newRow("40 characters") << forty << "    Matching Numbers in " + forty + " Draw";
        QTest::newRow("1000 characters") << forty + QString(960, u'x')
                                         << "    Matching Numbers in " + forty.left(39) + "\u2026 Draw";
    }
    void printoutTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, heading);
        ProgramState state = CheckDatabase({{6, 1, 2, 3, 4, 5}});
        state.DbTitle = title;
        ScriptedServices services;
        const QStringList entries = Texts({"6", "", "", "", "", ""});
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 1"), entries), 1);
        CapturePrinter printer;
        PrintMatches(state, 1, QStringLiteral(" 1"), entries, printer, services);
        QCOMPARE(printer.pages().value(0).value(2), heading);
    }

    void printout()
    {
        ProgramState state = CheckDatabase({{6, 1, 2, 3, 4, 5}, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}});
        state.DbTitle = QStringLiteral("Sample 6/49 Lotto");
        ScriptedServices services;
        // The 6 is in the first box and the 12 in the last, so the printed entry line has four
        // empty boxes of four characters between them, the 16 spaces below.
        const QStringList entries = Texts({"6", "", "", "", "", "12"});
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 1"), entries), 3);
        CapturePrinter printer;
        // The printout takes the number found, the minimum and the entries from its caller and the
        // draws from the state, so the search must have run on the same state first.
        PrintMatches(state, 3, QStringLiteral(" 1"), entries, printer, services);
        const QString rule = QStringLiteral("    ") + QString(70, u'_');
        const QStringList expected = {
            QString(),
            QString(),
            "    Matching Numbers in Sample 6/49 Lotto Draw",
            rule,
            QString(),
            "    Search each record for minimum matches of:  1",
            QString(),
            "    Enter numbers to check:   6" + QString(16, u' ') + "  12",
            QString(),
            rule,
            QString(),
            "    Record     Date         1    2    3    4    5    6",
            rule,
            QString(),
            // Numbers from column 25 on, five characters each, blank where nothing matched.
            "        3    1/10/2024" + QString(2 + 25 + 4, u' ') + "6",
            "        2    1/6/2024" + QString(3 + 25 + 3, u' ') + "12",
            "        1    1/3/2024" + QString(3 + 4, u' ') + "6" + QString(25, u' '),
        };
        QCOMPARE(printer.pages().size(), 1);
        QCOMPARE(printer.pages()[0], expected);
        QVERIFY(printer.documentEnded());
        // Printing itself asks nothing; the question whether to go on belongs to the screen.
        QVERIFY(services.messages.isEmpty());
    }

    // The numbers stand under their headings: heading j and every number of column j
    // end in column 29 + 5 (j - 1), for every number of picks.
    void printedColumns_data()
    {
        QTest::addColumn<int>("picks");
        QTest::newRow("one pick") << 1;
        QTest::newRow("six picks") << 6;
        QTest::newRow("ten picks") << 10;
    }
    void printedColumns()
    {
        QFETCH(int, picks);
        Draw draw;
        QStringList entries;
        // The numbers start at 51, so that they cannot be mistaken for the headings 1 to 10. Ten
        // picks end at 60, the highest number this database allows. Entering the whole draw fills
        // every column.
        for (int p = 1; p <= picks; ++p) {
            draw << 50 + p;
            entries << QString::number(50 + p);
        }
        ProgramState state = CheckDatabase({draw, draw}, picks, 60);
        ScriptedServices services;
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 1"), entries), 2);
        CapturePrinter printer;
        PrintMatches(state, 2, QStringLiteral(" 1"), entries, printer, services);
        const QStringList lines = printer.pages()[0];
        // Fourteen lines come before the list: the headings are at index 11 and the first draw at
        // index 14.
        const QString heading = lines[11];
        const QString drawLine = lines[14];
        QVERIFY2(heading.startsWith("    Record     Date     "), qPrintable(heading));
        // 24 characters for the margin, record and date, then five for each pick: 54 with six
        // picks. Equal lengths mean that nothing follows the last column.
        QCOMPARE(heading.size(), 24 + 5 * picks);
        QCOMPARE(drawLine.size(), 24 + 5 * picks);
        for (int j = 1; j <= picks; ++j) {
            // Column 1 ends at 29, so its five characters start at index 24.
            const int end = 24 + 5 * j;  // one past the last character of column j
            QCOMPARE(heading.mid(end - 5, 5), RightJustify(QString::number(j), 5));
            QCOMPARE(drawLine.mid(end - 5, 5), RightJustify(QString::number(50 + j), 5));
        }
    }

    // A long list runs on over the pages without page numbers or repeated headings.
    void longListRunsOn()
    {
        // Past the steps, every draw holds 48.
        ProgramState state = DrawBuilder(CheckDatabase(Steps(17)))
                                 .draws(
                                     63, [](int r) { return FixtureDate(17 + r); },
                                     [](int) { return Draw{1, 2, 3, 4, 48, 6}; });
        ScriptedServices services;
        const QStringList entries = Texts({"48", "", "", "", "", ""});
        // All 17 step draws and the 63 added ones hold 48, which makes 80.
        QCOMPARE(SearchDraws(state, services, QStringLiteral(" 1"), entries), 80);
        CapturePrinter printer(40);
        PrintMatches(state, 80, QStringLiteral(" 1"), entries, printer, services);
        const QList<QStringList> pages = printer.pages();
        // 14 lines of heading and 80 draws make 94 lines; at 40 to a page that is 40, 40 and 14.
        QCOMPARE(pages.size(), 3);
        QStringList all;
        for (const QStringList& page : pages)
            all << page;
        QCOMPARE(all.size(), 14 + 80);
        // The filter is case-sensitive, so it meets the column heading and not the "Search each
        // record" line.
        QCOMPARE(all.filter("Record").size(), 1);
        // The first page has room for 26 draws after its 14 heading lines, records 80 down to 55,
        // so the second page starts with 54.
        QVERIFY(pages[1][0].startsWith("       54    "));
        QVERIFY(all.last().startsWith("        1    1/3/2024"));
    }
};

// No widget is created here, so a core application without a GUI is enough and the tests need no
// display.
QTEST_GUILESS_MAIN(TestMatchSearch)
#include "test_matchsearch.moc"
