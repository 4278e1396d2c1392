// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Services;

// The title of every message that explains what a box or a button will not take.
inline const QString HelpTitle = QStringLiteral("Help");

// Shows `text` in a message titled "Help" with OK only.
void SayHelp(Services& services, const QString& text);
