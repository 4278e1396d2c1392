// SPDX-License-Identifier: GPL-3.0-or-later
// The Database screen inside the running program: reached from the menu and from file
// open, the graphs' round trip, F1, the way back to the menu and the save behind it.
#include "cellprint.h"
#include "programtest.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "editor/ldbase.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/screenhost.h"
#include "shell/backdrop.h"
#include "shell/lotomenu.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestDatabaseFlow : public ProgramTest {
    Q_OBJECT

private:
    // Null when another screen is showing, so the tests also use it to check that the Database
    // screen is up.
    LDbase* database() const { return qobject_cast<LDbase*>(current()); }
    // The index in the object name counts from 0: number(screen, 5) is the sixth box.
    InputBox* number(QWidget* screen, int i) const
    {
        return screen->findChild<InputBox*>(QStringLiteral("DYourNumIn(%1)").arg(i));
    }
    // Keyboard focus exists only in an active window, and the system activates it some time after
    // the request, so this waits and returns false when it does not happen in time.
    bool activate()
    {
        m_program->window()->activateWindow();
        return QTest::qWaitForWindowActive(m_program->window());
    }
    // Has to be called before the click that opens the dialog. The modal dialog runs its own event
    // loop inside that click, so code after the click would come too late; the zero timer fires in
    // the dialog's loop and answers from there. Option 0 corrects, 1 inserts and 2 deletes.
    void answerRecordDialog(int option, const QString& typed)
    {
        QTimer::singleShot(0, this, [=] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* choice = dialog->findChild<QRadioButton*>(QStringLiteral("CorInsDel(%1)").arg(option));
            auto* curVal = dialog->findChild<QLineEdit*>("CurVal");
            if (!choice || !curVal) {
                // Without this the dialog would stay open and the test would hang in its event
                // loop.
                dialog->reject();
                return;
            }
            choice->click();
            QTest::keyClicks(curVal, typed);
            QTest::mouseClick(dialog->findChild<QPushButton*>("Accept"), Qt::LeftButton);
        });
    }

