// Any bytes, opened as an investment sheet through the tracker's open command and
// calculated as the screen does, then saved and opened again. The open either gives a
// sheet of the right shape or the empty sheet with its message; the calculation keeps
// its counts in range; what was saved comes back as written, and a second save writes
// the same bytes.

#include "fuzzharness.h"

#include "core/cell.h"
#include "invest/invfile.h"
#include "invest/sheet.h"
#include "scriptedservices.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

const QString NotFound =
    QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");

void RequireSheetShape(const ProgramState& state)
{
    Fuzz::Require(state.InvSheet.columns() == 2 && state.InvSheet.rows() == Limits::SheetRows,
                  "the sheet keeps 2 columns by 112 rows");
    Fuzz::Require(std::isfinite(state.InvRowCount), "the row count is a finite number");
    for (int column = 0; column < 2; ++column)
        Fuzz::Require(state.InvSheet(column, 0).isEmpty(), "row 0 of the sheet is never used");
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
            Fuzz::Require(state.InvSheet(1, row).kind() == Cell::Kind::Real
                              && std::isfinite(state.InvSheet(1, row).real()),
                          "a sub total row holds a finite sum");
    }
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
    auto number = [](const Cell& cell) {
        return cell.kind() == Cell::Kind::Whole || cell.kind() == Cell::Kind::Real;
    };
    auto Value = [](const Cell& cell) {
        return cell.kind() == Cell::Kind::Whole ? double(cell.whole()) : cell.real();
    };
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
            } else {
                same = is == was;
            }
            if (!same)
                Fuzz::Broken(promise, Fuzz::CellsAt("InvSheet", column, row, CellText(was), CellText(is)));
        }
    }
}

SheetOpenOutcome Open(ProgramState& state, const QString& path, QList<ScriptedServices::Message>& messages)
{
    ScriptedServices services;
    services.paths.enqueue(path);
    const SheetOpenOutcome outcome = OpenInvFile(state, services);
    messages = services.messages;
    Fuzz::Require(state.InvChanged == 0 && state.AppMode == AppModes::None && state.DialogPath.isEmpty(),
                  "an open leaves nothing unsaved and no dialog pending");
    return outcome;
}

QList<ScriptedServices::Message> Save(ProgramState& state, const QString& path)
{
    ScriptedServices services;
    services.paths.enqueue(path);
    state.InvChanged = 1;
    SaveInvFile(state, services);
    return services.messages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString input = Fuzz::ScratchFile("input.inv");
    static const QString saved = Fuzz::ScratchFile("saved.inv");
    static const QString again = Fuzz::ScratchFile("again.inv");
    Fuzz::PutFile(input, data, size);

    ProgramState state = Fuzz::StartedState();
    state.InvSheet = NewInvSheet();
    QList<ScriptedServices::Message> messages;
    const SheetOpenOutcome outcome = Open(state, input, messages);
    RequireSheetShape(state);
    if (outcome == SheetOpenOutcome::Failed) {
        Fuzz::Require(messages.size() == 1 && messages[0].text == NotFound
                          && messages[0].title == QStringLiteral("Loading Error")
                          && messages[0].style == MsgStyle::OkOnly,
                      "a sheet that cannot be read says so");
        Fuzz::Require(state.InvSheet == NewInvSheet() && state.InvRowCount == 0 && state.InvFileName.isEmpty(),
                      "a failed open leaves the empty sheet");
        return 0;
    }
    Fuzz::Require(outcome == SheetOpenOutcome::Opened && messages.isEmpty(),
                  "a sheet that opened shows no message");
    Fuzz::Require(state.InvFileName == QStringLiteral("input.inv"), "the open names the file");

    CalculateSheet(state);
    RequireCalculated(state);
    QFile::remove(saved);
    const auto said = Save(state, saved);
    if (state.InvRowCount == 0) {
        Fuzz::Require(said.size() == 1 && said[0].text == QStringLiteral("No Records to Save")
                          && !QFile::exists(saved),
                      "a sheet without rows is not saved");
        return 0;
    }
    Fuzz::Require(said.isEmpty() && state.InvChanged == 0 && state.InvFileName == QStringLiteral("saved.inv"),
                  "a calculated sheet saves without a word");

    ProgramState reread = Fuzz::StartedState();
    reread.InvSheet = NewInvSheet();
    Fuzz::Require(Open(reread, saved, messages) == SheetOpenOutcome::Opened && messages.isEmpty(),
                  "a saved sheet opens");
    RequireSheetShape(reread);
    RequireSameAfterSave(state, reread);
    Fuzz::Require(Save(reread, again).isEmpty() && Fuzz::FileBytes(again) == Fuzz::FileBytes(saved),
                  "saving what was read back writes the same bytes");
    return 0;
}
