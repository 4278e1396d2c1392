// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programfilekinds.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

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

    // The desktop's types are the program's kinds: each kind's MIME type with a glob for
    // every suffix, the desktop entry opening every kind that opens from outside, and a
    // fuzz target for every kind that names one.
    void typesAreTheKinds()
    {
        QFile xml(QStringLiteral(BREVANTO_SOURCE_DATA "/desktop/io.github.brevanto.Brevanto.mime.xml"));
        QVERIFY(xml.open(QIODevice::ReadOnly));
        QMap<QString, QStringList> globs;
        QString type;
        for (QXmlStreamReader reader(&xml); !reader.atEnd();) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"mime-type")
                globs[type = reader.attributes().value(QLatin1String("type")).toString()];
            else if (reader.name() == u"glob")
                globs[type].append(reader.attributes().value(QLatin1String("pattern")).toString());
        }
        QMap<QString, QStringList> kinds;
        QStringList opened;
        for (const ProgramFileKind& row : ProgramFileKinds()) {
            QVERIFY2(!row.kind.mimeType.isEmpty(), qPrintable(row.kind.dialog.filters.value(0).description));
            QStringList& patterns = kinds[row.kind.mimeType];
            for (const QString& suffix : row.kind.suffixes)
                patterns.append(u'*' + suffix);
            if (row.kind.opensFromOutside) {
                opened.append(row.kind.mimeType);
                for (const FileRoute& route : row.kind.openRoutes)
                    opened.append(route.mimeTypes);
            }
            if (!row.kind.fuzzTarget.isEmpty()) {
                const QString target = QStringLiteral(BREVANTO_SOURCE_DATA "/../fuzz/fuzz_") + row.kind.fuzzTarget;
                QVERIFY2(QFile::exists(target + QStringLiteral(".cpp")), qPrintable(target));
                QVERIFY(!row.kind.fuzzSeeds.isEmpty());
            }
        }
        QCOMPARE(globs, kinds);

        QFile desktop(QStringLiteral(BREVANTO_SOURCE_DATA "/desktop/io.github.brevanto.Brevanto.desktop.in"));
        QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList listed;
        while (!desktop.atEnd()) {
            const QString line = QString::fromUtf8(desktop.readLine()).trimmed();
            if (line.startsWith(QLatin1String("MimeType=")))
                listed = line.mid(9).split(u';', Qt::SkipEmptyParts);
        }
        QCOMPARE(listed, opened);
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
