// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The tools a script runs on draw databases, without a display:
//   count DATABASE.lto                       each number and how often it was drawn,
//                                            then a second pool's as "B,NUMBER,COUNT"
//   stats DATABASE.lto [--last N]            the Statistics screen's tables
//   import HISTORY -o DATABASE.lto           a history into a new database
//   update DATABASE.lto HISTORY [--make-room] [--take-corrections]
//                                            a history's new draws into a database
//   export DATABASE.lto -o HISTORY.csv       a database as a CSV history
// What they produce goes to `out` as CSV; the program's messages to `err`. A tool that
// fails changes no file.

namespace ToolStatus {
constexpr int Done = 0;
constexpr int Failed = 1;   // the files named could not be read, taken or written
constexpr int Misused = 2;  // an unknown option, a missing or extra argument
}  // namespace ToolStatus

// Whether `word`, the first argument after the program's name, names a tool.
bool IsToolName(const QString& word);

// Runs the tool named by arguments[0] over the rest of `arguments`; a ToolStatus.
int RunTool(const QStringList& arguments, QTextStream& out, QTextStream& err);
