// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drawfile.h"
#include "core/filekinds.h"
#include "core/programstate.h"
#include "drawbuilder.h"
#include "filebytes.h"
#include "scriptedservices.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// Two made-up kinds of file that differ from each other, and from the program's own, in
// every property of a row: the commands must take each from the row, never from a kind
// they know. A note file is "2:" or "1:" and a title; the title goes into DbTitle.
namespace {

bool EnterTitle(QStringView text, ProgramState& state, QStringView form)
{
    // A value read before the form turns out wrong stays, as a header's does.
    if (text.startsWith(u'v'))
        state.HighestNumber = 1;
    if (!text.startsWith(form))
        return false;
    state.DbTitle = text.mid(form.size()).toString();
    return true;
}
bool EnterNewNote(const FileText& file, ProgramState& state)
{
    return EnterTitle(file.text(), state, u"v2:");
}
bool EnterOldNote(const FileText& file, ProgramState& state)
{
    return EnterTitle(file.text(), state, u"v1:");
}
bool WriteNote(const ProgramState& state, QByteArray& out)
{
    out = "v2:" + state.DbTitle.toLatin1();
    return true;
}
void ClearNote(ProgramState& state)
{
    state.DbTitle = QStringLiteral("cleared");
}
bool HoldsTitle(const ProgramState& state)
{
    return !state.DbTitle.isEmpty();
}
bool NoTitle(const ProgramState& state)
{
    return state.DbTitle.isEmpty();
}

FileKind NoteKind(const QString& letter, bool forgetful)
{
    FileKind kind;
    kind.dialog = {AppModes::OpenSheet,
                   AppModes::SaveSheet,
                   {{letter + QStringLiteral(" notes (*.n)"), QStringLiteral("*.n") + letter}},
                   &ProgramState::OwnerName};
    kind.sizeLimit = 64;
    kind.changed = &ProgramState::RecEditMode;
    kind.forms = forgetful ? QList<FileForm>{EnterNewNote, EnterOldNote} : QList<FileForm>{EnterNewNote};
    kind.nextFormText = letter + QStringLiteral(" older form");
    kind.clearFailed = ClearNote;
    kind.busyUntilShown = forgetful;
    kind.notReadText = letter + QStringLiteral(" not read");
    kind.loadingTitle = letter + QStringLiteral(" loading");
    kind.holdsUnsaved = HoldsTitle;
    kind.unsavedTail = letter + QStringLiteral(" unsaved?");
    kind.unsavedTitle = letter + QStringLiteral(" changed");
    kind.noForgetsChanges = forgetful;
    kind.write = WriteNote;
    kind.nothingToSave = NoTitle;
    kind.nothingToSaveText = letter + QStringLiteral(" nothing");
    kind.nothingToSaveTitle = letter + QStringLiteral(" help");
    kind.nothingToSaveForgetsChanges = forgetful;
    kind.saveFailedText = letter + QStringLiteral(" not saved");
    kind.saveFailedTitle = letter + QStringLiteral(" saving");
    return kind;
}

ProgramState NoteState()
{
    ProgramState state;
    state.DbTitle = QStringLiteral("Before");
    state.OwnerName = QStringLiteral("before.n");
    state.RecEditMode = 1;
    return state;
}

QStringList Said(const ScriptedServices& services)
{
    QStringList said;
    for (const auto& message : services.messages)
        said.append(message.text + QLatin1Char('|') + message.title);
    return said;
}

}  // namespace

