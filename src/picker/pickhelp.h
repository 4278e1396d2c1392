// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text of the screen's Quick Help pane, lines joined by carriage return and line feed.
QString PickHelpText();

// The same for a database beyond the classic shape, with a paragraph on its second pool.
QString ShapedPickHelpText();
