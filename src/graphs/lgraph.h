// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class BarChart;
class QPushButton;
class Services;
struct ProgramState;

// The Graphs screen: the bar chart of how often each number was drawn, in number order
// or ranked, flat or three-dimensional, and its printout in colour or black and white.
// Built afresh on every visit; the screen that opened it comes back on exit. A database
// with a second pool charts that pool too, one chart at a time, switched by a button.
class LGraph : public QWidget {
    Q_OBJECT

public:
    LGraph(ProgramState& state, Services& services, QWidget* parent = nullptr);

    BarChart* chart() const { return m_chart; }
    // The first word of the title: "Normal" or "Sorted".
    const QString& graphView() const { return m_graphView; }
    // Whether the chart shows the second pool (a shaped database's switch) rather than
    // the main numbers.
    bool secondPoolShown() const { return m_secondShown; }

signals:
    // "E&xit to Menu": the opener is to be shown.
    void ExitRequested();
    // "Statist&ics" with draws to count: the Statistics screen is to be shown over this one.
    void ShowStatsRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, int left, int width);
    bool threeD() const;
    // Hands the chart its bars, title, kind and print colour and has it redrawn.
    void DrawChart2D();
    void DrawChart3D();
    void drawChart(bool threeD);
    void redrawCurrentKind();

    void ChngViewClick();
    void TwoDButClick();
    void Printer3Click();
    void StatsButClick();
    void PoolButClick();
    void ExitGrpClick();

    ProgramState& m_state;
    Services& m_services;
    QString m_graphView;
    int m_colourPrint = 0;
    bool m_focusGiven = false;
    bool m_secondShown = false;

    BarChart* m_chart = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_chngView = nullptr;
    QPushButton* m_stats = nullptr;
    QPushButton* m_twoD = nullptr;
    QPushButton* m_printer = nullptr;
    QPushButton* m_pool = nullptr;  // only with a second pool
};
