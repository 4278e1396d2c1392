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

// The second pool's boxes, as the main ones are checked; a pool may start at 0.
bool SecondAllowed(const ProgramState& state, const QStringList& numbers, const QString& missingText,
                   Services& services)
{
    const int count = qMin(state.SecondCount, int(numbers.size()));
    for (int i = 0; i < count; ++i) {
        const QString& text = numbers[i];
        if (IsBlank(text)) {
            Say(services, missingText, EntryErrorTitle);
            return false;
        }
        const double value = LeadingNumber(text);
        if (value < state.SecondLowest || value > state.SecondHighest) {
            Say(services,
                QStringLiteral(" Correct: ") + SecondPoolLabel(state) + QStringLiteral(" number ") + text
                    + QStringLiteral(" not allowed in Draw. Must be from %1 to %2")
                          .arg(state.SecondLowest)
                          .arg(state.SecondHighest),
                EntryErrorTitle);
            return false;
        }
    }
    return true;
}

// Writes the date and the numbers of a draw into `row`, which is emptied first when
// `fresh`; the record number is left to the caller.
void StoreDraw(ProgramState& state, int row, QDate date, const EntryRow& entry, bool fresh)
{
    const QStringList& numbers = entry.numbers;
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
    for (int i = 0; i < state.SecondCount && i < entry.second.size(); ++i) {
        const int c = Limits::SecondColumn + i;
        if (c < table.columns())
            table(c, row) = Cell::fromReal(LeadingNumber(entry.second[i]));
    }
}

// Whether `row` holds that date and those numbers already, as its file saves them: a
// correction storing them would change nothing.
bool HoldsDraw(const ProgramState& state, int row, QDate date, const EntryRow& entry)
{
    const CellTable& table = state.DrawTable;
    if (CellDate(table(1, row)) != date)
        return false;
    auto holds = [&](int c, const QString& typed) {
        const Cell& cell = table(c, row);
        const bool number = cell.kind() == Cell::Kind::Whole || cell.kind() == Cell::Kind::Real;
        return number && CellNumber(cell) == LeadingNumber(typed);
    };
    const int last = qMin(state.NumColumns - 1, table.columns() - 1);
    for (int c = 2; c <= last; ++c) {
        const int box = c - 2;
        if (box < entry.numbers.size() && !holds(c, entry.numbers[box]))
            return false;
    }
    for (int i = 0; i < state.SecondCount && i < entry.second.size(); ++i) {
        const int c = Limits::SecondColumn + i;
        if (c < table.columns() && !holds(c, entry.second[i]))
            return false;
    }
    return true;
}

// Whether two of `numbers` other than 0 are the same number, or one of them is also one
// of `others`.
bool HasDuplicate(const QStringList& numbers, const QStringList& others)
{
    for (qsizetype a = 0; a < numbers.size(); ++a) {
        const double value = LeadingNumber(numbers[a]);
        if (value == 0)
            continue;
        for (qsizetype b = a + 1; b < numbers.size(); ++b) {
            if (LeadingNumber(numbers[b]) == value)
                return true;
        }
        for (const QString& other : others) {
            if (LeadingNumber(other) == value)
                return true;
        }
    }
    return false;
}

// "####", "###": a number's digits without leading zeros; a text stays as it is.
QString HashCellText(const Cell& cell)
{
    // StoreDraw writes numbers as Real cells, so 7.0 has to come out as "7", just like a Whole 7.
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
    if (HasDuplicate(row.numbers, {})) {
        SayHelp(services, QStringLiteral(" Correct: duplicate numbers."));
        return false;
    }
    return true;
}

bool PassesEntryChecks(const ProgramState& state, const EntryRow& row, Services& services)
{
    if (!PassesEntryChecks(row, services))
        return false;
    if (state.SecondCount <= 0)
        return true;
    // A second drum may well give a number the main drum gave; the main drum cannot give it twice.
    const QStringList second = row.second.mid(0, state.SecondCount);
    const bool sameDrum = state.SecondPoolKind == SecondPool::SameDrum;
    if (HasDuplicate(second, sameDrum ? row.numbers : QStringList())) {
        SayHelp(services, QStringLiteral(" Correct: duplicate numbers."));
        return false;
    }
    return true;
}

QString SecondPoolLabel(const ProgramState& state)
{
    return state.SecondPoolKind == SecondPool::SameDrum ? QStringLiteral("Bonus") : QStringLiteral("2nd");
}

