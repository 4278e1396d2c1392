// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Services;
class TextPrinter;
struct PickFromTexts;
struct ProgramState;

// The printout of the sets just drawn: where they were picked from, a rule, then each
// of the EntryCount sets on a line of its own, a number every five columns from column
// 5, underlined. A second pool's numbers follow a set's main numbers (" + 7") and the
// line of where they came from follows the list. Ends the job with FinishPrintJob.
void PrintPickSets(const ProgramState& state, const PickFromTexts& texts, TextPrinter& printer, Services& services);
