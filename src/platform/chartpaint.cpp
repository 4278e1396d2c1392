// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartpaint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Bars take these in turn; each pair of neighbours is far apart in hue.
const QColor BarColours[] = {
    QColor(31, 119, 180),  QColor(255, 127, 14), QColor(44, 160, 44),   QColor(214, 39, 40),
    QColor(148, 103, 189), QColor(23, 190, 207), QColor(227, 119, 194), QColor(188, 189, 34),
};
constexpr int ColourCount = int(std::size(BarColours));

// In black and white: a light grey, diagonal hatching, a dark grey, cross-hatching; each
// far enough from its neighbours in how dark it prints.
enum class Hatch { None, Diagonal, Cross };
struct GreyFill {
    int front;
    Hatch hatch;
};
const GreyFill GreyFills[] = {{210, Hatch::None}, {255, Hatch::Diagonal}, {90, Hatch::None}, {255, Hatch::Cross}};
constexpr int GreyCount = int(std::size(GreyFills));

QColor Grey(int level)
{
    return QColor(level, level, level);
}

QFont ChartFont(qreal pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    // Coloured fringes on letters would be colour in a black-and-white chart.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal TitlePixels(const QRectF& area)
{
    return std::clamp(area.height() * 0.042, 9.0, 40.0);
}
qreal LabelPixels(const QRectF& area)
{
    return std::clamp(area.height() * 0.029, 7.0, 28.0);
}

// A scale of at most eight steps of 1, 2 or 5 times a power of ten, reaching the highest value.
void ChooseScale(int highest, int& top, int& step)
{
    if (highest <= 0) {
        top = 4;
        step = 1;
        return;
    }
    for (qint64 power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const qint64 candidate = factor * power;
            const qint64 steps = (highest + candidate - 1) / candidate;
            if (steps <= 8) {
                step = int(candidate);
                top = int(steps * candidate);
                return;
            }
        }
    }
}

// Lines on screen pixels rather than between two of them.
qreal Crisp(qreal coordinate)
{
    return std::floor(coordinate) + 0.5;
}

QPen Pen(const QColor& colour, qreal width = 1.0)
{
    QPen pen(colour, width);
    pen.setCosmetic(false);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void HatchInside(QPainter& painter, const QRectF& rect, Hatch hatch)
{
    if (hatch == Hatch::None || rect.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(Pen(Qt::black, 0.8));
    constexpr qreal Spacing = 4.0;
    const qreal h = rect.height();
    // Lines from the bottom left to the top right, and for cross-hatching the other way too.
    for (qreal x = rect.left() - h; x < rect.right(); x += Spacing) {
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + h, rect.top()));
        if (hatch == Hatch::Cross)
            painter.drawLine(QPointF(x, rect.top()), QPointF(x + h, rect.bottom()));
    }
    painter.restore();
}

struct BarLook {
    QColor front, top, side, edge;
    Hatch hatch = Hatch::None;
};

BarLook LookOf(const BarChartData& chart, int bar)
{
    BarLook look;
    if (chart.colour) {
        look.front = BarColours[bar % ColourCount];
        // Light falls from above: the top is lit, the side is in shade.
        look.top = look.front.lighter(145);
        look.side = look.front.darker(145);
        look.edge = look.front.darker(210);
    } else {
        const GreyFill& fill = GreyFills[bar % GreyCount];
        look.front = Grey(fill.front);
        look.hatch = fill.hatch;
        look.top = Grey(fill.hatch == Hatch::None ? std::min(240, fill.front + 50) : 225);
        look.side = Grey(fill.hatch == Hatch::None ? fill.front * 3 / 5 : 140);
        look.edge = Qt::black;
    }
    return look;
}

