// SPDX-License-Identifier: GPL-3.0-or-later
#include "lgraph.h"

#include "graphchart.h"

#include "core/norecords.h"
#include "core/programstate.h"
#include "platform/barchart.h"
#include "platform/dialogshape.h"
#include "platform/fonts.h"
#include "platform/labels.h"
#include "platform/printjob.h"
#include "platform/services.h"
#include "platform/textprinter.h"
#include "platform/twips.h"

#include <QPainter>
#include <QPushButton>

#include <memory>

namespace {

const QString ShowSorted = QStringLiteral("&Show Sorted");
const QString ShowNormal = QStringLiteral("&Show Normal");
const QString ThreeDGraph = QStringLiteral("&ThreeD Graph");
const QString TwoDGraph = QStringLiteral("&TwoD Graph");
const QString SecondPoolCaption = QStringLiteral("Second P&ool");
const QString MainNumbersCaption = QStringLiteral("&Main Numbers");

PageDrawing DrawingOf(const GraphChart& graph, QSizeF size)
{
    BarChartData chart;
    chart.title = graph.title;
    chart.labels = graph.labels;
    chart.values = graph.values;
    chart.kind = graph.threeD ? BarChartData::Kind::ThreeD : BarChartData::Kind::Flat;
    chart.colour = graph.colourPrint;
    PageDrawing drawing;
    drawing.size = size;
    drawing.colour = graph.colourPrint;
    drawing.paint = [chart, size](QPainter& painter) { PaintBarChart(painter, QRectF(QPointF(0, 0), size), chart); };
    return drawing;
}

}  // namespace

LGraph::LGraph(ProgramState& state, Services& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services)
{
    ShapeBlueScreen(*this, QStringLiteral("LGraph"), QStringLiteral("Graphs"));

    m_chart = new BarChart(this);
    m_chart->setObjectName(QStringLiteral("LotoGraph"));
    m_chart->setGeometry(TwipsRect(0, 30, 9465, 5895));

    BoxedLabel(this, "Label1", TwipsRect(0, 5940, 9480, 420), QString(), Colours::Grey);
    m_exit = addButton("ExitGrp", QStringLiteral("E&xit to Menu"), 180, 1555);
    m_chngView = addButton("ChngView", ShowSorted, 2160, 1815);
    // In the free place of the bar between the two switches.
    m_stats = addButton("StatsBut", QStringLiteral("Statist&ics"), 4140, 1455);
    m_twoD = addButton("TwoDBut", ThreeDGraph, 5760, 1950);
    m_printer = addButton("Printer3", QStringLiteral("To &Printer"), 8010, 1320);
    setTabOrder(m_exit, m_chngView);
    setTabOrder(m_chngView, m_stats);
    setTabOrder(m_stats, m_twoD);
    setTabOrder(m_twoD, m_printer);
    // A second pool gets its own chart in the chart's place; the switch stands in the free
    // corner right of the title.
    if (HasSecondPoolGraph(m_state)) {
        m_pool = new QPushButton(SecondPoolCaption, this);
        m_pool->setObjectName(QStringLiteral("PoolBut"));
        m_pool->setGeometry(TwipsRect(7890, 90, 1485, 325));
        m_pool->setFont(UiFont(9.75));
        m_pool->setAutoDefault(true);
        m_pool->setAccessibleName(QStringLiteral("Second Pool"));
        m_pool->raise();
        setTabOrder(m_printer, m_pool);
        connect(m_pool, &QPushButton::clicked, this, &LGraph::PoolButClick);
    }

    connect(m_exit, &QPushButton::clicked, this, &LGraph::ExitGrpClick);
    connect(m_chngView, &QPushButton::clicked, this, &LGraph::ChngViewClick);
    connect(m_stats, &QPushButton::clicked, this, &LGraph::StatsButClick);
    connect(m_twoD, &QPushButton::clicked, this, &LGraph::TwoDButClick);
    connect(m_printer, &QPushButton::clicked, this, &LGraph::Printer3Click);

    // The screen opens on the flat chart in number order.
    StartGraphBars(m_state);
    m_graphView = GraphViews::Normal;
    DrawChart2D();
}

