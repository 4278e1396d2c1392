// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Services;
struct ProgramState;

// The two record-number boxes as the window opens: ExtractLow = 1 and ExtractHigh =
// RecordCount, each shown right-justified in four characters.
struct RecordBoxes {
    QString LowRecNo;
    QString HighRecNo;
};
RecordBoxes OpenExtract(ProgramState& state);

// A box's text read as a number and written again without leading zeros (0 and an
// empty box give the empty text), right-justified in four characters; a longer
// number keeps its first four digits.
QString RecordBoxText(const QString& typed);

// The start box when it is left after an edit: the text it shows then. Outside
// 1..RecordCount: " Must be between 1 and  N" (title "Help") and the box shows 1.
// ExtractLow takes the number shown.
QString LeaveLowRecNo(ProgramState& state, Services& services, const QString& typed);

// The end box when it is left after an edit, checked against the number in the start
// box `lowBox`. Below it or above RecordCount: " Must be between  L and  N" with L =
// ExtractLow (title "Help") and the box shows RecordCount. ExtractHigh takes the
// number shown.
QString LeaveHighRecNo(ProgramState& state, Services& services, const QString& typed, const QString& lowBox);

// The interval the next automatic date adds after a last draw `gapDays` after the one
// before it: 7 minus a gap of 1..6 days, otherwise 0.
int IntervalAfterGap(int gapDays);

// "&Extract Records": the draws ExtractLow..ExtractHigh become draws 1..n of the
// database in memory, AdaNextDays follows the gap between the last two of them, the
// database is titled "Extracted" and named "Extract.lto", and it counts as unsaved.
// The counts of the draws replaced are dropped; the Database screen counts anew. A
// database of a shape beyond the classic one keeps its shape, prizes and game name, and
// each draw its second-pool numbers.
// The hourglass stays on for the Database screen to turn off. When the last dates
// cannot be read the message " Unknown error, cannot complete." is shown and the
// database keeps what it got.
// A range that holds no draw (a start set after the end) is refused with " No records
// between  L and  H. Nothing was extracted." (title "Help") before anything is
// touched: false, and the database, its title and DbChanged stay as they were.
bool ExtractDraws(ProgramState& state, Services& services);

// The text of the window's Quick Help box, paragraphs apart by an empty line.
QString ExtractHelpText();
