// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Services;
struct ProgramState;

// The per-user folder that serves as the program's folder; created when missing.
QString ProgramFolder();

// The per-user folder of the settings, $XDG_CONFIG_HOME/brevanto; created when missing.
QString SettingsFolder();

// Said once when the folder of the settings cannot be made.
QString FolderUnusableText(const QString& folder);
extern const char* const FolderUnusableTitle;

// Start-up before the menu is shown: the program folder becomes the working directory
// (the samples are copied there on the first start), the tables are sized, the personal
// settings read from the settings folder (moved there once from the program folder,
// where earlier releases kept them), and the empty database takes their shape.
// Never fails: without a usable settings folder the settings are the defaults, nothing
// is read or written anywhere else, and the user is told so.
void StartUp(ProgramState& state, Services& services);
