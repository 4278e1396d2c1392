// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/programstate.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Services;

struct FileKind;
struct ProgramFileKind;

// Work kept when the program is stopped from outside (a signal, a lost display, the end
// of the session): what each kind of file holds unsaved, in a recovery file of that kind
// in the program's folder (the kind's recoveryName), offered at the next start.

// The recovery file of `kind` in `folder`.
QString RecoveryPath(const FileKind& kind, const QString& folder);

// Writes what each kind holds unsaved to its recovery file, each written whole (a
// failure leaves any earlier file as it was); what is saved leaves its file alone. Asks
// nothing. Gives the kinds whose file was written.
QList<const FileKind*> KeepUnsavedWork(const ProgramState& state, const QString& folder);

// What the offers at start-up brought back.
struct RecoveryAnswer {
    // The kinds taken back, in the order offered.
    QList<const ProgramFileKind*> taken;
    // What a kind whose screen opens its files read, to be taken back once that screen
    // is shown (the last such kind taken back); the others are in memory already.
    std::optional<ProgramState> forScreen;
    const ProgramFileKind* screenKind = nullptr;
};

// At start-up, before anything is opened: each recovery file in `folder` is offered in
// the order of the kinds, with a Yes/No question titled "Recovery" that names when it
// was kept. Yes reads it: a kind its screen does not open enters memory at once, with its
// flag 1 and no file name; a file that cannot be read gives the loading message and
// leaves memory as it was. Every file offered is deleted afterwards, whatever the answer.
RecoveryAnswer OfferRecovery(ProgramState& state, Services& services, const QString& folder);

// What the screen of answer.screenKind is to show: moves answer.forScreen into memory,
// unsaved. Call once that screen is shown, before it shows what it was given.
void TakeBackForScreen(RecoveryAnswer& answer, ProgramState& state);

// The session is ending. Nothing unsaved: nothing is done and `mayAsk` is not called.
// Otherwise, when `mayAsk()` allows it, the exit's questions are asked, the sheet's first
// as the Investment Tracker's own exit does; true when the user chose to go back (the
// session's end is to be cancelled). No to both lets the work go (DbChanged and
// InvChanged 0), so nothing is kept when the session then ends the program. Without
// leave to ask, the unsaved work is kept in the recovery files.
bool AnswerSessionEnd(ProgramState& state, Services& services, const std::function<bool()>& mayAsk,
                      const QString& folder);
