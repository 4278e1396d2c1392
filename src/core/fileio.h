// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Whole files in and out: every file of the program is read in one piece and written
// in one piece.

// The bytes of a regular file, nothing when it cannot be opened or read. A file over
// `limit` bytes gives nothing, or only its first `limit` bytes when `cutOff` is set.
std::optional<QByteArray> ReadFileBytes(const QString& path, qint64 limit, bool cutOff = false);

// Whose name WriteFileWhole writes to, and so what it may find there.
enum class FileName {
    // Named by the user: a link to a regular file is written through.
    Chosen,
    // A name of the program's own, which someone else may have planted a link at: a link
    // is refused, never followed, and the file is replaced by a new one.
    Fixed,
    // As Fixed, and the new file is readable by the user alone.
    FixedPrivate,
};

// Replaces the file at `path` with `bytes` only once they are all written: a failure
// leaves the old file as it was. A `path` that names anything but a regular file (or a
// link to one, when `name` allows it) is refused untouched; a file written again keeps
// its permissions. A whole save also removes what earlier saves of the file left when
// stopped half-way: its temporary files, its name followed by ".saving-" and six letters,
// that are regular files of the user's own.
bool WriteFileWhole(const QString& path, QByteArrayView bytes, FileName name = FileName::Chosen);
