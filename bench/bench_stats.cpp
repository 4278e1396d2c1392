// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics screen over 2,000 draws of a 10/60 lottery: all four pages computed,
// and a new count typed into the box until the screen is repainted, and each page turned
// to until repainted. The same over 2,000 draws of the widest shape, ten of 1..90 and two
// of a second drum 1..90, whose second pool has a page of its own and whose Odds page goes
// by its prizes. Medians beside their budgets; never fails on time.

#include "drawbuilder.h"
#include "lottodraws.h"
#include "programlook.h"
#include "randompicks.h"
#include "scriptedservices.h"
#include "timing.h"

#include "core/programstate.h"
#include "platform/inputbox.h"
#include "stats/drawstats.h"
#include "stats/lstats.h"
#include "stats/odds.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int Runs = 51;

ProgramState TenOfSixty(int draws)
{
    DrawBuilder database(10, 60);
    database.defaults(10, 60, 0).advance(0, 7, 0).title(QStringLiteral("Keno 10/60"));
    RandomPicks picks(10, 60, 60);
    for (int r = 1; r <= draws; ++r)
        database.draw(TwiceAWeek(QDate(1982, 6, 12), r), picks.next());
    return database;
}

// The screen on `state`: a new count typed into the box until repainted, then every page
// turned to until repainted. Returns whether the screen counts the last count typed.
bool ScreenFigures(ProgramState& state, Services& services, const QByteArray& what)
{
    LStats screen(state, services);
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        std::printf("  (the screen's window was not shown: the change leaves out the painting)\n");
    auto* box = screen.findChild<InputBox*>(QStringLiteral("LastDraws"));
    int window = 2000;
    const Timings changed = TimeMilliseconds(Runs, [&] {
        window = window == 2000 ? 1000 : 2000;
        box->setText(QString::number(window));
        state.EditPending = 1;
        emit box->lostFocus();
        screen.repaint();
    });
    Report(("Statistics" + what + ", a new count until repainted").constData(), changed.median, "ms", 16);
    auto* pages = screen.findChild<QTabWidget*>(QStringLiteral("StatsPages"));
    for (int page = 0; page < pages->count(); ++page) {
        const int other = page == 0 ? 1 : 0;
        std::vector<double> times;
        for (int run = 0; run < Runs; ++run) {
            pages->setCurrentIndex(other);
            screen.repaint();
            const Timings turned = TimeMilliseconds(1, [&] {
                pages->setCurrentIndex(page);
                screen.repaint();
            });
            times.push_back(turned.median);
        }
        const QByteArray name = pages->tabText(page).remove(u'&').toUtf8();
        Report(("Statistics" + what + ", the " + name + " page turned to until repainted").constData(),
               Summarize(times).median, "ms", 16);
    }
    return screen.view().window == window;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    UseProgramLook();
    ProgramState state = TenOfSixty(2000);
    ScriptedServices services;

    int rows = 0;
    const Timings pages = TimeMilliseconds(Runs, [&] {
        QList<NumberStat> numbers = NumberStats(state, 2000);
        SortNumberStats(numbers, NumberColumns::Since, true);
        const PairTable pairs = PairStats(state, 2000);
        const PatternTables patterns = PatternStats(state, 2000);
        const QList<MatchOdds> odds = OddsTable(10, 60);
        rows = int(numbers.size() + pairs.top.size() + patterns.sums.size() + odds.size());
    });
    std::printf("Statistics of 2,000 draws of 10 from 60, %d runs, %d rows\n", Runs, rows);
    Report("Statistics, all four pages computed", pages.median, "ms", 5);

    bool counted = ScreenFigures(state, services, "");

    // The widest shape: the second pool's page and the odds of each of its prizes too.
    ProgramState widest = WidestDraws(2000);
    const auto timed = [&](auto page) { return TimeMilliseconds(Runs, page).median; };
    const double numbers = timed([&] {
        QList<NumberStat> stats = NumberStats(widest, 2000);
        SortNumberStats(stats, NumberColumns::Since, true);
    });
    const double second = timed([&] {
        QList<NumberStat> stats = SecondNumberStats(widest, 2000);
        SortNumberStats(stats, NumberColumns::Since, true);
    });
    const double pairs = timed([&] { (void)PairStats(widest, 2000); });
    const double patterns = timed([&] { (void)PatternStats(widest, 2000); });
    const double odds = timed([&] {
        (void)TierOddsRows(widest);
        (void)AnyPrizeOdds(widest);
    });
    int wideRows = 0;
    const Timings widePages = TimeMilliseconds(Runs, [&] {
        QList<NumberStat> stats = NumberStats(widest, 2000);
        SortNumberStats(stats, NumberColumns::Since, true);
        QList<NumberStat> seconds = SecondNumberStats(widest, 2000);
        SortNumberStats(seconds, NumberColumns::Since, true);
        const PairTable table = PairStats(widest, 2000);
        const PatternTables tables = PatternStats(widest, 2000);
        const QList<TierOddsRow> tiers = TierOddsRows(widest);
        const TierOdds any = AnyPrizeOdds(widest);
        wideRows = int(any.total > 0)
            + int(stats.size() + seconds.size() + table.top.size() + tables.sums.size() + tiers.size());
    });
    std::printf("Statistics of 2,000 draws of 10 + 2 from 90, %d runs, %d rows: numbers %.2f, second pool %.2f, "
                "pairs %.2f, patterns %.2f, odds %.2f ms\n",
                Runs, wideRows, numbers, second, pairs, patterns, odds);
    Report("Statistics of 10 + 2 from 90, all five pages computed", widePages.median, "ms", 5);
    counted = ScreenFigures(widest, services, " of 10 + 2 from 90") && counted;
    return counted ? 0 : 1;
}
