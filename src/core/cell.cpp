// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell.h"

#include "textforms.h"

#include <QLocale>

#include <utility>

QString CellText(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty:
        return QString();
    case Cell::Kind::Whole:
        return QString::number(cell.whole());
    case Cell::Kind::Real:
        return ShortestDecimal(cell.real());
    case Cell::Kind::Text:
        return cell.text();
    case Cell::Kind::Date:
        return ShortDateText(cell.date());
    case Cell::Kind::Amount:
        return TenThousandthsText(cell.amount());
    }
    return QString();
}

double CellNumber(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Whole:
        return static_cast<double>(cell.whole());
    case Cell::Kind::Real:
        return cell.real();
    case Cell::Kind::Amount:
        return static_cast<double>(cell.amount()) / 10000.0;
    default:
        return LeadingNumber(CellText(cell));
    }
}

std::optional<QDate> CellDate(const Cell& cell)
{
    if (cell.kind() == Cell::Kind::Date)
        return cell.date();
    return ParseShortDate(CellText(cell));
}

void CellTable::resize(int columns, int rows)
{
    columns = qMax(0, columns);
    rows = qMax(0, rows);
    if (columns == m_columns && rows == m_rows) {
        clearRows(0, rows);
        return;
    }
    m_columns = columns;
    m_rows = rows;
    std::vector<Cell> fresh(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows));
    m_cells.swap(fresh);
}

void CellTable::clearRows(int from, int to)
{
    from = qBound(0, from, m_rows);
    to = qBound(from, to, m_rows);
    const auto end = m_cells.begin() + std::ptrdiff_t(index(0, to));
    for (auto cell = m_cells.begin() + std::ptrdiff_t(index(0, from)); cell != end; ++cell) {
        if (!cell->isEmpty())
            cell->clear();
    }
}

void CellTable::swapRows(int a, int b)
{
    for (int c = 0; c < m_columns; ++c)
        m_cells[index(c, a)].swap(m_cells[index(c, b)]);
}
