// SPDX-License-Identifier: GPL-3.0-or-later
#include "programfilekinds.h"

#include "core/drawfile.h"
#include "invest/invfile.h"

const QList<ProgramFileKind>& ProgramFileKinds()
{
    static const QList<ProgramFileKind> kinds{
        {.kind = DrawFileKind(), .screen = ScreenId::Database},
        {.kind = SheetFileKind(), .screen = ScreenId::InvestmentTracker, .screenOpens = true},
    };
    return kinds;
}

const ProgramFileKind* FileKindOfPath(const QString& path)
{
    for (const ProgramFileKind& row : ProgramFileKinds()) {
        if (row.kind.opensFromOutside && IsFileOfKind(row.kind, path))
            return &row;
    }
    return nullptr;
}
