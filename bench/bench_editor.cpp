// SPDX-License-Identifier: GPL-3.0-or-later
// The Database screen at full size: opening a 2,000-draw file until the screen is filled
// and counted, Add Record at 1,999 draws (every grid row rewritten), and scrolling the
// record grid of 2,024 rows page by page. Medians beside their targets; never fails on time.

#include "drawbuilder.h"
#include "scriptedservices.h"
#include "randompicks.h"
#include "timing.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "editor/ldbase.h"
#include "platform/grid.h"
#include "platform/inputbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Runs = 21;

// The empty database of the personal settings, as start-up leaves it.
ProgramState EmptyDatabase() { return DrawBuilder().advance(0, 7, 0); }

ProgramState LottoDraws(int draws)
{
    DrawBuilder database(EmptyDatabase());
    database.title(QStringLiteral("Lotto 6/49, Wednesday and Saturday")).advance(3, 4, 4);
    RandomPicks picks(6, 49, 49);
    for (int r = 1; r <= draws; ++r) {
        QList<int> numbers = picks.next();
        numbers.append({0, 0, 0, 0});
        database.draw(TwiceAWeek(QDate(1982, 6, 12), r), numbers);
    }
    return database;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QTemporaryDir folder;
    ScriptedServices services;
    const QString path = folder.filePath(QStringLiteral("Full.lto"));
    {
        const ProgramState full = LottoDraws(2000);
        QByteArray bytes;
        if (!WriteDrawFile(full, bytes) || !WriteFileWhole(path, bytes)) {
            std::printf("could not write the bench file\n");
            return 1;
        }
    }

    QWidget window;
    window.resize(632, 424);
    window.show();
    QCoreApplication::processEvents();

    // Open: read the file, build the screen, fill and count it, and show it painted.
    // A full database says "Max amount of records = 2000" as it opens; that message is
    // answered at once here.
    std::vector<double> opening;
    LDbase* opened = nullptr;
    std::unique_ptr<ProgramState> openedState;
    for (int run = 0; run < Runs; ++run) {
        auto owned = std::make_unique<ProgramState>(EmptyDatabase());
        ProgramState& state = *owned;
        QElapsedTimer timer;
        timer.start();
        services.paths.enqueue(path);
        if (LoadDrawFile(state, services) != OpenOutcome::Opened) {
            std::printf("the bench file did not open\n");
            return 1;
        }
        auto* screen = new LDbase(state, services, &window);
        screen->show();
        QCoreApplication::processEvents();
        screen->repaint();
        opening.push_back(Milliseconds(timer));
        if (state.RecordCount != 2000)
            std::printf("unexpected database after open\n");
        if (run + 1 < Runs) {
            delete screen;
        } else {
            opened = screen;
            openedState = std::move(owned);
        }
    }
    std::printf("open a 2,000-draw file until the screen is filled and counted: median %.1f ms (target < 100 ms)\n",
                Summarize(opening).median);

    // Scrolling the full database's grid of 2,024 rows one page at a time, down and back up.
    auto* records = opened->findChild<Grid*>(QStringLiteral("DGrid1"));
    QScrollBar* bar = records->verticalScrollBar();
    std::vector<double> frames;
    const int step = std::max(1, bar->pageStep());
    for (int pass = 0; pass < 2; ++pass) {
        for (int v = 0; v <= bar->maximum(); v += step) {
            QElapsedTimer timer;
            timer.start();
            bar->setValue(pass == 0 ? v : bar->maximum() - v);
            records->viewport()->repaint();
            frames.push_back(Milliseconds(timer));
        }
    }
    std::printf("scrolling %d rows: %zu pages, median %.3f ms, slowest %.3f ms a page (smooth below 16 ms)\n",
                records->rows(), frames.size(), Summarize(frames).median, *std::max_element(frames.begin(), frames.end()));
    delete opened;

    // Add Record with 1,999 draws held: every row of the grid moves down one.
    ProgramState state = LottoDraws(1999);
    auto* screen = new LDbase(state, services, &window);
    screen->show();
    QCoreApplication::processEvents();
    auto* add = screen->findChild<QPushButton*>(QStringLiteral("DCalc"));
    const QStringList draw{QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("17"),
                           QStringLiteral("25"), QStringLiteral("38"), QStringLiteral("44")};
    std::vector<double> adding;
    for (int run = 0; run < Runs; ++run) {
        state.RecordCount = 1999;
        for (int i = 0; i < 6; ++i)
            screen->findChild<InputBox*>(QStringLiteral("DYourNumIn(%1)").arg(i))->setText(draw[i]);
        QElapsedTimer timer;
        timer.start();
        add->click();
        QCoreApplication::processEvents();
        screen->repaint();
        adding.push_back(Milliseconds(timer));
        if (state.RecordCount != 2000)
            std::printf("the draw was not added\n");
    }
    std::printf("Add Record at 1,999 draws: median %.2f ms (target < 30 ms)\n", Summarize(adding).median);

    delete screen;
    return 0;
}
