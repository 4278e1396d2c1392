// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery.h"

#include "programfilekinds.h"

#include "core/commafields.h"
#include "core/filekinds.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString RecoveryTitle = QStringLiteral("Recovery");

// When the file was kept, in the short date form and the locale's short time.
QString KeptWhen(const QString& path)
{
    const QDateTime kept = QFileInfo(path).lastModified();
    return ShortDateText(kept.date()) + u' ' + QLocale().toString(kept.time(), QLocale::ShortFormat);
}

bool AskToOpen(Services& services, const QString& what, const QString& path)
{
    const QString question = QStringLiteral("An unsaved ") + what + QStringLiteral(" from ") + KeptWhen(path)
        + QStringLiteral(" was kept when the program was stopped. Open it?");
    return services.messageBox(question, RecoveryTitle, MsgStyle::YesNo) == MsgAnswer::Yes;
}

// The kind's own form reads the file into a copy of memory, so that a damaged file
// leaves nothing of itself behind.
std::optional<ProgramState> ReadRecovery(const FileKind& kind, const ProgramState& state, const QString& path,
                                         Services& services)
{
    if (const auto bytes = ReadFileBytes(path, kind.sizeLimit)) {
        ProgramState read = state;
        if (!kind.forms.isEmpty() && kind.forms.first()(FileTextOf(*bytes), read))
            return read;
    }
    services.messageBox(kind.notReadText, kind.loadingTitle, MsgStyle::OkOnly);
    return std::nullopt;
}

// Called while the process ends too (a lost display ends it through exit()): the rows
// are made before the handler that calls this is registered, so they outlive it.
bool Keep(const FileKind& kind, const ProgramState& state, const QString& path)
{
    QByteArray bytes;
    return kind.write(state, bytes) && WriteFileWhole(path, bytes, FileName::FixedPrivate);
}

// A kind's recovery files are <stem><process id><suffix>.
struct KeptName {
    QString stem;
    QString suffix;
};

KeptName KeptNameOf(const FileKind& kind)
{
    QString name = kind.recoveryName;
    if (name.startsWith(u'.'))
        name.remove(0, 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return {name.left(dot) + u'-', name.mid(dot)};
}

// The process id in a file name of <stem><digits><suffix>; nothing for another name.
std::optional<qint64> PidIn(const QString& fileName, const QString& stem, const QString& suffix)
{
    if (!fileName.startsWith(stem) || !fileName.endsWith(suffix) || fileName.size() <= stem.size() + suffix.size())
        return std::nullopt;
    const QStringView digits = QStringView(fileName).sliced(stem.size(), fileName.size() - stem.size() - suffix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 pid = digits.toLongLong(&ok);
    return ok ? std::optional<qint64>(pid) : std::nullopt;
}

struct KeptFile {
    const ProgramFileKind* row = nullptr;
    QString path;
    QDateTime kept;
};

// The recovery files no running copy holds, oldest first. The locks of the runs they
// came from are taken into `locks`, so that no copy starting meanwhile offers them too;
// the locks of stopped runs that kept nothing are cleared on the way.
QList<KeptFile> StoppedRunsFiles(const QString& folder, const QString& oldFolder,
                                 std::vector<std::unique_ptr<QLockFile>>& locks)
{
    QList<KeptFile> files;
    const QList<ProgramFileKind>& kinds = ProgramFileKinds();
    if (!folder.isEmpty()) {
        const qint64 own = QCoreApplication::applicationPid();
        QMap<qint64, bool> stopped;  // by process id: no running copy holds its lock
        const auto isStopped = [&](qint64 pid) {
            auto found = stopped.find(pid);
            if (found == stopped.end()) {
                // This run's own id names only what an earlier run of that id left.
                bool free = pid == own;
                if (!free) {
                    auto lock = std::make_unique<QLockFile>(RecoveryLockPath(folder, pid));
                    lock->setStaleLockTime(0);
                    free = lock->tryLock(0);
                    if (free)
                        locks.push_back(std::move(lock));
                }
                found = stopped.insert(pid, free);
            }
            return *found;
        };
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo& entry : entries) {
            const QString name = entry.fileName();
            if (const auto pid = PidIn(name, QStringLiteral("running-"), QStringLiteral(".lock"))) {
                isStopped(*pid);
                continue;
            }
            for (const ProgramFileKind& row : kinds) {
                if (row.kind.recoveryName.isEmpty())
                    continue;
                const KeptName kept = KeptNameOf(row.kind);
                const auto pid = PidIn(name, kept.stem, kept.suffix);
                if (pid && isStopped(*pid))
                    files.append({&row, entry.filePath(), entry.lastModified()});
            }
        }
    }
    if (!oldFolder.isEmpty()) {
        for (const ProgramFileKind& row : kinds) {
            if (row.kind.recoveryName.isEmpty())
                continue;
            const QFileInfo old(QDir(oldFolder).filePath(row.kind.recoveryName));
            if (old.exists())
                files.append({&row, old.filePath(), old.lastModified()});
        }
    }
    // Kept at one moment: in the order of the kinds.
    const auto order = [&](const KeptFile& file) { return file.row - kinds.data(); };
    std::stable_sort(files.begin(), files.end(), [&](const KeptFile& a, const KeptFile& b) {
        return a.kept != b.kept ? a.kept < b.kept : order(a) < order(b);
    });
    return files;
}

}  // namespace

