// SPDX-License-Identifier: GPL-3.0-or-later
#include "ballshow.h"

QColor PaletteColour(int number)
{
    static const std::array<QColor, 16> palette = {
        QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
        QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255),
    };
    return palette[size_t(number & 15)];
}

BallColours RestColours()
{
    return {12, 14, 11, 10, 15, 13};
}

BallColours Rotated(const BallColours& colours)
{
    BallColours moved;
    moved[0] = colours[BallCount - 1];
    for (int i = 1; i < BallCount; ++i)
        moved[size_t(i)] = colours[size_t(i - 1)];
    return moved;
}

int SecondBallColour(int turns)
{
    return turns % 2 == 0 ? 7 : 12;
}

std::vector<ShowStep> BallShowSteps()
{
    using S = ShowStep;
    static const std::vector<ShowStep> cycle = {
        S::RestColours, S::Shuffling, S::Pause, S::Rotate, S::Pause, S::Rotate, S::Pause,
        S::Picking,     S::Rotate,    S::Pause, S::Rotate, S::Pause, S::Rotate,
    };
    std::vector<ShowStep> steps;
    for (int c = 0; c < 6; ++c)
        steps.insert(steps.end(), cycle.begin(), cycle.end());
    steps.push_back(S::Pause);
    steps.push_back(S::RestColours);
    return steps;
}
