// SPDX-License-Identifier: GPL-3.0-or-later
#include "programstate.h"

#include "commafields.h"

#include <algorithm>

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
    if (state.DefaultLotteryName.isEmpty()) {
        state.NumColumns = state.DefaultPicks + 2;
        state.HighestNumber = state.DefaultHighNum;
    } else {
        SetDrawShape(state, state.DefaultLotteryShape);
        state.PrizeTiers = state.DefaultLotteryTiers;
        state.LotteryName = state.DefaultLotteryName;
    }
    state.Ada1Days = 0;
    state.Ada2Days = 7;
}

LotteryShape DrawShape(const ProgramState& state)
{
    return {state.NumColumns - 2, state.HighestNumber, state.SecondCount,
            state.SecondLowest,   state.SecondHighest, state.SecondPoolKind};
}

void SetDrawShape(ProgramState& state, const LotteryShape& shape)
{
    state.NumColumns = shape.mainCount + 2;
    state.HighestNumber = shape.mainHighest;
    state.SecondCount = shape.secondCount;
    state.SecondLowest = shape.secondLowest;
    state.SecondHighest = shape.secondHighest;
    state.SecondPoolKind = shape.secondPool;
    const int columns = DrawTableColumns(state);
    CellTable& table = state.DrawTable;
    if (table.columns() == columns || table.rows() == 0)
        return;
    CellTable resized(columns, table.rows());
    const int kept = std::min(columns, table.columns());
    for (int row = 0; row < table.rows(); ++row)
        for (int column = 0; column < kept; ++column)
            resized(column, row) = std::move(table(column, row));
    table.swap(resized);
}

bool IsShapedDatabase(const ProgramState& state)
{
    return state.SecondCount > 0 || state.HighestNumber > Limits::MaxNumber;
}

int DrawTableColumns(const ProgramState& state)
{
    return IsShapedDatabase(state) ? Limits::ShapedColumns : Limits::DrawColumns;
}

int CountedHighest(const ProgramState& state)
{
    return std::clamp(state.HighestNumber, Limits::MaxNumber, Limits::TableNumber);
}

int SecondNumberOf(const ProgramState& state, int row, int i)
{
    const CellTable& table = state.DrawTable;
    const int column = Limits::SecondColumn + i;
    if (i < 0 || i >= state.SecondCount || column >= table.columns() || row < 0 || row >= table.rows())
        return -1;
    const Cell& cell = table(column, row);
    if (cell.isEmpty())
        return -1;
    const int low = std::max(0, state.SecondLowest);
    const int high = std::min(state.SecondHighest, Limits::TableNumber);
    // CountedValue counts 1..high; a pool that starts at 0 reads its 0 as itself.
    const bool zero = (cell.kind() == Cell::Kind::Whole && cell.whole() == 0)
        || (cell.kind() == Cell::Kind::Real && cell.real() == 0.0);
    if (zero)
        return low == 0 ? 0 : -1;
    const int n = CountedValue(cell, high);
    return n >= std::max(1, low) ? n : -1;
}
