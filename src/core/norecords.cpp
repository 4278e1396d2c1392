// SPDX-License-Identifier: GPL-3.0-or-later
#include "norecords.h"

#include "helpmessage.h"

#include <QString>

// Hands one fixed text to SayHelp, which adds the shared title. No record count is looked at here:
// the caller must already have found that there are no draws.
void ShowNoRecordsMessage(Services& services)
{
    const QString text = QStringLiteral(" No records to work with. Either start a new Database in\r\n"
                                        " 'View and Edit Database' or 'Open a File from Disk'.\r\n"
                                        " Open the Sample.Lto file to learn and use all the features. \r\n"
                                        " Be sure to read 'How to Use the Program' for full details.");
    SayHelp(services, text);
}
