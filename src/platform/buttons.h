// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button of a screen's button row, in the bold button font. Enter presses it
// while it has the focus, which is where the screens' Enter chains end.
QPushButton* ScreenButton(QWidget* parent, const char* name, const QString& caption, const QRect& place);
