// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, read as a draw history the way the import window first reads it (every
// separator, date column and order, and run of number columns scored), then imported
// into a started program. The reading either says why nothing can be taken or
// gives draws the database can hold; an import keeps the tables in the ranges the
// screens index with, and the draws come back unchanged from their own CSV export.

#include "fuzzharness.h"

#include "core/cell.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "history/history.h"
#include "scriptedservices.h"

#include <algorithm>

namespace {

using Draws = QList<QPair<QDate, QList<int>>>;

// Each draw's numbers, then its second pool's after a -1.
Draws HeldDraws(const ProgramState& state)
{
    Draws draws;
    for (int row = 1; row <= state.RecordCount; ++row) {
        QList<int> numbers;
        for (int column = 2; column < state.NumColumns; ++column)
            numbers.append(int(CellNumber(state.DrawTable(column, row))));
        if (state.SecondCount > 0)
            numbers.append(-1);
        for (int i = 0; i < state.SecondCount; ++i)
            numbers.append(SecondNumberOf(state, row, i));
        const auto date = CellDate(state.DrawTable(1, row));
        Fuzz::Require(date.has_value(), "every imported draw has a date");
        draws.append({*date, numbers});
    }
    // Two draws of one date may change places in the date sort.
    std::sort(draws.begin(), draws.end());
    return draws;
}

// What the detection proposes is a layout the window can show: a date over one field or
// a few, columns left out in order, after the numbers and apart from the date.
void RequireSound(const HistoryLayout& layout)
{
    Fuzz::Require(layout.dateFields >= 1 && layout.dateFields <= 5, "a date spans one to five fields");
    Fuzz::Require(layout.dateFields == 1 || layout.separator == HistorySeparator::Blanks,
                  "only blanks spread a date over fields");
    Fuzz::Require(layout.dateColumn >= 0 || layout.dateOrderSure, "no date, nothing to ask");
    const int numbersEnd = layout.firstNumberColumn + (layout.numbersInOneField ? 1 : layout.picks);
    int previous = -1;
    for (const HistoryLeftOut& column : layout.leftOut) {
        Fuzz::Require(column.column > previous && column.column >= numbersEnd, "columns left out follow the numbers");
        Fuzz::Require(column.column < layout.dateColumn || column.column >= layout.dateColumn + layout.dateFields,
                      "the date is not left out");
        Fuzz::Require(!column.name.isEmpty() && column.lowest >= 0 && column.lowest <= column.highest,
                      "a column left out is named with its range");
        previous = column.column;
    }
    const HistorySecond& second = layout.second;
    Fuzz::Require(second.count() <= kMaxSupplementaryCount && (second.inField == 0 || second.columns.isEmpty()),
                  "a second pool of three numbers at most, from the field or from columns");
    Fuzz::Require(second.inField == 0 || layout.numbersInOneField, "only a whole-draw field gives its last numbers");
    for (const int column : second.columns)
        Fuzz::Require(std::any_of(layout.leftOut.begin(), layout.leftOut.end(),
                                  [column](const HistoryLeftOut& out) { return out.column == column; }),
                      "a second pool is kept from the columns of other pools");
    Fuzz::Require(second.count() == 0 || (second.lowest <= second.highest && second.highest <= kMaxHighest),
                  "a second pool's range is one the program holds");
}

void RequireHoldable(const HistoryReading& reading, const HistoryLayout& layout)
{
    for (const HistoryDraw& draw : reading.draws) {
        Fuzz::Require(draw.date.isValid(), "a draw found has a valid date");
        Fuzz::Require(draw.numbers.size() == layout.picks, "a draw found has the pick count");
        for (const int n : draw.numbers)
            Fuzz::Require(n >= 1 && n <= layout.highest, "a number found is in 1..H");
        Fuzz::Require(draw.second.size() == layout.second.count(), "a draw found has its second pool");
    }
}

void RequireShape(const ProgramState& state)
{
    Fuzz::Require(state.DrawTable.columns() >= DrawTableColumns(state) && state.DrawTable.rows() == Limits::DrawRows,
                  "the draw table has the shape's columns");
    QByteArray saved;
    Fuzz::Require(WriteDrawFile(state, saved), "an imported database can be saved");
    Fuzz::Require(state.RecordCount >= 1 && state.RecordCount <= Limits::MaxAddRecords, "RecordCount in 1..2000");
    Fuzz::Require(state.NumColumns >= 3 && state.NumColumns <= Limits::DrawColumns, "NumColumns in 3..12");
    Fuzz::Require(state.HighestNumber >= 1 && state.HighestNumber <= kMaxHighest, "HighestNumber in 1..90");
    Fuzz::Require(IsShapedDatabase(state) || state.HighestNumber <= Limits::MaxNumber,
                  "a classic database stays within 1..60");
    for (int row = 1; row <= state.RecordCount; ++row) {
        for (int i = 0; i < state.SecondCount; ++i)
            Fuzz::Require(SecondNumberOf(state, row, i) >= 0, "every draw holds its second pool");
    }
    Fuzz::Require(state.Ada1Days >= 0 && state.Ada1Days <= 6 && state.Ada2Days >= 0 && state.Ada2Days <= 7
                      && state.AdaNextDays >= 0 && state.AdaNextDays <= 7,
                  "the date advance stays in its ranges");
    Fuzz::Require(state.DbTitle.size() <= Limits::TitleLength, "a title fits the title box");
    Fuzz::Require(state.DbChanged == 1, "an import is unsaved");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const HistoryText text = DecodeHistory(bytes);
    if (!text.problem.isEmpty())
        return 0;
    const HistoryLayout layout = DetectHistoryLayout(text, QStringLiteral("History.csv"));
    Fuzz::Require(DetectHistoryLayout(text, QStringLiteral("History.csv")) == layout, "detection is deterministic");
    RequireSound(layout);
    const HistoryReading reading = ReadHistory(text, layout);
    if (!reading.problem.isEmpty() || reading.draws.isEmpty())
        return 0;
    RequireHoldable(reading, layout);

    ScriptedServices services;
    ProgramState state = Fuzz::StartedState();
    const HistoryOutcome outcome = ImportHistory(reading, layout, QStringLiteral("History.csv"), state, services);
    Fuzz::Require(outcome.done, "draws that can be held are imported");
    RequireShape(state);
    Fuzz::Require(services.messages.isEmpty(), "an import says nothing but its summary");

    const QByteArray csv = WriteHistoryCsv(state);
    const HistoryText again = DecodeHistory(csv);
    HistoryLayout back = DetectHistoryLayout(again, QStringLiteral("History.csv"));
    // The export names no highest number; the user keeps the lottery's, and its second
    // drum's range.
    back.highest = state.HighestNumber;
    if (back.second.pool == SecondPool::SameDrum)
        back.second.highest = state.HighestNumber;
    else if (back.second.count() > 0) {
        back.second.lowest = state.SecondLowest;
        back.second.highest = state.SecondHighest;
    }
    const HistoryReading reread = ReadHistory(again, back);
    ProgramState second = Fuzz::StartedState();
    Fuzz::Require(ImportHistory(reread, back, QStringLiteral("History.csv"), second, services).done,
                  "an export imports again");
    Fuzz::Require(HeldDraws(second) == HeldDraws(state), "export then import gives back the same draws");
    return 0;
}
