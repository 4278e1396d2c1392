// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Services;
class TextPrinter;
struct ProgramState;

// The line over the statement's title: the sheet's file name and the day it is
// printed, three blanks apart; the day alone for a sheet that has no file yet.
QString StatementCaption(const ProgramState& state, Services& services);

// The statement of the last calculation, line by line into `printer`, ending with
// FinishPrintJob: the caption from column 2, "INVESTMENT STATEMENT" from column 30,
// the heading and its underline from column 8, one line per counted row (the first 46
// characters of the description from column 8, the amount right-justified to 12
// characters from column 56), then "Total" and the currency symbol with the total,
// right-justified to 13 characters from column 55. Amounts and total end at column 67.
void WriteStatement(const ProgramState& state, Services& services, TextPrinter& printer);

// "To &Printer": asks "Continue with Printout." (title "Printer", Yes and No) and on
// Yes prints the statement on the default printer. Changes nothing.
void PrintStatement(const ProgramState& state, Services& services);
