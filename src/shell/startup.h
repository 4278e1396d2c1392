// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Services;
struct ProgramState;

// The per-user folder that serves as the program's folder; created when missing.
QString ProgramFolder();

// Said once when the program folder cannot be made or entered.
QString FolderUnusableText(const QString& folder);
extern const char* const FolderUnusableTitle;

// Start-up before the menu is shown: the program folder becomes the working directory
// (the sample database is copied there on first start), the tables are sized, the
// personal settings read from the folder, and the empty database takes their shape.
// Never fails: without a usable folder the settings are the defaults, nothing is read
// or written anywhere else, and the user is told so.
void StartUp(ProgramState& state, Services& services);
