// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

class QPushButton;
class QWidget;

// Ctrl+O, Ctrl+S, Ctrl+P and Ctrl+Q beside a screen's own buttons: each presses the
// screen's Open, Save, Print or Exit button as its access key does, so that it takes
// the same path and asks the same questions. A screen without such a button gets no key.
void AddStandardKeys(QWidget* screen);

// The button of `screen` that `key` presses, or null.
QPushButton* StandardKeyButton(const QWidget* screen, const QKeySequence& key);
