// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historylayout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <array>
#include <optional>
#include <vector>

// A history's lines read by a layout into draws, with the lines not taken and why.

struct HistoryDraw {
    int line = 0;  // from 1
    QDate date;
    QList<int> numbers;
    QList<int> second;  // the second pool's, as the layout keeps it
};

struct SkippedLine {
    int line = 0;
    QString reason;
};

// A history read by one layout. Only what an import can take is kept: however long the
// history, the draws and the lines said are bounded.
struct HistoryReading {
    // The newest HistoryLimits::MaxDraws draws found (of one date, the later lines), in
    // file order.
    QList<HistoryDraw> draws;
    // The first data lines not taken (up to SkippedKept), in file order.
    QList<SkippedLine> skipped;
    int found = 0;         // every draw found, kept or not
    int skippedCount = 0;  // every data line not taken
    // A draw the program cannot hold (more than 10 numbers, a number above 60, or above 90
    // for a shaped history): said instead of any import.
    QString problem;
    int highestSeen = 0;

    static constexpr int SkippedKept = 100;
};

// Reads the lines of a history one by one, for ReadHistory and the detection.
class HistoryReader {
public:
    explicit HistoryReader(const HistoryLayout& layout);
    // A line that is not blank; `number` counts from 1.
    void take(int number, QStringView line);
    HistoryReading finish();

private:
    void skip(int number, QString reason);
    bool keepsSkipped() const { return m_reading.skipped.size() < HistoryReading::SkippedKept; }

    const HistoryLayout& m_layout;
    bool m_readable = false;
    // The columns the numbers are read from, left-out columns passed over, and the last
    // column looked at.
    QVarLengthArray<int, HistoryLimits::MaxPicks> m_numberColumns;
    QVarLengthArray<int, kMaxSupplementaryCount> m_secondColumns;
    int m_lastColumn = 0;
    int m_dateFields = 1;
    QString m_dateText;  // a date over several fields, joined
    HistoryReading m_reading;
    HistoryFields m_fields;
    std::vector<HistoryDraw> m_newest;  // a heap, the oldest on top
};

// A date as histories write it: as ParseHistoryDate reads it, or eight digits in a row in
// the order's sequence ("20240803"); a time of day after the date ("T00:00:00.000",
// "12:00:00 AM", "20:30") is passed over.
std::optional<QDate> ReadHistoryDate(QStringView text, HistoryDateOrder order);
// The same in each order of HistoryDateOrders, the text read once, with whether each
// date falls on the weekday written beside it.
struct HistoryDateReadings {
    std::array<std::optional<QDate>, 3> dates;
    std::array<bool, 3> agrees{};
};
HistoryDateReadings ReadHistoryDates(QStringView text);
constexpr HistoryDateOrder HistoryDateOrders[] = {HistoryDateOrder::DayMonthYear, HistoryDateOrder::MonthDayYear,
                                                  HistoryDateOrder::YearMonthDay};

// A number of a draw: digits only, a comma after them allowed ("3, 11, 19" copied apart
// by blanks).
std::optional<int> HistoryNumber(QStringView field);

// The numbers of a field holding a whole draw: "03 12 19", "3-12-19", "3, 12, 19"; a
// plus and what follows it ("3 12 19 + 7") are of another pool and left out.
QList<QStringView> HistoryDrawTokens(QStringView field);

// The lines read by `layout`. Blank lines are passed over unsaid.
HistoryReading ReadHistory(const HistoryText& text, const HistoryLayout& layout);

// "N draws found, K lines skipped".
QString HistoryCountText(const HistoryReading& reading);

// The texts shown for the first `count` skipped lines: "Line 7: too few numbers".
QStringList SkippedLineTexts(const HistoryReading& reading, int count);

// "1 draw", "3 draws": a count and the noun that goes with it.
QString CountedText(qint64 count, const char* one, const char* many);

// A count for a message, grouped by thousands as English writes it: "1,700,405".
QString GroupedCount(qint64 count);
