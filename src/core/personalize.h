// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <optional>

class InputBox;
class QLabel;
class QPushButton;
class Services;
struct ProgramState;

// The Personalize screen: the five personal settings in yellow boxes. Its way out is
// ExitFonts, which takes the boxes into the settings and writes the settings file; a
// close by the window manager goes the same way, and Escape does nothing. The caller
// shows the owner's name on the menu after exec() returns. Under the boxes, ChooseLottery
// ("&Lottery...") picks the game new databases take, from the catalogue.
class ChangeFnt : public QDialog {
    Q_OBJECT

public:
    ChangeFnt(ProgramState& state, Services& services, QWidget* parent = nullptr);

    // Escape comes here; the screen stays until ExitFonts is pressed.
    void reject() override {}

protected:
    // Leaves as ExitFonts does, so the settings are never dropped.
    void closeEvent(QCloseEvent* event) override;

private:
    // The steps that build the screen, taken in this order: the order the widgets are
    // made in is their stacking order and the base of the focus chain.
    void setUpWindow();
    // Returns the label the name box is named after.
    QLabel* addLabels();
    InputBox* addBox(const char* name, const QRect& where, int maxLength);
    void addBoxes(const QLabel* nameLabel);
    void addExitButton();
    // The default lottery for new databases, under the boxes: its name and the button
    // that opens the catalogue.
    void addLotteryButton();
    // The Enter chain and the tab order through the boxes to ExitFonts.
    void chainBoxes();
    // Each box's check on leaving it, and ExitFonts' click.
    void connectControls();
    // The settings into the boxes, and the focus on the first.
    void fillBoxes();

    // Shows what a left box comes to, when it changes.
    static void boxLeft(InputBox* box, const std::optional<QString>& next);
    // The click of ExitFonts.
    void SaveSettings();
    // The click of ChooseLottery: the catalogue, and the game picked becomes the default.
    void LotteryClick();
    // The default lottery's name into its label.
    void showLottery();

    ProgramState& m_state;
    Services& m_services;
    InputBox* m_numChoices = nullptr;
    InputBox* m_hiNum = nullptr;
    InputBox* m_numLines = nullptr;
    InputBox* m_sy = nullptr;
    InputBox* m_myName = nullptr;
    QPushButton* m_exit = nullptr;
    QLabel* m_lotteryLabel = nullptr;
    QPushButton* m_lottery = nullptr;
};
