// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Services;
class TextPrinter;
struct ProgramState;

// What the Statistics screen shows: the counted draws, the smallest prize asked about,
// and the order of the Numbers page.
struct StatsView {
    int window = 0;
    int atLeast = 3;
    int sortColumn = 0;
    bool descending = false;
};

// The chance of matching `atLeast` or more: "1 in 53.66  (260,624 of 13,983,816 sets)".
QString AtLeastText(const ProgramState& state, int atLeast);

// The printout's four parts, Numbers, Pairs, Patterns and Odds, each as its lines in
// the fixed-pitch font, from print column 1; `day` is the date it is printed.
QList<QStringList> StatisticsSections(const ProgramState& state, const StatsView& view, const QString& day);

// The four parts into `printer`, from column 5, each on a page of its own, ending with
// FinishPrintJob.
void WriteStatistics(const ProgramState& state, const StatsView& view, Services& services, TextPrinter& printer);

// "To &Printer": "Continue with Printout." first; on Yes the printout on the default
// printer. Changes nothing.
void PrintStatistics(const ProgramState& state, const StatsView& view, Services& services);
