// SPDX-License-Identifier: GPL-3.0-or-later
// The bar chart as a user sees it: grabs of the widget in each view, measured pixel by
// pixel against the same chart with nothing drawn.
#include "platform/barchart.h"
#include "platform/textprinter.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(BarChartData::Kind)

namespace {

// Counts of a 6/49 lottery with never-drawn numbers and ties among them.
QList<int> Counts()
{
    QList<int> counts;
    for (int n = 1; n <= 49; ++n)
        counts.append((n * 37) % 23 + (n % 7 == 0 ? 0 : 8));
    counts[4] = 0;
    counts[30] = 0;
    counts[48] = 0;
    return counts;
}

// The same bars ranked: highest first, ties in number order.
void Ranked(QStringList& labels, QList<int>& values)
{
    QList<int> order;
    for (int i = 0; i < values.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] > values[b]; });
    QStringList rankedLabels;
    QList<int> rankedValues;
    for (const int i : order) {
        rankedLabels.append(labels[i]);
        rankedValues.append(values[i]);
    }
    labels = rankedLabels;
    values = rankedValues;
}

QImage Grab(BarChart& chart)
{
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool IsGrey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

int Saturation(QRgb pixel)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low;
}

// How high a bar stands: from the plot's floor up to the topmost pixel of the bar's
// middle column that differs from the empty chart; 0 when none does.
int MeasuredHeight(const QImage& shot, const QImage& empty, const BarChartLayout& layout, int bar)
{
    const int x = int(std::floor(layout.slotCentre(bar)));
    const int bottom = int(std::round(layout.plot.bottom())) - 2;
    const int from = std::max(0, int(layout.plot.top() - layout.depth) - 3);
    for (int y = from; y <= bottom; ++y) {
        if (shot.pixel(x, y) != empty.pixel(x, y))
            return bottom + 2 - y;
    }
    return 0;
}

// Mean and spread of the greys inside a patch: solid fills have no spread, hatching has.
struct Patch {
    double mean = 0;
    double spread = 0;
};

Patch PatchOf(const QImage& shot, const QRect& rect)
{
    double sum = 0, squares = 0;
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const double v = qGray(shot.pixel(x, y));
            sum += v;
            squares += v * v;
            ++count;
        }
    }
    Patch patch;
    patch.mean = sum / count;
    patch.spread = std::sqrt(std::max(0.0, squares / count - patch.mean * patch.mean));
    return patch;
}

}  // namespace

