// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

// Window layouts are measured in twips; the screen has 15 of them to a pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

namespace Colours {
inline const QColor Blue(0, 0, 255);
inline const QColor Cyan(0, 255, 255);
inline const QColor Yellow(255, 255, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Grey(192, 192, 192);
}  // namespace Colours
