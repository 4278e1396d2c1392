// SPDX-License-Identifier: GPL-3.0-or-later
// Lists, for scripts/fuzz.sh, the fuzz target of every kind of file the program opens and
// the files it starts from: one line a kind, the target first, then the seed patterns.

#include "shell/programfilekinds.h"

#include <cstdio>

int main()
{
    for (const ProgramFileKind& row : ProgramFileKinds()) {
        const FileKind& kind = row.kind;
        if (kind.fuzzTarget.isEmpty())
            continue;
        std::printf("%s", qPrintable(kind.fuzzTarget));
        for (const QString& seeds : kind.fuzzSeeds)
            std::printf(" %s", qPrintable(seeds));
        std::printf("\n");
    }
    return 0;
}
