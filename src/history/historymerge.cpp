// SPDX-License-Identifier: GPL-3.0-or-later
#include "historymerge.h"

#include "core/cell.h"
#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/fileio.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "historylottery.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// A correction question names this many draws, then how many more.
constexpr int CorrectionsShown = 5;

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

// How many numbers two sorted draws share.
int SharedNumbers(const QList<int>& a, const QList<int>& b)
{
    int shared = 0;
    for (qsizetype i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] == b[j]) {
            ++shared;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return shared;
}

QString NumbersText(const QList<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(u' ');
}

// Whether the file lists its newest draws first: from line to line its dates go down
// more often than up.
bool NewestFirst(const QList<HistoryDraw>& draws)
{
    int down = 0;
    int up = 0;
    for (qsizetype k = 1; k < draws.size(); ++k) {
        if (draws[k].date < draws[k - 1].date)
            ++down;
        else if (draws[k - 1].date < draws[k].date)
            ++up;
    }
    return down > up;
}

// The draws of the reading oldest first, and the draws of one date in the order they
// were drawn: the file's order, or its reverse when the file runs newest first.
QList<HistoryDraw> DrawnOrder(const HistoryReading& reading)
{
    QList<HistoryDraw> draws = reading.draws;
    std::sort(draws.begin(), draws.end(), [](const HistoryDraw& a, const HistoryDraw& b) { return a.line < b.line; });
    const bool newestFirst = NewestFirst(draws);
    std::sort(draws.begin(), draws.end(), [newestFirst](const HistoryDraw& a, const HistoryDraw& b) {
        if (a.date != b.date)
            return a.date < b.date;
        return newestFirst ? a.line > b.line : a.line < b.line;
    });
    return draws;
}

// Drops from draws in drawn order each one the file holds again (the same date, the
// same numbers in any order); returns how many.
int DropRepeated(QList<HistoryDraw>& draws)
{
    QList<HistoryDraw> kept;
    kept.reserve(draws.size());
    QList<QList<int>> ofDate;
    int repeated = 0;
    for (HistoryDraw& draw : draws) {
        if (kept.isEmpty() || kept.last().date != draw.date)
            ofDate.clear();
        QList<int> numbers = SortedNumbers(draw.numbers);
        if (ofDate.contains(numbers)) {
            ++repeated;
            continue;
        }
        ofDate.append(std::move(numbers));
        kept.append(std::move(draw));
    }
    draws = std::move(kept);
    return repeated;
}

void PutDraw(CellTable& table, int row, const HistoryDraw& draw)
{
    table(0, row) = Cell::fromWhole(row);
    table(1, row) = Cell::fromDate(draw.date);
    for (int column = 2; column < Limits::DrawColumns; ++column) {
        const int index = column - 2;
        table(column, row) = Cell::fromWhole(index < draw.numbers.size() ? draw.numbers[index] : 0);
    }
    // A shaped table's second-pool columns; a classic one has none.
    for (int column = Limits::SecondColumn; column < table.columns(); ++column) {
        const int index = column - Limits::SecondColumn;
        if (index < draw.second.size())
            table(column, row) = Cell::fromWhole(draw.second[index]);
        else
            table(column, row) = Cell();
    }
}

// A draw's numbers, its second pool's after " + ": "3 11 19 27 38 45 + 7".
QString DrawText(const QList<int>& numbers, const QList<int>& second)
{
    return second.isEmpty() ? NumbersText(numbers) : NumbersText(numbers) + QStringLiteral(" + ") + NumbersText(second);
}

