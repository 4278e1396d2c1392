// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, opened as an investment sheet through the tracker's open command and
// calculated as the screen does, then saved and opened again. The open either gives a
// sheet of the right shape (whatever the lines, their length or the characters of the
// texts) or the empty sheet with its message; the calculation keeps
// the described rows in order and sums them right; what was saved comes back as
// written, and a second save writes the same bytes.

#include "fuzzharness.h"

#include "core/cell.h"
#include "core/textforms.h"
#include "invest/amounts.h"
#include "invest/invfile.h"
#include "invest/sheet.h"
#include "scriptedservices.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

const QString NotFound = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");

void RequireSheetShape(const ProgramState& state)
{
    Fuzz::Require(state.InvSheet.columns() == 2 && state.InvSheet.rows() == Limits::SheetRows,
                  "the sheet keeps 2 columns by 112 rows");
    Fuzz::Require(std::isfinite(state.InvRowCount), "the row count is a finite number");
    for (int column = 0; column < 2; ++column)
        Fuzz::Require(state.InvSheet(column, 0).isEmpty(), "row 0 of the sheet is never used");
    // Any length and any character open; a text keeps its first 1,000 characters, so
    // that the sheet saves into a file that opens again.
    for (int row = 1; row < Limits::SheetRows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Cell& cell = state.InvSheet(column, row);
            Fuzz::Require(cell.kind() != Cell::Kind::Text || cell.text().size() <= 1000,
                          "a text keeps at most 1,000 characters");
        }
    }
}

// What the screen relies on after every calculation.
void RequireCalculated(const ProgramState& state)
{
    const int count = int(state.InvRowCount);
    Fuzz::Require(state.InvRowCount == count && count >= 0 && count <= SheetLimits::Rows,
                  "the calculation counts 0..105 rows");
    for (int row = 1; row < Limits::SheetRows; ++row) {
        const bool counted = row <= count;
        Fuzz::Require(CellText(state.InvSheet(0, row)).isEmpty() != counted,
                      "the counted rows, and only they, have a description");
        if (!counted)
            Fuzz::Require(state.InvSheet(1, row).isEmpty(), "no amount is left under the counted rows");
        else if (IsSubTotalRow(state.InvSheet(0, row)))
            Fuzz::Require(
                (state.InvSheet(1, row).kind() == Cell::Kind::Real && std::isfinite(state.InvSheet(1, row).real()))
                    || state.InvSheet(1, row).kind() == Cell::Kind::Amount,
                "a sub total row holds a finite sum or an exact amount");
    }
}

// What the calculation made of the sheet it was given: the rows with a description, in
// their order, each with its amount; a Sub Total row the sum of the amounts since the
// previous one; the total the amounts in ten-thousandths, sub totals left out. A sum
// beyond the range, or over an amount beyond it, is AmountBeyond.
void RequireCalculatedFrom(const CellTable& given, const ProgramState& state)
{
    __extension__ typedef __int128 Wide;
    auto figure = [](Wide sum, bool beyond) {
        return beyond || sum > LargestAmount || sum < -LargestAmount ? AmountBeyond : qint64(sum);
    };
    const int count = int(state.InvRowCount);
    int n = 0;
    Wide sum = 0;
    bool sumBeyond = false;
    Wide total = 0;
    bool totalBeyond = false;
    for (int row = 1; row <= SheetLimits::Rows; ++row) {
        const Cell& description = given(0, row);
        if (CellText(description).isEmpty())
            continue;
        ++n;
        Fuzz::Require(n <= count && state.InvSheet(0, n) == description, "the described rows are kept, in their order");
        const Cell& amount = state.InvSheet(1, n);
        if (IsSubTotalRow(description)) {
            const qint64 expected = figure(sum, sumBeyond);
            if (CellAmount(amount) != expected)
                Fuzz::Broken("a sub total is the sum of the amounts above it",
                             Fuzz::CellsAt("InvSheet", 1, n, QString::number(expected), CellText(amount)));
            sum = 0;
            sumBeyond = false;
            continue;
        }
        Fuzz::Require(amount == given(1, row), "an amount stays with its description");
        const qint64 value = CellAmount(amount);
        if (value == AmountBeyond)
            sumBeyond = totalBeyond = true;
        sum += value;
        total += value;
    }
    Fuzz::Require(n == count, "every described row is counted");
    if (state.InvTotal != figure(total, totalBeyond))
        Fuzz::Broken("the total is the sum of the amounts",
                     QStringLiteral("%1 instead of %2").arg(state.InvTotal).arg(figure(total, totalBeyond)));
}

// Exact halves go to the even digit, as in the file, and -0 is 0.
std::string FifteenDigitForm(double value)
{
    value += 0.0;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, written.ptr);
}

