// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// The blue backdrop window and the one screen shown inside it at a time. Whoever hands
// it a screen decides what the screens are; the host only presents, hides and keeps
// them. A screen it replaces is discarded, unless it is kept (then it is only hidden
// and can be presented again as it was) or persistent (never discarded).
class ScreenHost : public QObject {
    Q_OBJECT

public:
    explicit ScreenHost(QWidget* backdrop);

    // The top-level window: the parent of every screen and modal dialog.
    QWidget* window() const { return m_backdrop; }

    // Shows `screen` over the whole backdrop, with its title on the window. The one
    // shown before is discarded, or only hidden when `keepPrevious`.
    void present(QWidget* screen, bool keepPrevious = false);

    // Discards a screen that was kept hidden and is not coming back.
    void discard(QWidget* kept);

    // Hides the current screen and leaves the backdrop bare, as while a modal window
    // from the menu is up. The screen is kept, to be presented again.
    QWidget* hideCurrent();

    QWidget* current() const { return m_current; }

    // A screen that is never discarded.
    void setPersistent(QWidget* screen) { m_persistent = screen; }

private:
    QWidget* m_backdrop;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_persistent;
};
