#pragma once

struct ProgramState;

// The settings file, read and written in the working directory.
extern const char* const SettingsFileName;  // "Personal.Lot"

// Reads the five personal settings; a missing, short or damaged file gives the
// defaults (6, 49, 1, "$", no name) without a message. Sets PrintPageLines = 53 and
// HighestNumber = DefaultHighNum.
void LoadSettings(ProgramState& state);

// Writes the five settings as one line; the old file stays whole if writing fails.
// Returns false on failure (the program passes it over without a message).
bool WriteSettings(const ProgramState& state);
