// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawshape.h"

#include <QList>
#include <QString>

struct ProgramState;

// The lottery new databases take, kept in a small file of its own beside Personal.Lot
// so that Personal.Lot stays as the older program reads it.

// The file's name, in the folder of the settings file.
extern const char* const LotterySettingsFileName;  // "Lottery.Lot"

// Its absolute path beside SettingsPath; empty without a SettingsPath.
QString LotterySettingsPath(const ProgramState& state);

// The most characters of a lottery's name the file keeps: as many as a title.
constexpr int LotteryNameLength = 40;
// The most prizes the file holds; the catalogue's games have up to 13.
constexpr int MaxLotteryTiers = 32;

// Whether the program can hold `shape`: the rules the catalogue's ShapeProblem words,
// checked here so that a damaged file never gives a database a shape it cannot hold.
bool LotteryShapeHolds(const LotteryShape& shape);

// Reads the default lottery: the name, the shape and the prizes. A missing, damaged,
// unsound or oversized file (or no SettingsPath) leaves none set, without a message.
void LoadLotterySettings(ProgramState& state);

// Writes the default lottery as one line; with none set, removes the file. The old file
// stays whole if writing fails. False on failure, for an unsound lottery, and without a
// SettingsPath (nothing is written then).
bool WriteLotterySettings(const ProgramState& state);

// Makes the lottery the default for new databases and writes the file. A lottery the
// classic design holds (no second pool, numbers up to 60) also becomes the two personal
// settings of the shape, so that Personal.Lot agrees. An empty database in memory takes
// it at once, as it would at the next start. False when the file could not be written;
// the choice holds for this run all the same.
bool TakeDefaultLottery(ProgramState& state, const QString& name, const LotteryShape& shape,
                        const QList<PrizeTier>& tiers);

// The personal settings of the shape were changed away from a classic default lottery:
// they win, and the default lottery is dropped (and its file removed). True when it was.
bool DropLotteryUnlikeSettings(ProgramState& state);
