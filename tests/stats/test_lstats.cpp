// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics screen over a small database: its place and style, the count box and
// its range, the sorted headings, the pages and keys, the printout and the exit.
#include "captionfit.h"
#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "lotteries/lotteries.h"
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
    return QDate(2024, 1, 1).addDays(7LL * (r - 1));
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

// Powerball, 5 of 1..69 and 1 of 1..26 with its nine prizes, three draws.
ProgramState PowerballDraws()
{
    const LotteryEntry powerball = LotteryCatalogue().at(1);
    return DrawBuilder(5, 69)
        .title(QStringLiteral("Powerball"))
        .lottery(powerball.shape, powerball.tiers, powerball.name)
        .draw(Week(1), {1, 2, 3, 4, 69}, {26})
        .draw(Week(2), {61, 62, 3, 4, 5}, {1})
        .draw(Week(3), {1, 2, 3, 68, 69}, {26});
}

// The cells of `grid` whose text is wider than its column, as "row,column: text".
QStringList ClippedCells(Grid* grid)
{
    const QFontMetrics metrics(grid->font());
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    QStringList clipped;
    for (int r = 0; r < grid->rows(); ++r) {
        for (int c = 0; c < grid->cols(); ++c) {
            const QString text = grid->cellText(r, c);
            if (metrics.horizontalAdvance(text) + margins > grid->columnWidth(c))
                clipped << QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(text);
        }
    }
    // Columns past the right edge are cut off too.
    int width = 0;
    for (int c = 0; c < grid->cols(); ++c)
        width += grid->columnWidth(c);
    if (width > grid->viewport()->width())
        clipped << QStringLiteral("columns of %1 px in %2").arg(width).arg(grid->viewport()->width());
    return clipped;
}

}  // namespace