// The second pool as a database shape says it: "5 numbers from 1 to 69 and 1 from 1 to 26",
// "6 numbers from 1 to 59 and a bonus ball".
QString ShapeText(const LotteryShape& shape)
{
    QString text = QStringLiteral("%1 numbers from 1 to %2").arg(shape.mainCount).arg(shape.mainHighest);
    if (shape.secondCount == 0)
        return text;
    if (shape.secondPool == SecondPool::SameDrum)
        return text
            + (shape.secondCount == 1 ? QStringLiteral(" and a bonus ball")
                                      : QStringLiteral(" and %1 bonus balls").arg(shape.secondCount));
    return text
        + QStringLiteral(" and %1 from %2 to %3")
              .arg(shape.secondCount)
              .arg(shape.secondLowest)
              .arg(shape.secondHighest);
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

int SkippedLines(const HistoryReading& reading)
{
    return std::max(reading.skippedCount, int(reading.skipped.size()));
}

HistoryOutcome Refused(const QString& text)
{
    HistoryOutcome outcome;
    outcome.summary = text;
    return outcome;
}

std::optional<QString> CannotTake(const HistoryReading& reading, const QString& nothing)
{
    if (!reading.problem.isEmpty())
        return reading.problem + QLatin1Char(' ') + nothing;
    if (reading.draws.isEmpty())
        return QStringLiteral("No draws were found with these settings. ") + nothing;
    return std::nullopt;
}

QString LeftOutText(int leftOut)
{
    return QStringLiteral(" The oldest %1 left out: the database holds at most 2,000 draws.")
        .arg(leftOut == 1 ? QStringLiteral("draw was") : GroupedCount(leftOut) + QStringLiteral(" draws were"));
}

// "; 3 lines skipped; 1 repeated draw dropped": what an import or an update passed over.
QString PassedOverText(const HistoryOutcome& outcome)
{
    QString text;
    if (outcome.skippedLines > 0)
        text += QStringLiteral("; ") + CountedText(outcome.skippedLines, "line", "lines") + QStringLiteral(" skipped");
    if (outcome.repeated > 0)
        text += QStringLiteral("; ") + CountedText(outcome.repeated, "repeated draw", "repeated draws")
            + QStringLiteral(" dropped");
    return text;
}

// A draw of the database in memory, as the update compares it.
struct HeldDraw {
    int row = 0;
    QDate date;
    QList<int> numbers;  // as stored
    QList<int> sorted;
    QList<int> second;  // the second pool's, as stored
};

// A draw of the file that stands for a draw of the database on its date.
struct Correction {
    int held = 0;  // index among the held draws
    HistoryDraw draw;
};

// A draw of the updated database: a held one (of `held`) or one the file adds.
struct MergedDraw {
    QDate date;
    int held = -1;
    int fresh = -1;
};

QString CorrectionQuestion(const QList<Correction>& corrections, const std::vector<HeldDraw>& held)
{
    const auto count = corrections.size();
    QString text = count == 1 ? QStringLiteral("1 draw in the file differs from the database's draw of that date:")
                              : QStringLiteral("%1 draws in the file differ from the database's draws of their dates:")
                                    .arg(GroupedCount(count));
    for (qsizetype k = 0; k < std::min<qsizetype>(count, CorrectionsShown); ++k) {
        const HeldDraw& was = held[size_t(corrections[k].held)];
        text += QStringLiteral("\r\n%1: the database has %2, the file %3")
                    .arg(ShortDateText(was.date), DrawText(was.numbers, was.second),
                         DrawText(corrections[k].draw.numbers, corrections[k].draw.second));
    }
    if (count > CorrectionsShown)
        text += QStringLiteral("\r\nand %1 more").arg(GroupedCount(count - CorrectionsShown));
    text += QStringLiteral("\r\n\r\nTake the file's numbers (Yes), keep the database's (No), or add nothing (Cancel)?");
    return text;
}

QString DropQuestion(int held, int most, int adding, int dropping, QDate oldest, QDate lastDropped)
{
    QString text = held >= most
        ? QStringLiteral("The database holds %1 draws, the most it can hold.").arg(GroupedCount(held))
        : QStringLiteral("The database holds %1 draws and can hold %2.").arg(GroupedCount(held), GroupedCount(most));
    const QString added = CountedText(adding, "draw", "draws");
    if (dropping == 1)
        return text
            + QStringLiteral(" Adding %1 drops its oldest draw, of %2. Drop it?").arg(added, ShortDateText(oldest));
    return text
        + QStringLiteral(" Adding %1 drops its %2 oldest draws, from %3 to %4. Drop them?")
              .arg(added, GroupedCount(dropping), ShortDateText(oldest), ShortDateText(lastDropped));
}

}  // namespace