private slots:
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void openingSampleEndsOnTheFilledScreen()
    {
        openSample();
        QCOMPARE(title(), QString("Database"));
        QVERIFY(database());
        QVERIFY(m_program->menu()->isHidden());
        QCOMPARE(m_services->messages.size(), 0);
        QVERIFY(!m_services->busy);
        auto* records = current()->findChild<Grid*>("DGrid1");
        QCOMPARE(records->rows(), 324);
        // The newest draw stands on top: with 300 draws, record r is on row 301 - r, so record 300
        // is on row 1 and record 1 on row 300.
        QCOMPARE(records->cellText(1, 0), QString(" 300"));
        QCOMPARE(records->cellText(300, 0), QString("   1"));
        QCOMPARE(records->cellText(300, 1), QString("1/3/2024"));
        QCOMPARE(current()->findChild<QLineEdit*>("InFileName")->text(), QString("Sample 6/49 Lotto"));
        QCOMPARE(current()->findChild<QLineEdit*>("ADA1")->text(), QString("3"));
        // Each of the 300 draws adds six numbers, so the counts must come to 1800; a number left
        // out or counted twice would change the sum.
        int total = 0;
        for (int n = 1; n <= 49; ++n)
            total += m_state->NumberCounts[1][n];
        QCOMPARE(total, 300 * 6);
        QVERIFY(m_state->SummaryLines[1].startsWith("Distribution of numbers in database.  Top  6 =  "));
    }

    void viewAndEditOpensTheEmptyScreen()
    {
        m_services->setBusy(false);
        clickMenu("DBaseForm");
        QVERIFY(database());
        // The busy state must be over once the screen is up, while busyOn shows that it was
        // switched on exactly once on the way.
        QVERIFY(!m_services->busy);
        QCOMPARE(m_services->busyOn, 1);
        QCOMPARE(current()->findChild<QLineEdit*>("NumCol")->text(), QString(" 6"));
    }

    void f1OpensTheHelp()
    {
        clickMenu("DBaseForm");
        QVERIFY(activate());
        // Focus arrives through the event loop, so the test polls for it instead of checking at
        // once.
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(number(current(), 0)));
        // F1 is tried from three places: the first number box, whatever has the focus after DHelp,
        // and the date box. Each press must raise the counter by one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(m_services->helpShown, 1);
        QTest::mouseClick(current()->findChild<QPushButton*>("DHelp"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(m_services->helpShown, 2);
        auto* date = current()->findChild<QWidget*>("InDate");
        date->setFocus();
        QTest::keyClick(date, Qt::Key_F1);
        QCOMPARE(m_services->helpShown, 3);
    }

    void showGraphAndBackKeepsAHalfTypedRow()
    {
        openSample();
        QVERIFY(activate());
        QPointer<LDbase> screen = database();
        QVERIFY(screen);
        InputBox* second = number(screen, 1);
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(second));
        const QString date = screen->findChild<QLineEdit*>("InDate")->text();
        const int next = m_state->AdaNextDays;

        // The access key presses the button while the box keeps the focus.
        screen->findChild<QPushButton*>("DGraphs")->click();
        QCOMPARE(title(), QString("Graphs"));
        QVERIFY(screen);
        QVERIFY(screen->isHidden());

        QWidget* graphs = current();
        QVERIFY(graphs != screen);
        // Whatever view was looked at, the screen comes back as it was left.
        clickOn(graphs, "TwoDBut");
        clickOn(graphs, "ChngView");
        clickOn(graphs, "ChngView");
        clickOn(graphs, "ExitGrp");
        QCOMPARE(current(), static_cast<QWidget*>(screen.data()));
        QCOMPARE(title(), QString("Database"));
        QVERIFY(screen->isVisible());
        QCOMPARE(number(screen, 0)->text(), QString("12"));
        QCOMPARE(number(screen, 1)->text(), QString("7"));
        QCOMPARE(screen->findChild<QLineEdit*>("InDate")->text(), date);
        QCOMPARE(m_state->AdaNextDays, next);
        QCOMPARE(m_state->RecordCount, 300);
        QCOMPARE(m_state->AppMode, 0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(second));
        QTest::keyClicks(second, "4");
        QCOMPARE(second->text(), QString("74"));
        QCOMPARE(m_services->messages.size(), 0);

        // Leaving for the menu discards the screen.
        clickOn(screen, "DExit");
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
        QTRY_VERIFY(!screen);
    }

    void graphsFromTheMenuReturnToTheMenu()
    {
        openSample();
        clickOn(current(), "DExit");
        clickMenu("ShowGraph1");
        QCOMPARE(title(), QString("Graphs"));
        clickOn(current(), "ExitGrp");
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
    }

    void exitDropsATaskAndShowsTheTitle()
    {
        openSample();
        answerRecordDialog(0, "5");
        clickOn(current(), "DCorrectRec");
        // Option 0 of the dialog becomes mode 1, since mode 0 means that no task is running.
        QCOMPARE(m_state->RecEditMode, 1);
        QCOMPARE(m_state->RecNoInput, 5);
        QVERIFY(activate());
        auto* title = current()->findChild<QLineEdit*>("InFileName");
        // The new title is typed into the focused box and DExit follows directly, without Return,
        // so that one click must be enough to bring it into DbTitle.
        title->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(title));
        title->setText(QStringLiteral("My Lotto"));
        clickOn(current(), "DExit");
        QCOMPARE(m_state->RecEditMode, 0);
        QCOMPARE(m_state->RecNoInput, 0);
        QCOMPARE(m_state->DbTitle, QString("My Lotto"));
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
        auto* info = m_program->menu()->findChild<QLabel*>("InfoLabel");
        QVERIFY(info->isVisible());
        QCOMPARE(info->text(), QString(" File in Memory \n  My Lotto  "));

        clickMenu("DBaseForm");
        QVERIFY(database());
        // The dropped correction must not show up again: the reopened screen is back at a new
        // draw, with the button for choosing a task visible.
        QCOMPARE(current()->findChild<QLabel*>("InNew")->text(), QString("New"));
        QVERIFY(current()->findChild<QPushButton*>("DCorrectRec")->isVisible());
    }

    // Correcting, inserting and deleting are changes the exit must ask about.
    void everyEditMarksTheDrawsUnsaved_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("records");
        QTest::newRow("correct") << 0 << "5" << 300;
        QTest::newRow("insert") << 1 << "1" << 301;
        QTest::newRow("delete") << 2 << "5" << 299;
    }
    void everyEditMarksTheDrawsUnsaved()
    {
        QFETCH(int, option);
        QFETCH(QString, record);
        QFETCH(int, records);
        openSample();
        // Opening a file leaves the flag at 0, so the 1 checked later can only come from the edit.
        QCOMPARE(m_state->DbChanged, 0);
        QWidget* screen = current();
        answerRecordDialog(option, record);
        clickOn(screen, "DCorrectRec");
        // A deletion is done once the dialog is accepted. Correcting and inserting only start
        // there and are stored by DCalc.
        if (option != 2) {
            // Must not be later than the last record's date, or the edit would be turned down with
            // a message.
            screen->findChild<QLineEdit*>("InDate")->setText("1/5/2024");
            for (int i = 0; i < 6; ++i)
                number(screen, i)->setText(QString::number(i + 1));
            clickOn(screen, "DCalc");
        }
        QCOMPARE(m_services->messages.size(), 0);
        QCOMPARE(m_state->RecordCount, records);
        QCOMPARE(m_state->DbChanged, 1);
        clickOn(screen, "DExit");
        m_services->answers.enqueue(MsgAnswer::Yes);
        clickMenu("Exit1Butt");
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].title, QString("Changed File in Memory"));
        QCOMPARE(m_services->messages[0].text,
                 QString("Sample.lto file in memory will be erased. Do you want to go back and Save File to Disk?."));
    }

    // The date advance is saved with the draws: typing a new one makes the exit ask.
    void aNewAdvanceIsAskedAbout()
    {
        openSample();
        QCOMPARE(m_state->Ada1Days, 3);
        QWidget* screen = current();
        // Leaving the box needs the window active.
        screen->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen->window()));
        auto* ada1 = screen->findChild<QLineEdit*>("ADA1");
        QTest::mouseClick(ada1, Qt::LeftButton);
        QTest::keyClicks(ada1, "2");
        // Return leaves the box, and only leaving it takes the new advance over into the state.
        QTest::keyClick(ada1, Qt::Key_Return);
        QCOMPARE(m_state->Ada1Days, 2);
        QCOMPARE(m_state->DbChanged, 1);
        clickOn(screen, "DExit");
        m_services->answers.enqueue(MsgAnswer::Yes);
        clickMenu("Exit1Butt");
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].title, QString("Changed File in Memory"));
        QCOMPARE(m_services->messages[0].text,
                 QString("Sample.lto file in memory will be erased. Do you want to go back and Save File to Disk?."));
    }

    void helpDocumentCoversTheScreen()
    {
        QFile file(":/help/howtouse.html");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        const int section = int(html.indexOf("<a name=\"database\"></a>"));
        // indexOf() gives -1 for a missing anchor, which would make the cut below meaningless.
        QVERIFY(section > 0);
        const QString database = html.mid(section, html.indexOf("<a name=\"pick\"></a>") - section);
        clickMenu("DBaseForm");
        QStringList captions{"Close Help", "Correct", "Insert", "Delete", "Auto Date Advanced", "Title", "F1"};
        // The captions come from the live buttons, without the & of their access keys, so a button
        // added to the screen fails here until the help names it in bold.
        for (QPushButton* button : current()->findChildren<QPushButton*>())
            captions << button->text().remove('&');
        for (const QString& caption : captions)
            QVERIFY2(database.contains("<b>" + caption + "</b>"), qPrintable(caption));
    }

    void theSavedFileHoldsWhatTheScreenShows()
    {
        openSample();
        QWidget* screen = current();
        // A new draw, and a correction of record 2.
        for (int i = 0; i < 6; ++i)
            number(screen, i)->setText(QString::number(40 + i));
        clickOn(screen, "DCalc");
        QCOMPARE(m_state->RecordCount, 301);
        answerRecordDialog(0, "2");
        clickOn(screen, "DCorrectRec");
        // Only the first box changes; the other five keep the numbers loaded for record 2.
        number(screen, 0)->setText("1");
        clickOn(screen, "DCalc");
        QCOMPARE(m_services->messages.size(), 0);
        auto* records = screen->findChild<Grid*>("DGrid1");
        QCOMPARE(records->cellText(1, 0), QString(" 301"));
        QCOMPARE(records->cellText(1, 1), QString("11/18/2026"));
        QCOMPARE(records->cellText(1, 7), QString(" 45"));
        // With 301 draws record 2 has moved to row 302 - 2 = 300. Columns 0 and 1 hold record
        // number and date, so its first number is in column 2.
        QCOMPARE(records->cellText(300, 2), QString("  1"));

        clickOn(screen, "DExit");
        QTemporaryDir out;
        const QString path = out.filePath("Evening.lto");
        m_services->paths.enqueue(path);
        clickMenu("SaveFile");
        QCOMPARE(m_state->DbChanged, 0);
        const auto bytes = ReadFileBytes(path, 1 << 20);
        QVERIFY(bytes);
        const DrawFileContent saved = ReadDrawFile(DecodeWindows1252(*bytes), DrawHeaderForm::Current);
        QVERIFY(saved.ok);
        QCOMPARE(saved.RecordCount, 301);
        // The table is addressed by column and then record, the other way round from the grid's
        // row and column.
        QCOMPARE(saved.DrawTable(1, 301), Cell::fromDate(QDate(2026, 11, 18)));
        QCOMPARE(saved.DrawTable(7, 301), Cell::fromWhole(45));
        QCOMPARE(saved.DrawTable(2, 2), Cell::fromWhole(1));
        for (int r = 1; r <= 301; ++r) {
            QCOMPARE(saved.DrawTable(0, r), Cell::fromWhole(r));
            for (int c = 2; c < 8; ++c)
                QCOMPARE(CellNumber(saved.DrawTable(c, r)), CellNumber(m_state->DrawTable(c, r)));
        }
    }
};

// Real windows are shown, so this needs the full application object and not the guiless one.
QTEST_MAIN(TestDatabaseFlow)
#include "test_databaseflow.moc"
