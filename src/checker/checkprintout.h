// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "matchsearch.h"

#include <QString>
#include <QStringList>

class Services;
class TextPrinter;
struct ProgramState;

// The printout of the last check: its title and the minimum as the box shows it, the
// numbers of `entries` (the entry boxes as they are now), a heading per pick, then one
// line per found draw, last first, its matched numbers under their headings from
// column 25, five characters each. Ends the job with FinishPrintJob.
// A shaped database prints its second-pool boxes after a "+", its second-pool columns
// after the main ones, then each draw's matches and prize (on a line of their own below
// the numbers when one line would pass 80 columns), and at the end the prizes that
// `tally` counted in every draw.
void PrintMatches(const ProgramState& state, int matchCount, const QString& minimum, const QStringList& entries,
                  TextPrinter& printer, Services& services, const TierTally& tally = {});