HistoryOutcome ImportHistory(const HistoryReading& reading, const HistoryLayout& layout, const QString& historyName,
                             ProgramState& state, Services& services, UnsavedQuestion unsaved)
{
    if (const auto refusal = CannotTake(reading, QStringLiteral("Nothing was changed.")))
        return Refused(*refusal);
    QList<HistoryDraw> draws = DrawnOrder(reading);
    HistoryOutcome outcome;
    outcome.repeated = DropRepeated(draws);
    outcome.skippedLines = SkippedLines(reading);
    outcome.leftOut = NotKept(reading);
    if (draws.size() > HistoryLimits::MaxDraws) {
        const int over = int(draws.size()) - HistoryLimits::MaxDraws;
        outcome.leftOut += over;
        draws.erase(draws.begin(), draws.begin() + over);
    }
    // A shaped history takes the shape of its game when the catalogue has it, so that
    // numbers a few dozen draws never reached still fit.
    const std::optional<LotteryEntry> game = HistoryLottery(layout, reading);
    const LotteryShape shape = game ? game->shape : HistoryShape(layout);
    if (const QString problem = ShapeProblem(shape); !problem.isEmpty())
        return Refused(problem + QStringLiteral(" Nothing was changed."));
    // Asked only now: a history that cannot be imported erases nothing.
    if (unsaved == UnsavedQuestion::Ask && AskToKeepUnsavedDraws(state, services))
        return HistoryOutcome{};

    state.DrawTable = CellTable();
    SetDrawShape(state, shape);
    state.LotteryName = game ? game->name : QString();
    state.PrizeTiers = game ? game->tiers : QList<PrizeTier>();
    state.SecondCounts = NumberTable{};
    // Numbers above 60 without a second pool are saved in the shaped form too, which
    // wants its fifteen columns.
    const int columns = IsShapedDatabase(state) ? Limits::ShapedColumns : DrawTableColumns(state);
    CellTable table(columns, Limits::DrawRows);
    for (int row = 1; row <= draws.size(); ++row)
        PutDraw(table, row, draws[row - 1]);
    state.DrawTable = std::move(table);
    state.RecordCount = int(draws.size());
    state.DbTitle = layout.title.left(Limits::TitleLength);
    state.DbFileName = HistoryDatabaseName(historyName);
    state.PrintLines = QStringList(4);
    state.NumberCounts = NumberTable{};
    ProposeAdvance(state);
    state.DbChanged = 1;

    outcome.done = true;
    outcome.added = state.RecordCount;
    outcome.summary = QStringLiteral("Imported ") + CountedText(outcome.added, "draw", "draws")
        + PassedOverText(outcome) + QLatin1Char('.');
    if (outcome.leftOut > 0)
        outcome.summary += LeftOutText(outcome.leftOut);
    return outcome;
}

