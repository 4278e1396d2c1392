// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a full-size draw database in memory: 2,000 draws of a 6/49
// lottery, about 100 KB. Prints the median of each against its 1 ms target.

#include "drawbuilder.h"
#include "randompicks.h"
#include "timing.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"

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
    const double readTime = TimeMicroseconds(Runs, [&] {
        const QString text = DecodeWindows1252(file);
        DrawFileContent content = ReadDrawFile(text, DrawHeaderForm::Current);
        readOk = readOk && content.ok;
        target.DrawTable = std::move(content.DrawTable);
        target.RecordCount = content.RecordCount;
    }).median;

    QByteArray written;
    bool writeOk = true;
    const double writeTime =
        TimeMicroseconds(Runs, [&] { writeOk = WriteDrawFile(source, written) && writeOk; }).median;

    const bool same = readOk && writeOk && written == file && target.DrawTable == source.DrawTable;
    std::printf("draw file of %d draws, %lld bytes, %d runs each%s\n", Draws,
                static_cast<long long>(file.size()), Runs, same ? "" : " (ROUND TRIP DIFFERS)");
    std::printf("  read  into DrawTable  median %8.1f us   target < 1000 us\n", readTime);
    std::printf("  write from DrawTable  median %8.1f us   target < 1000 us\n", writeTime);
    return 0;
}
