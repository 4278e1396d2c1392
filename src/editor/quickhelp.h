// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Database screen's Quick Help pane: its paragraphs joined by CR LF, an empty line
// between paragraphs.
QString DatabaseQuickHelp();

// The same for a database beyond the classic shape, with a paragraph on its second pool,
// its game and the pages of its distribution.
QString ShapedDatabaseQuickHelp();
