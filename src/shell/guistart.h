// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Program;
class QApplication;

// The windows' start-up as the module's entry runs it: the application over the command
// line (argc may change: Qt takes its own options out), the program's style and font,
// the settings, the menu shown, and then the recovery offer and the files named. Returns
// the exit status. `beforeShow`, when given, sees the program once it is built and
// before its window is first shown: the start-up benchmark times the run from there.
int StartProgramWindows(int* argc, char** argv,
                        const std::function<void(QApplication& app, Program& program)>& beforeShow = {});
