// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTextBrowser>

// The how-to-use document in a window of its own that does not block the program.
class HelpViewer {
public:
    // Shows the window (made on first use, raised afterwards), scrolled to the anchor
    // `topic` unless it is empty.
    void show(QWidget* near, const QString& topic = QString());
    QWidget* window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
};
