// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpviewer.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

// Keeps at most one help window per viewer: show() builds it when there is none, then scrolls to
// the topic and brings it to the front on every call. Closing the window deletes it, so the next
// call builds a new one.
void HelpViewer::show(QWidget* near, const QString& topic)
{
    // The QPointer turns null once the closed window is deleted, so no stale pointer is used here.
    if (!m_window) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setWindowTitle(QStringLiteral("How to Use the Program"));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("HelpText"));
        browser->setOpenLinks(true);
        browser->setSource(QUrl(QStringLiteral("qrc:/help/howtouse.html")));
        layout->addWidget(browser);
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
        window->resize(720, 640);
        if (near) {
            // Only a new window is placed: with the caller's window at (100, 80) it opens at (140,
            // 100).
            const QRect home = near->window()->frameGeometry();
            window->move(home.topLeft() + QPoint(40, 20));
        }
        m_window = window;
    }
    if (!topic.isEmpty()) {
        if (auto* browser = m_window->findChild<QTextBrowser*>(QStringLiteral("HelpText")))
            browser->scrollToAnchor(topic);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
