// SPDX-License-Identifier: GPL-3.0-or-later
#include "programstate.h"

// Prepares the program-wide state. SizeTables gives tables and line lists their sizes;
// ShapeEmptyDatabase copies from the personal settings, which must be set before it runs.
ProgramState::ProgramState() = default;

void SizeTables(ProgramState& state)
{
    state.NumberCounts = NumberTable{};
    state.DrawTable.resize(Limits::DrawColumns, Limits::DrawRows);
    state.PrintLines = QStringList(4);
    state.SummaryLines = QStringList(3);
}

void ShapeEmptyDatabase(ProgramState& state)
{
    // Record number and date take the two extra columns: 6 picks give 8.
    state.NumColumns = state.DefaultPicks + 2;
    state.HighestNumber = state.DefaultHighNum;
    state.Ada1Days = 0;
    state.Ada2Days = 7;
}
