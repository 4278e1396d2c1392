// SPDX-License-Identifier: GPL-3.0-or-later
// A history of 2,000 draws as a site publishes it: read and detected, read again after a
// change in the import window, and exported. Prints the medians beside their budgets.

#include "drawbuilder.h"
#include "randompicks.h"
#include "scriptedservices.h"
#include "timing.h"

#include "core/programstate.h"
#include "history/history.h"

#include <QDate>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Draws = 2000;
constexpr int Runs = 50;

QByteArray PublishedHistory()
{
    RandomPicks picks(7, 49, 49);
    QByteArray file("Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Machine\r\n");
    QDate date(2024, 12, 18);
    for (int r = 0; r < Draws; ++r) {
        const QList<int> pool = picks.next();
        QByteArray line = QLocale(QLocale::English).toString(date, QStringLiteral("dd-MMM-yyyy")).toLatin1();
        for (int k = 0; k < 7; ++k)
            line += ',' + QByteArray::number(pool[k]);
        file += line + ",Arthur\r\n";
        date = date.addDays(r % 2 ? -4 : -3);
    }
    return file;
}

}  // namespace

int main()
{
    const QByteArray file = PublishedHistory();
    HistoryLayout layout;
    int found = 0;
    const double detectTime = TimeMilliseconds(Runs, [&] {
                                  const HistoryText text = DecodeHistory(file);
                                  layout = DetectHistoryLayout(text.lines, QStringLiteral("Lotto.csv"));
                                  found = int(ReadHistory(text.lines, layout).draws.size());
                              }).median;

    const HistoryText text = DecodeHistory(file);
    HistoryLayout changed = layout;
    changed.picks = 5;
    const double rereadTime = TimeMilliseconds(Runs, [&] {
                                  found = std::min(found, int(ReadHistory(text.lines, changed).draws.size()));
                              }).median;

    ProgramState state;
    SizeTables(state);
    ScriptedServices services;
    ImportHistory(ReadHistory(text.lines, layout), layout, QStringLiteral("Lotto.csv"), state, services);
    QByteArray csv;
    const double exportTime = TimeMilliseconds(Runs, [&] { csv = WriteHistoryCsv(state); }).median;

    std::printf("history of %d draws, %lld bytes, %d runs each%s\n", Draws, static_cast<long long>(file.size()), Runs,
                found == Draws && state.RecordCount == Draws ? "" : " (DRAWS MISSING)");
    Report("history, read and detect", detectTime, "ms", 10);
    Report("history, read after a change", rereadTime, "ms", 16);
    Report("history, export to CSV", exportTime, "ms", 5);
    return 0;
}