class TestFileKinds : public QObject {
    Q_OBJECT

private slots:
    void open_data()
    {
        QTest::addColumn<bool>("forgetful");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("byPath");
        const int opened = int(OpenOutcome::Opened), failed = int(OpenOutcome::Failed);
        QTest::newRow("A, first form") << true << QByteArray("v2:New") << opened << QStringList{} << "New" << false;
        QTest::newRow("A, second form") << true << QByteArray("v1:Old") << opened
                                        << QStringList{"A older form|A loading"} << "Old" << false;
        QTest::newRow("A, neither") << true << QByteArray("v0:") << failed
                                    << QStringList{"A older form|A loading", "A not read|A loading"} << "cleared"
                                    << false;
        QTest::newRow("A, over its size")
            << true << QByteArray(65, 'v') << failed << QStringList{"A not read|A loading"} << "cleared" << false;
        QTest::newRow("B, first form") << false << QByteArray("v2:New") << opened << QStringList{} << "New" << false;
        QTest::newRow("B, no second form")
            << false << QByteArray("v1:Old") << failed << QStringList{"B not read|B loading"} << "cleared" << false;
        // A path given from outside (the command line, a drop) takes the same way, without the dialog.
        QTest::newRow("A, first form, given")
            << true << QByteArray("v2:New") << opened << QStringList{} << "New" << true;
        QTest::newRow("A, neither, given")
            << true << QByteArray("v0:") << failed << QStringList{"A older form|A loading", "A not read|A loading"}
            << "cleared" << true;
        QTest::newRow("B, no second form, given")
            << false << QByteArray("v1:Old") << failed << QStringList{"B not read|B loading"} << "cleared" << true;
    }
    void open()
    {
        QFETCH(bool, forgetful);
        QFETCH(QByteArray, file);
        QFETCH(int, outcome);
        QFETCH(QStringList, said);
        QFETCH(QString, title);
        QFETCH(bool, byPath);
        const QString letter = forgetful ? QStringLiteral("A") : QStringLiteral("B");
        const FileKind kind = NoteKind(letter, forgetful);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chosen.n"));
        QVERIFY(WriteBytes(path, file));
        ProgramState state = NoteState();
        state.RecEditMode = 0;
        ScriptedServices services;
        if (byPath) {
            QCOMPARE(int(OpenFileAt(kind, path, state, services)), outcome);
            QVERIFY(services.fileRequests.isEmpty());
        } else {
            services.paths.enqueue(path);
            QCOMPARE(int(OpenFile(kind, state, services)), outcome);
            QCOMPARE(services.fileRequests.size(), 1);
            QCOMPARE(services.fileRequests[0].mode, FileDialogMode::Open);
            QCOMPARE(services.fileRequests[0].initialName, QStringLiteral("before.n"));
            QCOMPARE(services.fileRequests[0].filter.description, letter + QStringLiteral(" notes (*.n)"));
            QCOMPARE(services.fileRequests[0].filter.pattern, QStringLiteral("*.n") + letter);
        }
        QCOMPARE(Said(services), said);
        QCOMPARE(state.DbTitle, title);
        const bool ok = outcome == int(OpenOutcome::Opened);
        QCOMPARE(state.OwnerName, ok ? QStringLiteral("chosen.n") : QString());
        QCOMPARE(services.busy, ok && forgetful);
        QCOMPARE(services.busyOn, ok && forgetful ? 1 : 0);
        // What a form read before it failed stays; a file over the limit is not read at all.
        QCOMPARE(state.HighestNumber, file.size() <= kind.sizeLimit ? 1 : 0);
        QCOMPARE(state.RecEditMode, 0);
        QCOMPARE(state.AppMode, AppModes::None);
        QVERIFY(state.DialogPath.isEmpty());
    }

