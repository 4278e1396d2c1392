// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

#include "lotomenu.h"

#include "checker/lcheckwin.h"
#include "editor/ldbase.h"
#include "graphs/lgraph.h"
#include "invest/invtrack.h"
#include "picker/lottery.h"
#include "stats/lstats.h"

QList<ScreenRow> ProgramScreens()
{
    return {
        ScreenOf<LotoMenu>{.id = ScreenId::Menu,
                           .helpTopic = QStringLiteral("menu"),
                           .build = [](ProgramState& state, Services&) { return new LotoMenu(state); },
                           .persistent = true,
                           .freshBoxes = false},
        ScreenOf<LDbase>{.id = ScreenId::Database,
                         .helpTopic = QStringLiteral("database"),
                         .exit = &LDbase::ExitRequested,
                         .opens = {{&LDbase::ShowGraphRequested, ScreenId::Graphs}}},
        ScreenOf<Lottery>{.id = ScreenId::PickAWinner,
                          .helpTopic = QStringLiteral("pick"),
                          .exit = &Lottery::ExitRequested},
        ScreenOf<LCheckWin>{.id = ScreenId::CheckNumbers,
                            .helpTopic = QStringLiteral("check"),
                            .exit = &LCheckWin::ExitRequested},
        // The graphs have no boxes; the Database screen they may hide keeps what it had.
        ScreenOf<LGraph>{.id = ScreenId::Graphs,
                         .helpTopic = QStringLiteral("graphs"),
                         .freshBoxes = false,
                         .exit = &LGraph::ExitRequested,
                         .opens = {{&LGraph::ShowStatsRequested, ScreenId::Statistics}}},
        ScreenOf<LInvTrack>{.id = ScreenId::InvestmentTracker,
                            .helpTopic = QStringLiteral("invest"),
                            .exit = &LInvTrack::ExitRequested},
        // Opened from the Graphs screen, which comes back as it was.
        ScreenOf<LStats>{.id = ScreenId::Statistics,
                         .helpTopic = QStringLiteral("statistics"),
                         .exit = &LStats::ExitRequested,
                         .exitTo = ScreenId::Graphs},
    };
}
