// SPDX-License-Identifier: GPL-3.0-or-later
#include "invfile.h"

#include "amounts.h"
#include "sheet.h"

#include "core/commafields.h"
#include "core/programstate.h"
#include "platform/services.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int FileLines = 112;
constexpr int CellFields = 222;
// Far beyond any sheet of ours; anything larger is no sheet.
constexpr qint64 MaxInvFileBytes = 256LL * 1024;
// A text keeps as much of itself as any text of a file does, more than any place shows:
// 222 fields of it still save into a file under MaxInvFileBytes, so every sheet that
// opens opens again.
constexpr qsizetype MaxTextLength = Limits::FileTextLength;

// The value with at most 15 significant digits, so that its shortest form has no more.
double FifteenDigits(double value)
{
    if (!std::isfinite(value) || value == 0)
        return 0;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (written.ec != std::errc())
        return value;
    double rounded = 0;
    const auto read = std::from_chars(buffer, written.ptr, rounded);
    // Rounding the largest values up would leave the range; they keep every digit.
    if (read.ec != std::errc() || !std::isfinite(rounded))
        return value;
    return rounded;
}

bool WriteSheetCell(FieldWriter& writer, const Cell& cell)
{
    // A sub total beyond the range has no figure; the next calculation finds it again.
    if (cell.kind() == Cell::Kind::Amount && cell.amount() == AmountBeyond) {
        writer.writeEmpty();
        return true;
    }
    if (cell.kind() == Cell::Kind::Real) {
        writer.writeReal(FifteenDigits(cell.real()));
        return true;
    }
    return writer.writeCell(cell);
}

}  // namespace

namespace {

InvFileContent ReadInvFields(FieldReader& reader)
{
    InvFileContent content;
    Cell count;
    if (!reader.readCell(count))
        return content;
    if (count.kind() == Cell::Kind::Whole)
        content.InvRowCount = double(count.whole());
    else if (count.kind() == Cell::Kind::Real)
        content.InvRowCount = count.real();
    else
        return content;

    CellTable sheet = NewInvSheet();
    for (int field = 0; field < CellFields; ++field) {
        Cell& cell = sheet(field % 2, 1 + field / 2);
        if (!reader.readCell(cell))
            return content;
        // A real amount whose digits a double cannot hold is kept as written.
        if (field % 2 == 1 && cell.kind() == Cell::Kind::Real) {
            const Cell exact = AmountCell(ParseAmount(reader.lastChars()));
            if (exact.kind() == Cell::Kind::Amount && exact.amount() != AmountBeyond)
                cell = exact;
        }
        if (cell.kind() == Cell::Kind::Text && cell.text().size() > MaxTextLength) {
            cell = Cell::fromText(LeftWhole(cell.text(), MaxTextLength));
        }
    }
    content.InvSheet = std::move(sheet);
    content.ok = true;
    return content;
}

}  // namespace

InvFileContent ReadInvFile(QStringView text)
{
    FieldReader reader(text);
    return ReadInvFields(reader);
}

InvFileContent ReadInvFile(const FileText& file)
{
    FieldReader reader(file);
    return ReadInvFields(reader);
}

bool WriteInvFile(const ProgramState& state, QByteArray& out)
{
    const CellTable& sheet = state.InvSheet;
    const bool shaped = sheet.columns() >= 2 && sheet.rows() >= Limits::SheetRows;
    return WriteFields(out, 1024, [&](FieldWriter& writer) {
        writer.writeReal(FifteenDigits(state.InvRowCount));
        writer.endLine();
        for (int row = 1; row < FileLines; ++row) {
            if (shaped) {
                if (!WriteSheetCell(writer, sheet(0, row)) || !WriteSheetCell(writer, sheet(1, row)))
                    return false;
            } else {
                writer.writeEmpty();
                writer.writeEmpty();
            }
            writer.endLine();
        }
        return true;
    });
}

namespace {

bool EnterSheet(const FileText& file, ProgramState& state)
{
    InvFileContent content = ReadInvFile(file);
    if (!content.ok)
        return false;
    state.InvSheet = std::move(content.InvSheet);
    state.InvRowCount = content.InvRowCount;
    return true;
}

void ClearFailedSheet(ProgramState& state)
{
    state.InvSheet = NewInvSheet();
    state.InvRowCount = 0;
}

bool HoldsNoCountedRows(const ProgramState& state)
{
    return state.InvRowCount <= 0;
}

void TakeBackSheet(ProgramState& into, ProgramState&& read)
{
    into.InvSheet = std::move(read.InvSheet);
    into.InvRowCount = read.InvRowCount;
}

}  // namespace

const FileDialogOffer& SheetFileOffer()
{
    static const FileDialogOffer offer{
        AppModes::OpenSheet,
        AppModes::SaveSheet,
        {{QStringLiteral("Investment Tracker Databases (*.inv)"), QStringLiteral("*.inv")}},
        &ProgramState::InvFileName};
    return offer;
}

const FileKind& SheetFileKind()
{
    static const FileKind kind{
        .dialog = SheetFileOffer(),
        .sizeLimit = MaxInvFileBytes,
        .changed = &ProgramState::InvChanged,
        .forms = {EnterSheet},
        .clearFailed = ClearFailedSheet,
        .holdsUnsaved = SheetHoldsDescription,
        .unsavedTail = QStringLiteral(" file in memory will be erased. Do you want to go back and save it to Disk?."),
        .write = WriteInvFile,
        .nothingToSave = HoldsNoCountedRows,
        // Rows typed since the last calculation may still be unsaved.
        .nothingToSaveForgetsChanges = false,
        .saveFailedText = QStringLiteral(" Bad Filename. Must be in the form MYFILE.ZBK"),
        .suffixes = {QStringLiteral(".inv")},
        .mimeType = QStringLiteral("application/x-brevanto-sheet"),
        .opensFromOutside = true,
        .recoveryName = QStringLiteral(".unsaved.inv"),
        .recoveryWhat = QStringLiteral("investment sheet"),
        .takeBack = TakeBackSheet,
        .fuzzTarget = QStringLiteral("invfile"),
        .fuzzSeeds = {QStringLiteral("tests/data/invest/*.inv"), QStringLiteral("data/Sample.inv")},
    };
    return kind;
}

bool AskToKeepUnsavedSheet(ProgramState& state, Services& services)
{
    return AskToKeepUnsaved(SheetFileKind(), state, services);
}

OpenOutcome OpenInvFile(ProgramState& state, Services& services)
{
    return OpenFile(SheetFileKind(), state, services);
}

OpenOutcome OpenInvFileAt(const QString& path, ProgramState& state, Services& services)
{
    return OpenFileAt(SheetFileKind(), path, state, services);
}

void SaveInvFile(ProgramState& state, Services& services)
{
    SaveFile(SheetFileKind(), state, services);
}
