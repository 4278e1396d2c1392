// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lotteries.h"

#include <optional>

class QWidget;
class Services;

// The catalogue of games as a modal dialog over `parent`: the user picks a game in one
// of its eras, or "Other" with every field of the shape free. `current` is chosen when
// the dialog opens (by name and shape; the first era of that shape; a shape of no game
// opens "Other" with its fields). Nothing when the user cancels (Escape too).
std::optional<LotteryEntry> ChooseLottery(QWidget* parent, const LotteryEntry& current);

// The same, with F1 opening the help at "lottery" and an unsound "Other" reported in a
// message box through `services`; without them the dialog only says so in its own label.
std::optional<LotteryEntry> ChooseLottery(QWidget* parent, const LotteryEntry& current, Services& services);

// A game's row of the dialog as a screen reader reads it: "Powerball (United States),
// from 2015-10-07: 5 of 1–69 + 1 of 1–26".
QString LotteryEntryLine(const LotteryEntry& entry);
