// SPDX-License-Identifier: GPL-3.0-or-later
#include "programfilekinds.h"

#include "core/drawfile.h"
#include "editor/distribution.h"
#include "invest/invfile.h"

namespace {

// The counts and the ranking the Database screen works out on showing the draws: Graphs,
// Pick-a-Winner and the printout read them, also while another screen shows.
void CountTakenBackDraws(ProgramState& state)
{
    CountNumbers(state);
    RankAndSummarize(state);
}

}  // namespace

const QList<ProgramFileKind>& ProgramFileKinds()
{
    static const QList<ProgramFileKind> kinds{
        {.kind = DrawFileKind(), .screen = ScreenId::Database, .afterTakeBack = CountTakenBackDraws},
        {.kind = SheetFileKind(), .screen = ScreenId::InvestmentTracker, .screenOpens = true},
    };
    return kinds;
}

const ProgramFileKind* FileKindOfPath(const QString& path, int* route)
{
    for (const ProgramFileKind& row : ProgramFileKinds()) {
        if (!row.kind.opensFromOutside)
            continue;
        if (IsFileOfKind(row.kind, path)) {
            if (route)
                *route = -1;
            return &row;
        }
        // Only a route the desktop knows the program for takes a file from outside.
        const int found = RouteByEnding(row.kind.openRoutes, path);
        if (found >= 0 && !row.kind.openRoutes[found].mimeTypes.isEmpty()) {
            if (route)
                *route = found;
            return &row;
        }
    }
    return nullptr;
}
