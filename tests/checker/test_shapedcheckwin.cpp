// SPDX-License-Identifier: GPL-3.0-or-later
// The Check Numbers screen over databases beyond the classic shape, driven as a user
// drives it: the second pool's boxes in the Enter chain and the Tab order, the matches
// and prizes in the grid, the prize line, the refusals, Clear All and the printout; and
// for every game of the catalogue, a layout that fits the screen with nothing clipped.
#include "captionfit.h"
#include "programtest.h"
#include "screenfixture.h"
#include "scriptedservices.h"
#include "shapedfixtures.h"

#include "checker/checkhelp.h"
#include "checker/lcheckwin.h"
#include "checker/matchsearch.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

Q_DECLARE_METATYPE(LotteryShape)
Q_DECLARE_METATYPE(QList<PrizeTier>)

class TestShapedCheckWin : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedServices> m_services;
    ScreenOnBackdrop m_window;
    QPointer<LCheckWin> m_screen;

    void openScreen(const ProgramState& database)
    {
        *m_state = database;
        m_screen = qobject_cast<LCheckWin*>(m_window.open([this] { return new LCheckWin(*m_state, *m_services); }));
        QVERIFY(m_screen);
    }

    template <typename T>
    T* child(const QString& name) const
    {
        T* found = m_screen->findChild<T*>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }
    InputBox* matchNum() const { return child<InputBox>("MatchNum"); }
    InputBox* number(int i) const { return child<InputBox>(QStringLiteral("CInYourNum(%1)").arg(i)); }
    InputBox* second(int i) const { return child<InputBox>(QStringLiteral("CInSecond(%1)").arg(i)); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    Grid* grid() const { return child<Grid>("CGrid"); }
    QLabel* prizeLine() const { return child<QLabel>("PrizeLine"); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    void typeMinimum(const QString& text)
    {
        click(matchNum());
        QTest::keyClicks(matchNum(), text);
        QTest::keyClick(matchNum(), Qt::Key_Tab);
    }
    // The ticket typed box after box, Enter after each, as the chain leads.
    void typeTicket(const QStringList& ticket)
    {
        click(number(0));
        for (const QString& n : ticket) {
            QTest::keyClicks(focus(), n);
            QTest::keyClick(focus(), Qt::Key_Return);
        }
    }
    QList<QStringList> shownRows(int count) const
    {
        QList<QStringList> rows;
        for (int r = 1; r <= count; ++r) {
            QStringList row;
            for (int c = 0; c < grid()->cols(); ++c)
                row << grid()->cellText(r, c);
            rows << row;
        }
        return rows;
    }
    bool gridEmpty() const
    {
        for (int r = 1; r < grid()->rows(); ++r) {
            for (int c = 0; c < grid()->cols(); ++c) {
                if (!grid()->cellText(r, c).isEmpty())
                    return false;
            }
        }
        return true;
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_state = std::make_unique<ProgramState>();
        m_services = std::make_unique<ScriptedServices>();
    }
    void cleanup()
    {
        m_window.backdrop.reset();
        m_services.reset();
        m_state.reset();
    }

    void powerballOpening()
    {
        openScreen(GameDatabase(Powerball(), PowerballDraws));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(number(i)->isVisible(), i < 5);
        QVERIFY(second(0)->isVisible());
        QVERIFY(!m_screen->findChild<InputBox*>(QStringLiteral("CInSecond(1)")));
        QCOMPARE(second(0)->accessibleName(), QString("Second pool number 1"));
        QCOMPARE(second(0)->maxLength(), 2);
        auto* plus = child<QLabel>("SecondPlus");
        QCOMPARE(plus->text(), QString("+"));
        // The boxes keep their classic places; the Powerball follows the "+".
        QCOMPARE(number(4)->geometry(), TwipsRect(2400 + 2400, 900, 600, 285));
        QVERIFY(plus->geometry().left() > number(4)->geometry().right());
        QVERIFY(second(0)->geometry().left() > plus->geometry().right());

        QStringList headings;
        for (int c = 0; c < grid()->cols(); ++c)
            headings << grid()->cellText(0, c);
        QCOMPARE(headings, (QStringList{"Record", "Date", " 1", " 2", " 3", " 4", " 5", "+1", "Matches", "Prize"}));
        QCOMPARE(prizeLine()->text(), TiersLine(*m_state));
        QCOMPARE(prizeLine()->text(),
                 QString(" Prizes of Powerball: 5 + 1, 5 + 0, 4 + 1, 4 + 0, 3 + 1, 3 + 0, 2 + 1, 1 + 1, 0 + 1"));
        // The line stands between the grid and the bar, the grid giving up the room.
        QVERIFY(grid()->geometry().bottom() < prizeLine()->geometry().top());
        QVERIFY(prizeLine()->geometry().bottom() < child<QLabel>("Label1")->geometry().top());
        QCOMPARE(grid()->geometry().top(), TwipsRect(135, 1170, 9195, 4590).top());
        QCOMPARE(ClippedCaptions(m_screen), QStringList());
        QString fault;
        AccessKeys(m_screen, fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Enter walks the main boxes, then the Powerball, then Check Numbers; Tab the same.
    void chainAndTabOrder()
    {
        openScreen(GameDatabase(Powerball(), PowerballDraws));
        click(number(4));
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(focus(), static_cast<QWidget*>(second(0)));
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(focus(), static_cast<QWidget*>(button("CCalc")));
        click(number(4));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(second(0)));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(button("CCalc")));
        QTest::keyClick(focus(), Qt::Key_Backtab);
        QCOMPARE(focus(), static_cast<QWidget*>(second(0)));
    }

    void checkPowerball()
    {
        openScreen(GameDatabase(Powerball(), PowerballDraws));
        typeTicket(PowerballTicket);
        QCOMPARE(focus(), static_cast<QWidget*>(button("CCalc")));
        QTest::keyClick(focus(), Qt::Key_Return);
        QVERIFY(m_services->messages.isEmpty());
        QCOMPARE(m_screen->matchCount(), 3);
        QCOMPARE(shownRows(3),
                 (QList<QStringList>{
                     {"   5", "1/17/2024", " 14", " 27", " 45", " 61", "   ", "   ", "4 + 0", "4 + 0"},
                     {"   2", "1/6/2024", "  3", " 14", " 27", "   ", "   ", "  9", "3 + 1", "3 + 1"},
                     {"   1", "1/3/2024", "  3", " 14", " 27", " 45", " 61", "  9", "5 + 1", "5 + 1"},
                 }));
        QVERIFY(grid()->cellText(4, 0).isEmpty());
        QCOMPARE(prizeLine()->text(),
                 QString(" Prizes in all 5 draws: 5 + 1 (1), 5 + 0 (0), 4 + 1 (0), 4 + 0 (1), "
                         "3 + 1 (1), 3 + 0 (0), 2 + 1 (0), 1 + 1 (0), 0 + 1 (1)"));
        QCOMPARE(ClippedCaptions(m_screen), QStringList());
        QCOMPARE(grid()->horizontalScrollBar()->maximum(), 0);

        // The minimum counts the main numbers: at 5, the jackpot alone.
        typeMinimum("5");
        click(button("CCalc"));
        QCOMPARE(m_screen->matchCount(), 1);
        QCOMPARE(grid()->cellText(1, 8), QString("5 + 1"));

        // Printed: the same rows, then the prizes of every draw.
        m_services->answers.enqueue(MsgAnswer::Yes);
        click(button("CPrinter"));
        QCOMPARE(m_services->printedJobs.size(), 1);
        const QStringList lines = m_services->printedJobs[0].pages[0];
        QCOMPARE(lines[7], QString("    Enter numbers to check:   3  14  27  45  61 +   9"));
        QCOMPARE(lines[14], QString("        1    1/3/2024      3  14  27  45  61   9  5 + 1    5 + 1"));
        QCOMPARE(lines[18], QString("    Prizes in all 5 draws:"));
        QCOMPARE(lines.last(), QString("        0 + 1       1"));
    }

    void refusedPowerball()
    {
        openScreen(GameDatabase(Powerball(), PowerballDraws));
        typeTicket(PowerballTicket);
        click(button("CCalc"));
        QCOMPARE(m_screen->matchCount(), 3);
        second(0)->setText(QStringLiteral("27"));
        click(button("CCalc"));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text,
                 QString(" Correct: number 27 is higher than allowed in the second pool."));
        QCOMPARE(m_services->messages[0].title, QString("Entry Error"));
        QCOMPARE(m_services->messages[0].style, 0);
        QVERIFY(gridEmpty());
        QCOMPARE(m_screen->matchCount(), 0);
        QCOMPARE(prizeLine()->text(), TiersLine(*m_state));
        QVERIFY(!m_services->busy);

        // Numbers above 60 are the drum's own: 69 is taken, 70 is not.
        second(0)->setText(QStringLiteral("1"));
        number(0)->setText(QStringLiteral("69"));
        click(button("CCalc"));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_screen->matchCount(), 2);
        number(0)->setText(QStringLiteral("70"));
        click(button("CCalc"));
        QCOMPARE(m_services->lastMessage().text, QString(" Correct: number 70 is higher than allowed in Draw."));

        click(button("CClearAll"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(number(i)->text().isEmpty());
        QVERIFY(second(0)->text().isEmpty());
    }

    // A bonus ball from the same drum is met by the main numbers: no boxes of its own.
    void ukLottoBonus()
    {
        openScreen(GameDatabase(UkLotto(), {{{2, 9, 17, 28, 33, 41}, {44}}}));
        QVERIFY(!m_screen->findChild<InputBox*>(QStringLiteral("CInSecond(0)")));
        QVERIFY(!m_screen->findChild<QLabel*>(QStringLiteral("SecondPlus")));
        QCOMPARE(grid()->cellText(0, 8), QString("B1"));
        typeTicket({"2", "9", "17", "28", "33", "44"});
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(m_screen->matchCount(), 1);
        QCOMPARE(shownRows(1).value(0).mid(8), (QStringList{" 44", "5 + bonus", "5 + bonus"}));
    }

    void quickHelp()
    {
        openScreen(GameDatabase(EuroMillions(), {{{1, 2, 3, 4, 5}, {1, 2}}}));
        click(button("CHelp"));
        auto* pane = child<QPlainTextEdit>("CTextBox");
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->toPlainText(), ShapedCheckHelpText().replace("\r\n", "\n"));
        QVERIFY(pane->toPlainText().startsWith(CheckHelpText().replace("\r\n", "\n")));
    }

    // Every game of the catalogue, and the widest shape there is: the boxes in one row
    // within the screen, the grid's columns all in view with their texts whole, and the
    // prize line whole before and after a check.
    void everyGameFits_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<PrizeTier>>("tiers");
        for (const LotteryEntry& e : LotteryCatalogue()) {
            if (IsClassicShape(e.shape))
                continue;
            QTest::addRow("%s %d of %d + %d of %d", qPrintable(e.name), e.shape.mainCount, e.shape.mainHighest,
                          e.shape.secondCount, e.shape.secondHighest)
                << e.shape << e.tiers;
        }
        QTest::newRow("10 of 90 + 2 of 0..20, implied prizes") << TwoDrumShape(10, 90, 2, 0, 20) << QList<PrizeTier>{};
    }
    void everyGameFits()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<PrizeTier>, tiers);
        LotteryEntry game;
        game.name = QStringLiteral("Game");
        game.shape = shape;
        game.tiers = tiers;
        // 2,000 draws: the counts of the prize line at their longest.
        QList<ShapedDraw> draws;
        for (int r = 1; r <= 2000; ++r) {
            ShapedDraw draw;
            for (int p = 0; p < shape.mainCount; ++p)
                draw.main << 1 + p;
            for (int s = 0; s < shape.secondCount; ++s)
                draw.second << (shape.secondPool == SecondPool::SameDrum ? shape.mainCount + 1 + s
                                                                         : shape.secondLowest + s);
            draws << draw;
        }
        openScreen(GameDatabase(game, draws, !tiers.isEmpty()));
        const QRect screen = m_screen->rect();
        QList<QWidget*> boxes;
        for (int i = 0; i < shape.mainCount; ++i)
            boxes << number(i);
        for (int i = 0; i < SecondEntryCount(*m_state); ++i)
            boxes << second(i);
        for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY(screen.contains(boxes[i]->geometry()));
            QVERIFY(boxes[i]->width() >= boxes[i]->fontMetrics().horizontalAdvance(QStringLiteral("88")) + 4);
            if (i > 0)
                QVERIFY(boxes[i]->geometry().left() > boxes[i - 1]->geometry().right());
        }
        QVERIFY(screen.contains(grid()->geometry()));
        QVERIFY(grid()->geometry().right() < Px(9480 - 135));

        // A ticket of every number drawn: each row has every text a column can show.
        QStringList ticket;
        for (int p = 0; p < shape.mainCount; ++p)
            ticket << QString::number(1 + p);
        for (int s = 0; s < SecondEntryCount(*m_state); ++s)
            ticket << QString::number(shape.secondLowest + s);
        typeMinimum("1");
        for (int i = 0; i < boxes.size(); ++i)
            qobject_cast<InputBox*>(boxes[i])->setText(ticket[i]);
        click(button("CCalc"));
        QVERIFY(m_services->messages.isEmpty());
        QCOMPARE(m_screen->matchCount(), 2000);
        QCOMPARE(grid()->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics metrics = grid()->fontMetrics();
        QStringList longest(grid()->cols());
        for (int c = 0; c < grid()->cols(); ++c)
            longest[c] = grid()->cellText(0, c);
        for (int m = 0; m <= shape.mainCount; ++m) {
            for (int s = 0; s <= shape.secondCount; ++s) {
                const QString text = MatchesText(shape, m, s);
                if (text.size() > longest[grid()->cols() - 2].size())
                    longest[grid()->cols() - 2] = text;
            }
        }
        for (const PrizeTier& tier : DatabaseTiers(*m_state)) {
            const QString text = TierText(shape, tier);
            if (text.size() > longest.last().size())
                longest.last() = text;
        }
        for (int c = 2; c < grid()->cols(); ++c) {
            const QString shown = c < grid()->cols() - 2 ? QStringLiteral(" 90") : longest[c];
            const int need = std::max(metrics.horizontalAdvance(shown), metrics.horizontalAdvance(longest[c]));
            QVERIFY2(need + 4 <= Px(grid()->colWidth(c)),
                     qPrintable(QStringLiteral("column %1: %2").arg(c).arg(longest[c])));
        }
        QCOMPARE(ClippedCaptions(m_screen), QStringList());
        QVERIFY(prizeLine()->text().startsWith(QStringLiteral(" Prizes in all 2000 draws: ")));
    }

    // A classic database has none of it.
    void classicHasNoSecondPool()
    {
        openScreen(CheckDatabase(Steps(5)));
        QVERIFY(!m_screen->findChild<QLabel*>(QStringLiteral("PrizeLine")));
        QVERIFY(!m_screen->findChild<QLabel*>(QStringLiteral("SecondPlus")));
        QVERIFY(!m_screen->findChild<InputBox*>(QStringLiteral("CInSecond(0)")));
        QCOMPARE(grid()->geometry(), TwipsRect(135, 1170, 8 * 600 + 1340, 4590));
    }
};

QTEST_MAIN(TestShapedCheckWin)
#include "test_shapedcheckwin.moc"
