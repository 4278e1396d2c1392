// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridpaint.h"

#include "gridmodel.h"

#include <QPainter>
#include <QTableView>
#include <QtMath>

#include <algorithm>

namespace {

// The colour group a style paints an item in.
QPalette::ColorGroup ItemColourGroup(bool enabled, QStyle::State state)
{
    if (!enabled)
        return QPalette::Disabled;
    return (state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

const ShapedTexts::Line& ShapedTexts::line(const QString& text, const QFont& font) const
{
    if (font != m_font) {
        m_lines.clear();
        m_order.clear();
        m_font = font;
    }
    auto found = m_lines.constFind(text);
    if (found != m_lines.constEnd())
        return **found;
    // The oldest text makes room, one at a time: scrolling through thousands of
    // record numbers never stops to empty the whole store.
    if (m_order.size() >= Kept) {
        m_lines.remove(m_order.front());
        m_order.pop_front();
    }
    m_order.push_back(text);
    auto entry = std::make_shared<Line>();
    QTextLayout& layout = entry->layout;
    layout.setText(text);
    layout.setFont(font);
    layout.setCacheEnabled(true);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    if (laid.isValid())
        laid.setLineWidth(1e6);
    layout.endLayout();
    if (laid.isValid()) {
        entry->natural = laid.naturalTextWidth();
        entry->advance = laid.horizontalAdvance();
        entry->height = laid.height();
        entry->ascent = laid.ascent();
        entry->descent = laid.descent();
    }
    entry->blank = text.trimmed().isEmpty();
    entry->trailingBlank = !entry->blank && text.back().isSpace();
    return **m_lines.insert(text, std::move(entry));
}

void GridCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!light || !paintPlain(painter, option, index))
        QStyledItemDelegate::paint(painter, option, index);
}

bool GridCellPainter::paintPlain(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (option.state & (QStyle::State_HasFocus | QStyle::State_Editing) || option.direction != Qt::LeftToRight
        || (option.features & QStyleOptionViewItem::WrapText))
        return false;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (!style)
        return false;
    const int col = index.column() + m_model->fixedCols();
    const QString text = m_model->cell(index.row() + m_model->fixedRows(), col);
    const Qt::Alignment alignment = QtAlignment(m_model->alignment(col));
    const ShapedTexts::Line& line = m_texts.line(text, option.font);
    const QRect& cell = option.rect;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QSize box(qCeil(line.natural) + 2 * margin, qCeil(line.height));
    // A text that would be elided, clipped or wrapped is the delegate's.
    if (line.trailingBlank || box.width() > cell.width() || box.height() > cell.height())
        return false;
    const QRect textRect = option.showDecorationSelected ? cell
                                                         : QStyle::alignedRect(Qt::LeftToRight, alignment, box, cell);

    const QPalette::ColorGroup group = ItemColourGroup(option.state & QStyle::State_Enabled, option.state);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        const QPalette::ColorGroup fill = ItemColourGroup(widget->isEnabled(), option.state);
        painter->fillRect(textRect, option.palette.brush(fill, QPalette::Highlight));
    }
    if (line.blank)
        return true;

    const QRect inner = textRect.adjusted(margin, 0, -margin, 0);
    // The line is aligned in the text engine's 1/64 pixels, halved as it halves them.
    const qint64 room = qint64(inner.width()) * 64 - qRound64(line.advance * 64);
    qreal x = inner.left();
    if (alignment & Qt::AlignRight) {
        x += qreal(room) / 64;
    } else if (alignment & Qt::AlignHCenter) {
        const qint64 half = room / 2;  // in whole 1/64 pixels, as the engine halves them
        x += qreal(half) / 64;
    }
    const int top = inner.top() + (inner.height() - qRound(line.height)) / 2;
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    line.layout.draw(painter, QPointF(x, top));
    return true;
}

QSize GridHeader::sizeHint() const
{
    if (light) {
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
            return QSize(maximumWidth(), defaultSectionSize());
        if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
            return QSize(defaultSectionSize(), maximumHeight());
    }
    return QHeaderView::sizeHint();
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!light || !paintPlain(painter, rect, logicalIndex))
        QHeaderView::paintSection(painter, rect, logicalIndex);
}

