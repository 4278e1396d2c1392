// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPixmap>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <deque>
#include <memory>
#include <vector>

class GridModel;
class QTableView;

// Texts laid out on one line and kept laid out, so that painting one again is a matter
// of placing its glyphs: the grids show the same few hundred texts over and over.
class ShapedTexts {
public:
    struct Line {
        QTextLayout layout;  // its line starts at the origin, baseline at its ascent
        qreal natural = 0;   // the width of the text's ink box, as measured for layout
        qreal advance = 0;   // the width a line is aligned by
        qreal height = 0;    // the line's height, rounded up as laid out
        qreal ascent = 0;
        qreal descent = 0;
        bool blank = true;           // nothing but spaces, or empty: no ink at all
        bool trailingBlank = false;  // ink, then spaces
    };

    const Line& line(const QString& text, const QFont& font) const;

private:
    static constexpr size_t Kept = 512;
    mutable QFont m_font;
    mutable QHash<QString, std::shared_ptr<const Line>> m_lines;
    mutable std::deque<QString> m_order;  // oldest first
};

// Paints a plain cell (one line of text that fits, no focus frame) to the same pixels as
// the style's item delegate, without the delegate's per-cell option building and its
// two layouts of the text per cell: a text is laid out once and kept, then placed in
// each cell by the rules the style follows (the text's own box aligned in the cell, the
// line aligned in that box). Anything else goes to the delegate as before.
class GridCellPainter final : public QStyledItemDelegate {
public:
    GridCellPainter(const GridModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    bool light = true;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool paintPlain(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    const GridModel* m_model;
    ShapedTexts m_texts;
};

// A heading strip of a fixed thickness. Its size hint is that thickness rather than a
// measure of its sections' texts, which for the record grid's side means laying out
// two hundred record numbers whenever a heading changes, to learn a width already known.
class GridHeader final : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

    // The fixed size hint, and labels drawn from kept layouts over the style's own
    // textless section, to the pixels of the style's heading.
    bool light = true;

    // The relayout the view would do on a timer after the next paint, done now.
    void layOutNow() { executeDelayedItemsLayout(); }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    bool paintPlain(QPainter* painter, const QRect& rect, int logicalIndex) const;

    // A textless section as the style draws it, kept as an image when the style covers
    // every pixel of it (so that copying it gives the same pixels), drawn anew otherwise.
    struct Section {
        QSize size;
        qint64 palette = 0;
        int group = 0;
        int state = 0;
        int position = 0;
        int selectedPosition = 0;
        int sortIndicator = 0;
        qreal ratio = 1;
        const QStyle* style = nullptr;
        QPixmap image;  // null: the style leaves some pixels uncovered

        bool fits(const Section& other) const
        {
            return size == other.size && palette == other.palette && group == other.group && state == other.state
                && position == other.position && selectedPosition == other.selectedPosition
                && sortIndicator == other.sortIndicator && ratio == other.ratio && style == other.style;
        }
    };

    void drawSection(QPainter* painter, const QStyleOptionHeaderV2& option) const;

    ShapedTexts m_texts;
    mutable std::vector<Section> m_sections;
};

// The cell where the fixed row meets the fixed column, drawn as a heading with its text
// over the view's own (textless) corner button.
class GridCorner final : public QWidget {
public:
    GridCorner(QTableView* view, const GridModel* model);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTableView* m_view;
    const GridModel* m_model;
};

// The view's lines between its cells across `area` of its viewport, one pixel wide under
// the right and bottom edge of every cell, as filled spans: the view strokes each as a
// pen line.
void PaintGridLines(const QTableView& view, const QRect& area, const QColor& colour);
