#pragma once

#include <QPointer>
#include <QTextBrowser>

// The how-to-use document in a window of its own that does not block the program.
class HelpViewer {
public:
    // Shows the window (made on first use, raised afterwards).
    void show(QWidget* near);
    QWidget* window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
};
