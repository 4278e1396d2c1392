// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpmessage.h"

#include "platform/services.h"

// Passes the text on to the services' message box, adding the shared title and button style.
void SayHelp(Services& services, const QString& text)
{
    services.messageBox(text, HelpTitle, MsgStyle::OkOnly);
}
