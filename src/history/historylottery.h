// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historylayout.h"
#include "historyreading.h"

#include "lotteries/lotteries.h"

#include <QDate>
#include <QString>

#include <optional>

// Which game a history is of: its shape as read, and the catalogue's game of that shape.

// The shape the layout reads: P of 1..H and its second pool (same-drum balls run 1..H).
LotteryShape HistoryShape(const HistoryLayout& layout);

// Whether the shape goes beyond the classic one: a second pool, or numbers above 60.
bool IsShapedHistory(const HistoryLayout& layout);

// Letters and digits of a text, lower case: "Mega Millions" and "mega-millions" alike.
QString NameLetters(const QString& text);

// The catalogue's game whose shape holds what a history shows (`seen`: the same counts
// and pool, ranges at most a little wider than the numbers seen) in the era of `newest`
// (any era when invalid). Of several, the one `names` (a title, a file name) names;
// several unnamed games of one shape give nothing.
std::optional<LotteryEntry> MatchingLottery(const LotteryShape& seen, const QDate& newest, const QString& names);

// The game a history is imported as: the one chosen in the window, else MatchingLottery
// for a shaped history by its newest draw; nothing for a classic one.
std::optional<LotteryEntry> HistoryLottery(const HistoryLayout& layout, const HistoryReading& reading);

// The layout read as `entry`: its counts and ranges, the second pool from the columns
// kept, else the last numbers of a field holding the whole draw with room for them, else
// the first columns passed over (then the ones after the numbers), the game's name and
// tiers kept for the import.
void TakeLottery(HistoryLayout& layout, const LotteryEntry& entry);

// The newest date among the draws read, invalid without draws.
QDate NewestDraw(const HistoryReading& reading);
