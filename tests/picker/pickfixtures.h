// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/programstate.h"

#include <QList>

// A database of `records` draws of `picks` numbers from 1..highest whose counts are
// given straight into NumberCounts (the Database screen's job), number n at counts[n-1];
// numbers past the list count 0.
inline ProgramState DatabaseWithCounts(int picks, int highest, const QList<int>& counts, int records = 100)
{
    return DrawBuilder(picks, highest).title(QStringLiteral("Test Lotto")).counts(counts, records);
}

// Counts that rank the numbers from the highest down: number n was drawn n times.
inline QList<int> CountsRisingWithNumber(int highest)
{
    QList<int> counts;
    for (int n = 1; n <= highest; ++n)
        counts.append(n);
    return counts;
}

// Numbers from `from` down or up to `to`, both included.
inline QList<int> Run(int from, int to)
{
    QList<int> numbers;
    const int step = from <= to ? 1 : -1;
    for (int n = from;; n += step) {
        numbers.append(n);
        if (n == to)
            break;
    }
    return numbers;
}

// Scripted services whose random source plays back a list, then repeats its last value.
class PlayedBackServices : public ScriptedServices {
public:
    QList<double> values;
    int draws = 0;

    double random() override
    {
        const int at = std::min(draws, int(values.size()) - 1);
        ++draws;
        return values.isEmpty() ? 0.0 : values[at];
    }
};

// Random values that pick place `index` (1..m) of a pool of m numbers.
inline double PlaceOf(int index, int m)
{
    return (index - 0.5) / m;
}
