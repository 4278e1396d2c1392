// SPDX-License-Identifier: GPL-3.0-or-later
// The Check Numbers screen driven as a user drives it: the minimum box, the entry
// boxes and their Enter chain, the check shown in the grid, Clear All, Quick Help,
// the printout through the capture printer and the way back to the menu.
#include "captionfit.h"
#include "checkfixtures.h"
#include "programtest.h"
#include "screenfixture.h"
#include "scriptedservices.h"
#include "tooltip.h"

#include "checker/checkhelp.h"
#include "checker/lcheckwin.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/screenhost.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// Makes the list type known to Qt's meta-type system, which the "draws" column of results_data and
// the matching QFETCH in results() go through.
Q_DECLARE_METATYPE(QList<Draw>)

class TestLCheckWin : public QObject {
    Q_OBJECT

private:
    // The screen is built on *m_state and *m_services and writes back into them, which is how the
    // tests read GridRows, EditPending and MatchTable. Both must therefore outlive the screen.
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedServices> m_services;
    // Declared after the state and the services, so that member destruction also takes the window
    // down before the objects its screen refers to.
    ScreenOnBackdrop m_window;
    // A QPointer turns null by itself when the screen is deleted. exitToMenu waits for exactly
    // that.
    QPointer<LCheckWin> m_screen;

    void openScreen(const QList<Draw>& draws = Steps(5), int picks = 6, int highest = 49)
    {
        *m_state = CheckDatabase(draws, picks, highest);
        m_screen = qobject_cast<LCheckWin*>(m_window.open([this] { return new LCheckWin(*m_state, *m_services); }));
        QVERIFY(m_screen);
    }

    // Looks a control up by its object name, so these names are part of what the tests rely on. A
    // failed lookup returns null, and the warning names the control that was wanted.
    template <typename T>
    T* child(const QString& name) const
    {
        T* found = m_screen->findChild<T*>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }
    InputBox* matchNum() const { return child<InputBox>("MatchNum"); }
    // The index counts from 0 and is part of the object name: number(0) looks for "CInYourNum(0)",
    // the box of the first pick.
    InputBox* number(int i) const { return child<InputBox>(QStringLiteral("CInYourNum(%1)").arg(i)); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    Grid* grid() const { return child<Grid>("CGrid"); }
    QPlainTextEdit* pane() const { return child<QPlainTextEdit>("CTextBox"); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // A real mouse click also moves the focus as it would for a user. Tests that need the focus to
    // stay where it is call QPushButton::click() instead.
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    void checkNumbers() { click(button("CCalc")); }

    // Sets the texts directly, so no key filter runs and texts such as "00" or "75" get in. Boxes
    // beyond the end of the list keep what they held; an empty string clears its box. After
    // enter({"48"}), enter({"47"}) leaves 47 as the first number.
    void enter(const QStringList& numbers)
    {
        for (int i = 0; i < numbers.size(); ++i)
            number(i)->setText(numbers[i]);
    }
    // Clicks into the minimum box, types, and leaves it by Tab.
    void typeMinimum(const QString& text)
    {
        // The click empties the box, so the typed text replaces the old minimum. The Tab at the
        // end takes the focus away, and it is leaving the box that checks and reformats the value.
        click(matchNum());
        QTest::keyClicks(matchNum(), text);
        QTest::keyClick(matchNum(), Qt::Key_Tab);
    }

    // A check with minimum 1 for 48, which every draw of Steps holds.
    void findAll()
    {
        // With six picks the box opens at 3, which a single entered number could not reach. The
        // minimum has to come down to 1 before 48 alone can find anything.
        typeMinimum("1");
        enter({"48"});
        checkNumbers();
    }

    // Grid rows 1..count as shown, columns 0 onwards.
    QList<QStringList> shownRows(int count) const
    {
        // Row 0 holds the headings, so results start at row 1. The texts are taken unstripped, and
        // padding spaces count in a comparison.
        QList<QStringList> rows;
        for (int r = 1; r <= count; ++r) {
            QStringList row;
            for (int c = 0; c < grid()->cols(); ++c)
                row << grid()->cellText(r, c);
            rows << row;
        }
        return rows;
    }
    // Skips the heading row and looks at all columns of the others. A cell of three spaces, as an
    // unmatched position shows, is not empty here, so a leftover result row is noticed even where
    // no number stands.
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
    // Runs before each test function and again for each data row, so no row sees the state,
    // messages or answers of another. The US locale is set because expected dates such as 1/3/2024
    // are written in that form.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_state = std::make_unique<ProgramState>();
        m_services = std::make_unique<ScriptedServices>();
    }
    // The backdrop goes first, then the services and the state, so that nothing on the window can
    // still reach an object already freed. Qt Test also runs this after a failed test.
    void cleanup()
    {
        m_window.backdrop.reset();
        m_services.reset();
        m_state.reset();
    }

    // The title label shows a title up to 40 characters long shortened in its middle to
    // the label's width, as it always did; a longer one as much of it as the title box
    // holds, shortened at its end: one ellipsis, and the tip names what it stands for.
    void titleLabel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("end");
        const QString forty = QStringLiteral("Lotto 6/49, Wednesday and Saturday draws");
        const QString ellipsis = QStringLiteral("\u2026");
        QTest::newRow("40 characters") << forty << forty << "draws";
        QTest::newRow("1000 characters") << forty + QString(960, u'x') << forty.left(39) + ellipsis << ellipsis;
    }
    void titleLabel()
    {
        QFETCH(QString, title);
        QFETCH(QString, tip);
        QFETCH(QString, end);
        *m_state = CheckDatabase(Steps(5));
        m_state->DbTitle = title;
        m_screen = qobject_cast<LCheckWin*>(m_window.open([this] { return new LCheckWin(*m_state, *m_services); }));
        QVERIFY(m_screen);
        auto* label = child<QLabel>("TitleCheck");
        QVERIFY2(label->text().startsWith(QStringLiteral("Lotto 6/49")), qPrintable(label->text()));
        QVERIFY2(label->text().endsWith(end), qPrintable(label->text()));
        QCOMPARE(label->text().count(QStringLiteral("\u2026")), 1);
        QCOMPARE(ClippedCaptions(m_screen), QStringList());
        QCOMPARE(ShownToolTip(label->toolTip()), tip);
        QCOMPARE(m_state->DbTitle, title);
    }

