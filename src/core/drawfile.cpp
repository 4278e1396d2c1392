// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile.h"

#include "commafields.h"
#include "programstate.h"
#include "shapefields.h"
#include "textforms.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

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
constexpr HeaderRange ShapedHighestRange{1, Limits::TableNumber};
constexpr HeaderRange Ada1Range{0, 6};
constexpr HeaderRange AdaRange{0, 7};

// The whole number a numeric field stands for; nothing for a text, a date or an empty
// field, which no current header holds there.
std::optional<qint64> FieldNumber(const Cell& cell)
{
    if (cell.kind() == Cell::Kind::Whole)
        return cell.whole();
    if (cell.kind() != Cell::Kind::Real)
        return std::nullopt;
    // Far beyond any advance: it only has to stay out of range once rounded.
    const double real = std::clamp(cell.real(), -1e9, 1e9);
    return RoundHalfEven(real);
}

// The header values read so far stay in memory, also when the read fails later on.
void TakeHeader(ProgramState& state, const DrawFileContent& content)
{
    // A shape read whole comes with its header; any other read leaves a classic one.
    state.SecondCount = content.SecondCount;
    state.SecondLowest = content.SecondLowest;
    state.SecondHighest = content.SecondHighest;
    state.SecondPoolKind = content.SecondPoolKind;
    state.PrizeTiers = content.PrizeTiers;
    state.LotteryName = content.LotteryName;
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

// The draws are read straight into the table in memory, whose cells are reused. A
// reading that fails empties it and leaves no draws: the open goes on with the older
// form or clears the rest. The counts described the draws the reading replaced; the
// Database screen counts the new ones.
bool EnterDraws(const FileText& file, DrawHeaderForm form, ProgramState& state)
{
    DrawFileContent content;
    content.DrawTable.swap(state.DrawTable);
    ReadDrawFile(file, form, content);
    state.DrawTable.swap(content.DrawTable);
    TakeHeader(state, content);
    if (!content.ok) {
        state.RecordCount = 0;
        return false;
    }
    state.PrintLines = QStringList(4);
    state.RecordCount = content.RecordCount;
    state.SecondCounts = NumberTable{};
    state.DbTitle = std::move(content.DbTitle);
    if (content.titleCut)
        state.OpenNotice = QStringLiteral("The title is longer than 1000 characters. Only its first 1000 are kept.");
    state.NumberCounts = NumberTable{};
    return true;
}

bool EnterCurrentDraws(const FileText& file, ProgramState& state)
{
    return EnterDraws(file, DrawHeaderForm::Current, state);
}

// The older form has no date advance: such a database advances by a week.
bool EnterOlderDraws(const FileText& file, ProgramState& state)
{
    state.Ada1Days = 0;
    state.Ada2Days = 7;
    state.AdaNextDays = 7;
    return EnterDraws(file, DrawHeaderForm::Older, state);
}

// NumColumns, HighestNumber and the date advance keep what they hold, also values read
// from the failed file.
void ClearFailedDraws(ProgramState& state)
{
    state.DrawTable.resize(DrawTableColumns(state), Limits::DrawRows);
    state.SecondCounts = NumberTable{};
    state.PrintLines = QStringList(4);
    state.RecordCount = 0;
    state.DbTitle.clear();
    state.NumberCounts = NumberTable{};
}

bool HoldsDraws(const ProgramState& state)
{
    return state.RecordCount > 0;
}

bool HoldsNoDraws(const ProgramState& state)
{
    return state.RecordCount <= 0;
}

// The forms read the whole database: its shape, title and date advance as well as the draws.
void TakeBackDraws(ProgramState& into, ProgramState&& read)
{
    into = std::move(read);
}

}  // namespace

