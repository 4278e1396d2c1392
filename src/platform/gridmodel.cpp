// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridmodel.h"

#include <algorithm>

GridModel::GridModel(int fixedRows, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent),
      m_fixedRows(fixedRows),
      m_fixedCols(fixedCols),
      m_rows(std::max(1, fixedRows + 1)),
      m_cols(std::max(1, fixedCols + 1)),
      m_cells(size_t(m_rows) * size_t(m_cols)),
      m_alignment(size_t(m_cols), GridAlign::Left),
      m_fixedAlignment(size_t(m_cols), GridAlign::Left)
{
}

void GridModel::showRows(const GridRowSource* source, int first, int count)
{
    if (m_source && m_sourceCount > 0)
        markDirty(m_sourceFirst, m_sourceFirst + m_sourceCount - 1, 0, m_sourceCols - 1);
    first = std::clamp(first, 0, m_rows);
    count = source ? std::clamp(count, 0, m_rows - first) : 0;
    m_source = count > 0 ? source : nullptr;
    m_sourceFirst = first;
    m_sourceCount = m_source ? count : 0;
    m_sourceCols = m_cols;
    if (m_source)
        markDirty(m_sourceFirst, m_sourceFirst + m_sourceCount - 1, 0, m_sourceCols - 1);
}

bool GridModel::insertSourceRows(int at, int count)
{
    if (!m_source || count < 1 || at < m_sourceFirst || at > m_sourceFirst + m_sourceCount
        || m_sourceFirst + m_sourceCount + count > m_rows)
        return false;
    m_sourceCount += count;
    m_heldEnd = -1;
    return true;
}

int GridModel::heldEnd() const
{
    if (m_heldEnd >= 0)
        return m_heldEnd;
    // From the bottom up: the rows below the shown ones are usually few and empty.
    const int floor = std::max(m_fixedRows, m_source ? sourceEnd() : 0);
    int end = m_rows;
    for (; end > floor; --end) {
        const auto row = m_cells.begin() + std::ptrdiff_t(offset(end - 1, 0));
        if (!std::all_of(row, row + m_cols, [](const QString& text) { return text.isEmpty(); }))
            break;
    }
    m_heldEnd = end;
    return end;
}

void GridModel::fillBlock(int top, int bottom, int left, int right, const QString& text)
{
    // Emptying a large block that is mostly empty already costs a look at each cell.
    const bool emptying = text.isEmpty();
    for (int r = top; r <= bottom; ++r) {
        QString* cell = &m_cells[offset(r, left)];
        for (int c = left; c <= right; ++c, ++cell) {
            if (!emptying || !cell->isNull())
                *cell = text;
        }
    }
    markDirty(top, bottom, left, right);
}

void GridModel::setAlignment(int col, int code)
{
    if (std::exchange(m_alignment[size_t(col)], code) != code)
        markDirty(0, m_rows - 1, col, col);
}

void GridModel::setFixedAlignment(int col, int code)
{
    if (std::exchange(m_fixedAlignment[size_t(col)], code) != code)
        markDirty(0, m_rows - 1, col, col);
}

void GridModel::resizeRows(int rows)
{
    if (rows == m_rows)
        return;
    flush();
    m_heldEnd = -1;
    const int oldData = m_rows - m_fixedRows;
    const int newData = rows - m_fixedRows;
    if (rows > m_rows) {
        beginInsertRows(QModelIndex(), oldData, newData - 1);
        m_cells.resize(size_t(rows) * size_t(m_cols));
        m_rows = rows;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), newData, oldData - 1);
        m_cells.resize(size_t(rows) * size_t(m_cols));
        m_rows = rows;
        m_sourceCount = std::clamp(m_rows - m_sourceFirst, 0, m_sourceCount);
        if (m_sourceCount == 0)
            m_source = nullptr;
        endRemoveRows();
    }
}

