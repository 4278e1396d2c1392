// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/quickhelptoggle.h"

#include <QDialog>

class HelpPane;
class InputBox;
class QPushButton;
class Services;
struct ProgramState;

// The modal window that makes a run of draws the database in memory: the first and
// the last record number to keep, "&Extract Records", "Quick &Help" and "&Cancel".
// It closes accepted after the extract and rejected on Cancel (Escape too); the menu
// shows the Database screen either way.
class Extract : public QDialog {
    Q_OBJECT

public:
    Extract(ProgramState& state, Services& services, QWidget* parent = nullptr);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputBox* addBox(QWidget* frame, const char* name, int top);
    QPushButton* addButton(const char* name, const QString& caption, int left, int width);

    void lowRecNoLeft();
    void highRecNoLeft();
    void EExtractRecsClick();
    void EHelpClick();

    ProgramState& m_state;
    Services& m_services;
    InputBox* m_lowRecNo = nullptr;
    InputBox* m_highRecNo = nullptr;
    HelpPane* m_textBox = nullptr;
    QPushButton* m_extractRecs = nullptr;
    QPushButton* m_help = nullptr;
    QuickHelpToggle m_quickHelp;
    QPushButton* m_exit = nullptr;
};
