// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickhelp.h"

#include <QStringList>

namespace {

// The paragraphs, then `more` before the end mark.
QString HelpText(const QStringList& more)
{
    static const QStringList paragraphs = {
        QStringLiteral(
            "On startup uses the settings you specify in Personalize Settings. If a database is loaded, uses its settings."),
        QStringLiteral(
            "Can be tailored to any lottery by changing the numbers in the first two yellow boxes by clicking on them."),
        QStringLiteral(
            "In the first box type in the number of picks allowed in this lottery then press the <Enter> key."),
        QStringLiteral(
            "In the second box type the highest number in the lottery selection then press the <Enter> key."),
        QStringLiteral(
            "In the third box type in how many entries you wish to play in this lottery then press the <Enter> key."),
        QStringLiteral(
            "With the 'Full range of numbers in lottery' option button checked, click on the 'Calculate' button to display the computer generated random results."),
        QStringLiteral(
            "From a Database with data of winning sets, random picks can be made. Using 6/49 as an example:"),
        QStringLiteral(
            "Numbers in the database are first sorted from highest to lowest number of times they have been drawn."),
        QStringLiteral(
            "Top Third of Numbers in Database option checked, Calculate will randomly pick 6 numbers from the top 16."),
        QStringLiteral(
            "Middle Third of Numbers in Database option checked, Calculate picks 6 numbers from the next 16."),
        QStringLiteral(
            "Bottom Third of Numbers in Database option checked, Calculate picks 6 numbers from the last 17."),
        QStringLiteral(
            "The 'Picked from numbers:' box will show, from highest to lowest number of times drawn, the actual numbers from which the picks were made."),
        QStringLiteral(
            "If all numbers from 1 to 49 have not yet been drawn a 'Not enough data' message results. See Graph for missing numbers. Best with lots of Data."),
        QStringLiteral(
            "Check 'Allow less than normal database picks' to override the normal database setting and change 'Number of picks to select in the lottery' if you want a smaller number of picks from the database to combine with lucky or favourite numbers."),
        QStringLiteral("Click 'To Printer' for a printout of the sets. Click 'Clear All' to clear results."),
    };
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = QString(50, u' ') + QStringLiteral("How to use Pick-a-Winner") + lineBreak + lineBreak;
    for (const QString& paragraph : paragraphs + more)
        text += paragraph + lineBreak + lineBreak;
    text += lineBreak.repeated(5) + QString(70, u' ') + QStringLiteral("End");
    return text;
}

}  // namespace

QString PickHelpText()
{
    return HelpText({});
}

QString ShapedPickHelpText()
{
    return HelpText({QStringLiteral(
        "With a second pool, each set also takes its second-pool numbers, shown after the '+' and on the silver balls: from a drum of their own, or bonus numbers that are never one of the set's main numbers. The highest number is the game's own, up to 90.")});
}
