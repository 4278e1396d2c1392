// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

// The style and font main() gives the program, so that a benchmark paints what users see.
inline void UseProgramLook()
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setFont(UiFont(9, false));
}

// Before the application is made: a benchmark's home is a scratch folder, so that it reads
// and writes none of the user's settings, and it runs off the screen unless told otherwise.
inline void UseScratchHome(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
