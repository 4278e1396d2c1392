// SPDX-License-Identifier: GPL-3.0-or-later
// Pick-a-Winner without the ball show: a Calculate's pick of ten sets of ten from 1..60
// (the boxes read, the pool built, the sets drawn and sorted), budget under 10 us, and a
// pick refused after 5,000 repeated candidates, budget under 5 ms. For scale, the whole
// Calculate click on the screen is timed too, with the pauses made instant but every one
// of the show's 250 ball and caption frames drawn. The same pick and click again on a
// database of the widest shape, 2,000 draws of ten of 1..90 and two of a second drum 1..90:
// ten sets of ten of 1..90, each with its two of the second pool.

#include "drawbuilder.h"
#include "lottodraws.h"
#include "scriptedservices.h"
#include "timing.h"

#include "core/programstate.h"
#include "picker/lottery.h"
#include "picker/picknumbers.h"
#include "platform/screenhost.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 500;

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ScriptedServices services;

    ProgramState state = DrawBuilder(10, 60).defaults(10, 60, 10).advance(0, 7, 0);

    bool picked = true;
    const Timings pick = TimeMicroseconds(Runs, [&] {
        PickSetupBoxes boxes{QStringLiteral("10"), QStringLiteral("60"), QStringLiteral("10")};
        state.PickSource = PickSources::FullRange;
        PickFromTexts texts;
        picked = ReadPickSetup(state, services, boxes, false) && picked;
        state.PickCount += 1;
        picked = PickNumbers(state, services, texts) && picked;
    });

    QWidget backdrop;
    backdrop.setFixedSize(632, 424);
    ScreenHost host(&backdrop);
    host.present(new Lottery(state, services));
    backdrop.show();
    QCoreApplication::processEvents();
    QPushButton* calculate = host.current()->findChild<QPushButton*>(QStringLiteral("PCalc"));
    const Timings click = TimeMicroseconds(Runs, [&] {
        calculate->click();
        // The grid shows what was written once control is back in the event loop.
        QCoreApplication::processEvents();
    });
    const bool shown = state.PickSets[10][10] != 0;

    bool refused = true;
    const qsizetype before = services.messages.size();
    const Timings refusal = TimeMicroseconds(Runs, [&] {
        state.PickSource = PickSources::FullRange;
        state.PickHighNum = 5;
        state.PickCount = 7;
        state.EntryCount = 10;
        PickFromTexts texts;
        refused = !PickNumbers(state, services, texts) && refused;
    });
    refused = refused && services.messages.size() - before == Runs;

    std::printf("Pick-a-Winner, %d runs each, without the ball show%s%s%s\n", Runs, picked ? "" : " (PICK FAILED)",
                refused ? "" : " (NOT REFUSED)", shown ? "" : " (NOTHING SHOWN)");
    // Within three times the median measured on one core: a slower pick shows.
    Report("10 sets of 10 from 1..60, the pick", pick.median, "us", 10);
    Report("6 from 1..5, refused after 5,000 repeats", refusal.median, "us", 5000);
    // For scale only: the show's pauses take 3.1 s on screen.
    std::printf("  the whole Calculate click, frames drawn: median %.0f us\n", click.median);

    // The widest shape: the screen opens on the database's own shape, 10 of 1..90.
    ProgramState widest = WidestDraws(2000);
    widest.DefaultEntries = 10;
    bool widePicked = true;
    const Timings widePick = TimeMicroseconds(Runs, [&] {
        PickSetupBoxes boxes{QStringLiteral("10"), QStringLiteral("90"), QStringLiteral("10")};
        widest.PickSource = PickSources::FullRange;
        PickFromTexts texts;
        widePicked = ReadPickSetup(widest, services, boxes, false) && widePicked;
        widest.PickCount += 1;
        widePicked = PickNumbers(widest, services, texts) && widePicked;
    });
    widePicked = widePicked && widest.PickCount == 11 && widest.PickSets[12][10] != 0;
    host.present(new Lottery(widest, services));
    QCoreApplication::processEvents();
    QPushButton* wideCalculate = host.current()->findChild<QPushButton*>(QStringLiteral("PCalc"));
    const qsizetype messagesBefore = services.messages.size();
    const Timings wideClick = TimeMicroseconds(Runs, [&] {
        wideCalculate->click();
        QCoreApplication::processEvents();
    });
    const bool wideShown = widest.PickSets[12][10] != 0 && services.messages.size() == messagesBefore;
    std::printf("Pick-a-Winner, widest shape, %d runs each%s%s\n", Runs, widePicked ? "" : " (PICK FAILED)",
                wideShown ? "" : " (NOTHING SHOWN)");
    Report("10 sets of 10 from 1..90 + 2 of 1..90, the pick", widePick.median, "us", 10);
    std::printf("  the whole Calculate click, widest shape, frames drawn: median %.0f us\n", wideClick.median);
    return 0;
}