bool GridHeader::paintPlain(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return false;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    if (option.text.isEmpty() || !option.icon.isNull() || !(option.state & QStyle::State_Enabled)
        || option.direction != Qt::LeftToRight
        || option.palette.brush(QPalette::Button) != palette().brush(QPalette::Button)
        || option.palette.brush(QPalette::Window) != palette().brush(QPalette::Window))
        return false;
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    const ShapedTexts::Line& line = m_texts.line(option.text, painter->font());
    // A heading that would be shortened is the style's.
    if (line.trailingBlank || line.advance > label.width() || line.natural > label.width())
        return false;

    option.text.clear();
    drawSection(painter, option);
    // The label as a text drawn into its rectangle: centred on its ascent and descent,
    // and clipped to the rectangle when it is taller.
    const qreal height = line.ascent + line.descent;
    qreal x = label.left();
    if (option.textAlignment & Qt::AlignRight)
        x += label.width() - line.advance;
    else if (option.textAlignment & Qt::AlignHCenter)
        x += (label.width() - line.advance) / 2;
    qreal y = label.top();
    if (option.textAlignment & Qt::AlignBottom)
        y += label.height() - height;
    else if (option.textAlignment & Qt::AlignVCenter)
        y += (label.height() - height) / 2;
    painter->save();
    painter->setClipRect(rect);
    if (height > label.height())
        painter->setClipRect(label, Qt::IntersectClip);
    painter->setPen(QPen(option.palette.brush(QPalette::ButtonText), painter->pen().widthF()));
    line.layout.draw(painter, QPointF(x, y));
    painter->restore();
    return true;
}

void GridHeader::drawSection(QPainter* painter, const QStyleOptionHeaderV2& option) const
{
    Section wanted;
    wanted.size = option.rect.size();
    wanted.palette = option.palette.cacheKey();
    wanted.group = option.palette.currentColorGroup();
    wanted.state = int(option.state);
    wanted.position = option.position;
    wanted.selectedPosition = option.selectedPosition;
    wanted.sortIndicator = option.sortIndicator;
    wanted.ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    wanted.style = style();
    const Section* kept = nullptr;
    for (const Section& section : m_sections) {
        if (section.fits(wanted)) {
            kept = &section;
            break;
        }
    }
    if (!kept) {
        QImage image((QSizeF(wanted.size) * wanted.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(wanted.ratio);
        image.fill(Qt::transparent);
        {
            QPainter onImage(&image);
            onImage.setFont(painter->font());
            QStyleOptionHeaderV2 alone = option;
            alone.rect.moveTo(0, 0);
            style()->drawControl(QStyle::CE_Header, &alone, &onImage, this);
        }
        bool covered = true;
        for (int y = 0; covered && y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) != 255) {
                    covered = false;
                    break;
                }
            }
        }
        if (covered)
            wanted.image = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
        if (m_sections.size() >= 16)
            m_sections.erase(m_sections.begin());
        m_sections.push_back(wanted);
        kept = &m_sections.back();
    }
    if (kept->image.isNull())
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
    else
        painter->drawPixmap(option.rect.topLeft(), kept->image);
}

GridCorner::GridCorner(QTableView* view, const GridModel* model) : QWidget(view), m_view(view), m_model(model)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GridCorner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionHeader option;
    option.initFrom(m_view->horizontalHeader());
    option.rect = rect();
    option.state |= QStyle::State_Raised | QStyle::State_Enabled;
    option.orientation = Qt::Horizontal;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = m_model->cell(0, 0);
    option.textAlignment = QtAlignment(m_model->fixedAlignment(0));
    painter.setFont(m_view->horizontalHeader()->font());
    m_view->horizontalHeader()->style()->drawControl(QStyle::CE_Header, &option, &painter, m_view->horizontalHeader());
}

void PaintGridLines(const QTableView& view, const QRect& area, const QColor& colour)
{
    const QHeaderView* top = view.horizontalHeader();
    const QHeaderView* side = view.verticalHeader();
    QPainter painter(view.viewport());
    const int firstRow = side->visualIndexAt(area.top());
    int lastRow = side->visualIndexAt(area.bottom());
    if (lastRow < 0)
        lastRow = side->count() - 1;
    for (int visual = std::max(firstRow, 0); visual <= lastRow; ++visual) {
        const int row = side->logicalIndex(visual);
        const int y = view.rowViewportPosition(row) + view.rowHeight(row) - 1;
        painter.fillRect(QRect(area.left(), y, area.width(), 1), colour);
    }
    const int firstCol = top->visualIndexAt(area.left());
    int lastCol = top->visualIndexAt(area.right());
    if (lastCol < 0)
        lastCol = top->count() - 1;
    for (int visual = std::max(firstCol, 0); visual <= lastCol; ++visual) {
        const int col = top->logicalIndex(visual);
        const int x = view.columnViewportPosition(col) + view.columnWidth(col) - 1;
        painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
    }
}