void PaintFlatBar(QPainter& painter, const QRectF& front, const BarLook& look)
{
    painter.fillRect(front, look.front);
    HatchInside(painter, front, look.hatch);
    painter.setPen(Pen(look.edge, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(front.adjusted(0.4, 0.4, -0.4, -0.4));
}

// A box standing out of the front face: its side to the right and its top, both going back.
void PaintBox(QPainter& painter, const QRectF& front, qreal depth, const BarLook& look)
{
    const QPointF back(depth, -depth);
    const QPolygonF side{front.topRight(), front.bottomRight(), front.bottomRight() + back, front.topRight() + back};
    const QPolygonF top{front.topLeft(), front.topRight(), front.topRight() + back, front.topLeft() + back};
    painter.setPen(Pen(look.edge, 0.8));
    painter.setBrush(look.side);
    painter.drawPolygon(side);
    painter.setBrush(look.top);
    painter.drawPolygon(top);
    PaintFlatBar(painter, front, look);
}

void PaintScale(QPainter& painter, const BarChartLayout& layout, const QFont& font)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Pen(Qt::black));
    for (int value = 0; value <= layout.top; value += layout.step) {
        const qreal y = Crisp(layout.valueY(value));
        painter.drawLine(QPointF(layout.plot.left() - 4, y), QPointF(layout.plot.left(), y));
        const QString text = QString::number(value);
        const QRectF box(layout.plot.left() - 6 - metrics.horizontalAdvance(text) - 2, y - metrics.height() / 2,
                         metrics.horizontalAdvance(text) + 2, metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

void PaintLabels(QPainter& painter, const BarChartLayout& layout, const BarChartData& chart, const QFont& font)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Pen(Qt::black));
    const qreal row = metrics.height();
    for (int bar = 0; bar < chart.bars(); ++bar) {
        const QString& text = chart.labels[bar];
        const qreal centre = layout.slotCentre(bar);
        if (layout.labels == BarChartLayout::Labels::Upright) {
            painter.save();
            painter.translate(centre, layout.labelTop);
            painter.rotate(-90);
            painter.drawText(
                QRectF(-metrics.horizontalAdvance(text) - 2, -row / 2, metrics.horizontalAdvance(text), row),
                Qt::AlignRight | Qt::AlignVCenter, text);
            painter.restore();
            continue;
        }
        const int rows = layout.labels == BarChartLayout::Labels::TwoRows ? 2
            : layout.labels == BarChartLayout::Labels::ThreeRows          ? 3
                                                                          : 1;
        const qreal top = layout.labelTop + row * (bar % rows);
        const qreal width = metrics.horizontalAdvance(text) + 4;
        painter.drawText(QRectF(centre - width / 2, top, width, row), Qt::AlignCenter, text);
    }
}

void PaintFlat(QPainter& painter, const BarChartLayout& layout, const BarChartData& chart)
{
    const QRectF& plot = layout.plot;
    painter.setPen(Pen(Grey(215)));
    for (int value = layout.step; value <= layout.top; value += layout.step) {
        const qreal y = Crisp(layout.valueY(value));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    for (int bar = 0; bar < chart.bars(); ++bar) {
        const QRectF front = layout.barFront(bar, chart.value(bar));
        if (!front.isEmpty())
            PaintFlatBar(painter, front, LookOf(chart, bar));
    }
    painter.setPen(Pen(Qt::black));
    painter.drawLine(QPointF(Crisp(plot.left()), plot.top()), QPointF(Crisp(plot.left()), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), Crisp(plot.bottom())), QPointF(plot.right(), Crisp(plot.bottom())));
}

void PaintThreeD(QPainter& painter, const BarChartLayout& layout, const BarChartData& chart)
{
    const QRectF& plot = layout.plot;
    const QPointF back(layout.depth, -layout.depth);
    const QRectF wall = plot.translated(back);
    const QPolygonF leftWall{plot.bottomLeft(), plot.topLeft(), wall.topLeft(), wall.bottomLeft()};
    const QPolygonF floor{plot.bottomLeft(), plot.bottomRight(), wall.bottomRight(), wall.bottomLeft()};
    painter.setPen(Pen(Grey(150), 0.8));
    painter.setBrush(Grey(chart.colour ? 246 : 250));
    painter.drawRect(wall);
    painter.setBrush(Grey(232));
    painter.drawPolygon(leftWall);
    painter.setBrush(Grey(218));
    painter.drawPolygon(floor);

    // The scale's lines run along the left wall and across the back.
    painter.setPen(Pen(Grey(190), 0.8));
    for (int value = layout.step; value <= layout.top; value += layout.step) {
        const qreal y = layout.valueY(value);
        painter.drawLine(QPointF(plot.left(), y), QPointF(wall.left(), y - layout.depth));
        painter.drawLine(QPointF(wall.left(), y - layout.depth), QPointF(wall.right(), y - layout.depth));
    }

    // Left to right: a bar's side goes behind the front of its right-hand neighbour.
    for (int bar = 0; bar < chart.bars(); ++bar) {
        const QRectF front = layout.barFront(bar, chart.value(bar));
        if (!front.isEmpty())
            PaintBox(painter, front, layout.barDepth, LookOf(chart, bar));
    }
    painter.setPen(Pen(Qt::black));
    painter.drawLine(QPointF(Crisp(plot.left()), plot.top()), QPointF(Crisp(plot.left()), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), Crisp(plot.bottom())), QPointF(plot.right(), Crisp(plot.bottom())));
}

}  // namespace

