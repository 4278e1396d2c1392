// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> ReadFileBytes(const QString& path, qint64 limit, bool cutOff)
{
    // Folders, devices and pipes are no files of ours, and reading one could block.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size > limit && !cutOff)
        return std::nullopt;
    QByteArray bytes = file.read(qMin(size, limit));
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

namespace {

// QSaveFile's temporary files are the file's name, a dot and six random letters; the
// fixed names' are made the same, so that one rule finds the leftovers of either.
QByteArray TemporaryName(const QByteArray& path)
{
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i) {
        const int letter = int(QRandomGenerator::global()->bounded(52));
        name += char(letter < 26 ? 'a' + letter : 'A' + letter - 26);
    }
    return name;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool WriteAll(int fd, QByteArrayView bytes)
{
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

bool WriteFixedName(const QString& path, QByteArrayView bytes, bool privateFile)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return false;
    // A new file, made here and never through a link, renamed over the name once whole:
    // the rename replaces whatever is there by then, and follows nothing.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(native);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    privateFile ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool whole = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    whole = ::close(fd) == 0 && whole;
    if (!whole || ::rename(temporary.constData(), native.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

// Removes the temporary files an earlier save of `path` left when it was stopped between
// writing and renaming: regular files of the user's own, named as TemporaryName names them.
void RemoveLeftovers(const QString& path)
{
    const QFileInfo file(path);
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    const QByteArray name = QFile::encodeName(file.fileName());
    const QByteArray prefix = name + '.';
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView found(entry->d_name);
        if (found.size() != prefix.size() + 6 || !found.startsWith(prefix))
            continue;
        const QByteArrayView tail = found.sliced(prefix.size());
        if (!std::all_of(tail.begin(), tail.end(), IsLetter))
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid())
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool WriteChosenName(const QString& path, QByteArrayView bytes)
{
    // A device, a pipe or a folder would be replaced by a regular file: no file of ours
    // lives there. A link to a regular file is written through.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    // Unbuffered, so that a full disk shows in write() itself: QSaveFile would still
    // commit a file whose buffered bytes failed to reach the disk at commit time.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

bool WriteFileWhole(const QString& path, QByteArrayView bytes, FileName name)
{
    const bool written = name == FileName::Chosen ? WriteChosenName(path, bytes)
                                                  : WriteFixedName(path, bytes, name == FileName::FixedPrivate);
    // Beside the file written: QSaveFile writes a linked file's target in the target's folder.
    if (written)
        RemoveLeftovers(name == FileName::Chosen ? QFileInfo(path).canonicalFilePath() : path);
    return written;
}
