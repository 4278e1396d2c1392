// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The dates of a history, in the orders sites write them.

enum class HistoryDateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// A date written in `order`, the month as digits or an English name or abbreviation, a
// weekday name allowed anywhere, any of . - / , and blanks between the parts; two-digit
// years as the program reads them elsewhere.
std::optional<QDate> ParseHistoryDate(const QString& text, HistoryDateOrder order);
