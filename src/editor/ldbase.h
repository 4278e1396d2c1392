// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/programstate.h"
#include "distribution.h"
#include "platform/quickhelptoggle.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class Grid;
class HelpPane;
class QGroupBox;
class InputBox;
class QLabel;
class QPushButton;
class Services;
struct EntryRow;
class RecordRows;

// The Database screen: the setup frame, the entry row, the record grid newest draw
// first, the three distribution grids with their summary line, the Quick Help pane and
// the six buttons. It is built afresh from ProgramState each time it opens; the graphs
// screen may hide it and show it again as it was. An empty database may take a game's
// shape from the lottery dialog; a second pool gets boxes and columns of its own after
// the main numbers, and the distribution of a shape beyond 1..60 or with a second pool
// turns over in pages of 60 numbers.
class LDbase : public QWidget {
    Q_OBJECT

public:
    LDbase(ProgramState& state, Services& services, QWidget* parent = nullptr);
    ~LDbase() override;

    // The screen's operations.
    // Pick count and highest number from the setup boxes, the entry boxes shown to match,
    // the record grid's shape and headings; data cells are left alone.
    void SetUpRecordGrid();
    // The full refresh from the table: setup boxes, all grids, the proposed date, the
    // entry row, the counts.
    void FillRecordGrid();
    // Switches the date advance and proposes the next draw's date in the entry row.
    void ProposeNextDate();
    // Shape and headings of one distribution grid whose first number is `first`.
    void SetUpDistributionGrid(Grid* grid, int first);
    // The distribution grids' headings, as the shape gives them: 1..60, or the page shown.
    void SetUpDistribution();
    // The next page of the distribution, after the last the first.
    void NextDistributionPage();
    // Counts under their numbers and the summary line.
    void ShowDistribution();
    // Checks the entry row and appends it as the newest draw.
    void AddRec();
    // Empties every data cell of the four grids.
    void ClearAllCels();
    // The first cells of the four grids chosen, as ClearAllCels leaves them.
    void ChooseFirstCells();
    // Hide and show the three buttons that must wait while a correction or insertion runs.
    void MakInvisible();
    void MakVisible();

    // The date last proposed for the next draw.
    QDate newRowDate() const { return m_newRowDate; }

signals:
    // "E&xit to Menu": the screen is to be discarded and the menu shown.
    void ExitRequested();
    // "&Show Graph": the screen is to be hidden, kept, and the graphs shown.
    void ShowGraphRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The controls, built in phases: the setup frame, the entry row, the record and
    // distribution grids, the buttons and help pane, then Enter's and Tab's ways
    // through them and the connections.
    void buildControls();
    InputBox* addBox(QWidget* parent, const char* name, QRect place, int maxLength);
    void buildSetupFrame();
    void buildEntryRow();
    void buildGrids();
    void buildButtons();
    void chainFocus();
    void connectControls();
    // Fills the screen from ProgramState, as on opening.
    void load();
    // The record grid shows the draws newest first, straight from DrawTable.
    void writeRecordRows();
    // NumberCounts for the draws: a draw just `appended` to the draws this screen
    // counted last is added to their counts; anything else is counted afresh.
    void countDraws(bool appended);
    EntryRow entryRow() const;
    int visibleNumberBoxes() const;
    int visibleSecondBoxes() const;
    // The entry boxes and the record grid's columns, main numbers then the second pool.
    void placeEntryBoxes();
    void shapeRecordColumns();
    // The page's counts and what the label says over them.
    void showDistributionPage();
    // The setup boxes, the grids and the frame's title after the shape was changed.
    void showShape();
    // Moves the focus onto the pressed button, so that the box being left has its say
    // first (an access key presses a button without moving the focus). False when the
    // date box refused to be left.
    bool takeFocus(QPushButton* button);

    void numColLeft();
    void highNumLeft();
    void ada1Left();
    void fileNameLeft();
    void inDateLeft();

    void DLotteryClick();
    void DExitClick();
    void DGraphsClick();
    void DHelpClick();
    void DCalcClick();
    void DCorrectRecClick();
    void DDeleteAllClick();
    void finishTask();
    void DeleteRec();

    ProgramState& m_state;
    Services& m_services;
    QDate m_newRowDate;
    bool m_dateRefused = false;
    QPointer<QWidget> m_focusWhenHidden;

    QGroupBox* m_frame = nullptr;
    QPushButton* m_lottery = nullptr;
    InputBox* m_numCol = nullptr;
    InputBox* m_highNum = nullptr;
    InputBox* m_fileName = nullptr;
    InputBox* m_ada1 = nullptr;
    QLabel* m_ada2 = nullptr;
    QLabel* m_showNxtAdv = nullptr;
    QLabel* m_inNew = nullptr;
    InputBox* m_inDate = nullptr;
    std::array<InputBox*, 10> m_numbers{};
    std::array<InputBox*, kMaxSupplementaryCount> m_second{};
    Grid* m_grid1 = nullptr;
    std::unique_ptr<RecordRows> m_records;
    // What the last count here covered and came to.
    int m_countedDraws = -1;
    NumberTable m_counts{};
    QLabel* m_label4 = nullptr;
    std::array<Grid*, 3> m_distribution{};
    std::array<QString, 3> m_classicNames;
    QPushButton* m_distPage = nullptr;
    QList<DistributionPage> m_pages;
    qsizetype m_page = 0;
    // The label's text over the main numbers and over the second pool.
    QString m_mainSummary;
    QString m_secondSummary;
    HelpPane* m_helpBox = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_graphs = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QPushButton* m_correctRec = nullptr;
    QPushButton* m_help = nullptr;
    QuickHelpToggle m_quickHelp;
    QPushButton* m_calc = nullptr;
};
