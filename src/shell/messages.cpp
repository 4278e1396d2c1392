// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include "platform/services.h"

#include <QString>

void ShowAbout(Services& services)
{
    const QString text = QString(13, u' ') + QStringLiteral("Brevanto Win95 v") + QLatin1String(ProgramVersion)
        + QStringLiteral("\r\n") + QString(7, u' ') + QString(35, u'_');
    services.messageBox(text, QStringLiteral(" Brevanto Win95"), MsgStyle::Information);
}
