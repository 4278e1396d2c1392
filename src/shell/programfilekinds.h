// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screenid.h"

#include "core/filekinds.h"

#include <QList>
#include <QString>

struct ProgramState;

// One kind of file the program opens and saves, and the screen that shows it.
struct ProgramFileKind {
    const FileKind& kind;
    ScreenId screen;
    // The screen starts afresh on every opening and opens the kind's files itself
    // (a FileScreen): it is shown first and handed the file. Otherwise the file is read
    // into memory first and the screen shows what is there.
    bool screenOpens = false;
    // What the screens expect worked out from a file of the kind taken back after an
    // outside stop, which the kind's own screen works out only when it is shown.
    void (*afterTakeBack)(ProgramState& state) = nullptr;
};

// Every kind of file of the program, in the order the command line, drops and the
// recovery after an outside stop take them. The one list the shell works from: a new
// kind's row here brings its command line, drops, recovery, desktop type and fuzzing.
const QList<ProgramFileKind>& ProgramFileKinds();

// The kind a file of this name is, among those that open from outside; null for none.
// A file one of the kind's open routes takes (with mimeTypes, so from outside too) sets
// `route` to that route's index; the kind's own file sets it to -1.
const ProgramFileKind* FileKindOfPath(const QString& path, int* route = nullptr);
