// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawedit.h"

#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"
#include "platform/services.h"

namespace {

const QString EntryErrorTitle = QStringLiteral("Entry Error");
const QString MaxRecordsText = QStringLiteral("Max amount of records = 2000");

void Say(Services& services, const QString& text, const QString& title)
{
    services.messageBox(text, title, MsgStyle::OkOnly);
}

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Box by box, the first failing test speaks; true when every box holds an allowed number.
bool NumbersAllowed(const QStringList& numbers, int highest, const QString& missingText, Services& services)
{
    for (const QString& text : numbers) {
        if (IsBlank(text)) {
            Say(services, missingText, EntryErrorTitle);
            return false;
        }
        const double value = LeadingNumber(text);
        if (value > highest) {
            Say(services,
                QStringLiteral(" Correct: number ") + text + QStringLiteral(" is higher than allowed in Draw."),
                EntryErrorTitle);
            return false;
        }
        if (value < 1) {
            Say(services, QStringLiteral(" Correct: number 0 not allowed in Draw."), EntryErrorTitle);
            return false;
        }
    }
    return true;
}

// Writes the date and the numbers of a draw into `row`, which is emptied first when
// `fresh`; the record number is left to the caller.
void StoreDraw(ProgramState& state, int row, QDate date, const QStringList& numbers, bool fresh)
{
    CellTable& table = state.DrawTable;
    if (fresh) {
        for (int c = 0; c < table.columns(); ++c)
            table(c, row) = Cell();
    }
    // Kept as the date it is: every reader of the column takes the same date and text
    // from it as from its Short Date text, without reading that text back.
    table(1, row) = Cell::fromDate(date);
    const int last = qMin(state.NumColumns - 1, table.columns() - 1);
    for (int c = 2; c <= last; ++c) {
        const int box = c - 2;
        if (box < numbers.size())
            table(c, row) = Cell::fromReal(LeadingNumber(numbers[box]));
    }
}

// Whether `row` holds that date and those numbers already, as its file saves them: a
// correction storing them would change nothing.
bool HoldsDraw(const ProgramState& state, int row, QDate date, const QStringList& numbers)
{
    const CellTable& table = state.DrawTable;
    if (CellDate(table(1, row)) != date)
        return false;
    const int last = qMin(state.NumColumns - 1, table.columns() - 1);
    for (int c = 2; c <= last; ++c) {
        const int box = c - 2;
        if (box >= numbers.size())
            continue;
        const Cell& cell = table(c, row);
        const bool number = cell.kind() == Cell::Kind::Whole || cell.kind() == Cell::Kind::Real;
        if (!number || CellNumber(cell) != LeadingNumber(numbers[box]))
            return false;
    }
    return true;
}

// "####", "###": a number's digits without leading zeros; a text stays as it is.
QString HashCellText(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Whole:
        return FormatHash(cell.whole());
    case Cell::Kind::Real:
        return FormatHash(RoundHalfEven(cell.real()));
    default:
        return CellText(cell);
    }
}

}  // namespace

std::optional<QDate> ReadEntryDate(const QString& text)
{
    const std::optional<QDate> date = ParseShortDate(text);
    if (!date)
        return std::nullopt;
    return date;
}

void ShowNotAProperDate(Services& services)
{
    Say(services, QStringLiteral("Not a proper date, try again. "), QStringLiteral("Entry error"));
}

bool PassesEntryChecks(const EntryRow& row, Services& services)
{
    if (row.numbers.isEmpty() || LeadingNumber(row.numbers.first()) == 0) {
        SayHelp(services, QStringLiteral(" No record to add to database."));
        return false;
    }
    for (qsizetype a = 0; a < row.numbers.size(); ++a) {
        const double first = LeadingNumber(row.numbers[a]);
        if (first == 0)
            continue;
        for (qsizetype b = a + 1; b < row.numbers.size(); ++b) {
            if (LeadingNumber(row.numbers[b]) == first) {
                SayHelp(services, QStringLiteral(" Correct: duplicate numbers."));
                return false;
            }
        }
    }
    return true;
}

DrawCheck CheckNewDraw(const ProgramState& state, const EntryRow& row, Services& services)
{
    if (state.RecordCount >= Limits::MaxAddRecords) {
        SayHelp(services, MaxRecordsText);
        return DrawCheck::Refused;
    }
    if (row.numbers.isEmpty() || LeadingNumber(row.numbers.first()) == 0)
        return DrawCheck::Nothing;
    if (!NumbersAllowed(row.numbers, state.HighestNumber, QStringLiteral(" Correct: missing number."), services))
        return DrawCheck::Refused;
    // A draw with a date that is no date could never be sorted or saved.
    if (!ReadEntryDate(row.date)) {
        ShowNotAProperDate(services);
        return DrawCheck::BadDate;
    }
    return DrawCheck::Store;
}

