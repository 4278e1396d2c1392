// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Services;
class TextPrinter;
struct ProgramState;

// The printout of the last check: its title and the minimum as the box shows it, the
// numbers of `entries` (the entry boxes as they are now), a heading per pick, then one
// line per found draw, last first, its matched numbers under their headings from
// column 25, five characters each. Ends the job with FinishPrintJob.
void PrintMatches(const ProgramState& state, int matchCount, const QString& minimum, const QStringList& entries,
                  TextPrinter& printer, Services& services);
