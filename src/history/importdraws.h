// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history.h"

#include "platform/afterpaint.h"
#include "platform/quickhelptoggle.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class HelpPane;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The modal window over a draw history: its first lines in columns with the date read in
// each, what the reader detected (each changeable), the count of draws, the columns left
// out or kept as the second pool and the first skipped lines with why, the game the
// draws are of ("Lotter&y..." chooses another), and "&Import", "&Add to Database",
// "&Cancel", "Quick &Help". Accepted once the draws
// are in memory; Cancel and Escape leave memory as it was.
class ImportDraws : public QDialog {
    Q_OBJECT

public:
    // The window without a history: open() gives it one.
    ImportDraws(ProgramState& state, Services& services, QWidget* parent = nullptr);
    ImportDraws(ProgramState& state, Services& services, const QString& historyName, HistoryText text,
                QWidget* parent = nullptr);
    // Over a layout already found rather than the one detected in `text`.
    ImportDraws(ProgramState& state, Services& services, const QString& historyName, HistoryText text,
                const HistoryLayout& found, QWidget* parent = nullptr);

    // Shows `text` as if the window were new: nothing of the history before stays, and
    // the questions of an opening are asked again.
    void open(const QString& historyName, HistoryText text);
    void open(const QString& historyName, HistoryText text, const HistoryLayout& found);
    // Lets go of the history once the window is closed, however long it was.
    void forget();

    // The window of `parent` over `state`, built on first use (or by prepare) and kept for
    // every history after.
    static ImportDraws& reused(ProgramState& state, Services& services, QWidget* parent);
    static void prepare(ProgramState& state, Services& services, QWidget* parent);

    const HistoryLayout& layout() const { return m_layout; }
    // Every line read, counted first if the window has not done so yet.
    const HistoryReading& reading();
    // Whether the draws and the skipped lines of every line are counted and shown: a long
    // history shows its first lines first and is counted on the next turn of the loop.
    bool counted() const { return m_counted; }
    // The question over unsaved draws was answered before the window opened (an open asks
    // it first): Import does not ask it again.
    void takeUnsavedAnswer() { m_unsaved = UnsavedQuestion::Answered; }

private:
    void build();
    void start(const QString& historyName, HistoryText text, std::optional<HistoryLayout> found);
    void askDateOrder();
    void showLayout();
    void takeLayout();
    void reread();
    void count();
    void importClicked();
    void addClicked();
    void helpClicked();
    void lotteryClicked();
    void showLottery();

    ProgramState& m_state;
    Services& m_services;
    QString m_name;
    HistoryText m_text;
    HistoryLayout m_layout;
    HistoryLayout m_found;  // as detected, before any box was changed
    HistoryReading m_reading;
    bool m_counted = false;
    bool m_countShown = false;  // this history's count is on the screen, maybe of the boxes before
    // A long history's count, due once the grid's paint is flushed; gone once it ran.
    QPointer<AfterPaint> m_countWhenPainted;
    UnsavedQuestion m_unsaved = UnsavedQuestion::Ask;

    QTableWidget* m_preview = nullptr;
    QComboBox* m_separator = nullptr;
    QSpinBox* m_headerLines = nullptr;
    QSpinBox* m_dateColumn = nullptr;
    QComboBox* m_dateOrder = nullptr;
    QSpinBox* m_firstNumber = nullptr;
    QCheckBox* m_oneField = nullptr;
    QSpinBox* m_picks = nullptr;
    QSpinBox* m_highest = nullptr;
    QLineEdit* m_title = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_leftOut = nullptr;
    QLabel* m_skipped = nullptr;
    HelpPane* m_textBox = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_lottery = nullptr;
    QLabel* m_game = nullptr;
    QPushButton* m_cancel = nullptr;
    QuickHelpToggle m_quickHelp;
};
