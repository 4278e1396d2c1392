// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Services;
class TextPrinter;
struct ProgramState;

// What the Statistics screen shows: the counted draws, the smallest prize asked about,
// and the order of the Numbers page and of the second pool's.
struct StatsView {
    int window = 0;
    int atLeast = 3;
    int sortColumn = 0;
    bool descending = false;
    int secondSortColumn = 0;
    bool secondDescending = false;
};

// The chance of matching `atLeast` or more: "1 in 53.66  (260,624 of 13,983,816 sets)".
QString AtLeastText(const ProgramState& state, int atLeast);

// One table of the printout: its heading lines, one line per row, and the lines that
// follow it; all in the fixed-pitch font, from print column 1.
struct PrintedTable {
    QStringList headings;
    QStringList rows;
    QStringList after;
};
// One of the printout's parts, Numbers, Pairs, Patterns and Odds (and the second pool's
// numbers after the Numbers where there is one): the heading of each of its pages, and
// its tables in order.
struct PrintedPart {
    QStringList heading;
    QList<PrintedTable> tables;
};
// `day` is the date it is printed.
QList<PrintedPart> StatisticsParts(const ProgramState& state, const StatsView& view, const QString& day);

// The printed pages of `linesPerPage` lines, from print column 1. Every part starts on
// a page of its own, every page begins with an empty line and its part's heading, and a
// table that runs on takes its headings to the next page; a table is broken only where
// two rows or more stand on either side.
QList<QStringList> StatisticsPages(const ProgramState& state, const StatsView& view, const QString& day,
                                   int linesPerPage);

// The pages into `printer`, at its page length, from column 5, ending with
// FinishPrintJob.
void WriteStatistics(const ProgramState& state, const StatsView& view, Services& services, TextPrinter& printer);

// "To &Printer": "Continue with Printout." first; on Yes the printout on the default
// printer. With no draws to count, the message of every command that needs draws
// instead. Changes nothing.
void PrintStatistics(const ProgramState& state, const StatsView& view, Services& services);
