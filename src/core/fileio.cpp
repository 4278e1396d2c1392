// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

// Every save writes "<name>.saving-" and six random letters beside the file, then renames
// it over the file. A name so marked is the program's own, so that what a stopped save
// left can be found without touching the user's "<name>.backup" and the like.
const QByteArray SavingMark = QByteArrayLiteral(".saving-");
constexpr int RandomLetters = 6;

QByteArray TemporaryName(const QByteArray& path)
{
    QByteArray name = path + SavingMark;
    for (int i = 0; i < RandomLetters; ++i) {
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

// A new file, made beside `native` and never through a link, renamed over it once whole:
// the rename replaces whatever is there by then, and follows nothing. `mode` is the new
// file's, or -1 for the default a new file gets (0666 less the umask).
bool WriteAndRename(const QByteArray& native, QByteArrayView bytes, int mode)
{
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(native);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    mode >= 0 ? mode : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool whole = (mode < 0 || ::fchmod(fd, mode_t(mode)) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    whole = ::close(fd) == 0 && whole;
    if (!whole || ::rename(temporary.constData(), native.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

bool WriteFixedName(const QString& path, QByteArrayView bytes, bool privateFile)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return false;
    return WriteAndRename(native, bytes, privateFile ? 0600 : -1);
}

// The file a chosen name stands for: a link to a regular file is written through, and the
// file keeps its permissions.
bool WriteChosenName(const QString& path, QByteArrayView bytes, QString& written)
{
    // A device, a pipe or a folder would be replaced by a regular file: no file of ours
    // lives there.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    written = target.exists() ? target.canonicalFilePath() : target.absoluteFilePath();
    const QByteArray native = QFile::encodeName(written);
    struct stat status {};
    const int mode = ::stat(native.constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
    return WriteAndRename(native, bytes, mode);
}

// Removes the temporary files an earlier save of `path` left when it was stopped between
// writing and renaming: regular files of the user's own, named as TemporaryName names them.
void RemoveLeftovers(const QString& path)
{
    const QFileInfo file(path);
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    const QByteArray prefix = QFile::encodeName(file.fileName()) + SavingMark;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView found(entry->d_name);
        if (found.size() != prefix.size() + RandomLetters || !found.startsWith(prefix))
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

}  // namespace

bool WriteFileWhole(const QString& path, QByteArrayView bytes, FileName name)
{
    QString written = path;
    const bool done = name == FileName::Chosen ? WriteChosenName(path, bytes, written)
                                               : WriteFixedName(path, bytes, name == FileName::FixedPrivate);
    if (done)
        RemoveLeftovers(written);
    return done;
}
