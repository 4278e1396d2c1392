// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class HelpPane;
class QPushButton;
class QString;

// A screen's Quick Help button over its pane. Pressed, the pane shows its text and the
// button reads "Close &Help"; pressed again, the pane hides and the button reads
// "Quick &Help" again. Whether the pane is open is kept here, not read off the caption.
class QuickHelpToggle {
public:
    // The button already reads "Quick &Help" and the pane is hidden.
    void attach(QPushButton* button, HelpPane* pane);

    bool isOpen() const { return m_open; }
    // Shows `text` in the pane and names the button for closing it.
    void open(const QString& text);
    // Hides the pane and restores the caption; nothing when the pane is closed.
    void close();
    // The button was pressed: opens with `text` when closed, otherwise closes. True when
    // the pane opened.
    bool press(const QString& text);

private:
    QPushButton* m_button = nullptr;
    HelpPane* m_pane = nullptr;
    bool m_open = false;
};
