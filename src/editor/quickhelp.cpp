// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickhelp.h"

#include <QStringList>

QString DatabaseQuickHelp()
{
    const QString line = QStringLiteral("\r\n");
    const QStringList paragraphs = {
        QStringLiteral("  Start a new File  (more..PgDn)"),
        QStringLiteral("Input boxes are yellow."),
        QStringLiteral("In Title box type the lottery name."),
        QStringLiteral("On startup uses your settings from Personalize Settings (Main Menu)."),
        QStringLiteral("If your lottery is different, change to the number of picks and range required."),
        QStringLiteral("Input of records in the Database takes place in row beside 'New'."),
        QStringLiteral(
            "Type in starting date, press <Enter> to move to next column. Type in numbers until all are filled."),
        QStringLiteral("Click 'Add Record' button, record will be moved to the Database and numbers counted."),
        QStringLiteral("New Auto Date Advanced (0 + 7) 7 days after previous record date."),
        QStringLiteral(
            "If two draws weekly, change Auto Date Advanced box by number of days to next draw from date shown in 'New' row.")
            + line + QStringLiteral("Date will then be automatically chosen for the same two days each week."),
        QStringLiteral("Click 'Show Graph' for charts with numbers sorted and normal."),
        QStringLiteral("Click 'Delete All' to delete database file from memory."),
        QStringLiteral(
            "Click 'Correct Record' to Correct, Insert or Delete, enter the record number, will be shown in 'New' row, change, click Add Record'. Commands not used disappear until task completed."),
        QStringLiteral(
            "How many times a number appears in Database will show under its number in 'Distribution of Numbers in Database' grid."),
        QStringLiteral("To save your database file return to main menu and click on 'Save File to Disk'."),
        QStringLiteral("Load the Sample.LTO file with 'Open a File from Disk' and try out all the features."),
        QStringLiteral(
            "For bonus numbers, either include it by adding 1 more to the number of picks or create a separate database using just one column."),
        QStringLiteral("For more detailed information press F1.") + line + QString(17, u' ') + QStringLiteral("End"),
    };
    return paragraphs.join(line + line);
}

QString ShapedDatabaseQuickHelp()
{
    return DatabaseQuickHelp() + QStringLiteral("\r\n\r\n")
        + QStringLiteral(
               "This database's game has a second pool or numbers above 60. Type the second-pool numbers in the boxes after the main ones, headed '2nd' (a drum of its own) or 'Bonus' (drawn from the same drum after the main numbers). 'Lottery...' chooses the game while the database is empty. 'Next page' turns the distribution over the numbers above 60 and the second pool's counts.");
}
