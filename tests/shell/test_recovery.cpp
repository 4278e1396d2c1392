// SPDX-License-Identifier: GPL-3.0-or-later
// The work kept when the program is stopped from outside: what is written, what the next
// start offers, and what the end of the session asks.
#include "drawbuilder.h"
#include "filebytes.h"
#include "scriptedservices.h"

#include "core/drawfile.h"
#include "core/programstate.h"
#include "invest/invfile.h"
#include "invest/sheet.h"
#include "shell/programfilekinds.h"
#include "shell/recovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime KeptTime(QDate(2026, 11, 18), QTime(14, 5, 30));

const QString DrawsQuestion = QStringLiteral(
    "Recovery|4|An unsaved database from 18/11/2026 14:05 was kept when the program was stopped. Open it?");
const QString SheetQuestion = QStringLiteral(
    "Recovery|4|An unsaved investment sheet from 18/11/2026 14:05 was kept when the program was stopped. "
    "Open it?");
const QString NotRead = QStringLiteral(
    "Loading Error|0|File not found or wrong format. Check Filename and/or Directory.");
const QString DrawsExitQuestion = QStringLiteral(
    "Changed File in Memory|4|Evening.lto file in memory will be erased. Do you want to go back and Save File "
    "to Disk?.");
const QString SheetExitQuestion = QStringLiteral(
    "Changed File in Memory|4|Tickets.inv file in memory will be erased. Do you want to go back and save it to "
    "Disk?.");

// Two unsaved draws of a 6/49 game.
ProgramState UnsavedDraws()
{
    ProgramState state = DrawBuilder(6, 49)
                             .title(QStringLiteral("Evening"))
                             .fileName(QStringLiteral("Evening.lto"))
                             .advance(0, 3, 4)
                             .draw(QDate(2026, 11, 14), {7, 14, 21, 28, 35, 42})
                             .draw(QDate(2026, 11, 18), {1, 2, 3, 4, 5, 6});
    state.DbChanged = 1;
    return state;
}

// Two rows typed into the sheet and not saved.
void AddUnsavedSheet(ProgramState& state)
{
    state.InvSheet = NewInvSheet();
    state.InvSheet(0, 1) = Cell::fromText(QStringLiteral("Ticket"));
    state.InvSheet(1, 1) = Cell::fromReal(2.5);
    state.InvSheet(0, 2) = Cell::fromText(QStringLiteral("Prize"));
    state.InvSheet(1, 2) = Cell::fromReal(-10);
    state.InvRowCount = 2;
    state.InvFileName = QStringLiteral("Tickets.inv");
    state.InvChanged = 1;
}

// A fresh start: the empty database of the personal defaults, nothing unsaved.
ProgramState FreshStart()
{
    ProgramState state = DrawBuilder(6, 49);
    state.InvSheet = NewInvSheet();
    return state;
}

QStringList Seen(const ScriptedServices& services)
{
    QStringList seen;
    for (const auto& m : services.messages)
        seen.append(m.title + u'|' + QString::number(m.style) + u'|' + m.text);
    return seen;
}

QByteArray DrawBytes(const ProgramState& state)
{
    QByteArray bytes;
    return WriteDrawFile(state, bytes) ? bytes : QByteArray("<not written>");
}

QByteArray SheetBytes(const ProgramState& state)
{
    QByteArray bytes;
    return WriteInvFile(state, bytes) ? bytes : QByteArray("<not written>");
}

bool PlaceFile(const QString& path, const QByteArray& bytes, const QDateTime& kept = KeptTime)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.flush() && file.setFileTime(kept, QFileDevice::FileModificationTime);
}

QString DrawsQuestionAt(const QString& time)
{
    return QString(DrawsQuestion).replace(u"14:05"_s, time);
}

QString SheetQuestionAt(const QString& time)
{
    return QString(SheetQuestion).replace(u"14:05"_s, time);
}

