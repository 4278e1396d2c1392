// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class InputBox;
class QLabel;
class QPushButton;
class Services;
struct ProgramState;

// The small dialog that asks for a row of the sheet. It shows InvInsertRow in the
// question of its purpose (and sets it to 0); "&OK" leaves the typed digits in
// RowNoInput, "&Cancel", Escape and the window's close button leave RowNoInput empty.
class InInvNum : public QDialog {
    Q_OBJECT

public:
    // What the row is asked for.
    enum class Purpose {
        InsertBlankRow,  // the row a blank row goes in at
    };

    InInvNum(ProgramState& state, Services& services, Purpose purpose, QWidget* parent = nullptr);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void acceptClicked();

    ProgramState& m_state;
    QLabel* m_label = nullptr;
    InputBox* m_curVal = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_noAccept = nullptr;
};
