#pragma once

#include "core/norecords.h"

class Services;

// The About box: the version line and its underline.
void ShowAbout(Services& services);
