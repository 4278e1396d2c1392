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
        QTest::newRow("settings folder made") << true;
        QTest::newRow("config home is a plain file") << false;
    }
    void settingsFolder()
    {
        QFETCH(bool, usable);
        QTemporaryDir home;
        QTemporaryDir startedIn;
        const QString configHome = home.filePath("config");
        if (usable)
            QVERIFY(QDir().mkpath(configHome));
        else
            QVERIFY(WriteBytes(configHome, "not a folder"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
        const QByteArray strangers("5,39,2,\"#\",\"Someone Else\"\r\n");
        QVERIFY(WriteBytes(startedIn.filePath("Personal.Lot"), strangers));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(startedIn.path()));

        ProgramState state;
        ScriptedServices services;
        StartUp(state, services);
        state.OwnerName = QStringLiteral("Kim");
        const bool written = WriteSettings(state);
        QDir::setCurrent(before);

        QCOMPARE(ReadBytes(startedIn.filePath("Personal.Lot")), strangers);
        QCOMPARE(state.DefaultPicks, 6);
        QCOMPARE(state.HighestNumber, 49);
        QCOMPARE(state.CurrencySymbol, QStringLiteral("$"));
        if (usable) {
            QVERIFY(services.messages.isEmpty());
            QCOMPARE(state.SettingsPath, QDir(configHome).absoluteFilePath("brevanto/Personal.Lot"));
            QVERIFY(written);
            QCOMPARE(ReadBytes(state.SettingsPath), QByteArray("6,49,1,\"$\",\"Kim\"\r\n"));
        } else {
            QCOMPARE(services.messages.size(), 1);
            QCOMPARE(services.messages[0].text,
                     "The settings folder " + QDir(configHome).filePath("brevanto")
                         + " cannot be used. The personal settings start from their defaults "
                           "and cannot be saved.");
            QCOMPARE(services.messages[0].title, QStringLiteral("Personal Settings"));
            QCOMPARE(services.messages[0].style, MsgStyle::OkOnly);
            QVERIFY(state.SettingsPath.isEmpty());
            QVERIFY(!written);
            QCOMPARE(QDir(startedIn.path()).entryList(QDir::Files), QStringList{"Personal.Lot"});
            QCOMPARE(ReadBytes(configHome), QByteArray("not a folder"));
        }
    }

    // Settings an earlier release kept in the program's folder are read from there once,
    // moved to the settings folder; the samples come on the first start only.
    void earlierFoldersAndTheFirstStart()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
        const QString program = ProgramFolder();
        QVERIFY(program.startsWith(home.path()));
        const QByteArray earlier("8,45,3,\"#\",\"Ann\"\r\n");
        QVERIFY(WriteBytes(QDir(program).filePath("Personal.Lot"), earlier));
        const QString before = QDir::currentPath();

        for (const bool first : {true, false}) {
            ProgramState state;
            ScriptedServices services;
            StartUp(state, services);
            QCOMPARE(state.OwnerName, QStringLiteral("Ann"));
            QCOMPARE(state.DefaultPicks, 8);
            QVERIFY(services.messages.isEmpty());
            QCOMPARE(ReadBytes(home.filePath("config/brevanto/Personal.Lot")), earlier);
            QVERIFY(!QFile::exists(QDir(program).filePath("Personal.Lot")));
            // A sample the user deleted stays deleted.
            QCOMPARE(QFile::exists(QDir(program).filePath("Sample.lto")), first);
            QFile::remove(QDir(program).filePath("Sample.lto"));
        }
        QDir::setCurrent(before);
    }
};

QTEST_GUILESS_MAIN(TestStartUp)
#include "test_startup.moc"
