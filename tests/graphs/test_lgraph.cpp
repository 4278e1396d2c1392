// SPDX-License-Identifier: GPL-3.0-or-later
// The Graphs screen over a fresh ProgramState: its controls, the four views, the
// printout's two questions, and the exit.
#include "captionfit.h"
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/norecords.h"
#include "core/programstate.h"
#include "graphs/lgraph.h"
#include "platform/barchart.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A 6/10 lottery of 12 draws: 3 and 7 drawn most, 9 never, ties among the rest.
ProgramState TwelveDraws()
{
    // The ten counts add up to 72, which is 12 draws of six numbers, so the made-up state agrees
    // with itself.
    return DrawBuilder(6, 10).defaults(6, 10, 0).advance(0, 7, 0).countsOnly({6, 8, 11, 7, 8, 6, 11, 7, 0, 8}, 12);
}

QStringList Labels(std::initializer_list<int> numbers)
{
    QStringList labels;
    for (const int n : numbers)
        labels.append(QString::number(n));
    return labels;
}

}  // namespace

class TestLGraph : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedServices> m_services;
    // Declared last, so it is destroyed before the state and the services it was built on.
    std::unique_ptr<LGraph> m_screen;

    // Gives null if no button has that name; click() checks for this, other callers must do so
    // themselves where it matters.
    QPushButton* button(const char* name) const { return m_screen->findChild<QPushButton*>(name); }
    BarChart* chart() const { return m_screen->findChild<BarChart*>("LotoGraph"); }
    void click(const char* name)
    {
        QPushButton* pressed = button(name);
        // A failed check here leaves click() but not the test that called it. The test is marked
        // as failed and carries on with its next line.
        QVERIFY2(pressed, name);
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

private slots:
    void init()
    {
        m_state = std::make_unique<ProgramState>(TwelveDraws());
        m_services = std::make_unique<ScriptedServices>();
        m_screen = std::make_unique<LGraph>(*m_state, *m_services);
        m_screen->show();
    }
    void cleanup()
    {
        // The screen goes first, because it works on the other two objects.
        m_screen.reset();
        m_services.reset();
        m_state.reset();
    }

    void window()
    {
        QCOMPARE(m_screen->objectName(), QString("LGraph"));
        QCOMPARE(m_screen->windowTitle(), QString("Graphs"));
        QCOMPARE(m_screen->size(), QSize(Px(9480), Px(6360)));
        QCOMPARE(m_screen->palette().color(QPalette::Window), Colours::Blue);
        QVERIFY(chart());
        // The chart ends at 30 + 5895 = 5925, just above the bar that starts at 5940.
        QCOMPARE(chart()->geometry(), TwipsRect(0, 30, 9465, 5895));
        auto* bar = m_screen->findChild<QLabel*>("Label1");
        QVERIFY(bar);
        // 5940 + 420 = 6360, the height of the window, so the bar reaches its lower edge.
        QCOMPARE(bar->geometry(), TwipsRect(0, 5940, 9480, 420));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("key");
        QTest::newRow("exit") << "ExitGrp"
                              << "E&xit to Menu" << TwipsRect(180, 6000, 1555, 325) << "Alt+X";
        QTest::newRow("order") << "ChngView"
                               << "&Show Sorted" << TwipsRect(2160, 6000, 1815, 325) << "Alt+S";
        QTest::newRow("statistics") << "StatsBut"
                                    << "Statist&ics" << TwipsRect(4140, 6000, 1455, 325) << "Alt+I";
        QTest::newRow("kind") << "TwoDBut"
                              << "&ThreeD Graph" << TwipsRect(5760, 6000, 1950, 325) << "Alt+T";
        QTest::newRow("printer") << "Printer3"
                                 << "To &Printer" << TwipsRect(8010, 6000, 1320, 325) << "Alt+P";
    }
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QString, key);
        QPushButton* found = button(name.toLatin1().constData());
        QVERIFY(found);
        QCOMPARE(found->text(), caption);
        QCOMPARE(found->geometry(), place);
        QCOMPARE(found->shortcut().toString(), key);
        // One font along the bar.
        QCOMPARE(found->font(), button("ExitGrp")->font());
    }

    // Both captions of each switch fit, in every view.
    void captionsFit()
    {
        // Alternating the switches visits the four views once each: normal flat, normal 3-D,
        // sorted 3-D, sorted flat. The last click returns to the opening view.
        for (int view = 0; view < 4; ++view) {
            QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
            click(view % 2 ? "ChngView" : "TwoDBut");
        }
    }

    void keyboard()
    {
        m_screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
        // The focus may arrive a little after the window becomes active, so this waits for it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button("ExitGrp")));
        // The five steps make a full round and end on the button that had the focus at the start,
        // so no other control, the chart included, may take a stop in between.
        const char* order[] = {"ChngView", "StatsBut", "TwoDBut", "Printer3", "ExitGrp"};
        for (const char* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button(next)));
        }
        // Enter presses the button that has the focus.
        QTest::keyClick(button("ExitGrp"), Qt::Key_Tab);
        // A QPushButton takes Space by itself but Enter only as a default or auto-default button,
        // which is the preset just inside dialogs. This guards the setting on a screen that might
        // otherwise ignore Enter.
        QTest::keyClick(button("ChngView"), Qt::Key_Return);
        QCOMPARE(button("ChngView")->text(), QString("&Show Normal"));
    }

    // The switches, clicked in turn: "o" the order, "k" the kind. The captions name the
    // view a click switches to; the chart shows what the steps give it.
    void views_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("orderCaption");
        QTest::addColumn<QString>("kindCaption");
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("values");
        const QStringList numberOrder = Labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const QList<int> counts{6, 8, 11, 7, 8, 6, 11, 7, 0, 8};
        const QStringList ranked = Labels({3, 7, 2, 5, 10, 4, 8, 1, 6, 9});
        const QList<int> rankedCounts{11, 11, 8, 8, 8, 7, 7, 6, 6, 0};
        const QString normalFlat("Normal distribution of numbers in 12 Draws");
        const QString normal3D("Normal distribution of numbers in  12 Draws");
        const QString sortedFlat("Sorted distribution of numbers in 12 Draws");
        const QString sorted3D("Sorted distribution of numbers in  12 Draws");
        QTest::newRow("on opening") << ""
                                    << "&Show Sorted"
                                    << "&ThreeD Graph" << false << normalFlat << numberOrder << counts;
        QTest::newRow("sorted") << "o"
                                << "&Show Normal"
                                << "&ThreeD Graph" << false << sortedFlat << ranked << rankedCounts;
        QTest::newRow("3-D") << "k"
                             << "&Show Sorted"
                             << "&TwoD Graph" << true << normal3D << numberOrder << counts;
        QTest::newRow("3-D then sorted") << "ko"
                                         << "&Show Normal"
                                         << "&TwoD Graph" << true << sorted3D << ranked << rankedCounts;
        QTest::newRow("sorted then 3-D") << "ok"
                                         << "&Show Normal"
                                         << "&TwoD Graph" << true << sorted3D << ranked << rankedCounts;
        QTest::newRow("sorted, normal again") << "oo"
                                              << "&Show Sorted"
                                              << "&ThreeD Graph" << false << normalFlat << numberOrder << counts;
        QTest::newRow("3-D and back, kept sorted") << "okk"
                                                   << "&Show Normal"
                                                   << "&ThreeD Graph" << false << sortedFlat << ranked << rankedCounts;
        QTest::newRow("3-D sorted, normal again") << "koo"
                                                  << "&Show Sorted"
                                                  << "&TwoD Graph" << true << normal3D << numberOrder << counts;
    }
    void views()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, orderCaption);
        QFETCH(QString, kindCaption);
        QFETCH(bool, threeD);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, values);
        for (const QChar step : clicks)
            click(step == u'o' ? "ChngView" : "TwoDBut");
        QCOMPARE(button("ChngView")->text(), orderCaption);
        QCOMPARE(button("TwoDBut")->text(), kindCaption);
        const BarChartData& shown = chart()->shown();
        QCOMPARE(shown.kind, threeD ? BarChartData::Kind::ThreeD : BarChartData::Kind::Flat);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.labels, labels);
        QCOMPARE(shown.values, values);
        QVERIFY(shown.colour);
        QCOMPARE(m_state->AppMode, AppModes::None);
        QCOMPARE(m_screen->graphView(), title.section(u' ', 0, 0));
        QVERIFY(m_services->messages.isEmpty());
    }

    // "Continue with Printout." and then "Print in Color.": Yes, Yes prints in colour, Yes,
    // No in black and white, No prints nothing. The chart goes on the page in its view.
    void printing_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("printed");
        QTest::addColumn<bool>("colour");
        QTest::newRow("colour") << "" << QList<int>{MsgAnswer::Yes, MsgAnswer::Yes} << 1 << true;
        QTest::newRow("black and white") << "" << QList<int>{MsgAnswer::Yes, MsgAnswer::No} << 1 << false;
        QTest::newRow("3-D sorted, black and white") << "ko" << QList<int>{MsgAnswer::Yes, MsgAnswer::No} << 1 << false;
        QTest::newRow("3-D, colour") << "k" << QList<int>{MsgAnswer::Yes, MsgAnswer::Yes} << 1 << true;
        QTest::newRow("no printout") << "" << QList<int>{MsgAnswer::No} << 0 << false;
    }
    void printing()
    {
        QFETCH(QString, clicks);
        QFETCH(QList<int>, answers);
        QFETCH(int, printed);
        QFETCH(bool, colour);
        for (const QChar step : clicks)
            click(step == u'o' ? "ChngView" : "TwoDBut");
        const BarChartData before = chart()->shown();
        for (const int answer : answers)
            m_services->answers.enqueue(answer);
        click("Printer3");

        QCOMPARE(m_services->messages.size(), answers.size());
        const char* questions[] = {"Continue with Printout.", "Print in Color."};
        for (int i = 0; i < answers.size(); ++i) {
            QCOMPARE(m_services->messages[i].text, QString(questions[i]));
            QCOMPARE(m_services->messages[i].title, QString("Printer"));
            QCOMPARE(m_services->messages[i].style, MsgStyle::YesNo);
        }
        QCOMPARE(m_services->printedJobs.size(), printed);
        QVERIFY(!m_services->busy);
        // The screen keeps its view and its colours.
        QCOMPARE(chart()->shown().labels, before.labels);
        QCOMPARE(chart()->shown().title, before.title);
        QCOMPARE(chart()->shown().kind, before.kind);
        QVERIFY(chart()->shown().colour);
        if (printed == 0)
            return;

        QCOMPARE(m_services->busyOn, 1);
        const ScriptedServices::PrintJob& job = m_services->printedJobs.first();
        QVERIFY(job.ended);
        QCOMPARE(job.drawings.size(), 1);
        const CapturePrinter::Drawing& page = job.drawings.first();
        QCOMPARE(page.colour, colour);
        QCOMPARE(page.size, QSizeF(chart()->size()));
        // The page is the chart on the screen, in the colour chosen.
        int coloured = 0;
        for (int y = 0; y < page.image.height(); ++y) {
            for (int x = 0; x < page.image.width(); ++x) {
                const QRgb pixel = page.image.pixel(x, y);
                coloured += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) ? 0 : 1;
            }
        }
        QCOMPARE(coloured > 0, colour);
        if (colour) {
            const QImage screen = chart()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage printedPage = page.image.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(printedPage.size(), screen.size());
            int differing = 0;
            for (int y = 0; y < screen.height(); ++y) {
                for (int x = 0; x < screen.width(); ++x) {
                    const QRgb a = screen.pixel(x, y), b = printedPage.pixel(x, y);
                    differing += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                                + std::abs(qBlue(a) - qBlue(b))
                            > 24
                        ? 1
                        : 0;
                }
            }
            QVERIFY2(differing < screen.width() * screen.height() / 200, qPrintable(QString::number(differing)));
        }
        // Nothing to report from a printer that printed.
        QCOMPARE(m_services->messages.size(), 2);
    }

    // Exit leaves AppMode 0 whatever view was shown and asks for the opener.
    // Statistics needs draws to count: without any it gives the message every command
    // that needs draws gives, and the Graphs screen stays.
    void statisticsNeedDraws_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("opened");
        QTest::newRow("draws") << 12 << 1;
        QTest::newRow("none") << 0 << 0;
    }
    void statisticsNeedDraws()
    {
        QFETCH(int, records);
        QFETCH(int, opened);
        m_state->RecordCount = records;
        QSignalSpy stats(m_screen.get(), &LGraph::ShowStatsRequested);
        click("StatsBut");
        QCOMPARE(stats.size(), opened);
        ScriptedServices said;
        if (!opened)
            ShowNoRecordsMessage(said);
        QCOMPARE(m_services->messages.size(), said.messages.size());
        for (int i = 0; i < said.messages.size(); ++i) {
            QCOMPARE(m_services->messages[i].text, said.messages[i].text);
            QCOMPARE(m_services->messages[i].title, said.messages[i].title);
            QCOMPARE(m_services->messages[i].style, said.messages[i].style);
        }
    }

    // Exit leaves AppMode 0 whatever view was shown and asks for the opener.
    void exit_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::newRow("as opened") << "";
        QTest::newRow("normal again") << "oo";
        QTest::newRow("3-D sorted") << "ko";
    }
    void exit()
    {
        QFETCH(QString, clicks);
        for (const QChar step : clicks)
            click(step == u'o' ? "ChngView" : "TwoDBut");
        // The spy must be in place before the click, as it records just the signals sent after it
        // was made.
        QSignalSpy exits(m_screen.get(), &LGraph::ExitRequested);
        click("ExitGrp");
        // The screen asks for its exit exactly once and does not change screens itself; that is
        // left to whoever receives the signal.
        QCOMPARE(exits.size(), 1);
        QCOMPARE(m_state->AppMode, AppModes::None);
    }

    // With no draws, the chart shows a bar of 0 for every number and a title with 0 draws.
    void noDraws()
    {
        // Declared before the screen that uses it, so that it outlives the screen at the end of
        // the test. The screen from init() exists alongside, on a state of its own.
        ProgramState empty = DrawBuilder().defaults(6, 49, 0).advance(0, 7, 0);
        LGraph screen(empty, *m_services);
        // The screen is never shown here: the chart must have its data as soon as the screen is
        // constructed.
        const BarChartData& shown = screen.findChild<BarChart*>("LotoGraph")->shown();
        QCOMPARE(shown.bars(), 49);
        QCOMPARE(shown.values, QList<int>(49, 0));
        QCOMPARE(shown.labels.first(), QString("1"));
        QCOMPARE(shown.labels.last(), QString("49"));
        QCOMPARE(shown.title, QString("Normal distribution of numbers in 0 Draws"));
    }
};

QTEST_MAIN(TestLGraph)
#include "test_lgraph.moc"
