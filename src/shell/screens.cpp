// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

#include "lotomenu.h"

#include "checker/lcheckwin.h"
#include "editor/ldbase.h"
#include "graphs/lgraph.h"
#include "invest/invtrack.h"
#include "picker/lottery.h"
#include "stats/lstats.h"

namespace {

// Lists the screens as data, so that the code that moves between them needs no knowledge of their
// classes. Each row pairs a builder with the signals that mean exit or open another screen, and
// SignalOf turns a member signal into a connector that takes a plain QWidget. Build gives classes
// sharing one constructor shape the common function type that the row's build field takes.
template <class Screen>
QWidget* Build(ProgramState& state, Services& services)
{
    return new Screen(state, services);
}

}  // namespace

// The initializers must follow the order of ScreenRow's fields, and a field left out takes its
// default: Check Numbers is rebuilt each time, clears the pending box and exits to the menu. The
// menu needs its own lambda because LotoMenu is constructed from the state alone.
QList<ScreenRow> ProgramScreens()
{
    return {
        {.id = ScreenId::Menu,
         .helpTopic = QStringLiteral("menu"),
         .build = [](ProgramState& state, Services&) -> QWidget* { return new LotoMenu(state); },
         .persistent = true,
         .freshBoxes = false},
        {.id = ScreenId::Database,
         .helpTopic = QStringLiteral("database"),
         .build = Build<LDbase>,
         .exit = SignalOf(&LDbase::ExitRequested),
         .opens = {{SignalOf(&LDbase::ShowGraphRequested), ScreenId::Graphs}}},
        {.id = ScreenId::PickAWinner,
         .helpTopic = QStringLiteral("pick"),
         .build = Build<Lottery>,
         .exit = SignalOf(&Lottery::ExitRequested)},
        {.id = ScreenId::CheckNumbers,
         .helpTopic = QStringLiteral("check"),
         .build = Build<LCheckWin>,
         .exit = SignalOf(&LCheckWin::ExitRequested)},
        // The graphs have no boxes; the Database screen they may hide keeps what it had.
        {.id = ScreenId::Graphs,
         .helpTopic = QStringLiteral("graphs"),
         .build = Build<LGraph>,
         .freshBoxes = false,
         .exit = SignalOf(&LGraph::ExitRequested),
         .opens = {{SignalOf(&LGraph::ShowStatsRequested), ScreenId::Statistics}}},
        {.id = ScreenId::InvestmentTracker,
         .helpTopic = QStringLiteral("invest"),
         .build = Build<LInvTrack>,
         .exit = SignalOf(&LInvTrack::ExitRequested)},
        // Opened from the Graphs screen, which comes back as it was.
        {.id = ScreenId::Statistics,
         .helpTopic = QStringLiteral("statistics"),
         .build = Build<LStats>,
         .exit = SignalOf(&LStats::ExitRequested),
         .exitTo = ScreenId::Graphs},
    };
}