class TestBarChart : public QObject {
    Q_OBJECT

private slots:
    // Flat and three-dimensional, number order and ranked, in colour and in black and white.
    void views_data()
    {
        QTest::addColumn<BarChartData::Kind>("kind");
        QTest::addColumn<bool>("ranked");
        QTest::addColumn<bool>("colour");
        for (const bool colour : {true, false}) {
            const char* mode = colour ? "colour" : "black and white";
            QTest::addRow("flat, number order, %s", mode) << BarChartData::Kind::Flat << false << colour;
            QTest::addRow("flat, ranked, %s", mode) << BarChartData::Kind::Flat << true << colour;
            QTest::addRow("3-D, number order, %s", mode) << BarChartData::Kind::ThreeD << false << colour;
            QTest::addRow("3-D, ranked, %s", mode) << BarChartData::Kind::ThreeD << true << colour;
        }
    }
    void views()
    {
        QFETCH(BarChartData::Kind, kind);
        QFETCH(bool, ranked);
        QFETCH(bool, colour);
        QStringList labels;
        for (int n = 1; n <= 49; ++n)
            labels.append(QString::number(n));
        QList<int> values = Counts();
        if (ranked)
            Ranked(labels, values);

        BarChart chart;
        chart.resize(631, 393);
        chart.setTitle(QStringLiteral("Normal distribution of numbers in 300 Draws"));
        chart.setKind(kind);
        chart.setColour(colour);
        chart.setBars(labels, values);
        chart.redraw();
        const QImage shot = Grab(chart);
        QCOMPARE(shot.size(), QSize(631, 393));
        QCOMPARE(chart.shown().values, values);
        const BarChartLayout layout = LayOutBarChart(QRectF(chart.rect()), chart.shown());

        // What each bar adds to the picture, against the chart without it but on the same
        // scale: the highest bars alone stand for the scale, and each of those is measured
        // against the others.
        const int highest = *std::max_element(values.begin(), values.end());
        QVERIFY(values.count(highest) >= 2);
        auto without = [&](auto keep) {
            QList<int> kept = values;
            for (int bar = 0; bar < kept.size(); ++bar)
                kept[bar] = keep(bar) ? kept[bar] : 0;
            chart.setBars(labels, kept);
            chart.redraw();
            return Grab(chart);
        };
        const QImage scaleOnly = without([&](int bar) { return values[bar] == highest; });
        QList<int> heights;
        for (int bar = 0; bar < values.size(); ++bar) {
            if (values[bar] != highest) {
                heights.append(MeasuredHeight(shot, scaleOnly, layout, bar));
                continue;
            }
            heights.append(MeasuredHeight(shot, without([&](int other) { return other != bar; }), layout, bar));
        }
        chart.setBars(labels, values);
        chart.redraw();

        for (int a = 0; a < values.size(); ++a) {
            const QByteArray where = labels[a].toLatin1();
            // A count of 0 keeps its place as an empty bar.
            QVERIFY2((heights[a] == 0) == (values[a] == 0), where.constData());
            for (int b = 0; b < values.size(); ++b) {
                if (values[a] > values[b])
                    QVERIFY2(heights[a] > heights[b], where.constData());
                if (values[a] == values[b])
                    QVERIFY2(std::abs(heights[a] - heights[b]) <= 1, where.constData());
            }
            // As high as the scale says, the top of a box standing above its front.
            if (values[a] == highest) {
                const double expected = layout.plot.height() * highest / layout.top;
                QVERIFY2(heights[a] >= expected - 2 && heights[a] <= expected + layout.barDepth + 2,
                         qPrintable(QStringLiteral("%1 against %2").arg(heights[a]).arg(expected)));
            }
        }
        // The scale reaches the highest count in a few round steps.
        QVERIFY(layout.top >= highest);
        QVERIFY(layout.top / layout.step <= 8);

        int coloured = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                coloured += IsGrey(shot.pixel(x, y)) ? 0 : 1;
        }
        if (!colour) {
            QCOMPARE(coloured, 0);
        } else {
            for (int bar = 0; bar < values.size(); ++bar) {
                if (values[bar] == 0)
                    continue;
                const QRectF front = layout.barFront(bar, values[bar]);
                const QRgb middle = shot.pixel(int(front.center().x()), int(front.center().y()));
                QVERIFY2(Saturation(middle) > 60, qPrintable(labels[bar]));
            }
        }

