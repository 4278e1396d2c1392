#pragma once

// The no-records message is core's, so that screens can give it too.
#include "core/norecords.h"

class Services;

// The About box: the version line and its underline.
void ShowAbout(Services& services);
