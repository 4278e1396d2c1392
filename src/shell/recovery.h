// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell.h"

#include <QString>

#include <functional>
#include <optional>

class Services;
struct ProgramState;

// Work kept when the program is stopped from outside (a signal, a lost display, the end
// of the session): the unsaved draws and the unsaved investment sheet, each in a file of
// its own kind in the program's folder, offered at the next start.

// The recovery files in `folder`: a draw file and an investment sheet.
QString DrawRecoveryPath(const QString& folder);
QString SheetRecoveryPath(const QString& folder);

// What is held unsaved: draws while DbChanged is 1 and draws are held, the sheet while
// InvChanged is 1 and a row has a description.
bool HoldsUnsavedDraws(const ProgramState& state);
bool HoldsUnsavedSheet(const ProgramState& state);

// Which recovery files a keeping wrote.
struct KeptWork {
    bool draws = false;
    bool sheet = false;
};

// Writes what is held unsaved to its recovery file, each written whole (a failure
// leaves any earlier file as it was); what is saved leaves its file alone. Asks nothing.
KeptWork KeepUnsavedWork(const ProgramState& state, const QString& folder);

// The sheet a recovery file gave back, for the Investment Tracker to show.
struct RecoveredSheet {
    CellTable InvSheet;
    double InvRowCount = 0;
};

// What the offers at start-up brought back.
struct RecoveryAnswer {
    bool draws = false;                   // the draws are in memory, unsaved
    std::optional<RecoveredSheet> sheet;  // the sheet, to be shown unsaved
};

// At start-up, before anything is opened: each recovery file in `folder` is offered,
// the draws first, with a Yes/No question titled "Recovery" that names when it was
// kept. Yes reads it: the draws enter memory with DbChanged 1 and no file name, the sheet
// is returned; a file that cannot be read gives the loading message and leaves memory as
// it was. Every file offered is deleted afterwards, whatever the answer.
RecoveryAnswer OfferRecovery(ProgramState& state, Services& services, const QString& folder);

// The session is ending. Nothing unsaved: nothing is done and `mayAsk` is not called.
// Otherwise, when `mayAsk()` allows it, the exit's questions are asked, the sheet's first
// as the Investment Tracker's own exit does; true when the user chose to go back (the
// session's end is to be cancelled). No to both lets the work go (DbChanged and
// InvChanged 0), so nothing is kept when the session then ends the program. Without
// leave to ask, the unsaved work is kept in the recovery files.
bool AnswerSessionEnd(ProgramState& state, Services& services, const std::function<bool()>& mayAsk,
                      const QString& folder);
