// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a full-size draw database in memory: 2,000 draws of a 6/49
// lottery, about 90 KB. The read is the open's own, from the file's bytes into the
// table in memory, with the count of the numbers that follows every open. Prints the
// median of each against its 1 ms target, and the read against a single pass over the
// same bytes, the two timed in turn so that a busy machine slows both alike.

#include "drawbuilder.h"
#include "randompicks.h"
#include "timing.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "editor/distribution.h"

#include <QDate>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Draws = 2000;
constexpr int Runs = 200;

ProgramState BuildDatabase()
{
    DrawBuilder database(6, 49);
    database.noDefaults().title(QStringLiteral("Lotto 6/49, Wednesday and Saturday")).advance(3, 4, 4);
    RandomPicks picks(6, 49, 49);
    for (int r = 1; r <= Draws; ++r) {
        QList<int> numbers = picks.next();
        std::sort(numbers.begin(), numbers.end());
        // The columns past the picks hold 0, as the file's fixed ten columns do.
        numbers.append({0, 0, 0, 0});
        database.draw(TwiceAWeek(QDate(1982, 6, 12), r), numbers);
    }
    return database;
}

// The least any reader does with every byte: tell field ends from digits and gather
// each field's digits into a value. The running value keeps the compiler from
// turning the loop into a vector count, which no reader could match.
quint64 SinglePass(QByteArrayView bytes)
{
    quint64 fields = 0, lines = 0, sum = 0, value = 0;
    for (const char c : bytes) {
        if (c == ',') {
            ++fields;
            sum += value;
            value = 0;
        } else if (c == '\n' || c == '\r') {
            lines += c == '\n';
            sum += value;
            value = 0;
        } else {
            value = value * 10 + quint64(c - '0');
        }
    }
    return fields + lines + sum + value;
}

}  // namespace

int main()
{
    const ProgramState source = BuildDatabase();
    QByteArray file;
    if (!WriteDrawFile(source, file)) {
        std::printf("could not build the database\n");
        return 0;
    }

    ProgramState target;
    SizeTables(target);
    bool readOk = true;
    // The open's own first form over the file's bytes, as after the dialog, then the
    // count the Database screen makes of the draws it opens on.
    const FileForm enterDraws = DrawFileKind().forms.first();
    auto read = [&] {
        readOk = enterDraws(FileTextOf(file), target) && readOk;
        CountNumbers(target);
    };
    volatile quint64 passResult = 0;
    auto pass = [&] { passResult = passResult + SinglePass(file); };
    std::vector<double> readTimes, passTimes;
    for (int run = 0; run < Runs; ++run) {
        readTimes.push_back(TimeMicroseconds(1, read).median);
        passTimes.push_back(TimeMicroseconds(1, pass).median);
    }
    const double readTime = Summarize(readTimes).median;
    const double passTime = Summarize(passTimes).median;

    QByteArray written;
    bool writeOk = true;
    const double writeTime = TimeMicroseconds(Runs, [&] {
                                 writeOk = WriteDrawFile(source, written) && writeOk;
                             }).median;

    const bool same = readOk && writeOk && written == file && target.DrawTable == source.DrawTable;
    std::printf("draw file of %d draws, %lld bytes, %d runs each%s\n", Draws, static_cast<long long>(file.size()), Runs,
                same ? "" : " (ROUND TRIP DIFFERS)");
    std::printf("  single pass over the bytes: median %.1f us\n", passTime);
    Report("read + count a 2,000-draw file", readTime, "us", 1000);
    Report("read + count, against a single pass", readTime / passTime, "x", 2, Budget::AtMost);
    Report("write a 2,000-draw file", writeTime, "us", 1000);
    return 0;
}
