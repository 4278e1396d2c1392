// SPDX-License-Identifier: GPL-3.0-or-later
#include "filebytes.h"
#include "savekinds.h"

#include "core/commafields.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

// Lets the test tables carry a SaveKind, since addColumn and QFETCH pass values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(SaveKind)

namespace {

// The path is a macro set by the build; initTestCase checks that it names an executable.
const QString Driver = QStringLiteral(SAVEDRIVER_PATH);

// The reverse of SaveKindNamed. The words must match it exactly, or the driver exits with code 2
// before saving anything.
QString KindArgument(SaveKind kind)
{
    switch (kind) {
    case SaveKind::Draws:
        return QStringLiteral("draws");
    case SaveKind::Sheet:
        return QStringLiteral("sheet");
    case SaveKind::Settings:
        break;
    }
    return QStringLiteral("settings");
}

// Whether the saved file in `folder` reads back, with the program's own reader, as
// content `variant` of its kind.
bool ReadsBackAs(SaveKind kind, const QString& folder, int variant)
{
    const ProgramState expected = SaveContent(kind, variant);
    const QByteArray bytes = ReadBytes(QDir(folder).filePath(SavedFileName(kind)));
    switch (kind) {
    case SaveKind::Draws: {
        const DrawFileContent read = ReadDrawFile(DecodeWindows1252(bytes), DrawHeaderForm::Current);
        if (!read.ok || read.RecordCount != expected.RecordCount || read.DbTitle != expected.DbTitle
            || read.NumColumns != expected.NumColumns)
            return false;
        for (int row = 1; row <= expected.RecordCount; ++row)
            for (int column = 0; column < expected.NumColumns; ++column)
                if (read.DrawTable(column, row) != expected.DrawTable(column, row))
                    return false;
        return true;
    }
    case SaveKind::Sheet: {
        const InvFileContent read = ReadInvFile(DecodeWindows1252(bytes));
        if (!read.ok || read.InvRowCount != expected.InvRowCount)
            return false;
        // A whole amount comes back as a whole number, so amounts compare by value.
        for (int row = 1; row < expected.InvSheet.rows(); ++row)
            if (read.InvSheet(0, row) != expected.InvSheet(0, row)
                || read.InvSheet(1, row).isEmpty() != expected.InvSheet(1, row).isEmpty()
                || CellNumber(read.InvSheet(1, row)) != CellNumber(expected.InvSheet(1, row)))
                return false;
        return true;
    }
    case SaveKind::Settings:
        break;
    }
    ProgramState read;
    read.SettingsPath = SettingsPathIn(folder);
    LoadSettings(read);
    return read.DefaultPicks == expected.DefaultPicks && read.DefaultHighNum == expected.DefaultHighNum
        && read.DefaultEntries == expected.DefaultEntries && read.CurrencySymbol == expected.CurrencySymbol
        && read.OwnerName == expected.OwnerName;
}

// The bytes each content of `kind` saves as, saved in-process under `scratch`.
std::optional<std::array<QByteArray, 2>> SavedBytes(SaveKind kind, const QString& scratch)
{
    std::array<QByteArray, 2> saved;
    for (int variant = 0; variant < 2; ++variant) {
        const QString folder = QDir(scratch).filePath(QStringLiteral("content%1").arg(variant));
        if (!QDir().mkpath(folder))
            return std::nullopt;
        ProgramState state = SaveContent(kind, variant);
        const SaveResult result = SaveInto(kind, state, folder);
        if (!result.messages.isEmpty() || !result.written || result.changed != 0 || !ReadsBackAs(kind, folder, variant))
            return std::nullopt;
        saved[variant] = ReadBytes(QDir(folder).filePath(SavedFileName(kind)));
    }
    return saved;
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A small tmpfs mounted over `folder` in a mount namespace of this process alone, so
// that even a test that dies leaves no mount behind; unmounted when the guard ends.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 bytes) : m_folder(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            m_why = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_why = QStringLiteral("no private mount namespace here: %1").arg(qt_error_string(errno));
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            m_why = QStringLiteral("mount -t tmpfs is refused here: %1").arg(qt_error_string(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted && ::umount(m_folder.constData()) != 0)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNot() const { return m_why; }

    // Fills the disk with `path`, then gives back `room` bytes (whole pages).
    bool fill(const QString& path, qint64 room)
    {
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {}
        filler.close();
        const qint64 full = QFileInfo(path).size();
        return full > room && filler.resize(full - room);
    }

    qint64 freeBytes() const
    {
        struct statvfs disk {};
        if (::statvfs(m_folder.constData(), &disk) != 0)
            return -1;
        // f_bavail counts blocks of f_frsize bytes, so the product is in bytes.
        return qint64(disk.f_bavail) * qint64(disk.f_frsize);
    }

private:
    // Kept in the file system's encoding, as the system calls take it, and needed again by the
    // destructor.
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_why;
};

}  // namespace

class TestSaveSafety : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(Driver).isExecutable(), qPrintable(Driver));
        m_home = QDir::currentPath();
    }
    // Runs after each row, also a failed one, so that the next starts in the folder the run began
    // in.
    void cleanup() { QDir::setCurrent(m_home); }

    // Killed at any moment of a save, the file holds the whole of one of the two
    // contents saved in turn: never a mix, never cut short.
    void killedMidSave_data()
    {
        QTest::addColumn<SaveKind>("kind");
        QTest::newRow("draws") << SaveKind::Draws;
        QTest::newRow("sheet") << SaveKind::Sheet;
        QTest::newRow("settings") << SaveKind::Settings;
    }
    void killedMidSave()
    {
        QFETCH(SaveKind, kind);
        constexpr int Rounds = 40;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto saved = SavedBytes(kind, dir.filePath(QStringLiteral("reference")));
        QVERIFY(saved);
        QVERIFY((*saved)[0] != (*saved)[1]);

        const QString folder = dir.filePath(QStringLiteral("saves"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath(SavedFileName(kind));
        int found[2] = {0, 0};
        QStringList leftovers;
        qint64 saveMicroseconds = 0;
        for (int round = 0; round < Rounds; ++round) {
            QProcess driver;
            driver.start(Driver, {KindArgument(kind), QStringLiteral("loop"), folder});
            QVERIFY2(driver.waitForStarted(), qPrintable(driver.errorString()));
            QByteArray said;
            while (!said.contains('\n') && driver.waitForReadyRead(10'000))
                said += driver.readAllStandardOutput();
            QVERIFY2(said.startsWith("ready "), said.constData());
            saveMicroseconds = qMax<qint64>(1, said.mid(6).trimmed().toLongLong());
            // The kills walk across two saves, one of each content, from the start of
            // the first to the end of the second.
            std::this_thread::sleep_for(std::chrono::microseconds(2 * saveMicroseconds * round / Rounds));
            driver.kill();
            QVERIFY(driver.waitForFinished(10'000));
            QVERIFY2(driver.exitStatus() == QProcess::CrashExit,
                     "the driver stopped by itself: " + driver.readAllStandardOutput());

            const QByteArray bytes = ReadBytes(target);
            const int variant = bytes == (*saved)[0] ? 0 : bytes == (*saved)[1] ? 1 : -1;
            QVERIFY2(variant >= 0,
                     qPrintable(QStringLiteral("round %1: %2 bytes, neither content").arg(round).arg(bytes.size())));
            QVERIFY2(ReadsBackAs(kind, folder, variant), qPrintable(QStringLiteral("round %1").arg(round)));
            ++found[variant];
            // A kill between naming the finished temporary file and renaming it over
            // the target leaves that file behind; the target is whole all the same.
            for (const QString& name : FolderEntries(folder))
                if (name != SavedFileName(kind)) {
                    const QString path = QDir(folder).filePath(name);
                    const QByteArray left = ReadBytes(path);
                    leftovers << name
                            + (left == (*saved)[0] || left == (*saved)[1] ? QStringLiteral(" (whole)")
                                                                          : QStringLiteral(" (partial)"));
                    QVERIFY(QFile::remove(path));
                }
        }
        qInfo("%d kills, one save taking about %lld us: content 0 left %d times, content 1 %d times; "
              "%lld files left beside it%s%s",
              Rounds, qlonglong(saveMicroseconds), found[0], found[1], qlonglong(leftovers.size()),
              leftovers.isEmpty() ? "" : ": ", qPrintable(leftovers.join(QStringLiteral(", "))));
    }

    // A save that runs out of room (a full disk, or a file size limit) reports its
    // failure, keeps the data unsaved and the old file byte for byte, and leaves no
    // partial file beside it.
    void saveWithoutRoom_data()
    {
        QTest::addColumn<bool>("smallDisk");
        QTest::addColumn<SaveKind>("kind");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QStringList>("said");
        const QByteArray oldDraws("1,8,49,\"Old\",0,7,7\r\n1,#1990-01-06#,1,2,3,4,5,6,0,0,0,0\r\n");
        const QByteArray oldSheet("1\r\n\"Old\",1\r\n");
        const QByteArray oldSettings("7,40,2,\"$\",\"Old\"\r\n");
        const QStringList draws{"message  Bad Filename. Must be in the form MYFILE.LTO|Saving Error|0", "changed 1",
                                "written 1"};
        const QStringList sheet{"message  Bad Filename. Must be in the form MYFILE.ZBK|Saving Error|0", "changed 1",
                                "written 1"};
        // The settings are written without a message; the caller is told.
        const QStringList settings{"changed 0", "written 0"};
        for (bool smallDisk : {true, false}) {
            const char* way = smallDisk ? "full disk" : "file size limit";
            QTest::addRow("%s, draws", way) << smallDisk << SaveKind::Draws << oldDraws << draws;
            QTest::addRow("%s, sheet", way) << smallDisk << SaveKind::Sheet << oldSheet << sheet;
            QTest::addRow("%s, settings", way) << smallDisk << SaveKind::Settings << oldSettings << settings;
        }
    }
    void saveWithoutRoom()
    {
        QFETCH(bool, smallDisk);
        QFETCH(SaveKind, kind);
        QFETCH(QByteArray, old);
        QFETCH(QStringList, said);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto saved = SavedBytes(kind, dir.filePath(QStringLiteral("reference")));
        QVERIFY(saved);
        const qint64 needed = (*saved)[0].size();
        // Half of what the save needs is there; nothing at all for a file smaller than a page.
        const qint64 room = (needed / 2) & ~qint64(4095);

        const QString folder = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath(SavedFileName(kind));
        QStringList entries{SavedFileName(kind)};
        std::optional<SmallDisk> disk;
        if (smallDisk) {
            disk.emplace(folder, 1024 * 1024);
            if (!disk->mounted())
                QSKIP(qPrintable(disk->whyNot()));
            const QString filler = QDir(folder).filePath(QStringLiteral("filler"));
            QVERIFY(WriteBytes(target, old));
            QVERIFY(disk->fill(filler, room));
            QVERIFY2(disk->freeBytes() < needed, qPrintable(QString::number(disk->freeBytes())));
            entries << QStringLiteral("filler");
            entries.sort();
        } else {
            QVERIFY(WriteBytes(target, old));
        }

        QProcess driver;
        if (!smallDisk) {
            const rlim_t limit = rlim_t(qMax<qint64>(1, needed / 2));
            driver.setChildProcessModifier([limit] {
                ::signal(SIGXFSZ, SIG_IGN);
                struct rlimit size {};
                ::getrlimit(RLIMIT_FSIZE, &size);
                size.rlim_cur = limit;
                ::setrlimit(RLIMIT_FSIZE, &size);
            });
        }
        driver.start(Driver, {KindArgument(kind), QStringLiteral("once"), folder});
        QVERIFY(driver.waitForFinished(30'000));
        QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(driver.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(driver.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, said);
        QCOMPARE(ReadBytes(target), old);
        QCOMPARE(FolderEntries(folder), entries);
    }

private:
    QString m_home;
};

// No GUI application object is needed, because the driver and the in-process saves answer dialogs
// through ScriptedServices.
QTEST_GUILESS_MAIN(TestSaveSafety)
#include "test_savesafety.moc"
