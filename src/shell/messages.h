// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The no-records message is core's, so that screens can give it too.
#include "core/norecords.h"

class Services;

// The program's version, as the About box and --version give it.
inline constexpr const char* ProgramVersion = "2.17";

// The About box: the version line and its underline.
void ShowAbout(Services& services);
