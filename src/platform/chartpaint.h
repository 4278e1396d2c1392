// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// What a bar chart shows: one bar per label, left to right, each as high as its value.
struct BarChartData {
    enum class Kind { Flat, ThreeD };

    QString title;
    QStringList labels;
    QList<int> values;  // one per label; a value missing counts 0, a negative one too
    Kind kind = Kind::Flat;
    // false: greys and hatching only, so that neighbouring bars stay apart on paper.
    bool colour = true;

    int bars() const { return int(labels.size()); }
    int value(int bar) const;
};

// Where the parts of a chart stand inside the area it is painted in.
struct BarChartLayout {
    QRectF titleArea;
    // The front of the plot: 0 at its bottom edge, `top` at its top edge.
    QRectF plot;
    // Three-dimensional: how far the back wall stands behind the front, to the right and up.
    qreal depth = 0;
    qreal slot = 0;      // the width of one bar's place
    qreal barWidth = 0;  // the front face of a bar
    qreal barDepth = 0;  // how far a bar reaches back; 0 for flat bars
    int top = 1;         // the value at the top of the scale
    int step = 1;        // the value between two marks of the scale
    // Three rows when a lottery of up to 90 numbers crowds them; upright for long labels.
    enum class Labels { OneRow, TwoRows, Upright, ThreeRows } labels = Labels::OneRow;
    qreal labelTop = 0;  // the first row of labels starts here

    qreal valueY(qreal value) const { return plot.bottom() - plot.height() * value / top; }
    qreal slotCentre(int bar) const { return plot.left() + slot * (bar + 0.5); }
    // The front face of a bar; empty for a value of 0.
    QRectF barFront(int bar, int value) const;
};

BarChartLayout LayOutBarChart(const QRectF& area, const BarChartData& chart);

// Paints the chart over `area` in the painter's units. Texts are sized in those units as
// well, so that the same picture drawn on a page comes out the same, only larger.
void PaintBarChart(QPainter& painter, const QRectF& area, const BarChartData& chart);
