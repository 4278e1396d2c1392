// SPDX-License-Identifier: GPL-3.0-or-later
#include "balls.h"

#include "platform/accessible.h"
#include "platform/twips.h"

#include <QEvent>
#include <QPainter>

PickBall::PickBall(QWidget* parent) : QWidget(parent)
{
    SetAccessibleRole("PickBall", QAccessible::Graphic);
}

void PickBall::drawRest(const QColor& colour)
{
    m_rest = colour;
    m_frame.reset();
    repaint();
}

void PickBall::drawFrame(const QColor& colour)
{
    m_frame = colour;
    repaint();
    // A hidden ball paints nothing; its frame is not kept either way.
    m_frame.reset();
    // The window system shows an uncovered window from the picture last painted, which
    // now holds the frame; the ball has to be painted again first.
    QWindow* window = this->window()->windowHandle();
    if (window && window != m_exposed) {
        if (m_exposed)
            m_exposed->removeEventFilter(this);
        m_exposed = window;
        window->installEventFilter(this);
    }
}

bool PickBall::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_exposed && event->type() == QEvent::Expose && m_shown != m_rest && m_exposed->isExposed())
        repaint();
    return QWidget::eventFilter(watched, event);
}

void PickBall::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colours::Blue);
    const QColor colour = m_frame.value_or(m_rest);
    m_frame.reset();
    m_shown = colour;
    if (!colour.isValid())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 100, 100);
    painter.setPen(QPen(Colours::Black, 0));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(50, 50), 40, 40);
}

BallCaption::BallCaption(QWidget* parent) : QWidget(parent)
{
}

void BallCaption::write(const QString& text)
{
    m_text = text;
    repaint();
}

void BallCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colours::Blue);
    if (m_text.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(Colours::Red);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, m_text);
}