QPushButton* LGraph::addButton(const char* name, const QString& caption, int left, int width)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(left, 6000, width, 325));
    button->setFont(UiFont(9.75));
    button->setAutoDefault(true);
    return button;
}

void LGraph::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_focusGiven) {
        m_focusGiven = true;
        m_exit->setFocus(Qt::OtherFocusReason);
    }
}

bool LGraph::threeD() const
{
    // The button names the kind a click switches to.
    return m_twoD->text() == TwoDGraph;
}

void LGraph::DrawChart2D()
{
    drawChart(false);
}

void LGraph::DrawChart3D()
{
    drawChart(true);
}

void LGraph::drawChart(bool threeD)
{
    const GraphChart chart = m_secondShown ? ChartOfSecondPool(m_state, m_graphView, threeD, m_colourPrint)
                                           : ChartOfGraph(m_state, m_graphView, threeD, m_colourPrint);
    m_chart->setBars(chart.labels, chart.values);
    m_chart->setTitle(chart.title);
    m_chart->setPrintColour(chart.colourPrint);
    m_chart->setKind(chart.threeD ? BarChartData::Kind::ThreeD : BarChartData::Kind::Flat);
    m_chart->redraw();
}

void LGraph::redrawCurrentKind()
{
    if (threeD())
        DrawChart3D();
    else
        DrawChart2D();
}

void LGraph::ChngViewClick()
{
    const bool toSorted = m_chngView->text() == ShowSorted;
    m_chngView->setText(toSorted ? ShowNormal : ShowSorted);
    m_graphView = toSorted ? GraphViews::Sorted : GraphViews::Normal;
    ReorderGraphBars(m_state, toSorted);
    redrawCurrentKind();
}

void LGraph::TwoDButClick()
{
    if (m_twoD->text() == ThreeDGraph) {
        m_twoD->setText(TwoDGraph);
        DrawChart3D();
    } else {
        m_twoD->setText(ThreeDGraph);
        DrawChart2D();
    }
}

void LGraph::Printer3Click()
{
    if (!ConfirmPrintout(m_services))
        return;
    const int colour = m_services.messageBox(QStringLiteral("Print in Color."), QStringLiteral("Printer"),
                                             MsgStyle::YesNo);
    m_colourPrint = colour == MsgAnswer::Yes ? 1 : 0;
    redrawCurrentKind();

    // The chart itself goes on the page, drawn at the printer's resolution, as wide as the
    // page allows; the screen stays as it is.
    std::unique_ptr<TextPrinter> printer;
    {
        BusyPointer busy(m_services);
        printer = m_services.openPrinter(QStringLiteral("Graphs"));
        if (m_pool) {
            // Both pools, the main numbers first, each in the view on the screen.
            const QSizeF size(m_chart->size());
            printer->printDrawing(DrawingOf(ChartOfGraph(m_state, m_graphView, threeD(), m_colourPrint), size));
            printer->printDrawing(DrawingOf(ChartOfSecondPool(m_state, m_graphView, threeD(), m_colourPrint), size));
        } else {
            printer->printDrawing(m_chart->pageDrawing());
        }
        printer->endDoc();
    }
    ReportPrintOutcome(*printer, m_services);
    m_colourPrint = 0;
}

void LGraph::PoolButClick()
{
    m_secondShown = !m_secondShown;
    m_pool->setText(m_secondShown ? MainNumbersCaption : SecondPoolCaption);
    m_pool->setAccessibleName(m_secondShown ? QStringLiteral("Main Numbers") : QStringLiteral("Second Pool"));
    redrawCurrentKind();
}

void LGraph::ExitGrpClick()
{
    emit ExitRequested();
}

void LGraph::StatsButClick()
{
    // Nothing to count: said as every command that needs draws says it.
    if (m_state.RecordCount <= 0) {
        ShowNoRecordsMessage(m_services);
        return;
    }
    emit ShowStatsRequested();
}
