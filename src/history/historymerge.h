// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historyreading.h"
#include "historytext.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Services;
struct ProgramState;

// A history into the database in memory (a new database or added draws), the
// database out as CSV, and the file read for the import window.

// What an import or an update did, as told to the user.
struct HistoryOutcome {
    bool done = false;  // memory changed
    int added = 0;
    int identical = 0;  // already in the database, skipped
    int repeated = 0;   // a draw the file holds again (same date, same numbers), dropped
    int corrected = 0;  // the database's draws given the file's numbers
    int conflicts = 0;  // draws the file corrects, kept as the database has them
    int dropped = 0;    // the database's oldest draws, dropped to make room
    int leftOut = 0;    // older draws past the 2,000 the database holds
    int skippedLines = 0;
    // The message; when !done, why nothing changed. Empty when the user stopped at a
    // question: nothing more is said.
    QString summary;
};

// Whether the question over unsaved draws is still to be asked before an import: an
// open asks it before the window, a paste does not.
enum class UnsavedQuestion { Ask, Answered };

// Replaces the database in memory by the reading: the newest 2,000 draws, sorted by
// date (two draws of one date in the order drawn, whichever way the file runs) and
// numbered, a draw the file repeats kept once, the shape and title of the layout (for a
// shaped history the shape, name and tiers of its game, HistoryLottery), the date
// advance proposed from the last two draws, DbChanged = 1 and DbFileName the history's
// name with .lto. Asks AskToKeepUnsavedDraws (unless answered) once the reading is found
// good. Nothing changes when the reading holds no draw or a problem, or the user goes
// back to save.
HistoryOutcome ImportHistory(const HistoryReading& reading, const HistoryLayout& layout, const QString& historyName,
                             ProgramState& state, Services& services, UnsavedQuestion unsaved = UnsavedQuestion::Ask);

// Adds the draws of `text` the database in memory lacks, read by `layout` with the
// database's highest number (a guess from a few lines is often too low). The numbers a
// draw must be the database's; a number above its highest refuses the whole history.
//
// A date may hold several draws. A draw whose date and numbers (as a set) match one in
// memory is identical and skipped; a draw repeated in the file is dropped. Each draw in
// memory left unmatched on a date the file has is corrected by the file's unmatched draw
// of that date sharing the most numbers with it (else the first drawn): corrections,
// shown with both numbers and taken after one question (Yes takes them, No keeps the
// database's, Cancel changes nothing). The file's draws left over are more draws of
// their date and added after those in memory. When the draws would pass the 2,000 the
// database holds, a question (No: nothing changes) drops its oldest. Sorted and numbered
// as after an import; DbChanged = 1 once anything changed. A database with a second pool
// takes it from the file too, and refuses a file without it, with another second pool or
// of another game of the catalogue; a classic database takes the main numbers alone.
HistoryOutcome AddHistory(const HistoryText& text, const HistoryLayout& layout, ProgramState& state,
                          Services& services);

// Draws 1..RecordCount as CSV: "Draw,Date,N1,...,NP" (and ",B1,...,BS" with a second
// pool), then a line per draw oldest first, ISO dates, CR LF, UTF-8.
QByteArray WriteHistoryCsv(const ProgramState& state);

// The proposed name of a history's database: "Lotto 2024.csv" gives "Lotto 2024.lto".
QString HistoryDatabaseName(const QString& historyName);

// The path an export writes: `path` with ".csv" when the name has no ending.
QString ExportPath(const QString& path);

// The export: the CSV written whole to ExportPath(path) (a name given ".csv" that is
// taken already is replaced only after a question), then "Exported N draws to NAME."
// titled ExportTitle (a failure says so and leaves any old file as it was). DbChanged
// stays as it was. True when written.
bool ExportHistoryFile(const QString& path, const ProgramState& state, Services& services);

// The import window's title for every message.
inline const QString ImportTitle = QStringLiteral("Import Draws");
inline const QString ExportTitle = QStringLiteral("Export Draws");

// Reads the file at `path` for the import window: nothing, after its message, when the
// file cannot be read, is over the size limit or holds no lines of text.
std::optional<HistoryText> ReadHistoryFile(const QString& path, Services& services);
