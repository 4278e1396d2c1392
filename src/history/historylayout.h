// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historydates.h"
#include "historytext.h"

#include "core/drawshape.h"
#include "core/programstate.h"

#include <QList>
#include <QString>
#include <QStringList>

// The layout of a history: which column holds what, and how it is found.

// A column that holds numbers of another pool (a bonus, a lucky number, a Superzahl):
// never read as one of the draw's numbers, and named in the import window.
struct HistoryLeftOut {
    int column = -1;
    QString name;  // the column's heading, else what its range makes it
    int lowest = 0;
    int highest = 0;  // the range its numbers have in the lines looked at

    bool operator==(const HistoryLeftOut&) const = default;
};

// The second pool a history holds, read into the database's second-pool columns.
struct HistorySecond {
    QList<int> columns;  // of the columns passed over (leftOut), those kept, in column order
    // With every number in one field: how many of its last numbers are the second pool
    // ("08 18 29 43 61 07" with the Powerball last).
    int inField = 0;
    int lowest = 1;  // the range of an own drum's numbers; a same-drum ball runs 1..highest
    int highest = 0;
    SecondPool pool = SecondPool::OwnDrum;

    int count() const { return int(columns.size()) + inField; }
    bool operator==(const HistorySecond&) const = default;
};

// The game chosen in the window for a history whose detection guessed wrong.
struct HistoryLotteryChoice {
    bool chosen = false;
    QString name;
    QList<PrizeTier> tiers;

    bool operator==(const HistoryLotteryChoice&) const = default;
};

// How the lines of a history are read. Columns count from 0; -1 is "none".
struct HistoryLayout {
    HistorySeparator separator = HistorySeparator::Comma;
    int headerLines = 0;
    int dateColumn = -1;
    HistoryDateOrder dateOrder = HistoryDateOrder::DayMonthYear;
    // With blanks apart, how many fields the date spans ("Sat 14 Dec 2024" is four).
    int dateFields = 1;
    // False when another order reads every date as well and the weekdays cannot tell:
    // the window asks.
    bool dateOrderSure = true;
    int firstNumberColumn = -1;
    // The first number column holds every number of the draw, apart by blanks or hyphens.
    bool numbersInOneField = false;
    int picks = 0;    // numbers per draw
    int highest = 0;  // highest number of the lottery
    QString title;
    // Columns of numbers of other pools, not read as the draw's, in column order; those
    // of the second pool are kept apart (second.columns).
    QList<HistoryLeftOut> leftOut;
    HistorySecond second;
    HistoryLotteryChoice lottery;

    bool operator==(const HistoryLayout&) const = default;
};

// How the window names a column passed over: "Lucky number, 1–10: left out".
QString LeftOutText(const HistoryLeftOut& column);
// How it names a column kept as the second pool: "Superzahl, 0–9: kept as the second pool".
QString KeptText(const HistoryLeftOut& column);

// The program's limits on a draw, as the draw table and the database have them.
namespace HistoryLimits {
constexpr int MaxPicks = Limits::DrawColumns - 2;  // the table's number columns
// The highest a shaped database takes; a classic one, and a history the detection sees
// no game beyond the classic in, stops at ClassicHighest.
constexpr int MaxHighest = kMaxHighest;
constexpr int ClassicHighest = Limits::MaxNumber;
constexpr int MostColumns = 64;  // the columns a sample looks at
constexpr int MaxDraws = Limits::MaxAddRecords;
constexpr qint64 MaxBytes = Limits::MaxDrawFileBytes;  // as a database file
}  // namespace HistoryLimits

// The layout the lines most likely have: of every separator, the one whose best layout
// (DetectSampleLayout) reads dated draws and the most lines, on a tie the first of tab,
// semicolon, comma and blanks. The title is proposed from `fileName`. The highest number
// is the highest seen, up to 60, or up to 90 for a history with a second pool or with the
// numbers of a game that draws that high. Deterministic: the same lines give the same layout.
HistoryLayout DetectHistoryLayout(const HistoryText& text, const QString& fileName);

// What a column's heading says it holds. Headings match by whole words, in the
// languages of the big lotteries.
enum class HistoryHeading {
    Unknown,
    Numbers,  // the draw's numbers: "Ball 3", "Number drawn", "Gewinnzahl", "boule_2"
    Pool,     // a number of another pool: "Bonus", "Lucky Star 1", "Superzahl", "Mega Ball"
    Other,    // anything else holding digits: a draw counter, a ball set, a machine, winners
};
HistoryHeading HeadingKind(QStringView heading);

// Whether a header names a bonus or extra number rather than a main one.
bool NamesBonusNumber(const QString& header);

// The first lines of a history that hold anything, split into fields. Only the first
// lines are looked at, however long the history.
struct HistorySample {
    struct Line {
        int index = 0;     // in the history's lines, from 0
        QStringView text;  // a view into the history's text
        QStringList fields;
    };
    // The first 200 that are neither blank nor longer than a draw line, among the first
    // 10,000 lines.
    QList<Line> lines;
    int columns = 0;  // the most fields a line has, 64 at most
};

HistorySample SampleHistory(const HistoryText& text, HistorySeparator separator);

// How well a layout reads a sample: whether it finds dates, the lines it reads a whole
// draw from (with a date when there is a date column) and the numbers a draw has.
struct HistoryLayoutScore {
    bool dated = false;
    int lines = 0;
    int picks = 0;
};

// The best layout of a sample split by `layout.separator`, and its score. Every date
// column (over several fields with blanks apart) is tried in every order: the column read
// on the most lines wins, in the order the written weekdays, then the rhythm of the draws
// favour (dateOrderSure is false when another order reads the same dates as well and
// neither the weekdays nor a clear margin of rhythm tell). The lines before the first date are
// the header; its last line names the columns. Then every run of number columns, and every
// column holding a whole draw, is scored by the numbers it reads; a run ends at a column
// that a heading names of another pool or of a counter, that holds 0, repeats a number of
// its line now and then or has a range much smaller than the numbers before it, unless
// its heading numbers on from the one before ("Ball 5" after "Ball 4"). The number
// columns after the draw's are of other pools, named by their heading or their range.
// Of those, the second pool is kept (`second`): the first run of one drum and one series
// that a heading names (Powerball, Stars, Superzahl, Bonus, Supp, "B1") or that makes the
// shape of a catalogue's game, at most two of an own drum and three of the same; a field
// holding the whole draw gives its last numbers when the title or a heading names a game
// whose main and second numbers it holds together.
HistoryLayoutScore DetectSampleLayout(const HistorySample& sample, HistoryLayout& layout);
