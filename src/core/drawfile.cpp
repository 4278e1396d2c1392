#include "drawfile.h"

#include "commafields.h"
#include "programstate.h"
#include "platform/services.h"

#include <QFileInfo>

const char* const DrawFilterDescription = "Lottery Winning Numbers Database (*.lto)";
const char* const DrawFilterPattern = "*.lto";
const char* const SheetFilterDescription = "Investment Tracker Databases (*.inv)";
const char* const SheetFilterPattern = "*.inv";

namespace {

const char* const LoadingErrorTitle = "Loading Error";
const char* const OldFormatText = "File in wrong or old format. Will try to load it.";
const char* const NotFoundText = "File not found or wrong format. Check Filename and/or Directory.";
const char* const NoRecordsText = "No Records to Save";
const char* const BadFilenameText = " Bad Filename. Must be in the form MYFILE.LTO";
const char* const SavingErrorTitle = "Saving Error";

// A full database is about 100 KB; anything this size is no draw file of ours, and
// reading it whole would only cost memory.
constexpr qint64 MaxDrawFileBytes = 64LL * 1024 * 1024;

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// What the reader accepts for each header number, in file order.
struct HeaderRange {
    int low;
    int high;
};
constexpr HeaderRange CountRange{0, Limits::MaxRecords};
constexpr HeaderRange ColumnsRange{3, Limits::DrawColumns};
constexpr HeaderRange HighestRange{1, Limits::MaxNumber};
constexpr HeaderRange Ada1Range{0, 6};
constexpr HeaderRange AdaRange{0, 7};

// The header values read so far stay in memory, also when the read fails later on.
void TakeHeader(ProgramState& state, const DrawFileContent& content)
{
    if (content.headerFieldsRead > 1)
        state.NumColumns = content.NumColumns;
    if (content.headerFieldsRead > 2)
        state.HighestNumber = content.HighestNumber;
    if (content.headerFieldsRead > 4)
        state.Ada1Days = content.Ada1Days;
    if (content.headerFieldsRead > 5)
        state.Ada2Days = content.Ada2Days;
    if (content.headerFieldsRead > 6)
        state.AdaNextDays = content.AdaNextDays;
}

void ClearDrawTable(ProgramState& state)
{
    state.DrawTable = CellTable(Limits::DrawColumns, Limits::DrawRows);
    state.PrintLines = QStringList(4);
}

}  // namespace

void FileDirectory(ProgramState& state, Services& services)
{
    QString initialName;
    FileFilter filter;
    switch (state.AppMode) {
    case AppModes::OpenDraws:
    case AppModes::SaveDraws:
        initialName = state.DbFileName;
        filter = {QString::fromLatin1(DrawFilterDescription), QString::fromLatin1(DrawFilterPattern)};
        break;
    case AppModes::OpenSheet:
    case AppModes::SaveSheet:
        initialName = state.InvFileName;
        filter = {QString::fromLatin1(SheetFilterDescription), QString::fromLatin1(SheetFilterPattern)};
        break;
    default:
        return;
    }
    const bool open = state.AppMode == AppModes::OpenDraws || state.AppMode == AppModes::OpenSheet;
    const auto path = services.chooseFile(open ? FileDialogMode::Open : FileDialogMode::Save,
                                          initialName, filter);
    if (!path || path->isEmpty()) {
        state.AppMode = AppModes::Cancelled;
        state.DialogPath.clear();
        return;
    }
    state.DialogPath = *path;
}

DrawFileContent ReadDrawFile(QStringView text, DrawHeaderForm form)
{
    DrawFileContent content;
    FieldReader reader(text);
    // Out of range counts as a failed read: the tables could not hold the database.
    auto header = [&](HeaderRange range, int& into) {
        const auto value = reader.readWhole();
        if (!value || !InRange(*value, range.low, range.high))
            return false;
        into = *value;
        ++content.headerFieldsRead;
        return true;
    };
    if (!header(CountRange, content.RecordCount) || !header(ColumnsRange, content.NumColumns)
        || !header(HighestRange, content.HighestNumber))
        return content;
    auto title = reader.readText();
    if (!title)
        return content;
    content.DbTitle = std::move(*title);
    ++content.headerFieldsRead;
    if (form == DrawHeaderForm::Current
        && (!header(Ada1Range, content.Ada1Days) || !header(AdaRange, content.Ada2Days)
            || !header(AdaRange, content.AdaNextDays)))
        return content;

    CellTable table(Limits::DrawColumns, Limits::DrawRows);
    for (int row = 1; row <= content.RecordCount; ++row) {
        for (int column = 0; column < Limits::DrawColumns; ++column) {
            if (!reader.readCell(table(column, row)))
                return content;
        }
    }
    content.DrawTable = std::move(table);
    content.ok = true;
    return content;
}

