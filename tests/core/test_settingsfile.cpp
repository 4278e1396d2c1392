// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/programstate.h"
#include "core/settingsfile.h"
#include "filebytes.h"
#include "lockedfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

// The settings file lives in the working directory, so each case gets a fresh one.
class TestSettingsFile : public QObject {
    Q_OBJECT

private:
    // A state whose program folder is the working directory.
    static ProgramState Here()
    {
        ProgramState state;
        state.SettingsPath = SettingsPathIn(QDir::currentPath());
        return state;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        m_home = QDir::currentPath();
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(m_home);
        m_dir.reset();
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("file");  // null: no file at all
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        const QString euro = QStringLiteral("\u20AC");
        QTest::newRow("no file") << QByteArray() << 6 << 49 << 1 << "$"
                                 << "";
        QTest::newRow("defaults") << QByteArray("6,49,1,\"$\",\"\"\r\n") << 6 << 49 << 1 << "$"
                                  << "";
        QTest::newRow("all read") << QByteArray("5,45,3,\"\x80\",\"Jane Doe\"\r\n") << 5 << 45 << 3 << euro
                                  << "Jane Doe";
        QTest::newRow("no line end") << QByteArray("10,60,10,\"kr\",\"Bo\"") << 10 << 60 << 10 << "kr"
                                     << "Bo";
        QTest::newRow("12 picks") << QByteArray("12,40,2,\"$\",\"Al\"\r\n") << 6 << 40 << 2 << "$"
                                  << "Al";
        QTest::newRow("no picks") << QByteArray("0,40,2,\"$\",\"Al\"\r\n") << 6 << 40 << 2 << "$"
                                  << "Al";
        QTest::newRow("highest 61") << QByteArray("5,61,2,\"$\",\"Al\"\r\n") << 5 << 49 << 2 << "$"
                                    << "Al";
        QTest::newRow("11 entries") << QByteArray("5,40,11,\"$\",\"Al\"\r\n") << 5 << 40 << 1 << "$"
                                    << "Al";
        QTest::newRow("half to even") << QByteArray("6.5,40.5,1.5,\"$\",\"\"\r\n") << 6 << 40 << 2 << "$"
                                      << "";
        QTest::newRow("empty symbol") << QByteArray("6,49,1,\"\",\"Al\"\r\n") << 6 << 49 << 1 << "$"
                                      << "Al";
        QTest::newRow("sixth field ignored")
            << QByteArray("7,40,2,\"$\",\"Al\",\"extra\",9\r\nmore\r\n") << 7 << 40 << 2 << "$"
            << "Al";
        QTest::newRow("leading blanks in the name") << QByteArray("6,49,1,\"$\",\"  Ann\"\r\n") << 6 << 49 << 1 << "$"
                                                    << "  Ann";
        QTest::newRow("short file: numbers read are dropped") << QByteArray("7,40\r\n") << 6 << 49 << 1 << "$"
                                                              << "";
        QTest::newRow("symbol read before the failure stays")
            << QByteArray("7,40,2,\"\x80\"\r\n") << 6 << 49 << 1 << euro << "";
        QTest::newRow("unmatched quote in the name") << QByteArray("7,40,2,\"kr\",\"Al\r\n") << 6 << 49 << 1 << "kr"
                                                     << "";
        QTest::newRow("word for a number") << QByteArray("six,40,2,\"kr\",\"Al\"\r\n") << 6 << 49 << 1 << "$"
                                           << "";
        QTest::newRow("empty file") << QByteArray("") << 6 << 49 << 1 << "$"
                                    << "";
        QTest::newRow("binary") << QByteArray("\x00\xff\x8d\x22\x01", 5) << 6 << 49 << 1 << "$"
                                << "";
        // Longer texts are cut to the name box's length, so that they are written back
        // within the part of the file that is read, also one running past that part.
        const QString longest(SettingsTextLength, u'n');
        QTest::newRow("name longer than its box") << "7,40,2,\"$\",\"" + QByteArray(SettingsTextLength + 1, 'n')
                + "\"\r\n" << 7 << 40 << 2 << "$" << longest;
        QTest::newRow("unquoted name past the part read") << "7,40,2,\"$\"," + QByteArray(70'000, 'n') + "\r\n"
                                                          << 7 << 40 << 2 << "$" << longest;
        const QString zloty = QStringLiteral("z\u0142");
        QTest::newRow("UTF-8") << QByteArray("5,45,3,\"\xE2\x82\xAC\",\"Ren\xC3\xA9\"\r\n") << 5 << 45 << 3 << euro
                               << QStringLiteral("Ren\u00E9");
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                    "5,45,3,\"z\xC5\x82\",\"Ren\xC3\xA9\"\r\n")
                                                      << 5 << 45 << 3 << zloty << QStringLiteral("Ren\u00E9");
        QTest::newRow("UTF-8 cut in a character where the read stops")
            << "7,40,2,\"z\xC5\x82\",\"Al\"," + QByteArray(65'535 - 18, 'n') + "\xC5\x82\r\n"
            << 7 << 40 << 2 << zloty << "Al";
        QTest::newRow("symbol longer than the name box") << "7,40,2,\"" + QByteArray(200, 'n') + "\",\"Al\"\r\n"
                                                         << 7 << 40 << 2 << longest << "Al";
    }
    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, picks);
        QFETCH(int, highest);
        QFETCH(int, entries);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        if (!file.isNull())
            QVERIFY(WriteBytes(QString::fromLatin1(SettingsFileName), file));
        ProgramState state = Here();
        LoadSettings(state);
        QCOMPARE(state.HighestNumber, highest);
        QCOMPARE(state.PrintPageLines, 53);

