// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// When a window is first on the screen: its first expose event from the window system,
// handled (the paint it starts is done and flushed), and one round trip to the server,
// which has then taken the painted pixels.

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <ctime>
#include <functional>
#include <utility>

// CLOCK_MONOTONIC is one clock for every process: a parent's reading taken before it
// starts a child compares with the child's.
inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstExpose : public QObject {
public:
    // `shown` runs once, with the time it happened.
    FirstExpose(QWindow* window, std::function<void(long long)> shown) : m_window(window), m_shown(std::move(shown))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && !m_seen && event->type() == QEvent::Expose && m_window->isExposed()) {
            m_seen = true;
            // Queued: the window paints while this event is handled.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_window->screen()->grabWindow(m_window->winId(), 0, 0, 1, 1);
                    m_shown(MonotonicNanoseconds());
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWindow* m_window;
    std::function<void(long long)> m_shown;
    bool m_seen = false;
};
