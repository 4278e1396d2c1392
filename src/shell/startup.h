#pragma once

#include <QString>

struct ProgramState;

// The per-user folder that serves as the program's folder; created when missing.
QString ProgramFolder();

// Start-up before the menu is shown: the program folder becomes the working directory
// (the sample database is copied there on first start), the tables are sized, the
// personal settings read, and the empty database takes their shape. Never fails.
void StartUp(ProgramState& state);