void GridModel::resizeCols(int cols)
{
    if (cols == m_cols)
        return;
    flush();
    m_heldEnd = -1;
    const int oldData = m_cols - m_fixedCols;
    const int newData = cols - m_fixedCols;
    auto reshape = [&] {
        std::vector<QString> cells(size_t(m_rows) * size_t(cols));
        const int kept = std::min(cols, m_cols);
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < kept; ++c)
                cells[size_t(r) * size_t(cols) + size_t(c)] = std::move(m_cells[offset(r, c)]);
        }
        m_cells = std::move(cells);
        m_alignment.resize(size_t(cols), GridAlign::Left);
        m_fixedAlignment.resize(size_t(cols), GridAlign::Left);
        m_cols = cols;
        m_sourceCols = std::min(m_sourceCols, cols);
    };
    if (cols > m_cols) {
        beginInsertColumns(QModelIndex(), oldData, newData - 1);
        reshape();
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), newData, oldData - 1);
        reshape();
        endRemoveColumns();
    }
}

void GridModel::flush()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    if (m_fewCells) {
        // A few cells, as counts or single entries change: each on its own, so that
        // the view repaints those cells, not all it shows.
        for (const auto& [row, col] : m_dirtyCells)
            announceCell(row, col);
        m_dirtyCells.clear();
        return;
    }
    m_dirtyCells.clear();
    const int top = m_dirtyTop;
    const int bottom = std::min(m_dirtyBottom, m_rows - 1);
    const int left = m_dirtyLeft;
    const int right = std::min(m_dirtyRight, m_cols - 1);
    const int dataTop = std::max(top, m_fixedRows);
    const int dataLeft = std::max(left, m_fixedCols);
    if (dataTop <= bottom && dataLeft <= right) {
        emit dataChanged(index(dataTop - m_fixedRows, dataLeft - m_fixedCols),
                         index(bottom - m_fixedRows, right - m_fixedCols),
                         {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::TextAlignmentRole});
    }
    if (top < m_fixedRows && dataLeft <= right)
        emit headerDataChanged(Qt::Horizontal, dataLeft - m_fixedCols, right - m_fixedCols);
    if (left < m_fixedCols && dataTop <= bottom)
        emit headerDataChanged(Qt::Vertical, dataTop - m_fixedRows, bottom - m_fixedRows);
    if (top < m_fixedRows && left < m_fixedCols && cornerChanged)
        cornerChanged();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows - m_fixedRows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols - m_fixedCols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + m_fixedRows;
    const int col = index.column() + m_fixedCols;
    if (role == Qt::DisplayRole)
        return cell(row, col);
    if (role == Qt::AccessibleTextRole)
        return cell(row, col).trimmed();
    if (role == Qt::TextAlignmentRole)
        return int(QtAlignment(alignment(col)));
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (m_fixedRows == 0 || section < 0 || section + m_fixedCols >= m_cols)
            return {};
        const int col = section + m_fixedCols;
        if (role == Qt::DisplayRole)
            return cell(0, col);
        if (role == Qt::AccessibleTextRole)
            return cell(0, col).trimmed();
        if (role == Qt::TextAlignmentRole)
            return int(QtAlignment(fixedAlignment(col)));
        return {};
    }
    if (m_fixedCols == 0 || section < 0 || section + m_fixedRows >= m_rows)
        return {};
    if (role == Qt::DisplayRole)
        return cell(section + m_fixedRows, 0);
    if (role == Qt::AccessibleTextRole)
        return cell(section + m_fixedRows, 0).trimmed();
    if (role == Qt::TextAlignmentRole)
        return int(QtAlignment(fixedAlignment(0)));
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GridModel::startDirty(int top, int bottom, int left, int right, bool oneCell)
{
    m_dirty = true;
    m_dirtyTop = top;
    m_dirtyBottom = bottom;
    m_dirtyLeft = left;
    m_dirtyRight = right;
    m_fewCells = oneCell;
    if (oneCell)
        m_dirtyCells.push_back({top, left});
    QMetaObject::invokeMethod(
        this, [this] { flush(); }, Qt::QueuedConnection);
}

void GridModel::announceCell(int row, int col)
{
    if (row >= m_rows || col >= m_cols)
        return;
    if (row >= m_fixedRows && col >= m_fixedCols) {
        const QModelIndex cell = index(row - m_fixedRows, col - m_fixedCols);
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::TextAlignmentRole});
    } else if (row < m_fixedRows && col >= m_fixedCols) {
        emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
    } else if (col < m_fixedCols && row >= m_fixedRows) {
        emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
    } else if (cornerChanged) {
        cornerChanged();
    }
}
