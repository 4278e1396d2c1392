#include "messages.h"

#include "core/helpmessage.h"
#include "platform/services.h"

#include <QString>

void ShowNoRecordsMessage(Services& services)
{
    const QString text = QStringLiteral(" No records to work with. Either start a new Database in\r\n"
                                        " 'View and Edit Database' or 'Open a File from Disk'.\r\n"
                                        " Open the Sample.Lto file to learn and use all the features. \r\n"
                                        " Be sure to read 'How to Use the Program' for full details.");
    SayHelp(services, text);
}

void ShowAbout(Services& services)
{
    const QString text = QString(13, u' ') + QStringLiteral("Brevanto Win95 v2.17") + QStringLiteral("\r\n")
                         + QString(7, u' ') + QString(35, u'_');
    services.messageBox(text, QStringLiteral(" Brevanto Win95"), MsgStyle::Information);
}
