// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The files to open: the first .lto and the first .inv, each absolute or empty; what
// is of neither kind goes into `ignored`, as given.
struct FilesToOpen {
    QString drawFile;
    QString sheetFile;
    QStringList ignored;
    bool isEmpty() const { return drawFile.isEmpty() && sheetFile.isEmpty(); }
};

// What the program was asked to do from its command line.
struct CommandLine {
    enum class Action {
        Run,          // start, opening `drawFile` and `sheetFile` when given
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