QString RecoveryFolder()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (stateHome.isEmpty() || QDir::isRelativePath(stateHome))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    QString folder = stateHome + QStringLiteral("/brevanto");
    QDir().mkpath(stateHome);
    const QByteArray native = QFile::encodeName(folder);
    ::mkdir(native.constData(), 0700);
    // Others must not plant files here, nor read the sheet's amounts.
    struct stat status {};
    const bool usable = ::lstat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0
        && ((status.st_mode & 07777) == 0700 || ::chmod(native.constData(), 0700) == 0);
    if (usable)
        return folder;
    static bool said = false;
    if (!said) {
        said = true;
        std::fprintf(stderr,
                     "brevanto: %s is not a folder of your own that only you can write to; unsaved work "
                     "cannot be kept there if the program is stopped from outside\n",
                     native.constData());
    }
    return {};
}

QString RecoveryPath(const FileKind& kind, const QString& folder, qint64 pid)
{
    const KeptName name = KeptNameOf(kind);
    return QDir(folder).filePath(name.stem + QString::number(pid) + name.suffix);
}

QString RecoveryLockPath(const QString& folder, qint64 pid)
{
    return QDir(folder).filePath(QStringLiteral("running-%1.lock").arg(pid));
}

std::unique_ptr<QLockFile> LockRecovery(const QString& folder)
{
    if (folder.isEmpty())
        return nullptr;
    auto lock = std::make_unique<QLockFile>(RecoveryLockPath(folder, QCoreApplication::applicationPid()));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    // Left by an earlier run that had this process id: no one else can hold it.
    qint64 holder = 0;
    QString host;
    QString app;
    if (lock->getLockInfo(&holder, &host, &app) && holder == QCoreApplication::applicationPid()
        && lock->removeStaleLockFile() && lock->tryLock(0))
        return lock;
    return nullptr;
}

QList<const FileKind*> KeepUnsavedWork(const ProgramState& state, const QString& folder, qint64 pid)
{
    QList<const FileKind*> kept;
    if (folder.isEmpty())
        return kept;
    for (const ProgramFileKind& row : ProgramFileKinds()) {
        const FileKind& kind = row.kind;
        if (!kind.recoveryName.isEmpty() && HoldsUnsavedWork(kind, state)
            && Keep(kind, state, RecoveryPath(kind, folder, pid)))
            kept.append(&kind);
    }
    return kept;
}

RecoveryAnswer OfferRecovery(ProgramState& state, Services& services, const QString& folder, const QString& oldFolder)
{
    RecoveryAnswer answer;
    std::vector<std::unique_ptr<QLockFile>> locks;
    const QList<KeptFile> files = StoppedRunsFiles(folder, oldFolder, locks);
    QList<const FileKind*> takenKinds;
    for (const KeptFile& file : files) {
        const ProgramFileKind& row = *file.row;
        const FileKind& kind = row.kind;
        if (takenKinds.contains(&kind))
            continue;
        if (AskToOpen(services, kind.recoveryWhat, file.path)) {
            if (auto read = ReadRecovery(kind, state, file.path, services)) {
                answer.taken.append(&row);
                takenKinds.append(&kind);
                if (row.screenOpens) {
                    answer.forScreen = std::move(read);
                    answer.screenKind = &row;
                } else {
                    kind.takeBack(state, std::move(*read));
                    (state.*kind.dialog.proposedName).clear();
                    state.*kind.changed = 1;
                    if (row.afterTakeBack)
                        row.afterTakeBack(state);
                }
            }
        }
        QFile::remove(file.path);
    }
    return answer;
}

void TakeBackForScreen(RecoveryAnswer& answer, ProgramState& state)
{
    if (!answer.screenKind || !answer.forScreen)
        return;
    const FileKind& kind = answer.screenKind->kind;
    kind.takeBack(state, std::move(*answer.forScreen));
    answer.forScreen.reset();
    state.*kind.changed = 1;
    if (answer.screenKind->afterTakeBack)
        answer.screenKind->afterTakeBack(state);
}

bool AnswerSessionEnd(ProgramState& state, Services& services, const std::function<bool()>& mayAsk,
                      const QString& folder)
{
    const QList<ProgramFileKind>& kinds = ProgramFileKinds();
    if (std::none_of(kinds.begin(), kinds.end(),
                     [&](const ProgramFileKind& row) { return HoldsUnsavedWork(row.kind, state); }))
        return false;
    if (!mayAsk()) {
        // Kept, so let go of: the session then closes the window, and no question may hold
        // the program up. What could not be kept is still asked about, rather than lost.
        for (const FileKind* kind : KeepUnsavedWork(state, folder))
            state.*kind->changed = 0;
        return false;
    }
    // The kind whose screen shows over the others is asked about first, as its own exit would.
    for (auto row = kinds.rbegin(); row != kinds.rend(); ++row) {
        if (AskToKeepUnsaved(row->kind, state, services))
            return true;
    }
    // Let go of, so that the end of the display does not keep them after all.
    for (const ProgramFileKind& row : kinds)
        state.*row.kind.changed = 0;
    return false;
}
