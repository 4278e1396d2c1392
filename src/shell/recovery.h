// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/programstate.h"

#include <QCoreApplication>
#include <QList>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Services;

struct FileKind;
struct ProgramFileKind;

// Work kept when the program is stopped from outside (a signal, a lost display, the end
// of the session): what each kind of file holds unsaved, in a recovery file of that kind,
// offered at the next start. Every run keeps its own files, named with its process id, in
// the recovery folder, and holds a lock there while it runs, so that two copies never
// write one file and a running copy's files are not offered to another.

// The recovery folder: brevanto in $XDG_STATE_HOME (~/.local/state when unset), made
// when missing and kept readable by the user alone. Empty when it cannot be used (not
// a folder of the user's own, or others may write to it); that is said once on stderr.
QString RecoveryFolder();

// The recovery file of `kind` that the run with process id `pid` keeps in `folder`.
QString RecoveryPath(const FileKind& kind, const QString& folder, qint64 pid = QCoreApplication::applicationPid());

// The lock the run with process id `pid` holds in `folder` while it runs.
QString RecoveryLockPath(const QString& folder, qint64 pid);

// Marks this run's recovery files in `folder` as a running copy's until the lock ends.
// Null when there is no folder or the lock cannot be taken.
std::unique_ptr<QLockFile> LockRecovery(const QString& folder);

// Writes what each kind holds unsaved to the run's recovery file, each written whole (a
// failure leaves any earlier file as it was), never through a link planted at its name,
// and readable by the user alone; what is saved leaves its file alone. Asks
// nothing; an empty `folder` keeps nothing. Gives the kinds whose file was written.
QList<const FileKind*> KeepUnsavedWork(const ProgramState& state, const QString& folder,
                                       qint64 pid = QCoreApplication::applicationPid());

// What the offers at start-up brought back.
struct RecoveryAnswer {
    // The kinds taken back, in the order offered.
    QList<const ProgramFileKind*> taken;
    // What a kind whose screen opens its files read, to be taken back once that screen
    // is shown (the last such kind taken back); the others are in memory already.
    std::optional<ProgramState> forScreen;
    const ProgramFileKind* screenKind = nullptr;
};

// At start-up, before anything is opened: the recovery files of every run that has
// stopped, in `folder`, and those older runs left at the kinds' recoveryName in
// `oldFolder`, are offered oldest first, each with a Yes/No question titled "Recovery"
// that names when it was kept. Yes reads it: a kind its screen does not open enters
// memory at once, with its flag 1, no file name and what its row's afterTakeBack works
// out from it; a file that cannot be read gives the loading message and leaves memory
// as it was. Every file offered is deleted afterwards, whatever the answer. Once a kind
// is taken back, its other files wait, unasked, for the next start.
RecoveryAnswer OfferRecovery(ProgramState& state, Services& services, const QString& folder, const QString& oldFolder);

// What the screen of answer.screenKind is to show: moves answer.forScreen into memory,
// unsaved. Call once that screen is shown, before it shows what it was given.
void TakeBackForScreen(RecoveryAnswer& answer, ProgramState& state);

// The session is ending. Nothing unsaved: nothing is done and `mayAsk` is not called.
// Otherwise, when `mayAsk()` allows it, the exit's questions are asked, the sheet's first
// as the Investment Tracker's own exit does; true when the user chose to go back (the
// session's end is to be cancelled). No to both lets the work go (DbChanged and
// InvChanged 0), so nothing is kept when the session then ends the program. Without
// leave to ask, the unsaved work is kept in the recovery files and what was kept let go
// of, so that the session's end closes the window without a question.
bool AnswerSessionEnd(ProgramState& state, Services& services, const std::function<bool()>& mayAsk,
                      const QString& folder);
