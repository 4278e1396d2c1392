// temporary: stands in for the settings writer until it lands; dropped at merge.
#include "settingsfile.h"

bool WriteSettings(const ProgramState&) { return true; }
