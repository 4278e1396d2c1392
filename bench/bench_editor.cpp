// SPDX-License-Identifier: GPL-3.0-or-later
// The Database screen at full size: opening a 2,000-draw file until the screen is
// painted, scrolling the record grid of 2,024 rows page by page, and Add Record at 1,999
// draws until the screen is painted again. Each paint is the event loop's own, and the
// clock stops only when the loop has nothing left to do. The open, Add Record, Correct,
// Insert and Delete again on the widest shape, ten of 1..90 and two of a second drum
// 1..90, beside the classic figures. Never fails on time.

#include "drawbuilder.h"
#include "lottodraws.h"
#include "paintcount.h"
#include "programlook.h"
#include "randompicks.h"
#include "scriptedservices.h"
#include "timing.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "editor/drawedit.h"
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

ProgramState SixOfFortyNine(int draws)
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

// The first number of 1..highest that record `row` does not hold among its main numbers.
int NumberNotIn(const ProgramState& state, int row, int highest)
{
    for (int n = highest; n >= 1; --n) {
        bool held = false;
        for (int c = 2; c < Limits::DrawColumns; ++c)
            held = held || CellText(state.DrawTable(c, row)).toInt() == n;
        if (!held)
            return n;
    }
    return 0;
}

// Opens the file at `path` into a fresh personal database `runs` times, from the file
// chosen until the screen is painted; returns the median and the screen of the last open.
struct Opened {
    double median = 0;
    std::unique_ptr<ProgramState> state;
    LDbase* screen = nullptr;
};

Opened OpenUntilPainted(const QString& path, int records, ScriptedServices& services, QWidget& window)
{
    std::vector<double> opening;
    int unpainted = 0;
    Opened last;
    for (int run = 0; run < Runs; ++run) {
        auto owned = std::make_unique<ProgramState>(EmptyDatabase());
        ProgramState& state = *owned;
        QElapsedTimer timer;
        timer.start();
        services.paths.enqueue(path);
        if (LoadDrawFile(state, services) != OpenOutcome::Opened) {
            std::printf("the bench file did not open\n");
            return last;
        }
        auto* screen = new LDbase(state, services, &window);
        PaintCount painted(screen->findChild<Grid*>(QStringLiteral("DGrid1"))->viewport());
        screen->show();
        unpainted += painted.settle() ? 0 : 1;
        opening.push_back(Milliseconds(timer));
        if (state.RecordCount != records)
            std::printf("unexpected database after open\n");
        if (run + 1 < Runs) {
            delete screen;
        } else {
            last.screen = screen;
            last.state = std::move(owned);
        }
    }
    if (unpainted > 0)
        std::printf("the record grid was not painted after %d of the opens\n", unpainted);
    last.median = Summarize(opening).median;
    return last;
}

// Add Record of `main` (and `second`) on a screen opened on `held`, until painted again.
double AddUntilPainted(const ProgramState& held, const QStringList& main, const QStringList& second,
                       ScriptedServices& services, QWidget& window)
{
    std::vector<double> adding;
    int twice = 0;
    int unpainted = 0;
    for (int run = 0; run < Runs; ++run) {
        ProgramState state = held;
        auto* screen = new LDbase(state, services, &window);
        PaintCount painted(screen->findChild<Grid*>(QStringLiteral("DGrid1"))->viewport());
        screen->show();
        for (int i = 0; i < main.size(); ++i)
            screen->findChild<InputBox*>(QStringLiteral("DYourNumIn(%1)").arg(i))->setText(main[i]);
        for (int i = 0; i < second.size(); ++i)
            screen->findChild<InputBox*>(QStringLiteral("DSecondIn(%1)").arg(i))->setText(second[i]);
        painted.settle();
        auto* add = screen->findChild<QPushButton*>(QStringLiteral("DCalc"));
        const int before = painted.paints;
        QElapsedTimer timer;
        timer.start();
        add->click();
        unpainted += painted.settle() ? 0 : 1;
        adding.push_back(Milliseconds(timer));
        twice += painted.paints - before > 1 ? 1 : 0;
        if (state.RecordCount != held.RecordCount + 1)
            std::printf("the draw was not added\n");
        delete screen;
    }
    if (unpainted > 0 || twice > 0)
        std::printf("the record grid was not painted in %d adds and more than once in %d\n", unpainted, twice);
    return Summarize(adding).median;
}

enum class Task { Correct = 0, Insert = 1, Delete = 2 };

