// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chartpaint.h"

#include <QWidget>

struct PageDrawing;

// The bar chart of a screen. The screen hands it its labels, values, title and kind, then
// asks for a redraw; it is shown in colour (or in black and white) and printed as the
// print colour says.
class BarChart : public QWidget {
    Q_OBJECT

public:
    explicit BarChart(QWidget* parent = nullptr);

    // Labels and values in bar order; the chart has as many bars as labels.
    void setBars(const QStringList& labels, const QList<int>& values);
    void setTitle(const QString& title);
    void setKind(BarChartData::Kind kind);
    // How the chart shows on the screen.
    void setColour(bool colour);
    // How the chart comes out on paper: in colour, or in black and white.
    void setPrintColour(bool colour) { m_printColour = colour; }
    bool printColour() const { return m_printColour; }

    // Draws the chart again with what it was given since. Screen readers get its title
    // as its name and its bars as "label: value, ..." in its description.
    void redraw();

    // What the screen shows, as last redrawn.
    const BarChartData& shown() const { return m_shown; }

    // The chart as last redrawn, for a page of its own, in the print colour.
    PageDrawing pageDrawing() const;

    QSize sizeHint() const override { return QSize(631, 393); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarChartData m_next;
    BarChartData m_shown;
    bool m_printColour = false;
};
