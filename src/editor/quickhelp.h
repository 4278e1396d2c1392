// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Database screen's Quick Help pane: its paragraphs joined by CR LF, an empty line
// between paragraphs.
QString DatabaseQuickHelp();