const FileKind& DrawFileKind()
{
    static const FileKind kind{
        .dialog = DrawFileOffer(),
        .sizeLimit = Limits::MaxDrawFileBytes,
        .changed = &ProgramState::DbChanged,
        .forms = {EnterCurrentDraws, EnterOlderDraws},
        .nextFormText = QStringLiteral("File in wrong or old format. Will try to load it."),
        .clearFailed = ClearFailedDraws,
        // The Database screen turns it off once its grid is filled.
        .busyUntilShown = true,
        .holdsUnsaved = HoldsDraws,
        .unsavedTail = QStringLiteral(" file in memory will be erased. Do you want to go back and Save File to Disk?."),
        .noForgetsChanges = true,
        .write = WriteDrawFile,
        .nothingToSave = HoldsNoDraws,
        .nothingToSaveForgetsChanges = true,
        .saveFailedText = QStringLiteral(" Bad Filename. Must be in the form MYFILE.LTO"),
        // Draw histories: the dialogs' second type.
        .openRoutes = {{{QStringLiteral(".csv"), QStringLiteral(".txt"), QStringLiteral(".tsv")},
                        1,
                        {QStringLiteral("text/csv"), QStringLiteral("text/tab-separated-values")}}},
        .saveRoutes = {{{QStringLiteral(".csv")}, 1}},
        .suffixes = {QStringLiteral(".lto")},
        .mimeType = QStringLiteral("application/x-brevanto-draws"),
        .opensFromOutside = true,
        .recoveryName = QStringLiteral(".unsaved.lto"),
        .recoveryWhat = QStringLiteral("database"),
        .takeBack = TakeBackDraws,
        .fuzzTarget = QStringLiteral("drawfile"),
        .fuzzSeeds = {QStringLiteral("tests/data/draws/*.lto"), QStringLiteral("data/Sample.lto")},
    };
    return kind;
}

