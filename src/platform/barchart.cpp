#include "barchart.h"

#include "textprinter.h"

#include <QPainter>

BarChart::BarChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
