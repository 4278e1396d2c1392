// SPDX-License-Identifier: GPL-3.0-or-later
// A whole save clears what an earlier save of the same file left when it was stopped
// between writing its temporary file and renaming it.
#include "core/fileio.h"
#include "filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFileIo : public QObject {
    Q_OBJECT

private slots:
    void removesLeftoversOfEarlierSaves_data()
    {
        QTest::addColumn<int>("name");        // a FileName
        QTest::addColumn<QString>("beside");  // "<file|folder|link> <name>"
        QTest::addColumn<bool>("removed");
        for (const int name : {int(FileName::Chosen), int(FileName::Fixed)}) {
            const QByteArray how = name == int(FileName::Chosen) ? "chosen" : "fixed";
            QTest::newRow(how + ", a save's temporary copy") << name << u"file db.lto.saving-UVRQls"_s << true;
            QTest::newRow(how + ", a backup of the user's") << name << u"file db.lto.backup"_s << false;
            QTest::newRow(how + ", six letters unmarked") << name << u"file db.lto.UVRQLS"_s << false;
            QTest::newRow(how + ", five letters") << name << u"file db.lto.saving-UVRQL"_s << false;
            QTest::newRow(how + ", seven letters") << name << u"file db.lto.saving-UVRQLSX"_s << false;
            QTest::newRow(how + ", with a digit") << name << u"file db.lto.saving-UVRQL5"_s << false;
            QTest::newRow(how + ", another file's") << name << u"file dc.lto.saving-UVRQLS"_s << false;
            QTest::newRow(how + ", a folder") << name << u"folder db.lto.saving-UVRQLS"_s << false;
            QTest::newRow(how + ", a link") << name << u"link db.lto.saving-UVRQLS"_s << false;
        }
    }

    void removesLeftoversOfEarlierSaves()
    {
        QFETCH(int, name);
        QFETCH(QString, beside);
        QFETCH(bool, removed);
        QTemporaryDir folder;
        const QDir dir(folder.path());
        const QString path = dir.filePath(u"db.lto"_s);
        const QStringList parts = beside.split(u' ');
        const QString leftover = dir.filePath(parts[1]);
        QVERIFY(WriteBytes(path, "old"));
        if (parts[0] == u"file")
            QVERIFY(WriteBytes(leftover, "a whole copy"));
        else if (parts[0] == u"folder")
            QVERIFY(dir.mkdir(parts[1]));
        else
            QVERIFY(QFile::link(path, leftover));

        QVERIFY(WriteFileWhole(path, "new", FileName(name)));

        QCOMPARE(ReadBytes(path), QByteArray("new"));
        QCOMPARE(QFileInfo(leftover).exists() || QFileInfo(leftover).isSymLink(), !removed);
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 removed ? 1 : 2);
    }

    // A file the user chose is replaced, not rewritten in place: it keeps its
    // permissions, and a link to it stays a link to the new content.
    void aChosenFileKeepsWhatItWas()
    {
        QTemporaryDir folder;
        const QDir dir(folder.path());
        const QString file = dir.filePath(u"db.lto"_s);
        const QString link = dir.filePath(u"link.lto"_s);
        QVERIFY(WriteBytes(file, "old"));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(file, link));

        QVERIFY(WriteFileWhole(link, "new"));

        QCOMPARE(ReadBytes(file), QByteArray("new"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFile::permissions(file),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestFileIo)
#include "test_fileio.moc"
