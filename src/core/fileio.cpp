// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool WriteFileWhole(const QString& path, QByteArrayView bytes)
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
