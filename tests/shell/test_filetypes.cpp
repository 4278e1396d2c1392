// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

// The file types the program installs, as a desktop reads them: the glob names a file,
// and the magic knows a draw database by its header alone, but no ordinary text.
class TestFileTypes : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        const QString packages = m_data.filePath(QStringLiteral("mime/packages"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QFile::copy(QStringLiteral(BREVANTO_SOURCE_DATA "/desktop/io.github.brevanto.Brevanto.mime.xml"),
                            packages + QStringLiteral("/io.github.brevanto.Brevanto.xml")));
        // Ours beside the system's, read before any lookup is made.
        qputenv("XDG_DATA_DIRS", (m_data.path() + QStringLiteral(":/usr/share")).toLocal8Bit());
    }

    void byName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("lto") << "Lotto.lto"
                             << "application/x-brevanto-draws";
        QTest::newRow("LTO") << "LOTTO.LTO"
                             << "application/x-brevanto-draws";
        QTest::newRow("inv") << "Money.inv"
                             << "application/x-brevanto-sheet";
    }
    void byName()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        const QMimeType found = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        QCOMPARE(found.name(), type);
        QVERIFY(found.inherits(QStringLiteral("text/plain")));
    }

    void byContent_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("draws");
        QTest::newRow("the sample") << QByteArray("300,8,49,\"Sample 6/49 Lotto\",3,4,4\r\n1,#2024-01-03#,") << true;
        QTest::newRow("older form") << QByteArray("12,6,49,\"Lotto\"\r\n") << true;
        QTest::newRow("widest header") << QByteArray("2002,12,60,\"x\",0,7,0\r\n") << true;
        QTest::newRow("empty database") << QByteArray("0,8,49,\"\",0,7,0\r\n") << true;
        QTest::newRow("a letter") << QByteArray("Dear Sam, \"hello\", and more\r\n") << false;
        QTest::newRow("numbers without a title") << QByteArray("1,2,3,4,5,6\r\n") << false;
        QTest::newRow("a sheet") << QByteArray("3\r\n\"Tickets\",-12.5\r\n") << false;
        QTest::newRow("a date first") << QByteArray("2024-01-03,\"x\"\r\n") << false;
    }
    void byContent()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, draws);
        const QMimeType found = QMimeDatabase().mimeTypeForData(head);
        QCOMPARE(found.name() == QStringLiteral("application/x-brevanto-draws"), draws);
    }
};

QTEST_GUILESS_MAIN(TestFileTypes)
#include "test_filetypes.moc"
