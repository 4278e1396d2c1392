// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid.h"

#include <QAbstractTableModel>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// The Qt alignment a GridAlign code stands for, centred on the line.
inline Qt::Alignment QtAlignment(int code)
{
    switch (code) {
    case GridAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// All cells of the grid, fixed ones included, in one row-major table of texts. The
// view sees the data cells as the model's items and the fixed row and column as its
// header sections. Changes are gathered into one rectangle and announced once per
// event-loop turn, so filling thousands of cells costs one repaint.
class GridModel final : public QAbstractTableModel {
public:
    GridModel(int fixedRows, int fixedCols, QObject* parent);

    // Called when the corner cell (a fixed row and column both) changed.
    std::function<void()> cornerChanged;

    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    // The text shown in a cell: the source's in its rows, the grid's own elsewhere.
    QString cell(int row, int col) const
    {
        if (inSource(row, col))
            return m_source->rowText(row - m_sourceFirst, col);
        return m_cells[offset(row, col)];
    }

    void showRows(const GridRowSource* source, int first, int count);
    // The shown rows gained `count` at grid row `at`; false, and nothing changed, when
    // they do not fit in the grid or `at` is not among them or just after them.
    bool insertSourceRows(int at, int count);
    int sourceEnd() const { return m_sourceFirst + m_sourceCount; }
    int sourceFirst() const { return m_sourceFirst; }
    const GridRowSource* source() const { return m_source; }
    // Changes gathered and not yet announced.
    bool pending() const { return m_dirty; }
    // One past the last row that shows a source row or holds a text of its own; the
    // fixed rows when no row below them does.
    int heldEnd() const;

    // Inline, as cell() is: grids are filled and painted cell by cell.
    void setCell(int row, int col, const QString& text)
    {
        QString& cell = m_cells[offset(row, col)];
        if ((cell.isNull() && text.isEmpty()) || cell == text)
            return;
        cell = text;
        if (!inSource(row, col))
            markDirty(row, row, col, col);
    }

    void fillBlock(int top, int bottom, int left, int right, const QString& text);

    int alignment(int col) const { return m_alignment[size_t(col)]; }
    int fixedAlignment(int col) const { return m_fixedAlignment[size_t(col)]; }
    // An alignment set again as it was changes nothing on the screen.
    void setAlignment(int col, int code);
    void setFixedAlignment(int col, int code);

    void resizeRows(int rows);
    void resizeCols(int cols);

    // Announces the gathered changes now.
    void flush();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    size_t offset(int row, int col) const { return size_t(row) * size_t(m_cols) + size_t(col); }

    bool inSource(int row, int col) const
    {
        return m_source && row >= m_sourceFirst && row - m_sourceFirst < m_sourceCount && col < m_sourceCols;
    }

    // Inline for setCell; the first change of an event-loop turn, which asks for the
    // announcement, is startDirty's.
    void markDirty(int top, int bottom, int left, int right)
    {
        m_heldEnd = -1;
        const bool oneCell = top == bottom && left == right;
        if (!m_dirty) {
            startDirty(top, bottom, left, right, oneCell);
            return;
        }
        m_dirtyTop = std::min(m_dirtyTop, top);
        m_dirtyBottom = std::max(m_dirtyBottom, bottom);
        m_dirtyLeft = std::min(m_dirtyLeft, left);
        m_dirtyRight = std::max(m_dirtyRight, right);
        m_fewCells = m_fewCells && oneCell && m_dirtyCells.size() < FewCells;
        if (m_fewCells)
            m_dirtyCells.push_back({top, left});
    }
    void startDirty(int top, int bottom, int left, int right, bool oneCell);
    void announceCell(int row, int col);

    const int m_fixedRows;
    const int m_fixedCols;
    int m_rows;
    int m_cols;
    std::vector<QString> m_cells;
    std::vector<int> m_alignment;
    std::vector<int> m_fixedAlignment;
    const GridRowSource* m_source = nullptr;
    int m_sourceFirst = 0;
    int m_sourceCount = 0;
    int m_sourceCols = 0;
    mutable int m_heldEnd = -1;  // heldEnd() as last found; -1 after a change
    static constexpr size_t FewCells = 16;
    bool m_dirty = false;
    bool m_fewCells = false;
    std::vector<std::pair<int, int>> m_dirtyCells;  // while few: (row, col) of each
    int m_dirtyTop = 0;
    int m_dirtyBottom = 0;
    int m_dirtyLeft = 0;
    int m_dirtyRight = 0;
};