HistoryOutcome AddHistory(const HistoryText& text, const HistoryLayout& layout, ProgramState& state, Services& services)
{
    const int picks = state.NumColumns - 2;
    const int highest = state.HighestNumber;
    const int count = std::min(state.RecordCount, state.DrawTable.rows() - 1);
    if (count < 1 || picks < 1 || picks > HistoryLimits::MaxPicks || highest < 1 || highest > HistoryLimits::MaxHighest
        || state.DrawTable.columns() < picks + 2)
        return Refused(
            QStringLiteral("The database in memory holds no draws to add to: use Import. Nothing was added."));
    const LotteryShape heldShape = DrawShape(state);
    const QString shape = ShapeText(heldShape);
    if (layout.picks != picks)
        return Refused(QStringLiteral("These draws have %1 numbers, the database in memory %2: set Numbers a draw to "
                                      "%3, or use Import for a new database. Nothing was added.")
                           .arg(layout.picks)
                           .arg(shape)
                           .arg(picks));

    // A shaped database takes only draws of its shape: a second pool it lacks, or one it
    // has missing from the file, would leave its draws half known.
    const int secondCount = heldShape.secondCount;
    if (secondCount > 0 && (layout.second.count() != secondCount || layout.second.pool != heldShape.secondPool))
        return Refused(QStringLiteral("These draws have %1, the database in memory %2. Nothing was added.")
                           .arg(ShapeText(HistoryShape(layout)), shape));

    // The highest number a few lines hold is a guess; the database's is known. Read up to
    // the program's highest, a draw above the database's is named.
    HistoryLayout shaped = layout;
    shaped.highest = HistoryLimits::MaxHighest;
    // A classic database takes the main numbers alone, as it always has.
    if (secondCount == 0)
        shaped.second = HistorySecond{};
    else if (heldShape.secondPool == SecondPool::OwnDrum) {
        shaped.second.lowest = 0;
        shaped.second.highest = HistoryLimits::MaxHighest;
    }
    const HistoryReading reading = ReadHistory(text, shaped);
    if (!reading.problem.isEmpty())
        return Refused(reading.problem + QStringLiteral(" Nothing was added."));
    for (const HistoryDraw& draw : reading.draws) {
        const int top = *std::max_element(draw.numbers.cbegin(), draw.numbers.cend());
        if (top > highest)
            return Refused(
                QStringLiteral("Line %1 holds the number %2; the database in memory has %3. Nothing was added.")
                    .arg(draw.line)
                    .arg(top)
                    .arg(shape));
    }
    // Draws of another game of the same counts fit the ranges but are not this game's.
    if (secondCount > 0 && !state.LotteryName.isEmpty()) {
        const auto game = MatchingLottery(HistoryShape(layout), NewestDraw(reading), layout.title);
        if (game && game->name != state.LotteryName)
            return Refused(QStringLiteral("These draws are of %1, the database in memory of %2 (%3). Nothing was "
                                          "added.")
                               .arg(game->name, state.LotteryName, shape));
    }
    for (const HistoryDraw& draw : reading.draws) {
        for (const int number : draw.second) {
            const bool fits = heldShape.secondPool == SecondPool::SameDrum
                ? number <= highest
                : number >= heldShape.secondLowest && number <= heldShape.secondHighest;
            if (!fits)
                return Refused(QStringLiteral("Line %1 holds the second-pool number %2; the database in memory has "
                                              "%3. Nothing was added.")
                                   .arg(draw.line)
                                   .arg(number)
                                   .arg(shape));
        }
    }
    if (reading.highestSeen > highest)
        return Refused(
            QStringLiteral("These draws hold numbers up to %1, the database in memory %2. Nothing was added.")
                .arg(reading.highestSeen)
                .arg(shape));
    if (reading.draws.isEmpty()) {
        const QString why = reading.skipped.isEmpty()
            ? QString()
            : QStringLiteral(" (line %1: %2)").arg(reading.skipped[0].line).arg(reading.skipped[0].reason);
        return Refused(QStringLiteral("None of these lines holds a draw that fits the database in memory, %1%2. "
                                      "Nothing was added.")
                           .arg(shape, why));
    }

    std::vector<HeldDraw> held;
    held.reserve(size_t(count));
    QHash<QDate, QList<int>> heldOn;  // a date's held draws, in the order drawn
    for (int row = 1; row <= count; ++row) {
        const auto date = CellDate(state.DrawTable(1, row));
        if (!date)
            return Refused(QStringLiteral("Draw %1 in memory has no date the program can read; correct it on the "
                                          "Database screen first. Nothing was added.")
                               .arg(row));
        HeldDraw draw{row, *date, {}, {}, {}};
        for (int k = 0; k < picks; ++k)
            draw.numbers.append(int(CellNumber(state.DrawTable(k + 2, row))));
        for (int k = 0; k < secondCount; ++k)
            draw.second.append(SecondNumberOf(state, row, k));
        draw.sorted = SortedNumbers(draw.numbers);
        heldOn[*date].append(int(held.size()));
        held.push_back(std::move(draw));
    }

    HistoryOutcome outcome;
    outcome.skippedLines = SkippedLines(reading);
    QList<HistoryDraw> draws = DrawnOrder(reading);
    outcome.repeated = DropRepeated(draws);
    QList<HistoryDraw> fresh;
    QList<Correction> corrections;
    for (qsizetype first = 0; first < draws.size();) {
        const QDate date = draws[first].date;
        qsizetype end = first;
        while (end < draws.size() && draws[end].date == date)
            ++end;
        const QList<int> ofDate = heldOn.value(date);
        QList<bool> matched(ofDate.size(), false);
        QList<HistoryDraw> others;
        for (qsizetype k = first; k < end; ++k) {
            const QList<int> numbers = SortedNumbers(draws[k].numbers);
            qsizetype match = 0;
            const QList<int> second = SortedNumbers(draws[k].second);
            while (match < ofDate.size()
                   && (matched[match] || held[size_t(ofDate[match])].sorted != numbers
                       || SortedNumbers(held[size_t(ofDate[match])].second) != second))
                ++match;
            if (match < ofDate.size()) {
                matched[match] = true;
                ++outcome.identical;
            } else {
                others.append(draws[k]);
            }
        }
        // Of the date's draws neither side matched, each of the database's is corrected by
        // the file's closest to it (the most numbers shared, else the first drawn); the
        // file's left over are more draws of the date, and added.
        QList<QList<int>> othersSorted;
        for (const HistoryDraw& draw : others)
            othersSorted.append(SortedNumbers(draw.numbers));
        QList<bool> paired(others.size(), false);
        for (;;) {
            int mostShared = -1;
            qsizetype file = -1;
            qsizetype inMemory = -1;
            for (qsizetype j = 0; j < ofDate.size(); ++j) {
                for (qsizetype i = 0; i < others.size() && !matched[j]; ++i) {
                    const int shared = paired[i] ? -1 : SharedNumbers(held[size_t(ofDate[j])].sorted, othersSorted[i]);
                    if (shared > mostShared) {
                        mostShared = shared;
                        file = i;
                        inMemory = j;
                    }
                }
            }
            if (file < 0)
                break;
            matched[inMemory] = true;
            paired[file] = true;
            corrections.append({ofDate[inMemory], others[file]});
        }
        for (qsizetype i = 0; i < others.size(); ++i) {
            if (!paired[i])
                fresh.append(std::move(others[i]));
        }
        first = end;
    }

    // Said in the database's order.
    std::stable_sort(corrections.begin(), corrections.end(),
                     [](const Correction& a, const Correction& b) { return a.held < b.held; });
    bool takeCorrections = false;
    if (!corrections.isEmpty()) {
        const int answer = services.messageBox(CorrectionQuestion(corrections, held), ImportTitle,
                                               MsgStyle::YesNoCancel);
        if (answer != MsgAnswer::Yes && answer != MsgAnswer::No)
            return HistoryOutcome{};
        takeCorrections = answer == MsgAnswer::Yes;
    }

    // Held draws first, so a draw added to a date comes after the ones it has.
    std::vector<MergedDraw> merged;
    merged.reserve(held.size() + size_t(fresh.size()));
    for (size_t k = 0; k < held.size(); ++k)
        merged.push_back({held[k].date, int(k), -1});
    for (qsizetype k = 0; k < fresh.size(); ++k)
        merged.push_back({fresh[k].date, -1, int(k)});
    std::stable_sort(merged.begin(), merged.end(),
                     [](const MergedDraw& a, const MergedDraw& b) { return a.date < b.date; });
    // A database made larger by insertions keeps its size.
    const int most = std::max(Limits::MaxAddRecords, std::min(count, Limits::MaxRecords));
    const size_t over = merged.size() > size_t(most) ? merged.size() - size_t(most) : 0;
    int dropping = 0;
    int tooOld = 0;
    for (size_t k = 0; k < over; ++k)
        (merged[k].held >= 0 ? dropping : tooOld) += 1;
    const int adding = int(fresh.size()) - tooOld;
    if (dropping > 0) {
        QDate firstDropped;
        QDate lastDropped;
        for (size_t k = 0; k < over; ++k) {
            if (merged[k].held < 0)
                continue;
            if (!firstDropped.isValid())
                firstDropped = merged[k].date;
            lastDropped = merged[k].date;
        }
        if (services.messageBox(DropQuestion(count, most, adding, dropping, firstDropped, lastDropped), ImportTitle,
                                MsgStyle::YesNo | MsgStyle::DefaultButton2)
            != MsgAnswer::Yes)
            return HistoryOutcome{};
    }
    merged.erase(merged.begin(), merged.begin() + qsizetype(over));

    outcome.added = adding;
    outcome.dropped = dropping;
    outcome.leftOut = NotKept(reading) + tooOld;
    (takeCorrections ? outcome.corrected : outcome.conflicts) = int(corrections.size());
    outcome.summary = QStringLiteral("Added %1; %2 already in the database skipped")
                          .arg(CountedText(outcome.added, "draw", "draws"),
                               CountedText(outcome.identical, "draw", "draws"));
    if (outcome.corrected > 0)
        outcome.summary += QStringLiteral("; ") + CountedText(outcome.corrected, "draw", "draws")
            + QStringLiteral(" corrected");
    if (outcome.conflicts > 0)
        outcome.summary += QStringLiteral("; ") + CountedText(outcome.conflicts, "correction", "corrections")
            + QStringLiteral(" not taken");
    outcome.summary += PassedOverText(outcome) + QLatin1Char('.');
    if (outcome.dropped == 1)
        outcome.summary += QStringLiteral(" The oldest draw of the database was dropped to make room.");
    else if (outcome.dropped > 1)
        outcome.summary += QStringLiteral(" The oldest %1 draws of the database were dropped to make room.")
                               .arg(GroupedCount(outcome.dropped));
    if (outcome.leftOut > 0)
        outcome.summary += LeftOutText(outcome.leftOut);
    if (outcome.added == 0 && outcome.corrected == 0 && outcome.dropped == 0)
        return outcome;

    std::vector<const HistoryDraw*> taken(held.size(), nullptr);
    if (takeCorrections) {
        for (const Correction& correction : corrections)
            taken[size_t(correction.held)] = &correction.draw;
    }
    CellTable table(std::max(state.DrawTable.columns(), Limits::DrawColumns),
                    std::max(state.DrawTable.rows(), int(merged.size()) + 1));
    for (int row = 1; row <= int(merged.size()); ++row) {
        const MergedDraw& draw = merged[size_t(row - 1)];
        if (draw.fresh >= 0) {
            PutDraw(table, row, fresh[draw.fresh]);
            continue;
        }
        const int from = held[size_t(draw.held)].row;
        for (int column = 1; column < state.DrawTable.columns(); ++column)
            table(column, row) = state.DrawTable(column, from);
        table(0, row) = Cell::fromWhole(row);
        if (const HistoryDraw* correction = taken[size_t(draw.held)]) {
            for (int k = 0; k < picks; ++k)
                table(k + 2, row) = Cell::fromWhole(correction->numbers.value(k));
            for (int k = 0; k < secondCount; ++k)
                table(Limits::SecondColumn + k, row) = Cell::fromWhole(correction->second.value(k));
        }
    }
    state.DrawTable = std::move(table);
    state.RecordCount = int(merged.size());
    state.NumberCounts = NumberTable{};
    state.SecondCounts = NumberTable{};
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
    const int second = std::clamp(state.SecondCount, 0, kMaxSupplementaryCount);
    QString header = QStringLiteral("Draw,Date");
    for (int k = 1; k <= picks; ++k)
        header += QStringLiteral(",N") + QString::number(k);
    for (int k = 1; k <= second; ++k)
        header += QStringLiteral(",B") + QString::number(k);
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
        for (int k = 0; k < second; ++k) {
            const int number = SecondNumberOf(state, row, k);
            line += QLatin1Char(',') + (number >= 0 ? QString::number(number) : QString());
        }
        AppendLine(out, line);
    }
    return out;
}