    // The question, a cancelled open, and the three ends of a save, for both rows.
    void askAndSave_data()
    {
        QTest::addColumn<bool>("forgetful");
        QTest::newRow("A") << true;
        QTest::newRow("B") << false;
    }
    void askAndSave()
    {
        QFETCH(bool, forgetful);
        const QString letter = forgetful ? QStringLiteral("A") : QStringLiteral("B");
        const FileKind kind = NoteKind(letter, forgetful);
        const int afterNo = forgetful ? 0 : 1;

        ProgramState state = NoteState();
        ScriptedServices services;
        QVERIFY(!AskToKeepUnsaved(kind, state, services));
        QCOMPARE(Said(services), QStringList{"before.n" + letter + " unsaved?|" + letter + " changed"});
        QCOMPARE(services.messages[0].style, MsgStyle::YesNo);
        QCOMPARE(state.RecEditMode, afterNo);

        // A given path asks the same question first; Yes (go back) reads nothing.
        state.RecEditMode = 1;
        services.messages.clear();
        services.answers.enqueue(MsgAnswer::Yes);
        QCOMPARE(OpenFileAt(kind, QStringLiteral("/nonexistent/given.n"), state, services), OpenOutcome::StayForSave);
        QCOMPARE(Said(services), QStringList{"before.n" + letter + " unsaved?|" + letter + " changed"});
        QCOMPARE(state.DbTitle, QStringLiteral("Before"));
        QCOMPARE(state.RecEditMode, 1);

        // Cancelled after No: nothing was lost, so it is as unsaved as before.
        state.RecEditMode = 1;
        services.messages.clear();
        QCOMPARE(OpenFile(kind, state, services), OpenOutcome::Cancelled);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(state.RecEditMode, 1);
        QCOMPARE(state.DbTitle, QStringLiteral("Before"));

        ProgramState empty = NoteState();
        empty.DbTitle.clear();
        services.messages.clear();
        SaveFile(kind, empty, services);
        QCOMPARE(Said(services), QStringList{letter + " nothing|" + letter + " help"});
        QCOMPARE(empty.RecEditMode, afterNo);

        services.messages.clear();
        services.paths.enqueue(QStringLiteral("/nonexistent/folder/saved.n"));
        SaveFile(kind, state, services);
        QCOMPARE(Said(services), QStringList{letter + " not saved|" + letter + " saving"});
        QCOMPARE(services.fileRequests.last().mode, FileDialogMode::Save);
        QCOMPARE(services.fileRequests.last().filter.pattern, QStringLiteral("*.n") + letter);
        QCOMPARE(state.RecEditMode, 1);
        QCOMPARE(state.OwnerName, QStringLiteral("before.n"));

        QTemporaryDir dir;
        services.messages.clear();
        services.paths.enqueue(dir.filePath(QStringLiteral("saved.n")));
        SaveFile(kind, state, services);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("saved.n"))), QByteArray("v2:Before"));
        QCOMPARE(state.OwnerName, QStringLiteral("saved.n"));
        QCOMPARE(state.RecEditMode, 0);
        QCOMPARE(state.AppMode, AppModes::None);
        QVERIFY(state.DialogPath.isEmpty());
    }

    // Saving over what is not a regular file would replace it with one; a link to a
    // regular file is written through and stays a link.
    void saveOverOtherThanFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("saved");
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("link to a pipe") << "to-pipe" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("device") << "device" << false;
        QTest::newRow("link to a file") << "to-file" << true;
        QTest::newRow("regular file") << "file" << true;
    }
    void saveOverOtherThanFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        QVERIFY(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
        QVERIFY(QFile::link(dir.filePath("pipe"), dir.filePath("to-pipe")));
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // A device node of our own: a save that went wrong must never reach a real one.
        if (target == "device"
            && mknod(QFile::encodeName(dir.filePath("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("cannot make a device node here");
        QVERIFY(WriteBytes(dir.filePath("file"), "old"));
        QVERIFY(QFile::link(dir.filePath("file"), dir.filePath("to-file")));
        const QFileInfo before(dir.filePath(target));

        ProgramState state = DrawBuilder(3, 9).draw(QDate(2024, 1, 2), {4, 5, 6});
        state.DbChanged = 1;
        state.DbFileName = QStringLiteral("kept.lto");
        ScriptedServices services;
        services.paths.enqueue(dir.filePath(target));
        SaveFile(DrawFileKind(), state, services);

        const QFileInfo after(dir.filePath(target));
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), before.isFile());
        if (saved) {
            QVERIFY(services.messages.isEmpty());
            QCOMPARE(state.DbChanged, 0);
            QVERIFY(ReadBytes(dir.filePath("file")).startsWith("1,5,9,"));
        } else {
            QCOMPARE(Said(services), QStringList{" Bad Filename. Must be in the form MYFILE.LTO|Saving Error"});
            QCOMPARE(services.messages[0].style, MsgStyle::OkOnly);
            QCOMPARE(state.DbChanged, 1);
            QCOMPARE(state.DbFileName, QStringLiteral("kept.lto"));
            QCOMPARE(ReadBytes(dir.filePath("file")), QByteArray("old"));
        }
    }
};

QTEST_GUILESS_MAIN(TestFileKinds)
#include "test_filekinds.moc"
