// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct ProgramState;

// What the file dialog offers for one kind of file, and the AppMode codes that ask
// FileDirectory for its open and its save form.
struct FileDialogOffer {
    int openMode = 0;
    int saveMode = 0;
    // In the order offered, the kind's own first; then the types of its routes.
    QList<FileFilter> filters{};
    // The field whose name the dialog proposes; a successful open or save sets it to
    // the bare name of the file, a failed open empties it.
    QString ProgramState::*proposedName = nullptr;
    QList<FileFilter> saveFilters{};  // the save dialog's, when they differ from `filters`
};

// Another kind of file a dialog offers: a file whose name has one of `endings`,
// whichever type the dialog shows, or chosen while `filter` was shown with a name that
// ends in none of the kind's suffixes, is handed to the command's caller instead of
// being read or written as the kind's own.
struct FileRoute {
    QStringList endings{};  // ".csv"
    int filter = -1;
    // The command line and a drop hand such a file over too, and the desktop offers the
    // program for these types.
    QStringList mimeTypes{};
};

// Where a file chosen in a kind's dialog was handed over to.
struct FileHandOver {
    int route = -1;  // index among the kind's routes; -1 when none took it
    QString path;
};

// The draw files' dialogs, AppMode 1 (open) and 2 (save).
const FileDialogOffer& DrawFileOffer();

struct FileText;

// One way of reading a kind's file: reads the file's text and puts into the state what
// enters it, also from a reading that fails part way (the values that stay). True when
// the whole file was read. What the user should know of a file that was read (a part
// it could not keep) goes into OpenNotice; the open says it, titled loadingTitle.
using FileForm = bool (*)(const FileText& file, ProgramState& state);

// One row of the table of file kinds: everything in which the open and save commands of
// one kind differ from another's. The texts every kind shares are the defaults.
struct FileKind {
    FileDialogOffer dialog{};
    qint64 sizeLimit = 0;                  // a larger file is refused unread
    int ProgramState::*changed = nullptr;  // the flag of unsaved changes: 1 while unsaved

    // Opening.
    QList<FileForm> forms{};                       // tried in turn until one reads the whole file
    QString nextFormText{};                        // said, titled loadingTitle, before every form after the first
    void (*clearFailed)(ProgramState&) = nullptr;  // what a file that cannot be read leaves in memory
    bool busyUntilShown = false;                   // an open that worked leaves the hourglass on for the screen
    QString notReadText = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
    QString loadingTitle = QStringLiteral("Loading Error");

    // The question before unsaved changes would be lost.
    bool (*holdsUnsaved)(const ProgramState&) = nullptr;  // is anything held that the flag can mean
    QString unsavedTail{};                                // follows the proposed name
    QString unsavedTitle = QStringLiteral("Changed File in Memory");
    bool noForgetsChanges = false;  // answering No clears the flag at once

    // Saving.
    bool (*write)(const ProgramState&, QByteArray&) = nullptr;  // the whole file; false when it cannot be written
    bool (*nothingToSave)(const ProgramState&) = nullptr;
    QString nothingToSaveText = QStringLiteral("No Records to Save");
    QString nothingToSaveTitle = QStringLiteral("Help");
    bool nothingToSaveForgetsChanges = false;  // the message also clears the flag
    QString saveFailedText{};
    QString saveFailedTitle = QStringLiteral("Saving Error");

    // Other kinds the open and the save dialogs offer.
    QList<FileRoute> openRoutes{};
    QList<FileRoute> saveRoutes{};

    // The kind outside the program: a file whose name ends in one of `suffixes`, in any
    // case, is of this kind; the desktop knows it as `mimeType` (data/desktop/*.mime.xml).
    QStringList suffixes{};
    QString mimeType{};
    bool opensFromOutside = false;  // the command line and a drop open it

    // Unsaved work kept when the program is stopped from outside, in a file of this kind,
    // offered at the next start as "An unsaved <recoveryWhat> ...". Each run keeps its own
    // in the recovery folder, named from recoveryName with the run's process id
    // (".unsaved.lto": "unsaved-1234.lto"); older runs kept it at recoveryName itself in
    // the program's folder.
    QString recoveryName{};  // empty: nothing is kept
    QString recoveryWhat{};
    // Moves what a form read into `read` over into memory.
    void (*takeBack)(ProgramState& into, ProgramState&& read) = nullptr;

    // The fuzz target fuzz/fuzz_<fuzzTarget>.cpp and the files it starts from: patterns
    // under the source folder.
    QString fuzzTarget{};
    QStringList fuzzSeeds{};
};

// True when the kind's content in memory is unsaved work: its flag is 1 and it holds
// something the flag can mean.
bool HoldsUnsavedWork(const FileKind& kind, const ProgramState& state);

// True when the file's name ends in one of the kind's suffixes.
bool IsFileOfKind(const FileKind& kind, const QString& path);

// The index of the first route whose endings end the file's name, in any case; -1 for none.
int RouteByEnding(const QList<FileRoute>& routes, const QString& path);

// How an open command ended.
enum class OpenOutcome {
    Opened,       // the file is the content in memory
    Cancelled,    // the dialog was cancelled; the content and its flag are as they were
    Failed,       // the file could not be read; the content is empty, its name too
    StayForSave,  // unsaved changes: the user chose to go back and save first
    HandedOver,   // the file is one of the kind's routes: nothing was read, nothing changed
};

// The shared file dialog over `offer`: with AppMode its open or save code, shows that
// form of the dialog proposing the name in offer.proposedName, and leaves the full path
// in DialogPath. Cancel or failure: AppMode = 6 and DialogPath empty. Any other AppMode
// leaves both as they are. Never sets AppMode to 0.
void FileDirectory(const FileDialogOffer& offer, ProgramState& state, Services& services);

// Nothing pending once a file command ends: AppMode 0, DialogPath empty.
void EndFileCommand(ProgramState& state);

// The question before unsaved changes of `kind` would be lost: asked only while its flag
// is 1 and holdsUnsaved; true when the user answered Yes (go back).
bool AskToKeepUnsaved(const FileKind& kind, ProgramState& state, Services& services);

// The open command: the question over unsaved changes, the open dialog, then the file
// read by the kind's forms. Opened and Failed clear the flag, name the file or empty the
// name, and end like every outcome but StayForSave with AppMode 0 and DialogPath empty;
// Cancelled gives the flag back the value it had before the question.
// With `handOver`, a file one of the kind's open routes takes is left there, unread,
// and HandedOver returned; without, every file is read as the kind's own.
OpenOutcome OpenFile(const FileKind& kind, ProgramState& state, Services& services, FileHandOver* handOver = nullptr);

// The open command over a path chosen outside the program (its command line, a file
// dropped on its window): the question over unsaved changes, then the file at `path`
// read and ended exactly as after the dialog. Never Cancelled.
OpenOutcome OpenFileAt(const FileKind& kind, const QString& path, ProgramState& state, Services& services);

// The save command: the nothing-to-save message, or the save dialog and the file
// written whole (a failure leaves any old file as it was, and says saveFailedText). Only
// a completed save, or the message where the kind says so, clears the flag. Ends with
// AppMode 0 and DialogPath empty.
// With `handOver`, a file one of the kind's save routes takes is left there unwritten.
void SaveFile(const FileKind& kind, ProgramState& state, Services& services, FileHandOver* handOver = nullptr);
