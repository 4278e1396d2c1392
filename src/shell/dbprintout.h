// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Services;
class TextPrinter;
struct ProgramState;

// "Print &Current Database": asks "Continue with Printout." and on Yes prints the whole
// database on the default printer (PrintDatabaseOn). With no draws or on No nothing is
// printed; the caller says so when there are no draws.
void PrintDatabase(ProgramState& state, Services& services);

// The printout itself: on page 1 two empty lines, the heading and the rule from column
// 5, an empty line, then one line per draw, its date from column 5 and its numbers in
// fields of four at columns 20, 25, ...; every PrintPageLines counted lines an empty
// line, "Page" and the page number at column 40, and a new page headed again. After
// the draws the summary line (its numbers wrapped under themselves where it would pass
// the paper's 80 columns) and the distribution of 1..HighestNumber under a rule.
// PrintLines holds the distribution lines meanwhile and is empty afterwards. A database
// of a game's shape prints its second pool after each draw's main numbers (" +  26", in
// fields of three where four would pass the paper), numbers up to 90 in five groups, and
// after the main distribution the second pool's under its own summary and rule. Ends the
// job with FinishPrintJob.
void PrintDatabaseOn(ProgramState& state, TextPrinter& printer, Services& services);
