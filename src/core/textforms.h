// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Services;

// The number patterns "##", "###" and "####": the digits without leading zeros,
// and the empty text for 0.
QString FormatHash(qint64 value);

// A number as the two-character boxes and grid cells show it: "##" right-justified in
// two characters (" 7", "49", "  " for 0); a longer number gives its first two digits.
QString TwoDigits(qint64 value);

// One blank before a number that is not negative: " 7", "-7".
QString SignedText(qint64 value);

// A real number in its shortest decimal form with a point; no point for a whole
// value and never an exponent (12, 12.5, 0.25).
QString ShortestDecimal(double value);

// A count of ten-thousandths in the same plain form: 125000 gives 12.5, -200000 gives
// -20, 1000 gives 0.1.
QString TenThousandthsText(qint64 tenThousandths);

// `text` at the right end of a field of `width` blanks; a longer text gives its
// leftmost `width` characters.
QString RightJustify(const QString& text, int width);

// The database title where a screen or a printout shows it: whole up to TitleLength
// characters, the most the title box holds; a longer one its first TitleLength - 1 and
// an ellipsis, never half a character.
QString ShownTitle(const QString& title);

// The leading decimal number of a text: blanks skipped, then an optional sign, digits,
// a point and digits, an optional exponent. 0 when the text does not begin with a
// number or the number is too large to hold.
double LeadingNumber(const QString& text);

// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
qint64 RoundHalfEven(double value);

// The value of an input box as a whole number: RoundHalfEven(LeadingNumber(text)),
// held within the range of int.
int WholeValue(const QString& text);

// The keystroke filter of every numeric box: digits and backspace (8) pass and are
// returned; anything else beeps and gives 0. `key` is set to the returned value.
int DigitKeyFilter(int& key, Services& services);

// The Short Date form of the current locale (QLocale()): its order of day, month and
// year with the month as digits and a four-digit year ("M/d/yyyy", "dd.MM.yyyy");
// "yyyy-MM-dd" when the locale's short form names the month.
QString ShortDateFormat();

QString ShortDateText(QDate date);

// Reads a date written in the Short Date order with any of . - / between the parts;
// two-digit years fall in 1930..2029. Nothing when the text is no date.
std::optional<QDate> ParseShortDate(const QString& text);

// The year a date written with `digits` year digits means: up to two digits fall in
// 1930..2029, as every date the program reads.
int WindowedYear(int year, int digits);
