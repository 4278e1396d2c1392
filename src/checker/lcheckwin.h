// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "matchsearch.h"

#include "core/drawshape.h"
#include "platform/quickhelptoggle.h"

#include <QWidget>

#include <array>
#include <memory>

class Grid;
class HelpPane;
class InputBox;
class QLabel;
class QPushButton;
class Services;
struct ProgramState;
class ResultRows;

// The Check Numbers screen: the minimum number of matches, one entry box per pick, and
// the grid of the draws that hold at least that many of the entered numbers, with
// Clear All, Quick Help and the printout of the last results. A database with a second
// pool of its own takes the ticket's second-pool numbers in boxes after a "+"; any
// shaped database lists each draw's matches and prize, and counts the prizes of every
// draw on a line under the grid.
class LCheckWin : public QWidget {
    Q_OBJECT

public:
    LCheckWin(ProgramState& state, Services& services, QWidget* parent = nullptr);
    ~LCheckWin() override;

    // Draws found by the last check; Clear All leaves it.
    int matchCount() const { return m_matchCount; }

    // The screen's operations.
    // Grid shape and headings from GridRows and the pick count; the entry boxes shown
    // to match unless KeepEntryBoxes asks to leave them.
    void MakeCGrid();
    // Empties every data cell and the record numbers.
    void ClearCGrid();

signals:
    // "E&xit to Menu": the results are forgotten.
    void ExitRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The screen, built in this order.
    void buildSetupFrames();
    void buildEntryRow();
    void buildResults();
    void buildButtons();
    void chainFocus();
    void connectControls();
    void showOpening();

    QPushButton* addButton(const char* name, const QString& caption, int left, int width, int height);
    // Moves the focus onto the pressed button, so that the box being left has its say
    // first (an access key presses a button without moving the focus).
    void takeFocus(QPushButton* button);
    QStringList entryTexts() const;
    // The shaped grid: second-pool, matches and prize columns sized to fit.
    void shapeExtraColumns();
    // The prize line's height for its longest text, and the grid above it.
    void placePrizeLine();

    void matchNumLeft();
    void CCalcClick();
    void CClearAllClick();
    void CHelpClick();
    void CPrinterClick();
    void CExitClick();

    ProgramState& m_state;
    Services& m_services;

    int m_matchCount = 0;
    int m_keepEntryBoxes = 0;
    int m_picks = 0;
    int m_seconds = 0;  // second-pool boxes
    bool m_shaped = false;
    bool m_focusGiven = false;
    TierTally m_tally;

    InputBox* m_matchNum = nullptr;
    QLabel* m_titleCheck = nullptr;
    std::array<InputBox*, 10> m_numbers{};
    QLabel* m_plus = nullptr;
    std::array<InputBox*, kMaxSecondCount> m_second{};
    QLabel* m_prizeLine = nullptr;
    Grid* m_grid = nullptr;
    std::unique_ptr<ResultRows> m_results;
    HelpPane* m_textBox = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_printer = nullptr;
    QPushButton* m_clearAll = nullptr;
    QPushButton* m_help = nullptr;
    QuickHelpToggle m_quickHelp;
    QPushButton* m_calc = nullptr;
};
