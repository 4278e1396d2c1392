// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ballshow.h"
#include "picknumbers.h"

#include "platform/quickhelptoggle.h"

#include <QWidget>

#include <array>
#include <vector>

class BallCaption;
class Grid;
class HelpPane;
class InputBox;
class PickBall;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Services;
struct ProgramState;

// The Pick-a-Winner screen: the lottery's setup, where to pick from, six balls that
// shuffle while the sets are drawn, the result grid, help and printout.
class Lottery : public QWidget {
    Q_OBJECT

public:
    Lottery(ProgramState& state, Services& services, QWidget* parent = nullptr);

    bool allowLessPicks() const { return m_allowLessPicks == 1; }

signals:
    // "E&xit to Menu", once the balls have stopped.
    void ExitRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The constructor's phases, in the order they run.
    void buildSetupFrame();
    void buildSourceFrame();
    void buildBalls();
    void buildResults();
    void buildButtons();
    void chainFocus();
    void connectControls();
    // What the screen shows when it opens.
    void showOpening();

    InputBox* addBox(QWidget* frame, const char* name, int top, int maxLength);
    QPushButton* addButton(const char* name, const QString& caption, int left, int width);

    // The lost-focus checks of the three setup boxes.
    void numRowsLeft();
    void highNumLeft();
    void colNumLeft();

    void chooseThird(int source);
    void selectFullRange();

    void calculate();
    void showResults();
    void runBallShow();
    void clearAll();
    void toggleHelp();
    void toPrinter();

    void LayoutPickGrid();
    void ClearPickGrid();
    void StartColor();
    // PickFrom and InfoLabel1 grow with their text and stay inside the window.
    void placeLabel(QLabel* label, int left, int leftmost);
    // PickFrom in its place; for a shaped database a list too long for one line wraps.
    void placePickFrom();

    ProgramState& m_state;
    Services& m_services;

    // 1 while ChkDBPicks is ticked.
    double m_allowLessPicks = 0;
    PickFromTexts m_pickFrom;
    BallColours m_ballColours{};
    bool m_shuffling = false;
    bool m_focusGiven = false;

    InputBox* m_colNum = nullptr;
    InputBox* m_highNum = nullptr;
    InputBox* m_numRows = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QRadioButton* m_option3 = nullptr;
    QRadioButton* m_option4 = nullptr;
    QCheckBox* m_chkDbPicks = nullptr;
    QLabel* m_pickFromLabel = nullptr;
    QLabel* m_infoLabel = nullptr;
    std::array<PickBall*, BallCount> m_balls{};
    std::vector<PickBall*> m_secondBalls;  // a second pool's, one per number
    int m_secondTurns = 0;
    BallCaption* m_picture7 = nullptr;
    Grid* m_grid = nullptr;
    HelpPane* m_textBox = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_printer = nullptr;
    QPushButton* m_clearAll = nullptr;
    QPushButton* m_help = nullptr;
    QuickHelpToggle m_quickHelp;
    QPushButton* m_calc = nullptr;
};
