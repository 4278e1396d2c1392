// SPDX-License-Identifier: GPL-3.0-or-later
#include "historymerge.h"

#include "core/cell.h"
#include "core/commafields.h"
#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// Writing where the program writes its Windows-1252 files is not wanted here: a history
// leaves as UTF-8 for the programs that read CSV today.
void AppendLine(QByteArray& out, const QString& line)
{
    out += line.toUtf8();
    out += "\r\n";
}

QList<int> SortedNumbers(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The draws of the reading oldest first; a stable sort keeps two draws of one date in
// file order.
QList<HistoryDraw> OldestFirst(const HistoryReading& reading)
{
    QList<HistoryDraw> draws = reading.draws;
    std::stable_sort(draws.begin(), draws.end(),
                     [](const HistoryDraw& a, const HistoryDraw& b) { return a.date < b.date; });
    return draws;
}

void PutDraw(ProgramState& state, int row, const HistoryDraw& draw)
{
    state.DrawTable(0, row) = Cell::fromWhole(row);
    state.DrawTable(1, row) = Cell::fromDate(draw.date);
    for (int column = 2; column < Limits::DrawColumns; ++column) {
        const int index = column - 2;
        state.DrawTable(column, row) = Cell::fromWhole(index < draw.numbers.size() ? draw.numbers[index] : 0);
    }
}

// One or two draws a week: the last gap and the one that completes the week.
void ProposeAdvance(ProgramState& state)
{
    state.Ada1Days = 0;
    state.Ada2Days = 7;
    state.AdaNextDays = 7;
    if (state.RecordCount < 2)
        return;
    const auto last = CellDate(state.DrawTable(1, state.RecordCount));
    const auto before = CellDate(state.DrawTable(1, state.RecordCount - 1));
    if (!last || !before)
        return;
    const qint64 gap = before->daysTo(*last);
    if (gap >= 1 && gap <= 6) {
        state.Ada1Days = int(gap);
        state.Ada2Days = 7 - int(gap);
        // The next advance switches to the other gap.
        state.AdaNextDays = int(gap);
    }
}

// The older draws the reading found but did not keep, the database holding no more.
int NotKept(const HistoryReading& reading)
{
    return std::max(0, reading.found - int(reading.draws.size()));
}

HistoryOutcome Refused(const QString& text)
{
    HistoryOutcome outcome;
    outcome.summary = text;
    return outcome;
}

std::optional<QString> CannotTake(const HistoryReading& reading)
{
    if (!reading.problem.isEmpty())
        return reading.problem + QStringLiteral(" Nothing was changed.");
    if (reading.draws.isEmpty())
        return QStringLiteral("No draws were found with these settings. Nothing was changed.");
    return std::nullopt;
}

QString LeftOutText(int leftOut)
{
    return QStringLiteral(" The oldest %1 left out: the database holds at most 2,000 draws.")
        .arg(leftOut == 1 ? QStringLiteral("draw was") : QString::number(leftOut) + QStringLiteral(" draws were"));
}

}  // namespace

HistoryOutcome ImportHistory(const HistoryReading& reading, const HistoryLayout& layout, const QString& historyName,
                             ProgramState& state, Services& services)
{
    if (const auto refusal = CannotTake(reading))
        return Refused(*refusal);
    QList<HistoryDraw> draws = OldestFirst(reading);
    HistoryOutcome outcome;
    outcome.leftOut = NotKept(reading);
    if (draws.size() > HistoryLimits::MaxDraws) {
        const int over = int(draws.size()) - HistoryLimits::MaxDraws;
        outcome.leftOut += over;
        draws.erase(draws.begin(), draws.begin() + over);
    }

    state.DrawTable = CellTable(Limits::DrawColumns, Limits::DrawRows);
    for (int row = 1; row <= draws.size(); ++row)
        PutDraw(state, row, draws[row - 1]);
    state.RecordCount = int(draws.size());
    state.NumColumns = layout.picks + 2;
    state.HighestNumber = layout.highest;
    state.DbTitle = layout.title.left(Limits::TitleLength);
    state.DbFileName = HistoryDatabaseName(historyName);
    state.PrintLines = QStringList(4);
    state.NumberCounts = NumberTable{};
    SortDrawsByDate(state, services);
    ProposeAdvance(state);
    state.DbChanged = 1;

    outcome.done = true;
    outcome.added = state.RecordCount;
    outcome.summary = QStringLiteral("Imported %1.").arg(CountedText(outcome.added, "draw", "draws"));
    if (outcome.leftOut > 0)
        outcome.summary += LeftOutText(outcome.leftOut);
    return outcome;
}