// A text as saved; a number to the fifteen digits the file keeps.
void RequireSameAfterSave(const ProgramState& before, const ProgramState& after)
{
    Fuzz::Require(after.InvRowCount == before.InvRowCount, "the row count comes back");
    auto number = [](const Cell& cell) { return cell.kind() == Cell::Kind::Whole || cell.kind() == Cell::Kind::Real; };
    auto Value = [](const Cell& cell) { return cell.kind() == Cell::Kind::Whole ? double(cell.whole()) : cell.real(); };
    for (int row = 1; row < Limits::SheetRows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Cell& was = before.InvSheet(column, row);
            const Cell& is = after.InvSheet(column, row);
            bool same = false;
            const char* promise = "an empty, whole or date cell comes back the same";
            if (was.kind() == Cell::Kind::Text) {
                promise = "a text cell comes back as saved";
                same = is.kind() == Cell::Kind::Text && is.text() == Fuzz::AsSaved(was.text());
            } else if (was.kind() == Cell::Kind::Real) {
                promise = "a real number comes back to fifteen digits";
                same = number(is) && FifteenDigitForm(Value(is)) == FifteenDigitForm(was.real());
            } else if (was.kind() == Cell::Kind::Amount && was.amount() == AmountBeyond) {
                promise = "a sub total beyond the range is saved without a figure";
                same = is.isEmpty();
            } else {
                same = is == was;
            }
            if (!same)
                Fuzz::Broken(promise, Fuzz::CellsAt("InvSheet", column, row, CellText(was), CellText(is)));
        }
    }
}

// The sheet an open replaces, calculated and saved, with more rows than many inputs
// hold, so that anything of it left behind shows.
void HoldPreviousSheet(ProgramState& state)
{
    state.InvSheet = NewInvSheet();
    for (int row = 1; row <= 8; ++row) {
        state.InvSheet(0, row) = Cell::fromText(row % 4 == 0 ? QStringLiteral("Sub Total") : QStringLiteral("Before"));
        state.InvSheet(1, row) = Cell::fromReal(-2.5 * row);
    }
    CalculateSheet(state);
    state.InvFileName = QStringLiteral("before.inv");
}

OpenOutcome Open(ProgramState& state, const QString& path, QList<ScriptedServices::Message>& messages)
{
    OpenOutcome outcome = OpenOutcome::Failed;
    messages = Fuzz::AnsweringDialog(path, [&](ScriptedServices& services) { outcome = OpenInvFile(state, services); });
    Fuzz::Require(state.InvChanged == 0 && state.AppMode == AppModes::None && state.DialogPath.isEmpty(),
                  "an open leaves nothing unsaved and no dialog pending");
    return outcome;
}

QList<ScriptedServices::Message> Save(ProgramState& state, const QString& path)
{
    state.InvChanged = 1;
    return Fuzz::AnsweringDialog(path, [&](ScriptedServices& services) { SaveInvFile(state, services); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString input = Fuzz::ScratchFile("input.inv");
    static const QString saved = Fuzz::ScratchFile("saved.inv");
    static const QString again = Fuzz::ScratchFile("again.inv");
    Fuzz::PutFile(input, data, size);

    ProgramState state = Fuzz::StartedState();
    HoldPreviousSheet(state);
    QList<ScriptedServices::Message> messages;
    const OpenOutcome outcome = Open(state, input, messages);
    RequireSheetShape(state);
    if (outcome == OpenOutcome::Failed) {
        Fuzz::Require(messages.size() == 1 && messages[0].text == NotFound
                          && messages[0].title == QStringLiteral("Loading Error")
                          && messages[0].style == MsgStyle::OkOnly,
                      "a sheet that cannot be read says so");
        Fuzz::Require(state.InvSheet == NewInvSheet() && state.InvRowCount == 0 && state.InvFileName.isEmpty(),
                      "a failed open leaves the empty sheet");
        return 0;
    }
    Fuzz::Require(outcome == OpenOutcome::Opened && messages.isEmpty(), "a sheet that opened shows no message");
    Fuzz::Require(state.InvFileName == QStringLiteral("input.inv"), "the open names the file");

    const CellTable given = state.InvSheet;
    CalculateSheet(state);
    RequireCalculated(state);
    RequireCalculatedFrom(given, state);
    QFile::remove(saved);
    const auto said = Save(state, saved);
    if (state.InvRowCount == 0) {
        Fuzz::Require(said.size() == 1 && said[0].text == QStringLiteral("No Records to Save")
                          && said[0].title == QStringLiteral("Help") && said[0].style == MsgStyle::OkOnly
                          && !QFile::exists(saved),
                      "a sheet without rows is not saved");
        return 0;
    }
    Fuzz::Require(said.isEmpty() && state.InvChanged == 0 && state.InvFileName == QStringLiteral("saved.inv"),
                  "a calculated sheet saves without a word");

    ProgramState reread = Fuzz::StartedState();
    HoldPreviousSheet(reread);
    Fuzz::Require(Open(reread, saved, messages) == OpenOutcome::Opened && messages.isEmpty(), "a saved sheet opens");
    RequireSheetShape(reread);
    RequireSameAfterSave(state, reread);
    Fuzz::Require(Save(reread, again).isEmpty() && Fuzz::FileBytes(again) == Fuzz::FileBytes(saved),
                  "saving what was read back writes the same bytes");
    return 0;
}
