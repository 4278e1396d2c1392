// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// Widgets the program draws itself (the chart, the balls) mean nothing to Qt's screen
// reader support; this tells it what a widget of class `className` (its Q_OBJECT name)
// is. Calling it again for the same class changes nothing.
void SetAccessibleRole(const char* className, QAccessible::Role role);