    // The starting minimum changes between three and four picks: 1 up to three, 3 from four on.
    // The leading space belongs to the text, which is right-justified to two characters.
    void opening_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<QString>("minimum");
        QTest::newRow("one pick") << 1 << " 1";
        QTest::newRow("three picks") << 3 << " 1";
        QTest::newRow("four picks") << 4 << " 3";
        QTest::newRow("six picks") << 6 << " 3";
        QTest::newRow("ten picks") << 10 << " 3";
    }
    void opening()
    {
        QFETCH(int, picks);
        QFETCH(QString, minimum);
        // A database of one draw is enough, as nothing is searched on opening; the draw merely has
        // to have the right number of picks.
        QList<Draw> draws{Draw(picks, 1)};
        openScreen(draws, picks);
        QCOMPARE(m_screen->objectName(), QString("LCheckWin"));
        QCOMPARE(m_window.backdrop->windowTitle(), QString("Check Numbers"));
        QCOMPARE(matchNum()->text(), minimum);
        QCOMPARE(child<QLabel>("TitleCheck")->text(), QString("Test Lotto"));
        // All ten entry boxes exist whatever the lottery. With six picks, boxes 0 to 5 are visible
        // and 6 to 9 are hidden, yet the hidden ones must be empty and limited to two characters
        // too.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(number(i)->isVisible(), i < picks);
            QVERIFY(number(i)->text().isEmpty());
            QCOMPARE(number(i)->maxLength(), 2);
        }
        // Twenty rows is the smallest grid, heading row included. It grows when a search finds
        // more than ten draws.
        QCOMPARE(m_state->GridRows, 20);
        QCOMPARE(grid()->rows(), 20);
        QCOMPARE(grid()->cols(), picks + 2);
        // The width follows the number of columns, in twips turned to pixels. Six picks make 8
        // columns, so 8 * 600 + 1340 = 6140 twips.
        QCOMPARE(grid()->width(), Px((picks + 2) * 600 + 1340));
        QCOMPARE(grid()->colWidth(0), 900);
        QCOMPARE(grid()->colWidth(1), 1320);
        QCOMPARE(grid()->cellText(0, 0), QString("Record"));
        QCOMPARE(grid()->cellText(0, 1), QString("Date"));
        // Number columns start at 2, after Record and Date, so the heading is one less than the
        // column index: column 2 reads " 1" and, with six picks, column 7 reads " 6".
        for (int j = 2; j < picks + 2; ++j) {
            QCOMPARE(grid()->cellText(0, j), QStringLiteral(" %1").arg(j - 1));
            QCOMPARE(grid()->colWidth(j), 580);
            QCOMPARE(grid()->colAlignment(j), GridAlign::Centre);
        }
        QCOMPARE(grid()->fixedAlignment(0), GridAlign::Centre);
        QVERIFY(gridEmpty());
        QVERIFY(pane()->isHidden());
        QCOMPARE(button("CHelp")->text(), QString("Quick &Help"));
        // The focus settles only once the window is active, so the comparison is retried. The cast
        // is there because QCOMPARE wants the same type on both sides. The first entry box gets
        // the focus, not the minimum box.
        QTRY_COMPARE(focus(), static_cast<QWidget*>(number(0)));
        QCOMPARE(m_screen->matchCount(), 0);
    }

    void layoutAndCaptions()
    {
        openScreen();
        const struct {
            const char* name;
            const char* caption;
            QRect place;
        } buttons[] = {
            {"CExit", "E&xit to Menu", TwipsRect(225, 6000, 1545, 330)},
            {"CPrinter", "To &Printer", TwipsRect(2115, 6000, 1245, 325)},
            {"CClearAll", " &Clear All", TwipsRect(3780, 6000, 1245, 325)},
            {"CHelp", "Quick &Help", TwipsRect(5535, 6000, 1425, 330)},
            {"CCalc", "Check &Numbers", TwipsRect(7380, 6000, 1845, 330)},
        };
        for (const auto& b : buttons) {
            QCOMPARE(button(b.name)->text(), QString::fromLatin1(b.caption));
            QCOMPARE(button(b.name)->geometry(), b.place);
        }
        QCOMPARE(child<QGroupBox>("Frame1")->title(), QString(" Search Database Setup "));
        QCOMPARE(child<QGroupBox>("Frame2")->title(), QString(" Title"));
        QCOMPARE(child<QLabel>("Label3")->text(), QString(" Search each record for minimum matches of"));
        QCOMPARE(child<QLabel>("Label2")->text(), QString(" Enter numbers to check"));
        QCOMPARE(number(9)->geometry(), TwipsRect(2400 + 5400, 900, 600, 285));
        QCOMPARE(ClippedCaptions(m_screen), QStringList());
        // With the pane open and a long title too.
        m_window.backdrop.reset();
        m_state->DbTitle = QStringLiteral("Lotto 6/49 Wednesdays and Saturdays, since the very first draw");
        m_window.backdrop = std::make_unique<QWidget>();
        auto* screen = new LCheckWin(*m_state, *m_services, m_window.backdrop.get());
        screen->show();
        QTest::mouseClick(screen->findChild<QPushButton*>("CHelp"), Qt::LeftButton);
        QCOMPARE(ClippedCaptions(screen), QStringList());
        // The label shows as much of a title as the title box holds.
        QCOMPARE(ShownToolTip(screen->findChild<QLabel*>("TitleCheck")->toolTip()),
                 m_state->DbTitle.left(39) + QStringLiteral("\u2026"));

        QString fault;
        AccessKeys(screen, fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void minimumBox_data()
    {
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString six = QStringLiteral(" Must be from 1 to  6");
        QTest::newRow("2") << true << "2"
                           << " 2"
                           << "";
        QTest::newRow("9 of six picks") << true << "9"
                                        << " 6" << six;
        QTest::newRow("00") << true << "00"
                            << " 6" << six;
        QTest::newRow("clicked and left empty") << true << ""
                                                << " 6" << six;
        QTest::newRow("first key replaces") << false << "4"
                                            << " 4"
                                            << "";
        QTest::newRow("a refused key empties it too") << false << "x"
                                                      << " 6" << six;
        QTest::newRow("left untouched") << false << ""
                                        << " 3"
                                        << "";
        QTest::newRow("letters between digits") << true << "1a"
                                                << " 1"
                                                << "";
    }
    void minimumBox()
    {
        QFETCH(bool, clicked);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        openScreen();
        if (clicked) {
            click(matchNum());
            QVERIFY(matchNum()->text().isEmpty());
        } else {
            matchNum()->setFocus(Qt::TabFocusReason);
        }
        QTest::keyClicks(matchNum(), typed);
        QTest::keyClick(matchNum(), Qt::Key_Tab);
        QCOMPARE(matchNum()->text(), shown);
        QCOMPARE(m_state->EditPending, 0);
        QCOMPARE(m_services->messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(m_services->messages[0].text, message);
            QCOMPARE(m_services->messages[0].title, QString("Help"));
            QCOMPARE(m_services->messages[0].style, 0);
        }
    }

    // Leaving the edited minimum box clears the grid but keeps the last results printable.
    void editedMinimumClearsTheGrid()
    {
        openScreen();
        findAll();
        QCOMPARE(m_screen->matchCount(), 5);
        // 2 is a valid minimum, so no message is involved: the edit alone empties the grid. No new
        // search runs either, which is why the count below is still the 5 of the first one.
        typeMinimum("2");
        QVERIFY(gridEmpty());
        QCOMPARE(m_screen->matchCount(), 5);
    }

    void entryBoxes()
    {
        openScreen();
        InputBox* first = number(0);
        first->setText("1");
        // Unlike the minimum box, an entry box keeps its text when clicked.
        click(first);
        QCOMPARE(first->text(), QString("1"));
        // A click may put the cursor on either side of the 1. End makes sure that the 2 is
        // appended and gives 12, not 21.
        QTest::keyClick(first, Qt::Key_End);
        QTest::keyClicks(first, "2");
        QCOMPARE(first->text(), QString("12"));
        // Editing an entry box leaves nothing pending: its value is judged when Check Numbers
        // runs, not when the box is left.
        QCOMPARE(m_state->EditPending, 0);
        QTest::keyClicks(first, "9");  // two characters at most
        QCOMPARE(first->text(), QString("12"));
        QTest::keyClick(first, Qt::Key_Backspace);
        QTest::keyClicks(first, "a-. ");
        QCOMPARE(first->text(), QString("1"));
        // One beep for each of the four refused characters: the letter, the minus, the point and
        // the space. The 9 that did not fit and the Backspace add none.
        QCOMPARE(m_services->beeps, 4);
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(m_services->messages.size(), 0);
    }

    void enterChain_data()
    {
        QTest::addColumn<int>("picks");
        QTest::newRow("one pick") << 1;
        QTest::newRow("six picks") << 6;
        QTest::newRow("ten picks") << 10;
    }
    // Walks the keyboard path through the screen: Return goes from the minimum box to the first
    // entry box, on through the visible boxes and then to Check Numbers. The three draws all hold
    // 1 to picks, so the numbers typed on the way match every one of them.
    void enterChain()
    {
        QFETCH(int, picks);
        QList<Draw> draws;
        for (int r = 0; r < 3; ++r) {
            Draw draw;
            for (int p = 1; p <= picks; ++p)
                draw << p;
            draws << draw;
        }
        openScreen(draws, picks);
        matchNum()->setFocus();
        QTRY_COMPARE(focus(), static_cast<QWidget*>(matchNum()));
        // Keys go to whatever has the focus, not to a named box, so a wrong step in the chain puts
        // the text in the wrong place and shows up.
        QTest::keyClick(focus(), Qt::Key_1);
        QTest::keyClick(focus(), Qt::Key_Return);
        for (int i = 0; i < picks; ++i) {
            QCOMPARE(focus(), static_cast<QWidget*>(number(i)));
            QTest::keyClicks(focus(), QString::number(i + 1));
            QTest::keyClick(focus(), Qt::Key_Return);
        }
        // After the last visible box the chain skips the hidden ones. With one pick it is just
        // minimum box, box 0, button.
        QCOMPARE(focus(), static_cast<QWidget*>(button("CCalc")));
        // Arriving on the button does not start the search; it takes one more Return.
        QCOMPARE(m_screen->matchCount(), 0);
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(m_screen->matchCount(), 3);
        QCOMPARE(m_services->messages.size(), 0);
    }

    void results_data()
    {
        QTest::addColumn<QList<Draw>>("draws");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QList<int>>("records");
        QTest::addColumn<int>("rows");
        QTest::newRow("15 found") << Steps(15) << "1" << QStringList{"48"}
                                  << QList<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << 25;
        QTest::newRow("5 found") << Steps(15) << "1" << QStringList{"1", "2", "3", "4", "5"}
                                 << QList<int>{5, 4, 3, 2, 1} << 20;
        QTest::newRow("two of them") << Steps(15) << "2" << QStringList{"3", "13", "27", "48"} << QList<int>{13, 7, 3}
                                     << 20;
        QTest::newRow("none") << Steps(15) << "3" << QStringList{"1", "2", "3"} << QList<int>{} << 20;
    }
    void results()
    {
        QFETCH(QList<Draw>, draws);
        QFETCH(QString, minimum);
        QFETCH(QStringList, numbers);
        QFETCH(QList<int>, records);
        QFETCH(int, rows);
        openScreen(draws);
        typeMinimum(minimum);
        enter(numbers);
        QVERIFY(m_services->busy == false);
        checkNumbers();
        QVERIFY(m_services->messages.isEmpty());
        QVERIFY(!m_services->busy);
        QCOMPARE(m_screen->matchCount(), int(records.size()));
        QCOMPARE(grid()->rows(), rows);
        QCOMPARE(m_state->GridRows, rows);
        for (int r = 1; r <= records.size(); ++r) {
            QCOMPARE(grid()->cellText(r, 0), RightJustify(QString::number(records[r - 1]), 4));
            QCOMPARE(grid()->cellText(r, 1), ShortDateText(FixtureDate(records[r - 1])));
        }
        if (records.isEmpty()) {
            QCOMPARE(grid()->cellText(1, 1), QString("No Matches"));
            QCOMPARE(grid()->cellText(1, 0), QString());
        }
        QVERIFY(grid()->cellText(int(records.size()) + 1, 0).isEmpty());
        // The entry boxes stay as typed, the focus where the check left it.
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(number(i)->text(), numbers[i]);
        QVERIFY(number(5)->isVisible());
    }

    // Each matched number stands in the column of the position it was drawn in.
    void matchedColumns()
    {
        openScreen({{6, 1, 2, 3, 4, 5}, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}});
        typeMinimum("1");
        enter({"6"});
        checkNumbers();
        QCOMPARE(shownRows(2),
                 (QList<QStringList>{
                     {"   3", "1/10/2024", "   ", "   ", "   ", "   ", "   ", "  6"},
                     {"   1", "1/3/2024", "  6", "   ", "   ", "   ", "   ", "   "},
                 }));
    }

    // A new result starts at its first row, wherever the last one was scrolled to.
    void aNewResultStartsAtTheTop_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("no matches") << "47"
                                    << "No Matches";
        QTest::newRow("as many matches") << "48"
                                         << " 120";
    }
    void aNewResultStartsAtTheTop()
    {
        QFETCH(QString, next);
        QFETCH(QString, firstRow);
        QList<Draw> draws;
        for (int r = 1; r <= 120; ++r)
            draws.append({r % 40 + 1, 41, 42, 43, 44, 48});
        openScreen(draws);
        findAll();
        QCOMPARE(grid()->cellText(120, 0), QString("   1"));
        grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->maximum());
        QVERIFY(grid()->rowAt(0) > 0);
        enter({next});
        checkNumbers();
        QCOMPARE(grid()->cellText(1, next == "47" ? 1 : 0), firstRow);
        QCOMPARE(grid()->verticalScrollBar()->value(), 0);
        QTRY_COMPARE(grid()->rowAt(0), 0);
    }

    // A refused entry stops the check: nothing listed, nothing to print.
    void refusedEntries_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("00") << QStringList{"00"} << " Correct: number 0 not allowed in Draw."
                            << "Entry Error";
        QTest::newRow("75") << QStringList{"3", "75"} << " Correct: number 75 is higher than allowed in Draw."
                            << "Entry Error";
        QTest::newRow("duplicate") << QStringList{"4", "", "4"} << " Correct: duplicate numbers."
                                   << "Help";
    }
    void refusedEntries()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, text);
        QFETCH(QString, title);
        openScreen();
        findAll();
        QCOMPARE(m_screen->matchCount(), 5);
        enter(numbers);
        checkNumbers();
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, text);
        QCOMPARE(m_services->messages[0].title, title);
        QCOMPARE(m_services->messages[0].style, 0);
        QVERIFY(gridEmpty());
        QCOMPARE(m_screen->matchCount(), 0);
        QVERIFY(!m_services->busy);
        click(button("CPrinter"));
        QCOMPARE(m_services->messages.size(), 2);
        QCOMPARE(m_services->messages[1].text, QString("No numbers to print. Click Check Numbers"));
        QCOMPARE(m_services->messages[1].title, QString("Help"));
        QCOMPARE(m_services->messages[1].style, 0);
        QVERIFY(m_services->printedJobs.isEmpty());
    }

    // The access key presses Check Numbers with the focus still in the minimum box: the
    // box is checked first, so the search uses the value it then shows.
    void accessKeyChecksTheMinimumFirst()
    {
        openScreen();
        enter({"48"});
        click(matchNum());
        QTest::keyClicks(matchNum(), "8");
        // click() does not move the focus, so the minimum box gets no lost-focus event. The button
        // has to run the pending check itself before searching.
        button("CCalc")->click();
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QString(" Must be from 1 to  6"));
        QCOMPARE(matchNum()->text(), QString(" 6"));
        QCOMPARE(m_screen->matchCount(), 0);
        // The 8 was replaced by 6, and one entered number can give one match at most, so nothing
        // is found.
        QCOMPARE(grid()->cellText(1, 1), QString("No Matches"));
    }

    void clearAllKeepsTheResultsPrintable()
    {
        openScreen();
        typeMinimum("1");
        enter({"48", "1"});
        checkNumbers();
        QCOMPARE(m_screen->matchCount(), 5);
        // Clear All empties the entry boxes and the grid but leaves the minimum and the found
        // draws alone.
        click(button("CClearAll"));
        for (int i = 0; i < 6; ++i)
            QVERIFY(number(i)->text().isEmpty());
        QVERIFY(gridEmpty());
        QCOMPARE(grid()->rows(), 20);
        QCOMPARE(matchNum()->text(), QString(" 1"));
        QCOMPARE(m_screen->matchCount(), 5);

        // The answer is queued before the click because the question is asked and answered while
        // the click is being handled.
        m_services->answers.enqueue(MsgAnswer::Yes);
        click(button("CPrinter"));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QString("Continue with Printout."));
        QCOMPARE(m_services->messages[0].title, QString("Printer"));
        QCOMPARE(m_services->messages[0].style, 4);
        QCOMPARE(m_services->printedJobs.size(), 1);
        const QStringList lines = m_services->printedJobs[0].pages[0];
        QCOMPARE(lines[5], QString("    Search each record for minimum matches of:  1"));
        // The entries are printed as the boxes are now, not as they were searched: six cleared
        // boxes of four characters each make 24 spaces.
        QCOMPARE(lines[7], QString("    Enter numbers to check:") + QString(24, u' '));
        // Fourteen lines come before the list, so the first draw is lines[14] and the fifth
        // lines[18]. The draws come from the kept results, although the grid is empty.
        QCOMPARE(lines.size(), 14 + 5);
        QVERIFY(lines[14].startsWith("        5    " + ShortDateText(FixtureDate(5))));
        QVERIFY(lines[18].startsWith("        1    1/3/2024"));
        QVERIFY(m_services->printedJobs[0].ended);
    }

    void printing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("jobs");
        QTest::newRow("Yes prints") << int(MsgAnswer::Yes) << 1;
        QTest::newRow("No does not") << int(MsgAnswer::No) << 0;
    }
    void printing()
    {
        QFETCH(int, answer);
        QFETCH(int, jobs);
        openScreen({{6, 1, 2, 3, 4, 5}, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}});
        // Before any check there is nothing to print, so the first click gives the notice and uses
        // up no answer.
        click(button("CPrinter"));
        QCOMPARE(m_services->lastMessage().text, QString("No numbers to print. Click Check Numbers"));
        // Two matches are needed from 1 and 6. Records 1 and 3 hold both numbers and record 2
        // holds neither, so two draws are printed.
        typeMinimum("2");
        enter({"1", "", "6"});
        checkNumbers();
        // Drops the notice from the first click, so that the count below covers the print question
        // alone.
        m_services->messages.clear();
        m_services->answers.enqueue(answer);
        click(button("CPrinter"));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->printedJobs.size(), jobs);
        if (jobs == 0)
            return;
        const QString rule = QStringLiteral("    ") + QString(70, u'_');
        // Number columns start after 24 characters, whatever the length of the date: 1/10/2024 is
        // followed by two spaces, 1/3/2024 by three. Each number then takes five characters, so
        // the 20 spaces are four unmatched positions.
        const QStringList expected = {
            QString(),
            QString(),
            "    Matching Numbers in Test Lotto Draw",
            rule,
            QString(),
            "    Search each record for minimum matches of:  2",
            QString(),
            "    Enter numbers to check:   1       6" + QString(12, u' '),
            QString(),
            rule,
            QString(),
            "    Record     Date         1    2    3    4    5    6",
            rule,
            QString(),
            "        3    1/10/2024" + QString(2, u' ') + "    1" + QString(20, u' ') + "    6",
            "        1    1/3/2024" + QString(3, u' ') + "    6    1" + QString(20, u' '),
        };
        QCOMPARE(m_services->printedJobs[0].pages, QList<QStringList>{expected});
        QVERIFY(m_services->printedJobs[0].ended);
    }

    void quickHelp()
    {
        openScreen();
        typeMinimum("1");
        QPushButton* help = button("CHelp");
        click(help);
        QCOMPARE(help->text(), QString("Close &Help"));
        QVERIFY(pane()->isVisible());
        QVERIFY(pane()->isReadOnly());
        // The help text has carriage return and line feed pairs, while the text box gives back
        // single line feeds, so the expected text is converted first.
        QCOMPARE(pane()->toPlainText(), CheckHelpText().replace("\r\n", "\n"));
        QCOMPARE(pane()->palette().color(QPalette::Base), QColor(0, 255, 255));
        // Typing into the pane changes nothing.
        pane()->setFocus();
        QTest::keyClicks(pane(), "abc");
        QCOMPARE(pane()->toPlainText(), CheckHelpText().replace("\r\n", "\n"));
        click(help);
        QCOMPARE(help->text(), QString("Quick &Help"));
        QVERIFY(pane()->isHidden());

        // A check that finds nothing leaves the pane open; one that finds draws closes it.
        click(help);
        // 47 is in none of the five draws, so this check ends without a match. The later 48
        // overwrites it in the same box.
        enter({"47"});
        checkNumbers();
        QVERIFY(pane()->isVisible());
        enter({"48"});
        checkNumbers();
        QVERIFY(pane()->isHidden());
        QCOMPARE(help->text(), QString("Quick &Help"));
        QVERIFY(m_services->messages.isEmpty());
    }

    // Leaving must drop the large match table and the pending edit, return to the menu and delete
    // the screen.
    void exitToMenu()
    {
        openScreen();
        findAll();
        QCOMPARE(m_state->MatchTable.rows(), 2003);
        // The click empties the minimum box and marks it as being edited. If its check still ran
        // on the way out, the empty box would bring up the range message, so the empty message
        // list at the end shows that it did not.
        click(matchNum());
        QCOMPARE(m_state->EditPending, 1);
        // The access key: no lost-focus check after the screen is gone.
        button("CExit")->click();
        QCOMPARE(m_state->EditPending, 0);
        QCOMPARE(m_state->MatchTable.rows(), 0);
        QCOMPARE(m_window.host->current(), m_window.menu);
        // The screen may be deleted a little later, from the event loop, so the test waits for the
        // pointer to turn null.
        QTRY_VERIFY(!m_screen);
        QVERIFY(m_services->messages.isEmpty());
    }
};

// Supplies the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestLCheckWin)
#include "test_lcheckwin.moc"