        // Neighbours stand apart: another colour, or another grey or pattern on paper.
        for (int bar = 0; bar + 1 < values.size(); ++bar) {
            if (values[bar] < 4 || values[bar + 1] < 4)
                continue;
            const QRectF one = layout.barFront(bar, 4);
            const QRectF two = layout.barFront(bar + 1, 4);
            const QRect inner(int(one.left()) + 2, int(one.top()) + 2, int(one.width()) - 4, int(one.height()) - 4);
            const QRect next(int(two.left()) + 2, int(two.top()) + 2, int(two.width()) - 4, int(two.height()) - 4);
            if (colour) {
                QVERIFY(shot.pixel(inner.center()) != shot.pixel(next.center()));
            } else {
                const Patch a = PatchOf(shot, inner);
                const Patch b = PatchOf(shot, next);
                QVERIFY2(std::abs(a.mean - b.mean) >= 20 || std::abs(a.spread - b.spread) >= 20,
                         qPrintable(QStringLiteral("%1: %2/%3 against %4/%5")
                                        .arg(labels[bar])
                                        .arg(a.mean)
                                        .arg(a.spread)
                                        .arg(b.mean)
                                        .arg(b.spread)));
            }
        }
    }

    // A three-dimensional bar is a box lit from above: its top lighter than its front, its
    // side darker, so it reads as depth and not as a shadow.
    void threeDBoxesAreLit()
    {
        BarChart chart;
        chart.resize(631, 393);
        chart.setKind(BarChartData::Kind::ThreeD);
        chart.setBars({"1", "2", "3", "4", "5", "6"}, {10, 20, 30, 40, 50, 60});
        chart.redraw();
        const QImage shot = Grab(chart);
        const BarChartLayout layout = LayOutBarChart(QRectF(chart.rect()), chart.shown());
        QVERIFY(layout.barDepth >= 6);
        for (int bar = 0; bar < 6; ++bar) {
            const QRectF front = layout.barFront(bar, 10 * (bar + 1));
            const qreal half = layout.barDepth / 2;
            const QColor face = shot.pixel(front.center().toPoint());
            const QColor top = shot.pixel(QPointF(front.center().x() + half, front.top() - half).toPoint());
            const QColor side = shot.pixel(QPointF(front.right() + half, front.center().y() - half).toPoint());
            QVERIFY2(top.lightness() > face.lightness(), qPrintable(QString::number(bar)));
            QVERIFY2(side.lightness() < face.lightness(), qPrintable(QString::number(bar)));
        }
    }

    // A count of 1 beside one of 2000 still shows above the axis line, wherever the plot's
    // foot falls between two pixel rows, so it is never taken for a number not drawn.
    void smallestBarShows_data()
    {
        QTest::addColumn<BarChartData::Kind>("kind");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("height");
        QTest::newRow("flat, 60 bars") << BarChartData::Kind::Flat << 60 << 393;
        QTest::newRow("3-D, 60 bars") << BarChartData::Kind::ThreeD << 60 << 393;
        QTest::newRow("flat, 3 bars") << BarChartData::Kind::Flat << 3 << 393;
        QTest::newRow("flat, 3 bars, lower") << BarChartData::Kind::Flat << 3 << 388;
        QTest::newRow("3-D, 3 bars") << BarChartData::Kind::ThreeD << 3 << 393;
    }
    void smallestBarShows()
    {
        QFETCH(BarChartData::Kind, kind);
        QFETCH(int, bars);
        QFETCH(int, height);
        QStringList labels;
        QList<int> values;
        for (int bar = 0; bar < bars; ++bar) {
            labels.append(QString::number(bar + 1));
            values.append(bar == 0 ? 2000 : 1);
        }
        BarChart chart;
        chart.resize(631, height);
        chart.setKind(kind);
        chart.setBars(labels, values);
        chart.redraw();
        const QImage shot = Grab(chart);
        const BarChartLayout layout = LayOutBarChart(QRectF(chart.rect()), chart.shown());
        values[1] = 0;
        chart.setBars(labels, values);
        chart.redraw();
        const QImage without = Grab(chart);

        // The row just above the axis line, which runs through the pixel row of the plot's foot.
        const int y = int(std::floor(layout.plot.bottom())) - 1;
        const int x = int(std::floor(layout.slotCentre(1)));
        QVERIFY2(std::abs(qGray(shot.pixel(x, y)) - qGray(without.pixel(x, y))) > 60,
                 qPrintable(QStringLiteral("%1 against %2 at %3")
                                .arg(qGray(shot.pixel(x, y)))
                                .arg(qGray(without.pixel(x, y)))
                                .arg(y)));
    }

    // The printed chart is drawn by the same painter in the print colour, at any scale.
    void pageDrawing_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::newRow("colour") << true;
        QTest::newRow("black and white") << false;
    }
    void pageDrawing()
    {
        QFETCH(bool, colour);
        BarChart chart;
        chart.resize(631, 393);
        chart.setKind(BarChartData::Kind::ThreeD);
        chart.setTitle(QStringLiteral("Sorted distribution of numbers in  12 Draws"));
        chart.setBars({"7", "3", "9"}, {5, 2, 0});
        chart.setPrintColour(colour);
        chart.redraw();
        // What was handed over after the redraw waits for the next one.
        chart.setBars({"1"}, {1});

        const PageDrawing drawing = chart.pageDrawing();
        QCOMPARE(drawing.size, QSizeF(631, 393));
        QCOMPARE(drawing.colour, colour);
        QCOMPARE(chart.shown().labels, (QStringList{"7", "3", "9"}));
        // The screen's own colour is not the page's.
        QVERIFY(chart.shown().colour);
        const QImage page = RenderDrawing(drawing, 3.0);
        QCOMPARE(page.size(), QSize(1893, 1179));
        int coloured = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                coloured += IsGrey(page.pixel(x, y)) ? 0 : 1;
        }
        QCOMPARE(coloured > 0, colour);
        // Larger, but the same picture.
        const QImage small
            = RenderDrawing(drawing, 1.0).scaled(100, 62, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage large = page.scaled(100, 62, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int far = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x)
                far += std::abs(qGray(small.pixel(x, y)) - qGray(large.pixel(x, y))) > 60 ? 1 : 0;
        }
        QVERIFY2(far < small.width() * small.height() / 50, qPrintable(QString::number(far)));
    }

    // A chart with no bars or only zeros still draws its frame and scale.
    void nothingToShow_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("no bars") << QStringList() << QList<int>();
        QTest::newRow("all zero") << QStringList{"1", "2", "3"} << QList<int>{0, 0, 0};
        QTest::newRow("fewer values than labels") << QStringList{"1", "2", "3"} << QList<int>{4};
        QTest::newRow("negative value") << QStringList{"1", "2"} << QList<int>{-3, 2};
        QTest::newRow("one bar of 1") << QStringList{"1"} << QList<int>{1};
        QTest::newRow("sixty bars") << QStringList(60, QStringLiteral("60")) << QList<int>(60, 2002);
    }
    void nothingToShow()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, values);
        BarChart chart;
        chart.resize(631, 393);
        chart.setBars(labels, values);
        chart.redraw();
        const QImage shot = Grab(chart);
        QCOMPARE(shot.size(), QSize(631, 393));
        const BarChartLayout layout = LayOutBarChart(QRectF(chart.rect()), chart.shown());
        QVERIFY(layout.top >= 1 && layout.step >= 1);
        QVERIFY(layout.plot.height() > 200);
        for (int bar = 0; bar < labels.size(); ++bar) {
            const int value = chart.shown().value(bar);
            QCOMPARE(layout.barFront(bar, value).isEmpty(), value == 0);
            QVERIFY(layout.barFront(bar, value).right() <= layout.plot.right() + 1);
        }
    }

    // A screen reader hears the chart as a chart named by its title, with every bar's
    // label and count, as last redrawn.
    void readAloud()
    {
        BarChart chart;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&chart);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::Chart);
        chart.setTitle(QStringLiteral("  Numbers  drawn "));
        chart.setBars({QStringLiteral(" 1"), QStringLiteral("2"), QStringLiteral("<b>3</b>")}, {12, 9, -4});
        QCOMPARE(read->text(QAccessible::Description), QString());
        chart.redraw();
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Numbers drawn"));
        // A negative count shows as no bar, and is read so; labels are read as written.
        QCOMPARE(read->text(QAccessible::Description), QStringLiteral("1: 12, 2: 9, <b>3</b>: 0"));
        chart.setTitle(QString());
        chart.setBars({}, {});
        chart.redraw();
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Bar chart"));
        QCOMPARE(read->text(QAccessible::Description), QString());
    }
};

QTEST_MAIN(TestBarChart)
#include "test_barchart.moc"
