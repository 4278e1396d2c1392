// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>

class InputBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Services;
struct ProgramState;

// The small record-number dialog of Correct Record: the task (correct, insert, delete)
// and a record number. It leaves its answer in RecEditMode and RecNoInput; Cancel (or
// Escape) leaves both 0.
class InRecNum : public QDialog {
    Q_OBJECT

public:
    InRecNum(ProgramState& state, Services& services, QWidget* parent = nullptr);

    // Escape is the Cancel button.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CorInsDelClick(int index);
    void AcceptClick();
    void NoAcceptClick();

    ProgramState& m_state;
    Services& m_services;
    std::array<QRadioButton*, 3> m_options{};
    QLabel* m_prompt = nullptr;
    InputBox* m_curVal = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_noAccept = nullptr;
};
