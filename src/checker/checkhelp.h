// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text of the Check Numbers screen's Quick Help pane, lines joined by carriage
// return and line feed.
QString CheckHelpText();

// The same with a paragraph on the second pool, the matches and the prizes, for a
// database of a shape beyond the classic one.
QString ShapedCheckHelpText();
