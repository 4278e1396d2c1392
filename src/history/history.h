// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draw histories as lottery sites publish them (CSV, text, a table copied from a web
// page): read into a layout the user can see and change, then into the database.

#include "historydates.h"
#include "historylayout.h"
#include "historylottery.h"
#include "historymerge.h"
#include "historypreview.h"
#include "historyreading.h"
#include "historytext.h"
