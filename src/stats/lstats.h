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
// printout. Changes nothing in the database.
class LStats : public QWidget {
    Q_OBJECT

public:
    LStats(ProgramState& state, Services& services, QWidget* parent = nullptr);

    // What the pages show now.
    const StatsView& view() const { return m_view; }

    // The heading of the Numbers page was pressed: sorts by that column, or turns the
    // order round when it is sorted by it already.
    void sortNumbersBy(int column);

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
    void buildPairsPage();
    void buildPatternsPage();
    void buildOddsPage();
    void buildButtons();
    void chainFocus();
    void connectControls();

    InputBox* addBox(QWidget* parent, const char* name, const QRect& place);
    Grid* addGrid(QWidget* parent, const char* name, const QRect& place, const QStringList& headings,
                  const QList<int>& widths);
    // Every page from the counted draws.
    void refresh();
    void fillNumbers();
    void fillOdds();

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
    Grid* m_pairs = nullptr;
    QLabel* m_pairExpected = nullptr;
    QLabel* m_pairsNever = nullptr;
    QLabel* m_pairsMore = nullptr;
    std::array<Grid*, 3> m_patterns{};
    Grid* m_odds = nullptr;
    QLabel* m_oddsShape = nullptr;
    InputBox* m_atLeast = nullptr;
    QLabel* m_atLeastOdds = nullptr;
    QPushButton* m_printer = nullptr;
    QPushButton* m_exit = nullptr;
};