void AppendDraw(ProgramState& state, const EntryRow& row)
{
    const std::optional<QDate> date = ReadEntryDate(row.date);
    if (!date || state.RecordCount + 1 >= state.DrawTable.rows())
        return;
    state.RecordCount += 1;
    const int r = state.RecordCount;
    StoreDraw(state, r, *date, row.numbers, true);
    state.DrawTable(0, r) = Cell::fromWhole(r);
}

EditStep StoreEditedDraw(ProgramState& state, const EntryRow& row, Services& services)
{
    if (!NumbersAllowed(row.numbers, state.HighestNumber, QStringLiteral(" Missing number"), services))
        return EditStep::Mend;
    const std::optional<QDate> typed = ReadEntryDate(row.date);
    if (!typed) {
        ShowNotAProperDate(services);
        return EditStep::BadDate;
    }

    CellTable& table = state.DrawTable;
    const int count = state.RecordCount;
    const bool inserting = state.RecEditMode == 2;
    const std::optional<QDate> last = count >= 1 && count < table.rows() ? CellDate(table(1, count)) : std::nullopt;
    const int target = inserting ? count + 1 : state.RecNoInput;
    if (!last || (!inserting && (target < 1 || target > count))) {
        SayHelp(services, QStringLiteral("Unknown error"));
        return EditStep::Finish;
    }
    if (*last < *typed) {
        SayHelp(services, QStringLiteral(" Date cannot be greater than last record. ") + ShortDateText(*last));
        return EditStep::Finish;
    }
    if (inserting && (count >= Limits::MaxRecords || target >= table.rows())) {
        SayHelp(services, MaxRecordsText);
        return EditStep::Finish;
    }

    BusyPointer busy(services);
    if (inserting) {
        state.RecordCount = target;
        StoreDraw(state, target, *typed, row.numbers, true);
        // The sort renumbers; until then the new draw is the last one.
        table(0, target) = Cell::fromWhole(target);
    } else {
        // The same draw stored again leaves the draws as saved as they were.
        if (HoldsDraw(state, target, *typed, row.numbers))
            return EditStep::Finish;
        StoreDraw(state, target, *typed, row.numbers, false);
    }
    state.DbChanged = 1;
    return EditStep::Finish;
}

void FinishEdit(ProgramState& state, Services& services)
{
    state.RecEditMode = 0;
    state.RecNoInput = 0;
    SortDrawsByDate(state, services);
}

void DeleteDraw(ProgramState& state, Services& services)
{
    const int row = state.RecNoInput;
    if (row >= 1 && row <= state.RecordCount && row < state.DrawTable.rows()) {
        BusyPointer busy(services);
        // A half-done sort would leave the draws out of order with the deleted one still there.
        if (SortDrawsByDate(state, services, row, SortStop::Untouched))
            state.DbChanged = 1;
    }
    state.RecEditMode = 0;
    state.RecNoInput = 0;
}

void EraseDatabase(ProgramState& state)
{
    state.NumberCounts = NumberTable{};
    state.DrawTable.resize(Limits::DrawColumns, Limits::DrawRows);
    state.PrintLines = QStringList(4);
    state.RecordCount = 0;
    state.DbTitle.clear();
    state.DbFileName.clear();
}

QString RecordNumberText(const Cell& cell)
{
    return RightJustify(HashCellText(cell), 4);
}

QString DrawDateText(const Cell& cell)
{
    if (const std::optional<QDate> date = CellDate(cell))
        return ShortDateText(*date);
    return CellText(cell);
}

QString DrawNumberText(const Cell& cell)
{
    return RightJustify(HashCellText(cell), 3);
}

void AcceptRecordNumber(ProgramState& state, const QString& typed)
{
    if (state.RecEditMode != 2) {
        state.RecNoInput = qMax(0, WholeValue(typed));
        if (state.RecNoInput == 0)
            state.RecEditMode = 0;
    } else if (LeadingNumber(typed) > 0) {
        state.RecNoInput = 1;
    } else {
        state.RecEditMode = 0;
    }
}

RecordTask ChosenRecordTask(ProgramState& state, Services& services)
{
    auto drop = [&state] {
        state.RecEditMode = 0;
        state.RecNoInput = 0;
        return RecordTask::None;
    };
    if (state.RecNoInput == 0)
        return RecordTask::None;
    if (state.RecNoInput > state.RecordCount) {
        SayHelp(services, QStringLiteral(" Record Number does not exist."));
        return drop();
    }
    switch (state.RecEditMode) {
    case 1:
        return RecordTask::Correct;
    case 2:
        if (state.RecordCount >= Limits::MaxRecords) {
            SayHelp(services, MaxRecordsText);
            return drop();
        }
        return RecordTask::Insert;
    case 3:
        return RecordTask::Delete;
    default:
        return drop();
    }
}
