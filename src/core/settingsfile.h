// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct ProgramState;

// The settings file's name in the program folder.
extern const char* const SettingsFileName;  // "Personal.Lot"

// The settings file's absolute path in `folder`.
QString SettingsPathIn(const QString& folder);

// The most characters a settings text keeps: as many as the name box holds. Longer
// texts in a file are cut there, so that whatever was read can be written and read
// back within the part of the file the reader looks at.
constexpr int SettingsTextLength = 97;

// Reads the five personal settings from SettingsPath; a missing, short or damaged file
// (or no SettingsPath) gives the
// defaults (6, 49, 1, "$", no name) without a message. The currency symbol and the
// name keep at most SettingsTextLength characters. Sets PrintPageLines = 53 and
// HighestNumber = DefaultHighNum.
void LoadSettings(ProgramState& state);

// Writes the five settings as one line to SettingsPath; the old file stays whole if
// writing fails. Returns false on failure, and without a SettingsPath writes nothing
// (the program passes it over without a message).
bool WriteSettings(const ProgramState& state);
