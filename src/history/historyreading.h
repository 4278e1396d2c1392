// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historylayout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A history's lines read by a layout into draws, with the lines not taken and why.

struct HistoryDraw {
    int line = 0;  // from 1
    QDate date;
    QList<int> numbers;
};

struct SkippedLine {
    int line = 0;
    QString reason;
};

// A history read by one layout.
struct HistoryReading {
    QList<HistoryDraw> draws;    // in file order
    QList<SkippedLine> skipped;  // every data line not taken, in file order
    // A draw the program cannot hold (more than 10 numbers, a number above 60): said
    // instead of any import.
    QString problem;
    int highestSeen = 0;
};

// The lines read by `layout`. Blank lines are passed over unsaid.
HistoryReading ReadHistory(const QStringList& lines, const HistoryLayout& layout);

// "N draws found, K lines skipped".
QString HistoryCountText(const HistoryReading& reading);

// The texts shown for the first `count` skipped lines: "Line 7: too few numbers".
QStringList SkippedLineTexts(const HistoryReading& reading, int count);

// "1 draw", "3 draws": a count and the noun that goes with it.
QString CountedText(int count, const char* one, const char* many);
