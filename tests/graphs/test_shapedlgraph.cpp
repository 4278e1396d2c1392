// SPDX-License-Identifier: GPL-3.0-or-later
// The Graphs screen over shaped databases, driven through its buttons: 90 numbers with
// every label in its place, the second pool's switch, and the printout of both charts.
#include "captionfit.h"
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "graphs/lgraph.h"
#include "platform/barchart.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Powerball-shaped: 5 of 69 and 1 of 26; number n drawn n % 13 times, pool number n
// drawn n + 3 times.
ProgramState Powerball()
{
    ProgramState state = DrawBuilder(5, 69).lottery({5, 69, 1, 1, 26, SecondPool::OwnDrum}, {}, "Powerball");
    state.RecordCount = 2002;
    for (int n = 1; n <= 69; ++n)
        state.NumberCounts[1][size_t(n)] = n % 13;
    for (int n = 1; n <= 26; ++n)
        state.SecondCounts[1][size_t(n)] = n + 3;
    return state;
}

ProgramState SuperEnalotto()
{
    ProgramState state = DrawBuilder(6, 90).lottery({6, 90, 1, 1, 90, SecondPool::SameDrum});
    state.RecordCount = 1500;
    for (int n = 1; n <= 90; ++n) {
        state.NumberCounts[1][size_t(n)] = 80 + n % 17;
        state.SecondCounts[1][size_t(n)] = n % 9;
    }
    return state;
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestShapedLGraph : public QObject {
    Q_OBJECT

private:
    static QPushButton* button(QWidget* screen, const char* name)
    {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static void click(QWidget* screen, const char* name)
    {
        QPushButton* pressed = button(screen, name);
        QVERIFY2(pressed, name);
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    static const BarChartData& shown(QWidget* screen) { return screen->findChild<BarChart*>("LotoGraph")->shown(); }

private slots:
    // The switch shows the second pool's chart and back, keeping the order and the kind
    // the other switches chose; the main chart is as it was.
    void switchesBetweenThePools()
    {
        ProgramState state = Powerball();
        ScriptedServices services;
        LGraph screen(state, services);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(shown(&screen).bars(), 69);
        QPushButton* pool = button(&screen, "PoolBut");
        QVERIFY(pool);
        QCOMPARE(pool->text(), QString("Second P&ool"));
        QCOMPARE(pool->shortcut().toString(), QString("Alt+O"));
        QVERIFY(pool->isVisible());

        click(&screen, "PoolBut");
        QVERIFY(screen.secondPoolShown());
        QCOMPARE(pool->text(), QString("&Main Numbers"));
        QCOMPARE(pool->accessibleName(), QString("Main Numbers"));
        QStringList labels;
        QList<int> values;
        for (int n = 1; n <= 26; ++n) {
            labels.append(QString::number(n));
            values.append(n + 3);
        }
        QCOMPARE(shown(&screen).labels, labels);
        QCOMPARE(shown(&screen).values, values);
        QCOMPARE(shown(&screen).title, QString("Normal distribution of second pool in 2002 Draws"));

        // Ranked: the most drawn come first, so the order turns round.
        click(&screen, "ChngView");
        click(&screen, "TwoDBut");
        std::reverse(labels.begin(), labels.end());
        std::reverse(values.begin(), values.end());
        QCOMPARE(shown(&screen).labels, labels);
        QCOMPARE(shown(&screen).values, values);
        QCOMPARE(shown(&screen).kind, BarChartData::Kind::ThreeD);
        QCOMPARE(shown(&screen).title, QString("Sorted distribution of second pool in  2002 Draws"));

        click(&screen, "PoolBut");
        QVERIFY(!screen.secondPoolShown());
        QCOMPARE(shown(&screen).bars(), 69);
        QCOMPARE(shown(&screen).title, QString("Sorted distribution of numbers in  2002 Draws"));
        QCOMPARE(shown(&screen).values.first(), 12);
        QCOMPARE(ClippedCaptions(&screen), QStringList());
        QVERIFY(services.messages.isEmpty());
    }

    // The switch stands in the chart's free corner: the title, in every view of either
    // pool, paints nothing under it, and Tab reaches it after the bar.
    void switchLeavesTheTitleWhole()
    {
        for (const bool bonus : {false, true}) {
            ProgramState state = bonus ? SuperEnalotto() : Powerball();
            state.RecordCount = 2002;
            ScriptedServices services;
            LGraph screen(state, services);
            screen.show();
            QVERIFY(QTest::qWaitForWindowExposed(&screen));
            BarChart* chart = screen.findChild<BarChart*>("LotoGraph");
            const QRect under = button(&screen, "PoolBut")->geometry().translated(-chart->pos()).adjusted(-2, -2, 2, 2);
            for (int view = 0; view < 8; ++view) {
                const QImage shot = Grab(chart);
                for (int y = under.top(); y <= under.bottom(); ++y) {
                    for (int x = under.left(); x <= std::min(under.right(), shot.width() - 3); ++x)
                        QVERIFY2(shot.pixel(x, y) == qRgb(255, 255, 255), qPrintable(chart->shown().title));
                }
                click(&screen, view % 2 ? "ChngView" : "TwoDBut");
                if (view == 3)
                    click(&screen, "PoolBut");
            }
            QCOMPARE(ClippedCaptions(&screen), QStringList());
        }
    }

    void tabReachesTheSwitch()
    {
        ProgramState state = Powerball();
        ScriptedServices services;
        LGraph screen(state, services);
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button(&screen, "ExitGrp")));
        for (const char* next : {"ChngView", "StatsBut", "TwoDBut", "Printer3", "PoolBut", "ExitGrp"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button(&screen, next)));
        }
    }

    // Ninety numbers: three rows of labels, each label clear of its neighbours in its row
    // and inside the chart.
    void ninetyLabelsStayApart_data()
    {
        QTest::addColumn<bool>("threeD");
        QTest::newRow("flat") << false;
        QTest::newRow("3-D") << true;
    }
    void ninetyLabelsStayApart()
    {
        QFETCH(bool, threeD);
        ProgramState state = SuperEnalotto();
        ScriptedServices services;
        LGraph screen(state, services);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        if (threeD)
            click(&screen, "TwoDBut");
        BarChart* chart = screen.findChild<BarChart*>("LotoGraph");
        QCOMPARE(chart->shown().bars(), 90);
        QCOMPARE(chart->shown().labels.last(), QString("90"));
        const BarChartLayout layout = LayOutBarChart(QRectF(chart->rect()), chart->shown());
        QCOMPARE(layout.labels, BarChartLayout::Labels::ThreeRows);
        // The widest label, painted three places apart, leaves a gap to the next in its row.
        const QImage shot = Grab(chart);
        const int top = int(layout.labelTop);
        QVERIFY(top + 3 * QFontMetrics(chart->font()).height() / 2 < chart->height());
        int lastInk = -1;
        int gaps = 0;
        // The first row's labels: 1, 4, 7 ... each a run of dark pixels with white between.
        for (int x = 0; x < shot.width(); ++x) {
            bool ink = false;
            for (int y = top; y < top + int(layout.slot * 2); ++y)
                ink = ink || qGray(shot.pixel(x, y)) < 128;
            if (ink) {
                if (lastInk >= 0 && x - lastInk > 2)
                    ++gaps;
                lastInk = x;
            }
        }
        QVERIFY2(gaps >= 29, qPrintable(QString::number(gaps)));
        // Every bar stands inside the plot.
        for (int bar = 0; bar < 90; ++bar)
            QVERIFY(layout.barFront(bar, chart->shown().value(bar)).right() <= layout.plot.right() + 1);
    }

    // The printout: the main numbers' chart and then the second pool's, each on its own
    // page in the view on the screen, in the colour chosen.
    void printsBothPools_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::addColumn<bool>("fromSecond");
        QTest::newRow("colour") << true << false;
        QTest::newRow("black and white, from the second pool") << false << true;
    }
    void printsBothPools()
    {
        QFETCH(bool, colour);
        QFETCH(bool, fromSecond);
        ProgramState state = Powerball();
        ScriptedServices services;
        LGraph screen(state, services);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        click(&screen, "ChngView");
        if (fromSecond)
            click(&screen, "PoolBut");
        const BarChartData before = shown(&screen);
        services.answers.enqueue(MsgAnswer::Yes);
        services.answers.enqueue(colour ? MsgAnswer::Yes : MsgAnswer::No);
        click(&screen, "Printer3");
        QCOMPARE(services.printedJobs.size(), 1);
        const ScriptedServices::PrintJob& job = services.printedJobs.first();
        QVERIFY(job.ended);
        QCOMPARE(job.drawings.size(), 2);
        for (const CapturePrinter::Drawing& page : job.drawings) {
            QCOMPARE(page.colour, colour);
            QCOMPARE(page.size, QSizeF(screen.findChild<BarChart*>("LotoGraph")->size()));
            int coloured = 0;
            for (int y = 0; y < page.image.height(); y += 2) {
                for (int x = 0; x < page.image.width(); x += 2) {
                    const QRgb pixel = page.image.pixel(x, y);
                    coloured += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) ? 0 : 1;
                }
            }
            QCOMPARE(coloured > 0, colour);
        }
        // The pages differ: two charts, not one twice.
        QVERIFY(job.drawings[0].image != job.drawings[1].image);
        // The screen keeps what it showed.
        QCOMPARE(shown(&screen).labels, before.labels);
        QCOMPARE(screen.secondPoolShown(), fromSecond);
        QVERIFY(shown(&screen).colour);
    }

    // A classic database has no switch and its one chart is printed alone.
    void classicHasNoSwitch()
    {
        ProgramState state = DrawBuilder(6, 49).countsOnly({3, 5, 1}, 10);
        ScriptedServices services;
        LGraph screen(state, services);
        QVERIFY(!button(&screen, "PoolBut"));
        services.answers.enqueue(MsgAnswer::Yes);
        services.answers.enqueue(MsgAnswer::Yes);
        click(&screen, "Printer3");
        QCOMPARE(services.printedJobs.first().drawings.size(), 1);
    }
};

QTEST_MAIN(TestShapedLGraph)
#include "test_shapedlgraph.moc"
