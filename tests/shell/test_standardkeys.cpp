// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+O, Ctrl+S, Ctrl+P and Ctrl+Q press the Open, Save, Print and Exit buttons of the
// screen shown, and nothing on a screen without such a button.
#include "programtest.h"

#include "shell/screenrouter.h"
#include "shell/screens.h"

#include <QApplication>
#include <QSignalSpy>

Q_DECLARE_METATYPE(ScreenId)

class TestStandardKeys : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void pressTheScreensButton_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QStringList>("pressed");  // by Ctrl+O, S, P, Q; empty: none
        QTest::newRow("menu") << ScreenId::Menu << QStringList{"LoadFile", "SaveFile", "PrintDbase", "Exit1Butt"};
        QTest::newRow("database") << ScreenId::Database << QStringList{"", "", "", "DExit"};
        QTest::newRow("pick") << ScreenId::PickAWinner << QStringList{"", "", "PPrinter", "PExit"};
        QTest::newRow("check") << ScreenId::CheckNumbers << QStringList{"", "", "CPrinter", "CExit"};
        QTest::newRow("graphs") << ScreenId::Graphs << QStringList{"", "", "Printer3", "ExitGrp"};
        QTest::newRow("statistics") << ScreenId::Statistics << QStringList{"", "", "SPrinter", "SExit"};
        QTest::newRow("investment") << ScreenId::InvestmentTracker
                                    << QStringList{"IOpenFile", "ISaveFile", "IPrinter", "IExit"};
    }
    void pressTheScreensButton()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QStringList, pressed);
        const Qt::Key keys[] = {Qt::Key_O, Qt::Key_S, Qt::Key_P, Qt::Key_Q};
        for (int k = 0; k < 4; ++k) {
            stopProgram();
            startProgram();
            openSample();
            m_program->screens().open(screen);
            QWidget* shown = current();
            QVERIFY(shown);
            m_program->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_program->window()));
            QList<QPair<QString, QSharedPointer<QSignalSpy>>> spies;
            for (QPushButton* button : shown->findChildren<QPushButton*>())
                spies.append({button->objectName(), QSharedPointer<QSignalSpy>::create(button, &QPushButton::clicked)});

            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_program->window();
            QTest::keyClick(focus, keys[k], Qt::ControlModifier);
            QTest::qWait(200);  // an access key's press shows for a moment before it clicks

            QStringList clicked;
            for (const auto& [name, spy] : spies) {
                if (!spy->isEmpty())
                    clicked.append(name);
            }
            QCOMPARE(clicked, pressed[k].isEmpty() ? QStringList{} : QStringList{pressed[k]});
        }
    }
};

QTEST_MAIN(TestStandardKeys)
#include "test_standardkeys.moc"
