// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// The style and font main() gives the program, so that a benchmark paints what users see.
inline void UseProgramLook()
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setFont(UiFont(9, false));
}
