// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the three fuzz targets share: a scratch folder for the files the readers open,
// the program-wide state as start-up leaves it, and the check that ends a run when a
// promise of a reader is broken, so that libFuzzer keeps the input that broke it.

#include "core/programstate.h"
#include "scriptedservices.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

// Made on first use and removed when the run ends normally.
inline const QString& ScratchFolder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brevanto-fuzz-XXXXXX"));
    static const QString path = dir.path();
    if (!dir.isValid()) {
        std::fprintf(stderr, "fuzz: no scratch folder under %s\n", qPrintable(QDir::tempPath()));
        std::exit(2);
    }
    return path;
}

inline QString ScratchFile(const char* name)
{
    return ScratchFolder() + QLatin1Char('/') + QLatin1String(name);
}

// The fuzzer's bytes as the file a user would open.
inline void PutFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fuzz: cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    return file.readAll();
}

// A broken promise is a finding: abort, and libFuzzer saves the input.
[[noreturn]] inline void Broken(const char* promise, const QString& detail = {})
{
    std::fprintf(stderr, "broken promise: %s%s%s\n", promise, detail.isEmpty() ? "" : ": ", qPrintable(detail));
    std::abort();
}

inline void Require(bool kept, const char* promise)
{
    if (!kept)
        Broken(promise);
}

// Where two cells differ, for the finding's report.
inline QString CellsAt(const char* table, int column, int row, const QString& was, const QString& is)
{
    return QStringLiteral("%1(%2, %3) was [%4], is [%5]").arg(QLatin1String(table)).arg(column).arg(row).arg(was, is);
}

// The state after start-up with the default settings, dates in the US short form.
// The draw table is left unsized: every open replaces it, and sizing it here would
// cost more than the read it stands for.
inline ProgramState StartedState()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    ProgramState state;
    state.PrintLines = QStringList(4);
    state.SummaryLines = QStringList(3);
    state.DefaultPicks = 6;
    state.DefaultHighNum = 49;
    state.DefaultEntries = 1;
    state.CurrencySymbol = QStringLiteral("$");
    state.PrintPageLines = 53;
    ShapeEmptyDatabase(state);
    return state;
}

// Runs a command of the program with its file dialog answered by `path`, as a user
// choosing that file would; gives the messages it showed.
template <typename Command>
QList<ScriptedServices::Message> AnsweringDialog(const QString& path, Command command)
{
    ScriptedServices services;
    services.paths.enqueue(path);
    command(services);
    return services.messages;
}

// A text as it comes back from a file: the writer turns a double quote into an
// apostrophe and a line break into a blank, since the reader could not take them back.
inline QString AsSaved(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace Fuzz
