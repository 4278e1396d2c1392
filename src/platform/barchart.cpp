// SPDX-License-Identifier: GPL-3.0-or-later
#include "barchart.h"

#include "accessible.h"
#include "textprinter.h"

#include <QPainter>

BarChart::BarChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetAccessibleRole("BarChart", QAccessible::Chart);
}

void BarChart::setBars(const QStringList& labels, const QList<int>& values)
{
    m_next.labels = labels;
    m_next.values = values;
}

void BarChart::setTitle(const QString& title)
{
    m_next.title = title;
}

void BarChart::setKind(BarChartData::Kind kind)
{
    m_next.kind = kind;
}

void BarChart::setColour(bool colour)
{
    m_next.colour = colour;
}

void BarChart::redraw()
{
    m_shown = m_next;
    // What a screen reader says of the chart: its title, and every bar with its value.
    const QString title = m_shown.title.simplified();
    setAccessibleName(title.isEmpty() ? QStringLiteral("Bar chart") : title);
    QStringList bars;
    for (int bar = 0; bar < m_shown.bars(); ++bar)
        bars += m_shown.labels[bar].simplified() + QStringLiteral(": ") + QString::number(m_shown.value(bar));
    setAccessibleDescription(bars.join(QStringLiteral(", ")));
    update();
}

PageDrawing BarChart::pageDrawing() const
{
    BarChartData chart = m_shown;
    chart.colour = m_printColour;
    const QSizeF size(width(), height());
    PageDrawing drawing;
    drawing.size = size;
    drawing.colour = m_printColour;
    drawing.paint = [chart, size](QPainter& painter) { PaintBarChart(painter, QRectF(QPointF(0, 0), size), chart); };
    return drawing;
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBarChart(painter, QRectF(rect()), m_shown);
}
