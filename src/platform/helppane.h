// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

class Services;

// F1 in `window` (one of the program's own windows, such as a dialog) opens the
// how-to-use help at `topic`.
void OpenHelpOnF1(QWidget* window, Services& services, const QString& topic);

// The captions of a Quick Help button, which opens and closes the pane.
inline const QString QuickHelpCaption = QStringLiteral("Quick &Help");
inline const QString CloseHelpCaption = QStringLiteral("Close &Help");

// A screen's Quick Help pane: cyan, read-only text that can be scrolled and selected.
// Typed characters go nowhere (with a beep when `beeps` is given), so an Enter typed
// while reading never presses a button; Escape still reaches the window.
class HelpPane final : public QPlainTextEdit {
public:
    HelpPane(QWidget* parent, const char* name, const QRect& place, Qt::ScrollBarPolicy scrollBar,
             Services* beeps = nullptr);

    // Shows `text`, whose lines end in CR LF, from its first line, in front of the
    // controls under the pane.
    void showText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Services* m_beeps;
};
