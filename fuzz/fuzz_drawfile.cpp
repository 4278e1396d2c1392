// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, opened as a draw database through the menu's open command, then saved and
// opened again. The open either gives a database every screen can trust or the empty
// one with its message; what was opened comes back from its own file as the writer
// promises (once any date the file cannot hold has been corrected, as the user would
// after the save refused it), and a second save writes the same bytes.

#include "fuzzharness.h"

#include "core/cell.h"
#include "core/drawfile.h"
#include "drawbuilder.h"
#include "editor/distribution.h"
#include "scriptedservices.h"

#include <QList>

namespace {

const QString LoadingError = QStringLiteral("Loading Error");
const QString OldFormat = QStringLiteral("File in wrong or old format. Will try to load it.");
const QString NotFound = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
const QString BadFilename = QStringLiteral(" Bad Filename. Must be in the form MYFILE.LTO");
const QString TitleCut = QStringLiteral("The title is longer than 1000 characters. Only its first 1000 are kept.");

bool Is(const ScriptedServices::Message& message, const QString& text, const QString& title)
{
    return message.text == text && message.title == title && message.style == MsgStyle::OkOnly;
}

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// True whatever an open did: the tables keep their size and the shape stays in the
// ranges the screens index with.
void RequireShape(const ProgramState& state)
{
    Fuzz::Require(state.DrawTable.columns() == DrawTableColumns(state) && state.DrawTable.rows() == Limits::DrawRows,
                  "the draw table has the shape's 12 or 15 columns by 2,003 rows");
    Fuzz::Require(Within(state.RecordCount, 0, Limits::MaxRecords), "RecordCount in 0..2002");
    Fuzz::Require(Within(state.NumColumns, 3, Limits::DrawColumns), "NumColumns in 3..12");
    Fuzz::Require(Within(state.HighestNumber, 1, Limits::TableNumber), "HighestNumber in 1..90");
    Fuzz::Require(Within(state.SecondCount, 0, kMaxSupplementaryCount) && Within(state.SecondLowest, 0, 1)
                      && Within(state.SecondHighest, 0, Limits::TableNumber),
                  "the second pool in the ranges the tables hold");
    Fuzz::Require(state.SecondCount == 0 || state.SecondHighest - state.SecondLowest + 1 >= state.SecondCount,
                  "a second pool holds at least the numbers a draw takes of it");
    for (const PrizeTier& tier : state.PrizeTiers)
        Fuzz::Require(Within(tier.main, 0, state.NumColumns - 2) && Within(tier.second, 0, state.SecondCount),
                      "a prize asks no more matches than the shape has");
    Fuzz::Require(state.SecondCounts == NumberTable{}, "an open clears the second pool's counts");
    Fuzz::Require(Within(state.Ada1Days, 0, 6), "Ada1Days in 0..6");
    Fuzz::Require(Within(state.Ada2Days, 0, 7) && Within(state.AdaNextDays, 0, 7), "Ada2Days and AdaNextDays in 0..7");
    Fuzz::Require(state.DbTitle.size() <= Limits::FileTextLength, "a title keeps at most 1,000 characters");
    Fuzz::Require(state.NumberCounts == NumberTable{}, "an open clears the counts");
    Fuzz::Require(state.AppMode == AppModes::None && state.DialogPath.isEmpty(), "an open leaves no dialog pending");
    Fuzz::Require(state.DbChanged == 0, "an open, done or failed, leaves nothing unsaved");
    // Row 0 and the rows past the draws are never read, so nothing may be left there.
    for (int row = 0; row < Limits::DrawRows; row = row == 0 ? state.RecordCount + 1 : row + 1) {
        for (int column = 0; column < state.DrawTable.columns(); ++column)
            Fuzz::Require(state.DrawTable(column, row).isEmpty(), "only rows 1..RecordCount hold cells");
    }
}

bool Writable(const std::optional<QDate>& date)
{
    return date && date->isValid() && date->year() >= 1 && date->year() <= 9999;
}

// A save may refuse only a database holding a date it cannot write.
bool HoldsUnwritableDate(const ProgramState& state)
{
    for (int row = 1; row <= state.RecordCount; ++row) {
        const Cell& number = state.DrawTable(0, row);
        if (!Writable(CellDate(state.DrawTable(1, row)))
            || (number.kind() == Cell::Kind::Date && !Writable(number.date())))
            return true;
    }
    return false;
}

// What the user would do after that refusal: correct each such date. The rest of the
// database still has to come back from its file.
void CorrectUnwritableDates(ProgramState& state)
{
    for (int row = 1; row <= state.RecordCount; ++row) {
        if (!Writable(CellDate(state.DrawTable(1, row))))
            state.DrawTable(1, row) = Cell::fromDate(QDate(1998, 1, 3));
        const Cell& number = state.DrawTable(0, row);
        if (number.kind() == Cell::Kind::Date && !Writable(number.date()))
            state.DrawTable(0, row) = Cell::fromWhole(row);
    }
}

// The record number cell as it was, the date as a date, every number column as its value.
void RequireSameAfterSave(const ProgramState& before, const ProgramState& after)
{
    Fuzz::Require(after.RecordCount == before.RecordCount && after.NumColumns == before.NumColumns
                      && after.HighestNumber == before.HighestNumber && after.Ada1Days == before.Ada1Days
                      && after.Ada2Days == before.Ada2Days && after.AdaNextDays == before.AdaNextDays,
                  "the header comes back as saved");
    Fuzz::Require(DrawShape(after) == DrawShape(before), "the shape comes back as saved");
    // A classic database is saved in the classic form, which has no room for them.
    if (IsShapedDatabase(before))
        Fuzz::Require(after.PrizeTiers == before.PrizeTiers && after.LotteryName == Fuzz::AsSaved(before.LotteryName),
                      "a shaped database's prizes and name come back as saved");
    Fuzz::Require(after.DbTitle == Fuzz::AsSaved(before.DbTitle), "the title comes back as saved");
    auto number = [](const Cell& cell) { return cell.kind() == Cell::Kind::Whole || cell.kind() == Cell::Kind::Real; };
    for (int row = 1; row <= before.RecordCount; ++row) {
        for (int column = 0; column < DrawTableColumns(before); ++column) {
            const Cell& was = before.DrawTable(column, row);
            const Cell& is = after.DrawTable(column, row);
            bool same = false;
            const char* promise = "every number column comes back as the value it showed";
            if (column >= Limits::SecondColumn) {
                promise = "a second-pool cell comes back as its value, or empty";
                same = was.isEmpty() ? is.isEmpty() : number(is) && CellNumber(is) == CellNumber(was);
            } else if (column == 1) {
                promise = "a draw date comes back as a date value";
                same = is.kind() == Cell::Kind::Date && is.date() == *CellDate(was);
            } else if (column > 1) {
                same = number(is) && CellNumber(is) == CellNumber(was);
            } else if (was.kind() == Cell::Kind::Text) {
                promise = "a record number cell holding a text comes back as that text";
                same = is.kind() == Cell::Kind::Text && is.text() == Fuzz::AsSaved(was.text());
            } else if (number(was)) {
                promise = "a record number comes back with its value";
                same = number(is) && CellNumber(is) == CellNumber(was);
            } else {
                promise = "an empty or date record number cell comes back the same";
                same = is == was;
            }
            if (!same)
                Fuzz::Broken(promise, Fuzz::CellsAt("DrawTable", column, row, CellText(was), CellText(is)));
        }
    }
}

// What the Database screen works out as it shows an opened file: the counts, the
// ranking and the summary line.
void RequireCounted(ProgramState& state)
{
    CountNumbers(state);
    long total = 0;
    bool drawnInRange = false;
    for (int n = 1; n <= Limits::TableNumber; ++n) {
        const int count = state.NumberCounts[1][n];
        // A file may hold a number twice in one draw; each column counts.
        Fuzz::Require(count >= 0 && count <= 10 * state.RecordCount, "a number is counted at most ten times a draw");
        Fuzz::Require(count == 0 || n <= CountedHighest(state), "nothing above the counted range is counted");
        drawnInRange = drawnInRange || (count > 0 && n <= state.HighestNumber);
        Fuzz::Require(state.NumberCounts[0][n] == (count > 0 ? n : 0), "row 0 holds each number drawn");
        total += count;
        Fuzz::Require(DistributionCountText(state, n).has_value() == (count > 0),
                      "a count shows under its number unless it is 0");
    }
    Fuzz::Require(total <= 10L * state.RecordCount, "at most ten numbers a draw are counted");
    long secondTotal = 0;
    for (int n = 0; n <= Limits::TableNumber; ++n) {
        const int count = state.SecondCounts[1][size_t(n)];
        Fuzz::Require(count == 0 || (n >= state.SecondLowest && n <= state.SecondHighest),
                      "a second-pool count lies within the pool");
        secondTotal += count;
    }
    Fuzz::Require(secondTotal <= long(state.SecondCount) * state.RecordCount,
                  "at most the pool's numbers a draw are counted");
    const std::optional<QString> summary = RankAndSummarize(state);
    Fuzz::Require(summary.has_value() == drawnInRange, "a summary exactly when a number of the lottery was drawn");
    for (int n = 2; n <= state.HighestNumber; ++n)
        Fuzz::Require(state.RankedNumbers[1][n - 1] >= state.RankedNumbers[1][n], "the ranking falls");
    state.AppMode = AppModes::None;
    state.NumberCounts = NumberTable{};
    state.RankedNumbers = NumberTable{};
    state.SecondCounts = NumberTable{};
}

// The database an open replaces: saved, counted as the Database screen counts it, and
// with more draws than many inputs hold, so that anything of it left behind shows. Its
// table holds just those draws: an open that kept it fails the shape check at once, and
// a full-size table here would cost as much as the read.
void HoldPreviousDatabase(ProgramState& state)
{
    state = DrawBuilder(state)
                .tableRows(5)
                .shape(6, 49)
                .title(QStringLiteral("Before"))
                .fileName(QStringLiteral("before.lto"))
                .draws(
                    5, [](int row) { return QDate(1990, 1, 6).addDays(7 * row); },
                    [](int row) {
                        QList<int> numbers;
                        for (int column = 2; column < Limits::DrawColumns; ++column)
                            numbers.append(column < 8 ? row + 6 * column : 0);
                        return numbers;
                    });
    CountNumbers(state);
}

OpenOutcome Open(ProgramState& state, const QString& path, QList<ScriptedServices::Message>& messages)
{
    OpenOutcome outcome = OpenOutcome::Failed;
    bool busy = false;
    messages = Fuzz::AnsweringDialog(path, [&](ScriptedServices& services) {
        outcome = LoadDrawFile(state, services);
        busy = services.busy;
    });
    Fuzz::Require(!busy || outcome == OpenOutcome::Opened,
                  "only an open that worked leaves the hourglass to the Database screen");
    return outcome;
}

QList<ScriptedServices::Message> Save(ProgramState& state, const QString& path)
{
    state.DbChanged = 1;
    return Fuzz::AnsweringDialog(path, [&](ScriptedServices& services) { SaveDrawFile(state, services); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString input = Fuzz::ScratchFile("input.lto");
    static const QString saved = Fuzz::ScratchFile("saved.lto");
    static const QString again = Fuzz::ScratchFile("again.lto");
    Fuzz::PutFile(input, data, size);

    ProgramState state = Fuzz::StartedState();
    HoldPreviousDatabase(state);
    QList<ScriptedServices::Message> messages;
    const OpenOutcome outcome = Open(state, input, messages);
    RequireShape(state);
    if (outcome == OpenOutcome::Failed) {
        if (qint64(size) > DrawFileKind().sizeLimit)
            Fuzz::Require(messages.size() == 1 && Is(messages[0], NotFound, LoadingError),
                          "a file over the size limit is refused unread, with one message");
        else
            Fuzz::Require(messages.size() == 2 && Is(messages[0], OldFormat, LoadingError)
                              && Is(messages[1], NotFound, LoadingError),
                          "a file read neither way says so after the older-format try");
        Fuzz::Require(state.RecordCount == 0 && state.DbTitle.isEmpty() && state.DbFileName.isEmpty(),
                      "a failed open leaves the empty database");
        return 0;
    }
    Fuzz::Require(outcome == OpenOutcome::Opened, "an open ends opened or failed");
    // A title cut to 1,000 characters is said once, last.
    const bool titleCut = !messages.isEmpty() && Is(messages.last(), TitleCut, LoadingError);
    if (titleCut) {
        messages.removeLast();
        Fuzz::Require(state.DbTitle.size() >= Limits::FileTextLength - 1, "only a title of 1,000 characters was cut");
    }
    Fuzz::Require(messages.isEmpty() || (messages.size() == 1 && Is(messages[0], OldFormat, LoadingError)),
                  "an open that worked shows at most the older-format message and the cut title's");
    if (!messages.isEmpty())
        Fuzz::Require(state.Ada1Days == 0 && state.Ada2Days == 7 && state.AdaNextDays == 7,
                      "a file of the older form advances dates by 7 days");
    Fuzz::Require(state.DbFileName == QStringLiteral("input.lto"), "the open names the file");
    RequireCounted(state);

    if (state.RecordCount == 0) {
        const auto said = Save(state, saved);
        const QString noRecords = QStringLiteral("No Records to Save");
        Fuzz::Require(said.size() == 1 && Is(said[0], noRecords, QStringLiteral("Help")),
                      "an empty database is not saved");
        return 0;
    }
    QFile::remove(saved);
    auto said = Save(state, saved);
    if (HoldsUnwritableDate(state)) {
        Fuzz::Require(said.size() == 1 && Is(said[0], BadFilename, QStringLiteral("Saving Error"))
                          && !QFile::exists(saved) && state.DbChanged == 1,
                      "a date the file cannot hold fails the save, writes nothing, keeps it unsaved");
        CorrectUnwritableDates(state);
        said = Save(state, saved);
    }
    Fuzz::Require(said.isEmpty() && state.DbChanged == 0 && state.DbFileName == QStringLiteral("saved.lto"),
                  "a database that opened saves without a word");

    ProgramState reread = Fuzz::StartedState();
    Fuzz::Require(Open(reread, saved, messages) == OpenOutcome::Opened && messages.isEmpty(),
                  "a saved file opens in the current form");
    RequireShape(reread);
    RequireSameAfterSave(state, reread);

    Fuzz::Require(Save(reread, again).isEmpty() && Fuzz::FileBytes(again) == Fuzz::FileBytes(saved),
                  "saving what was read back writes the same bytes");
    return 0;
}
