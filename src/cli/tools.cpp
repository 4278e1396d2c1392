// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools.h"

#include "consoleservices.h"

#include "core/drawfile.h"
#include "core/fileio.h"
#include "core/helpmessage.h"
#include "core/norecords.h"
#include "core/programstate.h"
#include "editor/distribution.h"
#include "history/history.h"
#include "stats/drawstats.h"
#include "stats/odds.h"

#include <QFileInfo>
#include <QIODevice>
#include <QTextStream>

#include <optional>

namespace {

// What a tool was given besides its name.
struct ToolArguments {
    QStringList files;
    QString output;               // -o
    std::optional<QString> last;  // --last
    bool makeRoom = false;
    bool takeCorrections = false;
    std::optional<HistoryDateOrder> order;  // --day-first, --month-first
};

enum ToolOption { NoOptions = 0, Output = 1, Last = 2, Answers = 4, Order = 8 };

struct Tool {
    const char* name;
    const char* usage;
    int files;
    int options;
    int (*run)(const ToolArguments& arguments, QTextStream& out, ConsoleServices& services);
};

QString CsvField(const QString& text)
{
    const bool plain = !text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')
        && text.trimmed() == text;
    if (plain)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

void WriteRow(QTextStream& out, const QStringList& fields)
{
    QStringList cells;
    cells.reserve(fields.size());
    for (const QString& field : fields)
        cells.append(CsvField(field));
    out << cells.join(u',') << u'\n';
}

// A table of the Statistics screen: its title, its headings, its rows, an empty line.
void WriteTable(QTextStream& out, const QString& title, const QStringList& headings, const QList<QStringList>& rows)
{
    WriteRow(out, {title});
    WriteRow(out, headings);
    for (const QStringList& row : rows)
        WriteRow(out, row);
    out << u'\n';
}

bool IsDatabaseName(const QString& path)
{
    return IsFileOfKind(DrawFileKind(), path);
}

void SayBadDatabaseName(Services& services)
{
    const FileKind& kind = DrawFileKind();
    services.messageBox(kind.saveFailedText, kind.saveFailedTitle, MsgStyle::OkOnly);
}

// The database at `path` as the program opens it, with the open's messages.
bool LoadDatabase(const QString& path, ProgramState& state, Services& services)
{
    SizeTables(state);
    return LoadDrawFileAt(path, state, services) == OpenOutcome::Opened;
}

// The database written whole as the program saves it: a failure leaves the old file.
bool SaveDatabase(const QString& path, const ProgramState& state, Services& services)
{
    QByteArray bytes;
    if (IsDatabaseName(path) && WriteDrawFile(state, bytes) && WriteFileWhole(path, bytes))
        return true;
    SayBadDatabaseName(services);
    return false;
}

// The draws of a database that must hold some, as every command that needs draws asks.
bool LoadDraws(const QString& path, ProgramState& state, Services& services)
{
    if (!LoadDatabase(path, state, services))
        return false;
    if (state.RecordCount > 0)
        return true;
    ShowNoRecordsMessage(services);
    return false;
}

struct DetectedHistory {
    HistoryText text;
    HistoryLayout layout;
    HistoryReading reading;
    QString name;
};

// The history read by the layout the import window first shows. Where the window would
// ask whether the dates are day or month first, the order must have been given.
std::optional<DetectedHistory> ReadDetected(const QString& path, std::optional<HistoryDateOrder> order,
                                            Services& services)
{
    std::optional<HistoryText> text = ReadHistoryFile(path, services);
    if (!text)
        return std::nullopt;
    DetectedHistory result;
    result.text = std::move(*text);
    result.name = QFileInfo(path).fileName();
    result.layout = DetectHistoryLayout(result.text, result.name);
    // Year-first dates are never in doubt.
    if (order && result.layout.dateOrder != HistoryDateOrder::YearMonthDay) {
        result.layout.dateOrder = *order;
    } else if (!result.layout.dateOrderSure) {
        if (const auto choice = DateOrderChoice(result.text, result.layout)) {
            services.messageBox(*choice
                                    + QStringLiteral(" Say which with --day-first or --month-first. Nothing was "
                                                     "changed."),
                                ImportTitle, MsgStyle::OkOnly);
            return std::nullopt;
        }
    }
    result.reading = ReadHistory(result.text, result.layout);
    return result;
}

void SaySummary(const HistoryOutcome& outcome, Services& services)
{
    // Nothing more is said after a question the user answered to stop.
    if (outcome.summary.isEmpty())
        return;
    services.messageBox(outcome.summary, ImportTitle, outcome.done ? MsgStyle::Information : MsgStyle::OkOnly);
}

int Count(const ToolArguments& arguments, QTextStream& out, ConsoleServices& services)
{
    ProgramState state;
    if (!LoadDraws(arguments.files[0], state, services))
        return ToolStatus::Failed;
    CountNumbers(state);
    WriteRow(out, {QStringLiteral("Number"), QStringLiteral("Count")});
    // The numbers the Graphs screen has a bar for: up to 60 for a classic database, as
    // always, up to its highest for a shaped one.
    const int highest = qBound(0, state.HighestNumber, CountedHighest(state));
    for (int number = 1; number <= highest; ++number)
        WriteRow(out, {QString::number(number), QString::number(state.NumberCounts[1][size_t(number)])});
    // Then the second pool's, each line marked "B" so that a script tells them apart
    // from the main numbers: "B,26,3". A classic database has none.
    if (state.SecondCount > 0) {
        const int lowest = qBound(0, state.SecondLowest, Limits::TableNumber);
        const int top = qBound(0, state.SecondHighest, Limits::TableNumber);
        for (int number = lowest; number <= top; ++number)
            WriteRow(
                out,
                {QStringLiteral("B"), QString::number(number), QString::number(state.SecondCounts[1][size_t(number)])});
    }
    return ToolStatus::Done;
}

bool IsDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

int Stats(const ToolArguments& arguments, QTextStream& out, ConsoleServices& services)
{
    ProgramState state;
    if (!LoadDraws(arguments.files[0], state, services))
        return ToolStatus::Failed;
    int window = CountableDraws(state);
    if (window == 0) {
        ShowNoRecordsMessage(services);
        return ToolStatus::Failed;
    }
    if (arguments.last) {
        // As the screen's "Count the last" box takes it; the box holds digits only.
        window = LeaveRangeBox(IsDigits(*arguments.last) ? *arguments.last : QString(), 0, window, services);
        if (window == 0)
            return ToolStatus::Failed;
    }

    QList<QStringList> rows;
    const QString expected = ExpectedText(state, window);
    for (const NumberStat& stat : NumberStats(state, window))
        rows.append(NumberRowTexts(stat, window, expected));
    WriteTable(out, QStringLiteral("Numbers"), NumberHeadings(), rows);
    if (HasSecondPool(state)) {
        rows.clear();
        const QString secondExpected = SecondExpectedText(state, window);
        for (const NumberStat& stat : SecondNumberStats(state, window))
            rows.append(NumberRowTexts(stat, window, secondExpected));
        WriteTable(out, SecondPoolName(state), NumberHeadings(), rows);
    }

    rows.clear();
    for (const PairStat& pair : PairStats(state, window).top)
        rows.append({QStringLiteral("%1 - %2").arg(pair.first).arg(pair.second), QString::number(pair.together)});
    WriteTable(out, QStringLiteral("Pairs"), {QStringLiteral("Pair"), QStringLiteral("Drawn together")}, rows);

    const PatternTables patterns = PatternStats(state, window);
    const auto patternRows = [window](const QList<PatternRow>& list) {
        QList<QStringList> texts;
        for (const PatternRow& row : list)
            texts.append({row.label, QString::number(row.draws), PercentText(row.draws, window)});
        return texts;
    };
    WriteTable(out, QStringLiteral("Odd numbers in a draw"),
               {QStringLiteral("Odd"), QStringLiteral("Draws"), QStringLiteral("%")}, patternRows(patterns.odd));
    WriteTable(out, QStringLiteral("Low numbers (1-%1) in a draw").arg(patterns.lowTop),
               {QStringLiteral("Low"), QStringLiteral("Draws"), QStringLiteral("%")}, patternRows(patterns.low));
    WriteTable(out, QStringLiteral("Sum of the numbers"),
               {QStringLiteral("Sum"), QStringLiteral("Draws"), QStringLiteral("%")}, patternRows(patterns.sums));

    // The classic rows by matches, or one row a prize of the database's game.
    const OddsTexts odds = OddsTableTexts(state);
    WriteTable(out, QStringLiteral("Odds"), odds.headings, odds.rows);
    return ToolStatus::Done;
}

int Import(const ToolArguments& arguments, QTextStream& out, ConsoleServices& services)
{
    Q_UNUSED(out);
    if (!IsDatabaseName(arguments.output)) {
        SayBadDatabaseName(services);
        return ToolStatus::Failed;
    }
    const auto history = ReadDetected(arguments.files[0], arguments.order, services);
    if (!history)
        return ToolStatus::Failed;
    ProgramState state;
    SizeTables(state);
    const HistoryOutcome outcome = ImportHistory(history->reading, history->layout, history->name, state, services);
    if (!outcome.done) {
        SaySummary(outcome, services);
        return ToolStatus::Failed;
    }
    if (!SaveDatabase(arguments.output, state, services))
        return ToolStatus::Failed;
    SaySummary(outcome, services);
    return ToolStatus::Done;
}

int Update(const ToolArguments& arguments, QTextStream& out, ConsoleServices& services)
{
    Q_UNUSED(out);
    const QString& database = arguments.files[0];
    if (!IsDatabaseName(database)) {
        SayBadDatabaseName(services);
        return ToolStatus::Failed;
    }
    ProgramState state;
    // The window adds only to a database that holds draws.
    if (!LoadDraws(database, state, services))
        return ToolStatus::Failed;
    const auto history = ReadDetected(arguments.files[1], arguments.order, services);
    if (!history)
        return ToolStatus::Failed;
    // Of the questions Add to Database asks, whether to take the file's corrections is
    // the one with a Cancel; the other, whether to drop the oldest draws to make room.
    services.answerYesWhen([&arguments](const QString&, int style) {
        return (style & 0xF) == YesNoCancelStyle ? arguments.takeCorrections : arguments.makeRoom;
    });
    const HistoryOutcome outcome = AddHistory(history->text, history->layout, state, services);
    if (!outcome.done) {
        SaySummary(outcome, services);
        // Nothing new, nothing refused: the database is up to date.
        const bool upToDate = outcome.identical > 0 && outcome.added == 0 && outcome.conflicts == 0
            && outcome.leftOut == 0;
        return upToDate ? ToolStatus::Done : ToolStatus::Failed;
    }
    if (!SaveDatabase(database, state, services))
        return ToolStatus::Failed;
    SaySummary(outcome, services);
    return ToolStatus::Done;
}

int Export(const ToolArguments& arguments, QTextStream& out, ConsoleServices& services)
{
    Q_UNUSED(out);
    ProgramState state;
    if (!LoadDatabase(arguments.files[0], state, services))
        return ToolStatus::Failed;
    const FileKind& kind = DrawFileKind();
    if (kind.nothingToSave(state)) {
        services.messageBox(kind.nothingToSaveText, kind.nothingToSaveTitle, MsgStyle::OkOnly);
        return ToolStatus::Failed;
    }
    return ExportHistoryFile(arguments.output, state, services) ? ToolStatus::Done : ToolStatus::Failed;
}

const QList<Tool>& Tools()
{
    static const QList<Tool> tools{
        {"count", "count DATABASE.lto", 1, NoOptions, Count},
        {"stats", "stats DATABASE.lto [--last N]", 1, Last, Stats},
        {"import", "import HISTORY -o DATABASE.lto [--day-first | --month-first]", 1, Output | Order, Import},
        {"update", "update DATABASE.lto HISTORY [--make-room] [--take-corrections] [--day-first | --month-first]", 2,
         Answers | Order, Update},
        {"export", "export DATABASE.lto -o HISTORY.csv", 1, Output, Export},
    };
    return tools;
}

const Tool* FindTool(const QString& name)
{
    for (const Tool& tool : Tools()) {
        if (name == QLatin1String(tool.name))
            return &tool;
    }
    return nullptr;
}

int Misused(const Tool& tool, const QString& problem, QTextStream& err)
{
    err << QStringLiteral("brevanto: %1: %2\nUsage: brevanto %3\nTry 'brevanto --help' for more information.\n")
               .arg(QLatin1String(tool.name), problem, QLatin1String(tool.usage));
    return ToolStatus::Misused;
}

// The arguments after the tool's name; nothing, after saying why, when they do not fit.
std::optional<ToolArguments> Parse(const Tool& tool, const QStringList& given, QTextStream& err)
{
    ToolArguments arguments;
    bool optionsEnd = false;
    bool outputGiven = false;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& argument = given.at(i);
        if (optionsEnd || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            arguments.files.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        const qsizetype equals = argument.startsWith(QLatin1String("--")) ? argument.indexOf(u'=') : -1;
        const QString name = equals < 0 ? argument : argument.left(equals);
        // The value of an option that takes one: after "=", or the next argument.
        const auto value = [&]() -> std::optional<QString> {
            if (equals >= 0)
                return argument.mid(equals + 1);
            if (i + 1 < given.size())
                return given.at(++i);
            return std::nullopt;
        };
        std::optional<QString> taken;
        if ((tool.options & Output) && (name == QLatin1String("-o") || name == QLatin1String("--output"))) {
            taken = value();
            if (taken && !taken->isEmpty()) {
                arguments.output = *taken;
                outputGiven = true;
                continue;
            }
        } else if ((tool.options & Last) && name == QLatin1String("--last")) {
            taken = value();
            if (taken) {
                arguments.last = *taken;
                continue;
            }
        } else if ((tool.options & Answers) && name == QLatin1String("--make-room") && equals < 0) {
            arguments.makeRoom = true;
            continue;
        } else if ((tool.options & Answers) && name == QLatin1String("--take-corrections") && equals < 0) {
            arguments.takeCorrections = true;
            continue;
        } else if ((tool.options & Order) && equals < 0
                   && (name == QLatin1String("--day-first") || name == QLatin1String("--month-first"))) {
            const HistoryDateOrder order = name == QLatin1String("--day-first") ? HistoryDateOrder::DayMonthYear
                                                                                : HistoryDateOrder::MonthDayYear;
            if (arguments.order && *arguments.order != order) {
                Misused(tool, QStringLiteral("--day-first and --month-first exclude each other"), err);
                return std::nullopt;
            }
            arguments.order = order;
            continue;
        } else {
            Misused(tool, QStringLiteral("unknown option '%1'").arg(argument), err);
            return std::nullopt;
        }
        Misused(tool, QStringLiteral("%1 needs a value").arg(name), err);
        return std::nullopt;
    }
    if (arguments.files.size() < tool.files) {
        Misused(tool, QStringLiteral("a file name is missing"), err);
        return std::nullopt;
    }
    if (arguments.files.size() > tool.files) {
        Misused(tool, QStringLiteral("too many file names"), err);
        return std::nullopt;
    }
    if ((tool.options & Output) && !outputGiven) {
        Misused(tool, QStringLiteral("the file to write (-o) is missing"), err);
        return std::nullopt;
    }
    return arguments;
}

}  // namespace

bool IsToolName(const QString& word)
{
    return FindTool(word) != nullptr;
}

int RunTool(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const Tool* tool = FindTool(arguments.value(0));
    if (!tool) {
        err << QStringLiteral("brevanto: there is no tool '%1'\nTry 'brevanto --help' for more information.\n")
                   .arg(arguments.value(0));
        err.flush();
        return ToolStatus::Misused;
    }
    const std::optional<ToolArguments> parsed = Parse(*tool, arguments.mid(1), err);
    if (!parsed) {
        err.flush();
        return ToolStatus::Misused;
    }
    ConsoleServices services(err);
    int status = tool->run(*parsed, out, services);
    out.flush();
    // An answer that could not be written (a full disc, a closed pipe) is a failure.
    if (status == ToolStatus::Done && out.status() != QTextStream::Ok) {
        err << QStringLiteral("brevanto: cannot write the answer");
        if (const QIODevice* device = out.device())
            err << QStringLiteral(": ") << device->errorString();
        err << u'\n';
        status = ToolStatus::Failed;
    }
    err.flush();
    return status;
}