QString HistoryDatabaseName(const QString& historyName)
{
    const QString base = QFileInfo(historyName).completeBaseName();
    return (base.isEmpty() ? QStringLiteral("History") : base) + QStringLiteral(".lto");
}

QString ExportPath(const QString& path)
{
    const QFileInfo info(path);
    return !info.fileName().isEmpty() && info.suffix().isEmpty() ? path + QStringLiteral(".csv") : path;
}

bool ExportHistoryFile(const QString& path, const ProgramState& state, Services& services)
{
    const QString target = ExportPath(path);
    const QString name = QFileInfo(target).fileName();
    // The file dialog asked about the name without its ending, never about this one.
    if (target != path && QFileInfo::exists(target)
        && services.messageBox(QStringLiteral("%1 already exists. Replace it?").arg(name), ExportTitle, MsgStyle::YesNo)
            != MsgAnswer::Yes)
        return false;
    if (!WriteFileWhole(target, WriteHistoryCsv(state))) {
        services.messageBox(
            QStringLiteral("The draws could not be written to %1. Check the folder and the name.").arg(name),
            QStringLiteral("Saving Error"), MsgStyle::OkOnly);
        return false;
    }
    services.messageBox(QStringLiteral("Exported %1 to %2.").arg(CountedText(state.RecordCount, "draw", "draws"), name),
                        ExportTitle, MsgStyle::Information);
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
