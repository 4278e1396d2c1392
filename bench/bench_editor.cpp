// SPDX-License-Identifier: GPL-3.0-or-later
// The Database screen at full size: opening a 2,000-draw file until the screen is
// painted, scrolling the record grid of 2,024 rows page by page, and Add Record at 1,999
// draws until the screen is painted again. Each paint is the event loop's own, and the
// clock stops only when the loop has nothing left to do. Never fails on time.

#include "drawbuilder.h"
#include "paintcount.h"
#include "programlook.h"
#include "randompicks.h"
#include "scriptedservices.h"
#include "timing.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "editor/ldbase.h"
#include "platform/grid.h"
#include "platform/inputbox.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Runs = 21;

// The empty database of the personal settings, as start-up leaves it.
ProgramState EmptyDatabase()
{
    return DrawBuilder().advance(0, 7, 0);
}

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
    UseProgramLook();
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

    // Open: read the file, build the screen, fill and count it, until the event loop has
    // painted it. A full database says "Max amount of records = 2000" as it opens; that
    // message is answered at once here.
    std::vector<double> opening;
    int unpainted = 0;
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
        PaintCount painted(screen->findChild<Grid*>(QStringLiteral("DGrid1"))->viewport());
        screen->show();
        unpainted += painted.settle() ? 0 : 1;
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
    if (unpainted > 0)
        std::printf("the record grid was not painted after %d of the opens\n", unpainted);
    Report("open a 2,000-draw file until the Database screen is painted", Summarize(opening).median, "ms", 12);

    // Scrolling the full database's grid of 2,024 rows one page at a time, down and back
    // up, three times: the cells, the record numbers beside them and the scroll bar
    // painted for every page by the event loop. A page's time is its middle one of the
    // three, so that the slowest page is a page that is slow, not a moment the machine
    // was busy elsewhere.
    auto* records = opened->findChild<Grid*>(QStringLiteral("DGrid1"));
    QScrollBar* bar = records->verticalScrollBar();
    const int step = std::max(1, bar->pageStep());
    PaintCount scrolled(records->viewport());
    std::vector<std::vector<double>> rounds;
    for (int round = 0; round < 3; ++round) {
        std::vector<double> frames;
        for (int pass = 0; pass < 2; ++pass) {
            for (int v = 0; v <= bar->maximum(); v += step) {
                QElapsedTimer timer;
                timer.start();
                bar->setValue(pass == 0 ? v : bar->maximum() - v);
                scrolled.settle();
                frames.push_back(Milliseconds(timer));
            }
        }
        rounds.push_back(std::move(frames));
    }
    std::vector<double> pages;
    double slowestOnce = 0;
    for (size_t page = 0; page < rounds[0].size(); ++page) {
        std::vector<double> times;
        for (const std::vector<double>& frames : rounds) {
            times.push_back(frames[page]);
            slowestOnce = std::max(slowestOnce, frames[page]);
        }
        pages.push_back(Summarize(times).median);
    }
    const Timings paging = Summarize(pages);
    std::printf("scrolling %d rows: %zu pages, median %.3f ms a page, slowest single paint %.2f ms\n", records->rows(),
                pages.size(), paging.median, slowestOnce);
    Report("worst scroll page of the full record grid", paging.worst, "ms", 4);
    delete opened;

    // Add Record with 1,999 draws held, on a screen opened on them as a user has it,
    // until the screen is painted again.
    const ProgramState held = LottoDraws(1999);
    const QStringList draw{QStringLiteral("3"),  QStringLiteral("9"),  QStringLiteral("17"),
                           QStringLiteral("25"), QStringLiteral("38"), QStringLiteral("44")};
    std::vector<double> adding;
    int twice = 0;
    unpainted = 0;
    for (int run = 0; run < Runs; ++run) {
        ProgramState state = held;
        auto* screen = new LDbase(state, services, &window);
        PaintCount painted(screen->findChild<Grid*>(QStringLiteral("DGrid1"))->viewport());
        screen->show();
        for (int i = 0; i < 6; ++i)
            screen->findChild<InputBox*>(QStringLiteral("DYourNumIn(%1)").arg(i))->setText(draw[i]);
        painted.settle();
        auto* add = screen->findChild<QPushButton*>(QStringLiteral("DCalc"));
        const int before = painted.paints;
        QElapsedTimer timer;
        timer.start();
        add->click();
        unpainted += painted.settle() ? 0 : 1;
        adding.push_back(Milliseconds(timer));
        twice += painted.paints - before > 1 ? 1 : 0;
        if (state.RecordCount != 2000)
            std::printf("the draw was not added\n");
        delete screen;
    }
    if (unpainted > 0 || twice > 0)
        std::printf("the record grid was not painted in %d adds and more than once in %d\n", unpainted, twice);
    Report("Add Record at 1,999 draws, painted", Summarize(adding).median, "ms", 1);

    // Correct and Delete on record 1,000 of 2,000: from the click that ends the task (Add
    // Record after the correction, OK in the record dialog for the delete) until the
    // screen is painted again. Within one frame; the delete's figure includes the screen
    // painted as active again once the dialog is gone.
    const ProgramState full = LottoDraws(2000);
    std::vector<double> correcting, deleting;
    unpainted = 0;
    for (int run = 0; run < Runs; ++run) {
        for (const bool correct : {true, false}) {
            ProgramState state = full;
            auto* screen = new LDbase(state, services, &window);
            PaintCount painted(screen->findChild<Grid*>(QStringLiteral("DGrid1"))->viewport());
            screen->show();
            painted.settle();
            QElapsedTimer timer;
            QTimer::singleShot(0, screen, [&timer, correct] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                dialog->findChild<QRadioButton*>(QStringLiteral("CorInsDel(%1)").arg(correct ? 0 : 2))->click();
                dialog->findChild<QLineEdit*>(QStringLiteral("CurVal"))->setText(QStringLiteral("1000"));
                timer.start();
                dialog->findChild<QPushButton*>(QStringLiteral("Accept"))->click();
            });
            screen->findChild<QPushButton*>(QStringLiteral("DCorrectRec"))->click();
            if (correct) {
                painted.settle();
                screen->findChild<InputBox*>(QStringLiteral("DYourNumIn(5)"))->setText(QStringLiteral("48"));
                timer.start();
                screen->findChild<QPushButton*>(QStringLiteral("DCalc"))->click();
            }
            unpainted += painted.settle() ? 0 : 1;
            (correct ? correcting : deleting).push_back(Milliseconds(timer));
            if (state.RecordCount != (correct ? 2000 : 1999) || (correct && state.RecEditMode != 0))
                std::printf("the record was not %s\n", correct ? "corrected" : "deleted");
            delete screen;
        }
    }
    if (unpainted > 0)
        std::printf("the record grid was not painted after %d corrections and deletes\n", unpainted);
    Report("Correct Record on record 1,000 of 2,000, painted", Summarize(correcting).median, "ms", 16);
    Report("Delete Record on record 1,000 of 2,000, painted", Summarize(deleting).median, "ms", 16);
    return 0;
}
