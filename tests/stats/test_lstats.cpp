// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics screen over a small database: its place and style, the count box and
// its range, the sorted headings, the pages and keys, the printout and the exit.
#include "captionfit.h"
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/twips.h"
#include "stats/drawstats.h"
#include "stats/lstats.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

QDate Week(int r)
{
    return QDate(2024, 1, 1).addDays(7 * (r - 1));
}

// 3 of 7, four draws, the newest last: 1 2 3, 2 4 6, 1 2 5, 3 4 2.
ProgramState FourDraws()
{
    return DrawBuilder(3, 7)
        .title(QStringLiteral("Small <b>Lotto</b>"))
        .draw(Week(1), {1, 2, 3})
        .draw(Week(2), {2, 4, 6})
        .draw(Week(3), {1, 2, 5})
        .draw(Week(4), {3, 4, 2});
}

}  // namespace

class TestLStats : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<LStats> m_screen;

    template <class T>
    T* child(const char* name) const
    {
        return m_screen->findChild<T*>(QString::fromLatin1(name));
    }
    Grid* grid(const char* name) const { return child<Grid>(name); }
    QTabWidget* pages() const { return child<QTabWidget>("StatsPages"); }
    QStringList column(const char* name, int col) const
    {
        QStringList texts;
        for (int r = 1; r < grid(name)->rows(); ++r)
            texts << grid(name)->cellText(r, col);
        return texts;
    }
    bool activate()
    {
        m_screen->activateWindow();
        return QTest::qWaitForWindowActive(m_screen.get());
    }
    // A click empties the box, the value is typed, and Tab leaves it.
    void typeInto(const char* name, const QString& text)
    {
        auto* box = child<InputBox>(name);
        QVERIFY(box);
        pages()->setCurrentWidget(box->parentWidget() == m_screen.get() ? pages()->currentWidget()
                                                                        : box->parentWidget());
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init()
    {
        m_state = std::make_unique<ProgramState>(FourDraws());
        m_services = std::make_unique<ScriptedServices>();
        m_screen = std::make_unique<LStats>(*m_state, *m_services);
        m_screen->show();
    }
    void cleanup()
    {
        m_screen.reset();
        m_services.reset();
        m_state.reset();
    }

    void window()
    {
        QCOMPARE(m_screen->objectName(), QString("LStats"));
        QCOMPARE(m_screen->windowTitle(), QString("Statistics"));
        QCOMPARE(m_screen->size(), QSize(Px(9480), Px(6360)));
        QCOMPARE(m_screen->palette().color(QPalette::Window), Colours::Blue);
        QCOMPARE(child<QLabel>("CountLabel")->palette().color(QPalette::Window), Colours::Cyan);
        QCOMPARE(child<QLabel>("CountLabel")->frameShape(), QFrame::Box);
        QCOMPARE(child<InputBox>("LastDraws")->text(), QString("4"));
        QCOMPARE(child<QLabel>("DrawsLabel")->text(), QString(" draws of 4"));
        // A title from a file is never markup.
        QCOMPARE(child<QLabel>("StatsTitle")->textFormat(), Qt::PlainText);
        QCOMPARE(child<QLabel>("StatsTitle")->text(), QString("Small <b>Lotto</b>"));
    }

    void buttonsAndPages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("exit") << "SExit"
                              << "E&xit to Graphs"
                              << "Alt+X";
        QTest::newRow("printer") << "SPrinter"
                                 << "To &Printer"
                                 << "Alt+P";
    }
    void buttonsAndPages()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        auto* button = child<QPushButton>(name.toLatin1().constData());
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->shortcut().toString(), key);
        QCOMPARE(button->y(), Px(6000));
        QStringList tabs;
        for (int i = 0; i < pages()->count(); ++i)
            tabs << pages()->tabText(i);
        QCOMPARE(tabs, (QStringList{"&Numbers", "P&airs", "Pa&tterns", "&Odds"}));
    }

    void captionsFit()
    {
        for (int page = 0; page < pages()->count(); ++page) {
            pages()->setCurrentIndex(page);
            QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
        }
    }

    // "gap" and "Expected" hang below the line: in the program's style and in another,
    // every heading's label has room for the font's full height, so it is not clipped.
    void headingsKeepTheirDescenders_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Windows") << "Windows";
        QTest::newRow("Fusion") << "Fusion";
    }
    void headingsKeepTheirDescenders()
    {
        QFETCH(QString, style);
        struct StyleBack {
            QString name = QApplication::style()->name();
            ~StyleBack() { QApplication::setStyle(QStyleFactory::create(name)); }
        } styleBack;
        QApplication::setStyle(QStyleFactory::create(style));
        m_screen = std::make_unique<LStats>(*m_state, *m_services);
        const QList<Grid*> grids = m_screen->findChildren<Grid*>();
        QVERIFY(grids.size() >= 4);
        for (Grid* grid : grids) {
            QHeaderView* top = grid->horizontalHeader();
            QStyleOptionHeader option;
            option.initFrom(top);
            option.rect = QRect(0, 0, top->sectionSize(0), top->height());
            option.text = grid->cellText(0, 0);
            const QRect label = top->style()->subElementRect(QStyle::SE_HeaderLabel, &option, top);
            const QFontMetrics metrics(top->font());
            QVERIFY2(label.height() >= metrics.ascent() + metrics.descent(), qPrintable(grid->objectName()));
        }
        m_screen.reset();
    }

    void pagesShowTheTables()
    {
        QCOMPARE(column("NumbersGrid", 0), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(column("NumbersGrid", NumberColumns::Since), (QStringList{"1", "0", "0", "0", "1", "2", "never"}));
        QCOMPARE(column("NumbersGrid", NumberColumns::LastDrawn).first(), QString("1/15/2024"));
        QCOMPARE(column("PairsGrid", 0).first(), QString("1 - 2"));
        QCOMPARE(column("PairsGrid", 1).first(), QString("2"));
        QCOMPARE(child<QLabel>("PairsNever")->text(), QString(" Pairs never drawn together: 12 of 21"));
        QVERIFY(child<QLabel>("PairsMore")->isHidden());
        QCOMPARE(column("PatternGrid0", 1), (QStringList{"1", "1", "2", "0"}));
        QCOMPARE(column("PatternGrid2", 0), (QStringList{"0-9", "10-19"}));
        QCOMPARE(column("OddsGrid", 2), (QStringList{"35", "2.92", "1.94"}));
        QCOMPARE(child<QLabel>("AtLeastOdds")->text(), QString(" numbers:  1 in 35  (1 of 35 sets)"));
    }

    // The screen and the printout say alike how many pairs tie with the last one shown.
    void pairsTiedPastTheCut()
    {
        m_screen.reset();
        // The 36 pairs of 11..19 come together in all three draws.
        *m_state = DrawBuilder(10, 60).draws(3, Week,
                                             [](int r) { return QList<int>{r, 11, 12, 13, 14, 15, 16, 17, 18, 19}; });
        m_screen = std::make_unique<LStats>(*m_state, *m_services);
        m_screen->show();
        pages()->setCurrentIndex(1);
        QCOMPARE(column("PairsGrid", 1).size(), TopPairs);
        auto* moreLabel = child<QLabel>("PairsMore");
        QVERIFY(moreLabel && moreLabel->isVisible());
        QCOMPARE(moreLabel->text(), QString(" and 6 more with 3"));
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
        m_services->answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(child<QPushButton>("SPrinter"), Qt::LeftButton);
        QCOMPARE(m_services->printedJobs.size(), 1);
        // Under the last pair, on the Pairs page after the two of the Numbers.
        const QStringList printed = m_services->printedJobs.first().pages.value(2);
        const int more = int(printed.indexOf("    and 6 more with 3"));
        QVERIFY(more > 0);
        QCOMPARE(printed[more - 1].simplified(), QString("15 - 19 3"));

        // The newest draw alone: its 45 pairs once each.
        QVERIFY(activate());
        typeInto("LastDraws", "1");
        QCOMPARE(moreLabel->text(), QString(" and 15 more with 1"));
    }

    // At a count of one draw the numbers of older draws are not in it, 7 was never drawn;
    // the words fit their column.
    void sinceBeforeTheCount()
    {
        QVERIFY(activate());
        typeInto("LastDraws", "1");
        QCOMPARE(column("NumbersGrid", NumberColumns::Since),
                 (QStringList{"not in the last 1", "0", "0", "0", "not in the last 1", "not in the last 1", "never"}));

        // The widest there can be, at a count of 2,000 draws and more, beside 49 rows and
        // their scroll bar, with no scroll bar across.
        m_screen.reset();
        *m_state = DrawBuilder(6, 49).draws(3, Week, [](int r) { return QList<int>{r, 11, 12, 13, 14, 15}; });
        m_screen = std::make_unique<LStats>(*m_state, *m_services);
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
        Grid* numbers = grid("NumbersGrid");
        const QFontMetrics metrics(numbers->font());
        const int margins = 2 * (numbers->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, numbers) + 1);
        const int need = metrics.horizontalAdvance(QStringLiteral("not in the last 2002")) + margins;
        QVERIFY2(need <= numbers->columnWidth(NumberColumns::Since),
                 qPrintable(QStringLiteral("%1 px of %2").arg(need).arg(numbers->columnWidth(NumberColumns::Since))));
        QVERIFY(numbers->verticalScrollBar()->isVisible());
        QVERIFY(!numbers->horizontalScrollBar()->isVisible());
    }

    void countBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sinceOfOne");  // draws since 1 was drawn
        QTest::newRow("the newest draw") << "1"
                                         << "1"
                                         << ""
                                         << "not in the last 1";
        QTest::newRow("two") << "2"
                             << "2"
                             << ""
                             << "1";
        QTest::newRow("past the draws") << "5"
                                        << "4"
                                        << " Must be from 1 to 4"
                                        << "1";
        QTest::newRow("zero") << "0"
                              << "4"
                              << " Must be from 1 to 4"
                              << "1";
        QTest::newRow("emptied") << ""
                                 << "4"
                                 << " Must be from 1 to 4"
                                 << "1";
    }
    void countBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QString, sinceOfOne);
        QVERIFY(activate());
        typeInto("LastDraws", typed);
        QCOMPARE(child<InputBox>("LastDraws")->text(), shown);
        QCOMPARE(m_screen->view().window, shown.toInt());
        QCOMPARE(grid("NumbersGrid")->cellText(1, NumberColumns::Since), sinceOfOne);
        if (message.isEmpty()) {
            QVERIFY(m_services->messages.isEmpty());
        } else {
            QCOMPARE(m_services->messages.size(), 1);
            QCOMPARE(m_services->lastMessage().text, message);
            QCOMPARE(m_services->lastMessage().title, QString("Help"));
            QCOMPARE(m_services->lastMessage().style, MsgStyle::OkOnly);
        }
        // A bad value leaves the last good one behind it, not the one before.
        if (message.isEmpty()) {
            typeInto("LastDraws", "9");
            QCOMPARE(child<InputBox>("LastDraws")->text(), shown);
        }
    }

    // With no draws there is nothing to count: the box says so and stays at 0.
    void noDraws()
    {
        m_screen.reset();
        *m_state = DrawBuilder(6, 49);
        m_screen = std::make_unique<LStats>(*m_state, *m_services);
        m_screen->show();
        QVERIFY(activate());
        QCOMPARE(child<InputBox>("LastDraws")->text(), QString("0"));
        QCOMPARE(grid("NumbersGrid")->cellText(1, NumberColumns::Since), QString("never"));
        typeInto("LastDraws", "3");
        QCOMPARE(m_services->lastMessage().text, QString(" No draws to count"));
        QCOMPARE(m_services->lastMessage().title, QString("Help"));
        QCOMPARE(child<InputBox>("LastDraws")->text(), QString("0"));
        QCOMPARE(grid("OddsGrid")->cellText(1, 2), QString("13,983,816"));
    }

    void prizeBox()
    {
        QVERIFY(activate());
        typeInto("AtLeast", "2");
        QCOMPARE(child<QLabel>("AtLeastOdds")->text(), QString(" numbers:  1 in 2.69  (13 of 35 sets)"));
        typeInto("AtLeast", "4");
        QCOMPARE(m_services->lastMessage().text, QString(" Must be from 1 to 3"));
        QCOMPARE(child<InputBox>("AtLeast")->text(), QString("2"));
    }

    // A heading sorts by its column, again the other way; ties stay in number order.
    void headingsSort()
    {
        QHeaderView* headings = grid("NumbersGrid")->horizontalHeader();
        QVERIFY(headings->sectionsClickable());
        const auto press = [&](int col) {
            const QPoint at(headings->sectionViewportPosition(col) + headings->sectionSize(col) / 2,
                            headings->height() / 2);
            QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, at);
        };
        press(NumberColumns::Drawn);
        QCOMPARE(column("NumbersGrid", 0), (QStringList{"7", "5", "6", "1", "3", "4", "2"}));
        press(NumberColumns::Drawn);
        QCOMPARE(column("NumbersGrid", 0), (QStringList{"2", "1", "3", "4", "5", "6", "7"}));
        QCOMPARE(headings->sortIndicatorOrder(), Qt::DescendingOrder);
        press(NumberColumns::Since);
        QCOMPARE(column("NumbersGrid", 0), (QStringList{"2", "3", "4", "1", "5", "6", "7"}));
        QCOMPARE(m_screen->view().sortColumn, int(NumberColumns::Since));
        QVERIFY(!m_screen->view().descending);
        // A new count keeps the order.
        QVERIFY(activate());
        typeInto("LastDraws", "1");
        QCOMPARE(column("NumbersGrid", 0), (QStringList{"2", "3", "4", "1", "5", "6", "7"}));
    }

    void keyboard()
    {
        QVERIFY(activate());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(child<InputBox>("LastDraws")));
        const QList<QWidget*> order{pages()->tabBar(), grid("NumbersGrid"), child<QPushButton>("SPrinter"),
                                    child<QPushButton>("SExit"), child<InputBox>("LastDraws")};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The pages' access keys, and the Odds page's boxes in the chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(pages()->currentIndex(), 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(child<InputBox>("AtLeast")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(pages()->currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(child<InputBox>("LastDraws")));
        // Enter on the count moves on to the pages; the grid scrolls with the keys and
        // Enter there sorts by the column of the current cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTest::keyClick(child<InputBox>("LastDraws"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pages()->tabBar()));
        Grid* numbers = grid("NumbersGrid");
        numbers->setFocus();
        numbers->setRow(1);
        numbers->setCol(0);
        QTest::keyClick(numbers, Qt::Key_Down);
        QTest::keyClick(numbers, Qt::Key_Right);
        QCOMPARE(numbers->row(), 2);
        QCOMPARE(numbers->col(), 1);
        QTest::keyClick(numbers, Qt::Key_Return);
        QCOMPARE(m_screen->view().sortColumn, int(NumberColumns::Drawn));
    }

    void printer()
    {
        QVERIFY(activate());
        m_services->answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(child<QPushButton>("SPrinter"), Qt::LeftButton);
        QCOMPARE(m_services->messages.first().text, QString("Continue with Printout."));
        QCOMPARE(m_services->printedJobs.size(), 1);
        QCOMPARE(m_services->printedJobs.first().pages.size(), 4);
        QVERIFY(m_services->printedJobs.first().ended);
    }

    void exit()
    {
        QSignalSpy left(m_screen.get(), &LStats::ExitRequested);
        QTest::mouseClick(child<QPushButton>("SExit"), Qt::LeftButton);
        QCOMPARE(left.size(), 1);
        QCOMPARE(m_state->RecordCount, 4);
    }
};

QTEST_MAIN(TestLStats)
#include "test_lstats.moc"
