// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;
class Services;
struct ProgramState;

// Ctrl+V or Shift+Insert on `screen` with more than one line of text on the clipboard
// opens the import window on that text (on "&Add to Database" when draws are in memory);
// `imported` is called once its draws are in memory. A single line is left to the box
// that has the focus. The watch lives as long as the screen.
void WatchPastedHistory(QWidget* screen, ProgramState& state, Services& services, std::function<void()> imported);
