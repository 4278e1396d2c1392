// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cell.h"
#include "drawshape.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The codes a file command leaves in AppMode for the shared file dialog, FileDirectory.
namespace AppModes {
constexpr int None = 0;       // no file dialog pending
constexpr int OpenDraws = 1;  // open a .lto
constexpr int SaveDraws = 2;  // save a .lto
constexpr int OpenSheet = 3;  // open an .inv
constexpr int SaveSheet = 4;  // save an .inv
constexpr int Cancelled = 6;  // the file dialog was cancelled or failed
}  // namespace AppModes

// Table shapes and file sizes, fixed for the whole run.
namespace Limits {
constexpr int DrawColumns = 12;  // 0 record number, 1 date, 2..11 numbers
// A database beyond the classic shape has three more columns, 12..14, for its second pool;
// a classic one has none.
constexpr int SecondColumn = DrawColumns;
constexpr int ShapedColumns = SecondColumn + kMaxSupplementaryCount;
constexpr int DrawRows = 2003;       // rows 0..2002; row 0 is never used
constexpr int MaxRecords = 2002;     // the last row an insertion may reach
constexpr int MaxAddRecords = 2000;  // adding a draw stops here
constexpr int MaxNumber = 60;        // the highest number the classic screens and files know
// The highest number any table holds: the big lotteries go up to 90 (SuperEnalotto).
constexpr int TableNumber = kMaxHighest;
constexpr int SheetRows = 112;   // investment sheet rows 0..111
constexpr int TitleLength = 40;  // the Database screen's title box, and the most of a title any place shows
// A text a file holds keeps this much of itself: the title of a draw database, a text of
// the investment sheet.
constexpr qsizetype FileTextLength = 1000;
// A full database is about 100 KB; anything this size is no draw file of ours, and
// reading it whole would only cost memory. A larger file is refused unread.
constexpr qint64 MaxDrawFileBytes = 64LL * 1024 * 1024;
}  // namespace Limits

// 2 rows by columns 0..90, addressed as [row][column]: NumberCounts[1][n].
using NumberTable = std::array<std::array<int, Limits::TableNumber + 1>, 2>;

// Every program-wide variable, one instance for the run, passed by reference.
// Names are the program's own; a test builds a fresh one per case.
struct ProgramState {
    ProgramState();

    // The draw database.
    CellTable DrawTable;    // (column, row): 12 columns by rows 0..2002
    int RecordCount = 0;    // draws held in rows 1..RecordCount
    int NumColumns = 0;     // numbers per draw + 2
    int HighestNumber = 0;  // highest number of the lottery, 1..60 (1..90 with a shape beyond them)
    QString DbTitle;
    QString DbFileName;  // bare name of the file last opened or saved
    int DbChanged = 0;   // 1 while draws in memory are not saved

    // Beyond the classic shape: a second pool, numbers above 60, the game's prizes. With
    // SecondCount 0 and HighestNumber <= 60 the database is a classic one, saved as such.
    int SecondCount = 0;  // 0..3 numbers of the second pool per draw, in columns 12..14
    int SecondLowest = 1;
    int SecondHighest = 0;
    SecondPool SecondPoolKind = SecondPool::OwnDrum;
    QList<PrizeTier> PrizeTiers;  // first prize first; empty: the tiers the shape implies
    QString LotteryName;          // the catalogue's name of the game, or empty

    // Automatic date advance.
    int Ada1Days = 0;
    int Ada2Days = 0;
    int AdaNextDays = 0;
    int AdaShownDays = 0;

    // Counts and ranking.
    NumberTable NumberCounts{};
    NumberTable RankedNumbers{};
    // The second pool's counts: row 1 how often each of SecondLowest..SecondHighest was
    // drawn (index 0 is the number 0 where the pool starts there), row 0 as NumberCounts.
    NumberTable SecondCounts{};
    QStringList SummaryLines;  // index 1: the one-line summary of the most drawn numbers
    QStringList PrintLines;    // scratch lines of the database printout
    int PrintPageLines = 0;

    // Personal settings.
    int DefaultPicks = 0;
    int DefaultHighNum = 0;
    int DefaultEntries = 0;
    QString CurrencySymbol;
    QString OwnerName;
    QString SettingsPath;  // Personal.Lot in the program folder; empty: read and write none
    // The lottery new databases take (Lottery.Lot beside Personal.Lot): none while the
    // name is empty, and then the two settings above give the shape.
    QString DefaultLotteryName;
    LotteryShape DefaultLotteryShape;
    QList<PrizeTier> DefaultLotteryTiers;

    // Shared flags and dialog results.
    int AppMode = AppModes::None;
    QString DialogPath;
    int DialogType = 0;  // the type the file dialog showed: the index of its filter
    QString OpenNotice;  // what the open says once the file is in; a kind's form sets it
    int EditPending = 0;
    int GridRows = 0;
    int RecNoInput = 0;
    int RecEditMode = 0;  // 0 none, 1 correct, 2 insert, 3 delete

    // Check Numbers and Extract.
    CellTable MatchTable;
    double ExtractLow = 0;
    double ExtractHigh = 0;

    // Pick-a-Winner.
    std::vector<std::vector<int>> PickSets;
    NumberTable PickPool{};
    int PickCount = 0;
    int EntryCount = 0;
    int PickHighNum = 0;
    int PickSource = 0;
    int PickFailed = 0;
    int PickGridRows = 0;

    // Investment tracker.
    CellTable InvSheet;  // (column, row): description and amount by rows 0..111
    double InvRowCount = 0;
    QString InvFileName;
    int InvChanged = 0;
    qint64 InvTotal = 0;  // ten-thousandths of the currency
    int InvInsertRow = 0;
    QString RowNoInput;
};

// Start-up's sizing of the tables: DrawTable, NumberCounts, PrintLines 0..3, SummaryLines 0..2.
void SizeTables(ProgramState& state);

// The database's shape: P = NumColumns - 2 of 1..HighestNumber and its second pool.
LotteryShape DrawShape(const ProgramState& state);

// Gives the database the shape, and the draw table the columns it needs (12 for a classic
// database, 15 for one beyond it) keeping the draws it holds. The prizes and the game's name are left.
void SetDrawShape(ProgramState& state, const LotteryShape& shape);

// Whether the database goes beyond the classic shape: a second pool, or numbers above 60.
bool IsShapedDatabase(const ProgramState& state);

// The columns the draw table has for the database's shape.
int DrawTableColumns(const ProgramState& state);

// The highest number the counts take: 60 for a classic database (a stray 61 in a file
// counts nothing, as it always has), HighestNumber above that.
int CountedHighest(const ProgramState& state);

// The second-pool number `i` (0-based) of draw `row` as it is counted: a whole number
// within SecondLowest..SecondHighest (0 can be one), or -1 when the table holds none there.
int SecondNumberOf(const ProgramState& state, int row, int i);

// Gives the empty database the shape of the personal settings and the default
// date advance: NumColumns = DefaultPicks + 2, HighestNumber = DefaultHighNum; with a
// default lottery set, that lottery's shape, prizes and name instead.
void ShapeEmptyDatabase(ProgramState& state);
