#include "screenhost.h"

ScreenHost::ScreenHost(QWidget* backdrop) : QObject(backdrop), m_backdrop(backdrop) {}

void ScreenHost::setBuilder(ScreenId id, Builder builder)
{
    m_builders.insert(id, std::move(builder));
}

void ScreenHost::open(ScreenId id, bool keepCurrent)
{
    const auto it = m_builders.constFind(id);
    if (it == m_builders.constEnd())
        return;
    QWidget* screen = (*it)();
    if (screen)
        present(screen, keepCurrent);
}

void ScreenHost::showAgain(QWidget* kept)
{
    if (kept)
        present(kept, false);
}

QWidget* ScreenHost::hideCurrent()
{
    QWidget* screen = m_current;
    if (screen)
        screen->hide();
    m_current = nullptr;
    return screen;
}

void ScreenHost::present(QWidget* screen, bool keepPrevious)
{
    QWidget* previous = m_current;
    if (screen->parentWidget() != m_backdrop)
        screen->setParent(m_backdrop);
    screen->setGeometry(m_backdrop->rect());
    m_current = screen;
    if (previous && previous != screen)
        retire(previous, keepPrevious);
    m_backdrop->setWindowTitle(screen->windowTitle());
    screen->show();
    screen->raise();
}

void ScreenHost::retire(QWidget* screen, bool keep)
{
    screen->hide();
    if (!keep && screen != m_persistent)
        screen->deleteLater();
}
