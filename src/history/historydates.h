// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>

// The dates of a history, in the orders sites write them.

enum class HistoryDateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// A date written in `order`, the month as digits or an English name or abbreviation, a
// weekday name allowed anywhere, any of . - / , and blanks between the parts; two-digit
// years as the program reads them elsewhere.
std::optional<QDate> ParseHistoryDate(QStringView text, HistoryDateOrder order);

// The phases of ParseHistoryDate, for the detection and the tests.

// A date's parts as written, before any order is applied.
struct HistoryDateParts {
    struct Number {
        int value = 0;
        int digits = 0;  // as written, leading zeros counted
        bool operator==(const Number&) const = default;
    };
    QVarLengthArray<Number, 4> numbers;  // in the order written
    int month = 0;                       // 1..12 when named, else 0
    bool marked = false;                 // a mark (. - / ,) stood between parts, not blanks alone
    bool operator==(const HistoryDateParts&) const = default;
};

// The parts of a date's text: numbers of up to five digits (an ordinal's "st", "nd",
// "rd", "th" allowed after one), at most one month name, weekday names, marks and
// blanks. Nothing for anything else or for more than 40 characters.
std::optional<HistoryDateParts> SplitHistoryDate(QStringView text);

// The month (1..12) a lower-case word names or abbreviates with three letters or more;
// 0 for any other word.
int MonthOfName(QStringView word);

// Whether a lower-case word names or abbreviates (three letters or more) a weekday.
bool IsWeekdayName(QStringView word);

// The date the parts make in `order`. With a named month, a day and a year: the year is
// the number of four digits, without one the first under YearMonthDay, else the second.
// Without a name, three numbers with a mark between them. Two-digit years are windowed.
std::optional<QDate> AssembleHistoryDate(const HistoryDateParts& parts, HistoryDateOrder order);
