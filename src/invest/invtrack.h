// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheetedit.h"

#include "platform/filescreen.h"
#include "platform/quickhelptoggle.h"

#include <QPointer>
#include <QWidget>

class Grid;
class HelpPane;
class QLabel;
class QPushButton;
class Services;
struct ProgramState;

// The Investment Tracker screen: the two-column sheet IGrid with its editing, the
// Calculate, Insert blank line, Open File, Save File, To Printer, Quick Help and
// Exit to Menu buttons. Every opening starts with an empty sheet.
class LInvTrack : public QWidget, public FileScreen {
    Q_OBJECT

public:
    LInvTrack(ProgramState& state, Services& services, QWidget* parent = nullptr);
    ~LInvTrack() override;

    // Calculates the sheet in memory and shows it.
    void CalculateSheet();
    // Writes the sheet into IGrid: the headings, the counted rows, and two rows under
    // the last one the Total with the currency symbol.
    void ShowSheet();

    // "&Open File" over a path given from outside, without the dialog.
    void openPath(const QString& path) override;
    // Calculates and shows a sheet put into memory as unsaved work.
    void showTakenBack() override;

    Grid* grid() const { return m_grid; }
    const SheetCursor& cursor() const { return m_cursor; }

signals:
    // "E&xit to Menu", once nothing unsaved is to be kept.
    void ExitRequested();

protected:
    // The window's close button asks about unsaved rows as the exit button does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupSheetGrid();
    void cellChosen();
    void gridGotFocus();
    void gridKeyDown(int key);
    void gridKeyPress(int& code);
    // Without a choice yet, the grid's current data cell (or the first description)
    // counts as chosen.
    void chooseIfNone();
    void showEdit(const SheetEdit& edit);
    void calcClicked();
    void insertClicked();
    void helpClicked();
    void openClicked();
    void saveClicked();
    // Back over the backdrop after a file dialog.
    void showAgain();
    void printClicked();
    void exitClicked();
    // Leaves for the menu; true when the user did not choose to go back and save.
    bool leave();

    ProgramState& m_state;
    Services& m_services;
    SheetCursor m_cursor;
    Grid* m_grid = nullptr;
    QPushButton* m_insert = nullptr;
    QLabel* m_change = nullptr;
    HelpPane* m_textBox = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_printer = nullptr;
    QPushButton* m_help = nullptr;
    QuickHelpToggle m_quickHelp;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_calc = nullptr;
    QPointer<QWidget> m_watchedWindow;
    bool m_focusGiven = false;
};
