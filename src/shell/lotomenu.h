// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
struct ProgramState;

// The main menu: the title, twelve buttons in two columns, the exit button, and the
// two labels that show the database in memory and the owner's name.
class LotoMenu : public QWidget {
    Q_OBJECT

public:
    explicit LotoMenu(const ProgramState& state, QWidget* parent = nullptr);

    // InfoLabel from DbTitle and MyName from OwnerName, as they stand now.
    void refreshLabels();

    QPushButton* button(const QString& name) const;

signals:
    void LoadFileClicked();
    void SaveFileClicked();
    void PickFormClicked();
    void CheckWinClicked();
    void DBaseFormClicked();
    void PrintDbaseClicked();
    void ShowGraph1Clicked();
    void AboutMeClicked();
    void SelectRecClicked();
    void HowtoUseClicked();
    void InvTrackClicked();
    void PtrFntClicked();
    void Exit1ButtClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, int left, int top);
    static void sizeToText(QLabel* label);

    const ProgramState& m_state;
    QLabel* m_infoLabel = nullptr;
    QLabel* m_myName = nullptr;
};