OpenOutcome LoadDrawFile(ProgramState& state, Services& services)
{
    const int changedBefore = state.DbChanged;
    if (AskToKeepUnsavedDraws(state, services))
        return OpenOutcome::StayForSave;

    state.AppMode = AppModes::OpenDraws;
    FileDirectory(state, services);
    if (state.AppMode == AppModes::Cancelled) {
        // Nothing was erased after all, so the draws are as unsaved as before.
        state.DbChanged = changedBefore;
        state.AppMode = AppModes::None;
        state.DialogPath.clear();
        return OpenOutcome::Cancelled;
    }

    const QString path = state.DialogPath;
    OpenOutcome outcome = OpenOutcome::Failed;
    if (const auto bytes = ReadFileBytes(path, MaxDrawFileBytes)) {
        const QString text = DecodeWindows1252(*bytes);
        DrawFileContent content = ReadDrawFile(text, DrawHeaderForm::Current);
        TakeHeader(state, content);
        if (!content.ok) {
            services.messageBox(QString::fromLatin1(OldFormatText),
                                QString::fromLatin1(LoadingErrorTitle), MsgStyle::OkOnly);
            state.Ada1Days = 0;
            state.Ada2Days = 7;
            state.AdaNextDays = 7;
            content = ReadDrawFile(text, DrawHeaderForm::Older);
            TakeHeader(state, content);
        }
        if (content.ok) {
            state.DrawTable = std::move(content.DrawTable);
            state.PrintLines = QStringList(4);
            state.RecordCount = content.RecordCount;
            state.DbTitle = content.DbTitle;
            state.DbFileName = QFileInfo(path).fileName();
            state.DbChanged = 0;
            // The Database screen turns it off once its grid is filled.
            services.setBusy(true);
            outcome = OpenOutcome::Opened;
        }
    }
    if (outcome == OpenOutcome::Failed) {
        services.messageBox(QString::fromLatin1(NotFoundText), QString::fromLatin1(LoadingErrorTitle),
                            MsgStyle::OkOnly);
        ClearDrawTable(state);
        services.setBusy(false);
        state.RecordCount = 0;
        state.DbChanged = 0;
        state.DbTitle.clear();
        state.DbFileName.clear();
    }
    // The counts described the draws just replaced; the Database screen counts new ones.
    state.NumberCounts = NumberTable{};
    state.AppMode = AppModes::None;
    state.DialogPath.clear();
    return outcome;
}

bool WriteDrawFile(const ProgramState& state, QByteArray& out)
{
    // A file its own reader would refuse is never written.
    const CellTable& table = state.DrawTable;
    if (!InRange(state.RecordCount, CountRange.low, CountRange.high)
        || !InRange(state.NumColumns, ColumnsRange.low, ColumnsRange.high)
        || !InRange(state.HighestNumber, HighestRange.low, HighestRange.high)
        || !InRange(state.Ada1Days, Ada1Range.low, Ada1Range.high)
        || !InRange(state.Ada2Days, AdaRange.low, AdaRange.high)
        || !InRange(state.AdaNextDays, AdaRange.low, AdaRange.high)
        || (state.RecordCount > 0
            && (table.columns() < Limits::DrawColumns || table.rows() <= state.RecordCount)))
        return false;

    QByteArray bytes;
    bytes.reserve(64 + qsizetype(state.RecordCount) * 56);
    FieldWriter writer(bytes);
    writer.writeWhole(state.RecordCount);
    writer.writeWhole(state.NumColumns);
    writer.writeWhole(state.HighestNumber);
    writer.writeText(state.DbTitle);
    writer.writeWhole(state.Ada1Days);
    writer.writeWhole(state.Ada2Days);
    writer.writeWhole(state.AdaNextDays);
    writer.endLine();

    for (int row = 1; row <= state.RecordCount; ++row) {
        if (!writer.writeCell(table(0, row)))
            return false;
        const auto date = CellDate(table(1, row));
        if (!date || !writer.writeDate(*date))
            return false;
        // Every number column is written, so unused ones come out as 0.
        for (int column = 2; column < Limits::DrawColumns; ++column) {
            const Cell& cell = table(column, row);
            if (cell.kind() == Cell::Kind::Whole)
                writer.writeWhole(cell.whole());
            else if (cell.isEmpty())
                writer.writeWhole(0);
            else
                writer.writeReal(CellNumber(cell));
        }
        writer.endLine();
    }
    out = std::move(bytes);
    return true;
}

void SaveDrawFile(ProgramState& state, Services& services)
{
    if (state.RecordCount <= 0) {
        services.messageBox(QString::fromLatin1(NoRecordsText), QStringLiteral("Help"), MsgStyle::OkOnly);
        state.DbChanged = 0;
        state.AppMode = AppModes::None;
        state.DialogPath.clear();
        return;
    }

    state.AppMode = AppModes::SaveDraws;
    FileDirectory(state, services);
    if (state.AppMode != AppModes::Cancelled && !state.DialogPath.isEmpty()) {
        QByteArray bytes;
        if (WriteDrawFile(state, bytes) && WriteFileWhole(state.DialogPath, bytes)) {
            state.DbFileName = QFileInfo(state.DialogPath).fileName();
            state.DbChanged = 0;
        } else {
            services.messageBox(QString::fromLatin1(BadFilenameText),
                                QString::fromLatin1(SavingErrorTitle), MsgStyle::OkOnly);
        }
    }
    state.AppMode = AppModes::None;
    state.DialogPath.clear();
}

bool AskToKeepUnsavedDraws(ProgramState& state, Services& services)
{
    if (state.DbChanged != 1 || state.RecordCount <= 0)
        return false;
    const QString question =
        state.DbFileName
        + QStringLiteral(" file in memory will be erased. Do you want to go back and Save File to Disk?.");
    if (services.messageBox(question, QStringLiteral("Changed File in Memory"), MsgStyle::YesNo)
        == MsgAnswer::Yes)
        return true;
    state.DbChanged = 0;
    return false;
}
