// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class Cell;
class Services;
struct ProgramState;

// The entry row of the Database screen as typed: the date box and the visible number
// boxes, in order; then the second pool's boxes, when the database has one.
struct EntryRow {
    QString date;
    QStringList numbers;
    QStringList second{};
};

// The short word the screen and the printout call the second pool by: "Bonus" when it
// is drawn from the main drum, "2nd" for a drum of its own.
QString SecondPoolLabel(const ProgramState& state);

// The record grid's heading of second-pool number `i` (0-based): the pool's word, with
// the number's place when a draw has more than one ("2nd 1", "2nd 2"; "B1".."B3").
QString SecondColumnHeading(const ProgramState& state, int i);

// The date typed into the entry row, or nothing for a text that is no date.
std::optional<QDate> ReadEntryDate(const QString& text);

// "Not a proper date, try again. " (title "Entry error").
void ShowNotAProperDate(Services& services);

// Add Record's first checks, the same when adding, correcting and inserting: the first
// number box must hold a number other than 0, and no two boxes the same number other
// than 0 (5 and 05 are the same). Shows the refusal; true when both pass.
bool PassesEntryChecks(const EntryRow& row, Services& services);
// The same, and then the second pool: no two of its boxes the same number, and a bonus
// from the main drum none of that draw's main numbers (" Correct: duplicate numbers.").
bool PassesEntryChecks(const ProgramState& state, const EntryRow& row, Services& services);

// What the checks of a typed draw found.
enum class DrawCheck {
    Store,    // the draw may be stored
    Nothing,  // the first number box is empty or 0: nothing to store, nothing said
    Refused,  // a refusal was shown; nothing changed
    BadDate,  // the date box holds no date; the refusal was shown
};

// The checks before a new draw is appended: the record limit of 2,000, an empty row,
// then box by box an empty box, a number above HighestNumber, a number below 1 (the
// first failing test speaks, title "Entry Error"), then the second pool's boxes (an
// empty box as a main one; a number outside SecondLowest..SecondHighest: " Correct: 2nd
// number 27 not allowed in Draw. Must be from 1 to 26"), and last the date.
DrawCheck CheckNewDraw(const ProgramState& state, const EntryRow& row, Services& services);

// Appends the draw as record RecordCount + 1: its record number, the date typed as a
// date and the numbers as real numbers in the order typed, the second pool's from column
// SecondColumn; the other cells of the row are emptied.
void AppendDraw(ProgramState& state, const EntryRow& row);

// Where a correction or an insertion stands after Add Record.
enum class EditStep {
    Mend,     // a number box was refused: the task stays under way, nothing changed
    BadDate,  // the date box holds no date: the task stays under way, nothing changed
    Finish,   // stored, or dropped with its message; FinishEdit comes next
};

// A correction of record RecNoInput (RecEditMode 1) or an insertion (RecEditMode 2):
// the numbers box by box (" Missing number" for an empty box), then the date, which may
// not be later than the last record's, then the store. An insertion into a full table
// is refused with "Max amount of records = 2000". A store marks the draws unsaved, unless
// it is a correction that leaves the record as it was (the same date, and numbers of the
// same value in the same places): then nothing is written and nothing marked.
EditStep StoreEditedDraw(ProgramState& state, const EntryRow& row, Services& services);

// The end of every correction and insertion: the task is over, and the draws are sorted
// by date and renumbered.
void FinishEdit(ProgramState& state, Services& services);

// Removes record RecNoInput: the date sort takes it out by its row, so a draw of any
// date stays; the draws are renumbered and marked unsaved. When the sort cannot finish, the table is
// left as it was. The task is over afterwards.
void DeleteDraw(ProgramState& state, Services& services);

// Delete All: no counts, an empty draw table (of the columns the shape needs) and printout
// lines, no draws, no title, no file name. The shape, the date advance and DbChanged stay.
void EraseDatabase(ProgramState& state);

// The record grid's texts of one cell: the record number right-justified in 4, the
// date in the Short Date form, a drawn number right-justified in 3. A cell holding a
// text shows that text.
QString RecordNumberText(const Cell& cell);
QString DrawDateText(const Cell& cell);
QString DrawNumberText(const Cell& cell);
// A second-pool number in the record grid, right-justified in 3: 0 is a number there (a
// Superzahl), and a cell not drawn shows nothing.
QString SecondNumberText(const Cell& cell);

// The record-number dialog's OK: RecNoInput from the typed number (1 for an insertion,
// whatever number above 0 was typed); no number gives RecEditMode 0.
void AcceptRecordNumber(ProgramState& state, const QString& typed);

// What Correct Record goes on with after the dialog. A record number above RecordCount
// is refused with " Record Number does not exist.", an insertion into a full table with
// "Max amount of records = 2000"; both end the task.
enum class RecordTask { None, Correct, Insert, Delete };
RecordTask ChosenRecordTask(ProgramState& state, Services& services);
