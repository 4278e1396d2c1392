// SPDX-License-Identifier: GPL-3.0-or-later
// The Graphs screen and the database printout inside the running program: opened from
// the menu and from the Database screen, F1, the way back, and both printouts.
#include "programtest.h"

#include "editor/ldbase.h"
#include "graphs/lgraph.h"
#include "platform/barchart.h"
#include "platform/grid.h"
#include "platform/screenhost.h"
#include "stats/lstats.h"

#include <QTabWidget>

#include <QApplication>
#include <QPointer>

class TestGraphsFlow : public ProgramTest {
    Q_OBJECT

private:
    // Looks the chart up anew on each call and does not check for null, so it may be used only
    // while the Graphs screen is the current one.
    const BarChartData& shown() const { return current()->findChild<BarChart*>("LotoGraph")->shown(); }

private slots:
    // Runs once, before the first program is started. If it fails, QtTest runs none of the tests.
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void fromTheMenu()
    {
        openSample();
        clickOn(current(), "DExit");
        clickMenu("ShowGraph1");
        QVERIFY(qobject_cast<LGraph*>(current()));
        QCOMPARE(title(), QString("Graphs"));
        QCOMPARE(shown().bars(), 49);
        QCOMPARE(shown().title, QString("Normal distribution of numbers in 300 Draws"));
        int total = 0;
        for (const int value : shown().values)
            total += value;
        QCOMPARE(total, 300 * 6);

        m_program->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program->window()));
        QTest::keyClick(current(), Qt::Key_F1);
        QCOMPARE(m_services->helpTopics, QStringList{"graphs"});
        QString fault;
        AccessKeys(current(), fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        clickOn(current(), "ChngView");
        QCOMPARE(m_state->AppMode, 0);
        clickOn(current(), "ChngView");
        QCOMPARE(m_state->AppMode, 0);
        clickOn(current(), "ExitGrp");
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
        QCOMPARE(title(), QString("Brevanto Win95"));
        QCOMPARE(m_state->AppMode, 0);
        QVERIFY(m_services->messages.isEmpty());
    }

    // Statistics over the Graphs screen, and back to it as it was left.
    void statisticsAndBack()
    {
        openSample();
        clickOn(current(), "DExit");
        clickMenu("ShowGraph1");
        // A QPointer turns null when its widget is deleted, which lets the test tell a hidden
        // screen from a destroyed one. The Graphs screen must survive the visit to Statistics.
        QPointer<QWidget> graphs = current();
        // Leaves the opening view on purpose: if the screen were built anew on the way back, its
        // caption and title would be those of the normal view and the checks at the end would
        // fail.
        clickOn(graphs, "ChngView");
        clickOn(graphs, "StatsBut");
        QPointer<QWidget> stats = current();
        QVERIFY(qobject_cast<LStats*>(stats));
        QCOMPARE(title(), QString("Statistics"));
        QVERIFY(graphs && graphs->isHidden());

        m_program->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program->window()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(m_services->helpTopics, QStringList{"statistics"});
        QString fault;
        AccessKeys(stats, fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        auto* odds = stats->findChild<Grid*>("OddsGrid");
        // Six numbers out of 49 can be chosen in 13,983,816 ways. The 56.66 below is that figure
        // divided by the 246,820 ways to match exactly three: 20 choices of three out of six,
        // times 12,341 choices of three out of 43.
        QCOMPARE(odds->cellText(1, 2), QString("13,983,816"));
        QCOMPARE(odds->cellText(4, 2), QString("56.66"));
        auto* numbers = stats->findChild<Grid*>("NumbersGrid");
        int drawn = 0;
        // Starts below row 0. A cell that is not a plain number would count as 0 through toInt()
        // and leave the sum short of 1800.
        for (int r = 1; r < numbers->rows(); ++r)
            drawn += numbers->cellText(r, 1).toInt();
        QCOMPARE(drawn, 300 * 6);

        clickOn(stats, "SExit");
        QCOMPARE(current(), graphs.data());
        QCOMPARE(title(), QString("Graphs"));
        QCOMPARE(graphs->findChild<QPushButton*>("ChngView")->text(), QString("&Show Normal"));
        QCOMPARE(shown().title, QString("Sorted distribution of numbers in 300 Draws"));
        // The screen that was left need not be deleted at once, so this waits while events are
        // handled.
        QTRY_VERIFY(!stats);
        QVERIFY(m_services->messages.isEmpty());
    }

    // The Database screen with no draws: every bar 0, and back to the same screen.
    void fromAnEmptyDatabaseScreen()
    {
        clickMenu("DBaseForm");
        QPointer<LDbase> database = qobject_cast<LDbase*>(current());
        QVERIFY(database);
        clickOn(database, "DGraphs");
        QVERIFY(qobject_cast<LGraph*>(current()));
        QCOMPARE(shown().values, QList<int>(49, 0));
        QCOMPARE(shown().title, QString("Normal distribution of numbers in 0 Draws"));
        clickOn(current(), "TwoDBut");
        clickOn(current(), "ChngView");
        QCOMPARE(shown().title, QString("Sorted distribution of numbers in  0 Draws"));
        QPointer<QWidget> graphs = current();
        clickOn(current(), "ExitGrp");
        QCOMPARE(current(), static_cast<QWidget*>(database.data()));
        QCOMPARE(title(), QString("Database"));
        QCOMPARE(m_state->AppMode, 0);
        // Built afresh on every visit: the one left is gone.
        QTRY_VERIFY(!graphs);
        clickOn(database, "DGraphs");
        QCOMPARE(current()->findChild<QPushButton*>("ChngView")->text(), QString("&Show Sorted"));
        QCOMPARE(shown().kind, BarChartData::Kind::Flat);
    }

    void chartPrintout()
    {
        openSample();
        clickOn(current(), "DGraphs");
        // The answers must be waiting before the click, as both questions are asked while it is
        // handled: Yes to the printout, No to colour.
        m_services->answers << MsgAnswer::Yes << MsgAnswer::No;
        clickOn(current(), "Printer3");
        QCOMPARE(m_services->printedJobs.size(), 1);
        QCOMPARE(m_services->printedJobs[0].drawings.size(), 1);
        QVERIFY(!m_services->printedJobs[0].drawings[0].colour);
        QCOMPARE(m_services->messages.size(), 2);
        QCOMPARE(title(), QString("Graphs"));
    }

    // "Print &Current Database" from the menu: the question, then the printout; the menu stays.
    void databasePrintout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("jobs");
        QTest::newRow("yes") << MsgAnswer::Yes << 1;
        QTest::newRow("no") << MsgAnswer::No << 0;
    }
    void databasePrintout()
    {
        QFETCH(int, answer);
        QFETCH(int, jobs);
        openSample();
        clickOn(current(), "DExit");
        m_services->answers << answer;
        clickMenu("PrintDbase");
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QString("Continue with Printout."));
        QCOMPARE(m_services->messages[0].title, QString("Printer"));
        QCOMPARE(m_services->messages[0].style, MsgStyle::YesNo);
        QCOMPARE(m_services->printedJobs.size(), jobs);
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
        QVERIFY(m_program->menu()->isVisible());
        // Without a printout the list of jobs is empty, and the checks below that read its first
        // entry would run out of range.
        if (jobs == 0)
            return;
        const QList<QStringList> pages = m_services->printedJobs[0].pages;
        // 300 draws: 47 on page 1, 49 on each of five more, 8 and the distribution on the seventh.
        QCOMPARE(pages.size(), 7);
        QCOMPARE(pages[0][2], QString("    Winning numbers in Sample 6/49 Lotto Draw"));
        // Four blanks and the eight characters of the date make the 12 compared here; the rest of
        // the line is left open.
        QCOMPARE(pages[0][5].left(12), QString("    1/3/2024"));
        // Pages and lines are counted from 0, so this is the 55th line of the sixth page.
        QCOMPARE(pages[5][54], QString(39, u' ') + "Page 6 ");
        QVERIFY(pages[6].contains("  " + m_state->SummaryLines[1]));
        QVERIFY(m_services->printedJobs[0].ended);
    }

    // The how-to-use document speaks of every button of the Graphs screen, in both of its
    // captions, and of the database printout.
    void helpDocumentCoversTheScreen()
    {
        QFile file(":/help/howtouse.html");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Cuts out the text from one anchor up to another. It gives an empty string if either is
        // missing or they stand in the wrong order, and the searches in that section then fail.
        auto section = [&html](const char* name, const char* next) {
            const qsizetype start = html.indexOf(QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(name)));
            const qsizetype end = html.indexOf(QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(next)));
            return start > 0 && end > start ? html.mid(start, end - start) : QString();
        };
        const QString graphs = section("graphs", "extract");
        openSample();
        clickOn(current(), "DGraphs");
        QStringList captions;
        // The first round collects the captions of the opening view, then both switches are
        // clicked, and the second round collects their other captions. The clicks at its end bring
        // the opening view back.
        for (int view = 0; view < 2; ++view) {
            // The ampersand marks the access key and is not part of the words in the document, so
            // it is taken out.
            for (QPushButton* button : current()->findChildren<QPushButton*>())
                captions << button->text().remove('&');
            clickOn(current(), "ChngView");
            clickOn(current(), "TwoDBut");
        }
        for (const QString& caption : captions)
            QVERIFY2(graphs.contains("<b>" + caption + "</b>"), qPrintable(caption));
        for (const QString& question : {QString("Continue with Printout."), QString("Print in Color.")})
            QVERIFY2(graphs.contains(question), qPrintable(question));
        const QString statistics = section("statistics", "extract");
        clickOn(current(), "StatsBut");
        QStringList statsCaptions;
        for (QPushButton* button : current()->findChildren<QPushButton*>())
            statsCaptions << button->text().remove('&');
        // The page tabs are not push buttons, so their captions have to be added separately.
        auto* pages = current()->findChild<QTabWidget*>("StatsPages");
        for (int i = 0; i < pages->count(); ++i)
            statsCaptions << pages->tabText(i).remove('&');
        for (const QString& caption : statsCaptions)
            QVERIFY2(statistics.contains("<b>" + caption + "</b>"), qPrintable(caption));
        QVERIFY(statistics.contains("Continue with Printout."));
        const QString print = section("print", "invest");
        QVERIFY(print.contains("<b>Print Current Database</b>"));
        QVERIFY(print.contains("Page 1"));
    }
};

QTEST_MAIN(TestGraphsFlow)
#include "test_graphsflow.moc"