        // Whatever was read is written back whole and reads the same.
        QVERIFY(WriteSettings(state));
        ProgramState reread = Here();
        LoadSettings(reread);
        for (const ProgramState* read : {&state, &reread}) {
            QCOMPARE(read->DefaultPicks, picks);
            QCOMPARE(read->DefaultHighNum, highest);
            QCOMPARE(read->DefaultEntries, entries);
            QCOMPARE(read->CurrencySymbol, symbol);
            QCOMPARE(read->OwnerName, name);
        }
    }

    void write_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("defaults") << QList<int>{6, 49, 1} << "$"
                                  << "" << QByteArray("6,49,1,\"$\",\"\"\r\n");
        QTest::newRow("euro and a name") << QList<int>{5, 45, 3} << QStringLiteral("\u20AC") << "Jane Doe"
                                         << QByteArray("5,45,3,\"\x80\",\"Jane Doe\"\r\n");
        QTest::newRow("quote in the name")
            << QList<int>{6, 49, 1} << "$"
            << "Al \"Lucky\" Smith" << QByteArray("6,49,1,\"$\",\"Al 'Lucky' Smith\"\r\n");
        QTest::newRow("a name Windows-1252 cannot hold, in UTF-8")
            << QList<int>{6, 49, 1} << QStringLiteral("\u20AC") << QStringLiteral("\u0141ukasz")
            << QByteArray("6,49,1,\"\xE2\x82\xAC\",\"\xC5\x81ukasz\"\r\n");
        QTest::newRow("comma in the name") << QList<int>{6, 49, 1} << "$"
                                           << "Smith, Al" << QByteArray("6,49,1,\"$\",\"Smith, Al\"\r\n");
        QTest::newRow("zero-width spaces, in UTF-8")
            << QList<int>{6, 49, 1} << QStringLiteral("\uFEFF$") << QStringLiteral("\uFEFF\uFEFFAl")
            << QByteArray("6,49,1,\"\xEF\xBB\xBF$\",\"\xEF\xBB\xBF\xEF\xBB\xBF"
                          "Al\"\r\n");
    }
    void write()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        ProgramState state = Here();
        state.DefaultPicks = numbers[0];
        state.DefaultHighNum = numbers[1];
        state.DefaultEntries = numbers[2];
        state.CurrencySymbol = symbol;
        state.OwnerName = name;
        QVERIFY(WriteSettings(state));
        QCOMPARE(ReadBytes(QString::fromLatin1(SettingsFileName)), file);

        ProgramState reread = Here();
        LoadSettings(reread);
        QCOMPARE(reread.DefaultPicks, numbers[0]);
        QCOMPARE(reread.DefaultHighNum, numbers[1]);
        QCOMPARE(reread.DefaultEntries, numbers[2]);
        QCOMPARE(reread.CurrencySymbol, symbol);
        QCOMPARE(reread.OwnerName, QString(name).replace(u'"', u'\''));
    }

    // A pipe, a folder or a link in the file's place is left as it is: the name is the
    // program's own, so a link there was planted, and what it leads to stays untouched.
    void writeOverOtherThanFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("written");
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a file") << "link" << false;
        QTest::newRow("link to nothing") << "dangling" << false;
        QTest::newRow("file") << "file" << true;
    }
    void writeOverOtherThanFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, written);
        const QString path = QString::fromLatin1(SettingsFileName);
        if (kind == "pipe")
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "link")
            QVERIFY(WriteBytes("elsewhere", "old") && QFile::link("elsewhere", path));
        else if (kind == "dangling")
            QVERIFY(QFile::link("elsewhere", path));
        else
            QVERIFY(WriteBytes(path, "old"));
        const QFileInfo before(path);
        ProgramState state = Here();
        LoadSettings(state);
        QCOMPARE(WriteSettings(state), written);
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.isDir(), before.isDir());
        if (written)
            QCOMPARE(ReadBytes(path), QByteArray("6,49,1,\"$\",\"\"\r\n"));
        QCOMPARE(ReadBytes("elsewhere"), kind == "link" ? QByteArray("old") : QByteArray("<unreadable>"));
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                 kind == "link"         ? 2
                     : kind == "folder" ? 0
                                        : 1);
    }

    // A write that cannot finish keeps the old file whole.
    void failedWriteKeepsTheOldFile()
    {
        const QByteArray old("7,40,2,\"$\",\"Old\"\r\n");
        QVERIFY(QDir().mkdir(QStringLiteral("locked")));
        QVERIFY(QDir::setCurrent(QStringLiteral("locked")));
        QVERIFY(WriteBytes(QString::fromLatin1(SettingsFileName), old));
        ProgramState state = Here();
        state.DefaultPicks = 5;
        state.DefaultHighNum = 45;
        state.DefaultEntries = 1;
        state.CurrencySymbol = QStringLiteral("$");
        bool written = true;
        {
            LockedFolder lock(m_dir->path(), QDir::currentPath());
            if (!lock.active())
                QSKIP("cannot make a folder refuse writes here");
            written = WriteSettings(state);
        }
        QVERIFY(!written);
        QCOMPARE(ReadBytes(QString::fromLatin1(SettingsFileName)), old);
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden),
                 QStringList{QString::fromLatin1(SettingsFileName)});
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