void RestoreStateHome(const QByteArray& saved)
{
    if (saved.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", saved);
}

// Beyond the highest process id the system hands out: no process of that id can run.
qint64 DeadPid()
{
    QFile max(u"/proc/sys/kernel/pid_max"_s);
    return (max.open(QIODevice::ReadOnly) ? max.readAll().trimmed().toLongLong() : 4194304) + 1;
}

qint64 RunPid(const QString& run)
{
    if (run == u"own")
        return QCoreApplication::applicationPid();
    if (run == u"stale")
        return DeadPid();
    return run == u"stopped1" ? 1001 : run == u"stopped2" ? 1002 : 1003;
}

// Each run kept a different number of draws, so that memory tells which was taken back.
int RunDraws(const QString& run)
{
    const QStringList runs{u"stopped1"_s, u"stopped2"_s, u"stale"_s, u"own"_s, u"old"_s, u"running"_s};
    return int(runs.indexOf(run)) + 1;
}

ProgramState DrawsOfRun(int draws)
{
    DrawBuilder builder(6, 49);
    for (int i = 0; i < draws; ++i)
        builder.draw(QDate(2026, 11, 1 + i), {1 + i, 10, 20, 30, 40, 49});
    ProgramState state = builder;
    state.DbChanged = 1;
    return state;
}

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QTemporaryDir m_oldFolder;  // the program's folder, where older runs kept their work

    QString DrawsPath() const { return RecoveryPath(DrawFileKind(), m_folder.path()); }
    QString SheetPath() const { return RecoveryPath(SheetFileKind(), m_folder.path()); }

    // Where a run of `run` kept its file of `kind`: "stopped1", "stopped2" and "running"
    // are other copies, "own" an earlier run with this run's id, "stale" a copy that died
    // holding its lock, "old" the name older runs kept it under.
    QString KeptPath(const FileKind& kind, const QString& run) const
    {
        if (run == u"old")
            return QDir(m_oldFolder.path()).filePath(kind.recoveryName);
        return RecoveryPath(kind, m_folder.path(), RunPid(run));
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QVERIFY(m_folder.isValid());
        QVERIFY(m_oldFolder.isValid());
        for (const QTemporaryDir* folder : {&m_folder, &m_oldFolder}) {
            QDir dir(folder->path());
            for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
                QVERIFY(dir.remove(name));
            for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
                QVERIFY(dir.rmdir(name));
        }
    }

    void placesTheFolder_data()
    {
        QTest::addColumn<QString>("stateHome");  // XDG_STATE_HOME; "-": unset
        QTest::addColumn<QString>("folder");     // under the home folder
        QTest::newRow("unset") << u"-"_s << u".local/state/brevanto"_s;
        QTest::newRow("empty") << QString() << u".local/state/brevanto"_s;
        QTest::newRow("relative, so not to be used") << u"state"_s << u".local/state/brevanto"_s;
        QTest::newRow("set") << u"<home>/elsewhere"_s << u"elsewhere/brevanto"_s;
    }

    void placesTheFolder()
    {
        QFETCH(QString, stateHome);
        QFETCH(QString, folder);
        QTemporaryDir home;
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedState = qgetenv("XDG_STATE_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        if (stateHome == u"-")
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", QFile::encodeName(QString(stateHome).replace(u"<home>"_s, home.path())));

        const QString found = RecoveryFolder();

        qputenv("HOME", savedHome);
        RestoreStateHome(savedState);
        QCOMPARE(found, QDir(home.path()).filePath(folder));
        QVERIFY(QFileInfo(found).isDir());
    }

    // The folder others could plant files in, or read the sheet's amounts from, is not used.
    void refusesAFolderOthersReach_data()
    {
        QTest::addColumn<QString>("found");  // what is at the folder's place
        QTest::addColumn<bool>("usable");
        QTest::newRow("none yet") << u"none"_s << true;
        QTest::newRow("readable by all") << u"0755"_s << true;
        QTest::newRow("others may write") << u"0777"_s << false;
        QTest::newRow("the group may write") << u"0770"_s << false;
        QTest::newRow("another user's") << u"foreign"_s << false;
        QTest::newRow("a link to a folder") << u"link"_s << false;
    }

    void refusesAFolderOthersReach()
    {
        QFETCH(QString, found);
        QFETCH(bool, usable);
        QTemporaryDir stateHome;
        const QString place = QDir(stateHome.path()).filePath(u"brevanto"_s);
        const QByteArray native = QFile::encodeName(place);
        if (found == u"link") {
            QVERIFY(QDir(stateHome.path()).mkdir(u"real"_s));
            QVERIFY(QFile::link(QDir(stateHome.path()).filePath(u"real"_s), place));
        } else if (found != u"none") {
            QVERIFY(QDir(stateHome.path()).mkdir(u"brevanto"_s));
            QVERIFY(::chmod(native.constData(), found == u"foreign" ? 0700 : found.toUInt(nullptr, 8)) == 0);
            if (found == u"foreign" && ::chown(native.constData(), 65534, 65534) != 0)
                QSKIP("cannot give a folder to another user here");
        }
        const QByteArray savedState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome.path()));

        const QString folder = RecoveryFolder();
        const QList<const FileKind*> kept = KeepUnsavedWork(UnsavedDraws(), folder);

        RestoreStateHome(savedState);
        QCOMPARE(folder, usable ? place : QString());
        QCOMPARE(kept.size(), usable ? 1 : 0);
        struct stat status {};
        QVERIFY(::lstat(native.constData(), &status) == 0);
        if (usable)
            QCOMPARE(status.st_mode & 07777, 0700u);
        const QString inside = found == u"link" ? QDir(stateHome.path()).filePath(u"real"_s) : place;
        QCOMPARE(QDir(inside).entryList(QDir::Files | QDir::Hidden).size(), usable ? 1 : 0);
    }

    // The recovery file's name is known to all: whatever is planted there is not written
    // through, and what is kept is the user's alone.
    void keepsOutOfOthersReach_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing") << u"nothing"_s << true;
        QTest::newRow("an earlier file readable by all") << u"file"_s << true;
        QTest::newRow("a link to a file") << u"link"_s << false;
        QTest::newRow("a link to nothing") << u"dangling"_s << false;
        QTest::newRow("a folder") << u"folder"_s << false;
    }

    void keepsOutOfOthersReach()
    {
        QFETCH(QString, there);
        QFETCH(bool, kept);
        const QString path = DrawsPath();
        const QString target = QDir(m_oldFolder.path()).filePath(u"target"_s);
        if (there == u"file") {
            QVERIFY(WriteBytes(path, "earlier"));
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (there == u"link") {
            QVERIFY(WriteBytes(target, "theirs"));
            QVERIFY(QFile::link(target, path));
        } else if (there == u"dangling") {
            QVERIFY(QFile::link(target, path));
        } else if (there == u"folder") {
            QVERIFY(QDir(m_folder.path()).mkdir(QFileInfo(path).fileName()));
        }
        const ProgramState state = UnsavedDraws();

        QCOMPARE(KeepUnsavedWork(state, m_folder.path()).contains(&DrawFileKind()), kept);

        QCOMPARE(QFileInfo(path).isSymLink(), there == u"link" || there == u"dangling");
        QCOMPARE(ReadBytes(target), there == u"link" ? QByteArray("theirs") : QByteArray("<unreadable>"));
        if (kept) {
            QCOMPARE(ReadBytes(path), DrawBytes(state));
            struct stat status {};
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &status) == 0);
            QCOMPARE(status.st_mode & 07777, 0600u);
        }
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(path).fileName()});
    }

    void copiesKeepTheirOwn()
    {
        // Two copies, each with a draw of its own, stopped one after the other.
        const ProgramState first = DrawsOfRun(1);
        const ProgramState second = DrawsOfRun(2);

        QCOMPARE(KeepUnsavedWork(first, m_folder.path(), RunPid(u"stopped1"_s)).size(), 1);
        QCOMPARE(KeepUnsavedWork(second, m_folder.path(), RunPid(u"stopped2"_s)).size(), 1);

        QCOMPARE(ReadBytes(KeptPath(DrawFileKind(), u"stopped1"_s)), DrawBytes(first));
        QCOMPARE(ReadBytes(KeptPath(DrawFileKind(), u"stopped2"_s)), DrawBytes(second));
    }

    void offersEveryStoppedRun_data()
    {
        QTest::addColumn<QStringList>("kept");  // "<draws|sheet> <run> <minute kept>"
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("drawsBack");     // how many draws memory holds afterwards
        QTest::addColumn<QStringList>("left");  // "<draws|sheet> <run>"
        const int yes = MsgAnswer::Yes;
        const int no = MsgAnswer::No;
        const QString draws3 = DrawsQuestionAt(u"14:03"_s);
        const QString draws5 = DrawsQuestionAt(u"14:05"_s);

        QTest::newRow("two stopped copies, oldest first")
            << QStringList{u"draws stopped1 5"_s, u"draws stopped2 3"_s} << QList<int>{no, yes}
            << QStringList{draws3, draws5} << 1 << QStringList{};
        QTest::newRow("one taken back, the other waits")
            << QStringList{u"draws stopped1 5"_s, u"draws stopped2 3"_s} << QList<int>{yes} << QStringList{draws3} << 2
            << QStringList{u"draws stopped1"_s};
        QTest::newRow("a running copy's file is left alone")
            << QStringList{u"draws running 3"_s, u"draws stopped1 5"_s} << QList<int>{yes} << QStringList{draws5} << 1
            << QStringList{u"draws running"_s};
        QTest::newRow("a copy that died holding its lock")
            << QStringList{u"draws stale 3"_s} << QList<int>{yes} << QStringList{draws3} << 3 << QStringList{};
        QTest::newRow("an earlier run of this run's id")
            << QStringList{u"draws own 5"_s} << QList<int>{yes} << QStringList{draws5} << 4 << QStringList{};
        QTest::newRow("the names older runs kept")
            << QStringList{u"sheet stopped1 5"_s, u"draws old 3"_s, u"sheet old 4"_s} << QList<int>{yes, no, no}
            << QStringList{draws3, SheetQuestionAt(u"14:04"_s), SheetQuestionAt(u"14:05"_s)} << 5 << QStringList{};
    }

    void offersEveryStoppedRun()
    {
        QFETCH(QStringList, kept);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(int, drawsBack);
        QFETCH(QStringList, left);
        QLockFile running(RecoveryLockPath(m_folder.path(), RunPid(u"running"_s)));
        QVERIFY(running.tryLock(0));
        // Died holding it: the lock names a process that cannot be running.
        const QString staleLock = RecoveryLockPath(m_folder.path(), RunPid(u"stale"_s));
        QVERIFY(WriteBytes(staleLock,
                           QByteArray::number(RunPid(u"stale"_s)) + '\n' + QCoreApplication::applicationName().toUtf8()
                               + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'));
        QStringList everyFile;
        for (const QString& file : kept) {
            const QStringList parts = file.split(u' ');
            const bool draws = parts[0] == u"draws";
            ProgramState state = DrawsOfRun(RunDraws(parts[1]));
            AddUnsavedSheet(state);
            const QString path = KeptPath(draws ? DrawFileKind() : SheetFileKind(), parts[1]);
            QVERIFY(PlaceFile(path, draws ? DrawBytes(state) : SheetBytes(state),
                              KeptTime.addSecs(60 * (parts[2].toInt() - 5))));
            everyFile.append(parts[0] + u' ' + parts[1]);
        }
        ProgramState state = FreshStart();
        ScriptedServices services;
        for (const int answer : answers)
            services.answers.enqueue(answer);

        OfferRecovery(state, services, m_folder.path(), m_oldFolder.path());

        QCOMPARE(Seen(services), messages);
        QVERIFY(services.answers.isEmpty());
        QCOMPARE(state.RecordCount, drawsBack);
        for (const QString& file : everyFile) {
            const QStringList parts = file.split(u' ');
            const QString path = KeptPath(parts[0] == u"draws" ? DrawFileKind() : SheetFileKind(), parts[1]);
            QVERIFY2(QFile::exists(path) == left.contains(file), qPrintable(file));
        }
        QVERIFY(!QFile::exists(staleLock));
    }

    void keepsWhatIsUnsaved_data()
    {
        QTest::addColumn<int>("dbChanged");
        QTest::addColumn<bool>("withDraws");
        QTest::addColumn<int>("invChanged");
        QTest::addColumn<bool>("withDescription");
        QTest::addColumn<bool>("drawsKept");
        QTest::addColumn<bool>("sheetKept");
        QTest::newRow("draws and sheet") << 1 << true << 1 << true << true << true;
        QTest::newRow("draws only") << 1 << true << 0 << true << true << false;
        QTest::newRow("sheet only") << 0 << true << 1 << true << false << true;
        QTest::newRow("changed but no draws") << 1 << false << 0 << false << false << false;
        QTest::newRow("changed sheet without a description") << 0 << true << 1 << false << false << false;
    }

    void keepsWhatIsUnsaved()
    {
        QFETCH(int, dbChanged);
        QFETCH(bool, withDraws);
        QFETCH(int, invChanged);
        QFETCH(bool, withDescription);
        QFETCH(bool, drawsKept);
        QFETCH(bool, sheetKept);
        ProgramState state = withDraws ? UnsavedDraws() : FreshStart();
        AddUnsavedSheet(state);
        if (!withDescription)
            state.InvSheet = NewInvSheet();
        state.DbChanged = dbChanged;
        state.InvChanged = invChanged;
        // What another run kept stays when this one has nothing of its own to keep.
        const QByteArray earlier("earlier run");
        QVERIFY(WriteBytes(DrawsPath(), earlier));
        QVERIFY(WriteBytes(SheetPath(), earlier));

        const QList<const FileKind*> kept = KeepUnsavedWork(state, m_folder.path());

        QCOMPARE(kept.contains(&DrawFileKind()), drawsKept);
        QCOMPARE(kept.contains(&SheetFileKind()), sheetKept);
        QCOMPARE(ReadBytes(DrawsPath()), drawsKept ? DrawBytes(state) : earlier);
        QCOMPARE(ReadBytes(SheetPath()), sheetKept ? SheetBytes(state) : earlier);
    }

    // A database beyond the classic shape is kept in the shaped form, its second pool,
    // prizes and game whole.
    void keepsAShapedDatabase()
    {
        ProgramState state = DrawBuilder(5, 69)
                                 .lottery({5, 69, 1, 1, 26, SecondPool::OwnDrum}, {{5, 1, false}, {0, 1, false}},
                                          QStringLiteral("Powerball"))
                                 .fileName(QStringLiteral("Evening.lto"))
                                 .draw(QDate(2026, 11, 14), {7, 14, 21, 62, 69}, {26});
        state.DbChanged = 1;
        QVERIFY(KeepUnsavedWork(state, m_folder.path()).contains(&DrawFileKind()));
        const QByteArray kept = ReadBytes(DrawsPath());
        QCOMPARE(kept, DrawBytes(state));
        DrawFileContent read;
        QVERIFY(ReadDrawFile(FileTextOf(kept), DrawHeaderForm::Current, read));
        QVERIFY(read.shaped);
        QCOMPARE(read.PrizeTiers, state.PrizeTiers);
        QCOMPARE(read.LotteryName, QStringLiteral("Powerball"));
        QCOMPARE(read.DrawTable(Limits::SecondColumn, 1), Cell::fromWhole(26));
    }

    void offersKeptWork_data()
    {
        QTest::addColumn<QByteArray>("drawsFile");  // empty: none kept
        QTest::addColumn<QByteArray>("sheetFile");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("drawsBack");
        QTest::addColumn<bool>("sheetBack");

        ProgramState unsaved = UnsavedDraws();
        AddUnsavedSheet(unsaved);
        const QByteArray draws = DrawBytes(unsaved);
        const QByteArray sheet = SheetBytes(unsaved);
        // A header the tables could hold, then draws cut off: no part may enter memory.
        const QByteArray cutDraws("2,10,60,\"Cut\",0,7,0\r\n1,#2026-11-14#,7,14");
        const QByteArray binary("\x7f"
                                "ELF\x02\x01\x01\0\0\0",
                                10);
        const QByteArray cutSheet("2\r\n\"Ticket\",2.5\r\n");
        const int yes = MsgAnswer::Yes;
        const int no = MsgAnswer::No;

        QTest::newRow("nothing kept") << QByteArray() << QByteArray() << QList<int>{} << QStringList{} << false
                                      << false;
        QTest::newRow("draws, Yes") << draws << QByteArray() << QList<int>{yes} << QStringList{DrawsQuestion} << true
                                    << false;
        QTest::newRow("draws, No") << draws << QByteArray() << QList<int>{no} << QStringList{DrawsQuestion} << false
                                   << false;
        QTest::newRow("sheet, Yes") << QByteArray() << sheet << QList<int>{yes} << QStringList{SheetQuestion} << false
                                    << true;
        QTest::newRow("sheet, No") << QByteArray() << sheet << QList<int>{no} << QStringList{SheetQuestion} << false
                                   << false;
        QTest::newRow("both, No then Yes")
            << draws << sheet << QList<int>{no, yes} << QStringList{DrawsQuestion, SheetQuestion} << false << true;
        QTest::newRow("both, Yes to both")
            << draws << sheet << QList<int>{yes, yes} << QStringList{DrawsQuestion, SheetQuestion} << true << true;
        QTest::newRow("cut draw file, Yes")
            << cutDraws << QByteArray() << QList<int>{yes} << QStringList{DrawsQuestion, NotRead} << false << false;
        QTest::newRow("binary draw file, Yes")
            << binary << QByteArray() << QList<int>{yes} << QStringList{DrawsQuestion, NotRead} << false << false;
        QTest::newRow("damaged draw file, No")
            << cutDraws << QByteArray() << QList<int>{no} << QStringList{DrawsQuestion} << false << false;
        QTest::newRow("cut sheet, Yes") << QByteArray() << cutSheet << QList<int>{yes}
                                        << QStringList{SheetQuestion, NotRead} << false << false;
        QTest::newRow("damaged draws, then the sheet")
            << binary << sheet << QList<int>{yes, MsgAnswer::Ok, yes}
            << QStringList{DrawsQuestion, NotRead, SheetQuestion} << false << true;
    }

    void offersKeptWork()
    {
        QFETCH(QByteArray, drawsFile);
        QFETCH(QByteArray, sheetFile);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, drawsBack);
        QFETCH(bool, sheetBack);
        const QString drawsPath = DrawsPath();
        const QString sheetPath = SheetPath();
        if (!drawsFile.isEmpty())
            QVERIFY(PlaceFile(drawsPath, drawsFile));
        if (!sheetFile.isEmpty())
            QVERIFY(PlaceFile(sheetPath, sheetFile));
        const ProgramState before = FreshStart();
        ProgramState state = before;
        ScriptedServices services;
        for (const int answer : answers)
            services.answers.enqueue(answer);

        RecoveryAnswer answer = OfferRecovery(state, services, m_folder.path(), m_oldFolder.path());
        const auto taken = [&](const FileKind& kind) {
            return std::any_of(answer.taken.begin(), answer.taken.end(),
                               [&](const ProgramFileKind* row) { return &row->kind == &kind; });
        };

        QCOMPARE(Seen(services), messages);
        QVERIFY(services.answers.isEmpty());
        // Offered once: whatever the answer, the files are gone.
        QVERIFY(!QFile::exists(drawsPath));
        QVERIFY(!QFile::exists(sheetPath));
        QCOMPARE(taken(DrawFileKind()), drawsBack);
        const ProgramState unsaved = UnsavedDraws();
        if (drawsBack) {
            // As kept, unsaved and with no file of its own.
            QCOMPARE(state.DbChanged, 1);
            QCOMPARE(state.DbFileName, QString());
            QCOMPARE(state.RecordCount, 2);
            QCOMPARE(state.DbTitle, QStringLiteral("Evening"));
            QCOMPARE(state.AdaNextDays, 4);
            QCOMPARE(DrawBytes(state), DrawBytes(unsaved));
            // Counted, for the screens that show the counts without counting.
            QCOMPARE(state.NumberCounts[1][7], 1);
            QCOMPARE(state.NumberCounts[1][6], 1);
            QCOMPARE(state.NumberCounts[1][8], 0);
        } else {
            // Declined or damaged: the start's empty database, its shape untouched.
            QCOMPARE(state.DbChanged, 0);
            QCOMPARE(state.RecordCount, 0);
            QCOMPARE(state.NumColumns, before.NumColumns);
            QCOMPARE(state.HighestNumber, before.HighestNumber);
            QCOMPARE(state.DbTitle, QString());
        }
        QCOMPARE(taken(SheetFileKind()), sheetBack);
        QCOMPARE(answer.forScreen.has_value(), sheetBack);
        // The sheet reaches memory only through the screen that shows it.
        QVERIFY(!SheetHoldsDescription(state));
        if (sheetBack) {
            QCOMPARE(&answer.screenKind->kind, &SheetFileKind());
            TakeBackForScreen(answer, state);
            QCOMPARE(state.InvChanged, 1);
            QCOMPARE(state.InvRowCount, 2.0);
            QCOMPARE(CellText(state.InvSheet(0, 2)), QStringLiteral("Prize"));
            QCOMPARE(CellNumber(state.InvSheet(1, 2)), -10.0);
        }
    }

    void answersTheSessionEnd_data()
    {
        QTest::addColumn<bool>("draws");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("askedLeave");
        QTest::addColumn<bool>("filesKept");
        QTest::addColumn<int>("dbChanged");
        QTest::addColumn<int>("invChanged");
        const int yes = MsgAnswer::Yes;
        const int no = MsgAnswer::No;

        QTest::newRow("nothing unsaved") << false << false << true << QList<int>{} << QStringList{} << false << 0
                                         << false << 0 << 0;
        QTest::newRow("draws, go back") << true << false << true << QList<int>{yes} << QStringList{DrawsExitQuestion}
                                        << true << 1 << false << 1 << 0;
        QTest::newRow("draws, let go") << true << false << true << QList<int>{no} << QStringList{DrawsExitQuestion}
                                       << false << 1 << false << 0 << 0;
        QTest::newRow("sheet, go back") << true << true << true << QList<int>{yes} << QStringList{SheetExitQuestion}
                                        << true << 1 << false << 1 << 1;
        QTest::newRow("sheet let go, draws go back")
            << true << true << true << QList<int>{no, yes} << QStringList{SheetExitQuestion, DrawsExitQuestion} << true
            << 1 << false << 1 << 1;
        QTest::newRow("both let go") << true << true << true << QList<int>{no, no}
                                     << QStringList{SheetExitQuestion, DrawsExitQuestion} << false << 1 << false << 0
                                     << 0;
        // Kept, so let go: the session's end then closes the window without a question.
        QTest::newRow("no leave to ask") << true << true << false << QList<int>{} << QStringList{} << false << 1 << true
                                         << 0 << 0;
    }

    void answersTheSessionEnd()
    {
        QFETCH(bool, draws);
        QFETCH(bool, sheet);
        QFETCH(bool, mayAsk);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, cancel);
        QFETCH(int, askedLeave);
        QFETCH(bool, filesKept);
        QFETCH(int, dbChanged);
        QFETCH(int, invChanged);
        ProgramState state = draws ? UnsavedDraws() : FreshStart();
        if (sheet)
            AddUnsavedSheet(state);
        ScriptedServices services;
        for (const int answer : answers)
            services.answers.enqueue(answer);
        int leaveAsked = 0;

        const bool cancelled = AnswerSessionEnd(
            state, services,
            [&] {
                ++leaveAsked;
                return mayAsk;
            },
            m_folder.path());

        QCOMPARE(cancelled, cancel);
        QCOMPARE(Seen(services), messages);
        QCOMPARE(leaveAsked, askedLeave);
        QCOMPARE(QFile::exists(DrawsPath()), filesKept);
        QCOMPARE(QFile::exists(SheetPath()), filesKept);
        QCOMPARE(state.DbChanged, dbChanged);
        QCOMPARE(state.InvChanged, invChanged);
    }
};

QTEST_GUILESS_MAIN(TestRecovery)
#include "test_recovery.moc"
