// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The screens were laid out for MS Sans Serif and MS Serif; Liberation Sans and Serif
// have the same widths, so captions fit their controls as they were measured.
inline QFont UiFont(double points, bool bold = true)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

inline QFont SerifFont(double points, bool bold = true)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(QFont::Serif);
    return font;
}
