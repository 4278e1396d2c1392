// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "historydates.h"
#include "historytext.h"

#include <QString>
#include <QStringList>

// The layout of a history: which column holds what, and how it is found.

// How the lines of a history are read. Columns count from 0; -1 is "none".
struct HistoryLayout {
    HistorySeparator separator = HistorySeparator::Comma;
    int headerLines = 0;
    int dateColumn = -1;
    HistoryDateOrder dateOrder = HistoryDateOrder::DayMonthYear;
    int firstNumberColumn = -1;
    // The first number column holds every number of the draw, apart by blanks or hyphens.
    bool numbersInOneField = false;
    int picks = 0;    // numbers per draw
    int highest = 0;  // highest number of the lottery
    QString title;

    bool operator==(const HistoryLayout&) const = default;
};

// The program's limits on a draw.
namespace HistoryLimits {
constexpr int MaxPicks = 10;
constexpr int MaxHighest = 60;
constexpr int MaxDraws = 2000;
constexpr qint64 MaxBytes = 64LL * 1024 * 1024;  // as a database file
}  // namespace HistoryLimits

// The layout the lines most likely have; the title is proposed from `fileName`.
// Deterministic: the same lines give the same layout.
HistoryLayout DetectHistoryLayout(const QStringList& lines, const QString& fileName);

// Whether a header names a bonus or extra number rather than a main one.
bool NamesBonusNumber(const QString& header);
