// SPDX-License-Identifier: GPL-3.0-or-later
// The Extract window driven as a user drives it: the two record boxes and their
// messages, the Enter chain, the extract itself, Quick Help and Cancel.
#include "captionfit.h"
#include "extractfixtures.h"
#include "programtest.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "extract/extract.h"
#include "extract/extractdraws.h"
#include "lotteries/lotteries.h"
#include "platform/inputbox.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class TestExtract : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<ScriptedServices> m_services;
    std::unique_ptr<QWidget> m_parent;
    Extract* m_dialog = nullptr;

    void openWindow(int records = 10) { openOver(ExtractDatabase(records)); }
    void openOver(const ProgramState& database)
    {
        *m_state = database;
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(632, 424);
        // Away from the screen's corner, as a user may have moved it.
        m_parent->move(40, 30);
        m_parent->show();
        m_dialog = new Extract(*m_state, *m_services, m_parent.get());
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    }

    template <typename T>
    T* child(const char* name) const
    {
        T* found = m_dialog->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }
    InputBox* low() const { return child<InputBox>("LowRecNo"); }
    InputBox* high() const { return child<InputBox>("HighRecNo"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QPlainTextEdit* pane() const { return child<QPlainTextEdit>("ETextBox"); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Clicks into a box, types, and leaves it by Tab.
    void typeInto(InputBox* box, const QString& text)
    {
        click(box);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    void expectMessage(const QString& text)
    {
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, text);
        QCOMPARE(m_services->messages[0].title, QString("Help"));
        QCOMPARE(m_services->messages[0].style, 0);
    }

private slots:
    void init()
    {
        m_state = std::make_unique<ProgramState>();
        m_services = std::make_unique<ScriptedServices>();
    }
    void cleanup()
    {
        delete m_dialog;
        m_dialog = nullptr;
        m_parent.reset();
        m_services.reset();
        m_state.reset();
    }

    void opening()
    {
        m_state->EditPending = 1;  // left over from elsewhere
        openWindow(300);
        QCOMPARE(m_dialog->objectName(), QString("Extract"));
        QCOMPARE(m_dialog->windowTitle(), QString("Extract"));
        QVERIFY(m_dialog->isModal());
        QVERIFY(!(m_dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(m_dialog->size(), TwipsRect(0, 0, 5505, 3915).size());
        QCOMPARE(m_dialog->pos(), m_dialog->screen()->geometry().topLeft() + TwipsRect(2325, 1515, 0, 0).topLeft());
        QCOMPARE(low()->text(), QString("   1"));
        QCOMPARE(high()->text(), QString(" 300"));
        QCOMPARE(low()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(m_state->ExtractLow, 1.0);
        QCOMPARE(m_state->ExtractHigh, 300.0);
        QCOMPARE(m_state->EditPending, 0);
        QTRY_COMPARE(focus(), static_cast<QWidget*>(low()));
        QVERIFY(pane()->isHidden());
        QCOMPARE(child<QGroupBox>("Frame1")->title(), QString("Extract records from between two dates."));
        QCOMPARE(child<QLabel>("Label1")->text(), QString(" Starting record number (Low)"));
        QCOMPARE(child<QLabel>("Label2")->text(), QString(" Ending record number (High)"));
        QCOMPARE(button("EExtractRecs")->text(), QString("&Extract Records"));
        QCOMPARE(button("EHelp")->text(), QString("Quick &Help"));
        QCOMPARE(button("EExit")->text(), QString("&Cancel"));
        QCOMPARE(button("EExit")->geometry(), TwipsRect(4080, 3540, 1245, 330));
        QCOMPARE(ClippedCaptions(m_dialog), QStringList());
        QString fault;
        QCOMPARE(AccessKeys(m_dialog, fault).size(), 3);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Each box after an edit: what it shows, what it leaves in ExtractLow/High, and the
    // message when the number is out of range.
    void boxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        const QString lowRange = QStringLiteral(" Must be between 1 and  10");
        QTest::newRow("start 3") << "LowRecNo"
                                 << "3"
                                 << "   3" << 3.0 << "";
        QTest::newRow("start 007") << "LowRecNo"
                                   << "007"
                                   << "   7" << 7.0 << "";
        QTest::newRow("start 0") << "LowRecNo"
                                 << "0"
                                 << "   1" << 1.0 << lowRange;
        QTest::newRow("start emptied") << "LowRecNo"
                                       << ""
                                       << "   1" << 1.0 << lowRange;
        QTest::newRow("start 11") << "LowRecNo"
                                  << "11"
                                  << "   1" << 1.0 << lowRange;
        QTest::newRow("end 5") << "HighRecNo"
                               << "5"
                               << "   5" << 5.0 << "";
        QTest::newRow("end 12 of 10") << "HighRecNo"
                                      << "12"
                                      << "  10" << 10.0 << " Must be between  1 and  10";
        QTest::newRow("end 99999") << "HighRecNo"
                                   << "99999"
                                   << "  10" << 10.0 << " Must be between  1 and  10";
        QTest::newRow("end emptied") << "HighRecNo"
                                     << ""
                                     << "  10" << 10.0 << " Must be between  1 and  10";
    }
    void boxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(QString, message);
        openWindow();
        InputBox* target = box == "LowRecNo" ? low() : high();
        click(target);
        QVERIFY(target->text().isEmpty());
        QCOMPARE(m_state->EditPending, 1);
        QTest::keyClicks(target, typed);
        QTest::keyClick(target, Qt::Key_Tab);
        QCOMPARE(target->text(), shown);
        QCOMPARE(m_state->EditPending, 0);
        QCOMPARE(target == low() ? m_state->ExtractLow : m_state->ExtractHigh, value);
        if (message.isEmpty())
            QVERIFY(m_services->messages.isEmpty());
        else
            expectMessage(message);
    }

    void endAgainstTheStart()
    {
        openWindow();
        typeInto(low(), "6");
        typeInto(high(), "4");
        expectMessage(" Must be between  6 and  10");
        QCOMPARE(high()->text(), QString("  10"));
        QCOMPARE(m_state->ExtractHigh, 10.0);
    }

    // Delete empties the start box without an edit, so it is not checked; the end box
    // still refuses a record below 1.
    void startEmptiedByDelete()
    {
        // Delete is an edit too: the emptied start box is checked when it is left.
        openWindow();
        low()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(low(), Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(low(), Qt::Key_Delete);
        QCOMPARE(low()->text(), QString());
        typeInto(high(), "0");
        QCOMPARE(m_services->messages.size(), 2);
        QCOMPARE(m_services->messages[0].text, QString(" Must be between 1 and  10"));
        QCOMPARE(low()->text(), QString("   1"));
        QCOMPARE(m_state->ExtractLow, 1.0);
        QCOMPARE(m_services->messages[1].text, QString(" Must be between  1 and  10"));
        QCOMPARE(high()->text(), QString("  10"));
        QCOMPARE(m_state->ExtractHigh, 10.0);
    }

    void keys()
    {
        openWindow();
        // Tabbing through without typing changes nothing.
        QTRY_COMPARE(focus(), static_cast<QWidget*>(low()));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(high()));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), static_cast<QWidget*>(button("EExtractRecs")));
        QVERIFY(m_services->messages.isEmpty());
        QCOMPARE(low()->text(), QString("   1"));
        QCOMPARE(high()->text(), QString("  10"));

        // The first key into a box reached by Tab replaces it; a refused key too, with a beep.
        low()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(low(), Qt::Key_Minus);
        QCOMPARE(low()->text(), QString());
        QCOMPARE(m_services->beeps, 1);
        QTest::keyClicks(low(), "a.2");
        QCOMPARE(low()->text(), QString("2"));
        QCOMPARE(m_services->beeps, 3);
        // Enter moves on: start box, end box, Extract Records.
        QTest::keyClick(low(), Qt::Key_Return);
        QCOMPARE(focus(), static_cast<QWidget*>(high()));
        QCOMPARE(low()->text(), QString("   2"));
        QTest::keyClicks(high(), "4");
        QCOMPARE(high()->text(), QString("4"));
        QTest::keyClick(high(), Qt::Key_Return);
        QCOMPARE(focus(), static_cast<QWidget*>(button("EExtractRecs")));
        QCOMPARE(m_dialog->result(), 0);
        QVERIFY(m_dialog->isVisible());
        // And Enter on the button extracts.
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_state->RecordCount, 3);
        QCOMPARE(m_state->DrawTable(2, 1), Cell::fromWhole(2));
        QVERIFY(m_services->messages.isEmpty());
    }

    void extractRecords()
    {
        openWindow();
        typeInto(low(), "3");
        typeInto(high(), "5");
        click(button("EExtractRecs"));
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_state->RecordCount, 3);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(m_state->DrawTable(0, k), Cell::fromWhole(k));
            QCOMPARE(m_state->DrawTable(2, k), Cell::fromWhole(k + 2));
        }
        QCOMPARE(m_state->DbTitle, QString("Extracted"));
        QCOMPARE(m_state->DbFileName, QString("Extract.lto"));
        QCOMPARE(m_state->DbChanged, 1);
        QVERIFY(m_services->busy);
    }

    // Powerball's draws go whole, their numbers above 60 and their Powerball too; the
    // database stays Powerball.
    void extractPowerball()
    {
        const LotteryShape shape = TwoDrumShape(5, 69, 1, 1, 26);
        const QList<PrizeTier> tiers = {{5, 1, false}, {5, 0, false}, {0, 1, false}};
        DrawBuilder database(5, 69);
        database.title(QStringLiteral("Powerball")).lottery(shape, tiers, QStringLiteral("Powerball"));
        for (int r = 1; r <= 6; ++r)
            database.draw(QDate(2024, 1, 6).addDays(7LL * r), {r, 20 + r, 40 + r, 60 + r, 63 + r}, {20 + r});
        openOver(database);
        typeInto(low(), "2");
        typeInto(high(), "4");
        click(button("EExtractRecs"));
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(m_services->messages.isEmpty());
        QCOMPARE(m_state->RecordCount, 3);
        QCOMPARE(DrawShape(*m_state), shape);
        QCOMPARE(m_state->PrizeTiers, tiers);
        QCOMPARE(m_state->LotteryName, QString("Powerball"));
        QCOMPARE(m_state->DrawTable.columns(), Limits::ShapedColumns);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(m_state->DrawTable(6, k), Cell::fromWhole(64 + k));
            QCOMPARE(SecondNumberOf(*m_state, k, 0), 21 + k);
        }
    }

    // The access key presses the button with the focus still in the end box: the box is
    // checked first and the extract uses what it then shows.
    void accessKeyChecksTheBoxFirst()
    {
        openWindow();
        click(high());
        QTest::keyClicks(high(), "40");
        button("EExtractRecs")->click();
        expectMessage(" Must be between  1 and  10");
        QCOMPARE(m_state->RecordCount, 10);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    }

    // The start set after the end: nothing in the range, so nothing is extracted and
    // the window stays for the numbers to be put right.
    void emptyRange()
    {
        openWindow();
        const ProgramState before = *m_state;
        typeInto(high(), "5");
        typeInto(low(), "8");
        QVERIFY(m_services->messages.isEmpty());
        click(button("EExtractRecs"));
        expectMessage(" No records between  8 and  5. Nothing was extracted.");
        QCOMPARE(m_dialog->result(), 0);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_state->RecordCount, 10);
        QCOMPARE(m_state->DrawTable, before.DrawTable);
        QCOMPARE(m_state->DbTitle, before.DbTitle);
        QCOMPARE(m_state->DbFileName, before.DbFileName);
        QCOMPARE(m_state->DbChanged, before.DbChanged);

        // Put right, the same window extracts.
        typeInto(low(), "3");
        click(button("EExtractRecs"));
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_state->RecordCount, 3);
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancel()
    {
        QFETCH(bool, escape);
        openWindow();
        const ProgramState before = *m_state;
        click(low());
        QTest::keyClicks(low(), "4");
        if (escape)
            QTest::keyClick(low(), Qt::Key_Escape);
        else
            button("EExit")->click();
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_state->RecordCount, before.RecordCount);
        QCOMPARE(m_state->DrawTable, before.DrawTable);
        QCOMPARE(m_state->DbTitle, before.DbTitle);
        QCOMPARE(m_state->DbFileName, before.DbFileName);
        QCOMPARE(m_state->DbChanged, 0);
        QCOMPARE(m_state->EditPending, 0);
        QVERIFY(m_services->busy);
        QVERIFY(m_services->messages.isEmpty());
    }

    void quickHelp()
    {
        openWindow();
        QPushButton* help = button("EHelp");
        click(help);
        QCOMPARE(help->text(), QString("Close &Help"));
        QVERIFY(pane()->isVisible());
        QCOMPARE(focus(), static_cast<QWidget*>(pane()));
        QCOMPARE(pane()->toPlainText(), ExtractHelpText().replace("\r\n", "\n"));
        QVERIFY(pane()->isReadOnly());
        QCOMPARE(pane()->geometry(), TwipsRect(0, 1440, 5505, 2025));
        QCOMPARE(ClippedCaptions(m_dialog), QStringList());
        // Keys typed into the box, Enter among them, do nothing.
        QTest::keyClicks(pane(), "x");
        QTest::keyClick(pane(), Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_state->RecordCount, 10);
        // Closed by its access key, the focus stays on the button.
        help->click();
        QCOMPARE(help->text(), QString("Quick &Help"));
        QVERIFY(pane()->isHidden());
        QCOMPARE(focus(), static_cast<QWidget*>(help));
        QVERIFY(m_services->messages.isEmpty());
    }

    // While the window is open the screen under it waits, but a window of its own, like
    // the help that F1 opens from here, can still be read, scrolled and closed.
    void onlyTheWindowUnderItWaits()
    {
        openWindow();
        auto* under = new QPushButton(QStringLiteral("under"), m_parent.get());
        under->show();
        QPushButton apart(QStringLiteral("apart"));
        apart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&apart));
        QSignalSpy underClicks(under, &QPushButton::clicked);
        QSignalSpy apartClicks(&apart, &QPushButton::clicked);
        // Clicked through their windows, as the desktop delivers clicks, so that a window
        // held by a modal one does not see them.
        const auto clickThroughWindow = [](QWidget* button) {
            QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              button->mapTo(button->window(), button->rect().center()));
        };
        clickThroughWindow(under);
        clickThroughWindow(&apart);
        QCOMPARE(underClicks.count(), 0);
        QCOMPARE(apartClicks.count(), 1);
    }

    void f1OpensTheHelp()
    {
        openWindow();
        QTest::keyClick(m_dialog, Qt::Key_F1);
        QCOMPARE(m_services->helpTopics, QStringList{"extract"});
        QFile document(QStringLiteral(BREVANTO_SOURCE_DATA "/howtouse.html"));
        QVERIFY(document.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(document.readAll()).contains("name=\"extract\""));
    }
};

QTEST_MAIN(TestExtract)
#include "test_extract.moc"