int BarChartData::value(int bar) const
{
    return bar >= 0 && bar < values.size() ? std::max(0, values[bar]) : 0;
}

QRectF BarChartLayout::barFront(int bar, int value) const
{
    if (value <= 0)
        return QRectF();
    const qreal left = std::round(slotCentre(bar) - barWidth / 2);
    const qreal right = std::round(slotCentre(bar) + barWidth / 2);
    // The axis covers the pixel row that plot.bottom() falls in (see Crisp); bars stand on it.
    const qreal bottom = std::floor(plot.bottom());
    // A bar of 1 stays visible however high the scale reaches.
    const qreal topEdge = std::min(bottom - 1, std::round(valueY(std::min(value, top))));
    return QRectF(QPointF(left, topEdge), QPointF(std::max(right, left + 1), bottom));
}

BarChartLayout LayOutBarChart(const QRectF& area, const BarChartData& chart)
{
    BarChartLayout layout;
    const QFontMetricsF titleMetrics(ChartFont(TitlePixels(area), true));
    const QFontMetricsF labelMetrics(ChartFont(LabelPixels(area), false));
    const qreal pad = std::clamp(area.height() * 0.02, 4.0, 24.0);

    layout.titleArea = QRectF(area.left() + pad, area.top() + pad * 0.75, area.width() - 2 * pad,
                              titleMetrics.height() + pad * 0.5);

    int highest = 0;
    for (int bar = 0; bar < chart.bars(); ++bar)
        highest = std::max(highest, chart.value(bar));
    ChooseScale(highest, layout.top, layout.step);

    const qreal scaleWidth = labelMetrics.horizontalAdvance(QString::number(layout.top)) + 10;
    const int bars = std::max(1, chart.bars());
    const bool threeD = chart.kind == BarChartData::Kind::ThreeD;
    const qreal left = area.left() + pad + scaleWidth;
    const qreal right = area.right() - pad * 1.5;
    // The back wall's depth follows the width of a bar's place.
    qreal slot = (right - left) / bars;
    if (threeD) {
        layout.depth = std::clamp(slot * 0.55, 3.0, std::max(3.0, area.height() * 0.045));
        slot = (right - left - layout.depth) / bars;
    }
    layout.slot = std::max(slot, 0.0);

    qreal widest = 0;
    for (const QString& label : chart.labels)
        widest = std::max(widest, labelMetrics.horizontalAdvance(label));
    const qreal row = labelMetrics.height();
    qreal labelBand = row;
    if (widest + 2 <= layout.slot) {
        layout.labels = BarChartLayout::Labels::OneRow;
    } else if (widest + 3 <= 2 * layout.slot) {
        layout.labels = BarChartLayout::Labels::TwoRows;
        labelBand = 2 * row;
    } else if (widest + 3 <= 3 * layout.slot) {
        layout.labels = BarChartLayout::Labels::ThreeRows;
        labelBand = 3 * row;
    } else {
        layout.labels = BarChartLayout::Labels::Upright;
        labelBand = widest + 4;
    }

    const qreal bottom = area.bottom() - pad - labelBand - pad * 0.5;
    const qreal plotTop = layout.titleArea.bottom() + pad + layout.depth + labelMetrics.height() / 2;
    layout.plot = QRectF(QPointF(left, plotTop), QPointF(left + layout.slot * bars, std::max(plotTop + 1, bottom)));
    layout.labelTop = layout.plot.bottom() + pad * 0.5;

    layout.barWidth = std::min(layout.slot * (threeD ? 0.62 : 0.7), area.height() * 0.16);
    layout.barDepth = threeD ? std::min(layout.depth * 0.8, layout.barWidth) : 0;
    return layout;
}

void PaintBarChart(QPainter& painter, const QRectF& area, const BarChartData& chart)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    painter.setPen(Pen(Grey(128)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));

    const BarChartLayout layout = LayOutBarChart(area, chart);
    painter.setFont(ChartFont(TitlePixels(area), true));
    painter.setPen(Pen(Qt::black));
    painter.drawText(layout.titleArea, Qt::AlignCenter | Qt::TextSingleLine, chart.title);

    if (chart.kind == BarChartData::Kind::ThreeD)
        PaintThreeD(painter, layout, chart);
    else
        PaintFlat(painter, layout, chart);
    const QFont labelFont = ChartFont(LabelPixels(area), false);
    PaintScale(painter, layout, labelFont);
    PaintLabels(painter, layout, chart, labelFont);
    painter.restore();
}
