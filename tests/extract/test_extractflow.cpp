// SPDX-License-Identifier: GPL-3.0-or-later
// The extract inside the running program: from the menu over the sample database to
// the Database screen, the exit's question about the extracted draws, and the save
// that proposes Extract.lto.
#include "cellprint.h"
#include "drawbuilder.h"
#include "programtest.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "editor/ldbase.h"
#include "extract/extract.h"
#include "lotteries/lotteries.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/screenhost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The message begins with the file name, so each test puts its own in front; the leading blank
// separates the two.
const QString UnsavedTail = QStringLiteral(
    " file in memory will be erased. Do you want to go back and Save File to Disk?.");

}  // namespace

class TestExtractFlow : public ProgramTest {
    Q_OBJECT

private:
    // Brings the program to the menu with the sample in memory, the starting point of each test. A
    // failed check returns from this helper, not from the test that called it.
    void openSampleToMenu()
    {
        openSample();
        QVERIFY(qobject_cast<LDbase*>(current()));
        clickOn(current(), "DExit");
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
    }
    // Opens Extract from the menu; once it is up, types the boxes that are given and
    // presses `button`. `seen` tells whether the window came up over a hidden menu.
    void runExtract(const QString& low, const QString& high, const char* button, bool& seen)
    {
        seen = false;
        // Queued before the menu click because that click doesn't return while the modal window is
        // open; the window's own event loop runs this step. The text arguments are copied, while
        // seen is written through to the caller's variable.
        QTimer::singleShot(0, this, [this, low, high, button, &seen] {
            auto* dialog = qobject_cast<Extract*>(QApplication::activeModalWidget());
            // With no Extract window up, seen stays false and the caller's check fails.
            if (!dialog)
                return;
            seen = m_program->menu()->isHidden() && current() == nullptr;
            // Focus moves (and so the boxes' checks) need the window active.
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                seen = false;
            // The Tab at the end matters: a box is checked when the focus leaves it, so typing
            // alone wouldn't update the range.
            auto type = [dialog](const char* name, const QString& text) {
                auto* box = dialog->findChild<InputBox*>(QString::fromLatin1(name));
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::keyClicks(box, text);
                QTest::keyClick(box, Qt::Key_Tab);
            };
            // The end first, so that a start after it can be tried.
            if (!high.isEmpty())
                type("HighRecNo", high);
            if (!low.isEmpty())
                type("LowRecNo", low);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
            // After a refused range the window stays open. It has to be closed here, or its event
            // loop would keep the menu click from returning.
            if (dialog->isVisible())
                dialog->reject();
        });
        clickMenu("SelectRec");
    }

private slots:
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    // Runs before each test and each data row, so a replaced database or a changed flag never
    // reaches the next one.
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void extractEndsOnTheDatabaseScreen_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<int>("first");  // the former record number of the new draw 1
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("a run of the sample, Wednesday last") << "3"
                                                             << "5" << 3 << 3 << ""
                                                             << "1/20/2024";
        QTest::newRow("the boxes as they open") << ""
                                                << "" << 1 << 300 << ""
                                                << "11/18/2026";
        QTest::newRow("one draw, on a Saturday") << "120"
                                                 << "120" << 120 << 1 << ""
                                                 << "2/26/2025";
    }
    void extractEndsOnTheDatabaseScreen()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(int, first);
        QFETCH(int, records);
        QFETCH(QString, message);
        QFETCH(QString, proposed);
        openSampleToMenu();
        const CellTable sample = m_state->DrawTable;
        bool seen = false;
        runExtract(low, high, "EExtractRecs", seen);
        QVERIFY(seen);
        QCOMPARE(m_services->messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(m_services->messages[0].text, message);
            QCOMPARE(m_services->messages[0].title, QString("Help"));
        }

        auto* screen = qobject_cast<LDbase*>(current());
        QVERIFY(screen);
        QCOMPARE(title(), QString("Database"));
        QVERIFY(m_program->menu()->isHidden());
        QVERIFY(!m_services->busy);
        QCOMPARE(m_state->RecordCount, records);
        QCOMPARE(m_state->DbTitle, QString("Extracted"));
        QCOMPARE(m_state->DbFileName, QString("Extract.lto"));
        QCOMPARE(screen->findChild<QLineEdit*>("InFileName")->text(), QString("Extracted"));
        auto* grid = screen->findChild<Grid*>("DGrid1");
        QCOMPARE(grid->rows(), records + 24);
        if (records > 0) {
            QCOMPARE(grid->cellText(1, 0), RightJustify(QString::number(records), 4));
            QCOMPARE(grid->cellText(records, 0), QString("   1"));
            for (int k = 1; k <= records; ++k) {
                QCOMPARE(m_state->DrawTable(0, k), Cell::fromWhole(k));
                for (int c = 1; c < 8; ++c)
                    QCOMPARE(m_state->DrawTable(c, k), sample(c, first + k - 1));
            }
        }
        // Counted afresh: the distribution describes the draws now in memory.
        int total = 0;
        for (int n = 1; n <= 49; ++n)
            total += m_state->NumberCounts[1][n];
        QCOMPARE(total, records * 6);
        QCOMPARE(m_state->DbChanged, 1);
        // The next draw's date follows the run's own rhythm (today's for no draws).
        QCOMPARE(screen->findChild<QLineEdit*>("InDate")->text(), proposed);
    }

    // The extracted draws replace the file's: the exit asks, and the save proposes
    // Extract.lto so the file they came from is not overwritten.
    void extractedDrawsAreUnsaved()
    {
        openSampleToMenu();
        QCOMPARE(m_state->DbChanged, 0);
        bool seen = false;
        runExtract("3", "5", "EExtractRecs", seen);
        QVERIFY(seen);
        clickOn(current(), "DExit");
        QCOMPARE(m_program->menu()->findChild<QLabel*>("InfoLabel")->text(),
                 QString(" File in Memory \n  Extracted  "));

        QSignalSpy quit(m_program.get(), &Program::quitRequested);
        m_services->answers.enqueue(MsgAnswer::Yes);
        clickMenu("Exit1Butt");
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QString("Extract.lto") + UnsavedTail);
        QCOMPARE(m_services->messages[0].title, QString("Changed File in Memory"));
        QCOMPARE(m_services->messages[0].style, 4);
        QCOMPARE(quit.count(), 0);

        QTemporaryDir out;
        const QString path = out.filePath("Extract.lto");
        m_services->paths.enqueue(path);
        clickMenu("SaveFile");
        QCOMPARE(m_services->fileRequests.size(), 2);
        QCOMPARE(m_services->fileRequests[1].mode, FileDialogMode::Save);
        QCOMPARE(m_services->fileRequests[1].initialName, QString("Extract.lto"));
        QCOMPARE(m_state->DbChanged, 0);
        const auto bytes = ReadFileBytes(path, 1 << 20);
        QVERIFY(bytes);
        const DrawFileContent saved = ReadDrawFile(DecodeWindows1252(*bytes), DrawHeaderForm::Current);
        QVERIFY(saved.ok);
        QCOMPARE(saved.RecordCount, 3);
        QCOMPARE(saved.DbTitle, QString("Extracted"));
        QCOMPARE(saved.DrawTable(1, 1), Cell::fromDate(QDate(2024, 1, 10)));
        QCOMPARE(saved.DrawTable(1, 3), Cell::fromDate(QDate(2024, 1, 17)));
        // The sample itself is as it was.
        QCOMPARE(ReadFileBytes(QDir(ProgramFolder()).absoluteFilePath("Sample.lto"), 1 << 20)->left(36),
                 QByteArray("300,8,49,\"Sample 6/49 Lotto\",3,4,4\r\n"));

        clickMenu("Exit1Butt");
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(quit.count(), 1);
    }

    // A start after the end is refused in the window: Cancel then leaves the unsaved
    // sample whole, and the exit still asks about it.
    void emptyRangeKeepsTheUnsavedDraws()
    {
        openSampleToMenu();
        // Set by hand to stand for unsaved edits, which a refused extract must neither lose nor
        // mark as saved.
        m_state->DbChanged = 1;
        const CellTable sample = m_state->DrawTable;
        bool seen = false;
        runExtract("8", "5", "EExtractRecs", seen);
        QVERIFY(seen);
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QString(" No records between  8 and  5. Nothing was extracted."));
        QCOMPARE(m_services->messages[0].title, QString("Help"));
        QCOMPARE(m_services->messages[0].style, 0);
        // Leaving the window without an extract also leads to the Database screen, not back to the
        // menu.
        QVERIFY(qobject_cast<LDbase*>(current()));
        QVERIFY(!m_services->busy);
        QCOMPARE(m_state->RecordCount, 300);
        QCOMPARE(m_state->DrawTable, sample);
        QCOMPARE(m_state->DbTitle, QString("Sample 6/49 Lotto"));
        QCOMPARE(m_state->DbFileName, QString("Sample.lto"));
        QCOMPARE(m_state->DbChanged, 1);

        clickOn(current(), "DExit");
        QSignalSpy quit(m_program.get(), &Program::quitRequested);
        m_services->answers.enqueue(MsgAnswer::Yes);
        clickMenu("Exit1Butt");
        // The refusal was the first message and the exit's question is the second. It names
        // Sample.lto, as the file name was not changed.
        QCOMPARE(m_services->messages.size(), 2);
        QCOMPARE(m_services->messages[1].text, QString("Sample.lto") + UnsavedTail);
        QCOMPARE(quit.count(), 0);
    }

    // A EuroMillions database opened from its file, extracted and saved: the file written
    // opens back as EuroMillions, its prizes and each draw's Lucky Stars there.
    void shapedExtractSavesItsShape()
    {
        LotteryEntry euro;
        for (const LotteryEntry& entry : LotteryCatalogue()) {
            if (entry.name == u"EuroMillions" && entry.shape.secondHighest == 12)
                euro = entry;
        }
        QCOMPARE(euro.shape, TwoDrumShape(5, 50, 2, 1, 12));
        DrawBuilder database(5, 50);
        database.title(QStringLiteral("EuroMillions draws")).lottery(euro.shape, euro.tiers, euro.name);
        for (int r = 1; r <= 8; ++r)
            database.draw(QDate(2024, 1, 2).addDays(7LL * r), {r, 10 + r, 20 + r, 30 + r, 40 + r}, {r, r + 4});
        QByteArray bytes;
        QVERIFY(WriteDrawFile(database, bytes));
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("Euro.lto"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        m_services->paths.enqueue(source);
        clickMenu("LoadFile");
        QVERIFY(qobject_cast<LDbase*>(current()));
        clickOn(current(), "DExit");
        bool seen = false;
        runExtract("3", "6", "EExtractRecs", seen);
        QVERIFY(seen);
        QVERIFY(m_services->messages.isEmpty());
        QVERIFY(qobject_cast<LDbase*>(current()));
        QCOMPARE(m_state->RecordCount, 4);
        QCOMPARE(DrawShape(*m_state), euro.shape);

        const QString saved = folder.filePath(QStringLiteral("Extract.lto"));
        m_services->paths.enqueue(saved);
        clickOn(current(), "DExit");
        clickMenu("SaveFile");
        QCOMPARE(m_state->DbChanged, 0);
        ProgramState back;
        SizeTables(back);
        ScriptedServices quiet;
        QCOMPARE(LoadDrawFileAt(saved, back, quiet), OpenOutcome::Opened);
        QCOMPARE(back.RecordCount, 4);
        QCOMPARE(DrawShape(back), euro.shape);
        QCOMPARE(back.PrizeTiers, euro.tiers);
        QCOMPARE(back.LotteryName, QString("EuroMillions"));
        QCOMPARE(back.DbTitle, QString("Extracted"));
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(back.DrawTable(6, k), Cell::fromWhole(42 + k));
            QCOMPARE(SecondNumberOf(back, k, 0), k + 2);
            QCOMPARE(SecondNumberOf(back, k, 1), k + 6);
        }
    }

    void cancelKeepsTheDatabase()
    {
        openSampleToMenu();
        const CellTable sample = m_state->DrawTable;
        bool seen = false;
        // The boxes are filled in before cancelling, so this shows that a chosen range alone
        // changes nothing in the database.
        runExtract("3", "5", "EExit", seen);
        QVERIFY(seen);
        QVERIFY(m_services->messages.isEmpty());
        QVERIFY(qobject_cast<LDbase*>(current()));
        QVERIFY(!m_services->busy);
        QCOMPARE(m_state->RecordCount, 300);
        QCOMPARE(m_state->DrawTable, sample);
        QCOMPARE(m_state->DbTitle, QString("Sample 6/49 Lotto"));
        QCOMPARE(m_state->DbFileName, QString("Sample.lto"));
        QCOMPARE(m_state->DbChanged, 0);
        clickOn(current(), "DExit");
        QSignalSpy quit(m_program.get(), &Program::quitRequested);
        clickMenu("Exit1Butt");
        // No answer is queued because no question may come: the sample is unchanged and the exit
        // quits directly.
        QVERIFY(m_services->messages.isEmpty());
        QCOMPARE(quit.count(), 1);
    }
};

// Needs a full QApplication, as the tests work with widgets, focus and modal windows.
QTEST_MAIN(TestExtractFlow)
#include "test_extractflow.moc"