namespace {

constexpr int ShapedVersion = 1;
constexpr int MaxStoredTiers = 64;

// Whether the text opens with the shaped form's mark, blanks and a byte-order mark aside.
template <typename Char>
bool OpensShaped(const Char* chars, qsizetype size)
{
    qsizetype at = 0;
    if constexpr (sizeof(Char) == 1) {
        if (size >= 3 && quint8(chars[0]) == 0xEF && quint8(chars[1]) == 0xBB && quint8(chars[2]) == 0xBF)
            at = 3;
    }
    while (at < size
           && (chars[at] == Char(' ') || chars[at] == Char('\t') || chars[at] == Char('\r') || chars[at] == Char('\n')))
        ++at;
    if (at >= size || chars[at] != Char('"'))
        return false;
    ++at;
    const std::u16string_view mark(ShapedDrawsMark);
    if (size - at < qsizetype(mark.size()) + 1)
        return false;
    for (const char16_t c : mark) {
        if (char16_t(chars[at]) != c)
            return false;
        ++at;
    }
    return chars[at] == Char('"');
}

bool OpensShaped(QStringView text)
{
    return OpensShaped(text.utf16(), text.size());
}

bool OpensShaped(const FileText& file)
{
    return OpensShaped(file.bytes.data(), file.bytes.size());
}

// The shaped form's first line: the mark, its version, the shape, the game's name and its
// prizes. Ranges as wide as a table can hold; the shape's own soundness is the catalogue's.
bool ReadShapeLine(FieldReader& reader, DrawFileContent& content, int& mainCount, int& highest)
{
    const auto mark = reader.readText();
    if (!mark || *mark != QStringView(ShapedDrawsMark))
        return false;
    auto whole = [&](int low, int high, int& into) {
        const auto value = reader.readWhole();
        if (!value || !InRange(*value, low, high))
            return false;
        into = *value;
        return true;
    };
    int version = 0;
    int kind = 0;
    if (!whole(ShapedVersion, ShapedVersion, version) || !whole(1, Limits::DrawColumns - 2, mainCount)
        || !whole(mainCount, Limits::TableNumber, highest) || !whole(0, kMaxSupplementaryCount, content.SecondCount)
        || !whole(0, 1, content.SecondLowest) || !whole(0, Limits::TableNumber, content.SecondHighest)
        || !whole(0, 1, kind))
        return false;
    content.SecondPoolKind = kind == 1 ? SecondPool::SameDrum : SecondPool::OwnDrum;
    if (content.SecondCount > 0 && content.SecondHighest - content.SecondLowest + 1 < content.SecondCount)
        return false;
    if (content.SecondCount == 0) {
        // No second pool: nothing of one is kept, as a classic database holds none.
        content.SecondLowest = 1;
        content.SecondHighest = 0;
        content.SecondPoolKind = SecondPool::OwnDrum;
    }
    auto name = reader.readText();
    if (!name)
        return false;
    content.LotteryName = LeftWhole(*name, Limits::TitleLength);
    int tiers = 0;
    if (!whole(0, MaxStoredTiers, tiers))
        return false;
    for (int t = 0; t < tiers; ++t) {
        PrizeTier tier;
        int orMore = 0;
        if (!whole(0, mainCount, tier.main) || !whole(0, content.SecondCount, tier.second) || !whole(0, 1, orMore))
            return false;
        tier.secondOrMore = orMore == 1;
        content.PrizeTiers.append(tier);
    }
    content.shaped = true;
    return true;
}

// The whole reading into `content`, fresh but for its table: rows 1..RecordCount are
// read in place, and every other cell is emptied, all of them when the reading fails.
void ReadDraws(FieldReader& reader, DrawHeaderForm form, bool shaped, DrawFileContent& content)
{
    CellTable& table = content.DrawTable;
    const int columns = shaped ? Limits::ShapedColumns : Limits::DrawColumns;
    if (table.columns() != columns || table.rows() != Limits::DrawRows)
        table.resize(columns, Limits::DrawRows);
    std::array<int, Limits::TableNumber + 1> counts{};
    int shapedColumns = 0;
    int shapedHighest = 0;

    // Out of range counts as a failed read: the tables could not hold the database.
    auto header = [&](HeaderRange range, int& into) {
        const auto value = reader.readWhole();
        if (!value || !InRange(*value, range.low, range.high))
            return false;
        into = *value;
        ++content.headerFieldsRead;
        return true;
    };
    // A number out of range here says nothing about the draws: it takes its default. Only
    // a field that is no number at all (the older form's first draw) fails the header.
    auto advance = [&](HeaderRange range, int fallback, int& into) {
        Cell cell;
        if (!reader.readCell(cell))
            return false;
        const std::optional<qint64> value = FieldNumber(cell);
        if (!value)
            return false;
        into = *value >= range.low && *value <= range.high ? int(*value) : fallback;
        ++content.headerFieldsRead;
        return true;
    };
    auto read = [&] {
        if (shaped && !ReadShapeLine(reader, content, shapedColumns, shapedHighest))
            return false;
        if (!header(CountRange, content.RecordCount) || !header(ColumnsRange, content.NumColumns)
            || !header(shaped ? ShapedHighestRange : HighestRange, content.HighestNumber))
            return false;
        // The two lines must tell the same shape.
        if (shaped && (content.NumColumns != shapedColumns + 2 || content.HighestNumber != shapedHighest))
            return false;
        auto title = reader.readText();
        if (!title)
            return false;
        // Kept whole as far as any text of a file is; each place that shows it shortens it there.
        content.titleCut = title->size() > Limits::FileTextLength;
        content.DbTitle = content.titleCut ? LeftWhole(*title, Limits::FileTextLength) : std::move(*title);
        ++content.headerFieldsRead;
        if (form == DrawHeaderForm::Current
            && (!advance(Ada1Range, 0, content.Ada1Days) || !advance(AdaRange, 7, content.Ada2Days)
                || !advance(AdaRange, 0, content.AdaNextDays)))
            return false;
        if (shaped) {
            // The second pool's columns follow the main ones and are no main numbers: the
            // count is made once the cells are in.
            if (!reader.readCells(table.rowCells(1), qsizetype(content.RecordCount) * columns))
                return false;
            for (int row = 1; row <= content.RecordCount; ++row)
                for (int column = 2; column < Limits::DrawColumns; ++column)
                    ++counts[size_t(CountedValue(table(column, row), content.HighestNumber))];
            return true;
        }
        // The draws' cells follow each other in the table as their fields do in the file;
        // their numbers are counted on the way, as CountNumbers counts columns 2..11.
        const FieldReader::Tally tally{Limits::DrawColumns, 2, Limits::MaxNumber, counts.data()};
        return reader.readCells(table.rowCells(1), qsizetype(content.RecordCount) * Limits::DrawColumns, tally);
    };
    content.ok = read();
    if (content.ok) {
        table.clearRows(0, 1);
        table.clearRows(content.RecordCount + 1, table.rows());
        for (int n = 1; n <= Limits::TableNumber; ++n) {
            content.NumberCounts[1][size_t(n)] = counts[size_t(n)];
            content.NumberCounts[0][size_t(n)] = counts[size_t(n)] > 0 ? n : 0;
        }
    } else {
        table.clearRows(0, table.rows());
        // A shape that did not come whole is not taken: the header read so far is classic.
        content.shaped = false;
        content.SecondCount = 0;
        content.SecondLowest = 1;
        content.SecondHighest = 0;
        content.SecondPoolKind = SecondPool::OwnDrum;
        content.PrizeTiers.clear();
        content.LotteryName.clear();
    }
}

}  // namespace

