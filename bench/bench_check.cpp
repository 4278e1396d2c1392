// SPDX-License-Identifier: GPL-3.0-or-later
// Check Numbers and Extract at full size: a check of ten numbers over 2,000 draws of ten
// until the result grid is painted, once, by the event loop, and an extract of all 2,000
// draws until the Database screen is shown again, filled and counted. The check again on
// 2,000 draws of the widest shape, ten of 1..90 and two of a second drum 1..90, with both
// pools' boxes filled. Never fails on time.

#include "drawbuilder.h"
#include "lottodraws.h"
#include "paintcount.h"
#include "programlook.h"
#include "randompicks.h"
#include "scriptedservices.h"
#include "timing.h"

#include "checker/lcheckwin.h"
#include "core/programstate.h"
#include "editor/ldbase.h"
#include "extract/extractdraws.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/screenhost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Runs = 21;

// 2,000 draws of ten different numbers out of 1..40, twice a week.
ProgramState TenOfForty()
{
    DrawBuilder database(10, 40);
    database.defaults(10, 40).title(QStringLiteral("Ten of Forty")).advance(3, 4, 4);
    RandomPicks picks(10, 40, 40);
    for (int r = 1; r <= 2000; ++r)
        database.draw(TwiceAWeek(QDate(1986, 3, 1), r), picks.next());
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
    ScriptedServices services;

    const ProgramState full = TenOfForty();

    QWidget window;
    window.resize(632, 424);
    ScreenHost host(&window);
    QWidget menu;
    host.setPersistent(&menu);
    window.show();
    QCoreApplication::processEvents();

    // The check: Check Numbers pressed until the grid is filled and painted.
    {
        ProgramState state = full;
        host.present(new LCheckWin(state, services));
        auto* screen = qobject_cast<LCheckWin*>(host.current());
        QCoreApplication::processEvents();
        auto* minimum = screen->findChild<InputBox*>(QStringLiteral("MatchNum"));
        minimum->setText(QStringLiteral(" 1"));
        const int entered[10] = {3, 7, 11, 16, 19, 22, 28, 31, 35, 40};
        for (int i = 0; i < 10; ++i)
            screen->findChild<InputBox*>(QStringLiteral("CInYourNum(%1)").arg(i))->setText(QString::number(entered[i]));
        auto* check = screen->findChild<QPushButton*>(QStringLiteral("CCalc"));
        auto* grid = screen->findChild<Grid*>(QStringLiteral("CGrid"));
        PaintCount painted(grid->viewport());
        int unpainted = 0;
        int twice = 0;
        std::vector<double> times;
        for (int run = 0; run < Runs; ++run) {
            painted.settle();
            const int before = painted.paints;
            QElapsedTimer timer;
            timer.start();
            check->click();
            unpainted += painted.settle() ? 0 : 1;
            times.push_back(Milliseconds(timer));
            twice += painted.paints - before > 1 ? 1 : 0;
        }
        const Timings checking = Summarize(times);
        if (unpainted > 0 || twice > 0)
            std::printf("the result grid was not painted in %d checks and more than once in %d\n", unpainted, twice);
        std::printf("check: %d draws found, grid of %d rows, slowest %.2f ms\n", screen->matchCount(), grid->rows(),
                    checking.worst);
        Report("check 10 numbers over 2,000 draws of 10, painted", checking.median, "ms", 8);
        if (!services.messages.isEmpty())
            std::printf("unexpected message: %s\n", qPrintable(services.messages.last().text));
        host.present(&menu);
    }

    // The same check on the widest shape: ten main numbers and two of the second pool, the
    // grid as wide as both pools and the prize line counted.
    {
        ProgramState state = WidestDraws(2000);
        host.present(new LCheckWin(state, services));
        auto* screen = qobject_cast<LCheckWin*>(host.current());
        QCoreApplication::processEvents();
        screen->findChild<InputBox*>(QStringLiteral("MatchNum"))->setText(QStringLiteral(" 1"));
        const int entered[10] = {4, 13, 22, 31, 40, 49, 58, 67, 76, 85};
        for (int i = 0; i < 10; ++i)
            screen->findChild<InputBox*>(QStringLiteral("CInYourNum(%1)").arg(i))->setText(QString::number(entered[i]));
        for (int i = 0; i < 2; ++i)
            screen->findChild<InputBox*>(QStringLiteral("CInSecond(%1)").arg(i))->setText(QString::number(17 + 50 * i));
        auto* check = screen->findChild<QPushButton*>(QStringLiteral("CCalc"));
        auto* grid = screen->findChild<Grid*>(QStringLiteral("CGrid"));
        PaintCount painted(grid->viewport());
        int unpainted = 0;
        std::vector<double> times;
        for (int run = 0; run < Runs; ++run) {
            painted.settle();
            QElapsedTimer timer;
            timer.start();
            check->click();
            unpainted += painted.settle() ? 0 : 1;
            times.push_back(Milliseconds(timer));
        }
        const Timings checking = Summarize(times);
        if (unpainted > 0)
            std::printf("the widest result grid was not painted in %d checks\n", unpainted);
        std::printf("widest check: %d draws found, grid of %d rows and %d columns, slowest %.2f ms\n",
                    screen->matchCount(), grid->rows(), grid->cols(), checking.worst);
        Report("check 10 + 2 numbers over 2,000 draws of 10 + 2 from 90, painted", checking.median, "ms", 8);
        if (!services.messages.isEmpty())
            std::printf("unexpected message: %s\n", qPrintable(services.messages.last().text));
        host.present(&menu);
    }

    // The extract of every draw, then the Database screen built, filled, counted and painted.
    // A full database says "Max amount of records = 2000" as it opens; answered at once here.
    {
        std::vector<double> extracting;
        int unpainted = 0;
        for (int run = 0; run < Runs; ++run) {
            ProgramState state = full;
            state.ExtractLow = 1;
            state.ExtractHigh = 2000;
            QElapsedTimer timer;
            timer.start();
            ExtractDraws(state, services);
            host.present(new LDbase(state, services));
            PaintCount painted(host.current()->findChild<Grid*>(QStringLiteral("DGrid1"))->viewport());
            unpainted += painted.settle() ? 0 : 1;
            extracting.push_back(Milliseconds(timer));
            if (state.RecordCount != 2000 || state.DbTitle != QStringLiteral("Extracted"))
                std::printf("unexpected database after the extract\n");
            host.present(&menu);
            QCoreApplication::processEvents();
        }
        if (unpainted > 0)
            std::printf("the record grid was not painted after %d of the extracts\n", unpainted);
        // Within three times the median measured on one core.
        Report("extract 2,000 draws until the Database screen is painted", Summarize(extracting).median, "ms", 18);
    }
    return 0;
}