// Correct, Insert or Delete on record `record` of `full`: from the click that ends the task
// (Add Record after the correction or the inserted draw typed, OK in the record dialog for
// the delete) until the screen is painted again.
double TaskUntilPainted(const ProgramState& full, Task task, int record, ScriptedServices& services, QWidget& window)
{
    std::vector<double> times;
    int unpainted = 0;
    const int highest = CountedHighest(full);
    const int picks = full.NumColumns - 2;
    const int expected = full.RecordCount + (task == Task::Insert ? 1 : task == Task::Delete ? -1 : 0);
    for (int run = 0; run < Runs; ++run) {
        ProgramState state = full;
        auto* screen = new LDbase(state, services, &window);
        PaintCount painted(screen->findChild<Grid*>(QStringLiteral("DGrid1"))->viewport());
        screen->show();
        painted.settle();
        QElapsedTimer timer;
        QTimer::singleShot(0, screen, [&timer, task, record] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->findChild<QRadioButton*>(QStringLiteral("CorInsDel(%1)").arg(int(task)))->click();
            dialog->findChild<QLineEdit*>(QStringLiteral("CurVal"))->setText(QString::number(record));
            timer.start();
            dialog->findChild<QPushButton*>(QStringLiteral("Accept"))->click();
        });
        screen->findChild<QPushButton*>(QStringLiteral("DCorrectRec"))->click();
        if (task == Task::Correct) {
            painted.settle();
            screen->findChild<InputBox*>(QStringLiteral("DYourNumIn(%1)").arg(picks - 1))
                ->setText(QString::number(NumberNotIn(state, record, highest)));
        } else if (task == Task::Insert) {
            painted.settle();
            // A draw on the day of record `record`, numbers 1..P and the second pool's 1..S.
            screen->findChild<InputBox*>(QStringLiteral("InDate"))->setText(DrawDateText(state.DrawTable(1, record)));
            for (int i = 0; i < picks; ++i)
                screen->findChild<InputBox*>(QStringLiteral("DYourNumIn(%1)").arg(i))->setText(QString::number(i + 1));
            for (int i = 0; i < state.SecondCount; ++i)
                screen->findChild<InputBox*>(QStringLiteral("DSecondIn(%1)").arg(i))->setText(QString::number(i + 1));
        }
        if (task != Task::Delete) {
            painted.settle();
            timer.start();
            screen->findChild<QPushButton*>(QStringLiteral("DCalc"))->click();
        }
        unpainted += painted.settle() ? 0 : 1;
        times.push_back(Milliseconds(timer));
        if (state.RecordCount != expected || state.RecEditMode != 0)
            std::printf("the task %d on record %d was not done\n", int(task), record);
        delete screen;
    }
    if (unpainted > 0)
        std::printf("the record grid was not painted after %d of the tasks\n", unpainted);
    return Summarize(times).median;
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
        const ProgramState full = SixOfFortyNine(2000);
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
    const ProgramState held = SixOfFortyNine(1999);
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
    const ProgramState full = SixOfFortyNine(2000);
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

    // Insert on the classic shape: before record 1,000 of 1,999 (a full database has no
    // room for it), the draw typed, until Add Record has it painted in its place.
    Report("Insert Record at record 1,000 of 1,999, painted",
           TaskUntilPainted(SixOfFortyNine(1999), Task::Insert, 1000, services, window), "ms", 16);

    // The same on the widest shape: a file of 2,000 draws of ten of 1..90 and two of 1..90,
    // saved in the shaped form, and the tasks on its screen.
    const QString widePath = folder.filePath(QStringLiteral("Widest.lto"));
    {
        const ProgramState widest = WidestDraws(2000);
        QByteArray bytes;
        if (!WriteDrawFile(widest, bytes) || !WriteFileWhole(widePath, bytes)) {
            std::printf("could not write the widest bench file\n");
            return 1;
        }
    }
    Opened wide = OpenUntilPainted(widePath, 2000, services, window);
    if (!wide.state || !IsShapedDatabase(*wide.state) || wide.state->SecondCount != 2)
        std::printf("the widest file did not open in its shape\n");
    Report("open a 2,000-draw file of 10 + 2 from 90 until the Database screen is painted", wide.median, "ms", 12);
    delete wide.screen;
    const QStringList wideMain{QStringLiteral("5"),  QStringLiteral("14"), QStringLiteral("23"), QStringLiteral("32"),
                               QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("59"), QStringLiteral("68"),
                               QStringLiteral("77"), QStringLiteral("86")};
    const QStringList wideSecond{QStringLiteral("8"), QStringLiteral("71")};
    Report("Add Record at 1,999 draws of 10 + 2 from 90, painted",
           AddUntilPainted(WidestDraws(1999), wideMain, wideSecond, services, window), "ms", 1);
    const ProgramState wideFull = WidestDraws(2000);
    Report("Correct Record on record 1,000 of 2,000 of 10 + 2 from 90, painted",
           TaskUntilPainted(wideFull, Task::Correct, 1000, services, window), "ms", 16);
    Report("Insert Record at record 1,000 of 1,999 of 10 + 2 from 90, painted",
           TaskUntilPainted(WidestDraws(1999), Task::Insert, 1000, services, window), "ms", 16);
    Report("Delete Record on record 1,000 of 2,000 of 10 + 2 from 90, painted",
           TaskUntilPainted(wideFull, Task::Delete, 1000, services, window), "ms", 16);
    // A full database says "Max amount of records = 2000" as its screen opens; nothing else.
    for (const auto& message : services.messages)
        if (message.text != QStringLiteral("Max amount of records = 2000"))
            std::printf("unexpected message: %s\n", qPrintable(message.text));
    return 0;
}