DrawFileContent ReadDrawFile(QStringView text, DrawHeaderForm form)
{
    DrawFileContent content;
    FieldReader reader(text);
    ReadDraws(reader, form, form == DrawHeaderForm::Current && OpensShaped(text), content);
    if (!content.ok)
        content.DrawTable = CellTable();
    return content;
}

bool ReadDrawFile(const FileText& file, DrawHeaderForm form, DrawFileContent& content)
{
    CellTable table;
    table.swap(content.DrawTable);
    content = DrawFileContent{};
    content.DrawTable.swap(table);
    FieldReader reader(file);
    ReadDraws(reader, form, form == DrawHeaderForm::Current && OpensShaped(file), content);
    return content.ok;
}

OpenOutcome LoadDrawFile(ProgramState& state, Services& services, FileHandOver* history)
{
    return OpenFile(DrawFileKind(), state, services, history);
}

OpenOutcome LoadDrawFileAt(const QString& path, ProgramState& state, Services& services)
{
    return OpenFileAt(DrawFileKind(), path, state, services);
}

bool WriteDrawFile(const ProgramState& state, QByteArray& out)
{
    // A file its own reader would refuse is never written.
    const CellTable& table = state.DrawTable;
    const bool shaped = IsShapedDatabase(state);
    const int columns = shaped ? Limits::ShapedColumns : Limits::DrawColumns;
    const HeaderRange highestRange = shaped ? ShapedHighestRange : HighestRange;
    if (!InRange(state.RecordCount, CountRange.low, CountRange.high)
        || !InRange(state.NumColumns, ColumnsRange.low, ColumnsRange.high)
        || !InRange(state.HighestNumber, highestRange.low, highestRange.high)
        || !InRange(state.Ada1Days, Ada1Range.low, Ada1Range.high)
        || !InRange(state.Ada2Days, AdaRange.low, AdaRange.high)
        || !InRange(state.AdaNextDays, AdaRange.low, AdaRange.high)
        || (state.RecordCount > 0 && (table.columns() < DrawTableColumns(state) || table.rows() <= state.RecordCount)))
        return false;
    if (shaped
        && (!InRange(state.SecondCount, 0, kMaxSupplementaryCount) || !InRange(state.SecondLowest, 0, 1)
            || !InRange(state.SecondHighest, 0, Limits::TableNumber)
            || (state.SecondCount > 0 && state.SecondHighest - state.SecondLowest + 1 < state.SecondCount)
            || state.PrizeTiers.size() > MaxStoredTiers))
        return false;
    const int mainCount = state.NumColumns - 2;
    for (const PrizeTier& tier : state.PrizeTiers)
        if (shaped && (!InRange(tier.main, 0, mainCount) || !InRange(tier.second, 0, state.SecondCount)))
            return false;

    return WriteFields(out, 128 + qsizetype(state.RecordCount) * 64, [&](FieldWriter& writer) {
        if (shaped) {
            writer.writeText(QStringView(ShapedDrawsMark));
            writer.writeWhole(ShapedVersion);
            WriteShapeFields(writer, DrawShape(state));
            writer.writeText(state.LotteryName);
            WriteTierFields(writer, state.PrizeTiers);
            writer.endLine();
        }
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
            // A second pool can hold 0 (the Superzahl): a number not drawn stays empty.
            for (int column = Limits::DrawColumns; column < columns; ++column) {
                const Cell& cell = column < table.columns() ? table(column, row) : Cell();
                if (cell.kind() == Cell::Kind::Whole)
                    writer.writeWhole(cell.whole());
                else if (cell.isEmpty())
                    writer.writeEmpty();
                else
                    writer.writeReal(CellNumber(cell));
            }
            writer.endLine();
        }
        return true;
    });
}

void SaveDrawFile(ProgramState& state, Services& services, FileHandOver* history)
{
    SaveFile(DrawFileKind(), state, services, history);
}

bool AskToKeepUnsavedDraws(ProgramState& state, Services& services)
{
    return AskToKeepUnsaved(DrawFileKind(), state, services);
}
