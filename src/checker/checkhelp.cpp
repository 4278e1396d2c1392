// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkhelp.h"

#include <QStringList>

QString CheckHelpText()
{
    static const QStringList paragraphs = {
        QStringLiteral(
            "Pre-programmed on startup to search through each record in the database for all numbers, with a minimum of 3, that match those entered in all the 'Enter numbers to check'  yellow input boxes."),
        QStringLiteral(
            "Change the 'Search each record for minimum matches of'  input box to whatever minimum number of matches you require. In 'Enter numbers to check ' boxes type in the numbers to check. Click 'Check Numbers'."),
        QStringLiteral(
            "Each record in which a match is found will be displayed in the spreadsheet with the Database record number, date and the original position in which the numbers were drawn. 'No matches' message if none found. "),
        QStringLiteral(
            "Can be used in various ways to display numbers. Example: to find numbers drawn in the first position."),
        QStringLiteral(
            "Set the 'Search each record for minimum matches of'  to 1 and in the 'Enter numbers to check'  input box enter 6 - leave other boxes empty. All records where 6 was drawn will be shown."),
    };
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = QString(50, u' ') + QStringLiteral("How to use Check Winners") + lineBreak + lineBreak;
    text += paragraphs.join(lineBreak + lineBreak);
    return text;
}

QString ShapedCheckHelpText()
{
    return CheckHelpText() + QStringLiteral("\r\n\r\n")
        + QStringLiteral(
               "With a second pool of its own, type the ticket's second-pool numbers in the boxes after the '+' (a bonus ball drawn from the same drum is met by the main numbers). Each record shown has its matches, such as 5 + 1, and the prize they reach. The minimum matches count the main numbers only; the line under the spreadsheet counts the prizes reached in every record of the database.");
}
