// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// What a top-level widget's window shows now, as its last paints left it, without
// painting it again (QWidget::grab would paint it afresh).
inline QImage WindowPixels(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Lets the event loop finish what is pending, paints included.
inline void SettleEvents()
{
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

// Paints a window and everything in it anew; a widget's repaint() leaves its children.
inline void PaintAfresh(QWidget& window)
{
    window.update();
    for (QWidget* part : window.findChildren<QWidget*>())
        part->update();
    SettleEvents();
}
