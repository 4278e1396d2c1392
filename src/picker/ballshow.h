// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <vector>

// The six balls of the Pick-a-Winner screen and the order of their shuffle, apart
// from the widgets that draw them.

constexpr int BallCount = 6;

// Colour numbers of the sixteen-colour palette, one per ball.
using BallColours = std::array<int, BallCount>;

// The palette colour of a colour number 0..15.
QColor PaletteColour(int number);

// Balls(0)..Balls(5) at rest: light red, yellow, light cyan, light green, white, magenta.
BallColours RestColours();

// Every colour moves one ball to the right; the last ball's colour comes round to ball 0.
BallColours Rotated(const BallColours& colours);

// A second pool's ball after `turns` rotations: silver at rest, then silver and light red
// in turn, so that its drum is told apart from the main one.
int SecondBallColour(int turns);

// One step of the shuffle before the sets are shown.
enum class ShowStep {
    RestColours,  // the balls in their rest colours, the picture a repaint restores
    Shuffling,    // the caption cleared and "Shuffling" written
    Picking,      // the caption cleared and "Picking" written
    Pause,        // a tenth of a second with the screen still repainting
    Rotate,       // every colour one ball on, drawn straight to the screen
};

// Six cycles of rest, "Shuffling", two rotations, "Picking" and three more rotations,
// then a closing pause and the rest colours: 31 pauses in all.
std::vector<ShowStep> BallShowSteps();

inline const QString ShufflingCaption = QStringLiteral("Shuffling");
inline const QString PickingCaption = QStringLiteral("Picking");
