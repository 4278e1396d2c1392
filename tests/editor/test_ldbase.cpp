// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionfit.h"
#include "cellprint.h"
#include "drawbuilder.h"
#include "scriptedservices.h"
#include "windowpixels.h"

#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"
#include "editor/distribution.h"
#include "editor/drawedit.h"
#include "editor/inrecnum.h"
#include "editor/ldbase.h"
#include "lotteries/lotterychoice.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

using Texts = QStringList;

const QString HelpTitle = QStringLiteral("Help");
const QString CannotChange = QStringLiteral(" Cannot change while records exist in a database. 'Delete All' first.");

// The first draw is on Wednesday 7 January 2026, then one a week; draw r holds the
// numbers r+1 .. r+picks folded into 1..highest.
void FillDraws(ProgramState& state, int records, int picks, int highest)
{
    state.RecordCount = 0;
    state = DrawBuilder(state)
                .shape(picks, highest)
                .draws(
                    records, [](int r) { return QDate(2026, 1, 7).addDays(7 * (r - 1)); },
                    [picks, highest](int r) {
                        QList<int> numbers;
                        for (int c = 2; c < picks + 2; ++c)
                            numbers.append((r + c - 2) % highest + 1);
                        return numbers;
                    });
}

}  // namespace

class TestLDbase : public QObject {
    Q_OBJECT

private:
    // The screen is built on references to the other two objects, so both must outlive it. The
    // order of declaration destroys the screen first even when cleanup does not.
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<LDbase> m_screen;

    // Call this only after the state is prepared, since the constructor and the first show read
    // it. The wait for activation matters because without an active window there is no focus
    // widget, and type and enter send their keys there. A second call builds the new screen before
    // the old one is destroyed.
    bool open()
    {
        m_screen = std::make_unique<LDbase>(*m_state, *m_services);
        m_screen->show();
        m_screen->activateWindow();
        return QTest::qWaitForWindowActive(m_screen.get());
    }
    template <typename T>
    T* child(const QString& name) const
    {
        // The search goes by type and object name together, so a control with the right name but
        // another type is a miss. A miss returns null after a warning that names the control.
        T* found = m_screen->findChild<T*>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    InputBox* box(const QString& name) const { return child<InputBox>(name); }
    // Box i belongs to table column i + 2, because column 0 holds the record number and column 1
    // the date. Box 5 is therefore DrawTable(7, r).
    InputBox* number(int i) const { return box(QStringLiteral("DYourNumIn(%1)").arg(i)); }
    Grid* grid(const QString& name) const { return child<Grid>(name); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(name); }
    QLabel* label(const QString& name) const { return child<QLabel>(name); }
    QString text(const QString& name) const
    {
        // Input boxes are tried first and without the warning of child, because finding none is
        // normal here: the name may belong to a label. Only the second search reports a name that
        // fits neither.
        if (auto* input = m_screen->findChild<QLineEdit*>(name))
            return input->text();
        return label(name)->text();
    }

    int visibleNumbers() const
    {
        // The count tells the picks on show only once the window is shown, as a child of a hidden
        // window is never visible. Ten is the largest pick count the screen accepts.
        int shown = 0;
        for (int i = 0; i < 10; ++i)
            shown += number(i)->isVisible() ? 1 : 0;
        return shown;
    }
    QStringList entryNumbers() const
    {
        // The visible boxes are taken to be the first ones without gaps, so the count serves as
        // the upper bound of the index.
        QStringList texts;
        for (int i = 0; i < visibleNumbers(); ++i)
            texts << number(i)->text();
        return texts;
    }
    // Row 0 gives the headings. Below it the newest record comes first, so record r of n stands in
    // row n - r + 1: record 3 of 10 is in row 8.
    QStringList gridRow(int row) const
    {
        Grid* records = grid("DGrid1");
        QStringList texts;
        for (int c = 0; c < records->cols(); ++c)
            texts << records->cellText(row, c);
        return texts;
    }
    // Count row of the distribution grids for the numbers 1..60.
    QString distributionCell(int row, int n) const
    {
        // Each grid holds twenty numbers. For n = 41, (41 - 1) / 20 = 2 picks DGrid4 and 40 % 20 =
        // 0 its first column; n = 60 gives the last column of the same grid. A value outside 1..60
        // would index past the names or the columns.
        static const char* names[3] = {"DGrid2", "DGrid3", "DGrid4"};
        return grid(QString::fromLatin1(names[(n - 1) / 20]))->cellText(row, (n - 1) % 20);
    }
    // Row 1 holds the counts and row 0 the headings. A number that was not drawn shows an empty
    // text and not a 0, so tests expect QString() for it.
    QString countShown(int n) const { return distributionCell(1, n); }
    QString heading(int n) const { return distributionCell(0, n); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // Keys as a keyboard types them; a letter beyond ASCII comes as its text alone.
    void type(const QString& keys)
    {
        // The focus is asked for again at each key, so when a key moves it the rest of the text
        // goes to the new control, as with a real keyboard.
        for (const QChar c : keys) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(focus(), c.toLatin1());
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(focus(), &press);
            }
        }
    }
    // Return goes to whichever control has the focus. In a box it validates and moves on, and on a
    // button it presses, so a sequence of calls walks through the form.
    void enter() { QTest::keyClick(focus(), Qt::Key_Return); }
    // Leaves the box that has the focus for a control that validates nothing.
    void leave() { grid("DGrid1")->setFocus(Qt::MouseFocusReason); }
    // A mouse click takes the focus away from the current box before the button acts, so the box
    // validates on leaving. Tests that need the button pressed with the focus still in the box
    // call click() on the button itself.
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Texts are set directly, past the key filter and the focus handling. This lets a test enter
    // values such as an empty box or "05" in one step and leaves the checking to the Add button.
    void typeRow(const QStringList& numbers)
    {
        for (qsizetype i = 0; i < numbers.size(); ++i)
            number(int(i))->setText(numbers[i]);
    }

    // Answers the record-number dialog once it is up: the option, the typed number, OK or Cancel.
    void answerRecordDialog(int option, const QString& typed, bool ok = true)
    {
        // The zero timer must be set before the click that opens the dialog: it fires inside the
        // dialog's own event loop, while the click is still waiting. Capturing by value is needed
        // because this function has returned by then.
        QTimer::singleShot(0, this, [=] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // With no modal dialog up there is nothing to answer, and the timer ends quietly; the
            // comparisons of the calling test then show that the task did not start.
            if (!dialog)
                return;
            // Option 0 corrects, 1 inserts and 2 deletes. While the dialog is up, RecEditMode is
            // the option plus one.
            auto* choice = dialog->findChild<QRadioButton*>(QStringLiteral("CorInsDel(%1)").arg(option));
            auto* curVal = dialog->findChild<QLineEdit*>("CurVal");
            auto* answer = dialog->findChild<QPushButton*>(ok ? "Accept" : "NoAccept");
            // An unexpected dialog is rejected instead of left open, because its event loop would
            // otherwise keep the test waiting in the click.
            if (!choice || !curVal || !answer || dialog->windowTitle() != "Input ") {
                dialog->reject();
                return;
            }
            // The option is chosen before the number is typed, in the order a user would follow,
            // and the keys go to the number box directly whatever has the focus.
            choice->click();
            QTest::keyClicks(curVal, typed);
            QTest::mouseClick(answer, Qt::LeftButton);
        });
    }

    InputBox* second(int i) const { return box(QStringLiteral("DSecondIn(%1)").arg(i)); }
    // A database of the game's shape with `records` draws a week apart from 7 January 2026,
    // made-up numbers that keep to the shape.
    void FillShaped(const LotteryShape& shape, const QString& name, int records)
    {
        DrawBuilder builder(shape.mainCount, shape.mainHighest);
        builder.lottery(shape, {}, name).title(name);
        for (int r = 1; r <= records; ++r) {
            QList<int> main;
            for (int i = 0; main.size() < shape.mainCount; ++i) {
                const int n = (r * 13 + i * 17 + i * i) % shape.mainHighest + 1;
                if (!main.contains(n))
                    main.append(n);
            }
            QList<int> pool;
            for (int i = 0; pool.size() < shape.secondCount; ++i) {
                const int size = shape.secondHighest - shape.secondLowest + 1;
                const int n = shape.secondLowest + (r * 7 + i * 5) % size;
                if (!pool.contains(n) && (shape.secondPool == SecondPool::OwnDrum || !main.contains(n)))
                    pool.append(n);
            }
            builder.draw(QDate(2026, 1, 7).addDays(7LL * (r - 1)), main, pool);
        }
        *m_state = builder.build();
        m_state->PrintPageLines = 53;
    }
    // Answers the lottery dialog once it is up: the game on the line `line`, or Cancel
    // for none.
    void answerLotteryDialog(const QString& line)
    {
        QTimer::singleShot(0, this, [=] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (line.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            // Each row says its whole line to a screen reader; OK takes the current one.
            for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
                const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::AccessibleTextRole,
                                                                   line, 1, Qt::MatchExactly | Qt::MatchRecursive);
                auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("COk"));
                if (!found.isEmpty() && ok) {
                    view->setCurrentIndex(found.first());
                    ok->click();
                    return;
                }
            }
            dialog->reject();
        });
    }

    void compareMessages(const QList<ScriptedServices::Message>& expected) const
    {
        // The sizes are compared first so that the loop cannot index past the recorded messages. A
        // mismatch leaves only this helper: the test is marked as failed, but the calling slot
        // goes on with its next line.
        QCOMPARE(m_services->messages.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(m_services->messages[i].text, expected[i].text);
            QCOMPARE(m_services->messages[i].title, expected[i].title);
            QCOMPARE(m_services->messages[i].style, expected[i].style);
        }
    }