QString SecondColumnHeading(const ProgramState& state, int i)
{
    if (state.SecondCount <= 1)
        return SecondPoolLabel(state);
    // Three bonus balls of a game of ten narrow the columns: "B1" fits where "Bonus 1" would not.
    if (state.SecondPoolKind == SecondPool::SameDrum)
        return QStringLiteral("B%1").arg(i + 1);
    return SecondPoolLabel(state) + QStringLiteral(" %1").arg(i + 1);
}

DrawCheck CheckNewDraw(const ProgramState& state, const EntryRow& row, Services& services)
{
    if (state.RecordCount >= Limits::MaxAddRecords) {
        SayHelp(services, MaxRecordsText);
        return DrawCheck::Refused;
    }
    if (row.numbers.isEmpty() || LeadingNumber(row.numbers.first()) == 0)
        return DrawCheck::Nothing;
    const QString missing = QStringLiteral(" Correct: missing number.");
    if (!NumbersAllowed(row.numbers, state.HighestNumber, missing, services)
        || !SecondAllowed(state, row.second, missing, services))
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
    StoreDraw(state, r, *date, row, true);
    state.DrawTable(0, r) = Cell::fromWhole(r);
}

EditStep StoreEditedDraw(ProgramState& state, const EntryRow& row, Services& services)
{
    const QString missing = QStringLiteral(" Missing number");
    if (!NumbersAllowed(row.numbers, state.HighestNumber, missing, services)
        || !SecondAllowed(state, row.second, missing, services))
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
        StoreDraw(state, target, *typed, row, true);
        // The sort renumbers; until then the new draw is the last one.
        table(0, target) = Cell::fromWhole(target);
    } else {
        // The same draw stored again leaves the draws as saved as they were.
        if (HoldsDraw(state, target, *typed, row))
            return EditStep::Finish;
        StoreDraw(state, target, *typed, row, false);
    }
    state.DbChanged = 1;
    return EditStep::Finish;
}

// Also runs after a dropped entry. The sort is what moves a stored draw to the place its date
// calls for, so StoreEditedDraw's result is not in order until this has run.
void FinishEdit(ProgramState& state, Services& services)
{
    state.RecEditMode = 0;
    state.RecNoInput = 0;
    SortDrawsByDate(state, services);
}

void DeleteDraw(ProgramState& state, Services& services)
{
    const int row = state.RecNoInput;
    // Row 0 and rows past the last record delete nothing, yet the task is still ended below.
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
    state.DrawTable.resize(DrawTableColumns(state), Limits::DrawRows);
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
    // A cell that reads as a date is written anew in the current locale's order, even if it was
    // stored as text in another form.
    if (const std::optional<QDate> date = CellDate(cell))
        return ShortDateText(*date);
    return CellText(cell);
}

QString DrawNumberText(const Cell& cell)
{
    return RightJustify(HashCellText(cell), 3);
}

QString SecondNumberText(const Cell& cell)
{
    const bool number = cell.kind() == Cell::Kind::Whole || cell.kind() == Cell::Kind::Real;
    return RightJustify(number ? QString::number(RoundHalfEven(CellNumber(cell))) : CellText(cell), 3);
}

// Prepares the two fields that ChosenRecordTask reads, so it must run before it.
void AcceptRecordNumber(ProgramState& state, const QString& typed)
{
    if (state.RecEditMode != 2) {
        // Negative input becomes 0, which cancels the task; "2.5" gives record 2, since halves go
        // to the even neighbour.
        state.RecNoInput = qMax(0, WholeValue(typed));
        if (state.RecNoInput == 0)
            state.RecEditMode = 0;
    } else if (LeadingNumber(typed) > 0) {
        // Only a non-zero marker that lets ChosenRecordTask go on; StoreEditedDraw works out the
        // insertion row itself.
        state.RecNoInput = 1;
    } else {
        // RecNoInput may keep an earlier value here; ChosenRecordTask then clears it by way of its
        // default case.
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
    // An insertion carries the marker 1, so in an empty database it is refused here as well.
    if (state.RecNoInput > state.RecordCount) {
        SayHelp(services, QStringLiteral(" Record Number does not exist."));
        return drop();
    }
    switch (state.RecEditMode) {
    case 1:
        return RecordTask::Correct;
    case 2:
        // Tested before the user types the draw; StoreEditedDraw tests the limit again when
        // storing.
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
