// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "statsprintout.h"

#include <QWidget>

#include <array>

class Grid;
class InputBox;
class QLabel;
class QPushButton;
class QTabWidget;
class Services;
struct ProgramState;

// The Statistics screen, opened from the Graphs screen: over the last N draws, each
// number's count, last draw and gaps; the pairs drawn together most; the odd, low and
// sum patterns of the draws; and the exact odds of one set of numbers, with their
// printout. A second pool has a Numbers page of its own, and a database with prizes has
// the odds of each. Changes nothing in the database.
class LStats : public QWidget {
    Q_OBJECT

public:
    LStats(ProgramState& state, Services& services, QWidget* parent = nullptr);

    // What the pages show now.
    const StatsView& view() const { return m_view; }

    // The heading of the Numbers page was pressed: sorts by that column, or turns the
    // order round when it is sorted by it already.
    void sortNumbersBy(int column);
    // The same for the second pool's page.
    void sortSecondBy(int column);

signals:
    // "E&xit to Graphs".
    void ExitRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The constructor's phases, in the order they run.
    void buildCountRow();
    void buildPages();
    void buildNumbersPage();
    void buildSecondPage();
    void buildPairsPage();
    void buildPatternsPage();
    void buildOddsPage();
    void buildTierOddsPage(QWidget* odds);
    void buildButtons();
    void chainFocus();
    void connectControls();

    InputBox* addBox(QWidget* parent, const char* name, const QRect& place);
    Grid* addGrid(QWidget* parent, const char* name, const QRect& place, const QStringList& headings,
                  const QList<int>& widths);
    // Every page from the counted draws.
    void refresh();
    Grid* addNumbersGrid(QWidget* parent, const char* name, const QRect& place);
    void fillNumbers();
    void fillSecond();
    void fillOdds();
    void fillTierOdds();

    void lastDrawsLeft();
    void atLeastLeft();
    void printerClick();
    void exitClick();

    ProgramState& m_state;
    Services& m_services;
    StatsView m_view;
    bool m_focusGiven = false;

    InputBox* m_lastDraws = nullptr;
    QLabel* m_title = nullptr;
    QTabWidget* m_pages = nullptr;
    Grid* m_numbers = nullptr;
    Grid* m_second = nullptr;  // the second pool's numbers, where there is one
    Grid* m_pairs = nullptr;
    QLabel* m_pairExpected = nullptr;
    QLabel* m_pairsNever = nullptr;
    QLabel* m_pairsMore = nullptr;
    std::array<Grid*, 3> m_patterns{};
    Grid* m_odds = nullptr;
    QLabel* m_oddsShape = nullptr;
    // The classic page's prize box; the page of prizes has the odds of any prize instead.
    InputBox* m_atLeast = nullptr;
    QLabel* m_atLeastOdds = nullptr;
    QLabel* m_anyPrize = nullptr;
    int m_oddsShown = 0;            // prizes the Odds page's grid holds
    Grid* m_lowerPrizes = nullptr;  // the prizes past them, where a shape has more
    QPushButton* m_printer = nullptr;
    QPushButton* m_exit = nullptr;
};
