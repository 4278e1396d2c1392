// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenhost.h"

#include "standardkeys.h"

#include <QAccessible>

ScreenHost::ScreenHost(QWidget* backdrop) : QObject(backdrop), m_backdrop(backdrop)
{
}

void ScreenHost::present(QWidget* screen, bool keepPrevious)
{
    if (!screen)
        return;
    QWidget* previous = m_current;
    if (screen->parentWidget() != m_backdrop)
        screen->setParent(m_backdrop);
    screen->setGeometry(m_backdrop->rect());
    m_current = screen;
    if (previous && previous != screen) {
        previous->hide();
        if (!keepPrevious)
            discard(previous);
    }
    if (m_backdrop->windowTitle() != screen->windowTitle()) {
        m_backdrop->setWindowTitle(screen->windowTitle());
        // The title names the screen in front: a screen reader says it when it changes.
        QAccessibleEvent named(m_backdrop, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    AddStandardKeys(screen);
    screen->show();
    screen->raise();
}

void ScreenHost::discard(QWidget* kept)
{
    if (kept && kept != m_persistent && kept != m_current)
        kept->deleteLater();
}

QWidget* ScreenHost::hideCurrent()
{
    QWidget* screen = m_current;
    if (screen)
        screen->hide();
    m_current = nullptr;
    return screen;
}
