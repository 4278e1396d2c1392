// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickfixtures.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "picker/pickhelp.h"
#include "picker/picknumbers.h"
#include "picker/pickprintout.h"
#include "platform/textprinter.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Sets of the printout, set s holding s, s + 1, ... so every column tells where it belongs.
ProgramState WithSets(int picks, int sets)
{
    ProgramState state = DrawBuilder().noDefaults();
    ClearPickSets(state);
    state.PickCount = picks + 1;
    state.EntryCount = sets;
    for (int s = 1; s <= sets; ++s) {
        for (int p = 1; p <= picks; ++p)
            state.PickSets[size_t(p)][size_t(s)] = s * 5 + p;
    }
    return state;
}

}  // namespace

class TestPickPrintout : public QObject {
    Q_OBJECT

private slots:
    void sixPicksThreeSets()
    {
        const ProgramState state = WithSets(6, 3);
        const PickFromTexts texts{QStringLiteral(" Picked from Top numbers:"), QStringLiteral(" 7  12  3 ")};
        ScriptedServices services;
        CapturePrinter printer;
        PrintPickSets(state, texts, printer, services);
        const QStringList rule = {QStringLiteral("  ") + QString(74, u'_')};
        const QString underline = QStringLiteral("  ") + QString(30, u'_');
        const QStringList expected = {
            QString(),
            QString(),
            QStringLiteral("  Picked from Top numbers:"),
            QString(),
            QStringLiteral("  7  12  3 "),
            rule[0],
            QString(),
            QStringLiteral("      6    7    8    9   10   11"),
            underline,
            QString(),
            QStringLiteral("     11   12   13   14   15   16"),
            underline,
            QString(),
            QStringLiteral("     16   17   18   19   20   21"),
            underline,
            QString(),
        };
        QCOMPARE(printer.pages().size(), 1);
        QCOMPARE(printer.pages()[0], expected);
        QVERIFY(printer.documentEnded());
        QVERIFY(services.messages.isEmpty());
    }

    // Number j of a set stands in columns 5j..5j+2 and the underline spans them all.
    void columnsOfASet_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("sets");
        QTest::newRow("six picks") << 6 << 10;
        QTest::newRow("ten picks") << 10 << 10;
        QTest::newRow("one pick") << 1 << 1;
    }
    void columnsOfASet()
    {
        QFETCH(int, picks);
        QFETCH(int, sets);
        ProgramState state = WithSets(picks, sets);
        ScriptedServices services;
        CapturePrinter printer;
        PrintPickSets(state, PickFromTexts{QStringLiteral(" Picked from numbers:"), QStringLiteral("  1 to  60  ")},
                      printer, services);
        const QStringList lines = printer.pages().value(0);
        QCOMPARE(lines.size(), 7 + 3 * sets);
        for (int s = 1; s <= sets; ++s) {
            const QString line = lines[7 + 3 * (s - 1)];
            QCOMPARE(line.size(), 5 * picks + 2);
            for (int j = 1; j <= picks; ++j) {
                const int column = 5 * j;  // counted from 1
                QCOMPARE(line.mid(column - 1, 3), QStringLiteral("%1").arg(s * 5 + j, 3));
                QCOMPARE(line.mid(column - 3, 2), QStringLiteral("  "));
            }
            QCOMPARE(lines[8 + 3 * (s - 1)], QStringLiteral("  ") + QString(5 * picks, u'_'));
            QCOMPARE(lines[9 + 3 * (s - 1)], QString());
        }
        QVERIFY(printer.documentEnded());
    }

    // The pane's text is built the same every time, headed and closed as the screen shows it.
    void helpText()
    {
        const QString text = PickHelpText();
        QCOMPARE(text, PickHelpText());
        QVERIFY(text.startsWith(QString(50, u' ') + QStringLiteral("How to use Pick-a-Winner\r\n\r\nOn startup uses")));
        QVERIFY(text.endsWith(QStringLiteral("Click 'Clear All' to clear results.\r\n\r\n")
                              + QStringLiteral("\r\n").repeated(5) + QString(70, u' ') + QStringLiteral("End")));
        // The heading and fifteen paragraphs, each followed by two line breaks, five more, the end.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 2 + 15 * 2 + 5 + 1);
        QCOMPARE(lines.count(QString()), 1 + 15 + 5);
        QVERIFY(text.contains(QStringLiteral("\r\n\r\nBottom Third of Numbers in Database option checked, Calculate "
                                             "picks 6 numbers from the last 17.\r\n\r\n")));
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    }
};

QTEST_GUILESS_MAIN(TestPickPrintout)
#include "test_pickprintout.moc"
