// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historylayout.h"
#include "historyreading.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the import window shows of a history: its first lines as the reader reads them,
// and the questions and messages about them.

struct HistoryPreviewLine {
    // Cut by the separator, at most the columns asked for; a line no draw could be is
    // shown by its start alone.
    QStringList fields;
    std::optional<QDate> date;  // the date read, for a line read as a draw
    bool passed = false;        // a header line or a line the reader skips; never a blank one
};

// The first `lines` lines read by `layout`, each cut into `columns` fields at most.
QList<HistoryPreviewLine> PreviewHistory(const HistoryText& text, const HistoryLayout& layout, int lines, int columns);

// A date as no reader can take for another: "Sat 14 Dec 2024".
QString ShownDate(const QDate& date);

// The question asked when day first and month first read the dates equally well, with
// the first date that the two read as different days as the example: "The dates can be
// read day first (09/07/2024 is 9 July 2024) or month first (September 7, 2024). Read
// them month first?". Nothing when no date of the first lines is read differently.
std::optional<QString> DateOrderQuestion(const HistoryText& text, const HistoryLayout& layout);
// The question's first sentence alone, for those who answer it without a window.
std::optional<QString> DateOrderChoice(const HistoryText& text, const HistoryLayout& layout);

// What stops the lines from being read, said above the skipped lines: for lines in
// which nothing looks like a date or a draw, that they are no history; else the
// reading's problem (empty when none).
QString HistoryProblemText(const HistoryReading& reading, const HistoryLayout& layout);

// The columns of other pools, each as KeptText names it when kept as the second pool,
// else as LeftOutText, apart by "; "; the last numbers of a whole-draw field kept first.
QString LeftOutSummary(const HistoryLayout& layout);
