// SPDX-License-Identifier: GPL-3.0-or-later
// Check Winners inside the running program, over the sample database: the draws
// listed are exactly those holding enough of the numbers, and they print.
#include "programtest.h"

#include "checker/lcheckwin.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "editor/ldbase.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/screenhost.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TestCheckFlow : public ProgramTest {
    Q_OBJECT

private:
    void openSampleToMenu()
    {
        openSample();
        QVERIFY(qobject_cast<LDbase*>(current()));
        clickOn(current(), "DExit");
    }

    // The record numbers, last first, of the sample draws holding at least `least` of `numbers`.
    QList<int> expectedRecords(const QList<int>& numbers, int least) const
    {
        QList<int> records;
        for (int r = m_state->RecordCount; r >= 1; --r) {
            int held = 0;
            for (int c = 2; c < 8; ++c)
                held += numbers.contains(int(CellNumber(m_state->DrawTable(c, r)))) ? 1 : 0;
            if (held >= least)
                records << r;
        }
        return records;
    }

private slots:
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void checkTheSample_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("the first draw's numbers, 3 or more") << "3" << QList<int>{38, 13, 9, 24, 11, 7};
        QTest::newRow("the last draw's numbers, 4 or more") << "4" << QList<int>{16, 12, 11, 38, 24, 9};
        QTest::newRow("every draw with a 6") << "1" << QList<int>{6};
        QTest::newRow("all six of a draw") << "6" << QList<int>{19, 20, 15, 28, 25, 26};
    }
    void checkTheSample()
    {
        QFETCH(QString, minimum);
        QFETCH(QList<int>, numbers);
        openSampleToMenu();
        clickMenu("CheckWin");
        QPointer<LCheckWin> screen = qobject_cast<LCheckWin*>(current());
        QVERIFY(screen);
        QCOMPARE(title(), QString("Check Numbers"));
        QVERIFY(m_program->menu()->isHidden());

        auto* matchNum = screen->findChild<InputBox*>("MatchNum");
        QCOMPARE(matchNum->text(), QString(" 3"));
        matchNum->setText(RightJustify(minimum, 2));
        for (int i = 0; i < numbers.size(); ++i)
            screen->findChild<InputBox*>(QStringLiteral("CInYourNum(%1)").arg(i))->setText(QString::number(numbers[i]));
        clickOn(screen, "CCalc");
        QVERIFY(m_services->messages.isEmpty());

        const QList<int> records = expectedRecords(numbers, minimum.toInt());
        QVERIFY(!records.isEmpty());
        QCOMPARE(screen->matchCount(), int(records.size()));
        auto* grid = screen->findChild<Grid*>("CGrid");
        QCOMPARE(grid->rows(), std::max(20, int(records.size()) + 10));
        for (int r = 1; r <= records.size(); ++r) {
            const int record = records[r - 1];
            QCOMPARE(grid->cellText(r, 0), RightJustify(QString::number(record), 4));
            QCOMPARE(grid->cellText(r, 1), ShortDateText(m_state->DrawTable(1, record).date()));
            for (int c = 2; c < 8; ++c) {
                const int drawn = int(CellNumber(m_state->DrawTable(c, record)));
                QCOMPARE(grid->cellText(r, c),
                         numbers.contains(drawn) ? RightJustify(QString::number(drawn), 3) : QString("   "));
            }
        }

        m_services->answers.enqueue(MsgAnswer::Yes);
        clickOn(screen, "CPrinter");
        QCOMPARE(m_services->printedJobs.size(), 1);
        QStringList printed;
        for (const QStringList& page : m_services->printedJobs[0].pages)
            printed << page;
        QCOMPARE(printed.size(), 14 + int(records.size()));
        QCOMPARE(printed[2], QString("    Matching Numbers in Sample 6/49 Lotto Draw"));
        for (int r = 0; r < records.size(); ++r)
            QVERIFY(printed[14 + r].startsWith("    " + RightJustify(QString::number(records[r]), 5) + "    "));

        QTest::mouseClick(screen->findChild<QPushButton*>("CExit"), Qt::LeftButton);
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
        QCOMPARE(title(), QString("Brevanto Win95"));
        QCOMPARE(m_state->MatchTable.rows(), 0);
        QTRY_VERIFY(!screen);
    }

    void f1OpensItsSection()
    {
        openSampleToMenu();
        clickMenu("CheckWin");
        m_program->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program->window()));
        QTest::keyClick(m_program->window(), Qt::Key_F1);
        QCOMPARE(m_services->helpTopics, QStringList{"check"});
    }
};

QTEST_MAIN(TestCheckFlow)
#include "test_checkflow.moc"
