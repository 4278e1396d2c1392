// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

struct FileKind;

struct ProgramFileKind;

// One file to open and the kind it is of.
struct FileToOpen {
    const ProgramFileKind* kind = nullptr;
    QString path;  // absolute
};

// The files to open: the first of each kind that opens from outside, in the order of
// ProgramFileKinds(); what is of no such kind goes into `ignored`, as given.
struct FilesToOpen {
    QList<FileToOpen> files;
    QStringList ignored;
    bool isEmpty() const { return files.isEmpty(); }
    // The path of the file of `kind`, empty when there is none.
    QString pathOf(const FileKind& kind) const;
    // Takes `path` when no file of its kind is taken yet; false when it is of no kind.
    bool take(const QString& path);
};

// What the program was asked to do from its command line.
struct CommandLine {
    enum class Action {
        Run,          // start, opening `files` when given
        ShowHelp,     // print `output` and end
        ShowVersion,  // print `output` and end
        Refused,      // print `output` to the error stream and end with a failure
    };
    Action action = Action::Run;
    QString output;
    FilesToOpen files;
};

// Reads the arguments (the program's name first), with relative file names taken from
// `workingDir`. Of several files of one kind only the first is opened.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& workingDir);

// The files of a drop: local files only.
FilesToOpen ChooseFilesToOpen(const QList<QUrl>& urls);
