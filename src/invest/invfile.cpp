#include "invfile.h"

#include "sheet.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "platform/services.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace {

constexpr int FileLines = 112;
constexpr int CellFields = 222;
constexpr qsizetype MaxLineLength = 1024;
constexpr qsizetype MaxTextLength = 255;
// 112 lines at their longest; anything larger is no sheet of ours.
constexpr qint64 MaxInvFileBytes = 256 * 1024;

const char* const NotFoundText = "File not found or wrong format. Check Filename and/or Directory.";
const char* const BadFilenameText = " Bad Filename. Must be in the form MYFILE.ZBK";

// Control characters, line lengths and the number of lines that hold anything: what
// tells a sheet from a binary or foreign file before a field is read.
bool PlausibleText(QStringView text)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    int lines = 0;
    qsizetype lineStart = 0;
    bool lineHasContent = false;
    for (qsizetype i = 0; i <= n; ++i) {
        const bool end = i == n || s[i] == u'\r' || s[i] == u'\n';
        if (end) {
            if (i - lineStart > MaxLineLength)
                return false;
            if (lineHasContent && ++lines > FileLines)
                return false;
            if (i < n && s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n')
                ++i;
            lineStart = i + 1;
            lineHasContent = false;
            continue;
        }
        const char16_t c = s[i];
        if ((c < 0x20 && c != u'\t') || c == 0x7F)
            return false;
        if (c != u' ' && c != u'\t')
            lineHasContent = true;
    }
    return true;
}

bool ReadSheetCell(FieldReader& reader, Cell& cell)
{
    if (!reader.readCell(cell))
        return false;
    return cell.kind() != Cell::Kind::Text || cell.text().size() <= MaxTextLength;
}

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
    if (cell.kind() == Cell::Kind::Real) {
        writer.writeReal(FifteenDigits(cell.real()));
        return true;
    }
    return writer.writeCell(cell);
}

}  // namespace

InvFileContent ReadInvFile(QStringView text)
{
    InvFileContent content;
    if (!PlausibleText(text))
        return content;
    FieldReader reader(text);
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
        if (!ReadSheetCell(reader, sheet(field % 2, 1 + field / 2)))
            return content;
    }
    content.InvSheet = std::move(sheet);
    content.ok = true;
    return content;
}

bool WriteInvFile(const ProgramState& state, QByteArray& out)
{
    const CellTable& sheet = state.InvSheet;
    const bool shaped = sheet.columns() >= 2 && sheet.rows() >= Limits::SheetRows;
    QByteArray bytes;
    bytes.reserve(1024);
    FieldWriter writer(bytes);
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
    out = std::move(bytes);
    return true;
}

bool AskToKeepUnsavedSheet(ProgramState& state, Services& services)
{
    if (state.InvChanged != 1 || !SheetHoldsDescription(state))
        return false;
    const QString question =
        state.InvFileName
        + QStringLiteral(" file in memory will be erased. Do you want to go back and save it to Disk?.");
    return services.messageBox(question, QStringLiteral("Changed File in Memory"), MsgStyle::YesNo)
           == MsgAnswer::Yes;
}

SheetOpenOutcome OpenInvFile(ProgramState& state, Services& services)
{
    if (AskToKeepUnsavedSheet(state, services))
        return SheetOpenOutcome::StayForSave;

    state.AppMode = AppModes::OpenSheet;
    FileDirectory(state, services);
    if (state.AppMode == AppModes::Cancelled) {
        state.AppMode = AppModes::None;
        state.DialogPath.clear();
        return SheetOpenOutcome::Cancelled;
    }

    const QString path = state.DialogPath;
    InvFileContent content;
    if (const auto bytes = ReadFileBytes(path, MaxInvFileBytes))
        content = ReadInvFile(DecodeWindows1252(*bytes));
    SheetOpenOutcome outcome = SheetOpenOutcome::Failed;
    if (content.ok) {
        state.InvSheet = std::move(content.InvSheet);
        state.InvRowCount = content.InvRowCount;
        state.InvFileName = QFileInfo(path).fileName();
        outcome = SheetOpenOutcome::Opened;
    } else {
        services.messageBox(QString::fromLatin1(NotFoundText), QStringLiteral("Loading Error"),
                            MsgStyle::OkOnly);
        state.InvSheet = NewInvSheet();
        state.InvRowCount = 0;
        state.InvFileName.clear();
    }
    state.InvChanged = 0;
    state.AppMode = AppModes::None;
    state.DialogPath.clear();
    return outcome;
}

void SaveInvFile(ProgramState& state, Services& services)
{
    // Rows typed since may still be unsaved, so InvChanged stays as it is.
    if (state.InvRowCount <= 0) {
        services.messageBox(QStringLiteral("No Records to Save"), QStringLiteral("Help"), MsgStyle::OkOnly);
        state.AppMode = AppModes::None;
        state.DialogPath.clear();
        return;
    }

    state.AppMode = AppModes::SaveSheet;
    FileDirectory(state, services);
    if (state.AppMode != AppModes::Cancelled && !state.DialogPath.isEmpty()) {
        QByteArray bytes;
        if (WriteInvFile(state, bytes) && WriteFileWhole(state.DialogPath, bytes)) {
            state.InvFileName = QFileInfo(state.DialogPath).fileName();
            state.InvChanged = 0;
        } else {
            services.messageBox(QString::fromLatin1(BadFilenameText), QStringLiteral("Saving Error"),
                                MsgStyle::OkOnly);
        }
    }
    state.AppMode = AppModes::None;
    state.DialogPath.clear();
}
