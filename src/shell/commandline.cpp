// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "messages.h"
#include "programfilekinds.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void Sort(FilesToOpen& files, const QString& path, const QString& given)
{
    if (!files.take(path))
        files.ignored.append(given);
}

// A file manager may hand over a file: URL instead of a path.
QString LocalPath(const QString& argument, const QDir& workingDir)
{
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (url.isLocalFile())
            return QFileInfo(url.toLocalFile()).absoluteFilePath();
    }
    return QFileInfo(workingDir, argument).absoluteFilePath();
}

// Qt's options that take a value, and those that stand alone.
const QStringList& ToolkitOptionsWithValue()
{
    static const QStringList names{
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("title"),
        QStringLiteral("icon"),
        QStringLiteral("name"),
        QStringLiteral("qmljsdebugger"),
    };
    return names;
}

const QStringList& ToolkitSwitches()
{
    static const QStringList names{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"),  QStringLiteral("testability"), QStringLiteral("sync")};
    return names;
}

}  // namespace

ToolkitOptions SplitToolkitOptions(const QStringList& arguments)
{
    ToolkitOptions split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (i == 0 || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            split.rest.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            split.rest.append(arguments.mid(i));
            break;
        }
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(u'=');
        const QString name = equals < 0 ? option : option.left(equals);
        if (ToolkitOptionsWithValue().contains(name)) {
            if (equals < 0)
                ++i;  // the value follows
            split.style = split.style || name == QLatin1String("style");
        } else if (equals >= 0 || !ToolkitSwitches().contains(name)) {
            split.rest.append(argument);
        }
    }
    return split;
}

QString FilesToOpen::pathOf(const FileKind& kind) const
{
    for (const FileToOpen& file : files) {
        if (&file.kind->kind == &kind)
            return file.path;
    }
    return {};
}

bool FilesToOpen::take(const QString& path)
{
    int route = -1;
    const ProgramFileKind* kind = FileKindOfPath(path, &route);
    if (!kind)
        return false;
    if (pathOf(kind->kind).isEmpty()) {
        // Kept in the order of the kinds, whatever order the files came in.
        const auto order = [](const ProgramFileKind* row) { return row - ProgramFileKinds().data(); };
        qsizetype at = 0;
        while (at < files.size() && order(files[at].kind) < order(kind))
            ++at;
        files.insert(at, FileToOpen{kind, path, route});
    }
    return true;
}

CommandLine ParseCommandLine(const QStringList& arguments, const QString& workingDir)
{
    QCommandLineParser parser;
    // Qt wraps the options to a terminal's 80 columns but leaves the description as it is.
    parser.setApplicationDescription(
        QStringLiteral("Brevanto Win95: a database of lottery draws, with counts, charts, random picks,\n"
                       "checks and an investment sheet.\n\n"
                       "Tools for scripts, run without a display; tables as CSV on the output:\n"
                       "  brevanto count DATABASE.lto          each number and how often it was drawn;\n"
                       "                                       a second pool's as lines B,NUMBER,COUNT\n"
                       "  brevanto stats DATABASE.lto [--last N]\n"
                       "                                       the Statistics screen's tables\n"
                       "  brevanto import HISTORY -o DATABASE.lto\n"
                       "                                       a draw history into a new database\n"
                       "  brevanto update DATABASE.lto HISTORY [--make-room] [--take-corrections]\n"
                       "                                       the history's new draws added to it\n"
                       "  brevanto export DATABASE.lto -o HISTORY.csv\n"
                       "                                       the draws as a CSV history\n"
                       "                                       (Draw,Date,N1..,B1.. with a second pool)\n"
                       "Dates that read day or month first alike need --day-first or --month-first.\n"
                       "The tools' messages go to the error output; a tool that fails changes no file."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("A draw database (.lto) to open on the Database screen, or a "
                                                "draw history (.csv, .txt, .tsv) to import there, and an "
                                                "investment sheet (.inv) to open in the Investment Tracker; "
                                                "the first of each kind."),
                                 QStringLiteral("[files...]"));

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        // Qt names the program only once the application object exists; the help is
        // given before it is made.
        result.output = parser.helpText();
        result.output.replace(0, result.output.indexOf(u'\n'), QStringLiteral("Usage: brevanto [options] [files...]"));
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.output = QStringLiteral("Brevanto Win95 ") + QLatin1String(ProgramVersion)
            + QStringLiteral("\nCopyright (C) 2026 The Brevanto developers\n"
                             "License: GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n");
        return result;
    }
    if (!parsed) {
        result.action = CommandLine::Action::Refused;
        result.output = QStringLiteral("brevanto: ") + parser.errorText()
            + QStringLiteral("\nTry 'brevanto --help' for more information.\n");
        return result;
    }

    const QDir dir(workingDir);
    for (const QString& argument : parser.positionalArguments())
        Sort(result.files, LocalPath(argument, dir), argument);
    return result;
}

bool AnswerOnTerminal(const CommandLine& command, int& status)
{
    FILE* stream = command.action == CommandLine::Action::Refused ? stderr : stdout;
    if (command.action == CommandLine::Action::Run)
        return false;
    std::fputs(command.output.toLocal8Bit().constData(), stream);
    const bool written = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    const int error = errno;
    status = command.action == CommandLine::Action::Refused ? 2 : 0;
    if (!written && status == 0) {
        std::fprintf(stderr, "brevanto: cannot write the answer: %s\n", std::strerror(error));
        status = 1;
    }
    return true;
}

FilesToOpen ChooseFilesToOpen(const QList<QUrl>& urls)
{
    FilesToOpen files;
    for (const QUrl& url : urls) {
        // Only files on this machine: a web address is nothing the program can open.
        if (url.isLocalFile())
            Sort(files, QFileInfo(url.toLocalFile()).absoluteFilePath(), url.toString());
        else
            files.ignored.append(url.toString());
    }
    return files;
}
