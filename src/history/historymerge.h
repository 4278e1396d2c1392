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
    bool done = false;
    int added = 0;
    int identical = 0;
    int conflicts = 0;
    int leftOut = 0;  // older draws past the 2,000 the database holds
    QString summary;  // the message; when !done, why nothing changed
};

// Replaces the database in memory by the reading: the newest 2,000 draws, sorted by
// date and numbered, the shape and title of the layout, the date advance proposed from
// the last two draws, DbChanged = 1 and DbFileName the history's name with .lto.
// Nothing changes when the reading holds no draw or a problem.
HistoryOutcome ImportHistory(const HistoryReading& reading, const HistoryLayout& layout, const QString& historyName,
                             ProgramState& state, Services& services);

// Adds the reading's draws whose date is not in memory; identical draws are skipped and
// counted, a draw on a date held with other numbers is a conflict and not added. The
// shape must match the database in memory. Sorted and numbered as after an import.
HistoryOutcome AddHistory(const HistoryReading& reading, const HistoryLayout& layout, ProgramState& state,
                          Services& services);

// Draws 1..RecordCount as CSV: "Draw,Date,N1,...,NP", then a line per draw oldest
// first, ISO dates, CR LF, UTF-8.
QByteArray WriteHistoryCsv(const ProgramState& state);

// The proposed name of a history's database: "Lotto 2024.csv" gives "Lotto 2024.lto".
QString HistoryDatabaseName(const QString& historyName);

// The export: the CSV written whole to `path`, then "Exported N draws to NAME." (a
// failure says so and leaves any old file as it was). DbChanged stays as it was.
bool ExportHistoryFile(const QString& path, const ProgramState& state, Services& services);

// The import window's title for every message.
inline const QString ImportTitle = QStringLiteral("Import Draws");

// Reads the file at `path` for the import window: nothing, after its message, when the
// file cannot be read, is over the size limit or holds no lines of text.
std::optional<HistoryText> ReadHistoryFile(const QString& path, Services& services);
