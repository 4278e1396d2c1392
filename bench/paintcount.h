// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Counts the paint events a widget receives, and lets the event loop run until all the
// work a click set off is done, so that a benchmark times the paints the program makes,
// no more (no repaint of its own) and no fewer (nothing left pending when the clock stops).
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) : m_widget(widget) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }

    int paints = 0;

    // Runs the event loop until a turn delivers no event at all; false when the widget
    // was not painted on the way or the loop did not settle within a second.
    bool settle()
    {
        QElapsedTimer timer;
        timer.start();
        const int before = paints;
        for (;;) {
            const long delivered = m_events;
            QCoreApplication::processEvents();
            if (m_events == delivered)
                return paints > before;
            if (timer.elapsed() > 1000)
                return false;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++m_events;
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    long m_events = 0;
};
