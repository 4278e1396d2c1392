// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/programstate.h"
#include "core/settingsfile.h"
#include "filebytes.h"
#include "scriptedservices.h"
#include "shell/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Where start-up reads and writes the personal settings, started from a folder of the
// user's that holds settings of its own.
class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void settingsFolder_data()
    {
        QTest::addColumn<bool>("usable");
        QTest::newRow("program folder made") << true;
        QTest::newRow("data home is a plain file") << false;
    }
    void settingsFolder()
    {
        QFETCH(bool, usable);
        QTemporaryDir home;
        QTemporaryDir startedIn;
        // The second row puts a plain file where the data home should be, so no folder can be made
        // below it.
        const QString dataHome = home.filePath("data");
        if (usable)
            QVERIFY(QDir().mkpath(dataHome));
        else
            QVERIFY(WriteBytes(dataHome, "not a folder"));
        // The variable has to be set before StartUp and ProgramFolder run, so that the program's
        // folder is looked for below the temporary home and not in the real one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        // All three values differ from the defaults checked below: 5 against 6, 39 against 49, #
        // against $. Reading this file by mistake would therefore show.
        const QByteArray strangers("5,39,2,\"#\",\"Someone Else\"\r\n");
        QVERIFY(WriteBytes(startedIn.filePath("Personal.Lot"), strangers));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(startedIn.path()));

        ProgramState state;
        ScriptedServices services;
        StartUp(state, services);
        // The name is set after StartUp, so the written line holds something that neither the
        // defaults nor the stranger's file could supply.
        state.OwnerName = QStringLiteral("Kim");
        const bool written = WriteSettings(state);
        const QString folder = ProgramFolder();
        // The current folder belongs to the whole process. It is set back before the checks,
        // because a failing check returns at once and would leave the next row in a deleted
        // folder.
        QDir::setCurrent(before);

        QCOMPARE(ReadBytes(startedIn.filePath("Personal.Lot")), strangers);
        QCOMPARE(state.DefaultPicks, 6);
        QCOMPARE(state.HighestNumber, 49);
        QCOMPARE(state.CurrencySymbol, QStringLiteral("$"));
        if (usable) {
            QVERIFY(services.messages.isEmpty());
            QVERIFY(QFileInfo(state.SettingsPath).isAbsolute());
            QCOMPARE(state.SettingsPath, QDir(folder).absoluteFilePath("Personal.Lot"));
            QVERIFY(written);
            QCOMPARE(ReadBytes(state.SettingsPath), QByteArray("6,49,1,\"$\",\"Kim\"\r\n"));
        } else {
            QCOMPARE(services.messages.size(), 1);
            QCOMPARE(services.messages[0].text,
                     "The program's folder " + folder
                         + " cannot be used. The personal settings start from their defaults "
                           "and cannot be saved.");
            QCOMPARE(services.messages[0].title, QStringLiteral("Personal Settings"));
            QCOMPARE(services.messages[0].style, MsgStyle::OkOnly);
            QVERIFY(state.SettingsPath.isEmpty());
            QVERIFY(!written);
            // A bare file name would be written relative to the folder the program was started
            // from, so a stray file would turn up in this list.
            QCOMPARE(QDir(startedIn.path()).entryList(QDir::Files), QStringList{"Personal.Lot"});
            QCOMPARE(ReadBytes(dataHome), QByteArray("not a folder"));
        }
    }
};

QTEST_GUILESS_MAIN(TestStartUp)
#include "test_startup.moc"