private slots:
    void init()
    {
        // Expected dates are written month first without leading zeros, as in 1/21/2026. Fixing
        // the locale keeps them independent of the machine that runs the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_state = std::make_unique<ProgramState>();
        // The tables get their size before anything is written to them. The defaults then give a
        // six of 49 game, which makes eight columns in all; a test can still change them before
        // open, as the first one below does.
        SizeTables(*m_state);
        m_state->DefaultPicks = 6;
        m_state->DefaultHighNum = 49;
        m_state->DefaultEntries = 1;
        m_state->PrintPageLines = 53;
        ShapeEmptyDatabase(*m_state);
        // A fresh object per test, and per data row, starts with no messages, beeps or answers, so
        // totals compared later come from that run alone.
        m_services = std::make_unique<ScriptedServices>();
    }
    void cleanup()
    {
        // The screen goes first because it still refers to the services and the state while it is
        // being destroyed.
        m_screen.reset();
        m_services.reset();
        m_state.reset();
    }

    void opensEmptyWithThePersonalSettings_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("numCol");
        QTest::addColumn<QString>("heading41");
        QTest::addColumn<QString>("heading50");
        QTest::newRow("6/49") << 6 << 49 << " 6"
                              << " 41"
                              << "";
        QTest::newRow("1/20") << 1 << 20 << " 1"
                              << ""
                              << "";
        QTest::newRow("10/60") << 10 << 60 << "10"
                               << " 41"
                               << " 50";
    }
    void opensEmptyWithThePersonalSettings()
    {
        QFETCH(int, picks);
        QFETCH(int, highest);
        QFETCH(QString, numCol);
        QFETCH(QString, heading41);
        QFETCH(QString, heading50);
        m_state->DefaultPicks = picks;
        m_state->DefaultHighNum = highest;
        m_state->NumberCounts[1][5] = 3;  // left from an earlier count
        m_services->setBusy(true);
        QVERIFY(open());
        QCOMPARE(m_screen->windowTitle(), QString("Database"));
        QCOMPARE(m_screen->size(), QSize(632, 424));
        QCOMPARE(text("NumCol"), numCol);
        QCOMPARE(text("HighNum"), QString::number(highest));
        QCOMPARE(text("InFileName"), QString());
        QCOMPARE(text("ADA1"), QString("0"));
        QCOMPARE(text("ADA2"), QString("7"));
        QCOMPARE(text("ShowNxtAdv"), QString(" Next: 7 days from New"));
        QCOMPARE(text("InNew"), QString("New"));
        QCOMPARE(text("InDate"), QString("12/20/2026"));
        QCOMPARE(m_screen->newRowDate(), QDate(2026, 12, 20));
        QCOMPARE(text("Label4"), QString("Distribution of numbers in the database"));
        QCOMPARE(visibleNumbers(), picks);
        QCOMPARE(m_state->NumColumns, picks + 2);
        QCOMPARE(m_state->HighestNumber, highest);
        QCOMPARE(m_state->GridRows, 24);
        Grid* records = grid("DGrid1");
        QCOMPARE(records->rows(), 24);
        QCOMPARE(records->cols(), picks + 2);
        QCOMPARE(records->width(), (picks + 2) * 40 + 89);
        QCOMPARE(gridRow(0).mid(0, 3), (QStringList{"Record", "Date", " 1"}.mid(0, qMin(3, picks + 2))));
        QCOMPARE(gridRow(0).last(), SignedText(picks));
        QCOMPARE(gridRow(1), QStringList(picks + 2));
        QCOMPARE(grid("DGrid2")->cellText(0, 0), QString(" 1"));
        QCOMPARE(grid("DGrid4")->cellText(0, 0), heading41);
        QCOMPARE(grid("DGrid4")->cellText(0, 9), heading50);
        // No records: nothing is counted and nothing shown.
        QCOMPARE(m_state->NumberCounts[1][5], 3);
        QCOMPARE(countShown(5), QString());
        QCOMPARE(m_services->messages.size(), 0);
        QVERIFY(!m_services->busy);
        QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
        QVERIFY(!child<QWidget>("HelpBoxD")->isVisible());
    }

    void opensWithTheDatabasesOwnShape()
    {
        // The database is 5 of 39 while the defaults stay 6 of 49, so taking the defaults by
        // mistake would show up in the number of columns, boxes and headings.
        FillDraws(*m_state, 3, 5, 39);
        m_state->DbTitle = QStringLiteral("Lotto 5/39");
        m_state->AdaNextDays = 7;
        // Column 6 is the fifth number, so draw 2 becomes 3, 4, 5, 6, 5 and holds 5 twice.
        // Counting goes by cells and not by draws, which gives 5 a count of 1 + 2 + 1 = 4.
        m_state->DrawTable(6, 2) = Cell::fromWhole(5);
        QVERIFY(open());
        QCOMPARE(text("NumCol"), QString(" 5"));
        QCOMPARE(text("HighNum"), QString("39"));
        QCOMPARE(text("InFileName"), QString("Lotto 5/39"));
        QCOMPARE(visibleNumbers(), 5);
        // On opening, the grid has 24 rows more than there are records, so three records give 27
        // rows including the heading.
        QCOMPARE(m_state->GridRows, 27);
        QCOMPARE(grid("DGrid1")->rows(), 27);
        QCOMPARE(gridRow(0), (QStringList{"Record", "Date", " 1", " 2", " 3", " 4", " 5"}));
        // Newest first, record and number texts right-justified.
        QCOMPARE(gridRow(1), (QStringList{"   3", "1/21/2026", "  4", "  5", "  6", "  7", "  8"}));
        QCOMPARE(gridRow(2), (QStringList{"   2", "1/14/2026", "  3", "  4", "  5", "  6", "  5"}));
        QCOMPARE(gridRow(3), (QStringList{"   1", "1/7/2026", "  2", "  3", "  4", "  5", "  6"}));
        QCOMPARE(gridRow(4), QStringList(7));
        QCOMPARE(text("InDate"), QString("1/28/2026"));
        QCOMPARE(text("ShowNxtAdv"), QString(" Next: 7 days from New"));
        QCOMPARE(countShown(5), QString("4"));
        QCOMPARE(countShown(2), QString("1"));
        QCOMPARE(countShown(1), QString());
        // After 5 with four hits come 4 and 6 with three each, 3 with two, and then 2, 7 and 8
        // with one each. Equal counts are listed from the lower number, so 2 takes the last of the
        // five places.
        QCOMPARE(text("Label4"), QString("Distribution of numbers in database.  Top  5 =   5   4   6   3   2  "));
        QCOMPARE(m_state->SummaryLines[1], text("Label4"));
        QCOMPARE(m_services->messages.size(), 0);
    }

    // Two unequal steps must alternate. From Saturday 7 February the proposal is 4 days on,
    // Wednesday the 11th; adding that draw proposes Saturday the 14th, 3 days on, and the next one
    // Wednesday the 18th.
    void wednesdaysAndSaturdays()
    {
        FillDraws(*m_state, 2, 6, 49);
        m_state->DrawTable(1, 1) = Cell::fromDate(QDate(1998, 2, 4));
        m_state->DrawTable(1, 2) = Cell::fromDate(QDate(1998, 2, 7));
        m_state->Ada1Days = 3;
        m_state->Ada2Days = 4;
        m_state->AdaNextDays = 4;
        QVERIFY(open());
        QCOMPARE(text("ADA1"), QString("3"));
        QCOMPARE(text("ADA2"), QString("4"));
        QCOMPARE(text("InDate"), QString("2/11/1998"));
        // The announced step is the one that follows the proposed date, not the one that led to
        // it: 4 days brought the proposal to 11 February, and 3 days come next.
        QCOMPARE(text("ShowNxtAdv"), QString(" Next: 3 days from New"));
        // Opening the screen must not switch the stored step. Only an added draw does, otherwise
        // visiting the screen twice would shift the rhythm.
        QCOMPARE(m_state->AdaNextDays, 4);
        typeRow({"3", "9", "17", "25", "38", "44"});
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 3);
        QCOMPARE(CellDate(m_state->DrawTable(1, 3)), QDate(1998, 2, 11));
        QCOMPARE(text("InDate"), QString("2/14/1998"));
        QCOMPARE(text("ShowNxtAdv"), QString(" Next: 4 days from New"));
        typeRow({"3", "9", "17", "25", "38", "44"});
        click("DCalc");
        QCOMPARE(text("InDate"), QString("2/18/1998"));
        QCOMPARE(text("ShowNxtAdv"), QString(" Next: 3 days from New"));
    }

    void aRegularEveningByKeyboard()
    {
        FillDraws(*m_state, 5, 6, 49);
        m_state->AdaNextDays = 7;
        QVERIFY(open());
        QCOMPARE(text("InDate"), QString("2/11/2026"));
        // The old counts are kept because 3 is already in draws 1 and 2, so the check has to be
        // for one more and not for a fixed 1. Number 44 is new, and its shown count can be
        // compared with 1 directly.
        const int before3 = m_state->NumberCounts[1][3];
        const int before44 = m_state->NumberCounts[1][44];
        QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
        for (const char* n : {"3", "9", "17", "25", "38"}) {
            type(QString::fromLatin1(n));
            enter();
        }
        type("44");
        // This Enter only moves from the last box to the Add button, and the record count is still
        // 5. It takes the second Enter, on the button, to store the draw.
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(button("DCalc")));
        QCOMPARE(m_state->RecordCount, 5);
        enter();
        QCOMPARE(m_state->RecordCount, 6);
        QCOMPARE(m_state->DbChanged, 1);
        QCOMPARE(m_state->DrawTable(0, 6), Cell::fromWhole(6));
        QCOMPARE(m_state->DrawTable(1, 6), Cell::fromDate(QDate(2026, 2, 11)));
        const QList<double> drawn{3, 9, 17, 25, 38, 44};
        // Table columns 2..7 match places 0..5 of the list. Typed numbers are stored as real
        // values, while the record number is a whole one, and the comparison expects that kind as
        // well as the value.
        for (int c = 2; c < 8; ++c)
            QCOMPARE(m_state->DrawTable(c, 6), Cell::fromReal(drawn[c - 2]));
        QCOMPARE(gridRow(1), (QStringList{"   6", "2/11/2026", "  3", "  9", " 17", " 25", " 38", " 44"}));
        QCOMPARE(gridRow(2)[0], QString("   5"));
        QCOMPARE(m_state->NumberCounts[1][3], before3 + 1);
        QCOMPARE(m_state->NumberCounts[1][44], before44 + 1);
        QCOMPARE(countShown(44), QString("1"));
        // After a draw is stored the boxes are emptied, the date moves on a week and the focus
        // returns to the first box, so the next draw can be typed at once.
        QCOMPARE(entryNumbers(), QStringList(6));
        QCOMPARE(text("InDate"), QString("2/18/2026"));
        QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
        QCOMPARE(m_services->messages.size(), 0);
        QVERIFY(!m_services->busy);
    }

    void refusedDrawsChangeNothing_data()
    {
        QTest::addColumn<Texts>("numbers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("changed");
        QTest::newRow("first box empty") << Texts{"", "9", "17", "25", "38", "44"} << " No record to add to database."
                                         << HelpTitle << 0;
        QTest::newRow("5 and 05") << Texts{"5", "05", "17", "25", "38", "44"} << " Correct: duplicate numbers."
                                  << HelpTitle << 0;
        QTest::newRow("second box empty") << Texts{"7", "", "17", "25", "38", "44"} << " Correct: missing number."
                                          << "Entry Error" << 1;
        QTest::newRow("0 before 99") << Texts{"7", "0", "99", "25", "38", "44"}
                                     << " Correct: number 0 not allowed in Draw."
                                     << "Entry Error" << 1;
        QTest::newRow("50 of 49") << Texts{"7", "50", "17", "25", "38", "44"}
                                  << " Correct: number 50 is higher than allowed in Draw."
                                  << "Entry Error" << 1;
    }
    void refusedDrawsChangeNothing()
    {
        QFETCH(Texts, numbers);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, changed);
        FillDraws(*m_state, 5, 6, 49);
        const CellTable before = m_state->DrawTable;
        QVERIFY(open());
        typeRow(numbers);
        click("DCalc");
        compareMessages({{text, title, 0}});
        QCOMPARE(m_state->RecordCount, 5);
        QCOMPARE(m_state->DrawTable, before);
        QCOMPARE(m_state->DbChanged, changed);
        QCOMPARE(entryNumbers(), numbers);
        QCOMPARE(gridRow(1)[0], QString("   5"));
    }

    void keysThatBoxesRefuse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("number box") << "DYourNumIn(0)"
                                    << "a-.5 7"
                                    << "57" << 4;
        QTest::newRow("number box holds two") << "DYourNumIn(2)"
                                              << "123"
                                              << "12" << 0;
        QTest::newRow("date box") << "InDate"
                                  << "1a/2-3.x"
                                  << "1/2-3." << 2;
        QTest::newRow("pick count") << "NumCol"
                                    << "x7"
                                    << "7" << 1;
        QTest::newRow("date advance holds one") << "ADA1"
                                                << "34"
                                                << "3" << 0;
        QTest::newRow("title refuses the double quote") << "InFileName"
                                                        << "\"My\" Lotto"
                                                        << "My Lotto" << 0;
    }
    void keysThatBoxesRefuse()
    {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        QVERIFY(open());
        InputBox* target = box(name);
        QTest::mouseClick(target, Qt::LeftButton);
        target->selectAll();
        target->del();
        QTest::keyClicks(target, keys);
        QCOMPARE(target->text(), shown);
        QCOMPARE(m_services->beeps, beeps);
    }

    void aTitleOfFortyCharacters()
    {
        // A click starts an edit and sets EditPending, so keys add to the text that is there. Of
        // the 45 characters typed 40 are stored.
        QVERIFY(open());
        InputBox* title = box("InFileName");
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(m_state->EditPending, 1);
        type(QString(45, u'x'));
        leave();
        QCOMPARE(m_state->DbTitle, QString(40, u'x'));
        // The first key into a box that was not clicked replaces the title.
        title->setFocus(Qt::TabFocusReason);
        // The flag is cleared to make the next key count as the first of a new edit. That key
        // replaces the forty characters, which leaves just "Lotto".
        m_state->EditPending = 0;
        type("Lotto");
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
        QCOMPARE(m_state->DbTitle, QString("Lotto"));
    }

    void titleBoxKeepsAndMarksTheTitle_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("changed");
        const QString sixty = QStringLiteral(
            "Lotto, 6/49, Wed & Sat \u2014 \u20ac2 Z\u00fcrich Fr. 1234567890 ABCDEFGHIJ");
        QTest::newRow("new title") << "Lotto"
                                   << "Lotto Max"
                                   << "Lotto Max" << 1;
        QTest::newRow("same title typed again") << "Lotto"
                                                << "Lotto"
                                                << "Lotto" << 0;
        QTest::newRow("only visited") << "Lotto" << QString() << "Lotto" << 0;
        QTest::newRow("60 characters from a file, only visited") << sixty << QString() << sixty << 0;
        QTest::newRow("1000 characters from a file, only visited")
            << QString(1000, u'T') << QString() << QString(1000, u'T') << 0;
        QTest::newRow("1000 characters from a file, retyped") << QString(1000, u'T') << "Lotto"
                                                              << "Lotto" << 1;
        // The file keeps a title as typed, in any script; only the quote is refused.
        QTest::newRow("quote refused, Polish and Japanese kept") << "Lotto"
                                                                 << "\"\u0141\u00f3d\u017a\" \u65e5\u672c"
                                                                 << "\u0141\u00f3d\u017a \u65e5\u672c" << 1;
    }
    void titleBoxKeepsAndMarksTheTitle()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, changed);
        FillDraws(*m_state, 3, 6, 49);
        m_state->DbTitle = before;
        m_state->DbChanged = 0;
        QVERIFY(open());
        InputBox* title = box("InFileName");
        // The box holds its 40 characters of any title.
        QCOMPARE(title->maxLength(), Limits::TitleLength);
        QCOMPARE(title->text(), before.left(Limits::TitleLength));
        title->setFocus(Qt::TabFocusReason);
        if (!typed.isEmpty())
            type(typed);
        leave();
        QCOMPARE(m_state->DbTitle, after);
        QCOMPARE(m_state->DbChanged, changed);
    }

    void theDateBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a date") << "2/3/26"
                                << "2/3/2026";
        QTest::newRow("other separators") << "2-3.2026"
                                          << "2/3/2026";
        QTest::newRow("no such day") << "2/30/2026"
                                     << "";
        QTest::newRow("not a date") << "13/45/2026"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("19 February 2500") << "2/19/2500"
                                          << "2/19/2500";
    }
    void theDateBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QVERIFY(open());
        InputBox* date = box("InDate");
        date->setFocus(Qt::MouseFocusReason);
        date->clear();
        type(typed);
        enter();
        if (!shown.isEmpty()) {
            QCOMPARE(date->text(), shown);
            QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
            QCOMPARE(m_services->messages.size(), 0);
            return;
        }
        compareMessages({{"Not a proper date, try again. ", "Entry error", 0}});
        QCOMPARE(focus(), static_cast<QWidget*>(date));
        QCOMPARE(date->text(), typed);
    }

    void aDateTypedOverIsStoredAndOnlyOnceRefused()
    {
        FillDraws(*m_state, 5, 6, 49);
        QVERIFY(open());
        typeRow({"3", "9", "17", "25", "38", "44"});
        InputBox* date = box("InDate");
        date->setFocus(Qt::MouseFocusReason);
        date->clear();
        type("99/99");
        // An access key presses the button without leaving the box first.
        button("DCalc")->click();
        // Exactly one message is expected, although the button's check and the return of the focus
        // to the box could each raise one.
        compareMessages({{"Not a proper date, try again. ", "Entry error", 0}});
        QCOMPARE(m_state->RecordCount, 5);
        QCOMPARE(focus(), static_cast<QWidget*>(date));

        // Only the date is entered again. The six numbers set earlier survived the refusal and are
        // stored with the new date.
        date->clear();
        type("1/3/2026");
        button("DCalc")->click();
        QCOMPARE(m_state->RecordCount, 6);
        // An earlier date is appended as it is, at the top of the grid.
        QCOMPARE(m_state->DrawTable(1, 6), Cell::fromDate(QDate(2026, 1, 3)));
        QCOMPARE(gridRow(1)[1], QString("1/3/2026"));
        QCOMPARE(m_services->messages.size(), 1);
    }

    void quickHelpWaitsForAProperDate()
    {
        QVERIFY(open());
        InputBox* date = box("InDate");
        date->setFocus(Qt::MouseFocusReason);
        date->clear();
        type("99/99");
        // The button is pressed without a focus change, so it has to check the date by itself. The
        // pane stays closed until the date is proper.
        button("DHelp")->click();
        compareMessages({{"Not a proper date, try again. ", "Entry error", 0}});
        QCOMPARE(focus(), static_cast<QWidget*>(date));
        QVERIFY(child<QPlainTextEdit>("HelpBoxD")->isHidden());
    }

    void theTwentyFirstDrawGrowsTheGrid()
    {
        QVERIFY(open());
        for (int n = 1; n <= 20; ++n) {
            typeRow({QString::number(n), "41", "42", "43", "44", "45"});
            click("DCalc");
        }
        QCOMPARE(m_state->RecordCount, 20);
        QCOMPARE(m_state->GridRows, 24);
        QCOMPARE(grid("DGrid1")->rows(), 24);
        typeRow({"21", "41", "42", "43", "44", "45"});
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 21);
        QCOMPARE(m_state->GridRows, 44);
        QCOMPARE(grid("DGrid1")->rows(), 44);
        QCOMPARE(gridRow(1)[0], QString("  21"));
        QCOMPARE(gridRow(1)[2], QString(" 21"));
        QCOMPARE(gridRow(21)[2], QString("  1"));
        QCOMPARE(gridRow(1)[1], ShortDateText(QDate(2026, 12, 20).addDays(7 * 20)));
        QCOMPARE(countShown(41), QString("21"));
        QCOMPARE(text("Label4"),
                 QString("Distribution of numbers in database.  Top  6 =   41   42   43   44   45   1  "));
        QCOMPARE(m_services->messages.size(), 0);
    }

    // A draw added comes in at the top of the record grid while the others move down on
    // the screen: what the screen then shows is what a fresh paint of it shows, the grid
    // scrolled or not, a cell of it chosen.
    void addedDrawsShowAsIfPaintedAfresh()
    {
        FillDraws(*m_state, 30, 6, 49);
        QVERIFY(open());
        Grid* records = grid("DGrid1");
        QTest::mouseClick(records->viewport(), Qt::LeftButton, {},
                          records->visualRect(records->model()->index(2, 1)).center());
        // The second pass starts with 31 draws and a scrolled grid, where moving the existing
        // pixels is harder to get right than at the top. After both passes the newest of the 30 +
        // 2 draws is number 32.
        for (int scrolled : {0, 4}) {
            records->verticalScrollBar()->setValue(scrolled);
            typeRow({"3", "9", "17", "25", "38", "44"});
            SettleEvents();
            click("DCalc");
            SettleEvents();
            // The picture has to be taken before the fresh paint. Taken after it, both pictures
            // would come from the same paint and would always agree.
            const QImage added = WindowPixels(*m_screen);
            PaintAfresh(*m_screen);
            QCOMPARE(WindowPixels(*m_screen), added);
        }
        QCOMPARE(gridRow(1)[0], QString("  32"));
        QCOMPARE(gridRow(32)[0], QString("   1"));
    }

    // A correction, an insert and a delete repaint only what they change: the screen then
    // shows what a fresh paint of it shows, with the record grid scrolled and a cell
    // chosen before, and a number whose last draw was corrected away shows no count.
    void editsShowAsIfPaintedAfresh()
    {
        FillDraws(*m_state, 30, 6, 49);
        QVERIFY(open());
        Grid* records = grid("DGrid1");
        // The cell is chosen again and the grid scrolled again before each edit, because an edit
        // may reset either one, and the test wants both in place every time.
        auto chooseAndScroll = [&] {
            QTest::mouseClick(records->viewport(), Qt::LeftButton, {},
                              records->visualRect(records->model()->index(2, 1)).center());
            records->verticalScrollBar()->setValue(4);
            SettleEvents();
        };
        // Returns true if the pixels after an edit are the same as after a full repaint; a
        // difference would mean that the edit left an outdated area on the screen.
        auto looksFresh = [&] {
            SettleEvents();
            const QImage edited = WindowPixels(*m_screen);
            PaintAfresh(*m_screen);
            return WindowPixels(*m_screen) == edited;
        };

        QCOMPARE(countShown(2), QString("1"));  // only in draw 1
        chooseAndScroll();
        answerRecordDialog(0, "1");
        click("DCorrectRec");
        // Draw 1 held the only 2, and draws 1..30 reach no higher than 36. The change thus takes
        // one count from 1 to blank and another from blank to 1, the two cases a partial repaint
        // can miss.
        number(0)->setText("48");
        SettleEvents();  // the window is active again, and painted so, before the click
        click("DCalc");
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(countShown(2), QString());
        QCOMPARE(countShown(48), QString("1"));
        QVERIFY(looksFresh());

        chooseAndScroll();
        // For an insertion the typed 5 does not give the place. The date does: 1 February 2026
        // lies between draw 4 of 28 January and draw 5 of 4 February.
        answerRecordDialog(1, "5");
        click("DCorrectRec");
        box("InDate")->setText("2/1/2026");
        typeRow({"11", "12", "13", "14", "15", "16"});
        SettleEvents();
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 31);
        QVERIFY(looksFresh());

        chooseAndScroll();
        answerRecordDialog(2, "30");
        click("DCorrectRec");
        QCOMPARE(m_state->RecordCount, 30);
        QCOMPARE(gridRow(1)[0], QString("  30"));
        QVERIFY(looksFresh());
        QCOMPARE(m_services->messages.size(), 0);
    }

    void twoThousandDraws()
    {
        // One draw below the limit the screen opens without a message. The next addition reaches
        // 2000 and is still accepted quietly, and only the one after it is refused.
        FillDraws(*m_state, 1999, 6, 49);
        QVERIFY(open());
        QCOMPARE(m_services->messages.size(), 0);
        typeRow({"3", "9", "17", "25", "38", "44"});
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 2000);
        QCOMPARE(gridRow(1)[0], QString("2000"));
        QCOMPARE(gridRow(2000)[0], QString("   1"));
        QCOMPARE(m_services->messages.size(), 0);
        typeRow({"3", "9", "17", "25", "38", "44"});
        click("DCalc");
        compareMessages({{"Max amount of records = 2000", HelpTitle, 0}});
        QCOMPARE(m_state->RecordCount, 2000);

        // A full database says so as the screen opens.
        m_services->messages.clear();
        // The screen is built again over the same full state, and the earlier message was cleared
        // so that the one expected now can only come from opening.
        QVERIFY(open());
        compareMessages({{"Max amount of records = 2000", HelpTitle, 0}});
    }

    // Counts of four digits, up to a number in every one of 2,002 draws, show whole under
    // their numbers; the records start at the newest.
    void largeCountsShowWhole()
    {
        *m_state = DrawBuilder().draws(
            Limits::MaxRecords, [](int r) { return QDate(1990, 1, 1).addDays(r); },
            [](int r) -> QList<int> {
                return {
                    1, r <= 2000 ? 2 : 7, r <= 1999 ? 3 : 8, r <= 1000 ? 4 : 9, r <= 999 ? 5 : 10, r <= 1111 ? 6 : 11};
            });
        QVERIFY(open());
        const QList<std::pair<int, QString>> counts = {{1, "2002"}, {2, "2000"}, {3, "1999"}, {4, "1000"},
                                                       {5, "999"},  {6, "1111"}, {9, "1002"}, {11, "891"}};
        Grid* counted = grid("DGrid2");
        const QImage shot = counted->grab().toImage();
        for (const auto& [n, count] : counts) {
            QCOMPARE(countShown(n), count);
            // The ink of the cell's text is as wide as the whole count, not cut or shortened.
            const QRect cell
                = counted->visualRect(counted->model()->index(0, n - 1)).translated(counted->viewport()->pos());
            int first = cell.right() + 1;
            int last = cell.left() - 1;
            for (int x = cell.left(); x <= cell.right(); ++x) {
                for (int y = cell.top(); y <= cell.bottom(); ++y) {
                    const QColor c = shot.pixelColor(x * shot.devicePixelRatio(), y * shot.devicePixelRatio());
                    if (c.red() + c.green() + c.blue() < 3 * 128) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
                }
            }
            const int ink = QFontMetrics(counted->font()).tightBoundingRect(count).width();
            QVERIFY2(last - first + 1 >= ink - 1 && first > cell.left() && last < cell.right(),
                     qPrintable(QStringLiteral("%1: ink %2..%3 of %4 in %5..%6")
                                    .arg(count)
                                    .arg(first)
                                    .arg(last)
                                    .arg(ink)
                                    .arg(cell.left())
                                    .arg(cell.right())));
        }
        QCOMPARE(gridRow(1)[0], QString("2002"));
        QCOMPARE(grid("DGrid1")->rowAt(0), 0);
    }

    void correctRecordThreeOfTen()
    {
        FillDraws(*m_state, 10, 6, 49);
        QVERIFY(open());
        QCOMPARE(m_state->NumberCounts[1][48], 0);
        // Record 3 is dated 21 January and holds 4..9. Number 48 occurs nowhere yet, so its count
        // shows the effect of the correction clearly.
        answerRecordDialog(0, "3");
        click("DCorrectRec");
        QCOMPARE(m_state->RecEditMode, 1);
        QCOMPARE(m_state->RecNoInput, 3);
        QCOMPARE(text("InNew"), QString(" 3"));
        QCOMPARE(text("InDate"), QString("1/21/2026"));
        QCOMPARE(entryNumbers(), (QStringList{"4", "5", "6", "7", "8", "9"}));
        // While a correction is under way, the buttons that would start another task are hidden.
        // Exit, Help and the button that completes the work stay.
        QVERIFY(button("DGraphs")->isHidden());
        QVERIFY(button("DDeleteAll")->isHidden());
        QVERIFY(button("DCorrectRec")->isHidden());
        QVERIFY(button("DExit")->isVisible() && button("DHelp")->isVisible() && button("DCalc")->isVisible());
        // The focus may arrive only after the dialog has closed and events have run, so the
        // comparison is retried and not made once.
        QTRY_COMPARE(focus(), static_cast<QWidget*>(box("InDate")));

        number(5)->setText("48");
        click("DCalc");
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(m_state->RecordCount, 10);
        QCOMPARE(m_state->DrawTable(7, 3), Cell::fromReal(48));
        QCOMPARE(m_state->DrawTable(2, 3), Cell::fromReal(4));
        QCOMPARE(CellDate(m_state->DrawTable(1, 3)), QDate(2026, 1, 21));
        QCOMPARE(m_state->DbChanged, 1);
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(m_state->RecNoInput, 0);
        QCOMPARE(gridRow(8), (QStringList{"   3", "1/21/2026", "  4", "  5", "  6", "  7", "  8", " 48"}));
        QCOMPARE(countShown(48), QString("1"));
        // Draws 3 to 8 held a 9, which makes six. The correction replaced the one in draw 3, so
        // five remain: the old number must be taken out of the counts as well as the new one put
        // in.
        QCOMPARE(m_state->NumberCounts[1][9], 5);
        QVERIFY(button("DGraphs")->isVisible() && button("DDeleteAll")->isVisible()
                && button("DCorrectRec")->isVisible());
        QCOMPARE(text("InNew"), QString("New"));
        QCOMPARE(text("InDate"), QString("3/18/2026"));
        QCOMPARE(entryNumbers(), QStringList(6));
    }

    // A correction may change the order. Record 3 gets a date before all others and becomes record
    // 1, the old records 1 and 2 move up by one, and record 4 onwards stay where they were. Record
    // numbers are then written afresh as 1..10.
    void aCorrectedDateMovesTheDraw()
    {
        FillDraws(*m_state, 10, 6, 49);
        const CellTable before = m_state->DrawTable;
        QVERIFY(open());
        answerRecordDialog(0, "3");
        click("DCorrectRec");
        box("InDate")->setText("1/1/2026");
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 10);
        QCOMPARE(CellDate(m_state->DrawTable(1, 1)), QDate(2026, 1, 1));
        QCOMPARE(m_state->DrawTable(2, 1), Cell::fromReal(4));
        QCOMPARE(m_state->DrawTable(2, 2), before(2, 1));
        QCOMPARE(m_state->DrawTable(2, 3), before(2, 2));
        QCOMPARE(m_state->DrawTable(2, 4), before(2, 4));
        for (int r = 1; r <= 10; ++r)
            QCOMPARE(m_state->DrawTable(0, r), Cell::fromWhole(r));
        QCOMPARE(gridRow(10), (QStringList{"   1", "1/1/2026", "  4", "  5", "  6", "  7", "  8", "  9"}));
    }

    void theLastDrawCannotMoveLater()
    {
        FillDraws(*m_state, 10, 6, 49);
        const CellTable before = m_state->DrawTable;
        QVERIFY(open());
        answerRecordDialog(0, "10");
        click("DCorrectRec");
        box("InDate")->setText("3/12/2026");
        click("DCalc");
        // The limit is the last date as it stood, 11 March, even though the record being corrected
        // is that last one. The refusal also ends the correction, so the form is back to a new
        // draw and nothing is marked as changed.
        compareMessages({{" Date cannot be greater than last record. 3/11/2026", HelpTitle, 0}});
        QCOMPARE(CellDate(m_state->DrawTable(1, 10)), QDate(2026, 3, 11));
        QCOMPARE(m_state->DrawTable(2, 10), before(2, 10));
        QCOMPARE(m_state->DbChanged, 0);
        QCOMPARE(m_state->RecEditMode, 0);
        QVERIFY(button("DCorrectRec")->isVisible());
        QCOMPARE(text("InNew"), QString("New"));
    }

    void aCorrectionWithAnEmptyBoxStaysUnderWay()
    {
        FillDraws(*m_state, 10, 6, 49);
        QVERIFY(open());
        answerRecordDialog(0, "4");
        click("DCorrectRec");
        number(3)->clear();
        click("DCalc");
        // Unlike the refused date above, a missing number leaves the correction open: the mode,
        // the record shown and the hidden buttons stay, and the second click completes the same
        // task.
        compareMessages({{" Missing number", "Entry Error", 0}});
        QCOMPARE(m_state->RecEditMode, 1);
        QVERIFY(button("DCorrectRec")->isHidden());
        QCOMPARE(text("InNew"), QString(" 4"));
        number(3)->setText("40");
        click("DCalc");
        QCOMPARE(m_state->DrawTable(5, 4), Cell::fromReal(40));
        QCOMPARE(m_state->RecEditMode, 0);
    }

    void insertBetweenFourAndFive()
    {
        FillDraws(*m_state, 10, 6, 49);
        const CellTable before = m_state->DrawTable;
        QVERIFY(open());
        // For an insertion any number above zero will do. The typed 99 is replaced by 1 in
        // RecNoInput, and the place comes from the date alone.
        answerRecordDialog(1, "99");
        click("DCorrectRec");
        QCOMPARE(m_state->RecEditMode, 2);
        QCOMPARE(m_state->RecNoInput, 1);
        QCOMPARE(text("InNew"), QString("Insert"));
        // No date is proposed for an insertion, because the date decides where the draw goes and
        // has to be entered by the user.
        QCOMPARE(text("InDate"), QString());
        QTRY_COMPARE(focus(), static_cast<QWidget*>(box("InDate")));
        QVERIFY(button("DDeleteAll")->isHidden());
        type("2/1/2026");
        enter();
        for (const char* n : {"11", "12", "13", "14", "15"}) {
            type(QString::fromLatin1(n));
            enter();
        }
        type("16");
        enter();
        enter();
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(m_state->RecordCount, 11);
        QCOMPARE(CellDate(m_state->DrawTable(1, 5)), QDate(2026, 2, 1));
        QCOMPARE(m_state->DrawTable(2, 5), Cell::fromReal(11));
        // Records from the old fifth onwards move up by one, so new record r equals old record r -
        // 1, and the record numbers stay without gaps.
        for (int r = 6; r <= 11; ++r)
            QCOMPARE(m_state->DrawTable(2, r), before(2, r - 1));
        for (int r = 1; r <= 11; ++r)
            QCOMPARE(m_state->DrawTable(0, r), Cell::fromWhole(r));
        QCOMPARE(m_state->DbChanged, 1);
        // The grid is sized again as on opening: 11 records + 24 = 35 rows.
        QCOMPARE(m_state->GridRows, 35);
        QCOMPARE(gridRow(7), (QStringList{"   5", "2/1/2026", " 11", " 12", " 13", " 14", " 15", " 16"}));
        QCOMPARE(text("InNew"), QString("New"));
        QVERIFY(button("DDeleteAll")->isVisible());
    }

    void insertOnTheLastDate()
    {
        FillDraws(*m_state, 10, 6, 49);
        QVERIFY(open());
        answerRecordDialog(1, "1");
        click("DCorrectRec");
        // The date equals that of the last draw and is not later, so it is allowed. Two records
        // may share one date.
        box("InDate")->setText("3/11/2026");
        typeRow({"11", "12", "13", "14", "15", "16"});
        click("DCalc");
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(m_state->RecordCount, 11);
        QCOMPARE(CellDate(m_state->DrawTable(1, 11)), QDate(2026, 3, 11));
        QCOMPARE(CellDate(m_state->DrawTable(1, 10)), QDate(2026, 3, 11));
    }

    // Zero and an empty number mean that no task was chosen, the same as Cancel, so the screen
    // returns to its normal state without a message. A number that is too high is treated
    // differently, in the next test.
    void noTaskWithoutANumber_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::newRow("insert 0") << 1 << "0" << true;
        QTest::newRow("insert nothing") << 1 << "" << true;
        QTest::newRow("correct nothing") << 0 << "" << true;
        QTest::newRow("cancel") << 0 << "3" << false;
    }
    void noTaskWithoutANumber()
    {
        QFETCH(int, option);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        FillDraws(*m_state, 10, 6, 49);
        QVERIFY(open());
        answerRecordDialog(option, typed, ok);
        click("DCorrectRec");
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(m_state->RecNoInput, 0);
        QCOMPARE(text("InNew"), QString("New"));
        QVERIFY(button("DCorrectRec")->isVisible());
        QCOMPARE(m_services->messages.size(), 0);
    }

    void aRecordThatDoesNotExist()
    {
        FillDraws(*m_state, 10, 6, 49);
        QVERIFY(open());
        answerRecordDialog(0, "9999");
        click("DCorrectRec");
        compareMessages({{" Record Number does not exist.", HelpTitle, 0}});
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(m_state->RecNoInput, 0);
        QVERIFY(button("DCorrectRec")->isVisible());
        // After the refusal a normal draw is added, which would fail or overwrite a record if the
        // edit mode had been left on.
        typeRow({"3", "9", "17", "25", "38", "44"});
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 11);
    }

    void deleteRecordFiveOfTen()
    {
        FillDraws(*m_state, 10, 6, 49);
        // Replacing the 11 in the last column gives 48 a single occurrence. Deleting the record
        // must bring its count to zero and blank the cell, not leave the old 1 on show.
        m_state->DrawTable(7, 5) = Cell::fromWhole(48);  // drawn only in record 5
        const CellTable before = m_state->DrawTable;
        QVERIFY(open());
        QCOMPARE(countShown(48), QString("1"));
        answerRecordDialog(2, "5");
        click("DCorrectRec");
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(m_state->RecordCount, 9);
        // Later records close the gap, so new record r equals old record r + 1, and the numbering
        // runs 1..9 again.
        for (int r = 5; r <= 9; ++r)
            QCOMPARE(m_state->DrawTable(2, r), before(2, r + 1));
        for (int r = 1; r <= 9; ++r)
            QCOMPARE(m_state->DrawTable(0, r), Cell::fromWhole(r));
        QCOMPARE(m_state->DbChanged, 1);
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(m_state->NumberCounts[1][48], 0);
        QCOMPARE(countShown(48), QString());
        QCOMPARE(gridRow(1)[0], QString("   9"));
        QCOMPARE(gridRow(10), QStringList(8));
        QCOMPARE(text("InNew"), QString("New"));
    }

    // Whatever path a draw comes or goes by, the counts shown are those of every draw.
    void countsFollowEveryEdit()
    {
        FillDraws(*m_state, 10, 6, 49);
        QVERIFY(open());
        const auto countedAfresh = [this] {
            ProgramState fresh = *m_state;
            CountNumbers(fresh);
            return fresh.NumberCounts;
        };
        for (const QStringList& draw :
             {QStringList{"1", "2", "3", "4", "5", "6"}, QStringList{"1", "7", "8", "9", "10", "11"}}) {
            typeRow(draw);
            click("DCalc");
            QCOMPARE(m_state->NumberCounts, countedAfresh());
        }
        QCOMPARE(countShown(1), QString::number(m_state->NumberCounts[1][1]));
        // An insertion lands among the older draws, not last.
        answerRecordDialog(1, "1");
        click("DCorrectRec");
        box("InDate")->setText("1/1/2026");
        typeRow({"21", "22", "23", "24", "25", "49"});
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 13);
        QCOMPARE(m_state->NumberCounts, countedAfresh());
        answerRecordDialog(2, "12");
        click("DCorrectRec");
        QCOMPARE(m_state->RecordCount, 12);
        QCOMPARE(m_state->NumberCounts, countedAfresh());
        typeRow({"31", "32", "33", "34", "35", "36"});
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 13);
        QCOMPARE(m_state->NumberCounts, countedAfresh());
        QCOMPARE(m_services->messages.size(), 0);
    }

    void deleteTheOnlyDraw()
    {
        FillDraws(*m_state, 1, 6, 49);
        QVERIFY(open());
        answerRecordDialog(2, "1");
        click("DCorrectRec");
        QCOMPARE(m_state->RecordCount, 0);
        QCOMPARE(gridRow(1), QStringList(8));
        QCOMPARE(countShown(2), QString());
        QCOMPARE(text("InDate"), QString("12/20/2026"));
        QCOMPARE(m_services->messages.size(), 0);
        // The keys below go to the active window, so the test waits until the focus has come back
        // after the dialog.
        QTRY_VERIFY(focus());
        // Empty again, the shape may change.
        QTest::mouseClick(box("NumCol"), Qt::LeftButton);
        type("5");
        leave();
        QCOMPARE(m_state->NumColumns, 7);
        QCOMPARE(m_services->messages.size(), 0);
    }

    void noInsertionIntoAFullTable()
    {
        FillDraws(*m_state, 2002, 6, 49);
        QVERIFY(open());
        // Opening with a full table already gives the same message. It is cleared so that the one
        // found later belongs to the insertion.
        m_services->messages.clear();
        answerRecordDialog(1, "1");
        click("DCorrectRec");
        compareMessages({{"Max amount of records = 2000", HelpTitle, 0}});
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(m_state->RecordCount, 2002);
        QCOMPARE(text("InNew"), QString("New"));
        QVERIFY(button("DCorrectRec")->isVisible());
    }

    void nothingToCorrect()
    {
        QVERIFY(open());
        // No dialog answer is prepared here: with an empty database the button must give its
        // message and return at once.
        click("DCorrectRec");
        compareMessages({{" No records to correct ", HelpTitle, 0}});
        QVERIFY(!QApplication::activeModalWidget());
    }

    void deleteAll_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(MsgAnswer::Yes);
        QTest::newRow("No") << int(MsgAnswer::No);
    }
    void deleteAll()
    {
        QFETCH(int, answer);
        FillDraws(*m_state, 10, 5, 39);
        m_state->DbTitle = QStringLiteral("Lotto");
        m_state->DbFileName = QStringLiteral("Lotto.lto");
        m_state->DbChanged = 1;
        const CellTable before = m_state->DrawTable;
        QVERIFY(open());
        const QString proposed = text("InDate");
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is being handled.
        m_services->answers.enqueue(answer);
        click("DDeleteAll");
        compareMessages({{"Yes will delete the database file in memory.", "Erase Database", 4}});
        if (answer == MsgAnswer::No) {
            QCOMPARE(m_state->RecordCount, 10);
            QCOMPARE(m_state->DrawTable, before);
            QCOMPARE(m_state->DbTitle, QString("Lotto"));
            QCOMPARE(gridRow(1)[0], QString("  10"));
            return;
        }
        QCOMPARE(m_state->RecordCount, 0);
        // The emptied table keeps its full size: 12 columns for two leading ones and ten picks,
        // and 2003 rows for row 0 and the largest number of records.
        QCOMPARE(m_state->DrawTable, CellTable(12, 2003));
        QCOMPARE(m_state->NumberCounts, NumberTable{});
        QCOMPARE(m_state->DbTitle, QString());
        QCOMPARE(m_state->DbFileName, QString());
        QCOMPARE(m_state->DbChanged, 1);
        // The game stays 5 of 39 and does not fall back to the defaults of 6 of 49. The proposed
        // date also stays, unlike after the deletion of the only draw, where it returns to today.
        QCOMPARE(m_state->NumColumns, 7);
        QCOMPARE(m_state->HighestNumber, 39);
        QCOMPARE(text("InFileName"), QString());
        QCOMPARE(text("Label4"), QString());
        QCOMPARE(text("InDate"), proposed);
        QCOMPARE(m_state->GridRows, 24);
        QCOMPARE(grid("DGrid1")->rows(), 24);
        for (int r = 1; r < 24; ++r)
            QCOMPARE(gridRow(r), QStringList(7));
        for (int n = 1; n <= 60; ++n)
            QCOMPARE(countShown(n), QString());
        QCOMPARE(grid("DGrid2")->cellText(0, 0), QString(" 1"));
        // The setup is unlocked.
        QTest::mouseClick(box("HighNum"), Qt::LeftButton);
        // With no records left the highest number can be changed. The headings follow at once: 20
        // is the last in the first grid, and the place of 21 in the next grid turns blank.
        type("20");
        leave();
        QCOMPARE(m_state->HighestNumber, 20);
        QCOMPARE(grid("DGrid3")->cellText(0, 0), QString());
        QCOMPARE(grid("DGrid2")->cellText(0, 19), QString(" 20"));
        QCOMPARE(m_services->messages.size(), 1);
    }

    void setupBoxes_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("highest");
        QTest::newRow("picks held by records") << 5 << "NumCol"
                                               << "6" << CannotChange << " 6" << 8 << 49;
        QTest::newRow("picks emptied") << 5 << "NumCol"
                                       << ""
                                       << " Must be from 1 to 10"
                                       << " 6" << 8 << 49;
        QTest::newRow("picks 0") << 0 << "NumCol"
                                 << "0"
                                 << " Must be from 1 to 10"
                                 << " 6" << 8 << 49;
        QTest::newRow("picks 11") << 0 << "NumCol"
                                  << "11"
                                  << " Must be from 1 to 10"
                                  << " 6" << 8 << 49;
        QTest::newRow("picks 10") << 0 << "NumCol"
                                  << "10"
                                  << ""
                                  << "10" << 12 << 49;
        QTest::newRow("picks 3") << 0 << "NumCol"
                                 << "03"
                                 << ""
                                 << " 3" << 5 << 49;
        QTest::newRow("highest held by records") << 5 << "HighNum"
                                                 << "40" << CannotChange << "49" << 8 << 49;
        QTest::newRow("highest 61") << 0 << "HighNum"
                                    << "61"
                                    << " Must be from 1 to 60"
                                    << "49" << 8 << 49;
        QTest::newRow("highest 0") << 0 << "HighNum"
                                   << "0"
                                   << " Must be from 1 to 60"
                                   << "49" << 8 << 49;
        QTest::newRow("highest 7") << 0 << "HighNum"
                                   << "7"
                                   << ""
                                   << " 7" << 8 << 7;
    }
    void setupBoxes()
    {
        QFETCH(int, records);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, columns);
        QFETCH(int, highest);
        if (records)
            FillDraws(*m_state, records, 6, 49);
        QVERIFY(open());
        QTest::mouseClick(box(name), Qt::LeftButton);
        QCOMPARE(box(name)->text(), QString());
        type(typed);
        leave();
        if (text.isEmpty())
            QCOMPARE(m_services->messages.size(), 0);
        else
            compareMessages({{text, HelpTitle, 0}});
        QCOMPARE(box(name)->text(), shown);
        QCOMPARE(m_state->EditPending, 0);
        QCOMPARE(m_state->NumColumns, columns);
        QCOMPARE(m_state->HighestNumber, highest);
        QCOMPARE(visibleNumbers(), columns - 2);
        QCOMPARE(grid("DGrid1")->cols(), columns);
        QCOMPARE(heading(highest + 1), QString());
        QCOMPARE(heading(highest), SignedText(highest));
        // Leaving again without an edit says nothing.
        box(name)->setFocus(Qt::TabFocusReason);
        leave();
        QCOMPARE(m_services->messages.size(), text.isEmpty() ? 0 : 1);
    }

    // Return leads from the pick count to the highest number and from there to the first number
    // box, while the date and advance boxes lead to that box directly. Empty number boxes let it
    // pass without a message, as the checks wait for the Add button.
    void enterMovesAlong()
    {
        QVERIFY(open());
        box("NumCol")->setFocus(Qt::TabFocusReason);
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(box("HighNum")));
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
        box("ADA1")->setFocus(Qt::TabFocusReason);
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
        box("InDate")->setFocus(Qt::TabFocusReason);
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
        for (int i = 1; i < 6; ++i) {
            enter();
            QCOMPARE(focus(), static_cast<QWidget*>(number(i)));
        }
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(button("DCalc")));
        QCOMPARE(m_services->messages.size(), 0);
    }

    void aNewLotteryByKeyboard()
    {
        QVERIFY(open());
        QTest::mouseClick(box("NumCol"), Qt::LeftButton);
        type("10");
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(box("HighNum")));
        type("60");
        enter();
        QCOMPARE(m_state->NumColumns, 12);
        QCOMPARE(m_state->HighestNumber, 60);
        QCOMPARE(visibleNumbers(), 10);
        QCOMPARE(focus(), static_cast<QWidget*>(number(0)));
        for (int n = 51; n <= 60; ++n) {
            type(QString::number(n));
            enter();
        }
        QCOMPARE(focus(), static_cast<QWidget*>(button("DCalc")));
        enter();
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(m_state->RecordCount, 1);
        QCOMPARE(gridRow(1).mid(2),
                 (QStringList{" 51", " 52", " 53", " 54", " 55", " 56", " 57", " 58", " 59", " 60"}));
        QCOMPARE(countShown(60), QString("1"));
    }

    void theDateAdvanceBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ada1");
        QTest::addColumn<QString>("ada2");
        QTest::addColumn<QString>("announced");
        QTest::newRow("3") << "3"
                           << "" << 3 << "4"
                           << " Next: 3 days from New";
        QTest::newRow("6") << "6"
                           << "" << 6 << "1"
                           << " Next: 6 days from New";
        QTest::newRow("0: once a week") << "0"
                                        << "" << 0 << "7"
                                        << " Next: 7 days from New";
        QTest::newRow("empty counts as 0") << ""
                                           << "" << 0 << "7"
                                           << " Next: 7 days from New";
        QTest::newRow("7") << "7"
                           << " Must be from 1 to 6" << 2 << "5"
                           << " Next: 5 days from New";
        QTest::newRow("9") << "9"
                           << " Must be from 1 to 6" << 2 << "5"
                           << " Next: 5 days from New";
    }
    void theDateAdvanceBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, ada1);
        QFETCH(QString, ada2);
        QFETCH(QString, announced);
        m_state->Ada1Days = 2;
        m_state->Ada2Days = 5;
        m_state->AdaNextDays = 5;
        QVERIFY(open());
        const QString proposed = this->text("InDate");
        const int next = m_state->AdaNextDays;
        QCOMPARE(this->text("ShowNxtAdv"), QString(" Next: 5 days from New"));
        QTest::mouseClick(box("ADA1"), Qt::LeftButton);
        type(typed);
        leave();
        if (text.isEmpty()) {
            QCOMPARE(m_services->messages.size(), 0);
            QCOMPARE(box("ADA1")->text(), typed);
        } else {
            compareMessages({{text, HelpTitle, 0}});
            QCOMPARE(box("ADA1")->text(), QString("2"));
        }
        QCOMPARE(m_state->Ada1Days, ada1);
        QCOMPARE(m_state->Ada2Days, 7 - ada1);
        QCOMPARE(this->text("ADA2"), ada2);
        QCOMPARE(this->text("ShowNxtAdv"), announced);
        // The new rhythm starts with the next proposal.
        QCOMPARE(m_state->AdaNextDays, next);
        QCOMPARE(this->text("InDate"), proposed);
    }

    void quickHelp()
    {
        QVERIFY(open());
        auto* pane = child<QPlainTextEdit>("HelpBoxD");
        QCOMPARE(button("DHelp")->text(), QString("Quick &Help"));
        click("DHelp");
        QCOMPARE(button("DHelp")->text(), QString("Close &Help"));
        QVERIFY(pane->isVisible());
        QVERIFY(pane->isReadOnly());
        QVERIFY(pane->toPlainText().startsWith("  Start a new File  (more..PgDn)\n\nInput boxes are yellow.\n\n"));
        QVERIFY(pane->toPlainText().endsWith("For more detailed information press F1.\n                 End"));
        QCOMPARE(focus(), static_cast<QWidget*>(pane));
        const QString shown = pane->toPlainText();
        // The pane is for reading only: two letters, a blank and Return each beep, which makes
        // four. Page Down moves through the text, so it must not add a fifth.
        QTest::keyClicks(pane, "ab ");
        QTest::keyClick(pane, Qt::Key_Return);
        QCOMPARE(m_services->beeps, 4);
        QTest::keyClick(pane, Qt::Key_PageDown);
        QCOMPARE(m_services->beeps, 4);
        QCOMPARE(pane->toPlainText(), shown);
        // Nothing else is hidden while the pane shows.
        for (QPushButton* b : m_screen->findChildren<QPushButton*>())
            QVERIFY(b->isVisible());
        click("DHelp");
        QCOMPARE(button("DHelp")->text(), QString("Quick &Help"));
        QVERIFY(pane->isHidden());
        // By its access key (which presses without moving the focus) the pane closes
        // with the focus on the button, not in the next box, where a digit would
        // replace the pick count.
        click("DHelp");
        QCOMPARE(focus(), static_cast<QWidget*>(pane));
        button("DHelp")->click();
        QVERIFY(pane->isHidden());
        QCOMPARE(focus(), static_cast<QWidget*>(button("DHelp")));
    }

    void buttonsAndAccessKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QRect>("place");
        QTest::newRow("DExit") << "DExit"
                               << "E&xit to Menu"
                               << "Alt+X" << TwipsRectForTest(90, 1455);
        QTest::newRow("DGraphs") << "DGraphs"
                                 << "&Show Graph"
                                 << "Alt+S" << TwipsRectForTest(1665, 1455);
        QTest::newRow("DDeleteAll") << "DDeleteAll"
                                    << "&Delete All"
                                    << "Alt+D" << TwipsRectForTest(3285, 1230);
        QTest::newRow("DCorrectRec") << "DCorrectRec"
                                     << "Correct &Record"
                                     << "Alt+R" << TwipsRectForTest(4635, 1770);
        QTest::newRow("DHelp") << "DHelp"
                               << "Quick &Help"
                               << "Alt+H" << TwipsRectForTest(6480, 1320);
        QTest::newRow("DCalc") << "DCalc"
                               << "&Add Record"
                               << "Alt+A" << TwipsRectForTest(7920, 1455);
    }
    void buttonsAndAccessKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QFETCH(QRect, place);
        QVERIFY(open());
        QCOMPARE(button(name)->text(), caption);
        QCOMPARE(button(name)->shortcut().toString(), key);
        QCOMPARE(button(name)->geometry(), place);
    }

    void captionsFit()
    {
        // The widest summary line: ten picks of two-digit numbers.
        FillDraws(*m_state, 40, 10, 60);
        for (int r = 1; r <= 40; ++r) {
            for (int c = 2; c < 12; ++c)
                m_state->DrawTable(c, r) = Cell::fromWhole(50 + c - 2);
        }
        m_state->DbTitle = QString(40, u'W');
        QVERIFY(open());
        QCOMPARE(
            text("Label4"),
            QString(
                "Distribution of numbers in database.  Top  10 =   50   51   52   53   54   55   56   57   58   59  "));
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
        click("DHelp");
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
        answerRecordDialog(0, "3");
        click("DCorrectRec");
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
    }

    void aDamagedDatabaseShowsAndCounts()
    {
        FillDraws(*m_state, 4, 6, 49);
        // Cells of the wrong kind are planted in draws 2, 3 and 4: text in place of dates and
        // numbers, values out of range, a fraction and an empty record number. The screen has to
        // show them all without a message.
        m_state->DrawTable(1, 2) = Cell::fromText("someday");
        m_state->DrawTable(3, 2) = Cell::fromWhole(99);
        m_state->DrawTable(4, 2) = Cell::fromText("x");
        m_state->DrawTable(5, 2) = Cell::fromWhole(-4);
        m_state->DrawTable(6, 2) = Cell::fromReal(7.5);
        m_state->DrawTable(1, 4) = Cell::fromText("later");
        m_state->DrawTable(0, 3) = Cell();
        QVERIFY(open());
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(gridRow(1)[1], QString("later"));
        QCOMPARE(gridRow(2)[0], QString("    "));
        // The fraction 7.5 is shown rounded to 8, but it is not counted. Number 8 has three hits,
        // from the last column of draw 2 and from draws 3 and 4, and 7 has three from draws 1, 3
        // and 4.
        QCOMPARE(gridRow(3), (QStringList{"   2", "someday", "  3", " 99", "  x", " -4", "  8", "  8"}));
        // With no date to go by, the next draw is proposed for today.
        QCOMPARE(text("InDate"), QString("12/20/2026"));
        QCOMPARE(m_state->NumberCounts[1][3], 2);
        QCOMPARE(m_state->NumberCounts[1][8], 3);
        QCOMPARE(m_state->NumberCounts[1][7], 3);
        typeRow({"3", "9", "17", "25", "38", "44"});
        click("DCalc");
        // Adding works because the new draw is simply appended and no dates have to be compared.
        // Deletion sorts, and the sort gives up on a date that is text.
        QCOMPARE(m_state->RecordCount, 5);
        // Deleting needs a sort, which the damaged dates stop; nothing is lost.
        const CellTable before = m_state->DrawTable;
        answerRecordDialog(2, "1");
        click("DCorrectRec");
        compareMessages({{"Cannot sort file", HelpTitle, 0}});
        QCOMPARE(m_state->RecordCount, 5);
        QCOMPARE(m_state->DrawTable, before);
    }

    void recordDialog()
    {
        QWidget parent;
        parent.resize(632, 424);
        // The parent is moved off the corner of the screen, so a dialog placed relative to it
        // would end up somewhere other than the expected position.
        parent.move(40, 30);
        parent.show();
        m_state->RecEditMode = 0;
        // A record number left from before is planted, so that the zero expected after Cancel
        // shows a real reset.
        m_state->RecNoInput = 7;
        InRecNum dialog(*m_state, *m_services, &parent);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("Input "));
        QCOMPARE(dialog.size(), QSize(162, 200));
        // From the screen's corner, not from the window that asks.
        QCOMPARE(dialog.pos(), dialog.screen()->geometry().topLeft() + TwipsRect(3525, 2040, 0, 0).topLeft());
        QCOMPARE(m_state->RecEditMode, 1);
        auto* prompt = dialog.findChild<QLabel*>("Label1");
        QCOMPARE(prompt->text(), QString("   Type in the record          number to correct."));
        const QStringList prompts{"   Type in the record          number to correct.",
                                  "   Type in 1. Automatic       insertion by date.",
                                  "   Type in the record          number to delete."};
        auto* curVal = dialog.findChild<InputBox*>("CurVal");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(curVal));
        // The options are taken in falling order because the first one is already chosen. Starting
        // with it would click without any change to observe.
        for (int i : {2, 1, 0}) {
            auto* option = dialog.findChild<QRadioButton*>(QStringLiteral("CorInsDel(%1)").arg(i));
            // The click is aimed near the left edge at half the height, where the round mark is,
            // and not at the middle of the control.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            QVERIFY(option->isChecked());
            QCOMPARE(m_state->RecEditMode, i + 1);
            QCOMPARE(prompt->text(), prompts[i]);
            QCOMPARE(ClippedCaptions(&dialog), QStringList());
            // Enter on an option goes on to the record number; letters beep.
            QTest::keyClick(option, Qt::Key_A);
            QTest::keyClick(option, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(curVal));
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(m_services->beeps, 3);
        QTest::keyClicks(curVal, "1x23456");
        // The x is refused with a beep, and of the six digits only four fit, so 1234 remains. The
        // digits that do not fit are silent: the total goes from 3 to 4 for the x alone.
        QCOMPARE(curVal->text(), QString("1234"));
        QCOMPARE(m_services->beeps, 4);
        QTest::keyClick(curVal, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.findChild<QPushButton*>("Accept")));
        // Escape is Cancel.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // Cancelling clears both the mode and the record number, so the screen that opened the
        // dialog sees no task at all.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(m_state->RecNoInput, 0);
    }

    // A Powerball database of many draws: its boxes, the second pool's column and pages of
    // counts; a new draw typed with its Powerball.
    // A Superzahl of 0 is a number: the grid shows it, and a draw without one shows nothing.
    void aSecondPoolFromZero()
    {
        FillShaped(LotteryShape{6, 49, 1, 0, 9, SecondPool::OwnDrum}, QStringLiteral("Lotto 6 aus 49"), 10);
        m_state->DrawTable(Limits::SecondColumn, 9) = Cell();
        QVERIFY(open());
        QCOMPARE(gridRow(1).last(), QString("  0"));
        QCOMPARE(gridRow(2).last(), QString("   "));
        QCOMPARE(gridRow(3).last(), QString("  6"));
    }

    void aPowerballDatabase()
    {
        FillShaped(LotteryShape{5, 69, 1, 1, 26, SecondPool::OwnDrum}, QStringLiteral("Powerball"), 300);
        QVERIFY(open());
        // The quick help tells of the second pool after the classic text.
        click("DHelp");
        const QString help = child<QPlainTextEdit>("HelpBoxD")->toPlainText();
        QVERIFY(help.contains("For more detailed information press F1.\n                 End\n\nThis database's game"));
        QVERIFY(help.contains("'Next page'"));
        click("DHelp");
        QCOMPARE(text("NumCol"), QString(" 5"));
        QCOMPARE(text("HighNum"), QString("69"));
        QCOMPARE(child<QGroupBox>("Frame1")->title(), QString(" Database setup: Powerball "));
        QVERIFY(!button("DLottery")->isEnabled());
        QCOMPARE(visibleNumbers(), 5);
        QVERIFY(second(0)->isVisible());
        QVERIFY(second(1)->isHidden());
        QCOMPARE(second(0)->geometry(), TwipsRect(2490 + 5 * 600, 1140, 800, 285));
        QCOMPARE(second(0)->accessibleName(), QString("New, 2nd number 1"));
        QCOMPARE(gridRow(0), (QStringList{"Record", "Date", " 1", " 2", " 3", " 4", " 5", "2nd"}));
        QCOMPARE(gridRow(1).last(), DrawNumberText(m_state->DrawTable(12, 300)));
        QCOMPARE(gridRow(300).last(), DrawNumberText(m_state->DrawTable(12, 1)));

        // The main numbers 1..60, then 61..69, then the Powerball's 1..26, then round again.
        const QString mainSummary = text("Label4");
        QVERIFY(mainSummary.startsWith("Distribution of numbers in database.  Top  5 = "));
        QCOMPARE(heading(60), QString(" 60"));
        QCOMPARE(countShown(60), QString::number(m_state->NumberCounts[1][60]));
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
        click("DDistPage");
        QCOMPARE(heading(1), QString(" 61"));
        QCOMPARE(heading(9), QString(" 69"));
        QCOMPARE(heading(10), QString());
        for (int n = 61; n <= 69; ++n)
            QCOMPARE(countShown(n - 60), QString::number(m_state->NumberCounts[1][n]));
        QVERIFY(grid("DGrid2")->isVisible());
        QVERIFY(grid("DGrid3")->isHidden() && grid("DGrid4")->isHidden());
        QCOMPARE(text("Label4"), mainSummary);
        click("DDistPage");
        QCOMPARE(heading(1), QString(" 1"));
        QCOMPARE(heading(26), QString(" 26"));
        QCOMPARE(heading(27), QString());
        int drawn = 0;
        for (int n = 1; n <= 26; ++n) {
            QCOMPARE(countShown(n), QString::number(m_state->SecondCounts[1][n]));
            drawn += m_state->SecondCounts[1][n];
        }
        QCOMPARE(drawn, 300);
        const NumberTable ranked = RankSecondPool(*m_state, RankOrder::ByCount);
        QCOMPARE(text("Label4"),
                 QStringLiteral("Distribution of 2nd numbers in database.  Top  1 =  ") + SignedText(ranked[0][1])
                     + QStringLiteral("  "));
        QCOMPARE(grid("DGrid2")->accessibleName(), QString("Distribution of 2nd numbers in the database, 1 to 20"));
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());

        // A Powerball out of its drum is refused; in it, the draw goes in whole.
        typeRow({"5", "12", "33", "41", "69"});
        second(0)->setText("27");
        click("DCalc");
        compareMessages({{" Correct: 2nd number 27 not allowed in Draw. Must be from 1 to 26", "Entry Error", 0}});
        QCOMPARE(m_state->RecordCount, 300);
        m_services->messages.clear();
        const int before = m_state->SecondCounts[1][26];
        number(4)->setFocus(Qt::OtherFocusReason);
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(second(0)));
        second(0)->setText("26");
        enter();
        QCOMPARE(focus(), static_cast<QWidget*>(button("DCalc")));
        enter();
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(m_state->RecordCount, 301);
        QCOMPARE(m_state->DrawTable(12, 301), Cell::fromReal(26));
        QCOMPARE(gridRow(1).mid(2), (QStringList{"  5", " 12", " 33", " 41", " 69", " 26"}));
        QCOMPARE(m_state->SecondCounts[1][26], before + 1);
        QCOMPARE(countShown(26), QString::number(before + 1));
        QCOMPARE(second(0)->text(), QString());
        click("DDistPage");
        QCOMPARE(heading(1), QString(" 1"));
        QCOMPARE(text("Label4"), m_state->SummaryLines[1]);
    }

    // Correcting a draw shows and stores its second pool; a bonus may not be a main number.
    void correctingASuperEnalottoDraw()
    {
        FillShaped(LotteryShape{6, 90, 1, 1, 90, SecondPool::SameDrum}, QStringLiteral("SuperEnalotto"), 10);
        QVERIFY(open());
        QCOMPARE(gridRow(0).last(), QString("Bonus"));
        answerRecordDialog(0, "3");
        click("DCorrectRec");
        QCOMPARE(m_state->RecEditMode, 1);
        QCOMPARE(second(0)->text(), CellText(m_state->DrawTable(12, 3)));
        const QStringList main = entryNumbers();
        second(0)->setText(main[2]);
        click("DCalc");
        compareMessages({{" Correct: duplicate numbers.", HelpTitle, 0}});
        QCOMPARE(m_state->RecEditMode, 1);
        m_services->messages.clear();
        number(0)->setText("90");
        second(0)->setText("89");
        click("DCalc");
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(m_state->DrawTable(2, 3), Cell::fromReal(90));
        QCOMPARE(m_state->DrawTable(12, 3), Cell::fromReal(89));
        QCOMPARE(gridRow(8).first(), QString("   3"));
        QCOMPARE(gridRow(8).last(), QString(" 89"));
        // 90 counts on the second page of the main numbers, 89 among the bonus balls.
        click("DDistPage");
        QCOMPARE(heading(30), QString(" 90"));
        QCOMPARE(countShown(30), QString::number(m_state->NumberCounts[1][90]));
        QVERIFY(m_state->NumberCounts[1][90] >= 1);
        click("DDistPage");
        click("DDistPage");
        QCOMPARE(heading(29), QString(" 89"));
        QCOMPARE(countShown(29), QString::number(m_state->SecondCounts[1][89]));
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
    }

    // An empty database takes a game from the lottery dialog, and the boxes take it back
    // to a classic shape.
    void choosingALottery()
    {
        QVERIFY(open());
        QVERIFY(button("DLottery")->isEnabled());
        QCOMPARE(button("DLottery")->text(), QString("&Lottery..."));
        QCOMPARE(button("DLottery")->shortcut().toString(), QString("Alt+L"));
        QCOMPARE(button("DLottery")->geometry(), TwipsRect(4200, 330, 1185, 285));
        QVERIFY(!m_screen->findChild<QPushButton*>("DDistPage"));

        // Cancelled, nothing changes.
        answerLotteryDialog(QString());
        click("DLottery");
        QCOMPARE(DrawShape(*m_state), (LotteryShape{6, 49, 0, 1, 0, SecondPool::OwnDrum}));

        const QList<LotteryEntry> catalogue = LotteryCatalogue();
        const LotteryEntry euro = *std::find_if(catalogue.begin(), catalogue.end(), [](const LotteryEntry& e) {
            return e.name == "EuroMillions" && e.shape.secondHighest == 12;
        });
        answerLotteryDialog(LotteryEntryLine(euro));
        click("DLottery");
        QCOMPARE(DrawShape(*m_state), euro.shape);
        QCOMPARE(m_state->PrizeTiers, euro.tiers);
        QCOMPARE(m_state->LotteryName, QString("EuroMillions"));
        QCOMPARE(child<QGroupBox>("Frame1")->title(), QString(" Database setup: EuroMillions "));
        QCOMPARE(text("NumCol"), QString(" 5"));
        QCOMPARE(text("HighNum"), QString("50"));
        QCOMPARE(visibleNumbers(), 5);
        QVERIFY(second(0)->isVisible() && second(1)->isVisible() && second(2)->isHidden());
        QCOMPARE(gridRow(0).mid(7), (QStringList{"2nd 1", "2nd 2"}));
        QTRY_COMPARE(focus(), static_cast<QWidget*>(number(0)));
        QVERIFY(button("DDistPage")->isVisible());
        QCOMPARE(label("Label4")->geometry(), TwipsRect(240, 4110, 7740, 285));
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());

        // The first draw shuts the dialog's door.
        typeRow({"1", "9", "22", "40", "50"});
        second(0)->setText("3");
        second(1)->setText("12");
        click("DCalc");
        QCOMPARE(m_state->RecordCount, 1);
        QCOMPARE(SecondNumberOf(*m_state, 1, 1), 12);
        QVERIFY(!button("DLottery")->isEnabled());
        m_services->answers.enqueue(MsgAnswer::Yes);
        click("DDeleteAll");
        QVERIFY(button("DLottery")->isEnabled());
        QCOMPARE(DrawShape(*m_state), euro.shape);

        // A pick count typed: a classic 6 of 50 again, its boxes, grid and counts as designed.
        box("NumCol")->setFocus(Qt::MouseFocusReason);
        type("6");
        leave();
        QCOMPARE(m_services->messages.size(), 1);
        QVERIFY(!IsShapedDatabase(*m_state));
        QCOMPARE(m_state->NumColumns, 8);
        QCOMPARE(m_state->HighestNumber, 50);
        QVERIFY(m_state->LotteryName.isEmpty());
        QCOMPARE(child<QGroupBox>("Frame1")->title(), QString(" Database setup "));
        QCOMPARE(visibleNumbers(), 6);
        QVERIFY(second(0)->isHidden());
        QCOMPARE(gridRow(0).size(), 8);
        QVERIFY(!m_screen->findChild<QPushButton*>("DDistPage"));
        QCOMPARE(label("Label4")->geometry(), TwipsRect(240, 4110, 9000, 285));
        QCOMPARE(heading(50), QString(" 50"));
        QCOMPARE(heading(51), QString());
    }

    // Tab goes through the new controls in their places, never stopping at a hidden box.
    void tabThroughAShapedScreen()
    {
        FillShaped(LotteryShape{5, 50, 2, 1, 12, SecondPool::OwnDrum}, QStringLiteral("EuroMillions"), 0);
        QVERIFY(open());
        box("HighNum")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(button("DLottery")));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(box("InFileName")));
        number(4)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(second(0)));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(second(1)));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(button("DCalc")));
        button("DHelp")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(button("DDistPage")));
        QCOMPARE(button("DDistPage")->shortcut().toString(), QString("Alt+N"));
    }

    // A game of more numbers than ten boxes hold: the boxes and columns narrow to end where
    // ten would, every box still shown whole.
    void thirteenNumbersFit()
    {
        FillShaped(LotteryShape{10, 80, 3, 1, 80, SecondPool::SameDrum}, QString(), 40);
        QVERIFY(open());
        QCOMPARE(visibleNumbers(), 10);
        QVERIFY(second(2)->isVisible());
        QVERIFY(second(2)->geometry().right() <= TwipsRect(2490, 1140, 6000, 285).right());
        QVERIFY(grid("DGrid1")->geometry().right() < m_screen->width());
        QCOMPARE(gridRow(0).mid(12), (QStringList{"B1", "B2", "B3"}));
        QCOMPARE(gridRow(1).size(), 15);
        QCOMPARE(ClippedCaptions(m_screen.get()), QStringList());
    }

private:
    // Works out the expected pixels on its own, without the TwipsRect function. At 15 twips to a
    // pixel, adding 7 before the division rounds to the nearest pixel: the height of 325 gives 332
    // / 15 = 22, and a width of 1455 gives exactly 97.
    static QRect TwipsRectForTest(int left, int width)
    {
        return QRect((left + 7) / 15, (6000 + 7) / 15, (width + 7) / 15, (325 + 7) / 15);
    }
};

// Supplies the main function, which creates the QApplication and runs the slots. The include below
// is needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestLDbase)
#include "test_ldbase.moc"