class TestLStats : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the screen goes before the services and the state
    // it was built on. Keep this order of declaration.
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
    // The screen over another database, shown.
    void showOver(const ProgramState& state)
    {
        m_screen.reset();
        *m_state = state;
        m_screen = std::make_unique<LStats>(*m_state, *m_services);
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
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
    // Dates such as 1/15/2024 and grouped numbers such as 13,983,816 are compared as text, so the
    // locale is fixed once here, before any screen is built.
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
        // The screen is destroyed first because it was given references to the other two. After a
        // test that has already reset it, this does nothing.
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
        // The 4 in this label is the number of draws in the database; the 4 in the box is the
        // count in use. They agree at the start because the screen opens counting every draw.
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
            // The pages are brought to the front one after another, so that the captions of each
            // are on view when the whole screen is examined.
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
        // The style belongs to the whole application. The destructor sets the old one back even
        // when a check fails and leaves the function early; without it the later tests would run
        // in the wrong style.
        struct StyleBack {
            QString name = QApplication::style()->name();
            ~StyleBack() { QApplication::setStyle(QStyleFactory::create(name)); }
        } styleBack;
        QApplication::setStyle(QStyleFactory::create(style));
        // init built its screen before the style was changed, so a new one is made here whose
        // headings are measured under the style being tested.
        m_screen = std::make_unique<LStats>(*m_state, *m_services);
        const QList<Grid*> grids = m_screen->findChildren<Grid*>();
        // Without this the loop would pass with no grids to look at.
        QVERIFY(grids.size() >= 4);
        for (Grid* grid : grids) {
            QHeaderView* top = grid->horizontalHeader();
            // The style itself is asked how much of the heading it leaves for the text once its
            // margins are taken off. That height must hold ascent plus descent; the height of the
            // whole heading would not show clipping.
            QStyleOptionHeader option;
            option.initFrom(top);
            option.rect = QRect(0, 0, top->sectionSize(0), top->height());
            option.text = grid->cellText(0, 0);
            const QRect label = top->style()->subElementRect(QStyle::SE_HeaderLabel, &option, top);
            const QFontMetrics metrics(top->font());
            QVERIFY2(label.height() >= metrics.ascent() + metrics.descent(), qPrintable(grid->objectName()));
        }
        // The screen goes while the tested style is still set, because styleBack changes the style
        // only on leaving the function.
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
        // The old screen has to go before the state it was built on is replaced. The state is
        // assigned in place, so the object itself stays the same for the new screen.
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
        // The odds follow from the 6 and the 49 alone, so this page is filled even with no draws.
        QCOMPARE(grid("OddsGrid")->cellText(1, 2), QString("13,983,816"));
    }

    void prizeBox()
    {
        QVERIFY(activate());
        // Two or more matches take the 12 sets with two and the 1 with three: 13 of 35, and 35 /
        // 13 = 2.69.
        typeInto("AtLeast", "2");
        QCOMPARE(child<QLabel>("AtLeastOdds")->text(), QString(" numbers:  1 in 2.69  (13 of 35 sets)"));
        // A set of 3 cannot match 4 numbers, so the range ends at 3. The box goes back to the 2
        // accepted just before, not to the value it opened with.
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
        // The focus may arrive a little after the window becomes active, so this check is retried
        // for a while instead of made once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(child<InputBox>("LastDraws")));
        // One full round on the Numbers page, ending in the box where it began. Each Tab is sent
        // to whatever holds the focus, so one wrong step fails at that step.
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
        // The key before this one brought the Numbers page back to the front; its grid could not
        // take the focus below while another page covered it.
        QTest::keyClick(child<InputBox>("LastDraws"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pages()->tabBar()));
        Grid* numbers = grid("NumbersGrid");
        numbers->setFocus();
        // From row 1, column 0, Down and Right must end in row 2, column 1. Enter is then pressed
        // in an ordinary row, not on the headings, and still sorts by the column.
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
        // The answer is queued before the click, because the question is asked and answered while
        // the click is being handled.
        m_services->answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(child<QPushButton>("SPrinter"), Qt::LeftButton);
        QCOMPARE(m_services->messages.first().text, QString("Continue with Printout."));
        QCOMPARE(m_services->printedJobs.size(), 1);
        // One printed page for each of the four tabs. The job must also have been ended.
        QCOMPARE(m_services->printedJobs.first().pages.size(), 4);
        QVERIFY(m_services->printedJobs.first().ended);
    }

    // A Powerball database: the second pool's page after the main numbers', and the odds
    // of each of the nine prizes with nothing cut off or scrolled out of sight.
    void powerballPages()
    {
        showOver(PowerballDraws());
        QStringList tabs;
        for (int i = 0; i < pages()->count(); ++i)
            tabs << pages()->tabText(i);
        QCOMPARE(tabs, (QStringList{"&Numbers", "&Second pool", "P&airs", "Pa&tterns", "&Odds"}));
        QCOMPARE(column("NumbersGrid", 0).size(), 69);
        QCOMPARE(column("NumbersGrid", 0).last(), QString("69"));
        QCOMPARE(grid("NumbersGrid")->cellText(61, NumberColumns::Drawn), QString("1"));

        QCOMPARE(child<QLabel>("SecondPoolLine")->text(),
                 QString(" Second pool: 1 number of 1 to 26 in each draw, from a drum of its own"));
        Grid* second = grid("SecondGrid");
        QCOMPARE(second->accessibleName(), QString("Second pool drawn"));
        QCOMPARE(column("SecondGrid", 0).size(), 26);
        QCOMPARE(second->cellText(26, NumberColumns::Drawn), QString("2"));
        QCOMPARE(second->cellText(1, NumberColumns::Since), QString("1"));
        QCOMPARE(second->cellText(2, NumberColumns::Since), QString("never"));
        // 3 draws x 1 / 26.
        QCOMPARE(second->cellText(1, NumberColumns::Expected), QString("0.12"));

        Grid* odds = grid("OddsGrid");
        QCOMPARE(odds->accessibleName(), QString("Odds of each prize"));
        QCOMPARE(column("OddsGrid", 0),
                 (QStringList{"5 + 1", "5 + 0", "4 + 1", "4 + 0", "3 + 1", "3 + 0", "2 + 1", "1 + 1", "0 + 1"}));
        QCOMPARE(column("OddsGrid", 1).last(), QString("7,624,512"));
        QCOMPARE(column("OddsGrid", 2).first(), QString("1 in 292,201,338"));
        QCOMPARE(column("OddsGrid", 3).last(), QString("1 in 38.32"));
        QCOMPARE(child<QLabel>("OddsShape")->text(),
                 QString(" One ticket of 5 of 1 to 69 and 1 of 1 to 26 against one draw"));
        QCOMPARE(child<QLabel>("AnyPrize")->text(),
                 QString(" Any prize:  1 in 24.87  (11,750,538 of 292,201,338 tickets)"));
        QCOMPARE(child<QLabel>("Independence")->text(),
                 QString(" Every set of 5 + 1 numbers is equally likely in every draw, whatever was drawn before."));
        // The box of the classic page asks of matches alone: a ticket of prizes has none.
        QVERIFY(!child<InputBox>("AtLeast"));
        QVERIFY(!child<QWidget>("LowerPrizesPage"));

        for (int page = 0; page < pages()->count(); ++page) {
            pages()->setCurrentIndex(page);
            QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
        }
        QCOMPARE(ClippedCells(odds), QStringList());
        QCOMPARE(ClippedCells(second), QStringList());
        QVERIFY(!odds->verticalScrollBar()->isVisible());
        QVERIFY(!odds->horizontalScrollBar()->isVisible());
        QVERIFY(!second->horizontalScrollBar()->isVisible());
    }

    // The keys reach the second pool's page and sort it; a new count recounts it; the
    // printout has its part.
    void powerballKeys()
    {
        showOver(PowerballDraws());
        QVERIFY(activate());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(pages()->currentIndex(), 1);
        Grid* second = grid("SecondGrid");
        pages()->tabBar()->setFocus();
        QTest::keyClick(pages()->tabBar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(second));
        second->setRow(1);
        second->setCol(NumberColumns::Drawn);
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(m_screen->view().secondSortColumn, int(NumberColumns::Drawn));
        QCOMPARE(m_screen->view().sortColumn, int(NumberColumns::Number));
        QCOMPARE(column("SecondGrid", 0).mid(0, 3), (QStringList{"2", "3", "4"}));
        // Pressed again, the most drawn first.
        QHeaderView* headings = second->horizontalHeader();
        const QPoint at(headings->sectionViewportPosition(NumberColumns::Drawn) + 10, headings->height() / 2);
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(column("SecondGrid", 0).mid(0, 3), (QStringList{"26", "1", "2"}));
        QVERIFY(m_screen->view().secondDescending);
        // The newest draw alone: 26 once, 1 not in it.
        typeInto("LastDraws", "1");
        QCOMPARE(column("SecondGrid", 0).first(), QString("26"));
        QCOMPARE(grid("SecondGrid")->cellText(1, NumberColumns::Drawn), QString("1"));
        QCOMPARE(grid("SecondGrid")->cellText(2, NumberColumns::Since), QString("not in the last 1"));

        m_services->answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(child<QPushButton>("SPrinter"), Qt::LeftButton);
        QCOMPARE(m_services->printedJobs.size(), 1);
        const QList<QStringList> printed = m_services->printedJobs.first().pages;
        QCOMPARE(printed.size(), 6);
        QCOMPARE(printed[2].value(4), QString("    Second pool - counted: the last 1 of 3 draws"));
        QCOMPARE(printed[2].value(8).simplified(), QString("26 1 100.0 0.04 1/15/2024 0 0"));
        QVERIFY(printed[5].contains("        5 + 1                1  1 in 292,201,338  1 in 292,201,338.00"));
    }

    // 6 of 90 has no second pool: all 90 numbers, the pairs of 1..90, and the four
    // prizes its shape implies.
    void sixOfNinety()
    {
        showOver(DrawBuilder(6, 90)
                     .lottery(SingleDrumShape(6, 90))
                     .draw(Week(1), {85, 86, 87, 88, 89, 90})
                     .draw(Week(2), {1, 2, 3, 88, 89, 90}));
        QCOMPARE(pages()->count(), 4);
        QCOMPARE(column("NumbersGrid", 0).size(), 90);
        QCOMPARE(grid("NumbersGrid")->cellText(90, NumberColumns::Drawn), QString("2"));
        QCOMPARE(column("PairsGrid", 0).first(), QString("88 - 89"));
        QCOMPARE(child<QLabel>("PairsNever")->text(), QString(" Pairs never drawn together: 3978 of 4005"));
        QCOMPARE(child<QLabel>("PatternTitle1")->text(), QString(" Low numbers (1-45) in a draw"));
        QCOMPARE(column("OddsGrid", 0), (QStringList{"6", "5", "4", "3"}));
        QCOMPARE(column("OddsGrid", 2).first(), QString("1 in 622,614,630"));
        QCOMPARE(child<QLabel>("OddsShape")->text(),
                 QString(" One set of 6 numbers against one draw of 6 from 1 to 90"));
        for (int page = 0; page < pages()->count(); ++page) {
            pages()->setCurrentIndex(page);
            QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
        }
        QCOMPARE(ClippedCells(grid("NumbersGrid")), QStringList());
        QCOMPARE(ClippedCells(grid("OddsGrid")), QStringList());
        QVERIFY(!grid("NumbersGrid")->horizontalScrollBar()->isVisible());
    }

    // Bonus balls have a page of their own named so; a shape of more prizes than the grid
    // holds puts the rest on a page of lower prizes, none of them out of sight.
    void bonusAndLowerPrizes()
    {
        showOver(DrawBuilder(7, 47).lottery(BonusShape(7, 47, 3)).draw(Week(1), {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10}));
        QCOMPARE(pages()->tabText(1), QString("&Bonus numbers"));
        QCOMPARE(column("SecondGrid", 0).size(), 47);
        QCOMPARE(child<QLabel>("OddsShape")->text(),
                 QString(" One set of 7 of 1 to 47 against one draw of 7 and 3 bonus numbers"));

        showOver(DrawBuilder(10, 90)
                     .lottery(TwoDrumShape(10, 90, 2, 0, 90))
                     .draw(Week(1), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 90}));
        QStringList tabs;
        for (int i = 0; i < pages()->count(); ++i)
            tabs << pages()->tabText(i);
        QCOMPARE(tabs, (QStringList{"&Numbers", "&Second pool", "P&airs", "Pa&tterns", "&Odds", "Lo&wer prizes"}));
        QCOMPARE(grid("SecondGrid")->cellText(1, 0), QString("0"));
        QCOMPARE(grid("SecondGrid")->cellText(91, 0), QString("90"));
        // 10 down to 5 of the main numbers, each with 2, 1 and 0 of the second drum.
        QStringList prizes = column("OddsGrid", 0) + column("LowerPrizesGrid", 0);
        QCOMPARE(prizes.size(), 18);
        QCOMPARE(prizes.first(), QString("10 + 2"));
        QCOMPARE(prizes.last(), QString("5 + 0"));
        const int shown = int(column("OddsGrid", 0).size());
        QCOMPARE(child<QLabel>("LowerPrizesLine")->text(),
                 QStringLiteral(" Prizes %1 to 18 of 18, after those of the Odds page").arg(shown + 1));
        for (const char* name : {"OddsGrid", "LowerPrizesGrid"}) {
            pages()->setCurrentWidget(grid(name)->parentWidget());
            QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
            QCOMPARE(ClippedCells(grid(name)), QStringList());
            QVERIFY2(!grid(name)->verticalScrollBar()->isVisible(), name);
            QVERIFY2(!grid(name)->horizontalScrollBar()->isVisible(), name);
        }
        QTest::keyClick(m_screen.get(), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(pages()->currentIndex(), 5);
    }

    void exit()
    {
        QSignalSpy left(m_screen.get(), &LStats::ExitRequested);
        QTest::mouseClick(child<QPushButton>("SExit"), Qt::LeftButton);
        QCOMPARE(left.size(), 1);
        // Leaving only asks for the exit through the signal; the draws in the state are untouched.
        QCOMPARE(m_state->RecordCount, 4);
    }
};

QTEST_MAIN(TestLStats)
#include "test_lstats.moc"