HistoryOutcome AddHistory(const HistoryReading& reading, const HistoryLayout& layout, ProgramState& state,
                          Services& services)
{
    if (const auto refusal = CannotTake(reading))
        return Refused(*refusal);
    const int heldPicks = state.NumColumns - 2;
    if (layout.picks != heldPicks || layout.highest != state.HighestNumber)
        return Refused(QStringLiteral("These draws have %1 numbers from 1 to %2, the database in memory %3 "
                                      "numbers from 1 to %4. Nothing was added.")
                           .arg(layout.picks)
                           .arg(layout.highest)
                           .arg(heldPicks)
                           .arg(state.HighestNumber));

    QHash<QDate, QList<QList<int>>> held;
    for (int row = 1; row <= state.RecordCount; ++row) {
        const auto date = CellDate(state.DrawTable(1, row));
        if (!date)
            continue;
        QList<int> numbers;
        for (int k = 0; k < heldPicks; ++k)
            numbers.append(int(CellNumber(state.DrawTable(k + 2, row))));
        held[*date].append(SortedNumbers(numbers));
    }

    HistoryOutcome outcome;
    QList<HistoryDraw> fresh;
    QStringList conflictDates;
    for (const HistoryDraw& draw : OldestFirst(reading)) {
        const auto found = held.constFind(draw.date);
        if (found == held.cend()) {
            fresh.append(draw);
        } else if (found->contains(SortedNumbers(draw.numbers))) {
            ++outcome.identical;
        } else {
            ++outcome.conflicts;
            if (conflictDates.size() < 5)
                conflictDates.append(ShortDateText(draw.date));
        }
    }
    const int room = std::max(0, Limits::MaxAddRecords - state.RecordCount);
    outcome.leftOut = NotKept(reading);
    if (fresh.size() > room) {
        const int over = int(fresh.size()) - room;
        outcome.leftOut += over;
        fresh.erase(fresh.begin(), fresh.begin() + over);
    }
    outcome.added = int(fresh.size());

    outcome.summary = QStringLiteral("Added %1; %2 already in the database skipped; %3 in conflict.")
                          .arg(CountedText(outcome.added, "draw", "draws"))
                          .arg(CountedText(outcome.identical, "draw", "draws"))
                          .arg(CountedText(outcome.conflicts, "draw", "draws"));
    if (!conflictDates.isEmpty())
        outcome.summary += QStringLiteral(" A draw in conflict has the date of a draw in memory but other "
                                          "numbers and was not added: ")
            + conflictDates.join(QStringLiteral(", "))
            + (outcome.conflicts > conflictDates.size() ? QStringLiteral(", ...") : QString()) + QLatin1Char('.');
    if (outcome.leftOut > 0)
        outcome.summary += LeftOutText(outcome.leftOut);
    if (fresh.isEmpty())
        return outcome;

    for (const HistoryDraw& draw : fresh) {
        ++state.RecordCount;
        PutDraw(state, state.RecordCount, draw);
    }
    state.NumberCounts = NumberTable{};
    SortDrawsByDate(state, services);
    state.DbChanged = 1;
    outcome.done = true;
    return outcome;
}

QByteArray WriteHistoryCsv(const ProgramState& state)
{
    const int picks = std::clamp(state.NumColumns - 2, 0, Limits::DrawColumns - 2);
    QList<int> rows;
    std::vector<std::optional<QDate>> dates(size_t(std::max(0, state.RecordCount)) + 1);
    for (int row = 1; row <= state.RecordCount; ++row) {
        rows.append(row);
        dates[size_t(row)] = CellDate(state.DrawTable(1, row));
    }
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const auto& da = dates[size_t(a)];
        const auto& db = dates[size_t(b)];
        if (!da || !db)
            return da.has_value() && !db.has_value();
        return *da < *db;
    });

    QByteArray out;
    out.reserve(qsizetype(rows.size()) * (16 + 3 * picks) + 64);
    QString header = QStringLiteral("Draw,Date");
    for (int k = 1; k <= picks; ++k)
        header += QStringLiteral(",N") + QString::number(k);
    AppendLine(out, header);
    int number = 0;
    for (const int row : rows) {
        QString line = QString::number(++number) + QLatin1Char(',');
        if (const auto& date = dates[size_t(row)])
            line += date->toString(Qt::ISODate);
        else
            line += QLatin1Char('"') + CellText(state.DrawTable(1, row)).replace(u'"', QStringLiteral("\"\""))
                + QLatin1Char('"');
        for (int k = 0; k < picks; ++k)
            line += QLatin1Char(',') + QString::number(qRound64(CellNumber(state.DrawTable(k + 2, row))));
        AppendLine(out, line);
    }
    return out;
}

QString HistoryDatabaseName(const QString& historyName)
{
    const QString base = QFileInfo(historyName).completeBaseName();
    return (base.isEmpty() ? QStringLiteral("History") : base) + QStringLiteral(".lto");
}

bool ExportHistoryFile(const QString& path, const ProgramState& state, Services& services)
{
    const QString name = QFileInfo(path).fileName();
    if (!WriteFileWhole(path, WriteHistoryCsv(state))) {
        services.messageBox(
            QStringLiteral("The draws could not be written to %1. Check the folder and the name.").arg(name),
            QStringLiteral("Saving Error"), MsgStyle::OkOnly);
        return false;
    }
    services.messageBox(QStringLiteral("Exported %1 to %2.").arg(CountedText(state.RecordCount, "draw", "draws"), name),
                        QStringLiteral("Help"), MsgStyle::Information);
    return true;
}

std::optional<HistoryText> ReadHistoryFile(const QString& path, Services& services)
{
    std::optional<QString> decoded;
    {
        // The bytes go before the lines are cut, so a file near the limit is held once.
        const auto bytes = ReadFileBytes(path, HistoryLimits::MaxBytes);
        if (!bytes) {
            services.messageBox(
                QStringLiteral("The file could not be read, or it is larger than 64 MB. Nothing was changed."),
                ImportTitle, MsgStyle::OkOnly);
            return std::nullopt;
        }
        decoded = HistoryBytesAsText(*bytes);
    }
    HistoryText text = HistoryTextOf(std::move(decoded));
    if (!text.problem.isEmpty()) {
        services.messageBox(text.problem + QStringLiteral(" Nothing was changed."), ImportTitle, MsgStyle::OkOnly);
        return std::nullopt;
    }
    return text;
}
